/*
 * Builds the exchange text from the bottom up: LeerSatz supplies a blank record, Satz stamps the
 * record type on it, and Einsetzen or Feld overwrite columns without shifting the rest. Positions,
 * remarks and sections turn their fields into records joined by CR LF; GruppenSaetze strings the
 * sections together, and Text frames them with the head and closing records, numbers the lines and
 * converts the code page last. GruppenSaetze also counts the positions, so it has to run before
 * Satz99.
 */
#include "pricetool/docs/gaeb90.h"

#include "platform/rtl/codepage.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"

namespace tarifo {

namespace {

constexpr std::string_view kCrLf = "\r\n";
constexpr int kSatzBreite = 74;

// A field of a fixed record: the text cut to the columns it may use, so that no record
// grows past column 74 and no field runs into the next one.
std::string Feld(const std::string& satz, std::string_view text, int spalte, int breite) {
    // The cut comes before Einsetzen merges CR LF into one blank, so the field can only get
    // shorter afterwards, never wider than breite.
    return TGAEB90Basic::Einsetzen(satz, text.substr(0, static_cast<std::size_t>(breite)), spalte);
}

std::string Satz(std::string_view art) {
    return TGAEB90Basic::Einsetzen(TGAEB90Basic::LeerSatz(), art, 1);
}

// A number already as wide as breite or wider is returned whole, never cut.
std::string MitNullen(const std::string& zahl, int breite) {
    const int fehlt = breite - rtl::Length(zahl);
    return fehlt > 0 ? std::string(static_cast<std::size_t>(fehlt), '0') + zahl : zahl;
}

// A negative quantity keeps its sign in front of the zeros: "000000-2000" reads as no number.
std::string MengeMitNullen(const std::string& menge, int breite) {
    if (menge.empty() || menge[0] != '-') return MitNullen(menge, breite);
    return "-" + MitNullen(menge.substr(1), breite - 1);
}

} // namespace

// ---- record routines -------------------------------------------------------------------

std::string TGAEB90Basic::LeerSatz() {
    return std::string(kSatzBreite, ' ');
}

std::string TGAEB90Basic::Einsetzen(const std::string& satz, std::string_view text, int spalte) {
    // A line break in a user's text would end the fixed record in the middle: it becomes a
    // blank, as in the long text.
    const std::string feld = OhneZeilenwechsel(text);
    // The tail is measured on feld, not on text: "A", CR LF, "B" is four characters but covers
    // three columns, and with the length of text the record would lose a column.
    return rtl::Copy(satz, 1, spalte - 1) + feld + rtl::CopyFrom(satz, spalte + rtl::Length(feld));
}

// Nine characters from column 3 end at column 11, just before the marker that Satz11 and Satz21
// put in column 12.
std::string TGAEB90Basic::OZKuerzen(const std::string& oz) {
    return oz.size() > 8 ? oz.substr(0, 9) : oz;
}

std::string TGAEB90Basic::TextKuerzen(const std::string& text) {
    return text.size() > 60 ? text.substr(0, 60) : text;
}

// Twelve characters are allowed here although the field has eleven columns, because
// MengeFormatieren still takes out a comma. Twelve without a comma are rejected there.
std::string TGAEB90Basic::MengePruefen(const std::string& menge) {
    return menge.size() > 12 ? std::string(kZuGross) : menge;
}

std::string TGAEB90Basic::EinheitPruefen(const std::string& einheit) {
    return einheit.size() > 26 ? std::string(kZuGross) : einheit;
}

std::string TGAEB90Basic::OhneZeilenwechsel(std::string_view text) {
    std::string s;
    s.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            s += ' ';
        } else {
            s += text[i];
        }
    }
    return s;
}

