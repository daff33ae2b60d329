/*
 * Turns an editable source file into a data file of CR LF lines and, for rows 1 to 11, an index of
 * record byte ranges. P_BaueDatenDatei reads the whole source, has Zeilen split it into views and
 * hands these to BaueMitIndex or BaueOhneIndex, depending on the row number. Both append to
 * strings in memory, so a source with a bad marker is rejected before anything is written. The
 * data file is written first and the index second, because the offsets are right only for exactly
 * that data.
 */
#include "common/data_file_builder.h"

#include "common/data_file_format.h"
#include "common/folders.h"
#include "common/program_state.h"
#include "common/text_helpers.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/strings.h"

#include <cstdint>
#include <vector>

namespace ofenix {

namespace {

// Lines end at CR LF, LF or CR; a line end at the very end adds no empty line.
std::vector<std::string_view> Zeilen(std::string_view text) {
    // The views point into text, so the caller has to keep that string alive and unchanged while
    // they are in use. An empty line in the middle gives an empty view, which keeps vector
    // positions in step with source line numbers.
    std::vector<std::string_view> zeilen;
    std::size_t anfang = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') continue;
        zeilen.push_back(text.substr(anfang, i - anfang));
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        anfang = i + 1;
    }
    if (anfang < text.size()) zeilen.push_back(text.substr(anfang));
    return zeilen;
}

// Blanks at the start of every field but the third and before every ";".
std::string OhneFeldLeerzeichen(std::string_view zeile) {
    std::string aus;
    aus.reserve(zeile.size());
    int feld = 1;
    std::size_t anfang = 0;
    for (;;) {
        const std::size_t ende = zeile.find(';', anfang);
        std::string_view f =
            zeile.substr(anfang, ende == std::string_view::npos ? std::string_view::npos : ende - anfang);
        if (feld != 3)
            while (!f.empty() && f.front() == ' ')
                f.remove_prefix(1);
        // The last field has no ";" behind it and keeps the blanks at its end: " 12 ; 3;  x ;y "
        // becomes "12;3;  x;y ".
        if (ende == std::string_view::npos) {
            aus += f;
            return aus;
        }
        while (!f.empty() && f.back() == ' ')
            f.remove_suffix(1);
        aus += f;
        aus += ';';
        anfang = ende + 1;
        ++feld;
    }
}

// Start and length are bytes of the data file: a record 90001 that fills its first six bytes gives
// "90001;0;6", the form IndexLesen parses.
void IndexZeile(std::string& index, std::int64_t satz, std::int64_t start, std::int64_t laenge) {
    index += std::to_string(satz);
    index += ';';
    index += std::to_string(start);
    index += ';';
    index += std::to_string(laenge);
    index += "\r\n";
}

// Record number after the marker's first "#": leading non-digits dropped, then the digits.
bool MarkenNummer(std::string_view nachMarke, std::int64_t& nr) {
    std::size_t i = 0;
    while (i < nachMarke.size() && (nachMarke[i] < '0' || nachMarke[i] > '9'))
        ++i;
    if (i == nachMarke.size()) return false;
    nr = 0;
    for (; i < nachMarke.size() && nachMarke[i] >= '0' && nachMarke[i] <= '9'; ++i) {
        nr = nr * 10 + (nachMarke[i] - '0');
        // Tested after each digit, so nr cannot overflow before the test, and a number that passes
        // fits the 32-bit record number of the reader.
        if (nr > 0x7FFFFFFF) return false;
    }
    return true;
}

// Rows 1..11: records separated by marker lines, with an index of their byte ranges.
bool BaueMitIndex(int zeile, const std::vector<std::string_view>& quelle, std::string& daten,
                  std::string& index) {
    const bool rtf = DatenDateiTabelle[zeile].Quelle == ".RTF";
    const bool katalog = zeile >= 3;
    // r is the current record, s the byte where it starts and p the bytes stored so far. Record 0
    // collects what stands before the first marker and gets an index line even when that is
    // nothing.
    std::int64_t r = 0, p = 0, s = 0;
    std::size_t i = 0;
    std::string z, feld;
    while (i < quelle.size()) {
        z.assign(quelle[i++]);
        // A line that ends in "##" is joined with the one after it.
        while (z.size() > 10 && i < quelle.size()) {
            // Up to nine characters may follow the "##" and the next line is still taken in, so a
            // record number standing there is found. The added CR LF stays in z and counts in its
            // size.
            const std::size_t marke = z.find("##");
            if (marke == std::string::npos || marke + 11 < z.size()) break;
            z += "\r\n";
            z += quelle[i++];
        }
        if (!rtf) z = f_CsvEntquotet(z);
        if (z.empty() && !rtf) continue;

        const std::size_t rtfMarke = rtf ? z.find("##") : std::string::npos;
        const bool istMarke = rtf ? rtfMarke != std::string::npos : z.front() == '#';
        if (istMarke) {
            std::int64_t neu = 0;
            if (!MarkenNummer(std::string_view(z).substr(rtf ? rtfMarke + 1 : 1), neu)) return false;
            // A marker ends the record before it, so the index line is written with the old r and
            // s before both move on.
            IndexZeile(index, r, s, p - s);
            s = p;
            r = neu;
            // Row 4 also stores the marker line; s is already set, so it becomes the first line of
            // the record it opens.
            if (zeile != 4) continue;
        } else if (katalog) {
            static constexpr std::string_view Zahlanfang = "-+0123456789";
            if (!z.empty() && Zahlanfang.find(z.front()) == std::string_view::npos) {
                P_SchneideFeldAb(z, ";", feld);
                if (!feld.empty()) continue; // comment
            }
            z = OhneFeldLeerzeichen(z);
        }
        // Scrambling puts a salt byte in front, so it has to happen before p is advanced: a line
        // of three characters takes 1 + 3 + 2 = 6 bytes.
        if (katalog) P_Verschleiern(z);
        daten += z;
        daten += "\r\n";
        p += static_cast<std::int64_t>(z.size()) + 2;
    }
    // No marker follows the last record, so it is closed here.
    IndexZeile(index, r, s, p - s);
    return true;
}

// Rows 12..17: every line scrambled; the text and message tables lose their unused columns.
void BaueOhneIndex(int zeile, const std::vector<std::string_view>& quelle, std::string& daten) {
    int sprache = -1; // language of the first column, taken from the first stored line
    std::string fuellung;
    std::string z, f1, f2, f3, f4, f5, f6;
    for (std::size_t k = 0; k < quelle.size(); ++k) {
        const int i = static_cast<int>(k) + 1;
        z = rtl::Trim(quelle[k]);
        if (z.empty()) continue;
        if (zeile == 15 || zeile == 16) {
            P_SchneideFeldAb(z, ";", f1);
            P_SchneideFeldAb(z, ";", f2);
            P_SchneideFeldAb(z, ";", f3);
            P_SchneideFeldAb(z, ";", f4);
            P_SchneideFeldAb(z, ";", f5);
            if (zeile == 15) P_SchneideFeldAb(z, ";", f6);
            if (TexteNummerieren) {
                if (sprache < 0) {
                    sprache = f_SprachIndex(z);
                    fuellung = sprache >= 3 ? std::string(static_cast<std::size_t>(sprache - 2), ';')
                                            : std::string();
                }
                // The number is that of the source line, with empty lines counted. In row 15 the
                // first line and lines with "ZZZ" stay without one.
                if (zeile == 16 || (i != 1 && z.find("ZZZ") == std::string::npos))
                    z = std::to_string(i) + " " + z;
            }
            // Row 15 drops columns 3 to 5 and row 16 drops column 4: without number and padding,
            // "a;b;c;d;e;f;T" becomes "a;b;f;T" in row 15.
            z = zeile == 15 ? f1 + ";" + f2 + ";" + f6 + fuellung + ";" + z
                            : f1 + ";" + f2 + ";" + f3 + ";" + f5 + fuellung + ";" + z;
        }
        P_Verschleiern(z);
        daten += z;
        daten += "\r\n";
    }
}

} // namespace

