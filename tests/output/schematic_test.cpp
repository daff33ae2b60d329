// The schematic of the flue system on projects of one and of two gas boilers as a user
// enters them: where each element lies on the drawing panel, which element a click at a
// point hits, the labels and highlights the element pictures draw, mirroring, the pool
// bounds, the tree option and the trees of the background.
#include "tests/output/graphic_fixture.h"

#include "components/system_concept.h"
#include "model/element_assignment.h"
#include "model/element_numbering.h"
#include "ui/framework/graphics_tree.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

using namespace ofenix;
using namespace ofenix::testing;

namespace {

// An element picture on the drawing panel: pool, member, element number, page, rectangle.
struct TLage {
    int art, i, nr, seite, links, oben, breite, hoehe;
    bool operator==(const TLage&) const = default;
};

std::string Text(const TLage& l) {
    char s[128];
    std::snprintf(s, sizeof s, "{%d, %d, %d, %d, %d, %d, %d, %d}", l.art, l.i, l.nr, l.seite, l.links, l.oben,
                  l.breite, l.hoehe);
    return s;
}

// Every shown element picture in pool order.
std::vector<TLage> Gezeigt(const TGrafForm& f) {
    std::vector<TLage> out;
    for (std::uint8_t art = 1; art <= GrafPoolAnzahl; ++art)
        for (int i = 1; i <= f_GrafPoolGroesse(art); ++i)
            if (const TGrafImage* b = f.Bild(art, i); b->Visible())
                out.push_back({art, i, b->Nummer, b->Seite, b->Left(), b->Top(), b->Width(), b->Height()});
    return out;
}

void LagenPruefen(const TGrafForm& f, const std::vector<TLage>& soll) {
    const std::vector<TLage> ist = Gezeigt(f);
    std::string a, b;
    for (const TLage& l : ist)
        a += Text(l) + "\n";
    for (const TLage& l : soll)
        b += Text(l) + "\n";
    EXPECT_EQ(a, b);
}

// The element picture a click at a point of the drawing panel reaches.
std::pair<int, int> Treffer(const TGrafForm& f, int x, int y) {
    const auto* b = dynamic_cast<const TGrafImage*>(f.Zeichenflaeche->ControlAtPos({x, y}, false, false));
    return b ? std::pair{int{b->Art}, b->Nummer} : std::pair{0, 0};
}

// The code characters an element picture writes, with the colour of its label box.
std::vector<std::string> Beschriftungen(const std::vector<std::string>& log) {
    std::vector<std::string> out;
    std::string box;
    for (const std::string& z : log) {
        if (z.rfind("Rectangle ", 0) == 0 && z.find("pen #FFFFFF") != std::string::npos)
            box = z.substr(z.find("brush ") + 6);
        if (z.rfind("TextOut ", 0) == 0) {
            const auto a = z.find('"'), e = z.find('"', a + 1);
            out.push_back(z.substr(a + 1, e - a - 1) + " " + box);
        }
    }
    return out;
}

} // namespace

// Hand layout after the fixed rules: one level at y 70, storey height 150, the head at 314,
// the drawing 281 x 393 (panel y = 392 - y); the boiler at x 80, its connecting piece from the
// middle of its height (25) up to the level, the collecting section from 60 to the boiler's
// piece, the room's click targets at the right-hand edge 240.
TEST_F(GrafikTest, EinKesselLage) {
    Anlage(1);
    EXPECT_EQ(graf->Zeichenflaeche->Width(), 281);
    EXPECT_EQ(graf->Zeichenflaeche->Height(), 393);
    EXPECT_EQ(EbeneY[1], 70);
    EXPECT_EQ(EbeneY[0], 314);
    EXPECT_EQ(AbschnittH[0], 70);
    EXPECT_EQ(AbschnittH[1], 224);
    LagenPruefen(*graf, {
                            {GrafPoolHaus, 1, 0, 29, 10, -1, 271, 393},
                            {GrafPoolMuendung, 1, 0, 39, 10, 38, 50, 24},
                            {GrafPoolKopf, 1, 0, 39, 10, 58, 50, 20},
                            {GrafPoolFuss, 1, 0, 97, 10, 322, 50, 70},
                            {GrafPoolSchornstein, 1, 1, 97, 10, 78, 50, 224},
                            {GrafPoolEinmuendung, 1, 1, 95, 10, 302, 50, 20},
                            {GrafPoolSammelVerb, 1, 1, 81, 60, 302, 31, 20},
                            {GrafPoolAnschlussVerb, 1, 1, 81, 90, 322, 20, 45},
                            {GrafPoolBogen, 1, 1, 81, 90, 302, 20, 20},
                            {GrafPoolFeuer, 1, 1, 58, 80, 343, 40, 50},
                            {GrafPoolRaum, 1, 1, 47, 10, 242, 271, 150},
                            {GrafPoolRaumUnten, 1, 1, 47, 240, 284, 40, 108},
                            {GrafPoolRaumOben, 1, 1, 47, 240, 248, 40, 39},
                        });
}

