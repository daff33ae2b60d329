/*
 * Copies and derives from the project record EDaten what the calculation needs of system V, and
 * stores it in BDaten->Block[V]: load variant, section cross-sections, lengths and zone shares,
 * heat generator values and surroundings. P_SystemArtSetzen has to come first, because VarBit4 and
 * UmgFall steer the geometry and the surroundings. P_AbschnittDatenSetzen must precede
 * P_WerzDatenSetzen, which reads the areas of the first flue and air sections from Geo and
 * LuftGeo. While BerechnungLaeuft is set, values that no system changes are kept in static tables
 * stamped with a run number; outside a run they are derived afresh, so edits to the project show
 * at once.
 */
#include "calc/system_setup.h"

#include "calc/calc_state.h"
#include "common/flag_words.h"
#include "common/numbers.h"
#include "components/calculation_variants.h"
#include "components/cross_sections.h"
#include "components/fitting_resistance.h"
#include "components/flue_gas_properties.h"
#include "components/heat_generator_predicates.h"
#include "components/input_page_rules.h"
#include "components/load_stages.h"
#include "components/operating_modes.h"
#include "components/section_lengths.h"
#include "components/standard_options.h"
#include "components/surroundings.h"
#include "model/common_data.h"
#include "model/cross_section_geometry.h"
#include "model/element_assignment.h"
#include "model/element_numbering.h"
#include "model/project_record.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <cmath>
#include <vector>

