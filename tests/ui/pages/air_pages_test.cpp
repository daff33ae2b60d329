// The supply, exhaust and duct pages of a room and the air connection of an installation
// room on a one-boiler project: an opening's size written with its derived area, a duct
// with its subsections, height and fittings, the duct ends, and the queries on the supply
// and exhaust kinds.
#include "ui/pages/air_supply_pages.h"

#include "common/messages.h"
#include "common/numbers.h"
#include "common/terminology.h"
#include "common/text_table.h"
#include "components/air_openings.h"
#include "components/input_page_rules.h"
#include "model/cross_section_geometry.h"
#include "model/element_assignment.h"
#include "model/room_air_texts.h"
#include "model/value_texts.h"
#include "tests/ui/pages/room_pages_fixture.h"
#include "ui/pages/air_connection_pages.h"

#include <gtest/gtest.h>

#include <string>

namespace ofenix::testing {
namespace {

std::string Einzahl(int eintrag) {
    return f_TextEinzahl(Tst[eintrag]);
}

class LuftSeiten : public RaumSeitenTest {
  protected:
    void SetUp() override {
        RaumSeitenTest::SetUp();
        P_LuftSeitenRegistrieren();
        P_RaumLuftSeitenRegistrieren();
        Tabelle();
        LKanAbschnitt[1].Nr = LKanAbschnitt[2].Nr = 1;
        LKanAbschnitt[3].Nr = 0;
        LKanSeitenArt = 1;
        AktLKan = nullptr;
        // One boiler in installation room 1.
        EDaten->E2B.WARaumEN = 1;
        EDaten->E2B.WARaumES[f_RaumSatzIndex(1)].Text = "1";
    }
    void TearDown() override {
        LKanAbschnitt[1].Nr = LKanAbschnitt[2].Nr = 1;
        LKanAbschnitt[3].Nr = 0;
        AktLKan = nullptr;
        RaumSeitenTest::TearDown();
    }

    static TLKanE& Kanal(int k, int j) { return Lvb().LKanE[k][j]; }

