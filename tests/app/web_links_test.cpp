/*
 * Checks the web addresses and mails that the program hands to the outside: completing an address,
 * choosing the page by language and edition, calling the browser, and checking and filling in the
 * support mail. Nothing is really opened or sent. The fixture replaces the window services by
 * recorders whose success can be switched, and the tests compare what was recorded. Settings and
 * user fields are global, so each case sets the values it depends on before the call.
 */
#include "app/web_links.h"

#include "app/editions.h"
#include "common/folders.h"
#include "common/messages.h"
#include "common/settings.h"
#include "common/text_table.h"
#include "model/sessions.h"
#include "model/user_config.h"
#include "platform/rtl/files.h"
#include "platform/win/registry.h"
#include "tests/app/app_fixture.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace ofenix;

// Collects opened addresses, mails, shown pages and messages in lists of their own. A test that
// loops over cases clears those it compares.
class WebMail : public apptest::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        // Comes before the language service is replaced, so that the language of the test is the
        // one in force.
        P_EditionsDiensteInstallieren();
        CommonServices().SprachNummer = [this] { return sprache; };
        FensterServices().AdresseOeffnen = [this](const std::string& a) {
            geoeffnet.push_back(a);
            return oeffnenGelingt;
        };
        // Program and argument are joined with a blank, so that one text shows both.
        FensterServices().ProgrammOeffnen = [this](const std::string& p, const std::string& a) {
            geoeffnet.push_back(p + " " + a);
            return true;
        };
        FensterServices().MailUebergeben = [this](const win::TMailMessage& m) {
            mails.push_back(m);
            return mailGelingt;
        };
        FensterServices().SeiteZeigen = [this](int seite, const void* fokus) {
            gezeigt.emplace_back(seite, fokus);
        };
        MeldungenAktiv = true;
        CommonServices().MeldungZeigen = [this](const TMeldLayout& l) {
            meldungen.push_back(l.Text);
            return true;
        };
        // Number and text of the messages used here. The last entry is no error but the sentence
        // that the mail text takes in for its topic.
        for (const char* zeile : {"20220;;Senden fehlgeschlagen", "20240;;Adresse", "20242;;Betreff",
                                  "20244;;Nachricht", "20246;;Anlage", "1223000200;;Ich habe eine Frage."})
            MeldungsListe.Add(zeile);
    }

    static void Einstellen(const char* name, const std::string& wert) {
        ASSERT_TRUE(f_EinstellungSchreiben(win::HKEY_LOCAL_MACHINE, OfenixSchluessel, name, wert));
    }
    // Registers a browser as the command that opens HTML files. The empty name stands for the
    // key's default value, where Windows keeps such commands.
    static void BrowserEintragen(const std::string& befehl) {
        win::TRegistry reg(win::HKEY_CLASSES_ROOT);
        ASSERT_TRUE(reg.OpenKey("\\htmlfile\\shell\\open\\command", true));
        reg.WriteString("", befehl);
    }
    // A mail the checks let through: address from the settings, subject, 32 characters.
    static void GueltigeMail() {
        // The number -1 for the attachment means none, so no file is looked for.
        UserCfg.eMailBetrifft = {'A', 0, 1, "Frage"};
        UserCfg.eMailNachricht.Text = std::string(32, 'x');
        UserCfg.eMailAnlage.Nr = -1;
    }

    int sprache = 1;
    bool oeffnenGelingt = true;
    bool mailGelingt = true;
    std::vector<std::string> geoeffnet;
    std::vector<win::TMailMessage> mails;
    std::vector<std::pair<int, const void*>> gezeigt;
    std::vector<std::string> meldungen;
};

