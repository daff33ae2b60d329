// The installation-room overview (page 120): the installation room chosen, its combustion-air
// category and proof switch, and either the block of the single room (categories 1 and 2) or
// the table of the ten rooms of a room-air network (category 3), whose rows lead to the room
// pages 121 to 130. Its change reaction `P_RaumSeiteGeaendert` ends every change on the
// installation-room pages by discarding the results the change makes invalid.
//
// The page is also the room window of the component models: the room of its focused table
// row is the current room (`f_AktuellerRaum`) of the room pages.
#pragma once

#include "components/component_state.h"

#include <cstdint>

namespace ofenix {

class TzqForm;
struct TAuswahl;

// Which of the two lists offers the room kinds (11040 + `RaumArtListe`): 0 or 1.
extern std::int32_t RaumArtListe;
// What the room table shows besides the room data: 1 the room connections, 2 the air
// supply. Action 27 of the shell switches it; page 132 shows the same choice.
inline std::int32_t& LvbAnzeige = LvbNetzAnzeige;

// ---- change and button actions --------------------------------------------------------------

// The standard reaction of every installation-room field: on the pages 46 to 56 the flue-gas
// result first, then the combustion-air result of the current installation room.
void P_RaumSeiteGeaendert();
void P_LvbKategorieGeaendert();
// F5 of the room-kind fields: the other room-kind list, and the page built again.
void P_RaumArtListeWechseln();
// F5 of the volume fields: page 121.
void P_RaumMasseZeigen();
// F5 of the connection field: the door kind of the current room for every other door.
void P_TuerArtKopieren();

// ---- list fillers ---------------------------------------------------------------------------

// The installation rooms, the last first, into the current selection list.
void P_AufstellraumListeFuellen();
// The rooms of the current installation room but the current room, with a separator after
// the installation room itself.
void P_NachbarraumListeFuellen();

// ---- rooms and connections ------------------------------------------------------------------

// The room exists and is joined to the next one by a door.
bool f_RaumMitTuer(int lvb, int raum);
// Not all rooms with a door have the same kind of door (tens digit of the connection).
bool f_TuerArtenVerschieden(int lvb);
// The connection kind (or connected room) of the nearest room, from this one down to room 1,
// that has one; the room's own when none has.
void P_RaumVerbArtVorgabe(int lvb, int raum, TAuswahl& wert);
void P_RaumVerbZuVorgabe(int lvb, int raum, TAuswahl& wert);

// ---- the page -------------------------------------------------------------------------------

void P_SeiteAufstellraum(TzqForm* form);

// Registers the builder of page 120 and makes the page the room window of the component
// models.
void P_AufstellraumSeiteRegistrieren();

} // namespace ofenix
