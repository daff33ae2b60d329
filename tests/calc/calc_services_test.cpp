/*
 * Exercises the calculation services with no progress window: the one running operation, the size
 * search in the selection list and the trimming of result lists, plus the reading of result codes.
 * The services are global, so the fixture restores their standard state after each of its tests.
 * The result-code test calls plain functions and needs no fixture.
 */
#include "calc/calc_services.h"

#include "calc/script_lines.h"
#include "common/common_services.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ofenix;

namespace {

class Rechendienste : public ::testing::Test {
  protected:
    // The progress test's message hook captures a local counter by reference, so it must not
    // outlive that test.
    void TearDown() override {
        P_CalcServicesStandard();
        P_CommonServicesStandard();
    }
};

TEST_F(Rechendienste, FortschrittOhneFenster) {
    int nachrichten = 0;
    CommonServices().NachrichtenVerarbeiten = [&] { ++nachrichten; };
    TCalcServices& d = CalcServices();

    EXPECT_FALSE(d.ProzessAktiv());
    ASSERT_TRUE(d.ProzessStarten(6, 19, 0, false));
    EXPECT_TRUE(d.ProzessAktiv());
    EXPECT_FALSE(d.ProzessStarten(6, 5, 0, false)) << "one operation at a time";
    d.ProzessSchritt(1, true);
    d.ProzessSchritt(1, false);
    EXPECT_EQ(nachrichten, 2) << "every step lets pending messages through";
    EXPECT_FALSE(d.ProzessAbgebrochen());
    // Ending the operation frees the slot that made the second start fail, so the last start
    // succeeds.
    d.ProzessBeenden(true, true);
    EXPECT_FALSE(d.ProzessAktiv());
    EXPECT_TRUE(d.ProzessStarten(6, 3, 0, false));
}

TEST_F(Rechendienste, NaechsterListenIndex) {
    rtl::TStringList& liste = CalcServices().AuswahlListe();
    for (const char* z : {"0.15;;00;;;;DN 150", "-999992;;00;", "0.2;;00;;;;DN 200", "0.18;;00;;;;DN 180",
                          "-999993", "0.2;;00;;;;DN 200 b", "0.25;;00;;;;DN 250"})
        liste.Add(z);
    struct Fall {
        double ziel, unten, oben;
        int erwartet;
    };
    // The search takes the smallest value at or above the target within both bounds. The list is
    // unsorted and its separator lines count in the index: for 0.16 the candidates are 0.2, 0.18
    // and 0.25, and 0.18 at index 3 wins.
    const Fall faelle[] = {
        {0.16, 0.1, 0.3, 3},   // 0.18
        {0.19, 0.1, 0.3, 5},   // 0.2 twice: the later line
        {0.15, 0.1, 0.3, 0},   // at the target itself
        {0.21, 0.1, 0.22, -1}, // 0.25 lies above the upper bound
        {0.1, 0.16, 0.3, 3},   // 0.15 lies below the lower bound
        {0.3, 0.0, 1.0, -1},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(CalcServices().NaechsterListenIndex(f.ziel, f.unten, f.oben), f.erwartet) << f.ziel;
    liste.Clear();
    EXPECT_EQ(CalcServices().NaechsterListenIndex(0.1, 0, 1), -1);
}

// The result pictures of the pages and the printout: a code as the scripts write it.
TEST(Ergebniscode, BildSchluesselUndWert) {
    // A code is an optional #, at most one sign and digits to the end; anything else, like zero,
    // gives no key and 0. The last case has a magnitude beyond int, so its key cannot come from
    // negating the value.
    const struct {
        const char* code;
        const char* schluessel;
        int wert;
    } faelle[] = {
        {"#2", "Aw_ErgOK2", 2},
        {"3", "Aw_ErgOK3", 3},
        {"#+1", "Aw_ErgOK1", 1},
        {"#-1", "Aw_ErgNOK1", -1},
        {"-3", "Aw_ErgNOK3", -3},
        {"#0", "", 0},
        {"", "", 0},
        {"#", "", 0},
        {"x1", "", 0},
        {"1x", "", 0},
        {"#--1", "", 0},
        {"-2147483648", "Aw_ErgNOK2147483648", -2147483647 - 1},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(f_ErgebnisBildSchluessel(f.code), f.schluessel) << f.code;
        EXPECT_EQ(f_ErgebnisCodeWert(f.code), f.wert) << f.code;
    }
}

TEST_F(Rechendienste, SonderZeilenAmEndeEntfernen) {
    rtl::TStringList liste;
    for (const char* z : {"-3;;00;;;;Kopf", "1000;;00;", "-2", "1001;;00;", "-2;", "-3;;00;;;;Kopf", "-2"})
        liste.Add(z);
    // Removal runs from the end and stops at the first ordinary line, here 1001, so the earlier
    // header and separator stay.
    CalcServices().SonderZeilenEntfernen(liste);
    std::vector<std::string> rest;
    for (int i = 0; i < liste.Count(); ++i)
        rest.push_back(liste.Strings(i));
    EXPECT_EQ(rest, (std::vector<std::string>{"-3;;00;;;;Kopf", "1000;;00;", "-2", "1001;;00;"}));

    rtl::TStringList nurTrenner;
    nurTrenner.Add("-2");
    CalcServices().SonderZeilenEntfernen(nurTrenner);
    EXPECT_EQ(nurTrenner.Count(), 0);
}

} // namespace