TEST_F(WebMail, WebAddressesAreCompleted) {
    const std::pair<const char*, const char*> faelle[] = {
        {"mivo.example/index.html", "http://www.mivo.example/index.html"},
        {"WWW.Mivo.example", "http://WWW.Mivo.example"},
        {"www.b(ae)cker-gr(ue)n.example", "http://www.baecker-gruen.example"},
        {"http://www.mivo.example", "http://www.mivo.example"},
        // An address with its own scheme is used as it stands.
        {"http://mivo.example", "http://mivo.example"},
        {"HTTPS://Mivo.example/a?b=1&c=2", "HTTPS://Mivo.example/a?b=1&c=2"},
        // A host with its port has no scheme of its own.
        {"mivo.example:8080/a", "http://www.mivo.example:8080/a"},
    };
    for (const auto& [adresse, erwartet] : faelle) {
        geoeffnet.clear();
        EXPECT_TRUE(f_WebseiteOeffnen(adresse));
        EXPECT_EQ(geoeffnet, std::vector<std::string>{erwartet});
    }
    geoeffnet.clear();
    // An empty address is refused before the service is called.
    EXPECT_FALSE(f_WebseiteOeffnen(""));
    EXPECT_TRUE(geoeffnet.empty());
    // Any other scheme is refused: the address may come from someone else's project file.
    // However it is dressed up: a scheme check that only looks before "://" let these pass.
    for (const char* fremd : {"file:///etc/passwd", "FILE://host/share/x.exe", "smb://server/x",
                              "javascript://%0Aalert(1)", "ftp://mivo.example", "file:/etc/passwd#www.http://",
                              "smb:host/www.http://", "/home/u/www.http://x", "www.http://../../etc/passwd",
                              "http://mivo.example@file:/etc", "http://mivo.example/a b", "mailto:a@b.example"}) {
        // A refusal has to come from the check itself. The recorder would report success here, and
        // the list checked after the loop shows that it was not called.
        EXPECT_FALSE(f_WebseiteOeffnen(fremd)) << fremd;
    }
    EXPECT_TRUE(geoeffnet.empty());
    // The address is in order now, but opening it fails, and that result must reach the caller.
    oeffnenGelingt = false;
    EXPECT_FALSE(f_WebseiteOeffnen("mivo.example"));
}

TEST_F(WebMail, PagesByLanguageAndEdition) {
    struct TFall {
        int code, sprache;
        const char* web;
        const char* start;
        const char* download;
    };
    // Languages 1 to 3 have pages of their own and language 4 falls back to the English ones.
    // Edition 90 has one address for both pages, whatever the page name would be.
    const TFall faelle[] = {
        {0, 1, "www.mivo.example", "http://www.mivo.example/index_deu.html",
         "http://www.mivo.example/index_deu_download.html"},
        {0, 2, "www.mivo.example", "http://www.mivo.example/index_eng.html",
         "http://www.mivo.example/index_eng_download.html"},
        {0, 3, "www.mivo.example", "http://www.mivo.example/index_fra.html",
         "http://www.mivo.example/index_fra_download.html"},
        {10, 4, "www.mivo.example", "http://www.mivo.example/index_eng.html",
         "http://www.mivo.example/index_eng_download.html"},
        {90, 1, "www.nerveld-kast.example", "http://nerveld-kast.example", "http://nerveld-kast.example"},
    };
    for (const TFall& f : faelle) {
        // Edition and language in one number: edition 10 with language 4 is traced as 104.
        SCOPED_TRACE(f.code * 10 + f.sprache);
        P_KundenversionSetzen(f.code);
        sprache = f.sprache;
        EXPECT_EQ(f_WebAdresse(), f.web);
        EXPECT_EQ(f_StartseiteUrl(), f.start);
        EXPECT_EQ(f_DownloadseiteUrl(), f.download);
    }
    // The loop ends with edition 90, so the standard edition is set again before the host setting
    // is tried.
    P_KundenversionSetzen(0);
    Einstellen("WebHost", "ofen.example");
    EXPECT_EQ(f_StartseiteUrl(), "http://www.ofen.example/index_deu.html");
    geoeffnet.clear();
    P_StartseiteOeffnen();
    EXPECT_EQ(geoeffnet, std::vector<std::string>{"http://www.ofen.example/index_deu.html"});
}

TEST_F(WebMail, RegisteredBrowser) {
    // None registered: the browser of the outside-program settings.
    P_ImBrowserOeffnen("www.gr(ue)n.example");
    // The program is the part between the first quotes. The rest of the command is dropped, and
    // the address is passed as the only argument.
    BrowserEintragen("\"/opt/browser/bin/browser\" -url \"%1\"");
    P_ImBrowserOeffnen("www.gr(ue)n.example");
    BrowserEintragen("/opt/browser/bin/browser %1"); // no program between quotes
    P_ImBrowserOeffnen("www.gr(ue)n.example");
    // Three calls but two entries: the first went to the browser from the settings, and a
    // registered command without quotes opens nothing, not even that one.
    EXPECT_EQ(geoeffnet, (std::vector<std::string>{"xdg-open www.gruen.example",
                                                   "/opt/browser/bin/browser www.gruen.example"}));
}

