/*
 * Feeds exchange texts to the reader and checks what they leave in the global project `EDaten`,
 * from single keys up to job files on disk. Most tests build a text in memory, import it with
 * `Lesen` and look at the records; the round trips export a project, empty it, import the text and
 * compare lists of named fields. The tests on job files go through the file functions and also
 * check what happens to the job, its copy and the projects it names. Project, presets and error
 * state are global, so what one import leaves is there for the next in the same test. Tests that
 * repeat cases therefore reset what they depend on, while some use the leftovers on purpose.
 */
#include "app/exchange_reader.h"

#include "app/exchange_words.h"
#include "app/exchange_writer.h"
#include "calc/calc_state.h"
#include "common/data_file_format.h"
#include "common/folders.h"
#include "common/settings.h"
#include "model/element_numbering.h"
#include "model/file_access.h"
#include "model/new_project.h"
#include "model/project_files.h"
#include "model/project_defaults.h"
#include "model/user_config.h"
#include "tests/app/app_fixture.h"
#include "tests/app/exchange_project.h"
#include "tests/app/round_trip_results.h"

#include <unistd.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace ofenix;

// An undefined value becomes "?", so that a value lost on the way differs from a real 0 in the
// compared lists.
std::string Z(double x) {
    return f_Undefiniert(x) ? std::string("?") : f_ZahlText(x);
}

// The project fields the exchange file carries, one "name=value" each, so that a
// difference names its field.
std::vector<std::string> Felder() {
    // Reads the global project as it is at the time of the call, so the caller decides by the
    // order of its calls which state is listed. Record numbers are part of the names: a value that
    // moved to another record shows as a difference.
    const TEDaten& p = *EDaten;
    std::vector<std::string> f;
    auto add = [&f](const std::string& name, const std::string& wert) { f.push_back(name + "=" + wert); };
    for (int a = 1; a <= 4; ++a)
        for (int i : {1, 2, 3, 4, 5, 11, 12, 15})
            add("Adr" + std::to_string(a) + "." + std::to_string(i), p.AdrE.SubAdresse[a].Item[i].Text);
    const TKonzepE& k = p.KonzepE;
    add("xAnzE", std::to_string(k.xAnzE.Nr));
    // The second bound keeps the loop within 30 levels, the most the malformed-file test accepts,
    // even if the count itself is wrong.
    for (int i = 1; i <= k.xAnzE.Nr && i <= 30; ++i)
        add("AnzWiE" + std::to_string(i), std::to_string(k.AnzWiE[i].Nr % 100));
    // Only the count of appliances is compared. A level's code is the kind times 100 plus the
    // count, so 203 is listed as 3 and a changed kind goes unnoticed here.
    add("LageVerlauf", std::to_string(k.LageVerlauf.Nr));
    add("Luftversorgung", std::to_string(k.Luftversorgung.Nr));
    // The geodetic height is held in `AktComData0`, outside the project record, and so survives
    // when a test replaces only the project.
    add("HGeo", Z(AktComData0.HGeo.Wert));
    add("SE", Z(p.UmgE.SE.Wert));
    add("SH", Z(p.UmgE.SH.Wert));
    const TE2B& e = p.E2B;
    // The record counts go in as one entry. The loops below run only up to these counts, so a lost
    // or surplus record shows here as well as in its missing or additional fields.
    add("E2B", std::to_string(e.WerzEN) + "/" + std::to_string(e.WARaumEN) + "/" + std::to_string(e.VManEN) +
                   "/" + std::to_string(e.VGeoEN) + "/" + std::to_string(e.SManEN) + "/" +
                   std::to_string(e.SGeoEN) + "/" + std::to_string(e.KnoEN));
    for (int r = 1; r <= e.WerzEN; ++r) {
        const std::string n = "Werz" + std::to_string(r) + ".";
        const TWerzE& w = p.WerzE[r];
        add(n + "ES", e.WerzES[r].Text);
        add(n + "Kat", std::to_string(w.Kategorie.Nr));
        add(n + "Bst", std::to_string(w.Brennstoff.Nr));
        add(n + "QNmin", std::to_string(w.QNminAngegeben.Wert));
        add(n + "QS", std::to_string(w.QS[1].QForm.Nr) + " " + Z(w.QS[1].QX.Wert));
        add(n + "UeWid", std::to_string(w.UeWid.Art.Nr) + " " + Z(w.UeWid.Win.Wert));
        // Stage 1 holds the values at the smallest output, stage 2 those at the nominal output.
        // Keys without a preceding LAST line go to stage 2.
        for (int s = 1; s <= 2; ++s)
            add(n + "Stufe" + std::to_string(s), Z(w.QN[s].Wert) + " " + Z(w.QF[s].Wert) + " " +
                                                     Z(w.Co2W[s].Wert) + " " + Z(w.mW[s].Wert) + " " +
                                                     Z(w.TW[s].Wert) + " " + Z(w.PW[s].Wert));
    }
    for (int r = 1; r <= e.WARaumEN; ++r) {
        const TLvbE& l = p.LvbE[r];
        add("Raum" + std::to_string(r), e.WARaumES[r].Text + " " + std::to_string(l.RaumE[1].RZulArtE.Nr) +
                                            " " + std::to_string(l.RaumE[1].RAblArtE.Nr) + " " +
                                            std::to_string(l.MitPLBer.Wert) + " " +
                                            Z(l.RaumE[1].RLOeffE[1].QS.QA.Wert));
    }
    // Serves connecting pieces and chimney sections alike, as both use the same record type. The
    // caller passes the name prefix, which keeps their entries apart.
    auto bauart = [&](const std::string& n, const std::string& es, const TAKManE& m) {
        add(n + "ES", es);
        // Only the last four digits of the category are compared; a difference in higher digits is
        // not reported.
        add(n + "Kat", std::to_string(m.Kategorie.Nr % 10000));
        add(n + "Her", std::to_string(m.Hersteller.Nr) + " " + std::to_string(m.Typ.Nr));
        add(n + "Klassen", Z(m.Tmax.Wert) + " " + std::to_string(m.NPH.Nr) + " " + std::to_string(m.FU.Nr) +
                               " " + std::to_string(m.Korr.Nr) + " " + std::to_string(m.RussB.Nr));
        // The second dimension is listed only for cross-section form 2. For other forms the place
        // stays blank, so a leftover second dimension is no difference.
        for (int k = 1; k <= 2; ++k)
            add(n + "QS" + std::to_string(k), std::to_string(m.QS[k].QForm.Nr) + " " + Z(m.QS[k].QX.Wert) +
                                                  " " + (m.QS[k].QForm.Nr == 2 ? Z(m.QS[k].QY.Wert) : "") +
                                                  " " + std::to_string(m.Schicht[k][1].Mat.Nr));
    };
    // Slots with a count of 0 are left out, whatever kind or angle they still hold. The slot
    // number is in the name, so a fitting that returns in another slot is reported.
    auto geometrie = [&](const std::string& n, const std::string& es, const TAKGeoE& g) {
        add(n + "ES", es);
        add(n + "HL", Z(g.H.Wert) + " " + Z(g.L.Wert));
        for (int j = 1; j <= 9; ++j)
            if (g.Wid[j].Anz.Nr > 0)
                add(n + "Wid" + std::to_string(j), std::to_string(g.Wid[j].Anz.Nr) + " " +
                                                       std::to_string(g.Wid[j].Art.Nr) + " " +
                                                       Z(g.Wid[j].Win.Wert));
    };
    // Connecting pieces and chimney sections share the arrays: chimney sections start at 1,
    // connecting pieces at 34. Piece 1 is therefore record 33 + 1 = 34, the index the tests below
    // use directly.
    for (int r = 1; r <= e.VManEN; ++r)
        bauart("VMan" + std::to_string(r) + ".", e.VManES[r].Text, p.AKManE[33 + r]);
    for (int r = 1; r <= e.VGeoEN; ++r)
        geometrie("VGeo" + std::to_string(r) + ".", e.VGeoES[r].Text, p.AKGeoE[33 + r]);
    for (int r = 1; r <= e.SManEN; ++r) {
        bauart("SMan" + std::to_string(r) + ".", e.SManES[r].Text, p.AKManE[r]);
        // Listed for chimney sections only; connecting pieces have no such entry in the
        // comparison.
        add("SMan" + std::to_string(r) + ".RiSpa", std::to_string(p.AKManE[r].RiSpaMatE.Nr));
    }
    for (int r = 1; r <= e.SGeoEN; ++r)
        geometrie("SGeo" + std::to_string(r) + ".", e.SGeoES[r].Text, p.AKGeoE[r]);
    for (int r = 1; r <= e.KnoEN; ++r)
        add("Kno" + std::to_string(r),
            e.KnoES[r].Text + " " + std::to_string(p.KnoE[r].Wid.Art.Nr) + " " + Z(p.KnoE[r].Wid.Win.Wert));
    return f;
}

