// The selection lists of the input fields on a real page: catalogue lists filtered into a
// field's entries, the shown text of a stored value, a chosen line's columns in the linked
// records, snapping a number to a list, choosing from code and from the drop-down, and the
// user lists that list fields load, extend and save.
#include "common/numbers.h"
#include "common/text_table.h"
#include "model/project_record.h"
#include "platform/rtl/files.h"
#include "tests/ui/framework/value_page_fixture.h"
#include "ui/data/list_values.h"
#include "ui/data/selection_lists.h"
#include "ui/framework/field_lists.h"
#include "ui/framework/list_fields.h"
#include "ui/framework/selection_fields.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using namespace ofenix;
using namespace ofenix::testing;
namespace vt = vcl::testing;

namespace {

class AuswahlListenFeld : public WertSeitenTest {
  protected:
    void SetUp() override {
        WertSeitenTest::SetUp();
        P_AuswahlFelderInstallieren();
        FormDienste().Ton = [this](int ton) { toene.push_back(ton); };
        Tst[780] = "andere Angabe";
        Tst[1227] = "keine Angabe";
        Tst[302] = "Auswahlliste";
        Katalog.Clear();
        for (const char* z : {
                 "#;4010",
                 ";-1;;00;;;;-;;;",
                 ";0;;00;;;;;;;",
                 ";-2;;00;;;-;;;",
                 ";1;K1;00;;;;Rohr;<Bogen 90\xAB"
                 "alt;;;",
                 ";-2;;00;;;-",
                 ";-2;;00;;;-",
                 ";5;#K5;00;;;;Haube;;;",
                 ";7;K7;00;;;;Kappe;;;",
                 ";120;;00;;;;Zu gross;;;",
                 ";kaputt;;00;;;;ohne Zahl",
                 ";-3;;00;;;;Marke;;;",
                 ";-2;;00;;;-",
                 "#;4020",
                 ";150;;00;;;;DN 150;;;;D150",
                 ";-999992;;00;;;-",
                 ";180;;00;;;;DN 180;;;;D180",
                 ";200;;00;;;;DN 200;;;;D200",
                 "#;4030",
                 ";1;;00;;;;Stahl;;;;S1;1,5",
                 ";2;;00;;;;Keramik;;;;K2;2,5",
                 ";3;;00;;;;Beton;;;;B3;8",
             })
            Katalog.Add(z);
    }

    void TearDown() override {
        Katalog.Clear();
        AuswahlListe.Clear();
        AuswRec = {};
        ListenSortierWunsch = 0;
        TextZusatz.clear();
        Benutzerliste.clear();
        ListenNeuFuellen = false;
        rtl::SetWriteFaultHook({});
        WertSeitenTest::TearDown();
    }

    static std::vector<double> Werte(const TMV& feld) {
        std::vector<double> w;
        for (int i = 0; i < feld.Eintraege().Count(); ++i)
            w.push_back(feld.Eintraege().Eintrag(i)->Wert);
        return w;
    }

    static std::string Datei(const std::string& pfad) {
        std::string inhalt;
        EXPECT_TRUE(rtl::ReadFileBytes(pfad, inhalt));
        return inhalt;
    }

