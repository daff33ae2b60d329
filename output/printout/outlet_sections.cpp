/*
 * Prints the outlet fitting with its pictogram, and the position of the outlet with up to two
 * criteria, each with an optional sketch and a block of lines. The lines of a criterion are built
 * as a table first and then printed either as questions with answers or as dimensions, depending
 * on one mode for the whole block. The sketches are drawn by the routines of the outlet page,
 * which get the printer described as their target. Fitting and position are separate sections that
 * share no state beyond the project record, the print settings and the position y.
 */
#include "output/printout/outlet_sections.h"

#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_table.h"
#include "model/value_texts.h"
#include "components/input_page_rules.h"
#include "components/outlet_and_fan.h"
#include "components/section_lengths.h"
#include "components/standard_options.h"
#include "model/project_record.h"
#include "model/user_config.h"
#include "output/engine/line_writer.h"
#include "output/engine/output_job.h"
#include "output/engine/pictograms.h"
#include "output/printout/printout_writers.h"
#include "output/printout/section_frame.h"
#include "platform/rtl/strings.h"
#include "ui/data/selection_lists.h"
#include "ui/framework/design.h"
#include "ui/pages/outlet_questions.h"

#include <cmath>
#include <functional>
#include <vector>

namespace ofenix {

namespace {

constexpr int Ja = 2;

// The full entry with its terms resolved (both forms as stored).
std::string Voll(int n) {
    // A number outside the text table gives an empty text instead of a read beyond it.
    return TTextTabelle::InRange(n) ? f_TextMitBegriffen(Tst[n]) : std::string();
}

std::string Mit(std::string text, const std::string& marke) {
    return marke.empty() ? text : text + " " + marke;
}

// One line of a question block: shown while its question is shown on the outlet-position
// page; the question and its answer in answer mode, the dimension in dimension mode.
struct TFrageZeile {
    std::function<bool()> sichtbar;
    std::string frageTitel;
    std::string massTitel;
    std::string vorlage; // empty: a line of dimension mode only
    std::string festText;
    const TCheckWert* antwort;
    std::function<std::string()> mass;
};

std::string Frage(const TFrageZeile& z) {
    // The limit replaces the mark in the template: "at least %%" with "40 cm" becomes "At least 40
    // cm ? " and the yes or no text. The answer is read through its pointer without a test, so a
    // line with a template needs one.
    const std::string text = rtl::StringReplace(z.vorlage, "%%", z.festText, rtl::rfNone);
    return f_ErsterGross(text) + " ? " + f_JaNeinText(z.antwort->Wert);
}

void Zeilen(int& y, const std::vector<TFrageZeile>& zeilen) {
    const bool fragen = f_MuendungFragenModus();
    for (const TFrageZeile& z : zeilen) {
        if (!z.sichtbar()) continue;
        if (fragen) {
            // A line without a template is passed over in answer mode, so Frage is not called for
            // it.
            if (!z.vorlage.empty()) P_WertZeile(y, z.frageTitel, Frage(z));
        } else {
            P_WertZeile(y, z.massTitel, z.mass());
        }
    }
}

std::string Mass(const TRealWert& w) {
    return f_MesswertMitEinheit(w);
}

std::vector<TFrageZeile> ZeilenKriterium1() {
    // The lines hold pointers and references into the project record, not copies. They have to be
    // used while that record stays in place; LageKoerper prints them at once.
    const TMuendung& m = EDaten->KonzepE.MuendungE;
    const bool fragen = f_MuendungFragenModus();
    const std::string nachbar = f_Verkette({f_Eintrag(1367), " / ", fragen ? f_Eintrag(2359) : Voll(2359)});
    std::vector<TFrageZeile> z;
    z.push_back({f_MuendungFrageH, Mit(f_Eintrag(952), "(h)"), Mit(f_Eintrag(952), "(h)"), Voll(1312), "40 cm",
                 &m.H_GE_40, [&m] { return Mass(m.mueH); }});
    z.push_back({f_MuendungFrageD, Mit(f_Eintrag(2172), "(d)"), Mit(f_Eintrag(2172), "(d)"), Voll(1312), "2,30 m",
                 &m.D_GE_230, [&m] { return Mass(m.mueD); }});
    // One of the two angle questions is entered. They differ in limit and stored answer, while
    // dimension mode shows mueW for both.
    if (f_MuendungFrage40Grad())
        z.push_back({f_MuendungFrage40Grad, f_Eintrag(457), f_Eintrag(457), Voll(894), "40\xB0", &m.W_GT_40,
                     [&m] { return Mass(m.mueW); }});
    else
        z.push_back({f_MuendungFrage25Grad, f_Eintrag(457), f_Eintrag(457), Voll(894), "25\xB0", &m.W_GT_25,
                     [&m] { return Mass(m.mueW); }});
    z.push_back({f_MuendungFrageNachbar, nachbar, nachbar, f_Eintrag(255), "", &m.M_First_VBR,
                 [&m] { return f_AuswahlText(m.mueVbr, {4836}); }});
    z.push_back({f_MuendungFrageS, Mit(Voll(95), "(s)"), Mit(Voll(95), "(s)"), f_Eintrag(894), "1 m", &m.S_GT_100,
                 [&m] { return Mass(m.mueDFi); }});
    return z;
}

std::vector<TFrageZeile> ZeilenKriterium2() {
    const TMuendung& m = EDaten->KonzepE.MuendungE;
    const auto immer = [] { return true; };
    std::vector<TFrageZeile> z;
    z.push_back({immer, Mit(Voll(93), "(L)"), Mit(f_Eintrag(93), "(L)"), f_Eintrag(894), "15 m", &m.L_GT_15,
                 [&m] { return Mass(m.mueL); }});
    z.push_back({f_MuendungFrageWinkel, Mit(Voll(950), "(beta)"), Mit(f_Eintrag(657), "(s0)"), f_Eintrag(894),
                 "10\xB0", &m.HW_GT_10, [&m] { return Mass(m.mueS0); }});
    z.push_back({f_MuendungFrageWinkel, Mit(Voll(434), "(alfa)"), Mit(f_Eintrag(657), "(s1)"), f_Eintrag(894),
                 "30\xB0", &m.BW_GT_30, [&m] { return Mass(m.mueS1); }});
    // The third distance has no question of its own. Its empty template keeps it out of answer
    // mode, where the line before already shows BW_GT_30.
    z.push_back({f_MuendungFrageWinkel, "", Mit(f_Eintrag(657), "(s2)"), "", "", &m.BW_GT_30,
                 [&m] { return Mass(m.mueS2); }});
    return z;
}

void KriteriumBlock(int& y, int eintrag, void (*skizze)(int, int), const std::vector<TFrageZeile>& zeilen) {
    P_UnterTitel(y, rtl::StringReplace(f_Verkette({f_Eintrag(1367), " ", f_Eintrag(eintrag)}), "\r\n", " ",
                                       rtl::rfReplaceAll));
    if (UserCfg.DruGrafik.Wert == Ja) {
        // The sketch gets y by value and cannot move it, so 45 mm are reserved here. The space is
        // kept even if Skizze returns without drawing, so the lines below do not shift.
        const int oben = y;
        skizze(y, DruCtrl.LinksX);
        y = oben + f_MmZuPunkteY(2, 45);
    }
    Zeilen(y, zeilen);
    P_DruckHalbeZeile(y);
}

void MuendungKoerper(int& y) {
    const TWidE& w = EDaten->KonzepE.MuendWid;
    P_TeilTitel(y, f_Eintrag(1371), {"SB_Ab_LagMue"});
    // From the maker's list in the user's language: the record keeps the wording of the
    // language the fitting was chosen in.
    P_WertZeile(y, f_Eintrag(1371), f_AuswahlText(w.Art, {f_HerstellerTextBasis(EDaten->AKManE[1].Hersteller.Nr)}));
    P_MessZeile(y, f_Eintrag(2292), w.Zeta);
    P_DruckHalbeZeile(y);
    const TDruCtrl& d = DruCtrl;
    // The page height is the divisor below, so it must be above 0. Fittings numbered 90 or lower
    // get no pictogram.
    if (w.Art.Nr > 90 && d.SeitenHoehePx > 0) {
        // The height of six text lines in millimetres, matching the six blank lines written after
        // the pictogram. A line of 40 points on a page of 2800 points and 280 mm gives 6 * 40 *
        // 280 / 2800 = 24 mm.
        const double hoeheMm = std::round(6.0 * d.ZeilenHoehe * d.HoeheMm / d.SeitenHoehePx);
        double x = f_TextSpalteMm();
        if (f_PiktogrammDrucken(y, x, "B_Mue" + f_SechsstelligeNummer(w.Art.Nr), 1, true, true, hoeheMm))
            for (int i = 0; i < 6; ++i)
                P_DruckLeerzeile(y);
    }
    P_DruckLeerzeile(y);
}

void LageKoerper(int& y, bool mitTitel, bool k1, bool k2) {
    if (mitTitel) P_TeilTitel(y, f_Eintrag(2256), {"SB_Ab_LagMue"});
    P_WertZeile(y, f_Eintrag(2256), f_AnzeigeWertMitEinheit(14, 1, f_Winddruck()));
    P_DruckHalbeZeile(y);
    if (k1) KriteriumBlock(y, 979, P_DruckSchornsteinSkizze1, ZeilenKriterium1());
    if (k2) KriteriumBlock(y, 980, P_DruckSchornsteinSkizze2, ZeilenKriterium2());
    P_DruckHalbeZeile(y);
}

// The printer as a target of the sketches.
TSkizzenZiel DruckZiel() {
    const TDruCtrl& d = DruCtrl;
    TSkizzenZiel z;
    z.Art = 2;
    // Dots per inch become dots per millimetre: 600 / 25.4 is about 23.6.
    z.PunkteJeMmX = d.PunkteProZollX / 25.4;
    z.PunkteJeMmY = d.PunkteProZollY / 25.4;
    // The thin pen is about 1/72 inch wide. At 600 dots per inch the integer division gives 8 and
    // the thick pen 16; below 72 it would give 0, which the lower limit of 1 prevents.
    z.StiftDuenn = std::max(1, d.PunkteProZollX / 72);
    z.StiftDick = 2 * z.StiftDuenn;
    z.Schornstein = FarbeGrafikGrau;
    return z;
}

void Skizze(int y, int x, void (*zeichnen)(const TSkizzenZiel&, vcl::TCanvas&, int, bool, int)) {
    // The canvas is dereferenced right after this, so the test has to come first. A page outside
    // the print range is not drawn on either.
    if (!f_DruckGrafikAktiv() || !DruCtrl.Canvas || !f_SeiteImDruckbereich()) return;
    vcl::TCanvas& c = *DruCtrl.Canvas;
    // The sketch starts from the standard font, and setting it again afterwards keeps a font
    // chosen while drawing from reaching the next text lines.
    P_StandardSchriftSetzen(false);
    zeichnen(DruckZiel(), c, y, true, x);
    P_StandardSchriftSetzen(false);
}

} // namespace

void P_DruckSchornsteinSkizze1(int y, int x) {
    Skizze(y, x, P_MuendungSkizze1Zeichnen);
}

void P_DruckSchornsteinSkizze2(int y, int x) {
    Skizze(y, x, P_MuendungSkizze2Zeichnen);
}

void P_DruckMuendung(int& y) {
    P_AbschnittSchreiben(y, [&](int) { MuendungKoerper(y); });
}

void P_DruckMuendungLage(int& y, bool mitTitel) {
    // Both criteria are asked once, before the section is opened, and handed to the body. If
    // neither applies, not even the title is printed.
    const bool k1 = f_MuendungKriterium1();
    const bool k2 = f_MuendungKriterium2();
    if (!f_NormOption2() || !(k1 || k2)) return;
    P_AbschnittSchreiben(y, [&](int) { LageKoerper(y, mitTitel, k1, k2); });
}

void P_MuendungSchreiberInstallieren() {
    // Both writers already have the parameters of their slots, so no wrapper is needed. The slots
    // have to be filled before the printout calls them.
    TAusdruckSchreiber& s = AusdruckSchreiber();
    s.Muendung = P_DruckMuendung;
    s.MuendungLage = P_DruckMuendungLage;
}

} // namespace ofenix
