// The calculation printout of a calculated one-boiler project: the blocks in their fixed
// order by scope, target and mode through registered section writers, page breaks between
// main blocks, the counting pass and the question before printing, fax routing lines, the
// text-target header, a failing writer, and the printout on the PDF printer.
#include "tests/output/calculated_fixture.h"

#include "calc/calc_services.h"
#include "calc/result_kinds.h"
#include "common/program_state.h"
#include "components/component_state.h"
#include "output/engine/result_tables.h"
#include "output/printout/printout_composer.h"
#include "output/printout/printout_writers.h"
#include "output/printout/section_frame.h"
#include "platform/rtl/strings.h"
#include "platform/vcl/clipboard.h"

#include <stdexcept>

namespace ofenix::testing {
namespace {

// Runs the composer with recording section writers in place of the standard ones, so a test can
// compare two things: the order of calls in `aufrufe`, and the lines, pages and footers that reach
// the printer log. The writer set, the user settings and the project data live outside the
// fixture. A test therefore changes them after SetUp and before it starts a printout.
class Printout : public CalculatedTest {
  protected:
    // The order matters: the standard writers and a reset state come first, then the recorders
    // replace the members they cover. Called the other way round, the standard set would wipe out
    // the recorders. In the print switches 1 means off and 2 means on.
    void SetUp() override {
        CalculatedTest::SetUp();
        P_AusdruckSchreiberStandard();
        P_AusdruckZustandZuruecksetzen();
        SchreiberProtokollieren();
        // The calculation printout alone; tests switch the other main blocks on.
        UserCfg.DruVBR.Wert = UserCfg.DruRUB.Wert = UserCfg.DruObT.Wert = 1;
    }
    // The recorders capture `this`, and the writer set outlives the test object. The standard
    // writers have to be back before the fixture is destroyed, or a later printout would call into
    // a dead object. The base class is torn down last, in reverse of SetUp.
    void TearDown() override {
        P_AusdruckSchreiberStandard();
        P_AusdruckZustandZuruecksetzen();
        AutomatikAuftrag = {};
        CalculatedTest::TearDown();
    }

