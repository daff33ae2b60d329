/*
 * Answers whether the flue system runs under positive pressure and whether it runs wet. Each
 * answer comes from the imported job while that applies, otherwise from a code in the concept
 * record. While bit 0 of its status is set, that code is derived again and written back, so a mere
 * question can change the project. Positive pressure follows from the draught requirement of the
 * heat generators and the classes of the chimney and connecting sections, wet operation from the
 * chimney sections and the variant being calculated.
 */
#include "components/operating_modes.h"

#include "common/numbers.h"
#include "common/program_state.h"
#include "components/generator_access.h"
#include "components/heat_generator_predicates.h"
#include "components/load_stages.h"
#include "model/calc_data.h"
#include "model/element_assignment.h"
#include "model/element_numbering.h"
#include "model/flow_paths.h"
#include "model/project_record.h"

#include <algorithm>
#include <string>

namespace ofenix {

namespace {

// The imported job of automatic mode 9 fixes both modes while it runs.
bool AuftragGiltFuerModi() {
    return AutomatikLaeuft && AutomatikAuftrag.Modus == 9 && AutomatikAuftrag.VorgabeAktiv;
}

bool UnterdruckKlasse(int satz) {
    // A section whose record lies outside 0 to 95 counts as not in the class, so it does not rule
    // out positive pressure.
    if (satz < 0 || satz > 95) return false;
    const int nph = EDaten->AKManE[satz].NPH.Nr;
    return nph == 10 || nph == 11;
}

// Whether every chimney section is built for wet operation.
bool AlleSchornsteineFeuchteBestaendig() {
    TSchoListe liste;
    P_SchoListeFuellen(liste);
    for (std::int32_t n : liste) {
        // Negative entries are passed over, but an entry without a valid record makes the answer
        // no. An empty list gives yes.
        if (n < 0) continue;
        const int satz = f_SManSatz(n);
        if (satz < 0 || satz > 95 || EDaten->AKManE[satz].FU.Nr != 2) return false;
    }
    return true;
}

} // namespace

bool f_IstUeberdruckBetrieb(int) {
    if (AuftragGiltFuerModi()) return AutomatikAuftrag.Ueberdruck;
    TAuswahl& b = EDaten->KonzepE.Betriebsweise;
    // Asked for every system's set-up and heat terms: a run changes neither the mode nor the
    // heat generators' draught values and the components' classes it is derived from.
    struct TImLauf {
        unsigned Lauf = 0;
        bool Wert = false;
    };
    static TImLauf imLauf;
    // The kept answer belongs to one run number: a new run derives it again, and outside a run
    // nothing is kept.
    if (BerechnungLaeuft && imLauf.Lauf == BerechnungsLauf) return imLauf.Wert;
    if ((b.Status & 1) != 0) b.Nr = f_UeberdruckMoeglich() ? 2 : 1;
    // Only the units digit decides: 2 and 12 both mean positive pressure, 1 and 11 do not.
    const bool wert = b.Nr % 10 == 2;
    if (BerechnungLaeuft) imLauf = {BerechnungsLauf, wert};
    return wert;
}

bool f_IstFeuchtBetrieb(int System) {
    if (AuftragGiltFuerModi()) return AutomatikAuftrag.Feucht;
    TAuswahl& b = EDaten->KonzepE.BetriebsweiseW;
    // The derivation depends on System, so in automatic mode the stored code reflects the system
    // asked about last.
    if ((b.Status & 1) != 0) b.Nr = f_AlleSchornsteineFeuchteBestaendig(System) ? 2 : 1;
    return b.Nr % 10 == 2;
}

void P_BetriebsweiseZuruecksetzen(int) {
    TAuswahl& b = EDaten->KonzepE.Betriebsweise;
    // Drops the tens digit, 12 becoming 2, which leaves the answer of f_IstUeberdruckBetrieb as it
    // was.
    b.Nr %= 10;
}

bool f_WerzMitUeberdruck(int w) {
    // One load stage with a draught requirement below 0 is enough; without a smallest-output stage
    // only stage 2 is tested.
    for (int s = 2; s >= f_ErsteLaststufe(w); --s)
        if (f_Kleiner(f_WerzZugbedarf(w, s), 0)) return true;
    return false;
}

bool f_UeberdruckWerzVorhanden() {
    const int anzahl = werz::Anzahl();
    for (int r = 1; r <= anzahl; ++r)
        if (f_WerzMitUeberdruck(r)) return true;
    return false;
}

bool f_Werz1UeberdruckAlleStufen() {
    return f_Kleiner(f_WerzZugbedarf(1, 2), 0) && f_Kleiner(f_WerzZugbedarf(1, f_ErsteLaststufe(1)), 0);
}

bool f_AlleWerzUnterdruck() {
    const int anzahl = werz::Anzahl();
    for (int r = 1; r <= anzahl; ++r) {
        const TWerzE& w = EDaten->WerzE[r];
        const bool mechanisch = f_WerzMechanischerZug(r, 'E');
        for (int s = 2; s >= f_ErsteLaststufe(r); --s) {
            const double pw = w.PW[s].Wert;
            if (f_Kleiner(pw, 0)) return false;
            // A value of exactly 0 passes for a generator without mechanical draught but fails for
            // one with it.
            if (mechanisch && !f_Groesser(pw, 0)) return false;
        }
    }
    return true;
}

bool f_AbsMitUeberdruckWerz(int Abs) {
    std::string feuer;
    auto sammeln = [&feuer](int index) {
        for (char a : P_FeuerUeberAKElement(index))
            if (feuer.find(a) == std::string::npos) feuer += a;
    };
    switch (f_AKArt2(Abs)) {
    case 1:
        for (char e : P_VManSatzElemente(Abs))
            sammeln(f_AKIndexVerb(f_ZeichenZahl(e)));
        break;
    case 2:
        for (char e : P_SManSatzElemente(Abs))
            sammeln(f_ZeichenZahl(e));
        break;
    default: break;
    }
    // A section that serves no fire is not a positive-pressure section; without this test the loop
    // below would answer yes for it.
    if (feuer.empty()) return false;
    for (char a : feuer)
        if (!f_WerzMitUeberdruck(f_WerzSatz(f_ZeichenZahl(a)))) return false;
    return true;
}

bool f_VerbOhneUnterdruckKlasse() {
    if (!f_MitVerbindungsstueck()) return true;
    const int anzahl = std::clamp<std::int32_t>(EDaten->E2B.VManEN, 0, 62);
    for (int k = 1; k <= anzahl; ++k)
        if (UnterdruckKlasse(f_VManSatz(k))) return false;
    return true;
}

bool f_SchornsteinOhneUnterdruckKlasse() {
    TSchoListe liste;
    P_SchoListeFuellen(liste);
    for (std::int32_t n : liste)
        if (n >= 0 && UnterdruckKlasse(f_SManSatz(n))) return false;
    return true;
}

bool f_UeberdruckMoeglich() {
    return f_UeberdruckWerzVorhanden() && f_SchornsteinOhneUnterdruckKlasse() && f_VerbOhneUnterdruckKlasse();
}

bool f_AlleSchornsteineFeuchteBestaendig(int System) {
    // The existing-chimney variant calculates the old shaft, which is never resistant.
    if (System >= 0 && System <= SystemeMax && BerechnungLaeuft &&
        static_cast<const TBBloecke&>(BDaten->Block)[System].VarBit4 != 0)
        return false;
    // This part of the answer does not depend on System, so the variant case has to return before
    // it.
    static TFestwert<bool> fest;
    return fest(AlleSchornsteineFeuchteBestaendig);
}

} // namespace ofenix
