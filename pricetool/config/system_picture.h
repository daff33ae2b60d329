// The schematic picture of the calculated chimney system ("mivo.bmp"): a house, the chimney
// inside or at its outside wall, one to four heat generators with their connecting pieces,
// on storeys or side by side on a collector. The drawing is a list of strokes so it can be
// checked without pixels; TForm34 paints it over the base picture and saves it.
#pragma once

#include <string>
#include <vector>

#include "platform/vcl/bitmap.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/lists.h"
#include "platform/vcl/stdctrls.h"

namespace tarifo {

struct TBildStrich {
    bool Rechteck = false; // a rectangle filled white, else a line
    vcl::TColor Farbe = 0;
    int Breite = 1;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const TBildStrich&) const = default;
};

// The frame that clears the drawing area, then the variant: anzahl 1 to 4 connections
// (any other count draws no variant), cascade (ignored for one), outside the building.
std::vector<TBildStrich> SystemBildStriche(int anzahl, bool kaskade, bool amGebaeude);
void StricheZeichnen(vcl::TBitmap& bild, const std::vector<TBildStrich>& striche);

class TForm34 : public vcl::TForm {
  public:
    explicit TForm34(vcl::TComponent* AOwner);

    vcl::TLabel* Label1 = nullptr;
    vcl::TComboBox* ComboBox1 = nullptr; // Anzahl Feuerungsanschlüsse
    vcl::TGroupBox* Platzierung = nullptr;
    vcl::TRadioButton* ImGebauede = nullptr;
    vcl::TRadioButton* AmGebauede = nullptr;
    vcl::TCheckBox* Kaskade = nullptr;
    vcl::TCheckBox* start = nullptr;
    vcl::TButton* savebitmap = nullptr;
    vcl::TButton* Ende = nullptr;
    vcl::TImage* Image1 = nullptr; // the picture drawn last

    int Anschlusszahl = 0;
    // The program folder with its trailing delimiter: "mivo.bmp" is read and written there.
    std::string Ordner;

    void ComboBox1Change();
    // Placement or cascade changed.
    void AuswahlClick();
    void startClick();
    void Button1Click();
    void BildZeichnen();
    void BildAusgeben();

  private:
    void AnzahlAusText();
    vcl::TBitmap bild_;
};

void SystemBildAnmelden();

} // namespace tarifo
