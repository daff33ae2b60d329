// The application design: colour shading, the two colour sets and the white-text option,
// the standard font and the geometry derived from the design size.
#include "tests/ui/framework/framework_fixture.h"

#include "calc/calc_services.h"

namespace ofenix::testing {
namespace {

using vcl::ColorToRGB;
using vcl::RGB;

using Design = FrameworkTest;

TEST_F(Design, ShadingDarkensOrLightensTheNamedChannels) {
    struct Fall {
        const char* was;
        // The result is computed while the table is built; the loop below only compares.
        TColor ergebnis;
        TColor erwartet;
    };
    // Worked through: 100 less 30 is 70 for a named channel, and 100 less 20, two thirds of 30, is
    // 80 for the others. With 20, 30, 31 and only R named, red would be -10 and stops at 0, green
    // is 10 and blue 11. Lightening 240, 235, 234 by 20 gives 260, cut to 255, then 255 and 254.
    const Fall faelle[] = {
        {"named channels by the amount, others by two thirds", f_FarbeAbdunkeln(RGB(100, 100, 100), 30, "RB"),
         RGB(70, 80, 70)},
        {"letters in any case", f_FarbeAbdunkeln(RGB(100, 100, 100), 30, "rgb"), RGB(70, 70, 70)},
        {"not below 0", f_FarbeAbdunkeln(RGB(20, 30, 31), 30, "R"), RGB(0, 10, 11)},
        {"a channel equal to the reduction becomes 0", f_FarbeAbdunkeln(RGB(30, 20, 0), 30, "R"),
         RGB(0, 0, 0)},
        {"255 leaves the colour", f_FarbeAbdunkeln(RGB(1, 2, 3), 255, "RGB"), RGB(1, 2, 3)},
        {"the amount is a byte: 256 is 0", f_FarbeAbdunkeln(RGB(1, 2, 3), 256, "RGB"), RGB(1, 2, 3)},
        {"the amount is a byte: -1 is 255", f_FarbeAufhellen(RGB(10, 20, 30), -1, "RGB"), RGB(10, 20, 30)},
        {"system colours by their RGB value", f_FarbeAbdunkeln(vcl::clBtnFace, 15, "RGB"),
         RGB(212 - 15, 208 - 15, 200 - 15)},
        {"only named channels lighten", f_FarbeAufhellen(RGB(100, 100, 100), 20, "G"), RGB(100, 120, 100)},
        {"capped at 255", f_FarbeAufhellen(RGB(240, 235, 234), 20, "RGB"), RGB(255, 255, 254)},
    };
    // Both sides go through ColorToRGB, so a system colour and a fixed one compare by their
    // channels.
    for (const Fall& f : faelle)
        EXPECT_EQ(ColorToRGB(f.ergebnis), ColorToRGB(f.erwartet)) << f.was;
}

TEST_F(Design, ColourSetsChooseSystemOrFixedColoursAndWhiteTexts) {
    struct Fall {
        std::int32_t farbsatz;
        bool system;
        bool weiss;
    };
    // Adding 1000 to a set's number turns on the white texts: 1001 is set 1 and 1002 is set 2,
    // each with white. Numbers without a set of their own, such as 7, 23 and 0, get the fixed
    // colours.
    const Fall faelle[] = {
        {1, true, false},  {2, false, false},  {1002, false, true}, {1001, true, true},
        {7, false, false}, {23, false, false}, {0, false, false},
    };
    const TColor flaeche = ColorToRGB(vcl::clBtnFace);
    for (const Fall& f : faelle) {
        UserCfg.Farbsatz.Nr = f.farbsatz;
        // The global colours are derived from UserCfg here, so the number has to be set before the
        // call.
        P_FarbenSetzen();
        SCOPED_TRACE(f.farbsatz);
        // With the system set the face colour 212, 208, 200 becomes 227, 223, 215.
        EXPECT_EQ(ColorToRGB(FarbeGrafikHintergrund),
                  f.system ? f_FarbeAufhellen(flaeche, 15, "RGB") : RGB(197, 217, 239));
        EXPECT_EQ(ColorToRGB(FarbeGrafikTitel),
                  f.system ? ColorToRGB(vcl::clActiveCaption) : RGB(191, 130, 102));
        // The step is darkened from the graphic background just checked, not from the face colour:
        // red goes from 227 to 202 and blue from 215 to 190.
        EXPECT_EQ(ColorToRGB(FarbeGrafikStufe25),
                  f.system ? f_FarbeAbdunkeln(FarbeGrafikHintergrund, 25, "RB") : RGB(199, 236, 163));
        EXPECT_EQ(ColorToRGB(FarbeSeitenTextLinks),
                  f.weiss ? RGB(255, 255, 255) : ColorToRGB(vcl::clBtnText));
        EXPECT_EQ(FarbeFeldName, FarbeSeitenTextLinks);
        EXPECT_EQ(ColorToRGB(FarbeSeitenText), ColorToRGB(vcl::clBtnText)); // right-aligned texts stay
        // The white option replaces the dark window colour too; without it, it is the face colour
        // less 15 per channel, in the fixed sets as well.
        EXPECT_EQ(ColorToRGB(FarbeFensterDunkel),
                  f.weiss ? RGB(255, 255, 255) : f_FarbeAbdunkeln(vcl::clBtnFace, 15, "RGB"));
        EXPECT_EQ(FarbeGrafikFlaeche[1], FarbeGrafikFlaeche[2]);
    }
}

TEST_F(Design, FieldHighlightsFollowTheUserSettings) {
    UserCfg.HighlightFeld.Nr = -1; // as a byte 255: the face colour as it is
    UserCfg.HighlightMaus.Nr = 20;
    P_FarbenSetzen();
    EXPECT_EQ(ColorToRGB(FarbeFeldNormal), ColorToRGB(vcl::clBtnFace));
    // The face colour 212, 208, 200 lightened by 20 in each channel.
    EXPECT_EQ(ColorToRGB(FarbeFeldHeiss), RGB(232, 228, 220));
    EXPECT_EQ(FarbeFeldGesperrt, RGB(170, 0, 0));
    EXPECT_TRUE(ListenMarkeFarben[2].Kursiv);
    // The table is also read at index -1, so its indices do not start at 0.
    EXPECT_EQ(ListenMarkeFarben[-1].Hintergrund, vcl::clHighlight);
}

TEST_F(Design, StandardFontIsTheUsersOrArialAtTheUsersSize) {
    struct Fall {
        std::int32_t nr;
        const char* text;
        double grad;
        // With -1 the user's size counts; a given size such as 12 wins over the user's 9.
        int groesse;
        const char* name;
        // Sizes are whole numbers: 9.5 and 10.5 both become 10, as a half goes to the even
        // neighbour.
        int erwarteteGroesse;
    };
    const Fall faelle[] = {
        {0, "Verdana", 9, -1, "Arial", 9},      // not chosen
        {2, "Ab", 9, -1, "Arial", 9},           // too short to be a font name
        {2, "Verdana", 9.5, -1, "Verdana", 10}, // halves to even
        {2, "Verdana", 10.5, -1, "Verdana", 10},
        {2, "Courier New", 9, 12, "Courier New", 12},
    };
    for (const Fall& f : faelle) {
        UserCfg.BSchrift.Nr = f.nr;
        UserCfg.BSchrift.Text = f.text;
        UserCfg.BSchriftgrad.Wert = f.grad;
        vcl::TFont schrift;
        // Bold is set beforehand so that the empty style afterwards proves that the call resets
        // it.
        schrift.SetStyle({vcl::fsBold});
        P_StandardSchrift(schrift, f.groesse);
        EXPECT_EQ(schrift.Name(), f.name) << f.text;
        EXPECT_EQ(schrift.Size(), f.erwarteteGroesse) << f.text;
        EXPECT_TRUE(schrift.Style().Empty());
    }
    sprache = 15; // Russian
    vcl::TFont schrift;
    P_StandardSchrift(schrift, 8);
    EXPECT_EQ(schrift.Charset(), vcl::RUSSIAN_CHARSET);
}

TEST_F(Design, GeometryFollowsFromTheDesignSize) {
    // The sum holds two bars and two rows below the top offset; changing one of these constants
    // moves the window's height.
    EXPECT_EQ(HauptOben + 2 * HauptLeiste + 2 * HauptZeile, 113); // client height of the main window
    EXPECT_EQ(HauptZeile2Oben, 92);
    EXPECT_EQ(HilfeKleinHoehe, 434);
    EXPECT_EQ(HilfeMinHoehe, 242);
    EXPECT_EQ(GrafikLinks, 424);
    EXPECT_EQ(GrafikHoehe, 576);
    std::string code;
    P_PositionsCodeStandard(code);
    EXPECT_EQ(code, "N.X2");
    EXPECT_EQ(CalcServices().FensterRaster(), 10);
}

} // namespace
} // namespace ofenix::testing
