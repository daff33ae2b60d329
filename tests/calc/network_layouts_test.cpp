// The network iteration over whole runs of several appliances (layouts of
// network_layouts.h): every system reaches its pressure balance, mass is conserved at every
// node, a state with undefined values is never a balance, a system without a balance is
// reported and shows nothing as met, and one appliance calculated as several equals its
// calculation as one.
#include "calc/calculation_run.h"

#include "model/calc_data.h"
#include "calc/calc_state.h"
#include "calc/flow_network.h"
#include "calc/mass_flow_balance.h"
#include "calc/network_iteration.h"
#include "calc/pressure_terms.h"
#include "model/remarks.h"
#include "common/undefined.h"
#include "components/calculation_variants.h"
#include "components/flue_gas_properties.h"
#include "components/heat_generator_predicates.h"
#include "components/input_page_rules.h"
#include "model/common_data.h"
#include "model/element_assignment.h"
#include "model/element_numbering.h"
#include "model/project_files.h"
#include "model/project_record.h"
#include "tests/calc/network_layouts.h"
#include "tests/calc/run_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

using namespace ofenix;
using namespace calctest;

namespace {

std::string Pruefliste() {
    std::string s = "\ncheck messages:\n";
    for (int i = 0; i < PruefMeldungen.Count(); ++i)
        s += PruefMeldungen.Strings(i) + "\n";
    return s;
}

bool IstAbgas(int abschnitt) {
    if (!Abschnitttabelle.InRange(abschnitt)) return false;
    const char art = Abschnitttabelle[abschnitt].Art;
    return art == 'S' || art == 'V';
}

// Mass balance of every node of system V: what the segments joining a segment bring is what
// it carries, and an appliance's first segment carries the appliance's flow.
void MasseErhalten(const TBSystem& b) {
    for (int s = 1; s <= std::min(AnzahlSegmente, SegmenteMax); ++s) {
        if (!IstAbgas(b.Lage[s].Abschnitt)) continue;
        double zu = 0;
        int zufluesse = 0;
        for (int p = 1; p <= std::min(AnzahlSegmente, SegmenteMax); ++p)
            if (IstAbgas(b.Lage[p].Abschnitt) && b.Lage[p].Nachfolger == s) {
                zu += b.Seg[p].Massenstrom;
                ++zufluesse;
            }
        if (zufluesse > 0) {
            EXPECT_NEAR(b.Seg[s].Massenstrom, zu, 1e-12) << "segment " << s;
        } else if (b.Lage[s].KnotenArt == 'W') {
            EXPECT_NEAR(b.Seg[s].Massenstrom, b.Iter[b.Lage[s].Knoten].Massenstrom, 1e-12) << "segment " << s;
        }
    }
}

class Netz : public Lauf {
  protected:
    const TBSystem& Rechnen(const TAnlage& a) {
        P_Anlage(a);
        EXPECT_TRUE(f_BerechnungAusfuehren(false, a.Name)) << Pruefliste();
        EXPECT_EQ(ErgebnisseGueltig, 1) << Pruefliste();
        return Block(1);
    }
};

// Every system of every layout balances at the state whose values are reported.
TEST_F(Netz, JedeAnlageImGleichgewicht) {
    const TAnlage anlagen[] = {
        {1, 1, false, 0, "1 on one level"},
        {1, 2, false, 0, "2 on one level"},
        {1, 5, false, 0, "5 on one level"},
        {1, 10, false, 0, "10 on one level"},
        {2, 1, false, 0, "one on each of 2 levels"},
        {5, 1, false, 0, "one on each of 5 levels"},
        {10, 1, false, 0, "one on each of 10 levels"},
        {3, 10, false, 0, "10 on each of 3 levels", TFeuerArt::Gas, 6, 26, false},
        // With their smallest outputs: one boiler alone at its smallest output leaves the
        // chimney too cool to draw the rooms' air through the others, and flue gas flows back
        // through the idle boilers of the upper levels.
        {3, 10, false, 0, "10 on each of 3 levels, smallest outputs", TFeuerArt::Gas, 6, 26},
        {10, 3, false, 0, "3 on each of 10 levels", TFeuerArt::Gas, 8, 14},
        {1, 6, true, 0, "gas, oil and wood on one level", TFeuerArt::Gas, 10},
        {3, 3, true, 1, "gas, oil and wood on 3 levels, dry", TFeuerArt::Gas, 10},
        {3, 3, true, 2, "gas, oil and wood on 3 levels, wet", TFeuerArt::Gas, 10},
        {1, 2, false, 0, "2 in cascade", TFeuerArt::Gas, 8, 14, true, true},
        {3, 10, false, 0, "10 fan boilers on each of 3 levels", TFeuerArt::GasGeblaese, 6, 26},
    };
    for (const TAnlage& a : anlagen) {
        SCOPED_TRACE(a.Name);
        // One appliance on its own is calculated as several.
        AktComData3.BerEfbAlsEfb.Nr = 1;
        Rechnen(a);
        ASSERT_FALSE(f_RechneNachTeil1());
        int systeme = 0, zurueck = 0;
        for (int V = 0; V <= SystemeMax; ++V) {
            if (!Berechnet(V)) continue;
            SCOPED_TRACE(V);
            ++systeme;
            const TBSystem& b = Block(V);
            EXPECT_EQ(b.Konvergiert, 1);
            const double d = f_DruckResiduum(V);
            EXPECT_TRUE(std::isfinite(d));
            EXPECT_LE(d, 0.05);
            EXPECT_LE(f_ZuluftResiduum(V), 0.05);
            MasseErhalten(b);
            for (int n = 1; n <= f_AnzahlFeuerstaetten(); ++n) {
                EXPECT_TRUE(std::isfinite(b.MIst[n])) << n;
                // Operated appliances deliver flue gas; others may pass air either way.
                if (f_WerzInVarianteBeteiligt(V, n)) {
                    EXPECT_GT(b.Iter[n].Massenstrom, 0) << n;
                } else if (b.Iter[n].Massenstrom < 0) {
                    ++zurueck;
                }
            }
            const int S = f_AKIndexScho(1);
            EXPECT_TRUE(std::isfinite(b.PZ[S]) && std::isfinite(b.TOb[S]));
            // Both rounded to 0.1 Pa.
            EXPECT_NEAR(b.PZ[S], b.PZe[S], 0.05 + 0.1 + 1e-9);
        }
        EXPECT_EQ(systeme, a.JeEbene * a.Ebenen == 1
                               ? 3
                               : 3 + 2 * a.JeEbene * a.Ebenen - (a.Kleinlast ? 0 : 1 + a.JeEbene * a.Ebenen));
        if (a.Ebenen * a.JeEbene == 30) {
            EXPECT_GT(zurueck, 0);
        }
    }
}

} // namespace

namespace {

// One appliance of constant flow (the expert option), dry: calculated as several it takes
// its own flow as one appliance does, so its flue gas cools alike and it gets the same
// draught at its outlet; the two methods differ only where they are meant to: the velocity
// changes between segments and, for the temperature condition, the ambient temperature that
// one appliance caps at 288 K.
TEST_F(Netz, EinFeuerAlsMehrfachanlageWieEinzelanlage) {
    AktComData3.BerEfbAlsEfb.Nr = 2;
    P_Anlage({1, 1, false, 1, "gas boiler"});
    AktComData1.GutachterWerzKonstMass.Wert = 2;
    struct TErgebnis {
        double m = 0;
        std::vector<double> T;
        double PZ = 0, TOb = 0;
    };
    const auto rechnen = [&](bool alsMehrere) {
        AktComData3.BerEfbAlsEfb.Nr = alsMehrere ? 1 : 2;
        ErgebnisseGueltig = 0;
        EXPECT_TRUE(f_BerechnungAusfuehren(false, "")) << Pruefliste();
        EXPECT_EQ(f_RechneNachTeil1(), !alsMehrere);
        // Nominal load at the pressure condition: system 0 of the one, 1 of the other method.
        const TBSystem& b = Block(alsMehrere ? 1 : 0);
        EXPECT_EQ(b.Konvergiert, 1);
        TErgebnis r;
        r.m = b.Iter[1].Massenstrom;
        for (const int c : {f_AKIndexVerb(1), f_AKIndexScho(1)}) {
            const TAbschnittEintrag& e = Abschnitttabelle[c];
            for (int k = 1; k <= e.AnzahlSeg; ++k) {
                r.T.push_back(b.Seg[e.Segment[k]].TE[0]);
                r.T.push_back(b.Seg[e.Segment[k]].TA[0]);
            }
        }
        r.PZ = b.PZ[f_AKIndexVerb(1)];
        r.TOb = b.TOb[f_AKIndexScho(1)];
        return r;
    };
    const TErgebnis eins = rechnen(false), zwei = rechnen(true);
    EXPECT_DOUBLE_EQ(zwei.m, eins.m);
    ASSERT_EQ(zwei.T.size(), eins.T.size());
    for (std::size_t i = 0; i < eins.T.size(); ++i)
        EXPECT_NEAR(zwei.T[i], eins.T[i], 1e-9) << i;
    EXPECT_GT(eins.PZ, 0);
    EXPECT_NEAR(zwei.PZ, eins.PZ, 0.3);
    EXPECT_NEAR(zwei.TOb, eins.TOb, 0.5);
}

} // namespace

namespace {

// The remarks on systems without a balance, found or shown, as the message list gives them.
void GleichgewichtsMeldungen() {
    MeldungsListe.Clear();
    Meldung(NichtKonvergiertMeldung, "System %% ohne Gleichgewicht gefunden");
    Meldung(NichtKonvergiertMeldungMehrere, "Systeme %% ohne Gleichgewicht gefunden");
    Meldung(OhneGleichgewichtMeldung, "System %% nachweislich ohne Gleichgewicht");
    Meldung(OhneGleichgewichtMeldungMehrere, "Systeme %% nachweislich ohne Gleichgewicht");
}

// A chimney of 1 m cannot give wood-burning boilers the draught they and their room's air
// supply take at any load (the less they burn, the cooler their flue gas): no system
// balances. Each is reported as shown to have no balance, shows no value and meets no
// condition, and the run's verdict says so.
TEST_F(Netz, OhneGleichgewichtGemeldetUndNichtBewertet) {
    GleichgewichtsMeldungen();
    TAnlage a{1, 2, false, 1, "short chimney", TFeuerArt::Fest};
    a.Hoehe = -3;
    Rechnen(a);
    const int S = f_AKIndexScho(1);
    for (int V : {0, 1}) {
        SCOPED_TRACE(V);
        ASSERT_TRUE(Berechnet(V));
        const TBSystem& b = Block(V);
        EXPECT_EQ(b.Konvergiert, 0);
        EXPECT_GT(f_DruckResiduum(V), 0.05);
        EXPECT_TRUE(f_Undefiniert(b.PZ[S]) && f_Undefiniert(b.TOb[S]) && f_Undefiniert(b.WM[S]));
        EXPECT_TRUE(f_Undefiniert(b.MIst[1]));
        EXPECT_EQ(b.ErgDruckCode[S], -3);
        EXPECT_EQ(b.ErgTemperaturCode[S], -3);
        EXPECT_EQ(b.WerzKennwertCode[1], -3);
    }
    // Both systems by number and load case, in one remark.
    EXPECT_EQ(P_BemerkungenKomponenteText(1, false),
              "Systeme 0 (Temperaturbedingung: Alle Feuerst\xE4tten mit Nennw\xE4rmeleistung) und "
              "1 (Lastfall (a): Alle Feuerst\xE4tten mit Nennw\xE4rmeleistung) nachweislich ohne Gleichgewicht");
    for (int V : {0, 1})
        EXPECT_GT(f_OhneGleichgewichtNachgewiesen(V), 0) << V;
    EXPECT_LT(ErgebnisZustand[1], 0);
    EXPECT_LT(ErgebnisZustand[0], 0);

    // One boiler alone balances at half its flow while flue gas escapes through the other:
    // its connecting piece carries the gas of the node it is fed from, not room air.
    const TBSystem& b = Block(4);
    EXPECT_EQ(b.Konvergiert, 1);
    EXPECT_LT(b.Iter[2].Massenstrom, -1e-4);
    const int erstes = Rechennetz[2].Abgas.Segment[1];
    EXPECT_NEAR(b.Seg[erstes].CO2, b.Seg[Abschnitttabelle[S].Segment[1]].CO2, 1e-9);
    EXPECT_GT(b.Seg[erstes].CO2, 0.01);
}

} // namespace

