// Plants as users enter them, written to the exchange file and read back into a new project
// as `ofenix /I<file>` does: appliances, sections, walls and the calculation's results must
// come back the same, and what the file cannot carry is named to the user.
#include "app/app_services.h"
#include "app/command_line.h"
#include "app/exchange_reader.h"
#include "app/exchange_writer.h"
#include "calc/calc_state.h"
#include "calc/calculation_run.h"
#include "common/common_services.h"
#include "common/data_files.h"
#include "common/folders.h"
#include "common/messages.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/program_state.h"
#include "components/cross_sections.h"
#include "components/thermal_resistance.h"
#include "model/calc_data.h"
#include "model/file_access.h"
#include "model/project_files.h"
#include "model/stored_records.h"
#include "model/user_config.h"
#include "platform/rtl/files.h"
#include "tests/app/app_fixture.h"
#include "tests/app/round_trip_results.h"
#include "tests/calc/boiler_project.h"
#include "tests/components/component_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace ofenix;
using namespace calctest;

using apptest::Ergebnisse;
using apptest::Unterschiede;
constexpr auto Z = apptest::ZahlText;

// What a user sees of the plant, one "name=value" each so that a difference names its field.
std::vector<std::string> Anlage() {
    const TEDaten& p = *EDaten;
    std::vector<std::string> f;
    auto add = [&f](const std::string& name, const std::string& wert) { f.push_back(name + "=" + wert); };
    const TE2B& e = p.E2B;
    add("Anzahl", std::to_string(e.WerzEN) + "/" + std::to_string(e.VManEN) + "/" + std::to_string(e.SManEN));
    for (int r = 1; r <= e.WerzEN; ++r) {
        const std::string n = "Feuerstaette" + std::to_string(r) + ".";
        const TWerzE& w = p.WerzE[r];
        add(n + "Art", std::to_string(w.Kategorie.Nr) + " Brennstoff " + std::to_string(w.Brennstoff.Nr) +
                           " Geblaese " + std::to_string(w.MitGeblaese.Wert == 2));
        add(n + "Stutzen", w.QSAuto.Wert == 2 ? std::string("automatisch")
                                              : std::to_string(w.QS[1].QForm.Nr) + " " + Z(w.QS[1].QX.Wert));
        for (int s = f_ErsteLaststufe(r); s <= 2; ++s)
            add(n + "Stufe" + std::to_string(s), Z(w.QN[s].Wert) + " " + Z(w.Co2W[s].Wert) + " " +
                                                     Z(w.mW[s].Wert) + " " + Z(w.TW[s].Wert) + " " +
                                                     Z(w.PW[s].Wert) + " " + Z(w.HGV[s].Wert));
    }
    auto abschnitt = [&](const std::string& n, int q) {
        const TAKManE& m = p.AKManE[q];
        add(n + "Kategorie", std::to_string(m.Kategorie.Nr));
        add(n + "Abgasquerschnitt", std::to_string(f_AbgasQuerschnittNr(q)));
        for (int k = f_AbgasQuerschnittNr(q); k >= 1 && k <= f_AussenQuerschnittNr(q); ++k) {
            const std::string s = n + "Querschnitt" + std::to_string(k) + ".";
            add(s + "Mass", std::to_string(m.QS[k].QForm.Nr) + " " + Z(m.QS[k].QX.Wert) +
                                (m.QS[k].QForm.Nr == 1 || m.QS[k].QForm.Nr == 3 ? "" : " " + Z(m.QS[k].QY.Wert)));
            add(s + "Material", std::to_string(m.Schicht[k][1].Mat.Nr));
            add(s + "Wanddicke", Z(f_WandDicke(q, k)));
            add(s + "Waermedurchlasswiderstand", Z(f_WandWiderstandAbs(q, k, false)));
            add(s + "Rauigkeit", Z(m.IWRauh[k].Wert));
        }
        const TAKGeoE& g = p.AKGeoE[q];
        add(n + "Geometrie", Z(g.H.Wert) + " " + Z(g.L.Wert));
    };
    for (int r = 1; r <= e.VManEN; ++r)
        abschnitt("Verbindungsstueck" + std::to_string(r) + ".", f_AKIndexVerb(r));
    for (int r = 1; r <= e.SManEN; ++r)
        abschnitt("Schornstein" + std::to_string(r) + ".", r);
    return f;
}

