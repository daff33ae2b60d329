// The calculation printout: the composer that writes it to one output target (header, fax
// routing lines and the blocks in their fixed order through the section writers of
// printout_writers.h), the print command that counts its pages first and asks before
// printing, and the print button of the printout page.
#pragma once

#include "model/value_records.h"

#include <cstdint>
#include <string>

namespace ofenix {

// The scope of the printout being composed (kept after it): 1 the short concept section, 2
// every project section, 3 the detailed result tables and the pressure-condition tables;
// only the attached documents.
extern bool DruckUmfang1;
extern bool DruckUmfang2;
extern bool DruckUmfang3;
extern bool NurAnhaenge;
// Printed once per printout; the composer clears them, the text-block writers set them:
// the further address blocks, the remarks, the line pointing to the remarks page.
extern bool AdressenGedruckt;
extern bool BemerkungenGedruckt;
extern bool BemerkungsVerweisGedruckt;
// The fax number of the next printout, entered on the printout page and never stored.
extern TAuswahl FaxNummer;

// Program start: scope and printed-once flags cleared, the fax number empty.
void P_AusdruckZustandZuruecksetzen();

// The routing lines a fax printer driver reads from the top of the first page; none for
// other printers or without a number. Only digits, blanks and "+-/()" of the number are
// kept, so that typed text cannot become a driver command.
std::string f_FaxNummerBereinigt(std::string_view nummer);
// The routing lines end just above y (the first line of the page), which stays where it is.
void P_FaxZeilenDrucken(int y);

// Whether the one-appliance method prints result variant V with the user's switches.
bool f_ErgebnisVarianteDrucken(int V);

// The firm line of text outputs (firm, town, web address; settings), empty parts left out.
std::string f_AusgabeFirmenZeile();

// Composes the printout to target `ziel` (1 counting pass to 5 files). `abgebrochen` tells
// that the calculation or the combustion-air check it needs failed; nothing is written
// then and the result is true. False when the job did not start, when its output did not
// arrive, or when a writer failed: a job that started is always ended, with what was
// written so far.
bool f_AusdruckErstellen(int ziel, const std::string& titel, bool& abgebrochen);
// The print command: counting pass and question on a printer slot, then the user's target.
void P_AusdruckStarten();
// The print button of the printout page.
void P_DruckenSchalterKlick();

} // namespace ofenix
