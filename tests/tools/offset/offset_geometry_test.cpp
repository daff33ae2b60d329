// Knickplan without windows: the leg table file, the segment routine and the scaled
// drawing, with positions worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/rtl/files.h"
#include "platform/rtl/sysutils.h"
#include "tools/offset/core/leg_table.h"
#include "tools/offset/core/offset_drawing.h"

using namespace knickplan;

namespace {

std::string Suite(const std::string& name) {
    return std::string(MIVO_SUITE_DIR) + "/" + name;
}

TStrecke S(int x1, int y1, int x2, int y2, TFarbe f) {
    return {{x1, y1}, {x2, y2}, f, 3};
}

constexpr TFarbe sw = TFarbe::Schwarz, rt = TFarbe::Rot, bl = TFarbe::Blau, gn = TFarbe::Gruen;

} // namespace

TEST(LegTable, GoldenRecordIsEightyFiveLittleEndianIntegers) {
    TSchenkelTabelle t{};
    t[0] = 7;
    t[1] = 0x01020304;
    t[SchenkelIndex(2, 5)] = 137;
    t[84] = -1;
    const std::string satz = SchenkelSatzKodieren(t);
    ASSERT_EQ(satz.size(), 340u);
    EXPECT_EQ(satz.substr(0, 8), std::string("\x07\0\0\0\x04\x03\x02\x01", 8));
    EXPECT_EQ(satz.substr(19 * 4, 4), std::string("\x89\0\0\0", 4));
    EXPECT_EQ(satz.substr(336), std::string("\xFF\xFF\xFF\xFF"));
    EXPECT_EQ(SchenkelSatzDekodieren(satz), t);
}

TEST(LegTable, RowsAndElementsFollowSystemAngleAndWidth) {
    // DN 160 is list position 4: FU takes elements i + 1, i + 15, i + 29, Zelon i + 43, i + 57, i + 71.
    const int i = 4;
    const struct {
        TSystem system;
        int winkel;
        int element;
    } faelle[] = {{TSystem::FU, 15, i + 1},     {TSystem::FU, 30, i + 15},    {TSystem::FU, 45, i + 29},
                  {TSystem::Zelon, 15, i + 43}, {TSystem::Zelon, 30, i + 57}, {TSystem::Zelon, 45, i + 71}};
    for (const auto& f : faelle)
        EXPECT_EQ(SchenkelIndex(SchenkelZeile(f.system, f.winkel), i + 1), f.element);
    EXPECT_EQ(SchenkelZeile(TSystem::FU, 0), 0);
    EXPECT_EQ(SchenkelIndex(6, 14), 84);
}

TEST(LegTable, ReadersTakeTheLastWholeRecordAndWritersOneRecord) {
    const std::string datei = std::string(std::getenv("MIVO_ROOT")) + "/DWSchenkel.Dat";
    EXPECT_THROW(SchenkelTabelleLesen(datei), ETabellenFehler);
    TSchenkelTabelle erste{}, zweite{};
    erste[1] = 100;
    zweite[1] = 200;
    ASSERT_TRUE(
        rtl::WriteFileBytes(datei, SchenkelSatzKodieren(erste) + SchenkelSatzKodieren(zweite) + "xyz"));
    EXPECT_EQ(SchenkelTabelleLesen(datei)[1], 200);
    SchenkelTabelleSchreiben(datei, erste);
    EXPECT_EQ(rtl::FileSize(datei), 340);
    EXPECT_EQ(SchenkelTabelleLesen(datei)[1], 100);
    ASSERT_TRUE(rtl::WriteFileBytes(datei, std::string(339, '\0')));
    EXPECT_THROW(SchenkelTabelleLesen(datei), ETabellenFehler);
}

