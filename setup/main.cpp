// Montano: installs the price tool and the suite from a medium, the folder it runs from
// or the one named as its parameter. "/S" runs the installation without windows.
#include "platform/rtl/files.h"
#include "platform/rtl/strings.h"
#include "platform/vcl/application.h"
#include "platform/vcl/dialogs.h"
#include "platform/win/locale_settings.h"
#include "platform/win/machine.h"
#include "setup/core/installation.h"
#include "setup/core/settings_written.h"
#include "setup/forms/install_form.h"
#include "setup/forms/setup_dialogs.h"

int main(int argc, char** argv) {
    vcl::TakeToolkitArguments(argc, argv);
    using namespace montano;
    win::LoadLocaleSettings();
    bool unbeaufsichtigt = false;
    std::string quelle;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = rtl::NameFromOs(argv[i]);
        if (rtl::SameText(arg, "/S")) unbeaufsichtigt = true;
        else quelle = arg;
    }
    if (unbeaufsichtigt) return UnbeaufsichtigtInstallieren(quelle.empty() ? win::ProgramFolder() : quelle);
    vcl::Application->Initialize();
    // The message boxes show the program's name as the user knows it, not its file name.
    vcl::Application->SetTitle("Montano");
    vcl::ShowOpenFailuresInMessageBoxes();
    DiensteEinrichten();
    if (!AdminRechtePruefen()) return 1;
    vcl::Application->CreateForm(Form1);
    if (!quelle.empty()) Form1->QuelleSetzen(quelle);
    vcl::Application->CreateForm(Form3);
    vcl::Application->CreateForm(Form2);
    vcl::Application->CreateForm(Form5);
    vcl::Application->Run();
    return 0;
}
