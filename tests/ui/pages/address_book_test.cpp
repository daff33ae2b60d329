// The address book "User_ADR.csv": storing an address from page 28, the book on page 27
// sorted by its three columns, taking an entry over into a project address, and the lines
// the book keeps when entries are removed.
#include "ui/pages/address_book.h"

#include "common/folders.h"
#include "common/terminology.h"
#include "common/text_cleaning.h"
#include "common/text_preparation.h"
#include "common/text_table.h"
#include "model/caption_texts.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/strings.h"
#include "platform/vcl/testing.h"
#include "tests/ui/pages/pages_fixture.h"
#include "ui/data/list_values.h"
#include "ui/framework/field_lists.h"
#include "ui/framework/list_fields.h"
#include "ui/pages/project_pages.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace ofenix::testing {
namespace {

class Adressbuch : public EingabeSeitenTest {
  protected:
    void SetUp() override {
        EingabeSeitenTest::SetUp();
        P_ProjektSeitenRegistrieren();
        P_AdressbuchSeitenRegistrieren();
        Tabelle();
        ShellServices().AktionAktivieren = [](int aktion) {
            if (aktion == 52) P_AdresseSpeichern();
        };
        MeldungenAktiv = true;
        CommonServices().MeldungZeigen = [this](const TMeldLayout& l) {
            fragen.push_back(l.Text);
            return antwort;
        };
        datei = f_BenutzerListenPfad("User_ADR.csv");
    }

    void TearDown() override {
        AktAdressNr = 1;
        BenutzerListenAuswahl = {};
        UserCfg.AdrSortSpalte.Nr = 1;
        EingabeSeitenTest::TearDown();
    }

    static TAdresse& Adr(int n) { return EDaten->AdrE.SubAdresse[n]; }

    // Address n with a name, lines 1, 2, 5 and 11 and a note.
    static void Fuellen(int n, const std::string& name, const std::string& ort, const std::string& telefon) {
        TAdresse& a = Adr(n);
        a.Id.Text = name;
        a.Item[1].Text = name;
        a.Item[2].Text = "z. Hd. Frau Berg";
        a.Item[5].Text = ort;
        a.Item[11].Text = telefon;
        a.Notiz.Text = "Notiz " + name;
    }

    void Speichern(int n) {
        AktAdressNr = n;
        MeldRec = {};
        P_AdresseSpeichern();
    }

    std::vector<std::string> Zeilen() const { return DateiZeilen(datei); }

    // The names of the book's list on page 27 in their order.
    std::vector<std::string> Namen() {
        std::vector<std::string> namen;
        TMV* liste = FeldZu(daten2, &BenutzerListenAuswahl);
        if (!liste) return namen;
        liste->Eintraege().Leeren();
        P_AuswahlAktualisieren(*liste, true);
        for (int i = 0; i < liste->Eintraege().Count(); ++i)
            namen.push_back(liste->Eintraege().Eintrag(i)->Text1);
        return namen;
    }

    std::string datei;
    std::vector<std::string> fragen;
    bool antwort = true;
};

TEST_F(Adressbuch, StoringWritesTheLineIntoTheCommonUserFolder) {
    Fuellen(3, "Bezirksschornsteinfeger Berg", "48143 M\xFCnster ", " 0251/77");
    Adr(3).Item[7].Text = "Postfach; 12";
    Adr(3).Notiz.Text = "Termine\r\nnur vormittags";
    AktAdressNr = 3;
    Zeigen(28);
    ASSERT_EQ(AktDatenForm, daten2);
    TMV* name = FeldZu(daten2, &Adr(3).Id);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->Feldart(), 'A');
    EXPECT_EQ(name->Werte[0], 2014);
    TMV* knopf = nullptr;
    for (TMV* f : Felder(daten2))
        if (f->Feldart() == 'B') knopf = f;
    ASSERT_NE(knopf, nullptr);
    knopf->BeiAusloesen();

