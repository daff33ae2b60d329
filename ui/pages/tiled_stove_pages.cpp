/*
 * Builds pages 71 to 76 for a tiled stove. Page 71 takes the firebox inputs and sets each checked
 * size beside its permitted band, page 72 lists the calculated values, and the other four show
 * only a title and navigation. Inputs live in the GO part of the heat generator's record, limits
 * and results in BDaten. Edits discard the results, while the checks are evaluated again whenever
 * page 71 is built.
 */
#include "ui/pages/tiled_stove_pages.h"

#include "model/calc_data.h"
#include "calc/calc_state.h"
#include "model/designations.h"
#include "common/numbers.h"
#include "common/page_layout.h"
#include "common/terminology.h"
#include "common/text_table.h"
#include "model/units.h"
#include "model/value_texts.h"
#include "components/input_page_rules.h"
#include "components/load_stages.h"
#include "components/tiled_stove.h"
#include "model/project_files.h"
#include "model/project_record.h"
#include "platform/rtl/strings.h"
#include "ui/framework/base_form.h"
#include "ui/framework/design.h"
#include "ui/framework/field_placement.h"
#include "ui/framework/layout_kit.h"
#include "ui/framework/page_display.h"
#include "ui/framework/page_state.h"
#include "ui/framework/page_table.h"
#include "ui/framework/window_placement.h"
#include "ui/pages/heat_generator_pages.h"
#include "ui/pages/picture_panels.h"

#include <limits>

