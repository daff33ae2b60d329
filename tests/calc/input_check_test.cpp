// The input check: its frame, the heat generators with their connections and heat
// exchangers, and the installation rooms.
#include "calc/input_check_generators.h"

#include "calc/calc_state.h"
#include "common/numbers.h"
#include "common/program_state.h"
#include "common/undefined.h"
#include "model/common_data.h"
#include "model/element_numbering.h"
#include "model/project_record.h"
#include "tests/calc/check_project.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace ofenix;
using namespace calctest;

namespace {

class Eingabepruefung : public Pruefprojekt {};

TEST_F(Eingabepruefung, VollstaendigesProjektOhneBefund) {
    EXPECT_EQ(Pruefen(), 0) << Liste();
    EXPECT_EQ(PruefWarnungZahl, 0) << Liste();
    EXPECT_FALSE(PruefWarnungenDa);
}

// Without checking only the counts start afresh: the list of the last check stays and the
// project is not touched.
TEST_F(Eingabepruefung, OhnePruefenNurZaehler) {
    EXPECT_EQ(Pruefen(), 0);
    PruefMeldungen.Add("alt");
    PruefFehlerZahl = 2;
    PruefWarnungZahl = 3;
    PruefWarnungenDa = true;
    ErsterFehlerNr = 50600;
    ErsterFehlerText = "x";
    TWerzE& w = EDaten->WerzE[1];
    w.QS[1].QY.Wert = Undefiniert;
    w.PWGeregelt.Wert = 2;

    EXPECT_EQ(f_EingabenPruefen(false), 0);
    EXPECT_EQ(PruefMeldungen.Count(), 1);
    EXPECT_EQ(PruefFehlerZahl, 0);
    EXPECT_EQ(PruefWarnungZahl, 0);
    EXPECT_FALSE(PruefWarnungenDa);
    EXPECT_EQ(ErsterFehlerNr, 0);
    EXPECT_TRUE(ErsterFehlerText.empty());
    EXPECT_TRUE(f_Undefiniert(w.QS[1].QY.Wert));
    EXPECT_EQ(w.PWGeregelt.Wert, 2);
}

struct TFall {
    const char* Name;
    std::function<void(TWerzE&)> Aendern;
    int Nr;     // the message expected, 0 none of `Nicht`
    int Klasse; // 3 error, 2 warning
    int Seite;
    std::function<const void*(TWerzE&)> Feld;
    int Nicht = 0; // a message that must not come
};

// A connection without sizes is one finding, whether round or rectangular: the list named
// "Der Anschlussquerschnitt ist nicht angegeben" twice.
TEST_F(Eingabepruefung, EinFehlenderAnschlussIstEinBefund) {
    for (const int form : {1, 2}) {
        SCOPED_TRACE(form);
        P_Vollstaendig();
        TWerzE& w = EDaten->WerzE[1];
        w.QS[1].QForm.Nr = form;
        Eingabe(w.QS[1].QX, 0);
        Eingabe(w.QS[1].QY, 0);
        Pruefen();
        EXPECT_EQ(Anzahl(50620), 1) << Liste();
        EXPECT_EQ(Anzahl(50620, &w.QS[1].QX), 1) << Liste();
        // The width given, a missing depth is the one finding.
        Eingabe(w.QS[1].QX, 0.12);
        Pruefen();
        EXPECT_EQ(Anzahl(50620), form == 1 ? 0 : 1) << Liste();
    }
}

// Each fault of a heat generator is posted with its class, page and marked field; the
// check returns the number of errors only.
TEST_F(Eingabepruefung, WaermeerzeugerBefunde) {
    const TFall faelle[] = {
        {"no nominal output", [](TWerzE& w) { Eingabe(w.QN[2], 0); }, 50600, 3, 60,
         [](TWerzE& w) { return &w.QN[2]; }},
        {"no heat input", [](TWerzE& w) { Eingabe(w.QF[2], 0); }, 50602, 3, 60,
         [](TWerzE& w) { return &w.QF[2]; }},
        {"no CO2", [](TWerzE& w) { Eingabe(w.Co2W[2], 0); }, 50606, 3, 60,
         [](TWerzE& w) { return &w.Co2W[2]; }},
        {"undefined mass flow", [](TWerzE& w) { Eingabe(w.mW[2], Undefiniert); }, 50608, 3, 60,
         [](TWerzE& w) { return &w.mW[2]; }},
        {"flue-gas temperature of exactly 273 K", [](TWerzE& w) { Eingabe(w.TW[2], 273); }, 50610, 3, 60,
         [](TWerzE& w) { return &w.TW[2]; }},
        {"flue-gas temperature just above 273 K", [](TWerzE& w) { Eingabe(w.TW[2], 273.5); }, 0, 0, 0,
         nullptr, 50610},
        // Beyond what the appliance kind and physics allow: a wood stove (a room appliance,
        // kind 2: up to 30 kW) of 50,000 kW; more CO2 than the project's natural gas forms
        // (12 %); flue gas above 1000 °C.
        {"wood stove of 50,000 kW",
         [](TWerzE& w) {
             w.Kategorie.Nr = w.KategorieVorwahl.Nr = 52;
             w.Brennstoff.Nr = 80;
             Eingabe(w.QN[2], 50000);
         },
         50612, 3, 60, [](TWerzE& w) { return &w.QN[2]; }},
        {"wood stove of 30 kW",
         [](TWerzE& w) {
             w.Kategorie.Nr = w.KategorieVorwahl.Nr = 52;
             w.Brennstoff.Nr = 80;
             Eingabe(w.QN[2], 30);
         },
         0, 0, 0, nullptr, 50612},
        {"a gas boiler of 10,000 kW, the kind's limit", [](TWerzE& w) { Eingabe(w.QN[2], 10000); }, 0, 0, 0,
         nullptr, 50612},
        {"a gas boiler of 50,000 kW", [](TWerzE& w) { Eingabe(w.QN[2], 50000); }, 50612, 3, 60,
         [](TWerzE& w) { return &w.QN[2]; }},
        {"CO2 above what the fuel can form", [](TWerzE& w) { Eingabe(w.Co2W[2], 0.3); }, 50614, 3, 60,
         [](TWerzE& w) { return &w.Co2W[2]; }},
        {"flue gas above 1000 °C", [](TWerzE& w) { Eingabe(w.TW[2], 1273.5); }, 50616, 3, 60,
         [](TWerzE& w) { return &w.TW[2]; }},
        {"flue gas of 1000 °C", [](TWerzE& w) { Eingabe(w.TW[2], 1273); }, 0, 0, 0, nullptr, 50616},
        {"connection of exactly 10 mm", [](TWerzE& w) { Eingabe(w.QS[1].QX, 0.01); }, 50620, 3, 65,
         [](TWerzE& w) { return &w.QS[1].QX; }},
        {"air connection missing with room-sealed supply",
         [](TWerzE& w) {
             EDaten->KonzepE.Luftversorgung.Nr = 2;
             w.WLAVorh.Wert = 1;
         },
         50632, 2, 65, [](TWerzE& w) { return &w.WLAVorh; }},
        {"concentric air connection not larger than the flue outlet",
         [](TWerzE& w) {
             w.WLAVorh.Wert = 2;
             w.WLALage.Nr = 1;
             Eingabe(w.QS[2].QX, 0.14);
             Eingabe(w.QS[2].QY, 0.14);
         },
         50634, 2, 65, [](TWerzE& w) { return &w.QS[2].QX; }},
        // The page asks a round air connection only for its diameter, as it does the outlet.
        {"round concentric air connection of 125 mm around an outlet of 80 mm",
         [](TWerzE& w) {
             EDaten->KonzepE.Luftversorgung.Nr = 2;
             w.QS[1].QForm.Nr = 1;
             Eingabe(w.QS[1].QX, 0.08);
             w.WLAVorh.Wert = 2;
             w.WLALage.Nr = 1;
             w.QS[2].QForm.Nr = 1;
             Eingabe(w.QS[2].QX, 0.125);
             Eingabe(w.QS[2].QY, 0);
         },
         0, 0, 0, nullptr, 50634},
        {"natural-draught appliance without draught requirement",
         [](TWerzE& w) {
             w.MitGeblaese.Wert = 1;
             Eingabe(w.PW[2], 0);
         },
         50622, 3, 60, [](TWerzE& w) { return &w.PW[2]; }},
        {"heat exchanger without connection",
         [](TWerzE&) {
             TWT& wt = EDaten->WTE[1];
             wt.Vorh.Wert = 2;
             wt.QS[1].QX.Wert = wt.QS[1].QY.Wert = 0;
         },
         50698, 3, 70, [](TWerzE&) { return &EDaten->WTE[1].QS[1].QX; }},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.Name);
        P_Vollstaendig();
        TWerzE& w = EDaten->WerzE[1];
        f.Aendern(w);
        const int fehler = Pruefen();
        if (f.Nicht != 0) EXPECT_EQ(Anzahl(f.Nicht), 0) << Liste();
        if (f.Nr == 0) {
            EXPECT_EQ(fehler, 0) << Liste();
            continue;
        }
        const void* feld = f.Feld(w);
        ASSERT_EQ(Anzahl(f.Nr, feld), 1) << Liste();
        for (const TBefund& b : Befunde()) {
            if (b.Nr != f.Nr || b.Feld != Adresse(feld)) continue;
            EXPECT_EQ(b.Klasse, f.Klasse);
            EXPECT_EQ(b.Seite, f.Seite);
            EXPECT_EQ(b.Nr1, 1);
        }
        if (f.Klasse == 3)
            EXPECT_GE(fehler, 1);
        else
            EXPECT_EQ(fehler, 0) << "a warning does not stop the calculation: " << Liste();
        EXPECT_EQ(fehler, PruefFehlerZahl);
        EXPECT_EQ(PruefWarnungenDa, PruefWarnungZahl > 0);
    }
}

