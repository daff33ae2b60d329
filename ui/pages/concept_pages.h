// The pages of the system concept: the concept page (33) with the levels and their
// occupancy, the method, the position and course, the air supply and routing and the rows
// that lead to the sub-sections (36), the connection kind (37) and the accessories (38);
// and the accessory pages of the outlet fitting (39), the nozzle (40), the chimney fan (41)
// and its characteristic curve (42).
#pragma once

#include <cstdint>
#include <string>

namespace ofenix {

class TzqForm;

// Caption of level n: "Level C", above level 9 with the number in brackets ("(12) C").
std::string f_EbenenTitel(int n);
// The occupancy list: 34020 in the customer edition 90, else 4020.
int f_BelegungsListe();
// First character of the occupancy filter: by the air routing 24 "Ä", 23 "Ö", else "Ü".
std::string f_EbenenKennbuchstabe();
// The filter of level i's occupancy list: the letter and the code character of the largest
// count still possible on the level.
std::string f_BelegungsFilter(int i);

void P_KonzeptSeite(TzqForm* form);
void P_TeilabschnitteSeite(TzqForm* form);
void P_KnotenArtSeite(TzqForm* form);
void P_ZubehoerSeite(TzqForm* form);
void P_MuendungAufsatzSeite(TzqForm* form);
void P_MuendungWiderstandSeite(TzqForm* form, std::int32_t& zeile, std::int32_t spalte);
void P_DueseSeite(TzqForm* form);
void P_SKVSeite(TzqForm* form);
void P_SKVKennlinieSeite(TzqForm* form);

// Change callbacks of the concept unit.
void P_SKVHerstellerGewaehlt();
void P_SKVTypGewaehlt();
void P_MuendungArtGewaehlt();
void P_KonzeptSchalterGeaendert();
void P_KonzeptWertGeaendert();

// Registers the builders of pages 33 and 36 to 42.
void P_KonzeptSeitenRegistrieren();

} // namespace ofenix
