// Calculation remarks: slots of result kinds, installation rooms and the general slot,
// with their limits, exclusions and the assembled texts.
#include "model/remarks.h"

#include "calc/calc_state.h"
#include "tests/calc/calc_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ofenix;
using namespace calctest;

namespace {

using TP = std::vector<std::string>;

// Fixture for the remark slots. It registers the message texts before each test, so a test can
// compare the assembled text of a slot as one whole string and see order, separators and filled-in
// parameters at once.
class Bemerkung : public Rechnung {
  protected:
    void SetUp() override {
        Rechnung::SetUp();
        // Number 92000 + n reads "Bn", so 92021 gives "B21", one text more than a slot takes.
        for (int nr = 1; nr <= 21; ++nr)
            Meldung(92000 + nr, "B" + std::to_string(nr));
        Meldung(92100, "%% und %% und %%");
        // This number does not fit into 32 bits, so a remark number cut down to int anywhere on
        // its way would miss its text.
        Meldung(9000000001, "Gross %%");
    }
    // Takes the number before the parameters, unlike P_BemerkungHinzu. An ausschluss of 0 excludes
    // nothing; any other value names a remark that must not appear in the same slot.
    static void Hinzu(int slot, long long nr, const TP& p = {}, long long ausschluss = 0) {
        P_BemerkungHinzu(slot, p, nr, ausschluss);
    }
};

TEST_F(Bemerkung, HoechstensZwanzigJeSlotInDerReihenfolge) {
    // The 21st remark is the one dropped. The earlier ones are not pushed out, so the text runs
    // from B1 to B20.
    for (int nr = 1; nr <= 21; ++nr)
        Hinzu(4, 92000 + nr);
    EXPECT_EQ(Bemerkungen[4].Anzahl, 20);
    std::string soll;
    // The line break goes before each entry but the first, so the expected text has none at its
    // end.
    for (int nr = 1; nr <= 20; ++nr)
        soll += (nr > 1 ? "\r\n" : "") + std::string("B") + std::to_string(nr);
    EXPECT_EQ(P_BemerkungenKomponenteText(4, false), soll);
}

TEST_F(Bemerkung, GleicheNummerAendertNichts) {
    Hinzu(0, 92100, {"a", "b", "c"});
    // Differs from the first call in parameters and exclusion, and neither is taken over: the text
    // keeps a, b, c and the exclusion list stays empty.
    Hinzu(0, 92100, {"x", "y", "z"}, 92001);
    EXPECT_EQ(Bemerkungen[0].Anzahl, 1);
    EXPECT_EQ(Bemerkungen[0].Ausschluss, "");
    EXPECT_EQ(P_BemerkungenKomponenteText(0, false), "a und b und c");
}

TEST_F(Bemerkung, ParameterUndPlatzhalter) {
    // An empty parameter keeps its place in a result-kind slot; surplus "%%" stay, surplus
    // parameters are ignored.
    Hinzu(1, 92100, {"a", "", "c"});
    Hinzu(2, 92100, {"a"});
    Hinzu(3, 92002, {"a", "b"});
    Hinzu(5, 9000000001, {"x"});
    // Parameters are stored joined by ";". The empty one leaves ";;", which is why "c" still
    // reaches the third "%%".
    EXPECT_EQ(Bemerkungen[1].Parameter[1], "a;;c");
    EXPECT_EQ(P_BemerkungenKomponenteText(1, false), "a und  und c");
    EXPECT_EQ(P_BemerkungenKomponenteText(2, false), "a und %% und %%");
    EXPECT_EQ(P_BemerkungenKomponenteText(3, false), "B2");
    EXPECT_EQ(P_BemerkungenKomponenteText(5, false), "Gross x");

    // The room and general slots drop empty parameters.
    P_LvbBemerkungHinzu(2, 1, 92100, TP{"a", "", "c"}, 0);
    // With the empty parameter dropped, "c" moves up to the second "%%" and the third stays
    // unfilled.
    EXPECT_EQ(P_LvbBemerkungenText(2, 1, false), "a und c und %%");
    P_AllgBemerkungHinzu(92100, TP{"", "b"}, 0);
    EXPECT_EQ(P_AllgBemerkungenText(false), "b und %% und %%");
}

TEST_F(Bemerkung, SlotlisteOderAlle) {
    const int zwei[] = {3, 5};
    P_BemerkungMelden(92001, zwei, TP{}, false, 0);
    EXPECT_EQ(Bemerkungen[3].Anzahl, 1);
    EXPECT_EQ(Bemerkungen[5].Anzahl, 1);
    // Slot 4 lies between the two listed ones and stays empty: the array is a list of slots, not a
    // range.
    EXPECT_EQ(Bemerkungen[4].Anzahl, 0);
    EXPECT_FALSE(BemerkungenNeu);

    // The single entry 99 stands for every slot from 0 to 40.
    const int alle[] = {99};
    P_BemerkungMelden(92002, alle, TP{}, true, 0);
    for (int slot = 0; slot <= 40; ++slot)
        EXPECT_TRUE(f_KomponenteHatBemerkungen(slot)) << slot;
    EXPECT_TRUE(BemerkungenNeu);
    // A later remark without the flag keeps it set.
    P_BemerkungMelden(92003, zwei, TP{}, false, 0);
    EXPECT_TRUE(BemerkungenNeu);

    P_BemerkungenKomponenteLoeschen(3);
    EXPECT_FALSE(f_KomponenteHatBemerkungen(3));
    EXPECT_TRUE(f_BemerkungenVorhanden());
    P_BemerkungenLoeschen();
    EXPECT_FALSE(f_BemerkungenVorhanden());
    // 41 is one past the last slot and is answered with false.
    EXPECT_FALSE(f_KomponenteHatBemerkungen(41));
}

TEST_F(Bemerkung, AusschlussGiltAuchRueckwirkend) {
    // 92003 excluded by the first remark that excludes anything; 92002 excluded after it
    // was added.
    Hinzu(7, 92001, {}, 92003);
    Hinzu(7, 92002);
    Hinzu(7, 92003);
    Hinzu(7, 92004, {}, 92002);
    // Each excluded number is stored between its own slashes, hence the double slash where two
    // meet. The delimiters on both sides tell a whole number from a part of a longer one.
    EXPECT_EQ(Bemerkungen[7].Ausschluss, "/92003//92002/");
    // 92003 is kept out by an exclusion made before it came, 92002 by one made after it was
    // already in the slot.
    EXPECT_EQ(P_BemerkungenKomponenteText(7, false), "B1\r\nB4");
    // The flag doubles the line break, which puts a blank line between the remarks.
    EXPECT_EQ(P_BemerkungenKomponenteText(7, true), "B1\r\n\r\nB4");
}

TEST_F(Bemerkung, AlleSlotsJedeNummerEinmal) {
    Hinzu(0, 92002);
    Hinzu(0, 92001);
    Hinzu(6, 92001);
    Hinzu(6, 92003);
    Hinzu(9, 92004, {}, 92003);
    Hinzu(9, 92003);
    // Slots are read in ascending order and a number counts at its first place, so B1 from slot 6
    // is not repeated. B3 appears although slot 9 excludes it, because an exclusion holds only
    // within its own slot and slot 6 has none.
    EXPECT_EQ(P_BemerkungenAlleText(false, 0), "B2\r\nB1\r\nB3\r\nB4");
    // The second argument names one number to leave out; 0 leaves out none.
    EXPECT_EQ(P_BemerkungenAlleText(false, 92001), "B2\r\nB3\r\nB4");
}

TEST_F(Bemerkung, RaumSlots) {
    // The same number may stand twice in a room slot.
    P_LvbBemerkungHinzu(30, 2, 92001, TP{}, 0);
    P_LvbBemerkungHinzu(30, 2, 92001, TP{}, 0);
    EXPECT_EQ(LvbBemerkungen[30][2].Anzahl, 2);
    EXPECT_EQ(P_LvbBemerkungenText(30, 2, false), "B1\r\nB1");
    EXPECT_TRUE(f_LvbHatBemerkungen(30, 2));
    // A neighbouring index, an index past the second and a room past 30 all answer false, although
    // slot 30/2 is filled.
    EXPECT_FALSE(f_LvbHatBemerkungen(30, 1));
    EXPECT_FALSE(f_LvbHatBemerkungen(30, 3));
    EXPECT_FALSE(f_LvbHatBemerkungen(31, 2));
    P_LvbBemerkungHinzu(31, 1, 92001, TP{}, 0); // no such room: nothing
    P_LvbBemerkungenLoeschen(30, 2);
    EXPECT_FALSE(f_LvbHatBemerkungen(30, 2));

    // The general slot keeps each number once.
    P_AllgBemerkungHinzu(92001, TP{}, 0);
    P_AllgBemerkungHinzu(92001, TP{}, 0);
    EXPECT_EQ(AllgBemerkungen.Anzahl, 1);
    EXPECT_TRUE(f_AllgBemerkungenVorhanden());
    P_AllgBemerkungenLoeschen();
    EXPECT_FALSE(f_AllgBemerkungenVorhanden());
}

} // namespace
