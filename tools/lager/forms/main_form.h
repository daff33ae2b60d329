// The one window of Roriz: the stock's name on the large button and the actions on the
// stock file of the current folder (spreadsheet exchange, count list, order list).
#pragma once

#include "platform/db/table.h"
#include "platform/office/excel.h"
#include "platform/office/word.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "tools/lager/core/stock_lists.h"

#include <functional>
#include <string>
#include <string_view>

namespace roriz {

// What the exchange shows before it starts the spreadsheet program, and while the user
// edits there.
inline constexpr std::string_view WeiterText = "                   Weiter                         ";
inline constexpr std::string_view WarteText = "                  < Weiter >                        ";

class TForm1 : public vcl::TForm {
  public:
    // The stock files lie in the price tool's installed folder. Without one the window
    // says the setup must run first and StartFehler() is true: the program ends.
    explicit TForm1(vcl::TComponent* AOwner);
    bool StartFehler() const { return startFehler_; }

    vcl::TGroupBox* GroupBox1; // "Auswahl"
    vcl::TButton* Lesen;       // "In Excel bearbeiten"
    vcl::TButton* Bestand;     // "ZählListe erstellen"
    vcl::TButton* Button4;     // "Bestell-Lauf"
    vcl::TButton* Button1;     // the stock's name
    vcl::TButton* Button2;     // "MS-DOS"
    vcl::TButton* TextExport;  // "Text-Export": LesenClick
    vcl::TButton* Ende;        // "Ende"
    vcl::TImage* Image1;

    office::TExcelApplication ExcelApplication1;
    office::TWordApplication WordApplication1;
    db::TTable Table1;

    void InitName();
    // The stock's name on the large button, as large as it fits.
    void NameZeigen(const std::string& name);
    void Button1Click();
    void LesenExcelClick();
    void BestandClick();
    void BestellClick();
    void Button2Click();
    void EndeClick();
    // The text export "lager.txt", shown in the text editor.
    void LesenClick();

    const std::string& Ordner() const { return ordner_; }
    std::string Datei(std::string_view name) const;

  private:
    void ListeMachen(TListenArt art);
    void BildZeichnen();
    // Runs a handler; a failure is shown as the platform shows an error, the window stays.
    void Ausfuehren(const std::function<void()>& handler);

    std::string ordner_;
    std::string lagerName_;
    bool startFehler_ = false;
};

} // namespace roriz
