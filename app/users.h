// The users of one installation: the user list "ofe_USR.csv" in the user folder (line n is
// user n, line 0 the entry that offers a new user), the choice of the user at start, adding
// and renaming users, the last user in the registry and what the user page works on. A
// user's files lie in the sub-folder "User_" + number of the user folder.
#pragma once

#include "common/program_state.h"
#include "model/value_records.h"
#include "platform/rtl/stringlist.h"

#include <string>
#include <string_view>

namespace ofenix {

inline constexpr std::string_view BenutzerListeName = "ofe_USR.csv";
inline constexpr std::string_view BenutzerListeKopf = "0;;00;Aw_User;;;$$NeuerBenutzer$$;;;";

// The current user: its number is the one the base layer knows (0 none), its name is
// field 7 of its line.
inline int& AktBenutzerNr = AktuellerBenutzer;
extern std::string AktBenutzerName;
// The current user as the selection value the start page and the user page show.
TAuswahl f_AktBenutzer();
void P_AktBenutzerSetzen(const TAuswahl& benutzer);

// The lines of "ofe_USR.csv" in file order.
extern rtl::TStringList BenutzerListe;
// What the user page (17) works on: the user chosen there and the new name.
extern TAuswahl BenutzerSeiteAuswahl;
extern TString BenutzerSeiteName;
// A user was changed on a start page or renamed; the start page reads and clears it.
extern bool BenutzerListeGeaendert;
// The list last loaded misses users whose folders exist, holds a line twice or a user line
// without its name: the start tells the user once the message texts are loaded.
extern bool BenutzerListeBeschaedigt;

// "<n>;;00;Aw_User;;;<name>;[<n>];;"
std::string f_BenutzerZeile(int n, std::string_view name);
// A name fits a list line: not empty, no ";" and no control character.
bool f_BenutzerNameZulaessig(std::string_view name);

// The first user line 1.. whose name is `name` (case ignored); 0 when none or empty.
int f_BenutzerNrZumNamen(std::string_view name);
// The number a new user gets: the next line, past every number whose folder "User_" + n
// exists or that a line carries, so that a new user never takes another's files.
int f_NeueBenutzerNr();

// Loads the list; a missing file is created with line 0 only. False (the list left empty)
// when it can neither be read nor created, or holds no user list (damaged). A second copy
// of a numbered line is left out, so that the lines keep their users' numbers.
bool f_BenutzerListeLaden();
// Chooses the user of this start (automat user, /U, or the last user) and makes it current.
bool f_BenutzerWaehlen();
// The start's choice: f_BenutzerWaehlen, and on failure start-up error 35 with the list's
// path when the list could not be read, else error 34 with the /U number.
bool f_StartBenutzerWaehlen();
// 1 when n is 0 and the list has a user line; otherwise n.
int f_BenutzerNrKorrigiert(int n);
// Name of user n: "AUTO_" + the character of n in the web automat, else field 7 of line n;
// empty for n <= 0, beyond the list or for a line without a name (the current user then
// becomes 0).
std::string f_BenutzerKennung(int n);
// "LastUser" of the user's registry; 1 when it holds no number.
int P_LetzterBenutzerLesen();
// Stores n as "LastUser"; a failure is start-up error 21.
void P_LetzterBenutzerSchreiben(int n);
// Registers `AktBenutzerName` (upper-cased) as a user: a name already in the list adds
// nothing, a new one is appended, becomes current and the list is saved. An unusable name
// gives false and, when asked, message 30910.
bool f_BenutzerAnlegen(bool mitMeldung);
// Writes the current user's configuration with its defaults when the user has none yet.
void P_BenutzerCfgAnlegen();
// Action 5: the user page over a copy of the current user and its name.
void P_BenutzerSeiteOeffnen();
// The user page's rename button: the chosen user's line gets the new name and the list is
// saved; the page is built again in every case.
void P_BenutzerUmbenennen();

// Makes the base layer's user identifier read the user list.
void P_BenutzerDiensteInstallieren();

} // namespace ofenix
