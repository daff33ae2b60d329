// Numbering of the elements of the flue system: appliances (W), connecting pieces (V: the
// appliances' own pieces and the collecting sections of each level), chimney sections (S)
// and nodes (K), all derived from the counts of the system concept. Every query recomputes
// from the open project and the working common data; nothing else in the program numbers
// elements.
//
// Element strings hold one code-alphabet character per element number and are compared
// byte for byte ("A" is element 10, "a" element 36).
#pragma once

#include "platform/rtl/array.h"

#include <cstdint>
#include <string>

namespace ofenix {

// While the calculation solves a system the project stays as it is, and it asks the same
// questions of it (counts, method, record numbers, options) for every segment in every step.
// Between P_ProjektFesthalten (true) and (false) such answers are read from the project once
// and kept; every stretch starts afresh.
void P_ProjektFesthalten(bool An);

// One kept answer: fn() is asked once per stretch, and every time outside one.
struct TFestwertStand {
    static bool Aktiv;
    static unsigned Stand;
};
template <class T> struct TFestwert {
    unsigned Stand = 0;
    T Wert{};
    template <class Fn> T operator()(Fn&& fn) {
        if (!TFestwertStand::Aktiv) return fn();
        if (Stand != TFestwertStand::Stand) {
            Wert = fn();
            Stand = TFestwertStand::Stand;
        }
        return Wert;
    }
};

// Method switch and predicates of the whole system.
bool f_IstEFB(); // exactly one appliance
bool f_IstMFB();
bool f_EfbNachTeil2Waehlbar();
bool f_EfbAlsMfbRechnen();
// The only questions the calculation, checks, pages and printouts ask to choose the method:
// part 1 (one appliance) or part 2 (several) of the standard.
bool f_RechneNachTeil1();
bool f_RechneNachTeil2();
bool f_IstLuftfuehrung21();
bool f_IstLuftfuehrung26();
bool f_WerzAngeschlossen(int n);
int f_AnzahlAngeschlosseneWerz();
bool f_IstHausanlage();
bool f_IstIndustrieanlage();
bool f_EineEbene();
bool f_EinzelFeuerInEbene(int n);
bool f_EbeneArtS(int n); // every appliance joins the collecting pipe at its own node
bool f_EbeneArtK(int n); // cascade: the last appliance's piece ends the collecting pipe
bool f_OhneVerbMoeglich();
bool f_MitVerbindungsstueck();
bool f_AKElementVorhanden(int i);

// Counts. Levels, positions and element numbers start at 1; at most 30 levels exist.
int f_AnzahlEbenen();
int f_AnzahlFeuerInEbene(int n);
int f_AnzahlAnschlussVerb(int n);
int f_AnzahlFeuerstaetten();
int f_AnzahlSammelVerb(int n); // -1 for n < 1
int f_AnzahlSammelVerbRoh(int n);
int f_AnzahlVerbInEbene(int n);
int f_AnzahlVerbindungsstuecke(int m); // levels 1..m, all levels for m <= 0
int f_AnzahlVerbKnotenInEbene(int n);
int f_AnzahlKnotenInEbene(int n);
int f_AnzahlKnoten();
int f_AnzahlSchoAbschnitte(); // without the extension piece 33

// Element numbers; a position below 1 counts as 1, one above the level's count as the count.
int f_FeuerNrInEbene(int n, int k); // position 1 carries the highest number of its level
int f_AnschlussVerbNr(int n, int k);
int f_SammelVerbNr(int n, int k); // k = 1 at the chimney
int f_VerbNrInEbene(int n, int k);
int f_KnotenNr(int n, int k); // k <= 0: the entry node n
int f_EinmuendungsKnoten(int n);

// Section index 0..95: chimney section n is n, connecting piece n is n + 33.
int f_AKIndexVerb(int n);
int f_VerbNrAusAKIndex(int i);
int f_AKIndexScho(int n);
int f_SchoNrAusAKIndex(int i);
int f_SchoAbschnittNr(int n);
int f_AKArt(int i); // 2 chimney (0..33), 1 connecting piece (34..95), else 0
int f_AKArt2(int i);
int f_EbeneDesSchoAbschnitts(int n);

// Element strings, a new one each time; empty when nothing qualifies.
std::string P_FeuerDerEbene(int n, int von, int bis);
std::string P_AlleFeuerDerEbene(int n);
std::string P_AnschlussVerbDerEbene(int n);
std::string P_SammelVerbBereich(int n, int von, int bis);
std::string P_SammelVerbDerEbene(int n);
std::string P_VerbDerEbene(int n);
std::string P_KnotenDerEbene(int n, int von, int bis); // position 0 the entry node
std::string P_AlleKnotenDerEbene(int n);
std::string P_AlleElemente(char art); // 'K', 'S', 'V' or 'W'

// Inverse queries; 0 for an element that does not exist.
int f_EbeneDesFeuers(int a);
int f_FeuerInEbene(int n, int a);
int f_EbeneDesVerbs(int a);
bool f_IstSammelVerbDerEbene(int n, int m);
bool f_IstSammelVerb(int m);
bool f_VerbIstSammelVerb(int m);
int f_PosSammelVerbInEbene(int n, int m);
int f_EbeneDesKnotens(int a);
// The junction node's position in its level; 0 for the entry node of the top level and -1
// for the other entry nodes.
int f_KnotenPosInEbene(int a);

// What meets at a node; 0 for a number that is no node.
int f_VerbNachKnoten(int a); // away from the chimney
int f_AnschlussVerbAmKnoten(int a);
int f_SammelVerbVorKnoten(int a); // towards the chimney
int f_KnotenAmSammelVerb(int m);

// Index lists of the callers: -1 where no element is, walked from index 0.
using TVerbListe = rtl::Array<std::int32_t, 0, 62>;
using TSchoListe = rtl::Array<std::int32_t, 0, 33>;
void P_VerbListeFuellen(TVerbListe& liste);
void P_SchoListeFuellen(TSchoListe& liste);
void P_VManListeFuellen(TVerbListe& liste);
void P_SManListeFuellen(TSchoListe& liste);

} // namespace ofenix
