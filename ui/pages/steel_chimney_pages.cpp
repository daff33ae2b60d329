/*
 * Builds the pages numbered 133 to 139 for a steel chimney: its layers, the soot-fire parameters,
 * the result, curve and table of a run, and the classification. Each builder draws the frame, then
 * works downwards with `zeile`, which the field helpers move on; a copy of `zeile` is passed where
 * two things share a line. Fields are bound to the project's RuBE record, and edits to calculation
 * inputs drop the last soot-fire result. Runs are requested from the shell, and later page builds
 * read their outcome from the shared Rub... variables.
 */
#include "ui/pages/steel_chimney_pages.h"

#include "calc/calc_state.h"
#include "common/text_assembly.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "common/page_layout.h"
#include "common/terminology.h"
#include "common/text_table.h"
#include "components/classification_input.h"
#include "components/component_state.h"
#include "components/section_lengths.h"
#include "components/soot_fire_inputs.h"
#include "components/soot_fire_results.h"
#include "components/steel_chimney_class.h"
#include "model/project_record.h"
#include "model/shell_services.h"
#include "ui/data/selection_lists.h"
#include "ui/framework/base_form.h"
#include "ui/framework/design.h"
#include "ui/framework/field_placement.h"
#include "ui/framework/layout_kit.h"
#include "ui/framework/page_display.h"
#include "ui/framework/page_state.h"
#include "ui/framework/page_table.h"
#include "ui/framework/value_field.h"
#include "ui/framework/window_placement.h"
#include "ui/pages/page_services.h"
#include "ui/pages/picture_panels.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ofenix {

namespace {

constexpr std::int32_t Groesste = std::numeric_limits<std::int32_t>::max();

// Goes through EDaten on each call, so no reference to the record outlives the function that asked
// for it.
TRuBE& R() {
    return EDaten->RuBE;
}

std::string Einzahl(int eintrag) {
    return f_TextEinzahl(Tst[eintrag]);
}

// The same `min` and `max` fill both pairs of limits that P_ZahlFeld takes, so these fields have a
// single range. Unless a caller passes another `reaktion`, an edit discards the soot-fire result,
// which no longer fits the changed input.
void Zahl(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, int caption, TRealWert& wert, double min,
          double max, std::int32_t hilfe, std::int32_t liste, const std::string& filter = "",
          const TRueckruf& reaktion = P_RussbrandErgebnisVerwerfen) {
    P_ZahlFeld(form, zeile, spalte, "N.R.E", Tst[caption], &wert, min, max, min, max, {hilfe}, {liste},
               reaktion, {}, {}, "", "", 0, filter, true, {}, 0, false);
}

// A button acts either through `reaktion` or through `seite`: the calculation buttons pass a
// callback and leave the page at 0, the result page passes an empty callback and a page number
// such as 137.
void Knopfzeile(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, const std::string& bild, int caption,
                std::int32_t tag, const TRueckruf& reaktion, std::uint8_t seite = 0) {
    P_ButtonFeld(form, zeile, spalte, 27, "N.P26", Tst[caption], {tag}, reaktion, seite, bild, "", true, 0);
}

// The outermost node of the last soot-fire run.
int Aussen() {
    // With no nodes yet this gives 1, so callers still have a valid slice number and a position
    // code of at least 11.
    return std::max<int>(RubKnotenAnzahl, 1);
}

// Fills a diagram record for slice `k` and places it on the page. A layout column is 12 pixels
// wide, so column 14 puts the left edge at 168.
void Diagramm(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, int k, bool mitGas) {
    TDiagRec diagramm;
    P_RussbrandDiagramm(diagramm, k, mitGas);
    P_SeiteDiagrammSetzen(form, zeile, spalte * 12, diagramm);
}

} // namespace

// Only asks the shell for action 24; no calculation runs in this callback.
void P_TBQRussbrandRechnen() {
    ShellServices().AktionAktivieren(24);
}

void P_TBQKlassifizierungZeigen() {
    ShellServices().AktionAktivieren(26);
}

// The order matters: the defaults are written first, then the result that belonged to the old
// values is dropped, and the refresh comes last so that the page shows both changes.
void P_TBQStandardwerteSeite() {
    P_TBQStandardwerte();
    P_RussbrandErgebnisVerwerfen();
    P_SeiteAktualisieren(false, nullptr);
}

void P_TBQEingabeGeaendert() {
    P_RussbrandErgebnisVerwerfen();
}

