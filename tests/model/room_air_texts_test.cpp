/*
 * Checks the functions that put rooms, air links between rooms, openings, appliance outputs and
 * exhaust flows into words. The tests fill the global project record EDaten through the fixture's
 * short accessors, call a text function and compare the exact string. A text or list entry that
 * the fixture does not supply shows up as its number, so "T1718" or "L11010/3" tells which text
 * was asked for. Air links, calculation names and tilted windows come from service callbacks,
 * which the tests replace with lambdas over local data. Since the project state is global, a test
 * sets its fields before the call, and table rows may see what earlier rows left.
 */
#include "model/room_air_texts.h"

#include "common/text_table.h"
#include "model/cross_section_geometry.h"
#include "model/model_services.h"
#include "model/record_fields.h"
#include "tests/model/project_text_fixture.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>
#include <vector>

using namespace ofenix;
using ofenix::testing::ProjektTextTest;

namespace {

class Raumtexte : public ProjektTextTest {
  protected:
    // The base set-up runs first and the texts are added on top. "Und" is stored with a capital,
    // while room lists are expected to show "und", so the joining word is lowered on use.
    void SetUp() override {
        ProjektTextTest::SetUp();
        Tst[2080] = "Und";
        Tst[248] = "AR";
        listenTexte[{200, 1}] = "Rund";
        listenTexte[{200, 3}] = "Quadratisch";
        Aufstellraeume(1);
    }

    // With a count of 1, titles and row headings leave out the installation room's number; tests
    // that want to see the number set 2.
    static void Aufstellraeume(int anzahl) { EDaten->E2B.WARaumEN = anzahl; }
    static TLvbE& Lvb(int l) { return EDaten->LvbE[l]; }
    static TRaumE& Raum(int l, int r) { return EDaten->LvbE[l].RaumE[r]; }

