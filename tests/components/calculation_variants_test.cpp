/*
 * Checks how a variant number is read, which variants and result types are calculated or offered,
 * and when the hint on a withheld result type appears. The functions under test take little more
 * than a number and read the rest from the global project, options and result blocks. A test
 * therefore builds an installation with flue::Anlage and changes globals between expectations.
 * Those changes stay in force until overwritten, so the order of statements matters. A variant
 * number has two readings: independent bits for one appliance, and groups of four numbers per
 * appliance for several.
 */
#include "components/calculation_variants.h"

#include "common/text_table.h"
#include "flue_section_fixture.h"
#include "model/model_services.h"

#include <span>

using namespace ofenix;
using flue::E;

namespace {

// These setters write straight into the global EDaten and undo nothing, so a test that needs the
// opposite state has to write it itself. In the yes/no Wert fields used here, 2 means yes and 1
// means no.
class Varianten : public flue::FlueTest {
  protected:
    // Appliance n states a smallest output.
    static void KleinsteLeistung(int n) {
        EDaten->WerzE[n].Kategorie.Nr = 10;
        EDaten->WerzE[n].QNminAngegeben.Wert = 2;
    }
    static void SekundaerluftVorrichtung() { EDaten->KonzepE.NLVVorh.Wert = 2; }
    // Every chimney section is an inner pipe in a shaft.
    static void RohrImSchacht() {
        // Record 1 is the only chimney record and lists section 1 alone, so one category decides
        // for the whole chimney.
        EDaten->E2B.SManEN = 1;
        EDaten->E2B.SManES[1].Text = E({1});
        EDaten->AKManE[1].Kategorie.Nr = 36001;
    }
};

// With one appliance the bits do not influence each other: V = 13 = 8 + 4 + 1 is not full load,
// has type 0 and chimney state 1, and has bit 8 set.
TEST_F(Varianten, BitsBeiEinerFeuerstaette) {
    flue::Anlage(1);
    for (int V = 0; V <= 15; ++V) {
        EXPECT_EQ(f_VarianteVolllast(V), (V & 1) == 0) << V;
        EXPECT_EQ(f_VarianteArt(V), (V & 2) ? 1 : 0) << V;
        EXPECT_EQ(f_VarianteArt1(V), (V & 2) != 0) << V;
        EXPECT_EQ(f_VarianteMitBit4(V), (V & 4) != 0) << V;
        EXPECT_EQ(f_VarianteSchornsteinZustand(V), (V & 4) ? 1 : 2) << V;
        EXPECT_EQ(f_VarianteMitBit8(V), (V & 8) != 0) << V;
        EXPECT_EQ(f_VarianteMitBit8B(V), (V & 8) ? 1 : 0) << V;
        EXPECT_EQ(f_VarianteLaststufe(V), 2) << V; // no appliance states a smallest output
        EXPECT_TRUE(f_WerzInVarianteBeteiligt(V, 1));
    }
    KleinsteLeistung(1);
    // Load stage 1 needs both an odd variant and a stated smallest output: 3 now gives 1, while
    // the even 2 keeps stage 2.
    EXPECT_EQ(f_VarianteLaststufe(3), 1);
    EXPECT_EQ(f_VarianteLaststufe(2), 2);
    AktComData3.UseWminNachSVA.Wert = 2;
    EXPECT_TRUE(f_VarianteMitWmin(3));
    EXPECT_FALSE(f_VarianteMitWmin(2));
}

TEST_F(Varianten, BerechnenBeiEinerFeuerstaette) {
    flue::Anlage(1);
    // The option for the smallest output is on from the start, so the refusals of 1 and 9 come
    // from the appliance, which states none.
    AktComData3.BerAuchMinLast.Wert = 2;
    struct Fall {
        int V;
        bool berechnen;
    };
    // Without a smallest-output stage the odd variants never; the existing chimney only when
    // asked for and all sections are pipes in shafts.
    for (const Fall& f : {Fall{0, true}, Fall{1, false}, Fall{2, false}, Fall{4, false}, Fall{8, true},
                          Fall{9, false}, Fall{-1, false}, Fall{16, false}})
        EXPECT_EQ(f_VarianteBerechnen(f.V), f.berechnen) << f.V;
    EXPECT_FALSE(f_MinLastRechnen());

    // The stated output is the only change, and it turns variants 1 and 9 into calculated ones.
    KleinsteLeistung(1);
    EXPECT_TRUE(f_MinLastRechnen());
    EXPECT_TRUE(f_VarianteBerechnen(1));
    EXPECT_TRUE(f_VarianteBerechnen(9));

    // With a secondary-air device and not also without it: 0, 4, 8, 12 are not calculated,
    // 2, 6, 10, 14 are.
    SekundaerluftVorrichtung();
    AktComData3.BerAuchOhneNL.Wert = 1;
    AktComData3.BerAuchVorhS.Wert = 2;
    RohrImSchacht();
    // Bit 2 is clear in these four and set in the four below. As the existing chimney is asked for
    // and possible, bit 2 alone decides here.
    for (int V : {0, 4, 8, 12})
        EXPECT_FALSE(f_VarianteBerechnen(V)) << V;
    for (int V : {2, 6, 10, 14})
        EXPECT_TRUE(f_VarianteBerechnen(V)) << V;
    AktComData3.BerAuchOhneNL.Wert = 2;
    EXPECT_TRUE(f_VarianteBerechnen(4));
    // The option for the existing chimney is still on; the changed category of the one section is
    // enough to drop variant 4 again.
    EDaten->AKManE[1].Kategorie.Nr = 34001; // an outer pipe, no shaft
    EXPECT_FALSE(f_VarianteBerechnen(4));
}

// Result type n stands for variants 2n and 2n + 1. Type 1 therefore depends on variant 2 and
// appears with the secondary-air device, while type 0, variants 0 and 1, disappears.
TEST_F(Varianten, ErgebnisartenBeiEinerFeuerstaette) {
    flue::Anlage(1);
    EXPECT_TRUE(f_ErgebnisArtVerfuegbar(0));
    EXPECT_FALSE(f_ErgebnisArtVerfuegbar(1));
    EXPECT_EQ(f_ErsteErgebnisArt(), 0);
    EXPECT_EQ(f_ZusatzErgebnisArt(), 0);
    SekundaerluftVorrichtung();
    EXPECT_TRUE(f_ErgebnisArtVerfuegbar(1));
    EXPECT_FALSE(f_ErgebnisArtVerfuegbar(0));
    EXPECT_EQ(f_ErsteErgebnisArt(), 1);
    EXPECT_EQ(f_ZusatzErgebnisArt(), 2);
    EXPECT_FALSE(f_ErgebnisArtVerfuegbar(8)); // variant 16 does not exist
}

// With several appliances the same functions read the number by another rule. Variants 1, 4 and 6
// are full load, and the bits lose their meaning: 12 no longer stands for an existing chimney.
TEST_F(Varianten, MehrereFeuerstaetten) {
    flue::Anlage(3);
    EXPECT_FALSE(f_VarianteVolllast(0));
    EXPECT_TRUE(f_VarianteVolllast(1));
    EXPECT_FALSE(f_VarianteVolllast(2));
    EXPECT_FALSE(f_VarianteVolllast(3));
    EXPECT_TRUE(f_VarianteVolllast(4));
    EXPECT_FALSE(f_VarianteVolllast(5));
    EXPECT_TRUE(f_VarianteVolllast(6));
    for (int V = 0; V <= 15; ++V) {
        EXPECT_EQ(f_VarianteMitBit8(V), V == 0) << V;
        EXPECT_FALSE(f_VarianteMitBit4(V)) << V;
        EXPECT_EQ(f_VarianteArt(V), 0) << V; // no secondary-air device
    }

    // Appliance k alone in 4k and 4k + 1, all but k in 4k + 2 and 4k + 3.
    struct Beteiligt {
        int V, Nr;
        bool ja;
    };
    // 13 = 4 * 3 + 1 runs appliance 3 alone, so 2 takes no part; 6 = 4 * 1 + 2 leaves out
    // appliance 1. Below 4 the formula does not hold, as variant 3 also leaves out appliance 1.
    for (const Beteiligt& b : {Beteiligt{0, 2, true}, Beteiligt{2, 3, true}, Beteiligt{3, 1, false},
                               Beteiligt{4, 1, true}, Beteiligt{4, 2, false}, Beteiligt{5, 1, true},
                               Beteiligt{6, 1, false}, Beteiligt{7, 2, true}, Beteiligt{12, 3, true},
                               Beteiligt{13, 2, false}, Beteiligt{-1, 1, false}})
        EXPECT_EQ(f_WerzInVarianteBeteiligt(b.V, b.Nr), b.ja) << b.V << " " << b.Nr;

    for (int V : {0, 1, 4, 8, 12})
        EXPECT_TRUE(f_VarianteBerechnen(V)) << V;
    // 16 and 20 would belong to appliances 4 and 5, which an installation of three does not have.
    // 2, 5, 9 and 13 wait for the smallest output.
    for (int V : {2, 3, 5, 9, 13, 16, 20, -1})
        EXPECT_FALSE(f_VarianteBerechnen(V)) << V;
    KleinsteLeistung(2);
    AktComData3.BerAuchMinLast.Wert = 2;
    // Only appliance 2 states a smallest output, yet 5 and 13, which run appliances 1 and 3 alone,
    // are calculated too.
    for (int V : {2, 5, 9, 13})
        EXPECT_TRUE(f_VarianteBerechnen(V)) << V;

    for (int art : {0, 1, 2, 3, 4})
        EXPECT_TRUE(f_ErgebnisArtVerfuegbar(art)) << art;
    for (int art : {9, 11, 13})
        EXPECT_FALSE(f_ErgebnisArtVerfuegbar(art)) << art;
    EXPECT_EQ(f_ErsteErgebnisArt(), 0);
    EXPECT_EQ(f_ZusatzErgebnisArt(), 1);
}

TEST_F(Varianten, EineFeuerstaetteNachMehrfachbelegung) {
    flue::Anlage(1);
    AktComData3.BerEfbAlsEfb.Nr = 1; // calculated by the method for several
    KleinsteLeistung(1);
    // The numbering for several now applies to the one appliance: variant 1 is calculated before
    // the smallest-output option is on, and variant 2 is the one that waits for it.
    EXPECT_TRUE(f_VarianteBerechnen(0));
    EXPECT_TRUE(f_VarianteBerechnen(1));
    EXPECT_FALSE(f_VarianteBerechnen(2));
    AktComData3.BerAuchMinLast.Wert = 2;
    EXPECT_TRUE(f_VarianteBerechnen(2));
    for (int V : {3, 4, 5, 7, 8})
        EXPECT_FALSE(f_VarianteBerechnen(V)) << V;
    // Taking part and being calculated are separate questions: appliance 1 belongs to variant 3
    // although that variant is not calculated.
    EXPECT_TRUE(f_WerzInVarianteBeteiligt(3, 1));
    EXPECT_FALSE(f_ErgebnisArtVerfuegbar(3));
    EXPECT_FALSE(f_ErgebnisArtVerfuegbar(4));
}

TEST_F(Varianten, Ergebnisart5UndVerlaengerung) {
    // A short air-flue top section of a domestic chimney under the first standard option.
    flue::Anlage(3, 1);
    AktComData2.NormMFB[1].Nr = 112;
    RohrImSchacht();
    Abschnitttabelle[1].Luftraumart = 1;
    // 3 + 2 = 5 m reaches the limit without passing it, so type 5 stays withheld; 3 + 2.5 = 5.5 m
    // further down passes it.
    EDaten->SLenFKW[1].Wert = 3;
    EDaten->SLenFKW[2].Wert = 2;
    EXPECT_FALSE(f_ErgebnisArt5Verfuegbar(0));
    EXPECT_FALSE(f_ErgebnisArtVerfuegbar(5));

    EDaten->SLenFKW[2].Wert = 2.5;
    EXPECT_TRUE(f_ErgebnisArt5Verfuegbar(0));
    // From here one condition at a time is broken and then restored. Without the restore, the next
    // change could not be told from the previous one.
    EDaten->SLenFKW[2].Wert = 2;
    Abschnitttabelle[1].Luftraumart = 2;
    EXPECT_TRUE(f_ErgebnisArt5Verfuegbar(0));
    Abschnitttabelle[1].Luftraumart = 1;
    EDaten->AKManE[1].Kategorie.Nr = 1;
    EXPECT_TRUE(f_ErgebnisArt5Verfuegbar(0));
    EDaten->AKManE[1].Kategorie.Nr = 36001;
    // The chimney state is read from the result block whose number is passed, so block 7 gets the
    // type and block 0 does not.
    BDaten->Block[7].VarBit4 = 1; // an existing-chimney result block
    EXPECT_TRUE(f_ErgebnisArt5Verfuegbar(7));
    EXPECT_FALSE(f_ErgebnisArt5Verfuegbar(0));
    EDaten->KonzepE.HausIndustrie.Nr = 2;
    EXPECT_TRUE(f_ErgebnisArt5Verfuegbar(0));
    EDaten->KonzepE.HausIndustrie.Nr = 1;
    EXPECT_FALSE(f_ErgebnisArtVerlaengerungVerfuegbar(0));
    AktComData2.NormMFB[1].Nr = 212;
    EXPECT_TRUE(f_ErgebnisArt5Verfuegbar(0));
    EXPECT_FALSE(f_ErgebnisArtVerlaengerungVerfuegbar(0)); // neither extension nor one appliance
    EDaten->KonzepE.Verlaengerung.Wert = 2;
    EXPECT_TRUE(f_ErgebnisArtVerlaengerungVerfuegbar(0));

    // One appliance with two chimney sections under the second option.
    flue::Anlage(1, 2);
    // For one appliance the option is read from NormEFB instead of NormMFB, and a second chimney
    // section makes the difference.
    AktComData2.NormEFB[1].Nr = 211;
    EXPECT_TRUE(f_ErgebnisArtVerlaengerungVerfuegbar(0));
    flue::Anlage(1, 1);
    EXPECT_FALSE(f_ErgebnisArtVerlaengerungVerfuegbar(0));
}

TEST_F(Varianten, HinweisWennErgebnisart5Fehlt) {
    flue::Anlage(3, 1);
    AktComData2.NormMFB[1].Nr = 112;
    RohrImSchacht();
    Abschnitttabelle[1].Luftraumart = 1;
    EDaten->SLenFKW[1].Wert = 4;
    // The %% marks are filled in order: formula sign, limit with unit, and a reference built from
    // both texts, the option name and the section number.
    MeldungsListe.Add("92320;;%% at most %% (%%)");
    Tst[1885] = "see";
    Tst[1972] = "section";
    // The stubs return their arguments as text, so the expected string also shows which codes were
    // asked for.
    ComponentServices().FormelZeichen = [](int code, bool mitBeschreibung) {
        return "F" + std::to_string(code) + (mitBeschreibung ? "|desc" : "");
    };
    ModelServices().AuswahlText = [](const TAuswahl& wert, std::span<const std::int32_t> listen) {
        return "L" + std::to_string(listen[0]) + "/" + std::to_string(wert.Nr);
    };
    std::string text = "unchanged";
    P_ErgebnisArt5Hinweis(text);
    EXPECT_EQ(text, "F20044 at most 5 m (see L1312/112 section 6.)");

    // 6 m is over the limit and type 5 is available, so the caller's text must stay as it was, not
    // be emptied.
    EDaten->SLenFKW[1].Wert = 6;
    text = "unchanged";
    P_ErgebnisArt5Hinweis(text);
    EXPECT_EQ(text, "unchanged");
    // Tst is global and EXPECT_EQ does not end the test on a mismatch, so these lines run even
    // after a failed comparison.
    Tst[1885].clear();
    Tst[1972].clear();
}

TEST_F(Varianten, AnzeigeOptionen) {
    flue::Anlage(3);
    EXPECT_FALSE(f_StroemungsrauschenAnzeigen());
    AktComData3.DispErgStroemungsrauschen.Wert = 2;
    EXPECT_TRUE(f_StroemungsrauschenAnzeigen() && f_StroemungsrauschenAusgeben());
    AktComData3.DispErgStroemungsrauschen.Wert = 1;
    // An industrial system shows the flow noise even with the option back at 1.
    EDaten->KonzepE.HausIndustrie.Nr = 2;
    EXPECT_TRUE(f_StroemungsrauschenAnzeigen());

    EXPECT_FALSE(f_WerzTatwerteMFBAnzeigen());
    AktComData3.DispErgWerzTatWerteMFB.Wert = 2;
    EXPECT_TRUE(f_WerzTatwerteMFBAnzeigen());
    flue::Anlage(1);
    EXPECT_FALSE(f_WerzTatwerteMFBAnzeigen());

    // The code is twice the type, plus 1 for load stage 1: 2 * 3 + 1 = 7 and 2 * 3 + 0 = 6.
    // Integer halving of 7 gives the type 3 back.
    EXPECT_EQ(f_VariantenCode(3, 1), 7);
    EXPECT_EQ(f_VariantenCode(3, 2), 6);
    EXPECT_EQ(f_VarianteHaelfte(7), 3);
}

} // namespace
