// The document commands of the main window's menus: a document produced into the
// project's folder and handed to the opener, the overwrite question, showing a stored
// document, the invoice numbers (drawn once, kept by the project, given back when the
// invoice is not saved, never drawn twice), the mounting date of an order and the
// certificate for the district chimney sweep.
#include "document_fixture.h"

#include "pricetool/docs/docs_windows.h"
#include "pricetool/docs/invoice_numbers.h"
#include "pricetool/docs/sweep_certificate.h"
#include "pricetool/main/main_form.h"
#include "pricetool/main/program_start.h"
#include "pricetool/main/settings_file.h"

#include "platform/rtl/datetime.h"
#include "platform/rtl/paths.h"
#include "platform/vcl/menus.h"
#include "platform/win/outside_programs.h"

#include "tools/zazez/core/address_record.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <future>
#include <sstream>
#include <thread>

using namespace tarifo;
using namespace tarifo_test;

namespace {

class DokumentBefehle : public DokumentProjekt {
  protected:
    void SetUp() override {
        DokumentProjekt::SetUp();
        ASSERT_TRUE(rtl::WriteFileBytes(ordner + kEinstellungsDatei,
                                        "[USER]\r\nname1=Ofenbau Kern GmbH\r\nmwst=19\r\nlogo=0\r\n"));
        // The opener records what it is given.
        protokoll = Wurzel() + "/geoeffnet.txt";
        const std::string skript = Wurzel() + "/oeffner.sh";
        ASSERT_TRUE(rtl::WriteFileBytes(skript, "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" + protokoll + "'\n"));
        ::chmod(skript.c_str(), 0755);
        win::TOutsidePrograms programme;
        programme.Opener = skript;
        ASSERT_TRUE(win::SaveOutsidePrograms(programme));
        DokumentFensterAnmelden();
        vcl::testing::SetModalResponder([this](vcl::TForm& form) { Antworten(form); });
        f = TarifoStarten();
        f->Show();
        datei = Projektordner() + "Berger.klx";
        ProjektdateiSchreiben(datei, KleinesProjekt());
        f->ProjektLaden(datei);
        ASSERT_TRUE(f->ProjektOffen);
    }
    void TearDown() override {
        rtl::SetWriteFaultHook(nullptr);
        fs::remove(Wurzel() + "/programs.ini");
        fs::remove(protokoll);
        DokumentProjekt::TearDown();
    }

    // Message boxes are noted and answered with the next queued button (else OK); the
    // input box of the mounting date gets the next queued text, or is cancelled.
    void Antworten(vcl::TForm& form) {
        if (auto* edit = dynamic_cast<vcl::TEdit*>(vcl::testing::FindControl(&form, "Edit"))) {
            vorschlaege.push_back(edit->Text());
            const bool ok = !eingaben.empty();
            if (ok) {
                edit->SetText(eingaben.front());
                eingaben.pop_front();
            }
            if (auto* b = dynamic_cast<vcl::TButton*>(vcl::testing::FindControl(&form, ok ? "OK" : "Cancel"))) b->Click();
            return;
        }
        MeldungBeantworten(form, meldungen, knoepfe);
    }

    void Klicken(const char* name) {
        auto* item = dynamic_cast<vcl::TMenuItem*>(f->FindComponent(name));
        ASSERT_TRUE(item) << name;
        ASSERT_TRUE(item->Enabled()) << name;
        item->Click();
    }