    std::vector<int> toene;
};

TEST_F(AuswahlListenFeld, KatalogListeMitFilternInDieEintraege) {
    struct Fall {
        const char* name;
        std::int32_t min;
        const char* filter;
        std::vector<double> werte;
    };
    const Fall faelle[] = {
        // No leading separator, two in a row give one, trailing separators and marks go.
        {"range 1..99", 1, "", {1, -2, 5, 7}},
        {"delete and other offered from -1", -1, "", {-1, 0, -2, 1, -2, 5, 7}},
        // "#": coded lines without "#" are hidden, the rest shown whatever their range.
        {"# filter", 1, "#", {-1, 0, -2, 5, 120}},
    };
    TAuswahl wahl{'A', 0, 1, ""};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Zeigen([&](TzqForm* form) {
            std::int32_t zeile = 36;
            P_AuswahlFeld(form, zeile, 20, "N.X", "Teil", &wahl, f.min, 99, {}, {4010}, {}, {}, {}, "", "", 0,
                          f.filter, true, {}, 1, false);
        });
        TMV& feld = *Feld(1);
        feld.Eintraege().Leeren();
        toene.clear();
        P_AuswahlAktualisieren(feld, true);
        EXPECT_EQ(Werte(feld), f.werte);
        EXPECT_EQ(toene, std::vector<int>{4});
        const TzqMultiEditItemList& e = feld.Eintraege();
        if (f.min == -1) {
            EXPECT_EQ(e.Eintrag(0)->Text1, "keine Angabe") << "a delete line's \"-\"";
            EXPECT_EQ(e.Eintrag(0)->Bild1, "Aw_Loe");
            EXPECT_EQ(e.Eintrag(1)->Text1, "andere Angabe");
            EXPECT_EQ(e.Eintrag(1)->Bild1, "Aw_And");
            EXPECT_EQ(e.Eintrag(2)->Hoehe, 3);
            EXPECT_EQ(e.Eintrag(3)->Marke2, '<');
        }
        if (*f.filter == '#') {
            EXPECT_EQ(e.Eintrag(3)->Bild1, "Aw_OK") << "a wanted line";
            EXPECT_EQ(e.Eintrag(4)->Bild1, "") << "out of range, shown only for the filter";
        }
    }

    // A sort request of the page sorts by one text column once, special lines first.
    Zeigen([&](TzqForm* form) {
        std::int32_t zeile = 36;
        P_AuswahlFeld(form, zeile, 20, "N.X", "Teil", &wahl, 1, 99, {}, {4010}, {}, {}, {}, "", "", 0, "",
                      true, {}, 1, false);
    });
    ListenSortierWunsch = 1;
    Feld(1)->Eintraege().Leeren();
    P_AuswahlAktualisieren(*Feld(1), true);
    EXPECT_EQ(Werte(*Feld(1)), (std::vector<double>{-2, 5, 7, 1}));
    EXPECT_EQ(ListenSortierWunsch, 0);
    Feld(1)->Eintraege().Leeren();
    P_AuswahlAktualisieren(*Feld(1), true);
    EXPECT_EQ(Werte(*Feld(1)), (std::vector<double>{1, -2, 5, 7}));
    EXPECT_FALSE(MeldRec.Vorbereitet);

    // A list that ends up empty tells so when opened.
    MeldungenAktiv = true;
    TAuswahl leer{'A', 0, 0, ""};
    Zeigen([&](TzqForm* form) {
        std::int32_t zeile = 36;
        P_AuswahlFeld(form, zeile, 20, "N.X", "Leer", &leer, 1, 99, {}, {4711}, {}, {}, {}, "", "", 0, "",
                      true, {}, 1, false);
    });
    Feld(1)->Eintraege().Leeren();
    P_AuswahlAktualisieren(*Feld(1), true);
    EXPECT_TRUE(MeldRec.Vorbereitet);
    EXPECT_EQ(MeldRec.Art, MeldungAchtung);
    EXPECT_EQ(MeldRec.Titel, "Auswahlliste");
}

// The columns end where the widest text of the list ends: a list narrower than that gives
// up width of its widest column when it draws (the date beside a long project name).
TEST_F(AuswahlListenFeld, DieSpaltenEndenHinterDemBreitestenText) {
    TAuswahl wahl{'A', 0, 1, ""};
    Zeigen([&](TzqForm* form) {
        std::int32_t zeile = 36;
        P_AuswahlFeld(form, zeile, 20, "N.X", "Teil", &wahl, 1, 99, {}, {4010}, {}, {}, {}, "", "", 0, "", true,
                      {}, 1, false);
    });
    TMV& feld = *Feld(1);
    feld.Eintraege().Leeren();
    P_AuswahlAktualisieren(feld, true);
    auto* form = dynamic_cast<vcl::TForm*>(feld.Owner());
    ASSERT_NE(form, nullptr);
    form->Canvas().Font().Assign(form->Font());
    // The last text column in use and its widest text (no pictures behind the texts here).
    int letzte = -1, breitester = 0;
    for (int i = 0; i < feld.Eintraege().Count(); ++i) {
        const TzqMultiEditItem& e = *feld.Eintraege().Eintrag(i);
        ASSERT_TRUE(!e.Bitmap2 && !e.Bitmap3);
        const std::string* texte[3] = {&e.Text1, &e.Text2, &e.Text3};
        for (int k = 0; k < 3; ++k)
            if (!texte[k]->empty()) letzte = std::max(letzte, k);
    }
    ASSERT_GE(letzte, 0);
    for (int i = 0; i < feld.Eintraege().Count(); ++i) {
        const TzqMultiEditItem& e = *feld.Eintraege().Eintrag(i);
        const std::string& t = letzte == 0 ? e.Text1 : letzte == 1 ? e.Text2 : e.Text3;
        breitester = std::max(breitester, form->Canvas().TextWidth(t));
    }
    EXPECT_EQ(feld.SpaltenEnde, feld.TextSpalte(letzte) + breitester);
}

