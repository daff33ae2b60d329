/*
 * Builds four heat-generator pages (record list, general data, product filter, own manufacturer
 * list) and handles the changes made on them. The builders of the single-record pages fix the
 * record in AktWerzNr, and the reactions and button handlers find it again through
 * f_WerzReaktionsSatz. Choosing a product line fills the catalogue copy WerzH; P_WerzTypGeaendert
 * then merges that copy into the entered record WerzE, guided by bits in the status words. The
 * general page repeats the merge in copy mode when it opens. Reactions that alter input discard
 * the calculated results.
 */
#include "ui/pages/assignment_page.h"
#include "ui/pages/heat_generator_pages.h"

#include "calc/calc_state.h"
#include "common/code_maps.h"
#include "common/common_services.h"
#include "common/flag_words.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "common/page_layout.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_helpers.h"
#include "common/text_table.h"
#include "components/classification_input.h"
#include "components/heat_generator_predicates.h"
#include "components/input_page_rules.h"
#include "components/load_stages.h"
#include "ui/pages/tiled_stove_pages.h"
#include "components/tiled_stove.h"
#include "model/category_texts.h"
#include "model/component_descriptions.h"
#include "model/component_rules.h"
#include "model/designations.h"
#include "model/element_assignment.h"
#include "model/element_numbering.h"
#include "model/project_files.h"
#include "model/project_record.h"
#include "model/shell_services.h"
#include "model/user_config.h"
#include "model/value_texts.h"
#include "platform/rtl/strings.h"
#include "ui/data/list_values.h"
#include "ui/data/selection_lists.h"
#include "ui/framework/base_form.h"
#include "ui/framework/design.h"
#include "ui/framework/field_placement.h"
#include "ui/framework/layout_kit.h"
#include "ui/framework/list_fields.h"
#include "ui/framework/page_display.h"
#include "ui/framework/page_state.h"
#include "ui/framework/page_table.h"
#include "ui/framework/value_commit.h"
#include "ui/framework/value_field.h"
#include "ui/framework/window_placement.h"
#include "ui/pages/page_services.h"
#include "ui/pages/picture_panels.h"

#include <algorithm>
#include <limits>
#include <span>
#include <type_traits>
#include <variant>
#include <vector>

