// Values of the selection lists without a window: list numbers by context, the line a number
// snaps to, special lines, the sort order of lines, masked texts, and user list files loaded
// into the current selection list.
#include "ui/data/list_values.h"

#include "common/data_file_format.h"
#include "common/text_table.h"
#include "common/undefined.h"
#include "model/project_defaults.h"
#include "model/project_record.h"
#include "model/shell_services.h"
#include "platform/rtl/files.h"
#include "tests/common/text_fixture.h"
#include "tests/model/global_state.h"
#include "tests/model/model_stand_ins.h"
#include "ui/data/selection_lists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ofenix;

namespace {

class Listenwerte : public ofenix::testing::TextTest {
  protected:
    void SetUp() override {
        TextTest::SetUp();
        modeltest::P_GlobaleDatenLeeren();
    }
    void TearDown() override {
        AuswahlListe.Clear();
        Katalog.Clear();
        modeltest::P_GlobaleDatenLeeren();
        P_ShellServicesStandard();
        TextTest::TearDown();
    }

    static std::vector<std::string> Zeilen() {
        std::vector<std::string> z;
        for (int i = 0; i < AuswahlListe.Count(); ++i)
            z.push_back(AuswahlListe.Strings(i));
        return z;
    }
    static void Setzen(const std::vector<std::string>& zeilen) {
        AuswahlListe.Clear();
        for (const std::string& z : zeilen)
            AuswahlListe.Add(z);
    }
};

TEST_F(Listenwerte, ListenNummernNachZusammenhang) {
    modeltest::ModellStandIns modelle;
    P_ProjektVorgaben();
    struct Fall {
        int edition, abschnitt;
        std::int32_t material;
        std::int32_t l8012, l8630, l8632, l8634c;
    };
    const Fall faelle[] = {
        {0, 5, 150, 8012, 8630, 8632, 8634},     {0, 0, 200, 8012, 8630, 8632, 8634},
        {90, 0, 200, 38012, 38630, 8632, 38634}, // no section yet: the edition's own list
        {90, 5, 150, 38012, 38630, 8632, 38634}, {90, 5, 110, 38012, 38630, 8632, 38634},
        {90, 5, 200, 38012, 8630, 8632, 38634},  {90, 5, 109, 38012, 8630, 8632, 38634},
        {90, 96, 150, 38012, 8630, 8632, 38634}, // beyond the sections
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.edition) + " " + std::to_string(f.abschnitt) + " " +
                     std::to_string(f.material));
        modeltest::P_Kundenversion(f.edition);
        EDaten->AKManE[5].Schicht[1][1].Mat.Nr = f.material;
        EXPECT_EQ(f_AuswahlListe8012(), f.l8012);
        EXPECT_EQ(f_AuswahlListe8630(f.abschnitt), f.l8630);
        EXPECT_EQ(f_AuswahlListe8632(), f.l8632);
        EXPECT_EQ(f_AuswahlListe8634c(), f.l8634c);
        EXPECT_EQ(f_AuswahlListe8634c(), f_AuswahlListe8634b());
    }
}

TEST_F(Listenwerte, NaechsterListenIndex) {
    Setzen({"150;;00;;;;A", "-999992;;00", "180;;00;;;;B", "", "kaputt;;00;;;;C", "200;;00;;;;D",
            "180;;00;;;;B2", "-999993;;00"});
    struct Fall {
        double ziel, unten, oben;
        int index;
    };
    const Fall faelle[] = {
        {176, 0, 1000, 6}, // 180 twice: the later line
        {180, 0, 1000, 6}, // at the target
        {179.9999999999, 0, 1000, 6},
        {150, 0, 1000, 0},
        {120, 190, 1000, 5},     // below the range: its first number
        {250, 0, 1000, -1},      // every number below the target
        {176, 300, 400, -1},     // the range holds none
        {-999999, -1e7, 1e7, 0}, // the stand-ins never count
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.ziel);
        EXPECT_EQ(f_NaechsterListenIndex(f.ziel, f.unten, f.oben), f.index);
    }
    AuswahlListe.Clear();
    EXPECT_EQ(f_NaechsterListenIndex(1, 0, 10), -1);
}

TEST_F(Listenwerte, SonderwerteUndSonderzeilen) {
    struct Fall {
        char art;
        double x;
        bool leer, andere;
    };
    const Fall faelle[] = {
        {'A', -2, true, false},
        {'L', -2.0000000001, true, false},
        {'A', -3, false, true},
        {'R', -2, false, false},
        {'R', -999992, true, false},
        {'R', -999993, false, true},
        {'R', -999992.0000001, false, false},
        {'S', -2, false, false},
        {'A', -999992, false, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(1, f.art) + " " + std::to_string(f.x));
        EXPECT_EQ(f_IstSonderwertLeer(f.art, f.x), f.leer);
        EXPECT_EQ(f_IstSonderwertAndere(f.art, f.x), f.andere);
    }
    Setzen({"-2;;00", "1;;00;;;;Eins", "-3;;00;;;;Marke", "-2", "-3", "-2;;00;;;-"});
    P_SonderZeilenEntfernen(AuswahlListe);
    EXPECT_EQ(Zeilen(), (std::vector<std::string>{"-2;;00", "1;;00;;;;Eins"}));
    Setzen({"-20;;00", "-30"});
    P_SonderZeilenEntfernen(AuswahlListe);
    EXPECT_EQ(AuswahlListe.Count(), 2) << "-20 and -30 are no special lines";
}

