// The context menu: the items offered for the field under the mouse, by kind and state,
// nothing while a long operation runs, and the clipboard items of an edit.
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
#include "ui/framework/progress.h"
#include "ui/framework/base_form.h"
#include "ui/framework/window_services.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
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
            {1266, "Einheit"},     {620, "Pr\xFCfen"},   {308, "Grenzen"},       {309, "Empfehlung"}};
        for (const auto& [nr, text] : texte) Tst[nr] = text;
    }
    void TearDown() override {
        P_ProzessZuruecksetzen();
        P_FensterDiensteStandard();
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
        {1, 0, {"(Ausschneiden", "(Kopieren", vcl::Clipboard()->HasFormat(vcl::CF_TEXT) ? "Einf\xFCgen" : "(Einf\xFCgen",
                "-", "F&1 - Hilfe", "F&2 - Liste", "-", "-"}},
        {1, 3, {"(Ausschneiden", "(Kopieren", vcl::Clipboard()->HasFormat(vcl::CF_TEXT) ? "Einf\xFCgen" : "(Einf\xFCgen",
                "-", "F&1 - Hilfe", "F&2 - Liste", "F&4 - Grenzen", "-", "-"}},
        // Bit 64 hides the check text.
        {1, 3 | 64, {"(Ausschneiden", "(Kopieren", vcl::Clipboard()->HasFormat(vcl::CF_TEXT) ? "Einf\xFCgen" : "(Einf\xFCgen",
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
             {520, "T\xFCr \xF6ffnen"}, {521, "T\xFCr schlie\xDF" "en"}, {155, "Alle T\xFCren \xF6ffnen"},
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
    EXPECT_EQ(ende, (std::vector<std::string>{"T\xFCr \xF6ffnen", "-", "Alle T\xFCren \xF6ffnen",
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

// A heat-generator picture of the schematic offers to swap it with its neighbour, once more
// than one appliance is connected.
TEST_F(KontextMenuTest, AHeatGeneratorPictureOffersTheSwap) {
    Tst[1987] = "Tauschen %%";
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
    for (int n = 1; n <= 12; ++n) EDaten->WerzIstAngeschlossen[n].Wert = n == 3 ? 2 : 1;

    // Twelve appliances, one connected: offered but not enabled; the code of 12 is "C".
    EXPECT_EQ(Punkte(&bild), (std::vector<std::string>{"F&1 - Hilfe", "-", "(Tauschen C", "-"}));
    EDaten->WerzIstAngeschlossen[5].Wert = 2;
    EXPECT_EQ(Punkte(&bild), (std::vector<std::string>{"F&1 - Hilfe", "-", "Tauschen C", "-"}));
    EXPECT_EQ(Punkte(&anderes), (std::vector<std::string>{"F&1 - Hilfe"}));

    Punkte(&bild);
    TKontextMenu& menue = *f_KontextMenu();
    menue.Punkte[3]->Click();
    EXPECT_EQ(getauscht, 12);
}

TEST_F(KontextMenuTest, CheckTextsOfTheStateFlags) {
    struct Fall {
        std::int32_t zustand;
        std::string text;
    } faelle[] = {{0, ""},           {1, "Pr\xFCfen"},    {5, "Pr\xFCfen"}, {7, "Pr\xFCfen"},
                  {3, "Grenzen"},    {2, "Empfehlung"},   {6, "Empfehlung"}, {4, ""},
                  {4 | 16, "#1562"}, {3 | 32, ""},        {3 | 512, ""}};
    Tst[1562] = "#1562";
    for (const Fall& f : faelle) EXPECT_EQ(f_PruefText(f.zustand), f.text) << f.zustand;
}

} // namespace
