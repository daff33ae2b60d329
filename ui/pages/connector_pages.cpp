/*
 * Builds the pages for the construction of the connecting pieces: the record list, category,
 * manufacturer and product, cross-sections, classification and walls. The opened element is turned
 * into a section index in `AktAbs`, from which the parameterless reactions take their section;
 * they pass the change on to the shared section rules and then withdraw the calculation result.
 * Builders start with a common frame routine and stop when it reports that there is no connecting
 * piece. That routine, the index lookup and the list builder also serve the geometry pages.
 * Registration at the end assigns the builders to page numbers.
 */
#include "ui/pages/assignment_page.h"
#include "ui/pages/connector_pages.h"

#include "calc/calc_state.h"
#include "common/code_maps.h"
#include "common/common_services.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "common/page_layout.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_helpers.h"
#include "common/text_table.h"
#include "components/component_services.h"
#include "components/cross_sections.h"
#include "components/designations.h"
#include "components/standard_options.h"
#include "components/wall_materials.h"
#include "model/common_data.h"
#include "model/component_descriptions.h"
#include "model/designations.h"
#include "model/element_assignment.h"
#include "model/element_numbering.h"
#include "model/project_files.h"
#include "model/project_record.h"
#include "model/user_config.h"
#include "model/value_texts.h"
#include "ui/data/list_values.h"
#include "ui/data/selection_lists.h"
#include "ui/data/text_keys.h"
#include "ui/framework/base_form.h"
#include "ui/framework/design.h"
#include "ui/framework/field_placement.h"
#include "ui/framework/layout_kit.h"
#include "ui/framework/list_fields.h"
#include "ui/framework/page_display.h"
#include "ui/framework/page_state.h"
#include "ui/framework/page_table.h"
#include "ui/framework/value_field.h"
#include "ui/framework/window_placement.h"
#include "ui/pages/cross_section_proposal.h"
#include "ui/pages/page_services.h"
#include "ui/pages/picture_panels.h"
#include "ui/pages/section_inputs.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <span>
#include <vector>