// Two boilers on one level of kind S: position 1 (boiler 2) at x 80, boiler 1 40 to the
// right; two collecting sections (the second between the boilers) and two junctions, the
// far one the last of its level.
TEST_F(GrafikTest, ZweiKesselLage) {
    Anlage(2);
    EXPECT_EQ(graf->Zeichenflaeche->Width(), 281);
    EXPECT_EQ(graf->Zeichenflaeche->Height(), 393);
    LagenPruefen(*graf, {
                            {GrafPoolHaus, 1, 0, 29, 10, -1, 271, 393},
                            {GrafPoolMuendung, 1, 0, 39, 10, 38, 50, 24},
                            {GrafPoolKopf, 1, 0, 39, 10, 58, 50, 20},
                            {GrafPoolFuss, 1, 0, 97, 10, 322, 50, 70},
                            {GrafPoolSchornstein, 1, 1, 97, 10, 78, 50, 224},
                            {GrafPoolEinmuendung, 1, 1, 95, 10, 302, 50, 20},
                            {GrafPoolSammelVerb, 1, 4, 81, 60, 302, 31, 20},
                            {GrafPoolSammelVerb, 2, 3, 81, 110, 302, 20, 20},
                            {GrafPoolAnschlussVerb, 1, 2, 81, 90, 322, 20, 45},
                            {GrafPoolAnschlussVerb, 2, 1, 81, 130, 322, 20, 45},
                            {GrafPoolKnoten, 1, 3, 95, 90, 302, 20, 20},
                            {GrafPoolKnoten, 2, 2, 95, 130, 302, 20, 20},
                            {GrafPoolFeuer, 1, 2, 58, 80, 343, 40, 50},
                            {GrafPoolFeuer, 2, 1, 58, 120, 343, 40, 50},
                            {GrafPoolRaum, 1, 1, 47, 10, 242, 271, 150},
                            {GrafPoolRaumUnten, 1, 1, 47, 240, 284, 40, 108},
                            {GrafPoolRaumOben, 1, 1, 47, 240, 248, 40, 39},
                        });
}

// Later pictures lie on top: a click reaches the topmost picture at the point.
TEST_F(GrafikTest, TrefferAmPunkt) {
    struct Fall {
        int kessel, x, y, art, nr;
    };
    const Fall faelle[] = {
        {1, 35, 65, GrafPoolKopf, 0},           {1, 35, 45, GrafPoolMuendung, 0},
        {1, 35, 200, GrafPoolSchornstein, 1},   {1, 35, 310, GrafPoolEinmuendung, 1},
        {1, 35, 350, GrafPoolFuss, 0},          {1, 70, 310, GrafPoolSammelVerb, 1},
        {1, 95, 310, GrafPoolBogen, 1},         {1, 95, 330, GrafPoolAnschlussVerb, 1},
        {1, 100, 360, GrafPoolFeuer, 1},        {1, 260, 300, GrafPoolRaumUnten, 1},
        {1, 260, 285, GrafPoolRaumOben, 1},     {1, 200, 300, GrafPoolRaum, 1},
        {1, 200, 100, GrafPoolHaus, 0},         {1, 5, 100, 0, 0},
        {2, 95, 310, GrafPoolKnoten, 3},        {2, 135, 310, GrafPoolKnoten, 2},
        {2, 115, 310, GrafPoolSammelVerb, 3},   {2, 70, 310, GrafPoolSammelVerb, 4},
        {2, 95, 330, GrafPoolAnschlussVerb, 2}, {2, 135, 330, GrafPoolAnschlussVerb, 1},
        {2, 100, 360, GrafPoolFeuer, 2},        {2, 140, 360, GrafPoolFeuer, 1},
    };
    int kessel = 0;
    for (const Fall& f : faelle) {
        if (f.kessel != kessel) Anlage(kessel = f.kessel);
        SCOPED_TRACE(std::to_string(f.kessel) + " boilers at " + std::to_string(f.x) + "," +
                     std::to_string(f.y));
        EXPECT_EQ(Treffer(*graf, f.x, f.y), std::make_pair(f.art, f.nr));
    }
}

