/*
 * Trades data with a separate calculation program through an ini file. It writes the request with
 * project, recipient and site, tells whether an answer is there, and turns that answer into a
 * material code, a width and messages for the user. Old result sections have to be erased before a
 * new request, since the check for an answer just looks for a non-empty result entry. Further
 * helpers read an address record, find paths and build an HTML page of a calculation. Apart from
 * one shared service object, nothing is kept between calls.
 */
#include "pricetool/main/ofenix_handoff.h"

#include "pricetool/main/file_copy.h"

#include "tools/shared/ofenix_settings.h"

#include "platform/rtl/codepage.h"
#include "platform/rtl/files.h"
#include "platform/rtl/locale.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"
#include "platform/win/inifile.h"

#include <algorithm>
#include <cmath>

namespace tarifo {

namespace {

constexpr const char* kPreistoolSchluessel = "SOFTWARE\\VaroKalk";
// The sections Ofenix writes at its end.
constexpr const char* kErgebnisSektionen[] = {
    "Konzeption",    "Feuerstaette_1",        "VERBINDUNGSSTUECK_1",
    "SCHORNSTEIN_1", "SystemKlassifizierung", "Anlage-Klassifizierung",
    "Ergebnis"};

// Case does not matter, but any other text, including "1" and an empty entry, counts as no.
bool Ja(const std::string& wert) {
    return rtl::SameText(wert, "Ja");
}

// A number as either program writes it: comma or point as decimal separator.
bool ZahlLesen(const std::string& text, double& zahl) {
    // Both marks become the separator of the current locale, so "0,08" and "0.08" read alike.
    // Thousands separators are not supported: "1.234,5" ends up with two decimal separators and is
    // refused.
    std::string t = rtl::Trim(text);
    const char trenner = rtl::FormatSettings().DecimalSeparator;
    for (char& c : t)
        if (c == ',' || c == '.') c = trenner;
    return rtl::TryStrToFloat(t, zahl) && std::isfinite(zahl);
}

// Missing and unreadable entries both become 0, so callers cannot tell them from a written 0 and
// treat all three as "not given".
double ZahlOderNull(const std::string& text) {
    double zahl = 0;
    return ZahlLesen(text, zahl) ? zahl : 0;
}

// A wall thickness of 1 (written "1,00" or "1.00").
bool WandDickeEins(const std::string& wd) {
    // The tolerance covers rounding in the second decimal: "1,004" still counts as 1, "1,01" does
    // not.
    double zahl = 0;
    return ZahlLesen(wd, zahl) && std::fabs(zahl - 1.0) < 0.005;
}

bool Enthaelt(std::initializer_list<int> liste, int wert) {
    return std::find(liste.begin(), liste.end(), wert) != liste.end();
}

// Literals in this source are UTF-8, while messages are kept in the program's code page; texts
// with umlauts have to pass through here.
std::string Ansi(const char* utf8) {
    return rtl::FromUtf8(utf8);
}

// Works in one pass, so the ampersands it inserts are not escaped again. Double quotes are covered
// because the result is also placed in attribute values, which must therefore be written in double
// quotes.
std::string HtmlText(std::string_view text) {
    std::string aus;
    aus.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            aus += "&amp;";
            break;
        case '<':
            aus += "&lt;";
            break;
        case '>':
            aus += "&gt;";
            break;
        case '"':
            aus += "&quot;";
            break;
        default:
            aus += c;
        }
    }
    return aus;
}

} // namespace

zazez::TZazezAdresse ZazezAdresseLesen(const std::string& datei) {
    std::string bytes;
    // The size is checked first because decoding expects a full record from offset 0. A longer
    // file is accepted; an unreadable and a too short one raise the same error.
    if (!rtl::ReadFileBytes(rtl::ResolvePath(datei), bytes) || bytes.size() < zazez::AdressSatzGroesse)
        throw EInOutError("Datei nicht lesbar: " + datei);
    return zazez::AdresseDekodieren(bytes, 0);
}

