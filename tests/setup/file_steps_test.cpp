// The run's file primitives: the target folder's rules, the free-space limit, names in any
// letter case, copies that report and backups that keep, and the list-file conversion.
#include "setup/core/file_steps.h"
#include "tests/setup/setup_fixture.h"

#include "platform/rtl/binrec.h"

using namespace montano;
using namespace montanotest;

namespace {

class FileSteps : public SetupFixture {};

TEST_F(FileSteps, TargetFolderRules) {
    struct Fall {
        std::string pfad;
        bool angenommen;
    } faelle[] = {
        {basis_ + "Varokalk_38/", true},
        {basis_ + "a/b/c/d/e/f/g/h/i/j/k/l/", true}, // deeper than nine levels
        {basis_ + "mit Leer zeichen", true},
        {"relativ/Varokalk/", false},
        {"", false},
        {basis_ + "a#b/", false},
        {basis_ + "a%b/", false},
        {basis_ + "a,b/", false},
        {basis_ + "a:b/", false},
        {basis_ + "a;b/", false},
        {basis_ + "a\\b/", false},
        {basis_ + "x/../y/", false},
        {basis_ + "./y/", false},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(ZielordnerAnlegen(f.pfad), f.angenommen) << f.pfad;
        EXPECT_EQ(rtl::DirectoryExists(f.pfad), f.angenommen) << f.pfad;
    }
    EXPECT_FALSE(rtl::DirectoryExists(basis_ + "x")) << "nothing made for a refused path";
}

TEST_F(FileSteps, FreeSpaceLimitAndTheFolderThatIsAsked) {
    EXPECT_TRUE(PlatzReicht(400ull * 1024 * 1024));
    EXPECT_FALSE(PlatzReicht(400ull * 1024 * 1024 - 1));
    EXPECT_EQ(VorhandenerOrdner(basis_ + "neu/tiefer/"), rtl::ExcludeTrailingPathDelimiter(basis_));
    EXPECT_EQ(VorhandenerOrdner("relativ/"), "");
    // The real file system answers for a folder that exists.
    SetupDiensteZuruecksetzen();
    EXPECT_TRUE(SetupDienste().FreierPlatz(basis_).has_value());
}

TEST_F(FileSteps, NamesInAnyLetterCase) {
    Schreiben(basis_ + "VaroKalk/MassTab/dwze/x.jpg", "x");
    EXPECT_EQ(Eintrag(basis_, "VAROKALK"), basis_ + "VaroKalk");
    EXPECT_EQ(Unterpfad(basis_, "varokalk/Masstab/DWZE/X.JPG"), basis_ + "VaroKalk/MassTab/dwze/x.jpg");
    EXPECT_EQ(Unterpfad(basis_, "Varokalk/Neu/"), basis_ + "VaroKalk/Neu/");
    // Made where an existing folder of another spelling is, not beside it.
    EXPECT_EQ(OrdnerAnlegen(basis_, "VAROKALK/MASSTAB/Venx"), basis_ + "VaroKalk/MassTab/Venx/");
    EXPECT_TRUE(rtl::DirectoryExists(basis_ + "VaroKalk/MassTab/Venx"));
    EXPECT_FALSE(EinfacherName("..\\x"));
    EXPECT_FALSE(EinfacherName(".."));
    EXPECT_TRUE(EinfacherName("Kunde.klk"));
}

TEST_F(FileSteps, CopiesReportFailuresAndBackupsKeepEarlierOnes) {
    const std::string quelle = basis_ + "quelle/", ziel = basis_ + "ziel/";
    Schreiben(quelle + "a.mbf", "neu a");
    Schreiben(quelle + "b.txb", "b");
    Schreiben(quelle + ".versteckt", "h");
    ASSERT_TRUE(rtl::ForceDirectories(quelle + "unterordner"));
    ASSERT_TRUE(rtl::ForceDirectories(ziel));
    Schreiben(ziel + "a.mbf", "alt a");
    Schreiben(ziel + "a.mbf.1", "ganz alt a");

    TDateiKopierer k;
    EXPECT_EQ(k.MaskeSichern(quelle, ziel, "*.mbf"), std::vector<std::string>{"a.mbf"});
    EXPECT_EQ(Lesen(ziel + "a.mbf"), "neu a");
    EXPECT_EQ(Lesen(ziel + "a.mbf.1"), "ganz alt a");
    EXPECT_EQ(Lesen(ziel + "a.mbf.2"), "alt a");
    EXPECT_EQ(k.MaskeSichern(quelle, ziel, "*.mbf").size(), 1u);
    EXPECT_FALSE(rtl::FileExists(ziel + "a.mbf.3")) << "the same content again is no new backup";

    EXPECT_EQ(k.OrdnerKopieren(quelle, ziel), (std::vector<std::string>{".versteckt", "a.mbf", "b.txb"}));
    EXPECT_TRUE(k.Fehler().empty());
    EXPECT_THROW(k.OrdnerKopieren(basis_ + "fehlt/", ziel), EInstallation);

    // A target folder that is missing: every file is reported, the listing goes on.
    const int vorher = k.Zaehler();
    EXPECT_TRUE(k.OrdnerKopieren(quelle, basis_ + "gibtsnicht/").empty());
    EXPECT_EQ(k.Zaehler(), vorher + 3);
    EXPECT_EQ(k.Fehler().size(), 3u);
    EXPECT_EQ(meldungen_.front(),
              "Fehler Kopiere von :\r\n" + quelle + "\r\nnach :\r\n" + basis_ + "gibtsnicht/");

    // Without overwriting: same content counts, another content stays and is reported.
    Schreiben(ziel + "b.txb", "vom anwender");
    EXPECT_EQ(k.MaskeKopierenOhneUeberschreiben(quelle, ziel, "*.*"),
              (std::vector<std::string>{".versteckt", "a.mbf"}));
    EXPECT_EQ(Lesen(ziel + "b.txb"), "vom anwender");
    EXPECT_EQ(k.Fehler().size(), 4u);

    // A failed copy leaves the target as it was.
    rtl::SetWriteFaultHook([](const std::string& p) { return p.find("b.txb") != std::string::npos; });
    EXPECT_FALSE(k.GefundeneDateiKopieren(quelle, ziel, "b.txb"));
    rtl::SetWriteFaultHook(nullptr);
    EXPECT_EQ(Lesen(ziel + "b.txb"), "vom anwender");
    EXPECT_THROW(DateiBlockKopieren(quelle + "fehlt.doc", ziel + "fehlt.doc"), EInstallation);
    EXPECT_EQ(meldungen_.back(), quelle + "fehlt.doc") << "the path that could not be read";
}

TEST_F(FileSteps, ListFilesAreConvertedOnceAndNeverDestroyed) {
    const std::string alt = AlteListe({{"Reinigungstuer DN 150", "12,50"}, {"", ""}});
    Schreiben(basis_ + "Zubehoer.mbf", alt);
    Schreiben(basis_ + "montage.mbf", AlteListe({{"Montage", "1"}}));
    MbfUmstellen(basis_);
    const std::string neu = Lesen(basis_ + "Zubehoer.mbf");
    ASSERT_EQ(neu.size(), 2 * kListensatz);
    std::string text, preis;
    ASSERT_TRUE(rtl::ReadShortString(neu, 0, 254, text));
    ASSERT_TRUE(rtl::ReadShortString(neu, 255, 12, preis));
    EXPECT_EQ(text, "Reinigungstuer DN 150");
    EXPECT_EQ(preis, "12,50");
    EXPECT_TRUE(neu.substr(1 + text.size(), 254 - text.size()) == std::string(254 - text.size(), '\0'));
    ASSERT_TRUE(rtl::ReadShortString(neu, kListensatz + 255, 12, preis));
    EXPECT_EQ(preis, "");
    EXPECT_EQ(rtl::FileSize(basis_ + "montage.mbf"), static_cast<std::int64_t>(kListensatz));
    EXPECT_FALSE(rtl::FileExists(basis_ + "zubehoer2.mbf"));

    // Running it again changes nothing.
    MbfUmstellen(basis_);
    EXPECT_TRUE(Lesen(basis_ + "Zubehoer.mbf") == neu);

    // A damaged file stays and stops the conversion of the files after it.
    Schreiben(basis_ + "Zubehoer.mbf", alt + "abc");
    Schreiben(basis_ + "sonder.mbf", alt);
    MbfUmstellen(basis_);
    EXPECT_TRUE(Lesen(basis_ + "Zubehoer.mbf") == alt + "abc");
    EXPECT_TRUE(Lesen(basis_ + "sonder.mbf") == alt);

    // A file that fits both layouts (134 old records in the size of 37 new ones, every
    // length byte within both layouts' fields) stays.
    std::vector<std::pair<std::string, std::string>> viele(134, {"", ""});
    const std::string beide = AlteListe(viele, '\0');
    ASSERT_EQ(beide.size() % kListensatz, 0u);
    Schreiben(basis_ + "Zubehoer.mbf", beide);
    MbfUmstellen(basis_);
    EXPECT_TRUE(Lesen(basis_ + "Zubehoer.mbf") == beide);
}

} // namespace
