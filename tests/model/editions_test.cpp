/*
 * Checks how defaults of the model follow from the customer edition code and the Varo flag. Each
 * table row puts both values into the global service callbacks, then asks four queries that take
 * no argument and so depend on that state alone. TearDown calls the standard setup of both
 * services afterwards.
 */
#include "model/shell_services.h"

#include "common/common_services.h"

#include <gtest/gtest.h>

using namespace ofenix;

namespace {

class Editionen : public ::testing::Test {
  protected:
    void TearDown() override {
        P_ShellServicesStandard();
        P_CommonServicesStandard();
    }
    static void Edition(int code, bool varo = false) {
        // The lambdas capture by value because they are called long after this function has
        // returned.
        ShellServices().Kundenversion = [code] { return code; };
        CommonServices().IstVaroVersion = [varo] { return varo; };
    }
};

TEST_F(Editionen, VorgabenNachEdition) {
    struct Fall {
        int code;
        bool varo;
        bool sonder, kv31;
        int knotenArt, maxWerz;
    };
    const Fall faelle[] = {
        {0, false, false, false, 46, -1}, {90, false, true, false, 47, 16},
        {31, false, true, true, 46, 5},   {70, false, true, false, 46, -1},
        {11, true, false, false, 46, 20}, {90, true, true, false, 47, 16}, // edition 90 comes first
    };
    for (const Fall& f : faelle) {
        Edition(f.code, f.varo);
        SCOPED_TRACE(f.code);
        EXPECT_EQ(f_IstSonderversion(), f.sonder);
        EXPECT_EQ(f_IstKundenversion31(), f.kv31);
        EXPECT_EQ(f_KnotenArtVorgabe(), f.knotenArt);
        EXPECT_EQ(f_MaxWerzJeEbeneVorgabe(), f.maxWerz);
    }
}

} // namespace
