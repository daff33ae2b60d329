// Projects nobody chose: a seed picks the appliances (kind, fuel, fan, outputs, spigot entered
// or automatic), the walls of every section (shape, kind of wall, layers with their materials
// and thicknesses, values the program sets or the user typed) and the addresses (umlauts,
// long texts). Entered as a user enters them, on the new project of `P_Kesselanlage`.
// `P_AnlageFelder` lists what a user sees of such a plant, one "name=value" each, so that a
// difference names its field.
#pragma once

#include "common/numbers.h"
#include "components/cross_sections.h"
#include "components/fitting_resistance.h"
#include "components/load_stages.h"
#include "components/standard_options.h"
#include "components/system_concept.h"
#include "components/thermal_resistance.h"
#include "model/value_list_numbers.h"
#include "model/common_data.h"
#include "model/element_numbering.h"
#include "model/project_record.h"
#include "tests/app/round_trip_results.h"
#include "tests/calc/boiler_project.h"

#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace apptest {

class TZufallsProjekt {
  public:
    explicit TZufallsProjekt(unsigned saat) : z_(saat) {}

    void Eingeben() {
        using namespace ofenix;
        using namespace calctest;
        const int anzahl = Zahl(1, 3);
        P_Kesselanlage(anzahl);
        // A second level with one appliance above, now and then.
        if (anzahl == 1 && Zahl(0, 2) == 0) {
            TKonzepE& k = EDaten->KonzepE;
            Waehlen(k.xAnzE, {4010}, 2);
            P_GeschosseEinfuegen(1, 2);
        }
        Adressen();
        // Several appliances share one record, or each has its own, as the user keeps them
        // alike or enters each on its own page.
        TE2B& e = EDaten->E2B;
        if (anzahl > 1 && Ja()) {
            const std::string alle = e.WerzES[1].Text;
            e.WerzEN = static_cast<std::int32_t>(alle.size());
            for (std::size_t i = 0; i < alle.size(); ++i) {
                const int r = static_cast<int>(i) + 1;
                e.WerzES[r].Text = std::string(1, alle[i]);
                EDaten->WerzE[r] = EDaten->WerzE[1];
                EDaten->WerzH[r] = EDaten->WerzH[1];
            }
        }
        for (int r = 1; r <= e.WerzEN; ++r)
            Feuerstaette(r);
        // One appliance's connecting piece in two sub-sections now and then, on one level.
        const bool eineEbene = EDaten->KonzepE.xAnzE.Nr == 1;
        if (anzahl == 1 && eineEbene && Zahl(0, 2) == 0) {
            TKonzepE& k = EDaten->KonzepE;
            Waehlen(k.VerbSubAbs[1], {4910}, 2);
            P_TeilabschnitteEinfuegen('V', 1, 2);
        }
        // Two levels: each level's connecting piece in two or three sub-sections.
        if (!eineEbene) {
            TKonzepE& k = EDaten->KonzepE;
            for (int i = 1; i <= 2; ++i) {
                const int teile = Zahl(2, 3);
                Waehlen(k.VerbSubAbs[i], {4910}, teile);
                P_VerbTeilabschnitteAendern(i, 1, teile);
            }
        }
        for (int r = 1; r <= e.VManEN; ++r)
            Verbindungsstueck(f_AKIndexVerb(r));
        Schornstein(1);
        // The chimney in two sub-sections now and then, as the concept page offers it with one
        // level.
        if (anzahl == 1 && eineEbene && Zahl(0, 2) == 0) {
            TKonzepE& k = EDaten->KonzepE;
            Waehlen(k.SchoSubAbs, {4920}, 2);
            P_TeilabschnitteEinfuegen('S', 1, 2);
        }
        for (int r = 1; r <= e.VGeoEN; ++r)
            Verlauf(f_AKIndexVerb(r), Zahl(5, 40) / 10.0, 0, 20);
        for (int r = 1; r <= e.SGeoEN; ++r) {
            const double h = Zahl(30, 100) / 10.0;
            Verlauf(r, h, h, 0);
        }
        // Now and then the extremes the pages allow: a tall chimney high in the mountains.
        const bool extrem = Zahl(0, 4) == 0;
        Eingeben(AktComData0.HGeo, extrem ? Zahl(1500, 2500) : Zahl(0, 900));
        if (extrem)
            for (int r = 1; r <= e.SGeoEN; ++r) {
                const double h = Zahl(20000, 60000) / 1000.0;
                Verlauf(r, h, h, 0);
            }
        UmgebungUndRaeume();
        Projekt();
        Stahlschornstein();
    }