    EXPECT_EQ(rtl::ExtractFilePath(datei), rtl::ExtractFilePath(f_BenutzerDateiPfad("x")));
    const std::vector<std::string> zeilen = Zeilen();
    ASSERT_EQ(zeilen.size(), 1u);
    std::string erwartet =
        "1;;00;;;;Bezirksschornsteinfeger Berg;48143 M\xFCnster;0251/77;;"
        "Bezirksschornsteinfeger Berg;z. Hd. Frau Berg; ; ;48143 M\xFCnster ; ;Postfach[SEMI] 12";
    for (int i = 8; i <= 10; ++i)
        erwartet += "; ";
    erwartet += "; 0251/77";
    for (int i = 12; i <= 20; ++i)
        erwartet += "; ";
    erwartet += ";Termine[CRLF]nur vormittags";
    EXPECT_EQ(zeilen[0], erwartet);
    EXPECT_EQ(MeldRec.Art, MeldungOK);
    EXPECT_EQ(MeldRec.Text, f_MeldungsText(20035));
    EXPECT_FALSE(daten2->Visible()) << "the page's window closes";

    // A name of two characters is refused.
    Adr(2).Id.Text = "AB";
    Speichern(2);
    EXPECT_EQ(MeldRec.Text, f_MeldungsText(21030));
    EXPECT_EQ(Zeilen().size(), 1u);
}

TEST_F(Adressbuch, TheSameNameAndTownIsReplacedAfterAskingAndMovesToTheEnd) {
    Fuellen(1, "Meier Bau", "Kiel", "0431/1");
    Speichern(1);
    Fuellen(2, "Schulz", "Bonn", "0228/2");
    Speichern(2);
    ASSERT_EQ(Zeilen().size(), 2u);
    EXPECT_TRUE(fragen.empty());

    // Declined: nothing stored, no message.
    Fuellen(4, "MEIER BAU", "kiel", "0431/99");
    antwort = false;
    Speichern(4);
    ASSERT_EQ(fragen.size(), 1u);
    EXPECT_NE(fragen[0].find("MEIER BAU"), std::string::npos) << fragen[0];
    EXPECT_FALSE(MeldRec.Vorbereitet);
    EXPECT_EQ(Zeilen()[0].substr(0, 19), "1;;00;;;;Meier Bau;");

    // Confirmed: the old entry goes, the new one is last.
    antwort = true;
    Speichern(4);
    std::vector<std::string> zeilen = Zeilen();
    ASSERT_EQ(zeilen.size(), 2u);
    EXPECT_EQ(zeilen[0].substr(0, 16), "1;;00;;;;Schulz;");
    EXPECT_EQ(zeilen[1].substr(0, 29), "1;;00;;;;MEIER BAU;kiel;0431/");

    // A stored town that goes on beyond the new one counts as the same entry; a stored name
    // that merely begins with the new name does not.
    fragen.clear();
    Fuellen(1, "Schulz", "Bo", "1");
    Speichern(1);
    EXPECT_EQ(fragen.size(), 1u);
    EXPECT_EQ(Zeilen().size(), 2u);
    fragen.clear();
    Fuellen(1, "Schul", "Bo", "1");
    Speichern(1);
    EXPECT_TRUE(fragen.empty());
    EXPECT_EQ(Zeilen().size(), 3u);
}

TEST_F(Adressbuch, ABookThatCannotBeWrittenIsReportedAndNotConfirmed) {
    Fuellen(1, "Meier Bau", "Kiel", "0431/1");
    Speichern(1);
    const std::string vorher = Read(datei);
    Fuellen(2, "Schulz", "Bonn", "0228/2");
    rtl::SetWriteFaultHook(
        [](const std::string& pfad) { return pfad.find("User_ADR") != std::string::npos; });
    Speichern(2);
    rtl::SetWriteFaultHook(nullptr);
    EXPECT_EQ(Read(datei), vorher);
    EXPECT_EQ(MeldRec.Art, MeldungFehler);
    EXPECT_NE(MeldRec.Text.find("User_ADR.csv"), std::string::npos) << MeldRec.Text;
    EXPECT_NE(MeldRec.Text, f_MeldungsText(20035));
}

