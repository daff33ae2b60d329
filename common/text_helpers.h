// String and list helpers over code page 1252 texts: fields of ";"-lines, the "!<" ">!"
// markers, sections, case-insensitive search (Windows ANSI rules), word wrap, DOS to
// Windows conversion and unquoting of spreadsheet lines. Positions count from 1.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace ofenix {

// Calls f with each line of text; CR LF, CR and LF all end a line, and a last line without
// an end counts too.
template <typename F> void P_JedeTextzeile(std::string_view text, F&& f) {
    std::size_t anfang = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') continue;
        f(text.substr(anfang, i - anfang));
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        anfang = i + 1;
    }
    if (anfang < text.size()) f(text.substr(anfang));
}

// Takes the part before the first separator off text (the separator goes too); without a
// separator the whole text becomes the field.
void P_SchneideFeldAb(std::string& text, std::string_view separator, std::string& feld);
// The n-th ";"-field (n from 1); empty when the line has fewer fields.
std::string f_CsvFeld(std::string_view line, int n);

std::string f_OhneMarken(std::string_view text);
std::string f_TextNachMarke(std::string_view text, std::string_view startMarke,
                            std::span<const std::string_view> endMarken);
inline std::string f_TextNachMarke(std::string_view text, std::string_view startMarke,
                                   std::initializer_list<std::string_view> endMarken) {
    return f_TextNachMarke(text, startMarke, std::span<const std::string_view>(endMarken.begin(), endMarken.size()));
}
void P_HoleMarkiertenText(std::string& text, std::string& markiert);
std::string f_OhneAbschnitt(std::string_view text, std::string_view startMarke, std::string_view endMarke);
std::string f_WertMitEinheit(std::string_view wert, std::string_view einheit);

int f_GrossKleinPos(std::string_view teil, std::string_view text);
bool f_TextGleich(std::string_view a, std::string_view b);
bool f_EinerEnthalten(std::string_view liste, std::string_view text);
char f_GrossBuchstabe(char c);

void P_OhneDoppelteZeichen(std::string& text);
void P_OhneLeerzeichen(std::string& text);
std::string f_LinksAufgefuellt(std::string_view text, int breite, char fuellZeichen);
std::string f_Umgebrochen(std::string_view text, int breite);
std::string f_DosNachAnsi(std::string_view text);
std::string f_CsvEntquotet(std::string_view line);

} // namespace ofenix