namespace {

// Load case (c) runs each boiler alone at nominal load (system 4k) while the other stands
// idle. The mass-flow condition is a condition of the boiler in operation: the idle one,
// whose flow is only what leaks through it, gets no mark from that system, so the overview
// row of the least favourable system shows the operating boiler alone and the run is not
// failed by a boiler that is switched off.
TEST_F(Netz, MassenstromNurFuerBetriebeneKessel) {
    TAnlage a{1, 2, false, 0, "two oil boilers with fan", TFeuerArt::Oel};
    a.Weite = 15; // a chimney wide enough for both at once
    Rechnen(a);
    for (const int k : {1, 2}) {
        SCOPED_TRACE(k);
        const int aus = 3 - k;
        const TBSystem& b = Block(4 * k);
        ASSERT_TRUE(Berechnet(4 * k));
        EXPECT_EQ(b.Konvergiert, 1);
        // Alone on the chimney the boiler draws at least its nominal flow: met.
        EXPECT_GE(b.MIst[k], b.MNenn[k]);
        EXPECT_GT(b.WerzKennwertCode[k], 0);
        // The idle boiler is far below the nominal flow it would have in operation.
        EXPECT_LT(b.Iter[aus].Massenstrom, 0.8 * b.MNenn[aus]);
        EXPECT_EQ(b.WerzKennwertCode[aus], 0);
    }
    // With both in operation (system 1) each is judged.
    for (const int n : {1, 2})
        EXPECT_NE(Block(1).WerzKennwertCode[n], 0) << n;

    EXPECT_GT(ErgebnisZustand[3], 0);
    const rtl::TStringList& uebersicht = ErgebnisListen[0].Zusammenfassung;
    std::string zeile;
    for (int i = 0; i < uebersicht.Count(); ++i)
        if (uebersicht.Strings(i).find(" (c);") != std::string::npos) zeile = uebersicht.Strings(i);
    ASSERT_FALSE(zeile.empty());
    EXPECT_EQ(zeile.find("#-"), std::string::npos) << zeile;
    // One mark: the operating boiler's.
    EXPECT_EQ(std::count(zeile.begin(), zeile.end(), '#'), 1) << zeile;
    // Nothing else of this chimney fails, so the run's verdict is met.
    for (int i = 0; i < uebersicht.Count(); ++i)
        EXPECT_EQ(uebersicht.Strings(i).find("#-"), std::string::npos) << uebersicht.Strings(i);
    EXPECT_GT(ErgebnisZustand[0], 0);
}

} // namespace

