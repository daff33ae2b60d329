// Texts of the combustion-air supply: installation rooms and their neighbouring rooms, air
// openings, ducts and fans, the rooms an air link joins, the heat output and the exhaust
// air of a room. `l` is an installation room (1..30), `r` a room of it (1..10, room 1 the
// installation room itself). Installation rooms are written as code characters,
// neighbouring rooms as decimal numbers.
#pragma once

#include <string>
#include <string_view>

namespace ofenix {

// Room 1 is the installation room's short word, room n the number n - 1.
std::string f_RaumNummerText(int n);
// "?" outside 1..10.
std::string f_RaumNummerText2(int, int n);
// "AR, 1 and 3" for the rooms of an element string.
std::string f_RaumListeText(std::string_view raeume);

// Kind word of room r by the kind of installation room l: as a name, resolved in the
// singular, and resolved in the plural without own names.
std::string f_RaumArtText(int l, int r);
std::string f_RaumArtText2(int l, int r);
std::string f_RaumArtText3(int l, int r);

// Own name of room n; "?" outside 1..10.
std::string f_NachbarraumName(int l, int n);
// Gives every room's neighbour selection the current name of the room it points to.
void P_NachbarraumNamenSetzen(int l);

// Rooms joined by link n of kind k of the calculated air network; empty unless more than
// one link of the kind is in use.
std::string f_LuftverbundText(int l, int art, int n);
// Line heading of the combustion-air output: kind 0 overview, 1 installation room, 2 room-air
// network through doors.
std::string f_RaumZeilenText(std::string_view text, int l, int zeilenArt, int n);
// A boiler room reads its own word in place of the installation-room word.
std::string f_TextNachRaumArt(std::string_view text, int l);
std::string f_SystemNrText(int l);
std::string f_SystemTitelText(int l);
std::string f_RaumTitel(int l);

// Heat output of the appliances and further fireplaces in room r; "-" for none.
std::string f_RaumLeistungText(int l, int r, bool mitEinheit);

// Openings: richtung 1 supply, 2 exhaust, 3 further duct; `teil` the duct section (1..3).
// Supply and exhaust openings are first brought up to date from their tilted-window input.
double f_OeffnungsFlaeche(int richtung, int l, int r, int teil);
std::string f_OeffnungText(int richtung, int l, int r, bool mitForm, int teil);
std::string f_OeffnungArtText(int richtung, int l, int r);
std::string f_OeffnungBeschreibung(int richtung, int l, int r, int teil);
// Short word of the supply or exhaust, " #" for a grille.
std::string f_OeffnungKurzText(int richtung, int l, int r);
// Exhaust air of the further exhaust devices less what the tilted windows take; "-" for a
// room without such devices.
std::string f_RestAbluftText(int l, int r, bool mitEinheit);
std::string f_ZuluftText(int typ, int art);

} // namespace ofenix
