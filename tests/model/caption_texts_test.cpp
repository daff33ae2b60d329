/*
 * Checks the functions that turn project data, user settings and program state into short
 * captions: window title, address types, variant names, feature lists and print options. A test
 * sets the globals and service hooks that a function reads, then compares the returned text. The
 * expected strings mostly hold placeholders that reveal the chosen text number: T and P for the
 * singular and plural form of a table text, L for list and entry, [M#...] for a message. Switch
 * fields count as on with the value 2. Texts that must fit a column are measured through a width
 * function, which the tests replace by a fixed character width.
 */
#include "model/caption_texts.h"

#include "common/messages.h"
#include "common/program_state.h"
#include "common/text_table.h"
#include "model/model_services.h"
#include "model/user_config.h"
#include "tests/model/project_text_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ofenix;
using ofenix::testing::ProjektTextTest;

namespace {

// Extends the shared project fixture. The base is set up first and torn down last, so the reset
// below runs while the base environment exists.
class Zustandstexte : public ProjektTextTest {
  protected:
    void SetUp() override {
        ProjektTextTest::SetUp();
        Zuruecksetzen();
    }
    void TearDown() override {
        Zuruecksetzen();
        ProjektTextTest::TearDown();
    }

    // These globals feed the captions directly; a value left over from another test would, for
    // example, add a user or project part to the title.
    static void Zuruecksetzen() {
        UserCfg = TUserCfg{};
        AktComData0 = {};
        AktComData1 = {};
        ProjektBez = {};
        ProgrammVersionText.clear();
        AktuellerBenutzer = 0;
        MeldungsListe.Clear();
    }