// Looks for the first blank at or after breite and steps back a word if that word overshoots. With
// breite 8, "Kabel rot lang" finds the blank at 10, "rot" ends at 9, so the cut falls back to 5:
// kopf is "Kabel", rest "rot lang". With breite 10 the same word fits and kopf is "Kabel rot".
// kopf must not be the same string as text, since it is assigned before rest is cut from text.
void TGAEB90Basic::Umbrechen(const std::string& text, int breite, std::string& kopf, std::string& rest) {
    const int n = rtl::Length(text);
    if (n <= breite) {
        kopf = text;
        rest.clear();
        return;
    }
    // 1-based access, as the positions below are counted.
    const auto zeichen = [&text](int i) { return text[static_cast<std::size_t>(i - 1)]; };
    int p = breite;
    while (p <= n && zeichen(p) != ' ')
        ++p;
    if (p > n) p = n;
    int a = p;
    while (a >= 1 && zeichen(a) == ' ')
        --a;
    int ende = a;
    // The word around column breite reaches past it, so the head has to end with the word before.
    // A word ending exactly at breite does not get here and stays whole.
    if (a > breite) {
        int b = a;
        while (b >= 1 && zeichen(b) != ' ')
            --b;
        if (b < 1) {
            ende = breite;
        } else {
            while (b >= 1 && zeichen(b) == ' ')
                --b;
            ende = b >= 1 ? b : breite;
        }
    }
    kopf = rtl::Copy(text, 1, ende);
    int r = ende + 1;
    while (r <= n && zeichen(r) == ' ')
        ++r;
    rest = rtl::CopyFrom(text, r);
}

// Twenty words of five letters (119 characters) give heads of 53 and 53 characters and a remainder
// of 11, so three records. The loop body runs at least once, which is why a text of blanks still
// yields one empty record.
std::string TGAEB90Basic::LangtextSaetze(const std::string& text) {
    std::string saetze;
    std::string rest = OhneZeilenwechsel(text);
    std::string kopf;
    do {
        Umbrechen(rtl::Trim(rest), kTextBreite, kopf, rest);
        saetze += Einsetzen(Satz("26"), rtl::Trim(kopf), 6);
        saetze += kCrLf;
    } while (rtl::Length(rest) > kTextBreite);
    saetze.resize(saetze.size() - kCrLf.size());
    // What is left now fits one record and needs no further wrapping; it is empty when the last
    // split used up the text.
    if (!rest.empty()) {
        saetze += kCrLf;
        saetze += Einsetzen(Satz("26"), rest, 6);
    }
    return saetze;
}

// "12,500" becomes "00000012500" and "-2,000" becomes "-0000002000"; an empty quantity becomes
// eleven zeros. With at most one comma in the input, formatting the result again leaves it
// unchanged, which Satz21 relies on.
std::string TGAEB90Basic::MengeFormatieren(const std::string& menge) {
    if (menge == kZuGross) return menge;
    std::string m = menge;
    if (const std::size_t komma = m.find(','); komma != std::string::npos) m.erase(komma, 1);
    // Columns 24-34: one more character would run into the unit.
    if (m.size() > 11) return std::string(kZuGross);
    return MengeMitNullen(m, 11);
}

// ---- positions, remarks, sections ------------------------------------------------------

std::string TGAEB90NormalP::Satz21() {
    // The formatted quantity is written back to the field, so after the first call Menge holds the
    // padded form and no longer the caller's text.
    Menge = MengeFormatieren(Menge);
    std::string s = Einsetzen(Satz("21"), OZ, 3);
    s = Einsetzen(s, "NNN", 12);
    s = Einsetzen(s, Menge, 24);
    return Einsetzen(s, Einheit, 35);
}

std::string TGAEB90NormalP::Satz25() {
    // Shortened again because the field is public and may have been set through Position() after
    // PositionHinzufuegen.
    Kurztext = TextKuerzen(Kurztext);
    std::string s = Einsetzen(Satz("25"), Kurztext, 3);
    if (!Langtext.empty()) {
        s += kCrLf;
        s += LangtextSaetze(Langtext);
    }
    return s;
}

// The title starts at column 3, the long text at column 6. A remark without any text still yields
// its blank head record, so both remarks of a section show up in the output.
std::string TGAEB90Bemerk::Saetze() {
    if (Titel.size() > 60) Titel = Titel.substr(0, 59);
    std::string s = Einsetzen(Satz("26"), Titel, 3);
    if (!Langtext.empty()) {
        s += kCrLf;
        s += LangtextSaetze(Langtext);
    }
    return s;
}

TGAEB90LVGruppe::TGAEB90LVGruppe()
    : Bemerkung1(std::make_unique<TGAEB90Bemerk>()), Bemerkung2(std::make_unique<TGAEB90Bemerk>()) {}

