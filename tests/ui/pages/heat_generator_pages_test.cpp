// The heat-generator pages 57, 58, 59 and 64 built for a new project from the program's own
// texts, lists and catalogue, their fields driven through the window layer, and the
// catalogue take-over and the list numbers behind them.
#include "ui/pages/heat_generator_pages.h"

#include "common/code_maps.h"
#include "common/terminology.h"
#include "components/load_stages.h"
#include "model/designations.h"
#include "model/value_texts.h"
#include "platform/rtl/files.h"
#include "platform/rtl/strings.h"
#include "platform/vcl/testing.h"
#include "tests/ui/pages/pages_fixture.h"
#include "ui/data/list_values.h"
#include "ui/framework/field_items.h"
#include "ui/framework/list_fields.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace ofenix::testing {
namespace {

class WerzSeiten : public EingabeSeitenTest {
  protected:
    void SetUp() override {
        EingabeSeitenTest::SetUp();
        P_WaermeerzeugerSeitenRegistrieren();
        Tabelle();
        n = 1;
    }

    TWerzE& W() const { return EDaten->WerzE[n]; }
    TWerzE& H() const { return EDaten->WerzH[n]; }

    // Page 58 with a gas condensing boiler of the catalogue chosen.
    void GasBrennwertkessel() {
        Zeigen(58);
        ASSERT_TRUE(Waehlen(daten0, &W().KategorieVorwahl, 70));
        ASSERT_TRUE(Waehlen(daten0, &W().Hersteller, 1));
        ASSERT_TRUE(Waehlen(daten0, &W().Typ, 1));
    }

