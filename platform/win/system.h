// Facts of the machine that the programs ask Windows for.
#pragma once

#include <cstdint>
#include <string>

namespace win {

// Milliseconds since an arbitrary start; the 32-bit counter wraps after about 49.7 days,
// so callers take differences, never absolute values.
std::uint32_t GetTickCount();
std::uint64_t GetTickCount64();

struct TWindowsVersion {
    int Major = 0;
    int Minor = 0;
    int Build = 0;
    std::string Text; // for information pages
};

// The programs decide by version between rules for older Windows and for Vista or later;
// this system always answers Vista or later (6.1, the rules of the newer systems).
TWindowsVersion GetWindowsVersion();
bool IsWindowsVistaOrLater();

// Login name of the user and name of the computer, in code page 1252.
std::string GetUserName();
std::string GetComputerName();

} // namespace win
