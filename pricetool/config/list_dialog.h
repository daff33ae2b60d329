// TForm8, the list dialog of the special parts ("Sonder"), mounting ("Montage") and
// accessories ("Zubehör"): edits the entries of one list file (description and price) and,
// on OK, rebuilds the list's price and working tables so a section of that system offers
// the entries as articles. Calculators open it with an entry filled in (Vorbelegt) so the
// user only has to add it.
#pragma once

#include <string>
#include <vector>

#include "pricetool/main/article_lists.h"

#include "platform/vcl/forms.h"
#include "platform/vcl/grids.h"
#include "platform/vcl/stdctrls.h"

namespace tarifo {

class TForm8 : public vcl::TForm {
  public:
    explicit TForm8(vcl::TComponent* AOwner);

    // Set by the caller before showing: the list kind, the folder of the list files with its
    // trailing delimiter, the zero amount of the tables, and whether the editor is filled in.
    std::string Liste;
    std::string Ordner;
    std::string NullText = "0,00";
    bool Vorbelegt = false;

    vcl::TStringGrid* StringGrid1 = nullptr;
    vcl::TLabel* Label1 = nullptr;
    vcl::TMemo* Memo1 = nullptr; // description
    vcl::TLabel* Label2 = nullptr;
    vcl::TEdit* Edit2 = nullptr; // price
    vcl::TButton* AendernButton = nullptr;
    vcl::TButton* HinzuButton = nullptr;
    vcl::TButton* LoeschenButton = nullptr;
    vcl::TButton* OkButton = nullptr;
    vcl::TButton* AbbruchButton = nullptr;

    // Translates the window.
    void FormCreate();
    void InitStringGrid();
    void ZeileGewaehlt(int zeile);
    void AenderClick();
    void HinzuClick();
    void LoeschenClick();
    // Rebuilds the list's tables and closes the window.
    void weiterClick();

    // The list file of Liste; empty for an unknown kind.
    std::string ListenDatei() const;

  private:
    // The record of the editor: description cut to 254 characters, the price as "%8.2f"
    // (rtl::EConvertError when it is no number).
    TListenSatz EditorSatz() const;
    void GridFuellen(const std::vector<TListenSatz>& saetze);
};

// Installs the list dialog's services for the main window.
void ListendialogAnmelden();

// A calculator's hand-over: the list dialog's editor filled with the text (lines joined
// with CR LF) and the price, then the main window's accessories command run.
void ZubehoerVorbelegtZeigen(const std::string& text, const std::string& preis);

} // namespace tarifo
