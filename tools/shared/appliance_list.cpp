#include "tools/shared/appliance_list.h"

#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"
#include "tools/shared/text_routines.h"
#include "tools/shared/tools_unit.h"

#include <array>
#include <cstdint>
#include <limits>

namespace mivo_ofenix_tools {

TFeu::TFeu() {
    SatzLeeren();
    FilterLeeren();
}

void TFeu::SatzLeeren() {
    Spalte1 = Spalte2 = Spalte6 = Spalte8 = Anschluss = 0;
    Schluessel = "0";
    Name.clear();
    Spalte5.clear();
    Details.clear();
    Spalte7 = 0.0;
    Spalte12 = "1993";
}

void TFeu::FilterLeeren() {
    FilterAktiv = false;
    FilterSpalte1 = FilterSpalte2 = FilterSpalte6 = 0;
    FilterSchluessel = "0";
    FilterName.clear();
    FilterSpalte12.clear();
    FilterVon = FilterBis = 0.0;
}

void TFeu::ZeileZerlegen(std::string zeile) {
    SatzLeeren();
    Spalte1 = TextZuInt(TeilAbtrennen(zeile, ";"));
    Spalte2 = TextZuInt(TeilAbtrennen(zeile, ";"));
    Schluessel = TeilAbtrennen(zeile, ";");
    Name = TeilAbtrennen(zeile, ";");
    std::erase(Name, '^');
    Spalte5 = TeilAbtrennen(zeile, ";");
    Spalte6 = TextZuInt(TeilAbtrennen(zeile, ";"));
    Spalte7 = TextZuFloat(TeilAbtrennen(zeile, ";"));
    Spalte8 = TextZuInt(TeilAbtrennen(zeile, ";"));
    TeilAbtrennen(zeile, ";");
    TeilAbtrennen(zeile, ";");
    Anschluss = TextZuInt(TeilAbtrennen(zeile, ";"));
    Spalte12 = TeilAbtrennen(zeile, ";");
    Details = std::move(zeile);
}

void TFeu::SatzLaden(int index) {
    SatzLeeren();
    if (index >= 0 && index < Liste.Count()) ZeileZerlegen(Liste.Strings(index));
}

bool TFeu::Passt() const {
    if (FilterSpalte1 > 0 && Spalte1 != FilterSpalte1) return false;
    if (!FilterSchluessel.empty() && Schluessel != FilterSchluessel) return false;
    if (FilterSpalte2 > 0 && Spalte2 != FilterSpalte2) return false;
    if (!FilterName.empty() && SuchText(Name).find(SuchText(FilterName)) == std::string::npos) return false;
    if (FilterSpalte6 > 0 && Spalte6 != FilterSpalte6) return false;
    if (!FilterSpalte12.empty() && Spalte12 != FilterSpalte12) return false;
    if (Groesser(FilterVon, 0) && !KleinerGleich(FilterVon, Spalte7)) return false;
    if (Groesser(FilterBis, 0) && !GroesserGleich(FilterBis, Spalte7)) return false;
    return true;
}

bool TFeu::Weitersuchen() {
    bool gefunden = false;
    while (!gefunden && Position < Liste.Count()) {
        SatzLaden(Position);
        gefunden = Passt();
        ++Position;
    }
    if (!Passt()) {
        SatzLeeren();
        FilterLeeren();
    }
    return gefunden;
}

bool TFeu::ErsterTreffer() {
    FilterAktiv = false;
    if (Liste.Count() == 0) return false;
    Position = 0;
    return Weitersuchen();
}

bool TFeu::NaechsterTreffer() {
    if (Liste.Count() == 0) return false;
    return Weitersuchen();
}

void FeuListeLaden(TFeuStringList& liste, std::string_view praefix) {
    liste.Clear();
    std::string bytes;
    if (!rtl::ReadFileBytes(rtl::ResolvePath(WsrcDatei), bytes)) return;
    rtl::TStringList zeilen;
    zeilen.SetText(bytes);
    const std::string anfang = praefix.empty() ? std::string() : std::string(praefix) + ";";
    for (int i = 0; i < zeilen.Count(); ++i) {
        const std::string& zeile = zeilen.Strings(i);
        if (zeile.empty()) continue;
        if (!anfang.empty() && !zeile.starts_with(anfang)) continue;
        if (Feu.FilterAktiv) {
            Feu.ZeileZerlegen(zeile);
            if (!Feu.Passt()) continue;
        }
        liste.Add(zeile);
    }
}

namespace {

// Six digits with leading zeros: the number plus 1000000 without its first digit.
std::string SechsStellen(std::int64_t zahl) {
    constexpr std::int64_t grenze = std::numeric_limits<std::int64_t>::max() - 1000000;
    if (zahl > grenze) zahl = grenze;
    return rtl::IntToStr(zahl + 1000000).substr(1);
}

struct TBauart {
    const char* code;
    std::array<const char*, 4> texte;
};

// The texts in code page 1252.
constexpr TBauart Bauarten[] = {
    {"1", {"standard-kessel", "standard", "s", nullptr}},
    {"2", {"niedertemperatur-kessel", "niedertemperatur", "nt-kessel", "nt"}},
    {"3", {"brennwert-kessel", "brennwert", "bw-kessel", "bw"}},
    {"4", {"standard-kombi-kessel", "standard-kombi", "sk", nullptr}},
    {"5", {"niedertemperatur-kombi-kessel", "niedertemperatur-kombi", "nt-kombi", "ntk"}},
    {"6", {"brennwert-kombi-kessel", "brennwert-kombi", "bw-kombi", "bwk"}},
    {"7", {"durchlauferhitzer f\xFCr tw-bereitung", "durchlauferhitzer", "dh", nullptr}},
    {"8", {"trinkwasser-speicher", "trinkwasser", "tw", nullptr}},
    {"9", {"niederdruck-dampferzeuger (ndd)", "niederdruck-dampferzeuger", "ndd", nullptr}},
    {"10", {"hochdruck-dampferzeuger (hdd)", "hochdruck-dampferzeuger", "hdd", nullptr}},
    {"11", {"hochdruck-hei\xDFwasser-kessel", "hochdruck-hei\xDFwasser)", "hh)", nullptr}},
};

std::string FeuerungsartCode(std::string_view text) {
    const std::string t = rtl::AnsiLowerCase(text);
    if (t == "gebl\xE4se" || t == "gebl") return "1";
    if (t == "atmosph\xE4risch" || t == "atmo" || t == "atm") return "2";
    return "999";
}

std::string BauartCode(std::string_view text) {
    const std::string t = rtl::AnsiLowerCase(text);
    for (const TBauart& b : Bauarten)
        for (const char* s : b.texte)
            if (s && t == s) return b.code;
    return "999";
}

} // namespace

std::string TGASchluessel(std::string_view tga700Index, std::string_view feuerungsart,
                          std::string_view bauart, std::string_view brennstoff, std::string_view luftzufuhr,
                          std::string_view nennleistung) {
    const std::int64_t index = rtl::StrToInt(tga700Index);
    const std::int64_t leistung = rtl::Trunc(rtl::StrToFloat(nennleistung));
    std::string r = SechsStellen(index);
    r += '|';
    r += FeuerungsartCode(feuerungsart);
    r += '|';
    r += BauartCode(bauart);
    r += '|';
    r += brennstoff;
    r += '|';
    r += luftzufuhr;
    r += '|';
    r += SechsStellen(leistung);
    return r;
}

} // namespace mivo_ofenix_tools