using apptest::Unterschiede;

// An empty project under the program's default options (entered flue-gas values stay).
void P_ProjektNull() {
    *EDaten = *std::make_unique<TEDaten>();
    // The project was overwritten in place, so `EDaten` keeps its address and references into it
    // stay usable, now showing the empty records.
    P_CommonDataVorgaben();
}

// Base of the tests here: it adds the default options and a short call of the reader to the shell
// fixture. A class derived from it must call this `SetUp` first.
class Import : public apptest::ShellTest {
  protected:
    // The program's default options: entered flue-gas values stay when the import derives
    // the dependent ones.
    void SetUp() override {
        ShellTest::SetUp();
        P_CommonDataVorgaben();
    }

    // The result says whether the job goes on, not whether each line was usable. The end signal
    // gives false; unknown lines, unusable values and even a project file that cannot be opened
    // still give true, so tests check the records or `AustauschFehler` for those.
    static bool Lesen(const std::string& text) { return f_AustauschTextEinlesen(text); }
};

TEST_F(Import, RoundTripGivesTheSameFields) {
    // Both layouts of the export must read back alike, the plain one and the one with columns.
    for (const bool formatiert : {false, true}) {
        SCOPED_TRACE(formatiert ? "formatted" : "plain");
        // The second pass must not see what the first one left in the shell's global state, so
        // state, options and project are set up anew in each pass.
        apptest::P_ShellZustandLeeren();
        P_CommonDataVorgaben();
        apptest::P_KleinesProjekt();
        TWerzE& w = EDaten->WerzE[1];
        w.PW[1].Wert = Undefiniert; // written as "?", read back undefined
        EDaten->AdrE.SubAdresse[2].Item[1].Text =
            "Wohnungsbaugesellschaft Nord"; // longer than the value column
        EDaten->AdrE.SubAdresse[4].Item[15].Text = "info@ofenbau.example";
        EDaten->AKGeoE[34].Wid[1].Win.Wert = 22.5;
        // Two slots with the same fitting must come back as two slots, not merged into one with a
        // doubled count; the field list would show either change.
        EDaten->AKGeoE[34].Wid[2] = EDaten->AKGeoE[34].Wid[1];
        EDaten->AKManE[1].Hersteller.Nr = 17;
        EDaten->AKManE[1].Typ.Nr = 4;
        // Element numbers from 10 on.
        EDaten->E2B.KnoES[1].Text = std::string("1") + f_ZahlZeichen(12);
        EDaten->E2B.WARaumES[1].Text = "1";
        const std::string text = f_ExportText(1, formatiert, false);
        // What the export itself changes (the construction height) is part of the project.
        const std::vector<std::string> vorher = Felder();

        // From here the project holds nothing of the original, so what matches below has come from
        // the text.
        P_ProjektNull();
        ASSERT_TRUE(Lesen(text));
        EXPECT_EQ(Unterschiede(vorher, Felder()), std::vector<std::string>{});
        // A heat generator taken over by model number keeps its texts only.
        EXPECT_EQ(EDaten->WerzE[1].Hersteller.Nr, 0);
        EXPECT_EQ(EDaten->WerzE[1].Typ.Nr, 0);
        EXPECT_EQ(EDaten->WerzE[1].UeWid.Anz.Nr, 1);
        // The flag that marks a running import must be down again afterwards; the end signal and
        // malformed files are tested for the same.
        EXPECT_FALSE(AustauschImportLaeuft);
    }
}

TEST_F(Import, MaximalProjectRoundTrip) {
    apptest::P_MaximalesProjekt();
    const std::string text = f_ExportText(1, false, false);
    // Listed after the export, not before: exporting may change the project, and the text holds
    // the changed values.
    const std::vector<std::string> vorher = Felder();
    P_ProjektNull();
    ASSERT_TRUE(Lesen(text));
    EXPECT_EQ(Unterschiede(vorher, Felder()), std::vector<std::string>{});
}

} // namespace

namespace {

// A chimney section of lines behind the heading.
std::string Abgasanlage(const std::string& zeilen) {
    // The lines bring their own line ends. A text may hold this section more than once or follow
    // it with other sections.
    return "[Abgasanlage]\r\n" + zeilen;
}

TEST_F(Import, KeysInAnyFormAndElementLists) {
    // German and English keys in any case, with or without blanks around the equals sign, each
    // open a new record. A slash separates element numbers, so 10/11 becomes "AB" and 10/ becomes
    // "A", as numbers from 10 on are letters. Without a slash each character is an element: 12
    // means elements 1 and 2, the same as 1/2.
    ASSERT_TRUE(
        Lesen(Abgasanlage("FEU=1/2\r\nFeuerstaette=12\r\nAPPLIANCE = 3\r\nfeu=10/11\r\nFEU=10/\r\n")));
    const TE2B& e = EDaten->E2B;
    EXPECT_EQ(e.WerzEN, 5);
    EXPECT_EQ(e.WerzES[1].Text, "12");
    EXPECT_EQ(e.WerzES[2].Text, "12");
    EXPECT_EQ(e.WerzES[3].Text, "3");
    EXPECT_EQ(e.WerzES[4].Text, "AB");
    EXPECT_EQ(e.WerzES[5].Text, "A");
}

TEST_F(Import, LevelsAndTheirOccupancy) {
    struct TFall {
        const char* wert;
        int code;
    };
    // A three-digit value is stored as it is. Of two digits the first is the kind: 23 gives 203
    // and 14 gives 104. A single digit is the count with kind 1, so 3 gives 103 and 0 gives 100,
    // except that a lone 1 gives 201.
    const TFall faelle[] = {{"1", 201}, {"23", 203}, {"0", 100}, {"3", 103}, {"14", 104}, {"205", 205}};
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.wert);
        *EDaten = *std::make_unique<TEDaten>();
        ASSERT_TRUE(Lesen(Abgasanlage("KON=1\r\nENTRIES=3\r\nFAB1=" + std::string(f.wert) + "\r\n")));
        EXPECT_EQ(EDaten->KonzepE.xAnzE.Nr, 3);
        EXPECT_EQ(EDaten->KonzepE.AnzWiE[1].Nr, f.code);
    }
    // This text gives no number of levels. It relies on the project of the last case above, whose
    // three levels are still there, so the keys for levels 2 and 3 find their place.
    ASSERT_TRUE(Lesen(Abgasanlage("KON=1\r\nAPPATENTRY2=3\r\nFeuAnBel3=2\r\n")));
    EXPECT_EQ(EDaten->KonzepE.AnzWiE[2].Nr, 103);
    EXPECT_EQ(EDaten->KonzepE.AnzWiE[3].Nr, 102);

    // The extended form of `ofenix /X`: the count per level, then the kind per level; a kind
    // beyond 1..9 or for a level without appliances changes nothing.
    *EDaten = *std::make_unique<TEDaten>();
    // Level 1 gets count 2 and kind 2, hence 202. Level 3 has count 3 and first gets kind 1, hence
    // 103; the kinds 0 and 12 that follow are ignored and must not undo it.
    ASSERT_TRUE(Lesen(Abgasanlage("KON=1\r\nE=3\r\nFEU_E1=2\r\nFeuInEbene2=1\r\nFEU_E3=3\r\n"
                                  "KAS_E1=2\r\nKaskadeInEbene2=1\r\nKAS_E3=1\r\nKAS_E3=0\r\nKAS_E3=12\r\n")));
    EXPECT_EQ(EDaten->KonzepE.xAnzE.Nr, 3);
    EXPECT_EQ(EDaten->KonzepE.AnzWiE[1].Nr, 202);
    EXPECT_EQ(EDaten->KonzepE.AnzWiE[2].Nr, 101);
    EXPECT_EQ(EDaten->KonzepE.AnzWiE[3].Nr, 103);

    // The chimney's sub-sections, as the concept page offers them: 1 to 3, only with one level.
    // A connecting piece's per level, 1 to 3 on every level the concept has.
    struct TTeile {
        const char* datei;
        int schornstein, verbindung, verbindung2;
    };
    // An expected 1 means that the key was ignored, since the start value is 1. ABSSCHO=4 is
    // beyond the range, ABSSCHO=2 with BEL=2 meets a concept of two levels, and ABSVERB_E3=2 with
    // BEL=2 names a level the concept lacks.
    const TTeile teile[] = {{"BEL=1\r\nABSSCHO=2", 2, 1, 1},   {"BEL=1\r\nABSSCHO=3", 3, 1, 1},
                            {"BEL=1\r\nABSSCHO=4", 1, 1, 1},   {"BEL=1\r\nABSSCHO=0", 1, 1, 1},
                            {"BEL=2\r\nABSSCHO=2", 1, 1, 1},   {"BEL=1\r\nABSVERB_E1=3", 1, 3, 1},
                            {"BEL=1\r\nAbsVerbInEbene1=2", 1, 2, 1}, {"BEL=1\r\nABSVERB_E1=4", 1, 1, 1},
                            {"BEL=1\r\nABSVERB_E2=2", 1, 1, 1}, {"BEL=2\r\nABSVERB_E1=2", 1, 2, 1},
                            {"E=2\r\nABSVERB_E1=3\r\nABSVERB_E2=2", 1, 3, 2},
                            {"BEL=2\r\nABSVERB_E2=0", 1, 1, 1}, {"BEL=2\r\nABSVERB_E3=2", 1, 1, 1}};
    for (const TTeile& t : teile) {
        SCOPED_TRACE(t.datei);
        *EDaten = *std::make_unique<TEDaten>();
        // The start values are set before the import so that an ignored key can be told from one
        // that was applied: 1 stays 1, whereas an accepted value is 2 or 3, or in no case 0.
        EDaten->KonzepE.xAnzE.Nr = 1;
        EDaten->KonzepE.SchoSubAbs.Nr = 1;
        EDaten->KonzepE.VerbSubAbs[1].Nr = EDaten->KonzepE.VerbSubAbs[2].Nr = 1;
        ASSERT_TRUE(Lesen(Abgasanlage("KON=1\r\n" + std::string(t.datei) + "\r\n")));
        EXPECT_EQ(EDaten->KonzepE.SchoSubAbs.Nr, t.schornstein);
        EXPECT_EQ(EDaten->KonzepE.VerbSubAbs[1].Nr, t.verbindung);
        EXPECT_EQ(EDaten->KonzepE.VerbSubAbs[2].Nr, t.verbindung2);
    }
}

