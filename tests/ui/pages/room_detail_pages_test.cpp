// The room pages 121, 122 and 129 opened from page 120 as the user does: the dimensions with
// the derived floor area and volume, the further fireplaces with their manufacturer, product,
// output and fire opening, the further exhaust devices and the tilted window, each change
// written into the room's records and shown again on page 120.
#include "ui/pages/room_detail_pages.h"

#include "common/numbers.h"
#include "common/terminology.h"
#include "common/text_table.h"
#include "components/air_openings.h"
#include "components/combustion_air.h"
#include "components/heat_generator_defaults.h"
#include "model/element_assignment.h"
#include "model/room_air_texts.h"
#include "model/value_texts.h"
#include "platform/rtl/files.h"
#include "platform/vcl/testing.h"
#include "tests/ui/pages/room_pages_fixture.h"
#include "ui/framework/window_services.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace ofenix::testing {
namespace {

std::string Einzahl(int eintrag) {
    return f_TextEinzahl(Tst[eintrag]);
}

class RaumDetailSeiten : public RaumSeitenTest {
  protected:
    // Page 120, then the room page its row of that room leads to.
    void Oeffnen(int seite, int raum = 1) {
        Zeigen(120);
        if (seite == 121) {
            TMV* volumen = FeldZu(daten0, &Raum(raum).RVolE);
            ASSERT_NE(volumen, nullptr);
            volumen->Betreten();
            volumen->F5Aktion();
        } else {
            std::vector<TMV*> zeilen = Zeilen(daten0, seite);
            ASSERT_FALSE(zeilen.empty());
            TMV* zeile = zeilen[0];
            for (TMV* z : zeilen)
                if (z->Zeile == FeldZu(daten0, &Raum(raum).RVolE)->Zeile) zeile = z;
            zeile->Betreten();
            zeile->Ausloesen();
        }
        ASSERT_EQ(AktDatenForm, daten1);
        ASSERT_EQ(daten1->Seite, seite);
    }