TEST_F(WebMail, MailProgramGetsAnEncodedMailtoAddress) {
    EXPECT_TRUE(
        f_MailProgrammOeffnen("info@b(ae)cker.example", "Frage & Antwort", "Zeile 1\r\nZeile 2 #3 100%"));
    // An "&" left as it is would begin the next field of the address, "#" would begin a fragment
    // and "%" an escape. They become %26, %23 and %25, a blank %20 and a line break %0D%0A.
    EXPECT_EQ(geoeffnet, std::vector<std::string>{"mailto:info@baecker.example?subject=Frage%20%26%20Antwort"
                                                  "&body=Zeile%201%0D%0AZeile%202%20%233%20100%25"});
}

TEST_F(WebMail, MailHandOff) {
    EXPECT_TRUE(f_MailSenden("Mivo", "support@m(ue)ller.example", "Betreff", "Text", "/tmp/a.txt"));
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].RecipientName, "Mivo");
    // The umlaut spelling is resolved in the mail address as well; the other fields pass
    // unchanged.
    EXPECT_EQ(mails[0].RecipientAddress, "support@mueller.example");
    EXPECT_EQ(mails[0].Subject, "Betreff");
    EXPECT_EQ(mails[0].Body, "Text");
    EXPECT_EQ(mails[0].Attachment, "/tmp/a.txt");
    // The result of the hand-off is returned as it is. The message about a failure comes from
    // P_SupportMailSenden, not from here.
    mailGelingt = false;
    EXPECT_FALSE(f_MailSenden("Mivo", "a@b.example", "B", "T", ""));
}

TEST_F(WebMail, SupportMailChecks) {
    struct TFall {
        const char* name;
        const char* adresse;
        const char* betreff;
        std::size_t laenge;
        int anlage;
        const char* meldung; // empty: handed off
        const void* fokus;
    };
    const TUserCfg& u = UserCfg;
    const TFall faelle[] = {
        {"address too short", "a@b.c", "Frage", 32, -1, "Adresse", &u.eMailAdresse},
        {"address without @", "support.example", "Frage", 32, -1, "Adresse", &u.eMailAdresse},
        {"subject of 3", "support@mivo.example", "abc", 32, -1, "Betreff", &u.eMailBetrifft},
        {"message of 31", "support@mivo.example", "Frage", 31, -1, "Nachricht", &u.eMailNachricht},
        {"error report missing", "support@mivo.example", "Frage", 32, 2, "Anlage", &u.eMailAnlage},
        {"message of 32", "support@mivo.example", "Frage", 32, -1, "", nullptr},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.name);
        meldungen.clear();
        gezeigt.clear();
        mails.clear();
        MeldRec = {};
        Einstellen("SupportAdresse", f.adresse);
        UserCfg.eMailBetrifft.Text = f.betreff;
        UserCfg.eMailNachricht.Text = std::string(f.laenge, 'x');
        UserCfg.eMailAnlage.Nr = f.anlage;
        const bool gesendet = P_SupportMailSenden();
        // An empty expected message stands for success; the comparison tests the first character
        // for the end of the text.
        EXPECT_EQ(gesendet, *f.meldung == 0);
        if (*f.meldung) {
            EXPECT_EQ(meldungen, std::vector<std::string>{f.meldung});
            ASSERT_EQ(gezeigt.size(), 1u);
            EXPECT_EQ(gezeigt[0].first, 157);
            // The page opens with the focus on the field that was refused. Addresses are compared,
            // which works because the table points into the global UserCfg itself.
            EXPECT_EQ(gezeigt[0].second, f.fokus);
            EXPECT_TRUE(mails.empty());
        } else {
            EXPECT_TRUE(meldungen.empty());
            ASSERT_EQ(mails.size(), 1u);
            EXPECT_EQ(mails[0].RecipientAddress, f.adresse);
            EXPECT_EQ(mails[0].RecipientName, "Mivo");
            EXPECT_EQ(mails[0].Subject, "Frage");
            EXPECT_EQ(mails[0].Attachment, "");
        }
    }
}

