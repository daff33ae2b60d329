// The pages of one room of an installation room, children of the overview page 120: the
// room's dimensions with the floor area and volume derived from them (page 121), the heat
// generators of the installation room and up to two further fireplaces with the fire opening
// of an open fireplace (page 122), and up to two further exhaust devices and the tilted
// windows of the room (page 129).
//
// Every page works on the current room (`f_AktuellerRaum`) of the current installation room
// (`f_AktuellerAufstellraum`); every change reaction ends with `P_RaumSeiteGeaendert`.
#pragma once

#include <cstdint>
#include <string>

namespace ofenix {

class TzqForm;

// ---- change reactions -----------------------------------------------------------------------

// Page 121: the floor area from length and width, the volume from floor area and height, and
// back from the volume.
void P_RaumLaengeBreiteGeaendert();
void P_RaumFlaecheGeaendert();
void P_RaumHoeheGeaendert();
void P_RaumVolumenGeaendert();
// Page 122.
void P_MitBezugsWerzGeaendert();
void P_ZusFeuKategorieGeaendert();
void P_ZusFeuHerstellerGeaendert();
void P_ZusFeuTypGeaendert();
// Page 129: the room's reaction, then the information of the chosen device.
void P_ZusAblTypGeaendert();

// ---- helpers --------------------------------------------------------------------------------

// The further-fireplace slot (1 or 2) of room r whose manufacturer ("H"), kind ("K") or type
// ("T") the focused field is bound to; -1 for none.
int f_ZusFeuNr(int lvb, int raum, char buchstabe);
// Class letter of the device list by the tens of the exhaust-device kind.
void P_ZusAblKennung(std::int32_t kategorie, std::string& kennung);
// The information text of the selection line chosen last, when it has one.
void P_AuswahlInfoZeigen();
// Page 59, the product filter.
void P_WerzFilterSeiteZeigen();
// The help on tilted windows.
void P_HilfeKippfenster();

// ---- pages ----------------------------------------------------------------------------------

void P_SeiteRaumMasse(TzqForm* form);
void P_SeiteZusatzFeuerstaetten(TzqForm* form);
void P_SeiteZusatzAbluft(TzqForm* form);

// Registers the builders of pages 121, 122 and 129.
void P_RaumSeitenRegistrieren();

} // namespace ofenix
