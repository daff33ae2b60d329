// The results on screen in the started program: every page of the result, check, concept,
// tiled-stove, steel-chimney and combustion-air result groups has its builder from the start;
// the calculate action shows the result page with what the calculation keeps; the check
// action lists a failing input check on the check page and calculates nothing.
#include "app/actions.h"
#include "calc/script_multi.h"
#include "common/terminology.h"
#include "common/text_cleaning.h"
#include "ui/framework/design.h"
#include "components/load_stages.h"
#include "components/calculation_variants.h"
#include "model/user_config.h"
#include "app/shell/settings_pages.h"
#include "model/calc_data.h"
#include "calc/calc_state.h"
#include "calc/check_messages.h"
#include "calc/script_lines.h"
#include "common/numbers.h"
#include "model/element_numbering.h"
#include "model/project_record.h"
#include "tests/app/shell/start_fixture.h"
#include "tests/calc/boiler_project.h"
#include "ui/framework/base_form.h"
#include "ui/framework/page_controls.h"
#include "ui/framework/value_field.h"
#include "ui/framework/page_display.h"
#include "ui/framework/selection_fields.h"
#include "model/new_project.h"
#include "app/shell/main_form.h"
#include "app/shell/toolbar_table.h"
#include "common/messages.h"
#include "model/element_assignment.h"

#include <gtest/gtest.h>

using namespace ofenix;
using apptest::StartTest;

namespace {

class ErgebnisseAmBildschirm : public StartTest {
  protected:
    void TearDown() override {
        P_RechenZustandZuruecksetzen();
        StartTest::TearDown();
    }
};

TEST_F(ErgebnisseAmBildschirm, EveryPageOfTheGroupsHasItsBuilderFromTheStart) {
    ASSERT_TRUE(Starten());
    std::vector<int> seiten = {33, 36, 37, 38, 39, 40, 41, 42, 115, 117, 118, 119, 131, 132};
    for (int s = 71; s <= 76; ++s)
        seiten.push_back(s);
    for (int s = 133; s <= 139; ++s)
        seiten.push_back(s);
    for (int s : seiten) {
        EXPECT_NE(f_RegistrierterSeitenAufbau(s), nullptr) << s;
        EXPECT_NE(AblaTab[s].Aufbau, &P_LeereSeiteAufbauen) << s;
    }
}

TEST_F(ErgebnisseAmBildschirm, TheCalculateActionShowsTheResultPage) {
    ASSERT_TRUE(Starten());
    calctest::P_Kesselanlage(1);
    ErgebnisseGueltig = 0;
    P_AktiviereAktion(20, true);
    ASSERT_EQ(ErgebnisseGueltig, 1);

    TzqForm* form = f_Formular(FormtypErg0);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->Visible());
    EXPECT_EQ(form->Seite, 118);
    // The pressure condition's row holds the margin the calculation keeps for the first
    // chimney section at nominal load.
    const int S = f_AKIndexScho(1);
    const double marge = std::as_const(BDaten->Block)[0].ErgDruck[S];
    const TDGrid* g = form->Gitter[1];
    ASSERT_TRUE(g->Visible());
    bool gefunden = false;
    for (int r = 0; r < g->RowCount(); ++r) {
        const double wert = f_TextZahl(g->Zellen[2][static_cast<std::size_t>(r)].Inhalt);
        if (g->Zellen[1][static_cast<std::size_t>(r)].Inhalt == "Pa" && std::abs(wert - marge) < 0.05)
            gefunden = true;
    }
    EXPECT_TRUE(gefunden) << marge;
}

TEST_F(ErgebnisseAmBildschirm, TheCheckActionListsTheErrorsAndCalculatesNothing) {
    ASSERT_TRUE(Starten());
    calctest::P_Kesselanlage(1);
    ErgebnisseGueltig = 0;
    EDaten->WerzE[1].mW[2].Status = 0;
    EDaten->WerzE[1].mW[2].Wert = 0;
    P_AktiviereAktion(19, true);
    EXPECT_EQ(ErgebnisseGueltig, 0);
    EXPECT_GT(PruefFehlerZahl, 0);

    TzqForm* form = f_Formular(FormtypErg0);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->Visible());
    EXPECT_EQ(form->Seite, 115);
    const TMV* liste = nullptr;
    for (int i = 1; i <= form->Felder.Benutzt; ++i)
        if (form->Felder[i]->Daten == TWertRef(&PruefAuswahl)) liste = form->Felder[i];
    ASSERT_NE(liste, nullptr);
    ASSERT_GE(liste->Eintraege().Count(), 1);
    EXPECT_EQ(liste->Eintraege().Eintrag(0)->Wert, PruefFehlerCode);

    // The calculate action then shows the list of errors again, not a result page without
    // results.
    P_AktiviereAktion(20, true);
    EXPECT_EQ(ErgebnisseGueltig, 0);
    EXPECT_EQ(form->Seite, 115);
    EXPECT_FALSE(form->Gitter[1]->Visible());
}

} // namespace

