#include "model/address_records.h"

#include <gtest/gtest.h>

using namespace ofenix;

namespace {

// An address counts as given by its name, street and town lines only, and blanks are no text.
TEST(Adressen, VorhandenNurMitNameStrasseOderOrt) {
    TAdresse a;
    EXPECT_FALSE(f_AdresseVorhanden(a));
    a.Item[6].Text = "Telefon";
    a.Item[5].Text = "  ";
    EXPECT_FALSE(f_AdresseVorhanden(a));
    a.Item[5].Text = " 12345 Ort ";
    EXPECT_TRUE(f_AdresseVorhanden(a));
}

} // namespace
