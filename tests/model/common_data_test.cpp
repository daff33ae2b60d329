// The common options: factory defaults of the working set, and the copies between the
// working set, the user configuration and the project.
#include "model/common_data.h"
#include "model/common_data_copies.h"
#include "model/project_record.h"
#include "model/user_config.h"
#include "tests/model/field_text.h"
#include "tests/model/global_state.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace ofenix;
using namespace modeltest;

namespace {

// Value of `pfad` ("0.GeoNat", "2.NormEFB[1]" ...) in the working set.
std::string AktText(std::string_view pfad) {
    // The path starts with one digit for the part and a dot. "2.NormEFB[1]" gives part '2' and,
    // with two characters removed, the field name "NormEFB[1]". The path must hold at least these
    // two characters, and a digit other than 0, 1 or 2 reads part 3.
    const char teil = pfad[0];
    pfad.remove_prefix(2);
    switch (teil) {
    case '0': return WertText(AktComData0, pfad);
    case '1': return WertText(AktComData1, pfad);
    case '2': return WertText(AktComData2, pfad);
    default: return WertText(AktComData3, pfad);
    }
}

// Every field as the standard edition sets it.
const TErwartet Standard[] = {
    {"0.GeoNat", "A 10 L3140/10"},
    {"0.GeoBezirkANr", "A 0"},
    {"0.GeoBezirk", "A 0"},
    {"0.GeoOrt", "A 0"},
    {"0.HGeo", "R 200 g19 u1"},
    {"0.AlterSObfLenAnt", "A 2"},
    {"0.AlterSVObfLenAnt", "A 2"},
    {"0.AlterAKObfLenAnt", "A 2"},
    {"0.AlterXY", "A 1"},
    {"0.AlterRaumBez", "A 0"},
    {"0.AlterSystemKlass[1]", "A 0"},
    {"0.AlterSystemKlass[2]", "A 1"},
    {"0.DispGrafikNummern", "C 2"},
    {"0.DispGrafikMarker", "C 1"},
    {"0.DispGrafikTree", "C 1"},
    {"0.xDatumZusatz", "S"},
    {"0.BetreiberBez", "A 1"},
    {"0.StaubereichEingabe", "A 1"},
    {"0.SchichtTUmg", "R 293 g12 u2"},
    {"1.Grenzen", "A 1 L1210/1"},
    {"1.AllowMFZ", "C 2"},
    {"1.xEllipOval", "A 2"},
    {"1.AlterQFEta", "A 1 L1240/1"},
    {"1.AlterCo2O2", "A 1 L1242/1"},
    {"1.AltermV", "A 1 L1244/1"},
    {"1.DispQN", "C 2"},
    {"1.DispQF", "C 2"},
    {"1.DispQNZulassen", "C 1"},
    {"1.MaxASDAnzahl", "A 1 s129"},
    {"1.GutachterModus", "C 1 s129"},
    {"1.GutachterRuhedruckBeiGegenstrom", "C 1"},
    {"1.GutachterMaxBetriebsdruckAuswahl", "A 1 L1265/1"},
    {"1.GutachterMaxBetriebsdruck", "R 50 g14 u1"},
    {"1.GutachterWerzFreieKategorie", "C 1"},
    {"1.GutachterWerzKonstMass", "C 1"},
    {"1.GutachterZuluftFensterOeffnungenAddierbar", "C 1"},
    {"1.GutachterZuluftFensterAuchUeber35kW", "C 1"},
    {"1.GutachterZuluftMindestQuerschnitte", "C 2"},
    {"2.NormEFB[1]", "A 211 L1311/211"},
    {"2.NormEFB[2]", "A 221 L1321/221"},
    {"2.NormMFB[1]", "A 212 L1312/212"},
    {"2.NormMFB[2]", "A 122 L1322/122"},
    {"2.NormVbrLvb", "A 1 L1330/1 s129"},
    {"2.NormVbrOeff", "A 1 L1331/1 s129"},
    {"2.NormVbrKan", "A 1 L1332/1"},
    {"2.UseAnlagenNorm[1]", "C 2"},
    {"2.UseAnlagenNorm[2]", "C 1"},
    {"3.BerAuchMinLast", "C 2"},
    {"3.BerAuchOhneNL", "C 1"},
    {"3.BerAuchVorhS", "C 1"},
    {"3.UseTob_30", "C 1"},
    {"3.UseKondensationswaerme", "C 1"},
    {"3.UseSaeuretaupunkt", "C 1"},
    {"3.UseWminNachSVA", "C 2"},
    {"3.UseWminNachDIN4705A1", "C 2"},
    {"3.WdwGruppenWert[1]", "C 1"},
    {"3.WdwGruppenWert[2]", "C 1"},
    {"3.BerEfbAlsEfb", "A 2"},
    {"3.WDWZusAnr", "C 1"},
    {"3.DispErgStroemungsrauschen", "C 1"},
    {"3.DispErgBetriebsdruck", "C 1"},
    {"3.DispErgWerzTatWerteEFB", "C 2"},
    {"3.DispErgWerzTatWerteMFB", "C 2"},
    {"3.StdWidUebergang", "A 50 L8634/50"},
    {"3.StdWidHosenstueck", "A 69 L8682/69"},
    {"3.FUfuerFestBst", "#0 0"},
    {"3.FensterZuluftAddierbarFuerKKK", "C 2"},
    {"3.MindestQuerschnitteSZ2FuerKKK", "C 1"},
};

using CommonDataVorgaben = GlobaleDaten;

// Compares the whole table with the working set after the defaults have run. FUfuerFestBst is the
// exception in the table: the defaults do not write it, so "#0 0" is the text of a field that was
// never set.
TEST_F(CommonDataVorgaben, StandardversionSetztJedesFeld) {
    P_CommonDataVorgaben();
    for (const auto& e : Standard) EXPECT_EQ(AktText(e.Pfad), e.Text) << e.Pfad;
}

// Fields that depend on the edition; all others are as in the standard edition.
struct TEditionsFall {
    int Kundenversion;
    // Holds just the rows that differ from Standard. An empty list, as for edition 11, says that
    // the edition equals the standard one in every listed field.
    std::vector<TErwartet> Abweichend;
};

TEST_F(CommonDataVorgaben, EditionenWeichenNurInIhrenFeldernAb) {
    const TEditionsFall faelle[] = {
        {10,
         {{"0.AlterSObfLenAnt", "A 1"},
          {"0.AlterSVObfLenAnt", "A 1"},
          {"0.AlterAKObfLenAnt", "A 1"},
          {"0.DispGrafikMarker", "C 2"},
          {"0.BetreiberBez", "A 3"}}},
        {90, {{"3.StdWidUebergang", "A 50 L38634/50"}}},
        {11, {}},
    };
    for (const auto& fall : faelle) {
        // Each edition starts from emptied data, since the defaults leave some content alone and
        // it would otherwise carry over from the previous case. The edition must be set before the
        // defaults run, because they choose values by it.
        P_GlobaleDatenLeeren();
        P_Kundenversion(fall.Kundenversion);
        P_CommonDataVorgaben();
        // Goes through all standard rows and not just the differing ones, so a field that changes
        // in an edition without being listed fails as well. In edition 10, for example,
        // 0.DispGrafikMarker must be "C 2" instead of "C 1", while 0.AlterXY must still be "A 1".
        for (const auto& e : Standard) {
            std::string erwartet = e.Text;
            // The paths are compared as text. An entry whose path does not occur in Standard has
            // no effect, so it must be spelled exactly as there.
            for (const auto& a : fall.Abweichend)
                if (std::string_view(a.Pfad) == e.Pfad) erwartet = a.Text;
            EXPECT_EQ(AktText(e.Pfad), erwartet) << "edition " << fall.Kundenversion << ": " << e.Pfad;
        }
    }
}

TEST_F(CommonDataVorgaben, FeststoffOptionBleibtWieSieWar) {
    // The members are letter, status and value, which is why this reads back as "C 2 s1". Both
    // status and value must survive the defaults.
    AktComData3.FUfuerFestBst = {'C', 1, 2};
    AktComData0.AlterXY.Text = "alt";
    P_CommonDataVorgaben();
    EXPECT_EQ(AktText("3.FUfuerFestBst"), "C 2 s1");
    // A field with a default is overwritten whole, its text included.
    EXPECT_EQ(AktText("0.AlterXY"), "A 1");

    // Never set, it is stored with value 0 and read back as 0.
    P_GlobaleDatenLeeren();
    P_CommonDataVorgaben();
    TCommonData3 gelesen{};
    // The target starts with value 2, so the 0 found after reading can only have come from the
    // stored data.
    gelesen.FUfuerFestBst = {'C', 0, 2};
    ASSERT_TRUE(f_AusDaten(gelesen, f_Daten(AktComData3)));
    EXPECT_EQ(gelesen.FUfuerFestBst.Wert, 0);
}

// Each place carries in every part a mark naming the place (1 working set, 2 user
// configuration, 3 project); after a copy the marks show where each part came from.
void P_Markieren() {
    // References, so that marking a place writes to the global records themselves and not to
    // copies.
    struct TPlatz {
        TCommonData0& d0;
        TCommonData1& d1;
        TCommonData2& d2;
        TCommonData3& d3;
    };
    const TPlatz plaetze[] = {
        {AktComData0, AktComData1, AktComData2, AktComData3},
        {UserCfg.ComData0, UserCfg.ComData1, UserCfg.ComData2, UserCfg.ComData3},
        {EDaten->ComData0, EDaten->ComData1, EDaten->ComData2, EDaten->ComData3},
    };
    int platz = 1;
    for (const auto& p : plaetze) {
        // Part 0 is marked in its number and in its text, which lets Marken notice a copy that
        // takes over one without the other. The other parts carry the mark in a number alone.
        p.d0.GeoOrt = {'A', 0, platz, "Ort " + std::to_string(platz)};
        p.d1.Grenzen.Nr = platz;
        p.d2.NormVbrKan.Nr = platz;
        p.d3.BerEfbAlsEfb.Nr = platz;
        ++platz;
    }
}

// Returns one digit for each part, in the order 0 to 3, naming the place the part came from.
// "2111" means that part 0 came from the user configuration and the other three from the working
// set.
std::string Marken(const TCommonData0& d0, const TCommonData1& d1, const TCommonData2& d2,
                   const TCommonData3& d3) {
    EXPECT_EQ(d0.GeoOrt.Text, "Ort " + std::to_string(d0.GeoOrt.Nr)) << "part 0 copied only in part";
    return std::to_string(d0.GeoOrt.Nr) + std::to_string(d1.Grenzen.Nr) + std::to_string(d2.NormVbrKan.Nr) +
           std::to_string(d3.BerEfbAlsEfb.Nr);
}

// Akt, User and Projekt are the marks expected after the copy in the working set, the user
// configuration and the project. An untouched place keeps "1111", "2222" or "3333".
struct TKopierFall {
    const char* Moment;
    std::function<void()> Kopie;
    const char* Akt;
    const char* User;
    const char* Projekt;
};

using CommonDataKopien = GlobaleDaten;

TEST_F(CommonDataKopien, JederMomentKopiertSeineTeile) {
    // The digits that differ from the starting marks show what a copy moved.
    // P_CommonDataUebernehmen(1) turns "2222" into "2122" and "3333" into "3133": part 1 goes from
    // the working set to both other places. With part 0 nothing moves. Reading the user
    // configuration moves part 0 alone, start-up moves all four.
    const TKopierFall faelle[] = {
        {"defaults of the user configuration", P_CommonDataInUserCfg, "1111", "1111", "3333"},
        {"user configuration read", P_CommonData0AusUserCfg, "2111", "2222", "3333"},
        {"start-up with the user's file", P_CommonDataAusUserCfg, "2222", "2222", "3333"},
        {"user configuration written", P_CommonData0InUserCfg, "1111", "1222", "3333"},
        {"take-over button, part 1", [] { P_CommonDataUebernehmen(1); }, "1111", "2122", "3133"},
        {"take-over button, part 2", [] { P_CommonDataUebernehmen(2); }, "1111", "2212", "3313"},
        {"take-over button, part 3", [] { P_CommonDataUebernehmen(3); }, "1111", "2221", "3331"},
        {"no take-over button on part 0", [] { P_CommonDataUebernehmen(0); }, "1111", "2222", "3333"},
        {"new project or project saved", P_CommonDataInProjekt, "1111", "2222", "1111"},
        {"project opened", P_CommonDataAusProjekt, "3333", "2222", "3333"},
    };
    for (const auto& fall : faelle) {
        // Marks all places afresh, so no case sees the copies of the one before and the order of
        // the rows does not matter.
        P_Markieren();
        fall.Kopie();
        // All three places are compared after each copy, so one that writes too much fails just
        // like one that writes too little.
        EXPECT_EQ(Marken(AktComData0, AktComData1, AktComData2, AktComData3), fall.Akt) << fall.Moment;
        EXPECT_EQ(Marken(UserCfg.ComData0, UserCfg.ComData1, UserCfg.ComData2, UserCfg.ComData3), fall.User)
            << fall.Moment;
        EXPECT_EQ(Marken(EDaten->ComData0, EDaten->ComData1, EDaten->ComData2, EDaten->ComData3), fall.Projekt)
            << fall.Moment;
    }
}

// A project opened with its own site is saved with it again, whatever a template put into
// the project in between.
TEST_F(CommonDataKopien, GeoeffnetesProjektBestimmtDenArbeitssatz) {
    P_CommonDataVorgaben();
    auto gespeichert = std::make_unique<TEDaten>();
    gespeichert->ComData0 = AktComData0;
    gespeichert->ComData3 = AktComData3;
    // The default height is 200, so 500 can only come from this project.
    gespeichert->ComData0.HGeo.Wert = 500;
    // Takes the route of a real file: the record is written to data and read back into the current
    // project, and only then copied into the working set.
    ASSERT_TRUE(P_ProjektAusDaten(*EDaten, f_ProjektDaten(*gespeichert)));
    P_CommonDataAusProjekt();
    EXPECT_EQ(AktComData0.HGeo.Wert, 500);

    EDaten->ComData0.HGeo.Wert = 300; // a start template's site
    EDaten->ComData3.BerAuchVorhS.Wert = 2;
    // The save first copies the working set over the project. That replaces the template's 300 by
    // 500 and sets BerAuchVorhS from 2 back to 1, the default the working set got at the
    // beginning.
    P_CommonDataInProjekt(); // the save
    auto zurueck = std::make_unique<TEDaten>();
    ASSERT_TRUE(P_ProjektAusDaten(*zurueck, f_ProjektDaten(*EDaten)));
    EXPECT_EQ(zurueck->ComData0.HGeo.Wert, 500);
    EXPECT_EQ(zurueck->ComData3.BerAuchVorhS.Wert, 1);
}

TEST_F(CommonDataKopien, NormEFBWirdAufGueltigeOptionGebracht) {
    // Only 111 and 211 are kept; every other number tried, including 0 and -1, becomes 211.
    const struct {
        std::int32_t Vorher, Nachher;
    } faelle[] = {{111, 111}, {211, 211}, {121, 211}, {221, 211}, {0, 211}, {-1, 211}};
    for (const auto& f : faelle) {
        UserCfg.ComData2.NormEFB[1] = {'A', 0, f.Vorher, "text"};
        // The second entry holds 121, which would be changed in the first. It must stay, because
        // the adjustment concerns entry 1 alone.
        UserCfg.ComData2.NormEFB[2].Nr = 121;
        P_NormEFBAngleichen();
        EXPECT_EQ(UserCfg.ComData2.NormEFB[1].Nr, f.Nachher) << f.Vorher;
        EXPECT_EQ(UserCfg.ComData2.NormEFB[2].Nr, 121);
    }
}

} // namespace