// With a smallest-output stage both stages are checked, stage 2 first, and stage 2 must
// not lie below stage 1.
TEST_F(Eingabepruefung, KleinsteLeistungZweiStufen) {
    TWerzE& w = EDaten->WerzE[1];
    w.QNminAngegeben.Wert = 2;
    Eingabe(w.QN[1], 8);
    Eingabe(w.QF[1], 9);
    Eingabe(w.Co2W[1], 0.08);
    Eingabe(w.mW[1], 0.02); // above the nominal load's 0.012
    Eingabe(w.TW[1], 273);
    EXPECT_EQ(Pruefen(), 1) << Liste();
    EXPECT_EQ(Anzahl(50610, &w.TW[1]), 1);
    EXPECT_EQ(Anzahl(50648, &w.mW[2]), 1);
    EXPECT_EQ(PruefWarnungZahl, 1) << Liste();
    EXPECT_TRUE(PruefWarnungenDa);

    // Without the smallest stage only stage 2 counts.
    P_Vollstaendig();
    Eingabe(EDaten->WerzE[1].TW[1], 273);
    EXPECT_EQ(Pruefen(), 0) << Liste();
}

// A circular connection takes its second dimension from the first before it is checked.
TEST_F(Eingabepruefung, RunderAnschlussNimmtZweitesMass) {
    TWerzE& w = EDaten->WerzE[1];
    ASSERT_EQ(w.QS[1].QForm.Nr, 1);
    Eingabe(w.QS[1].QX, 0.15);
    Eingabe(w.QS[1].QY, Undefiniert);
    w.QS[1].QSV.Wert = 3;
    EXPECT_EQ(Pruefen(), 0) << Liste();
    EXPECT_EQ(w.QS[1].QY.Wert, 0.15);
    EXPECT_EQ(w.QS[1].QSV.Wert, 1.0);
}