    // A round cross-section takes its diameter in both QX and QY. Lengths are stored in metres:
    // 0.2 is shown as "200 mm" and gives an area of about 0.0314.
    static TQuerschnittE Rund(double d, int zuege = 1) {
        TQuerschnittE q;
        q.AlterXY.Nr = 1;
        q.QForm.Nr = 1;
        q.QZ.Nr = zuege;
        q.QX = Wert(d, 1, 3);
        q.QY = Wert(d, 1, 3);
        return q;
    }
};

// Room indices start at 1, and index 1 is the installation room itself, so the others are shown
// one lower: index 11 gives "10". The second function limits the index to 1..10 and gives "?"
// outside. In a room list each character is an index: "124" becomes "AR, 1 und 3", with commas up
// to the last pair.
TEST_F(Raumtexte, Raumnummern) {
    EXPECT_EQ(f_RaumNummerText(1), "AR");
    EXPECT_EQ(f_RaumNummerText(2), "1");
    EXPECT_EQ(f_RaumNummerText(11), "10");
    EXPECT_EQ(f_RaumNummerText2(0, 1), "AR");
    EXPECT_EQ(f_RaumNummerText2(0, 10), "9");
    EXPECT_EQ(f_RaumNummerText2(0, 11), "?");
    EXPECT_EQ(f_RaumNummerText2(0, 0), "?");
    EXPECT_EQ(f_RaumListeText("124"), "AR, 1 und 3");
    EXPECT_EQ(f_RaumListeText("23"), "1 und 2");
    EXPECT_EQ(f_RaumListeText("1"), "AR");
    EXPECT_EQ(f_RaumListeText(""), "");
}

TEST_F(Raumtexte, Raumarten) {
    TAuswahl& name = Raum(1, 3).RBezE;
    name.Nr = 5;
    // The literal is split because a hex escape takes in as many hex digits as follow; unsplit,
    // the "c" of "che" would become part of the character code.
    name.Text = "K\xFC" "che";
    // Only kind 3 uses the room: the first form shows number and name, the second the name alone,
    // the third the number alone. Kinds 0 and 4 have no text and give an empty string.
    const struct {
        int art;
        const char* text;
        const char* text2;
        const char* text3;
    } faelle[] = {
        {1, "T252", "T252", "P252"},
        {2, "T927", "T927", "P927"},
        {3, "T1718 2 (K\xFC" "che)", "K\xFC" "che", "P1718 2"},
        {4, "", "", ""},
        {0, "", "", ""},
    };
    for (const auto& f : faelle) {
        Lvb(1).LvbKategorie.Nr = f.art;
        EXPECT_EQ(f_RaumArtText(1, 3), f.text) << f.art;
        EXPECT_EQ(f_RaumArtText2(1, 3), f.text2) << f.art;
        EXPECT_EQ(f_RaumArtText3(1, 3), f.text3) << f.art;
    }
    Lvb(1).LvbKategorie.Nr = 3;
    EXPECT_EQ(f_RaumArtText3(1, 1), "P1718 AR");
    // Without a name of more than one character the room is numbered by its selection.
    name.Text = "K";
    // The fallback number here is the selection's 5, unlike the first form, which shows the room's
    // own number, 3 - 1 = 2.
    EXPECT_EQ(f_RaumArtText2(1, 3), "T1718 5");
    name.Text.clear();
    EXPECT_EQ(f_RaumArtText(1, 3), "T1718 2");
    // A selection of -1 outweighs the name: though "K\xFC" "che" is long enough to be shown, the
    // result is "?".
    name.Nr = -1;
    name.Text = "K\xFC" "che";
    EXPECT_EQ(f_RaumArtText2(1, 3), "T1718 ?");
}

// A room's name counts only while its selection is set, so "alt" with -1 reads as empty. A room
// index outside 1..10 gives "?", which keeps an unnamed room apart from one that does not exist.
TEST_F(Raumtexte, Nachbarraeume) {
    Raum(1, 3).RBezE = {'A', 0, 5, "Flur"};
    Raum(1, 2).RBezE = {'A', 0, 2, ""};
    Raum(1, 6).RBezE = {'A', 0, -1, "alt"};
    EXPECT_EQ(f_NachbarraumName(1, 3), "Flur");
    EXPECT_EQ(f_NachbarraumName(1, 2), "");
    EXPECT_EQ(f_NachbarraumName(1, 6), "");
    EXPECT_EQ(f_NachbarraumName(1, 0), "?");
    EXPECT_EQ(f_NachbarraumName(1, 11), "?");

    // The target room is held in Nr and the text is merely a copy of its name. Refreshing replaces
    // the stale text from Nr: 3 finds "Flur", 2 finds an unnamed room, and 0 and 12 give "?". Nr
    // itself must stay as it was.
    Raum(1, 4).RVerbZuE = {'A', 0, 3, "veraltet"};
    Raum(1, 5).RVerbZuE = {'A', 0, 0, "veraltet"};
    Raum(1, 7).RVerbZuE = {'A', 0, 2, "veraltet"};
    Raum(1, 8).RVerbZuE = {'A', 0, 12, "veraltet"};
    Raum(2, 4).RVerbZuE = {'A', 0, 3, "anderer"};
    P_NachbarraumNamenSetzen(1);
    EXPECT_EQ(Raum(1, 4).RVerbZuE.Text, "Flur");
    EXPECT_EQ(Raum(1, 5).RVerbZuE.Text, "?");
    EXPECT_EQ(Raum(1, 7).RVerbZuE.Text, "");
    EXPECT_EQ(Raum(1, 8).RVerbZuE.Text, "?");
    EXPECT_EQ(Raum(1, 4).RVerbZuE.Nr, 3);
    EXPECT_EQ(Raum(2, 4).RVerbZuE.Text, "anderer"); // other installation rooms stay
}

// Supplies the air links from two maps: the number of links per kind, and for a link in use the
// string of room indices it joins. The lambdas hold the fixture's this pointer, so a test can
// change the maps after set-up and the next call sees it. Installation rooms other than 1 have no
// links.
class Luftverbund : public Raumtexte {
  protected:
    void SetUp() override {
        Raumtexte::SetUp();
        TCommonServices& d = CommonServices();
        d.LuftverbundAnzahl = [this](int l, int art) { return l == 1 ? anzahl[art] : 0; };
        d.LuftverbundBenutzt = [this](int l, int art, int n) { return l == 1 && benutzt.count({art, n}) > 0; };
        d.LuftverbundRaeume = [this](int l, int art, int n) {
            const auto it = benutzt.find({art, n});
            return l == 1 && it != benutzt.end() ? it->second : std::string();
        };
        d.BerechnungsRaumName = [](int l, int raum) { return l == 1 && raum == 3 ? "Flur" : ""; };
        // Kind 1: links 1 and 3 of three; kind 2: one link only.
        anzahl = {{1, 3}, {2, 2}};
        // The key is kind and link number; a link without an entry is not in use. Kind 2 has two
        // links but only one entry, which is the case where a description would distinguish
        // nothing.
        benutzt = {{{1, 1}, "12"}, {{1, 3}, "3"}, {{2, 1}, "123"}};
    }