    // The files handed to the opener so far (it runs on its own, so wait for n of them).
    std::vector<std::string> Geoeffnet(std::size_t n) {
        std::vector<std::string> z;
        for (int i = 0; i < 300; ++i) {
            z.clear();
            std::istringstream text(Lesen(protokoll));
            for (std::string zeile; std::getline(text, zeile);)
                z.push_back(zeile);
            if (z.size() >= n) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return z;
    }

    std::string Zaehler() { return Lesen(ordner + kRechnungsZaehler); }

    std::string datei, protokoll;
    TForm1* f = nullptr;
    std::vector<std::string> meldungen, vorschlaege;
    std::deque<std::string> knoepfe, eingaben;
};

} // namespace

TEST_F(DokumentBefehle, ADocumentIsWrittenIntoTheProjectFolderAndOpened) {
    for (const char* name : {"LVAngebot1", "Kurzangebot1", "Leistungsverzeichnis1", "Auftrag1", "Lieferschein1",
                             "Rechnung1", "Gutschrift1", "Brief1", "VaroBestell1", "GutschriftAnzeige1",
                             "QBAnzeige1"})
        EXPECT_TRUE(dynamic_cast<vcl::TMenuItem*>(f->FindComponent(name))->Enabled()) << name;

    Klicken("LVAngebot1");
    EXPECT_TRUE(meldungen.empty()) << meldungen.front();
    const std::string doc = Projektordner() + "AN-Berger.doc";
    EXPECT_EQ(Geoeffnet(1), std::vector<std::string>{doc});
    EXPECT_TRUE(DokumentLesen(doc).Hat("Angebot Nr. Angebot 2024-017"));
    EXPECT_FALSE(rtl::FileExists(ordner + "AN-Berger.doc")) << "nothing in the program folder";

    // Made again: replaced only after Yes.
    ASSERT_TRUE(rtl::WriteFileBytes(doc, "alt"));
    knoepfe = {"No"};
    Klicken("Kurzangebot1");
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0], A("AN-Berger.doc vorhanden!\r\n\r\nÜberschreiben?"));
    EXPECT_EQ(Lesen(doc), "alt");
    knoepfe = {"Yes"};
    Klicken("Kurzangebot1");
    EXPECT_EQ(meldungen.size(), 2u);
    EXPECT_TRUE(DokumentLesen(doc).Hat("- 10,00 % Rabatt"));
    EXPECT_EQ(Geoeffnet(2).size(), 2u);

    // Showing: a document never made is reported with its path, a made one opened.
    Klicken("LieferscheinAnzeige1");
    ASSERT_EQ(meldungen.size(), 3u);
    EXPECT_EQ(meldungen[2], A("Datei nicht vorhanden:\r\n\r\n") + Projektordner() + "LS-Berger.doc");
    Klicken("Lieferschein1");
    Klicken("LieferscheinAnzeige1");
    EXPECT_EQ(meldungen.size(), 3u);
    EXPECT_EQ(Geoeffnet(4), (std::vector<std::string>{doc, doc, Projektordner() + "LS-Berger.doc",
                                                       Projektordner() + "LS-Berger.doc"}));
}

TEST_F(DokumentBefehle, ACreditNoteIsMadeOnlyForAProjectWithoutInvoice) {
    const std::string gs = Projektordner() + "GS-Berger.doc";
    const std::string frage = A("Ist für das Projekt ") + datei + "\r\n\r\nschon eine Rechnung erstellt?";
    // Cancelled: nothing; invoiced already: refused with the way out.
    knoepfe = {"Cancel"};
    Klicken("Gutschrift1");
    knoepfe = {"Yes"};
    Klicken("Gutschrift1");
    ASSERT_EQ(meldungen.size(), 3u);
    EXPECT_EQ(meldungen[0], frage);
    EXPECT_EQ(meldungen[1], frage);
    EXPECT_EQ(meldungen[2], A("Gutschrift wird abgebrochen!\r\n\r\nBitte Projekt unter neuem Namen "
                              "speichern\r\nund neue Gutschrift erstellen"));
    EXPECT_FALSE(rtl::FileExists(gs));

    // Not invoiced: the credit note is written and opened.
    knoepfe = {"No"};
    Klicken("Gutschrift1");
    EXPECT_EQ(meldungen.size(), 4u);
    EXPECT_EQ(Geoeffnet(1), std::vector<std::string>{gs});
    const TDokumentText d = DokumentLesen(gs);
    EXPECT_TRUE(d.Hat("\nGutschrift\n") && d.Hat(" Nr. \n")) << d.text;
}

