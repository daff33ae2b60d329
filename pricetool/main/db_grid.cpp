/*
 * Shows the records of a table as text cells and carries typed text back into the table.
 * DatenAnzeigen copies all records into the cells; SetEditText writes each change to the field of
 * the record behind the row; SelectCell and KeyDown trigger DatenUebernehmen, which posts and then
 * shows the rows again. Grid row r stands for the r-th record in table order, so moving to a row
 * means walking the table from its start. The flags intern_ and uebernehmen_ keep the grid's own
 * moves and the update handler from setting off this cycle again.
 */
#include "pricetool/main/db_grid.h"

#include "platform/vcl/application.h"
#include "platform/vcl/canvas.h"

#include <algorithm>
#include <exception>

namespace tarifo {

namespace {

// Errors of the table inside a grid event end the event with the error message, as an
// event handler's exception does; the grid goes on.
template <typename F> bool Geschuetzt(vcl::TObject* sender, F&& f) {
    try {
        f();
        return true;
    } catch (...) {
        vcl::Application->HandleException(sender);
        return false;
    }
}

// Sets a flag for the length of a scope, also when an exception leaves it. The former value is
// restored instead of false, so a nested use does not end the outer one.
class TIntern {
  public:
    explicit TIntern(bool& flag) : flag_(flag), alt_(flag) { flag_ = true; }
    ~TIntern() { flag_ = alt_; }

  private:
    bool& flag_;
    bool alt_;
};

} // namespace

TDBGrid::TDBGrid(vcl::TComponent* AOwner) : vcl::TStringGrid(AOwner) {
    SetFixedRows(1);
    SetRowCount(2);
    // As a data grid does: a column too narrow for its texts is widened at its title edge.
    vcl::TGridOptions o = Options();
    o.Include(vcl::goColSizing);
    SetOptions(o);
}

// An edit still open on the former table is not posted here; only its mark is dropped.
void TDBGrid::SetDataSet(db::TTable* table) {
    table_ = table;
    geaendert_ = false;
    DatenAnzeigen();
}

void TDBGrid::SetSpalten(std::vector<TDBSpalte> spalten) {
    spalten_ = std::move(spalten);
    SetColCount(static_cast<int>(spalten_.size()));
    for (std::size_t c = 0; c < spalten_.size(); ++c)
        SetColWidths(static_cast<int>(c), spalten_[c].Breite);
    EditierbarSetzen(Col());
}

// Editing is an option of the whole grid, so it is switched for the column being entered.
void TDBGrid::EditierbarSetzen(int col) {
    vcl::TGridOptions o = Options();
    const bool editierbar = col >= 0 && col < static_cast<int>(spalten_.size()) &&
                            !spalten_[static_cast<std::size_t>(col)].NurLesen;
    if (editierbar == o.Contains(vcl::goEditing)) return;
    if (editierbar)
        o.Include(vcl::goEditing);
    else
        o.Exclude(vcl::goEditing);
    SetOptions(o);
}

void TDBGrid::DatenAnzeigen() {
    // A handler of OnUpdateData may call this; the rows are shown once DatenUebernehmen has ended
    // the update.
    if (uebernehmen_) return;
    const int spalten = static_cast<int>(spalten_.size());
    std::vector<std::vector<std::string>> zeilen;
    int aktuell = 0;
    if (table_ && table_->Active()) {
        if (table_->ControlsDisabled() || table_->State() != db::dsBrowse) return;
        const int recNo = table_->RecNo();
        // An empty table is at its start and its end at once and needs no move back to the end.
        const bool amEnde = table_->Eof() && !table_->Bof();
        table_->First();
        std::vector<db::TField*> felder;
        for (const TDBSpalte& s : spalten_)
            felder.push_back(table_->FindField(s.Feld));
        while (!table_->Eof()) {
            std::vector<std::string>& z = zeilen.emplace_back();
            for (db::TField* f : felder)
                z.push_back(f ? f->AsString() : std::string());
            if (table_->RecNo() == recNo) aktuell = static_cast<int>(zeilen.size()) - 1;
            table_->Next();
        }
        // Back to the record that was current.
        table_->First();
        // With aktuell = 2 the two steps lead to the third record, which is shown in grid row 3.
        for (int i = 0; i < aktuell; ++i)
            table_->Next();
        if (amEnde) table_->Next();
    }
    geaendert_ = false;
    // From here on SelectCell, called through SetRow, neither posts nor moves the table.
    const TIntern intern(intern_);
    // Three records give four rows; an empty table still gets two, the title and one blank row.
    SetRowCount(std::max(2, static_cast<int>(zeilen.size()) + 1));
    for (int r = 1; r < RowCount(); ++r)
        for (int c = 0; c < spalten; ++c)
            SetCells(c, r,
                     static_cast<std::size_t>(r - 1) < zeilen.size()
                         ? zeilen[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c)]
                         : std::string());
    SetRow(aktuell + 1);
}

bool TDBGrid::ZeileAnsteuern(int r) {
    table_->First();
    for (int i = 1; i < r; ++i) {
        if (table_->Eof()) return false;
        table_->Next();
    }
    return !table_->Eof();
}

