// The input check of connecting pieces, chimney sections, the extension piece, the
// accessories and the combustion-air ducts.
#include "calc/input_check_sections.h"

#include "calc/calc_state.h"
#include "common/numbers.h"
#include "common/program_state.h"
#include "common/text_table.h"
#include "common/undefined.h"
#include "components/component_services.h"
#include "components/cross_sections.h"
#include "model/designations.h"
#include "model/project_record.h"
#include "model/remarks.h"
#include "model/shell_services.h"
#include "tests/calc/check_project.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ofenix;
using namespace calctest;

namespace {

constexpr int Verb = 34; // connecting piece 1
constexpr int Scho = 1;  // chimney section 1

class Abschnittpruefung : public Pruefprojekt {
  protected:
    // Outer cross-section of section s sized for a clearance g around the inner pipe.
    static void Spalt(int s, double g) {
        TQuerschnittE& q = EDaten->AKManE[s].QS[2];
        q.QForm.Nr = 1;
        q.QX.Wert = q.QY.Wert = f_AussenQuerschnittMass(s) + 2 * g;
    }
    static void Ueberdruck() {
        EDaten->KonzepE.Betriebsweise.Nr = 2;
        EDaten->KonzepE.Betriebsweise.Status = 0;
    }
    static void Formstueck(TWidE& w, double winkel) {
        w.Anz.Nr = 1;
        w.Art.Nr = 2;
        w.Win.Wert = winkel;
        w.Zeta.Wert = 0.3;
    }
    // The captions (field 7) of the check's messages of one number, in their order.
    static std::vector<std::string> Captions(const std::string& nr) {
        std::vector<std::string> captions;
        for (int i = 0; i < PruefMeldungen.Count(); ++i) {
            const std::string& zeile = PruefMeldungen.Strings(i);
            std::vector<std::string> feld;
            std::size_t a = 0;
            for (std::size_t p; (p = zeile.find(';', a)) != std::string::npos; a = p + 1)
                feld.push_back(zeile.substr(a, p - a));
            if (feld.size() > 17 && feld[17] == nr) captions.push_back(feld[6]);
        }
        return captions;
    }
};

// The clearance between inner pipe and outer pipe or shaft: a chimney section needs at
// least 1 mm, a connecting piece anything above 0.
TEST_F(Abschnittpruefung, Ringspalt) {
    struct {
        int Abs;
        double Spalt;
        int Meldung; // 0 none
    } const faelle[] = {
        {Verb, 0, 50802}, {Verb, 0.0005, 0}, {Scho, 0, 50804}, {Scho, 0.0005, 50804}, {Scho, 0.001, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.Abs) + " / " + std::to_string(f.Spalt));
        P_Vollstaendig();
        if (f.Abs == Verb) {
            // Inner and outer pipe, the outer wall as the chimney's.
            TAKManE& verb = EDaten->AKManE[Verb];
            const TAKManE& scho = EDaten->AKManE[Scho];
            verb.Kategorie.Nr = 33001;
            verb.MArt[2] = scho.MArt[2];
            verb.Mantel[2] = scho.Mantel[2];
            verb.Schicht[2] = scho.Schicht[2];
            verb.IWRauh[2] = scho.IWRauh[2];
        }
        ASSERT_EQ(f_AnzahlQuerschnitte(f.Abs), 2);
        ASSERT_EQ(f_QuerschnittIstSchacht(f.Abs, 2), f.Abs == Scho);
        Spalt(f.Abs, f.Spalt);
        ASSERT_NEAR(f_Ringspalt(f.Abs), f.Spalt, 1e-12);
        const int fehler = Pruefen();
        const TRealWert& marke = EDaten->AKManE[f.Abs].QS[2].QX;
        if (f.Meldung == 0) {
            EXPECT_EQ(fehler, 0) << Liste();
        } else {
            EXPECT_EQ(fehler, 1) << Liste();
            EXPECT_EQ(Anzahl(f.Meldung, &marke), 1) << Liste();
        }
    }
}

