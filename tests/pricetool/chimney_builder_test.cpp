// The chimney configurators' computation: the length field, the pipe fill, the
// double-walled and single-walled part lists with their brackets, insulation and seals,
// and the connection piece of the second manufacturer's single wall. Every expected list
// is worked out by hand from the rules (the comments show the sums).
#include <gtest/gtest.h>

#include "pricetool/config/chimney_builder.h"

#include "platform/rtl/errors.h"
#include "platform/rtl/sysutils.h"

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <utility>

using namespace tarifo;

namespace {

// A parts row: article id, width 150, text "<id> text", fields given by number.
TGpackSatz Teil(const std::string& id, std::initializer_list<std::pair<int, const char*>> felder) {
    TGpackSatz s;
    s.Feld[1] = "40";
    s.Feld[2] = id;
    s.Feld[3] = "150";
    s.Feld[4] = id + " text";
    for (const auto& [k, v] : felder)
        s.Feld[k] = v;
    return s;
}

// The chosen rows as "id=quantity".
std::vector<std::string> Liste(const std::vector<TTeilWahlSatz>& zeilen) {
    std::vector<std::string> v;
    for (const TTeilWahlSatz& z : zeilen)
        v.push_back(z.ArtId + "=" + z.Anzahl);
    return v;
}

std::vector<TGpackSatz> Rohre(std::initializer_list<std::pair<const char*, const char*>> rohre) {
    std::vector<TGpackSatz> v;
    for (const auto& [id, laenge] : rohre)
        v.push_back(Teil(id, {{6, laenge}}));
    return v;
}

// A double-walled line: the pipes stand in the file with 500 first, so the sort shows.
std::vector<TGpackSatz> Doppelwand() {
    return {Teil("T", {{5, "320"}, {7, "1"}, {8, "1"}, {9, "1"}}),
            Teil("KOPF", {{5, "280"}, {7, "1"}, {8, "1"}, {9, "1"}}),
            Teil("KOND", {{5, "200"}, {7, "1"}, {9, "1"}}),
            Teil("RUSS", {{5, "200"}, {8, "1"}}),
            Teil("FUSS", {{10, "1"}}),
            Teil("KONS", {{11, "1"}}),
            Teil("B15", {{5, "140"}, {12, "2"}}),
            Teil("B30", {{5, "160"}, {13, "2"}}),
            Teil("RV", {{5, "350"}, {14, "1"}, {15, "1"}, {16, "1"}}),
            Teil("STUETZ", {{5, "250"}, {17, "1"}}),
            Teil("WST60", {{18, "1"}}),
            Teil("WST110", {{19, "1"}}),
            Teil("WST250", {{20, "1"}}),
            Teil("WST400", {{21, "1"}}),
            Teil("WH60", {{22, "1"}}),
            Teil("WH110", {{23, "1"}}),
            Teil("WH250", {{24, "1"}}),
            Teil("WH400", {{25, "1"}}),
            Teil("DDF", {{26, "1"}}),
            Teil("DD030", {{27, "1"}, {28, "1"}, {29, "1"}}),
            Teil("DD3060", {{30, "1"}, {31, "1"}, {32, "1"}}),
            Teil("L500", {{6, "500"}}),
            Teil("L1000", {{6, "1000"}}),
            Teil("L250", {{6, "250"}})};
}

} // namespace

TEST(Laengenfeld, CharactersSeparatorsAndWholeMillimetres) {
    EXPECT_EQ(LaengePruefen("12,5"), TLaengenPruefung::Gueltig);
    EXPECT_EQ(LaengePruefen("7.5"), TLaengenPruefung::Gueltig);
    EXPECT_EQ(LaengePruefen(""), TLaengenPruefung::Gueltig);
    EXPECT_EQ(LaengePruefen("1a"), TLaengenPruefung::Zeichen);
    EXPECT_EQ(LaengePruefen("-1"), TLaengenPruefung::Zeichen);
    EXPECT_EQ(LaengePruefen("1,2,3"), TLaengenPruefung::Trenner);
    EXPECT_EQ(LaengePruefen("1,2.3"), TLaengenPruefung::Trenner);
    // Only the first 20 characters count.
    EXPECT_EQ(LaengePruefen(std::string(20, '1') + "x"), TLaengenPruefung::Gueltig);

    EXPECT_EQ(LaengeInMm("7,50"), 7500);
    EXPECT_EQ(LaengeInMm("1,001"), 1001);
    EXPECT_EQ(LaengeInMm("0"), 0);
    // The other separator, an empty field and a fraction of a millimetre are no length.
    for (const char* falsch : {"1.5", "", "1,2345"})
        EXPECT_THROW(LaengeInMm(falsch), rtl::EConvertError) << falsch;

    EXPECT_EQ(GanzeMeter(9500), 10);
    EXPECT_EQ(GanzeMeter(9000), 9);
    EXPECT_EQ(GanzeMeter(0), 0);
}

