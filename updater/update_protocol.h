// The update itself: the places involved, the check that finds the due files and the
// download and installation. A packed file gets in only when its size is the listed one,
// its zlib stream is whole with a matching check value and the SHA-256 of the unpacked
// bytes matches the list's (a line without one is refused, though the list may still
// carry such lines); every file is replaced through the safe write,
// so a failed or cut download leaves the installed file as it was.
#pragma once

#include "platform/rtl/stringlist.h"
#include "updater/update_lists.h"

#include <cstdint>
#include <functional>
#include <string>

namespace fetchora {

// The maker's server unless the setting "QuillonServer" of Ofenix's settings names
// another; only an https address is asked, since what comes from it is installed and run.
inline constexpr const char* StandardServer = "https://update.mivo.example";
// The updater's folder below Ofenix's program folder, where Ofenix starts it.
inline constexpr const char* UpdaterOrdnerName = "Quillon/";
// The largest file an update installs (the suite's largest program is a few tens of MB): a
// package that inflates further is refused as soon as it passes this, before it costs more.
inline constexpr std::uint64_t PaketDateiMax = std::uint64_t(256) << 20;
// The longest package of such a file, with room to spare (deflate adds a few bytes per
// block where it cannot pack). A larger listed size is no package of ours: it is not
// fetched, since the download is held in memory up to the listed size.
inline constexpr std::int64_t PaketGepacktMax = static_cast<std::int64_t>(PaketDateiMax + PaketDateiMax / 8);
// In the updater folder, this file switches on the development mode: the program folder
// is then the sub-folder "OfenixFiles" and need not hold Ofenix.
inline constexpr const char* EntwicklungsMarke = "fetchora.dev";

// Result codes of the check.
enum : int {
    Pruefung_Faellig = 0,
    Pruefung_KeinOfenix = 1,
    Pruefung_NichtSchreibbar = 2,
    Pruefung_KeineVerbindung = 10,
    Pruefung_ServerBeschaeftigt = 11,
    Pruefung_NichtsFaellig = 12,
    Pruefung_ServerListeFehlerhaft = 13, // a server line cannot be read (FehlerZeile)
    Pruefung_LokaleListeFehlerhaft = 14, // a local line cannot be read (FehlerZeile; 0: the file)
    Pruefung_AdresseUnsicher = 15,       // the server's address is no https address
    Pruefung_ProgrammOrdner = 21,
    Pruefung_DownloadOrdner = 22,
};

// Results of the download and installation.
enum : int { Laden_Fertig = 0, Laden_OfenixAktiv = 1, Laden_Fehler = 2 };

// Folders end with "/" (the program folder is empty when none is registered).
struct TOrte {
    std::string UpdaterOrdner;
    std::string ProgrammOrdner;
    std::string DownloadOrdner;
    bool Entwicklung = false;
};

// The places of a run whose working folder is arbeitsOrdner. Outside the development mode
// the updater folder is the "Quillon" folder of the registered program folder, whatever
// the working folder; without a registered one it is the working folder.
TOrte OrteErmitteln(const std::string& arbeitsOrdner);
// Ofenix's program folder ("ProgDir") by the suite's settings rule; empty when none is
// registered.
std::string OfenixProgrammOrdner();
// The update server's base address, without a trailing "/".
std::string ServerAdresse();

// The progress display that the two operations drive.
struct TFortschritt {
    std::function<void(int schritt)> SchrittZeigen;
    // Clears the lines and resets the per-type counters.
    std::function<void()> ListeLeeren;
    std::function<void()> ZaehlerZuruecksetzen;
    std::function<void(const std::string& name, std::int64_t groesse)> ZeileAnfuegen;
    std::function<void(const std::string& text)> ZeileErgaenzen;
    std::function<void(bool an)> Sanduhr;
};

// Whether Ofenix is running, so that its files must not be replaced. The default looks for
// processes of the program folder's Ofenix executable.
using THauptprogrammTest = std::function<bool(const TOrte& orte)>;
extern THauptprogrammTest HauptprogrammLaeuft;
bool OfenixProzessLaeuft(const TOrte& orte);

// Downloads the address into the target file, creating its folder first.
bool DateiHerunterladen(const std::string& adresse, const std::string& ziel);
// Unpacks the packed file into the target (its folder is created): a whole zlib stream
// whose unpacked bytes match the checksum, or the target stays as it was (also without a
// checksum). Programs of the suite become executable.
bool DateiEntpacken(const std::string& quelle, const std::string& ziel, const std::string& pruefsumme);

class TUpdate {
  public:
    TUpdate(TOrte orte, std::string serverAdresse, int sprache);

    int UpdatePruefen(TFortschritt& anzeige);
    int UpdateLadenInstallieren(TFortschritt& anzeige);

    const TOrte& Orte() const { return orte_; }
    const std::string& Adresse() const { return adresse_; }

    // Run state.
    int Anzahl = 0;
    double Gesamt = 0;
    std::string FehlerName;
    int FehlerZeile = 0;

    rtl::TStringList LokaleListe;
    rtl::TStringList ServerListe;
    rtl::TStringList FaelligListe;

  private:
    bool PaketLaden(const TServerEintrag& eintrag, const std::string& ziel) const;
    std::string PruefsummeVon(const std::string& name) const;

    TOrte orte_;
    std::string adresse_;
    int sprache_;
};

} // namespace fetchora
