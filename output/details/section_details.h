// The largest tables of the detailed protocol (detail_lists.h): every calculated flow
// element of the connecting pieces and the chimney with geometry, flue-gas state, heat
// transfer and pressure terms, the combustion air on the air side of a section, and the
// parts of an external air supply through air ducts. They write into the list of the
// current case.
#pragma once

namespace ofenix {

// The sections of the connecting pieces, then of the chimney.
void P_DetailAbschnitte();
// The air side of element g (a calculation segment) of section j with kind letter art.
void P_DetailLuftseite(char art, int V, int j, int g);
// Some heat generator's combustion air passes section `nummer` of kind art ('V', 'S', 'L').
bool f_AbschnittImStroemungsweg(char art, int nummer);
// The air ducts of every installation room, with air from outside through ducts.
void P_DetailLuftleitungen();

} // namespace ofenix