// Two levels of one appliance each: connecting piece 1 on level 1, 2 on level 2. Level 1 in
// two sub-sections gives it collecting section 2, which shares the record of piece 1, and
// moves level 2 up to 3; level 2 in three then adds 4 and 5 to the record of 3. A file
// without the connecting pieces' records keeps these lists.
TEST_F(Import, SubSectionsOfEveryLevelNumberTheirOwnConnectingPieces) {
    // The first import fixes the starting point, two levels with one piece each. Without it a
    // wrong number after the second import could not be put down to the sub-sections.
    ASSERT_TRUE(Lesen(Abgasanlage("KON=1\r\nBEL=2\r\nFAB1=1\r\nFAB2=1\r\n")));
    ASSERT_EQ(EDaten->KonzepE.AnzWiE[1].Nr % 100, 1);
    ASSERT_EQ(EDaten->KonzepE.AnzWiE[2].Nr % 100, 1);
    ASSERT_EQ(f_AnzahlVerbindungsstuecke(0), 2);
    ASSERT_TRUE(Lesen(Abgasanlage("KON=1\r\nBEL=2\r\nFAB1=1\r\nFAB2=1\r\nABSVERB_E1=2\r\nABSVERB_E2=3\r\n")));
    EXPECT_EQ(f_AnzahlVerbindungsstuecke(0), 5);
    const TE2B& e = EDaten->E2B;
    // Constructions and geometries have separate lists with separate counts; both must follow the
    // new numbering, or a piece would have a construction but no geometry.
    for (const auto& [liste, anzahl] : {std::pair{&e.VManES, e.VManEN}, std::pair{&e.VGeoES, e.VGeoEN}}) {
        std::vector<std::string> saetze;
        for (int r = 1; r <= anzahl; ++r)
            saetze.push_back((*liste)[r].Text);
        // Sorted because the test is about which pieces share a record, not about which record
        // comes first.
        std::sort(saetze.begin(), saetze.end());
        EXPECT_EQ(saetze, (std::vector<std::string>{"12", "345"}));
    }
}

TEST_F(Import, CommentsBarsAndIgnoredLines) {
    // A bar or a double slash ends the value, and leading angle brackets before a key are skipped.
    // Lengths are given in mm and stored in m: 150 becomes 0.15. As there is no LAST line, QF=30
    // lands in stage 2.
    ASSERT_TRUE(Lesen(Abgasanlage("FEU=1\r\n"
                                  "QX         = 150                  | mm\r\n"
                                  "QY=200 // Seite b\r\n"
                                  "// QN=99\r\n"
                                  "  <<QF = 30   | kW\r\n"
                                  "1QN=50\r\n"
                                  "QN\r\n"
                                  "TW=\r\n"
                                  "TYP=Kessel   |   mit Regelung\r\n")));
    const TWerzE& w = EDaten->WerzE[1];
    EXPECT_DOUBLE_EQ(w.QS[1].QX.Wert, 0.15);
    EXPECT_DOUBLE_EQ(w.QS[1].QY.Wert, 0.2);
    EXPECT_DOUBLE_EQ(w.QF[2].Wert, 30);
    EXPECT_DOUBLE_EQ(w.QN[2].Wert, 0); // "// QN", "1QN" and "QN" without value change nothing
    EXPECT_EQ(w.Typ.Text, "Kessel");
}

TEST_F(Import, ProgramSectionKeysWithoutEffect) {
    // The whole project is compared as one text, so a key that touched some field nobody thought
    // of would also be found.
    const std::string vorher = f_ProjektDaten(*EDaten);
    ASSERT_TRUE(Lesen("[Programm]\r\nAUTODRUCKEN=1\r\nAutomatSpeichern=1\r\nWEBAUTODRUCKEN=1\r\nNAME=X\r\n"));
    EXPECT_EQ(f_ProjektDaten(*EDaten), vorher);
    EXPECT_FALSE(WebAutomatSpeichern);
    // The key also works under the English heading. It is a flag of the program, not of the
    // project, and the similar keys in the first text must not have set it.
    ASSERT_TRUE(Lesen("[Program]\r\nWebAutomatSpeichern=1\r\n"));
    EXPECT_TRUE(WebAutomatSpeichern);
}

TEST_F(Import, EndSignalStopsAtOnceAndReleasesTheSchematic) {
    // The end signal stands before the chimney section, so the FEU line behind it must not be
    // read: the result is false and no heat generator exists.
    EXPECT_FALSE(Lesen("[Programm]\r\nAUTO=0\r\n[Abgasanlage]\r\nFEU=1\r\n"));
    EXPECT_EQ(EDaten->E2B.WerzEN, 0);
    EXPECT_FALSE(AustauschImportLaeuft);
    EXPECT_TRUE(Lesen("[Programm]\r\nAUTO=1\r\nWEBAUTO=0\r\n")); // WEBAUTO is the web automat's signal
    // In the web automat's mode the roles swap: AUTO=0 no longer ends the job, and the web
    // automat's own key does.
    AutomatModus = 9;
    EXPECT_TRUE(Lesen("[Programm]\r\nAUTO=0\r\n"));
    EXPECT_FALSE(Lesen("[Programm]\r\nWebAutomat=0\r\n"));
}

TEST_F(Import, FittingEntries) {
    struct TFall {
        const char* liste;
        std::vector<std::string> eintraege;
    };
    // An entry has the form count/kind/angle. The short form puts letters between count and angle:
    // 1K45 is 1/11/45. Some letters need their angle, so 1K alone gives the empty entry 0/0/0,
    // while 3SXY gets 90 by itself. A bare number such as 1234 is a count of kind 2 with 90
    // degrees.
    const TFall faelle[] = {
        {"2B90,1K", {"2/2/90", "0/0/0"}},
        {"1K45", {"1/11/45"}},
        {"3S", {"0/0/0"}},
        {"3SXY", {"3/22/90"}},
        {"12T30", {"12/46/30"}},
        {"1X15", {"1/56/15"}},
        {"2/12/45, 1/2/0", {"2/12/45", "1/2/0"}},
        {"1234", {"1234/2/90"}},
    };
    for (const TFall& f : faelle) {
        std::string liste = f.liste, eintrag;
        std::vector<std::string> eintraege;
        // Each call takes the first entry off the list and hands it over in `eintrag`. The loop
        // ends only because the list gets shorter with each call, down to empty; blanks behind a
        // comma go with it.
        while (!liste.empty()) {
            P_WiderstandEintrag(liste, '/', eintrag);
            eintraege.push_back(eintrag);
        }
        EXPECT_EQ(eintraege, f.eintraege) << f.liste;
    }
}

