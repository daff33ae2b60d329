// The check of the temperature at adjacent combustible building parts, pages 140 to 143:
// the pages built for a new project, and the check for hand-computed build-ups against the
// normal and the soot-fire limit.
#include "ui/pages/combustible_parts_pages.h"

#include "calc/calc_state.h"
#include "common/numbers.h"
#include "common/terminology.h"
#include "common/text_table.h"
#include "model/remarks.h"
#include "platform/vcl/printers.h"
#include "platform/vcl/testing.h"
#include "tests/ui/pages/pages_fixture.h"
#include "ui/framework/selection_fields.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace ofenix::testing {
namespace {

class ObTSeiten : public EingabeSeitenTest {
  protected:
    void SetUp() override {
        EingabeSeitenTest::SetUp();
        P_ObTSeitenRegistrieren();
        Tabelle();
    }
    static TObTE& O() { return EDaten->ObTE; }

    // A build-up given as one shell of that resistance.
    template <typename T> static void Schale(T& aufbau, double wdw) {
        aufbau.MArt.Nr = 2;
        aufbau.Mantel.Bez.Nr = 150;
        aufbau.Mantel.Dicke.Wert = 0.05;
        aufbau.Mantel.Wdw.Wert = wdw;
        aufbau.Mantel.Wdw.Status = 0;
    }
    // Chooses the line of that code in the selection field bound to the record, as the user
    // does in its drop-down list.
    static void Waehlen(TAuswahl& wahl, std::int32_t code) {
        TMV* feld = FeldZu(AktDatenForm, TWertRef(&wahl));
        ASSERT_NE(feld, nullptr);
        feld->Eintraege().Leeren();
        P_AuswahlAktualisieren(*feld, true);
        const int i = feld->Eintraege().IndexVonWert(true, code);
        ASSERT_GE(i, 0);
        feld->AuswahlMarkiert(feld->Eintraege().Eintrag(i));
        feld->AuswahlUebernehmen(feld->Eintraege().Eintrag(i));
        ASSERT_EQ(wahl.Nr, code);
    }
    static std::vector<std::int64_t> Bemerkungen() {
        std::vector<std::int64_t> nr;
        for (int i = 1; i <= AllgBemerkungen.Anzahl; ++i)
            nr.push_back(AllgBemerkungen.MeldungNr[i]);
        return nr;
    }
};

TEST_F(ObTSeiten, PagesBuildForANewProject) {
    Zeigen(140);
    TzqForm* form = AktDatenForm;
    ASSERT_NE(form, nullptr);
    EXPECT_NE(FeldZu(form, TWertRef(&O().Te)), nullptr);
    EXPECT_EQ(O().AKE.VonDINE.Wert, 1);
    // Nothing entered, not even the flue-gas temperature: the general remark names it all.
    EXPECT_TRUE(f_Undefiniert(O().TObf.Wert));
    EXPECT_EQ(Bemerkungen(), std::vector<std::int64_t>{40990});
    Zeigen(141);
    EXPECT_NE(FeldZu(AktDatenForm, TWertRef(&O().AKE.Schicht[1].Mat)), nullptr);
    Zeigen(142);
    EXPECT_NE(FeldZu(AktDatenForm, TWertRef(&O().DaemmE.Vorhanden)), nullptr);
    Zeigen(143);
    EXPECT_NE(FeldZu(AktDatenForm, TWertRef(&O().WandE.InnenAussen)), nullptr);
}

// While the result is missing the sketch names the temperature at combustible parts in
// full, within the screen panel (drawn at the screen's 96 dpi) and within the printout's
// frame (at 300 dpi): the long caption goes on a second line instead of being cut.
TEST_F(ObTSeiten, TheSketchsTextsStayInsideItsPanelAndFrame) {
    vcl::testing::UseRecordingPrinters({{"Rec 96", 96, 0, 0}, {"Rec 300", 300, 0, 0}}, "Rec 96");
    O().DaemmE.Vorhanden.Wert = 2;
    O().TObf.Wert = Undefiniert;
    struct Fall {
        const char* drucker;
        int ziel;
        int dpi;
        int rand; // right edge of the room: the panel's width, or the frame's 44 + 50 mm
    };
    for (const Fall f : {Fall{"Rec 96", 1, 96, 260}, Fall{"Rec 300", 2, 300, 1110}}) {
        SCOPED_TRACE(f.drucker);
        ASSERT_TRUE(vcl::Printer()->SetPrinterByName(f.drucker));
        vcl::Printer()->BeginDoc();
        vcl::testing::ClearPrinterLog();
        vcl::TCanvas& c = vcl::Printer()->Canvas();
        std::int32_t y = 0, x = 0;
        P_ObTSkizze(f.ziel, &c, y, true, x, f.dpi);
        std::string alles;
        static const std::regex zeile(R"re(^TextOut (-?\d+),(-?\d+) "([^"]*)".*)re");
        for (const std::string& s : vcl::testing::PrinterLog()) {
            std::smatch m;
            if (!std::regex_match(s, m, zeile)) continue;
            EXPECT_LE(std::stoi(m[1]) + c.TextWidth(m[3]), f.rand) << m[3];
            alles += std::string(m[3]) + " ";
        }
        vcl::Printer()->Abort();
        EXPECT_NE(alles.find("Temperatur an brennbaren Bauteilen"), std::string::npos) << alles;
    }
}

// With the flue-gas temperature given, the remark names the first build-up still to be
// filled in, not the flue's whenever anything is missing: a new project has its insulation
// marked present, so a user who entered flue and wall must be told it is the insulation.
TEST_F(ObTSeiten, TheRemarkNamesTheBuildUpStillToBeFilledIn) {
    struct Fall {
        const char* was;
        bool abgas, daemmungVorhanden, daemmung, wand;
        std::int64_t bemerkung;
    } faelle[] = {
        {"nothing but the temperature", false, true, false, false, 40991},
        {"flue and wall, insulation present but empty", true, true, false, true, 40992},
        {"flue, no insulation, no wall", true, false, false, false, 40993},
        {"flue and insulation, no wall", true, true, true, false, 40993},
        {"wall only", false, false, false, true, 40991},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        P_NeuesProjekt();
        O().Te.Wert = 673;
        if (f.abgas) Schale(O().AKE, 0.2);
        O().DaemmE.Vorhanden.Wert = f.daemmungVorhanden ? 2 : 1;
        if (f.daemmung) Schale(O().DaemmE, 0.3);
        if (f.wand) Schale(O().WandE, 0.5);
        EXPECT_TRUE(f_Undefiniert(f_TemperaturBrennbareBauteile()));
        EXPECT_EQ(Bemerkungen(), std::vector<std::int64_t>{f.bemerkung});
    }
}

// The windows of the three build-ups are titled as their rows on page 140 name them.
TEST_F(ObTSeiten, EachBuildUpWindowIsTitledAsItsRow) {
    for (const auto& [seite, text] : {std::pair{141, 33}, std::pair{142, 463}, std::pair{143, 2193}}) {
        Zeigen(seite);
        ASSERT_NE(AktDatenForm, nullptr);
        EXPECT_EQ(AktDatenForm->Caption(), " " + f_TextEinzahl(Tst[text])) << seite;
    }
    EXPECT_EQ(AktDatenForm->Caption(), " Umgebende Wand");
}

TEST_F(ObTSeiten, TheBuildUpTablesShowTheValuesOfChosenLayersAndTheShapesDimensions) {
    TObTAKE& a = O().AKE;
    a.MArt.Nr = 1;
    a.Schicht[1].Mat.Nr = 200;
    a.QS.QForm.Nr = 1; // round: one dimension
    Zeigen(141);
    TzqForm* form = AktDatenForm;
    ASSERT_NE(form, nullptr);
    ASSERT_NE(FeldZu(form, TWertRef(&a.Schicht[2].Mat)), nullptr);
    // Each flue layer has its own material filter; an empty layer shows no values.
    EXPECT_EQ(FeldZu(form, TWertRef(&a.Schicht[2].Mat))->Filter, "N2");
    EXPECT_NE(FeldZu(form, TWertRef(&a.Schicht[1].Dicke)), nullptr);
    EXPECT_NE(FeldZu(form, TWertRef(&a.Schicht[1].Wlz)), nullptr);
    EXPECT_EQ(FeldZu(form, TWertRef(&a.Schicht[2].Dicke)), nullptr);
    EXPECT_NE(FeldZu(form, TWertRef(&a.QS.QX)), nullptr);
    EXPECT_EQ(FeldZu(form, TWertRef(&a.QS.QY)), nullptr);
    EXPECT_EQ(a.QS.AlterXY.Nr, 1);
    // A rectangle has a second dimension; a shell replaces the table by its two values.
    a.QS.QForm.Nr = 2;
    a.MArt.Nr = 2;
    a.Mantel.Bez.Nr = 150;
    Zeigen(141);
    form = AktDatenForm;
    EXPECT_NE(FeldZu(form, TWertRef(&a.QS.QY)), nullptr);
    EXPECT_EQ(FeldZu(form, TWertRef(&a.Schicht[1].Mat)), nullptr);
    ASSERT_NE(FeldZu(form, TWertRef(&a.Mantel.Wdw)), nullptr);
    EXPECT_TRUE(FeldZu(form, TWertRef(&a.Mantel.Wdw))->FeldSichtbar);
    EXPECT_NE(FeldZu(form, TWertRef(&a.Mantel.Dicke)), nullptr);
    // The insulation's and the wall's layers share one filter letter.
    O().DaemmE.Vorhanden.Wert = 2;
    O().DaemmE.MArt.Nr = 1;
    Zeigen(142);
    ASSERT_NE(FeldZu(AktDatenForm, TWertRef(&O().DaemmE.Schicht[3].Mat)), nullptr);
    EXPECT_EQ(FeldZu(AktDatenForm, TWertRef(&O().DaemmE.Schicht[3].Mat))->Filter, "D");
    O().WandE.MArt.Nr = 1;
    Zeigen(143);
    ASSERT_NE(FeldZu(AktDatenForm, TWertRef(&O().WandE.Schicht[1].Mat)), nullptr);
    EXPECT_EQ(FeldZu(AktDatenForm, TWertRef(&O().WandE.Schicht[1].Mat))->Filter, "W");
}

TEST_F(ObTSeiten, CheckAgainstItsLimit) {
    // Flue shell 0.2, no insulation, wall 0.5 m²K/W inside a room (alfa 8, Tu 293 K), alfi 17:
    // K = 1/8 + 0.5 = 0.625, R = 1/17 + 0.2 + 0.5 + 1/8; r = 293 + (Te - 293) K / R.
    O().DaemmE.Vorhanden.Wert = 1;
    Schale(O().AKE, 0.2);
    Schale(O().WandE, 0.5);
    const double R = 1.0 / 17 + 0.2 + 0.5 + 0.125;
    struct Fall {
        double te;
        std::int64_t urteil;
        double grenze;
    } faelle[] = {
        {673, 40930, 358}, // 561.7 K, above 358
        {373, 40932, 358}, // 349.6 K, within
        {1272.9, 40930, 358},
        {1273, 40930, 373},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.te);
        O().Te.Wert = f.te;
        const double r = f_TemperaturBrennbareBauteile();
        EXPECT_NEAR(r, 293 + (f.te - 293) * 0.625 / R, 1e-9);
        EXPECT_DOUBLE_EQ(f_ObTGrenze(f.te), f.grenze);
        EXPECT_EQ(Bemerkungen(), (std::vector<std::int64_t>{40900, 40910, f.urteil}));
    }
    // Exactly at the limit is not above it.
    O().Te.Wert = 293 + (358 - 293) * R / 0.625;
    EXPECT_NEAR(f_TemperaturBrennbareBauteile(), 358, 1e-9);
    EXPECT_EQ(Bemerkungen().back(), 40932);

    // The page shows the result rounded to one decimal.
    O().Te.Wert = 673;
    Zeigen(140);
    EXPECT_DOUBLE_EQ(O().TObf.Wert, f_Gerundet(1, 293 + 380 * 0.625 / R));
}

TEST_F(ObTSeiten, ResistanceAboveItsBoundAndAnUndefinedLayer) {
    O().DaemmE.Vorhanden.Wert = 1;
    O().Te.Wert = 673;
    Schale(O().AKE, 0.2);
    Schale(O().WandE, 3.0);
    f_TemperaturBrennbareBauteile();
    EXPECT_EQ(Bemerkungen(), (std::vector<std::int64_t>{40900, 40910, 40920, 40930}));

    // A wall whose second layer has no conductivity: no result, the wall is named.
    TObTWandE& w = O().WandE;
    w.MArt.Nr = 1;
    w.Schicht[1].Mat.Nr = 402;
    w.Schicht[1].Dicke.Wert = 0.1;
    w.Schicht[1].Wlz.Wert = 0.5;
    w.Schicht[2].Mat.Nr = 402;
    w.Schicht[2].Dicke.Wert = 0.1;
    w.Schicht[2].Wlz.Wert = 0;
    EXPECT_TRUE(f_Undefiniert(f_TemperaturBrennbareBauteile()));
    EXPECT_EQ(Bemerkungen(), std::vector<std::int64_t>{40993});
}

// An air layer's line carries no conductivity: the program derives it from the layer's
// thickness. Chosen in place of an insulating material it must not keep that material's value
// (mineral wool's 0.035 W/mK would make 40 mm of still air a resistance of 1.143 m²K/W).
TEST_F(ObTSeiten, AnAirLayerChosenInPlaceOfAMaterialTakesItsOwnConductivity) {
    TObTDaemmE& d = O().DaemmE;
    d.Vorhanden.Wert = 2;
    d.MArt.Nr = 1;
    Zeigen(142);
    Waehlen(d.Schicht[1].Mat, 402); // mineral wool
    EXPECT_DOUBLE_EQ(d.Schicht[1].Wlz.Wert, 0.035);
    ASSERT_TRUE(Eingeben(AktDatenForm, TWertRef(&d.Schicht[1].Dicke), "40"));
    EXPECT_DOUBLE_EQ(d.Schicht[1].Dicke.Wert, 0.04);
    Waehlen(d.Schicht[1].Mat, 500); // still air layer
    Zeigen(142);
    // Still air at 273 K, 40 mm: g = 1.227 e^(-0.0065*273) = 0.20806, l = 0.375*273 + 32.6
    // = 134.975; R = g (1 - 1.25*0.04 - e^(-l*0.04)) = 0.19672; lambda = 0.04 / R = 0.203.
    EXPECT_DOUBLE_EQ(d.Schicht[1].Wlz.Wert, 0.203);
    // A thicker layer follows: 60 mm, R = 0.20806 (1 - 0.075 - e^(-8.0985)) = 0.19239,
    // lambda = 0.312.
    ASSERT_TRUE(Eingeben(AktDatenForm, TWertRef(&d.Schicht[1].Dicke), "60"));
    Zeigen(142);
    EXPECT_DOUBLE_EQ(d.Schicht[1].Wlz.Wert, 0.312);

    // In the check: flue shell 0.2, wall shell 0.5 inside a room, 400 °C of flue gas.
    Schale(O().AKE, 0.2);
    Schale(O().WandE, 0.5);
    O().Te.Wert = 673;
    const double R = 1.0 / 17 + 0.2 + 0.06 / 0.312 + 0.5 + 0.125;
    EXPECT_NEAR(f_TemperaturBrennbareBauteile(), 293 + 380 * 0.625 / R, 1e-9);
}

} // namespace
} // namespace ofenix::testing
