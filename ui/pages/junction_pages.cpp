/*
 * Builds the two junction pages: page 94 assigns junctions to records, and page 95 edits the
 * record of one junction. Opening page 95 finds the record and keeps it in `AktKnotenSatzNr`,
 * which the list filter of the kind field reads afterwards. Below the kind and angle, the page
 * adds the base of junction 1 and the transition between differing flue numbers where they apply.
 * Both parts also depend on the construction records of the first section and its connecting
 * piece. Changed fields discard the calculated result, and some values are set during building
 * when the user has no choice.
 */
#include "ui/pages/assignment_page.h"
#include "ui/pages/junction_pages.h"

#include "calc/calc_state.h"
#include "common/digit_helpers.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_table.h"
#include "components/air_routing.h"
#include "components/cross_sections.h"
#include "components/fitting_resistance.h"
#include "model/component_descriptions.h"
#include "model/component_rules.h"
#include "model/designations.h"
#include "model/element_assignment.h"
#include "model/element_numbering.h"
#include "model/project_record.h"
#include "model/value_texts.h"
#include "platform/rtl/strings.h"
#include "ui/data/selection_lists.h"
#include "ui/data/text_keys.h"
#include "ui/framework/base_form.h"
#include "ui/framework/design.h"
#include "ui/framework/field_placement.h"
#include "ui/framework/layout_kit.h"
#include "ui/framework/page_state.h"
#include "ui/framework/page_table.h"
#include "ui/framework/value_field.h"
#include "ui/framework/window_placement.h"
#include "ui/pages/page_services.h"
#include "ui/pages/picture_panels.h"

#include <algorithm>
#include <limits>
#include <span>
#include <string>

