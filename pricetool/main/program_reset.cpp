/*
 * Clears the process-wide state a start leaves behind, platform layer first, so that
 * HauptfensterStarten can run again in the same process.
 */
#include "pricetool/main/program_reset.h"

#include "pricetool/config/config_services.h"
#include "pricetool/docs/docs_services.h"
#include "pricetool/docs/export_services.h"
#include "pricetool/main/main_services.h"
#include "pricetool/main/ofenix_handoff.h"
#include "pricetool/main/program_start.h"
#include "pricetool/main/section_record.h"
#include "pricetool/main/windows.h"
#include "pricetool/run/run_thread.h"

#include "platform/vcl/application.h"

namespace tarifo {

void TarifoZuruecksetzen() {
    vcl::ResetState();
    KonfiguratorDiensteLeeren();
    DokumentDiensteLeeren();
    ExportDiensteLeeren();
    // The next start installs WVErstLauf only where none is set.
    HauptfensterDiensteLeeren();
    UebergabeDiensteLeeren();
    WarteDiensteZuruecksetzen();
    EigeneSaetzeVergessen();
    FensterAbmeldenAlle();
    // Window pointers recorded through FensterMerken must not outlive their windows.
    FensterVergessenAlle();
    ProgrammParameterSetzen({});
}

} // namespace tarifo