std::string SchnittstellenPfad() {
    const std::string wert =
        mivo_ofenix_tools::RegistryWertLesen(win::HKEY_LOCAL_MACHINE, kPreistoolSchluessel, "VaroMivo");
    // An empty entry is returned as it is instead of being resolved to a path, so callers can test
    // for "not set up".
    return wert.empty() ? std::string() : rtl::ResolvePath(wert);
}

std::string SchnittstelleLesen(const std::string& datei, const std::string& sektion,
                               const std::string& schluessel) {
    // The file is opened anew for each call, so an entry the other program has written meanwhile
    // is seen. A missing entry reads as empty.
    return win::TIniFile(datei).ReadString(sektion, schluessel, "");
}

void SchnittstelleSchreiben(const std::string& datei, const std::string& sektion,
                            const std::string& schluessel, const std::string& wert) {
    win::TIniFile(datei).WriteString(sektion, schluessel, wert);
}

// Takes the folder from the first argument and just the file name from the second. The separator
// follows the folder's own style: "C:\Daten" and "Haus.txt" give "C:\Daten\Haus.ofp", "daten/neu"
// gives "daten/neu/Haus.ofp". An empty folder adds no separator.
std::string OfenixProjektdatei(const std::string& projektpathmivo, const std::string& projektDatei) {
    std::string ordner = projektpathmivo;
    if (!ordner.empty() && ordner.back() != '\\' && ordner.back() != '/')
        ordner +=
            ordner.find('\\') != std::string::npos && ordner.find('/') == std::string::npos ? '\\' : '/';
    return ordner + rtl::ChangeFileExt(rtl::ExtractFileName(projektDatei), ".ofp");
}

void ErgebnisseLoeschen(const std::string& datei) {
    // Changes stay in memory until UpdateFile, so all sections vanish in one write, and a file
    // without any of them is not written at all.
    win::TMemIniFile ini(datei);
    bool geaendert = false;
    for (const char* sektion : kErgebnisSektionen)
        if (ini.SectionExists(sektion)) {
            ini.EraseSection(sektion);
            geaendert = true;
        }
    if (geaendert) ini.UpdateFile();
}

// Text 4 of the site is free text (an invoice writes its number there): only a line that
// starts with a postcode is split into postcode and town; any other gives neither.
static std::pair<std::string, std::string> StandortPlzOrt(const std::string& zeile) {
    const auto ziffer = [&zeile](std::size_t i) { return i < zeile.size() && zeile[i] >= '0' && zeile[i] <= '9'; };
    std::size_t n = 0;
    while (ziffer(n)) ++n;
    // "10115 Berlin" has five digits and gives "10115" and "Berlin"; "4020 Linz" has four and
    // gives "4020" and "Linz". "123456 X" and "Rechnung 17" give neither. A postcode alone gives
    // an empty town.
    if (n < 4 || n > 5) return {};
    // The town after the one blank that follows the postcode, at most 30 characters.
    const std::size_t ort = n < zeile.size() && zeile[n] == ' ' ? n + 1 : n;
    return {zeile.substr(0, n), zeile.substr(std::min(ort, zeile.size()), 30)};
}

std::vector<std::string> AnfrageSchreiben(const std::string& datei, const TAbschnittSatz& satz1,
                                          const std::string& projektdatei, bool tessy,
                                          const zazez::TZazezAdresse* feger) {
    win::TIniFile ini(datei);
    const auto& z = satz1.Zeilen;
    // Values with such marks are still written in full; the caller gets them back to tell the user
    // which entries will be read shortened.
    std::vector<std::string> abgeschnitten;
    // Ofenix reads a value only up to its comment marks.
    const auto text = [&ini, &abgeschnitten](const char* sektion, const char* schluessel, const std::string& wert) {
        if (wert.find("//") != std::string::npos || wert.find("   |") != std::string::npos)
            abgeschnitten.push_back(wert);
        ini.WriteString(sektion, schluessel, wert);
    };
    ini.WriteString("Interface", "Schnittstelle", "VARO");
    // Written to the same key, so this value replaces the one from the line above.
    if (tessy) ini.WriteString("Interface", "Schnittstelle", "VAROTES");
    ini.WriteString("Interface", "Aktiv", "Ja");
    ini.WriteString("Interface", "Projektdatei", projektdatei);
    text("Projekt", "Bearbeiter", z[2]);
    text("Projekt", "Datum", z[3]);
    const auto adresse = [&text](const char* sektion, const std::string& name1, const std::string& name2,
                                 const std::string& str, const std::string& plz, const std::string& ort) {
        text(sektion, "Name1", name1);
        text(sektion, "Name2", name2);
        text(sektion, "Str", str);
        text(sektion, "PLZ", plz);
        text(sektion, "Ort", ort);
    };
    if (feger)
        adresse("EMPF", "VORO", rtl::Copy(feger->Vorname + " " + feger->Nachname, 1, 61), feger->Strasse,
                feger->PLZ, feger->Ort);
    else
        adresse("EMPF", z[4], z[5], z[6], rtl::Copy(z[7], 1, 5), rtl::Copy(z[7], 7, 30));
    const auto [plz, ort] = StandortPlzOrt(z[13]);
    adresse("Standort", z[10], z[11], z[12], plz, ort);
    return abgeschnitten;
}

