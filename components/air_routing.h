// Air supply and air routing of the system concept: the system code and allowed routings,
// the air spaces and gap materials they give the sections, the extension piece, the
// chimney's ambient zones and the junction-kind switch.
#pragma once

#include "model/value_records.h"

#include <string>

namespace ofenix {

// Builds the system code (the filter of the routing list) and restricts the routing.
void P_AnlagenCodeBilden(TAuswahl& Luftfuehrung, std::string& AnlagenCode);
// Whether the system as it stands keeps that routing: P_AnlagenCodeBilden would replace any
// other, so the routing list offers only these.
bool f_LuftfuehrungMoeglich(int Luftfuehrung);
void P_LuftfuehrungAnwenden();
int f_RingspaltMatStandard(int Abs); // 520 or 530
void P_LuftfuehrungGeaendert();
void P_LuftversorgungGeaendert();
void P_SchornsteinZonenAnteile(); // zone lengths from zone shares
void P_VerlaengerungZuordnen(int Abs);
void P_VerlaengerungGeaendert();
void P_KonzeptNachAenderung(); // change callback of the course kind
void P_HausIndustrieGewaehlt();
std::string f_LageVerlaufFilter(); // "H" or "I"
void P_VerbindungsstueckSperren();
void P_KnotenArtAnwenden();
void P_KnotenArtUmschalten();
void P_KnotenArtGeaendert();

} // namespace ofenix
