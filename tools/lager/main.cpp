// Roriz: keeps the stock list of a store of chimney parts in the price tool's folder.
#include "platform/vcl/application.h"
#include "platform/vcl/dialogs.h"
#include "platform/win/locale_settings.h"
#include "tools/lager/forms/main_form.h"
#include "tools/lager/forms/tool_neu.h"

int main(int argc, char** argv) {
    // Nothing of the command line is the program's: the toolkit takes its options.
    vcl::TakeToolkitArguments(argc, argv);
    vcl::Application->Initialize();
    // The message boxes show the program's name as the user knows it, not its file name.
    vcl::Application->SetTitle("Roriz");
    vcl::ShowOpenFailuresInMessageBoxes();
    win::LoadLocaleSettings();
    roriz::TForm1* Form1 = nullptr;
    vcl::Application->CreateForm(Form1);
    // Not set up: the window has said so and nothing was created.
    if (Form1->StartFehler()) return 1;
    vcl::Application->CreateForm(roriz::ToolNeu);
    vcl::Application->Run();
    return 0;
}
