/*
 * Holds the calculations of the sizing that need neither files nor Ofenix: choosing a width,
 * building a table key, listing the parts of an oversize chimney and taking table lines apart. The
 * functions keep no changing state and can be called in any order. Zerlegen and Feld work as a
 * pair: one cuts a line into fields, the other reads them by number without the caller checking
 * the range.
 */
#include "tools/sizing/core/sizing_rules.h"

#include "platform/rtl/sysutils.h"
#include "tools/shared/text_routines.h"

namespace varoauslegung {

int Durchmesserstufe(int c) {
    struct Stufe {
        int bis;
        int dn;
    };
    // There is no DN 350: 310 to 409 give 400.
    static constexpr Stufe stufen[] = {{85, 80},   {109, 100}, {125, 113}, {140, 130}, {168, 150},
                                       {190, 180}, {210, 200}, {259, 250}, {309, 300}, {409, 400},
                                       {509, 500}, {609, 600}, {709, 700}, {809, 800}, {909, 900}};
    // The rows have to stay in ascending order, as the first limit not below c wins: 126 passes
    // 125 and stops at 140, giving 130. Anything up to 85, also 0, gives 80.
    for (const Stufe& s : stufen)
        if (c <= s.bis) return s.dn;
    return 1000;
}

std::string TeileSchluessel(const std::string& serie, const std::string& dn, const std::string& hoehe,
                            TLage lage, int betriebsart) {
    const bool ueberdruck = betriebsart == 2;
    // Series 15, DN 150, height 8, EW and betriebsart 1 give "15.150.8.0.1.0.0.1.14".
    const char* suffix = lage == EW ? (ueberdruck ? ".1.1.0.0.1.14" : ".0.1.0.0.1.14")
                                    : (ueberdruck ? ".1.1.0.1.0.14" : ".0.1.0.1.0.14");
    return serie + "." + dn + "." + hoehe + suffix;
}

std::string MemoTeil(double anzahl, const std::string& dn, const std::string& art, const std::string& teil) {
    return rtl::Format("%5.2f", {anzahl}) + "   DN " + dn + "  " + art + "  " + teil;
}

void UebergroesseTeile(std::vector<std::string>& memo, const std::string& titel, const std::string& dn,
                       TLage lage, int hoeheMm) {
    const std::string art = LageText(lage);
    const auto teil = [&](int anzahl, const char* name) { memo.push_back(MemoTeil(anzahl, dn, art, name)); };
    memo.push_back("");
    memo.push_back(titel);
    memo.push_back("");
    int l = hoeheMm;
    int f = 0;
    // Adds a fixed piece to the total height l and to f, the sum of the fixed pieces alone.
    const auto fest = [&](int mm) {
        l += mm;
        f += mm;
    };
    teil(1, lage == EW ? "Kondensatschale" : "Fussteil");
    fest(120);
    teil(1, "Reinigung");
    fest(480);
    teil(1, "Feuerungsanschluss");
    fest(480);
    if (lage == DW) {
        // The literal is split because 'c' is a hex digit and would be read as part of the escape.
        teil(1, "Abschlussst\xFC"
                "ck");
        fest(120);
    } else {
        teil(1, "Schachtabdeckung");
        teil(1, "Regenkragen");
    }
    const int dnZahl = mivo_ofenix_tools::TextZuInt(dn);
    const int abstand = dnZahl > 600 ? 6000 : dnZahl > 500 ? 10000 : 12000;
    int q = l / abstand;
    const int r = l % abstand;
    if (lage == DW) {
        // A remainder takes one more bracket: 13000 mm at DN 500 makes l 14200, which is one
        // spacing of 12000 and a rest, so 2 brackets and 1 intermediate support.
        if (r > 0) ++q;
        teil(q, "Konsole Abstand 60mm");
        if (q > 1) teil(q - 1, "Fu\xDFteil offen als Zwischenst\xFCtze");
        teil(l / 4000, "Wandhalter Abstand 60mm");
    } else {
        teil(l / 5000 + 1, "Abstandhalter");
    }
    // f is contained in l and cancels out, leaving the chimney height less 520. For 7000 that is
    // 6480: six elements of 1020 make 6120, and the rest of 360 takes one short element.
    const int rohr = l - 400 - 120 - f;
    teil(rohr / 1020, "Rohrelement 1m");
    if (rohr % 1020 > 0) teil(1, "Rohrelement 0,5m");
    memo.push_back("");
}

std::string OhneNullen(std::string_view text) {
    std::string r(text);
    // Removes zeros at any position, not just leading ones: "01020" becomes "12".
    std::erase(r, '0');
    return r;
}

std::string ErstesErsetzen(std::string_view text, std::string_view suche, std::string_view ersatz) {
    std::string r(text);
    // An empty search text would be found at position 0 and put the replacement in front, so it is
    // ruled out first.
    const auto pos = suche.empty() ? std::string::npos : r.find(suche);
    if (pos != std::string::npos) r.replace(pos, suche.size(), ersatz);
    return r;
}

std::vector<std::string> Zerlegen(std::string text, std::string_view trenner) {
    std::vector<std::string> felder;
    while (!text.empty())
        felder.push_back(mivo_ofenix_tools::TeilAbtrennen(text, trenner));
    return felder;
}

const std::string& Feld(const std::vector<std::string>& felder, int i) {
    // Static, because a reference to it is returned. A reference to a real field lasts no longer
    // than the vector, so callers have to keep that alive.
    static const std::string leer;
    return i >= 1 && i <= static_cast<int>(felder.size()) ? felder[static_cast<std::size_t>(i - 1)] : leer;
}

} // namespace varoauslegung
