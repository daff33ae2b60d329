// The results of the calculation printout: one result table per result kind (the report
// script of the calculation laid out by the print engine, with its title, the operating
// mode above the main table and the tab stops each table needs) and the remarks the
// calculation collected for the components.
#pragma once

namespace ofenix {

// a: result kind; b: 0 the main table, 1 the detail table (one-appliance projects only).
void P_DruckErgebnisTabelle(int& y, int a, int b, bool mitTitel);
void P_DruckBemerkungen(int& y);

void P_TabsErgebnisEinzel();
// n: the columns of the main table of a several-appliance project.
void P_TabsErgebnisMehrfach(int a, int n);

// Puts these writers into their slots of the printout's writer registration.
void P_ErgebnisSchreiberInstallieren();

} // namespace ofenix
