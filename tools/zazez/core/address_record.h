// The sweep address record, as both the address file and the hand-over file store it:
// seven short strings of 30 characters in code page 1252, 217 bytes, no header.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace zazez {

struct TZazezAdresse {
    std::string Vorname;
    std::string Nachname;
    std::string Strasse;
    std::string PLZ;
    std::string Ort;
    std::string Telefon;
    std::string Telefax;

    bool operator==(const TZazezAdresse&) const = default;
};

constexpr std::size_t FeldLaenge = 30;
constexpr std::size_t AdressSatzGroesse = 7 * (FeldLaenge + 1);

struct AdressFeld {
    std::string_view name;
    std::size_t offset;
    std::string TZazezAdresse::*member;
};

// The stored fields in file order.
inline constexpr std::array<AdressFeld, 7> AdressFelder{{
    {"Vorname", 0, &TZazezAdresse::Vorname},
    {"Nachname", 31, &TZazezAdresse::Nachname},
    {"Strasse", 62, &TZazezAdresse::Strasse},
    {"PLZ", 93, &TZazezAdresse::PLZ},
    {"Ort", 124, &TZazezAdresse::Ort},
    {"Telefon", 155, &TZazezAdresse::Telefon},
    {"Telefax", 186, &TZazezAdresse::Telefax},
}};

// A first name of exactly this text marks a deleted record, and in the hand-over file a
// cancelled choice.
inline constexpr std::string_view GeloeschtMarke = "###";

// Texts longer than 30 characters are cut.
std::string AdresseKodieren(const TZazezAdresse& adresse);
// record must hold at least AdressSatzGroesse bytes from offset.
TZazezAdresse AdresseDekodieren(std::string_view record, std::size_t offset = 0);

bool IstGeloescht(const TZazezAdresse& adresse);
// The same address with the first name replaced by the mark.
TZazezAdresse AlsGeloescht(TZazezAdresse adresse);

} // namespace zazez
