/*
 * Turns a project's order into text: one header line and one article line, with fields ended by
 * ";" and records by "#", plus a readable article list. Header and article records share customer
 * number and time as their key, so FreieBestellZeit looks for a time not yet used by that customer
 * in the order file, and the same value has to go into both lines. BestellFeld keeps the
 * separators out of the field contents. The remaining functions store the order data in the
 * project and write or extend the files.
 */
#include "pricetool/docs/online_order.h"

#include "pricetool/main/file_copy.h"

#include "platform/rtl/errors.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"

#include <set>

namespace tarifo {

std::string StatusText(std::string_view code) {
    if (code == kStatusOffen) return "offen";
    if (code == kStatusAusgangskorb) return "im Ausgangskorb";
    if (code == kStatusGesendet) return "gesendet";
    return {};
}

// Numbers are written without leading zeros, as in "9:7:2", and milliseconds are dropped, so two
// orders within one second get the same text. FreieBestellZeit resolves that.
std::string BestellZeit(rtl::TDateTime zeit) {
    int j = 0, m = 0, t = 0, h = 0, n = 0, s = 0, ms = 0;
    rtl::DecodeDate(zeit, j, m, t);
    rtl::DecodeTime(zeit, h, n, s, ms);
    return (rtl::IntToStr(j) + "-" + rtl::IntToStr(m) + "-" + rtl::IntToStr(t) + " " + rtl::IntToStr(h) +
            ":" + rtl::IntToStr(n) + ":" + rtl::IntToStr(s))
        .substr(0, 20);
}

// A date already in year-month-day form is returned unchanged, so the function can be applied to
// its own result. Anything else is read by position as day.month.year: day from character 1, month
// from 4, year from 7, without checking the digits.
std::string LieferterminUmstellen(const std::string& datum) {
    const auto ziffern = [&](std::size_t von, std::size_t bis) {
        for (std::size_t i = von; i < bis; ++i)
            if (datum[i] < '0' || datum[i] > '9') return false;
        return true;
    };
    // The length test has to come first, as the index accesses after it rely on ten characters.
    if (datum.size() == 10 && datum[4] == '-' && datum[7] == '-' && ziffern(0, 4) && ziffern(5, 7) &&
        ziffern(8, 10))
        return datum;
    return rtl::Copy(datum, 7, 4) + "-" + rtl::Copy(datum, 4, 2) + "-" + rtl::Copy(datum, 1, 2);
}

std::string BestellFeld(std::string_view text) {
    std::string feld(text);
    for (char& c : feld) {
        // Without the cast to unsigned, umlauts would be negative where char is signed and would
        // turn into blanks as control characters.
        if (c == ';')
            c = ',';
        else if (c == '#' || static_cast<unsigned char>(c) < 0x20)
            c = ' ';
    }
    return feld;
}

std::string BestellKundennr(const std::string& adm, const std::string& eigeneNr,
                            const std::string& projektNr) {
    return adm == "0" ? eigeneNr : projektNr;
}

std::string BestellKopfZeile(const TBestellKopf& k) {
    std::string zeile;
    // Each field gets its ";" even when empty, so the number of fields does not depend on the
    // content.
    const auto feld = [&](std::string_view text) { zeile += BestellFeld(text) + ";"; };
    feld(k.Kundennr);
    feld(k.Zeit);
    feld(k.Adm == "0" ? std::string("0000") : k.Adm);
    feld(k.Belegtyp);
    feld(k.Kommission);
    feld(LieferterminUmstellen(k.Liefertermin));
    // Without a separate delivery address the six fields are sent empty rather than left out, so
    // that the remark keeps its place.
    for (const std::string* s : {&k.Anrede, &k.Name, &k.Name2, &k.Strasse, &k.Plz, &k.Ort})
        feld(k.Lieferanschrift ? *s : std::string());
    feld(k.Bemerkung);
    return zeile + "#";
}

void BestelldatenMerken(const TBestellKopf& k, TAbschnittSatz& satz2) {
    satz2.Zeilen[1] = k.Belegtyp;
    satz2.Zeilen[3] = k.Zeit;
    satz2.Zeilen[4] = k.Kommission;
    satz2.Zeilen[5] = k.Bemerkung;
    satz2.Zeilen[6] = LieferterminUmstellen(k.Liefertermin);
    satz2.Zeilen[7] = k.Lieferanschrift ? "1" : "0";
    if (!k.Lieferanschrift) return;
    satz2.Zeilen[8] = k.Anrede;
    satz2.Zeilen[9] = k.Name;
    satz2.Zeilen[10] = k.Name2;
    satz2.Zeilen[11] = k.Strasse;
    satz2.Zeilen[12] = k.Land;
    satz2.Zeilen[13] = k.Plz;
    satz2.Zeilen[14] = k.Ort;
}

// Positions are gathered in section order into one list, so the numbering in BestellArtikelZeile
// runs on across sections.
std::vector<TBestellPosition> BestellPositionen(const TProjektSicht& projekt) {
    std::vector<TBestellPosition> positionen;
    for (int n = 1; n <= kAbschnittAnzahl; ++n) {
        if (!projekt.Benutzt(n)) continue;
        // An order short of a section's articles must not go out.
        if (!BekanntesSystem(projekt, n))
            BereichOhneSystemMelden(projekt, n, "Die Bestelldaten wurden nicht erstellt.");
        const std::vector<TTabellenZeile> zeilen =
            ArbeitstabelleLesen(projekt.ProgrammOrdner, projekt.Abschnitte[n]);
        for (const TBestellteZeile& z : BestellteZeilen(projekt.Abschnitte[n], zeilen))
            positionen.push_back({z.Anzahl, rtl::Trim(z.Zeile->NavNr)});
    }
    return positionen;
}

// All articles go into one line, each record repeating customer and time. Customer 4711 with
// quantity 3 of article A1 as first position gives "4711;", the time, then ";1;3;A1#". Without
// positions the line is empty.
std::string BestellArtikelZeile(const std::string& kundennr, const std::string& zeit,
                                const std::vector<TBestellPosition>& positionen) {
    const std::string kopf = BestellFeld(kundennr) + ";" + BestellFeld(zeit) + ";";
    std::string zeile;
    int nr = 0;
    for (const TBestellPosition& p : positionen)
        zeile += kopf + rtl::IntToStr(++nr) + ";" + BestellFeld(p.Anzahl) + ";" + BestellFeld(p.NavNr) + "#";
    return zeile;
}

std::string FreieBestellZeit(const std::string& bestelldaten, const std::string& kundennr,
                             rtl::TDateTime zeit) {
    std::set<std::string> belegt;
    std::string bytes;
    // A file that cannot be read counts as having no times taken.
    if (rtl::ReadFileBytes(rtl::ResolvePath(bestelldaten), bytes)) {
        std::size_t von = 0;
        while (von < bytes.size()) {
            std::size_t bis = bytes.find_first_of("\r\n", von);
            if (bis == std::string::npos) bis = bytes.size();
            // customer;time; of each header line
            const std::string_view zeile(bytes.data() + von, bis - von);
            const std::size_t erstes = zeile.find(';');
            const std::size_t zweites =
                erstes == std::string_view::npos ? erstes : zeile.find(';', erstes + 1);
            // The entry is "customer;time" without the second ";". Lines with fewer than two
            // semicolons are passed over, including the empty piece between CR and LF.
            if (zweites != std::string_view::npos) belegt.emplace(zeile.substr(0, zweites));
            von = bis + 1;
        }
    }
    // Cleaned like the number in the header line, otherwise a customer number with a replaced
    // character would not match its entry.
    const std::string kunde = BestellFeld(kundennr) + ";";
    std::string text = BestellZeit(zeit);
    // The time counts in days, so 1/86400 is one second. Each step starts from the original time:
    // if 9:7:2 and 9:7:3 are taken, 9:7:4 is returned.
    for (int sekunden = 1; belegt.count(kunde + text); ++sekunden)
        text = BestellZeit(zeit + sekunden / 86400.0);
    return text;
}

void DateiSchreiben(const std::string& datei, const std::string& text) {
    if (!rtl::SafeWriteFile(rtl::ResolvePath(datei), text)) throw EInOutError(rtl::ErrorText(rtl::RtlError::FileNotWritten, datei));
}

void ZeileAnhaengen(const std::string& datei, const std::string& zeile) {
    std::string bytes;
    rtl::ReadFileBytes(rtl::ResolvePath(datei), bytes);
    // A last line without its line end is ended first, as copying line by line would.
    if (!bytes.empty() && bytes.back() != '\n' && bytes.back() != '\r') bytes += "\r\n";
    DateiSchreiben(datei, bytes + zeile + "\r\n");
}

// The two parts are joined without a separator, so one of them has to bring it. The path is
// returned as joined, not resolved.
std::string BestellOrdnerPruefen(const std::string& programmOrdner, const char* ordner) {
    const std::string pfad = programmOrdner + ordner;
    if (!rtl::DirectoryExists(rtl::ResolvePath(pfad))) throw EInOutError(rtl::ErrorText(rtl::RtlError::PathNotFound, pfad));
    return pfad;
}

std::string BCListeText(const TProjektSicht& p) {
    std::string text = "Kundennummer: " + p.Projekt(15) + "\r\nKundenname: " + p.Projekt(4) +
                       "\r\nProjekt: " + p.Projekt(1) + "\r\n\r\n";
    for (int n = 1; n <= kAbschnittAnzahl; ++n) {
        if (p.Benutzt(n)) {
            if (!BekanntesSystem(p, n)) BereichOhneSystemMelden(p, n, "Die Artikelliste wurde nicht erstellt.");
            text += rtl::IntToStr(n) + "/" + rtl::IntToStr(kAbschnittAnzahl) + "  " + p.Liste[n] + "\r\n\r\n";
            const std::vector<TTabellenZeile> zeilen = ArbeitstabelleLesen(p.ProgrammOrdner, p.Abschnitte[n]);
            for (const TBestellteZeile& z : BestellteZeilen(p.Abschnitte[n], zeilen))
                text += rtl::Trim(z.Zeile->NavNr) + "\t" + z.Anzahl + "\r\n";
        }
        // Stands outside the test, so a section not in use still leaves one blank line.
        text += "\r\n";
    }
    return text;
}

} // namespace tarifo
