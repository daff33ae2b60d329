/*
 * Moves the common options between their three places by assigning whole records. The working set
 * is an end of each copy; user configuration and project never exchange parts directly. EDaten
 * must refer to a project record before a function that touches the project is called.
 */
#include "model/common_data_copies.h"

#include "model/common_data.h"
#include "model/project_record.h"
#include "model/user_config.h"

namespace ofenix {

void P_CommonDataInUserCfg() {
    UserCfg.ComData0 = AktComData0;
    UserCfg.ComData1 = AktComData1;
    UserCfg.ComData2 = AktComData2;
    UserCfg.ComData3 = AktComData3;
}

void P_CommonData0AusUserCfg() { AktComData0 = UserCfg.ComData0; }

void P_CommonDataAusUserCfg() {
    AktComData0 = UserCfg.ComData0;
    AktComData1 = UserCfg.ComData1;
    AktComData2 = UserCfg.ComData2;
    AktComData3 = UserCfg.ComData3;
}

void P_CommonData0InUserCfg() { UserCfg.ComData0 = AktComData0; }

// Part 0 has no case here, so 0 does nothing.
void P_CommonDataUebernehmen(int teil) {
    switch (teil) {
    case 1:
        UserCfg.ComData1 = AktComData1;
        EDaten->ComData1 = AktComData1;
        break;
    case 2:
        UserCfg.ComData2 = AktComData2;
        EDaten->ComData2 = AktComData2;
        break;
    case 3:
        UserCfg.ComData3 = AktComData3;
        EDaten->ComData3 = AktComData3;
        break;
    default: break;
    }
}

void P_CommonDataInProjekt() {
    EDaten->ComData0 = AktComData0;
    EDaten->ComData1 = AktComData1;
    EDaten->ComData2 = AktComData2;
    EDaten->ComData3 = AktComData3;
}

void P_CommonDataAusProjekt() {
    AktComData0 = EDaten->ComData0;
    AktComData1 = EDaten->ComData1;
    AktComData2 = EDaten->ComData2;
    AktComData3 = EDaten->ComData3;
}

// Only Nr of the domestic element is changed: 221 becomes 211, while 111 stays. Run after
// P_CommonDataAusUserCfg, it would leave the working set uncorrected.
void P_NormEFBAngleichen() {
    TAuswahl& efb = UserCfg.ComData2.NormEFB[1];
    if (efb.Nr != 111 && efb.Nr != 211) efb.Nr = 211;
}

} // namespace ofenix
