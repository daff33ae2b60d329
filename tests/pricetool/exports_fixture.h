// A small project for the exports' tests: sections 1 and 3 in use over working tables of
// our own with round prices, section 3 storing its articles in the reverse of the table's
// order, and the program's text files of the exports with short texts.
#pragma once

#include "tarifo_fixture.h"

#include "pricetool/docs/project_view.h"
#include "pricetool/main/article_tables.h"
#include "pricetool/main/section_record.h"
#include "pricetool/main/working_tables.h"

#include "platform/db/table.h"
#include "platform/rtl/codepage.h"

#include <string>
#include <vector>

namespace tarifo_test {

inline std::string A(const char* utf8) {
    return rtl::FromUtf8(utf8);
}

// Lines joined by CR LF, each ended by it.
inline std::string Text(const std::vector<std::string>& zeilen) {
    std::string t;
    for (const std::string& z : zeilen)
        t += z + "\r\n";
    return t;
}

inline std::vector<std::string> Zeilen(const std::string& text) {
    std::vector<std::string> z;
    std::size_t von = 0;
    while (von < text.size()) {
        std::size_t bis = text.find("\r\n", von);
        if (bis == std::string::npos) bis = text.size();
        z.push_back(text.substr(von, bis - von));
        von = bis + 2;
    }
    return z;
}

struct TabellenZeile {
    std::string artId, gruppe, bez1, bez2, preis, rabatt, navNr;
};

// The price table and the working table of a system and width, both with these rows.
inline void TabelleSchreiben(const std::string& ordner, int system, int weite,
                             const std::vector<TabellenZeile>& zeilen) {
    for (const std::string& name :
         {tarifo::PreisTabelle(system, weite), tarifo::ArbeitsTabelle(system, weite)}) {
        db::TTable t;
        t.SetDatabaseName(ordner);
        t.SetTableName(name);
        t.CreateTable(tarifo::ArbeitsTabellenFelder());
        t.Open();
        for (const TabellenZeile& z : zeilen) {
            t.Append();
            t.FieldByName("ARTID").SetAsString(z.artId);
            t.FieldByName("ARTGRP").SetAsString(z.gruppe);
            t.FieldByName("BEZEICH_1").SetAsString(z.bez1);
            t.FieldByName("BEZEICH_2").SetAsString(z.bez2);
            t.FieldByName("PREIS").SetAsString(z.preis);
            t.FieldByName("A_RABATT").SetAsString(z.rabatt);
            t.FieldByName("NAVNR").SetAsString(z.navNr);
            t.Post();
        }
        t.Close();
    }
}

// System 1 at width 1 (EW 130) and system 6 at width 2 (DW 150); rabatt is the discount
// the conditions gave the first article.
inline void TabellenSchreiben(const std::string& ordner, const std::string& rabatt = "    0,00") {
    TabelleSchreiben(
        ordner, 1, 1,
        {{"110101", "10", A("Längenelement 1000 mm"), "EW DN 130", "   75,00", rabatt, "N-110101"},
         {"110102", "22", A("Bogen 45°"), "EW DN 130", "   50,00", "    0,00", "N-110102"},
         {"110199", "88", "Wandhalter", "EW DN 130", "   20,00", "    0,00", "N-110199"}});
    TabelleSchreiben(ordner, 6, 2,
                     {{"60201", "45", "Rohr 500 mm", "DW DN 150", "   30,00", "    0,00", "N-60201"},
                      {"60202", "45", "Wandhalter", "DW DN 150", "   10,00", "    0,00", "N-60202"}});
}

inline void TexteSchreiben(const std::string& ordner) {
    EXPECT_TRUE(rtl::WriteFileBytes(ordner + "Liefernach.txt",
                                    "Lieferung frei Baustelle\r\nZahlbar in 14 Tagen\r\n"));
    EXPECT_TRUE(rtl::WriteFileBytes(ordner + "EWFU06.txb", "Einwandig 0,6 mm\r\nmit Muffe\r\n"));
    EXPECT_TRUE(rtl::WriteFileBytes(ordner + "dwfu.TXB", "Doppelwandig\n"));
    EXPECT_TRUE(rtl::WriteFileBytes(ordner + "zulassung.txt", "13  Z-TEST-13\r\n11  Zul.-Nr. Z-TEST-11\r\n"));
}

inline tarifo::TAbschnittSatz Abschnitt(const std::string& name, const char* system, const char* weite,
                                        const char* rabatt,
                                        const std::vector<std::pair<const char*, const char*>>& p) {
    tarifo::TAbschnittSatz s;
    s.Name = name;
    s.SystemNr = system;
    s.DnIndex = weite;
    s.ObjektRabatt = rabatt;
    s.Gespeichert = true;
    s.PosAnzahl = static_cast<std::int32_t>(p.size());
    for (std::size_t i = 0; i < p.size(); ++i) {
        s.ArtId[static_cast<long>(i) + 1] = p[i].first;
        s.Anzahl[static_cast<long>(i) + 1] = p[i].second;
    }
    return s;
}

// Customer "Familie Berger", project date 12.03.2024, object discount 5 %; section 1
// "Schornstein Küche" (EW 130, 2 x 75,00 and 1 x 50,00, section discount 10 %), section 3
// "Außenwand" (DW 150, 1 x 10,00 stored before 3 x 30,00, which the table holds first).
inline tarifo::TAbschnitte KleinesProjekt() {
    tarifo::TAbschnitte p;
    for (tarifo::TAbschnittSatz& s : p)
        s.Name = "-----";
    p[1] = Abschnitt(A("Schornstein Küche"), "1", "1", "10,00", {{"110101", "  2,00"}, {"110102", "  1,00"}});
    p[3] = Abschnitt(A("Außenwand"), "6", "2", "0,00", {{"60202", "  1,00"}, {"60201", "  3,00"}});
    tarifo::TAbschnittSatz& kopf = p[1];
    kopf.Zeilen[1] = "Berger";
    kopf.Zeilen[3] = "12.03.2024";
    kopf.Zeilen[4] = "Familie Berger";
    kopf.Zeilen[6] = "Am Hang 3";
    kopf.Zeilen[7] = "54321 Talheim";
    kopf.Zeilen[10] = "Angebot 2024-017";
    kopf.Zeilen[11] = "Schornsteinsanierung";
    kopf.Zeilen[13] = "Bauvorhaben Berger";
    kopf.Zeilen[15] = "K-2040";
    kopf.Zeilen[16] = "0";
    kopf.Datum = "12.03.2024";
    kopf.Rabatt.fill("0,00");
    kopf.TZ.fill("0,00");
    kopf.Rabatt[26] = "5,00";
    kopf.LzProzent = "100,00";
    p[2].Zeilen[2] = "0";
    return p;
}

// The project as the exports see it, over a program folder with its tables and texts.
inline tarifo::TProjektSicht Sicht(const std::string& ordner) {
    tarifo::TProjektSicht p;
    p.ProgrammOrdner = ordner;
    p.ProjektDatei = Wurzel() + "/projekte/Berger.klx";
    p.Abschnitte = KleinesProjekt();
    for (int n = 1; n <= tarifo::kAbschnittAnzahl; ++n)
        p.Liste[n] = p.Abschnitte[n].Name;
    tarifo::SystemTabelleLesen(ordner + "Tabellen.dat", p.Systeme);
    return p;
}

// The small project over a fresh program folder.
class ExportProjekt : public ::testing::Test {
  protected:
    void SetUp() override {
        ordner = ProgrammOrdner();
        TabellenSchreiben(ordner);
        TexteSchreiben(ordner);
        projekt = Sicht(ordner);
    }
    void TearDown() override { Aufraeumen(); }

    std::string ordner;
    tarifo::TProjektSicht projekt;
};

} // namespace tarifo_test
