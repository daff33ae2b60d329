/*
 * Checks how text moves between edit controls and how rich text is assembled from a head, the text
 * and an end. A fake control stands in for the window layer and keeps lines and content as
 * separate members, so each test fills the one its function reads. The fixture supplies the global
 * RTF pieces that the expected strings are built from.
 */
#include "common/rich_text_transfer.h"

#include "common/common_services.h"
#include "common/data_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ofenix;

namespace {

// An edit control as the window layer adapts it: its lines, and its content as one stream.
class Feld : public TTextFeld {
  public:
    std::vector<std::string> zeilen;
    std::string inhalt;
    // Starts at -1, a value no test expects, so a character set that was never set shows up.
    int zeichensatz = -1;
    // Logs the modifying calls in order; it is never cleared, so entries add up over several calls
    // on one control.
    std::vector<std::string> schritte;

    int Zeilenanzahl() const override { return static_cast<int>(zeilen.size()); }
    std::string Zeile(int i) const override { return zeilen[static_cast<std::size_t>(i)]; }
    std::string Inhalt() const override { return inhalt; }
    void InhaltLaden(std::string_view s) override {
        inhalt = s;
        schritte.push_back("laden");
    }
    void Leeren() override {
        inhalt.clear();
        zeilen.clear();
        schritte.push_back("leeren");
    }
    void ZeichensatzSetzen(int z) override {
        zeichensatz = z;
        schritte.push_back("zeichensatz");
    }
};

class RichText : public ::testing::Test {
  protected:
    void SetUp() override {
        RtfKopf1 = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\r\n";
        RtfKopf2 = "{\\rtf1\\ansi\\pard ";
        RtfEnde = "}}";
    }
    void TearDown() override {
        RtfKopf1.clear();
        RtfKopf2.clear();
        RtfEnde.clear();
        // SetzenMitKopfOhneMarkup replaces a function in the shared services, which must not leak
        // into later tests.
        P_CommonServicesStandard();
    }
};

TEST_F(RichText, ZeilenNichtLeer) {
    const struct {
        std::vector<std::string> zeilen;
        bool nichtLeer;
    } faelle[] = {
        {{}, false},
        {{"", " \t ", "\r\n"}, false},
        {{"", "  x"}, true},
        {{"\r"}, true}, // a lone carriage return is a character
    };
    for (const auto& f : faelle) {
        Feld feld;
        feld.zeilen = f.zeilen;
        EXPECT_EQ(f_ZeilenNichtLeer(feld), f.nichtLeer) << f.zeilen.size();
        EXPECT_EQ(f_HatZeilen(feld), !f.zeilen.empty());
    }
}

TEST_F(RichText, KopierenUndHolen) {
    Feld quelle, ziel;
    quelle.inhalt = "{\\rtf1 a}";
    EXPECT_TRUE(f_RichTextKopieren(quelle, ziel));
    EXPECT_EQ(ziel.inhalt, "{\\rtf1 a}");
    std::string text;
    EXPECT_TRUE(f_RichTextHolen(ziel, text));
    EXPECT_EQ(text, "{\\rtf1 a}");

    Feld memo;
    memo.zeilen = {"Zeile 1", "", "Zeile 3"};
    EXPECT_TRUE(f_RichTextKopieren2(memo, ziel));
    // Every line gets its own CR LF, the empty one and the last one included.
    EXPECT_EQ(ziel.inhalt, "Zeile 1\r\n\r\nZeile 3\r\n");
}

TEST_F(RichText, SetzenMitKopfOhneMarkup) {
    Feld feld;
    feld.inhalt = "alt";
    EXPECT_TRUE(f_RichTextSetzen("[@F+]Titel[@F-] Text", feld, 1));
    EXPECT_EQ(feld.inhalt, RtfKopf1 + "\\par Titel Text}}");
    // Compared after the first call only, since later calls append to the log.
    EXPECT_EQ(feld.schritte, (std::vector<std::string>{"zeichensatz", "leeren", "laden"}));
    EXPECT_EQ(feld.zeichensatz, 1); // German: the default character set

    EXPECT_TRUE(f_RichTextSetzen("[@N]x", feld, 2));
    // Head 2 is followed directly by the text, without the \par that head 1 gets.
    EXPECT_EQ(feld.inhalt, RtfKopf2 + "x}}");
    EXPECT_TRUE(f_RichTextSetzen("{\\rtf1 fertig}", feld, 0));
    // With 0, neither head nor end is added.
    EXPECT_EQ(feld.inhalt, "{\\rtf1 fertig}");

    // The character set follows the user's language.
    CommonServices().SprachNummer = [] { return 15; };
    f_RichTextSetzen("x", feld, 0);
    EXPECT_EQ(feld.zeichensatz, 204);
}

} // namespace
