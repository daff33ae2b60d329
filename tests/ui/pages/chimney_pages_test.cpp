// The chimney pages 96 to 114 with the shared pages 83, 87, 99, 103, 160 and 161, built for a
// new project with one boiler from the program's own texts, lists and flue catalogue; their
// fields driven as the user does: heights and zones, sections and their records, a catalogue
// product with its walls and sizes, the proposed diameter, the user's list of chimney
// manufacturers; and a whole project of boiler, connecting piece and chimney entered on the
// pages and calculated.
#include "ui/pages/catalogue_search.h"
#include "ui/pages/chimney_derivation.h"
#include "ui/pages/chimney_list.h"
#include "ui/pages/chimney_pages.h"
#include "ui/pages/connector_geometry_pages.h"
#include "ui/pages/connector_pages.h"
#include "ui/pages/cross_section_proposal.h"
#include "ui/pages/heat_generator_pages.h"
#include "ui/pages/downstream_component_pages.h"
#include "ui/pages/junction_pages.h"
#include "ui/pages/silencer_pages.h"
#include "ui/pages/outlet_position_page.h"
#include "ui/pages/page_services.h"
#include "ui/pages/product_filter_pages.h"
#include "ui/pages/section_inputs.h"

#include "model/calc_data.h"
#include "common/data_file_builder.h"
#include "common/program_state.h"
#include "components/classification_input.h"
#include "components/component_state.h"
#include "calc/calc_services.h"
#include "calc/calculation_run.h"
#include "calc/flow_network.h"
#include "calc/installed_services.h"
#include "model/component_descriptions.h"
#include "model/cross_section_geometry.h"
#include "common/terminology.h"
#include "components/component_services.h"
#include "components/cross_sections.h"
#include "components/input_page_rules.h"
#include "components/section_lengths.h"
#include "common/text_table.h"
#include "ui/framework/value_commit.h"
#include "components/air_routing.h"
#include "components/system_concept.h"
#include "components/standard_options.h"
#include "common/common_services.h"
#include "common/message_layout.h"
#include "common/messages.h"
#include "model/set_vars.h"
#include "model/user_config.h"
#include "model/value_texts.h"
#include "model/element_assignment.h"
#include "model/element_numbering.h"
#include "platform/rtl/files.h"
#include "platform/vcl/testing.h"
#include "common/numbers.h"
#include "ui/data/list_values.h"
#include "tests/ui/pages/pages_fixture.h"
#include "ui/framework/list_fields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

namespace ofenix::testing {
namespace {

class SchoSeiten : public EingabeSeitenTest {
  protected:
    void SetUp() override {
        EingabeSeitenTest::SetUp();
        for (const char* name : {"ofe_SCH.TX$", "ofe_SCH.IDX"})
            ASSERT_TRUE(rtl::CopyFile(std::string(MIVO_SUITE_DIR) + "/" + name, prog + "/" + name, false))
                << name;
        ASSERT_TRUE(f_DatenDateiOeffnen(3));
        P_WaermeerzeugerSeitenRegistrieren();
        P_VerbindungsstueckSeitenRegistrieren();
        P_VerbindungsGeometrieSeitenRegistrieren();
        P_ProduktFilterSeitenRegistrieren();
        P_SchornsteinSeitenRegistrieren();
        P_QuerschnittSeitenRegistrieren();
        P_KnotenSeitenRegistrieren();
        P_MuendungslageSeiteRegistrieren();
        P_AsdSeitenRegistrieren();
        P_WakSeitenRegistrieren();
        Tabelle();
    }

    void TearDown() override {
        P_EingabeSeitenDiensteStandard();
        P_ComponentServicesStandard();
        P_CalcServicesStandard();
        P_RechenZustandZuruecksetzen();
        P_BDatenFreigeben();
        AktAbs = 0;
        AbsProduktGewechselt = false;
        SchoHerstellerAuswahl = SchoFavoritAuswahl = TAuswahl{};
        EingabeSeitenTest::TearDown();
    }

    static TAKManE& M(int r = 1) { return EDaten->AKManE[r]; }
    static TAKGeoE& G(int r = 1) { return EDaten->AKGeoE[r]; }

    static void ZeigenFuer(int seite, int element) { P_ZeigeSeite(seite, false, true, nullptr, 0, element, -1, -1); }

    // Types the text into the field as the user does and leaves it.
    static bool Tippen(TzqForm* form, const TWertRef& daten, const std::string& text) {
        TMV* feld = FeldZu(form, daten);
        if (!feld || !feld->Edit()) return false;
        P_FeldBetreten(*feld);
        feld->Edit()->SetText(text);
        P_FeldUebernehmen(true);
        return true;
    }

    // A one-boiler project entered on the pages: a catalogue condensing boiler, its
    // connecting piece 1.5 m long rising 1 m, the stainless inner pipe of the catalogue in an
    // 8 m shaft.
    void ProjektEingeben() {
        P_BerechnungsDiensteInstallieren();
        // The boiler: a gas condensing boiler of the catalogue.
        Zeigen(58);
        ASSERT_TRUE(Waehlen(daten0, &EDaten->WerzE[1].KategorieVorwahl, 70));
        ASSERT_TRUE(Waehlen(daten0, &EDaten->WerzE[1].Hersteller, 1));
        ASSERT_TRUE(Waehlen(daten0, &EDaten->WerzE[1].Typ, 1));
        // The connecting piece: its flue proposed on its page, 1.5 m long rising 1 m.
        const int v = f_AKIndexVerb(1);
        Zeigen(81);
        EXPECT_GT(EDaten->AKManE[v].QS[1].QX.Wert, 0);
        Zeigen(89);
        ASSERT_TRUE(Tippen(daten0, &EDaten->AKGeoE[v].L, "1,5"));
        ASSERT_TRUE(Tippen(daten0, &EDaten->AKGeoE[v].HX, "1"));
        // The chimney: the stainless inner pipe of the catalogue in the shaft, 8 m high.
        Zeigen(97);
        ASSERT_TRUE(Waehlen(daten0, &M().Hersteller, 2));
        ASSERT_TRUE(Waehlen(daten0, &M().Typ, 2));
        ASSERT_GT(M().QS[1].QX.Wert, 0);
        ASSERT_TRUE(Tippen(daten0, &M().QS[2].QX, "200"));
        Zeigen(106);
        ASSERT_TRUE(Tippen(daten0, &G().HX, "8"));
        Zeigen(112);
    }

