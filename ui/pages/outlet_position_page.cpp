/*
 * Builds the page on which the outlet's position to the roof and to neighbouring structures is
 * entered, either as yes/no answers or as measured dimensions. f_MuendungFragenModus picks the
 * kind of field while the page is being built; the mode button on the fields flips the setting and
 * has the page built again. Both kinds write into the one MuendungE record of the project, but
 * into different members of it. P_MuendungSeite places the heading row, two blocks with a sketch
 * each and a closing strip, handing the current row from step to step. The closing strip has to
 * come last because its criteria are read after the second block has called P_MuendungAbgleichen.
 */
#include "ui/pages/outlet_position_page.h"

#include "calc/calc_state.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "common/page_layout.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_table.h"
#include "components/combustion_air.h"
#include "components/outlet_and_fan.h"
#include "components/outlet_position.h"
#include "components/section_lengths.h"
#include "components/standard_options.h"
#include "model/caption_texts.h"
#include "model/common_data.h"
#include "model/element_assignment.h"
#include "model/project_record.h"
#include "platform/rtl/strings.h"
#include "ui/data/selection_lists.h"
#include "ui/framework/base_form.h"
#include "ui/framework/design.h"
#include "ui/framework/field_placement.h"
#include "ui/framework/layout_kit.h"
#include "ui/framework/page_display.h"
#include "ui/framework/page_state.h"
#include "ui/framework/page_table.h"
#include "ui/framework/window_placement.h"
#include "ui/pages/outlet_questions.h"
#include "ui/pages/picture_panels.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>
#include <string>

