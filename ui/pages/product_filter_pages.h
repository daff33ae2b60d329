// Two small pages of the flue sections, shared by the connecting pieces (list 1: pages 83 and
// 87) and the chimney (list 2: pages 99 and 103): the filter of the catalogue product list,
// and the stamp page with the product designation of the current section, its remarks and
// the choice between the group value and the exact value of the thermal resistance.
#pragma once

namespace ofenix {

class TzqForm;

void P_ProduktFilterSeite(TzqForm* form, int Liste);
void P_StempelSeite(TzqForm* form, int Liste, int Abs);

// Registers the builders of pages 83, 87, 99 and 103.
void P_ProduktFilterSeitenRegistrieren();

} // namespace ofenix
