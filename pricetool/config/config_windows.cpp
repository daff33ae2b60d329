/*
 * Registers configurator windows under their class names and installs the services that open three
 * of them modally. The entries built here store a factory and, where one is needed, a creation
 * handler, rather than a finished window. The services look their window up by name when they are
 * called, so a registration has to precede the first call, not the storing of the service.
 */
#include "pricetool/config/config_windows.h"

#include "pricetool/config/assistant.h"
#include "pricetool/config/cladding_form.h"
#include "pricetool/config/classification_form.h"
#include "pricetool/config/cleaning_door_form.h"
#include "pricetool/config/config_services.h"
#include "pricetool/config/covers_form.h"
#include "pricetool/config/data_sheet_forms.h"
#include "pricetool/config/double_wall_form.h"
#include "pricetool/config/extension.h"
#include "pricetool/config/formulas_form.h"
#include "pricetool/config/list_dialog.h"
#include "pricetool/config/plate_form.h"
#include "pricetool/config/section_dialogs.h"
#include "pricetool/config/shaft_forms.h"
#include "pricetool/config/single_wall_form.h"
#include "pricetool/config/system_picture.h"
#include "pricetool/main/windows.h"

namespace tarifo {

namespace {

// Pairs a factory with a null creation handler, for windows that need no step after construction.
// The owner passed to the factory becomes the owner of the new window.
template <typename T> TFensterArt Art() {
    return TFensterArt{[](vcl::TComponent* owner) -> vcl::TForm* { return new T(owner); }, nullptr};
}

// A window with a creation handler FormCreate.
template <typename T> TFensterArt MitErzeugen() {
    TFensterArt art = Art<T>();
    // The cast holds because the factory in the same entry creates a T. Factory and handler must
    // keep naming the same type.
    art.BeimErzeugen = [](vcl::TForm& f) { static_cast<T&>(f).FormCreate(); };
    return art;
}

// The window is looked up at each call, and a null result makes the call do nothing. The pointer
// itself is captured, not the text, so klasse must outlive the service, as the string literals
// passed below do.
std::function<void()> Zeigen(const char* klasse) {
    return [klasse] {
        if (vcl::TForm* f = Fenster(klasse)) f->ShowModal();
    };
}

} // namespace

void KonfiguratorFensterAnmelden() {
    TFensterArt formeln = Art<TForm13>();
    formeln.BeimErzeugen = [](vcl::TForm& f) { static_cast<TForm13&>(f).FormCreate(); };
    FensterAnmelden("TForm13", std::move(formeln));
    FensterAnmelden("TRVTuer_Form", Art<TRVTuer_Form>());
    FensterAnmelden("TForm37", Art<TForm37>());
    FensterAnmelden("Twaehlesys", Art<Twaehlesys>());
    FensterAnmelden("Tdoppelwandig_zelon", Art<Tdoppelwandig_zelon>());
    FensterAnmelden("Tdoppelwandig", Art<Tdoppelwandig>());
    FensterAnmelden("Tew_zel", Art<Tew_zel>());
    FensterAnmelden("Teinwandig", Art<Teinwandig>());
    FensterAnmelden("TForm21", MitErzeugen<TForm21>());
    FensterAnmelden("TForm22", MitErzeugen<TForm22>());
    ListendialogAnmelden();
    SchachtKonfiguratorenAnmelden();
    AssistentAnmelden();
    VerlaengerungAnmelden();
    SchildAnmelden();
    SystemBildAnmelden();
    FensterAnmelden("TForm10_1", MitErzeugen<TForm10_1>());
    FensterAnmelden("TForm10_2", MitErzeugen<TForm10_2>());
    FensterAnmelden("TForm10_Vennoxa", MitErzeugen<TForm10_Vennoxa>());
    FensterAnmelden("TForm10_TQDW", MitErzeugen<TForm10_TQDW>());
    AbschnittsdialogeAnmelden();

    TKonfiguratorDienste& dienste = KonfiguratorDienste();
    dienste.KlassifizierungZeigen = Zeigen("Twaehlesys");
    dienste.FormelnZeigen = Zeigen("TForm13");
    dienste.ObereReinigungZeigen = Zeigen("TRVTuer_Form");
}

} // namespace tarifo
