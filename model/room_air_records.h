// Combustion air of an installation room: a small air network of supply-air ducts, openings,
// fans and rooms.
#pragma once

#include "model/cross_section_records.h"
#include "model/record_fields.h"
#include "model/value_records.h"
#include "platform/rtl/array.h"

namespace ofenix {

// clang-format off

// One section of a supply-air duct.
struct TLKanE {
    TAuswahl Hersteller;
    TAuswahl Typ;
    TAuswahl DANr;
    // A nested record, stored through its own field table; the generic writer needs a RecordInfoOf
    // for its type, as it does for the elements of Wid.
    TQuerschnittE QS;
    TAuswahl IWMat;
    TRealWert IWRauh;
    TRealWert H;
    TRealWert HX;
    TAuswahl HXFak;
    TRealWert L;
    rtl::Array<TWidE, 1, 9> Wid;
    rtl::Array<TRealWert, 1, 3> LenFKW;
    rtl::Array<TRealWert, 1, 3> AntFKW;
    TString HerstInfo;
    TString HerstZusInfo;
    TString TypInfo;
    TString TypZusInfo;
};
// The table, not the struct, decides what is stored: a member missing here is neither written nor
// read. Its order is the stored order, but reading matches by name, so moving an entry does not
// make older data unreadable. Renaming a member does change the stored name; data under the old
// name is then skipped as unknown and the member keeps its contents.
OFENIX_RECORD(TLKanE,
              OFENIX_FELD(Hersteller),
              OFENIX_FELD(Typ),
              OFENIX_FELD(DANr),
              OFENIX_FELD(QS),
              OFENIX_FELD(IWMat),
              OFENIX_FELD(IWRauh),
              OFENIX_FELD(H),
              OFENIX_FELD(HX),
              OFENIX_FELD(HXFak),
              OFENIX_FELD(L),
              OFENIX_FELD(Wid),
              OFENIX_FELD(LenFKW),
              OFENIX_FELD(AntFKW),
              OFENIX_FELD(HerstInfo),
              OFENIX_FELD(HerstZusInfo),
              OFENIX_FELD(TypInfo),
              OFENIX_FELD(TypZusInfo))

// Air opening.
struct TOeffE {
    // This record is used both for the openings of a room (RLOeffE) and for those of a duct
    // (LKanOeffE), so a change to its fields alters the stored form of both.
    TQuerschnittE QS;
    TAuswahl IWMat;
    TRealWert IWRauh;
    TRealWert L;
    TCheckWert OeffIdentKan;
};
OFENIX_RECORD(TOeffE,
              OFENIX_FELD(QS),
              OFENIX_FELD(IWMat),
              OFENIX_FELD(IWRauh),
              OFENIX_FELD(L),
              OFENIX_FELD(OeffIdentKan))

// Fan in the air network.
struct TGeblE {
    TAuswahl HerstellerTyp;
    TRealWert Volstrom;
    TCheckWert Verriegelt;
};
// OFENIX_FELD refers to the alias Rec that OFENIX_RECORD sets up for the struct, so the entries
// only compile inside this macro.
OFENIX_RECORD(TGeblE,
              OFENIX_FELD(HerstellerTyp),
              OFENIX_FELD(Volstrom),
              OFENIX_FELD(Verriegelt))

// Further fireplace in a room.
struct TZusFeuE {
    // A TAuswahl field also accepts data stored as a check value: the value becomes the number and
    // the text is empty. Other stored types leave the field untouched.
    TAuswahl Anzahl;
    TAuswahl Kategorie;
    TAuswahl Hersteller;
    TAuswahl UeNaHersteller;
    TString UeNaHerstellerS;
    TAuswahl Typ;
    TRealWert QN;
    TAuswahl OKSeiten;
    TAuswahl OKOeForm;
    TRealWert OKOeH;
    TRealWert OKOeAF;
    TAuswahl OKBoForm;
    TRealWert OKBoA;
    TRealWert OKBoB;
    TString HerstInfo;
    TString HerstZusInfo;
    TString TypInfo;
    TString TypZusInfo;
    TRealWert VVbrLuft;
};
OFENIX_RECORD(TZusFeuE,
              OFENIX_FELD(Anzahl),
              OFENIX_FELD(Kategorie),
              OFENIX_FELD(Hersteller),
              OFENIX_FELD(UeNaHersteller),
              OFENIX_FELD(UeNaHerstellerS),
              OFENIX_FELD(Typ),
              OFENIX_FELD(QN),
              OFENIX_FELD(OKSeiten),
              OFENIX_FELD(OKOeForm),
              OFENIX_FELD(OKOeH),
              OFENIX_FELD(OKOeAF),
              OFENIX_FELD(OKBoForm),
              OFENIX_FELD(OKBoA),
              OFENIX_FELD(OKBoB),
              OFENIX_FELD(HerstInfo),
              OFENIX_FELD(HerstZusInfo),
              OFENIX_FELD(TypInfo),
              OFENIX_FELD(TypZusInfo),
              OFENIX_FELD(VVbrLuft))

// Further exhaust device in a room.
struct TZusAblE {
    TAuswahl Anzahl;
    TAuswahl Kategorie;
    TAuswahl HerstellerTyp;
    TRealWert Volstrom;
};
OFENIX_RECORD(TZusAblE,
              OFENIX_FELD(Anzahl),
              OFENIX_FELD(Kategorie),
              OFENIX_FELD(HerstellerTyp),
              OFENIX_FELD(Volstrom))

// How an air opening is calculated.
struct TOeffBerE {
    TAuswahl OeffBerAuswahl;
    TRealWert KippFenBreite;
    TRealWert KippFenHoehe;
    TRealWert KippFenSpalt;
};
// When a field is added, older data lacks it and reading leaves the member as it was. The caller
// should therefore read into a freshly initialised record, or values from a previous one remain.
OFENIX_RECORD(TOeffBerE,
              OFENIX_FELD(OeffBerAuswahl),
              OFENIX_FELD(KippFenBreite),
              OFENIX_FELD(KippFenHoehe),
              OFENIX_FELD(KippFenSpalt))

// Tilted window.
struct TKippFenE {
    // Three of these names also occur in TOeffBerE. They do not collide, since stored names are
    // looked up within the table of their own record.
    TRealWert KippFenBreite;
    TRealWert KippFenHoehe;
    TRealWert KippFenSpalt;
    TRealWert KippFenVolstrom;
};
OFENIX_RECORD(TKippFenE,
              OFENIX_FELD(KippFenBreite),
              OFENIX_FELD(KippFenHoehe),
              OFENIX_FELD(KippFenSpalt),
              OFENIX_FELD(KippFenVolstrom))

// One room of the air network.
struct TRaumE {
    TAuswahl RBezE;
    TRealWert RXE;
    TRealWert RYE;
    TRealWert RZE;
    TRealWert RAE;
    TRealWert RVolE;
    // The stored name keeps the lower-case x, but reading ignores case. Member names within one
    // record must therefore differ by more than case.
    TAuswahl xRFenE;
    TCheckWert xRFenVorhE;
    TAuswahl RVerbArtE;
    TCheckWert RVerbTuerOffen;
    TAuswahl RVerbZuE;
    TAuswahl RZulArtE;
    TAuswahl RAblArtE;
    // Each element of the arrays in this struct is written, used or not. One room thus always
    // carries 2 + 2 + 2 + 2 + 3 = 11 nested records, and the ten rooms of TLvbE carry 110.
    rtl::Array<TZusFeuE, 1, 2> RZusFeuE;
    rtl::Array<TOeffE, 1, 2> RLOeffE;
    rtl::Array<TOeffBerE, 1, 2> RLOeffBerE;
    rtl::Array<TZusAblE, 1, 2> RZusAblE;
    TCheckWert RKippFenVorhE;
    TAuswahl RKippFenAnzE;
    rtl::Array<TKippFenE, 1, 3> RKippFenE;
};
OFENIX_RECORD(TRaumE,
              OFENIX_FELD(RBezE),
              OFENIX_FELD(RXE),
              OFENIX_FELD(RYE),
              OFENIX_FELD(RZE),
              OFENIX_FELD(RAE),
              OFENIX_FELD(RVolE),
              OFENIX_FELD(xRFenE),
              OFENIX_FELD(xRFenVorhE),
              OFENIX_FELD(RVerbArtE),
              OFENIX_FELD(RVerbTuerOffen),
              OFENIX_FELD(RVerbZuE),
              OFENIX_FELD(RZulArtE),
              OFENIX_FELD(RAblArtE),
              OFENIX_FELD(RZusFeuE),
              OFENIX_FELD(RLOeffE),
              OFENIX_FELD(RLOeffBerE),
              OFENIX_FELD(RZusAblE),
              OFENIX_FELD(RKippFenVorhE),
              OFENIX_FELD(RKippFenAnzE),
              OFENIX_FELD(RKippFenE))

// Combustion air of one installation room.
struct TLvbE {
    TCheckWert MitBezugsWerz;
    TAuswahl xARKategorie;
    TAuswahl LvbKategorie;
    TCheckWert NutzEinhAngegeben;
    TCheckWert Vbrluftnachweis;
    TAuswahl Nutzungseinheit;
    TString Nutzer;
    TCheckWert MitPLBer;
    // Has the same bounds, 1..3, as the first index of LKanE and LKanOeffE.
    rtl::Array<TAuswahl, 1, 3> LKSubAbs;
    // Stored as one two-dimensional array with the section running fastest: [1][1], [1][2],
    // [1][3], [2][1] and so on, nine records in all. A third directly nested array would fail the
    // static_assert in TypOf, but arrays inside the element record are fine: the nine Wid entries
    // of each section give 81 in total.
    rtl::Array<rtl::Array<TLKanE, 1, 3>, 1, 3> LKanE; // duct, then section
    // The outer array gives the first index, so [3][2] is the last element and [2][3] is out of
    // range. Swapping the two bounds would exchange duct and opening in the stored form.
    rtl::Array<rtl::Array<TOeffE, 1, 2>, 1, 3> LKanOeffE; // duct, then opening
    rtl::Array<TGeblE, 1, 2> LGeblE;
    // Held by value, so TRaumE and the records inside it must be fully defined above this struct.
    rtl::Array<TRaumE, 1, 10> RaumE;
    TRealWert dPLBasis;
};
// Writes the whole tree: the schema and value writers descend from this table into those of the
// nested records, so a change to one of them also changes the stored form of TLvbE. The macro also
// defines f_SchemaTLvbE, whose text is built once and then reused, and f_WerteTLvbE, which builds
// the values anew on each call.
OFENIX_RECORD(TLvbE,
              OFENIX_FELD(MitBezugsWerz),
              OFENIX_FELD(xARKategorie),
              OFENIX_FELD(LvbKategorie),
              OFENIX_FELD(NutzEinhAngegeben),
              OFENIX_FELD(Vbrluftnachweis),
              OFENIX_FELD(Nutzungseinheit),
              OFENIX_FELD(Nutzer),
              OFENIX_FELD(MitPLBer),
              OFENIX_FELD(LKSubAbs),
              OFENIX_FELD(LKanE),
              OFENIX_FELD(LKanOeffE),
              OFENIX_FELD(LGeblE),
              OFENIX_FELD(RaumE),
              OFENIX_FELD(dPLBasis))
// clang-format on

} // namespace ofenix