std::string Pruefliste() {
    std::string s = "\ncheck messages:\n";
    for (int i = 0; i < PruefMeldungen.Count(); ++i)
        s += PruefMeldungen.Strings(i) + "\n";
    return s;
}

class Rundreise : public apptest::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_TRUE(P_ProgrammDatenKopieren(MIVO_SUITE_DIR, prog));
        ASSERT_TRUE(P_ProgrammStarten());
        P_AppDiensteInstallieren();
    }
    void TearDown() override {
        P_ProgrammDatenLeeren();
        komponententest::P_ZustandLeeren();
        ShellTest::TearDown();
    }
};

// Chimney section 1 as a masonry shaft of 20 x 20 cm, one shell of 11.5 cm brickwork for
// chimney shafts, the flue gas in the shaft's own cross-section; 14 % of it above the roof.
void Mauerwerksschacht() {
    P_Kesselanlage(1);
    TAKManE& m = EDaten->AKManE[1];
    m.Kategorie.Nr -= m.Kategorie.Nr % 10; // the shaft alone, no inner pipe
    Waehlen(m.QS[2].QForm, {200}, 3);
    Eingeben(m.QS[2].QX, 0.2);
    Eingeben(m.QS[2].QY, 0.2);
    Waehlen(m.MArt[2], {}, 1);
    Waehlen(m.Schicht[2][1].Mat, {8512}, 721);
    Eingeben(m.Schicht[2][1].Dicke, 0.115);
    for (int i = 2; i <= 6; ++i)
        Waehlen(m.Schicht[2][i].Mat, {8512}, -1);
    P_AbschnittSeiteAufbauen(1);
    Eingeben(EDaten->SAntFKW[1], 0.14);
    Eingeben(EDaten->SAntFKW[3], 0.86);
}

// The new project's steel liner in its shaft, with a connecting piece of 2 mm steel.
void RohrImSchacht() {
    P_Kesselanlage(1);
    TAKManE& v = EDaten->AKManE[f_AKIndexVerb(1)];
    Eingeben(v.Schicht[1][1].Dicke, 0.002);
    P_AbschnittSeiteAufbauen(f_AKIndexVerb(1));
}

// A concentric double-wall steel chimney in the open: 0.6 mm stainless inside, 30 mm
// mineral wool, 0.5 mm stainless outside, no shaft.
void DoppelwandigGedaemmt() {
    P_Kesselanlage(1);
    TAKManE& m = EDaten->AKManE[1];
    m.Kategorie.Nr = 30001;
    Waehlen(m.MArt[1], {}, 1);
    const std::int32_t material[] = {200, 402, 200};
    const double dicke[] = {0.0006, 0.03, 0.0005};
    for (int i = 1; i <= 6; ++i) {
        TSchichtE& s = m.Schicht[1][i];
        Waehlen(s.Mat, {8512}, i <= 3 ? material[i - 1] : -1);
        Eingeben(s.Dicke, i <= 3 ? dicke[i - 1] : 0);
        s.Wlz.Status = 3;
    }
    P_AbschnittSeiteAufbauen(1);
}

void ZweiFeuerstaetten() {
    P_Kesselanlage(2);
}

void AutomatischerStutzen() {
    P_Kesselanlage(1);
    Ankreuzen(EDaten->WerzE[1].QSAuto, true);
    P_WerzAbgasWerteAbleiten(1);
}

// A pellet stove of 8 kW with its fan.
void PelletofenMitGeblaese() {
    P_Kesselanlage(1);
    TWerzE& w = EDaten->WerzE[1];
    Waehlen(w.KategorieVorwahl, {6010}, 58);
    Waehlen(w.Kategorie, {6010}, 58);
    Waehlen(w.Brennstoff, {6050}, 85);
    Ankreuzen(w.QNminAngegeben, false);
    Eingeben(w.QN[2], 8);
    Ankreuzen(w.MitGeblaese, true);
    P_WerzAbgasWerteAbleiten(1);
    P_WerzDruckBetragSetzen(1);
}

