/*
 * Prints the section on a flue-gas path that splits into parallel flues. The first flow path is
 * searched for the position where the flue count rises above one; that section supplies the
 * calculated temperature and pressures. After an explanatory text two tables follow: the appliance
 * values with the changes up to the split, then the values converted to one flue. The installer
 * places the printing function and the test for its need into separate slots.
 */
#include "output/printout/breeches_section.h"

#include "calc/calc_state.h"
#include "calc/flow_network.h"
#include "common/folders.h"
#include "common/numbers.h"
#include "common/terminology.h"
#include "components/calculation_variants.h"
#include "components/cross_sections.h"
#include "components/heat_generator_predicates.h"
#include "components/load_stages.h"
#include "model/calc_data.h"
#include "model/category_texts.h"
#include "model/component_descriptions.h"
#include "model/element_assignment.h"
#include "model/element_numbering.h"
#include "model/flow_paths.h"
#include "model/project_record.h"
#include "model/value_texts.h"
#include "output/engine/line_writer.h"
#include "output/engine/rich_output.h"
#include "output/printout/printout_writers.h"
#include "output/printout/section_frame.h"

#include <cmath>
#include <utility>

namespace ofenix {

namespace {

// Flues of the flue-gas cross-section of section index a; 0 for a position without one.
int Zuege(int a) {
    // Checked before the record is read, since callers pass positions taken from a flow path.
    if (!EDaten->AKManE.InRange(a)) return 0;
    const int q = f_AbgasQuerschnittNr(a);
    return q >= 1 ? EDaten->AKManE[a].QS[q].QZ.Nr : 0;
}

std::string Fett(const std::string& text) {
    return "[@F+]" + text + "[@F-]";
}

// The values one table shows, copied from appliance record 1 and changed by the results.
struct TTabelle {
    // Index 2 is the nominal output and index 1 the smallest output, yet index 2 is printed first.
    // t and d hold the temperature and pressure difference taken from the calculation.
    rtl::Array<TRealWert, 1, 2> QN, Co2W, mW, TW, PW;
    TQuerschnittE QS;
    rtl::Array<double, 1, 2> t{}, d{};
};

} // namespace

// Largest flue count over all flow paths, or -1 if no path holds a section.
int f_MaxParalleleZuege() {
    int n = -1;
    for (const TStroemungsweg& w : Stroemungswege)
        for (int p = 1; p <= MaxWegPositionen; ++p) {
            const int a = w.Abgasweg.Element[p];
            if (a <= 0) continue;
            n = std::max(n, Zuege(a));
        }
    return n;
}

// Searches the first flow path from position 2, so a section always precedes the split. Flue
// counts 1, 1, 2, 2 give position 3; without a split the result is -1.
int f_HosenstueckPosition() {
    const TWegFolge& w = Stroemungswege[1].Abgasweg;
    for (int p = 2; p <= MaxWegPositionen; ++p) {
        const int a = w.Element[p];
        if (a > 0 && Zuege(a) > 1) return p;
    }
    return -1;
}

bool f_HosenstueckVorhanden() {
    // The position comes from the first path, but the limit of two flues applies to all paths: a
    // third flue in another path also turns the section off.
    return f_RechneNachTeil1() && f_HosenstueckPosition() > 1 && f_MaxParalleleZuege() < 3;
}

void P_DruckHosenstueck(int& y) {
    const int p = f_HosenstueckPosition();
    // Repeats the position test, so a direct call without f_HosenstueckVorhanden prints nothing
    // when there is no split.
    if (p < 2) return;
    const int V = f_ZusatzErgebnisArt();
    const int b = Stroemungswege[1].Abgasweg.Element[p];
    P_DruckHosenstueckText(y);
    P_DruckHosenstueckWerte(y, V, b, 1);
    P_DruckHosenstueckWerte(y, V, b, 2);
}

void P_DruckHosenstueckText(int& y) {
    P_AbschnittSchreiben(y, [&](int durchgang) {
        P_TeilTitel(y, f_Eintrag(1303));
        const std::string datei = f_SprachDateiname(f_ProgrammPfad("ofe_tmfz_DEU.txt"));
        P_AusgabeTextVorlage(y, "", datei, durchgang, "", "", "");
    });
}

void P_DruckHosenstueckWerte(int& y, int V, int b, int art) {
    if (b < 0 || b > 95) return;
    const int satz = f_WerzSatz(1);
    if (!EDaten->WerzE.InRange(satz)) return;
    P_AbschnittSchreiben(y, [&](int) {
        const TWerzE& w = EDaten->WerzE[satz];
        const TAbschnittEintrag& eintrag = Abschnitttabelle[b];
        const int e = eintrag.AnzahlSeg >= 1 ? eintrag.Segment[1] : 0;
        // At least 1, because the mass flow is divided by n and the cross-section by its root.
        const int n = std::max(1, std::as_const(BDaten->Block)[V].Geo[b].ZugZahl);
        // Works on copies, so the conversions below do not reach the project data. The
        // initializers must keep the field order of TTabelle.
        TTabelle t{w.QN, w.Co2W, w.mW, w.TW, w.PW,
                   EDaten->WTE.InRange(satz) && EDaten->WTE[satz].Vorh.Wert == 2 ? EDaten->WTE[satz].QS[1] : w.QS[1]};
        // With a smallest-output stage the cases V and V + 1, column 1 the nominal output.
        const bool zwei = f_ErsteLaststufe(1) == 1;
        P_ZwischenTitel(y, f_Eintrag(art == 1 ? 1733 : 1734));
        for (int c = V; c <= (zwei ? V + 1 : V); ++c) {
            // The case decides the column: the smallest output goes to index 1, everything else to
            // 2.
            const int s = f_VarianteLaststufe(c) == 1 ? 1 : 2;
            const TBSystem& blk = std::as_const(BDaten->Block)[c];
            const TBSegment& seg = blk.Seg[e];
            t.d[s] = f_Gerundet(1, blk.PZe[b] - blk.Iter[1].PW - blk.Iter[1].PL);
            t.t[s] = f_Gerundet(1, seg.TE[0]);
            // The second table describes one flue: a mass flow of 0.0300 over two flues becomes
            // 0.0150, and the pressure is shifted by the rounded difference.
            if (art == 2) {
                t.mW[s].Wert = f_Gerundet(4, seg.Massenstrom / n);
                t.TW[s].Wert = t.t[s];
                t.PW[s].Wert = f_Gerundet(1, t.PW[s].Wert + t.d[s]);
            }
            // The sign factor comes after the shift, so it applies to the sum; applied earlier it
            // would leave the difference with its own sign.
            t.PW[s].Wert *= w.PWXFak.Nr;
        }
        if (art == 2) {
            // Dividing both sides by the root of n divides the area by n: with two flues a side of
            // 0.200 becomes 0.141.
            const double teiler = std::sqrt(static_cast<double>(n));
            t.QS.QX.Wert = f_Gerundet(3, t.QS.QX.Wert / teiler);
            t.QS.QY.Wert = f_Gerundet(3, t.QS.QY.Wert / teiler);
        }
        // One bit per column: 3 shows both outputs, 1 just the nominal one. With the remark added
        // below this becomes 7 or 5.
        const unsigned spalten = zwei ? 3u : 1u;
        const auto zeile = [&](const std::string& titel, const rtl::Array<TRealWert, 1, 2>& werte) {
            P_AusgabeSpalten2(y, titel, f_MesswertMitEinheit(werte[2]), f_MesswertMitEinheit(werte[1]), spalten, false);
        };
        if (w.Kategorie.Nr != 80) {
            P_AusgabeSpalten2(y, Fett(f_Eintrag(2243)), Fett(f_TextEinzahlAusgabe(f_WaermeerzeugerZusatzText(satz))),
                              Fett(f_TextEinzahlAusgabe(f_TstText1992())), spalten, false);
            P_DruckTrennLinie(y, 0, 0);
            if (f_WerzNichtKat100(1)) zeile(f_Eintrag(1417), t.QN);
            zeile(f_Eintrag(450), t.Co2W);
            zeile(f_Eintrag(49), t.mW);
            zeile(f_Eintrag(61), t.TW);
            zeile(f_TextEinzahlAusgabe(f_WaermeerzeugerText1287(satz, 0)), t.PW);
            P_AusgabeSpalten1(y, f_TextEinzahlAusgabe(f_WaermeerzeugerWort2(satz)), f_QuerschnittText(t.QS, true, false),
                              1, false);
        }
        // The second table already contains these two results, so they are listed separately only
        // in the first.
        if (art == 1) {
            P_DruckLeerzeile(y);
            P_ZwischenTitel(y, f_Eintrag(2383));
            const unsigned mitBemerkung = spalten | 4u;
            P_AusgabeSpalten3(y, f_Eintrag(61), f_AnzeigeWertMitEinheit(12, 2, t.t[2]),
                              zwei ? f_AnzeigeWertMitEinheit(12, 2, t.t[1]) : std::string(),
                              "(" + f_Eintrag(2288) + ")", mitBemerkung, false);
            P_AusgabeSpalten3(y, f_TextEinzahlAusgabe(f_WaermeerzeugerText1287(satz, 0)),
                              f_AnzeigeWertMitEinheit(14, 1, t.d[2]),
                              zwei ? f_AnzeigeWertMitEinheit(14, 1, t.d[1]) : std::string(),
                              "(" + f_Eintrag(2297) + ")", mitBemerkung, false);
        }
        P_DruckLeerzeile(y);
    });
}

void P_HosenstueckSchreiberInstallieren() {
    TAusdruckSchreiber& s = AusdruckSchreiber();
    s.Hosenstueck = P_DruckHosenstueck;
    s.HosenstueckVorhanden = f_HosenstueckVorhanden;
}

} // namespace ofenix