    static TZusFeuE& Feuer(int n, int r = 1) { return Raum(r).RZusFeuE[n]; }
    static TZusAblE& Abluft(int n, int r = 1) { return Raum(r).RZusAblE[n]; }
};

TEST_F(RaumDetailSeiten, TheRoomsDimensionsGiveItsFloorAreaAndVolume) {
    Oeffnen(121);
    EXPECT_EQ(daten1->Caption(), " " + f_RaumArtText3(1, 1));
    const struct {
        TRealWert* wert;
        int bezeichnung;
    } felder[] = {{&Raum(1).RXE, 1707},
                  {&Raum(1).RYE, 1682},
                  {&Raum(1).RAE, 1688},
                  {&Raum(1).RZE, 1700},
                  {&Raum(1).RVolE, 1722}};
    for (const auto& f : felder) {
        TMV* feld = FeldZu(daten1, f.wert);
        ASSERT_NE(feld, nullptr) << f.bezeichnung;
        EXPECT_EQ(feld->Name->Caption(), Einzahl(f.bezeichnung));
        EXPECT_EQ(feld->Spalte, 19);
    }
    const char* ziel = std::getenv("OFENIX_SEITE121_PNG");
    const std::string png = ziel ? ziel : prog + "/seite121.png";

    // The rounded area makes the volume: 4.123 x 3 = 12.37 (not 12.369), x 10 = 123.7.
    ASSERT_TRUE(Eingeben(daten1, &Raum(1).RZE, "10"));
    ASSERT_TRUE(Eingeben(daten1, &Raum(1).RXE, "4,123"));
    Berechnet();
    ASSERT_TRUE(Eingeben(daten1, &Raum(1).RYE, "3"));
    EXPECT_DOUBLE_EQ(Raum(1).RAE.Wert, 12.37);
    EXPECT_DOUBLE_EQ(Raum(1).RVolE.Wert, 123.7);
    EXPECT_EQ(FeldZu(daten1, &Raum(1).RAE)->Text(), "12,37");
    EXPECT_EQ(LvbErgebnisStatus[1], 0);
    EXPECT_TRUE(Geaendert);
    // Page 120 shows the new volume.
    EXPECT_EQ(FeldZu(daten0, &Raum(1).RVolE)->Text(), "123,7");
    ASSERT_TRUE(vcl::testing::GrabPng(daten1, png));
    EXPECT_GT(rtl::FileSize(png), 1000);

    // The floor area entered: length and width no longer hold.
    ASSERT_TRUE(Eingeben(daten1, &Raum(1).RAE, "20"));
    EXPECT_DOUBLE_EQ(Raum(1).RVolE.Wert, 200);
    EXPECT_TRUE(f_Undefiniert(Raum(1).RXE.Wert));
    EXPECT_TRUE(f_Undefiniert(Raum(1).RYE.Wert));

    // The volume entered gives the floor area by the height; none without a height.
    const struct {
        const char* hoehe;
        const char* volumen;
        double flaeche;
    } faelle[] = {{"2,5", "60", 24}, {"3", "10", 3.33}, {"0", "60", Undefiniert}};
    for (const auto& f : faelle) {
        ASSERT_TRUE(Eingeben(daten1, &Raum(1).RZE, f.hoehe));
        ASSERT_TRUE(Eingeben(daten1, &Raum(1).RVolE, f.volumen));
        if (f_Undefiniert(f.flaeche))
            EXPECT_TRUE(f_Undefiniert(Raum(1).RAE.Wert)) << f.hoehe;
        else
            EXPECT_DOUBLE_EQ(Raum(1).RAE.Wert, f.flaeche) << f.hoehe;
    }
    // The height changed: the volume follows the area, undefined while the area is.
    ASSERT_TRUE(Eingeben(daten1, &Raum(1).RZE, "2"));
    EXPECT_TRUE(f_Undefiniert(Raum(1).RVolE.Wert));
}

TEST_F(RaumDetailSeiten, ANeighbouringRoomNotMeasuredTakesTheInstallationRoomsHeight) {
    Raumluftverbund();
    Raum(2).RVerbArtE.Nr = 21;
    Raum(1).RZE.Wert = 2.5;
    Raum(4).RZE.Wert = 0;
    Raum(3).RZE.Wert = Undefiniert;
    Oeffnen(121, 4);
    EXPECT_EQ(daten1->Caption(), " " + f_RaumArtText3(1, 4));
    EXPECT_DOUBLE_EQ(Raum(4).RZE.Wert, 2.5);
    EXPECT_NE(FeldZu(daten1, &Raum(4).RZE), nullptr);
    // The page edits that room: its volume follows its own area.
    ASSERT_TRUE(Eingeben(daten1, &Raum(4).RAE, "10"));
    EXPECT_DOUBLE_EQ(Raum(4).RVolE.Wert, 25);
    EXPECT_DOUBLE_EQ(Raum(1).RVolE.Wert, 0);

    Oeffnen(121, 3);
    EXPECT_TRUE(f_Undefiniert(Raum(3).RZE.Wert));
    // The installation room itself keeps a height of 0.
    Raum(1).RZE.Wert = 0;
    Oeffnen(121, 1);
    EXPECT_DOUBLE_EQ(Raum(1).RZE.Wert, 0);
}

TEST_F(RaumDetailSeiten, AFurtherFireplaceIsChosenWithItsOutputWhichPage120Adds) {
    Oeffnen(122);
    EXPECT_EQ(daten1->Caption(), " " + f_RaumArtText3(1, 1) + " - " + f_TextMehrzahl(Tst[2240]));
    TMV* bezug = FeldZu(daten1, &Lvb().MitBezugsWerz);
    ASSERT_NE(bezug, nullptr);
    EXPECT_EQ(bezug->Feldart(), 'C');
    EXPECT_EQ(bezug->Spalte, 22);
    // Without the heat generators counted, the page says so.
    EXPECT_TRUE(HatText(daten1, Einzahl(2240)));
    EXPECT_EQ(FeldZu(daten1, &Feuer(1).Hersteller), nullptr);

    ASSERT_TRUE(Waehlen(daten1, &Feuer(1).Kategorie, 52));
    EXPECT_EQ(Feuer(1).Kategorie.Nr, 52);
    EXPECT_TRUE(Geaendert);
    EXPECT_TRUE(LvbErgebnisStatus[1] == 0);
    for (const TWertRef daten :
         {TWertRef(&Feuer(1).Hersteller), TWertRef(&Feuer(1).Typ), TWertRef(&Feuer(1).QN)})
        EXPECT_NE(FeldZu(daten1, daten), nullptr);
    EXPECT_EQ(FeldZu(daten1, &Feuer(1).Typ)->Verknuepfungen[3], TWertRef(&Feuer(1).QN));
    EXPECT_EQ(FeldZu(daten1, &Feuer(1).Hersteller)->Listen[0], 200000);
    // The kind's picture beside the fireplace.
    bool bild = false;
    for (int i = 1; i <= daten1->Panels.Benutzt; ++i)
        bild = bild || (daten1->Panels[i]->Visible() && daten1->Panels[i]->Left() == 20);
    EXPECT_TRUE(bild);

    Berechnet();
    ASSERT_TRUE(Eingeben(daten1, &Feuer(1).QN, "8"));
    EXPECT_DOUBLE_EQ(Feuer(1).QN.Wert, 8);
    EXPECT_EQ(LvbErgebnisStatus[1], 0);
    // Page 120 adds the output to its room.
    const std::string leistung = f_RaumLeistungText(1, 1, true);
    EXPECT_NE(leistung.find('8'), std::string::npos) << leistung;
    EXPECT_EQ(Zeilen(daten0, 122)[0]->Text(), leistung);

    // A product typed by hand stays with a manufacturer outside the catalogue; the delete line
    // clears both.
    Feuer(1).Typ.Text = "Eigenbau";
    ASSERT_TRUE(Waehlen(daten1, &Feuer(1).Hersteller, 0));
    EXPECT_EQ(Feuer(1).Typ.Nr, 0);
    EXPECT_EQ(Feuer(1).Typ.Text, "Eigenbau");
    ASSERT_TRUE(Waehlen(daten1, &Feuer(1).Hersteller, -1));
    EXPECT_EQ(Feuer(1).Hersteller.Nr, 0);
    EXPECT_EQ(Feuer(1).Hersteller.Text, "");
    EXPECT_EQ(Feuer(1).Typ.Text, "");
    // Another kind drops the product.
    Feuer(1).Typ.Text = "Eigenbau";
    ASSERT_TRUE(Waehlen(daten1, &Feuer(1).Kategorie, 51));
    EXPECT_EQ(Feuer(1).Typ.Text, "");
    // No kind: the fireplace's manufacturer goes.
    Feuer(1).Hersteller = {'A', 0, 3, "Beispiel"};
    ASSERT_TRUE(Waehlen(daten1, &Feuer(1).Kategorie, -1));
    EXPECT_EQ(Feuer(1).Hersteller.Nr, 0);
    EXPECT_EQ(Feuer(1).Hersteller.Text, "");
    EXPECT_EQ(FeldZu(daten1, &Feuer(1).Hersteller), nullptr);
}

TEST_F(RaumDetailSeiten, AnOpenFireplaceGetsItsOpeningWithTheDerivedArea) {
    Oeffnen(122);
    ASSERT_TRUE(Waehlen(daten1, &Feuer(2).Kategorie, 80));
    EXPECT_NE(FeldZu(daten1, &Feuer(2).OKSeiten), nullptr);
    EXPECT_NE(FeldZu(daten1, &Feuer(2).OKOeForm), nullptr);
    EXPECT_EQ(FeldZu(daten1, &Feuer(2).OKBoB), nullptr);
    // Two open sides: the opening is rectangular and has a depth b.
    Feuer(2).OKOeForm.Nr = 6;
    ASSERT_TRUE(Waehlen(daten1, &Feuer(2).OKSeiten, 2));
    EXPECT_EQ(Feuer(2).OKOeForm.Nr, 4);
    EXPECT_EQ(FeldZu(daten1, &Feuer(2).OKOeForm), nullptr);
    EXPECT_NE(FeldZu(daten1, &Feuer(2).OKBoForm), nullptr);
    ASSERT_NE(FeldZu(daten1, &Feuer(2).OKBoB), nullptr);
    EXPECT_TRUE(HatText(daten1, "b"));

    // Entered in centimetres.
    ASSERT_TRUE(Eingeben(daten1, &Feuer(2).OKBoA, "100"));
    ASSERT_TRUE(Eingeben(daten1, &Feuer(2).OKBoB, "50"));
    ASSERT_TRUE(Eingeben(daten1, &Feuer(2).OKOeH, "60"));
    EXPECT_DOUBLE_EQ(Feuer(2).OKBoB.Wert, 0.5);
    const double flaeche = f_QuerschnittFlaecheAusMassen(2, Feuer(2).OKBoForm.Nr, 4, 1, 0.5, 0.6);
    EXPECT_GT(flaeche, 0);
    const std::string text = Einzahl(1545);
    EXPECT_TRUE(HatText(daten1, text.substr(0, text.find("%%")) +
                                    f_AnzeigeWertMitEinheit(2, 2, f_Gerundet(5, flaeche))));
    // Its row on page 120 names the open fireplace.
    EXPECT_NE(Zeilen(daten0, 122)[0]->Text(), "-");

    // The page grows with its fireplaces: 13 rows for the installation room, 6 for the open
    // fireplace with two sides, 4 for another; a window below 20 rows has 22.
    EXPECT_EQ(AblaTab[122].Rahmen.Hoehe, 22 * 18);
    ASSERT_TRUE(Waehlen(daten1, &Feuer(1).Kategorie, 52));
    EXPECT_EQ(AblaTab[122].Rahmen.Hoehe, (13 + 6 + 4) * 18);
}

TEST_F(RaumDetailSeiten, TheInstallationRoomsHeatGeneratorsAreListedWhenTheyCount) {
    EDaten->E2B.WARaumES[f_RaumSatzIndex(1)].Text = "123";
    EDaten->WerzE[1].xDispQN.Wert = 2;
    Lvb().MitBezugsWerz.Wert = 2;
    Feuer(1).Kategorie.Nr = 52;
    Feuer(2).Kategorie.Nr = 41;
    Oeffnen(122);
    // Three appliances and nine rows, and four for each fireplace.
    EXPECT_EQ(AblaTab[122].Rahmen.Hoehe, (12 + 4 + 4) * 18);
    const std::vector<TMV*> geraete = Zeilen(daten1, 58);
    ASSERT_EQ(geraete.size(), 1u); // appliances 2 and 3 have no record
    EXPECT_EQ(geraete[0]->SeitenArg1, 1);
    EXPECT_EQ(geraete[0]->SeitenDaten, TWertRef(&EDaten->WerzE[1].Kategorie));
    EXPECT_EQ(geraete[0]->Text(), f_AuswahlText(EDaten->WerzE[1].Kategorie, {6010}));
    EXPECT_TRUE(HatText(daten1, Einzahl(2374)));
    EXPECT_FALSE(HatText(daten1, Einzahl(2240)));

    // Taking them out tells, under a concept supplying their air from outside, that they are
    // several.
    EDaten->KonzepE.Luftversorgung.Nr = 2;
    MeldungenAktiv = true;
    ASSERT_TRUE(Ankreuzen(daten1, &Lvb().MitBezugsWerz, false));
    EXPECT_TRUE(MeldRec.Vorbereitet);
    EXPECT_NE(MeldRec.Text.find(f_TextMehrzahl(Tst[401])), std::string::npos) << MeldRec.Text;
    P_MeldungZuruecksetzen();
}

TEST_F(RaumDetailSeiten, ExhaustDevicesAndATiltedWindowGiveTheRoomsRemainingExhaust) {
    Oeffnen(129);
    EXPECT_EQ(daten1->Caption(), " " + f_RaumArtText3(1, 1) + " - " + Einzahl(2369));
    EXPECT_EQ(FeldZu(daten1, &Abluft(1).HerstellerTyp), nullptr);
    ASSERT_TRUE(Waehlen(daten1, &Abluft(1).Kategorie, 10));
    TMV* geraet = FeldZu(daten1, &Abluft(1).HerstellerTyp);
    ASSERT_NE(geraet, nullptr);
    EXPECT_EQ(geraet->Filter, "D");
    EXPECT_EQ(geraet->Verknuepfungen[0], TWertRef(&Abluft(1).Volstrom));
    ASSERT_TRUE(Waehlen(daten1, &Abluft(1).HerstellerTyp, 2));
    EXPECT_DOUBLE_EQ(Abluft(1).Volstrom.Wert, 600);
    EXPECT_EQ(Zeilen(daten0, 129)[0]->Text(), f_AnzeigeWertMitEinheit(6, 1, 600));

    // The tilted window: its flow is derived and locked, and taken from the exhaust.
    ASSERT_NE(FeldZu(daten1, &Raum(1).RKippFenVorhE), nullptr);
    EXPECT_EQ(FeldZu(daten1, &Raum(1).RKippFenE[1].KippFenBreite), nullptr);
    Berechnet();
    ASSERT_TRUE(Ankreuzen(daten1, &Raum(1).RKippFenVorhE, true));
    EXPECT_EQ(Raum(1).RKippFenVorhE.Wert, 2);
    EXPECT_EQ(LvbErgebnisStatus[1], 0);
    TKippFenE& fenster = Raum(1).RKippFenE[1];
    // 60 x 80 cm with a gap of 2 cm: 0.028 m² of gap let about 109 m³/h through.
    ASSERT_TRUE(Eingeben(daten1, &fenster.KippFenBreite, "60"));
    ASSERT_TRUE(Eingeben(daten1, &fenster.KippFenHoehe, "80"));
    ASSERT_TRUE(Eingeben(daten1, &fenster.KippFenSpalt, "2"));
    EXPECT_DOUBLE_EQ(fenster.KippFenSpalt.Wert, 0.02);
    const double strom = f_KippFensterVolumenstrom(1, 1);
    EXPECT_NEAR(strom, 109.3, 0.1);
    EXPECT_DOUBLE_EQ(fenster.KippFenVolstrom.Wert, strom);
    EXPECT_EQ(fenster.KippFenVolstrom.Status, 129);
    TMV* fensterStrom = FeldZu(daten1, &fenster.KippFenVolstrom);
    ASSERT_NE(fensterStrom, nullptr);
    EXPECT_TRUE(fensterStrom->Gesperrt);
    const std::string text = Einzahl(1088);
    EXPECT_TRUE(HatText(daten1, text.substr(0, text.find("%%")) +
                                    f_AnzeigeWertMitEinheit(2, 2, f_KippFensterFlaeche(1, 1))));
    EXPECT_EQ(Zeilen(daten0, 129)[0]->Text(), f_AnzeigeWertMitEinheit(6, 1, 600 - strom));

    // The help on tilted windows.
    int hilfe = 0;
    FensterDienste().HilfeZeigen = [&](int nr, const std::string&, bool) { hilfe = nr; };
    P_HilfeKippfenster();
    EXPECT_EQ(hilfe, 11460);
    P_FensterDiensteStandard();

    // A boiler room has no tilted windows.
    Lvb().LvbKategorie.Nr = 2;
    Oeffnen(129);
    EXPECT_EQ(FeldZu(daten1, &Raum(1).RKippFenVorhE), nullptr);
    EXPECT_EQ(FeldZu(daten1, &fenster.KippFenBreite), nullptr);
}

// The tilted-window check said "Vorhanden" (fitted) beside the empty box and nothing once
// ticked.
TEST_F(RaumDetailSeiten, TheTiltedWindowCheckSaysFittedOnlyWhenTicked) {
    Oeffnen(129);
    TMV* check = FeldZu(daten1, &Raum(1).RKippFenVorhE);
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(Raum(1).RKippFenVorhE.Wert, 1);
    EXPECT_EQ(check->FeldText.find(Einzahl(2168)), std::string::npos) << check->FeldText;
    ASSERT_TRUE(Ankreuzen(daten1, &Raum(1).RKippFenVorhE, true));
    check = FeldZu(daten1, &Raum(1).RKippFenVorhE);
    ASSERT_NE(check, nullptr);
    EXPECT_NE(check->FeldText.find(Einzahl(2168)), std::string::npos) << check->FeldText;
    ASSERT_TRUE(Ankreuzen(daten1, &Raum(1).RKippFenVorhE, false));
    check = FeldZu(daten1, &Raum(1).RKippFenVorhE);
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->FeldText.find(Einzahl(2168)), std::string::npos) << check->FeldText;
}