    // The project's name and description, as the project page takes them.
    void Projekt() {
        using namespace ofenix;
        ProjektBez.Text = Text(4);
        EDaten->KonzepE.Beschreibung.Text = Ja() ? Text(12) : std::string();
    }

    // The steel-chimney pages: layers chosen from the list (which sets the material's values
    // from its line) with typed thicknesses, the soot-fire data and the order data.
    void Stahlschornstein() {
        using namespace ofenix;
        using namespace calctest;
        if (Zahl(0, 2) == 0) return; // not used in this project
        struct TStoff {
            std::int32_t nr;
            double rho0, rho1, lam0, lam1, cp0, cp1, tmax;
        };
        // Columns of the materials' list lines.
        static const std::vector<TStoff> innen = {{14404, 8000, 7800, 15, 27, 500, 650, 873},
                                                  {14571, 8000, 7800, 15, 27, 500, 650, 873},
                                                  {10038, 7850, 7600, 54, 28, 460, 750, 673}};
        static const std::vector<TStoff> daemmung = {{421, 80, 80, 0, 0, 840, 1000, 973},
                                                     {430, 240, 240, 0, 0, 900, 1050, 1273},
                                                     {510, 1, 1, 0, 0, 1010, 1180, 1273}};
        static const std::vector<TStoff> aussen = {{21000, 7850, 7600, 50, 30, 460, 750, 573},
                                                   {23000, 2700, 2650, 200, 220, 900, 1050, 573}};
        TRuBE& r = EDaten->RuBE;
        r.SHersteller.Text = Text(3);
        r.STyp.Text = Ja() ? Text(2) : std::string();
        Eingeben(r.DurchmesserE, Zahl(80, 1000) / 1000.0);
        const int n = Zahl(2, 4);
        for (int i = 1; i <= 6; ++i) {
            TLayerE& l = r.LayerE[i];
            if (i > n) {
                Waehlen(l.Mat, {8514}, -1);
                continue;
            }
            const TStoff& m = Eines(i == 1 ? innen : i == n ? aussen : daemmung);
            Waehlen(l.Mat, {8514}, m.nr);
            Eingeben(l.xRho[0], m.rho0);
            Eingeben(l.xRho[1], m.rho1);
            Eingeben(l.xLam[0], m.lam0);
            Eingeben(l.xLam[1], m.lam1);
            Eingeben(l.xCp[0], m.cp0);
            Eingeben(l.xCp[1], m.cp1);
            Eingeben(l.xTmax1, m.tmax);
            Eingeben(l.xTmax2, m.tmax);
            // From 1 mm to the 100 mm the page allows, to a tenth of a millimetre.
            Eingeben(l.Dicke, Zahl(10, 1000) / 10000.0);
        }
        Eingeben(r.UmgTempE, 273 + Zahl(-20, 40));
        Eingeben(r.AbgTemp1E, 273 + Zahl(80, 450));
        Eingeben(r.AbgTemp2E, 273 + Zahl(80, 450));
        Eingeben(r.RubTempE, 273 + Zahl(800, 1100));
        Eingeben(r.AnstiegE, Zahl(0, 30));
        Eingeben(r.DauerE, Zahl(1, 120));
        Eingeben(r.AbfallE, Zahl(0, 30));
        Ankreuzen(r.MitGrenzschichtenE, Ja());
        r.TBQAuftragnummer.Text = Ja() ? "A-" + std::to_string(Zahl(1000, 99999)) + ";" + Text(1) : std::string();
        r.TBQAuftraggeber.Text = Ja() ? Text(4) : std::string();
        Waehlen(r.TBQProdukt, {15704}, Zahl(1000, 1002));
        Waehlen(r.TBQBetriebstemperatur, {15706}, Eines<std::int32_t>({80, 120, 160, 200, 250, 300, 400, 450}));
        Ankreuzen(r.TBQSchweissNachweisVorh, Ja());
        Waehlen(r.TBQChemischeBelastung, {15510}, Zahl(1, 4));
        Waehlen(r.TBQEntwurfslebensdauer, {15520}, Eines<std::int32_t>({0, 10, 20, 25, 30, 50}));
        Ankreuzen(r.TBQMitRussbrandKlasse, Ja());
    }