namespace ofenix {

namespace {

constexpr std::int32_t Groesste = std::numeric_limits<std::int32_t>::max();
// The columns of page 71: fields, then the check, the minimum and the maximum.
constexpr std::int32_t SpalteFeld = 20, SpalteOk = 40, SpalteMin = 45, SpalteMax = 52;
// Page 71 is wide enough for its last column's values.
constexpr std::int32_t FeuerraumBreite = 61;

std::string Einzahl(int eintrag) {
    return f_TextEinzahl(Tst[eintrag]);
}

// The field callbacks take no arguments, so they find the stove being edited through AktWerzNr.
TGO& G() {
    return EDaten->WerzE[AktWerzNr].GO;
}

// Carries over bit 0 of the status alone, set or cleared; the value and the other status bits of
// `nach` stay as they are.
void AutomatikUebertragen(const TRealWert& von, TRealWert& nach) {
    if (von.Status & 1)
        nach.Status |= 1;
    else
        nach.Status &= ~1;
}

// Both ranges start at 0. `empfMax` ends the recommended one and `max` the permitted one, so a
// value between the two is unusual but still possible.
void Zahl(TzqForm* form, std::int32_t& zeile, const std::string& caption, TRealWert& wert, double empfMax,
          double max, std::int32_t hilfe, const TRueckruf& reaktion = P_GrundofenGeaendert) {
    P_ZahlFeld(form, zeile, SpalteFeld, "N.R.E", caption, &wert, 0, empfMax, 0, max, {hilfe}, {}, reaktion,
               {}, {}, "", "", 0, "", true, {}, 0, false);
}

// A band is shown in the unit of the field it belongs to and rounded in that unit: rounded
// in m2 or m first, 0.2079 m2 read 2100 cm2 and 0.49 m read 50 cm, so a passing firebox
// seemed below its minimum.
std::string Band(const TRealWert& feld, double x, int stellen) {
    // `feld` supplies only its unit group and unit; its own value plays no part. `x` is converted
    // first, then rounded to `stellen` places, and the unit sign is added last.
    return f_ZahlText(f_Gerundet(stellen, f_InAnzeigeEinheit(feld.Gruppe, feld.Einheit, x))) + " " +
           f_EinheitZeichen(feld.Gruppe, feld.Einheit);
}

// Frame, title and navigation buttons without any fields; the pages 73 to 76 differ only in the
// text entry used for the title.
void LeereSeite(TzqForm* form, int eintrag) {
    const int n = f_WerzSatzDerSeite();
    std::int32_t spalte = 16;
    P_SeitenRahmen(form, -1, -1, -1, -1, spalte, true);
    SeitenTitel = f_WaermeerzeugerTitel(n, Tst[eintrag], false);
    std::int32_t zeile = f_ZeilenHoehe();
    std::int32_t x = 0;
    P_NaviButtonsVormerken(form, zeile, x);
}

} // namespace

// The stove's values feed the room calculation too, so both results are dropped.
void P_GrundofenGeaendert() {
    P_ErgebnisVerwerfen();
    P_RaumErgebnisVerwerfen(0);
}

// After an edit of the width, the depth takes over its status bit 0, so both sides are always in
// the same state. P_GrundofenTiefeGeaendert does the same in the other direction and also serves
// the area field.
void P_GrundofenBreiteGeaendert() {
    AutomatikUebertragen(G().xFR, G().yFR);
    P_GrundofenGeaendert();
}

void P_GrundofenTiefeGeaendert() {
    AutomatikUebertragen(G().yFR, G().xFR);
    P_GrundofenGeaendert();
}

// The proposal writes into the record, so the page is rebuilt afterwards to show the new values.
void P_GrundofenVorschlagAusloesen() {
    P_GrundofenVorschlagen(AktWerzNr);
    P_SeiteAktualisieren(false, nullptr);
}

// The caller supplies the line and column, so these rows can be placed on any page. The efficiency
// row is optional; its recommended range is 0.6 to 0.8 within a permitted 0 to 1.
void P_GrundofenFeldZeilen(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, bool MitWirkungsgrad) {
    TWerzE& w = EDaten->WerzE[AktWerzNr];
    P_ZahlFeld(form, zeile, spalte, "N.R.E", Tst[869], &w.QN[2], 0, 20, 0, 100, {6702}, {},
               P_GrundofenGeaendert, {}, {}, "", "", 0, "", true, {}, 0, false);
    if (MitWirkungsgrad)
        P_ZahlFeld(form, zeile, spalte, "N.R.E", Tst[738], &w.Eta[2], 0.6, 0.8, 0, 1, {6212, 6703}, {},
                   P_GrundofenGeaendert, {}, {}, "", "", 0, "", true, {}, 0, false);
    P_AuswahlFeld(form, zeile, spalte, "N.X1", Tst[319], &w.GO.Bauart, -1, Groesste, {6704}, {6704},
                  P_GrundofenGeaendert, {}, {}, "", "", 0, "", true, {}, 0, false);
}

// Writes one row of check results beside a field that is already placed. `zeile` is not moved on,
// so callers pass the line they saved before building the field. `spalten` must not be empty,
// because its first entry is read unconditionally.
void P_GrundofenErgebnisZeile(TzqForm* form, std::int32_t& zeile, std::initializer_list<std::int32_t> spalten,
                              const std::string& satz, std::initializer_list<std::string> texte, bool ok) {
    std::vector<std::string> t(texte);
    const std::int32_t erste = *spalten.begin();
    // An empty first text is the placeholder for the check: it gets a picture 20 pixels left of
    // its column (x = 460 for column 40), and the word for yes or no takes its place. `satz` goes
    // along with the picture.
    if (!t.empty() && t[0].empty()) {
        std::int32_t x = erste * 12 - 20;
        P_SeiteBildSetzen(form, x, zeile + 3, FarbeFenster, true, satz, f_PruefSchluessel(ok), 11, 11);
        t[0] = Einzahl(ok ? 1021 : 1415);
    }
    std::int32_t z = zeile;
    std::size_t i = 0;
    for (std::int32_t spalte : spalten) {
        if (i < t.size()) {
            // Every text starts from a fresh copy of the line; with a shared one each column would
            // sit lower than the one before. Columns beyond the last text stay empty.
            std::int32_t r = z;
            P_Text(form, r, spalte, t[i], true, 0);
        }
        ++i;
    }
}

// The order of the rows follows one pattern: save the line, place the field, have the sentence and
// verdict worked out, then write them back onto the saved line. The verdicts therefore describe
// the values held when the page is built.
void P_GrundofenFeuerraumSeite(TzqForm* form) {
    const int n = f_WerzSatzDerSeite();
    std::int32_t spalte = SpalteFeld;
    P_SeitenRahmen(form, -1, -1, FeuerraumBreite, -1, spalte, true);
    SeitenTitel = f_WaermeerzeugerTitel(n, Tst[736], false);
    std::int32_t zeile = f_ZeilenHoehe();
    std::int32_t x = 0;
    P_NaviButtonsVormerken(form, zeile, x);
    // Derives the flue gas values for this stove before anything below is read.
    P_WerzAbgasWerteAbleiten(n);
    TGO& go = G();
    const TGOBerechnung& b = BDaten->GO[n];

    // Five pixels lower than the button, so that the text stands level with its middle; the copy
    // leaves `zeile` for the button itself.
    std::int32_t textZeile = zeile + 5;
    P_Text(form, textZeile, SpalteFeld + 3, "Vorschlagen / Optimieren", true, 0);
    P_ButtonFeld(form, zeile, SpalteFeld, 27, "N.P26", f_TextEinzahl(Tst[2264]), {6701},
                 P_GrundofenVorschlagAusloesen, 0, "SB_Reset", "", true, 0);
    // The button above has already moved `zeile` on, so 27 is taken off to put this one on the
    // same row. It leads to the values on page 72.
    P_SetzeButton(form, zeile - 27, 0, "SB_Details", Einzahl(497), {}, 0, 72, 0, true, 0, false, 25, 25);

    P_Trennlinie(form, zeile, 1, true);
    std::int32_t kopf = zeile;
    P_FetterLinkerText(form, kopf, SpalteFeld, Einzahl(736), true);
    P_TexteInSpalten(form, zeile,
                     {{SpalteOk, rtl::UpperCase(Einzahl(1544)) + "?"},
                      {SpalteMin, Einzahl(1321)},
                      {SpalteMax, Einzahl(1294)}},
                     true);

    Zahl(form, zeile, Tst[1547] + " (a)", go.xFR, 1, 10, 6700, P_GrundofenBreiteGeaendert);
    Zahl(form, zeile, Tst[1552] + " (b)", go.yFR, 1, 10, 6700, P_GrundofenTiefeGeaendert);
    // The next field moves `zeile` on; the saved line brings the check of the area back beside it.
    // Width and depth have no check of their own, since only their product is compared with a
    // band.
    std::int32_t ergebnis = zeile;
    Zahl(form, zeile, Tst[436] + " (a x b)", go.AFR, 1, 10, 6700, P_GrundofenTiefeGeaendert);
    std::string satz;
    P_GrundofenBrennflaecheText(n, satz);
    P_GrundofenErgebnisZeile(form, ergebnis, {SpalteOk, SpalteMin, SpalteMax}, satz,
                             {"", Band(go.AFR, b.AFRMin, 2), Band(go.AFR, b.AFRMax, 2)},
                             f_GrundofenBrennflaecheRichtig(n));

    ergebnis = zeile;
    P_ZahlFeld(form, zeile, SpalteFeld, "N.R.E", Tst[1549] + " (h)", &go.zFR, 0, 3, 0, 10, {6700}, {},
               P_GrundofenGeaendert, {}, {}, "", "", 0, "", true, {}, 0, false);
    P_GrundofenHoeheText(n, satz);
    P_GrundofenErgebnisZeile(form, ergebnis, {SpalteOk, SpalteMin, SpalteMax}, satz,
                             {"", Band(go.zFR, b.zFRMin, 1), Band(go.zFR, b.zFRMax, 1)},
                             f_GrundofenHoeheRichtig(n));

    P_CheckFeld(form, zeile, SpalteFeld, "N.C", Tst[2271], &go.Rost, {6714}, P_GrundofenGeaendert, {}, {}, "",
                "", 0, "", true, 0);
    // The grate area and its check exist only while the box is ticked (2), so a stove without a
    // grate shows no verdict for it.
    if (go.Rost.Wert == 2) {
        ergebnis = zeile;
        Zahl(form, zeile, Tst[1760], go.ARo, 1, 10, 6700);
        P_GrundofenRostText(n, satz);
        P_GrundofenErgebnisZeile(form, ergebnis, {SpalteOk, SpalteMin, SpalteMax}, satz,
                                 {"", Band(go.ARo, b.ARoMin, 2), Band(go.ARo, b.ARoMax, 2)},
                                 f_GrundofenRostRichtig(n));
    }

    P_Trennlinie(form, zeile, 1, true);
    P_CheckFeld(form, zeile, SpalteFeld, "N.C", "[@F+]" + Einzahl(880) + " / " + Einzahl(882), &go.Glastuer,
                {6700}, P_GrundofenGeaendert, {}, {}, "", "", 0, "", true, 0);
    // The recommended limits of the glass come from the firebox itself: with a width of 0.4 a pane
    // wider than 0.4 is outside the recommendation, though values up to 10 are still accepted.
    if (go.Glastuer.Wert == 2) {
        Zahl(form, zeile, Tst[1547] + " (a)", go.xGlas, go.xFR.Wert, 10, 6700);
        Zahl(form, zeile, Tst[1549] + " (h)", go.yGlas, go.zFR.Wert, 10, 6700);
    }

    P_Trennlinie(form, zeile, 1, true);
    P_FetterLinkerText(form, zeile, SpalteFeld, Einzahl(1895), true);
    P_ZahlFeld(form, zeile, SpalteFeld, "N.R.E", Tst[94], &go.AbstFRVerkl, 0, 0.2, 0, 0.5, {6710}, {},
               P_GrundofenGeaendert, {}, {}, "", "", 0, "", true, {}, 0, false);
    P_AuswahlFeld(form, zeile, SpalteFeld, "N.X1", Tst[1256], &go.Luftzufuhr, -1, Groesste, {6712}, {6712},
                  P_GrundofenGeaendert, {}, {}, "", "", 0, "", true, {}, 0, false);
}

// Shows values only and binds no fields. Inputs and results are both read with the page's own
// index `n`, so they belong to the same stove.
void P_GrundofenWerteSeite(TzqForm* form) {
    const int n = f_WerzSatzDerSeite();
    std::int32_t spalte = 20;
    P_SeitenRahmen(form, -1, -1, -1, -1, spalte, true);
    SeitenTitel = f_WaermeerzeugerTitel(n, Tst[494], false);
    std::int32_t zeile = f_ZeilenHoehe();
    const TWerzE& w = EDaten->WerzE[n];
    const TGOBerechnung& b = BDaten->GO[n];
    // Captures `zeile` by reference and moves it on with every call, so the order of the calls is
    // the order of the rows.
    const auto wert = [&](int caption, const std::string& text) {
        P_LinkerUndRechterText(form, zeile, spalte, Tst[caption], text, true, 0);
    };
    wert(869, f_MesswertMitEinheit(w.QN[2]));
    P_Trennlinie(form, zeile, 1, true);
    wert(738, f_MesswertMitEinheit(w.Eta[2]));
    wert(739, f_MesswertMitEinheit(w.QF[2]));
    P_HalbeZeile(zeile);
    P_FetterLinkerText(form, zeile, spalte, Einzahl(28), true);
    wert(439, f_MesswertMitEinheit(w.GO.mB));
    wert(29, f_MesswertMitEinheit(w.GO.tF));
    wert(438, f_AnzeigeWertMitEinheit(10, 1, f_Gerundet(1, b.Abbrandrate)));
    P_HalbeZeile(zeile);
    P_FetterLinkerText(form, zeile, spalte, Einzahl(1502), true);
    wert(144, f_AnzeigeWertMitEinheit(2, 1, f_Gerundet(1, b.QFBezogen)));
    wert(1911, f_AnzeigeWertMitEinheit(39, 1, f_Gerundet(2, b.KFaktor)));
    // dTOberflaeche is a difference, so 21 and 273 are added before it is rounded and formatted:
    // 60 is passed on as 354.
    wert(1357, f_AnzeigeWertMitEinheit(12, 2, f_Gerundet(2, b.dTOberflaeche + 21 + 273)));
    P_HalbeZeile(zeile);
    P_FetterLinkerText(form, zeile, spalte, Einzahl(736), true);
    // The captions are indexed by `art`, so their order must match the kinds 0 to 2 that
    // P_GrundofenBereichText expects, and a further kind needs an entry here as well.
    const int kaptionen[] = {2197, 2196, 2198};
    for (int art = 0; art <= 2; ++art) {
        std::string text;
        P_GrundofenBereichText(w.GO.Bauart.Nr, art, text);
        wert(kaptionen[art], text);
    }
    P_Trennlinie(form, zeile, 1, true);
    wert(49, f_MesswertMitEinheit(w.mW[2]));
}

void P_GrundofenSeite73(TzqForm* form) {
    LeereSeite(form, 924);
}
void P_GrundofenSeite74(TzqForm* form) {
    LeereSeite(form, 920);
}
void P_GrundofenSeite75(TzqForm* form) {
    LeereSeite(form, 920);
}
void P_GrundofenSeite76(TzqForm* form) {
    LeereSeite(form, 921);
}

// Ties the numbers to their builders. 72 is also written into the details button on page 71, so a
// change here has to be made there too.
void P_GrundofenSeitenRegistrieren() {
    P_SeitenAufbauRegistrieren(71, P_GrundofenFeuerraumSeite);
    P_SeitenAufbauRegistrieren(72, P_GrundofenWerteSeite);
    P_SeitenAufbauRegistrieren(73, P_GrundofenSeite73);
    P_SeitenAufbauRegistrieren(74, P_GrundofenSeite74);
    P_SeitenAufbauRegistrieren(75, P_GrundofenSeite75);
    P_SeitenAufbauRegistrieren(76, P_GrundofenSeite76);
}

} // namespace ofenix
