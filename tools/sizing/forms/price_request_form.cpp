/*
 * Shows the price request and prints it as a picture of the window itself. The caller fills Memo1
 * and opens the window modally; the user types the sender's fields and then prints or goes back.
 * Printing hides the two buttons, takes the image, hands it to the printer and brings the buttons
 * back. Both click handlers run inside a catch-all that passes exceptions to the application.
 */
#include "tools/sizing/forms/price_request_form.h"

#include "platform/rtl/codepage.h"
#include "platform/vcl/application.h"
#include "platform/vcl/bitmap.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/printers.h"

namespace varoauslegung {

using namespace vcl;

TForm2::TForm2(TComponent* AOwner, TForm* hauptfenster) : TForm(AOwner) {
    SetName("Form2");
    SetCaption("Preisanfrage");
    SetBorderStyle(bsSingle);
    // Without a main window the form opens at 0, 0.
    SetBounds(hauptfenster ? hauptfenster->Left() : 0, hauptfenster ? hauptfenster->Top() : 0, 700, 600);
    SetColor(clBtnFace);

    Label1 = CreateControl<TLabel>(this, "Label1", 16, 12, 400, 24);
    Label1->SetCaption("Preisanfrage  VARO  Zelon");
    Label1->Font().SetSize(14);
    Label1->Font().SetStyle({fsBold});
    TLabel* von = CreateControl<TLabel>(this, "Label2", 16, 48, 60, 16);
    von->SetCaption("von");
    // edit refers to the member pointer, so the assignment in the loop fills Edit1 to Edit5
    // themselves.
    struct Feld {
        TEdit*& edit;
        const char* name;
        const char* caption;
        int top;
    };
    const Feld felder[] = {
        {Edit1, "Edit1", "Name,Vorname", 72}, {Edit2, "Edit2", "Adresse", 100}, {Edit3, "Edit3", "", 128},
        {Edit4, "Edit4", "Telefon Nr.", 156}, {Edit5, "Edit5", "Fax Nr.", 184},
    };
    for (const Feld& f : felder) {
        TLabel* l = CreateControl<TLabel>(this, "", 16, f.top + 4, 110, 16);
        l->SetCaption(f.caption);
        f.edit = CreateControl<TEdit>(this, f.name, 130, f.top, 300, 24);
    }
    Memo1 = CreateControl<TMemo>(this, "Memo1", 16, 220, 660, 300);
    Memo1->Font().SetName("Courier New");
    Memo1->SetScrollBars(ssVertical);
    Button1 = CreateControl<TButton>(this, "Button1", 16, 530, 120, 30);
    Button1->SetCaption("Drucken");
    Button2 = CreateControl<TButton>(this, "Button2", 150, 530, 120, 30);
    Button2->SetCaption(rtl::FromUtf8("Zurück"));

    const auto ereignis = [this](void (TForm2::*handler)()) {
        return [this, handler](TObject*) {
            try {
                (this->*handler)();
            } catch (...) {
                Application->HandleException(this);
            }
        };
    };
    Button1->OnClick = ereignis(&TForm2::Button1Click);
    Button2->OnClick = ereignis(&TForm2::Button2Click);
}

void TForm2::Button1Click() {
    // Named before the dialog, which proposes a file after it.
    Printer()->SetTitle(Caption());
    TPrintDialog dialog(nullptr);
    if (!dialog.Execute()) return;
    // Hidden before the image is taken, or the buttons would appear on the paper.
    Button1->SetVisible(false);
    Button2->SetVisible(false);
    SetColor(clWhite);
    // Brings the buttons back on a normal return and on an exception alike, since the user needs
    // them to print again or go back.
    struct Zurueck {
        TForm2* form;
        ~Zurueck() {
            form->Button1->SetVisible(true);
            form->Button2->SetVisible(true);
        }
    } zurueck{this};
    TBitmap bild;
    GetControlImage(this, bild);
    PrintImageFitted(bild, Caption());
}

void TForm2::Button2Click() {
    Close();
}

} // namespace varoauslegung