TEST_F(Rundreise, PlantsComeBackAsTheyWereWritten) {
    const std::pair<const char*, std::function<void()>> anlagen[] = {
        {"masonry shaft", Mauerwerksschacht},
        {"liner in a shaft", RohrImSchacht},
        {"concentric double wall with insulation", DoppelwandigGedaemmt},
        {"two appliances", ZweiFeuerstaetten},
        {"automatic spigot", AutomatischerStutzen},
        {"pellet stove with fan", PelletofenMitGeblaese},
    };
    for (const auto& [name, eingeben] : anlagen) {
        SCOPED_TRACE(name);
        eingeben();
        P_AlleErgebnisseVerwerfen(); // as the pages do after each entry
        ASSERT_TRUE(f_BerechnungAusfuehren(false, "")) << Pruefliste();
        const std::vector<std::string> anlage = Anlage(), ergebnisse = Ergebnisse();
        const double anteile[] = {EDaten->SAntFKW[1].Wert, EDaten->SAntFKW[2].Wert, EDaten->SAntFKW[3].Wert};
        ASSERT_FALSE(ergebnisse.empty());
        const std::string datei = root + "/ofe_export.txt";
        ASSERT_TRUE(rtl::WriteFileBytes(datei, f_ExportText(1, false, false)));

        // A fresh start: the start template's project, then the file.
        P_NeuesProjekt();
        ASSERT_TRUE(f_AustauschDateiEinlesen(datei, "", ""));
        EXPECT_EQ(Unterschiede(anlage, Anlage()), std::vector<std::string>{});
        // The project's name, description, note and appointment, the shares of the chimney in
        // the open, in unheated and in heated rooms and the steel chimney have no key: the user
        // is told the values they kept, the new project's, and enters them.
        EXPECT_EQ(AustauschNichtGetragen, "Projektname: \"Neues Projekt\"\r\nBeschreibung: \"\"\r\n"
                                          "Projektnotiz: \"\", Termin: \"\"\r\n" +
                                              f_TextEinzahl(f_TextAbgasanlage(3)) +
                                              ": Im Freien 0 %, Im unbeheizten Bereich 0 %, "
                                              "Im beheizten Bereich 100 %\r\n"
                                              "Stahlschornstein (EN 13084-7): Innendurchmesser 200 mm, Wandaufbau -");
        for (int i = 1; i <= 3; ++i)
            Eingeben(EDaten->SAntFKW[i], anteile[i - 1]);
        ASSERT_TRUE(f_BerechnungAusfuehren(false, "")) << Pruefliste();
        EXPECT_EQ(Unterschiede(ergebnisse, Ergebnisse()), std::vector<std::string>{});
    }
}

// Keys that carry a selection's number bring its text along, as the pages set it: the
// export's comments, the descriptions and the printout read the text, and the new project's
// texts would name other constructions.
TEST_F(Rundreise, SelectionsComeBackWithTheirTexts) {
    const std::string datei = root + "/ofe_export.txt";
    ASSERT_TRUE(rtl::WriteFileBytes(datei, "[Abgasanlage]\r\nKON=1\r\nLUFTV=2\r\nLUFTZ=21\r\n"
                                           "VBAU=1\r\nKAT=31001\r\nSCHALE=2\r\nMAT=210\r\n"
                                           "SBAU=1\r\nKAT=36001\r\nMAT=200\r\nRISPA=530\r\n"));
    P_NeuesProjekt();
    ASSERT_TRUE(f_AustauschDateiEinlesen(datei, "", ""));
    // The lists of the language the tests load.
    const TEDaten& p = *EDaten;
    const int v = f_AKIndexVerb(1);
    const std::pair<const char*, std::string> texte[] = {
        {"Room-sealed (air from outside)", p.KonzepE.Luftversorgung.Text},
        {"Air-flue system, counter-flow in the annular gap", p.KonzepE.Luftfuehrung.Text},
        {"Double-wall pipe, single-wall inner pipe", p.AKManE[v].Kategorie.Text},
        {"Double-wall pipe, single-wall inner pipe", p.AKManH[v].Kategorie.Text},
        {"Steel", p.AKManE[v].Schicht[2][1].Mat.Text},
        {"Steel", p.AKManH[v].Schicht[2][1].Mat.Text},
        {"Shaft with inner pipe", p.AKManE[1].Kategorie.Text},
        {"Stainless steel 1.4404", p.AKManE[1].Schicht[1][1].Mat.Text},
        {"Air in counter-flow", p.AKManE[1].RiSpaMatE.Text},
    };
    for (const auto& [erwartet, text] : texte)
        EXPECT_EQ(text, erwartet);
    const std::string export_ = f_ExportText(1, true, false);
    EXPECT_NE(export_.find("| Room-sealed (air from outside)"), std::string::npos);
    EXPECT_NE(export_.find("| Double-wall pipe, single-wall inner pipe"), std::string::npos);
}

