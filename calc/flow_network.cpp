#include "calc/flow_network.h"

#include "calc/calc_state.h"
#include "common/numbers.h"
#include "components/cross_sections.h"
#include "model/calc_data.h"
#include "model/component_rules.h"
#include "model/element_assignment.h"
#include "model/element_numbering.h"
#include "model/project_record.h"
#include "model/remarks.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace ofenix {

namespace {

constexpr int LetzterPfadLesePlatz = MaxWegPositionen - 1; // the network reads paths up to 135
constexpr double Segmentlaenge = 1e10;                     // m; one segment per section in practice

int Feuerstaetten() {
    return std::clamp(f_AnzahlFeuerstaetten(), 0, 30);
}

// The network outgrew the segment records or a chain: the run goes on with what fits.
void NetzZuGross() {
    BDaten->Fehler = 1;
    static const int alle[] = {99};
    P_BemerkungMelden(NetzZuGrossMeldung, alle, {}, true, 0);
}

// Appends a position to a path under construction and links the previous one to it.
class TWegSchreiber {
  public:
    explicit TWegSchreiber(TWegFolge& weg) : Weg(weg) {}

    void Anhaengen(int element, char art, int knoten, char knotenArt) {
        if (p >= MaxWegPositionen) return;
        ++p;
        Weg.Element[p] = element;
        Weg.Art[p] = art;
        Weg.Knoten[p] = knoten;
        Weg.KnotenArt[p] = knotenArt;
        if (p >= 2) {
            Weg.FolgeKnoten[p - 1] = knoten;
            Weg.FolgeKnotenArt[p - 1] = knotenArt;
        }
        P_NlvKnotenEinfuegen(p, Weg);
    }

    int Position() const { return p; }

    void Abschliessen(char folgeArt) {
        if (p < 1) return;
        Weg.FolgeKnoten[p] = 0;
        Weg.FolgeKnotenArt[p] = folgeArt;
    }

