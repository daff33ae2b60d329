#include "tools/lager/forms/main_form.h"

#include "platform/rtl/datetime.h"
#include "platform/rtl/files.h"
#include "platform/rtl/strings.h"
#include "platform/vcl/dialogs.h"
#include "platform/win/outside_programs.h"
#include "platform/win/shell.h"
#include "tools/lager/core/stock_exchange.h"
#include "tools/lager/core/stock_name.h"
#include "tools/lager/core/stock_record.h"
#include "tools/lager/forms/tool_neu.h"
#include "tools/shared/price_tool_folder.h"

#include <exception>

using namespace vcl;

namespace roriz {

namespace {

TButton* Knopf(TWinControl* parent, const std::string& name, const std::string& caption, int top,
               int height = 30) {
    TButton* b = new TButton(parent);
    b->SetName(name);
    b->SetParent(parent);
    b->SetBounds(16, top, 200, height);
    b->SetCaption(caption);
    return b;
}

} // namespace

TForm1::TForm1(TComponent* AOwner)
    : TForm(AOwner), ordner_(mivo_ofenix_tools::InstallierterPreistoolOrdner()) {
    SetName("Form1");
    SetCaption("Roriz");
    SetPosition(poScreenCenter);
    SetClientWidth(448);
    SetClientHeight(392);

    GroupBox1 = new TGroupBox(this);
    GroupBox1->SetName("GroupBox1");
    GroupBox1->SetParent(this);
    GroupBox1->SetBounds(8, 8, 432, 376);
    GroupBox1->SetCaption("Auswahl");

    Button1 = Knopf(GroupBox1, "Button1", "Roriz", 24, 96);
    Button1->Font().SetSize(16);
    Button1->Font().SetStyle({fsBold});
    Lesen = Knopf(GroupBox1, "Lesen", "In Excel bearbeiten", 136);
    Bestand = Knopf(GroupBox1, "Bestand", "Z\xE4hlListe erstellen", 176);
    Button4 = Knopf(GroupBox1, "Button4", "Bestell-Lauf", 216);
    Button2 = Knopf(GroupBox1, "Button2", "MS-DOS", 256);
    // The text export had no control of its own; without one nobody could use it.
    TextExport = Knopf(GroupBox1, "TextExport", "Text-Export", 292, 28);
    Ende = Knopf(GroupBox1, "Ende", "Ende", 328);

    Image1 = new TImage(this);
    Image1->SetName("Image1");
    Image1->SetParent(GroupBox1);
    Image1->SetBounds(232, 24, 184, 336);
    BildZeichnen();

    const struct {
        TButton* knopf;
        void (TForm1::*handler)();
    } handler[] = {
        {Button1, &TForm1::Button1Click}, {Lesen, &TForm1::LesenExcelClick}, {Bestand, &TForm1::BestandClick},
        {Button4, &TForm1::BestellClick}, {Button2, &TForm1::Button2Click},  {TextExport, &TForm1::LesenClick},
        {Ende, &TForm1::EndeClick},
    };
    for (const auto& h : handler)
        h.knopf->OnClick = [this, f = h.handler](TObject*) { Ausfuehren([this, f] { (this->*f)(); }); };

    if (ordner_.empty()) {
        // Without the setup there is no folder of the user's for the stock: the program
        // folder is no place for it, so nothing is created and the program ends.
        startFehler_ = true;
        MessageDlg(mivo_ofenix_tools::NichtEingerichtetText(
                       "Roriz", "Der Ordner der Varo Kalkulation, in dem es den Bestand und den "
                                "Lagernamen ablegt, ist nicht registriert."),
                   mtError, {mbOK});
        return;
    }
    Ausfuehren([this] { InitName(); });
}

std::string TForm1::Datei(std::string_view name) const {
    return DateiImOrdner(ordner_, name);
}

void TForm1::Ausfuehren(const std::function<void()>& handler) {
    if (startFehler_) return;
    try {
        handler();
    } catch (const std::exception& e) {
        MessageDlg(e.what(), mtError, {mbOK});
    }
}

// Shelves with boxes of parts: the store the list is kept for.
void TForm1::BildZeichnen() {
    TCanvas& c = Image1->Canvas();
    const int w = Image1->Width(), h = Image1->Height();
    c.Brush().SetColor(clWhite);
    c.FillRect(TRect{0, 0, w, h});
    c.Pen().SetColor(clGray);
    c.Brush().SetColor(clSilver);
    for (int fach = 0; fach < 4; ++fach) {
        const int boden = 70 + fach * 80;
        c.Rectangle(8, boden, w - 8, boden + 6);
        for (int kiste = 0; kiste < 3; ++kiste) {
            c.Brush().SetColor((fach + kiste) % 2 ? clTeal : clNavy);
            const int links = 16 + kiste * ((w - 32) / 3);
            c.Rectangle(links, boden - 40 - (kiste % 2) * 10, links + (w - 32) / 3 - 8, boden);
        }
        c.Brush().SetColor(clSilver);
    }
    c.Rectangle(8, 10, 14, h - 10);
    c.Rectangle(w - 14, 10, w - 8, h - 10);
}

void TForm1::InitName() {
    lagerName_ = NameLesenOderAnlegen(Datei(NamensDateiName));
    NameZeigen(lagerName_);
}

// The largest size up to 16 points at which the name fits the button: a longer name was cut
// at both ends. Below 8 points it would no longer be read at a glance, so a name too long even
// then shows its beginning and an ellipsis. An "&" shows as typed, not as a shortcut mark.
void TForm1::NameZeigen(const std::string& name) {
    TCanvas& c = Canvas();
    const TFont vorher = c.Font();
    c.Font().Assign(Button1->Font());
    const int platz = Button1->Width() - 16;
    int groesse = 16;
    for (; groesse > 8; --groesse) {
        c.Font().SetSize(groesse);
        if (c.TextWidth(name) <= platz) break;
    }
    c.Font().SetSize(groesse);
    std::string gezeigt = name;
    if (c.TextWidth(gezeigt) > platz) {
        const std::string auslassung = "\x85"; // code page 1252
        while (!gezeigt.empty() && c.TextWidth(gezeigt + auslassung) > platz)
            gezeigt.pop_back();
        gezeigt = rtl::TrimRight(gezeigt) + auslassung;
    }
    c.Font().Assign(vorher);
    Button1->Font().SetSize(groesse);
    Button1->SetCaption(rtl::StringReplace(gezeigt, "&", "&&", rtl::rfReplaceAll));
}

void TForm1::Button1Click() {
    const std::string pfad = Datei(NamensDateiName);
    const std::string name = InputBox("Eingabe", "Benutzername ", NameLesen(pfad));
    NameSchreiben(pfad, name);
    lagerName_ = name;
    NameZeigen(name);
}

void TForm1::LesenExcelClick() {
    const std::string lager = Datei(LagerDateiName);
    const std::vector<TLagerSatz> saetze = LagerLesen(lager);
    Table1.Close();
    Table1.SetDatabaseName(ordner_);
    Table1.SetTableName(std::string(TabellenName));
    TabelleFuellen(Table1, saetze);
    ShowMessage(std::string(WeiterText));

    ExcelApplication1.Connect();
    const bool gefunden = !ExcelApplication1.Path().empty();
    ExcelApplication1.Disconnect();
    // Without the spreadsheet program the stock file stays as it was.
    if (!gefunden) throw ELagerFehler("Das Tabellenprogramm kann nicht gestartet werden.");
    // A start that fails has been told to the user already.
    if (!office::OpenInSpreadsheet(Table1.FileName())) return;

    ShowMessage(std::string(WarteText));
    // Read in full before anything is written: a bad value keeps the old stock file.
    LagerSchreiben(lager, TabelleLesen(Table1));
}

void TForm1::ListeMachen(TListenArt art) {
    const std::vector<TLagerSatz> saetze = LagerLesen(Datei(LagerDateiName));
    try {
        ListeErstellen(WordApplication1, art, saetze, lagerName_, rtl::Date(), ordner_);
    } catch (...) {
        WordApplication1.Disconnect();
        throw;
    }
    WordApplication1.Disconnect();
}

void TForm1::BestandClick() {
    ListeMachen(TListenArt::ZaehlListe);
}

void TForm1::BestellClick() {
    ListeMachen(TListenArt::Bestellung);
}

void TForm1::Button2Click() {
    if (ToolNeu) ToolNeu->MsDosClick();
}

void TForm1::EndeClick() {
    Close();
}

void TForm1::LesenClick() {
    const std::string datei = Datei(TextExportName);
    TextExportSchreiben(datei, LagerLesen(Datei(LagerDateiName)));
    ShowMessage(std::string(WeiterText));
    // A start that fails is told to the user there.
    if (!win::OpenWith(win::LoadOutsidePrograms().TextEditor, {datei}, win::SW_SHOWNORMAL, ordner_)) return;
    ShowMessage(std::string(WeiterText));
}

} // namespace roriz