TEST_F(DokumentBefehle, AnInvoiceDrawsItsNumberOnceAndKeepsIt) {
    Klicken("Rechnung1");
    EXPECT_TRUE(meldungen.empty()) << meldungen.front();
    EXPECT_EQ(Zaehler(), "300586\r\n");
    EXPECT_EQ(f->Abschnitte[1].Zeilen[13], "RENR-300586");
    EXPECT_EQ(AbschnittLesen(datei, 1).Zeilen[13], "RENR-300586");
    const TDokumentText d = DokumentLesen(Projektordner() + "RE-Berger.doc");
    EXPECT_TRUE(d.Hat("Schornsteinsanierung\nRENR-300586\n")) << d.text;
    EXPECT_TRUE(d.Hat("zahlbar  bis zum " + rtl::FormatDateTime("dd. mm. yyyy", rtl::IncDay(rtl::Date(), 10))));

    // Invoiced again: the same number, the counter untouched.
    knoepfe = {"Yes"};
    Klicken("Rechnung1");
    EXPECT_EQ(Zaehler(), "300586\r\n");
    EXPECT_EQ(f->Abschnitte[1].Zeilen[13], "RENR-300586");

    // Without a customer number there is no invoice.
    f->Abschnitte[1].Zeilen[13].clear();
    f->Abschnitte[1].Zeilen[15].clear();
    Klicken("Rechnung1");
    EXPECT_EQ(meldungen.back(), "Bitte Kunden Nr in Projektdaten eingeben");
    EXPECT_EQ(Zaehler(), "300586\r\n");
    EXPECT_TRUE(f->Abschnitte[1].Zeilen[13].empty());
}

// Two users invoice the same project: the one who comes second must not give it a
// second number (and write the first one out of the project) because the project was
// opened before the first invoice. Here the other user invoiced while this one works in
// another section.
TEST_F(DokumentBefehle, AProjectAnotherUserInvoicedMeanwhileKeepsThatNumber) {
    ASSERT_TRUE(rtl::WriteFileBytes(ordner + kRechnungsZaehler, "300590\r\n"));
    f->ListBox1->SetItemIndex(2);
    f->AbschnittLaden();
    TAbschnittSatz kopf = AbschnittLesen(datei, 1);
    kopf.Zeilen[13] = "RENR-300590";
    std::string bytes = Lesen(datei);
    bytes.replace(0, kAbschnittSatzGroesse, AbschnittSatzSchreiben(kopf));
    ASSERT_TRUE(rtl::SafeWriteFile(datei, bytes));
    ASSERT_EQ(f->Abschnitte[1].Zeilen[13], "Bauvorhaben Berger");

    Klicken("Rechnung1");
    EXPECT_TRUE(meldungen.empty()) << meldungen.front();
    EXPECT_EQ(Zaehler(), "300590\r\n");
    EXPECT_EQ(AbschnittLesen(datei, 1).Zeilen[13], "RENR-300590");
    EXPECT_EQ(f->Abschnitte[1].Zeilen[13], "RENR-300590");
    const TDokumentText d = DokumentLesen(Projektordner() + "RE-Berger.doc");
    EXPECT_TRUE(d.Hat("RENR-300590\n")) << d.text;
}

