/*
 * Keeps the lists in EDaten->E2B that say which elements share a data record, each element being
 * one character of a record's text. Lookups search a list for an element's character and give the
 * record number, or -1. P_E2BAufraeumen puts a list in order: it removes repeated elements, closes
 * gaps, places elements no record holds and sorts, calling a move procedure for the records it
 * shifts so that the data arrays stay in step with the texts. The two check procedures correct one
 * record first and then pass their list to it.
 */
#include "model/element_assignment.h"

#include "common/text_assembly.h"

#include "common/common_services.h"
#include "common/numbers.h"
#include "common/program_state.h"
#include "model/component_rules.h"
#include "model/element_numbering.h"
#include "model/project_record.h"
#include "model/shell_services.h"
#include "platform/rtl/strings.h"

#include <algorithm>
#include <array>
#include <utility>

namespace ofenix {

namespace {

TE2B& E2B() {
    return EDaten->E2B;
}

// The lists are a few characters long: a plain loop, no library search per record.
bool Zeichen(const std::string& elemente, char z) {
    for (const char c : elemente)
        if (c == z) return true;
    return false;
}

// A number outside 0 to 100 counts as held by no record; f_ZahlZeichen is not asked for it.
bool Haelt(const std::string& elemente, int n) {
    if (n < 0 || n > 100) return false;
    return Zeichen(elemente, f_ZahlZeichen(n));
}

// Record 1..anzahl of the list that holds element n; -1 when none.
template <class A> int Suche(const A& liste, int anzahl, int n) {
    if (n < 0 || n > 100) return -1;
    anzahl = std::min<int>(anzahl, static_cast<int>(A::Count));
    // The calculation asks this for every appliance in every step: the character once.
    const char zeichen = f_ZahlZeichen(n);
    // The first hit wins, so of two records holding the element the lower number is returned.
    // Records beyond anzahl are not looked at, even if they hold text.
    for (int i = 1; i <= anzahl; ++i)
        if (Zeichen(liste[i].Text, zeichen)) return i;
    return -1;
}

// An index outside the list reads as an empty record, so the -1 of a failed search may be passed
// on.
template <class A> std::string Text(const A& liste, int i) {
    return liste.InRange(i) ? liste[i].Text : std::string();
}

// The span counts from 0 while the list counts from 1: span element 0 is record 1.
template <class A> std::span<TE2BVar> Span(A& liste) {
    return {liste.data(), A::Count};
}

// Equal or out-of-range indexes do nothing, which lets the sort report a pair with i equal to j.
template <class A> void Verschiebe(A& daten, int a, int b, bool tauschen) {
    if (a == b || !daten.InRange(a) || !daten.InRange(b)) return;
    if (tauschen)
        std::swap(daten[a], daten[b]);
    else
        daten[b] = daten[a];
}

using TZeichenMenge = std::array<bool, 256>;

// The index goes through unsigned char because a code above 127 would be negative where char is
// signed.
TZeichenMenge Menge(const std::string& s) {
    TZeichenMenge m{};
    for (char c : s)
        m[static_cast<unsigned char>(c)] = true;
    return m;
}

// Without blanks and repeats, ascending by character code, only elements that exist.
std::string Normalisiert(const std::string& text, const TZeichenMenge& alle) {
    // With alle "123" the text "3 1 35" becomes "13": the set swallows the second 3, the blank is
    // cleared, 5 is not in alle, and the loop over the codes gives the order.
    TZeichenMenge da = Menge(text);
    da[static_cast<unsigned char>(' ')] = false;
    std::string out;
    for (int c = 0; c < 256; ++c)
        if (da[static_cast<std::size_t>(c)] && alle[static_cast<std::size_t>(c)]) out += static_cast<char>(c);
    return out;
}

// Sort key of a record: its last character; an empty record sorts after every other.
unsigned Schluessel(const TE2BVar& v) {
    return v.Text.empty() ? 0u : static_cast<unsigned char>(v.Text.back());
}

void MeldungVorbereiten(int nr, int art, const std::string& parameter) {
    CommonServices().MeldungNrVorbereiten(nr, art, std::string(), parameter);
}

int Raeume() {
    return f_AnzahlAufstellraeume();
}

// Gives a reference to avoid a copy; the static empty string provides something to refer to when
// the index is out of range.
const std::string& RaumText(int r) {
    static const std::string leer;
    const int i = f_RaumSatzIndex(r);
    return E2B().WARaumES.InRange(i) ? E2B().WARaumES[i].Text : leer;
}

} // namespace

// ---- record lookups

int f_WerzSatz(int n) {
    // One slot for each n from 0 to 100. Other numbers must not index the array and go straight to
    // the search, which answers -1.
    static std::array<TFestwert<int>, 101> fest;
    const auto frage = [n] { return Suche(E2B().WerzES, E2B().WerzEN, n); };
    return n >= 0 && n <= 100 ? fest[static_cast<std::size_t>(n)](frage) : frage();
}
int f_WAKEDatensatz(int n) {
    return Suche(E2B().WAKES, E2B().WAKEN, n);
}

// Gives an index of the arrays shared with the chimney records, where V records start at 34: list
// record 1 becomes 34. A failed search has to stay -1 and not become 32.
int f_VManSatz(int n) {
    const int r = Suche(E2B().VManES, E2B().VManEN, n);
    return r < 0 ? -1 : r + 33;
}

int f_VGeoSatz(int n) {
    const int r = Suche(E2B().VGeoES, E2B().VGeoEN, n);
    return r < 0 ? -1 : r + 33;
}

// Element 33 is answered without a search: it maps to record 33 whatever the list holds.
int f_SManSatz(int n) {
    return n == 33 ? 33 : Suche(E2B().SManES, E2B().SManEN, n);
}
int f_SGeoSatz(int n) {
    return n == 33 ? 33 : Suche(E2B().SGeoES, E2B().SGeoEN, n);
}
int f_KnotenSatz(int n) {
    static std::array<TFestwert<int>, 101> fest;
    const auto frage = [n] { return Suche(E2B().KnoES, E2B().KnoEN, n); };
    return n >= 0 && n <= 100 ? fest[static_cast<std::size_t>(n)](frage) : frage();
}

// i is a section index common to both kinds. The V list numbers its elements from 1, so index 36
// asks for element 3; f_VManSatz adds the 33 again to the record it finds.
int f_BauartSatz(int i) {
    return f_AKArt(i) == 1 ? f_VManSatz(i - 33) : f_SManSatz(i);
}
int f_GeometrieSatz(int i) {
    return f_AKArt(i) == 1 ? f_VGeoSatz(i - 33) : f_SGeoSatz(i);
}

// Finds the first construction record that holds all elements of geometry record i. With geometry
// "23" and constructions "1" and "234" the second matches, which is 2 for 'S' and 35 for 'V'.
// Elements split over two constructions give -1, and an empty geometry record matches the first
// construction that is not empty.
int f_BauartSatzZuGeoSatz(char art, int i) {
    const TE2B& e = E2B();
    if (art == 'V') {
        if (!e.VGeoES.InRange(i - 33)) return -1;
        const std::string& geo = e.VGeoES[i - 33].Text;
        const int anzahl = std::min<int>(e.VManEN, 62);
        for (int r = 1; r <= anzahl; ++r)
            if (f_ZeichenAlleEnthalten(geo, e.VManES[r].Text)) return r + 33;
        return -1;
    }
    if (art == 'S') {
        if (!e.SGeoES.InRange(i)) return -1;
        const std::string& geo = e.SGeoES[i].Text;
        const int anzahl = std::min<int>(e.SManEN, 33);
        for (int r = 1; r <= anzahl; ++r)
            if (f_ZeichenAlleEnthalten(geo, e.SManES[r].Text)) return r;
        return -1;
    }
    return -1;
}

int f_RaumSatzDesFeuers(int n) {
    static std::array<TFestwert<int>, 101> fest;
    const auto frage = [n] { return Suche(E2B().WARaumES, Raeume(), n); };
    return n >= 0 && n <= 100 ? fest[static_cast<std::size_t>(n)](frage) : frage();
}

// No room is 0 here, whereas the record lookup reports it as -1.
int f_RaumDesFeuers(int n) {
    const int satz = f_RaumSatzDesFeuers(n);
    return satz < 0 ? 0 : f_RaumNrAusSatz(satz);
}

// The lowest level among the record's elements; numbers outside 1 to f_AnzahlEbenen() are passed
// over. With four levels, a record of elements 3 and 5 gives 3. 999 marks that nothing was found
// yet.
int f_EbeneDesKnotenSatzes(int r) {
    if (!E2B().KnoES.InRange(r)) return -1;
    const int ebenen = f_AnzahlEbenen();
    int ebene = 999;
    for (char c : E2B().KnoES[r].Text) {
        const int k = f_ZeichenZahl(c);
        if (k >= 1 && k <= ebenen && k < ebene) ebene = k;
    }
    return ebene >= 999 ? -1 : ebene;
}

bool f_IstUntersterSManSatz(int r) {
    return Haelt(Text(E2B().SManES, r), 1);
}

// ---- element strings of records

std::string P_WerzSatzElemente(int r) {
    return Text(E2B().WerzES, r);
}
std::string P_VManSatzElemente(int i) {
    return Text(E2B().VManES, i - 33);
}
std::string P_VGeoSatzElemente(int i) {
    return Text(E2B().VGeoES, i - 33);
}
std::string P_SManSatzElemente(int r) {
    return Text(E2B().SManES, r);
}
std::string P_SGeoSatzElemente(int r) {
    return Text(E2B().SGeoES, r);
}

// 0 for an empty record or an index outside the list. In a tidied record the first character has
// the lowest code.
int f_ErstesElementVMan(int i) {
    const std::string t = P_VManSatzElemente(i);
    return t.empty() ? 0 : f_ZeichenZahl(t[0]);
}

int f_ErstesElementSMan(int r) {
    const std::string t = P_SManSatzElemente(r);
    return t.empty() ? 0 : f_ZeichenZahl(t[0]);
}

namespace {

// First element whose section (element number + versatz) has an air space.
std::string ErstesMitSpalt(const std::string& elemente, int versatz) {
    // Tried in the order of the text; the result is one character, or empty when no element
    // qualifies.
    for (char c : elemente) {
        const int index = f_ZeichenZahl(c) + versatz;
        if (EDaten->xLRVorhB.InRange(index) && EDaten->xLRVorhB[index] == 1) return std::string(1, c);
    }
    return {};
}

} // namespace

std::string P_VManElementeMitSpalt(int i) {
    return ErstesMitSpalt(P_VManSatzElemente(i), 33);
}
std::string P_SManElementeMitSpalt(int r) {
    return ErstesMitSpalt(P_SManSatzElemente(r), 0);
}

// True when each character of a occurs in b. An empty a therefore passes against any b with
// content, while an empty b fails whatever a is.
bool f_ZeichenAlleEnthalten(const std::string& a, const std::string& b) {
    if (b.empty()) return false;
    const TZeichenMenge in = Menge(b);
    return std::all_of(a.begin(), a.end(), [&](char c) { return in[static_cast<unsigned char>(c)]; });
}

// ---- installation rooms

int f_AnzahlAufstellraeume() {
    // A count above 30, the limit the tidy procedure uses for rooms, is read as one room and not
    // cut to 30.
    const int n = E2B().WARaumEN;
    return n > 30 ? 1 : n;
}

// Rooms count against the records: of three rooms, room 1 is record 3 and room 3 is record 1. The
// formula is its own inverse, so f_RaumNrAusSatz repeats it. Tidying sorts by descending last
// element, which makes room 1 the one whose last element is lowest.
int f_RaumSatzIndex(int r) {
    return Raeume() - r + 1;
}
int f_RaumNrAusSatz(int i) {
    return Raeume() - i + 1;
}

// The range check matters for room 0, which would otherwise map to the record just after the
// count.
int f_AnzahlFeuerImRaum(int r) {
    if (r < 1 || r > Raeume()) return 0;
    return static_cast<int>(RaumText(r).size());
}

int f_RaumSatzLaenge(int r) {
    return static_cast<int>(RaumText(r).size());
}

// Gathered level by level instead of read from the record, so the appliances come in the order of
// their levels.
std::string P_FeuerImRaum(int r) {
    std::string out;
    const int ebenen = f_AnzahlEbenen();
    for (int n = 1; n <= ebenen; ++n)
        for (char c : P_AlleFeuerDerEbene(n))
            if (f_RaumDesFeuers(f_ZeichenZahl(c)) == r) out += c;
    return out;
}

// The first appliance speaks for the whole level. This relies on a level standing in one room,
// which P_RaumZuordnungPruefen brings about for the record it checks.
int f_RaumDerEbene(int n) {
    return f_RaumDesFeuers(f_FeuerNrInEbene(n, 1));
}

std::string P_EbenenImRaum(int r) {
    std::string out;
    const int ebenen = f_AnzahlEbenen();
    for (int n = 1; n <= ebenen; ++n)
        if (f_RaumDerEbene(n) == r) out += f_ZahlZeichen(n);
    return out;
}

int f_RaumDesSchoAbschnitts(int n) {
    return f_RaumDerEbene(f_EbeneDesSchoAbschnitts(n));
}
int f_RaumDesVerbs(int n) {
    return f_RaumDerEbene(f_EbeneDesVerbs(n));
}

int f_RaumDesAKElements(int i) {
    return f_AKArt(i) == 1 ? f_RaumDesVerbs(i - 33) : f_RaumDesSchoAbschnitts(i);
}

// ---- element-list window

bool f_SeiteAufE2BForm(int p) {
    return p != 0 && ShellServices().SeiteAufE2BForm(p);
}

bool f_IstE2BSeite(int p) {
    // A page also counts when one of its ancestors lies on the form; 158 is accepted by its number
    // alone.
    if (f_SeiteAufE2BForm(p) || p == 158) return true;
    // The page table is a tree below page 0; the bound only guards against a broken one.
    for (int schritt = 0; schritt < 164 && p != 0; ++schritt) {
        p = ShellServices().SeitenEltern(p);
        if (f_SeiteAufE2BForm(p)) return true;
    }
    return false;
}

namespace {

bool AuswahlAktiv(const TE2BFensterStand& stand) {
    return f_IstE2BSeite(ShellServices().AktuelleSeite()) && stand.Vorhanden && stand.FokusFeld;
}

} // namespace

bool f_E2BAuswahlAktiv() {
    return AuswahlAktiv(ShellServices().E2BFenster());
}

// Falls back to 1, so that the result is at least 1 even without window or focus.
int f_AktuellerE2BSatz() {
    const TE2BFensterStand stand = ShellServices().E2BFenster();
    return AuswahlAktiv(stand) ? std::max(1, stand.FokusSatz) : 1;
}

// In contrast to f_AktuellerE2BSatz, the current page plays no part here.
int f_E2BLetzterSatz() {
    const TE2BFensterStand stand = ShellServices().E2BFenster();
    return stand.Vorhanden && stand.FokusFeld ? std::max(1, stand.LetzterSatz) : 1;
}

std::string P_E2BAuswahlText() {
    const TE2BFensterStand stand = ShellServices().E2BFenster();
    if (!stand.Vorhanden || !stand.Sichtbar) return {};
    std::string out;
    for (const TE2BFeldStand& feld : stand.Felder)
        if (feld.Status == 0) out += feld.Text;
    // Compared as unsigned codes, the same order Normalisiert produces; repeated characters stay.
    std::sort(out.begin(), out.end(),
              [](char a, char b) { return static_cast<unsigned char>(a) < static_cast<unsigned char>(b); });
    return out;
}

// -1 asks for the record that has the focus. Otherwise the whole span is searched, including
// places beyond the count, and an element found nowhere gives 1, not -1.
int f_E2BSatzIndex(int n, std::span<const TE2BVar> liste) {
    if (n == -1) return f_AktuellerE2BSatz();
    for (std::size_t k = 0; k < liste.size(); ++k)
        if (Haelt(liste[k].Text, n)) return static_cast<int>(k) + 1;
    return 1;
}

// ---- move procedures

void P_WerzDatenVerschieben(int a, int b, bool tauschen) {
    // WerzE and WerzH are indexed by the same record number and have to move together.
    Verschiebe(EDaten->WerzE, a, b, tauschen);
    Verschiebe(EDaten->WerzH, a, b, tauschen);
}

// The appliance connection records are read by record number and stay where they are.
void P_OhneDatenVerschieben(int, int, bool) {}

void P_RaumDatenVerschieben(int a, int b, bool tauschen) {
    Verschiebe(EDaten->LvbE, a, b, tauschen);
}

void P_AKManDatenVerschieben(int a, int b, bool tauschen) {
    Verschiebe(EDaten->AKManE, a, b, tauschen);
    Verschiebe(EDaten->AKManH, a, b, tauschen);
}

void P_AKGeoDatenVerschieben(int a, int b, bool tauschen) {
    Verschiebe(EDaten->AKGeoE, a, b, tauschen);
}

// The tidy procedure counts within the V list; the index functions lead to the places in the
// shared arrays.
void P_VManDatenVerschieben(int a, int b, bool tauschen) {
    P_AKManDatenVerschieben(f_AKIndexVerb(a), f_AKIndexVerb(b), tauschen);
}
void P_SManDatenVerschieben(int a, int b, bool tauschen) {
    P_AKManDatenVerschieben(f_AKIndexScho(a), f_AKIndexScho(b), tauschen);
}
void P_VGeoDatenVerschieben(int a, int b, bool tauschen) {
    P_AKGeoDatenVerschieben(f_AKIndexVerb(a), f_AKIndexVerb(b), tauschen);
}
void P_SGeoDatenVerschieben(int a, int b, bool tauschen) {
    P_AKGeoDatenVerschieben(f_AKIndexScho(a), f_AKIndexScho(b), tauschen);
}

void P_KnotenDatenVerschieben(int a, int b, bool tauschen) {
    Verschiebe(EDaten->KnoE, a, b, tauschen);
}

// ---- tidy

void P_E2BSortieren(std::span<TE2BVar> liste, int von, int bis, TDatenVerschieben verschieben) {
    von = std::max(von, 1);
    bis = std::min(bis, static_cast<int>(liste.size()));
    if (von >= bis) return;
    auto satz = [&](int i) -> TE2BVar& { return liste[static_cast<std::size_t>(i - 1)]; };
    int i = von, j = bis;
    // Held as a value, since the record it comes from may itself be exchanged during the pass.
    const unsigned pivot = Schluessel(satz((von + bis) / 2));
    do {
        while (Schluessel(satz(i)) > pivot)
            ++i;
        while (Schluessel(satz(j)) < pivot)
            --j;
        if (i <= j) {
            if (i != j) std::swap(satz(i), satz(j));
            verschieben(i, j, true);
            ++i;
            --j;
        }
    } while (i <= j);
    if (von < j) P_E2BSortieren(liste, von, j, verschieben);
    if (i < bis) P_E2BSortieren(liste, i, bis, verschieben);
}

// alle holds the existing elements, aktuell the record that takes precedence, and anzahl returns
// the new count. Example: alle "12345", records "123" and "34", aktuell 2. Record 2 takes the 3,
// leaving "12"; the unheld 5 becomes record 3 with a copy of record 2's data; sorting then gives
// "5", "34", "12".
void P_E2BAufraeumen(int max, const std::string& alle, std::int32_t& anzahl, std::span<TE2BVar> liste,
                     int aktuell, TDatenVerschieben verschieben) {
    // The limit of 100 comes from frei below, which has places for records 1 to 100.
    max = std::clamp(max, 0, static_cast<int>(std::min<std::size_t>(liste.size(), 100)));
    auto satz = [&](int i) -> TE2BVar& { return liste[static_cast<std::size_t>(i - 1)]; };
    // A damaged file may give any count.
    const int n = std::clamp<int>(anzahl, 0, max);
    const TZeichenMenge inAlle = Menge(alle);

    // 1. Normalise the records in use.
    for (int i = 1; i <= n; ++i)
        satz(i).Text = Normalisiert(satz(i).Text, inAlle);

    // 2. Clear the records beyond the count.
    for (int i = n + 1; i <= max; ++i) {
        satz(i).Text.clear();
        satz(i).Status = 0;
    }

    // 3. The current record wins its elements.
    if (aktuell >= 1 && aktuell <= n) {
        // Skipping aktuell also keeps the text being looped over unchanged. One erase per record
        // is enough, as step 1 removed repeats.
        for (char c : satz(aktuell).Text)
            for (int j = 1; j <= n; ++j) {
                if (j == aktuell || satz(j).Text.empty()) continue;
                const auto pos = satz(j).Text.find(c);
                if (pos != std::string::npos) satz(j).Text.erase(pos, 1);
            }
    }

    // 4. Close the gaps, the data records moving down with their entries. The current record
    // is followed, so that its data are the ones copied in step 9.
    std::array<bool, 101> frei{};
    int cur = aktuell;
    auto lueckenSchliessen = [&] {
        for (int i = 1; i <= n; ++i) {
            // Repeats at the same i because the record that moved down may be empty as well. The
            // mark in frei ends the loop: freed places stay empty, and without it they would be
            // closed up forever.
            while (!frei[static_cast<std::size_t>(i)] && satz(i).Text.empty()) {
                for (int j = i + 1; j <= n; ++j) {
                    // j has to ascend: each step overwrites place j - 1, whose content has already
                    // moved on to j - 2.
                    satz(j - 1) = std::move(satz(j));
                    frei[static_cast<std::size_t>(j - 1)] = frei[static_cast<std::size_t>(j)];
                    verschieben(j, j - 1, false);
                }
                satz(n).Text.clear(); // the last place keeps its Status
                frei[static_cast<std::size_t>(n)] = true;
                // Everything above i moved down by one, so a current record up there is now one
                // lower.
                if (i < cur && cur <= n) --cur;
            }
        }
    };
    lueckenSchliessen();

    // 5. An element belongs to the first record that holds it.
    TZeichenMenge gesehen{};
    for (int i = 1; i <= n; ++i) {
        if (frei[static_cast<std::size_t>(i)]) continue;
        // Repeats are blanked, not erased, because erasing would disturb the loop over this text.
        // A blank cannot be mistaken for an element, since step 1 removed them.
        for (char& c : satz(i).Text) {
            bool& g = gesehen[static_cast<unsigned char>(c)];
            if (g)
                c = ' ';
            else
                g = true;
        }
    }

    // 6. Delete the blanks.
    for (int i = 1; i <= n; ++i)
        std::erase(satz(i).Text, ' ');

    // Step 5 may have emptied a record after the gaps were closed; left in place, it would
    // hide the records above it from the recount and the leftovers below, and their
    // elements would get a copy of other data.
    lueckenSchliessen();

    // 7. Empty the free places and recount.
    for (int i = 1; i <= n; ++i)
        if (frei[static_cast<std::size_t>(i)]) satz(i).Text.clear();
    // With the gaps closed and the places beyond n cleared, the filled records are exactly 1 to
    // neu.
    int neu = 0;
    for (int i = 1; i <= max; ++i)
        if (!satz(i).Text.empty()) ++neu;

    // 8. Elements that no record holds.
    TZeichenMenge vergeben{};
    for (int i = 1; i <= neu; ++i)
        for (char c : satz(i).Text)
            vergeben[static_cast<unsigned char>(c)] = true;
    std::string rest;
    for (char c : alle)
        if (!vergeben[static_cast<unsigned char>(c)]) rest += c;

    // 9. Place them: a record of their own with a copy of the current record's data, or,
    // in a full list, behind the elements of the record after the current one.
    if (!rest.empty()) {
        // If cur is outside the list nothing is copied, and the new record keeps the data already
        // at its place.
        if (neu < max) {
            ++neu;
            satz(neu).Text = rest;
            if (cur >= 1 && cur <= max) verschieben(cur, neu, false);
        } else {
            // In a full list of 30, current record 4 sends the leftovers to 5, and 30 sends them
            // to 1. Appended at the end, they set that record's sort key; the next tidying puts
            // its characters in order.
            const int ziel = cur >= 1 && cur < max ? cur + 1 : 1;
            satz(ziel).Text += rest;
        }
    }
    anzahl = neu;

    // 10.
    P_E2BSortieren(liste, 1, neu, verschieben);
}

// The page selects limit, element kind, list and move procedure, which have to belong together: a
// foreign move procedure would shift the data of another list. AutomatikModus lets pages through
// that are not on the form, and a page without a list changes nothing.
void P_E2BZuordnungAufraeumen(int seite, int aktuell) {
    if (!f_SeiteAufE2BForm(seite) && !AutomatikModus) return;
    TE2B& e = E2B();
    switch (seite) {
    case 57:
        P_E2BAufraeumen(30, P_AlleElemente('W'), e.WerzEN, Span(e.WerzES), aktuell, P_WerzDatenVerschieben);
        break;
    case 78:
        P_E2BAufraeumen(95, P_AlleElemente('W'), e.WAKEN, Span(e.WAKES), aktuell, P_OhneDatenVerschieben);
        break;
    case 46:
        P_E2BAufraeumen(30, P_AlleElemente('W'), e.WARaumEN, Span(e.WARaumES), aktuell,
                        P_RaumDatenVerschieben);
        break;
    case 80:
        P_E2BAufraeumen(62, P_AlleElemente('V'), e.VManEN, Span(e.VManES), aktuell, P_VManDatenVerschieben);
        break;
    case 88:
        P_E2BAufraeumen(62, P_AlleElemente('V'), e.VGeoEN, Span(e.VGeoES), aktuell, P_VGeoDatenVerschieben);
        break;
    case 96:
        P_E2BAufraeumen(33, P_AlleElemente('S'), e.SManEN, Span(e.SManES), aktuell, P_SManDatenVerschieben);
        break;
    case 105:
        P_E2BAufraeumen(33, P_AlleElemente('S'), e.SGeoEN, Span(e.SGeoES), aktuell, P_SGeoDatenVerschieben);
        break;
    case 94:
        P_E2BAufraeumen(60, P_AlleElemente('K'), e.KnoEN, Span(e.KnoES), aktuell, P_KnotenDatenVerschieben);
        break;
    default:
        break;
    }
}

namespace {

// The list of an element-list page: its records, their count and the kind of its elements.
struct TSeitenListe {
    std::span<TE2BVar> saetze;
    std::int32_t anzahl = 0;
    char art = 0;
};

// Pages and kinds have to agree with the switch in P_E2BZuordnungAufraeumen, because the functions
// below foretell its effect. An unknown page gives a count of 0, so their range checks turn every
// record away.
TSeitenListe ListeDerSeite(int seite) {
    TE2B& e = E2B();
    const auto liste = [](auto& saetze, std::int32_t anzahl, char art) {
        const std::span<TE2BVar> s = Span(saetze);
        return TSeitenListe{s, std::clamp<std::int32_t>(anzahl, 0, static_cast<std::int32_t>(s.size())), art};
    };
    switch (seite) {
    case 57: return liste(e.WerzES, e.WerzEN, 'W');
    case 78: return liste(e.WAKES, e.WAKEN, 'W');
    case 46: return liste(e.WARaumES, e.WARaumEN, 'W');
    case 80: return liste(e.VManES, e.VManEN, 'V');
    case 88: return liste(e.VGeoES, e.VGeoEN, 'V');
    case 96: return liste(e.SManES, e.SManEN, 'S');
    case 105: return liste(e.SGeoES, e.SGeoEN, 'S');
    case 94: return liste(e.KnoES, e.KnoEN, 'K');
    default: return {};
    }
}

} // namespace

// Points into the project itself, so writing through it changes the list. Records beyond the count
// give nullptr.
TE2BVar* f_E2BSatzDerSeite(int seite, int r) {
    const TSeitenListe l = ListeDerSeite(seite);
    return r >= 1 && r <= l.anzahl ? &l.saetze[static_cast<std::size_t>(r - 1)] : nullptr;
}

// Foretells step 3 of the tidying without changing anything. With current "123" and others "12",
// "34" and an empty one, only the record "12" is reported: "34" keeps its 4, and an empty record
// has nothing to lose. The numbers are those before tidying.
std::vector<int> f_E2BSaetzeDieWegfielen(int seite, int aktuell) {
    const TSeitenListe l = ListeDerSeite(seite);
    if (aktuell < 1 || aktuell > l.anzahl) return {};
    const TZeichenMenge alle = Menge(P_AlleElemente(l.art));
    const TZeichenMenge genommen = Menge(Normalisiert(l.saetze[static_cast<std::size_t>(aktuell - 1)].Text, alle));
    std::vector<int> weg;
    for (int i = 1; i <= l.anzahl; ++i) {
        if (i == aktuell) continue;
        const std::string eigene = Normalisiert(l.saetze[static_cast<std::size_t>(i - 1)].Text, alle);
        if (eigene.empty()) continue;
        if (std::all_of(eigene.begin(), eigene.end(),
                        [&genommen](char c) { return genommen[static_cast<unsigned char>(c)]; }))
            weg.push_back(i);
    }
    return weg;
}

// Lists what normalising would drop besides blanks, each character once in order of appearance:
// with elements "1234", the text "1x9x" gives "x9".
std::string f_E2BFremdeZeichen(int seite, int aktuell) {
    const TSeitenListe l = ListeDerSeite(seite);
    if (aktuell < 1 || aktuell > l.anzahl) return {};
    const TZeichenMenge alle = Menge(P_AlleElemente(l.art));
    TZeichenMenge gesehen{};
    std::string fremd;
    for (char c : l.saetze[static_cast<std::size_t>(aktuell - 1)].Text) {
        const auto b = static_cast<unsigned char>(c);
        if (c == ' ' || alle[b] || gesehen[b]) continue;
        gesehen[b] = true;
        fremd += c;
    }
    return fremd;
}

// Passing 1 as the current record lets record 1 win elements that other records also hold.
void P_AlleE2BZuordnungenAufraeumen() {
    for (int p = 0; p <= 163; ++p)
        P_E2BZuordnungAufraeumen(p, 1);
}

// ---- checks

void P_RaumZuordnungPruefen(int i, bool melden) {
    TE2B& e = E2B();
    if (i <= 0 || !e.WARaumES.InRange(i)) return;
    const std::string alleFeuer = P_AlleElemente('W');
    const TZeichenMenge inAlle = Menge(alleFeuer);
    const int raeume = std::min(Raeume(), 30);
    for (int r = 1; r <= raeume; ++r)
        e.WARaumES[r].Text = Normalisiert(e.WARaumES[r].Text, inAlle);

    // All appliances of a level stand in one room.
    std::string t;
    // A copy of the entry as it stood: completeness is judged against it and not against the
    // growing t.
    const std::string satz = e.WARaumES[i].Text;
    for (char a : satz) {
        const std::string ebene = P_AlleFeuerDerEbene(f_EbeneDesFeuers(f_ZeichenZahl(a)));
        const bool unvollstaendig = std::any_of(ebene.begin(), ebene.end(),
                                                [&](char w) { return satz.find(w) == std::string::npos; });
        if (unvollstaendig && melden) MeldungVorbereiten(20060, 1, f_NummernListeText(ebene));
        // Two appliances of one level add it twice; Normalisiert below removes the repeats.
        t += ebene;
    }
    t = Normalisiert(t, inAlle);

    const int maximum = f_MaxAnzahlB();
    if (static_cast<int>(t.size()) > maximum) {
        if (melden) {
            CommonServices().MeldungAnhaengen();
            MeldungVorbereiten(20170, 2, std::to_string(maximum));
        }
        // Whole levels leave the room, the highest appliance's level first.
        while (static_cast<int>(t.size()) > maximum) {
            // t is in code order, so its last character is the highest. With a maximum of 4,
            // levels "12" and "345" and t "12345", the level "345" goes and "12" stays.
            const std::string ebene = P_AlleFeuerDerEbene(f_EbeneDesFeuers(f_ZeichenZahl(t.back())));
            const std::size_t vorher = t.size();
            std::erase_if(t, [&](char c) { return ebene.find(c) != std::string::npos; });
            // If the level lookup removed nothing, one character is dropped so that the loop still
            // ends.
            if (t.size() == vorher) t.pop_back();
        }
    }

    e.WARaumES[i].Text = t;
    // As the current record, i wins its appliances from the other rooms. Those it had to give up
    // return as leftovers, in a new room with a copy of its data or, in a full list, in another
    // record.
    P_E2BAufraeumen(30, alleFeuer, e.WARaumEN, Span(e.WARaumES), i, P_RaumDatenVerschieben);
}

// Acts on a record holding node 1: if its category does not pass the check, it is cut to node 1
// alone, and tidying places its other nodes elsewhere.
void P_KnotenZuordnungPruefen(int i, bool melden) {
    TE2B& e = E2B();
    if (i <= 0 || !e.KnoES.InRange(i)) return;
    const std::string alleKnoten = P_AlleElemente('K');
    const TZeichenMenge inAlle = Menge(alleKnoten);
    const int anzahl = std::min<int>(e.KnoEN, 60);
    for (int r = 1; r <= anzahl; ++r)
        e.KnoES[r].Text = Normalisiert(e.KnoES[r].Text, inAlle);

    // A reference, because the correction below has to reach the list itself.
    std::string& satz = e.KnoES[i].Text;
    if (!satz.empty() && Haelt(satz, 1)) {
        // The first record in use that holds node 1, which may be a lower one than i.
        int b = f_KnotenSatz(1);
        // Node 1 is held by no record in use when record i lies beyond the count.
        if (b < 1) b = i;
        if (!f_KategoriePasstZurTemperaturKennung(b, EDaten->KnoE[b].Wid.Art.Nr)) {
            if (melden) {
                CommonServices().MeldungAnhaengen();
                MeldungVorbereiten(20172, 2, std::string());
            }
            satz = std::string(1, f_ZahlZeichen(1));
        }
    }
    P_E2BAufraeumen(60, alleKnoten, e.KnoEN, Span(e.KnoES), i, P_KnotenDatenVerschieben);
}

} // namespace ofenix
