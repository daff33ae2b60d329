/*
 * Checks the connecting pieces, chimney sections, extension piece and combustion-air ducts of the
 * project held in EDaten. P_EingabenPruefenAbschnitte runs the groups in a fixed order; a group
 * builds a TPruefStelle with caption, page and element numbers and sends its rows through it, or
 * calls the message services directly. Section numbers are shared by all groups: chimney sections
 * count from 1, 33 is the extension piece, and connecting piece n is section n + 33. Several steps
 * write to the project before the rows that read the same fields, so moving them changes the
 * findings. While AutomatikLaeuft is set, pages stay closed and a number of rows and writes are
 * left out.
 */
#include "calc/input_check_sections.h"

#include "calc/check_messages.h"
#include "calc/input_check_rows.h"
#include "common/common_services.h"
#include "common/flag_words.h"
#include "common/numbers.h"
#include "common/program_state.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_table.h"
#include "common/undefined.h"
#include "components/classification_input.h"
#include "components/combustion_air.h"
#include "components/component_services.h"
#include "components/cross_sections.h"
#include "components/fitting_resistance.h"
#include "components/input_page_rules.h"
#include "components/operating_modes.h"
#include "components/outlet_and_fan.h"
#include "components/section_lengths.h"
#include "components/standard_options.h"
#include "components/thermal_resistance.h"
#include "components/wall_materials.h"
#include "model/designations.h"
#include "model/element_assignment.h"
#include "model/element_numbering.h"
#include "model/project_record.h"
#include "model/remarks.h"
#include "model/shell_services.h"
#include "model/value_texts.h"
#include "platform/rtl/strings.h"

#include <algorithm>
#include <array>
#include <string>