void TDBGrid::DatenUebernehmen() {
    if (!geaendert_ || uebernehmen_) return;
    geaendert_ = false;
    std::exception_ptr fehler;
    {
        // The flag must fall before DatenAnzeigen below, which would otherwise return at once.
        const TIntern u(uebernehmen_);
        try {
            if (OnUpdateData) OnUpdateData(this);
            if (table_ && table_->Active() &&
                (table_->State() == db::dsEdit || table_->State() == db::dsInsert))
                table_->Post();
        } catch (...) {
            fehler = std::current_exception();
        }
    }
    // The rows as the table holds them now, also when the update failed half way.
    DatenAnzeigen();
    // Raised only now, so that the flag is restored and the display brought up to date before the
    // caller sees the error.
    if (fehler) std::rethrow_exception(fehler);
}

void TDBGrid::KeyDown(uint16_t& Key, vcl::TShiftState Shift) {
    // On the last row there is no next row to select, so SelectCell would not post the edit.
    if (Key == vcl::VK_DOWN && !intern_ && Row() == RowCount() - 1 && table_ && table_->Active()) {
        // The editor closes, as on leaving the row, so the cell shows the posted value.
        if (EditorMode()) SetEditorMode(false);
        Geschuetzt(this, [&] { DatenUebernehmen(); });
    }
    vcl::TStringGrid::KeyDown(Key, Shift);
}

bool TDBGrid::SelectCell(int ACol, int ARow) {
    if (!vcl::TStringGrid::SelectCell(ACol, ARow)) return false;
    if (intern_) return true;
    // Row() is still the row being left. A move within the row posts nothing, and a failed update
    // returns false, which keeps the selection where it is.
    if (ARow != Row() && table_ && table_->Active()) {
        if (!Geschuetzt(this, [&] { DatenUebernehmen(); })) return false;
        // The update may have reopened the table; the grid then shows it anew.
        Geschuetzt(this, [&] {
            if (table_->Active() && table_->State() == db::dsBrowse) ZeileAnsteuern(ARow);
        });
    }
    EditierbarSetzen(ACol);
    return true;
}

void TDBGrid::SetEditText(int ACol, int ARow, const std::string& Value) {
    vcl::TStringGrid::SetEditText(ACol, ARow, Value);
    if (intern_ || uebernehmen_ || !table_ || !table_->Active()) return;
    if (ACol < 0 || ACol >= static_cast<int>(spalten_.size())) return;
    const TDBSpalte& spalte = spalten_[static_cast<std::size_t>(ACol)];
    if (spalte.NurLesen) return;
    Geschuetzt(this, [&] {
        // Only the first change of a row finds the table browsing and looks up the record; later
        // ones write to the record already being edited.
        if (table_->State() == db::dsBrowse) {
            // A row behind the last record (an empty table) becomes a new record.
            if (!ZeileAnsteuern(ARow)) table_->Append();
            table_->Edit();
        }
        table_->FieldByName(spalte.Feld).SetAsString(Value);
        geaendert_ = true;
    });
}

// A limit of 0 means unlimited input.
int TDBGrid::GetEditLimit(int ACol, int) {
    if (ACol < 0 || ACol >= static_cast<int>(spalten_.size()) || !table_ || !table_->Active()) return 0;
    const db::TField* feld = table_->FindField(spalten_[static_cast<std::size_t>(ACol)].Feld);
    return feld && feld->DataType() == db::ftString ? feld->Size() : 0;
}

void TDBGrid::SetSpaltenFarbe(int spalte, vcl::TColor farbe) {
    if (spalte < 0 || spalte >= static_cast<int>(spalten_.size())) return;
    spalten_[static_cast<std::size_t>(spalte)].Farbe = farbe;
    Invalidate();
}

void TDBGrid::DrawCell(int ACol, int ARow, vcl::TRect ARect, vcl::TGridDrawState AState) {
    const bool rechts = ARow > 0 && ACol >= 0 && ACol < static_cast<int>(spalten_.size()) &&
                        spalten_[static_cast<std::size_t>(ACol)].Ausrichtung == vcl::taRightJustify;
    // Only right-aligned data cells are drawn here. With a right edge at 100 and a text 30 wide,
    // the text starts at 100 - 2 - 30 = 68.
    if (!rechts || !DefaultDrawing()) return vcl::TStringGrid::DrawCell(ACol, ARow, ARect, AState);
    vcl::TCanvas& c = Canvas();
    const std::string text = Cells(ACol, ARow);
    c.Brush().SetStyle(vcl::bsClear);
    c.Font().SetColor(spalten_[static_cast<std::size_t>(ACol)].Farbe);
    c.TextRect(ARect, ARect.Right - 2 - c.TextWidth(text), ARect.Top + 2, text);
    // Skips the string grid's own drawing, which would put the text into the cell a second time,
    // left-aligned.
    vcl::TDrawGrid::DrawCell(ACol, ARow, ARect, AState);
}

} // namespace tarifo