TEST_F(Adressbuch, TheBookIsSortedByTheChosenColumnInTheLocalesOrder) {
    // Lines as stored, the older escapes among them.
    ASSERT_TRUE(rtl::SafeWriteFile(
        datei, "1;;00;;;;Zimmerei Nord;Bremen;0421/3;;Zimmerei Nord;;;;;;;;;;;;;;;;;;;;x\r\n"
               "1;;00;;;;\xC4rztehaus;Aachen;0241/9;;\xC4rztehaus;;;;;;;;;;;;;;;;;;;;x\r\n"
               "\r\n"
               "1;;00;;;;Berg/SEMIKOLON/ Sohn;Celle;0141/1;;Berg/SEMIKOLON/ Sohn;"
               "Zeile/CRLF/zwei;;;;;;;;;;;;;;;;;;;x\r\n"));
    AktAdressNr = 2;
    Zeigen(27);
    ASSERT_EQ(AktDatenForm, daten2);
    TMV* liste = FeldZu(daten2, &BenutzerListenAuswahl);
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(liste->Feldart(), 'L');
    EXPECT_EQ(liste->Spalte, 4);
    EXPECT_EQ(liste->Text2, "SB_F5Sort");
    EXPECT_EQ(Benutzerliste, datei);
    // The umlaut sorts beside its letter, not after Z.
    EXPECT_EQ(Namen(), (std::vector<std::string>{"\xC4rztehaus", "Berg; Sohn", "Zimmerei Nord"}));
    EXPECT_EQ(liste->Eintraege().Eintrag(0)->Wert, 1);
    EXPECT_EQ(liste->Eintraege().Eintrag(1)->Text2, "Celle");

    // By town, then by phone; the F5 action steps the column.
    liste->F5Aktion();
    EXPECT_EQ(UserCfg.AdrSortSpalte.Nr, 2);
    EXPECT_EQ(Namen(), (std::vector<std::string>{"\xC4rztehaus", "Zimmerei Nord", "Berg; Sohn"}));
    EXPECT_NE(FeldZu(daten2, &BenutzerListenAuswahl)->F5Text.find(f_AdressFeldText(5, 1)), std::string::npos);
    FeldZu(daten2, &BenutzerListenAuswahl)->F5Aktion();
    EXPECT_EQ(Namen(), (std::vector<std::string>{"Berg; Sohn", "\xC4rztehaus", "Zimmerei Nord"}));
    FeldZu(daten2, &BenutzerListenAuswahl)->F5Aktion();
    EXPECT_EQ(UserCfg.AdrSortSpalte.Nr, 1);

    EXPECT_EQ(f_AdressSortierText(4), "");
    EXPECT_EQ(f_AdressSortierText(3),
              rtl::StringReplace(f_TextEinzahl(Tst[1897]), "%%", f_AdressFeldText(11, 1), rtl::rfReplaceAll));
}

