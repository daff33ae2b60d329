// The settings pages: the overview (1), language, display, files, operation, sub-forms and
// print dialog (2 to 7) over the user configuration, and the calculation settings (8 to 12)
// over the program-wide common data, with the foot block that copies a page's record into
// the user configuration and the project.
#pragma once

#include <cstdint>

namespace ofenix {

class TzqForm;

void P_SeiteEinstellungen(TzqForm* form);   // 1
void P_SeiteSprache(TzqForm* form);         // 2
void P_SeiteAnzeige(TzqForm* form);         // 3
void P_SeiteDateien(TzqForm* form);         // 4
void P_SeiteBedienung(TzqForm* form);       // 5
void P_SeiteUnterformulare(TzqForm* form);  // 6
void P_SeiteDruckdialog(TzqForm* form);     // 7
void P_SeiteNormen(TzqForm* form);          // 8
void P_SeiteGrenzen(TzqForm* form);         // 9
void P_SeiteGutachter(TzqForm* form);       // 10
void P_SeiteAbgasanlage(TzqForm* form);     // 11
void P_SeiteBerechnung(TzqForm* form);      // 12
void P_EinstellungsSeitenRegistrieren();

// Change reactions of the pages.
// Everything the language decides read anew after a change of language or dialect, with
// the notice 21040 first when asked: a dialect only with German, the text table (false when
// it cannot be read, and nothing else is read), logos, selection lists, messages, approvals,
// the data files of the language, the toolbar, the page table, the menus and captions, and
// the description of the project files.
bool f_SpracheNeuLaden(bool meldung);
// The window system's own dialogs (file dialogs, their buttons and questions) speak the
// language of the text table, as the program's own windows do.
void P_DialogSpracheSetzen();
void P_SpracheGeaendert();
void P_DialektGeaendert();
void P_FarbsatzGeaendert();
void P_HervorhebungGeaendert();
void P_BildschirmschriftGeaendert();
void P_MausAktionGeaendert();
void P_MausAktionListeGeaendert();
void P_BlaetterFolgeGeaendert();
void P_UnterformularAutoGeaendert();
void P_NormGeaendert();
void P_GutachterModusGeaendert();
// Copies the program-wide common data of type 1, 2 or 3 into the user configuration and the
// project.
void P_ProgrammweitUebernehmen(int typ);
// Saves the user configuration without messages.
void P_EinstellungenSpeichern();

} // namespace ofenix
