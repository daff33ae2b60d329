// The light-weight shaft, Pyronal and plastic flue parts lists over small parts files:
// quantity factors, the pipe line, the element fills and the length check.
#include <gtest/gtest.h>

#include "pricetool/config/chimney_builder.h"
#include "pricetool/config/shaft_configurators.h"

#include "platform/rtl/sysutils.h"

#include <map>

using namespace tarifo;

namespace {

// A parts row: article, text, installed length (field 5), pipe length (field 6) and
// quantity fields.
TGpackSatz Teil(const char* art, const char* f5, const char* f6, std::map<int, const char*> mengen) {
    TGpackSatz s;
    s.Feld[1] = "94";
    s.Feld[2] = art;
    s.Feld[3] = "150";
    s.Feld[4] = std::string("Text ") + art;
    s.Feld[5] = f5;
    s.Feld[6] = f6;
    for (const auto& [feld, wert] : mengen)
        s.Feld[feld] = wert;
    return s;
}

std::vector<TTeilWahlSatz> Rohre(std::initializer_list<std::pair<const char*, int>> liste) {
    std::vector<TTeilWahlSatz> v;
    for (const auto& [art, n] : liste)
        v.push_back({std::to_string(n), art, "", std::string("Text ") + art});
    return v;
}

TTeilWahlSatz Fest(const char* art, int n) {
    return {std::to_string(n), art, "150", std::string("Text ") + art};
}

} // namespace

