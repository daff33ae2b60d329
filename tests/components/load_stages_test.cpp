/*
 * Checks how heat input, CO2, mass flow, temperature and pressures of a heat generator are derived
 * for its nominal stage (index 2) and its smallest-output stage (index 1). The tests write entered
 * or automatic fields into the shared model behind EDaten, call a single setter or the whole chain
 * in P_WerzAbgasWerteAbleiten, and read the record back. What is derived depends on status bits,
 * category, the choice of primary values and, for products, the catalogue record in WerzH. Since
 * the functions work on this global state, many steps start from what the step before left behind.
 */
#include "components/load_stages.h"

#include "component_fixture.h"
#include "components/flue_gas_properties.h"
#include "components/heat_generator_defaults.h"

#include <cmath>

using namespace ofenix;

namespace {

class Laststufen : public komponententest::ModellTest {
  protected:
    // One atmospheric gas appliance (category 31, natural gas) of 20 kW with every flue-gas
    // value automatic and the primary values heat input, CO2 and mass flow.
    static TWerzE& Gasgeraet() {
        Anlage(1);
        // With Nr 1 the efficiency, O2 and volume flow are computed from these primary values; Nr
        // 2 turns each pair round.
        AktComData1.AlterQFEta.Nr = 1;
        AktComData1.AlterCo2O2.Nr = 1;
        AktComData1.AltermV.Nr = 1;
        TWerzE& w = W(1);
        w.Kategorie.Nr = 31;
        w.Brennstoff.Nr = 20;
        w.xDispQN.Wert = 2;
        w.xDispQF.Wert = 2;
        Eingabe(w.QN[2], 20);
        // Stage 1 is marked automatic too, although no smallest output is stated. A test can then
        // show that the derivation skips it because the stage does not exist, not because of its
        // status.
        for (int s = 1; s <= 2; ++s)
            for (TRealWert* f : {&w.QF[s], &w.Co2W[s], &w.mW[s], &w.TW[s], &w.PW[s], &w.Beta})
                Automatisch(*f);
        return w;
    }
};

TEST_F(Laststufen, StufenDesWaermeerzeugers) {
    TWerzE& w = W(1);
    w.Kategorie.Nr = 30;
    // Without a stated smallest output the first stage is the nominal one, and a request for stage
    // 1 is answered with 2.
    EXPECT_EQ(f_ErsteLaststufe(1), 2);
    EXPECT_EQ(f_Laststufe(1, 1), 2);
    w.QNminAngegeben.Wert = 2;
    EXPECT_EQ(f_ErsteLaststufe(1), 1);
    EXPECT_EQ(f_Laststufe(1, 1), 1);
    // QNminAngegeben is still 2 here, so it is the category that takes the smallest stage away.
    for (int kat : {80, 91}) {
        w.Kategorie.Nr = kat;
        EXPECT_FALSE(f_WerzMitHerstellerLaststufen(1));
        EXPECT_EQ(f_Laststufe(1, 1), 2) << kat;
    }
    EDaten->WerzH[1].QNminAngegeben.Wert = 2;
    EDaten->WerzH[1].Kategorie.Nr = 30;
    EXPECT_TRUE(f_WerzHMitKleinsterLeistung(1));
}

TEST_F(Laststufen, AbleitungEinesGasgeraets) {
    TWerzE& w = Gasgeraet();
    P_WerzAbgasWerteAbleiten(1);
    // For 20 kW eta = 0.85 + 0.01 * 1.30103 = 0.86301, and 20 / 0.86301 = 23.1747 is stored as
    // 23.17.
    const double eta = 0.85 + 0.01 * std::log10(20.0);
    EXPECT_DOUBLE_EQ(w.QF[2].Wert, f_Gerundet(2, 20 / eta));
    EXPECT_DOUBLE_EQ(w.QF[2].Wert, 23.17);
    // Worked back from the rounded heat input: 20 / 23.17 = 0.86318, stored as 0.8632. The
    // standard efficiency itself would round to 0.8630.
    EXPECT_DOUBLE_EQ(w.Eta[2].Wert, 0.8632);
    EXPECT_EQ(w.Eta[2].Status, w.QF[2].Status); // follows its primary value
    EXPECT_DOUBLE_EQ(w.Co2W[2].Wert, 0.07);
    // The pair fits O2 = 0.21 * (1 - CO2 / 0.12): 0.21 * (1 - 0.07 / 0.12) = 0.0875.
    EXPECT_DOUBLE_EQ(w.O2W[2].Wert, 0.0875);
    EXPECT_DOUBLE_EQ(w.mW[2].Wert, 0.017); // 0.85 g/s per kW
    // The volume flow needs both the mass flow and the CO2, so these have to be settled before it.
    EXPECT_DOUBLE_EQ(w.VW[2].Wert, f_VolumenstromAusMassenstrom(20, 0.017, 0.07, 0));
    EXPECT_DOUBLE_EQ(w.VW[2].Wert, 48.6);
    EXPECT_EQ(w.TW[2].Wert, 523);
    EXPECT_EQ(w.HGV[2].Wert, 9);
    EXPECT_EQ(w.PWG[2].Wert, 0);
    EXPECT_EQ(w.PW[2].Wert, 9);
    EXPECT_EQ(w.KondensGrad[2].Wert, 0);
    EXPECT_EQ(w.KondensMenge[2].Wert, 0);
    // The zero is a derived result, so bits 128 and 1 must both be set; the mask leaves the other
    // bits open.
    EXPECT_EQ(w.KondensMenge[2].Status & 129, 129);
    EXPECT_EQ(EDaten->RSSE[1].Vorh.Wert, 1); // no mechanical draught
    EXPECT_EQ(w.Beta.Wert, 0.9);
    // Only the nominal stage is derived.
    EXPECT_EQ(w.QF[1].Wert, 0);
    EXPECT_EQ(w.TW[1].Wert, 0);

    // Running it again changes nothing.
    const TWerzE vorher = w;
    // The second run starts from values that are already rounded. If a primary value were worked
    // back from its rounded secondary one, the numbers could drift, so values and status words are
    // compared exactly with the copy.
    P_WerzAbgasWerteAbleiten(1);
    for (int s = 1; s <= 2; ++s)
        for (auto feld : {&TWerzE::QF, &TWerzE::Eta, &TWerzE::Co2W, &TWerzE::O2W, &TWerzE::mW, &TWerzE::VW,
                          &TWerzE::TW, &TWerzE::PW, &TWerzE::PWG, &TWerzE::HGV, &TWerzE::KondensMenge}) {
            EXPECT_EQ((w.*feld)[s].Wert, (vorher.*feld)[s].Wert);
            EXPECT_EQ((w.*feld)[s].Status, (vorher.*feld)[s].Status);
        }
}

TEST_F(Laststufen, AbleitungMitKleinsterLeistungUndSekundaerwerten) {
    TWerzE& w = Gasgeraet();
    w.QNminAngegeben.Wert = 2;
    Eingabe(w.QN[1], 8);
    // The efficiency, the O2 and the volume flow are the entered values now.
    AktComData1.AlterQFEta.Nr = 2;
    AktComData1.AlterCo2O2.Nr = 2;
    AktComData1.AltermV.Nr = 2;
    for (int s = 1; s <= 2; ++s) {
        Eingabe(w.Eta[s], 0.9);
        Eingabe(w.O2W[s], 0.105);
        Eingabe(w.VW[s], 36);
    }
    // Replaces the 0.9 of the loop in the nominal stage alone, so one run covers an efficiency of
    // zero in stage 2 and a normal division in stage 1, 8 / 0.9 = 8.89.
    Eingabe(w.Eta[2], 0);
    P_WerzAbgasWerteAbleiten(1);
    EXPECT_TRUE(f_Undefiniert(w.QF[2].Wert)); // an entered efficiency of 0
    EXPECT_EQ(w.QF[2].Status, 0);
    EXPECT_DOUBLE_EQ(w.QF[1].Wert, 8.89);
    // The same relation as for the primary CO2, solved the other way: 0.12 * (1 - 0.105 / 0.21) =
    // 0.06.
    EXPECT_DOUBLE_EQ(w.Co2W[1].Wert, 0.06);
    EXPECT_DOUBLE_EQ(w.mW[1].Wert, f_MassenstromAusVolumenstrom(20, 36, 0.06, 0));
    EXPECT_EQ(w.TW[1].Wert, 523);
    // The exact result 9 * 0.16 = 1.44 is rounded to one decimal.
    EXPECT_DOUBLE_EQ(w.HGV[1].Wert, 1.4); // 9 Pa at (8/20)^2
}

TEST_F(Laststufen, SonderkategorieOhneUndefinierteWerte) {
    Anlage(1);
    TWerzE& w = W(1);
    w.Kategorie.Nr = 100;
    w.Brennstoff.Nr = 101;
    for (int s = 1; s <= 2; ++s) {
        // The fields start with the marker Undefiniert to show that category 100 replaces it with
        // usable numbers instead of passing it on.
        for (TRealWert* f : {&w.QN[s], &w.Eta[s], &w.Co2W[s], &w.O2W[s], &w.mW[s], &w.VW[s], &w.PW[s], &w.PWX[s],
                             &w.PWG[s], &w.HGV[s], &w.KondensGrad[s], &w.KondensMenge[s], &w.RelFeu[s], &w.TW[s]})
            Eingabe(*f, Undefiniert);
    }
    P_WerzAbgasWerteAbleiten(1);
    for (int s = 1; s <= 2; ++s) {
        for (TRealWert* f : {&w.QN[s], &w.Eta[s], &w.Co2W[s], &w.O2W[s], &w.PWX[s], &w.KondensGrad[s], &w.RelFeu[s]})
            EXPECT_EQ(f->Wert, 0) << s;
        // The temperature falls back to 273 K, which is 0 °C, and not to a bare 0 like the other
        // fields.
        EXPECT_EQ(w.TW[s].Wert, 273) << s;
    }
    EXPECT_EQ(w.mW[2].Wert, 0);
    EXPECT_EQ(w.PW[2].Wert, 0);
}

// An open fireplace 80 x 60 cm open on one side with a 300 mm outlet: 0.48 m2 give
// 0.48 * 500 / 3600 = 0.06667 kg/s; at sea level rho = 97000 / (288 * 353) = 0.954 kg/m3,
// A = 0.0707 m2, so PW = 0.06667^2 * 1.5 / 2 / 0.954 / 0.0707^2 = 0.7 Pa. The result and the
// printout show the magnitude PWX, which must follow, not keep the kind before's value.
TEST_F(Laststufen, OffenerKaminZeigtSeinenZugbedarf) {
    Anlage(1);
    TWerzE& w = W(1);
    w.Kategorie.Nr = 80;
    w.Brennstoff.Nr = 80;
    w.OKSeiten.Nr = 1;
    w.OKBoForm.Nr = 4;
    w.OKOeForm.Nr = 4;
    w.OKBoA.Wert = 0.8;
    w.OKOeH.Wert = 0.6;
    for (TRealWert* f : {&w.Co2W[2], &w.mW[2], &w.TW[2], &w.PW[2]})
        Automatisch(*f);
    w.QS[1].AlterXY.Nr = 1;
    w.QS[1].QForm.Nr = 1; // round
    w.QS[1].QX.Wert = 0.3;
    w.QS[1].QY.Wert = 0.3;
    w.QS[1].QZ.Nr = 1;
    EDaten->UmgE.SE.Wert = 1.5;
    Eingabe(w.PWX[2], 5); // the magnitude of the kind chosen before
    // Together with the magnitude 5 this stands for a PW of -5 Pa, so both the magnitude and the
    // sign have to be overwritten.
    w.PWXFak.Nr = -1;

    P_WerzAbgasWerteAbleiten(1);
    EXPECT_DOUBLE_EQ(w.mW[2].Wert, 0.06667);
    EXPECT_DOUBLE_EQ(w.PW[2].Wert, 0.7);
    EXPECT_DOUBLE_EQ(w.PWX[2].Wert, 0.7);
    EXPECT_EQ(w.PWXFak.Nr, 1);
}

TEST_F(Laststufen, DruckwerteAbgleichen) {
    Anlage(1);
    TWerzE& w = W(1);
    w.QN[2].Wert = 20;
    // Sets the three pressures of stage 2 together so that each case starts from a known triple.
    // Balancing restores HGV = PW + PWG; the last argument names the field just edited, and
    // together with the category it decides which of the others gives way.
    auto druck = [&w](double pw, double pwg, double hgv) {
        w.PW[2].Wert = pw;
        w.PWG[2].Wert = pwg;
        w.HGV[2].Wert = hgv;
    };
    // Without mechanical draught an edited fan share goes back to 0 and HGV follows PW.
    w.Kategorie.Nr = 31;
    // The triple already balances (6 + 20 = 26), so it is the category that forces the change and
    // not a wrong sum.
    druck(6, 20, 26);
    P_WerzDruckwerteAbgleichen(1, 2, 'E', "PWG");
    EXPECT_EQ(w.PWG[2].Wert, 0);
    EXPECT_EQ(w.HGV[2].Wert, 6);
    EXPECT_EQ(w.PW[2].Wert, 6);
    // With a fan a negative PW stays and the fan share takes the difference.
    w.Kategorie.Nr = 20;
    // The total of 25 is kept, so the fan share becomes 25 - (-10) = 35.
    druck(-10, 0, 25);
    P_WerzDruckwerteAbgleichen(1, 2, 'E', "PW");
    EXPECT_EQ(w.PW[2].Wert, -10);
    EXPECT_EQ(w.PWG[2].Wert, 35);
    EXPECT_EQ(w.HGV[2].Wert, 25);
    // A missing total takes the standard value (30 Pa at 20 kW).
    druck(10, 0, Undefiniert);
    // Once the total is 30, the fan share is the rest, 30 - 10 = 20. The standard value depends on
    // the output, which is why QN[2] was set at the top.
    P_WerzDruckwerteAbgleichen(1, 2, 'E', "PW");
    EXPECT_EQ(w.HGV[2].Wert, 30);
    EXPECT_EQ(w.PWG[2].Wert, 20);
    // A fan share above the total: the total becomes PW.
    druck(40, 0, 30);
    // 30 - 40 would make the fan share -10. It stops at 0, and the total is raised to 40 so that
    // the sum still holds.
    P_WerzDruckwerteAbgleichen(1, 2, 'E', "PW");
    EXPECT_EQ(w.PWG[2].Wert, 0);
    EXPECT_EQ(w.HGV[2].Wert, 40);
    // Without draught a negative PW is 0.
    w.Kategorie.Nr = 31;
    druck(-5, 0, 3);
    P_WerzDruckwerteAbgleichen(1, 2, 'E', "PW");
    EXPECT_EQ(w.PW[2].Wert, 0);
    EXPECT_EQ(w.HGV[2].Wert, 0);
    // HGV edited: PW follows; without draught not below 0.
    druck(4, 0, 7);
    P_WerzDruckwerteAbgleichen(1, 2, 'E', "HGV");
    EXPECT_EQ(w.PW[2].Wert, 7);
    w.Kategorie.Nr = 20;
    // A total below zero is replaced by the standard 30 Pa. As HGV is the edited field, the fan
    // share of 10 stays and PW takes the rest, 30 - 10 = 20.
    druck(4, 10, -1);
    P_WerzDruckwerteAbgleichen(1, 2, 'E', "HGV");
    EXPECT_EQ(w.HGV[2].Wert, 30);
    EXPECT_EQ(w.PW[2].Wert, 20);
    // The catalogue record is balanced on its own.
    EDaten->WerzH[1].Kategorie.Nr = 31;
    EDaten->WerzH[1].PWG[2].Wert = 5;
    EDaten->WerzH[1].PW[2].Wert = 3;
    P_WerzDruckwerteAbgleichen(1, 2, 'H', "PWG");
    EXPECT_EQ(EDaten->WerzH[1].PWG[2].Wert, 0);
    EXPECT_EQ(EDaten->WerzH[1].HGV[2].Wert, 3);
    // Still 20 from the case before: with 'H' the catalogue record changes and the appliance in
    // the project does not.
    EXPECT_EQ(w.PW[2].Wert, 20);
}

TEST_F(Laststufen, UeberdruckOhneWerzWirdAbgeschaltet) {
    Anlage(1);
    MeldungenAktiv = true;
    // The words einem and mehreren let the checks below tell the message for one appliance from
    // the message for several.
    MeldungsListe.Add("20174;;Kein Ueberdruck bei einem Waermeerzeuger");
    MeldungsListe.Add("20176;;Kein Ueberdruck bei mehreren Waermeerzeugern");
    TWerzE& w = W(1);
    w.Kategorie.Nr = 20;
    w.QN[2].Wert = 20;
    // A stored sign of -1 meeting a PW that is no longer negative is what sets off the switch to
    // mode 1.
    w.PWXFak.Nr = -1;
    EDaten->KonzepE.Betriebsweise.Nr = 2;
    w.PW[2].Wert = 0;
    w.HGV[2].Wert = 30;
    P_WerzDruckwerteAbgleichen(1, 2, 'E', "PW");
    EXPECT_EQ(w.PWXFak.Nr, 1);
    EXPECT_EQ(EDaten->KonzepE.Betriebsweise.Nr, 1);
    EXPECT_TRUE(MeldRec.Vorbereitet);
    EXPECT_EQ(MeldRec.Art, MeldungAchtung);
    EXPECT_NE(MeldRec.Text.find("einem"), std::string::npos);
    // Once switched, a second edit prepares nothing.
    MeldRec = {};
    // The mode is put back to 2 while the sign stays at 1. That nothing happens now shows that the
    // change of sign is the trigger, not the mode alone.
    EDaten->KonzepE.Betriebsweise.Nr = 2;
    P_WerzDruckwerteAbgleichen(1, 2, 'E', "PW");
    EXPECT_FALSE(MeldRec.Vorbereitet);
    EXPECT_EQ(EDaten->KonzepE.Betriebsweise.Nr, 2);
    // Another appliance still needing positive pressure keeps the mode.
    Anlage(2);
    W(2).Kategorie.Nr = 20;
    W(2).PW[2].Wert = -15;
    // The sign must be -1 again, or the edit would do nothing for the reason shown above and the
    // -15 Pa of appliance 2 would not be tested.
    w.PWXFak.Nr = -1;
    P_WerzDruckwerteAbgleichen(1, 2, 'E', "PW");
    EXPECT_EQ(EDaten->KonzepE.Betriebsweise.Nr, 2);
    W(2).PW[2].Wert = 5;
    w.PWXFak.Nr = -1;
    P_WerzDruckwerteAbgleichen(1, 2, 'E', "PW");
    EXPECT_EQ(EDaten->KonzepE.Betriebsweise.Nr, 1);
    EXPECT_NE(MeldRec.Text.find("mehreren"), std::string::npos);
}

TEST_F(Laststufen, DruckwerteAusDemKatalog) {
    Anlage(1);
    TWerzE& w = W(1);
    w.Kategorie.Nr = 20;
    w.Hersteller.Nr = 1;
    w.Typ.Nr = 1;
    w.QNminAngegeben.Wert = 2;
    // With Hersteller and Typ set the appliance counts as a catalogue product, so its pressures
    // are interpolated from this record over the output.
    TWerzE& h = EDaten->WerzH[1];
    h.QN[1].Wert = 10;
    h.QN[2].Wert = 30;
    h.PW[1].Wert = 4;
    h.PW[2].Wert = 12;
    h.HGV[1].Wert = 40;
    h.HGV[2].Wert = 80;
    for (int s = 1; s <= 2; ++s)
        Automatisch(w.PW[s]);
    Eingabe(w.QN[2], 20);
    Eingabe(w.QN[1], 5);
    P_WerzDruckwerteSetzen(1, 2, true);
    // 20 kW lies halfway between 10 and 30 kW: PW = 4 + 0.5 * 8 = 8 and HGV = 40 + 0.5 * 40 = 60.
    // The fan share is not interpolated but is the rest, 60 - 8 = 52.
    EXPECT_EQ(w.PW[2].Wert, 8);
    EXPECT_EQ(w.HGV[2].Wert, 60);
    EXPECT_EQ(w.PWG[2].Wert, 52);
    P_WerzDruckwerteSetzen(1, 1, true); // below the smallest catalogue output: through 0
    EXPECT_EQ(w.PW[1].Wert, 2);
    // This is the telling check: 40 * 5 / 10 = 20, while extending the line between the two
    // catalogue points would give 30. PW would come out as 2 either way.
    EXPECT_EQ(w.HGV[1].Wert, 20);
    w.Kategorie.Nr = 31; // no mechanical draught
    P_WerzDruckwerteSetzen(1, 2, true);
    EXPECT_EQ(w.PWG[2].Wert, 0);
    // The interpolated total of 60 is given up, because with a fan share of 0 the total has to
    // equal PW.
    EXPECT_EQ(w.HGV[2].Wert, 8);
}

TEST_F(Laststufen, KatalogwerteMitAnderemBrennstoff) {
    Anlage(1);
    TWerzE& w = W(1);
    w.Kategorie.Nr = 20;
    w.Brennstoff.Nr = 30;
    w.Hersteller.Nr = 1;
    w.Typ.Nr = 1;
    w.xDispQN.Wert = 2;
    w.xDispQF.Wert = 2;
    Eingabe(w.QN[2], 15);
    Automatisch(w.Co2W[2]);
    Automatisch(w.QF[2]);
    TWerzE& h = EDaten->WerzH[1];
    h.ZulBstS.Text = "E";
    h.QN[1].Wert = 10;
    h.QN[2].Wert = 20;
    h.QF[1].Wert = 11;
    h.QF[2].Wert = 22;
    h.Co2W[1].Wert = 0.08;
    h.Co2W[2].Wert = 0.09;
    // (15 - 10) / (20 - 10) = 0.5; the heat input uses the same ratio, 11 + 0.5 * 11 = 16.5.
    EXPECT_DOUBLE_EQ(f_WerzLeistungsVerhaeltnis(1, 2), 0.5);
    P_WerzQFSetzen(1, 2, true);
    EXPECT_DOUBLE_EQ(w.QF[2].Wert, 16.5);
    P_WerzCO2Setzen(1, 2, true);
    // The ratio of the two fuels' standard CO2 scales just the rise of 0.01 between the catalogue
    // stages; the 0.08 of the lower stage is taken over unscaled.
    const double f = f_WerzCO2Standard(20, 20, 15) / f_WerzCO2Standard(20, 30, 15);
    EXPECT_DOUBLE_EQ(w.Co2W[2].Wert, f_Gerundet(4, 0.08 + 0.5 * f * 0.01));
    // The same fuel as the catalogue: plain interpolation.
    w.Brennstoff.Nr = 20;
    P_WerzCO2Setzen(1, 2, true);
    EXPECT_DOUBLE_EQ(w.Co2W[2].Wert, 0.085);
    // An entered CO2 is kept.
    w.Co2W[2].Status = 0;
    // 0.1 differs from the 0.085 that the interpolation gives, so an overwritten entry would show.
    w.Co2W[2].Wert = 0.1;
    P_WerzCO2Setzen(1, 2, true);
    EXPECT_EQ(w.Co2W[2].Wert, 0.1);
}

TEST_F(Laststufen, TemperaturOhneVorgabeWirdEingabe) {
    TWerzE& w = W(1);
    w.Kategorie.Nr = 10; // no default temperature
    Automatisch(w.TW[2], 480);
    w.TW[2].Status = 3 | 128;
    P_WerzTemperaturSetzen(1, 2, false);
    EXPECT_EQ(w.TW[2].Wert, 480);
    // Bits 1 and 2 are cleared, which makes the field an entry, while bit 128 survives. The 480 is
    // kept since there is no default to replace it.
    EXPECT_EQ(w.TW[2].Status, 128);
}

TEST_F(Laststufen, BetragUndVorzeichen) {
    Anlage(1);
    TWerzE& w = W(1);
    w.QNminAngegeben.Wert = 2;
    w.Kategorie.Nr = 20;
    // The stages have magnitudes of their own but share one sign factor; with 3 and -12 it becomes
    // -1.
    w.PW[1].Wert = 3;
    w.PW[1].Einheit = 1;
    w.PW[2].Wert = -12;
    w.PW[2].Status = 5;
    w.PWX[2].Einheit = 7;
    P_WerzDruckBetragSetzen(1);
    EXPECT_EQ(w.PWX[2].Wert, 12);
    EXPECT_EQ(w.PWX[2].Status, 5);
    EXPECT_EQ(w.PWX[2].Einheit, 7); // keeps its own unit
    EXPECT_EQ(w.PWX[1].Wert, 3);
    EXPECT_EQ(w.PWXFak.Nr, -1);
    w.PW[2].Wert = 12;
    P_WerzDruckBetragSetzen(1);
    EXPECT_EQ(w.PWXFak.Nr, 1);
    w.PW[1].Wert = 0;
    w.PW[2].Wert = 0;
    // Zero carries no sign, so the factor set here has to survive the call.
    w.PWXFak.Nr = -1;
    P_WerzDruckBetragSetzen(1);
    EXPECT_EQ(w.PWXFak.Nr, -1); // both 0: unchanged
    // With Kundenversion 90 the sign is left alone; the same 12 Pa turned it to 1 above.
    ShellServices().Kundenversion = [] { return 90; };
    w.PW[2].Wert = 12;
    P_WerzDruckBetragSetzen(1);
    EXPECT_EQ(w.PWXFak.Nr, -1);

    w.PWX[2].Wert = 4;
    w.PWXFak.Nr = -1;
    P_WerzDruckAusBetrag(1);
    EXPECT_EQ(w.PW[2].Wert, -4);

    TRealWert betrag;
    // P_BetragUndVorzeichen must keep this unit and not take the 9 of the source.
    // P_RealFeldSkaliert below does the opposite and hands the unit of its source on to the
    // target.
    betrag.Einheit = 2;
    TAuswahl faktor;
    TRealWert wert;
    wert.Wert = -7;
    wert.Einheit = 9;
    P_BetragUndVorzeichen(wert, betrag, faktor);
    EXPECT_EQ(betrag.Wert, 7);
    EXPECT_EQ(betrag.Einheit, 2);
    EXPECT_EQ(faktor.Nr, -1);
    TRealWert ziel;
    P_RealFeldSkaliert(ziel, betrag, faktor);
    EXPECT_EQ(ziel.Wert, -7);
    EXPECT_EQ(ziel.Einheit, 2);
}

TEST_F(Laststufen, WaermetauscherAbgleichen) {
    Anlage(1);
    TWerzE& w = W(1);
    w.Kategorie.Nr = 60;
    w.Brennstoff.Nr = 20;
    w.QNminAngegeben.Wert = 2;
    w.QN[1].Wert = 10;
    w.QN[2].Wert = 20;
    w.TW[1].Wert = 330;
    w.TW[2].Wert = 420;
    for (int s = 1; s <= 2; ++s) {
        w.Co2W[s].Wert = 0.09;
        w.mW[s].Wert = 0.005 * s;
    }
    TWT& wt = EDaten->WTE[1];
    wt.Vorh.Wert = 2;
    // Only QX is given; the balancing is expected to fill QY with the same 0.15.
    wt.QS[1].QX.Wert = 0.15;
    wt.KondensGrad[2].Wert = 0.2;
    // Stage 1 follows stage 2 when that is automatic.
    auto abgleichen = [&wt](double t2) {
        // Stage 2 has to be marked automatic before each run, because the balancing resets its
        // status to 0 and would then treat it as entered and leave stage 1 alone.
        Automatisch(wt.T2[2], t2);
        Automatisch(wt.dP[2], 20);
        wt.T2[1].Status = 0;
        wt.dP[1].Status = 0;
        P_WTWerteAbgleichen(1);
    };
    // The distance from 293 K is scaled with the flue-gas temperatures: 293 + 330 / 420 * (300 -
    // 293) = 298.5 K, which is below the lower limit of 303 K.
    abgleichen(300);
    EXPECT_EQ(wt.QS[1].QY.Wert, 0.15);
    EXPECT_EQ(wt.T2[1].Wert, 303); // 298.5 K converted, raised to 303 K
    EXPECT_EQ(wt.T2[1].Status, 0);
    EXPECT_EQ(wt.T2[2].Status, 0);
    EXPECT_EQ(wt.dP[1].Wert, 5); // 20 Pa at (10/20)^2
    EXPECT_EQ(wt.Q[1].Status, 3);
    EXPECT_GT(wt.KondensMenge[2].Wert, 0);
    EXPECT_EQ(wt.KondensMenge[2].Status & 129, 129);
    EXPECT_DOUBLE_EQ(wt.Q[2].Wert, f_WTLeistung(1, 2));
    EXPECT_GT(wt.Q[2].Wert, 0);

    abgleichen(320);
    // 293 + 330 / 420 * 27 = 314.2 K lies between both limits and stays as converted.
    EXPECT_DOUBLE_EQ(wt.T2[1].Wert, f_TemperaturUmrechnen(330, 420, 320));
    EXPECT_DOUBLE_EQ(wt.T2[1].Wert, 314.2);
    // Never warmer than the flue gas entering the exchanger.
    w.TW[1].Wert = 360;
    // The conversion gives 293 + 360 / 420 * 107 = 384.7 K, so the inlet temperature of 360 K cuts
    // it off.
    abgleichen(400);
    EXPECT_EQ(wt.T2[1].Wert, 360);
    w.TW[2].Wert = 390;
    abgleichen(400);
    EXPECT_EQ(wt.T2[2].Wert, 390);
    // Entered stage-2 values leave stage 1 alone.
    Eingabe(wt.T2[2], 380);
    // The conversion would not give 345 K, so a stage 1 that was still overwritten would show.
    wt.T2[1].Wert = 345;
    P_WTWerteAbgleichen(1);
    EXPECT_EQ(wt.T2[1].Wert, 345);
}

TEST_F(Laststufen, WaermetauscherLeistung) {
    Anlage(1);
    TWerzE& w = W(1);
    w.Kategorie.Nr = 30;
    w.Brennstoff.Nr = 20;
    w.TW[2].Wert = 400;
    w.Co2W[2].Wert = 0.09;
    w.mW[2].Wert = 0.01;
    TWT& wt = EDaten->WTE[1];
    wt.T2[2].Wert = 350;
    // Without condensation only the sensible heat.
    EXPECT_DOUBLE_EQ(f_WTLeistung(1, 2), f_Gerundet(2, f_AbgasWaermekapazitaetBst(20, 400, 0.09) * 0.001 * 0.01 * 50));
    wt.T2[2].Wert = 410;
    // Gas leaving at 410 K after entering at 400 K gives no valid output; the result is undefined
    // and not a negative number.
    EXPECT_TRUE(f_Undefiniert(f_WTLeistung(1, 2)));
}

TEST_F(Laststufen, Kondensatmenge) {
    Anlage(1);
    TWerzE& w = W(1);
    w.Kategorie.Nr = 60;
    w.Brennstoff.Nr = 20;
    w.Co2W[2].Wert = 0.09;
    w.mW[2].Wert = 0.01;
    w.KondensGrad[2].Wert = 0.5;
    P_WerzKondensMengeSetzen(1, 2);
    const double x = f_WerzWassergehalt(1, 2);
    // x relates the vapour to the dry gas, so 0.01 / (1 + x) is the dry part and the rest is
    // vapour. mD1 is the vapour share with half of x left, as the condensation degree is 0.5.
    const double mD0 = 0.01 - 0.01 / (1 + x);
    const double mD1 = 0.5 * x / (0.5 * x + 1) * 0.01;
    EXPECT_DOUBLE_EQ(w.KondensMenge[2].Wert, f_Gerundet(5, (mD0 - mD1) * 3.6));
    EXPECT_GT(w.KondensMenge[2].Wert, 0);
}

TEST_F(Laststufen, Umrechnungen) {
    // The two ratios differ in rounding, two decimals here and four in the next; the third reports
    // a zero divisor as undefined.
    EXPECT_EQ(f_Verhaeltnis(1, 3), 0.33);
    EXPECT_EQ(f_VerhaeltnisGerundet(1, 3), 0.3333);
    EXPECT_TRUE(f_Undefiniert(f_VerhaeltnisB(1, 0)));
    // 293 + 10 / 20 * (393 - 293) = 343.
    EXPECT_DOUBLE_EQ(f_TemperaturUmrechnen(10, 20, 393), 343);
    EXPECT_TRUE(f_Undefiniert(f_TemperaturUmrechnen(10, 0, 393)));
    // 9 * (10 / 20)^2 = 2.25, rounded to 2.3. A negative pressure is passed through unscaled, and
    // an output of 0 on either side gives 0 without a division.
    EXPECT_DOUBLE_EQ(f_DruckUmrechnen(10, 20, 9), 2.3);
    EXPECT_EQ(f_DruckUmrechnen(10, 20, -9), -9);
    EXPECT_EQ(f_DruckUmrechnen(0, 20, 9), 0);
    EXPECT_EQ(f_DruckUmrechnen(10, 0, 9), 0);
    EXPECT_DOUBLE_EQ(f_WerzWertUmrechnen(60, 20, 100, 10, 1),
                     f_Gerundet(4, f_WerzWirkungsgradStandard(60, 20, 100) / f_WerzWirkungsgradStandard(60, 20, 10)));
    // The value is scaled by the ratio of the figures for outputs 100 and 10, here 0.924 and
    // 0.848.
    EXPECT_DOUBLE_EQ(f_WerzWertUmrechnen2(10, 10, 100, 10, 1), f_Gerundet(4, 0.924 / 0.848));
    EXPECT_DOUBLE_EQ(f_WerzWertUmrechnen3(30, 20, 20, 10, 0.1, 0.1, 1), 2);
    EXPECT_TRUE(f_Undefiniert(f_WerzWertUmrechnen2(100, 20, 10, 10, 1)));
}

TEST_F(Laststufen, Dampfleistung) {
    TWerzE& w = W(1);
    w.Kategorie.Nr = 30;
    EXPECT_FALSE(f_WerzQNUmschaltbar(1));
    w.Kategorie.Nr = 50;
    EXPECT_TRUE(f_WerzQNUmschaltbar(1));
    EXPECT_FALSE(f_WerzDampfPruefen(1));
    w.QN[2].Status = 129;
    P_WerzDampfWerteSetzen(1);
    EXPECT_EQ(w.QN[2].Status, 0);
    w.Hersteller.Nr = 1;
    w.Typ.Nr = 1;
    w.Check_Dampf.Wert = 2;
    // Check_Dampf is 2 at this point, so it is the product that rules the check out.
    EXPECT_FALSE(f_WerzDampfPruefen(1)); // a catalogue product gives its output
}

TEST_F(Laststufen, FeldlistenUndZustandswoerter) {
    Anlage(1);
    TWerzE& w = W(1);
    w.Kategorie.Nr = 30;
    w.xDispQN.Wert = 2;
    std::vector<TRealWert*> liste;
    P_WerzAbgasWertListe(1, liste);
    // The order counts, since the vectors are compared element by element: flue-gas values of
    // stage 2, then of stage 1, then the pressures. Stage 1 is listed although no smallest output
    // is stated.
    const std::vector<TRealWert*> erwartet = {&w.QF[2],  &w.Co2W[2], &w.O2W[2], &w.mW[2],  &w.VW[2],  &w.TW[2],
                                              &w.QF[1],  &w.Co2W[1], &w.O2W[1], &w.mW[1],  &w.VW[1],  &w.TW[1],
                                              &w.PW[2],  &w.HGV[2],  &w.PW[1],  &w.HGV[1]};
    EXPECT_EQ(liste, erwartet);
    P_WerzAbgasWerteSperren(1);
    P_WerzAbgasWerteMarke2(1);
    // Locking sets bit 1 and the mark adds bit 2, giving 3; unlocking below clears bit 1 and
    // leaves the mark.
    EXPECT_EQ(w.HGV[1].Status, 3);
    EXPECT_EQ(w.Eta[2].Status, 0); // not listed: the heat input is not shown
    P_WerzAbgasWerteEntsperren(1);
    EXPECT_EQ(w.Co2W[2].Status, 2);
    w.Kategorie.Nr = 0; // without category the marks go
    P_WerzAbgasWerteMarke2(1);
    EXPECT_EQ(w.Co2W[2].Status, 0);
    w.Kategorie.Nr = 100;
    P_WerzAbgasWertListe(1, liste);
    // The same vector is passed again, so the call has to replace its old content and not append
    // to it.
    EXPECT_EQ(liste, (std::vector<TRealWert*>{&w.TW[2], &w.TW[1]}));
    ShellServices().Kundenversion = [] { return 90; };
    w.Kategorie.Nr = 30;
    P_WerzAbgasWertListe(1, liste);
    EXPECT_EQ(liste.back(), &w.HGV[1]);
    EXPECT_EQ(liste.size(), 14u);
}

TEST_F(Laststufen, WerteFreigeben) {
    W(1).QN[1].Status = 3;
    W(1).TW[2].Status = 129;
    W(2).Hersteller.Nr = 1;
    W(2).Typ.Nr = 1;
    W(2).TW[2].Status = 129;
    W(3).xDispQN.Wert = 2;
    W(3).xDispQF.Wert = 2;
    W(3).TW[2].Status = 129;
    // Works through the appliances without an argument. The first is neither a product nor shows
    // both output and heat input, so its automatic fields become entries.
    P_WerzAbgasWerteFreigeben();
    EXPECT_EQ(W(1).QN[1].Status, 0);
    EXPECT_EQ(W(1).TW[2].Status, 0);
    EXPECT_EQ(W(2).TW[2].Status, 129); // a product
    EXPECT_EQ(W(3).TW[2].Status, 129); // output and heat input shown
}

TEST_F(Laststufen, Kundenversion31SetztBrennwert) {
    Anlage(1);
    ShellServices().Kundenversion = [] { return 31; };
    P_WerzAbgasWerteAbleiten(1);
    // The derivation itself puts category 70 in place here; the test sets none beforehand.
    EXPECT_EQ(W(1).KategorieVorwahl.Nr, 70);
    EXPECT_EQ(W(1).KategorieVorwahl.Status, 129);
    EXPECT_EQ(W(1).Kategorie.Nr, 70);
}

} // namespace