    // The page on its window, shown as from its parent.
    static void Oeffnen(TzqForm* form, int seite) {
        Zeigen(seite);
        ASSERT_EQ(form->Seite, seite);
        ASSERT_EQ(AktDatenForm, form);
    }
};

TEST_F(LuftSeiten, AnOpeningsSizeIsWrittenWithItsAreaAndWithdrawsTheResults) {
    Raum(1).RZulArtE.Nr = 2;
    // Given by its dimensions.
    Raum(1).RLOeffE[1].QS.AlterXY.Nr = 1;
    Oeffnen(daten1, 123);
    EXPECT_NE(daten1->Caption().find(f_TextMehrzahl(Tst[2345])), std::string::npos) << daten1->Caption();
    TQuerschnittE& q = Raum(1).RLOeffE[1].QS;
    ASSERT_NE(FeldZu(daten1, &Raum(1).RZulArtE), nullptr);
    EXPECT_EQ(FeldZu(daten1, &Raum(1).RZulArtE)->Filter, "A");
    ASSERT_TRUE(Waehlen(daten1, &q.QFormX, 4));
    ASSERT_NE(FeldZu(daten1, &q.QY), nullptr);

    Berechnet();
    Geaendert = false;
    ASSERT_TRUE(Eingeben(daten1, &q.QX, "300"));
    ASSERT_TRUE(Eingeben(daten1, &q.QY, "200"));
    EXPECT_GT(q.QX.Wert, 0);
    EXPECT_GT(q.QY.Wert, 0);
    // Typed in millimetres.
    EXPECT_NEAR(q.QX.Wert, 0.3, 1e-12);
    const double flaeche = f_Gerundet(5, q.QX.Wert * q.QY.Wert);
    EXPECT_DOUBLE_EQ(q.QA.Wert, flaeche);
    EXPECT_TRUE(Geaendert);
    EXPECT_EQ(LvbErgebnisStatus[1], 0);
    // The effective area beside the block, and on page 120 the opening described.
    EXPECT_TRUE(TextMit(daten1, f_AnzeigeWertMitEinheit(2, 2, flaeche)));

    // A grille blocking half of it halves the effective area.
    q.Gitter.Wert = 2;
    q.GitterAnteil.Wert = 0.5;
    P_SeiteAktualisieren(false, nullptr);
    EXPECT_TRUE(TextMit(daten1, f_AnzeigeWertMitEinheit(2, 2, f_Gerundet(5, flaeche / 2))));

    // Taken from a tilted window: the size is derived, the window's fields are offered.
    ASSERT_TRUE(Waehlen(daten1, &Raum(1).RLOeffBerE[1].OeffBerAuswahl, 1));
    EXPECT_NE(FeldZu(daten1, &Raum(1).RLOeffBerE[1].KippFenSpalt), nullptr);
    EXPECT_EQ(Texte(daten1, Einzahl(659)), 0);
}

TEST_F(LuftSeiten, AnOpeningIsEnteredByItsAreaOrItsDimensionsAsF5Toggles) {
    Raum(1).RZulArtE.Nr = 2;
    Oeffnen(daten1, 123);
    TQuerschnittE& q = Raum(1).RLOeffE[1].QS;
    // Several parallel openings may be chosen; a new project's opening is given by its area.
    ASSERT_NE(FeldZu(daten1, &q.QFormX), nullptr);
    EXPECT_EQ(FeldZu(daten1, &q.QFormX)->Filter, "M");
    ASSERT_TRUE(Waehlen(daten1, &q.QFormX, 4));
    EXPECT_EQ(q.AlterXY.Nr, 2);
    EXPECT_EQ(FeldZu(daten1, &q.QX), nullptr);
    TMV* flaeche = FeldZu(daten1, &q.QA);
    ASSERT_NE(flaeche, nullptr);
    EXPECT_EQ(flaeche->Text2, "SB_F5Alter2");
    EXPECT_EQ(flaeche->F5Text, Tst[626]);
    ASSERT_NE(FeldZu(daten1, &q.QSV), nullptr);

    // F5 switches to the dimensions; 0.3 m x 0.2 m typed.
    flaeche->F5Aktion();
    EXPECT_EQ(q.AlterXY.Nr, 1);
    EXPECT_EQ(FeldZu(daten1, &q.QA), nullptr);
    ASSERT_TRUE(Eingeben(daten1, &q.QX, "300"));
    ASSERT_TRUE(Eingeben(daten1, &q.QY, "200"));
    TMV* x = FeldZu(daten1, &q.QX);
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->Text2, "SB_F5Alter1");

    // And back: area 0.06 m², sides 3 : 2.
    x->F5Aktion();
    EXPECT_EQ(q.AlterXY.Nr, 2);
    EXPECT_NEAR(q.QA.Wert, 0.06, 1e-9);
    EXPECT_NEAR(q.QSV.Wert, 1.5, 1e-9);
    // A ratio of 3 at the same area gives sides of 0.42426 m and 0.14142 m.
    ASSERT_TRUE(Eingeben(daten1, &q.QSV, "3"));
    EXPECT_NEAR(q.QSV.Wert, 3, 1e-9);
    FeldZu(daten1, &q.QA)->F5Aktion();
    EXPECT_EQ(q.AlterXY.Nr, 1);
    ASSERT_NE(FeldZu(daten1, &q.QX), nullptr);
    EXPECT_NEAR(std::max(q.QX.Wert, q.QY.Wert), 0.42426, 1e-5);
    EXPECT_NEAR(std::min(q.QX.Wert, q.QY.Wert), 0.14142, 1e-5);

