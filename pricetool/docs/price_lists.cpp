/*
 * Condenses the working tables of one system into a matrix of prices and puts that matrix into
 * spreadsheet cells. PreislisteAufbauen sends the articles through files of fixed-size records in
 * one folder: gathered, sorted by position, grouped by description and finally turned so that the
 * widths stand side by side. PreislisteLesen returns the finished matrix, and ExcelZellenFuellen
 * expects it with the heading record in front. The files carry no description of their layout, so
 * each pair of write and read functions must agree on the offsets.
 */
#include "pricetool/docs/price_lists.h"

#include "pricetool/main/working_tables.h"

#include "platform/rtl/errors.h"
#include "platform/db/table.h"
#include "platform/office/excel.h"
#include "platform/rtl/binrec.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"

#include <array>
#include <utility>

namespace tarifo {

namespace {

// The order of the entries does not matter, since Listenstamm searches from the front. The last
// entry is an empty filler, which Listenstamm skips so that an empty code finds no stem.
constexpr std::array<std::pair<std::string_view, std::string_view>, 23> kStaemme = {{
    {"11", "EW_FU_06"},     {"12", "EW_Flumo"},       {"13", "EW_FU_10"},     {"15", "Vennoxa"},
    {"20", "Schornsteinkopf"}, {"25", "Tormel_Vask"}, {"31", "EW_Zelon_06"},  {"32", "EW_Zelon_10"},
    {"98", "EW_Flex"},      {"40", "DW_FU"},          {"41", "TQ_DW"},        {"42", "DW_Flumo"},
    {"43", "Air_Flumo"},    {"50", "LB_Universal"},   {"60", "DW_Zelon"},     {"70", "LB_Schacht_L30"},
    {"72", "LB_Multischacht"}, {"80", "LB_Schacht_L90"}, {"82", "Duralen"},   {"83", "Duralen_Air"},
    {"90", "PYRONAL"},      {"94", "LAS"},            {"", ""},
}};

// A short string is a length byte followed by its characters, so a field of capacity 20 takes 21
// bytes of the record.
std::string Lesen(std::string_view rec, std::size_t offset, std::size_t kapazitaet) {
    std::string s;
    rtl::ReadShortString(rec, offset, kapazitaet, s);
    return s;
}

// Whole records of a file of fixed records; empty when it is missing.
std::vector<std::string> Saetze(const std::string& datei, std::size_t groesse) {
    std::string bytes;
    std::vector<std::string> saetze;
    if (!rtl::ReadFileBytes(rtl::ResolvePath(datei), bytes)) return saetze;
    // The bound drops an incomplete record at the end: 250 bytes with a size of 112 give two
    // records, and the last 26 bytes are ignored.
    for (std::size_t i = 0; i + groesse <= bytes.size(); i += groesse)
        saetze.push_back(bytes.substr(i, groesse));
    return saetze;
}

// The working files are made anew from the tables at every build: whole, but not forced
// to the disk.
void Schreiben(const std::string& datei, const std::string& bytes) {
    if (!rtl::SafeWriteFile(rtl::ResolvePath(datei), bytes, rtl::WriteSync::None))
        throw db::EDatabaseError(rtl::ErrorText(rtl::RtlError::FileNotWritten, datei));
}

void Oeffnen(db::TTable& t, const std::string& ordner, const std::string& name) {
    t.SetDatabaseName(ordner);
    t.SetTableName(name);
    t.Open();
}

// Column letters have no digit for zero, hence the subtraction of 1 before each division. For 42,
// 41 % 26 = 15 gives P, 41 / 26 = 1 leaves A to be put in front, and the result is AP. A number of
// 0 or less gives an empty name.
std::string Spalte(int nummer) {
    std::string name;
    for (; nummer > 0; nummer = (nummer - 1) / 26)
        name.insert(name.begin(), static_cast<char>('A' + (nummer - 1) % 26));
    return name;
}

} // namespace

// Each field starts where the one before it ends, for example 8 + 1 + 8 = 17 for NavNr. Bytes 0 to
// 3 and the last two, 110 and 111, belong to no field and stay zero. PLPreisSatzLesen uses the
// same offsets.
std::string PLPreisSatzSchreiben(const TPLPreisSatz& satz) {
    std::string rec(kPLPreisSatzGroesse, '\0');
    rtl::WriteShortString(rec, 4, 3, satz.DN);
    rtl::WriteShortString(rec, 8, 8, satz.ArtID);
    rtl::WriteShortString(rec, 17, 20, satz.NavNr);
    rtl::WriteShortString(rec, 38, 50, satz.Bezeichnung);
    rtl::WriteShortString(rec, 89, 20, satz.Preis);
    return rec;
}

TPLPreisSatz PLPreisSatzLesen(std::string_view rec) {
    TPLPreisSatz s;
    s.DN = Lesen(rec, 4, 3);
    s.ArtID = Lesen(rec, 8, 8);
    s.NavNr = Lesen(rec, 17, 20);
    s.Bezeichnung = Lesen(rec, 38, 50);
    s.Preis = Lesen(rec, 89, 20);
    return s;
}

// The description takes bytes 0 to 50, then come three blocks of 20 fields of 21 bytes, 420 bytes
// each. They start at 51, 471 and 891 and end exactly at the record size of 1311. A change of the
// column count therefore moves the blocks and the record size together.
std::string PreislisteSatzSchreiben(const TPreislisteSatz& satz) {
    std::string rec(kPreislisteSatzGroesse, '\0');
    rtl::WriteShortString(rec, 0, 50, satz.Bezeichnung);
    for (int j = 1; j <= kPreislisteSpalten; ++j) {
        const std::size_t k = static_cast<std::size_t>(j - 1) * 21;
        rtl::WriteShortString(rec, 51 + k, 20, satz.Liste1[j]);
        rtl::WriteShortString(rec, 471 + k, 20, satz.Liste2[j]);
        rtl::WriteShortString(rec, 891 + k, 20, satz.Liste3[j]);
    }
    return rec;
}

TPreislisteSatz PreislisteSatzLesen(std::string_view rec) {
    TPreislisteSatz s;
    s.Bezeichnung = Lesen(rec, 0, 50);
    for (int j = 1; j <= kPreislisteSpalten; ++j) {
        const std::size_t k = static_cast<std::size_t>(j - 1) * 21;
        s.Liste1[j] = Lesen(rec, 51 + k, 20);
        s.Liste2[j] = Lesen(rec, 471 + k, 20);
        s.Liste3[j] = Lesen(rec, 891 + k, 20);
    }
    return s;
}

std::vector<TPreislisteSatz> PreislisteLesen(const std::string& datei) {
    std::vector<TPreislisteSatz> liste;
    for (const std::string& rec : Saetze(datei, kPreislisteSatzGroesse))
        liste.push_back(PreislisteSatzLesen(rec));
    return liste;
}

// The view points into the constant table and stays valid. The code must match exactly; blanks
// around it are not removed here.
std::string_view Listenstamm(std::string_view code) {
    for (const auto& [c, stamm] : kStaemme)
        if (!c.empty() && c == code) return stamm;
    return {};
}

std::string ListenDatei(std::string_view code, bool lagerdefinition) {
    const std::string_view stamm = Listenstamm(code);
    if (stamm.empty()) return {};
    return std::string(lagerdefinition ? "LL-" : "PL-") + std::string(stamm) + ".xlsx";
}

std::string ListenDokument(std::string_view code) {
    const std::string_view stamm = Listenstamm(code);
    return stamm.empty() ? std::string() : "PL-" + std::string(stamm) + ".Doc";
}

std::string WertSpalte(int j) {
    return Spalte(2 + 2 * j);
}

// Column B stays free: the mark columns are 3, 5 up to 41 and the value columns 4, 6 up to 42.
// ExcelZellenFuellen sets its column widths by the same two formulas.
std::string MarkSpalte(int j) {
    return Spalte(1 + 2 * j);
}

std::vector<int> PreislistenSysteme(const TSystemSlots& slots) {
    std::vector<int> nummern;
    for (int slot = 1; slot <= kSlotAnzahl; ++slot) {
        const int nr = slots[slot];
        if (nr < 1 || nr > kSystemAnzahl || nr == 13 || nr == 14 || nr == 15) continue;
        nummern.push_back(nr);
    }
    return nummern;
}

// Works on two sequences that must run alike: the articles collected width by width, and the rows
// of the system in "0SysArti.dbf". A stop in the comparison comes after the first writing of
// "PL_Preise.dat", so that file then holds the unsorted new records while the two later files are
// untouched.
bool PreislisteAufbauen(const std::string& ordner, const TSystemTabelle& systeme, int nr, bool lagerdefinition,
                        std::string& fehler) {
    fehler.clear();
    const TSystemSatz& system = systeme[nr];
    TPreislisteListe labels;
    for (int k = 1; k <= kPreislisteSpalten; ++k) {
        // A system has 19 widths but the matrix 20 columns, so the last column is marked as
        // unused. "X" is the one mark for an unused column from here on; "999" is turned into it.
        const std::string dn = k <= 19 ? system.DN[k] : std::string("X");
        labels[k] = dn == "X" || dn == "999" ? std::string("X") : dn;
    }

    // The articles of every width column, in column and table order.
    std::vector<TPLPreisSatz> preise;
    for (int k = 1; k <= 19; ++k) {
        if (labels[k] == "X") continue;
        db::TTable t;
        Oeffnen(t, ordner, ArbeitsTabelle(nr, k));
        for (t.First(); !t.Eof(); t.Next()) {
            TPLPreisSatz s;
            s.DN = labels[k].substr(0, 3);
            // The texts are cut to the capacities of the record, so the values compared in memory
            // are the same as those written to the file.
            s.ArtID = t.FieldByName("ARTID").AsString().substr(0, 8);
            s.NavNr = t.FieldByName("NAVNR").AsString().substr(0, 20);
            s.Bezeichnung = t.FieldByName("BEZEICH_1").AsString().substr(0, 50);
            s.Preis = lagerdefinition ? s.NavNr.substr(0, 1) : t.FieldByName("PREIS").AsString().substr(0, 20);
            preise.push_back(std::move(s));
        }
    }
    std::string bytes;
    for (const TPLPreisSatz& s : preise)
        bytes += PLPreisSatzSchreiben(s);
    Schreiben(ordner + "PL_Preise.dat", bytes);

    // Each record's place in the list, read in step with the system's rows of "0SysArti.dbf".
    std::vector<long> position(preise.size(), 0);
    {
        db::TTable t;
        Oeffnen(t, ordner, "0SysArti.dbf");
        t.First();
        // Stops at the first row of the system. From there the loop below advances one row per
        // article, which requires the rows of a system to stand together, by width and then in
        // table order. An unknown code runs to the end of the table, and the first article then
        // fails the comparison.
        while (!t.Eof() && rtl::Trim(t.FieldByName("SYS_NR").AsString()) != system.Code)
            t.Next();
        for (std::size_t i = 0; i < preise.size(); ++i) {
            const std::string artId = t.Eof() ? std::string() : rtl::Trim(t.FieldByName("ARTID").AsString());
            // Only the first 8 characters of the table's number count, because the gathered number
            // was cut to 8.
            if (t.Eof() || rtl::Trim(preise[i].ArtID) != artId.substr(0, 8)) {
                fehler = "Position not found: " + preise[i].ArtID + "\r\n" + preise[i].Bezeichnung + " " +
                         preise[i].DN + "\r\n\r\nSysArt: " + artId;
                return false;
            }
            double pos = 0;
            db::TField& feld = t.FieldByName("PL_POS");
            if (feld.DataType() == db::ftString)
                rtl::TryStrToFloat(rtl::Trim(feld.AsString()), pos);
            else if (!feld.IsNull())
                pos = feld.AsFloat();
            // The fraction is dropped, so positions 12.2 and 12.7 count as equal and keep the
            // order they were gathered in.
            position[i] = static_cast<long>(pos);
            t.Next();
        }
    }

    // By position, ascending; entries of one position keep their order.
    std::vector<std::size_t> folge(preise.size());
    // Sorts indexes instead of records, so position and preise stay parallel. Only a strictly
    // smaller neighbour is swapped, which keeps equal positions in order: positions 30, 10, 10
    // give the index order 1, 2, 0.
    for (std::size_t i = 0; i < folge.size(); ++i)
        folge[i] = i;
    for (std::size_t pass = 0; pass < folge.size(); ++pass)
        for (std::size_t i = 0; i + 1 < folge.size(); ++i)
            if (position[folge[i + 1]] < position[folge[i]]) std::swap(folge[i], folge[i + 1]);
    std::vector<TPLPreisSatz> sortiert;
    bytes.clear();
    for (const std::size_t i : folge) {
        TPLPreisSatz s = preise[i];
        // The article number was needed only for the comparison with "0SysArti.dbf"; the sorted
        // and grouped records carry it empty.
        s.ArtID.clear();
        bytes += PLPreisSatzSchreiben(s);
        sortiert.push_back(std::move(s));
    }
    Schreiben(ordner + "PL_Preise.dat", bytes);

    // All widths of one description together, the groups in the order of their first place.
    std::vector<bool> geschrieben(sortiert.size(), false);
    // The first record of a description pulls in all others of that description, and the flags
    // keep later ones from being added again. Descriptions A, B, A become A, A, B. The row
    // building below relies on this, as it starts a new row whenever the description changes.
    std::vector<TPLPreisSatz> gruppiert;
    for (const TPLPreisSatz& s : sortiert)
        for (std::size_t i = 0; i < sortiert.size(); ++i)
            if (!geschrieben[i] && sortiert[i].Bezeichnung == s.Bezeichnung) {
                gruppiert.push_back(sortiert[i]);
                geschrieben[i] = true;
            }
    bytes.clear();
    for (const TPLPreisSatz& s : gruppiert)
        bytes += PLPreisSatzSchreiben(s);
    Schreiben(ordner + "PL_Sort.dat", bytes);

    // The row being filled starts out as the heading, with the width labels in place of prices. A
    // row is written only when the next one begins, so the last is written after the loop; without
    // articles the file holds the heading alone.
    TPreislisteSatz zeile;
    zeile.Bezeichnung = "Bezeichnung";
    zeile.Liste1 = labels;
    bytes.clear();
    // The heading row is a row of its own even when an article is described "Bezeichnung".
    bool kopfzeile = true;
    for (const TPLPreisSatz& s : gruppiert) {
        if (kopfzeile || s.Bezeichnung != zeile.Bezeichnung) {
            kopfzeile = false;
            bytes += PreislisteSatzSchreiben(zeile);
            zeile = TPreislisteSatz{};
            zeile.Bezeichnung = s.Bezeichnung;
        }
        // The width label decides the column, so columns with the same label all receive the
        // value. If a description has several articles of one width, the last one stays in the
        // cell.
        for (int k = 1; k <= kPreislisteSpalten; ++k)
            if (labels[k] == s.DN) {
                zeile.Liste1[k] = s.Preis;
                zeile.Liste3[k] = rtl::Trim(s.NavNr).empty() ? std::string("  ") : s.NavNr;
            }
    }
    bytes += PreislisteSatzSchreiben(zeile);
    Schreiben(ordner + "Preisliste.dat", bytes);
    return true;
}

void ExcelZellenFuellen(office::TWorksheet& blatt, const std::string& systemName,
                        const std::vector<TPreislisteSatz>& saetze) {
    blatt.SetName(systemName);
    blatt.SetColumnWidth(1, 44);
    for (int j = 1; j <= kPreislisteSpalten; ++j) {
        blatt.SetColumnWidth(1 + 2 * j, 2.5);
        blatt.SetColumnWidth(2 + 2 * j, 11);
    }
    office::TRange titel = blatt.Range("A1");
    titel.SetText(systemName);
    titel.SetBold(true);
    titel.SetFontSize(14);
    if (saetze.empty()) return;
    const TPreislisteSatz& kopf = saetze.front();
    for (int j = 1; j <= kPreislisteSpalten; ++j) {
        if (kopf.Liste1[j] == "X") continue;
        office::TRange r = blatt.Range(WertSpalte(j) + "2");
        r.SetText(kopf.Liste1[j]);
        r.SetBold(true);
    }
    // Row 2 holds the labels, so the first pair is rows 3 and 4, the next 5 and 6. A description
    // without any price is passed over before the row number advances and leaves no gap.
    int zeile = 1;
    for (std::size_t i = 1; i < saetze.size(); ++i) {
        const TPreislisteSatz& s = saetze[i];
        bool belegt = false;
        for (const std::string& p : s.Liste1)
            if (!p.empty()) belegt = true;
        if (!belegt) continue;
        zeile += 2;
        const std::string oben = std::to_string(zeile);
        const std::string unten = std::to_string(zeile + 1);
        blatt.Range("A" + oben).SetText(s.Bezeichnung);
        for (int j = 1; j <= kPreislisteSpalten; ++j) {
            const std::string wert = rtl::Trim(s.Liste1[j]);
            if (!wert.empty()) {
                office::TRange preis = blatt.Range(WertSpalte(j) + oben);
                preis.SetValue(wert);
                preis.SetNumberFormat("#,##0.00");
            }
            // The first character of the article number is the stock mark, the rest the number
            // shown. For j = 1 in the first pair, "L4711" puts "L" into C3 and "4711" into D4. A
            // number of one character fills the mark cell only.
            const std::string& nummer = s.Liste3[j];
            blatt.Range(WertSpalte(j) + unten).SetText(rtl::Trim(nummer.size() > 1 ? nummer.substr(1) : ""));
            blatt.Range(MarkSpalte(j) + oben).SetText(rtl::Trim(nummer.substr(0, 1)));
        }
    }
}

} // namespace tarifo
