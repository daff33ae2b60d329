// Both sides of the interface file in one process: the request Tarifo writes is imported
// by Ofenix's own reader, and the result Ofenix's own writer leaves is taken by Tarifo
// into a chimney.
#include "pricetool/main/ofenix_handoff.h"

#include "app/command_line.h"
#include "app/offer_interfaces.h"
#include "components/section_lengths.h"
#include "model/project_files.h"
#include "tests/app/app_fixture.h"
#include "tests/app/exchange_project.h"

#include "platform/rtl/codepage.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"
#include "platform/win/inifile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

class BeideSeiten : public apptest::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        apptest::P_KleinesProjekt();
        datei = root + "/varomivo.ini";
        ofenix::SchnittstellenDatei = datei;
        ofenix::SchnittstellenArt = 9;
        satz.Zeilen[2] = "Frau Meier";
        satz.Zeilen[3] = "05.03.2024";
        satz.Zeilen[4] = "Familie Muster";
        satz.Zeilen[5] = "z. Hd. Herrn Muster";
        satz.Zeilen[6] = "Hauptstr. 1";
        satz.Zeilen[7] = rtl::FromUtf8("12345 Musterstadt Süd");
        satz.Zeilen[10] = "Neubau EFH";
        satz.Zeilen[12] = "Am Hang 3";
        satz.Zeilen[13] = "89073 Ulm";
    }
    std::string datei;
    tarifo::TAbschnittSatz satz;
};

TEST_F(BeideSeiten, OfenixImportsTheAddressesAndTheProjectKeysOfTheRequest) {
    tarifo::AnfrageSchreiben(datei, satz, root + "/Meier.ofp", false, nullptr);
    ASSERT_TRUE(ofenix::f_AustauschDateiEinlesen(datei, "", ""));
    const ofenix::TAdrE& a = ofenix::EDaten->AdrE;
    EXPECT_EQ(a.SubAdresse[1].Item[1].Text, "Familie Muster");
    EXPECT_EQ(a.SubAdresse[1].Item[2].Text, "z. Hd. Herrn Muster");
    EXPECT_EQ(a.SubAdresse[1].Item[4].Text, "Hauptstr. 1");
    EXPECT_EQ(a.SubAdresse[1].Item[5].Text, rtl::FromUtf8("12345 Musterstadt Süd"));
    EXPECT_EQ(a.SubAdresse[2].Item[1].Text, "Neubau EFH");
    EXPECT_EQ(a.SubAdresse[2].Item[4].Text, "Am Hang 3");
    EXPECT_EQ(a.SubAdresse[2].Item[5].Text, "89073 Ulm");
    EXPECT_EQ(a.Sachbearbeiter.Text, "Frau Meier");
    EXPECT_EQ(a.Tagesdatum.Text, "05.03.2024");
    // The interface kind's file is left where it is.
    EXPECT_TRUE(rtl::FileExists(datei));

    // The sweep's address as the addressee.
    const zazez::TZazezAdresse feger{"Hans", "Feger", "Kaminweg 2", "89075", "Ulm", "", ""};
    tarifo::AnfrageSchreiben(datei, satz, root + "/Meier.ofp", false, &feger);
    ASSERT_TRUE(ofenix::f_AustauschDateiEinlesen(datei, "", ""));
    EXPECT_EQ(a.SubAdresse[1].Item[1].Text, "VORO");
    EXPECT_EQ(a.SubAdresse[1].Item[2].Text, "Hans Feger");
    EXPECT_EQ(a.SubAdresse[1].Item[5].Text, "89075 Ulm");
}