// Shared by the input page 133 and the parameter pages 134 and 135, so a changed limit or an added
// field appears on all of them.
void P_RussbrandParameterFelder(TzqForm* form, std::int32_t& zeile, std::int32_t spalte) {
    TRuBE& r = R();
    Zahl(form, zeile, spalte, 1997, r.RubTempE, 773, 1473, 15230, 15220);
    Zahl(form, zeile, spalte, 205, r.AnstiegE, 0, 60, 15241, 15240);
    Zahl(form, zeile, spalte, 484, r.DauerE, 10, 180, 15240, 15240);
    Zahl(form, zeile, spalte, 31, r.AbfallE, 0, 60, 15242, 15240);
    // The page offers no field for this value: it is set to 353 whenever these rows are built,
    // overwriting what the project held.
    r.KriTempE.Wert = 353;
}

// The last two fields carry the filters "I" and "A", the same letters the first and last layer
// rows get on page 133.
void P_RussbrandRandbedingungFelder(TzqForm* form, std::int32_t& zeile, std::int32_t spalte) {
    TRuBE& r = R();
    Zahl(form, zeile, spalte, 387, r.AbgTemp1E, 293, 673, 15220, 15220);
    Zahl(form, zeile, spalte, 384, r.AbgTemp2E, 293, 673, 15222, 15220);
    Zahl(form, zeile, spalte, 2067, r.UmgTempE, 243, 303, 15210, 3300);
    P_NaechsteZeile(zeile);
    Zahl(form, zeile, spalte, 2189, r.alfiE, 4, 100, 15250, 15250, "I");
    Zahl(form, zeile, spalte, 2188, r.alfaE, 8, 100, 15260, 15250, "A");
}

