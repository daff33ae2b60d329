/*
 * Builds the pages on which the user enters a location, its altitude and the ambient values, and
 * keeps the user's own list of favourite locations. The mode in `UserCfg.HGeoListe` decides which
 * loader feeds the location field, and a chosen entry hands its altitude on to `HGeo`. Favourites
 * added on page 31 go to a user file that mode 3 reads back for the site page. The builders write
 * straight into the program-wide records and clear status words while building, so the order of
 * their statements matters.
 */
#include "ui/pages/site_pages.h"

#include "calc/calc_state.h"
#include "common/code_maps.h"
#include "common/common_services.h"
#include "common/flag_words.h"
#include "common/folders.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "common/page_layout.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_cleaning.h"
#include "common/text_helpers.h"
#include "common/text_table.h"
#include "components/standard_options.h"
#include "components/surroundings.h"
#include "model/common_data.h"
#include "model/project_record.h"
#include "model/user_config.h"
#include "model/value_texts.h"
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
#include "ui/framework/selection_fields.h"
#include "ui/framework/value_field.h"
#include "ui/framework/window_placement.h"
#include "ui/pages/address_book.h"

#include <algorithm>
#include <limits>
#include <span>

namespace ofenix {

// A check counts as on at 2. Both start at 0, so page 31 opens with the hand-entry fields, because
// its builder and `P_FavoritAufnehmen` test only `FavAusListe` for 2.
TCheckWert FavManuell{'C', 0, 0};
TCheckWert FavAusListe{'C', 0, 0};
TString FavPLZ{'S', 0, {}};
TString FavOrt{'S', 0, {}};
TRealWert FavHoehe{'R', 0, 0, 19, 1};
TAuswahl PLZStellen{'A', 0, 0, {}};
TAuswahl HoehenListenAuswahl;

namespace {

constexpr std::int32_t GroessteZahl = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t LaenderListe = 3140;
// Base number of the district lists. Country 30 adds 3 and uses list 3203, country 40 adds 4 and
// uses list 3204.
constexpr std::int32_t BezirksListen = 3200;

TCommonData0& Standort() {
    return AktComData0;
}

// Clears only number and text. The status word stays, and the page builders reset it themselves
// where they need to.
void Leeren(TAuswahl& a) {
    a.Nr = 0;
    a.Text.clear();
}

// Line loads of the lists, in the order the user chose on page 30.
void ListeLaden(const std::string& datei, bool entschleiern, bool mitAndere) {
    P_ListeAusDateiLaden(datei, entschleiern, false, mitAndere);
    // The sort column is read anew at each load, so a change on page 30 takes effect the next time
    // one of the loaders runs.
    ListenSortierWunsch = UserCfg.HGeoSortSpalte.Nr;
}

std::string FavoritenDatei() {
    return f_BenutzerListenPfad("User_GDH.csv");
}

// Post-code digits of page 31's country, from its line of the country list. The count the
// country field hands on arrives only when a country is chosen in this run, and the site
// page's country field hands on its own.
std::int32_t PostleitzahlStellen() {
    const std::int32_t liste = LaenderListe;
    // The span covers the one local list number and is valid only during this call.
    const std::int32_t stellen =
        f_KatalogZahlZuWert(std::span<const std::int32_t>(&liste, 1), UserCfg.HGeoNat.Nr);
    // A failed lookup keeps the count from before. The result is never negative because
    // `P_FavoritAufnehmen` casts it to `size_t`, where -1 would become a huge length.
    if (stellen > 0) PLZStellen.Nr = stellen;
    return std::max(0, PLZStellen.Nr);
}

// "auto" for a value the program sets, else " = " and the value with its unit. A row label
// shows no subscripts: the symbol's markup goes.
std::string BeiwertText(int symbol, const TRealWert& wert) {
    const std::string zeichen = f_OhneMarkup(CommonServices().FormelZeichen(symbol, 1));
    return f_FlagsGesetzt(wert.Status, 1) ? zeichen + " auto" : zeichen + " = " + f_MesswertMitEinheit(wert);
}

} // namespace

// Both pages that call this treat 0 as "no districts" and leave the district field out.
std::int32_t f_BezirksListe(std::int32_t land) {
    return land == 30 ? 3 : land == 40 ? 4 : 0;
}

std::string f_HoehenListenDatei(std::int32_t land) {
    return f_ProgrammPfad("ofe_GDH" + f_ZahlOderText(land, "-") + ".TX$");
}

// District and location are entries of lists that belong to the old country, so their numbers mean
// nothing in the new one. With the location number at 0, the next build of the site page also
// clears the status of the altitude.
void P_GeoNatGeaendert() {
    Leeren(Standort().GeoBezirk);
    Leeren(Standort().GeoOrt);
}

void P_GeoBezirkGeaendert() {
    Leeren(Standort().GeoOrt);
}

void P_HGeoNatGeaendert() {
    Leeren(UserCfg.HGeoBezirk);
}

// Any value other than 2 switches the other check on. Turning one way off therefore selects the
// other, and the user cannot end up with neither.
void P_FavManuellGeaendert() {
    FavAusListe.Wert = FavManuell.Wert == 2 ? 1 : 2;
}

void P_FavAusListeGeaendert() {
    FavManuell.Wert = FavAusListe.Wert == 2 ? 1 : 2;
}

void P_HoehenListeLaden() {
    ListeLaden(f_HoehenListenDatei(Standort().GeoNat.Nr), true, true);
}

void P_HoehenListeLadenFuerFavoriten() {
    ListeLaden(f_HoehenListenDatei(UserCfg.HGeoNat.Nr), true, false);
}

void P_FavoritenListeLaden() {
    ListeLaden(FavoritenDatei(), false, false);
}

void P_FavoritenAuswahlLaden() {
    ListeLaden(FavoritenDatei(), false, true);
    for (int i = 0; i < AuswahlListe.Count(); ++i) {
        std::string rest = AuswahlListe.Strings(i), nummer;
        P_SchneideFeldAb(rest, ";", nummer);
        // Rows without a positive leading number, such as a heading or an extra entry, stay as
        // loaded. The number is cut from a copy, which is why the row is fetched again below.
        if (!(f_TextZahl(nummer) > 0)) continue;
        // The place follows the post code in the chosen location's text.
        std::string zeile = AuswahlListe.Strings(i);
        // Seven semicolons are passed, so `p` ends at the start of field 8, the place. In
        // "3080331;;00;Aw_Inland;;;X-80331;Ort;..." that is the "O" of "Ort", and the row then
        // reads ">Ort". A row with fewer fields gives `npos` and is left alone.
        std::size_t p = 0;
        for (int feld = 1; feld < 8 && p != std::string::npos; ++feld) {
            p = zeile.find(';', p);
            if (p != std::string::npos) ++p;
        }
        // A place with its own marker keeps it; a second one would show as text.
        if (p == std::string::npos || (p < zeile.size() && (zeile[p] == '<' || zeile[p] == '>'))) continue;
        zeile.insert(p, 1, '>');
        AuswahlListe.SetStrings(i, zeile);
    }
}

void P_FavoritAufnehmen() {
    TMV* favoriten = f_FeldZuDaten(&BenutzerListenAuswahl);
    // The chosen entries of the altitude list are passed on with an empty line text. In every
    // other state of the checks, including both at 0, the line is built from the typed fields.
    if (FavAusListe.Wert == 2) {
        f_ListenFeldEintragenEinmalig(f_FeldZuDaten(&HoehenListenAuswahl), favoriten, "", -1, true, -1);
        return;
    }
    const std::size_t stellen = static_cast<std::size_t>(PostleitzahlStellen());
    std::string plz = FavPLZ.Text;
    for (char& c : plz)
        if (c < '0' || c > '9') c = '+';
    // Padding first and cutting afterwards gives exactly `stellen` characters for short and long
    // input alike. With five digits, "803" becomes "803++" and "8033199" becomes "80331". For the
    // number each "+" counts as 0, so "803++" in country 30 gives 80300 + 3000000 = 3080300.
    plz.append(stellen, '+');
    plz.resize(std::min(plz.size(), stellen));
    std::string ziffern = plz;
    std::replace(ziffern.begin(), ziffern.end(), '+', '0');
    // A country without post-code digits gives post code 0, not the number of the delete line.
    const std::int32_t nummer = std::max(0, f_LiesGanzzahl(ziffern)) + 100000 * UserCfg.HGeoNat.Nr;
    // The return comes before the list is touched, so a refused place leaves the favourites and
    // the typed values as they were.
    if (FavOrt.Text.size() < 3) {
        P_MeldungNrVorbereiten(MeldungWarnung, Tst[1564], 21010);
        return;
    }
    // The altitude goes into the line twice: in field 9 with its unit as text to read, and in
    // field 14 as the bare number that a linked value field can take over.
    const std::string hoehe = f_ZahlText(FavHoehe.Wert);
    // Typed texts are masked so that a ";" stays within its field.
    const std::string zeile = std::to_string(nummer) + ";;00;Aw_Inland;;;" +
                              f_CsvMaskiert(f_LandKuerzel(UserCfg.HGeoNat.Nr) + "-" + plz) + ";" +
                              f_CsvMaskiert(FavOrt.Text) + ";" + hoehe + " m;;;;;" + hoehe + ";2";
    f_ListenFeldEintragenEinmalig(f_FeldZuDaten(&HoehenListenAuswahl), favoriten, zeile, -1, true, -1);
}

void P_HoehenListenSeiteZeigen() {
    P_ZeigeSeite(30, true, true, nullptr, 0, -1, -1, -1);
}

// ---- pages ----------------------------------------------------------------------------------

void P_StandortSeite(TzqForm* form) {
    std::int32_t spalte = 16;
    P_SeitenRahmen(form, -1, -1, -1, -1, spalte, true);
    std::int32_t zeile = f_ZeilenHoehe();
    std::int32_t navi = 0;
    P_NaviButtonsVormerken(form, zeile, navi);
    SeitenTitel = f_TextMehrzahl(Tst[2058]);
    TCommonData0& s = Standort();
    TAuswahl& region = EDaten->KonzepE.MuendungE.Region;

    // Both calls come before the closing line of the page, which reads `SE` and `SH` and so shows
    // them as they are after this step.
    P_LuftwerteInitialisieren();
    P_UmgebungswerteSetzen(f_UmgebungsTempFall());
    const std::int32_t modus = UserCfg.HGeoListe.Nr;
    // Mode 1 has no list to choose from. Each build of the page drops the location number and
    // clears the altitude's status, so the altitude is open for typing.
    if (modus == 1) {
        s.GeoOrt.Nr = 0;
        s.HGeo.Status = 0;
    }

    TRueckruf listenRueckruf;
    std::int32_t hilfe = -1;
    std::string bild;
    TWertRef regionLink;
    // The mode sets loader, help number and button picture together. Only mode 2 links the outlet
    // region to the chosen location; modes 1 and 3 clear its status instead, so it remains the
    // user's own entry. An unknown mode leaves the field without a loader.
    switch (modus) {
    case 1:
        hilfe = 3122;
        bild = "SB_F5ListeOri";
        region.Status = 0;
        break;
    case 2:
        listenRueckruf = P_HoehenListeLaden;
        hilfe = 3122;
        bild = "SB_F5ListeOri";
        regionLink = &region;
        break;
    case 3:
        listenRueckruf = P_FavoritenAuswahlLaden;
        hilfe = 3120;
        bild = "SB_F5ListeFav";
        region.Status = 0;
        break;
    default:
        break;
    }

    // Only the altitude lists are split by country. The other modes need neither country nor
    // district, so the fields are not built and their values stay untouched.
    if (modus == 2) {
        P_Text(form, zeile, spalte, f_MeldungsText(40017), true, 0);
        P_HalbeZeile(zeile);
        s.GeoNat.Status = 0;
        P_AuswahlFeld(form, zeile, spalte, "N.X1", Tst[1407], &s.GeoNat, 1, GroessteZahl, {3140},
                      {LaenderListe}, P_GeoNatGeaendert, {}, {}, "", "", 0, "", true,
                      {&PLZStellen, &s.GeoBezirkANr}, 0, false);
        if (const std::int32_t bezirke = f_BezirksListe(s.GeoNat.Nr); bezirke > 0) {
            s.GeoBezirk.Status = 0;
            P_AuswahlFeld(form, zeile, spalte, "N.X1", Tst[398], &s.GeoBezirk, 1, GroessteZahl, {3210},
                          {BezirksListen + bezirke}, P_GeoBezirkGeaendert, {}, {}, "", "", 0, "", true, {}, 0,
                          false);
        }
    }

    std::string standard;
    P_PositionsCodeStandard(standard);
    const std::string listenText = f_TextMehrzahl(Tst[935]);
    // The links follow the order of the entry's rest fields. Country, post code and place are not
    // taken over here, hence three null links; the fourth fills the altitude, and the fifth fills
    // the region when mode 2 has set it.
    P_AuswahlFeld(form, zeile, spalte, standard, Tst[1935], &s.GeoOrt, 0, GroessteZahl, {hilfe}, {1},
                  P_ErgebnisVerwerfen, listenRueckruf, P_HoehenListenSeiteZeigen, listenText, bild, 0, "",
                  true, {nullptr, nullptr, nullptr, &s.HGeo, regionLink}, 0, false);
    P_Trennlinie(form, zeile, 1, true);
    P_HalbeZeile(zeile);
    // Has to stand before the altitude field is built, so that without a chosen location the field
    // starts with a cleared status.
    if (s.GeoOrt.Nr == 0) s.HGeo.Status = 0;

    P_ZahlFeld(form, zeile, spalte, "N.R.E", Tst[850], &s.HGeo, 0, 1000, -100, 8880, {3110}, {3110},
               P_ErgebnisVerwerfen, {}, P_HoehenListenSeiteZeigen, listenText, bild, 0, "", true, {}, 0,
               false);
    if (f_NormOption2Gewaehlt())
        P_AuswahlFeld(form, zeile, spalte, "N.X1", Tst[1752], &region, 1, 2, {4814}, {4814},
                      P_ErgebnisVerwerfen, {}, {}, "", "", 0, "", true, {}, 0, false);

    // The closing line is placed from the inner height of the form, not just below the last field.
    // A null form counts as height 0.
    zeile = f_BlockOben(form ? form->InnenHoehe : 0, zeile, 6);
    const TUmgE& umg = EDaten->UmgE;
    const std::string text = f_Verkette({BeiwertText(19020, umg.SE), ", ", BeiwertText(19022, umg.SH)});
    P_FunktionsZeile(form, zeile, spalte, "N.X1", Tst[899], {3390}, {}, {}, 32, -1, -1, -1, &EDaten->UmgE.SE,
                     text, true, 0);
}

void P_HoehenListenSeite(TzqForm* form) {
    std::int32_t spalte = 12;
    P_SeitenRahmen(form, -1, -1, -1, -1, spalte, true);
    std::int32_t zeile = f_ZeilenHoehe();
    P_Text(form, zeile, spalte, f_MeldungsText(40016), true, 0);
    P_HalbeZeile(zeile);
    P_AuswahlFeld(form, zeile, spalte, "N.X1", Tst[2143], &UserCfg.HGeoListe, 1, GroessteZahl, {3100}, {3100},
                  {}, {}, {}, "", "", 0, "", true, {}, 0, false);
    P_NaechsteZeile(zeile);
    const std::int32_t modus = UserCfg.HGeoListe.Nr;
    if (modus == 3)
        P_ButtonFeld(form, zeile, spalte, 27, "N.P26", Tst[324], {3130}, {}, 31, "SB_Liste", "", true, 0);
    // The sort order matters only where a loader runs, so mode 1 does not offer it. The button to
    // page 31 above appears in mode 3 alone.
    if (modus > 1) {
        P_NaechsteZeile(zeile);
        P_AuswahlFeld(form, zeile, spalte, "N.X1", Tst[1901], &UserCfg.HGeoSortSpalte, 1, GroessteZahl,
                      {3170}, {3170}, {}, {}, {}, "", "", 0, "", true, {}, 0, false);
    }
}

void P_FavoritenSeite(TzqForm* form) {
    std::int32_t spalte = 10;
    P_SeitenRahmen(form, -1, -1, -1, -1, spalte, true);
    std::int32_t zeile = f_ZeilenHoehe();
    Benutzerliste = FavoritenDatei();

    // The check shows its text whether it is on or off.
    const auto checkText = [](int eintrag) {
        const std::string t = f_TextEinzahl(Tst[eintrag]);
        return t + "~" + t;
    };
    // Both checks share one row. Each gets its own row counter, because building a field advances
    // the counter it is given; the larger of the two then carries on below.
    std::int32_t zweite = zeile;
    P_CheckFeld(form, zeile, spalte, "N.6", Tst[946], &FavManuell, {3162}, P_FavManuellGeaendert, {}, {}, "",
                "", 0, checkText(1257), true, 0);
    P_CheckFeld(form, zweite, spalte + 8, "0.12", Tst[946], &FavAusListe, {3160}, P_FavAusListeGeaendert, {},
                {}, "", "", 0, checkText(277), true, 0);
    zeile = std::max(zeile, zweite);
    P_Trennlinie(form, zeile, 1, true);

    TAuswahl& land = UserCfg.HGeoNat;
    if (FavAusListe.Wert == 2) {
        Standort().GeoNat.Status = 0;
        P_AuswahlFeld(form, zeile, spalte, "N.X1", Tst[1407], &land, 1, GroessteZahl, {3140}, {LaenderListe},
                      P_HGeoNatGeaendert, {}, {}, "", "", 0, "", true,
                      {&PLZStellen, &Standort().GeoBezirkANr}, 0, false);
        if (const std::int32_t bezirke = f_BezirksListe(land.Nr); bezirke > 0) {
            UserCfg.HGeoBezirk.Status = 0;
            P_AuswahlFeld(form, zeile, spalte, "N.X1", Tst[398], &UserCfg.HGeoBezirk, 1, GroessteZahl, {3210},
                          {BezirksListen + bezirke}, {}, {}, {}, "", "", 0, "", true, {}, 0, false);
        }
        // Asks for a fresh fill, since the list depends on the country chosen above.
        ListenNeuFuellen = true;
        P_HalbeZeile(zeile);
        P_ListenFeld(form, zeile, spalte, 110, "N.X1", Tst[1560], &HoehenListenAuswahl, {3150}, {1}, {},
                     P_HoehenListeLadenFuerFavoriten, {}, "", "", 0, {}, "", true, {nullptr}, 0, 0, 0);
    } else {
        land.Status = FavPLZ.Status = FavOrt.Status = FavHoehe.Status = 0;
        P_AuswahlFeld(form, zeile, spalte, "N.X1", Tst[1407], &land, 1, GroessteZahl, {3140}, {LaenderListe},
                      {}, {}, {}, "", "", 0, "", true, {&PLZStellen}, 0, false);
        // Free text at this point. `P_FavoritAufnehmen` brings it to the country's number of
        // digits when the entry is added.
        P_TextFeld(form, zeile, spalte, "N.5", Tst[1595], &FavPLZ, {3142}, {}, {}, {}, "", "", 0, true, 0);
        P_TextFeld(form, zeile, spalte, "N.X1", Tst[1563], &FavOrt, {3144}, {}, {}, {}, "", "", 0, true, 0);
        P_ZahlFeld(form, zeile, spalte, "N.4.4", Tst[850], &FavHoehe, 0, 1000, -1000, 8880, {3146}, {3110},
                   {}, {}, {}, "", "", 0, "", true, {}, 0, false);
        P_HalbeZeile(zeile);
    }
    // One button serves both ways of adding; its handler looks at `FavAusListe` to tell them
    // apart.
    P_ButtonFeld(form, zeile, spalte, 17, "N.P26", Tst[946], {3148}, P_FavoritAufnehmen, 0, "SB_UeNaUnten",
                 "", true, 0);
    P_HalbeZeile(zeile);
    // Set here as well, because the hand-entry branch does not set it and a favourite may just
    // have been added.
    ListenNeuFuellen = true;
    P_ListenFeld(form, zeile, spalte, f_RestHoehe(form ? form->InnenHoehe : 0, zeile, 1.5), "N.X1", Tst[707],
                 &BenutzerListenAuswahl, {3152}, {1}, {}, P_FavoritenListeLaden, {}, "", "", 0, {}, "", true,
                 {&land, &FavPLZ, &FavOrt, &FavHoehe}, 0, 0, 0);
}

void P_UmgebungSeite(TzqForm* form) {
    std::int32_t spalte = 16;
    P_SeitenRahmen(form, -1, -1, -1, -1, spalte, true);
    std::int32_t zeile = f_ZeilenHoehe();
    TUmgE& u = EDaten->UmgE;
    // Locking and standard values come before the fields, which then show the state after both
    // calls.
    P_UmgebungsTempSperren();
    P_StandardUmgebungsTempSetzen(f_UmgebungsTempFall());

    const auto temperatur = [&](TRealWert* wert, int bezeichnung, std::int32_t hilfe, double empfMin,
                                double empfMax, int klammer) {
        // Building the field moves `zeile` on, so its row is remembered here for the bracketed
        // text beside it. A `klammer` of 0 means no such text.
        std::int32_t textZeile = zeile;
        P_ZahlFeld(form, zeile, spalte, "N.E.R", Tst[bezeichnung], wert, empfMin, empfMax, 173, 373, {hilfe},
                   {3300}, P_ErgebnisVerwerfen, {}, {}, "", "", 0, "", true, {}, 0, false);
        if (klammer > 0)
            P_Text(form, textZeile, spalte + 8, f_InKlammern(f_TextEinzahl(Tst[klammer]), "(", ")"), true, 0);
    };
    // The hint exists for language 1 only and depends on whether the standard check of its block
    // is on.
    const auto hinweis = [&](const TCheckWert& standard) {
        if (UserCfg.Sprache.Nr == 1)
            P_Text(form, zeile, spalte, f_MeldungsText(standard.Wert == 2 ? 40040 : 40042), true, 0);
    };
    const auto checkText = [](int eintrag) {
        const std::string t = f_TextEinzahl(Tst[eintrag]);
        return t + "~" + t;
    };

    P_FetterText(form, zeile, 1, Tst[1112], true);
    P_HalbeZeile(zeile);
    P_ZahlFeld(form, zeile, spalte, "N.R.E", Tst[1883], &u.SE, 1.0, 2.0, 1.0, 2.0, {3010}, {3010},
               P_ErgebnisVerwerfen, {}, {}, "", "", 0, "", true, {}, 0, false);
    // The first two numbers are the recommended range, the last two the limits. An `SH` of 0.3 is
    // within the limits but below the recommended 0.5.
    P_ZahlFeld(form, zeile, spalte, "N.R.E", Tst[1133], &u.SH, 0.5, 1.0, 0.1, 1.0, {3020}, {3020},
               P_ErgebnisVerwerfen, {}, {}, "", "", 0, "", true, {}, 0, false);
    P_HalbeZeile(zeile);
    P_Trennlinie(form, zeile, 1, true);

    P_FetterText(form, zeile, 1, f_TextEinzahl(Tst[1997]) + " 1", true);
    P_CheckFeld(form, zeile, spalte, "0.X1", Tst[307], &u.TuStandard, {3410}, P_ErgebnisVerwerfen, {}, {}, "",
                "", 0, checkText(307), true, 0);
    P_HalbeZeile(zeile);
    temperatur(&u.Tuo, 190, 3428, 258, 288, 2000);
    temperatur(&u.TuFKW[1], 969, 3422, 258, 288, 2000);
    temperatur(&u.TuFKW[2], 972, 3424, 258, 288, 2000);
    temperatur(&u.TuFKW[3], 983, 3426, 258, 288, 2000);
    P_KleinerAbstand(zeile);
    temperatur(&u.TuD, 2060, 3420, 258, 288, 555);
    P_HalbeZeile(zeile);
    hinweis(u.TuStandard);

    P_Trennlinie(form, zeile, 1, true);
    P_FetterText(form, zeile, 1, f_TextEinzahl(Tst[1997]) + " 2", true);
    P_CheckFeld(form, zeile, spalte, "0.X1", Tst[307], &u.TxStandard, {3510}, P_ErgebnisVerwerfen, {}, {}, "",
                "", 0, checkText(307), true, 0);
    P_HalbeZeile(zeile);
    // Both rows carry the same label and differ only in the bracketed text, so index 1 must stay
    // with text 2000 and index 0 with text 555.
    temperatur(&u.TuV[1], 252, 3530, 273, 323, 2000);
    temperatur(&u.TuV[0], 252, 3520, 273, 323, 555);
    P_KleinerAbstand(zeile);
    // This value lives in `NL`, not in `UmgE`, although it is shown in this block. It has no
    // bracketed text and uses the lower recommended range of 258 to 288.
    temperatur(&EDaten->NL.T, 1411, 3540, 258, 288, 0);
    P_HalbeZeile(zeile);
    hinweis(u.TxStandard);
}

// The numbers must match those used for navigation: 30 in `P_HoehenListenSeiteZeigen`, 31 at the
// button of page 30 and 32 at the closing line of the site page.
void P_StandortSeitenRegistrieren() {
    P_SeitenAufbauRegistrieren(29, P_StandortSeite);
    P_SeitenAufbauRegistrieren(30, P_HoehenListenSeite);
    P_SeitenAufbauRegistrieren(31, P_FavoritenSeite);
    P_SeitenAufbauRegistrieren(32, P_UmgebungSeite);
}

} // namespace ofenix
