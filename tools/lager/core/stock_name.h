// The stock's name in "Name.Dat": a text file whose first line is the name.
#pragma once

#include <string>
#include <string_view>

namespace roriz {

inline constexpr std::string_view NamensDateiName = "Name.Dat";
inline constexpr std::string_view StandardName = "Q-Roriz";

// The first line of the file (empty for an empty file); ELagerFehler when it cannot be read.
std::string NameLesen(const std::string& path);
// The name as the file's only line, through the safe write; ELagerFehler when that fails.
void NameSchreiben(const std::string& path, const std::string& name);
// Writes the standard name when the file is missing, then reads it.
std::string NameLesenOderAnlegen(const std::string& path);

} // namespace roriz
