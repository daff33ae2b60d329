// The site pages 29 to 32 built for a new project: the location chosen from the altitude
// list the build makes of our own German sample, the altitude and region it brings, the
// user's favourite locations in "User_GDH.csv" and the ambient conditions.
#include "ui/pages/site_pages.h"

#include "common/folders.h"
#include "common/terminology.h"
#include "components/standard_options.h"
#include "components/component_services.h"
#include "components/surroundings.h"
#include "output/details/formula_symbols.h"
#include "platform/rtl/files.h"
#include "platform/vcl/testing.h"
#include "tests/ui/pages/pages_fixture.h"
#include "ui/data/list_values.h"
#include "ui/framework/field_lists.h"
#include "ui/framework/list_fields.h"
#include "ui/pages/address_book.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace ofenix::testing {
namespace {

// Fixture for the site pages. It registers them on the new project the base class sets up and
// keeps the path of the user's favourites file. The tests write straight into the program's own
// values, show a page with Zeigen() and then work its fields.
class Standort : public EingabeSeitenTest {
  protected:
    void SetUp() override {
        EingabeSeitenTest::SetUp();
        P_StandortSeitenRegistrieren();
        Tabelle();
        favoriten = f_BenutzerListenPfad("User_GDH.csv");
    }

    void TearDown() override {
        // These values belong to the program, not to the fixture object. A ticked mode or a typed
        // favourite would otherwise still be there when the next test starts.
        FavManuell.Wert = FavAusListe.Wert = 0;
        FavPLZ.Text.clear();
        FavOrt.Text.clear();
        FavHoehe.Wert = 0;
        PLZStellen = {};
        HoehenListenAuswahl = {};
        BenutzerListenAuswahl = {};
        EingabeSeitenTest::TearDown();
    }

    static TCommonData0& S() { return AktComData0; }

    // Reads the file anew on each call, so a result fetched before a button press does not show
    // what the press wrote.
    std::vector<std::string> Favoriten() const { return DateiZeilen(favoriten); }

    // Page 31 in manual mode with a favourite typed in.
    void VonHand(const std::string& plz, const std::string& ort, const std::string& hoehe) {
        // 2 is ticked and 1 is not. Both are set before Zeigen() because the page places the
        // fields for post code, place and altitude by mode; with the list mode ticked the
        // post-code field is absent.
        FavManuell.Wert = 2;
        FavAusListe.Wert = 1;
        Zeigen(31);
        ASSERT_TRUE(Eingeben(daten2, &FavPLZ, plz));
        ASSERT_TRUE(Eingeben(daten2, &FavOrt, ort));
        ASSERT_TRUE(Eingeben(daten2, &FavHoehe, hoehe));
    }

