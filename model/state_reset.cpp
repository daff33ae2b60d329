/*
 * Puts the service tables, records, flags and file names of the model back to their start values,
 * in place. P_ModellZuruecksetzen runs the narrower P_ModellZustandZuruecksetzen first and then
 * resets the services of the defaults and, last, the base layer.
 */
#include "model/state_reset.h"

#include "common/state_reset.h"
#include "model/calc_data.h"
#include "model/common_data.h"
#include "model/defaults_services.h"
#include "model/file_dialogs.h"
#include "model/file_services.h"
#include "model/flow_paths.h"
#include "model/manufacturer_filter.h"
#include "model/model_services.h"
#include "model/project_files.h"
#include "model/project_record.h"
#include "model/remarks.h"
#include "model/shell_services.h"
#include "model/user_config.h"
#include "platform/rtl/reset.h"

namespace ofenix {

void P_ModellZustandZuruecksetzen() {
    P_ModelServicesStandard();
    P_ShellServicesStandard();
    P_DateiServicesStandard();
    rtl::Renew(*EDaten);
    rtl::Renew(*BDaten);
    ErgebnisseGueltig = 0;
    BerechnungLaeuft = false;
    // What a run keeps of the project belongs to the project before the reset.
    if (++BerechnungsLauf == 0) BerechnungsLauf = 1;
    rtl::Renew(Abschnitttabelle);
    rtl::Renew(LvbErgebnisStatus);
    rtl::Renew(Knotentabellen);
    rtl::Renew(Verlauf);
    rtl::Renew(AktComData0);
    rtl::Renew(AktComData1);
    rtl::Renew(AktComData2);
    rtl::Renew(AktComData3);
    rtl::Renew(GewaehlteDatei);
    rtl::Renew(Stroemungswege);
    rtl::Renew(HerstellerFilter);
    // With Geaendert false and SitzungAktuell true, f_SicherungNoetig reports nothing to save for
    // the emptied project.
    Geaendert = false;
    SeiteBereit = true;
    SitzungAktuell = true;
    AktWerz = 1;
    AktAbs = 1;
    KlassifizierungsEingabe = true;
    rtl::Renew(AdressPuffer);
    rtl::Renew(ProjektBez);
    rtl::Renew(ProjektDatei);
    rtl::Renew(ProjektDateiPfad);
    P_ProjektDateiStandVergessen();
    // Only remarks that already exist are renewed; the pointer is not dereferenced otherwise.
    if (Bemerkungen.Made()) rtl::Renew(*Bemerkungen);
    if (LvbBemerkungen.Made()) rtl::Renew(*LvbBemerkungen);
    rtl::Renew(AllgBemerkungen);
    BemerkungenNeu = false;
    // This does not apply the values of P_UserCfgVorgaben; f_UserCfgStarten or P_UserCfgVorgaben
    // has to run before the settings are used again.
    rtl::Renew(UserCfg);
}

void P_ModellZuruecksetzen() {
    P_ModellZustandZuruecksetzen();
    P_VorgabenDiensteStandard();
    P_BasisZuruecksetzen();
}

} // namespace ofenix
