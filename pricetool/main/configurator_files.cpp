/*
 * Packs part records into the fixed byte layout of the handover files, unpacks them again and
 * prepares the part lists exchanged with the configurators. Both record kinds go through Feld and
 * FeldSetzen, so the place of a text within a record is settled there alone. TeileAuswaehlen
 * filters the parts table into a file, while WahlSaetzeZusammenfassen works in memory and leaves
 * reading and writing to its caller.
 */
#include "pricetool/main/configurator_files.h"

#include "pricetool/main/file_copy.h"
#include "pricetool/main/typed_file.h"

#include "platform/db/table.h"
#include "platform/rtl/binrec.h"
#include "platform/rtl/sysutils.h"

#include <algorithm>

namespace tarifo {

namespace {

// A length byte plus 50 characters makes 51 bytes; 33 such fields fill the 1683 bytes of a parts
// row, 4 the 204 bytes of a chosen part.
constexpr std::size_t kFeldBreite = kTeilTextLaenge + 1;

// Fields count from 1: field 3 starts at byte (3 - 1) * 51 = 102.
std::string Feld(std::string_view record, std::size_t k) {
    std::string text;
    rtl::ReadShortString(record, (k - 1) * kFeldBreite, kTeilTextLaenge, text);
    return text;
}

void FeldSetzen(std::string& record, std::size_t k, std::string_view text) {
    rtl::WriteShortString(record, (k - 1) * kFeldBreite, kTeilTextLaenge, text);
}

} // namespace

std::string GpackSatzSchreiben(const TGpackSatz& satz) {
    std::string record(kGpackSatzGroesse, '\0');
    for (long k = 1; k <= kGpackFelder; ++k)
        FeldSetzen(record, static_cast<std::size_t>(k), satz.Feld[k]);
    return record;
}

TGpackSatz GpackSatzLesen(std::string_view record) {
    TGpackSatz satz;
    for (long k = 1; k <= kGpackFelder; ++k)
        satz.Feld[k] = Feld(record, static_cast<std::size_t>(k));
    return satz;
}

std::string TeilWahlSatzSchreiben(const TTeilWahlSatz& satz) {
    std::string record(kTeilWahlSatzGroesse, '\0');
    FeldSetzen(record, 1, satz.Anzahl);
    FeldSetzen(record, 2, satz.ArtId);
    FeldSetzen(record, 3, satz.Nennweite);
    FeldSetzen(record, 4, satz.Text);
    return record;
}

TTeilWahlSatz TeilWahlSatzLesen(std::string_view record) {
    // The braces assign by position, so this order must follow the members of TTeilWahlSatz.
    return {Feld(record, 1), Feld(record, 2), Feld(record, 3), Feld(record, 4)};
}

std::vector<TGpackSatz> GpackSysLesen(const std::string& datei) {
    return SaetzeLesen<TGpackSatz>(datei, kGpackSatzGroesse, GpackSatzLesen);
}

std::vector<TTeilWahlSatz> TeilWahlLesen(const std::string& datei) {
    return SaetzeLesen<TTeilWahlSatz>(datei, kTeilWahlSatzGroesse, TeilWahlSatzLesen);
}

void GpackSysSchreiben(const std::string& datei, const std::vector<TGpackSatz>& saetze) {
    SaetzeSchreiben(datei, saetze, GpackSatzSchreiben);
}

void TeilWahlSchreiben(const std::string& datei, const std::vector<TTeilWahlSatz>& saetze) {
    SaetzeSchreiben(datei, saetze, TeilWahlSatzSchreiben);
}

void TeileAuswaehlen(const std::string& ordner, const std::string& code, const std::string& weite) {
    db::TTable tabelle;
    tabelle.SetDatabaseName(ordner);
    tabelle.SetTableName(kGpackTabelle);
    tabelle.Open();
    std::vector<TGpackSatz> saetze;
    // A table with fewer than 33 fields leaves the rest of each record empty; with fewer than 3 no
    // row matches and the file gets no records.
    const int felder = std::min(tabelle.FieldCount(), kGpackFelder);
    for (tabelle.First(); !tabelle.Eof(); tabelle.Next()) {
        if (felder < 3 || tabelle.Fields(0).AsString() != code || tabelle.Fields(2).AsString() != weite)
            continue;
        TGpackSatz& satz = saetze.emplace_back();
        for (int k = 1; k <= felder; ++k)
            satz.Feld[k] = tabelle.Fields(k - 1).AsString().substr(0, kTeilTextLaenge);
    }
    tabelle.Close();
    GpackSysSchreiben(ordner + kGpackSysDatei, saetze);
}

std::vector<TTeilWahlSatz> WahlSaetzeZusammenfassen(const std::vector<TTeilWahlSatz>& wahl) {
    std::vector<TTeilWahlSatz> ergebnis;
    for (const TTeilWahlSatz& satz : wahl) {
        TTeilWahlSatz* da = nullptr;
        // The first record is taken as it stands; later ones meet it by their article.
        if (!ergebnis.empty())
            for (TTeilWahlSatz& e : ergebnis)
                if (e.ArtId == satz.ArtId) {
                    da = &e;
                    break;
                }
        if (!da) {
            ergebnis.push_back(satz);
            continue;
        }
        // The pointer into ergebnis is still valid, as nothing was appended since the search.
        // Quantities "2" and "3" of one article become "5"; an article met once keeps its quantity
        // text unparsed.
        const double summe = rtl::StrToFloat(da->Anzahl) + rtl::StrToFloat(satz.Anzahl);
        da->Anzahl = rtl::FloatToStr(summe).substr(0, kTeilTextLaenge);
    }
    return ergebnis;
}

} // namespace tarifo