  private:
    int Zahl(int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(z_); }
    bool Ja() { return Zahl(0, 1) == 1; }
    template <class T> const T& Eines(const std::vector<T>& v) {
        return v[static_cast<std::size_t>(Zahl(0, static_cast<int>(v.size()) - 1))];
    }
    static void Eingeben(ofenix::TRealWert& feld, double wert) { calctest::Eingeben(feld, wert); }

    // Words as users type them, with umlauts; now and then a long run of them.
    std::string Text(int woerterMax) {
        static const std::vector<std::string> woerter = {
            "M\xFCller", "Gr\xF6\xDF" "e",      "\xC4rzte",     "Stra\xDF" "e", "Ofenbau",  "Schornsteinfeger",
            "Wei\xDF",   "K\xFChn",             "L\xF6\xDF" "l", "Caf\xE9",    "Hausverwaltung", "GmbH",
            "&",         "Co.",                 "Nr.",           "3a",         "\xDC" "bach", "Fa.",
            "Meisterbetrieb", "f\xFCr",          "Heizungsbau",   "(Hinterhaus)", "Obergescho\xDF", "Sch\xE4" "fer",
            // Quotes, semicolons and signs as typed, also the typographic quotes of cp1252.
            "\"Zur Post\"",  "O'Neill",  "Haus;2",  "\x84" "Alte M\xFChle\x93", "50%",  "a=b",  "\xB0" "C",
            "Nr.;7;8",       "\x80",     "\xA7" "3", "[Anbau]", "\\Keller"};
        std::string t;
        const int n = Zahl(1, Zahl(0, 5) == 0 ? 30 : woerterMax);
        for (int i = 0; i < n; ++i) {
            if (!t.empty()) t += ' ';
            t += Eines(woerter);
        }
        // Long texts end at 200 characters, as typed: not on a blank.
        t = t.substr(0, 200);
        while (t.ends_with(' '))
            t.pop_back();
        return t;
    }

    void Adressen() {
        using namespace ofenix;
        for (int a = 1; a <= 4; ++a) {
            TAdresse& adr = EDaten->AdrE.SubAdresse[a];
            for (int zeile : {1, 2, 3, 4})
                adr.Item[zeile].Text = Ja() ? Text(4) : std::string();
            adr.Item[5].Text = Ja() ? std::to_string(Zahl(10000, 99999)) + " " + Text(3) : std::string();
            adr.Item[11].Text = Ja() ? "0" + std::to_string(Zahl(100, 9999)) + " " + std::to_string(Zahl(1000, 999999)) : "";
            adr.Item[12].Text = Ja() ? "+49 " + std::to_string(Zahl(100, 9999)) + "-" + std::to_string(Zahl(10, 99999)) : "";
            adr.Item[15].Text = Ja() ? "post" + std::to_string(Zahl(1, 99)) + "@ofenbau-m\xFCller.de" : "";
        }
        EDaten->AdrE.Sachbearbeiter.Text = Ja() ? Text(3) : std::string();
        EDaten->AdrE.Tagesdatum.Text =
            std::to_string(Zahl(10, 28)) + "." + std::to_string(Zahl(10, 12)) + "." + std::to_string(Zahl(2020, 2030));
    }

