/*
 * Derives from the chosen air supply and air routing what the sections of the system look like,
 * and writes it into the project record behind EDaten. A change of supply first picks a matching
 * routing and then takes the same path as a change of routing: occupancy of the levels, zone
 * shares, air spaces and gap materials, discarded results. The steps read the routing from the
 * record, so a new number has to be stored there before they run. The junction-kind functions keep
 * KnotenArtSchalter and the kind stored for junction 1 in step, one function for each direction,
 * and both end by locking or releasing the dependent inputs.
 */
#include "components/air_routing.h"

#include "common/digit_helpers.h"
#include "common/numbers.h"
#include "components/classification_input.h"
#include "components/component_services.h"
#include "components/component_state.h"
#include "components/section_lengths.h"
#include "components/system_concept.h"
#include "model/element_assignment.h"
#include "model/element_numbering.h"
#include "model/project_record.h"
#include "model/shell_services.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace ofenix {

namespace {

template <class A> std::span<TE2BVar> Spanne(A& a) {
    return {a.data(), A::Count};
}

TKonzepE& Konzept() {
    return EDaten->KonzepE;
}
int Luftfuehrung() {
    return Konzept().Luftfuehrung.Nr;
}

// Compares whole entries, so 2 is not found in "21;22". A closing semicolon leaves an empty rest,
// which ends the loop, and an empty list contains nothing.
bool Enthalten(std::string_view liste, int nr) {
    const std::string such = std::to_string(nr);
    while (!liste.empty()) {
        const std::size_t ende = liste.find(';');
        if (liste.substr(0, ende) == such) return true;
        if (ende == std::string_view::npos) break;
        liste.remove_prefix(ende + 1);
    }
    return false;
}

// Without a semicolon find returns npos and substr takes the whole text, so "21" and "21;22" both
// give 21.
int ErsteNummer(std::string_view liste) {
    return f_LiesGanzzahl(liste.substr(0, liste.find(';')));
}

// The record of junction 1, 0 when it has none.
int Knoten1Satz() {
    return std::max(0, f_KnotenSatz(1));
}

// Integer division drops the last digit, so the kinds 50 to 59 match.
bool Ist5x(std::int32_t art) {
    return art / 10 == 5;
}

void AllesVerwerfen() {
    ShellServices().AlleErgebnisseVerwerfen();
}

} // namespace

namespace {

// The system code and the routings it allows while the routing is r; changes nothing.
std::string ErlaubteLuftfuehrungen(int r, std::string& AnlagenCode) {
    // Supply 1 decides alone; otherwise more than one level comes before the number of fireplaces
    // on level 1. The letters are appended in a fixed order, S or K before V, so a code can read
    // "2ESV".
    const TKonzepE& k = Konzept();
    const int versorgung = k.Luftversorgung.Nr;
    std::string erlaubt;
    if (versorgung == 1) {
        AnlagenCode = "1E";
        erlaubt = "11;12;";
    } else if (f_AnzahlEbenen() > 1) {
        AnlagenCode = "2M";
        erlaubt = "21;22";
    } else if (f_AnzahlFeuerInEbene(1) == 1) {
        AnlagenCode = "2E";
        erlaubt = "21;22;23;24;25;26;";
    } else {
        AnlagenCode = "2E";
        erlaubt = "21;22;23;24;26;";
        if (f_EbeneArtS(1))
            AnlagenCode += 'S';
        else if (f_EbeneArtK(1))
            AnlagenCode += 'K';
    }

    if (!f_MitVerbindungsstueck()) {
        AnlagenCode += 'V';
        // The list depends on the routing asked about: for 22 it shrinks to "21", so 22 counts as
        // not allowed, while for 21 the list still names 22. To learn whether a routing is
        // possible, that routing itself must be passed as r.
        if (versorgung == 2 && (r == 22 || r == 24)) erlaubt = "21";
        if (versorgung == 1 && r == 12) erlaubt = "11";
    }
    return erlaubt;
}

} // namespace

void P_AnlagenCodeBilden(TAuswahl& Luftfuehrung, std::string& AnlagenCode) {
    const std::string erlaubt = ErlaubteLuftfuehrungen(Luftfuehrung.Nr, AnlagenCode);
    // Without a connecting piece level 1 is held at 201. The hundreds are a kind and the last two
    // digits a number, as P_LuftfuehrungGeaendert splits them.
    if (!f_MitVerbindungsstueck()) Konzept().AnzWiE[1].Nr = 201;

    if (!Enthalten(erlaubt, Luftfuehrung.Nr)) {
        // The first entry serves as the fallback: under supply 1 a routing of 22 becomes 11.
        // P_LuftfuehrungAnwenden reads the record and not this argument, so the replacement takes
        // effect there only if the caller passes the record's own field.
        Luftfuehrung.Nr = ErsteNummer(erlaubt);
        P_SchornsteinZonenAnteile();
        P_LuftfuehrungAnwenden();
    }
}

