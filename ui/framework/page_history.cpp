/*
 * Keeps the trail of pages shown and the list of steps of the current workflow. Ordinary displays
 * enter the trail at index 0, while steps back and forward move HistPos and add or remove a copy
 * at the front. The step list is rebuilt from the page's group in AblaTab, with optional steps
 * that depend on settings and visit counters. NaviPos is not touched by a rebuild and has to be
 * looked up again afterwards.
 */
#include "ui/framework/page_history.h"

#include "components/classification_input.h"
#include "components/heat_generator_predicates.h"
#include "model/common_data.h"
#include "model/element_numbering.h"
#include "model/project_record.h"
#include "model/user_config.h"
#include "model/value_records.h"
#include "ui/framework/page_table.h"

#include <algorithm>

namespace ofenix {

rtl::Array<THistEintrag, 0, 20> Historie{};
std::int32_t HistPos = 0;
rtl::Array<TNaviEintrag, 1, 30> NaviListe{};
std::int32_t NaviAnzahl = 0;
std::int32_t NaviPos = 0;

namespace {

bool NieImVerlauf(int seite) {
    switch (seite) {
    case 0:
    case 15:
    case 16:
    case 21:
    case 158:
    case 163:
        return true;
    default:
        return false;
    }
}

bool Besucht(int seite) {
    return AblaTab[seite].Besuche > 0;
}

// The empty field record: no field is bound to it, so the page's own focus applies.
TString LeerEingabeFeld;

} // namespace

// ---- history --------------------------------------------------------------------------

void P_HistorieEinfuegen(int seite, void* daten) {
    for (int i = 20; i >= 1; --i)
        Historie[i] = Historie[i - 1];
    Historie[0] = {static_cast<std::uint8_t>(seite), daten};
    // Everything moved up by one, so the position moves too and still names the same entry.
    ++HistPos;
}

void P_HistorieEntfernen() {
    for (int i = 0; i < 20; ++i)
        Historie[i] = Historie[i + 1];
    Historie[20] = {};
    // The steps keep the position inside the list.
    HistPos = std::max(0, HistPos - 1);
}

void P_HistorieMerken(int seite, void* daten) {
    if (NieImVerlauf(seite) || !AblaTab.InRange(seite)) return;
    // Compares with the entry at HistPos, not index 0, because after a step back the page shown
    // sits deeper in the list. Showing it again keeps the way forward.
    if (Historie.InRange(HistPos) && Historie[HistPos].Seite == seite) return;
    P_HistorieEinfuegen(seite, daten);
    HistPos = 0;
}

void P_HistorieDatenSetzen(int seite, void* daten) {
    // A page that is never recorded leaves HistPos on the page before it; the page test keeps its
    // record from landing there.
    if (Historie.InRange(HistPos) && Historie[HistPos].Seite == seite) Historie[HistPos].Daten = daten;
}

bool f_SeiteZurueck(bool ausfuehren) {
    // A step raises HistPos by two, so starting below 19 keeps it within index 20.
    const bool moeglich = HistPos >= 0 && HistPos < 19 && Historie[HistPos + 1].Seite != 0;
    if (moeglich && ausfuehren) {
        ++HistPos;
        const THistEintrag kopie = Historie[HistPos];
        // Visiting 33 and then 29 gives 29, 33 at position 0. Stepping back gives 33, 29, 33 at
        // position 2, and a step forward returns to 29, 33 at position 0.
        P_HistorieEinfuegen(kopie.Seite, kopie.Daten);
    }
    return moeglich;
}

bool f_SeiteVor(bool ausfuehren) {
    const bool moeglich = HistPos > 0;
    if (moeglich && ausfuehren) {
        --HistPos;
        P_HistorieEntfernen();
    }
    return moeglich;
}

void P_HistorieLeeren() {
    Historie.fill({});
    HistPos = 0;
}

// ---- step-navigation list ---------------------------------------------------------------

void P_NaviEintrag(int seite, bool aktiv, int aktion) {
    const bool seiteErlaubt = f_SonderModusErlaubt1(seite);
    const bool aktionErlaubt = f_SonderModusErlaubt2(aktion);
    if (!seiteErlaubt && !aktionErlaubt) return;
    // The lists are far shorter than 30; a longer one is cut rather than overrun.
    if (NaviAnzahl >= NaviListe.High) return;
    TNaviEintrag& e = NaviListe[++NaviAnzahl];
    // A refused page with an allowed action still makes an entry, whose Seite and Aktiv stay 0
    // from the clearing in P_NaviListeAufbauen.
    if (seiteErlaubt) {
        e.Seite = static_cast<std::uint8_t>(seite);
        e.Aktiv = aktiv ? 1 : 0;
    }
    if (aktionErlaubt) e.Aktion = static_cast<std::uint8_t>(aktion);
}

void P_NaviListeAufbauen(int seite) {
    const int gruppe = AblaTab.InRange(seite) ? AblaTab[seite].Gruppe : 0;
    // Pages 22, 110 and 112 are steps but have group 0 in the page table, so a call for them keeps
    // the current list.
    if (gruppe < 1 || gruppe > 4) return;
    NaviListe.fill({});
    NaviAnzahl = 0;
    switch (gruppe) {
    case 4:
        for (int p : {140, 141, 142, 143})
            P_NaviEintrag(p, true, 0);
        break;
    case 3:
        P_NaviEintrag(22, true, 0);
        P_NaviEintrag(133, true, 0);
        P_NaviEintrag(136, true, 24);
        break;
    case 2:
        P_NaviEintrag(22, true, 0);
        P_NaviEintrag(120, true, 0);
        P_NaviEintrag(131, true, 30);
        break;
    case 1: {
        const bool folge = UserCfg.AblaBlaetterFolge.Nr == 2;
        const bool mfb = f_IstMFB();
        const bool verb = f_MitVerbindungsstueck();
        P_NaviEintrag(22, folge || f_ErsteEingabeSeite() == 22 || Besucht(22), 0);
        P_NaviEintrag(33, true, 0);
        P_NaviEintrag(29, true, 0);
        P_NaviEintrag(58, true, 0);
        const bool klappen = folge || mfb || Besucht(79) || Besucht(78);
        P_NaviEintrag(79, klappen && !f_NurFestbrennstoffWerz(), 0);
        P_NaviEintrag(47, folge || mfb || Besucht(47) || Besucht(46), 0);
        // These steps are left out rather than made inactive: with every page allowed, the list
        // has 11 entries without them and 14 with them and page 95.
        if (verb) {
            P_NaviEintrag(81, true, 0);
            P_NaviEintrag(89, true, 0);
        }
        P_NaviEintrag(97, true, 0);
        P_NaviEintrag(106, true, 0);
        if (verb) P_NaviEintrag(95, true, 0);
        P_NaviEintrag(112, true, 0);
        P_NaviEintrag(110, true, 0);
        P_NaviEintrag(118, true, 20);
        break;
    }
    default:
        break;
    }
}

void P_NaviPositionSetzen(int seite) {
    // Unused entries hold page 0, so a search for 0 would stop at one of them.
    if (seite == 0) return;
    for (int i = NaviListe.Low; i <= NaviListe.High; ++i)
        if (NaviListe[i].Seite == seite) {
            NaviPos = i;
            return;
        }
}

// ---- page lookups ---------------------------------------------------------------------

std::uint8_t f_ErsteEingabeSeite() {
    if (f_SonderEingabeModus() > 0) return 33;
    switch (UserCfg.StartAbla.Nr) {
    case 2:
        return 29;
    case 3:
        return 33;
    default:
        return 22;
    }
}

void* f_ErstesEingabeFeld() {
    // Has to follow the same choices as f_ErsteEingabeSeite, since the record must suit the page
    // that opens.
    if (f_SonderEingabeModus() > 0) return &LeerEingabeFeld;
    switch (UserCfg.StartAbla.Nr) {
    case 2:
        // The site page edits the program-wide site data, not the project's copy of it.
        return &AktComData0.GeoOrt;
    case 3:
        return &EDaten->KonzepE.xAnzE;
    default:
        return &LeerEingabeFeld;
    }
}

std::uint8_t f_E2BDetailSeite(int seite) {
    switch (seite) {
    case 46:
        return 47;
    case 57:
        return 58;
    case 78:
        return 79;
    case 80:
        return 81;
    case 88:
        return 89;
    case 94:
        return 95;
    case 96:
        return 97;
    case 105:
        return 106;
    default:
        return 0;
    }
}

void P_SeitenZaehlerLoeschen() {
    for (TAblaRec& e : AblaTab)
        e.Besuche = 0;
}

} // namespace ofenix
