// The project's head data and its four addresses: page 22 with the project name, the date,
// the customer's address, one summary row for each other address, the person in charge and
// the appointment; pages 23 to 26 with one address each in full. Behind their buttons and
// fields: taking the customer's address over, the dialling-code prefill between phone and
// fax, mailing the project to an address, opening an address's web site, clearing an address
// and switching the kind of the second address.
//
// Address lines as the pages use them: 1 to 3 name, 4 street, 5 post code and town, 9 the
// contact line of the mail, 11 phone, 12 fax, 13 a further phone line, 15 e-mail, 16 web.
#pragma once

#include "model/value_records.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace ofenix {

class TzqForm;

// The address (1..4) the address pages, the address book and the shell's address actions
// work on; set by the address page when it is built.
extern std::int32_t AktAdressNr;
// What the project name field shows while Ofenix runs for an outside program.
extern TString ProjektBezAnzeige;

// The dialling code of a number: the text up to its last "/", "-", "*", "|", "<", ">", "\",
// "_" or ":" (included); empty when it has none.
std::string f_Vorwahl(std::string_view nummer);
// Change reactions of the phone and fax lines of the customer's address, and of the
// address of the current slot: an empty other line gets this line's dialling code.
void P_FaxVorwahlSetzen();
void P_TelefonVorwahlSetzen();
void P_FaxVorwahlSetzenAktuell();
void P_TelefonVorwahlSetzenAktuell();

// Page 23 with the focus on the customer's first line.
void P_ProjektAdresseZeigen();
// The address book for the address of the current field (action 50 of the shell).
void P_AdresslisteZeigen();
// The whole customer address (`Id`, 20 lines, note) into the address of the current slot,
// or into address 2, 3 or 4; the page is built again.
void P_ProjektAdresseUebernehmen();
void P_ProjektAdresseNach2();
void P_ProjektAdresseNach3();
void P_ProjektAdresseNach4();
// Address n emptied: `Id` number 0 and no text, the lines and the note empty.
void P_AdresseLeeren(int n);
// The state words of every line and note of the four addresses become 0.
void P_AdressZustaendeLoeschen();
// Lines 1 to 5 of address n on one line, separated by blanks; empty lines left out.
std::string f_AdresseEinzeilig(int n);

// Mails the current project to address n (its line 15), with the copy of the project that
// the shell writes as the attachment.
void P_AdresseMailen(int n);
void P_MailAdresse1();
void P_MailAdresse2();
void P_MailAdresse3();
void P_MailAdresse4();
// Opens the web line (16) of address n in the browser.
void P_AdressWebseiteOeffnen(int n);
void P_WebseiteAdresse1();
void P_WebseiteAdresse2();
void P_WebseiteAdresse3();
void P_WebseiteAdresse4();

// The kind of the second address steps on: 1 to 5, after 5 back to 1; the page is built
// again (action 28 of the shell, the kind button and F6 on page 22).
void P_AdressSortierungWechseln();

// ---- pages ----------------------------------------------------------------------------------

void P_ProjektSeite(TzqForm* form);
// Address n in full; an edition with the customer's address only shows address 1 on every
// address page.
void P_AdressSeite(TzqForm* form, int n);
void P_AdressSeite1(TzqForm* form);
void P_AdressSeite2(TzqForm* form);
void P_AdressSeite3(TzqForm* form);
void P_AdressSeite4(TzqForm* form);

// Registers the builders of pages 22 to 26.
void P_ProjektSeitenRegistrieren();

} // namespace ofenix
