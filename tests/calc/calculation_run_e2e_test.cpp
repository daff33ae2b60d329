// The whole calculation run through its single entry: input check, systems, result
// scripts, validity, post-calculation check and its message, for a project of one boiler
// and one of two boilers as a user enters them (boiler_project.h). The results are held
// against a hand estimate after EN 13384-1 with the same boundary conditions: site at 200 m
// (94.7 kPa), 15 °C around the connecting piece and in the ventilated shaft, SE 1.5, SH 0.5
// for the pressure case, outside air at the mouth 0 °C, the boiler's 0.01978 kg/s of flue
// gas at 115 °C and 5.69 % CO2, ζ 1.2 where the connecting piece enters the chimney.
// When the input check asks for more than the fixture enters, the list of its messages is
// printed with the failure.
#include "calc/calculation_run.h"

#include "calc/calc_state.h"
#include "calc/flow_network.h"
#include "calc/script_lines.h"
#include "common/data_files.h"
#include "common/folders.h"
#include "common/messages.h"
#include "common/text_table.h"
#include "components/component_state.h"
#include "model/calc_data.h"
#include "model/element_numbering.h"
#include "model/project_record.h"
#include "model/remarks.h"
#include "model/user_config.h"
#include "tests/calc/check_project.h"
#include "tests/calc/run_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

using namespace ofenix;
using namespace calctest;

