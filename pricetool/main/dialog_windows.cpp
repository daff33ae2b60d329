/*
 * Registers each dialog class with a pair of functions, one creating the window and one running
 * its FormCreate, and finds the settings file with or without a main window.
 */
#include "pricetool/main/dialog_windows.h"

#include "pricetool/main/conditions_dialog.h"
#include "pricetool/main/first_settings.h"
#include "pricetool/main/folder_options.h"
#include "pricetool/main/main_form.h"
#include "pricetool/main/price_summary.h"
#include "pricetool/main/project_data_dialog.h"
#include "pricetool/main/settings_file.h"
#include "pricetool/main/user_settings.h"

#include "platform/rtl/paths.h"
#include "platform/win/machine.h"
#include "tools/shared/price_tool_folder.h"

namespace tarifo {

namespace {

template <class T> void Anmelden(std::string_view klasse) {
    // A name already registered keeps its entry, so DialogeAnmelden may run more than once.
    if (FensterArt(klasse)) return;
    FensterAnmelden(klasse, {[](vcl::TComponent* owner) -> vcl::TForm* { return new T(owner); },
                             [](vcl::TForm& f) { static_cast<T&>(f).FormCreate(); }});
}

} // namespace

std::string ProgrammEinstellungsDatei() {
    // Before the main window exists, the path is put together from the program folder.
    if (Form1) return Form1->EinstellungsDatei();
    return rtl::IncludeTrailingPathDelimiter(mivo_ofenix_tools::PreistoolOrdner()) + kEinstellungsDatei;
}

void DialogeAnmelden() {
    Anmelden<TForm2>("TForm2");
    Anmelden<TProgrammierer>("TProgrammierer");
    Anmelden<TForm6>("TForm6");
    Anmelden<TForm7>("TForm7");
    Anmelden<TForm11>("TForm11");
    Anmelden<TForm23>("TForm23");
    Anmelden<TForm24>("TForm24");
}

} // namespace tarifo
