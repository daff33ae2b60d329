// TFormLager, the stock window "Lagerverwaltung": the stock file of the program folder in
// an editable grid with the goods values, written back before every value view and
// printout, positions deleted, counted quantities set to zero, and the counting, order
// and stock lists printed through the text editor.
#pragma once

#include <string>
#include <vector>

#include "pricetool/docs/stock_list.h"

#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/lists.h"
#include "platform/vcl/grids.h"
#include "platform/vcl/stdctrls.h"

namespace tarifo {

class TFormLager : public vcl::TForm {
  public:
    explicit TFormLager(vcl::TComponent* AOwner);

    // Activation: the file sorted and shown in the Ist view.
    void Zeigeclick();
    void Rechne_istClick();
    void Rechne_ohne_Rabatt_istClick();
    void Rechne_sollClick();
    void Rechne_ohne_sollClick();
    void Pos_loeschenClick();
    void Ist_NullClick();
    void Drucken_zaehlClick();
    void Drucken_BestellClick();
    void druckClick();
    void EndeClick();
    // The number check of the columns Soll, Preis and Rabatt; false at the first cell
    // that holds no number (it is focused, shows "###" and the message is given).
    bool testeWert();
    void ComboBox1Change();
    void ComboBox2Change();

    // The grid's rows as records; false when a quantity, price or discount is no number
    // (that cell is focused and the message given; nothing is written).
    bool GridLesen(std::vector<TLagerNeuSatz>& saetze, int ohneZeile = -1);
    // The grid written back into the file, which is then sorted; false when nothing was
    // written.
    bool SpeichernClick();

    std::string Datei() const;

    vcl::TStringGrid* StringGrid1 = nullptr;
    vcl::TLabel* Label1 = nullptr;
    vcl::TComboBox* ComboBox1 = nullptr;
    vcl::TComboBox* ComboBox2 = nullptr;
    vcl::TImage* Image1 = nullptr;
    vcl::TButton* Rechne_ist = nullptr;
    vcl::TButton* Rechne_ohne_Rabatt_ist = nullptr;
    vcl::TButton* Rechne_soll = nullptr;
    vcl::TButton* Rechne_ohne_soll = nullptr;
    vcl::TButton* Pos_loeschen = nullptr;
    vcl::TButton* Ist_Null = nullptr;
    vcl::TButton* Drucken_zaehl = nullptr;
    vcl::TButton* Drucken_Bestell = nullptr;
    vcl::TButton* druck = nullptr;
    vcl::TButton* Ende = nullptr;

  private:
    // Sorts the file and shows it: quantity Ist or Soll, net or list-price total.
    void Ansicht(bool ist, bool netto);
    void Drucken(TLagerDruck art);
    // Whether the file existed at the last activation: only then is it written.
    bool gebunden_ = false;
    // The records the grid shows, from row 2.
    int anzahl_ = 0;
    bool zeigt_ = false;
    // The damaged file last reported.
    std::string gemeldet_;
};

class TForm1;
// The positions of the current section that stand in its working table, in table order, as
// stock records: quantity as target, nothing counted.
std::vector<TLagerNeuSatz> AbschnittAlsLager(const TForm1& form);

// Registers the window and the main window's stock commands.
void LagerFensterAnmelden();

} // namespace tarifo
