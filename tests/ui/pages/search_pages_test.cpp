// The appliance and chimney search windows (pages 77 and 104) as the user sees them.
#include "ui/pages/catalogue_search.h"

#include "model/user_config.h"
#include "tests/ui/pages/pages_fixture.h"

#include <gtest/gtest.h>

namespace ofenix::testing {
namespace {

class SuchSeiten : public EingabeSeitenTest {
  protected:
    void SetUp() override {
        EingabeSeitenTest::SetUp();
        P_KatalogSucheSeitenRegistrieren();
        Tabelle();
        daten3 = new TDat3Form(vcl::Application);
    }
    // The window that shows the field bound to the record.
    TzqForm* FormZu(const TWertRef& daten) {
        for (TzqForm* f : {static_cast<TzqForm*>(daten0), static_cast<TzqForm*>(daten1),
                           static_cast<TzqForm*>(daten2), static_cast<TzqForm*>(daten3),
                           static_cast<TzqForm*>(daten4)})
            if (FeldZu(f, daten)) return f;
        return nullptr;
    }
    TDat3Form* daten3 = nullptr;
};

// A chosen kind reads whole in its criterion field: "Doppelwandige Abgasleitung, gedämmt"
// was cut to "gedä", "Öl-Heizkessel mit Verdampfungsbrenner" likewise.
TEST_F(SuchSeiten, TheChosenKindReadsWhole) {
    struct Fall {
        int seite;
        TAuswahl* art;
        int nr;
    };
    const Fall faelle[] = {
        {104, &UserCfg.SchoSuchKategorie, 31002},
        {77, &UserCfg.WerzSuchKategorie, 30},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.seite);
        Zeigen(f.seite);
        TzqForm* form = FormZu(TWertRef(f.art));
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(Waehlen(form, TWertRef(f.art), f.nr));
        Zeigen(f.seite);
        TMV* feld = FeldZu(form, TWertRef(f.art));
        ASSERT_NE(feld, nullptr);
        ASSERT_NE(feld->TextPanel(), nullptr);
        const std::string text = feld->TextPanel()->Volltext;
        EXPECT_GT(text.size(), 30u) << text;
        vcl::TCanvas& c = form->Canvas();
        c.Font().Assign(feld->TextPanel()->Font());
        EXPECT_LE(c.TextWidth(text), feld->TextPanel()->ClientWidth()) << text;
    }
}

} // namespace
} // namespace ofenix::testing