// The person in charge and the date have keys and come back; the project's name and its
// description have none: they keep what the project had, and the note says which.
TEST_F(Rundreise, NameAndDescriptionAreNamedPersonAndDateComeBack) {
    RohrImSchacht();
    ProjektBez.Text = "Heizung Gr\xFC\xDF"
                      "er";
    EDaten->KonzepE.Beschreibung.Text = "Brennwertkessel im Keller";
    EDaten->AdrE.Sachbearbeiter.Text = "J. \xD6ztunc";
    EDaten->AdrE.Tagesdatum.Text = "03.11.2026";
    const std::string datei = root + "/ofe_export.txt";
    ASSERT_TRUE(rtl::WriteFileBytes(datei, f_ExportText(1, false, false)));

    // Into a fresh project, as `ofenix /I` does, and into one the user has open.
    P_NeuesProjekt();
    ASSERT_TRUE(f_AustauschDateiUebernehmen(datei));
    EXPECT_EQ(EDaten->AdrE.Sachbearbeiter.Text, "J. \xD6ztunc");
    EXPECT_EQ(EDaten->AdrE.Tagesdatum.Text, "03.11.2026");
    EXPECT_TRUE(AustauschNichtGetragen.starts_with("Projektname: \"Neues Projekt\"\r\nBeschreibung: \"\"\r\n"))
        << AustauschNichtGetragen;

    ProjektBez.Text = "Altbau";
    EDaten->KonzepE.Beschreibung.Text = "zweiter Entwurf";
    ASSERT_TRUE(f_AustauschDateiUebernehmen(datei));
    EXPECT_TRUE(AustauschNichtGetragen.starts_with("Projektname: \"Altbau\"\r\nBeschreibung: \"zweiter Entwurf\"\r\n"))
        << AustauschNichtGetragen;
    EXPECT_EQ(ProjektBez.Text, "Altbau");
    EXPECT_EQ(EDaten->KonzepE.Beschreibung.Text, "zweiter Entwurf");
}