    int n = 1;
};

TEST_F(WerzSeiten, PageFiftyEightShowsTheRecordsFieldsWithTheirCaptionsAndSummaryRows) {
    Zeigen(58);
    ASSERT_EQ(AktDatenForm, daten0);
    EXPECT_EQ(AktWerzNr, 1);
    EXPECT_TRUE(daten0->Visible());
    EXPECT_EQ(daten0->Caption(), " " + f_WaermeerzeugerTitel(1, "", true));

    struct Erwartet {
        TWertRef daten;
        int bezeichnung;
        char art;
    };
    const Erwartet felder[] = {
        {&W().KategorieVorwahl, 1040, 'A'},
        {&W().Hersteller, 929, 'A'},
        {&W().Typ, 2042, 'A'},
        {&W().QN[2], 1417, 'F'},
        {&W().TW[2], 61, 'F'},
        {&W().QS[1].QForm, 57, 'F'},
        {&W().Beta, 1235, 'F'},
    };
    for (const Erwartet& e : felder) {
        TMV* feld = FeldZu(daten0, e.daten);
        ASSERT_NE(feld, nullptr) << e.bezeichnung;
        EXPECT_EQ(feld->Feldart(), e.art) << e.bezeichnung;
        EXPECT_EQ(feld->Name->Caption(), f_TextEinzahl(Tst[e.bezeichnung])) << e.bezeichnung;
        EXPECT_TRUE(feld->NameSichtbar) << e.bezeichnung;
        EXPECT_EQ(feld->Spalte, 19) << e.bezeichnung;
    }
    // Values as the record holds them; the kind text comes from the kind list.
    TMV* art = FeldZu(daten0, &W().KategorieVorwahl);
    EXPECT_EQ(art->Text(), f_AuswahlText(W().KategorieVorwahl, {6010}));
    EXPECT_FALSE(art->Text().empty());
    EXPECT_EQ(W().Kategorie.Nr, W().KategorieVorwahl.Nr);
    EXPECT_EQ(FeldZu(daten0, &W().Brennstoff)->Name->Caption(), f_TextEinzahl(Tst[437]));
    TMV* leistung = FeldZu(daten0, &W().QN[2]);
    EXPECT_EQ(leistung->Seite, 60);
    EXPECT_EQ(leistung->Text(), f_WaermeerzeugerBereichText(1));
    EXPECT_EQ(FeldZu(daten0, &W().QS[1].QForm)->Seite, 65);
    EXPECT_EQ(FeldZu(daten0, &W().Beta)->Seite, 67);
    EXPECT_EQ(FeldZu(daten0, &EDaten->WTE[1].Vorh)->Seite, 70);
    // The manufacturer's list opens page 64 from its F5 action; the catalogue list by default.
    TMV* hersteller = FeldZu(daten0, &W().Hersteller);
    EXPECT_EQ(hersteller->Listen[0], 200000);
    EXPECT_EQ(hersteller->Text2, "SB_F5ListeOri");
    // The kind and fuel pictures stand at the top left.
    EXPECT_GE(daten0->Panels.Benutzt, 1);
    EXPECT_EQ(daten0->Panels[1]->Left(), 10);
    EXPECT_EQ(daten0->Panels[1]->Top(), 12);
    // Nothing changed by showing the page.
    EXPECT_FALSE(Geaendert);
    EXPECT_FALSE(AlleVerworfen());

    const std::string png = prog + "/seite58.png";
    ASSERT_TRUE(vcl::testing::GrabPng(daten0, png));
    EXPECT_GT(rtl::FileSize(png), 1000);
}

TEST_F(WerzSeiten, ACommittedFieldWritesTheRecordAndDiscardsTheResults) {
    Zeigen(58);
    ASSERT_TRUE(Waehlen(daten0, &W().Brennstoff, 21));
    EXPECT_EQ(W().Brennstoff.Nr, 21);
    EXPECT_TRUE(Geaendert);
    EXPECT_TRUE(AlleVerworfen());
    // The page is built again with the value.
    EXPECT_EQ(FeldZu(daten0, &W().Brennstoff)->Text(), f_AuswahlText(W().Brennstoff, {6050}));

    // An open fireplace burns wood; the product goes.
    Berechnet();
    W().Typ.Nr = 5;
    W().Typ.Text = "Eigenbau";
    ASSERT_TRUE(Waehlen(daten0, &W().KategorieVorwahl, 80));
    EXPECT_EQ(W().Kategorie.Nr, 80);
    EXPECT_EQ(W().Brennstoff.Nr, 80);
    EXPECT_EQ(W().Typ.Nr, 0);
    EXPECT_EQ(W().Typ.Text, "");
    EXPECT_EQ(W().MitGeblaese.Wert, 1);
    EXPECT_TRUE(AlleVerworfen());
    EXPECT_NE(FeldZu(daten0, &W().OKSeiten), nullptr);

    // A kind that keeps its number only discards the results.
    Berechnet();
    W().Typ.Text = "bleibt";
    AlterWert.Zahl = NeuerWert.Zahl = 80;
    P_WerzKategorieGeaendert();
    EXPECT_EQ(W().Typ.Text, "bleibt");
    EXPECT_TRUE(AlleVerworfen());

    // A fuel the new kind does not allow becomes its first allowed fuel.
    ASSERT_TRUE(Waehlen(daten0, &W().KategorieVorwahl, 70));
    EXPECT_EQ(W().Brennstoff.Nr, 20);
    EXPECT_EQ(W().MitGeblaese.Wert, 2);
}

// The fuel list offers only the fuels the kind burns: a pellet boiler no oil or gas.
TEST_F(WerzSeiten, TheFuelListOffersTheFuelsOfTheKind) {
    struct Fall {
        int art;
        std::vector<double> brennstoffe; // in the order of the fuel list
    };
    const Fall faelle[] = {
        {57, {50, 60, 70, 80, 81, 85, 86}},
        {70, {20, 21, 25, 30, 31, 40}},
        {80, {20, 21, 25, 30, 31, 40, 50, 60, 70, 80, 81}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.art);
        Zeigen(58);
        ASSERT_TRUE(Waehlen(daten0, &W().KategorieVorwahl, f.art));
        ASSERT_EQ(W().Kategorie.Nr, f.art);
        TMV* brennstoff = FeldZu(daten0, &W().Brennstoff);
        ASSERT_NE(brennstoff, nullptr);
        EXPECT_EQ(Angebot(brennstoff), f.brennstoffe);
    }
}

// A pellet boiler or stove burns wood pellets, not the first solid fuel of its group (log
// wood): its flue-gas mass flow then follows the pellets' coefficients.
TEST_F(WerzSeiten, APelletKindBurnsPellets) {
    for (const int art : {57, 58}) {
        SCOPED_TRACE(art);
        Zeigen(58);
        ASSERT_TRUE(Waehlen(daten0, &W().KategorieVorwahl, 70));
        ASSERT_TRUE(Waehlen(daten0, &W().KategorieVorwahl, art));
        EXPECT_EQ(W().Brennstoff.Nr, 85);
    }
    // 25 kW: eta = 0.516 + 0.084 lg 25 = 0.63343, QF = 39.47 kW; CO2 = 0.06 + 0.02 lg 25 =
    // 0.0880 (4 decimals); m = (0.0666 / 0.088 + 0.06) * 0.001 * 39.47 = 0.03224 kg/s (log
    // wood would give 0.03392).
    W().QN[2].Wert = 25;
    P_WerzAbgasWerteAbleiten(n);
    EXPECT_NEAR(W().QF[2].Wert, 39.47, 1e-9);
    EXPECT_NEAR(W().mW[2].Wert, 0.03224, 1e-9);
}

TEST_F(WerzSeiten, AProductOfTheCatalogueFillsTheCatalogueCopyAndIsTakenOver) {
    GasBrennwertkessel();
    EXPECT_EQ(W().Hersteller.Text, "Musterwerk Heiztechnik");
    EXPECT_EQ(W().HerstInfo.Text, "Musterwerk Heiztechnik GmbH;Musterstra\xDF"
                                  "e 1;12345 Musterstadt;Tel. 01234 5678-0;Fax 01234 5678-99;Deutschland;"
                                  "info@musterwerk.example;www.musterwerk.example;D");
    EXPECT_EQ(W().Typ.Nr, 1);
    EXPECT_EQ(W().Typ.Text, "Gas-Brennwertkessel GBK 15");
    EXPECT_EQ(W().UeNaHerstellerS.Text.substr(0, 2), "1,");

    // The catalogue copy holds the line's columns, the entered record their take-over.
    EXPECT_DOUBLE_EQ(H().QN[2].Wert, 15);
    EXPECT_DOUBLE_EQ(W().QN[2].Wert, 15);
    EXPECT_DOUBLE_EQ(W().QN[1].Wert, 4);
    EXPECT_DOUBLE_EQ(W().Co2W[2].Wert, 0.092);
    EXPECT_DOUBLE_EQ(W().TW[2].Wert, 318);
    EXPECT_EQ(W().Kategorie.Nr, 70);
    EXPECT_EQ(W().Brennstoff.Nr, 20);
    EXPECT_EQ(W().MitGeblaese.Wert, 2);
    EXPECT_DOUBLE_EQ(W().QF[2].Wert, f_Verhaeltnis(15, 0.98));
    // The stage-1 mass flow the catalogue leaves open ("*") is derived from the nominal stage.
    EXPECT_GT(W().mW[1].Wert, 0);
    EXPECT_LT(W().mW[1].Wert, W().mW[2].Wert);
    // The air connection follows the product; the catalogue's instructions are consumed.
    EXPECT_EQ(W().WLAVorh.Wert, 2);
    EXPECT_EQ(W().QS[1].QZ.Nr, 1);
    EXPECT_DOUBLE_EQ(W().QS[1].QY.Wert, 0.08);
    EXPECT_EQ(EDaten->RSSE[1].Vorh.Wert, 1);
    EXPECT_EQ(H().QN[2].Status, 0);
    EXPECT_EQ(W().TypInfo.Text.substr(W().TypInfo.Text.size() - 2), ";1");
    EXPECT_TRUE(AlleVerworfen());
    // The page shows the product and its output.
    EXPECT_EQ(FeldZu(daten0, &W().Typ)->Text(), "Gas-Brennwertkessel GBK 15");
    EXPECT_NE(FeldZu(daten0, &W().QN[2])->Text().find("15"), std::string::npos);

    // A second take-over without a new choice changes nothing.
    const TWerzE vorher = W();
    W().QN[2].Wert = 17;
    P_WerzKatalogUebernehmen(n, false);
    EXPECT_DOUBLE_EQ(W().QN[2].Wert, 17);
    EXPECT_EQ(W().Eta[2].Status, vorher.Eta[2].Status);

    const std::string png = std::getenv("OFENIX_SEITE58_PNG") ? std::getenv("OFENIX_SEITE58_PNG") : "";
    if (!png.empty()) vcl::testing::GrabPng(daten0, png);
}

// A new appliance starts as a gas boiler without fan; the shipped catalogue must offer
// products of that kind, or a new user's first product choice finds nothing.
TEST_F(WerzSeiten, TheKindANewApplianceStartsWithHasCatalogueProducts) {
    Zeigen(58);
    ASSERT_EQ(W().KategorieVorwahl.Nr, 40);
    ASSERT_TRUE(Waehlen(daten0, &W().Hersteller, 1));
    const std::vector<double> angebot = Angebot(FeldZu(daten0, &W().Typ));
    EXPECT_NE(std::find(angebot.begin(), angebot.end(), 4.0), angebot.end());
    EXPECT_NE(std::find(angebot.begin(), angebot.end(), 5.0), angebot.end());
    ASSERT_TRUE(Waehlen(daten0, &W().Typ, 4));
    EXPECT_EQ(W().Typ.Text, "Gas-Heizkessel AGK 18");
    EXPECT_EQ(W().Kategorie.Nr, 40);
    EXPECT_EQ(W().Brennstoff.Nr, 20);
    EXPECT_EQ(W().MitGeblaese.Wert, 1);
    EXPECT_DOUBLE_EQ(W().QN[2].Wert, 18);
    EXPECT_DOUBLE_EQ(W().TW[2].Wert, 383);
    EXPECT_DOUBLE_EQ(W().PW[2].Wert, 3);
    EXPECT_DOUBLE_EQ(W().mW[2].Wert, 0.014);

    // The third sample manufacturer has one as well.
    ASSERT_TRUE(Waehlen(daten0, &W().Hersteller, 3));
    const std::vector<double> beispiel = Angebot(FeldZu(daten0, &W().Typ));
    EXPECT_NE(std::find(beispiel.begin(), beispiel.end(), 2.0), beispiel.end());
}

// Every kind the kind field offers shows its picture, in each language and edition list.
TEST_F(WerzSeiten, EveryKindOfTheKindListsHasAPictureInTheArchive) {
    for (const int sprache : {1, 2}) {
        CommonServices().SprachNummer = [sprache] { return sprache; };
        ASSERT_TRUE(f_KatalogLaden());
        for (const std::int32_t liste : {6010, 36010}) {
            const std::int32_t listen[] = {liste};
            P_AuswahlListeLaden(listen, false, "");
            ASSERT_GT(AuswahlListe.Count(), 0) << liste;
            for (int i = 0; i < AuswahlListe.Count(); ++i) {
                TAuswRec r;
                P_KatalogZeileLesen(AuswahlListe.Strings(i), liste, false, r);
                if (!(r.Wert > 0)) continue;
                ASSERT_FALSE(r.Bild1.empty()) << liste << ": " << r.Text1;
                TzqBitmap* bild = f_ArchivBitmap(r.Bild1);
                EXPECT_NE(bild, nullptr) << liste << ": " << r.Bild1;
                P_BitmapFreigeben(bild);
            }
        }
    }
}

TEST_F(WerzSeiten, ManufacturerDeleteAndOtherLinesAndMarkedRemarks) {
    GasBrennwertkessel();
    // "Other": the product number goes, its text stays.
    ASSERT_TRUE(Waehlen(daten0, &W().Hersteller, 0));
    EXPECT_EQ(W().Typ.Nr, 0);
    EXPECT_EQ(W().Typ.Text, "Gas-Brennwertkessel GBK 15");
    EXPECT_EQ(W().HerstInfo.Text, "");
    // "Delete": manufacturer and product go.
    ASSERT_TRUE(Waehlen(daten0, &W().Hersteller, -1));
    EXPECT_EQ(W().Hersteller.Nr, 0);
    EXPECT_EQ(W().Hersteller.Text, "");
    EXPECT_EQ(W().Typ.Text, "");

    // A manufacturer whose line carries a marked remark shows it once.
    std::vector<TMeldLayout> meldungen;
    MeldungenAktiv = true;
    CommonServices().MeldungZeigen = [&](const TMeldLayout& l) {
        meldungen.push_back(l);
        return true;
    };
    ASSERT_TRUE(Waehlen(daten0, &W().Hersteller, 2));
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].Titel, f_TextMehrzahl(Tst[2253]));
    EXPECT_NE(meldungen[0].Text.find("Zulassung"), std::string::npos) << meldungen[0].Text;
    // Clearing the product of a manufacturer outside the catalogue asks for the data by hand.
    ASSERT_TRUE(Waehlen(daten0, &W().Hersteller, 0));
    meldungen.clear();
    ASSERT_TRUE(Waehlen(daten0, &W().Typ, -1));
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].Titel, W().Hersteller.Text);
    EXPECT_NE(meldungen[0].Text.find("Kein Katalogprodukt"), std::string::npos);
}

