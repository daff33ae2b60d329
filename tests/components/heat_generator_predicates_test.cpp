/*
 * Checks the yes-or-no questions about heat generators, the lists of permitted fuels, and the
 * characteristic curves for pressure, temperature and part-load CO2. The predicates read the
 * global records directly, so each test writes into W(n), EDaten or the expert options and then
 * asks; many steps build on the state left by the one before, and their order matters. In most
 * flags 2 means yes and 1 means no. The last tests first let P_WerzKennlinienSetzen fill the curve
 * coefficients and then evaluate curves with coefficients set by hand.
 */
#include "components/heat_generator_predicates.h"

#include "components/flue_gas_properties.h"

#include "component_fixture.h"

#include <vector>

using namespace ofenix;

namespace {

class Praedikate : public komponententest::ModellTest {
  protected:
    // Returns the permitted fuels of a category in list order. The list is filled with 99
    // beforehand, so entries that P_ZulBrennstoffe fails to clear would turn up in the result; 0
    // marks an unused place and is skipped.
    static std::vector<int> Zulaessig(int kategorie) {
        TZulBrennstoffe liste;
        liste.fill(99);
        P_ZulBrennstoffe(kategorie, liste);
        std::vector<int> codes;
        for (std::uint8_t c : liste)
            if (c != 0) codes.push_back(c);
        return codes;
    }
};

// The comparison includes the order of the codes, not just which ones occur. Unknown categories
// have to clear the whole list, otherwise the 99s would remain.
TEST_F(Praedikate, ZulaessigeBrennstoffe) {
    using V = std::vector<int>;
    EXPECT_EQ(Zulaessig(16), (V{11, 12, 13, 14, 15}));
    EXPECT_EQ(Zulaessig(35), (V{10, 12, 13, 14, 15}));
    EXPECT_EQ(Zulaessig(72), (V{20, 21, 30, 31, 40, 25}));
    EXPECT_EQ(Zulaessig(57), (V{80, 81, 85, 50, 60, 70, 86}));
    EXPECT_EQ(Zulaessig(80), (V{80, 81, 50, 30, 31, 40, 25, 60, 70, 20, 21}));
    EXPECT_EQ(Zulaessig(91), (V{80, 81, 70, 50, 60, 85}));
    EXPECT_EQ(Zulaessig(100), (V{101, 102}));
    for (int kat : {0, 9, 90, 92, 99, 110})
        EXPECT_TRUE(Zulaessig(kat).empty()) << kat;
    EXPECT_TRUE(f_BrennstoffZulaessig(16, 11));
    EXPECT_FALSE(f_BrennstoffZulaessig(16, 10));
    EXPECT_FALSE(f_BrennstoffZulaessig(91, 86));

    // Starts with old text to show that the function replaces the string and does not append to
    // it.
    std::string kennung = "alt";
    P_ZulBrennstoffKennung(16, kennung);
    // A plus sign followed by one character for each permitted fuel in list order: five for the
    // codes 11 to 15. A category without fuels gives an empty string, without the plus sign.
    EXPECT_EQ(kennung, "+DWWWB");
    P_ZulBrennstoffKennung(100, kennung);
    EXPECT_EQ(kennung, "+12");
    P_ZulBrennstoffKennung(90, kennung);
    EXPECT_EQ(kennung, "");
}

// Fan, engine and mechanical draught are separate questions. Category 10 counts as having a fan
// even with the flag at 1, while category 30 follows the flag. Engines draw mechanically without
// counting as a fan appliance. A fan on the fireplaces 80 and 91 does not make their draught
// mechanical, and category 0 counts as mechanical although it has neither fan nor engine.
TEST_F(Praedikate, KategorienUndZug) {
    struct Fall {
        int kat, mitGeblaese;
        bool motor, geblaese, mechanisch, gasOel;
    };
    const Fall faelle[] = {
        {10, 1, false, true, true, true},  {16, 1, true, false, true, true},  {26, 1, true, false, true, true},
        {30, 1, false, false, false, true}, {30, 2, false, true, true, true},  {52, 1, false, false, false, false},
        {80, 2, false, true, false, false}, {91, 2, false, true, false, false}, {0, 1, false, false, true, false},
        {100, 1, false, true, true, false}, {60, 1, false, true, true, true},
    };
    for (const Fall& f : faelle) {
        W(1).Kategorie.Nr = f.kat;
        W(1).MitGeblaese.Wert = f.mitGeblaese;
        EXPECT_EQ(f_WerzIstMotor(1, 'E'), f.motor) << f.kat;
        EXPECT_EQ(f_WerzMitGeblaese(1, 'E'), f.geblaese) << f.kat;
        EXPECT_EQ(f_WerzMechanischerZug(1, 'E'), f.mechanisch) << f.kat << " " << f.mitGeblaese;
        EXPECT_EQ(f_WerzMechanischerZugE(1), f.mechanisch) << f.kat;
        EXPECT_EQ(f_WerzKategorieGasOel(1), f.gasOel) << f.kat;
    }
    // The source letter chooses the catalogue record; the fireplace test stays on the
    // entered one.
    W(1).Kategorie.Nr = 30;
    EDaten->WerzH[1].Kategorie.Nr = 16;
    EXPECT_TRUE(f_WerzIstMotor(1, 'H'));
    EXPECT_TRUE(f_WerzMechanischerZug(1, 'H'));
    W(1).Kategorie.Nr = 80;
    EXPECT_FALSE(f_WerzMechanischerZug(1, 'H'));
    EXPECT_FALSE(f_WerzIstMotor(-1, 'E')); // no record reads as empty
}

// Category 20 has a draught aid once its fan is controlled. For category 30 that flag is not
// enough; there the expert option for constant mass flow has to be set.
TEST_F(Praedikate, ZughilfeUndExpertenoptionen) {
    W(1).Kategorie.Nr = 20;
    EXPECT_FALSE(f_WerzMitZugHilfe(1));
    W(1).PWGeregelt.Wert = 2;
    EXPECT_TRUE(f_WerzGeblaeseGeregelt(1));
    EXPECT_TRUE(f_WerzMitZugHilfe(1));
    W(1).Kategorie.Nr = 30;
    EXPECT_FALSE(f_WerzMitZugHilfe(1));
    AktComData1.GutachterWerzKonstMass.Wert = 2;
    EXPECT_TRUE(f_WerzMitZugHilfe(1));
    // The lookup by position goes through the concept, so an appliance has to be connected first.
    Anlage(1);
    EXPECT_TRUE(f_WerzMitZugHilfePos(1));
    EXPECT_FALSE(f_EinzelWerzOption());
    AktComData1.GutachterWerzFreieKategorie.Wert = 2;
    EXPECT_TRUE(f_EinzelWerzOption());
    // The option needs both the expert flag and a plant with a single appliance; a second
    // appliance switches it off although the flag stays set.
    Anlage(2);
    EXPECT_FALSE(f_EinzelWerzOption());
    AktComData1.GutachterMaxBetriebsdruck.Wert = 40;
    EXPECT_EQ(f_GutachterMaxBetriebsdruck(), 40);
    EXPECT_EQ(f_MaxAnzahl(), 10);
}

// These predicates look at all appliances in use, that is the first WerzEN records. Records behind
// them may hold old data and must not count.
TEST_F(Praedikate, AnlageMitFestbrennstoff) {
    Anlage(2);
    W(1).Kategorie.Nr = 30;
    W(2).Kategorie.Nr = 52;
    EXPECT_TRUE(f_FestbrennstoffWerzVorhanden());
    EXPECT_TRUE(f_FestbrennstoffWerzVorhandenB());
    EXPECT_TRUE(f_AbsFestbrennstoff(7));
    EXPECT_FALSE(f_KeinFestbrennstoff());
    EXPECT_FALSE(f_NurFestbrennstoffWerz());
    // The open fireplace counts as a solid-fuel appliance like category 52, so now both records
    // qualify.
    W(1).Kategorie.Nr = 80;
    EXPECT_TRUE(f_NurFestbrennstoffWerz());
    EXPECT_FALSE(f_WerzKat100Vorhanden());
    W(3).Kategorie.Nr = 100; // beyond the records in use
    EXPECT_FALSE(f_WerzKat100Vorhanden());
    W(2).Kategorie.Nr = 100;
    EXPECT_TRUE(f_WerzKat100Vorhanden());
    EXPECT_TRUE(f_WerzKat100(2));
    EXPECT_FALSE(f_WerzNichtGrundofenKat100(2));
    // Mixed: one with fan or engine, one with neither.
    W(1).Kategorie.Nr = 30;
    W(2).Kategorie.Nr = 16;
    EXPECT_TRUE(f_GeblaeseUndNaturzugGemischt());
    W(1).MitGeblaese.Wert = 2;
    EXPECT_FALSE(f_GeblaeseUndNaturzugGemischt());
    EDaten->E2B.WerzEN = 1000; // a damaged count stays within the records
    // Record 2 is category 16 by now, so the hit comes from record 3, which was set to 100 above
    // and is brought in by the larger count.
    EXPECT_TRUE(f_WerzKat100Vorhanden());
}

// A manufacturer alone is not yet a product; the type has to be set too. From then on the
// catalogue decides whether the heat input is shown, and both 0 and Undefiniert there mean that it
// gives none.
TEST_F(Praedikate, ProdukteUndAnzeigen) {
    TWerzE& w = W(1);
    w.Hersteller.Nr = 4;
    EXPECT_TRUE(f_WerzHerstellerGewaehlt(1));
    EXPECT_FALSE(f_WerzProduktGewaehlt(1));
    w.xDispQF.Wert = 2;
    w.Kategorie.Nr = 30;
    EXPECT_TRUE(f_WerzQFAnzeigen(1));
    w.Typ.Nr = 9;
    EXPECT_TRUE(f_WerzProduktGewaehlt(1));
    EXPECT_FALSE(f_WerzQFAnzeigen(1)); // the product gives no heat input
    EDaten->WerzH[1].QF[2].Wert = 12;
    EXPECT_TRUE(f_WerzQFAnzeigen(1));
    EDaten->WerzH[1].QF[2].Wert = Undefiniert;
    EXPECT_FALSE(f_WerzQFAnzeigen(1));
    w.Kategorie.Nr = 100;
    w.Typ.Nr = 0;
    EXPECT_FALSE(f_WerzQFAnzeigen(1));

    EDaten->WTE[1].Hersteller.Nr = 1;
    EXPECT_FALSE(f_WTProduktGewaehlt(1));
    EDaten->WTE[1].Typ.Nr = 1;
    EXPECT_TRUE(f_WTProduktGewaehlt(1));
    EDaten->WAKE[1].Vorh.Wert = 2;
    EXPECT_TRUE(f_WAKVorhanden(1));
    // An index this high has to read as not fitted.
    EXPECT_FALSE(f_WAKVorhanden(31));
}

// Of the tested categories from 50 to 58 only 50 has part-load CO2, and only with automatic fuel
// feed. The neighbours 59 and 90 show that the exceptions end there, since both are true without
// automatic feed.
TEST_F(Praedikate, CO2TeillastBeiwert) {
    struct Fall {
        int kat, autoZufuhr;
        bool teillast;
    };
    const Fall faelle[] = {{50, 2, true}, {50, 1, false}, {51, 2, false}, {58, 2, false}, {59, 1, true},
                           {80, 1, false}, {91, 1, false}, {30, 1, true},  {90, 1, true}};
    for (const Fall& f : faelle) {
        W(1).Kategorie.Nr = f.kat;
        W(1).AutoBstZufuhr.Wert = f.autoZufuhr;
        EXPECT_EQ(f_WerzMitCO2Teillast(1), f.teillast) << f.kat;
    }
}

TEST_F(Praedikate, DruckklassenUndVerbindung) {
    // Codes without a pressure limit of their own, such as 33 and 0, give 0, the same as the
    // classes 10 and 11.
    const std::pair<int, double> klassen[] = {{10, 0}, {11, 0}, {20, 200}, {21, 200}, {30, 5000},
                                              {31, 5000}, {32, 5000}, {33, 0}, {0, 0}};
    for (auto [code, p] : klassen)
        EXPECT_EQ(f_DruckklasseMaxDruck(code), p) << code;
    // A direct connection needs position 2 of the concept and no connecting piece. The query for
    // number 2 is false because the plant has one appliance.
    Anlage(1);
    EDaten->KonzepE.LageVerlauf.Nr = 2;
    EXPECT_TRUE(f_AnschlussOhneVerbindungsstueck(1));
    EXPECT_FALSE(f_AnschlussOhneVerbindungsstueck(2));
    EDaten->VerbstVorhanden.Wert = 2;
    EXPECT_FALSE(f_AnschlussOhneVerbindungsstueck(1));
}

// Follows one appliance through a series of changes. The draught demand adds the pressure loss of
// the heat exchanger, 6, once it is fitted, and the flue gas temperature then changes from 450 to
// the exchanger's outlet value 330.
TEST_F(Praedikate, ZugbedarfUndWaermetauscher) {
    TWerzE& w = W(1);
    TWT& wt = EDaten->WTE[1];
    w.Kategorie.Nr = 30;
    w.PW[2].Wert = 0;
    w.HGV[2].Wert = 8;
    w.TW[2].Wert = 450;
    wt.dP[2].Wert = 6;
    wt.T2[2].Wert = 330;
    EXPECT_EQ(f_WerzZugbedarf(1, 2), 0); // exchanger not fitted
    // 8 from HGV plus the loss of 6.
    EXPECT_EQ(f_WerzMaxDruck(1, 2), 14); // its loss counts all the same
    EXPECT_EQ(f_WerzAbgasTemperatur(1, 2), 450);
    wt.Vorh.Wert = 2;
    EXPECT_EQ(f_WerzZugbedarf(1, 2), 6);
    EXPECT_EQ(f_WerzAbgasTemperatur(1, 2), 330);
    EXPECT_TRUE(f_WerzStufe2Pruefen(1));
    // The exchanger's own loss is now made up for, so the demand falls from 6 to 0 and the highest
    // pressure from 14 to 8.
    wt.ZugBedarfKompensieren.Wert = 2;
    EXPECT_TRUE(f_WTZugbedarfKompensiert(1, 2));
    EXPECT_EQ(f_WerzZugbedarf(1, 2), 0);
    EXPECT_EQ(f_WerzMaxDruck(1, 2), 8);
    w.PW[2].Wert = Undefiniert; // an undefined value is not 0
    EXPECT_FALSE(f_WerzStufe2Pruefen(1));
    w.Kategorie.Nr = 80; // open fireplace: PW, not HGV
    w.PW[2].Wert = 3;
    // Compensation is still switched on, but PW is 3 and no longer 0, and the loss counts again: 3
    // + 6 = 9.
    EXPECT_EQ(f_WerzMaxDruck(1, 2), 9);
    // Stage 1 reads stage 2 without a smallest-output stage.
    w.Kategorie.Nr = 30;
    w.PW[1].Wert = 1;
    EXPECT_EQ(f_WerzZugbedarf(1, 1), 9);
    w.QNminAngegeben.Wert = 2;
    // With a smallest output stated, stage 1 uses its own values: 1 and no exchanger loss, instead
    // of the 9 of stage 2.
    EXPECT_EQ(f_WerzZugbedarf(1, 1), 1);
}

// Stage 1 must not have the opposite sign to stage 2. If it has, all three pressure values of
// stage 2 are copied over it; with equal signs or a 0 in stage 1 everything stays.
TEST_F(Praedikate, DruckStufe1Angleichen) {
    TWerzE& w = W(1);
    // Rewrites all six values, because an earlier call may have overwritten those of stage 1.
    auto setzen = [&w](double p1, double p2) {
        w.PW[1].Wert = p1;
        w.PW[2].Wert = p2;
        w.PWG[1].Wert = 1;
        w.PWG[2].Wert = 2;
        w.HGV[1].Wert = 3;
        w.HGV[2].Wert = 4;
    };
    setzen(-1, 5);
    P_WerzDruckStufe1Angleichen(1);
    EXPECT_EQ(w.PW[1].Wert, 5);
    EXPECT_EQ(w.PWG[1].Wert, 2);
    EXPECT_EQ(w.HGV[1].Wert, 4);
    setzen(2, -5);
    P_WerzDruckStufe1Angleichen(1);
    EXPECT_EQ(w.PW[1].Wert, -5);
    setzen(0, 5);
    P_WerzDruckStufe1Angleichen(1);
    EXPECT_EQ(w.PW[1].Wert, 0);
    setzen(3, 5);
    P_WerzDruckStufe1Angleichen(1);
    EXPECT_EQ(w.PW[1].Wert, 3);
    EXPECT_EQ(w.HGV[1].Wert, 3);
}

class Kennlinien : public Praedikate {
  protected:
    // Every coefficient automatic and 99.
    static void AlleAutomatisch(TKennlinie& k) {
        for (int s = 1; s <= 2; ++s) {
            for (TRealWert& c : k.bi[s])
                Automatisch(c, 99);
            for (TRealWert& c : k.ba[s])
                Automatisch(c, 99);
            for (TRealWert& c : k.yi[s])
                Automatisch(c, 99);
            for (TRealWert& c : k.ya[s])
                Automatisch(c, 99);
        }
    }
    // Takes out just the numbers, so that coefficient rows of different length can be compared
    // with a plain list.
    template <long N> static std::vector<double> Werte(const rtl::Array<TRealWert, 0, N>& c) {
        std::vector<double> v;
        for (const TRealWert& x : c)
            v.push_back(x.Wert);
        return v;
    }
};

// Without a stated smallest output only stage 2 is filled. The preset 99 makes both visible:
// replaced coefficients, including those set to 0, and untouched ones.
TEST_F(Kennlinien, NennstufeZweimalOhneKleinsteLeistung) {
    using V = std::vector<double>;
    TWerzE& w = W(1);
    w.Kategorie.Nr = 40;
    w.PWG[2].Wert = 2;
    w.HGV[2].Wert = 5;
    w.TW[2].Wert = 393;
    EDaten->UmgE.TuV[0].Wert = 293;
    AlleAutomatisch(w.Kennlinie);
    P_WerzKennlinienSetzen(1, 0, true);
    const TKennlinie& k = w.Kennlinie;
    EXPECT_EQ(k.NachDIN.Wert, 2);
    // The entries come from the fields set above: minus PWG at power 0 and HGV at power 2, which
    // gives -2 + 5 = 3 at full load.
    EXPECT_EQ(Werte(k.bi[2]), (V{-2, 0, 5, 0, 0}));
    EXPECT_EQ(Werte(k.ba[2]), (V{0, 0, 3.6, 0, 0}));
    // In °C: 293 K is 20, and 393 - 293 = 100 is the rise above it. At ratio 1 the curve returns
    // 20 + 100 + 273 = 393 K, the entered temperature.
    EXPECT_EQ(Werte(k.yi[2]), (V{20, 100, -1}));
    EXPECT_EQ(Werte(k.ya[2]), (V{20, 0, 0}));
    // Stage 1 is untouched: the loop wrote the nominal stage twice.
    EXPECT_EQ(Werte(k.bi[1]), (V{99, 99, 99, 99, 99}));
    EXPECT_EQ(Werte(k.ya[1]), (V{99, 99, 99}));
}

TEST_F(Kennlinien, GruppenUndNurAutomatischeKoeffizienten) {
    using V = std::vector<double>;
    TWerzE& w = W(1);
    // Now stage 1 is filled as well, from its own entries. Both stages get different numbers, so
    // that a mix-up would show.
    w.QNminAngegeben.Wert = 2;
    w.PWG[1].Wert = 1;
    w.HGV[1].Wert = 7;
    w.TW[1].Wert = 473;
    w.PWG[2].Wert = 1;
    w.HGV[2].Wert = 9;
    w.TW[2].Wert = 523;
    // The second argument of P_WerzKennlinienSetzen picks this entry: 283 K appears as 10 in ya,
    // whereas index 0 with 293 K gave 20 in the test before.
    EDaten->UmgE.TuV[1].Wert = 283;
    struct Fall {
        int kat, mitGeblaese;
        V bi1, ba1, yi1;
    };
    // The category group decides which power carries HGV. Category 52 without a fan puts the 7 at
    // power 4, with a fan at power 2 like category 30. The temperature is a constant 473 - 273 =
    // 200 for categories 30, 20 and 16, and 200 times the ratio to the power 0.8 for 52.
    const Fall faelle[] = {
        {30, 1, {-1, 0, 7, 0, 0}, {0, 0, 13.5, 0, 0}, {200, 0, 0}},
        {52, 1, {-1, 0, 0, 0, 7}, {0, 0, 13.5, 0, 0}, {0, 200, 0.8}},
        {52, 2, {-1, 0, 7, 0, 0}, {0, 0, 13.5, 0, 0}, {0, 200, 0.8}},
        {20, 1, {-1, 0, 7, 0, 0}, {0, 0, 7, 0, 0}, {200, 0, 0}},
        {16, 1, {0, 0, 0, 0, 0}, {0, 0, 7, 0, 0}, {200, 0, 0}}, // engine: draught aid
    };
    for (const Fall& f : faelle) {
        w.Kategorie.Nr = f.kat;
        w.MitGeblaese.Wert = f.mitGeblaese;
        // Needed in each pass, since the coefficients still hold the values of the previous
        // category.
        AlleAutomatisch(w.Kennlinie);
        P_WerzKennlinienSetzen(1, 1, true);
        EXPECT_EQ(Werte(w.Kennlinie.bi[1]), f.bi1) << f.kat;
        EXPECT_EQ(Werte(w.Kennlinie.ba[1]), f.ba1) << f.kat;
        EXPECT_EQ(Werte(w.Kennlinie.yi[1]), f.yi1) << f.kat;
        EXPECT_EQ(Werte(w.Kennlinie.ya[1]), (V{10, 0, 0})) << f.kat;
    }
    // Without reset only given values are written, and only into automatic coefficients.
    w.Kategorie.Nr = 30;
    AlleAutomatisch(w.Kennlinie);
    // Makes a single coefficient manual. The 9 from HGV would belong here, so the 99 that remains
    // proves that manual values are kept.
    w.Kennlinie.bi[2][2].Status = 0;
    w.Kennlinie.NachDIN.Wert = 1;
    P_WerzKennlinienSetzen(1, 0, false);
    // Only the -1 from PWG is new. Entries that a reset would set to 0 keep their 99, and NachDIN
    // is not switched back to 2 either.
    EXPECT_EQ(Werte(w.Kennlinie.bi[2]), (V{-1, 99, 99, 99, 99}));
    EXPECT_EQ(Werte(w.Kennlinie.yi[2]), (V{250, 99, 99}));
    EXPECT_EQ(w.Kennlinie.NachDIN.Wert, 1);
    // A tiled stove has only its nominal stage, in the group of the 90s.
    w.Kategorie.Nr = 91;
    AlleAutomatisch(w.Kennlinie);
    P_WerzKennlinienSetzen(1, 1, true);
    // QNminAngegeben is still 2, and yet stage 1 stays at 99 for this category.
    EXPECT_EQ(Werte(w.Kennlinie.bi[2]), (V{-1, 0, 0, 0, 9}));
    EXPECT_EQ(Werte(w.Kennlinie.yi[2]), (V{0, 250, 0.8}));
    EXPECT_EQ(Werte(w.Kennlinie.bi[1]), (V{99, 99, 99, 99, 99}));
    // The expert's constant mass flow puts every category into the last group.
    AktComData1.GutachterWerzKonstMass.Wert = 2;
    w.Kategorie.Nr = 40;
    AlleAutomatisch(w.Kennlinie);
    P_WerzKennlinienSetzen(1, 1, true);
    // The same pattern as the engine above: HGV moves to ba and bi becomes 0, although category 40
    // normally fills both.
    EXPECT_EQ(Werte(w.Kennlinie.ba[2]), (V{0, 0, 9, 0, 0}));
    EXPECT_EQ(Werte(w.Kennlinie.bi[2]), (V{0, 0, 0, 0, 0}));
}

// Evaluates the curves for a given load ratio. The third argument chooses the coefficient set:
// true reads bi and yi, false reads ba and ya. Two appliances are needed for the ratio to count at
// all.
TEST_F(Kennlinien, AuswertungNachMethode) {
    Anlage(2);
    TWerzE& w = W(2);
    w.Kategorie.Nr = 30;
    w.Brennstoff.Nr = 10;
    w.Co2W[2].Wert = 0.12;
    TKennlinie& k = w.Kennlinie;
    // Different numbers in each place, with ba ten times bi, so that a wrong power or the wrong
    // set changes the result.
    for (long i = 0; i <= 4; ++i) {
        k.bi[2][i].Wert = i + 1;
        k.ba[2][i].Wert = 10 * (i + 1);
    }
    k.yi[2][0].Wert = 20;
    k.yi[2][1].Wert = 100;
    k.yi[2][2].Wert = 0.5;
    k.ya[2][0].Wert = 5;
    k.ya[2][2].Wert = -1;
    // A polynomial of degree four: 1 + 1 + 0.75 + 0.5 + 0.3125 = 3.5625.
    EXPECT_DOUBLE_EQ(f_WerzDruckKennlinie(2, 2, true, 0.5), 1 + 2 * 0.5 + 3 * 0.25 + 4 * 0.125 + 5 * 0.0625);
    EXPECT_DOUBLE_EQ(f_WerzDruckKennlinie(2, 2, false, 1), 150);
    // Constant plus factor times the ratio to a power, then converted from °C to kelvin: 0.25 to
    // the power 0.5 is 0.5, so 20 + 50 + 273 = 343 K.
    EXPECT_DOUBLE_EQ(f_WerzTemperaturKennlinie(2, 2, true, 0.25), 20 + 100 * 0.5 + 273);
    // A negative power rises without end towards 0: held at the highest temperature the
    // flue-gas properties hold for, 1175 degrees C.
    EXPECT_DOUBLE_EQ(f_WerzTemperaturKennlinie(2, 2, false, 0), 1175 + 273);
    k.ya[2][1].Wert = 100;
    EXPECT_DOUBLE_EQ(f_WerzTemperaturKennlinie(2, 2, false, 0.5), 5 + 200 + 273);
    // 5 + 100 / 0.05 would be 2005 °C, so the upper bound applies; at ratio 0.5 the 205 °C stay
    // below it.
    EXPECT_DOUBLE_EQ(f_WerzTemperaturKennlinie(2, 2, false, 0.05), 1175 + 273);
    EXPECT_DOUBLE_EQ(AbgasTemperaturMax, 1175 + 273);
    // Part-load CO2: the ratio at 1 gives the stage's value; at 0.5 fuel oil is capped.
    EXPECT_DOUBLE_EQ(f_WerzCO2Teillast(2, 2, true, 1), 0.12);
    // Uncapped, the formula would give 1 / (0.5 / 0.12 - 0.5 * 0.935) = 0.270, more than the 0.154
    // that is the fuel's maximum.
    EXPECT_DOUBLE_EQ(f_WerzCO2Teillast(2, 2, true, 0.5), 0.154);
    // At 0.9 the result is 1 / (7.5 - 0.0935) = 0.135, still below the cap, so this checks the
    // formula itself.
    EXPECT_NEAR(f_WerzCO2Teillast(2, 2, true, 0.9), 1 / (0.9 / 0.12 - 0.1 * 0.9349593495934959), 1e-12);
    EXPECT_EQ(f_WerzCO2Teillast(2, 2, false, 0.5), 0);
    // No part-load CO2 in this category, so the stage's value holds at any ratio.
    w.Kategorie.Nr = 52;
    EXPECT_EQ(f_WerzCO2Teillast(2, 2, true, 0.5), 0.12);
    // Curves are bypassed for category 0: pressure, temperature and CO2 come straight from the
    // stage's fields, and the CO2 also with false, where category 30 gave 0.
    w.Kategorie.Nr = 0; // given by fixed values
    w.PW[2].Wert = 4;
    w.TW[2].Wert = 400;
    EXPECT_EQ(f_WerzDruckKennlinie(2, 2, true, 0.5), 4);
    EXPECT_EQ(f_WerzTemperaturKennlinie(2, 2, true, 0.5), 400);
    EXPECT_EQ(f_WerzCO2Teillast(2, 2, false, 0.5), 0.12);
    // One appliance: the ratio is always 1.
    Anlage(1);
    TWerzE& e = W(1);
    e.Kategorie.Nr = 30;
    e.Kennlinie.bi[2] = k.bi[2];
    // The 0.5 passed in is ignored, and at ratio 1 the coefficients simply add up: 1 + 2 + 3 + 4 +
    // 5 = 15.
    EXPECT_DOUBLE_EQ(f_WerzDruckKennlinie(1, 2, true, 0.5), 15);
}

} // namespace
