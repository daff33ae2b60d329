// The table editor: the leg lengths of "DWSchenkel.Dat" in a grid of six rows (system and
// angle) by fourteen nominal widths.
#pragma once

#include "platform/vcl/forms.h"
#include "platform/vcl/grids.h"
#include "platform/vcl/stdctrls.h"
#include "tools/offset/core/leg_table.h"

#include <functional>
#include <string>

namespace knickplan {

class TForm2 : public vcl::TForm {
  public:
    // folder: where "DWSchenkel.Dat" lies. Creation already fills the grid.
    TForm2(vcl::TComponent* AOwner, const std::string& folder);

    vcl::TStringGrid* StringGrid1;
    vcl::TButton* speichern;

    // Fills the grid from the table file (its last record).
    void baue();
    // Writes the grid as the table file, then fills the grid again. Every cell is checked
    // first: a cell that is no number writes nothing.
    void speichernClick();

  private:
    void Ausfuehren(const std::function<void()>& handler);
    std::string Datei() const;

    std::string folder_;
    TSchenkelTabelle gelesen_{}; // element 0 is written back as it was read
};

} // namespace knickplan
