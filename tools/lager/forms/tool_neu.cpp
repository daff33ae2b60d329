/*
 * Builds a small form with one greeting button and starts the terminal program on request. The
 * click handler needs only the form itself, while the command routine uses no state of the form
 * and reports a failed start by exception.
 */
#include "tools/lager/forms/tool_neu.h"

#include "platform/vcl/dialogs.h"
#include "platform/win/process.h"
#include "tools/lager/core/stock_record.h"

namespace roriz {

// Stays null when the main window reports a start failure, because main returns before creating
// this form.
TToolNeu* ToolNeu = nullptr;

TToolNeu::TToolNeu(vcl::TComponent* AOwner) : vcl::TForm(AOwner) {
    SetName("ToolNeu");
    SetCaption("ToolNeu");
    SetClientWidth(200);
    SetClientHeight(80);
    Button1 = new vcl::TButton(this);
    Button1->SetName("Button1");
    Button1->SetParent(this);
    Button1->SetBounds(60, 24, 80, 28);
    Button1->SetCaption("Hallo");
    Button1->OnClick = [this](vcl::TObject*) { Button1Click(); };
}

void TToolNeu::MsDosClick() {
    if (!win::StartProgram(win::TStartInfo(std::string(KommandoInterpreter), {}, {}, win::SW_SHOWNORMAL)))
        throw ELagerFehler("Das Befehlsfenster " + std::string(KommandoInterpreter) +
                           " kann nicht gestartet werden.");
}

void TToolNeu::Button1Click() {
    vcl::ShowMessage("Hallo");
}

} // namespace roriz
