/*
 * Prints the combustion-air proof of a calculation as a run of text blocks, with the position y
 * handed from writer to writer by reference so that the next block continues where the last one
 * ended. The writers check the room index n, then read input from EDaten and results from BDaten.
 * P_DruckLuftversorgung acts as a dispatcher: kind codes pick ducts, fans or openings, and
 * category 3 picks the table form that covers a network of rooms instead of room 1. Table writers
 * set tab stops before their first row. The printout reaches this code through slots filled by
 * P_LuftnachweisSchreiberInstallieren.
 */
#include "output/printout/air_proof_sections.h"

#include "model/calc_data.h"
#include "model/remarks.h"
#include "model/category_texts.h"
#include "model/component_descriptions.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "model/room_air_texts.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_table.h"
#include "model/value_texts.h"
#include "components/air_openings.h"
#include "components/combustion_air.h"
#include "components/heat_generator_defaults.h"
#include "components/input_page_rules.h"
#include "components/room_air_grouping.h"
#include "model/common_data.h"
#include "model/component_rules.h"
#include "model/element_assignment.h"
#include "model/element_numbering.h"
#include "model/project_record.h"
#include "output/details/formula_symbols.h"
#include "output/details/room_air_tables.h"
#include "output/engine/line_writer.h"
#include "output/engine/output_job.h"
#include "output/engine/pictograms.h"
#include "output/engine/result_tables.h"
#include "output/engine/rich_output.h"
#include "output/printout/flue_sections.h"
#include "output/printout/printout_writers.h"
#include "output/printout/section_frame.h"
#include "output/printout/text_blocks.h"
#include "platform/rtl/strings.h"
#include "ui/data/selection_lists.h"

#include <array>
#include <vector>