// Mirrored, every element's left edge is drawing width - x + 9 - (width - 1).
TEST_F(GrafikTest, SpiegelungSetztJedesElementGegenueber) {
    Anlage(2);
    const std::vector<TLage> gerade = Gezeigt(*graf);
    UserCfg.GrafikSpiegeln.Wert = 2;
    P_GrafikNeuZeichnen();
    const std::vector<TLage> gespiegelt = Gezeigt(*graf);
    ASSERT_EQ(gespiegelt.size(), gerade.size());
    for (std::size_t k = 0; k < gerade.size(); ++k) {
        TLage soll = gerade[k];
        soll.links = 281 - gerade[k].links + 9 - (gerade[k].breite - 1);
        EXPECT_EQ(Text(gespiegelt[k]), Text(soll));
    }
}

// The drawing of each element picture, recorded: the labels by kind and code character in
// their box colours, as the page on screen lists its kinds, and in black for the two sides
// of the printout.
TEST_F(GrafikTest, ZeichnungsprotokollMitBeschriftungen) {
    Anlage(2);
    std::map<const TGrafImage*, std::vector<std::string>> logs;
    for (std::uint8_t art = 1; art <= GrafPoolAnzahl; ++art)
        for (int i = 1; i <= f_GrafPoolGroesse(art); ++i)
            if (TGrafImage* b = graf->Bild(art, i); b->Visible())
                vcl::testing::RecordCanvas(b->Canvas(), &logs[b]);
    const auto zeichnen = [&] {
        for (auto& [bild, log] : logs)
            log.clear();
        P_GrafikNeuZeichnen();
        std::map<std::string, std::multiset<std::string>> out; // pool and member -> labels
        for (const auto& [bild, log] : logs)
            for (const std::string& b : Beschriftungen(log))
                out[std::to_string(bild->Art) + "/" + std::to_string(bild->Nummer)].insert(b);
        return out;
    };
    using Soll = std::map<std::string, std::multiset<std::string>>;

    EXPECT_EQ(zeichnen(), Soll{}) << "numbers are off";
    // Every picture shown is painted anew: 17 of them, each cleared first.
    int geleert = 0;
    for (const auto& [bild, log] : logs)
        geleert += !log.empty() && log.front().rfind("FillRect 0,0", 0) == 0 &&
                   log.front().find("#A0A0A0") != std::string::npos;
    EXPECT_EQ(geleert, 17);
    EXPECT_EQ(Gezeigt(*graf).size(), 17u);

    AktComData0.DispGrafikNummern.Wert = 2;
    EXPECT_EQ(zeichnen(), Soll{}) << "no current form";
    AktDatenForm = daten0;
    daten0->Seite = 58;
    AblaTab[58].Modus = "EsvWkr";
    const std::string rot = "#D84940", gruen = "#99C28F";
    const Soll alle{
        {"7/1", {"1 " + gruen}},                            // entry node, E of 4
        {"8/4", {"4 " + rot}},    {"8/3", {"3 " + rot}},    // collecting sections
        {"9/2", {"2 " + rot}},    {"9/1", {"1 " + rot}},    // appliance pieces
        {"10/3", {"3 " + gruen}}, {"10/2", {"2 " + gruen}}, // junctions
        {"12/2", {"2 " + rot}},   {"12/1", {"1 " + rot}},   // heat generators
    };
    EXPECT_EQ(zeichnen(), alle);

    // The page's letters decide, in either case; a page without W shows no heat generators.
    AblaTab[58].Modus = "ESVKR";
    Soll ohneW = alle;
    ohneW.erase("12/2");
    ohneW.erase("12/1");
    EXPECT_EQ(zeichnen(), ohneW);

    const auto schwarz = [](Soll s, std::initializer_list<const char*> weg) {
        for (const char* k : weg)
            s.erase(k);
        for (auto& [k, v] : s) {
            std::multiset<std::string> neu;
            for (std::string t : v)
                neu.insert(t.substr(0, t.find(' ')) + " #000000");
            v = neu;
        }
        return s;
    };
    GrafikDruckModus = 1;
    EXPECT_EQ(zeichnen(), schwarz(alle, {"8/4", "8/3", "9/2", "9/1"}));
    GrafikDruckModus = 2;
    EXPECT_EQ(zeichnen(), schwarz(alle, {"7/1", "10/3", "10/2", "12/2", "12/1"}));
}

