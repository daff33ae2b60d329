// The printout page and the printer set-up pages: the main switches follow what the project
// can print, the printer list offers the printers of the system and the PDF printer (alone
// when there is no printer), a margin typed on the margins page moves the printed text, file
// slots whose file is gone are switched off, the logo keeps its picture's aspect ratio, and
// editing these pages never marks the project as changed.
#include "tests/ui/pages/pages_fixture.h"

#include "output/engine/line_writer.h"
#include "output/engine/output_job.h"
#include "output/engine/output_services.h"
#include "output/printout/printout_composer.h"
#include "output/printout/state_reset.h"
#include "output/settings/print_settings_pages.h"
#include "common/text_assembly.h"
#include "platform/vcl/bitmap.h"
#include "platform/vcl/printers.h"
#include "platform/vcl/testing.h"
#include "ui/framework/page_windows.h"

#include <regex>

namespace ofenix::testing {
namespace {

class DruckSeiten : public EingabeSeitenTest {
  protected:
    void SetUp() override {
        EingabeSeitenTest::SetUp();
        P_AusgabeDiensteInstallieren();
        vcl::testing::UseRecordingPrinters({{"Rec 300", 300, 0, 0}}, "Rec 300");
        vcl::testing::ClearPrinterLog();
        daten3 = new TDat3Form(vcl::Application);
        P_DruckSeitenRegistrieren();
        Tabelle();
        UserCfg.xAktDrucker.Nr = 101; // the printer in slot 1
        UserCfg.Drucker[1].Typ.Text = "Rec 300";
        UserCfg.Drucker[1].Schrift.Text = "Arial";
        MeldungenAktiv = true;
    }

    void TearDown() override {
        if (vcl::Printer()->Printing()) vcl::Printer()->Abort();
        P_AusgabeBeenden();
        P_AusgabeZuruecksetzen();
        P_DruckSeitenZuruecksetzen();
        P_DruckSeitenDiensteStandard();
        EingabeSeitenTest::TearDown();
    }

    // The lines a list filler leaves.
    static std::vector<std::string> Liste(void (*fuellen)()) {
        fuellen();
        std::vector<std::string> zeilen;
        for (int i = 0; i < AuswahlListe.Count(); ++i)
            zeilen.push_back(AuswahlListe.Strings(i));
        return zeilen;
    }

    // x of the first text the printer drew, in device units.
    static int ErstesX() {
        static const std::regex text(R"re(^TextOut (-?\d+),(-?\d+) ".*)re");
        for (const std::string& s : vcl::testing::PrinterLog()) {
            std::smatch m;
            if (std::regex_match(s, m, text)) return std::stoi(m[1]);
        }
        return -1;
    }

    static int EineZeileDrucken() {
        vcl::testing::ClearPrinterLog();
        int y = 0;
        EXPECT_TRUE(f_AusgabeBeginnen(ZielDrucker, y, "Test", 0, false));
        for (int pass = 1; pass <= 2; ++pass)
            if (f_BlockDurchgang(pass, y)) P_AusgabeZeile(y, "Zeile", false, false);
        EXPECT_TRUE(P_AusgabeBeenden());
        return ErstesX();
    }

    static bool Ankreuzen(TzqForm* form, const TWertRef& daten, bool an) {
        TMV* feld = FeldZu(form, daten);
        if (!feld || !feld->CheckBox()) return false;
        feld->Betreten();
        feld->CheckBox()->SetChecked(an);
        return true;
    }