TEST_F(Adressbuch, AnEntryIsTakenOverIntoTheAddressOfTheOpenAddressPage) {
    const std::string lang(45, 'L');
    TAdresse& quelle = Adr(1);
    quelle.Id.Text = lang + "; GmbH";
    quelle.Item[1].Text = "Firma; Zweig";
    quelle.Item[2].Text = "";
    quelle.Item[5].Text = "24103 Kiel";
    quelle.Item[16].Text = "www.firma.example";
    quelle.Notiz.Text = "Tor 3\r\nbitte melden";
    Speichern(1);
    ASSERT_EQ(Zeilen().size(), 1u);

    // Address 2 on its page keeps the line 2 the entry leaves empty.
    TAdresse& ziel = Adr(2);
    ziel.Item[2].Text = "bleibt";
    ziel.Item[16].Text = "www.alt.example";
    Zeigen(24);
    AktAdressNr = 2;
    Zeigen(27);
    TMV* liste = FeldZu(daten2, &BenutzerListenAuswahl);
    ASSERT_NE(liste, nullptr);
    // The list shows the name cut.
    ASSERT_EQ(Namen().size(), 1u);
    EXPECT_EQ(Namen()[0], std::string(40, 'L') + "...");
    Geaendert = false;
    ASSERT_TRUE(Waehlen(daten2, &BenutzerListenAuswahl, 1));

    EXPECT_EQ(ziel.Id.Nr, 0);
    EXPECT_EQ(ziel.Id.Text, lang + "; GmbH") << "the name whole, as it was stored";
    EXPECT_EQ(ziel.Item[1].Text, "Firma; Zweig");
    EXPECT_EQ(ziel.Item[2].Text, "bleibt");
    EXPECT_EQ(ziel.Item[5].Text, "24103 Kiel");
    EXPECT_EQ(ziel.Item[16].Text, "www.firma.example");
    EXPECT_EQ(ziel.Notiz.Text, "Tor 3\r\nbitte melden");
    EXPECT_EQ(ziel.Item[1].Status, 0);
    EXPECT_TRUE(Geaendert);
    // The address page is shown again with the address.
    EXPECT_TRUE(daten1->Visible());
    EXPECT_EQ(daten1->Seite, 24);
    EXPECT_EQ(FeldZu(daten1, &ziel.Item[1])->Text(), "Firma; Zweig");

    // Without an address page open, page 22 follows.
    daten1->Close();
    AktAdressNr = 4;
    Zeigen(27);
    ASSERT_TRUE(Waehlen(daten2, &BenutzerListenAuswahl, 1));
    EXPECT_EQ(Adr(4).Item[1].Text, "Firma; Zweig");
    EXPECT_EQ(AktDatenForm, daten0);
    EXPECT_EQ(daten0->Seite, 22);
}

// Seeded random addresses with every character a user can type (umlauts, sharp s, euro
// sign, the book's separator ";", brackets, quotes, blanks, line breaks in the note, empty
// and long texts): stored into the book and taken over into an empty address, every line,
// the name and the note come back as typed; the take-over drops blanks at a text's ends.
TEST_F(Adressbuch, RandomAddressesComeBackFromTheBookAsTyped) {
    const std::string zeichen = std::string(" aZ09-.,;=[]\"'#&/\\") + "\xE4\xF6\xFC\xC4\xDF\x80\xE9";
    std::mt19937 zufall(2014);
    const auto text = [&](std::size_t max) {
        std::size_t n = zufall() % (max + 1);
        if (zufall() % 4 == 0) n = (zufall() & 1) ? 0 : max;
        std::string t;
        for (std::size_t i = 0; i < n; ++i) t += zeichen[zufall() % zeichen.size()];
        return t;
    };
    for (int runde = 0; runde < 25; ++runde) {
        SCOPED_TRACE(runde);
        rtl::DeleteFile(datei);
        TAdresse& quelle = Adr(1);
        quelle.Id.Text = "Name " + text(60);
        for (TString& zeile : quelle.Item) zeile.Text = text(80);
        quelle.Notiz.Text = text(40) + "\r\n" + text(40) + "\r\n\r\n" + text(40);
        Speichern(1);
        ASSERT_EQ(Zeilen().size(), 1u);

        TAdresse& ziel = Adr(2);
        ziel.Id.Text.clear();
        for (TString& zeile : ziel.Item) zeile.Text.clear();
        ziel.Notiz.Text.clear();
        AktAdressNr = 2;
        Zeigen(27);
        ASSERT_TRUE(Waehlen(daten2, &BenutzerListenAuswahl, 1));
        EXPECT_EQ(ziel.Id.Text, quelle.Id.Text);
        for (int i = quelle.Item.Low; i <= quelle.Item.High; ++i)
            EXPECT_EQ(rtl::Trim(ziel.Item[i].Text), rtl::Trim(quelle.Item[i].Text)) << "line " << i;
        EXPECT_EQ(rtl::Trim(ziel.Notiz.Text), rtl::Trim(quelle.Notiz.Text));
    }
}

