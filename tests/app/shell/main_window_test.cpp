// The main window after the start: the menus and the toolbar made from their tables, with
// the captions and hints of the text table and each item's page or action; clicks that show
// a page or go to the action dispatcher; the refresh when a menu opens; the close with its
// question; and the size that is fixed once the start is over.
#include "app/editions.h"
#include "app/shell/menu_table.h"
#include "common/settings.h"
#include "common/terminology.h"
#include "components/component_state.h"
#include "components/soot_fire_inputs.h"
#include "components/soot_fire_run.h"
#include "components/steel_chimney_class.h"
#include "model/project_record.h"
#include "model/user_config.h"
#include "tests/app/shell/start_fixture.h"
#include "ui/framework/base_form.h"
#include "ui/framework/design.h"
#include "ui/data/selection_lists.h"
#include "ui/framework/info_form.h"
#include "ui/pages/catalogue_search.h"
#include "ui/framework/page_display.h"
#include "ui/framework/page_table.h"
#include "ui/framework/field_engine.h"
#include "ui/framework/value_field.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include <string>
#include <vector>

using namespace ofenix;
using apptest::StartTest;
namespace vt = vcl::testing;

namespace {

std::string Text(int n) {
    return f_TextEinzahl(Tst[n]);
}

std::string Hinweis(int n) {
    return f_TextMehrzahl(Tst[n]);
}

THauptButton* Knopf(int nummer) {
    for (int i = 1; i <= SchalterAnzahl; ++i)
        if (Schalter[i] && Schalter[i]->Nummer == nummer) return Schalter[i];
    return nullptr;
}

class MainWindow : public StartTest {
  protected:
    void SetUp() override {
        StartTest::SetUp();
        ASSERT_TRUE(Starten());
        ShellServices().AktionAktivieren = [this](int a) { aktionen.push_back(a); };
    }
    THauptMenuItem* Item(int k, int j, int i) { return HauptForm->MenuItems[k][j][i]; }
    std::vector<int> aktionen;
};

} // namespace

TEST_F(MainWindow, MenusComeFromTheMenuTable) {
    // The headings of the menu bar, in key order; menus 2 and 9 have no entries.
    const int kopf[] = {1610, 33, 2104, 476, 560, 2010, 694};
    vcl::TMenuItem& leiste = HauptForm->HauptMenu->Items();
    ASSERT_EQ(leiste.Count(), 7);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(leiste.Items(i)->Caption(), Text(kopf[i])) << i;

    struct Fall {
        int k, j, i;
        std::string caption;
        int seite;
        int aktion;
        bool aktiv;
    };
    const Fall faelle[] = {
        {1, 0, 0, Text(1610), 0, 0, false},
        {1, 1, 1, Text(1913), 2, 0, true},
        {1, 1, 5, "-", 0, 0, false},
        {1, 4, 2, Text(1205), 0, 2, true},
        {1, 8, 0, Text(328), 0, 1, true},
        {3, 3, 0, AblaTab[22].Titel, 0, 0, false},
        {3, 3, 1, AblaTab[22].Titel, 22, 0, true},
        // A heading that carries its page but only opens its sub-menu.
        {3, 4, 0, AblaTab[33].Titel, 33, 0, false},
        {3, 16, 0, Text(676), 0, 20, true},
        {3, 19, 0, Hinweis(674) + " (F7)", 0, 22, true},
        {4, 1, 0, Text(2104), 120, 0, true},
        {6, 1, 0, Text(560), 146, 0, true},
        {8, 2, 0, Text(648), 157, 0, true},
        {8, 5, 0, "Mivo-Ofenix - " + Text(540), 0, 85, true},
        // The last entries of the help menu lie beyond line 50.
        {8, 61, 0, Text(1499), 140, 0, true},
        {8, 62, 0, "TBQ", 133, 0, true},
    };
    for (const Fall& f : faelle) {
        THauptMenuItem* item = Item(f.k, f.j, f.i);
        const int key = f.k * 1000 + f.j * 10 + f.i;
        ASSERT_NE(item, nullptr) << key;
        EXPECT_EQ(item->Caption(), f.caption) << key;
        EXPECT_EQ(item->Seite, f.seite) << key;
        EXPECT_EQ(item->Aktion, f.aktion) << key;
        EXPECT_EQ(item->Aktiv, f.aktiv) << key;
    }
    EXPECT_EQ(Item(8, 2, 0)->SeitenArg, &UserCfg.eMailBetrifft);

    // Attached to the heading of their line, of their menu, or to the bar.
    EXPECT_EQ(Item(1, 1, 1)->Parent(), Item(1, 1, 0));
    EXPECT_EQ(Item(1, 1, 0)->Parent(), Item(1, 0, 0));
    EXPECT_EQ(Item(1, 0, 0)->Parent(), &leiste);
    // The order of a menu is the order of the keys.
    vcl::TMenuItem* programm = Item(1, 0, 0);
    const int zeilen[] = {1, 2, 3, 4, 5, 6, 7, 8};
    ASSERT_EQ(programm->Count(), 8);
    for (int n = 0; n < 8; ++n)
        EXPECT_EQ(programm->Items(n), Item(1, zeilen[n], 0)) << n;
    // Conditions false at the start leave no item: no automatic mode was chosen.
    EXPECT_EQ(Item(3, 18, 0), nullptr);
    // The menu of the help texts of this program has its heading 1060 with sub-items.
    EXPECT_EQ(Item(1, 6, 1)->Seite, 14);
}

