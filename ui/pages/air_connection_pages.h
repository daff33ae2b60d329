// The combustion-air connection of the installation rooms in the element-assignment window:
// the list of the installation rooms with their appliances and a short description of their
// air supply and exhaust (page 46), and the air connection of one installation room (page
// 47): its category, the supply and exhaust kinds of its room 1, the permitted pressure
// difference and the usage unit. Below page 47 lie the supply, exhaust and duct pages.
#pragma once

#include <string>

namespace ofenix {

class TzqForm;

// The description of the installation room of record i: its category, its usage unit when
// one is given, its supply and its exhaust, one line each.
void P_AufstellraumText(int i, std::string& text);

// Change reactions of pages 46 and 47.
void P_LuftZuordnungGeaendert();
void P_RaumZuordnungGeaendert();
void P_RaumArtGeaendert();

void P_SeiteAufstellraeume(TzqForm* form);
void P_SeiteRaumLuft(TzqForm* form);

// Registers the builders of pages 46 and 47.
void P_RaumLuftSeitenRegistrieren();

} // namespace ofenix
