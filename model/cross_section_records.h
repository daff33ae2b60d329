// Building blocks of every flow element: a cross-section, a fitting resistance, a wall layer and a
// wall given as one shell.
#pragma once

#include "model/record_fields.h"
#include "model/value_records.h"
#include "platform/rtl/array.h"

namespace ofenix {

// clang-format off

// One cross-section of a flue, duct, opening, heat exchanger or heating-gas pass.
struct TQuerschnittE {
    TAuswahl AlterXY;
    TAuswahl QForm;
    TAuswahl QFormX;
    TRealWert QX;
    TRealWert QY;
    TRealWert EckenRadius;
    TRealWert QSV;
    TRealWert QA;
    TAuswahl QZ;
    TCheckWert Gitter;
    TAuswahl GitterArt;
    TRealWert GitterStegB;
    TRealWert GitterFreiB;
    TRealWert GitterAnteil;
    TRealWert GitterWid;
    TString NWBez;
    TString BestellNummer;
    TAuswahl BestellNummerA;
};
OFENIX_RECORD(TQuerschnittE,
              OFENIX_FELD(AlterXY),
              OFENIX_FELD(QForm),
              OFENIX_FELD(QFormX),
              OFENIX_FELD(QX),
              OFENIX_FELD(QY),
              OFENIX_FELD(EckenRadius),
              OFENIX_FELD(QSV),
              OFENIX_FELD(QA),
              OFENIX_FELD(QZ),
              OFENIX_FELD(Gitter),
              OFENIX_FELD(GitterArt),
              OFENIX_FELD(GitterStegB),
              OFENIX_FELD(GitterFreiB),
              OFENIX_FELD(GitterAnteil),
              OFENIX_FELD(GitterWid),
              OFENIX_FELD(NWBez),
              OFENIX_FELD(BestellNummer),
              OFENIX_FELD(BestellNummerA))

// One fitting resistance. An `Art` from 1000000 on is a catalogue fitting shown by its own text.
struct TWidE {
    TAuswahl Anz;
    TAuswahl AnzVorNLV;
    TAuswahl AnzNachNLV;
    TAuswahl Art;
    TRealWert Win;
    TRealWert Zeta;
    TRealWert dL;
    TString Info;
};
OFENIX_RECORD(TWidE,
              OFENIX_FELD(Anz),
              OFENIX_FELD(AnzVorNLV),
              OFENIX_FELD(AnzNachNLV),
              OFENIX_FELD(Art),
              OFENIX_FELD(Win),
              OFENIX_FELD(Zeta),
              OFENIX_FELD(dL),
              OFENIX_FELD(Info))

// One wall layer.
struct TSchichtE {
    TAuswahl Mat;
    TRealWert Dicke;
    TRealWert Wlz;
};
OFENIX_RECORD(TSchichtE,
              OFENIX_FELD(Mat),
              OFENIX_FELD(Dicke),
              OFENIX_FELD(Wlz))

// A wall given as one shell.
struct TMantelE {
    TAuswahl Bez;
    TRealWert Dicke;
    TRealWert Wdw;
};
OFENIX_RECORD(TMantelE,
              OFENIX_FELD(Bez),
              OFENIX_FELD(Dicke),
              OFENIX_FELD(Wdw))
// clang-format on

} // namespace ofenix
