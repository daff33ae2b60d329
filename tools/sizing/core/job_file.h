// The job that has Ofenix calculate the flue system of one boiler.
#pragma once

#include "tools/shared/automat_exchange.h"
#include "tools/sizing/core/sizing_rules.h"

#include <string>

namespace varoauslegung {

struct TKesselAuftragDaten {
    TLage Lage = EW;
    int Betriebsart = 1; // 2: the appliance works with positive pressure
    std::string Details; // the appliance's detail values from the appliance list
    int Anschluss = 0;   // flue connection diameter in mm
    int DN = 0;
    int HoeheMm = 0;
};

// Clears the job and writes section "[Abgasanlage]": the concept, the appliance, the
// connecting piece and the chimney with its one or two shells.
void AuftragSchreiben(mivo_ofenix_tools::TImportStringList& job, const TKesselAuftragDaten& d);

} // namespace varoauslegung