bool P_BaueDatenDatei(int zeile, std::string_view basisName, std::string_view quellOrdner,
                      std::string_view zielOrdner, std::string& meldung) {
    meldung.clear();
    if (!decltype(DatenDateiTabelle)::InRange(zeile)) {
        meldung = "Zeile " + std::to_string(zeile) + " gibt es nicht";
        return false;
    }
    const TDatenDateiArt& art = DatenDateiTabelle[zeile];
    const std::string basis(basisName);
    const std::string quelle = f_PfadVerbinden(quellOrdner, basis + std::string(art.Quelle));
    const std::string daten = f_PfadVerbinden(zielOrdner, basis + std::string(art.Daten));
    const std::string index =
        art.Index.empty() ? std::string() : f_PfadVerbinden(zielOrdner, basis + std::string(art.Index));

    // The source may come in another letter case than the table's name.
    const std::string quelleAufPlatte = rtl::ResolvePath(quelle);
    if (!rtl::FileExists(quelleAufPlatte)) {
        meldung = "Datei " + quelle + " nicht gefunden";
        return false;
    }
    std::string text;
    if (!rtl::ReadFileBytes(quelleAufPlatte, text)) {
        meldung = "Datei " + quelle + " nicht lesbar";
        return false;
    }
    const std::vector<std::string_view> zeilen = Zeilen(text);

    std::string datenText, indexText;
    datenText.reserve(text.size() + zeilen.size() * 3);
    if (zeile <= IndexDateiZeilen) {
        if (!BaueMitIndex(zeile, zeilen, datenText, indexText)) {
            meldung = "Datei " + quelle + " fehlerhaft: Satzmarke ohne Nummer";
            return false;
        }
    } else {
        BaueOhneIndex(zeile, zeilen, datenText);
    }

    if (!rtl::SafeWriteFile(daten, datenText)) {
        meldung = "Datei " + daten + " nicht geschrieben";
        return false;
    }
    if (!index.empty() && !rtl::SafeWriteFile(index, indexText)) {
        // The old index points into the old data file: without it the file reads as
        // missing instead of giving wrong records.
        rtl::DeleteFile(index);
        meldung = "Datei " + index + " nicht geschrieben";
        return false;
    }
    meldung = "Datei " + quelle + " ok";
    return true;
}

} // namespace ofenix