TEST_F(RaumDetailSeiten, ExhaustDeviceListsFireplaceProductsAndSlotsByTheirCodes) {
    const struct {
        std::int32_t kategorie;
        const char* kennung;
    } faelle[] = {{10, "D"}, {20, "W"}, {30, "A"}, {40, "K"}, {50, "S"}, {60, "X"}, {-1, "X"}, {5, "X"}};
    for (const auto& f : faelle) {
        std::string kennung;
        P_ZusAblKennung(f.kategorie, kennung);
        EXPECT_EQ(kennung, f.kennung) << f.kategorie;
    }
    // The slot of the focused field; none for another field or no field.
    EXPECT_EQ(f_ZusFeuNr(1, 1, 'K'), -1);
    Feuer(2).Kategorie.Nr = 52;
    Feuer(2).Hersteller.Nr = 2;
    Feuer(2).UeNaHerstellerS.Text = "12";
    Oeffnen(122);
    // A manufacturer whose number is only part of another's is still added; its products and
    // the filter page are offered.
    EXPECT_EQ(Feuer(2).UeNaHerstellerS.Text, "2,12");
    TMV* typ = FeldZu(daten1, &Feuer(2).Typ);
    EXPECT_EQ(typ->Listen[0], 200252);
    EXPECT_EQ(typ->Listen[1], 201252);
    EXPECT_EQ(typ->Text2, "SB_F5Filter");
    EXPECT_EQ(FeldZu(daten1, &Feuer(2).Hersteller)->Filter.substr(0, 1), "#");
    typ->Betreten();
    EXPECT_EQ(f_ZusFeuNr(1, 1, 'T'), 2);
    EXPECT_EQ(f_ZusFeuNr(1, 1, 'H'), -1);
    EXPECT_EQ(f_ZusFeuNr(1, 2, 'T'), -1);
    EXPECT_EQ(f_ZusFeuNr(1, 11, 'T'), -1);
}

} // namespace
} // namespace ofenix::testing
