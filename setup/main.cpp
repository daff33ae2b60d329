// Montano: installs the price tool and the suite from a medium, the folder it runs from
// or the one named as its first parameter.
#include "platform/rtl/files.h"
#include "platform/vcl/application.h"
#include "platform/win/locale_settings.h"
#include "setup/core/settings_written.h"
#include "setup/forms/install_form.h"
#include "setup/forms/setup_dialogs.h"

int main(int argc, char** argv) {
    using namespace montano;
    win::LoadLocaleSettings();
    vcl::Application->Initialize();
    DiensteEinrichten();
    if (!AdminRechtePruefen()) return 1;
    vcl::Application->CreateForm(Form1);
    if (argc > 1) Form1->QuelleSetzen(rtl::NameFromOs(argv[1]));
    vcl::Application->CreateForm(Form3);
    vcl::Application->CreateForm(Form2);
    vcl::Application->CreateForm(Form5);
    vcl::Application->Run();
    return 0;
}
