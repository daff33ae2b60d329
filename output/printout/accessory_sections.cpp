/*
 * Writes seven sections of the printout, each as a callback handed to P_AbschnittSchreiben. The
 * bodies share the caller's y by reference, and each output call receives it in turn, so the order
 * of the calls is the order on the page. Device data come from the project input, while the fan,
 * nozzle and noise sections also read the results of the case chosen by f_ZusatzErgebnisArt. The
 * wall section reads the global SchichtTabelle instead, which must hold the wanted wall before
 * printing. P_ZubehoerSchreiberInstallieren makes the writers reachable through the printout's
 * slots.
 */
#include "output/printout/accessory_sections.h"

#include "calc/calc_state.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "common/text_assembly.h"
#include "components/calculation_variants.h"
#include "components/component_state.h"
#include "components/fitting_resistance.h"
#include "components/input_page_rules.h"
#include "components/outlet_and_fan.h"
#include "components/wall_layer_table.h"
#include "model/calc_data.h"
#include "model/component_descriptions.h"
#include "model/component_rules.h"
#include "model/diagram_record.h"
#include "model/element_assignment.h"
#include "model/element_numbering.h"
#include "model/project_record.h"
#include "model/value_texts.h"
#include "output/engine/line_writer.h"
#include "output/engine/output_job.h"
#include "output/engine/output_services.h"
#include "output/engine/rich_output.h"
#include "output/printout/printout_writers.h"
#include "output/printout/section_frame.h"
#include "ui/data/list_values.h"
#include "ui/data/selection_lists.h"

#include <utility>

