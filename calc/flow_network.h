// The flow paths of the heat generators (flue gas to the outlet, combustion air from the
// inlet), the segment table of sections and air ducts, and the calculation network: per
// heat generator the chains of segment numbers the iteration walks.
#pragma once

#include "model/flow_paths.h" // Stroemungswege, TWegFolge, TStroemungsweg, P_NlvKnotenEinfuegen
#include "platform/rtl/array.h"

#include <cstdint>
#include <string>

namespace ofenix {

inline constexpr int MaxNetzPositionen = 1360;
// Remark when the system has more segments than the calculation data or a chain holds.
inline constexpr std::int64_t NetzZuGrossMeldung = 92396;

// One chain of the network: as TWegFolge, with segment numbers.
struct TNetzFolge {
    rtl::Array<std::int32_t, 1, MaxNetzPositionen> Segment;
    rtl::Array<char, 1, MaxNetzPositionen> Art;
    rtl::Array<std::int32_t, 1, MaxNetzPositionen> Knoten;
    rtl::Array<char, 1, MaxNetzPositionen> KnotenArt;
    rtl::Array<std::int32_t, 1, MaxNetzPositionen> FolgeKnoten;
    rtl::Array<char, 1, MaxNetzPositionen> FolgeKnotenArt;
};

struct TNetzweg {
    std::int32_t Ebene = 0;
    TNetzFolge Abgas;
    TNetzFolge Luft;
};

// The three below in their order, with the project's kept answers in force: building
// writes nothing of the project, so what it asks of it stays the same throughout.
void P_NetzAufbauen();
// Always in this order, once per run before any system.
void P_StroemungswegeAufbauen();
void P_AbschnittTabelleAufbauen();
void P_RechenNetzAufbauen();
// Their steps.
void P_AbgaswegeAufbauen();
void P_LuftwegeAufbauen();
void P_AbgasNetzAufbauen();
void P_LuftNetzAufbauen();

// The connecting pieces of heat generator n's flue-gas path as number characters.
void P_VerbImWerzWeg(int n, std::string& Verb);
int f_NetzVorgaenger(int s, int t); // the other inflow into t, 0 when none
// Counts the builds of the calculation network (never 0): what is kept of the network holds
// while this stays.
unsigned f_NetzStand();
int f_LetztesLuftwegElement(int n);
// Air ducts of installation room r (its third duct line), within what the records hold; the
// segment table holds them after `LuftElementBasis`[r].
int f_LuftkanalAnzahl(int r);
// The gap around chimney section k is ventilated: an air space (kind 1 or 2) with gap
// material 530.
bool f_LuftspaltBelueftet(int k);

} // namespace ofenix
