// TForm6, the conditions dialog: the discount groups beside an editable grid of discount
// and price surcharge in percent, in two modes: the customer conditions of the open
// project (record 1) and the user's purchase conditions ([WG] of the settings file).
#pragma once

#include <string>

#include "pricetool/main/section_record.h"

#include "platform/vcl/forms.h"
#include "platform/vcl/grids.h"
#include "platform/vcl/stdctrls.h"

namespace tarifo {

enum TKonditionsModus { kKundenKonditionen = 1, kEinkaufsKonditionen = 2 };

class TForm6 : public vcl::TForm {
  public:
    explicit TForm6(vcl::TComponent* AOwner);
    // Fills the group table and translates the window.
    void FormCreate();
    // Rows of the grids including the heading row: 28, or 30 in the second manufacturer's
    // mode.
    void ZeilenSetzen(int zeilen);
    int GruppenAnzahl() const { return StringGrid1->RowCount() - 1; }

    // Customer conditions are read from Kopf; purchase conditions from [WG] of
    // Einstellungsdatei. Both are set by the caller before the dialog is shown.
    int Modus = kKundenKonditionen;
    const TAbschnittSatz* Kopf = nullptr;
    std::string Einstellungsdatei;

    // Set by OK and by the close box, once every cell holds a number.
    bool Akzeptiert = false;

    void FormShow();
    void WeiterClick();
    void AbbruchClick();
    // Rewrites every non-empty cell as "%2.2f" of its number; at the first cell that is
    // no number the cell becomes "###", msgKeineZahl is shown and false returned. A cell
    // already marked "###" is being corrected: only taking the dialog over (endgueltig)
    // reports it again.
    bool RowSynchronize(bool endgueltig = false);
    // Enter in the grid takes the cell and goes to the next row; only the button
    // confirms the dialog.
    bool DialogKey(std::uint16_t key, vcl::TShiftState shift) override;
    void Row_1_Synchronize();

    std::string Rabatt(int gruppe) const { return StringGrid2->Cells(0, gruppe); }
    std::string Zuschlag(int gruppe) const { return StringGrid2->Cells(1, gruppe); }

    vcl::TStringGrid* StringGrid1 = nullptr; // group name and code
    vcl::TStringGrid* StringGrid2 = nullptr; // "Rabatt %" and "TZ %"
    vcl::TStringGrid* StringGrid3 = nullptr; // hidden: number and article group
    vcl::TCheckBox* CheckBox1 = nullptr;     // the alloy surcharge is in the unit prices
    vcl::TButton* Button1 = nullptr;
    vcl::TButton* Button2 = nullptr;

  private:
    void HoeheSetzen();
    bool abbruch_ = false;
    bool abgleich_ = false;
};

// The program's conditions dialog; nullptr when the start created another window under
// its name.
TForm6* Form6();

} // namespace tarifo