void P_SeiteTBQ(TzqForm* form) {
    std::int32_t c = 14;
    P_SeitenRahmen(form, -1, -1, -1, -1, c, true);
    std::int32_t zeile = f_ZeilenHoehe();
    std::int32_t x = 0;
    P_NaviButtonsVormerken(form, zeile, x);
    TRuBE& r = R();

    std::int32_t bx = 10;
    P_SeiteBildSetzen(form, bx, zeile - 2, FarbeFenster, true, Einzahl(1773), "SB_Ab_RuB", 23, 23);
    // The logo is placed from the right edge, 70 pixels in: a usable width of 600 gives x = 530.
    // Without a form there is no width to read, and x falls back to 0.
    std::int32_t lx = form ? form->NutzBreite - 70 : 0;
    P_SeiteBildSetzen(form, lx, zeile - 2, FarbeFenster, true, "TBQ", "LogoTBQ", 40, 40);
    // The introduction starts below the logo, which it would run under.
    zeile += 40;
    // The first argument picks the kind of text: -1 is the introduction here, while 0, 1 and 4 are
    // used for the state line, the result page and the curve page.
    P_Text(form, zeile, c, P_RussbrandErgebnisText(-1, Aussen()), true, 0);
    P_HalbeZeile(zeile);

    P_TextFeld(form, zeile, c, "N.X1", Tst[929], &r.SHersteller, {}, {}, {}, {}, "", "", 0, true, 0);
    P_TextFeld(form, zeile, c, "N.X1", Tst[2042], &r.STyp, {}, {}, {}, {}, "", "", 0, true, 0);
    Zahl(form, zeile, c, 1176, r.DurchmesserE, 0, 1, 15100, 90001);

    // The layer count is fixed at 4 on each build, whatever the project held. The rows below rely
    // on it: row 1 is the innermost layer and row n the outermost.
    r.AnzLayerE.Nr = 4;
    const int n = r.AnzLayerE.Nr;
    // The material fields are as wide as the longest chosen material (the casing sheet's name
    // is wider than twelve columns, in English more so); the thickness column follows them.
    int materialSpalten = 12;
    // TextWidth measures with the canvas's own font, so the form's font is assigned first. Eight
    // pixels of margin are added and the sum is rounded up to whole columns: a text of 150 pixels
    // needs 158 / 12, so 14 columns. Shorter names keep the minimum of 12, as does a build without
    // a form.
    if (form) {
        vcl::TCanvas& leinwand = form->Canvas();
        leinwand.Font().Assign(form->Font());
        for (int i = 1; i <= n; ++i)
            materialSpalten = std::max(
                materialSpalten,
                static_cast<int>(std::ceil((leinwand.TextWidth(f_TextEinzahl(r.LayerE[i].Mat.Text)) + 8) / 12.0)));
    }
    // Two columns stay free between the fields: with c = 14 and 12 material columns the thickness
    // starts at column 28.
    const std::int32_t dickeSpalte = c + materialSpalten + 2;
    const std::string materialFormat = "N." + std::to_string(materialSpalten);
    P_Trennlinie(form, zeile, 1, true);
    P_FetterText(form, zeile, c, Einzahl(644), true);
    P_TexteInSpalten(form, zeile, {{c, Einzahl(1277)}, {dickeSpalte, Einzahl(517)}}, true);
    P_Trennlinie(form, zeile, 1, true);
    for (int i = 1; i <= n; ++i) {
        TLayerE& l = r.LayerE[i];
        // "casing" is written for the middle of a phrase; as a caption it begins with a capital.
        std::string caption = i == 1 ? Einzahl(1004) : i == n ? f_ErsterGross(Einzahl(2022)) : std::string();
        // Only the first and last rows have a word before the number; the rows between are
        // captioned with the number alone, as in " 2.".
        caption += " " + std::to_string(i) + ".";
        const std::string filter = i == 1 ? "I" : i == n ? "A" : "D";
        // The material field advances this copy, so `zeile` still points at the same line when the
        // thickness field is placed beside it.
        std::int32_t reihe = zeile;
        // The material's list line also carries its usual thickness, so a new layer starts from it.
        P_AuswahlFeld(form, reihe, c, materialFormat, caption, &l.Mat, -1, Groesste, {15120}, {8514},
                      P_RussbrandErgebnisVerwerfen, {}, {}, "", "", 0, filter, true,
                      {&l.xRho[0], &l.xRho[1], &l.xLam[0], &l.xLam[1], &l.xCp[0], &l.xCp[1], &l.xTmax1,
                       &l.xTmax2, &l.Dicke},
                      0, false);
        // Bit 0 of the thickness status follows the material: it is set while none is chosen (Nr
        // below 0) and cleared once there is one. The masks leave the other status bits untouched.
        if (l.Mat.Nr >= 0)
            l.Dicke.Status &= ~1;
        else
            l.Dicke.Status |= 1;
        P_ZahlFeld(form, zeile, dickeSpalte, "N.R.E", Tst[515], &l.Dicke, 0.001, 0.1, 0.001, 0.1, {15130}, {8522},
                   P_RussbrandErgebnisVerwerfen, {}, {}, "", "", 0, "", true, {}, 0, false);
    }
    // The classification needs every row: say so before it answers "T???".
    bool unvollstaendig = false;
    // A row is incomplete without a material or without a thickness above zero. The negated
    // comparison also catches a thickness that is not a number, which `<= 0` would let through.
    for (int i = 1; i <= n; ++i)
        if (r.LayerE[i].Mat.Nr < 0 || !(r.LayerE[i].Dicke.Wert > 0)) unvollstaendig = true;
    if (unvollstaendig) {
        P_HalbeZeile(zeile);
        P_Text(form, zeile, c, f_MeldungsText(40406), true, 0);
    }
    P_HalbeZeile(zeile);
    Knopfzeile(form, zeile, c, "SB_Calc", 1095, 15160, P_TBQKlassifizierungZeigen);

    P_Trennlinie(form, zeile, 1, true);
    P_FetterText(form, zeile, c, Einzahl(1946), true);
    P_RussbrandParameterFelder(form, zeile, c);
    P_HalbeZeile(zeile);
    Knopfzeile(form, zeile, c, "SB_Calc", 1945, 15160, P_TBQRussbrandRechnen);

    // The state of the last soot-fire run.
    std::string bild, caption, satz;
    // The sign of RubErgebnis[1] decides first: negative is a failed run, positive a passed one, 0
    // means no result. Only without a result does the page look for the reason, and invalid input
    // is named before a run that has not been started.
    if (RubErgebnis[1] < 0) {
        bild = "ErgNOK";
        caption = Einzahl(1947);
        satz = P_RussbrandErgebnisText(0, Aussen());
    } else if (RubErgebnis[1] > 0) {
        bild = "ErgOK";
        caption = Einzahl(1442);
        satz = P_RussbrandErgebnisText(0, Aussen());
    } else if (RubEingabeUngueltig) {
        bild = "Achtung1";
        caption = Einzahl(99);
        satz = f_MeldungsText(40402);
    } else if (!RubLaeuft) {
        // Reached only when no run is going on. During a run `bild` stays empty and the whole
        // state block below is left out.
        bild = "Achtung1";
        caption = Einzahl(99);
        satz = f_MeldungsText(40404);
    }
    if (!bild.empty()) {
        // With c = 14 the picture starts at x = 212 and is 19 wide, so it ends before the caption
        // in column 20, at x = 240. The caption advances a copy of the line to stay level with the
        // picture; the 22 pixels added afterwards clear the picture's height before the sentence
        // follows.
        std::int32_t sx = c * 12 + 44;
        P_SeiteBildSetzen(form, sx, zeile, FarbeFenster, true, caption, bild, 19, 19);
        std::int32_t tz = zeile;
        P_Text(form, tz, c + 6, "[@F+]" + caption, true, 0);
        zeile += 22;
        P_Text(form, zeile, c, satz, true, 0);
    }
}