TEST_F(MainWindow, ToolbarComesFromTheToolbarTable) {
    struct Fall {
        int nummer;
        int gruppe;
        int links;
        std::string hinweis;
        int seite;
        int aktion;
        bool sichtbar;
    };
    const int rechts = SpaltenPixel * SeitenBreite + 10;
    const Fall faelle[] = {
        {1, 1, 22, Hinweis(1621), 0, 38, true},
        {2, 1, 47, Hinweis(1622), 0, 39, true},
        {3, 1, 72, Hinweis(1429), 21, 0, true},
        // After the gap of item 4.
        {10, 3, 122, AblaTab[22].Titel, 22, 0, true},
        {29, 3, -1, Hinweis(33) + "\r\n" + Hinweis(349) + " (F8)", 0, 20, true},
        {41, 4, rechts, Hinweis(2104), 120, 0, true},
        {50, 4, -1, "Automat", 0, 23, false},
        {53, 4, -1, Hinweis(560), 146, 0, true},
        {60, 5, 22, Hinweis(1989), 0, 0, false},
        {70, 5, -1, Hinweis(1114) + " (F1)", 0, 84, true},
        {90, 6, rechts, Hinweis(941), 0, 11, true},
        {97, 6, -1, Hinweis(143), 0, 14, false},
        {98, 6, -1, Hinweis(717), 0, 9, true},
    };
    for (const Fall& f : faelle) {
        THauptButton* k = Knopf(f.nummer);
        ASSERT_NE(k, nullptr) << f.nummer;
        EXPECT_EQ(k->Gruppe, f.gruppe) << f.nummer;
        if (f.links >= 0) {
            EXPECT_EQ(k->Left(), f.links) << f.nummer;
        }
        // A disabled button adds why to its hint.
        EXPECT_EQ(k->Hint().substr(0, f.hinweis.size()), f.hinweis) << f.nummer;
        EXPECT_EQ(k->Seite, f.seite) << f.nummer;
        EXPECT_EQ(k->Aktion, f.aktion) << f.nummer;
        EXPECT_EQ(k->Visible(), f.sichtbar) << f.nummer;
        EXPECT_EQ(k->Caption(), "") << f.nummer;
    }
    // The first row above the second, the buttons in their row's middle.
    EXPECT_EQ(Knopf(1)->Top(), HauptOben + (HauptLeiste - 25) / 2);
    EXPECT_EQ(Knopf(70)->Top(), HauptLeiste2Oben + (HauptLeiste - 25) / 2);
    // The spacers keep the right ends of both rows inside the window.
    EXPECT_EQ(Knopf(53)->Left() + 25, DesignBreite - 12);
    EXPECT_LE(Knopf(98)->Left() + 25, DesignBreite - 12);
    EXPECT_EQ(Knopf(52)->Left() + 25, Knopf(53)->Left());
    // The saved project needs no saving.
    EXPECT_EQ(Knopf(2)->GlyphName, "SB_SaveNoNeed");

    // Status texts at their item's place; F2 is shown for the current field, which after the
    // start is the user field of the start page.
    vcl::TPanel* projekt = HauptForm->StatusPanels[1]->Labels[1];
    EXPECT_EQ(projekt->Caption(), Text(1616));
    EXPECT_EQ(projekt->Left(), 22);
    EXPECT_EQ(HauptForm->StatusPanels[1]->Labels[2]->Caption(), Text(33));
    EXPECT_EQ(HauptForm->StatusPanels[2]->Labels[3]->Caption(), "F1");
    // The first row's captions are whole: each label is as wide as its text, and a long one
    // pushes the next along instead of running into it.
    std::vector<vcl::TPanel*> reihe;
    for (vcl::TPanel* l : HauptForm->StatusPanels[1]->Labels)
        if (l && l->Visible()) reihe.push_back(l);
    ASSERT_GE(reihe.size(), 4u);
    std::sort(reihe.begin(), reihe.end(), [](auto* a, auto* b) { return a->Left() < b->Left(); });
    vcl::TCanvas& c = HauptForm->Canvas();
    for (std::size_t i = 0; i < reihe.size(); ++i) {
        c.Font().Assign(reihe[i]->Font());
        EXPECT_GE(reihe[i]->Width(), c.TextWidth(reihe[i]->Caption())) << reihe[i]->Caption();
        if (i > 0) {
            EXPECT_GE(reihe[i]->Left(), reihe[i - 1]->Left() + reihe[i - 1]->Width())
                << reihe[i - 1]->Caption() << " runs into " << reihe[i]->Caption();
        }
    }
    vcl::TPanel* f2 = HauptForm->StatusPanels[2]->Labels[4];
    ASSERT_NE(f_AktuellesFeld(), nullptr);
    EXPECT_EQ(f2->Caption(), "F2");
    EXPECT_TRUE(f2->Visible());
    EXPECT_EQ(f_SchalterZuAktion(20), Knopf(29));
}

