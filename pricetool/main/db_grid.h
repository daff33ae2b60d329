// The article grid over a dBASE table: one row per record of the table (after the title
// row), one column per field named in the column list. Typing into an editable column
// puts the record into edit mode and writes the field; leaving the row (or
// DatenUebernehmen) raises OnUpdateData and then posts the record, as a data-aware grid
// does through its data source.
//
// The table sends no notices of its own: whoever opens, closes or rewrites it shows the
// new rows with DatenAnzeigen once the display is resumed.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/db/table.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/grids.h"

namespace tarifo {

struct TDBSpalte {
    std::string Feld;
    int Breite = 64;
    bool NurLesen = false;
    vcl::TAlignment Ausrichtung = vcl::taLeftJustify;
    // Text colour of the data cells of a right-aligned column.
    vcl::TColor Farbe = vcl::clWindowText;
};

class TDBGrid : public vcl::TStringGrid {
  public:
    explicit TDBGrid(vcl::TComponent* AOwner);

    db::TTable* DataSet() const { return table_; }
    void SetDataSet(db::TTable* table);
    // Sets the columns with their widths; titles are the cells of row 0.
    void SetSpalten(std::vector<TDBSpalte> spalten);
    void SetSpaltenFarbe(int spalte, vcl::TColor farbe);
    const std::vector<TDBSpalte>& Spalten() const { return spalten_; }

    // Reads every record into the rows and selects the table's current record. Does
    // nothing while the table's display is suspended or a record is being edited; a
    // closed table shows one empty row.
    void DatenAnzeigen();
    // When a row was edited: OnUpdateData, then the post unless the handler already ended
    // the edit. A handler that posts, moves or reopens the table does not raise the event
    // again.
    void DatenUebernehmen();
    // A row was edited and not yet posted.
    bool Geaendert() const { return geaendert_; }

    // The record is about to be posted; the table stands on it in edit mode.
    vcl::TNotifyEvent OnUpdateData;

    // Down on the last row posts the edited row; the grid appends no empty one.
    void KeyDown(uint16_t& Key, vcl::TShiftState Shift) override;
    bool SelectCell(int ACol, int ARow) override;
    void SetEditText(int ACol, int ARow, const std::string& Value) override;
    // A text column takes what its field holds, as the class library's data grid does: a
    // longer text would be cut when the row is posted.
    int GetEditLimit(int ACol, int ARow) override;
    void DrawCell(int ACol, int ARow, vcl::TRect ARect, vcl::TGridDrawState AState) override;

  private:
    // Moves the table to the record of grid row r; false when the table has fewer records.
    bool ZeileAnsteuern(int r);
    void EditierbarSetzen(int col);

    db::TTable* table_ = nullptr;
    std::vector<TDBSpalte> spalten_;
    bool geaendert_ = false;
    bool uebernehmen_ = false; // inside DatenUebernehmen
    bool intern_ = false;      // the grid moves itself: no post, no table move
};

} // namespace tarifo
