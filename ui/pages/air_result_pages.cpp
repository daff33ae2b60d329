/*
 * Shows the calculated air result of one installation room: page 131 as a balance table, page 132
 * as a table of its rooms. Both pages share one chosen row, whose number encodes a list and a
 * group; the row list is filled and the choice checked before either page reads it. Results come
 * from BDaten, inputs from EDaten. On page 131 a further list leads to the inputs concerned: each
 * of its lines carries its target in extra columns, which land in the LvbWoFinde values and are
 * turned into an action or a page change once a line is chosen.
 */
#include "ui/pages/air_result_pages.h"

#include "calc/calc_state.h"
#include "calc/result_kinds.h"
#include "model/calc_data.h"
#include "model/remarks.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "common/page_layout.h"
#include "model/room_air_texts.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_cleaning.h"
#include "common/text_preparation.h"
#include "common/text_table.h"
#include "model/value_texts.h"
#include "components/combustion_air.h"
#include "components/component_services.h"
#include "components/component_state.h"
#include "components/input_page_rules.h"
#include "components/room_air_grouping.h"
#include "model/element_assignment.h"
#include "model/project_record.h"
#include "model/shell_services.h"
#include "platform/rtl/strings.h"
#include "ui/data/selection_lists.h"
#include "ui/framework/base_form.h"
#include "ui/framework/design.h"
#include "ui/framework/field_placement.h"
#include "ui/framework/keyboard.h"
#include "ui/framework/layout_kit.h"
#include "ui/framework/page_display.h"
#include "ui/framework/page_state.h"
#include "ui/framework/page_table.h"
#include "ui/framework/window_placement.h"
#include "ui/pages/page_services.h"
#include "ui/pages/picture_panels.h"
#include "ui/pages/project_pages.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

