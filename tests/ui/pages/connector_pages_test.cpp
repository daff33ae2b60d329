// The connecting-piece pages 80 to 93 built for a new project with one and with two boilers
// from the program's own texts, lists and flue catalogue; their fields driven as the user
// does; the catalogue take-over, the height and length rule and the split of a piece at the
// secondary-air device behind them.
#include "ui/pages/chimney_pages.h"
#include "ui/pages/connector_geometry_pages.h"
#include "ui/pages/connector_pages.h"
#include "ui/pages/section_inputs.h"

#include "common/flag_words.h"
#include "common/terminology.h"
#include "components/component_services.h"
#include "components/cross_sections.h"
#include "components/system_concept.h"
#include "model/component_descriptions.h"
#include "model/element_assignment.h"
#include "model/element_numbering.h"
#include "platform/rtl/files.h"
#include "platform/vcl/testing.h"
#include "tests/ui/pages/pages_fixture.h"
#include "ui/data/list_values.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace ofenix::testing {
namespace {

class VerbSeiten : public EingabeSeitenTest {
  protected:
    void SetUp() override {
        EingabeSeitenTest::SetUp();
        for (const char* name : {"ofe_SCH.TX$", "ofe_SCH.IDX"})
            ASSERT_TRUE(rtl::CopyFile(std::string(MIVO_SUITE_DIR) + "/" + name, prog + "/" + name, false))
                << name;
        ASSERT_TRUE(f_DatenDateiOeffnen(3));
        P_VerbindungsstueckSeitenRegistrieren();
        P_VerbindungsGeometrieSeitenRegistrieren();
        Tabelle();
    }

    void TearDown() override {
        P_ComponentServicesStandard();
        AktAbs = 0;
        EingabeSeitenTest::TearDown();
    }

    static int Abs() { return f_AKIndexVerb(1); }
    static TAKManE& M(int abs = Abs()) { return EDaten->AKManE[abs]; }
    static TAKManE& MH(int abs = Abs()) { return EDaten->AKManH[abs]; }
    static TAKGeoE& G(int abs = Abs()) { return EDaten->AKGeoE[abs]; }

    static void ZeigenFuer(int seite, int element) {
        P_ZeigeSeite(seite, false, true, nullptr, 0, element, -1, -1);
    }

    // Types the text into the field as the user does and leaves it.
    static bool Eingeben(TzqForm* form, const TWertRef& daten, const std::string& text) {
        TMV* feld = FeldZu(form, daten);
        if (!feld || !feld->Edit()) return false;
        P_FeldBetreten(*feld);
        feld->Edit()->SetText(text);
        P_FeldUebernehmen(true);
        return true;
    }

