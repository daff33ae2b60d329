/*
 * Checks the functions that describe cross-sections, sections, heat generators, fittings, layers
 * and product names in words. Each test fills records of the project, or builds one directly, and
 * compares the finished text. Values are stored in base units and shown in the unit the field
 * carries. As the fixture answers lookups with their numbers, "T601" and "L8000/60" show which
 * text or list entry was used. Several tests change one record step by step, so each expectation
 * depends on the changes above it.
 */
#include "model/component_descriptions.h"

#include "common/numbers.h"
#include "common/text_table.h"
#include "tests/model/project_text_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

using namespace ofenix;
using ofenix::testing::ProjektTextTest;

namespace {

class Beschreibungen : public ProjektTextTest {
  protected:
    // Gives shapes 1, 3 and 4 of list 200 readable names. Entries without a name still appear by
    // number, such as "L200/20001".
    void SetUp() override {
        ProjektTextTest::SetUp();
        listenTexte[{200, 1}] = "Rund";
        listenTexte[{200, 3}] = "Quadratisch";
        listenTexte[{200, 4}] = "Rechteckig";
    }

    // Dimensions in mm, area in cm², corner radius in cm, as the input pages show them.
    static TQuerschnittE Querschnitt(int modus, int form, double x, double y = 0) {
        TQuerschnittE q;
        // Mode 1 describes the cross-section by its dimensions, mode 2 by its area and side ratio.
        q.AlterXY.Nr = modus;
        q.QForm.Nr = form;
        q.QZ.Nr = 1;
        // Lengths are held in metres and the last argument picks the unit shown: 3 gives mm and 2
        // gives cm. A side of 0.2 therefore reads "200 mm".
        q.QX = Wert(x, 1, 3);
        q.QY = Wert(y, 1, 3);
        // The area is a stored value of its own, 0.05 m² or 500 cm², and does not follow from x
        // and y. A test that shows the area beside the dimensions must set a matching one itself
        // if the numbers are to agree.
        q.QA = Wert(0.05, 2, 2);
        q.QSV = Wert(1, 13, 1);
        q.EckenRadius = Wert(0, 1, 2);
        return q;
    }

    static TWidE Formstueck(int anzahl, std::int32_t art, double winkel) {
        TWidE w;
        w.Anz.Nr = anzahl;
        w.Art.Nr = art;
        w.Win = Wert(winkel, 17, 1);
        return w;
    }

