// zazez: keeps the district chimney sweeps' addresses and hands one to the price tool.
#include "platform/vcl/application.h"
#include "platform/vcl/dialogs.h"
#include "platform/win/locale_settings.h"
#include "tools/zazez/forms/main_form.h"

int main(int argc, char** argv) {
    // Nothing of the command line is the program's: the toolkit takes its options.
    vcl::TakeToolkitArguments(argc, argv);
    vcl::Application->Initialize();
    vcl::ShowOpenFailuresInMessageBoxes();
    win::LoadLocaleSettings();
    zazez::TForm1* Form1 = nullptr;
    vcl::Application->CreateForm(Form1);
    // Not set up: the window has said so and nothing was created.
    if (Form1->StartFehler()) return 1;
    vcl::Application->Run();
    return 0;
}
