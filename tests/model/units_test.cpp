/*
 * Checks the unit table and the conversion between stored base values and displayed ones. The
 * table is flat, with three entries per group, each holding a factor and a symbol. Conversion
 * multiplies by the factor, except for temperature, where the entry is an offset. Groups or units
 * without a usable entry leave the number as it is, and the symbol lookup must settle on the same
 * entry as the conversion.
 */
#include "common/undefined.h"
#include "model/units.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>

using namespace ofenix;

namespace {

TEST(Einheitentabelle, EintraegeMitIhrenDezimalwerten) {
    struct Fall {
        int g, u;
        double faktor;
        const char* zeichen;
    };
    // Symbols are single-byte texts, with B2 for the raised two and B0 for the degree sign. The
    // degree sign and its C are separate literals, because C is a hex digit and would be read as
    // part of the escape.
    const Fall faelle[] = {
        {0, 1, 1, ""},
        {1, 3, 1000, "mm"},
        {2, 2, 10000, "cm\xB2"},
        {7, 2, 1000, "l/h"},
        {9, 2, 3600, "kg/h"},
        {11, 2, 0.86, "Mcal/h"},
        {12, 1, 0, "K"},
        {12, 2, -273,
         "\xB0"
         "C"},
        {13, 2, 100, "%"},
        {14, 2, 0.01, "mbar"},
        {14, 3, 0.1, "mmWS"},
        {18, 2, 1.0194, "at"},
        {18, 3, 0.98694, "atm"},
        {21, 2, 0.01666667, "min"},
        {21, 3, 0.0002777778, "h"},
        {26, 3, 0.86, "kcal/h"},
        {29, 1, 1, "Pa(s/kg)\xB2"},
        {30, 1, 1, "E-12"},
        {37, 1, 1, "1/min"},
        {39, 3, 0.1, "W/cm\xB2"},
        // empty slots
        {0, 2, 0, ""},
        {12, 3, 0, ""},
        {38, 3, 0, ""},
    };
    for (const Fall& f : faelle) {
        // Units count from 1, groups from 0: group 12 with unit 2 is entry 12 * 3 + 2 - 1 = 37.
        const TEinheitRec& e = Einheitentabelle[f.g * 3 + f.u - 1];
        EXPECT_EQ(e.Faktor, f.faktor) << f.g << "/" << f.u;
        EXPECT_EQ(e.Zeichen, f.zeichen) << f.g << "/" << f.u;
    }
    // Unit 1 is the base unit of every group.
    for (int g = 0; g < EinheitGruppen; ++g) {
        // The base unit of temperature holds 0 because its entry is added, not multiplied.
        EXPECT_EQ(Einheitentabelle[g * 3].Faktor, g == EinheitTemperatur ? 0.0 : 1.0) << g;
        EXPECT_EQ(Einheitentabelle[g * 3].Zeichen.empty(), g == 0 || g == 13) << g;
    }
}

TEST(Anzeigeeinheit, UmrechnungHinUndZurueck) {
    struct Fall {
        int g, u;
        double basis, anzeige;
    };
    // Temperature gives 293 - 273 = 20, a length 0.5 * 1000 = 500. Each row is also converted back
    // to its base value.
    const Fall faelle[] = {
        {12, 2, 293, 20},             // offset, not factor
        {12, 1, 293, 293},            //
        {1, 3, 0.5, 500},             //
        {1, 2, 0.5, 50},              //
        {21, 2, 60, 60 * 0.01666667}, // the stored decimal, not 1/60
        {14, 3, 100, 10},             //
        {13, 2, 0.25, 25},            //
        {11, 3, 1, 860},              //
    };
    for (const Fall& f : faelle) {
        EXPECT_DOUBLE_EQ(f_InAnzeigeEinheit(f.g, f.u, f.basis), f.anzeige) << f.g << "/" << f.u;
        EXPECT_DOUBLE_EQ(f_AusAnzeigeEinheit(f.g, f.u, f.anzeige), f.basis) << f.g << "/" << f.u;
    }
}

TEST(Anzeigeeinheit, UndefiniertUndUngueltigeEinheiten) {
    // Comparing bits demands the marker back unaltered; a plain comparison cannot do that for
    // values such as NaN.
    const auto bits = [](double x) { return std::bit_cast<std::uint64_t>(x); };
    for (int g : {1, 12, 21}) {
        EXPECT_EQ(bits(f_InAnzeigeEinheit(g, 2, Undefiniert)), bits(Undefiniert)) << g;
        EXPECT_EQ(bits(f_AusAnzeigeEinheit(g, 2, Undefiniert)), bits(Undefiniert)) << g;
    }
    // Outside the table, or an empty slot: the value as in unit 1, never a division by 0.
    struct Fall {
        int g, u;
    };
    // Without a range check, unit 0 of group 1 would land on entry 2, which belongs to group 0,
    // and unit 4 on entry 6, which belongs to group 2.
    for (const Fall f :
         {Fall{40, 2}, Fall{-1, 2}, Fall{255, 1}, Fall{1, 0}, Fall{1, 4}, Fall{3, 2}, Fall{12, 3}}) {
        EXPECT_EQ(f_InAnzeigeEinheit(f.g, f.u, 7.5), 7.5) << f.g << "/" << f.u;
        EXPECT_EQ(f_AusAnzeigeEinheit(f.g, f.u, 7.5), 7.5) << f.g << "/" << f.u;
    }
}

// The symbol belongs to the entry the conversion used, so a value never shows the symbol of
// a neighbouring group.
TEST(Anzeigeeinheit, ZeichenDerUmrechnung) {
    struct Fall {
        int g, u;
        const char* zeichen;
    };
    // An invalid unit in a known group falls back to the symbol of unit 1, as 14/4 does with "Pa";
    // an unknown group has no symbol at all.
    const Fall faelle[] = {
        {1, 3, "mm"},
        {12, 2,
         "\xB0"
         "C"},
        {2, 0, "m\xB2"}, // unit 0 (never set) counts as 1, not as unit 3 of group 1
        {2, 3, "m\xB2"}, // empty slot: unit 1
        {14, 4, "Pa"},
        {13, 1, ""},
        {40, 1, ""},
        {-1, 2, ""},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(f_EinheitZeichen(f.g, f.u), f.zeichen) << f.g << "/" << f.u;
}

} // namespace
