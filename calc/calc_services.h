// Services the calculation calls in the page framework and the output, installed by them
// at start-up. The defaults serve a headless program: a progress that opens, counts and
// is never aborted, no detail lists, and the selection list of the catalogue sizes held
// here.
#pragma once

#include "components/cross_sections.h" // TListenNummern
#include "platform/rtl/stringlist.h"

#include <cstdint>
#include <functional>
#include <string>

namespace ofenix {

// The entry chosen in the further-actions field of the result page: an action of the
// dispatcher with its argument, or else a page to show for an element.
struct TErgebnisAktion {
    std::int32_t Aktion = 0; // 0 none
    std::string Argument;
    std::int32_t Seite = 0; // 0 none
    std::int32_t Element = -1;
};

struct TCalcServices {
    // The progress window of a long operation. Starten opens it with the kind's texts and
    // a bar of `schritte` steps and is false, opening nothing, while an operation runs
    // (`f_ProzessStarten`); Text sets its text; Schritt advances it unless aborted and lets
    // pending window messages through (`P_ProzessSchritt`); Abgebrochen tells that the user
    // aborted; Aktiv that an operation runs and was not aborted (`f_ProzessAktiv`); Beenden
    // ends it, showing the completion message when asked and closing the window when asked
    // (`P_ProzessBeenden`).
    std::function<bool(int art, int schritte, int nummer, bool flag)> ProzessStarten;
    std::function<void(const std::string& text)> ProzessText;
    std::function<void(int n, bool zeigen)> ProzessSchritt;
    std::function<bool()> ProzessAbgebrochen;
    std::function<bool()> ProzessAktiv;
    std::function<void(bool meldung, bool schliessen)> ProzessBeenden;

    // The detail lists of the output, one per system. Defaults: detail output off.
    std::function<bool()> DetailwerteAktiv;         // `f_DetailwerteAktiv`
    std::function<void()> DetailListenLeeren;       // `P_DetailListenLeeren`
    std::function<void(int V)> DetailwerteAusgeben; // `P_DetailwerteAusgeben`
    std::function<void(const std::string& text, int n)> DetailZeileMitAbschnitt;

    // Title of page p in the page table, with its terms resolved. Default: empty.
    std::function<std::string(int seite)> SeitenTitel;

    // The check page: a run that passes the input check turns on its further display
    // switch besides the warning filter. Nothing is right: our check page has no switch
    // besides its error and warning filters, which the run sets itself.
    std::function<void()> PruefAnzeigeEinschalten;

    // The result page. The entry chosen in its further-actions field (default: none), the
    // global action argument handed to the action it runs, and the page-argument flag
    // cleared after it showed a page. Nothing is right: no action of the dispatcher reads an
    // argument, and the page display clears the page arguments after every page it shows.
    std::function<TErgebnisAktion()> ErgebnisAktion;
    std::function<void(const std::string& argument)> AktionsArgumentSetzen;
    std::function<void()> SeitenArgumentLoeschen;

    // The layout constant of the standard window geometry. Default: 10.
    std::function<int()> FensterRaster;
    // Removes trailing separator and heading lines ("-2", "-3") from a list
    // (`P_SonderZeilenEntfernen`).
    std::function<void(rtl::TStringList& liste)> SonderZeilenEntfernen;

    // The current selection list of the page framework (`AuswahlListe`), the loading of
    // catalogue sizes into it (`P_AuswahlListeLaden`), and the index of its line with the
    // smallest number at or above ziel within unten..oben, the later of equal lines, -1
    // when none (`f_NaechsterListenIndex`). Defaults: a list held here, loading nothing,
    // and that rule over the list; the selection lists install the first two.
    std::function<rtl::TStringList&()> AuswahlListe;
    std::function<void(const TListenNummern& code, int liste, int flag)> AuswahlListeLaden;
    std::function<int(double ziel, double unten, double oben)> NaechsterListenIndex;
};

// The installed services; replace members to install real ones.
TCalcServices& CalcServices();
// Puts the headless defaults back (a running headless progress ends).
void P_CalcServicesStandard();

} // namespace ofenix
