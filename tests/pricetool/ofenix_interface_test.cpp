// Both sides of the interface file in one process: the request Tarifo writes is imported
// by Ofenix's own reader, and the result Ofenix's own writer leaves is taken by Tarifo
// into a chimney.
#include "pricetool/main/ofenix_handoff.h"

#include "components/section_lengths.h"
#include "tests/app/app_fixture.h"
#include "tests/app/exchange_project.h"

#include "platform/rtl/codepage.h"
#include "platform/rtl/sysutils.h"
#include "platform/win/inifile.h"

#include <gtest/gtest.h>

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

} // namespace