namespace ofenix {

// Selections of the manufacturer list page. They live at namespace level because the take-over
// reaction finds the two list fields by the addresses of these objects; a local copy would not be
// found.
TAuswahl VerbHerstellerAuswahl;
TAuswahl VerbFavoritAuswahl;

namespace {

// Used as the upper bound of a selection where no real limit applies.
constexpr std::int32_t Groesste = std::numeric_limits<std::int32_t>::max();
// List number of the full manufacturer catalogue. The product lists follow above it, ten numbers
// per manufacturer, starting from 100001.
constexpr std::int32_t HerstellerListe = 100000;

std::string Einzahl(int eintrag) {
    return f_TextEinzahl(Tst[eintrag]);
}

// The record behind `AktAbs`, or that of the first connecting piece when the index is outside the
// array, so the info buttons always have a record to read.
TAKManE& M() {
    return EDaten->AKManE[EDaten->AKManE.InRange(AktAbs) ? AktAbs : f_AKIndexVerb(1)];
}

void SeiteZeigen(int seite) {
    P_ZeigeSeite(seite, true, true, nullptr, 0, -1, -1, -1);
}

// The form's usable height and width; 0 without a form.
std::int32_t Hoehe(const TzqForm* form) {
    return form ? form->InnenHoehe : 0;
}

// The elements of the construction record of section Abs.
std::string Elemente(int Abs) {
    return P_VManSatzElemente(Abs);
}

} // namespace

// A negative page argument is passed on as -1, meaning no element was given. Record numbers count
// from 1; a number outside the list, or an empty list, falls back to record 1. The section index
// is both stored in `AktAbs` and returned, so calling this has an effect even when the result is
// ignored.
int f_VerbAbsDerSeite(std::span<const TE2BVar> liste) {
    const int r = f_E2BSatzIndex(SeitenArg1 >= 0 ? SeitenArg1 : -1, liste);
    AktAbs = f_AKIndexVerb(r >= 1 && r <= static_cast<int>(liste.size()) ? r : 1);
    return AktAbs;
}

int f_VManAbsDerSeite() {
    const auto& liste = EDaten->E2B.VManES;
    return f_VerbAbsDerSeite(std::span<const TE2BVar>(liste.data(), liste.Count));
}

// Draws the frame and, if wanted, the navigation row, and hands back the column and row where the
// content begins. On false the page already carries the notice that there is no connecting piece,
// and the caller must return without adding anything.
bool f_VerbSeiteBeginnen(TzqForm* form, std::int32_t hoehe, bool navi, std::int32_t& spalte,
                         std::int32_t& zeile) {
    spalte = 16;
    P_SeitenRahmen(form, -1, -1, -1, hoehe, spalte, true);
    // With navigation buttons the content starts one line lower; without them it begins at the
    // top.
    zeile = navi ? f_ZeilenHoehe() : 0;
    if (navi) {
        std::int32_t x = 0;
        P_NaviButtonsVormerken(form, zeile, x);
    }
    if (f_MitVerbindungsstueck()) return true;
    P_LeerTextFeld(form, zeile, spalte, true);
    P_Text(form, zeile, spalte, f_TextVerbindungsstueckFehlt(), true, 0);
    P_Trennlinie(form, zeile, 1, true);
    return false;
}

void P_VerbSatzListe(TzqForm* form, std::span<TE2BVar> saetze, std::int32_t anzahl, std::int32_t hilfe,
                     std::uint8_t seite, const TRueckruf& beiAenderung, std::string (*zeilenText)(int Abs)) {
    std::int32_t knoepfe = 3;
    P_SeitenRahmen(form, -1, -1, -1, -1, knoepfe, true);
    std::int32_t zeile = f_ZeilenHoehe();
    std::int32_t x = 0;
    P_NaviButtonsVormerken(form, zeile, x);
    SeitenTitel = f_TextMehrzahl(f_TextVerbindungsstueckAbschnitte()) + " " + f_TextMehrzahl(Tst[2056]);
    P_KopfZeile(form, zeile, Tst[90], "");
    // The stored count may not run past the array, since `saetze[i - 1]` is accessed without a
    // further check.
    anzahl = std::min<std::int32_t>(anzahl, static_cast<std::int32_t>(saetze.size()));
    for (int i = 1; i <= anzahl; ++i) {
        const std::int32_t anfang = zeile;
        // Field and text start on the same row but grow independently, so each advances its own
        // copy.
        std::int32_t feldZeile = anfang, textZeile = anfang;
        P_ElementFeld(form, feldZeile, 3, "3.8", Tst[1468], &saetze[i - 1], {hilfe}, beiAenderung, {}, seite,
                      true, i, "");
        // The text function expects a section index, not the record number, hence the conversion
        // of `i`.
        P_TextMitNummer(form, textZeile, 14, zeilenText(f_AKIndexVerb(i)), i, true, 0);
        // The next entry starts below the taller of the two, but at least 72 further down. From
        // 100, a field ending at 130 and a text ending at 190 give 190; a text ending at 150 gives
        // 172.
        zeile = std::max({anfang + 72, feldZeile, textZeile});
    }
}

// ---- change and display reactions ----------------------------------------------------------

void P_VManZuordnungGeaendert() {
    // Nothing is touched until the change is confirmed. After a refusal the calculated result
    // stays valid.
    if (!f_E2BZuordnungBestaetigt(80)) return;
    P_E2BZuordnungAufraeumen(80, f_AktuellerE2BSatz());
    P_ErgebnisVerwerfen();
}

void P_VerbKategorieGeaendert() {
    // The section rules run first because they may change further values of the section; the
    // result is withdrawn after that.
    P_AbschnittBauartGeaendert(AktAbs);
    P_ErgebnisVerwerfen();
}

void P_VerbHerstellerGeaendert() {
    P_AbschnittHerstellerGeaendert(AktAbs);
    P_ErgebnisVerwerfen();
}

void P_VerbTypGeaendert() {
    P_AbschnittProduktGeaendert(AktAbs);
    P_ErgebnisVerwerfen();
}

void P_VerbQuerschnittGeaendert() {
    P_AbschnittUebernehmen(AktAbs, 0);
    P_ErgebnisVerwerfen();
}

void P_VerbHerstellerInfo() {
    EingabeSeitenDienste().ProduktInfoZeigen(M().HerstInfo.Text, M().HerstZusInfo.Text);
}

void P_VerbTypInfo() {
    EingabeSeitenDienste().ElementInfoZeigen(631, M().TypInfo.Text);
}

void P_KlassDetailsUmschalten() {
    TAuswahl& details = AktComData0.AlterSystemKlass[1];
    // Swaps 0 and 1. This affects only how much the classification page shows, so the page is
    // redrawn and the result kept.
    details.Nr = 1 - details.Nr;
    P_SeiteAktualisieren(false, nullptr);
}

// ---- texts and lists ------------------------------------------------------------------------

std::string f_VManZeilenText(int Abs) {
    // An index outside the array yields an empty line instead of an access beyond it.
    if (!EDaten->AKManE.InRange(Abs)) return {};
    const TAKManE& m = EDaten->AKManE[Abs];
    // The text is looked up through a local copy of the category, so preparing it for the list
    // does not alter the stored record.
    TAuswahl kategorie;
    P_AuswahlKategorieKopie(m.Kategorie, kategorie);
    const std::string art = f_AuswahlText(kategorie, {8012});
    const std::string produkt = f_Verkette({m.Hersteller.Text, " ", m.Typ.Text});
    const std::string querschnitt = f_AbschnittQuerschnittText(0, f_AbgasQuerschnittNr(Abs), Abs);
    return f_Verkette({art, "\r\n", produkt, "\r\n", querschnitt, "\r\n", f_ProduktBezeichnung(Abs)});
}

void P_VerbFavoritenLaden(bool melden, bool mitLoeschen, bool mitAndere) {
    if (P_ListeAusDateiLaden(f_BenutzerListenPfad("User_VER.csv"), false, mitLoeschen, mitAndere)) {
        // Three lines are just the fixed ones (delete, other, separator), present when both flags
        // are set. The favourites field, which asks for this message, sets both, so a count of 3
        // means there are no favourites yet.
        if (melden && AuswahlListe.Count() <= 3) P_MeldungNrVorbereiten(MeldungAchtung, Tst[931], 20160);
        return;
    }
    // A user who never kept a list has an empty one: the fixed lines are still offered.
    AuswahlListe.Clear();
    if (mitLoeschen) AuswahlListe.Add(ListenzeileLoeschen);
    if (mitAndere) AuswahlListe.Add(ListenzeileAndere);
    // The separator is added only when there is a fixed line above it; with both flags off the
    // list stays empty.
    if (mitLoeschen || mitAndere) AuswahlListe.Add(ListenzeileTrenner);
}

void P_VerbFavoritUebernehmen() {
    // Both fields are located through the addresses of their data, so this works only while the
    // manufacturer list page that was built with them is shown.
    TMV* oben = f_FeldZuDaten(&VerbHerstellerAuswahl);
    TMV* unten = f_FeldZuDaten(&VerbFavoritAuswahl);
    f_ListenFeldEintragenEinmalig(oben, unten, "", -1, true, -1);
    // The entry has changed the data behind the lists; the mark asks for them to be filled again.
    ListenNeuFuellen = true;
}

// ---- pages ----------------------------------------------------------------------------------

void P_VerbQuerschnittBlock(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, int b, int Abs) {
    // Other cross-section numbers than 1 and 2 are ignored, and `zeile` then stays where it was.
    if (!EDaten->AKManE.InRange(Abs) || b < 1 || b > 2) return;
    TAKManE& m = EDaten->AKManE[Abs];
    const int abgas = f_AbgasQuerschnittNr(Abs);
    // Manufacturer and product belong to the flue-gas cross-section. The other one gets only its
    // own cross-section rows.
    const bool rauch = b == abgas;
    // Conductivity and roughness are set before the rows that follow are built, so those work with
    // current values.
    P_AbsWaermeleitSetzen(Abs, b);
    P_AbsRauhigkeitSetzen(Abs, b);
    // With the filter value 2 in `NurLieferbare` the product field takes numbers only up to
    // 10000000. Which filter applies depends on the kind of section.
    const std::int32_t grenze =
        UserCfg.AKFilter[f_AKArt2(Abs) == 2 ? 2 : 1].NurLieferbare.Wert == 2 ? 10000000 : Groesste;

    if (rauch) {
        // Without a manufacturer the linked number is cleared, so no product list of an earlier
        // manufacturer lingers.
        if (m.Hersteller.Nr < 1) m.UeNaHerNr.Nr = 0;
        const std::int32_t oben = zeile;
        // Value 2 selects the full catalogue by its list number. Otherwise the list is filled by
        // the callback from the user's own file, with a message if it is empty. The extra button
        // leads to page 82 in both cases.
        const bool katalog = UserCfg.VerbHerListe.Nr == 2;
        P_AuswahlFeld(
            form, zeile, spalte, "N.X1", Tst[929], &m.Hersteller, -1, Groesste, {8020},
            {katalog ? HerstellerListe : 1}, P_VerbHerstellerGeaendert,
            katalog ? TRueckruf{} : TRueckruf([] { P_VerbFavoritenLaden(true, true, true); }),
            [] { SeiteZeigen(82); }, Tst[katalog ? 932 : 931], katalog ? "SB_F5ListeOri" : "SB_F5ListeFav", 0,
            "#V", true, {&m.UeNaHerNr}, 0, false);
        // Only an unset link is filled from the manufacturer; a number already there is kept,
        // because it decides which product list is offered. It must be settled here, before the
        // product field computes its list number.
        if (m.UeNaHerNr.Nr == 0) m.UeNaHerNr.Nr = m.Hersteller.Nr;
        std::string kennung;
        P_LuftfuehrungQuerschnittKennung(Abs, kennung);
        TAbschnittZiele ziele;
        P_AbschnittKatalogListe(Abs, abgas, 2, ziele);
        // The filter page 83 is reachable only once a manufacturer is chosen.
        const bool filterSeite = m.Hersteller.Nr >= 1;
        // The list number is derived from the linked manufacturer: number 7 gives 7 * 10 + 100001
        // = 100071.
        P_AuswahlFeld(form, zeile, spalte, "N.X1", Tst[2042], &m.Typ, -1, grenze, {8050},
                      {m.UeNaHerNr.Nr * 10 + 100001}, P_VerbTypGeaendert, {},
                      filterSeite ? TRueckruf([] { SeiteZeigen(83); }) : TRueckruf{},
                      filterSeite ? Tst[747] : "", filterSeite ? "SB_F5Filter" : "", 0, "V" + kennung, true,
                      TVerknuepfungen(std::span<const TWertRef>(ziele)), 0, false);
        // The info buttons go to the row remembered in `oben`, since both fields have moved
        // `zeile` on by now.
        if (!CommonServices().IstVaroVersion())
            P_AbschnittProduktKnoepfe(form, oben, Abs, P_VerbHerstellerInfo, P_VerbTypInfo);
    }

    // The wall page must match the cross-section: 85 is registered for number 1 and 86 for number
    // 2. Page 84 is the classification.
    P_AbschnittQuerschnittZeilen(form, zeile, spalte, Abs, b, P_VerbQuerschnittGeaendert, false, b == 1 ? 85 : 86,
                                 84);
    // The annular gap exists only between two cross-sections, and it is shown once, below the
    // flue-gas block.
    if (!rauch || f_AnzahlQuerschnitte(Abs) != 2) return;
    P_Trennlinie(form, zeile, 1, true);
    // Rounded before the comparison so that tiny differences do not decide: 0.00997 becomes 0.01
    // and brings no warning sign, 0.0099 does. The sign is tied to the gap materials 520 and 530,
    // while the value itself is shown for the others too.
    const double spalt = f_Gerundet(4, f_Ringspalt(Abs));
    if ((m.RiSpaMatE.Nr == 520 || m.RiSpaMatE.Nr == 530) && f_Kleiner(spalt, 0.01)) {
        std::int32_t x = 10;
        P_SeiteBildSetzen(form, x, zeile - 4, FarbeFenster, true, Einzahl(99) + " " + Einzahl(1758),
                          "Achtung1", 0, 0);
    }
    P_LinkerUndRechterText(form, zeile, spalte, Einzahl(1758), f_AnzeigeWertMitEinheit(1, 3, spalt), true, 0);
}

void P_SeiteVManListe(TzqForm* form) {
    // Uses the shared list builder with the construction records; an entry leads to page 81.
    TE2B& z = EDaten->E2B;
    P_VerbSatzListe(form, std::span<TE2BVar>(z.VManES.data(), z.VManES.Count), z.VManEN, 2840, 81,
                    P_VManZuordnungGeaendert, f_VManZeilenText);
    // Construction records whose flue lacks a dimension get one from their appliances.
    NachAufbauPruefung = f_QuerschnitteVervollstaendigen;
}

void P_SeiteVerbAufbau(TzqForm* form) {
    const int abs = f_VManAbsDerSeite();
    TAKManE& m = EDaten->AKManE[abs];
    const std::string elemente = Elemente(abs);
    const std::string mitSpalt = P_VManElementeMitSpalt(abs);
    SeitenTitel = f_VerbindungsstueckTitel(abs, 0, Einzahl(319), elemente);
    // Runs before the frame and thus even if the page ends early, unlike the take-over steps
    // further down.
    P_AbsKorrosionAbgleichen(abs);
    std::int32_t spalte = 0, zeile = 0;
    if (!f_VerbSeiteBeginnen(form, 26, true, spalte, zeile)) return;

    // The section's dependent values are brought up to date before fields and pictures read them.
    // The category is then brought to its code form, the one the selection field works with.
    P_AbschnittUebernehmen(abs, 1);
    P_ZugZahlAbgleichen(abs, true);
    m.Kategorie.Nr = f_SKatCode(m.Kategorie.Nr);
    std::string kennung;
    P_LuftfuehrungQuerschnittKennung(abs, kennung);
    P_AuswahlFeld(form, zeile, spalte, "N.X2", Tst[1040], &m.Kategorie, 1, Groesste, {8012},
                  {f_AuswahlListe8012()}, P_VerbKategorieGeaendert, {}, {}, "", "", 0, kennung, true, {}, 0,
                  false);

    TAuswahl kategorie;
    P_AuswahlKategorieKopie(m.Kategorie, kategorie);
    // The same `bildX` is handed through the three calls, which share one row: category, moisture
    // behaviour and pressure class.
    std::int32_t bildX = 10;
    P_SeiteBildSetzen(form, bildX, 12, FarbeFenster, true, f_AuswahlText(kategorie, {8012}),
                      f_SchornsteinKategorieSchluessel(f_SKatCode(m.Kategorie.Nr)), 0, 0);
    P_SeiteBildSetzen(form, bildX, 12, FarbeFenster, true, Einzahl(m.FU.Nr == 2 ? 735 : 734),
                      f_FeuchteSchluessel(m.FU.Nr), 0, 0);
    P_SeiteBildSetzen(form, bildX, 12, FarbeFenster, true, f_AuswahlText(m.NPH, {8130}),
                      f_DruckKlasseSchluessel(m.NPH.Nr), 0, 0);

    // On an assignment page the half line after each rule is saved, leaving more room for the
    // list.
    const bool listenSeite = f_IstE2BSeite(TzqForm::SeitenNr(form));
    const auto blockAnfang = [&] {
        P_Trennlinie(form, zeile, 1, true);
        if (!listenSeite) P_HalbeZeile(zeile);
    };
    if (f_HatQuerschnitt(abs, 1)) {
        blockAnfang();
        // A heading naming the branch is needed only to tell two cross-sections apart.
        if (f_AnzahlQuerschnitte(abs) == 2)
            P_FetterLinkerText(form, zeile, spalte, f_ErsterGross(f_ZweigText(abs, 1, false)), true);
        P_VerbQuerschnittBlock(form, zeile, spalte, 1, abs);
    }
    if (f_HatQuerschnitt(abs, 2)) {
        blockAnfang();
        if (f_AnzahlQuerschnitte(abs) == 2)
            P_FetterLinkerText(form, zeile, spalte, f_ErsterGross(f_ZweigText(abs, 2, false)), true);
        P_VerbQuerschnittBlock(form, zeile, spalte, 2, abs);
    } else if (!mitSpalt.empty()) {
        // The outer pipe of pieces with an annular gap, though their category has none.
        P_Trennlinie(form, zeile, 1, true);
        // Names the pieces concerned only if they are not all the pieces of this record; otherwise
        // the page title already says it.
        if (mitSpalt != elemente)
            P_Text(form, zeile, spalte, Einzahl(797) + " " + f_VerbindungsstueckBezeichnung(mitSpalt, 1, ""),
                   true, 0);
        P_FetterLinkerText(form, zeile, spalte, Einzahl(1244), true);
        P_VerbQuerschnittBlock(form, zeile, spalte, 2, abs);
    }
    if (f_BezeichnungMoeglich(abs)) {
        // The row is placed with the form's inner height in mind; without a form that height is 0.
        zeile = f_BlockOben(Hoehe(form), zeile, 4);
        P_Trennlinie(form, zeile, 1, true);
        P_KleinerAbstand(zeile);
        P_FunktionsZeileMitButton(form, zeile, spalte, "N.X1", Tst[200], {8560}, {}, {}, {}, "", "", 87,
                                  &m.XCE, f_ProduktBezeichnungNachModus(abs), true, 0, false);
    }
    NachAufbauPruefung = f_SeiteQuerschnittNachpruefen;
}

void P_SeiteVerbHerstellerListe(TzqForm* form) {
    // Called for its effect on `AktAbs`; the returned index is not needed here.
    f_VManAbsDerSeite();
    // The loader is passed without message and without the fixed lines, so this page lists only
    // the user's own entries.
    P_HerstellerListenSeite(form, f_BenutzerListenPfad("User_VER.csv"), UserCfg.VerbHerListe,
                            VerbHerstellerAuswahl, VerbFavoritAuswahl, 40030, "V", P_VerbFavoritUebernehmen,
                            [] { P_VerbFavoritenLaden(false, false, false); });
}

void P_SeiteVerbKlassifizierung(TzqForm* form) {
    const int abs = f_VManAbsDerSeite();
    TAKManE& m = EDaten->AKManE[abs];
    SeitenTitel =
        f_VerbindungsstueckTitel(abs, f_AbgasQuerschnittNr(abs), f_TextMehrzahl(Tst[1608]), Elemente(abs));
    std::int32_t spalte = 0, zeile = 0;
    if (!f_VerbSeiteBeginnen(form, 26, true, spalte, zeile)) return;

    // Must precede the pictures, which show moisture behaviour and pressure class of the updated
    // section.
    P_AbschnittUebernehmen(abs, 1);
    std::int32_t bildX = 10;
    P_SeiteBildSetzen(form, bildX, 15, FarbeFenster, true, Einzahl(m.FU.Nr == 2 ? 735 : 734),
                      f_FeuchteSchluessel(m.FU.Nr), 0, 0);
    P_SeiteBildSetzen(form, bildX, 15, FarbeFenster, true, f_AuswahlText(m.NPH, {8130}),
                      f_DruckKlasseSchluessel(m.NPH.Nr), 0, 0);

    const std::string titel = "[@F+]" + Einzahl(1608);
    if (f_BezeichnungMoeglich(abs)) {
        if (f_ZweiQuerschnitte(abs)) {
            // Stays empty when the classification covers neither the whole section nor the second
            // cross-section; the text row is drawn all the same.
            std::string hinweis;
            if (f_AbsKlassifizGesamt(abs))
                hinweis = Einzahl(1096) + "////" + f_MeldungsText(40515);
            else if (f_AbsKlassifizFuer2(abs))
                hinweis = Einzahl(1097) + "////" + f_MeldungsText(40516);
            P_AuswahlFeld(form, zeile, spalte, "N.X1", titel, &m.KlassifizFuer, 1, Groesste, {8120}, {8120},
                          P_FeldErgebnisVerwerfen, {}, {}, "", "", 0, "", true, {}, 0, false);
            P_HalbeZeile(zeile);
            P_Text(form, zeile, spalte, hinweis, true, 0);
        } else {
            P_LinkerUndRechterText(form, zeile, spalte, titel, f_MeldungsText(40517), true, 0);
        }
        // Both variants above end at this fixed row, so the classification lines start at the same
        // height with one or two cross-sections.
        zeile = 126;
    } else {
        P_LinkerText(form, zeile, spalte, titel, true, 0);
    }
    P_Trennlinie(form, zeile, 1, true);

    // The detail switch comes from the shared display state, and the callback flips it and
    // rebuilds the page.
    P_KlassifizierungsZeilen(form, zeile, spalte, abs, AktComData0.AlterSystemKlass[1].Nr != 0,
                             P_KlassDetailsUmschalten);

    P_Trennlinie(form, zeile, 1, true);
    const std::string bezeichnung = f_ProduktBezeichnung(abs);
    // An empty designation would leave a bare label between two rules, so row and rule are both
    // dropped.
    if (!bezeichnung.empty()) {
        P_LinkerUndRechterText(form, zeile, spalte, Einzahl(1608), bezeichnung, true, 0);
        P_Trennlinie(form, zeile, 1, true);
    }
    const bool deutsch = UserCfg.Sprache.Nr == 1;
    // The designation is offered for editing only when its text is longer than five characters;
    // with exactly five the approvals field appears instead. In German both carry the same label,
    // in other languages each has its own.
    if (m.XCE.Text.size() > 5)
        P_TextFeld(form, zeile, spalte, "N.X1", Tst[deutsch ? 2142 : 444], &m.XCE, {8197},
                   P_FeldErgebnisVerwerfen, {}, {}, "", "", 0, true, 0);
    else
        P_TextFeld(form, zeile, spalte, "N.X1", Tst[deutsch ? 2142 : 2339], &m.Zulassungen, {8198},
                   P_FeldErgebnisVerwerfen, {}, {}, "", "", 0, true, 0);
}

void P_SeiteVerbWand(TzqForm* form, int Abs, int b) {
    // Set from the parameter rather than looked up, because the reactions of the wall fields work
    // on the section being shown.
    AktAbs = Abs;
    SeitenTitel = f_VerbindungsstueckTitel(Abs, 0, f_AbschnittTypText(Abs, b, true), Elemente(Abs));
    std::int32_t spalte = 0, zeile = 0;
    // The frame comes first in the condition, so it is drawn even when section or cross-section
    // number is out of range; only the fields are then left out.
    if (!f_VerbSeiteBeginnen(form, 17, true, spalte, zeile) || !EDaten->AKManE.InRange(Abs) || b < 1 || b > 2)
        return;
    TAKManE& m = EDaten->AKManE[Abs];

    P_AbschnittUebernehmen(Abs, 1);
    // The key passed on is "VU" for moisture value 2 and "VN" for the others.
    P_AbschnittWandFelder(form, zeile, spalte, Abs, b, std::string("V") + (m.FU.Nr == 2 ? "U" : "N"), 0, 0.001,
                          0.01);
    if (f_ZweiterZweigAktiv(Abs, b)) {
        P_Trennlinie(form, zeile, 1, true);
        P_AuswahlFeld(form, zeile, spalte, "N.X1", Tst[741], &m.XXL, -1, Groesste, {8178}, {8178},
                      P_FeldErgebnisVerwerfen, {}, {}, "", "", 0, "", true, {}, 0, false);
    }
}

void P_VerbindungsstueckSeitenRegistrieren() {
    P_SeitenAufbauRegistrieren(80, P_SeiteVManListe);
    P_SeitenAufbauRegistrieren(81, P_SeiteVerbAufbau);
    P_SeitenAufbauRegistrieren(82, P_SeiteVerbHerstellerListe);
    P_SeitenAufbauRegistrieren(84, P_SeiteVerbKlassifizierung);
    // Pages 85 and 86 share one builder and differ only in the cross-section number. The section
    // is looked up at each build, not at registration.
    P_SeitenAufbauRegistrieren(85, [](TzqForm* form) { P_SeiteVerbWand(form, f_VManAbsDerSeite(), 1); });
    P_SeitenAufbauRegistrieren(86, [](TzqForm* form) { P_SeiteVerbWand(form, f_VManAbsDerSeite(), 2); });
    // Product lists show the third column the user's filter of the section's kind asks for.
    AuswahlDienste().AktuellerAbschnitt = [] { return AktAbs; };
}

} // namespace ofenix