TEST_F(WerzSeiten, AProductsMarkedRemarkIsShownOnceAndLeftOutOfItsInfo) {
    Zeigen(58);
    ASSERT_TRUE(Waehlen(daten0, &W().KategorieVorwahl, 52));
    ASSERT_TRUE(Waehlen(daten0, &W().Hersteller, 2));
    std::vector<TMeldLayout> meldungen;
    MeldungenAktiv = true;
    CommonServices().MeldungZeigen = [&](const TMeldLayout& l) {
        meldungen.push_back(l);
        return true;
    };
    ASSERT_TRUE(Waehlen(daten0, &W().Typ, 1));
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].Titel, "Nordfeuer Ofenbau Kaminofen NF 7");
    EXPECT_NE(meldungen[0].Text.find("Feuerraumt"), std::string::npos) << meldungen[0].Text;
    // The remark stays in the product's info, without its marks.
    EXPECT_EQ(W().TypZusInfo.Text, "Nur mit geschlossener Feuerraumt\xFCr betreiben.");
    EXPECT_DOUBLE_EQ(W().PW[2].Wert, 12);
    EXPECT_EQ(W().Brennstoff.Nr, 80);
}

TEST_F(WerzSeiten, TheProductListsFollowTheKindAndEveryManufacturerOfTheRecord) {
    W().KategorieVorwahl.Nr = 52;
    W().Hersteller.Nr = 2;
    // A manufacturer whose number is part of another's is still added.
    W().UeNaHerstellerS.Text = "12";
    Zeigen(58);
    EXPECT_EQ(W().UeNaHerstellerS.Text, "2,12");
    TMV* typ = FeldZu(daten0, &W().Typ);
    EXPECT_EQ(typ->Listen[0], 200252);
    EXPECT_EQ(typ->Listen[1], 201252);
    EXPECT_EQ(typ->Text2, "SB_F5Filter");
    const std::vector<double> angebot = Angebot(typ);
    EXPECT_NE(std::find(angebot.begin(), angebot.end(), 1.0), angebot.end());
    EXPECT_EQ(FeldZu(daten0, &W().Hersteller)->Filter, "#t");
}

