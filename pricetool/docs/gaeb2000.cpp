#include "pricetool/docs/gaeb2000.h"

#include "platform/rtl/strings.h"

namespace tarifo {

namespace {

constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kRtfKopf = "{\\rtf1\\ansi\\deff0{\\fonttbl\\f0\\fmodern Courier New;}";
constexpr std::string_view kRtfEnde = "\\par}[end]";

// A value runs to the first "[end]" in any letter case: one in the user's text would end
// it early and let the rest be read as keys of their own.
bool EndeFolgt(std::string_view text, std::size_t i) {
    if (text.size() - i < 5 || text[i] != '[') return false;
    const std::string_view ende = "end]";
    for (std::size_t k = 0; k < ende.size(); ++k) {
        char c = text[i + 1 + k];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != ende[k]) return false;
    }
    return true;
}

// The bracket of every "[end]" of a written text replaced; done on what is written, since
// dropping characters can bring a "[" and an "end]" together.
std::string EndeBrechen(const std::string& text, std::string_view klammer) {
    std::string s;
    s.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (EndeFolgt(text, i)) s += klammer;
        else s += text[i];
    }
    return s;
}

// One line "[Key]value[end]" with its line end. A value is one line: line breaks and
// other control characters become blanks, null bytes are dropped, and "[end]" in the
// text is written "(end]".
std::string Wert(std::string_view schluessel, std::string_view wert) {
    std::string s;
    s.reserve(schluessel.size() + wert.size() + 9);
    s += '[';
    s += schluessel;
    s += ']';
    std::string text;
    text.reserve(wert.size());
    for (const char c : wert) {
        if (c == '\0') continue;
        text += static_cast<unsigned char>(c) < 0x20 || c == '\x7F' ? ' ' : c;
    }
    s += EndeBrechen(text, "(");
    s += "[end]";
    s += kCrLf;
    return s;
}

std::string Zeile(std::string_view text) {
    return std::string(text) + std::string(kCrLf);
}

// The description block of a note or a position: short and long text as RTF fragments.
std::string Beschreibung(const std::string& kurztext, const std::string& langtext) {
    std::string s = Zeile("#begin[Beschreibung]");
    s += TGAEBBasic::Einruecken("[Kurztext]" + std::string(kRtfKopf), 1);
    s += TGAEBBasic::Einruecken(kurztext + std::string(kRtfEnde), 1);
    s += TGAEBBasic::Einruecken("[Langtext]" + std::string(kRtfKopf), 1);
    s += TGAEBBasic::Einruecken(langtext + std::string(kRtfEnde), 1);
    s += Zeile("#end[Beschreibung]");
    return s;
}

} // namespace

std::string TGAEBBasic::Einruecken(std::string_view text, int n) {
    std::string s;
    if (text.empty()) return s;
    const std::string blanks(static_cast<std::size_t>(n), ' ');
    std::size_t von = 0;
    while (von < text.size()) {
        std::size_t bis = text.find_first_of("\r\n", von);
        if (bis == std::string_view::npos) bis = text.size();
        s += blanks;
        s += text.substr(von, bis - von);
        s += kCrLf;
        if (bis < text.size() && text[bis] == '\r' && bis + 1 < text.size() && text[bis + 1] == '\n') ++bis;
        von = bis + 1;
    }
    return s;
}

std::string TGAEBBasic::Ersetzen(std::string_view text, std::string_view alt, std::string_view neu) {
    return rtl::StringReplace(text, alt, neu, rtl::rfReplaceAll);
}

std::string TGAEBBasic::RtfZeilen(std::string_view text) {
    // RTF gives "\", "{" and "}" a meaning: written plain they would break the fragment.
    // The fragment is a value of the file and ends at its "[end]": one in the text is
    // written with the bracket as RTF's character escape, which reads back the same. Null
    // bytes and other control characters have no place in RTF text; a tab is RTF's tab.
    std::string s;
    s.reserve(text.size() + text.size() / 8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\\' || c == '{' || c == '}') {
            s += '\\';
            s += c;
        } else if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            s += "\\par";
            s += kCrLf;
        } else if (c == '\t') {
            s += "\\tab ";
        } else if (static_cast<unsigned char>(c) < 0x20 || c == '\x7F') {
            continue;
        } else {
            s += c;
        }
    }
    return EndeBrechen(s, "\\'5b");
}

// ---- note blocks, positions, sections ------------------------------------------------------

std::string TGAEBHinweis::Text(int n) const {
    return Einruecken(Zeile("#begin[Hinweis]") + Einruecken(Beschreibung(Kurztext, Langtext), 1) +
                          Zeile("#end[Hinweis]"),
                      n);
}

