// String helpers with the Delphi runtime's semantics over code page 1252 bytes.
// Positions count from 1; 0 means "not found". Out-of-range arguments are clipped,
// never undefined behaviour.
#pragma once

#include <string>
#include <string_view>

namespace rtl {

inline int Length(std::string_view s) { return static_cast<int>(s.size()); }

// Copy(s, index, count): index < 1 counts as 1; a count past the end is cut.
std::string Copy(std::string_view s, int index, int count);
// Copy from index to the end.
std::string CopyFrom(std::string_view s, int index);
int Pos(std::string_view sub, std::string_view s);
// Search from offset (1-based); 0 when offset < 1 or past the end.
int PosEx(std::string_view sub, std::string_view s, int offset = 1);
void Delete(std::string& s, int index, int count);
// Insert(source, s, index): index < 1 inserts at the start, past the end appends.
void Insert(std::string_view source, std::string& s, int index);

// Trimming removes characters <= blank (control characters included).
std::string Trim(std::string_view s);
std::string TrimLeft(std::string_view s);
std::string TrimRight(std::string_view s);
std::string StringOfChar(char c, int count);

enum ReplaceFlags : unsigned { rfNone = 0, rfReplaceAll = 1, rfIgnoreCase = 2 };
std::string StringReplace(std::string_view s, std::string_view oldPattern, std::string_view newPattern,
                          unsigned flags);

// ASCII-only case mapping.
std::string UpperCase(std::string_view s);
std::string LowerCase(std::string_view s);
int CompareText(std::string_view a, std::string_view b);
bool SameText(std::string_view a, std::string_view b);

// Windows-1252 case mapping: ASCII, à-þ except ÷, š/Š, œ/Œ, ž/Ž, ÿ/Ÿ; ß stays.
char AnsiUpperChar(char c);
char AnsiLowerChar(char c);
std::string AnsiUpperCase(std::string_view s);
std::string AnsiLowerCase(std::string_view s);
// Compares the upper-case forms byte by byte; <0, 0 or >0.
int AnsiCompareText(std::string_view a, std::string_view b);
bool AnsiSameText(std::string_view a, std::string_view b);
// Case-sensitive comparison of bytes; <0, 0 or >0.
int AnsiCompareStr(std::string_view a, std::string_view b);

bool StartsText(std::string_view prefix, std::string_view s); // ignores case (ANSI)
bool EndsText(std::string_view suffix, std::string_view s);   // ignores case (ANSI)

} // namespace rtl
