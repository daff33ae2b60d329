/*
 * Builds the list of selectable results as semicolon-separated lines and derives from it the table
 * of codes by which a selection is found. Result kinds carry the code 1000 plus kind, further
 * results codes from 1900 on, while separators and headings carry negative numbers and get no
 * code. The callbacks work on ErgebnisAuswahl.Nr, take the kind from it modulo 1000, and start
 * follow-up work by activating numbered actions in the shell. When an input changes, they discard
 * results first and activate the action last. The remaining functions pick the most unfavourable
 * variant and lay out the table columns.
 */
#include "calc/result_kinds.h"

#include "calc/calc_services.h"
#include "calc/calc_state.h"
#include "calc/input_check_generators.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "common/program_state.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_table.h"
#include "components/calculation_variants.h"
#include "components/component_services.h"
#include "components/operating_modes.h"
#include "components/standard_options.h"
#include "model/calc_data.h"
#include "model/caption_texts.h"
#include "model/category_texts.h"
#include "model/element_numbering.h"
#include "model/remarks.h"
#include "model/shell_services.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace ofenix {

namespace {

constexpr std::array<int, 4> EinzelFolge = {1, 0, 3, 2}; // the preferred kind first
// Each character is a kind code read by f_ZeichenZahl, each '-' a separator line. The page list
// and P_VariantenFolge both walk this pattern, so a change here reorders both.
constexpr std::string_view MehrfachMuster = "0-1234-ECDAB-5678";
constexpr int SpaltenMin = 31;
// The detail page shows the wall layers of chimney sections 1 to 10 under the codes 1920
// to 1929; the codes from 1930 on belong to other entries.
constexpr int WandSchichtAbschnitteMax = 10;

std::string Einzahl(int eintrag) {
    return f_TextEinzahl(Tst[eintrag]);
}

std::string UrteilBild(int art, bool mitUrteil) {
    // The range check must come before the index. A kind whose state is still 0 has no verdict and
    // gets no picture.
    if (!mitUrteil || !ErgebnisZustand.InRange(art)) return {};
    if (ErgebnisZustand[art] > 0) return "Aw_ErgOK1";
    if (ErgebnisZustand[art] < 0) return "Aw_ErgNOK1";
    return {};
}

void EinzelArten(rtl::TStringList& liste, bool mitUrteil) {
    bool art1Geschrieben = false;
    for (int art : EinzelFolge) {
        if (!f_ErgebnisArtVerfuegbar(art)) continue;
        const std::string t1 = f_ZusatzText1(art);
        const std::string t2 = f_ZusatzText2(art);
        std::string caption, zweite;
        // With both texts present, the first ends in a comma and the second goes into the next
        // column behind a "<". A lone text takes the caption itself, and text 33 stands in when
        // both are empty.
        if (!t1.empty()) {
            caption = f_ErsterGross(t1);
            if (!t2.empty()) {
                caption += ", ";
                zweite = "<" + f_ErsterKlein(t2);
            }
        } else if (!t2.empty()) {
            caption = f_ErsterGross(t2);
        } else {
            caption = Einzahl(33);
        }
        // Relies on EinzelFolge naming kind 1 before kind 0. The separator appears only between
        // these two, so the list does not open with one when kind 1 is unavailable.
        if (art == 0 && art1Geschrieben) liste.Add("-2");
        liste.Add(std::to_string(1000 + art) + ";;00;" + UrteilBild(art, mitUrteil) + ";;;" + caption + ";" +
                  zweite + ";;");
        if (art == 1) art1Geschrieben = true;
    }
}

void MehrfachArten(rtl::TStringList& liste, bool mitUrteil) {
    for (char c : MehrfachMuster) {
        if (c == '-') {
            liste.Add("-2");
            continue;
        }
        const int art = f_ZeichenZahl(c);
        std::string caption, zweite, dritte, vierte;
        P_VariantenTexte(art, caption, zweite, dritte, vierte);
        // An empty caption from P_VariantenTexte leaves the kind out; availability is not asked
        // separately here.
        if (caption.empty()) continue;
        liste.Add(std::to_string(1000 + art) + ";;00;" + UrteilBild(art, mitUrteil) + ";;;" + caption + ";" +
                  zweite + ";" + dritte + ";" + vierte);
    }
}

void WeitereErgebnisse(rtl::TStringList& liste) {
    liste.Add("-2");
    liste.Add("-3;;00;;;;" + Einzahl(2375));
    liste.Add("-2");
    const auto weiteres = [&](int code, std::string_view bild, const std::string& caption) {
        liste.Add(std::to_string(code) + ";;00;" + std::string(bild) + ";;;" + caption + ";;;");
    };
    if (f_SKVProduktGewaehlt2()) weiteres(1900, "Aw_SKV", Einzahl(1125));
    if (f_StroemungsrauschenAnzeigen()) weiteres(1910, "Aw_ZusErg", Einzahl(1954));
    if (f_StroemungsrauschenAusgeben()) {
        const int abschnitte = f_AnzahlSchoAbschnitte();
        for (int n = 1; n <= std::min(abschnitte, WandSchichtAbschnitteMax); ++n) {
            std::string caption = Einzahl(1807);
            if (abschnitte > 1)
                caption = f_Verkette({caption, " ", Einzahl(91), " ", std::string(1, f_ZahlZeichen(n))});
            // Section 1 gets code 1920 and section 10 code 1929, the last one before 1930.
            weiteres(1919 + n, "Aw_ZusErg", caption);
        }
    }
    if (f_ErgebnisArt12VerfuegbarB()) {
        const std::string druck = Einzahl(377);
        weiteres(1932, "Aw_ZusErg", druck + " (" + f_TextEinzahl(f_WaermeerzeugerWort2(-1)) + ")");
        weiteres(1930, "Aw_ZusErg", druck + " (" + Einzahl(631) + ")");
    }
    if (f_WerzTatwerteMFBAnzeigen())
        weiteres(1940, "Aw_ZusErg", Einzahl(2240) + " (" + f_ErsterKlein(Einzahl(1982)) + ")");
    if (TestModus) {
        liste.Add("-2");
        liste.Add("1990;;00;;;;Konvergenz;;;");
    }
}

// The number of a list line; lines of separators and headings are no entries.
int ZeilenNummer(const std::string& zeile) {
    // A separator "-2" has no semicolon; find then returns npos and substr takes the whole line.
    // The result -2 is negative, so the caller skips it just like the -1 for text that is no
    // number.
    const std::size_t ende = zeile.find(';');
    const double n = f_TextZahl(std::string_view(zeile).substr(0, ende));
    return f_Undefiniert(n) ? -1 : f_ZuGanzzahl(n);
}

void BetriebGeaendert(bool (*ableiten)(int)) {
    // The results are discarded before the mode is queried again with -1, and action 21 comes
    // last, when both steps are done. The answer of ableiten is not used.
    ComponentServices().NlvVorgabenPruefen();
    P_AlleErgebnisseVerwerfen();
    ableiten(-1);
    ShellServices().AktionAktivieren(21);
}

} // namespace