namespace ofenix {

namespace {

// Status flag 1 tells the callers here to compute the coefficient instead of taking the entered
// Wert.
bool Automatisch(const TRealWert& w) {
    return f_FlagsGesetzt(w.Status, 1);
}

// The cross-section values of one geometry record, flue or air side.
struct TQuerschnittWerte {
    std::int32_t ZugZahl = 0;
    double A = 0;
    double U = 0;
    double Dh = 0;
    double Formbeiwert = 0;
    double Rauhigkeit = 0;
};

// Touches the cross-section fields only. H, L, Zeta, Tu and the zone shares stay as they are, so
// lengths may be set before or after.
void Uebernehmen(TBGeometrie& g, const TQuerschnittWerte& q) {
    g.ZugZahl = q.ZugZahl;
    g.A = q.A;
    g.U = q.U;
    g.Dh = q.Dh;
    g.Formbeiwert = q.Formbeiwert;
    g.Rauhigkeit = q.Rauhigkeit;
}

// Precondition: m is a valid index of AKManE; it is not checked here but in AbschnittQuerschnitte.
// Dh is derived from the A and U just read, so the three always fit together.
TQuerschnittWerte Querschnitt(int m, int n) {
    const TAKManE& bau = EDaten->AKManE[m];
    TQuerschnittWerte q;
    q.ZugZahl = f_ZugZahl(m, n);
    q.A = f_QuerschnittFlaecheAbs(m, n, 1, 0);
    q.U = f_QuerschnittUmfangAbs(m, n, 1, 0);
    q.Dh = f_HydraulischerDurchmesser(q.A, q.U);
    q.Formbeiwert = f_FormBeiwert(bau.QS[n].QForm.Nr);
    q.Rauhigkeit = bau.IWRauh[n].Wert;
    return q;
}

// Calls fn with the position k in the section, counted from 1, and the segment number, which
// indexes Lage and LuftLage. A section without segments gives no call.
template <class Fn> void FuerSegmente(int c, Fn&& fn) {
    const TAbschnittEintrag& e = Abschnitttabelle[c];
    for (int k = 1; k <= e.AnzahlSeg; ++k)
        fn(k, e.Segment[k]);
}

// Installation room whose duct numbers hold segment-table index b; 0 when none.
int RaumDesLuftkanals(int b) {
    const int raeume = std::min(f_AnzahlAufstellraeume(), 30);
    for (int r = 1; r <= raeume; ++r) {
        const int kanaele = std::clamp(EDaten->LvbE[r].LKSubAbs[3].Nr, 0, 3);
        // The base itself belongs to no duct: with base 40 and 2 ducts, the room owns indices 41
        // and 42.
        if (b > LuftElementBasis[r] && b <= LuftElementBasis[r] + kanaele) return r;
    }
    return 0;
}

// Overlap of [von, bis] with [a, b], within 0..laenge.
double Ueberlappung(double von, double bis, double a, double b, double laenge) {
    // Negative when the two ranges do not meet, which the clamp turns into 0. Example: [2, 5] with
    // [4, 10] gives 5 - 4 = 1. The clamp needs laenge >= 0.
    const double u = std::min(bis, b) - std::max(von, a);
    return std::clamp(u, 0.0, laenge);
}

} // namespace

// First zone, counted from 1, with a share above zero. The result 4 means that no zone has one; it
// is no valid index into the three shares, so callers must test for it.
int f_ErsteZone(const TBGeometrie& Abschnitt) {
    for (int z = 1; z <= 3; ++z)
        if (f_Groesser(Abschnitt.Anteil[z], 0)) return z;
    return 4;
}

// Must run before the geometry and the surroundings of the same system are set: they read VarBit4
// and UmgFall from the block, not from the variant.
void P_SystemArtSetzen(int V) {
    TBSystem& b = BDaten->Block[V];
    b.VarLaststufe = f_VarianteLaststufe(V);
    b.VarArt = f_VarianteArt(V);
    b.VarBit8 = f_VarianteMitBit8(V) ? 1 : 0;
    b.VarArt1 = f_VarianteArt1(V) ? 1 : 0;
    b.VarBit4 = f_VarianteMitBit4(V) ? 1 : 0;
    b.UmgFall = f_UmgebungsTempFall();
}

namespace {

// The construction and geometry records of a flue section, as the project's element
// assignment gives them: no system of a run changes it, so they are taken once per run while
// it runs instead of searched for every system.
struct TAbschnittSaetze {
    // 0 marks an entry not yet filled. SaetzeLauf never stays at 0, so a fresh entry cannot pass
    // for a current one.
    unsigned Lauf = 0;
    int Bauart = -1, Geometrie = -1;
};
std::vector<TAbschnittSaetze> AbschnittSaetze; // per section index
unsigned SaetzeLauf = 1;

// The flue and air cross-sections of a section (P_AbschnittGeometrieSetzen) depend on its
// construction record, its air space and the variant's bit 4 alone, which no system of a run
// changes: taken once per run, as the records themselves.
struct TQuerschnittSatz {
    unsigned Lauf = 0;
    int Bauart = -1;
    // Gesetzt false is a result too: it remembers that the construction record gives no
    // cross-section, so the search is not repeated.
    bool Bit4 = false, Gesetzt = false;
    TQuerschnittWerte Abgas, Luft;
};
std::vector<TQuerschnittSatz> QuerschnittSaetze; // per section index and bit 4

TAbschnittSaetze Saetze(int i) {
    // Outside a run the assignment may change between two calls, so the records are searched each
    // time; a negative index has no slot to be kept in.
    if (!BerechnungLaeuft || i < 0) return {0, f_BauartSatz(i), f_GeometrieSatz(i)};
    const std::size_t k = static_cast<std::size_t>(i);
    // Grows on demand. New entries carry Lauf 0 and are therefore filled on first use.
    if (AbschnittSaetze.size() <= k) AbschnittSaetze.resize(k + 1);
    TAbschnittSaetze& a = AbschnittSaetze[k];
    if (a.Lauf != SaetzeLauf) a = {SaetzeLauf, f_BauartSatz(i), f_GeometrieSatz(i)};
    return a;
}

} // namespace

// Has to be called at the start of a run, or the entries of the previous run would still count as
// current. Raising the number makes them all stale without touching them. When the counter wraps
// to 0, the tables are emptied, since small numbers come round again and could match old entries.
void P_AbschnittSaetzeLaufBeginnen() {
    if (++SaetzeLauf == 0) {
        AbschnittSaetze.clear();
        QuerschnittSaetze.clear();
        SaetzeLauf = 1;
    }
}

namespace {

// The height difference the topmost chimney section takes on (f_HoehenDifferenzElement), the
// same for every section of a system: asked once per system instead of once per section.
struct THoehenDifferenz {
    int Oberster = 0; // segment-table index of the topmost chimney section
    double Wert = 0;
    // Section lengths can add this without asking which section they handle: it is 0 for all but
    // the topmost.
    double Element(int Abs) const { return Abs == Oberster ? Wert : 0; }
};

THoehenDifferenz HoehenDifferenz(int V) {
    return {f_AKIndexScho(f_SchornsteinAbsBis()), f_HoehenDifferenzS(V)};
}

void AbschnittLaengenSetzen(int V, int Geometrie, int Abs, const THoehenDifferenz& hoehe);

} // namespace

// The order matters. The total lengths come first because the zone shares are measured against
// SchoLaengeAlle, the section loop next, then the replacement of a missing connecting piece, and
// last the smallest diameter and roughness, which read the finished Geo entries.
void P_AbschnittDatenSetzen(int V) {
    TBSystem& b = BDaten->Block[V];
    b.SchoHoehe = f_SchornsteinHoeheGesamt(V);
    b.SchoHoeheAlle = f_SchornsteinHoeheGesamt(-1);
    b.SchoLaenge = f_SchornsteinLaengeGesamt(V);
    b.SchoLaengeAlle = f_SchornsteinLaengeGesamt(-1);
    P_ZonenAnteileAbgleichen(1, b.SchoLaengeAlle);

    double verlHoehe = 0, verlLaenge = 0;
    // Without an extension both additions stay 0, and the totals with extension equal the plain
    // ones. Position 33 is the one whose geometry record holds the extension.
    if (EDaten->KonzepE.Verlaengerung.Wert == 2) {
        const int g = f_SGeoSatz(33);
        verlHoehe = f_AbsHoehe(g);
        verlLaenge = f_AbsLaenge(g);
        P_ZonenAnteileAbgleichen(2, verlLaenge);
    }
    b.SchoHoeheMitVerl = b.SchoHoehe + verlHoehe;
    b.SchoLaengeMitVerl = b.SchoLaenge + verlLaenge;

    const THoehenDifferenz hoehe = HoehenDifferenz(V);
    for (int i = 1; i <= LuftGeoMax; ++i) {
        switch (Abschnitttabelle[i].Art) {
        case 'S':
        case 'V': {
            const TAbschnittSaetze satz = Saetze(i);
            P_AbschnittGeometrieSetzen(V, satz.Bauart, i);
            AbschnittLaengenSetzen(V, satz.Geometrie, i, hoehe);
            break;
        }
        case 'L': {
            const int r = RaumDesLuftkanals(i);
            // A duct index that no room claims keeps the values it has.
            if (r < 1) break;
            P_LuftkanalGeometrieSetzen(V, i, r);
            P_LuftkanalLaengenSetzen(V, i, r);
            break;
        }
        default:
            break;
        }
    }
    // Must follow the loop: it copies the cross-section of the first chimney section, which the
    // loop sets, and overwrites the lengths the loop gave the connecting pieces.
    if (!f_MitVerbindungsstueck()) P_VerbGeometrieErsetzen(V);

    // The start values lie far above real ones, so the first section listed replaces them.
    b.DhMin = 1e10;
    b.RauhMin = 1e10;
    TSchoListe scho;
    P_SchoListeFuellen(scho);
    for (int k : scho) {
        // Negative list entries name no section.
        if (k < 0) continue;
        const TBGeometrie& g = b.Geo[f_AKIndexScho(k)];
        b.DhMin = std::min(b.DhMin, g.Dh);
        b.RauhMin = std::min(b.RauhMin, g.Rauhigkeit);
    }
    // Guards the division. A height of 10 over a least diameter of 0.2 gives a slenderness of 50;
    // a diameter of zero leaves the value undefined and raises the error flag.
    if (f_Groesser(b.DhMin, 0)) {
        b.SchlankheitWert = b.SchoHoeheMitVerl / b.DhMin;
    } else {
        b.SchlankheitWert = Undefiniert;
        BDaten->Fehler = 1;
    }
    // The limit falls as the least roughness grows. At 0.001 it is 318 - 18.75 = 299.25 in
    // overpressure operation and 212.5 - 12.5 = 200 otherwise.
    b.SchlankheitGrenze = f_IstUeberdruckBetrieb(0) ? 318 - 18750 * b.RauhMin : 212.5 - 12500 * b.RauhMin;
    if (f_DueseVorhanden()) P_DuesenErgebnisWerte(V);
}

namespace {

// The flue and air cross-sections of a section: false where the construction record gives
// none, and the section keeps what it has.
bool AbschnittQuerschnitte(int m, int Abs, bool bit4, TQuerschnittWerte& abgas, TQuerschnittWerte& luft) {
    if (!EDaten->AKManE.InRange(m)) return false;
    // With bit 4, flue gas and air both get the outer cross-section, and the air space of the
    // section plays no part.
    if (bit4) {
        abgas = luft = Querschnitt(m, f_AussenQuerschnittNr(m));
        return true;
    }
    const int n = f_AbgasQuerschnittNr(m);
    if (n < 1) return false;
    abgas = Querschnitt(m, n);

    const int luftraum = Abschnitttabelle[Abs].Luftraumart;
    // Air spaces 1 and 2 use cross-section 2, the others have no air side of their own. The
    // comparison with n also catches a flue that itself runs in cross-section 2: its air side is
    // zeroed rather than counted twice.
    const int nLuft = luftraum == 1 || luftraum == 2 ? 2 : n;
    if (nLuft == n) {
        luft = TQuerschnittWerte{};
        return true;
    }
    luft = Querschnitt(m, 2);
    if (luftraum == 1) {
        // The annular gap around the flue pipe.
        const double a1 = f_QuerschnittFlaecheAbs(m, n, 2, 0);
        const double u1 = f_QuerschnittUmfangAbs(m, n, 2, 0);
        // The pipe takes area away but adds a wall. An outer area of 0.09 and perimeter of 1.2
        // around a pipe of 0.03 and 0.6 leave 0.06 and 1.8. The rougher of the two walls counts,
        // and Dh must be derived again after A and U have changed.
        luft.A = luft.A - a1;
        luft.U = luft.U + u1;
        luft.Rauhigkeit = f_Maximum(luft.Rauhigkeit, f_InnenRauhigkeitAbs(m, n, 2));
        luft.Dh = f_HydraulischerDurchmesser(luft.A, luft.U);
    }
    return true;
}

} // namespace

// Reads VarBit4 from the block, so P_SystemArtSetzen must have run. Sets both sides of section
// Abs, or neither when the construction record gives no cross-section.
void P_AbschnittGeometrieSetzen(int V, int Bauart, int Abs) {
    TBSystem& b = BDaten->Block[V];
    const bool bit4 = b.VarBit4 != 0;
    TQuerschnittSatz frisch;
    TQuerschnittSatz* satz = &frisch;
    if (BerechnungLaeuft && Abs >= 0) {
        // Two neighbouring slots per section: section 5 uses 10 without bit 4 and 11 with it, so
        // variants that alternate do not push each other out.
        const std::size_t k = 2 * static_cast<std::size_t>(Abs) + (bit4 ? 1 : 0);
        if (QuerschnittSaetze.size() <= k) QuerschnittSaetze.resize(k + 1);
        // Taken after the resize, which may move the entries.
        satz = &QuerschnittSaetze[k];
    }
    // The local record is always computed. A kept one must agree in run, construction record and
    // bit 4, because callers may pass another record for the same section.
    if (satz == &frisch || satz->Lauf != SaetzeLauf || satz->Bauart != Bauart || satz->Bit4 != bit4) {
        satz->Lauf = SaetzeLauf;
        satz->Bauart = Bauart;
        satz->Bit4 = bit4;
        satz->Gesetzt = AbschnittQuerschnitte(Bauart, Abs, bit4, satz->Abgas, satz->Luft);
    }
    if (!satz->Gesetzt) return;
    Uebernehmen(b.Geo[Abs], satz->Abgas);
    Uebernehmen(b.LuftGeo[Abs], satz->Luft);
}

// Gives the connecting pieces the cross-section of the first chimney section and no length, so the
// flow path keeps valid areas and diameters. Geo and LuftGeo of that chimney section must already
// be set.
void P_VerbGeometrieErsetzen(int V) {
    TBSystem& b = BDaten->Block[V];
    const int s1 = f_AKIndexScho(1);
    const TQuerschnittWerte abgas{b.Geo[s1].ZugZahl, b.Geo[s1].A,           b.Geo[s1].U,
                                  b.Geo[s1].Dh,      b.Geo[s1].Formbeiwert, b.Geo[s1].Rauhigkeit};
    const TQuerschnittWerte luft{b.LuftGeo[s1].ZugZahl, b.LuftGeo[s1].A,           b.LuftGeo[s1].U,
                                 b.LuftGeo[s1].Dh,      b.LuftGeo[s1].Formbeiwert, b.LuftGeo[s1].Rauhigkeit};
    for (int i = 0; i <= LuftGeoMax; ++i) {
        if (Abschnitttabelle[i].Art != 'V') continue;
        for (TBGeometrie* g : {&b.Geo[i], &b.LuftGeo[i]}) {
            Uebernehmen(*g, g == &b.Geo[i] ? abgas : luft);
            g->H = 0;
            g->L = 0;
            g->Zeta = 0;
            g->Anteil[1] = 0;
            g->Anteil[2] = 0;
            // The whole share goes to zone 3, which keeps the sum of the shares at 1.
            g->Anteil[3] = 1;
            g->Tu = 273;
        }
        // The piece does not exist: its segments neither cool nor lose pressure.
        FuerSegmente(i, [&](int, int s) {
            for (TBLage* l : {&b.Lage[s], &b.LuftLage[s]}) {
                l->H = 0;
                l->L = 0;
                l->Zeta = 0;
                l->Anteil[1] = 0;
                l->Anteil[2] = 0;
                l->Anteil[3] = 1;
            }
        });
    }
}

// For setting a single section: it asks for the height difference on each call, while
// P_AbschnittDatenSetzen asks once for all. SchoLaengeAlle of the block must already be set.
void P_AbschnittLaengenSetzen(int V, int Geometrie, int Abs) {
    AbschnittLaengenSetzen(V, Geometrie, Abs, HoehenDifferenz(V));
}

namespace {

// The zone lengths and shares of a geometry record, as f_AbsZonenAbgleichen reads and leaves
// them, with the option that chooses which of them rules.
struct TZonenStand {
    std::array<double, 8> Werte{};
    int Modus = 0;
    bool operator==(const TZonenStand& o) const {
        // Compares bits, not numbers: an undefined value equals itself, and 0 differs from -0,
        // which at worst costs one more balance.
        return Modus == o.Modus && std::memcmp(Werte.data(), o.Werte.data(), sizeof Werte) == 0;
    }
};

TZonenStand ZonenStand(const TAKGeoE& g) {
    TZonenStand z;
    // Slot 0 holds the total length, 1 to 3 the zone lengths, 4 to 6 the zone shares; zone 2 thus
    // fills slots 2 and 5. Slot 7 stays 0.
    z.Werte[0] = g.L.Wert;
    for (int k = 1; k <= 3; ++k) {
        z.Werte[static_cast<std::size_t>(k)] = g.LenFKW[k].Wert;
        z.Werte[static_cast<std::size_t>(k + 3)] = g.AntFKW[k].Wert;
    }
    z.Modus = AktComData0.AlterAKObfLenAnt.Nr;
    return z;
}

// Every system's set-up balances the zones of the same connecting-piece records. A balance
// that left its record as it found it leaves it so again: within a run it is skipped while
// the record stands as that balance left it.
void ZonenAbgleichen(int Geometrie) {
    struct TGesehen {
        unsigned Lauf = 0;
        TZonenStand Stand;
    };
    static std::array<TGesehen, 96> gesehen;
    // Records from number 96 on have no slot and are balanced each time; that costs time but
    // changes no result.
    if (!BerechnungLaeuft || Geometrie < 0 || Geometrie >= static_cast<int>(gesehen.size()) ||
        !EDaten->AKGeoE.InRange(Geometrie)) {
        f_AbsZonenAbgleichen(Geometrie);
        return;
    }
    TAKGeoE& g = EDaten->AKGeoE[Geometrie];
    TGesehen& e = gesehen[static_cast<std::size_t>(Geometrie)];
    const TZonenStand vorher = ZonenStand(g);
    // Comparing the values as well as the run catches a record changed since by someone else.
    if (e.Lauf == BerechnungsLauf && e.Stand == vorher) return;
    f_AbsZonenAbgleichen(Geometrie);
    const TZonenStand nachher = ZonenStand(g);
    // Only a balance that changed nothing is remembered. After one that did change the record,
    // Lauf 0 forces another balance next time, until the values settle.
    if (nachher == vorher)
        e = {BerechnungsLauf, nachher};
    else
        e.Lauf = 0;
}

// Sets heights, lengths, loss coefficients, silencer and zone shares of one section on both sides.
// With no valid geometry record the section keeps all it has.
void AbschnittLaengenSetzen(int V, int Geometrie, int Abs, const THoehenDifferenz& hoehe) {
    if (!EDaten->AKGeoE.InRange(Geometrie)) return;
    TBSystem& b = BDaten->Block[V];
    const TEDaten& d = *EDaten;
    const TAKGeoE& geo = d.AKGeoE[Geometrie];
    const TAbschnittEintrag& eintrag = Abschnitttabelle[Abs];
    const double s = hoehe.Element(Abs);

    double zetaAlle = 0, zetaVor = 0, zetaNach = 0;
    for (int w = 1; w <= 8; ++w) {
        const TWidE& wid = geo.Wid[w];
        // Skips empty rows and so guards the division by the count below.
        if (wid.Anz.Nr <= 0) continue;
        // An entered coefficient covers the whole row here and is brought down to one piece. Three
        // pieces entered as 0.9 give 0.3 each; with two before and one after, zetaVor gains 0.6
        // and zetaNach 0.3.
        const double zeta = Automatisch(wid.Zeta) ? f_ZetaFormstueck(wid.Art.Nr, 1, 0, 0, wid.Win.Wert)
                                                  : wid.Zeta.Wert / wid.Anz.Nr;
        zetaAlle += wid.Anz.Nr * zeta;
        if (wid.AnzVorNLV.Nr >= 0) zetaVor += wid.AnzVorNLV.Nr * zeta;
        if (wid.AnzNachNLV.Nr >= 0) zetaNach += wid.AnzNachNLV.Nr * zeta;
    }

    // The flue-gas silencer of the section sits at its top or in its middle.
    FuerSegmente(Abs, [&](int, int seg) {
        // Cleared first, since an earlier set-up may have left a silencer in another segment of
        // this section.
        b.Lage[seg].ASD = -1;
        b.Lage[seg].ZetaASD = 0;
        b.Lage[seg].PASD = 0;
    });
    const int asd = f_AsdNummerFuerElement(Abs);
    if (asd >= 1 && d.KonzepE.ASD.InRange(asd) && eintrag.AnzahlSeg >= 1) {
        const TASD& sd = d.KonzepE.ASD[asd];
        // A silencer is given either as a coefficient or as a pressure loss. Its extensions are
        // added in the same kind, and only the matching one of ZetaASD and PASD receives the sum.
        const bool mitZeta = sd.AlterZetaDP.Nr == 1;
        double wert = mitZeta ? sd.Zeta.Wert : sd.dP.Wert;
        if (f_AsdEingeschaltet(1))
            for (const TASDErweiterung& teil : sd.Erweiterung)
                if (!teil.Typ.Text.empty()) wert += mitZeta ? teil.Zeta.Wert : teil.dP.Wert;
        // A last digit of 2 puts it in the last segment, anything else in the middle one: the
        // third of 5, the second of 4.
        const int k = sd.EinbauOrt.Nr % 10 == 2 ? eintrag.AnzahlSeg : (eintrag.AnzahlSeg + 1) / 2;
        TBLage& l = b.Lage[eintrag.Segment[k]];
        l.ASD = asd;
        l.ZetaASD = mitZeta ? wert : 0;
        l.PASD = mitZeta ? 0 : wert;
    }

    // In such a gap the height counts negative on the air side; the length stays positive.
    const bool abwaerts = eintrag.Spaltart == 2;
    FuerSegmente(Abs, [&](int k, int seg) {
        double h, l, z;
        int teilSegmente;
        if (eintrag.MitNLV) {
            // The first AnzahlVorNLV segments lie before it, the rest after. The two parts have
            // their own height, length and coefficient, and the height difference s goes to the
            // part after.
            const bool vor = k <= eintrag.AnzahlVorNLV;
            if (vor) {
                h = geo.HXFak.Nr * geo.HXvorNLV.Wert;
                l = geo.LvorNLV.Wert;
                z = zetaVor;
                teilSegmente = eintrag.AnzahlVorNLV;
            } else {
                h = s + geo.HXFak.Nr * geo.HXnachNLV.Wert;
                l = s + geo.LnachNLV.Wert;
                z = zetaNach;
                teilSegmente = eintrag.AnzahlNachNLV;
            }
        } else {
            h = geo.H.Wert + s;
            l = geo.L.Wert + s;
            z = zetaAlle;
            teilSegmente = eintrag.AnzahlSeg;
        }
        // The part is spread evenly: a length of 6 over 3 segments gives 2 each.
        if (teilSegmente > 1) {
            h /= teilSegmente;
            l /= teilSegmente;
            z /= teilSegmente;
        }
        // Written on each pass, so Geo and LuftGeo end with the values of the segment handled
        // last, not with the total of the section.
        b.Geo[Abs].H = h;
        b.Geo[Abs].L = l;
        b.Geo[Abs].Zeta = z;
        b.LuftGeo[Abs].H = abwaerts ? -h : h;
        b.LuftGeo[Abs].L = l;
        b.LuftGeo[Abs].Zeta = z;
        b.Lage[seg].H = h;
        b.Lage[seg].L = l;
        b.Lage[seg].Zeta = z;
        b.LuftLage[seg].H = abwaerts ? -h : h;
        b.LuftLage[seg].L = l;
        b.LuftLage[seg].Zeta = z;
    });

    rtl::Array<double, 1, 3> anteil;
    const double laenge = geo.L.Wert + s;
    if (f_AKArt2(Abs) == 1 || f_IstVerlaengerungsPos(Abs)) {
        // The balance must come before the shares are read, as it may change them in the record.
        ZonenAbgleichen(Geometrie);
        for (int z = 1; z <= 3; ++z)
            anteil[z] = d.AKGeoE[Geometrie].AntFKW[z].Wert;
    } else if (f_KleinerGleich(laenge, 0)) {
        // Without a positive length there is nothing to place, and the divisions by laenge below
        // would fail.
        anteil = {};
        anteil[3] = 1;
    } else {
        // Where the section lies in the chimney, measured from the top.
        double t = 0;
        const int oben = f_AnzahlSchoAbschnitte();
        for (int k = Abs + 1; k <= oben; ++k) {
            const int g = f_SGeoSatz(k);
            if (d.AKGeoE.InRange(g)) t += d.AKGeoE[g].L.Wert;
            t += hoehe.Element(f_AKIndexScho(k));
        }
        // Example with s = 0: a total of 10 with shares 0.2, 0.3 and 0.5 gives zones of 2, 3 and
        // 5. A section of length 4 starting at t = 1 has 1 in the first zone and 3 in the second,
        // hence shares 0.25, 0.75 and 0.
        const double z1 = d.SAntFKW[1].Wert * b.SchoLaengeAlle + s;
        const double z2 = d.SAntFKW[2].Wert * b.SchoLaengeAlle;
        const double z3 = d.SAntFKW[3].Wert * b.SchoLaengeAlle;
        anteil[1] = Ueberlappung(t, t + laenge, 0, z1, laenge) / laenge;
        anteil[2] = Ueberlappung(t, t + laenge, z1, z1 + z2, laenge) / laenge;
        anteil[3] = Ueberlappung(t, t + laenge, z1 + z2, z1 + z2 + z3, laenge) / laenge;
        if (d.KonzepE.LageVerlauf.Nr == 2) {
            const double y = f_KennzifferZuWert(d.SHausKontakt.Nr);
            // Whatever lacks contact with the house moves to zone 1. With y = 0.25 a share of 0.2
            // becomes 0.2 + 0.75 * 0.8 = 0.8, and zone 2 takes the remaining 0.2. With y = 1 the
            // share of zone 1 stays, with y = 0 it becomes 1.
            anteil[1] = anteil[1] + (1 - y) * (1 - anteil[1]);
            anteil[2] = 1 - anteil[1];
            anteil[3] = 0;
        }
    }
    b.Geo[Abs].Anteil = anteil;
    b.LuftGeo[Abs].Anteil = anteil;
    // The segments all get the shares of the whole section, wherever they lie in it.
    FuerSegmente(Abs, [&](int, int seg) {
        b.Lage[seg].Anteil = anteil;
        b.LuftLage[seg].Anteil = anteil;
    });
}

} // namespace

void P_LuftkanalGeometrieSetzen(int V, int Index, int Raum) {
    const int k = Index - LuftElementBasis[Raum];
    // Index must be one of the up to three ducts after the room's base; otherwise nothing is
    // changed.
    if (k < 1 || k > 3) return;
    TLKanE& kanal = EDaten->LvbE[Raum].LKanE[3][k];
    TBGeometrie& g = BDaten->Block[V].LuftGeo[Index];
    g.ZugZahl = kanal.QS.QZ.Nr;
    g.A = f_QuerschnittFlaeche(kanal.QS, true);
    g.U = f_QuerschnittUmfang(kanal.QS, true);
    g.Dh = f_QuerschnittDh(kanal.QS);
    g.Formbeiwert = f_FormBeiwert(kanal.QS.QForm.Nr);
    g.Rauhigkeit = kanal.IWRauh.Wert;
}

void P_LuftkanalLaengenSetzen(int V, int Index, int Raum) {
    const int k = Index - LuftElementBasis[Raum];
    if (k < 1 || k > 3) return;
    const TLKanE& kanal = EDaten->LvbE[Raum].LKanE[3][k];
    TBSystem& b = BDaten->Block[V];
    double zeta = 0;
    for (int w = 1; w <= 8; ++w) {
        const TWidE& wid = kanal.Wid[w];
        // No piece, no coefficient: an empty row's kind 0 has none to give.
        if (wid.Anz.Nr <= 0) continue;
        // An entered coefficient is per piece here.
        const double z =
            Automatisch(wid.Zeta) ? f_ZetaFormstueck(wid.Art.Nr, 1, 0, 0, wid.Win.Wert) : wid.Zeta.Wert;
        zeta += wid.Anz.Nr * z;
    }
    const TAbschnittEintrag& e = Abschnitttabelle[Index];
    // At least 1, so a duct without segments does not divide by zero.
    const double teile = e.AnzahlSeg > 1 ? e.AnzahlSeg : 1;
    TBGeometrie& g = b.LuftGeo[Index];
    // Here LuftGeo keeps the totals of the duct and only the segments get parts: a height of 3 in
    // two segments stays 3 here and becomes 1.5 in each.
    g.H = kanal.H.Wert;
    g.L = kanal.L.Wert;
    g.Zeta = zeta;
    g.Anteil[1] = 0;
    g.Anteil[2] = 0;
    g.Anteil[3] = 1;
    g.Tu = 273;
    FuerSegmente(Index, [&](int, int seg) {
        TBLage& l = b.LuftLage[seg];
        l.H = kanal.H.Wert / teile;
        l.L = kanal.L.Wert / teile;
        l.Zeta = zeta / teile;
        l.Anteil = g.Anteil;
    });
}

namespace {

// What the set-up of every system takes of heat generator record w: the project's values,
// which a run leaves alone, so they are derived once per run. The transition losses depend
// on the system's first areas as well and are kept for the last areas asked.
struct TWerzImLauf {
    unsigned Lauf = 0;
    int AnzahlStufen = 0;
    // Indexed by load step 1 and 2; slot 0 is unused.
    std::array<int, 3> Stufe{};
    std::array<double, 3> T{}, Zugbedarf{}, MaxDruck{};
    double AAustritt = 0;
    double AVerb = 0, ZetaUebergang = 0;
    double ALuft = 0, ZetaLuftUebergang = 0;
    bool MitZeta = false, MitZetaLuft = false;
};

// Exact comparison on purpose: a kept loss is reused only for the very same area, and an undefined
// area still matches itself.
bool GleicheBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TWerzImLauf& WerzImLauf(int w) {
    static std::array<TWerzImLauf, 31> tabelle;
    // Shared by all calls outside a run and overwritten by the next one, so a caller must be done
    // with one record before it asks for another.
    static TWerzImLauf frei;
    const bool behalten = BerechnungLaeuft && w >= 0 && w <= 30;
    TWerzImLauf& e = behalten ? tabelle[static_cast<std::size_t>(w)] : frei;
    if (behalten && e.Lauf == BerechnungsLauf) return e;
    const TEDaten& d = *EDaten;
    const TWerzE& werz = d.WerzE[w];
    const TWT& wt = d.WTE[w];
    // Also clears MitZeta and MitZetaLuft, so no transition loss survives from an earlier run.
    e = {};
    e.Lauf = behalten ? BerechnungsLauf : 0;
    e.AnzahlStufen = f_WerzMitKleinsterLeistung(w) ? 2 : 1;
    // Both steps are filled even when AnzahlStufen is 1.
    for (int k = 1; k <= 2; ++k) {
        const int c = f_Laststufe(w, k);
        const auto i = static_cast<std::size_t>(k);
        e.Stufe[i] = c;
        e.T[i] = f_WerzAbgasTemperatur(w, c);
        e.Zugbedarf[i] = f_WerzZugbedarf(w, c);
        e.MaxDruck[i] = f_WerzMaxDruck(w, c);
    }
    // Where wt is marked as present, the flue gas leaves through its cross-section instead of the
    // one in werz.
    TQuerschnittE austritt = wt.Vorh.Wert == 2 ? wt.QS[1] : werz.QS[1];
    e.AAustritt = f_QuerschnittFlaeche(austritt, true);
    return e;
}

// AAustritt is fixed within a run, so the area AVerb alone decides whether the kept loss still
// holds.
double ZetaUebergang(TWerzImLauf& e, const TWerzE& werz, double AVerb) {
    if (!e.MitZeta || !GleicheBits(e.AVerb, AVerb)) {
        e.AVerb = AVerb;
        e.ZetaUebergang = f_ZetaFormstueck(werz.UeWid.Art.Nr, 2, AVerb, e.AAustritt, werz.UeWid.Win.Wert);
        e.MitZeta = true;
    }
    return e.ZetaUebergang;
}

double ZetaLuftUebergang(TWerzImLauf& e, const TWerzE& werz, double ALuft) {
    if (!e.MitZetaLuft || !GleicheBits(e.ALuft, ALuft)) {
        e.ALuft = ALuft;
        // The same area on both sides: no change of cross-section enters the loss.
        e.ZetaLuftUebergang = f_ZetaFormstueck(werz.UeWid.Art.Nr, 2, ALuft, ALuft, werz.UeWid.Win.Wert);
        e.MitZetaLuft = true;
    }
    return e.ZetaLuftUebergang;
}

} // namespace

// One project record can serve several generators, so its values are copied to each generator
// named in its text. Needs the finished section geometry of the same system, for the areas at the
// first flue and air elements.
void P_WerzDatenSetzen(int V) {
    TBSystem& b = BDaten->Block[V];
    TEDaten& d = *EDaten;
    const int saetze = std::clamp(d.E2B.WerzEN, 0, 30);
    for (int w = 1; w <= saetze; ++w) {
        const TWerzE& werz = d.WerzE[w];
        const TWT& wt = d.WTE[w];
        const int bst = werz.Brennstoff.Nr;
        const bool luftCode = bst == 101 || bst == 102;
        TWerzImLauf& fest = WerzImLauf(w);
        for (char zeichen : d.E2B.WerzES[w].Text) {
            const int n = f_ZeichenZahl(zeichen);
            // Characters that give no valid generator number are passed over.
            if (!b.Werz.InRange(n)) continue;
            TBWerz& bw = b.Werz[n];
            bw.Brennstoff = bst;
            bw.AnzahlStufen = fest.AnzahlStufen;
            const bool angeschlossen = f_WerzAngeschlossen(n);
            for (int k = 1; k <= 2; ++k) {
                const auto i = static_cast<std::size_t>(k);
                const int c = fest.Stufe[i];
                // A generator not connected gets no flow and neutral values for both steps, yet
                // its fuel values and areas below are still set.
                if (!angeschlossen) {
                    bw.Massenstrom[k] = 0;
                    bw.CO2[k] = 0;
                    bw.Zugbedarf[k] = 0;
                    bw.MaxDruck[k] = 0;
                    bw.T[k] = 273;
                    continue;
                }
                bw.Massenstrom[k] = werz.mW[c].Wert;
                bw.T[k] = fest.T[i];
                bw.Zugbedarf[k] = fest.Zugbedarf[i];
                bw.MaxDruck[k] = fest.MaxDruck[i];
                bw.KondensGrad[k] = werz.KondensGrad[c].Wert;
                bw.WTKondensGrad[k] = wt.Vorh.Wert == 2 ? wt.KondensGrad[c].Wert : 0;
                if (!luftCode) {
                    bw.CO2[k] = werz.Co2W[c].Wert;
                    bw.RelFeuchte[k] = Undefiniert;
                    bw.Wassergehalt[k] = Undefiniert;
                    bw.RFeucht[k] = Undefiniert;
                } else {
                    // The water content is computed from the CO2, temperature and humidity of this
                    // step, so these must be set first.
                    bw.CO2[k] = bst == 101 ? 0 : 0.025;
                    bw.RelFeuchte[k] = werz.RelFeu[k].Wert;
                    const double x = f_Wassergehalt(bst, bw.CO2[k], bw.T[k], bw.RelFeuchte[k]);
                    bw.Wassergehalt[k] = x;
                    // Gas constant of moist air, as the mean of 462 and 288 weighted by x parts of
                    // water to one part of dry gas: x = 0 gives 288, x = 0.01 gives 292.62 / 1.01,
                    // about 289.7.
                    bw.RFeucht[k] = (462 * x + 288) / (x + 1);
                }
            }

            // Starts from the values already held, so a coefficient the call leaves untouched
            // keeps its value.
            TAbgasKoeffizienten koeff{bw.Koeff[1], bw.Koeff[2], bw.Koeff[3], bw.Koeff[4]};
            P_AbgasKoeffizienten(bst, koeff);
            bw.Koeff[1] = koeff.A0;
            bw.Koeff[2] = koeff.A1;
            bw.Koeff[3] = koeff.A2;
            bw.Koeff[4] = koeff.A3;
            TSaeuretaupunktBeiwerte beiwerte{bw.Brennstoffwerte[1], bw.Brennstoffwerte[2]};
            P_BrennstoffStandardWerte(bst, beiwerte);
            bw.Brennstoffwerte[1] = beiwerte.A;
            bw.Brennstoffwerte[2] = beiwerte.B;

            bw.AAustritt = fest.AAustritt;
            const int erstes = Stroemungswege[n].Abgasweg.Element[1];
            bw.AVerb = b.Geo.InRange(erstes) ? b.Geo[erstes].A : 0;
            // With this setting the outlet takes the area of the first flue section, so there is
            // no step in area and no transition loss on either side.
            if (werz.QSAuto.Wert == 2) {
                bw.AAustritt = bw.AVerb;
                bw.ZetaUebergang = 0;
            } else {
                bw.ZetaUebergang = ZetaUebergang(fest, werz, bw.AVerb);
            }
            // An air duct has no flue-side record; its area is on the air side.
            const int luft = Stroemungswege[n].Luftweg.Element[1];
            bw.ALuft =
                b.Geo.InRange(luft) ? b.Geo[luft].A : (b.LuftGeo.InRange(luft) ? b.LuftGeo[luft].A : 0);
            bw.ALuftAustritt = bw.ALuft;
            bw.ZetaLuftUebergang = werz.QSAuto.Wert == 2 ? 0 : ZetaLuftUebergang(fest, werz, bw.ALuft);

            const int wake = f_WAKEDatensatz(n);
            bw.MitWAKE = d.WAKE.InRange(wake) && d.WAKE[wake].Vorh.Wert == 2 ? 1 : 0;
            // The record is read only when MitWAKE is set, which also means that the index is
            // valid.
            bw.WAKEZeta = bw.MitWAKE ? d.WAKE[wake].Zeta[1].Wert : 0;
            bw.WAKEWert = bw.MitWAKE ? d.WAKE[wake].Zeta[2].Wert : 0;
        }
    }
}

// Needs UmgFall and VarBit4 from P_SystemArtSetzen.
void P_UmgebungSetzen(int V) {
    TBSystem& b = BDaten->Block[V];
    const TEDaten& d = *EDaten;
    P_UmgebungswerteSetzen(b.UmgFall);
    b.SE = d.UmgE.SE.Wert;
    b.TuD = d.UmgE.TuD.Wert;
    // During a run, variants with bit 4 use fixed zone temperatures, of which only zone 1 depends
    // on the plant. Otherwise the zone temperatures of the project apply.
    if (BerechnungLaeuft && b.VarBit4) {
        if (f_IstIndustrieanlage()) {
            b.TuZone[1] = 258;
        } else {
            f_IstFeuchtBetrieb(V); // derives the wet-operation mode first
            b.TuZone[1] = 273;
        }
        b.TuZone[2] = 273;
        b.TuZone[3] = 293;
    } else {
        for (int z = 1; z <= 3; ++z)
            b.TuZone[z] = d.UmgE.TuFKW[z].Wert;
    }
    b.TuV[0] = d.UmgE.TuV[0].Wert;
    b.TuV[1] = d.UmgE.TuV[1].Wert;
    b.HGeo = AktComData0.HGeo.Wert;
    for (int j = 0; j <= 1; ++j) {
        // Each line needs the one before: the temperature gives the pressure, and both give the
        // density.
        b.TL[j] = f_AussenluftTemperatur(V, j);
        b.PL[j] = f_LuftdruckHoehe288(b.TL[j]);
        b.RhoL[j] = f_LuftDichte288(b.PL[j], b.TL[j]);
    }
}

} // namespace ofenix