// The unit box shows the unit of the number field being edited and offers the others of
// its group; F3 moves the field and the box on together.
TEST_F(MainWindow, TheUnitBoxShowsAndOffersTheFieldsUnits) {
    TEinheitComboBox* box = HauptForm->EinheitBox;
    ASSERT_NE(box, nullptr);
    P_ZeigeSeite(60, false, true, nullptr, 0, -1, -1, -1);
    TzqForm* form = AktDatenForm;
    ASSERT_NE(form, nullptr);
    TMV* leistung = f_FeldZuDaten(TWertRef(&EDaten->WerzE[1].QN[2]));
    ASSERT_NE(leistung, nullptr);
    P_FeldFokussieren(form, leistung);
    P_SchalterAktualisieren(5);
    ASSERT_TRUE(box->Visible());
    const std::vector<std::string> einheiten{" kW", " Mcal/h", " kcal/h"};
    auto angebot = [box] {
        std::vector<std::string> a;
        for (int i = 0; i < box->Items().Count(); ++i)
            a.push_back(box->Items().Strings(i));
        return a;
    };
    EXPECT_EQ(box->Text(), " kW");
    EXPECT_EQ(angebot(), einheiten);

    vt::SendKey(vcl::VK_F3);
    TMV* danach = f_AktuellesFeld();
    ASSERT_NE(danach, nullptr);
    EXPECT_EQ(danach->EinheitVariante, 2);
    EXPECT_EQ(box->Text(), " Mcal/h");
    EXPECT_EQ(angebot(), einheiten);

    // A field of one unit hides the box and leaves it empty.
    P_FeldFokussieren(form, f_FeldZuDaten(TWertRef(&EDaten->WerzE[1].Co2W[2])));
    P_SchalterAktualisieren(5);
    EXPECT_FALSE(box->Visible());
    EXPECT_EQ(box->Text(), "");
}

