// varoauslegung: sizes the chimney for the one to three boilers of the hand-over file
// "kesseluebergabe.ini" with Ofenix's automatic mode. Files are found relative to the
// current folder; there are no parameters.
#include "platform/vcl/application.h"
#include "platform/vcl/dialogs.h"
#include "platform/win/locale_settings.h"
#include "tools/shared/tools_services.h"
#include "tools/shared/tools_unit.h"
#include "tools/sizing/forms/main_form.h"

#include <exception>

int main(int argc, char** argv) {
    // Nothing of the command line is the program's: the toolkit takes its options.
    vcl::TakeToolkitArguments(argc, argv);
    vcl::Application->Initialize();
    vcl::ShowOpenFailuresInMessageBoxes();
    win::LoadLocaleSettings();
    try {
        mivo_ofenix_tools::EinheitStarten();
    } catch (const std::exception& e) {
        vcl::Application->ShowException(e);
        return 1;
    }
    mivo_ofenix_tools::ToolsServices().NachrichtenVerarbeiten = [] { vcl::Application->ProcessMessages(); };
    varoauslegung::TForm1* Form1 = nullptr;
    vcl::Application->CreateForm(Form1);
    int rc = 1;
    if (!Form1->StartFehler()) {
        vcl::Application->Run();
        rc = 0;
    }
    mivo_ofenix_tools::EinheitBeenden();
    return rc;
}
