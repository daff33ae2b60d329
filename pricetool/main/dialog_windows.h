// The dialogs of the main window's own unit group (project data, conditions, user
// settings, folder options and chooser, first settings, price summary): their joining the
// start and the lookup through which the windows reach each other.
#pragma once

#include <string>
#include <string_view>

#include "pricetool/main/windows.h"

#include "platform/vcl/application.h"
#include "platform/vcl/forms.h"

namespace tarifo {

// "varokalk.ini" in the program folder.
std::string ProgrammEinstellungsDatei();

// Registers the dialogs that are not registered yet, so that the start creates them.
void DialogeAnmelden();

// The window the start created under the class name, or one created now when there is
// none; nullptr when the name belongs to a window of another kind.
template <class T> T* EigenesFenster(std::string_view klasse) {
    if (vcl::TForm* f = Fenster(klasse)) return dynamic_cast<T*>(f);
    auto* neu = new T(vcl::Application);
    neu->FormCreate();
    FensterMerken(klasse, neu);
    return neu;
}

} // namespace tarifo
