// Result scripts: the row builders and the verdict fold, the scripts of a one-appliance and
// of a several-appliance calculation over prepared result blocks, and the pressure row of
// the printout.
#include "calc/result_detail.h"
#include "calc/result_kinds.h"
#include "calc/script_lines.h"
#include "calc/script_multi.h"
#include "calc/script_single.h"

#include "calc/calc_state.h"
#include "calc/flow_network.h"
#include "common/common_services.h"
#include "common/numbers.h"
#include "common/text_table.h"
#include "common/undefined.h"
#include "components/component_services.h"
#include "components/calculation_variants.h"
#include "model/calc_data.h"
#include "model/common_data.h"
#include "model/element_numbering.h"
#include "model/project_record.h"
#include "model/user_config.h"
#include "model/value_texts.h"
#include "tests/calc/calc_fixture.h"
#include "tests/model/flue_concept.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using namespace ofenix;
using namespace calctest;
using modeltest::P_Konzept;

namespace {

const std::string Grad = "\xB0"
                         "C";

// Every text-table entry reads "T" and its index, every formula symbol "F" and its code
// ("|d" with the description), so each field shows where it came from.
class Skripte : public Rechnung {
  protected:
    void SetUp() override {
        Rechnung::SetUp();
        P_CommonServicesStandard();
        P_ComponentServicesStandard();
        GesicherteTexte = *Tst;
        for (long i = 0; i <= TextTabelleLetzter; ++i)
            Tst[i] = "T" + std::to_string(i);
        ComponentServices().FormelZeichen = [](int code, bool beschreibung) {
            return "F" + std::to_string(code) + (beschreibung ? "|d" : "");
        };
        UserCfg.Sprache.Nr = 1;
        EDaten->KonzepE.HausIndustrie.Nr = 1; // domestic
        Meldung(92100, "erfuellt nach %%");
        Meldung(92102, "nicht erfuellt nach %%");
        Meldung(92110, "erfuellt nach %%, Gutachten");
        Meldung(92112, "nicht erfuellt nach %%, Gutachten");
    }
    void TearDown() override {
        *Tst = GesicherteTexte;
        P_CommonServicesStandard();
        P_ComponentServicesStandard();
        Rechnung::TearDown();
    }

    // Heat generators 1..n on their records, all connected.
    static void Waermeerzeuger(int n) {
        TE2B& e2b = EDaten->E2B;
        e2b.WerzEN = n;
        for (int k = 1; k <= n; ++k) {
            e2b.WerzES[k].Text = std::string(1, f_ZahlZeichen(k));
            EDaten->WerzIstAngeschlossen[k].Wert = 2;
        }
    }

    static TBSystem& B(int V) { return BDaten->Block[V]; }

    static std::vector<std::string> Zeilen(const rtl::TStringList& liste) {
        std::vector<std::string> z;
        for (int i = 0; i < liste.Count(); ++i)
            z.push_back(liste.Strings(i));
        return z;
    }

    // The first field of every line.
    static std::vector<std::string> Arten(const rtl::TStringList& liste) {
        std::vector<std::string> a;
        for (const std::string& z : Zeilen(liste))
            a.push_back(z.substr(0, z.find(';')));
        return a;
    }

    static bool Enthaelt(const rtl::TStringList& liste, const std::string& zeile) {
        return liste.IndexOf(zeile) >= 0;
    }

    // The line after the first one equal to `zeile`, empty when none.
    static std::string Naechste(const rtl::TStringList& liste, const std::string& zeile) {
        const int i = liste.IndexOf(zeile);
        return i >= 0 && i + 1 < liste.Count() ? liste.Strings(i + 1) : std::string();
    }

    static bool BemerkungDa(int slot, std::int64_t nr) {
        const THinweis& h = Bemerkungen[slot];
        for (int i = 1; i <= h.Anzahl; ++i)
            if (h.MeldungNr[i] == nr) return true;
        return false;
    }
    static std::string BemerkungParameter(int slot, std::int64_t nr) {
        const THinweis& h = Bemerkungen[slot];
        for (int i = 1; i <= h.Anzahl; ++i)
            if (h.MeldungNr[i] == nr) return h.Parameter[i];
        return "(none)";
    }

