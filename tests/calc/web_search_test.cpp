// The dimensioning search of the web automatic mode: the order's size lists, the size
// steps, the collector diameter and the search over the combinations, driven by a stand-in
// calculation.
#include "calc/web_search.h"

#include "calc/calc_state.h"
#include "calc/optimisation.h"
#include "common/numbers.h"
#include "common/undefined.h"
#include "model/project_record.h"
#include "model/shell_services.h"
#include "tests/calc/check_project.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

using namespace ofenix;
using namespace calctest;

namespace {

std::string Viele(int n) {
    std::string s;
    for (int i = 1; i <= n; ++i)
        s += std::to_string(100 + i) + "/" + std::to_string(120 + i) + "|";
    return s;
}

TEST(Groessenliste, Zerlegen) {
    struct {
        std::string Text;
        std::vector<std::string> Schluessel;
    } const faelle[] = {
        {"130/150|150/170,Stahl|180/200", {"130/150", "150/170", "180/200"}},
        {"", {}},
        {"|", {}},
        {"130/150|", {"130/150"}},
        {"||130/150||", {"130/150"}},
        {",ohne Schluessel|150/170", {"150/170"}},
        {"130", {"130"}},
        {"a/b,c,d", {"a/b"}},
    };
    for (const auto& f : faelle) {
        int anzahl = -1;
        std::vector<std::string> liste{"alt"};
        P_GroessenListeZerlegen(f.Text, anzahl, liste);
        EXPECT_EQ(liste, f.Schluessel) << f.Text;
        EXPECT_EQ(anzahl, static_cast<int>(f.Schluessel.size())) << f.Text;
    }
    // An order holds at most 20 sizes per family; more are not taken.
    int anzahl = 0;
    std::vector<std::string> liste;
    P_GroessenListeZerlegen(Viele(25), anzahl, liste);
    EXPECT_EQ(anzahl, 20);
    EXPECT_EQ(liste.back(), "120/140");
}

TEST(Groessenliste, WertSuchen) {
    const std::string liste = "130/150,1.5/2|150/170,2/3|160/180,4|170/190,/5|200/220,1/2/3|250/270,7/8";
    struct {
        std::string Liste, Schluessel, X, Y;
    } const faelle[] = {
        {liste, "150/170", "2", "3"},   {liste, "130/150", "1,5", "2"}, // decimal point read as the comma
        {liste, "30/150", "", ""},                                      // only whole keys
        {liste, "150/17", "", ""},      {liste, "999/1", "", ""},
        {liste, "160/180", "4", ""},    {liste, "170/190", "", "5"},
        {liste, "200/220", "1", "2/3"}, {liste, "250/270", "7", "8"}, // last item
        {"", "130/150", "", ""},        {",1/2", "", "", ""},
    };
    for (const auto& f : faelle) {
        std::string x = "alt", y = "alt";
        P_GroessenWertSuchen(f.Liste, f.Schluessel, x, y);
        EXPECT_EQ(x, f.X) << f.Liste << " / " << f.Schluessel;
        EXPECT_EQ(y, f.Y) << f.Liste << " / " << f.Schluessel;
    }
}

TEST(Groessenliste, GroesseAbStufe) {
    const std::vector<int> L = {130, 150, 180, 200};
    struct {
        int A;
        std::vector<int> Liste;
        int B, Erwartet;
    } const faelle[] = {
        {160, L, 1, 200},
        {160, L, 0, 180},
        {250, L, 0, 200},  // none large enough: the last size
        {100, L, -1, 130}, // kept inside the list
        {150, L, 0, 150},
        {150, L, 10, 200},
        {200, L, -10, 130},
        {250, L, -1, 180},
        {160, {}, 0, 0},
        {160, {0, 0}, 1, 0},
        {200, {130, 150, 0, 0}, 0, 150}, // unused entries at the back
        {140, {130, -1, 180}, 0, 180},   // a size without diameter is no size
    };
    for (const auto& f : faelle)
        EXPECT_EQ(f_GroesseAbStufe(f.A, f.Liste, f.B), f.Erwartet) << f.A << " " << f.B;
}

class Dimensionierung : public Pruefprojekt {
  protected:
    void SetUp() override {
        Pruefprojekt::SetUp();
        AutomatikLaeuft = true;
        Eingabe(EDaten->WerzE[1].QS[1].QX, 0.15);
        ShellServices().ExportErgebnisLeeren = [this] {
            geleert = true;
            gesamt = 0;
        };
        ShellServices().ExportErgebnisErmitteln = [this] {
            EXPECT_FALSE(geleert && !gerechnet) << "derived without a calculation";
            gesamt = bestanden ? bestanden(Kombination()) : 0;
            geleert = gerechnet = false;
        };
        ShellServices().ExportErgebnisGesamt = [this] { return gesamt; };
        OptimierungBerechnung = [this](bool meldung, std::string_view titel) {
            EXPECT_FALSE(meldung);
            EXPECT_TRUE(titel.empty());
            EXPECT_TRUE(geleert);
            EXPECT_EQ(ErgebnisseGueltig, 0);
            gerechnet = true;
            versuche.push_back(Kombination());
            return ergebnis ? ergebnis() : true;
        };
    }
    void TearDown() override {
        P_OptimierungBerechnungStandard();
        Pruefprojekt::TearDown();
    }

