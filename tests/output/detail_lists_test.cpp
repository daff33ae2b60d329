// The detailed protocol: the line writer and its headings, and the protocol a real
// calculation leaves of a one-boiler project (boiler_project.h: site at 200 m, a 24 kW gas
// boiler with 0.01978 kg/s of flue gas at 115 °C, a 2 m connecting piece of 130 mm and a
// 9 m chimney of 130 mm in a 200 mm shaft), held against the calculation's own results.
#include "calc/calc_state.h"
#include "calc/calculation_run.h"
#include "common/numbers.h"
#include "common/terminology.h"
#include "common/text_table.h"
#include "common/undefined.h"
#include "model/calc_data.h"
#include "model/element_numbering.h"
#include "model/flow_paths.h"
#include "model/project_record.h"
#include "output/details/formula_symbols.h"
#include "output/details/section_details.h"
#include "platform/rtl/strings.h"
#include "tests/output/details_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace ofenix;
using namespace calctest;

namespace {

class Detailwerte : public ofenix::testing::DetailTest {
  protected:
    void Berechnen() {
        ASSERT_TRUE(f_BerechnungAusfuehren(false, ""));
        ASSERT_EQ(ErgebnisseGueltig, 1);
    }

    static std::vector<std::string> Zellen(const std::string& zeile) {
        std::vector<std::string> z;
        std::size_t von = 1;
        while (true) {
            const std::size_t bis = zeile.find(';', von);
            z.push_back(zeile.substr(von, bis == std::string::npos ? std::string::npos : bis - von));
            if (bis == std::string::npos) return z;
            von = bis + 1;
        }
    }

    // The lines of list V under the heading `titel` (upper case, as written), up to the
    // next heading of a table.
    static std::vector<std::string> Tabelle(int V, const std::string& titel) {
        const std::vector<std::string> alle = Zeilen(V);
        std::vector<std::string> t;
        auto it = std::find(alle.begin(), alle.end(), "0" + titel);
        if (it == alle.end()) return t;
        for (it += 2; it < alle.end() && *it != "0="; ++it)
            t.push_back(*it);
        return t;
    }

    static int MitAnfang(int V, const std::string& anfang) {
        const std::vector<std::string> z = Zeilen(V);
        return static_cast<int>(
            std::count_if(z.begin(), z.end(), [&](const std::string& s) { return s.rfind(anfang, 0) == 0; }));
    }

    // The value of the row with that description and symbol; NaN when there is none, the
    // undefined value for "?".
    static double Wert(const std::vector<std::string>& zeilen, const std::string& beschreibung,
                       const std::string& symbol) {
        for (const std::string& z : zeilen) {
            const std::vector<std::string> c = Zellen(z);
            if (c.size() == 4 && c[0] == A(beschreibung) && c[1] == symbol) {
                if (c[3] == "?") return Undefiniert;
                return std::stod(rtl::StringReplace(c[3], ",", ".", rtl::rfReplaceAll));
            }
        }
        return std::nan("");
    }

    static int Anzahl(int V, const std::string& zeile) {
        const std::vector<std::string> z = Zeilen(V);
        return static_cast<int>(std::count(z.begin(), z.end(), zeile));
    }

    static std::string Symbol(int code) { return f_FormelZeichen(code, FormelNurSymbol); }
    static std::string Gross(const std::string& utf8) { return rtl::AnsiUpperCase(A(utf8)); }

