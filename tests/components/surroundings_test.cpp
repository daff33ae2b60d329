/*
 * Checks how ambient temperatures, the flow safety factor and the air values of the calculation
 * data get their standard values. The tests fill the shared records EDaten and BDaten, call a
 * component function and read the fields back. Control runs through the status words:
 * P_UmgebungsTempSperren derives them from the two standard choices, and the setting functions
 * then overwrite only fields left automatic. The lock step therefore has to come before the values
 * are set.
 */
#include "components/surroundings.h"

#include "component_fixture.h"

using namespace ofenix;

namespace {

class Umgebung : public komponententest::ModellTest {
  protected:
    // Standard values chosen, every field automatic.
    static void StandardGewaehlt() {
        TUmgE& u = EDaten->UmgE;
        u.TuStandard.Wert = 2;
        u.TxStandard.Wert = 2;
        P_UmgebungsTempSperren();
    }
    // The same whole offset of 273 is taken off, so 288 K gives exactly 15 and exact comparison
    // works.
    static double C(const TRealWert& w) { return w.Wert - 273; }
};

// The two choices act independently: TuStandard governs TuD, Tuo and TuFKW, TxStandard governs TuV
// and the NL fields. A 2 gives 131, a 1 puts the status back to 0.
TEST_F(Umgebung, SperrenSetztDieZustandswoerter) {
    TUmgE& u = EDaten->UmgE;
    u.TuStandard.Wert = 2;
    P_UmgebungsTempSperren();
    EXPECT_EQ(u.TuD.Status, 131);
    EXPECT_EQ(u.Tuo.Status, 131);
    EXPECT_EQ(u.TuFKW[3].Status, 131);
    EXPECT_EQ(u.TuV[0].Status, 0);
    EXPECT_EQ(EDaten->NL.H2oRel.Status, 0);
    u.TuStandard.Wert = 1;
    u.TxStandard.Wert = 2;
    P_UmgebungsTempSperren();
    EXPECT_EQ(u.TuD.Status, 0);
    EXPECT_EQ(u.TuFKW[1].Status, 0);
    EXPECT_EQ(u.TuV[1].Status, 131);
    EXPECT_EQ(EDaten->NL.T.Status, 131);
}

TEST_F(Umgebung, OhneStandardWirdNichtsGeschrieben) {
    Anlage(1);
    TUmgE& u = EDaten->UmgE;
    // The 1 is a marker no standard value equals, so any write would show.
    for (TRealWert* f : {&u.TuD, &u.Tuo, &u.TuV[0], &u.TuV[1], &EDaten->NL.T, &EDaten->NL.H2oRel})
        Automatisch(*f, 1);
    u.TuStandard.Wert = 1;
    P_StandardUmgebungsTempSetzen(3);
    EXPECT_EQ(u.TuD.Wert, 1);
    EXPECT_EQ(u.Tuo.Wert, 1);
    EXPECT_EQ(u.TuV[0].Wert, 1);
    EXPECT_EQ(EDaten->NL.H2oRel.Wert, 1);
}

TEST_F(Umgebung, EingabeOhneAutomatikBleibt) {
    Anlage(1);
    StandardGewaehlt();
    TUmgE& u = EDaten->UmgE;
    // Entered after StandardGewaehlt, because the lock step writes the status words of these same
    // fields.
    Eingabe(u.Tuo, 250);
    Eingabe(u.TuV[1], 295);
    P_StandardUmgebungsTempSetzen(1);
    EXPECT_EQ(u.Tuo.Wert, 250);
    EXPECT_EQ(u.TuV[1].Wert, 295);
    EXPECT_EQ(u.TuD.Wert, 288);
    EXPECT_EQ(u.TuV[0].Wert, 288);
    EXPECT_EQ(EDaten->NL.T.Wert, 288);
    EXPECT_DOUBLE_EQ(EDaten->NL.H2oRel.Wert, 0.6);
}

TEST_F(Umgebung, TemperaturenNachFallUndNormoption) {
    struct Fall {
        int fall;
        bool option2;
        double TuD, Tuo, z1, z2, z3;
    };
    // Degrees Celsius. Among the cases listed under both options only case 3 differs: Tuo and
    // TuFKW[1] go from -15 to 0.
    const Fall faelle[] = {
        {1, false, 15, 0, 0, 0, 20},   {2, false, 15, -15, -15, 0, 20}, {3, false, 15, -15, -15, 0, 20},
        {6, false, 15, -15, -15, 0, 20}, {7, false, 15, 0, 0, 0, 20},  {3, true, 15, 0, 0, 0, 20},
        {2, true, 15, -15, -15, 0, 20},  {6, true, 15, -15, -15, 0, 20}, {1, true, 15, 0, 0, 0, 20},
    };
    for (const Fall& f : faelle) {
        // Without clearing, options set for one row would carry over to a later row that sets
        // none.
        komponententest::P_ZustandLeeren();
        Anlage(1);
        if (f.option2) Normoptionen(211, 212, 221, 222);
        StandardGewaehlt();
        P_StandardUmgebungsTempSetzen(f.fall);
        const TUmgE& u = EDaten->UmgE;
        const std::string was = "case " + std::to_string(f.fall) + (f.option2 ? " option 2" : " option 1");
        EXPECT_EQ(C(u.TuD), f.TuD) << was;
        EXPECT_EQ(C(u.Tuo), f.Tuo) << was;
        EXPECT_EQ(C(u.TuFKW[1]), f.z1) << was;
        EXPECT_EQ(C(u.TuFKW[2]), f.z2) << was;
        EXPECT_EQ(C(u.TuFKW[3]), f.z3) << was;
    }
    // Case 1 under the second option follows the wet operation.
    komponententest::P_ZustandLeeren();
    Anlage(1);
    Normoptionen(211, 212, 221, 222);
    // This alone turns the 0 of the table's last row into -15.
    EDaten->KonzepE.BetriebsweiseW.Nr = 2;
    StandardGewaehlt();
    P_StandardUmgebungsTempSetzen(1);
    EXPECT_EQ(C(EDaten->UmgE.Tuo), -15);
}

TEST_F(Umgebung, StroemungsSicherheit) {
    struct Fall {
        int hausIndustrie;
        int efb, mfb; // options of the calculation's kind
        int werz;
        int betriebsweise;
        double erwartet;
    };
    // With two heat generators the second option decides: 121/222 gives 1.1, 221/122 gives 1.2. In
    // the rows of kind 1, Betriebsweise matters instead: 111/112 gives 1.5 or 1.2.
    const Fall faelle[] = {
        {1, 111, 112, 1, 1, 1.5}, {1, 211, 212, 1, 1, 1.5}, {1, 211, 212, 2, 1, 1.5}, {1, 111, 112, 1, 2, 1.2},
        {2, 221, 222, 1, 1, 1.1}, {2, 121, 222, 2, 1, 1.1}, {2, 121, 122, 1, 2, 1.2}, {2, 221, 122, 2, 1, 1.2},
    };
    for (const Fall& f : faelle) {
        komponententest::P_ZustandLeeren();
        Anlage(f.werz, f.hausIndustrie);
        if (f.hausIndustrie == 1)
            Normoptionen(f.efb, f.mfb, 0, 0);
        else
            Normoptionen(0, 0, f.efb, f.mfb);
        EDaten->KonzepE.Betriebsweise.Nr = f.betriebsweise; // set by the user
        EXPECT_DOUBLE_EQ(f_StroemungsSicherheitStandard(), f.erwartet)
            << f.hausIndustrie << " " << f.efb << "/" << f.mfb << " " << f.werz << " heat generators";
    }
}

TEST_F(Umgebung, WerteSetzenNurMitBeidenBits) {
    Anlage(1);
    TUmgE& u = EDaten->UmgE;
    u.SE.Status = 1;
    u.SE.Wert = 1.3;
    P_UmgebungswerteSetzen(1);
    EXPECT_EQ(u.SE.Wert, 1.3);
    // Status 1 kept the entered 1.3; with 3 the standard 1.5 replaces it.
    u.SE.Status = 3;
    // No lock call here: P_UmgebungswerteSetzen must update the status words itself before it
    // writes Tuo.
    u.TuStandard.Wert = 2;
    P_UmgebungswerteSetzen(2);
    EXPECT_EQ(u.SE.Wert, 1.5);
    EXPECT_EQ(u.TuD.Status, 131);
    EXPECT_EQ(C(u.Tuo), -15);
}

TEST_F(Umgebung, LuftwerteDerRechendaten) {
    EDaten->NL.T.Wert = 290;
    // Leftover values, to show that initialising clears them while T is taken from NL.
    BDaten->Nebenluft.Koeff[2] = 5;
    BDaten->Nebenluft.CO2 = 0.1;
    P_LuftwerteInitialisieren();
    const TNebenluftWerte& n = BDaten->Nebenluft;
    EXPECT_EQ(n.T, 290);
    EXPECT_EQ(n.R, 288);
    EXPECT_EQ(n.CO2, 0);
    EXPECT_EQ(n.H2O, 0.011);
    EXPECT_EQ(n.Koeff[2], 0);
    EXPECT_EQ(n.Brennstoffwerte[1], 0);
}

} // namespace
