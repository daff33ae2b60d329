// Fetchora: brings Ofenix's files up to the versions the maker's update server offers.
#include "platform/rtl/files.h"
#include "platform/vcl/application.h"
#include "platform/vcl/dialogs.h"
#include "platform/win/locale_settings.h"
#include "updater/forms/fetchora_form.h"

#include <string>
#include <vector>

int main(int argc, char** argv) {
    vcl::TakeToolkitArguments(argc, argv);
    using namespace fetchora;
    win::LoadLocaleSettings();
    vcl::Application->Initialize();
    vcl::ShowOpenFailuresInMessageBoxes();
    std::vector<std::string> parameter;
    // Skips the program's own name, so parameter[2], which NeustartProgramm reads, is the third
    // argument.
    for (int i = 1; i < argc; ++i)
        parameter.push_back(rtl::NameFromOs(argv[i]));
    vcl::Application->CreateForm(FormFetchora);
    vcl::Application->CreateForm(FormMeldung);
    // Both forms exist by now, and the event loop has not begun: the first activation already
    // needs the language set here.
    FormFetchora->TexteSetzen(parameter);
    vcl::Application->Run();
    return 0;
}