std::string P_VariantenFolge() {
    std::string folge;
    if (f_RechneNachTeil1()) {
        // Inserting at the front reverses the order: with all four kinds available the result is
        // "2301". The pattern branch below appends and so keeps its order.
        for (int art : EinzelFolge)
            if (f_ErgebnisArtVerfuegbar(art)) folge.insert(folge.begin(), f_ZahlZeichen(art));
        return folge;
    }
    for (char c : MehrfachMuster)
        if (c != '-' && f_ErgebnisArtVerfuegbar(f_ZeichenZahl(c))) folge += c;
    return folge;
}

void P_ErgebnisArtenListeAufbauen(bool MitUrteil) {
    rtl::TStringList& liste = ErgebnisArtenListe;
    liste.Clear();
    // Drops the kind noted by P_DetailWertGeaendert and empties the code table, so that no codes
    // of a longer earlier list remain behind the new ones.
    ErgebnisArtVormerkung = -1;
    ErgebnisCodes = {};
    if (f_RechneNachTeil1())
        EinzelArten(liste, MitUrteil);
    else
        MehrfachArten(liste, MitUrteil);
    WeitereErgebnisse(liste);
    // Must run before the codes are collected, because the table is filled from the lines as they
    // stand after this call.
    CalcServices().SonderZeilenEntfernen(liste);
    long i = ErgebnisCodes.Low;
    for (int z = 0; z < liste.Count() && ErgebnisCodes.InRange(i); ++z) {
        const int nr = ZeilenNummer(liste.Strings(z));
        if (nr >= 0) ErgebnisCodes[i++] = nr;
    }
}