// Registered for both 134 and 135. Its reset button restores the defaults through
// P_TBQStandardwerteSeite, which also rebuilds the page.
void P_SeiteRussbrandParameter(TzqForm* form) {
    std::int32_t c = 20;
    P_SeitenRahmen(form, -1, -1, -1, -1, c, true);
    std::int32_t zeile = f_ZeilenHoehe();
    P_NaechsteZeile(zeile);
    P_RussbrandParameterFelder(form, zeile, c);
    P_Trennlinie(form, zeile, 1, true);
    P_RussbrandRandbedingungFelder(form, zeile, c);
    P_Trennlinie(form, zeile, 1, true);
    Knopfzeile(form, zeile, c, "SB_Reset", 247, 15300, P_TBQStandardwerteSeite);
}

void P_SeiteRussbrandErgebnis(TzqForm* form) {
    std::int32_t c = 14;
    P_SeitenRahmen(form, -1, -1, -1, -1, c, true);
    std::int32_t zeile = f_ZeilenHoehe();
    // With no result (0) there is neither picture nor heading, and the text starts at the top of
    // the page.
    if (RubErgebnis[1] != 0) {
        const bool ok = RubErgebnis[1] > 0;
        std::int32_t x = 10;
        P_SeiteBildSetzen(form, x, zeile - 2, FarbeFenster, true, Einzahl(ok ? 1775 : 1441),
                          ok ? "ErgOK" : "ErgNOK", 19, 19);
        std::int32_t tz = zeile;
        P_FetterText(form, tz, c, Einzahl(ok ? 1775 : 1441), true);
        zeile = tz;
    }
    P_Text(form, zeile, c, P_RussbrandErgebnisText(1, Aussen()), true, 0);
    // The diagram starts no higher than 94, so it keeps its place under a short text and moves
    // down only when the text is longer.
    zeile = std::max(zeile, 94);
    std::int32_t tz = zeile;
    P_LinkerText(form, tz, c, Einzahl(2004), true, 0);
    Diagramm(form, zeile, c, Aussen(), false);
    P_NaechsteZeile(zeile);
    Knopfzeile(form, zeile, c, "SB_Kennlinien", 505, 0, {}, 137);
    Knopfzeile(form, zeile, c, "SB_Tabelle", 677, 0, {}, 138);
}