namespace {

// Plants drawn at random from a fixed seed: levels, appliances per level, natural draught or
// fans, fuels, wet or dry, cascades, chimney heights, diameters and outputs, down to top
// sections of hoeheVon decimetres (at most 16 m) and gas boilers of 2 kW, where some systems
// have no balance (the input check takes them all).
std::vector<TAnlage> Zufallsanlagen(std::uint64_t saat, int anzahl, int hoeheVon = 20, bool ringspalt = true) {
    std::vector<TAnlage> liste;
    std::uint64_t z = saat;
    // The same numbers with every library: a plain 64-bit congruential generator.
    std::uint64_t y = ~saat;
    const auto naechste = [](std::uint64_t& x, int von, int bis) {
        x = x * 6364136223846793005ull + 1442695040888963407ull;
        return von + static_cast<int>((x >> 33) % static_cast<std::uint64_t>(bis - von + 1));
    };
    const auto zahl = [&](int von, int bis) { return naechste(z, von, bis); };
    const auto luft = [&](int von, int bis) { return naechste(y, von, bis); };
    static const TFeuerArt arten[] = {TFeuerArt::Gas, TFeuerArt::GasGeblaese, TFeuerArt::Oel,
                                      TFeuerArt::Fest};
    for (int k = 0; k < anzahl; ++k) {
        TAnlage a;
        a.Name = "random";
        a.Ebenen = zahl(1, 4);
        a.JeEbene = zahl(1, std::min(3, 12 / a.Ebenen));
        a.Gemischt = zahl(0, 4) == 0;
        a.Art = arten[zahl(0, 3)];
        a.Nass = zahl(0, 2);
        a.Weite = zahl(8, 12);
        a.Hoehe = zahl(hoeheVon, 160) / 10.0;
        a.Kleinlast = zahl(0, 1) == 1;
        // Wood-burning boilers of more than 50 kW in one room are refused by the input check.
        if (!a.Gemischt && a.Art == TFeuerArt::Fest) a.JeEbene = std::min(a.JeEbene, 2);
        a.Kaskade = a.JeEbene > 1 && zahl(0, 3) == 0;
        if (!a.Gemischt && (a.Art == TFeuerArt::Gas || a.Art == TFeuerArt::GasGeblaese) && zahl(0, 1) == 1)
            a.Leistung = zahl(2, 30);
        // Every third plant room-sealed: condensing boilers with fans of 10 to 100 Pa, their
        // air down the annular gap or from the connecting pieces' gaps. Drawn from a stream
        // of their own, so that the other plants stay those drawn before.
        if (luft(0, 2) == 0 && ringspalt) {
            a.Gemischt = false;
            a.Art = TFeuerArt::Brennwert;
            a.Luftfuehrung = luft(0, 1) == 0 ? 21 : 22;
            a.Geblaese = luft(10, 100);
            a.Leistung = luft(0, 1) == 0 ? 0 : luft(8, 35);
        }
        liste.push_back(a);
    }
    return liste;
}

std::string Beschreibung(const TAnlage& a) {
    return std::to_string(a.Ebenen) + " levels x " + std::to_string(a.JeEbene) + ", kind " +
           std::to_string(static_cast<int>(a.Art)) + (a.Gemischt ? " mixed" : "") + ", wet " +
           std::to_string(a.Nass) + ", width " + std::to_string(a.Weite) + ", top " +
           std::to_string(a.Hoehe) + " m, smallest " + std::to_string(a.Kleinlast) + ", cascade " +
           std::to_string(a.Kaskade) + ", " + std::to_string(a.Leistung) + " kW, chimney " +
           std::to_string(a.Schornstein) + " m, air " + std::to_string(a.Luftfuehrung) + ", fan " +
           std::to_string(a.Geblaese) + " Pa, construction " + std::to_string(a.Bauart) + ", offset " +
           std::to_string(a.Versatz) + " m, sections above " + std::to_string(a.Unterabschnitte) + ", duct " +
           std::to_string(a.KanalD) + " x " + std::to_string(a.KanalL) + " m, flue gas " +
           std::to_string(a.Abgastemperatur) + " K";
}

// The appliances of a room share its air (one air pressure for all of them) only where they
// take it from the room; with a separate supply each has its own path.
bool RaumluftGemeinsam() {
    return EDaten->KonzepE.Luftversorgung.Nr == 1;
}

// Every system of the plant balances at the state whose values are reported, or is shown to
// have no balance (an operated appliance short of draught over its whole range of flows),
// and mass is conserved at every node. Returns the systems shown to have none.
int GleichgewichtOderNachweis() {
    int ohne = 0;
    for (int V = 0; V <= SystemeMax; ++V) {
        const TBSystem& b = static_cast<const TBBloecke&>(BDaten->Block)[V];
        if (!BDaten->Block.Belegt(V) || !b.Berechnet) continue;
        SCOPED_TRACE(V);
        MasseErhalten(b);
        if (b.Konvergiert) {
            EXPECT_LE(f_DruckResiduum(V), 0.05);
            if (RaumluftGemeinsam()) EXPECT_LE(f_ZuluftResiduum(V), 0.05);
            EXPECT_EQ(f_OhneGleichgewichtNachgewiesen(V), 0);
            continue;
        }
        ++ohne;
        // Shown, not merely not found, and for an appliance in operation in that system,
        // which stays short of draught at the state reported.
        const int n = f_OhneGleichgewichtNachgewiesen(V);
        EXPECT_GT(n, 0) << "no balance found, and none shown to be missing";
        if (n <= 0) continue;
        EXPECT_TRUE(f_WerzInVarianteBeteiligt(V, n)) << n;
        EXPECT_GT(f_DruckResiduum(V), 0.05);
        const int s = Rechennetz[n].Abgas.Segment[1];
        EXPECT_LT(b.Seg[s].PZVorh - (b.Iter[n].PW + b.Iter[n].PL), 0) << n;
    }
    return ohne;
}

// Every system of the plant balances at the state whose values are reported, and mass is
// conserved at every node.
void AlleImGleichgewicht() {
    int systeme = 0;
    for (int V = 0; V <= SystemeMax; ++V) {
        const TBSystem& b = static_cast<const TBBloecke&>(BDaten->Block)[V];
        if (!BDaten->Block.Belegt(V) || !b.Berechnet) continue;
        SCOPED_TRACE(V);
        ++systeme;
        EXPECT_EQ(b.Konvergiert, 1);
        EXPECT_LE(f_DruckResiduum(V), 0.05);
        if (RaumluftGemeinsam()) EXPECT_LE(f_ZuluftResiduum(V), 0.05);
        MasseErhalten(b);
    }
    EXPECT_GT(systeme, 0);
}

// Room-sealed condensing boilers with fans drawing their air through concentric connecting
// pieces, down the chimney's annular gap (21) or from the gaps of the connecting pieces only
// (22), one or two on each of four levels: every system balances, those with boilers off
// too, where air passes from the gap through an idle boiler into the flue or flue gas is
// pushed back through it into the gap.
TEST_F(Netz, RingspaltAnlagenImGleichgewicht) {
    AktComData3.BerEfbAlsEfb.Nr = 1;
    std::vector<TAnlage> anlagen;
    for (const int fuehrung : {21, 22}) {
        for (const int je : {1, 2}) {
            TAnlage a{4, je, false, 0, "four levels", TFeuerArt::Brennwert, 8, 5};
            a.Schornstein = 0.25;
            a.Luftfuehrung = fuehrung;
            anlagen.push_back(a);
        }
    }
    // Two of 23 kW on each of three levels, 40 Pa fans, wet: air passes the junctions of the
    // collecting pipes' gaps on its way to the idle boilers in a trickle.
    TAnlage a{3, 2, false, 2, "three levels", TFeuerArt::Brennwert, 10, 5.1, false};
    a.Leistung = 23;
    a.Geblaese = 40;
    a.Luftfuehrung = 21;
    anlagen.push_back(a);
    for (const TAnlage& a : anlagen) {
        SCOPED_TRACE(std::string(a.Name) + ", " + std::to_string(a.Luftfuehrung) + ", " + std::to_string(a.JeEbene) +
                     " per level");
        Rechnen(a);
        AlleImGleichgewicht();
    }
}

TEST_F(Netz, ZufallsanlagenImGleichgewicht) {
    AktComData3.BerEfbAlsEfb.Nr = 1;
    GleichgewichtsMeldungen();
    int ohne = 0;
    // Down to top sections of 1 m, every third plant room-sealed with its air down the gaps.
    // Seed 2 holds a plant of eight appliances on four levels whose systems with the top
    // appliance alone used to end without a balance found: the chimney below it stands nearly
    // still and the gas it holds turns from room air to flue gas within a few milligrams per
    // second of its flow. Seed 6 holds one of 33 kW boilers with 83 Pa fans, three on each of
    // four levels taking their air from the connecting pieces' gaps, one of whose systems had
    // an idle boiler whose residual jumped over zero at rest: the loss past a dividing gap
    // junction took the sign of the trickle through it.
    const struct {
        std::uint64_t Saat;
        int HoeheVon;
        bool Ringspalt;
    } reihen[] = {{1, 10, true}, {2, 10, true}, {3, 10, true}, {4, 10, true}, {5, 10, true}, {6, 10, true}};
    std::map<int, int> ringspalt;
    for (const auto& [saat, hoeheVon, mitRingspalt] : reihen) {
        for (const TAnlage& a : Zufallsanlagen(saat, 30, hoeheVon, mitRingspalt)) {
            ++ringspalt[a.Luftfuehrung];
            SCOPED_TRACE(std::to_string(saat) + ": " + Beschreibung(a));
            Rechnen(a);
            const int hier = GleichgewichtOderNachweis();
            ohne += hier;
            // The remark names the systems as shown to have no balance, none as not found.
            const std::string text = P_BemerkungenKomponenteText(1, false);
            EXPECT_EQ(text.find("gefunden"), std::string::npos) << text;
            if (hier > 0) {
                EXPECT_NE(text.find("nachweislich"), std::string::npos) << text;
            }
        }
    }
    // The plants drawn include such systems: the test sees both outcomes.
    EXPECT_GT(ohne, 0);
    // And room-sealed plants of both routings.
    EXPECT_GT(ringspalt[21], 10);
    EXPECT_GT(ringspalt[22], 10);
}

// Wider plants, from a stream of their own: up to 10 levels of 1 to 4 appliances (at most
// 30 appliances, the records there are), gas (natural draught or fan), oil with fan,
// wood and pellets, condensing boilers on room air or room-sealed, flue-gas temperatures
// from the data plate, outputs from 2 kW; the chimney a steel pipe in a ventilated shaft,
// insulated or not, or a square masonry flue of its own; an offset in its lowest section;
// up to three sections above a single level; combustion air from the room, down the gaps,
// or through a duct of each appliance's own (routing 23).
std::vector<TAnlage> BreiteZufallsanlagen(std::uint64_t saat, int anzahl) {
    std::vector<TAnlage> liste;
    std::uint64_t z = saat * 0x9E3779B97F4A7C15ull + 12345;
    const auto zahl = [&z](int von, int bis) {
        z = z * 6364136223846793005ull + 1442695040888963407ull;
        return von + static_cast<int>((z >> 33) % static_cast<std::uint64_t>(bis - von + 1));
    };
    static const TFeuerArt arten[] = {TFeuerArt::Gas,     TFeuerArt::GasGeblaese,  TFeuerArt::Oel,
                                      TFeuerArt::Fest,    TFeuerArt::Pellets,      TFeuerArt::OelBrennwert,
                                      TFeuerArt::Brennwert, TFeuerArt::BrennwertRaumluft};
    for (int k = 0; k < anzahl; ++k) {
        TAnlage a;
        a.Name = "wide random";
        a.Ebenen = zahl(0, 2) == 0 ? 1 : zahl(1, 10);
        a.JeEbene = zahl(1, std::min(4, 30 / a.Ebenen));
        a.Art = arten[zahl(0, 7)];
        const bool fest = a.Art == TFeuerArt::Fest || a.Art == TFeuerArt::Pellets;
        a.Gemischt = !fest && a.Art != TFeuerArt::Brennwert && zahl(0, 5) == 0;
        // Wood-burning boilers of more than 50 kW in one room are refused by the input check.
        if (fest) a.JeEbene = std::min(a.JeEbene, 2);
        a.Nass = zahl(0, 2);
        a.Weite = zahl(7, 13);
        a.Hoehe = zahl(10, 160) / 10.0;
        a.Kleinlast = zahl(0, 1) == 1;
        a.Kaskade = a.JeEbene > 1 && zahl(0, 3) == 0;
        if (!a.Gemischt && !fest && zahl(0, 1) == 1) a.Leistung = zahl(2, 35);
        if (a.Art == TFeuerArt::Gas || a.Art == TFeuerArt::GasGeblaese || a.Art == TFeuerArt::Oel)
            if (zahl(0, 2) == 0) a.Abgastemperatur = zahl(350, 520);
        a.Geblaese = zahl(10, 100);
        a.Bauart = zahl(0, 2);
        if (zahl(0, 3) == 0) a.Versatz = zahl(5, 20) / 10.0;
        if (a.Ebenen == 1) a.Unterabschnitte = zahl(1, 3);
        // Air: room-sealed condensing boilers down the gaps of concentric pipes (a shaft
        // needed for 21), or any plant through ducts of its own.
        // Fans pushing with positive pressure take their air from the room through an opening
        // (the input check asks for one), never through a duct of their own. The concept page
        // offers a duct of each appliance's own on one level only, and turns a cascade with
        // it into another routing.
        const int luft = zahl(0, 3);
        const bool ueberdruck = a.Art == TFeuerArt::OelBrennwert || a.Art == TFeuerArt::BrennwertRaumluft;
        if (a.Art == TFeuerArt::Brennwert) {
            // Their air comes down the shaft or through the gaps of concentric pipes.
            if (a.Bauart == 2) zahl(0, 1);
            a.Bauart = 0;
            a.Luftfuehrung = luft < 2 ? 21 : 22;
        } else if (luft == 0 && !ueberdruck && (a.Ebenen == 1 || zahl(0, 1) == 0)) {
            a.Luftfuehrung = 23;
            a.Ebenen = 1;
            a.JeEbene = std::min(a.JeEbene, 4);
            a.Kaskade = false;
        }
        if (a.Luftfuehrung == 23) {
            a.KanalD = zahl(5, 20) / 100.0;
            a.KanalL = zahl(3, 100) / 10.0;
        }
        liste.push_back(a);
    }
    return liste;
}

// Six atmospheric gas boilers of 2 kW, one on each of six floors, on a chimney sized for
// larger ones: alone at its smallest output a boiler's gas cools in the wide chimney before
// it draws, and the top boiler gets too little draught even with all in operation. Each
// system balances or is shown to have none, and the remark names none as merely not found.
TEST_F(Netz, KleineGasthermenGleichgewichtOderNachweis) {
    AktComData3.BerEfbAlsEfb.Nr = 1;
    GleichgewichtsMeldungen();
    TAnlage a{6, 1, false, 0, "6 gas boilers of 2 kW on 6 floors", TFeuerArt::Gas};
    a.Leistung = 2;
    Rechnen(a);
    EXPECT_GT(GleichgewichtOderNachweis(), 0);
    const std::string text = P_BemerkungenKomponenteText(1, false);
    EXPECT_EQ(text.find("gefunden"), std::string::npos) << text;
    EXPECT_NE(text.find("nachweislich"), std::string::npos) << text;
    // With every boiler at its smallest output (system 2) each is short of draught.
    ASSERT_TRUE(Berechnet(2));
    const TBSystem& b = Block(2);
    for (int n = 1; n <= 6; ++n) {
        const int s = Rechennetz[n].Abgas.Segment[1];
        EXPECT_LT(b.Seg[s].PZVorh - (b.Iter[n].PW + b.Iter[n].PL), -0.05) << n;
    }
}

// Two plants of short top sections where the reduced search decides. Four gas boilers of
// 7 kW on two levels, one operated at its smallest output (system 9): the chimney's draught at
// an idle boiler of its level stays below its room's air supply at every flow near rest, the
// more so as gas first turns back through it, yet where much of the operated boiler's gas
// is pushed back through it, its own resistance works for it: the balance lies there. Six
// mixed appliances in cascades on two levels at nominal load (system 1): the wood-burning
// boiler lacks draught at every flow, and past the flows where another operated appliance
// becomes short as well, more flow only adds friction: no balance, shown as such.
TEST_F(Netz, RueckstromBalanceOderNachweis) {
    AktComData3.BerEfbAlsEfb.Nr = 1;
    GleichgewichtsMeldungen();
    TAnlage rueck{2, 2, false, 2, "4 gas boilers of 7 kW on 2 levels", TFeuerArt::Gas, 9, 3.9};
    rueck.Leistung = 7;
    TAnlage kurz{2, 3, true, 2, "6 mixed in cascades on 2 levels", TFeuerArt::Fest, 8, 3.4};
    kurz.Kaskade = true;
    const struct {
        TAnlage Anlage;
        int System;
        bool Gleichgewicht;
    } faelle[] = {{rueck, 9, true}, {kurz, 1, false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(Beschreibung(f.Anlage));
        Rechnen(f.Anlage);
        GleichgewichtOderNachweis();
        const std::string text = P_BemerkungenKomponenteText(1, false);
        EXPECT_EQ(text.find("gefunden"), std::string::npos) << text;
        ASSERT_TRUE(Berechnet(f.System));
        const TBSystem& b = Block(f.System);
        EXPECT_EQ(b.Konvergiert, f.Gleichgewicht ? 1 : 0);
        if (!f.Gleichgewicht) {
            EXPECT_GT(f_OhneGleichgewichtNachgewiesen(f.System), 0);
            continue;
        }
        // Gas turns back through an idle boiler of the operated one's level.
        int ebene = 0;
        for (int n = 1; n <= 4; ++n)
            if (f_WerzInVarianteBeteiligt(f.System, n)) ebene = f_EbeneDesFeuers(n);
        double rueckstrom = 0;
        for (int n = 1; n <= 4; ++n)
            if (!f_WerzInVarianteBeteiligt(f.System, n) && f_EbeneDesFeuers(n) == ebene)
                rueckstrom = std::min(rueckstrom, b.Iter[n].Massenstrom / b.Werz[n].Massenstrom[b.VarLaststufe]);
        EXPECT_LT(rueckstrom, -0.3);
    }
}

// Eight mixed appliances, two on each of four levels, under a top section of 1 m (or 1.4 m)
// at the smallest output: with a top appliance alone in operation the chimney below it stands
// nearly still, and the gas it holds turns from room air to flue gas within a few milligrams
// per second of its flow, shifting the draught at every idle appliance below at once. A
// balance exists there and is found: each system converges within the tolerance, its idle
// appliances near rest.
TEST_F(Netz, StillerSchornsteinUnterEinzigerFeuerstaette) {
    AktComData3.BerEfbAlsEfb.Nr = 1;
    const struct {
        TAnlage Anlage;
        std::vector<int> Systeme;
    } faelle[] = {
        {{4, 2, true, 1, "8 mixed on 4 levels, top section 1 m", TFeuerArt::Fest, 10, 1.0}, {28, 29}},
        {{4, 2, true, 1, "8 mixed on 4 levels, top section 1.4 m", TFeuerArt::Gas, 12, 1.4}, {29}},
    };
    for (const auto& [a, systeme] : faelle) {
        SCOPED_TRACE(Beschreibung(a));
        Rechnen(a);
        for (const int V : systeme) {
            SCOPED_TRACE(V);
            ASSERT_TRUE(Berechnet(V));
            const TBSystem& b = Block(V);
            int betrieben = 0;
            for (int n = 1; n <= 8; ++n) {
                if (f_WerzInVarianteBeteiligt(V, n)) {
                    ++betrieben;
                    EXPECT_EQ(f_EbeneDesFeuers(n), 4) << n;
                } else {
                    EXPECT_LT(std::fabs(b.Iter[n].Massenstrom / b.Werz[n].Massenstrom[b.VarLaststufe]), 0.1)
                        << n;
                }
            }
            EXPECT_EQ(betrieben, 1);
            EXPECT_EQ(b.Konvergiert, 1);
            EXPECT_LE(f_DruckResiduum(V), 0.05);
            EXPECT_EQ(f_OhneGleichgewichtNachgewiesen(V), 0);
            MasseErhalten(b);
        }
    }
}

// Gas boilers, one on each of 5 levels: whether a system balances does not turn on a
// centimetre of the top section or a few millimetres of the chimney. A state within the
// tolerance is the balance: the iteration used to walk on from it, and at 4.98 m threw a
// residual of 0.032 Pa away.
TEST_F(Netz, GleichgewichtHaeltBeiZentimetern) {
    AktComData3.BerEfbAlsEfb.Nr = 1;
    const struct {
        double Hoehe, Schornstein;
    } faelle[] = {{4.96, 0.25}, {4.98, 0.25}, {5.00, 0.25}, {5.06, 0.25}, {5.00, 0.245}, {5.00, 0.255}};
    for (const auto& f : faelle) {
        TAnlage a{5, 1, false, 0, "one on each of 5 levels", TFeuerArt::Gas};
        a.Hoehe = f.Hoehe;
        a.Schornstein = f.Schornstein;
        SCOPED_TRACE(Beschreibung(a));
        Rechnen(a);
        AlleImGleichgewicht();
    }
}

// The slopes the step control takes from the pressure terms against those the network gives
// when walked once per appliance, at the balance of the system with every appliance in
// operation. More flow through a shared section adds its friction but also warms its gas:
// the draught gained makes a neighbour's balance rise with that flow where the shared
// chimney is tall (one on each of 10 levels), which slopes from the losses alone got with
// the wrong sign; and the losses at a segment's end go with the flow after the junction, which
// made an appliance's own slope several times too steep. The coefficients of a junction also
// move with the shares of the flows meeting there, which the slopes leave out: hence the
// tolerance, largest for a neighbour joining the same collecting pipe.
TEST_F(Netz, SteigungenWieDasNetzSieGibt) {
    AktComData3.BerEfbAlsEfb.Nr = 1;
    const TAnlage anlagen[] = {
        {1, 2, false, 0, "2 on one level"},
        {1, 5, false, 0, "5 on one level"},
        {5, 1, false, 0, "one on each of 5 levels"},
        {10, 1, false, 0, "one on each of 10 levels"},
        {3, 3, false, 0, "3 on each of 3 levels", TFeuerArt::Gas, 10},
    };
    for (const TAnlage& a : anlagen) {
        SCOPED_TRACE(a.Name);
        Rechnen(a);
        int V = -1;
        for (int W = 0; W <= SystemeMax && V < 0; ++W) {
            if (!Berechnet(W) || !Block(W).Konvergiert) continue;
            bool alle = true;
            for (int n = 1; n <= f_AnzahlFeuerstaetten(); ++n)
                alle = alle && f_WerzInVarianteBeteiligt(W, n);
            if (alle) V = W;
        }
        ASSERT_GE(V, 0);
        const TSteigungen s = f_SteigungenVergleichen(V, [V] { P_NetzGehen(V); });
        ASSERT_EQ(s.N, f_AnzahlFeuerstaetten());
        for (int i = 0; i < s.N; ++i) {
            const double diag = s.Gegangen[i * s.N + i];
            // A balance falls as the appliance's own flow grows.
            EXPECT_LT(diag, 0) << i;
            EXPECT_NEAR(s.Geschaetzt[i * s.N + i], diag, 0.25 * std::fabs(diag)) << "own slope of " << s.Feuer[i];
            for (int j = 0; j < s.N; ++j) {
                if (j == i) continue;
                const double e = s.Geschaetzt[i * s.N + j], g = s.Gegangen[i * s.N + j];
                // The same sign and within 40 % where the cross slope counts, within a tenth of
                // the own slope where friction and draught nearly cancel.
                EXPECT_NEAR(e, g, std::max(0.4 * std::fabs(g), 0.1 * std::fabs(diag)))
                    << "balance of " << s.Feuer[i] << " against the flow of " << s.Feuer[j];
            }
        }
    }
}

} // namespace

namespace {

// Appliances that push their flue gas with positive pressure into a shared chimney: each is
// checked out of operation while the others run, and where the pressure at its connection
// is above its room's, gas would come out of it; the result kind of that check names it and
// a remark lists it. A chimney sized for the pair keeps a draught at the idle one; a short
// narrow one against 150 Pa of fan pressure does not.
TEST_F(Netz, UeberdruckRueckstromGemeldet) {
    AktComData3.BerEfbAlsEfb.Nr = 1;
    TAnlage weit{1, 2, false, 0, "2 fan boilers, wide chimney", TFeuerArt::GasGeblaese};
    TAnlage eng = weit;
    eng.Name = "2 fan boilers, 70 mm chimney 3 m high";
    eng.Schornstein = 0.07;
    eng.Hoehe = 3;
    const struct {
        TAnlage Anlage;
        double Ueberdruck; // Pa the fans deliver at both stages
        int Code;          // back-flow code of each appliance at both stages
    } faelle[] = {{weit, 40, 1}, {eng, 150, -1}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(Beschreibung(f.Anlage));
        P_Anlage(f.Anlage);
        for (int r = 1; r <= 2; ++r) {
            for (int s = 1; s <= 2; ++s)
                Eingeben(EDaten->WerzE[r].PW[s], -f.Ueberdruck);
            P_WerzAbgasWerteAbleiten(r);
            P_WerzDruckBetragSetzen(r);
        }
        // The rooms' air comes through an opening, as positive pressure asks.
        for (int r = 1; r <= 30; ++r)
            EDaten->LvbE[r].RaumE[1].RZulArtE.Nr = 2;
        EDaten->KonzepE.Betriebsweise.Nr = 2;
        EDaten->KonzepE.Betriebsweise.Status = 0;
        ASSERT_TRUE(f_BerechnungAusfuehren(false, f.Anlage.Name)) << Pruefliste();
        ASSERT_TRUE(f_ErgebnisArtVerfuegbar(10));
        const TWerzSumme& summe = BDaten->WerzSumme;
        for (int k = 1; k <= 2; ++k)
            for (int p = 1; p <= 2; ++p) {
                EXPECT_EQ(summe.DCode[k][p], f.Code) << k << " " << p;
                EXPECT_EQ(summe.D[k][p] < 0, f.Code < 0) << summe.D[k][p];
            }
        for (int art : {10, 11}) {
            const THinweis& h = Bemerkungen[art];
            std::string liste = "-";
            for (int i = 1; i <= h.Anzahl; ++i)
                if (h.MeldungNr[i] == 92410 || h.MeldungNr[i] == 92412)
                    liste = std::to_string(h.MeldungNr[i]) + " " + h.Parameter[i];
            EXPECT_EQ(liste, f.Code < 0 ? "92412 1 und 2" : "-") << art;
        }
    }
}

} // namespace

namespace {

// Room-sealed condensing boilers of constant flow taking their air down the chimney's
// annular gap (21) or through the gap of their concentric connecting piece only (22): the
// air side is part of both methods' network, so calculated as several the boiler gets the
// same air-supply pressure, the same draught and the same outlet temperature as calculated
// as one (the tolerances of the plain boiler above).
//
// The air-supply pressure worked out by hand, piece by piece along the air's way. Connecting
// piece: outer pipe 200 mm inside, inner pipe 130 mm with its 0.6 mm steel wall, so
// Dh = 0.200 - 0.1312 = 0.0688 m, A = pi/4 (0.200^2 - 0.1312^2) = 0.017897 m^2, 2 m long,
// falling 1 m to the boiler. Chimney: square shaft of 210 mm around the same pipe,
// A = 0.21^2 - 0.013519 = 0.030581 m^2, U = 0.84 + pi 0.1312 = 1.25218 m, Dh = 4A/U =
// 0.09769 m, 9 m. Air at 288 K flows at Re = w Dh rho / eta < 2300, taken as 2300; Colebrook
// 1/sqrt(psi) = -2 lg(2.51 / (2300 sqrt(psi)) + r / (3.71 Dh)) gives psi = 0.05815 for the
// pipe (r = 1 mm) and 0.08127 for the shaft (r = 5 mm). Coefficients: 2.3 where the air
// enters the gap, 1 into the boiler; the branch from the shaft's gap into the connecting
// piece's, at 90 degrees with a = 0.030581 / 0.017897 = 1.70871 and equal flows,
// (1 - 0.3 a^0.27) (a^2 + 1) = 0.653305 x 3.91969 = 2.5608 of the shaft gap's head. Flow
// safety 1.2 on the losses; the gap air is buoyant against the outside air over the height
// it falls.
TEST_F(Netz, RaumluftunabhaengigAlsMehrfachanlageWieEinzelanlage) {
    struct TStueck {
        char Art; // S chimney, V connecting piece
        double A, Dh, L, Fall, Psi, Zeta;
        double ZetaVorher; // referred to the previous piece's head
    };
    const struct {
        int Fuehrung;
        std::vector<TStueck> Weg;
    } faelle[] = {
        {21, {{'S', 0.030581, 0.09769, 9, 9, 0.08127, 2.3, 0}, {'V', 0.017897, 0.0688, 2, 1, 0.05815, 1, 2.5608}}},
        {22, {{'V', 0.017897, 0.0688, 2, 1, 0.05815, 2.3 + 1, 0}}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.Fuehrung);
        TAnlage a{1, 1, false, 2, "room-sealed", TFeuerArt::Brennwert, 8, 5};
        a.Schornstein = 0.13;
        a.Luftfuehrung = fall.Fuehrung;
        struct TErgebnis {
            double m = 0, PL = 0, PZ = 0, TOb = 0;
        };
        const auto rechnen = [&](bool alsMehrere) {
            AktComData3.BerEfbAlsEfb.Nr = alsMehrere ? 1 : 2;
            P_Anlage(a);
            AktComData1.GutachterWerzKonstMass.Wert = 2;
            ErgebnisseGueltig = 0;
            EXPECT_TRUE(f_BerechnungAusfuehren(false, a.Name)) << Pruefliste();
            EXPECT_EQ(f_RechneNachTeil1(), !alsMehrere);
            const TBSystem& b = Block(alsMehrere ? 1 : 0);
            EXPECT_EQ(b.Konvergiert, 1);
            const TErgebnis r{b.Iter[1].Massenstrom, b.Iter[1].PL, b.PZ[f_AKIndexVerb(1)], b.TOb[f_AKIndexScho(1)]};

            // Along the boiler's air chain.
            const TNetzFolge& kette = Rechennetz[1].Luft;
            std::size_t k = 0;
            double PL = 0, dynVorher = 0;
            for (int pos = 1; pos <= MaxNetzPositionen && kette.Segment[pos] != 0; ++pos) {
                const TBSegment& s = b.LuftSeg[kette.Segment[pos]];
                if (s.Massenstrom == 0) continue;
                if (k >= fall.Weg.size()) {
                    ADD_FAILURE() << "more pieces of air than by hand";
                    break;
                }
                const TStueck& st = fall.Weg[k++];
                const TBLage& l = b.LuftLage[kette.Segment[pos]];
                EXPECT_EQ(Abschnitttabelle[l.Abschnitt].Art, st.Art) << k;
                EXPECT_NEAR(b.LuftGeo[l.Abschnitt].A, st.A, 1e-6) << k;
                EXPECT_NEAR(b.LuftGeo[l.Abschnitt].Dh, st.Dh, 1e-5) << k;
                const double rho = s.RhoM[0];
                const double w = s.Massenstrom / (rho * st.A);
                EXPECT_LT(w * st.Dh * rho / 1.8e-5, 2300) << k;
                const double dyn = rho * w * w / 2;
                PL += 1.2 * ((st.Psi * st.L / st.Dh + st.Zeta) * dyn + st.ZetaVorher * dynVorher);
                dynVorher = dyn;
                // At 288 K gap air and outside air differ by a thousandth: a hundredth of a
                // pascal per metre, where air of 0 degC stood for 0.6 Pa.
                EXPECT_NEAR(b.RhoL[0], rho, 0.005);
                PL += (b.RhoL[0] - rho) * 9.81 * st.Fall;
            }
            EXPECT_EQ(k, fall.Weg.size());
            EXPECT_NEAR(r.PL, PL, 0.005);
            // The single script shows it as the air-supply pressure.
            if (!alsMehrere) EXPECT_NEAR(b.PLZuluft, PL, 0.005);
            return r;
        };
        const TErgebnis eins = rechnen(false), zwei = rechnen(true);
        EXPECT_GT(eins.PL, 0);
        EXPECT_DOUBLE_EQ(zwei.m, eins.m);
        EXPECT_NEAR(zwei.PL, eins.PL, 0.3);
        EXPECT_NEAR(zwei.PZ, eins.PZ, 0.3);
        EXPECT_NEAR(zwei.TOb, eins.TOb, 0.5);
    }
}

} // namespace

namespace {

// One appliance calculated as one and as several, at its own constant flow (the expert
// option): method 2 differs from method 1 in the velocity-change terms (between the mean
// velocities of neighbouring segments instead of at each segment's ends and the appliance's
// outlet), for the temperature condition in the capped ambient temperature, and in what
// counts as condensing operation, which picks the flue gas's gas constant: method 2 takes the
// chimney's wet operation, method 1 a condensing appliance. A gas boiler in a wet chimney
// thus gets a denser gas and about 3 Pa less draught by method 2. Returns the draught at the
// connecting piece's inlet (pressure condition, nominal load), the chimney's outlet
// temperature and the condensing flag by each method, and the largest velocity head along
// the path.
struct TMethoden {
    double PZ[2] = {}, TOb[2] = {}, Dyn = 0, SE = 0;
    bool Gleichgewicht[2] = {}, Kondens[2] = {};
};
TMethoden BeideMethoden(const TAnlage& a) {
    TMethoden r;
    for (const bool mehrere : {false, true}) {
        AktComData3.BerEfbAlsEfb.Nr = mehrere ? 1 : 2;
        P_Anlage(a);
        AktComData1.GutachterWerzKonstMass.Wert = 2;
        ErgebnisseGueltig = 0;
        EXPECT_TRUE(f_BerechnungAusfuehren(false, a.Name)) << Pruefliste();
        EXPECT_EQ(f_RechneNachTeil1(), !mehrere);
        const TBSystem& b = static_cast<const TBBloecke&>(BDaten->Block)[mehrere ? 1 : 0];
        r.Gleichgewicht[mehrere] = b.Konvergiert == 1;
        r.Kondens[mehrere] = f_KondensierenderBetrieb();
        r.SE = std::max(r.SE, b.SE);
        r.PZ[mehrere] = b.PZ[f_AKIndexVerb(1)];
        r.TOb[mehrere] = b.TOb[f_AKIndexScho(1)];
        const TNetzFolge& f = Rechennetz[1].Abgas;
        for (int p = 1; p <= MaxNetzPositionen && f.Segment[p] > 0; ++p) {
            const TBSegment& s = b.Seg[f.Segment[p]];
            for (const double w : {s.WE[0], s.WM[0], s.WA[0]})
                r.Dyn = std::max(r.Dyn, s.RhoM[0] * w * w / 2);
        }
    }
    AktComData1.GutachterWerzKonstMass.Wert = 1;
    AktComData3.BerEfbAlsEfb.Nr = 1;
    return r;
}

// The wide plants over seeds 7 to 30, each calculated by method 2: every plant drawn is one a
// user can enter, and the input check lets it through; mass is conserved at every node of
// every system; every system balances or is shown to have none (never merely not found); a
// plant of one appliance gets the same draught by both methods. The plants of `offen`
// (seed, place in its draw) are held to the mass balance only.
void BreiteZufallsanlagenRechnen(const std::set<std::pair<std::uint64_t, int>>& offen, std::uint64_t bis = 30) {
    GleichgewichtsMeldungen();
    std::map<std::string, int> gezogen;
    int ohne = 0, einzeln = 0, verglichen = 0, abgelehnt = 0;
    for (std::uint64_t saat = 7; saat <= bis; ++saat) {
        const std::vector<TAnlage> anlagen = BreiteZufallsanlagen(saat, 10);
        for (int k = 0; k < static_cast<int>(anlagen.size()); ++k) {
            const TAnlage& a = anlagen[static_cast<std::size_t>(k)];
            SCOPED_TRACE(std::to_string(saat) + "/" + std::to_string(k) + ": " + Beschreibung(a));
            AktComData3.BerEfbAlsEfb.Nr = 1;
            P_Anlage(a);
            ErgebnisseGueltig = 0;
            PruefMeldungen.Clear();
            if (!f_BerechnungAusfuehren(false, a.Name) || ErgebnisseGueltig != 1) {
                ADD_FAILURE() << "refused" << Pruefliste();
                ++abgelehnt;
                continue;
            }
            ++gezogen["kind " + std::to_string(static_cast<int>(a.Art))];
            ++gezogen["air " + std::to_string(a.Luftfuehrung)];
            ++gezogen["construction " + std::to_string(a.Bauart)];
            if (a.Versatz > 0) ++gezogen["offset"];
            if (a.Unterabschnitte > 1) ++gezogen["sections above"];
            if (a.Ebenen >= 8) ++gezogen["8 levels and more"];
            if (a.Ebenen * a.JeEbene >= 20) ++gezogen["20 appliances and more"];
            if (offen.count({saat, k})) {
                for (int V = 0; V <= SystemeMax; ++V) {
                    const TBSystem& b = static_cast<const TBBloecke&>(BDaten->Block)[V];
                    if (!BDaten->Block.Belegt(V) || !b.Berechnet) continue;
                    SCOPED_TRACE(V);
                    MasseErhalten(b);
                }
                continue;
            }
            const int hier = GleichgewichtOderNachweis();
            ohne += hier;
            const std::string text = P_BemerkungenKomponenteText(1, false);
            EXPECT_EQ(text.find("gefunden"), std::string::npos) << text;
            if (hier > 0) {
                EXPECT_NE(text.find("nachweislich"), std::string::npos) << text;
            }
            if (a.Ebenen * a.JeEbene == 1 && !a.Gemischt) {
                ++einzeln;
                // Dry for the others, wet for a condensing boiler: both methods then agree on
                // condensing operation.
                TAnlage b = a;
                const bool brennwert = a.Art == TFeuerArt::Brennwert || a.Art == TFeuerArt::BrennwertRaumluft ||
                                       a.Art == TFeuerArt::OelBrennwert;
                b.Nass = brennwert ? 2 : 1;
                const TMethoden m = BeideMethoden(b);
                if (!m.Gleichgewicht[0] || !m.Gleichgewicht[1] || m.Kondens[0] != m.Kondens[1]) continue;
                ++verglichen;
                // Both rounded to 0.1 Pa. Each method's velocity-change terms add up along the
                // path to the change from the appliance's outlet to the chimney's outlet, the one
                // between segment ends, the other between segment means: they differ by the
                // heads at the two ends of the path, each at most the largest velocity head on
                // it, weighted with at most the flow safety coefficient.
                EXPECT_NEAR(m.PZ[1], m.PZ[0], 0.1 + m.SE * m.Dyn);
            }
        }
    }
    std::string bericht;
    for (const auto& [was, wie] : gezogen)
        bericht += was + ": " + std::to_string(wie) + "\n";
    std::printf("%srefused: %d, one appliance: %d (compared: %d), systems without balance: %d\n", bericht.c_str(),
                abgelehnt, einzeln, verglichen, ohne);
    // The draw reaches what it is meant to: every kind, routing and construction.
    EXPECT_EQ(gezogen.size(), 8u + 4u + 3u + 4u);
}

// Every plant of seeds 7 to 30, among them two wood-burning boilers with ducts of 70 mm x
// 2.5 m on a masonry flue, one alone at nominal load (20/8, system 4): the idle one balances
// only with gas pushed back through it, past a dip of its residual around rest, and the one
// in operation is then short of draught at every flow, shown.
TEST_F(Netz, BreiteZufallsanlagenImGleichgewicht) {
    BreiteZufallsanlagenRechnen({});
}

// Eight pellet boilers, two on each of four levels, at the smallest output under a top
// section of 5.6 m (seed 92, plant 7), all in operation: the residual of the one left at its
// smallest flow, the others balanced, rises across zero between two flows of its scan. The
// balance lies between them and is narrowed to, not left to the steps that had stalled.
TEST_F(Netz, BalanceInnerhalbEinesGipfelsGefunden) {
    const TAnlage a = BreiteZufallsanlagen(92, 10)[7];
    ASSERT_EQ(a.Art, TFeuerArt::Pellets);
    ASSERT_EQ(a.Ebenen * a.JeEbene, 8);
    GleichgewichtsMeldungen();
    AktComData3.BerEfbAlsEfb.Nr = 1;
    P_Anlage(a);
    ErgebnisseGueltig = 0;
    ASSERT_TRUE(f_BerechnungAusfuehren(false, a.Name));
    ASSERT_EQ(ErgebnisseGueltig, 1);
    ASSERT_TRUE(Berechnet(0));
    EXPECT_EQ(Block(0).Konvergiert, 1);
    EXPECT_LE(f_DruckResiduum(0), 0.05);
    // Every other system balances or is shown to have none.
    GleichgewichtOderNachweis();
    const std::string text = P_BemerkungenKomponenteText(1, false);
    EXPECT_EQ(text.find("gefunden"), std::string::npos) << text;
}

// Each plant (seed, place in its draw) of the wide generator: every system balances or is
// shown to have none, and no remark says one was not found.
void BreiteAnlagenGleichgewichtOderNachweis(std::initializer_list<std::pair<std::uint64_t, int>> anlagen) {
    GleichgewichtsMeldungen();
    for (const auto& [saat, k] : anlagen) {
        const TAnlage a = BreiteZufallsanlagen(saat, 10)[static_cast<std::size_t>(k)];
        SCOPED_TRACE(std::to_string(saat) + "/" + std::to_string(k) + ": " + Beschreibung(a));
        AktComData3.BerEfbAlsEfb.Nr = 1;
        P_Anlage(a);
        ErgebnisseGueltig = 0;
        ASSERT_TRUE(f_BerechnungAusfuehren(false, a.Name));
        ASSERT_EQ(ErgebnisseGueltig, 1);
        GleichgewichtOderNachweis();
        const std::string text = P_BemerkungenKomponenteText(1, false);
        EXPECT_EQ(text.find("gefunden"), std::string::npos) << text;
    }
}

// Wide plants whose systems with one appliance in operation ended without a balance found:
// a chimney section and the node above it both stood nearly still, and the section's gas
// turned from room air to flue gas within a tenth of a milligram per second of its flow,
// moving another appliance's residual by half a pascal to five. Each system now balances or
// is shown to have none.
TEST_F(Netz, StillerAbschnittUndKnotenGleichgewichtOderNachweis) {
    BreiteAnlagenGleichgewichtOderNachweis({{36, 6}, {61, 9}, {67, 5}, {71, 3}, {73, 5}, {74, 5}, {88, 4}, {90, 9}});
}

// Wide plants with one appliance in operation whose gas the idle ones beside it on its level
// push back nearly all: the collecting piece of that level carries a trickle into a chimney
// whose flow runs down. The gas of the chimney above leapt from room air to flue gas as that
// trickle turned, moving the lowest appliance's residual by five pascals, and the systems
// ended without a balance found. Each now balances or is shown to have none.
TEST_F(Netz, RinnsalInAbwaertsStroemendenSchornsteinGleichgewichtOderNachweis) {
    BreiteAnlagenGleichgewichtOderNachweis({{50, 4}, {60, 0}, {82, 5}});
}

// Two wood-burning boilers on one level, each with a duct of 100 mm x 8.8 m of its own (seed
// 100, plant 7), the first alone at its nominal output: with the idle one balanced, its
// residual peaks at about -0.07 Pa, short of the tolerance of 0.05 Pa but within the 0.1 Pa
// that the idle one's tolerance was taken to blur it by. Held closer, the idle one blurs it by
// less than a hundredth of a pascal here: the system is shown to have no balance, not left
// without one found.
TEST_F(Netz, GipfelKnappUnterDerToleranzNachweislichOhneGleichgewicht) {
    const TAnlage a = BreiteZufallsanlagen(100, 10)[7];
    ASSERT_EQ(a.Ebenen * a.JeEbene, 2);
    ASSERT_EQ(a.Luftfuehrung, 23);
    GleichgewichtsMeldungen();
    AktComData3.BerEfbAlsEfb.Nr = 1;
    P_Anlage(a);
    ErgebnisseGueltig = 0;
    ASSERT_TRUE(f_BerechnungAusfuehren(false, a.Name));
    ASSERT_EQ(ErgebnisseGueltig, 1);
    ASSERT_TRUE(Berechnet(4));
    EXPECT_EQ(Block(4).Konvergiert, 0);
    EXPECT_EQ(f_OhneGleichgewichtNachgewiesen(4), 1);
    EXPECT_EQ(GleichgewichtOderNachweis(), 1);
    const std::string text = P_BemerkungenKomponenteText(1, false);
    EXPECT_EQ(text.find("gefunden"), std::string::npos) << text;
    EXPECT_NE(text.find("System 4 (Lastfall (c)) nachweislich"), std::string::npos) << text;
}

// Every drawn plant without exception, over seeds 7 to 100: run with
// --gtest_also_run_disabled_tests.
TEST_F(Netz, DISABLED_BreiteZufallsanlagenOhneAusnahme) { BreiteZufallsanlagenRechnen({}, 100); }

} // namespace
namespace {

// The chimney shared by two 24 kW gas boilers at their own constant flow (the expert option),
// dry, method 2, nominal load (system 1), worked by hand from the norm's equations at the mean
// temperature the cooling gives each segment. Two on one level share the whole 18 m chimney;
// one on each of two levels share its upper section of 14 m, the lower one of 3 m carries the
// lower boiler alone. By hand:
//   outside air (several appliances, dry, domestic: 288 K) at the site's 200 m, second standard
//   option: p = 97000 exp(-9.81 x 200 / (288 x 288)) = 94732 -> 94700 Pa (whole hPa),
//   rho_L = 94700 / (288 x 288) = 1.141734 kg/m3;
//   each boiler 19.78 g/s, CO2 0.0569 (its page's value); natural gas, second option:
//   R = 288 (1 + 0.32 x 0.0569) = 293.2439 J/(kg K);
//   chimney 130 mm: A = pi/4 x 0.13^2 = 0.0132732 m2, Dh = 0.13 m, roughness 1 mm.
// Two on one level, 39.56 g/s at Tm = 326.75 K (t = 53.75 degC):
//   rho = 94700 / (293.2439 x 326.75) = 0.988323 kg/m3, w = 0.03956 / (0.988323 x 0.0132732)
//   = 3.01565 m/s, eta = 1.5e-5 + 4.7e-8 t - 2e-11 t^2 = 1.74687e-5 Pa s,
//   Re = 3.01565 x 0.13 x 0.988323 / 1.74687e-5 = 22180, Colebrook with r/Dh = 0.0076923
//   (c from 1.14 - 0.86859 ln 0.0076923, four passes): psi = 0.037683,
//   friction w^2 psi L / Dh rho / 2 = 4.4940 x 0.037683 x 18 / 0.13 = 23.448 Pa,
//   buoyancy (1.141734 - 0.988323) x 18 x 9.81 = 27.089 Pa.
// One on each of two levels, upper section at 331.25 K: rho 0.974910, w 3.05714, Re 21928,
// psi 0.037714, friction 18.503 Pa, buoyancy 22.912 Pa; lower section, 19.78 g/s at
// 357.10 K: rho 0.904337, w 1.64786, Re 10299, psi 0.040530, friction 1.1484 Pa, buoyancy
// 6.9866 Pa.
// (The temperatures are those the cooling gives today; the test works the same chain at the
// segment's own mean temperature, whatever it is.)
double ColebrookVonHand(double Re, double k, double Dh) {
    Re = std::max(Re, 2300.0);
    const double r = k / Dh;
    double c = 1.14 - 0.86859 * std::log(r);
    if (Re < 200 * c / r)
        for (int i = 0; i < 4; ++i)
            c = -0.86859 * std::log(2.51 / Re * c + 0.26954 * r);
    return 1 / (c * c);
}

TEST_F(Netz, GemeinsamerSchornsteinVonHand) {
    AktComData3.BerEfbAlsEfb.Nr = 1;
    const double p = 94700, rhoL = 94700 / (288.0 * 288.0), A = 3.14159265358979 / 4 * 0.13 * 0.13;
    const struct {
        TAnlage Anlage;
        int Abschnitt; // chimney section
        double m, L; // kg/s it carries, m of its height
    } faelle[] = {
        {{1, 2, false, 1, "two gas boilers on one level"}, 1, 2 * 0.01978, 18},
        {{2, 1, false, 1, "one gas boiler on each of two levels"}, 2, 2 * 0.01978, 14},
        {{2, 1, false, 1, "one gas boiler on each of two levels"}, 1, 0.01978, 3},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.Anlage.Name) + ", section " + std::to_string(f.Abschnitt));
        P_Anlage(f.Anlage);
        AktComData1.GutachterWerzKonstMass.Wert = 2;
        ErgebnisseGueltig = 0;
        ASSERT_TRUE(f_BerechnungAusfuehren(false, f.Anlage.Name)) << Pruefliste();
        const TBSystem& b = Block(1);
        ASSERT_EQ(b.Konvergiert, 1);
        EXPECT_NEAR(b.RhoL[0], rhoL, 1e-9);
        const double co2 = EDaten->WerzE[1].Co2W[2].Wert; // from the boiler's page
        const TAbschnittEintrag& e = Abschnitttabelle[f_AKIndexScho(f.Abschnitt)];
        ASSERT_EQ(e.AnzahlSeg, 1);
        const TBSegment& s = b.Seg[e.Segment[1]];
        const TBLage& l = b.Lage[e.Segment[1]];
        // The section as entered: one segment over its whole height, no fittings.
        EXPECT_NEAR(l.L, f.L, 1e-9);
        EXPECT_NEAR(l.H, f.L, 1e-9);
        EXPECT_EQ(l.Zeta, 0);
        EXPECT_NEAR(b.Geo[l.Abschnitt].A, A, 1e-9);
        // Both boilers' gas passes the shared section.
        for (int n = 1; n <= 2; ++n)
            EXPECT_NEAR(b.Werz[n].Massenstrom[2], 0.01978, 1e-9) << n;
        EXPECT_NEAR(s.Massenstrom, f.m, 1e-12);
        EXPECT_NEAR(s.R, 288 * (1 + 0.32 * co2), 1e-9);
        // The chain by hand at the segment's mean temperature.
        const double Tm = s.TM[0], t = Tm - 273;
        const double rho = p / (288 * (1 + 0.32 * co2) * Tm);
        const double w = f.m / (rho * A);
        const double eta = 1.5e-5 + 4.7e-8 * t - 2e-11 * t * t;
        const double psi = ColebrookVonHand(w * 0.13 * rho / eta, 0.001, 0.13);
        EXPECT_NEAR(s.RhoM[0], rho, 1e-9);
        EXPECT_NEAR(s.WM[0], w, 1e-9);
        // (its viscosity taken at the temperature the last cooling pass began from)
        EXPECT_NEAR(s.Psi, psi, 1e-5);
        EXPECT_NEAR(s.PReibung, w * w * psi * f.L / 0.13 * rho / 2, 1e-3);
        EXPECT_NEAR(s.PAuftrieb, (rhoL - rho) * f.L * 9.81, 1e-9);
    }
    AktComData1.GutachterWerzKonstMass.Wert = 1;
}

} // namespace
namespace {

// A wood-burning boiler alone, its air through a duct of its own of 60 mm and 8.9 m: at
// nominal load (system 1) the duct starves it, and at the least flow the iteration takes for
// an operated appliance (a hundredth of its own) it is still 0.05 Pa short of draught, more
// so at every larger flow. With no other appliance whose balance could blur its own, that
// shortfall shows that no balance exists in the allowed range; it used to be left as merely
// not found.
TEST_F(Netz, EinzelnerKesselAmLangenKanalNachweislichOhneGleichgewicht) {
    AktComData3.BerEfbAlsEfb.Nr = 1;
    GleichgewichtsMeldungen();
    TAnlage a{1, 1, false, 1, "wood-burning boiler with its own duct", TFeuerArt::Fest, 12, 5.5, false};
    a.Unterabschnitte = 3;
    a.Luftfuehrung = 23;
    a.KanalD = 0.06;
    a.KanalL = 8.9;
    Rechnen(a);
    ASSERT_TRUE(Berechnet(1));
    const TBSystem& b = Block(1);
    EXPECT_EQ(b.Konvergiert, 0);
    EXPECT_EQ(f_OhneGleichgewichtNachgewiesen(1), 1);
    EXPECT_EQ(GleichgewichtOderNachweis(), 1);
    const std::string text = P_BemerkungenKomponenteText(1, false);
    EXPECT_EQ(text.find("gefunden"), std::string::npos) << text;
    EXPECT_NE(text.find("nachweislich"), std::string::npos) << text;
}

} // namespace

