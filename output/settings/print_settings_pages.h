// The printout page (146) with its contents (147) and appended files (148), and the printer
// set-up pages (149 to 155). They edit the printout settings of the user configuration; the
// print button starts the printout. Editing them never marks the project as changed.
#pragma once

#include <functional>
#include <string>

namespace ofenix {

class TzqForm;

// What these pages ask of the shell. Defaults: no hint, as a program without windows has
// none to show.
struct TDruckSeitenDienste {
    // Bit mask of project data that exists but is switched off for the printout
    // (`f_DruckAngabenFehlen`).
    std::function<int()> DruckAngabenFehlen;
    // Shows the hint for such a mask (`P_DruckAngabenHinweis`).
    std::function<void(int maske)> DruckAngabenHinweis;
};
TDruckSeitenDienste& DruckSeitenDienste();
void P_DruckSeitenDiensteStandard();

// Page builders.
void P_SeiteDruckEinstellungen(TzqForm* form); // 146
void P_SeiteDruckUmfang(TzqForm* form);        // 147
void P_SeiteDruckAnhaenge(TzqForm* form);      // 148
void P_SeiteDruckerEinrichten(TzqForm* form);  // 149
void P_SeiteDruckSchriftRaender(TzqForm* form); // 150
void P_SeiteDruckTitel(TzqForm* form);         // 151
void P_SeiteDruckLogo(TzqForm* form);          // 152
void P_SeiteDruckBriefkopf(TzqForm* form);     // 153
void P_SeiteDruckAdressfeld(TzqForm* form);    // 154
void P_SeiteDruckWeitere(TzqForm* form);       // 155
// Registers the ten builders.
void P_DruckSeitenRegistrieren();

// Callbacks shared by the pages.
void P_DruckerSeiteZeigen();
// One line per printer of the system (the PDF printer last); one information line when there
// is none.
void P_DruckerListeFuellen();
// The printer's fonts for a printer slot, the screen's for slot 0; sorted.
void P_SchriftListeFuellen();
void P_EmpfaengerListeFuellen();
void P_DruckVbrPruefen();
void P_DruckObtPruefen();
void P_DruckRubPruefen();
void P_DruckKopienSetzen();
void P_DruckAngabenHinweisZeigen();
void P_AnhangDateiWaehlen(int n);
void P_AnhangBearbeiten(int n);
void P_AnhangLoeschen(int n);
void P_LogoDateiWaehlen();
void P_BriefkopfDateiWaehlen();
void P_LogoDateiLoeschen();
void P_BriefkopfDateiLoeschen();
void P_BriefkopfBearbeiten();
void P_LogoBreiteGeaendert();
void P_LogoHoeheGeaendert();

// Short text of project address 1..4: items 1, 2 and 5, or "N. A." for an empty address.
std::string f_AdressKurzText(int nr);
// Caption of the print button for a printer slot.
std::string f_DruckStartText(int slot);
// Highest printout kind the edition offers.
int f_AusdruckArtMax();
std::string f_LogoDateiText();
std::string f_BriefkopfDateiText();

// Module state back to its start: the editor slot and the last logo dimension.
void P_DruckSeitenZuruecksetzen();
// The file slot last loaded into the project-text editor, and which logo size was changed
// last (1 width, 2 height).
extern int AnhangEditorSlot;
extern int LogoLetzteDimension;

} // namespace ofenix
