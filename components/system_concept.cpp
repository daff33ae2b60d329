/*
 * Keeps the element lists of the project record in step with the number of levels, the appliances
 * per level and the sub-sections. A list record stores its elements as characters, one per element
 * number, so adding or removing an element also renumbers those above it in the lists. The change
 * callbacks fetch the old and new value, the functions for levels, occupancy and sub-sections edit
 * the lists, and the tidy step and reactions such as air routing and discarding results follow.
 * Order matters throughout, since element numbers are derived from the counts currently stored in
 * the concept.
 */
#include "components/system_concept.h"

#include "common/common_services.h"
#include "common/digit_helpers.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "components/air_routing.h"
#include "components/component_services.h"
#include "components/component_state.h"
#include "model/component_rules.h"
#include "model/element_assignment.h"
#include "model/element_numbering.h"
#include "model/project_record.h"
#include "model/shell_services.h"

#include <algorithm>
#include <string>

namespace ofenix {

namespace {

constexpr int MeldungListeVoll = 20178;

// The span covers the full capacity of the array; how many records are in use is held in the
// separate count passed beside it.
template <class A> std::span<TE2BVar> Spanne(A& a) {
    return {a.data(), A::Count};
}

TE2B& E() {
    return EDaten->E2B;
}
TKonzepE& Konzept() {
    return EDaten->KonzepE;
}

// A level code holds the kind in the hundreds and the number of appliances in the last two digits:
// 203 is kind 2 with three appliances. Codes below 1, such as the -1 set for a level being
// dropped, count as none.
int Anzahl(int code) {
    return code < 1 ? 0 : code % 100;
}

// Element numbers of a level as the element model counts them now. The model answers 0
// where a level has no appliance or collecting section; removing or inserting 0 would
// renumber every element, so these start where such elements would begin.
int FeuerVorEbene(int e) {
    int summe = 0;
    for (int i = 1; i < e; ++i)
        summe += f_AnzahlFeuerInEbene(i);
    return summe;
}
int VerbVorEbene(int e) {
    int summe = 0;
    for (int i = 1; i < e; ++i)
        summe += f_AnzahlVerbInEbene(i);
    return summe;
}
int HoechstesFeuer(int e) {
    return FeuerVorEbene(e) + std::max(1, f_AnzahlFeuerInEbene(e));
}
int NiedrigstesFeuer(int e) {
    return FeuerVorEbene(e) + 1;
}
int HoechstesAnschlussVerb(int e) {
    // Within a level the connecting pieces of the appliances come first and the collecting
    // sections after them. With five pieces on the levels below, two appliances and one collecting
    // section, the appliances have pieces 6 and 7 and the collecting section is 8.
    return VerbVorEbene(e) + std::max(1, f_AnzahlFeuerInEbene(e));
}
int NiedrigstesAnschlussVerb(int e) {
    return VerbVorEbene(e) + 1;
}
int NiedrigsteSammelVerb(int e) {
    return VerbVorEbene(e) + f_AnzahlFeuerInEbene(e) + 1;
}
int HoechsteSammelVerb(int e) {
    return NiedrigsteSammelVerb(e) + std::max(1, f_AnzahlSammelVerb(e)) - 1;
}

std::string Reihe(int start, int anzahl) {
    return f_ZeichenFolge(std::max(1, start), anzahl);
}

void Meldung(int nr, int art, const std::string& parameter) {
    CommonServices().MeldungNrVorbereiten(nr, art, std::string(), parameter);
}

// The three appliance lists, the two connecting-piece lists and the node list.
void FeuerEinfuegen(const std::string& nummern, int modus, bool neu) {
    // The three lists share the appliance numbers and must be changed together; a list left out
    // would assign its records to the wrong appliances from then on.
    P_ElementeEinfuegen(nummern, Spanne(E().WerzES), E().WerzEN, modus, neu, 30);
    P_ElementeEinfuegen(nummern, Spanne(E().WARaumES), E().WARaumEN, modus, neu, 30);
    P_ElementeEinfuegen(nummern, Spanne(E().WAKES), E().WAKEN, modus, neu, 95);
}
void FeuerEntfernen(const std::string& nummern) {
    P_ElementeEntfernen(nummern, Spanne(E().WerzES), E().WerzEN);
    P_ElementeEntfernen(nummern, Spanne(E().WARaumES), E().WARaumEN);
    P_ElementeEntfernen(nummern, Spanne(E().WAKES), E().WAKEN);
}
void VerbEinfuegen(const std::string& nummern, int modus, bool neu) {
    P_ElementeEinfuegen(nummern, Spanne(E().VManES), E().VManEN, modus, neu, 62);
    P_ElementeEinfuegen(nummern, Spanne(E().VGeoES), E().VGeoEN, modus, neu, 62);
}
void VerbEntfernen(const std::string& nummern) {
    P_ElementeEntfernen(nummern, Spanne(E().VManES), E().VManEN);
    P_ElementeEntfernen(nummern, Spanne(E().VGeoES), E().VGeoEN);
}
void KnotenEinfuegen(const std::string& nummern, bool neu) {
    P_ElementeEinfuegen(nummern, Spanne(E().KnoES), E().KnoEN, 0, neu, 60);
}
void KnotenEntfernen(const std::string& nummern) {
    P_ElementeEntfernen(nummern, Spanne(E().KnoES), E().KnoEN);
}

// Sorts by element number, not by character code, and drops duplicates, since a number handled
// twice would shift the others once too often.
std::string Aufsteigend(std::string s) {
    std::sort(s.begin(), s.end(), [](char a, char b) { return f_ZeichenZahl(a) < f_ZeichenZahl(b); });
    s.erase(std::unique(s.begin(), s.end()), s.end());
    return s;
}

// The reactions every topology change triggers.
void ZonenUndLuftfuehrung() {
    // Expects lists that already hold the new numbers, so callers edit the lists first.
    P_SchornsteinZonenAnteile();
    P_LuftfuehrungAnwenden();
    KonzeptGeaendert = 1;
}

void KonzeptReaktionen() {
    ZonenUndLuftfuehrung();
    ComponentServices().NlvVorgabenPruefen();
    ComponentServices().AsdPruefenUndZuruecksetzen();
    ShellServices().AlleErgebnisseVerwerfen();
    ShellServices().SchalterAktualisieren(3);
    P_WAKBeiEinzelanlageAus();
}

void AlleAngeschlossen() {
    // Overwrites whatever was chosen before, for the whole array.
    for (TCheckWert& w : EDaten->WerzIstAngeschlossen)
        w.Wert = 2;
}

// What follows a change of sub-sections, once the lists hold the new numbers.
void TeilabschnitteNachAenderung(bool geaendert) {
    P_AlleE2BZuordnungenAufraeumen();
    if (geaendert) ZonenUndLuftfuehrung();
    ShellServices().AlleErgebnisseVerwerfen();
}

bool Knoten5x(std::int32_t art) {
    return art / 10 == 5;
}

} // namespace

// ---- element lists

void P_ElementEntfernen(int n, std::span<TE2BVar> Liste, std::int32_t& Anzahl) {
    // The stored count is limited to the list size, so a bad value cannot lead past the end.
    // Records that become empty stay in place and the count is not lowered here. Removing 3 from
    // the records {1,3} and {4} leaves {1} and {3}.
    const int anzahl = std::clamp<int>(Anzahl, 0, static_cast<int>(Liste.size()));
    const char c = f_ZahlZeichen(n);
    for (int i = 0; i < anzahl; ++i) {
        std::string& t = Liste[static_cast<std::size_t>(i)].Text;
        std::erase(t, c);
        for (char& z : t) {
            const int x = f_ZeichenZahl(z);
            if (x > n) z = f_ZahlZeichen(x - 1);
        }
    }
}

void P_ElementeEntfernen(std::string_view Nummern, std::span<TE2BVar> Liste, std::int32_t& Anzahl) {
    // Runs from the back so that ascending numbers are removed highest first. For 3 and 5,
    // removing 3 first would turn 5 into 4, and the second removal would hit the former 6.
    for (auto it = Nummern.rbegin(); it != Nummern.rend(); ++it) {
        const int n = f_ZeichenZahl(*it);
        if (n >= 0) P_ElementEntfernen(n, Liste, Anzahl);
    }
}

void P_ElementEinfuegen(int n, std::span<TE2BVar> Liste, std::int32_t& Anzahl, int Modus, bool NeuerSatz,
                        int MaxIndex) {
    const int groesse = static_cast<int>(Liste.size());
    const int anzahl = std::clamp<int>(Anzahl, 0, groesse);
    auto text = [&](int i) -> std::string& { return Liste[static_cast<std::size_t>(i - 1)].Text; };
    // Returns the position, counted from 1, of the first record that holds the number, or 0 if
    // there is none.
    auto halter = [&](int nr) {
        const char c = f_ZahlZeichen(nr);
        for (int i = 1; i <= anzahl; ++i)
            if (text(i).find(c) != std::string::npos) return i;
        return 0;
    };
    const char c = f_ZahlZeichen(n);

    int k = 0;
    // Mode 0 opens a gap at n, and the new element joins the record that held n. Inserting 3 into
    // {2,3} and {4} gives {3,2,4} and {5}; with NeuerSatz it gives {2,4}, {5} and {3}. Other modes
    // shift nothing and join the record of n - 1, so the caller must make sure that n is free.
    if (Modus == 0) {
        // Has to be looked up before the shift, after which no record holds n any more.
        k = halter(n);
        for (int i = 1; i <= anzahl; ++i)
            for (char& z : text(i)) {
                const int x = f_ZeichenZahl(z);
                if (x >= n) z = f_ZahlZeichen(x + 1);
            }
        if (NeuerSatz) k = 0;
    } else {
        k = halter(n - 1);
    }
    if (k > 0) {
        text(k).insert(text(k).begin(), c);
        return;
    }
    // A full list takes no further record; the tidy step places the element.
    if (anzahl >= std::min(MaxIndex, groesse)) {
        Meldung(MeldungListeVoll, MeldungWarnung, std::string());
        return;
    }
    // Takes the first unused slot. Its text is replaced, so characters left there from earlier use
    // do not come back.
    Anzahl = anzahl + 1;
    TE2BVar& satz = Liste[static_cast<std::size_t>(anzahl)];
    satz.Art = 'E';
    satz.Text.assign(1, c);
}

void P_ElementeEinfuegen(std::string_view Nummern, std::span<TE2BVar> Liste, std::int32_t& Anzahl, int Modus,
                         bool NeuerSatz, int MaxIndex) {
    // In mode 0 the numbers should ascend, because each insertion raises whatever is at or above
    // it.
    for (char c : Nummern) {
        const int n = f_ZeichenZahl(c);
        if (n >= 0) P_ElementEinfuegen(n, Liste, Anzahl, Modus, NeuerSatz, MaxIndex);
    }
}

// ---- limits and defaults

int f_MaxFeuerstaetten() {
    // Ten is the ceiling and also stands in for a missing preset: 6 stays 6, while 0 and 14 both
    // give 10.
    const int vorgabe = f_MaxWerzJeEbeneVorgabe();
    return vorgabe < 1 ? 10 : std::min(vorgabe, 10);
}

int f_EbenenArtVorgabe() {
    // Just the kind part of a level code; callers add the number of appliances, so a new level
    // with one appliance starts as 101 or 201.
    return Konzept().Luftfuehrung.Nr == 24 ? 100 : 200;
}

int f_AnzahlVerbindungsstueckeBis(int n) {
    return f_AnzahlVerbindungsstuecke(n);
}

// ---- levels

void P_GeschosseElementeAendern(int Alt, int Neu) {
    TKonzepE& k = Konzept();
    for (int i = Alt + 1; i <= Neu; ++i) {
        // Going up, all further levels are out of range too, so the loop ends. The loop going down
        // may start above the range and has to skip until it reaches valid levels.
        if (!k.AnzWiE.InRange(i)) break;
        // The code comes first because the element numbers asked for below belong to a level that
        // already has its appliance.
        k.AnzWiE[i].Nr = f_EbenenArtVorgabe() + 1;
        FeuerEinfuegen(Aufsteigend(P_AlleFeuerDerEbene(i)), 0, true);
        // Ascending, so that no insertion raises a number inserted just before.
        VerbEinfuegen(Aufsteigend(P_VerbDerEbene(i)), 0, false);
        // The manual list extends the record of section i - 1, whereas the geometry list opens a
        // gap at i and joins the record that held i, or starts a new one.
        P_ElementEinfuegen(i, Spanne(E().SManES), E().SManEN, 1, false, 33);
        P_ElementEinfuegen(i, Spanne(E().SGeoES), E().SGeoEN, 0, false, 33);
        P_ElementEinfuegen(i, Spanne(E().KnoES), E().KnoEN, 0, true, 60);
    }
    // Goes from the top level down, so the appliances and connecting pieces of levels still to be
    // removed keep their numbers. The code is set to 0 last, after the numbers of the level have
    // been read.
    for (int i = Alt; i > Neu; --i) {
        if (!k.AnzWiE.InRange(i)) continue;
        FeuerEntfernen(P_AlleFeuerDerEbene(i));
        VerbEntfernen(P_VerbDerEbene(i));
        KnotenEntfernen(P_AlleKnotenDerEbene(i));
        k.AnzWiE[i].Nr = 0;
    }
    P_AlleE2BZuordnungenAufraeumen();
}

// Changes the number of levels from Alt to Neu. When levels are added, the existing ones may first
// lose appliances to keep the number of connecting pieces within bounds. The defaults at the end
// are applied even if the number of levels stays the same.
void P_GeschosseEinfuegen(int Alt, int Neu) {
    TKonzepE& k = Konzept();
    if (Neu > Alt) {
        // Room for the new levels: the levels below shed appliances.
        const int grenze = f_MaxFeuerstaetten() + 2 - (Neu - Alt);
        // Works from the top level down and stops once the pieces fit. With a maximum of 10 and a
        // step from 2 to 4 levels, the limit is 10 + 2 - 2 = 10 pieces.
        for (int i = std::min(k.xAnzE.Nr, 30); i >= 1 && f_AnzahlVerbindungsstuecke(Alt) > grenze; --i) {
            const int vorher = k.AnzWiE[i].Nr;
            if (i > Alt) {
                k.AnzWiE[i].Nr = -1;
            } else {
                bool verkleinert = false;
                while (Anzahl(k.AnzWiE[i].Nr) > 1 && f_AnzahlVerbindungsstuecke(Alt) > grenze) {
                    // Lowering the code by one takes away one appliance and keeps the kind, as in
                    // 204 to 203; the loop ends at one appliance, so the hundreds are never
                    // touched.
                    --k.AnzWiE[i].Nr;
                    verkleinert = true;
                }
                // A level reduced to a single appliance takes the default kind, while one that
                // already had a single appliance keeps its own.
                if (verkleinert && Anzahl(k.AnzWiE[i].Nr) == 1) k.AnzWiE[i].Nr = f_EbenenArtVorgabe() + 1;
            }
            // The new code is already stored here, as P_BelegungElementeAendern expects; the old
            // one is passed along to work out the difference.
            if (k.AnzWiE[i].Nr != vorher) P_GeschossBelegungAendern(i, vorher, k.AnzWiE[i].Nr);
        }
    }
    P_GeschosseElementeAendern(Alt, Neu);
    if (Alt != Neu) KonzeptReaktionen();

    P_KnotenArtenVorgeben();
    AlleAngeschlossen();
    for (TWerzE& w : EDaten->WerzE) {
        ShellServices().KundenversionWerzVorgabe(w.KategorieVorwahl);
        // Copied after the shell service has had its chance to change the preselection, so that
        // both fields carry the same state.
        w.Kategorie.Status = w.KategorieVorwahl.Status;
    }
}

bool P_BelegungElementeAendern(int Ebene, int AltCode, int NeuCode) {
    // NeuCode must already be stored in the concept, because the number helpers count with the
    // stored code. Returns false only when the change is refused.
    TKonzepE& k = Konzept();
    if (!k.AnzWiE.InRange(Ebene)) return true;
    const int m = Anzahl(AltCode);
    const int n = Anzahl(NeuCode);
    const int e = Ebene;

    if (n < m) {
        const int f = m - n;
        FeuerEntfernen(Reihe(HoechstesFeuer(e), f));
        VerbEntfernen(Reihe(HoechstesAnschlussVerb(e), f));
        VerbEntfernen(Reihe(HoechsteSammelVerb(e), f));
        KnotenEntfernen(Reihe(f_KnotenNr(e, 1), f));
        P_AlleE2BZuordnungenAufraeumen();
    } else if (n > m) {
        const int f = n - m;
        const int raum = f_RaumSatzDesFeuers(NiedrigstesFeuer(e));
        // The text length of a room record is the number of appliances in that room. If the
        // additions would exceed the limit, as with 3 present, 2 more and a limit of 4, the old
        // code is put back before any list has been touched.
        const int belegt = raum > 0 ? static_cast<int>(E().WARaumES[raum].Text.size()) : 0;
        if (belegt + f > f_MaxAnzahlB()) {
            k.AnzWiE[e].Nr = AltCode;
            Meldung(20170, MeldungWarnung, std::to_string(f_MaxAnzahlB()));
            return false;
        }
        FeuerEinfuegen(Reihe(NiedrigstesFeuer(e), f), 0, false);
        VerbEinfuegen(Reihe(NiedrigstesAnschlussVerb(e), f), 0, false);
        const std::string sammel(1, f_ZahlZeichen(NiedrigsteSammelVerb(e)));
        // The same number is inserted f times, and each insertion pushes the previous one up. If
        // the level had no collecting section before, the first one opens a new record, which the
        // following ones then join.
        for (int t = 0; t < f; ++t)
            VerbEinfuegen(sammel, 0, t == 0 && f_AnzahlSammelVerb(e) == f);
        // One junction node per added appliance; a further insertion would shift the
        // junction nodes of the levels above onto the records of their neighbours.
        const std::string knoten(1, f_ZahlZeichen(f_KnotenNr(e, 99)));
        for (int t = 0; t < f; ++t)
            KnotenEinfuegen(knoten, t == 0 && f_AnzahlVerbKnotenInEbene(e) == f);
        P_AlleE2BZuordnungenAufraeumen();
    } else if (n > 0 && AltCode / 100 != NeuCode / 100) {
        // The number of appliances is unchanged and only the kind differs. Kind 1 has one
        // collecting section and one node more than kind 2, so going from 202 to 102 inserts one
        // of each and the way back removes them.
        if (NeuCode / 100 == 1) {
            VerbEinfuegen(std::string(1, f_ZahlZeichen(HoechsteSammelVerb(e))), 0, false);
            KnotenEinfuegen(std::string(1, f_ZahlZeichen(f_KnotenNr(e, 1))), false);
        } else if (NeuCode / 100 == 2) {
            VerbEntfernen(std::string(1, f_ZahlZeichen(NiedrigsteSammelVerb(e))));
            KnotenEntfernen(std::string(1, f_ZahlZeichen(f_KnotenNr(e, 99))));
        }
        P_AlleE2BZuordnungenAufraeumen();
    }
    return true;
}

void P_GeschossBelegungAendern(int Ebene, int AltCode, int NeuCode) {
    // A refused change ends here, before the air routing or any result is affected.
    if (!P_BelegungElementeAendern(Ebene, AltCode, NeuCode)) return;
    TKonzepE& k = Konzept();
    // Several appliances on one level turn routing 23 into 24. This comes before the reactions,
    // which apply the air routing.
    if (Anzahl(NeuCode) > 1 && k.Luftfuehrung.Nr == 23) k.Luftfuehrung.Nr = 24;
    if (AltCode != NeuCode) KonzeptReaktionen();
    P_KnotenArtenVorgeben();
    AlleAngeschlossen();
}

void P_TeilabschnitteEinfuegen(char Art, int Alt, int Neu) {
    // The pair -1, -1 means that the old and new number are taken from the field change being
    // handled.
    if (Alt == -1 && Neu == -1) {
        const TFeldAenderung feld = ComponentServices().FeldAenderung();
        Alt = feld.Alt;
        Neu = feld.Neu;
    }
    // Runs for an increase only; with a decrease nothing is inserted and just the follow-up steps
    // are carried out.
    for (int p = Alt + 1; p <= Neu; ++p) {
        if (Art == 'S') {
            P_ElementEinfuegen(p, Spanne(E().SManES), E().SManEN, 1, false, 33);
            P_ElementEinfuegen(p, Spanne(E().SGeoES), E().SGeoEN, 0, false, 33);
        } else if (Art == 'V') {
            P_ElementEinfuegen(p, Spanne(E().VManES), E().VManEN, 1, false, 62);
            P_ElementEinfuegen(p, Spanne(E().VGeoES), E().VGeoEN, 1, false, 62);
        }
    }
    TeilabschnitteNachAenderung(Alt != Neu);
}

void P_VerbTeilabschnitteAendern(int Ebene, int Alt, int Neu) {
    TKonzepE& k = Konzept();
    if (Ebene < 1 || Ebene > 30) return;
    // A level's collecting sections are numbered after its appliances' connecting pieces,
    // the one at the chimney highest: a sub-section more takes the number above the level's
    // top one and shares its record, and the levels above move up by one; one fewer gives
    // that number back.
    const auto listen = [](auto&& jede) {
        jede(Spanne(E().VManES), E().VManEN);
        jede(Spanne(E().VGeoES), E().VGeoEN);
    };
    for (int t = Alt; t < Neu; ++t) {
        // The count is raised step by step, since f_SammelVerbNr has to answer for the level
        // including its new sub-section.
        k.VerbSubAbs[Ebene].Nr = t + 1;
        const int p = f_SammelVerbNr(Ebene, 1);
        if (p <= 0) continue;
        // The gap is opened by hand because mode 1 does not shift, while mode 0 would put p into
        // the record of the next level. If the top collecting section is 3 and the next level
        // starts at 4, the old 4 becomes 5 and the new 4 joins the record of 3.
        listen([p](std::span<TE2BVar> liste, std::int32_t& anzahl) {
            const int n = std::clamp<int>(anzahl, 0, static_cast<int>(liste.size()));
            for (int i = 0; i < n; ++i)
                for (char& z : liste[static_cast<std::size_t>(i)].Text)
                    if (const int x = f_ZeichenZahl(z); x >= p) z = f_ZahlZeichen(x + 1);
            P_ElementEinfuegen(p, liste, anzahl, 1, false, 62);
        });
    }
    for (int t = Alt; t > Neu; --t) {
        k.VerbSubAbs[Ebene].Nr = t;
        // The number must be read while the section still counts; only then is the count lowered
        // and the number taken out of the lists.
        const int p = f_SammelVerbNr(Ebene, 1);
        k.VerbSubAbs[Ebene].Nr = t - 1;
        if (p <= 0) continue;
        listen([p](std::span<TE2BVar> liste, std::int32_t& anzahl) { P_ElementEntfernen(p, liste, anzahl); });
    }
    k.VerbSubAbs[Ebene].Nr = Neu;
    TeilabschnitteNachAenderung(Alt != Neu);
}

// ---- change callbacks

void P_EbenenAnzahlGeaendert() {
    const TFeldAenderung feld = ComponentServices().FeldAenderung();
    P_GeschosseEinfuegen(feld.Alt, feld.Neu);
    ComponentServices().E2BZuordnungZuruecksetzen();

    TKonzepE& k = Konzept();
    const int ebenen = f_AnzahlEbenen();
    if (ebenen > 10) {
        // Each level keeps only the sub-section at the chimney: the others leave the lists
        // by their own numbers, taken before the counts change.
        std::string weg;
        // Also set when a count differs from 1 without any section to remove, so the tidy step
        // still runs.
        bool geaendert = false;
        for (int i = 1; i <= ebenen; ++i) {
            const int teile = std::min(k.VerbSubAbs[i].Nr, f_AnzahlSammelVerb(i));
            for (int t = 2; t <= teile; ++t)
                weg += f_ZahlZeichen(f_SammelVerbNr(i, t));
            if (k.VerbSubAbs[i].Nr != 1) geaendert = true;
        }
        for (int i = 1; i <= ebenen; ++i) {
            k.VerbSubAbs[i].Nr = 1;
            k.VerbSubAbs[i].Status = 129;
        }
        if (geaendert) {
            // Numbers gathered from several levels are not in order. Sorted ascending they are
            // removed from the highest down, and none shifts before its turn.
            VerbEntfernen(Aufsteigend(weg));
            TeilabschnitteNachAenderung(feld.Alt != feld.Neu);
        }
    } else {
        // With ten levels or fewer the fields are released again; their values stay as they are.
        for (TAuswahl& v : k.VerbSubAbs)
            v.Status = 0;
    }
}

void P_BelegungGeaendert() {
    const TFeldAenderung feld = ComponentServices().FeldAenderung();
    P_GeschossBelegungAendern(feld.Index, feld.Alt, feld.Neu);
    ComponentServices().E2BZuordnungZuruecksetzen();
}

void P_VerbTeilabschnitteGeaendert() {
    // The field carries its level.
    const TFeldAenderung feld = ComponentServices().FeldAenderung();
    // A field without a usable level index is treated as level 1.
    P_VerbTeilabschnitteAendern(std::max(feld.Index, 1), feld.Alt, feld.Neu);
    ComponentServices().NlvVorgabenPruefen();
    ComponentServices().AsdPruefenUndZuruecksetzen();
}

void P_SchoTeilabschnitteGeaendert() {
    P_TeilabschnitteEinfuegen('S', -1, -1);
    ComponentServices().NlvVorgabenPruefen();
    ComponentServices().AsdPruefenUndZuruecksetzen();
}

// ---- reactions

void P_WAKBeiEinzelanlageAus() {
    // Applies to the single-appliance case alone; otherwise the entries stay as they are.
    if (!f_IstEFB()) return;
    for (TWAKE& w : EDaten->WAKE)
        w.Vorh.Wert = 1;
}

void P_KnotenArtenVorgeben() {
    if (f_AnzahlKnoten() < 2) return;
    const std::int32_t vorgabe = f_KnotenArtVorgabe();
    const int satz1 = f_KnotenSatz(1);
    // The first node is changed only if its type is in the range 50 to 59; any other type there is
    // kept.
    if (satz1 > 0 && Knoten5x(EDaten->KnoE[satz1].Wid.Art.Nr)) EDaten->KnoE[satz1].Wid.Art.Nr = vorgabe;
    for (int n = 2; n <= 60; ++n) {
        const int satz = f_KnotenSatz(n);
        if (satz < 1) continue;
        std::int32_t& art = EDaten->KnoE[satz].Wid.Art.Nr;
        // Types whose last two digits are 40 to 49 are kept, so 143 stays while 152 is replaced by
        // the default.
        const int rest = art % 100;
        if (rest < 40 || rest > 49) art = vorgabe;
    }
}

} // namespace ofenix
