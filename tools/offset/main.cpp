// Knickplan: draws the offset of a double-walled chimney to scale. The only parameter is
// the folder that holds "DWSchenkel.Dat".
#include "platform/rtl/files.h"
#include "platform/vcl/application.h"
#include "platform/vcl/dialogs.h"
#include "platform/win/locale_settings.h"
#include "tools/offset/forms/main_form.h"

int main(int argc, char** argv) {
    vcl::TakeToolkitArguments(argc, argv);
    vcl::Application->Initialize();
    // The message boxes show the program's name as the user knows it, not its file name.
    vcl::Application->SetTitle("Knickplan");
    vcl::ShowOpenFailuresInMessageBoxes();
    win::LoadLocaleSettings();
    knickplan::StartenProg(argc > 1 ? rtl::NameFromOs(argv[1]) : std::string());
    knickplan::TForm1* Form1 = nullptr;
    vcl::Application->CreateForm(Form1);
    // Not set up: the window has said so and nothing was created.
    if (Form1->StartFehler()) return 1;
    vcl::Application->Run();
    return 0;
}
