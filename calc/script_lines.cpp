/*
 * Builds the lines of the result tables as semicolon-separated text and collects the verdict while
 * doing so. Line builders start from a common head, append values and code cells of the form "#n",
 * and merge the codes into the caller's Zustand through f_ErgebnisKombinieren. Positive codes mean
 * fulfilled and negative ones not fulfilled, while 0 means no verdict. Other functions read such
 * cells back, choose pictures for them, or report remarks on expert assessment, dew point and
 * product range from the calculated data.
 */
#include "calc/script_lines.h"

#include "calc/calc_services.h"
#include "calc/calc_state.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_table.h"
#include "components/component_services.h"
#include "components/expert_assessment.h"
#include "components/input_page_rules.h"
#include "model/calc_data.h"
#include "model/caption_texts.h"
#include "model/designations.h"
#include "model/element_numbering.h"
#include "model/remarks.h"
#include "model/user_config.h"
#include "model/value_texts.h"

#include <array>
#include <charconv>
#include <cstdlib>

namespace ofenix {

namespace {

constexpr int Alle = 99;

std::string Kopf(std::string_view caption) {
    // Gives "G;caption;;" with the third field left empty. Captions go in unchanged, so a
    // semicolon inside one would shift the columns.
    std::string zeile = "G;";
    zeile += caption;
    zeile += ";;";
    return zeile;
}

} // namespace

const TBSystem& f_ErgebnisBlock(int V) {
    // The cast selects the const access of the block table, so callers can read a block but not
    // change it.
    return static_cast<const TBBloecke&>(BDaten->Block)[V];
}

std::string f_ErgebnisSymbol(int Code, bool MitBeschreibung) {
    return ComponentServices().FormelZeichen(Code, MitBeschreibung);
}

std::string f_ErgebnisSymbolImText(int Code) {
    const std::string s = f_ErgebnisSymbol(Code, true);
    // The part after the bar goes into brackets: "p|Druck" becomes "p (Druck)", "p|" becomes "p",
    // and a text without a bar stays whole.
    const std::size_t bar = s.find('|');
    if (bar == std::string::npos) return s;
    const std::string beschreibung = s.substr(bar + 1);
    return beschreibung.empty() ? s.substr(0, bar) : s.substr(0, bar) + " (" + beschreibung + ")";
}

void P_ErgebnisBemerkung(std::int64_t Nr, std::initializer_list<int> Komponenten,
                         std::initializer_list<std::string> Parameter, bool Neu) {
    // The spans point into the initializer lists, which live only until the calling expression
    // ends, so they must not be kept beyond it.
    P_BemerkungMelden(Nr, std::span<const int>(Komponenten.begin(), Komponenten.size()),
                      std::span<const std::string>(Parameter.begin(), Parameter.size()), Neu, 0);
}

std::int32_t f_ErgebnisKombinieren(std::int32_t Zustand, std::int32_t Code) {
    // The first code is taken as it is, later ones can only turn the state to -1. The sequence 2,
    // 3, -4, 1 gives 2, 2, -1, -1, while a first code of -4 stays -4. Test the sign, not the
    // number.
    if (Zustand == 0) return Code;
    if (Code < 0) return -1;
    return Zustand;
}

std::string f_ErgebnisCodeZelle(std::int32_t Code) {
    return "#" + std::to_string(Code);
}

std::int32_t f_ErgebnisCodeWert(std::string_view Code) {
    if (!Code.empty() && Code.front() == '#') Code.remove_prefix(1);
    // from_chars accepts no plus sign, and P_GutachtenZeilen writes "#+1", so the sign is removed
    // first.
    if (!Code.empty() && Code.front() == '+') Code.remove_prefix(1);
    std::int32_t n = 0;
    const auto [ende, fehler] = std::from_chars(Code.data(), Code.data() + Code.size(), n);
    // Empty text, trailing characters and overflow all give 0, the code for no verdict.
    return fehler == std::errc() && ende == Code.data() + Code.size() ? n : 0;
}

std::string f_ErgebnisBildSchluessel(std::string_view Code) {
    const std::int32_t n = f_ErgebnisCodeWert(Code);
    if (n == 0) return {};
    // The magnitude as a 64-bit number: the smallest code has no positive twin.
    return (n > 0 ? "Aw_ErgOK" : "Aw_ErgNOK") + std::to_string(std::llabs(n));
}

std::string f_ErgebnisText(int i) {
    return f_TextEinzahl(Tst[i]);
}

std::string f_MeldungMitParametern(std::int64_t Nr, std::initializer_list<std::string_view> Parameter) {
    std::string text = f_MeldungsText(Nr);
    std::size_t ab = 0;
    for (std::string_view p : Parameter) {
        const std::size_t stelle = text.find("%%", ab);
        // Slots are filled from left to right. Surplus parameters are dropped, and slots without a
        // parameter keep their "%%".
        if (stelle == std::string::npos) break;
        text.replace(stelle, 2, p);
        ab = stelle + p.size(); // a parameter's own "%%" is no slot
    }
    return text;
}

std::string P_ErgebnisZeileKopf(std::string_view Caption, std::string_view Symbol, std::string_view Einheit) {
    std::string zeile = Kopf(Caption);
    zeile += Symbol;
    zeile += ';';
    zeile += Einheit;
    zeile += ';';
    return zeile;
}

std::string P_BedingungsZeile(std::string_view Caption, std::string_view Symbol, std::string_view Einheit,
                              const TWertPaar& Werte, const TCodePaar& Codes, bool MitTeillast,
                              std::int32_t& Zustand) {
    std::string zeile = P_ErgebnisZeileKopf(Caption, Symbol, Einheit);
    // Without a code for index 1 the line ends with text 655 in place of values. Part load is then
    // not looked at, and Zustand stays unchanged.
    if (Codes[1] == 0) return zeile + f_ErsterKlein(f_ErgebnisText(655));
    zeile += f_ZahlText(Werte[1]) + ";" + f_ErgebnisCodeZelle(Codes[1]) + ";";
    Zustand = f_ErgebnisKombinieren(Zustand, Codes[1]);
    // Index 0 is part load and follows as a second pair of value and code. Codes 1 and -1 turn a
    // Zustand of 0 into 1 and then -1.
    if (MitTeillast && Codes[0] != 0) {
        zeile += f_ZahlText(Werte[0]) + ";" + f_ErgebnisCodeZelle(Codes[0]);
        Zustand = f_ErgebnisKombinieren(Zustand, Codes[0]);
    }
    return zeile;
}

std::string P_WerteZeile(std::string_view Caption, std::string_view Symbol, std::string_view Einheit,
                         const TWertPaar& Werte, bool MitTeillast) {
    // The empty field after the value stands where P_BedingungsZeile puts its code, which keeps
    // the columns of both kinds of line aligned.
    std::string zeile = P_ErgebnisZeileKopf(Caption, Symbol, Einheit) + f_ZahlText(Werte[1]) + ";;";
    if (MitTeillast) zeile += f_ZahlText(Werte[0]);
    return zeile;
}

std::string P_ElementCodeZeile(std::string_view Caption, std::span<const std::int32_t> Codes,
                               std::string_view Filter, std::int32_t& Zustand, std::string_view Elemente,
                               int ErstesElement) {
    std::string zeile = Kopf(Caption);
    if (Elemente.empty()) return zeile;
    // The first character names the kind of element, the others are one element each. "W123" with
    // ErstesElement 1 and codes 1, -2, 0 gives the cells "#1;#-2;;" if the three are connected.
    const char art = Elemente.front();
    // With more heat generators than the raster holds, cells are reduced to the sign: -3 is
    // written as "#-1".
    const bool nurVorzeichen = f_AnzahlFeuerstaetten() > CalcServices().FensterRaster();
    for (const char c : Elemente.substr(1)) {
        // Element characters are compared exactly: "a" and "A" are different elements.
        if (!Filter.empty() && Filter.find(c) == std::string_view::npos) {
            // A skipped element still gets an empty cell, otherwise the following ones would move
            // one column to the left. Its code does not enter Zustand.
            zeile += ';';
            continue;
        }
        const int d = f_ZeichenZahl(c);
        bool zeigen = true;
        if (art == 'W') zeigen = f_WerzAngeschlossen(d);
        // The range test must come first, because it guards the index into WM. Elements whose WM
        // in block 0 is 0 stay blank.
        if (art == 'E' || art == 'S')
            zeigen = TAbsWerte::InRange(d) && !f_Gleich(f_ErgebnisBlock(0).WM[d], 0);
        const long pos = static_cast<long>(d) - ErstesElement;
        if (!zeigen || pos < 0 || pos >= static_cast<long>(Codes.size())) {
            zeile += ';';
            continue;
        }
        const std::int32_t code = Codes[static_cast<std::size_t>(pos)];
        // Merged from the full code, not from the shortened cell.
        Zustand = f_ErgebnisKombinieren(Zustand, code);
        const std::int32_t zelle = nurVorzeichen ? (code > 0) - (code < 0) : code;
        zeile += zelle != 0 ? f_ErgebnisCodeZelle(zelle) + ";" : ";";
    }
    return zeile;
}

std::string P_ElementWerteZeile(std::string_view Caption, bool Zeigen, std::span<const double> Werte,
                                std::int32_t& Zustand, std::int32_t Code) {
    std::string zeile = Kopf(Caption);
    // A hidden line consists of the head alone, and its code does not influence Zustand.
    if (!Zeigen) return zeile;
    for (const double w : Werte)
        zeile += f_ZahlText(w) + ";";
    zeile += f_ErgebnisCodeZelle(Code);
    Zustand = f_ErgebnisKombinieren(Zustand, Code);
    return zeile;
}

std::string P_ElementTexteZeile(std::string_view Caption, bool Zeigen, std::span<const std::string> Texte,
                                std::int32_t& Zustand, std::int32_t Code) {
    std::string zeile = Kopf(Caption);
    if (!Zeigen) return zeile;
    for (const std::string& t : Texte)
        zeile += t + ";";
    zeile += f_ErgebnisCodeZelle(Code);
    Zustand = f_ErgebnisKombinieren(Zustand, Code);
    return zeile;
}

void P_GutachtenZeilen(int Art, bool MitNummer) {
    rtl::TStringList& liste = ErgebnisListen[Art].Zusammenfassung;
    // Written even when there is no verdict yet; the text line follows only for a nonzero state.
    liste.Add("*DL1");
    const std::int32_t zustand = ErgebnisZustand[Art];
    if (zustand == 0) return;
    std::string gruende;
    P_GutachtenGruende(gruende);
    const bool erfuellt = zustand > 0;
    // Reasons from the assessment lead to a different message. A positive state without reasons
    // gives 92100, with reasons 92110; a negative one gives 92102 or 92112.
    const std::int64_t nr = gruende.empty() ? (erfuellt ? 92100 : 92102) : (erfuellt ? 92110 : 92112);
    const std::string text = f_MeldungMitParametern(nr, {f_SonderModusText()});
    liste.Add((erfuellt ? "*DT;;#+1;" : "*DT;;#-1;") + text);
    if (MitNummer) liste.Add("$T_" + std::to_string(nr));
}

void P_SKVHinweisMelden() {
    const int bereich = BDaten->SKVBereich;
    if (bereich != 1 && bereich != 2) return;
    // Language 1 passes both stored texts as parameters; the other languages use their own message
    // numbers with one empty parameter.
    if (UserCfg.Sprache.Nr == 1)
        P_ErgebnisBemerkung(bereich == 1 ? 92510 : 92512, {Alle}, {BDaten->SKVText[1], BDaten->SKVText[2]},
                            true);
    else
        P_ErgebnisBemerkung(bereich == 1 ? 92500 : 92502, {Alle}, {std::string()}, true);
}

std::string P_TextFallAlle(int Teil) {
    return f_TextTeil(Tst[f_IstEFB() ? 167 : 169], Teil, true);
}

std::string P_TextFallA(int Teil) {
    return f_TextTeil(Tst[f_IstEFB() ? 168 : 170], Teil, true);
}

std::string P_TextFallB(int Teil) {
    return f_TextTeil(Tst[f_IstEFB() ? 164 : 165], Teil, true);
}

void P_TemperaturFlagSetzen(double TG) {
    // The limit of 273 itself counts as frost. Flags are set but not cleared here, so calls with
    // 270 and 280 leave both set.
    if (f_KleinerGleich(TG, 273))
        BDaten->ErgFlagFrost = 1;
    else
        BDaten->ErgFlagTaupunkt = 1;
}

void P_NlvBemerkungMelden() {
    if (!f_NLVVorhanden()) return;
    P_ErgebnisBemerkung(92830, {Alle}, {f_AnzeigeWertMitEinheit(14, 1, f_NlvArbeitswert(true))}, true);
}

void P_TaupunktUndGutachtenBemerkungen() {
    if (BDaten->SaeuretaupunktErhoeht > 0) {
        std::string werz;
        const int n = f_AnzahlFeuerstaetten();
        for (int j = 1; j <= n && j <= 30; ++j) {
            const TBWerz& w = f_ErgebnisBlock(0).Werz[j];
            // Collects one character per heat generator with a fuel value above 0 at either load;
            // f_WaermeerzeugerBezeichnung turns the string into the name used in the remark.
            if (f_Groesser(w.Brennstoffwerte[1], 0) || f_Groesser(w.Brennstoffwerte[2], 0))
                werz += f_ZahlZeichen(j);
        }
        P_ErgebnisBemerkung(92700, {Alle}, {f_WortImSatz(f_WaermeerzeugerBezeichnung(werz, 1, ""))}, true);
    }
    std::string gruende;
    P_GutachtenGruende(gruende);
    std::string_view rest = gruende;
    // The reasons come as "number,parameter" entries separated by semicolons. "5,a;;7" reports 5
    // with "a", skips the empty entry, and reports 7 with an empty parameter. Only the first comma
    // separates, so later ones stay in the parameter.
    while (!rest.empty()) {
        const std::size_t ende = rest.find(';');
        const std::string_view eintrag = rest.substr(0, ende);
        rest = ende == std::string_view::npos ? std::string_view() : rest.substr(ende + 1);
        if (eintrag.empty()) continue;
        const std::size_t komma = eintrag.find(',');
        const std::int32_t nr = f_LiesGanzzahl(eintrag.substr(0, komma));
        const std::string parameter(komma == std::string_view::npos ? std::string_view()
                                                                    : eintrag.substr(komma + 1));
        P_ErgebnisBemerkung(nr, {Alle}, {parameter}, true);
    }
}

} // namespace ofenix
