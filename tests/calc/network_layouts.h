// Flue systems of several appliances as a user enters them into a new project (after
// boiler_project.h): levels with their occupancy, one data record per appliance, the
// connecting pieces and collecting sections of every level, one chimney section per level.
// Used by the tests of the network iteration and by its bench. Needs `P_ProgrammStarten`.
#pragma once

#include "tests/calc/boiler_project.h"

#include "common/code_maps.h"
#include "components/air_routing.h"
#include "components/load_stages.h"
#include "components/system_concept.h"
#include "model/element_numbering.h"
#include "model/project_record.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace calctest {

// The kind of appliance at a position of the layout.
enum class TFeuerArt {
    Gas,   // atmospheric gas boiler with draught diverter, 24 kW (12 kW smallest output)
    GasGeblaese, // gas boiler with fan, 24 kW (12 kW smallest output)
    Gasmotor,    // gas engine, 24 kW; its flow does not depend on the draught
    Oel,   // oil boiler with fan, 30 kW
    Fest,  // wood-burning boiler, 20 kW
    Brennwert, // room-sealed gas condensing boiler with fan, 20 kW (5 kW smallest output)
};

struct TAnlage {
    int Ebenen = 1;
    int JeEbene = 1;
    bool Gemischt = false; // gas, oil and solid fuel by turns; else all of Art
    int Nass = 0;          // 0 as derived, 1 dry, 2 wet
    const char* Name = "";
    TFeuerArt Art = TFeuerArt::Gas;
    double Weite = 8; // chimney diameter in cm per square root of the appliances
    double Hoehe = 14; // m of the top chimney section above the top level
    bool Kleinlast = true; // gas boilers with a smallest output
    bool Kaskade = false;  // the last appliance's connecting piece ends each level's collecting pipe
    double Schornstein = 0; // chimney diameter in m; 0: from Weite
    double Leistung = 0;    // nominal output in kW of each appliance (smallest: half); 0: its kind's
    // Combustion air: 0 from the room; 21 down the chimney's annular gap, 22 through the gaps
    // of the connecting pieces only, both through concentric connecting pieces.
    int Luftfuehrung = 0;
    double Geblaese = 50; // Pa, a condensing boiler's fan pressure at nominal output (a fifth smallest)
};

inline TFeuerArt f_FeuerArt(const TAnlage& a, int feuer) {
    if (!a.Gemischt) return a.Art;
    switch ((feuer - 1) % 3) {
    case 0: return TFeuerArt::Gas;
    case 1: return TFeuerArt::Oel;
    default: return TFeuerArt::Fest;
    }
}

// Heat-generator page of data record r: category, fuel, outputs and outlet; the page
// derives the flue-gas values and the pressure values after each entry.
inline void P_FeuerEingeben(int r, TFeuerArt art, bool kleinlast = true, double leistung = 0, double geblaese = 50) {
    using namespace ofenix;
    TWerzE& k = EDaten->WerzE[r];
    int kat = 40, bst = 20;
    double qn = 24, qmin = 12, d = 0.13;
    switch (art) {
    case TFeuerArt::Gas: break;
    case TFeuerArt::GasGeblaese: kat = 20; break;
    case TFeuerArt::Gasmotor:
        kat = 26;
        qmin = 0;
        break;
    case TFeuerArt::Oel:
        kat = 10;
        bst = 10;
        qn = 30;
        qmin = 0;
        d = 0.13;
        break;
    case TFeuerArt::Fest:
        kat = 50;
        bst = 80;
        qn = 20;
        qmin = 0;
        d = 0.15;
        break;
    case TFeuerArt::Brennwert:
        kat = 70;
        qn = 20;
        qmin = 5;
        d = 0.125;
        break;
    }
    k.KategorieVorwahl.Nr = kat;
    k.Kategorie.Nr = kat;
    k.Brennstoff.Nr = bst;
    k.MitGeblaese.Wert = ofenix::f_WKatGruppeA(kat) ? 2 : 1;
    if (leistung > 0) {
        qn = leistung;
        if (qmin > 0) qmin = art == TFeuerArt::Brennwert ? leistung / 4 : leistung / 2;
    }
    Eingeben(k.QN[2], qn);
    if (!kleinlast) qmin = 0;
    Ankreuzen(k.QNminAngegeben, qmin > 0);
    if (qmin > 0) Eingeben(k.QN[1], qmin);
    Durchmesser(k.QS[1], d);
    // An oil boiler's flue-gas temperature has no standard value: from its data plate.
    if (art == TFeuerArt::Oel) Eingeben(k.TW[2], 433);
    if (art == TFeuerArt::Gasmotor) Eingeben(k.TW[2], 393);
    if (art == TFeuerArt::GasGeblaese) {
        Eingeben(k.TW[2], 393);
        Eingeben(k.TW[1], 353);
    }
    if (art == TFeuerArt::Brennwert) {
        Eingeben(k.TW[2], 333);
        Eingeben(k.TW[1], 313);
        // Room-sealed: its air comes through the concentric connecting piece.
        k.WLAVorh.Wert = 2;
        Durchmesser(k.QS[2], d);
    }
    P_WerzAbgasWerteAbleiten(r);
    if (art == TFeuerArt::Brennwert) {
        // The fan's pressure as entered from the data plate (a negative draught need).
        for (int e = qmin > 0 ? 1 : 2; e <= 2; ++e) {
            Eingeben(k.PW[e], e == 2 ? -geblaese : -geblaese / 5);
            P_WerzDruckwerteAbgleichen(r, e, 'E', "PW");
        }
    }
    P_WerzDruckBetragSetzen(r);
}

