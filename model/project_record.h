// The project record: the whole open project as the pages edit it and a project file stores
// it. There is one, in static storage, reached through `EDaten`; it is made at its first use.
#pragma once

#include "model/address_records.h"
#include "model/check_records.h"
#include "model/common_data.h"
#include "model/concept_records.h"
#include "model/cross_section_records.h"
#include "model/flue_section_records.h"
#include "model/heat_generator_records.h"
#include "model/record_fields.h"
#include "model/room_air_records.h"
#include "model/value_records.h"
#include "platform/rtl/array.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace ofenix {

// clang-format off

// Which elements share each data record: element string n lists, one code character per
// element number, the elements that use record n; the counts say how many records are in use.
struct TE2B {
    rtl::Array<TE2BVar, 1, 30> WerzES;   // appliances on WerzE/WerzH
    rtl::Array<TE2BVar, 1, 95> WAKES;    // appliances on WAKE
    rtl::Array<TE2BVar, 1, 30> WARaumES; // appliances in LvbE
    rtl::Array<TE2BVar, 1, 62> VManES;   // connecting pieces on AKManE/AKManH at record + 33
    rtl::Array<TE2BVar, 1, 62> VGeoES;   // connecting pieces on AKGeoE at record + 33
    rtl::Array<TE2BVar, 1, 33> SManES;   // chimney sections on AKManE/AKManH
    rtl::Array<TE2BVar, 1, 33> SGeoES;   // chimney sections on AKGeoE
    rtl::Array<TE2BVar, 1, 60> KnoES;    // nodes on KnoE
    std::int32_t WerzEN;
    std::int32_t WAKEN;
    std::int32_t WARaumEN;
    std::int32_t VManEN;
    std::int32_t VGeoEN;
    std::int32_t SManEN;
    std::int32_t SGeoEN;
    std::int32_t KnoEN;
};
OFENIX_RECORD(TE2B,
              OFENIX_FELD(WerzES),
              OFENIX_FELD(WAKES),
              OFENIX_FELD(WARaumES),
              OFENIX_FELD(VManES),
              OFENIX_FELD(VGeoES),
              OFENIX_FELD(SManES),
              OFENIX_FELD(SGeoES),
              OFENIX_FELD(KnoES),
              OFENIX_FELD(WerzEN),
              OFENIX_FELD(WAKEN),
              OFENIX_FELD(WARaumEN),
              OFENIX_FELD(VManEN),
              OFENIX_FELD(VGeoEN),
              OFENIX_FELD(SManEN),
              OFENIX_FELD(SGeoEN),
              OFENIX_FELD(KnoEN))

