/*
 * Defines globals through which the page display, builders, windows and input fields share their
 * state. The start values describe a program with no page open yet: no arguments, no lock, no
 * registered check, and sound switched on.
 */
#include "ui/framework/page_state.h"

namespace ofenix {

bool FensterAufbau = false;
bool SeitenSperre = false;
bool SeitenKlang = true;
bool OberstesAnzeigen = true;
bool SchliessenMitRueckkehr = true;
bool MeldungWirdAngezeigt = false;

std::string SeitenTitel;
std::int32_t SeitenArg1 = -1;
std::int32_t SeitenArg2 = -1;
std::int32_t SeitenArg3 = -1;
bool OhneHistorie = false;
bool ElternAufbau = false;
bool ElternAnzeige = false;
bool E2BFokusHalten = false;
bool SeiteWirdAktualisiert = false;
bool ListenNeuFuellen = false;
std::string ListenMerker;
std::string Benutzerliste;
std::function<std::string(const TzqMultiEditItem&)> BenutzerlistenZeile;
TNachAufbauPruefung NachAufbauPruefung = nullptr;
TAuswahl* SeitenSatzAnzahl = nullptr;
TAuswahl* SeitenSatzNr = nullptr;
bool AutoOeffnenBereit = false;
std::int32_t ZeitSeitFokus = 0;

} // namespace ofenix