TEST_F(DokumentBefehle, AnInvoiceThatIsNotSavedGivesItsNumberBack) {
    ASSERT_TRUE(rtl::WriteFileBytes(ordner + kRechnungsZaehler, "300600\r\n"));
    // The document cannot be written: the error is shown and the number goes back.
    rtl::SetWriteFaultHook([](const std::string& p) { return p.find("RE-Berger.doc") != std::string::npos; });
    Klicken("Rechnung1");
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_NE(meldungen[0].find("RE-Berger.doc"), std::string::npos) << meldungen[0];
    EXPECT_EQ(Zaehler(), "300600\r\n");
    EXPECT_EQ(f->Abschnitte[1].Zeilen[13], "Bauvorhaben Berger");
    EXPECT_EQ(AbschnittLesen(datei, 1).Zeilen[13], "Bauvorhaben Berger");

    // The counter cannot be written: no invoice.
    rtl::SetWriteFaultHook([](const std::string& p) { return p.find(kRechnungsZaehler) != std::string::npos; });
    Klicken("Rechnung1");
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_NE(meldungen[1].find(kRechnungsZaehler), std::string::npos) << meldungen[1];
    EXPECT_FALSE(rtl::FileExists(Projektordner() + "RE-Berger.doc"));
    EXPECT_EQ(Zaehler(), "300600\r\n");

    // Once the invoice can be saved it gets the number nobody took.
    rtl::SetWriteFaultHook(nullptr);
    Klicken("Rechnung1");
    EXPECT_EQ(meldungen.size(), 2u);
    EXPECT_EQ(Zaehler(), "300601\r\n");
    EXPECT_EQ(AbschnittLesen(datei, 1).Zeilen[13], "RENR-300601");

    // A counter line that is no number stops the invoice.
    f->Abschnitte[1].Zeilen[13].clear();
    ASSERT_TRUE(rtl::WriteFileBytes(ordner + kRechnungsZaehler, "R-17\r\n"));
    knoepfe = {"Yes"};
    Klicken("Rechnung1");
    EXPECT_EQ(meldungen.size(), 4u);
    EXPECT_EQ(Zaehler(), "R-17\r\n");
}

// A damaged counter is named and stops the invoice; other bytes gave an English text. A
// number typed in by hand without a line end counts.
TEST_F(DokumentBefehle, ADamagedInvoiceCounterStopsTheInvoiceAndIsNamed) {
    struct TFall {
        const char* was;
        std::string inhalt; // "/" a folder
    };
    const TFall faelle[] = {
        {"text", "Rechnung\r\n"},
        {"empty", ""},
        {"negative", "-300600\r\n"},
        {"other bytes", std::string("\x9C\x01\xFFk\0\x7F", 6) + "\r\n"},
        {"a folder", "/"},
    };
    const std::string zaehler = ordner + kRechnungsZaehler;
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        fs::remove_all(zaehler);
        if (fall.inhalt == "/") {
            fs::create_directories(zaehler);
        } else {
            ASSERT_TRUE(rtl::WriteFileBytes(zaehler, fall.inhalt));
        }
        f->Abschnitte[1].Zeilen[13].clear();
        meldungen.clear();
        Klicken("Rechnung1");
        ASSERT_FALSE(meldungen.empty());
        EXPECT_NE(meldungen[0].find(kRechnungsZaehler), std::string::npos) << meldungen[0];
        EXPECT_EQ(meldungen[0].find("valid"), std::string::npos) << meldungen[0];
        EXPECT_FALSE(rtl::FileExists(Projektordner() + "RE-Berger.doc"));
        EXPECT_EQ(f->Abschnitte[1].Zeilen[13], "");
        if (fall.inhalt != "/") {
            EXPECT_EQ(Zaehler(), fall.inhalt);
        }
    }
    fs::remove_all(zaehler);
    ASSERT_TRUE(rtl::WriteFileBytes(zaehler, "300600"));
    meldungen.clear();
    Klicken("Rechnung1");
    EXPECT_TRUE(meldungen.empty()) << meldungen.front();
    EXPECT_EQ(Zaehler(), "300601\r\n");
}

