/*
 * Checks the rules behind the input pages: small physics formulas, text and axis formatting, the
 * order of an appliance's value list, and the questions a page asks about openings, silencers, the
 * secondary-air device and section sizing. Tests without a fixture pass plain arguments and
 * compare results. The fixture tests write codes and values into the global project record EDaten,
 * and in places into BDaten and Stroemungswege, then call functions that read them back from
 * there. Statements within such a test build on each other, so moving an assignment changes what
 * the later expectations mean.
 */
#include "components/input_page_rules.h"

#include "calc/calc_state.h"
#include "components/component_services.h"
#include "model/calc_data.h"
#include "model/flow_paths.h"
#include "tests/components/air_fixture.h"
#include "tests/model/flue_concept.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace ofenix;

namespace {

class Eingaberegeln : public airtest::LuftTest {};

TEST(EingabePhysik, GesamtdruckSchallUndDampf) {
    // Half the density 1.2 times the squared velocity 10 gives 60, which a small correction factor
    // raises before the static 100 is added.
    EXPECT_NEAR(f_Gesamtdruck(100, 1.2, 10), 100 + 0.6 * 100 * (1 + 1.0 / 3600), 1e-12);
    EXPECT_TRUE(f_Undefiniert(f_Gesamtdruck(Undefiniert, 1.2, 10)));

    struct Fall {
        double w, a, pegel;
    };
    // Putting 10 into the first row's expression gives -10 + 50 + 5 = 45 as well, so the level
    // does not jump where the branch changes. An undefined velocity yields 0 here, whereas the
    // neighbouring formulas pass Undefiniert on.
    const Fall faelle[] = {
        {5, 0.1, -10 + 50 * std::log10(5.0) + 5},
        {10, 0.1, 45},  // from 10 m/s the second branch
        {0.5, 0.01, 0}, // a negative level is none
        {5, 0, 0},
        {Undefiniert, 0.1, 0},
    };
    for (const Fall& f : faelle)
        EXPECT_NEAR(f_StroemungsSchallpegel(f.w, f.a), f.pegel, 1e-9) << f.w << " " << f.a;

    EXPECT_EQ(f_DampfWaermeleistung(1000, 0, 373), 627);
    EXPECT_TRUE(f_Undefiniert(f_DampfWaermeleistung(1000, Undefiniert, 373)));
}

TEST_F(Eingaberegeln, GeblaeseKennlinie) {
    for (int i = 0; i <= 4; ++i)
        EDaten->RSSE[3].a[i].Wert = i + 1;
    // With coefficients 1 to 5 the sum is 1 + 4 + 12 + 32 + 80 = 129; as they all differ, a
    // swapped order would show. Below zero the curve is cut to 0, but at exactly zero the constant
    // term 1 remains.
    EXPECT_DOUBLE_EQ(f_GeblaeseKennlinie(3, 2), 1 + 2 * 2 + 3 * 4 + 4 * 8 + 5 * 16);
    EXPECT_EQ(f_GeblaeseKennlinie(3, -0.1), 0);
    EXPECT_EQ(f_GeblaeseKennlinie(3, 0), 1);
}

TEST(EingabeTexte, SchluesselUndNummern) {
    struct Fall {
        std::int64_t n;
        const char* text;
    };
    // Short numbers are padded with zeros. Longer ones lose their first digit and keep the next
    // six, so the eight-digit 98765432 loses its final 2 too.
    for (const Fall f : {Fall{123, "000123"}, Fall{1234567, "234567"}, Fall{98765432, "876543"},
                         Fall{1297001, "297001"}, Fall{0, "000000"}})
        EXPECT_EQ(f_SechsstelligeNummer(f.n), f.text) << f.n;
    EXPECT_EQ(f_LuftTextSchluessel(5), "Aw_Luft05");
    EXPECT_EQ(f_LuftTextSchluessel(26), "Aw_Luft26");
    EXPECT_EQ(f_PruefSchluessel(true), "CheckOk");
    EXPECT_EQ(f_PruefSchluessel(false), "CheckNOk");
}

TEST(Diagramm, AchsenTeilung) {
    struct Fall {
        double maximum, ende;
        const char* linien;
    };
    const Fall faelle[] = {
        {1234, 2250, "L1 0;L1 500;L1 1000;L1 1500;L1 2000"},
        {9.5, 10.5, "L1 0;L1 1;L1 2;L1 3;L1 4;L1 5;L1 6;L1 7;L1 8;L1 9;L1 10"},
        {0.5, 1, "L1 0;L1 0;L1 0;L1 0;L1 0;L1 0"},
        {250, 350, "L1 0;L1 100;L1 200;L1 300"}, // n = 3: three steps
        {0, 0, "L1 0"},
        {Undefiniert, 0, "L1 0"},
    };
    for (const Fall& f : faelle) {
        // Start values that no row expects show that both outputs are overwritten, and that the
        // text is replaced rather than extended.
        double ende = -1;
        std::string linien = "alt";
        P_AchsenTeilung(ende, linien, f.maximum);
        EXPECT_DOUBLE_EQ(ende, f.ende) << f.maximum;
        EXPECT_EQ(linien, f.linien) << f.maximum;
    }

    std::string text;
    P_LinienText(0, 2.5, text);
    EXPECT_EQ(text, "L1 0;L1 2,5"); // numbers as the locale writes them

    TDiagRec d;
    // Entries are spread over both curves so that the loop below proves a reset of each. An empty
    // curve is the function KurveKeine, not a null pointer.
    d.Kurve[2] = KurveSenkrecht;
    d.XBis[1] = 600;
    d.Farbe[2] = 0xFF;
    P_DiagrammKurvenVorbelegen(d);
    for (int k = 1; k <= 2; ++k) {
        EXPECT_EQ(d.Kurve[k], &KurveKeine);
        EXPECT_TRUE(f_Undefiniert(d.XSenkrecht[k]));
        EXPECT_EQ(d.LinienBreite[k], 1);
        EXPECT_EQ(d.Farbe[k], 0);
        EXPECT_EQ(d.XBis[k], 0);
    }
}

TEST_F(Eingaberegeln, WerzWerteListeInUebernahmeFolge) {
    // The list starts with a pointer into appliance 1; finding Kategorie of appliance 2 at index 0
    // shows that the old content is dropped.
    std::vector<TWertVerweis> liste{&EDaten->WerzE[1].Typ};
    P_WerzWerteListe(2, liste);
    TWerzE& w = EDaten->WerzE[2];
    // Stops the test on a wrong size, since the indexing below would otherwise run past the end.
    ASSERT_EQ(liste.size(), 36u);
    EXPECT_EQ(std::get<TAuswahl*>(liste[0]), &w.Kategorie);
    EXPECT_EQ(std::get<TString*>(liste[2]), &w.ZulBstS);
    EXPECT_EQ(std::get<TRealWert*>(liste[3]), &w.QN[2]);
    EXPECT_EQ(std::get<TRealWert*>(liste[9]), &w.HGV[2]);
    EXPECT_EQ(std::get<TCheckWert*>(liste[10]), &w.QNminAngegeben);
    EXPECT_EQ(std::get<TRealWert*>(liste[11]), &w.QN[1]);
    EXPECT_EQ(std::get<TRealWert*>(liste[17]), &w.HGV[1]);
    EXPECT_EQ(std::get<TCheckWert*>(liste[18]), &w.QSAuto);
    EXPECT_EQ(std::get<TAuswahl*>(liste[22]), &w.WLALage);
    EXPECT_EQ(std::get<TRealWert*>(liste[25]), &w.QS[2].QY);
    EXPECT_EQ(std::get<TCheckWert*>(liste[35]), &w.RSSVorh);
}

TEST_F(Eingaberegeln, OeffnungenEinesRaums) {
    Aufstellraeume(1, 1);
    struct Fall {
        int zu, ab;
        bool obenEinzeln, obenGemeinsam, obenVorhanden, untenVorhanden;
        bool untenEinzeln, untenGemeinsam, untenRaum;
    };
    // A lower opening exists when it is single, shared or leads to the room. Code 14 counts as an
    // upper opening although it is neither single nor shared, and exhaust code 22 alone gives a
    // single lower one.
    const Fall faelle[] = {
        {12, 13, true, false, true, true, false, true, false},
        // An exhaust shaft is no shared exhaust opening.
        {23, 23, false, true, true, false, false, false, false},
        {14, 14, false, false, true, true, false, false, true},
        {-1, 22, false, false, false, true, true, false, false},
        {-1, -1, false, false, false, false, false, false, false},
    };
    TRaumE& raum = EDaten->LvbE[1].RaumE[1];
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.zu) + " " + std::to_string(f.ab));
        raum.RZulArtE.Nr = f.zu;
        raum.RAblArtE.Nr = f.ab;
        EXPECT_EQ(f_OeffnungObenEinzeln(1, 1), f.obenEinzeln);
        EXPECT_EQ(f_OeffnungObenGemeinsam(1, 1), f.obenGemeinsam);
        EXPECT_EQ(f_OeffnungObenVorhanden(1, 1), f.obenVorhanden);
        EXPECT_EQ(f_OeffnungUntenVorhanden(1, 1), f.untenVorhanden);
        EXPECT_EQ(f_OeffnungUntenEinzeln(1, 1), f.untenEinzeln);
        EXPECT_EQ(f_OeffnungUntenGemeinsam(1, 1), f.untenGemeinsam);
        EXPECT_EQ(f_OeffnungUntenRaum(1, 1), f.untenRaum);
    }

    raum.xRFenVorhE.Wert = 2;
    raum.RZulArtE.Nr = 13;
    EDaten->LvbE[1].MitPLBer.Wert = 2;
    EXPECT_TRUE(f_WerzRaumKennungJa(1, 1));
    EXPECT_TRUE(f_RaumObereOeffnungZaehlt(1));
    EXPECT_TRUE(f_RaumObereOeffnungAktiv(1));
    EXPECT_FALSE(f_ProjektLuftOptionArt());

    // These project-wide choices override the room: its upper opening stops counting although the
    // room's own entries are unchanged.
    EDaten->KonzepE.Luftversorgung.Nr = 2;
    EDaten->KonzepE.Luftfuehrung.Nr = 24;
    EXPECT_FALSE(f_RaumObereOeffnungZaehlt(1));
    EXPECT_FALSE(f_RaumObereOeffnungAktiv(1));
    EXPECT_TRUE(f_ProjektLuftOptionArt());
    EXPECT_FALSE(f_NlvSeiteMoeglich());

    EDaten->LvbE[1].LvbKategorie.Nr = 2;
    EXPECT_FALSE(f_WerzRaumKennungJa(1, 1));
}