TEST(ShaftConfigurators, LengthCheckAndMillimetres) {
    const struct {
        const char* text;
        TLaengenPruefung fehler;
    } faelle[] = {
        {"7,25", TLaengenPruefung::Gueltig}, {"7.25", TLaengenPruefung::Gueltig}, {"", TLaengenPruefung::Gueltig},
        {"1,2,3", TLaengenPruefung::Trenner}, {"1,2.3", TLaengenPruefung::Trenner}, {"1a", TLaengenPruefung::Zeichen},
        {"-3", TLaengenPruefung::Zeichen},
        // only the first 20 characters count
        {"00000000000000000007x", TLaengenPruefung::Gueltig},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(LaengePruefen(f.text), f.fehler) << f.text;
    EXPECT_EQ(LaengeInMm("7,25"), 7250);
    EXPECT_EQ(LaengeInMm("7,5"), 7500);
    EXPECT_EQ(LaengeInMm("0,001"), 1);
    EXPECT_EQ(LaengeInMm("12"), 12000);
    for (const char* falsch : {"", "7.25", "7,2505", ","})
        EXPECT_THROW(LaengeInMm(falsch), rtl::EConvertError) << falsch;
}

TEST(ShaftConfigurators, LightWeightShaftFactorsAndPipeLine) {
    const std::vector<TGpackSatz> teile = {
        Teil("GAS", "", "", {{7, "1"}}),
        Teil("FEST", "", "", {{9, "1"}}),
        Teil("RO", "", "", {{11, "1"}, {12, "2"}}),
        Teil("SCHRAEG", "", "", {{10, "1"}}),
        Teil("KOPF-S125", "", "", {{13, "1"}}),
        Teil("KOPF-K200", "", "", {{17, "1"}}),
        Teil("KOPF-TZ250", "", "", {{30, "1"}}),
        Teil("ABSTAND", "", "", {{26, "2"}}),
        Teil("LAS-ANSCHLUSS", "", "", {{25, "1"}, {27, "1"}}),
        Teil("NICHTS", "", "", {}),
        Teil("NULL", "", "", {{8, "0"}, {31, "4"}}),
        Teil("ROHR1000", "", "1000", {}),
        Teil("ROHR3000", "", "3000", {}),
    };
    // Gas, head S at 1,25 m, 7,5 m: n = (7500 - 1250) / 3000 = 2
    TSchachtWahl w{"50", bsGas, false, false, ktS, 0, 0, 7500};
    EXPECT_EQ(SchachtRohre(w), 2);
    EXPECT_EQ(SchachtTeile(teile, w),
              (std::vector<TTeilWahlSatz>{Fest("GAS", 1), Fest("KOPF-S125", 1), Fest("ABSTAND", 4),
                                          {"7,5", "ROHR3000", "", "Text ROHR3000"}}));

    // Solid fuel with the upper opening and the oblique guide, head K at 2,00 m.
    w = {"50", bsFest, true, true, ktK, 1, 0, 7250};
    EXPECT_EQ(SchachtRohre(w), 1);
    std::vector<TTeilWahlSatz> wahl = SchachtTeile(teile, w);
    wahl.pop_back();
    EXPECT_EQ(wahl, (std::vector<TTeilWahlSatz>{Fest("FEST", 1), Fest("RO", 2), Fest("SCHRAEG", 1),
                                                Fest("KOPF-K200", 1), Fest("ABSTAND", 2)}));

    // System 94 with 3 connections: field 25 times 3, n in fields 26 and 27; head TZ at
    // 2,50 m counts field 30. (7250 - 2500) / 3000 = 1
    w = {"94", bsGas, false, false, ktTZ, 2, 3, 7250};
    wahl = SchachtTeile(teile, w);
    wahl.pop_back();
    EXPECT_EQ(wahl, (std::vector<TTeilWahlSatz>{Fest("GAS", 1), Fest("KOPF-TZ250", 1), Fest("ABSTAND", 2),
                                                Fest("LAS-ANSCHLUSS", 4)}));

    // A length below the head height: no pipe elements.
    w = {"50", bsGas, false, false, ktS, 2, 0, 1000};
    EXPECT_EQ(SchachtRohre(w), 0);
    // Without pipe rows the pipe line is still the last record, with empty fields.
    const std::vector<TTeilWahlSatz> ohne = SchachtTeile({Teil("GAS", "", "", {{7, "1"}})}, w);
    ASSERT_EQ(ohne.size(), 2u);
    EXPECT_EQ(ohne.back(), (TTeilWahlSatz{"1,0", "", "", ""}));
}

TEST(ShaftConfigurators, PyronalFillsWithWholeElements) {
    const TGpackSatz r1000 = Teil("R1000", "", "1000", {});
    const TGpackSatz r500 = Teil("R500", "", "500", {});
    const struct {
        std::vector<TGpackSatz> teile;
        int L;
        std::vector<TTeilWahlSatz> erwartet;
    } faelle[] = {
        // 2 x 1000, the third overshoots by 300: it is taken and the 500 dropped
        {{r500, r1000}, 2700, Rohre({{"R1000", 3}})},
        // the 500 is the last that does not fit, 100 over
        {{r1000, r500}, 2400, Rohre({{"R1000", 2}, {"R500", 1}})},
        // 700 over: nothing added
        {{r1000}, 2300, Rohre({{"R1000", 2}})},
        // 2 x 1000 + 500 fit exactly, but the remembered 1000 overshoots by no more than
        // 500 and takes the place of the 500
        {{r1000, r500}, 2500, Rohre({{"R1000", 3}})},
        // fixed parts longer than L: only they are written
        {{Teil("FUSS", "3000", "", {{7, "1"}}), r1000}, 2000, {Fest("FUSS", 1)}},
        // the fixed part's length counts: 1000 left, one element
        {{Teil("FUSS", "1500", "", {{7, "1"}}), r1000}, 2500, {Fest("FUSS", 1), Rohre({{"R1000", 1}})[0]}},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(PyronalTeile(f.teile, {false, false, f.L}), f.erwartet) << f.L;

    const std::vector<TGpackSatz> teile = {Teil("OEL", "", "", {{7, "1"}}), Teil("FEST", "", "", {{8, "1"}}),
                                           Teil("RO", "", "", {{15, "1"}, {16, "2"}}),
                                           Teil("HALTER", "", "", {{19, "1"}})};
    EXPECT_EQ(PyronalTeile(teile, {false, true, 3999}),
              (std::vector<TTeilWahlSatz>{Fest("OEL", 1), Fest("RO", 1), Fest("HALTER", 1)}));
    EXPECT_EQ(PyronalTeile(teile, {true, true, 4000}),
              (std::vector<TTeilWahlSatz>{Fest("FEST", 1), Fest("RO", 2), Fest("HALTER", 2)}));
}

TEST(ShaftConfigurators, PlasticFlueRigidAndFlexible) {
    const std::vector<TGpackSatz> flex = {Teil("F500", "", "500", {{8, "1"}}), Teil("F2000", "", "2000", {{8, "1"}}),
                                          Teil("F1000", "", "1000", {{8, "1"}}),
                                          Teil("ANDERS", "", "3000", {{8, "2"}}),
                                          Teil("STARR1000", "", "1000", {})};
    // 3900: 1 x 2000, 1 x 1000, remainder 400 gives a second 500; D = 100, no exchange
    EXPECT_EQ(KunststoffTeile(flex, {true, false, false, 3900}), Rohre({{"F2000", 1}, {"F1000", 1}, {"F500", 2}}));
    // 2200: the 1000 gets no piece
    EXPECT_EQ(KunststoffTeile(flex, {true, false, false, 2200}), Rohre({{"F2000", 1}, {"F500", 1}}));
    // 3400: 1 x 2000, 1 x 1000, 400 left: a 500; D = 100
    EXPECT_EQ(KunststoffTeile(flex, {true, false, false, 3400}), Rohre({{"F2000", 1}, {"F1000", 1}, {"F500", 1}}));
    // Rigid takes only the elements without a marker; "2" is never chosen.
    EXPECT_EQ(KunststoffTeile(flex, {false, false, false, 2300}), Rohre({{"STARR1000", 2}}));

    const std::vector<TGpackSatz> teile = {
        Teil("IMMER", "", "", {{7, "1"}}),     Teil("RU-STARR", "", "", {{9, "1"}}),
        Teil("RO-STARR", "", "", {{10, "1"}}), Teil("RU-FLEX", "", "", {{11, "1"}}),
        Teil("RO-FLEX", "", "", {{12, "1"}}),  Teil("BOGEN", "2500", "", {{7, "1"}}),
        Teil("HALTER", "", "", {{19, "1"}}),   Teil("R1000", "", "1000", {})};
    // Fixed parts reaching L: no pipe elements.
    EXPECT_EQ(KunststoffTeile(teile, {false, true, true, 2500}),
              (std::vector<TTeilWahlSatz>{Fest("IMMER", 1), Fest("RU-STARR", 1), Fest("RO-STARR", 1),
                                          Fest("BOGEN", 1), Fest("HALTER", 1)}));
    EXPECT_EQ(KunststoffTeile(teile, {true, true, false, 4600}),
              (std::vector<TTeilWahlSatz>{Fest("IMMER", 1), Fest("RU-FLEX", 1), Fest("BOGEN", 1),
                                          Fest("HALTER", 2)}))
        << "no flexible element in these parts";
    EXPECT_EQ(KunststoffTeile(teile, {false, false, false, 4600}).back(), Rohre({{"R1000", 2}})[0]);
}
