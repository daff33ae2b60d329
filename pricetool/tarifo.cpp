// Tarifo, the price tool.
#include "pricetool/config/config_windows.h"
#include "pricetool/docs/docs_windows.h"
#include "pricetool/main/program_reset.h"
#include "pricetool/main/program_start.h"

#include "platform/rtl/files.h"
#include "platform/vcl/application.h"
#include "platform/vcl/dialogs.h"

#include <string>
#include <vector>

// The toolkit call gets argc and argv first, so the loop reads them as that call leaves them.
int main(int argc, char** argv) {
    vcl::TakeToolkitArguments(argc, argv);
    vcl::ShowOpenFailuresInMessageBoxes();
    std::vector<std::string> parameter;
    for (int i = 1; i < argc; ++i)
        parameter.push_back(rtl::NameFromOs(argv[i]));
    // Both registrations must precede TarifoAusfuehren, because the start leaves out windows that
    // are not registered.
    tarifo::KonfiguratorFensterAnmelden();
    tarifo::DokumentFensterAnmelden();
    // Kept in a variable so that the reset still runs before the program returns it.
    const int ergebnis = tarifo::TarifoAusfuehren(parameter);
    tarifo::TarifoZuruecksetzen();
    return ergebnis;
}
