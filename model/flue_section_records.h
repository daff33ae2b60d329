// Flue sections (construction and geometry), junctions and breeches pieces. Arrays 1..2 of the
// construction are indexed by cross-section: 1 the inner pipe, 2 the outer pipe or shaft.
#pragma once

#include "model/cross_section_records.h"
#include "model/record_fields.h"
#include "model/value_records.h"
#include "platform/rtl/array.h"

namespace ofenix {

// clang-format off

// Construction of a flue section.
struct TAKManE {
    // A flag says yes with Wert 2, the value model_services.cpp tests such flags against, so a
    // test for non-zero is not the same question. The other members keep their values whatever
    // stands here.
    TCheckWert Vorh;
    // Example: 6001 has units digit 1 and thousands digit 6, so both cross-sections exist, and by
    // the test in QuerschnittIstSchacht (6 to 8) the outer one is a shaft. With 6000 there is no
    // inner pipe and the flue gas runs in cross-section 2.
    TAuswahl Kategorie; // units digit: inner pipe, thousands digit: outer pipe or shaft
    TAuswahl Hersteller;
    TAuswahl UeNaHerNr;
    TAuswahl Typ;
    rtl::Array<TQuerschnittE, 1, 2> QS;
    // Chosen per cross-section, so the two may differ: with MArt[1] at 2 and MArt[2] at another
    // code, the inner wall comes from Mantel[1] and the outer one from the layers in Schicht[2].
    // Both forms are stored either way, so read MArt before using one.
    rtl::Array<TAuswahl, 1, 2> MArt; // 2: the wall is `Mantel`, otherwise the layers of `Schicht`
    rtl::Array<TMantelE, 1, 2> Mantel;
    // Schicht[2][3] is the third layer of the outer cross-section; swapping the subscripts stays
    // within bounds for low numbers and reads another layer.
    rtl::Array<rtl::Array<TSchichtE, 1, 6>, 1, 2> Schicht; // cross-section, then layer
    TRealWert Dmin;
    TRealWert Dmax;
    // The cross-section number from the service AbgasQuerschnittNr fits as index here, except its
    // 0, which stands for no cross-section and lies outside 1..2.
    rtl::Array<TRealWert, 1, 2> IWRauh;
    TAuswahl Klassifiz;
    // Code 1 makes the classification cover both cross-sections, but only when Kategorie has both
    // digits above 0; AbsKlassifizGesamt tests the two together.
    TAuswahl KlassifizFuer;
    TAuswahl KlassifizTeil;
    TRealWert Tmax;
    TAuswahl NPH;
    TAuswahl FU;
    TAuswahl FUPellets;
    TAuswahl Korr;
    TAuswahl RussB;
    TAuswahl XC;
    TAuswahl XTR;
    TAuswahl XL;
    TAuswahl XV;
    TAuswahl XLMat;
    TAuswahl XLDicke;
    TAuswahl XOrt;
    TAuswahl XBrand;
    TAuswahl XAussen;
    TString XCE;
    TAuswahl XXL;
    // This text and the two after it are stored apart from Zulassungen, ZulGegenstand and
    // ZulGueltigBis below; changing one set leaves the other as it is.
    TString XXZulassung;
    TString XXZulGegenstand;
    TString XXZulGueltigBis;
    TRealWert iGeoDicke;
    TRealWert iMufDicke;
    TAuswahl DANr;
    TAuswahl RiSpaMatE;
    TRealWert RiSpaWLZ;
    TString Zulassungen;
    TString ZulGegenstand;
    TString ZulGueltigBis;
    TString ZulassungenX;
    // These four texts recur under the same names in TWerzE, TWT, TWAKE and TRSS.
    TString HerstInfo;
    TString HerstZusInfo;
    TString TypInfo;
    TString TypZusInfo;
    TAuswahl Betriebsweise;
    TAuswahl SpezWidANr;
};
// The list names the members in declaration order and is not derived from the struct, so a new
// member needs an entry here as well.
OFENIX_RECORD(TAKManE,
              OFENIX_FELD(Vorh),
              OFENIX_FELD(Kategorie),
              OFENIX_FELD(Hersteller),
              OFENIX_FELD(UeNaHerNr),
              OFENIX_FELD(Typ),
              OFENIX_FELD(QS),
              OFENIX_FELD(MArt),
              OFENIX_FELD(Mantel),
              OFENIX_FELD(Schicht),
              OFENIX_FELD(Dmin),
              OFENIX_FELD(Dmax),
              OFENIX_FELD(IWRauh),
              OFENIX_FELD(Klassifiz),
              OFENIX_FELD(KlassifizFuer),
              OFENIX_FELD(KlassifizTeil),
              OFENIX_FELD(Tmax),
              OFENIX_FELD(NPH),
              OFENIX_FELD(FU),
              OFENIX_FELD(FUPellets),
              OFENIX_FELD(Korr),
              OFENIX_FELD(RussB),
              OFENIX_FELD(XC),
              OFENIX_FELD(XTR),
              OFENIX_FELD(XL),
              OFENIX_FELD(XV),
              OFENIX_FELD(XLMat),
              OFENIX_FELD(XLDicke),
              OFENIX_FELD(XOrt),
              OFENIX_FELD(XBrand),
              OFENIX_FELD(XAussen),
              OFENIX_FELD(XCE),
              OFENIX_FELD(XXL),
              OFENIX_FELD(XXZulassung),
              OFENIX_FELD(XXZulGegenstand),
              OFENIX_FELD(XXZulGueltigBis),
              OFENIX_FELD(iGeoDicke),
              OFENIX_FELD(iMufDicke),
              OFENIX_FELD(DANr),
              OFENIX_FELD(RiSpaMatE),
              OFENIX_FELD(RiSpaWLZ),
              OFENIX_FELD(Zulassungen),
              OFENIX_FELD(ZulGegenstand),
              OFENIX_FELD(ZulGueltigBis),
              OFENIX_FELD(ZulassungenX),
              OFENIX_FELD(HerstInfo),
              OFENIX_FELD(HerstZusInfo),
              OFENIX_FELD(TypInfo),
              OFENIX_FELD(TypZusInfo),
              OFENIX_FELD(Betriebsweise),
              OFENIX_FELD(SpezWidANr))

// Geometry of a flue section.
struct TAKGeoE {
    TRealWert H;
    TRealWert HX;
    TAuswahl HXFak;
    TRealWert L;
    rtl::Array<TWidE, 1, 9> Wid;
    // The index is the ambient zone, not the cross-section, so it runs to 3.
    rtl::Array<TRealWert, 1, 3> LenFKW; // per ambient zone: 1 in the open, 2 unheated, 3 heated
    rtl::Array<TRealWert, 1, 3> AntFKW;
    TRealWert HXvorNLV;
    TRealWert HXnachNLV;
    TRealWert LvorNLV;
    TRealWert LnachNLV;
};
OFENIX_RECORD(TAKGeoE,
              OFENIX_FELD(H),
              OFENIX_FELD(HX),
              OFENIX_FELD(HXFak),
              OFENIX_FELD(L),
              OFENIX_FELD(Wid),
              OFENIX_FELD(LenFKW),
              OFENIX_FELD(AntFKW),
              OFENIX_FELD(HXvorNLV),
              OFENIX_FELD(HXnachNLV),
              OFENIX_FELD(LvorNLV),
              OFENIX_FELD(LnachNLV))

// Junction node.
struct TKnoE {
    TCheckWert LAVorh;
    TAuswahl LALage;
    // The kind code is Wid.Art.Nr; at node 1, codes 50 to 59 count as a connection through a
    // fitting. A node number is turned into a record index by f_KnotenSatz before KnoE is
    // subscripted.
    TWidE Wid;
};
OFENIX_RECORD(TKnoE,
              OFENIX_FELD(LAVorh),
              OFENIX_FELD(LALage),
              OFENIX_FELD(Wid))

// Breeches piece.
struct THoStE {
    TAuswahl Lage;
    TAuswahl Art;
    TRealWert Win;
    TRealWert Zeta;
};
OFENIX_RECORD(THoStE,
              OFENIX_FELD(Lage),
              OFENIX_FELD(Art),
              OFENIX_FELD(Win),
              OFENIX_FELD(Zeta))

// Component file of a connecting piece or chimney section: catalogue copy first.
struct TTempAKMan {
    // Both members have the same type, so the compiler does not notice when the catalogue copy and
    // the other record are mixed up.
    TAKManE AKManH;
    TAKManE AKManE;
};
OFENIX_RECORD(TTempAKMan,
              OFENIX_FELD(AKManH),
              OFENIX_FELD(AKManE))
// clang-format on

} // namespace ofenix