    // Heat-generator page: kind and fuel first, then the outputs, the outlet and the fan.
    void Feuerstaette(int r) {
        using namespace ofenix;
        using namespace calctest;
        struct TArt {
            int kategorie, brennstoff;
            bool geblaese;
        };
        static const std::vector<TArt> arten = {{70, 20, true},  {20, 20, true},  {10, 10, true},
                                                {40, 20, false}, {57, 85, true},  {58, 85, true},
                                                {52, 80, false}, {50, 80, false}, {60, 10, true}};
        const TArt& art = Eines(arten);
        TWerzE& w = EDaten->WerzE[r];
        Waehlen(w.KategorieVorwahl, {6010}, art.kategorie);
        Waehlen(w.Kategorie, {6010}, art.kategorie);
        Waehlen(w.Brennstoff, {6050}, art.brennstoff);
        Ankreuzen(w.MitGeblaese, art.geblaese);
        // Solid fuels up to 16 kW: three of them stay below the 50 kW that ask for a boiler room.
        const bool fest = art.brennstoff >= 50;
        const double qn = fest ? Zahl(6, 16) : Zahl(6, 40);
        Eingeben(w.QN[2], qn);
        const bool klein = Ja();
        Ankreuzen(w.QNminAngegeben, klein);
        if (klein) Eingeben(w.QN[1], qn * Zahl(25, 60) / 100.0);
        const bool automatisch = Zahl(0, 3) == 0;
        Ankreuzen(w.QSAuto, automatisch);
        if (!automatisch) {
            Durchmesser(w.QS[1], Eines<double>({0.08, 0.1, 0.11, 0.13, 0.15}));
            // The fitting at the spigot, with its angle where the kind takes one; its page
            // keeps the count at 1, also for "no fitting".
            const std::int32_t art = Eines<std::int32_t>({-1, 1, 2, 11, 50, 53});
            Waehlen(w.UeWid.Art, {8634}, art);
            w.UeWid.Anz.Nr = 1;
            Eingeben(w.UeWid.Win, art > 0 && art < 50 ? Eines<double>({30, 45, 90}) : 0);
            w.UeWid.Zeta.Status = 3;
        }
        P_WerzAbgasWerteAbleiten(r);
        P_WerzDruckBetragSetzen(r);
    }

    // The flue-gas cross-section k: round, square or rectangular.
    // Returns the larger side.
    double Querschnitt(ofenix::TQuerschnittE& q, double seite) {
        using namespace calctest;
        const int form = Eines<int>({1, 1, 3, 4});
        Waehlen(q.QForm, {200}, form);
        Eingeben(q.QX, seite);
        Eingeben(q.QY, form == 4 ? seite + Zahl(1, 10) / 100.0 : seite);
        return q.QY.Wert;
    }

    // The wall of cross-section k: layers of materials the list offers, or one shell given
    // by its thermal resistance; conductivity and roughness set by the program or typed.
    void Wand(int q, int k, const std::vector<std::int32_t>& materialien, int dickeMax) {
        using namespace ofenix;
        using namespace calctest;
        TAKManE& m = EDaten->AKManE[q];
        const bool schale = Zahl(0, 3) == 0;
        Waehlen(m.MArt[k], {}, schale ? 2 : 1);
        const int schichten = schale ? 1 : Zahl(1, 3);
        for (int i = 1; i <= 6; ++i) {
            TSchichtE& s = m.Schicht[k][i];
            Waehlen(s.Mat, {8512}, i <= schichten ? Eines(materialien) : -1);
            Eingeben(s.Dicke, i <= schichten ? Zahl(5, dickeMax) / 10000.0 : 0);
            s.Wlz.Status = 3;
        }
        if (schale) {
            Eingeben(m.Mantel[k].Dicke, m.Schicht[k][1].Dicke.Wert);
            Eingeben(m.Mantel[k].Wdw, Zahl(1, 80) / 100.0);
            // The page shows the thermal-resistance group of the value.
            const int art = f_AKArt2(q);
            Waehlen(m.Mantel[k].Bez, {f_MenueCode8510(art)}, f_WdwKennziffer(art, m.Mantel[k].Wdw.Wert));
        }
        // A material chosen: the page sets the roughness from it until one is typed.
        m.IWRauh[k].Status = 3;
        P_AbsWaermeleitSetzen(q, k);
        P_AbsRauhigkeitSetzen(q, k);
        if (!schale && Zahl(0, 3) == 0) Eingeben(m.Schicht[k][1].Wlz, Zahl(3, 400) / 100.0);
        if (Zahl(0, 3) == 0) Eingeben(m.IWRauh[k], Zahl(1, 50) / 10000.0);
    }

