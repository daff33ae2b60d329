// The context menu: the items offered for the field under the mouse, by kind and state,
// nothing while a long operation runs, and the clipboard items of an edit.
#include "common/text_table.h"
#include "platform/vcl/clipboard.h"
#include "tests/ui/framework/value_page_fixture.h"
#include "ui/framework/context_menu.h"
#include "ui/framework/progress.h"

#include <gtest/gtest.h>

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
        WertSeitenTest::TearDown();
    }

    // The visible items after the menu opened on the field's control.
    std::vector<std::string> Punkte(TMV* feld) {
        TKontextMenu& menue = *f_KontextMenu();
        vcl::TComponent* c = feld->Edit() ? static_cast<vcl::TComponent*>(feld->Edit()) : feld;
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
