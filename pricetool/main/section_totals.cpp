#include "pricetool/main/section_totals.h"

#include "pricetool/main/multi_lang.h"

#include "platform/db/table.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"

#include <cmath>

namespace tarifo {

namespace {

constexpr std::size_t kAnzahlLaenge = 8;
constexpr std::size_t kPositionLaenge = 30;

double Zahl(db::TField& f) {
    return f.IsNull() ? 0.0 : f.AsFloat();
}

} // namespace

double EinstellungsZahl(const std::string& text, const std::string& name) {
    double zahl = 0;
    if (rtl::TryStrToFloat(rtl::Trim(text), zahl)) return zahl;
    throw rtl::EConvertError(Uebersetzt("#unit1.InitMsg:Keine gültige Zahl:#") + " " + name + " = \"" + text + "\"");
}

std::string MwstEinstellung() {
    return rtl::Trim(Uebersetzt("#form7.label:% Mwst.#")) + " (" + Uebersetzt("#form7:Anwendereinstellungen#") + ")";
}

TAnzahlEingabe AnzahlPruefen(const std::string& eingabe) {
    const std::string text = eingabe.substr(0, kAnzahlLaenge);
    if (text.find_first_not_of(' ') == std::string::npos) return {"", true};
    double zahl = 0;
    if (!rtl::TryStrToFloat(text, zahl)) return {"", false};
    if (zahl == 0) return {"", true};
    std::string formatiert = rtl::Format("%6.2f", {zahl});
    // Cutting a longer text would store another number.
    if (formatiert.size() > kAnzahlLaenge) return {"", false};
    return {formatiert, true};
}

double BetragGerundet(double betrag) {
    if (!std::isfinite(betrag)) return betrag;
    // Amounts and rates of two decimals make products of at most four: a millionth of a
    // cent is far below any true distance from a half and far above the binary error.
    const double cent = std::round(betrag * 100 + (betrag >= 0 ? 1e-6 : -1e-6));
    return cent / 100;
}

bool PositionPruefen(std::string& position) {
    position = position.substr(0, kPositionLaenge);
    for (char& c : position)
        if (c == ',') c = '.';
    for (const char c : position)
        if (!(c >= '0' && c <= '9') && c != '.' && c != ' ') {
            position.clear();
            return false;
        }
    return true;
}

TAbschnittSummen SummenBerechnen(db::TTable& t, const TSummenVorgaben& v) {
    db::TField& anzahl = t.FieldByName("ANZAHL");
    db::TField& preis = t.FieldByName("PREIS");
    db::TField& rabatt = t.FieldByName("A_RABATT");
    db::TField& gruppe = t.FieldByName("ARTGRP");
    db::TField& gewicht = t.FieldByName("GEWICHT");
    db::TField& laenge = t.FieldByName("NL");
    TAbschnittSummen s;
    double gewichtKg = 0;
    double laengeMm = 0;
    for (t.First(); !t.Eof(); t.Next()) {
        if (anzahl.IsNull()) continue;
        const double q = anzahl.AsFloat();
        const double p = Zahl(preis);
        const double a = Zahl(rabatt);
        s.Liste += p * q;
        // The amount of a row as a document prints it: the total is the sum of them.
        s.Summe += BetragGerundet(p * q * (100 - a) / 100);
        const std::string g = gruppe.AsString();
        const double tz = g == "129" ? v.TvTz : g == "93" || g == "94" ? v.TqTz : 0;
        if (tz != 0) s.TZ += p * q * tz / 100 * (100 - a) / 100 * v.ObjektFaktor * v.Gruppe26Faktor;
        const double kg = Zahl(gewicht);
        if (v.GewichtZaehlt && kg != 0) gewichtKg += kg * q;
        laengeMm += Zahl(laenge) * q;
    }
    // From the total as shown, so that the net follows from the two figures beside it.
    s.Netto = BetragGerundet(s.Summe) * v.ObjektFaktor;
    s.Gewicht = gewichtKg;
    s.LZ = gewichtKg * v.LZKG / 1000;
    s.Laenge = laengeMm / 1000;
    return s;
}

} // namespace tarifo