namespace ofenix {

namespace {

constexpr int Fehler = PruefFehlerCode;
constexpr int Warnung = PruefWarnungCode;
// The largest lengths the geometry pages accept (m); a height is at most its length.
constexpr double SchornsteinLaengeHoechstens = 1000;
// Tested against the length only. The height needs no limit of its own, because another row keeps
// its absolute value at or below the length.
constexpr double VerbindungsstueckLaengeHoechstens = 100;

// For forms 1, 3 and 9 QuerschnitteMass tests QX alone against the largest size; for other forms
// it tests QY as well.
bool IstRundeForm(std::int32_t form) {
    return form == 1 || form == 3 || form == 9;
}

// Classes 10 and 11 are missing here on purpose of the check: Druckklasse reports them for a
// chosen product and raises them to 20 for an entered section.
bool IstDruckklasseUeberdruck(std::int32_t nph) {
    return nph == 20 || nph == 21 || nph == 30 || nph == 31 || nph == 32;
}

// The cross-sections a..o of a section; a section without a flue-gas cross-section (no
// category yet) is looked at through its first one.
struct TQuerschnittBereich {
    int Anzahl;
    // At least 1, so it can be used as an index and as the start of the loops that run up to and
    // including Aussen.
    int Abgas;
    int Aussen;
};
// The numbers are a snapshot. Code that changes the cross-sections of s must call this again, as
// SchornsteinBauart does after f_AbsQuerschnitteErgaenzen.
TQuerschnittBereich Querschnitte(int s) {
    return {f_AnzahlQuerschnitte(s), std::max(1, f_AbgasQuerschnittNr(s)), f_AussenQuerschnittNr(s)};
}

// Looks at QX of the flue-gas and the outer cross-section; a zero or negative value in either one
// counts as missing. With a single cross-section both indices may be the same.
bool QuerschnittFehlt(int s, const TQuerschnittBereich& q) {
    const TAKManE& m = EDaten->AKManE[s];
    return f_KleinerGleich(m.QS[q.Abgas].QX.Wert, 0) || f_KleinerGleich(m.QS[q.Aussen].QX.Wert, 0);
}

// The largest value the section pages accept for a size; a file or a job may give more.
void Hoechstens(const TRealWert& feld, double grenze, const TPruefStelle& stelle) {
    // The absolute value also catches a large negative entry, and a value equal to the limit
    // passes. The limit is shown in the unit of the field itself, so it must be given in the base
    // unit of that field.
    stelle.Real(Fehler, !f_Groesser(f_Betrag(feld.Wert), grenze), 50834, &feld, Tst[1664],
                f_AnzeigeWertMitEinheit(feld.Gruppe, feld.Einheit, grenze));
}

// A section with two cross-sections says which one a message is about, as its page heads
// the two blocks: the same sentence twice under one label could not be told apart. The flue
// of a chimney section bears the section's own name: repeated it would only read
// "Abgasleitung - Abgasleitung", and the label alone already names that flue.
TPruefStelle ZweigStelle(TPruefStelle stelle, std::string_view zweig) {
    // An empty branch text leaves the caption alone. The argument order matters: the question is
    // whether the branch text begins with the caption, not the reverse.
    if (!zweig.empty() && !rtl::StartsText(zweig, stelle.Caption))
        stelle.Caption = f_Verkette({stelle.Caption, " - ", std::string(zweig)});
    // The place was taken by value, so the caller's caption stays unchanged. Otherwise a loop over
    // two pipes would add the second branch text to the first.
    return stelle;
}
TPruefStelle ZweigStelle(const TPruefStelle& stelle, int s, const TQuerschnittBereich& q, int k) {
    return q.Anzahl == 2 ? ZweigStelle(stelle, f_ZweigText(s, k, false)) : stelle;
}

// Runs over every cross-section from the flue-gas one to the outer one. Lengths are in m, so QX
// has to exceed 10 mm: 0.01 fails and 0.011 passes.
void QuerschnitteMass(int s, const TQuerschnittBereich& q, const TPruefStelle& alle) {
    const TAKManE& m = EDaten->AKManE[s];
    for (int k = q.Abgas; k <= q.Aussen; ++k) {
        const TPruefStelle stelle = ZweigStelle(alle, s, q, k);
        stelle.Real(Fehler, f_Groesser(m.QS[k].QX.Wert, 0.01), 50800, &m.QS[k].QX, Tst[1664]);
        Hoechstens(m.QS[k].QX, f_QuerschnittMaxMass10(), stelle);
        if (!IstRundeForm(m.QS[k].QForm.Nr)) Hoechstens(m.QS[k].QY, f_QuerschnittMaxMass10(), stelle);
    }
}

// The clearance between the two cross-sections: a chimney section needs at least 1 mm, a
// connecting piece anything above 0.
void Spalt(int s, const TQuerschnittBereich& q, const TPruefStelle& stelle, bool schornstein) {
    if (q.Anzahl != 2) return;
    // The gap is a derived value without an input field, so the message marks QX of the outer
    // cross-section.
    const TRealWert& marke = EDaten->AKManE[s].QS[q.Aussen].QX;
    const double g = f_Ringspalt(s);
    // A gap of 0.0005 m fails for a chimney section but passes for a connecting piece; exactly
    // 0.001 m passes for both.
    const bool ok = schornstein ? f_GroesserGleich(g, 0.001) : f_Groesser(g, 0);
    stelle.Real(Fehler, ok, f_QuerschnittIstSchacht(s, q.Aussen) ? 50804 : 50802, &marke, Tst[1664]);
}

// Pressure class under positive-pressure operation; an unproven class of an entered section
// becomes P1 with a remark.
void Druckklasse(int s, const TPruefStelle& stelle, int meldung) {
    TAKManE& m = EDaten->AKManE[s];
    if (!f_IstUeberdruckBetrieb(-1)) return;
    // The class of a chosen product is only reported, never rewritten here. A product with class
    // 11 gives an error, while an entered section with class 11 is set to 20 and gives a remark
    // instead.
    if (f_AbsProduktGewaehlt(s)) {
        stelle.Auswahl(Fehler, IstDruckklasseUeberdruck(m.NPH.Nr), meldung, &m.NPH, Tst[2327]);
    } else if (m.NPH.Nr == 10 || m.NPH.Nr == 11) {
        // The new value is itself an accepted class, so a second run finds 20, changes nothing and
        // does not repeat the remark.
        m.NPH.Nr = 20;
        const std::array<int, 1> slot{0};
        const std::array<std::string, 1> parameter{" "};
        P_BemerkungMelden(92460, slot, parameter, true, 0);
    }
}

// Waende accepts material number 0 as a material. Only 0 together with an empty text therefore
// marks a layer nobody has filled in.
bool SchichtLeer(const TSchichtE& l) {
    return l.Mat.Nr == 0 && l.Mat.Text.empty();
}

// The number -1 makes the later loops skip the layer. Thickness and conductivity are cleared with
// it, so no old values stay behind in the project.
void OhneMaterial(TSchichtE& l) {
    l.Mat.Nr = -1;
    l.Dicke.Wert = 0;
    l.Wlz.Wert = 0;
}

// The walls of a two-pipe section are two blocks too: each message names its pipe.
void Waende(int s, const TQuerschnittBereich& q, const TPruefStelle& alle, std::uint8_t seite1,
            std::uint8_t seite2) {
    TAKManE& m = EDaten->AKManE[s];
    for (int k = q.Abgas; k <= q.Aussen; ++k) {
        TPruefStelle stelle = ZweigStelle(alle, s, q, k);
        // The first pipe is entered on one page and the outer pipe on another, so the page follows
        // k and not the order of the loop.
        stelle.Seite = k == 1 ? seite1 : seite2;
        const std::int32_t art = m.MArt[k].Nr;
        auto& schichten = m.Schicht[k];
        // Kind 1 is a wall built up from layers. Untouched layers are normalised first; if no
        // layer has a material after that, one error marks the first layer.
        if (art == 1) {
            bool mitMaterial = false;
            for (TSchichtE& l : schichten) {
                if (SchichtLeer(l)) OhneMaterial(l);
                mitMaterial = mitMaterial || l.Mat.Nr >= 0;
            }
            stelle.Auswahl(Fehler, mitMaterial, 50840, &schichten[1].Mat, Tst[1273]);
        }
        // Has to stay between the two blocks: it then works on layers whose empty entries are
        // already -1, and the conductivity rows below test the state it leaves.
        P_AbsWaermeleitSetzen(s, k);
        if (art == 1) {
            for (const TSchichtE& l : schichten) {
                // Layers without a material raise no rows. A layer with a material and thickness 0
                // gives message 50828, even when the other layers are complete.
                if (l.Mat.Nr < 0) continue;
                stelle.Real(Fehler, f_Groesser(l.Dicke.Wert, 0), 50828, &l.Dicke, Tst[515]);
                stelle.Real(Fehler, f_Groesser(l.Wlz.Wert, 0), 50830, &l.Wlz, Tst[2181]);
            }
        } else if (art == 2) {
            // Kind 2 takes its designation and thickness from the jacket record, but its material
            // from the first layer. The designation must be above 0, whereas material number 0 is
            // accepted.
            const TMantelE& mantel = m.Mantel[k];
            stelle.Auswahl(Fehler, mantel.Bez.Nr > 0, 50842, &mantel.Bez, Tst[2208]);
            stelle.Real(Fehler, f_Groesser(mantel.Dicke.Wert, 0), 50844, &mantel.Dicke, Tst[515]);
            stelle.Auswahl(Fehler, schichten[1].Mat.Nr >= 0, 50846, &schichten[1].Mat, Tst[1273]);
        }
        // Tested for every kind of wall, including kinds other than 1 and 2, for which this is the
        // only row.
        stelle.Real(Fehler, f_Groesser(m.IWRauh[k].Wert, 0), 50838, &m.IWRauh[k], Tst[1672]);
    }
}

// Fittings of a geometry record with kind and count chosen: angle and coefficient known.
void FormstueckWerte(const TAKGeoE& g, const TPruefStelle& stelle) {
    for (const TWidE& w : g.Wid) {
        // An entry counts only when both choices are made; 0 is a valid choice and a negative
        // number is none. The findings are warnings, with "?" in place of the unknown value.
        if (w.Anz.Nr < 0 || w.Art.Nr < 0) continue;
        stelle.Real(Warnung, !f_Undefiniert(w.Win.Wert), 50700, &w.Win, Tst[2071], "?");
        stelle.Real(Warnung, !f_Undefiniert(w.Zeta.Wert), 50700, &w.Zeta, Tst[2292], "?");
    }
}

// Room-sealed routings whose air path takes in every connecting piece: the combustion air
// passes through each of them.
bool LuftwegDurchAlleVerbindungsstuecke() {
    const TKonzepE& k = EDaten->KonzepE;
    const int r = k.Luftfuehrung.Nr;
    return k.Luftversorgung.Nr == 2 && (r == 21 || r == 22 || r == 26);
}

// A piece of one cross-section carries air only where its sections have the air-space flag;
// an exchange file sets the routing without it, and the air path then has no cross-section.
bool ElementOhneLuftraum(int s) {
    // Each character is one element: a character with number 2 leads to section 35. The range test
    // comes first, so an index outside the flags counts as having no air space and is not read.
    // One such element is enough, and an empty list gives false.
    for (char c : P_VManSatzElemente(s)) {
        const int index = f_ZeichenZahl(c) + 33;
        if (!EDaten->xLRVorhB.InRange(index) || EDaten->xLRVorhB[index] != 1) return true;
    }
    return false;
}

// Group 3.
void VerbindungsstueckeBauart() {
    const TE2B& e2b = EDaten->E2B;
    // The stored count may exceed the table, so the upper bound of the table limits the loop. The
    // other groups limit their counts in the same way.
    const int anzahl = std::min<int>(e2b.VManEN, e2b.VManES.High);
    for (int n = 1; n <= anzahl; ++n) {
        const int s = n + 33;
        const TPruefStelle stelle{f_VerbindungsstueckBezeichnung(e2b.VManES[n].Text, 1, ""), 81,
                                  f_ElementNrAusZuordnung(e2b.VManES[n])};
        const TQuerschnittBereich q = Querschnitte(s);
        const TAKManE& m = EDaten->AKManE[s];
        // The page opens only where the section has a design value above 0. The rows below run in
        // either case and test whatever the cross-sections hold by then.
        if (!AutomatikLaeuft && QuerschnittFehlt(s, q) && f_Groesser(f_AbschnittBemessungswert(s, false), 0))
            ComponentServices().ZeigeSeite(81, stelle.Nr1);
        QuerschnitteMass(s, q, stelle);
        Spalt(s, q, stelle, false);
        // The outer pipe of pieces with an annular gap, under the heading of its block; a piece
        // in the air path without an air space has none.
        const bool ohneLuftraum =
            LuftwegDurchAlleVerbindungsstuecke() && !f_ZweiQuerschnitte(s) && ElementOhneLuftraum(s);
        // A missing air space makes this row fail whatever QX holds, because the size of a pipe
        // that cannot carry air proves nothing. Otherwise the outer pipe must exceed 10 mm, as in
        // QuerschnitteMass.
        if (ohneLuftraum || !P_VManElementeMitSpalt(s).empty())
            ZweigStelle(stelle, q.Anzahl == 2 ? f_ZweigText(s, 2, false) : f_TextEinzahl(Tst[1244]))
                .Real(Fehler, !ohneLuftraum && f_Groesser(m.QS[2].QX.Wert, 0.01), 50800, &m.QS[2].QX,
                      Tst[1664]);
        // Druckklasse can rewrite the class and add a remark, so the automatic run does not call
        // it.
        if (!AutomatikLaeuft) {
            TPruefStelle druck = stelle;
            druck.Seite = 84;
            Druckklasse(s, druck, 50824);
        }
        Waende(s, q, stelle, 85, 86);
    }
}

// Group 4.
void VerbindungsstueckeGeometrie() {
    const TE2B& e2b = EDaten->E2B;
    const int anzahl = std::min<int>(e2b.VGeoEN, e2b.VGeoES.High);
    for (int n = 1; n <= anzahl; ++n) {
        const int s = n + 33;
        // Runs before the rows so that they test the dimensions it leaves in the record.
        P_AbsStandardMasseSetzen(s);
        const TAKGeoE& g = EDaten->AKGeoE[s];
        TPruefStelle stelle{f_VerbindungsstueckBezeichnung(e2b.VGeoES[n].Text, 1, ""), 89,
                            f_ElementNrAusZuordnung(e2b.VGeoES[n])};
        stelle.Real(Fehler, f_Groesser(g.L.Wert, 0), 50810, &g.L, Tst[865]);
        // A connecting piece may fall, so the absolute height is compared: with length 1.5 m a
        // height of -1 m passes and -2 m fails.
        stelle.Real(Fehler, f_KleinerGleich(f_Betrag(g.H.Wert), g.L.Wert), 50814, &g.HX, Tst[2267]);
        Hoechstens(g.L, VerbindungsstueckLaengeHoechstens, stelle);
        if (f_AnlagenNormAktiv()) {
            // Either HXFak must hold a choice, or the height itself must not be negative. Both
            // rows mark the height field.
            if (f_IstEFB())
                stelle.Real(Warnung, g.HXFak.Nr >= 0, 50950, &g.HX, Tst[2267]);
            else
                stelle.Real(Warnung, f_GroesserGleich(g.HX.Wert, 0), 50952, &g.HX, Tst[2267]);
        }
        stelle.Seite = 90;
        FormstueckWerte(g, stelle);
    }
}

// Group 5.
void SchornsteinBauart() {
    const TE2B& e2b = EDaten->E2B;
    TSchoListe liste;
    P_SManListeFuellen(liste);
    for (const std::int32_t p : liste) {
        // Negative entries of the list name no section. They must be skipped before p is used as
        // an index.
        if (p < 0) continue;
        const int s = p;
        TPruefStelle stelle{"", 97, 33};
        if (p == 33)
            stelle.Caption = Tst[2133];
        else
            stelle = {f_AbgasanlageBezeichnung(e2b.SManES[p].Text, 1, ""), 97,
                      f_ElementNrAusZuordnung(e2b.SManES[p])};
        TAKManE& m = EDaten->AKManE[s];
        const bool interaktiv = !AutomatikLaeuft;

        if (interaktiv) {
            // Comes before the type row and before Querschnitte, since both read the section it
            // works on.
            P_AbsBauartAusKlassifizierung(s, stelle.Nr1);
            if (ShellServices().IstTarifoSchnittstelle())
                stelle.Auswahl(Fehler, m.Typ.Nr > 0, 50920, &m.Typ, Tst[2042]);
        }
        TQuerschnittBereich q = Querschnitte(s);
        if (interaktiv && QuerschnittFehlt(s, q) && f_Groesser(f_AbschnittBemessungswert(s, false), 0)) {
            ComponentServices().ZeigeSeite(97, stelle.Nr1);
            f_AbsQuerschnitteErgaenzen(s);
            // The earlier numbers were taken before the page was shown and the cross-sections
            // completed, so they are read again. The size and gap rows would otherwise run over
            // the old range.
            q = Querschnitte(s);
        }
        QuerschnitteMass(s, q, stelle);
        Spalt(s, q, stelle, true);
        if (q.Anzahl == 2 && CommonServices().IstVaroVersion()) {
            // This is stricter than Spalt but only warns. With a minimum of 0.02 m, a gap of 0.01
            // m passes there and gives a warning here that shows the minimum.
            const double minimum = f_RingspaltMinimum(s);
            stelle.Real(Warnung, f_GroesserGleich(f_Ringspalt(s), minimum), 50808, &m.QS[q.Aussen].QX,
                        Tst[1664], f_AnzeigeWertMitEinheit(1, 3, minimum));
        }
        if (interaktiv) {
            // Must run before the row below, which treats -1 as no choice made.
            P_KlassXXLStandard(s);
            if (f_ZweiterZweigAktiv(s, 2)) {
                TPruefStelle xxl = stelle;
                xxl.Seite = 102;
                xxl.Auswahl(Fehler, m.XXL.Nr != -1, 50806, &m.XXL, Tst[740]);
            }
            TPruefStelle druck = stelle;
            druck.Seite = 100;
            Druckklasse(s, druck, 50826);
        }
        Waende(s, q, stelle, 101, 102);
    }
}

// The rows of a chimney geometry record that the extension piece shares.
void HoeheUndLaenge(const TAKGeoE& g, const TPruefStelle& stelle, const TRealWert& hoehenMarke) {
    // With the limits switched off, a height of 0 or less is only a warning and has its own
    // message number.
    if (f_GrenzenAus())
        stelle.Real(Warnung, f_Groesser(g.H.Wert, 0), 50816, &g.HX, Tst[2267]);
    else
        stelle.Real(Fehler, f_Groesser(g.H.Wert, 0), 50812, &g.HX, Tst[2267]);
    stelle.Real(Fehler, f_Groesser(g.L.Wert, 0), 50810, &g.L, Tst[865]);
    // The caller chooses the field to mark: HX for a chimney section, H for the extension piece.
    // With height and length both 0 this row passes, since 0 is not above 0, and the two rows
    // before it report the values.
    stelle.Real(Fehler, f_KleinerGleich(f_Betrag(g.H.Wert), g.L.Wert), 50814, &hoehenMarke, Tst[2267]);
    Hoechstens(g.L, SchornsteinLaengeHoechstens, stelle);
}

void Neigung(int s, const TAKGeoE& g, const TPruefStelle& stelle) {
    // With a length of 10 m the height must reach 8.66 m, which for a straight run is a lean of
    // about 30 degrees from the vertical.
    stelle.Real(Warnung, f_GroesserGleich(g.H.Wert, 0.866 * g.L.Wert), 50818, &g.HX, Tst[2267]);
    // Exactly one of the two rows applies. Without fittings the run has to be vertical, so height
    // and length must agree; with fittings they must differ, so 10 m and 10 m with two bends gives
    // a warning.
    if (f_AbsAnzahlFormstuecke(s) == 0)
        stelle.Real(Warnung, f_Gleich(g.H.Wert, g.L.Wert), 50820, &g.HX, Tst[2267]);
    else
        stelle.Real(Warnung, f_Ungleich(g.H.Wert, g.L.Wert), 50822, &g.HX, Tst[2267]);
}

// The additional outer layers of the chimney, the same for every section.
void ZusatzSchichten(TPruefStelle stelle) {
    stelle.Seite = 113;
    for (int j = 1; j <= 3; ++j) {
        // The value 2 means present. Layer group 1 also needs its outdoor flag at 2, otherwise its
        // layers are neither normalised nor tested.
        if (EDaten->xSZusSchichtVorh[j].Wert != 2) continue;
        if (j == 1 && EDaten->SZusSchichtImFreienBekannt.Wert != 2) continue;
        for (int l = 1; l <= 4; ++l) {
            TSchichtE& schicht = EDaten->SZusSchicht[j][l];
            if (SchichtLeer(schicht)) OhneMaterial(schicht);
            if (schicht.Mat.Nr < 0) continue;
            stelle.Real(Fehler, f_Groesser(schicht.Dicke.Wert, 0), 50828, &schicht.Dicke, Tst[515]);
            // Only a conductivity whose status carries these flags is computed again; any other
            // value is kept. It depends on the thickness and is written before the next row, which
            // then tests the new value.
            if (f_FlagsGesetzt(schicht.Wlz.Status, 3))
                schicht.Wlz.Wert = f_Waermeleitfaehigkeit(schicht.Mat.Nr, 273, schicht.Dicke.Wert);
            stelle.Real(Fehler, f_Groesser(schicht.Wlz.Wert, 0), 50830, &schicht.Wlz, Tst[2181]);
        }
    }
}

// Group 6.
void SchornsteinGeometrie() {
    const TE2B& e2b = EDaten->E2B;
    const int anzahl = std::min<int>(e2b.SGeoEN, e2b.SGeoES.High);
    for (int n = 1; n <= anzahl; ++n) {
        const int s = n;
        TPruefStelle stelle{f_AbgasanlageBezeichnung(e2b.SGeoES[n].Text, 1, ""), 106,
                            f_ElementNrAusZuordnung(e2b.SGeoES[n])};
        P_AbsStandardMasseSetzen(s);
        const TAKGeoE& g = EDaten->AKGeoE[s];
        HoeheUndLaenge(g, stelle, g.HX);
        if (!AutomatikLaeuft && f_IstMFB())
            stelle.Real(Warnung, f_GroesserGleich(g.H.Wert, 0.3), 50816, &g.HX, Tst[2267]);
        TPruefStelle formstuecke = stelle;
        // A copy carries the page of the fittings, because Neigung still needs page 106 in the
        // original.
        formstuecke.Seite = 107;
        FormstueckWerte(g, formstuecke);
        Neigung(s, g, stelle);
        if (!AutomatikLaeuft && !f_IstUeberdruckBetrieb(-1)) {
            for (const TWidE& w : g.Wid) {
                if (w.Anz.Nr < 0 || w.Art.Nr < 0) continue;
                // Exactly 30 passes and 45 gives a warning. Entries without a kind or count are
                // skipped, as in FormstueckWerte.
                formstuecke.Real(Warnung, !f_Groesser(w.Win.Wert, 30), 50832, &w.Win, Tst[2071]);
            }
        }
        ZusatzSchichten(stelle);
    }
}

// Group 7.
void SchornsteinMindesthoehe() {
    const double h = f_SchornsteinHoeheOberhalbGeschosse();
    // A height of 0 or less raises no message at all; 1.5 m gives the warning and 2 m passes.
    if (!f_Groesser(h, 0)) return;
    const int nr = f_AnzahlSchoAbschnitte();
    const int g = f_SGeoSatz(nr);
    // Without a geometry record of the top section the finding still counts, unmarked.
    const bool mitSatz = EDaten->E2B.SGeoES.InRange(g);
    const TPruefStelle stelle{f_AbgasanlageBezeichnung(mitSatz ? EDaten->E2B.SGeoES[g].Text : "", 1, ""), 106,
                              nr};
    // The record is touched only when its index is in range; without it the row gets a null field
    // and an empty label in the caption.
    stelle.Real(Warnung, f_GroesserGleich(h, 2), 50816, mitSatz ? &EDaten->AKGeoE[g].HX : nullptr, Tst[2267]);
}

// Group 8.
void Bauhoehe() {
    if (AutomatikLaeuft || !ShellServices().ErweiterterModus()) return;
    const TPruefStelle stelle{
        f_Verkette({f_TextEinzahl(f_TextAbgasanlage(3)), " - ", f_TextEinzahl(Tst[2135])}), 112, 0};
    const double h = f_SchornsteinHoeheMitVerlaengerung(0);
    const TRealWert& bauhoehe = EDaten->SBauhoehe;
    // The two rows frame the building height. With a chimney height of 8 m, 7 is an error, 8 up to
    // just below 14 passes, and 14 gives a warning.
    stelle.Real(Fehler, f_GroesserGleich(bauhoehe.Wert, h), 50922, &bauhoehe, Tst[321]);
    stelle.Real(Warnung, f_Kleiner(bauhoehe.Wert, h + 6), 50924, &bauhoehe, Tst[321]);
}

// An empty label would give -1 in f_ElementNrAusZuordnung; here it gives 33, so the finding still
// points to the extension piece.
int VerlaengerungNr(const TE2BVar& zuordnung) {
    return zuordnung.Text.empty() ? 33 : f_ElementNrAusZuordnung(zuordnung);
}

// Group 10: only the first unfit gap is reported.
void RingspaltMaterial() {
    if (AutomatikLaeuft) return;
    const TE2B& e2b = EDaten->E2B;
    const bool verlaengerung = EDaten->KonzepE.Verlaengerung.Wert == 2;
    const int bis = std::min<int>(e2b.SManEN, e2b.SManES.High);
    // Position 0 stands for the extension piece, section 33. It is looked at first, so its finding
    // takes precedence over those of the chimney sections.
    for (int p = verlaengerung ? 0 : 1; p <= bis; ++p) {
        const int s = p == 0 ? 33 : p;
        P_KlassRingspaltMaterial(s);
        // A true result means the gap material does not fit, which is why the row below is given a
        // condition that is already false.
        if (!f_AbsRingspaltPruefen(s)) continue;
        const TE2BVar& zuordnung = e2b.SManES[s];
        const TPruefStelle stelle{f_AbgasanlageBezeichnung(zuordnung.Text, 1, ""), 97,
                                  p == 0 ? VerlaengerungNr(zuordnung) : f_ElementNrAusZuordnung(zuordnung)};
        stelle.Auswahl(Fehler, false, 50910, &EDaten->AKManE[s].RiSpaMatE, Tst[938]);
        // Ends the whole group, so P_KlassRingspaltMaterial is not called for the sections after
        // this one.
        return;
    }
}

// Group 11.
void VerlaengerungBauart() {
    const TPruefStelle stelle{Tst[2133], 97, VerlaengerungNr(EDaten->E2B.SManES[33])};
    TAKManE& m = EDaten->AKManE[33];
    stelle.Real(Fehler, f_Groesser(m.QS[1].QX.Wert, 0.01), 50800, &m.QS[1].QX, Tst[1664]);
    if (!AutomatikLaeuft && f_IstUeberdruckBetrieb(-1)) {
        TPruefStelle druck = stelle;
        druck.Seite = 100;
        // Unlike Druckklasse, this row changes nothing and does not ask for a chosen product. If
        // SchornsteinBauart has already raised section 33 to 20, it passes.
        druck.Auswahl(Fehler, IstDruckklasseUeberdruck(m.NPH.Nr), 50826, &m.NPH, Tst[2327]);
    }
}

// Group 12: accessories placed in a connecting piece that the system does not have.
void ZubehoerOhneVerbindungsstueck() {
    TKonzepE& k = EDaten->KonzepE;
    const std::string fehlt = f_TextVerbindungsstueckFehlt();
    // The placement itself is the finding, so the condition is fixed to false. No single element
    // is concerned, hence the three numbers of -1.
    if (f_NlvArt1Aktiv())
        P_PruefAuswahlFeld(Fehler, false, Tst[1413], fehlt, 50300, "", "", 44, &k.NLV.EinbauOrt, -1, -1, -1);
    if (f_AsdImVerbindungsstueck(1))
        P_PruefAuswahlFeld(Fehler, false, Tst[53], fehlt, 50200, "", "", 43, &k.ASD[1].EinbauOrt, -1, -1, -1);
}

// Group 13.
void VerlaengerungGeometrie() {
    const TPruefStelle stelle{Tst[2133], 106, VerlaengerungNr(EDaten->E2B.SGeoES[33])};
    const TAKGeoE& g = EDaten->AKGeoE[33];
    HoeheUndLaenge(g, stelle, g.H);
    Neigung(33, g, stelle);
}

// The argument leitung picks the duct list within the air record of room r. Room and duct number
// both go into the finding, since the ducts of a list share one caption.
void Luftkanaele(int r, int leitung, const std::string& caption, std::uint8_t seite) {
    TLvbE& lvb = EDaten->LvbE[r];
    const int anzahl = std::min<int>(lvb.LKSubAbs[leitung].Nr, lvb.LKanE[leitung].High);
    for (int k = 1; k <= anzahl; ++k) {
        const TLKanE& kanal = lvb.LKanE[leitung][k];
        const TPruefStelle stelle{caption, seite, r, k};
        stelle.Real(Fehler, f_Groesser(kanal.QS.QX.Wert, 0), 50800, &kanal.QS.QX, Tst[1664]);
        stelle.Real(Fehler, f_Groesser(kanal.L.Wert, 0), 50810, &kanal.L, Tst[865]);
        // Ducts may rise or fall, so the absolute height is compared with the length.
        stelle.Real(Fehler, f_KleinerGleich(f_Betrag(kanal.H.Wert), kanal.L.Wert), 50814, &kanal.H,
                    Tst[2267]);
    }
}

// Group 14.
void Verbrennungsluftkanaele() {
    for (int n = 1; n <= f_AnzahlAufstellraeume(); ++n) {
        const int r = f_RaumSatzIndex(n);
        if (!EDaten->LvbE.InRange(r)) continue;
        // The project-wide option comes first: when it is set, list 3 is checked and the openings
        // of the room are not looked at. Otherwise list 1 counts only if the upper opening is
        // active, not a single one and shared.
        if (f_ProjektLuftOptionArt())
            Luftkanaele(r, 3, Tst[512], 54);
        else if (f_RaumObereOeffnungAktiv(r) && !f_OeffnungObenEinzeln(r, 1) && f_OeffnungObenGemeinsam(r, 1))
            Luftkanaele(r, 1, Tst[2356], 48);
    }
}

} // namespace

void P_EingabenPruefenAbschnitte() {
    // Both switches are read once, before any group can open a page or write to the project, so
    // one run keeps to the same set of groups.
    const bool mitVerb = f_MitVerbindungsstueck();
    const bool verlaengerung = EDaten->KonzepE.Verlaengerung.Wert == 2;
    if (mitVerb) {
        VerbindungsstueckeBauart();
        VerbindungsstueckeGeometrie();
    }
    SchornsteinBauart();
    SchornsteinGeometrie();
    SchornsteinMindesthoehe();
    Bauhoehe();
    if (!AutomatikLaeuft) P_MuendungWiderstandSetzen();
    RingspaltMaterial();
    if (verlaengerung) VerlaengerungBauart();
    // The counterpart of the first two groups: accessories in a connecting piece are an error only
    // when the system has no such piece.
    if (!mitVerb) ZubehoerOhneVerbindungsstueck();
    if (verlaengerung) VerlaengerungGeometrie();
    Verbrennungsluftkanaele();
}

} // namespace ofenix
