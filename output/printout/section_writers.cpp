/*
 * Writes the concept, surroundings, appliance, heat-exchanger, WAK and room sections of the
 * printout from the project data as caption-and-value lines. Each public writer hands its body to
 * P_AbschnittSchreiben, which runs it to measure and again to draw; the body moves y and rebuilds
 * its texts in both passes, so it must come to the same lines each time. DruckUmfang2 and
 * DruckUmfang3 add lines, and ErgebnisseGueltig decides whether a calculated pressure appears. The
 * install function at the end puts the writers into the printout's slots.
 */
#include "output/printout/section_writers.h"

#include "calc/calc_state.h"
#include "common/code_maps.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "common/program_state.h"
#include "common/text_assembly.h"
#include "components/calculation_variants.h"
#include "components/combustion_air.h"
#include "components/cross_sections.h"
#include "components/fitting_resistance.h"
#include "components/heat_generator_defaults.h"
#include "components/heat_generator_predicates.h"
#include "components/input_page_rules.h"
#include "components/outlet_and_fan.h"
#include "components/standard_options.h"
#include "model/calc_data.h"
#include "model/caption_texts.h"
#include "model/category_texts.h"
#include "model/common_data.h"
#include "model/component_descriptions.h"
#include "model/component_rules.h"
#include "model/designations.h"
#include "model/element_assignment.h"
#include "model/element_numbering.h"
#include "model/project_record.h"
#include "model/shell_services.h"
#include "model/user_config.h"
#include "model/value_texts.h"
#include "output/engine/line_writer.h"
#include "output/engine/output_job.h"
#include "output/engine/pictograms.h"
#include "output/engine/rich_output.h"
#include "output/printout/printout_composer.h"
#include "output/printout/printout_writers.h"
#include "output/printout/section_frame.h"
#include "platform/rtl/strings.h"
#include "ui/data/selection_lists.h"

#include <string>
#include <utility>
#include <vector>

