// The formulas of the heat-generator pages as tables of hand-computed cases: the curves of the
// current record, the fan characteristic per hour, the air-density value, the steam output,
// the mass-flow split and the operating volume flow.
#include "ui/pages/heat_generator_formulas.h"

#include "common/numbers.h"
#include "model/common_data.h"
#include "model/project_files.h"
#include "model/project_record.h"
#include "tests/support/ofenix_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>

namespace ofenix::testing {
namespace {

class WerzFormeln : public OfenixTest {
  protected:
    void SetUp() override {
        OfenixTest::SetUp();
        *EDaten = TEDaten{};
        AktComData0 = {};
        AktWerzNr = 2;
    }
    void TearDown() override {
        *EDaten = TEDaten{};
        AktComData0 = {};
        AktWerzNr = 1;
        OfenixTest::TearDown();
    }

    TWerzE& W() const { return EDaten->WerzE[2]; }

    template <long Hi>
    static void Setzen(rtl::Array<TRealWert, 0, Hi>& c, std::initializer_list<double> werte) {
        long i = 0;
        for (const double w : werte)
            c[i++].Wert = w;
    }
};

TEST_F(WerzFormeln, PressureCurvesArePowerSeriesOfTheCurrentRecordsSet) {
    TKennlinie& k = W().Kennlinie;
    Setzen(k.bi[1], {1, 2, 3, 4, 5});
    Setzen(k.bi[2], {-20, 0, 0, 0, 1});
    Setzen(k.ba[1], {7, 0, 0, 0, 0});
    Setzen(k.ba[2], {-50, 10, 0, 0, 0});
    struct Fall {
        double (*kurve)(double);
        double x, y;
    };
    const Fall faelle[] = {
        {f_WerzDruckKurveI1, 2, 1 + 4 + 12 + 32 + 80},
        {f_WerzDruckKurveI1, 0, 1},
        {f_WerzDruckKurveI2, 2, -20 + 16},
        {f_WerzDruckKurveA1, 1.7, 7},
        {f_WerzDruckKurveA2, 1.5, -35},
    };
    for (const Fall& f : faelle)
        EXPECT_NEAR(f.kurve(f.x), f.y, 1e-12) << f.x;
    // Another record's curves are not this record's.
    AktWerzNr = 3;
    EXPECT_EQ(f_WerzDruckKurveI1(2), 0);
    AktWerzNr = 2;
    k.bi[1][3].Wert = Undefiniert;
    EXPECT_TRUE(f_Undefiniert(f_WerzDruckKurveI1(2)));
    // A record number outside the records has no curve.
    AktWerzNr = 31;
    EXPECT_TRUE(f_Undefiniert(f_WerzDruckKurveA2(1)));
}

TEST_F(WerzFormeln, TemperatureCurvesArePowerLawsCappedAThousandAboveTheirBase) {
    TKennlinie& k = W().Kennlinie;
    Setzen(k.yi[1], {20, 100, -1});
    Setzen(k.yi[2], {150, 50, 1});
    Setzen(k.ya[1], {0, 2000, 1});
    Setzen(k.ya[2], {10, 200, 0.5});
    struct Fall {
        double (*kurve)(double);
        double x, y;
    };
    const Fall faelle[] = {
        {f_WerzTempKurveI1, 0, 1020},    // a negative exponent at 0: the cap
        {f_WerzTempKurveI1, 2, 70},      // 20 + 100 / 2
        {f_WerzTempKurveI1, 0.05, 1020}, // 20 + 2000, capped
        {f_WerzTempKurveI2, 0, 150},     // exponent at least 0 at 0: the base
        {f_WerzTempKurveI2, 1.2, 210},   // 150 + 50 x 1.2
        {f_WerzTempKurveA1, 0.4, 800},   // 2000 x 0.4
        {f_WerzTempKurveA1, 0.6, 1000},  // 1200, capped at 0 + 1000
        {f_WerzTempKurveA2, 4, 410},     // 10 + 200 x 2
    };
    for (const Fall& f : faelle)
        EXPECT_NEAR(f.kurve(f.x), f.y, 1e-9) << f.x;
    EXPECT_TRUE(f_Undefiniert(f_WerzTempKurveA2(-1))); // no root of a negative load
}

TEST_F(WerzFormeln, TheFanCurvePerHourIsTheRecordsCurveAtCubicMetresPerSecond) {
    TRSS& r = EDaten->RSSE[2];
    for (int i = 0; i <= 4; ++i)
        r.a[i].Wert = i == 0 ? 5 : i == 1 ? 100 : i == 2 ? 1000 : 0;
    struct Fall {
        double x, y;
    };
    for (const Fall f : {Fall{360, 5 + 10 + 10}, Fall{0, 5}, Fall{3600, 1105}, Fall{-36, 0}})
        EXPECT_NEAR(f_GeblaeseKennlinieStd(f.x), f.y, 1e-9) << f.x;
    AktWerzNr = 1;
    EXPECT_EQ(f_GeblaeseKennlinieStd(360), 0);
}

TEST_F(WerzFormeln, TheAirDensityValueFollowsTheSitesAirPressureAndIsNeverNegative) {
    struct Fall {
        double hoehe, x, y, t, wert;
    };
    const Fall faelle[] = {
        // 97000 Pa at sea level: rho = 97000 / (288 x 288) = 1.16946.
        {0, 1.2, 5, 288, 15.712329896907},
        // 500 m at 258 K: 101300 exp(-9.81 x 500 / (288 x 258)) - 4300 = 90500 Pa in whole hPa.
        {500, 1.2, 5, 258, 15.086585635359},
        {0, -1.2, 5, 288, 0},
        {0, 0, 5, 288, 0},
    };
    for (const Fall& f : faelle) {
        AktComData0.HGeo.Wert = f.hoehe;
        EXPECT_NEAR(f_WertJeLuftdichte(f.x, f.y, f.t), f.wert, 1e-9) << f.hoehe << " " << f.x;
    }
}

TEST_F(WerzFormeln, SteamOutputTotalPressureAndFlowNoise) {
    struct Dampf {
        double n, p, t, q;
    };
    // p = 1 bar: ts = 100 x 2^0.25 = 118.92 degrees, h = 2705.328 kJ/kg;
    // 500 x (2705.328 / 3600 - 80 x 0.001163) = 329.2.
    for (const Dampf d : {Dampf{1000, 0, 373, 627}, Dampf{500, 1, 353, 329}, Dampf{0, 5, 373, 0}})
        EXPECT_EQ(f_DampfWaermeleistung(d.n, d.p, d.t), d.q) << d.n << " " << d.p;
    EXPECT_TRUE(f_Undefiniert(f_DampfWaermeleistung(1000, -2, 373))); // no root below -1 bar
    EXPECT_TRUE(f_Undefiniert(f_DampfWaermeleistung(Undefiniert, 1, 373)));

    EXPECT_NEAR(f_Gesamtdruck(100, 1.2, 10), 160.016666666667, 1e-9);
    EXPECT_NEAR(f_Gesamtdruck(-20, 0.9, 0), -20, 1e-12);
    EXPECT_NEAR(f_StroemungsSchallpegel(5, 0.1), -10 + 50 * std::log10(5.0) + 5, 1e-9);
    EXPECT_NEAR(f_StroemungsSchallpegel(20, 1), 60 * std::log10(20.0) - 5, 1e-9);
}

TEST_F(WerzFormeln, TheMassFlowSplitsIntoDryGasAndSteamByTheWaterContent) {
    TWerzE& w = W();
    w.Brennstoff.Nr = 101; // air
    w.mW[2] = {'R', 0, 0.1, 9, 3};
    w.TW[2].Wert = 293;
    w.RelFeu[2].Wert = 0;
    P_WerzMassenstromAufteilen(2, 2);
    const auto& a = WerzMassenstromAnteile[2];
    // Dry air: the dry flow is the whole flow.
    EXPECT_DOUBLE_EQ(a[1].Wert, 0.1);
    EXPECT_DOUBLE_EQ(a[2].Wert, 0.1);
    EXPECT_DOUBLE_EQ(a[3].Wert, 0);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(a[i].Status, 129);
        EXPECT_EQ(a[i].Gruppe, 9);
        EXPECT_EQ(a[i].Einheit, 3);
    }
    // Half saturated at 20 degrees and 97000 Pa: saturation pressure 2336.85 Pa, x = 0.62338 x
    // 1168.43 / (97000 - 1168.43) = 0.0076005.
    w.RelFeu[2].Wert = 0.5;
    P_WerzMassenstromAufteilen(2, 2);
    EXPECT_DOUBLE_EQ(a[1].Wert, 0.1);
    EXPECT_DOUBLE_EQ(a[2].Wert, 0.09925);
    EXPECT_DOUBLE_EQ(a[3].Wert, 0.00075);
    // An undefined flow splits into undefined parts.
    w.mW[2].Wert = Undefiniert;
    P_WerzMassenstromAufteilen(2, 2);
    EXPECT_TRUE(f_Undefiniert(a[2].Wert));
    EXPECT_TRUE(f_Undefiniert(a[3].Wert));
}

TEST_F(WerzFormeln, TheOperatingVolumeFlowIsTheNormVolumeFlowAtTheFlueGasTemperature) {
    struct Fall {
        double vw, tw;
        const char* text;
    };
    const Fall faelle[] = {
        {100, 546, "200"},
        {36.4, 318, "42,4"}, // 42.40 to 1 decimal, with the user's decimal mark
        {Undefiniert, 318, "?"},
        {10, Undefiniert, "?"},
    };
    for (const Fall& f : faelle) {
        W().VW[1].Wert = f.vw;
        W().TW[1].Wert = f.tw;
        std::string text;
        P_BetriebsvolumenstromText(2, 1, text);
        EXPECT_EQ(text, f.text) << f.vw << " " << f.tw;
    }
    std::string text = "alt";
    P_BetriebsvolumenstromText(31, 2, text);
    EXPECT_EQ(text, "?");
}

} // namespace
} // namespace ofenix::testing
