// The supply-air, exhaust-air and air-duct pages of a room: the supply path (pages 123 and
// 48) and the exhaust path (126 and 51) each by its kind an own opening, an air duct or a
// fan; the further air duct 3 (54); the fittings (124, 127, 49, 52, 55) and the end openings
// (125, 128, 50, 53, 56) of the ducts; and the number of subsections of a duct (130). The
// same builders serve the installation-room tree and the element-assignment tree.
//
// Every page works on the current room (`f_AktuellerRaum`) of the current installation room
// (`f_AktuellerAufstellraum`); every change reaction ends with `P_RaumSeiteGeaendert`.
#pragma once

#include "model/room_air_records.h"
#include "platform/rtl/array.h"

#include <cstdint>

namespace ofenix {

class TzqForm;

// The selected subsection of each duct; ducts 1 and 2 start at subsection 1, duct 3 at none.
extern rtl::Array<TAuswahl, 1, 3> LKanAbschnitt;
// The subsection the duct block edits; bound by every build of a duct page.
extern TLKanE* AktLKan;
// The duct whose subsection count page 130 shows.
extern std::int32_t LKanSeitenArt;
// The first field of page 54, shown only.
extern TAuswahl LKan3Art;

// The column of the texts beside a block's fields.
std::int32_t f_TextSpalte(std::int32_t spalte);
// The state flags of shape, dimensions, side ratio, area and count of a cross-section.
void P_QuerschnittFlagsSetzen(TQuerschnittE& querschnitt, std::int32_t flags);
// A selected subsection outside 1 to the duct's count becomes 1; `AktLKan` is bound to it.
void P_LKanAbschnittBinden(int lvb, int k);

// ---- actions --------------------------------------------------------------------------------

// The height difference from its magnitude and sign; a duct as high as it is long at least.
void P_LKanHoeheGeaendert();
// The magnitude of the height difference no more than the length.
void P_LKanLaengeGeaendert();
// F5 of the height field: the other direction.
void P_LKanRichtungWechseln();
// F5 of the kind field: page 130 for duct k.
void P_LKanAbschnitteZeigen(int k);
void P_HilfeOeffnungBerechnung();
void P_HilfeOeffnung();
void P_HilfeLuftleitung();

// ---- blocks ---------------------------------------------------------------------------------

void P_OeffnungBlock(TzqForm* form, int lvb, std::int32_t& zeile, int i, std::int32_t spalte);
void P_LKanAbschnittBlock(TzqForm* form, int lvb, std::int32_t& zeile, int k, std::int32_t spalte);
void P_GeblaeseBlock(TzqForm* form, int lvb, std::int32_t& zeile, int i, std::int32_t spalte);
// Letter "z" duct 1, "a" duct 2, "d" duct 3.
void P_LKanFormstueckBlock(TzqForm* form, int lvb, char buchstabe, int j);
void P_LKanOeffnungenBlock(TzqForm* form, int lvb, int k, int m);

// ---- pages ----------------------------------------------------------------------------------

void P_SeiteZuluft(TzqForm* form);
void P_SeiteAbluft(TzqForm* form);
void P_SeiteLKan3(TzqForm* form);
void P_SeiteZuluftFormstuecke(TzqForm* form);
void P_SeiteAbluftFormstuecke(TzqForm* form);
void P_SeiteLKan3Formstuecke(TzqForm* form);
void P_SeiteZuluftOeffnungen(TzqForm* form);
void P_SeiteAbluftOeffnungen(TzqForm* form);
void P_SeiteLKan3Oeffnungen(TzqForm* form);
void P_SeiteLKanAbschnitte(TzqForm* form);

// Registers the builders of pages 48 to 56 and 123 to 130 but 129.
void P_LuftSeitenRegistrieren();

} // namespace ofenix
