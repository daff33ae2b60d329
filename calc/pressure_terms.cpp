#include "calc/pressure_terms.h"

#include "calc/calc_state.h"
#include "calc/flow_network.h"
#include "calc/network_iteration.h"
#include "model/cross_section_geometry.h"
#include "common/flag_words.h"
#include "common/numbers.h"
#include "components/air_openings.h"
#include "components/calculation_variants.h"
#include "components/combustion_air.h"
#include "components/fitting_resistance.h"
#include "components/flue_gas_properties.h"
#include "components/heat_generator_predicates.h"
#include "components/input_page_rules.h"
#include "components/outlet_and_fan.h"
#include "components/standard_options.h"
#include "components/term_queries.h"
#include "model/calc_data.h"
#include "model/common_data.h"
#include "model/element_assignment.h"
#include "model/element_numbering.h"
#include "model/project_record.h"
#include "platform/rtl/sysutils.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace ofenix {

namespace {

constexpr double G = 9.81;

// Sources of the start and end coefficients, in code page 1252 as the test log and the
// detail values show them.
constexpr const char* TextUebergang = "\xDC"
                                      "berg";
constexpr const char* TextMuendung = "M\xFC"
                                     "ndg";

// The coefficient of a node's fitting: kind code and angle of its node record.
struct TKnotenWid {
    int Art = 0;
    double Win = 0;
};

TKnotenWid KnotenWid(int knoten) {
    const int k = f_KnotenSatz(knoten);
    if (!EDaten->KnoE.InRange(k)) return {};
    const TWidE& w = EDaten->KnoE[k].Wid;
    return {w.Art.Nr, w.Win.Wert};
}

bool IstUebergangsArt(int art) {
    return art >= 50 && art <= 59;
}

double Dyn(double w, double rho) {
    return w * w * rho / 2;
}

// A loss acts against the flow: with the flow reversed (air or flue gas pushed back through
// an appliance that is not in operation) it changes sign. Changes of the dynamic pressure
// do not depend on the direction and keep Dyn.
double Verlust(double w, double rho) {
    return w * std::fabs(w) * rho / 2;
}

// The flows a junction coefficient is taken at: the part within 0 .. the combined flow, so
// that a branch carrying flow away from the junction does not extrapolate its formula.
double Anteil(double m, double gesamt) {
    if (!(gesamt > 0)) return 0;
    return std::min(f_Mischgewicht(m, MischBand * gesamt), gesamt);
}

// The own share of a junction's combined flow. Equal flows select the coefficient of a plain
// fitting; a second inflow that turned away keeps the junction's own coefficient, taken at
// the edge of its range, so that it does not jump where that flow turns.
double EigenerAnteil(double eigen, double gesamt) {
    const double a = Anteil(eigen, gesamt);
    if (eigen == gesamt || a < gesamt) return a;
    return gesamt - std::max(1e-6 * gesamt, 2 * Toleranz);
}

// The segments of every flue section (kind S or V), in the order of the section table:
// gathered once while a system is solved, as the table stays, else every time.
const std::vector<int>& AbgasSegmente() {
    static std::vector<int> liste;
    static unsigned stand = 0;
    if (TFestwertStand::Aktiv && stand != 0 && stand == TFestwertStand::Stand) return liste;
    liste.clear();
    for (const TAbschnittEintrag& e : Abschnitttabelle) {
        if (e.Art != 'S' && e.Art != 'V') continue;
        for (int k = 1; k <= e.AnzahlSeg; ++k)
            liste.push_back(e.Segment[k]);
    }
    stand = TFestwertStand::Aktiv ? TFestwertStand::Stand : 0;
    return liste;
}

// Calls fn(segment) for every segment of every flue section.
template <class Fn> void FuerAbgasSegmente(Fn&& fn) {
    for (const int i : AbgasSegmente())
        fn(i);
}

int Feuerstaetten() {
    return std::clamp(f_AnzahlFeuerstaetten(), 0, 30);
}

// The flue-gas chains of the connected heat generators, from the last heat generator to the
// first, as lists of segments: every walk sums the terms along each of them. Gathered once
// while a system is solved (the network and the connections stay), else every time.
struct TDruckKetten {
    unsigned Stand = 0, Netz = 0;
    int Feuer = -1;
    std::vector<int> Werz;     // the heat generator of each chain
    std::vector<int> Anfang;   // where its segments start in Segmente; one entry more
    std::vector<int> Segmente;
};

const TDruckKetten& DruckKetten(int feuer) {
    static TDruckKetten k;
    if (TFestwertStand::Aktiv && k.Stand == TFestwertStand::Stand && k.Netz == f_NetzStand() &&
        k.Feuer == feuer)
        return k;
    k.Werz.clear();
    k.Anfang.clear();
    k.Segmente.clear();
    for (int n = feuer; n >= 1; --n) {
        if (!f_WerzAngeschlossen(n)) continue;
        const TNetzFolge& kette = Rechennetz[n].Abgas;
        k.Werz.push_back(n);
        k.Anfang.push_back(static_cast<int>(k.Segmente.size()));
        for (int p = 1; p <= MaxNetzPositionen && kette.Segment[p] != 0; ++p)
            k.Segmente.push_back(kette.Segment[p]);
    }
    k.Anfang.push_back(static_cast<int>(k.Segmente.size()));
    k.Stand = TFestwertStand::Aktiv ? TFestwertStand::Stand : 0;
    k.Netz = f_NetzStand();
    k.Feuer = feuer;
    return k;
}

// The stage and current flows of a room's heat generators, summed once per walk: every heat
// generator of the room asks for the same sums, and the flows do not change meanwhile.
struct TRaumStroeme {
    bool Gesammelt = false;
    double mN = 0, mI = 0;
};
using TRaumStroemeListe = rtl::Array<TRaumStroeme, 1, 30>;

void ZuluftDruckSetzen(int V, int n, TRaumStroemeListe& raeume);
// For the heat generators of every chain, in their order.
void ZuluftDrueckeSetzen(int V, const std::vector<int>& werz, TRaumStroemeListe& raeume);

// Flue-count change towards the next segment: the breeches piece of the system.
double ZugZahlZeta(int wid, int eigen, int andere) {
    if (eigen == andere) return 0;
    const double zeta = f_ZetaFormstueck(wid, 1, 0, 0, 0);
    return eigen < andere ? zeta / 2 : zeta;
}

// What a flue segment's terms take from the project and the system's geometry alone: asked
// in every walk, the same while a system is solved.
struct TSegmentFest {
    double ZetaUebergang = 0; // exit coefficient of a plain transition to the next segment
    double ZetaStandard = 0;  // exit coefficient where the following node names no fitting
    TKnotenWid Knoten;        // fitting of the following node
    int Andere = 0;           // the other inflow of the junction that follows
    bool Element = false;     // the section exists as an element
    double ZetaZugZahl = 0;   // change of the number of flues towards the next segment
    int Satz = 0;             // record of the heat generator that starts the segment
    bool RSSE = false;        // that heat generator has a non-return device to count here
};

TSegmentFest SegmentFest(int V, int i) {
    const TBSystem& blk = static_cast<const TBBloecke&>(BDaten->Block)[V];
    const TEDaten& d = *EDaten;
    const TBLage& l = blk.Lage[i];
    const double A = blk.Geo[l.Abschnitt].A;
    const int next = l.Nachfolger;
    const int prev = l.Vorgaenger;
    TSegmentFest f;
    if (next != 0) {
        const double An = blk.Geo[blk.Lage[next].Abschnitt].A;
        // As the walk takes the cases.
        const char art = l.FolgeKnotenArt;
        if (l.FolgeKnoten == 0 || art == 'U') {
            f.ZetaUebergang = f_ZetaFormstueck(AktComData3.StdWidUebergang.Nr, 2, An, A, 0);
        } else if (art == 'D') {
            f.Andere = f_NetzVorgaenger(i, next);
            f.Knoten = KnotenWid(l.FolgeKnoten);
        } else if (art == 'F' || art == 'R' || art == 'W' || art == 'N') {
        } else if (art == 'T') {
            f.Element = f_AKElementVorhanden(l.Abschnitt);
            if (f.Element) {
                f.Knoten = KnotenWid(l.FolgeKnoten);
                if (IstUebergangsArt(f.Knoten.Art))
                    f.ZetaUebergang = f_ZetaFormstueck(f.Knoten.Art, 2, An, A, 0);
            }
        } else if (art == 'X') {
            f.Knoten = KnotenWid(l.FolgeKnoten);
        } else {
            f.ZetaStandard = f_ZetaFormstueck(56, 2, An, A, 0);
        }
    }

    const int Zo = blk.Geo[l.Abschnitt].ZugZahl;
    const int Zn = next != 0 ? blk.Geo[blk.Lage[next].Abschnitt].ZugZahl : Zo;
    const int Zp = prev != 0 ? blk.Geo[blk.Lage[prev].Abschnitt].ZugZahl : Zo;
    const THoStE& hose = d.SHoStE;
    const int nextAbschnitt = next != 0 ? blk.Lage[next].Abschnitt : -1;
    double zetaZug = 0;
    bool hosenstueck = false;
    if (f_EineEbene()) {
        if ((l.Abschnitt != 1 || Zo == Zp) && nextAbschnitt == 1 && Zo != Zn && hose.Lage.Nr == 1) {
            zetaZug = f_ZetaFormstueck(hose.Art.Nr, 1, 0, 0, 0);
            if (Zo < Zn) zetaZug /= 2;
            hosenstueck = true;
        } else if (l.Abschnitt == 1 && Zo != Zp && hose.Lage.Nr == 2) {
            zetaZug = f_ZetaFormstueck(hose.Art.Nr, 1, 0, 0, 0);
            if (Zp < Zo) zetaZug /= 2;
            hosenstueck = true;
        }
    }
    if (!hosenstueck) zetaZug = ZugZahlZeta(AktComData3.StdWidHosenstueck.Nr, Zo, Zn);
    f.ZetaZugZahl = zetaZug;

    if (l.KnotenArt == 'W' && blk.Werz.InRange(l.Knoten)) {
        const int satz = f_WerzSatz(l.Knoten);
        f.Satz = satz;
        f.RSSE = d.RSSE.InRange(satz) && f_WerzMechanischerZugE(satz) && d.RSSE[satz].Vorh.Wert == 2 &&
                 d.RSSE[satz].ImWErz.Wert != 2;
    }
    return f;
}

const TSegmentFest& SegmentFestWerte(int V, int i) {
    static std::vector<TFestwert<TSegmentFest>> fest(SegmenteMax + 1);
    static TSegmentFest frei;
    if (i < 0 || i > SegmenteMax || !TFestwertStand::Aktiv) {
        frei = SegmentFest(V, i);
        return frei;
    }
    TFestwert<TSegmentFest>& f = fest[static_cast<std::size_t>(i)];
    f([&] { return SegmentFest(V, i); });
    return f.Wert;
}

// A junction coefficient of segment i at its last arguments: in the further walks most
// segments keep their flows to the bit, and the coefficient its cosine.
template <class Fn>
double KnotenZetaMerken(int i, int art, double win, double A1, double A2, double m1, double m2, Fn&& fn) {
    struct TMerker {
        unsigned Stand = 0;
        int Art = 0;
        double Werte[5] = {};
        double Zeta = 0;
    };
    static std::vector<TMerker> merker(SegmenteMax + 1);
    if (!TFestwertStand::Aktiv || i < 0 || i > SegmenteMax) return fn(art, win, A1, A2, m1, m2);
    TMerker& m = merker[static_cast<std::size_t>(i)];
    const double werte[5] = {win, A1, A2, m1, m2};
    if (m.Stand == TFestwertStand::Stand && m.Art == art && std::memcmp(m.Werte, werte, sizeof werte) == 0)
        return m.Zeta;
    m.Stand = TFestwertStand::Stand;
    m.Art = art;
    std::memcpy(m.Werte, werte, sizeof werte);
    m.Zeta = fn(art, win, A1, A2, m1, m2);
    return m.Zeta;
}

void AbgasSegmentTerme(int V, int i, int j, bool teil1) {
    TBSystem& blk = BDaten->Block[V];
    const TEDaten& d = *EDaten;
    TBSegment& s = blk.Seg[i];
    const TBLage& l = blk.Lage[i];
    const double A = blk.Geo[l.Abschnitt].A;
    const double Dh = blk.Geo[l.Abschnitt].Dh;
    const int next = l.Nachfolger;
    const int prev = l.Vorgaenger;
    const double SE = blk.SE;
    const TSegmentFest& fest = SegmentFestWerte(V, i);

    s.SE = SE;
    s.S57 = s.S58 = s.S59 = s.S68 = s.S70 = 1;
    s.PAuftrieb = s.PGInnen = s.PGZwischen = s.PGMittel = 0;
    s.ZetaEintritt = s.ZetaAustritt = s.PEintritt = s.PAustritt = 0;
    s.ZetaZusatz = s.PZusatz = s.ZetaZugZahl = s.PZugZahl = 0;
    s.ZetaSumme = s.PReibung = s.PRSSE = s.PVerlust = s.PNetto = 0;
    s.ZetaEintrittText.Setzen("");
    s.ZetaAustrittText.Setzen("");

    s.PAuftrieb = (blk.RhoL[j] - s.RhoM[j]) * l.H * G;
    s.PGInnen = Dyn(s.WA[j], s.RhoA[j]) - Dyn(s.WE[j], s.RhoE[j]);
    s.S58 = f_SicherheitFuerVerlust(s.PGInnen, SE);

    double mn = s.Massenstrom, An = A, wn = s.WM[j], rhon = s.RhoM[j];
    if (next != 0) {
        const TBSegment& n = blk.Seg[next];
        mn = n.Massenstrom;
        An = blk.Geo[blk.Lage[next].Abschnitt].A;
        wn = n.WM[j];
        rhon = n.RhoM[j];
    }

    if (teil1) {
        if (prev != 0) {
            s.PGZwischen = Dyn(s.WE[j], s.RhoE[j]) - Dyn(blk.Seg[prev].WA[j], blk.Seg[prev].RhoA[j]);
            s.S57 = f_SicherheitFuerVerlust(s.PGZwischen, SE);
        }
    } else {
        s.PGMittel = Dyn(wn, rhon) - Dyn(s.WM[j], s.RhoM[j]);
        s.S59 = f_SicherheitFuerVerlust(s.PGMittel, SE);
    }

    if (next != 0) {
        double zeta = 0;
        const char art = l.FolgeKnotenArt;
        if (l.FolgeKnoten == 0 || art == 'U') {
            zeta = fest.ZetaUebergang;
            s.ZetaAustrittText.Setzen(TextUebergang);
        } else if (art == 'D') {
            const int andere = fest.Andere;
            const TKnotenWid& w = fest.Knoten;
            zeta = KnotenZetaMerken(i, -1, w.Win, An, blk.Geo[blk.Lage[andere].Abschnitt].A, mn,
                                    Anteil(blk.Seg[andere].Massenstrom, mn),
                                    [](int, double phi, double A1, double A2, double m1, double m2) {
                                        return f_ZetaVereinigungDurchgang(phi, A1, A2, m1, m2);
                                    });
            s.ZetaAustrittText.Setzen("13");
        } else if (art == 'F' || art == 'R' || art == 'W') {
            zeta = 0;
        } else if (art == 'N') {
            zeta = 0;
            s.ZetaAustrittText.Setzen("NLV");
        } else if (art == 'T') {
            if (fest.Element) {
                const TKnotenWid& w = fest.Knoten;
                if (IstUebergangsArt(w.Art)) {
                    zeta = fest.ZetaUebergang;
                    s.ZetaAustrittText.Setzen(TextUebergang);
                } else {
                    zeta = KnotenZetaMerken(i, w.Art, w.Win, An, A, mn, EigenerAnteil(s.Massenstrom, mn),
                                            f_ZetaKnoten);
                    s.ZetaAustrittText.Setzen("23");
                }
            }
        } else if (art == 'X') {
            const TKnotenWid& w = fest.Knoten;
            zeta =
                KnotenZetaMerken(i, w.Art, w.Win, An, A, mn, EigenerAnteil(s.Massenstrom, mn), f_ZetaKnoten);
            s.ZetaAustrittText.Setzen("23");
        } else {
            zeta = fest.ZetaStandard;
        }
        s.ZetaAustritt = zeta;
        // Referred to the flow after the node, whose suction acts on a branch at rest as on
        // one flowing back: no change of sign.
        s.PAustritt = Dyn(wn, rhon) * zeta;
    } else {
        // The outlet.
        s.ZetaAustrittText.Setzen(TextMuendung);
        TWidE& muendung = EDaten->KonzepE.MuendWid;
        if (f_FlagsGesetzt(muendung.Zeta.Status, 1))
            muendung.Zeta.Wert =
                f_MuendungZeta(muendung.Art.Nr, muendung.Win.Wert, std::sqrt(A * 1.2732395447351626862));
        s.ZetaZusatz += muendung.Zeta.Wert;
        if (f_DueseVorhanden()) {
            TBDuese& du = blk.Duese;
            du.Zeta = f_ZetaFormstueck(du.Art, 1, du.r2A, A, du.KonusWin);
            du.wo = s.WA[j];
            du.wD = f_Groesser(du.r2, 0) ? du.wo / du.r2 : du.wo;
            du.Rho = s.RhoA[j];
            // Air drawn in at the outlet (flow running down) passes the nozzle the other way:
            // its loss and the change of velocity through it then resist that flow as well.
            du.P1 = Verlust(du.wo, du.Rho) * du.Zeta;
            du.P2 = (du.wD * std::fabs(du.wD) - du.wo * std::fabs(du.wo)) * du.Rho / 2;
            du.S1 = SE;
            du.S2 = f_SicherheitFuerVerlust(du.P2, SE);
            du.Verlust = du.S1 * du.P1 + du.S2 * du.P2;
        }
        if (f_SKVProduktGewaehlt2()) {
            blk.SKVMassenstrom = s.Massenstrom;
            blk.SKVDichte = s.RhoA[0];
            blk.SKVVolumenstrom = s.Massenstrom * 3600 / blk.SKVDichte;
            blk.SKVTemperatur = s.TA[j];
            const double D = d.KonzepE.SKV.D.Wert;
            blk.SKVFlaeche = f_QuerschnittsFlaeche(1, D, D, 0, 1);
            blk.SKVZeta = f_ZetaFormstueck(50, 1, blk.SKVFlaeche, A, 0);
            if (f_Kleiner(blk.SKVZeta, 0)) blk.SKVZeta = 0;
            // Flow pushed back through the fan: its curve holds for forward flow only, so it
            // gives its pressure at rest, not the curve carried on past zero.
            blk.SKVDruck = f_SKVDruck(V, std::max(blk.SKVVolumenstrom, 0.0), d.KonzepE.SKV.Drehzahl.Wert);
            s.PAuftrieb += blk.SKVDruck;
            s.ZetaZusatz += blk.SKVZeta;
        }
    }

    // Change of the number of parallel flues.
    s.ZetaZugZahl = fest.ZetaZugZahl;
    s.PZugZahl = Verlust(s.WM[j], s.RhoM[j]) * fest.ZetaZugZahl;

    s.ZetaSumme = l.Zeta;

    if (l.KnotenArt == 'W' && blk.Werz.InRange(l.Knoten)) {
        const int n = l.Knoten;
        const TBWerz& w = blk.Werz[n];
        const double ww = A / w.AAustritt * s.WE[j];
        s.PGZwischen = Dyn(s.WM[j], s.RhoM[j]) - Dyn(ww, s.RhoE[j]);
        s.S57 = f_SicherheitFuerVerlust(s.PGZwischen, SE);
        s.ZetaEintritt = w.ZetaUebergang;
        s.PEintritt = Verlust(s.WE[j], s.RhoE[j]) * s.ZetaEintritt;
        TBIteration& it = blk.Iter[n];
        it.PGUebergang = s.PGZwischen;
        it.SUebergang = s.S57;
        it.PUebergang = s.PEintritt;
        if (w.MitWAKE) s.ZetaZusatz += f_WerzInVarianteBeteiligt(V, n) ? w.WAKEWert : w.WAKEZeta;
        const int satz = fest.Satz;
        if (fest.RSSE) {
            const TRSS& rss = d.RSSE[satz];
            TBRSSEWerte& rw = blk.RSSEWerte[n];
            rw.Massenstrom = s.Massenstrom;
            rw.Dichte = s.RhoM[j];
            rw.Volumenstrom = s.Massenstrom / s.RhoM[j];
            rw.Temperatur = s.TM[j];
            switch (rss.AlterZetaDP.Nr) {
            case 1:
                rw.Druckverlust = s.WM[j] * std::fabs(s.WM[j]) * SE * rss.Zeta.Wert * 0.5 * s.RhoM[j];
                break;
            case 2:
                rw.Druckverlust = rss.dP.Wert;
                break;
            case 3:
                rw.Druckverlust = f_GeblaeseKennlinie(satz, rw.Volumenstrom);
                break;
            default:
                rw.Druckverlust = 0;
                break;
            }
            s.PRSSE = rw.Druckverlust;
        }
    }

    s.ZetaZusatz += l.ZetaASD;
    s.PZusatz = Verlust(s.WM[j], s.RhoM[j]) * s.ZetaZusatz;

    if (f_KleinerGleich(Dh, 0)) {
        s.PReibung = Undefiniert;
        BDaten->Fehler = 1;
    } else {
        s.PReibung = s.WM[j] * std::fabs(s.WM[j]) * (s.Psi * l.L / Dh + s.ZetaSumme) * s.RhoM[j] / 2;
    }
    s.S68 = f_SicherheitFuerVerlust(s.PEintritt, SE);
    s.S70 = f_SicherheitFuerVerlust(s.PAustritt, SE);
}

// The segments the air walk can reach, ascending: only they ever carry air. Kept while the
// project is held (the network stays), else gathered anew.
const std::vector<int>& LuftKettenSegmente(int anzahl) {
    static std::vector<int> liste;
    static unsigned stand = 0;
    static int fuer = -1;
    if (TFestwertStand::Aktiv && stand == TFestwertStand::Stand && fuer == anzahl) return liste;
    std::vector<std::uint8_t> dabei(static_cast<std::size_t>(std::max(anzahl, 0)) + 1, 0);
    for (const TNetzweg& weg : Rechennetz) {
        const TNetzFolge& kette = weg.Luft;
        for (int k = 1; k <= MaxNetzPositionen && kette.Segment[k] >= 1; ++k)
            if (kette.Segment[k] <= anzahl) dabei[static_cast<std::size_t>(kette.Segment[k])] = 1;
    }
    liste.clear();
    for (int i = 1; i <= anzahl; ++i)
        if (dabei[static_cast<std::size_t>(i)]) liste.push_back(i);
    stand = TFestwertStand::Aktiv ? TFestwertStand::Stand : 0;
    fuer = anzahl;
    return liste;
}

std::string ZahlText(int stellen, double x) {
    return rtl::FloatToStr(f_Gerundet(stellen, x));
}

void LuftSegmentTerme(int V, int i, int j, double rhoAussen) {
    TBSystem& blk = BDaten->Block[V];
    TBSegment& s = blk.LuftSeg[i];
    const TBLage& l = blk.LuftLage[i];
    const TBGeometrie& geo = blk.LuftGeo[l.Abschnitt];
    const double A = geo.A, Dh = geo.Dh;
    const int prev = l.Vorgaenger;
    const int next = l.Nachfolger;
    const char art = Abschnitttabelle[l.Abschnitt].Art;

    const double SE = f_NormOption2Gewaehlt() || art == 'S' || art == 'V' ? 1.2 : 1.0;
    s.SE = SE;
    s.S57 = s.S58 = s.S59 = s.S68 = s.S70 = 1;
    s.Eta = f_AbgasViskositaet(s.TM[j]);
    s.Re = s.WM[j] * Dh * s.RhoM[j] / s.Eta;
    if (f_Kleiner(s.Re, 2300)) s.Re = 2300;
    s.Psi = f_Reibungsbeiwert(Dh, geo.Rauhigkeit, s.Re);
    s.R = 288;
    s.PAuftrieb = (rhoAussen - s.RhoM[j]) * G * l.H;
    s.PGInnen = 0;
    s.PGZwischen = 0;
    // The air's velocity head is lost once, where it enters the appliance (the end
    // coefficient 1 below); a velocity-change term from rest along the chain would count the
    // same head a second time.
    s.PGMittel = 0;
    s.ZetaEintrittText.Setzen("");
    s.ZetaAustrittText.Setzen("");

    // Start coefficient and the dynamic pressure it refers to.
    const double m = s.Massenstrom;
    const double mp = prev != 0 ? blk.LuftSeg[prev].Massenstrom : 0;
    const double Ap = prev != 0 ? blk.LuftGeo[blk.LuftLage[prev].Abschnitt].A : A;
    double zeta = 0;
    bool vomVorgaenger = false;
    // The passing side of a dividing junction loses the head of the air that branched off,
    // whichever way a trickle past an idle boiler runs: with the sign of that trickle the
    // loss jumped by twice its size across rest, where no balance could lie.
    bool ohneVorzeichen = false;
    switch (l.KnotenArt) {
    case 'D':
        // Referred to the passing flow's own velocity the loss is 0.35 of the head of the
        // velocity that branched off; referred to the arriving flow's it grew without bound
        // as the passing flow vanished (0.6 Pa from 0.2 g/s of air past an idle boiler),
        // and balances that exist were not found.
        zeta = 0.35 * ((mp - m) / m) * ((mp - m) / m);
        s.ZetaEintrittText.Setzen("31");
        ohneVorzeichen = true;
        break;
    case 'F':
        if (art == 'L')
            zeta = 0.7;
        else if (art == 'S')
            zeta = f_MuendungKennwert(EDaten->KonzepE.MuendWid.Art.Nr);
        else
            zeta = 2.3;
        break;
    case 'R':
        zeta = 2.3;
        break;
    case 'T': {
        const TKnotenWid w = KnotenWid(l.Knoten);
        if (IstUebergangsArt(w.Art)) {
            zeta = f_ZetaFormstueck(w.Art, 2, A, Ap, 0);
            s.ZetaEintrittText.Setzen(TextUebergang);
        } else {
            zeta = f_ZetaKnotenWrapper(w.Win, A, Ap, m, mp);
            // The branch coefficient is that of air leaving the gap; where none leaves (flue
            // gas pushed back through an idle boiler into the gap) or none arrives it keeps
            // its value at rest, 1, the limit of the coefficient as the branch's share of the
            // flow vanishes.
            if (!std::isfinite(zeta)) zeta = 1;
            s.ZetaEintrittText.Setzen("T32");
            vomVorgaenger = true;
        }
        break;
    }
    case 'U':
        zeta = f_ZetaFormstueck(AktComData3.StdWidUebergang.Nr, 2, A, Ap, 0);
        s.ZetaEintrittText.Setzen(TextUebergang);
        break;
    case 'X': {
        const TKnotenWid w = KnotenWid(blk.Lage[i].Knoten);
        zeta = f_ZetaKnoten(w.Art, w.Win, A, Ap, m, mp);
        s.ZetaEintrittText.Setzen("T32");
        break;
    }
    default:
        break;
    }
    const TBSegment& bezug = vomVorgaenger && prev != 0 ? blk.LuftSeg[prev] : s;
    s.ZetaEintritt = zeta;
    s.PEintritt = (ohneVorzeichen ? Dyn(bezug.WM[j], bezug.RhoM[j]) : Verlust(bezug.WM[j], bezug.RhoM[j])) * zeta;

    s.ZetaAustritt = l.FolgeKnotenArt == 'W' ? 1.0 : 0;
    if (l.FolgeKnotenArt == 'W') s.ZetaAustrittText.Setzen("WLA");
    s.PAustritt = Verlust(s.WM[j], s.RhoM[j]) * s.ZetaAustritt;

    const int Zo = geo.ZugZahl;
    const int Zn = next != 0 ? blk.LuftGeo[blk.LuftLage[next].Abschnitt].ZugZahl : Zo;
    s.ZetaZugZahl = ZugZahlZeta(AktComData3.StdWidHosenstueck.Nr, Zo, Zn);
    s.PZugZahl = Verlust(s.WM[j], s.RhoM[j]) * s.ZetaZugZahl;
    s.ZetaZusatz = 0;
    s.PZusatz = 0;
    s.ZetaSumme = l.Zeta;
    if (f_KleinerGleich(Dh, 0)) {
        s.PReibung = Undefiniert;
        BDaten->Fehler = 1;
    } else {
        s.PReibung = s.WM[j] * std::fabs(s.WM[j]) * (s.Psi * l.L / Dh + s.ZetaSumme) * s.RhoM[j] / 2;
    }
    s.S57 = f_SicherheitFuerVerlust(s.PGZwischen, SE);
    s.S58 = f_SicherheitFuerVerlust(s.PGInnen, SE);
    s.S59 = f_SicherheitFuerVerlust(s.PGMittel, SE);
    s.S68 = f_SicherheitFuerVerlust(s.PEintritt, SE);
    s.S70 = f_SicherheitFuerVerlust(s.PAustritt, SE);

    if (Rechenprotokoll && V == 1) {
        std::string z = ";BAi;" + std::to_string(i);
        z += ";K1;";
        z += l.KnotenArt;
        z += f_ZahlZeichen(l.Knoten);
        z += ";Zeta1;" + ZahlText(2, s.ZetaEintritt);
        z += ";SE1;" + ZahlText(1, s.S68);
        z += ";PE1;" + ZahlText(1, s.PEintritt);
        z += ";K2;";
        z += l.FolgeKnotenArt;
        z += f_ZahlZeichen(l.FolgeKnoten);
        z += ";Zeta2;" + ZahlText(2, s.ZetaAustritt);
        z += ";SE2;" + ZahlText(1, s.S70);
        z += ";PE2;" + ZahlText(1, s.PAustritt);
        Rechenprotokoll->Add(z);
    }

    s.PVerlust = s.S68 * s.PEintritt + SE * s.PReibung + s.S70 * s.PAustritt + s.S57 * s.PGZwischen +
                 s.S58 * s.PGInnen + s.S59 * s.PGMittel + SE * s.PZusatz + SE * s.PZugZahl;
    s.PNetto = s.PVerlust - s.PAuftrieb;
}

} // namespace