TEST_F(Import, GeometryFittingsFillSlotsInTurn) {
    // The entry 1K lacks its angle and is empty, yet it uses up slot 2. The fitting of the next
    // WID line therefore goes to slot 3, not into the gap.
    ASSERT_TRUE(Lesen(Abgasanlage("SGEO=1\r\nWID=2B90,1K\r\nWID=1/12/22.5\r\nH=-2500\r\n")));
    const TAKGeoE& g = EDaten->AKGeoE[1];
    EXPECT_EQ(g.Wid[1].Anz.Nr, 2);
    EXPECT_EQ(g.Wid[1].Art.Nr, 2);
    EXPECT_DOUBLE_EQ(g.Wid[1].Win.Wert, 90);
    EXPECT_EQ(g.Wid[1].Zeta.Status, 3);
    EXPECT_EQ(g.Wid[2].Anz.Nr, 0);
    EXPECT_EQ(g.Wid[3].Art.Nr, 12);
    EXPECT_DOUBLE_EQ(g.Wid[3].Win.Wert, 22.5);
    EXPECT_DOUBLE_EQ(g.H.Wert, -2.5);
    // A negative height is kept twice: signed in `H`, and as magnitude and sign in `HX` and
    // `HXFak`. -2500 mm gives -2.5 there and 2.5 with factor -1 here.
    EXPECT_DOUBLE_EQ(g.HX.Wert, 2.5);
    EXPECT_EQ(g.HXFak.Nr, -1);
}

TEST_F(Import, OperatingModePresets) {
    // This key changes neither the preset flag nor the status of the operating mode. Checking it
    // first, on an untouched project, shows that the flags below come from the second text.
    ASSERT_TRUE(Lesen(Abgasanlage("MODEPRESSURE=2\r\n")));
    EXPECT_FALSE(UeberdruckVorgabe);
    EXPECT_EQ(EDaten->KonzepE.Betriebsweise.Status, 0);
    ASSERT_TRUE(Lesen(Abgasanlage("BETRWP=2\r\nBetriebsweiseW=1\r\nMUEWID=7\r\n")));
    EXPECT_TRUE(UeberdruckVorgabe);
    // The value 1 is stored in `BetriebsweiseW`, but it does not raise the flag for moist
    // operation.
    EXPECT_FALSE(FeuchtVorgabe);
    EXPECT_TRUE(AutomatikAuftrag.VorgabeAktiv);
    EXPECT_EQ(EDaten->KonzepE.Betriebsweise.Nr, 2);
    EXPECT_EQ(EDaten->KonzepE.BetriebsweiseW.Nr, 1);
    EXPECT_EQ(EDaten->KonzepE.MuendWid.Art.Nr, 7);
}

TEST_F(Import, PackedApplianceData) {
    // One line carries the appliance as fields between semicolons, nominal stage first, then the
    // stage of the smallest output. The text must be encoded before it goes into the file, as the
    // reader decodes it. Decimal commas are allowed and empty fields are skipped over without
    // shifting the rest.
    std::string details = "58;4;2;20;21,5;10;9,5;70;50;;6;6,5;9;3;50;5;;1;2;1;1;130;;x;x;x;x";
    P_Verschleiern(details);
    ASSERT_TRUE(Lesen(Abgasanlage("FEU=1\r\nLAST=2\r\nFDETAIL=" + details + "\r\n")));
    const TWerzE& w = EDaten->WerzE[1];
    // The packed 58 arrives as 57, in the category and in its preselection alike.
    EXPECT_EQ(w.Kategorie.Nr, 57);
    EXPECT_EQ(w.KategorieVorwahl.Nr, 57);
    EXPECT_EQ(w.Brennstoff.Nr, 4);
    EXPECT_EQ(w.QNminAngegeben.Wert, 2);
    EXPECT_DOUBLE_EQ(w.QN[2].Wert, 20);
    // Units change on the way: 10 percent becomes 0.1, 70 degrees becomes 343 K, 3 g/s becomes
    // 0.003 kg/s and 130 mm becomes 0.13 m.
    EXPECT_DOUBLE_EQ(w.Co2W[2].Wert, 0.1);
    EXPECT_DOUBLE_EQ(w.TW[2].Wert, 343);
    EXPECT_DOUBLE_EQ(w.QN[1].Wert, 6);
    EXPECT_DOUBLE_EQ(w.mW[1].Wert, 0.003);
    EXPECT_EQ(w.MitGeblaese.Wert, 1);
    EXPECT_EQ(w.PWGeregelt.Wert, 2);
    EXPECT_EQ(w.QSAuto.Wert, 1);
    EXPECT_DOUBLE_EQ(w.QS[1].QX.Wert, 0.13);

    // Stage-1 fields are skipped when the smallest output is not given.
    std::string ohne = "10;2;1;20;;;;;;;99;;;;;;";
    // The third field is 1 here, where the first text had 2, so the smallest output counts as not
    // given. The 99 stands in the place of its output.
    P_Verschleiern(ohne);
    ASSERT_TRUE(Lesen(Abgasanlage("FEU=1\r\nFDETAIL=" + ohne + "\r\n")));
    EXPECT_EQ(EDaten->WerzE[1].QNminAngegeben.Wert, 1);
    // The 6 is left from the first text, as the same record 1 is read again. Had the stage been
    // read, 99 would stand here.
    EXPECT_DOUBLE_EQ(EDaten->WerzE[1].QN[1].Wert, 6);
}

TEST_F(Import, AddressesAndProjectKeys) {
    // Sections choose the address: the recipient is 1, the site 2, and a number in the heading
    // names the address directly. Postcode and town share item 5 and are joined with a blank; the
    // site has no postcode and gets the town alone.
    ASSERT_TRUE(Lesen("[Empf]\r\nName1=Muster\r\nPLZ=12345\r\nOrt=Musterstadt\r\n"
                      "[Standort]\r\nORT=Ulm\r\nEMAIL=a@b.c\r\n"
                      "[Address4]\r\nADDRESS=Weg 2\r\nPHONE=1\r\nFAX=2\r\n"
                      "[Projekt]\r\nBearbeiter=Frau Muster\r\nDATE=01.02.2024\r\n"));
    const TAdrE& a = EDaten->AdrE;
    EXPECT_EQ(a.SubAdresse[1].Item[1].Text, "Muster");
    EXPECT_EQ(a.SubAdresse[1].Item[5].Text, "12345 Musterstadt");
    EXPECT_EQ(a.SubAdresse[2].Item[5].Text, "Ulm");
    EXPECT_EQ(a.SubAdresse[2].Item[15].Text, "a@b.c");
    EXPECT_EQ(a.SubAdresse[4].Item[4].Text, "Weg 2");
    EXPECT_EQ(a.SubAdresse[4].Item[11].Text, "1");
    EXPECT_EQ(a.SubAdresse[4].Item[12].Text, "2");
    EXPECT_EQ(a.Sachbearbeiter.Text, "Frau Muster");
    EXPECT_EQ(a.Tagesdatum.Text, "01.02.2024");
}

TEST_F(Import, ManufacturerNumbers) {
    // HERNR belongs to the record opened last. Appliance numbers are offset by 2000, so 2005 is
    // stored as 5; those of chimney sections by 1000, so 1017 is stored as 17. A plain 17 is taken
    // as it is, while 999 ends as -1.
    ASSERT_TRUE(Lesen(Abgasanlage("FEU=1\r\nHERNR=2005\r\nHER=Musterwerk\r\n"
                                  "SBAU=1\r\nHERNR=1017\r\nSBAU=2\r\nHERNR=999\r\nSBAU=3\r\nHERNR=17\r\n")));
    EXPECT_EQ(EDaten->WerzE[1].Hersteller.Nr, 5);
    EXPECT_EQ(EDaten->WerzE[1].Hersteller.Text, "Musterwerk");
    EXPECT_EQ(EDaten->AKManE[1].Hersteller.Nr, 17); // as this program writes it
    EXPECT_EQ(EDaten->AKManE[2].Hersteller.Nr, -1);
    EXPECT_EQ(EDaten->AKManE[3].Hersteller.Nr, 17); // as other programs write it
    EXPECT_EQ(EDaten->AKManH[3].Hersteller.Nr, 17);
}

