// The combustion-air result pages 131 and 132 of the new project's installation room: the
// rows of the result and their tables, the where-to-find list that leads to the inputs, and
// the room table of a room-air network in its two displays.
#include "ui/pages/air_result_pages.h"

#include "calc/calc_state.h"
#include "model/calc_data.h"
#include "common/messages.h"
#include "model/room_air_texts.h"
#include "components/component_state.h"
#include "components/room_air_grouping.h"
#include "output/engine/result_tables.h"
#include "ui/pages/page_services.h"
#include "tests/ui/pages/room_pages_fixture.h"
#include "ui/pages/air_connection_pages.h"
#include "ui/framework/design.h"
#include "ui/framework/page_controls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ofenix::testing {
namespace {

class LuftErgebnisSeiten : public RaumSeitenTest {
  protected:
    void SetUp() override {
        RaumSeitenTest::SetUp();
        P_LvbErgebnisSeitenRegistrieren();
        P_RaumLuftSeitenRegistrieren();
        Tabelle();
        erg0 = new TErg0Form(vcl::Application);
        erg1 = new TErg1Form(vcl::Application);
        EingabeSeitenDienste().ErgebnisTabelle = P_SeiteErgebnisTabelle; // result pages lay out their scripts
        EDaten->LvbAuswahl.Nr = 1;
        P_LvbBLoeschen(B());
    }
    void TearDown() override {
        P_KomponentenZustandZuruecksetzen();
        P_LvbBLoeschen(B());
        LvbErgebnisZeile.Nr = 99;
        RaumSeitenTest::TearDown();
    }
    static TLvbB& B() { return BDaten->LvbB[1]; }
    // A judged open-connection group 1 of room 1, and its result table.
    static void Gruppe(int urteil) {
        B().Ergebnis[1][1] = urteil;
        B().Gruppen[1][1] = "1";
        B().GruppenAnz[1] = 1;
        f_LvbErgebnisListe(1, 1, 1).Clear();
        f_LvbErgebnisListe(1, 1, 1).Add("T;;-1;Zu wenig Verbrennungsluft");
    }
    static const TzqMultiEditItemList& Angebot(TMV* feld) {
        feld->Eintraege().Leeren();
        P_AuswahlAktualisieren(*feld, true);
        return feld->Eintraege();
    }
    TErg0Form* erg0 = nullptr;
    TErg1Form* erg1 = nullptr;
};

TEST_F(LuftErgebnisSeiten, WithoutAJudgedGroupThePageHasTheOverviewOnly) {
    f_LvbErgebnisListe(1, 0, 1).Add("T;;;Overview of the proofs");
    Zeigen(131);
    EXPECT_EQ(LvbErgebnisZeilen[1], 99);
    EXPECT_EQ(LvbErgebnisZeilen[2], 0);
    EXPECT_EQ(LvbErgebnisZeile.Nr, 99);
    EXPECT_EQ(Texte(erg0, "Overview of the proofs"), 1) << "the overview's table";
    EXPECT_EQ(FeldZu(erg0, TWertRef(&LvbWoFindeAuswahl)), nullptr);
    const TDatSB* details = Knopf(erg0, "SB_Details");
    ASSERT_NE(details, nullptr);
    EXPECT_FALSE(details->Enabled()) << "a category-1 room has no network table";

    Zeigen(132);
    EXPECT_EQ(Texte(erg1, f_MeldungsText(90010)), 1);
}

// The proofs' titles and sentences as the shipped texts give them: a single installation room
// hears of its own room, not of a room-air network it does not have, and a boiler room's
// proof 1 takes its own name where the installation room stands.
TEST_F(LuftErgebnisSeiten, TheProofTextsNameTheRoomsKind) {
    const std::vector<std::string> beweis1 = {Tst[1845], Tst[1846], Tst[1847], Tst[1848], Tst[1849],
                                              f_MeldungsText(90001)};
    const std::vector<std::string> beweis2 = {Tst[1850], Tst[1851], Tst[1852], Tst[1853], Tst[1854],
                                              f_MeldungsText(90002)};
    Lvb().LvbKategorie.Nr = 1; // a single room
    for (const std::string& t : beweis1) {
        const std::string text = f_TextNachRaumArt(t, 1);
        EXPECT_EQ(text.find("Raumluftverbund"), std::string::npos) << text;
    }
    for (const std::string& t : beweis2)
        EXPECT_EQ(t.find("Raumluftverbund"), std::string::npos) << t;
    Lvb().LvbKategorie.Nr = 2; // a boiler room
    for (const std::string& t : beweis1) {
        const std::string text = f_TextNachRaumArt(t, 1);
        EXPECT_EQ(text.rfind(Tst[1855], 0), 0u) << text;
    }
}

// The overview's texts stand at the page's field column, whatever columns a calculation's
// result page left behind, and those columns are given back to it.
TEST_F(LuftErgebnisSeiten, TheOverviewStandsAtThePagesColumnNotAtTheWindowsEdge) {
    f_LvbErgebnisListe(1, 0, 1).Add("N;;;[@F+]Aufstellraum");
    f_LvbErgebnisListe(1, 0, 1).Add("T;;-1;Zu wenig Verbrennungsluft");
    for (const std::vector<double>& alt : {std::vector<double>{}, std::vector<double>(31, 0.0)}) {
        ErgebnisSpalten = alt;
        Zeigen(131);
        const TMV* feld = FeldZu(erg0, TWertRef(&LvbErgebnisZeile));
        ASSERT_NE(feld, nullptr);
        int gefunden = 0;
        for (int i = 1; i <= erg0->Texte.Benutzt; ++i) {
            const auto* t = erg0->Texte[i];
            if (!t->Visible() || (t->Caption() != "Aufstellraum" && t->Caption() != "[@F+]Aufstellraum" &&
                                  t->Caption() != "Zu wenig Verbrennungsluft"))
                continue;
            ++gefunden;
            EXPECT_EQ(t->Left(), feld->Links) << t->Caption();
        }
        EXPECT_EQ(gefunden, 2);
        EXPECT_EQ(ErgebnisSpalten, alt);
    }
}

TEST_F(LuftErgebnisSeiten, AJudgedGroupHasItsRowTableAndWhereToFind) {
    Gruppe(-1);
    Zeigen(131);
    EXPECT_EQ(LvbErgebnisZeilen[2], 101);
    TMV* zeile = FeldZu(erg0, TWertRef(&LvbErgebnisZeile));
    ASSERT_NE(zeile, nullptr);
    const auto& zeilen = Angebot(zeile);
    bool markiert = false;
    for (int i = 0; i < zeilen.Count(); ++i)
        markiert = markiert || (zeilen.Eintrag(i)->Wert == 101 &&
                                rtl::AnsiSameText(zeilen.Eintrag(i)->Bild1, "Aw_ErgNOK1"));
    EXPECT_TRUE(markiert);

    LvbErgebnisZeile.Nr = 101;
    Zeigen(131);
    EXPECT_EQ(Texte(erg0, "Zu wenig Verbrennungsluft"), 1);
    TMV* wofinde = FeldZu(erg0, TWertRef(&LvbWoFindeAuswahl));
    ASSERT_NE(wofinde, nullptr);
    const auto& linien = Angebot(wofinde);
    ASSERT_GE(linien.Count(), 2);
    EXPECT_EQ(linien.Eintrag(0)->Text1, f_MeldungsText(80010));
    EXPECT_EQ(linien.Eintrag(linien.Count() - 1)->Text1, f_MeldungsText(80100));

    // The first line opens page 120 on the room volume.
    wofinde->Betreten();
    Angebot(wofinde);
    TzqMultiEditItem* erste = wofinde->Eintraege().Eintrag(0);
    wofinde->AuswahlMarkiert(erste);
    wofinde->AuswahlUebernehmen(erste);
    EXPECT_EQ(AktDatenForm->Seite, 120);
    const TMV* fokus = AblaTab[120].FokusFeld;
    ASSERT_NE(fokus, nullptr);
    EXPECT_TRUE(fokus->Daten == TWertRef(&Raum(1).RVolE));
    EXPECT_EQ(LvbSatzVorgabe, -1) << "the preset holds only while the page opens";
}

// Which group the page shows and the line that leads to the inputs are no project data:
// choosing them leaves the project unmodified.
TEST_F(LuftErgebnisSeiten, ChoosingAGroupOrWhereToFindLeavesTheProjectUnchanged) {
    Gruppe(-1);
    LvbErgebnisZeile.Nr = 99;
    Zeigen(131);
    Geaendert = false;
    SitzungAktuell = true;
    ASSERT_TRUE(Waehlen(erg0, TWertRef(&LvbErgebnisZeile), 101));
    EXPECT_EQ(LvbErgebnisZeile.Nr, 101);
    EXPECT_FALSE(Geaendert);

    TMV* wofinde = FeldZu(erg0, TWertRef(&LvbWoFindeAuswahl));
    ASSERT_NE(wofinde, nullptr);
    wofinde->Betreten();
    Angebot(wofinde);
    TzqMultiEditItem* erste = wofinde->Eintraege().Eintrag(0);
    wofinde->AuswahlMarkiert(erste);
    wofinde->AuswahlUebernehmen(erste);
    EXPECT_EQ(AktDatenForm->Seite, 120);
    EXPECT_FALSE(Geaendert);
    EXPECT_TRUE(SitzungAktuell);
}

// A balance table's labels stand in the grid's first cell: the cell is wide enough for the
// widest label, whose text no longer runs under the value beside it; a short label keeps the
// table's usual columns.
TEST_F(LuftErgebnisSeiten, TheBalanceGridIsWideEnoughForItsLabels) {
    const std::string lang = "Verbrennungsluft\xF6""ffnungen ins Freie";
    for (const std::string& label : {std::string("Raum"), lang}) {
        SCOPED_TRACE(label);
        Gruppe(1);
        rtl::TStringList& t = f_LvbErgebnisListe(1, 1, 1);
        t.Clear();
        t.Add("G;Verf\xFCgbar (kW);;" + label + ";12,5");
        t.Add("G;Erforderlich (kW);;Feuerst\xE4tten;;8,25");
        LvbErgebnisZeile.Nr = 101;
        Zeigen(131);
        const TDGrid* g = erg0->Gitter[1];
        ASSERT_NE(g, nullptr);
        ASSERT_TRUE(g->Visible());
        ASSERT_GE(g->ColCount(), 2);
        vcl::TCanvas& c = erg0->Canvas();
        P_StandardSchrift(c.Font(), -1);
        const int breite = std::max(c.TextWidth(label), c.TextWidth("Feuerst\xE4tten"));
        EXPECT_GE(g->ColWidths(0), breite) << "label cell";
        // The usual gap of six columns stays where the labels fit it.
        if (breite + 8 <= 72) EXPECT_EQ(g->ColWidths(0), 72);
        EXPECT_EQ(g->Zellen[0][0].Inhalt, label);
        EXPECT_EQ(g->Zellen[1][0].Inhalt, "12,5");
    }
}

TEST_F(LuftErgebnisSeiten, TheNetworkTableShowsTheRoomsOfTheChosenGroupInEitherDisplay) {
    Lvb().LvbKategorie.Nr = 3;
    Gruppe(1);
    B().Angebot[1][1][0] = 12.5;
    B().BedarfGewichtet[1][1][0] = 8.25;
    B().RaumB[1].AngebotGewichtet1[0] = 12.5;
    Raum(2).RBezE.Nr = -1;
    LvbErgebnisZeile.Nr = 101;
    for (const int anzeige : {1, 2}) {
        LvbNetzAnzeige = anzeige;
        Zeigen(132);
        EXPECT_EQ(Texte(erg1, "[@F+]" + f_RaumNummerText(1)) + Texte(erg1, f_RaumNummerText(1)), 1);
        EXPECT_EQ(Texte(erg1, f_RaumNummerText(2)), 1) << "a room without designation shows its number";
        EXPECT_EQ(Texte(erg1, Raum(2).RBezE.Text), Raum(2).RBezE.Text.empty() ? Texte(erg1, "") : 0);
        EXPECT_GE(Texte(erg1, "[@F+]12,5") + Texte(erg1, "12,5"), 1);
        EXPECT_GE(Texte(erg1, "[@F+]8,25") + Texte(erg1, "8,25"), 1);
        EXPECT_NE(Knopf(erg1, anzeige == 1 ? "SB_F6LvbDisp2" : "SB_F6LvbDisp1"), nullptr);
        // Page 120 follows the same display switch.
        Zeigen(120);
        EXPECT_NE(Knopf(daten0, anzeige == 1 ? "SB_F6LvbDisp2" : "SB_F6LvbDisp1"), nullptr) << anzeige;
    }
}

} // namespace
} // namespace ofenix::testing
