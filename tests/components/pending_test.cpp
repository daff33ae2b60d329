#include "components/pending/pending.h"

#include <gtest/gtest.h>

using namespace ofenix;

namespace {

// A routine whose module is not written yet must never hand back a made-up result.
TEST(Platzhalter, BrichtMitNamenAb) {
    EXPECT_DEATH(P_NochNichtGebaut("f_Heizwert"), "not built yet: f_Heizwert");
}

} // namespace