  private:
    rtl::Array<std::string, 0, TextTabelleLetzter> GesicherteTexte;
};

// --- Row builders and the fold ---------------------------------------------------------

TEST(ErgebnisKombinieren, FaltungDerCodes) {
    struct {
        std::vector<std::int32_t> Codes;
        std::int32_t Soll;
    } faelle[] = {
        {{2, 1, -3, 2}, -1}, // any failure gives -1
        {{0, 0}, 0},         // nothing judged
        {{0, 3, 1}, 3},      // the first non-zero code
        {{-3}, -3},          // a first failure keeps its strength
        {{-2, 3}, -2},       // a later met code does not lift a failure
        {{1, -1, 2}, -1},    {{}, 0},
    };
    for (const auto& f : faelle) {
        std::int32_t z = 0;
        for (std::int32_t c : f.Codes)
            z = f_ErgebnisKombinieren(z, c);
        EXPECT_EQ(z, f.Soll) << testing::PrintToString(f.Codes);
    }
}

TEST_F(Skripte, BedingungsZeileUndWerteZeile) {
    TWertPaar w;
    w[0] = 3.25;
    w[1] = 12.5;
    struct {
        std::int32_t Code0, Code1;
        bool MitTeillast;
        std::int32_t ZustandVorher;
        std::string Zeile;
        std::int32_t Zustand;
    } faelle[] = {
        {1, 2, false, 0, "G;Druck;;PZ;Pa;12,5;#2;", 2},
        {-3, 2, true, 0, "G;Druck;;PZ;Pa;12,5;#2;3,25;#-3", -1},
        // A smallest-output code of 0 leaves its column empty.
        {0, -1, true, 2, "G;Druck;;PZ;Pa;12,5;#-1;", -1},
        // Nominal load not judged: the not-calculated text, nothing folded, whatever code 0.
        {-3, 0, true, 2, "G;Druck;;PZ;Pa;t655", 2},
    };
    for (const auto& f : faelle) {
        TCodePaar c;
        c[0] = f.Code0;
        c[1] = f.Code1;
        std::int32_t z = f.ZustandVorher;
        EXPECT_EQ(P_BedingungsZeile("Druck", "PZ", "Pa", w, c, f.MitTeillast, z), f.Zeile);
        EXPECT_EQ(z, f.Zustand) << f.Zeile;
    }
    w[0] = Undefiniert;
    EXPECT_EQ(P_WerteZeile("T", "S", "m/s", w, true), "G;T;;S;m/s;12,5;;?");
    EXPECT_EQ(P_WerteZeile("T", "", "", w, false), "G;T;;;;12,5;;");
    EXPECT_EQ(P_ErgebnisZeileKopf("C", "S", "Pa"), "G;C;;S;Pa;");
}

TEST_F(Skripte, ElementZeilenMitWertenUndTexten) {
    std::int32_t z = 0;
    const std::array<double, 3> werte{1.5, Undefiniert, -2};
    EXPECT_EQ(P_ElementWerteZeile("K", true, werte, z, -2), "G;K;;1,5;?;-2;#-2");
    EXPECT_EQ(z, -2);
    z = 0;
    EXPECT_EQ(P_ElementWerteZeile("K", false, werte, z, -2), "G;K;;");
    EXPECT_EQ(z, 0);
    const std::array<std::string, 3> texte{"a", "", "c"};
    EXPECT_EQ(P_ElementTexteZeile("K", true, texte, z, 1), "G;K;;a;;c;#1");
    EXPECT_EQ(z, 1);
}

TEST_F(Skripte, ElementCodeZeileBlendetAusUndFiltert) {
    P_Konzept({{104, 0}}, 4); // 4 heat generators, 4 chimney sections
    Waermeerzeuger(4);
    EDaten->WerzIstAngeschlossen[3].Wert = 1;
    for (int s = 1; s <= 4; ++s)
        B(0).WM[s] = 2;
    B(0).WM[2] = 0; // no flow in section 2

    const std::array<std::int32_t, 5> sections{0, 1, -2, 3, -3}; // index = section
    struct {
        std::string Filter;
        std::string Zeile;
        std::int32_t Zustand;
    } faelle[] = {
        {"", "G;C;;#1;;#3;#-3;", -1},
        // Only section 3 passes: the others stay empty and their codes do not count.
        {"3", "G;C;;;;#3;;", 3},
        {"41", "G;C;;#1;;;#-3;", -1},
    };
    for (const auto& f : faelle) {
        std::int32_t z = 0;
        EXPECT_EQ(P_ElementCodeZeile("C", sections, f.Filter, z, "S1234", 0), f.Zeile) << f.Filter;
        EXPECT_EQ(z, f.Zustand) << f.Filter;
    }

    // Heat generator 3 is not connected: an empty cell, its code not folded.
    const std::array<std::int32_t, 4> werz{2, 0, -3, 1};
    std::int32_t z = 0;
    EXPECT_EQ(P_ElementCodeZeile("W", werz, "", z, "W1234", 1), "G;W;;#2;;;#1;");
    EXPECT_EQ(z, 2);
}

TEST_F(Skripte, ElementCodeZeileZeigtBeiVielenWaermeerzeugernNurDasVorzeichen) {
    P_Konzept({{111, 0}}, 1);
    Waermeerzeuger(11);
    std::array<std::int32_t, 11> codes{};
    codes[0] = -3;
    codes[1] = 2;
    std::int32_t z = 0;
    EXPECT_EQ(P_ElementCodeZeile("W", codes, "", z, "W" + modeltest::E({1, 2, 3}), 1), "G;W;;#-1;#1;;");
    EXPECT_EQ(z, -3) << "the verdict takes the full code";

    P_Konzept({{110, 0}}, 1); // ten heat generators: full codes
    z = 0;
    EXPECT_EQ(P_ElementCodeZeile("W", codes, "", z, "W" + modeltest::E({1, 2}), 1), "G;W;;#-3;#2;");
}

TEST_F(Skripte, GutachtenZeilen) {
    struct {
        std::int32_t Zustand;
        bool MitNummer;
        std::vector<std::string> Zeilen;
    } faelle[] = {
        {0, true, {"*DL1"}},
        {2, true, {"*DL1", "*DT;;#+1;erfuellt nach L1311/0", "$T_92100"}},
        {-1, false, {"*DL1", "*DT;;#-1;nicht erfuellt nach L1311/0"}},
    };
    P_Konzept({{101, 0}}, 1);
    AktComData3.BerEfbAlsEfb.Nr = 2;
    for (const auto& f : faelle) {
        ErgebnisListen[7].Zusammenfassung.Clear();
        ErgebnisZustand[7] = f.Zustand;
        P_GutachtenZeilen(7, f.MitNummer);
        EXPECT_EQ(Zeilen(ErgebnisListen[7].Zusammenfassung), f.Zeilen);
    }
    // An appliance of category 100 needs an expert assessment.
    Waermeerzeuger(1);
    EDaten->WerzE[1].Kategorie.Nr = 100;
    ErgebnisListen[7].Zusammenfassung.Clear();
    ErgebnisZustand[7] = -2;
    P_GutachtenZeilen(7, true);
    EXPECT_EQ(
        Zeilen(ErgebnisListen[7].Zusammenfassung),
        (std::vector<std::string>{"*DL1", "*DT;;#-1;nicht erfuellt nach L1311/0, Gutachten", "$T_92112"}));
}

TEST_F(Skripte, SKVHinweis) {
    BDaten->SKVText[1] = "120 m3/h";
    BDaten->SKVText[2] = "150 m3/h";
    struct {
        int Sprache, Bereich;
        std::int64_t Nr;
        std::string Parameter;
    } faelle[] = {
        {1, 1, 92510, "120 m3/h;150 m3/h"},
        {1, 2, 92512, "120 m3/h;150 m3/h"},
        {2, 1, 92500, ""},
        {2, 2, 92502, ""},
        {1, 0, 0, ""},
    };
    for (const auto& f : faelle) {
        P_BemerkungenLoeschen();
        BemerkungenNeu = false;
        UserCfg.Sprache.Nr = f.Sprache;
        BDaten->SKVBereich = f.Bereich;
        P_SKVHinweisMelden();
        SCOPED_TRACE(std::to_string(f.Sprache) + "/" + std::to_string(f.Bereich));
        if (f.Nr == 0) {
            EXPECT_EQ(Bemerkungen[0].Anzahl, 0);
            EXPECT_FALSE(BemerkungenNeu);
            continue;
        }
        for (int slot : {0, 13, 40})
            EXPECT_EQ(BemerkungParameter(slot, f.Nr), f.Parameter);
        EXPECT_TRUE(BemerkungenNeu);
    }
}

TEST_F(Skripte, FallTexteNachAnzahlDerWaermeerzeuger) {
    P_Konzept({{101, 0}}, 1);
    EXPECT_EQ(P_TextFallAlle(0), "T167");
    EXPECT_EQ(P_TextFallA(0), "T168");
    EXPECT_EQ(P_TextFallB(0), "T164");
    P_Konzept({{102, 1}}, 1);
    Tst[169] = "alle|jeder";
    EXPECT_EQ(P_TextFallAlle(1), "alle");
    EXPECT_EQ(P_TextFallAlle(2), "jeder");
    EXPECT_EQ(P_TextFallA(0), "T170");
    EXPECT_EQ(P_TextFallB(0), "T165");
}

// --- One heat generator ------------------------------------------------------------------

class EinzelSkript : public Skripte {
  protected:
    void SetUp() override {
        Skripte::SetUp();
        P_Konzept({{101, 0}}, 2); // chimney sections 1 (Eu) and 2 (Eo)
        AktComData3.BerEfbAlsEfb.Nr = 2;
        Waermeerzeuger(1);
        // Nominal load (block 0) and smallest output (block 1).
        for (int V : {0, 1}) {
            TBSystem& b = B(V);
            const double d = V == 0 ? 0 : 1;
            b.ErgDruck[1] = 12.5 - d;
            b.ErgDruckCode[1] = 2;
            b.ErgUnterdruckRaum[1] = 3 - d;
            b.ErgUnterdruckRaumCode[1] = 1;
            b.ErgTemperatur[2] = 4 - d;
            b.ErgTemperaturCode[2] = 1;
            b.PZ[1] = 20 - d;
            b.PZe[1] = 7 - d;
            b.TOb[2] = 400 - d;
            b.TIob[2] = 330 - d;
            b.TIob[1] = 350 - d;
            b.TG[2] = 320;
            b.TP[2] = 318;
            b.WM[2] = 2.5 - d;
            b.PLZuluft = 4.04 - d;
        }
    }