TEST(LegTable, CellsShowTwoDecimalsAndReadRoundedToWholeMillimetres) {
    EXPECT_EQ(ZellenText(137), "137,00");
    EXPECT_EQ(ZellenText(0), "  0,00");
    const struct {
        const char* text;
        int wert;
    } faelle[] = {{"", 0},        {"   ", 0},     {"  0,00", 0}, {"137,00", 137},
                  {"137,5", 138}, {"136,5", 136}, {"-3", -3},  {"137.6", 138}, {" 87.4", 87}};
    for (const auto& f : faelle)
        EXPECT_EQ(ZellenWert(f.text), f.wert) << f.text;
    for (const char* falsch : {"abc", "13.7.0", "1e12"})
        EXPECT_THROW(ZellenWert(falsch), rtl::EConvertError) << falsch;
}

TEST(LegTable, SampleTableOfTheSuite) {
    std::string bytes;
    ASSERT_TRUE(rtl::ReadFileBytes(Suite("DWSchenkel.Dat"), bytes));
    EXPECT_EQ(bytes.size(), 340u);
    const TSchenkelTabelle t = SchenkelTabelleLesen(Suite("DWSchenkel.Dat"));
    EXPECT_EQ(t[SchenkelIndex(SchenkelZeile(TSystem::FU, 30), 5)], 137);
    // Ours: 84 + 0.15 DN + tan(a / 2) (DN + 60) / 2 for FU; a Zelon leg is 10 mm longer.
    for (int zeile = 1; zeile <= 3; ++zeile)
        for (int k = 1; k <= DNAnzahl; ++k) {
            const int dn = rtl::StrToInt(DNListe[static_cast<std::size_t>(k - 1)]);
            const double a = 15.0 * zeile;
            const double fu = 84 + 0.15 * dn + std::tan(a / 2 * M_PI / 180) * (dn + 60) / 2;
            EXPECT_NEAR(t[SchenkelIndex(zeile, k)], fu, 0.5) << zeile << "/" << dn;
            EXPECT_EQ(t[SchenkelIndex(zeile + 3, k)], t[SchenkelIndex(zeile, k)] + 10);
        }
}

TEST(OffsetDrawing, SegmentsGoUpRightAndUpLeftByTheAngle) {
    const struct {
        int laenge;
        double winkel;
        TPunkt ende;
    } faelle[] = {
        {100, 0, {0, -100}},  {100, 360, {0, -100}},  {100, 90, {100, 0}},         {100, 30, {50, -87}},
        {100, 45, {71, -71}}, {100, -45, {-71, -71}}, {2000, -45, {-1414, -1414}}, {-10, 0, {0, 10}},
    };
    for (const auto& f : faelle) {
        TPunkt pos{0, 0};
        const TStrecke s = Strecke(pos, f.laenge, f.winkel, TFarbe::Rot, 3);
        EXPECT_EQ(s.bis, f.ende) << f.laenge << " at " << f.winkel;
        EXPECT_EQ(pos, f.ende); // the next segment continues from the end
    }
}

TEST(OffsetDrawing, ThirtyDegreeFuOffsetAtScaleOne) {
    const TVersatzEingaben e; // DN 160, 2 x 30°, DW / FU, leg 137, V-Faktor 1
    const TVersatzMasse m = VersatzMasse(e);
    EXPECT_EQ(m.s, 5);
    EXPECT_EQ(m.c, 87);
    EXPECT_EQ(m.D, 220);
    EXPECT_EQ(m.k, 29); // round(tan 15° x 110) = round(29.47)
    const std::vector<TStrecke> expected = {
        // obstacle 3000 x 400 and the roof line
        S(50, 700, 50, 100, gn),
        S(50, 100, 130, 100, gn),
        S(130, 100, -1284, -1314, rt),
        // centre line from x = 12 + 44 / 2 + 50: 300, 27, 17 at 30°, 152 at 30°, 17 at 30°, 27, 204
        S(84, 700, 84, 400, sw),
        S(84, 400, 84, 373, rt),
        S(84, 373, 92, 358, rt),
        S(92, 358, 168, 226, bl),
        S(168, 226, 176, 211, rt),
        S(176, 211, 176, 184, rt),
        S(176, 184, 176, -20, sw),
        // wall side from x = 62: (l + k) / 5 = 33, (c + k) / 5 = 23, (c - k) / 5 = 11, (l - k) / 5 = 21
        S(62, 700, 62, 400, sw),
        S(62, 400, 62, 367, rt),
        S(62, 367, 73, 347, rt),
        S(73, 347, 149, 215, bl),
        S(149, 215, 154, 205, rt),
        S(154, 205, 154, 184, rt),
        S(154, 184, 154, -20, sw),
        // outer side from x = 44 + 12 + 50: 21, 11, fitting, 23, 33
        S(106, 700, 106, 400, sw),
        S(106, 400, 106, 379, rt),
        S(106, 379, 111, 369, rt),
        S(111, 369, 187, 237, bl),
        S(187, 237, 198, 217, rt),
        S(198, 217, 198, 184, rt),
        S(198, 184, 198, -20, sw),
    };
    EXPECT_EQ(VersatzZeichnen(e), expected);
}