namespace {

// The wide generator's plants are built as drawn. A square masonry flue of 130 mm: A =
// 0.13^2 = 0.0169 m2, U = 4 x 0.13 = 0.52 m; three sections above one level share 14 + 4 m,
// 6 m each, the lowest running 1.5 m aside: L = sqrt(6^2 + 1.5^2) = 6.18466 m over H = 6 m.
// Its wall, layer by layer outwards, each layer growing the sides by twice and the corner
// radius by once its thickness (hydraulic diameter 4A/U of a square of side a with corners of
// radius r: A = a^2 - (4 - pi) r^2, U = 4a - (8 - 2 pi) r), with the square's shape factor
// 1.1: with 40 mm of mineral wool the diameters run 0.13, 0.19945, 0.28628, 0.39102 m and
// R = 1.1 x 0.065 x (ln(0.19945/0.13)/0.81 + ln(0.28628/0.19945)/0.045
// + ln(0.39102/0.28628)/0.7) = 0.64385 m2 K/W; without it 0.13, 0.19945, 0.30746 m and
// R = 1.1 x 0.065 x (ln(0.19945/0.13)/0.81 + ln(0.30746/0.19945)/0.7) = 0.08199 m2 K/W; as
// class values (R - 0.005 to two decimals) 0.64 and 0.08. Ducts of
// their own: each carries its boiler's combustion air, 0.9 of its flue gas, through
// pi/4 0.1^2 = 0.0078540 m2.
TEST_F(Netz, BreiteAnlagenWieGezogen) {
    AktComData3.BerEfbAlsEfb.Nr = 1;
    for (const int bauart : {1, 2}) {
        TAnlage flue{1, 1, false, 1, "gas boiler, masonry flue"};
        flue.Bauart = bauart;
        flue.Unterabschnitte = 3;
        flue.Versatz = 1.5;
        flue.Schornstein = 0.13;
        SCOPED_TRACE(bauart);
        Rechnen(flue);
        ASSERT_EQ(f_AnzahlSchoAbschnitte(), 3);
        const TBSystem& b = Block(1);
        for (int s = 1; s <= 3; ++s) {
            const TAbschnittEintrag& e = Abschnitttabelle[f_AKIndexScho(s)];
            SCOPED_TRACE(s);
            EXPECT_NEAR(b.Geo[f_AKIndexScho(s)].A, 0.0169, 1e-9);
            EXPECT_NEAR(b.Geo[f_AKIndexScho(s)].U, 0.52, 1e-9);
            double L = 0, H = 0;
            for (int k = 1; k <= e.AnzahlSeg; ++k) {
                L += b.Lage[e.Segment[k]].L;
                H += b.Lage[e.Segment[k]].H;
                EXPECT_NEAR(b.Seg[e.Segment[k]].RWand, bauart == 2 ? 0.64 : 0.08, 1e-9);
            }
            EXPECT_NEAR(H, 6, 1e-9);
            EXPECT_NEAR(L, s == 1 ? 6.18466 : 6, 1e-5);
        }
    }

    TAnlage kanal{1, 2, false, 1, "two gas boilers, ducts of their own"};
    kanal.Luftfuehrung = 23;
    kanal.KanalD = 0.1;
    kanal.KanalL = 3;
    kanal.Weite = 15;
    Rechnen(kanal);
    const TBSystem& k = Block(1);
    ASSERT_EQ(k.Konvergiert, 1);
    for (int n = 1; n <= 2; ++n) {
        SCOPED_TRACE(n);
        const int s = Rechennetz[n].Luft.Segment[1];
        ASSERT_GT(s, 0);
        EXPECT_NEAR(k.LuftGeo[k.LuftLage[s].Abschnitt].A, 0.0078540, 1e-7);
        EXPECT_NEAR(k.LuftSeg[s].Massenstrom, 0.9 * k.Iter[n].Massenstrom, 1e-12);
    }
    EXPECT_NE(Rechennetz[1].Luft.Segment[1], Rechennetz[2].Luft.Segment[1]);
}

} // namespace
// The air-supply pressure the user gives a room counts in the next calculation of the same
// plant in the same session: what the walks keep of the project while a system is solved is
// asked afresh for every system.
TEST_F(Netz, ZuluftDruckDesRaumsJeRechnung) {
    const TAnlage a{3, 2, false, 0, "3 x 2, air pressure of the room"};
    for (const double zul : {4.0, 8.0, 2.5}) {
        SCOPED_TRACE(zul);
        P_Anlage(a);
        const int r = f_RaumDesFeuers(1);
        ASSERT_TRUE(EDaten->LvbE.InRange(r));
        ASSERT_FALSE(f_RaumObereOeffnungAktiv(r));
        EDaten->LvbE[r].dPLBasis.Wert = zul;
        EDaten->LvbE[r].dPLBasis.Status &= ~1;
        ASSERT_TRUE(f_BerechnungAusfuehren(false, a.Name)) << Pruefliste();
        // Without an upper opening the room's pressure difference is the one given.
        EXPECT_EQ(BDaten->LvbB[r].PL, zul);
    }
}