void TGAEB90LVGruppe::PositionHinzufuegen(const std::string& oz, const std::string& menge,
                                          const std::string& einheit, const std::string& kurztext,
                                          const std::string& langtext) {
    auto p = std::make_unique<TGAEB90NormalP>();
    p->OZ = OZKuerzen(oz);
    p->Menge = MengePruefen(menge);
    p->Einheit = EinheitPruefen(einheit);
    p->Kurztext = TextKuerzen(kurztext);
    p->Langtext = langtext;
    Positionen.push_back(std::move(p));
}

std::string TGAEB90LVGruppe::Satz11() const {
    return Einsetzen(Einsetzen(Satz("11"), OZ, 3), "N", 12);
}

std::string TGAEB90LVGruppe::Satz12() const {
    return Einsetzen(Satz("12"), Bezeichnung, 3);
}

std::string TGAEB90LVGruppe::Satz31() const {
    return Einsetzen(Satz("31"), OZ, 3);
}

// Not const, because Satz21 and Satz25 store the formatted values in the positions. The last CR LF
// is dropped since GruppenSaetze adds one after each part.
std::string TGAEB90LVGruppe::GruppenPositionen() {
    std::string s;
    for (const auto& p : Positionen) {
        s += p->Satz21();
        s += kCrLf;
        s += p->Satz25();
        s += kCrLf;
    }
    if (!s.empty()) s.resize(s.size() - kCrLf.size());
    return s;
}

// ---- the bill ----------------------------------------------------------------------------

int TGAEB90::NeueGruppe() {
    Gruppen.push_back(std::make_unique<TGAEB90LVGruppe>());
    return static_cast<int>(Gruppen.size()) - 1;
}

std::string TGAEB90::Satz00() const {
    return Feld(Einsetzen(Satz("00"), "81L", 11), OZMaske, 63, 12);
}

std::string TGAEB90::Satz01() const {
    // The name has columns 3-42: the date follows at 43.
    return Feld(Feld(Satz("01"), LVName, 3, 40), LVDatum, 43, 32);
}

// The setters of the bill do not shorten their texts, unlike those of a section, so the width is
// enforced here by Feld: 72 characters from column 3 end at column 74.
std::string TGAEB90::Satz02() const {
    return Feld(Satz("02"), LVBezeichnung, 3, 72);
}

std::string TGAEB90::Satz08() const {
    return Feld(Feld(Satz("08"), Satz08Text1, 3, 6), Satz08Text2, 9, 66);
}

std::string TGAEB90::Satz99() const {
    return Einsetzen(Satz("99"), MitNullen(rtl::IntToStr(Positionsanzahl), 5), 70);
}

std::string TGAEB90::GruppenSaetze() {
    // Reset on each run, otherwise a second call of Text would add the positions to the old count.
    Positionsanzahl = 0;
    std::string s;
    const std::string satz20 = Satz("20");
    for (const auto& g : Gruppen) {
        Positionsanzahl += g->Anzahl();
        for (const std::string& teil : {g->Satz11(), g->Satz12(), satz20, g->Bemerkung1->Saetze(), satz20,
                                        g->Bemerkung2->Saetze(), g->GruppenPositionen(), g->Satz31()}) {
            if (teil.empty()) continue; // a section without positions
            s += teil;
            s += kCrLf;
        }
    }
    return s;
}

std::string TGAEB90::Text() {
    std::string s;
    for (const std::string& satz : {Satz00(), Satz01(), Satz02(), Satz08()}) {
        s += satz;
        s += kCrLf;
    }
    s += GruppenSaetze();
    // Satz99 gets no CR LF here: Nummerieren ends the last line itself and would number an empty
    // line after a final line end.
    s += Satz99();
    return rtl::ConvertCodePage(Nummerieren(s), 1252, 850);
}

std::string Nummerieren(const std::string& text) {
    std::string s;
    s.reserve(text.size() + text.size() / 74 * 8 + 8);
    std::size_t von = 0;
    int nummer = 0;
    // The comparison includes the end of the text, so an empty text still gives one numbered line.
    // "A", CR LF, "B" has size 4: von goes 0, 3, 6 and the result is "A000001" and "B000002", each
    // ended by CR LF.
    while (von <= text.size()) {
        std::size_t bis = text.find(kCrLf, von);
        if (bis == std::string::npos) bis = text.size();
        s.append(text, von, bis - von);
        s += MitNullen(rtl::IntToStr(++nummer), 6);
        s += kCrLf;
        von = bis + kCrLf.size();
    }
    return s;
}

} // namespace tarifo
