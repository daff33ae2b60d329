/*
 * Builds pages 118 and 119, which show the results of the calculation for the kind chosen in
 * ErgebnisAuswahl, without and with details. A build refreshes the list of kinds, corrects the
 * choice, sizes the frame to the captions, places the fields and then ends in a message, a special
 * view for kinds from 900 on, or the tables. The tables depend on the shared ErgebnisSpalten,
 * which has to be set before the table service draws. The choice made in the bottom block lives in
 * global values that other code fetches through CalcServices().ErgebnisAktion.
 */
#include "ui/pages/result_page.h"

#include "model/calc_data.h"
#include "calc/calc_services.h"
#include "calc/calc_state.h"
#include "calc/input_check_generators.h"
#include "model/remarks.h"
#include "calc/result_detail.h"
#include "calc/result_kinds.h"
#include "calc/script_lines.h"
#include "model/caption_texts.h"
#include "model/component_descriptions.h"
#include "model/designations.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "common/page_layout.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_cleaning.h"
#include "common/text_table.h"
#include "common/text_preparation.h"
#include "model/value_texts.h"
#include "components/calculation_variants.h"
#include "components/component_services.h"
#include "components/component_state.h"
#include "components/cross_sections.h"
#include "components/expert_assessment.h"
#include "components/operating_modes.h"
#include "components/outlet_and_fan.h"
#include "components/standard_options.h"
#include "components/wall_layer_table.h"
#include "model/common_data.h"
#include "model/element_assignment.h"
#include "model/element_numbering.h"
#include "model/project_record.h"
#include "model/shell_services.h"
#include "platform/rtl/strings.h"
#include "ui/data/selection_lists.h"
#include "ui/framework/base_form.h"
#include "ui/framework/design.h"
#include "ui/framework/field_placement.h"
#include "ui/framework/keyboard.h"
#include "ui/framework/layout_kit.h"
#include "ui/framework/page_controls.h"
#include "ui/framework/page_display.h"
#include "ui/framework/page_state.h"
#include "ui/framework/page_table.h"
#include "ui/framework/value_field.h"
#include "ui/framework/window_placement.h"
#include "ui/pages/page_services.h"
#include "ui/pages/picture_panels.h"
#include "ui/pages/project_pages.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <string>
#include <vector>

