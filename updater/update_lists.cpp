/*
 * Turns the text lines of the update's lists into records and back, and builds paths and addresses
 * from the names in them. A server line is split at ";" and its fields are checked in order, so
 * the first bad one decides the error code. Entries found due are written back as lines that the
 * same reader takes again when they are downloaded. Local lines are only split here, and callers
 * check their version and name themselves. No state is kept between calls.
 */
#include "updater/update_lists.h"

#include "common/text_helpers.h"
#include "common/update_names.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"
#include "platform/win/machine.h"

namespace fetchora {

namespace {

bool IstTrenner(char c) {
    return c == '\\' || c == '/';
}

bool IstHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Lower case matters because the computed checksum is later compared with this one as plain text.
bool PruefsummeLesen(std::string_view text, std::string& summe) {
    if (text.size() != 64) return false;
    for (char c : text)
        if (!IstHex(c)) return false;
    summe = rtl::LowerCase(text);
    return true;
}

} // namespace

bool ZahlLesen(std::string_view text, std::int64_t& zahl) {
    // Decimal only: the lists never hold the runtime's hex forms.
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    // ziffern is the index of the first digit: for "-5" it is 1, and for a lone "-" it equals the
    // length, so the text is refused.
    const std::size_t ziffern = i < text.size() && (text[i] == '-' || text[i] == '+') ? i + 1 : i;
    if (ziffern >= text.size()) return false;
    for (std::size_t k = ziffern; k < text.size(); ++k)
        if (text[k] < '0' || text[k] > '9') return false;
    return rtl::TryStrToInt64(text, zahl);
}

// The range is checked before narrowing, so 2147483648 is refused rather than wrapped. On failure
// version keeps its old value.
bool VersionLesen(std::string_view text, int& version) {
    std::int64_t zahl = 0;
    if (!ZahlLesen(text, zahl) || zahl < INT32_MIN || zahl > INT32_MAX) return false;
    version = static_cast<int>(zahl);
    return true;
}

TZeilenFehler ServerZeileLesen(std::string_view zeile, TServerEintrag& eintrag) {
    std::string rest(zeile), name, version, groesse, summe;
    ofenix::P_SchneideFeldAb(rest, ";", name);
    ofenix::P_SchneideFeldAb(rest, ";", version);
    ofenix::P_SchneideFeldAb(rest, ";", groesse);
    ofenix::P_SchneideFeldAb(rest, ";", summe);
    // Clears what an earlier line left. After an error the fields read before the bad one stay
    // filled.
    eintrag = TServerEintrag{};
    if (!NameZulaessig(name)) return TZeilenFehler::Name;
    eintrag.Name = std::move(name);
    if (!VersionLesen(version, eintrag.Version)) return TZeilenFehler::Version;
    // The size is checked against the download, so it must be a real one.
    if (!ZahlLesen(groesse, eintrag.Groesse) || eintrag.Groesse < 0) return TZeilenFehler::Groesse;
    // A missing checksum passes here, and PaketLaden refuses such an entry later.
    if (!summe.empty() && !PruefsummeLesen(summe, eintrag.Pruefsumme)) return TZeilenFehler::Pruefsumme;
    return TZeilenFehler::Keiner;
}

std::string FaelligZeile(const TServerEintrag& eintrag) {
    std::string zeile =
        eintrag.Name + ";" + std::to_string(eintrag.Version) + ";" + std::to_string(eintrag.Groesse);
    if (!eintrag.Pruefsumme.empty()) zeile += ";" + eintrag.Pruefsumme;
    return zeile;
}

bool NameZulaessig(std::string_view name) {
    return ofenix::f_UpdateNameZulaessig(name);
}

std::string NameAlsPfad(std::string_view name) {
    std::string pfad(name);
    for (char& c : pfad)
        if (c == '\\') c = '/';
    return pfad;
}

// A blank becomes "%20", and "ä" (one byte in code page 1252) becomes "%C3%A4". "%" is not among
// the plain characters, so it is encoded too.
std::string NameInAdresse(std::string_view name) {
    static const char* hex = "0123456789ABCDEF";
    const std::string utf8 = rtl::ToUtf8(NameAlsPfad(name), 1252);
    std::string adresse;
    // Unsigned, so that c >> 4 stays within 0 to 15 for bytes above 127.
    for (unsigned char c : utf8) {
        const bool frei =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
            std::string_view("/-._~!$&'()+,;=@").find(static_cast<char>(c)) != std::string_view::npos;
        if (frei) {
            adresse += static_cast<char>(c);
        } else {
            adresse += '%';
            adresse += hex[c >> 4];
            adresse += hex[c & 15];
        }
    }
    return adresse;
}

std::string DateiPfad(std::string_view ordner, std::string_view name) {
    std::string pfad = rtl::Trim(ordner);
    if (!pfad.empty() && !IstTrenner(pfad.back())) pfad += '/';
    return pfad + NameAlsPfad(name);
}

std::string ProgrammDateiPfad(const std::string& programmOrdner, std::string_view name) {
    std::string relativ = NameAlsPfad(name);
    const auto schnitt = relativ.rfind('/');
    const std::string datei = relativ.substr(schnitt == std::string::npos ? 0 : schnitt + 1);
    // Only the part after the last "/" is mapped: "sub/ofenix.exe" keeps "sub/" and becomes
    // "sub/ofenix".
    if (win::IsSuiteProgram(datei))
        relativ =
            relativ.substr(0, schnitt == std::string::npos ? 0 : schnitt + 1) + win::ExecutableName(datei);
    return rtl::ResolvePath(DateiPfad(programmOrdner, relativ));
}

// With duplicate names, only the first line is found and updated.
int LokaleZeileSuchen(const rtl::TStringList& lokal, std::string_view name) {
    for (int i = 0; i < lokal.Count(); ++i)
        if (rtl::AnsiSameText(LokaleZeileLesen(lokal.Strings(i)).Name, name)) return i;
    return -1;
}

// Version stays text, so a line with a bad number does not stop a search by name.
TLokalEintrag LokaleZeileLesen(std::string_view zeile) {
    TLokalEintrag e;
    std::string rest = rtl::Trim(zeile);
    ofenix::P_SchneideFeldAb(rest, ";", e.Name);
    ofenix::P_SchneideFeldAb(rest, ";", e.Version);
    ofenix::P_SchneideFeldAb(rest, ";", e.Marke);
    return e;
}

} // namespace fetchora
