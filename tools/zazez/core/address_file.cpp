/*
 * Keeps addresses as consecutive records of fixed size, so that a record's number gives its
 * position. Reading, replacing and appending load the whole file into a byte string; the two
 * changes alter that string and Speichern writes all of it back. Read, write and number errors
 * surface as EDateiFehler.
 */
#include "tools/zazez/core/address_file.h"

#include "platform/rtl/codepage.h"
#include "platform/rtl/files.h"

namespace zazez {

namespace {

std::string Ansi(std::string_view utf8) {
    return rtl::FromUtf8(utf8, 1252);
}

// The file's bytes; a missing file is empty.
std::string DateiInhalt(const std::string& datei) {
    std::string bytes;
    if (!rtl::FileExists(datei)) return bytes;
    // An unreadable file must not pass for an empty one: AdresseAnhaengen would then write back a
    // file with just the new record.
    if (!rtl::ReadFileBytes(datei, bytes))
        throw EDateiFehler(Ansi("Datei kann nicht gelesen werden: ") + datei);
    return bytes;
}

// The division drops a partial record: 500 bytes hold 2 records of 217, and 66 bytes are left
// over.
int SatzAnzahl(const std::string& bytes) {
    return static_cast<int>(bytes.size() / AdressSatzGroesse);
}

void Speichern(const std::string& datei, const std::string& bytes) {
    if (!rtl::SafeWriteFile(datei, bytes))
        throw EDateiFehler(Ansi("Datei kann nicht geschrieben werden: ") + datei);
}

// Valid numbers run from 0 to anzahl - 1, so an empty or missing file rejects every number.
void NummerPruefen(const std::string& datei, int nr, int anzahl) {
    if (nr < 0 || nr >= anzahl)
        throw EDateiFehler(Ansi("Satz ") + std::to_string(nr) + Ansi(" nicht vorhanden in ") + datei);
}

} // namespace

std::vector<TZazezAdresse> AdressenLesen(const std::string& datei) {
    const std::string bytes = DateiInhalt(datei);
    std::vector<TZazezAdresse> adressen;
    const int anzahl = SatzAnzahl(bytes);
    adressen.reserve(static_cast<std::size_t>(anzahl));
    for (int i = 0; i < anzahl; ++i)
        adressen.push_back(AdresseDekodieren(bytes, i * AdressSatzGroesse));
    return adressen;
}

TZazezAdresse AdresseLesen(const std::string& datei, int nr) {
    const std::string bytes = DateiInhalt(datei);
    NummerPruefen(datei, nr, SatzAnzahl(bytes));
    return AdresseDekodieren(bytes, static_cast<std::size_t>(nr) * AdressSatzGroesse);
}

void AdresseErsetzen(const std::string& datei, int nr, const TZazezAdresse& adresse) {
    std::string bytes = DateiInhalt(datei);
    NummerPruefen(datei, nr, SatzAnzahl(bytes));
    // Old and new record are both 217 bytes long, so later records keep their offsets; record 2,
    // for example, starts at 434.
    bytes.replace(static_cast<std::size_t>(nr) * AdressSatzGroesse, AdressSatzGroesse,
                  AdresseKodieren(adresse));
    Speichern(datei, bytes);
}

int AdresseAnhaengen(const std::string& datei, const TZazezAdresse& adresse) {
    std::string bytes = DateiInhalt(datei);
    const int nr = SatzAnzahl(bytes);
    // A torn last record is overwritten, as a typed file's end lies behind its last whole record.
    bytes.resize(static_cast<std::size_t>(nr) * AdressSatzGroesse);
    bytes += AdresseKodieren(adresse);
    Speichern(datei, bytes);
    return nr;
}

void UebergabeSchreiben(const std::string& datei, const TZazezAdresse& adresse) {
    Speichern(datei, AdresseKodieren(adresse));
}

} // namespace zazez
