// A new project built in layers from the start templates, and the reset to the edition's
// start template before a project file is read over it.
#pragma once

#include <string>
#include <string_view>

namespace ofenix {

// The name of the user's start template and of the one developer mode writes, in every
// edition.
inline constexpr std::string_view StartVorlageName = "ofe_INI.ofp";

// Name (without folder) of the edition's start template in the program folder; edition 90
// has a template of its own.
std::string f_StartProjektDatei();

// Makes the project record a new project: the edition's start template (the built-in
// defaults when it cannot be read), the user's own start template over it, the edition's
// presets, then the unnamed designation, no file name and today's date. With the map file in
// the program folder the built-in defaults are first written as the program folder's
// template. Reports nothing.
void P_NeuesProjekt();

// Resets the project record to the edition's start template, or to the built-in defaults
// when it cannot be read; the base a project file is read onto. The template read last is
// kept in memory and used again while its file stays readable and unchanged.
void P_StartVorlageLaden();

} // namespace ofenix