TEST(OffsetDrawing, ScaleNumberDividesEveryLength) {
    TVersatzEingaben e;
    e.vFaktor = 10; // s = 14
    const std::vector<TStrecke> s = VersatzZeichnen(e);
    EXPECT_EQ(s[0].bis, (TPunkt{50, 700 - 214}));
    EXPECT_EQ(s[1].bis.x - s[1].von.x, 400 / 14);
    EXPECT_EQ(s[3].von.x, 60 / 14 + (220 / 14) / 2 + 50);
    EXPECT_EQ(s[9].von.y - s[9].bis.y, 1020 / 14);
}

TEST(OffsetDrawing, WithoutAnAngleTheLinesGoStraightUp) {
    TVersatzEingaben e;
    e.winkel = 0;
    const std::vector<TStrecke> s = VersatzZeichnen(e);
    ASSERT_EQ(s.size(), 24u);
    for (std::size_t i = 3; i < s.size(); ++i)
        EXPECT_EQ(s[i].von.x, s[i].bis.x) << i;
    EXPECT_EQ(VersatzMasse(e).k, 0);
    // Every line rises by the same height: to the elbow, legs, stubs, fitting and the pipe.
    EXPECT_EQ(s[9].bis.y, 700 - (300 + 27 + 17 + 152 + 17 + 27 + 204));
}

TEST(OffsetDrawing, ZelonStubIsSixtyShorterThanTheLeg) {
    TVersatzEingaben e;
    e.system = TSystem::Zelon;
    e.winkel = 45;
    e.schenkel = 164;
    e.dn = 200;
    const TVersatzMasse m = VersatzMasse(e);
    EXPECT_EQ(m.c, 104);
    EXPECT_EQ(m.D, 260);
    EXPECT_EQ(m.k, 54); // round(tan 22.5° x 130) = round(53.85)
}

TEST(OffsetDrawing, LengthInputsAreWholeMillimetres) {
    EXPECT_EQ(MassLesen("3000"), 3000);
    EXPECT_EQ(MassLesen(" 760,4 "), 760);
    EXPECT_EQ(MassLesen("080"), 80);
    // Typed with a point: a decimal point where it groups no thousands, else thousands.
    EXPECT_EQ(MassLesen("760.4"), 760);
    EXPECT_EQ(MassLesen("1499.6"), 1500);
    EXPECT_EQ(MassLesen("3.000,0"), 3000);
    for (const char* falsch : {"", "x", "3.000", "2e6"})
        EXPECT_THROW(MassLesen(falsch), rtl::EConvertError) << falsch;
}

