// The calculation data: everything a flue-gas calculation produces. One result block per
// system (calculation variant 0..123) with the geometry, topology, flow state and results
// of every segment, then the data shared by all systems. A block is about 1.5 MB, so it
// is allocated when first written; a program that never calculates holds none. It sits
// below the component models, which fill parts of it (the combustion-air networks, the
// tiled-stove fireboxes) and read the run's state; the calculation fills the rest.
//
// Units: m, m², K, Pa (positive draught = negative pressure against ambient), kg/s, m/s,
// kg/m³. [j] is the case index: 0 the pressure condition, 1 the temperature condition.
#pragma once

#include "model/calc_records.h"
#include "platform/rtl/array.h"
#include "platform/rtl/first_use.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <string_view>

namespace ofenix {

inline constexpr int SystemeMax = 123;  // systems 0..123
inline constexpr int SegmenteMax = 950; // segments 1..950 per side; 0 is a dummy
inline constexpr int LuftGeoMax = 185;  // segment-table entries 0..185

using TFall = rtl::Array<double, 0, 1>;  // one value per case index
using TStufe = rtl::Array<double, 1, 2>; // per load stage: 1 smallest output, 2 nominal

// A short string of at most N characters; longer texts are cut when stored.
template <std::size_t N> struct TKurzText {
    std::uint8_t Laenge = 0;
    std::array<char, N> Zeichen{};

    void Setzen(std::string_view t) {
        Laenge = static_cast<std::uint8_t>(t.size() < N ? t.size() : N);
        for (std::size_t i = 0; i < Laenge; ++i)
            Zeichen[i] = t[i];
    }
    std::string_view Text() const { return {Zeichen.data(), Laenge}; }
};

// Data of one heat generator for a system.
struct TBWerz {
    std::int32_t Brennstoff = 0;
    std::int32_t AnzahlStufen = 0; // 2 with a smallest-output stage
    TStufe CO2;
    TStufe Massenstrom;
    TStufe T;
    TStufe Zugbedarf;
    TStufe MaxDruck;
    TStufe KondensGrad;
    TStufe WTKondensGrad;
    TStufe RelFeuchte;
    TStufe Wassergehalt;
    TStufe RFeucht;
    double AAustritt = 0; // outlet area of the heat generator
    double AVerb = 0;     // area of its first connecting piece
    double ALuftAustritt = 0;
    double ALuft = 0;
    rtl::Array<double, 1, 4> Koeff; // c_p coefficients of the fuel
    rtl::Array<double, 1, 2> Brennstoffwerte;
    double ZetaUebergang = 0;
    double ZetaLuftUebergang = 0;
    std::uint8_t MitWAKE = 0;
    double WAKEZeta = 0;
    double WAKEWert = 0;
};

// State of one heat generator in the network iteration.
struct TBIteration {
    double Massenstrom = 0;
    double XAlt = 0;
    double ResAlt = 0;
    double X = 0;
    double Res = 0;
    double CO2 = 0;
    double T = 0;
    double PW = 0;     // draught requirement
    double PWKorr = 0; // positive-pressure corrections, 0.1 Pa steps
    double PDiffKorr = 0;
    double PZVorh = 0;          // available draught at its first segment
    double PL = 0;              // air-supply pressure difference
    std::uint8_t ZugMangel = 0; // a draught aid gets less than it requires
    double Lastverhaeltnis = 0; // iterated / nominal mass flow
    double Luftverhaeltnis = 0; // actual / nominal flow of the heat generators of its room
    double PUebergang = 0;
    double SUebergang = 0;
    double PGUebergang = 0;
    double R = 0;
    double H2O = 0;
};

// The heat generator's non-return device.
struct TBRSSEWerte {
    double Massenstrom = 0;
    double Dichte = 0;
    double Volumenstrom = 0;
    double Druckverlust = 0;
    double Temperatur = 0;
};

// One section (by section index) or air duct (by segment-table index).
struct TBGeometrie {
    std::int32_t ZugZahl = 0; // parallel flues
    double A = 0;
    double U = 0;
    double Dh = 0;
    double Formbeiwert = 0;
    double Rauhigkeit = 0;
    double H = 0; // effective height
    double L = 0;
    double Zeta = 0;                 // sum of fitting coefficients
    rtl::Array<double, 1, 3> Anteil; // shares in the zones open, unheated, heated
    double Tu = 0;                   // ambient temperature for the inner wall temperature
};

// Outer heat transfer and temperatures of one section.
struct TBAussen {
    double Dha = 0;
    double RZusatz = 0;
    double RWandDruck = 0;
    double AlphaADruck = 0;
    double DhaDruck = 0;
    TFall K;       // heat transmission at the outlet
    TFall TOb;     // flue-gas temperature at the outlet
    TFall TIob;    // inner wall temperature at the outlet
    double TP = 0; // dew point
};

// Topology of one segment.
struct TBLage {
    std::int32_t Abschnitt = 0; // segment-table index of its section or air duct
    std::int32_t Vorgaenger = 0;
    std::int32_t Nachfolger = 0; // 0 at the ends
    std::int32_t Knoten = 0;
    char KnotenArt = 0;
    std::int32_t FolgeKnoten = 0;
    char FolgeKnotenArt = 0;
    std::int32_t Luftraumart = 0;
    std::int32_t Spaltart = 0;
    double H = 0;
    double L = 0;
    double Zeta = 0;
    rtl::Array<double, 1, 3> Anteil;
    std::int32_t ASD = 0; // silencer on this segment, -1 none
    double ZetaASD = 0;
    double PASD = 0;
};

// One segment.
struct TBSegment {
    double Tu = 0; // ambient temperature for case 1
    double ZetaSumme = 0;
    TFall RhoM;
    TFall RhoE;
    TFall RhoA;
    double Psi = 0;
    double PsiGlatt = 0;
    double PVerlust = 0;       // weighted pressure terms
    double PAuftrieb = 0;      // at the last segment with the chimney fan's pressure
    double PZVorh = 0;         // draught available at the inlet
    double PZErf = 0;          // pressure required at the inlet
    double PAuftriebSumme = 0; // this and all following segments
    double CO2 = 0;
    double H2O = 0;
    double Massenstrom = 0;
    rtl::Array<double, 1, 4> Koeff;
    TFall Cp;
    rtl::Array<double, 1, 2> Brennstoffwerte;
    double R = 0;
    TFall TE;
    TFall TA;
    TFall TM;
    TFall WM;
    TFall WE;
    TFall WA;
    double RWand = 0;
    double AlphaA = 0;
    double RAussen = 0;
    TFall RGesamt;
    TFall K;
    TFall NTU;
    double Lambda = 0;
    double Eta = 0;
    double Pr = 0;
    double Re = 0;
    double Nu = 0;
    double AlphaI = 0;
    double S57 = 0; // safety factors of the three velocity terms
    double S58 = 0;
    double S59 = 0;
    double PGZwischen = 0; // previous outlet to this inlet
    double PGInnen = 0;    // inlet to outlet
    double PGMittel = 0;   // this mean to the next mean
    double S68 = 0;
    double SE = 0;
    double S70 = 0;
    double ZetaEintritt = 0;
    double ZetaAustritt = 0;
    TKurzText<10> ZetaEintrittText; // where the start coefficient comes from ("T32", "NLV" ...)
    TKurzText<12> ZetaAustrittText;
    double PEintritt = 0;
    double PReibung = 0;
    double PAustritt = 0;
    double ZetaZusatz = 0;
    double PZusatz = 0;
    double ZetaZugZahl = 0;
    double PZugZahl = 0;
    double PRSSE = 0;
    double PNetto = 0; // PVerlust - PAuftrieb
};

// The secondary-air device of one system.
struct TBNebenluft {
    std::int32_t Segment = 0;
    double PNL = 0;
    double a1 = 0;
    double a2 = 0;
    double Massenstrom = 0; // solved for by its iteration
    double PErf = 0;
    double MassenstromAbgas = 0;
    double PL = 0;
    double PZVorh = 0;
    double PZErf = 0;
    double Zeta = 0;
    double PZeta = 0;
    double SE = 0;
    double PVor = 0; // net losses from the heat generator to the device
    std::uint8_t Abbruch = 0;
};

// Nozzle values of one system.
struct TBDuese {
    std::int32_t Art = 0;
    double KonusWin = 0;
    double r = 0; // diameter ratio
    double r2 = 0;
    double A = 0; // area of the top chimney section
    double r2A = 0;
    double Dh = 0;
    double rDh = 0;
    double Zeta = 0;
    double wo = 0; // outlet velocity
    double wD = 0; // nozzle velocity
    double Rho = 0;
    double S1 = 0;
    double S2 = 0;
    double P1 = 0;
    double P2 = 0;
    double Verlust = 0;
};

using TAbsWerte = rtl::Array<double, 0, 95>; // per section index
using TAbsCodes = rtl::Array<std::int32_t, 0, 95>;

// One system's result block. Plain data: all zero when allocated or cleared.
struct TBSystem {
    // Chimney figures.
    double SchoHoehe = 0;
    double SchoHoeheAlle = 0;
    double SchoHoeheMitVerl = 0;
    double SchoLaenge = 0;
    double SchoLaengeAlle = 0;
    double SchoLaengeMitVerl = 0;
    double DhMin = 0;
    double RauhMin = 0;
    double SchlankheitWert = 0;
    double SchlankheitGrenze = 0;
    // Chimney-fan operating point.
    double SKVMassenstrom = 0;
    double SKVDichte = 0;
    double SKVVolumenstrom = 0; // m³/h
    double SKVDruck = 0;
    double SKVTemperatur = 0;
    double SKVFlaeche = 0;
    double SKVZeta = 0;
    TBDuese Duese;
    double NLVPZVorh = 0; // balance of the secondary-air iteration
    double NLVPZErf = 0;
    // Mode flags.
    std::int32_t VarLaststufe = 0;
    std::int32_t VarArt = 0;
    std::uint8_t VarBit8 = 0;
    std::uint8_t VarArt1 = 0;
    std::uint8_t VarBit4 = 0;
    std::int32_t UmgFall = 0;
    // Ambient values.
    double HGeo = 0;
    TFall TL;
    TFall PL;
    TFall RhoL;
    double TuD = 0;
    rtl::Array<double, 1, 3> TuZone;
    TFall TuV;
    double SE = 0;
    rtl::Array<TBWerz, 1, 30> Werz;
    rtl::Array<TBIteration, 1, 30> Iter;
    rtl::Array<TBRSSEWerte, 1, 30> RSSEWerte;
    rtl::Array<TBGeometrie, 0, 95> Geo;
    rtl::Array<TBAussen, 0, 95> Aussen;
    rtl::Array<TBLage, 0, SegmenteMax> Lage;
    rtl::Array<TBSegment, 0, SegmenteMax> Seg;
    rtl::Array<TBGeometrie, 0, LuftGeoMax> LuftGeo;
    rtl::Array<TBLage, 0, SegmenteMax> LuftLage;
    rtl::Array<TBSegment, 0, SegmenteMax> LuftSeg;
    TBNebenluft NLV;
    // Results.
    rtl::Array<double, 1, 30> PLRaum;
    rtl::Array<double, 1, 30> MNenn;
    rtl::Array<double, 1, 30> MIst;
    rtl::Array<double, 1, 30> WerzKennwert; // MIst - MNenn
    rtl::Array<std::int32_t, 1, 30> WerzKennwertCode;
    TAbsWerte PZ;
    TAbsWerte PZe;
    TAbsWerte PMax;
    TAbsWerte PZO;
    TAbsWerte PLU;
    TAbsWerte PLAbschnitt;
    TAbsWerte TOb;
    TAbsWerte TIob;
    TAbsWerte TP;
    TAbsWerte TG;
    TAbsWerte WM;
    TAbsWerte WMin;
    TAbsWerte ErgDruck;
    TAbsWerte ErgUnterdruckRaum;
    TAbsWerte ErgUnterdruckLuft;
    TAbsWerte ErgMinUnterdruck;
    TAbsWerte ErgDruckreserve;
    TAbsWerte ErgTemperatur;
    TAbsWerte ErgAustrittTemp;
    TAbsWerte ErgGeschwindigkeit;
    TAbsCodes ErgDruckCode;
    TAbsCodes ErgUnterdruckRaumCode;
    TAbsCodes ErgUnterdruckLuftCode;
    TAbsCodes ErgMinUnterdruckCode;
    TAbsCodes ErgDruckreserveCode;
    TAbsCodes ErgTemperaturCode;
    TAbsCodes ErgAustrittTempCode;
    TAbsCodes ErgGeschwindigkeitCode;
    double PZmin = 0;
    double Schlankheit = 0;
    double SchlankheitMax = 0;
    double ErgSchlankheit = 0;
    std::int32_t ErgSchlankheitCode = 0;
    double PLZuluft = 0; // air-supply pressure of the system, shown by the single script
    // Iteration state.
    double MaxResiduum = 0;
    double MaxZuluftResiduum = 0;
    std::uint8_t Konvergiert = 0;
    rtl::Array<double, 1, 10> Stroemungsrauschen;
    std::uint8_t Berechnet = 0; // calculated in this run
};

// The 124 result blocks. Writing through operator[] allocates a block; reading a block
// that was never written through the const view allocates nothing and sees zeros.
class TBBloecke {
  public:
    TBBloecke() = default;
    TBBloecke(const TBBloecke&) = delete;
    TBBloecke& operator=(const TBBloecke&) = delete;
    ~TBBloecke();
    // A block already written is reached without a call: the calculation asks for its block
    // a million times in a run.
    TBSystem& operator[](long V) {
        if (V >= 0 && V <= SystemeMax && Angelegt[static_cast<std::size_t>(V)]) return *Adresse(V);
        return Anlegen(V);
    }
    const TBSystem& operator[](long V) const {
        if (V >= 0 && V <= SystemeMax && Angelegt[static_cast<std::size_t>(V)]) return *Adresse(V);
        return Leer(V);
    }
    bool Belegt(long V) const;
    int AnzahlBelegt() const;
    void Leeren();    // every block written since the last clearing back to zeros, unwritten
    void Freigeben(); // releases every block