TEST_F(WerzSeiten, KindCodesGiveTheFilterLettersAndProductLists) {
    struct Fall {
        const char* liste;
        std::int32_t art;
        std::string filter;
        std::vector<std::int32_t> listen;
    };
    std::string alle = "+";
    std::vector<std::int32_t> alleListen;
    for (const std::int32_t c : {10, 16, 20, 26, 30, 31, 32, 33, 34, 40, 41, 42, 43,
                                 44, 50, 51, 52, 53, 54, 57, 58, 60, 70, 80, 91, 100}) {
        alle += static_cast<char>(c + 64);
        alleListen.push_back(201200 + c);
    }
    std::string dreissig = "+", zweimal99;
    std::vector<std::int32_t> dreissigListen;
    for (std::int32_t c = 30; c <= 39; ++c) {
        dreissig += static_cast<char>(c + 64);
        dreissigListen.push_back(200500 + c);
    }
    const Fall faelle[] = {
        {"12,0,7", 10, std::string("+") + char(74) + char(80), {201210, 200710, 201216, 200716}},
        {"12", 99, alle, alleListen},
        {"5", 30, dreissig, dreissigListen},
        {"", 60, std::string(1, char(124)), {}},
        {"3,-1,x", 70, "\x86", {200370}},
    };
    for (const Fall& f : faelle) {
        std::string filter;
        TWerzListen listen;
        P_WerzKennungenZerlegen(f.liste, f.art, filter, listen);
        EXPECT_EQ(filter, f.filter) << f.liste << " / " << f.art;
        std::vector<std::int32_t> erwartet = f.listen;
        erwartet.resize(26, 0);
        EXPECT_EQ(std::vector<std::int32_t>(listen.begin(), listen.end()), erwartet)
            << f.liste << " / " << f.art;
    }
    // Two manufacturers for all kinds make more lists than the field holds: the first 26 stay.
    std::string filter;
    TWerzListen listen;
    P_WerzKennungenZerlegen("1,2", 99, filter, listen);
    EXPECT_EQ(listen[0], 200110);
    EXPECT_EQ(listen[1], 200210);
    EXPECT_EQ(listen[25], 200243);
}

