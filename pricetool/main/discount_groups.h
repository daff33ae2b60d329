// The 30 discount groups of the conditions: the article-group code an article's ARTGRP is
// compared with, by group number, with the name and the code the conditions dialog shows.
// Group 26 is the object discount of the whole project; group 30 has the empty code, which
// an empty ARTGRP matches.
#pragma once

#include <array>
#include <string_view>

namespace tarifo {

inline constexpr int kObjektRabattGruppe = 26;
// Groups shown by the conditions dialog: 27, and 29 in the second manufacturer's mode.
inline constexpr int kGruppenSichtbar = 27;
inline constexpr int kGruppenSichtbarTessy = 29;

// Codes of groups 1 to 30 (index 0 is group 1).
inline constexpr std::array<std::string_view, 30> kArtikelgruppen = {
    "10", "22", "88", "31", "23", "45", "44", "39", "29", "21", "77", "62", "61", "84", "86",
    "26", "36", "27", "12", "34", "1",  "14", "8",  "37", "S1", "S2", "S3", "93", "94", ""};

// Names (UTF-8) and codes shown beside them, groups 1 to 30.
inline constexpr std::array<std::string_view, 30> kRabattGruppenNamen = {"EW + EW-Zelon Rohre",
                                                                         "EW + EW-Zelon Formteile",
                                                                         "Zubehör",
                                                                         "Dämmrohre",
                                                                         "EW-Flex/Super-Flex",
                                                                         "DW + DW-Zelon",
                                                                         "DW 25",
                                                                         "Wanddurchführung",
                                                                         "Leichtbausysteme",
                                                                         "Airvano",
                                                                         "Air-Flumo",
                                                                         "EW + EW-Zelon WPG",
                                                                         "DW + DW-Zelon WPG",
                                                                         "Kunststoff W84/PG1",
                                                                         "Kunststoff W86/PG2",
                                                                         "EW Verlängerungen",
                                                                         "Drehbare Aufsätze",
                                                                         "Ofenrohre aus Stahl",
                                                                         "Wellen/Abdeckungen",
                                                                         "Betonaufsätze",
                                                                         "Mot. Abgasklappen",
                                                                         "KW Groß-Schalldämpfer",
                                                                         "KW Rauchsauger",
                                                                         "KW Rauchsauger Linevano",
                                                                         "Zubehör",
                                                                         "Objektrabatt",
                                                                         "Sonderteile",
                                                                         "Tessara Vennoxa EW",
                                                                         "Tessara TQ/DW",
                                                                         ""};
inline constexpr std::array<std::string_view, 30> kRabattGruppenCodes = {
    "W1",  "W2",  "W4",  "W9",  "W5",  "W6", "W44", "W16", "W7",  "W21", "W17", "W15", "W14",  "W84",  "W86",
    "W11", "W36", "W27", "W12", "W13", "K1", "K14", "K8",  "K37", "S1",  "S2",  "S3",  "LAS1", "LAS2", ""};

// The group whose customer discount an article of this ARTGRP carries in its row; 0 when
// none. The object discount (group 26) reduces the project's net sum as a whole, so it
// is never a row discount as well: an article of code "S2" keeps its own.
inline int ZeilenRabattGruppe(std::string_view artgrp) {
    for (int n = static_cast<int>(kArtikelgruppen.size()); n >= 1; --n)
        if (kArtikelgruppen[static_cast<std::size_t>(n - 1)] == artgrp)
            return n == kObjektRabattGruppe ? 0 : n;
    return 0;
}

} // namespace tarifo