TEST(Laengenfeld, ALengthOfNoWholeMillimetresIsNamedWithTheFiguresTyped) {
    // The millimetres are the metres typed times 1000: 12,3456 m are 12345,6 mm, never the
    // binary expansion of the single-precision value (12345,599609375).
    const struct {
        const char* text;
        const char* mm;
    } faelle[] = {
        {"12,3456", "12345,6"},
        {"0,0001", "0,1"},
        {"1234,5678", "1234567,8"},
        {"1,2345", "1234,5"},
    };
    for (const auto& f : faelle) {
        try {
            LaengeInMm(f.text);
            ADD_FAILURE() << f.text << " was taken as a length";
        } catch (const rtl::EConvertError& e) {
            EXPECT_EQ(std::string(e.what()), rtl::ErrorText(rtl::RtlError::NotAnInteger, f.mm)) << f.text;
        }
    }
}

TEST(Rohrfuellung, FillsWithTheLongestElementsAndOneMoreWhenItOvershootsLessThanIsMissing) {
    const std::vector<TGpackSatz> rohre = Rohre({{"R500", "500"}, {"R250", "250"}, {"R1000", "1000"}});
    struct Fall {
        int L, P;
        std::vector<std::string> liste;
        int danach;
    };
    const Fall faelle[] = {
        // 1000 + 500; the 250 would overshoot by 150, more than the 100 missing.
        {1600, 0, {"R1000=1", "R500=1"}, 1500},
        {1800, 0, {"R1000=1", "R500=1", "R250=1"}, 1750},
        // After 1000 + 500 + 250, 150 are missing; a second 1000 overshoots by 100 only.
        {1900, 0, {"R1000=2"}, 2000},
        // The parts installed already count.
        // 800 installed: 1000 + 500 + 250 leave 150 missing, a second 1000 overshoots by 100.
        {2700, 800, {"R1000=2"}, 2800},
        {5000, 0, {"R1000=5"}, 5000},
    };
    for (const Fall& f : faelle) {
        int P = f.P;
        EXPECT_EQ(Liste(Rohrfuellung(rohre, f.L, P)), f.liste) << f.L;
        EXPECT_EQ(P, f.danach) << f.L;
    }
    // Pipe rows keep no width in the chosen row.
    int P = 0;
    EXPECT_EQ(Rohrfuellung(rohre, 1000, P).front().Nennweite, "");
}

TEST(Rohrfuellung, EqualLengthsKeepTheirFileOrderAndMissingPipesAreReported) {
    int P = 0;
    EXPECT_EQ(Liste(Rohrfuellung(Rohre({{"A", "1000"}, {"K", "500"}, {"B", "1000"}}), 2500, P)),
              (std::vector<std::string>{"A=2", "K=1"}));
    // Only the first ten pipe rows take part.
    std::vector<TGpackSatz> elf;
    for (int i = 1; i <= 10; ++i)
        elf.push_back(Teil("K" + std::to_string(i), {{6, "100"}}));
    elf.push_back(Teil("LANG", {{6, "5000"}}));
    int n = 0;
    RohrlisteBauen(elf, n);
    EXPECT_EQ(n, 10);
    P = 0;
    EXPECT_EQ(Liste(Rohrfuellung(elf, 300, P)), std::vector<std::string>{"K1=3"});

    P = 0;
    EXPECT_THROW(Rohrfuellung({Teil("T", {{5, "300"}, {7, "1"}})}, 1000, P), EKeineRohre);
    EXPECT_THROW(Rohrfuellung(Rohre({{"NULL", "0"}}), 1000, P), EKeineRohre);
}

