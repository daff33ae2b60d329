/*
 * Holds the engine's state for the whole run, together with the functions that withdraw results
 * and the one that puts everything back to its start values. The discards only clear marks, so the
 * old figures and scripts stay in memory until a later run or a reset replaces them.
 * P_ErgebnisVerwerfenInstallieren hands the discards to the shell, component and file services,
 * which is how a changed input in those layers reaches the marks here.
 */
#include "calc/calc_state.h"

#include "components/component_services.h"
#include "components/soot_fire_inputs.h"
#include "model/file_services.h"
#include "model/project_record.h"
#include "model/shell_services.h"

namespace ofenix {

std::string AbbruchVarianten;
std::string DruckfehlerVarianten;
std::unique_ptr<rtl::TStringList> Rechenprotokoll;

rtl::Array<std::int32_t, 1, 30> LuftElementBasis;
rtl::Array<std::int32_t, 1, 30> ErstesLuftSegment;
std::int32_t AnzahlSegmente = 0;
rtl::Array<TNetzweg, 1, 30> Rechennetz;

std::int32_t Iterationsschritt = 0;
TVerlaufPunkt NLVLetzterPunkt;

TAuswahl ErgebnisAuswahl;
// Starts at -1 because P_BerechnungAbschliessen takes any value from 0 up as the kind to show
// after the run, and then puts -1 back.
std::int32_t ErgebnisArtVormerkung = -1;
rtl::TStringList ErgebnisArtenListe;
rtl::Array<std::int32_t, 0, 40> ErgebnisCodes;
std::string DetailVarianten;
bool ErgebnisInfoAktiv = false;
std::vector<double> ErgebnisSpalten;
std::int32_t ErgebnisSpaltenAnzahl = 0;

rtl::Array<TErgebnisListen, 0, 40> ErgebnisListen;
rtl::Array<std::int32_t, 0, 40> ErgebnisZustand;

rtl::TStringList PruefMeldungen;
std::int32_t PruefFehlerZahl = 0;
std::int32_t PruefWarnungZahl = 0;
std::int32_t ErsterFehlerNr = 0;
std::string ErsterFehlerText;
bool PruefWarnungenDa = false;
TCheckWert PruefZeigeFehler;
TCheckWert PruefZeigeWarnungen;
TAuswahl PruefAuswahl;

rtl::TStringList OptimierungListe;
TAuswahl OptimierungAuswahl;
bool OptimierungLaeuft = false;
bool OptimierungFertig = false;
std::uint32_t OptimierungProjekt = 0;

rtl::Array<std::string, 1, 3> DimDurchmesserListe;
rtl::Array<std::string, 1, 3> DimDickenListe;
rtl::Array<std::string, 1, 3> DimWdwListe;
rtl::Array<std::string, 1, 3> DimRauListe;
rtl::Array<std::int32_t, 1, 6> DimStufe;
std::int32_t DimSammlerSoll = 0;
rtl::Array<std::string, 1, 3> DimErgebnis;

void P_ErgebnisVerwerfen() {
    ErgebnisseGueltig = 0;
    // The optimisation ranked its candidates for the old inputs, so it loses its mark too;
    // OptimierungListe itself keeps its lines.
    OptimierungFertig = false;
}

void P_RaumErgebnisVerwerfen(int n) {
    if (LvbErgebnisStatus.InRange(n))
        LvbErgebnisStatus[n] = 0;
    else
        LvbErgebnisStatus = {};
}

void P_RussbrandEingabeGeaendert() {
    P_RussbrandErgebnisVerwerfen();
}

void P_AlleErgebnisseVerwerfen() {
    P_ErgebnisVerwerfen();
    // 0 lies outside the rooms 1..30, so the else branch there clears the status of all rooms at
    // once.
    P_RaumErgebnisVerwerfen(0);
    P_RussbrandEingabeGeaendert();
}

void P_FeldErgebnisVerwerfen() {
    P_ErgebnisVerwerfen();
}

void P_ErgebnisVerwerfenInstallieren() {
    ShellServices().AlleErgebnisseVerwerfen = P_AlleErgebnisseVerwerfen;
    ComponentServices().ErgebnisVerwerfen = P_ErgebnisVerwerfen;
    DateiServices().ErgebnisVerwerfen = P_ErgebnisVerwerfen;
    DateiServices().RaumErgebnisVerwerfen = P_RaumErgebnisVerwerfen;
    DateiServices().RussbrandEingabeGeaendert = P_RussbrandEingabeGeaendert;
}

// Covers every variable defined above as well as flags and tables declared in other headers. A
// variable added above needs its line here, or its value carries over from one test to the next.
void P_RechenZustandZuruecksetzen() {
    ErgebnisseGueltig = 0;
    BerechnungLaeuft = false;
    AbbruchVarianten.clear();
    DruckfehlerVarianten.clear();
    // The pointer is itself the switch of the test log: while it is null, P_BerechnungAbschliessen
    // writes no file.
    Rechenprotokoll.reset();

    Abschnitttabelle = {};
    LuftElementBasis = {};
    ErstesLuftSegment = {};
    AnzahlSegmente = 0;
    // One element at a time: the whole tables are too large for a temporary.
    for (TNetzweg& w : Rechennetz)
        w = TNetzweg{};

    Iterationsschritt = 0;
    NLVLetzterPunkt = {};

    ErgebnisAuswahl = {};
    ErgebnisArtVormerkung = -1;
    ErgebnisArtenListe.Clear();
    ErgebnisCodes = {};
    DetailVarianten.clear();
    ErgebnisInfoAktiv = false;
    ErgebnisSpalten.clear();
    ErgebnisSpaltenAnzahl = 0;
    for (TErgebnisListen& paar : ErgebnisListen) {
        paar.Zusammenfassung.Clear();
        paar.Detail.Clear();
    }
    ErgebnisZustand = {};

    PruefMeldungen.Clear();
    PruefFehlerZahl = 0;
    PruefWarnungZahl = 0;
    ErsterFehlerNr = 0;
    ErsterFehlerText.clear();
    PruefWarnungenDa = false;
    PruefZeigeFehler = {};
    PruefZeigeWarnungen = {};
    PruefAuswahl = {};

    // Made is asked first so that a reset does not create a table merely to empty it.
    if (Bemerkungen.Made()) *Bemerkungen = {};
    if (LvbBemerkungen.Made()) *LvbBemerkungen = {};
    AllgBemerkungen = {};
    BemerkungenNeu = false;

    LvbErgebnisStatus = {};

    // Emptied one section at a time, 21 candidates with 34 sections each, which avoids a temporary
    // of the whole table.
    if (OptimierungKandidaten.Made())
        for (auto& kandidat : *OptimierungKandidaten)
            for (auto& abschnitt : kandidat)
                abschnitt = {};
    OptimierungListe.Clear();
    OptimierungAuswahl = {};
    OptimierungLaeuft = false;
    OptimierungFertig = false;
    // Takes the present project counter rather than 0, so the emptied list counts as belonging to
    // the current project.
    OptimierungProjekt = ProjektWechsel;

    DimDurchmesserListe = {};
    DimDickenListe = {};
    DimWdwListe = {};
    DimRauListe = {};
    DimStufe = {};
    DimSammlerSoll = 0;
    DimErgebnis = {};

    P_BDatenFreigeben();
}

} // namespace ofenix