    // Sections of the chimney as the concept page sets them.
    static void Abschnitte(int n) {
        EDaten->KonzepE.SchoSubAbs.Nr = n;
        P_SchoTeilabschnitteGeaendert();
        P_SeitenTabelleAufbauen(false);
    }
};

// Writes the window as a picture into the folder OFENIX_SEITEN_PNG names, when set.
void Aufnahme(TzqForm* form, const std::string& name) {
    if (const char* ordner = std::getenv("OFENIX_SEITEN_PNG"))
        vcl::testing::GrabPng(form, std::string(ordner) + "/" + name);
}

double Kreis(double d) {
    return std::numbers::pi / 4 * d * d;
}

TEST_F(SchoSeiten, EveryPageBuildsItsFieldsForANewProject) {
    for (int seite :
         {94, 95, 96, 97, 98, 99, 100, 101, 102, 103, 105, 106, 107, 110, 111, 112, 113, 114, 160, 161, 83, 87}) {
        SCOPED_TRACE(seite);
        Zeigen(seite);
        TzqForm* form = AblaTab[seite].Form;
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(AktDatenForm, form);
        EXPECT_TRUE(form->Visible());
        EXPECT_GT(form->Felder.Benutzt + form->Texte.Benutzt, 1);
        EXPECT_FALSE(form->Caption().empty());
        EXPECT_EQ(form->Caption().find('#'), std::string::npos) << form->Caption();
        Aufnahme(form, "seite" + std::to_string(seite) + ".png");
    }
    // The construction page of the one section: category, manufacturer, type, both
    // cross-sections with their wall rows, the designation and the gap.
    Zeigen(97);
    for (const TWertRef& daten : {TWertRef(&M().Kategorie), TWertRef(&M().Hersteller), TWertRef(&M().Typ),
                                  TWertRef(&M().QS[1].QX), TWertRef(&M().QS[2].QX), TWertRef(&M().RiSpaMatE)})
        EXPECT_NE(FeldZu(daten0, daten), nullptr);
    EXPECT_EQ(FeldZu(daten0, &M().Schicht[1][1].Mat)->Seite, 101);
    EXPECT_EQ(FeldZu(daten0, &M().Schicht[2][1].Mat)->Seite, 102);
    EXPECT_EQ(FeldZu(daten0, &M().NPH)->Seite, 100);
    EXPECT_EQ(FeldZu(daten0, &M().QS[1].NWBez)->Seite, 160);
    EXPECT_TRUE(FeldZu(daten0, &M().QS[2].QX)->F5Aktion);
    // One section without an extension piece: the section pages stand alone.
    EXPECT_EQ(AblaTab[97].Eltern, 0);
    EXPECT_EQ(AblaTab[106].Eltern, 0);
}

// The names of the two flues head their blocks on the construction page; a name the language
// keeps in lower case for use inside sentences starts with a capital there.
TEST_F(SchoSeiten, TheFlueNamesHeadingTheirBlocksStartWithACapital) {
    ASSERT_EQ(f_AnzahlQuerschnitte(1), 2) << "the new project's shaft with its liner";
    const std::string alt = Tst[1794];
    Tst[1794] = "annular gap in the shaft";
    Zeigen(97);
    EXPECT_EQ(Texte(daten0, "Annular gap in the shaft"), 1);
    EXPECT_EQ(Texte(daten0, "annular gap in the shaft"), 0);
    Tst[1794] = alt;
}

// A fresh user has set no search criterion: the criteria show nothing, or the word their list
// gives for "not set", never the "?" of a value the list does not know; a criterion set shows
// its list text.
TEST_F(SchoSeiten, SearchCriteriaNotSetShowNoQuestionMark) {
    P_KatalogSucheSeitenRegistrieren();
    Tabelle();
    P_UserCfgVorgaben();
    TUserCfg& u = UserCfg;
    const struct {
        int seite;
        TAuswahl* wert;
        const char* text;  // cp1252
    } faelle[] = {
        {77, &u.WerzSuchBrennstoff, ""},
        {77, &u.WerzSuchJahr, ""},
        {104, &u.SchoSuchKategorie, ""},
        {104, &u.SchoSuchHersteller, ""},
        {104, &u.SchoSuchNPH, "beliebig"},
        {104, &u.SchoSuchSO, "beliebig"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.seite);
        ASSERT_EQ(f.wert->Nr, -1);
        Zeigen(f.seite);
        const TMV* feld = FeldZu(daten4, f.wert);
        ASSERT_NE(feld, nullptr);
        EXPECT_EQ(feld->Text(), f.text);
    }
    // A category chosen shows its text again: single-walled flue pipe, list 8014.
    u.SchoSuchKategorie.Nr = 30001;
    Zeigen(104);
    const TMV* kategorie = FeldZu(daten4, &u.SchoSuchKategorie);
    ASSERT_NE(kategorie, nullptr);
    EXPECT_NE(kategorie->Text().find("einwandig"), std::string::npos) << kategorie->Text();
}

// The criteria taken from the appliances work out the appliances' automatic flue-gas
// values first: a project whose appliance pages were never opened still stores 273 K as
// the flue-gas temperature, which must not become a 0 °C criterion. A temperature entered
// by hand stays as entered.
TEST_F(SchoSeiten, CriteriaFromTheAppliancesUseTheirWorkedOutTemperature) {
    P_KatalogSucheSeitenRegistrieren();
    Tabelle();
    const struct {
        const char* was;
        int kategorie, brennstoff;
        bool vonHand;
        double tw;     // K, stored before
        double t;      // K, the criterion
        int russ;      // soot-fire criterion
    } faelle[] = {
        // Solid-fuel stove (50s): the default flue-gas temperature is 523 K; wood asks for
        // soot-fire resistance.
        {"stove, wood, automatic", 51, 70, false, 273, 523, 3},
        // Atmospheric gas appliance (31): 523 K as well; gas needs none.
        {"atmospheric gas, automatic", 31, 20, false, 273, 523, 1},
        {"condensing gas, entered 355.8 K", 70, 20, true, 355.8, 355, 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        P_UserCfgVorgaben();
        TWerzE& w = EDaten->WerzE[1];
        ASSERT_GE(EDaten->E2B.WerzEN, 1);
        w.Kategorie.Nr = w.KategorieVorwahl.Nr = f.kategorie;
        w.Brennstoff.Nr = f.brennstoff;
        for (int s = 1; s <= 2; ++s) {
            w.TW[s].Wert = f.tw;
            w.TW[s].Status = f.vonHand ? 0 : 3;
        }
        Zeigen(104);
        P_SchoSuchKriterienAusWerz();
        EXPECT_DOUBLE_EQ(UserCfg.SchoSuchT.Wert, f.t);
        EXPECT_EQ(UserCfg.SchoSuchSO.Nr, f.russ);
    }
}

// A PP liner is made for 120 °C: choosing it brings the section's temperature class down
// from the new project's T400 to T120 and says so; a material made for more keeps the class.
TEST_F(SchoSeiten, TheLinersMaterialBringsTheTemperatureClassItIsMadeFor) {
    Zeigen(101);
    ASSERT_DOUBLE_EQ(M().Tmax.Wert, 673);
    MeldungenAktiv = true;
    // The material chosen in the liner's row, committed as the field commits it.
    const auto waehlen = [this](std::int32_t material) {
        TMV* feld = nullptr;
        for (TMV* f : Felder(AktDatenForm))
            if (f->Daten == TWertRef(&M().Schicht[1][1].Mat) && f->Feldart() != 'F') feld = f;
        ASSERT_NE(feld, nullptr);
        ASSERT_TRUE(feld->BeiAenderung);
        P_SetzeA(M().Schicht[1][1].Mat, {8512}, material, "", 0);
        feld->BeiAenderung();
    };
    waehlen(120);
    EXPECT_DOUBLE_EQ(M().Tmax.Wert, 393);
    EXPECT_TRUE(MeldRec.Vorbereitet);
    EXPECT_NE(MeldRec.Text.find("T120"), std::string::npos) << MeldRec.Text;
    EXPECT_NE(MeldRec.Text.find("Kunststoff (PP)"), std::string::npos) << MeldRec.Text;

    // Back to masonry (concrete flue blocks, made for 600 °C): the class PP brought down
    // comes back, with no message.
    MeldRec = {};
    waehlen(1101);
    EXPECT_DOUBLE_EQ(M().Tmax.Wert, 673);
    EXPECT_FALSE(MeldRec.Vorbereitet);

    // Through aluminium (200 °C) the class comes back only as far as that material allows,
    // and the rest with stainless steel (600 °C).
    waehlen(120);
    waehlen(230);
    EXPECT_DOUBLE_EQ(M().Tmax.Wert, 473);
    waehlen(200);
    EXPECT_DOUBLE_EQ(M().Tmax.Wert, 673);

    // A class the user set after PP brought it down stays.
    waehlen(120);
    M().Tmax.Wert = 353;
    waehlen(1101);
    EXPECT_DOUBLE_EQ(M().Tmax.Wert, 353);

    M().Tmax.Wert = 673;
    MeldRec = {};
    waehlen(200); // stainless steel, made for 600 °C
    EXPECT_DOUBLE_EQ(M().Tmax.Wert, 673);
    EXPECT_FALSE(MeldRec.Vorbereitet);
    MeldungenAktiv = false;
    MeldRec = {};
}

// Choosing the material of the flue's inner surface brings the material's standard roughness
// (the list's second value column; the first is the conductivity: a PP liner given as a shell
// stood with 220 mm, a stainless one with 15 m), also over a roughness typed before. For a
// layered wall that surface is the first layer, whose conductivity stays the wall's own.
TEST_F(SchoSeiten, ChoosingTheInnerSurfacesMaterialBringsItsRoughnessNotItsConductivity) {
    struct Fall {
        std::int32_t wandArt; // 1 layers, 2 shell
        std::int32_t material;
        double rauhigkeit; // m, the material's standard roughness
    };
    // PP 0.001, stainless steel 1.4571 0.005, 1.4404 0.001, ceramic 0.0015 m.
    const Fall faelle[] = {{2, 120, 0.001}, {2, 201, 0.005}, {2, 200, 0.001},
                           {1, 201, 0.005}, {1, 300, 0.0015}, {1, 120, 0.001}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(::testing::Message() << "wall " << f.wandArt << ", material " << f.material);
        M().MArt[1].Nr = f.wandArt;
        M().IWRauh[1].Wert = 0.003; // typed by the user
        M().IWRauh[1].Status = 0;
        Zeigen(101);
        TzqForm* wand = AblaTab[101].Form;
        ASSERT_NE(wand, nullptr);
        ASSERT_TRUE(Waehlen(wand, TWertRef(&M().Schicht[1][1].Mat), f.material));
        EXPECT_EQ(M().Schicht[1][1].Mat.Nr, f.material);
        EXPECT_DOUBLE_EQ(M().IWRauh[1].Wert, f.rauhigkeit);
    }
}

// The layer tables of a chimney wall and of its cladding show their conductivity column with
// heading and unit inside the page.
TEST_F(SchoSeiten, TheLayerTablesFitTheirPages) {
    M().MArt[1].Nr = 1;
    M().Schicht[1][2].Mat.Nr = M().Schicht[1][1].Mat.Nr;
    Zeigen(101);
    TzqForm* wand = AblaTab[101].Form;
    ASSERT_NE(wand, nullptr);
    ASSERT_NE(FeldZu(wand, &M().Schicht[1][2].Wlz), nullptr);
    EXPECT_GE(TexteImFenster(wand), 3);

    // The cladding inside the building, given layer by layer.
    EDaten->KonzepE.LageVerlauf.Nr = 1;
    EDaten->xSZusSchichtVorh[2].Wert = 2;
    EDaten->SZusSchicht[2][1].Mat.Nr = M().Schicht[1][1].Mat.Nr;
    Zeigen(113);
    TzqForm* verkleidung = AblaTab[113].Form;
    ASSERT_NE(verkleidung, nullptr);
    ASSERT_NE(FeldZu(verkleidung, &EDaten->SZusSchicht[2][1].Wlz), nullptr);
    EXPECT_GE(TexteImFenster(verkleidung), 3);
}

// The outdoor cladding's two checks have no caption column: ticked, as a new project has
// the first, they stood without any text.
TEST_F(SchoSeiten, TheOutdoorCladdingChecksKeepTheirTextWhenTicked) {
    EDaten->xSZusSchichtVorh[1].Wert = 2;
    for (const int wert : {2, 1}) {
        SCOPED_TRACE(wert);
        EDaten->SZusSchichtImFreienBekannt.Wert = 2;
        EDaten->SZusSchichtImFreienWDW01.Wert = wert;
        Zeigen(113);
        TzqForm* form = AblaTab[113].Form;
        ASSERT_NE(form, nullptr);
        TMV* bekannt = FeldZu(form, &EDaten->SZusSchichtImFreienBekannt);
        TMV* widerstand = FeldZu(form, &EDaten->SZusSchichtImFreienWDW01);
        ASSERT_NE(bekannt, nullptr);
        ASSERT_NE(widerstand, nullptr);
        EXPECT_EQ(bekannt->FeldText.substr(0, bekannt->FeldText.find('|')), f_TextEinzahl(Tst[495]));
        EXPECT_EQ(widerstand->FeldText.substr(0, widerstand->FeldText.find('|')), f_TextEinzahl(Tst[1124]));
    }
}

// The group-value check of the stamp pages said "Gruppenwert" only while unticked.
TEST_F(SchoSeiten, TheGroupValueCheckKeepsItsTextWhenTicked) {
    struct Fall {
        int seite;
        int liste;
    };
    for (const Fall f : {Fall{87, 1}, Fall{103, 2}})
        for (const int wert : {1, 2}) {
            SCOPED_TRACE(f.seite * 10 + wert);
            AktComData3.WdwGruppenWert[f.liste].Wert = wert;
            Zeigen(f.seite);
            TzqForm* form = AblaTab[f.seite].Form;
            ASSERT_NE(form, nullptr);
            TMV* check = FeldZu(form, &AktComData3.WdwGruppenWert[f.liste]);
            ASSERT_NE(check, nullptr);
            EXPECT_EQ(check->FeldText.substr(0, check->FeldText.find('|')), f_TextEinzahl(Tst[901]));
        }
}

TEST_F(SchoSeiten, HeightLengthAndZonesAreEnteredOnThePages) {
    Zeigen(106);
    TAKGeoE& g = G();
    Berechnet();
    ASSERT_TRUE(Tippen(daten0, &g.HX, "6"));
    EXPECT_DOUBLE_EQ(g.H.Wert, 6);
    EXPECT_GE(g.L.Wert, 6 - 1e-9);
    EXPECT_TRUE(Geaendert);
    EXPECT_EQ(ErgebnisseGueltig, 0);
    // The length follows the height until the user types one: shorter, it lowers the
    // height; longer, it stays longer.
    EXPECT_TRUE(FeldZu(daten0, &g.L)->Gesperrt);
    g.L.Status = 0;
    P_SeiteAktualisieren(false, nullptr);
    ASSERT_TRUE(Tippen(daten0, &g.L, "4"));
    EXPECT_DOUBLE_EQ(g.L.Wert, 4);
    EXPECT_DOUBLE_EQ(g.HX.Wert, 4);
    EXPECT_DOUBLE_EQ(g.H.Wert, 4);
    ASSERT_TRUE(Tippen(daten0, &g.HX, "9"));
    ASSERT_TRUE(Tippen(daten0, &g.L, "10"));
    EXPECT_DOUBLE_EQ(g.HX.Wert, 9);
    EXPECT_DOUBLE_EQ(g.L.Wert, 10);
    EXPECT_NEAR(g.HXvorNLV.Wert + g.HXnachNLV.Wert, 9, 1e-9);
    EXPECT_NEAR(g.LvorNLV.Wert + g.LnachNLV.Wert, 10, 1e-9);
    // A height the program set stays when the length falls below it; the page then keeps
    // the length at the height.
    g.H.Status = 1;
    ASSERT_TRUE(Tippen(daten0, &g.L, "7"));
    EXPECT_DOUBLE_EQ(g.HX.Wert, 9);
    EXPECT_DOUBLE_EQ(g.H.Wert, 9);
    EXPECT_DOUBLE_EQ(g.L.Wert, 9);
    g.H.Status = 0;
    P_SeiteAktualisieren(false, nullptr);
    ASSERT_TRUE(Tippen(daten0, &g.L, "10"));

    // The zones of the 10 m: by lengths, the third the rest.
    AktComData0.AlterSObfLenAnt.Nr = 1;
    EDaten->SObfGanzFrei.Wert = 1;
    Zeigen(112);
    ASSERT_NE(FeldZu(daten0, &EDaten->SLenFKW[1]), nullptr);
    EXPECT_EQ(EDaten->SLenFKW[3].Status, 129);
    Berechnet();
    ASSERT_TRUE(Tippen(daten0, &EDaten->SLenFKW[1], "2"));
    ASSERT_TRUE(Tippen(daten0, &EDaten->SLenFKW[2], "3"));
    EXPECT_EQ(ErgebnisseGueltig, 0);
    EXPECT_DOUBLE_EQ(EDaten->SLenFKW[1].Wert, 2);
    EXPECT_DOUBLE_EQ(EDaten->SLenFKW[2].Wert, 3);
    EXPECT_NEAR(EDaten->SLenFKW[3].Wert, 5, 1e-9);
    EXPECT_NEAR(EDaten->SAntFKW[1].Wert, 0.2, 1e-9);
    EXPECT_NEAR(FeldZu(daten0, &EDaten->SLenFKW[2])->Max, 8, 1e-9);
    // F5 shows them as portions.
    FeldZu(daten0, &EDaten->SLenFKW[1])->F5Aktion();
    EXPECT_EQ(AktComData0.AlterSObfLenAnt.Nr, 2);
    ASSERT_NE(FeldZu(daten0, &EDaten->SAntFKW[1]), nullptr);
    EXPECT_EQ(FeldZu(daten0, &EDaten->SLenFKW[1]), nullptr);
    // The whole length in one zone: no zone fields, all of it in zone 1.
    TMV* ganz = FeldZu(daten0, &EDaten->SObfGanzFrei);
    ASSERT_NE(ganz, nullptr);
    ASSERT_EQ(ganz->Feldart(), 'C');
    EDaten->SObfGanzFrei.Wert = 2;
    P_SeiteAktualisieren(false, nullptr);
    EXPECT_EQ(FeldZu(daten0, &EDaten->SAntFKW[1]), nullptr);
    EXPECT_DOUBLE_EQ(EDaten->SAntFKW[1].Wert, 1);
    EXPECT_DOUBLE_EQ(EDaten->SLenFKW[1].Wert, 10);
    EXPECT_DOUBLE_EQ(EDaten->SLenFKW[3].Wert, 0);
}

TEST_F(SchoSeiten, ThePositionAtTheBuildingFollowsTheCourseAndKeepsTheUsersChoice) {
    EDaten->SObfGanzFrei.Wert = 1;
    TAuswahl& kontakt = EDaten->SHausKontakt;
    struct Fall {
        int verlauf;
        std::vector<double> angebot;
        const char* text;
        bool gesperrt;
    };
    const Fall faelle[] = {
        {1, {200}, "Im Geb\xE4ude", true},
        {2, {100, 125, 150, 175}, "Ein Viertel des Umfangs am Geb\xE4ude", false},
        {3, {100}, "Ohne Ber\xFChrung mit dem Geb\xE4ude", true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.verlauf);
        EDaten->KonzepE.LageVerlauf.Nr = f.verlauf;
        Zeigen(112);
        TMV* feld = FeldZu(daten0, &kontakt);
        ASSERT_NE(feld, nullptr);
        EXPECT_EQ(feld->Text(), f.text);
        EXPECT_EQ(feld->Gesperrt, f.gesperrt);
        EXPECT_EQ(Angebot(feld), f.angebot);
    }
    // Outside on the building the choice stays through the page's rebuilds.
    EDaten->KonzepE.LageVerlauf.Nr = 2;
    Zeigen(112);
    ASSERT_TRUE(Waehlen(daten0, &kontakt, 175));
    Zeigen(112);
    EXPECT_EQ(kontakt.Nr, 175);
    EXPECT_EQ(FeldZu(daten0, &kontakt)->Text(), "Drei Viertel des Umfangs am Geb\xE4ude");
    EXPECT_DOUBLE_EQ(EDaten->SObfHausKontakt.Wert, 0.75);
    // Inside the building the page says so, whatever was chosen before.
    EDaten->KonzepE.LageVerlauf.Nr = 1;
    Zeigen(112);
    EXPECT_EQ(kontakt.Nr, 200);
    EXPECT_EQ(FeldZu(daten0, &kontakt)->Text(), "Im Geb\xE4ude");
}

TEST_F(SchoSeiten, AnExtensionPieceHasItsOwnRecordsZonesAndPicture) {
    // The concept page switches the extension piece on.
    EDaten->KonzepE.Verlaengerung.Wert = 2;
    P_VerlaengerungGeaendert();
    P_VerlaengerungZuordnen(33);
    P_SeitenTabelleAufbauen(false);
    Zeigen(96);
    EXPECT_NE(FeldZu(liste, &EDaten->E2B.SManES[33]), nullptr);
    EXPECT_EQ(EDaten->E2B.SManES[33].Status, 129);
    ZeigenFuer(106, 33);
    EXPECT_EQ(AktAbs, 33);
    TDatPanel* bild = Bild(daten0, f_TextEinzahl(Tst[2267]) + " / ");
    ASSERT_NE(bild, nullptr);
    EXPECT_EQ(bild->Bild->Picture().Width(), 120);
    EXPECT_TRUE(TextMit(daten0, f_MeldungsText(41074)));
    ASSERT_TRUE(Tippen(daten0, &G(33).HX, "1,5"));
    EXPECT_DOUBLE_EQ(G(33).L.Wert, 1.5);
    Zeigen(112);
    EXPECT_NE(FeldZu(daten0, &EDaten->SVObfGanzFrei), nullptr);
}

TEST_F(SchoSeiten, TheFlowArrangementPassesUpwardsAndSplitsSharedRecords) {
    Abschnitte(3);
    ASSERT_EQ(f_AnzahlSchoAbschnitte(), 3);
    struct Fall {
        int luft;
        std::array<int, 3> vorher, nachher;
    };
    for (const Fall f : {Fall{1, {530, 500, 530}, {530, 500, 500}}, Fall{1, {520, 530, 500}, {520, 520, 520}},
                         Fall{1, {500, 520, 530}, {500, 520, 520}}, Fall{26, {500, 500, 500}, {530, 500, 500}}}) {
        SCOPED_TRACE(::testing::Message() << f.vorher[0] << f.vorher[1] << f.vorher[2]);
        EDaten->KonzepE.Luftfuehrung.Nr = f.luft;
        for (int a = 1; a <= 3; ++a)
            EDaten->RiSpaMatB[a] = f.vorher[static_cast<std::size_t>(a - 1)];
        P_SchornsteinDatenAbleiten();
        for (int a = 1; a <= 3; ++a)
            EXPECT_EQ(EDaten->RiSpaMatB[a], f.nachher[static_cast<std::size_t>(a - 1)]) << a;
    }

    // Sections 1 and 3 share a counter-flow record, section 2 has its own parallel one:
    // section 3 goes parallel in a record of its own with the same construction.
    EDaten->KonzepE.Luftfuehrung.Nr = 1;
    TE2B& z = EDaten->E2B;
    z.SManEN = 2;
    z.SManES[1].Text = "13";
    z.SManES[2].Text = "2";
    M(1).RiSpaMatE.Nr = 530;
    M(1).Kategorie.Nr = 36001;
    M(1).QS[1].QX.Wert = 0.15;
    M(2).RiSpaMatE.Nr = 520;
    P_SchornsteinZuordnungUebertragen();
    EXPECT_EQ(z.SManEN, 3);
    const int r1 = f_SManSatz(1), r2 = f_SManSatz(2), r3 = f_SManSatz(3);
    EXPECT_NE(r1, r3);
    EXPECT_EQ(M(r1).RiSpaMatE.Nr, 530);
    EXPECT_EQ(M(r3).RiSpaMatE.Nr, 520);
    EXPECT_EQ(M(r2).RiSpaMatE.Nr, 520);
    EXPECT_EQ(M(r3).Kategorie.Nr, 36001);
    EXPECT_DOUBLE_EQ(M(r3).QS[1].QX.Wert, 0.15);

    // Page 96 lists the records; the construction page of element 3 edits its record.
    Zeigen(96);
    for (int i = 1; i <= z.SManEN; ++i)
        EXPECT_NE(FeldZu(liste, &z.SManES[i]), nullptr) << i;
    ZeigenFuer(97, 3);
    EXPECT_EQ(AktAbs, r3);
    EXPECT_NE(AblaTab[97].Eltern, 0);
}

TEST_F(SchoSeiten, ACatalogueProductIsTakenOverWithItsWallsAndSizes) {
    // A three-shell chimney first, then its maker and product.
    Zeigen(97);
    ASSERT_TRUE(Waehlen(daten0, &M().Kategorie, 38000));
    EXPECT_EQ(f_AbgasQuerschnittNr(1), 2);
    EXPECT_EQ(FeldZu(daten0, &M().QS[1].QX), nullptr);
    ASSERT_TRUE(Waehlen(daten0, &M().Hersteller, 2));
    EXPECT_EQ(M().UeNaHerNr.Nr, 2);
    TMV* typ = FeldZu(daten0, &M().Typ);
    ASSERT_NE(typ, nullptr);
    EXPECT_EQ(typ->Listen[0], 100021);
    EXPECT_EQ(typ->Filter, "C");
    Berechnet();
    ASSERT_TRUE(Waehlen(daten0, &M().Typ, 1));
    EXPECT_EQ(ErgebnisseGueltig, 0);
    // The ceramic system chimney: the shaft's shell, liner and classification.
    EXPECT_EQ(M().Kategorie.Nr, 38000);
    EXPECT_DOUBLE_EQ(M().Tmax.Wert, 673);
    EXPECT_EQ(M().RussB.Nr, 3);
    EXPECT_EQ(M().Korr.Nr, 3);
    EXPECT_EQ(M().MArt[2].Nr, 2);
    EXPECT_EQ(M().Mantel[2].Bez.Nr, 165);
    EXPECT_DOUBLE_EQ(M().Mantel[2].Wdw.Wert, 0.38);
    EXPECT_EQ(M().Schicht[2][1].Mat.Nr, 300);
    EXPECT_DOUBLE_EQ(M().IWRauh[2].Wert, 0.0015);
    EXPECT_EQ(M().Zulassungen.Text, "Z-7.1-3456");
    // The flue offers the product's sizes; a size brings its wall and nominal width.
    TMV* groesse = FeldZu(daten0, &M().QS[2].QX);
    ASSERT_NE(groesse, nullptr);
    EXPECT_EQ(groesse->Listen[0], 90210);
    EXPECT_EQ(Angebot(groesse), (std::vector<double>{0.14, 0.16, 0.18, 0.2, 0.25}));
    ASSERT_TRUE(Waehlen(daten0, &M().QS[2].QX, 0.18));
    EXPECT_DOUBLE_EQ(M().QS[2].QX.Wert, 0.18);
    EXPECT_DOUBLE_EQ(M().Mantel[2].Dicke.Wert, 0.12);
    EXPECT_DOUBLE_EQ(M().Mantel[2].Wdw.Wert, 0.42);
    EXPECT_EQ(M().QS[2].NWBez.Text, "DN 180");
    EXPECT_NE(P_SchornsteinSatzText(1).find(M().Hersteller.Text + " " + M().Typ.Text), std::string::npos);
    EXPECT_NE(FeldZu(daten0, &M().QS[2].NWBez)->Text().find("DN 180"), std::string::npos);

    // The stainless inner pipe in a shaft: the walls of the inner pipe from the catalogue,
    // the shaft as the user has it.
    ASSERT_TRUE(Waehlen(daten0, &M().Kategorie, 36002));
    ASSERT_TRUE(Waehlen(daten0, &M().Hersteller, 2));
    EXPECT_EQ(FeldZu(daten0, &M().Typ)->Filter, "B");
    ASSERT_TRUE(Waehlen(daten0, &M().Typ, 2));
    EXPECT_EQ(M().Kategorie.Nr, 36002);
    EXPECT_EQ(f_AnzahlQuerschnitte(1), 2);
    EXPECT_EQ(M().MArt[1].Nr, 1);
    EXPECT_EQ(M().Schicht[1][2].Mat.Nr, 402);
    EXPECT_DOUBLE_EQ(M().Schicht[1][2].Dicke.Wert, 0.025);
    EXPECT_EQ(M().MArt[2].Nr, 2);
    EXPECT_EQ(M().Mantel[2].Bez.Nr, 112);
    EXPECT_EQ(FeldZu(daten0, &M().QS[1].QX)->Listen[0], 90220);
    EXPECT_NE(FeldZu(daten0, &M().RiSpaMatE), nullptr);
}

// A masonry shaft the user sized gets an inner pipe: the shaft keeps its size. The pipe the
// record held from before stays when it fits with the least ring gap (20 mm for the default
// co-current gap); a pipe that does not, or one without size, becomes the largest that does:
// shaft - twice the gap - twice the 1 mm wall of the default pipe.
TEST_F(SchoSeiten, AnInnerPipeAddedToAShaftKeepsTheShaftTheUserEntered) {
    Zeigen(97);
    ASSERT_EQ(M().Kategorie.Nr, 36001);
    ASSERT_TRUE(Tippen(daten0, &M().QS[1].QX, "250"));
    ASSERT_NEAR(M().QS[1].QX.Wert, 0.25, 1e-9);
    struct Fall {
        const char* schacht;
        double mass;
        bool ohneRohr;
        double rohr;
    };
    for (const Fall& f : {Fall{"400", 0.4, false, 0.25}, Fall{"200", 0.2, false, 0.158},
                          Fall{"300", 0.3, true, 0.258}}) {
        SCOPED_TRACE(f.schacht);
        ASSERT_TRUE(Waehlen(daten0, &M().Kategorie, 36000));
        ASSERT_EQ(f_AbgasQuerschnittNr(1), 2);
        ASSERT_TRUE(Tippen(daten0, &M().QS[2].QX, f.schacht));
        if (f.ohneRohr) M().QS[1].QX.Wert = M().QS[1].QY.Wert = 0;
        const int form = M().QS[2].QForm.Nr;
        ASSERT_TRUE(Waehlen(daten0, &M().Kategorie, 36001));
        ASSERT_EQ(f_AnzahlQuerschnitte(1), 2);
        EXPECT_NEAR(f_RingspaltMinimum(1), 0.02, 1e-9);
        EXPECT_NEAR(M().QS[2].QX.Wert, f.mass, 1e-9);
        EXPECT_EQ(M().QS[2].QForm.Nr, form);
        EXPECT_NEAR(M().QS[1].QX.Wert, f.rohr, 1e-9);
    }
}

TEST_F(SchoSeiten, TheMakersProductsCarryTheModelNumbersThePriceToolSizesBy) {
    // The price tool picks its system from the model number of the chosen type: a product
    // of the maker must be in the catalogue under its model number, with the widths the
    // price tool builds the chimney in. The type's name starts with the system's code, as
    // the price tool reads it from the hand-over ("EW" asks for the insulation hint); the
    // maker stands in front of it once, from the maker's field.
    const struct {
        std::int32_t kategorie, modell;
        const char* name;
        std::int32_t groessen;
    } faelle[] = {
        {31002, 2011, "DW Edelstahl doppelwandig, ged\xE4mmt", 90111},
        {30001, 101111, "EW Edelstahl einwandig 0,6 mm", 90110},
    };
    for (const auto& f : faelle) {
        Zeigen(97);
        ASSERT_TRUE(Waehlen(daten0, &M().Kategorie, f.kategorie)) << f.modell;
        ASSERT_TRUE(Waehlen(daten0, &M().Hersteller, 11)) << f.modell;
        EXPECT_EQ(M().Hersteller.Text, "Varo");
        EXPECT_EQ(FeldZu(daten0, &M().Typ)->Listen[0], 100111);
        ASSERT_TRUE(Waehlen(daten0, &M().Typ, f.modell)) << f.modell;
        EXPECT_EQ(M().Typ.Nr, f.modell);
        EXPECT_EQ(M().Typ.Text, f.name);
        const std::string zeile = P_SchornsteinSatzText(1);
        EXPECT_NE(zeile.find(std::string("Varo ") + f.name), std::string::npos) << zeile;
        EXPECT_EQ(zeile.find("Varo Varo"), std::string::npos) << zeile;
        TMV* groesse = FeldZu(daten0, &M().QS[1].QX);
        ASSERT_NE(groesse, nullptr);
        EXPECT_EQ(groesse->Listen[0], f.groessen);
        ASSERT_TRUE(Waehlen(daten0, &M().QS[1].QX, 0.1)) << f.modell;
        EXPECT_EQ(M().QS[1].NWBez.Text, "DN 100");
    }
}

TEST_F(SchoSeiten, TheDiameterIsProposedFromTheBoilersOutlet) {
    // A boiler with a 120 mm outlet; the chimney's pipe and shaft without dimensions.
    TWerzE& w = EDaten->WerzE[f_WerzSatz(1)];
    w.QS[1].QForm.Nr = 1;
    w.QS[1].QX.Wert = w.QS[1].QY.Wert = 0.12;
    w.QS[1].QZ.Nr = 1;
    M().QS[1].QForm.Nr = 1;
    M().QS[1].QX.Wert = M().QS[1].QY.Wert = 0;
    M().QS[2].QX.Wert = M().QS[2].QY.Wert = 0;
    P_StroemungswegeAufbauen();
    EXPECT_NEAR(f_AbschnittBemessungswert(1, false), Kreis(0.12), 1e-9);
    // Building the page completes it: 120 mm snapped up to the free size of 130 mm; the shaft
    // around it takes the gap's minimum on both sides.
    Berechnet();
    Zeigen(97);
    EXPECT_DOUBLE_EQ(M().QS[1].QX.Wert, 0.13);
    EXPECT_DOUBLE_EQ(M().QS[1].QY.Wert, 0.13);
    EXPECT_GT(M().QS[2].QX.Wert, 0.13);
    EXPECT_GE(f_Gerundet(4, f_Ringspalt(1)), f_RingspaltMinimum(1) - 1e-9);
    EXPECT_EQ(ErgebnisseGueltig, 0);

    // F5 on the dimension proposes again after a change of the outlet.
    w.QS[1].QX.Wert = w.QS[1].QY.Wert = 0.17;
    TMV* feld = FeldZu(daten0, &M().QS[1].QX);
    ASSERT_NE(feld, nullptr);
    EXPECT_EQ(feld->Text2, "SB_F5Durchm");
    feld->F5Aktion();
    EXPECT_DOUBLE_EQ(M().QS[1].QX.Wert, 0.18);

    // An outlet without area proposes nothing and tells which boiler it is.
    w.QS[1].QX.Wert = w.QS[1].QY.Wert = 0;
    MeldRec = {};
    MeldungenAktiv = true;
    FeldZu(daten0, &M().QS[1].QX)->F5Aktion();
    EXPECT_DOUBLE_EQ(M().QS[1].QX.Wert, 0.18);
    EXPECT_TRUE(MeldRec.Vorbereitet);
    EXPECT_EQ(MeldRec.Text.find("%%"), std::string::npos);

    // The connecting piece's page completes its flue the same way.
    w.QS[1].QX.Wert = w.QS[1].QY.Wert = 0.12;
    const int v = f_AKIndexVerb(1);
    EDaten->AKManE[v].QS[1].QX.Wert = EDaten->AKManE[v].QS[1].QY.Wert = 0;
    Zeigen(80);
    EXPECT_DOUBLE_EQ(EDaten->AKManE[v].QS[1].QX.Wert, 0.13);
}

// The air routing of the gap shows the clearance behind its text. A diameter typed on the
// page must show the new clearance at once, not the one of the page's last build.
TEST_F(SchoSeiten, TheGapTextShowsTheClearanceOfADiameterJustTyped) {
    // A 100 mm pipe with its 0.6 mm wall in the 135 mm square shaft: (135 - 100 - 1.2) / 2.
    M().QS[1].QForm.Nr = 1;
    M().QS[1].QX.Wert = M().QS[1].QY.Wert = 0.1;
    M().QS[1].QX.Status = M().QS[1].QY.Status = 0;
    M().RiSpaMatE.Nr = 520;
    M().RiSpaMatE.Status = 0;
    Zeigen(97);
    Zeigen(97);
    TMV* spalt = FeldZu(daten0, &M().RiSpaMatE);
    ASSERT_NE(spalt, nullptr);
    EXPECT_NE(spalt->Text().find("(16,9 mm)"), std::string::npos) << spalt->Text();

    // 110 mm typed: (135 - 110 - 1.2) / 2 = 11.9 mm.
    ASSERT_TRUE(Eingeben(daten0, &M().QS[1].QX, "110"));
    spalt = FeldZu(daten0, &M().RiSpaMatE);
    ASSERT_NE(spalt, nullptr);
    EXPECT_NE(spalt->Text().find("(11,9 mm)"), std::string::npos) << spalt->Text();

    // An own text (say from a catalogue) keeps its own brackets and gets one clearance,
    // however often the page is built.
    M().RiSpaMatE.Status = 9;
    M().RiSpaMatE.Text = "Hinterl\xFC" "ftung (Gleichstrom)";
    Zeigen(97);
    Zeigen(97);
    Zeigen(97);
    EXPECT_EQ(M().RiSpaMatE.Text, "Hinterl\xFC" "ftung (Gleichstrom) (11,9 mm)");
}

TEST_F(SchoSeiten, ASizeTypedAsZeroIsReplacedByTheProposalWithAWord) {
    TWerzE& w = EDaten->WerzE[f_WerzSatz(1)];
    w.QS[1].QForm.Nr = 1;
    w.QS[1].QX.Wert = w.QS[1].QY.Wert = 0.12;
    w.QS[1].QZ.Nr = 1;
    M().QS[1].QForm.Nr = 1;
    M().QS[1].QX.Wert = M().QS[1].QY.Wert = 0;
    MeldungenAktiv = true;
    std::vector<std::string> meldungen;
    CommonServices().MeldungZeigen = [&](const TMeldLayout& l) {
        meldungen.push_back(l.Text);
        return true;
    };
    // Completed when the page is built for a new section: nothing to say.
    Zeigen(97);
    EXPECT_DOUBLE_EQ(M().QS[1].QX.Wert, 0.13);
    EXPECT_TRUE(meldungen.empty());
    // Typed as 0 by the user: the proposal comes back, and the user is told.
    ASSERT_TRUE(Tippen(daten0, &M().QS[1].QX, "0"));
    EXPECT_DOUBLE_EQ(M().QS[1].QX.Wert, 0.13);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_NE(meldungen[0].find("130 mm"), std::string::npos) << meldungen[0];
    MeldungenAktiv = false;
}

TEST_F(SchoSeiten, AProposedSizeBringsTheProductsWallOfThatSize) {
    TWerzE& w = EDaten->WerzE[f_WerzSatz(1)];
    w.QS[1].QForm.Nr = 1;
    w.QS[1].QX.Wert = w.QS[1].QY.Wert = 0.155;
    w.QS[1].QZ.Nr = 1;
    Zeigen(97);
    ASSERT_TRUE(Waehlen(daten0, &M().Kategorie, 38000));
    ASSERT_TRUE(Waehlen(daten0, &M().Hersteller, 2));
    ASSERT_TRUE(Waehlen(daten0, &M().Typ, 1));
    M().QS[2].QX.Wert = M().QS[2].QY.Wert = 0;
    Zeigen(97);
    // 155 mm of outlet: the next size of the product is 160 mm, with its shell.
    EXPECT_DOUBLE_EQ(M().QS[2].QX.Wert, 0.16);
    EXPECT_DOUBLE_EQ(M().Mantel[2].Dicke.Wert, 0.1);
    EXPECT_DOUBLE_EQ(M().Mantel[2].Wdw.Wert, 0.4);
    EXPECT_DOUBLE_EQ(M().Schicht[2][1].Dicke.Wert, 0.012);
    // F5 on a larger outlet takes the next size and its thicker shell.
    w.QS[1].QX.Wert = w.QS[1].QY.Wert = 0.175;
    FeldZu(daten0, &M().QS[2].QX)->F5Aktion();
    EXPECT_DOUBLE_EQ(M().QS[2].QX.Wert, 0.18);
    EXPECT_DOUBLE_EQ(M().Mantel[2].Dicke.Wert, 0.12);
    EXPECT_DOUBLE_EQ(M().Mantel[2].Wdw.Wert, 0.42);
}

TEST_F(SchoSeiten, TheCrossSectionGroupByShapeFluesAndArea) {
    // Two flues of a square shape from the shape list.
    Zeigen(97);
    ASSERT_TRUE(Waehlen(daten0, &M().QS[1].QFormX, 20003));
    EXPECT_EQ(M().QS[1].QForm.Nr, 3);
    EXPECT_EQ(M().QS[1].QZ.Nr, 2);
    EXPECT_EQ(FeldZu(daten0, &M().QS[1].QY), nullptr);

    // By area: a square shows the area alone, a rectangle its side ratio too, kept at 1 or
    // above; F5 switches back to the dimensions.
    struct Fall {
        std::int32_t form;
        double verhaeltnis, gespeichert;
        bool verhaeltnisFeld;
    };
    for (const Fall f : {Fall{3, 0.5, 1, false}, Fall{4, 0.5, 2, true}}) {
        SCOPED_TRACE(f.form);
        TQuerschnittE q{};
        q.QForm.Nr = f.form;
        q.QZ.Nr = 1;
        q.AlterXY.Nr = 2;
        q.QA.Wert = 0.04;
        q.QSV.Wert = f.verhaeltnis;
        std::int32_t zeile = 400;
        P_QuerschnittFelder(daten0, -1, 1, zeile, 16, q, 0.1, 1, 0, 10, 1, 5, 1, 10, {90001}, "A", {}, -1, {}, false,
                            true);
        EXPECT_DOUBLE_EQ(q.QSV.Wert, f.gespeichert);
        TMV* flaeche = FeldZu(daten0, &q.QA);
        ASSERT_NE(flaeche, nullptr);
        EXPECT_EQ(FeldZu(daten0, &q.QX), nullptr);
        EXPECT_EQ(FeldZu(daten0, &q.QSV) != nullptr, f.verhaeltnisFeld);
        EXPECT_EQ(flaeche->Text2, "SB_F5Alter2");
        flaeche->F5Aktion();
        EXPECT_EQ(q.AlterXY.Nr, 1);
    }
}

TEST_F(SchoSeiten, TheDesignDimensionIsCutToWholeCentimetres) {
    struct Fall {
        double x, erwartet;
    };
    for (const Fall f : {Fall{0.1504, 0.15}, Fall{0.1556, 0.1556}, Fall{0.0104, 0.0104}, Fall{0.2, 0.2}})
        EXPECT_DOUBLE_EQ(f_MassGekappt(f.x), f.erwartet) << f.x;
}

TEST_F(SchoSeiten, TheUsersChimneyListIsKeptReadAndTakenOver) {
    const std::string datei = f_BenutzerListenPfad("User_SCH.csv");
    EXPECT_NE(datei.find("User_0"), std::string::npos);
    MeldRec = {};
    MeldungenAktiv = true;
    // Two entries: delete, other, separator and the two; an empty file asks for entries.
    ASSERT_TRUE(rtl::SafeWriteFile(datei, "1;;00;;;;Musterrohr Abgastechnik;;;;1\r\n"
                                          "2;;00;;;;Beispiel Systemschornsteine;;;;2\r\n"));
    P_SchornsteinListeMitZeilen();
    EXPECT_EQ(AuswahlListe.Count(), 5);
    EXPECT_FALSE(MeldRec.Vorbereitet);
    ASSERT_TRUE(rtl::SafeWriteFile(datei, ""));
    P_SchornsteinListeMitZeilen();
    EXPECT_EQ(AuswahlListe.Count(), 3);
    EXPECT_TRUE(MeldRec.Vorbereitet);
    EXPECT_EQ(MeldRec.Text, f_MeldungsText(20160));

    // Without the user's list page 98 shows only the catalogue.
    UserCfg.SchoHerListe.Nr = 2;
    Zeigen(98);
    EXPECT_NE(FeldZu(daten1, &SchoHerstellerAuswahl), nullptr);
    EXPECT_EQ(FeldZu(daten1, &SchoFavoritAuswahl), nullptr);

    // A damaged line is left out; taking over a catalogue entry keeps the good one, sorted by
    // name.
    ASSERT_TRUE(rtl::SafeWriteFile(datei, "kaputt;;00\r\n2;;00;;;;Beispiel Systemschornsteine;;;;2\r\n"));
    UserCfg.SchoHerListe.Nr = 3;
    Zeigen(98);
    TMV* unten = FeldZu(daten1, &SchoFavoritAuswahl);
    ASSERT_NE(unten, nullptr);
    EXPECT_EQ(Angebot(unten), (std::vector<double>{2}));
    TMV* oben = FeldZu(daten1, &SchoHerstellerAuswahl);
    ASSERT_NE(oben, nullptr);
    oben->Eintraege().Leeren();
    P_AuswahlAktualisieren(*oben, true);
    const int eins = oben->Eintraege().IndexVonWert(true, 1);
    ASSERT_GE(eins, 0);
    P_ListeZeigeEintrag(*oben, eins);
    P_SchornsteinListeUebernehmen();
    const std::vector<std::string> zeilen = DateiZeilen(datei);
    ASSERT_GE(zeilen.size(), 2u);
    EXPECT_EQ(zeilen[0].substr(0, 2), "2;");
    EXPECT_EQ(zeilen[1].substr(0, 2), "1;");
    EXPECT_NE(zeilen[1].find("Musterrohr Abgastechnik"), std::string::npos);
    EXPECT_EQ(Read(datei).find("kaputt"), std::string::npos);
    EXPECT_EQ(Read(datei).find('\n'), Read(datei).find("\r\n") + 1);
    // Read again it offers both on the construction page.
    UserCfg.SchoHerListe.Nr = 1;
    Zeigen(97);
    EXPECT_EQ(FeldZu(daten0, &M().Hersteller)->Text2, "SB_F5ListeFav");
    ASSERT_TRUE(Waehlen(daten0, &M().Hersteller, 2));
    EXPECT_EQ(M().Hersteller.Text, "Beispiel Systemschornsteine");
    EXPECT_EQ(M().UeNaHerNr.Nr, 2);

    // A list that cannot be written is reported; the entry stays on the page, the file
    // keeps what it held.
    const std::string vorher = Read(datei);
    UserCfg.SchoHerListe.Nr = 3;
    Zeigen(98);
    oben = FeldZu(daten1, &SchoHerstellerAuswahl);
    oben->Eintraege().Leeren();
    P_AuswahlAktualisieren(*oben, true);
    const int zwei = oben->Eintraege().IndexVonWert(true, 2);
    ASSERT_GE(zwei, 0);
    // Number 2 is in the list already: the one left to take over is the first again after
    // removing it from the user's list.
    unten = FeldZu(daten1, &SchoFavoritAuswahl);
    ASSERT_EQ(unten->Eintraege().Count(), 2);
    unten->EintragLoeschen(unten->Eintraege().IndexVonWert(true, 2));
    P_ListeZeigeEintrag(*oben, zwei);
    MeldRec = {};
    rtl::SetWriteFaultHook([](const std::string&) { return true; });
    P_SchornsteinListeUebernehmen();
    rtl::SetWriteFaultHook(nullptr);
    EXPECT_TRUE(MeldRec.Vorbereitet);
    EXPECT_EQ(MeldRec.Text, rtl::StringReplace(f_MeldungsText(20050), "%%", datei, rtl::rfReplaceAll));
    EXPECT_EQ(Read(datei), vorher);
    EXPECT_EQ(Angebot(FeldZu(daten1, &SchoFavoritAuswahl)), (std::vector<double>{2, 1}));
}

TEST_F(SchoSeiten, AOneBoilerProjectEnteredOnThePagesIsCalculated) {
    ASSERT_NO_FATAL_FAILURE(ProjektEingeben());
    const int v = f_AKIndexVerb(1);

    ASSERT_TRUE(f_BerechnungAusfuehren(false, "")) << [] {
        std::string s;
        for (int i = 0; i < PruefMeldungen.Count(); ++i)
            s += PruefMeldungen.Strings(i) + "\n";
        return s;
    }();
    EXPECT_EQ(ErgebnisseGueltig, 1);
    EXPECT_EQ(BDaten->Fehler, 0);
    const TBSystem& b = static_cast<const TBBloecke&>(BDaten->Block)[0];
    const int S = f_AKIndexScho(1);
    // The flue gas of the condensing boiler leaves the outlet cooled but above freezing;
    // pressure and temperature conditions are met.
    EXPECT_TRUE(b.Konvergiert);
    EXPECT_GT(b.TOb[S], 273);
    EXPECT_LT(b.TOb[S], b.TOb[v]);
    EXPECT_GT(b.ErgDruckCode[S], 0);
    EXPECT_GT(b.ErgTemperaturCode[S], 0);
    // Both flues were proposed from the boiler's outlet on their pages.
    const TQuerschnittE& stutzen = EDaten->WerzE[f_WerzSatz(1)].QS[1];
    EXPECT_DOUBLE_EQ(EDaten->AKManE[v].QS[1].QX.Wert, stutzen.QX.Wert);
    EXPECT_DOUBLE_EQ(M().QS[1].QX.Wert, stutzen.QX.Wert);
}

// The junction of the connecting piece with the chimney: the fitting chosen on its page takes
// over its angle and coefficient, and the calculation follows it.
TEST_F(SchoSeiten, TheJunctionsFittingReachesTheCalculation) {
    ASSERT_NO_FATAL_FAILURE(ProjektEingeben());
    const int v = f_AKIndexVerb(1);
    const int b = f_KnotenSatz(1);
    ASSERT_GE(b, 1);
    TWidE& w = EDaten->KnoE[b].Wid;

    // One junction: its page stands alone and offers the fittings of list 8636.
    Zeigen(95);
    EXPECT_EQ(AblaTab[95].Eltern, 0);
    ASSERT_TRUE(Waehlen(daten0, &w.Art, 2)); // a plain entry without fitting
    EXPECT_EQ(w.Anz.Nr, 1);
    EXPECT_DOUBLE_EQ(w.Win.Wert, 87);
    ASSERT_TRUE(f_BerechnungAusfuehren(false, ""));
    const double ohne = static_cast<const TBBloecke&>(BDaten->Block)[0].PZ[v];

    Zeigen(95);
    ASSERT_TRUE(Waehlen(daten0, &w.Art, 46)); // a 90 degree tee
    EXPECT_DOUBLE_EQ(w.Win.Wert, 90);
    EXPECT_EQ(ErgebnisseGueltig, 0) << "a new fitting discards the result";
    EXPECT_NE(f_KnotenSatzText(b).find(f_AuswahlText(w.Art, {8636})), std::string::npos);
    ASSERT_TRUE(f_BerechnungAusfuehren(false, ""));
    const double tStueck = static_cast<const TBBloecke&>(BDaten->Block)[0].PZ[v];
    EXPECT_NE(tStueck, ohne);

    // The length L0 is offered only in the extended mode of junctions, with the picture of
    // the chimney foot.
    EXPECT_EQ(FeldZu(daten0, &EDaten->SchoL0), nullptr);
    EingabeSeitenDienste().ErweiterterModusKnoten = [] { return true; };
    Zeigen(95);
    EXPECT_NE(FeldZu(daten0, &EDaten->SchoL0), nullptr);
    EXPECT_EQ(f_SchoL0Bild(), EDaten->SFundamentE.Wert == 2 ? "SchoL0SF" : "SchoL0S"); // two cross-sections
    ASSERT_TRUE(Eingeben(daten0, &EDaten->SchoL0, "2,5"));
    EXPECT_DOUBLE_EQ(EDaten->SchoL0.Wert, 2.5);
    EXPECT_NE(f_KnotenSatzText(b).find(f_MesswertMitEinheit(EDaten->SchoL0)), std::string::npos);
}

// A fitting's coefficient taken from the fitting list is held like a catalogue value: typing
// over it asks for F4 first, and the message speaks of the chosen entry, not of a catalogue
// product that was never chosen.
TEST_F(SchoSeiten, TypingOverAListedCoefficientNamesTheListEntry) {
    ASSERT_NO_FATAL_FAILURE(ProjektEingeben());
    TWidE& w = EDaten->AKGeoE[1].Wid[1];
    w.Anz.Nr = 1;
    Zeigen(107);
    TzqForm* form = AblaTab[107].Form;
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(Waehlen(form, &w.Art, 2)); // a bend r = 1 d, coefficient 0.3 from the list
    EXPECT_DOUBLE_EQ(w.Zeta.Wert, 0.3);
    Zeigen(107);
    TMV* zeta = FeldZu(AblaTab[107].Form, &w.Zeta);
    ASSERT_NE(zeta, nullptr);
    ASSERT_TRUE(f_FeldGesperrt(*zeta));
    MeldRec = {};
    MeldungenAktiv = true;
    P_EingabeFehlerMelden(zeta->Zustand); // what typing over a locked field reports
    MeldungenAktiv = false;
    ASSERT_TRUE(MeldRec.Vorbereitet);
    EXPECT_EQ(MeldRec.Text, f_MeldungsText(21002));
    EXPECT_NE(MeldRec.Text.find("Listeneintrag"), std::string::npos) << MeldRec.Text;
    MeldRec = {};
}

// Page 110: the questions follow the answers, the mode button turns them into dimensions,
// and both sketches stand beside their blocks.
TEST_F(SchoSeiten, TheOutletPositionPageFollowsTheAnswers) {
    TMuendung& m = EDaten->KonzepE.MuendungE;
    AktComData0.StaubereichEingabe.Nr = 1;
    Zeigen(110);
    TzqForm* form = AblaTab[110].Form;
    ASSERT_NE(form, nullptr);
    if (!f_NormOption2()) GTEST_SKIP() << "the new project's standard option asks no outlet position";
    ASSERT_NE(FeldZu(form, &m.H_GE_40), nullptr);
    int skizzen = 0;
    for (int i = 1; i <= form->Panels.Benutzt; ++i)
        if (form->Panels[i]->Visible() && form->Panels[i]->Hint().find(f_TextEinzahl(Tst[1889])) != std::string::npos)
            ++skizzen;
    EXPECT_EQ(skizzen, 2);

    // No to (h) and (d): the pitch questions follow; yes to 40 degrees ends the chain.
    m.H_GE_40.Wert = 1;
    m.D_GE_230.Wert = 1;
    m.W_GT_40.Wert = 1;
    m.W_GT_25.Wert = 2;
    Zeigen(110);
    EXPECT_NE(FeldZu(daten0, &m.W_GT_25), nullptr);
    EXPECT_NE(FeldZu(daten0, &m.M_First_VBR), nullptr);
    EXPECT_EQ(FeldZu(daten0, &m.S_GT_100), nullptr);

    // Yes to the neighbour question with one room without supply-air kind asks whether the
    // room takes its air from there: no takes the yes back, yes gives the room its supply air.
    std::vector<std::string> fragen;
    bool antwort = false;
    MeldungenAktiv = true;
    CommonServices().MeldungZeigen = [&](const TMeldLayout& l) {
        fragen.push_back(l.Text);
        return antwort;
    };
    m.M_First_VBR.Wert = 2;
    P_MuendungNachbarGeaendert();
    ASSERT_EQ(fragen.size(), 1u);
    EXPECT_NE(fragen[0].find(f_TextMehrzahl(Tst[2359])), std::string::npos) << fragen[0];
    EXPECT_EQ(m.M_First_VBR.Wert, 1);
    antwort = true;
    m.M_First_VBR.Wert = 2;
    P_MuendungNachbarGeaendert();
    EXPECT_EQ(fragen.size(), 2u);
    EXPECT_EQ(m.M_First_VBR.Wert, 2);
    EXPECT_EQ(EDaten->LvbE[1].RaumE[1].RZulArtE.Nr, 2);
    // Now the room has its supply-air kind: nothing more is asked.
    P_MuendungNachbarGeaendert();
    EXPECT_EQ(fragen.size(), 2u);
    MeldungenAktiv = false;
    Zeigen(110);
    EXPECT_NE(FeldZu(daten0, &m.S_GT_100), nullptr);

    // The mode button: the same chain as dimensions, the answers carried over.
    P_MuendungModusUmschalten();
    EXPECT_EQ(AktComData0.StaubereichEingabe.Nr, 2);
    EXPECT_EQ(FeldZu(daten0, &m.H_GE_40), nullptr);
    ASSERT_NE(FeldZu(daten0, &m.mueH), nullptr);
    EXPECT_LT(m.mueH.Wert, 0.4);
    ASSERT_TRUE(Eingeben(daten0, &m.mueL, "10"));
    ASSERT_NE(FeldZu(daten0, &m.mueS0), nullptr);
    EXPECT_EQ(Angebot(FeldZu(daten0, &m.mueS0)).front(), 10);
    EXPECT_TRUE(TextMit(daten0, "beta = "));
}

// The silencer switch on page 43: off, only the switch stands and no silencer is counted;
// on, its place and its data follow, and a place changed while a type is chosen drops it.
TEST_F(SchoSeiten, TheSilencerPageFollowsItsSwitchAndPlace) {
    TKonzepE& k = EDaten->KonzepE;
    TASD& a = k.ASD[1];
    k.ASDVorh.Wert = 1;
    Zeigen(43);
    TzqForm* form = AblaTab[43].Form;
    ASSERT_NE(form, nullptr);
    EXPECT_NE(FeldZu(form, &k.ASDVorh), nullptr);
    EXPECT_EQ(FeldZu(form, &a.EinbauOrt), nullptr);
    EXPECT_EQ(k.ASDAnzahl.Nr, -1);

    k.ASDVorh.Wert = 2;
    Zeigen(43);
    EXPECT_EQ(k.ASDAnzahl.Nr, 1);
    ASSERT_NE(FeldZu(form, &a.EinbauOrt), nullptr);
    ASSERT_NE(FeldZu(form, &a.Hersteller), nullptr);
    // Without a type the loss is entered freely, with the switch to the pressure loss.
    a.AlterZetaDP.Nr = 1;
    Zeigen(43);
    TMV* zeta = FeldZu(form, &a.Zeta);
    ASSERT_NE(zeta, nullptr);
    EXPECT_TRUE(zeta->F5Aktion);
    P_AsdZetaDpUmschalten();
    EXPECT_EQ(a.AlterZetaDP.Nr, 2);
    EXPECT_NE(FeldZu(form, &a.dP), nullptr);
    EXPECT_EQ(FeldZu(form, &a.Zeta), nullptr);

    // The place decides which element carries the silencer; another place drops the type.
    a.EinbauOrt.Nr = 2;
    Zeigen(43);
    EXPECT_TRUE(f_IstMsd(1));
    EXPECT_EQ(f_AsdNummerFuerElement(f_SchornsteinAbsBis()), 1);
    a.Typ.Nr = 3;
    a.Typ.Text = "T";
    a.TypInfo.Text = "info";
    AlterWert.Zahl = 2;
    NeuerWert.Zahl = 1;
    P_AsdEinbauOrtGeaendert();
    EXPECT_EQ(a.Typ.Nr, 0);
    EXPECT_TRUE(a.Typ.Text.empty());
    EXPECT_TRUE(a.TypInfo.Text.empty());
}

// The downstream component of an appliance: listed with the empty-value text while it is
// not fitted, its page showing only the switch; fitted, manufacturer, type and both values.
TEST_F(SchoSeiten, TheDownstreamComponentPagesShowTheRecord) {
    TWAKE& w = EDaten->WAKE[1];
    w.Vorh.Wert = 1;
    EXPECT_EQ(f_WakText(1), f_TextKeinWert());
    Zeigen(79);
    TzqForm* form = AblaTab[79].Form;
    ASSERT_NE(form, nullptr);
    EXPECT_NE(FeldZu(form, &w.Vorh), nullptr);
    EXPECT_EQ(FeldZu(form, &w.Hersteller), nullptr);

    w.Vorh.Wert = 2;
    Zeigen(79);
    EXPECT_NE(FeldZu(form, &w.Hersteller), nullptr);
    ASSERT_TRUE(Eingeben(form, &w.Zeta[1], "1200"));
    EXPECT_EQ(w.Zeta[1].Wert, 1000);
    ASSERT_TRUE(Eingeben(form, &w.Zeta[2], "0,8"));
    EXPECT_NE(f_WakText(1).find(f_MesswertMitEinheit(w.Zeta[2])), std::string::npos);
    // The empty line of the manufacturer list clears manufacturer and type.
    w.Hersteller.Nr = -1;
    w.Typ.Nr = 4;
    P_WakHerstellerGeaendert();
    EXPECT_EQ(w.Hersteller.Nr, 0);
    EXPECT_EQ(w.Typ.Nr, 0);
}

// The catalogues shipped with the program offer a new user real choices: silencers for the
// connecting piece and flue dampers, each taken over with its values.
TEST_F(SchoSeiten, TheShippedCataloguesOfferSilencersAndFlueDampers) {
    for (const char* name : {"ofe_AKL.TX$", "ofe_AKL.IDX", "ofe_ASD.TX$", "ofe_ASD.IDX"})
        ASSERT_TRUE(rtl::CopyFile(std::string(MIVO_SUITE_DIR) + "/" + name, prog + "/" + name, false)) << name;
    ASSERT_TRUE(f_DatenDateiOeffnen(5));
    ASSERT_TRUE(f_DatenDateiOeffnen(8));

    TKonzepE& k = EDaten->KonzepE;
    TASD& a = k.ASD[1];
    k.ASDVorh.Wert = 2;
    a.EinbauOrt.Nr = 1;
    Zeigen(43);
    TzqForm* form = AblaTab[43].Form;
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(Waehlen(form, &a.Hersteller, 3));
    ASSERT_TRUE(Waehlen(form, &a.Typ, 2));
    EXPECT_EQ(a.Typ.Text, "Rohrschalld\xE4mpfer DN 150");
    EXPECT_DOUBLE_EQ(a.Zeta.Wert, 1.1);
    EXPECT_DOUBLE_EQ(a.D.Wert, 0.15);
    EXPECT_DOUBLE_EQ(a.QNmax.Wert, 50);
    EXPECT_DOUBLE_EQ(a.Daempfung.Wert, 18);
    Zeigen(43);
    TMV* zeta = FeldZu(form, &a.Zeta);
    ASSERT_NE(zeta, nullptr);
    EXPECT_FALSE(zeta->F5Aktion) << "a loss from the catalogue has no input-mode switch";

    TWAKE& w = EDaten->WAKE[1];
    w.Vorh.Wert = 2;
    Zeigen(79);
    form = AblaTab[79].Form;
    ASSERT_TRUE(Waehlen(form, &w.Hersteller, 1));
    ASSERT_TRUE(Waehlen(form, &w.Typ, 3));
    EXPECT_EQ(w.Typ.Text, "Motorische Abgasklappe DN 130");
    EXPECT_DOUBLE_EQ(w.Zeta[2].Wert, 0.25);
    EXPECT_DOUBLE_EQ(w.Zeta[1].Wert, 90);
}

// The maker's edition proposes the chimney's type from the appliances' classes and chooses
// it in the type field of the construction page, as the user would: a type of the maker's
// catalogue comes with its catalogue data, a code the catalogue lacks leaves the section
// unchosen. The user stays on the page they were on.
class KlassTyp : public SchoSeiten {
  protected:
    void SetUp() override {
        SchoSeiten::SetUp();
        // The maker's list holds one type the classes lead to (101210) and not 101510.
        ASSERT_TRUE(rtl::SafeWriteFile(prog + "/ofe_SCH.TXT",
                                       "#100000\r\n"
                                       "11;;00;;;;Varo;;;;11;Varo Schornsteintechnik GmbH\r\n"
                                       "#100111\r\n"
                                       "101210;EW N;V1;;;;EW Edelstahl einwandig N;;;;30001;;;;873;10;2;2;1;;;;;;;;;;;;;"
                                       "1;0,08;0,2;;90110;0,001;1;;;;200;0,0006;15;;;;;;;;Z-7.2-1234\r\n"
                                       "2011;DW;V1;;;;DW Edelstahl doppelwandig;;;;31002\r\n"
                                       "#90110\r\n"
                                       "0.1;;00;;;;DN 100;;;;0,1;;0,0006;;;DN 100\r\n"
                                       "0.13;;00;;;;DN 130;;;;0,13;;0,0006;;;DN 130\r\n"));
        std::string meldung;
        ASSERT_TRUE(P_BaueDatenDatei(3, "ofe_SCH", prog, prog, meldung)) << meldung;
        ASSERT_TRUE(f_DatenDateiOeffnen(3));
        varo = CommonServices().IstVaroVersion;
        hersteller = ShellServices().HerstellerIdErste;
        CommonServices().IstVaroVersion = [] { return true; };
        ShellServices().HerstellerIdErste = [](char art) { return art == 'S' || art == 'V' ? 11 : 0; };
        KlassEingabeAktiv = true;
    }
    void TearDown() override {
        AutomatikLaeuft = false;
        KlassEingabeAktiv = true;
        CommonServices().IstVaroVersion = varo;
        ShellServices().HerstellerIdErste = hersteller;
        SchoSeiten::TearDown();
    }
    std::function<bool()> varo;
    std::function<std::int32_t(char)> hersteller;

    // Classes of a single-walled section under negative pressure, wet, corrosion class 2,
    // without soot fire; only the temperature class varies.
    static void Klassen(double tmax) {
        TAKManE& m = M();
        m.Kategorie.Nr = 30001;
        m.NPH.Nr = 10;
        m.FU.Nr = 2;
        m.Korr.Nr = 2;
        m.RussB.Nr = 1;
        m.Tmax.Wert = tmax;
        m.Typ.Nr = -1;
    }
};

TEST_F(KlassTyp, TheProposedTypeIsChosenInTheTypeField) {
    // N, W, corrosion 2: 10131 goes for W; T200 keeps 10121 first, T400 takes 10121 and
    // 10111 away and leaves 10151. The type code is the candidate times ten.
    const struct {
        double tmax;
        std::int32_t typ;
        const char* name;
    } faelle[] = {
        {473, 101210, "EW Edelstahl einwandig N"},
        {673, -1, ""},
    };
    for (const auto& f : faelle) {
        P_NeuesProjekt();
        const int element = f_ErstesElementSMan(1);
        Zeigen(106);
        ASSERT_EQ(f_AktuelleSeite(), 106);
        const THistEintrag gemerkt = Historie[0];
        Klassen(f.tmax);
        P_AbsBauartAusKlassifizierung(1, element);

        EXPECT_EQ(M().Typ.Nr, f.typ) << f.tmax;
        EXPECT_EQ(M().Typ.Text, f.name) << f.tmax;
        EXPECT_EQ(f_AbsProduktGewaehlt(1), f.typ > 0) << f.tmax;
        const std::string zeile = P_SchornsteinSatzText(1);
        EXPECT_EQ(zeile.find("1510"), std::string::npos) << zeile;
        if (f.typ > 0) {
            // The catalogue's data came with it: maker, category and the liner's sizes.
            EXPECT_EQ(M().Hersteller.Text, "Varo");
            EXPECT_NE(zeile.find("Varo EW Edelstahl einwandig N"), std::string::npos) << zeile;
            EXPECT_EQ(M().Kategorie.Nr, 30001);
        }
        EXPECT_FALSE(AbsProduktGewechselt);
        // Back on the page the user was on, its history as it was.
        EXPECT_EQ(f_AktuelleSeite(), 106) << f.tmax;
        EXPECT_EQ(Historie[0].Seite, gemerkt.Seite) << f.tmax;
        EXPECT_NE(FeldZu(daten0, &G().HX), nullptr) << f.tmax;
    }
}

TEST_F(KlassTyp, WithoutWindowsNothingIsChosen) {
    // The automatic modes show no page: the section stays unchosen, the page unswitched.
    Zeigen(106);
    Klassen(473);
    AutomatikLaeuft = true;
    P_AbsBauartAusKlassifizierung(1, f_ErstesElementSMan(1));
    AutomatikLaeuft = false;
    EXPECT_EQ(M().Typ.Nr, -1);
    EXPECT_TRUE(M().Typ.Text.empty());
    EXPECT_FALSE(f_AbsProduktGewaehlt(1));
    EXPECT_EQ(f_AktuelleSeite(), 106);
}

} // namespace
} // namespace ofenix::testing