  private:
    TWegFolge& Weg;
    int p = 0;
};

void PositionLeeren(TWegFolge& w, int p) {
    w.Element[p] = 0;
    w.Art[p] = 0;
    w.Knoten[p] = 0;
    w.KnotenArt[p] = 0;
    w.FolgeKnoten[p] = 0;
    w.FolgeKnotenArt[p] = 0;
}

int LetztesElement(const TWegFolge& w) {
    for (int p = MaxWegPositionen; p >= 1; --p)
        if (w.Element[p] >= 1) return p;
    return 0;
}

// Reverses positions 1..n and swaps the roles of beginning and end node.
void WegUmkehren(TWegFolge& w) {
    const int n = LetztesElement(w);
    const TWegFolge alt = w;
    for (int d = 1; d <= n; ++d) {
        const int q = n - d + 1;
        w.Element[d] = alt.Element[q];
        w.Art[d] = alt.Art[q];
        w.Knoten[d] = alt.FolgeKnoten[q];
        w.KnotenArt[d] = alt.FolgeKnotenArt[q];
        w.FolgeKnoten[d] = alt.Knoten[q];
        w.FolgeKnotenArt[d] = alt.KnotenArt[q];
    }
}

void ErsteAlsLuftStart(TWegFolge& w, char art) {
    if (LetztesElement(w) < 1) return;
    w.Knoten[1] = 0;
    w.KnotenArt[1] = art;
}

// Collecting pieces of level e from position von to bis, in the order the level lists them.
std::string SammelStuecke(int e, int von, int bis) {
    if (f_AnzahlSammelVerb(e) < von) return {};
    return P_SammelVerbBereich(e, von, bis);
}

void AbgaswegAufbauen(int n) {
    TStroemungsweg& sw = Stroemungswege[n];
    const TKonzepE& k = EDaten->KonzepE;
    const int ebene = f_EbeneDesFeuers(n);
    sw.Ebene = ebene;
    const int b = f_FeuerInEbene(ebene, n);
    const int c = k.VerbSubAbs.InRange(ebene) ? k.VerbSubAbs[ebene].Nr : 0;

    TWegSchreiber w(sw.Abgasweg);
    w.Anhaengen(f_AKIndexVerb(f_AnschlussVerbNr(ebene, b)), 'V', n, 'W');

    // Towards the chimney: the pieces up to the own junction, then those before the first one.
    const bool kaskadenEnde = f_EbeneArtK(ebene) && b == f_AnzahlFeuerInEbene(ebene);
    const std::string bis = SammelStuecke(ebene, c, b + c - 1);
    for (auto it = bis.rbegin(); it != bis.rend(); ++it) {
        const int stueck = f_ZeichenZahl(*it);
        const int knoten = f_KnotenAmSammelVerb(stueck);
        char art = 'U';
        if (knoten != 0) art = w.Position() + 1 == 2 && !kaskadenEnde ? 'T' : 'D';
        w.Anhaengen(f_AKIndexVerb(stueck), 'V', knoten, art);
    }
    if (c > 1) {
        const std::string vor = SammelStuecke(ebene, 1, c - 1);
        for (auto it = vor.rbegin(); it != vor.rend(); ++it) {
            const int stueck = f_ZeichenZahl(*it);
            w.Anhaengen(f_AKIndexVerb(stueck), 'V', f_KnotenAmSammelVerb(stueck), 'U');
        }
    }

    const int ebenen = f_AnzahlEbenen();
    const bool nlvAmFuss = f_NLVVorhanden() && k.NLV.EinbauOrt.Nr == 12;
    for (int e = ebene; e <= ebenen; ++e) {
        char art = 'D';
        if (e == ebene) art = ebene == 1 && nlvAmFuss ? 'X' : 'T';
        w.Anhaengen(f_AKIndexScho(e), 'S', e, art);
    }
    for (int f = 2; f <= k.SchoSubAbs.Nr; ++f)
        w.Anhaengen(f_AKIndexScho(ebenen + f - 1), 'S', 0, 'U');
    if (k.Verlaengerung.Wert == 2) w.Anhaengen(f_AKIndexScho(33), 'S', 0, 'U');
    w.Abschliessen('F');
}

void LuftwegAufbauen(int n) {
    TStroemungsweg& sw = Stroemungswege[n];
    TWegFolge& luft = sw.Luftweg;
    const int fuehrung = EDaten->KonzepE.Luftfuehrung.Nr;
    switch (fuehrung) {
    case 12:
    case 22:
        luft = sw.Abgasweg;
        for (int p = 1; p <= MaxWegPositionen; ++p)
            if (luft.Art[p] == 'S') PositionLeeren(luft, p);
        WegUmkehren(luft);
        ErsteAlsLuftStart(luft, fuehrung == 12 ? 'R' : 'F');
        break;
    case 21:
    case 26: {
        luft = sw.Abgasweg;
        bool belueftet = true;
        for (int p = 1; p <= MaxWegPositionen; ++p) {
            if (luft.Art[p] != 'S') continue;
            belueftet = belueftet && f_LuftspaltBelueftet(luft.Element[p]);
            if (!belueftet) PositionLeeren(luft, p);
        }
        WegUmkehren(luft);
        ErsteAlsLuftStart(luft, 'F');
        break;
    }
    case 23: {
        const int raum = f_RaumDesFeuers(n);
        const int kanaele = f_LuftkanalAnzahl(raum);
        if (kanaele < 1) break;
        for (int j = 1; j <= kanaele; ++j) {
            luft.Element[j] = LuftElementBasis[raum] + j;
            luft.Art[j] = 'L';
            luft.Knoten[j] = 0;
            luft.KnotenArt[j] = 'U';
            luft.FolgeKnoten[j] = 0;
            luft.FolgeKnotenArt[j] = 'U';
        }
        luft.KnotenArt[1] = 'F';
        luft.FolgeKnotenArt[kanaele] = 'W';
        luft.FolgeKnoten[kanaele] = n;
        break;
    }
    case 24: {
        const int ebene = sw.Ebene;
        const int b = f_FeuerInEbene(ebene, n);
        const int c = EDaten->KonzepE.VerbSubAbs.InRange(ebene) ? EDaten->KonzepE.VerbSubAbs[ebene].Nr : 0;
        int p = 1;
        luft.Element[p] = f_AKIndexVerb(f_AnschlussVerbNr(ebene, b));
        luft.Art[p] = 'V';
        luft.Knoten[p] = n;
        luft.KnotenArt[p] = 'W';
        const std::string bis = SammelStuecke(ebene, c, b + c - 1);
        luft.FolgeKnoten[p] = bis.empty() ? 0 : f_KnotenAmSammelVerb(f_ZeichenZahl(bis.back()));
        luft.FolgeKnotenArt[p] = 'T';
        // The pieces behind the own junction, outwards.
        const std::string alle = P_SammelVerbDerEbene(ebene);
        const int vorne =
            static_cast<int>(std::min(alle.size(), static_cast<std::size_t>(std::max(b + c - 1, 0))));
        for (std::size_t i = static_cast<std::size_t>(vorne); i < alle.size() && p < MaxWegPositionen; ++i) {
            const int stueck = f_ZeichenZahl(alle[i]);
            ++p;
            luft.Element[p] = f_AKIndexVerb(stueck);
            luft.Art[p] = 'V';
            luft.Knoten[p] = luft.FolgeKnoten[p - 1];
            luft.KnotenArt[p] = luft.FolgeKnotenArt[p - 1];
            luft.FolgeKnoten[p] = f_KnotenAmSammelVerb(stueck);
            luft.FolgeKnotenArt[p] = 'D';
        }
        const int raum = f_RaumDesFeuers(n);
        const int kanaele = raum >= 1 ? f_LuftkanalAnzahl(raum) : 0;
        for (int j = kanaele; j >= 1 && p < MaxWegPositionen; --j) {
            ++p;
            luft.Element[p] = LuftElementBasis[raum] + j;
            luft.Art[p] = 'L';
            if (j == kanaele) {
                luft.Knoten[p] = luft.FolgeKnoten[p - 1];
                luft.KnotenArt[p] = luft.FolgeKnotenArt[p - 1];
            } else {
                luft.Knoten[p] = 0;
                luft.KnotenArt[p] = 'U';
            }
            luft.FolgeKnoten[p] = 0;
            luft.FolgeKnotenArt[p] = j == 1 ? 'F' : 'U';
        }
        WegUmkehren(luft);
        break;
    }
    default:
        break;
    }
}

// Segments 1..AnzahlSeg, or the parts before and after a secondary-air device: 1 for a
// length of 0 or less, else one per step length begun.
int SegmentAnzahl(double laenge) {
    if (f_KleinerGleich(laenge, 0)) return 1;
    return f_ZuGanzzahl((laenge - 1e-9) / Segmentlaenge) + 1;
}

void EintragFuellen(int index, char art, int geo, int bauart, int luftraumart, int& zaehler) {
    TAbschnittEintrag& e = Abschnitttabelle[index];
    const TEDaten& d = *EDaten;
    e.Art = art;
    e.MitNLV = f_NlvAnAbschnitt(index) ? 1 : 0;
    const bool mitGeo = d.AKGeoE.InRange(geo);
    if (e.MitNLV) {
        int vor = SegmentAnzahl(mitGeo ? d.AKGeoE[geo].LvorNLV.Wert : 0);
        int nach = SegmentAnzahl(mitGeo ? d.AKGeoE[geo].LnachNLV.Wert : 0);
        const int summe = vor + nach;
        if (summe > 10) {
            if (vor > nach) {
                vor = vor * 10 / summe;
                nach = 10 - vor;
            } else {
                nach = nach * 10 / summe;
                vor = 10 - nach;
            }
        }
        e.AnzahlVorNLV = vor;
        e.AnzahlNachNLV = nach;
        e.AnzahlSeg = vor + nach;
    } else {
        e.AnzahlVorNLV = 0;
        e.AnzahlNachNLV = 0;
        e.AnzahlSeg = std::min(SegmentAnzahl(mitGeo ? d.AKGeoE[geo].L.Wert : 0), 10);
    }
    for (int s = 1; s <= e.AnzahlSeg; ++s) {
        if (zaehler >= SegmenteMax) {
            // No record left: the section keeps the segments it got.
            e.AnzahlSeg = s - 1;
            NetzZuGross();
            break;
        }
        e.Segment[s] = ++zaehler;
    }
    e.Luftraumart = luftraumart;
    const int material = d.RiSpaMatB.InRange(index) ? d.RiSpaMatB[index] : 0;
    e.Spaltart = -1;
    if (luftraumart == 1 || luftraumart == 2) {
        if (material == 520) e.Spaltart = 1;
        if (material == 530) e.Spaltart = 2;
    }
    e.Kategorie = bauart > 0 && d.AKManE.InRange(bauart) ? d.AKManE[bauart].Kategorie.Nr : 0;
}

// Section index (or air-duct number) of each position of the chain being written.
rtl::Array<std::int32_t, 1, MaxNetzPositionen> KettenElemente;

// Writes chain `folge` of a network way from path `weg`. Luft: air side (every position of
// kind L, S or V with all its segments; gap sections of kind 2 taken downwards).
void NetzKetteAufbauen(const TWegFolge& weg, TNetzFolge& folge, bool luft) {
    int b = 0;
    bool verworfen = false;
    for (int p = 1; p <= LetzterPfadLesePlatz && !verworfen; ++p) {
        const int element = weg.Element[p];
        if (element == 0) break;
        if (!Abschnitttabelle.InRange(element)) continue;
        const TAbschnittEintrag& e = Abschnitttabelle[element];
        int von = 1, bis = e.AnzahlSeg;
        if (luft) {
            if (weg.Art[p] != 'L' && weg.Art[p] != 'S' && weg.Art[p] != 'V') continue;
        } else if (weg.KnotenArt[p] == 'N') {
            von = e.AnzahlVorNLV + 1;
            bis = e.AnzahlVorNLV + e.AnzahlNachNLV;
        } else if (weg.FolgeKnotenArt[p] == 'N') {
            bis = e.AnzahlVorNLV;
        }
        bis = std::min(bis, e.AnzahlSeg);
        const bool abwaerts = luft && e.Spaltart == 2;
        for (int k = von; k <= bis; ++k) {
            if (b >= MaxNetzPositionen) {
                verworfen = true;
                break;
            }
            ++b;
            folge.Segment[b] = e.Segment[abwaerts ? bis - (k - von) : k];
            folge.Art[b] = weg.Art[p];
            const bool erstes = k == von, letztes = k == bis;
            folge.Knoten[b] = erstes ? weg.Knoten[p] : 0;
            folge.KnotenArt[b] = erstes ? weg.KnotenArt[p] : 'U';
            folge.FolgeKnoten[b] = letztes ? weg.FolgeKnoten[p] : 0;
            folge.FolgeKnotenArt[b] = letztes ? weg.FolgeKnotenArt[p] : 'U';
            KettenElemente[b] = element;
        }
    }
    if (verworfen) NetzZuGross();
}

int KettenLaenge(const TNetzFolge& folge) {
    int n = 0;
    while (n < MaxNetzPositionen && folge.Segment[n + 1] != 0)
        ++n;
    return n;
}

void KetteLeeren(TNetzFolge& folge) {
    const int n = KettenLaenge(folge);
    for (int k = 1; k <= n; ++k) {
        folge.Segment[k] = 0;
        folge.Art[k] = 0;
        folge.Knoten[k] = 0;
        folge.KnotenArt[k] = 0;
        folge.FolgeKnoten[k] = 0;
        folge.FolgeKnotenArt[k] = 0;
    }
}

// The highest system a run of this project can calculate: 15 by the single-appliance
// method, 4 per appliance plus 3 by the several-appliance method. Blocks above it never
// hold results, so they are not written: every block written is one a run keeps, and a run
// of one appliance touches 16 blocks instead of 124.
int LetztesSystem() {
    if (f_RechneNachTeil1()) return 15;
    return std::min(4 * Feuerstaetten() + 3, SystemeMax);
}

// Topology of the chains, gathered side by side and then copied into every result block a
// run can calculate: each segment once per block, however many chains pass it. The scratch
// records stay between builds; only those of the segments listed are read.
struct TTopologie {
    std::vector<TBLage> Lage = std::vector<TBLage>(SegmenteMax + 1);
    std::vector<std::uint8_t> Belegt = std::vector<std::uint8_t>(SegmenteMax + 1);
    std::vector<int> Segmente; // the segments written, each once, in no particular order
    bool Dummy = false;

