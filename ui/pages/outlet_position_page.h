// Page 110: where the outlet stands in relation to the roof, the ridge and neighbouring
// structures, asked as yes/no questions or as measured dimensions, with the two sketches.
#pragma once

namespace ofenix {

class TzqForm;

void P_MuendungSeite(TzqForm* form);
void P_MuendungModusUmschalten();
void P_MuendungNachbarGeaendert();
void P_MuendungVbrGeaendert();
void P_MuendungAbstandsListe0();
void P_MuendungAbstandsListe12();

void P_MuendungslageSeiteRegistrieren(); // 110

} // namespace ofenix
