// The text editor window: four rich-text editors of which one is shown at a time (the
// project text, the project note, the letterhead and the printout text), a tool row of 20
// buttons and a centimetre ruler that shows the paragraph's tab stops. The project-text
// editor also shows the calculation listing.
#pragma once

#include "platform/rtl/array.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/richedit.h"
#include "ui/framework/base_form.h"
#include "ui/framework/rich_text_field.h"
#include "ui/framework/speed_button.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace ofenix {

// Editor modes, one per editor.
enum : int { EditorProjektText = 0, EditorNotiz = 1, EditorBriefkopf = 2, EditorAusdruck = 3 };
inline constexpr int EditorAnzahl = 4;

class TEditor : public vcl::TRichEdit {
  public:
    TEditor(vcl::TComponent* owner, int modus);

    // Set on the first change after the text was put in; cleared by the listing and when the
    // text was saved or read from a file.
    bool Geaendert = false;
    const int Modus;
    // Above 0 while the program formats the text: no change of the user's.
    int Ruhig = 0;
    // The editor as a text field of the rich-text routines.
    TRichEditFeld Feld{*this};

    void KeyDown(std::uint16_t& key, vcl::TShiftState shift) override;
    void DoExit() override;
    void Change() override;
    void SelectionChange() override;
};

class TTBar : public vcl::TToolBar {
  public:
    using vcl::TToolBar::TToolBar;
};

class TLineal : public vcl::TPanel {
  public:
    using vcl::TPanel::TPanel;
};

class TSchriftDialog : public vcl::TFontDialog {
  public:
    using vcl::TFontDialog::TFontDialog;
};

// A tool-row button with the name of its glyph in the bitmap archive.
class TSB : public TzqSpeedButton {
  public:
    using TzqSpeedButton::TzqSpeedButton;
    std::string GlyphName;
};

// The buttons in their order on the tool row.
enum TEditorKnopf : int {
    KnopfHilfe,
    KnopfTab20,
    KnopfTab10,
    KnopfTab05,
    KnopfEinzugPlus,
    KnopfEinzugMinus,
    KnopfErstEinzugPlus,
    KnopfErstEinzugMinus,
    KnopfRechts,
    KnopfZentriert,
    KnopfLinks,
    KnopfSchrift,
    KnopfRueckgaengig,
    KnopfEinfuegen,
    KnopfKopieren,
    KnopfAusschneiden,
    KnopfDrucken,
    KnopfSpeichern,
    KnopfOeffnen,
    KnopfNeu,
};
inline constexpr int EditorKnopfAnzahl = 20;

class TVCLForm : public TzqForm {
  public:
    explicit TVCLForm(vcl::TComponent* owner);
    ~TVCLForm() override;

    void FormCreate(vcl::TObject* sender);
    void Resize() override;
    void DoClose(vcl::TCloseAction& action) override;

    // The editor of the current mode.
    TEditor* AktEditor() const { return Editoren[Modus]; }

    int Modus = EditorProjektText;
    rtl::Array<TEditor*, 0, EditorAnzahl - 1> Editoren{};
    TTBar* Leiste = nullptr;
    TLineal* Lineal = nullptr;
    vcl::TImage* Skala = nullptr;
    vcl::TImage* TabBild = nullptr;
    TSchriftDialog* SchriftDialog = nullptr;
    rtl::Array<TSB*, 0, EditorKnopfAnzahl - 1> Knoepfe{};
    bool ListingGezeigt = false;
    bool EditorGezeigt = false;

  private:
    void LinealAnlegen();
    void KnoepfeAnlegen();
    void EditorAnlegen(int modus);
    bool groesseSetzen_ = false;
};

// The text editor window of the program, nullptr before it exists.
TVCLForm* f_VCLForm();

// Width in pixels of 170 mm at the resolution, as the page is wide; never wider than the
// usable screen leaves room for beside the window's frame.
int f_EditorBreite(int pixelProZoll);
int f_EditorBreite();

void P_EditorZeigen(TEditor* editor, int titelEintrag);
void P_TextEditorZeigen();
void P_ProjektNotizZeigen();
void P_FirmenKopfEditorZeigen();
void P_EditorVierZeigen();
// Shows the calculation listing of the lists the codes pick in the project-text editor.
void P_ListingZeigen(std::string_view codes);

// Refreshes the ruler's tab marks and the buttons' states and hints (and glyphs).
void P_EditorKnoepfeAktualisieren(TEditor* editor, bool mitGlyphen);
void P_EditorKnopfKlick(TEditorKnopf knopf);
// Left-aligned paragraph without indents and numbering, tab stops every 10 mm, Arial 9.
void P_EditorAbsatzStandard(TEditor* editor);
// 20 tab stops `schritt` millimetres apart.
void P_EditorTabsSetzen(TEditor* editor, int schritt);
void P_EditorHilfe(bool knopf);

// The short date format gets a four-digit year: it is upper-cased and its first "YY"
// becomes "YYYY" unless it holds "YYYY" already.
std::string f_DatumsformatVierstellig(std::string_view format);
void P_DatumsformatVierstellig();

// Lets the file layer read and fill the editors and the base window ask whether the window
// stays open while another window is activated.
void P_EditorDiensteInstallieren();

} // namespace ofenix
