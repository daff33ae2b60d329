#include "calc/optimisation.h"

#include "calc/calc_services.h"
#include "calc/calc_state.h"
#include "calc/calculation_run.h"
#include "calc/input_check_generators.h"
#include "calc/script_lines.h"
#include "common/common_services.h"
#include "common/numbers.h"
#include "common/terminology.h"
#include "common/text_table.h"
#include "components/calculation_variants.h"
#include "components/cross_sections.h"
#include "components/operating_modes.h"
#include "model/component_descriptions.h"
#include "model/element_assignment.h"
#include "model/element_numbering.h"
#include "model/project_record.h"
#include "model/shell_services.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace ofenix {

std::function<bool(bool Meldung, std::string_view Titel)> OptimierungBerechnung = f_BerechnungAusfuehren;

namespace {
// The kind of the calculation's operation, whose window the search keeps.
constexpr int ProzessArtBerechnung = 6;
} // namespace

void P_OptimierungBerechnungStandard() {
    OptimierungBerechnung = f_BerechnungAusfuehren;
}

namespace {

constexpr int KandidatenMax = 20;

// Field `nr` (from 1) of a ";"-separated line; empty when the line is shorter.
std::string_view Feld(std::string_view zeile, int nr) {
    for (int i = 1; i < nr; ++i) {
        const std::size_t p = zeile.find(';');
        if (p == std::string_view::npos) return {};
        zeile.remove_prefix(p + 1);
    }
    return zeile.substr(0, zeile.find(';'));
}

bool Berechnen(std::string_view titel) {
    if (f_UeberdruckOhneUeberdruckWerz()) return false;
    // A calculation that fails outright has no results; the search must still restore.
    try {
        return OptimierungBerechnung(true, titel);
    } catch (...) {
        return false;
    }
}

std::string WertText(double x, std::string_view einheit) {
    return f_ZahlText(f_Gerundet(1, x)) + " " + std::string(einheit);
}

// The list line of candidate n; empty when the candidate is not listed.
std::string KandidatZeile(int n, bool ok, const std::string& bezeichnung) {
    std::string bild, warnung, druck, temperatur;
    if (ok) {
        if (f_RechneNachTeil1()) {
            const TExportZusammenfassung& e = BDaten->Export;
            // At positive pressure the condition is met while the pressure stays below the
            // permitted one: show it the way round the result page does, or a failing size
            // would read like a draught reserve.
            if (f_IstUeberdruckBetrieb(-1))
                druck = "   " + CommonServices().FormelZeichen(116280, 1) + " = " +
                        WertText(e.ExpPZe.B - e.ExpPZ.B, "Pa");
            else
                druck = "   " + CommonServices().FormelZeichen(116220, 1) + " = " +
                        WertText(e.ExpPZ.B - e.ExpPZe.B, "Pa");
            temperatur = "   " + CommonServices().FormelZeichen(120060, 1) + " = " +
                         WertText(e.ExpTIob.B - e.ExpTG.B, "\xB0"
                                                           "C");
        }
        bild = f_ErgebnisBildSchluessel(std::to_string(ErgebnisZustand[f_ErsteErgebnisArt()]));
        if (PruefWarnungZahl > 0) warnung = "Aw_Warnung";
    } else if (n == 1) {
        bild = "Aw_Fehler";
        druck = "   " + f_TextEinzahl(Tst[716]);
        temperatur = "   ";
    }
    if (bild.empty()) return {};
    return std::to_string(n) + ";;00;" + bild + ";" + warnung + ";;" + bezeichnung + ";" + druck + ";" +
           temperatur + ";;";
}

void KandidatSchreiben(int n) {
    TSchoListe liste;
    P_SManListeFuellen(liste);
    for (const std::int32_t e : liste) {
        if (e < 0) continue;
        const int c = f_AbgasQuerschnittNr(e);
        if (c >= 1) EDaten->AKManE[e].QS[c] = OptimierungKandidaten[n][e][c];
    }
}

} // namespace

