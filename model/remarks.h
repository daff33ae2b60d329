// Calculation remarks: numbered messages with their parameters, kept per result kind
// (slots 0..40), per installation room and part, and in one general slot. A slot holds
// each number once and at most 20; a number in its exclusion list is not shown.
#pragma once

#include "platform/rtl/array.h"
#include "platform/rtl/first_use.h"

#include <cstdint>
#include <span>
#include <string>

namespace ofenix {

struct THinweis {
    std::int32_t Anzahl = 0;                   // 0..20
    rtl::Array<std::int64_t, 1, 20> MeldungNr; // numbers beyond 2^31 occur
    rtl::Array<std::string, 1, 20> Parameter;  // joined with ";"
    std::string Ausschluss;                    // "/n//m/..."
};

// The slots: per result kind, per installation room and part, the general one; and whether
// a remark arrived since the result page last showed them. The slots of the result kinds and
// rooms are made at the first remark or question, not at program start.
inline constexpr rtl::FirstUse<rtl::Array<THinweis, 0, 40>> Bemerkungen{};
inline constexpr rtl::FirstUse<rtl::Array<rtl::Array<THinweis, 1, 2>, 1, 30>> LvbBemerkungen{};
extern THinweis AllgBemerkungen;
extern bool BemerkungenNeu;

// Result-kind slots. Komponenten whose first entry is not in 0..40 (99) means every slot.
void P_BemerkungMelden(std::int64_t MeldungNr, std::span<const int> Komponenten,
                       std::span<const std::string> Parameter, bool Neu, std::int64_t AusschlussNr);
void P_BemerkungHinzu(int Nr, std::span<const std::string> Parameter, std::int64_t MeldungNr,
                      std::int64_t AusschlussNr);
std::string P_BemerkungenKomponenteText(int Nr, bool Absatz);
std::string P_BemerkungenAlleText(bool Absatz, std::int32_t AuslassenNr); // each number once
bool f_KomponenteHatBemerkungen(int Nr);
bool f_BemerkungenVorhanden();
void P_BemerkungenKomponenteLoeschen(int Nr);
void P_BemerkungenLoeschen();

// Installation-room slots: record Nr 1..30, Teil 1 or 2.
void P_LvbBemerkungHinzu(int Nr, int Teil, std::int32_t MeldungNr, std::span<const std::string> Parameter,
                         std::int32_t AusschlussNr);
std::string P_LvbBemerkungenText(int Nr, int Teil, bool Absatz);
bool f_LvbHatBemerkungen(int Nr, int Teil);
void P_LvbBemerkungenLoeschen(int Nr, int Teil);

// General slot.
void P_AllgBemerkungHinzu(std::int32_t MeldungNr, std::span<const std::string> Parameter,
                          std::int32_t AusschlussNr);
std::string P_AllgBemerkungenText(bool Absatz);
bool f_AllgBemerkungenVorhanden();
void P_AllgBemerkungenLoeschen();

// A remark text as the user reads it: the slots ("%%") that no parameter filled are left
// out, so that a message whose parameter is empty does not show its marker.
std::string f_BemerkungLesetext(std::string text);

} // namespace ofenix
