/*
 * Prints the flue system part by part: construction and geometry of a section, the course of the
 * chimney and of its extension, and the junctions. The public functions check the index where one
 * is given, open a section with P_AbschnittSchreiben and leave the lines to a body function, which
 * moves the shared position y. Chimney sections and connecting pieces share the same records and
 * bodies; the kind of a section decides on titles, lists and the lines that apply. The data are
 * read from the project record and not changed. The last function enters the writers in the
 * printout's registration.
 */
#include "output/printout/flue_sections.h"

#include "common/code_maps.h"
#include "common/common_services.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_table.h"
#include "components/cross_sections.h"
#include "components/designations.h"
#include "components/section_lengths.h"
#include "components/wall_materials.h"
#include "model/category_texts.h"
#include "model/common_data.h"
#include "model/component_descriptions.h"
#include "model/designations.h"
#include "model/element_assignment.h"
#include "model/element_numbering.h"
#include "model/project_record.h"
#include "model/shell_services.h"
#include "model/user_config.h"
#include "model/value_texts.h"
#include "output/engine/line_writer.h"
#include "output/engine/output_job.h"
#include "output/engine/rich_output.h"
#include "output/printout/printout_writers.h"
#include "output/printout/section_frame.h"
#include "platform/rtl/strings.h"
#include "ui/data/list_values.h"
#include "ui/data/selection_lists.h"
#include "ui/data/text_keys.h"