// The heat generator shows the picture of its kind, the open fireplace included.
TEST_F(GrafikTest, JedeFeuerstaetteZeigtIhrBild) {
    Anlage(1);
    TGrafImage* feuer = graf->Bild(12, 1);
    ASSERT_TRUE(feuer->Visible());
    std::vector<std::string> log;
    vcl::testing::RecordCanvas(feuer->Canvas(), &log);
    for (const std::int32_t kategorie : {41, 80, 100}) {
        SCOPED_TRACE(kategorie);
        EDaten->WerzE[1].Kategorie.Nr = kategorie;
        log.clear();
        P_GrafikNeuZeichnen();
        EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& z) { return z.rfind("Draw ", 0) == 0; }),
                  1);
    }
}

TEST_F(GrafikTest, EinKesselOhneBeschriftung) {
    Anlage(1);
    AktComData0.DispGrafikNummern.Wert = 2;
    AktDatenForm = daten0;
    daten0->Seite = 58;
    std::vector<std::string> log;
    for (const TLage& l : Gezeigt(*graf))
        vcl::testing::RecordCanvas(graf->Bild(l.art, l.i)->Canvas(), &log);
    P_GrafikNeuZeichnen();
    // One of each kind tells nothing by a number; only the entry node, one of two nodes,
    // carries its number.
    EXPECT_EQ(Beschriftungen(log), std::vector<std::string>{"1 #99C28F"});
}

// The page on the data window edits heat-generator record 1: both boilers use it and are
// filled in the highlight colour; the printout never highlights.
TEST_F(GrafikTest, MarkerFaerbtDieBearbeitetenElemente) {
    Anlage(2);
    int satz = 1;
    GrafikDienste().AktWerzSatz = [&] { return satz; };
    daten0->Seite = 58;
    daten0->Show();
    std::map<int, std::vector<std::string>> logs;
    for (int i = 1; i <= 2; ++i)
        vcl::testing::RecordCanvas(graf->Bild(GrafPoolFeuer, i)->Canvas(), &logs[i]);
    const auto markiert = [&] {
        for (auto& [i, log] : logs)
            log.clear();
        P_GrafikNeuZeichnen();
        std::vector<bool> out;
        for (auto& [i, log] : logs)
            out.push_back(std::any_of(log.begin(), log.end(), [](const std::string& z) {
                return z.rfind("Rectangle", 0) == 0 && z.find("brush #F96F73") != std::string::npos;
            }));
        return out;
    };
    EXPECT_EQ(markiert(), (std::vector<bool>{false, false})) << "marker off";
    AktComData0.DispGrafikMarker.Wert = 2;
    EXPECT_EQ(markiert(), (std::vector<bool>{true, true}));
    satz = 2;
    EXPECT_EQ(markiert(), (std::vector<bool>{false, false}));
    satz = 1;
    GrafikDruckModus = 1;
    EXPECT_EQ(markiert(), (std::vector<bool>{false, false})) << "printout";
    GrafikDruckModus = 0;
    daten0->Seite = 97;
    EXPECT_EQ(markiert(), (std::vector<bool>{false, false})) << "chimney page";
}

// More chimney sections than the pool holds: the drawing stops at the pool.
TEST_F(GrafikTest, AbschnitteJenseitsDesPoolsBleibenWeg) {
    Anlage(1);
    EDaten->KonzepE.SchoSubAbs.Nr = 40;
    P_GrafikNeuZeichnen();
    int abschnitte = 0;
    for (const TLage& l : Gezeigt(*graf))
        abschnitte += l.art == GrafPoolSchornstein;
    EXPECT_EQ(abschnitte, 33);
    EXPECT_EQ(AbschnittH[1], 224 / 40 + 1);
}

