// The flue-gas silencer: the switch with its place (page 43 of the system concept) and the
// silencer data reached from the connecting piece (page 92) or the chimney (page 109).
#pragma once

#include <cstdint>

namespace ofenix {

class TzqForm;

void P_SeiteAsd(TzqForm* form);
void P_SeiteAsdVerbindungsstueck(TzqForm* form);
void P_SeiteAsdSchornstein(TzqForm* form);
void P_SeiteAsdElement(TzqForm* form, int Art, int Nr);
void P_AsdFelder(TzqForm* form, std::int32_t& zeile, std::int32_t spalte);

void P_AsdHerstellerGeaendert();
void P_AsdTypGeaendert();
void P_AsdEinbauOrtGeaendert();
void P_AsdZetaDpUmschalten();

void P_AsdSeitenRegistrieren(); // 43, 92, 109

} // namespace ofenix
