// The picture of the article under the grid's cursor beside the grid: a dimension
// drawing or photo below "MassTab" of the program folder, found through the article's
// row of the master table; a click shows it at full size.
#include "pricetool/main/main_form.h"

#include "pricetool/main/picture_dialogs.h"
#include "pricetool/main/windows.h"

#include "platform/db/table.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/vcl/application.h"

#include <cmath>
#include <string_view>

namespace tarifo {

namespace {

constexpr int kBoxBreite = 100;
// Width to height is 100 / 135, about 0.741, the limit at which BildEinpassen changes sides.
constexpr int kBoxHoehe = 135;

} // namespace

// Translates a system code into the picture folder's name, which is also the prefix of the picture
// files. An unknown code gives an empty name.
std::string BildOrdner(std::string_view sysNr) {
    static const struct {
        std::string_view codes[3];
        std::string_view ordner;
    } tabelle[] = {{{"11", "13", "98"}, "EWFU"}, {{"15"}, "Venx"},  {{"31", "32"}, "EWZE"}, {{"40", "41"}, "DWFU"},
                   {{"60", "61"}, "DWZE"},       {{"99"}, "ZU"},    {{"12"}, "LRS45"},      {{"90"}, "PYRO"},
                   {{"50"}, "UNI"},              {{"70", "72"}, "L30"}, {{"80"}, "L90"},    {{"94"}, "LAS"},
                   {{"82"}, "DURA"}};
    // Rows with fewer than three codes are padded with empty ones; these are skipped, so an empty
    // system code matches no folder.
    for (const auto& z : tabelle)
        for (std::string_view c : z.codes)
            if (!c.empty() && c == sysNr) return std::string(z.ordner);
    return {};
}

// Scales a picture to the box without distorting it. A 200 x 400 picture has ratio 0.5 and becomes
// 68 x 135, limited by the height; an 800 x 400 one has ratio 2 and becomes 100 x 50, limited by
// the width. A picture without a size gets the whole box, which also avoids dividing by zero.
TBildMass BildEinpassen(int breite, int hoehe) {
    if (breite <= 0 || hoehe <= 0) return {kBoxBreite, kBoxHoehe};
    const double r = static_cast<double>(breite) / hoehe;
    if (r <= 0.741) return {static_cast<int>(std::lround(r * kBoxHoehe)), kBoxHoehe};
    return {kBoxBreite, static_cast<int>(std::lround(kBoxBreite / r))};
}

void TForm1::ArtikelJPG() {
    // Eof and Bof together mean a table without rows, where there is no article to read.
    if (!ProjektOffen || !Table1.Active() || (Table1.Eof() && Table1.Bof())) return;
    const std::string artId = Table1.FieldByName("ARTID").AsString();
    LabelArtId->SetCaption(artId);
    std::string ordner, bild;
    db::TTable stamm;
    stamm.SetDatabaseName(ProgrammPfad);
    stamm.SetTableName("0Artikel.dbf");
    if (rtl::FileExists(stamm.FileName())) {
        stamm.Open();
        // The first row with the article's identifier wins; without one, both names stay empty and
        // no picture is shown.
        for (stamm.First(); !stamm.Eof(); stamm.Next())
            if (stamm.FieldByName("ARTID").AsString() == artId) {
                ordner = BildOrdner(stamm.FieldByName("SYS_NR").AsString());
                // FindField is used because a master table may lack the JPG column; the article
                // then simply has no picture.
                if (db::TField* jpg = stamm.FindField("JPG")) bild = jpg->AsString();
                break;
            }
        stamm.Close();
    }
    // The last picture may have shrunk the image, so it gets the full box back before the next one
    // is loaded.
    Image1->SetBounds(Image1->Left(), Image1->Top(), kBoxBreite, kBoxHoehe);
    // The folder name appears twice: folder "ZU" with the JPG entry "12" gives
    // MassTab\ZU\ZU12.jpg.
    const std::string datei =
        rtl::ResolvePath(ProgrammPfad + "MassTab\\" + ordner + "\\" + ordner + bild + ".jpg");
    bool geladen = false;
    if (!bild.empty() && rtl::FileExists(datei)) {
        try {
            Image1->Picture().LoadFromFile(rtl::OsName(datei));
            geladen = true;
        } catch (const vcl::Exception&) {
            // A damaged picture is shown as none.
        }
    }
    // This flag decides whether a click opens the viewer and whether the mouse shows the hand, so
    // it must follow every change between Image1 and Image3.
    BildGezeigt = geladen;
    if (!geladen) {
        Image1->Hide();
        Image3->Show();
        return;
    }
    Image3->Hide();
    Image1->Show();
    const TBildMass mass = BildEinpassen(Image1->Picture().Width(), Image1->Picture().Height());
    Image1->SetBounds(Image1->Left(), Image1->Top(), mass.Breite, mass.Hoehe);
}

void TForm1::ArtikelJPGClick() {
    ArtikelJPG();
}

// Takes the picture away: closes an open viewer, puts Image3 in place of Image1 and restores the
// full box for the next article.
void TForm1::ArtikelJPGWeg() {
    if (vcl::TForm* v = Fenster("TBildview"); v && v->Visible()) v->Close();
    Image1->Hide();
    Image3->Show();
    Image1->SetBounds(Image1->Left(), Image1->Top(), kBoxBreite, kBoxHoehe);
    BildGezeigt = false;
}

void TForm1::BauteilAnzeige() {
    if (!BildGezeigt) return;
    TBildview* viewer = Bildview();
    if (!viewer) return;
    const std::string text =
        Table1.Active() && !(Table1.Eof() && Table1.Bof()) ? Table1.FieldByName("BEZEICH_1").AsString() : "";
    viewer->SetCaption(LabelSystem->Caption() + " " + LabelNennweite->Caption() + " mm " + text);
    viewer->BildSetzen(Image1->Picture());
    // With another position setting the form would place itself and ignore the Left and Top set
    // below.
    viewer->SetPosition(vcl::poDesigned);
    viewer->SetLeft(vcl::Screen->Width() / 2 - viewer->Width() / 2);
    viewer->SetTop(vcl::Screen->Height() / 2 - viewer->Height() / 2);
    viewer->SetColor(vcl::clWhite);
    viewer->ShowModal();
}

void TForm1::BauteilAnzeigeMaus() {
    SetCursor(BildGezeigt ? vcl::crHandPoint : vcl::crDefault);
    Image1->SetShowHint(BildGezeigt);
}

} // namespace tarifo