    // Geometry page: length, rise (all of it, or up to `steigung` % of the length) and up to
    // three rows of fittings.
    void Verlauf(int q, double laenge, double hoehe, int steigung) {
        using namespace ofenix;
        using namespace calctest;
        TAKGeoE& g = EDaten->AKGeoE[q];
        if (steigung > 0) hoehe = laenge * Zahl(0, steigung) / 100.0;
        Eingeben(g.L, laenge);
        Eingeben(g.H, hoehe);
        Eingeben(g.HX, hoehe);
        const int reihen = Zahl(0, 3);
        for (int j = 1; j <= 4; ++j) {
            TWidE& w = g.Wid[j];
            const bool belegt = j <= reihen;
            Waehlen(w.Art, {8630}, belegt ? Eines<std::int32_t>({1, 2, 3, 11, 21, 24, 70}) : -1);
            w.Anz.Nr = belegt ? Zahl(1, 3) : 0;
            Eingeben(w.Win, belegt ? Eines<double>({15, 30, 45, 87, 90}) : 0);
            w.Zeta.Status = 3;
        }
    }

    // A category the section page offers for the plant's air routing.
    std::int32_t Kategorie(int q, const std::vector<std::int32_t>& alle) {
        std::vector<std::int32_t> passend;
        for (const std::int32_t k : alle)
            if (ofenix::f_KategoriePasstZurLuftfuehrung(q, k)) passend.push_back(k);
        return Eines(passend.empty() ? alle : passend);
    }

    void Verbindungsstueck(int q) {
        using namespace ofenix;
        using namespace calctest;
        TAKManE& m = EDaten->AKManE[q];
        m.Kategorie.Nr = Kategorie(q, {30001, 30002, 31001});
        const double d = Eines<double>({0.1, 0.13, 0.15, 0.18});
        // An inner pipe's wall of up to 3 x 10 mm leaves the outer pipe room.
        const double innen = Querschnitt(m.QS[1], d);
        Wand(q, 1, {200, 201, 210, 220, 120}, f_HatQuerschnitt(q, 2) ? 100 : 600);
        if (f_HatQuerschnitt(q, 2)) {
            Querschnitt(m.QS[2], innen + 0.08);
            Wand(q, 2, {200, 211, 230}, 600);
        }
        Klassen(q);
    }

    // The classification page: temperature, pressure, condensate, corrosion and soot-fire
    // class, as a product's designation gives them.
    void Klassen(int q) {
        using namespace ofenix;
        using namespace calctest;
        TAKManE& m = EDaten->AKManE[q];
        if (Zahl(0, 2) == 0) return; // as the category set them
        Eingeben(m.Tmax, 273 + Eines<double>({200, 250, 300, 400, 450, 600}));
        Waehlen(m.NPH, {8130}, Eines<std::int32_t>({10, 11, 20, 21, 30}));
        Waehlen(m.FU, {8152}, Zahl(1, 2));
        Waehlen(m.Korr, {8170}, Zahl(1, 3));
        Waehlen(m.RussB, {8174}, Zahl(1, 3));
    }

    // The site page's coefficients and the rooms' air: supply and exhaust air, and the
    // combustion-air pressure by the opening's area.
    void UmgebungUndRaeume() {
        using namespace ofenix;
        using namespace calctest;
        if (Ja()) {
            Eingeben(EDaten->UmgE.SE, Eines<double>({1.2, 1.5}));
            Eingeben(EDaten->UmgE.SH, Eines<double>({1.0, 1.2}));
        }
        for (int p = 1; p <= EDaten->E2B.WARaumEN; ++p) {
            if (Ja()) continue;
            TLvbE& raum = EDaten->LvbE[p];
            TRaumE& teil = raum.RaumE[1];
            Waehlen(teil.RZulArtE, {11110}, Eines<std::int32_t>({2, 3, 4}));
            Waehlen(teil.RAblArtE, {11140}, Eines<std::int32_t>({-1, 2, 4, 6}));
            const bool druck = Ja();
            Ankreuzen(raum.MitPLBer, druck);
            if (druck) Eingeben(teil.RLOeffE[1].QS.QA, Zahl(150, 800) / 10000.0);
        }
    }