TEST_F(WerzSeiten, TheOwnManufacturerListOffersTheFixedLinesAndReportsItselfEmpty) {
    UserCfg.WerzHerListe.Nr = 1;
    Zeigen(58);
    TMV* hersteller = FeldZu(daten0, &W().Hersteller);
    EXPECT_EQ(hersteller->Listen[0], 1);
    EXPECT_EQ(hersteller->Text2, "SB_F5ListeFav");
    MeldungenAktiv = true;
    // No list kept yet: delete and other are offered, and the user is told.
    EXPECT_EQ(Angebot(hersteller), (std::vector<double>{-1, 0}));
    EXPECT_TRUE(MeldRec.Vorbereitet);
    EXPECT_EQ(MeldRec.Text, f_MeldungsText(20160));
    P_MeldungZuruecksetzen();

    ASSERT_TRUE(
        rtl::SafeWriteFile(f_BenutzerListenPfad("User_WRZ.csv"),
                           "2;;00;;;;Nordfeuer Ofenbau;;;;2\r\n3;;00;;;;Beispiel Heizsysteme;;;;3\r\n"));
    EXPECT_EQ(Angebot(hersteller), (std::vector<double>{-1, 0, -2, 2, 3}));
    EXPECT_FALSE(MeldRec.Vorbereitet);
    ASSERT_TRUE(Waehlen(daten0, &W().Hersteller, 3));
    EXPECT_EQ(W().Hersteller.Text, "Beispiel Heizsysteme");
}

