// The result page (118, 119 with detail tables), its further results and the check page
// (115) on the projects of the calculation's end-to-end test: what the calculation keeps is
// what the page shows, a failing input check lists its messages and calculates nothing, a
// changed input discards the result and the page says so.
#include "tests/ui/pages/result_pages_fixture.h"

#include "calc/check_messages.h"
#include "calc/optimisation.h"
#include "common/data_files.h"
#include "calc/room_air_check.h"
#include "calc/script_lines.h"
#include "calc/script_multi.h"
#include "common/text_cleaning.h"
#include "output/details/formula_symbols.h"
#include "model/component_descriptions.h"
#include "model/designations.h"
#include "model/element_assignment.h"
#include "model/value_texts.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "common/terminology.h"
#include "common/text_table.h"
#include "model/element_numbering.h"
#include "ui/framework/field_lists.h"
#include "ui/framework/progress.h"
#include "ui/framework/selection_fields.h"
#include "ui/pages/heat_generator_flue_gas_pages.h"
#include "ui/pages/heat_generator_pages.h"
#include "ui/pages/optimisation_page.h"
#include "ui/pages/section_inputs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

namespace ofenix::testing {
namespace {

class ErgebnisSeite : public ErgebnisSeitenTest {
  protected:
    void SetUp() override {
        ErgebnisSeitenTest::SetUp();
        P_WaermeerzeugerSeitenRegistrieren();
        P_WerzAbgasSeitenRegistrieren();
        Tabelle();
    }

    // The grid row of a script's "G" row with that caption, counted as the page lays the
    // script out (rows of kinds G, L0, L1 and Y, the printout's own rows left out).
    static int GitterIndex(const rtl::TStringList& skript, const std::string& caption) {
        int index = 0;
        for (int i = 0; i < skript.Count(); ++i) {
            std::string zeile = skript.Strings(i);
            if (zeile.empty() || zeile[0] == '$') continue;
            if (zeile[0] == '*') {
                if (zeile.rfind("*B", 0) != 0) continue;
                zeile.erase(0, 2);
            }
            const std::string art = zeile.substr(0, zeile.find(';'));
            if (art != "G" && art != "L0" && art != "L1" && art != "Y") continue;
            if (art == "G" && zeile.rfind("G;" + caption + ";", 0) == 0) return index;
            ++index;
        }
        return -1;
    }

    // The nominal-load and smallest-output values the page shows in the row of that caption.
    static std::pair<double, double> Zeile(const TzqForm* form, int gitter, const rtl::TStringList& skript,
                                           const std::string& caption) {
        const int r = GitterIndex(skript, caption);
        EXPECT_GE(r, 0) << caption;
        if (r < 0) return {Undefiniert, Undefiniert};
        const TDGrid* g = form->Gitter[gitter];
        return {f_TextZahl(g->Zellen[2][static_cast<std::size_t>(r)].Inhalt),
                f_TextZahl(g->Zellen[4][static_cast<std::size_t>(r)].Inhalt)};
    }

    static bool Sichtbar(const TzqForm* form, const std::string& text) { return Texte(form, text) > 0; }