double f_SicherheitFuerVerlust(double P, double S) {
    return f_Kleiner(P, 0) ? 1 : S;
}

void P_AbgasDruckTerme(int V) {
    ++NetzGaenge;
    TBSystem& blk = BDaten->Block[V];
    const int j = blk.VarBit8 ? 1 : 0;
    const bool teil1 = f_RechneNachTeil1();

    FuerAbgasSegmente([&](int i) { AbgasSegmentTerme(V, i, j, teil1); });

    // One heat generator: a segment's end loss belongs to the next segment's friction.
    if (teil1) {
        const TNetzFolge& kette = Rechennetz[1].Abgas;
        for (int k = 2; k <= MaxNetzPositionen && kette.Segment[k] != 0; ++k) {
            TBSegment& vor = blk.Seg[kette.Segment[k - 1]];
            blk.Seg[kette.Segment[k]].PReibung += vor.PAustritt;
            vor.PAustritt = 0;
        }
    }

    FuerAbgasSegmente([&](int i) {
        TBSegment& s = blk.Seg[i];
        s.PVerlust = s.S68 * s.PEintritt + s.SE * s.PReibung + s.S70 * s.PAustritt + s.S57 * s.PGZwischen +
                     s.S58 * s.PGInnen + s.S59 * s.PGMittel + s.SE * s.PZusatz + s.SE * s.PZugZahl + s.PRSSE +
                     blk.Lage[i].PASD;
        if (blk.Lage[i].Nachfolger == 0 && f_DueseVorhanden()) s.PVerlust += blk.Duese.Verlust;
        s.PNetto = s.PVerlust - s.PAuftrieb;
    });

    const TDruckKetten& ketten = DruckKetten(Feuerstaetten());
    const std::size_t anzahlKetten = ketten.Werz.size();
    TRaumStroemeListe raeume;
    ZuluftDrueckeSetzen(V, ketten.Werz, raeume);

    // Available and required draught at every segment inlet, from the last heat generator's
    // chain to the first; a shared segment keeps the first values it gets.
    const TKonzepE& konzept = EDaten->KonzepE;
    const double abzug = -f_MuendungAbzug(konzept.MuendWid.Art.Nr, konzept.MuendungE.PL.Wert);
    for (std::size_t c = 0; c < anzahlKetten; ++c) {
        const int n = ketten.Werz[c];
        const int* kette = ketten.Segmente.data() + ketten.Anfang[c];
        const int laenge = ketten.Anfang[c + 1] - ketten.Anfang[c];
        double netto = 0, auftrieb = 0;
        for (int k = 0; k < laenge; ++k) {
            const TBSegment& s = blk.Seg[kette[k]];
            netto += s.PNetto;
            auftrieb += s.PAuftrieb;
        }
        const TBIteration& it = blk.Iter[n];
        double davor = 0;
        for (int k = 0; k < laenge; ++k) {
            const int u = kette[k];
            TBSegment& s = blk.Seg[u];
            // From a segment that has its values on, the chain runs where an earlier one ran.
            if (Knotentabellen.Abgas[u].DruckFertig) break;
            s.PZVorh = abzug - netto;
            s.PAuftriebSumme = auftrieb;
            s.PZErf = davor + it.PW + it.PL;
            Knotentabellen.Abgas[u].DruckFertig = 1;
            davor += s.PNetto;
            netto -= s.PNetto;
            auftrieb -= s.PAuftrieb;
        }
    }

    const TAbschnittEintrag& s1 = Abschnitttabelle[f_AKIndexScho(1)];
    if (s1.AnzahlSeg >= 1) {
        blk.NLVPZVorh = blk.Seg[s1.Segment[1]].PZVorh;
        blk.NLVPZErf = blk.Seg[s1.Segment[1]].PZErf;
    }
    if (teil1 && blk.VarArt1 && f_Groesser(blk.NLV.Massenstrom, 0)) {
        blk.NLVPZErf = blk.NLVPZErf - blk.Iter[1].PW - blk.NLV.PVor + blk.NLV.PErf;
        blk.Iter[1].PW = blk.NLV.PErf - blk.NLV.PVor;
    }
}