// A negative result counts as an answer too; which one it is, ErgebnisAuswerten decides.
bool OfenixHatGeantwortet(const std::string& datei) {
    return !SchnittstelleLesen(datei, "Ergebnis", "Ergebnis").empty();
}

// Evaluation goes on after a negative result, so height, width and code are filled in either case.
// The order matters: the width is settled first because it helps to choose the code, and the code
// then selects the list the width is checked against.
TOfenixErgebnis ErgebnisAuswerten(const win::TCustomIniFile& ini, const std::string& abschnittDn) {
    TOfenixErgebnis e;
    const auto lesen = [&ini](const char* sektion, const char* schluessel) {
        return ini.ReadString(sektion, schluessel, "");
    };
    const std::string ergebnis = lesen("Ergebnis", "Ergebnis");
    const std::string klass = lesen("Schornstein_1", "Klass");
    const std::string wd = lesen("Schornstein_1", "WD");
    const std::string daemm = lesen("Schornstein_1", "Daemm");
    const std::string sysname = lesen("Schornstein_1", "Sysname");
    if (Ja(klass) && rtl::Copy(sysname, 1, 2) == "EW" && daemm == "30")
        e.Meldungen.push_back(Ansi("Bitte 30 mm Dämmung berücksichtigen"));
    e.Positiv = ergebnis == "POS";
    if (!e.Positiv)
        e.Meldungen.push_back(Ansi("Die Berechnung ist negativ\r\nes ist mit keiner gültigen "
                                   "Materialzusammenstellung (DN) zu rechnen"));
    const std::string sys = lesen("Schornstein_1", "Sys");

    double hoehe = ZahlOderNull(lesen("Schornstein_1", "B"));
    // H stands in when B is missing, unreadable or 0.
    if (hoehe == 0) hoehe = ZahlOderNull(lesen("Schornstein_1", "H"));
    e.Hoehe = rtl::Format("%2.2f", {hoehe});

    const double fa = ZahlOderNull(lesen("Schornstein_1", "FA"));
    // A single connection needs no hint, and an unreadable count reads as 0 and gives none either.
    if (fa > 1)
        e.Meldungen.push_back("Bitte " + rtl::FloatToStr(fa) +
                              Ansi(" Feuerstättenanschlüsse + Übergange berücksichtigen"));

    // The width in millimetres from the diameter in metres; the text has three digits, as
    // the diameter's digits after the separator give it ("0,080000" gives "080").
    int dn = 0;
    double durchmesser = 0;
    // The upper limit also keeps the product well within the range of int.
    if (ZahlLesen(lesen("Schornstein_1", "Dh"), durchmesser) && durchmesser > 0 && durchmesser < 100) {
        // The small addend keeps a product that lies just below a whole number from being floored
        // one too low: 0.08 gives 80 and the text "080".
        dn = static_cast<int>(std::floor(durchmesser * 1000 + 1e-6));
        e.DnVorschlag = rtl::Format("%.3d", {dn});
    }
    // Without a diameter from Ofenix the section's own width stands in, checked the same
    // way, so that the message and the width query name a width rather than none.
    if (e.DnVorschlag.empty() && rtl::TryStrToInt(rtl::Trim(abschnittDn), dn) && dn > 0)
        e.DnVorschlag = rtl::Format("%.3d", {dn});
    else if (e.DnVorschlag.empty())
        dn = 0;
    // Dn may become "99" in the checks below, while DnVorschlag keeps the width for the query.
    e.Dn = e.DnVorschlag;

    const bool klassWd = Ja(klass) && WandDickeEins(wd);
    std::string& code = e.Code;
    // Stays "99" for a system number that none of the lines below knows.
    code = "99";
    if (sys == "1510") code = "11";
    if (code == "11") {
        if (klassWd) code = "13";
        // System "1510" with width 400 thus becomes "13", whose list below includes 400, while
        // that of "11" ends at 350.
        if (dn > 350) code = "13";
    }
    if (sys == "8000") code = "31";
    if (code == "31" && klassWd) code = "32";
    // This table runs after the refinements above, so "9030" stays "11" and "9020" stays "31"
    // whatever the wall thickness or width.
    static const std::pair<const char*, const char*> gruppen[] = {
        {"1170", "98"}, {"3020", "50"}, {"3100", "90"}, {"3030", "80"}, {"3040", "70"}, {"9010", "94"},
        {"9020", "31"}, {"9030", "11"}, {"8200", "60"}, {"4010", "82"}, {"4110", "82"}};
    for (const auto& [gruppe, c] : gruppen)
        if (sys == gruppe) code = c;
    if (sys == "2010") code = "40";
    if (sys == "11510") code = "15";
    if (code == "15") {
        if (klassWd) code = "13";
        // Tested last, so a width above 250 gives "11" even when the wall thickness has just
        // chosen "13".
        if (dn > 250) code = "11";
    }
    if (sys == "12010") code = "41";
    if (sys == "810") code = "31";
    if (sys == "99") code = "31";

    // The widths each system is offered in; a later line applies to a code changed above.
    const std::initializer_list<int> breit = {80,  100, 110, 120, 130, 150, 160, 180,
                                              200, 220, 250, 300, 350, 400, 500, 600};
    // Rounds down to tens, so 113 is checked as 110 and accepted where 110 is offered. Code "15"
    // is checked with the exact width instead, as its list contains 113 itself.
    const int zehner = dn / 10 * 10;
    // A width that is not offered adds a message and sets Dn to "99"; the code stays. A width of
    // 80 switches to the code in bei80, if one is given. Without a known width the value is 0,
    // which no list contains. Codes without a line below, such as "50", keep their width
    // unchecked.
    const auto pruefen = [&](std::initializer_list<int> angeboten, int wert, const char* bei80,
                             const char* trenner) {
        if (!Enthaelt(angeboten, wert)) {
            e.Meldungen.push_back("Ihr DN ist " + (e.Dn.empty() ? std::string("unbekannt") : e.Dn) + trenner +
                                  Ansi("Dieses Material ist nicht verfügbar- Bitte neu berechnen- Oder "
                                       "entsprechende Materialwahl"));
            e.Dn = "99";
        } else if (wert == 80 && bei80) {
            code = bei80;
        }
    };
    // Each check stands above that of the code it may switch to. Code "15" with width 80 becomes
    // "31" and is then checked again as "31", which offers 80 and switches no further.
    if (code == "15") pruefen({80, 100, 113, 120, 130, 140, 150, 160, 180, 200, 250}, dn, "31", " ");
    if (code == "41") pruefen({80, 100, 130, 150, 180, 200, 250}, zehner, "60", " - ");
    if (code == "11")
        pruefen({80, 100, 110, 120, 130, 140, 150, 160, 180, 200, 220, 250, 300, 350}, zehner, "31", " ");
    if (code == "13") pruefen(breit, zehner, "32", " ");
    if (code == "31") pruefen(breit, zehner, nullptr, " ");
    if (code == "32") pruefen(breit, zehner, nullptr, " ");
    if (code == "60")
        pruefen({80, 100, 130, 150, 180, 200, 220, 250, 300, 350, 400, 500, 600}, zehner, nullptr, " ");
    if (code == "40")
        pruefen({100, 130, 150, 160, 180, 200, 220, 250, 300, 350, 400, 500, 600}, zehner, nullptr, " ");
    return e;
}