bool f_LuftfuehrungMoeglich(int Luftfuehrung) {
    std::string code;
    // The candidate is passed as if it were the current routing, because the list depends on it.
    // The system code is a by-product and is dropped.
    return Enthalten(ErlaubteLuftfuehrungen(Luftfuehrung, code), Luftfuehrung);
}

void P_LuftfuehrungAnwenden() {
    TEDaten& d = *EDaten;
    TKonzepE& k = d.KonzepE;
    const int r = Luftfuehrung();

    // 1. Connecting pieces.
    for (int n = 1; n <= 62; ++n) {
        // Indices 1 to 33 belong to the chimney, so connecting pieces 1 to 62 lie at 34 to 95.
        const int i = n + 33;
        if (r == 12 || r == 21 || r == 22 || r == 24 || r == 26) {
            d.xLRVorhB[i] = 1;
            d.RiSpaMatB[i] = 530;
        } else if (r == 11 || r == 23 || r == 25) {
            d.xLRVorhB[i] = 0;
            d.RiSpaMatB[i] = 500;
        }
    }
    if (r == 24) {
        // The sub-sections that lead to the chimney carry the air; the other collecting
        // sections of a level pass it on.
        const int ebenen = f_AnzahlEbenen();
        // Has to follow the loop above, which gave all connecting pieces 530. With three
        // collecting sections and a VerbSubAbs of 1, the first gets 500 and the other two 520;
        // their air-space flag stays 1.
        for (int e = 1; e <= ebenen; ++e) {
            const int sammel = f_AnzahlSammelVerb(e);
            const int teile = k.VerbSubAbs[e].Nr;
            for (int t = 1; t <= sammel; ++t) {
                const int i = f_AKIndexVerb(f_SammelVerbNr(e, t));
                if (d.RiSpaMatB.InRange(i)) d.RiSpaMatB[i] = t <= teile ? 500 : 520;
            }
        }
    }

    // 2. Outer cross-section of the connecting-piece records.
    std::vector<int> geaendert;
    // The clamp keeps j + 33 within 34 to 95 whatever count the record holds.
    const int vman = std::clamp<int>(d.E2B.VManEN, 0, 62);
    for (int j = 1; j <= vman; ++j) {
        const int erstes = f_ErstesElementVMan(j + 33);
        if (erstes < 1) continue;
        std::int32_t& kategorie = d.AKManE[j + 33].Kategorie.Nr;
        const int ziffer = f_Ziffer(kategorie, 3);
        // The first element that uses a record speaks for the whole record. Digit 3 of the
        // category becomes 1 with an air space and 0 without one.
        const int soll = d.xLRVorhB[f_AKIndexVerb(erstes)] == 1 && r != 23 ? 1 : 0;
        if (ziffer != soll) {
            P_ZifferSetzen(kategorie, 3, soll);
            geaendert.push_back(j + 33);
        }
    }
    // Reported only after the loop, so that the records all have their new digit before the first
    // notification goes out.
    for (int i : geaendert)
        ComponentServices().AbschnittBauartGeaendert(i);

    // 3. Chimney positions.
    d.xLRVorhB[33] = 0;
    d.RiSpaMatB[33] = -1;
    for (int i = 1; i <= 32; ++i) {
        // Routing 21 gives positions 1 to 32 an air space, routing 26 only position 1. Under 26
        // the other positions keep their material; under the remaining routings a leftover 530
        // turns into 520.
        if (r == 21 || (r == 26 && i == 1)) {
            d.xLRVorhB[i] = 1;
            d.RiSpaMatB[i] = 530;
        } else if (r != 26 && d.RiSpaMatB[i] == 530) {
            d.RiSpaMatB[i] = 520;
        }
    }

    // 4.
    ComponentServices().SchornsteinDatenAbleiten();

    // 5. Chimney construction records.
    geaendert.clear();
    const int sman = std::clamp<int>(d.E2B.SManEN, 0, 33);
    for (int l = 1; l <= sman; ++l) {
        const int s = f_ErstesElementSMan(l);
        if (s < 1 || s > 33) continue;
        TAKManE& man = d.AKManE[l];
        if (d.xLRVorhB[s] == 1) {
            std::int32_t kategorie = man.Kategorie.Nr;
            // Digits 0 and 3 must both be non-zero for a section with an air space. If either is
            // 0, digit 3 becomes 6, even if it held another value, while digit 0 is filled with 1
            // only when it was 0. The work is done on a copy, so only a real change is reported.
            if (f_Ziffer(kategorie, 3) == 0 || f_Ziffer(kategorie, 0) == 0) {
                if (f_Ziffer(kategorie, 0) == 0) P_ZifferSetzen(kategorie, 0, 1);
                P_ZifferSetzen(kategorie, 3, 6);
            }
            if (kategorie != man.Kategorie.Nr) {
                man.Kategorie.Nr = kategorie;
                geaendert.push_back(l);
            }
        }
        // Only materials 500 to 599 reach the construction record; a value such as the -1 of
        // position 33 leaves it untouched.
        if (d.RiSpaMatB[s] >= 500 && d.RiSpaMatB[s] <= 599) man.RiSpaMatE.Nr = d.RiSpaMatB[s];
    }
    for (int i : geaendert)
        ComponentServices().AbschnittBauartGeaendert(i);

    // 6.
    if (r == 22) d.SKno1AMTE.Nr = 1;
}