TEST(OffsetCheck, TheWallSideMustStandBeyondTheObstacleAtItsHeight) {
    // Defaults: FU, DN 160, leg 137, fitting 760, wall 60, obstacle 3000 high, elbow at 1500.
    // c = 87, both stubs and the fitting 934 mm; 30°: travel 467, k = 29, the wall side bends
    // at 1666 and has its full travel long before 3000.
    const auto mit = [](auto aendern) {
        TVersatzEingaben e;
        aendern(e);
        return e;
    };
    const struct {
        const char* fall;
        TVersatzEingaben e;
        int versatz;
        int abstandOben;
        const char* meldung; // a part of it, nullptr when it can be built
    } faelle[] = {
        {"defaults", mit([](auto&) {}), 467, 527, nullptr},
        {"800 wide", mit([](auto& e) { e.hindernisBreite = 800; }), 467, 527, "527 mm von der Wand"},
        // 45°, leg 154: c = 104, 968 mm at 45° = 684; k = 46, bends at 1700.
        {"45° passes 700", mit([](auto& e) { e.winkel = 45, e.schenkel = 154, e.hindernisBreite = 700; }), 684,
         744, nullptr},
        // 15°, leg 120: c = 70, 900 mm at 15° = 233.
        {"15° too short", mit([](auto& e) { e.winkel = 15, e.schenkel = 120; }), 233, 293, "293 mm von der Wand"},
        // Elbow at 2500: bends at 2666, so at 3000 only 334 x tan 30° = 193 of the travel.
        {"bends too high", mit([](auto& e) { e.hoeheBisBogen = 2500; }), 467, 253, "Bogen verringern"},
        {"eave below the elbow", mit([](auto& e) { e.hindernisHoehe = 1000; }), 467, 60, "Bogen verringern"},
        {"no elbows", mit([](auto& e) { e.winkel = 0; }), 0, 60, "Ohne B"},
        {"no elbows, narrow eave", mit([](auto& e) { e.winkel = 0, e.hindernisBreite = 60; }), 0, 60, nullptr},
        // Zelon DN 250 at 30°, leg 173: c = 113, k = round(tan 15° x 155) = 42. A fitting of
        // -150 leaves 0.5 x 76 = 38 of travel, which would clear a 100 mm eave; but two
        // elbows end to end already offset by 0.5 x 226 = 113.
        {"fitting below 0", mit([](auto& e) {
             e.system = TSystem::Zelon, e.dn = 250, e.schenkel = 173, e.einbaulaenge = -150;
             e.hindernisBreite = 100, e.wandabstand = 100, e.hoeheBisBogen = 1200;
         }),
         38, 138, "versetzen die Leitung um 113 mm"},
        {"fitting below 0, no elbows", mit([](auto& e) { e.winkel = 0, e.einbaulaenge = -1, e.hindernisBreite = 0; }),
         0, 60, "nicht kleiner als 0 sein."},
        // DN 600 at 45° with a leg of 100: c = 50, k = round(tan 22.5° x 330) = 137, so the
        // inner stub would be -87 mm; 860 mm at 45° = 608.
        {"leg shorter than the corner", mit([](auto& e) { e.dn = 600, e.winkel = 45, e.schenkel = 100; }), 608, 668,
         "Schenkel von 100 mm ist zu kurz"},
        // An empty table cell gives a leg of 0: c = -50; 660 mm at 30° = 330.
        {"leg 0", mit([](auto& e) { e.schenkel = 0; }), 330, 390, "Schenkeltabelle"},
        {"wall distance below 0", mit([](auto& e) { e.wandabstand = -60; }), 467, 407, "Wandabstand darf nicht"},
        {"obstacle below 0", mit([](auto& e) { e.hindernisHoehe = -3000; }), 467, 60, "Hindernis H"},
        // DN 170 has no column in the leg table: the leg of 137 is another width's.
        // D = 230, k = round(tan 15° x 115) = 31, bends at 1668, full travel 467 by 3000.
        {"DN not in the table", mit([](auto& e) { e.dn = 170; }), 467, 527, "DN 170 steht nicht in der Liste"},
        {"DN not in the table, no elbows", mit([](auto& e) { e.dn = 170, e.winkel = 0, e.hindernisBreite = 0; }), 0,
         60, "DN 170 steht nicht in der Liste"},
    };
    for (const auto& f : faelle) {
        const TVersatzPruefung p = VersatzPruefen(f.e);
        EXPECT_EQ(p.versatz, f.versatz) << f.fall;
        EXPECT_EQ(p.abstandOben, f.abstandOben) << f.fall;
        if (f.meldung)
            EXPECT_NE(p.meldung.find(f.meldung), std::string::npos) << f.fall << ": " << p.meldung;
        else
            EXPECT_EQ(p.meldung, "") << f.fall;
    }
}

