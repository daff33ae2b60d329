// The numbered help and information texts: entries of the two indexed text files (the
// information texts of the user's language and the update texts), assembled from a list of
// numbers with their references and placeholders resolved. Reading and assembling work in
// every mode; the help window itself is filled by the shell.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ofenix {

// What the help texts read of the field that has the focus.
struct THilfeFeld {
    char Art = 0;                // kind letter of the field
    std::int32_t Zustand = 0;    // state flags copied from the value record
    std::string SeitenTitel;     // caption of the page shown on the current form
    std::string Bezeichnung;     // the field's caption label
    std::string WertText;        // the field's value text
    std::string LinkSeitenTitel; // caption of the page the field links to
    std::string Einheit;         // symbol of the display unit (number fields)
    double Min = 0;
    double Max = 0;
};

// The focused field, installed by the shell; none by default (and without windows).
extern std::function<std::optional<THilfeFeld>()> HilfeFeldLesen;
// The help window with the focused field's help (`P_FeldHilfeZeigen`), installed by the
// shell; nothing by default.
extern std::function<void(bool schliessen, bool zeigen)> FeldHilfeAnzeigen;

// Entry 0 (the head text) of data file 1 or 2; false when absent.
bool f_DatenEintragLesen(int datei, std::string& text);
void P_DatenEndeMarke(std::string& text);
// The data file of a help number: 2 for 500..589, else 1.
int f_HilfeDateiNr(std::int32_t nr);
// One entry, trailing "{" removed, terms resolved and prepared for display.
bool f_HilfeEintragLesen(int datei, std::int32_t nr, std::string& text);
// One text from the numbers up to the first number of 0 or below, all read from the file of
// the first number.
void f_HilfeTextAufbauen(std::span<const std::int32_t> nummern, std::string& text);
std::string f_HilfeText(std::initializer_list<std::int32_t> nummern);
// Trims the text and resolves its message ("[M#n]") and help ("[H#n]") references; with
// `rtf` every CR LF becomes "\par ".
std::string P_TextVerweiseAufloesen(const std::string& text, bool rtf);
// True once per program version and user; only with windows and a writable user registry.
bool f_NeueVersionErsterStart();

} // namespace ofenix
