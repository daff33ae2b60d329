// Inputs of the special checks: the soot-fire check of a steel chimney and the temperature at
// combustible building parts next to the flue. Temperatures in kelvin.
#pragma once

#include "model/cross_section_records.h"
#include "model/record_fields.h"
#include "model/value_records.h"
#include "platform/rtl/array.h"

namespace ofenix {

// clang-format off

// Material layer of the soot-fire check.
struct TLayerE {
    TAuswahl Mat;
    TRealWert Dicke;
    // xRho, xLam and xCp have the same bounds, 0 to 2, so an index that is valid for one is valid
    // for the other two. Keep the bounds equal when changing one of them.
    rtl::Array<TRealWert, 0, 2> xRho;
    rtl::Array<TRealWert, 0, 2> xLam;
    rtl::Array<TRealWert, 0, 2> xCp;
    TRealWert xTmax1;
    TRealWert xTmax2;
};
// Names every member in the order of declaration. A member added to the struct belongs here as
// well, at the same place.
OFENIX_RECORD(TLayerE,
              OFENIX_FELD(Mat),
              OFENIX_FELD(Dicke),
              OFENIX_FELD(xRho),
              OFENIX_FELD(xLam),
              OFENIX_FELD(xCp),
              OFENIX_FELD(xTmax1),
              OFENIX_FELD(xTmax2))

// Input of the soot-fire check; also the record of a soot-fire file.
struct TRuBE {
    TAuswahl AHersteller;
    TAuswahl ATyp;
    // Manufacturer and type are each held twice, as a choice above and as text here and in STyp.
    // Code that changes one form has to consider the other.
    TString SHersteller;
    TString HerstInfo;
    TString HerstZusInfo;
    TString STyp;
    TString TypInfo;
    TString TypZusInfo;
    // Kelvin applies here too, so an ambient temperature of 20 °C is stored as 293.15.
    TRealWert UmgTempE;
    TRealWert AbgTemp1E;
    TRealWert AbgTemp2E;
    TRealWert RubTempE;
    TRealWert KriTempE;
    TRealWert AnstiegE;
    TRealWert DauerE;
    TRealWert AbfallE;
    TRealWert DurchmesserE;
    // A choice record, not a plain number. It does not resize LayerE, which keeps six places
    // whatever is chosen.
    TAuswahl AnzLayerE;
    TRealWert alfiE;
    TRealWert alfaE;
    TRealWert SchichtDmaxE;
    TCheckWert MitGrenzschichtenE;
    TCheckWert MitRussbrandVerlaufE;
    // Counts from 1, so the first layer is LayerE[1] and the last LayerE[6], while the arrays
    // inside each layer start at 0.
    rtl::Array<TLayerE, 1, 6> LayerE;
    TString TBQAuftragnummer;
    TString TBQAuftraggeber;
    TAuswahl TBQProdukt;
    TRealWert TBQBauhoehe;
    // A choice, not a measured temperature, so the kelvin rule does not apply to its code.
    TAuswahl TBQBetriebstemperatur;
    TCheckWert TBQSchweissNachweisVorh;
    TAuswahl TBQChemischeBelastung;
    TAuswahl TBQEntwurfslebensdauer;
    TCheckWert TBQMitRussbrandKlasse;
};
// Spells out all members of the struct in the same order, with LayerE as a single field whose
// content is covered by the list of TLayerE.
OFENIX_RECORD(TRuBE,
              OFENIX_FELD(AHersteller),
              OFENIX_FELD(ATyp),
              OFENIX_FELD(SHersteller),
              OFENIX_FELD(HerstInfo),
              OFENIX_FELD(HerstZusInfo),
              OFENIX_FELD(STyp),
              OFENIX_FELD(TypInfo),
              OFENIX_FELD(TypZusInfo),
              OFENIX_FELD(UmgTempE),
              OFENIX_FELD(AbgTemp1E),
              OFENIX_FELD(AbgTemp2E),
              OFENIX_FELD(RubTempE),
              OFENIX_FELD(KriTempE),
              OFENIX_FELD(AnstiegE),
              OFENIX_FELD(DauerE),
              OFENIX_FELD(AbfallE),
              OFENIX_FELD(DurchmesserE),
              OFENIX_FELD(AnzLayerE),
              OFENIX_FELD(alfiE),
              OFENIX_FELD(alfaE),
              OFENIX_FELD(SchichtDmaxE),
              OFENIX_FELD(MitGrenzschichtenE),
              OFENIX_FELD(MitRussbrandVerlaufE),
              OFENIX_FELD(LayerE),
              OFENIX_FELD(TBQAuftragnummer),
              OFENIX_FELD(TBQAuftraggeber),
              OFENIX_FELD(TBQProdukt),
              OFENIX_FELD(TBQBauhoehe),
              OFENIX_FELD(TBQBetriebstemperatur),
              OFENIX_FELD(TBQSchweissNachweisVorh),
              OFENIX_FELD(TBQChemischeBelastung),
              OFENIX_FELD(TBQEntwurfslebensdauer),
              OFENIX_FELD(TBQMitRussbrandKlasse))

// Base values of the building-part check.
struct TObTBasisE {
    TRealWert TuA;
    TRealWert TuR;
    // The capitals differ from those of alfaA and alfaR; the field list below has to repeat this
    // exact spelling.
    TRealWert alfAI;
    TRealWert alfaA;
    TRealWert alfaR;
};
OFENIX_RECORD(TObTBasisE,
              OFENIX_FELD(TuA),
              OFENIX_FELD(TuR),
              OFENIX_FELD(alfAI),
              OFENIX_FELD(alfaA),
              OFENIX_FELD(alfaR))

// Construction of the flue in the building-part check.
struct TObTAKE {
    TCheckWert VonDINE;
    TQuerschnittE QS;
    TAuswahl MArt; // 2: the wall is `Mantel`, otherwise the layers
    TMantelE Mantel;
    // Layers and Mantel are stored side by side, so changing MArt discards neither. Read MArt
    // first, because the form not in use may still hold values.
    rtl::Array<TSchichtE, 1, 6> Schicht;
};
OFENIX_RECORD(TObTAKE,
              OFENIX_FELD(VonDINE),
              OFENIX_FELD(QS),
              OFENIX_FELD(MArt),
              OFENIX_FELD(Mantel),
              OFENIX_FELD(Schicht))

// Insulation between flue and building part.
struct TObTDaemmE {
    // The construction fields below exist even when there is no insulation, so this value has to
    // be checked before they are used.
    TCheckWert Vorhanden;
    TAuswahl MArt;
    TMantelE Mantel;
    // Six fixed places counted from 1, with the same bounds as in TObTAKE and TObTWandE, so a loop
    // over layers can use one range for all three.
    rtl::Array<TSchichtE, 1, 6> Schicht;
};
OFENIX_RECORD(TObTDaemmE,
              OFENIX_FELD(Vorhanden),
              OFENIX_FELD(MArt),
              OFENIX_FELD(Mantel),
              OFENIX_FELD(Schicht))

// Wall in front of the building part.
struct TObTWandE {
    // Separate from MArt: this choice concerns inside or outside, while MArt concerns the form of
    // the wall.
    TAuswahl InnenAussen;
    TAuswahl MArt;
    TMantelE Mantel;
    rtl::Array<TSchichtE, 1, 6> Schicht;
};
OFENIX_RECORD(TObTWandE,
              OFENIX_FELD(InnenAussen),
              OFENIX_FELD(MArt),
              OFENIX_FELD(Mantel),
              OFENIX_FELD(Schicht))

// Temperature at adjacent combustible building parts.
struct TObTE {
    // The four parts are held by value, so copying a TObTE copies the complete input of the check.
    TObTBasisE BasisE;
    TObTAKE AKE;
    TObTDaemmE DaemmE;
    TObTWandE WandE;
    TRealWert Te;
    // A field of its own beside TuA and TuR in BasisE; setting one does not change the others. The
    // same holds for alfi and alfa against the coefficients there.
    TRealWert Tu;
    TRealWert alfi;
    TRealWert alfa;
    TRealWert TObf;
};
// Each nested record counts as one field here. Its members are named in its own list above, so a
// new member of TObTWandE, for example, is added there and not here.
OFENIX_RECORD(TObTE,
              OFENIX_FELD(BasisE),
              OFENIX_FELD(AKE),
              OFENIX_FELD(DaemmE),
              OFENIX_FELD(WandE),
              OFENIX_FELD(Te),
              OFENIX_FELD(Tu),
              OFENIX_FELD(alfi),
              OFENIX_FELD(alfa),
              OFENIX_FELD(TObf))
// clang-format on

} // namespace ofenix
