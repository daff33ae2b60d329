// Heat generators (appliances) and their accessories. Arrays 1..2 are indexed by load stage:
// 1 smallest output, 2 nominal output.
#pragma once

#include "model/cross_section_records.h"
#include "model/record_fields.h"
#include "model/value_records.h"
#include "platform/rtl/array.h"

namespace ofenix {

// clang-format off

// Characteristic curves of an appliance: per stage the coefficients of a power series in the
// load ratio (the index is the power).
struct TKennlinie {
    TAuswahl Art;
    TCheckWert NachDIN;
    // First index the load stage, second the power from 0 to 4. At load ratio 0.5 the coefficients
    // of a stage weigh 1, 0.5, 0.25, 0.125 and 0.0625; at ratio 1 the result is simply their sum.
    // A loop over the powers has to begin at 0, or the constant term is lost.
    rtl::Array<rtl::Array<TRealWert, 0, 4>, 1, 2> bi;
    rtl::Array<rtl::Array<TRealWert, 0, 4>, 1, 2> ba;
    // Only powers 0 to 2 here, so a loop written for the five coefficients of bi and ba would run
    // past the end.
    rtl::Array<rtl::Array<TRealWert, 0, 2>, 1, 2> yi;
    rtl::Array<rtl::Array<TRealWert, 0, 2>, 1, 2> ya;
};
// Entries follow the declaration order; a coefficient array added to the struct has to be entered
// here too.
OFENIX_RECORD(TKennlinie,
              OFENIX_FELD(Art),
              OFENIX_FELD(NachDIN),
              OFENIX_FELD(bi),
              OFENIX_FELD(ba),
              OFENIX_FELD(yi),
              OFENIX_FELD(ya))

// Firebox of a tiled stove.
struct TGO {
    TAuswahl Bauart;
    TRealWert AbstFRVerkl;
    TRealWert tF;
    TRealWert mB;
    TRealWert DiFR;
    TRealWert DiEZ;
    TRealWert DiLZ;
    TRealWert xFR;
    TRealWert yFR;
    TRealWert zFR;
    TRealWert AFR;
    // A flag like Glastuer and Prallplatte below: plain data, so changing it resets none of the
    // dimensions stored beside it.
    TCheckWert Rost;
    TRealWert ARo;
    TCheckWert Glastuer;
    TRealWert xGlas;
    TRealWert yGlas;
    TRealWert AGlas;
    TAuswahl Luftzufuhr;
    TRealWert PTuer;
    TCheckWert Prallplatte;
};
// Each member appears once, in the order of the struct; keep the two in step when a field is added
// or removed.
OFENIX_RECORD(TGO,
              OFENIX_FELD(Bauart),
              OFENIX_FELD(AbstFRVerkl),
              OFENIX_FELD(tF),
              OFENIX_FELD(mB),
              OFENIX_FELD(DiFR),
              OFENIX_FELD(DiEZ),
              OFENIX_FELD(DiLZ),
              OFENIX_FELD(xFR),
              OFENIX_FELD(yFR),
              OFENIX_FELD(zFR),
              OFENIX_FELD(AFR),
              OFENIX_FELD(Rost),
              OFENIX_FELD(ARo),
              OFENIX_FELD(Glastuer),
              OFENIX_FELD(xGlas),
              OFENIX_FELD(yGlas),
              OFENIX_FELD(AGlas),
              OFENIX_FELD(Luftzufuhr),
              OFENIX_FELD(PTuer),
              OFENIX_FELD(Prallplatte))

// One heat generator.
struct TWerzE {
    // Clearing this flag resets nothing else in the record, so values of an earlier appliance can
    // still stand in the other members. Ask the flag before relying on them.
    TCheckWert Vorh;
    TAuswahl KategorieVorwahl;
    TAuswahl Kategorie;
    // A selection holds a code in Nr and a display text in Text. The default AuswahlText service
    // returns the stored Text without looking at Nr, so code that changes only Nr leaves the old
    // name showing in a program without the higher layers.
    TAuswahl Hersteller;
    TAuswahl UeNaHersteller;
    // Text stored beside the selection UeNaHersteller, not derived from it: setting one does not
    // change the other.
    TString UeNaHerstellerS;
    TAuswahl Typ;
    TAuswahl Brennstoff;
    TString ZulBstS;
    TCheckWert QNminAngegeben;
    // The pattern for the per-stage arrays that follow: subscript 1 or 2, never 0, and keep the
    // same stage across them when values are combined, as each array stands alone and nothing ties
    // its entries to those of its neighbours.
    rtl::Array<TRealWert, 1, 2> QN;
    rtl::Array<TRealWert, 1, 2> Eta;
    rtl::Array<TRealWert, 1, 2> QF;
    rtl::Array<TRealWert, 1, 2> Co2W;
    rtl::Array<TRealWert, 1, 2> O2W;
    rtl::Array<TRealWert, 1, 2> mW;
    rtl::Array<TRealWert, 1, 2> VW;
    rtl::Array<TRealWert, 1, 2> TW;
    rtl::Array<TRealWert, 1, 2> PW;
    rtl::Array<TRealWert, 1, 2> PWX;
    TAuswahl PWXFak;
    rtl::Array<TRealWert, 1, 2> PWG;
    rtl::Array<TRealWert, 1, 2> HGV;
    rtl::Array<TRealWert, 1, 2> KondensGrad;
    rtl::Array<TRealWert, 1, 2> KondensMenge;
    rtl::Array<TRealWert, 1, 2> RelFeu;
    rtl::Array<TQuerschnittE, 1, 2> QS;
    TCheckWert QSAuto;
    // A TWidE, whereas the member of the same name in THGZE1 is a plain selection: the kind code
    // is UeWid.Art.Nr here and UeWid.Nr there.
    TWidE UeWid;
    TCheckWert WLAVorh;
    TAuswahl WLALage;
    TCheckWert MitGeblaese;
    TCheckWert PWGeregelt;
    // Held by value, which is why TKennlinie and TGO have to be defined above this struct.
    // Kennlinie.bi[1][0] is the constant term for the smallest output.
    TKennlinie Kennlinie;
    TCheckWert BetriebOffen;
    // Stored apart from the check valve's own record TRSS with its flag Vorh; neither struct
    // updates the other.
    TCheckWert RSSVorh;
    TRealWert xxx;
    TAuswahl OKSeiten;
    TAuswahl OKOeForm;
    TRealWert OKOeH;
    TRealWert OKOeAF;
    TAuswahl OKBoForm;
    TRealWert OKBoA;
    TRealWert OKBoB;
    TCheckWert Check_Dampf;
    rtl::Array<TRealWert, 1, 2> Dampf_N;
    rtl::Array<TRealWert, 1, 2> Dampf_P;
    rtl::Array<TRealWert, 1, 2> Dampf_TSW;
    // Held by value, so each appliance carries a complete firebox record, tiled stove or not, and
    // copying the appliance copies it too.
    TGO GO;
    TCheckWert IstRLU;
    // Kept as text like AktuDatumS, so comparing two of them compares characters and not points in
    // time.
    TString AufnDatumS;
    TString AktuDatumS;
    TString SerieS;
    TString LandS;
    TString ArtS;
    TString SWS;
    TString GGGS;
    TString AWGS;
    TCheckWert AutoBstZufuhr;
    TRealWert Beta;
    // A single value like VVbrLuft after it, with no index for the load stage, unlike KondensMenge
    // above.
    TRealWert mVbrLuft;
    TRealWert VVbrLuft;
    TString HerstInfo;
    TString HerstZusInfo;
    TString TypInfo;
    TString TypZusInfo;
    TCheckWert xDispQN;
    TCheckWert xDispQF;
};
// The nested records Kennlinie and GO take one entry each; their own members are listed with their
// own types. A member added to TWerzE needs its entry here.
OFENIX_RECORD(TWerzE,
              OFENIX_FELD(Vorh),
              OFENIX_FELD(KategorieVorwahl),
              OFENIX_FELD(Kategorie),
              OFENIX_FELD(Hersteller),
              OFENIX_FELD(UeNaHersteller),
              OFENIX_FELD(UeNaHerstellerS),
              OFENIX_FELD(Typ),
              OFENIX_FELD(Brennstoff),
              OFENIX_FELD(ZulBstS),
              OFENIX_FELD(QNminAngegeben),
              OFENIX_FELD(QN),
              OFENIX_FELD(Eta),
              OFENIX_FELD(QF),
              OFENIX_FELD(Co2W),
              OFENIX_FELD(O2W),
              OFENIX_FELD(mW),
              OFENIX_FELD(VW),
              OFENIX_FELD(TW),
              OFENIX_FELD(PW),
              OFENIX_FELD(PWX),
              OFENIX_FELD(PWXFak),
              OFENIX_FELD(PWG),
              OFENIX_FELD(HGV),
              OFENIX_FELD(KondensGrad),
              OFENIX_FELD(KondensMenge),
              OFENIX_FELD(RelFeu),
              OFENIX_FELD(QS),
              OFENIX_FELD(QSAuto),
              OFENIX_FELD(UeWid),
              OFENIX_FELD(WLAVorh),
              OFENIX_FELD(WLALage),
              OFENIX_FELD(MitGeblaese),
              OFENIX_FELD(PWGeregelt),
              OFENIX_FELD(Kennlinie),
              OFENIX_FELD(BetriebOffen),
              OFENIX_FELD(RSSVorh),
              OFENIX_FELD(xxx),
              OFENIX_FELD(OKSeiten),
              OFENIX_FELD(OKOeForm),
              OFENIX_FELD(OKOeH),
              OFENIX_FELD(OKOeAF),
              OFENIX_FELD(OKBoForm),
              OFENIX_FELD(OKBoA),
              OFENIX_FELD(OKBoB),
              OFENIX_FELD(Check_Dampf),
              OFENIX_FELD(Dampf_N),
              OFENIX_FELD(Dampf_P),
              OFENIX_FELD(Dampf_TSW),
              OFENIX_FELD(GO),
              OFENIX_FELD(IstRLU),
              OFENIX_FELD(AufnDatumS),
              OFENIX_FELD(AktuDatumS),
              OFENIX_FELD(SerieS),
              OFENIX_FELD(LandS),
              OFENIX_FELD(ArtS),
              OFENIX_FELD(SWS),
              OFENIX_FELD(GGGS),
              OFENIX_FELD(AWGS),
              OFENIX_FELD(AutoBstZufuhr),
              OFENIX_FELD(Beta),
              OFENIX_FELD(mVbrLuft),
              OFENIX_FELD(VVbrLuft),
              OFENIX_FELD(HerstInfo),
              OFENIX_FELD(HerstZusInfo),
              OFENIX_FELD(TypInfo),
              OFENIX_FELD(TypZusInfo),
              OFENIX_FELD(xDispQN),
              OFENIX_FELD(xDispQF))

// Flue-gas heat exchanger behind an appliance.
struct TWT {
    TCheckWert Vorh;
    TAuswahl Hersteller;
    TAuswahl Typ;
    TAuswahl AlterZetaDP;
    // One value serves both load stages, while dP below has one per stage. TWAKE keeps its Zeta
    // per stage, so code for one record does not carry over to the other unchanged.
    TRealWert Zeta;
    TAuswahl AlterDPWS;
    rtl::Array<TQuerschnittE, 1, 2> QS;
    TRealWert QX_Werz;
    rtl::Array<TRealWert, 1, 2> QNGrenz;
    rtl::Array<TRealWert, 1, 2> T1Grenz;
    rtl::Array<TRealWert, 1, 2> T2Grenz;
    rtl::Array<TRealWert, 1, 2> Q;
    rtl::Array<TRealWert, 1, 2> xEta;
    rtl::Array<TRealWert, 1, 2> T1;
    rtl::Array<TRealWert, 1, 2> T2;
    rtl::Array<TRealWert, 1, 2> dP;
    rtl::Array<TRealWert, 1, 2> dPBrutto;
    // TWerzE has members of the same names. The appliance and the exchanger behind it each keep
    // their own values, so be clear which record is meant.
    rtl::Array<TRealWert, 1, 2> KondensGrad;
    rtl::Array<TRealWert, 1, 2> KondensMenge;
    TString HerstInfo;
    TString HerstZusInfo;
    TString TypInfo;
    TString TypZusInfo;
    TCheckWert ZugBedarfKompensieren;
};
// The order is that of the struct, and each member has one entry.
OFENIX_RECORD(TWT,
              OFENIX_FELD(Vorh),
              OFENIX_FELD(Hersteller),
              OFENIX_FELD(Typ),
              OFENIX_FELD(AlterZetaDP),
              OFENIX_FELD(Zeta),
              OFENIX_FELD(AlterDPWS),
              OFENIX_FELD(QS),
              OFENIX_FELD(QX_Werz),
              OFENIX_FELD(QNGrenz),
              OFENIX_FELD(T1Grenz),
              OFENIX_FELD(T2Grenz),
              OFENIX_FELD(Q),
              OFENIX_FELD(xEta),
              OFENIX_FELD(T1),
              OFENIX_FELD(T2),
              OFENIX_FELD(dP),
              OFENIX_FELD(dPBrutto),
              OFENIX_FELD(KondensGrad),
              OFENIX_FELD(KondensMenge),
              OFENIX_FELD(HerstInfo),
              OFENIX_FELD(HerstZusInfo),
              OFENIX_FELD(TypInfo),
              OFENIX_FELD(TypZusInfo),
              OFENIX_FELD(ZugBedarfKompensieren))

// Connection component WAK of an appliance.
struct TWAKE {
    TCheckWert Vorh;
    TAuswahl Hersteller;
    TAuswahl Typ;
    // Subscripted by load stage, unlike the single Zeta of TWT and TRSS.
    rtl::Array<TRealWert, 1, 2> Zeta;
    TString HerstInfo;
    TString HerstZusInfo;
    TString TypInfo;
    TString TypZusInfo;
};
OFENIX_RECORD(TWAKE,
              OFENIX_FELD(Vorh),
              OFENIX_FELD(Hersteller),
              OFENIX_FELD(Typ),
              OFENIX_FELD(Zeta),
              OFENIX_FELD(HerstInfo),
              OFENIX_FELD(HerstZusInfo),
              OFENIX_FELD(TypInfo),
              OFENIX_FELD(TypZusInfo))

// Check valve (back-flow preventer) of an appliance.
struct TRSS {
    TCheckWert Vorh;
    TCheckWert ImWErz;
    TAuswahl Hersteller;
    TAuswahl Typ;
    TAuswahl AlterZetaDP;
    TRealWert Zeta;
    // A single value here, without the load-stage index that dP has in TWT.
    TRealWert dP;
    rtl::Array<TRealWert, 0, 4> a;
    TString HerstInfo;
    TString HerstZusInfo;
    TString TypInfo;
    TString TypZusInfo;
};
OFENIX_RECORD(TRSS,
              OFENIX_FELD(Vorh),
              OFENIX_FELD(ImWErz),
              OFENIX_FELD(Hersteller),
              OFENIX_FELD(Typ),
              OFENIX_FELD(AlterZetaDP),
              OFENIX_FELD(Zeta),
              OFENIX_FELD(dP),
              OFENIX_FELD(a),
              OFENIX_FELD(HerstInfo),
              OFENIX_FELD(HerstZusInfo),
              OFENIX_FELD(TypInfo),
              OFENIX_FELD(TypZusInfo))

// One part of the heating-gas passes.
struct THGZE1 {
    TQuerschnittE QS;
    TRealWert L;
    // Only a selection, read through Nr; it has none of the further members of a TWidE.
    TAuswahl UeWid;
};
OFENIX_RECORD(THGZE1,
              OFENIX_FELD(QS),
              OFENIX_FELD(L),
              OFENIX_FELD(UeWid))

// Heating-gas passes of a tiled stove.
struct THGZE {
    TCheckWert Vorh;
    TAuswahl Bauart;
    TRealWert AntWaZO;
    TRealWert AbstZV;
    TAuswahl AbstZVGO;
    // A stored value of its own: nothing in this struct recomputes it when an entry of Zug
    // changes.
    TRealWert LGesamt;
    TQuerschnittE QSm;
    TQuerschnittE QS1;
    TQuerschnittE QS2;
    // Like the three members after it this is a selection, so its number is read from Nr.
    TAuswahl AnzK90;
    TAuswahl AnzB90;
    TAuswahl AnzK180;
    TAuswahl AnzT90;
    // The array has twenty entries whatever the stove needs, numbered from 1. Its size is
    // therefore the upper limit and does not tell how many parts are in use.
    rtl::Array<THGZE1, 1, 20> Zug;
};
OFENIX_RECORD(THGZE,
              OFENIX_FELD(Vorh),
              OFENIX_FELD(Bauart),
              OFENIX_FELD(AntWaZO),
              OFENIX_FELD(AbstZV),
              OFENIX_FELD(AbstZVGO),
              OFENIX_FELD(LGesamt),
              OFENIX_FELD(QSm),
              OFENIX_FELD(QS1),
              OFENIX_FELD(QS2),
              OFENIX_FELD(AnzK90),
              OFENIX_FELD(AnzB90),
              OFENIX_FELD(AnzK180),
              OFENIX_FELD(AnzT90),
              OFENIX_FELD(Zug))

// Component file of a heat generator: catalogue copy first, then the data in use.
struct TTempWerz {
    // Same type as WerzE, so an assignment in the wrong direction compiles and overwrites the
    // catalogue copy with the data in use.
    TWerzE WerzH;
    TWerzE WerzE;
};
// The entries keep the catalogue copy ahead of the data in use, as the struct does.
OFENIX_RECORD(TTempWerz,
              OFENIX_FELD(WerzH),
              OFENIX_FELD(WerzE))
// clang-format on

} // namespace ofenix
