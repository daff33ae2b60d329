// TForm23, the price summary of a project: the totals of every section side by side in
// six columns, their sums, the project's object discount (group 26), the surcharges, the
// value-added tax and the final price. The figures are those the main window shows for
// each section, collected by stepping through the sections.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "pricetool/main/section_record.h"

#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"

namespace tarifo {

// What the main window shows for one section in use.
struct TAbschnittsUebersicht {
    std::string Name;      // at most 80 characters
    std::string System;    // at most 30
    std::string Nennweite; // at most 3
    double Liste = 0;
    double Summe = 0;
    double Objekt = 0; // the section's object discount in percent
    double Netto = 0;
    double Zuschlag = 0; // LZ + TZ
};

// Column k - 1 holds the lines of column k: 1 section, 2 system and width and the texts
// of the final lines, 3 list total, 4 total, 5 object discount, 6 net and the final
// amounts.
using TPreisSpalten = std::array<std::vector<std::string>, 6>;

struct TPreisVorgaben {
    std::array<std::string, 6> Ueberschriften;
    std::string ObjektRabatt; // Rabatt[26] of record 1
    std::string Mwst;         // the tax rate of the user settings
    std::string MwstText;     // the user settings' label of the rate
};

// Fills the columns below their headings from the sections in use (up to ten, in order).
// A group-26 discount or tax rate that is no number raises rtl::EConvertError naming it; the
// columns then hold what was filled before.
void PreisSpaltenFuellen(const std::vector<TAbschnittsUebersicht>& abschnitte, const TPreisVorgaben& v,
                         TPreisSpalten& spalten);

class TForm23 : public vcl::TForm {
  public:
    explicit TForm23(vcl::TComponent* AOwner);
    // Translates the window.
    void FormCreate();

    // Collects the sections' figures through the main window and fills the columns.
    void ProjektPreisNeu();
    void Button1Click();
    // Prints the columns as text on the current printer (no dialog).
    void Drucken();
    void Button2Click();

    std::vector<TAbschnittsUebersicht> Uebersichten;

    vcl::TLabel* Label1 = nullptr; // the project file
    std::array<vcl::TMemo*, 6> Memos{};
    vcl::TButton* Button1 = nullptr; // print
    vcl::TButton* Button2 = nullptr; // close
};

TForm23* Form23();

} // namespace tarifo
