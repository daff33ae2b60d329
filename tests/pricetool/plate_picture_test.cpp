// The identification plate from the interface file's result sections, the remembered
// builder and the printed plate; the system picture's strokes and the picture file; the
// one-piece extension's price table, prices and hand-over text; the assistant's hand-off.
#include "tarifo_fixture.h"

#include "pricetool/config/assistant.h"
#include "pricetool/config/extension.h"
#include "pricetool/config/plate.h"
#include "pricetool/config/plate_form.h"
#include "pricetool/config/system_picture.h"

#include "platform/rtl/datetime.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/bitmap.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/printers.h"

#include <algorithm>

using namespace tarifo;
using namespace tarifo_test;

namespace {

class Ergebnisfenster : public ::testing::Test {
  protected:
    void SetUp() override {
        // Each test starts from a program folder of its own.
        fs::remove_all(Wurzel() + "/programm");
        ordner = ProgrammOrdner();
        antworten.Einsetzen();
    }
    void TearDown() override {
        vcl::testing::SetDialogResponder(nullptr);
        Aufraeumen();
    }
    std::string Schnittstelle(const std::string& text) {
        const std::string datei = ordner + "varomivo.ini";
        EXPECT_TRUE(rtl::WriteFileBytes(datei, text));
        return datei;
    }
    std::string ordner;
    Antworten antworten;
};

const char* const kErgebnis = "[SCHORNSTEIN_1]\r\nSYSNAME=DW-FU\r\nDH=0,15\r\n"
                              "[SYSTEMKLASSIFIZIERUNG]\r\nZERT=Z-7.4-0000\r\nKLASS=T400 N1 D 3 G50\r\n"
                              "[ANLAGE-KLASSIFIZIERUNG]\r\nKLASS=T400 N1 D 3 G50 L50\r\nWDW=0,41\r\nABST=50\r\n";

} // namespace

TEST_F(Ergebnisfenster, PlateValuesFromTheResultSections) {
    const TSchildWerte w = SchildWerteLesen(Schnittstelle(kErgebnis));
    EXPECT_EQ(w.Typzeile, "Typ DW-FU  Z-7.4-0000");
    EXPECT_EQ(w.Produkt, "T400 N1 D 3 G50");
    EXPECT_EQ(w.Anlage, "T400 N1 D 3 G50 L50");
    EXPECT_EQ(w.Waermewiderstand, "0,41");
    EXPECT_EQ(w.Abstand, "50");
    const struct {
        const char* dh;
        const char* dn;
    } weiten[] = {{"0,15", "150"}, {"0,2", "200"}, {"0,20000", "200"}, {"0,113", "113"}};
    for (const auto& f : weiten)
        EXPECT_EQ(SchildNennweite(f.dh), f.dn) << f.dh;
    EXPECT_THROW(SchildNennweite(""), rtl::EConvertError);
    EXPECT_THROW(SchildNennweite("0.2"), rtl::EConvertError);
    EXPECT_EQ(SchildWerteLesen(Schnittstelle("[SystemKlassifizierung]\r\nZert=Z-1\r\n")).Typzeile, "Typ   Z-1");
    EXPECT_EQ(SchildWerteLesen("").Typzeile, "");
}