TEST_F(Eingaberegeln, SchalldaempferImVerbindungsstueck) {
    TKonzepE& k = EDaten->KonzepE;
    k.ASDAnzahl.Nr = 2;
    k.ASD[1].EinbauOrt.Nr = 11;
    k.ASD[1].EinbauAbsNr.Nr = 2;
    k.ASD[2].EinbauAbsNr.Nr = 3;
    EXPECT_EQ(f_AsdNummerFuerElement(35), -1); // option off
    EXPECT_EQ(f_AsdElementIndex(), -1);

    k.ASDVorh.Wert = 2;
    // Connecting piece n is element 33 + n, so the entries 2 and 3 lead to elements 35 and 36.
    EXPECT_EQ(f_AsdNummerFuerElement(35), 1);
    EXPECT_EQ(f_AsdNummerFuerElement(36), 2);
    EXPECT_EQ(f_AsdNummerFuerElement(34), -1);
    EXPECT_EQ(f_AsdElementIndex(), 35);
    EXPECT_TRUE(f_AsdImVerbindungsstueck(1));
    EXPECT_FALSE(f_IstMsd(1));
    // Silencer 2 keeps its record, but numbers above the count are not found.
    k.ASDAnzahl.Nr = 1;
    EXPECT_EQ(f_AsdNummerFuerElement(36), -1);

    k.ASD[2].ErweiterungVorh.Wert = 2;
    EXPECT_FALSE(f_AsdEingeschaltet(2)); // silencer 1 lacks its product
    k.ASD[1].Hersteller.Nr = 4;
    k.ASD[1].Typ.Nr = 7;
    EXPECT_TRUE(f_AsdDatenVollstaendig(1));
    EXPECT_TRUE(f_AsdEingeschaltet(2));
    // Complete product data is not enough: this test never sets ErweiterungVorh for silencer 1.
    EXPECT_FALSE(f_AsdEingeschaltet(1));
}

