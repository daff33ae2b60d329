// The module state of the calculation engine: validity and run flags, the flow-path and
// network tables, the result scripts and kinds, check messages, remarks and the search
// state, all living for the whole run. The calculation data itself is in calc_data.h.
// P_RechenZustandZuruecksetzen restores the start values (program start, and between
// tests).
#pragma once

#include "calc/flow_network.h"
#include "model/calc_data.h"
#include "model/cross_section_records.h"
#include "model/remarks.h"
#include "model/value_records.h"
#include "platform/rtl/array.h"
#include "platform/rtl/first_use.h"
#include "platform/rtl/stringlist.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ofenix {

// Calculation run (the validity and run flags are in calc_data.h).
extern std::string AbbruchVarianten;     // code characters of systems stopped early
extern std::string DruckfehlerVarianten; // one-appliance systems failing the pressure condition
// The calculation test log; exists only when the test log is switched on (/T1).
extern std::unique_ptr<rtl::TStringList> Rechenprotokoll;

// Segment table (in calc_data.h) and calculation network (the flow paths are in
// model/flow_paths.h).
extern rtl::Array<std::int32_t, 1, 30> LuftElementBasis;  // per room: number before its first air duct
extern rtl::Array<std::int32_t, 1, 30> ErstesLuftSegment; // per room: segments before its air ducts
extern std::int32_t AnzahlSegmente;
extern rtl::Array<TNetzweg, 1, 30> Rechennetz;

// Network iteration.
extern std::int32_t Iterationsschritt;
extern TVerlaufPunkt NLVLetzterPunkt; // last point of the secondary-air secant

// Result kinds of the result page.
extern TAuswahl ErgebnisAuswahl;           // 1000 + result kind, or 1900..1990
extern std::int32_t ErgebnisArtVormerkung; // -1 empty
extern rtl::TStringList ErgebnisArtenListe;
extern rtl::Array<std::int32_t, 0, 40> ErgebnisCodes;
extern std::string DetailVarianten;
// The result page shows its warnings button pressed; every calculation clears it.
extern bool ErgebnisInfoAktiv;
// Column positions of the result tables: 0 caption, 1 mark, 2.. values. Sized by the
// number of columns a table needs.
extern std::vector<double> ErgebnisSpalten;
extern std::int32_t ErgebnisSpaltenAnzahl; // columns the several-appliance script left

// Result scripts: per result kind 0..40 the summary and the detail script, and the
// verdict of the kind.
struct TErgebnisListen {
    rtl::TStringList Zusammenfassung;
    rtl::TStringList Detail;
    // 0 the summary, 1 the detail script.
    rtl::TStringList& operator[](int i) { return i == 0 ? Zusammenfassung : Detail; }
    const rtl::TStringList& operator[](int i) const { return i == 0 ? Zusammenfassung : Detail; }
};
extern rtl::Array<TErgebnisListen, 0, 40> ErgebnisListen;
extern rtl::Array<std::int32_t, 0, 40> ErgebnisZustand;

// Check messages.
extern rtl::TStringList PruefMeldungen;
extern std::int32_t PruefFehlerZahl;
extern std::int32_t PruefWarnungZahl;
extern std::int32_t ErsterFehlerNr; // 0 none
extern std::string ErsterFehlerText;
extern bool PruefWarnungenDa;
// Filters and selection of the check page.
extern TCheckWert PruefZeigeFehler;
extern TCheckWert PruefZeigeWarnungen;
extern TAuswahl PruefAuswahl;

// Cross-section optimisation: candidate 0 the project's own cross-sections, 1..20 the
// tried ones, per chimney section index and cross-section.
using TOptimierungKandidaten = rtl::Array<rtl::Array<rtl::Array<TQuerschnittE, 1, 2>, 0, 33>, 0, 20>;
// Made at the first search: close to a megabyte that a program start need not write.
inline constexpr rtl::FirstUse<TOptimierungKandidaten> OptimierungKandidaten{};
extern rtl::TStringList OptimierungListe;
extern TAuswahl OptimierungAuswahl;
extern bool OptimierungLaeuft;
extern bool OptimierungFertig; // cleared whenever the results are discarded
extern std::uint32_t OptimierungProjekt; // ProjektWechsel of the project the list belongs to

// Dimensioning search of the web automatic mode, per part family 1..3 (connecting piece,
// collector, chimney).
extern rtl::Array<std::string, 1, 3> DimDurchmesserListe;
extern rtl::Array<std::string, 1, 3> DimDickenListe;
extern rtl::Array<std::string, 1, 3> DimWdwListe;
extern rtl::Array<std::string, 1, 3> DimRauListe;
extern rtl::Array<std::int32_t, 1, 6> DimStufe;
extern std::int32_t DimSammlerSoll; // mm
extern rtl::Array<std::string, 1, 3> DimErgebnis;

// Withdrawing results after an input changed; nothing is recalculated, the next request
// for a result sees the withdrawn mark. The flue-gas result together with the last
// cross-section optimisation; the combustion-air result of room n (any n outside 1..30 for
// all rooms); the soot-fire results after their inputs changed; and everything at once
// (a project opened, the concept or the program settings changed).
void P_ErgebnisVerwerfen();
void P_RaumErgebnisVerwerfen(int n);
void P_RussbrandEingabeGeaendert();
void P_AlleErgebnisseVerwerfen();
// P_ErgebnisVerwerfen as the change callback that page builders give the fields whose
// value enters the flue-gas calculation.
void P_FeldErgebnisVerwerfen();
// Installs P_AlleErgebnisseVerwerfen as the shell service the project data calls,
// P_ErgebnisVerwerfen as the service the component models call, and the single discards
// as the services the file layer calls.
void P_ErgebnisVerwerfenInstallieren();

void P_RechenZustandZuruecksetzen();

} // namespace ofenix