    static const TBSystem& Block(int V) { return static_cast<const TBBloecke&>(BDaten->Block)[V]; }
};

TEST_F(Detailwerte, TheLineWriterFormatsMasksAndCollapsesRepeatedLines) {
    DetailFall = 5;
    P_DetailZeile({std::string("a"), std::string(), std::string("c"), std::string(), std::string()}, 0, {},
                  0);
    P_DetailZeile({std::int32_t{7}, true, false, 'm', 0.06}, 1, {}, 3);
    P_DetailZeile({std::string("Text|Texte"), Undefiniert, -2.25}, 1, {}, 9);
    // Value 10 has the code character "A"; the mask ignores its case.
    P_DetailZeile({1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0, 10.0}, 0, "13a", 1);
    P_DetailStrich(0);
    P_DetailStrich(0);
    EXPECT_EQ(Zeilen(5),
              (std::vector<std::string>{"0a;;c", "37;T;F;m;0,1", "9Text;?;-2,3", "11;3;10", "0-"}));

    // While the list has fewer than two lines a repeated line stays.
    DetailFall = 6;
    P_DetailStrich(0);
    P_DetailStrich(0);
    P_DetailStrich(0);
    EXPECT_EQ(Zeilen(6), (std::vector<std::string>{"0-", "0-"}));

    // Outside the 124 lists every line is dropped.
    for (int fall : {-1, 124}) {
        DetailFall = fall;
        P_DetailStrich(0);
        P_DetailTitel("Titel", 0);
    }
    int zeilen = 0;
    for (const rtl::TStringList& liste : DetailListen)
        zeilen += liste.Count();
    EXPECT_EQ(zeilen, 7);
}

TEST_F(Detailwerte, HeadingsAndTestModeNameTheCaseAndAddDecimals) {
    DetailFall = 4;
    P_DetailTitel(A("Fall|Fälle"), 0);
    P_DetailUeberschrift("Umgebung", 1);
    P_DetailZwischentitel("Werte", 2);
    // Of the two star lines after the title the second is dropped once the list has two lines.
    EXPECT_EQ(Zeilen(4), (std::vector<std::string>{"0*", "0*", "0FALL", "0*", "1=", "1UMGEBUNG", "1=", "2-",
                                                   "2Umgebung - Werte", "2-"}));

    TestModus = true;
    DetailFall = 7;
    P_DetailUeberschrift("Umgebung", 0);
    P_DetailZeile({std::string("Wert"), std::string(), std::string(), 0.06}, 1, {}, 0);
    P_DetailZeile({0.06, 0.123456}, 1, {}, 0);
    EXPECT_EQ(Zeilen(7),
              (std::vector<std::string>{"0=", "0FALL 7 - UMGEBUNG", "0=", "0Wert;;;0,06", "00,06;0,12346"}));

    // A failed heat-transfer step goes into list 1 in test mode only.
    P_DetailZeileMitAbschnitt("FEHLER in: Berechnet ", 7);
    TestModus = false;
    P_DetailZeileMitAbschnitt("FEHLER in: Berechnet ", 8);
    EXPECT_EQ(Zeilen(1), (std::vector<std::string>{"FEHLER in: Berechnet  A.7"}));
}

TEST_F(Detailwerte, ElementNumbersAndCaseTitles) {
    const std::pair<int, const char*> nummern[] = {
        {1, "1"}, {9, "9"}, {10, "A (10)"}, {12, "C (12)"}, {30, "U (30)"}};
    for (const auto& [n, text] : nummern)
        EXPECT_EQ(f_ElementNrText(n), text) << n;

    P_Kesselanlage(1);
    ASSERT_TRUE(f_RechneNachTeil1());
    EXPECT_EQ(f_FallTitel(0), A("Druckbedingung - Nennleistung - ohne Nebenluftvorrichtung"));
    EXPECT_EQ(f_FallTitel(2), A("Druckbedingung - Nennleistung - mit Nebenluftvorrichtung"));
    EXPECT_EQ(f_FallTitel(13),
              A("Temperaturbedingung - Kleinste Leistung - ohne Nebenluftvorrichtung - Vorhandener Zustand"));

    // Several boilers: the stage named is the one the case is calculated at.
    P_Kesselanlage(3);
    ASSERT_TRUE(f_RechneNachTeil2());
    EXPECT_EQ(f_FallTitel(0), A("Temperaturbedingung - Kleinste Leistung"));
    EXPECT_EQ(f_FallTitel(1), A("Druckbedingung - Nennleistung"));
    EXPECT_EQ(f_FallTitel(2), A("Druckbedingung - Kleinste Leistung"));
    EXPECT_EQ(f_FallTitel(3), "");
    EXPECT_NE(f_FallTitel(9).find(A("2: Temperaturbedingung, kleinste Leistung")), std::string::npos)
        << f_FallTitel(9);
    EXPECT_NE(f_FallTitel(12).find(A("3: Druckbedingung")), std::string::npos) << f_FallTitel(12);
    // Cases 4k + 2 and 4k + 3 run every heat generator but k.
    EXPECT_NE(f_FallTitel(14).find(A("3: außer Betrieb, die übrigen mit Nennleistung")), std::string::npos)
        << f_FallTitel(14);
    EXPECT_NE(f_FallTitel(7).find(A("1: außer Betrieb, die übrigen mit kleinster Leistung")), std::string::npos)
        << f_FallTitel(7);
}

TEST_F(Detailwerte, ACalculatedCaseLeavesSiteHeatGeneratorAndSectionRows) {
    P_Kesselanlage(1);
    Berechnen();
    const std::vector<std::string> z = Zeilen(0);
    ASSERT_GE(z.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(z.begin(), z.begin() + 4),
              (std::vector<std::string>{
                  "0TAB80;105;130;155", "0*",
                  "0" + Gross("DRUCKBEDINGUNG - NENNLEISTUNG - OHNE NEBENLUFTVORRICHTUNG"), "0*"}));

    // Site and outside air of the pressure condition.
    const std::vector<std::string> umgebung = Tabelle(0, "UMGEBUNG");
    EXPECT_EQ(umgebung[0], A("0Höhe über NN;H[@T+]geo[@T-];m;200"));
    EXPECT_EQ(umgebung[1], "0Gaskonstante der Luft;R[@T+]L[@T-];J/kgK;288");
    EXPECT_EQ(Wert(umgebung, "Strömungssicherheitsbeiwert", Symbol(19020)), 1.5);
    EXPECT_NEAR(Wert(umgebung, "Außenlufttemperatur", Symbol(20070)), 15, 1e-9);
    EXPECT_NEAR(Wert(umgebung, "Luftdruck außen", Symbol(16090)), 94700, 100);
    EXPECT_NEAR(Wert(umgebung, "Dichte der Außenluft", Symbol(18060)), 1.142, 0.005);

    // The boiler at nominal output.
    const TBSystem& b = Block(0);
    const std::vector<std::string> kessel = Tabelle(0, rtl::AnsiUpperCase(f_TextEinzahl(Tst[2243])) + " 1");
    ASSERT_FALSE(kessel.empty());
    EXPECT_EQ(Wert(kessel, "Abgasmassenstrom", "m"), 19.8);
    EXPECT_EQ(Wert(kessel, "CO2-Gehalt", Symbol(3120)), 5.7);
    EXPECT_EQ(Wert(kessel, "Abgastemperatur", Symbol(20190)), 115);
    EXPECT_GT(b.Werz[1].Zugbedarf[2], 0);
    EXPECT_DOUBLE_EQ(Wert(kessel, "Zugbedarf", Symbol(16170)), f_Gerundet(1, b.Werz[1].Zugbedarf[2]));
    EXPECT_EQ(Wert(kessel, "Querschnittsfläche je Zug", Symbol(1060)), 132.7);
    EXPECT_NE(std::find(kessel.begin(), kessel.end(), "3Aufstellraum;;;1"), kessel.end());

    // The connecting piece: geometry and the cooling on its way to the chimney (95.6 °C by
    // the hand estimate of the pressure case).
    const int S = f_AKIndexScho(1), V = f_AKIndexVerb(1);
    const std::vector<std::string> verb = Tabelle(0, Gross("VERBINDUNGSSTÜCK ABSCHNITT 1"));
    ASSERT_FALSE(verb.empty());
    EXPECT_EQ(Wert(verb, "Hydraulischer Durchmesser", Symbol(4020)), 130);
    EXPECT_EQ(Wert(verb, "Länge", "L"), 2);
    EXPECT_EQ(Wert(verb, "Höhendifferenz", "H"), 1);
    EXPECT_EQ(Wert(verb, "Abgasmassenstrom", "m"), 19.8);
    EXPECT_EQ(Wert(verb, "Temperatur am Eintritt", Symbol(20010)), 115);
    EXPECT_NEAR(Wert(verb, "Temperatur am Austritt", Symbol(20020)), 95.6, 1);
    const TBSegment& sv = b.Seg[Abschnitttabelle[V].Segment[1]];
    EXPECT_DOUBLE_EQ(Wert(verb, "Unterdruck", Symbol(16190)), f_Gerundet(2, sv.PZVorh));

    // The chimney shows the values its results were taken from: the mean velocity of the
    // pressure condition and 47.3 °C at the outlet.
    const std::vector<std::string> scho =
        Tabelle(0, rtl::AnsiUpperCase(f_TextEinzahl(Tst[1825]) + " " + f_TextEinzahl(Tst[91])) + " 1");
    ASSERT_FALSE(scho.empty());
    EXPECT_DOUBLE_EQ(Wert(scho, "Mittlere Geschwindigkeit", Symbol(23050)), b.WM[S]);
    EXPECT_NEAR(Wert(scho, "Mittlere Geschwindigkeit", Symbol(23050)), 1.58, 0.05);
    EXPECT_NEAR(Wert(scho, "Abgastemperatur", Symbol(20090)), 47.3, 1);
    EXPECT_GT(Wert(scho, "Auftrieb ab Einführung", Symbol(16060)), 0);
    // Every section ends with its upper end.
    EXPECT_EQ(Anzahl(0, A("0Abgasl. Abschnitt 1 - Oberes Ende des Abschnitts")) +
                  Anzahl(0, A("0Verbindungsstück Abschnitt 1 - Oberes Ende des Abschnitts")),
              2);

    // Smallest output in list 1, nothing for the cases not calculated.
    ASSERT_FALSE(Zeilen(1).empty());
    EXPECT_EQ(Zeilen(1)[2], "0" + Gross("DRUCKBEDINGUNG - KLEINSTE LEISTUNG - OHNE NEBENLUFTVORRICHTUNG"));
    const double klein =
        Wert(Tabelle(1, rtl::AnsiUpperCase(f_TextEinzahl(Tst[2243])) + " 1"), "Abgasmassenstrom", "m");
    EXPECT_DOUBLE_EQ(klein, f_Gerundet(1, 1000 * Block(1).Werz[1].Massenstrom[1]));
    EXPECT_LT(klein, 19.8);
    // Every calculated case has its list, the others none.
    for (int fall = 0; fall <= DetailListenMax; ++fall)
        EXPECT_EQ(DetailListen[fall].Count() > 0, Berechnet(fall)) << fall;
    // A case without a secondary-air device ends with the tab line of its table.
    EXPECT_EQ(Zeilen(0).back(), "0TAB80;105;130;155");
}

TEST_F(Detailwerte, BelowDetailLevel10NothingIsWritten) {
    P_Kesselanlage(1);
    for (int stufe : {9, 13}) {
        UserCfg.DetailStufe.Nr = stufe;
        EXPECT_EQ(CalcServices().DetailwerteAktiv(), stufe >= 10);
        P_ErgebnisVerwerfen();
        Berechnen();
        int zeilen = 0;
        for (const rtl::TStringList& liste : DetailListen)
            zeilen += liste.Count();
        if (stufe < 10)
            EXPECT_EQ(zeilen, 0);
        else
            EXPECT_GT(DetailListen[0].Count(), 100);
    }
    // A new run starts with empty lists.
    const int vorher = DetailListen[0].Count();
    P_ErgebnisVerwerfen();
    Berechnen();
    EXPECT_EQ(DetailListen[0].Count(), vorher);
}

TEST_F(Detailwerte, TheSecondaryAirDeviceHasItsTableInTheCasesWithIt) {
    P_Kesselanlage(1);
    TKonzepE& k = EDaten->KonzepE;
    k.NLVVorh.Wert = 2;
    k.NLV.EinbauOrt.Nr = 1; // in connecting piece 1
    k.NLV.EinbauAbsNr.Nr = 1;
    k.NLV.Gruppe.Nr = 1;
    Eingeben(k.NLV.PNL, 10);
    Berechnen();
    ASSERT_TRUE(Block(2).VarArt1);
    const std::string titel = "0" + Gross("NEBENLUFT");
    EXPECT_EQ(Anzahl(0, titel), 0);
    EXPECT_EQ(Anzahl(1, titel), 0);
    EXPECT_EQ(Zeilen(2)[2], "0" + Gross("DRUCKBEDINGUNG - NENNLEISTUNG - MIT NEBENLUFTVORRICHTUNG"));
    const std::vector<std::string> nl = Tabelle(2, Gross("NEBENLUFT"));
    ASSERT_EQ(nl.size(), 14u);
    EXPECT_EQ(nl[0], "0Kennlinienbeiwert;a[@T+]0[@T-];Pa;10");
    // The device lets air in and the boiler's flue gas arrives before it.
    EXPECT_GT(Wert(nl, "Nebenluftmassenstrom", Symbol(13020)), 0);
    EXPECT_EQ(nl[5], "9;m[@T+]vor NL[@T-];g/s;19,8");
    EXPECT_EQ(Zellen(nl[7])[0], "NLV.PZ");
    EXPECT_DOUBLE_EQ(Wert(nl, "NLV.PZ", Symbol(16190)), f_Gerundet(1, Block(2).NLV.PZVorh));
}

TEST_F(Detailwerte, ANegativeDraughtRequirementShowsAsDeliveryPressure) {
    P_Kesselanlage(1);
    Berechnen();
    BDaten->Block[0].Werz[1].Zugbedarf[2] = -12.5;
    P_DetailListenLeeren();
    P_DetailwerteAusgeben(0);
    const std::vector<std::string> kessel = Tabelle(0, rtl::AnsiUpperCase(f_TextEinzahl(Tst[2243])) + " 1");
    EXPECT_EQ(Wert(kessel, "Förderdruck", Symbol(16172)), 12.5);
    EXPECT_TRUE(std::isnan(Wert(kessel, "Zugbedarf", Symbol(16170))));
}

TEST_F(Detailwerte, ElementsWithoutFlowAreLeftOutAndSplitSectionsAreNumbered) {
    P_Kesselanlage(1);
    Berechnen();
    const int S = f_AKIndexScho(1), V = f_AKIndexVerb(1);
    const std::string verb = "0" + Gross("VERBINDUNGSSTÜCK ABSCHNITT 1");
    const std::string verbEnde = A("0Verbindungsstück Abschnitt 1 - Oberes Ende des Abschnitts");
    ASSERT_EQ(Anzahl(0, verb), 1);

    // A tolerance-equal flow writes no element, but its section keeps its upper end (under the
    // table heading written last, that of the heat generator).
    BDaten->Block[0].Seg[Abschnitttabelle[V].Segment[1]].Massenstrom = 1e-10;
    // Three elements of the chimney are counted in its headings.
    TAbschnittEintrag& e = Abschnitttabelle[S];
    ASSERT_EQ(e.AnzahlSeg, 1);
    e.AnzahlSeg = 3;
    e.Segment[2] = e.Segment[3] = e.Segment[1];
    P_DetailListenLeeren();
    P_DetailwerteAusgeben(0);
    EXPECT_EQ(Anzahl(0, verb), 0);
    EXPECT_EQ(Anzahl(0, verbEnde), 0);
    EXPECT_EQ(MitAnfang(0, "0" + f_TextEinzahl(Tst[2243]) + " 1 - " + A("Oberes Ende des Abschnitts")), 1);
    const std::string scho =
        rtl::AnsiUpperCase(f_TextEinzahl(Tst[1825]) + " " + f_TextEinzahl(Tst[91])) + " 1";
    for (const char* k : {" / 1", " / 2", " / 3"})
        EXPECT_EQ(Anzahl(0, "0" + scho + k), 1) << k;
}

TEST_F(Detailwerte, TheAirSideOfTheGapShowsFullRowsOnlyOnAnAirPath) {
    P_Kesselanlage(1);
    Berechnen();
    const int S = f_AKIndexScho(1);
    TAbschnittEintrag& e = Abschnitttabelle[S];
    ASSERT_EQ(e.Luftraumart, 1); // the pipe in its shaft
    const int g = e.Segment[1];
    ASSERT_FALSE(f_AbschnittImStroemungsweg('S', S));
    TBSegment& luft = BDaten->Block[0].LuftSeg[g];
    luft.Massenstrom = 0.02;
    luft.WM[0] = 0.5;
    const std::string ringspalt = A("Abgasl. Abschnitt 1 - Ringspalt");

    auto luftseite = [&] {
        P_DetailListenLeeren();
        P_DetailwerteAusgeben(0);
        const std::vector<std::string> z = Zeilen(0);
        auto it = std::find(z.begin(), z.end(), "0" + ringspalt);
        std::vector<std::string> t;
        if (it == z.end()) return t;
        for (it += 2; it != z.end() && *it != A("0Abgasl. Abschnitt 1 - Oberes Ende des Abschnitts"); ++it)
            t.push_back(*it);
        return t;
    };

    // Off every air path: the flow arrangement and the cross-section rows only.
    std::vector<std::string> t = luftseite();
    ASSERT_EQ(t.size(), 7u) << (t.empty() ? "" : t[0]);
    EXPECT_EQ(Zellen(t[0])[0], "Luftzufuhr");
    EXPECT_EQ(Zellen(t[1])[0], A("Anzahl der Züge"));
    EXPECT_EQ(Zellen(t[5])[0], "Formbeiwert");

    // On the boiler's air path and reached by the air pass: state and pressure terms too.
    Stroemungswege[1].Luftweg.Element[1] = S;
    Stroemungswege[1].Luftweg.Art[1] = 'S';
    Knotentabellen.Luft[g].LuftGegangen = 1;
    t = luftseite();
    EXPECT_EQ(Wert(t, "Luftmassenstrom", "m"), 20);
    EXPECT_EQ(Wert(t, "Mittlere Geschwindigkeit", Symbol(23050)), 0.5);
    EXPECT_FALSE(std::isnan(Wert(t, "Widerstandsbeiwert am Eintritt", Symbol(26040))));
    EXPECT_FALSE(std::isnan(Wert(t, "Prüfwert der Luftseite", Symbol(19070))));

    // Without an air space the section has no air side.
    e.Luftraumart = -1;
    P_DetailListenLeeren();
    P_DetailwerteAusgeben(0);
    EXPECT_EQ(Anzahl(0, "0" + ringspalt), 0);
    EXPECT_EQ(MitAnfang(0, "0Luftzufuhr;"), 0);
}

// Air ducts of two installation rooms: the ducts of each combustion-air record follow its
// offset in the segment table, room 1 with one duct, room 2 with two.
TEST_F(Detailwerte, AirDuctTablesTakeEachRoomsOwnDucts) {
    EDaten->E2B.WARaumEN = 2;
    EDaten->LvbE[1].LKSubAbs[3].Nr = 1;
    EDaten->LvbE[2].LKSubAbs[3].Nr = 2;
    LuftElementBasis[1] = 100;
    LuftElementBasis[2] = 101;
    TBSystem& b = BDaten->Block[0];
    for (int j = 1; j <= 3; ++j) {
        TAbschnittEintrag& e = Abschnitttabelle[100 + j];
        e.Art = 'L';
        e.AnzahlSeg = 1;
        e.Segment[1] = 10 + j;
        b.LuftGeo[100 + j].A = 0.01 * j;
        b.LuftSeg[10 + j].Massenstrom = 0.01 + 0.001 * j;
        b.LuftSeg[10 + j].SE = 1.2;
    }
    TKonzepE& k = EDaten->KonzepE;
    k.Luftversorgung.Nr = 2;
    DetailFall = 0;

    for (int fuehrung : {23, 24}) {
        k.Luftfuehrung.Nr = fuehrung;
        P_DetailListenLeeren();
        P_DetailLuftleitungen();
        std::vector<std::string> titel;
        std::vector<double> massenstrom, flaeche;
        for (const std::string& z : Zeilen(0)) {
            const std::vector<std::string> c = Zellen(z);
            if (z.rfind("0" + Gross("LUFTLEITUNG ABSCHNITT"), 0) == 0) titel.push_back(z);
            if (c.size() == 4 && c[0] == "Luftmassenstrom") massenstrom.push_back(std::stod(c[3]));
            if (c.size() == 4 && c[1] == Symbol(1060)) flaeche.push_back(std::stod(c[3]));
        }
        const std::string t = "0" + Gross("LUFTLEITUNG ABSCHNITT ");
        EXPECT_EQ(titel, (std::vector<std::string>{t + "1", t + "1", t + "2"})) << fuehrung;
        EXPECT_EQ(massenstrom, (std::vector<double>{11, 12, 13})) << fuehrung;
        EXPECT_EQ(flaeche, (std::vector<double>{100, 200, 300})) << fuehrung;
        EXPECT_EQ(Anzahl(0, A("0Strömungssicherheitsbeiwert;S[@T+]E[@T-];;1,2")), 3);
    }

    // Other air routings have no ducts to show.
    k.Luftfuehrung.Nr = 22;
    P_DetailListenLeeren();
    P_DetailLuftleitungen();
    EXPECT_EQ(DetailListen[0].Count(), 0);
}

TEST_F(Detailwerte, SeveralBoilersShowTheirCurvesAndActualValues) {
    P_Kesselanlage(2);
    Berechnen();
    ASSERT_TRUE(f_RechneNachTeil2());
    const TBSystem& b = Block(0);
    ASSERT_EQ(b.VarLaststufe, 1);
    EXPECT_EQ(Zeilen(0)[2], "0" + Gross("TEMPERATURBEDINGUNG - KLEINSTE LEISTUNG"));
    for (int n = 1; n <= 2; ++n) {
        const std::vector<std::string> kessel =
            Tabelle(0, rtl::AnsiUpperCase(f_TextEinzahl(Tst[2243])) + " " + std::to_string(n));
        ASSERT_FALSE(kessel.empty()) << n;
        // The curves of both stages, nominal output first.
        const TKennlinie& k = EDaten->WerzE[f_WerzSatz(n)].Kennlinie;
        const std::vector<std::string> b2 = Zellen(kessel[6]);
        ASSERT_EQ(b2.size(), 5u);
        EXPECT_EQ(b2[0], A("Kennlinienbeiwerte b2"));
        EXPECT_DOUBLE_EQ(std::stod(rtl::StringReplace(b2[1], ",", ".", rtl::rfReplaceAll)),
                         f_Gerundet(1, k.bi[2][2].Wert));
        // The values of the case's stage, and what the boiler actually does in the system.
        EXPECT_DOUBLE_EQ(Wert(kessel, "Abgasmassenstrom", "m"),
                         f_Gerundet(1, 1000 * b.Werz[n].Massenstrom[1]));
        EXPECT_DOUBLE_EQ(Wert(kessel, "Abgasmassenstrom", Symbol(13050)),
                         f_Gerundet(1, 1000 * b.Iter[n].Massenstrom));
        EXPECT_DOUBLE_EQ(Wert(kessel, "Verhältnis tatsächlicher zu Nenn-Abgasmassenstrom", Symbol(17030)),
                         f_Gerundet(3, b.Iter[n].Lastverhaeltnis));
        EXPECT_GT(Wert(kessel, "Abgastemperatur", Symbol(20200)), 15);
    }
}

} // namespace
