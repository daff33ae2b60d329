// The project page 22 and the address pages 23 to 26 built for a new project, their fields
// driven through the window layer, and the routines behind their buttons: the dialling-code
// prefill, the address copies, the kind of the second address, mail and web.
#include "ui/pages/project_pages.h"

#include "common/folders.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "model/caption_texts.h"
#include "platform/rtl/files.h"
#include "platform/vcl/testing.h"
#include "tests/ui/pages/pages_fixture.h"
#include "ui/framework/keyboard.h"
#include "ui/framework/window_services.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace ofenix::testing {
namespace {

// Tests the project page and the four address pages by showing a page, looking up fields by the
// record they are bound to, typing or clicking, and then reading both the records and the rebuilt
// page. The fixture replaces the service hooks that set the main title and trigger actions, so a
// test sees what a button asked for without the rest of the program running. Records, the address
// slot and the changed flag are globals shared with the pages under test. Values written straight
// into a record need the page shown afterwards, because fields and buttons are chosen when it is
// built.
class ProjektSeiten : public EingabeSeitenTest {
  protected:
    void SetUp() override {
        EingabeSeitenTest::SetUp();
        P_ProjektSeitenRegistrieren();
        Tabelle();
        CommonServices().HauptfensterTitelSetzen = [this](const std::string& titel) { hauptTitel = titel; };
        // Actions are only recorded, except 28, which must really run so that the kind button
        // changes the record and the page. A test that needs another action to have an effect
        // installs its own hook.
        ShellServices().AktionAktivieren = [this](int aktion) {
            aktionen.push_back(aktion);
            if (aktion == 28) P_AdressSortierungWechseln();
        };
    }

    // These globals outlive the fixture object, so a slot or project name left behind would reach
    // the next test.
    void TearDown() override {
        AktAdressNr = 1;
        AdressSeitenPosition = 0;
        ProjektBez = {};
        ProjektBezAnzeige = {};
        P_FensterDiensteStandard();
        EingabeSeitenTest::TearDown();
    }

    // Returns a reference into the live project data, so a write through it is seen by the pages
    // at once. The tests use n from 1 to 4, with 1 as the customer.
    static TAdresse& Adr(int n) { return EDaten->AdrE.SubAdresse[n]; }
    // The pointer itself is the key: FeldZu finds a field by the data it is bound to, so the
    // address of the line matters, not its text.
    static TString* Zeile(int n, int i) { return &Adr(n).Item[i]; }

