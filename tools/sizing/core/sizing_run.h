// One sizing run: every boiler of the hand-over is looked up in the appliance list,
// calculated by Ofenix in its automatic mode, and its chimney parts go into the basket
// (up to DN 250) or into the parts list of the price request (above).
#pragma once

#include "tools/sizing/core/sizing_rules.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace varoauslegung {

// What a run shows; the main window installs it.
struct TAuslegungAnzeige {
    std::function<void(const std::string& text)> Meldung;        // a message box
    std::function<void(const std::string& text)> FensterMeldung; // the message window
    std::function<void()> Aktualisieren;                         // the lists changed
    std::function<void()> Preisanfrage;                          // opens the price request
};

// What became of one boiler's job.
enum class TAuftragStatus {
    Ergebnis,
    GeraetFehlt,    // the appliance is not in the list: no job is sent
    Fehlgeschlagen, // the job could not be written or Ofenix gave no result: the run stops
    Abgebrochen,    // `AutomatAbbruch`: the run stops without a message
};

class TAuslegung {
  public:
    explicit TAuslegung(TAuslegungAnzeige anzeige) : anzeige_(std::move(anzeige)) {}

    // Set by the window before a run.
    TLage Lage = EW;
    int HoeheM = 7;

    // What the window shows.
    std::vector<std::string> Liste1;         // two lines per calculated boiler
    std::vector<std::string> Warenkorb;      // the basket lines
    std::vector<std::string> Memo;           // the oversize parts lists
    std::array<std::string, 3> Ergebnisfeld; // the DN per boiler, "0" without result

    int N = 0;
    int FehlerZahl = 0; // boilers without a positive result
    int U = 0;          // boilers that need an oversize chimney

    // "Starte Berechnung". A run started while one is waiting for Ofenix does nothing.
    // A boiler whose answer holds an error instead of ERG is reported and counted as one
    // without result; the run goes on with the next boiler.
    void Lauf();
    // Calculates all boilers; false when the run stops early.
    bool BerechnungAlle();
    bool LaeuftGerade() const { return laeuft_; }

  private:
    struct TKessel {
        int Nr = 0;
        std::string Name;
        double Spalte7 = 0;
        int Anschluss = 0;
        int Spalte8 = 0;
        int Betriebsart = 1;
        int DN = 0;
        int Erg = 0;
    };

    TAuftragStatus KesselAuftrag(const std::string& abschnitt, TKessel& kessel);
    void KesselErgebnis(const std::string& abschnitt, const TKessel& kessel);
    void TeileFuerKessel(const std::string& abschnitt, const std::string& serie, const std::string& dn,
                         const std::string& hoehe, int betriebsart);
    void TeileAusTabelle(const std::string& schluessel, const std::string& abschnitt);
    void KeinErgebnisMelden(int n, const char* grund, const std::string& ofenixFehler = {});
    void Melden(const std::string& text);
    void FensterMelden(const std::string& text);
    void Aktualisieren();

    TAuslegungAnzeige anzeige_;
    std::string fehlerText_;
    std::vector<std::string> artikel_; // the article table, read once per run
    bool artikelGelesen_ = false;
    bool laeuft_ = false;
};

} // namespace varoauslegung