namespace {

// A list choice as the user makes it: the field's list filled, the entry taken by the field.
void ListeWaehlen(const TWertRef& daten, double wert) {
    TMV* feld = f_FeldZuDaten(daten);
    ASSERT_NE(feld, nullptr);
    feld->Eintraege().Leeren();
    P_AuswahlAktualisieren(*feld, true);
    const int i = feld->Eintraege().IndexVonWert(true, wert);
    ASSERT_GE(i, 0) << wert;
    TzqMultiEditItem* eintrag = feld->Eintraege().Eintrag(i);
    feld->AuswahlMarkiert(eintrag);
    feld->AuswahlUebernehmen(eintrag);
}

// Two appliances on a collecting pipe chosen on the concept page of a new project, nothing
// else entered: calculate ends on the list of what is missing, never on a section page.
TEST_F(ErgebnisseAmBildschirm, CalculatingATwoApplianceProjectWithMissingInputsShowsTheErrorList) {
    ASSERT_TRUE(Starten());
    P_NeuesProjekt();
    P_ZeigeSeite(33, false, true, nullptr, 0, -1, -1, -1);
    ListeWaehlen(&EDaten->KonzepE.AnzWiE[1], 102);
    ASSERT_EQ(EDaten->KonzepE.AnzWiE[1].Nr, 102);
    calctest::P_GasKesselEingeben(1);
    ErgebnisseGueltig = 0;
    // The toolbar's calculate button, as the user clicks it.
    THauptButton* knopf = nullptr;
    for (int i = 1; i <= SchalterAnzahl; ++i)
        if (Schalter[i] && Schalter[i]->Nummer == 29) knopf = Schalter[i];
    ASSERT_NE(knopf, nullptr);
    knopf->Click();
    EXPECT_EQ(ErgebnisseGueltig, 0);
    EXPECT_GT(PruefFehlerZahl, 0);
    TzqForm* form = f_Formular(FormtypErg0);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->Visible());
    EXPECT_EQ(form->Seite, 115);
    EXPECT_EQ(f_AktuelleSeite(), 115);
}

} // namespace

namespace {

// 50,000 kW typed into a new project's gas boiler and calculate clicked: the run is refused
// and the list names the output as above the boiler's 10,000 kW.
TEST_F(ErgebnisseAmBildschirm, AGasBoilerOfFiftyMegawattsIsStoppedByTheCheck) {
    ASSERT_TRUE(Starten());
    calctest::P_Kesselanlage(1);
    // The output is typed in the boiler's flue-gas values window ("Abgaswerte").
    P_ZeigeSeite(60, false, true, nullptr, 0, -1, -1, -1);
    TMV* leistung = f_FeldZuDaten(&EDaten->WerzE[1].QN[2]);
    ASSERT_NE(leistung, nullptr);
    ASSERT_EQ(TzqForm::SeitenNr(dynamic_cast<TzqForm*>(leistung->Owner())), 60);
    P_FeldBetreten(*leistung);
    leistung->TextSetzen("50000");
    ErgebnisseGueltig = 0;
    // The toolbar's calculate button commits the typed value first, as for the user.
    THauptButton* knopf = nullptr;
    for (int i = 1; i <= SchalterAnzahl; ++i)
        if (Schalter[i] && Schalter[i]->Nummer == 29) knopf = Schalter[i];
    ASSERT_NE(knopf, nullptr);
    knopf->Click();
    EXPECT_DOUBLE_EQ(EDaten->WerzE[1].QN[2].Wert, 50000);
    EXPECT_EQ(ErgebnisseGueltig, 0);
    EXPECT_GT(PruefFehlerZahl, 0);
    TzqForm* form = f_Formular(FormtypErg0);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Seite, 115);
    const TMV* liste = nullptr;
    for (int i = 1; i <= form->Felder.Benutzt; ++i)
        if (form->Felder[i]->Daten == TWertRef(&PruefAuswahl)) liste = form->Felder[i];
    ASSERT_NE(liste, nullptr);
    std::string texte;
    for (int i = 0; i < liste->Eintraege().Count(); ++i) {
        const TzqMultiEditItem& e = *liste->Eintraege().Eintrag(i);
        texte += e.Text1 + " | " + e.Text2 + " | " + e.Text3 + "\n";
    }
    EXPECT_NE(texte.find("Die Nennw\xE4rmeleistung liegt \xFC" "ber 10000 kW"), std::string::npos) << texte;
}

} // namespace

