/*
 * Fills the writer slots of the printout in one call by running the installers of the section
 * groups one after another, so that the printout can reach the writers through the registration.
 */
#include "output/graphic/schematic_print.h"
#include "output/printout/accessory_sections.h"
#include "output/printout/air_proof_sections.h"
#include "output/printout/breeches_section.h"
#include "output/printout/check_sections.h"
#include "output/printout/flue_sections.h"
#include "output/printout/outlet_sections.h"
#include "output/printout/printer_test_page.h"
#include "output/printout/printout_writers.h"
#include "output/printout/result_sections.h"
#include "output/printout/section_writers.h"
#include "output/printout/text_blocks.h"

namespace ofenix {

// A group whose call is dropped here gets no writers from this function, and a new group needs its
// own line.
void P_AusdruckSchreiberInstallieren() {
    P_TextblockSchreiberInstallieren();
    P_AbschnittSchreiberInstallieren();
    P_StrangSchreiberInstallieren();
    P_MuendungSchreiberInstallieren();
    P_ZubehoerSchreiberInstallieren();
    P_GrafikSchreiberInstallieren();
    P_HosenstueckSchreiberInstallieren();
    P_ErgebnisSchreiberInstallieren();
    P_NachweisSchreiberInstallieren();
    P_LuftnachweisSchreiberInstallieren();
    P_TestseiteSchreiberInstallieren();
}

} // namespace ofenix
