// Result codes of the margins of a system.
#include "calc/system_results.h"

#include "calc/calculation_run.h"
#include "common/undefined.h"
#include "model/calc_data.h"
#include "model/element_assignment.h"
#include "model/element_numbering.h"
#include "tests/calc/run_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

using namespace ofenix;

namespace {

TEST(ErgebnisCode, SchwellenJeArt) {
    struct {
        char Art;
        double x;
        std::int32_t Soll;
    } faelle[] = {
        // A margin of exactly 0 is met: the strongest mark for P and M, the weakest for the
        // others.
        {'P', 0, 3},
        {'M', 0, 3},
        {'A', 0, 1},
        {'S', 0, 1},
        {'T', 0, 1},
        {'W', 0, 1},
        // A ratio of exactly 1 for the mass flow.
        {'X', 1.0, 3},
        // -0.5 lies in the first failing band of A, P, S and T, beyond the bands of M and W.
        {'A', -0.5, -1},
        {'P', -0.5, -1},
        {'S', -0.5, -1},
        {'T', -0.5, -1},
        {'M', -0.5, -3},
        {'W', -0.5, -3},
        // Further bands and their edges.
        {'P', -10, -1},
        {'P', -15, -2},
        {'P', -20.1, -3},
        {'P', 9.9, 3},
        {'P', 10, 2},
        {'P', 25, 1},
        {'A', 7, 2},
        {'A', 10, 3},
        {'S', -60, -2},
        {'S', 150, 3},
        {'T', -15, -2},
        {'W', 0.15, 2},
        {'M', 0.0015, 2},
        {'M', 0.003, 1},
        {'X', 0.85, -2},
        {'X', 0.79, -3},
        {'X', 1.15, 2},
        {'X', 1.25, 1},
        // Within the tolerance a value counts as the threshold.
        {'A', -1e-10, 1},
        // An undefined margin fails with the strongest mark.
        {'P', Undefiniert, -3},
        {'M', Undefiniert, -3},
        {'X', Undefiniert, -3},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(1, f.Art) + " " + std::to_string(f.x));
        EXPECT_EQ(f_ErgebnisCode(f.Art, true, f.x), f.Soll);
    }
}

TEST(ErgebnisCode, NichtBewertet) {
    EXPECT_EQ(f_ErgebnisCode('P', false, -50), 0);
    EXPECT_EQ(f_ErgebnisCode('Q', true, -50), 0);
    EXPECT_EQ(f_ErgebnisCode('p', true, -50), 0);
}

TEST(ErgebnisCode, StufenCodeMitEigenenBaendern) {
    const std::array<double, 5> schwellen{1, 2, 3, 4, 5};
    const std::array<std::int32_t, 6> codes{10, 20, 30, 40, 50, 60};
    EXPECT_EQ(f_StufenCode(schwellen, codes, 0.5), 10);
    EXPECT_EQ(f_StufenCode(schwellen, codes, 3), 40);
    EXPECT_EQ(f_StufenCode(schwellen, codes, 5), 60);
    EXPECT_EQ(f_StufenCode(schwellen, codes, Undefiniert), 10);
}

// What the evaluation reads of the project is kept while a run goes on: a pressure class
// changed between two runs must reach the second. The chimney's highest pressure is that of
// its class: 200 Pa for class 20, 5000 Pa for class 31.
class Bewertung : public calctest::Lauf {};

TEST_F(Bewertung, HoechsterDruckFolgtDerDruckklasseVonLaufZuLauf) {
    calctest::P_Kesselanlage(2);
    const int b = f_AKIndexScho(1);
    for (const auto& [klasse, pmax] : {std::pair{20, 200.0}, std::pair{31, 5000.0}}) {
        EDaten->AKManE[f_SManSatz(1)].NPH.Nr = klasse;
        ErgebnisseGueltig = 0;
        ASSERT_TRUE(f_BerechnungAusfuehren(false, "class"));
        for (int V = 0; V <= 2; ++V) {
            ASSERT_TRUE(BDaten->Block.Belegt(V));
            EXPECT_EQ(static_cast<const TBBloecke&>(BDaten->Block)[V].PMax[b], pmax) << "system " << V;
        }
    }
}

} // namespace
