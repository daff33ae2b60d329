// Records of derived values that the component models fill and the calculation data keeps:
// the combustion-air network of an installation room with its duct and opening results, the
// firebox of a tiled stove, and one entry of the segment table the network is built on.
#pragma once

#include "platform/rtl/array.h"

#include <cstdint>
#include <string>

namespace ofenix {

// Results of one duct section.
struct TKanalErgebnis {
    double A = 0;
    double U = 0;
    double Dh = 0;
    double Formbeiwert = 0;
    double Rauhigkeit = 0;
    double Zeta = 0; // summed ζ of its fittings
    double Rho1 = 0; // reference density
    double Rho2 = 0;
    double Psi = 0; // friction factor
    double PAuftrieb = 0;
    double PReibung = 0; // friction and resistance
    double T1 = 0;       // 288
    double T2 = 0;       // 288
    double PDyn = 0;     // velocity pressure
};

// Results of one end opening of a duct line; the pressures are those of the line's last
// section.
struct TOeffErgebnis {
    double A = 0;
    double U = 0;
    double Dh = 0;
    double Formbeiwert = 0;
    double PReibung = 0;
    double PDyn = 0;
};

using TKanalErgebnisse = rtl::Array<TKanalErgebnis, 1, 3>;
using TOeffErgebnisse = rtl::Array<TOeffErgebnis, 1, 2>;

// One room, or for a group's representative the whole group.
struct TRaumB {
    std::string Name;
    std::string Gruppe; // members, at most 10 characters (representatives only)
    bool Fenster = false;
    double Volumen = 0; // m³
    std::int32_t NachArt = 0;
    std::int32_t NachRaum = 0;
    std::int32_t ZuRaum1 = 0;
    std::int32_t AbRaum1 = 0;
    std::int32_t ZuRaum2 = 0;
    std::int32_t AbRaum2 = 0;
    double Abluft = 0; // m³/h
    std::int32_t AnzZuAb = 0;
    double ZuOeffFlaeche = 0;
    double ZuOeffFrei = 0;
    double ZuKanalFlaeche = 0;
    double ZuKanalFrei = 0;
    double AbOeffFlaeche = 0;
    double AbOeffFrei = 0;
    double AbKanalFlaeche1 = 0;
    double AbKanalFlaeche2 = 0;
    double AbKanalFrei1 = 0;
    double AbKanalFrei2 = 0;
    double Leistung1234679 = 0;
    double LeistungOhneKKK = 0;
    double LeistungBedarf = 0;
    double LeistungAlle = 0;
    rtl::Array<double, 0, 4> Angebot1; // kW: total, sources 1..4
    rtl::Array<double, 0, 4> Angebot2;
    rtl::Array<double, 0, 4> AngebotGewichtet1;
    rtl::Array<double, 0, 4> AngebotGewichtet2;
    rtl::Array<double, 0, 7> BedarfTeile1; // kW: total, parts 1..7
    rtl::Array<double, 0, 7> BedarfTeile2;
    rtl::Array<double, 0, 7> BedarfGewichtet1;
    rtl::Array<double, 0, 7> BedarfGewichtet2;
    rtl::Array<bool, 1, 4> QuelleAktiv1;
    rtl::Array<bool, 1, 4> QuelleAktiv2;
    rtl::Array<bool, 1, 7> TeilAktiv1;
    rtl::Array<bool, 1, 7> TeilAktiv2;
};

using TRaumGruppen = rtl::Array<std::string, 1, 10>;

// The network of one installation room.
struct TLvbB {
    rtl::Array<TRaumGruppen, 0, 2> Gruppen; // list 1 open connections, 2 doors; 0 stays empty
    rtl::Array<std::string, 1, 10> Verbund; // at most 10 characters each
    rtl::Array<TRaumB, 1, 10> RaumB;
    rtl::Array<TKanalErgebnisse, 1, 2> KanalErg;
    rtl::Array<TOeffErgebnisse, 1, 2> KanalOeffErg;
    std::int32_t Kategorie = 0;
    rtl::Array<std::int32_t, 0, 2> GruppenAnz;
    rtl::Array<std::int32_t, 1, 10> VerbZu;
    rtl::Array<std::int32_t, 1, 10> VerbArt;
    rtl::Array<bool, 1, 10> TuerOffen;
    rtl::Array<bool, 1, 10> AblOhneVerriegelung;
    rtl::Array<rtl::Array<double, 1, 10>, 1, 2> Bedarf;
    rtl::Array<rtl::Array<rtl::Array<double, 0, 4>, 1, 10>, 1, 2> Angebot;
    rtl::Array<rtl::Array<rtl::Array<double, 0, 7>, 1, 10>, 1, 2> BedarfTeile;
    rtl::Array<rtl::Array<rtl::Array<double, 0, 7>, 1, 10>, 1, 2> BedarfGewichtet;
    rtl::Array<rtl::Array<std::int32_t, 1, 10>, 1, 2> Ergebnis; // 1 met, -1 not met, 0 not judged
    rtl::Array<std::int32_t, 1, 2> ErgebnisListe;
    rtl::Array<std::int32_t, 1, 10> Fensterluft;
    std::int32_t FensterluftAlle = 0;
    rtl::Array<rtl::Array<rtl::Array<std::int32_t, 1, 4>, 1, 10>, 1, 2> QuellenAnzAngebot;
    rtl::Array<rtl::Array<rtl::Array<std::int32_t, 1, 7>, 1, 10>, 1, 2> QuellenAnzBedarf;
    std::int32_t AnzWerz = 0;
    std::int32_t AnzWerz4 = 0;
    std::int32_t AnzWerz8 = 0;
    double Leistung12345679 = 0;
    double Leistung1234679 = 0;
    double Leistung1235679 = 0;
    double Leistung4 = 0;
    double LeistungFest = 0;
    double FeuerraumFlaeche = 0; // m²
    double PL = 0;               // Pa, during the flue-gas iteration
    double PLFaktor = 0;
    rtl::Array<double, 0, 123> PLSystem; // per system
};

// Derived values of one heat generator's firebox, kept in the calculation data and
// rebuilt by every derivation (areas m², lengths m, kW, kg, h).
struct TGOBerechnung {
    double KFaktor = 0;       // type factor reduced by the cladding distance
    double dTOberflaeche = 0; // K
    double AFRSoll = 0;
    double AFRMin = 0;
    double AFRMax = 0;
    double ARoSoll = 0;
    double ARoMin = 0;
    double ARoMax = 0;
    double zFRSoll = 0;
    double zFRMin = 0;
    double zFRMax = 0;
    double QFBezogen = 0; // heat input / KFaktor
    double AGlasBer = 0;
    double SFlaeche = 0; // required inner surface less the glass term
    double mBSoll = 0;
    double tFSoll = 0;
    double Abbrandrate = 0; // kg/h
};

// One entry of the segment table (section index 0..95 or air-duct number).
struct TAbschnittEintrag {
    char Art = ' ';             // 'S', 'V', 'L', blank when empty
    std::uint8_t MitNLV = 0;    // the secondary-air device sits on it
    std::int32_t AnzahlSeg = 0; // 1..10
    std::int32_t AnzahlVorNLV = 0;
    std::int32_t AnzahlNachNLV = 0;
    rtl::Array<std::int32_t, 1, 10> Segment;
    std::int32_t Luftraumart = 0;
    std::int32_t Spaltart = 0; // 1 gap 520, 2 gap 530 or an air duct, -1 none
    std::int32_t Kategorie = 0;
};

} // namespace ofenix
