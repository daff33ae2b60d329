/*
 * Builds the help window, lays it out and handles its keys and its save, mail and web buttons. The
 * constructor creates the controls once, decides whether the flag pictures are available and ends
 * with a layout pass; later size changes go through the same Resize. The text and the two
 * addresses are public members that can be refilled while the window lives, and the buttons read
 * them at the click. Other windows learn the display mode through the service installed at the
 * end.
 */
#include "ui/framework/help_form.h"

#include "common/folders.h"
#include "common/terminology.h"
#include "common/text_table.h"
#include "model/file_access.h"
#include "platform/rtf/writer.h"
#include "platform/rtl/files.h"
#include "platform/vcl/dialogs.h"
#include "ui/framework/bitmap_list.h"
#include "ui/framework/design.h"
#include "ui/framework/field_engine.h"
#include "ui/framework/form_services.h"
#include "ui/framework/window_services.h"

#include <string>

namespace ofenix {

using namespace vcl;

// One value for the whole program; it stays false until a help window has been constructed.
bool FlaggenBilder = false;

namespace {

constexpr int BildBreite = 260;
constexpr int BildHoehe = 120;
constexpr int KnopfBreite = 59;
constexpr int KnopfHoehe = 28;

// Makes the button hidden and at the origin; Resize gives it its real place. An empty glyph name,
// as for the save button, or a bitmap list that does not exist yet leaves it without a picture.
TzqSpeedButton* Knopf(THilfeForm* form, std::string_view glyphe) {
    auto* k = new TzqSpeedButton(form);
    k->SetParent(form);
    k->SetBounds(0, 0, KnopfBreite, KnopfHoehe);
    k->SetFlat(true);
    k->SetVisible(false);
    if (!glyphe.empty() && BitmapListe) BitmapListe->GlyphSetzen(glyphe, k);
    return k;
}

} // namespace

void THilfeRichEdit::KeyDown(std::uint16_t& key, TShiftState shift) {
    // The help takes the focus when it opens, so the second F1 of the field help lands here.
    if (key == VK_ESCAPE || key == VK_F1) {
        // GetParentForm returns null for a control that sits on no form, hence the test.
        if (TForm* form = GetParentForm(this)) form->Close();
        return;
    }
    TRichEdit::KeyDown(key, shift);
}

THilfeForm::THilfeForm(TComponent* owner) : TzqForm(owner) {
    // All pool sizes are 0 because this window creates its own controls below.
    PoolsAnlegen(0, 0, 0, 0, 0, 0, 0, 0);
    FormtypSetzen(FormtypHilfe);
    SchliessenBei = {FormtypE2B,  FormtypDat0, FormtypDat1, FormtypDat2,
                     FormtypDat3, FormtypDat4, FormtypErg0, FormtypErg1};
    Grundfarbe = FarbeHilfe;
    Zentriert = false;
    SetBorderIcons({biSystemMenu, biMinimize, biMaximize});
    SetBorderStyle(bsSizeable);
    SetBorderWidth(0);
    SetCaption(f_TextMehrzahl(Tst[1114]));
    SetColor(FarbeFenster);
    P_StandardSchrift(Font(), -1);
    SetConstraints(HilfeMinBreite, HilfeMinHoehe);
    SetFormStyle(fsStayOnTop);
    Anzeigemodus = HilfeModusKlein;

    Rand = new THilfeLiRandLabel(this);
    Rand->SetParent(this);
    Rand->SetAutoSize(false);
    Rand->SetWidth(10);
    Rand->SetAlign(alLeft);
    Rand->SetAnchors({akLeft, akTop, akBottom});
    Rand->SetTransparent(false);
    Rand->SetColor(FarbeHilfe);
    Rand->SetCaption("");
    Rand->SetVisible(true);
    SetDoubleBuffered(true);

    Titel = new THilfeLabel(this);
    Titel->SetParent(this);
    Titel->SetAutoSize(false);
    Titel->SetHeight(30);
    Titel->SetAlign(alTop);
    Titel->SetAnchors({akTop, akRight});
    Titel->SetTransparent(false);
    Titel->SetColor(clWhite);
    Titel->Font().SetSize(9);
    Titel->Font().SetStyle({});
    Titel->Font().SetColor(clBlack);
    Titel->SetLayout(tlBottom);
    Titel->SetVisible(true);

    Linie = new THilfeBevel(this);
    Linie->SetParent(this);
    Linie->SetShape(bsTopLine);
    Linie->SetStyle(bsLowered);
    Linie->SetHeight(2);
    Linie->SetAlign(alTop);
    Linie->SetAnchors({akTop, akRight});
    Linie->SetVisible(true);

    Text = new THilfeRichEdit(this);
    Text->SetParent(this);
    // alClient takes the area that the left strip, the title and the line leave free.
    Text->SetAlign(alClient);
    Text->SetAnchors({akRight, akBottom});
    Text->SetBorderStyle(bsNone);
    Text->SetColor(FarbeHilfe);
    Text->SetScrollBars(ssVertical);
    P_StandardSchrift(Text->Font(), 8);
    Text->SetPopupMenu(FeldDienste().KontextMenue());
    Text->SetWantTabs(true);
    Text->SetVisible(true);
    Text->SetReadOnly(true);

    // Has to be set before the picture is made and before the closing Resize, which both read it.
    // One file alone is not enough: the window then gets the layout without a picture.
    FlaggenBilder =
        f_DateiVorhanden(f_ProgrammPfad("ofe_FLG.idx")) && f_DateiVorhanden(f_ProgrammPfad("ofe_FLG.jps"));

    Bild = new THilfeImage(this);
    Bild->SetParent(this);
    Bild->SetBounds(ClientWidth() - BildBreite, Titel->Top(), BildBreite, BildHoehe);
    Bild->SetTransparent(false);
    Bild->SetVisible(FlaggenBilder);

    SpeichernKnopf = Knopf(this, "");
    SpeichernKnopf->OnClick = [this](TObject* sender) { TextSpeichernKlick(sender); };
    MailKnopf = Knopf(this, "SB_MAIL");
    // The handler captures the window and not the address, so a later change of MailAdresse takes
    // effect without a new handler.
    MailKnopf->OnClick = [this](TObject*) { FensterDienste().MailProgrammOeffnen(this, MailAdresse); };
    WebKnopf = Knopf(this, "SB_INTERNET");
    WebKnopf->OnClick = [this](TObject*) { FensterDienste().WebseiteOeffnen(this, WebAdresse); };

    WebAdresse.clear();
    MailAdresse.clear();
    // Moves the three buttons from the origin to their places, which needs all of them to exist.
    // Called from the constructor, this runs the Resize of this class.
    Resize();
}

void THilfeForm::KeyDown(std::uint16_t& key, TShiftState shift) {
    if (key == VK_ESCAPE || key == VK_F1) {
        Close();
        // Closed once: the text area must not see the key as well.
        key = 0;
        return;
    }
    TzqForm::KeyDown(key, shift);
}

void THilfeForm::Resize() {
    TzqForm::Resize();
    // While the constructor sets border and constraints the picture is still null, so a resize
    // arriving then does only the base part.
    if (!Bild) return;
    const int breite = ClientWidth();
    Bild->SetLeft(breite - BildBreite);
    if (FlaggenBilder) {
        // The picture occupies the right side, so the buttons stack at the left edge: 28 high at
        // steps of 30, which leaves gaps of 2.
        SpeichernKnopf->SetBounds(10, 1, KnopfBreite, KnopfHoehe);
        MailKnopf->SetBounds(10, 31, KnopfBreite, KnopfHoehe);
        WebKnopf->SetBounds(10, 61, KnopfBreite, KnopfHoehe);
    } else {
        // Without a picture the buttons form a row at the right: for a client width of 500 they
        // start at 320, 380 and 440, and the last one ends at 499.
        SpeichernKnopf->SetBounds(breite - 180, 1, KnopfBreite, KnopfHoehe);
        MailKnopf->SetBounds(breite - 120, 1, KnopfBreite, KnopfHoehe);
        WebKnopf->SetBounds(breite - 60, 1, KnopfBreite, KnopfHoehe);
    }
}

void THilfeForm::TextSpeichernKlick(TObject*) {
    TSaveDialog dialog(nullptr);
    dialog.SetInitialDir(rtl::OsName(f_DatenDateiPfad("OfenixHilfe")));
    // Proposes the current field's first value as the name: 1205 gives "1205.rtf".
    dialog.SetFileName(std::to_string(FensterDienste().FeldWert1(f_AktuellesFeld())) + ".rtf");
    if (!dialog.Execute()) return;
    // Through the safe write: a failed save keeps the old file and says so.
    f_DateiSchreiben(rtl::NameFromOs(dialog.FileName()), rtf::WriteRtf(Text->Document()), true);
}

THilfeForm* f_HilfeForm() {
    // The cast yields nullptr both when no such window exists and when the registered one is of
    // another class.
    return dynamic_cast<THilfeForm*>(f_Formular(FormtypHilfe));
}

void P_HilfeFensterInstallieren() {
    FormDienste().HilfeKleinModus = [] {
        // Looks the window up at each call, so the service may be installed before the window is
        // made; until then the mode counts as small.
        const THilfeForm* f = f_HilfeForm();
        return !f || f->Anzeigemodus != HilfeModusGross;
    };
}

} // namespace ofenix
