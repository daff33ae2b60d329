// The common calculation and display options: four records that exist three times, as the
// working set every reader uses (`AktComData0` to `AktComData3`), at the head of the user
// configuration and at the head of the project record. The copies between the three places
// are in common_data_copies.h.
#pragma once

#include "model/record_fields.h"
#include "model/value_records.h"
#include "platform/rtl/array.h"

namespace ofenix {

// clang-format off

// Site, input alternatives and the schematic drawing.
struct TCommonData0 {
    TAuswahl GeoNat;
    TAuswahl GeoBezirkANr;
    TAuswahl GeoBezirk;
    TAuswahl GeoOrt;
    TRealWert HGeo;
    // 1 zone lengths entered, 2 shares entered
    TAuswahl AlterSObfLenAnt;
    TAuswahl AlterSVObfLenAnt;
    TAuswahl AlterAKObfLenAnt;
    TAuswahl AlterXY;
    TAuswahl AlterRaumBez;
    // 1 connecting-piece pages, 2 chimney pages
    rtl::Array<TAuswahl, 1, 2> AlterSystemKlass;
    TCheckWert DispGrafikNummern;
    TCheckWert DispGrafikMarker;
    TCheckWert DispGrafikTree;
    TString xDatumZusatz;
    TAuswahl BetreiberBez;
    TAuswahl StaubereichEingabe;
    TRealWert SchichtTUmg;
};
OFENIX_RECORD(TCommonData0,
              OFENIX_FELD(GeoNat),
              OFENIX_FELD(GeoBezirkANr),
              OFENIX_FELD(GeoBezirk),
              OFENIX_FELD(GeoOrt),
              OFENIX_FELD(HGeo),
              OFENIX_FELD(AlterSObfLenAnt),
              OFENIX_FELD(AlterSVObfLenAnt),
              OFENIX_FELD(AlterAKObfLenAnt),
              OFENIX_FELD(AlterXY),
              OFENIX_FELD(AlterRaumBez),
              OFENIX_FELD(AlterSystemKlass),
              OFENIX_FELD(DispGrafikNummern),
              OFENIX_FELD(DispGrafikMarker),
              OFENIX_FELD(DispGrafikTree),
              OFENIX_FELD(xDatumZusatz),
              OFENIX_FELD(BetreiberBez),
              OFENIX_FELD(StaubereichEingabe),
              OFENIX_FELD(SchichtTUmg))

// Input limits, appliance value options and the expert mode.
struct TCommonData1 {
    TAuswahl Grenzen; // 999999 switches every limit check off
    TCheckWert AllowMFZ;
    TAuswahl xEllipOval;
    TAuswahl AlterQFEta;
    TAuswahl AlterCo2O2;
    TAuswahl AltermV;
    TCheckWert DispQN;
    TCheckWert DispQF;
    TCheckWert DispQNZulassen;
    TAuswahl MaxASDAnzahl;
    TCheckWert GutachterModus;
    TCheckWert GutachterRuhedruckBeiGegenstrom;
    TAuswahl GutachterMaxBetriebsdruckAuswahl;
    TRealWert GutachterMaxBetriebsdruck;
    TCheckWert GutachterWerzFreieKategorie;
    TCheckWert GutachterWerzKonstMass;
    TCheckWert GutachterZuluftFensterOeffnungenAddierbar;
    TCheckWert GutachterZuluftFensterAuchUeber35kW;
    TCheckWert GutachterZuluftMindestQuerschnitte;
};
OFENIX_RECORD(TCommonData1,
              OFENIX_FELD(Grenzen),
              OFENIX_FELD(AllowMFZ),
              OFENIX_FELD(xEllipOval),
              OFENIX_FELD(AlterQFEta),
              OFENIX_FELD(AlterCo2O2),
              OFENIX_FELD(AltermV),
              OFENIX_FELD(DispQN),
              OFENIX_FELD(DispQF),
              OFENIX_FELD(DispQNZulassen),
              OFENIX_FELD(MaxASDAnzahl),
              OFENIX_FELD(GutachterModus),
              OFENIX_FELD(GutachterRuhedruckBeiGegenstrom),
              OFENIX_FELD(GutachterMaxBetriebsdruckAuswahl),
              OFENIX_FELD(GutachterMaxBetriebsdruck),
              OFENIX_FELD(GutachterWerzFreieKategorie),
              OFENIX_FELD(GutachterWerzKonstMass),
              OFENIX_FELD(GutachterZuluftFensterOeffnungenAddierbar),
              OFENIX_FELD(GutachterZuluftFensterAuchUeber35kW),
              OFENIX_FELD(GutachterZuluftMindestQuerschnitte))

// Standards of the calculation methods. Element 1 of each array is for domestic, element 2
// for industrial chimneys. The standard options are codes 111 to 222: option of the standard,
// domestic or industrial, one or several heat generators.
struct TCommonData2 {
    rtl::Array<TAuswahl, 1, 2> NormEFB;
    rtl::Array<TAuswahl, 1, 2> NormMFB;
    TAuswahl NormVbrLvb;
    TAuswahl NormVbrOeff;
    TAuswahl NormVbrKan;
    rtl::Array<TCheckWert, 1, 2> UseAnlagenNorm;
};
OFENIX_RECORD(TCommonData2,
              OFENIX_FELD(NormEFB),
              OFENIX_FELD(NormMFB),
              OFENIX_FELD(NormVbrLvb),
              OFENIX_FELD(NormVbrOeff),
              OFENIX_FELD(NormVbrKan),
              OFENIX_FELD(UseAnlagenNorm))

// Calculation variants and the result display.
struct TCommonData3 {
    TCheckWert BerAuchMinLast;
    TCheckWert BerAuchOhneNL;
    TCheckWert BerAuchVorhS;
    TCheckWert UseTob_30;
    TCheckWert UseKondensationswaerme;
    TCheckWert UseSaeuretaupunkt;
    TCheckWert UseWminNachSVA;
    TCheckWert UseWminNachDIN4705A1;
    rtl::Array<TCheckWert, 1, 2> WdwGruppenWert;
    TAuswahl BerEfbAlsEfb; // 2: one heat generator by the single-appliance method
    TCheckWert WDWZusAnr;
    TCheckWert DispErgStroemungsrauschen;
    TCheckWert DispErgBetriebsdruck;
    TCheckWert DispErgWerzTatWerteEFB;
    TCheckWert DispErgWerzTatWerteMFB;
    TAuswahl StdWidUebergang;
    TAuswahl StdWidHosenstueck;
    TCheckWert FUfuerFestBst; // never set by the defaults
    TCheckWert FensterZuluftAddierbarFuerKKK;
    TCheckWert MindestQuerschnitteSZ2FuerKKK;
};
OFENIX_RECORD(TCommonData3,
              OFENIX_FELD(BerAuchMinLast),
              OFENIX_FELD(BerAuchOhneNL),
              OFENIX_FELD(BerAuchVorhS),
              OFENIX_FELD(UseTob_30),
              OFENIX_FELD(UseKondensationswaerme),
              OFENIX_FELD(UseSaeuretaupunkt),
              OFENIX_FELD(UseWminNachSVA),
              OFENIX_FELD(UseWminNachDIN4705A1),
              OFENIX_FELD(WdwGruppenWert),
              OFENIX_FELD(BerEfbAlsEfb),
              OFENIX_FELD(WDWZusAnr),
              OFENIX_FELD(DispErgStroemungsrauschen),
              OFENIX_FELD(DispErgBetriebsdruck),
              OFENIX_FELD(DispErgWerzTatWerteEFB),
              OFENIX_FELD(DispErgWerzTatWerteMFB),
              OFENIX_FELD(StdWidUebergang),
              OFENIX_FELD(StdWidHosenstueck),
              OFENIX_FELD(FUfuerFestBst),
              OFENIX_FELD(FensterZuluftAddierbarFuerKKK),
              OFENIX_FELD(MindestQuerschnitteSZ2FuerKKK))
// clang-format on

// The working set: what the calculation, the pages and the printouts read. All zero until
// the defaults run at start-up.
extern TCommonData0 AktComData0;
extern TCommonData1 AktComData1;
extern TCommonData2 AktComData2;
extern TCommonData3 AktComData3;

// Sets the working set to the factory defaults; fields without a default keep their contents.
void P_CommonDataVorgaben();
// The defaults of the user's part alone (region, pages, figures), kept with his configuration.
void P_CommonData0Vorgaben(TCommonData0& d, bool kv10);

} // namespace ofenix
