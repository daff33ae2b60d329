// The system concept and the accessories that belong to the flue system as a whole.
#pragma once

#include "model/cross_section_records.h"
#include "model/record_fields.h"
#include "model/value_records.h"
#include "platform/rtl/array.h"

namespace ofenix {

// clang-format off

// Outlet position, as yes/no answers (TC) or as the dimensions mue...
struct TMuendung {
    // The yes/no answers and the mue dimensions are separate fields, so filling in one set does
    // not overwrite the other.
    TCheckWert H_GE_40;
    TCheckWert D_GE_230;
    TCheckWert W_GT_40;
    TCheckWert W_GT_25;
    TCheckWert M_First_VBR;
    TCheckWert S_GT_100;
    TCheckWert L_GT_15;
    TCheckWert HW_GT_10;
    TCheckWert BW_GT_30;
    TAuswahl Region;
    TRealWert PL;
    TRealWert mueH;
    TRealWert mueD;
    TRealWert mueW;
    TAuswahl mueVbr;
    TRealWert mueDFi;
    TRealWert mueL;
    TRealWert mueS0;
    TRealWert mueS1;
    TRealWert mueS2;
};
// The list names all fields of the struct in declaration order. A field added to the struct has to
// be added here as well, or code that works through the list will not see it.
OFENIX_RECORD(TMuendung,
              OFENIX_FELD(H_GE_40),
              OFENIX_FELD(D_GE_230),
              OFENIX_FELD(W_GT_40),
              OFENIX_FELD(W_GT_25),
              OFENIX_FELD(M_First_VBR),
              OFENIX_FELD(S_GT_100),
              OFENIX_FELD(L_GT_15),
              OFENIX_FELD(HW_GT_10),
              OFENIX_FELD(BW_GT_30),
              OFENIX_FELD(Region),
              OFENIX_FELD(PL),
              OFENIX_FELD(mueH),
              OFENIX_FELD(mueD),
              OFENIX_FELD(mueW),
              OFENIX_FELD(mueVbr),
              OFENIX_FELD(mueDFi),
              OFENIX_FELD(mueL),
              OFENIX_FELD(mueS0),
              OFENIX_FELD(mueS1),
              OFENIX_FELD(mueS2))

// Nozzle at the outlet.
struct TDuese {
    TAuswahl WidArt;
    TRealWert KonusWin;
    TRealWert Dh2_Dh1;
    TRealWert A2_A1;
};
OFENIX_RECORD(TDuese,
              OFENIX_FELD(WidArt),
              OFENIX_FELD(KonusWin),
              OFENIX_FELD(Dh2_Dh1),
              OFENIX_FELD(A2_A1))

// Chimney fan.
struct TSKV {
    TAuswahl Hersteller;
    TAuswahl Typ;
    TAuswahl Art;
    // Five coefficients with indexes 0 to 4. The other arrays in these records start at 1, so loop
    // bounds cannot be carried over.
    rtl::Array<TRealWert, 0, 4> a; // fan curve coefficients
    TRealWert Vmin0;
    TRealWert Vmax0;
    TCheckWert Regelbar;
    TRealWert DrehzahlBezug;
    TRealWert Drehzahl0;
    TRealWert DrehzahlMin;
    TRealWert DrehzahlMax;
    TRealWert Drehzahl;
    TRealWert D;
    // These four texts stand in the parameter order of P_HerstellerTexteLeeren, which empties such
    // a group together. All four have the same type, so the compiler does not notice swapped
    // arguments.
    TString HerstInfo;
    TString HerstZusInfo;
    TString TypInfo;
    TString TypZusInfo;
    TCheckWert DCheck;
    TRealWert Lp;
    TRealWert Omega;
    TCheckWert DichteAbhaengig;
};
// The coefficient array a is one entry in this list, although it holds five values.
OFENIX_RECORD(TSKV,
              OFENIX_FELD(Hersteller),
              OFENIX_FELD(Typ),
              OFENIX_FELD(Art),
              OFENIX_FELD(a),
              OFENIX_FELD(Vmin0),
              OFENIX_FELD(Vmax0),
              OFENIX_FELD(Regelbar),
              OFENIX_FELD(DrehzahlBezug),
              OFENIX_FELD(Drehzahl0),
              OFENIX_FELD(DrehzahlMin),
              OFENIX_FELD(DrehzahlMax),
              OFENIX_FELD(Drehzahl),
              OFENIX_FELD(D),
              OFENIX_FELD(HerstInfo),
              OFENIX_FELD(HerstZusInfo),
              OFENIX_FELD(TypInfo),
              OFENIX_FELD(TypZusInfo),
              OFENIX_FELD(DCheck),
              OFENIX_FELD(Lp),
              OFENIX_FELD(Omega),
              OFENIX_FELD(DichteAbhaengig))

// Extension piece of a flue-gas silencer.
struct TASDErweiterung {
    // An extension has a type but no manufacturer field of its own, and so only two of the four
    // information texts. The record must be defined before TASD, which holds three of them.
    TAuswahl Typ;
    TRealWert Zeta;
    TRealWert dP;
    TRealWert Daempfung;
    TString TypInfo;
    TString TypZusInfo;
};
OFENIX_RECORD(TASDErweiterung,
              OFENIX_FELD(Typ),
              OFENIX_FELD(Zeta),
              OFENIX_FELD(dP),
              OFENIX_FELD(Daempfung),
              OFENIX_FELD(TypInfo),
              OFENIX_FELD(TypZusInfo))

// Flue-gas silencer.
struct TASD {
    TAuswahl Hersteller;
    TAuswahl Typ;
    TAuswahl AlterZetaDP;
    TRealWert Zeta;
    TRealWert dP;
    TRealWert Rauhigkeit;
    TRealWert D;
    TRealWert L;
    TRealWert QNmin;
    TRealWert QNmax;
    TRealWert Daempfung;
    // Mounting place and section number are two fields and describe one position together, so a
    // change to one usually concerns the other.
    TAuswahl EinbauOrt;
    TAuswahl EinbauAbsNr;
    TString HerstInfo;
    TString HerstZusInfo;
    TString TypInfo;
    TString TypZusInfo;
    TRealWert Dvon;
    TRealWert Dbis;
    TCheckWert ErweiterungVorh;
    // Indexes run from 1 to 3. The records are there whether or not an extension is used;
    // ErweiterungVorh holds the answer to that.
    rtl::Array<TASDErweiterung, 1, 3> Erweiterung;
};
// The extensions appear here as the single field Erweiterung. A new field of an extension belongs
// in the list of TASDErweiterung, not in this one.
OFENIX_RECORD(TASD,
              OFENIX_FELD(Hersteller),
              OFENIX_FELD(Typ),
              OFENIX_FELD(AlterZetaDP),
              OFENIX_FELD(Zeta),
              OFENIX_FELD(dP),
              OFENIX_FELD(Rauhigkeit),
              OFENIX_FELD(D),
              OFENIX_FELD(L),
              OFENIX_FELD(QNmin),
              OFENIX_FELD(QNmax),
              OFENIX_FELD(Daempfung),
              OFENIX_FELD(EinbauOrt),
              OFENIX_FELD(EinbauAbsNr),
              OFENIX_FELD(HerstInfo),
              OFENIX_FELD(HerstZusInfo),
              OFENIX_FELD(TypInfo),
              OFENIX_FELD(TypZusInfo),
              OFENIX_FELD(Dvon),
              OFENIX_FELD(Dbis),
              OFENIX_FELD(ErweiterungVorh),
              OFENIX_FELD(Erweiterung))

// Secondary-air device.
struct TNLV {
    TAuswahl Hersteller;
    TAuswahl Typ;
    TAuswahl Gruppe;
    TAuswahl Gruppe2;
    // These are three separate fields, unlike the coefficient array of TSKV, so code cannot index
    // them in a loop.
    TRealWert a0;
    TRealWert a1;
    TRealWert a2;
    TRealWert PNL;
    TRealWert PNL0;
    TRealWert PNLmin;
    TRealWert PNLmax;
    // f_NlvAnAbschnitt reads this as a code: 12 is the chimney foot, and for other values the last
    // digit must equal the kind of the section.
    TAuswahl EinbauOrt;
    // Counts within the section kind named by EinbauOrt, not over all sections. For mounting place
    // 12 f_NlvAnAbschnitt does not read it.
    TAuswahl EinbauAbsNr;
    TString HerstInfo;
    TString HerstZusInfo;
    TString TypInfo;
    TString TypZusInfo;
};
OFENIX_RECORD(TNLV,
              OFENIX_FELD(Hersteller),
              OFENIX_FELD(Typ),
              OFENIX_FELD(Gruppe),
              OFENIX_FELD(Gruppe2),
              OFENIX_FELD(a0),
              OFENIX_FELD(a1),
              OFENIX_FELD(a2),
              OFENIX_FELD(PNL),
              OFENIX_FELD(PNL0),
              OFENIX_FELD(PNLmin),
              OFENIX_FELD(PNLmax),
              OFENIX_FELD(EinbauOrt),
              OFENIX_FELD(EinbauAbsNr),
              OFENIX_FELD(HerstInfo),
              OFENIX_FELD(HerstZusInfo),
              OFENIX_FELD(TypInfo),
              OFENIX_FELD(TypZusInfo))

// System concept: levels, appliances per level, sections, modes and the system-wide accessories.
struct TKonzepE {
    // The accessory records above are members by value, so their types must be complete before
    // this struct. They exist in every concept, used or not, which is why each has a Vorh flag
    // next to it.
    TString Beschreibung;
    TAuswahl xAnzE;
    // An entry of 203 splits into kind 2 (203 / 100) and 3 appliances (203 % 100). The number of
    // appliances must stay below 100, or it would spill over into the kind.
    rtl::Array<TAuswahl, 1, 30> AnzWiE; // per entry level: kind x 100 + number of appliances
    TAuswahl EFBnachTeil;
    TAuswahl LageVerlauf;
    TAuswahl Abgasanlage;
    TAuswahl HausIndustrie;
    TAuswahl Betriebsweise;
    TAuswahl BetriebsweiseW;
    TCheckWert Sanierung;
    TAuswahl Luftversorgung;
    TAuswahl Luftfuehrung;
    rtl::Array<TAuswahl, 1, 30> VerbSubAbs;
    TAuswahl SchoSubAbs;
    TCheckWert Verlaengerung;
    // The outlet and the air inlet use the same fitting record as the flow elements, with its own
    // count, kind, angle and zeta fields.
    TWidE MuendWid;
    TWidE LuftEinWid;
    TMuendung MuendungE;
    TCheckWert DueseVorh;
    TDuese Duese;
    TCheckWert SKVVorh;
    TSKV SKV;
    TCheckWert ASDVorh;
    // Take the number of silencers from here and not from the size of ASD, which is fixed. A loop
    // from 1 to this value runs zero times for -1.
    TAuswahl ASDAnzahl; // -1 none; all 31 records are stored regardless
    rtl::Array<TASD, 1, 31> ASD;
    // f_NLVVorhanden takes the value 2 as yes and also checks the edition. Ask that function
    // instead of reading the flag directly, otherwise the edition rule is skipped.
    TCheckWert NLVVorh;
    TNLV NLV;
};
// Nested records such as MuendungE, SKV and NLV are single entries here and bring their own field
// lists, so new fields inside them are added there.
OFENIX_RECORD(TKonzepE,
              OFENIX_FELD(Beschreibung),
              OFENIX_FELD(xAnzE),
              OFENIX_FELD(AnzWiE),
              OFENIX_FELD(EFBnachTeil),
              OFENIX_FELD(LageVerlauf),
              OFENIX_FELD(Abgasanlage),
              OFENIX_FELD(HausIndustrie),
              OFENIX_FELD(Betriebsweise),
              OFENIX_FELD(BetriebsweiseW),
              OFENIX_FELD(Sanierung),
              OFENIX_FELD(Luftversorgung),
              OFENIX_FELD(Luftfuehrung),
              OFENIX_FELD(VerbSubAbs),
              OFENIX_FELD(SchoSubAbs),
              OFENIX_FELD(Verlaengerung),
              OFENIX_FELD(MuendWid),
              OFENIX_FELD(LuftEinWid),
              OFENIX_FELD(MuendungE),
              OFENIX_FELD(DueseVorh),
              OFENIX_FELD(Duese),
              OFENIX_FELD(SKVVorh),
              OFENIX_FELD(SKV),
              OFENIX_FELD(ASDVorh),
              OFENIX_FELD(ASDAnzahl),
              OFENIX_FELD(ASD),
              OFENIX_FELD(NLVVorh),
              OFENIX_FELD(NLV))
// clang-format on

} // namespace ofenix