namespace ofenix {

namespace {

// Check values hold 2 for yes; An() takes any other number as no.
constexpr int Ja = 2;
constexpr int Verlaengerung = 33;

bool An(const TCheckWert& c) {
    return c.Wert == Ja;
}

std::string Liste(const TAuswahl& wert, std::int32_t liste) {
    return f_AuswahlText(wert, {liste});
}

// Passes on the stored entry from Tst and not the text f_Eintrag gives. n is not checked here, so
// it has to be a valid entry number.
std::string Mehrzahl(int n) {
    return f_TextMehrzahl(Tst[n]);
}

// Two overloads are needed because the bounds, 62 and 33, are part of the array's type. An index
// outside them gives an empty text, and the title is then built without elements.
std::string Elemente(const rtl::Array<TE2BVar, 1, 62>& liste, int i) {
    return liste.InRange(i) ? liste[i].Text : std::string();
}
std::string Elemente(const rtl::Array<TE2BVar, 1, 33>& liste, int i) {
    return liste.InRange(i) ? liste[i].Text : std::string();
}

// Title of a chimney section: the extension by its own word, the others by the label of
// the vertical part for their elements, then the branch of a two-flue section and the text.
std::string SchornsteinTitel(int a, int zug, int eintrag, const std::string& elemente) {
    // With zug 0 the title names the whole section and leaves the branch out, even when the
    // section has two cross-sections. With zug 1 the branch appears only if there is more than one
    // cross-section.
    const std::string teil =
        f_IstVerlaengerungsPos(a) ? Mehrzahl(2133) : f_AbgasanlageBezeichnung(elemente, 2, "");
    if (f_AnzahlQuerschnitte(a) > 1 && (zug == 1 || zug == 2))
        return f_Verkette({teil, " - ", f_ZweigText(a, zug, false), " - ", Mehrzahl(eintrag)});
    return f_Verkette({teil, " - ", Mehrzahl(eintrag)});
}

// The questions of the input pages this printout asks too: the nominal size and the order
// number are given for the flue-gas cross-section, except in the manufacturer's edition; a
// junction record that holds junction 1 of a one-level chimney.
bool NennweiteEingebbar(int a, int g) {
    // The hook may be empty, so it is tested before the call. An empty hook counts as not being
    // the manufacturer's edition.
    const auto& varo = CommonServices().IstVaroVersion;
    return !(varo && varo()) && a >= 0 && g == f_AbgasQuerschnittNr(a);
}

bool KnotenSatzHatKnoten1(int n) {
    const auto& knoten = EDaten->E2B.KnoES;
    return f_AnzahlEbenen() == 1 && knoten.InRange(n) && knoten[n].Text.find(f_ZahlZeichen(1)) != std::string::npos;
}

bool IstVerbindung(int a) {
    return f_AKArt2(a) == 1;
}

// A rule over the columns of a table: from the text column to the fourth tab stop.
void TabellenLinie(int& y) {
    P_DruckTrennLinie(y, DruCtrl.Tabs[1], DruCtrl.Tabs[4]);
}

// One table of layers: the heading line, its rules and a line per layer that counts.
void SchichtTabelle(int& y, const std::string& kopf, const rtl::Array<TSchichtE, 1, 6>& schichten,
                    bool spaltOhneWlz) {
    TabellenLinie(y);
    P_AusgabeSpalten3(y, kopf, f_Eintrag(1277), f_Eintrag(517), f_Eintrag(2182), 7, false);
    TabellenLinie(y);
    for (const TSchichtE& s : schichten) {
        // A negative material number marks an unused slot. It is skipped without ending the table,
        // so gaps between the layers do no harm.
        if (s.Mat.Nr < 0) continue;
        // For materials of groups 51 to 53 the last column stays empty if the caller asks for it.
        // The walls of a section do so, the additional layers of the chimney do not.
        const bool spalt = spaltOhneWlz && f_RingspaltMatGruppe51bis53(s.Mat.Nr);
        P_AusgabeSpalten3(y, "", Liste(s.Mat, 8512), f_MesswertMitEinheit(s.Dicke),
                          spalt ? std::string() : f_MesswertMitEinheit(s.Wlz), spalt ? 3 : 7, false);
    }
    TabellenLinie(y);
}

// The three ambient-zone lines: as lengths or as shares of the section.
void ZonenZeilen(int& y, bool alsLaenge, const rtl::Array<TRealWert, 1, 3>& laengen,
                 const rtl::Array<TRealWert, 1, 3>& anteile) {
    // Zones 1 to 3 use entries 1147 to 1149 for lengths and 206 to 208 for shares, so each group
    // has to stay consecutive and in zone order in the text table.
    for (int j = 1; j <= 3; ++j) {
        if (alsLaenge)
            P_MessZeile(y, f_Eintrag(1146 + j), laengen[j]);
        else
            P_MessZeile(y, f_Eintrag(205 + j), anteile[j]);
    }
}

void AbschnittKoerper(int a, int& y, bool mitTitel) {
    const TAKManE& m = EDaten->AKManE[a];
    const TE2B& e = EDaten->E2B;
    const bool verbindung = IstVerbindung(a);
    const std::int32_t liste = verbindung ? 8012 : f_AuswahlListe8014();
    // What counts here is whether the element text is empty. With a gap each cross-section pass
    // below gets its own heading; without one, a cross-section the section does not have is
    // skipped.
    const bool mitSpalt = !(verbindung ? P_VManElementeMitSpalt(a) : P_SManElementeMitSpalt(a)).empty();
    const bool zwei = f_AnzahlQuerschnitte(a) > 1;
    if (mitTitel) {
        const std::string titel =
            verbindung ? f_VerbindungsstueckTitel(a, 0, Mehrzahl(319), Elemente(e.VManES, f_VerbNrAusAKIndex(a)))
                       : SchornsteinTitel(a, 0, 319, Elemente(e.SManES, f_SchoNrAusAKIndex(a)));
        // The last key stays empty for connecting pieces and for chimney sections with one
        // cross-section, as the flow kind applies to neither.
        P_TeilTitel(y, titel,
                    {verbindung ? "SB_Ab_VerB" : "SB_Ab_SchB", f_SchornsteinKategorieSchluessel(f_SKatCode(m.Kategorie.Nr)),
                     f_FeuchteSchluessel(m.FU.Nr), f_DruckKlasseSchluessel(m.NPH.Nr),
                     !verbindung && zwei ? f_StroemungsartSchluessel(m.RiSpaMatE.Nr) : std::string()});
    }
    // The text is looked up from a copy made by P_AuswahlKategorieKopie; the record itself is
    // const here and keeps its own selection.
    TAuswahl kategorie;
    P_AuswahlKategorieKopie(m.Kategorie, kategorie);
    P_WertZeile(y, f_Eintrag(1040), Liste(kategorie, liste));
    P_HerstellerTypZeile(y, f_HerstellerText(m.Hersteller), m.Typ);

    const int f = f_AbgasQuerschnittNr(a);
    // Starts at the flue-gas cross-section, but not below 1: f = 0 or 1 gives the passes 1 and 2,
    // f = 2 gives pass 2 alone.
    for (int g = std::max(f, 1); g <= 2; ++g) {
        if (!mitSpalt && !f_HatQuerschnitt(a, g)) continue;
        if (mitSpalt) {
            P_DruckHalbeZeile(y);
            std::string titel;
            // A heading: a flue name kept in lower case for sentences starts with a capital.
            if (g == 1)
                titel = f_ErsterGross(f_ZweigText(a, 1, true));
            else if (verbindung)
                titel = f_Verkette({f_Eintrag(1244), " ", "(" + f_Eintrag(2104) + ")"});
            else
                titel = f_Eintrag(1245);
            P_ZwischenTitel(y, titel);
            P_DruckViertelZeile(y);
        }
        std::string querschnitt = f_AbschnittQuerschnittText(f_AKArt2(a), g, a);
        // The nominal size is added for the flue-gas cross-section only. With f = 1 the second
        // pass prints neither the size nor the order number.
        if (NennweiteEingebbar(a, g) && !m.QS[g].NWBez.Text.empty()) querschnitt += " (" + m.QS[g].NWBez.Text + ")";
        P_WertZeile(y, f_Eintrag(1664), querschnitt);
        if (NennweiteEingebbar(a, g) && !m.QS[g].BestellNummer.Text.empty())
            P_WertZeile(y, f_Eintrag(368), m.QS[g].BestellNummer.Text);
        P_DruckSchichten(y, a, g);
        // Tying the line to g == f prints it once per section, although the loop may run twice.
        if (!verbindung && g == f && f_AnzahlQuerschnitte(a) == 2)
            P_WertZeile(y, f_Eintrag(1758), Liste(m.RiSpaMatE, 8540));
    }
    P_DruckHalbeZeile(y);
    P_WertZeile(y, f_TstText1608(a), f_ProduktBezeichnung(a));
    if (!verbindung && f_BezeichnungMoeglich(a)) P_WertZeile(y, f_TstText200(a), f_ProduktBezeichnungNachModus(a));
    if (f_AbsMitZulassung(a))
        P_WertZeile(y, f_Eintrag(UserCfg.Sprache.Nr == 1 ? 2142 : 2335), f_ProduktNameText(m.Zulassungen.Text, "", ""));
    P_DruckLeerzeile(y);
}

void GeometrieKoerper(int a, int& y, bool mitTitel) {
    const TAKGeoE& g = EDaten->AKGeoE[a];
    const TE2B& e = EDaten->E2B;
    const bool verbindung = IstVerbindung(a);
    if (mitTitel) {
        if (verbindung)
            P_TeilTitel(y, f_VerbindungsstueckTitel(a, 0, Mehrzahl(852), Elemente(e.VGeoES, f_VerbNrAusAKIndex(a))),
                        {"SB_Ab_VerG"});
        else
            P_TeilTitel(y, SchornsteinTitel(a, 0, 852, Elemente(e.SGeoES, f_SchoNrAusAKIndex(a))), {"SB_Ab_SchG"});
    }
    // 8 and false cover slots 1 to 9, where the ninth appears only with an Art.Nr above 999999.
    P_DruckFormstuecke(y, g.Wid, 8, false);
    // An HXFak.Nr of 0 or less adds entry 38 behind the value; a larger one leaves that column
    // empty.
    P_AusgabeSpalten2(y, f_Eintrag(2267), f_MesswertMitEinheit(g.HX), g.HXFak.Nr <= 0 ? f_Eintrag(38) : std::string(),
                      3, false);
    P_MessZeile(y, f_Eintrag(865), g.L);
    // Chimney sections get no zone lines here, because the chimney's zones are kept for the
    // chimney as a whole and are printed by VerlaufKoerper.
    if (verbindung) ZonenZeilen(y, AktComData0.AlterAKObfLenAnt.Nr == 1, g.LenFKW, g.AntFKW);
    P_DruckLeerzeile(y);
}

// Additional layers of zone j of the chimney, or the word that says why there are none.
void ZusatzSchichten(int& y, int j) {
    const TEDaten& d = *EDaten;
    const std::string titel = f_TypText(j);
    // The order of the tests matters. A zone without a share is settled first, so a yes stored for
    // it has no effect and brings up no table.
    if (!f_Groesser(d.SAntFKW[j].Wert, 0)) {
        P_WertZeile(y, titel, f_ErsterKlein(f_Eintrag(655)));
    } else if (!An(d.xSZusSchichtVorh[j])) {
        P_WertZeile(y, titel, f_TextNein());
    } else if (j == 1 && !An(d.SZusSchichtImFreienBekannt)) {
        // Zone 1 has two more short answers, each a yes with a note in brackets in place of the
        // table. Zone 2 goes straight on to its table.
        P_WertZeile(y, titel, f_TextJa() + " (" + f_Eintrag(2079) + ")");
    } else if (j == 1 && An(d.SZusSchichtImFreienWDW01)) {
        P_WertZeile(y, titel, f_TextJa() + " (" + f_Eintrag(1124) + ")");
    } else {
        SchichtTabelle(y, titel, d.SZusSchicht[j], false);
    }
}

void VerlaufKoerper(int teil, int& y) {
    const TEDaten& d = *EDaten;
    const TKonzepE& k = d.KonzepE;
    if (teil == 2 && An(k.Verlaengerung))
        P_TeilTitel(y, f_Verkette({f_Eintrag(2133), " - ", f_Eintrag(2135)}), {"SchornVerlauf"});
    else
        P_TeilTitel(y,
                    f_Verkette({f_TextAbgasanlage(3), " - ", f_Eintrag(2135), " ", "(" + Liste(k.LageVerlauf, 4050) + ")"}),
                    {"SchornVerlauf"});
    if (teil == 1) {
        // The chimney keeps its zones directly in the project record, the extension in a geometry
        // record reached through section index 33. Each has its own switch, where 1 means lengths
        // and anything else shares.
        ZonenZeilen(y, AktComData0.AlterSObfLenAnt.Nr == 1, d.SLenFKW, d.SAntFKW);
        if (f_HoehenDifferenzGilt()) P_MessZeile(y, f_Text951Oder953(), d.HueS);
        P_WertZeile(y, f_Eintrag(838), Liste(d.SHausKontakt, 8825));
        P_ZwischenTitel(y, f_Eintrag(2373));
        ZusatzSchichten(y, 1);
        ZusatzSchichten(y, 2);
    } else if (teil == 2) {
        const TAKGeoE& g = d.AKGeoE[f_SGeoSatz(Verlaengerung)];
        ZonenZeilen(y, AktComData0.AlterSVObfLenAnt.Nr == 1, g.LenFKW, g.AntFKW);
    }
    P_DruckLeerzeile(y);
}

// The flue counts of the chimney's first section and of the first connecting piece differ:
// a breeches piece joins them.
void HosenstueckBlock(int& y, int durchgang) {
    const TEDaten& d = *EDaten;
    const int c = f_SManSatz(1);
    const int v = f_VManSatz(f_VerbNrInEbene(1, 1));
    // Either index may lie outside the records; the block is then left out before anything is read
    // through it.
    if (!d.AKManE.InRange(c) || !d.AKManE.InRange(v)) return;
    // A section without a flue-gas cross-section counts as having 0 flues. q is tested first
    // because it is used as an index that starts at 1.
    const auto zuege = [&d](int s) {
        const int q = f_AbgasQuerschnittNr(s);
        return q >= 1 ? d.AKManE[s].QS[q].QZ.Nr : 0;
    };
    const int zc = zuege(c), zv = zuege(v);
    if (zc == zv) return;
    P_ZwischenTitel(y, f_Eintrag(958));
    P_WertZeile(y, f_Eintrag(616), Liste(d.SHoStE.Lage, 8680));
    P_WertZeile(y, f_Eintrag(260), Liste(d.SHoStE.Art, 8682));
    // With one flue in the chimney and two in the connecting piece, zc = 1 and zv = 2 select entry
    // 1956; the other way round it is 1955. Equal counts have already returned above.
    const std::string wort = f_Eintrag(zv < zc ? 1955 : 1956);
    const std::string text = f_MeldungsText(d.SHoStE.Lage.Nr == 1 ? 40380 : 40382);
    P_AusgabeRtfText(y, rtl::StringReplace(text, "%%", wort, rtl::rfNone), durchgang, f_TextSpalteMm());
}

void KnotenKoerper(int n, int& y, int durchgang) {
    const TEDaten& d = *EDaten;
    const std::string elemente = d.E2B.KnoES.InRange(n) ? d.E2B.KnoES[n].Text : std::string();
    P_TeilTitel(y, f_KnotenBezeichnung(elemente, 2, ""), {"SB_Ab_Kno"});
    P_WertZeile(y, f_Eintrag(2253), f_WiderstandText(d.KnoE[n].Wid, f_AuswahlListe8636(-1)));
    P_DruckHalbeZeile(y);
    // HosenstueckBlock compares the first chimney section with the first connecting piece of level
    // 1, so it is called just for the record that holds junction 1.
    if (KnotenSatzHatKnoten1(n)) HosenstueckBlock(y, durchgang);
    P_DruckLeerzeile(y);
}

// A section index the project records hold; a connecting piece only when the system has
// connecting pieces.
bool AbschnittDruckbar(int a) {
    // The bounds are tested before the kind of the section is asked for. Both records are needed,
    // even though a caller prints only one of them.
    if (!EDaten->AKManE.InRange(a) || !EDaten->AKGeoE.InRange(a)) return false;
    return !IstVerbindung(a) || f_MitVerbindungsstueck();
}

} // namespace

void P_DruckAbschnitt(int a, int& y, bool mitTitel) {
    // Tested before the section is opened, so a refused index writes nothing and leaves y
    // unchanged.
    if (!AbschnittDruckbar(a)) return;
    P_AbschnittSchreiben(y, [&](int) { AbschnittKoerper(a, y, mitTitel); });
}

void P_DruckSchichten(int& y, int a, int g) {
    const TAKManE& m = EDaten->AKManE[a];
    // Kind 1 prints the table of layers. Kind 2 prints two casing values and a material, which is
    // taken from the first layer slot. Other kinds have neither, and the last line below is
    // printed for all of them.
    if (m.MArt[g].Nr == 1) {
        SchichtTabelle(y, Liste(m.MArt[g], 8500), m.Schicht[g], true);
    } else if (m.MArt[g].Nr == 2) {
        P_MessZeile(y, f_Eintrag(2174), m.Mantel[g].Wdw);
        P_MessZeile(y, f_Eintrag(515), m.Mantel[g].Dicke);
        P_WertZeile(y, f_Eintrag(1010), Liste(m.Schicht[g][1].Mat, 8512));
    }
    P_MessZeile(y, f_Eintrag(1672), m.IWRauh[g]);
}

void P_DruckAbschnittGeometrie(int a, int& y, bool mitTitel) {
    if (!AbschnittDruckbar(a)) return;
    P_AbschnittSchreiben(y, [&](int) { GeometrieKoerper(a, y, mitTitel); });
}

void P_DruckFormstuecke(int& y, const rtl::Array<TWidE, 1, 9>& liste, int hoch, bool neunter) {
    const int regulaer = neunter ? 9 : 8;
    bool erste = true;
    // hoch + 1 is limited to 9, the size of the list: hoch = 8 reaches slot 9, and hoch = 9 does
    // not read a tenth.
    for (int slot = 1; slot <= std::min(hoch + 1, 9); ++slot) {
        const TWidE& w = liste[slot];
        // A slot needs a count above 0. With neunter false, slot 9 also needs an Art.Nr of 1000000
        // or more; slots 1 to 8 are not held to that.
        if (w.Anz.Nr <= 0 || (slot > regulaer && w.Art.Nr <= 999999)) continue;
        // The caption stands on the first printed line only. With slots 2 and 5 filled, the line
        // of slot 2 has it and the line of slot 5 starts empty.
        P_WertZeile(y, erste ? f_Eintrag(2249) : std::string(), f_WiderstandText(w, f_ZubehoerListeNr(slot)));
        erste = false;
    }
    // If erste is still true, no slot was printed, and the caption appears once with the text for
    // no value.
    if (erste) P_WertZeile(y, f_Eintrag(2249), f_TextKeinWert());
}

void P_DruckSchornsteinVerlauf(int teil, int& y) {
    P_AbschnittSchreiben(y, [&](int) { VerlaufKoerper(teil, y); });
}

void P_DruckKnoten(int n, int& y) {
    // KnotenKoerper reads KnoE[n] without a test of its own, so the range has to be settled here.
    if (!f_MitVerbindungsstueck() || !EDaten->KnoE.InRange(n)) return;
    P_AbschnittSchreiben(y, [&](int durchgang) { KnotenKoerper(n, y, durchgang); });
}

void P_StrangSchreiberInstallieren() {
    TAusdruckSchreiber& s = AusdruckSchreiber();
    // The slots take y first while the functions take the index first; the lambdas only put the
    // arguments in order.
    s.Abschnitt = [](int& y, int a, bool mitTitel) { P_DruckAbschnitt(a, y, mitTitel); };
    s.AbschnittGeometrie = [](int& y, int a, bool mitTitel) { P_DruckAbschnittGeometrie(a, y, mitTitel); };
    s.SchornsteinVerlauf = [](int& y, int teil) { P_DruckSchornsteinVerlauf(teil, y); };
    s.Knoten = [](int& y, int n) { P_DruckKnoten(n, y); };
}

} // namespace ofenix
