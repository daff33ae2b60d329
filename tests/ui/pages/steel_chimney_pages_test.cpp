// The steel-chimney pages (133 to 139) on a new project: the four layer rows and the fixed
// critical temperature of the main page, its state after unusable inputs and after a run
// stopped at the step limit, the position of the curve page, and the classification inputs
// that discard the soot-fire results.
#include "ui/pages/steel_chimney_pages.h"

#include "common/messages.h"
#include "common/undefined.h"
#include "components/component_state.h"
#include "components/soot_fire_results.h"
#include "output/engine/result_tables.h"
#include "tests/ui/pages/pages_fixture.h"

#include <gtest/gtest.h>

namespace ofenix::testing {
namespace {

class StahlschornsteinSeiten : public EingabeSeitenTest {
  protected:
    void SetUp() override {
        EingabeSeitenTest::SetUp();
        P_StahlschornsteinSeitenRegistrieren();
        Tabelle();
    }
    void TearDown() override {
        P_KomponentenZustandZuruecksetzen();
        EingabeSeitenTest::TearDown();
    }
    static TRuBE& R() { return EDaten->RuBE; }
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

// The material table of the soot-fire results: each caption stands over its unit (the heat
// capacity over J/kgK, the conductivity over W/mK, as the values follow), no caption runs
// into the next, and all end inside the window.
TEST_F(StahlschornsteinSeiten, TheMaterialTablesCaptionsStandOverTheirUnitsAndDoNotOverlap) {
    EingabeSeitenDienste().ErgebnisTabelle = P_SeiteErgebnisTabelle; // as the start-up wires it
    P_RussbrandTabellen();
    RubTabellenAuswahl.Nr = 11;
    Zeigen(138);
    TzqForm* form = AblaTab[138].Form;
    ASSERT_NE(form, nullptr);
    const auto text = [&](const std::string& caption) -> const TTextLabel* {
        for (int i = 1; i <= form->Texte.Benutzt; ++i)
            if (form->Texte[i]->Visible() && form->Texte[i]->Caption() == caption) return form->Texte[i];
        ADD_FAILURE() << "no text " << caption;
        return nullptr;
    };
    const auto links = [&](const TTextLabel* l) { return TextEnde(l, "", l->Font(), form); };
    const TTextLabel* seite = text(f_TextEinzahl(Tst[1002]) + " / " + f_TextEinzahl(Tst[283]));
    const TTextLabel* dichte = text(f_TextEinzahl(Tst[508]));
    const TTextLabel* kapazitaet = text(f_TextEinzahl(Tst[2183]));
    const TTextLabel* leitfaehigkeit = text(f_TextEinzahl(Tst[2179]));
    const TTextLabel* joule = text("J/kgK");
    const TTextLabel* watt = text("W/mK");
    ASSERT_TRUE(seite && dichte && kapazitaet && leitfaehigkeit && joule && watt);
    EXPECT_EQ(links(kapazitaet), links(joule));
    EXPECT_EQ(links(leitfaehigkeit), links(watt));
    const TTextLabel* reihe[] = {seite, dichte, kapazitaet, leitfaehigkeit};
    for (int i = 0; i + 1 < 4; ++i) {
        const TTextLabel* l = reihe[i];
        EXPECT_LT(TextEnde(l, l->Caption(), l->Font(), form), links(reihe[i + 1])) << l->Caption();
    }
    TexteImFenster(form);
}

TEST_F(StahlschornsteinSeiten, TheMainPageShowsFourLayersAndFixesTheCriticalTemperature) {
    R().AnzLayerE.Nr = 6;
    R().KriTempE.Wert = 400;
    R().LayerE[2].Mat.Nr = -1;
    R().LayerE[1].Mat.Nr = 14571;
    Zeigen(133);
    EXPECT_EQ(R().AnzLayerE.Nr, 4);
    EXPECT_DOUBLE_EQ(R().KriTempE.Wert, 353);
    const char* filter[] = {"I", "D", "D", "A"};
    for (int i = 1; i <= 4; ++i) {
        const TMV* mat = FeldZu(daten0, TWertRef(&R().LayerE[i].Mat));
        ASSERT_NE(mat, nullptr) << i;
        EXPECT_EQ(mat->Filter, filter[i - 1]) << i;
        EXPECT_EQ(mat->Listen[0], 8514);
        const TMV* dicke = FeldZu(daten0, TWertRef(&R().LayerE[i].Dicke));
        ASSERT_NE(dicke, nullptr) << i;
        if (i <= 2) EXPECT_EQ(dicke->Gesperrt, R().LayerE[i].Mat.Nr < 0) << i;
    }
    EXPECT_EQ(FeldZu(daten0, TWertRef(&R().LayerE[5].Mat)), nullptr);
    EXPECT_NE(FeldZu(daten0, TWertRef(&R().RubTempE)), nullptr);
}

TEST_F(StahlschornsteinSeiten, AChosenMaterialBringsItsUsualThickness) {
    struct Fall {
        int schicht;
        int material;
        double dicke;
    } faelle[] = {{1, 14404, 0.001}, {2, 421, 0.05}, {3, 10038, 0.004}, {4, 21000, 0.001}};
    for (const Fall& f : faelle) {
        R().LayerE[f.schicht].Mat.Nr = -1;
        R().LayerE[f.schicht].Dicke.Wert = Undefiniert;
        Zeigen(133);
        ASSERT_TRUE(Waehlen(daten0, &R().LayerE[f.schicht].Mat, f.material)) << f.material;
        EXPECT_DOUBLE_EQ(R().LayerE[f.schicht].Dicke.Wert, f.dicke) << f.material;
        Zeigen(133);
        const TMV* dicke = FeldZu(daten0, TWertRef(&R().LayerE[f.schicht].Dicke));
        ASSERT_NE(dicke, nullptr);
        EXPECT_FALSE(dicke->Gesperrt) << "the thickness stays the user's to change";
    }
}

// A chosen material's name shows whole in its field, and the thickness field follows it: the
// casing material's name ("Stahlblech verzinkt (Mantel)", in English "Galvanised steel sheet
// (casing)") is wider than twelve columns. The four rows keep one width.
TEST_F(StahlschornsteinSeiten, AChosenMaterialsNameShowsWholeBeforeItsThickness) {
    Zeigen(133);
    ASSERT_TRUE(Waehlen(daten0, &R().LayerE[1].Mat, 14404));
    ASSERT_TRUE(Waehlen(daten0, &R().LayerE[4].Mat, 21000));
    const std::string deutsch = R().LayerE[4].Mat.Text;
    for (const std::string& name : {deutsch, std::string("Galvanised steel sheet (casing)")}) {
        R().LayerE[4].Mat.Text = name;
        Zeigen(133);
        TzqForm* form = AblaTab[133].Form;
        ASSERT_NE(form, nullptr);
        for (int i : {1, 4}) {
            TMV* mat = FeldZu(daten0, TWertRef(&R().LayerE[i].Mat));
            const TMV* dicke = FeldZu(daten0, TWertRef(&R().LayerE[i].Dicke));
            ASSERT_TRUE(mat && dicke && mat->TextPanel()) << i;
            const std::string text = mat->TextPanel()->Volltext;
            EXPECT_EQ(text, f_TextEinzahl(R().LayerE[i].Mat.Text));
            vcl::TCanvas& c = form->Canvas();
            c.Font().Assign(mat->TextPanel()->Font());
            EXPECT_LE(c.TextWidth(text), mat->TextPanel()->ClientWidth()) << text;
            EXPECT_LT(mat->Links + mat->Breite, dicke->Links) << text;
            EXPECT_EQ(mat->Breite, FeldZu(daten0, TWertRef(&R().LayerE[2].Mat))->Breite);
        }
    }
}

// The layer rows' captions begin with a capital, also where the casing's word is written for
// the middle of a phrase, as in English ("casing").
TEST_F(StahlschornsteinSeiten, TheLayerCaptionsBeginWithACapital) {
    const std::string vorher = Tst[2022];
    for (const char* mantel : {"Mantel", "casing"}) {
        Tst[2022] = mantel;
        Zeigen(133);
        const TMV* mat = FeldZu(daten0, TWertRef(&R().LayerE[4].Mat));
        ASSERT_TRUE(mat && mat->Name) << mantel;
        EXPECT_EQ(mat->Name->Caption(), std::string(mantel == std::string("casing") ? "Casing" : "Mantel") + " 4.");
    }
    Tst[2022] = vorher;
}

TEST_F(StahlschornsteinSeiten, TheMainPageSaysWhyThereIsNoSootFireResult) {
    struct Fall {
        bool ungueltig;
        bool laeuft;
        int meldung;
    };
    for (const Fall f : {Fall{true, true, 40402}, Fall{false, false, 40404}, Fall{false, true, 0}}) {
        RubErgebnis = {};
        RubEingabeUngueltig = f.ungueltig;
        RubLaeuft = f.laeuft;
        Zeigen(133);
        const std::string texte = AlleTexte(daten0);
        if (f.meldung != 0) {
            EXPECT_NE(texte.find(f_MeldungsText(f.meldung)), std::string::npos) << f.meldung << texte;
            EXPECT_NE(Bild(daten0, f_TextEinzahl(Tst[99])), nullptr) << f.meldung;
        } else {
            EXPECT_EQ(texte.find(f_MeldungsText(40402)), std::string::npos);
            EXPECT_EQ(texte.find(f_MeldungsText(40404)), std::string::npos);
        }
    }
}

TEST_F(StahlschornsteinSeiten, AnEmptyLayerRowIsNamedOnThePageAndTabbingThroughItChangesNothing) {
    const std::string hinweis = f_MeldungsText(40406);
    ASSERT_FALSE(hinweis.empty());
    for (int i = 1; i <= 4; ++i) {
        R().LayerE[i].Mat.Nr = 14571;
        R().LayerE[i].Dicke.Wert = 0.001;
    }
    Zeigen(133);
    EXPECT_EQ(AlleTexte(daten0).find(hinweis), std::string::npos);
    // The introduction names no unexplained reference number.
    EXPECT_NE(AlleTexte(daten0).find("EN 13084-7"), std::string::npos);
    EXPECT_EQ(AlleTexte(daten0).find("(106)"), std::string::npos);

    // A three-layer chimney: the fourth row stays empty.
    R().LayerE[4].Mat.Nr = -1;
    R().LayerE[4].Dicke.Wert = 0;
    MeldungenAktiv = true;
    std::vector<std::string> meldungen;
    CommonServices().MeldungZeigen = [&](const TMeldLayout& l) {
        meldungen.push_back(l.Text);
        return true;
    };
    Zeigen(133);
    EXPECT_NE(AlleTexte(daten0).find(hinweis), std::string::npos);
    for (int i = 3; i <= 4; ++i) {
        P_FeldFokussieren(daten0, FeldZu(daten0, TWertRef(&R().LayerE[i].Mat)));
        P_FeldFokussieren(daten0, FeldZu(daten0, TWertRef(&R().LayerE[i].Dicke)));
    }
    EXPECT_TRUE(meldungen.empty());
    EXPECT_DOUBLE_EQ(R().LayerE[4].Dicke.Wert, 0);
    MeldungenAktiv = false;
}

TEST_F(StahlschornsteinSeiten, TheCurvePageTakesTheOuterFaceForAPositionOutsideTheNodes) {
    RubKnotenAnzahl = 4;
    RubKnoten.assign(6, TRubLayer{});
    for (const auto& [vorher, nachher] : {std::pair{5, 41}, std::pair{31, 31}, std::pair{99, 41}}) {
        RubPositionAuswahl.Nr = vorher;
        Zeigen(137);
        EXPECT_EQ(RubPositionAuswahl.Nr, nachher) << vorher;
        EXPECT_NE(FeldZu(AktDatenForm, TWertRef(&RubPositionAuswahl)), nullptr);
        const int k = nachher / 10;
        EXPECT_NE(AlleTexte(AktDatenForm).find(P_RussbrandErgebnisText(4, k).substr(0, 15)),
                  std::string::npos)
            << k;
    }
}

TEST_F(StahlschornsteinSeiten, TheCurvePageTakesTheOuterFaceForAPositionTheLayersNoLongerHave) {
    // A liner, three slices of wool, an air gap and a casing: the faces 10, 11, 20, 41, 60
    // and 61. Position 31 (inside the wool) or 51 (the gap) is what a run with other
    // thicknesses may have left selected.
    RubKnoten.assign(8, TRubLayer{});
    const std::pair<int, const char*> knoten[] = {{14404, "Edelstahl"}, {421, "Wolle"},
                                                  {421, "Wolle"},       {421, "Wolle"},
                                                  {510, "Luftspalt"},   {21000, "Mantel"}};
    for (int i = 1; i <= 6; ++i) {
        TRubLayer& k = RubKnoten[static_cast<std::size_t>(i)];
        k.Mat = knoten[i - 1].first;
        k.Gruppe = k.Mat / 100;
        k.Name = knoten[i - 1].second;
    }
    RubKnotenAnzahl = 6;
    struct Fall {
        int vorher, nachher;
        const char* name;
    };
    for (const Fall& f :
         {Fall{31, 61, "Mantel"}, Fall{51, 61, "Mantel"}, Fall{41, 41, "Wolle"}, Fall{10, 10, "Edelstahl"}}) {
        RubPositionAuswahl.Nr = f.vorher;
        Zeigen(137);
        EXPECT_EQ(RubPositionAuswahl.Nr, f.nachher) << f.vorher;
        EXPECT_EQ(RubPositionAuswahl.Text, f.name) << f.vorher;
    }
}

TEST_F(StahlschornsteinSeiten, ClassificationInputsDiscardTheSootFireResultsButOrderDataDoNot) {
    Zeigen(139);
    TMV* auftrag = FeldZu(AktDatenForm, TWertRef(&R().TBQAuftragnummer));
    ASSERT_NE(auftrag, nullptr);
    RubErgebnis[1] = 1;
    RubErgebnis[3] = 1;
    ASSERT_TRUE(Eingeben(AktDatenForm, TWertRef(&R().TBQAuftragnummer), "A-17"));
    EXPECT_EQ(RubErgebnis[1], 1);
    EXPECT_EQ(R().TBQAuftragnummer.Text, "A-17");

    ASSERT_TRUE(Eingeben(AktDatenForm, TWertRef(&R().DurchmesserE), "0,2"));
    EXPECT_EQ(RubErgebnis[1], 0);
    EXPECT_EQ(RubErgebnis[3], 0) << "the designation is worked out again";
    EXPECT_NE(Texte(AktDatenForm, TBQBezeichnung), 0);
}

} // namespace
} // namespace ofenix::testing
