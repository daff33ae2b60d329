/*
 * Defines the run-wide state; the plain flags and numbers start as false or 0, so a flag nobody
 * has set reads as off.
 */
#include "common/program_state.h"

namespace ofenix {

bool InteraktiverModus = false;
bool ProgrammOrdnerBeschreibbar = false;
bool TexteNummerieren = false;
bool MeldungenAktiv = false;
bool AutomatikModus = false;
TAutomatikAuftrag AutomatikAuftrag;
bool TestModus = false;
int AktuellerBenutzer = 0;
rtl::TStringList OemDateiListe;
bool ProgrammKonfigFlag = false;
std::string ProgrammVersionText;
bool ProgrammEndet = false;
bool WebAutomatAktiv = false;

} // namespace ofenix