    // A round opening by its area shows no side ratio.
    ASSERT_TRUE(Waehlen(daten1, &q.QFormX, 1));
    FeldZu(daten1, &q.QX)->F5Aktion();
    EXPECT_NE(FeldZu(daten1, &q.QA), nullptr);
    EXPECT_EQ(FeldZu(daten1, &q.QSV), nullptr);
}

TEST_F(LuftSeiten, DuctThreeKeepsItsDimensionsAndATiltedWindowIsOneOpening) {
    // Duct 3 does not toggle: F5 keeps the field's own reaction.
    Kanal(3, 1).QS.QForm.Nr = 4;
    Oeffnen(daten1, 54);
    TMV* x = FeldZu(daten1, &Kanal(3, 1).QS.QX);
    ASSERT_NE(x, nullptr);
    EXPECT_NE(x->Text2, "SB_F5Alter1");
    EXPECT_NE(x->F5Text, Tst[626]);

    // An opening taken from a tilted window offers no parallel openings.
    Raum(1).RZulArtE.Nr = 2;
    Raum(1).RLOeffBerE[1].OeffBerAuswahl.Nr = 1;
    Oeffnen(daten1, 123);
    ASSERT_TRUE(f_OeffnungAusKippfenster(1, 1, 1));
    ASSERT_NE(FeldZu(daten1, &Raum(1).RLOeffE[1].QS.QFormX), nullptr);
    EXPECT_EQ(FeldZu(daten1, &Raum(1).RLOeffE[1].QS.QFormX)->Filter, "E");
}

TEST_F(LuftSeiten, ADuctGetsItsSubsectionsHeightAndAFitting) {
    Raum(1).RZulArtE.Nr = 3;
    Lvb().LKSubAbs[1].Nr = 2;
    Kanal(1, 1).H.Wert = -1.5;
    Kanal(1, 1).L.Wert = 1.8;
    Oeffnen(daten1, 123);
    EXPECT_EQ(AktLKan, &Kanal(1, 1));
    EXPECT_EQ(SeitenSatzAnzahl, &Lvb().LKSubAbs[1]);
    EXPECT_EQ(SeitenSatzNr, &LKanAbschnitt[1]);
    EXPECT_NE(FeldZu(daten1, &LKanAbschnitt[1]), nullptr);
    // The selected subsection's picture and the F5 glyph come from the archive.
    EXPECT_NE(Bild(daten1, Einzahl(91)), nullptr);
    EXPECT_EQ(FeldZu(daten1, &Raum(1).RZulArtE)->F5Text, Tst[90]);

    // The height by magnitude and sign; the length follows a larger height.
    TMV* hoehe = FeldZu(daten1, &Kanal(1, 1).HX);
    ASSERT_NE(hoehe, nullptr);
    EXPECT_EQ(hoehe->Text2, "SB_F5Alter2");
    EXPECT_DOUBLE_EQ(Kanal(1, 1).HX.Wert, 1.5);
    EXPECT_EQ(Kanal(1, 1).HXFak.Nr, -1);
    ASSERT_TRUE(Eingeben(daten1, &Kanal(1, 1).HX, "2"));
    EXPECT_DOUBLE_EQ(Kanal(1, 1).H.Wert, -2);
    EXPECT_DOUBLE_EQ(Kanal(1, 1).L.Wert, 2);
    ASSERT_TRUE(Eingeben(daten1, &Kanal(1, 1).L, "1"));
    EXPECT_DOUBLE_EQ(Kanal(1, 1).HX.Wert, 1);
    EXPECT_DOUBLE_EQ(Kanal(1, 1).H.Wert, -1);
    // The other direction, saved with the project.
    Geaendert = false;
    P_LKanRichtungWechseln();
    EXPECT_DOUBLE_EQ(Kanal(1, 1).H.Wert, 1);
    EXPECT_TRUE(Geaendert);

    // The fittings of subsection 1 with the transition to subsection 2.
    TMV* zeile = FeldZu(daten1, &Kanal(1, 1).Wid[1].Art);
    ASSERT_NE(zeile, nullptr);
    EXPECT_EQ(zeile->Seite, 124);
    EXPECT_EQ(zeile->Text(), f_TextKeinWert());
    zeile->Betreten();
    zeile->Ausloesen();
    ASSERT_EQ(daten2->Seite, 124);
    EXPECT_NE(FeldZu(daten2, &Kanal(1, 1).Wid[9].Art), nullptr);
    Berechnet();
    ASSERT_TRUE(Waehlen(daten2, &Kanal(1, 1).Wid[1].Art, 11));
    EXPECT_EQ(Kanal(1, 1).Wid[1].Anz.Nr, 1);
    EXPECT_DOUBLE_EQ(Kanal(1, 1).Wid[1].Win.Wert, 90);
    EXPECT_EQ(LvbErgebnisStatus[1], 0);
    Oeffnen(daten1, 123);
    EXPECT_NE(FeldZu(daten1, &Kanal(1, 1).Wid[1].Art)->Text().find("Knie"), std::string::npos);

    // The last subsection has no transition.
    LKanAbschnitt[1].Nr = 2;
    Oeffnen(daten2, 124);
    EXPECT_NE(FeldZu(daten2, &Kanal(1, 2).Wid[1].Art), nullptr);
    EXPECT_EQ(FeldZu(daten2, &Kanal(1, 2).Wid[9].Art), nullptr);

    // F5 of the kind: the subsection count; fewer subsections bring back the first.
    LKanAbschnitt[1].Nr = 2;
    Oeffnen(daten1, 123);
    P_LKanAbschnitteZeigen(1);
    ASSERT_EQ(daten4->Seite, 130);
    ASSERT_TRUE(Waehlen(daten4, &Lvb().LKSubAbs[1], 1));
    Oeffnen(daten1, 123);
    EXPECT_EQ(LKanAbschnitt[1].Nr, 1);
    EXPECT_EQ(AktLKan, &Kanal(1, 1));
    EXPECT_EQ(FeldZu(daten1, &LKanAbschnitt[1]), nullptr);
}

TEST_F(LuftSeiten, DuctThreeStartsAtItsFirstSubsection) {
    // Before page 54 was built, its fittings page edits the first subsection.
    Oeffnen(daten2, 55);
    EXPECT_NE(FeldZu(daten2, &Kanal(3, 1).Wid[1].Art), nullptr);
    Oeffnen(daten1, 54);
    EXPECT_EQ(AktLKan, &Kanal(3, 1));
    EXPECT_EQ(LKanAbschnitt[3].Nr, 1);
    EXPECT_NE(FeldZu(daten1, &Kanal(3, 1).L), nullptr);
    // Duct 3 links no openings page.
    EXPECT_EQ(Zeilen(daten1, 56).size(), 0u);
}

TEST_F(LuftSeiten, TheExhaustSideTakesAPageArgumentOnlyForADuct) {
    Raum(1).RZulArtE.Nr = 2;
    Raum(1).RAblArtE.Nr = 2;
    Lvb().LKSubAbs[2].Nr = 3;
    P_ZeigeSeite(126, false, true, nullptr, 0, 2, -1, -1);
    EXPECT_EQ(LKanAbschnitt[2].Nr, 1);
    Raum(1).RAblArtE.Nr = 13;
    P_ZeigeSeite(126, false, true, nullptr, 0, 2, -1, -1);
    EXPECT_EQ(LKanAbschnitt[2].Nr, 2);
    EXPECT_EQ(AktLKan, &Kanal(2, 2));
}

TEST_F(LuftSeiten, TheDuctsEndTakesTheSubsectionsCrossSectionWhileTicked) {
    Raum(1).RZulArtE.Nr = 3;
    Lvb().LKSubAbs[1].Nr = 3;
    TQuerschnittE& letzter = Kanal(1, 3).QS;
    letzter.QForm.Nr = 1;
    letzter.QX.Wert = 0.15;
    letzter.QA.Wert = 0.01767;
    Oeffnen(daten2, 125);
    // A new project's duct ends have the duct's cross-section; unticked, end 2 is typed.
    TOeffE& ende = Lvb().LKanOeffE[1][2];
    EXPECT_EQ(ende.OeffIdentKan.Wert, 2);
    ende.QS.AlterXY.Nr = 1;
    ASSERT_TRUE(Ankreuzen(daten2, &ende.OeffIdentKan, false));
    EXPECT_EQ(ende.QS.QX.Status, 0);
    ASSERT_TRUE(Waehlen(daten2, &ende.QS.QFormX, 4));
    ASSERT_NE(FeldZu(daten2, &ende.QS.QY), nullptr);
    EXPECT_FALSE(FeldZu(daten2, &ende.QS.QX)->Gesperrt);

    // Ticked again: subsection 3's cross-section, locked; page 123 showing the duct's
    // value leaves it so.
    ASSERT_TRUE(Ankreuzen(daten2, &ende.OeffIdentKan, true));
    EXPECT_EQ(ende.OeffIdentKan.Wert, 2);
    EXPECT_EQ(ende.QS.QForm.Nr, 1);
    EXPECT_DOUBLE_EQ(ende.QS.QX.Wert, 0.15);
    EXPECT_EQ(ende.QS.QX.Status, 129);
    EXPECT_TRUE(FeldZu(daten2, &ende.QS.QX)->Gesperrt);
    EXPECT_EQ(FeldZu(daten2, &ende.QS.QY), nullptr);
    Oeffnen(daten1, 123);
    EXPECT_EQ(ende.QS.QX.Status, 129);
}

// These checks lost their text once ticked: a new project's duct end showed a ticked box
// with nothing beside it.
TEST_F(LuftSeiten, DescriptiveChecksKeepTheirTextWhenTicked) {
    Raum(1).RZulArtE.Nr = 3;
    Lvb().LKSubAbs[1].Nr = 3;
    TOeffE& ende = Lvb().LKanOeffE[1][2];
    for (const bool an : {true, false, true}) {
        SCOPED_TRACE(an);
        Oeffnen(daten2, 125);
        if (an != (ende.OeffIdentKan.Wert == 2)) {
            ASSERT_TRUE(Ankreuzen(daten2, &ende.OeffIdentKan, an));
        }
        TMV* check = FeldZu(daten2, &ende.OeffIdentKan);
        ASSERT_NE(check, nullptr);
        const std::string text = check->FeldText.substr(0, check->FeldText.find('|'));
        EXPECT_TRUE(text == Einzahl(965) || text == Einzahl(967)) << check->FeldText;
    }

    Lvb().LvbKategorie.Nr = 1;
    for (const int wert : {1, 2}) {
        SCOPED_TRACE(wert);
        Lvb().NutzEinhAngegeben.Wert = wert;
        Oeffnen(daten0, 47);
        TMV* check = FeldZu(daten0, &Lvb().NutzEinhAngegeben);
        ASSERT_NE(check, nullptr);
        EXPECT_NE(check->FeldText.find(Einzahl(494)), std::string::npos) << check->FeldText;
    }
}

TEST_F(LuftSeiten, FanTwoTellsWhetherItIsInterlocked) {
    Raum(1).RZulArtE.Nr = 4;
    Oeffnen(daten1, 123);
    EXPECT_NE(FeldZu(daten1, &Lvb().LGeblE[1].Volstrom), nullptr);
    // Fan 1 places no interlock field.
    const TMV* verriegelt = FeldZu(daten1, &Lvb().LGeblE[1].Verriegelt);
    EXPECT_TRUE(verriegelt == nullptr || !verriegelt->FeldSichtbar);
    Raum(1).RAblArtE.Nr = 4;
    const struct {
        std::int32_t wert;
        std::int64_t meldung, andere;
    } faelle[] = {{1, 42072, 42070}, {2, 42070, 42072}};
    // The first words that tell the two apart.
    const auto anfang = [](std::int64_t nr) { return f_MeldungsText(nr).substr(0, 28); };
    for (const auto& [wert, meldung, andere] : faelle) {
        Lvb().LGeblE[2].Verriegelt.Wert = wert;
        Oeffnen(daten1, 126);
        const TMV* feld = FeldZu(daten1, &Lvb().LGeblE[2].Verriegelt);
        ASSERT_NE(feld, nullptr);
        EXPECT_TRUE(feld->FeldSichtbar);
        ASSERT_NE(anfang(meldung), anfang(andere));
        EXPECT_TRUE(TextMit(daten1, anfang(meldung))) << meldung;
        EXPECT_FALSE(TextMit(daten1, anfang(andere))) << meldung;
    }
}

TEST_F(LuftSeiten, TheAirConnectionQueries) {
    const struct {
        std::int32_t zuluft, abluft;
        bool obenEinzeln, obenGemeinsam, obenRaum, untenEinzeln, untenGemeinsam, untenRaum;
    } faelle[] = {
        {-1, -1, false, false, false, false, false, false}, {2, 2, true, false, false, true, false, false},
        {3, 13, false, true, false, false, true, false},    {23, 23, false, true, false, false, false, false},
        {4, 4, false, false, true, false, false, true},     {12, 6, true, false, false, false, false, false},
    };
    for (const auto& f : faelle) {
        Raum(2).RZulArtE.Nr = f.zuluft;
        Raum(2).RAblArtE.Nr = f.abluft;
        EXPECT_EQ(f_OeffnungObenEinzeln(1, 2), f.obenEinzeln) << f.zuluft;
        EXPECT_EQ(f_OeffnungObenGemeinsam(1, 2), f.obenGemeinsam) << f.zuluft;
        EXPECT_EQ(f_OeffnungObenRaum(1, 2), f.obenRaum) << f.zuluft;
        EXPECT_EQ(f_OeffnungObenVorhanden(1, 2), f.obenEinzeln || f.obenGemeinsam || f.obenRaum) << f.zuluft;
        EXPECT_EQ(f_OeffnungUntenEinzeln(1, 2), f.untenEinzeln) << f.abluft;
        EXPECT_EQ(f_OeffnungUntenGemeinsam(1, 2), f.untenGemeinsam) << f.abluft;
        EXPECT_EQ(f_OeffnungUntenRaum(1, 2), f.untenRaum) << f.abluft;
        EXPECT_EQ(f_OeffnungUntenVorhanden(1, 2), f.untenEinzeln || f.untenGemeinsam || f.untenRaum)
            << f.abluft;
    }
    // The upper opening counts for supply by opening or duct, and is active with the proof.
    const struct {
        std::int32_t versorgung, fuehrung, zuluft, mitPLBer;
        bool option, optionArt, zaehlt, aktiv, ohne;
    } luft[] = {
        {1, 0, 2, 1, false, false, true, false, true},   {1, 0, 13, 2, false, false, true, true, false},
        {1, 0, 4, 2, false, false, false, false, true},  {2, 23, 2, 2, true, true, false, false, false},
        {2, 21, 3, 2, true, false, false, false, false},
    };
    for (const auto& f : luft) {
        EDaten->KonzepE.Luftversorgung.Nr = f.versorgung;
        EDaten->KonzepE.Luftfuehrung.Nr = f.fuehrung;
        Raum(1).RZulArtE.Nr = f.zuluft;
        Lvb().MitPLBer.Wert = f.mitPLBer;
        EXPECT_EQ(f_ProjektLuftOption(), f.option) << f.zuluft;
        EXPECT_EQ(f_ProjektLuftOptionArt(), f.optionArt) << f.zuluft;
        EXPECT_EQ(f_RaumObereOeffnungZaehlt(1), f.zaehlt) << f.zuluft;
        EXPECT_EQ(f_RaumObereOeffnungAktiv(1), f.aktiv) << f.zuluft;
        EXPECT_EQ(f_RaumOhneObereOeffnung(1), f.ohne) << f.zuluft;
    }
}

TEST_F(LuftSeiten, AnInstallationRoomIsDescribedByItsCategoryUsageAndAir) {
    Lvb().LvbKategorie = {'A', 0, 1, ""};
    Raum(1).RZulArtE.Nr = 2;
    Raum(1).RAblArtE.Nr = -1;
    const int satz = f_RaumSatzIndex(1);
    std::string text;
    P_AufstellraumText(satz, text);
    EXPECT_EQ(text, f_AuswahlText(Lvb().LvbKategorie, {11010}) + "\r\n" + Einzahl(2345) + ": " +
                        f_RaumLuftText(1) + "\r\n" + Einzahl(69) + ": " + f_TextKeinWert());
    Lvb().NutzEinhAngegeben.Wert = 2;
    Lvb().Nutzungseinheit.Nr = 1;
    Lvb().Nutzer.Text = "Meier";
    Raum(1).RBezE.Nr = 3;
    P_AufstellraumText(satz, text);
    const std::string zweite = "\r\n" + f_AuswahlText(Lvb().Nutzungseinheit, {11020}) + " (Meier) " +
                               f_AuswahlText(Raum(1).RBezE, {11040});
    EXPECT_NE(text.find(zweite + "\r\n"), std::string::npos) << text;

    // Page 46 lists the record with its element field leading to page 47.
    Oeffnen(liste, 46);
    TMV* element = FeldZu(liste, &EDaten->E2B.WARaumES[satz]);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->Seite, 47);
    EXPECT_EQ(element->FeldNr, satz);
    EXPECT_TRUE(HatText(liste, text));
}

