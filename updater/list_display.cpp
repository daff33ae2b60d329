/*
 * Turns a file name and size into the lines of the list display. The lower-cased name is searched
 * for the stems of the table, the slot found selects both the type text and the counter to raise,
 * and the line is then set in fixed columns. The counters belong to the caller, who decides when
 * numbering starts again.
 */
#include "updater/list_display.h"

#include "platform/rtl/codepage.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"

namespace fetchora {

// Order matters: the first stem found in a name wins ("ofenix.exe" before "ofenix").
const std::array<TDateiTyp, DateiTypAnzahl> DateiTypen = {{
    {"ofe_akl", "Abgasklappen", "Throttle Valves"},
    {"ofe_asd", "Abgasschalldämpfer", "Dampers"},
    {"ofe_nlv", "Nebenluftvorrichtungen", "Secondary Air Devices"},
    {"ofe_rss", "Rückstromsicherungen", "Check Valves"},
    {"ofe_sch", "Abgasanlagen", "Chimneys"},
    {"ofe_skv", "Kopfventilatoren", "Exhausters"},
    {"ofe_wrz", "Wärmeerzeuger", "Appliances"},
    {"ofe_wts", "Wärmetauscher", "Heat Exchangers"},
    {"ofe_awl", "Auswahltabelle", "Selection Table"},
    {"ofe_lng", "Sprachtabelle", "Language Table"},
    {"ofe_dlk", "Dialekttabelle", "Dialect Table"},
    {"ofe_mld", "Meldungen", "Messages"},
    {"ofe_flg", "Firmenlogos", "Corporate Ids"},
    {"ofe_gdh", "Geodätische Höhen", "Geodetic Heights"},
    {"ofe_ini", "Initialisisierung", "Initializations"},
    {"ofe_ideu", "Kontexthilfen Deutsch", "Context Help German"},
    {"ofe_ieng", "Kontexthilfen Englisch", "Context Help English"},
    {"ofe_ifra", "Kontexthilfen Französisch", "Context Help French"},
    {"ofe_iita", "Kontexthilfen Italienisch", "Context Help Italian"},
    {"ofe_iung", "Kontexthilfen Ungarisch", "Context Help Hungarian"},
    {"ofe_pic", "Pictogramme", "Pictos"},
    {"ofe_snd", "Klangtabelle", "Sound Table"},
    {"ofe_str", "Startbild", "Splash Screen"},
    {"ofe_t", "Texte", "Texts"},
    {"ofe_wsrc", "Wärmeerzeuger Hilfsdatei", "Appliances Additional File"},
    {"ofe_x", "Testausdruck", "Test Printout"},
    {"ofe_zul", "Zulassungen", "Certifications"},
    {"oem", "OEM-Datei (Vorlage)", "OEM File (Template)"},
    {"fetchora", "Quillon Programm", "Quillon Program"},
    {"update", "Update Information", "Update Information"},
    {"ofenix.exe", "Programmdatei (ofenix.exe)", "Program File (ofenix.exe)"},
    {"ofenix.er", "Programmdatei (Debug)", "Program File (Debug)"},
    {"ofenix.hlp", "Programmdatei (Handbuch)", "Program File (Manual)"},
    {"ofenix", "Programmdatei", "Program File"},
    {"ofp", "Projekt-Icon", "Project Icon"},
}};

// Returns the table index plus 1, which leaves 0 for no match. A new entry needs a higher
// DateiTypAnzahl: with a count larger than the table, the last stems would be null, which find
// must not get.
int DateiTypSuchen(std::string_view name) {
    const std::string klein = rtl::AnsiLowerCase(name);
    for (int i = 0; i < DateiTypAnzahl; ++i)
        if (klein.find(DateiTypen[static_cast<std::size_t>(i)].Stamm) != std::string::npos) return i + 1;
    return 0;
}

std::vector<std::string> ListenZeilen(std::string_view name, std::int64_t groesse, int sprache,
                                      TTypZaehler& zaehler) {
    const std::string klein = rtl::AnsiLowerCase(name);
    // Rules and blanks return before the counting and take no number.
    if (klein == "-") return {std::string(70, '_'), std::string()};
    if (klein == " ") return {" "};
    const int slot = DateiTypSuchen(klein);
    // Raised before use, so the first file of a type is number 1. A file of size 0 is counted too,
    // though its number is not shown.
    const int nummer = ++zaehler[static_cast<std::size_t>(slot)];
    const char* text = slot == 0 ? (sprache == 1 ? "Hilfsdatei" : "Support File")
                                 : (sprache == 1 ? DateiTypen[static_cast<std::size_t>(slot - 1)].Deutsch
                                                 : DateiTypen[static_cast<std::size_t>(slot - 1)].Englisch);
    // Converted before the padding: in code page 1252 an umlaut is one byte, so the width of 30
    // comes out right.
    const std::string typ = rtl::FromUtf8(text, 1252);
    // The blanks fill the columns of number and size, so text added later lines up with the other
    // lines.
    if (groesse == 0) return {rtl::Format("%-30s                     ", {typ})};
    // The size is in units of 1024 bytes with one decimal: 1536 bytes give 1.5.
    return {rtl::Format("%-30s %2d %8.1n kByte   ", {typ, nummer, static_cast<double>(groesse) / 1024.0})};
}

} // namespace fetchora