namespace {

// The liner's layer window ("Rohr mit Schichtaufbau"): PP chosen in the material list as the
// user chooses it brings the class down from T400 to T120 and says so (message 21088), and
// building the page again keeps it.
TEST_F(ErgebnisseAmBildschirm, ChoosingAPPLinerInTheListBringsItsTemperatureClass) {
    ASSERT_TRUE(Starten());
    calctest::P_Kesselanlage(1);
    const int abs = f_SManSatz(1);
    TAKManE& m = EDaten->AKManE[abs];
    P_ZeigeSeite(101, false, true, nullptr, 0, 1, -1, -1);
    ASSERT_EQ(f_AktuelleSeite(), 101);
    ASSERT_DOUBLE_EQ(m.Tmax.Wert, 673);
    MeldRec = {};
    ListeWaehlen(&m.Schicht[1][1].Mat, 120);
    ASSERT_EQ(m.Schicht[1][1].Mat.Nr, 120);
    EXPECT_DOUBLE_EQ(m.Tmax.Wert, 393);
    EXPECT_TRUE(MeldRec.Vorbereitet);
    EXPECT_NE(MeldRec.Text.find("Kunststoff (PP) ist nur bis 120"), std::string::npos) << MeldRec.Text;
    EXPECT_NE(MeldRec.Text.find("T120"), std::string::npos) << MeldRec.Text;
    // The page, built again as the choice rebuilds it, keeps the class.
    P_SeiteAktualisieren(false, nullptr);
    EXPECT_DOUBLE_EQ(m.Tmax.Wert, 393);
    MeldRec = {};
}

} // namespace

namespace {

// Two boilers with fans that work at 50 Pa positive pressure on one collecting pipe: the
// back-flow check (result kind 10) is offered.
void ZweiUeberdruckKessel() {
    calctest::P_Kesselanlage(2);
    TWerzE& w = EDaten->WerzE[1];
    w.MitGeblaese.Wert = 2;
    w.PWX[1].Wert = w.PWX[2].Wert = 50;
    w.PWXFak.Nr = -1;
    P_WerzDruckAusBetrag(1);
    // Typed by the user, not derived from the output.
    w.PW[1].Status = w.PW[2].Status = 0;
    EDaten->KonzepE.Betriebsweise.Nr = 2;
    EDaten->KonzepE.Luftfuehrung.Nr = 21;
    // The installation room has its combustion-air opening.
    for (TLvbE& l : EDaten->LvbE)
        l.RaumE[1].RZulArtE.Nr = 2;
}

// The texts of a grid row in the width the grid draws them; each must end before the next
// value of its row, with the cells between free.
std::string UeberlappendeTexte(TzqForm* form, const TDGrid& g) {
    vcl::TCanvas& c = form->Canvas();
    P_StandardSchrift(c.Font(), -1);
    std::string fehler;
    for (int r = 0; r < g.RowCount(); ++r) {
        for (int k = 0; k < g.ColCount(); ++k) {
            const std::string& text = g.Zellen[static_cast<std::size_t>(k)][static_cast<std::size_t>(r)].Inhalt;
            if (text.empty() || text[0] == '#') continue;
            int platz = g.ColWidths(k);
            int n = k + 1;
            for (; n < g.ColCount() && g.Zellen[static_cast<std::size_t>(n)][static_cast<std::size_t>(r)].Inhalt.empty(); ++n)
                platz += g.ColWidths(n);
            if (n >= g.ColCount()) continue;
            std::string gezeichnet = f_TextEinzahl(text);
            P_MarkupEntfernen(gezeichnet);
            const int breite = c.TextWidth(gezeichnet);
            if (breite >= platz)
                fehler += "\n  \"" + gezeichnet + "\" " + std::to_string(breite) + " px in " + std::to_string(platz) +
                          " px before \"" + g.Zellen[static_cast<std::size_t>(n)][static_cast<std::size_t>(r)].Inhalt + "\"";
        }
    }
    return fehler;
}

// The back-flow check's rows say "Negative pressure" or "Positive pressure!" and "No" for
// a boiler without a non-return device; in English as in German each text ends before the
// next one, and the German columns keep their places.
TEST_F(ErgebnisseAmBildschirm, TheBackFlowCheckTextsFitTheirColumnsInBothLanguages) {
    ASSERT_TRUE(Starten());
    for (int sprache : {1, 2}) {
        UserCfg.Sprache.Nr = sprache;
        P_SpracheGeaendert();
        ZweiUeberdruckKessel();
        ErgebnisseGueltig = 0;
        P_AktiviereAktion(20, true);
        ASSERT_EQ(ErgebnisseGueltig, 1) << sprache;
        ASSERT_TRUE(f_ErgebnisArt10Verfuegbar());
        // Boiler 1 with a draught at its outlet, boiler 2 with positive pressure: both texts.
        BDaten->WerzSumme.D[1][2] = 2;
        BDaten->WerzSumme.D[2][2] = -5;
        P_ErgebnisTexteMehrfach();
        for (long i = ErgebnisCodes.Low; i <= ErgebnisCodes.High; ++i)
            if (ErgebnisCodes[i] % 1000 == 10) ErgebnisAuswahl.Nr = ErgebnisCodes[i];
        ASSERT_EQ(ErgebnisAuswahl.Nr % 1000, 10);
        P_ZeigeSeite(118, false, true, nullptr, 0, -1, -1, -1);
        TzqForm* form = f_Formular(FormtypErg0);
        ASSERT_NE(form, nullptr);
        const TDGrid& g = *form->Gitter[1];
        ASSERT_TRUE(g.Visible());
        std::string texte;
        for (int r = 0; r < g.RowCount(); ++r)
            for (int k = 0; k < g.ColCount(); ++k)
                texte += g.Zellen[static_cast<std::size_t>(k)][static_cast<std::size_t>(r)].Inhalt + ";";
        const bool englisch = sprache == 2;
        for (const char* t : englisch ? std::initializer_list<const char*>{"Negative pressure;", "Positive pressure!;", "     No;"}
                                      : std::initializer_list<const char*>{"Unterdruck;", "\xDC" "berdruck!;", "     Nein;"})
            EXPECT_NE(texte.find(t), std::string::npos) << t << " in " << texte;
        EXPECT_EQ(UeberlappendeTexte(form, g), "") << (englisch ? "English" : "German");
        if (!englisch) {
            // German fits the columns as they are: 6, 6 and 9 columns of 12 pixels.
            EXPECT_EQ(g.ColWidths(0), 72);
            EXPECT_EQ(g.ColWidths(1), 72);
            EXPECT_EQ(g.ColWidths(2), 108);
        }
    }
}

} // namespace