// The available draught at a segment's inlet is that at the next segment's inlet less the
// segment's net pressure loss, on every path of every system, shared chimney segments and
// the segments of idle appliances included: each walk leaves no segment with the values of
// an earlier state.
TEST_F(Netz, ZugVerfuegbarLaengsJederKette) {
    for (const TAnlage& a : {TAnlage{3, 3, false, 0, "3 x 3"}, TAnlage{1, 4, false, 0, "1 x 4"},
                             TAnlage{2, 2, true, 0, "2 x 2 mixed"}}) {
        SCOPED_TRACE(a.Name);
        Rechnen(a);
        int geprueft = 0;
        for (int V = 0; V <= SystemeMax; ++V) {
            const TBSystem& b = static_cast<const TBBloecke&>(BDaten->Block)[V];
            if (!BDaten->Block.Belegt(V) || !b.Berechnet) continue;
            SCOPED_TRACE(V);
            for (int s = 1; s <= std::min(AnzahlSegmente, SegmenteMax); ++s) {
                const int v = b.Lage[s].Nachfolger;
                if (!IstAbgas(b.Lage[s].Abschnitt) || v < 1 || !IstAbgas(b.Lage[v].Abschnitt)) continue;
                EXPECT_NEAR(b.Seg[s].PZVorh, b.Seg[v].PZVorh - b.Seg[s].PNetto, 1e-9) << "segment " << s;
                ++geprueft;
            }
        }
        EXPECT_GT(geprueft, 0);
    }
}