TSystemBildDaten ErgKopieAuswerten(const win::TCustomIniFile& ini) {
    TSystemBildDaten d;
    d.FA = ini.ReadString("Schornstein_1", "FA", "0");
    d.Positiv = ini.ReadString("Schornstein_1", "ergebnis", "") == "POS";
    d.Kaskade = Ja(ini.ReadString("Schornstein_1", "kaskade", "0"));
    // Negated, so a missing entry counts as standing at the building, whereas a missing "kaskade"
    // counts as no.
    d.AmGebaeude = !Ja(ini.ReadString("Schornstein_1", "ImGebaeude", ""));
    // Whole numbers only: any other text gives 0 here, while FA keeps the text as read.
    d.Anschluesse = rtl::StrToIntDef(rtl::Trim(d.FA), 0);
    return d;
}

std::string LogoDatei(int eintrag) {
    static const char* const logos[] = {"MyLogo.bmp", "VaroLogo.bmp", "Chimney.bmp"};
    // Any number outside 1 to 3 gives an empty name, for which the page leaves the picture out.
    return eintrag >= 1 && eintrag <= 3 ? logos[eintrag - 1] : std::string();
}

// Collects the page in a string and leaves storing it to the caller. Data fields pass through
// HtmlText, whereas the fixed lines are markup and are added as they stand.
std::string QBSeiteSchreiben(const TQBSeite& s) {
    std::string seite;
    const auto zeile = [&seite](const std::string& text) {
        seite += text;
        seite += "\r\n";
    };
    for (const char* kopf :
         {"<html><head><title>Varo QB</title>", "</title>", "<style type=\"text/css\">", "<!--",
          " body {font-size: 12px;}", " tr {font-size: 12px;}", " th {font-size: 12px;}",
          ".kzeile {font-size: 12px;font-weight: bold;color:red}", "-->", "</style></head>",
          "<body bgcolor=\"#FFFFFF\" link=\"blue\" vlink=\"purple\" text=\"#000000\" alink=\"red\">",
          "<font color=\"#000000\" face=\"Arial\" >", "<form  method=post enctype=\"text/plain\">"})
        zeile(kopf);
    const TAnwenderdaten& a = s.Absender;
    zeile("<h2>" + HtmlText(a.Name1) + "</h2>");
    // "no logo" names no picture.
    if (const std::string logo = LogoDatei(a.Logo); !logo.empty())
        zeile("<input type=\"image\" src=\"" + HtmlText(s.ProgrammPfad + logo) + "\">");
    zeile("<br>" + HtmlText(a.Name2) + "<br>");
    zeile(HtmlText(a.Strasse) + " - " + HtmlText(a.Ort) + "<br>");
    zeile(HtmlText(a.Telefon) + "  " + HtmlText(a.Telefax) + "  " + HtmlText(a.Mobil) + "<br>");
    zeile("<hr>");
    for (int i = 4; i <= 7; ++i)
        zeile(HtmlText(s.Kunde[i]) + "<br>");
    zeile("<br><br>");
    std::string titel = "Querschnittsberechnung";
    // Browsers collapse ordinary blanks, so non-breaking ones push the time to the right of the
    // title.
    for (int i = 0; i < 158; ++i)
        titel += "&nbsp;";
    zeile(titel + HtmlText(s.Zeitpunkt) + "<br><br>");
    for (const std::string& z : s.Ausdruck)
        zeile(HtmlText(z) + "<br>");
    zeile("<input type=\"image\" src=\"" + HtmlText(s.ProgrammPfad + "mivo.bmp") + "\">");
    zeile("</form>");
    zeile("<hr></font></body></html>");
    return seite;
}

TUebergabeDienste& UebergabeDienste() {
    // Created at the first call and shared by all callers, who get a reference and so change the
    // same object.
    static TUebergabeDienste dienste;
    return dienste;
}

void UebergabeDiensteLeeren() {
    // Assigns empty contents to the same object, so references taken earlier stay valid and see
    // the cleared state.
    UebergabeDienste() = TUebergabeDienste{};
}

} // namespace tarifo