    void Leeren() {
        for (int s : Segmente)
            Belegt[static_cast<std::size_t>(s)] = 0;
        Segmente.clear();
        Lage[0] = TBLage{};
        Dummy = false;
    }
};

TTopologie& Topologie() {
    static TTopologie t;
    t.Leeren();
    return t;
}

void TopologieSchreiben(const TNetzFolge& folge, TTopologie& t) {
    const int n = KettenLaenge(folge);
    for (int k = 1; k <= n; ++k) {
        const TAbschnittEintrag& e = Abschnitttabelle[KettenElemente[k]];
        const int s = folge.Segment[k];
        TBLage& l = t.Lage[s];
        l.Abschnitt = KettenElemente[k];
        l.Luftraumart = e.Luftraumart;
        l.Spaltart = e.Spaltart;
        l.Knoten = folge.Knoten[k];
        l.KnotenArt = folge.KnotenArt[k];
        l.FolgeKnoten = folge.FolgeKnoten[k];
        l.FolgeKnotenArt = folge.FolgeKnotenArt[k];
        l.Vorgaenger = k > 1 ? folge.Segment[k - 1] : 0;
        l.Nachfolger = k < MaxNetzPositionen ? folge.Segment[k + 1] : 0;
        if (s >= 1 && !t.Belegt[s]) t.Segmente.push_back(s);
        t.Belegt[s] = 1;
    }
    // Empty positions all link the dummy record; the last of them, at 1360, wins.
    if (n < MaxNetzPositionen) {
        t.Lage[0].Vorgaenger = folge.Segment[MaxNetzPositionen - 1];
        t.Lage[0].Nachfolger = 0;
        t.Dummy = true;
    }
}

bool GleicheTopologie(const TBLage& a, const TBLage& b) {
    return a.Abschnitt == b.Abschnitt && a.Luftraumart == b.Luftraumart && a.Spaltart == b.Spaltart &&
           a.Knoten == b.Knoten && a.KnotenArt == b.KnotenArt && a.FolgeKnoten == b.FolgeKnoten &&
           a.FolgeKnotenArt == b.FolgeKnotenArt && a.Vorgaenger == b.Vorgaenger && a.Nachfolger == b.Nachfolger;
}

// Whether block V holds the topology already.
bool Enthaelt(const TTopologie& t, bool luft, int V) {
    const TBSystem& b = static_cast<const TBBloecke&>(BDaten->Block)[V];
    const auto& lage = luft ? b.LuftLage : b.Lage;
    for (int s : t.Segmente)
        if (!GleicheTopologie(lage[s], t.Lage[s])) return false;
    return !t.Dummy || (lage[0].Vorgaenger == t.Lage[0].Vorgaenger && lage[0].Nachfolger == 0);
}

void TopologieVerteilen(const TTopologie& t, bool luft) {
    if (t.Segmente.empty() && !t.Dummy) return;
    const int bis = LetztesSystem();
    // A run builds the network three times (input check, calculation, check of the
    // results). Blocks are only ever cleared or written all together, and copied within a
    // run, so where the first and the last hold this topology every block does.
    if (Enthaelt(t, luft, 0) && Enthaelt(t, luft, bis)) return;
    for (int V = 0; V <= bis; ++V) {
        auto& lage = luft ? BDaten->Block[V].LuftLage : BDaten->Block[V].Lage;
        for (int s : t.Segmente) {
            const TBLage& q = t.Lage[s];
            TBLage& l = lage[s];
            l.Abschnitt = q.Abschnitt;
            l.Luftraumart = q.Luftraumart;
            l.Spaltart = q.Spaltart;
            l.Knoten = q.Knoten;
            l.KnotenArt = q.KnotenArt;
            l.FolgeKnoten = q.FolgeKnoten;
            l.FolgeKnotenArt = q.FolgeKnotenArt;
            l.Vorgaenger = q.Vorgaenger;
            l.Nachfolger = q.Nachfolger;
        }
        if (t.Dummy) {
            lage[0].Vorgaenger = t.Lage[0].Vorgaenger;
            lage[0].Nachfolger = 0;
        }
    }
}

// Counts the builds of the calculation network: what is kept of it holds while it stays.
unsigned NetzStand = 1;

// f_NetzVorgaenger's answers while a run lasts, per segment: from the network's build at the
// run's start to the run's end nothing changes the network.
struct TVorgaengerLauf {
    unsigned Netz = 0;
    int t = 0;
    int Vorgaenger = 0;
};
std::vector<TVorgaengerLauf> VorgaengerLauf;

} // namespace