TEST_F(WerzSeiten, PageSixtyFourKeepsTheChosenManufacturersInTheUsersList) {
    UserCfg.WerzHerListe.Nr = 3;
    Zeigen(64);
    ASSERT_EQ(AktDatenForm, daten1);
    EXPECT_EQ(Benutzerliste, f_BenutzerListenPfad("User_WRZ.csv"));
    TMV* modus = FeldZu(daten1, &UserCfg.WerzHerListe);
    ASSERT_NE(modus, nullptr);
    EXPECT_EQ(modus->Name->Caption(), f_TextEinzahl(Tst[2143]));
    TMV* oben = FeldZu(daten1, &WerzHerstellerAuswahl);
    TMV* unten = FeldZu(daten1, &WerzFavoritAuswahl);
    ASSERT_NE(oben, nullptr);
    ASSERT_NE(unten, nullptr);
    EXPECT_EQ(oben->Feldart(), 'L');
    EXPECT_EQ(Angebot(oben), (std::vector<double>{1, 2, 3}));

    // The highlighted manufacturer goes into the user's list, once.
    oben->ListeAbgleichen();
    P_ListeZeigeEintrag(*oben, 1);
    P_WerzFavoritUebernehmen();
    P_WerzFavoritUebernehmen();
    std::string datei;
    ASSERT_TRUE(rtl::ReadFileBytes(f_BenutzerListenPfad("User_WRZ.csv"), datei));
    EXPECT_EQ(datei.rfind("2;;00;;;;Nordfeuer Ofenbau;", 0), 0u) << datei;
    EXPECT_EQ(datei.find(";Nordfeuer Ofenbau;"), datei.rfind(";Nordfeuer Ofenbau;")); // once
    EXPECT_EQ(datei.find("Musterwerk"), std::string::npos);

    // With the catalogue list the page shows the upper list only.
    UserCfg.WerzHerListe.Nr = 2;
    Zeigen(64);
    EXPECT_NE(FeldZu(daten1, &WerzHerstellerAuswahl), nullptr);
    EXPECT_EQ(FeldZu(daten1, &WerzFavoritAuswahl), nullptr);
}

