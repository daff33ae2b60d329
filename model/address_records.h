// The project as a job and its surroundings: addresses, ambient temperatures (kelvin) and the
// outside air.
#pragma once

#include "model/record_fields.h"
#include "model/value_records.h"
#include "platform/rtl/array.h"

namespace ofenix {

// clang-format off

// One address; also the record of an address file.
struct TAdresse {
    TAuswahl Id;
    // lines 1-3 name, 4 street, 5 postcode and town, 11 phone, 12 fax, 15 e-mail
    rtl::Array<TString, 1, 20> Item;
    TNotiz Notiz;
};
OFENIX_RECORD(TAdresse,
              OFENIX_FELD(Id),
              OFENIX_FELD(Item),
              OFENIX_FELD(Notiz))

// Project header and the four project addresses.
struct TAdrE {
    TString xxxProjektBez;
    TAuswahl Tagesdatum;
    TString Bemerkung;
    TCheckWert xxx;
    // 1 addressee, 2 operator, 3 district chimney sweep, 4 executing firm
    rtl::Array<TAdresse, 1, 4> SubAdresse;
    TAuswahl xBetreiberBez;
    TString Sachbearbeiter;
    rtl::Array<TAuswahl, 1, 3> Termin;
};
OFENIX_RECORD(TAdrE,
              OFENIX_FELD(xxxProjektBez),
              OFENIX_FELD(Tagesdatum),
              OFENIX_FELD(Bemerkung),
              OFENIX_FELD(xxx),
              OFENIX_FELD(SubAdresse),
              OFENIX_FELD(xBetreiberBez),
              OFENIX_FELD(Sachbearbeiter),
              OFENIX_FELD(Termin))

// Surroundings: safety coefficients and ambient temperatures.
struct TUmgE {
    TRealWert SE;
    TRealWert SH;
    TCheckWert TuStandard;
    TCheckWert TaStandard;
    TCheckWert TxStandard;
    TRealWert TuD;
    rtl::Array<TRealWert, 1, 3> TuFKW; // 1 in the open, 2 unheated, 3 heated
    rtl::Array<TRealWert, 0, 1> TuV; // standard 15 and 20 degrees C
    TRealWert Tuo;
    TCheckWert FlachDach;
};
OFENIX_RECORD(TUmgE,
              OFENIX_FELD(SE),
              OFENIX_FELD(SH),
              OFENIX_FELD(TuStandard),
              OFENIX_FELD(TaStandard),
              OFENIX_FELD(TxStandard),
              OFENIX_FELD(TuD),
              OFENIX_FELD(TuFKW),
              OFENIX_FELD(TuV),
              OFENIX_FELD(Tuo),
              OFENIX_FELD(FlachDach))

// State of the outside air.
struct TNL {
    TRealWert T;
    TRealWert H2oRel;
};
OFENIX_RECORD(TNL,
              OFENIX_FELD(T),
              OFENIX_FELD(H2oRel))
// clang-format on

// One of the name, street and town lines (`Item` 1 to 5) is filled.
bool f_AdresseVorhanden(const TAdresse& adresse);

} // namespace ofenix