    void Schornstein(int q) {
        using namespace ofenix;
        using namespace calctest;
        TAKManE& m = EDaten->AKManE[q];
        m.Kategorie.Nr = Kategorie(q, {36000, 36001, 36002, 30001, 31001, 31002});
        const double d = Eines<double>({0.13, 0.15, 0.18, 0.2});
        double innen = d;
        if (f_HatQuerschnitt(q, 1)) {
            innen = Querschnitt(m.QS[1], d);
            Wand(q, 1, {200, 201, 100, 300, 120, 402}, f_HatQuerschnitt(q, 2) ? 100 : 600);
        }
        if (f_HatQuerschnitt(q, 2)) {
            Querschnitt(m.QS[2], innen + Zahl(8, 20) / 100.0);
            Wand(q, 2, {721, 700, 1201, 1101, 200, 600}, 600);
        }
        if (f_ZweiQuerschnitte(q)) Waehlen(m.RiSpaMatE, {}, Eines<std::int32_t>({1, 2, 3}));
        Klassen(q);
        Eingeben(EDaten->SAntFKW[1], Zahl(0, 30) / 100.0);
        Eingeben(EDaten->SAntFKW[2], 0);
        Eingeben(EDaten->SAntFKW[3], 1 - EDaten->SAntFKW[1].Wert);
    }

    std::mt19937 z_;
};