TEST_F(WerzSeiten, TheFilterPageAndTheListOfRecords) {
    W().Hersteller.Nr = 2;
    W().Hersteller.Text = "Nordfeuer Ofenbau";
    UserCfg.WerzFilter.Art.Nr = -1;
    UserCfg.WerzFilter.NurLieferbare.Wert = 1;
    Zeigen(59);
    ASSERT_EQ(AktDatenForm, daten4);
    EXPECT_NE(FeldZu(daten4, &UserCfg.WerzFilter.NurLieferbare), nullptr);
    TMV* art = FeldZu(daten4, &UserCfg.WerzFilter.Art);
    ASSERT_NE(art, nullptr);
    EXPECT_EQ(art->Verknuepfungen[0], TWertRef(&UserCfg.WerzFilter.RWert));
    EXPECT_EQ(art->Zeile, 18 + 72 + 18 + 18 + 9);
    bool text = false;
    for (int i = 1; i <= daten4->Texte.Benutzt; ++i)
        text = text || daten4->Texte[i]->Caption().find("Nordfeuer Ofenbau") != std::string::npos;
    EXPECT_TRUE(text);

    // The list of records: one assignment field and its description per record.
    Zeigen(57);
    ASSERT_EQ(AktDatenForm, liste);
    const int anzahl = EDaten->E2B.WerzEN;
    ASSERT_GE(anzahl, 1);
    TMV* zuordnung = FeldZu(liste, &EDaten->E2B.WerzES[1]);
    ASSERT_NE(zuordnung, nullptr);
    EXPECT_EQ(zuordnung->Feldart(), 'E');
    EXPECT_EQ(zuordnung->Seite, 58);
    std::string beschreibung;
    P_WerzSatzText(1, beschreibung);
    EXPECT_EQ(beschreibung.substr(beschreibung.size() - 2), "\r\n");
    bool gefunden = false;
    for (int i = 1; i <= liste->Texte.Benutzt; ++i)
        gefunden = gefunden || liste->Texte[i]->Nummer == 1;
    EXPECT_TRUE(gefunden);
    Berechnet();
    P_WerzSatzZuordnungGeaendert();
    EXPECT_TRUE(AlleVerworfen());
}