// An address line beside those the file carries, an address's note, the project's note and
// its appointment have no key either: they stay, and the note names them for the addresses
// in use, with the values they kept.
TEST_F(Rundreise, AddressLinesAndNotesTheFileCannotCarryAreNamed) {
    RohrImSchacht();
    TAdrE& adr = EDaten->AdrE;
    adr.Bemerkung.Text = "{\\rtf1 Schl\xFCssel beim Nachbarn}";
    adr.Termin[1].Text = "12.03.2027";
    TAdresse& a = adr.SubAdresse[1];
    a.Item[1].Text = "Familie \"Gro\xDF\"";
    a.Item[13].Text = "0171 234567";
    a.Item[16].Text = "www.gross.de";
    a.Item[9].Text = "Sehr geehrte Frau Gro\xDF";
    a.Notiz.Text = "Hund im Hof\r\nnur vormittags";
    adr.SubAdresse[4].Item[4].Text = "Ofenweg 1";
    const std::string datei = root + "/ofe_export.txt";
    const std::string text = f_ExportText(1, false, false);
    ASSERT_TRUE(rtl::WriteFileBytes(datei, text));

    // Into the project it came from: the values stay and are named.
    ASSERT_TRUE(f_AustauschDateiEinlesen(datei, "", ""));
    EXPECT_EQ(a.Item[13].Text, "0171 234567");
    EXPECT_EQ(a.Notiz.Text, "Hund im Hof\r\nnur vormittags");
    for (const std::string zeile :
         {std::string("\r\nProjektnotiz: \"\x85\", Termin: \"12.03.2027\"\r\n"),
          std::string("\r\nAuftraggeber: Mobiltelefon \"0171 234567\", Internet \"www.gross.de\", Briefanrede "
                      "\"Sehr geehrte Frau Gro\xDF\", Notizen \"Hund im Hof nur vormittags\"\r\n"),
          std::string("\r\nFirma: Mobiltelefon \"\", Internet \"\", Briefanrede \"\", Notizen \"\"\r\n")})
        EXPECT_NE(AustauschNichtGetragen.find(zeile), std::string::npos) << zeile << AustauschNichtGetragen;
    // Addresses neither the project nor the file uses are not named.
    EXPECT_EQ(AustauschNichtGetragen.find("\r\nBetreiber: "), std::string::npos) << AustauschNichtGetragen;

    // Into a new project: the address the file brings is named with the new project's
    // empty lines, which the user must enter anew.
    P_NeuesProjekt();
    ASSERT_TRUE(rtl::WriteFileBytes(datei, text));
    ASSERT_TRUE(f_AustauschDateiEinlesen(datei, "", ""));
    EXPECT_EQ(EDaten->AdrE.SubAdresse[1].Item[1].Text, "Familie \"Gro\xDF\"");
    EXPECT_NE(AustauschNichtGetragen.find("\r\nProjektnotiz: \"\", Termin: \"\"\r\n"), std::string::npos)
        << AustauschNichtGetragen;
    EXPECT_NE(AustauschNichtGetragen.find("\r\nAuftraggeber: Mobiltelefon \"\", Internet \"\", Briefanrede \"\", "
                                          "Notizen \"\"\r\n"),
              std::string::npos)
        << AustauschNichtGetragen;
}

// The steel chimney (EN 13084-7) has no key: an import leaves it as the project had it,
// and the note names it with its diameter and wall, the new project's or the user's.
TEST_F(Rundreise, TheSteelChimneyIsNamedAsNotCarried) {
    RohrImSchacht();
    TRuBE& r = EDaten->RuBE;
    const std::pair<std::int32_t, double> schichten[] = {{14404, 0.001}, {421, 0.05}, {21000, 0.0008}};
    for (int i = 1; i <= 3; ++i) {
        Waehlen(r.LayerE[i].Mat, {8514}, schichten[i - 1].first);
        Eingeben(r.LayerE[i].Dicke, schichten[i - 1].second);
    }
    Eingeben(r.DurchmesserE, 0.25);
    r.SHersteller.Text = "Stahlbau K\xFChn";
    const std::string gespeichert = f_RuBEDaten(r);
    const std::string datei = root + "/ofe_export.txt";
    const std::string text = f_ExportText(1, false, false);
    ASSERT_TRUE(rtl::WriteFileBytes(datei, text));
    EXPECT_EQ(text.find("K\xFChn"), std::string::npos) << "no key carries it";

    // Into the project it came from: all of it stays, and is named.
    ASSERT_TRUE(f_AustauschDateiEinlesen(datei, "", ""));
    EXPECT_EQ(f_RuBEDaten(EDaten->RuBE), gespeichert);
    EXPECT_TRUE(AustauschNichtGetragen.ends_with("\r\nStahlschornstein (EN 13084-7): Innendurchmesser 250 mm, "
                                                 "Wandaufbau Stainless steel 1.4404 1 mm, Mineral-wool mat 50 mm, "
                                                 "Galvanised steel sheet (casing) 0,8 mm"))
        << AustauschNichtGetragen;
    // Into a new project: the new project's, which the user must enter anew.
    P_NeuesProjekt();
    ASSERT_TRUE(rtl::WriteFileBytes(datei, text));
    ASSERT_TRUE(f_AustauschDateiEinlesen(datei, "", ""));
    EXPECT_TRUE(AustauschNichtGetragen.ends_with("\r\nStahlschornstein (EN 13084-7): Innendurchmesser 200 mm, "
                                                 "Wandaufbau -"))
        << AustauschNichtGetragen;
}

