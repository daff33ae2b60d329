// The article photo report of a section: its bands from the working table and the master
// table, the pictures chosen, the pages, and the printout on a recording printer.
#include "tarifo_fixture.h"

#include "pricetool/docs/photo_report.h"
#include "pricetool/main/main_form.h"
#include "pricetool/main/program_start.h"
#include "pricetool/main/project_data_dialog.h"
#include "pricetool/main/settings_file.h"

#include "platform/rtl/paths.h"
#include "platform/rtl/strings.h"
#include "platform/vcl/printers.h"

#include <algorithm>
#include <map>

using namespace tarifo;
using namespace tarifo_test;

namespace {

TEST(Fotobericht, PagesHoldThreeBandsEach) {
    // A4 at 96 dpi less 10 mm margins and the header: 868 pixels on the first page (after
    // the title) and 1007 on the others, for bands of 272 pixels.
    const std::pair<int, int> faelle[] = {{0, 1}, {1, 1}, {3, 1}, {4, 2}, {6, 2}, {7, 3}, {10, 4}};
    for (const auto& [posten, seiten] : faelle)
        EXPECT_EQ(FotoSeiten(posten), seiten) << posten;
}

TEST(Fotobericht, EveryPictureOfTheCatalogueShowsOneKindOfArticle) {
    // Systems sharing a picture folder (EW 0,6 mm, EW 1,0 mm and the flexible line in EWFU)
    // must not name different articles' pictures alike, or one draws over the other.
    db::TTable t;
    t.SetDatabaseName(std::string(MIVO_SUITE_DIR) + "/");
    t.SetTableName("0Artikel.dbf");
    t.Open();
    std::map<std::string, std::string> bilder; // picture file -> description
    int geprueft = 0;
    for (t.First(); !t.Eof(); t.Next()) {
        const std::string ordner = BildOrdner(rtl::Trim(t.FieldByName("SYS_NR").AsString()));
        if (ordner.empty()) continue;
        const std::string datei = ordner + "/" + ordner + rtl::Trim(t.FieldByName("JPG").AsString()) + ".jpg";
        const std::string name = rtl::Trim(t.FieldByName("BEZEICH_1").AsString());
        const auto [it, neu] = bilder.emplace(datei, name);
        EXPECT_EQ(it->second, name) << datei << " of " << rtl::Trim(t.FieldByName("ARTID").AsString());
        if (neu) {
            EXPECT_TRUE(fs::exists(fs::path(MIVO_SUITE_DIR) / "MassTab" / datei)) << datei;
        }
        ++geprueft;
    }
    EXPECT_GT(geprueft, 100);
}

class FotoberichtFenster : public ::testing::Test {
  protected:
    void SetUp() override {
        ordner = ProgrammOrdner();
        for (const char* name : {"0Artikel.dbf", "nopic.jpg"})
            fs::copy_file(fs::path(MIVO_SUITE_DIR) / name, ordner + name, fs::copy_options::overwrite_existing);
        fs::copy(fs::path(MIVO_SUITE_DIR) / "MassTab", ordner + "MassTab",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        projekte = Wurzel() + "/projekte/";
        fs::create_directories(projekte);
        ASSERT_TRUE(rtl::WriteFileBytes(ordner + kEinstellungsDatei,
                                        "[PATH]\r\nprojektpath=" + projekte + "\r\n[GENERAL]\r\nwindows_ver=10\r\n"));
        FotoberichtAnmelden();
        vcl::testing::SetModalResponder([this](vcl::TForm& form) {
            if (auto* v = dynamic_cast<TForm29*>(&form)) {
                if (vorschau) vorschau(*v);
                v->Close();
                return;
            }
            if (auto* daten = dynamic_cast<TForm2*>(&form)) {
                daten->Button3->Click();
                return;
            }
            std::deque<std::string> knoepfe;
            MeldungBeantworten(form, texte, knoepfe);
        });
        f = TarifoStarten();
        f->Show();
        f->NeuerKundeButton->Click();
        ASSERT_TRUE(f->ProjektOffen);
    }
    void TearDown() override {
        Aufraeumen();
        fs::remove_all(projekte);
    }
    // The quantity of the section's row of article `artikel`.
    void Menge(const std::string& artikel, const std::string& wert) {
        f->Table1.First();
        while (!f->Table1.Eof() && rtl::Trim(f->Table1.FieldByName("ARTID").AsString()) != artikel)
            f->Table1.Next();
        ASSERT_FALSE(f->Table1.Eof()) << artikel;
        f->Table1.Edit();
        f->Table1.FieldByName("ANZAHL").SetAsString(wert);
        f->Table1.Post();
    }
    std::string ordner, projekte;
    TForm1* f = nullptr;
    std::vector<std::string> texte;
    std::function<void(TForm29&)> vorschau;
};

TEST_F(FotoberichtFenster, TheArticlesWithAQuantityAreShownWithTheirPictures) {
    Menge("11130001", "  2,00"); // picture EWFU_01
    Menge("11130002", "  1,00"); // its picture removed below
    Menge("99110001", "  3,00"); // an article of every width, picture EWFU_Z01
    Menge("99110002", "  1,00"); // not in the master table below
    ASSERT_TRUE(fs::remove(ordner + "MassTab/EWFU/EWFU_02.jpg"));
    {
        db::TTable t;
        t.SetDatabaseName(ordner);
        t.SetTableName("0Artikel.dbf");
        t.Open();
        for (t.First(); !t.Eof(); t.Next())
            if (rtl::Trim(t.FieldByName("ARTID").AsString()) == "99110002") {
                t.Delete();
                break;
            }
    }
    // A section of a width this price list lacks: the section is named, no list is made.
    {
        TAbschnittSatz& satz = f->Abschnitte[f->AktAbschnitt + 1];
        const std::string weite = satz.DnIndex;
        satz.DnIndex = "7";
        bool gezeigt = false;
        vorschau = [&](TForm29&) { gezeigt = true; };
        f->V25->Click();
        EXPECT_FALSE(gezeigt);
        ASSERT_EQ(texte.size(), 1u);
        EXPECT_EQ(texte[0].rfind("Der Bereich \"" + rtl::Trim(satz.Name) + "\" (Nr. 1) hat ein System", 0), 0u)
            << texte[0];
        texte.clear();
        vorschau = nullptr;
        satz.DnIndex = weite;
    }
    const std::vector<TFotoPosten> p = FotoPostenLesen(ordner, "write_1_1.DBF");
    ASSERT_EQ(p.size(), 4u);
    EXPECT_EQ(p[0].Text1, Ansi("2,00 Längenelement 1000 mm"));
    EXPECT_EQ(p[0].Text2.rfind(Ansi("  Nutzlänge 1000"), 0), 0u) << p[0].Text2;
    EXPECT_EQ(p[0].Text2.substr(p[0].Text2.size() - 12), " mm   DN 130");
    EXPECT_EQ(p[0].Bild, rtl::ResolvePath(ordner + "MassTab/EWFU/EWFU_01.jpg"));
    EXPECT_FALSE(p[0].Fehlt);
    // A missing photo: the placeholder picture, the photo named.
    EXPECT_TRUE(p[1].Fehlt);
    EXPECT_EQ(p[1].Bild, rtl::ResolvePath(ordner + "nopic.jpg"));
    EXPECT_EQ(p[1].Gesucht, "MassTab/EWFU/EWFU_02.jpg");
    EXPECT_EQ(p[2].Bild, rtl::ResolvePath(ordner + "MassTab/EWFU/EWFU_Z01.jpg"));
    // An article the master table lacks: no second line, the placeholder.
    EXPECT_TRUE(p[3].Text2.empty());
    EXPECT_TRUE(p[3].Fehlt);

    // The preview of the section, printed: two pages, every band with its picture.
    vcl::testing::UseRecordingPrinters({{"Aufzeichner", 300, 50, 60}}, "Aufzeichner");
    vcl::Printer()->SetPrinterByName("Aufzeichner");
    vcl::testing::ClearPrinterLog();
    int seiten = 0;
    vorschau = [&](TForm29& v) {
        ASSERT_NE(v.Bericht, nullptr);
        seiten = v.Bericht->Seiten();
        EXPECT_EQ(v.SeitenText->Caption(), "Seite 1 von 2");
        v.Vor->Click();
        EXPECT_EQ(v.AktSeite, 2);
        v.Drucken();
    };
    f->V25->Click();
    EXPECT_EQ(seiten, 2);
    EXPECT_TRUE(texte.empty()) << texte.front();
    const std::vector<std::string>& log = vcl::testing::PrinterLog();
    const auto zeilen = [&](const std::string& anfang) {
        return std::count_if(log.begin(), log.end(), [&](const std::string& z) { return z.rfind(anfang, 0) == 0; });
    };
    const auto text = [&](const std::string& t) {
        return std::count_if(log.begin(), log.end(), [&](const std::string& z) {
            return z.rfind("TextOut", 0) == 0 && z.find("\"" + t + "\"") != std::string::npos;
        });
    };
    EXPECT_EQ(zeilen("NewPage"), 1);
    EXPECT_EQ(zeilen("StretchDraw"), 4);
    EXPECT_EQ(text("Bauteile - Liste"), 1);
    EXPECT_EQ(text(f->LabelSystem->Caption() + " " + f->LabelNennweite->Caption()), 2);
    EXPECT_EQ(text("Seite 2"), 1);
    EXPECT_EQ(text(Ansi("Bild fehlt: MassTab/EWFU/EWFU_02.jpg")), 1);
    EXPECT_EQ(text(Ansi("Bild fehlt: 99110002")), 1);
    // The title at x 208 of the report, 10 mm from the paper's edge: at 300 dpi and a
    // printable area 50 device pixels in, (38 + 208) x 300 / 96 - 50.
    EXPECT_EQ(zeilen("TextOut 719,"), 1);
}

} // namespace