// The project handed over before holds the addresses of then; the request of now names
// each line, empty ones too, and Ofenix shows the addresses as Tarifo sends them: no
// earlier second line under a new name, no new town behind the old postcode.
TEST_F(BeideSeiten, AHandOverReplacesTheAddressesOfTheProjectOpenedWithIt) {
    const std::string projekt = root + "/Meier.ofp";
    ofenix::TAdrE& a = ofenix::EDaten->AdrE;
    for (int b = 1; b <= 2; ++b)
        for (int i = 1; i <= 5; ++i) a.SubAdresse[b].Item[i].Text = "alt " + std::to_string(i);
    a.SubAdresse[1].Item[11].Text = "0731 1234";
    ASSERT_TRUE(ofenix::f_DateiSpeichern(projekt, ofenix::DateiArtProjektSpeichern, false));
    for (int b = 1; b <= 2; ++b)
        for (int i = 1; i <= 5; ++i) a.SubAdresse[b].Item[i].Text.clear();

    satz.Zeilen[5].clear();          // no second name line
    satz.Zeilen[6].clear();          // no street
    satz.Zeilen[7] = "      Ulm";    // a town without postcode
    satz.Zeilen[11] = "Haus B";
    satz.Zeilen[13] = rtl::FromUtf8("Flurstück 12"); // no postcode: neither goes over
    tarifo::AnfrageSchreiben(datei, satz, projekt, false, nullptr);
    for (std::string& x : ofenix::Parameter) x.clear();
    ofenix::Parameter[1] = "VARO";
    ofenix::Parameter[2] = datei;
    ofenix::Parameter[3] = projekt;
    ofenix::ParameterAnzahl = 3;
    ASSERT_TRUE(ofenix::f_SchnittstelleImportieren());

    const auto& empf = a.SubAdresse[1].Item;
    EXPECT_EQ(empf[1].Text, "Familie Muster");
    EXPECT_EQ(empf[2].Text, "");
    EXPECT_EQ(empf[3].Text, "");
    EXPECT_EQ(empf[4].Text, "");
    EXPECT_EQ(empf[5].Text, "Ulm");
    // The postal lines come whole; the telephone line, which the request does not carry,
    // stays with the project.
    EXPECT_EQ(empf[11].Text, "0731 1234");
    const auto& ort = a.SubAdresse[2].Item;
    EXPECT_EQ(ort[1].Text, "Neubau EFH");
    EXPECT_EQ(ort[2].Text, "Haus B");
    EXPECT_EQ(ort[4].Text, "Am Hang 3");
    EXPECT_EQ(ort[5].Text, "");
    EXPECT_EQ(a.Sachbearbeiter.Text, "Frau Meier");
}

TEST_F(BeideSeiten, TarifoTakesOfenixsResultIntoAChimney) {
    tarifo::AnfrageSchreiben(datei, satz, root + "/Meier.ofp", false, nullptr);
    ofenix::TAKManE& s = ofenix::EDaten->AKManE[1];
    s.XCE.Text = "CE-0123";
    s.XLDicke.Nr = 100;
    s.XTR.Nr = 41;
    s.Typ.Nr = 101115; // a model of the system group 1510
    s.Typ.Text = "EW-Kamin";
    ASSERT_TRUE(ofenix::f_ExportVaro(1));

    ASSERT_TRUE(tarifo::OfenixHatGeantwortet(datei));
    const win::TIniFile ini(datei);
    // Request and result side by side.
    EXPECT_EQ(ini.ReadString("EMPF", "Name1", ""), "Familie Muster");
    const tarifo::TOfenixErgebnis e = tarifo::ErgebnisAuswerten(ini);
    EXPECT_TRUE(e.Positiv);
    // Classified with a wall of 1,00 (as Ofenix writes it): the insulated system.
    EXPECT_EQ(e.Code, "13");
    EXPECT_EQ(e.Dn, "100");
    EXPECT_EQ(e.Hoehe, rtl::Format("%2.2f", {ofenix::f_SchornsteinHoeheMitVerlaengerung(0)}));
    EXPECT_EQ(e.Meldungen, std::vector<std::string>{rtl::FromUtf8("Bitte 30 mm Dämmung berücksichtigen")});

    // A negative calculation is taken over with its note.
    s.XCE.Text.clear();
    ASSERT_TRUE(ofenix::f_ExportVaro(-1));
    const tarifo::TOfenixErgebnis n = tarifo::ErgebnisAuswerten(win::TIniFile(datei));
    EXPECT_FALSE(n.Positiv);
    EXPECT_EQ(n.Code, "11");
    EXPECT_EQ(n.Dn, "100");
    ASSERT_FALSE(n.Meldungen.empty());
    EXPECT_EQ(n.Meldungen.front().rfind("Die Berechnung ist negativ", 0), 0u);
    // The stored copy reads the same verdict.
    EXPECT_FALSE(tarifo::ErgKopieAuswerten(win::TIniFile(datei)).Positiv);
}