// Opened by the user (/I or /J): the note names what the file could not carry in place of
// the plain "imported"; the automat and a run without windows are not stopped by it.
TEST_F(Rundreise, TheUserIsToldWhatTheFileCouldNotCarry) {
    // The messages of the program folder, as the start of a program with windows loads them.
    ASSERT_TRUE(rtl::CopyFile(std::string(MIVO_SUITE_DIR) + "/ofe_MLD.TX$", prog + "/ofe_MLD.TX$", false));
    ASSERT_TRUE(f_SprachListeLaden(f_ProgrammPfad("ofe_MLD.TX$"), &MeldungsListe, true));
    Mauerwerksschacht();
    const std::string datei = root + "/ofe_export.txt";
    ASSERT_TRUE(rtl::WriteFileBytes(datei, f_ExportText(1, false, false)));
    MeldungenAktiv = true;
    for (const bool interaktiv : {true, false}) {
        SCOPED_TRACE(interaktiv);
        InteraktiverModus = interaktiv;
        MeldRec = {};
        P_NeuesProjekt();
        f_DateiLaden(datei, '1', true);
        ASSERT_TRUE(MeldRec.Vorbereitet);
        if (interaktiv) {
            EXPECT_EQ(MeldRec.Art, MeldungAchtung);
            EXPECT_NE(MeldRec.Text.find(AustauschNichtGetragen), std::string::npos) << MeldRec.Text;
            EXPECT_NE(MeldRec.Text.find("Im Freien 0 %"), std::string::npos) << MeldRec.Text;
        } else {
            EXPECT_EQ(MeldRec.Text.find("Im Freien"), std::string::npos) << MeldRec.Text;
        }
    }
    InteraktiverModus = false;
    MeldungenAktiv = false;
    MeldRec = {};
}

// A wall of several layers goes as one shell of the same thickness and thermal resistance:
// the user exporting is told which layers the file cannot carry; the automat's end log
// names them without a window.
TEST_F(Rundreise, TheUserIsToldWhichWallsGoAsOneShell) {
    ASSERT_TRUE(rtl::CopyFile(std::string(MIVO_SUITE_DIR) + "/ofe_MLD.TX$", prog + "/ofe_MLD.TX$", false));
    ASSERT_TRUE(f_SprachListeLaden(f_ProgrammPfad("ofe_MLD.TX$"), &MeldungsListe, true));
    std::vector<std::string> gezeigt, protokoll;
    CommonServices().MeldungZeigen = [&gezeigt](const TMeldLayout& l) {
        gezeigt.push_back(l.Titel + "|" + l.Text);
        return true;
    };
    AppServices().EndeProtokoll = [&protokoll](int, const std::string&, const std::string& text) {
        protokoll.push_back(text);
    };
    UserCfg.DoExport.Wert = 2;
    MeldungenAktiv = true;
    InteraktiverModus = true;

    // One layer of 2 mm steel: nothing to say.
    RohrImSchacht();
    std::vector<std::string> schichten;
    f_ExportText(1, false, false, nullptr, &schichten);
    EXPECT_EQ(schichten, std::vector<std::string>{});
    ASSERT_TRUE(P_Export(1));
    EXPECT_EQ(gezeigt, std::vector<std::string>{});

    DoppelwandigGedaemmt();
    // The pipe's term; the materials as the selection list names them in the fixture's
    // language.
    const std::string wand = "Abgasleitung 1, Querschnitt 1: Stainless steel 1.4404 0,6 mm, Mineral wool 30 mm, "
                             "Stainless steel 1.4404 0,5 mm";
    f_ExportText(1, true, false, nullptr, &schichten);
    EXPECT_EQ(schichten, std::vector<std::string>{wand});
    ASSERT_TRUE(P_Export(1));
    ASSERT_EQ(gezeigt.size(), 1u);
    // The window breaks lines where they fit; the wall stands last, whole.
    const auto ohneUmbruch = [](std::string t) {
        std::erase_if(t, [](char c) { return c == '\r' || c == '\n' || c == ' '; });
        return t;
    };
    EXPECT_TRUE(ohneUmbruch(gezeigt[0]).starts_with("ofe_export.txt|DieAustauschdateiwurdegeschrieben.DieseW\xE4nde"
                                                    "ausmehrerenSchichten"))
        << gezeigt[0];
    EXPECT_TRUE(ohneUmbruch(gezeigt[0]).ends_with(ohneUmbruch(":" + wand))) << gezeigt[0];
    EXPECT_EQ(protokoll, std::vector<std::string>{});

    AutomatModus = 1;
    gezeigt.clear();
    ASSERT_TRUE(P_Export(1));
    EXPECT_EQ(gezeigt, std::vector<std::string>{});
    EXPECT_EQ(protokoll,
              std::vector<std::string>{"Waende aus mehreren Schichten als eine Schale exportiert:\r\n" + wand});
    AutomatModus = 0;
    InteraktiverModus = false;
    MeldungenAktiv = false;
    MeldRec = {};
}

