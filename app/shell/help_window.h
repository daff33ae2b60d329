// Filling and showing the help window: field help on F1, the help of pages and actions,
// the update texts, the information window of a catalogue product and the data sheet of a
// component. Nothing here touches a window unless the program runs with windows.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace ofenix {

class TMV;

void P_HilfeFensterFuellen(TMV* feld, std::span<const std::int32_t> nummern, const std::string& titel,
                           const std::string& zusatz, bool schliessen, bool zeigen);
// F1: the help of the focused field; a second F1 closes it. Without a field the message
// "00060" is prepared.
void P_FeldHilfeZeigen(bool schliessen, bool zeigen);
void P_HilfeZeigen(std::span<const std::int32_t> nummern, const std::string& titel, const std::string& zusatz,
                   bool schliessen, bool zeigen);
void P_UpdateText500Zeigen();
void P_UpdateText502Zeigen();
// The help text of the highlighted entry of the focused list field.
bool f_ListenEintragHilfe(std::span<const std::int32_t> nummern, bool& bild, std::string& text);
// The help of a highlighted project of the project search, from its summary line.
bool f_ProjektZeilenHilfe(std::string& text);
void P_ProduktInfoZeigen(const std::string& zeile, const std::string& zusatz);
void P_ElementInfoZeigen(std::int32_t hilfeNr, const std::string& zeile);

// Installs the help services of the lower levels (help window, F1, references of catalogue
// texts, product and data-sheet windows).
void P_HilfeDiensteInstallieren();

} // namespace ofenix