TEST_F(Import, CandidateListsAndFlags) {
    // One level with two appliances is set up before the import, because this text has no keys for
    // the concept.
    EDaten->KonzepE.xAnzE.Nr = 1;
    EDaten->KonzepE.AnzWiE[1].Nr = 102;
    ASSERT_TRUE(Lesen(Abgasanlage("DOPTI=1\r\nVBAU=1\r\nDListe=80,100\r\nVBAU=2\r\nDIAMETERLIST=130\r\n"
                                  "SBAU=1\r\nDiListe=x\r\nBwListe=12\r\nRAUListe=1\r\nVBAU=3\r\n")));
    EXPECT_TRUE(DurchmesserOptimieren);
    // The lists are stored by part of the system: connecting pieces 1 and 2 use their own number,
    // the chimney uses 3. A list goes to the part whose construction line came last.
    EXPECT_EQ(DimDurchmesserListe[1], "80,100");
    EXPECT_EQ(DimDurchmesserListe[2], "130");
    EXPECT_EQ(DimDickenListe[3], "x");
    EXPECT_EQ(DimRauListe[3], "1");
    // The list of operating modes is not tied to a part: it stands behind the chimney's line but
    // lands in place 1.
    EXPECT_EQ(BetriebsweisenListe[1], "12");
    EXPECT_FALSE(EinfacheAnlage); // the third connecting piece

    ASSERT_TRUE(Lesen(Abgasanlage("SBAU=1\r\n")));
    EXPECT_TRUE(EinfacheAnlage);
    EXPECT_EQ(DimDurchmesserListe[1], ""); // lists start empty with every import
    // A second chimney section is enough to make the system no longer a simple one, as the third
    // connecting piece was above.
    ASSERT_TRUE(Lesen(Abgasanlage("SBAU=1\r\nSBAU=2\r\n")));
    EXPECT_FALSE(EinfacheAnlage);
}

TEST_F(Import, RoomsTakeTheirAppliancesFromTheirOwnLine) {
    // The AR line opens the room and gives a first list of appliances; a FEUIMAR line behind it
    // replaces that list, here 1 by 1, 2 and 12. The opening is given in square centimetres: 150
    // becomes 0.015 square metres.
    ASSERT_TRUE(Lesen(Abgasanlage("AR=1\r\nFEUIMAR=1/2/12\r\nZULOEFF=150\r\nAR=2\r\nABL=3\r\n")));
    const TE2B& e = EDaten->E2B;
    EXPECT_EQ(e.WARaumEN, 2);
    EXPECT_EQ(e.WARaumES[1].Text, std::string("12") + f_ZahlZeichen(12));
    EXPECT_EQ(e.WARaumES[2].Text, "2"); // a file without the appliance line keeps the room key's list
    EXPECT_EQ(EDaten->LvbE[1].MitPLBer.Wert, 2);
    EXPECT_DOUBLE_EQ(EDaten->LvbE[1].RaumE[1].RLOeffE[1].QS.QA.Wert, 0.015);
    EXPECT_EQ(EDaten->LvbE[2].RaumE[1].RAblArtE.Nr, 3);
}

} // namespace

