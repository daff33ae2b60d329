/*
 * Builds the small topmost window that stays up while the program starts, and moves its progress
 * bar. The constructor enters the window in StartForm and the destructor takes it out again, so
 * P_StartFortschritt works on the current window or does nothing.
 */
#include "app/shell/start_window.h"

#include "platform/vcl/application.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/stdctrls.h"
#include "ui/framework/design.h"

namespace ofenix {

using namespace vcl;

TStartForm* StartForm = nullptr;

namespace {

// The windows and the steps of the start that advance the bar.
constexpr int StartSchritte = 30;

TLabel* Zeile(TStartForm* form, int oben, int groesse, bool fett) {
    auto* l = new TLabel(form);
    l->SetParent(form);
    l->SetAutoSize(false);
    l->SetAlignment(taCenter);
    l->SetBounds(10, oben, form->ClientWidth() - 20, groesse + 14);
    l->Font().SetSize(groesse);
    if (fett) l->Font().SetStyle({fsBold});
    return l;
}

} // namespace

TStartForm::TStartForm(TComponent* owner) : TForm(owner) {
    StartForm = this;
    SetVisible(false);
    SetBorderStyle(bsDialog);
    SetBorderIcons({});
    SetColor(clWhite);
    SetFormStyle(fsStayOnTop);
    SetWindowState(wsNormal);
    SetPosition(poDefault);
    P_StandardSchrift(Font(), -1);
    SetClientWidth(420);
    SetClientHeight(170);
    TitelLabel = Zeile(this, 24, 18, true);
    VersionLabel = Zeile(this, 70, 10, false);
    InfoLabel = Zeile(this, 96, 9, false);
    Fortschritt = new TProgressBar(this);
    Fortschritt->SetParent(this);
    Fortschritt->SetBounds(20, ClientHeight() - 34, ClientWidth() - 40, 16);
    Fortschritt->SetMax(StartSchritte);
    Fortschritt->SetVisible(false);
}

TStartForm::~TStartForm() {
    // A window created later has taken over StartForm; only the registered one may clear it.
    if (StartForm == this) StartForm = nullptr;
}

void P_StartFortschritt(int schritte) {
    if (!StartForm || !StartForm->Fortschritt) return;
    StartForm->Fortschritt->StepBy(schritte);
    // The message loop is not running yet, so the bar has to be painted at once.
    StartForm->Fortschritt->Update();
}

} // namespace ofenix
