// The program's version and build, which this build compiles in where a Windows program
// keeps its version resource, and the compare of two version texts.
#pragma once

#include <string>
#include <string_view>

namespace ofenix {

// Build number of the running program, kept at start beside `ProgrammVersionText`.
extern std::string ProgrammBuildText;

// "major.minor.release" of a program file; "?" when the file carries no version, which
// is every file but the running program's own.
std::string f_ProgrammVersion(const std::string& pfad);
// The build number as decimal text; "?" likewise.
std::string f_ProgrammBuild(const std::string& pfad);

// -1, 0 or 1 as version a is lower than, equal to or higher than b, by the first three
// point-separated numbers (a fourth part is not looked at); -1 when either cannot be read.
int f_VersionVergleich(std::string_view a, std::string_view b);

} // namespace ofenix