namespace {

std::string Pruefliste() {
    std::string s = "\ncheck messages:\n";
    for (int i = 0; i < PruefMeldungen.Count(); ++i)
        s += PruefMeldungen.Strings(i) + "\n";
    return s;
}

// The script line that begins with the keyword; empty when there is none.
std::string Zeile(const rtl::TStringList& skript, const std::string& anfang) {
    for (int i = 0; i < skript.Count(); ++i)
        if (skript.Strings(i).rfind(anfang, 0) == 0) return skript.Strings(i);
    return {};
}

std::map<std::string, std::uintmax_t> Dateien(const std::string& ordner) {
    std::map<std::string, std::uintmax_t> dateien;
    for (const auto& e : std::filesystem::recursive_directory_iterator(ordner))
        if (e.is_regular_file()) dateien[e.path().string()] = e.file_size();
    return dateien;
}

TEST_F(Lauf, EinKesselWirdBerechnet) {
    P_Kesselanlage(1);
    KlassEingabeAktiv = true;
    const auto vorher = Dateien(root);
    ASSERT_TRUE(f_BerechnungAusfuehren(false, "")) << Pruefliste();
    EXPECT_EQ(ErgebnisseGueltig, 1) << Pruefliste();
    EXPECT_EQ(prozess.Starts, 1);
    ASSERT_EQ(prozess.Beendet.size(), 1u);
    EXPECT_EQ(prozess.Beendet[0], std::make_pair(true, true));
    EXPECT_FALSE(BerechnungLaeuft);
    EXPECT_FALSE(KlassEingabeAktiv);
    EXPECT_EQ(PruefZeigeFehler.Wert, 1);
    EXPECT_EQ(PruefZeigeWarnungen.Wert, 2);

    // Nominal load (system 0). The flue gas cools from the boiler through the connecting
    // piece and the chimney, never below the surroundings.
    const TBSystem& b = Block(0);
    const int S = f_AKIndexScho(1), V = f_AKIndexVerb(1);
    EXPECT_TRUE(b.Konvergiert);
    EXPECT_EQ(BDaten->Fehler, 0);
    const double TW = b.Werz[1].T[2];
    EXPECT_NEAR(TW - 273, 115, 1e-9);
    EXPECT_LT(b.TOb[V], TW);
    EXPECT_LT(b.TOb[S], b.TOb[V]);
    EXPECT_GT(b.TIob[S], 273);
    EXPECT_LT(b.TIob[S], b.TOb[S]);
    // Hand estimate: outlet 57.8 °C, inner wall at the mouth 28.4 °C (temperature case);
    // 47.3 °C at the outlet and 95.6 °C behind the connecting piece in the pressure case.
    EXPECT_NEAR(b.TOb[S] - 273, 57.8, 1);
    EXPECT_NEAR(b.TIob[S] - 273, 28.4, 1);
    const TAbschnittEintrag& schornstein = Abschnitttabelle[S];
    EXPECT_NEAR(b.Seg[schornstein.Segment[schornstein.AnzahlSeg]].TA[0] - 273, 47.3, 1);
    EXPECT_NEAR(b.Seg[schornstein.Segment[1]].TE[0] - 273, 95.6, 1);
    // A 9 m chimney draws: 10.6 Pa available at its inlet against 5.5 Pa needed (boiler
    // 3.1, air supply 4, connecting piece -1.6), 1.58 m/s in the chimney.
    EXPECT_GT(b.PZ[S], 0);
    EXPECT_NEAR(b.PZ[S], 10.6, 0.6);
    EXPECT_NEAR(b.PZe[S], 5.5, 0.3);
    EXPECT_NEAR(b.WM[S], 1.58, 0.05);
    EXPECT_NEAR(b.ErgDruck[S], b.PZ[S] - b.PZe[S], 1e-9);
    EXPECT_GT(b.ErgDruckCode[S], 0);
    // The wet-resistant liner may condense: its limit is 0 °C, which the wall keeps.
    EXPECT_EQ(b.TG[S], 273);
    EXPECT_GT(b.ErgTemperaturCode[S], 0);

    // Smallest output (system 1): a third of the flow cools more and needs less draught.
    const TBSystem& k = Block(1);
    EXPECT_EQ(k.VarLaststufe, 1);
    EXPECT_LT(k.TOb[S], b.TOb[S]);
    EXPECT_GT(k.TOb[S], 288);
    EXPECT_LT(k.WM[S], b.WM[S]);
    EXPECT_LT(k.PZe[S], b.PZe[S]);
    EXPECT_GT(k.ErgDruckCode[S], 0);
    for (int V = 16; V <= SystemeMax; ++V)
        EXPECT_FALSE(BDaten->Block.Belegt(V)) << V;

    // The scripts of the first kind are written and the page shows that kind: the two
    // conditions met, the boiler's draught requirement and the draught at its outlet known.
    EXPECT_EQ(ErgebnisAuswahl.Nr, 1000);
    const rtl::TStringList& skript = ErgebnisListen[0].Zusammenfassung;
    for (const char* zeile :
         {"$Druckbedingung;", "$Temperaturbedingung;", "$Foerderdruck;", "$TatsaechlicherFoerderdruck;"}) {
        const std::string z = Zeile(skript, zeile);
        EXPECT_FALSE(z.empty()) << zeile;
        EXPECT_EQ(z.find('?'), std::string::npos) << z;
        EXPECT_EQ(z.find("#-"), std::string::npos) << z;
    }

    // Without a test log nothing went to disk.
    EXPECT_EQ(Dateien(root), vorher);

    // Unchanged inputs: nothing is calculated again.
    EXPECT_TRUE(f_BerechnungAusfuehren(false, ""));
    EXPECT_EQ(prozess.Starts, 1);
}

TEST_F(Lauf, ZweiKesselWerdenBerechnet) {
    P_Kesselanlage(2);
    ASSERT_TRUE(f_BerechnungAusfuehren(false, "two boilers")) << Pruefliste();
    EXPECT_EQ(ErgebnisseGueltig, 1) << Pruefliste();
    ASSERT_FALSE(prozess.Systeme.empty());
    EXPECT_EQ(prozess.Systeme.back(), 0);
    EXPECT_EQ(BDaten->Fehler, 0);
    const int S = f_AKIndexScho(1);

    // Both boilers at nominal load (system 1): the chimney draws each at least its nominal
    // flow, carries both, and the draught balances where they enter it.
    const TBSystem& b = Block(1);
    EXPECT_TRUE(b.Konvergiert);
    const TAbschnittEintrag& schornstein = Abschnitttabelle[S];
    const TBSegment& unten = b.Seg[schornstein.Segment[1]];
    EXPECT_NEAR(unten.Massenstrom, b.MIst[1] + b.MIst[2], 2e-4);
    for (int n = 1; n <= 2; ++n) {
        SCOPED_TRACE(n);
        EXPECT_GE(b.MIst[n], b.MNenn[n]);
        EXPECT_GT(b.WerzKennwertCode[n], 0);
        EXPECT_LT(b.TOb[f_AKIndexVerb(n)], b.Werz[n].T[2]);
    }
    EXPECT_NEAR(b.PZ[S], b.PZe[S], 0.1);
    // Hand estimate of the chimney for the flow the run mixes there (0.043 kg/s entering at
    // 80.8 °C, the run's gas constant 288.3 J/(kg K) of wet operation): 50.7 °C at the
    // outlet, 1.74 m/s, 11.0 Pa available at the inlet.
    EXPECT_NEAR(unten.TE[0] - 273, 80.8, 2);
    EXPECT_NEAR(b.Seg[schornstein.Segment[schornstein.AnzahlSeg]].TA[0] - 273, 50.7, 1);
    EXPECT_NEAR(b.WM[S], 1.74, 0.05);
    EXPECT_NEAR(b.PZ[S], 11.0, 0.5);
    EXPECT_GT(b.TOb[S], 273);
    EXPECT_LT(b.TOb[S], b.TOb[f_AKIndexVerb(1)]);

    // The temperature condition (system 0, smallest output at -15 °C outside) is met.
    const TBSystem& t = Block(0);
    EXPECT_TRUE(t.Konvergiert);
    EXPECT_EQ(t.VarBit8, 1);
    EXPECT_GT(t.TIob[S], 273);
    EXPECT_GT(t.ErgTemperaturCode[S], 0);
    EXPECT_EQ(ErgebnisAuswahl.Nr, 1000);
    EXPECT_GT(ErgebnisListen[0].Zusammenfassung.Count(), 0);
}

// The remark on the raised acid dew point names the heat generator inside its sentence: in
// English in lower case, in German the noun keeps its capital.
TEST_F(Lauf, DieTaupunktBemerkungNenntDenWaermeerzeugerImSatz) {
    const std::pair<int, std::string> faelle[] = {
        {2, "The acid dew point was raised by an allowance (heat generator 2)."},
        // The second standard option, under which the allowance applies, names the heat
        // generator "Feuerst\xE4tte".
        {1, "Der S\xE4uretaupunkt wurde um einen Zuschlag erh\xF6ht (Feuerst\xE4tte 2)."},
    };
    for (const auto& [sprache, soll] : faelle) {
        SCOPED_TRACE(sprache);
        Programmstart();
        UserCfg.Sprache.Nr = sprache;
        UserCfg.Dialekt.Nr = 1;
        // The texts and messages of the user's language, as the interactive start loads them.
        ASSERT_TRUE(f_TextTabelleLaden());
        ASSERT_TRUE(rtl::CopyFile(std::string(MIVO_SUITE_DIR) + "/ofe_MLD.TX$", prog + "/ofe_MLD.TX$", false));
        ASSERT_TRUE(f_SprachListeLaden(f_ProgrammPfad("ofe_MLD.TX$"), &MeldungsListe, true));
        P_Kesselanlage(2);
        ASSERT_TRUE(f_BerechnungAusfuehren(false, "")) << Pruefliste();
        // The second boiler burns a fuel with an acid dew-point allowance.
        BDaten->SaeuretaupunktErhoeht = 1;
        const_cast<TBSystem&>(f_ErgebnisBlock(0)).Werz[2].Brennstoffwerte[1] = 94;
        P_BemerkungenLoeschen();
        P_TaupunktUndGutachtenBemerkungen();
        EXPECT_EQ(P_BemerkungenAlleText(false, 0), soll);
    }
}

TEST_F(Lauf, AbgebrochenerLaufRechnetBeimNaechstenAufrufNeu) {
    P_Kesselanlage(1);
    prozess.AbbruchBei = 3;
    EXPECT_TRUE(f_BerechnungAusfuehren(false, "")) << Pruefliste();
    EXPECT_EQ(ErgebnisseGueltig, 0);
    EXPECT_FALSE(BerechnungLaeuft);
    prozess.AbbruchBei = 0;
    prozess.Abgebrochen = false;
    EXPECT_TRUE(f_BerechnungAusfuehren(false, ""));
    EXPECT_EQ(ErgebnisseGueltig, 1);
    EXPECT_EQ(prozess.Starts, 2);
}

TEST_F(Lauf, EingabefehlerVerhindernDieBerechnung) {
    P_Kesselanlage(1);
    P_SchornsteinEingeben(0.13, 0.2, 0); // a chimney without height
    EXPECT_FALSE(f_BerechnungAusfuehren(true, ""));
    EXPECT_GT(PruefFehlerZahl, 0);
    EXPECT_EQ(PruefZeigeFehler.Wert, 2);
    EXPECT_EQ(PruefZeigeWarnungen.Wert, 1);
    EXPECT_EQ(prozess.Starts, 0);
    EXPECT_EQ(Berechnete(), 0);
    EXPECT_EQ(ErgebnisseGueltig, 0);
}

TEST_F(Lauf, OhneFortschrittsfensterWirdNichtsBerechnet) {
    P_Kesselanlage(1);
    CalcServices().ProzessStarten = [](int, int, int, bool) { return false; };
    EXPECT_FALSE(f_BerechnungAusfuehren(false, "")) << Pruefliste();
    EXPECT_EQ(Berechnete(), 0);
    EXPECT_EQ(ErgebnisseGueltig, 0);
}

TEST_F(Lauf, BefundeDerNachpruefungWerdenGemeldet) {
    // A chimney narrower than the boiler's outlet: a warning of the post-calculation check.
    for (bool meldung : {false, true}) {
        SCOPED_TRACE(meldung);
        Programmstart();
        prozess = TProzess{};
        prozess.Installieren();
        P_Kesselanlage(1);
        P_SchornsteinEingeben(0.12, 0.2, 9);
        MeldungenAktiv = true;
        MeldungsListe.Clear();
        Meldung(21086, "Hinweise: %%");
        MeldRec = {};
        CalcServices().SeitenTitel = [](int seite) { return "Seite " + std::to_string(seite); };
        ASSERT_TRUE(f_BerechnungAusfuehren(meldung, "")) << Pruefliste();
        EXPECT_GT(PruefWarnungZahl, 0);
        EXPECT_TRUE(PruefWarnungenDa);
        EXPECT_EQ(MeldRec.Vorbereitet, meldung);
        if (meldung) {
            EXPECT_EQ(MeldRec.Text, "Hinweise: Seite 115");
        }
        MeldungenAktiv = false;
    }
}

// An open fireplace whose flue-gas values were derived before its outlet was known: the
// draught requirement, left on automatic, is undefined then (no outlet area). An outlet
// entered later gives it a value before the run; an outlet taken from the connecting piece
// has no area of its own, and the run is refused at that switch. Never a verdict from an
// undefined draught requirement.
TEST_F(Lauf, OffenerKaminMitSpaeterEingetragenemAnschluss) {
    for (const bool vomVerbindungsstueck : {false, true}) {
        SCOPED_TRACE(vomVerbindungsstueck);
        Programmstart();
        prozess = TProzess{};
        prozess.Installieren();
        P_Kesselanlage(1);
        TWerzE& w = EDaten->WerzE[1];
        // General page: the kind becomes an open fireplace, its values automatic again.
        w.KategorieVorwahl.Nr = w.Kategorie.Nr = 80;
        w.Brennstoff.Nr = 80;
        P_WerzUebernahmeFelderMarkieren(1);
        P_WerzAbgasWerteMarke2(1);
        P_WerzAbgasWerteSperren(1);
        // Flue-gas page: the opening, with no outlet yet.
        Eingeben(w.OKBoA, 0.8);
        Eingeben(w.OKOeH, 0.5);
        Eingeben(w.QS[1].QX, 0);
        Eingeben(w.QS[1].QY, 0);
        P_WerzAbgasWerteAbleiten(1);
        ASSERT_TRUE(f_Undefiniert(w.PW[2].Wert));
        // Outlet page.
        if (vomVerbindungsstueck)
            Ankreuzen(w.QSAuto, true);
        else
            Durchmesser(w.QS[1], 0.2);

        const bool gerechnet = f_BerechnungAusfuehren(false, "");
        if (vomVerbindungsstueck) {
            EXPECT_FALSE(gerechnet);
            EXPECT_EQ(Anzahl(50620, &w.QSAuto), 1) << Liste();
            EXPECT_EQ(ErgebnisseGueltig, 0);
            EXPECT_EQ(Berechnete(), 0);
        } else {
            ASSERT_TRUE(gerechnet) << Pruefliste();
            // Hand value: 0.4 m² of opening give 0.05556 kg/s, through 0.0314 m² of outlet;
            // rho = 94.7 kPa / (286 J/(kg K) · 353 K) = 0.938 kg/m³; with SE 1.5:
            // 0.05556² · 0.75 / 0.938 / 0.0314² = 2.5 Pa.
            EXPECT_NEAR(w.PW[2].Wert, 2.5, 0.1);
            EXPECT_EQ(Block(0).Werz[1].Zugbedarf[2], w.PW[2].Wert);
        }
    }
}

} // namespace

