/*
 * Turns the rooms entered for an installation room into a network for the air balance.
 * P_LvbRaumDaten drives it: it clears the record, merges rooms behind open passages into one
 * representative each, sums their values there, rewrites the connections between representatives
 * and stores the neighbours of each in Verbund. The path functions search Verbund, and the door
 * groups are built from the paths, so these steps cannot be reordered. The remaining functions
 * read the finished record in BDaten, which must therefore have been filled for the same n.
 */
#include "components/room_air_grouping.h"

#include "common/numbers.h"
#include "components/air_openings.h"
#include "components/combustion_air.h"
#include "components/input_page_rules.h"
#include "model/calc_data.h"
#include "model/project_record.h"
#include "model/room_air_texts.h"

#include <algorithm>

namespace ofenix {

namespace {

constexpr std::string_view AlleArten = "123456789";
constexpr std::size_t KurzTextLaenge = 10;

bool RaumNummer(int r) {
    return r >= 1 && r <= 10;
}

bool Enthaelt(std::string_view s, char c) {
    return s.find(c) != std::string_view::npos;
}

// Cuts to ten code characters, one for each possible room.
std::string Gekuerzt(std::string s) {
    if (s.size() > KurzTextLaenge) s.resize(KurzTextLaenge);
    return s;
}

// Compares as unsigned char so that the order does not depend on whether plain char is signed; the
// digits sort before the letter that stands for room 10.
std::string Sortiert(std::string s) {
    std::sort(s.begin(), s.end(),
              [](char a, char b) { return static_cast<unsigned char>(a) < static_cast<unsigned char>(b); });
    return s;
}

// The range test comes first because it guards the index into RaumE.
bool RaumVorhanden(const TLvbE& lvb, int r) {
    return RaumNummer(r) && lvb.RaumE[r].RBezE.Nr >= 0;
}

// The non-empty strings in room order become the groups. A group of several rooms is sorted
// and its first room whose connection kind lies below the limit goes to the front.
void GruppenAusStrings(const TLvbB& b, rtl::Array<std::string, 1, 10>& s, int grenze, int& Anzahl,
                       TRaumGruppen& Gruppen) {
    Anzahl = 0;
    Gruppen = {};
    for (std::string& g : s) {
        if (g.empty()) continue;
        if (g.size() > 1) {
            g = Sortiert(std::move(g));
            for (std::size_t i = 0; i < g.size(); ++i) {
                const int r = f_ZeichenZahl(g[i]);
                // A room without a connection holds -1 and so also counts as below the limit. With
                // limit 50, group "312" is sorted to "123"; if room 1 has kind 50 and room 2 has
                // -1, the result is "213" and room 2 represents the group. If no member qualifies,
                // the lowest room stays in front.
                if (RaumNummer(r) && b.VerbArt[r] < grenze) {
                    const char vorn = g[i];
                    g.erase(i, 1);
                    g.insert(g.begin(), vorn);
                    break;
                }
            }
        }
        Gruppen[++Anzahl] = std::move(g);
    }
}

// Each member of the group contributes its room values to the representative.
void GruppeSummieren(int n, TLvbB& b, const std::string& gruppe) {
    const TLvbE& lvb = EDaten->LvbE[n];
    const int p = f_ZeichenZahl(gruppe[0]);
    TRaumB& rb = b.RaumB[p];
    const std::string_view bedarfArten = b.Kategorie == 2 ? AlleArten : std::string_view("4");
    for (char c : gruppe) {
        const int m = f_ZeichenZahl(c);
        if (!RaumNummer(m)) continue;
        const TRaumE& raum = lvb.RaumE[m];
        rb.Volumen += raum.RVolE.Wert;
        if (f_WerzRaumKennungJa(n, m)) rb.Fenster = true;
        rb.LeistungBedarf += f_LeistungImRaum(n, m, bedarfArten);
        rb.LeistungAlle += f_LeistungImRaum(n, m, AlleArten);
        rb.Leistung1234679 += f_LeistungImRaum(n, m, "1234679");
        rb.LeistungOhneKKK += f_LeistungOhneKKK(n, m);
        // The first member with an entry fills ZuRaum1; each later one overwrites ZuRaum2, so with
        // entries in rooms 2, 3 and 5 the pair ends as 2 and 5. The exhaust pair below works the
        // same way.
        if (raum.RZulArtE.Nr >= 0) (rb.ZuRaum1 == -1 ? rb.ZuRaum1 : rb.ZuRaum2) = m;
        if (raum.RAblArtE.Nr >= 0) (rb.AbRaum1 == -1 ? rb.AbRaum1 : rb.AbRaum2) = m;
        for (const TZusAblE& abl : raum.RZusAblE)
            if (abl.Kategorie.Nr != -1) rb.Abluft += abl.Volstrom.Wert;
        rb.Abluft -= f_KippFensterVolumenstrom(n, m);
        // The clamp acts after each member, so a surplus of window flow is not carried on to the
        // next room: 50 - 80 gives 0, and a following room with 60 gives 60, not 30.
        if (f_Kleiner(rb.Abluft, 0)) rb.Abluft = 0;
    }
    // Without any entry in the group the representative stands in, so after this step both first
    // numbers are valid rooms.
    if (rb.ZuRaum1 == -1) rb.ZuRaum1 = p;
    if (rb.AbRaum1 == -1) rb.AbRaum1 = p;
}

} // namespace

void P_RaumBLoeschen(TRaumB& r) {
    r = TRaumB{};
    // -1 has to mark "none", because P_LvbRaumDaten accepts a connection kind from 0 upwards and a
    // plain zero would pass as one.
    r.NachArt = r.NachRaum = -1;
    r.ZuRaum1 = r.AbRaum1 = r.ZuRaum2 = r.AbRaum2 = -1;
}

void P_LvbBLoeschen(TLvbB& b) {
    b = TLvbB{};
    b.Kategorie = -1;
    b.VerbZu.fill(-1);
    b.VerbArt.fill(-1);
    for (TRaumB& r : b.RaumB)
        P_RaumBLoeschen(r);
}

// Rebuilds the whole record for installation room n; an index out of range leaves everything as it
// was. The room connections are first copied as entered and later replaced by those between
// representatives.
void P_LvbRaumDaten(int n) {
    if (!EDaten->LvbE.InRange(n)) return;
    TLvbB& b = BDaten->LvbB[n];
    const TLvbE& lvb = EDaten->LvbE[n];
    P_LvbBLoeschen(b);

    b.AnzWerz = f_AnzahlWerzImLvb(n, AlleArten);
    b.Leistung12345679 = f_LeistungImLvb(n, "12345679");
    b.Leistung1234679 = f_LeistungImLvb(n, "1234679");
    b.Leistung1235679 = f_LeistungImLvb(n, "1235679");
    b.LeistungFest = f_LeistungFestbrennstoffLvb(n);
    b.AnzWerz8 = f_AnzahlWerzImLvb(n, "8");
    b.FeuerraumFlaeche = f_FeuerraumOeffnungenLvb(n);
    b.AnzWerz4 = f_AnzahlWerzImLvb(n, "4");
    b.Leistung4 = f_LeistungImLvb(n, "4");
    b.Kategorie = lvb.LvbKategorie.Nr;

    const int raeume = f_AnzahlLvbRaeume(n);
    for (int r = 1; r <= raeume; ++r) {
        if (!RaumVorhanden(lvb, r)) continue;
        b.VerbZu[r] = lvb.RaumE[r].RVerbZuE.Nr;
        b.VerbArt[r] = lvb.RaumE[r].RVerbArtE.Nr;
        b.TuerOffen[r] = lvb.RaumE[r].RVerbTuerOffen.Wert == 2;
    }

    // Rooms behind an open passage count as one room, represented by its first room.
    int anzahl = 0;
    TRaumGruppen arbeit;
    // This first pass must use 50, the value for which P_LvbGruppenBilden does not consult
    // RaumB[].Gruppe, which is still empty here.
    P_LvbGruppenBilden(n, 50, anzahl, arbeit);
    for (int g = 1; g <= anzahl; ++g) {
        const std::string& gruppe = arbeit[g];
        const int p = f_ZeichenZahl(gruppe[0]);
        TRaumB& rb = b.RaumB[p];
        rb.Gruppe = Gekuerzt(gruppe);
        // Following the representative's connection is enough: each room has one connection and
        // joining k rooms takes k - 1 of them, so at most one is left to lead out, and
        // GruppenAusStrings has put its room in front.
        if (b.VerbArt[p] >= 0 && b.VerbZu[p] >= 0) {
            const char ziel = f_ZahlZeichen(b.VerbZu[p]);
            for (int h = 1; h <= anzahl; ++h) {
                if (!Enthaelt(arbeit[h], ziel)) continue;
                // A target inside the own group is no onward link; NachRaum and NachArt then keep
                // their -1.
                if (h != g) {
                    rb.NachRaum = f_ZeichenZahl(arbeit[h][0]);
                    rb.NachArt = b.VerbArt[p];
                }
                break;
            }
        }
        GruppeSummieren(n, b, gruppe);
    }

    for (int r = 1; r <= 10; ++r) {
        TRaumB& rb = b.RaumB[r];
        // Representatives of several rooms get the sorted room list added to their name. Rooms
        // absorbed by another one have an empty Gruppe but still keep their own name.
        if (!rb.Gruppe.empty()) {
            rb.Name = lvb.RaumE[r].RBezE.Text;
            if (rb.Gruppe.size() > 1) rb.Name += " (" + f_RaumListeText(Sortiert(rb.Gruppe)) + ")";
        } else if (RaumVorhanden(lvb, r)) {
            rb.Name = lvb.RaumE[r].RBezE.Text;
        }
    }

    for (int r = 1; r <= 10; ++r) {
        TRaumB& rb = b.RaumB[r];
        if (rb.Gruppe.empty()) continue;
        // From here on VerbArt and VerbZu of a representative describe the link between groups,
        // which the 40 grouping and the path functions rely on. Verbund starts with the room
        // itself, then its target.
        b.VerbArt[r] = rb.NachArt;
        b.VerbZu[r] = rb.NachRaum;
        b.Verbund[r] = f_ZahlZeichen(r);
        if (b.VerbArt[r] >= 0 && b.VerbZu[r] >= 0) b.Verbund[r] += f_ZahlZeichen(b.VerbZu[r]);
    }

    // Adds the reverse direction, so that paths can be walked both ways: "1", "21" and "31" become
    // "123", "21" and "31". The second character may already be such an added room, but then the
    // other side holds this one and the containment test skips it.
    for (int r = 1; r <= 10; ++r)
        for (int o = 1; o <= 10; ++o) {
            if (o == r) continue;
            const std::string& von = b.Verbund[o];
            if (von.size() > 1 && von[1] == f_ZahlZeichen(r) && !Enthaelt(b.Verbund[r], f_ZahlZeichen(o)) &&
                b.Verbund[r].size() < KurzTextLaenge)
                b.Verbund[r] += f_ZahlZeichen(o);
        }

    // Both lists come last: the first needs Gruppe and the rewritten connections, the second needs
    // Verbund for its path searches.
    P_LvbGruppenBilden(n, 40, b.GruppenAnz[1], b.Gruppen[1]);
    P_LvbTuerGruppenBilden(n, b.GruppenAnz[2], b.Gruppen[2]);
}

void P_LvbGruppenBilden(int n, int Schwelle, int& Anzahl, TRaumGruppen& Gruppen) {
    const TLvbB& b = BDaten->LvbB[n];
    // Other categories have no room network, so room 1 forms the single group.
    if (b.Kategorie != 3) {
        Anzahl = 1;
        Gruppen = {};
        Gruppen[1] = "1";
        return;
    }
    const TLvbE& lvb = EDaten->LvbE[n];
    rtl::Array<std::string, 1, 10> s;
    for (int e = 1; e <= 10; ++e) {
        if (!RaumVorhanden(lvb, e)) continue;
        // After the first pass only representatives take part; the rooms they absorbed would
        // otherwise appear again through their entered connections.
        if (Schwelle != 50 && (b.RaumB[e].Gruppe.empty() || b.VerbArt[e] >= 50)) continue;
        s[e] = f_ZahlZeichen(e);
        // A connection to no valid room joins nothing.
        if (b.VerbArt[e] >= Schwelle && RaumNummer(b.VerbZu[e])) s[e] += f_ZahlZeichen(b.VerbZu[e]);
    }
    // One pass is not enough, because a merge can create an overlap with a string already
    // compared. From "12", "2", "34" and "42" the first pass leaves "124" and "34", and the second
    // joins them to "1243". Each merge empties one string, so the loop ends.
    for (bool vereinigt = true; vereinigt;) {
        vereinigt = false;
        for (int e = 1; e <= 10; ++e)
            for (int f = e + 1; f <= 10; ++f)
                if (f_GruppenVereinigen(s[e], s[f])) vereinigt = true;
    }
    GruppenAusStrings(b, s, Schwelle, Anzahl, Gruppen);
}

void P_LvbTuerGruppenBilden(int n, int& Anzahl, TRaumGruppen& Gruppen) {
    const TLvbB& b = BDaten->LvbB[n];
    if (b.Kategorie != 3) {
        Anzahl = 1;
        Gruppen = {};
        Gruppen[1] = "1";
        return;
    }
    const TLvbE& lvb = EDaten->LvbE[n];
    rtl::Array<std::string, 1, 10> s;
    for (int r = 1; r <= 10; ++r) {
        // Only rooms with an appliance start a group; the others can join as neighbours, and may
        // do so in several groups.
        if (!RaumVorhanden(lvb, r) || f_AnzahlWerzImRaum(n, r, AlleArten) <= 0) continue;
        s[r] = f_ZahlZeichen(r);
        for (int i = 1; i <= 10; ++i)
            if (i != r && RaumVorhanden(lvb, i) && f_RaumWegTuerKlasse(n, i, r) > 0) s[r] += f_ZahlZeichen(i);
    }
    for (int r = 1; r <= 10; ++r) {
        const std::size_t laenge = s[r].size(); // only the rooms it held on arrival
        if (laenge < 2) continue;
        for (std::size_t j = 1; j < laenge; ++j) {
            const char c = s[r][j];
            for (int t = 1; t <= 10; ++t) {
                // A string begins with its own room, so this finds the group started by room c.
                // Rooms that come in with it are not followed further: "12", "213" and "32" end as
                // "123" and "32", leaving rooms 2 and 3 in two groups.
                if (t == r || s[t].empty() || s[t][0] != c) continue;
                for (char x : s[t])
                    if (!Enthaelt(s[r], x)) s[r] += x;
                s[t].clear();
            }
        }
    }
    GruppenAusStrings(b, s, 10, Anzahl, Gruppen);
}

// On a shared character, a takes over what it lacks from b and b becomes empty, which marks it as
// used up; without one, both stay unchanged.
bool f_GruppenVereinigen(std::string& a, std::string& b) {
    if (a.empty() || b.empty()) return false;
    if (std::none_of(a.begin(), a.end(), [&](char c) { return Enthaelt(b, c); })) return false;
    for (char c : b)
        if (!Enthaelt(a, c)) a += c;
    b.clear();
    return true;
}

bool f_RaumWegSuchen(int n, int a, int Ziel, std::string& Verlassen, std::string& Weg) {
    if (a == Ziel) return true;
    const TLvbB& b = BDaten->LvbB[n];
    // Rooms stay in Verlassen even after a dead end, so each is entered at most once and a ring of
    // connections cannot recurse endlessly.
    Verlassen += f_ZahlZeichen(a);
    for (char c : b.Verbund[a]) {
        const int x = f_ZeichenZahl(c);
        if (x == a || !RaumNummer(x) || Enthaelt(Verlassen, c)) continue;
        if (f_RaumWegSuchen(n, x, Ziel, Verlassen, Weg)) {
            // The path is built while returning from the target, so inserting in front puts it in
            // walking order; the starting room is not included and P_RaumWeg adds it.
            Weg.insert(Weg.begin(), c);
            return true;
        }
    }
    return false;
}

// Only representatives have paths; an absorbed or absent room yields an empty string, as do two
// unconnected ones. With MitArten the kinds stand between the rooms, so one link gives three
// characters and two links give five.
std::string P_RaumWeg(int n, int b, int c, bool MitArten) {
    const TLvbB& lb = BDaten->LvbB[n];
    if (!RaumNummer(b) || !RaumNummer(c) || lb.RaumB[b].Gruppe.empty() || lb.RaumB[c].Gruppe.empty())
        return {};
    if (b == c) return std::string(1, f_ZahlZeichen(b));
    std::string verlassen, weg;
    if (!f_RaumWegSuchen(n, b, c, verlassen, weg)) return {};
    weg.insert(weg.begin(), f_ZahlZeichen(b));
    if (!MitArten) return weg;

    std::string mitArten(1, weg[0]);
    const int raeume = f_AnzahlLvbRaeume(n);
    for (std::size_t i = 1; i < weg.size(); ++i) {
        const int x = f_ZeichenZahl(weg[i - 1]), y = f_ZeichenZahl(weg[i]);
        int art = -1;
        // A link is stored at just one of its two rooms, so both directions are tried. An open
        // door adds 5 to the kind, turning 10 into 15, which f_RaumWegTuerKlasse recognises by its
        // last digit.
        for (int p = 1; p <= raeume; ++p)
            if ((p == x && lb.VerbZu[p] == y) || (p == y && lb.VerbZu[p] == x)) {
                art = lb.VerbArt[p] + (lb.TuerOffen[p] ? 5 : 0);
                break;
            }
        mitArten += f_ZahlZeichen(art);
        mitArten += weg[i];
    }
    return mitArten;
}

// Walks the path from c to b. An open door keeps the class at 4, and once a link has lowered it,
// any further link makes it 0: kinds 15 and 10 give 1, kinds 10 and 20 give 0. The same room gives
// 4, no path gives 0.
int f_RaumWegTuerKlasse(int n, int b, int c) {
    const std::string weg = P_RaumWeg(n, c, b, true);
    if (weg.empty()) return 0;
    int klasse = 4;
    for (std::size_t i = 1; i < weg.size(); i += 2) {
        const int art = f_ZeichenZahl(weg[i]);
        if (klasse != 4)
            klasse = 0;
        else if (art % 10 > 4)
            klasse = 4;
        else if (art == 10)
            klasse = 1;
        else if (art == 11 || art == 20)
            klasse = 2;
        else if (art == 12 || art == 21)
            klasse = 3;
    }
    return klasse;
}

bool f_RaumDirektO2(int n, int b, int c) {
    const std::string weg = P_RaumWeg(n, c, b, true);
    // Four or more characters mean at least two links, so what remains is the same room or a
    // single link, whose kind must be exactly 40.
    if (weg.empty() || weg.size() >= 4) return false;
    return weg.size() == 1 || f_ZeichenZahl(weg[1]) == 40;
}

// Returns group numbers as code characters, and there can be several because door groups may
// overlap.
std::string P_LvbRaumListe(int n, int Liste, int r) {
    const TLvbB& b = BDaten->LvbB[n];
    std::string out;
    if (Liste < 0 || Liste > 2 || !RaumNummer(r)) return out;
    for (int l = 1; l <= b.GruppenAnz[Liste] && l <= 10; ++l)
        if (Enthaelt(b.Gruppen[Liste][l], f_ZahlZeichen(r))) out += f_ZahlZeichen(l);
    return out;
}

// The first hit is the only one, since the groups of list 1 are merged until no two share a room.
int f_LvbGruppeVonRaum(int n, int r) {
    const TLvbB& b = BDaten->LvbB[n];
    if (!RaumNummer(r)) return -1;
    for (int l = 1; l <= b.GruppenAnz[1] && l <= 10; ++l)
        if (Enthaelt(b.Gruppen[1][l], f_ZahlZeichen(r))) return l;
    return -1;
}

// Counts the groups with a non-zero entry in Ergebnis; unlike P_LvbRaumListe it does not accept
// list 0.
int f_LvbAnzahlMarkiert(int n, int Liste) {
    const TLvbB& b = BDaten->LvbB[n];
    if (Liste < 1 || Liste > 2) return 0;
    int anzahl = 0;
    for (int l = 1; l <= b.GruppenAnz[Liste] && l <= 10; ++l)
        if (b.Ergebnis[Liste][l] != 0) ++anzahl;
    return anzahl;
}

int f_LvbMaxVerbundTiefe(int n) {
    if (!f_LvbKategorie3(n)) return 1;
    const TLvbB& b = BDaten->LvbB[n];
    // Before a balance has drawn the requirement totals (the room check asks right after
    // filling the network), a room's appliances and exhaust devices are what they will hold.
    auto mitBedarf = [&](int r) {
        const TRaumB& rb = b.RaumB[r];
        return !rb.Gruppe.empty() && (f_Groesser(rb.BedarfTeile2[0], 0) || f_Groesser(rb.LeistungAlle, 0) ||
                                      f_Groesser(rb.Abluft, 0));
    };
    // The depth counts the rooms on the path including both ends, so "213" gives 3. It stays 0
    // when no two rooms with a requirement are connected.
    int tiefe = 0;
    for (int i = 1; i <= 10; ++i) {
        if (!mitBedarf(i)) continue;
        for (int j = i + 1; j <= 10; ++j)
            if (mitBedarf(j)) tiefe = std::max(tiefe, static_cast<int>(P_RaumWeg(n, i, j, false).size()));
    }
    return tiefe;
}

} // namespace ofenix