// A group of two units offered its first unit again in place of the empty third slot: the
// area fields of the firebox page listed square metres twice.
TEST_F(MainWindow, TheUnitBoxOffersEachUnitOfTheGroupOnce) {
    TEinheitComboBox* box = HauptForm->EinheitBox;
    ASSERT_NE(box, nullptr);
    P_ZeigeSeite(60, false, true, nullptr, 0, -1, -1, -1);
    TMV* feld = f_FeldZuDaten(TWertRef(&EDaten->WerzE[1].QN[2]));
    ASSERT_NE(feld, nullptr);
    struct Fall {
        int gruppe;
        std::vector<std::string> einheiten;
    };
    const Fall faelle[] = {
        {1, {" m", " cm", " mm"}},
        {2, {" m\xB2", " cm\xB2"}},
        {7, {" m\xB3/h", " l/h"}},
        {12, {" K", " \xB0" "C"}},
        {4, {" m\xB2"}},
        {0, {}},
    };
    const std::uint8_t gruppe = feld->Einheitsgruppe;
    const std::uint8_t variante = feld->EinheitVariante;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.gruppe);
        feld->Einheitsgruppe = static_cast<std::uint8_t>(f.gruppe);
        feld->EinheitVariante = 1;
        box->EinheitenSetzen(feld);
        std::vector<std::string> angebot;
        for (int i = 0; i < box->Items().Count(); ++i)
            angebot.push_back(box->Items().Strings(i));
        EXPECT_EQ(angebot, f.einheiten);
    }
    feld->Einheitsgruppe = gruppe;
    feld->EinheitVariante = variante;
}

TEST_F(MainWindow, WizardModeTakesForbiddenItemsAway) {
    SonderEingabeModus = 1;
    SchalterGruppenZahl.fill(0);
    // Page 22 is not part of the wizard: no item, and not counted.
    EXPECT_EQ(f_SchalterEintrag(10, nullptr).Art, SchalterKeiner);
    EXPECT_EQ(SchalterGruppenZahl[3], 0);
    EXPECT_EQ(f_SchalterEintrag(11, nullptr).Art, SchalterKnopf);
    EXPECT_EQ(SchalterGruppenZahl[3], 1);
    // Action 119 neither.
    EXPECT_EQ(f_SchalterEintrag(52, nullptr).Art, SchalterKeiner);
    const TSchalterEintrag neu = f_SchalterEintrag(3, nullptr);
    EXPECT_EQ(neu.Aktion, 102);
    EXPECT_EQ(neu.Hinweis, "Wizard beenden");
}

TEST_F(MainWindow, ClicksShowPagesOrGoToTheActionDispatcher) {
    TzqForm* dat0 = f_Formular(FormtypDat0);
    TzqForm* dat1 = f_Formular(FormtypDat1);

    // A menu item with a page shows it; one with an action hands it to the dispatcher.
    Item(1, 1, 1)->Click();
    EXPECT_EQ(dat1->Seite, 2);
    EXPECT_TRUE(aktionen.empty());
    Item(1, 8, 0)->Click();
    EXPECT_EQ(aktionen, std::vector<int>{1});
    // A heading does nothing, even when it carries a page.
    const int vorher = dat0->Seite;
    Item(3, 4, 0)->Click();
    EXPECT_EQ(aktionen, std::vector<int>{1});
    EXPECT_EQ(dat0->Seite, vorher);

    // A toolbar button with a page, one with an action, and a hidden one.
    vt::Click(Knopf(12));
    EXPECT_EQ(dat0->Seite, 29);
    vt::Click(Knopf(1));
    EXPECT_EQ(aktionen, (std::vector<int>{1, 38}));
    Knopf(50)->Click();
    EXPECT_EQ(aktionen, (std::vector<int>{1, 38}));
    // The button of the page shown carries the marks.
    EXPECT_TRUE(HauptForm->MarkeWaagrecht->Visible());
    EXPECT_EQ(HauptForm->MarkeWaagrecht->Left(), Knopf(12)->Left() - 1);
}