namespace ofenix {

// Keeps its value from one page build to the next; LaststufenFeld corrects it to 2 where stage 1
// is not offered.
TAuswahl ErgebnisLaststufe{'A', 0, 2, ""};
// These five values belong together: UntererBlock resets them at each build and hands them to its
// selection field, and the ErgebnisAktion service reads the last four.
TAuswahl ErgebnisAktionAuswahl{'A', 0, 0, ""};
TRealWert ErgebnisAktionCode{'R'};
TString ErgebnisAktionArgument{'S'};
TRealWert ErgebnisAktionSeite{'R'};
TRealWert ErgebnisAktionElement{'R', 0, -1};

namespace {

constexpr std::int32_t Groesste = std::numeric_limits<std::int32_t>::max();
// The selection list of the further actions of the result page.
constexpr std::int32_t AktionsListe = 9276;

std::string Einzahl(int eintrag) {
    return f_TextEinzahl(Tst[eintrag]);
}
std::string Mehrzahl(int eintrag) {
    return f_TextMehrzahl(Tst[eintrag]);
}

// Field i (0-based) of a ";"-separated line.
std::string ZeilenFeld(const std::string& zeile, int i) {
    // Steps over i separators, then takes the text up to the next one. For "G;Zug;12" and i = 1
    // the start moves to position 2 and the result is "Zug"; a line with too few fields gives an
    // empty text.
    std::size_t a = 0;
    for (int k = 0; k < i; ++k) {
        a = zeile.find(';', a);
        if (a == std::string::npos) return {};
        ++a;
    }
    // In the last field find returns npos; the count is then larger than the rest of the line, and
    // substr stops at its end.
    return zeile.substr(a, zeile.find(';', a) - a);
}

// Every field of a ";"-separated line, in order; an empty line gives one empty field.
std::vector<std::string> ZeilenFelder(const std::string& zeile) {
    std::vector<std::string> felder;
    std::size_t von = 0;
    for (std::size_t bis; (bis = zeile.find(';', von)) != std::string::npos; von = bis + 1)
        felder.push_back(zeile.substr(von, bis - von));
    // The remainder is added even when it is empty, so "G;a;" gives three fields. The result
    // therefore has at least one element, and WerteSpaltenAnpassen may read felder[0] without a
    // check.
    felder.push_back(zeile.substr(von));
    return felder;
}

// The result-kind list as the selection list of its field.
void ErgebnisArtenAlsAuswahl() {
    AuswahlListe.Clear();
    for (int i = 0; i < ErgebnisArtenListe.Count(); ++i)
        AuswahlListe.Add(ErgebnisArtenListe.Strings(i));
}

// The caption of a result-kind entry as the field shows it.
std::string ErgebnisArtText(int nr) {
    // Field 0 holds the number, fields 6 and 7 the two halves of the caption. A leading "<" of the
    // second half is dropped: "A" and "<B" read "A B". A number missing from the list gives an
    // empty text.
    for (int i = 0; i < ErgebnisArtenListe.Count(); ++i) {
        const std::string& zeile = ErgebnisArtenListe.Strings(i);
        if (f_LiesGanzzahl(ZeilenFeld(zeile, 0)) != nr) continue;
        std::string text = ZeilenFeld(zeile, 6);
        std::string zweite = ZeilenFeld(zeile, 7);
        if (!zweite.empty() && zweite.front() == '<') zweite.erase(0, 1);
        return f_Verkette({text, " ", zweite});
    }
    return {};
}

// The chosen entry stays when the list offers it; else the first entry.
void ErgebnisAuswahlPruefen() {
    bool vorhanden = false;
    // Entries of 0 count as unused and match nothing. If the first entry is 0 as well, there is
    // nothing to fall back on and the old number stays.
    for (std::int32_t code : ErgebnisCodes)
        if (code != 0 && code == ErgebnisAuswahl.Nr) vorhanden = true;
    if (!vorhanden && ErgebnisCodes[ErgebnisCodes.Low] != 0)
        ErgebnisAuswahl.Nr = ErgebnisCodes[ErgebnisCodes.Low];
    ErgebnisAuswahl.Art = 'A';
    ErgebnisAuswahl.Text = ErgebnisArtText(ErgebnisAuswahl.Nr);
}

std::int32_t RechterRand(const TzqForm* form) {
    // 27 pixels are one step of the button row: a button of 25 and a gap of 2.
    return form ? form->NutzBreite - 27 : 0;
}

void Knopf(TzqForm* form, std::int32_t y, std::int32_t x, const std::string& bild, const std::string& hinweis,
           const TRueckruf& reaktion, std::uint8_t aktion, std::uint8_t seite, bool frei = true) {
    // The next statement reaches the new button as the last used entry of Knoepfe, so no other
    // button may be placed between the two.
    P_SetzeButton(form, y, x, bild, hinweis, reaktion, aktion, seite, 0, true, 0, false, 25, 25);
    // A button that applies only sometimes stays in its place, greyed.
    if (form && form->Knoepfe.Benutzt > 0) form->Knoepfe[form->Knoepfe.Benutzt]->SetEnabled(frei);
}

void Aktion(int n) {
    ShellServices().AktionAktivieren(n);
}

void ZeigeSeite(int seite) {
    P_ZeigeSeite(seite, true, false, nullptr, 0, -1, -1, -1);
}

// The summary script of several heat generators split at its "-" lines.
void Zerlegen(const rtl::TStringList& skript, rtl::TStringList& oben, rtl::TStringList& unten) {
    // Separator lines go into neither part, and once the first has been met all further lines
    // belong below. A script without a separator ends up whole in the upper part.
    bool zweite = false;
    for (int i = 0; i < skript.Count(); ++i) {
        const std::string& zeile = skript.Strings(i);
        if (ZeilenFeld(zeile, 0) == "-") {
            zweite = true;
            continue;
        }
        (zweite ? unten : oben).Add(zeile);
    }
}

// The scripts the page lays out for result kind E.
std::vector<const rtl::TStringList*> TabellenSkripte(int E, int Details, bool einzel) {
    // Kinds without a script list, such as those beyond its range, give no scripts, and so does
    // the detail page of several heat generators. BeschriftungsSpalte then finds no caption and
    // returns its minimum column.
    if (!ErgebnisListen.InRange(E)) return {};
    if (einzel) return {&ErgebnisListen[E][Details]};
    if (Details == 0) return {&ErgebnisListen[E][0]};
    return {};
}

// The column before which the scripts' captions fit, at least `spalte`: a caption ends 24
// pixels before its column.
std::int32_t BeschriftungsSpalte(TzqForm* form, const std::vector<const rtl::TStringList*>& skripte,
                                 std::int32_t spalte) {
    if (!form) return spalte;
    vcl::TCanvas& c = form->Canvas();
    int breite = 0;
    for (const rtl::TStringList* skript : skripte)
        for (int i = 0; i < skript->Count(); ++i) {
            std::string zeile = skript->Strings(i);
            // Lines with "$" are not measured. Of those with "*" only "*B" counts, and its two
            // characters are cut off so that the row's kind stands in field 0 again.
            if (zeile.empty() || zeile[0] == '$') continue;
            if (zeile[0] == '*') {
                if (zeile.rfind("*B", 0) != 0) continue;
                zeile.erase(0, 2);
            }
            const std::string art = ZeilenFeld(zeile, 0);
            if (art != "G" && art != "N" && art != "T" && art != "K" && art != "KL0" && art != "KL1")
                continue;
            const std::string caption = ZeilenFeld(zeile, 1);
            if (caption.empty()) continue;
            // The font is assigned afresh for each caption; otherwise the bold style of one
            // caption would carry over to the next and make it measure too wide.
            c.Font().Assign(form->Font());
            if (f_BeginntFett(caption)) c.Font().SetStyle({vcl::fsBold});
            breite = std::max(breite, c.TextWidth(f_OhneMarkup(f_TextEinzahl(caption))));
        }
    // Columns are 12 pixels wide. The 24 are the gap before the column, 4 a reserve, and 11 rounds
    // up: a caption of 205 pixels gives 244 / 12 = 20, since 233 pixels do not fit into 19
    // columns.
    return std::max(spalte, (breite + 24 + 4 + 11) / 12);
}

// The widest of those columns over every result kind the list offers: paging through the
// kinds keeps the window's width instead of resizing it with each table.
std::int32_t BreitesteBeschriftungsSpalte(TzqForm* form, int Details, bool einzel, std::int32_t spalte) {
    std::int32_t breiteste = spalte;
    for (long i = ErgebnisCodes.Low; i <= ErgebnisCodes.High; ++i) {
        // The last three digits name the kind: code 2012 is measured as kind 12. Kinds from 900 on
        // draw their own views and have no table to measure.
        const int e = ErgebnisCodes[i] % 1000;
        if (e < 900)
            breiteste = std::max(breiteste, BeschriftungsSpalte(form, TabellenSkripte(e, Details, einzel), spalte));
    }
    return breiteste;
}

// The texts of a check's rows ("Negative pressure", "Positive pressure!", "No") stand in
// cells only as wide as the gap to the next column: where a text would run into the next
// value of its row, that column and those after it move right until the text fits with a
// small margin, measured in the font the cells are drawn in. A text followed by empty cells
// may use them.
void WerteSpaltenAnpassen(TzqForm* form, const rtl::TStringList& skript) {
    if (!form) return;
    vcl::TCanvas& c = form->Canvas();
    // Measuring needs another font on the form's canvas, so the present one is kept here and put
    // back after the loop. The loop leaves rows by continue, not by return, so the last line is
    // reached.
    vcl::TFont alt;
    alt.Assign(c.Font());
    P_StandardSchrift(c.Font(), -1);
    for (int i = 0; i < skript.Count(); ++i) {
        const std::string& zeile = skript.Strings(i);
        if (zeile.empty() || zeile[0] == '$') continue;
        const std::vector<std::string> felder = ZeilenFelder(zeile);
        if (felder[0] != "G") continue;
        // Field k stands at position k - 1.
        for (std::size_t k = 3; k + 1 < felder.size(); ++k) {
            std::string text = f_TextEinzahl(felder[k]);
            if (text.empty() || text[0] == '#') continue;
            // The text may spread over empty cells, so the gap is counted up to the next filled
            // one. With no filled cell behind it the text has no neighbour to run into, and
            // nothing has to move.
            std::size_t naechstes = k + 1;
            while (naechstes < felder.size() && felder[naechstes].empty())
                ++naechstes;
            if (naechstes >= felder.size() || naechstes >= ErgebnisSpalten.size()) continue;
            P_TextAufbereiten(text, 1);
            text = f_IndexMarkiert(text);
            P_MarkupEntfernen(text);
            // The width is turned into columns of 12 pixels with 8 pixels of margin. A text of 100
            // pixels needs 108 / 12 = 9 columns; between columns 30 and 36 there are 6, so the
            // next column and those after it move by 3.
            const double noetig = std::ceil((c.TextWidth(text) + 8) / 12.0);
            const double mehr = noetig - (ErgebnisSpalten[naechstes - 1] - ErgebnisSpalten[k - 1]);
            if (mehr <= 0) continue;
            // Moving all later columns together keeps their distances, so rows checked before
            // still fit and one pass is enough. Columns at 0 or below are left alone.
            for (std::size_t j = naechstes - 1; j < ErgebnisSpalten.size(); ++j)
                if (ErgebnisSpalten[j] > 0) ErgebnisSpalten[j] += mehr;
        }
    }
    c.Font().Assign(alt);
}

void Tabelle(TzqForm* form, const rtl::TStringList& skript, std::int32_t& zeile, int gitter) {
    // The table is drawn by a service that may not be set; then nothing is drawn and the row stays
    // where it is. The service gets the row by reference to move it on.
    if (EingabeSeitenDienste().ErgebnisTabelle)
        EingabeSeitenDienste().ErgebnisTabelle(form, skript, zeile, gitter);
}

// The bottom block of the short view: the further actions and the button column.
void UntererBlock(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, int E) {
    P_HalbeZeile(zeile);
    // The block sits at the position worked out from the form's inner height, but a long table
    // pushes it further down instead of being covered by it.
    zeile = std::max(zeile, f_BlockOben(form ? form->InnenHoehe : 0, zeile, 3));
    P_Trennlinie(form, zeile, 1, true);
    const std::int32_t feldZeile = zeile;
    // Reset before the field is built, so that the choice made on an earlier build can neither be
    // shown nor be fetched by the ErgebnisAktion service.
    ErgebnisAktionAuswahl.Nr = 0;
    ErgebnisAktionAuswahl.Text = Einzahl(1186) + " ...";
    ErgebnisAktionCode.Wert = 0;
    ErgebnisAktionArgument.Text.clear();
    ErgebnisAktionSeite.Wert = 0;
    ErgebnisAktionElement.Wert = -1;
    P_AuswahlFeld(
        form, zeile, spalte, "N.X6", Tst[2207], &ErgebnisAktionAuswahl, 1, Groesste, {9270}, {AktionsListe},
        P_ErgebnisAktionGewaehlt, {}, P_ErgebnisMeldungZeigen, Einzahl(996), "SB_Info", 0, "", true,
        {&ErgebnisAktionCode, &ErgebnisAktionArgument, &ErgebnisAktionSeite, &ErgebnisAktionElement}, 0,
        false);
    // The entry only opens a page or starts an action; what that does changes the project.
    P_AlsAnsicht(form, &ErgebnisAktionAuswahl);

    std::int32_t x = RechterRand(form);
    // Hands out the present position and moves one step left, so the buttons line up from the
    // right edge: 573, 546, 519 for a usable width of 600. It is called only for a button that is
    // really placed, which is why a left-out one leaves no gap.
    const auto naechster = [&x] {
        const std::int32_t hier = x;
        x -= 27;
        return hier;
    };
    const std::int32_t y = feldZeile - 4;
    Knopf(
        form, y, naechster(), "Warnung", Einzahl(2203), [] { Aktion(17); }, 17, 0, PruefWarnungenDa);
    // Left out for the overview of several heat generators (kind 0). Otherwise the button is
    // there, but greyed unless the service exists and reports detail values.
    if (f_RechneNachTeil1() || E != 0)
        Knopf(form, y, naechster(), "SB_Detailwerte", Einzahl(497) + " " + ErgebnisAuswahl.Text,
              P_DetailWerteZeigen, 0, 0,
              CalcServices().DetailwerteAktiv && CalcServices().DetailwerteAktiv());
    Knopf(
        form, y, naechster(), "SB_Bem", Einzahl(340), [] { Aktion(119); }, 119, 0);
    if (f_IstMailAdresse(EDaten->AdrE.SubAdresse[1].Item[15].Text))
        Knopf(
            form, y, naechster(), "SB_Mail", Einzahl(648), [] { P_AdresseMailen(1); }, 0, 0);
    Knopf(
        form, y, naechster(), "SB_Print", Einzahl(560), [] { ZeigeSeite(146); }, 0, 146);
}

// One heat generator's row of a detail table: caption and up to three texts.
void TexteZeile(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, const std::string& caption,
                std::initializer_list<std::string> texte) {
    // The text helpers move the row they are given, so caption and texts each start from a copy of
    // the same row, and the lowest end becomes the new row. With spalte 19 the texts stand at 19,
    // 26 and 33; without texts the caption alone decides the height.
    std::int32_t z = zeile;
    P_LinkerText(form, z, spalte, caption, true, 0);
    std::int32_t unten = z;
    std::int32_t s = spalte;
    const std::int32_t abstand[] = {0, 7, 14, 19};
    int i = 0;
    for (const std::string& t : texte) {
        std::int32_t r = zeile;
        P_Text(form, r, s + abstand[std::min(i, 3)], t, true, 0);
        unten = std::max(unten, r);
        ++i;
    }
    zeile = unten;
}

void LaststufenFeld(TzqForm* form, std::int32_t spalte, std::int32_t zeile) {
    // Without a smallest output only stage 2 remains: the value is forced to it and the field's
    // lower bound rises to 2. The row comes in by value, so the caller has to move its own row
    // below the field.
    const bool kleinste = f_KleinsteLeistungVorhanden();
    if (!kleinste) ErgebnisLaststufe.Nr = 2;
    if (ErgebnisLaststufe.Nr != 1 && ErgebnisLaststufe.Nr != 2) ErgebnisLaststufe.Nr = 2;
    P_AuswahlFeld(form, zeile, spalte, "N.X", Tst[391], &ErgebnisLaststufe, kleinste ? 1 : 2, 2, {13000},
                  {13000}, {}, {}, {}, "", "", 0, "", true, {}, 0, false);
    P_AlsAnsicht(form, &ErgebnisLaststufe);
}

void Luefter(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, int Details, const TBSystem& b) {
    if (!f_SKVProduktGewaehlt2()) return;
    const TSKV& skv = EDaten->KonzepE.SKV;
    P_LinkerUndRechterText(form, zeile, spalte, Tst[2042],
                           f_Verkette({skv.Hersteller.Text, " ", skv.Typ.Text}), true, 0);
    P_HalbeZeile(zeile);
    // The operating case in bold as caption, the case as its text: joined into one caption
    // it ran off the page's left edge.
    {
        std::int32_t links = zeile, rechts = zeile;
        P_FetterLinkerText(form, links, spalte, Einzahl(226), true);
        P_Text(form, rechts, spalte, P_TextFallAlle(0), true, 0);
        zeile = std::max(links, rechts);
    }
    P_HalbeZeile(zeile);
    // The value 2 stands for a fan whose speed can be set; only then is there a speed row.
    const bool regelbar = skv.Regelbar.Wert == 2;
    if (regelbar) {
        std::string text = f_MesswertMitEinheit(skv.Drehzahl);
        if (Details == 1) text += " " + f_InKlammern(Einzahl(1750), "(", ")");
        P_LinkerUndRechterText(form, zeile, spalte, Tst[542], text, true, 0);
    }
    P_LinkerUndRechterText(form, zeile, spalte, Tst[64],
                           f_AnzeigeWertMitEinheit(6, 1, f_Gerundet(1, b.SKVVolumenstrom)), true, 0);
    P_LinkerUndRechterText(form, zeile, spalte, Tst[559],
                           f_AnzeigeWertMitEinheit(14, 1, f_Gerundet(1, b.SKVDruck)), true, 0);
    // The short view ends with the characteristic curve, the detail view with further values
    // instead. For a fan without a speed row an empty row takes its place above the diagram. The
    // diagram's left edge is given in pixels, hence the column times 12.
    if (Details == 0) {
        if (!regelbar) P_NaechsteZeile(zeile);
        P_HalbeZeile(zeile);
        TDiagRec diagramm;
        P_SKVKennlinieDiagramm(diagramm, f_ZusatzErgebnisArt());
        P_SeiteDiagrammSetzen(form, zeile, spalte * 12, diagramm);
        return;
    }
    P_NaechsteZeile(zeile);
    P_LinkerUndRechterText(form, zeile, spalte, Tst[49],
                           f_AnzeigeWertMitEinheit(9, 3, f_Gerundet(5, b.SKVMassenstrom)), true, 0);
    P_LinkerUndRechterText(form, zeile, spalte, Tst[61],
                           f_AnzeigeWertMitEinheit(12, 2, f_Gerundet(1, b.SKVTemperatur)), true, 0);
    P_LinkerUndRechterText(form, zeile, spalte, Tst[37],
                           f_AnzeigeWertMitEinheit(24, 1, f_Gerundet(3, b.SKVDichte)), true, 0);
    P_NaechsteZeile(zeile);
    P_LinkerUndRechterText(form, zeile, spalte, Tst[594], f_MesswertMitEinheit(skv.D), true, 0);
    P_LinkerUndRechterText(form, zeile, spalte, Tst[2253],
                           f_AnzeigeWertMitEinheit(0, 1, f_Gerundet(1, b.SKVZeta)), true, 0);
}

void Stroemungsrauschen(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, const TBSystem& b) {
    if (!f_StroemungsrauschenAnzeigen()) return;
    const auto& w = b.Stroemungsrauschen;
    // The second argument picks the value in the array, the last two its unit group and unit for
    // display. The rows follow the reading order of the page, not that of the array, so the
    // indices jump.
    const auto zeigen = [&](int caption, int i, int gruppe, int einheit) {
        P_LinkerUndRechterText(form, zeile, spalte, Tst[caption],
                               f_AnzeigeWertMitEinheit(gruppe, einheit, w[i]), true, 0);
    };
    zeigen(1368, 1, 2, 2);
    zeigen(97, 3, 38, 1);
    zeigen(37, 5, 24, 1);
    zeigen(1953, 6, 27, 1);
    P_Trennlinie(form, zeile, spalte, true);
    P_Text(form, zeile, spalte, f_Verkette({Einzahl(541), " ", Einzahl(2257)}), true, 0);
    zeigen(333, 7, 38, 1);
    zeigen(334, 8, 38, 1);
    P_Trennlinie(form, zeile, spalte, true);
    zeigen(1767, 9, 14, 1);
    zeigen(37, 4, 24, 1);
    zeigen(40, 2, 38, 1);
    zeigen(1288, 10, 14, 1);
}

void WandSchichten(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, int n) {
    if (!f_StroemungsrauschenAusgeben()) return;
    // SchichtTabelle is read only after this call has succeeded. On failure a message appears 36
    // pixels further down and neither the table nor the input field is built.
    if (!f_WandSchichtenNachweis(f_ZusatzErgebnisArt(), 'S', n)) {
        zeile += 36;
        P_Text(form, zeile, spalte, f_MeldungsText(40862), true, 0);
        return;
    }
    const TSchichtT& t = SchichtTabelle;
    P_LinkerUndRechterText(form, zeile, spalte, Tst[32], f_AnzeigeWertMitEinheit(12, 2, t.TGas), true, 0);
    P_LinkerUndRechterText(form, zeile, spalte, Tst[1009], f_AnzeigeWertMitEinheit(12, 2, t.T[0]), true, 0);
    P_Trennlinie(form, zeile, 1, true);
    P_Text(form, zeile, spalte, f_MeldungsText(f_AnzahlSchoAbschnitte() == 1 ? 40860 : 40861), true, 0);
    P_HalbeZeile(zeile);
    // Starts at 1 because T[0] already stands in the rows above. At most 13 layers get a row,
    // however many the table holds.
    for (int i = 1; i <= std::min(t.Anzahl, 13); ++i)
        P_LinkerTextZweiTexte(form, zeile, spalte, spalte + 8,
                              Einzahl(515) + " " + f_AnzeigeWertMitEinheit(1, 3, t.Dicke[i]),
                              f_AnzeigeWertMitEinheit(12, 2, t.T[i]), t.Name[i], true, 0);
    P_Trennlinie(form, zeile, 1, true);
    P_ZahlFeld(form, zeile, spalte, "N.E.R", Tst[2060], &AktComData0.SchichtTUmg, 243, 323, 173, 373, {3600},
               {3300}, P_DetailWertGeaendert, {}, {}, "", "", 0, "", true, {}, 0, false);
}

void Anschlussdruecke(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, int code) {
    if (!f_ErgebnisArt12VerfuegbarB()) return;
    P_Text(form, zeile, spalte, f_MeldungsText(code == 930 ? 40830 : 40832), true, 0);
    // The selection field stands at the fixed height 158, whatever the text above it needs. The
    // next line moves the row below the field, unless the text already reaches further down.
    LaststufenFeld(form, spalte, 158);
    zeile = std::max(zeile, 158 + ZeilenSchritt);
    P_Trennlinie(form, zeile, 1, true);
    // Stage 2 reads result 1 and stage 1 reads result 2. LaststufenFeld has to run first, as it
    // brings the stage into the range 1 to 2.
    const int r = ErgebnisLaststufe.Nr == 2 ? 1 : 2;
    // The highest number comes first, as in Tatwerte. A heat generator that is not connected keeps
    // its row, but with the caption alone.
    for (int nr = f_AnzahlFeuerstaetten(); nr >= 1; --nr) {
        std::string caption, wert, bemerkung;
        f_ErgebnisDruckZeile(r, nr, code == 932, caption, wert, bemerkung);
        if (f_WerzAngeschlossen(nr))
            P_LinkerTextZweiTexte(form, zeile, spalte, spalte + 6, caption, wert, bemerkung, true, 0);
        else
            P_LinkerText(form, zeile, spalte, caption, true, 0);
    }
}

void Tatwerte(TzqForm* form, std::int32_t& zeile, std::int32_t spalte) {
    if (!f_WerzTatwerteMFBAnzeigen()) return;
    P_Text(form, zeile, spalte, f_MeldungsText(40850), true, 0);
    LaststufenFeld(form, spalte, 140);
    zeile = std::max(zeile, 140 + ZeilenSchritt);
    P_Trennlinie(form, zeile, 1, true);
    // The same crossing as in Anschlussdruecke: stage 2 gives block 1, stage 1 gives block 2. It
    // relies on LaststufenFeld having limited the stage.
    const int r = 3 - ErgebnisLaststufe.Nr;
    const TBSystem& b = std::as_const(BDaten->Block)[r];
    const auto symbol = [](int code, const char* einheit) {
        return f_Verkette({ComponentServices().FormelZeichen(code, false), " ", "(", einheit, ")"});
    };
    TexteZeile(form, zeile, spalte, "",
               {symbol(13050, "g/s"),
                symbol(20200, "\xB0"
                              "C"),
                symbol(16180, "Pa")});
    P_Trennlinie(form, zeile, 1, true);
    for (int h = f_AnzahlFeuerstaetten(); h >= 1; --h) {
        // The code character, as the schematic and every other result row number it (10 is "A").
        const std::string caption = Einzahl(2243) + " " + std::string(1, f_ZahlZeichen(h));
        if (!f_WerzAngeschlossen(h)) {
            TexteZeile(form, zeile, spalte, caption, {});
            continue;
        }
        const TBIteration& it = b.Iter[h];
        std::string zug = f_ZahlAlsText(f_Gerundet(1, it.PW));
        // Tested on the unrounded value, so a slightly negative pressure can get the added remark
        // although its rounded figure no longer shows it.
        if (f_Kleiner(it.PW, 0)) zug += " " + f_InKlammern(Einzahl(2046), "(", ")");
        // The mass flow is rounded to four places before it is multiplied by 1000 for the heading
        // in g/s, which leaves one decimal: 0.01234 becomes 0.0123 and then 12.3. The temperature
        // loses 273 to read in degrees Celsius, so 473 shows as 200.
        TexteZeile(form, zeile, spalte, caption,
                   {f_ZahlAlsText(f_Gerundet(4, it.Massenstrom) * 1000),
                    f_ZahlAlsText(f_Gerundet(1, it.T - 273)), zug});
    }
}

void Konvergenz(TzqForm* form, std::int32_t& zeile, std::int32_t spalte) {
    for (int V = 0; V <= SystemeMax; ++V) {
        // Variants that are not calculated are skipped, so their blocks, which may hold no current
        // result, are not shown.
        if (!f_VarianteBerechnen(V)) continue;
        const TBSystem& b = std::as_const(BDaten->Block)[V];
        const std::string text = f_Verkette({b.Konvergiert ? "Konvergenz JA" : "Konvergenz NEIN", " - ",
                                             "A: ", f_ZahlAlsText(f_Gerundet(0, b.MaxResiduum)), " - ",
                                             "L: ", f_ZahlAlsText(f_Gerundet(0, b.MaxZuluftResiduum))});
        P_LinkerUndRechterText(form, zeile, spalte, "BerIndex " + f_ZahlOderText(V, "-"), text, true, 0);
    }
}

} // namespace

void P_SeiteErgebnisDetails(TzqForm* form, std::int32_t& Zeile, std::int32_t Spalte, int Code, int Details) {
    // The block of the additional result kind serves the first two views; the others find their
    // data themselves. For the wall layers the code gives the number, 920 being 1 and 923 being 4.
    // A code outside the cases draws nothing and leaves the row unchanged.
    const TBSystem& b = std::as_const(BDaten->Block)[f_ZusatzErgebnisArt()];
    if (Code == 900)
        Luefter(form, Zeile, Spalte, Details, b);
    else if (Code == 910)
        Stroemungsrauschen(form, Zeile, Spalte, b);
    else if (Code >= 920 && Code <= 929)
        WandSchichten(form, Zeile, Spalte, Code - 919);
    else if (Code == 930 || Code == 932)
        Anschlussdruecke(form, Zeile, Spalte, Code);
    else if (Code == 940)
        Tatwerte(form, Zeile, Spalte);
    else if (Code == 990)
        Konvergenz(form, Zeile, Spalte);
}

void P_SeiteBerechnung(TzqForm* form, int Details) {
    const bool ohneWerz = f_UeberdruckOhneUeberdruckWerz();
    // Has to come before the validity is read below, so that the whole build treats the results as
    // invalid.
    if (ohneWerz) ErgebnisseGueltig = 0;
    const bool einzel = f_RechneNachTeil1();
    const bool gueltig = ErgebnisseGueltig == 1;
    P_ErgebnisArtenListeFuellen();
    // Needs the freshly filled list: it compares the choice with ErgebnisCodes and takes its
    // caption from ErgebnisArtenListe.
    ErgebnisAuswahlPruefen();
    const int E = ErgebnisAuswahl.Nr % 1000;

    // The result tables begin where their longest caption ends, at the page's column or
    // further right; the window widens for the widest table of all kinds, the same on every
    // kind the user pages to.
    std::int32_t spalte = einzel ? 16 : 19;
    const std::int32_t tabelle =
        gueltig && E < 900 ? BeschriftungsSpalte(form, TabellenSkripte(E, Details, einzel), spalte + 3) : 0;
    // Without valid results there is nothing to measure; the 0 leads to a width of -1 instead of a
    // computed one. Otherwise 31 columns are added for the values: a widest caption column of 25
    // asks for at least 56.
    const std::int32_t breiteste = gueltig ? BreitesteBeschriftungsSpalte(form, Details, einzel, spalte + 3) : 0;
    const std::int32_t breite = breiteste > 0 ? std::max<std::int32_t>(SeitenBreite, breiteste + 31) : -1;
    P_SeitenRahmen(form, -1, -1, breite, -1, spalte, true);
    const std::int32_t tabellenSpalte = std::max(spalte, tabelle);
    std::int32_t zeile = f_ZeilenHoehe();

    std::string gruende;
    P_GutachtenGruende(gruende);
    std::string titel = !gruende.empty()
                            ? Mehrzahl(676)
                            : rtl::StringReplace(Mehrzahl(673), "%%", f_SonderModusText(), rtl::rfNone);
    if (f_IstEFB() && f_AnzahlSchoAbschnitte() == 1) {
        // The cross-section the flue gas flows in: a shaft without an inner pipe has only its
        // second one, and its first then reads as an empty round one.
        const int n = f_AbgasQuerschnittNr(f_SManSatz(1));
        titel += " - " + Einzahl(1664) + " " + f_AbschnittQuerschnittText2(2, n > 0 ? n : 1, 1);
    }
    SeitenTitel = titel;

    // The span looks into ErgebnisCodes itself and does not copy it. Its length is the count at
    // this build, so after the list is refilled VariantenWahl has to be set again.
    VariantenWahl = {&ErgebnisAuswahl,
                     std::span<const std::int32_t>(ErgebnisCodes.data(), ErgebnisCodes.Count)};
    const bool bemerkungen = f_KomponenteHatBemerkungen(E);
    const TRueckruf info =
        gueltig && bemerkungen ? TRueckruf(P_ErgebnisInfoZeigen) : TRueckruf(P_LeererRueckruf);

    // Kept because the field below moves the row on, while the navigation and info buttons belong
    // beside the field.
    const std::int32_t feldZeile = zeile;
    P_AuswahlFeld(form, zeile, spalte, "N.X3", Tst[667], &ErgebnisAuswahl, 0, Groesste, {12000}, {-1}, {},
                  ErgebnisArtenAlsAuswahl, info, Einzahl(996), "SB_Info", 0, "", true, {}, 0, false);
    P_AlsAnsicht(form, &ErgebnisAuswahl);

    if (gueltig) {
        // Above 0 the kind passed, below 0 it failed, and 0 means there is no verdict and no
        // picture. The range check protects the index.
        if (E < 900 && ErgebnisZustand.InRange(E) && ErgebnisZustand[E] != 0) {
            const bool ok = ErgebnisZustand[E] > 0;
            std::int32_t x = 10;
            P_SeiteBildSetzen(form, x, 10, form ? form->Color() : vcl::TColor(0), true,
                              Einzahl(676) + ": " + Einzahl(ok ? 1544 : 1439), ok ? "ErgOK" : "ErgNOK", 0, 0);
        }
        std::int32_t x = RechterRand(form);
        P_NaviButtonsSetzen(form, feldZeile - 4, x, ErgebnisArtenListe.Count() > 1);
        // With a single calculation the two detail levels are two pages, and each carries the
        // button to the other: 118 leads to 119 and back.
        if (einzel) {
            if (Details == 0)
                Knopf(
                    form, feldZeile - 4, x, "SB_Details", Einzahl(497), [] { ZeigeSeite(119); }, 0, 119);
            else
                Knopf(
                    form, feldZeile - 4, x, "SB_DetailsAus", Einzahl(676), [] { ZeigeSeite(118); }, 0, 118);
            x -= 27;
        }
        if (bemerkungen) {
            P_SetzeButton(form, feldZeile - 4, x, "SB_Info", Einzahl(996), P_ErgebnisInfoZeigen, 0, 0, 0,
                          true, 0, BemerkungenNeu, 25, 25);
        }
    }

    // The operating modes follow the project unless the user set them.
    TKonzepE& k = EDaten->KonzepE;
    k.Betriebsweise.Status |= 2;
    P_BetriebsweiseZuruecksetzen(0);
    P_AuswahlFeld(form, zeile, spalte, "N.X", Tst[390], &k.Betriebsweise, 1, 2, {4030}, {4030},
                  P_DruckBetriebGeaendert, {}, {}, "", "", 0, "", true, {}, 0, false);
    k.BetriebsweiseW.Status |= 2;
    // Called without using its return value, just before the field shows BetriebsweiseW. With
    // several heat generators it gets 0 instead of a variant code.
    f_IstFeuchtBetrieb(einzel ? f_VariantenCode(E, 2) : 0);
    P_AuswahlFeld(form, zeile, spalte, "N.X", Tst[390], &k.BetriebsweiseW, 1, 2, {4032}, {4032},
                  P_FeuchtBetriebGeaendert, {}, {}, "", "", 0, "", true, {}, 0, false);
    P_Trennlinie(form, zeile, 1, true);

    // Must stand before the general check for invalid results: this case has cleared the validity
    // itself and would otherwise end with the general message instead of the one that names the
    // cause.
    if (ohneWerz) {
        // The verdict in bold before the column, what is wrong after it.
        P_NaechsteZeile(zeile);
        P_NaechsteZeile(zeile);
        std::int32_t z = zeile;
        P_FetterLinkerText(form, z, spalte, Einzahl(716), true);
        P_Text(form, zeile, spalte, Einzahl(390) + ": " + f_MeldungsText(einzel ? 50101 : 50103), true, 0);
        return;
    }
    if (!gueltig) {
        P_NaechsteZeile(zeile);
        P_NaechsteZeile(zeile);
        std::int32_t z = zeile;
        P_FetterLinkerText(form, z, spalte, Einzahl(716), true);
        P_Text(form, zeile, spalte, f_MeldungsText(10200), true, 0);
        P_HalbeZeile(zeile);
        P_ButtonFeld(
            form, zeile, spalte, 27, "N.P26", Tst[713], {13320}, [] { ZeigeSeite(115); }, 115, "SB_CheckErr",
            "", true, 0);
        return;
    }
    // These kinds draw their own content and leave here, before the script lists are indexed and
    // before the bottom block is placed.
    if (E >= 900) {
        P_SeiteErgebnisDetails(form, zeile, spalte, E, Details);
        return;
    }
    if (einzel) {
        // Sets ErgebnisSpalten for the table drawn next, so the order of the two calls matters.
        // The branch for several heat generators also widens the columns in between, after they
        // are set and before they are used.
        P_ErgebnisSpaltenEinzel(tabellenSpalte);
        Tabelle(form, ErgebnisListen[E][Details], zeile, 1);
    } else if (Details == 0) {
        if (E != 0) {
            P_ErgebnisSpaltenMehrfach(tabellenSpalte, E, ErgebnisSpaltenAnzahl);
            WerteSpaltenAnpassen(form, ErgebnisListen[E][0]);
            Tabelle(form, ErgebnisListen[E][0], zeile, 1);
        } else {
            // Kind 0 is the summary of several heat generators. Its one script becomes two tables
            // that share the columns but differ in the grid number passed on.
            rtl::TStringList oben, unten;
            Zerlegen(ErgebnisListen[0][0], oben, unten);
            P_ErgebnisSpaltenMehrfach(tabellenSpalte, 0, ErgebnisSpaltenAnzahl);
            Tabelle(form, oben, zeile, 1);
            Tabelle(form, unten, zeile, 2);
        }
    }
    // Page 119 has no bottom block, so the action values keep what the last build of page 118 or a
    // choice there left in them.
    if (Details == 0) UntererBlock(form, zeile, spalte, E);
}

void P_SeiteErgebnisOhneDetails(TzqForm* form) {
    P_SeiteBerechnung(form, 0);
}

void P_SeiteErgebnisMitDetails(TzqForm* form) {
    P_SeiteBerechnung(form, 1);
}

void P_ErgebnisSeitenRegistrieren() {
    P_SeitenAufbauRegistrieren(118, P_SeiteErgebnisOhneDetails);
    P_SeitenAufbauRegistrieren(119, P_SeiteErgebnisMitDetails);
    // The values are read when the service is called, not now. Before a choice is made, it returns
    // code 0, an empty argument, page 0 and element -1.
    CalcServices().ErgebnisAktion = [] {
        TErgebnisAktion a;
        a.Aktion = f_ZuGanzzahl(ErgebnisAktionCode.Wert);
        a.Argument = ErgebnisAktionArgument.Text;
        a.Seite = f_ZuGanzzahl(ErgebnisAktionSeite.Wert);
        a.Element = f_ZuGanzzahl(ErgebnisAktionElement.Wert);
        return a;
    };
}

} // namespace ofenix