TEST_F(Eingaberegeln, NebenluftArbeitswert) {
    TNLV& nlv = EDaten->KonzepE.NLV;
    nlv.PNLmin.Wert = 10;
    nlv.PNLmax.Wert = 20;
    nlv.PNL.Wert = 15;
    EXPECT_EQ(f_NlvArbeitswert(true), 15);
    nlv.PNL.Wert = 25;
    EXPECT_EQ(f_NlvArbeitswert(false), 20);

    // An automatic working value comes from the systems in which air passed the device.
    nlv.PNL.Status = 129;
    // Only block 3 gets a mass flow, so its 17 counts and the 19 of block 5 does not. The limits
    // 10 and 20 still apply, which is why 4 becomes 10 below.
    BDaten->Block[3].NLV.PNL = 17;
    BDaten->Block[3].NLV.Massenstrom = 0.01;
    BDaten->Block[5].NLV.PNL = 19;
    EXPECT_EQ(f_NlvArbeitswert(true), 17);
    EXPECT_EQ(f_NlvArbeitswert(false), 20);
    BDaten->Block[3].NLV.PNL = 4;
    EXPECT_EQ(f_NlvArbeitswert(true), 10);

    EDaten->KonzepE.NLVVorh.Wert = 2;
    nlv.EinbauOrt.Nr = 21;
    EXPECT_TRUE(f_NlvArt1Aktiv());
    nlv.EinbauOrt.Nr = 12;
    EXPECT_FALSE(f_NlvArt1Aktiv());
}

