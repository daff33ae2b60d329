/*
 * Carries the outside programs between the structure and the ini file by one table of key names
 * and member pointers, which loading and saving both walk. Saving sets the entries in memory first
 * and writes them to disk in one go at the end.
 */
#include "platform/win/outside_programs.h"

#include "platform/win/inifile.h"
#include "platform/win/machine.h"

#include <array>
#include <utility>

namespace win {

namespace {

constexpr const char* kSection = "Programs";

// A new member needs a row here, or it is neither loaded nor saved.
constexpr std::array<std::pair<const char*, std::string TOutsidePrograms::*>, 7> kEntries = {{
    {"Open", &TOutsidePrograms::Opener},
    {"Mail", &TOutsidePrograms::Mailer},
    {"TextEditor", &TOutsidePrograms::TextEditor},
    {"Paint", &TOutsidePrograms::Paint},
    {"Spreadsheet", &TOutsidePrograms::Spreadsheet},
    {"PdfReader", &TOutsidePrograms::PdfReader},
    {"Browser", &TOutsidePrograms::Browser},
}};

} // namespace

std::string OutsideProgramsFileName() { return MachineRoot() + "/programs.ini"; }

TOutsidePrograms LoadOutsidePrograms() {
    TOutsidePrograms p;
    const TMemIniFile ini(OutsideProgramsFileName());
    for (const auto& [key, member] : kEntries) {
        std::string v = ini.ReadString(kSection, key, std::string());
        if (!v.empty()) p.*member = std::move(v);
    }
    return p;
}

bool SaveOutsidePrograms(const TOutsidePrograms& programs) {
    TMemIniFile ini(OutsideProgramsFileName());
    // A refused value returns before UpdateFile is reached, so the entries set earlier are not
    // written either.
    for (const auto& [key, member] : kEntries)
        if (!ini.WriteString(kSection, key, programs.*member)) return false;
    try {
        ini.UpdateFile();
    } catch (const EIniFileException&) {
        return false;
    }
    return true;
}

} // namespace win