TEST_F(AuswahlListenFeld, AnzeigetextEinesGespeichertenWerts) {
    struct Fall {
        std::int32_t nr, status;
        const char* eigen;
        const char* text;
        bool schreibt;
    };
    const Fall faelle[] = {
        {1, 0, "", "Rohr bogen 90", true}, // marker "<": lower case, cut before the guillemet
        {7, 0, "alt", "Kappe", true},
        {-5, 0, "", "?", true},
        {0, 0, "eigen//zwei", "eigen\r\nzwei", false}, // an own text, prepared for display
        {7, 9, "fest", "fest", false},                 // a text the program fixed
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.nr);
        TAuswahl wahl{'A', f.status, f.nr, f.eigen};
        Zeigen([&](TzqForm* form) {
            std::int32_t zeile = 36;
            P_AuswahlFeld(form, zeile, 20, "N.X", "Teil", &wahl, -1, 200, {}, {4010}, {}, {}, {}, "", "", 0,
                          "", true, {}, 1, false);
        });
        EXPECT_EQ(Feld(1)->Text(), f.text);
        EXPECT_EQ(wahl.Text, f.schreibt ? f.text : f.eigen);
        if (f.schreibt) {
            EXPECT_TRUE(Feld(1)->HatLoeschen);
            EXPECT_TRUE(Feld(1)->HatAndere);
        }
    }
    // A number the list lacks shows its nearest lower line.
    TAuswahl weite{'A', 0, 190, ""};
    Zeigen([&](TzqForm* form) {
        std::int32_t zeile = 36;
        P_AuswahlFeld(form, zeile, 20, "N.X", "Weite", &weite, 1, 999, {}, {4020}, {}, {}, {}, "", "", 0, "",
                      true, {}, 1, false);
    });
    EXPECT_EQ(Feld(1)->Text(), "DN 180");
    EXPECT_FALSE(Feld(1)->HatLoeschen);
    // A suffix of the page is appended once.
    TAuswahl wahl{'A', 0, 5, ""};
    Zeigen([&](TzqForm* form) {
        std::int32_t zeile = 36;
        P_AuswahlFeld(form, zeile, 20, "N.X", "Teil", &wahl, -1, 200, {}, {4010}, {}, {}, {}, "", "", 0, "",
                      true, {}, 1, false);
    });
    TextZusatz = " (alt)";
    P_AuswahlAktualisieren(*Feld(1), false);
    EXPECT_EQ(Feld(1)->Text(), "Haube (alt)");
    EXPECT_EQ(wahl.Text, "Haube (alt)");
    EXPECT_TRUE(TextZusatz.empty());
}