TEST_F(Ergebnisfenster, WithoutADiameterThePlateShowsTheSectionsWidth) {
    auto* f = new TForm_Schild(vcl::Application);
    f->Ordner = ordner;
    f->Show();
    antworten.texte.clear(); // the activation without an interface file reports its empty width
    const struct {
        const char* dh; // nullptr: no key
        const char* abschnitt;
        const char* breite;
    } faelle[] = {
        {"00000", "200", "200"}, {nullptr, "080", "80"}, {"", " 150", "150"},
        // Ofenix's diameter comes first.
        {"0,15", "200", "150"},
    };
    for (const auto& c : faelle) {
        std::string text = "[SCHORNSTEIN_1]\r\nSYSNAME=DW-FU\r\n";
        if (c.dh) text += std::string("DH=") + c.dh + "\r\n";
        f->Schnittstelle = Schnittstelle(text + "[ANLAGE-KLASSIFIZIERUNG]\r\nWDW=0,41\r\n");
        f->Nennweite = c.abschnitt;
        f->FormCreate();
        EXPECT_EQ(f->Wert[2]->Caption(), c.breite) << (c.dh ? c.dh : "-");
        EXPECT_EQ(f->Wert[3]->Caption(), "0,41") << "the rows after the width are filled";
    }
    EXPECT_TRUE(antworten.texte.empty()) << antworten.texte.front();
    // The window ends below the plate's frame and its buttons, with no empty area under them.
    EXPECT_GE(f->ClientHeight(), 200);
    EXPECT_LE(f->ClientHeight(), 230);
    EXPECT_LE(f->Button1->Top() + f->Button1->Height(), f->ClientHeight());
    delete f;
}

TEST_F(Ergebnisfenster, PlateWindowRemembersTheBuilderAndPrintsWithoutItsControls) {
    auto* f = new TForm_Schild(vcl::Application);
    f->Ordner = ordner;
    f->Schnittstelle = Schnittstelle(kErgebnis);
    f->Show();
    f->FormCreate();
    EXPECT_EQ(f->EditErbauer->Text(), "") << "no namen.txt yet";
    EXPECT_EQ(f->EditDatum->Text(), rtl::DateToStr(rtl::Date()));
    EXPECT_EQ(f->Wert[2]->Caption(), "150");
    EXPECT_EQ(f->Wert[3]->Caption(), "0,41");
    EXPECT_EQ(f->Titel[3]->Caption(), "W\xE4rmedurchlasswiderstand m\xB2K/W");
    EXPECT_EQ(f->LabelTyp->Caption(), "Typ DW-FU  Z-7.4-0000");

    f->EditErbauer->SetText("M\xFCller & S\xF6hne Ofenbau");
    f->EditDatum->SetText("01.02.2026");
    f->Button3Click();
    EXPECT_EQ(Lesen(ordner + "namen.txt"), "M\xFCller & S\xF6hne Ofenbau\r\n01.02.2026\r\n");
    EXPECT_EQ(f->Wert[5]->Caption(), "M\xFCller & S\xF6hne Ofenbau");
    EXPECT_FALSE(f->Wert[5]->ShowAccelChar()) << "the builder's \"&\" is shown";
    // The next activation takes the builder back, but today's date.
    f->FormCreate();
    EXPECT_EQ(f->EditErbauer->Text(), "M\xFCller & S\xF6hne Ofenbau");
    EXPECT_EQ(f->EditDatum->Text(), rtl::DateToStr(rtl::Date()));

    // Printing: the image goes out without the controls, which come back with the border.
    vcl::testing::UseRecordingPrinters({{"Testdrucker"}}, "Testdrucker");
    vcl::testing::ClearPrinterLog();
    bool sichtbar = true;
    vcl::testing::SetDialogResponder([&](vcl::TCommonDialog&) {
        sichtbar = f->Button1->Visible() || f->EditErbauer->Visible();
        return true;
    });
    f->Button1Click();
    EXPECT_FALSE(sichtbar);
    EXPECT_TRUE(f->Button1->Visible());
    EXPECT_TRUE(f->EditDatum->Visible());
    EXPECT_EQ(f->BorderStyle(), vcl::bsSingle);
    const auto& log = vcl::testing::PrinterLog();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& z) { return z.rfind("EndDoc", 0) == 0; }));
    // On the PDF printer the plate becomes a PDF file.
    const std::string pdf = Wurzel() + "/schild.pdf";
    ASSERT_TRUE(vcl::Printer()->SetPrinterByName(vcl::PdfPrinterName));
    vcl::Printer()->SetFileName(pdf);
    f->Button1Click();
    EXPECT_EQ(Lesen(pdf).substr(0, 5), "%PDF-");
    vcl::testing::ClearPrinterLog();
    vcl::testing::SetDialogResponder([](vcl::TCommonDialog&) { return false; });
    f->Button1Click();
    EXPECT_TRUE(vcl::testing::PrinterLog().empty()) << "a cancelled dialog prints nothing";
    EXPECT_TRUE(f->Button3->Visible());

    // A width that is no number stops after the two markings: the rows after keep theirs.
    f->Schnittstelle = Schnittstelle("[Anlage-Klassifizierung]\r\nKlass=NEU\r\nWDW=9\r\n[Schornstein_1]\r\nDh=x\r\n");
    f->FormCreate();
    EXPECT_EQ(f->Wert[1]->Caption(), "NEU");
    EXPECT_EQ(f->Wert[2]->Caption(), "150");
    EXPECT_EQ(f->Wert[3]->Caption(), "0,41");
    EXPECT_EQ(antworten.texte.size(), 1u);
}