namespace ofenix {

namespace {

// A stored yes is the number 2. Testing such a value for non-zero would take 1 for a yes as well.
constexpr int Ja = 2;

bool An(const TCheckWert& c) {
    return c.Wert == Ja;
}

std::string Fett(std::string_view text) {
    return "[@F+]" + std::string(text);
}

std::string Liste(const TAuswahl& wert, std::int32_t liste) {
    return f_AuswahlText(wert, {liste});
}

// The parentheses are added even around an empty entry, so the result is never empty and cannot
// make a value line drop out.
std::string InKlammern(int eintrag) {
    return "(" + f_Eintrag(eintrag) + ")";
}

// ---- heat generator -----------------------------------------------------------------------

// The connecting piece's area differs from the outlet of an appliance of the record, so a
// transition fitting sits between them.
bool UebergangVorhanden(int n) {
    const TBSystem& b = std::as_const(BDaten->Block)[0];
    // The record's text lists its appliances, one character each, and f_ZeichenZahl turns the
    // character into an index of Werz. Characters that lead outside Werz are passed over; the
    // first appliance whose two areas differ settles the answer.
    for (const char c : EDaten->E2B.WerzES[n].Text) {
        const int a = f_ZeichenZahl(c);
        if (b.Werz.InRange(a) && !f_Gleich(b.Werz[a].AAustritt, b.Werz[a].AVerb)) return true;
    }
    return false;
}

// The pressure row as the appliance's page names it: an appliance without a fan needs
// draught, whatever sign a typed pressure left behind.
std::string DruckZeilenText(int n) {
    return f_WerzMechanischerZugE(n) ? f_WaermeerzeugerText1287(n, 0) : f_Text1287Oder1463(1, 0);
}

// The calculated pressure at the flue spigot of a single appliance, as its page shows it
// while the results are current: with or without positive pressure, and for the variant
// with the secondary-air device when the results show that one. False when the page shows
// none.
bool StutzenDruck(std::string& titel, std::string& nenn, std::string& klein) {
    // Results that are no longer current must not reach the paper. The three texts stay untouched
    // on this way out, and the callers then print no line.
    if (ErgebnisseGueltig == 0) return false;
    double (*wert)(int, bool) = nullptr;
    if (f_EinzelWerzUeberdruck())
        wert = f_ErgebnisWertA;
    else if (f_EinzelWerzOhneUeberdruck())
        wert = f_ErgebnisWertB;
    // Neither of the two pressure cases applies, so there is no result function to ask.
    if (!wert) return false;
    int v = 0;
    titel = f_Eintrag(1981);
    // Only the last three digits of the selection count. 2001 and 2003 leave 1 and 3, so v becomes
    // 2 and results 2 and 3 are read; 2002 leaves 2, v stays 0 and results 0 and 1 are read. In
    // both pairs the first is the nominal output and the second the smallest.
    const std::int32_t art = ErgebnisAuswahl.Nr % 1000;
    if (art == 1 || art == 3) {
        v = 2;
        titel += " " + InKlammern(1342);
    } else if (f_NLVVorhanden()) {
        titel += " " + InKlammern(1540);
    }
    nenn = f_AnzeigeWertMitEinheit(14, 1, wert(v, true));
    klein = f_AnzeigeWertMitEinheit(14, 1, wert(v + 1, true));
    return true;
}

// The rows for category 80. They have a single value column, so of each pair of stage values only
// index 2, the nominal output, is printed, and there is no column heading.
void OffenerKaminZeilen(int& y, int n) {
    const TWerzE& w = EDaten->WerzE[n];
    P_WertZeile(y, f_Eintrag(1548), Liste(w.OKSeiten, 6200));
    // The number of the side selection decides the rows: 1 prints OKOeForm and no OKBoB, 3 prints
    // OKBoForm and also OKBoB further down. Both forms take their text from the same list, only
    // the caption differs.
    if (w.OKSeiten.Nr == 1)
        P_WertZeile(y, f_Eintrag(1550), Liste(w.OKOeForm, 6202));
    else
        P_WertZeile(y, f_Eintrag(1546), Liste(w.OKBoForm, 6202));
    P_MessZeile(y, f_Eintrag(1547), w.OKBoA);
    if (w.OKSeiten.Nr > 1) P_MessZeile(y, f_Eintrag(1552), w.OKBoB);
    P_MessZeile(y, f_Eintrag(1549), w.OKOeH);
    P_DruckViertelZeile(y);
    P_MessZeile(y, f_Eintrag(450), w.Co2W[2]);
    P_MessZeile(y, f_Eintrag(49), w.mW[2]);
    if (AktComData1.AltermV.Nr == 2) P_MessZeile(y, f_Eintrag(1454), w.VW[2]);
    P_MessZeile(y, f_Eintrag(61), w.TW[2]);
    P_MessZeile(y, DruckZeilenText(n), w.PWX[2]);
    std::string titel, nenn, klein;
    // The text for the smallest output is filled in as well but has no column here.
    if (StutzenDruck(titel, nenn, klein)) P_WertZeile(y, titel, nenn);
}

void StufenZeilen(int& y, int n) {
    const TWerzE& w = EDaten->WerzE[n];
    const TStufenSpalten s(n);
    // The column heading belongs to this branch. A category that f_KategorieNicht100 turns down
    // gets neither the heading nor the two rows under it and begins with the values after the
    // branch.
    if (f_KategorieNicht100(w.Kategorie.Nr)) {
        s.Kopf(y);
        // Stands in both columns of a row whose values are not to be shown, so that the row still
        // appears. For an appliance without a smallest output, Zeile drops the second one.
        const std::string keineAngabe = f_Eintrag(1060);
        if (f_WerzQNAnzeigen(n))
            s.Messwerte(y, f_Eintrag(1417), w.QN);
        else
            s.Zeile(y, f_Eintrag(1417), keineAngabe, keineAngabe);
        // The automat enters no heat input of its own.
        if (f_WerzQFAnzeigen(n) && !AutomatikLaeuft)
            s.Messwerte(y, f_Eintrag(739), w.QF);
        else
            s.Zeile(y, f_Eintrag(739), keineAngabe, keineAngabe);
    }
    s.Messwerte(y, f_Eintrag(450), w.Co2W);
    s.Messwerte(y, f_Eintrag(49), w.mW);
    if (AktComData1.AltermV.Nr == 2) s.Messwerte(y, f_Eintrag(1454), w.VW);
    s.Messwerte(y, f_Eintrag(61), w.TW);
    s.Messwerte(y, DruckZeilenText(n), w.PWX);
    std::string titel, nenn, klein;
    if (StutzenDruck(titel, nenn, klein)) s.Zeile(y, titel, nenn, klein);
}

// Does not test whether there is anything to print: the caller has to make sure that a shown
// column holds a degree above zero.
void KondensatZeilen(int& y, int n) {
    const TWerzE& w = EDaten->WerzE[n];
    const TStufenSpalten s(n);
    P_DruckViertelZeile(y);
    s.Kopf(y, Fett(f_Eintrag(1109)) + "[@F-]");
    s.Messwerte(y, f_Eintrag(658), w.KondensGrad);
    if (DruckUmfang3) s.Messwerte(y, f_Eintrag(1110), w.KondensMenge);
}

void RssZeilen(int& y, int n) {
    const TRSS& r = EDaten->RSSE[n];
    P_DruckViertelZeile(y);
    // With ImWErz set, one line with a fixed text stands for the whole block, and maker, type and
    // resistance are not printed.
    if (An(r.ImWErz)) {
        P_WertZeile(y, Fett(f_Eintrag(1764)), f_Eintrag(984));
        return;
    }
    P_ZwischenTitel(y, f_Eintrag(1764));
    P_HerstellerTypZeile(y, f_HerstellerText(r.Hersteller), r.Typ);
    // The selection picks what is printed: 1 takes Zeta, 2 takes dP, 3 puts a fixed text under the
    // caption of 2. Any other number prints nothing, so a value left in a field that is not
    // selected does not show up.
    switch (r.AlterZetaDP.Nr) {
    case 1:
        P_MessZeile(y, f_Eintrag(2292), r.Zeta);
        break;
    case 2:
        P_MessZeile(y, f_Eintrag(2298), r.dP);
        break;
    case 3:
        P_WertZeile(y, f_Eintrag(2298), f_Eintrag(599));
        break;
    default:
        break;
    }
}

void WaermeerzeugerKoerper(int& y, int n, bool mitTitel) {
    const TEDaten& d = *EDaten;
    const TWerzE& w = d.WerzE[n];
    if (mitTitel)
        P_TeilTitel(y, f_WaermeerzeugerBezeichnung(d.E2B.WerzES[n].Text, 2, ""),
                    {"SB_Ab_Wer", f_WKatSchluessel(w.Kategorie.Nr, An(d.RSSE[n].Vorh)),
                     f_BstSchluessel(w.Brennstoff.Nr)});
    P_WertZeile(y, f_Eintrag(1040), Liste(w.Kategorie, 6010));
    P_HerstellerTypZeile(y, w.Hersteller.Text, w.Typ);
    P_WertZeile(y, f_WaermeerzeugerWort(n), Liste(w.Brennstoff, 6050));
    P_DruckViertelZeile(y);
    if (w.Kategorie.Nr == 80)
        OffenerKaminZeilen(y, n);
    else
        StufenZeilen(y, n);
    P_WertZeile(y, f_WaermeerzeugerWort2(n), f_AbgasstutzenText(n));
    // Two conditions must hold: QSAuto is off and at least one appliance of the record has
    // differing areas. Where the areas agree, a fitting kind still stored in UeWid is not printed.
    if (!An(w.QSAuto) && UebergangVorhanden(n)) {
        std::string art = f_AuswahlText(w.UeWid.Art, {f_AuswahlListe8634()});
        // The angle is added only for kinds that have one, so an angle left over from another kind
        // stays off the line.
        if (f_FormstueckMitWinkel(w.UeWid.Art.Nr)) art += f_MesswertMitEinheit(w.UeWid.Win);
        P_WertZeile(y, f_Eintrag(230), art);
    }
    P_DruckViertelZeile(y);
    P_WertZeile(y, f_Eintrag(1235) + " " + InKlammern(697),
                f_AnzeigeWertMitEinheit(0, 1, f_Gerundet(2, f_WerzBeta(n))));
    const bool kleinste = f_WerzMitKleinsterLeistung(n);
    // The degree at index 1 counts only when the smallest output is shown. With 0 at index 2 and
    // 40 at index 1, an appliance without that stage gets no condensate block, while one with it
    // does; otherwise the block could open without a positive value in view.
    if (f_WerzKategorieGasOel(n) &&
        (f_Groesser(w.KondensGrad[2].Wert, 0) || (kleinste && f_Groesser(w.KondensGrad[1].Wert, 0))))
        KondensatZeilen(y, n);
    // The mark in RSSE alone is not enough: without mechanical draught the block is left out even
    // if the record is marked as present.
    if (f_WerzMechanischerZugE(n) && An(d.RSSE[n].Vorh)) RssZeilen(y, n);
    P_DruckLeerzeile(y);
}

// ---- concept --------------------------------------------------------------------------------

std::string KonzeptTitel() {
    // Trimmed before the test, so a description of blanks alone counts as empty and the title
    // falls back to a standard text for the kind of project.
    const std::string beschreibung = rtl::Trim(EDaten->KonzepE.Beschreibung.Text);
    return f_Verkette(
        {f_Eintrag(1122), " - ", !beschreibung.empty() ? beschreibung : f_Eintrag(f_IstEFB() ? 618 : 1298)});
}

// Title and the appliances of the concept.
void KonzeptKopf(int& y) {
    const TKonzepE& k = EDaten->KonzepE;
    P_TeilTitel(y, KonzeptTitel(), {"SB_Ab_Kon"});
    // These projects get one line on their special mode in place of the appliance count and the
    // levels.
    if (f_IstEFB()) {
        P_WertZeile(y, f_Eintrag(354), f_SonderModusText());
        return;
    }
    // The count's text from the list, by its number: the stored text may be another
    // language's or older than the number (an exchange file sets the number alone).
    P_WertZeile(y, f_Eintrag(216), Liste(k.xAnzE, 4010));
    if (!DruckUmfang2) return;
    // Counts down, so three levels are printed as 3, 2, 1, each number replacing the "%%" of the
    // caption. Of more than 30 levels only 30 down to 1 are printed.
    for (int ebene = std::min(f_AnzahlEbenen(), 30); ebene >= 1; --ebene)
        P_WertZeile(y, rtl::StringReplace(f_Eintrag(1600), "%%", std::to_string(ebene), rtl::rfReplaceAll),
                    Liste(k.AnzWiE[ebene], 4020));
}

// The picture of the air routing beside the air lines, at the right end of the print width.
void LuftBild(int y) {
    // y is a copy of the height before the air lines, so drawing the picture does not move the
    // text. The picture depends on the printer setting PictoInTitel.
    if (f_DruckerDaten().PictoInTitel.Wert != Ja) return;
    double x = DruCtrl.DruckbreiteMm;
    f_PiktogrammDrucken(y, x, f_LuftTextSchluessel(EDaten->KonzepE.Luftfuehrung.Nr), 0, false, true, 10);
}

void Verbindungsart(int& y) {
    // With a connecting piece the line appears only once f_Knoten1WidArtGesetzt reports a kind;
    // without one it appears in any case. Projects outside f_IstEFB never get it here.
    if (f_IstEFB() && (f_Knoten1WidArtGesetzt() || !f_MitVerbindungsstueck()))
        P_WertZeile(y, f_Eintrag(1909), f_VerbindungsstueckArtText());
}

void Zubehoer(int& y) {
    const TKonzepE& k = EDaten->KonzepE;
    // The parts are collected first because the caption belongs to whichever comes first. Without
    // an extension but with a nozzle, the nozzle's line carries the caption, and the lines after
    // it have an empty one.
    std::vector<std::string> teile;
    if (An(k.Verlaengerung)) teile.push_back(f_Eintrag(2133));
    if (f_DueseVorhanden()) teile.push_back(f_Eintrag(589));
    if (f_SKVProduktGewaehlt()) teile.push_back(f_Eintrag(1125));
    if (f_AsdAktiv()) teile.push_back(f_Eintrag(f_IstMsd(1) ? 1369 : 53));
    if (f_NLVVorhanden()) teile.push_back(f_Eintrag(1413));
    for (std::size_t i = 0; i < teile.size(); ++i)
        P_WertZeile(y, i == 0 ? f_Eintrag(2372) : std::string(), teile[i]);
}

void Muendungsaufsatz(int& y) {
    P_MuendungWiderstandSetzen();
    P_WertZeile(y, f_Eintrag(1367), f_WertGleichText());
}

// The long form gives each selection a line of its own. It ends without a blank line, which
// P_DruckKonzept adds after the frame; the short form closes itself inside its body.
void KonzeptLang(int& y) {
    const TKonzepE& k = EDaten->KonzepE;
    KonzeptKopf(y);
    P_WertZeile(y, f_Eintrag(33), f_ModusText916());
    P_WertZeile(y, f_Eintrag(1156), Liste(k.LageVerlauf, 4050));
    // Kept because the two air lines move y on, and the picture has to start level with the first
    // of them.
    const int bildY = y;
    P_WertZeile(y, f_Eintrag(1254), Liste(k.Luftversorgung, 4120));
    P_WertZeile(y, f_Eintrag(1241), Liste(k.Luftfuehrung, f_AuswahlListe4140()));
    LuftBild(bildY);
    Verbindungsart(y);
    if (DruckUmfang2) P_WertZeile(y, f_Eintrag(90), f_AnzahlenText());
    Zubehoer(y);
    Muendungsaufsatz(y);
}

// The short form joins selections that the long form prints on separate lines, then adds each
// appliance record and the described flue sections, so that it can stand without the detailed
// sections.
void KonzeptKurz(int& y) {
    const TEDaten& d = *EDaten;
    const TKonzepE& k = d.KonzepE;
    KonzeptKopf(y);
    P_WertZeile(y, f_Eintrag(33),
                f_Verkette({f_ModusText916(), ", ", f_ErsterKlein(Liste(k.LageVerlauf, 4050))}));
    const int bildY = y;
    // Every German air routing begins with a noun ("Luft ...", "Ringspalt ..."), which keeps
    // its capital after the comma; only other languages go to lower case there.
    P_WertZeile(y, f_Eintrag(1254),
                f_Verkette({Liste(k.Luftversorgung, 4120), ", ",
                            f_WortImSatz(Liste(k.Luftfuehrung, f_AuswahlListe4140()))}));
    LuftBild(bildY);
    Verbindungsart(y);
    Zubehoer(y);
    Muendungsaufsatz(y);
    P_DruckViertelZeile(y);
    // Appliance records beyond the thirtieth are not listed.
    for (int m = 1; m <= std::min(d.E2B.WerzEN, 30); ++m) {
        const std::string titel = f_WaermeerzeugerBezeichnung(d.E2B.WerzES[m].Text, 1, "");
        const std::string namen = f_WaermeerzeugerNamen(m);
        // The caption has to stand on the first line that is printed. Without names the
        // description moves up beside it; with names the description follows below under an empty
        // caption.
        if (namen.empty()) {
            P_WertZeile(y, titel, f_WaermeerzeugerBeschreibung(m));
        } else {
            P_WertZeile(y, titel, namen);
            P_WertZeile(y, "", f_WaermeerzeugerBeschreibung(m));
        }
    }
    // Takes a copy of a section's category, so that its text from another list can serve as the
    // caption while the project data stay as they are.
    TAuswahl gruppe;
    if (f_IstEFB() && f_MitVerbindungsstueck()) {
        const int h = f_VManSatz(1);
        // A record number outside AKManE leaves the line out instead of reading a section that
        // does not exist.
        if (d.AKManE.InRange(h)) {
            P_AuswahlKategorieKopie(d.AKManE[h].Kategorie, gruppe);
            P_WertZeile(y, Liste(gruppe, 8012), f_AbschnittBeschreibung(h, false));
        }
    }
    P_DruckViertelZeile(y);
    // Unlike the line above, this one is not tied to f_IstEFB. It is left out only when the record
    // number is out of range.
    const int h = f_SManSatz(1);
    if (d.AKManE.InRange(h)) {
        P_AuswahlKategorieKopie(d.AKManE[h].Kategorie, gruppe);
        P_WertZeile(y, Liste(gruppe, f_AuswahlListe8014()), f_AbschnittBeschreibung(h, true));
    }
    P_DruckLeerzeile(y);
}

// ---- surroundings, heat exchanger, WAK, installation room -----------------------------------

void UmgebungKoerper(int& y, bool mitTitel) {
    const TUmgE& u = EDaten->UmgE;
    if (mitTitel) P_TeilTitel(y, f_Eintrag(2058), {"SB_Ab_Umg"});
    P_WertZeile(y, f_Eintrag(1935), rtl::Trim(AktComData0.GeoOrt.Text));
    P_MessZeile(y, f_Eintrag(850), AktComData0.HGeo);
    P_MessZeile(y, f_Eintrag(1883), u.SE);
    P_MessZeile(y, f_Eintrag(1133), u.SH);
    // TuStandard changes only the note in parentheses; the temperatures below are printed from the
    // same fields either way.
    P_AusgabeZeile(y, f_Eintrag(2066) + " " + InKlammern(An(u.TuStandard) ? 1933 : 613), false, false);
    // Uses the two value columns for a temperature and its note, not for two load stages as the
    // appliance rows do.
    const auto zeile = [&y](int eintrag, const TRealWert& wert, int hinweis) {
        P_AusgabeSpalten2(y, f_Eintrag(eintrag), f_MesswertMitEinheit(wert), InKlammern(hinweis), 3, false);
    };
    zeile(190, u.Tuo, 2000);
    zeile(969, u.TuFKW[1], 2000);
    zeile(972, u.TuFKW[2], 2000);
    zeile(983, u.TuFKW[3], 2000);
    zeile(2060, u.TuD, 555);
    P_DruckLeerzeile(y);
}

// One number serves the exchanger and its appliance: n selects the WTE record and the appliances
// named in the heading, and TStufenSpalten asks that appliance whether a smallest output is shown.
// The pass number is needed for the rich text near the end.
void WaermetauscherKoerper(int& y, int n, bool mitTitel, int durchgang) {
    const TWT& t = EDaten->WTE[n];
    const TStufenSpalten s(n);
    if (mitTitel) P_TeilTitel(y, f_WaermeerzeugerBezeichnung2(EDaten->E2B.WerzES[n].Text, 2, ""), {"WT"});
    P_HerstellerTypZeile(y, f_HerstellerText(t.Hersteller), t.Typ);
    P_DruckViertelZeile(y);
    s.Kopf(y);
    s.Messwerte(y, f_Eintrag(643), t.T1);
    s.Messwerte(y, f_Eintrag(300), t.T2);
    // The test for the condensate rows works as for the appliance, but without a condition on the
    // category. A degree at index 1 again counts only when its column is shown.
    if (f_Groesser(t.KondensGrad[2].Wert, 0) || (s.MitKleinster() && f_Groesser(t.KondensGrad[1].Wert, 0))) {
        s.Messwerte(y, f_Eintrag(658), t.KondensGrad);
        if (DruckUmfang3) s.Messwerte(y, f_Eintrag(1110), t.KondensMenge);
    }
    if (DruckUmfang3) s.Messwerte(y, f_Eintrag(2180), t.Q);
    s.Messwerte(y, f_Eintrag(2298), t.dP);
    P_DruckViertelZeile(y);
    if (An(t.ZugBedarfKompensieren)) {
        P_DruckViertelZeile(y);
        // The message is running text, not a value line, so it is given the text column as its
        // indent to line up with the values above.
        P_AusgabeRtfText(y, f_MeldungsText(40336), durchgang, f_TextSpalteMm());
    }
    P_DruckLeerzeile(y);
}

void WakKoerper(int& y, int n, bool mitTitel) {
    const TWAKE& a = EDaten->WAKE[n];
    if (mitTitel) P_TeilTitel(y, f_WakBezeichnung(EDaten->E2B.WAKES[n].Text, 2, ""), {"SB_Ab_WAK"});
    P_HerstellerTypZeile(y, f_HerstellerText(a.Hersteller), a.Typ);
    // The two values go on separate lines with captions of their own, not side by side like stage
    // values.
    P_MessZeile(y, f_Eintrag(2293), a.Zeta[1]);
    P_MessZeile(y, f_Eintrag(2294), a.Zeta[2]);
    P_DruckLeerzeile(y);
}

void AufstellraumKoerper(int& y, int n, bool mitTitel) {
    const TEDaten& d = *EDaten;
    const TLvbE& l = d.LvbE[n];
    if (mitTitel) {
        // Room records are stored in reverse order.
        const int satz = f_RaumSatzIndex(n);
        // The converted index is used for the heading only; LvbE and the room texts take n itself,
        // and mixing the two would describe another room. If it is out of range, the heading is
        // printed with an empty element list.
        const std::string elemente = d.E2B.WARaumES.InRange(satz) ? d.E2B.WARaumES[satz].Text : std::string();
        P_TeilTitel(y, f_AufstellraumBezeichnung(elemente, 2, ""), {"SB_Ab_AR"});
    }
    P_WertZeile(y, f_Eintrag(1040), Liste(l.LvbKategorie, 11010));
    P_WertZeile(y, f_Eintrag(2345), f_RaumLuftText(n));
    P_WertZeile(y, f_Eintrag(69), f_RaumLuftText2(n));
    // Unit, user and room name belong together and are printed only when a unit has been given for
    // this room.
    if (f_NutzungseinheitAngegeben(n)) {
        P_WertZeile(y, f_Eintrag(1490), Liste(l.Nutzungseinheit, 11020));
        P_WertZeile(y, f_Eintrag(1489), rtl::Trim(l.Nutzer.Text));
        // The number in AlterRaumBez chooses the list of room names: 2 leads to list 11042. The
        // name comes from the first entry of RaumE.
        P_WertZeile(y, f_Eintrag(1680), Liste(l.RaumE[1].RBezE, 11040 + AktComData0.AlterRaumBez.Nr));
    }
    P_DruckLeerzeile(y);
}

// Guards the appliance and the heat-exchanger writer alike, as both work with the appliance's
// record number.
bool WerzSatz(int n) {
    return EDaten->WerzE.InRange(n);
}

} // namespace

void P_DruckKonzept(int& y) {
    P_AbschnittSchreiben(y, [&y](int) { KonzeptLang(y); });
    // Also after a cancelled output, as the concept closes its own block.
    P_DruckLeerzeile(y);
}

void P_DruckKonzeptKurz(int& y) {
    P_AbschnittSchreiben(y, [&y](int) { KonzeptKurz(y); });
}

void P_DruckUmgebung(int& y, bool mitTitel) {
    P_AbschnittSchreiben(y, [&](int) { UmgebungKoerper(y, mitTitel); });
}

// A number outside the records writes nothing and leaves y where it is, so the printout goes on as
// if the section had not been asked for. The number comes before y here, the other way round than
// in the writer slots.
void P_DruckWaermeerzeuger(int n, int& y, bool mitTitel) {
    if (!WerzSatz(n)) return;
    P_AbschnittSchreiben(y, [&](int) { WaermeerzeugerKoerper(y, n, mitTitel); });
}

void P_DruckWaermetauscher(int n, int& y, bool mitTitel) {
    if (!WerzSatz(n)) return;
    P_AbschnittSchreiben(y, [&](int durchgang) { WaermetauscherKoerper(y, n, mitTitel, durchgang); });
}

void P_DruckWak(int n, int& y, bool mitTitel) {
    if (!EDaten->WAKE.InRange(n)) return;
    P_AbschnittSchreiben(y, [&](int) { WakKoerper(y, n, mitTitel); });
}

void P_DruckAufstellraum(int n, int& y, bool mitTitel) {
    if (!EDaten->LvbE.InRange(n)) return;
    P_AbschnittSchreiben(y, [&](int) { AufstellraumKoerper(y, n, mitTitel); });
}

void P_AbschnittSchreiberInstallieren() {
    TAusdruckSchreiber& s = AusdruckSchreiber();
    s.Konzept = P_DruckKonzept;
    s.KonzeptKurz = P_DruckKonzeptKurz;
    s.Umgebung = P_DruckUmgebung;
    // These lambdas only swap number and position into the order of the slot; the three writers
    // above already fit theirs. Installing again just replaces the same entries, but a reset to
    // the defaults afterwards empties them, and this function must then run once more.
    s.Waermeerzeuger = [](int& y, int n, bool mitTitel) { P_DruckWaermeerzeuger(n, y, mitTitel); };
    s.Waermetauscher = [](int& y, int n, bool mitTitel) { P_DruckWaermetauscher(n, y, mitTitel); };
    s.Wak = [](int& y, int n, bool mitTitel) { P_DruckWak(n, y, mitTitel); };
    s.Aufstellraum = [](int& y, int n, bool mitTitel) { P_DruckAufstellraum(n, y, mitTitel); };
}

} // namespace ofenix
