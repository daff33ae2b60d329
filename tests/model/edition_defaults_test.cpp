// Presets of the customer editions on top of a new project.
#include "model/common_data.h"
#include "model/edition_defaults.h"
#include "model/project_defaults.h"
#include "model/project_record.h"
#include "model/set_vars.h"
#include "tests/model/field_text.h"
#include "tests/model/global_state.h"
#include "tests/model/model_stand_ins.h"
#include "tests/model/record_walk.h"

#include <gtest/gtest.h>

#include <string>

using namespace ofenix;
using namespace modeltest;

namespace {

class Editionsvorgaben : public GlobaleDaten {
  protected:
    ModellStandIns modelle;
};

// Runs the manufacturer presets on a fresh project. Sections 34 to 95 receive the 'V' manufacturer
// and otherwise keep their values; sections 1 to 33 receive the 'S' manufacturer together with a
// complete chimney construction.
TEST_F(Editionsvorgaben, HerstellerversionSetztHerstellerUndSchornsteinbauart) {
    struct Fall {
        int edition;
        std::int32_t v, s;
        std::string nameV, nameS;
    };
    const Fall faelle[] = {
        {11, 13, 24, "Hersteller 13", "Hersteller 24"},
        {10, 801, 809, "Hersteller 801", "Hersteller 809"},
        {11, 0, 0, "", ""}, // the edition presets no manufacturer
    };
    for (const Fall& f : faelle) {
        // Gives every row its own number in failure messages, for example 11013 and 11000 for the
        // two rows of edition 11.
        SCOPED_TRACE(f.edition * 1000 + f.v);
        P_GlobaleDatenLeeren();
        P_Kundenversion(f.edition);
        // Any other kind letter returns 99, a number no row expects, so a request with the wrong
        // letter shows up as a failure.
        ShellServices().HerstellerIdErste = [&f](char art) {
            return art == 'V' ? f.v : art == 'S' ? f.s : 99;
        };
        ShellServices().HerstellerName = [](std::int32_t id) { return "Hersteller " + std::to_string(id); };
        // Without this the last row would be named "Hersteller 0" where an empty name is expected.
        if (f.v == 0) ShellServices().HerstellerName = [](std::int32_t) { return std::string(); };
        P_ProjektVorgaben();
        // State that the presets keep: the manufacturer's kind letter and flags, and all but
        // the value of the shell thickness.
        EDaten->AKManE[40].Hersteller.Status = 129;
        EDaten->AKManE[7].Mantel[2].Dicke.Status = 3;
        // Drops the calls logged while the project defaults were set, so the count at the end
        // covers the presets alone.
        modelle.aufrufe.clear();

        P_VaroVersionVorgaben();

        const std::string v = std::to_string(f.v), s = std::to_string(f.s);
        for (int i = 34; i <= 95; ++i) {
            const TAKManE& a = EDaten->AKManE[i];
            EXPECT_EQ(a.Hersteller.Nr, f.v) << i;
            EXPECT_EQ(a.Hersteller.Text, f.nameV) << i;
            EXPECT_EQ(a.Hersteller.Art, 'A') << i;
            // This and the next two values are not the chimney's: the category stays 30001 and the
            // width 0, so the construction has not spread to these sections.
            EXPECT_EQ(WertText(*EDaten, "AKManE[" + std::to_string(i) + "].Vorh"), "C 2");
            EXPECT_EQ(WertText(*EDaten, "AKManE[" + std::to_string(i) + "].Kategorie"),
                      "A 30001 L8012/30001");
            EXPECT_EQ(WertText(*EDaten, "AKManE[" + std::to_string(i) + "].QS[2].QX"), "R 0 g1 u3");
        }
        EXPECT_EQ(EDaten->AKManE[40].Hersteller.Status, 129);
        for (int i = 1; i <= 33; ++i) {
            SCOPED_TRACE(i);
            const std::string p = "AKManE[" + std::to_string(i) + "].";
            // Expected in the last row too: without a manufacturer the construction is still set,
            // and only number and name stay empty.
            const TErwartet erwartet[] = {
                {"Vorh", "C 2"},
                {"Kategorie", "A 36001 L8014/36001"},
                {"RiSpaMatE", "A 500 L8540/500"},
                {"QS[2].QForm", "A 3 L200/3"},
                {"QS[2].QX", "R 0.135 g1 u3"},
                {"QS[2].QY", "R 0.135 g1 u3"},
                {"MArt[2]", "A 2 L8500/2"},
                {"Mantel[2].Bez", "A 112 L8511/112"},
                {"Mantel[2].Wdw", "R 0.12 g16 u1"},
                {"Schicht[2,1].Mat", "A 700 L8512/700"},
                {"Schicht[2,1].Dicke", "R 0.015 g1 u3"},
                {"IWRauh[2]", "R 0.005 g1 u3"},
            };
            for (const TErwartet& e : erwartet)
                EXPECT_EQ(WertText(*EDaten, p + e.Pfad), e.Text) << e.Pfad;
            EXPECT_EQ(EDaten->AKManE[i].Hersteller.Nr, f.s);
            EXPECT_EQ(EDaten->AKManE[i].Hersteller.Text, f.nameS);
        }
        // The thickness is new, while the trailing s3 is the status written before the call.
        EXPECT_EQ(WertText(*EDaten, "AKManE[7].Mantel[2].Dicke"), "R 0.115 g1 u3 s3");
        EXPECT_EQ(WertText(*EDaten, "AKManE[33].Mantel[1].Bez"), "A 122 L8511/122");
        // Record 0 lies outside both ranges and keeps its values, such as a layer of 0.01 where
        // the sections now have 0.015.
        EXPECT_EQ(EDaten->AKManE[0].Hersteller.Nr, 0);
        EXPECT_EQ(WertText(*EDaten, "AKManE[0].Schicht[2,1].Dicke"), "R 0.01 g1 u3");
        // One update for each of the 33 chimney sections; the 62 others cause none.
        EXPECT_EQ(modelle.Anzahl("SchornsteinAktualisieren"), 33);
    }
}

TEST_F(Editionsvorgaben, SonderversionSetztWaermeerzeugerKnotenUndFundament) {
    struct Fall {
        int edition;
        const char* wtVorh;
        const char* knoten1;
        const char* knoten;
        const char* anschluss; // lists of the edition, from the project defaults
        const char* schornstein;
    };
    // Editions 31 and 70 expect the same values. Edition 90 differs in the lists, numbered 30000
    // higher, in the node entry 47 instead of 46, and in the heat exchanger.
    const Fall faelle[] = {
        {31, "C 1", "A 2 L8636/2", "A 46 L8636/46", "A 56 L8634/56", "A 36001 L8014/36001"},
        {70, "C 1", "A 2 L8636/2", "A 46 L8636/46", "A 56 L8634/56", "A 36001 L8014/36001"},
        // the heat exchanger keeps the template's value
        {90, "C 2", "A 2 L38636/2", "A 47 L38636/47", "A 56 L38634/56", "A 36001 L38014/36001"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.edition);
        P_GlobaleDatenLeeren();
        // Must come before P_ProjektVorgaben, because the defaults already choose their lists by
        // edition, such as 8014 or 38014.
        P_Kundenversion(f.edition);
        P_ProjektVorgaben();
        // Only record 1 is changed. Editions 31 and 70 must turn the 2 into 1; edition 90 must
        // keep it, and as record 30 is expected to hold 2 as well, record 1 has to reach the
        // others.
        P_SetzeC(EDaten->WTE[1].Vorh, 2, 0); // as a start template may have it
        modelle.aufrufe.clear();

        P_SonderversionVorgaben();

        // An empty text means no difference. Since all thirty records equal record 1, the table
        // below can check record 30 for the whole set.
        for (int i = 1; i <= 30; ++i) {
            EXPECT_EQ(ErsterUnterschied(EDaten->WerzE[i], EDaten->WerzE[1]), "") << i;
            EXPECT_EQ(ErsterUnterschied(EDaten->WTE[i], EDaten->WTE[1]), "") << i;
            EXPECT_EQ(ErsterUnterschied(EDaten->RSSE[i], EDaten->RSSE[1]), "") << i;
        }
        // Node 1 has its own resistance entry, 2, while nodes 2 and 60 share another; the angle of
        // 87 is checked at both ends. The last two entries come from the project defaults and show
        // that the presets leave them alone.
        const TErwartet erwartet[] = {
            {"WerzE[30].KategorieVorwahl", "A 70 L6010/70"},
            {"WerzE[30].Kategorie", "A 70 L6010/70"},
            {"WerzE[30].Brennstoff", "A 20 L6050/20"},
            {"WerzE[30].ZulBstS", "S E"},
            {"WerzE[30].TW[1]", "R 333 g12 u2"},
            {"WerzE[30].PW[2]", "R -200 g14 u1"},
            {"WerzE[30].PWX[1]", "R 200 g14 u1"},
            {"WerzE[30].PWG[2]", "R 50 g14 u1"},
            {"WerzE[30].HGV[1]", "R 50 g14 u1"},
            {"WerzE[30].PWXFak", "A -1"},
            {"WerzE[30].WLAVorh", "C 2"},
            {"WerzE[30].WLALage", "A 1 L6810/1"},
            {"WerzE[30].QS[1].QForm", "A 1 L200/1"},
            {"WerzE[30].QS[1].QX", "R 0.08 g1 u3"},
            {"WerzE[30].QS[2].QY", "R 0.125 g1 u3"},
            {"WerzE[30].MitGeblaese", "C 2"},
            {"WerzE[30].PWGeregelt", "C 2"},
            {"WTE[30].Vorh", f.wtVorh},
            {"KnoE[1].Wid.Art", f.knoten1},
            {"KnoE[2].Wid.Art", f.knoten},
            {"KnoE[60].Wid.Art", f.knoten},
            {"KnoE[1].Wid.Win", "R 87 g17 u1"},
            {"KnoE[60].Wid.Win", "R 87 g17 u1"},
            {"SFundamentE", "C 2"},
            {"SKno1AMTE", "A 1 L8690/1"},
            {"WerzE[30].UeWid.Art", f.anschluss},
            {"AKManE[1].Kategorie", f.schornstein},
        };
        for (const TErwartet& e : erwartet)
            EXPECT_EQ(WertText(*EDaten, e.Pfad), e.Text) << e.Pfad;
        // The area has to follow the new size: a circle of 0.125 has Pi / 4 * 0.015625, about
        // 0.01227.
        EXPECT_NEAR(EDaten->WerzE[30].QS[2].QA.Wert, 0.125 * 0.125 * 0.7853981633974483, 1e-15);
        // The curves follow the new category.
        EXPECT_EQ(modelle.Anzahl("WerzKennlinienSetzen 1 0 ja"), 1);
    }
}

} // namespace