// "Beim Beenden exportieren": a text the file carries only up to its comment mark is named to
// the user before the program ends; the line is written as before, and a reading program
// (this one included) cuts it there. The automat is not stopped: the end log names it.
TEST_F(Rundreise, TheUserIsToldWhichTextsTheExportCuts) {
    ASSERT_TRUE(rtl::CopyFile(std::string(MIVO_SUITE_DIR) + "/ofe_MLD.TX$", prog + "/ofe_MLD.TX$", false));
    ASSERT_TRUE(f_SprachListeLaden(f_ProgrammPfad("ofe_MLD.TX$"), &MeldungsListe, true));
    Mauerwerksschacht();
    std::vector<std::string> gezeigt, protokoll;
    // What the window shows, as laid out.
    CommonServices().MeldungZeigen = [&gezeigt](const TMeldLayout& l) {
        gezeigt.push_back(l.Titel + "|" + l.Text);
        return true;
    };
    AppServices().EndeProtokoll = [&protokoll](int, const std::string&, const std::string& text) {
        protokoll.push_back(text);
    };
    UserCfg.DoExport.Wert = 2;
    MeldungenAktiv = true;
    InteraktiverModus = true;
    const std::string datei = f_BenutzerDateiPfad(ExportDateiName);

    ASSERT_TRUE(P_Export(1));
    EXPECT_EQ(gezeigt, std::vector<std::string>{}); // nothing cut, nothing said
    EXPECT_EQ(protokoll, std::vector<std::string>{});

    std::string& strasse = EDaten->AdrE.SubAdresse[2].Item[4].Text;
    strasse = "Web http://ofenbau.de";
    ASSERT_TRUE(P_Export(1));
    ASSERT_EQ(gezeigt.size(), 1u);
    EXPECT_TRUE(gezeigt[0].starts_with("ofe_export.txt|Die Austauschdatei wurde geschrieben.")) << gezeigt[0];
    EXPECT_NE(gezeigt[0].find("sie dort ab:"), std::string::npos) << gezeigt[0];
    // The field on a line of its own, its slashes not taken for a line break.
    EXPECT_TRUE(gezeigt[0].ends_with("\nAdresse2 STR: Web http://ofenbau.de")) << gezeigt[0];
    EXPECT_EQ(protokoll, std::vector<std::string>{});
    std::string text;
    ASSERT_TRUE(rtl::ReadFileBytes(datei, text));
    EXPECT_NE(text.find("\r\nSTR=Web http://ofenbau.de\r\n"), std::string::npos);

    AutomatModus = 1;
    gezeigt.clear();
    ASSERT_TRUE(P_Export(1));
    EXPECT_EQ(gezeigt, std::vector<std::string>{});
    EXPECT_EQ(protokoll, std::vector<std::string>{"Nur bis vor // oder drei Leerzeichen und | exportiert:\r\n"
                                                  "Adresse2 STR: Web http://ofenbau.de"});
    AutomatModus = 0;
    InteraktiverModus = false;
    MeldungenAktiv = false;

    P_NeuesProjekt();
    ASSERT_TRUE(f_AustauschDateiEinlesen(datei, "", ""));
    EXPECT_EQ(EDaten->AdrE.SubAdresse[2].Item[4].Text, "Web http:");
    MeldRec = {};
}

} // namespace
