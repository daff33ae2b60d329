// The three lists the user keeps as systems of their own: special parts (system 13),
// mounting (14) and accessories (15). Each is a typed file of text and price records in
// the program folder, from which the list's price table and working table are built, so
// that a section of the list's system is priced like any other.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tarifo {

inline constexpr std::size_t kListenSatzGroesse = 268;

struct TListenSatz {
    std::string Text;  // string[254]
    std::string Preis; // string[12], the price of one unit with the decimal comma

    bool operator==(const TListenSatz&) const = default;
};

struct TListe {
    const char* Datei;  // "Sonder.mbf"
    const char* Art;    // the list kind text of the list dialog: "Sonder", "Montage", "Zubehör"
    int System;         // 13, 14, 15
    const char* Gruppe; // ARTGRP of its rows
};

// Special parts, mounting, accessories (list kind texts in code page 1252).
const std::array<TListe, 3>& Listen();
// The list of a list kind text; nullptr for any other.
const TListe* ListeVonArt(std::string_view art);

std::string ListenSatzSchreiben(const TListenSatz& satz);
TListenSatz ListenSatzLesen(std::string_view record);
// A missing list file is an empty list.
std::vector<TListenSatz> ListeLesen(const std::string& datei);
void ListeSchreiben(const std::string& datei, const std::vector<TListenSatz>& saetze);

// The list dialog's confirmation step without the dialog: the list's price table made
// anew from "0Leer.dbf" of the folder, one row per list record in file order (ARTID the
// record number from 1), and copied to the list's working table. nullText is the zero
// amount of the amount columns.
void ListenTabellenAufbauen(const std::string& ordner, const TListe& liste, const std::string& nullText);

} // namespace tarifo