TEST_F(MainWindow, OpeningAMenuRefreshesItsItems) {
    Tst[1913] = "Benutzer und Ordner";
    EXPECT_NE(Item(1, 1, 1)->Caption(), "Benutzer und Ordner");
    vt::OpenSubMenu(Item(1, 0, 0));
    EXPECT_EQ(Item(1, 1, 1)->Caption(), "Benutzer und Ordner");
}

TEST_F(MainWindow, ClosingAsksUnlessNoQuestionIsDue) {
    struct Fall {
        const char* name;
        bool interaktiv;
        int kundenversion;
        int endeModus;
        bool nein;
        bool frage;
        bool schliesst;
        int endeModusDanach;
    };
    const Fall faelle[] = {
        {"question, yes", true, 0, 1, false, true, true, 1},
        {"question, no", true, 0, 1, true, true, false, 1},
        {"once without question", true, 0, 0, false, false, true, 1},
        {"without question", true, 0, 2, false, false, true, 2},
        {"automatic mode", false, 0, 1, false, false, true, 1},
        {"manufacturer's edition", true, 10, 1, false, false, true, 1},
    };
    for (const Fall& f : faelle) {
        ProgrammEndet = false;
        Fenster.clear();
        Interaktiv = f.interaktiv;
        P_KundenversionSetzen(f.kundenversion);
        EndeModus = f.endeModus;
        Nein = f.nein;
        EXPECT_EQ(HauptForm->CloseQuery(), f.schliesst) << f.name;
        EXPECT_EQ(Fenster.size(), f.frage ? 1u : 0u) << f.name;
        EXPECT_EQ(ProgrammEndet, f.schliesst) << f.name;
        EXPECT_EQ(EndeModus, f.endeModusDanach) << f.name;
    }
    // An end under way refuses without asking.
    Interaktiv = true;
    P_KundenversionSetzen(0);
    EndeModus = 1;
    ProgrammEndet = true;
    Fenster.clear();
    EXPECT_FALSE(HauptForm->CloseQuery());
    EXPECT_TRUE(Fenster.empty());
}

TEST_F(MainWindow, SizeIsFixedOnceTheStartIsOver) {
    const int breite = HauptForm->Width();
    HauptForm->SetWidth(breite + 100);
    EXPECT_EQ(HauptForm->Width(), breite);
    StartLaeuft = true;
    HauptForm->SetWidth(breite + 100);
    EXPECT_EQ(HauptForm->Width(), breite + 100);
}

TEST_F(StartTest, AutomaticModeOneOffersTheAutomatInMenuAndToolbar) {
    ASSERT_TRUE(Starten({"/A1"}));
    ASSERT_NE(HauptForm->MenuItems[3][18][0], nullptr);
    EXPECT_EQ(HauptForm->MenuItems[3][18][0]->Aktion, 23);
    THauptButton* automat = Knopf(50);
    ASSERT_NE(automat, nullptr);
    EXPECT_TRUE(automat->Visible());
    EXPECT_EQ(Schalter[SchalterAutomat], automat);
}

TEST_F(StartTest, EditionNinetyHasNoOptimisationAndNoNavigator) {
    ASSERT_TRUE(f_EinstellungSchreiben(win::HKEY_LOCAL_MACHINE, OfenixSchluessel, "Kundenversion", "90"));
    ASSERT_TRUE(Starten());
    EXPECT_EQ(vcl::Application->Title(), "Ofenix");
    EXPECT_EQ(HauptForm->MenuItems[3][19][0], nullptr);
    EXPECT_EQ(HauptForm->MenuItems[6][4][0], nullptr);
    EXPECT_FALSE(Knopf(31)->Visible());
    EXPECT_FALSE(Knopf(39)->Visible());
}