    // A text six pixels a character wide.
    static int Breite(std::string_view text) { return 6 * static_cast<int>(text.size()); }
};

TEST_F(Zustandstexte, Hauptfenstertitel) {
    // The bar separates singular and plural form. The title function compares the project name
    // with both, and either one counts as unnamed.
    Tst[1429] = "Neues Projekt|Neue Projekte";
    CommonServices().BenutzerKennung = [](int benutzer) { return benutzer == 3 ? "U3" : ""; };
    AktuellerBenutzer = 3;
    // An unnamed project, named either way, shows no project part.
    ProjektBez.Text = "Neue Projekte";
    EXPECT_EQ(f_HauptfensterTitel(), "   Ofenix [U3]");
    ProjektBez.Text = "Neues Projekt";
    EXPECT_EQ(f_HauptfensterTitel(), "   Ofenix [U3]");
    ProjektBez.Text = "Haus Meier";
    EXPECT_EQ(f_HauptfensterTitel(), "   Ofenix [U3] [Haus Meier]");
    // File names are shown as they are, bars and brackets included.
    ProjektBez.Text = "Haus|Garten ((Werz))";
    EXPECT_EQ(f_HauptfensterTitel(), "   Ofenix [U3] [Haus|Garten ((Werz))]");
    ProjektBez.Text = "Haus Meier";
    AktuellerBenutzer = 0;
    EXPECT_EQ(f_HauptfensterTitel(), "   Ofenix [Haus Meier]");
    AktuellerBenutzer = 3;
    // Editions 90 and 31 drop the user part although user 3 is still set; edition 10 further down
    // shows it again.
    for (int ausgabe : {90, 31}) {
        ShellServices().Kundenversion = [ausgabe] { return ausgabe; };
        EXPECT_EQ(f_HauptfensterTitel(), "   Ofenix [Haus Meier]") << ausgabe;
    }
    ShellServices().Kundenversion = [] { return 10; };
    CommonServices().ProgrammTitel = [] { return std::string("Muster-Ofenix"); };
    ProjektBez.Text.clear();
    EXPECT_EQ(f_HauptfensterTitel(), "   Muster-Ofenix [U3]");

    // The hook writes into a local vector, so it must not be called after this test has ended. The
    // renewal has to pass on the finished title exactly once.
    std::vector<std::string> gesetzt;
    CommonServices().HauptfensterTitelSetzen = [&gesetzt](const std::string& t) { gesetzt.push_back(t); };
    P_HauptfensterTitelErneuern();
    EXPECT_EQ(gesetzt, std::vector<std::string>{"   Muster-Ofenix [U3]"});
}

// The result always has two dots: further parts are cut off and missing ones stay empty, so "2.3"
// becomes "2.3." and an empty version "..".
TEST_F(Zustandstexte, VersionDreiStellen) {
    const struct {
        const char* version;
        const char* erwartet;
    } faelle[] = {{"2.3.4", "2.3.4"}, {"2.3.4.5", "2.3.4"}, {"2.3", "2.3."}, {"", ".."}, {"?", "?.."}};
    for (const auto& f : faelle) {
        ProgrammVersionText = f.version;
        EXPECT_EQ(f_VersionDreiStellen(), f.erwartet) << f.version;
    }
}

TEST_F(Zustandstexte, Adressen) {
    // Field n uses text 100 + n, with the second argument choosing singular (1) or plural (2).
    // Fields outside 1..20 give an empty text.
    EXPECT_EQ(f_AdressFeldText(1, 1), "T101");
    EXPECT_EQ(f_AdressFeldText(20, 2), "P120");
    EXPECT_EQ(f_AdressFeldText(21, 1), "");
    EXPECT_EQ(f_AdressFeldText(0, 1), "");
    const struct {
        std::int32_t art;
        const char* teil1;
        const char* teil2;
    } faelle[] = {{0, "T374", "T374"},   {1, "T374", "P374"}, {2, "T323", "P323"}, {3, "T1935", "P1935"},
                  {4, "T1616", "P1616"}, {5, "T1182", "P1182"}, {6, "T374", "T374"}};
    for (const auto& f : faelle) {
        AktComData0.BetreiberBez.Nr = f.art;
        EXPECT_EQ(f_AdressArtText(1), f.teil1) << f.art;
        EXPECT_EQ(f_AdressArtText(2), f.teil2) << f.art;
    }
    EXPECT_EQ(f_AdressArtSymbol(0), "SB_F6Dreh0");
    EXPECT_EQ(f_AdressArtSymbol(1), "SB_F6Dreh1");
    EXPECT_EQ(f_AdressArtSymbol(6), "SB_F6Dreh6");
    // Symbols exist for types 0 to 6; a larger number falls back to symbol 0.
    EXPECT_EQ(f_AdressArtSymbol(7), "SB_F6Dreh0");
}

// The appliance code chooses the list family and the kind of installation the entry within it.
// Code 103 with installation 2 reads NormMFB[2], which is 222, and looks it up in list 1322.
// Without a kind of installation the text is "?".
TEST_F(Zustandstexte, GewaehlteNormoption) {
    AktComData2.NormEFB[1].Nr = 211;
    AktComData2.NormEFB[2].Nr = 221;
    AktComData2.NormMFB[1].Nr = 212;
    AktComData2.NormMFB[2].Nr = 222;
    AktComData3.BerEfbAlsEfb.Nr = 2; // one appliance by its own method
    TKonzepE& k = EDaten->KonzepE;
    k.xAnzE.Nr = 1;
    const struct {
        int feuer;
        std::int32_t anlage;
        const char* erwartet;
    } faelle[] = {{1, 1, "L1311/211"}, {1, 2, "L1321/221"}, {3, 1, "L1312/212"}, {3, 2, "L1322/222"}, {1, 0, "?"}};
    for (const auto& f : faelle) {
        k.AnzWiE[1].Nr = 100 + f.feuer;
        k.HausIndustrie.Nr = f.anlage;
        EXPECT_EQ(f_SonderModusText(), f.erwartet) << f.feuer << " " << f.anlage;
    }
}

TEST_F(Zustandstexte, Zusatzberechnungen) {
    // These texts start in lower case on purpose of the check: the capital at the start of an
    // expected result comes from the function, which raises the first letter of the joined text
    // and leaves the second part alone.
    Tst[1338] = "rohr im schacht";
    Tst[1538] = "schacht ohne rohr";
    Tst[1540] = "ohne nlv";
    Tst[1342] = "mit nlv";
    Tst[33] = "Abgasanlage";
    bool alleImSchacht = false;
    // The hook captures the flag by reference, so changing the variable later changes its answer
    // without installing it again.
    ModelServices().SchornsteinAlleRohrImSchacht = [&alleImSchacht] { return alleImSchacht; };
    // Neither condition holds yet, so both parts are empty and the plain system name stands in for
    // them.
    for (int k = 0; k <= 4; ++k) EXPECT_EQ(f_ZusatzTexte(k), "Abgasanlage") << k;

    alleImSchacht = true;
    EXPECT_EQ(f_ZusatzText1(0), ""); // also needs the calculation of present shafts
    AktComData3.BerAuchVorhS.Wert = 2;
    // The first part depends on the pair: 0 and 1 name the pipe in the shaft, 2 and 3 the shaft
    // without pipe. Number 4 belongs to no pair and keeps the system name.
    const char* nurSchacht[] = {"Rohr im schacht", "Rohr im schacht", "Schacht ohne rohr", "Schacht ohne rohr",
                                "Abgasanlage"};
    for (int k = 0; k <= 4; ++k) EXPECT_EQ(f_ZusatzTexte(k), nurSchacht[k]) << k;

    EDaten->KonzepE.NLVVorh.Wert = 2;
    // The second part alternates within a pair: even numbers are without the device, odd ones with
    // it.
    const char* beide[] = {"Rohr im schacht, ohne nlv", "Rohr im schacht, mit nlv", "Schacht ohne rohr, ohne nlv",
                           "Schacht ohne rohr, mit nlv", "Abgasanlage"};
    for (int k = 0; k <= 4; ++k) EXPECT_EQ(f_ZusatzTexte(k), beide[k]) << k;

    alleImSchacht = false;
    // With the first part gone, the second one starts the text and gets the capital letter.
    EXPECT_EQ(f_ZusatzTexte(1), "Mit nlv");
    EXPECT_EQ(f_ZusatzText2(5), "");
}

TEST_F(Zustandstexte, Varianten) {
    // The literal is split after \xF6 because a hex escape takes in all hex digits that follow,
    // and the "c" of the next letters is one. The two %% are filled in order, first with the
    // pressure limit and then with the text that explains it.
    MeldungsListe.Add("40680;;H\xF6" "chstens %% (%%) bei Nennlast");
    MeldungsListe.Add("40682;;H\xF6" "chstens %% (%%)");
    AktComData1.GutachterMaxBetriebsdruck.Wert = 5000;
    ModelServices().Auswahl1265Text = [] { return std::string("eigener Grenzwert"); };
    // Variant 3 is reported as not available, so its name and remark must stay empty although its
    // neighbours 2 and 4 have both.
    ModelServices().ErgebnisArtVerfuegbar = [](int v) { return v != 3; };
    const struct {
        int v;
        const char* name;
        const char* bemerkung;
    } faelle[] = {
        {0, "T858", ""},
        {1, "T557 (a)", "[M#40602]"},
        {2, "T557 (b)", "[M#40604]"},
        {3, "", ""}, // not calculated
        {4, "T557 (d)", "[M#40608]"},
        {5, "T2000", ""},
        {6, "T2089", ""},
        {7, "T40", ""},
        {8, "T1810", ""},
        {9, "", ""},
        {10, "T1763", "[M#40670]"},
        {11, "T1762", "[M#40672]"},
        {12, "T379", "H\xF6" "chstens 5000 Pa (eigener Grenzwert) bei Nennlast"},
        {13, "T378", "H\xF6" "chstens 5000 Pa (eigener Grenzwert)"},
        {14, "", ""},
        {-1, "", ""},
    };
    for (const auto& f : faelle) {
        // The outputs start with "x" so that a text left unwritten is noticed; the procedure has
        // to set all four, including the empty ones.
        std::string name = "x", text2 = "x", text3 = "x", bemerkung = "x";
        P_VariantenTexte(f.v, name, text2, text3, bemerkung);
        EXPECT_EQ(name, f.name) << f.v;
        EXPECT_EQ(text2, "") << f.v;
        EXPECT_EQ(text3, "") << f.v;
        EXPECT_EQ(bemerkung, f.bemerkung) << f.v;
        EXPECT_EQ(f_VariantenName(f.v), f.name) << f.v;
    }
    // The letter is formed from the number alone, 1 to 4 giving a to d. Variant 3 gets its (c)
    // here even though the hook calls it not available.
    EXPECT_EQ(f_TextMitBuchstabe(3), "T557 (c)");
    EXPECT_EQ(f_TextMitBuchstabe(5), "");
    std::string leer = "alt";
    P_LeerTextSetzen(0, 0, leer);
    EXPECT_EQ(leer, "");
}

TEST_F(Zustandstexte, Abschnittszahlen) {
    TKonzepE& k = EDaten->KonzepE;
    k.xAnzE.Nr = 1;
    k.AnzWiE[1].Nr = 101;
    k.VerbSubAbs[1].Nr = 2;
    k.SchoSubAbs.Nr = 3;
    EXPECT_EQ(f_AnzahlenText(), "T1825: 3"); // one appliance without connecting piece
    EXPECT_EQ(f_VerbindungsstueckArtText(), "T1543");
    // The two sections entered for connecting piece 1 were already there, but they are counted
    // only after this switch is on.
    EDaten->VerbstVorhanden.Wert = 2;
    EXPECT_EQ(f_AnzahlenText(), "T2119: 2, T1825: 3");
    EXPECT_EQ(f_VerbindungsstueckArtText(), "T1359");
    // Node 1 joins through a fitting.
    EDaten->E2B.KnoEN = 1;
    EDaten->E2B.KnoES[1].Text = "1";
    EDaten->KnoE[1].Wid.Art.Nr = 56;
    // Fitting 56 changes the caption, and its second text is joined on with a small first letter.
    // Fitting 46 gives the same caption as no fitting at all.
    EXPECT_EQ(f_VerbindungsstueckArtText(), "T33 t1504");
    EDaten->KnoE[1].Wid.Art.Nr = 46;
    EXPECT_EQ(f_VerbindungsstueckArtText(), "T1359");
}

// Replaces the placeholders by real captions, since shortening depends on the length of the joined
// list. The neighbouring numbers hold the long and the short form of the same feature.
class Merkmale : public Zustandstexte {
  protected:
    void SetUp() override {
        Zustandstexte::SetUp();
        Tst[2133] = "Verl\xE4ngerung \xFC" "ber Dach";
        Tst[2134] = "Verl\xE4ngerung";
        Tst[1125] = "Schornsteinventilator";
        Tst[1126] = "Ventilator";
        Tst[53] = "Abgasschalld\xE4mpfer";
        Tst[54] = "Schalld\xE4mpfer";
        Tst[1369] = "M\xFCndungsschalld\xE4mpfer";
        Tst[1370] = "M\xFCndungs-SD";
        Tst[1413] = "Nebenluftvorrichtung";
        Tst[1414] = "NLV";
        Tst[589] = "D\xFCse";
    }

