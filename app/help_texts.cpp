/*
 * Assembles help texts from numbered entries of two indexed data files. f_HilfeTextAufbauen
 * chooses the file by the first number, reads the entries in turn, replaces references inside them
 * by the entries they name, and then fills in the values of the focused field, which arrive
 * through the HilfeFeldLesen hook. P_TextVerweiseAufloesen is a second way in, for a text that
 * mentions messages or help entries, and calls the same assembly. The data files must be open
 * beforehand, otherwise the text becomes an error message. The check for the first start of a
 * program version stands apart and uses only the settings.
 */
#include "app/help_texts.h"

#include "app/command_line.h"
#include "app/editions.h"
#include "common/data_files.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "common/program_state.h"
#include "common/settings.h"
#include "common/terminology.h"
#include "common/text_helpers.h"
#include "common/text_preparation.h"
#include "common/text_table.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"

#include <cctype>

namespace ofenix {

// The default delivers an empty optional, which the assembly treats as "no field has the focus".
std::function<std::optional<THilfeFeld>()> HilfeFeldLesen = [] { return std::optional<THilfeFeld>(); };
std::function<void(bool, bool)> FeldHilfeAnzeigen = [](bool, bool) {};

namespace {

// A self-referring entry must not make the expansion run forever: an entry's references
// are resolved at most this often.
constexpr int MaxVerweise = 200;

// Replaces only the first occurrence, so a placeholder that appears twice keeps its second mark.
bool ErstesErsetzen(std::string& text, std::string_view alt, std::string_view neu) {
    const std::size_t p = text.find(alt);
    if (p == std::string::npos) return false;
    text.replace(p, alt.size(), neu);
    return true;
}

void AllesErsetzen(std::string& text, std::string_view alt, std::string_view neu) {
    text = rtl::StringReplace(text, alt, neu, rtl::rfReplaceAll);
}

// Position of `teil` ignoring letter case; npos when absent.
std::size_t GrossKleinFinden(const std::string& text, std::string_view teil) {
    // f_GrossKleinPos counts from 1 and gives 0 for no match; the callers here work with string
    // positions from 0.
    const int p = f_GrossKleinPos(teil, text);
    return p > 0 ? static_cast<std::size_t>(p - 1) : std::string::npos;
}

// The number formed by the trailing digits of the text; -1 without trailing digits.
std::int32_t EndZiffern(const std::string& text) {
    // Walks back over the digits at the end and takes at most nine of them from the front of that
    // run, so the value fits 32 bits: "x1234567890" gives 123456789.
    std::size_t anfang = text.size();
    while (anfang > 0 && std::isdigit(static_cast<unsigned char>(text[anfang - 1]))) --anfang;
    if (anfang == text.size()) return -1;
    return static_cast<std::int32_t>(rtl::StrToInt64Def(text.substr(anfang, 9), -1));
}

// The fallback entry of the first number when its own entry is empty.
std::int32_t ErsatzNummer(const std::optional<THilfeFeld>& feld) {
    if (!feld) return 199;
    const std::int32_t z = feld->Zustand;
    // The order of the tests decides when several flags are set: a state of 7 gives 101, not 102.
    // The kind letter counts only while bit 1 is clear.
    if (z & 1) {
        if (z & 2) return 101;
        if (z & 4) return 102;
        if (z & 128) return 103;
        return 104;
    }
    switch (feld->Art) {
    case 'R': return 111;
    case 'A': return 112;
    case 'D': return 113;
    case 'S': return 114;
    case 'C': return 115;
    case 'F': return 116;
    case 'E': return 117;
    case 'B': return 118;
    case 'M': return 119;
    case 'L': return 120;
    default: return 199;
    }
}

void EintragVerweiseAufloesen(int datei, std::string& eintrag) {
    static constexpr std::string_view Blind = "+++BLIND+++";
    // Each round resolves the leftmost reference. Inserted text goes back into the same string, so
    // references it brings along are found by later rounds.
    for (int runde = 0; runde < MaxVerweise; ++runde) {
        const std::size_t p = eintrag.find("[#");
        if (p == std::string::npos) return;
        const std::size_t q = eintrag.find(']', p + 2);
        if (q == std::string::npos) return;
        // For "[#1234]" at the start, p is 0 and q is 6, so four characters from position 2
        // remain: "1234".
        const std::string innen = eintrag.substr(p + 2, q - p - 2);
        eintrag.replace(p, q - p + 1, Blind);
        const std::string t = rtl::Trim(innen);
        // A reference containing "adr" in either case ignores its digits and takes the entry
        // number of the customer version.
        const std::int32_t nr =
            GrossKleinFinden(t, "adr") != std::string::npos ? f_KundenversionTextNr() : EndZiffern(t);
        std::string eingefuegt;
        f_HilfeEintragLesen(datei, nr, eingefuegt);
        ErstesErsetzen(eintrag, Blind, eingefuegt);
    }
    // What is left unresolved is cut off rather than shown as a reference.
    for (std::size_t p; (p = eintrag.find("[#")) != std::string::npos;) {
        const std::size_t q = eintrag.find(']', p);
        // An unclosed "[#" would be found again on every pass, so the loop must end here.
        if (q == std::string::npos) break;
        eintrag.erase(p, q - p + 1);
    }
}

} // namespace

bool f_DatenEintragLesen(int datei, std::string& text) {
    return f_DatenSatzLesen(datei, 0, text);
}

void P_DatenEndeMarke(std::string& text) {
    text = "}}";
}

int f_HilfeDateiNr(std::int32_t nr) {
    // 499 and 590 give file 1, 500 and 589 give file 2.
    return nr < 500 || nr >= 590 ? 1 : 2;
}

bool f_HilfeEintragLesen(int datei, std::int32_t nr, std::string& text) {
    // The text is trimmed and prepared even after a failed read; the result reports only the read
    // itself. Line ends go before the filler marks, because a trailing CR LF would hide the marks
    // from the second loop.
    const bool ok = f_DatenSatzLesen(datei, nr, text);
    // Source lines end in CR LF; the filler marks are the last characters of the entry.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    while (!text.empty() && text.back() == '{') text.pop_back();
    P_BegriffeEinsetzen(text);
    P_TextAufbereiten(text, 1);
    return ok;
}

void f_HilfeTextAufbauen(std::span<const std::int32_t> nummern, std::string& text) {
    text.clear();
    if (nummern.empty()) return;
    const int datei = f_HilfeDateiNr(nummern[0]);
    if (!DatenDateien[datei].Offen) {
        std::string fehlt = f_TextMehrzahl(Tst[474]);
        ErstesErsetzen(fehlt, "%%", DatenDateien[datei].DatName);
        text = f_TextMehrzahl(Tst[1115]) + "\r\n" + fehlt;
        return;
    }
    // The field is read once, so the fallback choice and all placeholders describe the same state.
    const std::optional<THilfeFeld> feld = HilfeFeldLesen ? HilfeFeldLesen() : std::nullopt;
    for (std::size_t i = 0; i < nummern.size() && nummern[i] > 0; ++i) {
        std::string eintrag;
        f_HilfeEintragLesen(datei, nummern[i], eintrag);
        // Only the first number has a fallback; a blank entry further on gets no replacement.
        // "%%1" to "%%4" are filled in the fallback entry alone, before its references are
        // resolved, so entries pulled in by a reference do not get them.
        if (i == 0 && rtl::Trim(eintrag).empty()) {
            f_HilfeEintragLesen(datei, ErsatzNummer(feld), eintrag);
            AllesErsetzen(eintrag, "%%1", feld ? feld->SeitenTitel : "");
            AllesErsetzen(eintrag, "%%2", feld ? feld->Bezeichnung : "");
            AllesErsetzen(eintrag, "%%3", feld ? feld->WertText : "");
            AllesErsetzen(eintrag, "%%4", feld ? feld->LinkSeitenTitel : "");
        }
        EintragVerweiseAufloesen(datei, eintrag);
        text += eintrag;
    }
    if (feld) {
        // The range exists for number fields only. With the value "20" and the unit "m", "%%R1"
        // becomes "20 m"; without a unit no blank is added.
        if (feld->Art == 'R') {
            const std::string einheit = feld->Einheit.empty() ? "" : " " + feld->Einheit;
            ErstesErsetzen(text, "%%R1", feld->WertText + einheit);
            ErstesErsetzen(text, "%%R2", f_ZahlText(feld->Min) + einheit);
            ErstesErsetzen(text, "%%R3", f_ZahlText(feld->Max) + einheit);
        }
        std::string r4;
        // Both bits of a pair must be set: 3 is bits 1 and 2, 5 is bits 1 and 4. A state of 7
        // meets both tests and takes 21001. If neither fits, "%%R4" is replaced by nothing.
        if ((feld->Zustand & 3) == 3)
            r4 = f_MeldungsText(21001);
        else if ((feld->Zustand & 5) == 5)
            r4 = f_MeldungsText(21002);
        ErstesErsetzen(text, "%%R4", r4);
    }
    // The entries were prepared when they were read; this pass covers the values and messages
    // inserted since.
    P_TextAufbereiten(text, 1);
}

std::string f_HilfeText(std::initializer_list<std::int32_t> nummern) {
    std::string text;
    f_HilfeTextAufbauen(std::span<const std::int32_t>(nummern.begin(), nummern.size()), text);
    return text;
}

std::string P_TextVerweiseAufloesen(const std::string& eingabe, bool rtf) {
    std::string text = rtl::Trim(eingabe);
    // Messages come before help entries, so a help reference inside a message is still resolved by
    // the second loop, while a message reference inside a help entry is not looked for again.
    for (int runde = 0; runde < MaxVerweise; ++runde) {
        const std::size_t p = GrossKleinFinden(text, "[M#");
        if (p == std::string::npos) break;
        const std::size_t q = text.find(']', p + 3);
        if (q == std::string::npos) break;
        // A number that cannot be read counts as 0, and the reference then disappears from the
        // text.
        const std::int64_t n = rtl::StrToInt64Def(rtl::Trim(text.substr(p + 3, q - p - 3)), 0);
        text.replace(p, q - p + 1, n > 0 ? f_MeldungsText(n) : std::string());
    }
    for (int runde = 0; runde < MaxVerweise; ++runde) {
        const std::size_t p = GrossKleinFinden(text, "[H#");
        if (p == std::string::npos) break;
        const std::size_t q = text.find(']', p + 3);
        if (q == std::string::npos) break;
        std::string ziffern;
        // Anything but digits is skipped, so "[H# 12a3]" means entry 123. The first nine digits
        // count, which keeps the number within 32 bits.
        for (char c : text.substr(p + 3, q - p - 3))
            if (std::isdigit(static_cast<unsigned char>(c))) ziffern += c;
        const std::int32_t n = ziffern.empty() ? 0 : static_cast<std::int32_t>(rtl::StrToInt64Def(ziffern.substr(0, 9), 0));
        std::string hilfe;
        if (n > 0) f_HilfeTextAufbauen(std::span<const std::int32_t>(&n, 1), hilfe);
        text.replace(p, q - p + 1, hilfe);
    }
    // Done last, so the line breaks of inserted messages and help entries are converted too.
    if (rtf) AllesErsetzen(text, "\r\n", "\\par ");
    return text;
}

bool f_NeueVersionErsterStart() {
    if (!Interaktiv || !f_BenutzerRegistrySchreibbar()) return false;
    const std::string gelesen = f_EinstellungLesen(win::HKEY_CURRENT_USER, OfenixSchluessel, "Version", "");
    const int k = f_Kundenversion();
    // Customer versions 30, 31 and 90 return before the write, so they neither report a first
    // start nor store the version. For the others, storing it makes the next call return false.
    if (gelesen == ProgrammVersionText || k == 30 || k == 31 || k == 90) return false;
    f_EinstellungSchreiben(win::HKEY_CURRENT_USER, OfenixSchluessel, "Version", ProgrammVersionText);
    return true;
}

} // namespace ofenix
