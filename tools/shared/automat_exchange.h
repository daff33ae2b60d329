// The job and result files of Ofenix's automatic mode. A job is built
// line by line and saved whole as "ofe_autoimp.txt" into Ofenix's user folder; Ofenix
// reads and deletes it, calculates and writes "ofe_autoexp.txt" beside it, which is
// fetched, loaded and deleted here.
#pragma once

#include "platform/rtl/stringlist.h"
#include "tools/shared/automat_keys.h"

#include <string>
#include <string_view>

namespace mivo_ofenix_tools {

// The job being built.
class TImportStringList : public rtl::TStringList {
  public:
    void Clear() { rtl::TStringList::Clear(); }
    // "[name]"; the brackets are added where missing. An empty name adds nothing.
    void Abschnitt(std::string_view name);
    // "KEY=value" with the short key, only when the value is not empty. A value with a
    // line break is refused: it would put lines of its own into the job.
    void Wert(const TAutomatSchluessel& schluessel, std::string_view wert);
    // Saves the job whole as `ImportDatei`. A failed save is tried again for a while, until
    // `AutomatAbbruch`; false when it could not be saved.
    bool Speichern();
    // Deletes `ImportDatei`, trying again for a while; false when it stays.
    bool DateiLoeschen();
};

enum class TAbholStatus {
    Geladen,
    Abgebrochen,         // `AutomatAbbruch` was set
    OfenixBeendet,       // the Ofenix started here has ended, or its start failed
    Zeitueberschreitung, // no result within `AutomatWartezeit`
};

// The last result.
class TExportStringList : public rtl::TStringList {
  public:
    void Clear() { rtl::TStringList::Clear(); }
    // Waits for the result of the job just saved, loads it and deletes the file. A result
    // file that lies there while the job file is still waiting for Ofenix is an old one
    // and is deleted unread. Pending window messages are handled between the looks. On any
    // other outcome than Geladen the list is empty.
    TAbholStatus Abholen();
    TAbholStatus Laden() { return Abholen(); }
    // Deletes `ExportDatei`, trying again for a while; false when it stays.
    bool DateiLoeschen();
    // The value of the first line in or after the section that begins with the key and "=";
    // section, key and lines compare in upper case without blanks. The value is taken from
    // the unchanged line behind its first "=", trimmed. Empty when not found.
    std::string WertLesen(std::string_view abschnitt, std::string_view schluessel) const;
};

} // namespace mivo_ofenix_tools