void P_LuftDruckTerme(int V) {
    TBSystem& blk = BDaten->Block[V];
    const int j = blk.VarBit8 ? 1 : 0;
    if (Rechenprotokoll && V == 1) Rechenprotokoll->Clear();

    const double tRef = f_LuftTemperaturRef();
    const double rhoRef = f_LuftDichteRef();
    // Segments beyond the segment table's count are never used.
    const int anzahl = std::min(AnzahlSegmente, SegmenteMax);
    const std::vector<int>& luft = LuftKettenSegmente(anzahl);
    bool mitStrom = false;
    for (int i : luft) {
        TBSegment& s = blk.LuftSeg[i];
        if (s.Massenstrom == 0) continue;
        mitStrom = true;
        const double A = blk.LuftGeo[blk.LuftLage[i].Abschnitt].A;
        s.TM[j] = s.TE[j] = s.TA[j] = tRef;
        s.RhoM[j] = s.RhoE[j] = s.RhoA[j] = rhoRef;
        s.WM[j] = s.WE[j] = s.WA[j] = s.Massenstrom / (A * rhoRef);
    }
    if (!mitStrom) return;

    // The air in a gap or duct is buoyant against the same outside air as the flue gas: a
    // fixed 0 degC reference made still air at outside temperature in an annular gap press
    // about 0.6 Pa per metre against the flue, so the loop through an idle room-sealed
    // boiler (gap, boiler, flue, outlet) had a pressure from nothing and no balance.
    const double rhoAussen = blk.RhoL[j];
    for (int i : luft)
        if (blk.LuftSeg[i].Massenstrom != 0) LuftSegmentTerme(V, i, j, rhoAussen);

    const int feuer = Feuerstaetten();
    for (int n = feuer; n >= 1; --n) {
        if (!f_WerzAngeschlossen(n)) continue;
        const TNetzFolge& kette = Rechennetz[n].Luft;
        double summe = 0;
        for (int k = 1; k <= MaxNetzPositionen && kette.Segment[k] != 0; ++k) {
            const int v = kette.Segment[k];
            TBSegment& s = blk.LuftSeg[v];
            if (s.Massenstrom != 0) summe += s.PNetto;
            if (!Knotentabellen.Luft[v].LuftDruckFertig) {
                s.PZVorh = summe;
                s.PZErf = 0;
                Knotentabellen.Luft[v].LuftDruckFertig = 1;
            }
            // Appliances sharing their room's duct (air routing 23) each take its pressure.
            if (kette.FolgeKnotenArt[k] == 'W') blk.Iter[n].PL = s.PZVorh;
        }
    }
}