namespace {

// 50 kg/s of flue gas through the boiler's 130 mm pipes passes the input check (no check
// bounds the mass flow) and drives the flow far beyond what the standard's model holds: the
// run is reported as failed, with its message, and shows no results.
TEST_F(Lauf, EinZustandAusserhalbPhysikalischerGrenzenWirdNichtGezeigt) {
    P_Kesselanlage(1);
    TWerzE& w = EDaten->WerzE[1];
    for (int s = 1; s <= 2; ++s) {
        w.mW[s].Wert = 50;
        w.mW[s].Status = 0;
    }
    MeldungenAktiv = true;
    MeldungsListe.Clear();
    Meldung(21087, "Zustand: %%");
    MeldRec = {};
    EXPECT_FALSE(f_BerechnungAusfuehren(false, ""));
    EXPECT_EQ(ErgebnisseGueltig, 0);
    EXPECT_EQ(PruefFehlerZahl, 0) << Pruefliste();
    EXPECT_TRUE(MeldRec.Vorbereitet);
    EXPECT_EQ(MeldRec.Art, MeldungFehler);
    EXPECT_EQ(MeldRec.Text.rfind("Zustand: ", 0), 0u) << MeldRec.Text;
    EXPECT_NE(MeldRec.Text.find(" m/s"), std::string::npos) << MeldRec.Text;
    MeldungenAktiv = false;
    MeldRec = {};

    // The same plant with its own flow calculates as before.
    P_Kesselanlage(1);
    P_AlleErgebnisseVerwerfen();
    EXPECT_TRUE(f_BerechnungAusfuehren(false, "")) << Pruefliste();
    EXPECT_EQ(ErgebnisseGueltig, 1);
}

// The boiler of the new project becomes a wood-fired tiled stove of 10 kW, its flue-gas
// values left to the program: the stove's own CO2 (8 %) and temperature (650 °C) let the
// run go ahead instead of "the CO2 content is missing".
TEST_F(Lauf, EinGrundofenMitAutomatischenWertenWirdBerechnet) {
    P_Kesselanlage(1);
    TWerzE& w = EDaten->WerzE[1];
    Waehlen(w.KategorieVorwahl, {6010}, 91);
    Waehlen(w.Kategorie, {6010}, 91);
    Waehlen(w.Brennstoff, {6050}, 80);
    Eingeben(w.QN[2], 10);
    Waehlen(w.GO.Bauart, {}, 20);
    Waehlen(w.GO.Luftzufuhr, {}, 21);
    for (TRealWert* f : {&w.GO.mB, &w.GO.tF, &w.GO.xFR, &w.GO.yFR, &w.GO.AFR, &w.GO.ARo, &w.GO.zFR, &w.Eta[2],
                         &w.Co2W[2], &w.O2W[2], &w.TW[2], &w.PW[2]})
        f->Status = 3;
    P_WerzAbgasWerteAbleiten(1);
    P_AlleErgebnisseVerwerfen();
    ASSERT_TRUE(f_BerechnungAusfuehren(false, "")) << Pruefliste();
    EXPECT_EQ(Anzahl(50606), 0);
    EXPECT_DOUBLE_EQ(w.Co2W[2].Wert, 0.08);
    EXPECT_DOUBLE_EQ(w.TW[2].Wert, 923);
    EXPECT_EQ(ErgebnisseGueltig, 1);
}

} // namespace