TEST_F(Ergebnisfenster, SystemPictureStrokes) {
    const auto striche = [](int n, bool kaskade, bool aussen) { return SystemBildStriche(n, kaskade, aussen); };
    // Only the frame without a count.
    for (const int n : {0, 5})
        ASSERT_EQ(striche(n, false, false).size(), 1u) << n;
    EXPECT_EQ(striche(0, false, false)[0], (TBildStrich{true, vcl::RGB(192, 192, 192), 19, 50, 100, 600, 600}));
    // One connection ignores the cascade box.
    EXPECT_EQ(striche(1, true, true), striche(1, false, true));
    // Outside, one connection: the wall has a gap for the connecting piece, the roof last.
    const auto eins = striche(1, false, true);
    EXPECT_EQ(eins[1], (TBildStrich{false, 0, 2, 250, 600, 250, 515}));
    EXPECT_EQ(eins[2], (TBildStrich{false, 0, 2, 250, 500, 250, 350}));
    EXPECT_EQ(eins.back(), (TBildStrich{false, vcl::RGB(255, 0, 0), 4, 550, 350, 400, 200}));
    EXPECT_EQ(striche(1, false, false)[4].Farbe, vcl::RGB(255, 0, 0)) << "inside: the roof after the walls";
    // Four on a cascade: the collector's upper line ends at 485, the last branches stand at
    // 470 and 485; four generator tops.
    const auto kaskade = striche(4, true, false);
    const auto hat = [&kaskade](const TBildStrich& s) {
        return std::find(kaskade.begin(), kaskade.end(), s) != kaskade.end();
    };
    EXPECT_TRUE(hat({false, 0, 1, 195, 500, 485, 500}));
    EXPECT_TRUE(hat({false, 0, 1, 485, 530, 485, 500}));
    EXPECT_TRUE(hat({false, 0, 1, 470, 530, 470, 515}));
    EXPECT_TRUE(hat({false, 0, 1, 410, 515, 470, 515}));
    EXPECT_TRUE(hat({false, vcl::RGB(0, 0, 255), 2, 445, 530, 510, 530}));
    EXPECT_TRUE(hat({true, 0, 7, 165, 150, 195, 600}));
    EXPECT_EQ(std::count_if(kaskade.begin(), kaskade.end(),
                            [](const TBildStrich& s) { return s.Farbe == vcl::RGB(0, 0, 255); }),
              12);
    // Three on storeys outside: the third generator's top at 330, its pipes at 350 and 360.
    const auto geschosse = striche(3, false, true);
    const auto hat3 = [&geschosse](const TBildStrich& s) {
        return std::find(geschosse.begin(), geschosse.end(), s) != geschosse.end();
    };
    EXPECT_TRUE(hat3({false, vcl::RGB(0, 0, 255), 2, 289, 330, 370, 330}));
    EXPECT_TRUE(hat3({false, 0, 1, 130, 350, 290, 350}));
    EXPECT_TRUE(hat3({false, 0, 2, 200, 400, 500, 400}));
    EXPECT_FALSE(hat3({false, 0, 2, 200, 300, 500, 300}));
}