    // Switches on all features at once. The argument is the place of the first silencer: 11 gives
    // the flue silencer, 12 the one at the outlet.
    static void Alle(std::int32_t schalldaempferOrt) {
        TKonzepE& k = EDaten->KonzepE;
        k.Verlaengerung.Wert = 2;
        k.SKVVorh.Wert = 2;
        k.SKV.Hersteller.Nr = 1;
        k.SKV.Typ.Nr = 1;
        k.ASDVorh.Wert = 2;
        k.ASD[1].EinbauOrt.Nr = schalldaempferOrt;
        k.NLVVorh.Wert = 2;
        k.DueseVorh.Wert = 2;
    }
};

TEST_F(Merkmale, ListeKuerzen) {
    EXPECT_EQ(P_MerkmalListe(), "T1057");
    EDaten->KonzepE.DueseVorh.Wert = 2;
    EXPECT_EQ(P_MerkmalListe(), "D\xFCse");
    // 51 characters: the extension word alone is shortened.
    EDaten->KonzepE.Verlaengerung.Wert = 2;
    EDaten->KonzepE.SKVVorh.Wert = 2;
    EDaten->KonzepE.SKV.Hersteller.Nr = 1;
    EDaten->KonzepE.SKV.Typ.Nr = 1;
    // Shortening goes in steps: with "Verlängerung" the list drops from 51 to 41 characters, which
    // is short enough, so the long fan name stays.
    EXPECT_EQ(P_MerkmalListe(), "Verl\xE4ngerung, Schornsteinventilator, D\xFCse");
    Alle(11);
    // With five features the shorter extension word is not enough, as 83 characters would remain.
    // The other short forms are then used as well and bring the list to 50.
    EXPECT_EQ(P_MerkmalListe(), "Verl\xE4ngerung, Ventilator, Schalld\xE4mpfer, NLV, D\xFCse");
    Alle(12);
    EXPECT_EQ(P_MerkmalListe(), "Verl\xE4ngerung, Ventilator, M\xFCndungs-SD, NLV, D\xFCse");
    // A short list keeps its long words.
    EDaten->KonzepE.Verlaengerung.Wert = 1;
    EDaten->KonzepE.SKVVorh.Wert = 1;
    EDaten->KonzepE.NLVVorh.Wert = 1;
    // The silencer and the nozzle are still on from the call above. Their 27 characters need no
    // shortening, so the long silencer name returns.
    EXPECT_EQ(P_MerkmalListe(), "M\xFCndungsschalld\xE4mpfer, D\xFCse");
}

TEST_F(Merkmale, Zellen) {
    EXPECT_EQ(f_AsdText(1), "");
    // T1445 is the text for an absent feature, T496 the one for a present feature. The silencer
    // name cell differs: it stays empty when there is no silencer.
    EXPECT_EQ(f_MerkmalStatus589(), "T1445");
    EXPECT_EQ(f_AsdStatus(), "T1445");
    EXPECT_EQ(f_MerkmalStatus1413(), "T1445");
    EXPECT_EQ(f_MerkmalText1125(), "T1445");
    Alle(12);
    EDaten->KonzepE.ASD[2].EinbauOrt.Nr = 11;
    EDaten->KonzepE.SKV.Hersteller.Text = "Muster";
    EDaten->KonzepE.SKV.Typ.Text = "V1";
    EXPECT_EQ(f_AsdText(1), "M\xFCndungsschalld\xE4mpfer");
    EXPECT_EQ(f_AsdText(2), "Abgasschalld\xE4mpfer");
    EXPECT_EQ(f_MerkmalStatus589(), "T496");
    EXPECT_EQ(f_AsdStatus(), "T496");
    EXPECT_EQ(f_MerkmalStatus1413(), "T496");
    // The fan cell shows manufacturer and type in place of a plain status.
    EXPECT_EQ(f_MerkmalText1125(), "Muster V1");
    // The secondary-air device does not exist in customer edition 90.
    ShellServices().Kundenversion = [] { return 90; };
    EXPECT_EQ(f_MerkmalStatus1413(), "T1445");
}

TEST_F(Zustandstexte, Muendungswiderstand) {
    // The manufacturer of section 1 decides which list names the outlet resistance: 63 leads to
    // list 64380, 5 to list 4380, with the same entry 91. The value is written with a decimal
    // comma.
    EDaten->AKManE[1].Hersteller.Nr = 63;
    EDaten->KonzepE.MuendWid.Art.Nr = 91;
    EDaten->KonzepE.MuendWid.Zeta = Wert(0.5, 0, 1);
    EXPECT_EQ(f_WertGleichText(), "L64380/91 T2292 = 0,5");
    EDaten->AKManE[1].Hersteller.Nr = 5;
    EXPECT_EQ(f_WertGleichText(), "L4380/91 T2292 = 0,5");
}

TEST_F(Zustandstexte, DruckOptionen) {
    EXPECT_EQ(f_DruckOptionenText(Breite, 100), "T1057");
    UserCfg.DruBem.Wert = 2;
    UserCfg.DruGrafik.Wert = 2;
    UserCfg.DruFirma.Wert = 2;
    EXPECT_EQ(f_DruckOptionenText(Breite, 100), "T339, T887, T259");
    UserCfg.DruHinweisEis.Wert = 2;
    UserCfg.DruBV.Wert = 2;
    UserCfg.DruBSM.Wert = 2;
    AktComData0.BetreiberBez.Nr = 2;
    // The order of the options is fixed and does not follow the order in which they were switched
    // on. T323 comes from the address type 2 set just above, so this option is named after the
    // kind of address.
    EXPECT_EQ(f_DruckOptionenText(Breite, 100), "T339, T942, T887, T323, T440, T259");
    // 72 pixels hold "T339, T942" (60); with the next option it would be 96.
    EXPECT_EQ(f_DruckOptionenText(Breite, 6), "T339, T942...");
    // Not even the first option fits: the no-value text, without "...".
    EXPECT_EQ(f_DruckOptionenText(Breite, 2), "T1057");
}

TEST_F(Zustandstexte, DruckDateien) {
    EXPECT_EQ(f_DruckDateiText(Breite, 100), "T1055");
    EXPECT_EQ(f_DruckDateienText(Breite, 100), "T1055");
    UserCfg.AnhangPfad[0].Text = "/daten/anhang/Lageplan.pdf";
    // A path alone is not enough; the attachment also needs its own print switch. File 0 has a
    // caption of its own, while the list further down starts at file 1.
    EXPECT_EQ(f_DruckDateiText(Breite, 100), "T1055"); // switched off
    UserCfg.DruAnhang[0].Wert = 2;
    EXPECT_EQ(f_DruckDateiText(Breite, 100), "Lageplan");
    UserCfg.AnhangPfad[1].Text = "a/Plan.pdf";
    UserCfg.AnhangPfad[2].Text = "b/Foto.jpg";
    UserCfg.AnhangPfad[9].Text = "c/Bericht.rtf";
    UserCfg.DruAnhang[1].Wert = 2;
    UserCfg.DruAnhang[9].Wert = 2;
    // The photo is left out because its switch was never set, and file 0 does not appear although
    // it is on. Folder and extension are removed from the names.
    EXPECT_EQ(f_DruckDateienText(Breite, 100), "Plan, Bericht");
    // 36 pixels hold "Plan" with 24, but not "Plan, Bericht" with 78.
    EXPECT_EQ(f_DruckDateienText(Breite, 3), "Plan...");
}

TEST_F(Zustandstexte, ListeAufBreite) {
    int gemessen = 0;
    // Counts the calls, so the cases can check how much is measured as well as the resulting text.
    const TTextBreite zaehlend = [&gemessen](std::string_view t) {
        ++gemessen;
        return Breite(t);
    };
    const struct {
        const char* liste;
        int breite;
        const char* erwartet;
        // One measurement is expected per item, up to and including the first that no longer fits.
        // The dots are added without measuring: "a1, b2..." would take 54 pixels, more than the 48
        // allowed.
        int messungen;
    } faelle[] = {
        {"a1;b2;c3;d4", 100, "a1, b2, c3, d4", 4},
        {"a1;b2;c3;d4", 4, "a1, b2...", 3}, // 36 of 48 pixels fit, 60 do not
        {"a1;b2;", 100, "a1, b2", 2},
        {"a1;;b2", 100, "a1", 1}, // an empty item ends the list
        {"Rohr|Rohre;Bogen", 100, "Rohr, Bogen", 2},
        {"langer Eintrag;b2", 1, "kein", 1},
        {"", 100, "kein", 0},
    };
    for (const auto& f : faelle) {
        gemessen = 0;
        EXPECT_EQ(f_ListeAufBreite(zaehlend, f.liste, f.breite, "kein"), f.erwartet) << f.liste << " " << f.breite;
        EXPECT_EQ(gemessen, f.messungen) << f.liste << " " << f.breite;
    }
    // Without a window the width hook of the base services measures.
    EXPECT_EQ(f_ListeAufBreite(CommonServices().TextBreite, "a1;b2;c3", 4, "kein"), "a1, b2...");
}

} // namespace