TEST(OffsetCheck, ThePictureKeepsInsideItsAreaAtEveryScale) {
    const auto innen = [](const TPunkt& p, int rechts) {
        return p.x >= ZeichenRand && p.x <= rechts && p.y >= ZeichenRand && p.y <= ZeichenHoehe - ZeichenRand;
    };
    // At V-Faktor 1 the defaults reach 20 px above the area (the top of the centre line lies
    // at 700 - 300 - 27 - 15 - 132 - 15 - 27 - 204); at s = 6 they fit.
    TVersatzEingaben e;
    EXPECT_EQ(VersatzBild(e).s, 6);
    e.vFaktor = 10;
    EXPECT_EQ(VersatzBild(e).s, 14);

    const TVersatzEingaben gross = [] {
        TVersatzEingaben g;
        g.hindernisHoehe = 40000, g.hindernisBreite = 1500, g.hoeheBisBogen = 30000, g.einbaulaenge = 5000;
        g.wandabstand = 2000, g.winkel = 45;
        return g;
    }();
    for (const TVersatzEingaben& f : {TVersatzEingaben{}, gross}) {
        const TVersatzBild bild = VersatzBild(f);
        ASSERT_EQ(bild.strecken.size(), 3u + 21u + 6u);
        for (std::size_t i = 0; i < bild.strecken.size(); ++i) {
            const int rechts = i < 24 ? MassStreifen : ZeichenBreite - ZeichenRand;
            EXPECT_TRUE(innen(bild.strecken[i].von, rechts) && innen(bild.strecken[i].bis, rechts))
                << "segment " << i << " at s = " << bild.s;
        }
        // The roof line runs to the area's edge and no further.
        const TPunkt dach = bild.strecken[2].bis;
        EXPECT_EQ(std::min(dach.x, dach.y), ZeichenRand);
        // Both heights carry their dimension.
        ASSERT_EQ(bild.texte.size(), 2u);
        EXPECT_EQ(bild.texte[0].text, std::to_string(f.hoeheBisBogen));
        EXPECT_EQ(bild.texte[1].text, std::to_string(f.hindernisHoehe));
    }

    // An offset that cannot be built shows the obstacle, the dimensions and the message.
    TVersatzEingaben breit;
    breit.hindernisBreite = 800;
    const TVersatzBild bild = VersatzBild(breit);
    EXPECT_EQ(bild.strecken.size(), 3u + 6u);
    EXPECT_NE(bild.meldung, "");
    // The line under it tells no offset beside a message that it cannot be built.
    EXPECT_NE(VersatzLegende(TVersatzEingaben{}, 6).find("Schenkel 137 mm   Einbau"), std::string::npos);
    EXPECT_NE(VersatzLegende(TVersatzEingaben{}, 6).find("Versatz 467 mm"), std::string::npos);
    EXPECT_EQ(VersatzLegende(breit, bild.s).find("Versatz 467"), std::string::npos);
    EXPECT_NE(VersatzLegende(breit, bild.s).find("Versatz nicht baubar"), std::string::npos);
    TVersatzEingaben fremd;
    fremd.dn = 170;
    EXPECT_EQ(VersatzBild(fremd).strecken.size(), 3u + 6u);
    EXPECT_NE(VersatzLegende(fremd, 6).find("DN 170   2 x 30\xB0   Schenkel -   "), std::string::npos)
        << VersatzLegende(fremd, 6);

    // Lengths below 0 are told, not drawn backwards; an obstacle below 0 is not drawn either.
    TVersatzEingaben rueckwaerts;
    // A fitting of -150 leaves 0.5 x 24 = 12 mm of travel, enough for a 60 mm eave.
    rueckwaerts.einbaulaenge = -150;
    rueckwaerts.hindernisBreite = 60;
    EXPECT_EQ(VersatzBild(rueckwaerts).strecken.size(), 3u + 6u);
    TVersatzEingaben unten;
    unten.hindernisHoehe = -3000;
    EXPECT_EQ(VersatzBild(unten).strecken.size(), 6u);
}