namespace ofenix {

namespace {

// A check field counts as yes at exactly this value; 0, 1 and -1 are all read as not yes by An.
constexpr int Ja = 2;

bool An(const TCheckWert& c) {
    return c.Wert == Ja;
}

std::string Liste(const TAuswahl& wert, std::int32_t liste) {
    return f_AuswahlText(wert, {liste});
}

// The public writers call this before Lvb(n), which indexes the array without a test of its own.
bool Gueltig(int n) {
    return EDaten->LvbE.InRange(n);
}

// Returns a reference into the project data, not a copy, so n must have passed Gueltig first.
const TLvbE& Lvb(int n) {
    return EDaten->LvbE[n];
}

// The rooms of installation room n that are in use, room 1 always first.
bool RaumBenutzt(int n, int r) {
    // Room 1 counts even when its kind was not chosen. For the others 0 is a real selection, so
    // the test is >= 0 and not > 0.
    return r == 1 || Lvb(n).RaumE[r].RBezE.Nr >= 0;
}

int Kategorie(int n) {
    return Lvb(n).LvbKategorie.Nr;
}

// A kind code ends in a digit when its units digit is that digit.
bool EndetAuf(const TAuswahl& art, int ziffer) {
    // Kinds 13 and 23 both match digit 3. A negative number matches no digit.
    return art.Nr >= 0 && art.Nr % 10 == ziffer;
}

std::string Einzahl(int n) {
    // A text number outside the table gives an empty string, which prints as a blank cell.
    return TTextTabelle::InRange(n) ? f_TextEinzahl(Tst[n]) : std::string();
}

std::string RaumArt(int n, int eintrag) {
    return f_TextEinzahlAusgabe(f_TextNachRaumArt(Tst[eintrag], n));
}

std::string NachweisTitel(int n, int p) {
    // The title of proof 1 is adapted to the kind of room n; the title of proof 2 is a fixed entry
    // and ignores n.
    return p == 1 ? RaumArt(n, 1844) : f_Eintrag(1850);
}

// A paragraph indented to the text column.
void Absatz(int& y, const std::string& text, int durchgang) {
    P_AusgabeRtfText(y, text, durchgang, f_TextSpalteMm());
}

// The value of a fireplace: an open fireplace by the combustion-air volume flow its opening
// needs, others by their nominal output.
std::string OffenerKaminText(int n, double flaeche) {
    // The factor from f_LuftvolumenProLeistung depends on the number of heat generators in room n
    // as well as on the opening area. The product is rounded twice, here and again for display, so
    // the printed figure can differ in its last place from one rounded once.
    const double v = f_Gerundet(2, f_LuftvolumenProLeistung(f_AnzahlWerzImLvb(n, ""), flaeche) * 0.625);
    return f_AnzeigeWertMitEinheit(11, 1, f_Gerundet(1, v)) + " (" +
           f_AnzeigeWertMitEinheit(2, 2, f_Gerundet(2, flaeche)) + ")";
}

bool IstOffenerKamin(std::int32_t kategorie) {
    // Integer division makes this a range test: 80 to 89 match, 79 and 90 do not.
    return kategorie / 10 == 8;
}

// One finished row of the fireplace list. Both parts are already text, so the list and the table
// form can print the same rows without knowing which kind of fireplace stands behind them.
struct TFeuerstaette {
    std::string kategorie;
    std::string wert;
};

// The heat generators of the installation room (when it lists them), then the further
// fireplaces of room r.
std::vector<TFeuerstaette> Feuerstaetten(int n, int r) {
    std::vector<TFeuerstaette> out;
    const TLvbE& l = Lvb(n);
    // Rooms 2 to 10 skip this part and show just their own further fireplaces. Room 1 shows heat
    // generators first, and needs the check field set to yes for them.
    if (r == 1 && An(l.MitBezugsWerz)) {
        const int satz = f_RaumSatzIndex(n);
        // An invalid record index yields an empty text, so the loop below runs zero times and the
        // further fireplaces are still listed.
        const std::string elemente = EDaten->E2B.WARaumES.InRange(satz) ? EDaten->E2B.WARaumES[satz].Text : "";
        for (const char c : elemente) {
            // Each character of the text stands for one heat generator: it is turned into a
            // number, then into a record index. A character that leads to no record is passed over
            // without ending the list.
            const int w = f_WerzSatz(f_ZeichenZahl(c));
            if (!EDaten->WerzE.InRange(w)) continue;
            const TWerzE& e = EDaten->WerzE[w];
            std::string wert;
            // The open fireplace is tested first, so it shows an air flow with its opening area
            // even where f_WerzQNAnzeigen would also hold. Of the rest, those that may not show an
            // output get a fixed text.
            if (IstOffenerKamin(e.Kategorie.Nr))
                wert = OffenerKaminText(n, f_QuerschnittFlaecheAusMassen(e.OKSeiten.Nr, e.OKBoForm.Nr, e.OKOeForm.Nr,
                                                                        e.OKBoA.Wert, e.OKBoB.Wert, e.OKOeH.Wert));
            else if (f_WerzQNAnzeigen(w))
                wert = f_MesswertMitEinheit(e.QN[2]);
            else
                wert = Einzahl(1060);
            out.push_back({Liste(e.Kategorie, 6010), wert});
        }
    }
    for (const TZusFeuE& f : l.RaumE[r].RZusFeuE) {
        // A negative category marks an empty slot. The loop goes on, so a gap between entries does
        // not hide the later ones.
        if (f.Kategorie.Nr < 0) continue;
        const std::string wert = IstOffenerKamin(f.Kategorie.Nr)
                                     ? OffenerKaminText(n, f_QuerschnittFlaecheAusMassen(f.OKSeiten.Nr, f.OKBoForm.Nr,
                                                                                         f.OKOeForm.Nr, f.OKBoA.Wert,
                                                                                         f.OKBoB.Wert, f.OKOeH.Wert))
                                     : f_MesswertMitEinheit(f.QN);
        out.push_back({Liste(f.Kategorie, 6010), wert});
    }
    return out;
}

// Messages of the connection kinds between rooms of a network.
int VerbindungsMeldung(int code) {
    // Codes that differ by 5 within the tens 10 and 20 share a message: 11 and 16 both give 91351.
    // An unknown code gives 0, which the caller takes as no message.
    switch (code) {
    case 10:
    case 15: return 91350;
    case 11:
    case 16: return 91351;
    case 12:
    case 17: return 91352;
    case 20:
    case 25: return 91360;
    case 21:
    case 26: return 91361;
    case 22:
    case 27: return 91362;
    case 30: return 91370;
    case 31: return 91371;
    case 40: return 91380;
    case 50: return 91390;
    default: return 0;
    }
}

std::array<std::string, 10> Leer10() {
    return {};
}

// Describes a single installation room as label and value lines, using room 1 only. The remaining
// exhaust line appears for category 1 alone.
void RaumEinzeln(int& y, int n) {
    const TRaumE& r = Lvb(n).RaumE[1];
    if (f_WerzRaumKennungJa(n, 1)) P_WertZeile(y, f_Eintrag(722), f_Eintrag(1335));
    P_MessZeile(y, f_Eintrag(1722), r.RVolE);
    P_WertZeile(y, f_Eintrag(1417), f_RaumLeistungText(n, 1, true));
    P_WertZeile(y, f_Eintrag(2345), f_OeffnungBeschreibung(1, n, 1, 1));
    P_WertZeile(y, f_Eintrag(69), f_OeffnungBeschreibung(2, n, 1, 1));
    if (Kategorie(n) == 1) P_WertZeile(y, f_Eintrag(2369), f_RestAbluftText(n, 1, true));
    P_DruckLeerzeile(y);
}

// Prints one table row per used room and gathers two things on the way: whether an open door was
// marked, and which connection kinds occur. Both are known only after the last row, so the
// explanations stand below the table.
void RaumVerbund(int& y, int n, int durchgang) {
    const TLvbE& l = Lvb(n);
    P_TabsSetzen({0, 3.77, 33.93, 41.47, 56.55, 71.63, 86.71, 90.48, 124.41, 139.49, 154.57, 169.65});
    const auto zeile = [&y](const std::string& titel, const std::array<std::string, 10>& werte) {
        // 0x3FF has ten bits set, one for each value column.
        P_AusgabeSpalten10(y, titel, werte, 0x3FF, false);
    };
    zeile("", {Einzahl(1721), Einzahl(725), Einzahl(2155), Einzahl(1422), Einzahl(2101), "", Einzahl(2366),
               Einzahl(2361), Einzahl(78), Einzahl(2370)});
    // The indexes follow the column order of the heading row above: 2 is the volume, 3 the output,
    // 9 the remaining exhaust flow. Moving a column means moving its unit too. The byte B3 is the
    // superscript three in the Western single-byte character sets.
    auto einheiten = Leer10();
    einheiten[2] = "m\xB3";
    einheiten[3] = "kW";
    einheiten[9] = "m\xB3/h";
    zeile("", einheiten);
    P_DruckTrennLinie(y, 0, 0);
    bool tuerOffen = false;
    std::vector<std::pair<int, std::string>> arten;
    for (int r = 1; r <= 10; ++r) {
        if (!RaumBenutzt(n, r)) continue;
        const TRaumE& raum = l.RaumE[r];
        auto w = Leer10();
        // The room names come from list 11040 or from 11041, depending on the setting
        // AlterRaumBez.
        w[0] = Liste(raum.RBezE, 11040 + (AktComData0.AlterRaumBez.Nr == 1 ? 1 : 0));
        w[1] = f_WerzRaumKennungJa(n, r) ? "X" : "";
        w[2] = f_ZahlText(raum.RVolE.Wert);
        w[3] = f_RaumLeistungText(n, r, false);
        // Room 1 is the start of the network and has no connection of its own, so its cells 4 to 6
        // stay blank.
        if (r > 1) {
            w[4] = Liste(raum.RVerbArtE, 11220);
            // The X needs both conditions: the connection is a door and that door is open. The
            // flag then brings up the note that explains the mark.
            if (f_RaumVerbIstTuer(raum.RVerbArtE.Nr) && f_RaumVerbTuerOffen(raum.RVerbArtE.Nr)) {
                w[5] = "X";
                tuerOffen = true;
            }
            w[6] = f_NachbarraumName(n, raum.RVerbZuE.Nr);
            // A kind is explained below the table only if the connection has a target room.
            if (raum.RVerbZuE.Nr > 0) {
                const int code = raum.RVerbArtE.Nr;
                // Keeps each code once, in order of first appearance: rooms with codes 11, 20 and
                // 11 leave the entries 11 and 20.
                if (std::none_of(arten.begin(), arten.end(), [code](const auto& a) { return a.first == code; }))
                    arten.emplace_back(code, Liste(raum.RVerbArtE, 11220));
            }
        }
        w[7] = f_OeffnungKurzText(1, n, r);
        w[8] = f_OeffnungKurzText(2, n, r);
        w[9] = f_RestAbluftText(n, r, false);
        zeile(f_RaumNummerText2(n, r), w);
    }
    if (tuerOffen) {
        P_DruckHalbeZeile(y);
        P_AusgabeRtfText(y, f_TextMehrzahl(Tst[943]) + ": " + f_MeldungsText(91316), durchgang, 0);
    }
    if (!arten.empty()) {
        // The notes need a wide text column, so the twelve stops of the table are replaced before
        // they are printed.
        P_TabsSetzen({0, 18.85, 169.65});
        P_DruckHalbeZeile(y);
        P_AusgabeRtfText(y, f_TextMehrzahl(Tst[2144]) + ": ", durchgang, 0);
        for (const auto& [code, text] : arten)
            if (const int meldung = VerbindungsMeldung(code); meldung != 0)
                P_WertZeile(y, text, f_MeldungsText(meldung));
    }
    // Tab stops outlive this function; without the reset the next block would be laid out on those
    // of this table.
    P_StandardTabsSetzen();
    P_DruckLeerzeile(y);
}

// Three dimension lines of a tilted window: width (b), height (h) and gap (s).
std::array<std::string, 3> FensterMasse(const TRealWert& b, const TRealWert& h, const TRealWert& s) {
    const auto zeile = [](int eintrag, const char* buchstabe, const TRealWert& w) {
        return Einzahl(eintrag) + " " + buchstabe + " " + f_MesswertMitEinheit(w);
    };
    // The order of the three entries is the order in which P_DruckKippfenster prints them.
    return {zeile(719, "(b)", b), zeile(720, "(h)", h), zeile(724, "(s)", s)};
}

// The opening at the end of a duct: the duct's own end, or its cross-section.
void KanalEnde(int& y, int n, int d, int c, int eintrag, const TOeffE& o) {
    // When the opening is marked as identical with the duct, a fixed wording replaces the
    // cross-section, and " (#)" is added if it has a grating. Otherwise the cross-section text of
    // the opening itself is used.
    std::string text = An(o.OeffIdentKan)
                           ? f_Text967Oder965(d, c) + (An(o.QS.Gitter) ? std::string(" (#)") : std::string())
                           : f_QuerschnittText(o.QS, false, false);
    P_WertZeile(y, f_Eintrag(eintrag), text);
}

// Prints the exhaust devices of room r in one of two forms: label and value lines for a single
// room, or rows with the room number and kind in front for a network.
void ZusatzAbluftZeilen(int& y, int n, int r, bool tabelle, int durchgang) {
    const TRaumE& raum = Lvb(n).RaumE[r];
    bool erste = true;
    for (const TZusAblE& a : raum.RZusAblE) {
        if (a.Kategorie.Nr < 0) continue;
        const std::string typ = a.HerstellerTyp.Text;
        if (!tabelle) {
            // A type name is shown from three characters on; shorter ones are dropped. The table
            // form below applies the same limit, written as > 2.
            const std::string wert =
                f_Verkette({typ.size() >= 3 ? typ : std::string(), ": ", Tst[69], " ", f_MesswertMitEinheit(a.Volstrom)});
            P_WertZeile(y, Liste(a.Kategorie, 11410), wert);
            continue;
        }
        const std::string wert = f_Verkette({Liste(a.Kategorie, 11410), " ",
                                             typ.size() > 2 ? "(" + typ + ")" : std::string(), ": ", Einzahl(69), " ",
                                             f_MesswertMitEinheit(a.Volstrom)});
        P_AusgabeSpalten3(y, erste ? f_RaumNummerText2(n, r) : "", erste ? f_RaumArtText2(n, r) : "", wert, "", 3,
                          false);
        // Cleared only after a row was printed, so empty slots at the start do not cost the room
        // its number and kind.
        erste = false;
    }
    (void)durchgang;
}

} // namespace

// ---- headings ---------------------------------------------------------------------------------

void P_DruckVbrTitel(int& y, bool mitLeerzeilen) {
    P_AbschnittSchreiben(y, [&](int) {
        if (mitLeerzeilen) {
            P_DruckLeerzeile(y);
            P_DruckLeerzeile(y);
        }
        P_HauptTitel(y, f_Eintrag(2107));
        P_DruckProjektName(y);
        P_DruckDatum(y);
        P_DruckHalbeZeile(y);
    });
}

void P_DruckVbrRaumTitel(int& y, int n, bool mitLeerzeilen) {
    if (!Gueltig(n)) return;
    P_AbschnittSchreiben(y, [&](int) {
        if (mitLeerzeilen) {
            P_DruckLeerzeile(y);
            P_DruckLeerzeile(y);
        }
        // With rfNone only the first "%%" in the heading is replaced by the name of the chosen
        // standard.
        std::string titel = rtl::StringReplace(f_Eintrag(2108), "%%", Liste(AktComData2.NormVbrLvb, 1330), rtl::rfNone);
        // A single installation room needs no number, so the title is extended only when there are
        // several.
        if (f_AnzahlAufstellraeume() > 1) titel += " " + f_SystemNrText(n);
        P_HauptTitel(y, titel);
        if (An(AktComData1.GutachterModus)) P_WertZeile(y, f_Eintrag(1614), f_Eintrag(801));
        P_DruckProjektName(y);
        P_DruckDatum(y);
        P_WertZeile(y, f_Eintrag(1040), Liste(Lvb(n).LvbKategorie, 11010));
        P_DruckHalbeZeile(y);
    });
}

// ---- the room and its fireplaces ----------------------------------------------------------------

void P_DruckLvbRaum(int& y, int n, bool mitTitel) {
    // An index out of range prints nothing and leaves y as it was.
    if (!Gueltig(n)) return;
    P_AbschnittSchreiben(y, [&](int durchgang) {
        if (mitTitel) P_TeilTitel(y, Liste(Lvb(n).LvbKategorie, 11010), {"SB_Ab_Lvb"});
        if (Kategorie(n) == 3)
            RaumVerbund(y, n, durchgang);
        else
            RaumEinzeln(y, n);
    });
}

void P_DruckLvbFeuerstaetten(int& y, int n, bool mitTitel) {
    if (!Gueltig(n)) return;
    P_AbschnittSchreiben(y, [&](int) {
        P_TabsSetzen({0, 50, 95, 170});
        if (mitTitel) P_TeilTitel(y, f_Eintrag(2240), {"SB_Ab_Wer"});
        // Room 1 covers both the heat generators and the further fireplaces set up beside them.
        for (const TFeuerstaette& f : Feuerstaetten(n, 1))
            P_WertZeile(y, f.kategorie, f.wert);
        P_StandardTabsSetzen();
        P_DruckLeerzeile(y);
    });
}

void P_DruckLvbVerbundFeuerstaetten(int& y, int n, bool mitTitel) {
    if (!Gueltig(n)) return;
    P_AbschnittSchreiben(y, [&](int) {
        P_TabsSetzen({0, 3.77, 50, 95, 170});
        if (mitTitel) P_TeilTitel(y, f_Eintrag(2240), {"SB_Ab_Wer"});
        for (int r = 1; r <= 10; ++r) {
            if (!RaumBenutzt(n, r)) continue;
            // Number and kind of the room go on its first fireplace row. A used room without
            // fireplaces therefore leaves no row at all.
            bool erste = true;
            for (const TFeuerstaette& f : Feuerstaetten(n, r)) {
                P_AusgabeSpalten3(y, erste ? f_RaumNummerText2(n, r) : "", erste ? f_RaumArtText2(n, r) : "",
                                  f.kategorie, f.wert, 7, false);
                erste = false;
            }
        }
        P_StandardTabsSetzen();
        P_DruckLeerzeile(y);
    });
}

// ---- air supply ---------------------------------------------------------------------------------

void P_DruckLuftversorgung(int& y, int n) {
    if (!Gueltig(n)) return;
    const TRaumE& r = Lvb(n).RaumE[1];
    // The tens digit of the supply kind, for example 2 for kind 23. It selects the wording of the
    // exhaust duct's heading and of its ends, which depends on how the air comes in.
    const int c = r.RZulArtE.Nr / 10;
    // The units digit of a kind code selects the block: 3 a duct, 4 a fan. Digit 2, an opening, is
    // handled by the ventilation writers called further down. Supply comes before exhaust.
    if (EndetAuf(r.RZulArtE, 3)) P_DruckLuftkanal(y, n, 1, f_Eintrag(2356), 0);
    if (EndetAuf(r.RZulArtE, 4)) P_DruckLuftgeblaese(y, n, 1);
    if (EndetAuf(r.RAblArtE, 3))
        P_DruckLuftkanal(y, n, 2, Kategorie(n) == 3 ? f_Eintrag(73) : f_TextEinzahlAusgabe(f_ZuluftText(2, c)), c);
    if (EndetAuf(r.RAblArtE, 4)) P_DruckLuftgeblaese(y, n, 2);
    // Both calls in each branch are made without a test here, because those writers return without
    // output when the room has nothing to show.
    if (Kategorie(n) == 3) {
        P_DruckLueftungVerbund(y, n);
        P_DruckZusatzAbluftVerbund(y, n);
    } else {
        P_DruckLueftungRaum(y, n);
        P_DruckZusatzAbluftRaum(y, n);
    }
}

void P_DruckLuftkanal(int& y, int n, int d, const std::string& titel, int c) {
    if (!Gueltig(n) || d < 1 || d > 3) return;
    const TLvbE& l = Lvb(n);
    // Limits the section count to the three that are printed at most: 0 or -1 gives one section, 5
    // gives three. The loop index below relies on this.
    const int teile = std::clamp<int>(l.LKSubAbs[d].Nr, 1, 3);
    for (int i = 1; i <= teile; ++i) {
        // Every section is a block of its own. The heading goes inside the first one, so it
        // belongs to the same block as the data it introduces.
        P_AbschnittSchreiben(y, [&](int) {
            const TLKanE& k = l.LKanE[d][i];
            if (i == 1) {
                std::string kopf = titel;
                if (kopf.empty())
                    kopf = d == 1 ? Liste(l.RaumE[1].RZulArtE, 11110) : Liste(l.RaumE[1].RAblArtE, 11140);
                P_TeilTitel(y, kopf);
            }
            if (teile > 1) P_UnterTitel(y, f_Eintrag(91) + " " + f_ZahlZeichen(i));
            P_WertZeile(y, f_Eintrag(1664), f_QuerschnittText(k.QS, false, false));
            P_WertZeile(y, f_Eintrag(1010), Liste(k.IWMat, 8512));
            P_MessZeile(y, f_Eintrag(1672), k.IWRauh);
            std::string hoehe = f_MesswertMitEinheit(k.H);
            // Only a supply duct with a height other than zero gets a remark on the sign of that
            // height. HXFak values other than -1 and 1 add nothing.
            if (d == 1 && f_Ungleich(k.H.Wert, 0)) {
                if (k.HXFak.Nr == -1) hoehe += " (" + f_Eintrag(2349) + ")";
                else if (k.HXFak.Nr == 1) hoehe += " (" + f_Eintrag(2360) + ")";
            }
            P_WertZeile(y, f_Eintrag(2267), hoehe);
            P_MessZeile(y, f_Eintrag(865), k.L);
            P_DruckFormstuecke(y, k.Wid, 7, i < teile);
            // The ends belong to the duct as a whole, not to a section: opening 1 goes with the
            // first section and opening 2 with the last. A duct of one section prints both in the
            // same block.
            if (i == 1) KanalEnde(y, n, d, c, d == 1 ? 1238 : 1236, l.LKanOeffE[d][1]);
            if (i == teile) KanalEnde(y, n, d, c, d == 2 ? 1232 : 1230, l.LKanOeffE[d][2]);
            P_DruckLeerzeile(y);
        });
    }
}

// Fan f is 1 for supply and 2 for exhaust; the heading is the text of the matching kind of room 1.
void P_DruckLuftgeblaese(int& y, int n, int f) {
    if (!Gueltig(n) || f < 1 || f > 2) return;
    const TLvbE& l = Lvb(n);
    P_AbschnittSchreiben(y, [&](int) {
        P_TeilTitel(y, f == 1 ? Liste(l.RaumE[1].RZulArtE, 11110) : Liste(l.RaumE[1].RAblArtE, 11140));
        std::string wert = f_MesswertMitEinheit(l.LGeblE[f].Volstrom);
        if (An(l.LGeblE[f].Verriegelt)) wert += " (" + f_Eintrag(2137) + ")";
        P_WertZeile(y, f_Eintrag(1255), wert);
        P_DruckLeerzeile(y);
    });
}

void P_DruckLueftungRaum(int& y, int n) {
    // The second test keeps the heading from standing over an empty block.
    if (!Gueltig(n) || !f_LvbRaumMitLueftungArt2(n)) return;
    const TRaumE& r = Lvb(n).RaumE[1];
    P_AbschnittSchreiben(y, [&](int) {
        P_TeilTitel(y, f_Eintrag(1510));
        if (EndetAuf(r.RZulArtE, 2)) {
            // Opening 1 of a room is the supply, opening 2 the exhaust. If the supply opening was
            // calculated as a tilted window, its dimensions follow directly below it.
            P_WertZeile(y, f_Eintrag(2345), f_QuerschnittText(r.RLOeffE[1].QS, true, false));
            P_DruckKippfenster(y, 2, n, false, 1);
            P_DruckHalbeZeile(y);
        }
        if (EndetAuf(r.RAblArtE, 2)) P_WertZeile(y, f_Eintrag(69), f_QuerschnittText(r.RLOeffE[2].QS, true, false));
        P_DruckLeerzeile(y);
    });
}

void P_DruckLueftungVerbund(int& y, int n) {
    if (!Gueltig(n) || !f_LvbRaumMitLueftungArt2(n)) return;
    P_AbschnittSchreiben(y, [&](int) {
        P_TabsSetzen({0, 3.77, 50, 65, 170});
        P_TeilTitel(y, f_Eintrag(1510));
        for (int r = 1; r <= 10; ++r) {
            if (!RaumBenutzt(n, r)) continue;
            const TRaumE& raum = Lvb(n).RaumE[r];
            // The supply row carries the room number and kind. The exhaust row repeats them only
            // when no supply row was printed for this room.
            bool erste = true;
            if (EndetAuf(raum.RZulArtE, 2)) {
                P_AusgabeSpalten3(y, f_RaumNummerText2(n, r), f_RaumArtText2(n, r), f_Eintrag(2345) + ": ",
                                  f_QuerschnittText(raum.RLOeffE[1].QS, true, false), 7, false);
                erste = false;
                P_DruckKippfenster(y, 2, n, true, r);
                P_DruckHalbeZeile(y);
            }
            if (EndetAuf(raum.RAblArtE, 2))
                P_AusgabeSpalten3(y, erste ? f_RaumNummerText2(n, r) : "", erste ? f_RaumArtText2(n, r) : "",
                                  f_Eintrag(69) + ": ", f_QuerschnittText(raum.RLOeffE[2].QS, true, false), 7, false);
        }
        P_StandardTabsSetzen();
        P_DruckLeerzeile(y);
    });
}

void P_DruckZusatzAbluftRaum(int& y, int n) {
    // Returns before the heading if f_LvbZusatzAbluftVorhanden finds no additional exhaust.
    if (!Gueltig(n) || !f_LvbZusatzAbluftVorhanden(n)) return;
    P_AbschnittSchreiben(y, [&](int durchgang) {
        P_TeilTitel(y, f_Eintrag(2369));
        ZusatzAbluftZeilen(y, n, 1, false, durchgang);
        P_DruckKippfenster(y, 1, n, false, 1);
        P_DruckHalbeZeile(y);
        P_StandardTabsSetzen();
        P_DruckLeerzeile(y);
    });
}

void P_DruckZusatzAbluftVerbund(int& y, int n) {
    if (!Gueltig(n) || !f_LvbZusatzAbluftVorhanden(n)) return;
    P_AbschnittSchreiben(y, [&](int durchgang) {
        P_TabsSetzen({0, 3.77, 50, 65, 170});
        P_TeilTitel(y, f_Eintrag(2369));
        for (int r = 1; r <= 10; ++r) {
            if (!RaumBenutzt(n, r)) continue;
            ZusatzAbluftZeilen(y, n, r, true, durchgang);
            // Can be called for every used room, as it prints nothing for one without tilted
            // windows.
            P_DruckKippfenster(y, 1, n, true, r);
            P_DruckHalbeZeile(y);
        }
        P_StandardTabsSetzen();
        P_DruckLeerzeile(y);
    });
}

void P_DruckKippfenster(int& y, int art, int n, bool tabelle, int r) {
    // r indexes the room array directly, so it is checked along with n.
    if (!Gueltig(n) || r < 1 || r > 10) return;
    const TRaumE& raum = Lvb(n).RaumE[r];
    std::string a, b;
    std::array<std::string, 3> masse;
    // Both forms fill the same texts and share the output below. For art 1 the first line holds
    // the air flow and the last the area, both calculated for room r.
    if (art == 1 && An(raum.RKippFenVorhE)) {
        const TKippFenE& k = raum.RKippFenE[1];
        a = Einzahl(1089) + ": " + Einzahl(2345) + " " +
            f_AnzeigeWertMitEinheit(6, 1, f_Gerundet(1, f_KippFensterVolumenstrom(n, r)));
        masse = FensterMasse(k.KippFenBreite, k.KippFenHoehe, k.KippFenSpalt);
        b = Einzahl(782) + " " + f_AnzeigeWertMitEinheit(2, 2, f_Gerundet(2, f_KippFensterFlaeche(n, r)));
    } else if (art == 2 && raum.RLOeffBerE[1].OeffBerAuswahl.Nr == 1) {
        const TOeffBerE& k = raum.RLOeffBerE[1];
        a = Einzahl(1090) + ": ";
        // For art 2 the text b stays empty, so the closing line carries no text.
        masse = FensterMasse(k.KippFenBreite, k.KippFenHoehe, k.KippFenSpalt);
    } else {
        // Leaves before the first output, so y is unchanged and callers need not test for a window
        // themselves.
        return;
    }
    const auto zeile = [&](const std::string& text) {
        if (tabelle)
            P_AusgabeSpalten2(y, "", "", text, 2, false);
        else
            P_WertZeile(y, "", text);
    };
    P_DruckViertelZeile(y);
    // Taken before the lines are printed, because they move y down; the pictogram is placed from
    // this height beside them.
    const int oben = y;
    zeile(a);
    P_DruckViertelZeile(y);
    for (const std::string& m : masse)
        zeile(m);
    P_DruckViertelZeile(y);
    zeile(b);
    double x = 120;
    f_PiktogrammDrucken(oben, x, "KippFen", 1, true, true, 18);
}

// ---- the proofs ---------------------------------------------------------------------------------

void P_DruckSZEntfaellt(int& y, int n, int p) {
    if (!Gueltig(n)) return;
    P_AbschnittSchreiben(y, [&](int durchgang) {
        P_TeilTitel(y, NachweisTitel(n, p), {p == 1 ? "SZ1" : "SZ2"});
        // The message for proof 1 is adapted to the kind of room; the one for proof 2 is printed
        // as it is.
        Absatz(y, p == 1 ? f_TextNachRaumArt(f_MeldungsText(90001), n) : f_MeldungsText(90002), durchgang);
        P_DruckLeerzeile(y);
    });
}

void P_SZTabulatoren() {
    P_TabsSetzen({0, 48, 50, 95, 120, 145, 170});
}

void P_DruckSZRaumErgebnis(int& y, int n, int p, int r) {
    if (!Gueltig(n)) return;
    P_AbschnittSchreiben(y, [&](int durchgang) {
        P_SZTabulatoren();
        // Heading and result list are built from the same n, p and r, so they describe the same
        // proof and room.
        P_TeilTitel(y, f_RaumZeilenText(Tst[676], n, p, r), {"SB_Calc", p == 1 ? "SZ1" : "SZ2"});
        P_ErgebnisTabelleDrucken(f_LvbErgebnisListe(n, p, r), y, durchgang);
    });
}

void P_DruckSZVerbund(int& y, int n, int p, bool mitTitel, int r) {
    // The table exists for networks only. p and r index the result arrays below, hence the range
    // checks.
    if (!Gueltig(n) || Kategorie(n) != 3 || p < 1 || p > 2 || r < 1 || r > 10) return;
    const TLvbB& b = BDaten->LvbB[n];
    P_AbschnittSchreiben(y, [&](int) {
        P_TabsSetzen({0, 3.77, 50, 58, 73, 105, 130, 170});
        if (mitTitel) P_TeilTitel(y, f_RaumZeilenText(Tst[492], n, p, r), {"SB_Calc", p == 1 ? "SZ1" : "SZ2"});
        // Six headings matched by position with the units row and the value rows; the last two are
        // formula symbols.
        const std::array<std::string, 6> kopf{Einzahl(1721), Einzahl(725), Einzahl(2155), Einzahl(1422),
                                              f_FormelZeichen(17020, FormelNurSymbol),
                                              f_FormelZeichen(17010, FormelNurSymbol)};
        P_AusgabeSpalten6(y, "", kopf, 0x3F, false);
        P_AusgabeSpalten6(y, "", std::array<std::string, 6>{"", "", "m\xB3", "kW", "kW", "kW"}, 0x3F, false);
        P_DruckTrennLinie(y, 0, 0);
        const char zeichen = f_ZahlZeichen(r);
        // A value of zero leaves the cell blank instead of printing 0.
        const auto zahl = [](double w) { return f_Ungleich(w, 0) ? f_ZahlAlsText(f_Gerundet(2, w)) : std::string(); };
        for (int k = 1; k <= 10; ++k) {
            const TRaumB& raum = b.RaumB[k];
            if (raum.Name.empty()) continue;
            // Room k gets a row if its room list for proof p contains the character of room r.
            // Both sides must use the character coding of f_ZahlZeichen.
            if (P_LvbRaumListe(n, p, k).find(zeichen) == std::string::npos) continue;
            // The two proofs keep their room values in separate fields; references pick the right
            // pair without copying it.
            const auto& angebot = p == 1 ? raum.AngebotGewichtet1 : raum.AngebotGewichtet2;
            const auto& bedarf = p == 1 ? raum.BedarfGewichtet1 : raum.BedarfGewichtet2;
            const std::array<std::string, 6> w{raum.Name, f_WerzRaumKennungJa(n, k) ? "X" : "",
                                               f_ZahlText(raum.Volumen), f_RaumLeistungText(n, k, false),
                                               zahl(angebot[0]), zahl(bedarf[0])};
            P_AusgabeSpalten6(y, f_RaumNummerText2(n, k), w, 0x3F, false);
        }
        P_DruckTrennLinie(y, 0, 0);
        // The totals are read from the calculation, not added up from the rows, so they can differ
        // in the last place from the sum of the rounded figures above.
        const std::array<std::string, 6> summe{Einzahl(857), "", "", "", zahl(b.Angebot[p][r][0]),
                                               zahl(b.BedarfGewichtet[p][r][0])};
        P_AusgabeSpalten6(y, "", summe, 0x3F, false);
        P_StandardTabsSetzen();
        P_DruckLeerzeile(y);
    });
}

void P_DruckLvbBemerkungen(int& y, int n) {
    // With no remarks for either proof the block is dropped, title included.
    if (!Gueltig(n) || !(f_LvbHatBemerkungen(n, 1) || f_LvbHatBemerkungen(n, 2))) return;
    P_AbschnittSchreiben(y, [&](int durchgang) {
        P_TeilTitel(y, Einzahl(942));
        for (int p = 1; p <= 2; ++p) {
            if (!f_LvbHatBemerkungen(n, p)) continue;
            // The title stands on the first line of the remarks.
            int titelY = y;
            // The advance made by this call lands in titelY. y still holds the starting height,
            // and Absatz prints the remarks beside the title in the text column.
            P_AusgabeZeile(titelY, "[@F+]" + NachweisTitel(n, p), false, false);
            Absatz(y, f_BemerkungDruckText(P_LvbBemerkungenText(n, p, true)), durchgang);
            P_DruckLeerzeile(y);
        }
    });
}

// Has to run before the printout uses these slots. A later assignment to the same slot replaces
// the entry made here.
void P_LuftnachweisSchreiberInstallieren() {
    TAusdruckSchreiber& s = AusdruckSchreiber();
    s.VbrTitel = P_DruckVbrTitel;
    s.VbrRaumTitel = P_DruckVbrRaumTitel;
    s.SZEntfaellt = P_DruckSZEntfaellt;
    s.SZRaumErgebnis = P_DruckSZRaumErgebnis;
    s.LvbRaum = P_DruckLvbRaum;
    s.LvbFeuerstaetten = P_DruckLvbFeuerstaetten;
    s.LvbVerbundFeuerstaetten = P_DruckLvbVerbundFeuerstaetten;
    s.Luftversorgung = P_DruckLuftversorgung;
    s.SZVerbund = P_DruckSZVerbund;
    s.LvbBemerkungen = P_DruckLvbBemerkungen;
    s.Luftkanal = [](int& y, int raum, int kanal, const std::string& titel, int c) {
        P_DruckLuftkanal(y, raum, kanal, titel, c);
    };
    s.VerbrennungsluftAlleBerechnen = f_VerbrennungsluftAlleBerechnen;
}

} // namespace ofenix
