// Flue systems of several appliances as a user enters them into a new project (after
// boiler_project.h): levels with their occupancy, one data record per appliance, the
// connecting pieces and collecting sections of every level, one chimney section per level.
// Used by the tests of the network iteration and by its bench. Needs `P_ProgrammStarten`.
#pragma once

#include "tests/calc/boiler_project.h"

#include "common/code_maps.h"
#include "components/air_routing.h"
#include "components/load_stages.h"
#include "components/operating_modes.h"
#include "components/system_concept.h"
#include "model/element_assignment.h"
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
    Pellets,   // natural-draught pellet boiler, 15 kW
    OelBrennwert, // oil condensing boiler with fan on room air, 25 kW
    BrennwertRaumluft, // gas condensing boiler with fan on room air, 20 kW (5 kW smallest output)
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
    // Chimney construction: 0 the new project's steel pipe in a ventilated masonry shaft; a
    // square flue without a shaft of fireclay and lightweight concrete, 1 without and 2 with
    // mineral wool between them.
    int Bauart = 0;
    double Versatz = 0;      // m the lowest chimney section runs aside over its height (an offset)
    int Unterabschnitte = 1; // chimney sections above the top level, 1 to 3 (one level only)
    // Air routing 23: each appliance in a room of its own with its own level duct.
    double KanalD = 0.1, KanalL = 2;
    double Abgastemperatur = 0; // K at nominal output for gas and oil boilers; 0: their kind's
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
inline void P_FeuerEingeben(int r, TFeuerArt art, bool kleinlast = true, double leistung = 0, double geblaese = 50,
                            double abgastemperatur = 0) {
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
    case TFeuerArt::BrennwertRaumluft:
        kat = 70;
        qn = 20;
        qmin = 5;
        d = 0.125;
        break;
    case TFeuerArt::Pellets:
        kat = 50;
        bst = 85;
        qn = 15;
        qmin = 0;
        d = 0.13;
        break;
    case TFeuerArt::OelBrennwert:
        kat = 60;
        bst = 10;
        qn = 25;
        qmin = 0;
        d = 0.11;
        break;
    }
    k.KategorieVorwahl.Nr = kat;
    k.Kategorie.Nr = kat;
    k.Brennstoff.Nr = bst;
    k.MitGeblaese.Wert = ofenix::f_WKatGruppeA(kat) ? 2 : 1;
    if (leistung > 0) {
        qn = leistung;
        if (qmin > 0) qmin = art == TFeuerArt::Brennwert || art == TFeuerArt::BrennwertRaumluft ? leistung / 4 : leistung / 2;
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
    if (art == TFeuerArt::BrennwertRaumluft) {
        Eingeben(k.TW[2], 328);
        Eingeben(k.TW[1], 308);
    }
    if (art == TFeuerArt::OelBrennwert) Eingeben(k.TW[2], 323);
    if (abgastemperatur > 0 && (art == TFeuerArt::Gas || art == TFeuerArt::GasGeblaese || art == TFeuerArt::Oel))
        Eingeben(k.TW[2], abgastemperatur);
    if (art == TFeuerArt::Brennwert) {
        Eingeben(k.TW[2], 333);
        Eingeben(k.TW[1], 313);
        // Room-sealed: its air comes through the concentric connecting piece.
        k.WLAVorh.Wert = 2;
        Durchmesser(k.QS[2], d);
    }
    P_WerzAbgasWerteAbleiten(r);
    if (art == TFeuerArt::Brennwert || art == TFeuerArt::BrennwertRaumluft || art == TFeuerArt::OelBrennwert) {
        // The fan's pressure as entered from the data plate (a negative draught need).
        for (int e = qmin > 0 ? 1 : 2; e <= 2; ++e) {
            Eingeben(k.PW[e], e == 2 ? -geblaese : -geblaese / 5);
            P_WerzDruckwerteAbgleichen(r, e, 'E', "PW");
        }
    }
    P_WerzDruckBetragSetzen(r);
}

