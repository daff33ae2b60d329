// The secondary-air device (draught limiter): where it may and does sit in the flue system,
// the reset of its settings when the system no longer allows them, its characteristic curve
// and working pressure, and its pages: device, position and product (page 44), curve (45)
// and the split of the carrying connecting piece (91) or chimney section (108).
#pragma once

#include <string>

namespace ofenix {

class TzqForm;

// Filter code of the position list (list 4660).
std::string f_NlvKlassenKennung();
// The device's section number when it is fitted in a section of that kind (1 connecting
// piece, 2 chimney) among the elements of the string; -1 else.
int f_NlvElementInListe(int art, const std::string& elemente);
// Length of the carrying section's geometry record; 0 when there is none.
double f_NlvAbsLaenge();
// Pressure (Pa) of the device at volume flow v (m³/h).
double f_NlvKennlinie(double v);
// Switches the device off and resets its position when the system no longer allows it.
void P_NlvVorgabenPruefen();

void P_NlvHerstellerGeaendert();
void P_NlvTypGeaendert();
void P_NlvOrtGeaendert();
void P_NlvTeileGeaendert(const std::string& was);

void P_SeiteNlv(TzqForm* form);
void P_SeiteNlvKennlinie(TzqForm* form);
void P_SeiteNlvPositionVerb(TzqForm* form);
void P_SeiteNlvPositionScho(TzqForm* form);

// Registers the builders of pages 44, 45, 91 and 108 and installs the reset check as the
// service the system concept and the calculation call.
void P_NlvSeitenRegistrieren();

} // namespace ofenix
