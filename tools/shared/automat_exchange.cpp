#include "tools/shared/automat_exchange.h"

#include "platform/rtl/end_request.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/strings.h"
#include "platform/win/process.h"
#include "tools/shared/ofenix_settings.h"
#include "tools/shared/tools_services.h"
#include "tools/shared/tools_unit.h"

#include <chrono>
#include <functional>
#include <thread>

namespace mivo_ofenix_tools {

namespace {

using Uhr = std::chrono::steady_clock;
constexpr auto Pause = std::chrono::milliseconds(20);

// Stopped by the user, or the program is asked to end from outside and is to come back to
// its loop to end there.
bool Abgebrochen() {
    return AutomatAbbruch || rtl::EndRequested();
}

std::string Datei(const std::string& name) {
    return rtl::ResolvePath(name);
}

// Tries the step until it succeeds, the abort flag is set (when it counts) or the file
// wait is over.
bool Wiederholen(const std::function<bool()>& schritt, bool abbrechbar) {
    const auto ende = Uhr::now() + std::chrono::milliseconds(DateiWartezeit);
    while (true) {
        if (schritt()) return true;
        if ((abbrechbar && Abgebrochen()) || Uhr::now() >= ende) return false;
        std::this_thread::sleep_for(Pause);
    }
}

bool Loeschen(const std::string& name) {
    return Wiederholen(
        [&] {
            const std::string pfad = Datei(name);
            return !rtl::FileExists(pfad) || rtl::DeleteFile(pfad);
        },
        false);
}

std::string Normal(std::string_view text) {
    std::string r = rtl::AnsiUpperCase(text);
    std::erase(r, ' ');
    return r;
}

} // namespace

void TImportStringList::Abschnitt(std::string_view name) {
    if (name.empty()) return;
    std::string zeile;
    if (name.front() != '[') zeile = "[";
    zeile += name;
    if (name.back() != ']') zeile += ']';
    Add(zeile);
}

void TImportStringList::Wert(const TAutomatSchluessel& schluessel, std::string_view wert) {
    if (schluessel.Kurz.empty() || wert.empty()) return;
    if (wert.find_first_of("\r\n") != std::string_view::npos) return;
    std::string zeile(schluessel.Kurz);
    zeile += '=';
    zeile += wert;
    Add(zeile);
}

bool TImportStringList::Speichern() {
    return Wiederholen(
        [this] {
            try {
                SaveToFile(Datei(ImportDatei));
                return true;
            } catch (const rtl::EFCreateError&) {
                return false;
            }
        },
        true);
}

bool TImportStringList::DateiLoeschen() {
    return Loeschen(ImportDatei);
}

bool TExportStringList::DateiLoeschen() {
    return Loeschen(ExportDatei);
}

TAbholStatus TExportStringList::Abholen() {
    Clear();
    const auto ende = Uhr::now() + std::chrono::milliseconds(AutomatWartezeit);
    // True when the result of the job is there and loaded.
    const auto ergebnisDa = [this] {
        const std::string ergebnis = Datei(ExportDatei);
        if (!rtl::FileExists(ergebnis)) return false;
        // Ofenix deletes the job before it writes the result; a result beside the waiting
        // job belongs to an earlier one.
        if (rtl::FileExists(Datei(ImportDatei))) {
            rtl::DeleteFile(ergebnis);
            return false;
        }
        std::string bytes;
        if (!rtl::ReadFileBytes(ergebnis, bytes)) return false; // still being written
        SetText(bytes);
        return true;
    };
    TAbholStatus status = TAbholStatus::Geladen;
    while (true) {
        // The abort comes first: after it, a result is not this job's any more.
        if (Abgebrochen()) {
            status = TAbholStatus::Abgebrochen;
            break;
        }
        if (ergebnisDa()) break;
        const bool beendet = OfenixStatus() == TOfenixStatus::Beendet;
        if (beendet || Uhr::now() >= ende) {
            // Ofenix may have written the result just before it ended or time ran out.
            if (ergebnisDa()) break;
            status = beendet ? TAbholStatus::OfenixBeendet : TAbholStatus::Zeitueberschreitung;
            break;
        }
        ToolsServices().NachrichtenVerarbeiten();
        std::this_thread::sleep_for(Pause);
    }
    DateiLoeschen();
    return status;
}

std::string TExportStringList::WertLesen(std::string_view abschnitt, std::string_view schluessel) const {
    const std::string gesucht = Normal(abschnitt);
    const std::string praefix = Normal(schluessel) + "=";
    // Once the section is met, a later section's line with the key counts as well.
    bool drin = false;
    for (int i = 0; i < Count(); ++i) {
        const std::string& zeile = Strings(i);
        const std::string normal = Normal(zeile);
        if (normal == gesucht) drin = true;
        if (drin && normal.starts_with(praefix)) {
            const auto gleich = zeile.find('=');
            return rtl::Trim(std::string_view(zeile).substr(gleich + 1));
        }
    }
    return {};
}

} // namespace mivo_ofenix_tools