std::string TGAEBPosition::Text(int n) const {
    std::string s = Zeile("#begin[Position]");
    s += Einruecken(Wert("OZ", OZ) + Wert("Menge", Menge) + Wert("ME", ME) + Beschreibung(Kurztext, Langtext),
                    1);
    s += Zeile("#end[Position]");
    return Einruecken(s, n);
}

TGAEBLVBereich::TGAEBLVBereich()
    : Hinweis1(std::make_unique<TGAEBHinweis>()), Hinweis2(std::make_unique<TGAEBHinweis>()) {}

void TGAEBLVBereich::SetHinweis1(std::string_view kurztext, std::string_view langtext) {
    Hinweis1->SetKurztext(kurztext);
    Hinweis1->SetLangtext(langtext);
}

void TGAEBLVBereich::SetHinweis2(std::string_view kurztext, std::string_view langtext) {
    Hinweis2->SetKurztext(kurztext);
    Hinweis2->SetLangtext(langtext);
}

void TGAEBLVBereich::PositionHinzufuegen(const std::string& oz, const std::string& menge,
                                         const std::string& me, std::string_view kurztext,
                                         std::string_view langtext) {
    auto p = std::make_unique<TGAEBPosition>();
    p->OZ = oz;
    p->Menge = menge;
    p->ME = me;
    p->Kurztext = RtfZeilen(kurztext);
    p->Langtext = RtfZeilen(langtext);
    Positionen.push_back(std::move(p));
}

std::string TGAEBLVBereich::PositionenText(int n) const {
    std::string s;
    for (const auto& p : Positionen)
        s += p->Text(n);
    return s;
}

std::string TGAEBLVBereich::Text(int n) const {
    std::string s = Zeile("#begin[LVBereich]");
    s += Einruecken(Wert("OZ", OZ) + Wert("Bez", Bezeichnung), 1);
    s += Hinweis1->Text(1);
    s += Hinweis2->Text(1);
    s += PositionenText(1);
    s += Zeile("#end[LVBereich]");
    return Einruecken(s, n);
}

// ---- the document --------------------------------------------------------------------------

TGAEB::TGAEB()
    : Version("1.1"), VersMon("11"), VersJahr("2000"), Datum("17.01.2002"), Uhrzeit("10:05"),
      ProgSystem("VARO Kalkulation 2.x / V0.2 Feb 12 2002"), ProgName("Embedded GAEB"), Zeichensatz("ANSI"),
      DP("81"), Hinweis(std::make_unique<TGAEBHinweis>()) {}

void TGAEB::SetHinweis(std::string_view kurztext, std::string_view langtext) {
    Hinweis->SetKurztext(kurztext);
    Hinweis->SetLangtext(langtext);
}

void TGAEB::NeuerBereich() {
    Bereiche.push_back(std::make_unique<TGAEBLVBereich>());
}

std::string TGAEB::BereicheText(int n) const {
    std::string s;
    for (const auto& b : Bereiche)
        s += b->Text(n);
    return s;
}

std::string TGAEB::Text() const {
    const std::string glied1 = Zeile("#begin[LVGlied]") +
                               Einruecken(Wert("Typ", Typ1) + Wert("Laenge", Laenge1), 1) +
                               Zeile("#end[LVGlied]");
    const std::string glied2 = Zeile("#begin[LVGlied]") +
                               Einruecken(Wert("Typ", Typ2) + Wert("Laenge", Laenge2), 1) +
                               Zeile("#end[LVGlied]");
    const std::string lvInfo =
        Zeile("#begin[LVInfo]") +
        Einruecken(Wert("Name", LVName) + Wert("Bez", LVBezeichnung) + Wert("Datum", LVDatum) +
                       Wert("KurzLang", KurzLang) + glied1 + glied2,
                   1) +
        Zeile("#end[LVInfo]");
    const std::string lv =
        Zeile("#begin[LV]") + Einruecken(lvInfo, 1) + Hinweis->Text(1) + BereicheText(1) + Zeile("#end[LV]");
    const std::string vergabe =
        Zeile("#begin[Vergabe]") + Einruecken(Wert("DP", DP), 1) + Einruecken(lv, 1) + Zeile("#end[Vergabe]");
    const std::string info =
        Zeile("#begin[GAEBInfo]") +
        Einruecken(Wert("Version", Version) + Wert("VersMon", VersMon) + Wert("VersJahr", VersJahr) +
                       Wert("Datum", Datum) + Wert("Uhrzeit", Uhrzeit) + Wert("ProgSystem", ProgSystem) +
                       Wert("ProgName", ProgName) + Wert("Zeichensatz", Zeichensatz),
                   1) +
        Zeile("#end[GAEBInfo]");
    return Zeile("#begin[GAEB]") + Einruecken(info, 1) + Einruecken(vergabe, 1) + "#end[GAEB]";
}

} // namespace tarifo