    // Every writer writes `zeilen` lines under its name in the frame of a section (measured,
    // then drawn) and notes its call once.
    void SchreiberProtokollieren() {
        // A reference, not a copy: the assignments below change the shared set that the composer
        // calls.
        TAusdruckSchreiber& s = AusdruckSchreiber();
        // The name is noted before the two passes, so a section counts once even though its lines
        // are run through twice. A section also counts when it writes no lines.
        const auto block = [this](const std::string& name) {
            aufrufe.push_back(name);
            int& y = *aktY;
            // Letterhead and recipient stay inside their part of the first page, as real ones.
            const bool kopf = name == "Briefkopf" || name.rfind("EmpfaengerAdresse", 0) == 0;
            // Pass 1 measures and pass 2 draws, and f_BlockDurchgang decides whether the pass is
            // run at all. Both passes must write the same number of lines, or the page break
            // chosen from the measurement would not suit what is drawn.
            for (int pass = 1; pass <= 2; ++pass)
                if (f_BlockDurchgang(pass, y))
                    for (int i = 0; i < (kopf ? 1 : zeilen); ++i)
                        P_AusgabeZeile(y, name, false, false);
        };
        // Hands the caller's line position to `block` through the member `aktY`, because `block`
        // takes only the name. It must be set on each call, since the reference belongs to the
        // caller.
        const auto mit = [this, block](const std::string& name, int& y) {
            aktY = &y;
            block(name);
        };
        // Builds the name with its arguments, as the expected lists spell it: nr("Luftkanal", {1,
        // 2, 3}) gives "Luftkanal(1,2,3)". The first number follows the bracket directly, the
        // later ones get a comma. A bool arrives as 1 or 0.
        const auto nr = [](const char* name, std::initializer_list<int> werte) {
            std::string s = std::string(name) + "(";
            for (int w : werte)
                s += (s.back() == '(' ? "" : ",") + std::to_string(w);
            return s + ")";
        };
        // The writers copy `mit` and `nr`, because those locals end with this method. Parameters
        // left unnamed are not recorded, so the expected lists say nothing about their values.
        s.Titel = [=](int& y, bool) { mit("Titel", y); };
        s.Briefkopf = [=](int& y) { mit("Briefkopf", y); };
        s.EmpfaengerAdresse = [=](int& y, int n) { mit(nr("EmpfaengerAdresse", {n}), y); };
        s.DeckblattAnhang = [=](int& y) { mit("DeckblattAnhang", y); };
        s.Anhang = [=](int& y, int n) { mit(nr("Anhang", {n}), y); };
        s.TbqAnhang = [=](int& y, int n) { mit(nr("TbqAnhang", {n}), y); };
        s.Konzept = [=](int& y) { mit("Konzept", y); };
        s.KonzeptKurz = [=](int& y) { mit("KonzeptKurz", y); };
        s.Umgebung = [=](int& y, bool) { mit("Umgebung", y); };
        s.Waermeerzeuger = [=](int& y, int n, bool) { mit(nr("Waermeerzeuger", {n}), y); };
        s.Waermetauscher = [=](int& y, int n, bool) { mit(nr("Waermetauscher", {n}), y); };
        s.Wak = [=](int& y, int n, bool) { mit(nr("Wak", {n}), y); };
        s.Aufstellraum = [=](int& y, int n, bool) { mit(nr("Aufstellraum", {n}), y); };
        s.Luftkanal = [=](int& y, int raum, int kanal, const std::string&, int art) {
            mit(nr("Luftkanal", {raum, kanal, art}), y);
        };
        s.Abschnitt = [=](int& y, int a, bool) { mit(nr("Abschnitt", {a}), y); };
        s.AbschnittGeometrie = [=](int& y, int a, bool) { mit(nr("AbschnittGeometrie", {a}), y); };
        s.SchornsteinVerlauf = [=](int& y, int k) { mit(nr("SchornsteinVerlauf", {k}), y); };
        s.Muendung = [=](int& y) { mit("Muendung", y); };
        s.Knoten = [=](int& y, int n) { mit(nr("Knoten", {n}), y); };
        s.MuendungLage = [=](int& y, bool) { mit("MuendungLage", y); };
        s.SKV = [=](int& y) { mit("SKV", y); };
        s.AnlagenGrafik = [=](int& y, int) { mit("AnlagenGrafik", y); };
        s.Druckbedingungen = [=](int& y, bool art) { mit(nr("Druckbedingungen", {art}), y); };
        // `titel` becomes the third number: "ErgebnisTabelle(0,1,1)" is list 0, table 1 with its
        // title, "ErgebnisTabelle(0,0,0)" is list 0, table 0 without one.
        s.ErgebnisTabelle = [=](int& y, int a, int b, bool titel) {
            mit(nr("ErgebnisTabelle", {a, b, titel}), y);
        };
        s.Bemerkungen = [=](int& y) { mit("Bemerkungen", y); };
        s.Textvorlagen = [=](int& y) { mit("Textvorlagen", y); };
        s.VbrTitel = [=](int& y, bool) { mit("VbrTitel", y); };
        s.VbrRaumTitel = [=](int& y, int n, bool leer) { mit(nr("VbrRaumTitel", {n, leer}), y); };
        s.SZEntfaellt = [=](int& y, int n, int p) { mit(nr("SZEntfaellt", {n, p}), y); };
        s.SZRaumErgebnis = [=](int& y, int n, int p, int r) { mit(nr("SZRaumErgebnis", {n, p, r}), y); };
        s.LvbRaum = [=](int& y, int n, bool) { mit(nr("LvbRaum", {n}), y); };
        s.LvbFeuerstaetten = [=](int& y, int n, bool) { mit(nr("LvbFeuerstaetten", {n}), y); };
        s.Luftversorgung = [=](int& y, int n) { mit(nr("Luftversorgung", {n}), y); };
        // The bool is left out of the name, so the three numbers in "SZVerbund(1,1,1)" are n, p
        // and r.
        s.SZVerbund = [=](int& y, int n, int p, bool, int r) { mit(nr("SZVerbund", {n, p, r}), y); };
        s.LvbBemerkungen = [=](int& y, int n) { mit(nr("LvbBemerkungen", {n}), y); };
        s.RubTitel = [=](int& y, bool) { mit("RubTitel", y); };
        s.RubErgebnis = [=](int& y) { mit("RubErgebnis", y); };
        s.RubDiagramm = [=](int& y) { mit("RubDiagramm", y); };
        s.RubKennwerte = [=](int& y) { mit("RubKennwerte", y); };
        s.ObtTitel = [=](int& y, bool) { mit("ObtTitel", y); };
        s.ObtSkizzeBlock = [=](int& y) { mit("ObtSkizzeBlock", y); };
        s.ObtAufbau = [=](int& y) { mit("ObtAufbau", y); };
        s.ObtBemerkungen = [=](int& y) { mit("ObtBemerkungen", y); };
        s.ObtKennwerte = [=](int& y) { mit("ObtKennwerte", y); };
        // Not a section: it notes which program page the composer asks to show, in a list of its
        // own, so `aufrufe` holds section names alone.
        s.SeiteZeigen = [this](int seite) { seiten.push_back(seite); };
    }

    // Runs one printout that must succeed and returns the sections called. It clears the record
    // first, so a test can call it repeatedly. The target must be back at 0 afterwards, otherwise
    // the job was left open.
    std::vector<std::string> Erstellen(int ziel) {
        aufrufe.clear();
        // Starts as true so that the check for false below proves the composer has set it.
        bool abgebrochen = true;
        EXPECT_TRUE(f_AusdruckErstellen(ziel, "", abgebrochen));
        EXPECT_FALSE(abgebrochen);
        EXPECT_EQ(f_AusgabeZiel(), 0);
        return aufrufe;
    }

    // The sections of the one-boiler project with every project section, up to its junction.
    static std::vector<std::string> Projektabschnitte() {
        // Section 34 comes before section 1, so the order is not that of the numbers.
        return {"Umgebung",
                "Waermeerzeuger(1)",
                "Aufstellraum(1)",
                "Abschnitt(34)",
                "AbschnittGeometrie(34)",
                "Abschnitt(1)",
                "AbschnittGeometrie(1)",
                "SchornsteinVerlauf(1)",
                "Muendung",
                "Knoten(1)"};
    }
    // What a paged printout begins and ends with: letterhead and recipient address, the
    // steel-chimney attachment.
    static std::vector<std::string> Kopf() { return {"Briefkopf", "EmpfaengerAdresse(1)"}; }
    static std::vector<std::string> Ende() { return {"TbqAnhang(1)"}; }