namespace ofenix {

namespace {

// The value of a ticked option, compared with the Wert field of the input.
constexpr int Ja = 2;

std::string Liste(const TAuswahl& wert, std::int32_t liste) {
    return f_AuswahlText(wert, {liste});
}

// A computed value in a display unit, rounded first where the printout asks for it.
std::string Wert(std::uint8_t gruppe, int einheit, double wert) {
    return f_AnzeigeWertMitEinheit(gruppe, einheit, wert);
}
// Differs from the overload above only by the additional digit count in third place, so Wert(14,
// 1, 1, x) rounds and Wert(14, 1, x) does not. Rounding comes before the value is handed on for
// display in its unit.
std::string Wert(std::uint8_t gruppe, int einheit, int stellen, double wert) {
    return f_AnzeigeWertMitEinheit(gruppe, einheit, f_Gerundet(stellen, wert));
}

// The further results of the calculation case the accessories belong to.
const TBSystem& Zusatz() {
    // as_const picks the read-only subscript, so printing cannot alter the results through this
    // reference.
    return std::as_const(BDaten->Block)[f_ZusatzErgebnisArt()];
}

std::string AnzahlOderStrich(const TAuswahl& a) {
    return a.Nr > 0 ? std::to_string(a.Nr) : "-";
}

void TabellenLinie(int& y) {
    P_DruckTrennLinie(y, DruCtrl.Tabs[1], DruCtrl.Tabs[4]);
}

// Heights, lengths and fittings of the section before and after the secondary-air device.
void NlvAufteilung(int& y) {
    // Without a device element, or with a geometry record outside the array, the whole breakdown
    // is left out. The range check has to come before the record is accessed.
    const int index = f_NlvElementIndex();
    if (index <= 0) return;
    const int satz = f_GeometrieSatz(index);
    if (!EDaten->AKGeoE.InRange(satz)) return;
    const TAKGeoE& g = EDaten->AKGeoE[satz];
    const std::string vor = f_Eintrag(2171), nach = f_Eintrag(1387), gesamt = f_Eintrag(857);
    TabellenLinie(y);
    P_AusgabeSpalten3(y, f_Eintrag(1152), gesamt, vor, nach, 7, false);
    TabellenLinie(y);
    P_AusgabeSpalten3(y, f_Eintrag(2267), f_MesswertMitEinheit(g.HX), f_MesswertMitEinheit(g.HXvorNLV),
                      f_MesswertMitEinheit(g.HXnachNLV), 7, false);
    P_AusgabeSpalten3(y, f_Eintrag(865), f_MesswertMitEinheit(g.L), f_MesswertMitEinheit(g.LvorNLV),
                      f_MesswertMitEinheit(g.LnachNLV), 7, false);
    TabellenLinie(y);
    // The lengths above are printed in any case; the second table with its own heading follows
    // only if the section has fittings.
    if (!f_FormstueckeVorhanden(g.Wid)) return;
    P_AusgabeSpalten3(y, f_Eintrag(2249), gesamt, vor, nach, 7, false);
    TabellenLinie(y);
    for (int j = 1; j <= 8; ++j) {
        const TWidE& w = g.Wid[j];
        // Unused places among the eight are skipped: a count of 0 or less, or a negative type.
        // Type 0 still counts as a fitting.
        if (w.Anz.Nr <= 0 || w.Art.Nr < 0) continue;
        P_AusgabeSpalten3(y, "", f_WiderstandElementText(w, f_ZubehoerListeNr(j), true), AnzahlOderStrich(w.AnzVorNLV),
                          AnzahlOderStrich(w.AnzNachNLV), 7, false);
    }
    TabellenLinie(y);
}

void NlvKoerper(int& y) {
    const TNLV& n = EDaten->KonzepE.NLV;
    P_TeilTitel(y, f_Eintrag(1413), {"NLV"});
    P_HerstellerTypZeile(y, f_HerstellerText(n.Hersteller), n.Typ);
    P_WertZeile(y, f_Eintrag(616), Liste(n.EinbauOrt, 4660));
    // The last digit of the place decides what is counted: 11 or 21 counts connecting pieces, 22
    // chimney sections. Place 12 never gets a section number, and elsewhere the number is printed
    // only if there is more than one candidate to tell apart.
    if (n.EinbauOrt.Nr != 12) {
        const int kandidaten = n.EinbauOrt.Nr % 10 == 1 ? f_AnzahlVerbindungsstuecke(-1) : f_AnzahlSchoAbschnitte();
        if (kandidaten > 1) P_WertZeile(y, f_Eintrag(91), f_ZahlOderText(n.EinbauAbsNr.Nr, "-"));
    }
    P_WertZeile(y, f_Eintrag(900), f_ZahlOderText(n.Gruppe.Nr, "-"));
    // The working value depends on whether the calculation results are currently valid, so the
    // same input can print differently before and after a calculation.
    P_WertZeile(y, f_Eintrag(638), Wert(14, 1, f_NlvArbeitswert(ErgebnisseGueltig != 0)));
    NlvAufteilung(y);
    P_DruckLeerzeile(y);
}

void AsdKoerper(int& y) {
    const TASD& s = EDaten->KonzepE.ASD[1];
    P_TeilTitel(y, f_Eintrag(f_IstMsd(1) ? 1369 : 53), {"ASD"});
    P_HerstellerTypZeile(y, f_HerstellerText(s.Hersteller), s.Typ);
    // One choice governs the whole section: with 1 the device and its extensions show their Zeta,
    // otherwise their dP. Both must follow the same flag, or the rows would mix two kinds of
    // value.
    const bool beiwert = s.AlterZetaDP.Nr == 1;
    if (beiwert)
        P_MessZeile(y, f_Eintrag(2292), s.Zeta);
    else
        P_MessZeile(y, f_Eintrag(2298), s.dP);
    for (const TASDErweiterung& e : s.Erweiterung) {
        const TRealWert& w = beiwert ? e.Zeta : e.dP;
        // An extension needs both a type text and a value other than zero in the chosen kind. One
        // with only dP filled in is therefore missing when Zeta is selected.
        if (e.Typ.Text.empty() || !f_Ungleich(w.Wert, 0)) continue;
        P_WertZeile(y, "   " + f_Eintrag(683),
                    f_Verkette({e.Typ.Text, ", ", f_Eintrag(beiwert ? 2292 : 580), " = ", f_MesswertMitEinheit(w)}));
    }
    P_DruckLeerzeile(y);
}

void SkvKoerper(int& y) {
    const TSKV& v = EDaten->KonzepE.SKV;
    const TBSystem& b = Zusatz();
    P_TeilTitel(y, f_Eintrag(1125), {"SKV"});
    P_HerstellerTypZeile(y, f_HerstellerText(v.Hersteller), v.Typ);
    // The speed is input data and appears only for a fan marked as adjustable; the flow and
    // pressure further down are calculated results.
    if (v.Regelbar.Wert == Ja)
        P_WertZeile(y, f_Eintrag(542), f_MesswertMitEinheit(v.Drehzahl) + " (" + f_Eintrag(1750) + ")");
    P_DruckViertelZeile(y);
    P_WertZeile(y, "[@F+]" + f_Eintrag(226) + "[@F-]",
                "(" + f_Eintrag(f_AnzahlFeuerstaetten() == 1 ? 167 : 169) + ")");
    P_DruckViertelZeile(y);
    P_WertZeile(y, f_Eintrag(64), Wert(6, 1, 1, b.SKVVolumenstrom));
    P_WertZeile(y, f_Eintrag(559), Wert(14, 1, 1, b.SKVDruck));
    P_DruckLeerzeile(y);
}

// The first two rows repeat the input, the four after the spacing come from the calculation and
// are rounded before display.
void DueseKoerper(int& y) {
    const TDuese& d = EDaten->KonzepE.Duese;
    const TBDuese& b = Zusatz().Duese;
    P_TeilTitel(y, f_Eintrag(589), {"Duese"});
    P_MessZeile(y, f_Eintrag(1119), d.KonusWin);
    P_MessZeile(y, f_Eintrag(2129), d.Dh2_Dh1);
    P_DruckViertelZeile(y);
    // The two lengths: the hydraulic diameters of the nozzle and of the top chimney section.
    P_WertZeile(y, f_Eintrag(962), Wert(1, 3, 3, b.rDh));
    P_WertZeile(y, f_Eintrag(963), Wert(1, 3, 3, b.Dh));
    P_WertZeile(y, f_Eintrag(2292), Wert(0, 1, 2, b.Zeta));
    P_WertZeile(y, f_Eintrag(2250), Wert(14, 1, 1, b.Verlust));
    P_DruckLeerzeile(y);
}

void RauschenKoerper(int& y) {
    const auto& w = Zusatz().Stroemungsrauschen;
    // Shifts the index by one, so r(0) reads w[1] and r(9) reads w[10]. The rows below use each of
    // the ten values once, but not in array order, so moving a row must keep its index, unit group
    // and label together.
    const auto r = [&w](int i) { return w[i + 1]; };
    P_TeilTitel(y, f_Eintrag(2375), {"ZusErg"});
    P_WertZeile(y, f_Eintrag(1368), Wert(2, 2, r(0)));
    P_WertZeile(y, f_Eintrag(97), Wert(38, 1, r(2)));
    P_WertZeile(y, f_Eintrag(37), Wert(24, 1, r(4)));
    P_WertZeile(y, f_Eintrag(1953), Wert(27, 1, r(5)));
    P_DruckHalbeZeile(y);
    P_WertZeile(y, f_Eintrag(541), f_Eintrag(2257));
    P_WertZeile(y, f_Eintrag(333), Wert(38, 1, r(6)));
    P_WertZeile(y, f_Eintrag(334), Wert(38, 1, r(7)));
    P_DruckHalbeZeile(y);
    P_WertZeile(y, f_Eintrag(1767), Wert(14, 1, r(8)));
    P_WertZeile(y, f_Eintrag(37), Wert(24, 1, r(3)));
    P_WertZeile(y, f_Eintrag(40), Wert(38, 1, r(1)));
    P_AusgabeSpalten2(y, f_Eintrag(1288), Wert(14, 1, r(9)), "(" + f_Eintrag(2088) + ")", 3, false);
    P_DruckLeerzeile(y);
}

void WandKoerper(int& y, int durchgang) {
    const TSchichtT& t = SchichtTabelle;
    // Prints a temperature that belongs to no layer: the middle column, which holds the thickness
    // in layer rows, stays empty.
    const auto zweite = [&y](int eintrag, double wert) {
        P_AusgabeSpalten2(y, f_Eintrag(eintrag), "", Wert(12, 2, wert), 2, false);
    };
    P_TeilTitel(y, f_Eintrag(1807), {"ZusErg"});
    zweite(32, t.TGas);
    zweite(1009, t.T[0]);
    P_DruckHalbeZeile(y);
    P_AusgabeRtfText(y, f_MeldungsText(40860), durchgang, 0);
    P_DruckHalbeZeile(y);
    // The clamp bounds the reads below to Name[13] and T[14], whatever count the table carries.
    const int n = std::clamp<int>(t.Anzahl, 0, 13);
    for (int j = 1; j <= n; ++j)
        P_AusgabeSpalten2(y, t.Name[j], Wert(1, 3, t.Dicke[j]), Wert(12, 2, t.T[j]), 3, false);
    P_DruckHalbeZeile(y);
    // The closing temperature sits one past the last layer: with three layers the rows show T[0],
    // then T[1] to T[3], then T[4]. With no layers T[0] and T[1] remain.
    zweite(2060, t.T[n + 1]);
    P_DruckLeerzeile(y);
}

} // namespace

void P_DruckNLV(int& y) {
    P_AbschnittSchreiben(y, [&](int) { NlvKoerper(y); });
}

void P_DruckASD(int& y) {
    P_AbschnittSchreiben(y, [&](int) { AsdKoerper(y); });
}

void P_DruckSKV(int& y) {
    P_AbschnittSchreiben(y, [&](int) { SkvKoerper(y); });
}

void P_DruckSKVDiagramm(int& y) {
    P_AbschnittSchreiben(y, [&](int) {
        // The record is created inside the callback, so each run starts with a fresh one. The
        // curve is filled in first and the size and margins are set afterwards, so the values
        // given here are the ones that reach the printer.
        TDiagRec diagramm;
        P_SKVKennlinieDiagramm(diagramm, f_ZusatzErgebnisArt());
        diagramm.Breite = f_MmZuPunkteX(2, 95);
        diagramm.Hoehe = f_MmZuPunkteY(2, 60);
        diagramm.RandLinks = f_MmZuPunkteX(2, 10);
        diagramm.RandUnten = f_MmZuPunkteY(2, 11);
        // The caption's "//" is a line break; the line writer breaks at CR LF.
        AusgabeDienste().DiagrammDrucken(y, f_TextSpalteMm(), diagramm,
                                         f_Verkette({f_Eintrag(1077), "\r\n", f_Eintrag(1125)}));
    });
    // The blank line is written after the section here, whereas the other six bodies write theirs
    // inside the callback.
    P_DruckLeerzeile(y);
}

void P_DruckDuese(int& y) {
    P_AbschnittSchreiben(y, [&](int) { DueseKoerper(y); });
}

void P_DruckStroemungsrauschen(int& y) {
    P_AbschnittSchreiben(y, [&](int) { RauschenKoerper(y); });
}

void P_DruckWandtemperaturen(int& y) {
    // The only section that uses the callback's argument: the body passes it on to the RTF text
    // output.
    P_AbschnittSchreiben(y, [&](int durchgang) { WandKoerper(y, durchgang); });
}

// Must run before a printout that is to contain these sections. Each slot is simply assigned, so a
// repeated call changes nothing and a writer set earlier is replaced.
void P_ZubehoerSchreiberInstallieren() {
    TAusdruckSchreiber& s = AusdruckSchreiber();
    s.NLV = P_DruckNLV;
    s.ASD = P_DruckASD;
    s.SKV = P_DruckSKV;
    s.SKVDiagramm = P_DruckSKVDiagramm;
    s.Duese = P_DruckDuese;
    s.Stroemungsrauschen = P_DruckStroemungsrauschen;
    s.Wandtemperaturen = P_DruckWandtemperaturen;
}

} // namespace ofenix