// Without an entry level only the building stands.
TEST_F(GrafikTest, OhneEbeneNurDasGebaeude) {
    Anlage(2);
    EDaten->KonzepE.xAnzE.Nr = 0;
    ASSERT_EQ(f_AnzahlEbenen(), 0);
    P_GrafikNeuZeichnen();
    const std::vector<TLage> ist = Gezeigt(*graf);
    ASSERT_EQ(ist.size(), 1u);
    EXPECT_EQ(ist[0].art, GrafPoolHaus);
}

// The tree option shows the element tree and leaves the drawing as it was; switching it off
// hides the tree and draws again.
TEST_F(GrafikTest, BaumStattZeichnung) {
    TGrafTreeView* baum = P_GrafBaumErzeugen(graf);
    Anlage(1);
    const std::vector<TLage> vorher = Gezeigt(*graf);
    AktComData0.DispGrafikTree.Wert = 2;
    calctest::P_Kesselanlage(2);
    P_GrafikNeuZeichnen();
    EXPECT_TRUE(baum->Visible());
    EXPECT_EQ(Gezeigt(*graf), vorher);
    AktComData0.DispGrafikTree.Wert = 1;
    P_GrafikNeuZeichnen();
    EXPECT_FALSE(baum->Visible());
    EXPECT_EQ(Gezeigt(*graf).size(), 17u);
}

// Nothing is drawn in the automatic modes or while the import holds the drawing.
TEST_F(GrafikTest, KeinNeuzeichnenOhneFensterbetrieb) {
    Anlage(1);
    const std::vector<TLage> einKessel = Gezeigt(*graf);
    calctest::P_Kesselanlage(2);
    ZeichnenAngehalten = true;
    P_GrafikNeuZeichnen();
    EXPECT_EQ(Gezeigt(*graf), einKessel);
    ZeichnenAngehalten = false;
    InteraktiverModus = false;
    P_GrafikNeuZeichnen();
    EXPECT_EQ(Gezeigt(*graf), einKessel);
    InteraktiverModus = true;
    P_GrafikNeuZeichnen();
    EXPECT_EQ(Gezeigt(*graf).size(), 17u);
}

// The trees of the background strip are the same on every run: the generator seeded with 4.
TEST_F(GrafikTest, BaeumeWachsenImmerGleich) {
    TGrafZufall z{4};
    EXPECT_EQ(z.Ziehen(40), 5);
    EXPECT_EQ(z.Ziehen(80), 28);
    ProgrammStartet = true;
    Anlage(1);
    const struct {
        int stamm[4], krone[4];
    } soll[] = {{{51, 88, 2, 112}, {10, 46, 85, 85}},
                {{113, 129, 2, 71}, {65, 80, 99, 99}},
                {{705, 65, 2, 135}, {666, 25, 81, 81}}};
    for (int i : {1, 2, 10}) {
        const auto& b = graf->Baeume[i];
        const auto& s = soll[i == 10 ? 2 : i - 1];
        ASSERT_NE(b.Stamm, nullptr);
        EXPECT_EQ((std::vector<int>{b.Stamm->Left(), b.Stamm->Top(), b.Stamm->Width(), b.Stamm->Height()}),
                  (std::vector<int>(s.stamm, s.stamm + 4)))
            << i;
        EXPECT_EQ((std::vector<int>{b.Krone->Left(), b.Krone->Top(), b.Krone->Width(), b.Krone->Height()}),
                  (std::vector<int>(s.krone, s.krone + 4)))
            << i;
    }
    EXPECT_EQ(graf->Baeume[1].Krone->Brush().Color(), FarbeGrafikStufe40); // colour 4
}

