// Check messages: the line of a posted message, the counts and the first error, and the
// automatic mode, which counts errors only.
#include "calc/check_messages.h"

#include "calc/calc_services.h"
#include "calc/calc_state.h"
#include "common/terminology.h"
#include "common/undefined.h"
#include "tests/calc/calc_fixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

using namespace ofenix;
using namespace calctest;

namespace {

class Pruefmeldung : public Rechnung {
  protected:
    void SetUp() override {
        Rechnung::SetUp();
        Meldung(50200, "Die L\xE4nge %% ist zu gro\xDF %%");
        Meldung(50201, "K\xFC"
                       "rzen Sie den Abschnitt.");
        Meldung(50300, "Die H\xF6he fehlt.");
        Meldung(50301, "Geben Sie die H\xF6he an.");
        CalcServices().SeitenTitel = [](int seite) { return "Seite " + std::to_string(seite); };
    }

    static std::string Adresse(const void* p) { return std::to_string(reinterpret_cast<std::uintptr_t>(p)); }
};

TEST_F(Pruefmeldung, FehlerzeileUndErsterFehler) {
    TRealWert laenge;
    P_PruefRealFeld(PruefFehlerCode, false, "Rauchrohr", "Ersatz", 50200, "12 m", "Zusatz|Zus\xE4tze", 42,
                    &laenge, 3, -1, -1);
    ASSERT_EQ(PruefMeldungen.Count(), 1);
    // Only the first "%%" takes the value text; the extra text keeps its singular part.
    EXPECT_EQ(PruefMeldungen.Strings(0),
              "300980;;00;Aw_Fehler;;;Rauchrohr:;Die L\xE4nge 12 m ist zu gro\xDF %%;;Zusatz;42;3;"
              "-1;-1;" +
                  Adresse(&laenge) + ";12 m;3;50201;Ersatz;");
    EXPECT_EQ(PruefFehlerZahl, 1);
    EXPECT_EQ(PruefWarnungZahl, 0);
    EXPECT_EQ(ErsterFehlerNr, 50200);
    EXPECT_EQ(ErsterFehlerText, "Rauchrohr Die L\xE4nge 12 m ist zu gro\xDF %% 12 m - K\xFC"
                                "rzen Sie den Abschnitt.");

    // A second error is counted and listed but is not the first.
    P_PruefMeldung(PruefFehlerCode, 'A', nullptr, false, "Schacht", 50300, "", "", 7, 1, 2, 3, "");
    EXPECT_EQ(PruefMeldungen.Count(), 2);
    EXPECT_EQ(PruefFehlerZahl, 2);
    EXPECT_EQ(ErsterFehlerNr, 50200);
}

TEST_F(Pruefmeldung, WarnungOhneTextUndOhneCaption) {
    // Unknown message: the fallback text; no caption: the page's title; the shown value of
    // a number record without value text is its value with unit.
    TRealWert hoehe;
    hoehe.Art = 'R';
    hoehe.Wert = Undefiniert;
    P_PruefRealFeld(PruefWarnungCode, false, "",
                    "Bitte pr\xFC"
                    "fen",
                    12345, "", "", 9, &hoehe, 1, -1, -1);
    ASSERT_EQ(PruefMeldungen.Count(), 1);
    EXPECT_EQ(PruefMeldungen.Strings(0), "200981;;00;Aw_Warnung;;;Seite 9:;Bitte pr\xFC"
                                         "fen;;;9;1;-1;-1;" +
                                             Adresse(&hoehe) +
                                             ";?;2;12346;Bitte pr\xFC"
                                             "fen;");
    EXPECT_EQ(PruefWarnungZahl, 1);
    EXPECT_EQ(PruefFehlerZahl, 0);
    EXPECT_EQ(ErsterFehlerNr, 0);

    // An empty value text removes the "%%".
    P_PruefMeldung(PruefWarnungCode, 'C', nullptr, false, "X", 50200, "", "", 0, -1, -1, -1, "");
    EXPECT_NE(PruefMeldungen.Strings(1).find(";X:;Die L\xE4nge  ist zu gro\xDF %%;"), std::string::npos)
        << PruefMeldungen.Strings(1);
}

TEST_F(Pruefmeldung, BestandenePruefungAendertNichts) {
    P_PruefMeldung(PruefFehlerCode, 'A', nullptr, true, "Rauchrohr", 50200, "1", "", 0, -1, -1, -1, "");
    P_PruefMeldung(PruefWarnungCode, 'A', nullptr, true, "Rauchrohr", 50200, "1", "", 0, -1, -1, -1, "");
    EXPECT_EQ(PruefMeldungen.Count(), 0);
    EXPECT_EQ(PruefFehlerZahl, 0);
    EXPECT_EQ(PruefWarnungZahl, 0);
    EXPECT_EQ(ErsterFehlerNr, 0);
}

TEST_F(Pruefmeldung, AutomatikZaehltNurFehler) {
    AutomatikLaeuft = true;
    P_PruefMeldung(PruefWarnungCode, 'A', nullptr, false, "Rauchrohr", 50200, "1", "", 0, -1, -1, -1, "");
    EXPECT_EQ(PruefWarnungZahl, 0);
    P_PruefMeldung(PruefFehlerCode, 'A', nullptr, false, "", 50300, "3 m", "", 5, -1, -1, -1, "");
    P_PruefMeldung(PruefFehlerCode, 'A', nullptr, false, "Rauchrohr", 50200, "1", "", 0, -1, -1, -1, "");
    EXPECT_EQ(PruefMeldungen.Count(), 0);
    EXPECT_EQ(PruefFehlerZahl, 2);
    EXPECT_EQ(ErsterFehlerNr, 50300);
    EXPECT_EQ(ErsterFehlerText, "Seite 5 3 m");
}

TEST_F(Pruefmeldung, ZweiWerteBleibenImListentextGanz) {
    // The fan-diameter check passes fan and outlet diameter as "200 mm|130 mm". The list
    // shows the singular part of its text column, so the sentence must not be cut at the
    // "|"; the shown value keeps it for the explanation's two parameters.
    Meldung(50212, "Der Durchmesser weicht ab (%%).");
    P_PruefMeldung(PruefWarnungCode, 'A', nullptr, false, "Ventilator", 50212, "200 mm|130 mm", "", 41, -1, -1,
                   -1, "");
    ASSERT_EQ(PruefMeldungen.Count(), 1);
    std::string rest = PruefMeldungen.Strings(0);
    std::string feld[16];
    for (std::string& f : feld) {
        const std::size_t p = rest.find(';');
        f = rest.substr(0, p);
        rest = p == std::string::npos ? std::string() : rest.substr(p + 1);
    }
    EXPECT_EQ(f_TextEinzahl(feld[7]), "Der Durchmesser weicht ab (200 mm, 130 mm).");
    EXPECT_EQ(feld[15], "200 mm|130 mm");
}

} // namespace