namespace ofenix {

// The chosen result row: 99 is the overall row, any other number is list * 100 + group, so 203
// means list 2, group 3.
TAuswahl LvbErgebnisZeile{'A', 0, 99, ""};
// The row numbers on offer, from place 1 on; 0 marks an unused place.
rtl::Array<std::int32_t, 1, 20> LvbErgebnisZeilen{};
TAuswahl LvbWoFindeAuswahl{'A', 0, 0, ""};
TRealWert LvbWoFindeAktion{'R'};
TRealWert LvbWoFindeSeite{'R'};
TRealWert LvbWoFindeLvb{'R'};
TRealWert LvbWoFindeRaum{'R'};
TRealWert LvbWoFindeWert{'R'};
// The target field's address as decimal text; P_LvbErgebnisZeileGewaehlt turns it back into a
// pointer.
TString LvbWoFindeFeld{'S'};

namespace {

constexpr std::int32_t Groesste = std::numeric_limits<std::int32_t>::max();
// The room table of page 132: its columns 1 to 39 at 16 pixels each, as pixel positions of
// the layout kit, in a window of that many page columns.
constexpr std::int32_t TabellenBreite = 58;
// The offset 1000000 marks the value as a pixel position: table column 3 becomes 1000048, which is
// pixel 48.
std::int32_t TabellenSpalte(std::int32_t spalte) {
    return 1000000 + spalte * 16;
}

std::string Einzahl(int eintrag) {
    return f_TextEinzahl(Tst[eintrag]);
}

int Lvb() {
    return EDaten->LvbAuswahl.Nr;
}

// The number must name an existing room and also lie within the record's array, since the page
// builders index EDaten with it unchecked afterwards.
bool LvbGueltig() {
    const int n = Lvb();
    return n >= 1 && n <= f_AnzahlAufstellraeume() && EDaten->LvbE.InRange(n);
}

// 27 pixels are one button of 25 plus a gap of 2; further buttons step left by the same 27.
std::int32_t RechterRand(const TzqForm* form) {
    return form ? form->NutzBreite - 27 : 0;
}

// Relies on P_SetzeButton adding its button as the last one in use, so that Benutzt is the index
// of the button to enable or grey.
void Knopf(TzqForm* form, std::int32_t y, std::int32_t x, const std::string& bild, const std::string& hinweis,
           const TRueckruf& reaktion, std::uint8_t aktion, std::uint8_t seite, bool frei) {
    P_SetzeButton(form, y, x, bild, hinweis, reaktion, aktion, seite, 0, true, 0, false, 25, 25);
    // A button that applies only sometimes stays in its place, greyed.
    if (form && form->Knoepfe.Benutzt > 0) form->Knoepfe[form->Knoepfe.Benutzt]->SetEnabled(frei);
}

// The line's text with the row numbers: the row list filled, the chosen row kept when the
// list offers it (else its first row), and its text.
void ZeileWaehlen() {
    P_LvbErgebnisListeFuellen();
    bool vorhanden = false;
    for (std::int32_t nr : LvbErgebnisZeilen)
        if (nr != 0 && nr == LvbErgebnisZeile.Nr) vorhanden = true;
    // Place 1 holds 99, so a choice that has vanished, for example after a new calculation, falls
    // back to the overall row.
    if (!vorhanden) LvbErgebnisZeile.Nr = LvbErgebnisZeilen[1];
    LvbErgebnisZeile.Art = 'A';
    for (int i = 0; i < AuswahlListe.Count(); ++i) {
        const std::string& zeile = AuswahlListe.Strings(i);
        // The number stands before the first ";". A line "-2" has none, is read whole and matches
        // no row number.
        if (f_LiesGanzzahl(zeile.substr(0, zeile.find(';'))) != LvbErgebnisZeile.Nr) continue;
        std::vector<std::string> felder;
        std::string rest = zeile;
        for (std::size_t p; (p = rest.find(';')) != std::string::npos; rest.erase(0, p + 1))
            felder.push_back(rest.substr(0, p));
        felder.push_back(rest);
        // Counted from 0, field 6 holds the caption and field 7 the group's members; a line with
        // fewer fields yields empty parts.
        LvbErgebnisZeile.Text =
            f_Verkette({felder.size() > 6 ? felder[6] : "", " ", felder.size() > 7 ? felder[7] : ""});
    }
    // Holds a pointer and a view, not copies. Both targets are global, so they stay valid after
    // the return, and later changes to them show through.
    RaumErgebnisWahl = {&LvbErgebnisZeile,
                        std::span<const std::int32_t>(LvbErgebnisZeilen.data(), LvbErgebnisZeilen.Count)};
}

void BemerkungenZeigen(int teil) {
    ShellServices().HilfeZeigen({850}, f_TextMitBegriffen(Tst[teil == 1 ? 997 : 998]),
                                f_BemerkungLesetext(P_LvbBemerkungenText(Lvb(), teil, true)));
}

void Auswahlfeld(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, int liste) {
    // List 0, the overall row, has no remarks; it gets the empty callback.
    const bool bemerkungen = liste != 0 && f_LvbHatBemerkungen(Lvb(), liste);
    const TRueckruf info = !bemerkungen ? TRueckruf(P_LeererRueckruf)
                           : liste == 1 ? TRueckruf(P_LvbBemerkungenTeil1Zeigen)
                                        : TRueckruf(P_LvbBemerkungenTeil2Zeigen);
    P_AuswahlFeld(form, zeile, spalte, "N.X4", Tst[667], &LvbErgebnisZeile, 0, Groesste, {}, {-1}, {},
                  P_LvbErgebnisListeFuellen, info, Einzahl(996), "SB_Info", 0, "", true, {}, 0, false);
    P_AlsAnsicht(form, &LvbErgebnisZeile);
}

// The labels of a balance table ("Raumvolumen", "Feuerstätten", ...) stand in the first value
// column, whose cells are only as wide as the gap to the next one: the value columns move right
// until the widest label fits with a small margin, measured in the font the cells are drawn in.
void LabelSpalteAnpassen(TzqForm* form, const rtl::TStringList& tabelle) {
    // The shift below touches columns 3 to 8, so at least nine columns must exist.
    if (!form || ErgebnisSpalten.size() < 9) return;
    vcl::TCanvas& c = form->Canvas();
    vcl::TFont alt;
    // The canvas font is changed for measuring only and put back afterwards, so that later drawing
    // keeps its own font.
    alt.Assign(c.Font());
    P_StandardSchrift(c.Font(), -1);
    int breite = 0;
    for (int i = 0; i < tabelle.Count(); ++i) {
        std::vector<std::string> felder;
        std::string rest = tabelle.Strings(i);
        for (std::size_t p; (p = rest.find(';')) != std::string::npos; rest.erase(0, p + 1))
            felder.push_back(rest.substr(0, p));
        felder.push_back(rest);
        const std::string& art = felder[0];
        // Rows of free text ("T") and rows without a value after the label have no column to
        // run into.
        if (felder.size() < 5 || !(art == "G" || art == "N" || art == "K" || art == "KL0" || art == "KL1"))
            continue;
        // The label is prepared and then stripped of its markup, so that the control marks do not
        // count towards the width.
        std::string text = f_TextEinzahl(felder[3]);
        P_TextAufbereiten(text, 1);
        P_MarkupEntfernen(text);
        breite = std::max(breite, c.TextWidth(text));
    }
    c.Font().Assign(alt);
    // One column unit is 12 pixels and the margin 8. A label of 100 pixels needs ceil(108 / 12) =
    // 9 units; if columns 2 and 3 lie 6 apart, column 3 and those after it move right by 3.
    const double noetig = std::ceil((breite + 8) / 12.0);
    const double mehr = noetig - (ErgebnisSpalten[3] - ErgebnisSpalten[2]);
    // Columns are only moved apart, not drawn together, when the labels are short.
    if (mehr <= 0) return;
    for (std::size_t k = 3; k < 9; ++k) ErgebnisSpalten[k] += mehr;
}

// The field of the where-to-find line to focus, by the record's address.
std::string Identitaet(const void* feld) {
    // The text is only good as long as the record stays at this address; it is not meant for
    // storing.
    return std::to_string(reinterpret_cast<std::uintptr_t>(feld));
}

// The dimension field of an opening or duct section that its input mode shows.
const void* Massfeld(const TQuerschnittE& q, bool alsMass) {
    return alsMass ? static_cast<const void*>(&q.QX) : static_cast<const void*>(&q.QA);
}

} // namespace

// Fills the selection list and the row numbers side by side. The overall row 99 is added before
// the check for a result, so the list has a row to choose even when the room has no calculated
// data.
void P_LvbErgebnisListeFuellen() {
    const int n = Lvb();
    AuswahlListe.Clear();
    LvbErgebnisZeilen = {};
    AuswahlListe.Add("99;;00;;;;" + Einzahl(2056) + ";;;;");
    int k = LvbErgebnisZeilen.Low;
    LvbErgebnisZeilen[k++] = 99;
    if (!BDaten->LvbB.InRange(n)) return;
    const TLvbB& b = BDaten->LvbB[n];
    for (int liste = 1; liste <= 2; ++liste) {
        AuswahlListe.Add("-2");
        for (int g = 1; g <= 10; ++g) {
            const int urteil = b.Ergebnis[liste][g];
            // A verdict of 0 means that the group has no result and gets no row; below 0 stands
            // for failed, above 0 for passed.
            if (urteil == 0) continue;
            const std::string caption =
                liste == 1 ? f_TextEinzahl(f_TextNachRaumArt(Tst[1844], n)) : Einzahl(1850);
            std::string mitglieder = f_LuftverbundText(n, liste, g);
            if (!mitglieder.empty()) mitglieder = f_TextEinzahl(Tst[805]) + " " + mitglieder;
            // List 2, group 10 gives 210; the pages get both back with / 100 and % 100.
            const int nummer = liste * 100 + g;
            AuswahlListe.Add(std::to_string(nummer) + ";;00;" + (urteil < 0 ? "Aw_ErgNOK1" : "Aw_ErgOK1") +
                             ";;;" + caption + ";" + mitglieder + ";;;");
            // The check keeps the index within the array's 20 places.
            if (LvbErgebnisZeilen.InRange(k)) LvbErgebnisZeilen[k++] = nummer;
        }
    }
}

void P_SeiteLvbErgebnis(TzqForm* form) {
    std::int32_t spalte = 16;
    P_SeitenRahmen(form, -1, -1, -1, -1, spalte, true);
    std::int32_t zeile = f_ZeilenHoehe();
    if (!LvbGueltig()) return;
    const int n = Lvb();
    // Has to run before the row number is taken apart, because it may replace the number.
    ZeileWaehlen();
    int liste = LvbErgebnisZeile.Nr == 99 ? 0 : LvbErgebnisZeile.Nr / 100;
    // For the overall row this gives 99, which is no group; it may serve as an index only when the
    // list is not 0.
    const int gruppe = LvbErgebnisZeile.Nr % 100;
    // The field moves the row on, so its start is kept for the buttons that stand beside it.
    const std::int32_t feldZeile = zeile;
    Auswahlfeld(form, zeile, spalte, liste);
    SeitenTitel = f_RaumZeilenText(Tst[676], n, liste, gruppe);

    std::int32_t x = RechterRand(form);
    // The details on page 132 open only for a room of category 3 with a group chosen; otherwise
    // the button is greyed.
    Knopf(form, feldZeile - 4, x, "SB_Details", Einzahl(494), {}, 0, 132, f_LvbKategorie3(n) && liste != 0);
    x -= 27;
    const bool bemerkungen = liste != 0 && f_LvbHatBemerkungen(n, liste);
    Knopf(form, feldZeile - 4, x, "SB_Info", Einzahl(996),
          liste == 2 ? TRueckruf(P_LvbBemerkungenTeil2Zeigen) : TRueckruf(P_LvbBemerkungenTeil1Zeigen), 0, 0,
          bemerkungen);

    P_Trennlinie(form, zeile, 1, true);
    const rtl::TStringList& tabelle =
        liste == 0 ? f_LvbErgebnisListe(n, 0, 1) : f_LvbErgebnisListe(n, liste, gruppe);
    // The drawing of the table is a service that may not be set; the page then goes without the
    // table.
    if (EingabeSeitenDienste().ErgebnisTabelle) {
        // The table stands at the page's field column, as on the calculation's result page,
        // not at columns a former calculation left; the printout keeps its own.
        const std::vector<double> vorher = ErgebnisSpalten;
        P_ErgebnisSpaltenEinzel(spalte);
        LabelSpalteAnpassen(form, tabelle);
        EingabeSeitenDienste().ErgebnisTabelle(form, tabelle, zeile, 1);
        ErgebnisSpalten = vorher;
    }

    // The test for list 0 comes first, since the overall row's 99 must not reach the index of the
    // verdicts.
    if (liste != 0 && BDaten->LvbB.InRange(n) && BDaten->LvbB[n].Ergebnis[liste][gruppe] != 0) {
        P_HalbeZeile(zeile);
        // Reset at each build, so that the line shows its prompt and not the target chosen last.
        LvbWoFindeAuswahl.Nr = 0;
        LvbWoFindeAuswahl.Text = Einzahl(1186) + " ...";
        // The six values in braces take the extra columns of the chosen line, in the order in
        // which P_WoFindeZeile writes them: action, page, installation room, room, value, field
        // address.
        P_AuswahlFeld(form, zeile, spalte, "N.20", Tst[2207], &LvbWoFindeAuswahl, 0, Groesste, {}, {-1},
                      P_LvbErgebnisZeileGewaehlt, liste == 1 ? P_LvbWoFindeListe1 : P_LvbWoFindeListe2, {},
                      "", "", 0, "", true,
                      {&LvbWoFindeAktion, &LvbWoFindeSeite, &LvbWoFindeLvb, &LvbWoFindeRaum, &LvbWoFindeWert,
                       &LvbWoFindeFeld},
                      0, false);
        // The line only leads to the inputs concerned; what it opens changes the project.
        P_AlsAnsicht(form, &LvbWoFindeAuswahl);
    }

    // The button row goes to the place f_BlockOben gives, but not above the end of the table, so a
    // long table pushes it down.
    zeile = std::max(zeile, f_BlockOben(form ? form->InnenHoehe : 0, zeile, 2));
    P_Trennlinie(form, zeile, 1, true);
    x = RechterRand(form);
    const std::int32_t y = zeile - 4;
    Knopf(form, y, x, "SB_Opti", Einzahl(674) + " " + f_InKlammern("F6", "(", ")"), P_LvbNeuBerechnenKlick, 0,
          0, true);
    x -= 27;
    // The mail button takes up a place only when the first address holds a mail address; otherwise
    // the print button moves into it.
    if (f_IstMailAdresse(EDaten->AdrE.SubAdresse[1].Item[15].Text)) {
        Knopf(
            form, y, x, "SB_Mail", Einzahl(648), [] { P_AdresseMailen(1); }, 0, 0, true);
        x -= 27;
    }
    Knopf(form, y, x, "SB_Print", Einzahl(560), {}, 0, 146, true);
}

void P_SeiteLvbVerbund(TzqForm* form) {
    std::int32_t spalte = 16;
    // The table's columns are wider than the page grid's, so that the heads fit.
    P_SeitenRahmen(form, -1, -1, TabellenBreite, -1, spalte, true);
    std::int32_t zeile = f_ZeilenHoehe();
    if (!LvbGueltig()) return;
    const int n = Lvb();
    ZeileWaehlen();
    const int liste = LvbErgebnisZeile.Nr == 99 ? 0 : LvbErgebnisZeile.Nr / 100;
    const int gruppe = LvbErgebnisZeile.Nr % 100;
    const std::int32_t feldZeile = zeile;
    Auswahlfeld(form, zeile, spalte, liste);
    SeitenTitel = f_RaumZeilenText(Tst[492], n, liste, gruppe);

    // Chooses between two sets of middle columns: the connections between the rooms, or openings
    // and remaining exhaust air. The button offers the view not shown.
    const bool anzeige1 = LvbNetzAnzeige == 1;
    const std::string taste = f_InKlammern("F6", "(", ")");
    std::int32_t x = RechterRand(form);
    Knopf(form, feldZeile - 4, x, anzeige1 ? "SB_F6LvbDisp2" : "SB_F6LvbDisp1",
          Einzahl(anzeige1 ? 2348 : 2098) + " " + taste, {}, 27, 0, true);
    x -= 27;
    const bool bemerkungen = liste != 0 && f_LvbHatBemerkungen(n, liste);
    Knopf(form, feldZeile - 4, x, "SB_Info", Einzahl(996),
          liste == 2 ? TRueckruf(P_LvbBemerkungenTeil2Zeigen) : TRueckruf(P_LvbBemerkungenTeil1Zeigen), 0, 0,
          bemerkungen);

    // The overall row belongs to no single group, so a message replaces the table.
    if (liste == 0) {
        P_NaechsteZeile(zeile);
        P_Text(form, zeile, 1, f_MeldungsText(90010), true, 0);
        return;
    }
    if (!BDaten->LvbB.InRange(n)) return;
    const TLvbB& b = BDaten->LvbB[n];
    const TLvbE& lvb = EDaten->LvbE[n];
    // Works on a copy of the row, because P_Text moves it on and the cells of one table row must
    // stay level.
    const auto text = [&](std::int32_t y, std::int32_t s, const std::string& t) {
        std::int32_t r = y;
        P_Text(form, r, TabellenSpalte(s), t, true, 0);
    };
    const auto zahl = [](double x) { return f_ZahlAlsText(f_Gerundet(2, x)); };

    // Column heads and units.
    const std::int32_t kopf = 77;
    P_FarbBalken(form, kopf - 4, 113 - 2, FarbeFenster, false);
    text(kopf, 3, Einzahl(1721));
    text(kopf, 11, Einzahl(725));
    text(kopf, 14, Einzahl(2155));
    text(kopf, 18, Einzahl(1422));
    if (anzeige1) {
        text(kopf, 22, Einzahl(2103));
    } else {
        text(kopf, 22, Einzahl(2361));
        text(kopf, 26, Einzahl(78));
        text(kopf, 30, Einzahl(2370));
        text(kopf + 18, 30, "m\xB3/h");
    }
    text(kopf, 35, ComponentServices().FormelZeichen(17020, false));
    text(kopf, 39, ComponentServices().FormelZeichen(17010, false));
    text(kopf + 18, 14, "m\xB3");
    text(kopf + 18, 18, "kW");
    text(kopf + 18, 35, "kW");
    text(kopf + 18, 39, "kW");

    // The table starts at a fixed height, two lines of 18 pixels below the heads at 77, wherever
    // the selection field ended.
    zeile = 113;
    const int raeume = f_AnzahlLvbRaeume(n);
    for (int r = 1; r <= raeume; ++r) {
        const TRaumE& raum = lvb.RaumE[r];
        const std::string gruppen = P_LvbRaumListe(n, liste, r);
        // A room belongs to the shown group when the group's sign occurs in the room's own list.
        // Its row is then marked by a prefix on each cell, since every cell is a text of its own.
        const bool imVerbund = gruppen.find(f_ZahlZeichen(gruppe)) != std::string::npos;
        const std::string fett = imVerbund ? "[@F+]" : "";
        text(zeile, 1, fett + f_RaumNummerText(r));
        if (raum.RBezE.Nr >= 0) text(zeile, 3, fett + raum.RBezE.Text);
        // A room without a chosen kind shows just its number; room 1 shows its values in any case.
        if (raum.RBezE.Nr >= 0 || r == 1) {
            text(zeile, 14, fett + f_ZahlAlsText(raum.RVolE.Wert));
            if (f_WerzRaumKennungJa(n, r)) text(zeile, 11, fett + "X");
            text(zeile, 18, fett + f_RaumLeistungText(n, r, false));
            if (anzeige1) {
                // The connection cells start with room 2; for room 1 they stay blank.
                if (r >= 2) {
                    text(zeile, 22, fett + raum.RVerbArtE.Text);
                    text(zeile, 26, fett + raum.RVerbZuE.Text);
                }
            } else {
                text(zeile, 22, fett + f_OeffnungKurzText(1, n, r));
                text(zeile, 26, fett + f_OeffnungKurzText(2, n, r));
                text(zeile, 30, fett + f_RestAbluftText(n, r, false));
            }
            if (imVerbund) {
                const TRaumB& rb = b.RaumB[r];
                const double angebot = liste == 1 ? rb.AngebotGewichtet1[0] : rb.AngebotGewichtet2[0];
                const double bedarf = liste == 1 ? rb.BedarfGewichtet1[0] : rb.BedarfGewichtet2[0];
                // Zero amounts leave the cell blank, unlike the totals below, which are written
                // even when 0.
                if (f_Groesser(angebot, 0)) text(zeile, 35, fett + zahl(angebot));
                if (f_Groesser(bedarf, 0)) text(zeile, 39, fett + zahl(bedarf));
            }
        }
        zeile += ZeilenSchritt;
    }
    P_FarbBalken(form, zeile, zeile + ZeilenSchritt + 2, FarbeFenster, false);
    text(zeile + 2, 26, "[@F+]" + Einzahl(857));
    // The totals are read from the group's result, not added up from the rounded cells above.
    text(zeile + 2, 35, "[@F+]" + zahl(b.Angebot[liste][gruppe][0]));
    text(zeile + 2, 39, "[@F+]" + zahl(b.BedarfGewichtet[liste][gruppe][0]));
    zeile += ZeilenSchritt + 4;

    const int urteil = b.Ergebnis[liste][gruppe];
    if (urteil != 0) {
        const bool ok = urteil > 0;
        const std::string hinweis =
            liste == 1 ? f_TextNachRaumArt(Tst[ok ? 1846 : 1848], n) : Tst[ok ? 1852 : 1854];
        // Converts a position from the 12-pixel grid to the table's 16-pixel columns: 276 / 12 is
        // column 23, and 23 * 16 gives 368.
        std::int32_t bx = 276 * 16 / 12;
        P_SeiteBildSetzen(form, bx, zeile, FarbeFenster, true, f_TextEinzahl(hinweis),
                          ok ? "ErgOK" : "ErgNOK", 19, 19);
    }
}

// ---- where to find ---------------------------------------------------------------------------

void P_WoFindeZeile(int aktion, int seite, const void* feld, std::int64_t meldung, int raum, int wert,
                    int aufstellraum) {
    // Counted from 0, the message text is field 6 and the target starts at field 10. The order
    // from there on must match the values bound on page 131, or a chosen line would jump to the
    // wrong place.
    AuswahlListe.Add("100000;;00;Aw_WoFiGoto;;;" + f_MeldungsText(meldung) + ";;;;" + std::to_string(aktion) +
                     ";" + std::to_string(seite) + ";" + std::to_string(aufstellraum) + ";" +
                     std::to_string(raum) + ";" + std::to_string(wert) + ";" + Identitaet(feld) + ";");
}

// Both result lists get the same targets, so the list number is not used. An invalid room leaves
// the list empty.
void P_LvbWoFindeListe(int) {
    AuswahlListe.Clear();
    const int n = Lvb();
    if (!EDaten->LvbE.InRange(n)) return;
    TLvbE& lvb = EDaten->LvbE[n];
    TRaumE& r1 = lvb.RaumE[1];
    P_WoFindeZeile(0, 120, &r1.RVolE, 80010, 1, 0, n);
    if (f_LvbKategorie3(n)) {
        for (int r = 2; r <= 10; ++r) {
            // Only the first room without a kind is offered: with rooms 2 and 3 set and 4 unset,
            // the line leads to room 4 and the search ends.
            if (lvb.RaumE[r].RBezE.Nr != -1) continue;
            P_WoFindeZeile(0, 120, &lvb.RaumE[r].RBezE, 80020, r, 0, n);
            break;
        }
    }
    const auto zuAb = [&](int richtung) {
        const TAuswahl& art = richtung == 1 ? r1.RZulArtE : r1.RAblArtE;
        const int code = art.Nr;
        // The units digit decides the kind of air path, so 2 and 12 are treated alike. Negative
        // codes, meaning not chosen, are kept apart, and a digit other than 2, 3 or 4 adds no
        // line.
        const int einer = code < 0 ? -1 : code % 10;
        const int oeffnungsSeite = richtung == 1 ? 48 : 51;
        if (code < 0) {
            P_WoFindeZeile(0, 47, &art, richtung == 1 ? 80030 : 80060, 1, 0, n);
        } else if (einer == 2) {
            // The line must point at the field the opening page shows in its current input mode,
            // or there would be nothing to focus.
            const bool mass = r1.RLOeffBerE[richtung].OeffBerAuswahl.Nr == 1;
            P_WoFindeZeile(0, oeffnungsSeite, Massfeld(r1.RLOeffE[richtung].QS, mass),
                           richtung == 1 ? 80040 : 80070, 1, richtung, n);
        } else if (einer == 3) {
            TLKanE& kanal = lvb.LKanE[richtung][1];
            // No input mode is asked for the duct; a value above 0 in QX decides which field is
            // meant.
            const bool mass = f_Groesser(kanal.QS.QX.Wert, 0);
            P_WoFindeZeile(0, oeffnungsSeite, Massfeld(kanal.QS, mass), richtung == 1 ? 80050 : 80080, 1, 1,
                           n);
            P_WoFindeZeile(0, oeffnungsSeite, &kanal.L, richtung == 1 ? 80052 : 80082, 1, 1, n);
        } else if (einer == 4) {
            P_WoFindeZeile(0, 47, &art, richtung == 1 ? 30000 : 80090, 1, 0, n);
        }
    };
    zuAb(1);
    zuAb(2);
    AuswahlListe.Add("-2;;00;;;;");
    // The last line has no page and no field; it triggers action 31, the same as the recalculation
    // button on page 131.
    P_WoFindeZeile(31, 0, nullptr, 80100, 1, 0, n);
}

void P_LvbWoFindeListe1() {
    P_LvbWoFindeListe(1);
}

void P_LvbWoFindeListe2() {
    P_LvbWoFindeListe(2);
}

void P_LvbErgebnisZeileGewaehlt() {
    const int aktion = f_ZuGanzzahl(LvbWoFindeAktion.Wert);
    const int seite = f_ZuGanzzahl(LvbWoFindeSeite.Wert);
    const int aufstellraum = f_ZuGanzzahl(LvbWoFindeLvb.Wert);
    const int raum = f_ZuGanzzahl(LvbWoFindeRaum.Wert);
    const int wert = f_ZuGanzzahl(LvbWoFindeWert.Wert);
    // Text that is not a number gives 0 and so a null pointer.
    const std::uintptr_t feld = std::strtoull(LvbWoFindeFeld.Text.c_str(), nullptr, 10);
    // The presets hold only while the navigation runs: afterwards the current room is
    // the input pages' own again.
    if (aktion != 0) {
        // An action takes precedence over a page; when both are 0, nothing happens.
        LvbSatzVorgabe = aufstellraum;
        ShellServices().AktionAktivieren(aktion);
        LvbSatzVorgabe = -1;
    } else if (seite != 0) {
        LvbSatzVorgabe = aufstellraum;
        RaumNrVorgabe = raum;
        // Unlike the presets, this change of the current installation room stays after the jump.
        if (seite == 120 || seite == 47) EDaten->LvbAuswahl.Nr = aufstellraum;
        // Values above 0 are passed on, while 0 becomes -1: the opening lines pass their direction
        // 1 or 2, the room volume line passes 0.
        P_ZeigeSeite(seite, true, true, reinterpret_cast<void*>(feld), 0, wert > 0 ? wert : -1, -1, -1);
        LvbSatzVorgabe = -1;
        RaumNrVorgabe = -1;
    }
}

// The callbacks are called without arguments, so each part of the remarks has a function of its
// own.
void P_LvbBemerkungenTeil1Zeigen() {
    BemerkungenZeigen(1);
}

void P_LvbBemerkungenTeil2Zeigen() {
    BemerkungenZeigen(2);
}

void P_LvbNeuBerechnenKlick() {
    ShellServices().AktionAktivieren(31);
}

void P_LvbErgebnisSeitenRegistrieren() {
    // Ties the builders to their page numbers; 132 is also the number the details button on page
    // 131 opens.
    P_SeitenAufbauRegistrieren(131, P_SeiteLvbErgebnis);
    P_SeitenAufbauRegistrieren(132, P_SeiteLvbVerbund);
}

} // namespace ofenix