namespace ofenix {

namespace {

// The Wert of a TCheckWert that means yes; no is 1, the value P_MuendungNachbarGeaendert writes to
// take an answer back.
constexpr int Ja = 2;

// Hands out a reference into the project record, so a field bound to one of its members edits the
// project directly. EDaten must point to a record before the page is built.
TMuendung& M() {
    return EDaten->KonzepE.MuendungE;
}

std::string Einzahl(int eintrag) {
    return f_TextEinzahl(Tst[eintrag]);
}

// The question text of an entry: terms resolved, "%%" replaced, first letter lower case.
std::string Frage(int eintrag, const std::string& wert) {
    std::string text = Einzahl(eintrag);
    // Only the first "%%" is replaced, and a text without one passes unchanged. The empty value
    // the neighbour question gives merely removes the placeholder.
    if (const std::size_t p = text.find("%%"); p != std::string::npos) text.replace(p, 2, wert);
    return f_ErsterKlein(text);
}

// The mode button every field of the page carries: its glyph and hint show the other mode.
struct TModusKnopf {
    std::string Hinweis;
    std::string Symbol;
};

// Evaluated anew for each field, so hint and glyph match the mode the page is being built in. They
// need no update of their own, since switching the mode builds the page again.
TModusKnopf ModusKnopf() {
    if (f_MuendungFragenModus()) return {Einzahl(2123), "SB_F5Alter1"};
    return {Einzahl(493), "SB_F5Alter2"};
}

// Places one yes/no box; the overload above only makes the text for it. By default a change
// discards the calculated result. A caller that passes its own callback takes over that duty, as
// NachbarJa does by ending with P_ErgebnisVerwerfen.
void Frage(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, const std::string& pos,
           const std::string& bezeichnung, TCheckWert& antwort, std::int32_t feld, const std::string& text,
           const TRueckruf& beiAenderung = P_ErgebnisVerwerfen) {
    const TModusKnopf k = ModusKnopf();
    // The question stands beside the box whatever the answer.
    P_CheckFeld(form, zeile, spalte, pos, bezeichnung, &antwort, {feld}, beiAenderung, {}, P_MuendungModusUmschalten,
                k.Hinweis, k.Symbol, 0, text + "~" + text, true, 0);
}

// Places one number field with two ranges, the first pair lying within the second: h takes -1 to
// 10 in the one and -10 to 200 in the other. A `liste` of 0 passes no list number; the distances
// s0 to s2 use that and give a callback that fills the list instead.
void Mass(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, const std::string& bezeichnung, TRealWert& wert,
          double empfMin, double empfMax, double min, double max, std::int32_t feld, std::int32_t liste,
          const TRueckruf& listenRueckruf = {}) {
    const TModusKnopf k = ModusKnopf();
    const std::int32_t listen[1] = {liste};
    P_ZahlFeld(form, zeile, spalte, "N.R.E", bezeichnung, &wert, empfMin, empfMax, min, max, {feld},
               liste > 0 ? TGanzzahlen(std::span<const std::int32_t>(listen)) : TGanzzahlen{}, P_ErgebnisVerwerfen,
               listenRueckruf, P_MuendungModusUmschalten, k.Hinweis, k.Symbol, 0, "", true, {}, 0, false);
}

// The two bold captions of a block and the sketch panel beside them; the row moves below the
// panel.
void BlockKopf(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, int zweiteUeberschrift,
               void (*skizze)(const TSkizzenZiel&, vcl::TCanvas&, int, bool, int)) {
    const std::int32_t oben = zeile;
    // The captions advance a copy, because the row after the block depends on the panel alone.
    std::int32_t z = zeile;
    P_FetterLinkerText(form, z, spalte, Einzahl(1367), true);
    P_FetterLinkerText(form, z, spalte, Einzahl(zweiteUeberschrift), true);
    std::int32_t x = f_SpaltenPixel(spalte) + 12;
    P_SeiteZeichenflaecheSetzen(
        form, x, oben, vcl::clInfoBk, Einzahl(1889),
        [skizze](vcl::TCanvas& c) {
            TSkizzenZiel ziel;
            ziel.Schornstein = FarbeGrafikGrau;
            // Small labels: the longest must fit one half of the panel.
            c.Font().SetSize(7);
            skizze(ziel, c, 0, true, 0);
        },
        120, 284);
    // 120 is the panel's height and 284 its width, the same size the sketches fill as their
    // background. A change here has to be made there too.
    zeile = oben + 120;
    P_HalbeZeile(zeile);
}

// Each row appears only if its f_MuendungFrage function asks for it, in both modes alike. The
// answer and the dimension are separate members: for h the question edits H_GE_40 and the number
// field mueH.
void ErsterBlock(TzqForm* form, std::int32_t& zeile, std::int32_t spalte) {
    TMuendung& m = M();
    const bool fragen = f_MuendungFragenModus();
    BlockKopf(form, zeile, spalte, 979, P_MuendungSkizze1Zeichnen);
    if (f_MuendungFrageH()) {
        const std::string b = Einzahl(952) + " (h)";
        if (fragen) Frage(form, zeile, spalte, "N.X1", b, m.H_GE_40, 4802, Frage(1312, "40 cm"));
        else Mass(form, zeile, spalte, b, m.mueH, -1, 10, -10, 200, 4830, 4830);
    }
    if (f_MuendungFrageD()) {
        const std::string b = Einzahl(2172) + " (d)";
        if (fragen) Frage(form, zeile, spalte, "N.X1", b, m.D_GE_230, 4804, Frage(1312, "2,30 m"));
        else Mass(form, zeile, spalte, b, m.mueD, 0.5, 5, 0, 100, 4832, 4832);
    }
    const bool frage40 = f_MuendungFrage40Grad(), frage25 = f_MuendungFrage25Grad();
    if (fragen) {
        // Both pitch questions share one row; the 25-degree one stands at the second column.
        const std::int32_t reihe = zeile;
        if (frage40) Frage(form, zeile, spalte, "N.10", Einzahl(457), m.W_GT_40, 4806, Frage(894, "40\xB0"));
        if (frage25) {
            // With both questions shown, the second starts again from the remembered row at column
            // 30 and leaves out the caption. On its own it takes the normal column and carries the
            // caption itself.
            std::int32_t z = frage40 ? reihe : zeile;
            Frage(form, z, frage40 ? 30 : spalte, frage40 ? "0.X1" : "N.X1", frage40 ? "" : Einzahl(457), m.W_GT_25,
                  4808, Frage(894, "25\xB0"));
            // Continue below the lower of the two boxes.
            zeile = std::max(zeile, z);
        }
    } else if (frage40 || frage25) {
        // One pitch value serves both questions, so a single field appears if either of them
        // applies.
        Mass(form, zeile, spalte, Einzahl(457), m.mueW, 0, 60, 0, 90, 4834, 4834);
    }
    if (f_MuendungFrageNachbar()) {
        const std::string b = Einzahl(1367) + " / " + Einzahl(2359);
        if (fragen) {
            Frage(form, zeile, spalte, "N.X1", b, m.M_First_VBR, 4810, Frage(255, ""), P_MuendungNachbarGeaendert);
        } else {
            const TModusKnopf k = ModusKnopf();
            // The coding here is the reverse of the check box: entry 1 is the yes that
            // P_MuendungVbrGeaendert looks for and 2 is the no, while TCheckWert has 2 for yes.
            P_AuswahlFeld(form, zeile, spalte, "N.X1", b, &m.mueVbr, 1, 2, {4836}, {4836}, P_MuendungVbrGeaendert, {},
                          P_MuendungModusUmschalten, k.Hinweis, k.Symbol, 0, "", true, {}, 0, false);
        }
    }
    if (f_MuendungFrageS()) {
        const std::string b = Einzahl(95) + " (s)";
        if (fragen) Frage(form, zeile, spalte, "N.X1", b, m.S_GT_100, 4812, Frage(894, "1 m"));
        else Mass(form, zeile, spalte, b, m.mueDFi, 0, 5, 0, 100, 4838, 4832);
    }
}

void ZweiterBlock(TzqForm* form, std::int32_t& zeile, std::int32_t spalte) {
    TMuendung& m = M();
    const bool fragen = f_MuendungFragenModus();
    P_Trennlinie(form, zeile, 1, true);
    // Has to run before f_MuendungFrageWinkel is asked below, and before the page reads its
    // criteria for the title.
    P_MuendungAbgleichen();
    BlockKopf(form, zeile, spalte, 980, P_MuendungSkizze2Zeichnen);
    const bool winkel = f_MuendungFrageWinkel();
    // Row at which the two angle texts start: that of the L question in question mode, that of the
    // first distance s0 in dimension mode, where it is set again below.
    std::int32_t winkelZeile = zeile;
    if (fragen) {
        Frage(form, zeile, spalte, "N.X1", Einzahl(93) + " (L)", m.L_GT_15, 4818, Frage(894, "15 m"));
        if (winkel) {
            Frage(form, zeile, spalte, "N.X1", Einzahl(950) + " (beta)", m.HW_GT_10, 4820, Frage(894, "10\xB0"));
            Frage(form, zeile, spalte, "N.10", Einzahl(434) + " (alfa)", m.BW_GT_30, 4822, Frage(894, "30\xB0"));
        }
    } else {
        Mass(form, zeile, spalte, Einzahl(93) + " L", m.mueL, 0, 100, 0, 10000, 4840, 4840);
        winkelZeile = zeile;
        if (winkel) {
            // A sloping distance cannot be shorter than the horizontal L, so L is the lower bound
            // of s0, s1 and s2: with L = 12 they start at 12. An L not yet entered gives 0. The
            // bound is taken while the page is being built.
            const double L = f_Undefiniert(m.mueL.Wert) ? 0 : m.mueL.Wert;
            Mass(form, zeile, spalte, Einzahl(657) + " s0", m.mueS0, L, 100, L, 10000, 4842, 0,
                 P_MuendungAbstandsListe0);
            Mass(form, zeile, spalte, Einzahl(657) + " s1", m.mueS1, L, 100, L, 10000, 4844, 0,
                 P_MuendungAbstandsListe12);
            Mass(form, zeile, spalte, Einzahl(657) + " s2", m.mueS2, L, 100, L, 10000, 4846, 0,
                 P_MuendungAbstandsListe12);
        }
    }
    if (winkel) {
        char beta[48], alfa[48];
        // Angles are shown in whole degrees, so 9.6 reads as 10; an undefined one is shown as 0
        // instead of printing its marker value.
        std::snprintf(beta, sizeof beta, "beta = %.0f\xB0", f_Undefiniert(MuendungBeta) ? 0.0 : MuendungBeta);
        std::snprintf(alfa, sizeof alfa, "alfa  = %.0f\xB0", f_Undefiniert(MuendungAlfa) ? 0.0 : MuendungAlfa);
        std::int32_t z = winkelZeile;
        P_Text(form, z, 30 + 8, beta, true, 0);
        P_Text(form, z, 30 + 8, alfa, true, 0);
        // The texts may reach lower than the fields beside them, so the lower end counts.
        zeile = std::max(zeile, z);
    }
}

// Refills the shared AuswahlListe from the L held at the moment of the call, so the offered
// distances follow a changed L. `fein` selects the values for s0, otherwise those for s1 and s2.
void AbstandsListe(bool fein) {
    AuswahlListe.Clear();
    const std::vector<double> werte =
        fein ? f_MuendungAbstaende0(M().mueL.Wert) : f_MuendungAbstaende12(M().mueL.Wert);
    for (double v : werte) {
        char text[32];
        std::snprintf(text, sizeof text, "%8.2f", v);
        // The number itself stands in the first field of the line, its display text in the seventh
        // and the unit in the eighth. 12.5 is displayed as 12.50, padded on the left to eight
        // characters.
        AuswahlListe.Add(f_ZahlText(v) + ";;00;;;;" + text + ";m;;;;;;;;");
    }
}

// Yes to the neighbour question with exactly one installation room that has no supply-air
// kind yet: the room may take the supply air from outside.
void NachbarJa(bool ja, const std::function<void()>& nein) {
    // If the user declines, `nein` takes the yes back; the caller supplies it because the two
    // modes store the answer in different members with different codes. The result is discarded in
    // every case, also when no question was put.
    if (ja && !f_ZuluftArtGesetzt() && f_AnzahlAufstellraeume() == 1) {
        if (f_MeldungNrFrage(MeldungAchtung, Einzahl(1367), 10400, {f_WortImSatz(f_TextMehrzahl(Tst[2359]))}))
            EDaten->LvbE[1].RaumE[1].RZulArtE.Nr = 2;
        else
            nein();
    }
    P_ErgebnisVerwerfen();
}

} // namespace

// Swaps 1 and 2; a value other than 1, 0 included, becomes 1. The mode is kept in AktComData0,
// outside the MuendungE record, and the entered answers and dimensions are left as they are.
void P_MuendungModusUmschalten() {
    TAuswahl& modus = AktComData0.StaubereichEingabe;
    modus.Nr = modus.Nr == 1 ? 2 : 1;
    P_SeiteAktualisieren(false, nullptr);
}

void P_MuendungNachbarGeaendert() {
    NachbarJa(M().M_First_VBR.Wert == Ja, [] { M().M_First_VBR.Wert = 1; });
}

void P_MuendungVbrGeaendert() {
    NachbarJa(M().mueVbr.Nr == 1, [] { M().mueVbr.Nr = 2; });
}

void P_MuendungAbstandsListe0() {
    AbstandsListe(true);
}

void P_MuendungAbstandsListe12() {
    AbstandsListe(false);
}

void P_MuendungSeite(TzqForm* form) {
    std::int32_t spalte = 16;
    P_SeitenRahmen(form, -1, -1, -1, -1, spalte, true);
    // The verdict in the caption is set below, after the answers followed the dimensions.
    SeitenTitel = f_TextEinzahl(f_TextAbgasanlage(3)) + " - " + Einzahl(1367);
    std::int32_t zeile = f_ZeilenHoehe();

    // Runs ahead of the heading row and also when the page ends early below.
    P_MuendungWiderstandSetzen();
    const TModusKnopf k = ModusKnopf();
    P_FunktionsZeileMitButton(form, zeile, spalte, "N.X2", Tst[1367], {4388}, {}, {}, P_MuendungModusUmschalten,
                              k.Hinweis, k.Symbol, 111, {}, f_WertGleichText(), true, 0, false);
    P_Trennlinie(form, zeile, 1, true);
    // Without this option the page consists of the heading row and a line; m.PL is then left
    // untouched and the title gets no addition.
    if (!f_NormOption2()) return;

    ErsterBlock(form, zeile, spalte);
    // Keeps the second block at least 246 below the first row, so it does not move up when the
    // first block shows few questions.
    zeile = std::max(zeile, f_ZeilenHoehe() + 246);
    P_HalbeZeile(zeile);
    ZweiterBlock(form, zeile, spalte);

    // Places the strip by the form's inner height, but never above the end of the second block.
    zeile = std::max(zeile, f_BlockOben(form ? form->InnenHoehe : 0, zeile, 3));
    P_Trennlinie(form, zeile, 1, true);
    const bool windrelevant = f_MuendungKriterium1() || f_MuendungKriterium2();
    if (windrelevant) SeitenTitel += " (" + f_ErsterKlein(Einzahl(978)) + ")";
    TMuendung& m = M();
    // Overwritten at each build before the field is placed, so an entry in this field lasts only
    // as far as f_Winddruck returns it again.
    m.PL.Wert = f_Winddruck();
    // Mass moves `zeile` on, so the row is remembered for the warning picture beside the field.
    const std::int32_t plZeile = zeile;
    Mass(form, zeile, spalte, Einzahl(2256), m.PL, 0, 40, 0, 100, 4816, 4816);
    if (windrelevant) {
        std::int32_t x = 10;
        P_SeiteBildSetzen(form, x, plZeile - 4, FarbeFenster, true, Einzahl(978), "Achtung2", 19, 19);
    }
}

void P_MuendungslageSeiteRegistrieren() {
    P_SeitenAufbauRegistrieren(110, P_MuendungSeite);
}

} // namespace ofenix
