/*
 * Writes three blocks of the calculation printout: the pressure conditions, the soot-fire check
 * and the temperatures beside the outlet above the roof. The values come from result functions and
 * from the project record, which have to be filled before. The writers wrap their lines in
 * P_AbschnittSchreiben and hand on the shared position y, so the order of the calls is the order
 * on paper. The callback gets the number of the pass, and the paragraphs need it for
 * P_AusgabeRtfText. The last function puts the writers into the slots of the printout's
 * registration.
 */
#include "output/printout/check_sections.h"

#include "calc/result_detail.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "common/text_assembly.h"
#include "components/calculation_variants.h"
#include "components/component_state.h"
#include "components/soot_fire_results.h"
#include "model/diagram_record.h"
#include "model/element_numbering.h"
#include "model/project_record.h"
#include "model/remarks.h"
#include "model/value_texts.h"
#include "output/engine/line_writer.h"
#include "output/engine/output_job.h"
#include "output/engine/output_services.h"
#include "output/engine/pictograms.h"
#include "output/engine/rich_output.h"
#include "output/printout/printout_writers.h"
#include "output/printout/section_frame.h"
#include "output/printout/text_blocks.h"
#include "platform/rtl/strings.h"
#include "ui/data/selection_lists.h"

#include <algorithm>