void P_ZuluftDruckSetzen(int V, int n) {
    TRaumStroemeListe raeume;
    ZuluftDruckSetzen(V, n, raeume);
}

namespace {

// What the air-supply pressure of heat generator n takes from the project alone: asked in
// every walk, the same while a system is solved.
struct TZuluftFest {
    bool Angeschlossen = false;
    int Raum = 0, Satz = 0, RaumSatz = -1;
    bool OhneVerbindungsstueck = false, ObereOeffnung = false, Kat100Luft = false;
    double Zul = 0, Faktor = 0, Beta = 0;
    int ZulArt = 0;
    int Anzahl = 0;             // heat generators of the room that are connected
    std::array<int, 100> Im{};  // and which, in the order of the room's list
};

TZuluftFest ZuluftFest(int n) {
    TZuluftFest f;
    const TEDaten& d = *EDaten;
    f.Angeschlossen = f_WerzAngeschlossen(n);
    f.Raum = f_RaumDesFeuers(n);
    f.Satz = f_WerzSatz(n);
    if (!f.Angeschlossen || !BDaten->LvbB.InRange(f.Raum)) return f;
    f.OhneVerbindungsstueck = f_AnschlussOhneVerbindungsstueck(f.Satz);
    // Asked only where the walk asks it: it may fill in the room's default value.
    if (f.OhneVerbindungsstueck) return f;
    f.Zul = f_ZulDruckdifferenzRaum(f.Raum);
    f.Faktor = f_LvbFaktorZuAbluft(f.Raum);
    f.RaumSatz = f_RaumSatzDesFeuers(n);
    if (d.E2B.WARaumES.InRange(f.RaumSatz))
        for (char c : d.E2B.WARaumES[f.RaumSatz].Text) {
            const int h = f_ZeichenZahl(c);
            if (f_WerzAngeschlossen(h) && f.Anzahl < static_cast<int>(f.Im.size())) f.Im[f.Anzahl++] = h;
        }
    f.ObereOeffnung = f_RaumObereOeffnungAktiv(f.Raum);
    if (f.ObereOeffnung) {
        f.Beta = d.WerzE.InRange(f.Satz) ? d.WerzE[f.Satz].Beta.Wert : 0;
        f.ZulArt = d.LvbE[f.Raum].RaumE[1].RZulArtE.Nr % 10;
    }
    f.Kat100Luft = f_WerzKat100Luft(f.Satz);
    return f;
}

// Taken once per run while it runs (its values stay for every system), else once per stretch
// the project is held for.
const TZuluftFest& ZuluftFestWerte(int n) {
    struct TImLauf {
        unsigned Lauf = 0;
        TZuluftFest Wert;
    };
    static std::array<TImLauf, 31> imLauf;
    static std::array<TFestwert<TZuluftFest>, 31> fest;
    static TZuluftFest frei;
    if (n < 0 || n > 30 || !TFestwertStand::Aktiv) {
        frei = ZuluftFest(n);
        return frei;
    }
    const std::size_t k = static_cast<std::size_t>(n);
    if (BerechnungLaeuft) {
        TImLauf& l = imLauf[k];
        if (l.Lauf != BerechnungsLauf) l = {BerechnungsLauf, ZuluftFest(n)};
        return l.Wert;
    }
    TFestwert<TZuluftFest>& f = fest[k];
    f([&] { return ZuluftFest(n); });
    return f.Wert;
}

void ZuluftDruckSetzen(int V, int n, const TZuluftFest& fest, TRaumStroemeListe& raeume);

void ZuluftDruckSetzen(int V, int n, TRaumStroemeListe& raeume) {
    ZuluftDruckSetzen(V, n, ZuluftFestWerte(n), raeume);
}

// Every walk asks the same heat generators' fixed values: while the project is held they stay
// where ZuluftFestWerte keeps them, so their places are looked up once.
void ZuluftDrueckeSetzen(int V, const std::vector<int>& werz, TRaumStroemeListe& raeume) {
    struct TPlaetze {
        unsigned Stand = 0, Lauf = 0;
        bool ImLauf = false, Behalten = false;
        std::vector<int> Werz;
        std::vector<const TZuluftFest*> Fest;
    };
    static TPlaetze p;
    if (TFestwertStand::Aktiv && (p.Stand != TFestwertStand::Stand || p.Lauf != BerechnungsLauf ||
                                  p.ImLauf != BerechnungLaeuft || p.Werz != werz)) {
        p.Stand = TFestwertStand::Stand;
        p.Lauf = BerechnungsLauf;
        p.ImLauf = BerechnungLaeuft;
        p.Werz = werz;
        p.Fest.clear();
        // Outside 0..30 ZuluftFestWerte hands out one place for every call.
        p.Behalten = std::all_of(werz.begin(), werz.end(), [](int n) { return n >= 0 && n <= 30; });
        if (p.Behalten)
            for (const int n : werz)
                p.Fest.push_back(&ZuluftFestWerte(n));
    }
    if (!TFestwertStand::Aktiv || !p.Behalten) {
        for (const int n : werz)
            ZuluftDruckSetzen(V, n, raeume);
        return;
    }
    for (std::size_t c = 0; c < werz.size(); ++c)
        ZuluftDruckSetzen(V, werz[c], *p.Fest[c], raeume);
}

void ZuluftDruckSetzen(int V, int n, const TZuluftFest& fest, TRaumStroemeListe& raeume) {
    if (!fest.Angeschlossen) return;
    TBSystem& blk = BDaten->Block[V];
    TEDaten& d = *EDaten;
    const int r = fest.Raum;
    if (!BDaten->LvbB.InRange(r)) return;
    TLvbB& raum = BDaten->LvbB[r];
    TBIteration& it = blk.Iter[n];

    if (fest.OhneVerbindungsstueck) {
        raum.PL = 0;
        raum.PLFaktor = 1;
        raum.PLSystem[V] = 0;
        return;
    }
    if (d.KonzepE.Luftversorgung.Nr == 2) {
        raum.PL = fest.Zul;
        raum.PLFaktor = fest.Faktor;
        raum.PLSystem[V] = raum.PL;
        return;
    }

    double mN = 0, mI = 0;
    if (Iterationsschritt == 1) {
        mN = blk.Werz[n].Massenstrom[2];
        mI = it.Massenstrom;
    } else {
        const int satz = fest.RaumSatz;
        if (d.E2B.WARaumES.InRange(satz)) {
            TRaumStroeme& summe = raeume[satz];
            if (!summe.Gesammelt) {
                for (int k = 0; k < fest.Anzahl; ++k) {
                    const int h = fest.Im[static_cast<std::size_t>(k)];
                    summe.mN += blk.Werz[h].Massenstrom[2];
                    summe.mI += blk.Iter[h].Massenstrom;
                }
                summe.Gesammelt = true;
            }
            mN = summe.mN;
            mI = summe.mI;
        }
    }
    it.Luftverhaeltnis = f_KleinerGleich(mN, 0) ? 1 : mI / mN;
    const double pzul = fest.Zul;
    const double F = fest.Faktor;
    if (fest.ObereOeffnung) {
        const double q = mI * fest.Beta / 1.2;
        double flaeche = 0;
        int fehlerKlein = 0, fehlerGross = 0;
        switch (fest.ZulArt) {
        case 2:
            flaeche = f_OeffnungFreieFlaeche(1, r);
            fehlerKlein = 11;
            fehlerGross = 12;
            break;
        case 3: {
            TLvbE& lvb = d.LvbE[r];
            flaeche = f_LuftleitungWertMitGitter(1, lvb.LKanE[1], 2, pzul, lvb.LKSubAbs[1].Nr,
                                                 raum.KanalOeffErg[1], lvb.LKanOeffE[1], raum.KanalErg[1]);
            fehlerKlein = 21;
            fehlerGross = 22;
            break;
        }
        default:
            break;
        }
        double h = fehlerKlein != 0 ? f_DruckverlustAusVolumenstrom(flaeche, q) : 0;
        if (fehlerKlein != 0) {
            const auto befund = [&](double verlust) {
                return f_Kleiner(verlust, 0) ? fehlerKlein : f_Groesser(verlust, pzul) ? fehlerGross : 0;
            };
            if (BDaten->ZuluftFehler == 0) BDaten->ZuluftFehler = befund(h);
            // The room is judged at its appliances' nominal air, not at a passing iterate of
            // the balance that may overshoot it.
            const double hNenn = f_DruckverlustAusVolumenstrom(flaeche, mN * fest.Beta / 1.2);
            if (BDaten->ZuluftFehlerRaum.InRange(r) && BDaten->ZuluftFehlerRaum[r] == 0)
                BDaten->ZuluftFehlerRaum[r] = befund(hNenn);
        }
        if (f_Kleiner(h, 0)) h = 0;
        raum.PL = h;
    } else {
        raum.PL = pzul;
    }
    raum.PLFaktor = F;
    raum.PLSystem[V] = f_ZulDruckdifferenzNachLast(V, mI, it.Luftverhaeltnis);

    if (blk.VarArt == 1 && r == 1) {
        const TBNebenluft& nlv = static_cast<const TBBloecke&>(BDaten->Block)[V & ~1].NLV;
        const double t = nlv.Massenstrom, mb = nlv.MassenstromAbgas;
        if (f_Groesser(t, 0) && f_Groesser(mb, 0))
            raum.PLSystem[V] = raum.PLSystem[V] * std::pow(t / (0.9 * mb) + 1, raum.PLFaktor);
    }

    if (d.KonzepE.Luftfuehrung.Nr == 12)
        it.PL += raum.PLSystem[V];
    else if (fest.Kat100Luft)
        it.PL = 0;
    else
        it.PL = raum.PLSystem[V];
}

} // namespace

} // namespace ofenix