TEST_F(Ergebnisfenster, SystemPictureWindowDrawsWithTheLastValidCount) {
    fs::copy_file(fs::path(MIVO_SUITE_DIR) / "mivo.bmp", ordner + "mivo.bmp", fs::copy_options::overwrite_existing);
    auto* f = new TForm34(vcl::Application);
    f->Ordner = ordner;
    const auto pixel = [this](int x, int y) {
        vcl::TBitmap b;
        b.LoadFromFile(ordner + "mivo.bmp");
        return b.Canvas().Pixels(x, y);
    };
    // Right after the start the count is 0: only the cleared frame.
    f->ComboBox1->SetText("7");
    f->AmGebauede->SetChecked(true);
    EXPECT_EQ(f->Anschlusszahl, 0);
    EXPECT_EQ(pixel(190, 300), vcl::clWhite);
    EXPECT_EQ(pixel(50, 300), vcl::RGB(192, 192, 192));
    f->ComboBox1->SetText("1");
    f->ComboBox1Change();
    EXPECT_EQ(f->Anschlusszahl, 1);
    // Outside with one connection: the chimney at x 180 to 200.
    EXPECT_EQ(pixel(190, 300), vcl::clWhite) << "the chimney is filled white";
    EXPECT_EQ(pixel(180, 300), vcl::clBlack);
    f->ImGebauede->SetChecked(true);
    EXPECT_EQ(pixel(180, 300), vcl::clWhite) << "each drawing starts from the file again";
    EXPECT_EQ(pixel(270, 300), vcl::clBlack);
}

TEST_F(Ergebnisfenster, ExtensionPricesAndItsTableFile) {
    TVerlTabelle t{};
    for (auto& spalte : t)
        spalte.fill(10.0f);
    t[1][0] = 55.5f;
    const std::string datei = ordner + kVerlDatei;
    VerlaengerungSchreiben(datei, t);
    const std::string bytes = Lesen(datei);
    ASSERT_EQ(bytes.size(), 12u * 64u);
    // record 2 (150 mm), first value: 55.5 as float32 little-endian 0x425E0000
    EXPECT_EQ(bytes.substr(64, 4), std::string("\x00\x00\x5E\x42", 4));
    EXPECT_EQ(VerlaengerungLesen(datei), t);

    TVerlEingabe e;
    e.Titel = "Doppelwandige Verl\xE4ngerung einteilig";
    e.Regenhaube = true;
    e.Seil = "2";
    e.Rohr = "0,00";
    TVerlErgebnis r = VerlaengerungRechnen(t, e);
    EXPECT_FLOAT_EQ(r.Preis, 40.0f);
    EXPECT_EQ(r.Text, "Doppelwandige Verl\xE4ngerung einteilig\r\nEinschubl\xE4nge 250 mm\r\nDurchmesser in mm 130\r\n"
                      "L\xE4nge in m 0,50\r\n\r\nZuschl\xE4ge\r\nRegenhaube\r\nAbspannseil 2 lfm\r\n");
    e = TVerlEingabe{};
    e.Spalte = 1;
    e.Laenge = 0;
    e.Reinigung = e.RegenhaubeFFS = true;
    e.Seil = "0";
    e.Rohr = "1,5";
    r = VerlaengerungRechnen(t, e);
    EXPECT_FLOAT_EQ(r.Preis, 55.5f + 10 + 10 + 15);
    EXPECT_NE(r.Text.find("Schlitzhaube\r\nRV-T\xFCr\r\nAbspannrohr 1,5 lfm\r\n"), std::string::npos);
    e.Seil = "zwei";
    EXPECT_THROW(VerlaengerungRechnen(t, e), rtl::EConvertError);
}

