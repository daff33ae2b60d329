// The context menu: the items offered for the field under the mouse, by kind and state,
// nothing while a long operation runs, and the clipboard items of an edit.
#include "calc/calc_state.h"
#include "common/numbers.h"
#include "common/text_table.h"
#include "model/project_files.h"
#include "model/project_record.h"
#include "model/user_config.h"
#include "platform/vcl/extctrls.h"
#include "ui/data/selection_lists.h"
#include "ui/framework/window_services.h"
#include "platform/vcl/clipboard.h"
#include "tests/ui/framework/value_page_fixture.h"
#include "ui/framework/context_menu.h"
#include "ui/framework/page_windows.h"
#include "ui/framework/progress.h"
#include "ui/framework/base_form.h"
#include "ui/framework/window_services.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

using namespace ofenix;
using namespace ofenix::testing;

namespace {

class KontextMenuTest : public WertSeitenTest {
  protected:
    void SetUp() override {
        WertSeitenTest::SetUp();
        const std::pair<int, const char*> texte[] = {
            {282, "Ausschneiden"}, {1128, "Kopieren"}, {619, "Einf\xFCgen"}, {1114, "Hilfe"}, {303, "Liste"},
            {1796, "Ausf\xFChren"}, {1258, "Ein"},       {1227, "Aus"},          {1960, "Funktion"},
            {1266, "Einheit"},     {620, "Pr\xFC" "fen"},   {308, "Grenzen"},       {309, "Empfehlung"}};
        for (const auto& [nr, text] : texte) Tst[nr] = text;
    }
    void TearDown() override {
        P_ProzessZuruecksetzen();
        P_FensterDiensteStandard();
        KopierPuffer = {};
        ErgebnisseGueltig = 0;
        *EDaten = TEDaten{};
        WertSeitenTest::TearDown();
    }

    // The visible items after the menu opened on the field's control.
    std::vector<std::string> Punkte(TMV* feld) {
        return Punkte(feld->Edit() ? static_cast<vcl::TComponent*>(feld->Edit()) : feld);
    }
    std::vector<std::string> Punkte(vcl::TComponent* c) {
        TKontextMenu& menue = *f_KontextMenu();
        menue.SetPopupComponent(c);
        menue.DoPopup(&menue);
        std::vector<std::string> punkte;
        for (int i = 1; i <= 20; ++i)
            if (menue.Punkte[i]->Visible())
                punkte.push_back((menue.Punkte[i]->Enabled() ? "" : "(") + menue.Punkte[i]->Caption());
        return punkte;
    }