namespace ofenix {

// Record shown on page 95, kept within 1 to 60; `KnotenSatzDerSeite` sets it each time the page is
// built.
int AktKnotenSatzNr = 1;

namespace {

constexpr std::int32_t Groesste = std::numeric_limits<std::int32_t>::max();

std::string Einzahl(int eintrag) {
    return f_TextEinzahl(Tst[eintrag]);
}
std::string Mehrzahl(int eintrag) {
    return f_TextMehrzahl(Tst[eintrag]);
}

// Finds the record that holds the element the page was opened for. When none is found, or the
// number lies outside 1 to 60, record 1 is used, so the caller can index with the result directly.
int KnotenSatzDerSeite() {
    const auto& liste = EDaten->E2B.KnoES;
    const int r = f_E2BSatzIndex(SeitenArg1 >= 0 ? SeitenArg1 : -1,
                                 std::span<const TE2BVar>(liste.data(), liste.Count));
    AktKnotenSatzNr = r >= 1 && r <= 60 ? r : 1;
    return AktKnotenSatzNr;
}

bool ErweiterterModusKnoten() {
    return EingabeSeitenDienste().ErweiterterModusKnoten();
}

// Number of parallel flues of the flue-gas cross-section of a construction record.
int Zuege(int Abs) {
    // 0 means that the construction record or its flue-gas cross-section is not usable; the
    // cross-section number must be 1 or 2 to index `QS`.
    const int nr = f_AbgasQuerschnittNr(Abs);
    if (!EDaten->AKManE.InRange(Abs) || nr < 1 || nr > 2) return 0;
    return EDaten->AKManE[Abs].QS[nr].QZ.Nr;
}

void Fuss(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, int b) {
    TEDaten& e = *EDaten;
    const int r1 = f_SManSatz(1);
    // `m` is digit 3 of the first section's construction category, 0 without a valid record.
    const int m = e.AKManE.InRange(r1) ? f_Ziffer(e.AKManE[r1].Kategorie.Nr, 3) : 0;
    const int satz1 = f_KnotenSatz(1);
    const int art1 = e.KnoE.InRange(satz1) ? e.KnoE[satz1].Wid.Art.Nr : -1;
    // Kinds 50 to 59 skip this whole part and keep the stored values. A missing record gives -1,
    // which divides to 0 and so does not skip it.
    if (art1 / 10 != 5) {
        const int k = e.KnoE[b].Wid.Art.Nr;
        const bool lo = k >= 0 && k <= 29;
        if (m > 2) {
            e.SKno1AMTE.Nr = 1;
            e.SFundamentE.Wert = 2;
        } else {
            // The kind suggests the value: 2 for kinds 0 to 29, otherwise 1. The user may choose
            // only for such a low kind, with an air routing other than 22 and `m` of 1 or 2. Kind
            // 12 with routing 22 is fixed at 2, kind 35 at 1.
            const int E = lo ? 2 : 1;
            if (!lo || e.KonzepE.Luftfuehrung.Nr == 22)
                e.SKno1AMTE.Nr = E;
            else if (m != 0)
                P_AuswahlFeld(form, zeile, spalte, "N.X1", Tst[293], &e.SKno1AMTE, 1, 2, {8690}, {8690},
                              P_ErgebnisVerwerfen, {}, {}, "", "", 0, "", true, {}, 0, false);
            else
                e.SKno1AMTE.Nr = E;
            // The switch depends on the value just settled above, so it has to follow it. Where it
            // is not offered, 2 is stored, and `f_SchoL0Bild` below picks its picture from that.
            if (e.SKno1AMTE.Nr == 1 || f_AnzahlQuerschnitte(1) == 2)
                P_CheckFeld(form, zeile, spalte, "N.C", Tst[816], &e.SFundamentE, {8692}, P_ErgebnisVerwerfen, {},
                            {}, "", "", 0, "", true, 0);
            else
                e.SFundamentE.Wert = 2;
        }
    }
    if (!ErweiterterModusKnoten()) return;
    P_Trennlinie(form, zeile, 1, true);
    P_HalbeZeile(zeile);
    const std::int32_t feldZeile = zeile;
    P_ZahlFeld(form, zeile, spalte, "N.R.E", Einzahl(1820) + " (L)", &e.SchoL0, 0, 10, 0, 1000, {8724}, {8700},
               P_ErgebnisVerwerfen, {}, {}, "", "", 0, "", true, {}, 0, false);
    std::int32_t x = (form ? form->NutzBreite : 0) - 132;
    P_SeiteBildSetzen(form, x, feldZeile - 8, FarbeFenster, true, Einzahl(1820), f_SchoL0Bild(), 120, 120);
    // The picture beside the field is 120 high, so the next row must start below it even though
    // the field is lower.
    zeile = std::max(zeile, feldZeile + 120);
}

void Hosenstueck(TzqForm* form, std::int32_t& zeile, std::int32_t spalte) {
    const int c = Zuege(f_SManSatz(1));
    const int verb = f_VerbNrInEbene(1, 1);
    // Without a connecting piece in level 1 the number is set equal to that of the section, and
    // the block is left out.
    const int v = verb > 0 ? Zuege(f_AKIndexVerb(verb)) : c;
    if (c == v) return;
    THoStE& h = EDaten->SHoStE;
    P_Trennlinie(form, zeile, 1, true);
    P_FetterLinkerText(form, zeile, spalte, Einzahl(958), true);
    P_KleinerAbstand(zeile);
    P_AuswahlFeld(form, zeile, spalte, "N.X1", Tst[616], &h.Lage, -1, Groesste, {8680}, {8680}, P_ErgebnisVerwerfen,
                  {}, {}, "", "", 0, "", true, {}, 0, false);
    P_AuswahlFeld(form, zeile, spalte, "N.X1", Tst[260], &h.Art, -1, Groesste, {8682}, {8682}, P_ErgebnisVerwerfen,
                  {}, {}, "", "", 0, "", true, {}, 0, false);
    P_HalbeZeile(zeile);
    std::string text = f_MeldungsText(h.Lage.Nr == 1 ? 40380 : 40382);
    // The inserted word tells the direction: with two flues in the section and one in the
    // connecting piece it is entry 1955, the other way round 1956.
    if (const std::size_t p = text.find("%%"); p != std::string::npos)
        text.replace(p, 2, Mehrzahl(v < c ? 1955 : 1956));
    P_Text(form, zeile, spalte, text, true, 0);
}

} // namespace

std::string f_KnotenSatzText(int n) {
    if (!EDaten->KnoE.InRange(n)) return {};
    const TWidE& w = EDaten->KnoE[n].Wid;
    std::string text = f_WiderstandListeText(std::span<const TWidE>(&w, 1), f_AuswahlListe8636(-1), false, 0, 0);
    // In extended mode the record of junction 1 also shows the length entered in `Fuss`. Line
    // breaks inside the label become spaces so that label and value stay on one line.
    if (ErweiterterModusKnoten() && f_KnotenSatz(1) == n) {
        const std::string l0 = rtl::StringReplace(Einzahl(1820), "\r\n", " ", rtl::rfReplaceAll);
        text = f_Verkette({text, "\r\n", l0, " ", f_MesswertMitEinheit(EDaten->SchoL0), "\r\n"});
    }
    return text;
}

// Here it is enough that junction 1 is among the junctions of the record, but there must be
// exactly one level.
bool f_KnotenSatzHatKnoten1(int n) {
    return f_AnzahlEbenen() == 1 && EDaten->E2B.KnoES.InRange(n) &&
           EDaten->E2B.KnoES[n].Text.find(f_ZahlZeichen(1)) != std::string::npos;
}

std::string f_KnotenListeFilter() {
    return P_AbsTemperaturKennung(AktKnotenSatzNr) + (f_IstEFB() ? "E" : "M");
}

// "F" is added for a stored foundation value of 2, "S" unless there is one cross-section and a
// category digit of at most 2. Two cross-sections with the value 2 therefore give "SchoL0SF".
std::string f_SchoL0Bild() {
    const int r1 = f_SManSatz(1);
    const int m = EDaten->AKManE.InRange(r1) ? f_Ziffer(EDaten->AKManE[r1].Kategorie.Nr, 3) : 0;
    const bool einfach = f_AnzahlQuerschnitte(1) == 1 && m <= 2;
    if (EDaten->SFundamentE.Wert == 2) return einfach ? "SchoL0F" : "SchoL0SF";
    return einfach ? "SchoL0" : "SchoL0S";
}

void P_KnotenSatzGeaendert() {
    // If the user does not confirm, neither the assignment check nor the discarding of the result
    // takes place.
    if (!f_E2BZuordnungBestaetigt(94)) return;
    P_KnotenZuordnungPruefen(f_AktuellerE2BSatz(), true);
    P_ErgebnisVerwerfen();
}

void P_SeiteKnotenZuordnung(TzqForm* form) {
    std::int32_t spalte = 3;
    P_SeitenRahmen(form, -1, -1, -1, -1, spalte, true);
    std::int32_t zeile = f_ZeilenHoehe();
    std::int32_t x = 0;
    P_NaviButtonsVormerken(form, zeile, x);
    SeitenTitel = Mehrzahl(631) + " " + Mehrzahl(2056);
    P_KopfZeile(form, zeile, Tst[632], "");
    TE2B& z = EDaten->E2B;
    const int anzahl = std::min<int>(z.KnoEN, 60);
    for (int i = 1; i <= anzahl; ++i) {
        const std::int32_t anfang = zeile;
        std::int32_t feldZeile = anfang, textZeile = anfang;
        // Column 3 as on the other element lists: the frame has moved spalte past its buttons,
        // where the field and its button covered the description at column 14.
        P_ElementFeld(form, feldZeile, 3, "3.8", Tst[1468], &z.KnoES[i], {2850}, P_KnotenSatzGeaendert, {}, 95,
                      true, i, "");
        P_TextMitNummer(form, textZeile, 14, f_KnotenSatzText(i), i, true, 0);
        // Field and description start on the same row; the next record begins below the taller of
        // them, at least 72 further down.
        zeile = std::max({anfang + 72, feldZeile, textZeile});
    }
}

void P_SeiteKnoten(TzqForm* form) {
    std::int32_t spalte = 16;
    P_SeitenRahmen(form, -1, -1, -1, -1, spalte, true);
    // Must come before the kind field, whose filter is made for the record set here.
    const int b = KnotenSatzDerSeite();
    std::int32_t zeile = f_ZeilenHoehe();
    std::int32_t x = 0;
    P_NaviButtonsVormerken(form, zeile, x);
    SeitenTitel = f_KnotenBezeichnung(EDaten->E2B.KnoES[b].Text, 2, "");
    P_KnotenArtUmschalten();

    // Without a connecting piece the page ends after a note, and the record is left unchanged from
    // here on.
    if (!f_MitVerbindungsstueck()) {
        P_LeerTextFeld(form, zeile, spalte, true);
        P_Text(form, zeile, spalte, f_TextVerbindungsstueckFehlt(), true, 0);
        P_Trennlinie(form, zeile, 1, true);
        return;
    }

    TWidE& w = EDaten->KnoE[b].Wid;
    std::int32_t bx = 10;
    P_SeiteBildSetzen(form, bx, zeile - 4, FarbeFenster, true, f_AuswahlText(w.Art, {f_AuswahlListe8636(b)}),
                      f_FormstueckSchluessel(w.Art.Nr, w.Win.Wert), 0, 0);
    w.Anz.Nr = 1;
    std::string pos = "N.X2";
    P_PositionsCodeStandard(pos);
    P_AuswahlFeld(form, zeile, spalte, pos, Tst[228], &w.Art, -1, Groesste, {8636}, {f_AuswahlListe8636(b)},
                  P_ErgebnisVerwerfen, {}, {}, "", "", 0, f_KnotenListeFilter(), true, {&w.Win, &w.Zeta}, 0, false);
    P_Trennlinie(form, zeile, 1, true);
    P_HalbeZeile(zeile);
    const int vorher = form ? form->Felder.Benutzt : 0;
    P_ZahlFeld(form, zeile, spalte, "N.R.E", Tst[2265], &w.Win, 0, 90, 0, 90, {8622}, {8622}, P_ErgebnisVerwerfen,
               {}, {}, "", "", 0, "", true, {}, 0, false);
    // A fitting without an angle keeps its angle field visible but locked. The count from before
    // proves that the field was really added; otherwise the last field would be a different one,
    // and that would be locked.
    if (form && !f_FormstueckMitWinkel(w.Art.Nr) && form->Felder.Benutzt > vorher) {
        TMV* feld = form->Felder[form->Felder.Benutzt];
        feld->Gesperrt = true;
        feld->EditierbarSetzen(false);
    }

    // The base needs a record assigned to junction 1 alone, so the text must match completely. A
    // record shared with other junctions can still get the transition part below.
    if (EDaten->E2B.KnoES[b].Text == std::string(1, f_ZahlZeichen(1))) Fuss(form, zeile, spalte, b);
    if (f_KnotenSatzHatKnoten1(b)) Hosenstueck(form, zeile, spalte);
}

void P_KnotenSeitenRegistrieren() {
    P_SeitenAufbauRegistrieren(94, P_SeiteKnotenZuordnung);
    P_SeitenAufbauRegistrieren(95, P_SeiteKnoten);
}

} // namespace ofenix