TEST_F(AuswahlListenFeld, GewaehlteZeileInDieVerknuepftenSaetze) {
    TAuswahl wahl{'A', 0, 1, ""};
    TAuswahl art{'A', 0, 0, ""};
    TString name{'S', 0, "vorher"};
    TRealWert dicke{'R', 0, 0};
    TCheckWert haken{'C', 0, 0};
    TString code{'S', 0, ""};
    TAuswahl behalten{'A', 3, 9, "alt"};
    TRealWert leeren{'R', 2, 5};
    TRealWert ohneArt{};
    TNotiz notiz{'M', 0, ""};
    const std::array<TWertRef, 11> links{&art,  &TextMarke, &name,   nullptr,  &dicke, &haken,
                                         &code, &behalten,  &leeren, &ohneArt, &notiz};
    std::int32_t liste = 4010;
    Zeigen([&](TzqForm* form) {
        std::int32_t zeile = 36;
        P_AuswahlFeld(form, zeile, 20, "N.X", "Teil", &wahl, -1, 200, {}, {liste}, {}, {}, {}, "", "", 0, "",
                      true, std::span<const TWertRef>(links), 1, false);
    });
    TMV& feld = *Feld(1);
    AuswRec = {};
    AuswRec.Text1 = "Rohrbogen";
    AuswRec.Rest = "12|Zw\xF6lf;uebersprungen; 3,5 ;B;Text;!7;*;2,5;Zeile";
    toene.clear();
    EXPECT_TRUE(P_AuswahlZeileSetzen(feld, 0));
    EXPECT_EQ(toene, std::vector<int>{3});
    EXPECT_EQ(art.Nr, 12);
    EXPECT_EQ(art.Text, "Zw\xF6lf");
    EXPECT_EQ(art.Status, 13) << "read only, set, with its own text";
    EXPECT_EQ(name.Text, "Rohrbogen") << "the marked slot's neighbour takes text 1";
    EXPECT_EQ(name.Status, 0);
    EXPECT_DOUBLE_EQ(dicke.Wert, 3.5) << "the empty slot skipped a column, the marker none";
    EXPECT_EQ(dicke.Status, 5);
    EXPECT_EQ(haken.Wert, f_ZeichenZahl('B'));
    EXPECT_EQ(code.Text, "Text");
    EXPECT_EQ(behalten.Nr, 7);
    EXPECT_EQ(behalten.Status, 3) << "\"!\" keeps the state";
    EXPECT_EQ(behalten.Text, "alt");
    EXPECT_EQ(leeren.Wert, 0.0);
    EXPECT_EQ(leeren.Status, 7);
    EXPECT_DOUBLE_EQ(ohneArt.Wert, 2.5) << "a record without kind letter keeps its type";
    EXPECT_EQ(notiz.Text, "Zeile");

    // A list of a catalogue family marks its values; "~" only marks them; a negative index
    // writes nothing but still sounds.
    liste = 100001;
    P_SeiteAktualisieren(false, nullptr);
    AuswRec.Rest = "~;;5";
    EXPECT_TRUE(P_AuswahlZeileSetzen(feld, 0));
    EXPECT_EQ(art.Status, 512);
    EXPECT_EQ(art.Nr, 12);
    EXPECT_DOUBLE_EQ(dicke.Wert, 5);
    EXPECT_EQ(dicke.Status, 21);
    AuswRec.Rest = "99";
    toene.clear();
    EXPECT_FALSE(P_AuswahlZeileSetzen(feld, -1));
    EXPECT_EQ(art.Nr, 12);
    EXPECT_EQ(toene, std::vector<int>{3});
}

TEST_F(AuswahlListenFeld, WertAufDieListeRunden) {
    struct Fall {
        double x, empfMin, empfMax, ergebnis;
        const char* verteilt; // the linked column, "-" for none
    };
    const Fall faelle[] = {
        {176, 0, 1000, 180, "D180"},
        {150, 0, 1000, 150, "D150"},
        {100, 160, 1000, 180, "D180"}, // the range starts above the lowest line
        // Every list value lies below: the value stays, and no line's columns go out.
        {250, 0, 1000, 250, "-"},
        {176, 300, 400, 176, "-"}, // no list value in the range
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.x);
        TRealWert groesse{'R', 0, f.x};
        TString code{'S', 0, "-"};
        Zeigen([&](TzqForm* form) {
            std::int32_t zeile = 36;
            P_ZahlFeld(form, zeile, 20, "N.R",
                       "Gr\xF6\xDF"
                       "e",
                       &groesse, f.empfMin, f.empfMax, 0, 9999, {}, {4020}, {}, {}, {}, "", "", 0, "", true,
                       {&code}, 1, false);
        });
        EXPECT_DOUBLE_EQ(f_ListenWertRunden(*Feld(1), f.x), f.ergebnis);
        EXPECT_EQ(code.Text, f.verteilt);
    }
}