// A single open fireplace must be calculated on its own; calculated by the several-appliance
// method it is refused, and its outputs are not asked for.
TEST_F(Eingabepruefung, OffenerKaminAlsMehrfachbelegung) {
    TWerzE& w = EDaten->WerzE[1];
    w.Kategorie.Nr = 80;
    w.KategorieVorwahl.Nr = 80;
    Eingabe(w.QN[2], 0);
    Eingabe(w.OKBoA, 1.2);
    Eingabe(w.OKBoB, 0.5);
    Eingabe(w.OKOeH, 0.6);
    AktComData3.BerEfbAlsEfb.Nr = 1;
    ASSERT_TRUE(f_EfbAlsMfbRechnen());
    Pruefen();
    EXPECT_EQ(Anzahl(50668, &AktComData3.BerEfbAlsEfb), 1) << Liste();
    EXPECT_EQ(Anzahl(50600), 0) << Liste();

    AktComData3.BerEfbAlsEfb.Nr = 2;
    Pruefen();
    EXPECT_EQ(Anzahl(50668), 0) << Liste();
    EXPECT_EQ(Anzahl(50672) + Anzahl(50674) + Anzahl(50676), 0) << Liste();

    Eingabe(w.OKOeH, 0);
    Pruefen();
    EXPECT_EQ(Anzahl(50676, &w.OKOeH), 1) << Liste();
}