// Seeded random text lines of every character a user can type into Tarifo's customer and
// site lines (umlauts, sharp s, euro sign, the ini file's own separators, quotes, empty
// and full-length lines) arrive in Ofenix as Tarifo wrote them; by the format, blanks at a
// value's ends do not count.
TEST_F(BeideSeiten, RandomAddressLinesArriveInOfenixAsTyped) {
    const std::string zeichen = std::string(" aZ09-.,;=[]\"'#&/\\") + "\xE4\xF6\xFC\xC4\xDF\x80\xE9";
    std::mt19937 zufall(13384);
    const auto text = [&](std::size_t max) {
        std::size_t n = zufall() % (max + 1);
        if (zufall() % 4 == 0) n = (zufall() & 1) ? 0 : max;
        std::string t;
        for (std::size_t i = 0; i < n; ++i) t += zeichen[zufall() % zeichen.size()];
        return t;
    };
    ofenix::TAdrE& a = ofenix::EDaten->AdrE;
    for (int runde = 0; runde < 60; ++runde) {
        SCOPED_TRACE(runde);
        for (int z : {2, 3, 4, 5, 6, 10, 11, 12}) satz.Zeilen[z] = text(80);
        // Post code and town share a line: five characters, a blank, the town. The site's
        // line is free text and goes over only when it starts with a postcode.
        for (int z : {7, 13}) satz.Zeilen[z] = (text(5) + "00000").substr(0, 5) + " " + text(30);
        if (zufall() % 2 == 0)
            satz.Zeilen[13].replace(0, 5, std::to_string(10000 + zufall() % 90000));
        else if (satz.Zeilen[13][0] >= '0' && satz.Zeilen[13][0] <= '9')
            satz.Zeilen[13][0] = 'a';
        for (int b = 1; b <= 2; ++b)
            for (int i = 1; i <= 5; ++i) a.SubAdresse[b].Item[i].Text = "alt";
        a.Sachbearbeiter.Text = a.Tagesdatum.Text = "alt";
        // Now and then a line with a comment mark of the format.
        for (int z : {2, 4, 12})
            if (zufall() % 6 == 0) satz.Zeilen[z].insert(zufall() % (satz.Zeilen[z].size() + 1), zufall() & 1 ? "//" : "   |");
        const std::vector<std::string> abgeschnitten =
            tarifo::AnfrageSchreiben(datei, satz, root + "/Meier.ofp", false, nullptr);
        ASSERT_TRUE(ofenix::f_AustauschDateiEinlesen(datei, "", ""));
        // Ofenix takes a value up to its comment marks, without blanks at its ends; an empty
        // value gives nothing, so the field keeps what it held. A value that loses a part is
        // one Tarifo names.
        std::vector<std::string> gekuerzt;
        const auto gelesen = [&gekuerzt](const std::string& geschrieben) {
            const std::string t = geschrieben.substr(0, std::min(geschrieben.find("//"), geschrieben.find("   |")));
            if (t.size() < geschrieben.size()) gekuerzt.push_back(geschrieben);
            return rtl::Trim(t);
        };
        const auto erwartet = [&gelesen](const std::string& geschrieben) {
            const std::string t = gelesen(geschrieben);
            return t.empty() ? std::string("alt") : t;
        };
        for (const auto& [block, zeile] : {std::pair{1, 4}, std::pair{2, 10}}) {
            SCOPED_TRACE(block);
            const auto& item = a.SubAdresse[block].Item;
            EXPECT_EQ(item[1].Text, erwartet(satz.Zeilen[zeile]));
            EXPECT_EQ(item[2].Text, erwartet(satz.Zeilen[zeile + 1]));
            EXPECT_EQ(item[4].Text, erwartet(satz.Zeilen[zeile + 2]));
            const std::string& plzOrt = satz.Zeilen[zeile + 3];
            if (block == 2 && (plzOrt[0] < '0' || plzOrt[0] > '9')) {
                EXPECT_EQ(item[5].Text, "alt") << plzOrt;
                continue;
            }
            const std::string plz = gelesen(satz.Zeilen[zeile + 3].substr(0, 5));
            const std::string ort = gelesen(satz.Zeilen[zeile + 3].substr(6));
            const std::string zeile5 = plz.empty() ? "alt" : plz;
            EXPECT_EQ(item[5].Text, ort.empty() ? zeile5 : zeile5 + " " + ort);
        }
        EXPECT_EQ(a.Sachbearbeiter.Text, erwartet(satz.Zeilen[2]));
        EXPECT_EQ(a.Tagesdatum.Text, erwartet(satz.Zeilen[3]));
        std::sort(gekuerzt.begin(), gekuerzt.end());
        std::vector<std::string> genannt = abgeschnitten;
        std::sort(genannt.begin(), genannt.end());
        EXPECT_EQ(genannt, gekuerzt);
    }
}

} // namespace
