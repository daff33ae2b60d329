/*
 * Checks the combustion-air model: counting fireplaces and adding their outputs over an
 * installation room and the rooms joined to it, and the limits, flags, texts and current
 * selections that depend on them. Helpers write rooms, appliances and further fireplaces into the
 * global project, and the functions under test read them back by room number. A set of kinds is
 * passed as a string of digits, and an empty string means no filter. The category of the
 * installation room decides how far the functions look: with category 3 they include the joined
 * rooms, with 1 or 2 the tests expect the installation room alone.
 */
#include "components/combustion_air.h"

#include "components/component_services.h"
#include "components/component_state.h"
#include "model/common_data.h"
#include "model/room_air_texts.h"
#include "model/shell_services.h"
#include "tests/components/air_fixture.h"

#include <gtest/gtest.h>

using namespace ofenix;

namespace {

class Verbrennungsluft : public airtest::LuftTest {};

// A network of three rooms: the installation room with a fan-assisted gas boiler (kind 1)
// and a gas appliance without fan (kind 3), room 2 with two tiled stoves (kind 9), room 3
// with a further fireplace of category 40 (kind 4); room 4 is not entered.
class Netz : public Verbrennungsluft {
  protected:
    // The base set-up runs first because the network is written on top of the state it leaves.
    // ZusFeu takes a count and the output of a single fireplace, so the two tiled stoves of 6 add
    // 12.
    void SetUp() override {
        Verbrennungsluft::SetUp();
        Aufstellraeume(2, 3);
        Werz(1, 1, 10, 24);
        Werz(1, 2, 30, 11);
        Raum(1, 2, "Wohnen", 60);
        Raum(1, 3, "Diele", 20);
        ZusFeu(1, 2, 1, 91, 2, 6);
        ZusFeu(1, 3, 1, 40, 1, 8);
        ZusFeu(1, 4, 1, 40, 1, 100); // room 4 does not exist
    }
};

TEST_F(Netz, AnzahlenUndLeistungenNachArten) {
    struct Fall {
        std::string_view arten;
        int anzahl;
        double leistung;
    };
    // The string is a set of digits, not a number. Leaving out 5 and 8 still gives all 5
    // fireplaces and an output of 24 + 11 + 12 + 8 = 55, as the network has neither kind.
    const Fall faelle[] = {
        {"123456789", 5, 24 + 11 + 12 + 8},
        {"1", 1, 24},
        {"4", 1, 8},
        {"9", 2, 12},
        {"1234679", 5, 55},
        {"8", 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.arten);
        EXPECT_EQ(f_AnzahlWerzImLvb(1, f.arten), f.anzahl);
        EXPECT_DOUBLE_EQ(f_LeistungImLvb(1, f.arten), f.leistung);
    }
    EXPECT_EQ(f_AnzahlWerzImRaum(1, 1, "123456789"), 2);
    EXPECT_EQ(f_AnzahlWerzImRaum(1, 2, "123456789"), 2);
    // The room numbers travel as the characters of a string. Rooms 2 and 3 hold 2 + 1 fireplaces;
    // the two appliances of the installation room are not included.
    EXPECT_EQ(f_AnzahlWerzInRaeumen(1, Zeichen({2, 3}), "123456789"), 3);
    EXPECT_EQ(f_AnzahlZusFeu(1, 4, ""), 0);

    // Category 1 looks at the installation room only.
    EDaten->LvbE[1].LvbKategorie.Nr = 1;
    EXPECT_EQ(f_AnzahlWerzImLvb(1, "123456789"), 2);
    EXPECT_DOUBLE_EQ(f_LeistungImLvb(1, "123456789"), 35);
}

TEST_F(Netz, UnbekannterRaumZaehltNicht) {
    // The project has two installation rooms, so 0, 3 and 31 lie outside and must yield 0; room 11
    // below is likewise outside its installation room.
    for (int n : {0, 3, 31})
        EXPECT_EQ(f_AnzahlWerzImLvb(n, ""), 0) << n;
    EXPECT_EQ(f_LeistungImRaum(3, 1, ""), 0);
    EXPECT_EQ(f_LeistungImRaum(1, 11, ""), 0);
    EXPECT_EQ(f_LeistungFestbrennstoffLvb(5), 0);

    // The appliances of the element assignment count only while the room says so.
    EDaten->LvbE[1].MitBezugsWerz.Wert = 1;
    EXPECT_EQ(f_AnzahlWerzImRaum(1, 1, "123456789"), 0);
    EXPECT_EQ(f_LeistungBezugsWerz(1, "123456789"), 0);
}

// Category 100 has the kind "10", in no set but the empty one; a further fireplace without
// category or count adds nothing.
TEST_F(Verbrennungsluft, ArtenOhneZiffer) {
    Aufstellraeume(1);
    Werz(1, 1, 100, 50).xDispQN.Wert = 2;
    ZusFeu(1, 1, 1, -1, 3, 10);
    ZusFeu(1, 1, 2, 30, 0, 10);
    EXPECT_EQ(f_AnzahlWerzImLvb(1, "123456789"), 0);
    // An empty set means that the kind is not checked, not that no kind is wanted, so the
    // appliance of category 100 is counted here.
    EXPECT_EQ(f_AnzahlWerzImLvb(1, ""), 1);
    EXPECT_EQ(f_LeistungImLvb(1, ""), 0); // no output shown for category 100
    EXPECT_EQ(f_LeistungZusFeu(1, 1, "3"), 0);
}

// Open fireplaces count by their opening: 360 m³/h per m² when the network holds nothing
// else, 540 otherwise.
TEST_F(Verbrennungsluft, OffeneKamineNachOeffnung) {
    Aufstellraeume(1);
    Werz(1, 1, 80, 0).OKOeAF.Wert = 0.1;
    // This is the air flow before the factor: 0.1 * 360 = 36. The two functions below multiply by
    // 0.625 and give 22.5.
    EXPECT_DOUBLE_EQ(f_LuftvolumenProLeistung(1, 0.1), 36);
    EXPECT_DOUBLE_EQ(f_LeistungBezugsWerz(1, "8"), 0.1 * 360 * 0.625);
    EXPECT_DOUBLE_EQ(f_LvbLuftvolumen(1, 0.1), 0.1 * 360 * 0.625);

    // The second fireplace means that neither is alone any more, so the higher rate applies to
    // both: (0.1 + 0.2) * 540 * 0.625 = 101.25.
    Werz(1, 2, 80, 0).OKOeAF.Wert = 0.2;
    EXPECT_DOUBLE_EQ(f_LeistungBezugsWerz(1, "8"), 0.3 * 540 * 0.625);

    // A count of 2 doubles the opening: 0.1 * 540 * 2 * 0.625 = 67.5. The network then holds 2 + 2
    // = 4 open fireplaces.
    ZusFeu(1, 1, 1, 80, 2, 0).OKOeAF.Wert = 0.1;
    EXPECT_EQ(f_AnzahlWerzImLvb(1, "8"), 4);
    EXPECT_DOUBLE_EQ(f_LeistungZusFeu(1, 1, "8"), 0.1 * 540 * 2 * 0.625);
    EXPECT_EQ(f_LeistungOhneKKK(1, 1), 0); // open fireplaces belong to the KKK set
}

TEST_F(Verbrennungsluft, FestbrennstoffUndOhneKKK) {
    Aufstellraeume(1, 3);
    Werz(1, 1, 50, 15);
    Werz(1, 2, 32, 10);
    Werz(1, 3, 55, 0).xDispQN.Wert = 1; // output not shown
    ZusFeu(1, 1, 1, 57, 2, 6);
    Raum(1, 2, "Keller", 30);
    ZusFeu(1, 2, 1, 60, 1, 20);
    ZusFeu(1, 2, 2, 91, 1, 8);
    // Category 50 gives 15 and the two fireplaces of category 57 give 2 * 6. Category 55 adds
    // nothing because its output is not shown, and the 20 and 8 of room 2 do not enter the sum.
    EXPECT_DOUBLE_EQ(f_LeistungFestbrennstoffLvb(1), 15 + 12);
    EXPECT_DOUBLE_EQ(f_LeistungOhneKKK(1, 1), 15 + 12); // category 32 skipped
    EXPECT_DOUBLE_EQ(f_LeistungOhneKKK(1, 2), 20);      // category 91 skipped
}

TEST_F(Verbrennungsluft, NurKKKUndMindestquerschnitte) {
    Aufstellraeume(1, 3);
    Werz(1, 1, 32, 10);
    Werz(1, 2, 80, 0);
    Raum(1, 2, "Bad", 10);
    ZusFeu(1, 2, 1, 53, 1, 6);
    EXPECT_TRUE(f_BezugsWerzNurKKK(1));
    EXPECT_TRUE(f_ZusFeuNurKKK(1, 2));
    EXPECT_TRUE(f_LvbNurKKK(1));

    struct Fall {
        int sz2, gutachter;
        bool anwenden;
    };
    // While the network holds KKK fireplaces alone, both options must be 2; with either of them at
    // 1 the minimum cross-sections do not apply.
    for (const Fall f : {Fall{1, 2, false}, Fall{2, 2, true}, Fall{2, 1, false}}) {
        AktComData3.MindestQuerschnitteSZ2FuerKKK.Wert = f.sz2;
        AktComData1.GutachterZuluftMindestQuerschnitte.Wert = f.gutachter;
        EXPECT_EQ(f_MindestQuerschnitteAnwenden(1), f.anwenden) << f.sz2 << "/" << f.gutachter;
    }

    ZusFeu(1, 2, 2, 30, 1, 20);
    EXPECT_FALSE(f_ZusFeuNurKKK(1, 2));
    EXPECT_FALSE(f_LvbNurKKK(1));
    // Category 30 in room 2 ended the KKK-only state, so the cross-sections now apply although the
    // KKK option is 1.
    AktComData3.MindestQuerschnitteSZ2FuerKKK.Wert = 1;
    AktComData1.GutachterZuluftMindestQuerschnitte.Wert = 2;
    EXPECT_TRUE(f_MindestQuerschnitteAnwenden(1));

    // Up to here the appliances of the installation room itself were still KKK only, since the
    // fireplace of category 30 stands in room 2.
    Werz(1, 3, 30, 20);
    EXPECT_FALSE(f_BezugsWerzNurKKK(1));
}

TEST_F(Verbrennungsluft, LeistungsgrenzenNachKategorie) {
    Aufstellraeume(1);
    Werz(1, 1, 10, 120);
    // An undefined or zero second argument means the room's own output, here 120; a given value
    // replaces it. 100 itself still belongs to the lower range.
    EXPECT_TRUE(f_LvbLeistungUeber100Kat12(1, Undefiniert));
    EXPECT_FALSE(f_LvbLeistungUeber100Kat12(1, 90)); // a given output wins
    EXPECT_FALSE(f_LvbLeistungBis100(1, 0));
    EXPECT_TRUE(f_LvbLeistungBis100(1, 100));
    // The category can overrule the output: category 3 refuses the upper range despite 120, and
    // category 2 below refuses the lower range even for 50.
    EDaten->LvbE[1].LvbKategorie.Nr = 3;
    EXPECT_FALSE(f_LvbLeistungUeber100Kat12(1, 0));
    EDaten->LvbE[1].LvbKategorie.Nr = 2;
    EXPECT_FALSE(f_LvbLeistungBis100(1, 50));
}

TEST_F(Verbrennungsluft, Verbindungsarten) {
    Tst[1006] = "Zimmert\xFCr|Zimmert\xFCren";
    // The literal is split because a hex escape takes in every hex digit that follows it; the e of
    // the next piece would otherwise become part of the character code.
    Tst[1008] = "Au\xDF"
                "ent\xFCr|Au\xDF"
                "ent\xFCren";
    // Texts hold two alternatives divided by a bar. Names use the first half and the seal remark
    // the second, so a stray x in the result would show that the wrong half was taken.
    Tst[2035] = "x|ohne Dichtung";
    Tst[2033] = "x|mit Dichtung";
    Tst[593] = "\xD6"
               "ffnung|\xD6"
               "ffnungen";
    Tst[592] = "zwei \xD6"
               "ffnungen|zwei \xD6"
               "ffnungen";
    Tst[1525] = "Durchgang|Durchg\xE4nge";
    struct Fall {
        int code;
        const char* schluessel;
        const char* text;
    };
    // The tens digit picks the kind of connection and the last digit the seal or the size. 15 and
    // 26 share the key for open doors, yet the long text still names the door and its seal. Codes
    // outside the scheme, such as 35 and -1, give empty strings.
    const Fall faelle[] = {
        {10, "Aw_TD", "Zimmert\xFCr, ohne Dichtung"},
        {15, "Aw_OT", "Zimmert\xFCr, ohne Dichtung"},
        {11, "Aw_TD10", "Zimmert\xFCr, mit Dichtung"},
        {26, "Aw_OT",
         "Au\xDF"
         "ent\xFCr, mit Dichtung"},
        {30, "Aw_O1",
         "\xD6"
         "ffnung 150 cm\xB2"},
        {31, "Aw_O1",
         "\xD6"
         "ffnung 300 cm\xB2"},
        {40, "Aw_O2",
         "zwei \xD6"
         "ffnungen 2 x 150 cm\xB2"},
        {50, "Aw_OD", "Durchgang"},
        {35, "", ""},
        {-1, "", ""},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(P_RaumVerbArtText(f.code), f.schluessel) << f.code;
        EXPECT_EQ(P_RaumVerbArtLangtext(f.code), f.text) << f.code;
    }
}

TEST_F(Verbrennungsluft, OffeneTueren) {
    Aufstellraeume(1, 3);
    Raum(1, 2, "a", 1);
    Raum(1, 3, "b", 1);
    Raum(1, 4, "c", 1);
    Raum(1, 5, "d", 1);
    // Codes 15 and 27 are the two open doors that count; 10 is a door too, but not an open one.
    Verbinden(1, 2, 1, 15);
    Verbinden(1, 3, 1, 27);
    Verbinden(1, 4, 1, 10);
    Verbinden(1, 5, 1, 35); // not a door
    Verbinden(1, 6, 1, 15); // room 6 does not exist
    EXPECT_EQ(f_AnzahlOffeneTueren(1), 2);
}

TEST_F(Verbrennungsluft, RaumlistenUndRaumArt) {
    // Room 1 is the installation room and goes by name; the others are shown with their number
    // less one, so 2 and 4 appear as 1 and 3.
    EXPECT_EQ(f_RaumListeText(Zeichen({1, 2, 4})), "Aufstellraum, 1 und 3");
    EXPECT_EQ(f_RaumListeText(Zeichen({3})), "2");
    EXPECT_EQ(f_RaumListeText(""), "");
    Aufstellraeume(1, 3);
    Raum(1, 3, "Diele", 10);
    EXPECT_EQ(f_RaumArtText(1, 3), "Raum 2 (Diele)");
    EDaten->LvbE[1].LvbKategorie.Nr = 2;
    EXPECT_EQ(f_RaumArtText(1, 3), "Heizraum");
}

TEST_F(Verbrennungsluft, AktuellerAufstellraumUndRaum) {
    Aufstellraeume(3);
    // The selection is not used yet: page 120 is not visible and no form is in focus, so the
    // answer falls back to room 1.
    EDaten->LvbAuswahl.Nr = 2;
    EXPECT_EQ(f_AktuellerAufstellraum(), 1);

    ShellServices().AktuelleSeite = [] { return 46; };
    ShellServices().SeiteAufE2BForm = [](int p) { return p == 46; };
    ShellServices().E2BFenster = [] {
        TE2BFensterStand s;
        s.Vorhanden = s.Sichtbar = s.FokusFeld = true;
        s.Seite = 46;
        s.FokusSatz = 1;
        return s;
    };
    EXPECT_EQ(f_AktuellerAufstellraum(), 3); // record 1 holds the last room
    // The preset wins over the focused record 1. Records run against the rooms, so record 2 of
    // three means room 3 + 1 - 2 = 2.
    LvbSatzVorgabe = 2;
    EXPECT_EQ(f_AktuellerAufstellraum(), 2);
    ComponentServices().SeiteSichtbar = [](int p) { return p == 120; };
    EXPECT_EQ(f_AktuellerAufstellraum(), 2);
    // Preset and selection both gave 2, which left open which one was used. Moving the selection
    // to 1 shows that it wins while page 120 is visible.
    EDaten->LvbAuswahl.Nr = 1;
    EXPECT_EQ(f_AktuellerAufstellraum(), 1);

    int gewaehlt = 0;
    ComponentServices().RaumFensterEintrag = [] { return 4; };
    ComponentServices().RaumFensterEintragWaehlen = [&](int r) { gewaehlt = r; };
    // Reading the current room from the window must not select anything, so gewaehlt stays 0.
    EXPECT_EQ(f_AktuellerRaum(), 4);
    EXPECT_EQ(gewaehlt, 0);
    // A preset goes before the window entry and is also selected in the window, hence the 7 in
    // gewaehlt.
    RaumNrVorgabe = 7;
    EXPECT_EQ(f_AktuellerRaum(), 7);
    EXPECT_EQ(gewaehlt, 7);
    RaumNrVorgabe = -1;
    // With the preset withdrawn and no entry chosen, the result is room 1, never 0.
    ComponentServices().RaumFensterEintrag = [] { return 0; };
    EXPECT_EQ(f_AktuellerRaum(), 1);
}

TEST_F(Verbrennungsluft, ZuluftArtUndMuendungsvorwahl) {
    Aufstellraeume(2);
    EDaten->KonzepE.MuendungE.M_First_VBR.Wert = 2;
    P_MuendungVbrErsteWahl(0, 2);
    EXPECT_EQ(EDaten->KonzepE.MuendungE.M_First_VBR.Wert, 2);
    // One supply-air kind in any installation room is enough: it is set in room 2, and the call
    // below then leaves the choice at 2. Once it is back at -1, the same call writes 1.
    EDaten->LvbE[2].RaumE[1].RZulArtE.Nr = 12;
    EXPECT_TRUE(f_ZuluftArtGesetzt());
    P_MuendungVbrErsteWahl(0, 1);
    EXPECT_EQ(EDaten->KonzepE.MuendungE.M_First_VBR.Wert, 2);
    EDaten->LvbE[2].RaumE[1].RZulArtE.Nr = -1;
    EXPECT_FALSE(f_ZuluftArtGesetzt());
    P_MuendungVbrErsteWahl(0, 1);
    EXPECT_EQ(EDaten->KonzepE.MuendungE.M_First_VBR.Wert, 1);
}

TEST_F(Verbrennungsluft, RaumFlags) {
    Aufstellraeume(2, 3);
    TLvbE& lvb = EDaten->LvbE[1];
    lvb.Vbrluftnachweis.Wert = 2;
    lvb.NutzEinhAngegeben.Wert = 2;
    EXPECT_TRUE(f_VbrLuftnachweisGewaehlt(1, false));
    EXPECT_FALSE(f_VbrLuftnachweisGewaehlt(2, false));
    EXPECT_FALSE(f_VbrLuftnachweisGewaehlt(3, false)); // beyond the rooms of the project
    EXPECT_TRUE(f_NutzungseinheitAngegeben(1));

    EXPECT_FALSE(f_LvbRaumMitLueftungArt2(1));
    EXPECT_FALSE(f_LvbZusatzAbluftVorhanden(1));
    // Room 5 is joined to the installation room, so its kind and its additional exhaust count
    // while the category is 3.
    Raum(1, 5, "Bad", 8).RAblArtE.Nr = 12;
    lvb.RaumE[5].RZusAblE[2].Kategorie.Nr = 1;
    EXPECT_TRUE(f_LvbRaumMitLueftungArt2(1));
    EXPECT_TRUE(f_LvbZusatzAbluftVorhanden(1));

    lvb.RaumE[1].RKippFenVorhE.Wert = 2;
    EXPECT_TRUE(f_RaumMitKippfenster(1, 1));

    lvb.LvbKategorie.Nr = 1; // room 5 is no longer looked at
    EXPECT_FALSE(f_LvbRaumMitLueftungArt2(1));
    EXPECT_FALSE(f_LvbZusatzAbluftVorhanden(1));
    // The fields still hold 2; category 2 alone makes the functions ignore them, and it leaves one
    // room to count.
    lvb.LvbKategorie.Nr = 2;
    EXPECT_FALSE(f_NutzungseinheitAngegeben(1));
    EXPECT_FALSE(f_RaumMitKippfenster(1, 1));
    EXPECT_EQ(f_AnzahlLvbRaeume(1), 1);

    AktComData1.Grenzen.Nr = 999999;
    EXPECT_TRUE(f_GrenzenAus());
    // Category and fuel must both fit: with fuel 20 in place of 101 the answer turns to no
    // although the category stays 100.
    EDaten->WerzE[4].Kategorie.Nr = 100;
    EDaten->WerzE[4].Brennstoff.Nr = 101;
    EXPECT_TRUE(f_WerzKat100Luft(4));
    EDaten->WerzE[4].Brennstoff.Nr = 20;
    EXPECT_FALSE(f_WerzKat100Luft(4));
}

TEST_F(Verbrennungsluft, OeffnungWerteKopieren) {
    TQuerschnittE quelle, ziel;
    quelle.QForm.Nr = 4;
    quelle.QX.Wert = 0.1;
    quelle.QY.Wert = 0.2;
    quelle.QSV.Wert = 2;
    quelle.QA.Wert = 0.02;
    quelle.QZ.Nr = 2;
    quelle.Gitter.Wert = 2;
    quelle.GitterAnteil.Wert = 0.3;
    quelle.AlterXY.Nr = 1;
    // The target starts with a value other than the source's, so that a copy of AlterXY would be
    // noticed; this field must stay the target's own.
    ziel.AlterXY.Nr = 2;
    P_OeffnungWerteKopieren(quelle, ziel, false);
    EXPECT_EQ(ziel.QForm.Nr, 4);
    EXPECT_EQ(ziel.QY.Wert, 0.2);
    EXPECT_EQ(ziel.QZ.Nr, 2);
    EXPECT_EQ(ziel.AlterXY.Nr, 2);
    EXPECT_EQ(ziel.Gitter.Wert, 0);
    // The third argument decides about the grille: with false its two fields kept their old
    // values, with true they are copied along with the dimensions.
    P_OeffnungWerteKopieren(quelle, ziel, true);
    EXPECT_EQ(ziel.Gitter.Wert, 2);
    EXPECT_EQ(ziel.GitterAnteil.Wert, 0.3);
}

} // namespace