    // The page's shown labels as one text, wrapped lines joined again.
    static std::string AlleTexte(const TzqForm* form) {
        std::string alle;
        for (int i = 1; i <= form->Texte.Benutzt; ++i) {
            if (!form->Texte[i]->Visible()) continue;
            bool leer = false;
            for (char c : form->Texte[i]->Caption()) {
                const bool zwischen = c == '\n' || c == '\r' || c == ' ';
                if (!zwischen || !leer) alle += zwischen ? ' ' : c;
                leer = zwischen;
            }
            alle += "\n";
        }
        return alle;
    }
};

TEST_F(ErgebnisSeite, OneBoilerPagesShowWhatTheCalculationKeeps) {
    calctest::P_Kesselanlage(1);
    ErgebnisseGueltig = 0;
    ASSERT_TRUE(Berechnen());
    const int S = f_AKIndexScho(1);
    const TBSystem& nenn = Block(0);
    const TBSystem& klein = Block(1);

    Zeigen(118);
    const rtl::TStringList& zusammenfassung = ErgebnisListen[0][0];
    const auto druck = Zeile(erg0, 1, zusammenfassung, f_ErgebnisText(555));
    EXPECT_NEAR(druck.first, nenn.ErgDruck[S], 0.05);
    EXPECT_NEAR(druck.second, klein.ErgDruck[S], 0.05);
    const auto temperatur = Zeile(erg0, 1, zusammenfassung, f_ErgebnisText(2000));
    EXPECT_NEAR(temperatur.first, nenn.ErgTemperatur[S], 0.05);
    EXPECT_NEAR(temperatur.second, klein.ErgTemperatur[S], 0.05);
    // Both conditions met: the verdict picture of the kind and the marks in the grid.
    ASSERT_GT(ErgebnisZustand[0], 0);
    EXPECT_NE(Bild(erg0, f_TextEinzahl(Tst[1544])), nullptr);
    EXPECT_NE(f_TextEinzahl(erg0->Caption()).find("EN 13384-1"), std::string::npos) << erg0->Caption();
    EXPECT_NE(Knopf(erg0, "SB_Details"), nullptr);
    EXPECT_NE(Knopf(erg0, "SB_Print"), nullptr);
    // The button of the further-actions field says what the list is for.
    TMV* weitere = FeldZu(erg0, TWertRef(&ErgebnisAktionAuswahl));
    ASSERT_NE(weitere, nullptr);
    EXPECT_EQ(weitere->Text2, "SB_Info");
    MeldRec = {};
    MeldungenAktiv = true;
    weitere->F5Aktion();
    EXPECT_TRUE(MeldRec.Vorbereitet);
    EXPECT_EQ(MeldRec.Text, f_MeldungsText(200311));
    EXPECT_NE(MeldRec.Text, "");
    MeldungenAktiv = false;

    // The detail tables: the draught at the chimney's inlet and what it needs, the flue gas
    // and the inner wall at the outlet.
    Zeigen(119);
    const rtl::TStringList& detail = ErgebnisListen[0][1];
    const auto zug = Zeile(erg1, 1, detail, f_ErgebnisText(2087));
    EXPECT_NEAR(zug.first, nenn.PZ[S], 0.05);
    EXPECT_NEAR(zug.second, klein.PZ[S], 0.05);
    const auto bedarf = Zeile(erg1, 1, detail, f_ErgebnisText(1467));
    EXPECT_NEAR(bedarf.first, nenn.PZe[S], 0.05);
    const auto abgas = Zeile(erg1, 1, detail, f_ErgebnisText(1495));
    EXPECT_NEAR(abgas.first, nenn.TOb[S] - 273, 0.05);
    EXPECT_NEAR(abgas.second, klein.TOb[S] - 273, 0.05);
    const auto wand = Zeile(erg1, 1, detail, f_ErgebnisText(1496));
    EXPECT_NEAR(wand.first, nenn.TIob[S] - 273, 0.05);
    EXPECT_NE(Knopf(erg1, "SB_DetailsAus"), nullptr);
}

TEST_F(ErgebnisSeite, AChangedInputDiscardsTheResultAndThePageSaysSo) {
    calctest::P_Kesselanlage(1);
    ErgebnisseGueltig = 0;
    ASSERT_TRUE(Berechnen());
    Zeigen(118);
    ASSERT_TRUE(erg0->Gitter[1]->Visible());

    Zeigen(60);
    // The boiler's nominal output, as the user entered it.
    ASSERT_TRUE(Eingeben(AktDatenForm, TWertRef(&EDaten->WerzE[1].QN[2]), "20"));
    EXPECT_EQ(ErgebnisseGueltig, 0);
    Zeigen(118);
    EXPECT_FALSE(erg0->Gitter[1]->Visible()) << "no result table without a current result";
    EXPECT_NE(AlleTexte(erg0).find(f_MeldungsText(10200)), std::string::npos) << AlleTexte(erg0);
    TMV* pruefen = nullptr;
    for (TMV* feld : Felder(erg0))
        if (feld->Feldart() == 'B' && feld->Seite == 115) pruefen = feld;
    ASSERT_NE(pruefen, nullptr);
    pruefen->Ausloesen();
    EXPECT_EQ(erg0->Seite, 115);
}

TEST_F(ErgebnisSeite, AFailingInputCheckListsItsMessagesAndCalculatesNothing) {
    calctest::P_Kesselanlage(1);
    ErgebnisseGueltig = 0;
    TWerzE& w = EDaten->WerzE[1];
    w.mW[2].Status = 0;
    w.mW[2].Wert = 0;
    EXPECT_FALSE(Berechnen());
    EXPECT_EQ(ErgebnisseGueltig, 0);
    EXPECT_FALSE(BDaten->Block.Belegt(0) && Block(0).Berechnet);
    ASSERT_GT(PruefFehlerZahl, 0);

    // The check page lists errors first: the missing mass flow with its caption.
    PruefZeigeWarnungen.Wert = 2;
    Zeigen(115);
    TMV* liste = FeldZu(erg0, TWertRef(&PruefAuswahl));
    ASSERT_NE(liste, nullptr);
    const TzqMultiEditItemList& e = liste->Eintraege();
    ASSERT_GE(e.Count(), 1);
    EXPECT_EQ(e.Eintrag(0)->Wert, PruefFehlerCode);
    EXPECT_TRUE(rtl::AnsiSameText(e.Eintrag(0)->Bild1, "Aw_Fehler"));
    bool massenstrom = false;
    bool warnungVorFehler = false, warnung = false;
    for (int i = 0; i < e.Count(); ++i) {
        massenstrom = massenstrom || e.Eintrag(i)->Text2 == f_MeldungsText(50608);
        if (e.Eintrag(i)->Wert == PruefWarnungCode) warnung = true;
        if (warnung && e.Eintrag(i)->Wert == PruefFehlerCode) warnungVorFehler = true;
    }
    EXPECT_TRUE(massenstrom);
    EXPECT_FALSE(warnungVorFehler);

    // Choosing the line explains it and opens the heat generator's page on its field.
    MeldRec = {};
    MeldungenAktiv = true;
    ASSERT_TRUE(Waehlen(erg0, TWertRef(&PruefAuswahl), PruefFehlerCode));
    EXPECT_EQ(f_LiesGanzzahl(PruefZeile.Erklaerung.Text), 50609);
    EXPECT_TRUE(MeldRec.Vorbereitet);
    EXPECT_NE(MeldRec.Text.find(f_MeldungsText(50609)), std::string::npos) << MeldRec.Text;
    EXPECT_EQ(AktDatenForm->Seite, 60);
    const TMV* fokus = AblaTab[60].FokusFeld;
    ASSERT_NE(fokus, nullptr);
    EXPECT_TRUE(fokus->Daten == TWertRef(&w.mW[2]));
}

TEST_F(ErgebnisSeite, TheCheckPageIsWideEnoughForItsLongestMessage) {
    calctest::P_Kesselanlage(1);
    ErgebnisseGueltig = 0;
    // Without a flue outlet the check reports it with one of its longer messages.
    TWerzE& w = EDaten->WerzE[1];
    w.QS[1].QX.Wert = 0;
    w.QS[1].QY.Wert = 0;
    EXPECT_FALSE(Berechnen());
    ASSERT_GT(PruefFehlerZahl, 0);
    PruefZeigeWarnungen.Wert = 2;
    Zeigen(115);
    TMV* liste = FeldZu(erg0, TWertRef(&PruefAuswahl));
    ASSERT_NE(liste, nullptr);
    ASSERT_NE(liste->Liste(), nullptr);
    bool stutzen = false;
    for (int i = 0; i < liste->Eintraege().Count(); ++i)
        stutzen = stutzen || liste->Eintraege().Eintrag(i)->Text2 == f_MeldungsText(50620);
    EXPECT_TRUE(stutzen);
    // The list shows every line whole: its width takes the columns its lines need.
    EXPECT_GE(liste->Liste()->Width(), liste->KlappBreiteVorgabe);
}

TEST_F(ErgebnisSeite, TheCheckPageKeepsOneGroupOnAndSaysWhenAGroupHasNothing) {
    calctest::P_Kesselanlage(1);
    ErgebnisseGueltig = 0;
    ASSERT_TRUE(Berechnen());
    ASSERT_EQ(PruefFehlerZahl, 0);
    PruefZeigeFehler.Wert = 2;
    PruefZeigeWarnungen.Wert = 2;
    Zeigen(115);
    const TMV* liste = FeldZu(erg0, TWertRef(&PruefAuswahl));
    ASSERT_NE(liste, nullptr);
    ASSERT_GE(liste->Eintraege().Count(), 1);
    EXPECT_EQ(liste->Eintraege().Eintrag(0)->Wert, 986);
    EXPECT_TRUE(rtl::AnsiSameText(liste->Eintraege().Eintrag(0)->Bild1, "Aw_OK"));
    EXPECT_EQ(liste->Eintraege().Count(), PruefWarnungZahl == 0 ? 2 : PruefWarnungZahl + 1);

    // Switching the errors off and then the warnings too turns the errors back on.
    TMV* fehler = FeldZu(erg0, TWertRef(&PruefZeigeFehler));
    ASSERT_NE(fehler, nullptr);
    fehler->WertSetzen(1);
    fehler->Geaendert();
    EXPECT_EQ(PruefZeigeFehler.Wert, 1);
    TMV* warnungen = FeldZu(erg0, TWertRef(&PruefZeigeWarnungen));
    ASSERT_NE(warnungen, nullptr);
    warnungen->WertSetzen(1);
    warnungen->Geaendert();
    EXPECT_EQ(PruefZeigeWarnungen.Wert, 1);
    EXPECT_EQ(PruefZeigeFehler.Wert, 2);
    EXPECT_EQ(FeldZu(erg0, TWertRef(&PruefAuswahl))->Eintraege().Eintrag(0)->Wert, 986);
}

TEST_F(ErgebnisSeite, APressureConditionThatFailsShowsTheFailingVerdict) {
    calctest::P_Kesselanlage(1);
    // A chimney of 2 m draws far less than the boiler and its connecting piece need.
    calctest::P_SchornsteinEingeben(0.13, 0.2, 2);
    ErgebnisseGueltig = 0;
    ASSERT_TRUE(Berechnen());
    const int S = f_AKIndexScho(1);
    ASSERT_LT(Block(0).ErgDruckCode[S], 0);
    ASSERT_LT(ErgebnisZustand[0], 0);

    Zeigen(118);
    EXPECT_NE(Bild(erg0, f_TextEinzahl(Tst[1439])), nullptr);
    EXPECT_EQ(Bild(erg0, f_TextEinzahl(Tst[676]) + ": " + f_TextEinzahl(Tst[1544])), nullptr);
    const int r = GitterIndex(ErgebnisListen[0][0], f_ErgebnisText(555));
    ASSERT_GE(r, 0);
    const std::string& mark = erg0->Gitter[1]->Zellen[3][static_cast<std::size_t>(r)].Inhalt;
    EXPECT_EQ(mark.rfind("#-", 0), 0u) << mark;
    EXPECT_NEAR(f_TextZahl(erg0->Gitter[1]->Zellen[2][static_cast<std::size_t>(r)].Inhalt),
                Block(0).ErgDruck[S], 0.05);
}

TEST_F(ErgebnisSeite, TheTitleNamesTheCrossSectionTheFlueGasFlowsIn) {
    calctest::P_Kesselanlage(1);
    const int s = f_SManSatz(1);
    const std::string innenrohr = f_AbschnittQuerschnittText(0, 1, s);
    const std::string schacht = f_AbschnittQuerschnittText(0, 2, s);
    ASSERT_NE(innenrohr, schacht);
    Zeigen(118);
    EXPECT_NE(f_TextEinzahl(erg0->Caption()).find(innenrohr), std::string::npos) << erg0->Caption();

    // A shaft without an inner pipe: the flue gas flows in the shaft, the first cross-section
    // is left empty.
    TAKManE& m = EDaten->AKManE[s];
    m.Kategorie.Nr = 36000;
    m.QS[1].QX.Wert = 0;
    m.QS[1].QY.Wert = 0;
    Zeigen(118);
    const std::string titel = f_TextEinzahl(erg0->Caption());
    EXPECT_NE(titel.find(schacht), std::string::npos) << titel;
    EXPECT_EQ(titel.find(f_AbschnittQuerschnittText(0, 1, s)), std::string::npos) << titel;
}

TEST_F(ErgebnisSeite, PositivePressureWithoutAPositivePressureApplianceInvalidatesTheResult) {
    calctest::P_Kesselanlage(1);
    ErgebnisseGueltig = 0;
    ASSERT_TRUE(Berechnen());
    TAuswahl& betrieb = EDaten->KonzepE.Betriebsweise;
    betrieb.Status = 0;
    betrieb.Nr = 2;
    Zeigen(118);
    EXPECT_EQ(ErgebnisseGueltig, 0);
    EXPECT_NE(AlleTexte(erg0).find(f_MeldungsText(50101)), std::string::npos) << AlleTexte(erg0);
    EXPECT_FALSE(erg0->Gitter[1]->Visible());
}

TEST_F(ErgebnisSeite, TwoBoilersShowTheRowsOfBothAppliances) {
    calctest::P_Kesselanlage(2);
    ErgebnisseGueltig = 0;
    ASSERT_TRUE(Berechnen());
    ASSERT_FALSE(f_RechneNachTeil1());

    // The summary comes in two tables: the first has a column per boiler, each row marked
    // for both as the script says.
    ErgebnisAuswahl.Nr = 1000;
    Zeigen(118);
    ASSERT_TRUE(erg0->Gitter[1]->Visible());
    ASSERT_TRUE(erg0->Gitter[2]->Visible());
    const rtl::TStringList& skript = ErgebnisListen[0][0];
    int zeilen = 0;
    for (int i = 0, r = 0; i < skript.Count(); ++i) {
        const std::string& z = skript.Strings(i);
        if (z == "-") break;
        if (z.rfind("Y;", 0) == 0) ++r;
        if (z.rfind("G;", 0) != 0) continue;
        const auto felder = SkriptZeile(skript, z);
        ASSERT_GE(felder.size(), 5u) << z;
        for (int h = 1; h <= 2; ++h)
            EXPECT_EQ(
                erg0->Gitter[1]->Zellen[static_cast<std::size_t>(h - 1)][static_cast<std::size_t>(r)].Inhalt,
                felder[static_cast<std::size_t>(h + 2)])
                << z;
        ++r;
        ++zeilen;
    }
    EXPECT_GE(zeilen, 2);
    EXPECT_EQ(Texte(erg0, "1"), 1);
    EXPECT_EQ(Texte(erg0, "2"), 1);

    // The actual values of the heat generators: a row per boiler with its mass flow,
    // temperature and draught from the nominal-load block.
    ErgebnisAuswahl.Nr = 1940;
    ErgebnisLaststufe.Nr = 2;
    Zeigen(118);
    const TBSystem& b = Block(1);
    for (int h = 1; h <= 2; ++h) {
        const TBIteration& it = b.Iter[h];
        EXPECT_TRUE(TextMit(erg0, f_TextEinzahl(Tst[2243]) + " " + std::to_string(h)));
        EXPECT_TRUE(Sichtbar(erg0, f_ZahlAlsText(f_Gerundet(4, it.Massenstrom) * 1000))) << h;
        EXPECT_TRUE(Sichtbar(erg0, f_ZahlAlsText(f_Gerundet(1, it.T - 273)))) << h;
    }
}

// The sentences that open the temperature, velocity and slenderness tables of several
// appliances name each quantity once: its symbol brings the description in brackets, so the
// words around it must not name it again ("die Grenztemperatur t_g (Grenztemperatur)").
TEST_F(ErgebnisSeite, TheConditionSentencesNameEachQuantityOnce) {
    P_FormelZeichenInstallieren(); // as at start: symbols with their descriptions
    calctest::P_Kesselanlage(2);
    ErgebnisseGueltig = 0;
    ASSERT_TRUE(Berechnen());
    ASSERT_FALSE(f_RechneNachTeil1());
    const auto woerter = [](const std::string& text) {
        std::vector<std::string> w(1);
        for (const char c : text) {
            const auto u = static_cast<unsigned char>(c);
            if (std::isalpha(u) || u >= 0xC0)
                w.back() += static_cast<char>(std::tolower(u));
            else if (!w.back().empty())
                w.emplace_back();
        }
        return w;
    };
    int temperatursaetze = 0;
    for (const std::int32_t betrieb : {1, 2}) { // dry, wet
        SCOPED_TRACE(betrieb);
        EDaten->KonzepE.BetriebsweiseW.Status = 0;
        EDaten->KonzepE.BetriebsweiseW.Nr = betrieb;
        P_ErgebnisTexteMehrfach();
        for (const int art : {5, 7, 8}) {
            const rtl::TStringList& skript = ErgebnisListen[art].Zusammenfassung;
            for (int i = 0; i < skript.Count(); ++i) {
                const std::string satz = f_OhneMarkup(skript.Strings(i));
                if (satz.rfind("T;", 0) != 0 || satz.find('(') == std::string::npos) continue;
                std::string aussen, innen;
                int tiefe = 0;
                for (const char c : satz) {
                    if (c == '(') ++tiefe;
                    (tiefe > 0 ? innen : aussen) += c;
                    if (c == ')' && tiefe > 0) --tiefe;
                }
                const std::vector<std::string> draussen = woerter(aussen);
                for (const std::string& w : woerter(innen))
                    if (w.size() >= 6)
                        EXPECT_EQ(std::count(draussen.begin(), draussen.end(), w), 0) << w << " in: " << satz;
                if (art == 5) ++temperatursaetze;
            }
        }
    }
    EXPECT_EQ(temperatursaetze, 2);
}

// Paging through the result kinds keeps the window's width: the summary's long captions
// widen it, and the kinds with shorter tables or none (the actual values) stay as wide.
TEST_F(ErgebnisSeite, PagingThroughTheResultKindsKeepsTheWindowsWidth) {
    calctest::P_Kesselanlage(3);
    ErgebnisseGueltig = 0;
    ASSERT_TRUE(Berechnen());
    Zeigen(118); // fills the list of the kinds offered
    std::vector<std::int32_t> codes;
    for (int i = 0; i < ErgebnisArtenListe.Count() && ErgebnisCodes.InRange(i); ++i)
        if (ErgebnisCodes[i] >= 1000) codes.push_back(ErgebnisCodes[i]); // the kinds, not the headings
    ASSERT_NE(std::find(codes.begin(), codes.end(), 1940), codes.end()) << ::testing::PrintToString(codes);
    std::int32_t erste = 0;
    for (const std::int32_t code : codes) {
        ErgebnisAuswahl.Nr = code;
        Zeigen(118);
        ASSERT_EQ(ErgebnisAuswahl.Nr, code);
        if (code == codes.front()) erste = erg0->SollBreite;
        EXPECT_EQ(erg0->SollBreite, erste) << "kind " << code;
    }
    EXPECT_GE(codes.size(), 3u);
}

// Which result kind and which load stage the window shows is no project data: choosing them
// from their lists, as the user steps through the results, leaves the project unmodified.
TEST_F(ErgebnisSeite, ChoosingTheResultKindOrLoadStageLeavesTheProjectUnchanged) {
    calctest::P_Kesselanlage(2);
    ErgebnisseGueltig = 0;
    ASSERT_TRUE(Berechnen());
    ErgebnisAuswahl.Nr = 1000;
    Zeigen(118);
    struct Wahl {
        TWertRef feld;
        std::int32_t nr;
        const TAuswahl* wahl;
    };
    // Over to the actual values, their load stage, and back to the summary.
    for (const Wahl& w : {Wahl{TWertRef(&ErgebnisAuswahl), 1940, &ErgebnisAuswahl},
                          Wahl{TWertRef(&ErgebnisLaststufe), 2, &ErgebnisLaststufe},
                          Wahl{TWertRef(&ErgebnisAuswahl), 1000, &ErgebnisAuswahl}}) {
        SCOPED_TRACE(w.nr);
        Geaendert = false;
        SitzungAktuell = true;
        ASSERT_TRUE(Waehlen(erg0, w.feld, w.nr));
        EXPECT_EQ(w.wahl->Nr, w.nr);
        EXPECT_FALSE(Geaendert);
        EXPECT_TRUE(SitzungAktuell);
    }
}

// The further actions only lead somewhere: picking the check page or the concept page from
// that list leaves the project as it was, so ending asks no save question.
TEST_F(ErgebnisSeite, PickingAFurtherActionLeavesTheProjectUnchanged) {
    calctest::P_Kesselanlage(1);
    ErgebnisseGueltig = 0;
    ASSERT_TRUE(Berechnen());
    for (const auto& [nr, seite] : {std::pair{1, 115}, std::pair{5, 33}}) {
        SCOPED_TRACE(nr);
        ErgebnisAuswahl.Nr = 0;
        Zeigen(118);
        Geaendert = false;
        SitzungAktuell = true;
        ASSERT_TRUE(Waehlen(erg0, TWertRef(&ErgebnisAktionAuswahl), nr));
        EXPECT_EQ(f_AktuelleSeite(), seite);
        EXPECT_FALSE(Geaendert);
        EXPECT_TRUE(SitzungAktuell);
    }
}

// Ten boilers on one level: the tenth is "A" in the schematic and on every other result
// page, so its row of actual values is "A" too, not "10".
TEST_F(ErgebnisSeite, TheActualValuesNameTheTenthBoilerByItsCodeCharacter) {
    calctest::P_Kesselanlage(10);
    ErgebnisseGueltig = 0;
    ASSERT_TRUE(Berechnen());
    ErgebnisAuswahl.Nr = 1940;
    ErgebnisLaststufe.Nr = 2;
    Zeigen(118);
    const std::string feuerstaette = f_TextEinzahl(Tst[2243]) + " ";
    EXPECT_EQ(Texte(erg0, feuerstaette + "A"), 1);
    EXPECT_EQ(Texte(erg0, feuerstaette + "9"), 1);
    EXPECT_EQ(Texte(erg0, feuerstaette + "10"), 0);
}

TEST_F(ErgebnisSeite, TheRoomCheckHasItsOwnTitleAndShowsWhatTheRoomCheckFound) {
    // The new project's installation room: the check posts its findings for it alone.
    LvbErgebnisStatus.fill(0);
    f_VerbrennungsluftPruefen(1);
    ASSERT_GT(PruefMeldungen.Count(), 0);
    PruefZeigeFehler.Wert = 2;
    PruefZeigeWarnungen.Wert = 2;
    Zeigen(117);
    EXPECT_NE(erg0->Caption().find(f_TextMehrzahl(Tst[2104])), std::string::npos) << erg0->Caption();
    const TMV* liste = FeldZu(erg0, TWertRef(&PruefAuswahl));
    ASSERT_NE(liste, nullptr);
    int zeilen = 0;
    for (int i = 0; i < liste->Eintraege().Count(); ++i) {
        const double code = liste->Eintraege().Eintrag(i)->Wert;
        if (code == PruefFehlerCode || code == PruefWarnungCode) ++zeilen;
    }
    EXPECT_EQ(zeilen, PruefMeldungen.Count());
}

TEST_F(ErgebnisSeite, TheCrossSectionOptimisationClosesItsProgressWindow) {
    // The chimney catalogue holds the sizes the search steps through.
    for (const char* name : {"ofe_SCH.TX$", "ofe_SCH.IDX"})
        ASSERT_TRUE(rtl::CopyFile(std::string(MIVO_SUITE_DIR) + "/" + name, prog + "/" + name, false)) << name;
    ASSERT_TRUE(f_DatenDateiOeffnen(3));
    // The program's progress window, as start-up creates and wires it.
    P_ProzessDiensteInstallieren();
    auto* fenster = new TProzessForm(vcl::Application);
    calctest::P_Kesselanlage(1);
    ErgebnisseGueltig = 0;
    ASSERT_TRUE(f_QuerschnittOptimieren());
    // Several candidates were calculated, each with the window on screen.
    EXPECT_GT(OptimierungListe.Count(), 1);
    EXPECT_TRUE(OptimierungFertig);
    EXPECT_FALSE(fenster->Visible());
    EXPECT_FALSE(f_ProzessLaeuft());
    f_DatenDateiSchliessen(3);
}

// A masonry shaft's square flue steps through the plain size list, which gives no corner
// radius: every candidate keeps the shaft's own, so the list states for a size what the
// calculation gives when that size is picked on the chimney page.
TEST_F(ErgebnisSeite, TheOptimisationListsASquareFlueAsThePageWouldCalculateIt) {
    for (const char* name : {"ofe_SCH.TX$", "ofe_SCH.IDX"})
        ASSERT_TRUE(rtl::CopyFile(std::string(MIVO_SUITE_DIR) + "/" + name, prog + "/" + name, false)) << name;
    ASSERT_TRUE(f_DatenDateiOeffnen(3));
    calctest::P_Kesselanlage(1);
    // Chimney page: the kind "shaft without inner pipe"; the square shaft carries the flue gas.
    const int abs = f_SManSatz(1);
    TAKManE& m = EDaten->AKManE[abs];
    calctest::Waehlen(m.Kategorie, {8014}, 36000);
    AktAbs = abs;
    P_AbschnittBauartGeaendert(abs);
    calctest::P_AbschnittSeiteAufbauen(abs);
    const int c = f_AbgasQuerschnittNr(abs);
    ASSERT_EQ(m.QS[c].QForm.Nr, 3);
    const double radius = m.QS[c].EckenRadius.Wert;
    ASSERT_FALSE(f_Undefiniert(radius));

    ErgebnisseGueltig = 0;
    ASSERT_TRUE(f_QuerschnittOptimieren());
    ASSERT_GE(OptimierungListe.Count(), 2);
    for (int n = 1; n <= OptimierungListe.Count(); ++n)
        EXPECT_EQ(OptimierungKandidaten[n][abs][c].EckenRadius.Wert, radius) << n;
    // The project kept its own size.
    EXPECT_DOUBLE_EQ(m.QS[c].QX.Wert, 0.2);

    // The second size picked on the chimney page (a square keeps both sides equal) and
    // calculated: its pressure and temperature differences are the ones listed.
    const double seite = OptimierungKandidaten[2][abs][c].QX.Wert;
    calctest::Durchmesser(m.QS[c], seite);
    calctest::P_AbschnittSeiteAufbauen(abs);
    ErgebnisseGueltig = 0;
    ASSERT_TRUE(Berechnen());
    const TExportZusammenfassung& e = BDaten->Export;
    const std::string zeile = OptimierungListe.Strings(1);
    const std::string druck = " = " + f_ZahlText(f_Gerundet(1, e.ExpPZ.B - e.ExpPZe.B)) + " Pa;";
    const std::string temperatur = " = " + f_ZahlText(f_Gerundet(1, e.ExpTIob.B - e.ExpTG.B)) + " \xB0"
                                                                                                  "C;";
    EXPECT_NE(zeile.find(druck), std::string::npos) << zeile << " / " << druck;
    EXPECT_NE(zeile.find(temperatur), std::string::npos) << zeile << " / " << temperatur;
    OptimierungListe.Clear();
    OptimierungFertig = false;
    f_DatenDateiSchliessen(3);
}

// A size that fails at positive pressure has a long pressure text; the page is wide enough
// for it, so the list cuts off none of its lines.
TEST_F(ErgebnisSeite, TheOptimisationPageShowsEveryCandidateWhole) {
    P_OptimierungSeiteRegistrieren();
    Tabelle();
    calctest::P_Kesselanlage(1);
    OptimierungListe.Clear();
    OptimierungListe.Add("1;;00;Aw_ErgNOK2;Aw_Warnung;;Rund 80 mm;   PZOe-PZO = -179,8 Pa;   tiob-tg = 22,6 \xB0"
                         "C;;");
    OptimierungListe.Add("2;;00;Aw_ErgOK1;Aw_Warnung;;Rund 100 mm;   PZOe-PZO = 0 Pa;   tiob-tg = 19 \xB0"
                         "C;;");
    OptimierungProjekt = ProjektWechsel;
    Zeigen(116);
    TMV* liste = FeldZu(erg0, TWertRef(&OptimierungAuswahl));
    ASSERT_NE(liste, nullptr);
    ASSERT_NE(liste->Liste(), nullptr);
    ASSERT_EQ(liste->Eintraege().Count(), 2);
    EXPECT_GE(liste->Liste()->Width(), liste->KlappBreiteVorgabe);
    OptimierungListe.Clear();
}

// When every size the search calculated fails, the page says so instead of inviting the
// user to take one over; one size that is met brings the usual text back.
TEST_F(ErgebnisSeite, AnOptimisationInWhichNoSizeIsMetSaysSo) {
    P_OptimierungSeiteRegistrieren();
    Tabelle();
    const std::string keiner = f_MeldungsText(40224), liste = f_MeldungsText(40220);
    ASSERT_NE(keiner, liste);
    const auto zeigt = [](const std::string& alle, const std::string& text) {
        return alle.find(text.substr(text.size() - 30)) != std::string::npos;
    };
    calctest::P_Kesselanlage(1);
    struct Fall {
        const char* bild2; // result picture of the second size
        bool keinerErfuellt;
    };
    for (const Fall f : {Fall{"Aw_ErgNOK1", true}, Fall{"Aw_ErgOK1", false}}) {
        SCOPED_TRACE(f.bild2);
        OptimierungListe.Clear();
        OptimierungListe.Add("1;;00;Aw_ErgNOK2;;;Rund 100 mm;   PZ-PZe = -35,9 Pa;   tiob-tg = 26,2 \xB0"
                             "C;;");
        OptimierungListe.Add(std::string("2;;00;") + f.bild2 +
                             ";;;Rund 130 mm;   PZ-PZe = -34,3 Pa;   tiob-tg = 13 \xB0"
                             "C;;");
        OptimierungFertig = true;
        OptimierungProjekt = ProjektWechsel;
        Zeigen(116);
        ASSERT_NE(AktDatenForm, nullptr);
        const std::string alle = AlleTexte(AktDatenForm);
        EXPECT_EQ(zeigt(alle, keiner), f.keinerErfuellt) << alle;
        EXPECT_EQ(zeigt(alle, liste), !f.keinerErfuellt) << alle;
    }
    OptimierungListe.Clear();
    OptimierungFertig = false;
}

// A chimney without height cannot be calculated: the search lists its first size with the
// error picture and stops. The page sends the user to the input check instead of telling
// him that the sizes failed and the flue should be changed.
TEST_F(ErgebnisSeite, AnOptimisationWhoseFirstSizeHadNoResultPointsToTheInputs) {
    P_OptimierungSeiteRegistrieren();
    Tabelle();
    for (const char* name : {"ofe_SCH.TX$", "ofe_SCH.IDX"})
        ASSERT_TRUE(rtl::CopyFile(std::string(MIVO_SUITE_DIR) + "/" + name, prog + "/" + name, false)) << name;
    ASSERT_TRUE(f_DatenDateiOeffnen(3));
    const std::string eingaben = f_MeldungsText(40226), keiner = f_MeldungsText(40224);
    ASSERT_NE(eingaben, keiner);
    const auto zeigt = [](const std::string& alle, const std::string& text) {
        return alle.find(text.substr(text.size() - 30)) != std::string::npos;
    };
    calctest::P_Kesselanlage(1);
    TAKGeoE& g = EDaten->AKGeoE[f_SGeoSatz(1)];
    calctest::Eingeben(g.H, 0);
    calctest::Eingeben(g.HX, 0);
    ErgebnisseGueltig = 0;
    ASSERT_TRUE(f_QuerschnittOptimieren());
    ASSERT_EQ(OptimierungListe.Count(), 1);
    ASSERT_NE(OptimierungListe.Strings(0).find(";Aw_Fehler;"), std::string::npos) << OptimierungListe.Strings(0);
    Zeigen(116);
    ASSERT_NE(AktDatenForm, nullptr);
    const std::string alle = AlleTexte(AktDatenForm);
    EXPECT_TRUE(zeigt(alle, eingaben)) << alle;
    EXPECT_FALSE(zeigt(alle, keiner)) << alle;
    OptimierungListe.Clear();
    OptimierungFertig = false;
    f_DatenDateiSchliessen(3);
}

TEST_F(ErgebnisSeite, AnOptimisationThatFoundNoSizeSaysWhatToChoose) {
    P_OptimierungSeiteRegistrieren();
    Tabelle();
    const std::string hinweis = f_MeldungsText(40222), liste = f_MeldungsText(40220);
    ASSERT_NE(hinweis, liste);
    const auto zeigt = [](const std::string& alle, const std::string& text) {
        // The page wraps the text into lines: compare its last words.
        return alle.find(text.substr(text.size() - 30)) != std::string::npos;
    };
    calctest::P_Kesselanlage(1);
    // Before any search the page explains its list.
    Zeigen(116);
    ASSERT_NE(AktDatenForm, nullptr);
    EXPECT_TRUE(zeigt(AlleTexte(AktDatenForm), liste));
    // A chimney without a kind has no flue cross-section, so the search finds no size to try.
    for (int s = 1; s <= 33; ++s) EDaten->AKManE[s].Kategorie.Nr = 0;
    ErgebnisseGueltig = 0;
    ASSERT_TRUE(f_QuerschnittOptimieren());
    ASSERT_EQ(OptimierungListe.Count(), 0);
    Zeigen(116);
    const std::string alle = AlleTexte(AktDatenForm);
    EXPECT_TRUE(zeigt(alle, hinweis)) << alle;
    EXPECT_FALSE(zeigt(alle, liste)) << alle;
}

} // namespace
} // namespace ofenix::testing