  private:
    TBSystem& Anlegen(long V);
    const TBSystem& Leer(long V) const;
    TBSystem* Adresse(long V) const {
        return std::launder(reinterpret_cast<TBSystem*>(Bereich + static_cast<std::size_t>(V) * Schritt));
    }
    // All blocks lie in one mapping reserved at the first write, so that clearing them is
    // one call to the system however many a run used.
    std::byte* Bereich = nullptr;
    std::size_t Schritt = 0; // bytes from one block to the next, set with Bereich
    std::array<bool, SystemeMax + 1> Angelegt{};
};

// Per-heat-generator summary of a several-appliance run, per stage [1..2].
struct TWerzSumme {
    rtl::Array<std::uint8_t, 1, 30> F;                       // mechanical draught with a non-return device
    rtl::Array<TStufe, 1, 30> A;                             // pressure at the heat generator
    rtl::Array<TStufe, 1, 30> B;                             // maximum operating pressure + A
    rtl::Array<TStufe, 1, 30> C;                             // back-flow value
    rtl::Array<TStufe, 1, 30> D;                             // = C
    rtl::Array<rtl::Array<std::int32_t, 1, 2>, 1, 30> BCode; // -1, 0, 1
    rtl::Array<rtl::Array<std::int32_t, 1, 2>, 1, 30> DCode;
};

// A value of the export summary: A smallest output, B nominal load.
struct TExpWert {
    double A = 0;
    double B = 0;
};

// Export summary of the first result kind of a one-appliance run.
struct TExportZusammenfassung {
    std::int32_t ExpErgArt = 0;
    bool ExpMinLast = false;
    TExpWert ExpPZ;
    TExpWert ExpPZe;
    TExpWert ExpTOb; // °C
    TExpWert ExpTIob;
    TExpWert ExpTIrb;
    TExpWert ExpTG;
    TExpWert ExpTP;
    TExpWert ExpWM;
    TExpWert ExpPL;
};

// The secondary air described like a flue gas.
struct TNebenluftWerte {
    double T = 0;
    double R = 0;
    double CO2 = 0;
    double H2O = 0;
    rtl::Array<double, 1, 4> Koeff;
    rtl::Array<double, 1, 2> Brennstoffwerte;
};

struct TBDaten {
    std::uint8_t Fehler = 0; // a step met a length, diameter or coefficient not above 0
    TNebenluftWerte Nebenluft;
    TBBloecke Block;
    std::uint8_t ErgFlagTaupunkt = 0;
    std::uint8_t ErgFlagFrost = 0;
    TWerzSumme WerzSumme;
    rtl::Array<TLvbB, 1, 30> LvbB; // the combustion-air networks of the rooms
    std::int32_t SKVBereich = 0;   // 1 fan below its minimum flow, 2 above its maximum
    rtl::Array<std::string, 1, 2> SKVText;
    std::int32_t SaeuretaupunktErhoeht = 0;
    std::int32_t ZuluftFehler = 0; // first combustion-air finding of an iteration
    // The same finding per installation room, so that a result can name the rooms.
    rtl::Array<std::int32_t, 1, 30> ZuluftFehlerRaum{};
    TExportZusammenfassung Export;
    rtl::Array<TGOBerechnung, 1, 30> GO; // tiled-stove fireboxes
};

// The one calculation data of the process; the pointer never changes. Made at the first
// calculation, not at program start: its combustion-air networks and fireboxes are
// hundreds of kilobytes that a start need not write.
inline constexpr rtl::FirstUse<TBDaten> BDaten{};

// The state of the run that the component models read as well: 1 after a successful run
// (any input change clears it), a run in progress, the segment table of the network, and the
// combustion-air result per installation room (0 not calculated, 1 met, -1 not met).
extern std::int32_t ErgebnisseGueltig;
extern bool BerechnungLaeuft;
// Counts the runs begun (never 0). No system of a run changes the project's appliances, rooms
// and their openings: what a run keeps of them is kept while BerechnungLaeuft and this stay.
extern unsigned BerechnungsLauf;
extern rtl::Array<TAbschnittEintrag, 0, LuftGeoMax> Abschnitttabelle;
extern rtl::Array<std::int32_t, 1, 30> LvbErgebnisStatus;

// Working tables of one iteration step, cleared at the start of each step.
struct TKnotenEintrag {
    std::uint8_t Berechnet = 0; // values final in this step
    std::uint8_t Gemischt = 0;  // a second inflow was mixed in
    std::int32_t Quelle = 0;    // segment whose values were taken over
    std::uint8_t DruckFertig = 0;
};
struct TLuftKnotenEintrag {
    std::uint8_t LuftGegangen = 0;
    std::uint8_t LuftDruckFertig = 0;
};
struct TKnotentabellen {
    rtl::Array<TKnotenEintrag, 1, SegmenteMax> Abgas;
    rtl::Array<TLuftKnotenEintrag, 1, SegmenteMax> Luft;
};
extern TKnotentabellen Knotentabellen;

// Iteration history of the secondary-air device, cleared at the start of every system.
struct TVerlaufPunkt {
    double Massenstrom = 0;
    double DruckDifferenz = 0; // NLVPZVorh - NLVPZErf
};
extern rtl::Array<TVerlaufPunkt, 1, 101> Verlauf;

// Clears the results of the previous run (not the combustion-air networks) and keeps the
// secondary-air device's setting range within 10..20 Pa.
void P_BDatenInitialisieren();
// Releases every block and clears all of the calculation data, the combustion-air
// networks and the working tables included; the project stays as it is.
void P_BDatenFreigeben();

} // namespace ofenix