// Shows the curve of one chosen position. A position code is the slice number times 10 plus a
// digit for the face: with five slices the outer face is 51. The stored choice may come from an
// earlier run, so it is checked against the present list before anything is drawn.
void P_SeiteRussbrandVerlauf(TzqForm* form) {
    std::int32_t c = 14;
    P_SeitenRahmen(form, -1, -1, -1, -1, c, true);
    std::int32_t zeile = f_ZeilenHoehe();
    const int n = Aussen();
    TAuswahl& position = RubPositionAuswahl;
    // First a plain range check: codes below 10 or beyond the outer face become the outer face. A
    // code inside the range may still be absent from the list, which the search further down
    // settles.
    if (position.Nr < 10 || position.Nr > n * 10 + 1) position.Nr = n * 10 + 1;
    AuswahlListe.Clear();
    P_RubPositionsListe(AuswahlListe);
    // A list line begins with its code, up to the first semicolon; a line without one is read as a
    // whole.
    auto code = [](const std::string& zeileText) {
        return f_LiesGanzzahl(zeileText.substr(0, zeileText.find(';')));
    };
    // A face an earlier run had but this one has not (the layers changed): it would stand
    // without a name over the curve of an inner slice. The outer face, as for a position
    // outside the nodes.
    bool bekannt = AuswahlListe.Count() == 0;
    // An empty list counts as known, so the position is then left as the range check set it.
    for (int i = 0; i < AuswahlListe.Count() && !bekannt; ++i)
        bekannt = code(AuswahlListe.Strings(i)) == position.Nr;
    if (!bekannt) position.Nr = n * 10 + 1;
    // The name is taken anew from the list on each build, so it cannot keep the wording of an
    // earlier layer structure.
    position.Text.clear();
    for (int i = 0; i < AuswahlListe.Count(); ++i) {
        const std::string& zeileText = AuswahlListe.Strings(i);
        if (code(zeileText) != position.Nr) continue;
        // The name follows the sixth semicolon: in "51;;00;;;;Name" six steps end on the N. It
        // runs to the next semicolon or, if there is none, to the end of the line.
        std::size_t a = 0;
        for (int k = 0; k < 6 && a != std::string::npos; ++k)
            a = zeileText.find(';', a) + 1;
        if (a != std::string::npos && a != 0) position.Text = zeileText.substr(a, zeileText.find(';', a) - a);
    }
    // The reaction is deliberately empty: another position only changes what is shown, so the
    // result must not be discarded. The second callback refills the shared AuswahlListe, which
    // other selection fields use too.
    P_AuswahlFeld(
        form, zeile, c, "N.X1", Tst[1502], &position, -1, Groesste, {}, {1}, [] {},
        [] { P_RubPositionsListe(AuswahlListe); }, {}, "", "", 0, "", true, {}, 0, false);
    P_AlsAnsicht(form, &position);
    P_Trennlinie(form, zeile, 1, true);
    P_KleinerAbstand(zeile);
    // Integer division drops the face digit, so 50 and 51 both show slice 5.
    int k = position.Nr / 10;
    if (k < 1 || k > n) k = n;
    std::int32_t tz = zeile;
    P_LinkerText(form, tz, c, Einzahl(2003), true, 0);
    // The extra curve is drawn only while the check box below is ticked, which is stored as 2.
    Diagramm(form, zeile, c, k, R().MitRussbrandVerlaufE.Wert == 2);
    P_NaechsteZeile(zeile);
    P_CheckFeld(form, zeile, c, "N.C", "Mit Russbrandverlauf", &R().MitRussbrandVerlaufE, {15200}, {}, {}, {},
                "", "", 0, "", true, 0);
    P_NaechsteZeile(zeile);
    P_Text(form, zeile, c, P_RussbrandErgebnisText(4, k), true, 0);
}

void P_SeiteRussbrandTabelle(TzqForm* form) {
    std::int32_t c = 16;
    P_SeitenRahmen(form, -1, -1, -1, -1, c, true);
    std::int32_t zeile = f_ZeilenHoehe();
    TAuswahl& tabelle = RubTabellenAuswahl;
    // Only 10 and 11 are valid choices; anything else falls back to 10. The last digit then serves
    // as the index, 0 or 1, into RubErgebnisTabellen.
    if (tabelle.Nr != 10 && tabelle.Nr != 11) tabelle.Nr = 10;
    P_AuswahlFeld(form, zeile, c, "N.X1", Tst[1972], &tabelle, -1, Groesste, {15400}, {15400}, {}, {}, {}, "",
                  "", 0, "", true, {}, 0, false);
    P_AlsAnsicht(form, &tabelle);
    P_Trennlinie(form, zeile, 1, true);
    const int t = tabelle.Nr % 10;
    // The columns are written to the shared ErgebnisSpalten before the table is drawn. The drawing
    // itself is a hook: while none is set, the page ends after the selection.
    P_RubTabellenSpalten(c, t, ErgebnisSpalten);
    if (EingabeSeitenDienste().ErgebnisTabelle)
        EingabeSeitenDienste().ErgebnisTabelle(form, RubErgebnisTabellen[t], zeile, 1);
}