// An open fireplace's draught requirement entered by hand and left undefined is refused at
// the value itself; derived from a given outlet it passes.
TEST_F(Eingabepruefung, OffenerKaminOhneZugbedarf) {
    TWerzE& w = EDaten->WerzE[1];
    w.Kategorie.Nr = 80;
    w.KategorieVorwahl.Nr = 80;
    Eingabe(w.OKBoA, 1.2);
    Eingabe(w.OKOeH, 0.6);
    AktComData3.BerEfbAlsEfb.Nr = 2;
    Eingabe(w.PW[2], Undefiniert);
    Pruefen();
    EXPECT_EQ(Anzahl(50622, &w.PW[2]), 1) << Liste();

    w.PW[2].Status = 3; // automatic: derived from the outlet before the check
    Pruefen();
    EXPECT_FALSE(f_Undefiniert(w.PW[2].Wert));
    EXPECT_EQ(Anzahl(50622) + Anzahl(50620), 0) << Liste();
}

// In the automatic modes only errors count, the interactive rows are skipped and the
// first error is kept for the result file.
TEST_F(Eingabepruefung, AutomatikZaehltNurFehler) {
    TWerzE& w = EDaten->WerzE[1];
    Eingabe(w.QN[2], 0); // interactive row
    Eingabe(w.mW[2], 0); // error
    w.QNminAngegeben.Wert = 2;
    Eingabe(w.QN[1], 8);
    Eingabe(w.QF[1], 9);
    Eingabe(w.Co2W[1], 0.08);
    Eingabe(w.mW[1], 0.005);
    Eingabe(w.TW[1], 500); // warning 50650
    AutomatikLaeuft = true;
    EXPECT_EQ(Pruefen(), 1);
    EXPECT_EQ(ErsterFehlerNr, 50608);
    EXPECT_EQ(PruefWarnungZahl, 0);
    EXPECT_EQ(PruefMeldungen.Count(), 0);
}

// Values no flue-gas system has are errors in the window and in a job alike, at the limits of
// the input pages: safety coefficient 1 to 2, correction factor 0.1 to 1, site altitude -100
// to 8880 m; a negative output too, though a job may leave the output out (0). Odd but
// possible values stay accepted.
TEST_F(Eingabepruefung, UnmoeglicheWerteSindFehler) {
    struct TWertFall {
        const char* Name;
        std::function<void()> Aendern;
        int Interaktiv; // the one error expected in the window, 0 none
        int Automatik;  // the one error expected in a job, 0 none
        std::function<const void*()> Feld;
    };
    auto qn = [] { return static_cast<const void*>(&EDaten->WerzE[1].QN[2]); };
    auto se = [] { return static_cast<const void*>(&EDaten->UmgE.SE); };
    auto sh = [] { return static_cast<const void*>(&EDaten->UmgE.SH); };
    auto hgeo = [] { return static_cast<const void*>(&AktComData0.HGeo); };
    const TWertFall faelle[] = {
        {"output -20 kW", [] { Eingabe(EDaten->WerzE[1].QN[2], -20); }, 50600, 50618, qn},
        {"output 0.5 kW", [] { Eingabe(EDaten->WerzE[1].QN[2], 0.5); }, 0, 0, qn},
        {"safety coefficient 0", [] { Eingabe(EDaten->UmgE.SE, 0); }, 50954, 50954, se},
        {"safety coefficient 0.99", [] { Eingabe(EDaten->UmgE.SE, 0.99); }, 50954, 50954, se},
        {"safety coefficient 2.01", [] { Eingabe(EDaten->UmgE.SE, 2.01); }, 50954, 50954, se},
        {"safety coefficient 1", [] { Eingabe(EDaten->UmgE.SE, 1); }, 0, 0, se},
        {"safety coefficient 2", [] { Eingabe(EDaten->UmgE.SE, 2); }, 0, 0, se},
        {"correction factor -5", [] { Eingabe(EDaten->UmgE.SH, -5); }, 50954, 50954, sh},
        {"correction factor 0.09", [] { Eingabe(EDaten->UmgE.SH, 0.09); }, 50954, 50954, sh},
        {"correction factor 1.1", [] { Eingabe(EDaten->UmgE.SH, 1.1); }, 50954, 50954, sh},
        {"correction factor 0.1", [] { Eingabe(EDaten->UmgE.SH, 0.1); }, 0, 0, sh},
        {"correction factor 1", [] { Eingabe(EDaten->UmgE.SH, 1); }, 0, 0, sh},
        {"altitude 1e9 m", [] { Eingabe(AktComData0.HGeo, 1e9); }, 50954, 50954, hgeo},
        {"altitude -1e9 m", [] { Eingabe(AktComData0.HGeo, -1e9); }, 50954, 50954, hgeo},
        {"altitude 8881 m", [] { Eingabe(AktComData0.HGeo, 8881); }, 50954, 50954, hgeo},
        {"altitude -101 m", [] { Eingabe(AktComData0.HGeo, -101); }, 50954, 50954, hgeo},
        {"altitude 8880 m", [] { Eingabe(AktComData0.HGeo, 8880); }, 0, 0, hgeo},
        {"altitude -100 m", [] { Eingabe(AktComData0.HGeo, -100); }, 0, 0, hgeo},
    };
    const double hoehe = AktComData0.HGeo.Wert;
    for (const TWertFall& f : faelle) {
        for (const bool automatik : {false, true}) {
            SCOPED_TRACE(std::string(f.Name) + (automatik ? " (job)" : " (window)"));
            P_Vollstaendig();
            AktComData0.HGeo.Wert = hoehe;
            f.Aendern();
            AutomatikLaeuft = automatik;
            const int erwartet = automatik ? f.Automatik : f.Interaktiv;
            EXPECT_EQ(Pruefen(), erwartet ? 1 : 0) << Liste();
            EXPECT_EQ(ErsterFehlerNr, erwartet);
            if (!automatik && erwartet) EXPECT_EQ(Anzahl(erwartet, f.Feld()), 1) << Liste();
            AutomatikLaeuft = false;
        }
    }
    AktComData0.HGeo.Wert = hoehe;
}

