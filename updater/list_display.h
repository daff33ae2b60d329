// The lines of the updater's list display: a file is shown by its type (found by a stem
// of its name), a running number per type and its size, never by its name.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fetchora {

struct TDateiTyp {
    const char* Stamm;
    const char* Deutsch; // UTF-8 here, code page 1252 on use
    const char* Englisch;
};

inline constexpr int DateiTypAnzahl = 35;
extern const std::array<TDateiTyp, DateiTypAnzahl> DateiTypen;

// Slot 0 counts the names of no type, slots 1 to 35 the types in table order.
using TTypZaehler = std::array<int, DateiTypAnzahl + 1>;

// Slot of the first type whose stem occurs in the lower-cased name; 0 when none does.
int DateiTypSuchen(std::string_view name);

// The lines that one call of ListeZeileAnfuegen adds: "-" gives a rule and an empty line,
// " " a line of one blank, any other name the type text, with running number and size in
// kByte when the size is not 0. Counts the name in zaehler. Language 1 is German.
std::vector<std::string> ListenZeilen(std::string_view name, std::int64_t groesse, int sprache,
                                      TTypZaehler& zaehler);

} // namespace fetchora