int f_RingspaltMatStandard(int Abs) {
    // && binds before ||, and both before the conditional: index 40 gives 530 under any routing,
    // index 5 only under routing 21.
    return (Abs >= 34 && Abs <= 95) || Luftfuehrung() == 21 ? 530 : 520;
}

void P_LuftfuehrungGeaendert() {
    TEDaten& d = *EDaten;
    TKonzepE& k = d.KonzepE;
    const int r = Luftfuehrung();
    const int ebenen = f_AnzahlEbenen();
    for (int i = 1; i <= ebenen; ++i) {
        const int p = k.AnzWiE[i].Nr;
        const int anzahl = p % 100;
        const bool artK = p / 100 == 2;
        int q = p;
        // Under 23 a level with 101 becomes 201 and one with 203 becomes 103, while 201 stays.
        // Under 24 the kind 2 is given up altogether, so 201 becomes 101. Under any other routing
        // only 101 changes, to 201.
        if (r == 23) {
            if (p == 101)
                q = 201;
            else if (artK && anzahl >= 2)
                q = 100 + anzahl;
        } else if (r == 24) {
            if (artK) q = 100 + anzahl;
        } else if (p == 101) {
            q = 201;
        }
        if (q != p) {
            k.AnzWiE[i].Nr = q;
            P_GeschossBelegungAendern(i, p, q);
        }
        // Chimney section 1 gets a construction record of its own under a sub-section of
        // the chimney.
        if (r == 26 && k.SchoSubAbs.Nr == 1) {
            // Setting 2 at once also keeps the insertions from being repeated for the next level,
            // since this block sits inside the loop.
            k.SchoSubAbs.Nr = 2;
            P_ElementEinfuegen(2, Spanne(d.E2B.SManES), d.E2B.SManEN, 1, false, 33);
            P_ElementEinfuegen(2, Spanne(d.E2B.SGeoES), d.E2B.SGeoEN, 0, false, 33);
            P_ElementEinfuegen(1, Spanne(d.E2B.SManES), d.E2B.SManEN, 0, true, 33);
            P_AlleE2BZuordnungenAufraeumen();
        }
    }
    P_SchornsteinZonenAnteile();
    P_LuftfuehrungAnwenden();
    AllesVerwerfen();
    KonzeptGeaendert = 1;
}

void P_LuftversorgungGeaendert() {
    TKonzepE& k = Konzept();
    const int versorgung = k.Luftversorgung.Nr;
    // The tens digit of a routing is its supply: a change to supply 1 turns 22 into 11, whereas 12
    // would stay.
    if (k.Luftfuehrung.Nr / 10 != versorgung) k.Luftfuehrung.Nr = versorgung * 10 + 1;
    ComponentServices().NlvVorgabenPruefen();
    P_LuftfuehrungGeaendert();
}

void P_SchornsteinZonenAnteile() {
    TEDaten& d = *EDaten;
    for (int i = 1; i <= 3; ++i)
        if (f_Kleiner(d.SAntFKW[i].Wert, 0) || f_Kleiner(d.SLenFKW[i].Wert, 0)) {
            d.SAntFKW[i].Wert = 0;
            d.SLenFKW[i].Wert = 0;
        }
    // Zone 3 takes whatever the first two leave, so the shares add up to 1 and its own input is
    // overwritten. Shares of 0.2 and 0.3 on 10 m give lengths of 2, 3 and 5 m.
    d.SAntFKW[3].Wert = 1 - d.SAntFKW[1].Wert - d.SAntFKW[2].Wert;
    const double laenge = f_SchornsteinLaengeGesamt(-1);
    for (int i = 1; i <= 3; ++i)
        d.SLenFKW[i].Wert = laenge * d.SAntFKW[i].Wert;
}