int f_LuftkanalAnzahl(int r) {
    if (!EDaten->LvbE.InRange(r)) return 0;
    return std::clamp(EDaten->LvbE[r].LKSubAbs[3].Nr, 0, 3);
}

bool f_LuftspaltBelueftet(int k) {
    const int art = f_SchornsteinLuftraumArt(k);
    return (art == 1 || art == 2) && EDaten->RiSpaMatB.InRange(k) && EDaten->RiSpaMatB[k] == 530;
}

void P_NetzAufbauen() {
    // Inside a stretch already held the answers kept stay in force; otherwise one stretch
    // for the build alone.
    struct THalten {
        const bool Eigen = !TFestwertStand::Aktiv;
        THalten() {
            if (Eigen) P_ProjektFesthalten(true);
        }
        ~THalten() {
            if (Eigen) P_ProjektFesthalten(false);
        }
    } halten;
    P_StroemungswegeAufbauen();
    P_AbschnittTabelleAufbauen();
    P_RechenNetzAufbauen();
}

void P_StroemungswegeAufbauen() {
    // A path holds nothing after its last element (cleared positions inside it are empty
    // too), so clearing up to there leaves it as empty as the state reset does.
    for (TStroemungsweg& w : Stroemungswege) {
        w.Ebene = 0;
        for (TWegFolge* weg : {&w.Abgasweg, &w.Luftweg})
            for (int p = LetztesElement(*weg); p >= 1; --p)
                PositionLeeren(*weg, p);
    }
    P_AbgaswegeAufbauen();
    LuftElementBasis = {};
    int m = 0;
    const int feuer = Feuerstaetten();
    for (int n = 1; n <= feuer; ++n)
        for (int p = 1; p <= MaxWegPositionen; ++p)
            m = std::max(m, Stroemungswege[n].Abgasweg.Element[p]);
    const int raeume = std::min(f_AnzahlAufstellraeume(), 30);
    for (int r = 1; r <= raeume; ++r) {
        LuftElementBasis[r] = m;
        m += f_LuftkanalAnzahl(r);
    }
    P_LuftwegeAufbauen();
}

