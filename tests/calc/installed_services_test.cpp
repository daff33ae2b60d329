// The start-up installation of the calculation's and the component models' routines into
// the hooks of the layers below, and an old project file read with them in place.
#include "calc/installed_services.h"

#include "calc/calc_state.h"
#include "common/numbers.h"
#include "common/undefined.h"
#include "components/air_openings.h"
#include "components/air_routing.h"
#include "components/calculation_variants.h"
#include "components/combustion_air.h"
#include "components/component_services.h"
#include "components/component_state.h"
#include "components/cross_sections.h"
#include "components/designations.h"
#include "components/fitting_resistance.h"
#include "components/flue_gas_properties.h"
#include "components/heat_generator_predicates.h"
#include "components/input_page_rules.h"
#include "components/load_stages.h"
#include "components/outlet_and_fan.h"
#include "components/soot_fire_inputs.h"
#include "components/standard_options.h"
#include "components/surroundings.h"
#include "components/thermal_resistance.h"
#include "model/calc_data.h"
#include "model/defaults_services.h"
#include "model/model_services.h"
#include "model/room_air_texts.h"
#include "model/stored_records.h"
#include "platform/rtl/files.h"
#include "tests/model/project_file_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>

using namespace ofenix;
using namespace modeltest;

namespace {

// A project of a program from before the section arrays grew: the chimney sections end at
// index 32.
struct TAltesProjekt {
    TE2B E2B;
    TKonzepE KonzepE;
    rtl::Array<TAKManE, 0, 32> AKManE;
    rtl::Array<TAKManE, 0, 32> AKManH;
};
OFENIX_RECORD(TAltesProjekt, OFENIX_FELD(E2B), OFENIX_FELD(KonzepE), OFENIX_FELD(AKManE), OFENIX_FELD(AKManH))

// The hook holds exactly this routine.
template <class R, class... A> bool Haelt(const std::function<R(A...)>& hook, R (*routine)(A...)) {
    const auto* p = hook.template target<R (*)(A...)>();
    return p != nullptr && *p == routine;
}

// The project file fixture with the calculation's state and every layer's services put back
// afterwards, so that no other test sees the installed routines.
class InstallierteDienste : public ProjektDateiTest {
  protected:
    void TearDown() override {
        P_ComponentServicesStandard();
        P_VorgabenDiensteStandard();
        P_RechenZustandZuruecksetzen();
        P_KomponentenZustandZuruecksetzen();
        ProjektDateiTest::TearDown(); // file, shell, model and base-layer services
    }
};

TEST_F(InstallierteDienste, JederHakenHaeltDieEchteRoutine) {
    P_BerechnungsDiensteInstallieren();
    const TCommonServices& c = CommonServices();
    const TModelServices& m = ModelServices();
    const TDateiServices& d = DateiServices();

    // Routines installed as they stand.
    EXPECT_TRUE(Haelt(c.NormOption2Gewaehlt, f_NormOption2Gewaehlt));
    EXPECT_TRUE(Haelt(c.WerzKat100Vorhanden, f_WerzKat100Vorhanden));
    EXPECT_TRUE(Haelt(c.FestbrennstoffWerzVorhanden, f_FestbrennstoffWerzVorhanden));
    EXPECT_TRUE(Haelt(c.EinzelWerzUeberdruck, f_EinzelWerzUeberdruck));
    EXPECT_TRUE(Haelt(c.EinzelWerzOhneUeberdruck, f_EinzelWerzOhneUeberdruck));
    EXPECT_TRUE(Haelt(c.ZusatzSchichtVorhanden, f_ZusatzSchichtVorhanden));
    EXPECT_TRUE(Haelt(m.AbgasQuerschnittNr, f_AbgasQuerschnittNr));
    EXPECT_TRUE(Haelt(m.AnzahlQuerschnitte, f_AnzahlQuerschnitte));
    EXPECT_TRUE(Haelt(m.QuerschnittIstSchacht, f_QuerschnittIstSchacht));
    EXPECT_TRUE(Haelt(m.BezeichnungMoeglich, f_BezeichnungMoeglich));
    EXPECT_TRUE(Haelt(m.AbsKlassifizGesamt, f_AbsKlassifizGesamt));
    EXPECT_TRUE(Haelt(m.SchornsteinAlleRohrImSchacht, f_SchornsteinAlleRohrImSchacht));
    EXPECT_TRUE(Haelt(m.SKVProduktGewaehlt, f_SKVProduktGewaehlt));
    EXPECT_TRUE(Haelt(m.DueseVorhanden, f_DueseVorhanden));
    EXPECT_TRUE(Haelt(m.AsdAktiv, f_AsdAktiv));
    EXPECT_TRUE(Haelt(m.IstMsd, f_IstMsd));
    EXPECT_TRUE(Haelt(m.Knoten1WidArtGesetztB, f_Knoten1WidArtGesetztB));
    EXPECT_TRUE(Haelt(m.FormstueckMitWinkel, f_FormstueckMitWinkel));
    EXPECT_TRUE(Haelt(m.LvbKategorie2, f_LvbKategorie2));
    EXPECT_TRUE(Haelt(m.KippFensterVolumenstrom, f_KippFensterVolumenstrom));
    EXPECT_TRUE(Haelt(m.OeffnungAusKippfenster, f_OeffnungAusKippfenster));
    EXPECT_TRUE(Haelt(m.ErgebnisArtVerfuegbar, f_ErgebnisArtVerfuegbar));
    EXPECT_TRUE(Haelt(m.GutachterMaxBetriebsdruck, f_GutachterMaxBetriebsdruck));
    EXPECT_TRUE(Haelt(m.HerstellerTextBasis, f_HerstellerTextBasis));
    EXPECT_TRUE(Haelt(d.KategoriePasstZurLuftfuehrung, f_KategoriePasstZurLuftfuehrung));
    EXPECT_TRUE(Haelt(d.AbsKorrosionAbgleichen, P_AbsKorrosionAbgleichen));
    EXPECT_TRUE(Haelt(d.VerlaengerungZuordnen, P_VerlaengerungZuordnen));
    EXPECT_TRUE(Haelt(d.LuftfuehrungAnwenden, P_LuftfuehrungAnwenden));
    EXPECT_TRUE(Haelt(d.ErgebnisVerwerfen, P_ErgebnisVerwerfen));
    EXPECT_TRUE(Haelt(d.RaumErgebnisVerwerfen, P_RaumErgebnisVerwerfen));
    EXPECT_TRUE(Haelt(d.RussbrandEingabeGeaendert, P_RussbrandEingabeGeaendert));
    const TVorgabenDienste& v = VorgabenDienste();
    EXPECT_TRUE(Haelt(v.StandardUmgebungsTempSetzen, P_StandardUmgebungsTempSetzen));
    EXPECT_TRUE(Haelt(v.UmgebungsTempFall, f_UmgebungsTempFall));
    EXPECT_TRUE(Haelt(v.WerzAbgasWerteSperren, P_WerzAbgasWerteSperren));
    EXPECT_TRUE(Haelt(v.LuftfuehrungAnwenden, P_LuftfuehrungAnwenden));
    EXPECT_TRUE(Haelt(v.TBQStandardwerte, P_TBQStandardwerte));
    EXPECT_TRUE(Haelt(v.StroemungsAnteil, f_StroemungsAnteil));
    EXPECT_TRUE(Haelt(v.VerhaeltnisGerundet, f_VerhaeltnisGerundet));
    EXPECT_TRUE(Haelt(v.O2AusCO2, f_O2AusCO2));
    EXPECT_TRUE(Haelt(v.VolumenstromAusMassenstrom, f_VolumenstromAusMassenstrom));
    EXPECT_TRUE(Haelt(v.WerzKennlinienSetzen, P_WerzKennlinienSetzen));
    // The defaults reach the chimney update the pages install among the models' services.
    int aktualisiert = 0;
    ComponentServices().SchornsteinAktualisieren = [&] { ++aktualisiert; };
    v.SchornsteinAktualisieren();
    EXPECT_EQ(aktualisiert, 1);

    // Answers that differ from the headless defaults.
    EXPECT_TRUE(m.ErgebnisArtVerfuegbar(0));
    EDaten->E2B.SManEN = 1;
    EDaten->AKManE[1].Kategorie.Nr = 5001; // a pipe in a shaft
    EXPECT_TRUE(m.SchornsteinAlleRohrImSchacht());
    EDaten->KonzepE.Luftfuehrung.Nr = 11; // connecting pieces carry no air
    EXPECT_FALSE(d.KategoriePasstZurLuftfuehrung(34, 1001));
    EXPECT_TRUE(d.KategoriePasstZurLuftfuehrung(34, 1));
    AktComData1.GutachterMaxBetriebsdruckAuswahl.Nr = 3;
    EXPECT_EQ(m.Auswahl1265Text(), "L1265/3");
    UserCfg.Sprache.Nr = 2;
    UserCfg.Dialekt.Nr = 3;
    EXPECT_EQ(c.SprachNummer(), 2);
    EXPECT_EQ(c.DialektNummer(), 3);

    // The results are discarded by whichever layer asks.
    const auto verwerfen = [](const std::function<void()>& hook) {
        ErgebnisseGueltig = 1;
        hook();
        return ErgebnisseGueltig == 0;
    };
    EXPECT_TRUE(verwerfen(ShellServices().AlleErgebnisseVerwerfen));
    EXPECT_TRUE(verwerfen(ComponentServices().ErgebnisVerwerfen));
    EXPECT_TRUE(verwerfen(d.ErgebnisVerwerfen));
    LvbErgebnisStatus[5] = 1;
    d.RaumErgebnisVerwerfen(0);
    EXPECT_EQ(LvbErgebnisStatus[5], 0);
    RubErgebnis[1] = 1;
    d.RussbrandEingabeGeaendert();
    EXPECT_EQ(RubErgebnis[1], 0);
}

// The room texts read the air network the calculation built: a link is in use when its
// group was judged.
TEST_F(InstallierteDienste, LuftverbundAusDemRechennetz) {
    P_BerechnungsDiensteInstallieren();
    TLvbB& b = BDaten->LvbB[2];
    b.GruppenAnz[1] = 3;
    b.Gruppen[1][1] = "12";
    b.Gruppen[1][2] = "3";
    b.Gruppen[1][3] = "4";
    b.Ergebnis[1][1] = 1;
    b.Ergebnis[1][2] = -1;
    b.RaumB[3].Name = "Flur";

    const TCommonServices& c = CommonServices();
    EXPECT_EQ(c.LuftverbundAnzahl(2, 1), 3);
    EXPECT_EQ(c.LuftverbundAnzahl(2, 2), 0);
    EXPECT_TRUE(c.LuftverbundBenutzt(2, 1, 1));
    EXPECT_TRUE(c.LuftverbundBenutzt(2, 1, 2));
    EXPECT_FALSE(c.LuftverbundBenutzt(2, 1, 3));
    EXPECT_EQ(c.LuftverbundRaeume(2, 1, 2), "3");
    EXPECT_EQ(c.BerechnungsRaumName(2, 3), "Flur");
    // Outside the rooms, kinds and groups: nothing, as before a calculation.
    for (const auto& [l, art, n] :
         {std::tuple{0, 1, 1}, {31, 1, 1}, {2, 0, 1}, {2, 3, 1}, {2, 1, 0}, {2, 1, 11}}) {
        EXPECT_FALSE(c.LuftverbundBenutzt(l, art, n)) << l << " " << art << " " << n;
        EXPECT_EQ(c.LuftverbundRaeume(l, art, n), "") << l << " " << art << " " << n;
    }
    EXPECT_EQ(c.LuftverbundAnzahl(31, 1), 0);
    EXPECT_EQ(c.BerechnungsRaumName(2, 11), "");

    const std::string text = f_LuftverbundText(2, 1, 2);
    EXPECT_EQ(text.substr(text.size() - 6), "(Flur)") << text;
    EXPECT_EQ(f_LuftverbundText(2, 1, 3), "");
}

// The result values A and B that the value texts and the one-appliance script show are the
// pressures the network step kept for the single heat generator, of calculated systems only.
TEST_F(InstallierteDienste, ErgebnisWerteDesEinzelnenWaermeerzeugers) {
    P_BerechnungsDiensteInstallieren();
    TBSystem& b = BDaten->Block[2];
    b.Iter[1].PWKorr = -12.3;
    b.Iter[1].PDiffKorr = 8;
    b.Berechnet = 1;
    BDaten->Block[3].Iter[1].PDiffKorr = 5; // written, but not calculated in this run

    const TCommonServices& c = CommonServices();
    EXPECT_EQ(c.ErgebnisWertA(2), -12.3);
    EXPECT_EQ(c.ErgebnisWertB(2), 8);
    for (int system : {3, 0, -1, SystemeMax + 1}) {
        EXPECT_TRUE(f_Undefiniert(c.ErgebnisWertA(system))) << system;
        EXPECT_TRUE(f_Undefiniert(c.ErgebnisWertB(system))) << system;
    }
}

// A project of the format before the section arrays grew: the installed models move the
// chimney extension to its new place, give it its element strings and adjust its corrosion
// class.
TEST_F(InstallierteDienste, AltesProjektformatMitDenEchtenModellen) {
    auto alt = std::make_unique<TAltesProjekt>();
    alt->KonzepE.Verlaengerung.Wert = 2;
    alt->E2B.SManES[8] = {'E', 0, "8"}; // the extension's element in the old numbering
    alt->AKManE[8].Korr.Nr = 2;
    alt->AKManE[8].FUPellets.Nr = 2;
    alt->AKManE[8].Kategorie.Nr = 1;
    alt->AKManE[3].Korr.Nr = 31;
    const std::string pfad = Pfad("alt.ofp");
    ASSERT_TRUE(rtl::SafeWriteFile(pfad, AlteProjektdatei('B', "2.1.0", f_Daten(*alt))));

    P_BerechnungsDiensteInstallieren();
    ErgebnisseGueltig = 1;
    ASSERT_TRUE(f_DateiLaden(pfad, '&', true));
    const TEDaten& p = *EDaten;
    EXPECT_EQ(p.AKManE[33].Kategorie.Nr, 1);
    EXPECT_EQ(p.AKManE[33].Korr.Nr, 12);
    EXPECT_EQ(p.AKManE[3].Korr.Nr, 1);
    EXPECT_EQ(p.E2B.SManES[33].Text, std::string(1, f_ZahlZeichen(33)));
    EXPECT_EQ(p.E2B.SGeoES[33].Text, std::string(1, f_ZahlZeichen(33)));
    EXPECT_EQ(p.E2B.SManES[8].Text, "");
    EXPECT_EQ(ErgebnisseGueltig, 0);
    EXPECT_TRUE(meldungen.empty());
}

} // namespace
