// The system table "Tabellen.dat" (30 records: code, nominal widths, name) and the weight
// table "Gewicht.dat" (19 records), Pascal typed files in the program folder, with the
// built-in system names and the order in which the systems are offered.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/rtl/array.h"
#include "platform/rtl/binrec.h"

namespace tarifo {

inline constexpr std::size_t kSystemSatzGroesse = 110;
inline constexpr std::size_t kGewichtSatzGroesse = 174;
inline constexpr int kSystemAnzahl = 30;
inline constexpr int kGewichtAnzahl = 19;
inline constexpr int kSlotAnzahl = 50;
// A system slot without a system.
inline constexpr int kLeererSlot = 99;
// The system number of the Pyronal line (code 90).
inline constexpr int kPyronal = 30;

struct TSystemSatz {
    std::string Code;                  // string[2], the SYS_NR of the article tables
    rtl::Array<std::string, 1, 19> DN; // string[3]: "X" no width, "999" first: a system without widths
    std::string Name;                  // string[30]
};

struct TGewichtSatz {
    std::string Code;                    // string[2]
    rtl::Array<std::string, 1, 19> Wert; // string[8], "X" where the source has none
};

using TSystemTabelle = rtl::Array<TSystemSatz, 1, kSystemAnzahl>;
using TGewichtTabelle = rtl::Array<TGewichtSatz, 1, kGewichtAnzahl>;
using TSystemSlots = rtl::Array<int, 1, kSlotAnzahl>;

const rtl::RecordLayout& SystemSatzLayout();
const rtl::RecordLayout& GewichtSatzLayout();

TSystemSatz SystemSatzLesen(std::string_view record);
std::string SystemSatzSchreiben(const TSystemSatz& satz);
TGewichtSatz GewichtSatzLesen(std::string_view record);
std::string GewichtSatzSchreiben(const TGewichtSatz& satz);

// Read every record; a missing or short file raises EInOutError.
void SystemTabelleLesen(const std::string& datei, TSystemTabelle& tabelle);
void GewichtTabelleLesen(const std::string& datei, TGewichtTabelle& tabelle);
// Through the safe write; false when the file could not be written.
bool SystemTabelleSchreiben(const std::string& datei, const TSystemTabelle& tabelle);
bool GewichtTabelleSchreiben(const std::string& datei, const TGewichtTabelle& tabelle);

// The name shown for system nr (1 to 30), whatever the file says.
const std::string& EingebauterSystemName(int nr);
// Replaces every record's name with the built-in one.
void SystemNamenSetzen(TSystemTabelle& tabelle);
// The two-digit code of system nr (1 to 30) as the price regeneration gives it.
std::string_view SystemCode(int nr);

// The systems offered for a section, in their order; the second manufacturer's two
// systems only in its mode, then the Pyronal line. Every other slot is empty.
void SystemSlotsFuellen(TSystemSlots& slots, bool zweiterHersteller);

} // namespace tarifo