TEST_F(Listenwerte, SortierfolgeDerZeilen) {
    struct Fall {
        const char* a;
        const char* b;
        int ergebnis;
    };
    const Fall faelle[] = {
        // The first six fields do not count.
        {"9;Z;99;P;P;P;Abc;;", "1;A;00;;;;Abd;;", -1},
        // Letter case and the blanks around each text do not either.
        {"1;;;;;;abc; x;", "2;;;;;;ABC ;X ;", 0},
        // One leading "$" of the joined texts is ignored, a second one is not.
        {"1;;;;;;$Beta", "2;;;;;;Beta", 0},
        {"1;;;;;;$$Beta", "2;;;;;;$Beta", -1},
        // Texts 2 and 3 are joined to text 1 without a separator.
        {"1;;;;;;Ab;c", "2;;;;;;A;bd", -1},
        // Umlauts sort by their code: after Z.
        {"1;;;;;;\xC4pfel", "2;;;;;;Zitrone", 1},
        // Columns after the third text do not count.
        {"1;;;;;;Gleich;;;Info1;r1", "2;;;;;;Gleich;;;Info2;r2", 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.a) + " | " + f.b);
        Setzen({f.a, f.b});
        EXPECT_EQ(f_AuswahlVergleich(AuswahlListe, 0, 1), f.ergebnis);
        EXPECT_EQ(f_AuswahlVergleich(AuswahlListe, 1, 0), -f.ergebnis);
    }
    Setzen({"3;;;;;;Kappe", "1;;;;;;$Zug", "2;;;;;;bogen", "4;;;;;;Abzweig", "5;;;;;;Bogen;2"});
    P_AuswahlListeSortieren();
    EXPECT_EQ(Zeilen(), (std::vector<std::string>{"4;;;;;;Abzweig", "2;;;;;;bogen", "5;;;;;;Bogen;2",
                                                  "3;;;;;;Kappe", "1;;;;;;$Zug"}));
}

TEST_F(Listenwerte, MaskierteTexteEinerZeile) {
    TAuswRec rec;
    P_KatalogZeileLesen("4;;00;;;;A[SEMI]B;Zeile[CRLF]zwei; ;x/SEMIKOLON/y/crlf/z;R[SEMI]", 0, false, rec);
    EXPECT_EQ(rec.Text1, "A;B");
    EXPECT_EQ(rec.Text2, "Zeile\r\nzwei");
    EXPECT_EQ(rec.Text3, "") << "one blank is an empty text";
    EXPECT_EQ(rec.Info, "x;y\r\nz");
    EXPECT_EQ(rec.Rest, "R[SEMI]") << "catalogue columns are not texts";
    // A marker survives masking; plain texts with "/" stay as they are.
    P_KatalogZeileLesen("4;;00;;;;Abgas/Zuluft;<Zu[SEMI]luft", 0, false, rec);
    EXPECT_EQ(rec.Text1, "Abgas/Zuluft");
    EXPECT_EQ(rec.Marke2, '<');
    EXPECT_EQ(rec.Text2, "Zu;luft");
}

TEST_F(Listenwerte, BenutzerlisteLaden) {
    ListenzeileLoeschen = "-1;;00;Aw_Loe;;;keine";
    ListenzeileAndere = "0;;00;Aw_And;;;andere";
    ListenzeileTrenner = "-2;;00;;;-";
    const std::string datei = f_BenutzerListenPfad("User_SCH.csv");
    ASSERT_TRUE(rtl::SafeWriteFile(datei, "5;;00;;;;F\xFCnf[SEMI]x\r\n\r\nkaputt\r\n7;;00;;;;Sieben"));
    const std::vector<std::string> datZeilen{"5;;00;;;;F\xFCnf[SEMI]x", "", "kaputt", "7;;00;;;;Sieben"};
    struct Fall {
        bool loeschen, andere;
        std::vector<std::string> vorn;
    };
    const Fall faelle[] = {
        {true, true, {ListenzeileLoeschen, ListenzeileAndere, ListenzeileTrenner}},
        {true, false, {ListenzeileLoeschen, ListenzeileTrenner}},
        {false, true, {ListenzeileAndere, ListenzeileTrenner}},
        {false, false, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.loeschen) + std::to_string(f.andere));
        ASSERT_TRUE(P_ListeAusDateiLaden(datei, false, f.loeschen, f.andere));
        std::vector<std::string> erwartet = f.vorn;
        erwartet.insert(erwartet.end(), datZeilen.begin(), datZeilen.end());
        EXPECT_EQ(Zeilen(), erwartet);
    }
    // A missing file leaves the list as it is.
    EXPECT_FALSE(P_ListeAusDateiLaden(f_BenutzerListenPfad("User_WRZ.csv"), false, true, true));
    EXPECT_EQ(Zeilen(), datZeilen);
    // The program's own lists are stored scrambled.
    ASSERT_TRUE(rtl::SafeWriteFile(prog + "/ofe_GDH49.TX$", f_Verschleiert("1;;00;;;;Ort") + "\r\n"));
    ASSERT_TRUE(P_ListeAusDateiLaden(prog + "/ofe_GDH49.TX$", true, false, true));
    EXPECT_EQ(Zeilen(), (std::vector<std::string>{ListenzeileAndere, ListenzeileTrenner, "1;;00;;;;Ort"}));

    // The location favourites and the address book are shared by all users.
    EXPECT_EQ(f_BenutzerListenPfad("User_GDH.csv"), f_BenutzerDateiPfad("User_GDH.csv"));
    EXPECT_EQ(f_BenutzerListenPfad("User_ADR.csv"), f_BenutzerDateiPfad("User_ADR.csv"));
    EXPECT_EQ(f_BenutzerListenPfad("User_VER.csv"), f_NutzerDateiPfad("User_VER.csv"));
    EXPECT_NE(f_BenutzerListenPfad("User_VER.csv"), f_BenutzerDateiPfad("User_VER.csv"));
}

} // namespace