TEST_F(Ergebnisfenster, ExtensionWindowSavesAWholeTableOrNothing) {
    fs::copy_file(fs::path(MIVO_SUITE_DIR) / kVerlDatei, ordner + kVerlDatei);
    auto* f = new TForm31(vcl::Application);
    f->Ordner = ordner;
    f->Show();
    ASSERT_EQ(f->StringGrid1->RowCount(), 17);
    ASSERT_EQ(f->StringGrid1->ColCount(), 13);
    EXPECT_EQ(f->StringGrid1->Cells(1, 0), "   130");
    EXPECT_EQ(f->StringGrid1->Cells(0, 16), "Abspannrohr");
    EXPECT_EQ(f->Label6->Caption(), "Preis  " + rtl::Format("%7.2f", {rtl::StrToFloat(f->StringGrid1->Cells(1, 1))}));

    // A cleared cell is stored as 0 and shows 0,00.
    f->StringGrid1->SetCells(2, 1, "");
    f->SpeichernClick();
    EXPECT_EQ(VerlaengerungLesen(ordner + kVerlDatei)[1][0], 0.0f);
    EXPECT_EQ(f->StringGrid1->Cells(2, 1), "0,00");
    // A cell that is no number: the conversion error, and the file stays as it was.
    const std::string vorher = Lesen(ordner + kVerlDatei);
    f->StringGrid1->SetCells(3, 2, "teuer");
    f->StringGrid1->SetCells(2, 1, "99");
    f->SpeichernClick();
    EXPECT_EQ(Lesen(ordner + kVerlDatei), vorher);
    EXPECT_EQ(antworten.texte.size(), 1u);
}

TEST_F(Ergebnisfenster, AssistantHandOffAndChoices) {
    const std::string datei = ordner + kAssiDatei;
    AssiSchreiben(datei, {"Schornstein 1", "DW", "0", "150", "40"});
    const std::string bytes = Lesen(datei);
    ASSERT_EQ(bytes.size(), 5u * 81u);
    EXPECT_EQ(bytes.substr(81, 3), std::string("\x02" "DW"));
    EXPECT_EQ(bytes.substr(324, 3), std::string("\x02" "40"));
    EXPECT_EQ(AssiLesen(datei), (TAssiDaten{"Schornstein 1", "DW", "0", "150", "40"}));
    AssiSchreiben(datei, {std::string(90, 'x'), "", "", "", ""});
    EXPECT_EQ(AssiLesen(datei).Name, std::string(80, 'x'));

    // Step 1's answers: renovation, new inside, new outside.
    const struct {
        bool neu, aussen;
        std::vector<int> an;
        int gewaehlt;
    } faelle[] = {{false, false, {0, 1, 7}, 0}, {true, false, {2, 3, 4, 5, 6}, 2}, {true, true, {2, 3}, 2}};
    for (const auto& f : faelle) {
        const TAssiFreigabe frei = AssiFreigabe(f.neu, f.aussen);
        std::vector<int> an;
        for (int i = 0; i < kAssiSysteme; ++i)
            if (frei.An[static_cast<std::size_t>(i)]) an.push_back(i);
        EXPECT_EQ(an, f.an);
        EXPECT_EQ(frei.Gewaehlt, f.gewaehlt);
    }
    EXPECT_EQ(AssiNennweiteKorrigieren(2, 0), 1) << "DW/FU: not the first width";
    EXPECT_EQ(AssiNennweiteKorrigieren(0, 15), 13) << "EW/FU: at most the fourteenth";
    EXPECT_EQ(AssiNennweiteKorrigieren(1, 15), 15);

    // The first of the sorted section names, whatever was typed last.
    ASSERT_TRUE(rtl::WriteFileBytes(ordner + "abschnitt.bez", "Pos 3\r\nanbau\r\nPos 1\r\n"));
    EXPECT_EQ(ErsterAbschnittsname(ordner), "anbau");
    // The box sorts in the locale's order: a name with an umlaut stands with its base letter.
    ASSERT_TRUE(rtl::WriteFileBytes(ordner + "abschnitt.bez", "Zubeh\xF6r\r\n\xC4u\xDF" "erer Schornstein\r\nKamin\r\n"));
    EXPECT_EQ(ErsterAbschnittsname(ordner), "\xC4u\xDF" "erer Schornstein");
    fs::remove(ordner + "abschnitt.bez");
    EXPECT_EQ(ErsterAbschnittsname(ordner), "Schornstein 1");
}