TEST_F(AuswahlListenFeld, QuerschnittAufDieListeRunden) {
    constexpr int n = 5;
    TQuerschnittE& qs = EDaten->AKManE[n].QS[1];
    std::vector<std::string> uebernommen;
    WertDienste().AbschnittWerteUebernehmen = [&](int a, int k, int modus) {
        uebernommen.push_back(std::to_string(a) + "/" + std::to_string(k) + "/" + std::to_string(modus));
    };
    Zeigen([&](TzqForm* form) {
        std::int32_t zeile = 36;
        P_ZahlFeld(form, zeile, 20, "N.R", "Weite", &qs.QX, 0, 1000, 0, 9999, {}, {4020}, {}, {}, {}, "", "",
                   0, "", true, {}, 1, false);
    });
    struct Fall {
        bool produkt;
        std::int32_t status;
        double groesse, erwartet;
        std::size_t uebernahmen;
    };
    const Fall faelle[] = {
        {false, 0, 176, 180, 0}, {false, 0, 0, 7, 0}, // no size: nothing
        {false, 1, 176, 7, 0},                        // read only: nothing
        {true, 0, 176, 180, 1},  {true, 4, 200, 200, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.groesse);
        EDaten->AKManE[n] = {};
        EDaten->AKManH[n] = {};
        EDaten->AKManE[n].Hersteller.Nr = EDaten->AKManE[n].Typ.Nr = f.produkt ? 1 : 0;
        qs.QX = {'R', f.status, 7, 0, 1};
        qs.QY = {'R', 0, 7, 0, 1};
        uebernommen.clear();
        P_QuerschnittAufListeRunden(n, 1, f.groesse);
        EXPECT_DOUBLE_EQ(qs.QX.Wert, f.erwartet);
        EXPECT_DOUBLE_EQ(qs.QY.Wert, f.erwartet);
        EXPECT_EQ(uebernommen.size(), f.uebernahmen);
        // The working copy follows only for a catalogue product.
        EXPECT_DOUBLE_EQ(EDaten->AKManH[n].QS[1].QX.Wert, f.produkt ? f.erwartet : 0.0);
        if (f.produkt) {
            EXPECT_EQ(uebernommen.front(), "5/1/0");
            EXPECT_EQ(qs.QY.Status, qs.QX.Status);
        }
    }
    EDaten->AKManE[n] = {};
    EDaten->AKManH[n] = {};
}