// What a user sees of the plant, one "name=value" each.
inline std::vector<std::string> P_AnlageFelder() {
    using namespace ofenix;
    const TEDaten& p = *EDaten;
    const auto Z = ZahlText;
    std::vector<std::string> f;
    auto add = [&f](const std::string& name, const std::string& wert) { f.push_back(name + "=" + wert); };
    const TE2B& e = p.E2B;
    add("Anzahl", std::to_string(e.WerzEN) + "/" + std::to_string(e.VManEN) + "/" + std::to_string(e.SManEN) + "/" +
                      std::to_string(e.KnoEN));
    add("Bearbeiter", p.AdrE.Sachbearbeiter.Text + " " + p.AdrE.Tagesdatum.Text);
    for (int a = 1; a <= 4; ++a)
        for (int zeile : {1, 2, 3, 4, 5, 11, 12, 15})
            add("Adresse" + std::to_string(a) + "." + std::to_string(zeile), p.AdrE.SubAdresse[a].Item[zeile].Text);
    add("Hoehe ueber NN", Z(AktComData0.HGeo.Wert));
    add("Sicherheit", Z(p.UmgE.SE.Wert) + " " + Z(p.UmgE.SH.Wert) + " Fundament " + std::to_string(p.SFundamentE.Wert));
    const TKonzepE& kon = p.KonzepE;
    add("Konzept", std::to_string(kon.LageVerlauf.Nr) + " " + std::to_string(kon.Luftversorgung.Nr) + " " +
                       std::to_string(kon.Luftfuehrung.Nr) + " " + std::to_string(kon.HausIndustrie.Nr));
    for (int r = 1; r <= e.WARaumEN; ++r) {
        const TLvbE& raum = p.LvbE[r];
        const TRaumE& teil = raum.RaumE[1];
        add("Aufstellraum" + std::to_string(r), e.WARaumES[r].Text + " Zuluft " + std::to_string(teil.RZulArtE.Nr) +
                                                    " Abluft " + std::to_string(teil.RAblArtE.Nr) + " Druck " +
                                                    std::to_string(raum.MitPLBer.Wert) +
                                                    (raum.MitPLBer.Wert == 2 ? " " + Z(teil.RLOeffE[1].QS.QA.Wert) : ""));
    }
    for (int r = 1; r <= e.WerzEN; ++r) {
        const std::string n = "Feuerstaette" + std::to_string(r) + ".";
        const TWerzE& w = p.WerzE[r];
        add(n + "Elemente", e.WerzES[r].Text);
        add(n + "Art", std::to_string(w.Kategorie.Nr) + " Brennstoff " + std::to_string(w.Brennstoff.Nr) +
                           " Geblaese " + std::to_string(w.MitGeblaese.Wert == 2));
        add(n + "Stutzen", w.QSAuto.Wert == 2 ? std::string("automatisch")
                                              : std::to_string(w.QS[1].QForm.Nr) + " " + Z(w.QS[1].QX.Wert));
        if (w.QSAuto.Wert != 2)
            add(n + "Formstueck", std::to_string(w.UeWid.Anz.Nr) + " x " + std::to_string(w.UeWid.Art.Nr) + " " +
                                      (f_FormstueckMitWinkel(w.UeWid.Art.Nr) ? Z(w.UeWid.Win.Wert) : ""));
        add(n + "Kleinste Leistung", std::to_string(w.QNminAngegeben.Wert == 2));
        for (int s = f_ErsteLaststufe(r); s <= 2; ++s)
            add(n + "Stufe" + std::to_string(s), Z(w.QN[s].Wert) + " " + Z(w.QF[s].Wert) + " " + Z(w.Co2W[s].Wert) +
                                                     " " + Z(w.mW[s].Wert) + " " + Z(w.TW[s].Wert) + " " +
                                                     Z(w.PW[s].Wert) + " " + Z(w.HGV[s].Wert));
    }
    auto abschnitt = [&](const std::string& n, int q) {
        const TAKManE& m = p.AKManE[q];
        add(n + "Kategorie", std::to_string(m.Kategorie.Nr));
        add(n + "Klassen", Z(m.Tmax.Wert) + " " + std::to_string(m.NPH.Nr) + " " + std::to_string(m.FU.Nr) + " " +
                               std::to_string(m.Korr.Nr) + " " + std::to_string(m.RussB.Nr));
        add(n + "Hersteller", std::to_string(m.Hersteller.Nr) + " " + std::to_string(m.Typ.Nr));
        if (f_ZweiQuerschnitte(q)) add(n + "Ringspalt", std::to_string(m.RiSpaMatE.Nr));
        for (int k = f_AbgasQuerschnittNr(q); k >= 1 && k <= f_AussenQuerschnittNr(q); ++k) {
            const std::string s = n + "Querschnitt" + std::to_string(k) + ".";
            const int form = m.QS[k].QForm.Nr;
            add(s + "Mass", std::to_string(form) + " " + Z(m.QS[k].QX.Wert) +
                                (form == 1 || form == 3 || form == 9 ? "" : " " + Z(m.QS[k].QY.Wert)));
            add(s + "Material", std::to_string(m.Schicht[k][1].Mat.Nr));
            add(s + "Wanddicke", Z(f_WandDicke(q, k)));
            add(s + "Waermedurchlasswiderstand", Z(f_WandWiderstandAbs(q, k, false)));
            add(s + "Rauigkeit", Z(m.IWRauh[k].Wert));
        }
        const TAKGeoE& g = p.AKGeoE[q];
        add(n + "Geometrie", Z(g.H.Wert) + " " + Z(g.L.Wert));
        for (int j = 1; j <= 9; ++j)
            if (g.Wid[j].Anz.Nr > 0)
                add(n + "Formstueck" + std::to_string(j), std::to_string(g.Wid[j].Anz.Nr) + " x " +
                                                             std::to_string(g.Wid[j].Art.Nr) + " " +
                                                             (f_FormstueckMitWinkel(g.Wid[j].Art.Nr) ? Z(g.Wid[j].Win.Wert) : ""));
    };
    for (int r = 1; r <= e.VManEN; ++r)
        abschnitt("Verbindungsstueck" + std::to_string(r) + ".", f_AKIndexVerb(r));
    for (int r = 1; r <= e.SManEN; ++r)
        abschnitt("Schornstein" + std::to_string(r) + ".", r);
    return f;
}

} // namespace apptest
