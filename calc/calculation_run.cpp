#include "calc/calculation_run.h"

#include "calc/calc_services.h"
#include "calc/calc_state.h"
#include "calc/flow_network.h"
#include "calc/heat_transfer.h"
#include "calc/input_check_generators.h"
#include "calc/network_iteration.h"
#include "calc/post_check.h"
#include "calc/result_kinds.h"
#include "calc/script_multi.h"
#include "calc/script_single.h"
#include "calc/system_results.h"
#include "calc/system_setup.h"
#include "common/folders.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "common/program_state.h"
#include "components/calculation_variants.h"
#include "components/component_state.h"
#include "components/cross_sections.h"
#include "components/heat_generator_predicates.h"
#include "components/section_lengths.h"
#include "components/standard_options.h"
#include "components/surroundings.h"
#include "model/calc_data.h"
#include "model/common_data.h"
#include "model/component_rules.h"
#include "model/element_assignment.h"
#include "model/element_numbering.h"
#include "model/project_record.h"
#include "model/remarks.h"
#include "model/user_config.h"

#include <cmath>
#include <cstring>
#include <exception>
#include <string>

namespace ofenix {

namespace {

constexpr int ProzessArtBerechnung = 6;
constexpr int EinzelSystemeMax = 15;

bool Ja(const TCheckWert& wert) {
    return wert.Wert == 2;
}

bool Abgebrochen() {
    return CalcServices().ProzessAbgebrochen();
}

// One step of the progress window before a step of the run; false once the user aborted,
// also when the abort came with the messages the step let through.
bool Schritt() {
    if (Abgebrochen()) return false;
    CalcServices().ProzessSchritt(1, true);
    return !Abgebrochen();
}

const TBSystem& Gelesen(int V) {
    return static_cast<const TBBloecke&>(BDaten->Block)[V];
}

bool Berechnet(int V) {
    return BDaten->Block.Belegt(V) && Gelesen(V).Berechnet != 0;
}

bool Enthaelt(const std::string& zeichen, int V) {
    return zeichen.find(f_ZahlZeichen(V)) != std::string::npos;
}

// The heat generators' curves for the surroundings case of system V. They follow from the
// generators' values, which a run leaves alone, and from the case's air temperature, which the
// surroundings of each system may set anew: while both stay as for the last system the curves
// written for it are the same.
void KennlinienSetzen(int V) {
    struct TZuletzt {
        unsigned Lauf = 0;
        int Umg = -1;
        double Ta = 0;
    };
    static TZuletzt zuletzt;
    const int umg = f_VarianteMitBit8B(V);
    const double ta = EDaten->UmgE.TuV.InRange(umg) ? EDaten->UmgE.TuV[umg].Wert : 0;
    if (BerechnungLaeuft && zuletzt.Lauf == BerechnungsLauf && zuletzt.Umg == umg &&
        std::memcmp(&zuletzt.Ta, &ta, sizeof ta) == 0)
        return;
    P_AlleWerzKennlinienSetzen(umg, true);
    zuletzt = {BerechnungLaeuft ? BerechnungsLauf : 0, umg, ta};
}

// A system's set-up: its mode flags, sections, heat generators and surroundings.
void SystemEinrichten(int V) {
    P_SystemArtSetzen(V);
    P_AbschnittDatenSetzen(V);
    P_WerzDatenSetzen(V);
    KennlinienSetzen(V);
    P_UmgebungSetzen(V);
    P_AussenWaermeAlle(V);
}

// The set-up is done: nothing the solution and the results read of the project or of the
// system's geometry changes until they are extracted.
struct TFesthalten {
    explicit TFesthalten(int V) {
        P_ProjektFesthalten(true);
        P_InnenWaermeMerkenBeginnen(V);
    }
    ~TFesthalten() {
        P_InnenWaermeMerkenBeenden();
        P_ProjektFesthalten(false);
    }
};

// The steps every system goes through, from its mode flags to its detail values.
void SystemSchritte(int V) {
    SystemEinrichten(V);
    {
        TFesthalten festhalten(V);
        P_NetzLoesen(V);
        P_ErgebnisKennwerte(V);
        P_ErgebnisReserve(V);
        P_ErgebnisWerte(V);
        P_ErgebnisBewertung(V);
    }
    CalcServices().DetailwerteAusgeben(V);
}

void BerechnungVorbereiten() {
    if (++BerechnungsLauf == 0) BerechnungsLauf = 1;
    P_AussenWaermeLaufBeginnen();
    P_AbschnittSaetzeLaufBeginnen();
    P_ErgebnisLaufBeginnen();
    P_BDatenInitialisieren();
    P_NetzAufbauen();
    P_LuftwerteInitialisieren();
    EDaten->KonzepE.MuendungE.PL.Wert = f_Winddruck();
    CalcServices().DetailListenLeeren();
}

// A remark of the secondary-air pairing is shown only where the printout shows the
// variant: the smallest output only when it is calculated, the existing chimney only when
// it is calculated and printed.
bool PaarungHinweisZeigen(int V) {
    if (f_VarianteMitBit8(V)) return false;
    if (f_VarianteLaststufe(V) == 1 && !(f_KleinsteLeistungVorhanden() && Ja(AktComData3.BerAuchMinLast)))
        return false;
    if (f_VarianteSchornsteinZustand(V) == 1 &&
        !(f_SchornsteinAlleRohrImSchacht() && Ja(AktComData3.BerAuchVorhS) && Ja(UserCfg.DruErgAuchVorhS)))
        return false;
    return true;
}

void PaarungHinweis(std::int64_t basis, int V) {
    const int slot[] = {f_VarianteHaelfte(V)};
    const std::string parameter[] = {std::string()};
    P_BemerkungMelden(basis + 2 * f_VarianteSchornsteinZustand(V) + f_VarianteLaststufe(V), slot, parameter,
                      true, 0);
}

} // namespace

std::vector<double> f_GleichgewichtNachgehen(int V, int Gaenge, double Abweichung) {
    if (V < 0 || V > SystemeMax || !Berechnet(V)) return {};
    SystemEinrichten(V);
    TFesthalten festhalten(V);
    return f_NetzGehenImGleichgewicht(V, Gaenge, Abweichung);
}

void P_EinzelBerechnungVorbereiten() {
    BerechnungVorbereiten();
}

void P_MehrfachBerechnungVorbereiten() {
    BerechnungVorbereiten();
}

void P_EinzelSystemBerechnen(int V) {
    if (V < 0 || V > EinzelSystemeMax || Berechnet(V)) return;
    SystemSchritte(V);
    TBSystem& b = BDaten->Block[V];
    if (!b.VarArt1 && b.ErgDruckCode[f_AKIndexScho(1)] < 1) DruckfehlerVarianten += f_ZahlZeichen(V);
    b.Berechnet = 1;
}

void P_SystemBerechnen(int V) {
    if (V < 0 || V > SystemeMax || Berechnet(V)) return;
    SystemSchritte(V);
    BDaten->Block[V].Berechnet = 1;
}

void P_NebenluftVariantenAbgleichen() {
    // Where the variant without the device already lacks draught the device stays shut,
    // so the variant with it has the same results.
    std::string gepaart;
    for (int V = 0; V <= SystemeMax; ++V) {
        if (!Berechnet(V) || !Enthaelt(DruckfehlerVarianten, V)) continue;
        const int P = V | 2;
        if (P == V) continue;
        BDaten->Block[P] = Gelesen(V);
        gepaart += f_ZahlZeichen(P);
        if (Ja(UserCfg.DruErgAuchOhneNL) && PaarungHinweisZeigen(P)) PaarungHinweis(92377, P);
    }
    // A variant whose device iteration stopped early keeps the values without the device.
    for (int V = 0; V <= EinzelSystemeMax; ++V) {
        if (!Berechnet(V) || !Enthaelt(AbbruchVarianten, V) || Enthaelt(gepaart, V)) continue;
        const int ohne = V & ~2;
        if (ohne != V) BDaten->Block[V] = Gelesen(ohne);
        if (PaarungHinweisZeigen(V)) PaarungHinweis(92367, V);
    }
}

bool f_EinzelSystemeRechnen() {
    const bool nlv = f_NLVVorhanden();
    BerechnungLaeuft = true;
    AbbruchVarianten.clear();
    DruckfehlerVarianten.clear();
    bool weiter = Schritt();
    if (weiter) P_EinzelBerechnungVorbereiten();
    // The variants without the device are always needed: the pairing copies from them.
    // Above 15 a single heat generator has no variants.
    for (int V = 0; weiter && V <= EinzelSystemeMax; ++V) {
        if (!f_VarianteBerechnen(V) && (V & 2) != 0) continue;
        weiter = Schritt();
        if (weiter) P_EinzelSystemBerechnen(V);
    }
    if (nlv) P_NebenluftVariantenAbgleichen();
    return weiter;
}

bool f_MehrfachSystemeRechnen() {
    BerechnungLaeuft = true;
    AbbruchVarianten.clear();
    bool weiter = Schritt();
    if (weiter) P_MehrfachBerechnungVorbereiten();
    for (int V = 1; weiter && V <= SystemeMax; ++V) {
        if (!f_VarianteBerechnen(V)) continue;
        weiter = Schritt();
        if (weiter) P_SystemBerechnen(V);
    }
    // System 0 takes all heat generators together, after every single one.
    if (weiter) weiter = Schritt();
    if (weiter) P_SystemBerechnen(0);
    P_WerzZusammenfassung();
    return weiter;
}

void P_WerzZusammenfassung() {
    TWerzSumme& s = BDaten->WerzSumme;
    const bool art12 = f_ErgebnisArt12Verfuegbar();
    const int feuer = f_AnzahlFeuerstaetten();
    for (int i = 1; i <= feuer && i <= 30; ++i) {
        int nr = 0, marke = 0;
        double wert = 0;
        for (int stufe = 1; stufe <= 2; ++stufe) {
            if (art12) {
                P_ErgebnisElementWert(stufe, i, nr, false, wert, marke);
                s.A[i][stufe] = wert;
                s.B[i][stufe] = f_GutachterMaxBetriebsdruck() + wert;
                s.BCode[i][stufe] = f_GroesserGleich(s.B[i][stufe], 0) ? 1 : -1;
            } else {
                s.A[i][stufe] = 0;
                s.B[i][stufe] = 0;
                s.BCode[i][stufe] = 0;
            }
        }
        const int satz = f_WerzSatz(i);
        s.F[i] =
            EDaten->RSSE.InRange(satz) && f_WerzMechanischerZugE(satz) && EDaten->RSSE[satz].Vorh.Wert == 2;
        for (int k = 2; k >= 1; --k) {
            P_ErgebnisElementWert(4 * i + 4 - k, i, nr, false, wert, marke);
            s.C[i][k] = wert;
            s.D[i][k] = wert;
            s.DCode[i][k] = f_GroesserGleich(wert, 0) || s.F[i] ? 1 : -1;
        }
    }
}

void P_BerechnungAbschliessen() {
    if (ErgebnisArtVormerkung >= 0) {
        ErgebnisAuswahl.Nr = ErgebnisArtVormerkung;
        ErgebnisArtVormerkung = -1;
    } else {
        ErgebnisAuswahl.Nr = 1000 + f_ErsteErgebnisArt();
    }
    if (!Abgebrochen()) {
        // The cross-section optimisation keeps the window for its own progress.
        CalcServices().ProzessBeenden(true, !OptimierungLaeuft);
        ErgebnisseGueltig = 1;
    }
    if (Rechenprotokoll) {
        try {
            Rechenprotokoll->SaveToFile(f_TestCsvPfad());
        } catch (const std::exception&) {
            // The test log is a by-product; a run does not fail on it.
        }
    }
}

namespace {

// Bounds no flue-gas system reaches: the standard's flow model holds far below a tenth of
// the speed of sound, pressures beyond an atmosphere and temperatures beyond 2000 K come
// only from inputs no plant has. Returns the first value beyond them as a text, else empty.
std::string AusserhalbPhysikalischerGrenzen() {
    const auto& bloecke = static_cast<const TBBloecke&>(BDaten->Block);
    for (int V = 0; V <= SystemeMax; ++V) {
        if (!BDaten->Block.Belegt(V)) continue;
        const TBSystem& b = bloecke[V];
        if (b.Berechnet == 0) continue;
        for (int q = 0; q <= 95; ++q) {
            const auto ausserhalb = [](double x, double grenze) {
                return !f_Undefiniert(x) && !(std::fabs(x) <= grenze);
            };
            if (ausserhalb(b.WM[q], 100)) return f_ZahlText(f_Gerundet(1, b.WM[q])) + " m/s";
            for (double p : {b.PZ[q], b.PZe[q]})
                if (ausserhalb(p, 100000)) return f_ZahlText(f_Gerundet(0, p)) + " Pa";
            for (double T : {b.TOb[q], b.TIob[q]})
                if (ausserhalb(T, 2000) || f_Kleiner(T, 0)) return f_ZahlText(f_Gerundet(1, T - 273)) + " \xB0" "C";
        }
    }
    return {};
}

} // namespace

bool f_BerechnungAusfuehren(bool Meldung, std::string_view Titel) {
    BemerkungenNeu = false;
    ErgebnisInfoAktiv = false;
    if (ErgebnisseGueltig) return true;

    P_BemerkungenLoeschen();
    if (f_EingabenPruefen(true) > 0) {
        PruefZeigeFehler.Wert = 2;
        PruefZeigeWarnungen.Wert = 1;
        return false;
    }
    PruefZeigeFehler.Wert = 1;
    PruefZeigeWarnungen.Wert = 2;
    CalcServices().PruefAnzeigeEinschalten();
    BDaten->Fehler = 0;

    TCalcServices& dienste = CalcServices();
    const bool teil1 = f_RechneNachTeil1();
    // Without its window the run could neither show progress nor be aborted.
    if (!dienste.ProzessStarten(ProzessArtBerechnung, f_AnzahlBerechneterVarianten() + (teil1 ? 3 : 2), 0,
                                true))
        return false;
    try {
        if (teil1) {
            f_EinzelSystemeRechnen();
            dienste.ProzessSchritt(1, true);
            P_ErgebnisTexteEinzel();
        } else {
            dienste.ProzessText(std::string(Titel));
            f_MehrfachSystemeRechnen();
            dienste.ProzessSchritt(1, true);
            P_ErgebnisTexteMehrfach();
        }
    } catch (...) {
        // Nothing valid came of it; leave no run and no window behind.
        BerechnungLaeuft = false;
        dienste.ProzessBeenden(false, true);
        throw;
    }
    BerechnungLaeuft = false;
    KlassEingabeAktiv = false;
    P_BerechnungAbschliessen();
    if (const std::string wert = AusserhalbPhysikalischerGrenzen(); !wert.empty()) {
        // Such results would be shown as if they were a plant's: the run counts as failed.
        ErgebnisseGueltig = 0;
        P_MeldungNrVorbereiten(MeldungFehler, "", 21087, {wert});
        return false;
    }

    const int befunde = f_ErgebnisPruefen(true);
    if (Meldung && befunde > 0 && ErgebnisseGueltig && !AutomatikLaeuft && !OptimierungLaeuft &&
        !f_UeberdruckOhneUeberdruckWerz())
        P_MeldungNrVorbereiten(MeldungWarnung, "", 21086, {dienste.SeitenTitel(115)});
    return true;
}

} // namespace ofenix
