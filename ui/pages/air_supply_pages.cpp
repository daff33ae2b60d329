/*
 * Builds the input pages for supply air, exhaust air and air ducts of a room. A page builder finds
 * the current records in EDaten, sets frame and title, and passes a row counter by reference
 * through blocks for an opening, a duct or a fan, picked by the units digit of the room's kind.
 * Fields are bound straight to the project records, so a build can also adjust stored values. Duct
 * pages share LKanAbschnitt and AktLKan, which must point to the right subsection before a duct
 * block runs. Linked pages go by number: VerknuepfteSeiten and the registration must agree.
 */
#include "ui/pages/air_supply_pages.h"

#include "common/messages.h"
#include "common/numbers.h"
#include "common/page_layout.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_table.h"
#include "components/air_openings.h"
#include "components/combustion_air.h"
#include "components/fitting_resistance.h"
#include "components/load_stages.h"
#include "model/category_texts.h"
#include "model/component_descriptions.h"
#include "model/project_files.h"
#include "model/project_record.h"
#include "model/room_air_texts.h"
#include "model/user_config.h"
#include "model/value_texts.h"
#include "ui/data/list_values.h"
#include "ui/data/selection_lists.h"
#include "ui/framework/base_form.h"
#include "ui/framework/design.h"
#include "ui/framework/field_placement.h"
#include "ui/framework/layout_kit.h"
#include "ui/framework/page_display.h"
#include "ui/framework/page_state.h"
#include "ui/framework/page_table.h"
#include "ui/framework/window_placement.h"
#include "ui/framework/window_services.h"
#include "ui/pages/installation_room_page.h"
#include "ui/pages/page_services.h"
#include "ui/pages/picture_panels.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