// The layout: every level with its appliances, each appliance on a data record of its own
// (the record assignment of the heat-generator pages), connecting pieces of 130 mm, 2 m
// long with 1 m rise, collecting sections sized for the appliances they carry, one chimney
// section per level of 3 m (the top one 6 m and higher), with a diameter for the whole load.
inline void P_Anlage(const TAnlage& a) {
    using namespace ofenix;
    P_NeuesProjekt();
    TKonzepE& k = EDaten->KonzepE;
    if (a.Ebenen > 1) {
        const std::int32_t alt = k.xAnzE.Nr;
        Waehlen(k.xAnzE, {4010}, a.Ebenen);
        P_GeschosseEinfuegen(alt, a.Ebenen);
    }
    for (int e = 1; e <= a.Ebenen; ++e) {
        const std::int32_t alt = k.AnzWiE[e].Nr;
        const std::int32_t neu = a.JeEbene > 1 ? (a.Kaskade ? 200 : 100) + a.JeEbene : alt;
        if (neu != alt) {
            Waehlen(k.AnzWiE[e], {4020}, neu);
            P_GeschossBelegungAendern(e, alt, neu);
        }
    }
    if (a.Nass != 0) {
        k.BetriebsweiseW.Nr = a.Nass;
        k.BetriebsweiseW.Status = 0;
    }

    // One data record per appliance.
    const int feuer = f_AnzahlFeuerstaetten();
    TE2B& e2b = EDaten->E2B;
    e2b.WerzEN = feuer;
    for (int n = 1; n <= feuer; ++n) {
        e2b.WerzES[n].Text = std::string(1, f_ZahlZeichen(n));
        P_FeuerEingeben(n, f_FeuerArt(a, n), a.Kleinlast, a.Leistung, a.Geblaese);
    }

    // Diameters for a velocity of about 2 m/s at full load.
    const auto groesse = [&a](int n) { return std::round(a.Weite * std::sqrt(double(n))) / 100; };
    const double dScho = a.Schornstein > 0 ? a.Schornstein : std::max(groesse(feuer), 0.13);
    for (int e = 1; e <= a.Ebenen; ++e) {
        for (char v : P_AnschlussVerbDerEbene(e))
            P_VerbindungsstueckEingeben(f_ZeichenZahl(v), 0.13, 2, 1);
        const double dSammel = std::max(groesse(a.JeEbene), 0.13);
        for (char v : P_SammelVerbDerEbene(e))
            P_VerbindungsstueckEingeben(f_ZeichenZahl(v), dSammel, 1, 0.5);
    }
    const double hoehe = a.Ebenen == 1 ? a.Hoehe + 4 : 3 * (a.Ebenen - 1) + a.Hoehe;
    // The sections share their construction; each level's section its own height.
    const int abschnitte = f_AnzahlSchoAbschnitte();
    for (int s = 1; s <= abschnitte; ++s) {
        const int m = f_SManSatz(s);
        TAKManE& man = EDaten->AKManE[m];
        Durchmesser(man.QS[1], dScho);
        Durchmesser(man.QS[2], dScho + 0.08);
        P_AbschnittSeiteAufbauen(m);
        TAKGeoE& g = EDaten->AKGeoE[f_SGeoSatz(s)];
        const double h = s < abschnitte ? 3 : hoehe - 3 * (abschnitte - 1);
        Eingeben(g.L, h);
        Eingeben(g.H, h);
        Eingeben(g.HX, h);
    }

    // Concept page: separate air supply through the gaps; connecting pieces 130/200 mm.
    if (a.Luftfuehrung != 0) {
        k.Luftversorgung.Nr = 2;
        P_LuftversorgungGeaendert();
        k.Luftfuehrung.Nr = a.Luftfuehrung;
        P_LuftfuehrungGeaendert();
        for (int e = 1; e <= a.Ebenen; ++e) {
            std::string stuecke = P_AnschlussVerbDerEbene(e);
            stuecke += P_SammelVerbDerEbene(e);
            for (char v : stuecke) {
                const int m = f_VManSatz(f_ZeichenZahl(v));
                TAKManE& man = EDaten->AKManE[m];
                Durchmesser(man.QS[2], man.QS[1].QX.Wert + 0.07);
                // The outer pipe: a steel shell of 1 mm.
                man.MArt[2].Nr = 2;
                man.Mantel[2].Bez.Nr = 100;
                Eingeben(man.Mantel[2].Dicke, 0.001);
                man.Schicht[2][1].Mat.Nr = 210;
                P_AbschnittSeiteAufbauen(m);
                Eingeben(man.IWRauh[2], 0.001);
            }
        }
    }
}

} // namespace calctest