// A window smaller than the drawing scrolls: the bottom of the picture, with the ground strip,
// is in view; the trees' strip stands right of the drawing on the ground.
TEST_F(GrafikTest, KleinesFensterZeigtDenBodenDerZeichnung) {
    graf->SetConstraints(0, 0);
    graf->SetBounds(0, 0, 240, 300);
    Anlage(1);
    const int CH = graf->ClientHeight();
    ASSERT_LT(CH, 393 + 16);
    EXPECT_TRUE(graf->VertScrollBar().Visible());
    EXPECT_EQ(graf->VertScrollBar().Range(), 393 + 16);
    EXPECT_TRUE(graf->HorzScrollBar().Visible());
    EXPECT_EQ(graf->HorzScrollBar().Range(), 281);
    EXPECT_EQ(graf->Zeichenflaeche->Top(), CH - 393 - 16);
    EXPECT_EQ(graf->Boden->Top(), CH - 16);
    EXPECT_EQ(graf->Boden->Height(), 16);
    EXPECT_EQ(graf->Hintergrund->Left(), graf->Zeichenflaeche->Left() + 281);
    EXPECT_EQ(graf->Hintergrund->Top(), CH - 216);

    // Large enough: no scroll bars, the drawing stands on the ground at the bottom.
    graf->SetBounds(0, 0, 700, 700);
    const int CH2 = graf->ClientHeight();
    EXPECT_FALSE(graf->VertScrollBar().Visible());
    EXPECT_FALSE(graf->HorzScrollBar().Visible());
    EXPECT_EQ(graf->Zeichenflaeche->Top(), CH2 - 393 - 16);
    EXPECT_EQ(graf->Zeichenflaeche->Left(), 0);
}

// Tooltips: a title, an almost empty line, then the element's data; with the hints off only
// the note of a device in the element remains, after its blank line.
TEST_F(GrafikTest, Tooltips) {
    Anlage(1);
    TKonzepE& k = EDaten->KonzepE;
    k.NLVVorh.Wert = 2;
    k.NLV.EinbauOrt.Nr = 2;
    k.NLV.EinbauAbsNr.Nr = 1;
    P_GrafikNeuZeichnen();
    const std::string nlv = f_TextMehrzahl(Tst[1413]);
    const std::string abschnitt = graf->Bild(GrafPoolSchornstein, 1)->Hint();
    EXPECT_EQ(abschnitt.rfind("#G0   ", 0), 0u) << abschnitt;
    EXPECT_NE(abschnitt.find("\r\n    \r\n"), std::string::npos) << abschnitt;
    EXPECT_EQ(abschnitt.substr(abschnitt.size() - nlv.size() - 5), "\r\n   " + nlv);
    EXPECT_EQ(graf->Haus->Hint().substr(0, 3 + 3 + f_TextMehrzahl(Tst[2058]).size()),
              "#G0   " + f_TextMehrzahl(Tst[2058]));

    UserCfg.GrafikHints.Wert = 1;
    P_GrafikNeuZeichnen();
    EXPECT_EQ(graf->Bild(GrafPoolSchornstein, 1)->Hint(), "#G0    \r\n   " + nlv);
    EXPECT_EQ(graf->Haus->Hint(), "#G0");
    EXPECT_EQ(graf->Bild(GrafPoolFeuer, 1)->Hint(), "#G0");
}

// Two levels of one boiler each stand in two rooms, one storey (110) apart. A room record
// that lists no appliance (as a damaged file may hold) gets no height and no picture.
TEST_F(GrafikTest, ZweiEbenenUndLeererRaum) {
    calctest::P_Kesselanlage(1);
    EDaten->KonzepE.xAnzE.Nr = 2;
    P_GeschosseEinfuegen(1, 2);
    TE2B& e = EDaten->E2B;
    ASSERT_EQ(e.WARaumEN, 2);
    e.WARaumEN = 3;
    e.WARaumES[3].Text.clear();
    P_GrafikNeuZeichnen();
    EXPECT_EQ(EbeneY[1], 65);
    EXPECT_EQ(EbeneY[2], 175);
    EXPECT_EQ(EbeneY[0], 314);
    EXPECT_EQ(RaumUnten[3], 0);
    EXPECT_EQ(RaumOben[3], 0);
    std::map<int, int> raumBilder;
    for (const TLage& l : Gezeigt(*graf))
        if (l.art >= GrafPoolRaum && l.art <= GrafPoolRaumOben) {
            ++raumBilder[l.art];
            EXPECT_NE(l.nr, 3);
            EXPECT_GT(l.hoehe, 0);
            EXPECT_LE(l.hoehe, 393);
        }
    EXPECT_EQ(raumBilder,
              (std::map<int, int>{{GrafPoolRaum, 2}, {GrafPoolRaumUnten, 2}, {GrafPoolRaumOben, 2}}));
}