TEST(Rechnungsnummer, TwoDrawersNeverGetTheSameNumber) {
    const std::string zaehler = Wurzel() + "/zaehler/rechnr.dat";
    fs::create_directories(Wurzel() + "/zaehler");
    {
        TRechnungsNummer erste(zaehler);
        EXPECT_EQ(erste.Ziehen(), 300586);
        // A second user draws while the first builds the invoice: he waits for it.
        auto zweite = std::async(std::launch::async, [&] {
            TRechnungsNummer n(zaehler);
            const std::int64_t nr = n.Ziehen();
            n.Behalten();
            return nr;
        });
        EXPECT_EQ(zweite.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout);
        erste.Behalten();
        EXPECT_EQ(zweite.get(), 300587);
    }
    {
        // An invoice that is not saved: its number goes to the next one.
        TRechnungsNummer n(zaehler);
        EXPECT_EQ(n.Ziehen(), 300588);
    }
    TRechnungsNummer n(zaehler);
    EXPECT_EQ(n.Ziehen(), 300588);
    n.Behalten();
    EXPECT_EQ(Lesen(zaehler), "300588\r\n");
    fs::remove_all(Wurzel() + "/zaehler");
}

TEST_F(DokumentBefehle, AnOrderAsksForItsMountingDate) {
    // Cancelled: no document.
    Klicken("Auftrag1");
    EXPECT_FALSE(rtl::FileExists(Projektordner() + "AF-Berger.doc"));
    ASSERT_EQ(vorschlaege.size(), 1u);
    EXPECT_EQ(vorschlaege[0], rtl::DateToStr(rtl::IncDay(rtl::Date(), 10)));

    // No date and a short one are refused, then a date is taken.
    eingaben = {"31.02.2027", "5.3.2027", "05.03.2027"};
    Klicken("Auftrag1");
    EXPECT_EQ(meldungen, (std::vector<std::string>{"Bitte Datum eingeben TT.MM.JJJJ", "Bitte Datum eingeben TT.MM.JJJJ"}));
    EXPECT_EQ(vorschlaege.back(), "5.3.2027") << "the answer is proposed again";
    EXPECT_EQ(f->Abschnitte[1].Montagetermin, "05032027#");
    EXPECT_EQ(AbschnittLesen(datei, 1).Montagetermin, "05032027#");
    const TDokumentText d = DokumentLesen(Projektordner() + "AF-Berger.doc");
    EXPECT_TRUE(d.Hat("Montage-/Liefertermin : 05.03.2027")) << d.text;
}

TEST_F(DokumentBefehle, ADocumentOpenInTheWordProcessorAndACancelledOrderAreLeftAlone) {
    // The word processor holds the document open (its lock file lies beside it).
    const std::string doc = Projektordner() + "LS-Berger.doc";
    ASSERT_TRUE(rtl::WriteFileBytes(doc, "alt"));
    ASSERT_TRUE(rtl::WriteFileBytes(Projektordner() + ".~lock.LS-Berger.doc#", "x"));
    knoepfe = {"Yes", "No"};
    Klicken("Lieferschein1");
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_EQ(meldungen[1], A("MS-Word bitte beenden!\r\n\r\nLS-Berger.doc Überschreiben?"));
    EXPECT_EQ(Lesen(doc), "alt");
    knoepfe = {"Yes", "Yes"};
    Klicken("Lieferschein1");
    EXPECT_TRUE(DokumentLesen(doc).Hat("Lieferschein"));

    // An order over the internet: cancelling the order dialog leaves no document.
    f->IniSchreiben("USER", "Onlinebestellung", "1");
    knoepfe = {"Button2"};
    Klicken("VaroBestell1");
    EXPECT_EQ(meldungen.back(), "Bestelldaten");
    EXPECT_FALSE(rtl::FileExists(Projektordner() + "BS-Berger.doc"));
    EXPECT_EQ(vcl::Screen->Cursor(), vcl::crDefault);
    // Confirmed without putting the order into the out-box: the document is made.
    knoepfe = {"Button1", "No"};
    Klicken("VaroBestell1");
    EXPECT_TRUE(DokumentLesen(Projektordner() + "BS-Berger.doc").Hat("Vertrieb Schornsteinsysteme"));
}