    // A room with its combustion-air proof chosen and a result of proof 1 for network room 1.
    static void RaumMitNachweis() {
        // The value 2 means the proof is chosen. Only proof 1 gets a result, which is why the
        // expected lists hold "SZRaumErgebnis(1,1,1)" for it and "SZEntfaellt(1,2)" for proof 2.
        EDaten->LvbE[1].Vbrluftnachweis.Wert = 2;
        LvbErgebnisStatus[1] = 1;
        BDaten->LvbB[1].ErgebnisListe[1] = 1;
        BDaten->LvbB[1].Ergebnis[1][1] = 1;
    }

    // Points at the line position of the writer now running and is not owned. After that writer
    // returns it may dangle, so nothing but `block` should read it.
    int* aktY = nullptr;
    // Lines per section, read when a writer runs and not when it is registered, so a test can
    // still change it after SetUp. Letterhead and recipient ignore it and write one line.
    int zeilen = 1;
    // Cleared by Erstellen. Tests that start a printout by another way must clear it themselves or
    // the names add up.
    std::vector<std::string> aufrufe;
    // Pages passed to SeiteZeigen, in order. Several tests have a local `seiten` that hides this
    // member and holds a page count instead.
    std::vector<int> seiten;
};

// Joins the parts in the order given, so an expected list reads like the printout from top to
// bottom.
std::vector<std::string> Verkettet(std::initializer_list<std::vector<std::string>> teile) {
    std::vector<std::string> v;
    for (const auto& t : teile)
        v.insert(v.end(), t.begin(), t.end());
    return v;
}

TEST_F(Printout, TheCalculationBlockKeepsItsOrderInEveryScope) {
    // The expected lists hold for one room and the single variant "0". If the project of the
    // fixture changes, these two checks fail first and explain the differences that would follow.
    ASSERT_EQ(f_AnzahlAufstellraeume(), 1);
    ASSERT_EQ(P_VariantenFolge(), "0");
    const std::vector<std::string> schluss = {"Bemerkungen", "Textvorlagen", "TbqAnhang(1)"};
    const struct {
        int art;
        std::vector<std::string> erwartet;
        // Expected scope flags after the run. They build up with `art`: none for 0, the first for
        // 1, the first two for 2, all three for 3.
        bool umfang1, umfang2, umfang3;
    } faelle[] = {
        {0, Verkettet({Kopf(), {"Titel", "Konzept", "Muendung", "ErgebnisTabelle(0,0,1)"}, schluss}), false,
         false, false},
        {1, Verkettet({Kopf(), {"Titel", "KonzeptKurz", "Muendung", "ErgebnisTabelle(0,0,1)"}, schluss}),
         true, false, false},
        {2,
         Verkettet({Kopf(),
                    {"Titel", "Konzept"},
                    Projektabschnitte(),
                    {"MuendungLage", "ErgebnisTabelle(0,0,1)"},
                    schluss}),
         true, true, false},
        {3,
         Verkettet({Kopf(),
                    {"Titel", "Konzept"},
                    Projektabschnitte(),
                    {"MuendungLage", "Druckbedingungen(1)", "Druckbedingungen(0)", "ErgebnisTabelle(0,1,1)",
                     "ErgebnisTabelle(0,0,0)"},
                    schluss}),
         true, true, true},
    };
    // Scope 3 differs from scope 2 by the two Druckbedingungen sections and by a second result
    // table. The title goes to whichever table comes first, so there (0,1,1) carries it and
    // (0,0,0) does not.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.art);
        UserCfg.AusdruckArt.Nr = f.art;
        EXPECT_EQ(Erstellen(ZielZaehlen), f.erwartet);
        EXPECT_EQ(DruckUmfang1, f.umfang1);
        EXPECT_EQ(DruckUmfang2, f.umfang2);
        EXPECT_EQ(DruckUmfang3, f.umfang3);
    }
    // The schematic drawing when it is switched on.
    UserCfg.AusdruckArt.Nr = 0;
    UserCfg.DruGrafik.Wert = 2;
    const std::vector<std::string> mitGrafik = Erstellen(ZielZaehlen);
    // Only the presence of the drawing is checked, not its place among the sections.
    EXPECT_NE(std::find(mitGrafik.begin(), mitGrafik.end(), "AnlagenGrafik"), mitGrafik.end());
}

TEST_F(Printout, MainBlocksBeginOnPagesOfTheirOwn) {
    // The combustion-air, soot-fire and outlet blocks get their data here, and their switches are
    // turned on three lines further down.
    RaumMitNachweis();
    RubErgebnis[1] = 1;
    EDaten->ObTE.TObf.Wert = 60;
    UserCfg.DruVBR.Wert = UserCfg.DruRUB.Wert = UserCfg.DruObT.Wert = 2;
    UserCfg.AusdruckArt.Nr = 0;
    // Four main blocks on four pages: the closing TbqAnhang(1) starts no page of its own but
    // follows the outlet block on the last one.
    EXPECT_EQ(
        Erstellen(ZielDrucker),
        Verkettet({Kopf(),
                   {"Titel", "Konzept", "Muendung", "ErgebnisTabelle(0,0,1)", "Bemerkungen", "Textvorlagen",
                    "VbrRaumTitel(1,0)", "SZRaumErgebnis(1,1,1)", "SZEntfaellt(1,2)", "RubTitel",
                    "RubErgebnis", "RubDiagramm", "ObtTitel", "ObtSkizzeBlock", "ObtAufbau"},
                   Ende()}));
    // Calculation, combustion-air proof, soot fire and outlet each on its own page, each page
    // with its footer; the first below the address window, the others at the top.
    EXPECT_EQ(GedrucktSeiten(), 4);
    EXPECT_EQ(Fusszeilen().size(), 4u);
    const auto titel = Finde("Titel");
    ASSERT_TRUE(titel);
    EXPECT_EQ(titel->y, DruCtrl.Oben1Y);
    for (const char* erster : {"VbrRaumTitel(1,0)", "RubTitel", "ObtTitel"}) {
        const auto t = Finde(erster);
        ASSERT_TRUE(t) << erster;
        EXPECT_EQ(t->y, DruCtrl.ObenY) << erster;
    }

    // Without the calculation printout the combustion-air proof is the first block: it
    // starts on the first page.
    UserCfg.DruDIN.Wert = 1;
    // With the calculation, soot fire and outlet off, the combustion-air proof is the one main
    // block left on.
    UserCfg.DruRUB.Wert = 1;
    UserCfg.DruObT.Wert = 1;
    // Drops the record of the first job, so that the page count and the text search below concern
    // the second job alone.
    vcl::testing::ClearPrinterLog();
    // Index 2 because the letterhead and the recipient address take 0 and 1. With `at` a list that
    // is too short throws instead of being read past its end.
    EXPECT_EQ(Erstellen(ZielDrucker).at(2), "VbrRaumTitel(1,0)");
    EXPECT_EQ(GedrucktSeiten(), 1);
    EXPECT_EQ(Finde("VbrRaumTitel(1,0)")->y, DruCtrl.Oben1Y);
}

TEST_F(Printout, TheCombustionAirBlockWithDetails) {
    RaumMitNachweis();
    UserCfg.DruDIN.Wert = 1;
    UserCfg.DruVBR.Wert = 2;
    // Scope 2 adds the sections from LvbRaum to LvbBemerkungen. With scope 0 the same room gives
    // just its title and the two proof results, as the test above shows.
    UserCfg.AusdruckArt.Nr = 2;
    EXPECT_EQ(
        Erstellen(ZielZaehlen),
        Verkettet({Kopf(),
                   {"VbrRaumTitel(1,0)", "SZRaumErgebnis(1,1,1)", "SZEntfaellt(1,2)", "LvbRaum(1)",
                    "LvbFeuerstaetten(1)", "Luftversorgung(1)", "SZVerbund(1,1,1)", "LvbBemerkungen(1)"},
                   Ende()}));
    // A room whose proof is not chosen stays out, and so does one without a result.
    EDaten->LvbE[1].Vbrluftnachweis.Wert = 1;
    // The switch is still on, so the job runs and writes its head and its end, although no room
    // qualifies.
    EXPECT_EQ(Erstellen(ZielZaehlen), Verkettet({Kopf(), Ende()}));
    // The choice is restored before the result is taken away, so that the missing result alone
    // keeps the room out.
    EDaten->LvbE[1].Vbrluftnachweis.Wert = 2;
    LvbErgebnisStatus[1] = 0;
    EXPECT_EQ(Erstellen(ZielZaehlen), Verkettet({Kopf(), Ende()}));
}

TEST_F(Printout, TheCountingPassCountsWhatThePrinterPrintsAndTheUserIsAsked) {
    zeilen = 40; // several pages
    UserCfg.DispPrintSeiten.Wert = 2;
    MeldungenAktiv = true;
    // The refusal comes first: the pages are counted and the question is put, but no document may
    // begin. The second round accepts and compares the printed pages with the count.
    for (const bool antwort : {false, true}) {
        SCOPED_TRACE(antwort);
        std::string frage;
        // The handler refers to `frage` and `antwort` of this round, so it has to be set anew in
        // each round and again after the loop, before the next printout.
        CommonServices().MeldungZeigen = [&](const TMeldLayout& l) {
            frage = l.Titel;
            return antwort;
        };
        vcl::testing::ClearPrinterLog();
        P_AusdruckStarten();
        // The count is read after the command has ended, and it is there even when the user
        // refuses to print.
        const int seiten = DruCtrl.SeitenAnzahl;
        ASSERT_GT(seiten, 2);
        EXPECT_EQ(frage, "Der Ausdruck umfasst " + std::to_string(seiten) + " Seiten. Jetzt drucken?");
        if (!antwort) {
            EXPECT_EQ(Anzahl("BeginDoc"), 0);
            continue;
        }
        EXPECT_EQ(GedrucktSeiten(), seiten);
        const std::vector<std::string> fuss = Fusszeilen();
        ASSERT_EQ(fuss.size(), static_cast<std::size_t>(seiten));
        EXPECT_EQ(fuss.back(), "Seite " + std::to_string(seiten) + " von " + std::to_string(seiten));
        EXPECT_EQ(Anzahl("EndDoc"), 1);
    }

    // One page asks in the singular.
    zeilen = 1;
    std::string frage;
    CommonServices().MeldungZeigen = [&](const TMeldLayout& l) {
        frage = l.Titel;
        return true;
    };
    P_AusdruckStarten();
    EXPECT_EQ(frage, "Der Ausdruck umfasst 1 Seite. Jetzt drucken?");
}

// The last page full to its last line and then only sections with nothing to write (text
// templates none of which applies, no steel-chimney attachment): no page holding only its
// footer follows, and the count the footers give is the count printed.
TEST_F(Printout, SectionsWithNothingToWriteAtTheBottomStartNoPage) {
    // These three writers replace the recorders for this test. TearDown puts the standard set
    // back.
    TAusdruckSchreiber& s = AusdruckSchreiber();
    // The remarks fill the rest of the page: as many lines as fit above the footer.
    s.Bemerkungen = [](int& y) {
        const int fuellen = (f_UntereGrenze() - y) / DruCtrl.ZeilenHoehe;
        for (int pass = 1; pass <= 2; ++pass)
            if (f_BlockDurchgang(pass, y))
                for (int i = 0; i < fuellen; ++i)
                    P_AusgabeZeile(y, "Bemerkung", false, false);
    };
    // The section frame runs, but its body writes nothing. This is the case under test: the frame
    // alone must not open a page when no space is left.
    s.Textvorlagen = [](int& y) { P_AbschnittSchreiben(y, [](int) {}); };
    s.TbqAnhang = [](int& y, int) { P_AbschnittSchreiben(y, [](int) {}); };
    UserCfg.AusdruckArt.Nr = 0;
    UserCfg.DispPrintSeiten.Wert = 2;
    MeldungenAktiv = true;
    std::string frage;
    CommonServices().MeldungZeigen = [&](const TMeldLayout& l) {
        frage = l.Titel;
        return true;
    };
    P_AusdruckStarten();
    EXPECT_EQ(frage, "Der Ausdruck umfasst 1 Seite. Jetzt drucken?");
    EXPECT_EQ(DruCtrl.SeitenAnzahl, 1);
    EXPECT_EQ(GedrucktSeiten(), 1);
    EXPECT_EQ(Fusszeilen(), std::vector<std::string>{"Seite 1 von 1"});
    // The remarks did reach the last line above the footer.
    int letzte = 0;
    // Searches for the lowest line of the remarks without relying on the order of the log.
    for (const TText& t : Texte())
        if (t.text == "Bemerkung") letzte = std::max(letzte, t.y);
    EXPECT_GT(letzte + 2 * DruCtrl.ZeilenHoehe, f_UntereGrenze());
}

TEST_F(Printout, WithoutAPrinterSlotTheCommandGoesStraightToItsTarget) {
    UserCfg.xAktDrucker.Nr = 100; // the printer, no slot
    UserCfg.DispPrintSeiten.Wert = 2;
    MeldungenAktiv = true;
    bool gefragt = false;
    // The assignment both notes the question and answers it with yes, so a question asked by
    // mistake shows in the flag and does not stop the printout.
    CommonServices().MeldungZeigen = [&](const TMeldLayout&) { return gefragt = true; };
    P_AusdruckStarten();
    EXPECT_FALSE(gefragt);
    EXPECT_EQ(DruCtrl.SeitenAnzahl, 0); // no counting pass
    EXPECT_EQ(GedrucktSeiten(), 1);

    // The files beside the project.
    ProjektDateiPfad = root + "/Kessel.ofp";
    // With 401 the command writes a file and uses no printer. The file takes the path of the
    // project with the extension replaced: Kessel.ofp gives Kessel.rtf.
    UserCfg.xAktDrucker.Nr = 401;
    UserCfg.DispPrintSeiten.Wert = 1;
    vcl::testing::ClearPrinterLog();
    P_AusdruckStarten();
    EXPECT_TRUE(rtl::FileExists(root + "/Kessel.rtf"));
    EXPECT_EQ(Anzahl("BeginDoc"), 0);
}

TEST_F(Printout, NothingToPrintIsReported) {
    MeldungenAktiv = true;
    // All four main blocks are off. The message is prepared before a writer is called or a
    // document begun.
    UserCfg.DruDIN.Wert = UserCfg.DruVBR.Wert = UserCfg.DruRUB.Wert = UserCfg.DruObT.Wert = 1;
    P_AusdruckStarten();
    EXPECT_TRUE(MeldRec.Vorbereitet);
    EXPECT_EQ(MeldRec.Text, "Es ist nichts zum Drucken ausgew\xE4hlt.");
    EXPECT_TRUE(aufrufe.empty());
    EXPECT_EQ(Anzahl("BeginDoc"), 0);
}

TEST_F(Printout, FaxRoutingLinesStandAboveTheFirstLine) {
    // The cases fix these rules: blanks around the number are dropped, a number that already
    // carries the urgent mark does not get it twice, a blank number gives no lines, and neither
    // does a printer that is no fax. The printer name is matched in upper or mixed case.
    const struct {
        const char* drucker;
        const char* nummer;
        std::vector<std::string> zeilen;
    } faelle[] = {
        {"Tobit FaxWare", "0711 / 123-45 ", {"@@NMR 0711 / 123-45@@", "@@EILIG"}},
        {"TOBIT FAX", "+49 (711) 12@@EILIG@@", {"@@NMR +49 (711) 12@@", "@@EILIG"}},
        {"Tobit FaxWare", "  ", {}},
        {"ActiveFax", "0711 12", {"@F2110711 12@"}},
        {"Rec 300", "0711 12", {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.drucker + std::string(" ") + f.nummer);
        UserCfg.Drucker[1].Typ.Text = f.drucker;
        FaxNummer.Text = f.nummer;
        vcl::testing::ClearPrinterLog();
        Erstellen(ZielDrucker);
        const int h = DruCtrl.ZeilenHoehe;
        std::vector<TText> oben;
        // An '@' marks a routing line here, since no section name contains one.
        for (const TText& t : Texte())
            if (t.text.find('@') != std::string::npos) oben.push_back(t);
        // Has to stop the test on a difference, because the loop below uses one index for both
        // lists.
        ASSERT_EQ(oben.size(), f.zeilen.size());
        // Above the first line, in the top margin, so that nothing is printed over them.
        const int anfang = std::max(0, DruCtrl.ObenY - static_cast<int>(oben.size()) * h);
        for (std::size_t i = 0; i < oben.size(); ++i) {
            EXPECT_EQ(oben[i].text, f.zeilen[i]);
            EXPECT_EQ(oben[i].y, anfang + static_cast<int>(i) * h);
        }
        if (std::string(f.drucker) == "ActiveFax")
            EXPECT_NE(oben[0].font.find("ACTIVEFAX"), std::string::npos);
        // The letterhead starts where the routing lines start.
        EXPECT_EQ(Finde("Briefkopf")->y, DruCtrl.ObenY);
    }
}

TEST_F(Printout, TextTargetsGetTheFirmLineAndTheRecipientAndEveryDetail) {
    TAdresse& a = EDaten->AdrE.SubAdresse[2];
    a.Item[1].Text = "Firma Ofenbau";
    // A line of blanks is left out of the address, while the leading blank of the street line
    // below is kept in the output.
    a.Item[2].Text = "  ";
    // The literal is split because 'e' is a hex digit: written in one piece, the escape would take
    // it in as well.
    a.Item[4].Text = " Hauptstra\xDF"
                     "e 1";
    a.Item[5].Text = "79098 Freiburg";
    // Selects SubAdresse[2], the record filled above.
    UserCfg.AusdruckEmpfaenger.Nr = 2;
    UserCfg.AusdruckArt.Nr = 3; // a text target never prints scope 3
    ProjektDateiPfad = root + "/Kessel.ofp";
    const std::vector<std::string> aufgerufen = Erstellen(ZielDatei);
    EXPECT_TRUE(DruckUmfang1 && DruckUmfang2);
    EXPECT_FALSE(DruckUmfang3);
    EXPECT_EQ(std::count(aufgerufen.begin(), aufgerufen.end(), "Umgebung"), 1);
    EXPECT_EQ(std::count(aufgerufen.begin(), aufgerufen.end(), "Briefkopf"), 0);
    EXPECT_EQ(std::count(aufgerufen.begin(), aufgerufen.end(), "ErgebnisTabelle(0,0,1)"), 1);

    std::string text;
    ASSERT_TRUE(rtl::ReadFileBytes(root + "/Kessel.txt", text));
    const std::string kopf =
        CommonServices().ProgrammTitel() + " - Mivo Software GmbH, Freiburg, www.mivo.de\r\n";
    // The 60 is the exact length of the expected text after the first line, from the blank line to
    // the end of "Titel". Whoever changes the address or the title must change this number too, or
    // the comparison covers too little or too much.
    EXPECT_EQ(text.substr(0, kopf.size() + 60), (kopf + " \r\nFirma Ofenbau\r\n Hauptstra\xDF"
                                                        "e 1\r\n79098 Freiburg\r\n \r\nTitel\r\n")
                                                    .substr(0, kopf.size() + 60));
    // A recipient beyond the four addresses prints no address lines.
    UserCfg.AusdruckEmpfaenger.Nr = 7;
    Erstellen(ZielDatei);
    // The file is written anew and not appended to, otherwise the firm of the first run would
    // still be found.
    ASSERT_TRUE(rtl::ReadFileBytes(root + "/Kessel.txt", text));
    EXPECT_EQ(text.find("Firma Ofenbau"), std::string::npos);
}

TEST_F(Printout, OnlyTheAttachmentsWhenTheScopeSaysSo) {
    UserCfg.AusdruckArt.Nr = 8;
    UserCfg.DruAnhang[2].Wert = 2;
    UserCfg.DruAnhang[5].Wert = 2;
    // Neither letterhead nor recipient nor a main block is called, even though the calculation
    // switch was not touched. The attachments follow in the order of their numbers.
    EXPECT_EQ(Erstellen(ZielDrucker), (std::vector<std::string>{"Anhang(2)", "Anhang(5)", "TbqAnhang(1)"}));
    EXPECT_EQ(GedrucktSeiten(), 1);
    EXPECT_TRUE(NurAnhaenge);
    EXPECT_TRUE(Fusszeilen().empty());
    // The first attachment begins 2 units below the top margin, unlike the main blocks, which
    // start on it.
    EXPECT_EQ(Finde("Anhang(2)")->y, DruCtrl.ObenY + 2);
}

TEST_F(Printout, TheWebOrderModePrintsAFixedScope) {
    AutomatikAuftrag.Modus = 9;
    RaumMitNachweis();
    RubErgebnis[1] = 1;
    EDaten->ObTE.TObf.Wert = 60;
    UserCfg.DruVBR.Wert = UserCfg.DruRUB.Wert = UserCfg.DruObT.Wert = 2;
    UserCfg.DruGrafik.Wert = 2;
    UserCfg.AusdruckArt.Nr = 0;
    // The settings ask for scope 0 with the drawing and all main blocks. The exact list below
    // shows that the mode overrides them: the project sections are there, while the drawing and
    // the other three blocks are not.
    const std::vector<std::string> aufgerufen = Erstellen(ZielZaehlen);
    EXPECT_TRUE(DruckUmfang2);
    EXPECT_FALSE(DruckUmfang1 || DruckUmfang3);
    EXPECT_EQ(aufgerufen,
              Verkettet({Kopf(),
                         {"Titel", "Konzept"},
                         Projektabschnitte(),
                         {"MuendungLage", "ErgebnisTabelle(0,0,1)", "Bemerkungen", "Textvorlagen"},
                         Ende()}));
}

TEST_F(Printout, CountsOfADamagedProjectAreCutToTheRecordsThatExist) {
    UserCfg.AusdruckArt.Nr = 2;
    // Counts beyond the records, and one below zero. The printout has to come to its end with
    // them: 99 is cut to 30, -3 gives no section, and 40 is cut to 32.
    EDaten->E2B.WerzEN = 99;
    EDaten->E2B.WAKEN = 500;
    EDaten->E2B.KnoEN = -3;
    EDaten->E2B.SGeoEN = 40;
    const std::vector<std::string> aufgerufen = Erstellen(ZielZaehlen);
    EXPECT_EQ(std::count_if(aufgerufen.begin(), aufgerufen.end(),
                            [](const std::string& a) { return a.rfind("Waermeerzeuger(", 0) == 0; }),
              30);
    EXPECT_EQ(std::count_if(aufgerufen.begin(), aufgerufen.end(),
                            [](const std::string& a) { return a.rfind("Knoten(", 0) == 0; }),
              0);
    // 33 calls in total: the 32 that the count is cut to, and one more.
    EXPECT_EQ(std::count_if(aufgerufen.begin(), aufgerufen.end(),
                            [](const std::string& a) { return a.rfind("AbschnittGeometrie(", 0) == 0; }),
              1 + 32);
}

TEST_F(Printout, TheEditionSetsTheCalculationSwitch) {
    ShellServices().Kundenversion = [] { return 90; };
    UserCfg.DruDIN.Wert = 1;
    Erstellen(ZielZaehlen);
    EXPECT_EQ(UserCfg.DruDIN.Wert, 2);
    EXPECT_EQ(UserCfg.DruDIN.Status, 129);
    EXPECT_EQ(UserCfg.DruVBR.Wert, 1);
    // Edition 0 clears the status but leaves the switch at 2, the value the edition before it had
    // forced.
    ShellServices().Kundenversion = [] { return 0; };
    Erstellen(ZielZaehlen);
    EXPECT_EQ(UserCfg.DruDIN.Status, 0);
    EXPECT_EQ(UserCfg.DruDIN.Wert, 2);
}

TEST_F(Printout, ResultVariantsOfTheOneApplianceMethod) {
    const struct {
        int ohneNL, vorhS;
        // Expected answers for variants 0 to 3. Variant 3 follows `vorhS`, variant 2 needs both
        // switches at 2, and variants 0 and 1 print in all four cases.
        bool v0, v1, v2, v3;
    } faelle[] = {{2, 2, true, true, true, true},
                  {1, 2, true, true, false, true},
                  {2, 1, true, true, false, false},
                  {1, 1, true, true, false, false}};
    for (const auto& f : faelle) {
        UserCfg.DruErgAuchOhneNL.Wert = f.ohneNL;
        UserCfg.DruErgAuchVorhS.Wert = f.vorhS;
        // Without a secondary-air device variant 0 always prints.
        EXPECT_EQ(f_ErgebnisVarianteDrucken(0), f.v0);
        EXPECT_EQ(f_ErgebnisVarianteDrucken(1), f.v1);
        EXPECT_EQ(f_ErgebnisVarianteDrucken(2), f.v2);
        EXPECT_EQ(f_ErgebnisVarianteDrucken(3), f.v3);
        EXPECT_FALSE(f_ErgebnisVarianteDrucken(4));
    }
    // Customer edition 20 prints the detail table before the main one.
    ShellServices().Kundenversion = [] { return 20; };
    const std::vector<std::string> aufgerufen = Erstellen(ZielZaehlen);
    // The title flag tells the order: the detail table carries the 1, so it was written first.
    EXPECT_NE(std::find(aufgerufen.begin(), aufgerufen.end(), "ErgebnisTabelle(0,1,1)"), aufgerufen.end());
}

TEST_F(Printout, WithoutResultsNothingIsPrintedAndTheirPageIsShown) {
    P_ErgebnisVerwerfen();
    // The results are gone and the new calculation cannot be started, so the composer has nothing
    // to print.
    CalcServices().ProzessStarten = [](int, int, int, bool) { return false; };
    bool abgebrochen = false;
    // The return value and the flag mean different things: true with `abgebrochen` set is a
    // printout given up in good order, false is a failure while writing, as in the next test.
    EXPECT_TRUE(f_AusdruckErstellen(ZielDrucker, "", abgebrochen));
    EXPECT_TRUE(abgebrochen);
    EXPECT_EQ(seiten, std::vector<int>{118});
    EXPECT_TRUE(aufrufe.empty());
    EXPECT_EQ(Anzahl("BeginDoc"), 0);

    // A calculation the user aborted leaves no valid results either.
    P_CalcServicesStandard();
    CalcServices().ProzessAbgebrochen = [] { return true; };
    // SeiteZeigen appends, so the page of the previous case has to go before the exact comparison.
    seiten.clear();
    EXPECT_TRUE(f_AusdruckErstellen(ZielDrucker, "", abgebrochen));
    EXPECT_TRUE(abgebrochen);
    EXPECT_EQ(ErgebnisseGueltig, 0);
    EXPECT_EQ(seiten, std::vector<int>{118});
    EXPECT_EQ(Anzahl("BeginDoc"), 0);

    // The combustion-air check of the rooms fails.
    P_CalcServicesStandard();
    // The check of the rooms matters only with this block switched on. Its failure leads to page
    // 131 and not to the page of the results.
    UserCfg.DruVBR.Wert = 2;
    AusdruckSchreiber().VerbrennungsluftAlleBerechnen = [] { return false; };
    seiten.clear();
    EXPECT_TRUE(f_AusdruckErstellen(ZielDrucker, "", abgebrochen));
    EXPECT_TRUE(abgebrochen);
    EXPECT_EQ(seiten, std::vector<int>{131});
    EXPECT_EQ(Anzahl("BeginDoc"), 0);
}

TEST_F(Printout, AFailingWriterEndsTheJobAndIsReported) {
    MeldungenAktiv = true;
    std::string gemeldet;
    CommonServices().MeldungZeigen = [&](const TMeldLayout& l) {
        // The message is wrapped for the window, so the line breaks are taken out before the text
        // is compared.
        gemeldet = rtl::StringReplace(l.Text, "\r\n", "", rtl::rfReplaceAll); // as wrapped for the window
        return true;
    };
    // Muendung comes after Konzept and before the result table. That makes the difference between
    // what was written and what is left out visible.
    AusdruckSchreiber().Muendung = [](int&) { throw std::runtime_error("Schreiber"); };
    bool abgebrochen = true;
    EXPECT_FALSE(f_AusdruckErstellen(ZielDrucker, "", abgebrochen));
    EXPECT_FALSE(abgebrochen);
    // What was written is delivered, with its footer; nothing after the failure.
    EXPECT_TRUE(Finde("Konzept"));
    EXPECT_FALSE(Finde("ErgebnisTabelle(0,0,1)"));
    EXPECT_EQ(Fusszeilen().size(), 1u);
    EXPECT_EQ(Anzahl("EndDoc"), 1);
    EXPECT_EQ(gemeldet, "Beim Zusammenstellen des Ausdrucks ist ein Fehler aufgetreten. Der Ausdruck ist "
                        "unvollst\xE4ndig.");
    // Nothing is left running: the next printout starts.
    EXPECT_EQ(f_AusgabeZiel(), 0);
    EXPECT_EQ(Prozess.Art, 0);
    // Removes the throwing writer as well, so the counting pass that follows can succeed.
    P_AusdruckSchreiberStandard();
    EXPECT_TRUE(f_AusdruckErstellen(ZielZaehlen, "", abgebrochen));
}

TEST_F(Printout, ThePrintButton) {
    // Item 12 supplies the fax number and item 15 the mail address. Both are stored with blanks
    // around them, which must be gone on the clipboard.
    TAdresse& a = EDaten->AdrE.SubAdresse[1];
    a.Item[12].Text = " 0711 12 ";
    a.Item[15].Text = " post@example.org ";
    int testseite = 0;
    AusdruckSchreiber().DruckerTestseite = [&](int ziel) { testseite = ziel; };
    // With 9 the button prints the test page and calls no section. The printer is no fax, so the
    // mail address goes to the clipboard.
    UserCfg.AusdruckArt.Nr = 9;
    P_DruckenSchalterKlick();
    EXPECT_EQ(vcl::Clipboard()->AsText(), "post@example.org");
    EXPECT_EQ(testseite, ZielDrucker);
    EXPECT_TRUE(aufrufe.empty());

    UserCfg.AusdruckArt.Nr = 2;
    P_DruckenSchalterKlick();
    EXPECT_EQ(GedrucktSeiten(), 1);
    EXPECT_FALSE(aufrufe.empty());

    // A fax printer puts the fax number on the clipboard; it must be installed to print.
    UserCfg.Drucker[1].Typ.Text = "Tobit FaxWare";
    // The button does not go through Erstellen, so the names of the previous printout must be
    // cleared here for the empty check to mean something.
    aufrufe.clear();
    P_DruckenSchalterKlick();
    EXPECT_EQ(vcl::Clipboard()->AsText(), "0711 12");
    EXPECT_TRUE(aufrufe.empty());
}

TEST_F(Printout, TheCalculationOnThePdfPrinter) {
    // Result tables as their section writer will print them.
    AusdruckSchreiber().ErgebnisTabelle = [](int& y, int a, int b, bool) {
        // Gives indexes 0 to 30 a value of zero before column 1 is set. This is done ahead of the
        // two passes, so that both work with the same columns.
        ErgebnisSpalten.assign(31, 0.0);
        ErgebnisSpalten[1] = 45;
        for (int pass = 1; pass <= 2; ++pass)
            if (f_BlockDurchgang(pass, y)) P_ErgebnisTabelleDrucken(ErgebnisListen[a][b], y, pass);
    };
    zeilen = 30;
    UserCfg.Drucker[1].PictoInErgebnis.Wert = 2;
    const int seiten = PdfAusdrucken(root + "/Kessel.pdf");
    EXPECT_GT(seiten, 0);
    // The pages reported for the PDF file must equal the number the layout has counted.
    EXPECT_EQ(seiten, DruCtrl.SeitenAnzahl);
}

} // namespace
} // namespace ofenix::testing