    TRealWert zahl{'R', 0, 1.5, 0, 0};
    TCheckWert pruef{'C', 0, 2};
};

TEST_F(KontextMenuTest, ItemsFollowTheFieldKindAndItsState) {
    Zeigen([this](TzqForm* f) {
        std::int32_t zeile = 36;
        P_ZahlFeld(f, zeile, 20, "N.R.E", "Zahl", &zahl, 0, 10, 0, 10, {}, {}, {}, {}, {}, "", "", 0, "", true, {},
                   1, false);
        P_CheckFeld(f, zeile, 20, "N.C", "Pr\xFC"
                                         "fung",
                    &pruef, {}, {}, {}, {}, "", "", 0, "nein~ja", true, 2);
    });
    struct Fall {
        int feld;
        std::int32_t zustand;
        std::vector<std::string> punkte;
    } faelle[] = {
        // The number field is the entered one, so its text is selected: cut and copy apply.
        {1, 0, {"Ausschneiden", "Kopieren", vcl::Clipboard()->HasFormat(vcl::CF_TEXT) ? "Einf\xFCgen" : "(Einf\xFCgen",
                "-", "F&1 - Hilfe", "F&2 - Liste", "-", "-"}},
        {1, 3, {"Ausschneiden", "Kopieren", vcl::Clipboard()->HasFormat(vcl::CF_TEXT) ? "Einf\xFCgen" : "(Einf\xFCgen",
                "-", "F&1 - Hilfe", "F&2 - Liste", "F&4 - Grenzen", "-", "-"}},
        // Bit 64 hides the check text.
        {1, 3 | 64, {"Ausschneiden", "Kopieren", vcl::Clipboard()->HasFormat(vcl::CF_TEXT) ? "Einf\xFCgen" : "(Einf\xFCgen",
                     "-", "F&1 - Hilfe", "F&2 - Liste", "-", "-"}},
        // A checked box offers to switch it off.
        {2, 0, {"F&1 - Hilfe", "F&2 - Aus", "-", "-"}},
        {2, 2, {"F&1 - Hilfe", "F&2 - Aus", "F&4 - Empfehlung", "-", "-"}},
    };
    for (const Fall& fall : faelle) {
        TMV* feld = Feld(fall.feld);
        feld->Zustand = fall.zustand;
        EXPECT_EQ(Punkte(feld), fall.punkte) << fall.feld << " " << fall.zustand;
    }

    // While a long operation runs the menu has no item.
    ASSERT_TRUE(f_ProzessStarten(1, 10, 0, false));
    EXPECT_TRUE(Punkte(Feld(1)).empty());
}

TEST_F(KontextMenuTest, CutKeepsTheTextUntilTheClipboardHoldsIt) {
    Zeigen([this](TzqForm* f) {
        std::int32_t zeile = 36;
        P_ZahlFeld(f, zeile, 20, "N.R.E", "Zahl", &zahl, 0, 10, 0, 10, {}, {}, {}, {}, {}, "", "", 0, "", true, {},
                   1, false);
    });
    TMV* feld = Feld(1);
    ASSERT_NE(feld->Edit(), nullptr);
    feld->Edit()->SetText("12,75");
    feld->Edit()->SetSelStart(0);
    feld->Edit()->SetSelLength(2);
    EXPECT_EQ(Punkte(feld).front(), "Ausschneiden");
    P_Ausschneiden(feld->Edit());
    EXPECT_EQ(vcl::Clipboard()->AsText(), "12");
    EXPECT_EQ(feld->Edit()->Text(), ",75");
}

TEST_F(KontextMenuTest, DoorsOfTheInstallationRoomOpenAndClose) {
    for (const auto& [nr, text] : std::vector<std::pair<int, const char*>>{
             {520, "T\xFCr \xF6" "ffnen"}, {521, "T\xFCr schlie\xDF" "en"}, {155, "Alle T\xFCren \xF6" "ffnen"},
             {156, "Alle T\xFCren schlie\xDF" "en"}})
        Tst[nr] = text;
    TLvbE& lvb = EDaten->LvbE[1];
    lvb.RaumE[2].RVerbArtE.Nr = 11; // a closed door
    lvb.RaumE[3].RVerbArtE.Nr = 21; // a closed door of a room without designation
    lvb.RaumE[3].RBezE.Nr = -1;
    lvb.RaumE[4].RVerbArtE.Nr = 12;
    lvb.RaumE[5].RVerbArtE.Nr = 35; // no door
    Zeigen([&lvb](TzqForm* f) {
        std::int32_t zeile = 36;
        P_AuswahlFeld(f, zeile, 20, "N.X1", "Verbindung", &lvb.RaumE[2].RVerbArtE, -1, 99, {}, {}, {}, {}, {}, "",
                      "", 0, "", true, {}, 0, false);
    });
    TMV* feld = Feld(1);
    const std::vector<std::string> punkte = Punkte(feld);
    const std::vector<std::string> ende(punkte.end() - 4, punkte.end());
    EXPECT_EQ(ende, (std::vector<std::string>{"T\xFCr \xF6" "ffnen", "-", "Alle T\xFCren \xF6" "ffnen",
                                              "Alle T\xFCren schlie\xDF" "en"}));
    P_TuerOeffnenKlick(feld->Edit() ? static_cast<vcl::TComponent*>(feld->Edit()) : feld);
    EXPECT_EQ(lvb.RaumE[2].RVerbArtE.Nr, 16);
    EXPECT_EQ(Punkte(feld)[Punkte(feld).size() - 4], "T\xFCr schlie\xDF" "en");
    // All doors: only closed ones of designated rooms open, non-doors stay.
    lvb.RaumE[2].RVerbArtE.Nr = 11;
    P_AlleTuerenOeffnenKlick(nullptr);
    EXPECT_EQ((std::vector<std::int32_t>{lvb.RaumE[2].RVerbArtE.Nr, lvb.RaumE[3].RVerbArtE.Nr,
                                         lvb.RaumE[4].RVerbArtE.Nr, lvb.RaumE[5].RVerbArtE.Nr}),
              (std::vector<std::int32_t>{16, 21, 17, 35}));
    P_AlleTuerenSchliessenKlick(nullptr);
    EXPECT_EQ((std::vector<std::int32_t>{lvb.RaumE[2].RVerbArtE.Nr, lvb.RaumE[4].RVerbArtE.Nr}),
              (std::vector<std::int32_t>{11, 12}));
}

TEST_F(KontextMenuTest, AHeatGeneratorPageCopiesOntoAnother) {
    Tst[1072] = "Daten kopieren";
    Tst[1071] = "Daten einf\xFCgen";
    Tst[560] = "Drucken";
    Zeigen([this](TzqForm* f) {
        std::int32_t zeile = 36;
        P_CheckFeld(f, zeile, 20, "N.C", "Pr\xFC" "fung", &pruef, {}, {}, {}, {}, "", "", 0, "nein~ja", true, 2);
    });
    ASSERT_NE(AktDatenForm, nullptr);
    AktDatenForm->Seite = 58;
    std::vector<std::string> ausgaben;
    FensterDienste().ElementDatenAusgeben = [&ausgaben](int ziel, char art, int satz) {
        ausgaben.push_back(std::to_string(ziel) + art + std::to_string(satz));
        return true;
    };
    TMV* feld = Feld(1);
    auto punkt = [&](const std::string& text) {
        const std::vector<std::string> p = Punkte(feld);
        return std::find(p.begin(), p.end(), text) != p.end();
    };
    KopierPuffer = {};
    EXPECT_TRUE(punkt("(Daten einf\xFCgen")); // nothing copied yet
    // Printing the element leaves the copy buffer as it is.
    AktWerz = 2;
    UserCfg.xAktDrucker = {'A', 0, 102, ""};
    const std::string drucken = "Drucken " + f_AuswahlText(UserCfg.xAktDrucker, {9010});
    EXPECT_TRUE(punkt(drucken));
    UserCfg.xAktDrucker = {'A', 0, 0, ""}; // no printer slot chosen
    EXPECT_TRUE(punkt("(Drucken " + f_AuswahlText(UserCfg.xAktDrucker, {9010})));
    EDaten->WerzE[2].Typ.Text = "Kessel B";
    EDaten->WerzE[3].Typ.Text = "Kessel C";
    P_DatenKopierenKlick(feld);
    EXPECT_EQ(KopierPuffer.Seite, static_cast<char>(58));
    EXPECT_EQ(KopierPuffer.Nr, 2);
    EXPECT_TRUE(punkt("Daten einf\xFCgen"));
    // Onto the same record nothing happens; onto another both records are copied.
    P_SeitenDatenEinfuegenKlick(feld);
    EXPECT_EQ(EDaten->WerzE[3].Typ.Text, "Kessel C");
    AktWerz = 3;
    P_SeitenDatenEinfuegenKlick(feld);
    EXPECT_EQ(EDaten->WerzE[3].Typ.Text, "Kessel B");
    EXPECT_EQ(ausgaben, std::vector<std::string>{"3W2"});
    AktDatenForm->Seite = 0;
    FensterDienste().ElementDatenAusgeben = [](int, char, int) { return false; };
    KopierPuffer = {};
    AktWerz = 1;
}

// The pictures of the schematic: a heat generator offers to swap it with its neighbour and to
// take it off the flue system, each only while more than one appliance is connected.
TEST_F(KontextMenuTest, AHeatGeneratorPictureOffersTheSwapAndTheConnection) {
    Tst[1987] = "Tauschen %%";
    Tst[2246] = "%% abklemmen";
    Tst[2247] = "%% anschlie\xDF" "en";
    Tst[560] = "Drucken";
    Tst[1072] = "Kopieren";
    Tst[1071] = "Einf\xFCgen";
    vcl::TPanel bild(nullptr), anderes(nullptr);
    int getauscht = 0;
    FensterDienste().ElementBild = [&](vcl::TComponent* c, std::uint8_t& art, std::int32_t& nr) {
        if (c != &bild) return false;
        art = 12;
        nr = 12;
        return true;
    };
    FensterDienste().WerzTauschen = [&](int n) { getauscht = n; };
    EDaten->KonzepE.xAnzE.Nr = 1;
    EDaten->KonzepE.AnzWiE[1].Nr = 212;
    for (int n = 1; n <= 12; ++n) EDaten->WerzIstAngeschlossen[n].Wert = n == 12 ? 2 : 1;
    UserCfg.xAktDrucker = {'A', 0, 0, ""};
    const std::string drucken = "(Drucken " + f_AuswahlText(UserCfg.xAktDrucker, {9010});

    // Twelve appliances, only 12 connected: it can be neither taken off nor swapped; the code
    // of 12 is "C".
    EXPECT_EQ(Punkte(&bild), (std::vector<std::string>{"F&1 - Hilfe", "-", "Kopieren", "(Einf\xFCgen", "-",
                                                      "(C abklemmen", "(Tauschen C", "-", drucken, "-"}));
    EDaten->WerzIstAngeschlossen[5].Wert = 2;
    EXPECT_EQ(Punkte(&bild), (std::vector<std::string>{"F&1 - Hilfe", "-", "Kopieren", "(Einf\xFCgen", "-",
                                                      "C abklemmen", "Tauschen C", "-", drucken, "-"}));
    EXPECT_EQ(Punkte(&anderes), (std::vector<std::string>{"F&1 - Hilfe"}));

    Punkte(&bild);
    f_KontextMenu()->Punkte[7]->Click();
    EXPECT_EQ(getauscht, 12);

    // Taking it off: the results go, the result windows close, the project is changed and the
    // schematic drawn again; then it offers to connect it again.
    auto* erg0 = new TErg0Form(vcl::Application);
    auto* erg1 = new TErg1Form(vcl::Application);
    erg0->Show();
    erg1->Show();
    ErgebnisseGueltig = 1;
    Geaendert = false;
    log.clear();
    Punkte(&bild);
    f_KontextMenu()->Punkte[6]->Click();
    EXPECT_EQ(EDaten->WerzIstAngeschlossen[12].Wert, 1);
    EXPECT_EQ(ErgebnisseGueltig, 0);
    EXPECT_FALSE(erg0->Visible());
    EXPECT_FALSE(erg1->Visible());
    EXPECT_TRUE(Geaendert);
    EXPECT_NE(std::find(log.begin(), log.end(), "neuaufbau"), log.end());
    EXPECT_EQ(Punkte(&bild)[5], "C anschlie\xDF" "en");
    f_KontextMenu()->Punkte[6]->Click();
    EXPECT_EQ(EDaten->WerzIstAngeschlossen[12].Wert, 2);

    // The last connected appliance stays connected.
    EDaten->WerzIstAngeschlossen[5].Wert = 1;
    P_AngeschlossenKlick(&bild);
    EXPECT_EQ(EDaten->WerzIstAngeschlossen[12].Wert, 2);
}

// Copying the data of a picture's element and pasting it onto a picture of a kind that fits.
TEST_F(KontextMenuTest, APictureCopiesItsDataOntoAPictureOfAFittingKind) {
    Tst[1072] = "Kopieren";
    Tst[1071] = "Einf\xFCgen";
    Tst[560] = "Drucken";
    // Heat generators 1 and 2 and connecting pieces 1 (kind 8) and 2 (kind 9), each with a
    // record of its own.
    TE2B& e2b = EDaten->E2B;
    e2b.WerzEN = 2;
    e2b.VManEN = 2;
    for (int n = 1; n <= 2; ++n) {
        e2b.WerzES[n].Text = std::string(1, f_ZahlZeichen(n));
        e2b.VManES[n].Text = std::string(1, f_ZahlZeichen(n));
    }
    vcl::TPanel werz1(nullptr), werz2(nullptr), verb1(nullptr), verb2(nullptr), wand(nullptr);
    FensterDienste().ElementBild = [&](vcl::TComponent* c, std::uint8_t& art, std::int32_t& nr) {
        const std::pair<vcl::TComponent*, std::pair<std::uint8_t, std::int32_t>> bilder[] = {
            {&werz1, {12, 1}}, {&werz2, {12, 2}}, {&verb1, {8, 1}}, {&verb2, {9, 2}}, {&wand, {13, 1}}};
        for (const auto& [b, was] : bilder)
            if (b == c) {
                std::tie(art, nr) = was;
                return true;
            }
        return false;
    };
    std::vector<std::string> ausgaben;
    FensterDienste().ElementDatenAusgeben = [&ausgaben](int ziel, char art, int satz) {
        ausgaben.push_back(std::to_string(ziel) + art + std::to_string(satz));
        return true;
    };
    auto punkt = [&](vcl::TComponent* c, const std::string& text) {
        const std::vector<std::string> p = Punkte(c);
        return std::find(p.begin(), p.end(), text) != p.end();
    };
    EDaten->WerzE[1].Typ.Text = "Kessel A";
    EDaten->WerzH[1].Typ.Text = "Katalog A";
    EDaten->WerzE[2].Typ.Text = "Kessel B";

    // A picture of another kind (an installation room) offers no data items.
    EXPECT_FALSE(punkt(&wand, "Kopieren"));
    EXPECT_TRUE(punkt(&werz2, "(Einf\xFCgen"));
    P_DatenKopierenKlick(&werz1);
    EXPECT_EQ(ausgaben, std::vector<std::string>{"3W1"});
    EXPECT_EQ(KopierPuffer.Art, 12);
    EXPECT_EQ(KopierPuffer.Nr, 1);
    EXPECT_EQ(KopierPuffer.Seite, 0);
    EXPECT_TRUE(punkt(&werz2, "Einf\xFC" "gen"));
    EXPECT_TRUE(punkt(&verb1, "(Einf\xFCgen"));

    // Onto itself or onto a connecting piece nothing changes; onto the other appliance both of
    // its records are copied and the project is changed.
    Geaendert = false;
    P_ElementDatenEinfuegenKlick(&werz1);
    P_ElementDatenEinfuegenKlick(&verb1);
    EXPECT_FALSE(Geaendert);
    ErgebnisseGueltig = 1;
    P_ElementDatenEinfuegenKlick(&werz2);
    EXPECT_EQ(EDaten->WerzE[2].Typ.Text, "Kessel A");
    EXPECT_EQ(EDaten->WerzH[2].Typ.Text, "Katalog A");
    EXPECT_TRUE(Geaendert);
    EXPECT_EQ(ErgebnisseGueltig, 0);

    // Connecting pieces of kinds 8 and 9 fit each other; their section indexes follow the
    // chimney's 33.
    EDaten->AKManE[34].Typ.Text = "Rohr 1";
    EDaten->AKManH[34].Typ.Text = "Katalogrohr 1";
    P_DatenKopierenKlick(&verb1);
    EXPECT_EQ(ausgaben.back(), "3A34");
    EXPECT_TRUE(punkt(&verb2, "Einf\xFC" "gen"));
    EXPECT_TRUE(punkt(&werz1, "(Einf\xFC" "gen"));
    P_ElementDatenEinfuegenKlick(&verb2);
    EXPECT_EQ(EDaten->AKManE[35].Typ.Text, "Rohr 1");
    EXPECT_EQ(EDaten->AKManH[35].Typ.Text, "Katalogrohr 1");

    // Printing a picture's data leaves the copy buffer as it is.
    UserCfg.xAktDrucker = {'A', 0, 102, ""};
    const std::string drucken = "Drucken " + f_AuswahlText(UserCfg.xAktDrucker, {9010});
    const std::vector<std::string> punkte = Punkte(&werz2);
    const auto druck = std::find(punkte.begin(), punkte.end(), drucken);
    ASSERT_NE(druck, punkte.end());
    f_KontextMenu()->Punkte[static_cast<int>(druck - punkte.begin()) + 1]->Click();
    EXPECT_EQ(ausgaben.back(), "2W2");
    EXPECT_EQ(KopierPuffer.Art, 8);
    EXPECT_EQ(KopierPuffer.Nr, 1);

    // The compatible pairs.
    EXPECT_TRUE(f_ElementeVertraeglich(3, 6));
    EXPECT_TRUE(f_ElementeVertraeglich(10, 7));
    EXPECT_FALSE(f_ElementeVertraeglich(6, 8));
    EXPECT_FALSE(f_ElementeVertraeglich(12, 9));
}

TEST_F(KontextMenuTest, CheckTextsOfTheStateFlags) {
    struct Fall {
        std::int32_t zustand;
        std::string text;
    } faelle[] = {{0, ""},           {1, "Pr\xFC" "fen"},    {5, "Pr\xFC" "fen"}, {7, "Pr\xFC" "fen"},
                  {3, "Grenzen"},    {2, "Empfehlung"},   {6, "Empfehlung"}, {4, ""},
                  {4 | 16, "#1562"}, {3 | 32, ""},        {3 | 512, ""}};
    Tst[1562] = "#1562";
    for (const Fall& f : faelle) EXPECT_EQ(f_PruefText(f.zustand), f.text) << f.zustand;
}

} // namespace