namespace ofenix {

namespace {

using TSchichten = rtl::Array<TSchichtE, 1, 6>;

std::string Liste(const TAuswahl& wert, std::int32_t liste) {
    return f_AuswahlText(wert, {liste});
}

// A rule over the columns of a table: from the text column to the fourth tab stop.
void TabellenLinie(int& y) {
    P_DruckTrennLinie(y, DruCtrl.Tabs[1], DruCtrl.Tabs[4]);
}

// Title and the first lines of the soot-fire and the outlet block.
void BlockTitel(int& y, bool mitLeerzeilen, const std::string& titel) {
    P_AbschnittSchreiben(y, [&](int) {
        if (mitLeerzeilen) {
            P_DruckLeerzeile(y);
            P_DruckLeerzeile(y);
        }
        P_HauptTitel(y, titel);
        P_DruckProjektName(y);
        P_DruckDatum(y);
        P_DruckHalbeZeile(y);
    });
}

// A bold title at y whose line the following paragraph shares.
void TitelAmAbsatz(int y, int eintrag) {
    // y comes by value, so the caller's position stays on the title's line and the paragraph
    // printed next starts beside it. With a reference the text would begin below the title.
    P_AusgabeZeile(y, "[@F+]" + f_Eintrag(eintrag), false, false);
}

// The build-up of a wall by its kind: 1 its layers, 2 one casing.
void WandAufbau(int& y, int art, const TMantelE& mantel, const TSchichten& schichten) {
    // A kind other than 1 or 2 prints just this rule, so such a block has a title and no values.
    P_DruckTrennLinie(y, 0, DruCtrl.Tabs[4]);
    if (art == 1) {
        P_AusgabeSpalten3(y, f_Eintrag(645), f_Eintrag(1277), f_Eintrag(517), f_Eintrag(2182), 7, false);
        TabellenLinie(y);
        // An unused slot has a negative material number. It is skipped but does not end the loop:
        // with slots 1 and 3 filled and slot 2 at -1, both layers are printed.
        for (const TSchichtE& s : schichten)
            if (s.Mat.Nr >= 0)
                P_AusgabeSpalten3(y, "", Liste(s.Mat, 8512), f_MesswertMitEinheit(s.Dicke),
                                  f_MesswertMitEinheit(s.Wlz), 7, false);
    } else if (art == 2) {
        P_WertZeile(y, f_Eintrag(2208), Liste(mantel.Bez, 8511));
        P_MessZeile(y, f_Eintrag(515), mantel.Dicke);
        P_MessZeile(y, f_Eintrag(2174), mantel.Wdw);
    }
}

void WandBlock(int& y, const std::string& titel, int art, const TMantelE& mantel,
               const TSchichten& schichten) {
    P_AbschnittSchreiben(y, [&](int) {
        P_ZwischenTitel(y, titel);
        WandAufbau(y, art, mantel, schichten);
    });
}

std::string Kennwerte(int eintrag) {
    return f_Verkette({f_Eintrag(eintrag), " - ", f_Eintrag(317)});
}

// The soot-fire sentences and the diagram are those of the outermost node of the wall.
int AussenKnoten() {
    // The node count serves as the index of the last node, so nodes are counted from 1. It is read
    // anew at each call and has to belong to the same calculation as the texts and the diagram.
    return RubKnotenAnzahl;
}

} // namespace

// ---- pressure conditions --------------------------------------------------------------------

void P_DruckDruckbedingungen(int& y, bool art, bool) {
    // Without results no section is opened and y stays where it was, so no empty heading appears.
    if (!f_ErgebnisArt12VerfuegbarB()) return;
    P_AbschnittSchreiben(y, [&](int durchgang) {
        // These stops would stay in force for whatever is printed later, so the same callback
        // restores the standard stops at its end.
        P_TabsSetzen({0, 50, 70, 95, 170});
        P_TeilTitel(y, f_Eintrag(377), {"S_DruckP"});
        P_AusgabeRtfText(y, f_MeldungsText(art ? 40832 : 40830), durchgang, 0);
        // Result block 1 holds the nominal output, block 2 the smallest output.
        const int stufen = f_KleinsteLeistungVorhanden() ? 2 : 1;
        for (int stufe = 1; stufe <= stufen; ++stufe) {
            P_DruckHalbeZeile(y);
            P_ZwischenTitel(y, f_Eintrag(stufe == 1 ? 163 : 166));
            // At most 30 appliances are listed per output: of 34, the lines for 31 to 34 are left
            // out. Three appliances with a smallest output give two blocks of 3 lines.
            for (int n = 1; n <= std::min(f_AnzahlFeuerstaetten(), 30); ++n) {
                std::string titel, wert, bemerkung;
                f_ErgebnisDruckZeile(stufe, n, art, titel, wert, bemerkung);
                // An appliance that is not connected keeps its title line, without value and
                // remark, so it can still be seen in the list.
                if (f_WerzAngeschlossen(n))
                    P_AusgabeSpalten2(y, titel, wert, bemerkung, 3, true);
                else
                    P_AusgabeZeile(y, titel, false, false);
            }
        }
        P_DruckLeerzeile(y);
        P_StandardTabsSetzen();
    });
}

// ---- soot fire --------------------------------------------------------------------------------

void P_DruckRubTitel(int& y, bool mitLeerzeilen) {
    BlockTitel(y, mitLeerzeilen, rtl::StringReplace(f_Eintrag(1949), "%%", "106", rtl::rfNone));
}

void P_DruckRubErgebnis(int& y) {
    const TRuBE& r = EDaten->RuBE;
    P_AbschnittSchreiben(y, [&](int durchgang) {
        P_WertZeile(y, f_Eintrag(929), r.SHersteller.Text);
        P_WertZeile(y, f_Eintrag(2042), r.STyp.Text);
        P_MessZeile(y, f_Eintrag(1176), r.DurchmesserE);
        P_DruckHalbeZeile(y);
        TabellenLinie(y);
        P_AusgabeSpalten2(y, f_Eintrag(645), f_Eintrag(1277), f_Eintrag(517), 3, false);
        TabellenLinie(y);
        for (const TLayerE& s : r.LayerE)
            if (s.Mat.Nr >= 0)
                P_AusgabeSpalten2(y, "", Liste(s.Mat, 8514), f_MesswertMitEinheit(s.Dicke), 3, false);
        TabellenLinie(y);
        P_DruckHalbeZeile(y);
        // The paragraph below moves y, so the title's position is kept for the pictogram, which
        // belongs beside the title and not at the end of the text.
        const int titelY = y;
        TitelAmAbsatz(titelY, 676);
        P_AusgabeRtfText(y, P_RussbrandErgebnisText(1, AussenKnoten()), durchgang, f_TextSpalteMm());
        // Only the sign counts: 1 gives ErgOK, -1 gives ErgNOK, and 0 prints no pictogram.
        const int ergebnis = RubErgebnis[1];
        if (ergebnis != 0) {
            // The horizontal position is in millimetres, 2 mm left of the text column. The
            // vertical one is in printer points, the title's line plus 1 mm.
            double x = f_TextSpalteMm() - 2;
            f_PiktogrammDrucken(titelY + f_MmZuPunkteY(2, 1), x, ergebnis > 0 ? "ErgOK" : "ErgNOK", 0, true,
                                true, 7);
        }
    });
    // Also after a cancelled output.
    P_DruckLeerzeile(y);
}

// Prints the diagram with result texts 2 and 3 below it; text 1 stands in P_DruckRubErgebnis. All
// of them use AussenKnoten(), so the sentences and the diagram describe the same place in the
// wall.
void P_DruckRubDiagramm(int& y) {
    P_AbschnittSchreiben(y, [&](int durchgang) {
        TDiagRec diagramm;
        P_RussbrandDiagramm(diagramm, AussenKnoten(), false);
        // Size and margins are set after P_RussbrandDiagramm has had the record, so these are the
        // values that reach the printer. They are converted from millimetres: 95 wide, 60 high,
        // margins of 10 at the left and 11 at the bottom.
        diagramm.Breite = f_MmZuPunkteX(2, 95);
        diagramm.Hoehe = f_MmZuPunkteY(2, 60);
        diagramm.RandLinks = f_MmZuPunkteX(2, 10);
        diagramm.RandUnten = f_MmZuPunkteY(2, 11);
        AusgabeDienste().DiagrammDrucken(y, f_TextSpalteMm(), diagramm, f_Eintrag(2004));
        P_DruckLeerzeile(y);
        P_AusgabeRtfText(y, P_RussbrandErgebnisText(2, AussenKnoten()), durchgang, f_TextSpalteMm());
        P_DruckViertelZeile(y);
        P_AusgabeRtfText(y, P_RussbrandErgebnisText(3, AussenKnoten()), durchgang, f_TextSpalteMm());
    });
    // The closing blank line is left out once the process is no longer active. P_DruckRubErgebnis
    // differs and writes it in either case.
    if (f_ProzessAktiv()) P_DruckLeerzeile(y);
}

void P_DruckRubKennwerte(int& y) {
    const TRuBE& r = EDaten->RuBE;
    P_AbschnittSchreiben(y, [&](int durchgang) {
        P_HauptTitel(y, Kennwerte(1948));
        P_DruckHalbeZeile(y);
        P_MessZeile(y, f_Eintrag(1950), r.RubTempE);
        P_MessZeile(y, f_Eintrag(205), r.AnstiegE);
        P_MessZeile(y, f_Eintrag(484), r.DauerE);
        P_MessZeile(y, f_Eintrag(31), r.AbfallE);
        P_MessZeile(y, f_Eintrag(1135) + " *)", r.KriTempE);
        P_DruckHalbeZeile(y);
        P_MessZeile(y, f_Eintrag(388), r.AbgTemp1E);
        P_MessZeile(y, f_Eintrag(385), r.AbgTemp2E);
        P_MessZeile(y, f_Eintrag(2067), r.UmgTempE);
        P_DruckHalbeZeile(y);
        P_MessZeile(y, f_Eintrag(2189), r.alfiE);
        P_MessZeile(y, f_Eintrag(2188), r.alfaE);
        P_DruckLeerzeile(y);
        // The paragraph starts at 0 and not at the text column, so it also uses the width below
        // the captions.
        P_AusgabeRtfText(y, f_MeldungsText(40450), durchgang, 0);
    });
    if (f_ProzessAktiv()) P_DruckLeerzeile(y);
}

// ---- outlet above the roof --------------------------------------------------------------------

void P_DruckObtTitel(int& y, bool mitLeerzeilen) {
    BlockTitel(y, mitLeerzeilen, f_Eintrag(2055));
}

void P_DruckObtSkizzeBlock(int& y) {
    P_AbschnittSchreiben(y, [&](int) {
        AusgabeDienste().ObTSkizzeDrucken(y, f_TextSpalteMm(), f_TextFettOffen(f_Eintrag(1889)));
    });
    if (f_ProzessAktiv()) P_DruckLeerzeile(y);
}

void P_DruckObtAufbau(int& y) {
    if (!f_ProzessAktiv()) return;
    const TObTE& o = EDaten->ObTE;
    // The value 2 works in opposite ways here: VonDINE 2 drops the first block, DaemmE.Vorhanden 2
    // adds the second. With VonDINE 2 and Vorhanden 1 the wall block alone is printed.
    if (o.AKE.VonDINE.Wert != 2) WandBlock(y, f_Eintrag(33), o.AKE.MArt.Nr, o.AKE.Mantel, o.AKE.Schicht);
    if (o.DaemmE.Vorhanden.Wert == 2)
        WandBlock(y, f_Eintrag(463), o.DaemmE.MArt.Nr, o.DaemmE.Mantel, o.DaemmE.Schicht);
    WandBlock(y, Liste(o.WandE.InnenAussen, 16605), o.WandE.MArt.Nr, o.WandE.Mantel, o.WandE.Schicht);
    P_DruckLeerzeile(y);
    P_AbschnittSchreiben(y, [&](int) {
        // A flue-gas temperature of a soot fire (1000 °C and above) is marked as such.
        const bool russbrand = f_GroesserGleich(o.Te.Wert, 1273);
        // The test looks at o.Te in kelvin, but the mark is put behind o.TObf, the value printed.
        // 1000 °C is 1273.15 K and is marked; 900 °C is 1173.15 K and is not.
        const std::string hinweis = russbrand ? " (" + f_Eintrag(1773) + ")" : std::string();
        // The caption is longer than the standard caption column and would break after
        // "brennbaren": its value moves to the second stop.
        P_TabsSetzen({0, 95, 120, 145, 170});
        P_WertZeile(y, f_TextFettOffen(f_Eintrag(1499)), f_MesswertMitEinheit(o.TObf) + hinweis);
        // Without this the wide caption column would carry over into the sections that follow.
        P_StandardTabsSetzen();
        P_DruckLeerzeile(y);
    });
}

void P_DruckObtKennwerte(int& y) {
    const TObTE& o = EDaten->ObTE;
    P_AbschnittSchreiben(y, [&](int) {
        P_HauptTitel(y, Kennwerte(1499));
        P_DruckHalbeZeile(y);
        P_MessZeile(y, f_Eintrag(61), o.Te);
        P_MessZeile(y, f_Eintrag(2061), o.Tu);
        P_MessZeile(y, f_Eintrag(2189), o.alfi);
        P_MessZeile(y, f_Eintrag(2188), o.alfa);
    });
    if (f_ProzessAktiv()) P_DruckLeerzeile(y);
}

void P_DruckObtBemerkungen(int& y) {
    // Without remarks the title is left out as well.
    if (!f_AllgBemerkungenVorhanden()) return;
    P_AbschnittSchreiben(y, [&](int durchgang) {
        TitelAmAbsatz(y, 942);
        P_AusgabeRtfText(y, f_BemerkungDruckText(P_AllgBemerkungenText(true)), durchgang, f_TextSpalteMm());
        P_DruckLeerzeile(y);
    });
}

void P_NachweisSchreiberInstallieren() {
    TAusdruckSchreiber& s = AusdruckSchreiber();
    // The wrapper is needed because the function has a third parameter with a default value.
    // Defaults are not part of a function's type, so it would not fit a slot called with two
    // arguments. The other writers are assigned directly.
    s.Druckbedingungen = [](int& y, bool art) { P_DruckDruckbedingungen(y, art); };
    s.RubTitel = P_DruckRubTitel;
    s.RubErgebnis = P_DruckRubErgebnis;
    s.RubDiagramm = P_DruckRubDiagramm;
    s.RubKennwerte = P_DruckRubKennwerte;
    s.ObtTitel = P_DruckObtTitel;
    s.ObtSkizzeBlock = P_DruckObtSkizzeBlock;
    s.ObtAufbau = P_DruckObtAufbau;
    s.ObtKennwerte = P_DruckObtKennwerte;
    s.ObtBemerkungen = P_DruckObtBemerkungen;
}

} // namespace ofenix