void P_VerlaengerungZuordnen(int Abs) {
    TE2B& e = EDaten->E2B;
    if (!e.SManES.InRange(Abs) || !e.SGeoES.InRange(Abs)) return;
    if (Konzept().Verlaengerung.Wert == 2) {
        // The record with the section's own number gets that section as its single character;
        // without an extension piece both texts are emptied.
        e.SManES[Abs].Text.assign(1, f_ZahlZeichen(Abs));
        e.SGeoES[Abs].Text.assign(1, f_ZahlZeichen(Abs));
    } else {
        e.SManES[Abs].Text.clear();
        e.SGeoES[Abs].Text.clear();
    }
    KonzeptGeaendert = 1;
}

void P_VerlaengerungGeaendert() {
    f_SchornsteinZonenAbgleichen(-1);
    f_VerlaengerungZonenAbgleichen();
    AllesVerwerfen();
    KonzeptGeaendert = 1;
}

void P_KonzeptNachAenderung() {
    // Reads the course kind from the record, so the new one must be stored before this callback
    // runs.
    P_KlassKategorieAnpassen();
    f_SchornsteinZonenAbgleichen(-1);
    f_VerlaengerungZonenAbgleichen();
    AllesVerwerfen();
    KonzeptGeaendert = 1;
}

void P_HausIndustrieGewaehlt() {
    TEDaten& d = *EDaten;
    if (f_IstHausanlage()) {
        d.UmgE.FlachDach.Wert = 1;
        if (d.KonzepE.LageVerlauf.Nr == 3) d.KonzepE.LageVerlauf.Nr = 1;
    } else {
        d.UmgE.FlachDach.Wert = 2;
    }
    AllesVerwerfen();
    KonzeptGeaendert = 1;
}

std::string f_LageVerlaufFilter() {
    return f_IstHausanlage() ? "H" : "I";
}

void P_VerbindungsstueckSperren() {
    TEDaten& d = *EDaten;
    // The switch is settled first, because the release of the connecting-piece input below depends
    // on its value. A forced value goes with status 129, a free input with 0.
    if (f_AnzahlFeuerstaetten() > 1) {
        KnotenArtSchalter.Wert = 1;
        KnotenArtSchalter.Status = 129;
    } else {
        KnotenArtSchalter.Status = 0;
    }
    if (KnotenArtSchalter.Wert != 2 && f_OhneVerbMoeglich()) {
        d.VerbstVorhanden.Status = 0;
    } else {
        d.VerbstVorhanden.Wert = 2;
        d.VerbstVorhanden.Status = 129;
    }
    ComponentServices().NlvVorgabenPruefen();
    ComponentServices().AsdPruefenUndZuruecksetzen();
}

// Carries the switch over to the record. A kind that already fits is kept: with the switch at 2 a
// 53 stays 53, and only a kind outside the fifties becomes 56.
void P_KnotenArtAnwenden() {
    if (const int satz = Knoten1Satz(); satz > 0) {
        std::int32_t& art = EDaten->KnoE[satz].Wid.Art.Nr;
        if (KnotenArtSchalter.Wert == 2 && !Ist5x(art))
            art = 56;
        else if (KnotenArtSchalter.Wert != 2 && Ist5x(art))
            art = f_KnotenArtVorgabe();
    }
    P_VerbindungsstueckSperren();
}

// The opposite direction: the stored kind sets the switch. The locking step runs last and puts the
// switch back to 1 when there is more than one heat generator.
void P_KnotenArtUmschalten() {
    if (const int satz = Knoten1Satz(); satz > 0) {
        const bool fuenf = Ist5x(EDaten->KnoE[satz].Wid.Art.Nr);
        if (KnotenArtSchalter.Wert != 2 && fuenf)
            KnotenArtSchalter.Wert = 2;
        else if (KnotenArtSchalter.Wert == 2 && !fuenf)
            KnotenArtSchalter.Wert = 1;
    }
    P_VerbindungsstueckSperren();
}

void P_KnotenArtGeaendert() {
    P_KnotenArtAnwenden();
    ShellServices().SchalterAktualisieren(3);
    AllesVerwerfen();
}

} // namespace ofenix