// Two heat generators of one installation room that burn solid fuel: above 50 kW together
// the room must be a boiler room.
TEST_F(Eingabepruefung, FestbrennstoffImAufstellraum) {
    struct {
        double Qn1, Qn2;
        int Kategorie2;
        bool Erwartet;
    } const faelle[] = {
        {30, 25, 50, true},
        {25, 25, 50, false},
        {25, 25.5, 58, true},
        {30, 25, 40, false}, // the second one burns gas
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.Qn1) + " + " + std::to_string(f.Qn2));
        P_Vollstaendig();
        TE2B& e = EDaten->E2B;
        e.WerzEN = 2;
        e.WerzES[2].Text = "2";
        EDaten->WerzE[2] = EDaten->WerzE[1];
        e.WARaumES[1].Text = "12";
        EDaten->LvbE[1].LvbKategorie.Nr = 1;
        EDaten->WerzE[1].Kategorie.Nr = 51;
        EDaten->WerzE[2].Kategorie.Nr = f.Kategorie2;
        Eingabe(EDaten->WerzE[1].QN[2], f.Qn1);
        Eingabe(EDaten->WerzE[2].QN[2], f.Qn2);
        Pruefen();
        EXPECT_EQ(Anzahl(60140, &EDaten->LvbE[1].LvbKategorie), f.Erwartet ? 1 : 0) << Liste();
    }
}

// The verdict pictures are suppressed when the system is set to positive pressure without
// a heat generator that needs it; never while an automatic mode runs.
TEST_F(Eingabepruefung, UeberdruckOhneUeberdruckWerz) {
    struct {
        bool Automatik;
        int Betriebsweise;
        double Zugbedarf;
        bool Erwartet;
    } const faelle[] = {
        {false, 2, 10, true},   // positive pressure set, every appliance needs draught
        {false, 2, -20, false}, // an appliance works with positive pressure
        {false, 1, 10, false},  // negative-pressure operation
        {true, 2, 10, false},   // automatic mode
    };
    for (const auto& f : faelle) {
        P_Vollstaendig();
        EDaten->KonzepE.Betriebsweise.Nr = f.Betriebsweise;
        EDaten->KonzepE.Betriebsweise.Status = 0;
        Eingabe(EDaten->WerzE[1].PW[2], f.Zugbedarf);
        AutomatikLaeuft = f.Automatik;
        EXPECT_EQ(f_UeberdruckOhneUeberdruckWerz(), f.Erwartet)
            << f.Automatik << " " << f.Betriebsweise << " " << f.Zugbedarf;
    }
}

} // namespace