    TDat3Form* daten3 = nullptr;
};

TEST_F(DruckSeiten, TheMainSwitchesFollowWhatTheProjectCanPrintAndEditingLeavesTheProjectUnchanged) {
    UserCfg.DruDIN.Wert = UserCfg.DruVBR.Wert = UserCfg.DruRUB.Wert = UserCfg.DruObT.Wert = 2;
    Zeigen(146);
    ASSERT_EQ(daten1->Seite, 146);
    // A new project has no room with a combustion-air proof, no soot-fire result and no
    // temperature at combustible parts: those three go off, the calculation stays on.
    EXPECT_EQ(UserCfg.DruDIN.Wert, 2);
    EXPECT_EQ(UserCfg.DruVBR.Wert, 1);
    EXPECT_EQ(UserCfg.DruRUB.Wert, 1);
    EXPECT_EQ(UserCfg.DruObT.Wert, 1);
    for (TCheckWert* c : {&UserCfg.DruDIN, &UserCfg.DruVBR, &UserCfg.DruRUB, &UserCfg.DruObT})
        EXPECT_NE(FeldZu(daten1, c), nullptr);

    // Switching the combustion-air proof on is not refused but warned about; the page built
    // again switches it off, as there is nothing to print.
    ASSERT_TRUE(Ankreuzen(daten1, &UserCfg.DruVBR, true));
    EXPECT_TRUE(MeldRec.Text.find(f_MeldungsText(31110)) != std::string::npos) << MeldRec.Text;
    EXPECT_EQ(UserCfg.DruVBR.Wert, 1);
    EXPECT_FALSE(Geaendert) << "the printout settings are the user's, not the project's";

    // The print button, with the printer glyph of the printer target.
    bool knopf = false;
    for (TMV* f : Felder(daten1))
        if (f->Feldart() == 'B' && f->Bild == "SB_ToPrinter") knopf = true;
    EXPECT_TRUE(knopf);
}

// The printout of the temperature at combustible parts cannot be switched on while an input
// is missing; the message says which one, as the remark of page 140 does. Here flue and wall
// are given, the insulation is marked present (as in a new project) but not described.
TEST_F(DruckSeiten, TheCombustiblePartsPrintoutRefusedNamesTheMissingInput) {
    TObTE& o = EDaten->ObTE;
    o.Te.Wert = 673;
    o.DaemmE.Vorhanden.Wert = 2;
    for (auto* aufbau : {&o.AKE.MArt, &o.WandE.MArt})
        aufbau->Nr = 2;
    for (TMantelE* m : {&o.AKE.Mantel, &o.WandE.Mantel}) {
        m->Bez.Nr = 150;
        m->Dicke.Wert = 0.05;
        m->Wdw.Wert = 0.5;
        m->Wdw.Status = 0;
    }
    UserCfg.DruObT.Wert = 1;
    Zeigen(146);
    ASSERT_TRUE(Ankreuzen(daten1, &UserCfg.DruObT, true));
    EXPECT_NE(MeldRec.Text.find(f_MeldungsText(40992)), std::string::npos) << MeldRec.Text;
    EXPECT_EQ(MeldRec.Text.find("%%"), std::string::npos) << MeldRec.Text;
    EXPECT_EQ(UserCfg.DruObT.Wert, 1);
}

// With nothing of the build-up known the remark is the general one, which itself says the
// data are incomplete: the message around it must not say so a second time.
TEST_F(DruckSeiten, TheCombustiblePartsRefusalSaysIncompleteOnce) {
    UserCfg.DruObT.Wert = 1;
    Zeigen(146);
    ASSERT_TRUE(Ankreuzen(daten1, &UserCfg.DruObT, true));
    const std::string& text = MeldRec.Text;
    ASSERT_NE(text.find(f_MeldungsText(40990)), std::string::npos) << text;
    EXPECT_EQ(text.find("%%"), std::string::npos) << text;
    int mal = 0;
    for (std::size_t p = text.find("nvollst"); p != std::string::npos; p = text.find("nvollst", p + 1))
        ++mal;
    EXPECT_EQ(mal, 1) << text;
    EXPECT_EQ(UserCfg.DruObT.Wert, 1);
}

TEST_F(DruckSeiten, TheFileRowsAreLockedForTargetsOtherThanThePrinter) {
    const auto gesperrt = [&] {
        std::vector<bool> out;
        for (TMV* f : Felder(daten1))
            if (f->Feldart() == 'F' && f->Seite == 148) out.push_back(f->Gesperrt);
        return out;
    };
    Zeigen(146);
    EXPECT_EQ(gesperrt(), (std::vector<bool>{false, false}));
    UserCfg.xAktDrucker.Nr = 300; // the text editor window
    Zeigen(146);
    EXPECT_EQ(gesperrt(), (std::vector<bool>{true, true}));
    EXPECT_EQ(UserCfg.Drucker[0].Typ.Status, 129) << "slot 0 names no printer";
}

TEST_F(DruckSeiten, ThePrinterListOffersTheSystemsPrintersAndAlwaysThePdfPrinter) {
    vcl::testing::UseRecordingPrinters({{"Rec 300", 300, 0, 0}, {"Tobit Fax", 200, 0, 0}}, "Rec 300");
    EXPECT_EQ(Liste(P_DruckerListeFuellen),
              (std::vector<std::string>{"1;;00;;;;Rec 300;;;;", "2;;00;;;;Tobit Fax;;;;", "3;;00;;;;PDF;;;;"}));

    // No printer installed: the PDF printer is still there, and the page builds to its print
    // button.
    vcl::testing::UseRecordingPrinters({}, "");
    EXPECT_EQ(Liste(P_DruckerListeFuellen), (std::vector<std::string>{"1;;00;;;;PDF;;;;"}));
    UserCfg.Drucker[1].Typ.Text = vcl::PdfPrinterName;
    Zeigen(146);
    EXPECT_TRUE(f_DruckerPruefen(false));
    bool knopf = false;
    for (TMV* f : Felder(daten1))
        if (f->Feldart() == 'B') knopf = true;
    EXPECT_TRUE(knopf);
    vcl::testing::UseRecordingPrinters({{"Rec 300", 300, 0, 0}}, "Rec 300");
}

TEST_F(DruckSeiten, AFaxPrinterShowsTheFaxFieldFollowingTheRecipientUntilTyped) {
    vcl::testing::UseRecordingPrinters({{"Tobit Fax", 200, 0, 0}}, "Tobit Fax");
    UserCfg.Drucker[1].Typ.Text = "Tobit Fax";
    P_AusdruckZustandZuruecksetzen();
    EDaten->AdrE.SubAdresse[1].Item[12].Text = "0711 123";
    Zeigen(146);
    ASSERT_NE(FeldZu(daten1, &FaxNummer), nullptr);
    EXPECT_EQ(FaxNummer.Text, "0711 123");
    EXPECT_EQ(FaxNummer.Status & 1, 0) << "editable for a printer slot";
    ASSERT_TRUE(Eingeben(daten1, &FaxNummer, "0815"));
    EDaten->AdrE.SubAdresse[1].Item[12].Text = "0711 999";
    Zeigen(146);
    EXPECT_EQ(FaxNummer.Text, "0815");
    vcl::testing::UseRecordingPrinters({{"Rec 300", 300, 0, 0}}, "Rec 300");
    P_AusdruckZustandZuruecksetzen();
}

TEST_F(DruckSeiten, ALeftMarginTypedOnTheMarginsPageMovesThePrintedText) {
    UserCfg.Drucker[1].LiRand.Wert = 0.02;
    const int vorher = EineZeileDrucken();
    ASSERT_GE(vorher, 0);

    Zeigen(150);
    ASSERT_EQ(daten3->Seite, 150);
    TRealWert& rand = UserCfg.Drucker[1].LiRand;
    ASSERT_NE(FeldZu(daten3, &rand), nullptr);
    ASSERT_EQ(rand.Einheit, 3) << "margins are shown in millimetres";
    ASSERT_TRUE(Eingeben(daten3, &rand, "40"));
    EXPECT_NEAR(rand.Wert, 0.04, 1e-9);
    EXPECT_FALSE(Geaendert);

    // 20 mm more at 300 dpi: 20 / 25.4 * 300 = 236.2 device units.
    EXPECT_NEAR(EineZeileDrucken() - vorher, 236, 1);
}

TEST_F(DruckSeiten, SlotZeroHasOnlyItsFontOnTheSetUpPageAndNoMarginsLogoOrLetterhead) {
    UserCfg.xAktDrucker.Nr = 300;
    Zeigen(149);
    ASSERT_EQ(daten2->Seite, 149);
    TDrucker& d = UserCfg.Drucker[0];
    EXPECT_NE(FeldZu(daten2, &d.Schrift), nullptr);
    EXPECT_NE(FeldZu(daten2, &d.SchriftGrad), nullptr);
    EXPECT_EQ(FeldZu(daten2, &d.DruLogo), nullptr);
    Zeigen(150);
    EXPECT_EQ(FeldZu(daten3, &d.LiRand), nullptr);
    Zeigen(152);
    EXPECT_TRUE(TextMit(daten3, f_MeldungsText(40080)));
    Zeigen(153);
    EXPECT_TRUE(TextMit(daten3, f_MeldungsText(40082)));
}

TEST_F(DruckSeiten, TheAddressFontSwitchShowsItsCheckTextInBoldWithoutTheMark) {
    Zeigen(154);
    ASSERT_EQ(daten3->Seite, 154);
    TMV* feld = FeldZu(daten3, &UserCfg.Drucker[f_DruckerSlot()].AdrSchriftIdSchrift);
    ASSERT_NE(feld, nullptr);
    ASSERT_NE(feld->TextPanel(), nullptr);
    EXPECT_EQ(feld->TextPanel()->Caption(), f_TextEinzahl(Tst[1830]));
    EXPECT_TRUE(feld->TextPanel()->Font().Style().Contains(vcl::fsBold));
    // The check next to it has no text and no bold mark.
    TMV* telefon = FeldZu(daten3, &UserCfg.Drucker[f_DruckerSlot()].AdrTelDrucken);
    ASSERT_NE(telefon, nullptr);
    ASSERT_NE(telefon->TextPanel(), nullptr);
    EXPECT_FALSE(telefon->TextPanel()->Font().Style().Contains(vcl::fsBold));
}

TEST_F(DruckSeiten, LetterheadOffAndAddressSpaceKeptKeepsTheLetterheadSpace) {
    TDrucker& d = UserCfg.Drucker[1];
    d.DruFirKo.Wert = 1;
    d.DruSpaceAdr.Wert = 2;
    d.DruSpaceFirKo.Wert = 1;
    Zeigen(149);
    EXPECT_EQ(d.DruSpaceFirKo.Wert, 2);
    EXPECT_EQ(d.DruSpaceFirKo.Status, 0) << "editable while the letterhead is off";
}

TEST_F(DruckSeiten, ASlotWhoseFileIsGoneIsSwitchedOffAndLocked) {
    const std::string datei = prog + "/Anlage.rtf";
    ASSERT_TRUE(rtl::WriteFileBytes(datei, "{\\rtf1 Anlage}"));
    UserCfg.AnhangPfad[1].Text = datei;
    UserCfg.AnhangAuswahlS[1].Text = "Anlage";
    UserCfg.DruAnhang[1].Wert = 2;
    UserCfg.AnhangPfad[2].Text = prog + "/weg.rtf";
    UserCfg.AnhangAuswahlS[2].Text = "weg";
    UserCfg.DruAnhang[2].Wert = 2;
    Zeigen(148);
    ASSERT_EQ(daten2->Seite, 148);
    EXPECT_EQ(UserCfg.DruAnhang[1].Wert, 2);
    EXPECT_EQ(UserCfg.DruAnhang[1].Status, 0);
    EXPECT_TRUE(TextMit(daten2, "Anlage"));
    EXPECT_EQ(UserCfg.DruAnhang[2].Wert, 1);
    EXPECT_EQ(UserCfg.DruAnhang[2].Status, 129);
    EXPECT_EQ(UserCfg.AnhangAuswahlS[2].Text, f_ErsterKlein(f_TextEinzahl(Tst[1060])));

    // Deleting slot 1 empties its path; the next build switches it off.
    P_AnhangLoeschen(1);
    EXPECT_TRUE(UserCfg.AnhangPfad[1].Text.empty());
    EXPECT_EQ(UserCfg.DruAnhang[1].Wert, 1);
    // Slots the page does not show keep their files.
    UserCfg.AnhangPfad[7].Text = datei;
    UserCfg.DruAnhang[7].Wert = 2;
    Zeigen(148);
    EXPECT_EQ(UserCfg.DruAnhang[7].Wert, 2);
}

TEST_F(DruckSeiten, TheLogoKeepsThePicturesAspectRatio) {
    const std::string datei = prog + "/logo.bmp";
    vcl::TBitmap bild;
    bild.SetPixelFormat(vcl::pf24bit);
    bild.SetSize(200, 100);
    bild.SaveToFile(datei);
    TDrucker& d = UserCfg.Drucker[1];
    d.LogoPfad.Text = datei;
    d.LogoB.Wert = 0.04;
    Zeigen(152);
    ASSERT_EQ(daten3->Seite, 152);
    ASSERT_NE(FeldZu(daten3, &d.LogoB), nullptr);
    ASSERT_NE(FeldZu(daten3, &d.LogoH), nullptr);
    // Typed width: the height follows; typed height: the width follows.
    ASSERT_TRUE(Eingeben(daten3, &d.LogoB, "50"));
    EXPECT_NEAR(d.LogoH.Wert, 0.025, 1e-9);
    ASSERT_TRUE(Eingeben(daten3, &d.LogoH, "30"));
    EXPECT_NEAR(d.LogoB.Wert, 0.06, 1e-9);
}

TEST_F(DruckSeiten, TheRecipientsShortTextFollowsTheChosenAddress) {
    TAdresse& a = EDaten->AdrE.SubAdresse[3];
    a.Item[1].Text = "Bezirk";
    a.Item[2].Text = "Berg";
    a.Item[5].Text = "48143 M\xFCnster";
    EXPECT_EQ(f_AdressKurzText(3), "Bezirk Berg 48143 M\xFCnster");
    EXPECT_EQ(f_AdressKurzText(4), "N. A.");
    UserCfg.AusdruckEmpfaenger.Nr = 3;
    Zeigen(146);
    EXPECT_EQ(UserCfg.AusdruckEmpfaenger.Text, "Bezirk Berg 48143 M\xFCnster");
    EXPECT_NE(Bild(daten1, ""), nullptr);
}

} // namespace
} // namespace ofenix::testing
