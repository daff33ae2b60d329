// The eight page windows (type, pools, the windows whose activation closes them, scrolling
// and look) and the drop rules of the schematic.
#include "tests/ui/framework/page_fixture.h"

#include "model/element_assignment.h"
#include "tests/model/flue_concept.h"
#include "ui/framework/design.h"
#include "ui/framework/schematic_drop.h"

namespace ofenix::testing {
namespace {

using namespace vcl;
using modeltest::E;

class Seitenfenster : public SeitenTest {};

// The element strings of a record list.
template <long N> std::vector<std::string> Texte(const rtl::Array<TE2BVar, 1, N>& liste) {
    // Goes through all N records, used or empty, so two results are equal only if each record
    // holds the same string at the same index. The count of records in use is a separate field and
    // has to be compared on its own.
    std::vector<std::string> t;
    for (const TE2BVar& v : liste)
        t.push_back(v.Text);
    return t;
}

TEST_F(Seitenfenster, EachWindowHasItsTypePoolsAndClosingSet) {
    FensterAnlegen();
    // One expected row per window. The figures in `pools` follow the order given beside the field,
    // and the array read back from the window further down must keep that same order, since only
    // the position ties a figure to its pool.
    struct Fall {
        TzqForm* fenster;
        std::uint8_t typ;
        std::array<int, 8> pools; // columns, rows, frames, texts, panels, buttons, fields, grids
    };
    const Fall faelle[] = {
        {liste, FormtypE2B, {1, 10, 10, 70, 5, 4, 66, 0}},
        {daten0, FormtypDat0, {1, 10, 10, 20, 10, 10, 90, 0}},
        {daten1, FormtypDat1, {1, 10, 10, 50, 10, 12, 25, 0}},
        {daten2, FormtypDat2, {1, 10, 10, 30, 5, 5, 30, 1}},
        {daten3, FormtypDat3, {1, 10, 10, 10, 5, 3, 20, 0}},
        {daten4, FormtypDat4, {1, 10, 10, 70, 5, 12, 66, 0}},
        {ergebnis0, FormtypErg0, {1, 10, 10, 100, 20, 9, 10, 2}},
        {ergebnis1, FormtypErg1, {1, 10, 10, 100, 5, 5, 10, 1}},
    };
    for (const Fall& f : faelle) {
        TzqForm& w = *f.fenster;
        EXPECT_EQ(w.Formtyp, f.typ);
        EXPECT_EQ(f_Formular(f.typ), &w);
        const std::array<int, 8> pools{w.Spalten.Erzeugt(), w.Zeilen.Erzeugt(), w.Rahmen.Erzeugt(),
                                       w.Texte.Erzeugt(),   w.Panels.Erzeugt(), w.Knoepfe.Erzeugt(),
                                       w.Felder.Erzeugt(),  w.Gitter.Erzeugt()};
        // The whole array is compared at once, so a difference prints all eight counts together
        // with the type of the window.
        EXPECT_EQ(pools, f.pools) << int(f.typ);
        // Closed by the activation of every lower page window, from the element list on.
        for (std::uint8_t t = 0; t < 32; ++t)
            EXPECT_EQ(w.SchliessenBei.Contains(t), t >= FormtypE2B && t < f.typ)
                << int(f.typ) << " " << int(t);
        EXPECT_EQ(w.BorderStyle(), bsDialog);
        EXPECT_EQ(w.Caption(), "");
        EXPECT_EQ(w.Grundfarbe, FarbeFenster);
        // The element list alone differs here: its visible colour is the dark one, although its
        // `Grundfarbe` is the same as that of the other windows.
        EXPECT_EQ(w.Color(), f.typ == FormtypE2B ? FarbeFensterDunkel : FarbeFenster);
        EXPECT_EQ(w.Seite, 0);
        EXPECT_FALSE(w.Visible());
    }
    EXPECT_TRUE(liste->AutoScroll());
    EXPECT_EQ(liste->BorderIcons(), TBorderIcons{});
    EXPECT_FALSE(daten0->AutoScroll());
    EXPECT_TRUE(daten0->VertScrollBar().Visible());
    EXPECT_FALSE(daten0->HorzScrollBar().Visible());
    EXPECT_FALSE(daten1->VertScrollBar().Visible());
    EXPECT_EQ(daten1->BorderIcons(), (TBorderIcons{biSystemMenu, biMaximize}));
    EXPECT_EQ(ergebnis0->Width(), SpaltenPixel * ErgebnisBreite);
    EXPECT_TRUE(daten1->CloseQuery());
}

TEST_F(Seitenfenster, ActivatingTheElementListClosesTheWindowsAboveIt) {
    FensterAnlegen();
    // Opened from the lower window types to the higher ones. Showing a window closes those above
    // it, so in this order no window closes one that was opened before it.
    for (TzqForm* f : std::initializer_list<TzqForm*>{daten0, daten1, daten2, ergebnis1})
        f->Show();
    daten1->Show(); // again: closes the windows above the first detail window only
    EXPECT_TRUE(daten0->Visible());
    EXPECT_FALSE(daten2->Visible());
    EXPECT_FALSE(ergebnis1->Visible());
    liste->Show();
    EXPECT_FALSE(daten0->Visible());
    EXPECT_FALSE(daten1->Visible());
}

// ---- drop rules ------------------------------------------------------------------------

class Ablegen : public SeitenTest {
  protected:
    void SetUp() override {
        SeitenTest::SetUp();
        // Each text carries its form and number: entry 320 becomes "s320|p320", singular before
        // the bar and plural after it. An expected "p320" therefore proves both which entry was
        // read and which form was taken.
        for (int n : {320, 1072, 2243, 991, 1013, 1544, 481, 2163, 1379})
            Tst[n] = "s" + std::to_string(n) + "|p" + std::to_string(n);
        Tst[1815] = "Abschnitt|Abschnitte";
        Tst[2119] = "Stueck|Stuecke";
        ShellServices().AlleErgebnisseVerwerfen = [this] { ++Verworfen; };
        // Appliances 3, 2, 1 on level 1 and 5, 4 on level 2; connecting pieces 1 to 10,
        // chimney sections 1 to 3; every element on a record of its own.
        modeltest::P_Beispielanlage();
        // Record i holds element i alone, so record numbers differ at the start and two equal ones
        // after a drop can only come from that drop. The `...EN` fields hold the number of records
        // in use and have to match the strings filled in.
        TE2B& e = EDaten->E2B;
        for (int i = 1; i <= 5; ++i)
            e.WerzES[i].Text = E({i});
        e.WerzEN = 5;
        for (int i = 1; i <= 10; ++i)
            e.VManES[i].Text = E({i});
        e.VManEN = 10;
        for (int i = 1; i <= 3; ++i)
            e.SManES[i].Text = E({i});
        e.SManEN = 3;
        // The rooms follow the levels: generators 1 to 3 stand in room 1, 4 and 5 in room 2. The
        // drop rules below depend on it, as room 2 is generator 4's own and room 1 a foreign one.
        e.WARaumES[1].Text = E({1, 2, 3});
        e.WARaumES[2].Text = E({4, 5});
        e.WARaumEN = 2;
        // Built last because the captions are taken from the text table at this moment; texts set
        // later would not appear in them.
        P_SeitenTabelleAufbauen(true);
    }