    static void MitKleinsterLeistung() {
        EDaten->WerzE[1].QNminAngegeben.Wert = 2;
        AktComData3.BerAuchMinLast.Wert = 2;
    }

    static const rtl::TStringList& Z() { return ErgebnisListen[0].Zusammenfassung; }
    static const rtl::TStringList& D() { return ErgebnisListen[0].Detail; }
};

TEST_F(EinzelSkript, ErfuellteDruckbedingung) {
    P_ErgebnisTexteEinzel();

    EXPECT_EQ(Arten(Z()), (std::vector<std::string>{"$Beg2",
                                                    "$Tab0|37.5|50",
                                                    "$Lin1",
                                                    "KL0",
                                                    "$Bedingung", // head
                                                    "G",
                                                    "$Druckbedingung",
                                                    "G",
                                                    "$UnterdruckZumAufstellraum",
                                                    "Y", // pressure
                                                    "G",
                                                    "$Temperaturbedingung",
                                                    "Y", // temperature
                                                    "$Lin0",
                                                    "$",
                                                    "$End", //
                                                    "$Beg2",
                                                    "$Zusatzinformation",
                                                    "$",
                                                    "$Lin1",
                                                    "Y",
                                                    "G",
                                                    "$Abgasanlage",
                                                    "Y",
                                                    "G",
                                                    "G",
                                                    "$Abgasgeschwindigkeit",
                                                    "U", // additional
                                                    "V",
                                                    "$Lin0",
                                                    "$",
                                                    "*DL1",
                                                    "*DT",
                                                    "$T_92100",
                                                    "$",
                                                    "$End"})); // assessment
    EXPECT_EQ(Z().Strings(3), "KL0;[@F+]T327;;T775;T627;[@F+]T1416");
    EXPECT_EQ(Z().Strings(4), "$Bedingung;K;;;$FormelzeichenAbk;$Einheit;$Vollast");
    EXPECT_EQ(Z().Strings(5), "G;T555;;F16220;Pa;12,5;#2;");
    EXPECT_EQ(Z().Strings(6), "$Druckbedingung;G;T555;;F16220;Pa;12,5;#2;");
    EXPECT_EQ(Z().Strings(7), "G;T2091;;F16210;Pa;3;#1;");
    EXPECT_EQ(Z().Strings(10), "G;T2000;;F20044;" + Grad + ";4;#1;");
    EXPECT_EQ(Z().Strings(25), "G;T40;;F23050;m/s;2,5;;");
    EXPECT_EQ(Z().Strings(32), "*DT;;#+1;erfuellt nach L1311/0");
    EXPECT_EQ(ErgebnisZustand[0], 2);
    EXPECT_EQ(BDaten->ErgFlagTaupunkt, 0);
    EXPECT_EQ(BDaten->ErgFlagFrost, 0);

    // Detail rows: the first two have no export twin.
    EXPECT_EQ(D().Strings(2), "$Detailergebnis;H");
    EXPECT_EQ(D().Strings(5), "KL0;[@F+]T395;;T775;T627;[@F+]T1416");
    EXPECT_EQ(D().Strings(6), "$Bezeichnung;K;;;$FormelzeichenAbk;$Einheit;$Vollast");
    EXPECT_EQ(D().Strings(7), "G;T2087;;F16190;Pa;20;;");
    EXPECT_EQ(D().Strings(8), "G;T1467;;F16240;Pa;7;;");
    EXPECT_EQ(Naechste(D(), "G;T1495;;F20100;" + Grad + ";127;;"),
              "$ObereAbgastemperatur;G;T1495;;F20100;" + Grad + ";127;;");
    EXPECT_TRUE(Enthaelt(D(), "G;T893;;F20030;" + Grad + ";47;;"));
    EXPECT_TRUE(Enthaelt(D(), "$NotwendigerFoerderdruckZuluftAbk;G;T1466;;F16015;Pa;4;;"));
    EXPECT_EQ(D().Strings(D().Count() - 1), "$End");

    // The export summary of the first offered kind.
    const TExportZusammenfassung& x = BDaten->Export;
    EXPECT_EQ(x.ExpErgArt, 0);
    EXPECT_FALSE(x.ExpMinLast);
    EXPECT_DOUBLE_EQ(x.ExpPZ.B, 20);
    EXPECT_DOUBLE_EQ(x.ExpTOb.B, 127);
    EXPECT_DOUBLE_EQ(x.ExpTIrb.B, 77);
    EXPECT_DOUBLE_EQ(x.ExpPL.B, 4);
    EXPECT_DOUBLE_EQ(x.ExpPL.A, 3);

    // No smallest-output stage: remark 92306 to every kind, not marked new.
    EXPECT_TRUE(BemerkungDa(0, 92306));
    EXPECT_TRUE(BemerkungDa(40, 92306));
    EXPECT_FALSE(BemerkungenNeu);
}

TEST_F(EinzelSkript, NichtErfuellteDruckbedingung) {
    B(0).ErgDruck[1] = -15;
    B(0).ErgDruckCode[1] = -2;
    B(0).ErgTemperaturCode[2] = -1;
    B(0).TG[2] = 273; // at the freezing point: the frost flag
    P_ErgebnisTexteEinzel();

    EXPECT_EQ(Z().Strings(5), "G;T555;;F16220;Pa;-15;#-2;");
    EXPECT_EQ(Z().Strings(10), "G;T2000;;F20044;" + Grad + ";4;#-1;");
    EXPECT_EQ(ErgebnisZustand[0], -1);
    EXPECT_TRUE(Enthaelt(Z(), "*DT;;#-1;nicht erfuellt nach L1311/0"));
    EXPECT_TRUE(Enthaelt(Z(), "$T_92102"));
    EXPECT_EQ(BDaten->ErgFlagFrost, 1);
    EXPECT_EQ(BDaten->ErgFlagTaupunkt, 0);
}

TEST_F(EinzelSkript, NichtBerechneteBedingung) {
    B(0).ErgDruckCode[1] = 0;
    B(0).ErgUnterdruckRaumCode[1] = 0;
    B(0).ErgTemperaturCode[2] = 0;
    P_ErgebnisTexteEinzel();
    EXPECT_EQ(Z().Strings(5), "G;T555;;F16220;Pa;t655");
    EXPECT_EQ(ErgebnisZustand[0], 0);
    EXPECT_EQ(Z().Strings(Z().IndexOf("*DL1") + 1), "$") << "no assessment line without a verdict";
}

TEST_F(EinzelSkript, MitKleinsterLeistungZweiSpalten) {
    MitKleinsterLeistung();
    B(1).ErgDruckCode[1] = -1;
    B(1).ErgTemperaturCode[2] = -2; // only the smallest output fails: the dew-point flag
    P_ErgebnisTexteEinzel();

    EXPECT_EQ(Z().Strings(1), "$Tab0|37.5|50|75");
    EXPECT_EQ(Z().Strings(3), "KL0;[@F+]T327;;T775;T627;[@F+]T2148;;[@F+]T1992");
    EXPECT_EQ(Z().Strings(4), "$Bedingung;K;;;$FormelzeichenAbk;$Einheit;$Vollast;;$Teillast");
    EXPECT_EQ(Z().Strings(5), "G;T555;;F16220;Pa;12,5;#2;11,5;#-1");
    EXPECT_EQ(ErgebnisZustand[0], -1);
    EXPECT_EQ(BDaten->ErgFlagTaupunkt, 1);
    EXPECT_EQ(BDaten->ErgFlagFrost, 0);
    EXPECT_TRUE(Enthaelt(D(), "G;T2087;;F16190;Pa;20;;19"));
    EXPECT_TRUE(BDaten->Export.ExpMinLast);
    EXPECT_DOUBLE_EQ(BDaten->Export.ExpPZ.A, 19);
    EXPECT_FALSE(BemerkungDa(0, 92306));
}

TEST_F(EinzelSkript, OhneAbschnittUnterDerMuendung) {
    P_Konzept({{101, 0}}, 1); // one chimney section: no Eu
    AktComData2.NormEFB[1].Nr = 211;
    B(0).ErgTemperatur[1] = 4;
    B(0).ErgTemperaturCode[1] = 1;
    BDaten->Export.ExpTIrb.B = 99;
    P_ErgebnisTexteEinzel();
    for (const std::string& z : Zeilen(Z()))
        EXPECT_EQ(z.find("F20054"), std::string::npos) << z;
    for (const std::string& z : Zeilen(D()))
        EXPECT_EQ(z.find("F20052"), std::string::npos) << z;
    EXPECT_DOUBLE_EQ(BDaten->Export.ExpTIrb.B, 99);
}

TEST_F(EinzelSkript, NormOption1Zeilen) {
    AktComData2.NormEFB[1].Nr = 111;
    B(0).ErgMinUnterdruck[1] = 5;
    B(0).ErgMinUnterdruckCode[1] = 3;
    B(0).ErgSchlankheit = 20;
    B(0).ErgSchlankheitCode = 1;
    B(0).WMin[2] = 0.5;
    P_ErgebnisTexteEinzel();
    EXPECT_EQ(Naechste(Z(), "G;T279;;F16230;Pa;5;#3;"),
              "$AbgasaustrittstemperaturAbk;G;T279;;F16230;Pa;5;#3;");
    EXPECT_TRUE(Enthaelt(Z(), "$AusreichendeSchlankheitAbk;G;T280;;F19060;;20;#1;"));
    EXPECT_TRUE(Enthaelt(D(), "$MinimaleGeschwindigkeit;G;T1319;;F23070;m/s;0,5;;"));
    EXPECT_TRUE(Enthaelt(D(), "$Schlankheit;G;T1810;;;;0;;"));
    EXPECT_EQ(ErgebnisZustand[0], 2);
}

// --- Several heat generators -------------------------------------------------------------

class MehrfachSkript : public Skripte {
  protected:
    void SetUp() override {
        Skripte::SetUp();
        P_Konzept({{101, 0}, {101, 0}}, 1); // two levels with one heat generator each, sections 1, 2
        Waermeerzeuger(2);
        for (int V : {0, 1, 2}) {
            for (int s : {1, 2})
                B(V).WM[s] = 3;
        }
        B(0).ErgTemperaturCode[1] = 2;
        B(0).ErgTemperaturCode[2] = 1;
        B(0).ErgTemperatur[2] = 6;
        B(0).TIob[2] = 310;
        B(0).TG[2] = 300;
        B(1).ErgUnterdruckRaumCode[1] = 1;
        B(1).ErgUnterdruckRaumCode[2] = 1;
        B(1).MIst[2] = 0.0123;
        B(1).MNenn[2] = 0.012;
        B(1).WerzKennwert[2] = 0.0003;
        B(1).WerzKennwertCode[1] = 3;
        B(1).WerzKennwertCode[2] = 2;
    }
    static const rtl::TStringList& Z(int art) { return ErgebnisListen[art].Zusammenfassung; }
};

// One heat generator calculated by the several-appliance method: load cases (c) and (d)
// are not offered, so the overview has a single column.
TEST_F(MehrfachSkript, EinWaermeerzeugerNachMehrfachverfahren) {
    P_Konzept({{101, 0}}, 2);
    Waermeerzeuger(1);
    B(1).WerzKennwertCode[1] = 3;
    B(1).MIst[1] = 0.01;
    P_ErgebnisTexteMehrfach();

    EXPECT_EQ(Z(0).Strings(0), "KL1;[@F+]T2243;;");
    EXPECT_EQ(Z(0).Strings(1), "G;T168 (a);;#3;");
    EXPECT_EQ(Naechste(Z(0), "-"), "KL1;[@F+]T1825 T91: ;;[@F+]1|T91 1;[@F+]2|T91 2;");
    EXPECT_EQ(ErgebnisSpaltenAnzahl, 2);

    // Load case (c) is not offered with one heat generator.
    const std::vector<std::string> c = Zeilen(Z(3));
    EXPECT_EQ(c[2], "$DruckbedingungSing (c);H");
    EXPECT_TRUE(Enthaelt(Z(3), "$T_40660"));
    EXPECT_EQ(c.back(), "$End");
    // Load case (a): the heat generator's row in g/s with its export twin.
    EXPECT_EQ(Z(1).Strings(2), "$Detailergebnis;H");
    EXPECT_TRUE(Enthaelt(Z(1), "$Feuerstaette 1;G;T2243 1;;10;0;0;#3"));
    EXPECT_TRUE(Enthaelt(Z(1), "$Abgasmassenstrom (g/s);KL1;T49 (g/s);;F13050;F13040;F13060"));
    EXPECT_EQ(ErgebnisZustand[1], 3);
}

// Wet operation judges the temperature at the top section only; a failure there sets the
// frost or dew-point flag.
TEST_F(MehrfachSkript, FeuchtbetriebNurObersterAbschnitt) {
    P_Konzept({{101, 0}}, 2);
    Waermeerzeuger(1);
    EDaten->KonzepE.BetriebsweiseW.Nr = 2;
    B(0).ErgTemperaturCode[1] = -3; // not judged in wet operation
    B(0).ErgTemperaturCode[2] = -1;
    B(0).TG[2] = 273;
    P_ErgebnisTexteMehrfach();

    EXPECT_TRUE(Enthaelt(Z(0), "G;T2000;;;#-1;"));
    EXPECT_EQ(ErgebnisZustand[0], -1);
    EXPECT_EQ(BDaten->ErgFlagFrost, 1);
    EXPECT_EQ(BDaten->ErgFlagTaupunkt, 0);
    EXPECT_TRUE(Enthaelt(Z(5), "G;T91 2;;37;0;6;#-1"));
    EXPECT_FALSE(Enthaelt(Z(5), "$AbschnittSing 1;G;T91 1;;-273;-273;0;#-3"));
    EXPECT_EQ(ErgebnisZustand[5], -1);

    // Dry operation: every section, no flag from the overview.
    BDaten->ErgFlagFrost = 0;
    EDaten->KonzepE.BetriebsweiseW.Nr = 1;
    P_ErgebnisTexteMehrfach();
    EXPECT_TRUE(Enthaelt(Z(0), "G;T2000;;#-3;#-1;"));
    EXPECT_TRUE(Enthaelt(Z(5), "$AbschnittSing 1;G;T91 1;;-273;-273;0;#-3"));
    EXPECT_EQ(BDaten->ErgFlagFrost, 0);
}

// The intro sentences name symbols with their descriptions in brackets: a bar in the middle
// of the sentence would end it there, as a text cell shows only the part before its bar.
TEST_F(MehrfachSkript, SymbolsInTheIntroSentencesKeepTheSentenceWhole) {
    Meldung(40614, "Innen %% ueber 0, Grenze %% frostfrei.");
    P_Konzept({{101, 0}}, 2);
    Waermeerzeuger(1);
    EDaten->KonzepE.BetriebsweiseW.Nr = 2;
    P_ErgebnisTexteMehrfach();
    int saetze = 0;
    for (const std::string& zeile : Zeilen(Z(5))) {
        if (zeile.rfind("T;", 0) != 0 || zeile.find("Innen ") == std::string::npos) continue;
        ++saetze;
        EXPECT_NE(zeile.find("Innen F20042 (d) ueber 0, Grenze F20030 (d) frostfrei."), std::string::npos) << zeile;
        EXPECT_EQ(zeile.find('|'), std::string::npos) << zeile;
    }
    EXPECT_EQ(saetze, 1);
}

TEST_F(MehrfachSkript, ZweiWaermeerzeuger) {
    // Case (c): heat generator 2 alone is the least favourable.
    B(4).WerzKennwert[1] = 0.004;
    B(4).WerzKennwertCode[1] = 3;
    B(8).WerzKennwert[2] = -0.002;
    B(8).WerzKennwertCode[2] = -2;
    Tst[1484] = "Fall %% allein";
    P_ErgebnisTexteMehrfach();

    EXPECT_EQ(Z(0).Strings(0), "KL1;[@F+]T2243: ;;[@F+]1|T2243 1;[@F+]2|T2243 2;");
    EXPECT_EQ(Z(0).Strings(1), "G;T170 (a);;#3;#2;");
    EXPECT_EQ(Z(0).Strings(2), "G;Fall 2 allein (c);;;#-2;");
    EXPECT_TRUE(Enthaelt(Z(0), "G;T2000;;#2;#1;"));
    EXPECT_EQ(ErgebnisZustand[0], -1);

    // Load case (a) lists the heat generators from the highest number down.
    const int i = Z(1).IndexOf("G;T2243 2;;12,3;12;0,3;#2");
    ASSERT_GE(i, 0);
    EXPECT_EQ(Z(1).Strings(i + 1), "$Feuerstaette 2;G;T2243 2;;12,3;12;0,3;#2");
    EXPECT_EQ(Z(1).Strings(i + 2).rfind("G;T2243 1;;", 0), 0u);
    EXPECT_EQ(ErgebnisZustand[1], 2) << "heat generator 2's code is folded first";

    // Temperature table: sections from the top down, shown where there is flow.
    const int t = Z(5).IndexOf("G;T91 2;;37;27;6;#1");
    ASSERT_GE(t, 0);
    EXPECT_EQ(Z(5).Strings(t + 1), "$AbschnittSing 2;G;T91 2;;37;27;6;#1");
}

// Two fan heat generators at positive pressure: the back-flow check is offered. Heat
// generator 2 shows back flow (-3 Pa); for heat generator 1 the calculation reached no value
// (no pressure balance in its variant). Its row must not call that negative pressure, and
// the back-flow remark names only heat generator 2; the check stays not met for both.
TEST_F(MehrfachSkript, AnUnreachedBackFlowValueIsNeitherNegativePressureNorBackFlow) {
    for (int k = 1; k <= 2; ++k) {
        EDaten->WerzE[k].PW[2].Wert = -50;
        EDaten->WerzE[k].PW[1].Wert = -50;
    }
    ASSERT_TRUE(f_ErgebnisArt10Verfuegbar());
    TWerzSumme& summe = BDaten->WerzSumme;
    summe.D[1][2] = Undefiniert;
    summe.DCode[1][2] = -1;
    summe.D[2][2] = -3;
    summe.DCode[2][2] = -1;
    P_ErgebnisTexteMehrfach();

    int unerreicht = 0, rueckstrom = 0;
    for (const std::string& zeile : Zeilen(Z(10))) {
        if (zeile.find(";?;") != std::string::npos) {
            ++unerreicht;
            EXPECT_EQ(zeile.find("T2085"), std::string::npos) << zeile;
            EXPECT_EQ(zeile.find("T2046"), std::string::npos) << zeile;
        }
        if (zeile.find(";-3;T2046!;") != std::string::npos) ++rueckstrom;
    }
    EXPECT_EQ(unerreicht, 1);
    EXPECT_EQ(rueckstrom, 1);
    EXPECT_LT(ErgebnisZustand[10], 0);
    EXPECT_TRUE(BemerkungDa(10, 92410));
    EXPECT_EQ(BemerkungParameter(10, 92410), "2");
    EXPECT_FALSE(BemerkungDa(10, 92412));
}

// Levels with several heat generators: level 1 holds heat generators 3, 2, 1 at junction
// nodes 5, 4, 3 behind a collecting piece, level 2 a cascade of 5 and 4 at node 6. Each
// heat generator's row names its own level, not the node where it joins (no "level 6" in
// a plant of two levels), in the back-flow and operating-pressure checks alike.
TEST_F(MehrfachSkript, RowsNameTheLevelOfTheHeatGenerator) {
    modeltest::P_Beispielanlage();
    Waermeerzeuger(5);
    P_StroemungswegeAufbauen();
    for (int k = 1; k <= 5; ++k) {
        EDaten->WerzE[k].PW[2].Wert = -50;
        EDaten->WerzE[k].PW[1].Wert = -50;
    }
    EDaten->KonzepE.Luftfuehrung.Nr = 21;
    AktComData1.GutachterMaxBetriebsdruckAuswahl.Nr = 1;
    ASSERT_TRUE(f_ErgebnisArt10Verfuegbar());
    ASSERT_TRUE(f_ErgebnisArt12Verfuegbar());
    P_ErgebnisTexteMehrfach();

    const std::array<int, 6> ebene{0, 1, 1, 1, 2, 2};
    for (int art : {10, 12}) {
        int zeilen = 0;
        for (const std::string& zeile : Zeilen(Z(art))) {
            if (zeile.rfind("G;T2244 ", 0) != 0) continue;
            ++zeilen;
            const int k = f_ZeichenZahl(zeile[8]);
            ASSERT_GE(k, 1) << zeile;
            ASSERT_LE(k, 5) << zeile;
            EXPECT_EQ(zeile.substr(0, zeile.find(';', 2)),
                      "G;T2244 " + std::to_string(k) + " (T630 " + std::to_string(ebene[k]) + ")")
                << "kind " << art;
        }
        EXPECT_EQ(zeilen, 5) << "kind " << art;
    }

    // The pressure row of the printout names the level too.
    std::string caption, wert, bemerkung;
    f_ErgebnisDruckZeile(1, 4, false, caption, wert, bemerkung);
    EXPECT_EQ(caption, "T2244 4 (T630 2)");
}

// The junction pressures (entry 932 and its printout) list the heat generators; each row
// shows the pressure where that generator's flue enters the chimney: level 1 (heat
// generators 1-3) at chimney section 1, level 2 (4, 5) at section 2. Sections 3 to 5 are
// no junctions of these generators (3 is the top part, 4 and 5 do not exist).
TEST_F(MehrfachSkript, JunctionPressureRowsReadTheGeneratorsJunction) {
    modeltest::P_Beispielanlage();
    Waermeerzeuger(5);
    P_StroemungswegeAufbauen();
    AktComData1.GutachterMaxBetriebsdruck.Wert = 200;
    const std::array<double, 6> abschnitt{0, -12, 7, 55, 66, 77};
    for (int s = 1; s <= 5; ++s)
        B(1).ErgUnterdruckRaum[s] = abschnitt[static_cast<std::size_t>(s)];
    const std::array<int, 6> ebene{0, 1, 1, 1, 2, 2};
    for (int k = 1; k <= 5; ++k) {
        std::string caption, wert, bemerkung;
        f_ErgebnisDruckZeile(1, k, true, caption, wert, bemerkung);
        const double soll = abschnitt[static_cast<std::size_t>(ebene[static_cast<std::size_t>(k)])];
        EXPECT_EQ(wert, f_AnzeigeWertMitEinheit(14, 1, soll)) << "heat generator " << k;
        EXPECT_EQ(bemerkung, soll < 0 ? "T2046!" : "T2085") << "heat generator " << k;
    }
}

TEST_F(MehrfachSkript, NichtAngeschlossenerWaermeerzeuger) {
    EDaten->WerzIstAngeschlossen[2].Wert = 1;
    B(1).WerzKennwertCode[2] = -3;
    P_ErgebnisTexteMehrfach();
    EXPECT_EQ(Z(0).Strings(1), "G;T170 (a);;#3;;");
    EXPECT_TRUE(Enthaelt(Z(1), "G;T2243 2;;"));
    EXPECT_EQ(ErgebnisZustand[1], 3) << "the codes of an unconnected heat generator are not judged";
    EXPECT_TRUE(BemerkungDa(0, 92450));
    EXPECT_EQ(BemerkungParameter(0, 92450), "2");
}

// --- Pressure row of the printout --------------------------------------------------------

TEST_F(Skripte, ErgebnisDruckZeile) {
    P_Konzept({{102, 1}}, 1);
    Waermeerzeuger(2);
    AktComData1.GutachterMaxBetriebsdruck.Wert = 200;
    // Heat generator 2 joins the chimney at node 4 in section 1.
    TWegFolge& weg = Stroemungswege[2].Abgasweg;
    weg.Element[1] = f_AKIndexVerb(2);
    weg.Art[1] = 'V';
    weg.KnotenArt[1] = 'W';
    weg.Element[2] = 1;
    weg.Art[2] = 'S';
    weg.Knoten[2] = 4;
    weg.KnotenArt[2] = 'T';

    const std::string ueber = "T2046 t894 " + f_AnzeigeWertMitEinheit(14, 1, 200) + "!";
    Tst[894] = "T894 %%";
    struct {
        double Druck;
        bool Global;
        int Edition;
        int Soll;
        std::string Bemerkung;
    } faelle[] = {
        {-250, false, 0, -1, ueber},      {-250, true, 0, 1, "T2046!"}, // through the element table: no limit
        {-250, false, 90, 1, "T2046!"},                                 // edition 90 has no limit
        {-200.04, false, 0, 1, "T2046!"},                               // -200.0 after rounding
        {-150, false, 0, 1, "T2046!"},    {30, false, 0, 1, "T2085"},   {0, false, 0, 1, ""},
        {Undefiniert, false, 0, 1, ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.Druck) + (f.Global ? " global" : ""));
        modeltest::P_Kundenversion(f.Edition);
        B(1).ErgUnterdruckRaum[1] = f.Druck; // both ways lead to chimney section 1
        std::string caption, wert, bemerkung;
        EXPECT_EQ(f_ErgebnisDruckZeile(1, 2, f.Global, caption, wert, bemerkung), f.Soll);
        EXPECT_EQ(bemerkung, f.Bemerkung);
        EXPECT_EQ(wert, f_AnzeigeWertMitEinheit(14, 1, f_Gerundet(1, f.Druck)));
        EXPECT_EQ(caption, f.Global ? "T2244 2 (T57)" : "T2244 2 (T630 1)"); // its level, not node 4
    }
    EXPECT_EQ(f_AnzeigeWertMitEinheit(14, 1, -250), "-250 Pa");
}

} // namespace
