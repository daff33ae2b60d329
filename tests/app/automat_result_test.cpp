// The parts of the automat's answer that need no calculation: the combination of result
// codes, the report lines made from script lines, the time text, and the answers of jobs
// without a result.
#include "app/automat_result.h"

#include "app/command_line.h"
#include "calc/calc_state.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/files.h"
#include "tests/app/app_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ofenix;
using namespace apptest;

namespace {

TEST(ErgebnisVerknuepfen, NennlastUndKleinsteLeistung) {
    struct Fall {
        int nenn, kleinst;
        bool mit;
        int erwartet;
    };
    const Fall faelle[] = {
        {-1, 1, false, -1}, {-2, 1, true, -1}, {1, -1, true, -1}, {1, -1, false, 1}, {0, 2, true, 1},
        {0, 2, false, 0},   {0, 0, true, 0},   {3, 0, false, 1},  {0, -3, false, 0},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(f_ErgebnisVerknuepfen(f.nenn, f.kleinst, f.mit), f.erwartet)
            << f.nenn << " " << f.kleinst << " " << f.mit;
}

TEST(BerichtZeileUmsetzen, SkriptzeilenWerdenBerichtszeilen) {
    struct Fall {
        const char* zeile;
        bool einer;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {"$Tab0|50", true, "tab = 0|50"},
        {"$Tab0|37.5|50|75", false, "tab = 0|37.5|50|75"},
        {"$Beg2", true, "beg = 2"},
        {"$Lin1", false, "lin = 1"},
        {"$End", true, "end"},
        {"$T_92100", true, "mem = $T_92100"},
        {"$Ergebnis;H", true, "tit = $Ergebnis"},
        {"$Ergebnis;H", false, "tit = $Ergebnis"},
        {"$", true, "txt = "},
        // The verdicts of the report's own lines, with one and with several heat generators.
        {"$Normkonformitaet;K;;;;;$ErgOk", true, "tko = $Normkonformitaet|$ErgOk"},
        {"$Normkonformitaet;K;;;$ErgNOk", false, "tko = $Normkonformitaet|$ErgNOk"},
        {"$Druckbedingung;;;;;;$ErgNOk", true, "txt = $Druckbedingung|$ErgNOk"},
        // A condition row of one heat generator: the unit joins the caption, the codes go.
        {"$Druckbedingung;G;Druck;;P|Zug;Pa;4,9;#2;12,2;#-1", true, "txt = $Druckbedingung (Pa)|P|4,9|12,2"},
        // Its header: the placeholder unit and symbol are dropped.
        {"$Bedingung;K;;;$FormelzeichenAbk;$Einheit;$Vollast;;$Teillast", true,
         "tko = $Bedingung||$Vollast|$Teillast"},
        {"$Abgasgeschwindigkeit;G;v;;w;m/s;1,57;;0,53", true,
         "txt = $Abgasgeschwindigkeit (m/s)|w|1,57|0,53"},
        // Several heat generators: every field, codes as their mark.
        {"$Feuerstaette 1;G;Kessel 1;;21;19,8;1,2;#2", false, "txt = $Feuerstaette 1|21|19,8|1,2|+"},
        {"$AbschnittSing 1;G;A;;11;0;11;#-3", false, "txt = $AbschnittSing 1|11|0|11|-"},
        {"$Temperatur (\xB0"
         "C);KL1;T;;a|x;b;c",
         false,
         "tko = $Temperatur (\xB0"
         "C)|a|b|c"},
        // Markup goes, "$$" is one "$".
        {"$$Preis[@F+];G", false, "txt = $Preis"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(P_BerichtZeileUmsetzen(f.zeile, f.einer), f.erwartet) << f.zeile;
}

TEST(ZeitText, StundenMinutenSekundenMikrosekunden) {
    const rtl::TDateTime t = rtl::EncodeDate(2024, 3, 5) + rtl::EncodeTime(9, 5, 7, 123);
    EXPECT_EQ(P_ZeitText(t), "09 h 05 m 07 s 123000");
    EXPECT_EQ(P_ZeitText(rtl::EncodeDate(2024, 3, 5) + rtl::EncodeTime(23, 59, 59, 999)),
              "23 h 59 m 59 s 999000");
    EXPECT_EQ(P_ZeitText(rtl::EncodeDate(2024, 3, 5)), "00 h 00 m 00 s 000000");
}

class AutomatErgebnis : public ShellTest {};

TEST_F(AutomatErgebnis, EinEingabefehlerErsetztDasErgebnis) {
    ErsterFehlerNr = 50812;
    ErsterFehlerText = "Abgasleitung 0 m";
    ErgGesamt = 1; // whatever the codes say
    rtl::TStringList l;
    P_AutomatErgebnisListe(l);
    EXPECT_EQ(l.Text(), "[Automat-Ergebnis]\r\n\r\nCOMMENT=\r\nERROR=50812\r\nERRORID=Abgasleitung 0 m\r\n");
}

TEST_F(AutomatErgebnis, ImWebautomatFolgenDieZeiten) {
    AutomatModus = 9;
    JobBeginn = rtl::EncodeDate(2024, 3, 5) + rtl::EncodeTime(10, 0, 0, 0);
    RechenBeginn = JobBeginn + rtl::EncodeTime(0, 0, 1, 0);
    RechenEnde = RechenBeginn + rtl::EncodeTime(0, 0, 2, 500);
    rtl::TStringList l;
    P_AutomatErgebnisListe(l);
    ASSERT_EQ(l.Count(), 12);
    EXPECT_EQ(l.Strings(3), "ERG=0");
    EXPECT_EQ(l.Strings(4), "");
    EXPECT_EQ(l.Strings(5), "JOBBEG  =05.03.2024 10:00:00");
    EXPECT_EQ(l.Strings(6), "CALCBEG =05.03.2024 10:00:01");
    EXPECT_EQ(l.Strings(7), "CALCEND =05.03.2024 10:00:03");
    EXPECT_TRUE(l.Strings(8).starts_with("JOBEND  ="));
    EXPECT_EQ(l.Strings(9), "");
    EXPECT_EQ(l.Strings(10), "CALCTIME=2,5 s");
    EXPECT_TRUE(l.Strings(11).starts_with("JOBTIME ="));
    EXPECT_TRUE(l.Strings(11).ends_with(" s"));
}

TEST_F(AutomatErgebnis, OhneGueltigeErgebnisseBleibtDasGesamtergebnisOffen) {
    // Codes of an earlier run are still in the result kinds.
    ErgebnisZustand[0] = ErgebnisZustand[1] = 1;
    ErgebnisseGueltig = 0;
    P_ExportErgebnisLeeren();
    P_ExportErgebnisErmitteln();
    EXPECT_EQ(ErgGesamt, 0);

    // After an input error nothing is derived either.
    ErgebnisseGueltig = 1;
    ErsterFehlerNr = 50812;
    P_ExportErgebnisErmitteln();
    EXPECT_EQ(ErgGesamt, 0);
}

TEST_F(AutomatErgebnis, OhneGesamtergebnisNurDieKopfzeile) {
    // Scripts of an earlier job must not show up in this job's report.
    ErgebnisListen[0].Zusammenfassung.Add("$Druckbedingung;G;x;;P;Pa;1;#1");
    const std::string datei = root + "/ofe_erg.txt";
    ASSERT_TRUE(P_ResultDateiSchreiben(datei));
    EXPECT_EQ(Read(datei), "[RESULT]\r\n");
}

TEST_F(AutomatErgebnis, EinFehlgeschlagenesSchreibenMeldetFalsch) {
    const std::string datei = root + "/ofe_autoexp.txt";
    ASSERT_TRUE(rtl::WriteFileBytes(datei, "alt"));
    rtl::SetWriteFaultHook([](const std::string&) { return true; });
    EXPECT_FALSE(P_AutomatErgebnisSchreiben(datei, "", ""));
    EXPECT_FALSE(P_ResultDateiSchreiben(root + "/ofe_erg.txt"));
    rtl::SetWriteFaultHook(nullptr);
    // Nothing half-written: the old file is untouched.
    EXPECT_EQ(Read(datei), "alt");
}

} // namespace
