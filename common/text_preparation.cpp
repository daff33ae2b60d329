/*
 * Turns raw texts into their display form and maps language numbers to character set and code
 * page. P_TextAufbereiten runs the replacements in a fixed order, and text brought in by a "$"
 * macro passes through the later steps as well. Macros draw on the text table, "[[...]]" keys on
 * the dialect list, and the program title and language number come from CommonServices(). All
 * replacements work directly on the caller's string.
 */
#include "common/text_preparation.h"

#include "common/common_services.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_helpers.h"
#include "common/text_table.h"
#include "platform/rtl/strings.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace ofenix {

namespace {

// Characters that end the name of a "$" macro (code page 1252; 0xAB and 0xBB are the
// guillemets).
bool BeendetMakroName(char c) {
    static constexpr std::string_view Ende = " ;,-/.)~<>\xAB\xBB";
    return Ende.find(c) != std::string_view::npos;
}

// grossKlein set to true means that case is ignored.
void AlleErsetzen(std::string& text, std::string_view alt, std::string_view neu, bool grossKlein = false) {
    text = rtl::StringReplace(text, alt, neu, rtl::rfReplaceAll | (grossKlein ? rtl::rfIgnoreCase : 0u));
}

} // namespace

void P_TextMakrosErsetzen(std::string& text, int teil, bool begriffe) {
    std::size_t pos = 0;
    while ((pos = text.find('$', pos)) != std::string::npos) {
        std::size_t ende = pos + 1;
        while (ende < text.size() && !BeendetMakroName(text[ende])) ++ende;
        const std::string name = text.substr(pos + 1, ende - pos - 1);
        // A "$" with no name behind it becomes "*".
        if (name.empty()) {
            text[pos] = '*';
            ++pos;
            continue;
        }
        const int k = TstSchluessel.IndexOf(rtl::AnsiUpperCase(name));
        // For an unknown name only the "$" goes: "$foo" becomes "foo". The erased character moves
        // the name to pos, so adding its length leads just behind it.
        if (k < 0 || !TTextTabelle::InRange(k)) {
            text.erase(pos, 1);
            pos += name.size();
            continue;
        }
        std::string eintrag = f_TextTeil(Tst[k], teil, begriffe);
        // The spelling of the macro name in the text decides the case of the entry's first letter.
        eintrag = f_IstGrossGeschrieben(name) ? f_ErsterGross(eintrag) : f_ErsterKlein(eintrag);
        text.replace(pos, name.size() + 1, eintrag);
        // An entry that names itself or another macro would otherwise be replaced forever.
        pos += eintrag.size();
    }
}

void P_DialektBegriffeErsetzen(std::string& text) {
    if (text.find("[[") == std::string::npos) return;
    // The list is read from index 1 up to and including DialektBegriffAnzahl, and the loop ends
    // early once no "[[" is left.
    for (int k = 1; k <= DialektBegriffAnzahl && text.find("[[") != std::string::npos; ++k) {
        const TDialektBegriff& b = DialektBegriffe[k];
        AlleErsetzen(text, "[[" + b.Schluessel + "]]", b.Begriff, true);
    }
    // Keys without an entry lose their brackets and stay as plain words.
    AlleErsetzen(text, "[[", "");
    AlleErsetzen(text, "]]", "");
}

void P_UmlautKlammernErsetzen(std::string& text) {
    if (text.find('(') == std::string::npos) return;
    AlleErsetzen(text, "(ae)", "ae");
    AlleErsetzen(text, "(oe)", "oe");
    AlleErsetzen(text, "(ue)", "ue");
}

void P_TextAufbereiten(std::string& text, int teil) {
    if (text.empty()) return;
    // Has to precede the macros: the blank ends a macro name, the character 0xB7 does not.
    std::replace(text.begin(), text.end(), '\xB7', ' ');
    if (text.find("//") != std::string::npos) AlleErsetzen(text, "//", "\r\n");
    if (text.find('$') != std::string::npos) P_TextMakrosErsetzen(text, teil, true);
    P_DialektBegriffeErsetzen(text);
    if (f_GrossKleinPos("Reduzierung", text) > 0) {
        // The plural goes first, as the singular is contained in it and would leave a stray "en"
        // behind. The literals are split after \xDC because the following "be" would be read as
        // further hex digits.
        AlleErsetzen(text, "Reduzierungen", "\xDC" "berg\xE4nge", true);
        AlleErsetzen(text, "Reduzierung", "\xDC" "bergang", true);
    }
    if (text.find("Mivo-Ofenix") != std::string::npos)
        AlleErsetzen(text, "Mivo-Ofenix", CommonServices().ProgrammTitel(), true);
    if (text.find('{') != std::string::npos) {
        static constexpr std::array<std::array<std::string_view, 3>, 7> Umlaute{{
            {"{\xE4}", "\xE4", "ae"},
            {"{\xC4}", "\xC4", "Ae"},
            {"{\xF6}", "\xF6", "oe"},
            {"{\xD6}", "\xD6", "Oe"},
            {"{\xFC}", "\xFC", "ue"},
            {"{\xDC}", "\xDC", "Ue"},
            {"{\xDF}", "\xDF", "sz"},
        }};
        // Language 1 keeps the umlaut and loses only the braces; every other language gets the
        // two-letter form.
        const bool deutsch = CommonServices().SprachNummer() == 1;
        for (const auto& u : Umlaute) AlleErsetzen(text, u[0], deutsch ? u[1] : u[2]);
    }
}

int f_SprachZeichensatz() {
    // Uses the current language, whereas f_SprachCodePage takes the number from its caller. The
    // two lists are separate, so a new language that needs values other than the defaults 1 and
    // 1252 has to be entered in both.
    switch (CommonServices().SprachNummer()) {
    case 12: return 0;
    case 13:
    case 17: return 238;
    case 14: return 162;
    case 15: return 204;
    default: return 1;
    }
}

int f_SprachCodePage(int sprache) {
    switch (sprache) {
    case 12:
    case 13:
    case 16:
    case 17:
    case 18: return 1250;
    case 14: return 1254;
    case 15: return 1251;
    default: return 1252;
    }
}

} // namespace ofenix