TEST(Doppelwand, SupportHeightAndWallBrackets) {
    EXPECT_EQ(Stuetzhoehe(150), 29580);
    EXPECT_EQ(Stuetzhoehe(200), 24480);
    EXPECT_EQ(Stuetzhoehe(300), 14280);
    EXPECT_EQ(Stuetzhoehe(600), 9180);
    EXPECT_EQ(Stuetzhoehe(113), 0);
    // Below one support section: 2, one more from 7001 mm on.
    EXPECT_EQ(Wandhalter(6000, 0, 29580, 0), 2);
    EXPECT_EQ(Wandhalter(7000, 0, 29580, 0), 2);
    EXPECT_EQ(Wandhalter(7001, 0, 29580, 0), 3);
    EXPECT_EQ(Wandhalter(0, 0, 29580, 0), 2);
    // One section of DN 150 (7 brackets) and the rest R above it.
    EXPECT_EQ(Wandhalter(29580 + 5420, 1, 29580, 7), 8);
    EXPECT_EQ(Wandhalter(29580 + 3500, 1, 29580, 7), 8);
    EXPECT_EQ(Wandhalter(29580 + 3000, 1, 29580, 7), 7);
    EXPECT_EQ(Wandhalter(29580 + 8001, 1, 29580, 7), 9);
    EXPECT_THROW(DoppelwandBerechnen(Doppelwand(), 113, {}, false), EKeineStuetzhoehe);
}

