// The file primitives of the installation run: names looked up without regard to letter
// case (the medium and older installations spell them every way), folder copies that
// report each file that could not be copied, backups that keep earlier backups, the
// target folder's rules, the free-space check and the conversion of the old list files.
// Folder paths end with "/".
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace montano {

// An error that ends a step of the run (which then shows its error text) or, outside
// such a step, the whole run.
class EInstallation : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The run is ended from outside (SIGTERM, the session's end): the file being copied was
// finished and no further one is begun. No error of a step: it ends the whole run, which a
// later run completes.
class EInstallationBeendet : public std::runtime_error {
  public:
    EInstallationBeendet() : std::runtime_error("Installation abgebrochen") {}
};
// Raises EInstallationBeendet once an end was asked for from outside.
void EndePruefen();

std::string MitTrenner(std::string_view ordner);

// The entry of the folder that the one name means, an exact match preferred, else any
// letter case; folder and name as given when there is none.
std::string Eintrag(const std::string& ordner, std::string_view name);
// A path of fixed names below basis, separated by "/", each looked up with Eintrag.
std::string Unterpfad(const std::string& basis, std::string_view relativ);
// As Unterpfad, with the missing levels created; raises EInstallation when that fails.
std::string OrdnerAnlegen(const std::string& basis, std::string_view relativ);

// A name of a listing that may be joined to a folder: one plain name, no delimiter of
// either kind, which the suite's programs would read as a folder.
bool EinfacherName(std::string_view name);

// The target folder's rules: an absolute path whose folder names hold none of
// "#", "%", ",", ":", ";" and "\" and are not "." or "..". Creates every missing level;
// false (and nothing created) for a path that is not accepted.
bool ZielordnerAnlegen(const std::string& pfad);

inline constexpr std::uintmax_t kMindestPlatzMiB = 400;
bool PlatzReicht(std::uintmax_t freieBytes);
// The folder whose file system holds the target: the target or its nearest existing
// parent; empty for a relative path.
std::string VorhandenerOrdner(const std::string& pfad);

// Copies with a running count shown in the status line. A file that cannot be copied is
// reported with its folders ("Fehler Kopiere von ...") and the listing goes on; the
// messages are kept for the end of the run.
class TDateiKopierer {
  public:
    int Zaehler() const { return zaehler_; }
    // Every error shown on the way, in order.
    const std::vector<std::string>& Fehler() const { return fehler_; }
    // Shows an error of the run and keeps it with the others.
    void Vermerken(const std::string& text);

    // Copies name from the folder quelle into the folder ziel, overwriting, the copy
    // writable for its owner. False after the message.
    bool GefundeneDateiKopieren(const std::string& quelle, const std::string& ziel, const std::string& name);
    // Every plain file of quelle matching maske; raises EInstallation when quelle is no
    // folder. Gives the names copied.
    std::vector<std::string> MaskeKopieren(const std::string& quelle, const std::string& ziel,
                                           std::string_view maske);
    std::vector<std::string> OrdnerKopieren(const std::string& quelle, const std::string& ziel) {
        return MaskeKopieren(quelle, ziel, "*.*");
    }
    // As MaskeKopieren, but a file of the target folder is never replaced: one of the
    // same content counts as copied, a different one stays and is reported.
    std::vector<std::string> MaskeKopierenOhneUeberschreiben(const std::string& quelle,
                                                             const std::string& ziel, std::string_view maske);
    // As MaskeKopieren for the files the target folder lacks; one it holds is the user's
    // and stays without a message.
    std::vector<std::string> FehlendeKopieren(const std::string& quelle, const std::string& ziel,
                                              std::string_view maske);
    // A backup into the folder ziel: an earlier backup of the same name with another
    // content is kept as "name.1" (the first free number), never overwritten.
    bool SicherungKopieren(const std::string& quelle, const std::string& ziel, const std::string& name);
    std::vector<std::string> MaskeSichern(const std::string& quelle, const std::string& ziel,
                                          std::string_view maske);

  private:
    // The copy of the files the target lacks; with vergleichen a file it holds counts as
    // copied when of the same content and is reported when not.
    std::vector<std::string> OhneUeberschreiben(const std::string& quelle, const std::string& ziel,
                                                std::string_view maske, bool vergleichen);
    bool Melden(const std::string& quelle, const std::string& ziel);
    void Zeigen(const std::string& name);

    int zaehler_ = 0;
    std::vector<std::string> fehler_;
};

// One file copied; on failure the path that could not be read or written is shown and
// EInstallation raised. A copy that cannot be completed leaves an existing target as it
// was.
void DateiBlockKopieren(const std::string& quelle, const std::string& ziel);

// Deletes every plain file of the folder matching maske; one that cannot be deleted is
// passed over.
void MaskeLoeschen(const std::string& ordner, std::string_view maske);

// Whether two files hold the same bytes.
bool GleicherInhalt(const std::string& a, const std::string& b);

// The list files "zubehoer.mbf", "sonder.mbf" and "montage.mbf" of the folder from the
// old 74-byte records (description of 60, price of 12 characters) to the 268-byte list
// records (254 and 12). A file that is not plainly in the old layout (already converted,
// or one that fits both) stays as it is; a damaged one stops the conversion of the rest.
// Raises EInstallation when a converted file cannot be written (the old one then stays).
void MbfUmstellen(const std::string& ordner);

inline constexpr std::size_t kAlterListensatz = 74;
inline constexpr std::size_t kListensatz = 268;

// The main program's folder as its setup registered it; empty when none is.
std::string OfenixOrdnerLesen();

} // namespace montano