void P_ErgebnisArtenListeFuellen() {
    P_ErgebnisArtenListeAufbauen(!f_UeberdruckOhneUeberdruckWerz());
}

int f_UnguenstigsteEinzelVariante(int Stufe) {
    // From 4 on, the variants come in groups of four per heat generator k = V / 4. Remainder 0 is
    // the nominal load, remainder 1 the smallest output: V = 8 and V = 9 both belong to k = 2.
    const int lage = Stufe == 2 ? 0 : 1;
    const TBBloecke& bloecke = BDaten->Block;
    int beste = -1;
    double minimum = 100000000;
    for (int V = 4; V <= SystemeMax; ++V) {
        if (V % 4 != lage || !f_VarianteBerechnen(V)) continue;
        const int k = V / 4;
        const double wert = bloecke[V].WerzKennwert[k];
        // An undefined value cannot be compared, so its variant counts as the worst and ends the
        // search at once. Otherwise the smallest value wins, and on a tie the earlier variant
        // stays.
        if (f_Undefiniert(wert)) return V;
        if (f_Kleiner(wert, minimum)) {
            minimum = wert;
            beste = V;
        }
    }
    return beste;
}

int f_AnzahlBerechneterVarianten() {
    int n = 0;
    // Counting starts at 1, so variant 0 is not included.
    for (int V = 1; V <= SystemeMax; ++V)
        if (f_VarianteBerechnen(V)) ++n;
    return n;
}

void P_ErgebnisSpaltenEinzel(double a) {
    // Positions 0 to 2 share the start a, 3 to 8 follow at fixed distances, and the rest stay 0.
    // With a = 10, position 3 is 16 and position 8 is 36.
    ErgebnisSpalten.assign(SpaltenMin, 0.0);
    ErgebnisSpalten[0] = ErgebnisSpalten[1] = ErgebnisSpalten[2] = a;
    const double abstand[] = {6, 11, 15, 20, 24, 26};
    for (int i = 0; i < 6; ++i)
        ErgebnisSpalten[3 + i] = a + abstand[i];
}

void P_ErgebnisSpaltenMehrfach(double a, int Art, int n) {
    // An overview of many heat generators or sections needs more than the 31 positions.
    ErgebnisSpalten.assign(std::max(SpaltenMin, n + 3), 0.0);
    if (Art != 0) {
        ErgebnisSpalten[0] = ErgebnisSpalten[1] = ErgebnisSpalten[2] = a;
        const double abstand[] = {6, 12, 21, 24};
        for (int i = 0; i < 4; ++i)
            ErgebnisSpalten[3 + i] = a + abstand[i];
        return;
    }
    const int raster = CalcServices().FensterRaster();
    // The step shrinks as n grows, within 1 to 5. With a raster of 10, n = 5 gives 31 / 5 = 6, cut
    // to 5; n = 10 gives 3; n = 40 gives 0, raised to 1. The test for n <= 0 also prevents a
    // division by zero.
    const int b = std::clamp(n <= 0 ? 3 : (3 * raster + 1) / n, 1, 5);
    ErgebnisSpalten[0] = ErgebnisSpalten[1] = a;
    for (int i = 1; i <= n; ++i)
        ErgebnisSpalten[i + 1] = a + (i - 1) * b;
    // The closing column leaves one step free after the last element. Its index n + 2 is the
    // reason for the size n + 3 above; a negative n writes no closing column.
    if (n >= 0) ErgebnisSpalten[n + 2] = a + (n + 1) * b;
}