void P_SeiteTBQKlassifizierung(TzqForm* form) {
    std::int32_t c = 18;
    P_SeitenRahmen(form, -1, -1, -1, -1, c, true);
    std::int32_t zeile = f_ZeilenHoehe();
    // The classification is computed anew at each build, before the fields are placed, so the
    // designation in TBQBezeichnung shown near the bottom belongs to the values the page was
    // opened with.
    P_TBQKlassifizierung();
    TRuBE& r = R();
    std::int32_t tz = zeile;
    P_FetterLinkerText(form, tz, c, Einzahl(1607), true);
    P_FetterText(form, zeile, c, "EN 13084-7", true);
    P_Trennlinie(form, zeile, 1, true);
    P_TextFeld(form, zeile, c, "N.X1", Tst[254], &r.TBQAuftragnummer, {15700}, {}, {}, {}, "", "", 0, true,
               0);
    P_TextFeld(form, zeile, c, "N.X1", Tst[253], &r.TBQAuftraggeber, {15702}, {}, {}, {}, "", "", 0, true, 0);
    P_AuswahlFeld(form, zeile, c, "N.X1", Tst[1606], &r.TBQProdukt, 1, Groesste, {15704}, {15704},
                  P_TBQEingabeGeaendert, {}, {}, "", "", 0, "", true, {}, 0, false);
    P_NaechsteZeile(zeile);
    Zahl(form, zeile, c, 1176, r.DurchmesserE, 0, 1, 15100, 90001);
    // Called before the height field is built, which is bound to SBauhoehe. The chimney length
    // fetched next is that field's lower limit, with 100 as the upper one.
    f_KlassBauhoeheUebernehmen(false);
    const double L = f_SchornsteinLaengeMitVerlaengerung(-1);
    P_ZahlFeld(form, zeile, c, "N.R.E", Tst[321], &EDaten->SBauhoehe, L, 100, L, 100, {15708}, {8700},
               P_TBQEingabeGeaendert, {}, {}, "", "", 0, "", true, {}, 0, false);
    P_HalbeZeile(zeile);
    P_Trennlinie(form, zeile, 1, true);
    P_AuswahlFeld(form, zeile, c, "N.X1", Tst[1284], &r.TBQBetriebstemperatur, 1, Groesste, {15706}, {15706},
                  P_TBQEingabeGeaendert, {}, {}, "", "", 0, Tst[448], true, {}, 0, false);
    P_KleinerAbstand(zeile);
    P_AuswahlFeld(form, zeile, c, "N.X1", Tst[448], &r.TBQChemischeBelastung, 1, Groesste, {15510}, {15510},
                  P_TBQEingabeGeaendert, {}, {}, "", "", 0, Tst[448], true, {}, 0, false);
    P_KleinerAbstand(zeile);
    P_AuswahlFeld(form, zeile, c, "N.X1", Tst[663], &r.TBQEntwurfslebensdauer, 0, 50, {15520}, {15520},
                  P_TBQEingabeGeaendert, {}, {}, "", "", 0, Tst[663], true, {}, 0, false);
    P_CheckFeld(form, zeile, c, "N.X1", Tst[896], &r.TBQSchweissNachweisVorh, {15500}, P_TBQEingabeGeaendert,
                {}, {}, "", "", 0, "~" + Tst[2168], true, 0);
    P_Trennlinie(form, zeile, 1, true);
    P_CheckFeld(form, zeile, c, "N.X1", Tst[1776], &r.TBQMitRussbrandKlasse, {15500}, P_TBQEingabeGeaendert,
                {}, {}, "", "", 0, "~" + Tst[2054], true, 0);
    P_Trennlinie(form, zeile, 1, true);
    P_NaechsteZeile(zeile);
    P_LinkerUndRechterText(form, zeile, c, Tst[1095], TBQBezeichnung, true, 0);
    P_NaechsteZeile(zeile);
    P_Text(form, zeile, c, f_MeldungsText(94100), true, 0);
}

// Ties the page numbers to their builders. 134 and 135 share one; 137 and 138 are the targets of
// the buttons on page 136, so those numbers must stay in step.
void P_StahlschornsteinSeitenRegistrieren() {
    P_SeitenAufbauRegistrieren(133, P_SeiteTBQ);
    P_SeitenAufbauRegistrieren(134, P_SeiteRussbrandParameter);
    P_SeitenAufbauRegistrieren(135, P_SeiteRussbrandParameter);
    P_SeitenAufbauRegistrieren(136, P_SeiteRussbrandErgebnis);
    P_SeitenAufbauRegistrieren(137, P_SeiteRussbrandVerlauf);
    P_SeitenAufbauRegistrieren(138, P_SeiteRussbrandTabelle);
    P_SeitenAufbauRegistrieren(139, P_SeiteTBQKlassifizierung);
}

} // namespace ofenix
