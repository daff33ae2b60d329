// The customer editions: one edition code per installation, read at start and constant
// while the program runs, and the small functions every other part asks instead of the code
// (the tests the lower layers know already stay in model/shell_services.h). Also the
// letterhead defaults of the editions and the language-specific file names.
#pragma once

#include "model/shell_services.h"
#include "model/value_records.h"

#include <cstdint>
#include <string>

namespace ofenix {

// The codes that exist: 0 the standard edition, 10 and 11 Varo, 20 to 90 the customer
// editions.
bool f_KundenversionBekannt(int code);
// An unknown code gives the standard edition.
void P_KundenversionSetzen(int code);
// The installation's code: the setting "Kundenversion" of Ofenix (shared ini file first,
// then the registry); a value that is no known code gives the standard edition.
void P_KundenversionLesen();
int f_Kundenversion();

// Edition 20 is asked through the shell services (model/shell_services.h), as the printout
// asks it too.
bool f_IstKundenversion30();
bool f_IstKundenversion40();
bool f_IstKundenversion50();
bool f_IstKundenversion60();
bool f_IstKundenversion70();
bool f_IstKundenversion80();
// Started by the price tool (interface kind 9 VARO or 10 VAROTES).
bool f_IstTarifoSchnittstelle();
bool f_IstTessaraSchnittstelle();
// Editions 10 and 11 or a start by the price tool.
bool f_IstVaroVersion();
bool f_IstVaroTessaraVersion();
bool f_NichtKundenversion90();
bool f_NichtSonderversion();
bool f_WeitereAdressenMoeglich();
bool f_WerzZusatzfeldAktiv();
// Price-tool interface or the start switch /X above 0.
bool f_ErweiterterModus();
// /X above 0 and the first junction's fitting kind is one the assignment pages treat
// specially.
bool f_ErweiterterModusKnoten();

std::string f_ProgrammTitel();
std::string f_ProgrammIconDatei();
// The edition's icon file, relative to the current folder, becomes the application icon
// when it exists.
void P_ProgrammIconLaden();
std::string f_StartBildDatei();
// Position of the version text on the start picture.
int f_StartBildTextLinks();
int f_StartBildTextOben();
// Number of the edition's text block in the help texts.
int f_KundenversionTextNr();
void P_WerzZusatztextLeer(int n, std::string& text);
// The edition's preset of a heat-generator category.
void P_KundenversionWerzVorgabe(TAuswahl& wert);

// ";"-separated manufacturer ids preset for a product kind letter; empty for none.
std::string f_HerstellerIdsFuerArt(char art);
std::int32_t f_HerstellerIdErste(char art);
std::string f_HerstellerName(std::int32_t hersteller);
std::string f_HerstellerFilterVorgabe();

// Menu items the edition and the user's language offer.
bool f_Menue1010Sichtbar();
bool f_Menue1011Sichtbar();
bool f_Menue8010Sichtbar();
bool f_Menue8050Sichtbar();
bool f_Menue1012Sichtbar();
bool f_Menue1013Sichtbar();
bool f_Menue1014Sichtbar();
bool f_Menue1017Sichtbar();
bool f_Menue1018Sichtbar();
bool f_Menue1019Sichtbar();
bool f_Menue8020Sichtbar();
bool f_Menue8060Sichtbar();
bool f_Menue8420Sichtbar();
bool f_Menue1016Sichtbar();
bool f_Menue8120Sichtbar();
bool f_Menue8130Sichtbar();
bool f_Menue8140Sichtbar();
bool f_Menue8150Sichtbar();
bool f_Menue8410Sichtbar();
bool f_Menue8510Sichtbar();
bool f_Menue8512Sichtbar();
bool f_Menue7050Sichtbar();
bool f_UpdaterMenueSichtbar();
// True: the help menu is the short one (item 1060 opens the About page).
bool f_HilfeMenueVariante();

// Height of a logo shown `breite` wide, from its bitmap's proportions (4 decimals); 0 when
// the file is missing or no picture.
double f_LogoHoehe(const std::string& datei, double breite);
// The edition's letterhead defaults of the four printer settings, in edition 90 also its
// defaults of the user configuration and the common data; missing logo and letterhead files
// are cleared first.
void P_LogoVorgaben();

// Makes the hooks of the lower layers ask these functions.
void P_EditionsDiensteInstallieren();

} // namespace ofenix