// Page titles name the flue by the project's terms. When an appliance turns to solid fuel
// the flue becomes a chimney: the menu's heading and the page items under it change alike.
TEST_F(MainWindow, OpeningAMenuRenamesPageItemsWithTheProjectsTerms) {
    THauptMenuItem* kopf = Item(3, 10, 0);
    THauptMenuItem* muendung = Item(3, 12, 0);
    ASSERT_NE(kopf, nullptr);
    ASSERT_NE(muendung, nullptr);
    vt::OpenSubMenu(Item(3, 0, 0));
    const std::string vorher = kopf->Caption();
    ASSERT_EQ(muendung->Caption().rfind(vorher + " - ", 0), 0u) << muendung->Caption();

    TWerzE& w = EDaten->WerzE[1];
    w.KategorieVorwahl.Nr = w.Kategorie.Nr = 80;
    w.Brennstoff.Nr = 80;
    vt::OpenSubMenu(Item(3, 0, 0));
    ASSERT_NE(kopf->Caption(), vorher) << "the terms did not change with the fuel";
    EXPECT_EQ(muendung->Caption().rfind(kopf->Caption() + " - ", 0), 0u) << muendung->Caption();
    EXPECT_EQ(muendung->Caption(), AblaTab[110].Titel);
}

// Alt with a heading's first letter and F10 open the main menu from the keyboard, also while
// a field of an input page has the focus; the field does not take the letter.
TEST_F(MainWindow, TheMenusOpenFromTheKeyboardWhileAFieldHasTheFocus) {
    TMV* feld = f_AktuellesFeld();
    ASSERT_NE(feld, nullptr);
    auto* seite = dynamic_cast<vcl::TForm*>(feld->Owner());
    ASSERT_NE(seite, nullptr);
    ASSERT_NE(seite, HauptForm) << "the field lies on a page window of its own";
    feld->FokusSetzen();
    const std::string vorher = feld->Text();
    ASSERT_EQ(Item(3, 0, 0)->Caption().front(), 'A');
    vt::SendKey('A', {vcl::ssAlt});
    EXPECT_EQ(vt::OpenMenuOfBar(HauptForm), Item(3, 0, 0));
    EXPECT_FALSE(feld->Offen());
    EXPECT_EQ(feld->Text(), vorher);
    vt::CloseMenuOfBar(HauptForm);
    EXPECT_EQ(vt::OpenMenuOfBar(HauptForm), nullptr);
    feld->FokusSetzen();
    vt::SendKey(vcl::VK_F10);
    EXPECT_EQ(vt::OpenMenuOfBar(HauptForm), Item(1, 0, 0));
    vt::CloseMenuOfBar(HauptForm);
}

// The appliance search (F6): the row the keyboard highlights in the results shows its data in
// a window beside the list, which leaves the keyboard in the list, so that Enter takes the row.
TEST_F(MainWindow, TheInfoBesideTheApplianceResultsLeavesTheKeyboardInTheList) {
    ASSERT_NE(WerzInfoForm, nullptr);
    EXPECT_FALSE(WerzInfoForm->TakesFocus());
    InteraktiverModus = true;
    P_ZeigeSeite(77, false, true, nullptr, 0, -1, -1, -1);
    TzqForm* suche = f_SeitenForm(77);
    ASSERT_NE(suche, nullptr);
    TMV* liste = nullptr;
    for (int i = 1; i <= suche->Felder.Benutzt; ++i)
        if (suche->Felder[i]->Feldart() == 'L') liste = suche->Felder[i];
    ASSERT_NE(liste, nullptr);
    // The result list is named by what it holds, not 'Was ist zu tun'.
    EXPECT_EQ(liste->Name->Caption(), Text(2209));
    EXPECT_NE(liste->Name->Caption(), Text(1186));
    P_FeldFokussieren(suche, liste);
    vcl::TForm* aktiv = vcl::Screen->ActiveForm();
    ASSERT_NE(aktiv, nullptr);
    // A highlighted result: its catalogue line (three keys, then the technical data).
    AuswRec = {};
    AuswRec.Wert = 1;
    AuswRec.Rest = "20;1;3;1;2;40;4;20;6;9,0;19,5;160;0;8,0;11,0;120;0;9;10;11;12;13;14;15;16;150";
    P_WerzSucheInfo();
    EXPECT_TRUE(WerzInfoForm->Visible());
    EXPECT_EQ(vcl::Screen->ActiveForm(), aktiv);
    WerzInfoForm->Hide();
}

