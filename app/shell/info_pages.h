// Pages of the help and user menus: the about page (14), the user page (17), the internet
// page (156) and the support mail page (157).
#pragma once

#include <string>

namespace ofenix {

class TzqForm;

void P_InfoSeiteAufbauen(TzqForm* form);     // 14
void P_BenutzerSeiteAufbauen(TzqForm* form); // 17
void P_InternetSeiteAufbauen(TzqForm* form); // 156
void P_MailSeiteAufbauen(TzqForm* form);     // 157
void P_InfoSeitenRegistrieren();

// The about page's mail button: the mail page, preset for a question about the program.
void P_InfoMailButton();
// "major.minor.release.build" of the running program.
std::string f_VersionMitBuild();
// The maker block of the about page, one part a line, empty parts left out.
std::string f_HerstellerBlock();

} // namespace ofenix