// A missing cross-section of a connecting piece with inner pipe and annular gap names which
// one it is, with the names its page heads the two blocks with; a piece of one cross-section
// keeps its label alone.
TEST_F(Abschnittpruefung, FehlenderQuerschnittNenntSeinenZweig) {
    // The flue names as the text table gives them: 50 the inner pipe of a connecting piece,
    // 293 the annular gap of a two-pipe section.
    const std::string vorher50 = Tst[50], vorher293 = Tst[293], vorher2119 = Tst[2119];
    Tst[50] = "Innenrohr";
    Tst[293] = "Ringspalt";
    Tst[2119] = "Verbindungsst\xFC""ck";
    struct Fall {
        int Kategorie;
        int Querschnitte;
        std::vector<std::string> Zweige; // what follows the label, per cross-section
    } const faelle[] = {
        {33001, 2, {" - Innenrohr:", " - Ringspalt:"}},
        {0, 1, {":"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Kategorie);
        P_Vollstaendig();
        TAKManE& verb = EDaten->AKManE[Verb];
        if (f.Kategorie != 0) verb.Kategorie.Nr = f.Kategorie;
        ASSERT_EQ(f_AnzahlQuerschnitte(Verb), f.Querschnitte);
        verb.QS[1].QX.Wert = 0;
        verb.QS[2].QX.Wert = 0;
        Pruefen();
        const std::vector<std::string> captions = Captions("50801");
        ASSERT_EQ(captions.size(), f.Zweige.size()) << Liste();
        const std::string label = f_VerbindungsstueckBezeichnung(EDaten->E2B.VManES[1].Text, 1, "");
        ASSERT_FALSE(label.empty());
        for (std::size_t k = 0; k < captions.size(); ++k)
            EXPECT_EQ(captions[k], label + f.Zweige[k]);
    }
    Tst[50] = vorher50;
    Tst[293] = vorher293;
    Tst[2119] = vorher2119;
}

// The flue of a two-pipe chimney section bears the section's own name: its message keeps the
// label once instead of repeating it, while the annular gap is still named.
TEST_F(Abschnittpruefung, FehlenderQuerschnittDerAbgasleitungOhneDoppeltesLabel) {
    const std::string vorher48 = Tst[48], vorher293 = Tst[293], vorher1824 = Tst[1824];
    Tst[293] = "Ringspalt";
    Tst[1824] = "Abgasleitung"; // the chimney's long name
    P_Vollstaendig();
    TAKManE& scho = EDaten->AKManE[Scho];
    scho.Kategorie.Nr = 31001;
    ASSERT_EQ(f_AnzahlQuerschnitte(Scho), 2);
    const std::string label = f_AbgasanlageBezeichnung(EDaten->E2B.SManES[1].Text, 1, "");
    ASSERT_FALSE(label.empty());
    Tst[48] = label; // the flue pipe of a chimney without solid fuel: the same word as the label
    scho.QS[1].QX.Wert = 0;
    scho.QS[2].QX.Wert = 0;
    Pruefen();
    const std::vector<std::string> captions = Captions("50801");
    EXPECT_EQ(captions, (std::vector<std::string>{label + ":", label + " - Ringspalt:"})) << Liste();
    Tst[48] = vorher48;
    Tst[293] = vorher293;
    Tst[1824] = vorher1824;
}

// A wall without material of a two-pipe connecting piece names its pipe as the missing
// cross-section does: inner pipe and annular gap, each under its own name; a piece of one
// cross-section keeps its label alone.
TEST_F(Abschnittpruefung, WandOhneMaterialNenntSeinenZweig) {
    const std::string vorher50 = Tst[50], vorher293 = Tst[293], vorher2119 = Tst[2119];
    Tst[50] = "Innenrohr";
    Tst[293] = "Ringspalt";
    Tst[2119] = "Verbindungsst\xFC""ck";
    struct Fall {
        int Kategorie;
        int Querschnitte;
        std::vector<std::string> Zweige; // what follows the label, per wall
    } const faelle[] = {
        {33001, 2, {" - Innenrohr:", " - Ringspalt:"}},
        {0, 1, {":"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Kategorie);
        P_Vollstaendig();
        TAKManE& verb = EDaten->AKManE[Verb];
        if (f.Kategorie != 0) verb.Kategorie.Nr = f.Kategorie;
        ASSERT_EQ(f_AnzahlQuerschnitte(Verb), f.Querschnitte);
        // Both walls layered, no layer with a material.
        for (int k = 1; k <= 2; ++k) {
            verb.MArt[k].Nr = 1;
            for (TSchichtE& l : verb.Schicht[k]) {
                l.Mat.Nr = 0;
                l.Mat.Text.clear();
            }
        }
        Pruefen();
        const std::vector<std::string> captions = Captions("50841");
        ASSERT_EQ(captions.size(), f.Zweige.size()) << Liste();
        const std::string label = f_VerbindungsstueckBezeichnung(EDaten->E2B.VManES[1].Text, 1, "");
        ASSERT_FALSE(label.empty());
        for (std::size_t k = 0; k < captions.size(); ++k)
            EXPECT_EQ(captions[k], label + f.Zweige[k]);
    }
    Tst[50] = vorher50;
    Tst[293] = vorher293;
    Tst[2119] = vorher2119;
}

// A chimney section is vertical unless it has fittings, and leans at most 30 degrees.
TEST_F(Abschnittpruefung, SchornsteinNeigung) {
    TAKGeoE& g = EDaten->AKGeoE[Scho];
    g.L.Wert = 3;
    g.H.Wert = g.HX.Wert = 2.5;
    EXPECT_EQ(Pruefen(), 0) << "only warnings: " << Liste();
    EXPECT_EQ(Anzahl(50818, &g.HX), 1) << Liste();
    EXPECT_EQ(Anzahl(50820, &g.HX), 1) << Liste();
    EXPECT_EQ(PruefWarnungZahl, 2);
    EXPECT_TRUE(PruefWarnungenDa);

    g.H.Wert = g.HX.Wert = 3;
    Formstueck(g.Wid[1], 15);
    Pruefen();
    EXPECT_EQ(Anzahl(50822, &g.HX), 1) << "fittings in a vertical section: " << Liste();
    EXPECT_EQ(Anzahl(50818) + Anzahl(50820), 0) << Liste();

    g.H.Wert = g.HX.Wert = 3.5;
    EXPECT_EQ(Pruefen(), 1);
    EXPECT_EQ(Anzahl(50814, &g.HX), 1) << "height above length: " << Liste();
}

// A fitting without angle is reported with "?" as its value; a steep fitting only counts
// under negative pressure.
TEST_F(Abschnittpruefung, Formstuecke) {
    TAKGeoE& g = EDaten->AKGeoE[Scho];
    g.H.Wert = g.HX.Wert = 7.9;
    Formstueck(g.Wid[1], Undefiniert);
    Formstueck(g.Wid[2], 31);
    Pruefen();
    ASSERT_EQ(Anzahl(50700, &g.Wid[1].Win), 1) << Liste();
    for (const TBefund& b : Befunde())
        if (b.Nr == 50700) {
            EXPECT_EQ(b.Wert, "?");
            EXPECT_EQ(b.Seite, 107);
            EXPECT_EQ(b.Klasse, 2);
        }
    EXPECT_EQ(Anzahl(50832, &g.Wid[2].Win), 1) << Liste();
    EXPECT_EQ(Anzahl(50832, &g.Wid[1].Win), 0) << "an undefined angle is not above 30";

    Ueberdruck();
    Pruefen();
    EXPECT_EQ(Anzahl(50832), 0) << Liste();
    EXPECT_EQ(Anzahl(50700, &g.Wid[1].Win), 1);
}

// The additional outer layers belong to the whole chimney and are checked with every
// chimney geometry record; an empty layer becomes a layer without material.
TEST_F(Abschnittpruefung, ZusatzschichtJeGeometriesatz) {
    TE2B& e = EDaten->E2B;
    e.SGeoEN = 2;
    e.SGeoES[2].Text = "2";
    EDaten->AKGeoE[2] = EDaten->AKGeoE[Scho];
    EDaten->xSZusSchichtVorh[2].Wert = 2;
    TSchichtE& l1 = EDaten->SZusSchicht[2][1];
    l1.Mat.Nr = 10;
    l1.Dicke.Wert = 0;
    l1.Wlz.Wert = 0.5;
    l1.Wlz.Status = 0;
    TSchichtE& l2 = EDaten->SZusSchicht[2][2];
    l2 = {};
    l2.Dicke.Wert = 0.1;
    TSchichtE& l5 = EDaten->SZusSchicht[2][5];
    l5.Mat.Nr = 10; // layers 5 and 6 are not looked at
    EXPECT_EQ(Pruefen(), 2) << Liste();
    EXPECT_EQ(Anzahl(50828, &l1.Dicke), 2);
    EXPECT_EQ(l2.Mat.Nr, -1);
    EXPECT_EQ(l2.Dicke.Wert, 0);
    EXPECT_EQ(Anzahl(50828, &l5.Dicke), 0);
}

// Layers of a wall: empty ones lose their material; a wall needs a material, each layer a
// thickness and a conductivity, a shell its group and thickness.
TEST_F(Abschnittpruefung, Waende) {
    TAKManE& m = EDaten->AKManE[Scho];
    m.MArt[1].Nr = 1;
    for (TSchichtE& l : m.Schicht[1]) {
        l = {};
    }
    Pruefen();
    EXPECT_EQ(Anzahl(50840, &m.Schicht[1][1].Mat), 1) << Liste();
    for (const TSchichtE& l : m.Schicht[1])
        EXPECT_EQ(l.Mat.Nr, -1);

    P_Vollstaendig();
    m.MArt[1].Nr = 1;
    m.Schicht[1][2].Mat.Nr = 10;
    m.Schicht[1][2].Dicke.Wert = 0;
    Pruefen();
    EXPECT_EQ(Anzahl(50828, &m.Schicht[1][2].Dicke), 1) << Liste();

    P_Vollstaendig();
    m.MArt[1].Nr = 2;
    m.Mantel[1].Bez.Nr = 0;
    m.Mantel[1].Dicke.Wert = 0;
    m.IWRauh[1].Wert = 0;
    m.IWRauh[1].Status = 0;
    Pruefen();
    EXPECT_EQ(Anzahl(50842, &m.Mantel[1].Bez), 1) << Liste();
    EXPECT_EQ(Anzahl(50844, &m.Mantel[1].Dicke), 1) << Liste();
    EXPECT_EQ(Anzahl(50838, &m.IWRauh[1]), 1) << Liste();
}

// Under positive pressure an entered section of a negative-pressure class becomes P1 with
// a remark; a catalogue product of such a class is refused.
TEST_F(Abschnittpruefung, DruckklasseImUeberdruck) {
    Ueberdruck();
    TAKManE& scho = EDaten->AKManE[Scho];
    TAKManE& verb = EDaten->AKManE[Verb];
    scho.NPH.Nr = 10;
    verb.NPH.Nr = 11;
    Pruefen();
    EXPECT_EQ(scho.NPH.Nr, 20);
    EXPECT_EQ(verb.NPH.Nr, 20);
    EXPECT_EQ(Anzahl(50824) + Anzahl(50826), 0) << Liste();
    ASSERT_EQ(Bemerkungen[0].Anzahl, 1);
    EXPECT_EQ(Bemerkungen[0].MeldungNr[1], 92460);
    EXPECT_EQ(Bemerkungen[1].Anzahl, 0);
    EXPECT_TRUE(BemerkungenNeu);

    for (TAKManE* m : {&scho, &verb}) {
        m->NPH.Nr = 10;
        m->Hersteller.Nr = 3;
        m->Typ.Nr = 4;
    }
    Pruefen();
    EXPECT_EQ(Anzahl(50826, &scho.NPH), 1) << Liste();
    EXPECT_EQ(Anzahl(50824, &verb.NPH), 1) << Liste();
    EXPECT_EQ(scho.NPH.Nr, 10);
}

// A missing cross-section is completed through the section page before it is checked;
// without pages (or in an automatic mode) it stays an error.
TEST_F(Abschnittpruefung, FehlenderQuerschnittUeberDieSeite) {
    std::vector<std::pair<int, int>> seiten;
    std::vector<int> ergaenzt;
    ComponentServices().ZeigeSeite = [&](int seite, int element) { seiten.emplace_back(seite, element); };
    ComponentServices().AbsQuerschnitteErgaenzen = [&](int abs) {
        ergaenzt.push_back(abs);
        EDaten->AKManE[abs].QS[1].QX.Wert = 0.16;
        return true;
    };
    EDaten->AKManE[Scho].QS[1].QX.Wert = 0;
    EXPECT_EQ(Pruefen(), 0) << Liste();
    EXPECT_EQ(seiten, (std::vector<std::pair<int, int>>{{97, 1}}));
    EXPECT_EQ(ergaenzt, std::vector<int>{Scho});

    // A connecting piece only has its page shown.
    seiten.clear();
    ergaenzt.clear();
    EDaten->AKManE[Verb].QS[1].QX.Wert = Undefiniert;
    EXPECT_EQ(Pruefen(), 1);
    EXPECT_EQ(Anzahl(50800, &EDaten->AKManE[Verb].QS[1].QX), 1);
    EXPECT_EQ(seiten, (std::vector<std::pair<int, int>>{})) << "an undefined dimension is not 0 or less";
    EDaten->AKManE[Verb].QS[1].QX.Wert = 0;
    Pruefen();
    EXPECT_EQ(seiten, (std::vector<std::pair<int, int>>{{81, 1}}));
    EXPECT_TRUE(ergaenzt.empty());

    // Headless: nothing is completed.
    P_Vollstaendig();
    P_ComponentServicesStandard();
    EDaten->AKManE[Scho].QS[1].QX.Wert = 0;
    EXPECT_EQ(Pruefen(), 1);
    EXPECT_EQ(Anzahl(50800, &EDaten->AKManE[Scho].QS[1].QX), 1);

    seiten.clear();
    ComponentServices().ZeigeSeite = [&](int seite, int element) { seiten.emplace_back(seite, element); };
    AutomatikLaeuft = true;
    EXPECT_EQ(Pruefen(), 1);
    EXPECT_EQ(ErsterFehlerNr, 50800);
    EXPECT_TRUE(seiten.empty());
}

// Accessories that sit in a connecting piece the system does not have are errors, also in
// the automatic modes.
TEST_F(Abschnittpruefung, ZubehoerOhneVerbindungsstueck) {
    EDaten->VerbstVorhanden.Wert = 1;
    TKonzepE& k = EDaten->KonzepE;
    k.NLVVorh.Wert = 2;
    k.NLV.EinbauOrt.Nr = 11;
    k.ASDVorh.Wert = 2;
    k.ASD[1].EinbauOrt.Nr = 21;
    EXPECT_EQ(Pruefen(), 2) << Liste();
    EXPECT_EQ(Anzahl(50300, &k.NLV.EinbauOrt), 1);
    EXPECT_EQ(Anzahl(50200, &k.ASD[1].EinbauOrt), 1);
    for (const TBefund& b : Befunde()) {
        EXPECT_EQ(b.Nr1, -1);
        EXPECT_EQ(b.Nr2, -1);
    }

    AutomatikLaeuft = true;
    EXPECT_EQ(Pruefen(), 2);
    EXPECT_EQ(ErsterFehlerNr, 50300);

    // With a connecting piece neither is checked.
    AutomatikLaeuft = false;
    EDaten->VerbstVorhanden.Wert = 2;
    EXPECT_EQ(Pruefen(), 0) << Liste();
}

// An unfit gap material is reported once, for the first section, the extension piece
// first; its element number comes from its own label, else 33.
TEST_F(Abschnittpruefung, RingspaltMaterialVerlaengerung) {
    for (const std::string& etikett : {std::string(), std::string("5")}) {
        SCOPED_TRACE(etikett);
        P_Vollstaendig();
        Ueberdruck();
        EDaten->SObfGanzFrei.Wert = 1;
        EDaten->SHausKontakt.Nr = 200;
        EDaten->KonzepE.Verlaengerung.Wert = 2;
        EDaten->E2B.SManES[33].Text = etikett;
        EDaten->AKManE[33] = EDaten->AKManE[Scho];
        EDaten->AKGeoE[33] = EDaten->AKGeoE[Scho];
        EDaten->AKManE[33].RiSpaMatE.Nr = 500;
        EDaten->AKManE[Scho].RiSpaMatE.Nr = 500;
        Pruefen();
        ASSERT_EQ(Anzahl(50910), 1) << Liste();
        for (const TBefund& b : Befunde())
            if (b.Nr == 50910) {
                EXPECT_EQ(b.Feld, Adresse(&EDaten->AKManE[33].RiSpaMatE));
                EXPECT_EQ(b.Nr1, etikett.empty() ? 33 : 5);
                EXPECT_EQ(b.Seite, 97);
            }
    }
}

// Ducts of the combustion air: dimension, length and height of each section, never more
// sections than a duct holds.
TEST_F(Abschnittpruefung, Verbrennungsluftkanaele) {
    TLvbE& lvb = EDaten->LvbE[1];
    lvb.RaumE[1].RZulArtE.Nr = 13;
    lvb.MitPLBer.Wert = 2;
    lvb.LKSubAbs[1].Nr = 7; // a damaged count
    for (TLKanE& k : lvb.LKanE[1]) {
        k.QS.QX.Wert = 0.1;
        k.L.Wert = 2;
        k.H.Wert = 1;
    }
    lvb.LKanE[1][2].QS.QX.Wert = 0;
    lvb.LKanE[1][3].H.Wert = -2.5;
    EXPECT_EQ(Pruefen(), 2) << Liste();
    EXPECT_EQ(Anzahl(50800, &lvb.LKanE[1][2].QS.QX), 1);
    EXPECT_EQ(Anzahl(50814, &lvb.LKanE[1][3].H), 1);
    for (const TBefund& b : Befunde()) {
        EXPECT_EQ(b.Seite, 48);
        EXPECT_EQ(b.Nr1, 1);
    }
    const std::vector<TBefund> befunde = Befunde();
    ASSERT_EQ(befunde.size(), 2u);
    EXPECT_EQ(befunde[0].Nr2, 2);
    EXPECT_EQ(befunde[1].Nr2, 3);

    // Through the project-level air option the third duct is checked instead.
    P_Vollstaendig();
    EDaten->KonzepE.Luftversorgung.Nr = 2;
    EDaten->KonzepE.Luftfuehrung.Nr = 23;
    EDaten->WerzE[1].WLAVorh.Wert = 2;
    Eingabe(EDaten->WerzE[1].QS[2].QX, 0.2);
    Eingabe(EDaten->WerzE[1].QS[2].QY, 0.2);
    lvb.LKSubAbs[3].Nr = 1;
    lvb.LKanE[3][1].L.Wert = 0;
    Pruefen();
    EXPECT_EQ(Anzahl(50810, &lvb.LKanE[3][1].L), 1) << Liste();
}

// A section whose category names no cross-section yet is checked through its first one.
// Sizes beyond what the pages accept, as a file or a job can give them: a chimney of
// 1,200 m, a connecting piece of 150 m, a flue of 11 m; the pages' largest values pass.
TEST_F(Abschnittpruefung, MasseUeberDerEingabegrenze) {
    TAKGeoE& s = EDaten->AKGeoE[Scho];
    TAKGeoE& v = EDaten->AKGeoE[Verb];
    TAKManE& m = EDaten->AKManE[Scho];
    s.L.Wert = 1000;
    v.L.Wert = 100;
    m.QS[1].QX.Wert = 10;
    Pruefen();
    EXPECT_EQ(Anzahl(50834), 0) << Liste();

    s.L.Wert = 1200;
    v.L.Wert = 150;
    m.QS[1].QX.Wert = 11;
    EXPECT_GE(Pruefen(), 3) << Liste();
    EXPECT_EQ(Anzahl(50834, &s.L), 1) << Liste();
    EXPECT_EQ(Anzahl(50834, &v.L), 1) << Liste();
    EXPECT_EQ(Anzahl(50834, &m.QS[1].QX), 1) << Liste();
}

TEST_F(Abschnittpruefung, AbschnittOhneKategorie) {
    TAKManE& m = EDaten->AKManE[Scho];
    m.Kategorie.Nr = 0;
    m.QS[1].QX.Wert = 0;
    Pruefen();
    EXPECT_EQ(Anzahl(50800, &m.QS[1].QX), 1) << Liste();
}

// The chimney top must stand at least 2 m above the levels; without a geometry record of the
// top section the warning still comes, with no field to mark.
TEST_F(Abschnittpruefung, SchornsteinMindesthoehe) {
    TAKGeoE& g = EDaten->AKGeoE[Scho];
    g.H.Wert = g.HX.Wert = 1.5;
    g.L.Wert = 1.5;
    Pruefen();
    EXPECT_EQ(Anzahl(50816, &g.HX), 1) << Liste();

    EDaten->KonzepE.SchoSubAbs.Nr = 2; // section 2 has no geometry record
    EXPECT_EQ(Pruefen(), 0) << Liste();
    ASSERT_EQ(Anzahl(50816), 1) << Liste();
    for (const TBefund& b : Befunde())
        if (b.Nr == 50816) {
            EXPECT_EQ(b.Feld, 0u);
            EXPECT_EQ(b.Nr1, 2);
        }
}

// Started from the price tool or with /X the construction height must reach the chimney's
// height (8 m here): an error that marks the field on the chimney's surroundings page, so
// the user sees which input holds the calculation back; more than 6 m above it only warns.
// Outside that mode the field is neither shown nor checked.
TEST_F(Abschnittpruefung, BauhoeheImErweitertenModus) {
    const struct {
        bool erweitert;
        double bauhoehe;
        int fehler, warnung;
    } faelle[] = {
        {true, 0, 1, 0}, {true, 7.9, 1, 0}, {true, 8, 0, 0}, {true, 13.9, 0, 0}, {true, 14, 0, 1},
        {false, 0, 0, 0},
    };
    for (const auto& f : faelle) {
        ShellServices().ErweiterterModus = [&f] { return f.erweitert; };
        EDaten->SBauhoehe.Wert = f.bauhoehe;
        Pruefen();
        EXPECT_EQ(Anzahl(50922, &EDaten->SBauhoehe), f.fehler) << f.bauhoehe << Liste();
        EXPECT_EQ(Anzahl(50924, &EDaten->SBauhoehe), f.warnung) << f.bauhoehe << Liste();
        for (const TBefund& b : Befunde())
            if (b.Nr == 50922) {
                EXPECT_EQ(b.Klasse, 3);
                EXPECT_EQ(b.Seite, 112);
            }
    }
    P_ShellServicesStandard();
}

} // namespace