namespace {

// The sweep certificate over a calculation folder, an approval file and a stand-in for
// zazez: the real zazez is a window that waits for the user's choice, so a small script
// in the program folder hands the chosen address over as zazez does and notes each run.
class Bescheinigung : public DokumentBefehle {
  protected:
    void SetUp() override {
        DokumentBefehle::SetUp();
        fs::copy_file(fs::path(MIVO_SUITE_DIR) / kVorlageBescheinigung, ordner + kVorlageBescheinigung,
                      fs::copy_options::overwrite_existing);
        din = Wurzel() + "/din/";
        fs::create_directories(din);
        f->IniSchreiben("PATH", "dinpath", Wurzel() + "/din");
        f->ProjektPfad = Wurzel() + "/projekte";
        doc = Projektordner() + "TF-Berger.doc";
        laeufe = Wurzel() + "/zazez.log";
        ASSERT_TRUE(rtl::WriteFileBytes(ordner + "zulassung.txt",
                                        "01  Z-7.4-1001 Edelstahl einwandig\r\n02  Z-7.4-1002\r\n"
                                        "03  Z-7.4-1003\r\n04  Z-7.4-1004\r\n05  Z-7.4-1005\r\n"
                                        "06  Z-7.4-1006 Edelstahl doppelwandig\r\n"));
        Feger({"Hans", "Feger", "Kaminweg 2", "89075", "Ulm", "0731 1", ""});
        const std::string skript = ordner + "zazez";
        ASSERT_TRUE(rtl::WriteFileBytes(skript, "#!/bin/sh\necho x >> '" + laeufe + "'\ncp '" + Wurzel() +
                                                    "/feger.dat' Dat4705.dat\n"));
        ::chmod(skript.c_str(), 0755);
    }
    void TearDown() override {
        for (const char* name : {kVorlageBescheinigung, "zulassung.txt", "zazez", "Dat4705.dat"})
            fs::remove(ordner + name);
        fs::remove_all(din);
        fs::remove(laeufe);
        DokumentBefehle::TearDown();
    }

    void Feger(const zazez::TZazezAdresse& adresse) {
        ASSERT_TRUE(rtl::WriteFileBytes(Wurzel() + "/feger.dat", zazez::AdresseKodieren(adresse)));
    }
    void Berechnung(const std::string& qn, const std::string& dh, const std::string& h, const std::string& sys) {
        ASSERT_TRUE(rtl::WriteFileBytes(din + rtl::ChangeFileExt(rtl::ExtractFileName(f->ProjektDatei), ".px1"), "px1"));
        ASSERT_TRUE(rtl::WriteFileBytes(din + "varokal.dat",
                                        "[Waermeerzeuger]\r\nTyp=BK 24 Brennwert\r\nHersteller=Thermo Nord\r\n"
                                        "Qn=" + qn + "\r\nBrennstoff=Erdgas E\r\n[Schornstein_1]\r\nDh=" + dh +
                                            "\r\nH=" + h + "\r\nL=1.5\r\nSys=" + sys + "\r\n"));
    }
    int Laeufe() {
        const std::string t = rtl::FileExists(laeufe) ? Lesen(laeufe) : "";
        return static_cast<int>(std::count(t.begin(), t.end(), '\n'));
    }
    // The value beside a caption in the certificate's tables.
    static std::string Wert(const TDokumentText& d, const std::string& beschriftung) {
        for (const TTabelleText& t : d.tabellen)
            for (const auto& zeile : t)
                if (zeile.size() == 2 && zeile[0] == beschriftung) return zeile[1];
        return "<" + beschriftung + " fehlt>";
    }

    std::string din, doc, laeufe;
};

} // namespace

