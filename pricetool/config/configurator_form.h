// The base of the product-line configurator windows (TForm10_1 to TForm10_5,
// TForm10_Vennoxa, TForm10_TQDW): the length field the main window presets and the two
// ways a configurator ends, as the hand-over in config_services.h describes them.
#pragma once

#include <vector>

#include "pricetool/main/configurator_files.h"

#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"

namespace tarifo {

class TKonfiguratorForm : public vcl::TForm {
  public:
    explicit TKonfiguratorForm(vcl::TComponent* AOwner);

    // The chimney length in metres: the main window sets its text before it shows the
    // window. Created here without a parent; the configurator places it.
    vcl::TEdit* LEdit1 = nullptr;

    // The parts rows of the system and width being built ("GpackSys.dat"). A missing
    // file, or one that ends inside a record, raises EInOutError.
    std::vector<TGpackSatz> Teile() const;
    // OK: "GP_wahl.dat" anew with the parts whose quantity is above 0, then the window
    // closes with mrOk. A quantity that is no number raises rtl::EConvertError and
    // writes nothing.
    void WahlUebernehmen(const std::vector<TTeilWahlSatz>& teile);
    // Cancel: the build is cancelled and the window closes.
    void Abbrechen();
};

} // namespace tarifo