// ---- the take-over by state words ----------------------------------------------------------------

class WerzUebernahme : public EingabeSeitenTest {
  protected:
    void SetUp() override {
        EingabeSeitenTest::SetUp();
        TWerzE& e = EDaten->WerzE[2];
        e.Hersteller.Nr = 1;
        e.Typ.Nr = 3;
        e.Kategorie.Nr = 20;
        TWerzE& h = EDaten->WerzH[2];
        h.Kategorie.Nr = 20;
        h.Brennstoff.Nr = 20;
        h.QN[2] = {'R', 5, 40, 11, 1};
        h.Eta[2] = {'R', 5, 0.93, 13, 1};
        h.QNminAngegeben.Wert = 1;
    }
};

TEST_F(WerzUebernahme, ValuesFollowTheCatalogueByTheirStateWords) {
    TWerzE& e = EDaten->WerzE[2];
    TWerzE& h = EDaten->WerzH[2];
    // Released by the catalogue: the entered value keeps its number and stops following.
    e.Co2W[2] = {'R', 1 | 4 | 16, 0.08, 13, 1};
    h.Co2W[2] = {'R', 512, 0.11, 13, 1};
    e.TW[2] = {'R', 1 | 2 | 4, 450, 12, 1};
    h.TW[2] = {'R', 512, 470, 12, 1};
    // A shape with two flues.
    h.QS[1].QForm = {'A', 5, 20001, ""};
    h.QS[1].QX = {'R', 5, 0.2, 3, 1};
    P_WerzKatalogUebernehmen(2, false);
    EXPECT_DOUBLE_EQ(e.QN[2].Wert, 40);
    EXPECT_DOUBLE_EQ(h.QN[1].Wert, 24); // only the nominal output: 0.6 of it
    EXPECT_DOUBLE_EQ(e.Co2W[2].Wert, 0.08);
    EXPECT_EQ(e.Co2W[2].Status, 0);
    EXPECT_EQ(e.TW[2].Status, 1 | 2);
    EXPECT_EQ(e.QS[1].QZ.Nr, 2);
    EXPECT_EQ(e.QS[1].QForm.Nr, 1);
    EXPECT_DOUBLE_EQ(e.QS[1].QSV.Wert, 1.0);
    EXPECT_DOUBLE_EQ(e.QS[1].QY.Wert, 0.2);
    EXPECT_EQ(h.QN[2].Status, 0);

    // Copying again takes only what follows the catalogue.
    h.QN[2].Wert = 45;
    h.Eta[2].Wert = 0.95;
    e.QN[2].Status = 1 | 4;
    e.Eta[2].Status = 0;
    P_WerzKatalogUebernehmen(2, true);
    EXPECT_DOUBLE_EQ(e.QN[2].Wert, 45);
    EXPECT_DOUBLE_EQ(e.Eta[2].Wert, 0.93);

    // No catalogue product: nothing.
    e.Typ.Nr = 0;
    h.QN[2].Wert = 50;
    P_WerzKatalogUebernehmen(2, true);
    EXPECT_DOUBLE_EQ(e.QN[2].Wert, 45);
}

TEST_F(WerzUebernahme, TheProductFieldsLinksAreTheCatalogueRecordsInColumnOrder) {
    TWerzZiele ziele;
    P_WerzUebernahmeZiele(2, ziele);
    TWerzE& h = EDaten->WerzH[2];
    EXPECT_EQ(ziele[0], TWertRef(&h.Kategorie));
    EXPECT_EQ(ziele[3], TWertRef(&h.QN[2]));
    EXPECT_EQ(ziele[10], TWertRef(&h.QNminAngegeben));
    EXPECT_EQ(ziele[11], TWertRef(&h.QN[1]));
    EXPECT_EQ(ziele[35], TWertRef(&h.RSSVorh));
    EXPECT_FALSE(ziele[36]);
}

} // namespace
} // namespace ofenix::testing
