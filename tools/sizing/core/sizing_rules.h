// The fixed rules of the sizing: the nominal width from the flue connection, the key of a
// chimney in the parts tables, the parts list of an oversize chimney, and field splitting.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace varoauslegung {

enum TLage { EW = 1, DW = 2 }; // inside the building single-walled, outside double-walled

inline const char* LageText(TLage lage) {
    return lage == DW ? "DW" : "EW";
}

// The chimney's nominal width for a flue connection diameter in mm.
int Durchmesserstufe(int anschluss);

// Series, ".", DN, ".", height text and the suffix of position and operating mode.
std::string TeileSchluessel(const std::string& serie, const std::string& dn, const std::string& hoehe,
                            TLage lage, int betriebsart);

// "%5.2f" of the count, "   DN ", the DN, two blanks, the kind, two blanks, the part.
std::string MemoTeil(double anzahl, const std::string& dn, const std::string& art, const std::string& teil);
// The parts of a chimney above DN 250 for the price request, appended to memo.
void UebergroesseTeile(std::vector<std::string>& memo, const std::string& titel, const std::string& dn,
                       TLage lage, int hoeheMm);

std::string OhneNullen(std::string_view text);
// Replaces the first occurrence only.
std::string ErstesErsetzen(std::string_view text, std::string_view suche, std::string_view ersatz);
// Every field of the text; an empty text has none.
std::vector<std::string> Zerlegen(std::string text, std::string_view trenner);
// Field i counted from 1; empty beyond the last.
const std::string& Feld(const std::vector<std::string>& felder, int i);

} // namespace varoauslegung
