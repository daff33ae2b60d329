/*
 * Looks up a setting in two places and lets the shared ini file win over the registry. The three
 * getters at the end go through OfenixEinstellung, which gets the file from GemeinsameIni and
 * falls back to RegistryWertLesen. No result is kept between calls, so a changed "MivoIni" entry
 * counts from the next call on. Reading can write too: it may create the ini file or add a value
 * to it.
 */
#include "tools/shared/ofenix_settings.h"

#include "platform/rtl/datetime.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/win/inifile.h"

namespace mivo_ofenix_tools {

std::string RegistryWertLesen(HKEY root, const std::string& schluessel, const std::string& name) {
    if (root == 0 || schluessel.empty() || name.empty()) return {};
    try {
        win::TRegistry reg(root);
        if (!reg.OpenKeyReadOnly(schluessel)) return {};
        return reg.ReadString(name);
    } catch (const win::ERegistryException&) {
        return {}; // a value of another type
    }
}

bool IstSuiteSchluessel(HKEY root, const std::string& schluessel) {
    return root == win::HKEY_LOCAL_MACHINE &&
           (schluessel == OfenixSchluessel || schluessel == StuecklistenSchluessel);
}

std::string GemeinsameIni() {
    const std::string eintrag = RegistryWertLesen(win::HKEY_LOCAL_MACHINE, MivoSchluessel, "MivoIni");
    if (eintrag.empty()) return {};
    // The setup may have written the path the Windows way.
    const std::string pfad = rtl::ResolvePath(eintrag);
    // Writing the one entry is what brings the file into being; an existing file is left as it is.
    if (!rtl::FileExists(pfad))
        win::TIniFile(pfad).WriteString(OfenixAbschnitt, "Create", rtl::DateTimeToStr(rtl::Now()));
    return pfad;
}

std::string GemeinsameIniLesen(const std::string& abschnitt, const std::string& name) {
    const std::string datei = GemeinsameIni();
    if (datei.empty()) return {};
    return win::TIniFile(datei).ReadString(abschnitt, name, "");
}

bool GemeinsameIniSchreiben(const std::string& abschnitt, const std::string& name, const std::string& wert) {
    const std::string datei = GemeinsameIni();
    if (datei.empty()) return false;
    return win::TIniFile(datei).WriteString(abschnitt, name, wert);
}

std::string OfenixEinstellung(HKEY root, const std::string& schluessel, const std::string& name,
                              const std::string& standard) {
    // Such a question gives an empty text, not the default, and returns before GemeinsameIni could
    // create a file.
    if (root == 0 || schluessel.empty() || name.empty()) return {};
    const std::string datei = GemeinsameIni();
    std::string wert;
    if (!datei.empty() && IstSuiteSchluessel(root, schluessel))
        wert = win::TIniFile(datei).ReadString(OfenixAbschnitt, name, "");
    // An empty ini entry counts as missing. Once ProgDir has been copied from the registry, a
    // later change there goes unnoticed until the ini entry is emptied or removed.
    if (wert.empty()) {
        wert = RegistryWertLesen(root, schluessel, name);
        if (wert.empty()) wert = standard;
        if (!wert.empty() && !datei.empty()) win::TIniFile(datei).WriteString(OfenixAbschnitt, name, wert);
    }
    return wert;
}

std::string OfenixProgDir() {
    return OfenixEinstellung(win::HKEY_LOCAL_MACHINE, OfenixSchluessel, "ProgDir", "");
}

std::string OfenixProgExe() {
    return OfenixEinstellung(win::HKEY_LOCAL_MACHINE, OfenixSchluessel, "ProgExe", "");
}

std::string OfenixCommonUser() {
    return OfenixEinstellung(win::HKEY_LOCAL_MACHINE, OfenixSchluessel, "CommonUser", "");
}

} // namespace mivo_ofenix_tools