TEST_F(AuswahlListenFeld, AusDerKlapplisteWaehlen) {
    TAuswahl werkstoff{'A', 0, 1, ""};
    TString code{'S', 0, ""};
    TRealWert dicke{'R', 0, 0};
    int rueckrufe = 0;
    const std::array<TWertRef, 2> links{&code, &dicke};
    Zeigen([&](TzqForm* form) {
        std::int32_t zeile = 36;
        P_AuswahlFeld(
            form, zeile, 20, "N.X", "Werkstoff", &werkstoff, 1, 99, {}, {4030}, [&] { ++rueckrufe; }, {}, {},
            "", "", 0, "", true, std::span<const TWertRef>(links), 1, false);
    });
    TMV* feld = Feld(1);
    EXPECT_EQ(feld->Text(), "Stahl");

    P_FeldKlick(*feld);
    ASSERT_TRUE(feld->Offen());
    TzqMultiEditListBox* l = feld->KlappListe();
    ASSERT_EQ(l->Items().Count(), 3);
    // Another row is highlighted first; the row double-clicked is the one chosen.
    l->ZeileMarkieren(1);
    EXPECT_EQ(AuswRec.Text1, "Keramik");
    log.clear();
    const vcl::TRect r = l->ItemRect(2);
    vt::DoubleClick(l, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    EXPECT_EQ(werkstoff.Nr, 3);
    EXPECT_EQ(code.Text, "B3");
    EXPECT_DOUBLE_EQ(dicke.Wert, 8);
    EXPECT_EQ(dicke.Status, 5);
    EXPECT_EQ(rueckrufe, 1);
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0], "geaendert");
    EXPECT_EQ(log[1], "neuaufbau");
    // The rebuilt page shows the choice with the list closed.
    EXPECT_EQ(Feld(1)->Text(), "Beton");
    EXPECT_FALSE(Feld(1)->Offen());

    // From code: chosen and committed as by the user, with the callback once more.
    EXPECT_TRUE(f_AuswahlWertSetzen(&werkstoff, Testseite, false, 2));
    EXPECT_EQ(werkstoff.Nr, 2);
    EXPECT_EQ(code.Text, "K2");
    EXPECT_EQ(rueckrufe, 3);
    // With focus the entry is only shown in the open list.
    EXPECT_TRUE(f_AuswahlWertSetzen(&werkstoff, Testseite, true, 1));
    EXPECT_TRUE(Feld(1)->Offen());
    EXPECT_EQ(Feld(1)->KlappListe()->ItemIndex(), 0);
    EXPECT_EQ(AblaTab[Testseite].FokusFeld, Feld(1));
    EXPECT_EQ(werkstoff.Nr, 2);
    EXPECT_FALSE(f_AuswahlWertSetzen(&werkstoff, Testseite, false, 4)) << "no such entry";
    TAuswahl fremd{'A', 0, 1, ""};
    EXPECT_FALSE(f_AuswahlWertSetzen(&fremd, Testseite, false, 1)) << "no field bound to it";
}

