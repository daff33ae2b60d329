/*
 * Derives element numbers from the level codes of the open project's concept and answers the
 * reverse questions by searching strings built from those numbers. The counts of one level feed
 * sums over the levels below it, which give the offset where its numbers start; inside a level,
 * position 1 has the highest number. Inverse queries rebuild a level's string and look up one
 * character, so the order in which a string is built decides the position they report. EDaten must
 * be set before any of this is asked. Between P_ProjektFesthalten(true) and (false) some answers
 * are kept, and the project must not change.
 */
#include "model/element_numbering.h"

#include "common/numbers.h"
#include "model/common_data.h"
#include "model/project_record.h"
#include "model/shell_services.h"

#include <algorithm>
#include <array>

namespace ofenix {

namespace {

constexpr int MaxEbenen = 30;

const TKonzepE& Konzept() { return EDaten->KonzepE; }

// Levels beyond the arrays' 30 do not exist, whatever a damaged file says.
int L() { return std::clamp(Konzept().xAnzE.Nr, 0, MaxEbenen); }

// Occupancy code of level n: kind x 100 + count.
int Code(int n) { return n >= 1 && n <= MaxEbenen ? Konzept().AnzWiE[n].Nr : 0; }

// Collecting sections between the chimney and the level's first junction node.
int V(int n) { return n >= 1 && n <= MaxEbenen ? Konzept().VerbSubAbs[n].Nr : 0; }

// Levels above L give 0 here whatever their record holds, although Code still reads it. Code 203
// is kind 2 with 3 appliances and gives 3.
int c(int n) {
    if (n < 1 || n > L()) return 0;
    const int code = Code(n);
    return code < 1 ? 0 : code % 100;
}

// Collecting sections of level n. A level that is not of kind 1 has one fewer, because its last
// appliance's own piece ends the pipe: with 3 appliances and V = 1, code 103 gives 3 and code 203
// gives 2. A remainder below 1 is not reduced again, so code 201 with V = 0 gives 0, not -1.
int s(int n) {
    if (n < 1) return -1;
    const int r = c(n) + V(n) - 1;
    if (Code(n) / 100 == 1) return r;
    return r >= 1 ? r - 1 : r;
}

int v(int n) { return c(n) + s(n); }
// Junction nodes of level n. With V = 1, code 103 gives 3 - 1 + 1 = 3, a node for each appliance,
// and code 203 gives 2.
int j(int n) { return s(n) - V(n) + 1; }

// Sums over the levels below n.
int P(int n) {
    int summe = 0;
    for (int i = 1; i < n; ++i) summe += c(i);
    return summe;
}
int Q(int n) {
    int summe = 0;
    for (int i = 1; i < n; ++i) summe += v(i);
    return summe;
}
int J(int n) {
    int summe = 0;
    for (int i = 1; i < n; ++i) summe += j(i);
    return summe;
}

// The upper bound is applied last, so a count of 0 yields 0 and not 1. f_FeuerNrInEbene and
// f_SammelVerbNr therefore answer 0 themselves before they get here.
int Klemme(int k, int anzahl) {
    if (k < 1) k = 1;
    if (k > anzahl) k = anzahl;
    return k;
}

bool Enthaelt(const std::string& elemente, int nr) {
    return elemente.find(f_ZahlZeichen(nr)) != std::string::npos;
}

// Place counted from 1, or 0 when absent. The byte offset equals the element's place only because
// every element is a single character.
int Position(const std::string& elemente, int nr) {
    const auto pos = elemente.find(f_ZahlZeichen(nr));
    return pos == std::string::npos ? 0 : static_cast<int>(pos) + 1;
}

// Empty when bis is below von, which is how a count of 0 becomes an empty string.
std::string Folge(int von, int bis) {
    std::string out;
    for (int i = von; i <= bis; ++i) out += f_ZahlZeichen(i);
    return out;
}

} // namespace

bool TFestwertStand::Aktiv = false;
unsigned TFestwertStand::Stand = 0;

// Both calls advance the stand, so an answer kept in one stretch cannot match in the next. Aktiv
// is a plain flag and does not count: with nested calls the first (false) ends the holding for
// all.
void P_ProjektFesthalten(bool An) {
    TFestwertStand::Aktiv = An;
    // Never 0, the stand of a value not yet kept.
    if (++TFestwertStand::Stand == 0) TFestwertStand::Stand = 1;
}

// ---- predicates

bool f_IstEFB() { return f_AnzahlFeuerstaetten() == 1; }
// The plain opposite of f_IstEFB, so a system without any appliance counts here too and is
// calculated by part 2.
bool f_IstMFB() { return !f_IstEFB(); }
bool f_EfbNachTeil2Waehlbar() { return f_IstStandardversion() || f_IstKundenversion11(); }
// Where the choice exists, a single appliance goes by part 2 unless BerEfbAlsEfb is 2; an unset
// value therefore means part 2.
bool f_EfbAlsMfbRechnen() { return f_EfbNachTeil2Waehlbar() && AktComData3.BerEfbAlsEfb.Nr != 2; }
bool f_RechneNachTeil1() {
    static TFestwert<bool> fest;
    return fest([] { return f_IstEFB() && !f_EfbAlsMfbRechnen(); });
}
bool f_RechneNachTeil2() { return !f_RechneNachTeil1(); }
bool f_IstLuftfuehrung21() { return Konzept().Luftfuehrung.Nr == 21; }
bool f_IstLuftfuehrung26() { return Konzept().Luftfuehrung.Nr == 26; }

// The range test comes before the array access; a number outside 1..30 counts as not connected.
bool f_WerzAngeschlossen(int n) {
    return n >= 1 && n <= 30 && EDaten->WerzIstAngeschlossen[n].Wert == 2;
}

int f_AnzahlAngeschlosseneWerz() {
    const int anzahl = f_AnzahlFeuerstaetten();
    int angeschlossen = 0;
    for (int n = 1; n <= anzahl; ++n)
        if (f_WerzAngeschlossen(n)) ++angeschlossen;
    return angeschlossen;
}

// Without the choice a system is a house system whatever the record says. With it, a value other
// than 1 or 2 makes both this and f_IstIndustrieanlage false.
bool f_IstHausanlage() { return !f_HausIndustrieMoeglich() || Konzept().HausIndustrie.Nr == 1; }
bool f_IstIndustrieanlage() { return f_HausIndustrieMoeglich() && Konzept().HausIndustrie.Nr == 2; }
bool f_EineEbene() { return L() == 1; }
bool f_EinzelFeuerInEbene(int n) { return Code(n) % 100 == 1; }
bool f_EbeneArtS(int n) { return Code(n) / 100 == 1; }
bool f_EbeneArtK(int n) { return Code(n) / 100 == 2; }
bool f_OhneVerbMoeglich() { return f_IstEFB(); }
// Only a single appliance can do without a connecting piece; with several, VerbstVorhanden is
// ignored.
bool f_MitVerbindungsstueck() { return !(f_OhneVerbMoeglich() && EDaten->VerbstVorhanden.Wert != 2); }

bool f_AKElementVorhanden(int i) {
    const auto frage = [i] {
        switch (f_AKArt(i)) {
        case 2: return true;
        case 1: return f_MitVerbindungsstueck();
        default: return false;
        }
    };
    // One kept answer per section index, since a single one would return the first index's answer
    // for all. Indexes outside the array are asked afresh.
    static std::array<TFestwert<bool>, 256> fest;
    return i >= 0 && i < static_cast<int>(fest.size()) ? fest[static_cast<std::size_t>(i)](frage) : frage();
}

// ---- counts

int f_AnzahlEbenen() { return L(); }
int f_AnzahlFeuerInEbene(int n) { return c(n); }
int f_AnzahlAnschlussVerb(int n) { return c(n); }

// Asked in every step of the calculation, for every appliance: the level count once.
int f_AnzahlFeuerstaetten() {
    static TFestwert<int> fest;
    return fest([] {
        const int l = L();
        const TKonzepE& k = Konzept();
        int summe = 0;
        for (int n = 1; n <= l; ++n) {
            const int code = k.AnzWiE[n].Nr;
            if (code >= 1) summe += code % 100;
        }
        return summe;
    });
}

int f_AnzahlSammelVerb(int n) { return s(n); }
int f_AnzahlSammelVerbRoh(int n) { return c(n) + V(n) - 1; }
int f_AnzahlVerbInEbene(int n) { return v(n); }

int f_AnzahlVerbindungsstuecke(int m) {
    if (m <= 0) m = L();
    int summe = 0;
    for (int n = 1; n <= m; ++n) summe += v(n);
    return summe;
}

int f_AnzahlVerbKnotenInEbene(int n) { return j(n); }
int f_AnzahlKnotenInEbene(int n) { return j(n) + 1; }

int f_AnzahlKnoten() {
    const int l = L();
    int summe = 0;
    for (int n = 1; n <= l; ++n) summe += j(n) + 1;
    return summe;
}

// One section per level plus the additional ones: 3 levels with SchoSubAbs = 2 give 4. The maximum
// keeps a project without levels from answering -1.
int f_AnzahlSchoAbschnitte() { return std::max(0, L() + Konzept().SchoSubAbs.Nr - 1); }

// ---- element numbers

int f_FeuerNrInEbene(int n, int k) {
    const int anzahl = c(n);
    if (anzahl <= 0) return 0;
    // With 2 appliances in level 1 and 3 in level 2, level 2 holds 3 to 5: position 1 gives 2 + 3
    // - 1 + 1 = 5, position 3 gives 3.
    return P(n) + anzahl - Klemme(k, anzahl) + 1;
}

// Own pieces take the lower block of their level's numbers and run like the appliances, so the
// same position k names an appliance and its piece.
int f_AnschlussVerbNr(int n, int k) {
    const int anzahl = c(n);
    return Q(n) + anzahl - Klemme(k, anzahl) + 1;
}

// Collecting sections follow the own pieces of the level. In a first level with code 103 and V = 1
// the own pieces are 1 to 3 and the sections 4 to 6, with 6 at the chimney.
int f_SammelVerbNr(int n, int k) {
    const int anzahl = s(n);
    if (anzahl <= 0) return 0;
    return Q(n) + c(n) + anzahl - Klemme(k, anzahl) + 1;
}

// A level without collecting sections falls back to the appliance's own piece, which then leads to
// the chimney itself.
int f_VerbNrInEbene(int n, int k) {
    const int sammel = f_SammelVerbNr(n, k);
    return sammel != 0 ? sammel : f_AnschlussVerbNr(n, k);
}

// Entry nodes take the numbers 1 to L, so junction nodes start behind them: with 2 levels and 3
// junctions in level 1, position 1 is node 5 and position 3 is node 3.
int f_KnotenNr(int n, int k) {
    if (k <= 0) return n;
    const int anzahl = j(n);
    return L() + J(n) + anzahl - Klemme(k, anzahl) + 1;
}

int f_EinmuendungsKnoten(int n) { return f_KnotenNr(n, 0); }

int f_AKIndexVerb(int n) { return n + 33; }
int f_VerbNrAusAKIndex(int i) { return i - 33; }
int f_AKIndexScho(int n) { return n; }
int f_SchoNrAusAKIndex(int i) { return i; }
int f_SchoAbschnittNr(int n) { return n; }

int f_AKArt(int i) {
    if (i >= 0 && i <= 33) return 2;
    if (i >= 34 && i <= 95) return 1;
    return 0;
}
int f_AKArt2(int i) { return f_AKArt(i); }

// Sections above the last level belong to it: with 3 levels, section 4 answers 3. Section 0 counts
// to level 1.
int f_EbeneDesSchoAbschnitts(int n) {
    const int l = L();
    if (n == 0) return 1;
    if (n > l) return l;
    return n;
}

// ---- element strings

std::string P_FeuerDerEbene(int n, int von, int bis) {
    const int anzahl = c(n);
    if (anzahl <= 0) return {};
    von = Klemme(von, anzahl);
    bis = Klemme(bis, anzahl);
    std::string out;
    const int basis = P(n) + anzahl + 1;
    for (int k = von; k <= bis; ++k) out += f_ZahlZeichen(basis - k);
    return out;
}

std::string P_AlleFeuerDerEbene(int n) { return P_FeuerDerEbene(n, 1, 99); }

std::string P_AnschlussVerbDerEbene(int n) {
    const int erste = f_AnschlussVerbNr(n, c(n));
    if (f_AnschlussVerbNr(n, 1) <= 0) return {};
    // Position c(n) carries the lowest number, position 1 the highest.
    return Folge(erste, erste + c(n) - 1);
}

// Characters come in position order from von to bis, so the numbers normally fall, as in "654".
// f_PosSammelVerbInEbene relies on this to read a position from the string.
std::string P_SammelVerbBereich(int n, int von, int bis) {
    const int a = f_SammelVerbNr(n, von);
    const int b = f_SammelVerbNr(n, bis);
    if (a <= 0) return {};
    std::string out;
    if (a <= b) {
        for (int i = a; i <= b; ++i) out += f_ZahlZeichen(i);
    } else {
        for (int i = a; i >= b; --i) out += f_ZahlZeichen(i);
    }
    return out;
}

std::string P_SammelVerbDerEbene(int n) { return P_SammelVerbBereich(n, 1, 99); }

std::string P_VerbDerEbene(int n) { return P_AnschlussVerbDerEbene(n) + P_SammelVerbDerEbene(n); }

std::string P_KnotenDerEbene(int n, int von, int bis) {
    const int anzahl = j(n);
    // Unlike Klemme this lets 0 through, because position 0 is the entry node.
    const auto klemme = [anzahl](int p) { return std::max(0, std::min(p, anzahl)); };
    von = klemme(von);
    bis = klemme(bis);
    std::string out;
    // Junction node p is basis - p, as f_KnotenNr counts; the sum below n is taken once.
    const int basis = L() + J(n) + anzahl + 1;
    for (int p = von; p <= bis; ++p) out += f_ZahlZeichen(p == 0 ? n : basis - p);
    return out;
}

std::string P_AlleKnotenDerEbene(int n) { return P_KnotenDerEbene(n, 0, 99); }

std::string P_AlleElemente(char art) {
    switch (art) {
    case 'K': return Folge(1, f_AnzahlKnoten());
    case 'S': return Folge(1, f_AnzahlSchoAbschnitte());
    case 'V': return Folge(1, f_AnzahlVerbindungsstuecke(-1));
    case 'W': return Folge(1, f_AnzahlFeuerstaetten());
    default: return {};
    }
}

// ---- inverse queries

int f_EbeneDesFeuers(int a) {
    if (a <= 0 || a > f_AnzahlFeuerstaetten()) return 0;
    const int l = L();
    for (int n = 1; n <= l; ++n)
        if (Enthaelt(P_AlleFeuerDerEbene(n), a)) return n;
    return 0;
}

int f_FeuerInEbene(int n, int a) { return Position(P_AlleFeuerDerEbene(n), a); }

// The results judge every section by its room, which asks this: every piece's level is
// taken from the levels' lists at once.
int f_EbeneDesVerbs(int a) {
    if (a <= 0 || a > f_AnzahlVerbindungsstuecke(-1)) return 0;
    const auto suche = [a] {
        const int l = L();
        for (int n = 1; n <= l; ++n)
            if (Enthaelt(P_VerbDerEbene(n), a)) return n;
        return 0;
    };
    using TEbenen = std::array<int, 64>;
    static TFestwert<TEbenen> fest;
    // The table covers pieces 1 to 63. Larger numbers, and questions outside a stretch, search the
    // levels directly.
    if (a >= static_cast<int>(TEbenen{}.size()) || !TFestwertStand::Aktiv) return suche();
    return fest([] {
        TEbenen ebene{};
        const int l = L();
        for (int n = 1; n <= l; ++n) {
            const std::string verb = P_VerbDerEbene(n);
            // Only a free entry is filled, so the lowest level wins, as it does in the direct
            // search.
            for (std::size_t b = 1; b < ebene.size(); ++b)
                if (ebene[b] == 0 && Enthaelt(verb, static_cast<int>(b))) ebene[b] = n;
        }
        return ebene;
    })[static_cast<std::size_t>(a)];
}

// Knows only the V(n) sections before the first junction, unlike f_VerbIstSammelVerb. With code
// 103 and V = 1 in level 1 this is piece 6, while the other also accepts 4 and 5. In a level
// without collecting sections the own piece can qualify.
bool f_IstSammelVerbDerEbene(int n, int m) {
    const int anzahl = V(n);
    for (int k = 1; k <= anzahl; ++k)
        if (f_VerbNrInEbene(n, k) == m) return true;
    return false;
}

bool f_IstSammelVerb(int m) {
    const int l = L();
    for (int n = 1; n <= l; ++n)
        if (f_IstSammelVerbDerEbene(n, m)) return true;
    return false;
}

bool f_VerbIstSammelVerb(int m) {
    const int n = f_EbeneDesVerbs(m);
    return n > 0 && Enthaelt(P_SammelVerbDerEbene(n), m);
}

int f_PosSammelVerbInEbene(int n, int m) { return Position(P_SammelVerbDerEbene(n), m); }

int f_EbeneDesKnotens(int a) {
    if (a <= 0 || a > f_AnzahlKnoten()) return 0;
    const int l = L();
    for (int n = 1; n <= l; ++n)
        if (Enthaelt(P_AlleKnotenDerEbene(n), a)) return n;
    return 0;
}

// An entry node stands first in its level's string, so only places from 2 up end the search. The
// place found is overwritten by each later level, which leaves 1 for the top level's entry node
// and 0 for the others, before the final subtraction.
int f_KnotenPosInEbene(int a) {
    if (a <= 0 || a > f_AnzahlKnoten()) return 0;
    const int l = L();
    int p = 0;
    for (int n = 1; n <= l; ++n) {
        p = Position(P_AlleKnotenDerEbene(n), a);
        if (p >= 2) return p - 1;
    }
    return p - 1;
}

// ---- topology

int f_VerbNachKnoten(int a) {
    const int n = f_EbeneDesKnotens(a);
    if (n == 0) return 0;
    const int p = f_KnotenPosInEbene(a);
    // At the last junction the pipe ends: kind 1 has nothing beyond it, while a cascade continues
    // with the own piece of the next position. Code 203 has 2 junctions, so the second leads to
    // own piece position 3.
    if (p == j(n)) return f_EbeneArtS(n) ? 0 : f_AnschlussVerbNr(n, p + 1);
    return f_SammelVerbNr(n, V(n) + p);
}

int f_AnschlussVerbAmKnoten(int a) {
    const int n = f_EbeneDesKnotens(a);
    if (n == 0) return 0;
    return f_AnschlussVerbNr(n, f_KnotenPosInEbene(a));
}

int f_SammelVerbVorKnoten(int a) {
    const int n = f_EbeneDesKnotens(a);
    if (n == 0) return 0;
    return f_SammelVerbNr(n, V(n) + f_KnotenPosInEbene(a) - 1);
}

int f_KnotenAmSammelVerb(int m) {
    const int n = f_EbeneDesVerbs(m);
    const int k = f_PosSammelVerbInEbene(n, m);
    // Reverses f_SammelVerbVorKnoten: section V(n) ends at junction 1, the next one at junction 2.
    // The test for 0 is needed because V(n) may be 0 and a piece that is no collecting section
    // would pass the comparison.
    if (k != 0 && k >= V(n)) return f_KnotenNr(n, k - V(n) + 1);
    return 0;
}

// ---- index lists

namespace {

template <class Liste>
void Fuelle(Liste& liste, int bis) {
    // Index 0 stays -1 because elements start at 1, and a count beyond the array is cut to its
    // last index.
    liste.fill(-1);
    bis = std::min<int>(bis, static_cast<int>(Liste::High));
    for (int i = 1; i <= bis; ++i) liste[i] = i;
}

bool MitVerlaengerung() { return Konzept().Verlaengerung.Wert == 2; }

} // namespace

void P_VerbListeFuellen(TVerbListe& liste) { Fuelle(liste, f_AnzahlVerbindungsstuecke(-1)); }

void P_SchoListeFuellen(TSchoListe& liste) {
    Fuelle(liste, f_AnzahlSchoAbschnitte());
    // The extension piece has its fixed slot 33, whatever the number of sections.
    if (MitVerlaengerung()) liste[33] = 33;
}

// Same form as P_VerbListeFuellen, but the entries are the data records in use and not the pieces.
void P_VManListeFuellen(TVerbListe& liste) { Fuelle(liste, EDaten->E2B.VManEN); }

void P_SManListeFuellen(TSchoListe& liste) {
    Fuelle(liste, EDaten->E2B.SManEN);
    if (MitVerlaengerung()) liste[33] = 33;
}

} // namespace ofenix