void P_DetailWertGeaendert() {
    P_ErgebnisVerwerfen();
    // Notes the selected code before action 20 is activated. The next rebuild of the list resets
    // the note to -1.
    ErgebnisArtVormerkung = ErgebnisAuswahl.Nr;
    ShellServices().AktionAktivieren(20);
}

void P_DruckBetriebGeaendert() {
    BetriebGeaendert(f_IstUeberdruckBetrieb);
}

void P_FeuchtBetriebGeaendert() {
    BetriebGeaendert(f_IstFeuchtBetrieb);
}

void P_ErgebnisAktionGewaehlt() {
    TCalcServices& dienste = CalcServices();
    const TErgebnisAktion eintrag = dienste.ErgebnisAktion();
    // An action takes precedence over a page, and its argument must be set before it is activated.
    // The page argument is cleared after the page has been shown. With both numbers 0 nothing
    // happens.
    if (eintrag.Aktion != 0) {
        dienste.AktionsArgumentSetzen(eintrag.Argument);
        ShellServices().AktionAktivieren(eintrag.Aktion);
    } else if (eintrag.Seite != 0) {
        ComponentServices().ZeigeSeite(eintrag.Seite, eintrag.Element);
        dienste.SeitenArgumentLoeschen();
    }
}

void P_ErgebnisInfoZeigen() {
    // The flag is cleared before the page is refreshed, so the refresh already finds it false.
    BemerkungenNeu = false;
    ComponentServices().SeiteAktualisieren();
    ShellServices().HilfeZeigen({850}, f_TextMehrzahl(Tst[999]),
                                f_BemerkungLesetext(P_BemerkungenKomponenteText(ErgebnisAuswahl.Nr % 1000, true)));
}

void P_DetailWerteZeigen() {
    const int k = ErgebnisAuswahl.Nr % 1000;
    std::string varianten;
    if (f_RechneNachTeil1()) {
        static constexpr std::array<std::string_view, 4> Einzel = {"0189", "23AB", "45CD", "67EF"};
        // Further results such as 1910 give k = 910 and fall outside the table, so the string
        // stays empty and no details open.
        if (k >= 0 && k < 4) varianten = Einzel[static_cast<std::size_t>(k)];
    } else {
        const auto schlechteste = [&](int stufe) {
            const int V = f_UnguenstigsteEinzelVariante(stufe);
            // When no single variant is calculated the search returns -1, and the string stays
            // empty.
            if (V != -1) varianten = f_ZahlZeichen(V);
        };
        switch (k) {
        case 1:
        case 6:
        case 7:
        case 8:
            varianten = "1";
            break;
        case 2:
            varianten = f_KleinsteLeistungVorhanden() ? "2" : "1";
            break;
        case 3:
            schlechteste(2);
            break;
        case 4:
            schlechteste(1);
            break;
        case 5:
            varianten = "0";
            break;
        default:
            break;
        }
    }
    // Stored even when empty, which replaces the previous selection; action 123 then stays out.
    DetailVarianten = varianten;
    if (!DetailVarianten.empty()) ShellServices().AktionAktivieren(123);
}

void P_ErgebnisMeldungZeigen() {
    P_MeldungNrVorbereiten(MeldungFehler, Einzahl(2207), 200311);
}

} // namespace ofenix