TEST_F(WebMail, SupportMailAttachments) {
    GueltigeMail();
    // The number picks the attachment: 1 is a copy of the current project, 2 the error report.
    UserCfg.eMailAnlage.Nr = 1;
    ASSERT_TRUE(P_SupportMailSenden());
    ASSERT_EQ(mails.size(), 1u);
    // The project copy is written before the attachment is looked for.
    EXPECT_EQ(mails[0].Attachment, f_NutzerDateiPfad(AktuelleKopieName));
    EXPECT_TRUE(rtl::FileExists(mails[0].Attachment));

    // The report has to lie in the program folder; without it the same choice is refused, as in
    // the checks above.
    ASSERT_TRUE(rtl::WriteFileBytes(prog + "/ofe_ERR.txt", "Fehler"));
    UserCfg.eMailAnlage.Nr = 2;
    ASSERT_TRUE(P_SupportMailSenden());
    EXPECT_EQ(mails.back().Attachment, prog + "/ofe_ERR.txt");

    mailGelingt = false;
    EXPECT_FALSE(P_SupportMailSenden());
    // Exactly one message: the two mails sent before it gave none.
    EXPECT_EQ(meldungen, std::vector<std::string>{"Senden fehlgeschlagen"});
}

TEST_F(WebMail, MailPageFromTheAboutPage) {
    // Each entry holds two wordings split by "|", and the second is expected in the mail: the
    // greeting has its comma and the last line says "Ihre Frage". The "%%" is replaced by the
    // name.
    Tst[1866] = "Hallo %%|Hallo %%,";
    Tst[92] = "Kunde|Kunde";
    Tst[1786] = "Projekt|Projekt";
    Tst[1995] = "Frage|Ihre Frage";
    UserCfg.eMailBetrifft.Nr = 0;
    // The old choice and the old text are there to be replaced: opening the page from the about
    // page starts a new mail.
    UserCfg.eMailAnlage = {'A', 129, 2, ""};
    UserCfg.eMailNachricht = {'S', 129, "alt"};
    MailVonInfoseite = true;
    P_MailSeiteVorbereiten();
    EXPECT_EQ(UserCfg.eMailBetrifft.Nr, 200);
    EXPECT_EQ(UserCfg.eMailAnlage.Nr, -1);
    EXPECT_EQ(UserCfg.eMailAnlage.Status, 129); // the topic is set now
    EXPECT_EQ(UserCfg.eMailNachricht.Status, 0);
    // Without a customer name in the settings the line is just "Kunde", with no colon behind it.
    EXPECT_EQ(UserCfg.eMailNachricht.Text,
              "Hallo Mivo,\r\n\r\nIch habe eine Frage.\r\n\r\nKunde\r\nProjekt: \r\nIhre Frage: \r\n");
    EXPECT_EQ(UserCfg.eMailAlsHTML.Wert, 1);
    // Both flags work once. If one stayed set, the next visit to the page would overwrite what the
    // user has typed.
    EXPECT_FALSE(MailVonInfoseite);
    EXPECT_FALSE(MailThemaGeaendert);
    EXPECT_EQ(MailThema.Nr, 0);

    // Without a change of topic the user's text stays.
    UserCfg.eMailNachricht.Text = "eigener Text";
    P_MailSeiteVorbereiten();
    EXPECT_EQ(UserCfg.eMailNachricht.Text, "eigener Text");

    Einstellen("KundenName", "Muster GmbH");
    Einstellen("KundenNummer", "4711");
    // The number is that of the message whose text goes into the mail. The flag has to be set as
    // well, since the text is written again only on a change of topic.
    MailThema.Nr = 1223000200;
    MailThemaGeaendert = true;
    P_MailSeiteVorbereiten();
    // The user's own text is replaced now, and the customer line gets the name with the number in
    // brackets.
    EXPECT_EQ(UserCfg.eMailNachricht.Text,
              "Hallo Mivo,\r\n\r\nIch habe eine Frage.\r\n\r\nKunde: Muster GmbH (4711)\r\n"
              "Projekt: \r\nIhre Frage: \r\n");
}

} // namespace