TEST_F(AuswahlListenFeld, BenutzerlisteLadenErweiternSpeichern) {
    const std::string datei = f_BenutzerListenPfad("User_VER.csv");
    ASSERT_TRUE(rtl::SafeWriteFile(datei, "3;;00;Aw_Inland;;;DE-12345;Berlin[SEMI] Mitte;34 m; ;;;34;2\r\n"
                                          "\r\n"
                                          "kaputt;;00;;;;ohne Zahl\r\n"
                                          "5;;00;;;;Zeile/CRLF/zwei;/SEMIKOLON/x; ;i\r\n"
                                          "7\r\n"
                                          "9e999;;00;;;;zu gross\r\n"
                                          "12abc;;00;;;;keine Zahl\r\n"
                                          "8;;00;;;;kurz"));
    TAuswahl favorit{'L', 0, 0, ""};
    TAuswahl quelle{'L', 0, 0, ""};
    auto aufbau = [&](TzqForm* form) {
        Benutzerliste = datei;
        std::int32_t zeile = 36;
        ListenNeuFuellen = true;
        P_ListenFeld(
            form, zeile, 20, 120, "N.X", "Favoriten", &favorit, {}, {0}, {},
            [&] { P_ListeAusDateiLaden(datei, false, false, false); }, {}, "", "", 0, {}, "", true, {}, 0, 0,
            1);
        ListenNeuFuellen = true;
        P_ListenFeld(
            form, zeile, 20, 120, "N.X", "Quelle", &quelle, {}, {0}, {},
            [] {
                for (const char* z : {"3;;00;Aw_Inland;;;DE-12345;Berlin[SEMI] Mitte;34 m; ;;;34;2",
                                      "9;;00;;;;Neun;;;", "10;;00;;;;Zehn;;;"})
                    AuswahlListe.Add(z);
            },
            {}, "", "", 0, {}, "", true, {}, 0, 0, 2);
    };
    Zeigen(aufbau);
    TMV* ziel = Feld(1);
    const TzqMultiEditItemList& e = ziel->Eintraege();
    // Malformed lines are no entries; masked texts come back as typed.
    ASSERT_EQ(Werte(*ziel), (std::vector<double>{3, 5, 7, 8}));
    EXPECT_EQ(e.Eintrag(0)->Text2, "Berlin; Mitte");
    EXPECT_EQ(e.Eintrag(0)->Info, "");
    EXPECT_EQ(e.Eintrag(1)->Text1, "Zeile\r\nzwei");
    EXPECT_EQ(e.Eintrag(1)->Text2, ";x");

    // A new line is added once, sorted in and saved at once, every text masked.
    EXPECT_EQ(f_ListenFeldEintragenEinmalig(nullptr, ziel, "4;;00;;;;Neu[SEMI]er;;;", -1, true, -1), 1);
    EXPECT_EQ(Datei(datei), "7;;;;;; ; ; ; ;\r\n"
                            "3;;00;AW_INLAND;;;DE-12345;Berlin[SEMI] Mitte;34 m; ;;;34;2\r\n"
                            "8;;00;;;;kurz; ; ; ;\r\n"
                            "4;;00;;;;Neu[SEMI]er; ; ; ;\r\n"
                            "5;;00;;;;Zeile[CRLF]zwei;[SEMI]x; ;i;\r\n");
    EXPECT_EQ(ziel->Liste()->ItemIndex(), 3) << "the new entry is shown";
    // The same line again, however written, is not added; appending allows it.
    EXPECT_EQ(f_ListenFeldEintragenEinmalig(nullptr, ziel, "4,0;;00;;;;NEU/SEMIKOLON/ER; ;;", -1, true, -1),
              -1);
    EXPECT_EQ(f_ListenFeldAnhaengen(nullptr, ziel, "4;;00;;;;Neu[SEMI]er;;;", -1, false, -1), 1);
    EXPECT_EQ(e.Count(), 6);

    // From another list field: its selected entries, never one the target holds.
    TMV* von = Feld(2);
    ASSERT_EQ(von->Eintraege().Count(), 3);
    von->Liste()->SetSelected(0, true);
    von->Liste()->SetSelected(2, true);
    EXPECT_EQ(f_ListenFeldAnhaengen(von, ziel, "", -1, false, -1), 1);
    EXPECT_EQ(e.Count(), 7);
    EXPECT_EQ(e.Eintrag(6)->Text1, "Zehn");

    // Removing the selected last entry selects the new last one; the file follows.
    ziel->Liste()->ClearSelection();
    ziel->Liste()->SetSelected(6, true);
    EXPECT_TRUE(P_ListenFeldAuswahlLoeschen(ziel));
    EXPECT_EQ(e.Count(), 6);
    EXPECT_EQ(ziel->Liste()->ItemIndex(), 5);
    ziel->Liste()->ClearSelection();
    EXPECT_FALSE(P_ListenFeldAuswahlLoeschen(ziel)) << "nothing selected";

    // Loaded again, the saved list gives the same entries.
    std::vector<std::string> vorher;
    for (int i = 0; i < e.Count(); ++i)
        vorher.push_back(P_EintragAlsZeile(*e.Eintrag(i)));
    Zeigen(aufbau);
    ASSERT_EQ(Feld(1)->Eintraege().Count(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(P_EintragAlsZeile(*Feld(1)->Eintraege().Eintrag(i)), vorher[static_cast<std::size_t>(i)]);

    // A file that cannot be written is reported and the old one stays whole; the list on
    // the page keeps the change.
    const std::string alt = Datei(datei);
    rtl::SetWriteFaultHook(
        [&](const std::string& pfad) { return pfad.find("User_VER") != std::string::npos; });
    EXPECT_FALSE(P_ListeInDateiSchreiben(Feld(1), datei));
    EXPECT_EQ(f_ListenFeldEintragenEinmalig(nullptr, Feld(1), "6;;00;;;;Sechs", -1, false, -1), 1);
    rtl::SetWriteFaultHook({});
    EXPECT_EQ(Datei(datei), alt);
    EXPECT_EQ(Feld(1)->Eintraege().Count(), 7);
    EXPECT_FALSE(P_ListeInDateiSchreiben(Feld(1), prog + "/fehlt/User_VER.csv"));
    EXPECT_FALSE(P_ListeInDateiSchreiben(nullptr, datei));
    EXPECT_FALSE(P_ListeInDateiSchreiben(Feld(1), ""));
    // A hidden or missing list field takes nothing.
    EXPECT_EQ(f_ListenFeldEintragenEinmalig(nullptr, nullptr, "1;;;;;;x", -1, false, -1), -1);
}

} // namespace
