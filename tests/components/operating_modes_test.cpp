#include "components/operating_modes.h"

#include "component_fixture.h"
#include "model/element_numbering.h"
#include "model/flow_paths.h"

using namespace ofenix;

namespace {

class Betriebsweise : public komponententest::ModellTest {
  protected:
    // One heat generator with a smallest-output stage; the chimney has one section on
    // record 1 and the system no connecting piece.
    void SetUp() override {
        ModellTest::SetUp();
        Anlage(1);
        W(1).Kategorie.Nr = 30;
        W(1).QNminAngegeben.Wert = 2;
        W(1).PW[1].Wert = 5;
        W(1).PW[2].Wert = 10;
        EDaten->E2B.SManEN = 1;
        EDaten->E2B.SManES[1].Text = "1";
        TKonzepE& k = EDaten->KonzepE;
        k.Betriebsweise.Status = 1;
        k.BetriebsweiseW.Status = 1;
    }
};

TEST_F(Betriebsweise, UeberdruckNurInDerKleinstenLeistung) {
    W(1).PW[1].Wert = -3;
    EXPECT_TRUE(f_WerzMitUeberdruck(1));
    EXPECT_FALSE(f_Werz1UeberdruckAlleStufen());
    EXPECT_TRUE(f_IstUeberdruckBetrieb(0));
    EXPECT_EQ(EDaten->KonzepE.Betriebsweise.Nr, 2); // written back
    // Without a smallest-output stage only the nominal stage counts.
    W(1).QNminAngegeben.Wert = 1;
    EXPECT_FALSE(f_IstUeberdruckBetrieb(0));
    EXPECT_EQ(EDaten->KonzepE.Betriebsweise.Nr, 1);
    W(1).PW[2].Wert = -1;
    EXPECT_TRUE(f_Werz1UeberdruckAlleStufen());
}

TEST_F(Betriebsweise, UnterdruckKlasseVerhindertUeberdruck) {
    W(1).PW[2].Wert = -20;
    EXPECT_TRUE(f_IstUeberdruckBetrieb(0));
    EDaten->AKManE[1].NPH.Nr = 11;
    EXPECT_FALSE(f_SchornsteinOhneUnterdruckKlasse());
    EXPECT_FALSE(f_IstUeberdruckBetrieb(0));
    EDaten->AKManE[1].NPH.Nr = 20;
    EXPECT_TRUE(f_IstUeberdruckBetrieb(0));
}

TEST_F(Betriebsweise, VerbindungsstueckeUndIhreKlasse) {
    EXPECT_FALSE(f_MitVerbindungsstueck());
    EDaten->E2B.VManEN = 1;
    EDaten->E2B.VManES[1].Text = "1";
    EDaten->AKManE[34].NPH.Nr = 10;
    EXPECT_TRUE(f_VerbOhneUnterdruckKlasse()); // no connecting pieces at all
    EDaten->VerbstVorhanden.Wert = 2;
    EXPECT_FALSE(f_VerbOhneUnterdruckKlasse());
    EDaten->AKManE[34].NPH.Nr = 30;
    EXPECT_TRUE(f_VerbOhneUnterdruckKlasse());
}

TEST_F(Betriebsweise, WaermetauscherZaehltZumZugbedarf) {
    W(1).PW[2].Wert = 0;
    EDaten->WTE[1].Vorh.Wert = 2;
    EDaten->WTE[1].dP[2].Wert = -4;
    EXPECT_TRUE(f_WerzMitUeberdruck(1));
    EDaten->WTE[1].dP[2].Wert = 4;
    EXPECT_FALSE(f_WerzMitUeberdruck(1));
}

TEST_F(Betriebsweise, BenutzerCodeZaehltMitEinerstelle) {
    TAuswahl& b = EDaten->KonzepE.Betriebsweise;
    b.Status = 0;
    b.Nr = 12;
    EXPECT_TRUE(f_IstUeberdruckBetrieb(0));
    EXPECT_EQ(b.Nr, 12);
    P_BetriebsweiseZuruecksetzen(0);
    EXPECT_EQ(b.Nr, 2);
    b.Nr = 21;
    EXPECT_FALSE(f_IstUeberdruckBetrieb(0));
}

TEST_F(Betriebsweise, AuftragDesAutomatikModus) {
    W(1).PW[2].Wert = -20;
    AutomatikModus = true;
    AutomatikAuftrag = {9, true, false, true};
    EXPECT_FALSE(f_IstUeberdruckBetrieb(0));
    EXPECT_TRUE(f_IstFeuchtBetrieb(-1));
    EXPECT_EQ(EDaten->KonzepE.Betriebsweise.Nr, 0); // the project is not touched
    AutomatikAuftrag.VorgabeAktiv = false;
    EXPECT_TRUE(f_IstUeberdruckBetrieb(0));
}

TEST_F(Betriebsweise, FeuchtNurWennAlleAbschnitteBestaendig) {
    EDaten->AKManE[1].FU.Nr = 2;
    EXPECT_TRUE(f_IstFeuchtBetrieb(-1));
    EXPECT_EQ(EDaten->KonzepE.BetriebsweiseW.Nr, 2);
    // The extension piece in use but not moisture resistant: dry.
    EDaten->KonzepE.Verlaengerung.Wert = 2;
    EXPECT_FALSE(f_IstFeuchtBetrieb(-1));
    EDaten->AKManE[33].FU.Nr = 2;
    EXPECT_TRUE(f_IstFeuchtBetrieb(-1));
    // The existing chimney of a running calculation never is.
    BDaten->Block[4].VarBit4 = 1;
    EXPECT_TRUE(f_IstFeuchtBetrieb(4)); // no calculation running
    BerechnungLaeuft = true;
    EXPECT_FALSE(f_IstFeuchtBetrieb(4));
    EXPECT_TRUE(f_IstFeuchtBetrieb(3));
    EXPECT_TRUE(f_IstFeuchtBetrieb(-1));
}

TEST_F(Betriebsweise, AlleWerzUnterdruck) {
    Anlage(2);
    W(2).Kategorie.Nr = 30;
    W(2).PW[2].Wert = 0;
    EXPECT_TRUE(f_AlleWerzUnterdruck());
    W(2).Kategorie.Nr = 10; // a fan needs a positive value
    EXPECT_FALSE(f_AlleWerzUnterdruck());
    W(2).PW[2].Wert = 1;
    EXPECT_TRUE(f_AlleWerzUnterdruck());
    W(1).PW[1].Wert = -1; // stage 1 is calculated for heat generator 1
    EXPECT_FALSE(f_AlleWerzUnterdruck());
}

TEST_F(Betriebsweise, AbschnittMitUeberdruckWerz) {
    Anlage(2);
    W(2).Kategorie.Nr = 30;
    W(2).PW[2].Wert = -5;
    // Heat generators 1 and 2 pass connecting piece 3 (record 34); only 2 passes piece 2.
    EDaten->E2B.VManEN = 2;
    EDaten->E2B.VManES[1].Text = "3";
    EDaten->E2B.VManES[2].Text = "2";
    for (int a : {1, 2}) {
        TWegFolge& weg = Stroemungswege[a].Abgasweg;
        weg.Element[1] = a + 33;
        weg.Art[1] = 'V';
        weg.Element[2] = 36;
        weg.Art[2] = 'V';
        weg.Element[3] = 1;
        weg.Art[3] = 'S';
    }
    EXPECT_TRUE(f_AbsMitUeberdruckWerz(35));  // record 2: heat generator 2 only
    EXPECT_FALSE(f_AbsMitUeberdruckWerz(34)); // record 1: both, heat generator 1 without
    EXPECT_FALSE(f_AbsMitUeberdruckWerz(1));  // chimney section 1: both
    W(1).PW[2].Wert = -1;
    EXPECT_TRUE(f_AbsMitUeberdruckWerz(1));
    EXPECT_FALSE(f_AbsMitUeberdruckWerz(2)); // no path passes section 2
    Stroemungswege = {};
}

} // namespace