    static TGrafElement G(std::uint8_t art, int nr) { return {art, nr}; }

    // Counts how often the results were discarded: one for a drop that changed the project, zero
    // for one that was refused.
    int Verworfen = 0;
};

TEST_F(Ablegen, WhatMayBeDroppedWhereWithTheDragTexts) {
    struct Fall {
        TGrafElement quelle, ziel;
        bool erlaubt;
        std::string detail, titel;
    };
    const std::string mitte = ": s2163 3 s1379 5";
    // The texts do not tell whether a drop is allowed. Room 3 on room 5 is refused but still gets
    // a title, and generator 4 on its own room keeps its detail text. Its own level, unlike its
    // own room, is an allowed target.
    const Fall faelle[] = {
        {G(GrafArtSchornstein, 3), G(GrafArtSchornstein, 5), true, "p320", "Abschnitte: s2163 3 s1379 5"},
        {G(GrafArtVerb, 3), G(GrafArtVerb2, 5), true, "p320", "Stuecke: s2163 3 s1379 5"},
        {G(GrafArtFeuer, 3), G(GrafArtFeuer, 5), true, "p1072", "p2243: s2163 3 s1379 5"},
        {G(GrafArtRaum, 3), G(GrafArtRaum, 5), false, "", "s2163 3 s1379 5"},
        {G(GrafArtFeuer, 4), G(GrafArtRaum, 2), false, "p2243 4", ""}, // its own room
        {G(GrafArtFeuer, 4), G(GrafArtRaum, 1), true, "p2243 4", "p991"},
        {G(GrafArtFeuer, 4), G(GrafArtEbene, 2), true, "p2243 4", "p1013"},
        {G(GrafArtSchornstein, 1), G(GrafArtFeuer, 2), false, "", ""},
        {G(GrafArtVerb, 4), G(GrafArtVerb, 4), false, "", ""}, // on itself
    };
    for (const Fall& f : faelle) {
        // The outputs start with the opposite answer and with "x", so a path that leaves one of
        // them unwritten fails, refusals included.
        bool erlaubt = !f.erlaubt;
        std::string detail = "x", titel = "x";
        EXPECT_EQ(f_GrafAblegenPruefen(f.quelle, f.ziel, erlaubt, detail, titel), f.erlaubt)
            << int(f.quelle.Art) << "->" << int(f.ziel.Art);
        EXPECT_EQ(erlaubt, f.erlaubt);
        EXPECT_EQ(detail, f.detail) << int(f.quelle.Art) << "->" << int(f.ziel.Art);
        EXPECT_EQ(titel, f.titel) << int(f.quelle.Art) << "->" << int(f.ziel.Art);
    }
}

TEST_F(Ablegen, WithOneApplianceNothingIsOfferedOrDone) {
    Anlage(1);
    ASSERT_TRUE(f_IstEFB());
    bool erlaubt = true;
    std::string detail, titel;
    EXPECT_FALSE(f_GrafAblegenPruefen(G(GrafArtVerb, 1), G(GrafArtVerb, 2), erlaubt, detail, titel));
    EXPECT_TRUE(detail.empty() && titel.empty());
    const TE2B vorher = EDaten->E2B;
    // Called directly, without regard to the refusal above: the execution must refuse by itself.
    // It takes the title before the detail, the check the detail before the title; both are
    // strings, so the compiler does not notice a swap.
    P_GrafAblegenAusfuehren(G(GrafArtVerb, 1), G(GrafArtVerb, 2), titel, detail);
    EXPECT_EQ(Texte(EDaten->E2B.VManES), Texte(vorher.VManES));
    EXPECT_TRUE(titel.empty());
    EXPECT_EQ(Verworfen, 0);
}

TEST_F(Ablegen, AConnectingPieceDroppedOnAnotherSharesItsRecordAndTheListSelectsIt) {
    FensterAnlegen();
    Registrieren({80});
    std::vector<int> gewaehlt;
    // Notes the argument of each build of the list page. The last entry belongs to the display
    // that follows the drop and must be the target, 5, not the dragged piece, 3.
    Bauplaene()[80] = [&](TzqForm*) { gewaehlt.push_back(SeitenArg1); };
    P_ZeigeSeite(80, false, false, nullptr, 0, -1, -1, -1);
    ergebnis0->Show();
    P_ZeigeSeite(80, false, false, nullptr, 0, -1, -1, -1);
    ASSERT_TRUE(liste->Visible());

    std::string titel, detail;
    P_GrafAblegenAusfuehren(G(GrafArtVerb, 3), G(GrafArtVerb2, 5), titel, detail);
    EXPECT_EQ(f_VManSatz(5), f_VManSatz(3));
    EXPECT_NE(f_VManSatz(4), f_VManSatz(3));
    EXPECT_EQ(titel, "p1544");
    EXPECT_EQ(detail, "p481");
    EXPECT_EQ(gewaehlt.back(), 5);
    EXPECT_EQ(Verworfen, 1);
    EXPECT_FALSE(ergebnis0->Visible());
}

TEST_F(Ablegen, AHeatGeneratorDroppedOnAnotherRoomMovesThereWithItsLevel) {
    // Selects the room that the drop empties. Once 4 and 5 have joined 1 to 3, a selection of 2
    // would point past the last room.
    EDaten->LvbAuswahl.Nr = 2;
    std::string titel, detail;
    P_GrafAblegenAusfuehren(G(GrafArtFeuer, 4), G(GrafArtRaum, 1), titel, detail);
    EXPECT_EQ(f_RaumSatzDesFeuers(4), f_RaumSatzDesFeuers(1));
    EXPECT_EQ(f_RaumSatzDesFeuers(5), f_RaumSatzDesFeuers(1)); // all of a level in one room
    EXPECT_TRUE(titel.empty());
    EXPECT_EQ(Verworfen, 1);
    // The selected room cannot lie beyond the rooms left.
    EXPECT_LE(EDaten->LvbAuswahl.Nr, f_AnzahlAufstellraeume());
}

TEST_F(Ablegen, AGeneratorInNoRoomDroppedOnALevelChangesNothing) {
    TE2B& e = EDaten->E2B;
    e.WARaumES[1].Text.clear();
    e.WARaumES[2].Text.clear();
    e.WARaumEN = 0;
    // Records are numbered from 1, so -1 stands for "in no room" and must never serve as an index
    // into the list.
    ASSERT_EQ(f_RaumSatzDesFeuers(4), -1);
    const TE2B vorher = e;
    std::string titel, detail;
    P_GrafAblegenAusfuehren(G(GrafArtFeuer, 4), G(GrafArtEbene, 2), titel, detail);
    EXPECT_EQ(Texte(e.WARaumES), Texte(vorher.WARaumES));
    EXPECT_EQ(e.WARaumEN, 0);
    EXPECT_EQ(Verworfen, 0);
}

TEST_F(Ablegen, AChimneySectionDroppedOnAHeatGeneratorChangesNothing) {
    const TE2B vorher = EDaten->E2B;
    std::string titel, detail;
    P_GrafAblegenAusfuehren(G(GrafArtSchornstein, 1), G(GrafArtFeuer, 2), titel, detail);
    EXPECT_EQ(Texte(EDaten->E2B.SManES), Texte(vorher.SManES));
    EXPECT_EQ(Texte(EDaten->E2B.WerzES), Texte(vorher.WerzES));
    EXPECT_EQ(Verworfen, 0);
}

TEST_F(Ablegen, CtrlClickGivesAnElementItsOwnRecordAndTheOthersAnotherOne) {
    TE2B& e = EDaten->E2B;
    e.WerzES[1].Text = E({1, 2, 3});
    e.WerzES[2].Text = E({4});
    e.WerzES[3].Text = E({5});
    // The setup left 4 and 5 on records of the same number. Without clearing these, both
    // generators would be on two records at once.
    e.WerzES[4].Text.clear();
    e.WerzES[5].Text.clear();
    e.WerzEN = 3;
    ASSERT_EQ(f_WerzSatz(2), f_WerzSatz(1));
    P_GrafElementEinordnen(G(GrafArtFeuer, 2));
    // The record is looked up through its element rather than by a fixed number, because the tidy
    // may renumber the records.
    EXPECT_EQ(P_WerzSatzElemente(f_WerzSatz(2)), E({2}));
    // The tidy puts the two left behind on a new record; nobody is without one.
    for (int a = 1; a <= 5; ++a)
        EXPECT_GE(f_WerzSatz(a), 1) << a;
    EXPECT_NE(f_WerzSatz(1), f_WerzSatz(2));
    EXPECT_NE(f_WerzSatz(3), f_WerzSatz(2));
    // Three records become four: {1,2,3}, {4}, {5} turn into 2 alone, 1 and 3 together, and 4 and
    // 5 each on their own as before.
    EXPECT_EQ(EDaten->E2B.WerzEN, 4);
    // An element kind without records is left alone.
    const TE2B vorher = e;
    P_GrafElementEinordnen(G(GrafArtRaum, 1));
    EXPECT_EQ(Texte(e.WARaumES), Texte(vorher.WARaumES));
}

} // namespace
} // namespace ofenix::testing