    // Tells whether an entry was looked up at any time, in whatever order, from the fixture's
    // record of questions.
    bool Gefragt(std::int32_t liste, std::int32_t nr) const {
        return std::find(gefragt.begin(), gefragt.end(), std::make_pair(liste, nr)) != gefragt.end();
    }
};

TEST_F(Beschreibungen, QuerschnittNachEingabeart) {
    const TQuerschnittE rund = Querschnitt(1, 1, 0.2);
    TQuerschnittE rechteck = Querschnitt(1, 4, 0.3, 0.2);
    // Unit 2 turns the sides 0.3 and 0.2 into "30 x 20 cm"; the area of 0.06 set below matches
    // them and shows as 600 cm².
    rechteck.QX.Einheit = rechteck.QY.Einheit = 2;
    rechteck.QA = Wert(0.06, 2, 2);
    TQuerschnittE flaeche = Querschnitt(2, 1, 0);
    TQuerschnittE verhaeltnis = Querschnitt(2, 4, 0);
    verhaeltnis.QSV.Wert = 1.5;
    TQuerschnittE fastEins = Querschnitt(2, 4, 0);
    // A ratio this close to 1 counts as 1 and is left out, so the comparison in the code needs a
    // tolerance. An undefined ratio, in contrast, is shown as "1:?".
    fastEins.QSV.Wert = 1 + 1e-10;
    TQuerschnittE ohneVerhaeltnis = Querschnitt(2, 4, 0);
    ohneVerhaeltnis.QSV.Wert = Undefiniert;
    TQuerschnittE ohneMass = Querschnitt(1, 1, Undefiniert);
    TQuerschnittE gitter = Querschnitt(1, 1, 0.2);
    gitter.Gitter.Wert = 2;
    const struct {
        const char* name;
        // A reference, so the records above must outlive the table.
        const TQuerschnittE& q;
        bool mitForm, mitFlaeche;
        const char* erwartet;
    } faelle[] = {
        {"rund", rund, true, false, "Rund 200 mm"},
        {"rund ohne Form", rund, false, false, "200 mm"},
        {"rechteck", rechteck, false, false, "30 x 20 cm"},
        {"rechteck mit Flaeche", rechteck, true, true, "Rechteckig 30 x 20 cm (600 cm\xB2)"},
        {"flaeche", flaeche, false, false, "500 cm\xB2"},
        {"flaeche mit Form", flaeche, true, true, "Rund 500 cm\xB2"}, // the area is the input
        {"verhaeltnis", verhaeltnis, false, false, "500 cm\xB2 / 1:1,5"},
        {"verhaeltnis fast 1", fastEins, false, false, "500 cm\xB2"},
        {"verhaeltnis undefiniert", ohneVerhaeltnis, false, false, "500 cm\xB2 / 1:?"},
        {"mass undefiniert", ohneMass, true, false, "Rund ? mm"},
        {"gitter", gitter, true, false, "Rund 200 mm (T876)"},
    };
    for (const auto& f : faelle) EXPECT_EQ(f_QuerschnittText(f.q, f.mitForm, f.mitFlaeche), f.erwartet) << f.name;
}

TEST_F(Beschreibungen, FormNachZahlDerZuege) {
    TQuerschnittE q = Querschnitt(1, 1, 0.2);
    // Two flues of shape 1 are looked up as entry 20001 instead of 1.
    q.QZ.Nr = 2;
    EXPECT_EQ(f_QuerschnittText(q, true, false), "L200/20001 200 mm");
    EXPECT_TRUE(Gefragt(200, 20001));
    // One flue (or a count never set) is its plain shape.
    for (std::int32_t zuege : {0, 1}) {
        q.QZ.Nr = zuege;
        EXPECT_EQ(f_QuerschnittText(q, true, false), "Rund 200 mm") << zuege;
    }
}

TEST_F(Beschreibungen, NennweiteInKundenversion90) {
    TQuerschnittE q = Querschnitt(1, 1, 0.2);
    q.NWBez.Text = "DN 200";
    EXPECT_EQ(f_QuerschnittText(q, true, true), "Rund 200 mm (500 cm\xB2)");
    // In edition 90 a nominal size takes the place of the dimensions, and the area is dropped
    // although it is asked for. With the size empty, the dimensions come back.
    ShellServices().Kundenversion = [] { return 90; };
    EXPECT_EQ(f_QuerschnittText(q, true, true), "Rund DN 200");
    q.NWBez.Text.clear();
    EXPECT_EQ(f_QuerschnittText(q, true, false), "Rund 200 mm");
}

TEST_F(Beschreibungen, Eckradius) {
    TQuerschnittE q = Querschnitt(1, 3, 0.2);
    EXPECT_EQ(f_QuerschnittText(q, true, false), "Quadratisch 200 mm");
    EXPECT_EQ(f_EckradiusText(q, 1), "");
    // A radius the program sets is a fifth of the side, even where the stored one is 0.
    q.EckenRadius.Status = 3;
    EXPECT_EQ(f_QuerschnittText(q, true, false), "Quadratisch 200 mm (T601 4 cm)");
    // Replaces the whole field, its status included, so the stored 0.05 m counts again and gives 5
    // cm instead of 4.
    q.EckenRadius = Wert(0.05, 1, 2);
    EXPECT_EQ(f_QuerschnittText(q, true, false), "Quadratisch 200 mm (T601 5 cm)");
    // The second argument picks the label: 1 gives text 601, 2 gives text 600 and 3 leaves the
    // value alone.
    EXPECT_EQ(f_EckradiusText(q, 1), "T601 5 cm");
    EXPECT_EQ(f_EckradiusText(q, 2), "T600 5 cm");
    EXPECT_EQ(f_EckradiusText(q, 3), "5 cm");
    TQuerschnittE flaeche = Querschnitt(2, 4, 0);
    flaeche.EckenRadius = Wert(0.05, 1, 2);
    EXPECT_EQ(f_QuerschnittText(flaeche, false, false), "500 cm\xB2 (T601 5 cm)");
    // Round shapes have no corners, whatever the record holds.
    TQuerschnittE rund = Querschnitt(1, 1, 0.2);
    rund.EckenRadius = Wert(0.05, 1, 2);
    EXPECT_EQ(f_EckradiusText(rund, 1), "");
    EXPECT_EQ(f_QuerschnittText(rund, false, false), "200 mm");
}

TEST_F(Beschreibungen, FormUndEingabeBeschriftung) {
    const struct {
        std::int32_t form;
        const char* text;
    } formen[] = {{1, "T1769|P1769"}, {2, "T1565|P1565"}, {3, "T1660|P1660"}, {4, "T1735|P1735"},
                  {9, "T1893|P1893"}, {5, "?"},           {111, "?"}};
    for (const auto& f : formen) EXPECT_EQ(f_QuerschnittsFormText(f.form), f.text) << f.form;

    // In mode 1 the shape picks the label, and shapes with two dimensions add the number d: shape
    // 4 with d 2 gives "T1179 2", while square shape 3 gives "T1179". In mode 2, d picks the label
    // itself: 1 the area, 2 the ratio, 3 nothing. More than one flue appends text 1028, which is
    // all that remains in mode 0.
    const struct {
        int modus, form, zuege, d, teil;
        const char* erwartet;
    } faelle[] = {
        {1, 1, 1, 1, 1, "T594"},      {1, 2, 1, 2, 2, "P594 2"},      {1, 5, 1, 1, 1, "T594 1"},
        {1, 9, 1, 1, 1, "T745"},      {1, 3, 1, 1, 1, "T1179"},       {1, 4, 1, 2, 1, "T1179 2"},
        {2, 1, 1, 1, 1, "T1662"},     {2, 4, 1, 2, 2, "P1874"},       {2, 4, 1, 3, 1, ""},
        {0, 1, 1, 1, 1, ""},          {1, 1, 2, 1, 1, "T594 T1028"},  {2, 1, 3, 2, 2, "P1874 P1028"},
        {0, 1, 2, 1, 1, "T1028"},
    };
    for (const auto& f : faelle) {
        TQuerschnittE q = Querschnitt(f.modus, f.form, 0.2);
        q.QZ.Nr = f.zuege;
        EXPECT_EQ(f_QuerschnittArtText(q, f.d, f.teil), f.erwartet)
            << f.modus << " " << f.form << " " << f.zuege << " " << f.d << " " << f.teil;
    }
}

TEST_F(Beschreibungen, Abgasstutzen) {
    Werz(1).QS[1] = Querschnitt(1, 1, 0.15);
    EXPECT_EQ(f_AbgasstutzenText(1), "Rund 150 mm");
    // With QSAuto at 2 the stored cross-section is not shown and text 306 takes its place.
    Werz(1).QSAuto.Wert = 2;
    EXPECT_EQ(f_AbgasstutzenText(1), "T306");
}

TEST_F(Beschreibungen, Abschnitte) {
    const int s = 34; // connecting piece 1
    TAKManE& a = EDaten->AKManE[s];
    a.Hersteller.Text = "Muster";
    a.Typ.Text = "Typ A";
    // The two cross-sections differ in shape and size, so the result shows which one the category
    // selected: 1 takes QS[1], 6000 takes QS[2], and 0 takes neither.
    a.QS[1] = Querschnitt(1, 1, 0.2);
    a.QS[2] = Querschnitt(1, 3, 0.3);
    a.Kategorie.Nr = 1; // the inner pipe carries the flue gas
    EXPECT_EQ(f_AbschnittBeschreibung(s, false), "Muster Typ A, Rund 200 mm");
    // The flag wraps the whole description in the marks [@F+] and [@F-] and does not change the
    // text between them.
    EXPECT_EQ(f_AbschnittBeschreibung(s, true), "[@F+]Muster Typ A, Rund 200 mm[@F-]");
    a.Kategorie.Nr = 6000; // a shaft alone
    EXPECT_EQ(f_AbschnittBeschreibung(s, false), "Muster Typ A, Quadratisch 300 mm");
    a.Kategorie.Nr = 0; // no flue-gas cross-section: the product alone
    EXPECT_EQ(f_AbschnittBeschreibung(s, false), "Muster Typ A");
    // Without a manufacturer the type stands alone, with no space left in front.
    a.Hersteller.Text.clear();
    EXPECT_EQ(f_AbschnittBeschreibung(s, false), "Typ A");

    // Here the cross-section is chosen by the second argument, so QS[2] is shown although the
    // category is still 0.
    EXPECT_EQ(f_AbschnittQuerschnittText(0, 2, s), "Quadratisch 300 mm");
    // The text of a list entry names the numbers its record answers for. The first
    // connecting-piece record has "1" and so does not answer for piece 2; the other record has
    // "12" and is found for 2 as well. Both lists need their count set. A first argument of 3
    // gives no text here.
    EDaten->E2B.VManEN = 1;
    EDaten->E2B.VManES[1].Text = "1";
    EDaten->E2B.SManEN = 1;
    EDaten->E2B.SManES[1].Text = "12";
    EDaten->AKManE[1].QS[1] = Querschnitt(1, 4, 0.2, 0.15);
    EXPECT_EQ(f_AbschnittQuerschnittText2(1, 1, 1), "Rund 200 mm");
    EXPECT_EQ(f_AbschnittQuerschnittText2(2, 1, 2), "Rechteckig 200 x 150 mm");
    EXPECT_EQ(f_AbschnittQuerschnittText2(1, 1, 2), ""); // no record holds connecting piece 2
    EXPECT_EQ(f_AbschnittQuerschnittText2(3, 1, 1), "");
}

TEST_F(Beschreibungen, RohrOderSchacht) {
    TAKManE& a = EDaten->AKManE[5];
    // Category 6001 has the pipe as part 1 and the shaft as part 2; 1008 below has them the other
    // way round.
    a.Kategorie.Nr = 6001; // pipe in a shaft
    EXPECT_EQ(f_AbschnittTypText(5, 1, true), "T147");
    EXPECT_EQ(f_AbschnittTypText(5, 2, false), "T148");
    // Material kind 1 adds text 1805, but only when the last argument asks for it. Kind 2 adds
    // nothing.
    a.MArt[2].Nr = 1;
    EXPECT_EQ(f_AbschnittTypText(5, 2, true), "T148 T1805");
    EXPECT_EQ(f_AbschnittTypText(5, 2, false), "T148");
    a.MArt[2].Nr = 2;
    EXPECT_EQ(f_AbschnittTypText(5, 2, true), "T148");
    a.Kategorie.Nr = 1008;
    EXPECT_EQ(f_AbschnittTypText(5, 1, false), "T148");
    EXPECT_EQ(f_AbschnittTypText(5, 2, false), "T147");
}

TEST_F(Beschreibungen, Waermeerzeuger) {
    TWerzE& w = Werz(1);
    w.Hersteller.Text = "Muster";
    w.Typ.Text = "Therm 20";
    w.Kategorie.Nr = 30;
    w.Brennstoff.Nr = 20;
    w.xDispQN.Wert = 2;
    // The output is part of the description as "20 kW". It stays set for the second half of the
    // test, where it must no longer appear.
    w.QN[2] = Wert(20, 11, 1);
    EXPECT_EQ(f_WaermeerzeugerNamen(1), "Muster Therm 20");
    EXPECT_EQ(f_WaermeerzeugerBeschreibung(1), "L6010/30 20 kW, T437 L6050/20");
    // Category 80 uses its own text 1528 instead of the entry from list 6010. Width 0.8 and height
    // 0.5 become "80 x 50 cm".
    w.Kategorie.Nr = 80; // open fireplace: its opening instead of its output
    w.Brennstoff.Nr = 60;
    w.OKSeiten.Nr = 1;
    w.OKBoForm.Nr = 4;
    w.OKBoA.Wert = 0.8;
    w.OKOeH = Wert(0.5, 1, 2);
    EXPECT_EQ(f_WaermeerzeugerBeschreibung(1), "T1528 (T2043), 80 x 50 cm, T437 L6050/60");
}

TEST_F(Beschreibungen, Formstuecke) {
    // Kind 1000000 is a catalogue piece: its name comes from the record's own text and not from
    // the list.
    TWidE katalog = Formstueck(1, 1000000, 30);
    katalog.Art.Text = "Bogen B";
    // A name that carries its angle ("T-St\xFCck 90\xB0") gets it once, another angle after it.
    TWidE tStueck = Formstueck(1, 1000000, 90);
    tStueck.Art.Text = "T-St\xFCck 90\xB0";
    TWidE tStueck87 = tStueck;
    tStueck87.Win.Wert = 87;
    // One piece is looked up in the given list, several in the list one number higher: 3 pieces
    // give "3 L8001/10". Leaving out the count keeps that plural list. The two functions differ at
    // the edges: f_WiderstandText still shows an angle of 0 and still names a piece with count 0
    // or kind -1, while f_WiderstandElementText drops the angle and returns nothing for such
    // pieces.
    const struct {
        TWidE w;
        const char* text;      // f_WiderstandText
        const char* element;   // f_WiderstandElementText with count
        const char* ohneZahl;  // without count
    } faelle[] = {
        {Formstueck(1, 10, 45), "L8000/10 45 \xB0", "L8000/10 45 \xB0", "L8000/10 45 \xB0"},
        {Formstueck(3, 10, 45), "3 L8001/10 45 \xB0", "3 L8001/10 45 \xB0", "L8001/10 45 \xB0"},
        {Formstueck(1, 10, 0), "L8000/10 0 \xB0", "L8000/10", "L8000/10"},
        {Formstueck(1, 60, 45), "L8000/60", "L8000/60", "L8000/60"}, // a kind without angle
        {Formstueck(2, 142, 30), "2 L8001/142 30 \xB0", "2 L8001/142 30 \xB0", "L8001/142 30 \xB0"},
        {katalog, "Bogen B 30 \xB0", "Bogen B 30 \xB0", "Bogen B 30 \xB0"},
        {tStueck, "T-St\xFCck 90\xB0", "T-St\xFCck 90\xB0", "T-St\xFCck 90\xB0"},
        {tStueck87, "T-St\xFCck 90\xB0 87 \xB0", "T-St\xFCck 90\xB0 87 \xB0", "T-St\xFCck 90\xB0 87 \xB0"},
        {Formstueck(0, 10, 45), "L8000/10 45 \xB0", "", ""},
        {Formstueck(1, -1, 45), "L8000/-1 45 \xB0", "", ""},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(f_WiderstandText(f.w, 8000), f.text) << f.w.Anz.Nr << " " << f.w.Art.Nr;
        EXPECT_EQ(f_WiderstandElementText(f.w, 8000, true), f.element) << f.w.Anz.Nr << " " << f.w.Art.Nr;
        EXPECT_EQ(f_WiderstandElementText(f.w, 8000, false), f.ohneZahl) << f.w.Anz.Nr << " " << f.w.Art.Nr;
    }
}

TEST_F(Beschreibungen, FormstueckAmKnoten) {
    EDaten->E2B.KnoEN = 1;
    // Record 1 answers for nodes 1 and 2, which is why both numbers find the same fitting below
    // and node 3 finds none.
    EDaten->E2B.KnoES[1].Text = "12";
    // A reference into the project, so each assignment below changes the record the function
    // reads.
    TWidE& w = EDaten->KnoE[1].Wid;
    w = Formstueck(1, 46, 0);
    EXPECT_EQ(f_AnschlussWiderstandText(2), "L8636/46");
    w = Formstueck(1, 40, 45);
    EXPECT_EQ(f_AnschlussWiderstandText(1), "L8636/40 45 \xB0");
    // Catalogue kinds are also named by the list here.
    w = Formstueck(2, 1000001, 0);
    w.Art.Text = "eigen";
    EXPECT_EQ(f_AnschlussWiderstandText(1), "2 L8637/1000001");
    w = Formstueck(0, 46, 0);
    EXPECT_EQ(f_AnschlussWiderstandText(1), "");
    w = Formstueck(1, 46, 0);
    EXPECT_EQ(f_AnschlussWiderstandText(3), ""); // no record
    // Edition 90 reads list 38636, which is 30000 above the usual 8636.
    ShellServices().Kundenversion = [] { return 90; };
    EXPECT_EQ(f_AnschlussWiderstandText(1), "L38636/46");
}

TEST_F(Beschreibungen, FormstueckListe) {
    rtl::Array<TWidE, 1, 9> wid{};
    // The array counts from 1 but the span from 0, so the index arguments below are one lower than
    // those of wid: first index 2 means wid[3]. An index of -1 sets no limit.
    const std::span<const TWidE> alle(wid.data(), wid.Count);
    // All entries are still empty, so the text for an empty list appears.
    EXPECT_EQ(f_WiderstandListeText(alle, 8000, true, -1, -1), "T1057");
    // Gives kinds 60 to 63, which take no angle and so keep the expected texts short.
    for (int i = 1; i <= 4; ++i) wid[i] = Formstueck(1, 59 + i, 0);
    wid[3].Anz.Nr = 2;
    // Without limits two entries are shown, and "..." says that more follow. With a given range
    // the dots are absent, even where entries lie beyond it.
    EXPECT_EQ(f_WiderstandListeText(alle, 8000, true, -1, -1), "L8000/60, L8000/61...");
    EXPECT_EQ(f_WiderstandListeText(alle, 8000, true, 2, -1), "2 L8001/62, L8000/63");
    EXPECT_EQ(f_WiderstandListeText(alle, 8000, false, 2, 2), "L8001/62");
    EXPECT_EQ(f_WiderstandListeText(alle, 8000, true, -1, 1), "L8000/60, L8000/61");
    // An entry with kind -1 or count 0 is passed over and does not use up one of the two places,
    // so the third and fourth entries move up. No dots follow, as nothing else is left.
    wid[1].Art.Nr = -1;
    wid[2].Anz.Nr = 0;
    EXPECT_EQ(f_WiderstandListeText(alle, 8000, true, -1, -1), "2 L8001/62, L8000/63");
    // A last index past the end counts as the end.
    EXPECT_EQ(f_WiderstandListeText(alle, 8000, true, 3, 20), "L8000/63");
}

TEST_F(Beschreibungen, GekuerzteListe) {
    // The dots appear only if a usable entry is left over: "a1;b2;" ends in an empty one and gets
    // none. Of an entry with two parts only the first is shown. If nothing usable remains, the
    // fallback text is returned.
    const struct {
        const char* liste;
        int maximum;
        const char* erwartet;
    } faelle[] = {
        {"a1;b2;c3", 2, "a1, b2..."},
        {"a1;x;b2", 2, "a1, b2"}, // one character neither shows nor counts
        {"a1;b2;", 2, "a1, b2"},
        {"Rohr|Rohre;Bogen", 2, "Rohr, Bogen"},
        {"a1;b2;c3", 3, "a1, b2, c3"},
        {"x;y", 2, "kein"},
        {"", 2, "kein"},
    };
    for (const auto& f : faelle) EXPECT_EQ(f_ListeGekuerzt(f.liste, f.maximum, "kein"), f.erwartet) << f.liste;
}

TEST_F(Beschreibungen, Schichtmaterial) {
    // A reference, so setting the status below changes the project's own record.
    TAuswahl& mat = EDaten->AKManE[7].Schicht[1][2].Mat;
    mat.Nr = 200;
    EXPECT_EQ(f_SchichtMaterialText(7, 1, 2), "L8512/200");
    // An own entry shows the catalogue copy's text, prepared for display.
    mat.Status = 1;
    // The status alone is not enough: while the catalogue copy has no text, the list entry is
    // still shown.
    EXPECT_EQ(f_SchichtMaterialText(7, 1, 2), "L8512/200");
    // The copy lies in AKManH under the same indices as the entry in AKManE. Preparing it for
    // display removes the braces.
    EDaten->AKManH[7].Schicht[1][2].Mat.Text = "D{\xE4}mmung";
    EXPECT_EQ(f_SchichtMaterialText(7, 1, 2), "D\xE4mmung");
    EDaten->AKManE[7].Schicht[1][1].Mat.Nr = 100;
    EXPECT_EQ(f_ErsteSchichtMaterialText(0, 7, 1), "L8512/100");
    // A first layer index of 3 gives an empty text.
    EXPECT_EQ(f_SchichtMaterialText(7, 3, 1), "");
}

TEST_F(Beschreibungen, Zulassung) {
    // Outer spaces are removed before text 369 goes in front. A text of blanks alone stays empty,
    // so the prefix never stands by itself.
    EXPECT_EQ(f_TextMitVorsatz("  Z-7.4-1147 "), "T369 Z-7.4-1147");
    EXPECT_EQ(f_TextMitVorsatz("   "), "");
    // Only numbers starting with "Z-7", in either case, are rewritten. "Z-7.4.1147" becomes
    // "Z-7-4-1147" with dashes and then "Z-7.4-1147" when "7-" turns back into "7.". "Z-8.1" keeps
    // its dot.
    const struct {
        const char* ein;
        const char* aus;
    } faelle[] = {
        {"Z-7.4.1147", "Z-7.4-1147"},
        {"z-7.4.1147", "z-7.4-1147"},
        {"Z-8.1", "Z-8.1"},
        // Every "7-" becomes "7." again, also the one that ends 1147.
        {"Z-7.4.1147.7.2", "Z-7.4-1147.7.2"},
        {"Z-7", "Z-7"},
        {"", ""},
    };
    for (const auto& f : faelle) EXPECT_EQ(f_ZulassungsNummer(f.ein), f.aus) << f.ein;
}

TEST_F(Beschreibungen, Produktname) {
    // A name is cut after its closing bracket, so "Plus 18" disappears. The second text follows
    // after ". ", and the third also gets text 903 in front; empty ones leave no separator. The
    // two functions part only at a single character: for " x " the first gives text 1060, the
    // second "x". A blank name gives 1060 in both.
    const struct {
        const char* text;
        const char* zweiter;
        const char* dritter;
        const char* erwartet;  // f_ProduktNameText
        const char* erwartet2; // f_ProduktNameText2
    } faelle[] = {
        {"Muster (MS) Plus 18", "", "", "Muster (MS)", "Muster (MS)"},
        {" x ", "", "", "T1060", "x"},
        {"   ", "", "", "T1060", "T1060"},
        {"Typ A", "Edelstahl", "Z-7.4-1", "Typ A. Edelstahl. T903 Z-7.4-1", "Typ A. Edelstahl. T903 Z-7.4-1"},
        {"Typ A", "", "Z-1", "Typ A. T903 Z-1", "Typ A. T903 Z-1"},
        {"Typ A", "Edelstahl", "", "Typ A. Edelstahl", "Typ A. Edelstahl"},
        {"(K) ", "", "", "(K)", "(K)"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(f_ProduktNameText(f.text, f.zweiter, f.dritter), f.erwartet) << f.text;
        EXPECT_EQ(f_ProduktNameText2(f.text, f.zweiter, f.dritter), f.erwartet2) << f.text;
    }
    // Argument 0 returns the text as stored, with both parts.
    EXPECT_EQ(f_TstText1608(0), "T1608|P1608");
    EXPECT_EQ(f_TstText200(0), "T200|P200");
}

} // namespace
