// The moments at which the common options are copied between the working set, the head of
// the user configuration and the head of the project record. Each copy replaces whole parts.
#pragma once

namespace ofenix {

// Defaults of the user configuration: working set to user configuration, parts 0 to 3.
void P_CommonDataInUserCfg();
// The user configuration file was read: user configuration to working set, part 0 only.
void P_CommonData0AusUserCfg();
// Start-up after the data files are loaded, when the user's file was read: user
// configuration to working set, parts 0 to 3.
void P_CommonDataAusUserCfg();
// Before the user configuration file is written: working set to user configuration, part 0.
void P_CommonData0InUserCfg();
// The take-over button of the option page of part 1, 2 or 3: that part of the working set to
// the user configuration and to the project. Other parts copy nothing.
void P_CommonDataUebernehmen(int teil);
// A new project gets its defaults, or the project is about to be saved: working set to
// project, parts 0 to 3.
void P_CommonDataInProjekt();
// A project file was opened: project to working set, parts 0 to 3.
void P_CommonDataAusProjekt();

// Start-up, before the user configuration reaches the working set: the standard option of a
// one-appliance domestic system must be 111 or 211; anything else becomes 211.
void P_NormEFBAngleichen();

} // namespace ofenix