namespace {

// The chimney fan's result names the operating case as a bold caption with the case as its
// text; in English as in German the caption stays on the page, not beyond its left edge.
TEST_F(ErgebnisseAmBildschirm, TheChimneyFanResultKeepsItsOperatingCaseOnThePage) {
    ASSERT_TRUE(Starten());
    for (int sprache : {1, 2}) {
        UserCfg.Sprache.Nr = sprache;
        P_SpracheGeaendert();
        calctest::P_Kesselanlage(1);
        ErgebnisseGueltig = 0;
        P_AktiviereAktion(20, true);
        ASSERT_EQ(ErgebnisseGueltig, 1);
        // A fan product chosen from the catalogue.
        TKonzepE& k = EDaten->KonzepE;
        k.SKVVorh.Wert = 2;
        k.SKV.Hersteller.Nr = 1;
        k.SKV.Hersteller.Text = "Lufsko";
        k.SKV.Typ.Nr = 1;
        k.SKV.Typ.Text = "RS 160";
        ErgebnisAuswahl.Nr = 1900;
        P_ZeigeSeite(118, false, true, nullptr, 0, -1, -1, -1);
        TzqForm* form = f_Formular(FormtypErg0);
        ASSERT_NE(form, nullptr);
        ASSERT_EQ(ErgebnisAuswahl.Nr, 1900);
        const std::string fall = f_TextEinzahl(Tst[226]);
        const std::string betrieb = P_TextFallAlle(0);
        const TTextLabel* caption = nullptr;
        const TTextLabel* text = nullptr;
        for (int i = 1; i <= form->Texte.Benutzt; ++i) {
            const TTextLabel* l = form->Texte[i];
            if (!l->Visible()) continue;
            if (l->Caption().find(fall) != std::string::npos) caption = l;
            if (l->Caption() == betrieb) text = l;
        }
        ASSERT_NE(caption, nullptr) << fall;
        ASSERT_NE(text, nullptr) << betrieb;
        EXPECT_EQ(caption->Caption(), fall);
        EXPECT_GE(caption->Left(), 0) << fall;
        EXPECT_EQ(caption->Top(), text->Top());
        EXPECT_GT(text->Left(), caption->Left() + caption->Width());
    }
}

} // namespace