    // Three appliances on one level: connecting piece of appliance 1 on record 34, the
    // collector (connecting piece 4) on record 35, chimney section 1 on record 1.
    static void DreiTeile() {
        EDaten->KonzepE.AnzWiE[1].Nr = 103;
        TE2B& e = EDaten->E2B;
        e.VManEN = 2;
        e.VManES[1].Text = "123";
        e.VManES[2].Text = "4";
        EDaten->AKManE[35] = EDaten->AKManE[34];
        DimDurchmesserListe[1] = "130/150|150/170|180/200|200/220";
        DimDurchmesserListe[2] = "200/220|250/270|300/320";
        DimDurchmesserListe[3] = "200/240|250/290,Edelstahl|300/340|350/390";
    }

    // Connecting piece, collector and chimney inner diameters (mm) as they stand.
    static std::tuple<int, int, int> Kombination() {
        auto mm = [](int s) { return static_cast<int>(EDaten->AKManE[s].QS[1].QX.Wert * 1000 + 0.5); };
        return {mm(34), mm(35), mm(1)};
    }

    bool geleert = false, gerechnet = false;
    int gesamt = 0;
    std::function<int(std::tuple<int, int, int>)> bestanden; // overall code of a combination
    std::function<bool()> ergebnis;                          // results of a calculation
    std::vector<std::tuple<int, int, int>> versuche;
};

TEST_F(Dimensionierung, SammlerDurchmesser) {
    struct {
        int N, D, Haus, Erwartet;
    } const faelle[] = {
        {3, 150, 1, 232}, {3, 150, 2, 150},  {2, 150, 1, 190},          {1, 150, 1, 150},
        {0, 150, 1, 150}, {-2, 150, 1, 150}, {10, INT_MAX, 1, INT_MAX},
    };
    for (const auto& f : faelle) {
        EDaten->KonzepE.HausIndustrie.Nr = f.Haus;
        EXPECT_EQ(f_SammlerDurchmesser(f.N, f.D), f.Erwartet) << f.N << " " << f.D << " " << f.Haus;
    }
}

// Three parts: the combinations run connecting piece, chimney, collector (innermost); a
// collector smaller than the connecting piece is never calculated; the first passing
// combination stays in the project with its list values.
TEST_F(Dimensionierung, DreiTeileBisZurErstenBestandenen) {
    DreiTeile();
    DimDickenListe[3] = "300/340,20/30";
    DimWdwListe[3] = "300/340,0.12/0.5";
    DimRauListe[3] = "300/340,1/rau"; // a value that is no number is not applied
    const double rauh2 = EDaten->AKManE[1].IWRauh[2].Wert;
    bestanden = [](std::tuple<int, int, int> k) { return k == std::tuple{150, 300, 300} ? 1 : -1; };
    EXPECT_TRUE(f_OptimierungStarten());
    EXPECT_EQ(DimStufe[3], 0);
    EXPECT_EQ(DimSammlerSoll, 232);
    const std::vector<std::tuple<int, int, int>> erwartet = {
        {150, 250, 200}, {150, 250, 250}, {150, 300, 250}, {150, 300, 300}};
    EXPECT_EQ(versuche, erwartet);
    EXPECT_EQ(DimErgebnis[1], "150");
    EXPECT_EQ(DimErgebnis[2], "300");
    EXPECT_EQ(DimErgebnis[3], "300");
    const TAKManE& s = EDaten->AKManE[1];
    EXPECT_DOUBLE_EQ(s.QS[1].QY.Wert, 0.3);
    EXPECT_DOUBLE_EQ(s.QS[2].QX.Wert, 0.34);
    EXPECT_DOUBLE_EQ(s.Mantel[1].Dicke.Wert, 0.02);
    EXPECT_DOUBLE_EQ(s.Mantel[2].Dicke.Wert, 0.03);
    EXPECT_DOUBLE_EQ(EDaten->AKManH[1].Mantel[2].Dicke.Wert, 0.03);
    EXPECT_DOUBLE_EQ(s.Mantel[1].Wdw.Wert, 0.12);
    EXPECT_EQ(s.Mantel[1].Wdw.Status, 0);
    EXPECT_DOUBLE_EQ(s.IWRauh[1].Wert, 0.001);
    EXPECT_EQ(s.IWRauh[1].Status, 0);
    EXPECT_EQ(s.IWRauh[2].Wert, rauh2);
    EXPECT_DOUBLE_EQ(EDaten->AKManE[35].QS[1].QX.Wert, 0.3);
    EXPECT_DOUBLE_EQ(EDaten->AKManE[35].QS[2].QY.Wert, 0.32);
    EXPECT_EQ(OptimierungAuswahl.Nr, 1);
}

// Nothing passes: every combination is calculated once, then the preferred one is written
// back whole and calculated again, and the export reports it.
TEST_F(Dimensionierung, OhneTrefferDieBevorzugteKombination) {
    DreiTeile();
    bestanden = [](std::tuple<int, int, int>) { return -1; };
    f_OptimierungStarten();
    ASSERT_EQ(versuche.size(), 9u);
    for (const auto& [a, g, e] : versuche)
        EXPECT_GE(g, a) << "the collector is never smaller than the connecting piece";
    EXPECT_EQ(versuche.back(), (std::tuple{150, 250, 250}));
    EXPECT_EQ(DimErgebnis[1], "150");
    EXPECT_EQ(DimErgebnis[2], "250");
    EXPECT_EQ(DimErgebnis[3], "250");
    // The last combination tried was larger in every part; nothing of it may remain.
    for (int s : {34, 35, 1}) {
        const TQuerschnittE& q = EDaten->AKManE[s].QS[1];
        EXPECT_DOUBLE_EQ(q.QY.Wert, q.QX.Wert) << s;
    }
}

// A calculation without results, or one that fails outright, ends the innermost loop; the
// search goes on with the next chimney size.
TEST_F(Dimensionierung, OhneErgebnisNaechsteSchornsteinGroesse) {
    for (bool werfen : {false, true}) {
        SCOPED_TRACE(werfen);
        P_Vollstaendig();
        Eingabe(EDaten->WerzE[1].QS[1].QX, 0.15);
        DreiTeile();
        versuche.clear();
        ergebnis = [werfen]() -> bool {
            if (werfen) throw std::runtime_error("no results");
            return false;
        };
        f_OptimierungStarten();
        const std::vector<std::tuple<int, int, int>> erwartet = {
            {150, 250, 200}, {150, 250, 250}, {150, 300, 300}, {180, 250, 200},
            {180, 250, 250}, {180, 300, 300}, {150, 250, 250}};
        EXPECT_EQ(versuche, erwartet);
        EXPECT_EQ(DimErgebnis[3], "250");
    }
}

// One appliance: connecting piece and chimney only, the collector lists replaced by the
// chimney's; a chimney smaller than the connecting piece is never calculated.
TEST_F(Dimensionierung, ZweiTeile) {
    DimDurchmesserListe[1] = "130/150|150/170|180/200";
    DimDurchmesserListe[2] = "999/1000";
    DimDurchmesserListe[3] = "130/170|150/190|200/240|250/290";
    DimDickenListe[3] = "200/240,30/40";
    bestanden = [](std::tuple<int, int, int> k) { return std::get<2>(k) == 200 ? 1 : 0; };
    f_OptimierungStarten();
    EXPECT_EQ(DimStufe[3], -1);
    EXPECT_EQ(DimStufe[4], 3);
    EXPECT_EQ(DimDurchmesserListe[2], DimDurchmesserListe[3]);
    EXPECT_EQ(DimDickenListe[2], DimDickenListe[3]);
    ASSERT_EQ(versuche.size(), 2u);
    EXPECT_EQ(std::get<0>(versuche[0]), 150);
    EXPECT_EQ(std::get<2>(versuche[0]), 150);
    EXPECT_EQ(std::get<2>(versuche[1]), 200);
    EXPECT_EQ(DimErgebnis[1], "150");
    EXPECT_EQ(DimErgebnis[2], "200");
    EXPECT_EQ(DimErgebnis[3], "200");
    EXPECT_DOUBLE_EQ(EDaten->AKManE[1].Mantel[1].Dicke.Wert, 0.03);

    // No list at all: nothing to try, the export reports 0 for every part.
    P_Vollstaendig();
    for (std::string& l : DimDurchmesserListe)
        l.clear();
    versuche.clear();
    f_OptimierungStarten();
    EXPECT_EQ(versuche.size(), 1u) << "the project is calculated as it stands";
    EXPECT_EQ(DimErgebnis[1], "0");
    EXPECT_EQ(DimErgebnis[3], "0");
}

} // namespace