TEST_F(LuftSeiten, TheAirConnectionPageFollowsCategoryAndAirSupply) {
    // A boiler room without kinds gets its own openings and no proof.
    Lvb().LvbKategorie.Nr = 2;
    Raum(1).RZulArtE.Nr = -1;
    Raum(1).RAblArtE.Nr = -1;
    Lvb().MitPLBer.Wert = 2;
    Oeffnen(daten0, 47);
    EXPECT_EQ(daten0->Caption(), " " + f_SystemTitelText(1));
    EXPECT_EQ(Raum(1).RZulArtE.Nr, 2);
    EXPECT_EQ(Raum(1).RAblArtE.Nr, 2);
    EXPECT_EQ(Lvb().MitPLBer.Wert, 1);
    EXPECT_EQ(FeldZu(daten0, &Raum(1).xRFenVorhE), nullptr);
    EXPECT_EQ(FeldZu(daten0, &Lvb().NutzEinhAngegeben), nullptr);

    // Supply by duct with the proof: the pressure difference is automatic, the duct line
    // leads to page 48.
    Lvb().LvbKategorie.Nr = 1;
    Raum(1).RZulArtE.Nr = 3;
    Lvb().MitPLBer.Wert = 2;
    Oeffnen(daten0, 47);
    EXPECT_EQ(FeldZu(daten0, &Lvb().dPLBasis), nullptr);
    EXPECT_EQ(Lvb().dPLBasis.Status, 3);
    TMV* zuluft = FeldZu(daten0, &Raum(1).RZulArtE);
    ASSERT_NE(zuluft, nullptr);
    EXPECT_EQ(Zeilen(daten0, 48).size(), 1u);
    Berechnet();
    ASSERT_TRUE(Ankreuzen(daten0, &Lvb().MitPLBer, false));
    EXPECT_TRUE(AlleVerworfen() || (ErgebnisseGueltig == 0 && LvbErgebnisStatus[1] == 0));
    EXPECT_NE(FeldZu(daten0, &Lvb().dPLBasis), nullptr);

    // The concept supplies the air: an explanation in place of the pressure difference.
    EDaten->KonzepE.Luftversorgung.Nr = 2;
    Oeffnen(daten0, 47);
    EXPECT_EQ(FeldZu(daten0, &Lvb().dPLBasis), nullptr);
    const std::string einer = f_MeldungsText(40310).substr(0, 28),
                      mehrere = f_MeldungsText(40312).substr(0, 28);
    ASSERT_NE(einer, mehrere);
    EXPECT_TRUE(TextMit(daten0, einer));
    EXPECT_FALSE(TextMit(daten0, mehrere));
}

} // namespace
} // namespace ofenix::testing
