// Fixture for the text services: a fresh machine, an empty text table, dialect term list,
// message list and message record, and helpers that write language data files into the
// program folder the way the builder stores them (scrambled CR LF lines).
#pragma once

#include "common/data_file_format.h"
#include "common/messages.h"
#include "common/terminology.h"
#include "common/text_table.h"
#include "platform/rtl/files.h"
#include "tests/support/ofenix_fixture.h"

#include <map>
#include <string>
#include <vector>

namespace ofenix::testing {

class TextTest : public OfenixTest {
  protected:
    void SetUp() override {
        OfenixTest::SetUp();
        Leeren();
        CommonServices().SprachNummer = [this] { return sprache; };
        CommonServices().DialektNummer = [this] { return dialekt; };
    }

    void TearDown() override {
        Leeren();
        OfenixTest::TearDown();
    }

    static void Leeren() {
        for (std::string& t : *Tst) t.clear();
        TstSchluessel.Clear();
        for (TDialektBegriff& b : DialektBegriffe) b = {};
        DialektBegriffAnzahl = 0;
        ListenzeileLoeschen.clear();
        ListenzeileAndere.clear();
        ListenzeileTrenner.clear();
        MeldungsListe.Clear();
        P_MeldungZuruecksetzen();
        BegriffGeschlecht = 1;
        MeldungenAktiv = false;
    }

    // Writes a data file of the program folder with the given plain lines.
    void DatenDatei(const std::string& name, const std::vector<std::string>& zeilen) {
        std::string inhalt;
        for (const std::string& z : zeilen) inhalt += f_Verschleiert(z) + "\r\n";
        ASSERT_TRUE(rtl::SafeWriteFile(prog + "/" + name, inhalt));
    }

    // Lines of a complete language file: a heading, then text i as ";K<i>;D<i>;E<i>" unless
    // `anders` gives its line, and "ZZZ" at the last index.
    static std::vector<std::string> Sprachzeilen(const std::map<int, std::string>& anders = {},
                                                 int anzahl = TextTabelleLetzter + 1) {
        std::vector<std::string> zeilen{"Schluessel;DEU;ENG;FRA"};
        for (int i = 0; i < anzahl; ++i) {
            const auto it = anders.find(i);
            if (it != anders.end())
                zeilen.push_back(it->second);
            else if (i == anzahl - 1)
                zeilen.push_back(";ENDE;ZZZ");
            else
                zeilen.push_back(";K" + std::to_string(i) + ";D" + std::to_string(i) + ";E" + std::to_string(i));
        }
        return zeilen;
    }

    int sprache = 1;
    int dialekt = 1;
};

} // namespace ofenix::testing
