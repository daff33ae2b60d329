// The installation-room overview page 120 built for a new project from the program's own
// texts and lists: the block of the single room of one boiler, the table of a room-air
// network, the category and room-kind choices with their reactions, the current room of the
// room pages, the list of neighbouring rooms and the copying of a door kind.
#include "ui/pages/installation_room_page.h"

#include "common/messages.h"
#include "common/terminology.h"
#include "common/text_table.h"
#include "components/combustion_air.h"
#include "components/component_state.h"
#include "model/room_air_texts.h"
#include "model/value_texts.h"
#include "platform/rtl/files.h"
#include "platform/vcl/testing.h"
#include "tests/ui/pages/room_pages_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

namespace ofenix::testing {
namespace {

using AufstellraumSeite = RaumSeitenTest;

std::string Einzahl(int eintrag) {
    return f_TextEinzahl(Tst[eintrag]);
}

// The small button of the window that runs the action.
TDatSB* KnopfMitAktion(const TzqForm* form, int aktion) {
    for (int i = 1; i <= form->Knoepfe.Benutzt; ++i)
        if (form->Knoepfe[i]->Aktion == aktion) return form->Knoepfe[i];
    return nullptr;
}

// The used panels whose hint holds the text.
int PanelsMitHinweis(const TzqForm* form, const std::string& text) {
    int n = 0;
    for (int i = 1; i <= form->Panels.Benutzt; ++i)
        if (form->Panels[i]->Visible() && form->Panels[i]->Hint().find(text) != std::string::npos) ++n;
    return n;
}

// A text label beginning with that text (long texts are wrapped).
bool HatTextAnfang(const TzqForm* form, const std::string& anfang) {
    for (int i = 1; i <= form->Texte.Benutzt; ++i)
        if (form->Texte[i]->Caption().rfind(anfang, 0) == 0) return true;
    return false;
}

TEST_F(AufstellraumSeite, OneBoilersRoomIsShownAsASingleRoomWhoseRowsLeadToTheRoomPages) {
    Zeigen(120);
    ASSERT_EQ(AktDatenForm, daten0);
    EXPECT_EQ(daten0->Caption(), " " + f_RaumTitel(1));
    EXPECT_EQ(EDaten->LvbAuswahl.Nr, 1);
    EXPECT_EQ(EDaten->LvbAuswahl.Text, f_SystemNrText(1));

    struct Erwartet {
        TWertRef daten;
        int bezeichnung;
        char art;
    };
    const Erwartet felder[] = {
        {&EDaten->LvbAuswahl, 2107, 'A'}, {&Lvb().LvbKategorie, 1040, 'A'},   {&Raum(1).xRFenVorhE, 722, 'C'},
        {&Raum(1).RVolE, 1722, 'R'},      {&Lvb().Vbrluftnachweis, 560, 'C'},
    };
    for (const Erwartet& e : felder) {
        TMV* feld = FeldZu(daten0, e.daten);
        ASSERT_NE(feld, nullptr) << e.bezeichnung;
        EXPECT_EQ(feld->Feldart(), e.art) << e.bezeichnung;
        EXPECT_EQ(feld->Name->Caption(), Einzahl(e.bezeichnung)) << e.bezeichnung;
        EXPECT_EQ(feld->Spalte, 19) << e.bezeichnung;
    }
    EXPECT_EQ(FeldZu(daten0, &Lvb().LvbKategorie)->Text(), f_AuswahlText(Lvb().LvbKategorie, {11010}));
    // The volume computes from the room's dimensions on page 121.
    TMV* volumen = FeldZu(daten0, &Raum(1).RVolE);
    EXPECT_EQ(volumen->Text2, "SB_F6Calc");
    EXPECT_FALSE(f_IstLeererRueckruf(volumen->F5Aktion));
    EXPECT_DOUBLE_EQ(volumen->EmpfMax, 1000);
    EXPECT_DOUBLE_EQ(volumen->Max, 10000);

    // One row to each room page, showing what that page holds.
    struct Reihe {
        int seite;
        int bezeichnung;
        std::string text;
    };
    const Reihe reihen[] = {
        {122, 2240, f_RaumLeistungText(1, 1, true)},
        {123, 2345, f_OeffnungBeschreibung(1, 1, 1, 1)},
        {126, 69, f_OeffnungBeschreibung(2, 1, 1, 1)},
        {129, 2369, f_RestAbluftText(1, 1, true)},
    };
    for (const Reihe& r : reihen) {
        const std::vector<TMV*> zeilen = Zeilen(daten0, r.seite);
        ASSERT_EQ(zeilen.size(), 1u) << r.seite;
        EXPECT_EQ(zeilen[0]->Feldart(), 'F') << r.seite;
        EXPECT_EQ(zeilen[0]->Name->Caption(), Einzahl(r.bezeichnung)) << r.seite;
        EXPECT_EQ(zeilen[0]->Text(), r.text) << r.seite;
    }
    // The category note under the proof switch.
    EXPECT_TRUE(HatText(daten0, Einzahl(943) + " " + Einzahl(252)));
    EXPECT_TRUE(HatTextAnfang(daten0, f_MeldungsText(42050).substr(0, 20)));
    // No table: no room numbers, no bands, no display button.
    EXPECT_EQ(daten0->Zeilen.Benutzt, 0);
    EXPECT_EQ(KnopfMitAktion(daten0, 27), nullptr);
    // Showing the page changes nothing.
    EXPECT_FALSE(Geaendert);
    EXPECT_FALSE(AlleVerworfen());

    const char* ziel = std::getenv("OFENIX_SEITE120_PNG");
    const std::string png = ziel ? ziel : prog + "/seite120.png";
    ASSERT_TRUE(vcl::testing::GrabPng(daten0, png));
    EXPECT_GT(rtl::FileSize(png), 1000);
}

TEST_F(AufstellraumSeite, ABoilerRoomHasNoWindowAndNoExhaustWithoutSupply) {
    Lvb().LvbKategorie.Nr = 2;
    Raum(1).RZulArtE.Nr = -1;
    Raum(1).RAblArtE.Nr = 12;
    MeldungenAktiv = true;
    Zeigen(120);
    EXPECT_EQ(FeldZu(daten0, &Raum(1).xRFenVorhE), nullptr);
    // Its row is not kept either: the volume stands where the window would.
    EXPECT_EQ(FeldZu(daten0, &Raum(1).RVolE)->Zeile, 72 - 8 + 18);
    EXPECT_EQ(Raum(1).RAblArtE.Nr, -1);
    EXPECT_TRUE(MeldRec.Vorbereitet);
    EXPECT_NE(MeldRec.Text.find(Einzahl(69)), std::string::npos) << MeldRec.Text;
    P_MeldungZuruecksetzen();
    // In another language the label stands inside the sentence in lower case.
    const auto sprache = CommonServices().SprachNummer;
    CommonServices().SprachNummer = [] { return 2; };
    Raum(1).RAblArtE.Nr = 12;
    Zeigen(120);
    CommonServices().SprachNummer = sprache;
    const std::string label = Einzahl(69);
    EXPECT_NE(MeldRec.Text.find(static_cast<char>(std::tolower(static_cast<unsigned char>(label[0]))) + label.substr(1)),
              std::string::npos) << MeldRec.Text;
    P_MeldungZuruecksetzen();
    // The note names the output up to which a boiler room suffices.
    EXPECT_TRUE(HatText(daten0, Einzahl(943) + " " + Einzahl(927)));
    std::string note = f_MeldungsText(42052);
    note = note.substr(0, note.find("%%"));
    EXPECT_TRUE(HatTextAnfang(daten0, note.substr(0, 20)));
    bool mitLeistung = false;
    for (int i = 1; i <= daten0->Texte.Benutzt; ++i) {
        std::string t = daten0->Texte[i]->Caption();
        t.erase(std::remove(t.begin(), t.end(), '\n'), t.end());
        mitLeistung = mitLeistung || t.find(f_AnzeigeWertMitEinheit(11, 1, 50)) != std::string::npos;
    }
    EXPECT_TRUE(mitLeistung);
}

TEST_F(AufstellraumSeite, AChoiceOutsideTheInstallationRoomsShowsTheFirst) {
    EDaten->E2B.WARaumEN = 3;
    for (const int auswahl : {5, 0, -1, 31}) {
        EDaten->LvbAuswahl.Nr = auswahl;
        Zeigen(120);
        EXPECT_EQ(EDaten->LvbAuswahl.Nr, 1) << auswahl;
        EXPECT_EQ(FeldZu(daten0, &Lvb(1).LvbKategorie) != nullptr, true) << auswahl;
    }
    // A valid choice shows that installation room's records; the list offers the three.
    EDaten->LvbAuswahl.Nr = 2;
    Zeigen(120);
    EXPECT_EQ(EDaten->LvbAuswahl.Nr, 2);
    EXPECT_EQ(EDaten->LvbAuswahl.Text, f_SystemNrText(2));
    EXPECT_EQ(daten0->Caption(), " " + f_RaumTitel(2));
    EXPECT_NE(FeldZu(daten0, &Lvb(2).LvbKategorie), nullptr);
    EXPECT_EQ(FeldZu(daten0, &Lvb(1).LvbKategorie), nullptr);
    std::vector<double> angebot = Angebot(FeldZu(daten0, &EDaten->LvbAuswahl));
    std::sort(angebot.begin(), angebot.end());
    EXPECT_EQ(angebot, (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(f_AktuellerAufstellraum(), 2);
}

TEST_F(AufstellraumSeite, ARoomAirNetworkIsATableOfTenRoomsWithTheirConnections) {
    Raumluftverbund();
    Raum(2).RVerbArtE.Nr = 21;
    Zeigen(120);

    for (int i = 1; i <= 10; ++i) {
        TMV* art = FeldZu(daten0, &Raum(i).RBezE);
        ASSERT_NE(art, nullptr) << i;
        EXPECT_EQ(art->FeldNr, i);
        EXPECT_EQ(art->Spalte, 3);
        EXPECT_EQ(art->Listen[0], 11040);
        EXPECT_EQ(art->Filter, i == 1 ? "A" : std::to_string(i - 1));
        EXPECT_EQ(art->Name->Caption(), f_RaumNummerText2(1, i));
        // A room not chosen shows only its kind.
        const bool vorhanden = i <= 4;
        EXPECT_EQ(FeldZu(daten0, &Raum(i).RVolE) != nullptr, vorhanden) << i;
        EXPECT_EQ(FeldZu(daten0, &Raum(i).xRFenVorhE) != nullptr, vorhanden) << i;
        // The installation room itself is connected to nothing.
        EXPECT_EQ(FeldZu(daten0, &Raum(i).RVerbArtE) != nullptr, vorhanden && i >= 2) << i;
    }
    // Rooms 3 and 4 take the connection of the room before them that has one, and store it;
    // every connected room is joined to the installation room until chosen otherwise.
    EXPECT_EQ(Raum(3).RVerbArtE.Nr, 21);
    EXPECT_EQ(Raum(4).RVerbArtE.Nr, 21);
    EXPECT_EQ(Raum(1).RVerbArtE.Nr, -1);
    for (int i = 2; i <= 4; ++i) {
        EXPECT_EQ(Raum(i).RVerbZuE.Nr, 1) << i;
        EXPECT_EQ(Raum(i).RVerbZuE.Text, Raum(1).RBezE.Text) << i;
        EXPECT_EQ(FeldZu(daten0, &Raum(i).RVerbZuE)->Text(), Raum(1).RBezE.Text) << i;
        EXPECT_EQ(FeldZu(daten0, &Raum(i).RVerbZuE)->Zeile, FeldZu(daten0, &Raum(i).RBezE)->Zeile) << i;
    }
    EXPECT_FALSE(Raum(1).RBezE.Text.empty());
    // A connection picture on each connected room's row.
    EXPECT_EQ(PanelsMitHinweis(daten0, P_RaumVerbArtLangtext(21)), 3);
    EXPECT_EQ(daten0->Panels[1]->Left(), 360);
    // Heading band and table band, the headings and the display button.
    ASSERT_EQ(daten0->Zeilen.Benutzt, 2);
    EXPECT_EQ(daten0->Zeilen[1]->Top(), 72);
    EXPECT_EQ(daten0->Zeilen[2]->Top(), 112);
    EXPECT_EQ(daten0->Zeilen[2]->Top() + daten0->Zeilen[2]->Height() - 1, 72 + 52 + 10 * 18 + 9);
    for (const std::string& t : {Einzahl(1721), Einzahl(2103), std::string("m\xB3"), std::string("kW")})
        EXPECT_TRUE(HatText(daten0, t)) << t;
    EXPECT_TRUE(HatText(daten0, Einzahl(2346)));
    TDatSB* anzeige = KnopfMitAktion(daten0, 27);
    ASSERT_NE(anzeige, nullptr);
    EXPECT_EQ(anzeige->Bildname, "SB_F6LvbDisp2");
    EXPECT_EQ(anzeige->Top(), 41);
    // No door is held open: no warning.
    EXPECT_EQ(KnopfMitAktion(daten0, 83), nullptr);
    Raum(3).RVerbArtE.Nr = 25;
    Zeigen(120);
    EXPECT_NE(KnopfMitAktion(daten0, 83), nullptr);
    EXPECT_EQ(FeldZu(daten0, &Raum(3).RVerbArtE)->Filter, "O");
    EXPECT_EQ(FeldZu(daten0, &Raum(2).RVerbArtE)->Filter, "G");
    EXPECT_EQ(PanelsMitHinweis(daten0, Einzahl(2038)), 1);
    EXPECT_FALSE(Geaendert);

    const char* ziel = std::getenv("OFENIX_SEITE120_TABELLE_PNG");
    ASSERT_TRUE(vcl::testing::GrabPng(daten0, ziel ? ziel : prog + "/seite120_tabelle.png"));

    // The air supply in place of the connections.
    LvbAnzeige = 2;
    Zeigen(120);
    for (const int seite : {123, 126, 129})
        EXPECT_EQ(Zeilen(daten0, seite).size(), 4u) << seite;
    EXPECT_EQ(Zeilen(daten0, 123)[1]->Text(), f_OeffnungKurzText(1, 1, 2));
    EXPECT_EQ(Zeilen(daten0, 129)[1]->Text(), f_RestAbluftText(1, 2, false));
    EXPECT_EQ(FeldZu(daten0, &Raum(2).RVerbArtE), nullptr);
    EXPECT_EQ(KnopfMitAktion(daten0, 27)->Bildname, "SB_F6LvbDisp1");
    // Every heading and the category note find a label.
    for (const std::string& t : {Einzahl(2361), Einzahl(78), Einzahl(2370), std::string("m\xB3/h"),
                                 Einzahl(2099), Einzahl(943) + " " + Einzahl(1250)})
        EXPECT_TRUE(HatText(daten0, t)) << t;
}

TEST_F(AufstellraumSeite, ChoosingTheCategoryOrARoomKindWritesTheRecordAndDiscardsTheRoomsResult) {
    Zeigen(120);
    LvbAnzeige = 2;
    ASSERT_TRUE(Waehlen(daten0, &Lvb().LvbKategorie, 3));
    EXPECT_EQ(Lvb().LvbKategorie.Nr, 3);
    EXPECT_TRUE(Geaendert);
    EXPECT_EQ(LvbErgebnisStatus[1], 0);
    EXPECT_EQ(LvbErgebnisStatus[2], 1);
    // Outside the pages 46 to 56 the flue-gas result stays.
    EXPECT_EQ(ErgebnisseGueltig, 1);
    // The table opens on the connections.
    EXPECT_EQ(LvbAnzeige, 1);
    EXPECT_NE(FeldZu(daten0, &Raum(10).RBezE), nullptr);

    Berechnet();
    ASSERT_TRUE(Waehlen(daten0, &Raum(5).RBezE, 6));
    EXPECT_EQ(Raum(5).RBezE.Nr, 6);
    EXPECT_EQ(LvbErgebnisStatus[1], 0);
    EXPECT_NE(FeldZu(daten0, &Raum(5).RVolE), nullptr);
    EXPECT_EQ(FeldZu(daten0, &Raum(5).RBezE)->Text(), f_AuswahlText(Raum(5).RBezE, {11040}));

    // F5 of a room-kind field offers the other list of room kinds.
    TMV* art = FeldZu(daten0, &Raum(5).RBezE);
    EXPECT_EQ(art->Text2, "SB_F5Alter1");
    art->F5Aktion();
    EXPECT_EQ(RaumArtListe, 1);
    EXPECT_EQ(FeldZu(daten0, &Raum(5).RBezE)->Listen[0], 11041);
    EXPECT_EQ(FeldZu(daten0, &Raum(5).RBezE)->Text2, "SB_F5Alter2");
}

TEST_F(AufstellraumSeite, TheFocusedRowIsTheCurrentRoomAndOffersTheOtherRoomsToConnectTo) {
    Raumluftverbund();
    // A name of the user's own may hold the separator of the list's lines.
    Raum(2).RBezE.Nr = 0;
    Raum(2).RBezE.Text = "Flur; hinten";
    Raum(2).RVerbArtE.Nr = 21;
    Zeigen(120);
    EXPECT_EQ(f_AktuellerRaum(), 1);
    FeldZu(daten0, &Raum(4).RVolE)->Betreten();
    EXPECT_EQ(f_AktuellerRaum(), 4);

    TMV* zu = FeldZu(daten0, &Raum(3).RVerbZuE);
    ASSERT_NE(zu, nullptr);
    zu->Betreten();
    EXPECT_EQ(f_AktuellerRaum(), 3);
    EXPECT_EQ(Angebot(zu), (std::vector<double>{1, -2, 2, 4, 5, 6, 7, 8, 9, 10}));
    const TzqMultiEditItem* zwei = zu->Eintraege().Eintrag(zu->Eintraege().IndexVonWert(true, 2));
    EXPECT_EQ(zwei->Text1, "Flur; hinten");
    EXPECT_EQ(zwei->Text2, "(" + f_RaumNummerText2(1, 2) + ")");
    // A room without a name is named by its number.
    const TzqMultiEditItem* fuenf = zu->Eintraege().Eintrag(zu->Eintraege().IndexVonWert(true, 5));
    EXPECT_EQ(fuenf->Text1, f_RaumNummerText2(1, 5));
    EXPECT_EQ(fuenf->Text2, "");

    // A preset room of the result pages wins and becomes the focused row.
    RaumNrVorgabe = 2;
    EXPECT_EQ(f_AktuellerRaum(), 2);
    RaumNrVorgabe = -1;
    EXPECT_EQ(AblaTab[120].FokusFeld, FeldZu(daten0, &Raum(2).RBezE));
    EXPECT_EQ(f_AktuellerRaum(), 2);
}

TEST_F(AufstellraumSeite, TheDoorKindOfOneRoomIsCopiedToEveryOtherDoor) {
    Raumluftverbund();
    Raum(5).RBezE.Nr = 4;
    Raum(6).RBezE.Nr = 8;
    Raum(2).RVerbArtE.Nr = 22;
    Raum(3).RVerbArtE.Nr = 15;
    Raum(4).RVerbArtE.Nr = 10;
    Raum(5).RVerbArtE.Nr = 12;
    Raum(6).RVerbArtE.Nr = 30;
    Zeigen(120);
    // Offered on the door rooms only, while their kinds differ.
    TMV* tuer = FeldZu(daten0, &Raum(2).RVerbArtE);
    EXPECT_EQ(tuer->Text2, "SB_F5CopyTuerD");
    EXPECT_TRUE(f_IstLeererRueckruf(FeldZu(daten0, &Raum(6).RVerbArtE)->F5Aktion));
    // The installation room has no connection: it is no door and takes none.
    EXPECT_FALSE(f_RaumMitTuer(1, 1));
    EXPECT_TRUE(f_RaumMitTuer(1, 2));
    EXPECT_FALSE(f_RaumMitTuer(1, 6));

    tuer->Betreten();
    tuer->F5Aktion();
    EXPECT_EQ(Raum(2).RVerbArtE.Nr, 22);
    EXPECT_EQ(Raum(3).RVerbArtE.Nr, 25);
    EXPECT_EQ(Raum(4).RVerbArtE.Nr, 20);
    EXPECT_EQ(Raum(5).RVerbArtE.Nr, 21);
    EXPECT_EQ(Raum(6).RVerbArtE.Nr, 30);
    EXPECT_EQ(Raum(1).RVerbArtE.Nr, -1);
    EXPECT_EQ(Raum(3).RVerbArtE.Text, f_AuswahlText(Raum(3).RVerbArtE, {11220}));
    EXPECT_EQ(FeldZu(daten0, &Raum(5).RVerbArtE)->Text(), f_AuswahlText(Raum(5).RVerbArtE, {11220}));
    // Saved with the project, and the room's result is gone.
    EXPECT_TRUE(Geaendert);
    EXPECT_EQ(LvbErgebnisStatus[1], 0);
    // All doors alike now: nothing left to copy.
    EXPECT_FALSE(f_TuerArtenVerschieden(1));
    EXPECT_TRUE(f_IstLeererRueckruf(FeldZu(daten0, &Raum(2).RVerbArtE)->F5Aktion));
}

TEST_F(AufstellraumSeite, TheConnectionDefaultsComeFromTheNearestRoomBelow) {
    Raumluftverbund();
    Raum(2).RVerbArtE = {'A', 0, 21, "zwei"};
    Raum(4).RVerbArtE.Nr = -1;
    TAuswahl wert{'A', 0, -1, ""};
    P_RaumVerbArtVorgabe(1, 4, wert);
    EXPECT_EQ(wert.Nr, 21);
    EXPECT_EQ(wert.Text, "zwei");
    // A room with its own connection keeps it; with none anywhere, the room's own stays.
    Raum(3).RVerbArtE = {'A', 0, 11, "drei"};
    P_RaumVerbArtVorgabe(1, 3, wert);
    EXPECT_EQ(wert.Nr, 11);
    TAuswahl zu{'A', 0, 7, "x"};
    P_RaumVerbZuVorgabe(1, 4, zu);
    EXPECT_EQ(zu.Nr, -1);
    // Outside the rooms nothing is read.
    P_RaumVerbZuVorgabe(1, 11, zu);
    P_RaumVerbZuVorgabe(31, 2, zu);
    EXPECT_EQ(zu.Nr, -1);
}

} // namespace
} // namespace ofenix::testing