// Heat generators and rooms count from 1. Flue sections share one index 0..95: chimney
// section n is n (33 the extension piece), connecting piece n is n + 33. The E arrays hold
// the data in use, the H arrays at the same index the catalogue data of the chosen product.
struct TEDaten {
    TCommonData0 ComData0;
    TCommonData1 ComData1;
    TCommonData2 ComData2;
    TCommonData3 ComData3;
    TE2B E2B;
    TE2B E2B0; // stored and loaded only
    TAdrE AdrE;
    TUmgE UmgE;
    TNL NL;
    TKonzepE KonzepE;
    rtl::Array<TCheckWert, 1, 30> WerzIstAngeschlossen;
    rtl::Array<TWerzE, 1, 30> WerzE;
    rtl::Array<TWerzE, 1, 30> WerzH;
    rtl::Array<TWT, 1, 30> WTE;
    rtl::Array<TRSS, 1, 30> RSSE;
    rtl::Array<TWAKE, 1, 30> WAKE;
    rtl::Array<THGZE, 1, 30> HGZE;
    rtl::Array<TAKManE, 0, 95> AKManE;
    rtl::Array<TAKManE, 0, 95> AKManH;
    rtl::Array<TAKGeoE, 0, 95> AKGeoE;
    TCheckWert SObfGanzFrei;
    rtl::Array<TRealWert, 1, 3> SLenFKW; // per ambient zone: 1 open, 2 unheated, 3 heated
    rtl::Array<TRealWert, 1, 3> SAntFKW;
    TRealWert SObfHausKontakt;
    TAuswahl SHausKontakt;
    TCheckWert SVObfGanzFrei;
    rtl::Array<TCheckWert, 1, 3> xSZusSchichtVorh;
    TCheckWert SZusSchichtImFreienBekannt;
    TCheckWert SZusSchichtImFreienWDW01;
    rtl::Array<rtl::Array<TSchichtE, 1, 6>, 1, 3> SZusSchicht; // zone, then layer
    TRealWert HueS;
    rtl::Array<TKnoE, 1, 60> KnoE;
    TAuswahl SKno1AMTE;
    TCheckWert SFundamentE;
    THoStE SHoStE;
    rtl::Array<THoStE, 1, 30> XHoStE;
    TAuswahl LvbAuswahl;
    rtl::Array<TLvbE, 1, 30> LvbE;
    rtl::Array<std::int32_t, 0, 95> xLRVorhB;
    rtl::Array<std::int32_t, 0, 95> RiSpaMatB;
    TRuBE RuBE;
    TObTE ObTE;
    TCheckWert VerbstVorhanden;
    TAuswahl KlassNorm;
    TRealWert SBauhoehe;
    TRealWert SBaulaenge;
    TRealWert SchoL0;
};
OFENIX_RECORD(TEDaten,
              OFENIX_FELD(ComData0),
              OFENIX_FELD(ComData1),
              OFENIX_FELD(ComData2),
              OFENIX_FELD(ComData3),
              OFENIX_FELD(E2B),
              OFENIX_FELD(E2B0),
              OFENIX_FELD(AdrE),
              OFENIX_FELD(UmgE),
              OFENIX_FELD(NL),
              OFENIX_FELD(KonzepE),
              OFENIX_FELD(WerzIstAngeschlossen),
              OFENIX_FELD(WerzE),
              OFENIX_FELD(WerzH),
              OFENIX_FELD(WTE),
              OFENIX_FELD(RSSE),
              OFENIX_FELD(WAKE),
              OFENIX_FELD(HGZE),
              OFENIX_FELD(AKManE),
              OFENIX_FELD(AKManH),
              OFENIX_FELD(AKGeoE),
              OFENIX_FELD(SObfGanzFrei),
              OFENIX_FELD(SLenFKW),
              OFENIX_FELD(SAntFKW),
              OFENIX_FELD(SObfHausKontakt),
              OFENIX_FELD(SHausKontakt),
              OFENIX_FELD(SVObfGanzFrei),
              OFENIX_FELD(xSZusSchichtVorh),
              OFENIX_FELD(SZusSchichtImFreienBekannt),
              OFENIX_FELD(SZusSchichtImFreienWDW01),
              OFENIX_FELD(SZusSchicht),
              OFENIX_FELD(HueS),
              OFENIX_FELD(KnoE),
              OFENIX_FELD(SKno1AMTE),
              OFENIX_FELD(SFundamentE),
              OFENIX_FELD(SHoStE),
              OFENIX_FELD(XHoStE),
              OFENIX_FELD(LvbAuswahl),
              OFENIX_FELD(LvbE),
              OFENIX_FELD(xLRVorhB),
              OFENIX_FELD(RiSpaMatB),
              OFENIX_FELD(RuBE),
              OFENIX_FELD(ObTE),
              OFENIX_FELD(VerbstVorhanden),
              OFENIX_FELD(KlassNorm),
              OFENIX_FELD(SBauhoehe),
              OFENIX_FELD(SBaulaenge),
              OFENIX_FELD(SchoL0))
// clang-format on

// The one project record of the process, used as a pointer that never changes. The record
// is made at its first use, not at program start: its megabytes are then built after the
// program's first window is up, when the start lays out the new project.
class TProjektSatz {
  public:
    TEDaten* operator->() const { return Satz(); }
    TEDaten& operator*() const { return *Satz(); }
    operator TEDaten*() const { return Satz(); }

  private:
    static TEDaten* Satz() {
        TEDaten* s = Zeiger;
        return s ? s : Machen();
    }
    static TEDaten* Machen();
    static TEDaten* Zeiger; // nullptr until made
};
inline constexpr TProjektSatz EDaten{};

// Designation of the open project as the main window's caption shows it; the file layer
// sets it when a project is opened or saved.
extern TString ProjektBez;
// File name of the open project without folder and extension; empty for a new project.
extern TString ProjektDatei;
// Path of the open project's file, beside which the output goes to files; empty for a new
// project.
extern std::string ProjektDateiPfad;
// Counts the projects opened or made new in this process: state kept for one project (the
// list of a cross-section search) compares it to tell that another project replaced it.
extern std::uint32_t ProjektWechsel;

// The stored form of a project: schema item, then value item.
std::string f_ProjektDaten(const TEDaten& r);
// Reads a stored project field by field; fields the data lacks keep their values. False,
// and `r` unchanged, when the stored form is damaged or holds no record.
bool P_ProjektAusDaten(TEDaten& r, std::string_view daten);
// The stored project would be read without damage; nothing is read.
bool f_ProjektDatenLesbar(std::string_view daten);
// P_ProjektAusDaten for data that f_ProjektDatenLesbar accepted: not checked again.
bool P_ProjektAusGeprueftenDaten(TEDaten& r, std::string_view daten);

} // namespace ofenix