TEST_F(Bescheinigung, IsRefusedWithoutMountingDateOrCalculation) {
    ASSERT_TRUE(dynamic_cast<vcl::TMenuItem*>(f->FindComponent("TAFDrucken1"))->Enabled());
    Klicken("tafAnzeigen1");
    Klicken("TAFDrucken1");
    f->Abschnitte[1].Montagetermin = "05032027#";
    Klicken("TAFDrucken1");
    EXPECT_EQ(meldungen, (std::vector<std::string>{"Dokument nicht vorhanden, bitte erstellen",
                                                    "Bitte erst Auftrag anlegen mit MontageTermin",
                                                    A("Bitte erst Querschnittsberechnung durchführen !!")}));
    EXPECT_EQ(Laeufe(), 0);
    EXPECT_FALSE(rtl::FileExists(doc));
    // A date without its mark was never confirmed by an order.
    f->Abschnitte[1].Montagetermin = "05032027";
    Berechnung("24.5", "0.13000000", "7.25", "27");
    Klicken("TAFDrucken1");
    EXPECT_EQ(meldungen.back(), "Bitte erst Auftrag anlegen mit MontageTermin");
    EXPECT_FALSE(rtl::FileExists(doc));
}

TEST_F(Bescheinigung, IsFilledFromCalculationSweepAndApproval) {
    // Section 1 of system code 6 (the line of section 3), mounted on the date of its order.
    TAbschnitte p = KleinesProjekt();
    p[1].SystemNr = p[3].SystemNr;
    p[1].DnIndex = p[3].DnIndex;
    // Another project file: loading stores the open project into its own.
    datei = Projektordner() + "Krause.klx";
    doc = Projektordner() + "TF-Krause.doc";
    ProjektdateiSchreiben(datei, p);
    f->ProjektLaden(datei);
    ASSERT_EQ(f->Abschnitte[1].SystemNr, "6");
    // The sample's articles are not in this price list: showing the section says so.
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_NE(meldungen[0].find("nicht mehr in der Preisliste"), std::string::npos) << meldungen[0];
    meldungen.clear();
    f->Abschnitte[1].Montagetermin = "05032027#";
    Berechnung("24.5", "0.13000000", "7.25", "27");
    Klicken("TAFDrucken1");
    EXPECT_TRUE(meldungen.empty()) << meldungen.front();
    EXPECT_EQ(Laeufe(), 1);
    EXPECT_EQ(Geoeffnet(1), std::vector<std::string>{doc});
    const TDokumentText d = DokumentLesen(doc);
    EXPECT_EQ(Wert(d, "Innendurchmesser"), "130 mm");
    EXPECT_EQ(Wert(d, "Nennwärmeleistung"), "24,50 kW");
    EXPECT_EQ(Wert(d, "Wirksame Höhe"), "7,25 m");
    EXPECT_EQ(Wert(d, "Länge des Verbindungsstücks"), "1,50 m");
    EXPECT_EQ(Wert(d, "Systemtyp"), "27");
    EXPECT_EQ(Wert(d, "Zulassung"), "06  Z-7.4-1006 Edelstahl doppelwandig");
    EXPECT_EQ(Wert(d, "Montagetermin"), "05.03.2027");
    EXPECT_EQ(Wert(d, "Typ"), "BK 24 Brennwert");
    EXPECT_EQ(Wert(d, "Hersteller"), "Thermo Nord");
    EXPECT_EQ(Wert(d, "Brennstoff"), "Erdgas E");
    EXPECT_EQ(Wert(d, "Bauherr"), "Familie Berger");
    EXPECT_EQ(Wert(d, "Bauvorhaben"), "Angebot 2024-017");
    for (const char* teil : {"Hans Feger\n", "Kaminweg 2\n", "89075 Ulm\n", "Ofenbau Kern GmbH\n", "54321 Talheim\n"})
        EXPECT_TRUE(d.Hat(teil)) << teil;
    EXPECT_FALSE(d.Hat("{_")) << d.text;

    // Made again, each time after Yes to the overwrite question.
    struct Fall {
        const char *qn, *dh, *h, *sys, *zulassung;
        const char *leistung, *durchmesser, *hoehe, *typ, *z1;
    };
    const Fall faelle[] = {
        {"8", "0.2", "12", "31", "1\r\n2\r\n3\r\n4\r\n5\r\n6 C\r\n7\r\n", "8,00 kW", "200 mm", "12,00 m", "Systemschacht L 90", "6 C"},
        {"120,5", "0,18", "25.4", "26", "1\r\n2\r\n3\r\n4\r\n5\r\n", "120,50 kW", "180 mm", "25,40 m", "DW, DW/FU", ""},
        {"35.75", "0.08", "4.5", "35", "", "35,75 kW", "80 mm", "4,50 m", "Flex", ""},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.sys);
        Berechnung(fall.qn, fall.dh, fall.h, fall.sys);
        ASSERT_TRUE(rtl::WriteFileBytes(ordner + "zulassung.txt", fall.zulassung));
        meldungen.clear();
        knoepfe = {"Yes"};
        Klicken("TAFDrucken1");
        ASSERT_EQ(meldungen.size(), 1u);
        EXPECT_EQ(meldungen[0], doc + A(" vorhanden!\r\n\r\nÜberschreiben?"));
        const TDokumentText e = DokumentLesen(doc);
        EXPECT_EQ(Wert(e, "Nennwärmeleistung"), fall.leistung);
        EXPECT_EQ(Wert(e, "Innendurchmesser"), fall.durchmesser);
        EXPECT_EQ(Wert(e, "Wirksame Höhe"), fall.hoehe);
        EXPECT_EQ(Wert(e, "Systemtyp"), fall.typ);
        EXPECT_EQ(Wert(e, "Zulassung"), fall.z1);
    }
    EXPECT_EQ(Laeufe(), 4);

    // Shown: the stored certificate goes to the opener.
    Klicken("tafAnzeigen1");
    EXPECT_EQ(Geoeffnet(5).back(), doc);
}

