// The calculation side of an installation room's combustion-air network: rooms joined into
// groups by open connections (list 1) and by doors (list 2), the paths between rooms, and
// the per-room and per-group values the air balance fills. Rooms and groups 1..10; room
// numbers inside strings are code characters ("1" .. "A").
#pragma once

#include "components/air_openings.h"
#include "platform/rtl/array.h"

#include <cstdint>
#include <string>

namespace ofenix {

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

// Clearing: zero, strings empty, the room and connection numbers -1.
void P_LvbBLoeschen(TLvbB& b);
void P_RaumBLoeschen(TRaumB& r);

void P_LvbRaumDaten(int n);
// Groups over connections of kind at least Schwelle (50 or 40).
void P_LvbGruppenBilden(int n, int Schwelle, int& Anzahl, TRaumGruppen& Gruppen);
void P_LvbTuerGruppenBilden(int n, int& Anzahl, TRaumGruppen& Gruppen);
bool f_GruppenVereinigen(std::string& a, std::string& b);
std::string P_RaumWeg(int n, int b, int c, bool MitArten);
// The depth-first search behind P_RaumWeg from room a towards Ziel; Verlassen holds the
// rooms left behind, Weg receives the rooms descended into.
bool f_RaumWegSuchen(int n, int a, int Ziel, std::string& Verlassen, std::string& Weg);
int f_RaumWegTuerKlasse(int n, int b, int c); // 0..4
bool f_RaumDirektO2(int n, int b, int c);
std::string P_LvbRaumListe(int n, int Liste, int r);
int f_LvbGruppeVonRaum(int n, int r);
int f_LvbAnzahlMarkiert(int n, int Liste);
int f_LvbMaxVerbundTiefe(int n);

} // namespace ofenix
