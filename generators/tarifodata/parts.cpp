/*
 * Rebuilds the code 94 rows of the parts table in the given folder. The table is made first if it
 * is missing, then old rows of that code are deleted, and last one row is appended for each
 * pairing of a width of system 11 with a part of a fixed list. A second run therefore replaces its
 * own rows and leaves those of other codes alone.
 */
#include "generators/tarifodata/parts.h"

#include "generators/tarifodata/catalogue.h"
#include "pricetool/main/configurator_files.h"

#include "platform/db/table.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/files.h"

#include <cstdio>
#include <map>
#include <vector>

namespace tarifodata {

namespace {

struct Zeile {
    int lfd;                 // the article's place in the catalogue series
    const char* text;        // UTF-8
    const char* rohr;        // field 6: length of a pipe element in mm
    // Keyed by the field number counted from 1, as in the column names: {26, "3"} ends up in
    // Fields(25), which is column F26.
    std::map<int, const char*> mengen;
};

// The air-flue shaft (system 11, code 94), in the order of its catalogue series.
const std::vector<Zeile>& LasZeilen() {
    // Rows are appended in this order, so `lfd` need not match the position: number 1 stands last.
    static const std::vector<Zeile> zeilen = {
        {2, "Fußelement mit Kondensatablauf", "", {{7, "1"}, {8, "1"}, {9, "1"}}},
        {3, "Reinigungselement mit Tür", "", {{11, "1"}, {12, "1"}}},
        {4, "LAS-Anschlussstück 87°", "", {{25, "1"}}},
        {5, "Abstandhalter", "", {{26, "3"}}},
        {6, "Ringspaltdichtung", "", {{27, "1"}}},
        {7, "Schrägführung 30°", "", {{10, "1"}}},
        {8, "Kopfabdeckung 1,25 m", "", {{13, "1"}, {16, "1"}, {19, "1"}, {22, "1"}, {28, "1"}}},
        {9, "Kopfabdeckung 2,00 m", "", {{14, "1"}, {17, "1"}, {20, "1"}, {23, "1"}, {29, "1"}}},
        {10, "Kopfabdeckung 2,50 m", "", {{15, "1"}, {18, "1"}, {21, "1"}, {24, "1"}, {30, "1"}}},
        {1, "Abgasleitung je Meter", "1000", {}},
    };
    return zeilen;
}

} // namespace

void SchachtTeileSchreiben(const std::string& ordner) {
    db::TTable t;
    t.SetDatabaseName(ordner);
    t.SetTableName(tarifo::kGpackTabelle);
    if (!rtl::FileExists(t.FileName())) {
        std::vector<db::TFieldDef> felder;
        for (int i = 1; i <= tarifo::kGpackFelder; ++i)
            felder.push_back({"F" + std::to_string(i), 'C', 50, 0});
        t.CreateTable(felder);
    }
    t.Open();
    // Rows of an earlier run of the build go first, so they are not there twice.
    for (t.First(); !t.Eof();)
        if (t.Fields(0).AsString() == "94")
            t.Delete();
        else
            t.Next();
    // Without a system 11 this stays empty and no rows are written, though the old ones are
    // already gone.
    std::vector<int> weiten;
    for (const KatalogSystem& s : KatalogSysteme())
        if (s.nummer == 11) weiten = s.weiten;
    for (const int dn : weiten)
        for (const Zeile& z : LasZeilen()) {
            char id[32];
            // Width and `lfd` are padded to three digits each: width 80 with part 5 gives
            // "94080005".
            std::snprintf(id, sizeof id, "94%03d%03d", dn, z.lfd);
            t.Append();
            t.Fields(0).SetAsString("94");
            t.Fields(1).SetAsString(id);
            t.Fields(2).SetAsString(std::to_string(dn));
            t.Fields(3).SetAsString(rtl::FromUtf8(z.text));
            t.Fields(5).SetAsString(z.rohr);
            for (const auto& [feld, wert] : z.mengen)
                t.Fields(feld - 1).SetAsString(wert);
            t.Post();
        }
    t.Close();
}

} // namespace tarifodata
