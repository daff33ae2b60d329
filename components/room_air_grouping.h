// The calculation side of an installation room's combustion-air network: rooms joined into
// groups by open connections (list 1) and by doors (list 2), the paths between rooms, and
// the per-room and per-group values the air balance fills. Rooms and groups 1..10; room
// numbers inside strings are code characters ("1" .. "A").
#pragma once

#include "model/calc_records.h"
#include "platform/rtl/array.h"

#include <cstdint>
#include <string>

namespace ofenix {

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
