/*
 * Shows the leg table as an editable grid and saves it back to the same file. Loading keeps the
 * record as read beside the displayed cells; saving overlays the cells on a copy of it, writes the
 * file and loads again. The button and show handlers run through one wrapper that hands exceptions
 * to the application, so loading and saving can simply throw.
 */
#include "tools/offset/forms/leg_table_form.h"

#include "platform/rtl/codepage.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/application.h"

using namespace vcl;

namespace knickplan {

TForm2::TForm2(TComponent* AOwner, const std::string& folder) : TForm(AOwner), folder_(folder) {
    SetName("Form2");
    SetCaption(rtl::FromUtf8("Schenkellängen"));
    SetPosition(poScreenCenter);

    StringGrid1 = CreateControl<TStringGrid>(this, "StringGrid1", 8, 8, 0, 0);
    StringGrid1->Font().SetName("Lucida Console");
    StringGrid1->SetColCount(15);
    StringGrid1->SetRowCount(7);
    StringGrid1->SetFixedCols(1);
    StringGrid1->SetFixedRows(1);
    StringGrid1->SetDefaultColWidth(60);
    StringGrid1->SetColWidths(0, 100);
    StringGrid1->SetOptions(StringGrid1->Options() + TGridOptions{goEditing});
    // The columns take 100 + 14 * 60 = 940 pixels; the width of 995 leaves 55 to spare.
    StringGrid1->SetBounds(8, 8, 15 * 60 + 95, 7 * StringGrid1->DefaultRowHeight() + 20);

    speichern = CreateControl<TButton>(this, "speichern", 8, StringGrid1->Top() + StringGrid1->Height() + 10,
                                       100, 28);
    speichern->SetCaption("speichern");
    speichern->OnClick = [this](TObject*) { Ausfuehren([this] { speichernClick(); }); };

    SetClientWidth(StringGrid1->Width() + 16);
    SetClientHeight(speichern->Top() + speichern->Height() + 10);

    // Filled again each time it is shown, not on every activation, so that cells being
    // edited survive a message box in front of the window.
    OnShow = [this](TObject*) { Ausfuehren([this] { baue(); }); };
    // Wrapped like the handlers, so an unreadable file is reported and does not abort the
    // construction of the form.
    Ausfuehren([this] { baue(); });
}

std::string TForm2::Datei() const {
    return folder_ + "/" + SchenkelDateiName;
}

void TForm2::Ausfuehren(const std::function<void()>& handler) {
    try {
        handler();
    } catch (...) {
        Application->HandleException(this);
    }
}

void TForm2::baue() {
    StringGrid1->SetCells(0, 0, "Winkel / DN");
    for (int k = 1; k <= DNAnzahl; ++k)
        StringGrid1->SetCells(k, 0, "   " + std::string(DNListe[k - 1]));
    for (int r = 1; r <= ZeilenAnzahl; ++r)
        StringGrid1->SetCells(0, r, std::string(ZeilenNamen[r - 1]));
    // Read after the headings are set, so they are in place even if this throws; the cells and the
    // kept record then stay as they were.
    gelesen_ = SchenkelTabelleLesen(Datei());
    for (int k = 1; k <= DNAnzahl; ++k)
        for (int r = 1; r <= ZeilenAnzahl; ++r)
            StringGrid1->SetCells(k, r, ZellenText(gelesen_[SchenkelIndex(r, k)]));
}

void TForm2::speichernClick() {
    StringGrid1->SetEditorMode(false); // a cell still being typed counts
    // Starting from the record as read carries over element 0, which no cell shows; the 14 x 6
    // cells cover elements 1 to 84.
    TSchenkelTabelle tabelle = gelesen_;
    for (int k = 1; k <= DNAnzahl; ++k)
        for (int r = 1; r <= ZeilenAnzahl; ++r) {
            // Rethrown with the row and width in front, so the user can find the bad cell. As
            // writing starts only after all cells have converted, one bad entry leaves the file
            // untouched.
            try {
                tabelle[SchenkelIndex(r, k)] = ZellenWert(StringGrid1->Cells(k, r));
            } catch (const std::exception& e) {
                throw rtl::EConvertError(std::string(ZeilenNamen[r - 1]) + " / DN " +
                                         std::string(DNListe[k - 1]) + ": " + e.what());
            }
        }
    SchenkelTabelleSchreiben(Datei(), tabelle);
    // Loading again shows what was stored: an entry of 137.6 comes back as 138 with two decimals.
    baue();
}

} // namespace knickplan
