// Werkhelfer: four small calculators for the chimney fitter.
#include "platform/vcl/application.h"
#include "platform/vcl/dialogs.h"
#include "platform/win/locale_settings.h"
#include "tools/calculators/forms/calculator_forms.h"

int main(int argc, char** argv) {
    // Nothing of the command line is the program's: the toolkit takes its options.
    vcl::TakeToolkitArguments(argc, argv);
    vcl::Application->Initialize();
    // The message boxes show the program's name as the user knows it, not its file name.
    vcl::Application->SetTitle("Werkhelfer");
    vcl::ShowOpenFailuresInMessageBoxes();
    win::LoadLocaleSettings();
    werkhelfer::TForm1* Form1 = nullptr;
    vcl::Application->CreateForm(Form1);
    vcl::Application->Run();
    return 0;
}