// The soot-fire button shows the check with the user's parameters. The classification marks
// its designation complete in slot 3 also when the soot fire fails under standard
// conditions; the button must not turn green on that.
TEST_F(MainWindow, TheSootFireButtonShowsTheCheckNotTheClassificationsMark) {
    // 250 mm flue: 1 mm 1.4404, 25 mm mineral-wool mat, 25 mm rock-wool pipe section,
    // 1 mm 1.4301, with the catalogue's values. Worked by hand through the explicit
    // scheme, the outer face reaches about 115 °C in the standard soot fire: above 80 °C.
    struct Schicht {
        int mat;
        const char* text;
        double dicke, rho0, rho1, lam0, lam1, cp0, cp1, tmax;
    };
    const Schicht wand[] = {
        {14404, "Edelstahl 1.4404", 0.001, 8000, 7800, 15, 27, 500, 650, 873},
        {421, "Mineralwolle-Matte", 0.025, 80, 80, 0, 0, 840, 1000, 973},
        {440, "Steinwolle-Rohrschale", 0.025, 120, 120, 0, 0, 840, 1000, 973},
        {14301, "Edelstahl 1.4301", 0.001, 7900, 7700, 16, 28, 500, 650, 873},
    };
    TRuBE& r = EDaten->RuBE;
    r.DurchmesserE.Wert = 0.25;
    r.AnzLayerE.Nr = 4;
    for (int i = 1; i <= 4; ++i) {
        const Schicht& s = wand[i - 1];
        TLayerE& l = r.LayerE[i];
        l.Mat.Nr = s.mat;
        l.Mat.Text = s.text;
        l.Dicke.Wert = s.dicke;
        l.xRho[0].Wert = s.rho0;
        l.xRho[1].Wert = s.rho1;
        l.xLam[0].Wert = s.lam0;
        l.xLam[1].Wert = s.lam1;
        l.xCp[0].Wert = s.cp0;
        l.xCp[1].Wert = s.cp1;
        l.xTmax1.Wert = s.tmax;
        l.xTmax2.Wert = s.tmax;
    }
    r.TBQProdukt.Nr = 1002;
    r.TBQSchweissNachweisVorh.Wert = 2;
    r.TBQChemischeBelastung.Nr = 2;
    r.TBQEntwurfslebensdauer.Nr = 20;
    r.TBQBetriebstemperatur.Nr = 400;
    r.TBQMitRussbrandKlasse.Wert = 2;
    P_RussbrandErgebnisVerwerfen();

    P_TBQKlassifizierung();
    ASSERT_EQ(TBQRussbrandText, "O");
    // Inner face of the 1.4404 at its 600 °C limit near 695 °C flue gas: class 600.
    EXPECT_EQ(TBQBezeichnung, "DIN EN 13084-7 - T600 H0 W M20 Edelstahl 1.4404 O");
    P_SchalterAktualisieren(5);
    EXPECT_EQ(Knopf(48)->GlyphName, "SB_Ab_RuB");

    ASSERT_EQ(f_RussbrandStart(1), -1);
    P_SchalterAktualisieren(5);
    EXPECT_EQ(Knopf(48)->GlyphName, "SB_Ab_RuBNOK");

    // Enough insulation passes: 50 mm of each wool keeps the outer face below 80 °C.
    r.LayerE[2].Dicke.Wert = 0.05;
    r.LayerE[3].Dicke.Wert = 0.05;
    P_RussbrandErgebnisVerwerfen();
    ASSERT_EQ(f_RussbrandStart(1), 1);
    P_SchalterAktualisieren(5);
    EXPECT_EQ(Knopf(48)->GlyphName, "SB_Ab_RuBOK");
}
