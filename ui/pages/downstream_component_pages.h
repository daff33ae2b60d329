// The downstream component of an appliance (WAK): the list of its records (page 78) and the
// data of the selected record (page 79).
#pragma once

#include <string>

namespace ofenix {

class TzqForm;

std::string f_WakText(int Nr);
void P_SeiteWakListe(TzqForm* form);
void P_SeiteWak(TzqForm* form);
void P_WakZuordnungGeaendert();
void P_WakHerstellerGeaendert();
void P_WakTypGeaendert();

void P_WakSeitenRegistrieren(); // 78, 79

} // namespace ofenix
