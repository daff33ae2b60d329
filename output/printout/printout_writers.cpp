/*
 * Keeps the program's one table of section writers, built with its defaults on first use.
 * Resetting assigns fresh defaults into the same object, so references obtained earlier stay valid
 * but find the registered writers gone.
 */
#include "output/printout/printout_writers.h"

#include "common/program_state.h"
#include "ui/framework/page_display.h"

namespace ofenix {

namespace {

TAusdruckSchreiber Standard() {
    TAusdruckSchreiber s;
    s.AdressbloeckeVorhanden = [] { return false; };
    s.BemerkungAufSeite1 = [] { return false; };
    s.BemerkungSpaeter = [] { return false; };
    s.HosenstueckVorhanden = [] { return false; };
    s.VerbrennungsluftAlleBerechnen = [] { return true; };
    s.SeiteZeigen = [](int seite) {
        // Without windows a page request does nothing.
        if (InteraktiverModus) P_ZeigeSeite(seite, true, true, nullptr, 0, -1, -1, -1);
    };
    return s;
}

} // namespace

TAusdruckSchreiber& AusdruckSchreiber() {
    static TAusdruckSchreiber schreiber = Standard();
    return schreiber;
}

void P_AusdruckSchreiberStandard() {
    AusdruckSchreiber() = Standard();
}

} // namespace ofenix