TEST_F(Bescheinigung, NoCancelledSweepOrBadNumberLeavesTheCertificateAlone) {
    f->Abschnitte[1].Montagetermin = "05032027#";
    Berechnung("24.5", "0.13000000", "7.25", "40");
    ASSERT_TRUE(rtl::WriteFileBytes(doc, "alt"));

    // No and Cancel to the overwrite question: zazez is not even started.
    for (const char* knopf : {"No", "Cancel"}) {
        knoepfe = {knopf};
        Klicken("TAFDrucken1");
        EXPECT_EQ(Lesen(doc), "alt") << knopf;
    }
    EXPECT_EQ(Laeufe(), 0);

    // The choice cancelled in zazez: nothing more is asked or written.
    Feger(zazez::AlsGeloescht({"Hans", "Feger", "Kaminweg 2", "89075", "Ulm", "", ""}));
    meldungen.clear();
    knoepfe = {"Yes"};
    Klicken("TAFDrucken1");
    EXPECT_EQ(Laeufe(), 1);
    EXPECT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(Lesen(doc), "alt");

    // A heat output that is no number is reported, and the certificate stays as it was.
    Feger({"Hans", "Feger", "Kaminweg 2", "89075", "Ulm", "", ""});
    Berechnung("vierundzwanzig", "0.13000000", "7.25", "40");
    meldungen.clear();
    knoepfe = {"Yes"};
    Klicken("TAFDrucken1");
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_EQ(meldungen[1], A("Keine gültige Zahl: Qn = vierundzwanzig"));
    EXPECT_EQ(Lesen(doc), "alt");

    knoepfe = {"Yes"};
    Berechnung("24.5", "0.13000000", "7.25", "40");
    Klicken("TAFDrucken1");
    EXPECT_EQ(Wert(DokumentLesen(doc), "Systemtyp"), "Pyronal");
}