void P_AbgaswegeAufbauen() {
    const int feuer = Feuerstaetten();
    for (int n = 1; n <= feuer; ++n)
        AbgaswegAufbauen(n);
}

void P_LuftwegeAufbauen() {
    const int feuer = Feuerstaetten();
    for (int n = 1; n <= feuer; ++n)
        LuftwegAufbauen(n);
}

void P_AbschnittTabelleAufbauen() {
    for (TAbschnittEintrag& e : Abschnitttabelle)
        e = TAbschnittEintrag{};
    int zaehler = 0;

    TSchoListe scho;
    P_SchoListeFuellen(scho);
    for (int k : scho)
        if (k >= 0)
            EintragFuellen(f_AKIndexScho(k), 'S', f_SGeoSatz(k), f_BauartSatz(f_AKIndexScho(k)),
                           f_SchornsteinLuftraumArt(k), zaehler);
    TVerbListe verb;
    P_VerbListeFuellen(verb);
    for (int v : verb)
        if (v >= 0) {
            const int index = f_AKIndexVerb(v);
            EintragFuellen(index, 'V', f_VGeoSatz(v), f_BauartSatz(index), f_VerbLuftraumArt(v), zaehler);
        }

    const TKonzepE& k = EDaten->KonzepE;
    if (k.Luftversorgung.Nr == 2 && (k.Luftfuehrung.Nr == 23 || k.Luftfuehrung.Nr == 24)) {
        ErstesLuftSegment = {};
        const int raeume = std::min(f_AnzahlAufstellraeume(), 30);
        for (int r = 1; r <= raeume; ++r) {
            ErstesLuftSegment[r] = zaehler;
            const int kanaele = f_LuftkanalAnzahl(r);
            for (int j = 1; j <= kanaele; ++j) {
                const int index = LuftElementBasis[r] + j;
                if (!Abschnitttabelle.InRange(index)) break;
                TAbschnittEintrag& e = Abschnitttabelle[index];
                e.Art = 'L';
                e.AnzahlSeg = 1;
                if (zaehler >= SegmenteMax) {
                    e.AnzahlSeg = 0;
                    NetzZuGross();
                } else {
                    e.Segment[1] = ++zaehler;
                }
                e.Luftraumart = -1;
                e.Spaltart = 2;
                e.Kategorie = 0;
            }
        }
    }
    AnzahlSegmente = zaehler;
}