    std::string favoriten;
};

TEST_F(Standort, EverySitePageBuildsForANewProject) {
    // Each row holds the page, the window it must appear in and one field that proves it was
    // built. Pages 30 and 32 share daten1, so a page is checked before the next one is shown.
    const struct {
        int seite;
        TzqForm* form;
        TWertRef feld;
    } seiten[] = {
        {29, daten0, &AktComData0.GeoOrt},
        {30, daten1, &UserCfg.HGeoListe},
        {31, daten2, &BenutzerListenAuswahl},
        {32, daten1, &EDaten->UmgE.Tuo},
    };
    for (const auto& s : seiten) {
        Zeigen(s.seite);
        TzqForm* form = s.form;
        EXPECT_EQ(AktDatenForm, form) << s.seite;
        EXPECT_TRUE(form->Visible()) << s.seite;
        EXPECT_NE(FeldZu(form, s.feld), nullptr) << s.seite;
    }
    // Merely looking at the pages must neither mark the project as changed nor discard results.
    EXPECT_FALSE(Geaendert);
    EXPECT_FALSE(AlleVerworfen());
}

TEST_F(Standort, ThePlaceFromTheAltitudeListSetsAltitudeAndRegion) {
    UserCfg.HGeoListe.Nr = 2;
    S().GeoNat.Nr = 10;
    // The surroundings the program sets follow the case when the page opens.
    TUmgE& umg = EDaten->UmgE;
    // Start values the page has to replace: 300 must become 258 or 273, and 9 must become the
    // standard safety factor.
    umg.TuStandard.Wert = 2;
    umg.Tuo.Wert = 300;
    umg.SE.Status = 3;
    umg.SE.Wert = 9;
    Zeigen(29);
    ASSERT_EQ(AktDatenForm, daten0);
    EXPECT_EQ(umg.Tuo.Status, 131);
    EXPECT_TRUE(umg.Tuo.Wert == 258 || umg.Tuo.Wert == 273) << umg.Tuo.Wert;
    EXPECT_DOUBLE_EQ(umg.SE.Wert, f_StroemungsSicherheitStandard());
    EXPECT_NE(FeldZu(daten0, &umg.SE)->Text().find("auto"), std::string::npos);
    EXPECT_EQ(daten0->Caption(), " " + f_TextMehrzahl(Tst[2058]));
    TMV* ort = FeldZu(daten0, &S().GeoOrt);
    ASSERT_NE(ort, nullptr);
    EXPECT_EQ(ort->Name->Caption(), f_TextEinzahl(Tst[1935]));
    EXPECT_EQ(ort->Werte[0], 3122);
    EXPECT_EQ(ort->Text2, "SB_F5ListeOri");
    EXPECT_NE(FeldZu(daten0, &S().GeoNat), nullptr);
    EXPECT_EQ(FeldZu(daten0, &S().GeoBezirk), nullptr) << "Germany has no district list";
    TMV* hoehe = FeldZu(daten0, &S().HGeo);
    ASSERT_NE(hoehe, nullptr);
    EXPECT_EQ(hoehe->Feldart(), 'R');

    // The list: the other entry, then the places of our sample, sorted by post code.
    const std::vector<double> angebot = Angebot(ort);
    ASSERT_GE(angebot.size(), 40u);
    EXPECT_EQ(angebot[0], 0);
    EXPECT_EQ(angebot[1], -2);
    // The entry's number is the country's digit followed by the post code in six places: 1001067
    // is 1 and 001067, shown as D-01067. In the same way 1080331 stands for D-80331.
    EXPECT_EQ(angebot[2], 1001067);
    EXPECT_EQ(ort->Eintraege().Eintrag(2)->Text1, "D-01067");

    // One choice must carry through the whole chain: number and text of the place, its altitude,
    // the region of the outlet, the changed mark and the withdrawn result.
    ASSERT_TRUE(Waehlen(daten0, &S().GeoOrt, 1080331));
    EXPECT_EQ(S().GeoOrt.Nr, 1080331);
    EXPECT_EQ(FeldZu(daten0, &S().GeoOrt)->Text(), "D-80331 M\xFCnchen");
    EXPECT_DOUBLE_EQ(S().HGeo.Wert, 519);
    EXPECT_TRUE(S().HGeo.Status & 1) << "the list's altitude is not edited";
    EXPECT_EQ(EDaten->KonzepE.MuendungE.Region.Nr, 2);
    EXPECT_TRUE(Geaendert);
    EXPECT_EQ(ErgebnisseGueltig, 0) << "the flue-gas result is withdrawn";
    EXPECT_NE(FeldZu(daten0, &S().HGeo)->Text().find("519"), std::string::npos);

    // The page as the user sees it, with the formula symbols of the output.
    P_FormelZeichenInstallieren();
    Zeigen(29);
    const std::string png = prog + "/seite29.png";
    ASSERT_TRUE(vcl::testing::GrabPng(daten0, png));
    EXPECT_GT(rtl::FileSize(png), 1000);
    // An extra copy of the picture for looking at by eye, made just when the environment variable
    // names a target. Its success is not checked.
    if (const char* ziel = std::getenv("OFENIX_SEITE29_PNG")) vcl::testing::GrabPng(daten0, ziel);
    P_ComponentServicesStandard();

    // A coastal place is in the other region.
    Berechnet();
    // Berechnet() comes first because the choice of 1080331 had already set ErgebnisseGueltig to
    // 0. Without new results the last check of this block would hold even if this choice withdrew
    // nothing.
    ASSERT_TRUE(Waehlen(daten0, &S().GeoOrt, 1024103));
    EXPECT_DOUBLE_EQ(S().HGeo.Wert, 5);
    EXPECT_EQ(EDaten->KonzepE.MuendungE.Region.Nr, 1);
    EXPECT_EQ(ErgebnisseGueltig, 0);

    // An altitude typed in is taken and withdraws the result too.
    UserCfg.HGeoListe.Nr = 1;
    Zeigen(29);
    // Opening the page in list mode 1 drops the place chosen before, 1024103, so the altitude
    // typed next does not stand beside a place from the list.
    EXPECT_EQ(S().GeoOrt.Nr, 0);
    Berechnet();
    ASSERT_TRUE(Eingeben(daten0, &S().HGeo, "734"));
    EXPECT_DOUBLE_EQ(S().HGeo.Wert, 734);
    EXPECT_EQ(ErgebnisseGueltig, 0);
}

TEST_F(Standort, AnotherCountryClearsDistrictAndPlace) {
    UserCfg.HGeoListe.Nr = 2;
    S().GeoNat.Nr = 30;
    S().GeoBezirk = {'A', 0, 2, "Alsace"};
    S().GeoOrt = {'A', 0, 3067000, "F-67000 Strasbourg"};
    Zeigen(29);
    TMV* bezirk = FeldZu(daten0, &S().GeoBezirk);
    ASSERT_NE(bezirk, nullptr);
    EXPECT_EQ(bezirk->Listen[0], 3203);
    // The argument is the country's number. 0 means no district list, which agrees with the
    // district field missing once country 10 is chosen below.
    EXPECT_EQ(f_BezirksListe(40), 4);
    EXPECT_EQ(f_BezirksListe(10), 0);

    // No altitude list for France: an empty list, not even the other entry.
    EXPECT_TRUE(Angebot(FeldZu(daten0, &S().GeoOrt)).empty());

    // A new district empties the place, number and text alike, but keeps itself.
    ASSERT_TRUE(Waehlen(daten0, &S().GeoBezirk, 3));
    EXPECT_EQ(S().GeoOrt.Nr, 0);
    EXPECT_EQ(S().GeoOrt.Text, "");
    EXPECT_EQ(S().GeoBezirk.Nr, 3);
    // The district choice has just emptied the place. It is filled again so that the country
    // choice has something to clear.
    S().GeoOrt = {'A', 0, 3067000, "F-67000 Strasbourg"};
    ASSERT_TRUE(Waehlen(daten0, &S().GeoNat, 10));
    EXPECT_EQ(S().GeoBezirk.Nr, 0);
    EXPECT_EQ(S().GeoOrt.Nr, 0);
    EXPECT_EQ(PLZStellen.Nr, 5) << "the country's line hands on its post-code digits";
    EXPECT_EQ(FeldZu(daten0, &S().GeoBezirk), nullptr);
    EXPECT_EQ(f_HoehenListenDatei(-1), f_ProgrammPfad("ofe_GDH-.TX$"));
}

TEST_F(Standort, FavouritesEnteredByHandRoundTrip) {
    UserCfg.HGeoNat.Nr = 10;
    // The post-code digits come with the country even when it was not chosen in this run.
    VonHand("12a", "Musterdorf; Ost", "345");
    // The button is found by its kind 'B'; if the window had several, the last one would be taken.
    TMV* knopf = nullptr;
    for (TMV* f : Felder(daten2))
        if (f->Feldart() == 'B') knopf = f;
    ASSERT_NE(knopf, nullptr);
    knopf->BeiAusloesen();
    std::vector<std::string> zeilen = Favoriten();
    ASSERT_EQ(zeilen.size(), 1u);
    // From "12a" the digits 12 remain. Filled up to five places they give 12000 in the number
    // 1012000 and 12+++ in the shown post code. The semicolon separates the columns, so the one in
    // the place name is written as [SEMI].
    EXPECT_EQ(zeilen[0], "1012000;;00;Aw_Inland;;;D-12+++;Musterdorf[SEMI] Ost;345 m; ;;;;345;2");
    // The same again keeps one entry.
    knopf->BeiAusloesen();
    EXPECT_EQ(Favoriten().size(), 1u);

    // A place of two characters is refused.
    MeldungenAktiv = true;
    ASSERT_TRUE(Eingeben(daten2, &FavOrt, "Ab"));
    for (TMV* f : Felder(daten2))
        if (f->Feldart() == 'B') f->BeiAusloesen();
    EXPECT_EQ(MeldRec.Text, f_MeldungsText(21010));
    EXPECT_EQ(Favoriten().size(), 1u);
    P_MeldungZuruecksetzen();

    // The favourites list shows it after a new start of the page, and choosing it hands its
    // altitude on.
    FavHoehe.Wert = 0;
    // The altitude was set to 0 before, so the 345 found after the choice can come from the stored
    // favourite alone.
    Zeigen(31);
    TMV* liste = FeldZu(daten2, &BenutzerListenAuswahl);
    ASSERT_NE(liste, nullptr);
    ASSERT_EQ(liste->Eintraege().Count(), 1);
    // Reading turns [SEMI] back into the semicolon.
    EXPECT_EQ(liste->Eintraege().Eintrag(0)->Text2, "Musterdorf; Ost");
    ASSERT_TRUE(Waehlen(daten2, &BenutzerListenAuswahl, 1012000));
    EXPECT_DOUBLE_EQ(FavHoehe.Wert, 345);
    EXPECT_EQ(UserCfg.HGeoNat.Nr, 10) << "an empty column leaves the country";

    // In list mode 3 the location field offers the favourites, the place after the post code.
    ASSERT_TRUE(rtl::SafeWriteFile(
        favoriten, Read(favoriten) + "1024103;;00;AW_INLAND;;;D-24103;<Hafen Kiel;5 m; ;;;;5;1\r\n"));
    UserCfg.HGeoListe.Nr = 3;
    Zeigen(29);
    TMV* ort = FeldZu(daten0, &S().GeoOrt);
    ASSERT_NE(ort, nullptr);
    EXPECT_EQ(ort->Text2, "SB_F5ListeFav");
    EXPECT_EQ(ort->Werte[0], 3120);
    EXPECT_EQ(Angebot(ort), (std::vector<double>{0, -2, 1012000, 1024103}));
    ASSERT_TRUE(Waehlen(daten0, &S().GeoOrt, 1012000));
    EXPECT_EQ(FeldZu(daten0, &S().GeoOrt)->Text(), "D-12+++ Musterdorf; Ost");
    EXPECT_DOUBLE_EQ(S().HGeo.Wert, 345);
    ASSERT_TRUE(Waehlen(daten0, &S().GeoOrt, 1024103));
    // The leading < is not shown, and the name then starts with a small letter: "<Hafen Kiel"
    // reads "hafen Kiel".
    EXPECT_EQ(FeldZu(daten0, &S().GeoOrt)->Text(), "D-24103 hafen Kiel")
        << "the marker a favourite carries stays";
    EXPECT_EQ(EDaten->KonzepE.MuendungE.Region.Status, 0) << "no region link in this mode";

    // A rewrite of the file keeps that marker.
    VonHand("24105", "Kiel-Wik", "10");
    for (TMV* f : Felder(daten2))
        if (f->Feldart() == 'B') f->BeiAusloesen();
    zeilen = Favoriten();
    ASSERT_EQ(zeilen.size(), 3u);
    // Row 1 is the one appended above: its number 1024103 lies between 1012000 and the new
    // 1024105.
    EXPECT_NE(zeilen[1].find(";<Hafen Kiel;"), std::string::npos) << zeilen[1];
}

TEST_F(Standort, FavouritesTakenFromTheAltitudeList) {
    UserCfg.HGeoNat.Nr = 10;
    FavAusListe.Wert = 2;
    FavManuell.Wert = 1;
    Zeigen(31);
    ASSERT_EQ(AktDatenForm, daten2);
    EXPECT_EQ(Benutzerliste, favoriten);
    TMV* hoehen = FeldZu(daten2, &HoehenListenAuswahl);
    ASSERT_NE(hoehen, nullptr);
    EXPECT_EQ(hoehen->Feldart(), 'L');
    ASSERT_GE(hoehen->Eintraege().Count(), 40);
    EXPECT_EQ(FeldZu(daten2, &FavPLZ), nullptr);
    // The index found in Eintraege() is used below as a row of Liste(), so both must hold the same
    // entries in the same order.
    hoehen->ListeAbgleichen();
    const int muenchen = hoehen->Eintraege().IndexVonWert(true, 1080331);
    const int kiel = hoehen->Eintraege().IndexVonWert(true, 1024103);
    ASSERT_GE(muenchen, 0);
    ASSERT_GE(kiel, 0);
    hoehen->Liste()->ClearSelection();
    hoehen->Liste()->SetSelected(muenchen, true);
    hoehen->Liste()->SetSelected(kiel, true);
    // Taken twice on purpose: the second call finds both places already stored, and the file stays
    // at two rows. Kiel comes first although München was selected first.
    P_FavoritAufnehmen();
    P_FavoritAufnehmen();
    const std::vector<std::string> zeilen = Favoriten();
    ASSERT_EQ(zeilen.size(), 2u);
    // Unlike a favourite typed by hand, this row also fills the columns for country, post code and
    // plain place name: 10, 24103 and Kiel.
    EXPECT_EQ(zeilen[0], "1024103;;00;AW_INLAND;;;D-24103;>Kiel;5 m; ;10;24103;Kiel;5;1");
    EXPECT_EQ(zeilen[1].substr(0, 8), "1080331;");

    // The two checks exclude each other.
    ASSERT_TRUE(Waehlen(daten2, &BenutzerListenAuswahl, 1080331));
    EXPECT_EQ(FavOrt.Text, "M\xFCnchen");
    EXPECT_EQ(FavPLZ.Text, "80331");
    EXPECT_DOUBLE_EQ(FavHoehe.Wert, 519);
    // Assigning the value triggers nothing, so the change procedure is called by hand. Each of the
    // two procedures must untick the other check, that is, set it from 2 to 1.
    FavManuell.Wert = 2;
    P_FavManuellGeaendert();
    EXPECT_EQ(FavAusListe.Wert, 1);
    FavAusListe.Wert = 2;
    P_FavAusListeGeaendert();
    EXPECT_EQ(FavManuell.Wert, 1);
    UserCfg.HGeoBezirk.Nr = 2;
    P_HGeoNatGeaendert();
    EXPECT_EQ(UserCfg.HGeoBezirk.Nr, 0);
}

TEST_F(Standort, TheListPageAndTheSurroundings) {
    UserCfg.HGeoListe.Nr = 3;
    Zeigen(30);
    ASSERT_EQ(AktDatenForm, daten1);
    EXPECT_NE(FeldZu(daten1, &UserCfg.HGeoSortSpalte), nullptr);
    bool knopf = false;
    // A button's Seite is the page it opens; the list page must lead to the favourites on page 31.
    for (TMV* f : Felder(daten1))
        knopf = knopf || (f->Feldart() == 'B' && f->Seite == 31);
    EXPECT_TRUE(knopf);
    UserCfg.HGeoListe.Nr = 1;
    Zeigen(30);
    EXPECT_EQ(FeldZu(daten1, &UserCfg.HGeoSortSpalte), nullptr);

    // The safety coefficients on page 29's row: the program's value shows "auto".
    CommonServices().FormelZeichen = [](int code, int) { return "<" + std::to_string(code) + ">"; };
    // The replaced FormelZeichen returns the symbol's code in angle brackets, so the text can be
    // compared without the real symbols. Status 1 must show "auto" for SE, status 0 the number
    // entered for SH.
    EDaten->UmgE.SE.Status = 1;
    EDaten->UmgE.SH.Status = 0;
    EDaten->UmgE.SH.Wert = 0.5;
    Zeigen(29);
    TMV* zeile = FeldZu(daten0, &EDaten->UmgE.SE);
    ASSERT_NE(zeile, nullptr);
    EXPECT_EQ(zeile->Feldart(), 'F');
    EXPECT_EQ(zeile->Seite, 32);
    // "<19020> auto" is exactly 12 characters long: seven for the code, a space and four for the
    // word.
    EXPECT_EQ(zeile->Text().substr(0, 12), "<19020> auto");
    // Compared up to the 0 of 0.5, which leaves the decimal sign open.
    EXPECT_NE(zeile->Text().find("<19022> = 0"), std::string::npos) << zeile->Text();

    // Page 32: the temperatures withdraw the result.
    Zeigen(32);
    ASSERT_EQ(AktDatenForm, daten1);
    for (TWertRef t :
         {TWertRef(&EDaten->UmgE.Tuo), TWertRef(&EDaten->UmgE.TuFKW[3]), TWertRef(&EDaten->UmgE.TuD),
          TWertRef(&EDaten->UmgE.TuV[0]), TWertRef(&EDaten->NL.T), TWertRef(&EDaten->UmgE.SE),
          TWertRef(&EDaten->UmgE.TuStandard), TWertRef(&EDaten->UmgE.TxStandard)})
        EXPECT_NE(FeldZu(daten1, t), nullptr);
    // Written directly, the value runs no change procedure. P_UmgebungsTempSperren() is therefore
    // called before the page is built again and NL.T is typed in.
    EDaten->UmgE.TxStandard.Wert = 1;
    P_UmgebungsTempSperren();
    Zeigen(32);
    Berechnet();
    ASSERT_TRUE(Eingeben(daten1, &EDaten->NL.T, "280"));
    EXPECT_EQ(ErgebnisseGueltig, 0);
    EXPECT_TRUE(Geaendert);
}

} // namespace
} // namespace ofenix::testing