    // Two boilers on the one level: a connecting piece of each and the collecting piece.
    static void ZweiKessel() {
        ASSERT_TRUE(P_BelegungElementeAendern(1, 201, 202));
        EDaten->KonzepE.AnzWiE[1].Nr = 202;
        P_AlleE2BZuordnungenAufraeumen();
    }
};

// Writes the window as a picture into the folder OFENIX_SEITEN_PNG names, when set.
void Bild(TzqForm* form, const std::string& name) {
    if (const char* ordner = std::getenv("OFENIX_SEITEN_PNG"))
        vcl::testing::GrabPng(form, std::string(ordner) + "/" + name);
}

TEST_F(VerbSeiten, EveryPageBuildsForANewProjectWithOneBoilerAndChangesNothing) {
    for (int seite : {80, 81, 82, 84, 85, 86, 88, 89, 90, 93}) {
        SCOPED_TRACE(seite);
        Zeigen(seite);
        TzqForm* form = AblaTab[seite].Form;
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(AktDatenForm, form);
        EXPECT_TRUE(form->Visible());
        EXPECT_GT(form->Felder.Benutzt, 0);
        EXPECT_FALSE(form->Caption().empty());
        if (seite != 80 && seite != 82 && seite != 88) {
            EXPECT_EQ(AktAbs, Abs());
        }
        Bild(form, "seite" + std::to_string(seite) + ".png");
    }
    EXPECT_FALSE(Geaendert);
    EXPECT_FALSE(AlleVerworfen());
}

TEST_F(VerbSeiten, TwoBoilersListTheirRecordsAndEachPageEditsTheRecordOfItsElement) {
    ZweiKessel();
    // Two construction and two geometry records: the appliances' pieces 2 and 3 share one,
    // the collecting piece 1 has its own.
    const TE2B& z = EDaten->E2B;
    ASSERT_EQ(z.VManEN, 2);
    ASSERT_EQ(z.VGeoEN, 2);
    for (int seite : {80, 88}) {
        SCOPED_TRACE(seite);
        Zeigen(seite);
        const TE2BVar* saetze = seite == 80 ? z.VManES.data() : z.VGeoES.data();
        for (int i = 1; i <= 2; ++i) {
            TMV* feld = FeldZu(liste, const_cast<TE2BVar*>(&saetze[i - 1]));
            ASSERT_NE(feld, nullptr) << i;
            EXPECT_EQ(feld->Feldart(), 'E');
            EXPECT_EQ(feld->Seite, seite + 1);
            EXPECT_EQ(feld->Text(), saetze[i - 1].Text);
        }
        const std::string png = prog + "/seite" + std::to_string(seite) + ".png";
        ASSERT_TRUE(vcl::testing::GrabPng(liste, png));
        EXPECT_GT(rtl::FileSize(png), 1000);
        Bild(liste, "seite" + std::to_string(seite) + "_zwei.png");
    }
    EXPECT_EQ(f_VManZeilenText(f_AKIndexVerb(1)), f_VManZeilenText(f_AKIndexVerb(2)));
    EXPECT_NE(f_VManZeilenText(f_AKIndexVerb(1)).find("\r\n"), std::string::npos);

    // The page of element 1 edits record 2, those of elements 2 and 3 record 1.
    struct Fall {
        int seite, element, satz;
    };
    for (const Fall f : {Fall{81, 1, 2}, Fall{81, 3, 1}, Fall{84, 2, 1}, Fall{85, 1, 2}, Fall{89, 1, 2},
                         Fall{89, 2, 1}, Fall{90, 3, 1}, Fall{93, 1, 2}}) {
        SCOPED_TRACE(::testing::Message() << f.seite << " " << f.element);
        ZeigenFuer(f.seite, f.element);
        EXPECT_EQ(AktAbs, f_AKIndexVerb(f.satz));
    }
    // A geometry page names the pieces its record serves.
    ZeigenFuer(89, 2);
    const std::string text = f_MeldungsText(41070);
    ASSERT_NE(text.find("%%"), std::string::npos);
    const std::string erwartet = text.substr(0, text.find("%%"));
    bool gefunden = false;
    for (int i = 1; i <= daten0->Texte.Benutzt; ++i)
        gefunden = gefunden || daten0->Texte[i]->Caption().find(erwartet) != std::string::npos;
    EXPECT_TRUE(gefunden);
    EXPECT_FALSE(Geaendert);
}

TEST_F(VerbSeiten, PageEightyOneOffersTheListsOfTheSectionsManufacturerAndKind) {
    Zeigen(81);
    struct Erwartet {
        TWertRef daten;
        int bezeichnung;
        std::int32_t liste;
    };
    const Erwartet felder[] = {
        {&M().Kategorie, 1040, 8012},   {&M().Hersteller, 929, 100000}, {&M().Typ, 2042, 100001},
        {&M().QS[1].QFormX, 1663, 200}, {&M().QS[1].QX, -1, 90001},
    };
    for (const Erwartet& e : felder) {
        TMV* feld = FeldZu(daten0, e.daten);
        ASSERT_NE(feld, nullptr) << e.liste;
        if (e.bezeichnung > 0) {
            EXPECT_EQ(feld->Name->Caption(), f_TextEinzahl(Tst[e.bezeichnung])) << e.liste;
        }
        EXPECT_EQ(feld->Listen[0], e.liste);
    }
    EXPECT_EQ(FeldZu(daten0, &M().Schicht[1][1].Mat)->Seite, 85);
    EXPECT_EQ(FeldZu(daten0, &M().NPH)->Seite, 84);
    EXPECT_EQ(FeldZu(daten0, &M().QS[2].QX), nullptr); // a single-wall pipe has no outer pipe

    // The type list follows the manufacturer whose types the line names; only deliverable
    // products end below 10,000,000.
    struct Typliste {
        std::int32_t hersteller, ueNaHerNr, nurLieferbare;
        std::int32_t liste, ueNaHerNrDanach, hoechster;
    };
    const Typliste faelle[] = {
        {7, 0, 1, 100071, 7, 2147483647},
        {7, 12, 1, 100121, 12, 2147483647},
        {0, 12, 1, 100001, 0, 2147483647},
        {7, 0, 2, 100071, 7, 10000000},
    };
    for (const Typliste& f : faelle) {
        SCOPED_TRACE(f.liste);
        M().Hersteller.Nr = f.hersteller;
        M().UeNaHerNr.Nr = f.ueNaHerNr;
        UserCfg.AKFilter[1].NurLieferbare.Wert = f.nurLieferbare;
        P_SeiteAktualisieren(false, nullptr);
        TMV* typ = FeldZu(daten0, &M().Typ);
        ASSERT_NE(typ, nullptr);
        EXPECT_EQ(typ->Listen[0], f.liste);
        EXPECT_EQ(M().UeNaHerNr.Nr, f.ueNaHerNrDanach);
        EXPECT_EQ(typ->Max, f.hoechster);
    }
}

TEST_F(VerbSeiten, EnteringTheDiameterAndTheShapeWritesTheCrossSectionAndWithdrawsTheResults) {
    Zeigen(81);
    ASSERT_TRUE(Eingeben(daten0, &M().QS[1].QX, "150"));
    EXPECT_DOUBLE_EQ(M().QS[1].QX.Wert, 0.15);
    EXPECT_DOUBLE_EQ(M().QS[1].QY.Wert, 0.15); // a round flue has one dimension
    EXPECT_TRUE(Geaendert);
    EXPECT_EQ(ErgebnisseGueltig, 0);
    EXPECT_NE(f_VManZeilenText(Abs()).find("150"), std::string::npos);

    // A rectangle asks for its second side; two flues of a round shape keep both.
    Berechnet();
    ASSERT_TRUE(Waehlen(daten0, &M().QS[1].QFormX, 4));
    EXPECT_EQ(M().QS[1].QForm.Nr, 4);
    EXPECT_EQ(M().QS[1].QZ.Nr, 1);
    EXPECT_EQ(ErgebnisseGueltig, 0);
    ASSERT_NE(FeldZu(daten0, &M().QS[1].QY), nullptr);
    ASSERT_TRUE(Eingeben(daten0, &M().QS[1].QY, "200"));
    EXPECT_DOUBLE_EQ(M().QS[1].QY.Wert, 0.2);
    ASSERT_TRUE(Waehlen(daten0, &M().QS[1].QFormX, 20001));
    EXPECT_EQ(M().QS[1].QForm.Nr, 1);
    EXPECT_EQ(M().QS[1].QZ.Nr, 2);
    EXPECT_EQ(FeldZu(daten0, &M().QS[1].QFormX)->Text(), "2 Z\xFCge, rund");
    // Back to one flue: the shape's own code, never a count of none.
    ASSERT_TRUE(Waehlen(daten0, &M().QS[1].QFormX, 1));
    EXPECT_EQ(M().QS[1].QZ.Nr, 1);
    EXPECT_EQ(FeldZu(daten0, &M().QS[1].QFormX)->Text(), "Rund");
}

TEST_F(VerbSeiten, ChoosingAConstructionSetsItsDefaultWallBuildUp) {
    Zeigen(81);
    ASSERT_TRUE(Waehlen(daten0, &M().Kategorie, 30002));
    EXPECT_EQ(M().Kategorie.Nr, 30002);
    EXPECT_EQ(M().MArt[1].Nr, 2);
    EXPECT_EQ(M().Mantel[1].Bez.Nr, 122);
    EXPECT_DOUBLE_EQ(M().Mantel[1].Dicke.Wert, 0.03);
    EXPECT_EQ(M().Mantel[1].Wdw.Status, 3);
    EXPECT_EQ(M().Schicht[1][1].Mat.Nr, 200);
    EXPECT_EQ(M().Typ.Nr, 0);
    EXPECT_EQ(ErgebnisseGueltig, 0);

    // A double-wall pipe gets its outer wall and shows the outer cross-section.
    Berechnet();
    ASSERT_TRUE(Waehlen(daten0, &M().Kategorie, 31001));
    EXPECT_EQ(M().Mantel[1].Bez.Nr, 100);
    EXPECT_EQ(M().MArt[2].Nr, 2);
    EXPECT_EQ(M().Mantel[2].Bez.Nr, 100);
    EXPECT_EQ(M().Schicht[2][1].Mat.Nr, 210);
    EXPECT_EQ(EDaten->xLRVorhB[Abs()], 1);
    EXPECT_NE(FeldZu(daten0, &M().QS[2].QX), nullptr);
    EXPECT_EQ(FeldZu(daten0, &M().Schicht[2][1].Mat)->Seite, 86);
    EXPECT_EQ(ErgebnisseGueltig, 0);
}

// A double-wall pipe heads its two cross-section blocks with the names of its pipes; a name
// the language keeps in lower case for use inside sentences starts with a capital there.
TEST_F(VerbSeiten, ThePipeNamesHeadingTheirBlocksStartWithACapital) {
    Zeigen(81);
    ASSERT_TRUE(Waehlen(daten0, &M().Kategorie, 31001));
    const std::string innen = Tst[50], aussen = Tst[293];
    Tst[50] = "inner pipe";
    Tst[293] = "outer pipe";
    Zeigen(81);
    EXPECT_EQ(Texte(daten0, "Inner pipe"), 1);
    EXPECT_EQ(Texte(daten0, "Outer pipe"), 1);
    Tst[50] = innen;
    Tst[293] = aussen;
}

TEST_F(VerbSeiten, ChoosingACatalogueProductTakesOverItsClassificationCrossSectionsAndWalls) {
    Zeigen(81);
    ASSERT_TRUE(Waehlen(daten0, &M().Hersteller, 1));
    EXPECT_EQ(M().Hersteller.Text, "Musterrohr Abgastechnik");
    EXPECT_EQ(M().UeNaHerNr.Nr, 1);
    EXPECT_EQ(M().HerstInfo.Text.substr(0, 2), "1;");
    EXPECT_EQ(FeldZu(daten0, &M().Typ)->Listen[0], 100011);

    Berechnet();
    ASSERT_TRUE(Waehlen(daten0, &M().Typ, 2));
    EXPECT_EQ(M().Typ.Text, "DW-Rohr Edelstahl doppelwandig, ged\xE4mmt");
    // The catalogue's construction digits, classification and walls of both pipes.
    EXPECT_EQ(M().Kategorie.Nr, 31002);
    EXPECT_DOUBLE_EQ(M().Tmax.Wert, 873);
    EXPECT_DOUBLE_EQ(M().Dmin.Wert, 0.08);
    EXPECT_DOUBLE_EQ(M().Dmax.Wert, 0.2);
    EXPECT_EQ(M().DANr.Nr, 90111);
    EXPECT_EQ(M().MArt[1].Nr, 1);
    EXPECT_EQ(M().Schicht[1][1].Mat.Nr, 200);
    EXPECT_DOUBLE_EQ(M().Schicht[1][1].Dicke.Wert, 0.0005);
    EXPECT_EQ(M().Schicht[1][2].Mat.Nr, 402);
    EXPECT_DOUBLE_EQ(M().Schicht[1][2].Dicke.Wert, 0.025);
    EXPECT_DOUBLE_EQ(M().Schicht[1][2].Wlz.Wert, 0.035);
    EXPECT_EQ(M().MArt[2].Nr, 1);
    EXPECT_EQ(M().Schicht[2][1].Mat.Nr, 200);
    EXPECT_EQ(M().Zulassungen.Text, "Z-7.2-1235");
    EXPECT_TRUE(f_AbsMitZulassung(Abs()));
    // Taken over values follow the catalogue; its instructions are consumed.
    EXPECT_TRUE(f_FlagsGesetzt(M().Schicht[1][2].Mat.Status, 1 | 4));
    EXPECT_EQ(MH().Schicht[1][2].Mat.Status, 0);
    EXPECT_EQ(ErgebnisseGueltig, 0);

    // The page shows the outer pipe and offers the product's sizes; a size brings the
    // outer pipe's dimension along.
    TMV* groesse = FeldZu(daten0, &M().QS[1].QX);
    ASSERT_NE(groesse, nullptr);
    EXPECT_EQ(groesse->Listen[0], 90111);
    ASSERT_NE(FeldZu(daten0, &M().QS[2].QX), nullptr);
    ASSERT_TRUE(Waehlen(daten0, &M().QS[1].QX, 0.13));
    EXPECT_DOUBLE_EQ(M().QS[1].QX.Wert, 0.13);
    EXPECT_DOUBLE_EQ(M().QS[2].QX.Wert, 0.19);
    EXPECT_NEAR(f_Ringspalt(Abs()), 0.03 - 0.0005 - 0.025, 1e-9);
    bool zulassung = false;
    for (int i = 1; i <= daten0->Knoepfe.Benutzt; ++i)
        zulassung = zulassung || daten0->Knoepfe[i]->Bildname == "SB_Zulassung";
    EXPECT_TRUE(zulassung);
}

TEST_F(VerbSeiten, AProductWithoutApprovalKeepsTheApprovalEmpty) {
    // The catalogue names no approval; the entered record must not read as approved.
    M().Hersteller.Nr = 1;
    M().Typ.Nr = 1;
    for (const char* text : {"", "Z-7.2-1234"}) {
        SCOPED_TRACE(text);
        MH().Zulassungen = TString{'S', 5, text};
        M().Zulassungen = TString{'S', 0, ""};
        P_AbschnittUebernehmen(Abs(), 0);
        EXPECT_EQ(M().Zulassungen.Text, text);
        EXPECT_EQ(f_AbsMitZulassung(Abs()), std::string(text).size() >= 6);
    }
}

TEST_F(VerbSeiten, HeightAndLengthKeepTheRuleAndWithdrawTheResults) {
    Zeigen(89);
    TAKGeoE& g = G();
    EXPECT_EQ(FeldZu(daten0, &g.HXFak), nullptr); // no direction without a height
    EXPECT_FALSE(FeldZu(daten0, &g.HX)->F5Aktion);

    // Entering the length writes it; a height above the length lengthens the piece.
    ASSERT_TRUE(Eingeben(daten0, &g.L, "2"));
    EXPECT_DOUBLE_EQ(g.L.Wert, 2);
    EXPECT_EQ(ErgebnisseGueltig, 0);
    Berechnet();
    ASSERT_TRUE(Eingeben(daten0, &g.HX, "3"));
    EXPECT_DOUBLE_EQ(g.HX.Wert, 3);
    EXPECT_DOUBLE_EQ(g.H.Wert, 3);
    EXPECT_DOUBLE_EQ(g.L.Wert, 3);
    EXPECT_EQ(ErgebnisseGueltig, 0);
    EXPECT_TRUE(Geaendert);
    // A shorter length lowers the height.
    ASSERT_TRUE(Eingeben(daten0, &g.L, "2,5"));
    EXPECT_DOUBLE_EQ(g.HX.Wert, 2.5);
    EXPECT_DOUBLE_EQ(g.H.Wert, 2.5);

    // With a height the direction can be switched: the piece falls.
    ASSERT_NE(FeldZu(daten0, &g.HXFak), nullptr);
    TMV* hoehe = FeldZu(daten0, &g.HX);
    ASSERT_TRUE(hoehe->F5Aktion);
    EXPECT_EQ(hoehe->Text2, "SB_F5Alter2");
    hoehe->F5Aktion();
    EXPECT_EQ(g.HXFak.Nr, -1);
    EXPECT_DOUBLE_EQ(g.H.Wert, -2.5);
    EXPECT_DOUBLE_EQ(g.HX.Wert, 2.5);
    EXPECT_EQ(FeldZu(daten0, &g.HX)->Text2, "SB_F5Alter1");

    // Values the program set stay: neither the height nor the length follows the other, and
    // the parts before and after the secondary-air device still add up to them.
    struct Fall {
        const char* feld;
        std::int32_t zustandH, zustandL;
        const char* eingabe;
        double h, l;
    };
    for (const Fall f : {Fall{"L", 1, 0, "1", 2.5, 1}, Fall{"H", 0, 1, "4", 4, 2.5}}) {
        SCOPED_TRACE(f.feld);
        g.H.Wert = -2.5;
        g.L.Wert = 2.5;
        g.H.Status = f.zustandH;
        g.L.Status = f.zustandL;
        g.HXvorNLV.Wert = 1;
        g.LvorNLV.Wert = 1;
        P_SeiteAktualisieren(false, nullptr);
        ASSERT_TRUE(
            Eingeben(daten0, std::string(f.feld) == "L" ? TWertRef(&g.L) : TWertRef(&g.HX), f.eingabe));
        EXPECT_DOUBLE_EQ(g.HX.Wert, f.h);
        EXPECT_DOUBLE_EQ(g.H.Wert, -f.h);
        EXPECT_DOUBLE_EQ(g.L.Wert, f.l);
        EXPECT_NEAR(g.HXvorNLV.Wert + g.HXnachNLV.Wert, f.h, 1e-9);
        EXPECT_NEAR(g.LvorNLV.Wert + g.LnachNLV.Wert, f.l, 1e-9);
    }
}

TEST_F(VerbSeiten, AddingAFittingChangesTheResistanceInputs) {
    Zeigen(90);
    TWidE& w = G().Wid[1];
    EXPECT_EQ(FeldZu(daten1, &w.Art), nullptr);
    ASSERT_TRUE(Waehlen(daten1, &w.Anz, 2));
    EXPECT_EQ(w.Anz.Nr, 2);
    EXPECT_EQ(w.AnzVorNLV.Nr, -1);
    EXPECT_EQ(w.AnzNachNLV.Nr, 2);
    EXPECT_EQ(ErgebnisseGueltig, 0);
    // Two of a kind come from the list of several.
    TMV* art = FeldZu(daten1, &w.Art);
    ASSERT_NE(art, nullptr);
    EXPECT_EQ(art->Listen[0], f_AuswahlListe8630(-1) + 1);

    Berechnet();
    ASSERT_TRUE(Waehlen(daten1, &w.Art, 2));
    EXPECT_EQ(w.Art.Nr, 2);
    EXPECT_DOUBLE_EQ(w.Win.Wert, 90);
    EXPECT_GT(w.Zeta.Wert, 0);
    EXPECT_EQ(ErgebnisseGueltig, 0);
    EXPECT_NE(FeldZu(daten1, &w.Zeta), nullptr);
    // The geometry page and the list tell the fitting.
    EXPECT_NE(f_VGeoZeilenText(Abs()).find(f_WiderstandElementText(w, f_AuswahlListe8630(-1), true)),
              std::string::npos);
    Zeigen(89);
    EXPECT_NE(FeldZu(daten0, &G().Wid[1].Anz)->Text(), f_TextKeinWert());

    // No fitting: every count is stored as none.
    Zeigen(90);
    ASSERT_TRUE(Waehlen(daten1, &w.Anz, -1));
    EXPECT_EQ(w.Anz.Nr, -1);
    EXPECT_EQ(w.AnzNachNLV.Nr, -1);
    EXPECT_EQ(FeldZu(daten1, &w.Art), nullptr);
}

TEST_F(VerbSeiten, TheCourseRowNamesTheZoneWhoseValueItShows) {
    // The row shows the first zone, the part in the open, as page 93 heads it; in both
    // input modes.
    G().L.Wert = 2;
    G().LenFKW[1].Wert = 0.5;
    G().AntFKW[1].Wert = 0.25;
    for (const std::int32_t modus : {1, 2}) {
        SCOPED_TRACE(modus);
        AktComData0.AlterAKObfLenAnt.Nr = modus;
        Zeigen(89);
        TMV* verlauf = FeldZu(daten0, &G().LenFKW[1]);
        ASSERT_NE(verlauf, nullptr);
        const std::string zone = f_TextEinzahl(Tst[modus == 1 ? 1147 : 206]);
        EXPECT_EQ(verlauf->Text().rfind(zone + ": ", 0), 0u) << verlauf->Text();
    }
}

TEST_F(VerbSeiten, TheCourseIsEnteredAsLengthsOrSharesWithTheThirdZoneTheRest) {
    AktComData0.AlterAKObfLenAnt.Nr = 1;
    G().L.Wert = 0;
    MeldRec = {};
    MeldungenAktiv = true;
    Zeigen(93);
    // No length, no zones: the user is told so.
    EXPECT_TRUE(MeldRec.Vorbereitet);
    EXPECT_EQ(MeldRec.Text, f_MeldungsText(21050));
    EXPECT_EQ(G().LenFKW[3].Status, 129);
    TMV* zone1 = FeldZu(daten1, &G().LenFKW[1]);
    ASSERT_NE(zone1, nullptr);
    EXPECT_DOUBLE_EQ(zone1->Max, 0);

    G().L.Wert = 4;
    MeldRec = {};
    P_SeiteAktualisieren(false, nullptr);
    EXPECT_FALSE(MeldRec.Vorbereitet);
    ASSERT_TRUE(Eingeben(daten1, &G().LenFKW[1], "1"));
    EXPECT_DOUBLE_EQ(G().LenFKW[1].Wert, 1);
    EXPECT_DOUBLE_EQ(FeldZu(daten1, &G().LenFKW[2])->Max, 3);
    EXPECT_EQ(ErgebnisseGueltig, 0);

    // F5 switches between lengths and shares and back.
    FeldZu(daten1, &G().LenFKW[1])->F5Aktion();
    EXPECT_EQ(AktComData0.AlterAKObfLenAnt.Nr, 2);
    ASSERT_NE(FeldZu(daten1, &G().AntFKW[1]), nullptr);
    EXPECT_EQ(FeldZu(daten1, &G().LenFKW[1]), nullptr);
    FeldZu(daten1, &G().AntFKW[1])->F5Aktion();
    EXPECT_EQ(AktComData0.AlterAKObfLenAnt.Nr, 1);
}

TEST_F(VerbSeiten, TheSplitAtTheSecondaryAirDeviceKeepsItsPartsAddingUp) {
    TAKGeoE& g = G();
    struct Fall {
        const char* feld;
        double h, hv, l, lv;
        double erwH, erwHv, erwHn, erwL, erwLv, erwLn;
    };
    const Fall faelle[] = {
        // A height above the length lengthens it; a part above the whole is the whole.
        {"H", 5, 6, 4, 0, 5, 5, 0, 5, 5, 0},
        {"H", 2, 1, 4, 3, 2, 1, 1, 4, 3, 1},
        // The length rules a height above it, unless only its part changed.
        {"L", 5, 2, 4, 1, 4, 1, 3, 4, 1, 3},
        {"LV", 5, 2, 4, 1, 5, 1, 4, 4, 1, 3},
        {"X", 5, 2, 4, 1, 5, 2, 0, 4, 1, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.feld);
        g.HX.Wert = f.h;
        g.HXvorNLV.Wert = f.hv;
        g.HXnachNLV.Wert = 0;
        g.L.Wert = f.l;
        g.LvorNLV.Wert = f.lv;
        g.LnachNLV.Wert = 0;
        P_HoehenLaengenAufteilen(Abs(), f.feld);
        EXPECT_DOUBLE_EQ(g.HX.Wert, f.erwH);
        EXPECT_DOUBLE_EQ(g.HXvorNLV.Wert, f.erwHv);
        EXPECT_DOUBLE_EQ(g.HXnachNLV.Wert, f.erwHn);
        EXPECT_DOUBLE_EQ(g.L.Wert, f.erwL);
        EXPECT_DOUBLE_EQ(g.LvorNLV.Wert, f.erwLv);
        EXPECT_DOUBLE_EQ(g.LnachNLV.Wert, f.erwLn);
    }

    struct Anzahl {
        const char* feld;
        std::int32_t n, v, a;
        std::int32_t erwN, erwV, erwA;
    };
    const Anzahl zaehlungen[] = {
        {"WV", 3, 1, 0, 3, 1, 2},    {"WV", 3, 4, 0, 3, 4, -1}, {"WN", 3, 0, 1, 3, 2, 1},
        {"W", 3, 1, 2, 3, 1, 2},     {"W", 3, 1, 0, 3, 1, 2},   {"W", 0, -1, -1, -1, -1, -1},
        {"W", -1, 2, -1, -1, 2, -2},
    };
    for (const Anzahl& f : zaehlungen) {
        SCOPED_TRACE(::testing::Message() << f.feld << " " << f.n << " " << f.v);
        TWidE& w = g.Wid[3];
        w.Anz.Nr = f.n;
        w.AnzVorNLV.Nr = f.v;
        w.AnzNachNLV.Nr = f.a;
        P_FormstueckAnzahlAufteilen(Abs(), f.feld);
        EXPECT_EQ(w.Anz.Nr, f.erwN);
        EXPECT_EQ(w.AnzVorNLV.Nr, f.erwV);
        EXPECT_EQ(w.AnzNachNLV.Nr, f.erwA);
    }
}

TEST_F(VerbSeiten, TheClassificationShowsTheApprovalOrCeFieldAndSwitchesItsDetails) {
    for (const char* ce : {"CE 01", "CE 012"}) {
        SCOPED_TRACE(ce);
        M().XCE.Text = ce;
        Zeigen(84);
        const bool ceFeld = std::string(ce).size() > 5;
        EXPECT_EQ(FeldZu(daten1, &M().XCE) != nullptr, ceFeld);
        EXPECT_EQ(FeldZu(daten1, &M().Zulassungen) != nullptr, !ceFeld);
    }
    // The single-wall pipe's table: temperature, pressure and condensate.
    EXPECT_NE(FeldZu(daten1, &M().Tmax), nullptr);
    EXPECT_NE(FeldZu(daten1, &M().NPH), nullptr);
    EXPECT_NE(FeldZu(daten1, &M().FU), nullptr);
    EXPECT_EQ(FeldZu(daten1, &M().Korr), nullptr);
    const std::int32_t vorher = AktComData0.AlterSystemKlass[1].Nr;
    P_KlassDetailsUmschalten();
    EXPECT_EQ(AktComData0.AlterSystemKlass[1].Nr, 1 - vorher);
    P_KlassDetailsUmschalten();
    EXPECT_EQ(AktComData0.AlterSystemKlass[1].Nr, vorher);
}

TEST_F(VerbSeiten, AnEmptyFavouritesListIsReportedOnlyWhenTheUserKeepsOne) {
    const std::string datei = f_BenutzerListenPfad("User_VER.csv");
    rtl::DeleteFile(datei);
    MeldRec = {};
    MeldungenAktiv = true;
    P_VerbFavoritenLaden(true, true, true);
    EXPECT_EQ(AuswahlListe.Count(), 3);
    EXPECT_FALSE(MeldRec.Vorbereitet);

    ASSERT_TRUE(rtl::SafeWriteFile(datei, ""));
    P_VerbFavoritenLaden(true, true, true);
    EXPECT_TRUE(MeldRec.Vorbereitet);
    EXPECT_EQ(MeldRec.Text, f_MeldungsText(20160));

    MeldRec = {};
    ASSERT_TRUE(rtl::SafeWriteFile(datei, "1;;00;;;;Musterrohr Abgastechnik;;;;1\r\n"));
    P_VerbFavoritenLaden(true, true, true);
    EXPECT_EQ(AuswahlListe.Count(), 4);
    EXPECT_FALSE(MeldRec.Vorbereitet);
}

} // namespace
} // namespace ofenix::testing