void P_RechenNetzAufbauen() {
    if (++NetzStand == 0) {
        VorgaengerLauf.clear();
        NetzStand = 1;
    }
    // Every chain is written from position 1 without gaps, so what a chain holds ends at its
    // first empty position: clearing up to there leaves the whole chain empty, as the state
    // reset leaves it, without touching the 2 x 1360 positions of each of 30 chains.
    for (TNetzweg& w : Rechennetz) {
        w.Ebene = 0;
        KetteLeeren(w.Abgas);
        KetteLeeren(w.Luft);
    }
    P_AbgasNetzAufbauen();
    P_LuftNetzAufbauen();
}

void P_AbgasNetzAufbauen() {
    TTopologie& topologie = Topologie();
    const int feuer = Feuerstaetten();
    for (int n = 1; n <= feuer; ++n) {
        TNetzweg& netz = Rechennetz[n];
        netz.Ebene = Stroemungswege[n].Ebene;
        NetzKetteAufbauen(Stroemungswege[n].Abgasweg, netz.Abgas, false);
        TopologieSchreiben(netz.Abgas, topologie);
    }
    TopologieVerteilen(topologie, false);
}

void P_LuftNetzAufbauen() {
    TTopologie& topologie = Topologie();
    const int feuer = Feuerstaetten();
    for (int n = 1; n <= feuer; ++n) {
        TNetzweg& netz = Rechennetz[n];
        NetzKetteAufbauen(Stroemungswege[n].Luftweg, netz.Luft, true);
        TopologieSchreiben(netz.Luft, topologie);
    }
    TopologieVerteilen(topologie, true);
}