// The duct of appliance n's room (air routing 23): one level round section of diameter d and
// length l, walls of 1 mm roughness, a grille of entered coefficient 1.7.
inline void P_ZuluftKanal(int n, double d, double l) {
    using namespace ofenix;
    TLvbE& lvb = EDaten->LvbE[f_RaumDesFeuers(n)];
    lvb.LKSubAbs[3].Nr = 1;
    TLKanE& kanal = lvb.LKanE[3][1];
    kanal.QS.AlterXY.Nr = 1;
    kanal.QS.QForm.Nr = 1;
    kanal.QS.QZ.Nr = 1;
    kanal.QS.QX.Wert = d;
    kanal.QS.QY.Wert = d;
    kanal.IWRauh.Wert = 0.001;
    kanal.L.Wert = l;
    kanal.H.Wert = 0;
    kanal.HX.Wert = 0;
    kanal.Wid[1].Anz.Nr = 1;
    kanal.Wid[1].Zeta.Wert = 1.7;
    kanal.Wid[1].Zeta.Status = 0;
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
    // Concept page: further chimney sections above a single level, sharing the construction.
    if (a.Ebenen == 1 && a.Unterabschnitte > 1) {
        const std::int32_t alt = k.SchoSubAbs.Nr;
        Waehlen(k.SchoSubAbs, {104}, a.Unterabschnitte);
        P_TeilabschnitteEinfuegen('S', alt, a.Unterabschnitte);
    }
    // Concept page, before the pages of the elements: separate air supply, each appliance
    // with a duct of its own. This routing has no cascades: their levels become plain ones.
    if (a.Luftfuehrung == 23) {
        k.Luftversorgung.Nr = 2;
        P_LuftversorgungGeaendert();
        k.Luftfuehrung.Nr = 23;
        P_LuftfuehrungGeaendert();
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
        P_FeuerEingeben(n, f_FeuerArt(a, n), a.Kleinlast, a.Leistung, a.Geblaese, a.Abgastemperatur);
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
    // The sections share their construction; each level's section its own height, the
    // sections above the top level share what is left.
    const int abschnitte = f_AnzahlSchoAbschnitte();
    const int oben = abschnitte - a.Ebenen + 1;
    for (int s = 1; s <= abschnitte; ++s) {
        const int m = f_SManSatz(s);
        TAKManE& man = EDaten->AKManE[m];
        if (a.Bauart != 0) {
            // One square flue: a fireclay liner, mineral wool unless left out, a lightweight
            // concrete block; no air space around it.
            EDaten->xLRVorhB[s] = 0;
            man.Kategorie.Nr = 1;
            man.QS[1].QForm.Nr = 3;
            man.MArt[1].Nr = 1;
            const struct {
                int Mat;
                double Dicke, Wlz;
            } mit[] = {{700, 0.03, 0.81}, {440, 0.04, 0.045}, {630, 0.05, 0.7}},
              ohne[] = {{700, 0.03, 0.81}, {630, 0.05, 0.7}, {-1, 0, 0}};
            for (int i = 1; i <= 3; ++i) {
                const auto& schicht = a.Bauart == 2 ? mit[i - 1] : ohne[i - 1];
                man.Schicht[1][i].Mat.Nr = schicht.Mat;
                Eingeben(man.Schicht[1][i].Dicke, schicht.Dicke);
                Eingeben(man.Schicht[1][i].Wlz, schicht.Wlz);
            }
        }
        Durchmesser(man.QS[1], dScho);
        if (a.Bauart == 0) Durchmesser(man.QS[2], dScho + 0.08);
        P_AbschnittSeiteAufbauen(m);
        TAKGeoE& g = EDaten->AKGeoE[f_SGeoSatz(s)];
        const double h = s < a.Ebenen ? 3 : (hoehe - 3 * (a.Ebenen - 1)) / oben;
        // An offset: the lowest section runs aside as it rises.
        const double l = s == 1 && a.Versatz > 0 ? std::sqrt(h * h + a.Versatz * a.Versatz) : h;
        Eingeben(g.L, l);
        Eingeben(g.H, h);
        Eingeben(g.HX, h);
    }

    // Fans pushing with positive pressure into a room-air plant: the rooms' air through an opening.
    if (a.Luftfuehrung == 0)
        for (int n = 1; n <= feuer; ++n)
            if (f_WerzMitUeberdruck(f_WerzSatz(n)))
                EDaten->LvbE[f_RaumDesFeuers(n)].RaumE[1].RZulArtE.Nr = 2;
    // The appliance pages: each in an installation room of its own, with its combustion-air
    // connection and its own duct from outside.
    if (a.Luftfuehrung == 23) {
        e2b.WARaumEN = feuer;
        for (int n = 1; n <= feuer; ++n) {
            e2b.WARaumES[n].Text = std::string(1, f_ZahlZeichen(n));
            EDaten->WerzE[f_WerzSatz(n)].WLAVorh.Wert = 2;
        }
        for (int n = 1; n <= feuer; ++n)
            P_ZuluftKanal(n, a.KanalD, a.KanalL);
        return;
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