namespace {

// Builds files with more records than the project can hold. The line may itself consist of several
// lines, so a whole record can be repeated with its keys.
std::string Wiederholt(const std::string& zeile, int n) {
    std::string s;
    for (int i = 0; i < n; ++i)
        s += zeile;
    return s;
}

// Outside input: nothing a file holds may reach beyond the project's records or abort the
// program. Each case runs on the small project.
TEST_F(Import, MalformedFilesStayInsideTheRecords) {
    struct TFall {
        const char* name;
        std::string text;
    };
    // The repeated cases go beyond the limits checked below: 40 heat generators for 30 places, 35
    // rooms for 30, 70 junctions for 60. Others use numbers that no integer or double can hold,
    // and keys that come before the record they belong to.
    const TFall faelle[] = {
        {"too many heat generators", Abgasanlage(Wiederholt("FEU=1\r\nQN=99\r\nLAST=1\r\n", 40))},
        {"too many rooms", Abgasanlage(Wiederholt("AR=1\r\nZUL=2\r\n", 35))},
        {"too many constructions",
         Abgasanlage(Wiederholt("VBAU=1\r\nKAT=1\r\nSBAU=1\r\nSCHALE=2\r\nQX=1\r\n", 70))},
        {"too many geometries", Abgasanlage(Wiederholt("VGEO=1\r\nH=1\r\nSGEO=1\r\nL=2\r\n", 70))},
        {"too many junctions", Abgasanlage(Wiederholt("KNO=1\r\nWID=1/46/45\r\n", 70))},
        {"too many fittings", Abgasanlage("SGEO=1\r\n" + Wiederholt("WID=1/2/90,2B45,1/12/0\r\n", 10))},
        {"cross-section and stage out of range",
         Abgasanlage("SBAU=1\r\nSCHALE=7\r\nSCHALE=-1\r\nSCHALE=99999999999\r\nQX=5\r\nFEU=1\r\nLAST="
                     "5\r\nLAST=0\r\nQN=3\r\n")},
        {"levels out of range",
         Abgasanlage(
             "KON=1\r\nBEL=99999999999\r\nBEL=31\r\nBEL=-2\r\nFAB0=3\r\nFABz=3\r\nFAB?=3\r\nFAB1=-150\r\n"
             "FAB1=99999\r\nFAB1=-2147483648\r\nFAB1=1099\r\n")},
        {"keys before any record",
         Abgasanlage("KAT=5\r\nQX=1\r\nWID=1/2/3\r\nH=5\r\nSCHALE=2\r\nDListe=1\r\nBwListe=1\r\nLAST=1\r\n")},
        {"huge and odd numbers",
         Abgasanlage(
             "FEU=1\r\nHERNR=-2147483648\r\nQN=1e400\r\nQF=-1E999\r\nTW=1e308\r\nMW=NAN\r\nCO2W=INF\r\n"
             "SBAU=1\r\nWDW=1e300\r\nD=-1e308\r\nTEMPKL=?\r\nHERNR=2147483647\r\nQZUG=3\r\n"
             "KNO=1\r\nWID=99999999999/99999999999/1e400\r\n")},
        {"element lists", Abgasanlage("FEU=///\r\nFEU=0/-1/999/abc\r\nFEU=\x01\xFF\r\nAR=/1//2/\r\nKNO=" +
                                      std::string(5000, '9') + "\r\n")},
        {"broken lines", "[\r\n[Abgasanlage\r\n=\r\n==\r\n<<<<\r\n<=5\r\nFEU==\r\n\x00\x01\x02\r\n" +
                             Abgasanlage("FEU\r\n=1\r\nQX=   |\r\nLAST=1=2\r\n")},
        {"project keys", "[Projekt]\r\nUSER=\x80\r\nUSER=?\r\nNEU\r\nLESENX=\r\nSPEICHERN=\r\n"},
        {"packed data",
         Abgasanlage("FEU=1\r\nFDETAIL=\x90\r\nFDETAIL=" + std::string(3000, ';') + "\r\nFDETAIL=//\r\n")},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Each case starts from the same filled project, so records are at stake and damage by one
        // case cannot pass to the next.
        apptest::P_ShellZustandLeeren();
        P_CommonDataVorgaben();
        apptest::P_KleinesProjekt();
        // The result is not checked on purpose: whether such a file counts as read does not matter
        // here, only that the records keep their limits.
        Lesen(f.text);
        const TE2B& e = EDaten->E2B;
        EXPECT_LE(e.WerzEN, 30);
        EXPECT_LE(e.WARaumEN, 30);
        // Connecting pieces lie behind the 33 places of the chimney sections in the same array. A
        // 34th chimney section would overwrite connecting piece 1, so each count needs its own
        // limit.
        EXPECT_LE(e.VManEN, 62);
        EXPECT_LE(e.VGeoEN, 62);
        EXPECT_LE(e.SManEN, 33);
        EXPECT_LE(e.SGeoEN, 33);
        EXPECT_LE(e.KnoEN, 60);
        EXPECT_LE(EDaten->KonzepE.xAnzE.Nr, 30);
        EXPECT_FALSE(AustauschImportLaeuft);
        // Element strings name elements only.
        for (const auto* liste : {&e.WerzES, &e.WARaumES})
            for (const TE2BVar& v : *liste)
                for (char c : v.Text)
                    EXPECT_GE(f_ZeichenZahl(c), 1);
        // A file can export again.
        EXPECT_FALSE(f_ExportText(1, false, false).empty());
    }
}

TEST_F(Import, MalformedValuesAreReadSafely) {
    apptest::P_KleinesProjekt();
    // The cross-section 7 is ignored and the current one stays 1, so QX=5 goes there as 5 mm =
    // 0.005 m. Two equal KNO lines are two junctions, not one.
    ASSERT_TRUE(Lesen(Abgasanlage("FEU=1\r\nHERNR=-2147483648\r\nQN=1e400\r\nTW=?\r\nQF=1E3\r\n"
                                  "SBAU=1\r\nSCHALE=7\r\nQX=5\r\nWDW=1e300\r\nKNO=1\r\nKNO=1\r\n")));
    const TWerzE& w = EDaten->WerzE[1];
    // The smallest integer is stored unchanged. Taking the offset of 2000 from it would overflow.
    EXPECT_EQ(w.Hersteller.Nr, std::numeric_limits<std::int32_t>::min());
    EXPECT_DOUBLE_EQ(w.QN[2].Wert, 0); // beyond every double: no number
    EXPECT_TRUE(f_Undefiniert(w.TW[2].Wert));
    EXPECT_DOUBLE_EQ(w.QF[2].Wert, 1000); // the exponent form the writer uses for large values
    EXPECT_DOUBLE_EQ(EDaten->AKManE[1].QS[1].QX.Wert, 0.005); // cross-section 7 does not exist
    EXPECT_GT(EDaten->AKManE[1].Mantel[1].Bez.Nr, 0);         // no wrap-around
    EXPECT_EQ(EDaten->E2B.KnoEN, 2);
}

TEST_F(Import, RecordsBeyondTheLimitChangeNothing) {
    // The first 30 records fill the list. The line FEU=7 finds no place, and the keys behind it
    // must be dropped with it; otherwise QN=99 would overwrite the 5 in record 30.
    ASSERT_TRUE(Lesen(
        Abgasanlage(Wiederholt("FEU=1\r\nQN=5\r\n", 30) + "FEU=7\r\nQN=99\r\nTYP=zu viel\r\nLAST=1\r\n")));
    EXPECT_EQ(EDaten->E2B.WerzEN, 30);
    EXPECT_EQ(EDaten->E2B.WerzES[30].Text, "1");
    EXPECT_DOUBLE_EQ(EDaten->WerzE[30].QN[2].Wert, 5);
    EXPECT_EQ(EDaten->WerzE[30].Typ.Text, "");
    EXPECT_EQ(EDaten->WerzE[30].QNminAngegeben.Wert, 1);
}

TEST_F(Import, AJunctionNamingNoElementIsDroppedWithItsFitting) {
    // Element 0 does not exist, so KNO=0 opens no junction. Its WID line must be skipped too: it
    // may neither replace kind 46 of junction 1 nor appear in the unused record 2.
    ASSERT_TRUE(Lesen(Abgasanlage("KNO=1/2\r\nWID=1/46/45\r\nKNO=0\r\nWID=2/11/90\r\nKNO=\r\n")));
    const TE2B& e = EDaten->E2B;
    ASSERT_EQ(e.KnoEN, 1);
    EXPECT_EQ(e.KnoES[1].Text, std::string(1, f_ZahlZeichen(1)) + f_ZahlZeichen(2));
    EXPECT_EQ(EDaten->KnoE[1].Wid.Art.Nr, 46);
    EXPECT_EQ(EDaten->KnoE[2].Wid.Art.Nr, 0);
}

// Adds a small job file on disk, so that these tests cover finding, reading, copying and removing
// it as well as its contents.
class AustauschDatei : public Import {
  protected:
    void SetUp() override {
        Import::SetUp();
        datei = root + "/ofe_autoimp_1.txt";
        // The job must exist before the test body runs; a failed write here would make the later
        // checks on removal meaningless.
        ASSERT_TRUE(rtl::SafeWriteFile(datei, Abgasanlage("FEU=1\r\nQN=12\r\n")));
    }
    std::string datei;
};

TEST_F(AustauschDatei, JobIsReadAndRemoved) {
    const std::string ergebnis = root + "/ofe_autoexp_1.txt";
    // A result left from an earlier job. It has to go when the new job is read, or whoever waits
    // for the result would take the old one for the new.
    ASSERT_TRUE(rtl::SafeWriteFile(ergebnis, "alt"));
    ASSERT_TRUE(f_AustauschDateiEinlesen(datei, "", ergebnis));
    EXPECT_DOUBLE_EQ(EDaten->WerzE[1].QN[2].Wert, 12);
    EXPECT_FALSE(rtl::FileExists(datei));
    EXPECT_FALSE(rtl::FileExists(ergebnis));
}

TEST_F(AustauschDatei, JobMovesToItsCopyAndStaysWhenTheCopyFails) {
    const std::string kopie = root + "/Imp/ofe_autoimp_1.txt";
    // The import itself succeeds and gives true although the copy fails. The job is deleted only
    // after the copy has been written.
    EXPECT_TRUE(f_AustauschDateiEinlesen(datei, kopie, ""));
    EXPECT_TRUE(rtl::FileExists(datei)); // no folder Imp: the copy failed, the job is not lost
    ASSERT_TRUE(rtl::ForceDirectories(root + "/Imp"));
    // The folder exists now, so this tests the other way to fail: writing to just this one path is
    // made to fail, and the job must again stay.
    rtl::SetWriteFaultHook([&](const std::string& pfad) { return pfad == kopie; });
    EXPECT_TRUE(f_AustauschDateiEinlesen(datei, kopie, ""));
    // The fault has to be lifted before the last call, which must be able to write the copy.
    rtl::SetWriteFaultHook(nullptr);
    EXPECT_TRUE(rtl::FileExists(datei));
    EXPECT_FALSE(rtl::FileExists(kopie));

    EXPECT_TRUE(f_AustauschDateiEinlesen(datei, kopie, ""));
    EXPECT_FALSE(rtl::FileExists(datei));
    // The copy holds the job byte for byte, not a text rebuilt from the project.
    EXPECT_EQ(Read(kopie), Abgasanlage("FEU=1\r\nQN=12\r\n"));
}

TEST_F(AustauschDatei, PriceToolInterfaceFileStays) {
    // With this interface kind the job file stays after reading. The same call with empty paths
    // removes it otherwise, as the first test of this fixture shows.
    SchnittstellenArt = 9;
    EXPECT_TRUE(f_AustauschDateiEinlesen(datei, "", ""));
    EXPECT_TRUE(rtl::FileExists(datei));
}

TEST_F(AustauschDatei, MissingFileIsNotWaitedFor) {
    // The clock's pauses are compared before and after, so a wait would be found without measuring
    // real time. A missing file fails at once; only one that is held is tried again.
    const std::uint64_t pausiert = clock.paused;
    EXPECT_FALSE(f_AustauschDateiEinlesen(root + "/fehlt.txt", "", ""));
    EXPECT_EQ(clock.paused, pausiert);
}

TEST_F(AustauschDatei, HeldFileIsWaitedForABoundedTime) {
    rtl::FileLock sperre;
    // The test itself holds the file exclusively during the whole call, so each attempt to read
    // fails and the reader must give up by itself.
    ASSERT_TRUE(sperre.Acquire(datei, rtl::FileLock::Exclusive));
    EXPECT_FALSE(f_AustauschDateiEinlesen(datei, "", ""));
    // The pauses add up to exactly the number of attempts times the pause, which proves that the
    // waiting has an end. The job was not read and must still be there.
    EXPECT_EQ(clock.paused, std::uint64_t{LeseVersuche} * LesePause);
    EXPECT_TRUE(rtl::FileExists(datei));
}

TEST_F(AustauschDatei, FileKindOneImportsThroughTheFileLayer) {
    P_AppDiensteInstallieren();
    EXPECT_FALSE(f_DateiLaden(datei, '1', false)); // reports, then gives false as every kind '1'
    // The result above is false even on success, so the imported output of 12 is the sign that the
    // file was really read.
    EXPECT_DOUBLE_EQ(EDaten->WerzE[1].QN[2].Wert, 12);
    EXPECT_FALSE(KlassifizierungsEingabe);
}

TEST_F(AustauschDatei, ProjectFilesNamedByAJob) {
    const std::string projekt = f_DatenDateiPfad("p1.ofp");
    const std::string job = "[Projekt]\r\nSPEICHERN=" + projekt + "\r\n";
    ASSERT_TRUE(Lesen(job));
    ASSERT_TRUE(rtl::FileExists(projekt));
    EXPECT_EQ(AustauschFehler.Nr, 0);

    // A value that is not in the saved file. If the project is loaded the 77 disappears; if
    // loading is skipped it stays, which is how the steps below tell the two apart.
    EDaten->WerzE[1].QN[2].Wert = 77;
    ASSERT_TRUE(Lesen("[Projekt]\r\nLESEN=" + projekt + "\r\n"));
    EXPECT_EQ(LetzteProjektDatei, projekt);
    EXPECT_NE(EDaten->WerzE[1].QN[2].Wert, 77);
    EDaten->WerzE[1].QN[2].Wert = 77;
    ASSERT_TRUE(Lesen("[Projekt]\r\nLESENX=" + projekt + "\r\n")); // the same file: not again
    EXPECT_EQ(EDaten->WerzE[1].QN[2].Wert, 77);
    // A missing project does not make the import fail. It empties the name of the last project and
    // leaves an error code and a text that names the file.
    ASSERT_TRUE(Lesen("[Projekt]\r\nOEFFNEN=" + f_DatenDateiPfad("fehlt.ofp") + "\r\n"));
    EXPECT_EQ(LetzteProjektDatei, "");
    EXPECT_EQ(AustauschFehler.Nr, afNichtGeladen);
    EXPECT_NE(AustauschFehler.Text.find("fehlt.ofp"), std::string::npos) << AustauschFehler.Text;

    // A plain name is a project of the data folder.
    ASSERT_TRUE(Lesen("[Projekt]\r\nLADEN=p1.ofp\r\n"));
    EXPECT_EQ(LetzteProjektDatei, f_DatenDateiPfad("p1.ofp"));
    // A plain name that is no project there is looked for in the web automat's templates.
    const std::string vorlagen = root + "/Vorlagen";
    ASSERT_TRUE(rtl::ForceDirectories(vorlagen));
    // The template exists only in this folder, not in the data folder, so the lookup has to go on
    // to the templates to find it.
    ASSERT_TRUE(rtl::CopyFile(projekt, vorlagen + "/v1.ofp", false));
    AppServices().VorlagenPfad = [&](const std::string& name) { return vorlagen + "/" + name; };
    ASSERT_TRUE(Lesen("[Projekt]\r\nLADEN=v1.ofp\r\n"));
    EXPECT_EQ(LetzteProjektDatei, vorlagen + "/v1.ofp");
}

// A job that saves its project after the appliance and chimney keys: the file holds the
// values the import derives from them, as the job's own calculation has them, not the
// record halfway through the import.
TEST_F(AustauschDatei, ASavedProjectHoldsWhatTheImportDerives) {
    const std::string projekt = f_DatenDateiPfad("gespeichert.ofp");
    // The save stands at the end of the same text as the values. It must take place with the
    // derived values already in the records, although they are not among the keys.
    ASSERT_TRUE(Lesen(Abgasanlage("KON=1\r\nBEL=1\r\nFAB1=1\r\nFEU=1\r\n"
                                  "LAST=1\r\nQN=8\r\nQF=8.7\r\nCO2W=8\r\nMW=4.5\r\nTW=80\r\nPW=5\r\n"
                                  "LAST=2\r\nQN=24\r\nQF=26.1\r\nCO2W=9\r\nMW=11.5\r\nTW=120\r\nPW=10\r\n"
                                  "SBAU=1\r\nSCHALE=1\r\nQFORM=1\r\nQX=130\r\nMAT=640\r\n") +
                      "[Projekt]\r\nSPEICHERN=" + projekt + "\r\n"));
    ASSERT_EQ(AustauschFehler.Nr, 0) << AustauschFehler.Text;
    // Copies, not references: the project is replaced below, and these values are needed for the
    // comparison with the loaded file.
    const TWerzE importiert = EDaten->WerzE[1];
    const TAKManE schornstein = EDaten->AKManE[1];
    // The project is emptied first, so the values checked below can only come from the saved file.
    P_NeuesProjekt();
    ASSERT_TRUE(f_DateiLaden(projekt, '&', false));
    const TWerzE& w = EDaten->WerzE[1];
    // The draught's magnitude, which the result page shows, is that of the entered draught.
    EXPECT_DOUBLE_EQ(w.PWX[1].Wert, 5);
    EXPECT_DOUBLE_EQ(w.PWX[2].Wert, 10);
    // The efficiency follows output and heat input: 24 / 26.1 to four decimals.
    EXPECT_DOUBLE_EQ(w.Eta[2].Wert, 0.9195);
    EXPECT_DOUBLE_EQ(w.PWX[2].Wert, importiert.PWX[2].Wert);
    EXPECT_DOUBLE_EQ(w.Eta[1].Wert, importiert.Eta[1].Wert);
    // The wall's conductivity follows the material the file gave, as after the import.
    EXPECT_DOUBLE_EQ(EDaten->AKManE[1].Schicht[1][1].Wlz.Wert, schornstein.Schicht[1][1].Wlz.Wert);
}

// A file received from someone else names files only in the user's folders: nothing is
// written or read anywhere else, and the import says why it did not do what it asked.
TEST_F(AustauschDatei, ProjectNamesStayInTheUsersFolders) {
    const std::string daten = f_DatenDateiPfad("");
    const std::string fremd = root + "/fremd.txt";
    ASSERT_TRUE(rtl::WriteFileBytes(fremd, "Text eines anderen"));
    ASSERT_TRUE(rtl::ForceDirectories(root + "/aussen"));
    // A link inside the data folder that leads out of it. A name through it looks as if it were
    // inside, so comparing the beginning of the path is not enough to refuse it.
    ASSERT_TRUE(::symlink((root + "/aussen").c_str(), (daten + "/verweis").c_str()) == 0);
    // A real project outside the folders. Loading it would work, so a refusal below is due to its
    // name and not to a missing file.
    ASSERT_TRUE(f_DateiSpeichern(root + "/aussen/p.ofp", DateiArtProjektSpeichern, false));

    // As many "../" as it takes from the data folder to the root of the file system.
    const std::string aufwaerts = [&] {
        // Adds one step up for each slash: a data folder /a/b/c gives "../../../". The target is
        // then appended without its own leading slash.
        std::string r;
        for (char c : daten)
            if (c == '/') r += "../";
        return r;
    }();
    // The names reach outside by an absolute path, by steps up from a plain or a full path, and
    // through the link. The error text must name the file as the job gave it.
    for (const std::string& name :
         {fremd, aufwaerts + fremd.substr(1), std::string("../../fremd.txt"), daten + "/../fremd.txt",
          daten + "/verweis/neu.ofp", std::string("verweis/neu.ofp"), std::string("/etc/x.ofp")}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(Lesen("[Projekt]\r\nSPEICHERN=" + name + "\r\n"));
        EXPECT_EQ(AustauschFehler.Nr, afNameNichtErlaubt);
        EXPECT_NE(AustauschFehler.Text.find(name), std::string::npos) << AustauschFehler.Text;
    }
    // The error code alone would not show that nothing was written, so the contents of the other
    // file are compared too.
    EXPECT_EQ(Read(fremd), "Text eines anderen");
    EXPECT_FALSE(rtl::FileExists(root + "/aussen/neu.ofp"));

    for (const std::string& name : {root + "/aussen/p.ofp", std::string("verweis/p.ofp"), aufwaerts + "etc/passwd"}) {
        SCOPED_TRACE(name);
        // A marker for the last project. A refused name leaves it alone, unlike a permitted name
        // whose file is missing, which empties it.
        LetzteProjektDatei = "x";
        ASSERT_TRUE(Lesen("[Projekt]\r\nLADEN=" + name + "\r\n"));
        EXPECT_EQ(AustauschFehler.Nr, afNameNichtErlaubt);
        EXPECT_EQ(LetzteProjektDatei, "x");
    }
    // Inside the folders a path is as good as a plain name; the user folder holds jobs.
    ASSERT_TRUE(rtl::ForceDirectories(daten + "/Unter"));
    // Steps up are not forbidden as such: this name leaves the subfolder but ends in the data
    // folder, as p2.ofp. What counts is where the path leads.
    for (const std::string& name : {daten + "/Unter/../p2.ofp", f_BenutzerDateiPfad("p3.ofp")}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(Lesen("[Projekt]\r\nSPEICHERN=" + name + "\r\n"));
        EXPECT_EQ(AustauschFehler.Nr, 0) << AustauschFehler.Text;
    }
    EXPECT_TRUE(rtl::FileExists(daten + "/p2.ofp"));
    EXPECT_TRUE(rtl::FileExists(f_BenutzerDateiPfad("p3.ofp")));
}

// The same bounds where the data folder has a name of a user's own (umlauts, blanks, "&",
// parentheses, an apostrophe): a link in it still leads nowhere else.
TEST_F(AustauschDatei, ProjectNamesStayInADataFolderWithUmlauts) {
    // Kept so that the setting can be put back at the end; the data folder is changed through it
    // for this test.
    const std::string vorher = f_EinstellungLesen(win::HKEY_LOCAL_MACHINE, OfenixSchluessel, "CommonData", "");
    // The literal is split before the "d" because a hex escape takes in each hex digit that
    // follows; unsplit, the "d" would belong to the character code.
    const std::string daten = root + "/B\xFCro M\xFCller & S\xF6hne/Heizung (2026) 'S\xFC" "d'"; // cp1252
    ASSERT_TRUE(rtl::ForceDirectories(daten));
    ASSERT_TRUE(f_EinstellungSchreiben(win::HKEY_LOCAL_MACHINE, OfenixSchluessel, "CommonData", daten));
    ASSERT_EQ(f_DatenDateiPfad(""), daten);
    ASSERT_TRUE(rtl::ForceDirectories(root + "/aussen2"));
    // The system call needs the name as the file system spells it, while the program keeps it in
    // its own code page; hence the conversion for the part with umlauts.
    ASSERT_EQ(::symlink((root + "/aussen2").c_str(), rtl::OsName(daten + "/verweis").c_str()), 0);

    for (const std::string& name : {std::string("verweis/neu.ofp"), daten + "/verweis/neu.ofp",
                                    std::string("../../neu.ofp"), daten + "/../neu.ofp"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(Lesen("[Projekt]\r\nSPEICHERN=" + name + "\r\n"));
        EXPECT_EQ(AustauschFehler.Nr, afNameNichtErlaubt);
    }
    EXPECT_FALSE(rtl::FileExists(root + "/aussen2/neu.ofp"));
    // A name of the user's own inside the folder is saved as typed.
    const std::string eigener = "-M\xFCller-Stra\xDF" "e 5 \x96 Anbau 'S\xFC" "d' #2; a,b $(x) `y` .ofp";
    // The name has a leading hyphen, quotes, a dollar sign and backquotes. It must reach the disk
    // unchanged, neither altered nor interpreted on the way.
    ASSERT_TRUE(Lesen("[Projekt]\r\nSPEICHERN=" + eigener + "\r\n"));
    EXPECT_EQ(AustauschFehler.Nr, 0) << AustauschFehler.Text;
    EXPECT_TRUE(rtl::FileExists(daten + "/" + eigener));
    ASSERT_TRUE(f_EinstellungSchreiben(win::HKEY_LOCAL_MACHINE, OfenixSchluessel, "CommonData", vorher));
}

TEST_F(AustauschDatei, WebJobsNameNoFolderAndWriteNoFile) {
    const std::string vorlagen = root + "/Vorlagen";
    ASSERT_TRUE(rtl::ForceDirectories(vorlagen));
    // The template really exists, so the refused names below fail because of their form and not
    // because there is nothing to open.
    ASSERT_TRUE(f_DateiSpeichern(vorlagen + "/vorlage.ofp", DateiArtProjektSpeichern, false));
    AppServices().VorlagenPfad = [&](const std::string& name) { return vorlagen + "/" + name; };
    AutomatModus = 9;

    const std::string fremd = root + "/fremd.txt";
    // In web mode both save lines are without effect, the one with a path and the one with a plain
    // name, but the job still counts as read.
    ASSERT_TRUE(Lesen("[Projekt]\r\nSPEICHERN=" + fremd + "\r\nSPEICHERN=fremd.ofp\r\n"));
    EXPECT_FALSE(rtl::FileExists(fremd));
    EXPECT_FALSE(rtl::FileExists(vorlagen + "/fremd.ofp"));

    // Some of these names lead to the existing template. They are refused all the same, since a
    // web job may give only a plain name; the backslash counts as a folder separator too.
    for (const std::string& name : {vorlagen + "/vorlage.ofp", std::string("../Vorlagen/vorlage.ofp"),
                                    std::string(".."), std::string("Vorlagen\\vorlage.ofp")}) {
        LetzteProjektDatei = "x";
        ASSERT_TRUE(Lesen("[Projekt]\r\nLESEN=" + name + "\r\n"));
        EXPECT_EQ(LetzteProjektDatei, "x") << name; // refused: nothing opened
    }
    ASSERT_TRUE(Lesen("[Projekt]\r\nLESEN=vorlage.ofp\r\n"));
    EXPECT_EQ(LetzteProjektDatei, vorlagen + "/vorlage.ofp");
}

} // namespace

namespace {

// What a file gives, exported and read again into an empty project, exports alike: the
// writer and the reader agree on every record the reader keeps. Inputs found by fuzzing.
TEST_F(Import, ExportReadsBackToTheSameExport) {
    struct TFall {
        const char* name;
        std::string text;
    };
    const TFall faelle[] = {
        {"element of a code character beyond 9", Abgasanlage("FEU=\xFF\r\nHERNR=5\r\n")},
        {"elements from 10 behind an element", Abgasanlage("FEU=1\xFF\r\nHERNR=2003\r\n")},
        {"appliance naming no element", Abgasanlage("FEU=1\r\nKAT=20\r\nFEU=\xFE\r\nKAT=30\r\nQN=8\r\n")},
        {"sections naming no element",
         Abgasanlage("SBAU=1\r\nQX=200\r\nSBAU=0\r\nQX=300\r\nSGEO=1\r\nH=5000\r\nSGEO=/\r\nH=7000\r\n")},
    };
    // Imports a text into an empty project and gives back its export, with two known differences
    // evened out. Being empty beforehand matters: records left from an earlier text would be
    // exported as well.
    auto einlesen = [](const std::string& text) {
        P_ProjektNull();
        EXPECT_TRUE(f_AustauschTextEinlesen(text));
        std::string s = f_ExportText(1, false, false);
        // A switch or single fitting "not set" in a record fresh from a file is written as it
        // is and read as "no" and one piece.
        for (const auto& [von, nach] : {std::pair{"\nPBBER=0\r", "\nPBBER=1\r"}, std::pair{"\nWID=0/", "\nWID=1/"}})
            for (std::size_t p = 0; (p = s.find(von, p)) != std::string::npos; ++p)
                s.replace(p, std::string_view(von).size(), nach);
        return s;
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The first export is compared with the second, not with the input. The input may hold
        // elements that the reader drops or writes in another way; after one pass the text must no
        // longer change.
        const std::string einmal = einlesen(f.text);
        EXPECT_EQ(einlesen(einmal), einmal);
    }
}

// A wall of layers read from a file has the first layer the file gives and no other left
// from before; a pellet stove (58) of another program's file is read as the pellet boiler
// (57) it means there, one of our own export stays a stove.
TEST_F(Import, WallLayersAndThePelletStove) {
    apptest::P_KleinesProjekt();
    // A reference into the project, which the imports below fill in place, so it shows the new
    // values without being fetched again.
    TAKManE& m = EDaten->AKManE[1];
    m.Schicht[2][2].Mat.Nr = 402;
    m.Schicht[2][2].Dicke.Wert = 0.03;
    // SCHALE=2 directs the layer keys to shell 2. The material and thickness put into its second
    // layer above must be gone afterwards: -1 and 0.
    ASSERT_TRUE(Lesen(Abgasanlage("SBAU=1\r\nSCHALE=2\r\nMART=1\r\nMAT=721\r\nD=115\r\nFEU=1\r\nKAT=58\r\n")));
    EXPECT_EQ(m.MArt[2].Nr, 1);
    EXPECT_EQ(m.Schicht[2][1].Mat.Nr, 721);
    EXPECT_DOUBLE_EQ(m.Schicht[2][1].Dicke.Wert, 0.115);
    EXPECT_EQ(m.Schicht[2][2].Mat.Nr, -1);
    EXPECT_DOUBLE_EQ(m.Schicht[2][2].Dicke.Wert, 0);
    EXPECT_EQ(EDaten->WerzE[1].Kategorie.Nr, 57);

    // A shell's thermal resistance is the file's, not the value of the nearest class.
    m.Mantel[1].Wdw.Status = 3;
    // Without a SCHALE line the keys go to shell 1. With wall kind 2 the thickness and resistance
    // belong to the shell as a whole and not to a layer; the decimal comma is accepted.
    ASSERT_TRUE(Lesen(Abgasanlage("SBAU=1\r\nMART=2\r\nD=30\r\nWDW=0,55\r\n")));
    EXPECT_EQ(m.MArt[1].Nr, 2);
    EXPECT_DOUBLE_EQ(m.Mantel[1].Dicke.Wert, 0.03);
    EXPECT_DOUBLE_EQ(m.Mantel[1].Wdw.Wert, 0.55);

    // The program's own title in the NAME line marks the file as an export of this program, so
    // category 58 is taken as it stands. The name comes before the appliance it affects.
    ASSERT_TRUE(Lesen("[Programm]\r\nNAME=" + f_ProgrammTitel() + "\r\n" + Abgasanlage("FEU=1\r\nKAT=58\r\n")));
    EXPECT_EQ(EDaten->WerzE[1].Kategorie.Nr, 58);
}

} // namespace