void P_VerbImWerzWeg(int n, std::string& Verb) {
    Verb.clear();
    if (n < 1 || n > Feuerstaetten()) return;
    const TWegFolge& weg = Stroemungswege[n].Abgasweg;
    for (int p = 1; p <= MaxWegPositionen && weg.Element[p] != 0; ++p) {
        if (weg.Art[p] != 'V') continue;
        Verb += f_ZahlZeichen(f_VerbNrAusAKIndex(weg.Element[p]));
        if (weg.FolgeKnoten[p] != 0) break;
    }
}

unsigned f_NetzStand() {
    return NetzStand;
}

int f_NetzVorgaenger(int s, int t) {
    const auto suche = [s, t] {
        // The highest-numbered heat generator's chain that has one decides: searched from it
        // down.
        for (int n = Feuerstaetten(); n >= 1; --n) {
            const TNetzFolge& f = Rechennetz[n].Abgas;
            for (int k = 2; k <= MaxNetzPositionen && f.Segment[k] != 0; ++k)
                if (f.Segment[k] == t && f.Segment[k - 1] != s) return f.Segment[k - 1];
        }
        return 0;
    };
    // Asked for every junction in every step; the network stays while a system is solved, and
    // while a run lasts.
    struct TAntwort {
        int t = 0;
        int Vorgaenger = 0;
    };
    if (s < 0 || s > SegmenteMax) return suche();
    if (BerechnungLaeuft) {
        const std::size_t i = static_cast<std::size_t>(s);
        if (VorgaengerLauf.size() <= i) VorgaengerLauf.resize(static_cast<std::size_t>(SegmenteMax) + 1);
        TVorgaengerLauf& l = VorgaengerLauf[i];
        if (l.Netz != NetzStand || l.t != t) l = {NetzStand, t, suche()};
        return l.Vorgaenger;
    }
    static std::vector<TFestwert<TAntwort>> fest(SegmenteMax + 1);
    TFestwert<TAntwort>& f = fest[static_cast<std::size_t>(s)];
    TAntwort a = f([&] { return TAntwort{t, suche()}; });
    if (a.t != t) {
        a = {t, suche()};
        if (f.Stand == TFestwertStand::Stand) f.Wert = a;
    }
    return a.Vorgaenger;
}

int f_LetztesLuftwegElement(int n) {
    if (!Stroemungswege.InRange(n)) return 0;
    return LetztesElement(Stroemungswege[n].Luftweg);
}

} // namespace ofenix