int f_NaechsterQuerschnittSetzen(int n, int s, double& Mass, double Ab) {
    if (!OptimierungKandidaten->InRange(n) || !OptimierungKandidaten[n].InRange(s)) return -1;
    const int c = f_AbgasQuerschnittNr(s);
    if (c < 1) return -1; // no flue cross-section, nothing to size
    const double minimum = f_QuerschnittMinMass(s, c);
    const double maximum = f_QuerschnittMaxMass(s, c);
    TListenNummern kennung;
    f_AbsFormKennung(s, c, kennung);
    CalcServices().AuswahlListeLaden(kennung, 25, 1);

    if (Ab < 0) Ab = minimum - 0.0001;
    TQuerschnittE& q = EDaten->AKManE[s].QS[c];
    const int i = CalcServices().NaechsterListenIndex(Ab, minimum, maximum);
    if (i < 0) {
        OptimierungKandidaten[n][s][c] = q;
        return i;
    }
    const std::string& zeile = CalcServices().AuswahlListe().Strings(i);
    const double d1 = f_TextZahl(Feld(zeile, 1));
    const std::string_view d2 = Feld(zeile, 12);
    q.QX.Wert = d1;
    Mass = d1;
    const std::int32_t form = q.QForm.Nr;
    if (form == 2 || form == 4 || form == 5) q.QY.Wert = d2.empty() ? d1 : f_TextZahl(d2);
    // The plain size lists give no corner radius: the section keeps its own, as when the size
    // is picked on its page. An undefined radius would be calculated as a sharp-edged wall and
    // saved with the chosen size.
    if (const double r = f_TextZahl(Feld(zeile, 13)); !f_Undefiniert(r)) q.EckenRadius.Wert = r;
    OptimierungKandidaten[n][s][c] = q;
    return i;
}

bool f_QuerschnittOptimieren() {
    // A search started again from the messages let through by a running one would save the
    // sizes being tried as the project's own.
    if (OptimierungFertig || OptimierungLaeuft) return true;
    OptimierungListe.Clear();
    OptimierungAuswahl.Nr = 1;
    OptimierungProjekt = ProjektWechsel;

    TSchoListe liste;
    P_SManListeFuellen(liste);
    for (const std::int32_t e : liste)
        if (e >= 0)
            for (int c = 1; c <= 2; ++c)
                OptimierungKandidaten[0][e][c] = EDaten->AKManE[e].QS[c];

    OptimierungLaeuft = true;
    bool abgebrochen = false;
    // The top chimney section leads; without chimney sections there is nothing to size.
    const int t = std::min<int>(EDaten->E2B.SManEN, EDaten->E2B.SManES.High);
    if (t >= 1) {
        const int ct = f_AbgasQuerschnittNr(t);
        double x = f_QuerschnittMinMass(t, ct) - 0.0001;
        for (int n = 1;; ++n) {
            const int g = f_NaechsterQuerschnittSetzen(n, t, x, x + 0.0001);
            bool ok = false;
            if (g >= 0) {
                double y = 0;
                for (int s = t - 1; s >= 1; --s)
                    f_NaechsterQuerschnittSetzen(n, s, y, x);
                if (EDaten->KonzepE.Verlaengerung.Wert == 2)
                    f_NaechsterQuerschnittSetzen(n, f_SManSatz(33), y, x);
                const std::string bezeichnung = f_QuerschnittText(EDaten->AKManE[t].QS[ct], true, false);
                ErgebnisseGueltig = 0;
                ok = Berechnen(bezeichnung);
                const std::string zeile = KandidatZeile(n, ok, bezeichnung);
                if (!zeile.empty()) OptimierungListe.Add(zeile);
            }
            abgebrochen = CalcServices().ProzessAbgebrochen();
            if (!ok || g < 0 || n >= KandidatenMax || abgebrochen) break;
        }
    }
    OptimierungFertig = !abgebrochen;
    // Every candidate's calculation ends its own operation but leaves its window open for the
    // next one, so no operation runs here that could close it: end one without a window of
    // its own, which closes the window left on screen.
    TCalcServices& dienste = CalcServices();
    if (!dienste.ProzessAktiv()) dienste.ProzessStarten(ProzessArtBerechnung, 0, 0, false);
    dienste.ProzessBeenden(false, true);
    OptimierungLaeuft = false;

    for (const std::int32_t e : liste)
        if (e >= 0)
            for (int c = 1; c <= 2; ++c)
                EDaten->AKManE[e].QS[c] = OptimierungKandidaten[0][e][c];
    ErgebnisseGueltig = 0;
    return true;
}

void P_OptimierungFremdeListeVerwerfen() {
    if (OptimierungProjekt == ProjektWechsel) return;
    OptimierungListe.Clear();
    OptimierungAuswahl = {};
    OptimierungProjekt = ProjektWechsel;
}

void P_OptimierungGewaehlt() {
    // Page 116 stays in the page history: a list left from another project writes nothing.
    if (OptimierungProjekt != ProjektWechsel) {
        P_OptimierungFremdeListeVerwerfen();
        return;
    }
    const int n = OptimierungAuswahl.Nr;
    if (n == 0) {
        OptimierungListe.Clear();
        return;
    }
    if (!f_UeberdruckOhneUeberdruckWerz() && n >= 1 && n <= KandidatenMax) KandidatSchreiben(n);
    ErgebnisseGueltig = 0;
    ShellServices().AktionAktivieren(20);
}

} // namespace ofenix
