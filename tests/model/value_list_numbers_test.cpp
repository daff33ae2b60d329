/*
 * Checks that the f_MenueCode functions choose between neighbouring numbers from project fields,
 * ProgrammKonfigFlag and a replaceable service hook, with each test changing that state between
 * calls.
 */
#include "model/value_list_numbers.h"

#include "tests/model/project_text_fixture.h"

#include <gtest/gtest.h>

using namespace ofenix;
using ofenix::testing::ProjektTextTest;

namespace {

class Listennummern : public ProjektTextTest {};

TEST_F(Listennummern, KlassenwerteDerWaermedurchlasswiderstaende) {
    EDaten->KonzepE.HausIndustrie.Nr = 1;
    AktComData2.UseAnlagenNorm[1].Wert = 2;
    AktComData3.WdwGruppenWert[2].Wert = 2;
    EXPECT_EQ(f_MenueCode8510(1), 8511);
    EXPECT_EQ(f_MenueCode8510(2), 8510);
    EXPECT_EQ(f_MenueCode8510Kopie(2), 8510);
    ProgrammKonfigFlag = true; // the editions with their own configuration never use them
    EXPECT_EQ(f_MenueCode8510(2), 8511);
}

TEST_F(Listennummern, ZweiteNormOption) {
    EXPECT_EQ(f_MenueCode8150(), 8150);
    EXPECT_EQ(f_MenueCode8130(), 8130);
    EXPECT_EQ(f_MenueCode8152(), 8152);
    // The checks above run with the fixture's own hook; from here on the same calls give the next
    // higher number.
    CommonServices().NormOption2Gewaehlt = [] { return true; };
    EXPECT_EQ(f_MenueCode8150(), 8151);
    EXPECT_EQ(f_MenueCode8130(), 8131);
    EXPECT_EQ(f_MenueCode8152(), 8153);
    // The Fest variants keep the lower number although the hook still returns true.
    EXPECT_EQ(f_MenueCode8150Fest(), 8150);
    EXPECT_EQ(f_MenueCode8130Fest(), 8130);
    EXPECT_EQ(f_MenueCode8152Fest(), 8152);
}

} // namespace
