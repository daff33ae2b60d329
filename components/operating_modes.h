// Positive-pressure and wet operation of the flue system. While their automatic flag is
// set the two codes of the concept are derived and written back whenever they are asked.
#pragma once

namespace ofenix {

bool f_IstUeberdruckBetrieb(int Ignoriert);
bool f_IstFeuchtBetrieb(int System); // System: the result block being calculated, or -1
void P_BetriebsweiseZuruecksetzen(int Ignoriert);
bool f_WerzMitUeberdruck(int w);
bool f_UeberdruckWerzVorhanden();
bool f_Werz1UeberdruckAlleStufen();
bool f_AlleWerzUnterdruck();
bool f_AbsMitUeberdruckWerz(int Abs);
bool f_VerbOhneUnterdruckKlasse();
bool f_SchornsteinOhneUnterdruckKlasse();
bool f_UeberdruckMoeglich();
bool f_AlleSchornsteineFeuchteBestaendig(int System);

} // namespace ofenix