TEST_F(Adressbuch, RemovingEntriesKeepsTheOthersAsTheyWereStored) {
    Fuellen(1, std::string(50, 'N'), "Kiel", "1");
    Speichern(1);
    Fuellen(1, "  Anders  ", "Bonn", "2");
    Speichern(1);
    Fuellen(1, "Beta", "Celle", "3");
    Speichern(1);
    const std::vector<std::string> vorher = Zeilen();
    ASSERT_EQ(vorher.size(), 3u);
    Zeigen(27);
    TMV* liste = FeldZu(daten2, &BenutzerListenAuswahl);
    ASSERT_NE(liste, nullptr);
    ASSERT_EQ(liste->Eintraege().Count(), 3);
    liste->ListeAbgleichen();
    liste->Liste()->ClearSelection();
    liste->Liste()->SetSelected(1, true); // "Beta"
    ASSERT_TRUE(P_ListenFeldAuswahlLoeschen(liste));
    EXPECT_EQ(Zeilen(), (std::vector<std::string>{vorher[1], vorher[0]}));
}

// The lines page 28 shows above the name are the customer's data: shown as typed, not read
// as macros, terms or parts of the text table, while their captions still are texts of it.
TEST_F(Adressbuch, ThePageThatStoresAnAddressShowsItsLinesAsTyped) {
    const std::string schluessel = TstSchluessel.Strings(1429); // a macro name the text table knows
    std::string makro = "$" + schluessel;
    P_TextAufbereiten(makro, 1);
    ASSERT_NE(makro, "$" + schluessel) << "the fixture's macro must resolve in a text of the table";

    TAdresse& a = Adr(2);
    const std::string zeilen[5] = {
        "Firma $(x)",
        "B\xFCro $" + schluessel,
        "Sanit\xE4r | Heizung",
        "Reduzierungsweg 3",
        "12345 M\xFChle & Co",
    };
    for (int i = 1; i <= 5; ++i) a.Item[i].Text = zeilen[i - 1];
    a.Id.Text = "Firma";
    AktAdressNr = 2;
    Zeigen(28);
    ASSERT_EQ(AktDatenForm, daten2);
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(zeilen[i - 1]);
        std::string gezeigt = zeilen[i - 1];
        if (i == 5) gezeigt = "12345 M\xFChle && Co"; // one "&" as the label shows it
        EXPECT_EQ(Texte(daten2, gezeigt), 1);
        EXPECT_EQ(Texte(daten2, f_AdressFeldText(i, 1)), 1);
    }
}

TEST_F(Adressbuch, NameVariantsOfTheAddress) {
    TAdresse& a = Adr(2);
    a.Item[1].Text = "Meier";
    a.Item[2].Text = "";
    a.Item[3].Text = "Bauabteilung";
    a.Item[5].Text = "24103 Kiel";
    AktAdressNr = 2;
    P_AdressNamenListe();
    std::vector<std::string> zeilen;
    for (int i = 0; i < AuswahlListe.Count(); ++i)
        zeilen.push_back(AuswahlListe.Strings(i));
    EXPECT_EQ(zeilen, (std::vector<std::string>{
                          "1;;;;;;Meier;;;", "-2", "4;;;;;;Meier;;;", "5;;;;;;Meier;;;", "-2",
                          "7;;;;;;Meier, Bauabteilung;;;", "8;;;;;;Meier, Bauabteilung;;;", "-2",
                          "10;;;;;;Meier, 24103 Kiel;;;", "11;;;;;;Meier, 24103 Kiel;;;"}));

    // Page 28 names an unnamed address by its first two lines and offers the variants,
    // separators never doubled.
    a.Item[1].Text = "";
    a.Item[3].Text = "";
    a.Item[5].Text = "";
    a.Id.Text = "";
    a.Item[1].Text = "Anna";
    a.Item[2].Text = "Berg";
    Zeigen(28);
    EXPECT_EQ(a.Id.Text, "Anna Berg");
    TMV* name = FeldZu(daten2, &a.Id);
    ASSERT_NE(name, nullptr);
    const std::vector<double> angebot = Angebot(name);
    EXPECT_EQ(angebot, (std::vector<double>{1, 2, -2, 4, 5, -2, 7, 8, -2, 10, 11}));
    a.Item[2].Text = "";
    a.Item[1].Text = "";
    a.Item[5].Text = "Kiel";
    EXPECT_EQ(Angebot(name), (std::vector<double>{10, 11}));
}

} // namespace
} // namespace ofenix::testing
