/*
 * Edits a price list held in a file: the records are shown in a grid, and the selected one is
 * copied into the memo and the price field. Change, add and delete read the file again, alter the
 * records and write it back at once, so Cancel does not undo them. Grid row n stands for record n
 * - 1, as row 0 holds the headings. Liste and Ordner determine the file and must be set before the
 * window is shown, because OnShow loads it.
 */
#include "pricetool/config/list_dialog.h"

#include "pricetool/config/config_services.h"
#include "pricetool/main/language_keys.h"
#include "pricetool/main/main_form.h"
#include "pricetool/main/multi_lang.h"
#include "pricetool/main/windows.h"

#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"

#include <algorithm>

using namespace vcl;

namespace tarifo {

TForm8::TForm8(TComponent* AOwner) : TForm(AOwner) {
    SetName("Form8");
    SetPosition(poScreenCenter);
    SetClientWidth(640);
    SetClientHeight(420);

    StringGrid1 = CreateControl<TStringGrid>(this, "StringGrid1", 12, 12, 420, 396);
    StringGrid1->SetColCount(2);
    StringGrid1->SetFixedCols(0);
    StringGrid1->SetFixedRows(1);
    StringGrid1->SetRowCount(2);
    StringGrid1->SetColWidths(0, 310);
    StringGrid1->SetColWidths(1, 86);
    StringGrid1->SetOptions(StringGrid1->Options() + TGridOptions{goRowSelect});
    // Refuses the heading row. The editor is filled from zeile, the row about to be selected, not
    // from the grid's current Row.
    StringGrid1->OnSelectCell = [this](TObject*, int, int zeile, bool& darf) {
        darf = zeile >= 1;
        if (darf) ZeileGewaehlt(zeile);
    };

    Label1 = CreateControl<TLabel>(this, "Label1", 444, 12, 180, 16);
    Label1->SetCaption(Key("#form8.label:Bezeichnung#"));
    Memo1 = CreateControl<TMemo>(this, "Memo1", 444, 30, 184, 150);
    Memo1->SetMaxLength(254);
    // "L" marks an editor without a preset text; InitStringGrid looks for it before loading the
    // first row.
    Memo1->Lines().SetText("L");
    Label2 = CreateControl<TLabel>(this, "Label2", 444, 190, 180, 16);
    Label2->SetCaption(Key("#form8.label:Preis#"));
    Edit2 = CreateControl<TEdit>(this, "Edit2", 444, 208, 120, 22);

    AendernButton = CreateControl<TButton>(this, "AendernButton", 444, 244, 90, 28);
    AendernButton->SetCaption(Key("#form8.button:&Ändern#"));
    AendernButton->OnClick = [this](TObject*) { AenderClick(); };
    HinzuButton = CreateControl<TButton>(this, "HinzuButton", 538, 244, 90, 28);
    HinzuButton->SetCaption(Key("#form8.button:&Hinzufügen#"));
    HinzuButton->OnClick = [this](TObject*) { HinzuClick(); };
    LoeschenButton = CreateControl<TButton>(this, "LoeschenButton", 444, 278, 90, 28);
    LoeschenButton->SetCaption(Key("#form8.button:&Löschen#"));
    LoeschenButton->OnClick = [this](TObject*) { LoeschenClick(); };
    OkButton = CreateControl<TButton>(this, "OkButton", 444, 380, 90, 28);
    OkButton->SetCaption(Key("#form10.button:&Ok#"));
    OkButton->OnClick = [this](TObject*) { weiterClick(); };
    AbbruchButton = CreateControl<TButton>(this, "AbbruchButton", 538, 380, 90, 28);
    AbbruchButton->SetCaption(Key("#form10.button:A&bbruch#"));
    AbbruchButton->SetModalResult(mrCancel);
    AbbruchButton->SetCancel(true);

    OnShow = [this](TObject*) { InitStringGrid(); };
}

// Empty when Liste names no known list. Folder and name are simply joined, so Ordner must end with
// its delimiter.
std::string TForm8::ListenDatei() const {
    const TListe* liste = ListeVonArt(Liste);
    return liste ? Ordner + liste->Datei : std::string();
}

void TForm8::FormCreate() {
    if (TMultiLang* sprache = SprachKomponente()) sprache->TranslateComponent(this, true, 0);
}

// An empty list still gets one data row, blanked here so that no earlier text stays in it; three
// records give four rows. Prices are parsed and formatted anew, so 12.5 is shown with two
// decimals, padded to eight characters.
void TForm8::GridFuellen(const std::vector<TListenSatz>& saetze) {
    StringGrid1->SetRowCount(1 + std::max<int>(1, static_cast<int>(saetze.size())));
    StringGrid1->SetCells(0, 0, Uebersetzt("#form8.label:Bezeichnung#"));
    StringGrid1->SetCells(1, 0, Uebersetzt("#form8.label:Preis#"));
    StringGrid1->SetCells(0, 1, "");
    StringGrid1->SetCells(1, 1, "");
    int zeile = 0;
    for (const TListenSatz& s : saetze) {
        ++zeile;
        StringGrid1->SetCells(0, zeile, rtl::Trim(s.Text));
        StringGrid1->SetCells(1, zeile, rtl::Format("%8.2f", {rtl::StrToFloat(rtl::Trim(s.Preis))}));
    }
}

void TForm8::InitStringGrid() {
    GridFuellen(ListeLesen(ListenDatei()));
    // A preset text survives the opening: the marker is not set, and the first row is loaded only
    // if the memo's first line is "L".
    if (!Vorbelegt) Memo1->Lines().SetText("L");
    if (Memo1->Lines().Count() > 0 && Memo1->Lines().Strings(0) == "L") ZeileGewaehlt(1);
}

void TForm8::ZeileGewaehlt(int zeile) {
    Memo1->SetText(StringGrid1->Cells(0, zeile));
    Edit2->SetText(rtl::Trim(StringGrid1->Cells(1, zeile)));
}

// The price is converted before the callers touch the file, so text that is no number raises an
// exception and leaves the list unchanged. The text is cut at 254, the memo's own limit.
TListenSatz TForm8::EditorSatz() const {
    TListenSatz s;
    s.Text = Memo1->Text().substr(0, 254);
    s.Preis = rtl::Format("%8.2f", {rtl::StrToFloat(rtl::Trim(Edit2->Text()))}).substr(0, 12);
    return s;
}

void TForm8::AenderClick() {
    const TListenSatz satz = EditorSatz();
    const int zeile = std::max(1, StringGrid1->Row());
    std::vector<TListenSatz> saetze = ListeLesen(ListenDatei());
    const auto platz = static_cast<std::size_t>(zeile - 1);
    // Row 1 is index 0. The blank row of an empty list has no record behind it, so changing it
    // appends the first one.
    if (platz < saetze.size())
        saetze[platz] = satz;
    else
        saetze.push_back(satz);
    ListeSchreiben(ListenDatei(), saetze);
    StringGrid1->SetCells(0, zeile, satz.Text);
    StringGrid1->SetCells(1, zeile, satz.Preis);
}

void TForm8::HinzuClick() {
    const TListenSatz satz = EditorSatz();
    std::vector<TListenSatz> saetze = ListeLesen(ListenDatei());
    saetze.push_back(satz);
    ListeSchreiben(ListenDatei(), saetze);
    GridFuellen(saetze);
    StringGrid1->SetRow(static_cast<int>(saetze.size()));
}

void TForm8::LoeschenClick() {
    std::vector<TListenSatz> saetze = ListeLesen(ListenDatei());
    if (saetze.size() <= 1) {
        if (Form1)
            Form1->MeldungInfo(Uebersetzt("#form30.msg:Eine Position bleibt vorhanden!#"));
        return;
    }
    // The check above guarantees at least two records, so the clamp's bounds are in order and the
    // index is inside the vector.
    const int zeile = std::clamp(StringGrid1->Row(), 1, static_cast<int>(saetze.size()));
    saetze.erase(saetze.begin() + (zeile - 1));
    // The remaining entries go through "loesch.dat", which stays behind.
    ListeSchreiben(Ordner + "loesch.dat", saetze);
    ListeSchreiben(ListenDatei(), ListeLesen(Ordner + "loesch.dat"));
    GridFuellen(saetze);
    // The entry that moved up is selected, or the new last one: deleting row 3 of 3 gives min(3,
    // 2) = 2. The editor is filled explicitly because the row number may not have changed.
    const int neu = std::min(zeile, static_cast<int>(saetze.size()));
    StringGrid1->SetRow(neu);
    ZeileGewaehlt(neu);
}

// Nothing is saved here, since the buttons have already written the file; ListenTabellenAufbauen
// works from that state.
void TForm8::weiterClick() {
    if (const TListe* liste = ListeVonArt(Liste)) ListenTabellenAufbauen(Ordner, *liste, NullText);
    SetModalResult(mrOk);
}

void ListendialogAnmelden() {
    FensterAnmelden("TForm8",
                    TFensterArt{[](TComponent* owner) -> TForm* { return new TForm8(owner); },
                                [](TForm& f) { static_cast<TForm8&>(f).FormCreate(); }});
    TKonfiguratorDienste& dienste = KonfiguratorDienste();
    dienste.ListeNichtAnstehend = [] {
        if (auto* f = dynamic_cast<TForm8*>(Fenster("TForm8"))) f->Liste.clear();
    };
    dienste.ListendialogZeigen = [](const std::string& caption, const std::string& art) {
        auto* f = dynamic_cast<TForm8*>(Fenster("TForm8"));
        if (!f) return;
        f->SetCaption(caption);
        f->Liste = art;
        if (Form1) {
            f->Ordner = Form1->ProgrammPfad;
            f->NullText = Form1->NullText();
        }
        f->ShowModal();
    };
}

void ZubehoerVorbelegtZeigen(const std::string& text, const std::string& preis) {
    auto* f = dynamic_cast<TForm8*>(Fenster("TForm8"));
    if (!f || !Form1) return;
    f->Memo1->SetText(text);
    f->Edit2->SetText(preis);
    f->Vorbelegt = true;
    // The destructor clears the flag even if ZubehoerClick throws; otherwise the next normal
    // opening would keep this preset text. The flag has to stay set during that call for
    // InitStringGrid to see it.
    struct Zuruecksetzen {
        TForm8* f;
        ~Zuruecksetzen() { f->Vorbelegt = false; }
    } zuruecksetzen{f};
    Form1->ZubehoerClick();
}

} // namespace tarifo
