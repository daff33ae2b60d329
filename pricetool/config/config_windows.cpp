#include "pricetool/config/config_windows.h"

#include "pricetool/config/assistant.h"
#include "pricetool/config/cladding_form.h"
#include "pricetool/config/classification_form.h"
#include "pricetool/config/cleaning_door_form.h"
#include "pricetool/config/config_services.h"
#include "pricetool/config/covers_form.h"
#include "pricetool/config/data_sheet_forms.h"
#include "pricetool/config/extension.h"
#include "pricetool/config/formulas_form.h"
#include "pricetool/config/list_dialog.h"
#include "pricetool/config/plate_form.h"
#include "pricetool/config/shaft_forms.h"
#include "pricetool/config/system_picture.h"
#include "pricetool/main/windows.h"

namespace tarifo {

namespace {

template <typename T> TFensterArt Art() {
    return TFensterArt{[](vcl::TComponent* owner) -> vcl::TForm* { return new T(owner); }, nullptr};
}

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
    TFensterArt verkleidung = Art<TForm21>();
    verkleidung.BeimErzeugen = [](vcl::TForm& f) { static_cast<TForm21&>(f).FormCreate(); };
    FensterAnmelden("TForm21", std::move(verkleidung));
    TFensterArt abdeckung = Art<TForm22>();
    abdeckung.BeimErzeugen = [](vcl::TForm& f) { static_cast<TForm22&>(f).FormCreate(); };
    FensterAnmelden("TForm22", std::move(abdeckung));
    ListendialogAnmelden();
    SchachtKonfiguratorenAnmelden();
    AssistentAnmelden();
    VerlaengerungAnmelden();
    SchildAnmelden();
    SystemBildAnmelden();

    TKonfiguratorDienste& dienste = KonfiguratorDienste();
    dienste.KlassifizierungZeigen = Zeigen("Twaehlesys");
    dienste.FormelnZeigen = Zeigen("TForm13");
    dienste.ObereReinigungZeigen = Zeigen("TRVTuer_Form");
}

} // namespace tarifo
