/*
 * Checks the product classification: which input steps are open, which classes follow from a heat
 * generator, and how classes set on a section affect its type, its candidates and its default
 * dimensions. Inputs go through the global EDaten; results come back as return values, changed
 * fields or calls to ComponentServices, which tests replace with counters or lists. Several rules
 * differ between the manufacturer edition, set by Varo(true), and the others. Temperatures are
 * kelvin in the records, and all sections share one array in which the first connecting piece is
 * entry 34.
 */
#include "components/classification_input.h"

#include "komponenten_test.h"

using namespace ofenix;
using namespace komponententest;

namespace {

class Klassifizierung : public KomponentenTest {
  protected:
    static void Werz(int q, int brennstoff, int kategorie) {
        EDaten->WerzE[q].Brennstoff.Nr = brennstoff;
        EDaten->WerzE[q].Kategorie.Nr = kategorie;
    }
};

TEST_F(Klassifizierung, AusserhalbDerHerstellerversionIstJederSchrittAus) {
    for (int schritt = 0; schritt <= 7; ++schritt)
        EXPECT_FALSE(f_KlassModus(1, schritt)) << schritt;
    EXPECT_FALSE(f_KlassModus6());
    EXPECT_FALSE(f_KlassModus7B());
    EXPECT_FALSE(f_KlassBauhoeheModus());
    // Without a special mode both permission functions let number 12 pass; they start refusing
    // numbers once a mode is set, as in SonderModusEins.
    EXPECT_TRUE(f_SonderModusErlaubt1(12));
    EXPECT_TRUE(f_SonderModusErlaubt2(12));

    // The XXL default and the dimensions stay untouched.
    EDaten->AKManE[1].XXL.Nr = 30;
    P_KlassXXLStandard(1);
    EXPECT_EQ(EDaten->AKManE[1].XXL.Nr, 30);
}

TEST_F(Klassifizierung, HerstellerversionFolgtDemSchalter) {
    Varo(true);
    EXPECT_TRUE(f_KlassModus(1, 1));
    EXPECT_TRUE(f_KlassModus6());
    EXPECT_TRUE(f_KlassBauhoeheModus());
    // The edition stays on, so the refusal of step 3 comes from this switch alone.
    KlassEingabeAktiv = false;
    EXPECT_FALSE(f_KlassModus(1, 3));
    EXPECT_TRUE(f_KlassModus7()); // the later steps ask the edition only
}

// Special mode 1 opens step 2 without the manufacturer edition but leaves step 1 closed. The two
// permission functions are probed on both sides of their rule: 97 passes and 98 fails in the
// first, 57 passes and 60 fails in the second.
TEST_F(Klassifizierung, SonderModusEins) {
    SonderEingabeModus = 1;
    EXPECT_TRUE(f_KlassModus(1, 2));
    EXPECT_FALSE(f_KlassModus(1, 1));
    EXPECT_TRUE(f_KlassModusAb6(7));
    EXPECT_FALSE(f_KlassModusAb6(5));
    EXPECT_TRUE(f_SonderModusErlaubt1(97));
    EXPECT_FALSE(f_SonderModusErlaubt1(98));
    EXPECT_TRUE(f_SonderModusErlaubt2(57));
    EXPECT_FALSE(f_SonderModusErlaubt2(60));
}

TEST_F(Klassifizierung, AnforderungenDerWaermeerzeuger) {
    struct Fall {
        const char* name;
        int brennstoff, kategorie, betriebOffen;
        int gruppe, korrosion, feuchte, russbrand;
    };
    // Solid fuels give corrosion 3 and moisture 1. Open operation moves wood and pellets to
    // corrosion 2 and moisture 2, while coal keeps its values; the soot-fire class stays 3 in
    // either case. Category 80 counts as open even with betriebOffen 1, whereas category 52 needs
    // betriebOffen 2.
    const Fall faelle[] = {
        {"gas boiler", 20, 10, 1, 1, 1, 2, 1},
        {"oil boiler", 11, 10, 1, 2, 2, 2, 1},
        {"heavy oil", 19, 10, 1, 2, 2, 2, 1},
        {"wood stove", 80, 60, 1, 3, 3, 1, 3},
        {"coal", 50, 50, 1, 3, 3, 1, 3},
        {"wood in an open fireplace", 80, 80, 1, 3, 2, 2, 3},
        {"pellets, open-operated kind ending in 2", 85, 52, 2, 3, 2, 2, 3},
        {"pellets, kind ending in 2 but closed", 85, 52, 1, 3, 3, 1, 3},
        {"coal in an open fireplace stays", 50, 80, 2, 3, 3, 1, 3},
    };
    for (const Fall& f : faelle) {
        // The rows share record 1, so a row has to write all three inputs; a value left over from
        // the row before would change its result.
        Werz(1, f.brennstoff, f.kategorie);
        EDaten->WerzE[1].BetriebOffen.Wert = f.betriebOffen;
        EXPECT_EQ(f_BrennstoffGruppe(1), f.gruppe) << f.name;
        EXPECT_EQ(f_BrennstoffGruppeKlassifizierung(1), f.korrosion) << f.name;
        EXPECT_EQ(f_FeuchteKlasseAusWerz(1), f.feuchte) << f.name;
        EXPECT_EQ(f_RussbrandKlasseAusWerz(1), f.russbrand) << f.name;
    }
}

TEST_F(Klassifizierung, DruckklasseAusDemAbgasdruck) {
    // Below -200 the class is 30, from -200 to just under 0 it is 20, and 0, positive or undefined
    // pressure gives 10. -200.0000000001 still counts as -200, so the comparison must tolerate
    // rounding errors.
    const std::pair<double, int> faelle[] = {
        {-250, 30}, {-200, 20}, {-200.0000000001, 20}, {-199, 20}, {-0.5, 20},
        {0, 10},    {40, 10},   {Undefiniert, 10},
    };
    for (const auto& [pw, klasse] : faelle) {
        EDaten->WerzE[1].PW[2].Wert = pw;
        EXPECT_EQ(f_DruckklasseAusWerz(1), klasse) << pw;
    }
}

TEST_F(Klassifizierung, StandardTemperaturNachAusgabe) {
    struct Fall {
        double t, sonst, varo;
    };
    // A temperature goes up to the next class and stops at 600: 81 gives 100, 650 gives 600, and
    // -20 gives the lowest class, 80. The manufacturer edition has coarser classes, so 81 gives
    // 200 and 450 gives 600. An undefined temperature takes the highest class in both.
    const Fall faelle[] = {
        {450, 450, 600},          {650, 600, 600}, {Undefiniert, 600, 600}, {80, 80, 200},
        {80.0000000001, 80, 200}, {81, 100, 200},  {-20, 80, 200},          {399, 400, 400},
    };
    for (const Fall& f : faelle) {
        Varo(false);
        EXPECT_EQ(f_StandardTemperatur(f.t), f.sonst) << f.t;
        Varo(true);
        EXPECT_EQ(f_StandardTemperatur(f.t), f.varo) << f.t;
    }
    Varo(false);
    // The record holds kelvin: 723 - 273 = 450, a class of its own outside the manufacturer
    // edition. In that edition it becomes 600, stored as 600 + 273 = 873.
    EDaten->WerzE[2].TW[2].Wert = 723;
    EXPECT_EQ(f_StandardTemperaturAusWerz(2), 723);
    EXPECT_EQ(f_KorrosionsKlasseStart(), 1);
    Varo(true);
    EXPECT_EQ(f_StandardTemperaturAusWerz(2), 873);
    EXPECT_EQ(f_KorrosionsKlasseStart(), 2);
}

TEST_F(Klassifizierung, KlassenEinesAbschnittsUndDerMetallKorrosion) {
    int produkt = 0, zurueck = 0, verworfen = 0;
    // The check on the section number also guards the end of the test: a call for connecting piece
    // 34 would fail here.
    ComponentServices().AbschnittProduktGeaendert = [&](int abs) {
        EXPECT_EQ(abs, 1);
        ++produkt;
    };
    ComponentServices().ProduktGeaendertZuruecksetzen = [&] { ++zurueck; };
    ComponentServices().ErgebnisVerwerfen = [&] { ++verworfen; };

    TAKManE& m = EDaten->AKManE[1];
    // The starting values are chosen so that a change can be seen: 3 lies above the upper bound of
    // the metal class, and the type is a real choice that can be lost.
    m.XV.Nr = 3;
    m.Typ.Nr = 102710;
    P_AbsKlassenSetzen(1, 2, 2, 473, 3, 20);
    EXPECT_EQ(m.Tmax.Wert, 473);
    EXPECT_EQ(m.Korr.Nr, 2);
    EXPECT_EQ(m.FU.Nr, 2);
    EXPECT_EQ(m.RussB.Nr, 3);
    EXPECT_EQ(m.NPH.Nr, 20);
    EXPECT_EQ(m.XV.Nr, 2); // corrosion 2, wet: at most 2
    // A chimney section whose classes changed loses its type and takes over the catalogue.
    EXPECT_EQ(m.Typ.Nr, -1);
    EXPECT_EQ(produkt, 1);
    EXPECT_EQ(zurueck, 1);
    EXPECT_EQ(verworfen, 1);

    // The same classes again change nothing.
    m.Typ.Nr = 102710;
    // The type is set anew because the first call cleared it. The temperature differs from 473 by
    // rounding only and must not count as a change.
    P_AbsKlassenSetzen(1, 2, 2, 473.0000000001, 3, 20);
    EXPECT_EQ(m.Typ.Nr, 102710);
    EXPECT_EQ(produkt, 1);

    // Only the metal class changes: raised to the lower bound.
    m.XV.Nr = 0;
    // For corrosion 2 and wet the lower and upper bound are both 2, so 0 rises to 2 just as 3 fell
    // to 2. This counts as a change and brings a second product call.
    P_AbsKlassenSetzen(1, 2, 2, 473, 3, 20);
    EXPECT_EQ(m.XV.Nr, 2);
    EXPECT_EQ(produkt, 2);

    // A connecting piece keeps its type.
    TAKManE& v = EDaten->AKManE[34];
    v.Typ.Nr = 4711;
    P_AbsKlassenSetzen(34, 1, 1, 373, 1, 10);
    EXPECT_EQ(v.XV.Nr, 1);
    EXPECT_EQ(v.Typ.Nr, 4711);
    EXPECT_EQ(produkt, 2);
}

TEST_F(Klassifizierung, TypKandidatenNachKlassen) {
    struct Fall {
        const char* name;
        int kategorie;
        double tmax;
        int nph, fu, korr, russb;
        bool varo;
        // Expected type numbers in the order offered, each enclosed by slashes; an empty string
        // means that no type fits.
        const char* kandidaten;
    };
    // Some neighbouring rows differ in one input, which shows its effect: lowering the soot-fire
    // class from 3 to 1 admits 10271. 723 K is 450 degrees; the manufacturer edition treats it as
    // 600, and 10211 drops out.
    const Fall faelle[] = {
        {"P, T600, wet, corrosion 2, soot-fire resistant: none", 30001, 873, 20, 2, 2, 3, false, ""},
        {"the same without soot-fire resistance", 30001, 873, 20, 2, 2, 1, false, "/10271/"},
        {"negative pressure at 200 degrees: every N type", 36001, 473, 10, 1, 1, 1, false,
         "/10131/10121/10151/10111/"},
        {"N, T400, corrosion 3", 37001, 673, 11, 1, 3, 1, false, "/10131/"},
        {"T450 of the other editions removes no type by temperature", 30001, 723, 20, 1, 1, 1, false,
         "/10211/10251/10271/"},
        {"... but is T600 in the manufacturer edition", 30001, 723, 20, 1, 1, 1, true, "/10251/10271/"},
        {"plastic at H", 30002, 373, 30, 1, 1, 1, false, "/823/821/822/"},
        {"N plastic, wet", 31002, 373, 10, 2, 1, 1, false, "/211/811/10111/"},
        {"stainless 38000, T400 wet", 38000, 673, 10, 2, 1, 1, false, ""},
        {"stainless 38000", 38000, 373, 10, 1, 1, 1, false, "/310/311/312/"},
        {"other categories have no candidates", 30003, 373, 10, 1, 1, 1, false, ""},
    };
    TAKManE& m = EDaten->AKManE[2];
    for (const Fall& f : faelle) {
        // The edition outlasts a row, so it is set in every one of them.
        Varo(f.varo);
        m.Kategorie.Nr = f.kategorie;
        m.Tmax.Wert = f.tmax;
        m.NPH.Nr = f.nph;
        m.FU.Nr = f.fu;
        m.Korr.Nr = f.korr;
        m.RussB.Nr = f.russb;
        EXPECT_EQ(P_TypKandidaten(2), f.kandidaten) << f.name;
    }
}

TEST_F(Klassifizierung, StandardwerteDerHerstellerversion) {
    Varo(true);
    // The callbacks capture these lists by reference, so they may be called only while this test
    // runs.
    std::vector<int> verb, scho;
    ComponentServices().VerbstGeometrieAktualisieren = [&](int a) { verb.push_back(a); };
    ComponentServices().SchornsteinGeometrieAktualisieren = [&](int a) { scho.push_back(a); };

    // 30 is replaced by 1090, while 1030 is kept: the default does not overwrite every value it
    // finds.
    EDaten->AKManE[1].XXL.Nr = 30;
    P_KlassXXLStandard(1);
    EXPECT_EQ(EDaten->AKManE[1].XXL.Nr, 1090);
    EDaten->AKManE[1].XXL.Nr = 1030;
    P_KlassXXLStandard(1);
    EXPECT_EQ(EDaten->AKManE[1].XXL.Nr, 1030);

    // A length or height of 0 counts as not entered and gets the default, 2.5 or 4.0. Undefiniert
    // is not 0 and stays, and so does a real height of 3. The default height goes into HX, not
    // into H.
    EDaten->AKGeoE[34].L.Wert = 0;
    EDaten->AKGeoE[35].L.Wert = Undefiniert;
    EDaten->AKGeoE[1].H.Wert = 0;
    EDaten->AKGeoE[2].H.Wert = 3;
    for (int a : {34, 35, 1, 2})
        P_AbsStandardMasseSetzen(a);
    EXPECT_EQ(EDaten->AKGeoE[34].L.Wert, 2.5);
    EXPECT_TRUE(f_Undefiniert(EDaten->AKGeoE[35].L.Wert));
    EXPECT_EQ(EDaten->AKGeoE[1].HX.Wert, 4.0);
    EXPECT_EQ(EDaten->AKGeoE[2].HX.Wert, 0);
    // The geometry is refreshed just for the sections that received a default, 34 and 1.
    EXPECT_EQ(verb, std::vector<int>{34});
    EXPECT_EQ(scho, std::vector<int>{1});

    // Dimensions of the sections in use are cleared for the product to set them.
    TE2B& e = EDaten->E2B;
    // Record 1 of the connecting pieces refers to entry 34 of AKManE, record 1 of the chimney to
    // entry 1. Section 2 is in no record and therefore keeps its 0.4.
    P_Saetze(e.VManES, e.VManEN, {{1}});
    P_Saetze(e.SManES, e.SManEN, {{1}});
    EDaten->AKManE[34].QS[2].QX.Wert = 0.2;
    EDaten->AKManE[1].QS[1].QY.Wert = 0.3;
    EDaten->AKManE[2].QS[1].QX.Wert = 0.4;
    P_KlassQuerschnittsMasseLoeschen();
    EXPECT_EQ(EDaten->AKManE[34].QS[2].QX.Wert, 0);
    EXPECT_EQ(EDaten->AKManE[1].QS[1].QY.Wert, 0);
    EXPECT_EQ(EDaten->AKManE[2].QS[1].QX.Wert, 0.4);
}

TEST_F(Klassifizierung, TypUebernahmeOhneSeiten) {
    // Without a type field to choose in, no bare code becomes a product: the section stays
    // unchosen.
    int produkt = 0;
    ComponentServices().AbschnittProduktGeaendert = [&](int) { ++produkt; };
    EDaten->AKManE[3].Typ.Nr = -1;
    // The service is called as the fixture leaves it, without a replacement, so this checks its
    // default behaviour.
    ComponentServices().TypUebernehmen(3, 3, 102710);
    EXPECT_EQ(EDaten->AKManE[3].Typ.Nr, -1);
    EXPECT_TRUE(EDaten->AKManE[3].Typ.Text.empty());
    EXPECT_EQ(produkt, 0);
}

} // namespace
