// The bitmap archive: reading, lookup by name and letter case, shared uses, and pictures
// that are missing or damaged.
#include "tests/ui/framework/framework_fixture.h"

#include "platform/rtl/strings.h"
#include "platform/vcl/buttons.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

namespace ofenix::testing {
namespace {

using vcl::RGB;

class BitmapArchiv : public FrameworkTest {
  protected:
    std::string Archiv(const std::string& inhalt) {
        const std::string pfad = prog + "/ofe_PIC.bms";
        EXPECT_TRUE(rtl::SafeWriteFile(pfad, inhalt));
        return pfad;
    }

    // Red "ROT", green "MELD_OK" and blue, 16 characters long, "ABCDEFGHIJKLMNOP".
    std::string DreiBilder() {
        return Archiv(Satz("ROT", Bmp(3, 2, RGB(255, 0, 0))) + Satz("MELD_OK", Bmp(25, 25, RGB(0, 255, 0))) +
                      Satz("ABCDEFGHIJKLMNOP", Bmp(4, 4, RGB(0, 0, 255))));
    }
};

TEST_F(BitmapArchiv, FindsNamesAsStoredAndBitmapTakesAnyLetterCase) {
    TzqBitmapList liste(DreiBilder(), 600);
    ASSERT_TRUE(liste.DateiGelesen());
    ASSERT_EQ(liste.Count(), 3);
    struct Fall {
        const char* name;
        int index;
    };
    const Fall faelle[] = {
        {"ROT", 0},
        {"MELD_OK", 1},
        {"Meld_OK", -1}, // the index search keeps the letter case
        {"ABCDEFGHIJKLMNOP", 2},
        {"ABCDEFGHIJKLMNOP ANYTHING", 2}, // cut to 17 characters: the name and its blank
        {"ABCDEFGHIJKLMNOPQ", -1},        // the 17th character must be the separator
        {"ABCDEFGHIJKLMNO", -1},
        {"RO", -1},
        {"", -1},
        {"FEHLT", -1},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(liste.IndexVon(f.name), f.index) << f.name;

    TzqBitmap* b = liste.Bitmap("meld_ok");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Width(), 25);
    EXPECT_EQ(b->Pixel(3, 3), RGB(0, 255, 0));
    EXPECT_EQ(b->Eintrag, liste.Eintrag(1));
    EXPECT_EQ(liste.Bitmap("fehlt"), nullptr);
}

TEST_F(BitmapArchiv, TwoUsersShareOneBitmapThatIsFreedWithTheLastUse) {
    TzqBitmapList liste(DreiBilder(), 600);
    TzqBitmap* a = liste.Bitmap("ROT");
    TzqBitmap* b = liste.Bitmap("rot");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    TzqInternalBitmap* e = liste.Eintrag(0);
    EXPECT_EQ(e->Benutzt(), 2);

    P_BitmapFreigeben(a);
    EXPECT_EQ(a, nullptr);
    EXPECT_EQ(e->Benutzt(), 1);
    EXPECT_NE(e->Bild(), nullptr);
    P_BitmapFreigeben(b);
    EXPECT_EQ(e->Benutzt(), 0);
    EXPECT_EQ(e->Bild(), nullptr);
    e->Freigeben(); // one release too many changes nothing
    EXPECT_EQ(e->Benutzt(), 0);

    // The next use loads the picture again from the archive's stream.
    TzqBitmap* c = liste.Bitmap("ROT");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Width(), 3);
    EXPECT_EQ(c->Pixel(2, 1), RGB(255, 0, 0));
    EXPECT_EQ(e->Benutzt(), 1);
}

TEST_F(BitmapArchiv, WhileTheProgramEndsUsesAreNotGivenBack) {
    TzqBitmapList liste(DreiBilder(), 600);
    TzqBitmap* a = liste.Bitmap("ROT");
    ProgrammEndet = true;
    P_BitmapFreigeben(a);
    EXPECT_NE(a, nullptr);
    EXPECT_EQ(liste.Eintrag(0)->Benutzt(), 1);
}

TEST_F(BitmapArchiv, GlyphAndImageTakeACopyAndGiveTheUseBack) {
    TzqBitmapList liste(DreiBilder(), 600);
    auto* form = new vcl::TForm(vcl::Application);
    auto* knopf = new vcl::TSpeedButton(form);
    auto* bild = new vcl::TImage(form);

    liste.GlyphSetzen("ROT", knopf);
    EXPECT_EQ(knopf->Glyph().Width(), 3);
    EXPECT_EQ(knopf->Glyph().Pixel(0, 0), RGB(255, 0, 0));
    EXPECT_EQ(liste.Eintrag(0)->Benutzt(), 0);
    liste.GlyphSetzen("MELD_OK", nullptr);
    EXPECT_EQ(knopf->Glyph().Width(), 3);

    EXPECT_TRUE(liste.BildSetzen("MELD_OK", bild));
    EXPECT_EQ(bild->Picture().Width(), 25);
    EXPECT_EQ(liste.Eintrag(1)->Benutzt(), 0);
    EXPECT_FALSE(liste.BildSetzen("Meld_OK", bild));
    EXPECT_FALSE(liste.BildSetzen("FEHLT", bild));
    EXPECT_EQ(bild->Picture().Width(), 25);
}

TEST_F(BitmapArchiv, AButtonAskedForAMissingPictureShowsNoneNotItsFormerOne) {
    TzqBitmapList liste(DreiBilder(), 600);
    auto* form = new vcl::TForm(vcl::Application);
    auto* knopf = new vcl::TSpeedButton(form);
    for (const char* fehlt : {"FEHLT", "rot"}) { // "rot" is not upper-cased: not found either
        liste.GlyphSetzen("ROT", knopf);
        ASSERT_EQ(knopf->Glyph().Width(), 3);
        liste.GlyphSetzen(fehlt, knopf);
        EXPECT_EQ(knopf->Glyph().Width(), 0) << fehlt;
        EXPECT_EQ(knopf->Glyph().Height(), 0) << fehlt;
    }
    EXPECT_EQ(liste.Eintrag(0)->Benutzt(), 0);
}

TEST_F(BitmapArchiv, ReadingStopsAtACutNameADamagedImageOrTheCapacity) {
    const std::string a = Satz("A", Bmp(2, 2, RGB(1, 2, 3)));
    const std::string b = Satz("B", Bmp(2, 2, RGB(4, 5, 6)));
    std::string kaputt = Satz("K", Bmp(8, 8, RGB(7, 8, 9)));
    kaputt.resize(kaputt.size() - 10); // pixels cut short

    struct Fall {
        const char* was;
        std::string inhalt;
        int kapazitaet;
        int anzahl;
    };
    const Fall faelle[] = {
        {"name cut at the end", a + b + "C_NAME_CU", 600, 2},
        {"fifteen bytes left", a + std::string(15, ' '), 600, 1},
        {"image cut short", a + kaputt, 600, 1},
        {"no image after the name", a + Satz("X", "no bitmap at all") + b, 600, 1},
        {"capacity", a + b + a, 2, 2},
        {"empty file", "", 600, 0},
    };
    for (const Fall& f : faelle) {
        TzqBitmapList liste(Archiv(f.inhalt), f.kapazitaet);
        EXPECT_TRUE(liste.DateiGelesen()) << f.was;
        EXPECT_EQ(liste.Count(), f.anzahl) << f.was;
    }
}

TEST_F(BitmapArchiv, AnImageThePlatformCannotDecodeServesNothing) {
    // A complete image whose header claims run-length coding of 24-bit pixels, which no
    // reader decodes.
    std::string bild = Bmp(2, 2, RGB(1, 2, 3));
    bild[30] = 1;
    bild[34] = 16; // the pixel bytes: two rows of 8
    bild[35] = bild[36] = bild[37] = 0;
    TzqBitmapList liste(Archiv(Satz("SELTSAM", bild) + Satz("GUT", Bmp(2, 2, RGB(1, 2, 3)))), 600);
    ASSERT_EQ(liste.Count(), 2);
    EXPECT_EQ(liste.Bitmap("SELTSAM"), nullptr);
    EXPECT_EQ(liste.Eintrag(0)->Benutzt(), 0);
    auto* form = new vcl::TForm(vcl::Application);
    EXPECT_FALSE(liste.BildSetzen("SELTSAM", new vcl::TImage(form)));
    EXPECT_NE(liste.Bitmap("GUT"), nullptr);
}

TEST_F(BitmapArchiv, TheFirstOfTwoEqualNamesIsFound) {
    TzqBitmapList liste(Archiv(Satz("X", Bmp(1, 1, RGB(1, 1, 1))) + Satz("X", Bmp(2, 2, RGB(2, 2, 2)))), 600);
    ASSERT_EQ(liste.Count(), 2);
    EXPECT_EQ(liste.IndexVon("X"), 0);
}

TEST_F(BitmapArchiv, WithoutTheArchiveTheProgramRunsWithoutPictures) {
    EXPECT_FALSE(P_BitmapArchivLaden(prog));
    ASSERT_NE(BitmapListe, nullptr);
    EXPECT_FALSE(BitmapListe->DateiGelesen());
    EXPECT_EQ(BitmapListe->Count(), 0);
    EXPECT_EQ(f_ArchivBitmap("WIN"), nullptr);
    auto* form = new vcl::TForm(vcl::Application);
    EXPECT_FALSE(BitmapListe->BildSetzen("WIN", new vcl::TImage(form)));
    TzqBitmap* keins = nullptr;
    P_BitmapFreigeben(keins);
    EXPECT_EQ(keins, nullptr);
}

TEST_F(BitmapArchiv, TheBuiltArchiveHoldsThePicturesOfMessagesListsAndButtons) {
    const std::string suite = MIVO_SUITE_DIR;
    ASSERT_TRUE(P_BitmapArchivLaden(suite));
    // The start-up keeps these for the whole run.
    for (const char* name : {"WIN", "LEFT", "RIGHT", "WKAT_GEBL"}) {
        const int i = BitmapListe->IndexVon(name);
        ASSERT_GE(i, 0) << name;
        EXPECT_EQ(BitmapListe->Eintrag(i)->Benutzt(), 1) << name;
    }
    for (const char* name :
         {"Meld_OK", "Meld_Achtung", "Meld_Warnung", "Meld_Fehler", "Meld_Warten", "ErgOK", "ErgNOK",
          "Aw_ErgOK1", "Aw_ErgNOK1", "Aw_Loe", "Aw_And", "SB_GoPrev", "SB_GoNext"}) {
        TzqBitmap* b = f_ArchivBitmap(name);
        ASSERT_NE(b, nullptr) << name;
        EXPECT_GT(b->Width(), 0) << name;
        P_BitmapFreigeben(b);
    }
    // The message icons fill the message window's 25-pixel icon.
    TzqBitmap* meld = f_ArchivBitmap("MELD_FEHLER");
    ASSERT_NE(meld, nullptr);
    EXPECT_EQ(meld->Height(), 25);
}

TEST_F(BitmapArchiv, TheFieldGlyphsOfEveryStateHaveTheSizeOfTheirPlainPicture) {
    ASSERT_TRUE(P_BitmapArchivLaden(MIVO_SUITE_DIR));
    // A field switches between these glyphs in place, so each state keeps the plain size.
    const std::pair<const char*, const char*> paare[] = {
        {"DROPWARN", "DROP"},      {"DROPSPERR", "DROP"},       {"WIN2", "WIN"},
        {"MARKBUTTON", "MARK"},    {"SB_PgUpOff", "SB_PgUp"},   {"SB_PgDnOff", "SB_PgDn"},
        {"SB_GoPrevOff", "SB_GoPrev"}, {"SB_GoNextOff", "SB_GoNext"}};
    for (const auto& [zustand, grund] : paare) {
        TzqBitmap* a = f_ArchivBitmap(zustand);
        TzqBitmap* b = f_ArchivBitmap(grund);
        ASSERT_NE(a, nullptr) << zustand;
        ASSERT_NE(b, nullptr) << grund;
        EXPECT_EQ(a->Width(), b->Width()) << zustand;
        EXPECT_EQ(a->Height(), b->Height()) << zustand;
        // The bottom-left pixel is the see-through colour of buttons and marks.
        EXPECT_EQ(a->Pixel(0, a->Height() - 1), b->Pixel(0, b->Height() - 1)) << zustand;
        P_BitmapFreigeben(a);
        P_BitmapFreigeben(b);
    }
}

// Buttons, marks and list rows let the colour of a picture's bottom-left pixel through. A
// picture that uses the archive's magenta key colour elsewhere but draws on that corner
// would show magenta squares on its page (the openings button of a supply duct did).
TEST_F(BitmapArchiv, EveryPictureWithTheKeyColourHasItInTheBottomLeftCorner) {
    ASSERT_TRUE(P_BitmapArchivLaden(MIVO_SUITE_DIR));
    const vcl::TColor schluessel = RGB(255, 0, 255);
    ASSERT_GT(BitmapListe->Count(), 50);
    for (int i = 0; i < BitmapListe->Count(); ++i) {
        const std::string name = BitmapListe->Name(i);
        TzqBitmap* b = BitmapListe->Bitmap(name);
        ASSERT_NE(b, nullptr) << name;
        bool mitSchluessel = false;
        for (int y = 0; y < b->Height() && !mitSchluessel; ++y)
            for (int x = 0; x < b->Width() && !mitSchluessel; ++x)
                mitSchluessel = b->Pixel(x, y) == schluessel;
        if (mitSchluessel) EXPECT_EQ(b->Pixel(0, b->Height() - 1), schluessel) << name;
        P_BitmapFreigeben(b);
    }
}

// A button whose picture is missing shows nothing at all, so every button picture a page,
// window or printout names must be in the shipped archive.
TEST_F(BitmapArchiv, EveryButtonPictureTheProgramNamesIsInTheBuiltArchive) {
    ASSERT_TRUE(P_BitmapArchivLaden(MIVO_SUITE_DIR));
    const std::regex name("\"(SB_[A-Za-z0-9_]+)\"");
    std::set<std::string> namen;
    for (const char* ordner : {"ui", "app", "output", "components", "calc"})
        for (const auto& e : std::filesystem::recursive_directory_iterator(std::string(MIVO_SOURCE_DIR) + "/" + ordner)) {
            if (e.path().extension() != ".cpp" && e.path().extension() != ".h") continue;
            std::ifstream datei(e.path());
            const std::string text((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
            for (std::sregex_iterator i(text.begin(), text.end(), name), ende; i != ende; ++i)
                namen.insert((*i)[1]);
        }
    ASSERT_GT(namen.size(), 50u); // the scan found the sources
    for (const std::string& n : namen)
        EXPECT_GE(BitmapListe->IndexVon(rtl::UpperCase(n)), 0) << n;
}

} // namespace
} // namespace ofenix::testing