namespace ofenix {

// These two selections belong to no project record. The lists of the favourites page are bound to
// them, and P_WerzFavoritUebernehmen finds both list fields again by their addresses, so they have
// to outlive the page.
TAuswahl WerzHerstellerAuswahl;
TAuswahl WerzFavoritAuswahl;

namespace {

constexpr std::int32_t GroessteZahl = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t BrennstoffListe = 6050;

// Does no range check of its own: callers pass a checked index or the one from Satz(), which falls
// back to 1.
TWerzE& E(int n) {
    return EDaten->WerzE[n];
}

int Satz() {
    return f_WerzReaktionsSatz();
}

std::string Einzahl(int eintrag) {
    return f_TextEinzahl(Tst[eintrag]);
}

// The text of a line of an in-memory catalogue list; empty when the list has no such line.
std::string ListenText(std::int32_t liste, std::int32_t nr) {
    std::string block;
    if (!f_KatalogBlockLesen(liste, block)) return {};
    TAuswRec rec;
    std::size_t anfang = 0;
    while (anfang < block.size()) {
        std::size_t ende = block.find('\n', anfang);
        // The last line may lack a line feed; it then ends with the block, and the start index
        // moves past the block's size, which ends the loop.
        if (ende == std::string::npos) ende = block.size();
        std::string_view zeile(block.data() + anfang, ende - anfang);
        anfang = ende + 1;
        if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
        P_KatalogZeileLesen(zeile, liste, true, rec);
        // Lines without a defined value cannot match, so they are ruled out before the comparison.
        if (!f_Undefiniert(rec.Wert) && f_Gleich(rec.Wert, nr)) {
            std::string text;
            P_AuswahlRecText(rec, text);
            return text;
        }
    }
    return {};
}

void SeiteZeigen(int seite) {
    P_ZeigeSeite(seite, true, true, nullptr, 0, -1, -1, -1);
}

} // namespace

// Compares whole numbers field by field, not substrings: in "12,7" the number 7 is found, but 1 is
// not. An empty list gives false.
bool f_HerstellerInListe(const std::string& liste, std::int32_t nr) {
    std::string rest = liste, teil;
    while (!rest.empty()) {
        P_SchneideFeldAb(rest, ",", teil);
        if (f_LiesGanzzahl(teil) == nr) return true;
    }
    return false;
}

// ---- change reactions -----------------------------------------------------------------------

int f_WerzReaktionsSatz() {
    // Falls back to record 1 when AktWerzNr is out of range, so the reactions get an index without
    // having to handle a missing record.
    return EDaten->WerzE.InRange(AktWerzNr) ? AktWerzNr : 1;
}

// Drops the first semicolon field of the selected line's remainder: "5;abc;d" gives "abc;d". The
// cutting works on a copy, so AuswRec.Rest keeps its full text for later readers.
std::string f_HerstellerInfoAusAuswahl() {
    std::string rest = AuswRec.Rest, erstes;
    P_SchneideFeldAb(rest, ";", erstes);
    return rest;
}

// The refresh comes last so that the page is redrawn from the changed state, after the old results
// have been discarded.
void P_WerzKnopfGeaendert() {
    P_SetzeGeaendert(true);
    SitzungAktuell = false;
    P_WerzEingabeGeaendert();
    P_SeiteAktualisieren(false, nullptr);
}

void P_WerzEingabeGeaendert() {
    P_ErgebnisVerwerfen();
    P_RaumErgebnisVerwerfen(0);
}

void P_WerzSatzZuordnungGeaendert() {
    // Without confirmation the reaction ends here: neither the assignment is tidied up nor are
    // results discarded.
    if (!f_E2BZuordnungBestaetigt(57)) return;
    P_E2BZuordnungAufraeumen(57, f_AktuellerE2BSatz());
    P_WerzEingabeGeaendert();
}

// KategorieVorwahl is what the user picks, Kategorie the kind in effect. Fuel, product and curves
// are reset just when the number really differs, so picking the same kind again keeps them.
void P_WerzKategorieGeaendert() {
    const int n = Satz();
    TWerzE& w = E(n);
    if (AlterWert.Zahl != NeuerWert.Zahl) {
        w.Kategorie = w.KategorieVorwahl;
        const std::int32_t art = w.Kategorie.Nr;
        if (art == 80) w.Brennstoff.Nr = 80;
        // A pellet boiler or stove burns pellets, not the group's first solid fuel, log wood.
        if (art == 57 || art == 58) w.Brennstoff.Nr = 85;
        // The current fuel survives a change of kind if the new kind allows it; otherwise the
        // first allowed fuel replaces it. The table is read from index 1. This check runs after
        // the fixed presets above, so they have to pass it as well.
        if (!f_BrennstoffZulaessig(art, w.Brennstoff.Nr)) {
            TZulBrennstoffe zulaessig;
            P_ZulBrennstoffe(art, zulaessig);
            w.Brennstoff.Nr = zulaessig[1];
        }
        // The product goes with the old kind. Number and text are cleared together because
        // P_WerzSatzText prints the text without looking at the number.
        w.Typ.Nr = 0;
        w.Typ.Text.clear();
        // Yes/no values hold 2 for yes and 1 for no, here and in the other two-state fields of
        // this file; 0 is not the "no" value.
        w.MitGeblaese.Wert = f_WKatGruppeA(art) ? 2 : 1;
        w.PWGeregelt.Wert = 1;
        P_WerzUebernahmeFelderMarkieren(n);
        P_WerzAbgasWerteMarke2(n);
        P_WerzAbgasWerteSperren(n);
        P_WerzKennlinienSetzen(n, 0, true);
        P_KlassifizierungAusWerz();
        P_WerzEingabeGeaendert();
    }
    P_WerzEingabeGeaendert();
}

void P_WerzHerstellerGeaendert() {
    const int n = Satz();
    TWerzE& w = E(n);
    P_HerstellerWahlSetzen(w);
    // A number above 0 stands for a manufacturer chosen from a list. If its info text contains a
    // marked passage, that passage is shown to the user at once as message 15100.
    if (w.Hersteller.Nr > 0) {
        std::string info = EingabeSeitenDienste().TextVerweiseAufloesen(AuswRec.Info, 1), markiert;
        P_HoleMarkiertenText(info, markiert);
        if (!markiert.empty()) f_MeldungNrZeigen(MeldungOK, Tst[2253], 15100, {markiert});
    }
    if (!f_WerzProduktGewaehlt(n)) {
        P_WerzUebernahmeFelderMarkieren(n);
        P_WerzAbgasWerteEntsperren(n);
    }
    TRSS& rss = EDaten->RSSE[n];
    // A back-flow preventer recorded as built into the generator disappears with the old
    // manufacturer. One recorded as a separate device (ImWErz 1) stays.
    if (rss.Vorh.Wert == 2 && rss.ImWErz.Wert == 2) rss.Vorh.Wert = rss.ImWErz.Wert = 1;
    P_WerzEingabeGeaendert();
}

void P_WerzTypGeaendert() {
    const int n = Satz();
    TWerzE& w = E(n);
    // Remembers the outlet size before the take-over can overwrite it; the comparison near the end
    // needs the old values.
    const double altX = w.QS[1].QX.Wert, altY = w.QS[1].QY.Wert;
    w.TypInfo.Text.clear();
    w.TypZusInfo.Text.clear();
    // Put together before the branches below, because one of them clears the type text.
    const std::string titel = f_Verkette({w.Hersteller.Text, " ", w.Typ.Text});
    // The entry -1 is stored as 0 with an empty text, so it leaves no product behind.
    if (w.Typ.Nr == -1) {
        w.Typ.Nr = 0;
        w.Typ.Text.clear();
    } else if (w.Typ.Nr > 0) {
        // Mode "false" consumes the catalogue's instructions. It has to happen in this reaction,
        // right after the choice, since the list has just filled the catalogue copy.
        P_WerzKatalogUebernehmen(n, false);
        // The type number is appended as a last field, so "abc" with type 512 becomes "abc;512".
        // The info button of the general page passes exactly this string on.
        w.TypInfo.Text = AuswRec.Rest + ";" + f_ZahlText(w.Typ.Nr);
        std::string info = EingabeSeitenDienste().TextVerweiseAufloesen(AuswRec.Info, 0), markiert;
        P_HoleMarkiertenText(info, markiert);
        w.TypZusInfo.Text = info;
        if (!markiert.empty()) f_MeldungNrZeigen(MeldungOK, titel, 15100, {markiert});
    }
    if (!f_WerzProduktGewaehlt(n)) {
        P_WerzUebernahmeFelderMarkieren(n);
        P_WerzAbgasWerteEntsperren(n);
        if (w.Hersteller.Nr <= 0)
            f_MeldungNrZeigen(MeldungOK, f_Verkette({w.Hersteller.Text, " ", w.Typ.Text}), 20500);
    }
    P_KlassifizierungAusWerz();
    // The dimensions in the classification are dropped just when the take-over really changed the
    // outlet width or height; a choice with the same outlet keeps them.
    if (!f_Gleich(altX, w.QS[1].QX.Wert) || !f_Gleich(altY, w.QS[1].QY.Wert))
        P_KlassQuerschnittsMasseLoeschen();
    P_WerzEingabeGeaendert();
}

void P_WerzBrennstoffGeaendert() {
    P_KlassifizierungAusWerz();
    P_WerzEingabeGeaendert();
}

// ---- texts and lists ------------------------------------------------------------------------

void P_WerzSatzText(int n, std::string& text) {
    text.clear();
    if (!EDaten->WerzE.InRange(n)) return;
    const TWerzE& w = E(n);
    const std::string art = f_AuswahlText(w.Kategorie, {f_WerzArtenKatalogNr()});
    const std::string brennstoff = f_InKlammern(f_AuswahlText(w.Brennstoff, {BrennstoffListe}), "(", ")");
    // Gives three lines: kind with fuel in brackets, manufacturer with type, output range. An
    // index out of range leaves the text empty.
    text = f_Verkette({art, " ", brennstoff, "\r\n", w.Hersteller.Text, " ", w.Typ.Text, "\r\n",
                       f_WaermeerzeugerBereichText(n), "\r\n"});
}

// Turns a manufacturer list and a kind into a letter filter and the numbers of the product lists
// to load. For "3,7" and kind 10 the kinds 10 and 16 are taken: the filter is "+JP" and the lists
// are 200310, 200710, 200316, 200716, followed by zeros in the unused places.
void P_WerzKennungenZerlegen(std::string_view liste, std::int32_t art, std::string& filter,
                             TWerzListen& listen) {
    static constexpr std::int32_t StandardArten[] = {10, 16, 20, 26, 30, 31, 32, 33, 34, 40, 41, 42, 43,
                                                     44, 50, 51, 52, 53, 54, 57, 58, 60, 70, 80, 91, 100};
    std::vector<std::int32_t> hersteller;
    std::string rest(liste), teil;
    // At most 71 manufacturers are taken; further ones in the text are ignored, so the order of
    // the text matters.
    while (!rest.empty() && hersteller.size() < 71) {
        P_SchneideFeldAb(rest, ",", teil);
        const std::int32_t m = f_LiesGanzzahl(teil);
        // Entries of 0 or below name no manufacturer with product lists and are left out.
        if (m > 0) hersteller.push_back(m);
    }
    filter.clear();
    listen.fill(0);
    std::size_t platz = 0;
    const auto artAufnehmen = [&](std::int32_t c) {
        // One character per kind: 10 becomes 'J', 26 becomes 'Z'. Kinds from 64 up give bytes
        // beyond ASCII, so the filter must be handled as bytes, not as readable text.
        filter += static_cast<char>(c + 64);
        // The numbers are grouped by kind, manufacturers inside. Once the array is full, further
        // numbers are dropped silently while the filter still receives its letter.
        for (const std::int32_t m : hersteller)
            if (platz < listen.size()) listen[platz++] = 200000 + 100 * m + c;
    };
    if (art == 99) {
        for (const std::int32_t c : StandardArten)
            artAufnehmen(c);
        // The plus sign marks a filter that covers several kinds; the single kind in the last
        // branch gets its bare letter.
        filter.insert(0, "+");
    } else if (art == 30 || art == 40 || art == 50) {
        // A group number covers its whole decade, so 30 takes 30 to 39, including codes that do
        // not appear in the table above.
        for (std::int32_t c = art; c <= art + 9; ++c)
            artAufnehmen(c);
        filter.insert(0, "+");
    } else if (art == 10 || art == 20) {
        artAufnehmen(art);
        // The groups 10 and 20 have one partner each, 16 and 26.
        artAufnehmen(art + 6);
        filter.insert(0, "+");
    } else {
        artAufnehmen(art);
    }
}

void P_WerzFavoritenLaden(bool melden, bool mitLoeschen, bool mitAndere) {
    if (!P_ListeAusDateiLaden(f_BenutzerListenPfad("User_WRZ.csv"), false, mitLoeschen, mitAndere)) {
        // A user who never kept a list has an empty one: the fixed lines are still offered.
        AuswahlListe.Clear();
        if (mitLoeschen) AuswahlListe.Add(ListenzeileLoeschen);
        if (mitAndere) AuswahlListe.Add(ListenzeileAndere);
        if (mitLoeschen || mitAndere) AuswahlListe.Add(ListenzeileTrenner);
    }
    // The two fixed lines and the separator make up to three entries, so with both flags set a
    // count of 3 or less means that the user has no manufacturer of their own in the list.
    if (melden && AuswahlListe.Count() <= 3) P_MeldungNrVorbereiten(MeldungAchtung, Tst[931], 20160);
}

void P_WerzHerstellerListeLaden() {
    const std::int32_t liste = f_WerzKatalogNr();
    P_AuswahlListeLaden(std::span<const std::int32_t>(&liste, 1), false, {});
}

void P_WerzFavoritUebernehmen() {
    TMV* oben = f_FeldZuDaten(&WerzHerstellerAuswahl);
    TMV* unten = f_FeldZuDaten(&WerzFavoritAuswahl);
    f_ListenFeldEintragenEinmalig(oben, unten, "", -1, true, -1);
}

// ---- catalogue take-over --------------------------------------------------------------------

namespace {

// A value of the catalogue copy taken into the entered value by their state words.
// Mode 0 consumes the catalogue's instruction; any other mode copies only what follows the
// catalogue.
template <typename T> void WertKopieren(T& e, const T& h, bool textAuch) {
    // The type decides which member carries the value; a type outside the first two branches must
    // have a Text member or the template does not compile. For selections the text is copied on
    // request, so that a number can be taken over while the entered text stays.
    if constexpr (std::is_same_v<T, TAuswahl>) {
        e.Nr = h.Nr;
        if (textAuch) e.Text = h.Text;
    } else if constexpr (std::is_same_v<T, TRealWert> || std::is_same_v<T, TCheckWert>) {
        e.Wert = h.Wert;
    } else {
        e.Text = h.Text;
    }
}

// Ends the tie to the catalogue: bits 4, 8 and 16 go, and bit 1 goes too unless bit 2 is set. A
// status of 13 becomes 0, a status of 7 becomes 3.
void UebernahmeFreigeben(std::int32_t& zustand) {
    P_FlagsLoeschen(zustand, 4 | 8 | 16);
    if (!f_FlagsGesetzt(zustand, 2)) P_FlagsLoeschen(zustand, 1);
}

// In mode 0 the catalogue's status decides. Bit 512 comes before bit 1 and releases the entered
// value without changing it; bit 1 copies value and status. The catalogue status is then zeroed,
// so a repeated call finds nothing to do. In the other modes the entered value's own status
// decides, and the catalogue copy is left untouched.
template <typename T> void WertUebernehmen(T& e, T& h, int modus) {
    if (modus == 0) {
        if (f_FlagsGesetzt(h.Status, 512)) {
            UebernahmeFreigeben(e.Status);
        } else if (f_FlagsGesetzt(h.Status, 1)) {
            WertKopieren(e, h, true);
            e.Status = h.Status;
        }
        h.Status = 0;
    } else if (f_FlagsGesetzt(e.Status, 1 | 4)) {
        WertKopieren(e, h, f_FlagsGesetzt(e.Status, 8));
    }
}

// The smallest-output stage of the catalogue copy from its nominal stage, where the catalogue
// leaves it open.
void KleinsteStufeErgaenzen(int n, TWerzE& h, TWerzE& e) {
    // Index 1 is the smallest stage, index 2 the nominal one. Most gaps are filled by conversion
    // from stage 2, and the order counts: output first, then efficiency, then QF, CO2 and mass
    // flow, as later steps use the earlier results.
    const int kat = h.Kategorie.Nr, bst = h.Brennstoff.Nr;
    if (f_WerzHMitKleinsterLeistung(n)) {
        if (f_Gleich(h.QN[1].Wert, h.QN[2].Wert) && f_WerzQNAnzeigen(n)) h.QNminAngegeben.Wert = 1;
    } else {
        // Without a smallest output of its own the generator is given 60 % of the nominal one: 10
        // becomes 6.
        h.QN[1].Wert = 0.6 * h.QN[2].Wert;
    }
    // Read after the branch above, since that may just have set the smallest output.
    const double qn1 = h.QN[1].Wert, qn2 = h.QN[2].Wert;
    if (!f_Groesser(h.Eta[1].Wert, 0)) h.Eta[1].Wert = f_WerzWertUmrechnen(kat, bst, qn1, qn2, h.Eta[2].Wert);
    // Needs the efficiency of both stages, so it follows the line that fills stage 1. QF and
    // efficiency are written straight to the entered record here, ahead of the merge by status
    // bits.
    for (int s = 1; s <= 2; ++s) {
        h.QF[s].Wert = f_Verhaeltnis(h.QN[s].Wert, h.Eta[s].Wert);
        h.QF[s].Status = h.Eta[s].Status;
        e.QF[s] = h.QF[s];
        e.Eta[s] = h.Eta[s];
    }
    if (!f_Groesser(h.Co2W[1].Wert, 0))
        h.Co2W[1].Wert = f_WerzWertUmrechnen2(kat, bst, qn1, qn2, h.Co2W[2].Wert);
    if (!f_Groesser(h.mW[1].Wert, 0))
        h.mW[1].Wert = f_WerzWertUmrechnen3(kat, bst, h.QF[1].Wert, h.QF[2].Wert, h.Co2W[1].Wert,
                                            h.Co2W[2].Wert, h.mW[2].Wert);
    // The temperature is absolute, so a value of 273 or less, such as 0, counts as not given.
    if (!f_Groesser(h.TW[1].Wert, 273)) h.TW[1].Wert = f_TemperaturUmrechnen(qn1, qn2, h.TW[2].Wert);
    // Pressures are tested for equality with 0, not for being above it, so a negative value counts
    // as given and is kept.
    if (!f_Gleich(h.PW[2].Wert, 0) && f_Gleich(h.PW[1].Wert, 0))
        h.PW[1].Wert = f_DruckUmrechnen(qn1, qn2, h.PW[2].Wert);
    if (!f_Gleich(h.HGV[2].Wert, 0) && f_Gleich(h.HGV[1].Wert, 0))
        h.HGV[1].Wert = f_DruckUmrechnen(qn1, qn2, h.HGV[2].Wert);
    P_WerzDruckwerteAbgleichen(n, 2, 'H', "PW");
    P_WerzDruckwerteAbgleichen(n, 1, 'H', "PW");
}

} // namespace

// Slot i points to the i-th value of P_WerzWerteListe, so the order of that list decides which
// catalogue column lands in which member; reordering it shifts the data. Slots without a value
// stay empty references, values beyond the array's size are left out, and an index out of range
// gives empty references throughout.
void P_WerzUebernahmeZiele(int n, TWerzZiele& ziele) {
    ziele.fill(TWertRef{});
    if (!EDaten->WerzH.InRange(n)) return;
    std::vector<TWertVerweis> liste;
    P_WerzWerteListe(EDaten->WerzH[n], liste);
    for (std::size_t i = 0; i < liste.size() && i < ziele.size(); ++i)
        ziele[i] = std::visit([](auto* wert) { return TWertRef(wert); }, liste[i]);
}

// Merges the catalogue copy into the entered record. P_WerzTypGeaendert calls it with false after
// a choice; the general page calls it with true when it opens, to renew the values that still
// follow the catalogue. Without a chosen product nothing happens.
void P_WerzKatalogUebernehmen(int n, bool nurKopieren) {
    if (!EDaten->WerzE.InRange(n) || !f_WerzProduktGewaehlt(n)) return;
    TWerzE& h = EDaten->WerzH[n];
    TWerzE& e = EDaten->WerzE[n];
    const int modus = nurKopieren ? 1 : 0;
    std::vector<TWertVerweis> ziele, quellen;
    P_WerzWerteListe(e, ziele);
    P_WerzWerteListe(h, quellen);
    if (modus == 0) {
        // The catalogue's instructions are consumed by the first take-over of a choice; a
        // second one without a new choice changes nothing.
        const bool anweisung = std::any_of(quellen.begin(), quellen.end(), [](const TWertVerweis& v) {
            return std::visit([](auto* wert) { return (wert->Status & (1 | 512)) != 0; }, v);
        });
        if (!anweisung) return;
        // Has to precede the merge: the loop copies what is filled in here, and it also zeroes the
        // status words of the copy.
        KleinsteStufeErgaenzen(n, h, e);
    }
    // Both lists come from the same function, so equal positions mean the same member of the two
    // records. std::get relies on that and throws if the types at a position differ.
    for (std::size_t i = 0; i < ziele.size(); ++i)
        std::visit(
            [&](auto* ziel) {
                using T = std::remove_pointer_t<decltype(ziel)>;
                WertUebernehmen(*ziel, *std::get<T*>(quellen[i]), modus);
            },
            ziele[i]);

    // The outlet and the air connection: the catalogue's shape code holds the number of
    // flues in its ten-thousands.
    if (e.QSAuto.Wert != 2) {
        for (int i = 1; i <= 2; ++i) {
            TQuerschnittE& q = e.QS[i];
            // The code is read from the catalogue copy, which keeps the combined form, while the
            // entered record receives the two parts. A code of 20003 gives 2 flues of shape 3; a
            // plain 3 has no ten-thousands and is raised to 1 flue.
            const std::int32_t form = h.QS[i].QForm.Nr;
            q.QZ.Nr = std::max(1, form / 10000);
            q.QForm.Nr = form % 10000;
            // These shapes are described by one dimension, so the ratio is set to 1 and the second
            // dimension follows the first.
            if (q.QForm.Nr == 1 || q.QForm.Nr == 3 || q.QForm.Nr == 9) {
                q.QSV.Wert = 1.0;
                q.QY.Wert = q.QX.Wert;
            }
        }
    }
    if (modus == 0) {
        // Positions 1 and 2 mean that the product has an air connection. Otherwise it is marked
        // absent, and the status words of the second cross-section are cleared so that no
        // catalogue tie remains on them. The flag is written to the copy as well, to keep later
        // copying in step with it.
        if (h.WLALage.Nr == 1 || h.WLALage.Nr == 2) {
            h.WLAVorh.Wert = e.WLAVorh.Wert = 2;
        } else {
            h.WLAVorh.Wert = e.WLAVorh.Wert = 1;
            e.WLALage.Status = e.QSAuto.Status = 0;
            e.QS[2].QForm.Status = e.QS[2].QX.Status = e.QS[2].QY.Status = e.QS[2].QZ.Status = 0;
            e.QS[2].QSV.Status = 0;
        }
    }
    // Runs in both modes: a present air connection needs position 1 or 2, and anything else
    // becomes 1.
    if (e.WLAVorh.Wert == 2 && e.WLALage.Nr != 1 && e.WLALage.Nr != 2) e.WLALage.Nr = 1;
    for (int s = f_ErsteLaststufe(n); s <= 2; ++s) {
        P_FlagsLoeschen(e.QN[s].Status, 1);
        if (f_FlagsGesetzt(e.PW[s].Status, 1)) e.PWG[s].Wert = h.PWG[s].Wert;
        // Values that belong together share one status: efficiency takes it from QF, O2 from CO2,
        // volume flow from mass flow. This must come after the merge, which may have changed the
        // source status.
        e.Eta[s].Status = e.QF[s].Status;
        e.O2W[s].Status = e.Co2W[s].Status;
        e.VW[s].Status = e.mW[s].Status;
    }
    if (modus == 0) {
        TRSS& rss = EDaten->RSSE[n];
        rss.Vorh.Status = rss.ImWErz.Status = 1;
        // The product decides about the preventer: if it contains one, both flags become 2
        // (present and built in), otherwise both become 1.
        rss.Vorh.Wert = rss.ImWErz.Wert = e.RSSVorh.Wert == 2 ? 2 : 1;
    }
}

// ---- pages ----------------------------------------------------------------------------------

int f_WerzSatzDerSeite() {
    const auto& liste = EDaten->E2B.WerzES;
    int n = f_E2BSatzIndex(SeitenArg1 >= 0 ? SeitenArg1 : -1,
                           std::span<const TE2BVar>(liste.data(), liste.Count));
    if (!EDaten->WerzE.InRange(n)) n = 1;
    AktWerzNr = n;
    return n;
}

void P_WerzListeSeite(TzqForm* form) {
    std::int32_t knoepfe = 3;
    P_SeitenRahmen(form, -1, -1, -1, -1, knoepfe, true);
    std::int32_t zeile = f_ZeilenHoehe();
    std::int32_t x = 0;
    P_NaviButtonsVormerken(form, zeile, x);
    SeitenTitel = f_TextMehrzahl(Tst[2240]) + " " + f_TextMehrzahl(Tst[2056]);
    P_KopfZeile(form, zeile, Tst[2240], "");
    // The stored count is limited by the upper bound of the array, so the loop cannot run past it.
    const std::int32_t anzahl = std::min<std::int32_t>(EDaten->E2B.WerzEN, EDaten->E2B.WerzES.High);
    for (int i = 1; i <= anzahl; ++i) {
        // Field and text stand side by side and advance their own row counters from the same
        // start. The next record begins below the longer one, but at least 72 further down: from
        // 100 with ends at 130 and 190 it starts at 190, with ends at 130 and 150 at 172.
        const std::int32_t anfang = zeile;
        std::int32_t feldZeile = anfang, textZeile = anfang;
        P_ElementFeld(form, feldZeile, 3, "3.8", Tst[1468], &EDaten->E2B.WerzES[i], {2810},
                      P_WerzSatzZuordnungGeaendert, {}, 58, true, i, "");
        std::string text;
        P_WerzSatzText(i, text);
        P_TextMitNummer(form, textZeile, 14, text, i, true, 0);
        zeile = std::max({anfang + 72, feldZeile, textZeile});
    }
}

void P_WerzAllgemeinSeite(TzqForm* form) {
    const int n = f_WerzSatzDerSeite();
    std::int32_t spalte = f_IstGrundofen(n) ? 20 : 16;
    P_SeitenRahmen(form, -1, -1, -1, 22, spalte, true);
    SeitenTitel = f_WaermeerzeugerTitel(n, "", true);
    std::int32_t zeile = f_ZeilenHoehe();
    P_WerzAllgemeinFelder(form, zeile, spalte, -1);
}

// Names the value that the output row of the general page is linked to. For ordinary kinds it is
// the nominal output if shown, else QF if shown, else CO2. Kind 91 and an index out of range give
// an empty reference.
TWertRef f_WerzLeistungsWert(int n) {
    if (!EDaten->WerzE.InRange(n)) return {};
    TWerzE& w = EDaten->WerzE[n];
    switch (w.Kategorie.Nr) {
    case 91: return {};
    case 80: return &w.OKSeiten;
    case 100: return &w.RelFeu[2];
    default: return f_WerzQNAnzeigen(n) ? &w.QN[2] : f_WerzQFAnzeigen(n) ? &w.QF[2] : &w.Co2W[2];
    }
}

// Prepares the record and lays out the rows in one pass, so building the page also changes project
// data. The row position is handed from field to field, which makes the call order the order on
// the page. The form can be null; the code here tests it before using its members.
void P_WerzAllgemeinFelder(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, int /*modus*/) {
    const int n = Satz();
    TWerzE& w = E(n);

    // Values as the page shows them; the catalogue is copied again only when the page opens.
    P_WerzAbgasWerteMarke2(n);
    P_WerzAbgasWerteFreigeben();
    if (!SeiteWirdAktualisiert) P_WerzKatalogUebernehmen(n, true);
    // Comes after the copy, because it has to work with the values that the copy may just have
    // replaced.
    P_WerzAbgasWerteAbleiten(n);
    ShellServices().KundenversionWerzVorgabe(w.KategorieVorwahl);
    // A chosen product may bring its own kind; without one, the user's preselection applies again.
    if (!f_WerzProduktGewaehlt(n)) w.Kategorie = w.KategorieVorwahl;
    w.Kategorie.Text = ListenText(f_WerzArtenKatalogNr(), w.Kategorie.Nr);

    // Kind.
    std::string standardPosition;
    P_PositionsCodeStandard(standardPosition);
    const std::int32_t kleinsteArt = f_IstEFB() && f_EinzelWerzOption() ? 0 : 1;
    P_AuswahlFeld(form, zeile, spalte, standardPosition, Tst[1040], &w.KategorieVorwahl, kleinsteArt, 100,
                  {6010}, {f_WerzArtenKatalogNr()}, P_WerzKategorieGeaendert, {}, {}, "", "", 0, "W2", true,
                  {}, 0, false);
    P_Trennlinie(form, zeile, 1, true);
    P_HalbeZeile(zeile);

    // Manufacturer, from the catalogue or from the user's own list; its product lists.
    w.Hersteller.Status = 0;
    w.Typ.Status = 0;
    const std::string herstellerNr = std::to_string(w.Hersteller.Nr);
    // The chosen manufacturer is put in front of the list: 12 and "3,7" give "12,3,7". At the
    // front it is also out of reach of the limit of 71 when the product lists are derived from
    // this text.
    if (!f_HerstellerInListe(w.UeNaHerstellerS.Text, w.Hersteller.Nr))
        w.UeNaHerstellerS.Text = f_Verkette({herstellerNr, ",", w.UeNaHerstellerS.Text});
    std::string filter;
    TWerzListen produktListen;
    P_WerzKennungenZerlegen(w.UeNaHerstellerS.Text, w.KategorieVorwahl.Nr, filter, produktListen);

    // With setting 2 the manufacturers come from the catalogue, otherwise from the user's own file
    // through P_WerzFavoritenLaden. The source, its loader, the hint and the symbol have to change
    // together.
    const bool katalog = UserCfg.WerzHerListe.Nr == 2;
    const TRueckruf listeSeite = [] { SeiteZeigen(64); };
    // The field call moves the row on, so the position is kept for the info button beside it.
    const std::int32_t herstellerZeile = zeile;
    P_AuswahlFeld(form, zeile, spalte, "N.X1", Tst[929], &w.Hersteller, -1, GroessteZahl, {6020},
                  {katalog ? f_WerzKatalogNr() : 1}, P_WerzHerstellerGeaendert,
                  katalog ? TRueckruf{} : TRueckruf([] { P_WerzFavoritenLaden(true, true, true); }),
                  listeSeite, Tst[katalog ? 932 : 931], katalog ? "SB_F5ListeOri" : "SB_F5ListeFav", 0,
                  "#" + filter, true, {}, 0, false);
    if (!CommonServices().IstVaroVersion() && w.Hersteller.Nr > 0)
        P_SetzeButton(
            form, herstellerZeile - 4, 0, "SB_Info", Einzahl(996),
            [] {
                // The record is looked up at the click, not captured while the page is built, so
                // the button follows AktWerzNr.
                const TWerzE& s = E(Satz());
                EingabeSeitenDienste().ProduktInfoZeigen(s.HerstInfo.Text, s.HerstZusInfo.Text);
            },
            0, 0, 0, true, 0, false, 25, 25);

    // Product: a chosen catalogue line fills the catalogue copy column by column.
    std::int32_t kleinsterTyp = -1, groessterTyp = GroessteZahl;
    // The limits restrict the product choice by program variant: 0 to 0 leaves just the entry 0, a
    // lower limit of 0 excludes -1, and a lower limit of 1 demands a listed product.
    if (f_IstKundenversion90())
        kleinsterTyp = groessterTyp = 0;
    else if (f_IstKundenversion31())
        kleinsterTyp = 0;
    else if (f_IstSonderversion())
        kleinsterTyp = 1;
    TWerzZiele ziele;
    P_WerzUebernahmeZiele(n, ziele);
    const bool filterSeite = w.Hersteller.Nr >= 1;
    const std::int32_t typZeile = zeile;
    P_AuswahlFeld(form, zeile, spalte, "N.X1", Tst[2042], &w.Typ, kleinsterTyp, groessterTyp, {6030},
                  TGanzzahlen(std::span<const std::int32_t>(produktListen)), P_WerzTypGeaendert, {},
                  filterSeite ? TRueckruf([] { SeiteZeigen(59); }) : TRueckruf{}, filterSeite ? Tst[748] : "",
                  filterSeite ? "SB_F5Filter" : "", 0, UserCfg.WerzFilter.NurLieferbare.Wert == 2 ? "L" : "",
                  true, TVerknuepfungen(std::span<const TWertRef>(ziele)), 0, false);
    if (w.Typ.Nr > 0 && !w.TypInfo.Text.empty())
        P_SetzeButton(
            form, typZeile - 4, 0, "SB_Info", Einzahl(996),
            [] { EingabeSeitenDienste().ElementInfoZeigen(620, E(Satz()).TypInfo.Text); }, 0, 0, 0, true, 0,
            false, 25, 25);

    // Fuel.
    if (w.Brennstoff.Nr == 10 && w.Kategorie.Nr == 16) w.Brennstoff.Nr = 11;
    std::string brennstoffFilter;
    P_ZulBrennstoffKennung(w.Kategorie.Nr, brennstoffFilter);
    P_AuswahlFeld(form, zeile, spalte, "N.X1", f_WaermeerzeugerWort(n), &w.Brennstoff, 1, GroessteZahl,
                  {BrennstoffListe}, {BrennstoffListe}, P_WerzBrennstoffGeaendert, {}, {}, "", "", 0,
                  brennstoffFilter, true, {}, 0, false);
    // The list knows no letter filter: offer only the fuels the kind burns (a kind without
    // such a list keeps them all).
    if (form && !brennstoffFilter.empty()) {
        // The kind is captured by value, so the list keeps offering the fuels that suit the kind
        // the field was built for. The field is recognised by the value it is bound to.
        const int art = w.Kategorie.Nr;
        for (int i = 1; i <= form->Felder.Benutzt; ++i)
            if (TMV* feld = form->Felder[i]; feld && feld->Daten == TWertRef(&w.Brennstoff))
                feld->NurAnbieten = [art](double x) { return f_BrennstoffZulaessig(art, f_ZuGanzzahl(x)); };
    }

    // Pictures of the kind and the fuel.
    std::int32_t bildX = 10;
    P_SeiteBildSetzen(form, bildX, 12, FarbeFenster, true, w.Kategorie.Text,
                      f_WKatSchluessel(w.Kategorie.Nr, EDaten->RSSE[n].Vorh.Wert == 2), 0, 0);
    P_SeiteBildSetzen(form, bildX, 12, FarbeFenster, true, f_AuswahlText(w.Brennstoff, {BrennstoffListe}),
                      f_BstSchluessel(w.Brennstoff.Nr), 0, 0);
    P_Trennlinie(form, zeile, 1, true);

    // Summary rows, each leading to the page that edits its value.
    const auto zusammenfassung = [&](const std::string& bezeichnung, std::int32_t hilfe, std::uint8_t seite,
                                     const TWertRef& daten, const std::string& text) {
        P_FunktionsZeileMitButton(form, zeile, spalte, "N.X1", bezeichnung, {hilfe}, {}, {}, {}, "", "",
                                  seite, daten, text, true, 0, false);
    };
    const std::int32_t art = w.Kategorie.Nr;
    // The kind decides which summary rows exist: 91 shows its fire chamber and construction rows,
    // 80 a single row, the others output, temperature, pressure and outlet.
    if (art == 91) {
        P_GrundofenFeldZeilen(form, zeile, spalte, true);
        P_Trennlinie(form, zeile, 1, true);
        const TGO& go = w.GO;
        // The dimensions are stored in metres and shown in centimetres: 0.4 appears as 40 cm.
        const std::string masse = f_ZahlText(go.xFR.Wert * 100) + " cm x " + f_ZahlText(go.yFR.Wert * 100) +
                                  " cm x " + f_ZahlText(go.zFR.Wert * 100) + " cm";
        std::int32_t pruefX = form ? form->NutzBreite - 27 : 0;
        std::string pruefText;
        P_GrundofenFeuerraumText(n, pruefText);
        P_SeiteBildSetzen(form, pruefX, zeile, FarbeFenster, true, pruefText,
                          f_PruefSchluessel(f_GrundofenFeuerraumRichtig(n)), 11, 11);
        zusammenfassung(Tst[736], 6700, 71, &w.GO.xFR, masse);
        zusammenfassung(Tst[920], 6730, 75, nullptr, "xxxxx");
        zusammenfassung(Tst[925], 6740, 73, nullptr, "xxxxx");
        zusammenfassung(Tst[921], 6760, 76, nullptr, "xxxxx");
    } else if (art == 80) {
        zusammenfassung(Tst[1548], 6102, 60, f_WerzLeistungsWert(n), f_WaermeerzeugerMasseText(n));
    } else {
        if (art != 100)
            zusammenfassung(Tst[1417], 6100, 60, f_WerzLeistungsWert(n), f_WaermeerzeugerBereichText(n));
        else
            zusammenfassung(Tst[1754], 6100, 60, f_WerzLeistungsWert(n), f_WaermeerzeugerBereich3(n));
        zusammenfassung(Tst[61], 6110, 60, &w.TW[2], f_WaermeerzeugerBereich1(n));
        // Must run before the next row, which is linked to PWX[2].
        P_WerzDruckBetragSetzen(n);
        zusammenfassung(f_WaermeerzeugerText1287(n, 0), 6120, 60, &w.PWX[2], f_WaermeerzeugerBereich2(n));
        P_NaechsteZeile(zeile);
        zusammenfassung(f_WaermeerzeugerWort2(n), 6300, 65, &w.QS[1].QForm, f_AbgasstutzenText(n));
        P_NaechsteZeile(zeile);
    }

    // The block at the bottom: combustion air, back-flow preventer, heat exchanger.
    zeile = f_BlockOben(form ? form->InnenHoehe : 0, zeile, 7);
    P_Trennlinie(form, zeile, 1, true);
    std::string luft = f_Verkette({Einzahl(370), " ", f_MesswertMitEinheit(w.Beta)});
    if (f_WerzKategorieGasOel(n) && f_Groesser(w.KondensGrad[2].Wert, 0))
        luft += " / " + Einzahl(658) + " " + f_MesswertMitEinheit(w.KondensGrad[2]);
    if (luft.empty()) luft = f_TextKeinWert();
    zusammenfassung(Tst[1235], 6400, 67, &w.Beta, luft);
    P_KleinerAbstand(zeile);

    const TRSS& rss = EDaten->RSSE[n];
    if (f_WerzMechanischerZugE(n)) {
        std::int32_t x = 10;
        P_SeiteBildSetzen(form, x, zeile - 4, FarbeFenster, true, Tst[1764], "RSS", 0, 0);
        std::string text;
        // A built-in preventer gets a fixed text, whatever names are stored. A separate one shows
        // manufacturer and type, with a general text if both are empty.
        if (rss.Vorh.Wert == 2) {
            text = rss.ImWErz.Wert == 2 ? Einzahl(984) : f_Verkette({rss.Hersteller.Text, " ", rss.Typ.Text});
            if (text.empty()) text = Einzahl(2168);
        } else {
            text = f_TextKeinWert() + " " + f_InKlammern(Einzahl(1445), "(", ")");
        }
        zusammenfassung(Tst[1764], 6440, 68, &EDaten->RSSE[n].Vorh, text);
        P_KleinerAbstand(zeile);
    }

    TWT& wt = EDaten->WTE[n];
    if (f_NichtKundenversion90Werz()) {
        if (f_WerzNichtGrundofenKat100(n)) {
            std::int32_t x = 10;
            P_SeiteBildSetzen(form, x, zeile - 4, FarbeFenster, true, Tst[2187], "WT", 0, 0);
            std::string text = Einzahl(1055);
            if (wt.Vorh.Wert == 2) {
                text = f_Verkette({wt.Hersteller.Text, " ", wt.Typ.Text});
                if (text.empty())
                    text = f_MesswertMitEinheit(w.TW[2]) + " / " + f_MesswertMitEinheit(wt.T2[2]);
            }
            zusammenfassung(Tst[2187], 6600, 70, &wt.Vorh, text);
        }
    } else {
        // In this variant the exchanger row is not offered, so the flag is set to "no"; otherwise
        // an exchanger entered earlier would stay active without being visible.
        wt.Vorh.Wert = 1;
    }
}

void P_WerzFilterSeite(TzqForm* form) {
    const int n = f_WerzSatzDerSeite();
    std::int32_t spalte = 12;
    P_SeitenRahmen(form, 17, 8, 40, 8, spalte, true);
    SeitenTitel = f_WaermeerzeugerTitel(n, Tst[746], false);

    const TFilter& f = UserCfg.WerzFilter;
    // The filter counts as off just when both criteria are neutral: no kind chosen (-1) and the
    // availability box not ticked (1). Symbol, hint and message text below depend on this.
    const bool aus = f.Art.Nr == -1 && f.NurLieferbare.Wert == 1;
    const std::string hinweis =
        aus ? Einzahl(748) + " " + f_InKlammern(Einzahl(256), "(", ")") : Einzahl(748);
    std::int32_t x = 10;
    P_SeiteBildSetzen(form, x, 12, FarbeFenster, true, hinweis, aus ? "SB_F5FilterAus" : "SB_F5FilterEin", 23,
                      23);
    std::string text = f_MeldungsText(aus ? 40061 : 40060);
    // Replaces the first %% in the message by the manufacturer's name; a text without the marker
    // is shown as it is.
    if (const std::size_t p = text.find("%%"); p != std::string::npos)
        text.replace(p, 2, E(n).Hersteller.Text);
    std::int32_t textZeile = 12;
    P_Text(form, textZeile, spalte, text, true, 0);

    std::int32_t zeile = f_ZeilenHoehe() + 72;
    P_Trennlinie(form, zeile, 1, true);
    // Both criteria live in the user settings, not in the project record, so they apply to the
    // product choice of every record.
    P_CheckFeld(form, zeile, spalte, "N.C", Tst[1480], &UserCfg.WerzFilter.NurLieferbare, {6034}, {}, {}, {},
                "", "", 0, "", true, 0);
    P_HalbeZeile(zeile);
    P_AuswahlFeld(form, zeile, spalte, "N.X1", Tst[301], &UserCfg.WerzFilter.Art, -1, GroessteZahl, {6032},
                  {6032}, {}, {}, {}, Tst[748], "SB_F5Filter", 0, "", true,
                  {&UserCfg.WerzFilter.RWert, &UserCfg.WerzFilter.AWert}, 0, false);
}

void P_WerzFavoritenSeite(TzqForm* form) {
    const int n = f_WerzSatzDerSeite();
    std::int32_t spalte = 12;
    P_SeitenRahmen(form, -1, -1, 60, 25, spalte, true);
    SeitenTitel = f_WaermeerzeugerTitel(n, Tst[930], false);
    // Names the same file that P_WerzFavoritenLaden reads, so path and file name have to stay
    // equal in both places.
    Benutzerliste = f_BenutzerListenPfad("User_WRZ.csv");
    WerzHerstellerAuswahl.Status = 129;

    std::int32_t zeile = f_ZeilenHoehe();
    UserCfg.WerzHerListe.Status = 0;
    P_AuswahlFeld(form, zeile, spalte, "N.X1", Tst[2143], &UserCfg.WerzHerListe, 1, GroessteZahl, {6040},
                  {6040}, {}, {}, {}, "", "", 0, "", true, {}, 0, false);
    P_NaechsteZeile(zeile);
    // Setting 3 opens the editor: the upper list is held to a height of 100 to leave room for the
    // button and the user's own list. Otherwise the upper list takes the remaining height and the
    // page ends after it.
    const bool bearbeiten = UserCfg.WerzHerListe.Nr == 3;
    const std::int32_t nutzHoehe = form ? form->InnenHoehe : 0;
    std::int32_t hoehe;
    if (bearbeiten) {
        P_Text(form, zeile, spalte, f_MeldungsText(40032), true, 0);
        P_Trennlinie(form, zeile, 1, true);
        hoehe = 100;
    } else {
        P_Trennlinie(form, zeile, 1, true);
        hoehe = f_RestHoehe(nutzHoehe, zeile, 1.5);
    }
    P_ListenFeld(form, zeile, spalte, hoehe, "N.X1", Tst[1560], &WerzHerstellerAuswahl, {6041}, {1}, {},
                 P_WerzHerstellerListeLaden, {}, "", "", 0, {}, "", true, {}, 0, 0, 0);
    if (!bearbeiten) return;
    P_ButtonFeld(form, zeile, spalte, 17, "N.P26", Tst[946], {6042}, P_WerzFavoritUebernehmen, 0,
                 "SB_UeNaUnten", Tst[946], true, 0);
    // Loaded without the fixed lines and without the message about an empty list, because here the
    // user edits the bare entries.
    P_ListenFeld(
        form, zeile, spalte, f_RestHoehe(nutzHoehe, zeile, 1.5), "N.X1", Tst[707], &WerzFavoritAuswahl,
        {6043}, {1}, {}, [] { P_WerzFavoritenLaden(false, false, false); }, {}, "", "", 0, {}, "", true, {},
        0, 0, 0);
}

// Ties the builders to their page numbers. The general page opens 59 and 64 by number, so a change
// here has to be repeated in those calls.
void P_WaermeerzeugerSeitenRegistrieren() {
    P_SeitenAufbauRegistrieren(57, P_WerzListeSeite);
    P_SeitenAufbauRegistrieren(58, P_WerzAllgemeinSeite);
    P_SeitenAufbauRegistrieren(59, P_WerzFilterSeite);
    P_SeitenAufbauRegistrieren(64, P_WerzFavoritenSeite);
}

} // namespace ofenix