namespace {

// What a walk leaves on every segment of system V: the draught available and required.
std::vector<std::uint64_t> Drueckbits(int V) {
    const TBSystem& b = static_cast<const TBBloecke&>(BDaten->Block)[V];
    std::vector<std::uint64_t> bits;
    for (int s = 1; s <= std::min(AnzahlSegmente, SegmenteMax); ++s)
        for (const double d : {b.Seg[s].PZVorh, b.Seg[s].PZErf})
            bits.push_back(std::bit_cast<std::uint64_t>(d));
    return bits;
}

// Every plant calculated by method 2; then every system balanced, walked again after the whole
// run: its pressures on every segment are those the run reported, to the bit, in every walk
// and in either order of the systems. Returns the systems walked.
int NachgehenPruefen(const std::vector<TAnlage>& anlagen) {
    AktComData3.BerEfbAlsEfb.Nr = 1;
    int geprueft = 0;
    for (const TAnlage& a : anlagen) {
        SCOPED_TRACE(Beschreibung(a));
        P_Anlage(a);
        ErgebnisseGueltig = 0;
        if (!f_BerechnungAusfuehren(false, a.Name) || ErgebnisseGueltig != 1) {
            ADD_FAILURE() << "refused" << Pruefliste();
            continue;
        }
        std::vector<int> systeme;
        std::map<int, std::vector<std::uint64_t>> gemeldet;
        for (int V = 0; V <= SystemeMax; ++V) {
            const TBSystem& b = static_cast<const TBBloecke&>(BDaten->Block)[V];
            if (!BDaten->Block.Belegt(V) || !b.Berechnet || b.Konvergiert != 1) continue;
            systeme.push_back(V);
            gemeldet[V] = Drueckbits(V);
            EXPECT_LE(f_DruckResiduum(V), 0.05) << V;
        }
        const auto gehen = [&](int V, int vorher) {
            SCOPED_TRACE(std::to_string(V) + " after " + std::to_string(vorher));
            const std::vector<double> r = f_GleichgewichtNachgehen(V, 3);
            if (r.empty()) return; // nothing iterated: every appliance with a fan
            ++geprueft;
            EXPECT_EQ(r.size(), 3u);
            // The first walk, as a solve's first step, and the further ones alike.
            for (const double d : r)
                EXPECT_EQ(std::bit_cast<std::uint64_t>(d), std::bit_cast<std::uint64_t>(r.back())) << d;
            EXPECT_LE(r.back(), 0.05);
            EXPECT_TRUE(Drueckbits(V) == gemeldet[V]);
        };
        int vorher = -1;
        for (const int V : systeme) {
            gehen(V, vorher);
            vorher = V;
        }
        for (auto V = systeme.rbegin(); V != systeme.rend(); ++V) {
            gehen(*V, vorher);
            vorher = *V;
        }
    }
    return geprueft;
}

} // namespace