TEST(Doppelwand, PartListsByTheAnswers) {
    struct Fall {
        const char* name;
        int dn;
        TDoppelwandWahl w;
        bool tqdw;
        std::vector<std::string> liste;
    };
    using B = TBrennstoff;
    const Fall faelle[] = {
        // Oil/gas, floor support, 60 mm, 6 m: parts 320 + 280 + 200 = 800; 5200 missing:
        // 5 x 1000, then the 250 overshoots by 50 of 200 missing; P 6050, B = 2.
        {"oil/gas 6 m", 150, {B::OelGas, false, 0, 0, 0, 0, 6000}, false,
         {"T=1", "KOPF=1", "KOND=1", "FUSS=1", "L1000=5", "L250=1", "WH60=2"}},
        // Solid fuel, wall console, 110 mm, 15° offset, roof 20-30°, cleaning opening,
        // 35 m: w = 1, d = 7; f19 = 1 console + 1 offset + 1 section. Parts 320 + 280 + 200
        // + 2 x 140 + 350 + 250 = 1680; 33 x 1000 and 250 give 34930 (the 500 would
        // overshoot by 180 of 70 missing); R = 5350, B = 7 + 1 + 0.
        {"solid fuel 35 m", 150, {B::Fest, true, 1, 1, 1, 4, 35000}, false,
         {"T=1", "KOPF=1", "RUSS=1", "KONS=1", "B15=2", "RV=1", "STUETZ=1", "WST110=3", "DD030=1", "L1000=33",
          "L250=1", "WH110=8"}},
        // BHKW counts as the condensing line; length 0: no pipes, B = 2.
        {"BHKW 0 m", 130, {B::BHKW, true, 0, 2, 0, 1, 0}, false,
         {"T=1", "KOPF=1", "KOND=1", "FUSS=1", "RV=1", "DDF=1", "WH250=2"}},
        // DN 300, 30 m: w = 2, d = 6; f21 = 1 offset + 2. Parts 1620; 28 x 1000 + 250
        // leave 130 missing, the 500 overshoots by 120: it replaces the 250; R = 1560.
        {"DN 300 30 m", 300, {B::OelGas, false, 0, 3, 2, 0, 30000}, false,
         {"T=1", "KOPF=1", "KOND=1", "FUSS=1", "B30=2", "STUETZ=2", "WST400=3", "L1000=28", "L500=1", "WH400=6"}},
        // The second manufacturer's line: the cleaning opening counts with every fuel
        // (field 14); the fields 15 and 16 are its seal markers, not factors.
        {"TQDW solid fuel", 150, {B::Fest, true, 0, 0, 0, 0, 0}, true,
         {"T=1", "KOPF=1", "RUSS=1", "FUSS=1", "RV=1", "WH60=2"}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Liste(DoppelwandBerechnen(Doppelwand(), f.dn, f.w, f.tqdw)), f.liste) << f.name;

    // Wall console, 15° offset, 110 mm below one section: f11 = 1, f12 = 1, f19 = 2.
    const TFaktoren f = DoppelwandFaktoren({B::OelGas, false, 1, 1, 1, 0, 6000}, false);
    EXPECT_EQ(f[11], 1);
    EXPECT_EQ(f[12], 1);
    EXPECT_EQ(f[19], 2);
    EXPECT_EQ(f[33], 0);
}

TEST(Doppelwand, TheCondensingLineOfTheSecondManufacturerGetsItsSeals) {
    std::vector<TGpackSatz> teile = Doppelwand();
    for (TGpackSatz& t : teile) {
        // Here the fields 15 and 16 mark what needs a seal and the seal.
        t.Feld[15].clear();
        t.Feld[16].clear();
        if (t.Feld[2] == "T" || t.Feld[2] == "RV" || !t.Feld[6].empty()) t.Feld[15] = "1";
    }
    teile.push_back(Teil("DICHT", {{16, "1"}}));
    // Condensing line, wall console, 60 mm, cleaning opening, 7 m: parts 320 + 280 + 200
    // + 350 = 1150; 5 x 1000 + 500 + 250 = 6900 (a sixth 1000 overshoots by 150 of 100
    // missing); B = 2. Seals: T 1 + RV 1 + L500 1 + L1000 5 + L250 1 = 9.
    const TDoppelwandWahl w{TBrennstoff::Brennwert, true, 1, 0, 0, 0, 7000};
    EXPECT_EQ(Liste(DoppelwandBerechnen(teile, 150, w, true)),
              (std::vector<std::string>{"T=1", "KOPF=1", "KOND=1", "KONS=1", "RV=1", "WST60=1", "L1000=5", "L500=1",
                                        "L250=1", "WH60=2", "DICHT=9"}));
    EXPECT_EQ(Dichtungsbedarf(teile, 15), (std::vector<std::string>{"T", "RV", "L500", "L1000", "L250"}));
    // The double-wall line of the first manufacturer has no seal step.
    const std::vector<std::string> ohne = Liste(DoppelwandBerechnen(teile, 150, w, false));
    EXPECT_EQ(std::count(ohne.begin(), ohne.end(), "DICHT=9"), 0);
}

TEST(Doppelwand, AFieldThatIsNoWholeNumberStopsTheComputation) {
    std::vector<TGpackSatz> teile = Doppelwand();
    teile[2].Feld[7] = "1,5";
    EXPECT_THROW(DoppelwandBerechnen(teile, 150, {}, false), rtl::EConvertError);
    teile = Doppelwand();
    teile.back().Feld[6] = "lang";
    EXPECT_THROW(DoppelwandBerechnen(teile, 150, {TBrennstoff::OelGas, false, 0, 0, 0, 0, 6000}, false),
                 rtl::EConvertError);
}

namespace {

std::vector<TGpackSatz> Einwand() {
    return {Teil("T", {{5, "300"}, {7, "1"}, {8, "1"}, {9, "1"}, {10, "1"}}),
            Teil("ABD", {{7, "1"}, {8, "1"}, {9, "1"}, {10, "1"}}),
            Teil("BODEN", {{5, "150"}, {7, "1"}, {9, "1"}, {10, "1"}}),
            Teil("B15", {{5, "100"}, {11, "2"}, {13, "2"}}),
            Teil("B30", {{5, "120"}, {12, "2"}, {14, "2"}}),
            Teil("RV", {{5, "330"}, {15, "1"}, {16, "1"}, {17, "1"}, {18, "1"}}),
            Teil("WH", {{19, "1"}}),
            Teil("WD20", {{32, "1"}}),
            Teil("WD30", {{33, "1"}}),
            Teil("L1000", {{6, "1000"}}),
            Teil("L500", {{6, "500"}}),
            Teil("L250", {{6, "250"}})};
}

} // namespace

TEST(Einwand, FiguresBeyondTheWholeNumbersStopTheComputation) {
    // 8 m of oil or gas: the bracket row weighs 2; 2 x 2147483647 is no whole number any more.
    const TEinwandWahl acht{TBrennstoff::OelGas, false, 0, 0, 8000};
    const std::vector<TGpackSatz> viel = {Teil("A", {{7, "2147483647"}, {19, "2147483647"}}),
                                          Teil("L1000", {{6, "1000"}})};
    EXPECT_THROW(EinwandBerechnen(viel, 11, acht), rtl::EConvertError);
    // An installed length of -2147483648 mm: the length still missing (8000 + 2147483648) is none.
    const std::vector<TGpackSatz> kurz = {Teil("A", {{5, "-2147483648"}, {7, "1"}}), Teil("L1000", {{6, "1000"}})};
    EXPECT_THROW(EinwandBerechnen(kurz, 11, acht), rtl::EConvertError);
    EXPECT_THROW(Wandhalter(std::numeric_limits<int>::min(), 0, 0, 0), rtl::EConvertError);
    // In range the same rows compute: 1 x 7 + 2 x 3 of the one row, and 8 m of pipes.
    const std::vector<TGpackSatz> wenig = {Teil("A", {{7, "7"}, {19, "3"}}), Teil("L1000", {{6, "1000"}})};
    EXPECT_EQ(Liste(EinwandBerechnen(wenig, 11, acht)), (std::vector<std::string>{"A=13", "L1000=8"}));
}

TEST(Einwand, PartListsByTheAnswers) {
    struct Fall {
        const char* name;
        int code;
        TEinwandWahl w;
        std::vector<std::string> liste;
    };
    using B = TBrennstoff;
    const Fall faelle[] = {
        // 9,5 m: 2 brackets (9500 div 4000), insulation 20 mm for 10 m; parts 450, then
        // 9 x 1000; the 250 would overshoot by 200 of 50 missing.
        {"oil/gas 9,5 m", 11, {B::OelGas, false, 0, 1, 9500},
         {"T=1", "ABD=1", "BODEN=1", "WH=2", "WD20=10", "L1000=9"}},
        // BHKW, 30°, cleaning opening, 3,99 m: no bracket, 20 mm insulation for 4 m.
        // Parts 300 + 150 + 240 + 330 = 1020; 2 x 1000 + 500 + 250 = 3770, then a third
        // 1000 overshoots by 30 of 220 missing and replaces the shorter ones.
        {"BHKW 3,99 m", 31, {B::BHKW, true, 2, 0, 3990}, {"T=1", "ABD=1", "BODEN=1", "B30=2", "RV=1", "WD20=4", "L1000=3"}},
        // Solid fuel, 15°, 30 mm insulation, 4 m: one bracket, 4 m of insulation; parts
        // 300 + 200, then 3 x 1000 + 500 reach 4000 exactly.
        {"solid fuel 4 m", 13, {B::Fest, false, 1, 2, 4000},
         {"T=1", "ABD=1", "B15=2", "WH=1", "WD30=4", "L1000=3", "L500=1"}},
        // Code 98: no brackets; 9 m with 30 mm insulation; 8550 missing: 8 x 1000 and
        // 550 div 500 + 1 = 2 x 500.
        {"code 98 9 m", 98, {B::OelGas, false, 0, 2, 9000}, {"T=1", "ABD=1", "BODEN=1", "WD30=9", "L1000=8", "L500=2"}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Liste(EinwandBerechnen(Einwand(), f.code, f.w)), f.liste) << f.name;

    EXPECT_EQ(EinwandFaktoren({B::OelGas, false, 0, 0, 3990}, 11)[19], 0);
    EXPECT_EQ(EinwandFaktoren({B::OelGas, false, 0, 0, 40000}, 98)[19], 0);
    EXPECT_EQ(EinwandFaktoren({B::Brennwert, false, 1, 0, 1000}, 31)[13], 1);
    EXPECT_EQ(EinwandFaktoren({B::Brennwert, false, 1, 0, 1000}, 31)[11], 0);
}

TEST(Einwand, TheTwoLengthFillOfCode98) {
    struct Fall {
        const char *lang, *kurz;
        int G;
        std::vector<std::string> liste;
    };
    const Fall faelle[] = {
        {"1000", "500", 2500, {"LANG=2", "KURZ=2"}},
        // One more short element also when the rest divides evenly.
        {"1000", "250", 750, {"KURZ=4"}},
        // Three short elements become one long one.
        {"1000", "300", 1700, {"LANG=2"}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Liste(ZweiLaengenFuellung(Rohre({{"KURZ", f.kurz}, {"LANG", f.lang}}), f.G)), f.liste) << f.G;
    EXPECT_THROW(ZweiLaengenFuellung(Rohre({{"LANG", "1000"}}), 500), EKeineRohre);
}

TEST(Vennoxa, QuantityFactorsByWidthLengthAndCleaningOpening) {
    using B = TBrennstoff;
    struct Fall {
        const char* name;
        TVennoxaWahl w;
        int dn;
        int f7, f8, f9, f10, f12, f19;
    };
    const Fall faelle[] = {
        {"7 m", {B::OelGas, false, 0, 0, "", 7000}, 130, 1, 1, 0, 0, 0, 0},
        {"6,5 m", {B::OelGas, false, 0, 0, "", 6500}, 130, 1, 0, 1, 0, 0, 0},
        {"11 m cleaning", {B::OelGas, true, 0, 0, "", 11000}, 130, 1, 0, 0, 1, 0, 1},
        {"DN 120 11 m cleaning", {B::OelGas, true, 0, 0, "", 11000}, 120, 1, 1, 0, 0, 1, 1},
        {"solid fuel", {B::Fest, false, 0, 0, "", 3000}, 150, 0, 0, 1, 0, 0, 0},
        {"condensing", {B::Brennwert, true, 0, 0, "", 11000}, 130, 0, 0, 0, 0, 0, 1},
    };
    for (const Fall& f : faelle) {
        const TFaktoren x = VennoxaFaktoren(f.w, f.dn);
        EXPECT_EQ((std::vector<int>{x[7], x[8], x[9], x[10], x[12], x[19]}),
                  (std::vector<int>{f.f7, f.f8, f.f9, f.f10, f.f12, f.f19}))
            << f.name;
    }
    const TFaktoren bw = VennoxaFaktoren({B::Brennwert, true, 2, 1, "", 9500}, 130);
    EXPECT_EQ((std::vector<int>{bw[11], bw[13], bw[14], bw[15], bw[16], bw[33]}),
              (std::vector<int>{1, 1, 0, 0, 1, 10}));
    EXPECT_EQ(VennoxaFaktoren({B::Fest, false, 1, 0, "", 1000}, 130)[14], 1);
}

TEST(Vennoxa, ConnectionPieceBySizeAndSealsOfTheCondensingLine) {
    const std::vector<TGpackSatz> teile = {
        Teil("MUEND", {{5, "300"}, {9, "1"}}),
        Teil("BW", {{11, "1"}}),
        Teil("BWRV", {{13, "3"}, {17, "1"}}),
        Teil("BW15", {{15, "2"}, {17, "1"}}),
        Teil("DICHT", {{18, "1"}}),
        Teil("AN113", {{20, "1"}, {21, "113"}}),
        Teil("AN150", {{20, "1"}, {21, "150"}}),
        Teil("AN130", {{20, "1"}, {21, "130"}}),
        Teil("L1000", {{6, "1000"}}),
    };
    int vorwahl = -2;
    EXPECT_EQ(AnschlussGroessen(teile, "130", vorwahl), (std::vector<std::string>{"113", "150", "130"}));
    EXPECT_EQ(vorwahl, 2);
    AnschlussGroessen(teile, "200", vorwahl);
    EXPECT_EQ(vorwahl, -1);

    using B = TBrennstoff;
    // Oil/gas 1,3 m: the chosen piece is appended with 1 after the pipes.
    EXPECT_EQ(Liste(VennoxaBerechnen(teile, 130, {B::OelGas, false, 0, 0, "113", 1300})),
              (std::vector<std::string>{"MUEND=1", "L1000=1", "AN113=1"}));
    // A size without piece: the rows so far come with the message.
    try {
        VennoxaBerechnen(teile, 130, {B::Fest, false, 0, 0, "200", 1300});
        ADD_FAILURE() << "no connection piece of 200";
    } catch (const EKeinAnschlussteil& e) {
        EXPECT_STREQ(e.what(), "Anschlussteil nicht gefunden");
        EXPECT_EQ(Liste(e.Bisher), (std::vector<std::string>{"MUEND=1", "L1000=1"}));
    }
    // Condensing line, cleaning opening, 15°: the marked rows written with 3 and 2 give 5
    // seals; no connection piece.
    EXPECT_EQ(Liste(VennoxaBerechnen(teile, 130, {B::Brennwert, true, 1, 0, "", 0})),
              (std::vector<std::string>{"BW=1", "BWRV=3", "BW15=2", "DICHT=5"}));
    // No marked row written: no seal row.
    EXPECT_EQ(Liste(VennoxaBerechnen(teile, 130, {B::Brennwert, false, 0, 0, "", 0})),
              (std::vector<std::string>{"BW=1"}));
}