namespace ofenix::testing {
namespace {

// The fittings table is read whole: its headings end inside the window, and the count of an
// empty slot fits its narrow field.
TEST_F(VerbSeiten, TheFittingsTableFitsItsPage) {
    Zeigen(90);
    ASSERT_TRUE(Waehlen(daten1, &G().Wid[1].Anz, 1));
    ASSERT_TRUE(Waehlen(daten1, &G().Wid[1].Art, 2));
    EXPECT_GE(TexteImFenster(daten1), 4);
    TMV* leer = FeldZu(daten1, &G().Wid[2].Anz);
    ASSERT_NE(leer, nullptr);
    ASSERT_NE(leer->TextPanel(), nullptr);
    const std::string anzahl = leer->TextPanel()->Volltext;
    ASSERT_FALSE(anzahl.empty());
    vcl::TCanvas& c = daten1->Canvas();
    c.Font().Assign(leer->TextPanel()->Font());
    EXPECT_LE(c.TextWidth(anzahl), leer->TextPanel()->ClientWidth()) << anzahl;
}

// A wall given as a table of layers shows the conductivity column with heading and unit inside
// the window.
TEST_F(VerbSeiten, TheLayerTableFitsItsPage) {
    M().MArt[1].Nr = 1;
    M().Schicht[1][2].Mat.Nr = M().Schicht[1][1].Mat.Nr;
    Zeigen(85);
    TzqForm* wand = AblaTab[85].Form;
    ASSERT_NE(wand, nullptr);
    ASSERT_NE(FeldZu(wand, &M().Schicht[1][2].Wlz), nullptr);
    EXPECT_GE(TexteImFenster(wand), 3);
}

// The geometry page of the connecting piece that carries the secondary-air device has a row
// leading to the device; it named a flue-gas silencer, which the system does not have.
TEST_F(VerbSeiten, TheDeviceRowNamesTheSecondaryAirDevice) {
    P_SchornsteinSeitenRegistrieren(); // wires the accessory rows of the section pages
    EDaten->VerbstVorhanden.Wert = 2;
    EDaten->KonzepE.NLVVorh.Wert = 2;
    EDaten->KonzepE.NLV.EinbauOrt.Nr = 1;
    EDaten->KonzepE.NLV.EinbauAbsNr.Nr = 1;
    G().L.Wert = 1.5;
    Zeigen(89);
    TMV* zeile = FeldZu(daten0, TWertRef(&EDaten->KonzepE.NLV.EinbauOrt));
    ASSERT_NE(zeile, nullptr);
    ASSERT_NE(zeile->TextPanel(), nullptr);
    EXPECT_EQ(zeile->TextPanel()->Caption(), "nebenluftvorrichtung im Verbindungsst\xfc" "ck");
}

} // namespace
} // namespace ofenix::testing