namespace ofenix {

namespace {

TAuswahl AbschnittVorgabe() {
    TAuswahl a;
    a.Art = 'A';
    a.Nr = 1;
    return a;
}

TAuswahl Kan3Vorgabe() {
    TAuswahl a;
    a.Art = 'A';
    a.Nr = 3;
    return a;
}

} // namespace

// Entry 3 keeps the default of TAuswahl. P_LKanAbschnittBinden turns a number below 1 into 1, so
// duct 3 gets its first subsection when page 54 is built.
rtl::Array<TAuswahl, 1, 3> LKanAbschnitt = [] {
    rtl::Array<TAuswahl, 1, 3> a;
    a[1] = AbschnittVorgabe();
    a[2] = AbschnittVorgabe();
    return a;
}();
TLKanE* AktLKan = nullptr;
std::int32_t LKanSeitenArt = 1;
TAuswahl LKan3Art = Kan3Vorgabe();

namespace {

constexpr std::int32_t GroessteZahl = std::numeric_limits<std::int32_t>::max();

std::string Einzahl(int eintrag) {
    return f_TextEinzahl(Tst[eintrag]);
}

// Falls back to 1 when the current number is outside LvbE, so the result can index the array
// without a further check.
int Aufstellraum() {
    const int l = f_AktuellerAufstellraum();
    return EDaten->LvbE.InRange(l) ? l : 1;
}
int Raum() {
    const int r = f_AktuellerRaum();
    return r >= 1 && r <= 10 ? r : 1;
}

// A negative kind has no units digit.
int Einer(std::int32_t code) {
    return code >= 0 ? code % 10 : -1;
}
// The guard matters here: -1 / 10 truncates to 0, which would pass for a real tens digit. Kind 23
// gives 2 here and 3 from Einer; the tens digit goes on to f_ZuluftText and, for exhaust air, to
// P_LKanOeffnungenBlock.
int Zehner(std::int32_t code) {
    return code >= 0 ? code / 10 % 10 : -1;
}

// The count of subsections of duct k, 1 to 3.
int Anzahl(const TLvbE& lvb, int k) {
    // A stored count of 0 gives 1 and a count of 5 gives 3, so the result is usable as the index
    // of the last subsection.
    return std::clamp(lvb.LKSubAbs[k].Nr, 1, 3);
}

// Replaces the first "%%" and no later one; a text without the mark comes back unchanged. The text
// is taken by value, so the text table itself stays as it is.
std::string MitWert(std::string text, const std::string& wert) {
    if (const std::size_t p = text.find("%%"); p != std::string::npos) text.replace(p, 2, wert);
    return text;
}

std::string Flaeche(double a) {
    return f_AnzeigeWertMitEinheit(2, 2, f_Gerundet(5, a));
}

// Heading 659 and the named value below it, from the row given on.
void Werttexte(TzqForm* form, std::int32_t& textZeile, std::int32_t spalte, int eintrag, double wert) {
    // The row is advanced through the reference, which lets the duct 2 case put a third line below
    // this pair.
    P_Text(form, textZeile, spalte, Einzahl(659), true, 0);
    P_Text(form, textZeile, spalte, MitWert(f_ErsterKlein(Einzahl(eintrag)), Flaeche(wert)), true, 0);
}

// Decides whether the info buttons of the first opening and of duct 1 are placed. The button for
// the opening calculation does not depend on it.
bool Deutsch() {
    return UserCfg.Sprache.Nr == 1;
}

// Both pointers outlive the page build, so they have to address the project record and the global
// selection, not local copies.
void Schrittpaar(TLvbE& lvb, int k) {
    SeitenSatzAnzahl = &lvb.LKSubAbs[k];
    SeitenSatzNr = &LKanAbschnitt[k];
}

// The picture and choice of the selected subsection, when the duct has several.
void AbschnittWahl(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, const TLvbE& lvb, int k,
                   int hilfe, const TRueckruf& beiAenderung) {
    // Expects LKanAbschnitt[k] to be bound already, since its number goes into the picture name:
    // subsection 2 gives "Abs2". With a single subsection there is nothing to choose and the row
    // is left untouched.
    if (lvb.LKSubAbs[k].Nr <= 1) return;
    std::int32_t x = 10;
    P_SeiteBildSetzen(form, x, zeile - 4, vcl::clWhite, true, Einzahl(91),
                      std::string("Abs") + f_ZahlZeichen(LKanAbschnitt[k].Nr), 19, 19);
    P_AuswahlFeld(form, zeile, spalte, "N.4", Tst[91], &LKanAbschnitt[k], -1, lvb.LKSubAbs[k].Nr, {hilfe},
                  {112}, beiAenderung, {}, {}, "", "", 0, "", true, {}, 0, false);
}

// Room 1 without supply air has no exhaust air either.
void OhneZuluftOhneAbluft(int l) {
    TRaumE& raum = EDaten->LvbE[l].RaumE[1];
    // The exhaust kind is tested as well so that the message comes once: after the reset to -1 the
    // next build finds nothing left to change. It is room 1 that is tested, whichever room the
    // page shows.
    if (raum.RZulArtE.Nr == -1 && raum.RAblArtE.Nr != -1) {
        raum.RAblArtE.Nr = -1;
        P_MeldungNrVorbereiten(MeldungAchtung, "", 22060, {f_WortImSatz(Einzahl(69))});
    }
}

// Pages linked from the duct block by the page shown.
void VerknuepfteSeiten(int seite, std::uint8_t& formstuecke, std::uint8_t& oeffnungen) {
    // 0 stands for no linked page. A page number that is missing here gets neither a fittings nor
    // an openings page in the duct block.
    switch (seite) {
    case 123:
        formstuecke = 124, oeffnungen = 125;
        break;
    case 126:
        formstuecke = 127, oeffnungen = 128;
        break;
    case 48:
        formstuecke = 49, oeffnungen = 50;
        break;
    case 51:
        formstuecke = 52, oeffnungen = 53;
        break;
    case 54:
        // With 0 the duct block ends before its end-openings button on this page.
        formstuecke = 55, oeffnungen = 0;
        break;
    default:
        formstuecke = oeffnungen = 0;
        break;
    }
}

double Hoehe(const TLKanE& a) {
    // A magnitude of 2.5 with factor -1 gives -2.5. The undefined marker is passed on as it is,
    // not multiplied by the sign.
    return f_Undefiniert(a.HX.Wert) ? Undefiniert : a.HX.Wert * a.HXFak.Nr;
}

void HoeheAusBetrag(TLKanE& a) {
    // The whole field is copied first, so H also takes over the status of HX; only its value is
    // then replaced by the signed one. P_LKanLaengeGeaendert tests that status.
    a.H = a.HX;
    a.H.Wert = Hoehe(a);
}

// A change the page makes itself, not through a field, still marks the project.
void ProjektGeaendert() {
    P_SetzeGeaendert(true);
    SitzungAktuell = false;
}

} // namespace

std::int32_t f_TextSpalte(std::int32_t spalte) {
    return spalte + 13;
}

// Grille check and grille share are left out, so the grille box of an end opening is not touched
// by these flags.
void P_QuerschnittFlagsSetzen(TQuerschnittE& q, std::int32_t flags) {
    for (std::int32_t* w :
         {&q.QForm.Status, &q.QX.Status, &q.QY.Status, &q.QSV.Status, &q.QA.Status, &q.QZ.Status})
        *w = flags;
}

void P_LKanAbschnittBinden(int lvb, int k) {
    TLvbE& l = EDaten->LvbE[lvb];
    TAuswahl& wahl = LKanAbschnitt[k];
    // With two subsections a selection of 3 falls back to 1. The fixed limit of 3 is tested apart
    // from the count, because a larger stored count would otherwise let the index run past the
    // third subsection.
    if (wahl.Nr < 1 || wahl.Nr > l.LKSubAbs[k].Nr || wahl.Nr > 3) wahl.Nr = 1;
    // The pointer leads into EDaten and does not follow a later change of selection or room; each
    // duct page build has to bind it again.
    AktLKan = &l.LKanE[k][wahl.Nr];
}

// ---- actions --------------------------------------------------------------------------------

void P_LKanHoeheGeaendert() {
    // The field edits the magnitude HX; H is derived from it and the sign, so it must be
    // recomputed before anything reads the new height.
    if (AktLKan) {
        TLKanE& a = *AktLKan;
        HoeheAusBetrag(a);
        // The value just entered wins and the other one gives way: height 3 with length 2 raises
        // the length to 3. The small tolerance keeps rounding differences from triggering this,
        // and a length with status bit 1 set is left alone.
        if (a.HX.Wert > a.L.Wert + 1e-9 && (a.L.Status & 1) == 0) a.L.Wert = a.HX.Wert;
    }
    P_RaumSeiteGeaendert();
}

void P_LKanLaengeGeaendert() {
    if (AktLKan) {
        TLKanE& a = *AktLKan;
        // The reverse of the height reaction: length 2 with height 3 lowers the magnitude to 2. H
        // is then derived again, so a falling duct ends at -2 and keeps its direction.
        if (a.HX.Wert > a.L.Wert + 1e-9 && (a.H.Status & 1) == 0) {
            a.HX.Wert = a.L.Wert;
            HoeheAusBetrag(a);
        }
    }
    P_RaumSeiteGeaendert();
}

void P_LKanRichtungWechseln() {
    if (!AktLKan) return;
    // Relies on the factor being 1 or -1. It has to change before P_LKanHoeheGeaendert, which
    // computes H from it, and the page is rebuilt last so that it shows the new sign.
    AktLKan->HXFak.Nr = -AktLKan->HXFak.Nr;
    ProjektGeaendert();
    P_LKanHoeheGeaendert();
    P_SeiteAktualisieren(false, nullptr);
}

void P_LKanAbschnitteZeigen(int k) {
    // Set before the page is shown, because the builder of page 130 reads the duct from this
    // variable.
    LKanSeitenArt = k;
    P_ZeigeSeite(130, true, true, nullptr, 0, -1, -1, -1);
}

void P_HilfeOeffnungBerechnung() {
    FensterDienste().HilfeZeigen(11701, Einzahl(1507), true);
}

void P_HilfeOeffnung() {
    FensterDienste().HilfeZeigen(11801, Einzahl(1511), true);
}

void P_HilfeLuftleitung() {
    FensterDienste().HilfeZeigen(11802, Einzahl(1038), true);
}

// ---- blocks ---------------------------------------------------------------------------------

void P_OeffnungBlock(TzqForm* form, int l, std::int32_t& zeile, int i, std::int32_t spalte) {
    const int r = Raum();
    TRaumE& raum = EDaten->LvbE[l].RaumE[r];
    TOeffE& o = raum.RLOeffE[i];
    TOeffBerE& ber = raum.RLOeffBerE[i];
    // When the opening is worked out from a tilted window, the cross-section and grille fields are
    // passed as not editable and the area text beside them is left out; the window fields further
    // down take their place.
    const bool t = f_OeffnungAusKippfenster(l, r, i);
    const std::int32_t textSpalte = f_TextSpalte(spalte);
    // A second row counter: the texts beside the fields start at the same height, while zeile
    // moves on with the fields.
    std::int32_t textZeile = zeile;

    EingabeSeitenDienste().OeffnungQuerschnittBlock(
        form, zeile, o.QS, {spalte, !t, true, {10, 1, 2, 1}, {10, 0, 0.05, 0}, P_RaumSeiteGeaendert});
    // The area shown takes the grille share into account when the grille box is ticked, which is
    // the value 2.
    const double a = f_WertMitGitter(o.QS.Gitter.Wert == 2, o.QS.GitterAnteil.Wert, o.QS.QA.Wert);
    if (!t) {
        if (i == 1 && Deutsch())
            P_SetzeButton(form, textZeile - 4, 0, "SB_Info", Einzahl(996), P_HilfeOeffnung, 0, 0, 0, true, 0,
                          false, 25, 25);
        Werttexte(form, textZeile, textSpalte, 660, a);
    }
    P_KleinerAbstand(zeile);
    P_CheckFeld(form, zeile, spalte, "N.C", Tst[2127], &o.QS.Gitter, {8250}, P_RaumSeiteGeaendert, {}, {}, "",
                "", 0, "", !t, 0);
    P_KleinerAbstand(zeile);
    P_Trennlinie(form, zeile, 1, true);

    P_SetzeButton(form, zeile - 4, 0, "SB_Info", Einzahl(996), P_HilfeOeffnungBerechnung, 0, 0, 0, true, 0,
                  false, 25, 25);
    P_AuswahlFeld(form, zeile, spalte, "N.X1", Tst[1507], &ber.OeffBerAuswahl, -1, GroessteZahl, {11702},
                  {11702}, P_RaumSeiteGeaendert, {}, {}, "", "", 0, "", true, {}, 0, false);
    // The window dimensions need both conditions: the opening counts as a tilted window and the
    // first calculation choice is set.
    if (!t || ber.OeffBerAuswahl.Nr != 1) return;

    P_HalbeZeile(zeile);
    // Measured from the right edge of the usable width. A null form gives 0, so the block can also
    // run without a window.
    std::int32_t x = form ? form->NutzBreite - 85 : 0;
    P_SeiteBildSetzen(form, x, zeile, FarbeFenster, true, Tst[1089], "KippFen", 90, 87);
    P_ZahlFeld(form, zeile, spalte, "N.R.E", Einzahl(719) + " (b)", &ber.KippFenBreite, 0, 4, 0, 10, {11704},
               {11464}, P_RaumSeiteGeaendert, {}, {}, "", "", 0, "", true, {}, 0, false);
    P_ZahlFeld(form, zeile, spalte, "N.R.E", Einzahl(720) + " (h)", &ber.KippFenHoehe, 0, 4, 0, 10, {11705},
               {11464}, P_RaumSeiteGeaendert, {}, {}, "", "", 0, "", true, {}, 0, false);
    // Kept before the gap field moves the row on, so the resulting window area lands beside the
    // gap and not below it.
    const std::int32_t spaltZeile = zeile;
    P_ZahlFeld(form, zeile, spalte, "N.R.E", Einzahl(724) + " (s)", &ber.KippFenSpalt, 0, 0.2, 0, 1, {11706},
               {11466}, P_RaumSeiteGeaendert, {}, {}, "", "", 0, "", true, {}, 0, false);
    P_TextAnZeile(form, spaltZeile, f_SpaltenPixel(spalte + 10),
                  MitWert(Einzahl(1088), Flaeche(f_KippFensterFlaecheNr(l, r, i))), true, 0);
}

void P_LKanAbschnittBlock(TzqForm* form, int l, std::int32_t& zeile, int k, std::int32_t spalte) {
    TLvbE& lvb = EDaten->LvbE[l];
    // Only a missing binding is made up for. A pointer that is already set is used without
    // comparing it with l and k, so the caller must have bound this very duct.
    if (!AktLKan) P_LKanAbschnittBinden(l, k);
    TLKanE& a = *AktLKan;
    std::uint8_t formstueckSeite = 0, oeffnungSeite = 0;
    // Without a form the page number is 0, which yields no linked pages.
    VerknuepfteSeiten(form ? form->Seite : 0, formstueckSeite, oeffnungSeite);
    const std::int32_t textSpalte = f_TextSpalte(spalte);
    std::int32_t textZeile = zeile;

    EingabeSeitenDienste().LKanQuerschnittBlock(
        form, zeile, a.QS, {spalte, true, k != 3, {10, 1, 2, 1}, {10, 0, 1, 0}, P_RaumSeiteGeaendert});

    // The duct's effective area over all its subsections and end openings, worked out on
    // copies: the duct calculation prepares its records, and showing a value must not
    // change the project (an end opening would lose its locked state).
    const auto wert = [&](int variante) {
        // Both arrays are copied anew on each call, so the second variant does not start from
        // records the first one has prepared.
        TKanalAbschnitte abschnitte = lvb.LKanE[k];
        TKanalOeffnungen oeffnungen = lvb.LKanOeffE[k];
        TOeffErgebnisse oeffErgebnisse{};
        TKanalErgebnisse ergebnisse{};
        return f_LuftleitungWertMitGitter(k, abschnitte, variante, f_ZulDruckdifferenzRaum(l), Anzahl(lvb, k),
                                          oeffErgebnisse, oeffnungen, ergebnisse);
    };
    if (k == 1) {
        if (Deutsch())
            P_SetzeButton(form, textZeile - 4, 0, "SB_Info", Einzahl(996), P_HilfeLuftleitung, 0, 0, 0, true,
                          0, false, 25, 25);
        Werttexte(form, textZeile, textSpalte, 660, wert(2));
    } else if (k == 2) {
        // Without a height difference one value is enough for duct 2. Otherwise variants 1 and 2
        // are shown below each other under their own texts. Duct 3 shows no value at all.
        if (f_Gleich(a.H.Wert, 0) || f_Undefiniert(a.H.Wert)) {
            Werttexte(form, textZeile, textSpalte, 660, wert(1));
        } else {
            Werttexte(form, textZeile, textSpalte, 661, wert(1));
            P_Text(form, textZeile, textSpalte, MitWert(f_ErsterKlein(Einzahl(662)), Flaeche(wert(2))), true,
                   0);
        }
    }

    P_Trennlinie(form, zeile, 1, true);
    P_AuswahlFeld(form, zeile, spalte, "N.X1", Tst[1010], &a.IWMat, 1, GroessteZahl, {11600}, {8512},
                  P_RaumSeiteGeaendert, {}, {}, "", "", 0, "1", true, {TWertRef{}, &a.IWRauh}, 0, false);
    P_ZahlFeld(form, zeile, spalte, "N.R.E", Tst[1672], &a.IWRauh, 0.001, 0.01, 0, 0.1, {11610}, {8550},
               P_RaumSeiteGeaendert, {}, {}, "", "", 0, "", true, {}, 0, false);
    P_HalbeZeile(zeile);

    TRueckruf richtung;
    std::string richtungText, richtungBild;
    // A direction has meaning only for a height other than zero. Without one, or for duct 2,
    // richtung stays empty, which also disables the direction field further down.
    const bool mitHoehe = !f_Undefiniert(a.H.Wert) && !f_Gleich(a.H.Wert, 0);
    if ((k == 1 || k == 3) && mitHoehe) {
        richtung = P_LKanRichtungWechseln;
        richtungText = Tst[2073];
        richtungBild = f_ZustandsSymbol(a.HXFak.Nr, 1, -1);
    }
    // Duct 2 has no choice of direction, so its factor is forced to 1 before height, magnitude and
    // sign are brought into line.
    if (k == 2) a.HXFak.Nr = 1;
    P_BetragUndVorzeichen(a.H, a.HX, a.HXFak);

    // The height field moves zeile on; the copy puts the direction beside it in the same row.
    std::int32_t hoeheZeile = zeile;
    P_ZahlFeld(form, zeile, spalte, "N.R.E", Tst[2267], &a.HX, 0, 100, 0, 1000, {11620}, {8700},
               P_LKanHoeheGeaendert, {}, richtung, richtungText, richtungBild, 0, "", true, {}, 0, false);
    P_AlternativFeld(form, hoeheZeile, textSpalte, Tst[2073], &a.HXFak, 1, -1, {11622}, P_LKanHoeheGeaendert,
                     f_ZweiTexte(Tst[2349], Tst[2360]), static_cast<bool>(richtung));
    P_ZahlFeld(form, zeile, spalte, "N.R.E", Tst[865], &a.L, 0.36, 100, 0, 1000, {11630}, {8700},
               P_LKanLaengeGeaendert, {}, {}, "", "", 0, "", true, {}, 0, false);
    P_HalbeZeile(zeile);

    const std::int32_t liste = f_AuswahlListe8630(-1);
    // Sums up the first four fittings of the subsection, the same entries 1 to 4 that the first
    // table of the fittings page edits.
    P_FunktionsZeile(
        form, zeile, spalte, "N.X1", Tst[2249], {11640}, {}, {}, formstueckSeite, -1, -1, -1, &a.Wid[1].Art,
        f_WiderstandListeText(std::span<const TWidE>(&a.Wid[1], 4), liste, true, -1, -1), true, 0);

    // Page 54 has no linked openings page, so its block ends here.
    if (oeffnungSeite == 0) return;
    P_Trennlinie(form, zeile, 1, true);
    std::string bild = "SB_Oeff";
    if (f_OeffnungMitGitter(lvb.LKanOeffE[k])) {
        bild = "SB_OeffGitt";
        P_TextAnZeile(form, zeile + 8, f_SpaltenPixel(spalte + 3), "(" + Einzahl(2127) + ")", true, 0);
    }
    P_ButtonFeld(form, zeile, spalte, 27, "N.P26", Tst[1510], {11650}, {}, oeffnungSeite, bild, "", true, 0);
}

void P_GeblaeseBlock(TzqForm* form, int l, std::int32_t& zeile, int i, std::int32_t spalte) {
    TLvbE& lvb = EDaten->LvbE[l];
    TGeblE& g = lvb.LGeblE[i];
    // The value shown is derived from the entered volume flow and the category of the installation
    // room. It is not stored, so each build works it out again.
    const double w = f_LuftbedarfNachArt(lvb.LvbKategorie.Nr, 1, false, g.Volstrom.Wert);
    std::int32_t textZeile = zeile;
    Werttexte(form, textZeile, f_TextSpalte(spalte), 660, w);
    P_NaechsteZeile(zeile);
    P_ZahlFeld(form, zeile, spalte, "N.R.E", Tst[1255], &g.Volstrom, 0, 1000, 0, 100000, {11300}, {11300},
               P_RaumSeiteGeaendert, {}, {}, "", "", 0, "", true, {}, 0, false);
    P_NaechsteZeile(zeile);
    // The interlock box is enabled for fan 2, the exhaust fan, and not for fan 1.
    P_CheckFeld(form, zeile, spalte, "N.C", Tst[2137], &g.Verriegelt, {}, P_RaumSeiteGeaendert, {}, {}, "",
                "", 0, "", i == 2, 0);
    P_HalbeZeile(zeile);
    if (i != 2) return;
    // The text follows the state of the box: 42072 for unticked (1), 42070 for ticked (2). Any
    // other value leaves the row empty.
    if (g.Verriegelt.Wert == 1)
        P_Text(form, zeile, spalte, f_MeldungsText(42072), true, 0);
    else if (g.Verriegelt.Wert == 2)
        P_Text(form, zeile, spalte, f_MeldungsText(42070), true, 0);
}

void P_LKanFormstueckBlock(TzqForm* form, int l, char buchstabe, int j) {
    // Any letter other than "z" and "a" means duct 3.
    const int k = buchstabe == 'z' ? 1 : buchstabe == 'a' ? 2 : 3;
    TLvbE& lvb = EDaten->LvbE[l];
    const int n = Anzahl(lvb, k);
    // Duct 3 has no subsection selected until its page was built: its first one then.
    if (j < 1 || j > 3) j = 1;
    // Called before the tables below are built from the fittings of this subsection.
    P_FormstueckZetaSetzen(buchstabe, l, j, n);
    std::int32_t spalte = 16;
    // Four more rows are reserved when another subsection follows, for the second table with the
    // transition.
    P_SeitenRahmen(form, -1, -1, -1, j < n ? 13 : 9, spalte, true);
    TLKanE& a = lvb.LKanE[k][j];
    std::int32_t zeile = 0;
    TEingabeSeitenDienste& d = EingabeSeitenDienste();
    const std::int32_t liste = f_AuswahlListe8630(-1);
    d.FormstueckTabelle(form, zeile, a.Wid,
                        {spalte, 1, 4, liste, Einzahl(2070), false, P_RaumSeiteGeaendert});
    zeile += 9;
    // Entry 9 holds the transition to the next subsection. For subsection 1 of 2 its heading
    // carries the number 2; the last subsection has no such table.
    if (j < n)
        d.FormstueckTabelle(form, zeile, a.Wid,
                            {spalte, 9, 9, liste,
                             MitWert(Einzahl(2053), std::string(1, f_ZahlZeichen(j + 1))), false,
                             P_RaumSeiteGeaendert});
}

void P_LKanOeffnungenBlock(TzqForm* form, int l, int k, int m) {
    TLvbE& lvb = EDaten->LvbE[l];
    std::int32_t spalte = 16;
    P_SeitenRahmen(form, -1, -1, -1, 16, spalte, true);
    std::int32_t zeile = f_ZeilenHoehe();
    for (int i = 1; i <= 2; ++i) {
        TOeffE& o = lvb.LKanOeffE[k][i];
        int bezeichnung = 0;
        if (i == 1) {
            bezeichnung = k == 1 ? 1238 : 1236;
        } else {
            bezeichnung = k == 2 ? 1232 : 1230;
            // Never over the first end's fields.
            zeile = std::max(zeile, ZeilenSchritt + 108);
            P_Trennlinie(form, zeile, 1, true);
        }
        // The first end belongs to subsection 1 and the second end to the last one: with three
        // subsections end 2 is compared with subsection 3.
        const int abschnitt = i == 1 ? 1 : Anzahl(lvb, k);
        // The check says what ticking it means, ticked or not.
        const std::string gleich = f_Text967Oder965(k, m);
        P_CheckFeld(form, zeile, spalte, "N.X1", "[@F+]" + Tst[bezeichnung], &o.OeffIdentKan, {11660},
                    P_RaumSeiteGeaendert, {}, {}, "", "", 0, gleich + "~" + gleich, true, 0);
        P_HalbeZeile(zeile);
        // A ticked end takes its cross-section from the duct again at every build, so it follows
        // later changes there. The flags are set after the copy, whatever status that leaves; 129
        // contains bit 1, the one that also holds height and length fixed.
        if (o.OeffIdentKan.Wert == 2) {
            P_OeffnungWerteKopieren(lvb.LKanE[k][abschnitt].QS, o.QS, false);
            P_QuerschnittFlagsSetzen(o.QS, 129);
        } else {
            // Clears the flags of an earlier tick; otherwise the fields would stay locked after
            // the box is unticked.
            P_QuerschnittFlagsSetzen(o.QS, 0);
        }
        EingabeSeitenDienste().OeffnungQuerschnittBlock(
            form, zeile, o.QS, {spalte, true, true, {10, 1, 2, 1}, {10, 0, 0.05, 0}, P_RaumSeiteGeaendert});
        P_KleinerAbstand(zeile);
        P_CheckFeld(form, zeile, spalte, "N.C", Tst[2127], &o.QS.Gitter, {8250}, P_RaumSeiteGeaendert, {}, {},
                    "", "", 0, "", true, 0);
    }
}

// ---- pages ----------------------------------------------------------------------------------

void P_SeiteZuluft(TzqForm* form) {
    const int l = Aufstellraum(), r = Raum();
    TLvbE& lvb = EDaten->LvbE[l];
    TRaumE& raum = lvb.RaumE[r];
    // A page opened for a certain subsection brings its number along. This has to come before the
    // binding, which corrects a number the duct does not have.
    if (SeitenArg1 >= 0) LKanAbschnitt[1].Nr = SeitenArg1;
    // The units digit selects the block: 2 an opening, 3 a duct, 4 a fan. Other kinds show the
    // choice field alone.
    const int d = Einer(raum.RZulArtE.Nr);
    TRueckruf f5;
    std::string f5Text, f5Bild;
    // Drops the subsection of the page shown before, so that the duct reactions find null and
    // change no duct when this page shows none.
    AktLKan = nullptr;
    if (d == 3) {
        P_LKanAbschnittBinden(l, 1);
        Schrittpaar(lvb, 1);
        f5 = [] { P_LKanAbschnitteZeigen(1); };
        f5Text = Tst[90];
        f5Bild = "SB_AbsWaag";
    }
    std::int32_t spalte = 16;
    P_SeitenRahmen(form, -1, -1, -1, d == 2 ? 18 : d == 3 ? 19 : 10, spalte, true);
    std::int32_t zeile = f_ZeilenHoehe();
    std::int32_t x = 0;
    P_NaviButtonsVormerken(form, zeile, x);
    SeitenTitel = f_TextMehrzahl(Tst[2345]) + " " + f_RaumArtText3(l, r);
    if (raum.RZulArtE.Nr >= 0) SeitenTitel += " - " + f_AuswahlText(raum.RZulArtE, {11110});

    P_MuendungVbrErsteWahl(l, 1);
    // Runs while the page is built, so a supply kind that has just been cleared takes the exhaust
    // kind of room 1 with it at once.
    OhneZuluftOhneAbluft(l);
    P_AuswahlFeld(form, zeile, spalte, "N.X1", Tst[2345], &raum.RZulArtE, -1, GroessteZahl, {11110}, {11110},
                  P_RaumSeiteGeaendert, {}, f5, f5Text, f5Bild, 0, r == 1 ? "A" : "123456789", true, {}, 0,
                  false);
    P_Trennlinie(form, zeile, 1, true);
    if (d == 2) {
        P_OeffnungBlock(form, l, zeile, 1, spalte);
    } else if (d == 3) {
        AbschnittWahl(form, zeile, spalte, lvb, 1, 11150, P_RaumSeiteGeaendert);
        P_LKanAbschnittBlock(form, l, zeile, 1, spalte);
    } else if (d == 4) {
        P_GeblaeseBlock(form, l, zeile, 1, spalte);
    }
}

void P_SeiteAbluft(TzqForm* form) {
    const int l = Aufstellraum(), r = Raum();
    TLvbE& lvb = EDaten->LvbE[l];
    TRaumE& raum = lvb.RaumE[r];
    const int d = Einer(raum.RAblArtE.Nr);
    // Unlike the supply page, this one takes over the argument only when the exhaust kind is a
    // duct.
    if (SeitenArg1 >= 0 && d == 3) LKanAbschnitt[2].Nr = SeitenArg1;
    TRueckruf f5;
    std::string f5Text, f5Bild;
    AktLKan = nullptr;
    if (d == 3) {
        P_LKanAbschnittBinden(l, 2);
        Schrittpaar(lvb, 2);
        f5 = [] { P_LKanAbschnitteZeigen(2); };
        f5Text = Tst[90];
        f5Bild = "SB_AbsWaag";
    }
    std::int32_t spalte = 16;
    // The fan needs two more rows here than on the supply page, since fan 2 adds the text on its
    // interlock.
    P_SeitenRahmen(form, -1, -1, -1, d == 2 ? 18 : d == 3 ? 19 : d == 4 ? 12 : 10, spalte, true);
    std::int32_t zeile = f_ZeilenHoehe();
    std::int32_t x = 0;
    P_NaviButtonsVormerken(form, zeile, x);
    SeitenTitel = f_TextMehrzahl(Tst[69]) + " " + f_RaumArtText3(l, r);
    if (raum.RAblArtE.Nr >= 0) SeitenTitel += " - " + f_AuswahlText(raum.RAblArtE, {11140});

    P_MuendungVbrErsteWahl(l, 1);
    P_AuswahlFeld(form, zeile, spalte, "N.X1", Tst[69], &raum.RAblArtE, -1, GroessteZahl, {11140}, {11140},
                  P_RaumSeiteGeaendert, {}, f5, f5Text, f5Bild, 0, r == 1 ? "A" : "123456789", true, {}, 0,
                  false);
    P_Trennlinie(form, zeile, 1, true);
    if (d == 2) {
        P_OeffnungBlock(form, l, zeile, 2, spalte);
    } else if (d == 3) {
        AbschnittWahl(form, zeile, spalte, lvb, 2, 11152, {});
        P_LKanAbschnittBlock(form, l, zeile, 2, spalte);
    } else if (d == 4) {
        P_GeblaeseBlock(form, l, zeile, 2, spalte);
    }
}

void P_SeiteLKan3(TzqForm* form) {
    const int l = Aufstellraum();
    TLvbE& lvb = EDaten->LvbE[l];
    if (SeitenArg1 >= 0) LKanAbschnitt[3].Nr = SeitenArg1;
    std::int32_t spalte = 16;
    P_SeitenRahmen(form, -1, -1, -1, 19, spalte, true);
    std::int32_t zeile = f_ZeilenHoehe();
    std::int32_t x = 0;
    P_NaviButtonsVormerken(form, zeile, x);
    SeitenTitel = f_TextMehrzahl(Tst[512]);
    P_LKanAbschnittBinden(l, 3);
    Schrittpaar(lvb, 3);
    // LKan3Art gets no change reaction and leads to no other block; the field carries the title
    // and the F5 step to page 130.
    P_AuswahlFeld(
        form, zeile, spalte, "N.X1", Tst[2110], &LKan3Art, -1, GroessteZahl, {11144}, {11144}, {}, {},
        [] { P_LKanAbschnitteZeigen(3); }, Tst[90], "SB_AbsWaag", 0, "", true, {}, 0, false);
    P_Trennlinie(form, zeile, 1, true);
    AbschnittWahl(form, zeile, spalte, lvb, 3, 11156, {});
    P_LKanAbschnittBlock(form, l, zeile, 3, spalte);
}

void P_SeiteZuluftFormstuecke(TzqForm* form) {
    if (SeitenArg1 >= 0) LKanAbschnitt[1].Nr = SeitenArg1;
    P_LKanFormstueckBlock(form, Aufstellraum(), 'z', LKanAbschnitt[1].Nr);
    SeitenTitel = f_ZuluftText(1, 1) + " - " + Einzahl(2249);
}

void P_SeiteAbluftFormstuecke(TzqForm* form) {
    const std::int32_t art = EDaten->LvbE[Aufstellraum()].RaumE[Raum()].RAblArtE.Nr;
    // The page builds nothing when the exhaust kind is not a duct, because there would be no
    // fittings to show.
    if (Einer(art) != 3) return;
    if (SeitenArg1 >= 0) LKanAbschnitt[2].Nr = SeitenArg1;
    P_LKanFormstueckBlock(form, Aufstellraum(), 'a', LKanAbschnitt[2].Nr);
    SeitenTitel = f_ZuluftText(2, Zehner(art)) + " - " + Einzahl(2249);
}

void P_SeiteLKan3Formstuecke(TzqForm* form) {
    if (SeitenArg1 >= 0) LKanAbschnitt[3].Nr = SeitenArg1;
    P_LKanFormstueckBlock(form, Aufstellraum(), 'd', LKanAbschnitt[3].Nr);
    SeitenTitel = f_ZuluftText(3, 1) + " - " + Einzahl(2249);
}

void P_SeiteZuluftOeffnungen(TzqForm* form) {
    P_LKanOeffnungenBlock(form, Aufstellraum(), 1, 0);
    SeitenTitel = f_ZuluftText(1, 1) + " - " + Einzahl(1510);
}

void P_SeiteAbluftOeffnungen(TzqForm* form) {
    const std::int32_t art = EDaten->LvbE[Aufstellraum()].RaumE[Raum()].RAblArtE.Nr;
    if (Einer(art) != 3) return;
    // The tens digit picks the variant of the texts: kind 13 passes 1. The supply page passes a
    // fixed 0 and duct 3 a fixed 1.
    P_LKanOeffnungenBlock(form, Aufstellraum(), 2, Zehner(art));
    SeitenTitel = f_ZuluftText(2, Zehner(art)) + " - " + f_TextMehrzahl(Tst[1510]);
}

void P_SeiteLKan3Oeffnungen(TzqForm* form) {
    P_LKanOeffnungenBlock(form, Aufstellraum(), 3, 1);
    SeitenTitel = f_ZuluftText(3, 1) + " - " + Einzahl(1510);
}

void P_SeiteLKanAbschnitte(TzqForm* form) {
    // The variable is open to other code, so it is limited before it indexes both the counts and
    // the table below.
    const int k = std::clamp(LKanSeitenArt, 1, 3);
    TLvbE& lvb = EDaten->LvbE[Aufstellraum()];
    std::int32_t spalte = 16;
    P_SeitenRahmen(form, -1, -1, -1, 10, spalte, true);
    static constexpr struct {
        int wort, hilfe;
        std::int64_t meldung;
        bool mehrzahl;
    } arten[] = {{2356, 4930, 42201, true}, {73, 4940, 42202, false}, {512, 4950, 42204, false}};
    // The table is ordered by duct, hence k - 1: duct 2 takes the second entry.
    const auto& art = arten[k - 1];
    SeitenTitel =
        (art.mehrzahl ? f_TextMehrzahl(Tst[art.wort]) : Einzahl(art.wort)) + " " + f_TextMehrzahl(Tst[90]);
    std::int32_t zeile = f_ZeilenHoehe();
    // Edits the stored count itself. If it drops below the selected subsection, the next
    // P_LKanAbschnittBinden sets the selection back to 1.
    P_AuswahlFeld(form, zeile, spalte, "N.X1", Tst[art.wort], &lvb.LKSubAbs[k], 1, 3, {art.hilfe}, {104},
                  P_RaumSeiteGeaendert, {}, {}, "", "", 0, "", true, {}, 0, false);
    zeile = std::max(zeile, 54);
    P_Trennlinie(form, zeile, 1, true);
    // The bold label and the message start in the same row, so the label works on a copy and
    // leaves zeile for the message.
    std::int32_t links = zeile;
    P_FetterLinkerText(form, links, spalte, Einzahl(943), true);
    P_Text(form, zeile, spalte, f_MeldungsText(art.meldung), true, 0);
}

// The paired numbers are the same page in the two navigation trees. A new number also needs its
// case in VerknuepfteSeiten if its duct block is to lead to fittings or openings.
void P_LuftSeitenRegistrieren() {
    for (const int s : {123, 48})
        P_SeitenAufbauRegistrieren(s, P_SeiteZuluft);
    for (const int s : {126, 51})
        P_SeitenAufbauRegistrieren(s, P_SeiteAbluft);
    P_SeitenAufbauRegistrieren(54, P_SeiteLKan3);
    for (const int s : {124, 49})
        P_SeitenAufbauRegistrieren(s, P_SeiteZuluftFormstuecke);
    for (const int s : {127, 52})
        P_SeitenAufbauRegistrieren(s, P_SeiteAbluftFormstuecke);
    P_SeitenAufbauRegistrieren(55, P_SeiteLKan3Formstuecke);
    for (const int s : {125, 50})
        P_SeitenAufbauRegistrieren(s, P_SeiteZuluftOeffnungen);
    for (const int s : {128, 53})
        P_SeitenAufbauRegistrieren(s, P_SeiteAbluftOeffnungen);
    P_SeitenAufbauRegistrieren(56, P_SeiteLKan3Oeffnungen);
    P_SeitenAufbauRegistrieren(130, P_SeiteLKanAbschnitte);
}

} // namespace ofenix
