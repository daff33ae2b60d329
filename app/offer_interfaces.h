// Outside offer programs that start Ofenix with a project and addresses: which interface a
// start uses, the import of its files once the windows exist, the registration in
// "Ruklink.ini", and the address take-overs of the context menu (the outside program's
// address file and the outside quotation program).
#pragma once

#include "platform/rtl/array.h"

#include <functional>
#include <string>
#include <vector>

namespace ofenix {

// Interface keywords by kind 0..11.
extern const rtl::Array<const char*, 0, 11> SchnittstellenNamen;
// The first parameter was "VARO" but no interface ini was found.
extern bool TarifoDateiFehlt;

// What the quotation program's wait asks of the windows: let them repaint and tell whether
// Esc was pressed, then pause before the next poll. Default: no window, no Esc, 200 ms.
extern std::function<bool()> AngebotsprogrammAbbruch;

int f_SchnittstelleErmitteln();
bool f_SchnittstelleImportieren();
void P_RuklinkInstallationEintragen();
// Fills address n (1..4) from seven lines starting at b (counted from 0); true when one of
// them has text. The address is not cleared first.
bool f_AdresseAusZeilen(int n, const std::vector<std::string>& zeilen, std::size_t b);
bool f_AdressdateiUebernehmen();
bool f_AngebotsprogrammStarten(int n);
bool f_SchnittstelleMitZusatzwahl();

// The folder of the outside offer program named in "Ruklink.ini" (upper case, with a
// trailing separator); empty, with the message shown, when the ini names none.
std::string f_RuklinkOrdner();
std::string f_RuklinkIniPfad();

} // namespace ofenix
