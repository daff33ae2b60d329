// Werkhelfer: four small calculators for the chimney fitter.
#include "platform/vcl/application.h"
#include "platform/vcl/dialogs.h"
#include "platform/win/locale_settings.h"
#include "tools/calculators/forms/calculator_forms.h"

int main() {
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
