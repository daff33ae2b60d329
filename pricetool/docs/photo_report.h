// The article photo report "Bauteile - Liste": the articles of the current section that
// have a quantity, each with quantity and description, useful length and nominal width and
// its photo from the picture folders below "MassTab", laid out in bands on A4 pages; a
// preview window shows the pages and prints them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"

namespace vcl {
class TCanvas;
class TJPEGImage;
} // namespace vcl

namespace tarifo {

struct TFotoPosten {
    std::string Text1; // quantity and description
    std::string Text2; // useful length and nominal width; empty for an article not in the master table
    // The picture shown: the article's photo or "nopic.jpg"; empty when neither exists.
    std::string Bild;
    // The photo that was looked for, named in the band when it is missing.
    std::string Gesucht;
    bool Fehlt = true;
};

// The rows of the working table (in the folder) that have a quantity, with their article's
// data from "0Artikel.dbf" of the folder. A missing table raises db::EDatabaseError.
std::vector<TFotoPosten> FotoPostenLesen(const std::string& ordner, const std::string& arbeitsTabelle);

// Page layout at 96 pixels per inch: A4 with 10 mm margins, the title band on the first
// page, the column header on every page, detail bands of 272 pixels.
inline constexpr int kFotoSeiteBreite = 794;
inline constexpr int kFotoSeiteHoehe = 1123;
int FotoPostenJeSeite(int seite);
int FotoSeiten(int posten);

// Draws page seite (from 1). mass: device pixels per report pixel; links, oben: where the
// page's corner lies in device pixels (negative on a printer's printable area).
class TFotoBericht {
  public:
    TFotoBericht(std::vector<TFotoPosten> posten, std::string kopf);
    ~TFotoBericht();
    int Seiten() const { return FotoSeiten(static_cast<int>(posten_.size())); }
    const std::vector<TFotoPosten>& Posten() const { return posten_; }
    void SeiteZeichnen(vcl::TCanvas& c, int seite, double mass, int links = 0, int oben = 0);

  private:
    vcl::TJPEGImage* Bild(const std::string& datei);
    std::vector<TFotoPosten> posten_;
    std::string kopf_;
    std::vector<std::pair<std::string, std::unique_ptr<vcl::TJPEGImage>>> bilder_;
};

// TForm29, the preview of the report: page by page, printed on request.
class TForm29 : public vcl::TForm {
  public:
    explicit TForm29(vcl::TComponent* AOwner);
    ~TForm29() override;
    void Zeigen(std::unique_ptr<TFotoBericht> bericht);
    void SeiteZeigen(int seite);
    // Every page on the printer chosen in the print dialog.
    void DruckenClick();
    // Every page on the current printer.
    void Drucken();

    vcl::TPanel* Panel1 = nullptr;
    vcl::TButton* Zurueck = nullptr;
    vcl::TButton* Vor = nullptr;
    vcl::TButton* DruckenKnopf = nullptr;
    vcl::TButton* Schliessen = nullptr;
    vcl::TLabel* SeitenText = nullptr;
    vcl::TImage* Seite = nullptr;
    int AktSeite = 1;
    std::unique_ptr<TFotoBericht> Bericht;
};

// Registers the preview and the main window's photo report command.
void FotoberichtAnmelden();

} // namespace tarifo