// A system's residual is a function of the system and its flows alone, whatever system was
// walked before: after the whole run every system balanced, set up again as its solve sets it
// up and walked at the balance kept for it, gives the pressures the run reported on every
// segment to the bit, within the tolerance, in every walk and with the systems walked in
// either order. Its own set-up is needed: the run ends with system 0's, and a system walked
// on that alone missed its balance by up to 4 Pa.
TEST_F(Netz, GleichgewichtNachDemLaufUnabhaengigVonAnderenSystemen) {
    std::vector<TAnlage> anlagen;
    for (const std::uint64_t saat : {1, 2, 6})
        for (const TAnlage& a : Zufallsanlagen(saat, 4, 10))
            anlagen.push_back(a);
    for (const std::uint64_t saat : {20, 92})
        for (const TAnlage& a : BreiteZufallsanlagen(saat, 4))
            anlagen.push_back(a);
    EXPECT_GT(NachgehenPruefen(anlagen), 20);
}

// What a run keeps while it solves a system (the heat generators' curves, their fuel's
// coefficients, whether the plant runs wet, the segments' geometry and the band of rest
// taken from the stage flows, among it) and for the whole run (the sections' construction and
// geometry records, their walls, outer cross-sections and additional layers) is read of the
// project of that run: the same plant with only the heat generators' flue-gas temperature or
// output changed, with wet in place of dry operation, with a wider chimney or with a chimney
// of another construction, calculated right after it, reports the pressures that a walk with
// everything read afresh gives, and the change reaches them.
TEST_F(Netz, GeaenderteEingabeImNaechstenLauf) {
    TAnlage vorher;
    vorher.Ebenen = 3;
    vorher.JeEbene = 2;
    vorher.Name = "3 x 2";
    vorher.Nass = 1;
    TAnlage heisser = vorher;
    heisser.Abgastemperatur = 420;
    TAnlage nass = vorher;
    nass.Nass = 2;
    TAnlage weiter = vorher;
    weiter.Weite = 10;
    TAnlage staerker = vorher;
    staerker.Leistung = 40;
    TAnlage gemauert = vorher;
    gemauert.Bauart = 1;
    TAnlage gedaemmt = vorher;
    gedaemmt.Bauart = 2;
    for (const TAnlage& nachher : {heisser, nass, weiter, staerker, gemauert, gedaemmt}) {
        SCOPED_TRACE(std::to_string(nachher.Nass) + " " + std::to_string(nachher.Abgastemperatur) + " " +
                     std::to_string(nachher.Weite) + " " + std::to_string(nachher.Leistung) + " " +
                     std::to_string(nachher.Bauart));
        EXPECT_GT(NachgehenPruefen({vorher, nachher}), 4);
        EXPECT_GT(NachgehenPruefen({nachher, vorher}), 4);
        // System 1 at the balance of each plant.
        std::vector<std::uint64_t> bits[2];
        for (int k = 0; k < 2; ++k) {
            P_Anlage(k == 0 ? vorher : nachher);
            ErgebnisseGueltig = 0;
            ASSERT_TRUE(f_BerechnungAusfuehren(false, "3 x 2"));
            bits[k] = Drueckbits(1);
        }
        EXPECT_NE(bits[0], bits[1]);
    }
}

namespace {

// What the heat transfer, the mixing and the pressure terms leave on the segments of system V.
std::vector<std::uint64_t> Segmentbits(int V) {
    const TBSystem& b = static_cast<const TBBloecke&>(BDaten->Block)[V];
    std::vector<std::uint64_t> bits;
    const auto dazu = [&](double d) { bits.push_back(std::bit_cast<std::uint64_t>(d)); };
    for (int s = 1; s <= std::min(AnzahlSegmente, SegmenteMax); ++s) {
        const TBSegment& g = b.Seg[s];
        for (int j = 0; j <= 1; ++j)
            for (const double d : {g.TE[j], g.TM[j], g.TA[j], g.Cp[j], g.RhoE[j], g.RhoM[j], g.RhoA[j], g.WE[j],
                                   g.WM[j], g.WA[j], g.K[j], g.NTU[j]})
                dazu(d);
        for (const double d : {g.Massenstrom, g.CO2, g.H2O, g.R, g.Koeff[1], g.Koeff[4], g.Brennstoffwerte[1],
                               g.Re, g.Psi, g.Nu, g.AlphaI, g.PZVorh, g.PZErf})
            dazu(d);
    }
    return bits;
}

bool MitRueckstrom(int V) {
    const TBSystem& b = static_cast<const TBBloecke&>(BDaten->Block)[V];
    for (int s = 1; s <= std::min(AnzahlSegmente, SegmenteMax); ++s)
        if (IstAbgas(b.Lage[s].Abschnitt) && b.Seg[s].Massenstrom < 0) return true;
    return false;
}

} // namespace

// A walk computes a segment whose flow runs back once more, from the gas of the node above
// it, after it has passed every node, and puts off its computation on the way until something
// reads it (a junction that mixes inflows into it, a flow near rest), which most never do. At
// the balance of every system of plants whose flow runs back through idle boilers, along a
// collector and down a whole chimney, a walk leaves every segment's values to the bit as the
// walk's steps called one by one, outside a walk, which compute every segment on their way.
TEST_F(Netz, RueckstromWieMitJedemAbschnittAufDemWeg) {
    std::vector<TAnlage> anlagen = {
        {3, 10, false, 0, "10 on each of 3 levels, smallest outputs", TFeuerArt::Gas, 6, 26},
        {1, 10, false, 0, "10 on one level"},
        {3, 3, true, 2, "gas, oil and wood on 3 levels, wet", TFeuerArt::Gas, 10},
        BreiteZufallsanlagen(15, 10)[0], // outside air down the whole chimney
    };
    for (const TAnlage& a : Zufallsanlagen(6, 4, 10))
        anlagen.push_back(a);
    AktComData3.BerEfbAlsEfb.Nr = 1;
    int geprueft = 0;
    for (const TAnlage& a : anlagen) {
        SCOPED_TRACE(Beschreibung(a));
        P_Anlage(a);
        ErgebnisseGueltig = 0;
        ASSERT_TRUE(f_BerechnungAusfuehren(false, a.Name)) << Pruefliste();
        ASSERT_NE(EDaten->KonzepE.Luftfuehrung.Nr, 22);
        ASSERT_NE(EDaten->KonzepE.Luftfuehrung.Nr, 23);
        for (int V = 0; V <= SystemeMax; ++V) {
            if (!Berechnet(V)) continue;
            SCOPED_TRACE(V);
            if (f_GleichgewichtNachgehen(V, 2).empty() || !MitRueckstrom(V)) continue;
            ++geprueft;
            const std::vector<std::uint64_t> gegangen = Segmentbits(V);
            Knotentabellen = {};
            P_AbgasNetzGehen(V, 1, f_NetzLaenge(1));
            P_RueckstromBerechnen(V);
            P_LuftNetzGehen(V, 1, 1);
            P_LuftDruckTerme(V);
            P_AbgasDruckTerme(V);
            EXPECT_TRUE(Segmentbits(V) == gegangen);
        }
    }
    EXPECT_GT(geprueft, 30);
}

namespace {

// What the set-up of system V writes of its sections and segments: geometry, lengths, outer
// heat transfer.
std::vector<std::uint64_t> Einrichtungsbits(int V) {
    const TBSystem& b = static_cast<const TBBloecke&>(BDaten->Block)[V];
    std::vector<std::uint64_t> bits;
    const auto dazu = [&](double d) { bits.push_back(std::bit_cast<std::uint64_t>(d)); };
    for (int i = 0; b.Geo.InRange(i) && b.Aussen.InRange(i); ++i) {
        const TBGeometrie& g = b.Geo[i];
        const TBAussen& a = b.Aussen[i];
        for (const double d : {g.A, g.U, g.Dh, g.Formbeiwert, g.Rauhigkeit, g.H, g.L, g.Zeta, g.Anteil[1], g.Anteil[2],
                               g.Anteil[3], g.Tu, a.Dha, a.RZusatz, a.RWandDruck, a.AlphaADruck, a.DhaDruck})
            dazu(d);
    }
    for (int s = 1; s <= std::min(AnzahlSegmente, SegmenteMax); ++s) {
        const TBSegment& g = b.Seg[s];
        for (const double d : {g.RGesamt[0], g.RGesamt[1], g.RWand, g.AlphaA, g.RAussen, g.Tu})
            dazu(d);
    }
    return bits;
}

} // namespace

// The set-up takes the sections' construction and geometry records and, of each construction
// record, its walls, its outer cross-section and its additional layers once per run, as no
// system of a run changes them. Plants of other constructions (a steel pipe in a ventilated
// shaft, square flues with and without mineral wool), of other levels, with another collector
// and with two connecting pieces of different sizes trading their records, calculated one
// after the other in both orders, set every system up as a set-up outside a run that reads
// everything afresh does, to the bit.
TEST_F(Netz, EinrichtungDesLaufsWieFrischGelesen) {
    TAnlage stahl;
    stahl.Ebenen = 3;
    stahl.JeEbene = 2;
    stahl.Name = "3 x 2";
    TAnlage gemauert = stahl;
    gemauert.Bauart = 1;
    TAnlage gedaemmt = stahl;
    gedaemmt.Bauart = 2;
    TAnlage zwei = gedaemmt;
    zwei.Ebenen = 2;
    TAnlage kaskade = stahl;
    kaskade.Ebenen = 1;
    kaskade.Kaskade = true;
    // Three on a level: their collecting pipes are wider than the pieces that connect them.
    TAnlage drei = stahl;
    drei.JeEbene = 3;
    // The first connecting piece trades its records with one of another diameter and length.
    const auto tauschen = [] {
        TE2B& e = EDaten->E2B;
        for (int j = 2; j <= std::min(e.VManEN, e.VGeoEN); ++j)
            if (EDaten->AKGeoE[33 + j].L.Wert != EDaten->AKGeoE[34].L.Wert &&
                EDaten->AKManE[33 + j].QS[1].QX.Wert != EDaten->AKManE[34].QS[1].QX.Wert) {
                std::swap(e.VManES[1].Text, e.VManES[j].Text);
                std::swap(e.VGeoES[1].Text, e.VGeoES[j].Text);
                return;
            }
        ADD_FAILURE() << "no connecting piece of another size";
    };
    struct TSchritt {
        TAnlage Anlage;
        bool Getauscht;
    };
    AktComData3.BerEfbAlsEfb.Nr = 1;
    int geprueft = 0;
    for (const auto& folge :
         {std::vector<TSchritt>{{drei, false}, {drei, true}, {stahl, false}, {gedaemmt, false}, {gemauert, false},
                                {zwei, false}, {kaskade, false}, {drei, false}},
          std::vector<TSchritt>{{kaskade, false}, {zwei, false}, {gemauert, false}, {gedaemmt, false},
                                {drei, true}, {drei, false}, {stahl, false}}}) {
        for (const TSchritt& schritt : folge) {
            SCOPED_TRACE(Beschreibung(schritt.Anlage) + (schritt.Getauscht ? ", traded" : ""));
            P_Anlage(schritt.Anlage);
            if (schritt.Getauscht) tauschen();
            ErgebnisseGueltig = 0;
            ASSERT_TRUE(f_BerechnungAusfuehren(false, schritt.Anlage.Name)) << Pruefliste();
            for (int V = 0; V <= SystemeMax; ++V) {
                if (!Berechnet(V)) continue;
                SCOPED_TRACE(V);
                const std::vector<std::uint64_t> imLauf = Einrichtungsbits(V);
                if (f_GleichgewichtNachgehen(V, 1).empty()) continue;
                ++geprueft;
                EXPECT_TRUE(Einrichtungsbits(V) == imLauf);
            }
        }
    }
    EXPECT_GT(geprueft, 40);
}

