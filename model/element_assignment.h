// Assignment of elements to shared data records: per component kind a list of element
// strings (`TE2B`), record i naming the elements that use data record i. Lookups from
// element to record, the installation-room queries built on the room list, the element-list
// window's view of the lists, and the tidy that keeps a list consistent after a change,
// moving the data records along when records are reordered.
#pragma once

#include "model/value_records.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace ofenix {

// Record lookups; -1 when no record holds the element. The section lists answer with the
// section index of the record (record + 33 for connecting pieces).
int f_WerzSatz(int n);
int f_WAKEDatensatz(int n);
int f_VManSatz(int n);
int f_VGeoSatz(int n);
int f_SManSatz(int n); // 33 for the extension piece, whatever the list holds
int f_SGeoSatz(int n); // likewise
int f_KnotenSatz(int n);
int f_BauartSatz(int i);    // by section index
int f_GeometrieSatz(int i); // by section index
// First construction record that holds every element of geometry record i ('V': section
// index, answered as a section index; 'S': record number).
int f_BauartSatzZuGeoSatz(char art, int i);
int f_RaumSatzDesFeuers(int n);
int f_RaumDesFeuers(int n); // room number; 0 when none
// The lowest entry node among the nodes of node record r, which is its level; -1 when none.
int f_EbeneDesKnotenSatzes(int r);
bool f_IstUntersterSManSatz(int r);

// Element strings of records; empty for a record outside its list.
std::string P_WerzSatzElemente(int r);
std::string P_VManSatzElemente(int i); // by section index
std::string P_VGeoSatzElemente(int i); // by section index
std::string P_SManSatzElemente(int r);
std::string P_SGeoSatzElemente(int r);
// Element number of a record's first element; 0 for an empty record.
int f_ErstesElementVMan(int i);
int f_ErstesElementSMan(int r);
// First element of the construction record whose section has an air space, as a string of
// one character; empty when none has.
std::string P_VManElementeMitSpalt(int i);
std::string P_SManElementeMitSpalt(int r);

// b is not empty and holds every character of a.
bool f_ZeichenAlleEnthalten(const std::string& a, const std::string& b);

// Installation rooms. Rooms run opposite to their records: with R rooms, room r is record
// R - r + 1.
int f_AnzahlAufstellraeume();
int f_RaumSatzIndex(int r);
int f_RaumNrAusSatz(int i);
int f_AnzahlFeuerImRaum(int r);
int f_RaumSatzLaenge(int r);
std::string P_FeuerImRaum(int r); // level by level, each level in position order
int f_RaumDerEbene(int n);
std::string P_EbenenImRaum(int r);
int f_RaumDesSchoAbschnitts(int n);
int f_RaumDesVerbs(int n);
int f_RaumDesAKElements(int i);

// Element-list window.
bool f_SeiteAufE2BForm(int p);
bool f_IstE2BSeite(int p);
bool f_E2BAuswahlAktiv();
int f_AktuellerE2BSatz(); // at least 1
int f_E2BLetzterSatz();   // at least 1
std::string P_E2BAuswahlText();
// Record (from 1) of the first entry holding element n; n = -1 asks the element-list
// window; 1 when none holds it.
int f_E2BSatzIndex(int n, std::span<const TE2BVar> liste);

// Move procedure of a list: copies data record a over b; with `tauschen` the former b goes
// to a. a and b are record numbers of the list.
using TDatenVerschieben = void (*)(int a, int b, bool tauschen);
void P_WerzDatenVerschieben(int a, int b, bool tauschen);
void P_OhneDatenVerschieben(int a, int b, bool tauschen);
void P_RaumDatenVerschieben(int a, int b, bool tauschen);
void P_VManDatenVerschieben(int a, int b, bool tauschen);
void P_SManDatenVerschieben(int a, int b, bool tauschen);
void P_VGeoDatenVerschieben(int a, int b, bool tauschen);
void P_SGeoDatenVerschieben(int a, int b, bool tauschen);
void P_KnotenDatenVerschieben(int a, int b, bool tauschen);
// The same for section indexes.
void P_AKManDatenVerschieben(int a, int b, bool tauschen);
void P_AKGeoDatenVerschieben(int a, int b, bool tauschen);

// Tidies the list of element-list page `seite` with `aktuell` as the current record; only
// for pages on the element-list window or in the automatic mode.
void P_E2BZuordnungAufraeumen(int seite, int aktuell);
// The records of the list of page `seite`, other than `aktuell`, whose every element record
// `aktuell` holds as well: the tidy would leave them empty and drop their data.
std::vector<int> f_E2BSaetzeDieWegfielen(int seite, int aktuell);
// The characters of record `aktuell` of the list of page `seite` that name no element of the
// list, each once in the order typed (blanks not counted): the tidy drops them.
std::string f_E2BFremdeZeichen(int seite, int aktuell);
// Record r of the list of page `seite`; none beyond the records in use.
TE2BVar* f_E2BSatzDerSeite(int seite, int r);
// Tidies every list, with record 1 as the current one.
void P_AlleE2BZuordnungenAufraeumen();
// The tidy of one list: `max` records in `liste` (record 1 first), `alle` every element of
// the kind, `anzahl` the records in use (updated).
void P_E2BAufraeumen(int max, const std::string& alle, std::int32_t& anzahl, std::span<TE2BVar> liste,
                     int aktuell, TDatenVerschieben verschieben);
// Quicksort of records von..bis, highest last character first, exchanging the data records
// along with their entries.
void P_E2BSortieren(std::span<TE2BVar> liste, int von, int bis, TDatenVerschieben verschieben);

// Re-check room record i after its appliances changed (whole levels, the room's maximum),
// then tidy the room list; `melden` prepares the messages.
void P_RaumZuordnungPruefen(int i, bool melden);
// Re-check node record i (node 1 shares a record only through a junction fitting), then
// tidy the node list.
void P_KnotenZuordnungPruefen(int i, bool melden);

} // namespace ofenix