    std::map<int, int> anzahl;
    std::map<std::pair<int, int>, std::string> benutzt;
};

// Several rooms are listed, while a single room is numbered and gets its calculation name in
// brackets: "3" becomes room 2 with "Flur". A link in use whose room string is empty leaves the
// bare word "T1718".
TEST_F(Luftverbund, RaeumeEinerVerbindung) {
    EXPECT_EQ(f_LuftverbundText(1, 1, 1), "T1715 AR und 1");
    EXPECT_EQ(f_LuftverbundText(1, 1, 3), "T1718 2 (Flur)");
    EXPECT_EQ(f_LuftverbundText(1, 1, 2), ""); // not in use
    EXPECT_EQ(f_LuftverbundText(1, 1, 11), "");
    // One link of its kind in use: nothing to tell apart, even for several rooms.
    EXPECT_EQ(f_LuftverbundText(1, 2, 1), "");
    benutzt[{1, 3}] = "";
    EXPECT_EQ(f_LuftverbundText(1, 1, 3), "T1718");
    benutzt[{1, 3}] = "4";
    EXPECT_EQ(f_LuftverbundText(1, 1, 3), "T1718 3"); // no calculation name: no brackets
    // Links beyond the number of links do not count.
    anzahl[1] = 1;
    // Link 3 still has an entry but now lies beyond the count, so link 1 is the only one left in
    // use and its text becomes empty.
    EXPECT_EQ(f_LuftverbundText(1, 1, 1), "");
}

// The heading is built from the row word, the kind's text and, where links must be told apart, the
// link's rooms. Link 2 of kind 1 is not in use, so nothing follows "P1844". For kind 2 the part
// after the bar, "Zeilen", is taken.
TEST_F(Luftverbund, Zeilenueberschriften) {
    EXPECT_EQ(f_RaumZeilenText("Zeile", 1, 0, 1), "Zeile - P2056");
    EXPECT_EQ(f_RaumZeilenText("Zeile", 1, 1, 1), "Zeile - P1844 t805 T1715 AR und 1");
    EXPECT_EQ(f_RaumZeilenText("Zeile", 1, 1, 2), "Zeile - P1844");
    EXPECT_EQ(f_RaumZeilenText("Zeile|Zeilen", 1, 2, 1), "Zeilen - P1850");
    Lvb(1).LvbKategorie.Nr = 2; // a boiler room
    EXPECT_EQ(f_RaumZeilenText("Zeile", 1, 1, 2), "Zeile - P1855");
    Aufstellraeume(2);
    EXPECT_EQ(f_RaumZeilenText("Zeile", 2, 0, 1), "Zeile P1490 2 - P2056");
}

// Replaces the installation room's word with the boiler room's for category 2. Only the first
// occurrence changes, and other categories leave the text alone.
TEST_F(Raumtexte, TextNachRaumart) {
    Tst[1844] = "Aufstellraum";
    Tst[1855] = "Heizraum";
    const std::string text = "Aufstellraum: Luft im Aufstellraum";
    EXPECT_EQ(f_TextNachRaumArt(text, 1), text);
    Lvb(1).LvbKategorie.Nr = 2;
    EXPECT_EQ(f_TextNachRaumArt(text, 1), "Heizraum: Luft im Aufstellraum");
    EXPECT_EQ(f_TextNachRaumArt("aufstellraum", 1), "aufstellraum"); // exact case
}

// With one installation room the title names just the category; with two, the number comes first
// and the category moves into brackets. Number 11 is shown as the single character "B".
TEST_F(Raumtexte, Titel) {
    Lvb(2).LvbKategorie.Nr = 3;
    EXPECT_EQ(f_SystemNrText(2), "T805 T1490 2");
    EXPECT_EQ(f_SystemTitelText(2), "P1490 2 - L11010/3");
    EXPECT_EQ(f_RaumTitel(2), "P2104 L11010/3");
    Aufstellraeume(2);
    EXPECT_EQ(f_RaumTitel(2), "P2104 P1490 2 (L11010/3)");
    EXPECT_EQ(f_SystemNrText(11), "T805 T1490 B");
}

TEST_F(Raumtexte, LeistungImRaum) {
    // Installation room 1 holds appliances 1 (record 1, 20 kW) and 2 (record 2, open fireplace).
    EDaten->E2B.WARaumES[1].Text = "12";
    EDaten->E2B.WerzEN = 2;
    EDaten->E2B.WerzES[1].Text = "1";
    EDaten->E2B.WerzES[2].Text = "2";
    Werz(1).Kategorie.Nr = 30;
    Werz(1).xDispQN.Wert = 2;
    Werz(1).QN[2] = Wert(20, 11, 1);
    Werz(2).Kategorie.Nr = 80;
    Lvb(1).MitBezugsWerz.Wert = 2;
    // Fills both further fireplaces of a room. Category -1 means no entry, so its output must be
    // ignored, and 80 is an open fireplace, which is counted by words instead of kilowatts.
    const auto feuer = [](int r, std::int32_t k1, double qn1, std::int32_t k2, double qn2) {
        Raum(1, r).RZusFeuE[1].Kategorie.Nr = k1;
        Raum(1, r).RZusFeuE[1].QN = Wert(qn1, 11, 1);
        Raum(1, r).RZusFeuE[2].Kategorie.Nr = k2;
        Raum(1, r).RZusFeuE[2].QN = Wert(qn2, 11, 1);
    };
    feuer(1, -1, 50, 30, 5);
    feuer(2, 80, 0, 80, 0);
    feuer(3, 80, 0, -1, 0);
    feuer(4, -1, 10, -1, 10);
    // 20 kW from appliance 1 and 5 kW from the second further fireplace make 25; the 50 belongs to
    // an entry of category -1. Appliance 2 adds the words for one open fireplace. Two of them, as
    // in room 2, take a different text, and the short form uses "T1530" for either number.
    EXPECT_EQ(f_RaumLeistungText(1, 1, true), "25 kW + T1528");
    EXPECT_EQ(f_RaumLeistungText(1, 1, false), "25 + T1530");
    EXPECT_EQ(f_RaumLeistungText(1, 2, true), "T1527");
    EXPECT_EQ(f_RaumLeistungText(1, 2, false), "T1530");
    EXPECT_EQ(f_RaumLeistungText(1, 3, true), "T1528");
    EXPECT_EQ(f_RaumLeistungText(1, 4, true), "-");
    // Outputs that are not shown do not count; without the room's own appliances only the
    // further fireplaces do.
    Werz(1).xDispQN.Wert = 1;
    EXPECT_EQ(f_RaumLeistungText(1, 1, true), "5 kW + T1528");
    Lvb(1).MitBezugsWerz.Wert = 1;
    EXPECT_EQ(f_RaumLeistungText(1, 1, true), "5 kW");
}

TEST_F(Raumtexte, Oeffnungen) {
    TLvbE& lvb = Lvb(1);
    TRaumE& raum = Raum(1, 1);
    raum.RLOeffE[1].QS = Rund(0.2, 2);
    raum.RLOeffE[2].QS = Rund(0.1);
    lvb.LKanE[1][2].QS = Rund(0.15);
    lvb.LKanE[2][2].QS = Rund(0.125);
    lvb.LKanE[3][1].QS = Rund(0.3);
    lvb.LGeblE[1].Volstrom = Wert(150, 6, 1);
    lvb.LGeblE[2].Volstrom = Wert(90, 6, 1);
    const double rund200 = 0.031415926535897934, rund150 = 0.017671458676442587;
    // Direction 1 is supply, 2 exhaust and 3 the further duct, which ignores the kind. The kind
    // picks the source: 2 the opening in the room, 3, 13 or 23 a duct section, 4 a fan. For a fan
    // the "area" is its volume flow, here 150 or 90.
    const struct {
        int richtung;
        std::int32_t art;
        int teil;
        double flaeche;
        const char* text;
    } faelle[] = {
        {1, 2, 1, 2 * rund200, "L200/20001 200 mm"}, // both flues count
        {1, 3, 2, rund150, "Rund 150 mm"},
        {1, 13, 2, rund150, "Rund 150 mm"},
        {1, 4, 1, 150, "150 m\xB3/h"},
        {2, 2, 1, 0.007853981633974483, "Rund 100 mm"},
        {2, 23, 2, 0.01227184630308513, "Rund 125 mm"},
        {2, 4, 1, 90, "90 m\xB3/h"},
        {3, -1, 1, 0.0706858347057703, "Rund 300 mm"},
        {1, 3, 4, 0, "-"}, // no such duct section
        {1, 1, 1, 0, "-"},
        {1, -1, 1, 0, "-"},
        {4, 2, 1, 0, "-"},
    };
    // Rows for directions 3 and 4 write their kind into the supply field, which has no effect on
    // their own result.
    for (const auto& f : faelle) {
        (f.richtung == 2 ? raum.RAblArtE : raum.RZulArtE).Nr = f.art;
        EXPECT_NEAR(f_OeffnungsFlaeche(f.richtung, 1, 1, f.teil), f.flaeche, 1e-12) << f.richtung << " " << f.art;
        EXPECT_EQ(f_OeffnungText(f.richtung, 1, 1, true, f.teil), f.text) << f.richtung << " " << f.art;
    }
    raum.RZulArtE.Nr = 2;
    // Without the form the size stands alone, so the two flues no longer show.
    EXPECT_EQ(f_OeffnungText(1, 1, 1, false, 1), "200 mm");
    EXPECT_EQ(f_OeffnungText(1, 1, 11, true, 1), "-");
}

// The area is read from a copy: the corner radius the program set on a square opening is
// brought to the side's fifth there, not in the project.
TEST_F(Raumtexte, OeffnungsFlaecheLaesstDenQuerschnittStehen) {
    TRaumE& raum = Raum(1, 1);
    raum.RZulArtE.Nr = 2;
    TQuerschnittE& q = raum.RLOeffE[1].QS;
    q = Rund(0.2);
    q.QForm.Nr = 3;
    q.EckenRadius = Wert(0.01, 1, 3);
    // Status 3 marks the radius as set by the program, which is what lets the rule replace it: a
    // fifth of the 0.2 side is 0.04, not 0.01. It is assigned after Wert so that it is not
    // overwritten.
    q.EckenRadius.Status = 3;
    const std::string vorher = f_Daten(q);
    TQuerschnittE kopie = q;
    const double flaeche = f_QuerschnittFlaeche(kopie, true);
    ASSERT_NE(kopie.EckenRadius.Wert, 0.01); // the rule does change the radius
    EXPECT_NEAR(f_OeffnungsFlaeche(1, 1, 1, 1), flaeche, 1e-12);
    EXPECT_EQ(f_Daten(q), vorher);
}

// The supply and exhaust openings are brought up to date from their tilted windows before
// they are read; the further duct is not.
TEST_F(Raumtexte, OeffnungAusKippfenster) {
    std::vector<std::tuple<int, int, int>> aufrufe;
    // Stands in for the window calculation: it records the call and widens the opening to 0.25, so
    // a text of "250 mm" proves that the update came before the reading.
    ModelServices().OeffnungAusKippfenster = [&aufrufe](int l, int r, int richtung) {
        aufrufe.emplace_back(l, r, richtung);
        EDaten->LvbE[l].RaumE[r].RLOeffE[richtung].QS.QX.Wert = 0.25;
        return true;
    };
    TRaumE& raum = Raum(1, 2);
    raum.RZulArtE.Nr = 2;
    raum.RLOeffE[1].QS = Rund(0.2);
    Lvb(1).LKanE[3][1].QS = Rund(0.3);
    EXPECT_EQ(f_OeffnungText(1, 1, 2, true, 1), "Rund 250 mm");
    // The exhaust kind is not set, so the area is 0, yet the update is still expected for
    // direction 2.
    EXPECT_NEAR(f_OeffnungsFlaeche(2, 1, 2, 1), 0, 1e-12);
    EXPECT_EQ(f_OeffnungText(3, 1, 2, true, 1), "Rund 300 mm");
    const std::vector<std::tuple<int, int, int>> erwartet{{1, 2, 1}, {1, 2, 2}};
    EXPECT_EQ(aufrufe, erwartet);
}

// The description joins kind and size, but a missing kind gives one "-" and not two. Direction 3
// and room 0 have no kind either.
TEST_F(Raumtexte, Oeffnungsart) {
    TRaumE& raum = Raum(1, 1);
    raum.RZulArtE.Nr = 2;
    raum.RLOeffE[1].QS = Rund(0.2);
    raum.RAblArtE.Nr = -1;
    EXPECT_EQ(f_OeffnungArtText(1, 1, 1), "L11110/2");
    EXPECT_EQ(f_OeffnungBeschreibung(1, 1, 1, 1), "L11110/2 Rund 200 mm");
    EXPECT_EQ(f_OeffnungArtText(2, 1, 1), "-");
    EXPECT_EQ(f_OeffnungBeschreibung(2, 1, 1, 1), "-");
    raum.RAblArtE.Nr = 4;
    Lvb(1).LGeblE[2].Volstrom = Wert(90, 6, 1);
    EXPECT_EQ(f_OeffnungBeschreibung(2, 1, 1, 1), "L11140/4 90 m\xB3/h");
    EXPECT_EQ(f_OeffnungArtText(3, 1, 1), "-");
    EXPECT_EQ(f_OeffnungArtText(1, 1, 0), "-");
}

// The mark " #" stands for a grille, taken from the opening for kind 2 and from the duct for 13
// and 33. Kind 33 has no word of its own but still shows the duct's grille as "- #".
TEST_F(Raumtexte, Kurzwort) {
    const struct {
        int richtung;
        std::int32_t art;
        bool gitterOeffnung, gitterKanal;
        const char* erwartet;
    } faelle[] = {
        {1, 2, false, false, "T1506"},
        {1, 2, true, false, "T1506 #"},
        {2, 2, true, true, "T1506 #"},
        {1, 2, false, true, "T1506"}, // the duct's grille does not belong to the opening
        {1, 3, false, false, "T1036"},
        {1, 13, false, true, "T1036 #"},
        {2, 13, false, false, "T1036"},
        {2, 23, false, false, "T1792"},
        {2, 23, true, false, "T1792"},
        {2, 33, false, true, "- #"},
        {2, 33, false, false, "-"},
        {1, 4, false, false, "T839"},
        {1, 1, true, true, "-"},
        {1, -1, false, false, "-"},
        {3, 2, false, false, "-"},
    };
    for (const auto& f : faelle) {
        TRaumE& raum = Raum(1, 1);
        // Room and duct openings are reset for every row, so that no kind or grille from the row
        // before can colour the result.
        raum = TRaumE{};
        Lvb(1).LKanOeffE = {};
        (f.richtung == 2 ? raum.RAblArtE : raum.RZulArtE).Nr = f.art;
        if (f.richtung <= 2) {
            raum.RLOeffE[f.richtung].QS.Gitter.Wert = f.gitterOeffnung ? 2 : 1;
            Lvb(1).LKanOeffE[f.richtung][2].QS.Gitter.Wert = f.gitterKanal ? 2 : 1;
        }
        EXPECT_EQ(f_OeffnungKurzText(f.richtung, 1, 1), f.erwartet) << f.richtung << " " << f.art;
    }
}

// Sums the extra exhaust flows and takes off what the tilted windows supply. The first entry
// counts 200 and the second 75; with 100 from the windows, 175 remain. A window flow of 250
// against 200 gives 0, not a negative value, while "-" is kept for a room with no entries.
TEST_F(Raumtexte, RestAbluft) {
    TRaumE& raum = Raum(1, 1);
    raum.RZusAblE[1].Kategorie.Nr = -1;
    raum.RZusAblE[2].Kategorie.Nr = -1;
    EXPECT_EQ(f_RestAbluftText(1, 1, true), "-");
    raum.RZusAblE[1] = {{'A', 0, 2, ""}, {'A', 0, 3, ""}, {}, Wert(100, 6, 1)};
    EXPECT_EQ(f_RestAbluftText(1, 1, true), "200 m\xB3/h");
    EXPECT_EQ(f_RestAbluftText(1, 1, false), "200");
    double fenster = 250;
    ModelServices().KippFensterVolumenstrom = [&fenster](int l, int r) { return l == 1 && r == 1 ? fenster : 0; };
    EXPECT_EQ(f_RestAbluftText(1, 1, true), "0 m\xB3/h");
    raum.RZusAblE[2] = {{'A', 0, 1, ""}, {'A', 0, 0, ""}, {}, Wert(75, 6, 1)};
    fenster = 100;
    EXPECT_EQ(f_RestAbluftText(1, 1, true), "175 m\xB3/h");
}

// The second number matters only for type 2, where 1 and 2 have separate words. Types 1 and 3 use
// one word for both, and combinations outside the table's known ones give "-".
TEST_F(Raumtexte, Zuluftwort) {
    const struct {
        int typ, art;
        const char* erwartet;
    } faelle[] = {{1, 1, "T2356"}, {1, 2, "T2356"}, {1, 3, "-"}, {2, 1, "T73"}, {2, 2, "T77"},
                  {2, 0, "-"},     {3, 1, "T512"},  {3, 2, "T512"}, {4, 1, "-"}};
    for (const auto& f : faelle) EXPECT_EQ(f_ZuluftText(f.typ, f.art), f.erwartet) << f.typ << " " << f.art;
}

} // namespace
