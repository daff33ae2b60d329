/*
 * Joins texts into phrases while keeping the "singular|plural" form intact. The joiners take a
 * list in which texts and separators alternate, and Anhaengen decides whether a separator is
 * written. f_VerketteTeile resolves placeholders and builds both halves, while f_VerketteSchlicht
 * copies its parts as they are. Other helpers add brackets, marks or bold codes, change the first
 * letter or shorten a text, and the functions at the end fetch single entries of Tst.
 */
#include "common/text_assembly.h"

#include "common/common_services.h"
#include "common/numbers.h"
#include "common/terminology.h"
#include "common/text_table.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/strings.h"

namespace ofenix {

namespace {

// Build stamp of the program version (year and month).
constexpr int Baustempel = 200905;

// A separator is written only together with a value and only after earlier text. For "a", "-", "",
// "+", "b" the result is "a+b": the empty part is skipped and the separator just before "b"
// counts. With mitLeeren it is "a-+b".
void Anhaengen(std::string& ergebnis, std::string_view trenner, std::string_view wert, bool mitLeeren) {
    if (wert.empty() && !mitLeeren) return;
    if (!ergebnis.empty()) ergebnis += trenner;
    ergebnis += wert;
}

std::string ErstesZeichen(std::string_view text, bool gross) {
    std::string s(text);
    if (!s.empty()) s.front() = gross ? rtl::AnsiUpperChar(s.front()) : rtl::AnsiLowerChar(s.front());
    return s;
}

// With a "|" both halves are resolved and changed separately, so "Kamin|Kamine" becomes
// "kamin|kamine" for gross false. Without one the text is not resolved, and a leading placeholder
// is unaffected because its first character is "(".
std::string ErsterBuchstabe(std::string_view text, bool gross) {
    if (text.empty()) return {};
    if (text.find('|') == std::string_view::npos) return ErstesZeichen(text, gross);
    const std::string einzahl = ErstesZeichen(f_TextEinzahl(text), gross);
    const std::string mehrzahl = ErstesZeichen(f_TextMehrzahl(text), gross);
    return f_Verkette({einzahl, "|", mehrzahl});
}

// Testing a >= 0 keeps -1 followed by 0 from counting as a run.
bool IstNachfolger(char vorher, char danach) {
    const int a = f_ZeichenZahl(vorher);
    const int b = f_ZeichenZahl(danach);
    return a >= 0 && b == a + 1;
}

} // namespace

// Adds each text to a singular and a plural line in parallel: "der", " ", "Kamin|Kamine" gives
// "der Kamin|der Kamine". If no part has a "|", the singular line alone is returned.
std::string f_VerketteTeile(TTeile teile, bool mitLeeren) {
    std::string einzahl, mehrzahl;
    std::string_view trenner;
    bool mitStrich = false;
    for (std::size_t k = 0; k < teile.size(); ++k) {
        const std::string_view teil = teile[k];
        // Odd positions hold separators, which are used as given, neither split nor resolved.
        if (k % 2 == 1) {
            trenner = teil;
            continue;
        }
        if (teil.find('|') != std::string_view::npos) mitStrich = true;
        Anhaengen(einzahl, trenner, f_TextEinzahl(teil), mitLeeren);
        Anhaengen(mehrzahl, trenner, f_TextMehrzahl(teil), mitLeeren);
    }
    // An even count means that the list ends with a separator. It becomes a suffix, but not of an
    // empty line: "a", ":" gives "a:", while "", ":" gives nothing.
    if (!teile.empty() && teile.size() % 2 == 0) {
        if (!einzahl.empty()) einzahl += trenner;
        if (!mehrzahl.empty()) mehrzahl += trenner;
    }
    return mitStrich ? einzahl + "|" + mehrzahl : einzahl;
}

std::string f_VerketteSchlicht(TTeile teile, bool mitLeeren) {
    std::string ergebnis;
    std::string_view trenner;
    for (std::size_t k = 0; k < teile.size(); ++k) {
        if (k % 2 == 1)
            trenner = teile[k];
        else
            Anhaengen(ergebnis, trenner, teile[k], mitLeeren);
    }
    if (!teile.empty() && teile.size() % 2 == 0 && !ergebnis.empty()) ergebnis += trenner;
    return ergebnis;
}

// When the condition is false, the first part is returned as given, without resolving it. The size
// is tested because the first element of an empty list must not be read.
std::string f_VerketteWenn(std::initializer_list<std::string_view> teile, bool bedingung) {
    if (bedingung) return f_Verkette(teile);
    return teile.size() == 0 ? std::string() : std::string(*teile.begin());
}

std::string f_InKlammern(std::string_view text, std::string_view auf, std::string_view zu) {
    // A text that resolves to nothing gets no brackets either, not a lone closing one.
    const std::string t = f_TextMitBegriffen(text);
    if (t.empty()) return {};
    return f_Verkette({auf, "", t, "", zu});
}

std::string f_TextMitFragezeichen(std::string_view text) {
    return f_Verkette({f_TextMitBegriffen(text), "?"});
}

std::string f_TextMitAusrufezeichen(std::string_view text) {
    return f_Verkette({f_TextMitBegriffen(text), "!"});
}

std::string f_TextFettOffen(std::string_view text) {
    return f_Verkette({"[@F+]", "", f_TextMitBegriffen(text)});
}

std::string f_TextFett(std::string_view text) {
    return f_Verkette({"[@F+]", "", f_TextMitBegriffen(text), "", "[@F-]"});
}

std::string f_ErsterGross(std::string_view text) { return ErsterBuchstabe(text, true); }
std::string f_ErsterKlein(std::string_view text) { return ErsterBuchstabe(text, false); }

std::string f_WortImSatz(std::string_view text) {
    // Numbers below 2 read the German column of the text table.
    return CommonServices().SprachNummer() >= 2 ? f_ErsterKlein(text) : std::string(text);
}

std::string f_ZweiTexte(std::string_view a, std::string_view b) {
    return f_Verkette({f_TextEinzahl(a), "~", f_TextEinzahl(b)});
}

std::string f_NeinJaAuswahl() { return f_ZweiTexte(f_TextNein(), f_TextJa()); }

// Only 2 means yes; every other value, 0 included, gives the no text. This fits f_NeinJaAuswahl,
// where yes is the second entry.
std::string f_JaNeinText(int wert) { return wert == 2 ? f_TextJa() : f_TextNein(); }

// wert1 is tested first and wins if both are equal; a value that matches neither gives an empty
// name.
std::string f_ZustandsSymbol(int wert, int wert1, int wert2) {
    if (wert == wert1) return "SB_F5Alter1";
    if (wert == wert2) return "SB_F5Alter2";
    return {};
}

// Drops characters from the end and measures again until the rest fits. The dots are added after
// measuring, so a caller who needs them to fit must subtract their width from breite. If nothing
// fits, only "..." remains.
std::string f_KuerzeAufBreite(const std::function<int(std::string_view)>& textBreite, std::string_view text,
                              int breite) {
    std::string_view t = text;
    while (!t.empty() && textBreite(t) > breite) t.remove_suffix(1);
    std::string ergebnis(t);
    if (t.size() < text.size()) ergebnis += "...";
    return ergebnis;
}

std::string f_NummernListeText(std::string_view elemente) {
    // Each character is one number. "12357" is marked as "1.357" and comes out as "1...3, 5" and
    // "7" with text 2080 between them.
    if (elemente.empty()) return {};
    // Inner members of runs of three or more consecutive numbers become ".".
    std::string c(elemente);
    // Compares in elemente, not in c, because c already holds dots: for "1234" the second step
    // still needs the 2 that c has lost.
    for (std::size_t k = 2; k < elemente.size(); ++k)
        if (IstNachfolger(elemente[k - 1], elemente[k]) && IstNachfolger(elemente[k - 2], elemente[k - 1]))
            c[k - 1] = '.';
    // A run of four or more leaves several dots side by side, which shrink to one.
    std::size_t p;
    while ((p = c.find("..")) != std::string::npos) c.erase(p, 1);

    const std::string und = f_ErsterKlein(f_TextEinzahl(Tst[2080]));
    std::string ergebnis(1, c[0]);
    for (std::size_t k = 1; k < c.size(); ++k) {
        const std::string x(1, c[k]);
        if (ergebnis.back() == '.' || c[k] == '.')
            ergebnis += x;
        else if (k + 1 < c.size())
            ergebnis = f_Verkette({ergebnis, ", ", x});
        else
            ergebnis = f_Verkette({ergebnis, " ", und, " ", x});
    }
    // Widened last, since the loop above recognises a gap by a single ".".
    return rtl::StringReplace(ergebnis, ".", "...", rtl::rfReplaceAll);
}

// Keeps the first four of the six digits, the year.
std::string f_VersionsJahr() { return std::to_string(Baustempel).substr(0, 4); }

// Only the last extension is cut, so "plan.alt.txt" becomes "plan.alt".
std::string f_DateinameOhneEndung(std::string_view pfad) {
    return rtl::ChangeFileExt(rtl::ExtractFileName(rtl::NativePath(pfad)), "");
}

// This and the functions below return the table entry as stored; splitting and resolving are left
// to the caller.
std::string f_TextVerbindungsstueck() { return Tst[2119]; }
std::string f_TextVerbindungsstuecke() { return Tst[2118]; }
std::string f_TextVerbindungsstueckKurz() { return Tst[2120]; }
std::string f_TextVerbindungsstueckAbschnitt() { return Tst[2112]; }
std::string f_TextVerbindungsstueckAbschnitte() { return Tst[2111]; }
std::string f_TextVerbindungsstueckdatenLesen() { return Tst[2113]; }
std::string f_TextVerbindungsstueckdatenSpeichern() { return Tst[2116]; }
std::string f_TextVerbindungsstueckdaten() { return Tst[2114]; }
std::string f_TextVerbindungsstueckdaten2() { return Tst[2115]; }
std::string f_TextVerbindungsstueckFehlt() { return Tst[2117]; }
std::string f_TextVerlaufVerbindungsstueck() { return Tst[2121]; }
std::string f_TextMitVerbindungsstueck() { return Tst[1359]; }
std::string f_TextOhneVerbindungsstueck() { return Tst[1543]; }
// Only art 3 has an entry of its own; all other values share 1825.
std::string f_TextAbgasanlage(int art) { return Tst[art == 3 ? 1824 : 1825]; }
std::string f_TextAbgasanlageAbschnitt() { return Tst[1815]; }
std::string f_TextAbgasanlageAbschnitte() { return Tst[1814]; }
std::string f_TextAbgasanlagendatenLesen() { return Tst[1816]; }
std::string f_TextAbgasanlagendatenSpeichern() { return Tst[1819]; }
std::string f_TextAbgasanlagendaten() { return Tst[1817]; }
std::string f_TextAbgasanlagendaten2() { return Tst[1818]; }

} // namespace ofenix