    std::string hauptTitel;
    // Grows in order of the calls and is not cleared within a test, so an expected list has to
    // name every action since the start.
    std::vector<int> aktionen;
};

TEST_F(ProjektSeiten, PageTwentyTwoShowsTheProjectAndTheCustomersAddress) {
    Zeigen(22);
    ASSERT_EQ(AktDatenForm, daten0);
    EXPECT_EQ(daten0->Caption(), " " + f_TextMehrzahl(Tst[1633]));

    struct Erwartet {
        TWertRef daten;
        std::string bezeichnung;
        char art;
        int hilfe;
    };
    const Erwartet felder[] = {
        {&ProjektBez, f_TextEinzahl(Tst[1618]), 'S', 2010},
        {&UserCfg.DatumZusatz, f_TextEinzahl(Tst[483]) + " / " + f_TextEinzahl(Tst[482]), 'S', 2011},
        {Zeile(1, 1), f_AdressFeldText(1, 1), 'S', 2020},
        {Zeile(1, 5), f_AdressFeldText(5, 1), 'S', 2024},
        {Zeile(1, 15), f_AdressFeldText(15, 1), 'S', 2034},
        {Zeile(1, 11), f_AdressFeldText(11, 1), 'S', 2030},
        {Zeile(1, 12), f_AdressFeldText(12, 1), 'S', 2031},
        {Zeile(1, 13), f_AdressFeldText(13, 1), 'S', 2032},
        {&EDaten->AdrE.Sachbearbeiter, f_TextEinzahl(Tst[1786]), 'S', 2062},
        {&EDaten->AdrE.Termin[1], "Termin", 'D', 2064}, // from the text table: English below
    };
    for (const Erwartet& e : felder) {
        TMV* feld = FeldZu(daten0, e.daten);
        // A fatal check, since the lines after it dereference the field.
        ASSERT_NE(feld, nullptr) << e.bezeichnung;
        EXPECT_EQ(feld->Feldart(), e.art) << e.bezeichnung;
        EXPECT_EQ(feld->Name->Caption(), e.bezeichnung);
        EXPECT_EQ(feld->Werte[0], e.hilfe) << e.bezeichnung;
        EXPECT_EQ(feld->Spalte, 19) << e.bezeichnung;
    }
    // The date stands beside the place, without a caption of its own.
    TMV* datum = FeldZu(daten0, &EDaten->AdrE.Tagesdatum);
    ASSERT_NE(datum, nullptr);
    EXPECT_EQ(datum->Zeile, FeldZu(daten0, &UserCfg.DatumZusatz)->Zeile);
    EXPECT_EQ(datum->Spalte, 35);
    // The customer's lines lead to page 23 and to the address book.
    TMV* name = FeldZu(daten0, Zeile(1, 1));
    EXPECT_EQ(name->Text2, "SB_Details");
    EXPECT_FALSE(f_IstLeererRueckruf(name->ListenRueckruf));
    // Calls the callback directly, as the list button would. The recorded list holds just 50
    // because nothing earlier in this test triggered an action.
    name->ListenRueckruf();
    EXPECT_EQ(aktionen, (std::vector<int>{50}));

    // One row for each other address, leading to its page at its first line.
    const struct {
        int adresse;
        int seite;
    } zeilen[] = {{2, 24}, {3, 25}, {4, 26}};
    for (const auto& z : zeilen) {
        TMV* feld = FeldZu(daten0, Zeile(z.adresse, 1));
        ASSERT_NE(feld, nullptr) << z.adresse;
        EXPECT_EQ(feld->Feldart(), 'F');
        EXPECT_EQ(feld->Seite, z.seite);
        EXPECT_EQ(feld->Text2, "SB_UeNa");
    }
    EXPECT_EQ(FeldZu(daten0, Zeile(2, 1))->Name->Caption(), f_AdressArtText(1));
    // The note button, the kind button and, for German users, the district-sweep search.
    EXPECT_NE(Knopf(daten0, "SB_F6Dreh0"), nullptr);
    EXPECT_NE(Knopf(daten0, "SB_Search"), nullptr);
    EXPECT_EQ(Knopf(daten0, "SB_Mail"), nullptr) << "no e-mail address yet";
    EXPECT_GE(daten0->Panels.Benutzt, 4);
    EXPECT_EQ(AblaTab[22].NaviZeile, 18 - 4);
    // Building and showing the page must not count as an edit.
    EXPECT_FALSE(Geaendert);

    // The size limit only shows that something was drawn; the picture is not compared. Setting the
    // environment variable writes a further copy to a path of your choice for looking at.
    const std::string png = prog + "/seite22.png";
    ASSERT_TRUE(vcl::testing::GrabPng(daten0, png));
    EXPECT_GT(rtl::FileSize(png), 1000);
    if (const char* ziel = std::getenv("OFENIX_SEITE22_PNG")) vcl::testing::GrabPng(daten0, ziel);

    // In English the appointment is captioned in English too.
    const auto sprache = CommonServices().SprachNummer;
    // Captions come from the loaded text table, so the switch takes effect only after the table is
    // reloaded and the page is built again. The old hook and table are put back at the end for the
    // tests that follow.
    CommonServices().SprachNummer = [] { return 2; };
    ASSERT_TRUE(f_TextTabelleLaden());
    Zeigen(22);
    EXPECT_EQ(FeldZu(daten0, &EDaten->AdrE.Termin[1])->Name->Caption(), "Appointment");
    CommonServices().SprachNummer = sprache;
    ASSERT_TRUE(f_TextTabelleLaden());
}

TEST_F(ProjektSeiten, EveryAddressPageShowsItsAddressAndSetsTheSlot) {
    for (int n = 1; n <= 4; ++n) {
        // Address n has page 22 + n, so address 3 is on page 25.
        const int seite = 22 + n;
        Zeigen(seite);
        ASSERT_EQ(AktDatenForm, daten1) << seite;
        EXPECT_EQ(AktAdressNr, n);
        EXPECT_EQ(AdressSeitenPosition, n);
        for (int i : {1, 2, 3, 4, 5, 9, 11, 12, 13, 15, 16}) {
            TMV* feld = FeldZu(daten1, Zeile(n, i));
            ASSERT_NE(feld, nullptr) << seite << " line " << i;
            EXPECT_EQ(feld->Werte[0], 2019 + i);
            EXPECT_EQ(feld->Spalte, 15);
            EXPECT_EQ(feld->Text2, "SB_UeNa");
        }
        TMV* notiz = FeldZu(daten1, &Adr(n).Notiz);
        ASSERT_NE(notiz, nullptr);
        EXPECT_EQ(notiz->Feldart(), 'M');
        // No other address's lines on the page.
        EXPECT_EQ(FeldZu(daten1, Zeile(n == 1 ? 2 : 1, 1)), nullptr);
    }
    // The sweep's page offers the web search after its third line.
    Zeigen(25);
    EXPECT_NE(Knopf(daten1, "SB_Search"), nullptr);
    Zeigen(26);
    EXPECT_EQ(Knopf(daten1, "SB_Search"), nullptr);
}

// The bold heading of each address page is read whole beside its picture: the district
// sweep's 'Bezirksschornsteinfeger' ran under the picture and showed as 'zirksschornsteinfeger'.
TEST_F(ProjektSeiten, TheHeadingOfEveryAddressPageStandsClearOfItsPicture) {
    for (int seite = 23; seite <= 26; ++seite) {
        Zeigen(seite);
        ASSERT_GE(daten1->Panels.Benutzt, 1) << seite;
        const TDatPanel* bild = daten1->Panels[1];
        ASSERT_EQ(bild->Left(), 10) << seite;
        int koepfe = 0;
        for (int i = 1; i <= daten1->Texte.Benutzt; ++i) {
            const TTextLabel* text = daten1->Texte[i];
            // The heading is recognised by its position, 4 below the top edge of the picture;
            // hidden and empty labels are passed over. Moving the heading in the layout means
            // changing this offset too.
            if (!text->Visible() || text->Caption().empty() || text->Top() != bild->Top() + 4) continue;
            ++koepfe;
            EXPECT_GE(text->Left(), bild->Left() + bild->Width()) << seite << ": " << text->Caption();
        }
        // Exactly one heading must match; without this count the loop would pass even if no label
        // had been compared.
        EXPECT_EQ(koepfe, 1) << seite;
    }
}

TEST_F(ProjektSeiten, EnteringTheProjectNameAndAnAddressWritesTheRecordsAndMarksTheProjectChanged) {
    Zeigen(22);
    ASSERT_TRUE(Eingeben(daten0, &ProjektBez, "Neubau Schmidt"));
    EXPECT_EQ(ProjektBez.Text, "Neubau Schmidt");
    EXPECT_TRUE(Geaendert);
    EXPECT_FALSE(SitzungAktuell);
    EXPECT_NE(hauptTitel.find("Neubau Schmidt"), std::string::npos) << hauptTitel;

    // Cleared so that the check below proves the address entry marks the project by itself, not
    // the name entered before.
    Geaendert = false;
    ASSERT_TRUE(Eingeben(daten0, Zeile(1, 1), "Familie Schmidt"));
    // The byte FC is the u umlaut in the single-byte Western code page. The escape ends before the
    // n, which is no hex digit; a following letter from a to f would be swallowed by it.
    ASSERT_TRUE(Eingeben(daten0, Zeile(1, 5), "48143 M\xFCnster"));
    EXPECT_EQ(Adr(1).Item[1].Text, "Familie Schmidt");
    EXPECT_EQ(Adr(1).Item[5].Text, "48143 M\xFCnster");
    EXPECT_TRUE(Geaendert);
    // The page is built again with the values.
    EXPECT_EQ(FeldZu(daten0, Zeile(1, 1))->Text(), "Familie Schmidt");

    // An address page edits the same record.
    Zeigen(23);
    ASSERT_TRUE(Eingeben(daten1, Zeile(1, 4), "Domplatz 1"));
    EXPECT_EQ(Adr(1).Item[4].Text, "Domplatz 1");
    ASSERT_TRUE(Eingeben(daten1, Zeile(1, 15), "info@schmidt.example"));
    EXPECT_NE(Knopf(daten1, "SB_Mail"), nullptr) << "an e-mail address gets the mail button";
    // With nothing before the at sign the line does not count as an e-mail address, so the rebuilt
    // page drops the button.
    ASSERT_TRUE(Eingeben(daten1, Zeile(1, 15), "@schmidt"));
    EXPECT_EQ(Knopf(daten1, "SB_Mail"), nullptr);
    EXPECT_EQ(f_AdresseEinzeilig(1), "Familie Schmidt Domplatz 1 48143 M\xFCnster");
}

TEST_F(ProjektSeiten, PhoneAndFaxFillEachOthersDiallingCode) {
    struct Fall {
        const char* nummer;
        const char* vorwahl;
    };
    // The code runs up to and including the last separator, so "+49-251-123" gives "+49-251-".
    // Slash, hyphen, colon, underscore and backslash separate; a space does not, which is why
    // "0251 12345" gives nothing, but spaces inside a code are kept.
    const Fall faelle[] = {
        {"0251/123456", "0251/"}, {"02 51/98 76", "02 51/"}, {"0251 12345", ""}, {"+49-251-123", "+49-251-"},
        {"0251:1", "0251:"},      {"030_1", "030_"},         {"a\\b", "a\\"},    {"", ""},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(f_Vorwahl(f.nummer), f.vorwahl) << f.nummer;

    Zeigen(22);
    ASSERT_TRUE(Eingeben(daten0, Zeile(1, 11), "02 51/98 76"));
    EXPECT_EQ(Adr(1).Item[12].Text, "02 51/");
    // The fax cleared stays empty, as the phone is not; the next phone change fills it again.
    ASSERT_TRUE(Eingeben(daten0, Zeile(1, 12), ""));
    EXPECT_EQ(Adr(1).Item[12].Text, "");
    ASSERT_TRUE(Eingeben(daten0, Zeile(1, 11), "0251/4711"));
    EXPECT_EQ(Adr(1).Item[12].Text, "0251/");
    // A fax number fills the empty phone line.
    ASSERT_TRUE(Eingeben(daten0, Zeile(1, 11), ""));
    ASSERT_TRUE(Eingeben(daten0, Zeile(1, 12), "0521-99"));
    EXPECT_EQ(Adr(1).Item[11].Text, "0521-");
    // The further phone line fills nothing.
    ASSERT_TRUE(Eingeben(daten0, Zeile(1, 12), ""));
    ASSERT_TRUE(Eingeben(daten0, Zeile(1, 11), ""));
    ASSERT_TRUE(Eingeben(daten0, Zeile(1, 13), "0171/555"));
    EXPECT_EQ(Adr(1).Item[11].Text, "");
    EXPECT_EQ(Adr(1).Item[12].Text, "");

    // The address pages fill the lines of the address they show.
    Zeigen(26);
    ASSERT_TRUE(Eingeben(daten1, Zeile(4, 11), "089/1234"));
    EXPECT_EQ(Adr(4).Item[12].Text, "089/");
    // The customer's fax is empty at this point, so a prefill aimed at the wrong address would
    // show here.
    EXPECT_EQ(Adr(1).Item[12].Text, "");
    ASSERT_TRUE(Eingeben(daten1, Zeile(4, 11), "0301"));
    EXPECT_EQ(Adr(4).Item[12].Text, "089/") << "a filled fax stays";
}

TEST_F(ProjektSeiten, CopyingTheCustomersAddressCopiesEverythingAndMarksTheProjectChanged) {
    TAdresse& kunde = Adr(1);
    // The third value is the number and the fourth the text, the two members compared after the
    // copy.
    kunde.Id = {'A', 0, 7, "Schmidt, M\xFCnster"};
    for (int i = 1; i <= 20; ++i)
        kunde.Item[i].Text = "Zeile " + std::to_string(i);
    kunde.Notiz.Text = "Hund im Hof\r\nbitte klingeln";
    Zeigen(26);
    TMV* feld = FeldZu(daten1, Zeile(4, 1));
    ASSERT_NE(feld, nullptr);
    ASSERT_FALSE(f_IstLeererRueckruf(feld->F5Aktion));
    // F5 on the first line of another address copies the customer's record into the address that
    // field belongs to, here 4.
    feld->F5Aktion();
    const TAdresse& firma = Adr(4);
    EXPECT_EQ(firma.Id.Nr, 7);
    EXPECT_EQ(firma.Id.Text, kunde.Id.Text);
    for (int i = 1; i <= 20; ++i)
        EXPECT_EQ(firma.Item[i].Text, kunde.Item[i].Text) << i;
    EXPECT_EQ(firma.Notiz.Text, kunde.Notiz.Text);
    EXPECT_TRUE(Geaendert) << "a copy not marked would be lost at closing";
    EXPECT_EQ(FeldZu(daten1, Zeile(4, 1))->Text(), "Zeile 1");

    // From page 22 into address 3; then clearing it again.
    Zeigen(22);
    FeldZu(daten0, Zeile(3, 1))->F5Aktion();
    EXPECT_EQ(Adr(3).Item[20].Text, "Zeile 20");
    // The row on page 22 shows the whole address in one line, while the same line on an address
    // page shows only its own text.
    EXPECT_EQ(FeldZu(daten0, Zeile(3, 1))->Text(), f_AdresseEinzeilig(3));
    P_AdresseLeeren(3);
    EXPECT_EQ(Adr(3).Id.Nr, 0);
    EXPECT_EQ(Adr(3).Id.Text, "");
    EXPECT_EQ(Adr(3).Item[20].Text, "");
    EXPECT_EQ(Adr(3).Notiz.Text, "");
    // Clearing the copy must leave the customer's record alone.
    EXPECT_EQ(Adr(1).Item[20].Text, "Zeile 20");
    // One status on a line and one on a note, in different addresses, so the reset has to reach
    // both kinds of entry in more than one address.
    Adr(2).Item[3].Status = 5;
    Adr(4).Notiz.Status = 1;
    P_AdressZustaendeLoeschen();
    EXPECT_EQ(Adr(2).Item[3].Status, 0);
    EXPECT_EQ(Adr(4).Notiz.Status, 0);
}

TEST_F(ProjektSeiten, TheKindButtonStepsTheSecondAddressThroughItsFiveKinds) {
    AktComData0.BetreiberBez.Nr = 0;
    Zeigen(22);
    // Looks the button up afresh for each press, by its action number, because its picture changes
    // with the kind. The fatal check returns from the lambda only, and needs it to return nothing.
    const auto druecken = [&] {
        TDatSB* knopf = nullptr;
        for (int i = 1; i <= daten0->Knoepfe.Benutzt && !knopf; ++i)
            if (daten0->Knoepfe[i]->Aktion == 28) knopf = daten0->Knoepfe[i];
        ASSERT_NE(knopf, nullptr);
        knopf->Click();
    };
    druecken();
    EXPECT_EQ(AktComData0.BetreiberBez.Nr, 1) << "kind 0 becomes the first kind";
    EXPECT_TRUE(Geaendert);
    EXPECT_NE(Knopf(daten0, "SB_F6Dreh0"), nullptr);
    for (int art = 2; art <= 5; ++art) {
        druecken();
        EXPECT_EQ(AktComData0.BetreiberBez.Nr, art);
        // The picture number is one less than the kind: kind 2 shows SB_F6Dreh1 and kind 5 shows
        // SB_F6Dreh4.
        EXPECT_NE(Knopf(daten0, "SB_F6Dreh" + std::to_string(art - 1)), nullptr) << art;
        EXPECT_EQ(FeldZu(daten0, Zeile(2, 1))->Name->Caption(), f_AdressArtText(1));
    }
    druecken();
    EXPECT_EQ(AktComData0.BetreiberBez.Nr, 1) << "five presses return to the first kind";
    // One press from kind 0 to 1, four on to kind 5 and one back to 1 make six.
    EXPECT_EQ(aktionen, std::vector<int>(6, 28));
}

TEST_F(ProjektSeiten, AnEditionWithTheCustomersAddressOnly) {
    // Set before the page is shown, as the rows are decided while it is built.
    EingabeSeitenDienste().WeitereAdressenMoeglich = [] { return false; };
    Zeigen(22);
    EXPECT_EQ(FeldZu(daten0, Zeile(2, 1)), nullptr);
    EXPECT_EQ(FeldZu(daten0, Zeile(4, 1)), nullptr);
    EXPECT_NE(FeldZu(daten0, &EDaten->AdrE.Sachbearbeiter), nullptr);
    // Every address page shows the customer's address, and the slot says so: the book and
    // the prefill must not work on an address the page does not show.
    Zeigen(25);
    EXPECT_NE(FeldZu(daten1, Zeile(1, 1)), nullptr);
    EXPECT_EQ(FeldZu(daten1, Zeile(3, 1)), nullptr);
    EXPECT_EQ(AktAdressNr, 1);
    // Typed on page 25, which would otherwise belong to address 3, so this shows that the prefill
    // follows the slot and not the page number.
    ASSERT_TRUE(Eingeben(daten1, Zeile(1, 11), "040/77"));
    EXPECT_EQ(Adr(1).Item[12].Text, "040/");
    EXPECT_EQ(Adr(3).Item[12].Text, "");
}

TEST_F(ProjektSeiten, TheProjectNameOfAnInterfaceRunIsShownAndLocked) {
    ProjektBez.Text = "Meier,Hauptstr. 5,Kiel";
    EingabeSeitenDienste().SchnittstellenArt = [] { return 1; };
    Zeigen(22);
    // The page binds a separate display text instead of the name, so the rewritten comma never
    // gets into the project name itself.
    EXPECT_EQ(FeldZu(daten0, &ProjektBez), nullptr);
    TMV* feld = FeldZu(daten0, &ProjektBezAnzeige);
    ASSERT_NE(feld, nullptr);
    EXPECT_EQ(feld->Text(), "Meier - Hauptstr. 5,Kiel") << "the first comma only";
    EXPECT_EQ(ProjektBez.Status, 129);
    EXPECT_TRUE(f_FeldGesperrt(*feld));
    EXPECT_EQ(ProjektBez.Text, "Meier,Hauptstr. 5,Kiel");

    // Other interfaces show the name as it is; without one it is edited itself.
    EingabeSeitenDienste().SchnittstellenArt = [] { return 4; };
    Zeigen(22);
    EXPECT_EQ(FeldZu(daten0, &ProjektBezAnzeige)->Text(), "Meier,Hauptstr. 5,Kiel");
    EingabeSeitenDienste().SchnittstellenArt = [] { return 0; };
    Zeigen(22);
    EXPECT_NE(FeldZu(daten0, &ProjektBez), nullptr);
    // The lock set for the interface run has to be lifted again, or the name could not be edited.
    EXPECT_EQ(ProjektBez.Status, 0);
}

TEST_F(ProjektSeiten, MailingTheProjectAttachesOnlyTheCopyWrittenForThisMail) {
    struct Mail {
        std::string name, adresse, betreff, text, anlage, anlageName;
    };
    std::vector<Mail> mails;
    // Keeps the arguments and reports success, so no mail leaves the machine.
    EingabeSeitenDienste().MailSenden = [&](const std::string& name, const std::string& adresse,
                                            const std::string& betreff, const std::string& text,
                                            const std::string& anlage, const std::string& anlageName) {
        mails.push_back({name, adresse, betreff, text, anlage, anlageName});
        return true;
    };
    const std::string kopie = f_NutzerDateiPfad("ofe_ACT.ofp");
    bool schreiben = true;
    // Replaces the fixture's hook and plays the part of action 43, which writes the project copy.
    // With schreiben off the action is still recorded but no file is written.
    ShellServices().AktionAktivieren = [&](int aktion) {
        aktionen.push_back(aktion);
        if (aktion == 43 && schreiben) rtl::SafeWriteFile(kopie, "Projekt");
    };
    // The blanks around the address must be gone when the mail is sent.
    Adr(3).Item[15].Text = "  kehrbezirk@sweep.example ";
    Adr(3).Item[9].Text = "Sehr geehrter Herr Berg";
    Zeigen(25);
    TDatSB* knopf = Knopf(daten1, "SB_Mail");
    ASSERT_NE(knopf, nullptr);
    knopf->Click();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(aktionen, (std::vector<int>{43}));
    const Mail& m = mails[0];
    EXPECT_EQ(m.name, "");
    EXPECT_EQ(m.adresse, "kehrbezirk@sweep.example");
    EXPECT_EQ(m.betreff, CommonServices().ProgrammTitel() + " - " + f_TextEinzahl(Tst[1616]));
    EXPECT_EQ(m.anlage, kopie);
    EXPECT_EQ(m.anlageName, CommonServices().ProgrammTitel() + " " + f_TextEinzahl(Tst[146]));
    std::string text = f_MeldungsText(40090);
    text.replace(text.find("%%"), 2, "ofe_ACT.ofp");
    EXPECT_EQ(m.text, "Sehr geehrter Herr Berg, " + f_ErsterKlein(text));
    EXPECT_EQ(m.text.find("%%"), std::string::npos);

    // No copy written this time: the one of the earlier mail does not go out.
    schreiben = false;
    Adr(3).Item[9].Text = "";
    // Called directly, without the button, since the page has not been rebuilt after the
    // salutation was cleared.
    P_AdresseMailen(3);
    ASSERT_EQ(mails.size(), 2u);
    EXPECT_EQ(mails[1].anlage, "");
    EXPECT_EQ(mails[1].anlageName, "");
    EXPECT_EQ(mails[1].text, text);
}

TEST_F(ProjektSeiten, TheWebButtonOpensTheTrimmedWebLine) {
    std::vector<std::string> geoeffnet;
    // Records the address instead of starting a browser.
    FensterDienste().WebseiteOeffnen = [&](vcl::TForm*, const std::string& adresse) {
        geoeffnet.push_back(adresse);
        return true;
    };
    Adr(2).Item[16].Text = "www.bauherr.example ";
    Zeigen(24);
    TDatSB* knopf = Knopf(daten1, "SB_Internet");
    ASSERT_NE(knopf, nullptr);
    knopf->Click();
    EXPECT_EQ(geoeffnet, (std::vector<std::string>{"www.bauherr.example"}));
    // A line that is no web address gets no button.
    Adr(2).Item[16].Text = "bauherr";
    // The page is shown again because the button is chosen from the line's text while the page is
    // built.
    Zeigen(24);
    EXPECT_EQ(Knopf(daten1, "SB_Internet"), nullptr);
}

} // namespace
} // namespace ofenix::testing
