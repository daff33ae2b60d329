// The index file of a project folder ("@Projektinformation.oxp"): every project file of the
// folder with its file time and its summary line, so that a folder can be searched without
// opening every project. Brought up to date before a project is saved into the folder and
// before the folder is searched.
#pragma once

#include "platform/rtl/stringlist.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ofenix {

inline constexpr std::string_view ProjektIndexKopf = "x;Code;Kenn;Upd;Bmp;Bez1;Bez2;Bez3;Info;FName;FTime;...";

struct TProjektIndexDienste {
    // The automatic mode of the run (9: web orders keep no index). Default: 0.
    std::function<int()> AutomatModus;
    // The installation's customer number. Default: that of the standard installation.
    std::function<std::string()> KundenNummer;
};
TProjektIndexDienste& ProjektIndexDienste();
void P_ProjektIndexDiensteStandard();

using TIndexSchritt = std::function<void()>;
using TIndexZeileLesen = std::function<void(const std::string& zeile, std::string& name, std::int32_t& zeit)>;
using TIndexZeileBauen =
    std::function<std::string(const std::string& ordner, const std::string& name, std::int32_t zeit)>;

bool f_ProjektIndexAktiv();
bool f_IstProjektIndexDatei(std::string_view pfad);
// The folder's index brought up to date; the project lines are left in `liste`, each as
// ";" + running number + ";" + stored line.
void P_ProjektIndexAktualisieren(rtl::TStringList& liste, const std::string& ordner, bool ankuendigen,
                                 const TIndexSchritt& schritt);
void P_ProjektIndexAufbauen(rtl::TStringList& liste, const std::string& ordner, const std::string& endung,
                            const TIndexSchritt& schritt, bool vorhandeneLesen, const TIndexZeileLesen& lesen,
                            const TIndexZeileBauen& bauen);
// The stored line of a project file: the header for an empty name, empty for a name with
// ";" or a file that cannot be read to its summary line.
std::string P_ProjektIndexZeile(const std::string& ordner, const std::string& name, std::int32_t zeit);
// Name and time of a line in the in-memory shape; empty and 0 for a line without summary.
void P_ProjektIndexZeileLesen(const std::string& zeile, std::string& name, std::int32_t& zeit);
// Every entry matching the pattern (folder and mask), with its file time.
std::vector<std::pair<std::string, std::int32_t>> f_DateiListeMitZeit(const std::string& muster);
bool f_NichtDiskettenLaufwerk(const std::string& ordner);
// The file time as the index stores it; 0 for a missing file.
std::int32_t f_DateiZeit(const std::string& pfad);

// Installs the index as the file layer's update before a save.
void P_ProjektIndexInstallieren();

} // namespace ofenix
