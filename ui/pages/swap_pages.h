// Two appliances exchanging their data records (page 159): the appliances keep their
// numbers and take over each other's inputs, on request also those of their connecting
// pieces.
#pragma once

#include "model/value_records.h"

#include <cstdint>
#include <span>
#include <string>

namespace ofenix {

class TzqForm;

extern TAuswahl TauschPaar;
extern TCheckWert TauschBauart;
extern TCheckWert TauschGeometrie;
extern TAuswahl TauschVerbPaar;

int f_PaarSchluessel(int a, int b);
std::string f_TauschText(int a, int b);
// In the first `Anzahl` element strings the code characters of the pair's two elements
// change places.
void P_E2BElementeTauschen(int Paar, int Anzahl, std::span<TE2BVar> Liste);
void P_E2BZuordnungZuruecksetzen();
// The swap entry of the element list: appliance a with its neighbour, then page 159.
void P_WerzTauschVorbereiten(int a);
void P_TauschListeFuellen();
void P_WerzTauschen();
void P_SeiteWerzTausch(TzqForm* form);

void P_TauschSeiteRegistrieren(); // 159

} // namespace ofenix