// The same over every plant the two generators draw for the other tests (seconds).
TEST_F(Netz, DISABLED_GleichgewichtNachDemLaufAlleZufallsanlagen) {
    std::vector<TAnlage> anlagen;
    for (std::uint64_t saat = 1; saat <= 6; ++saat)
        for (const TAnlage& a : Zufallsanlagen(saat, 30, 10))
            anlagen.push_back(a);
    for (std::uint64_t saat = 7; saat <= 30; ++saat)
        for (const TAnlage& a : BreiteZufallsanlagen(saat, 10))
            anlagen.push_back(a);
    EXPECT_GT(NachgehenPruefen(anlagen), 20);
}
namespace {

// Seven 2 kW gas boilers, one on each of seven levels, room air (seed 15, plant 0). With one in
// operation, outside air enters at the outlet, runs down the whole chimney and out through the
// six idle ones into their rooms. The chimney then holds outside air (gas constant
// 288, no CO2, water-vapour share 0.011, at the case's outside temperature), no buoyancy: the
// one in operation gets no draught at any flow of its own and the system is shown to have no
// balance. The flue gas it held at the top before was warm and light, a balance that no
// chimney has.
TEST_F(Netz, AbwaertsStroemenderSchornsteinFuehrtAussenluft) {
    GleichgewichtsMeldungen();
    const TAnlage a = BreiteZufallsanlagen(15, 10)[0];
    ASSERT_EQ(a.Ebenen, 7);
    ASSERT_EQ(a.JeEbene, 1);
    ASSERT_EQ(a.Luftfuehrung, 0);
    AktComData3.BerEfbAlsEfb.Nr = 1;
    P_Anlage(a);
    ErgebnisseGueltig = 0;
    ASSERT_TRUE(f_BerechnungAusfuehren(false, a.Name));
    ASSERT_EQ(ErgebnisseGueltig, 1);
    const int top = Rechennetz[1].Abgas.Segment[f_NetzLaenge(1)];
    int abwaerts = 0;
    for (int V = 0; V <= SystemeMax; ++V) {
        if (!Berechnet(V)) continue;
        const TBSystem& b = Block(V);
        const TBSegment& s = b.Seg[top];
        // Well beyond the band of rest, where the gas passes from what the section held forward.
        if (!(s.Massenstrom < -1e-3)) continue;
        SCOPED_TRACE(V);
        ++abwaerts;
        EXPECT_EQ(s.CO2, 0);
        EXPECT_NEAR(s.R, 288, 1e-9);
        EXPECT_NEAR(s.H2O, 0.011, 1e-12);
        // Laid from bottom to top, the section takes its gas in at its upper end.
        for (int j = 0; j <= 1; ++j)
            EXPECT_NEAR(s.TA[j], b.TL[j], 1e-9) << j;
    }
    // Each system with one boiler in operation, at both loads.
    EXPECT_EQ(abwaerts, 14);
    // System 4: boiler 1 alone at its nominal output.
    ASSERT_TRUE(Berechnet(4));
    EXPECT_LT(Block(4).Seg[top].Massenstrom, 0);
    EXPECT_EQ(Block(4).Konvergiert, 0);
    EXPECT_EQ(f_OhneGleichgewichtNachgewiesen(4), 1);
    GleichgewichtOderNachweis();
    const std::string text = P_BemerkungenKomponenteText(1, false);
    EXPECT_EQ(text.find("gefunden"), std::string::npos) << text;
}

} // namespace

namespace {

// The plant of seven 2 kW gas boilers above (seed 15, plant 0), whose outlet draws outside
// air in whenever a single boiler is in operation, with a nozzle of diameter ratio 0.8 at the
// outlet. Wherever the flow runs, the nozzle's loss and its change of velocity must resist it:
// for flow running down both take the sign of that flow. With r² = 0.64 the nozzle velocity
// is wo / 0.64, so the change of velocity is (1 / 0.64² - 1) wo² rho / 2 = 1.44140625 wo² rho / 2
// in size, and the loss coefficient is that of the same areas either way.
TEST_F(Netz, DueseAnDerMuendungBremstAuchAbwaertsStroemendeLuft) {
    const TAnlage a = BreiteZufallsanlagen(15, 10)[0];
    AktComData3.BerEfbAlsEfb.Nr = 1;
    P_Anlage(a);
    TKonzepE& k = EDaten->KonzepE;
    k.DueseVorh.Wert = 2;
    k.Duese.WidArt.Nr = 50;
    k.Duese.Dh2_Dh1.Wert = 0.8;
    k.Duese.KonusWin.Wert = 0;
    ErgebnisseGueltig = 0;
    ASSERT_TRUE(f_BerechnungAusfuehren(false, a.Name));
    ASSERT_EQ(ErgebnisseGueltig, 1);
    const int top = Rechennetz[1].Abgas.Segment[f_NetzLaenge(1)];
    int abwaerts = 0, aufwaerts = 0;
    double zetaAuf = Undefiniert, zetaAb = Undefiniert;
    for (int V = 0; V <= SystemeMax; ++V) {
        if (!Berechnet(V)) continue;
        const TBSystem& b = Block(V);
        const TBDuese& du = b.Duese;
        const double m = b.Seg[top].Massenstrom;
        if (std::fabs(m) < 1e-3) continue;
        SCOPED_TRACE(V);
        const double staudruck = du.wo * du.wo * du.Rho / 2;
        const double richtung = m > 0 ? 1 : -1;
        EXPECT_EQ(du.wo > 0 ? 1 : -1, richtung);
        EXPECT_NEAR(du.P2, richtung * 1.44140625 * staudruck, 1e-12);
        EXPECT_GT(richtung * du.P1, 0);
        EXPECT_GT(richtung * du.Verlust, 0);
        (m > 0 ? zetaAuf : zetaAb) = richtung * du.P1 / staudruck;
        ++(m > 0 ? aufwaerts : abwaerts);
    }
    // Both loads of each boiler alone run down; both loads of all together run up.
    EXPECT_EQ(abwaerts, 14);
    EXPECT_EQ(aufwaerts, 2);
    EXPECT_GT(zetaAuf, 0);
    EXPECT_NEAR(zetaAb, zetaAuf, 1e-12);
}

// A chimney fan's curve holds for flow through it; with air pushed back through it (flow
// running down) it gives its pressure at rest, not the curve carried on to negative volume
// flows. Curve p = 20 Pa - 100 Pa x Q / (1000 m³/h) at the reference speed, not scaled
// with density: 20 Pa at any back flow; forward 20 - 0.1 Q.
TEST_F(Netz, SchornsteinVentilatorBeiRueckstromMitDruckImStillstand) {
    const TAnlage a = BreiteZufallsanlagen(15, 10)[0];
    AktComData3.BerEfbAlsEfb.Nr = 1;
    P_Anlage(a);
    TSKV& skv = EDaten->KonzepE.SKV;
    EDaten->KonzepE.SKVVorh.Wert = 2;
    skv.Hersteller.Nr = 1;
    skv.Typ.Nr = 1;
    for (int i = 0; i <= 4; ++i)
        skv.a[i].Wert = 0;
    skv.a[0].Wert = 20;
    skv.a[1].Wert = -100;
    skv.Vmin0.Wert = 0;
    skv.Vmax0.Wert = 200;
    skv.DrehzahlBezug.Wert = 1000;
    skv.Drehzahl.Wert = 1000;
    skv.D.Wert = 0.3;
    skv.DichteAbhaengig.Wert = 1;
    ErgebnisseGueltig = 0;
    ASSERT_TRUE(f_BerechnungAusfuehren(false, a.Name));
    const int top = Rechennetz[1].Abgas.Segment[f_NetzLaenge(1)];
    ASSERT_TRUE(Berechnet(0));
    TBSystem& b = BDaten->Block[0];
    ASSERT_GT(b.SKVVolumenstrom, 1);
    EXPECT_NEAR(b.SKVDruck, 20 - 0.1 * b.SKVVolumenstrom, 1e-9);
    // The same system with its top flow turned: 0.01 kg/s down.
    b.Seg[top].Massenstrom = -0.01;
    P_AbgasDruckTerme(0);
    EXPECT_NEAR(b.SKVVolumenstrom, -0.01 * 3600 / b.Seg[top].RhoA[0], 1e-9);
    EXPECT_LT(b.SKVVolumenstrom, -10);
    EXPECT_NEAR(b.SKVDruck, 20, 1e-12);
}

} // namespace

namespace {

// The plants of the bench whose idle boilers stand near rest, and plants drawn from seeds
// whose systems pass rest in idle boilers, collectors and whole chimneys.
std::vector<TAnlage> AnlagenNaheRuhe() {
    std::vector<TAnlage> anlagen = {
        {4, 7, false, 0, "7 on each of 4 levels, top 30 m, width 5", TFeuerArt::Gas, 5, 30},
        {10, 3, false, 0, "3 on each of 10 levels, top 22 m, width 7", TFeuerArt::Gas, 7, 22},
    };
    for (const TAnlage& a : Zufallsanlagen(2, 6, 10))
        anlagen.push_back(a);
    for (const std::uint64_t saat : {15u, 92u})
        for (const TAnlage& a : BreiteZufallsanlagen(saat, 3))
            anlagen.push_back(a);
    return anlagen;
}

// What a run leaves of its project: every byte of every system calculated (a hash of them,
// blocks are large) and the remarks.
struct TLaufErgebnis {
    std::map<int, std::size_t> Bloecke;
    std::map<int, int> Nachweise;
    std::string Bemerkungen;
};

TLaufErgebnis LaufErgebnis() {
    TLaufErgebnis e;
    for (int V = 0; V <= SystemeMax; ++V) {
        if (!BDaten->Block.Belegt(V)) continue;
        const TBSystem& b = static_cast<const TBBloecke&>(BDaten->Block)[V];
        if (!b.Berechnet) continue;
        e.Bloecke[V] = std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(&b), sizeof b));
        e.Nachweise[V] = f_OhneGleichgewichtNachgewiesen(V);
    }
    e.Bemerkungen = P_BemerkungenKomponenteText(1, false);
    return e;
}

} // namespace

// A walk of the network is a function of the flows it is given and the system: at the flows
// of each system's balance it leaves every segment's values to the bit as the run ended on
// them, also where the walk before it took other flows, by a fifth or by a thousandth (near
// rest the gas of an idle boiler's pipe turns within milligrams per second of flow), and
// whatever the walk before left in the segments that flow back or stand still.
TEST_F(Netz, GangHaengtNurVonSeinenFluessenAb) {
    AktComData3.BerEfbAlsEfb.Nr = 1;
    int geprueft = 0;
    for (const TAnlage& a : AnlagenNaheRuhe()) {
        SCOPED_TRACE(Beschreibung(a));
        P_Anlage(a);
        ErgebnisseGueltig = 0;
        ASSERT_TRUE(f_BerechnungAusfuehren(false, a.Name)) << Pruefliste();
        for (int V = 0; V <= SystemeMax; ++V) {
            if (!Berechnet(V) || !Block(V).Konvergiert) continue;
            SCOPED_TRACE(V);
            const std::vector<std::uint64_t> imLauf = Segmentbits(V);
            for (const double abweichung : {0.2, -0.2, 1e-3, -1e-3}) {
                SCOPED_TRACE(abweichung);
                const std::vector<double> r = f_GleichgewichtNachgehen(V, 3, abweichung);
                if (r.empty()) break; // nothing iterated: every appliance with a fan
                ASSERT_EQ(r.size(), 3u);
                ++geprueft;
                // The walk between took other flows, and the one after the balance's again.
                EXPECT_NE(std::bit_cast<std::uint64_t>(r[1]), std::bit_cast<std::uint64_t>(r[0]));
                EXPECT_EQ(std::bit_cast<std::uint64_t>(r[2]), std::bit_cast<std::uint64_t>(r[0]));
                EXPECT_TRUE(Segmentbits(V) == imLauf);
            }
        }
    }
    EXPECT_GT(geprueft, 200);
}

// The same plant calculated again, after other plants, gives every value of every system,
// the systems shown to have no balance and the remarks as when it was calculated first:
// nothing a run keeps (balances kept as starts, memos of the walks, the layout of the
// network) reaches the next project.
TEST_F(Netz, AnlageNachAnderenWieZuerst) {
    AktComData3.BerEfbAlsEfb.Nr = 1;
    const std::vector<TAnlage> anlagen = AnlagenNaheRuhe();
    std::vector<TLaufErgebnis> zuerst;
    for (const TAnlage& a : anlagen) {
        P_Anlage(a);
        ErgebnisseGueltig = 0;
        ASSERT_TRUE(f_BerechnungAusfuehren(false, a.Name)) << Pruefliste();
        zuerst.push_back(LaufErgebnis());
        EXPECT_FALSE(zuerst.back().Bloecke.empty());
    }
    const auto wieZuerst = [&](std::size_t k) {
        const TLaufErgebnis wieder = LaufErgebnis();
        EXPECT_EQ(wieder.Bloecke, zuerst[k].Bloecke);
        EXPECT_EQ(wieder.Nachweise, zuerst[k].Nachweise);
        EXPECT_EQ(wieder.Bemerkungen, zuerst[k].Bemerkungen);
    };
    // In the opposite order, each after another plant than before, the first after the last.
    for (std::size_t k = anlagen.size(); k-- > 0;) {
        SCOPED_TRACE(Beschreibung(anlagen[k]));
        P_Anlage(anlagen[k]);
        ErgebnisseGueltig = 0;
        ASSERT_TRUE(f_BerechnungAusfuehren(false, anlagen[k].Name)) << Pruefliste();
        wieZuerst(k);
    }
    // Saved, another plant calculated, and opened again: the same.
    for (const std::size_t k : {std::size_t{0}, anlagen.size() - 1}) {
        SCOPED_TRACE(Beschreibung(anlagen[k]));
        P_Anlage(anlagen[k]);
        const std::string datei = root + "/Anlage" + std::to_string(k) + ".ofp";
        ASSERT_TRUE(f_DateiSpeichern(datei, DateiArtProjektSpeichern, false));
        P_Anlage(anlagen[1]);
        ASSERT_TRUE(f_BerechnungAusfuehren(false, anlagen[1].Name)) << Pruefliste();
        ASSERT_TRUE(f_DateiLaden(datei, '&', false));
        ErgebnisseGueltig = 0;
        ASSERT_TRUE(f_BerechnungAusfuehren(false, anlagen[k].Name)) << Pruefliste();
        wieZuerst(k);
    }
}
