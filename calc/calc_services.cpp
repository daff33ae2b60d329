/*
 * Supplies the calculation with replaceable service functions and a standard set that works
 * without a user interface. Callers reach the single shared table through CalcServices() and may
 * put their own functions into it; P_CalcServicesStandard restores the standard set and clears the
 * state behind it. That state is a running flag for the progress and one selection list.
 */
#include "calc/calc_services.h"

#include "common/common_services.h"
#include "common/numbers.h"
#include "platform/rtl/strings.h"

#include <string_view>

namespace ofenix {

namespace {

// The headless progress: it opens once at a time, counts and is never aborted.
bool ProzessLaeuft = false;

rtl::TStringList& StandardAuswahlListe() {
    static rtl::TStringList liste;
    return liste;
}

// Lines of these numbers are separators and headings, not entries.
constexpr int KeinEintrag1 = -999992;
constexpr int KeinEintrag2 = -999993;

// Returns the index of the entry with the smallest number not below ziel and within unten to oben,
// or -1 if there is none. With entries 130, 150 and 180 and a ziel of 140 it picks 150. The list
// comes from the service table, so a replaced AuswahlListe is searched as well.
int NaechsterListenIndex(double ziel, double unten, double oben) {
    const rtl::TStringList& liste = CalcServices().AuswahlListe();
    int beste = -1;
    double abstand = 1e10;
    for (int i = 0; i < liste.Count(); ++i) {
        const std::string& zeile = liste.Strings(i);
        // Without a semicolon find returns npos and the whole line is taken as the number.
        const std::string_view nummer = std::string_view(zeile).substr(0, zeile.find(';'));
        const double x = f_TextZahl(nummer);
        const int n = f_ZuGanzzahl(x);
        if (f_Undefiniert(x) || n == KeinEintrag1 || n == KeinEintrag2) continue;
        if (!f_GroesserGleich(x, unten) || !f_KleinerGleich(x, oben) || !f_GroesserGleich(x, ziel)) continue;
        // At equal distance the later line wins.
        if (f_KleinerGleich(x - ziel, abstand)) {
            abstand = x - ziel;
            beste = i;
        }
    }
    return beste;
}

// Removes lines numbered -2 or -3 from the end only and stops at the first other line, so one in
// the middle stays. The semicolon in the test keeps "-20;" from matching.
void SonderZeilenEntfernen(rtl::TStringList& liste) {
    while (liste.Count() > 0) {
        const std::string& z = liste.Strings(liste.Count() - 1);
        if (z != "-2" && z != "-3" && !rtl::StartsText("-2;", z) && !rtl::StartsText("-3;", z)) break;
        liste.Delete(liste.Count() - 1);
    }
}

TCalcServices Standard() {
    TCalcServices s;
    s.ProzessStarten = [](int, int, int, bool) {
        // A second start is refused until ProzessBeenden clears the flag.
        if (ProzessLaeuft) return false;
        ProzessLaeuft = true;
        return true;
    };
    s.ProzessText = [](const std::string&) {};
    s.ProzessSchritt = [](int, bool) { CommonServices().NachrichtenVerarbeiten(); };
    s.ProzessAbgebrochen = [] { return false; };
    s.ProzessAktiv = [] { return ProzessLaeuft; };
    s.ProzessBeenden = [](bool, bool) { ProzessLaeuft = false; };
    s.DetailwerteAktiv = [] { return false; };
    s.DetailListenLeeren = [] {};
    s.DetailwerteAusgeben = [](int) {};
    s.DetailZeileMitAbschnitt = [](const std::string&, int) {};
    s.SeitenTitel = [](int) { return std::string(); };
    s.PruefAnzeigeEinschalten = [] {};
    s.ErgebnisAktion = [] { return TErgebnisAktion{}; };
    s.AktionsArgumentSetzen = [](const std::string&) {};
    s.SeitenArgumentLoeschen = [] {};
    s.FensterRaster = [] { return 10; };
    s.SonderZeilenEntfernen = SonderZeilenEntfernen;
    s.AuswahlListe = []() -> rtl::TStringList& { return StandardAuswahlListe(); };
    s.AuswahlListeLaden = [](const TListenNummern&, int, int) {};
    s.NaechsterListenIndex = NaechsterListenIndex;
    return s;
}

} // namespace

TCalcServices& CalcServices() {
    static TCalcServices dienste = Standard();
    return dienste;
}

void P_CalcServicesStandard() {
    ProzessLaeuft = false;
    StandardAuswahlListe().Clear();
    // Assigns into the same object, so references to the table stay valid while functions put in
    // by callers are replaced.
    CalcServices() = Standard();
}

} // namespace ofenix