// Two appliances whose flue gas passes chimney section 1; appliance 1 alone passes
// connecting piece 1.
class Bemessung : public Eingaberegeln {
  protected:
    void SetUp() override {
        Eingaberegeln::SetUp();
        modeltest::P_Konzept({{102, 1}}, 1);
        TE2B& e = EDaten->E2B;
        for (int n = 1; n <= 2; ++n) {
            e.WerzES[n].Text = Zeichen({n});
            Rohr(EDaten->WerzE[n].QS[1], n == 1 ? 0.15 : 0.2);
            TWegFolge& weg = Stroemungswege[n].Abgasweg;
            // The paths start in separate connecting pieces, elements 34 and 35, and meet in
            // chimney element 1.
            weg.Element[1] = 33 + n;
            weg.Art[1] = 'V';
            weg.Element[2] = 1;
            weg.Art[2] = 'S';
        }
        e.WerzEN = 2;
        e.SManES[1].Text = "1";
        e.VManES[1].Text = "1";
        // Marks results as valid beforehand, so that a test can tell whether sizing discarded
        // them.
        ErgebnisseGueltig = 1;
    }
    static void Rohr(TQuerschnittE& q, double d) {
        q.QForm.Nr = 1;
        q.QX.Wert = q.QY.Wert = d;
        q.QZ.Nr = 1;
    }
    static double Kreis(double d) { return std::numbers::pi / 4 * d * d; }
};

TEST_F(Bemessung, GruppenwertAusDenAbgasstutzen) {
    // The sizing asks the calculation to discard its results.
    int verworfen = 0;
    // The hook refers to a local counter and must not be called after this test body ends.
    ComponentServices().ErgebnisVerwerfen = [&verworfen] { ++verworfen; };
    // Areas of about 0.0177 and 0.0314 give 0.8 * 0.0491 = 0.0393, more than the larger outlet
    // alone. Element 34 serves one appliance and takes its area without the factor.
    EXPECT_NEAR(f_AbschnittBemessungswert(1, false), 0.8 * (Kreis(0.15) + Kreis(0.2)), 1e-9);
    EXPECT_EQ(verworfen, 1);
    EXPECT_NEAR(f_AbschnittBemessungswert(34, false), Kreis(0.15), 1e-9);

    // A dimension just above whole centimetres counts as those; a heat exchanger's outlet
    // replaces the appliance's.
    Rohr(EDaten->WerzE[1].QS[1], 0.153);
    EDaten->WTE[2].Vorh.Wert = 2;
    Rohr(EDaten->WTE[2].QS[1], 0.25);
    EXPECT_NEAR(f_AbschnittBemessungswert(1, false), 0.8 * (Kreis(0.15) + Kreis(0.25)), 1e-9);
    // The largest single outlet is the least a section serves.
    Rohr(EDaten->WTE[2].QS[1], 0.5);
    EXPECT_NEAR(f_AbschnittBemessungswert(1, false), Kreis(0.5), 1e-9);
    EXPECT_EQ(f_AbschnittBemessungswert(-1, false), 0);
}

TEST_F(Bemessung, FehlenderStutzenBrichtAb) {
    // One missing dimension makes the whole group 0; the valid outlet of appliance 1 does not
    // yield a partial sum.
    EDaten->WerzE[2].QS[1].QX.Wert = 0;
    EXPECT_EQ(f_AbschnittBemessungswert(1, false), 0);
    EXPECT_EQ(ErgebnisseGueltig, 1); // nothing derived, nothing discarded
}

} // namespace
