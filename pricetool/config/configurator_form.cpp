#include "pricetool/config/configurator_form.h"

#include "pricetool/config/config_services.h"

#include "platform/rtl/sysutils.h"

namespace tarifo {

TKonfiguratorForm::TKonfiguratorForm(vcl::TComponent* AOwner) : vcl::TForm(AOwner) {
    LEdit1 = new vcl::TEdit(this);
    LEdit1->SetName("LEdit1");
}

std::vector<TGpackSatz> TKonfiguratorForm::Teile() const {
    return GpackSysLesen(BauAuftrag().ProgrammOrdner + kGpackSysDatei);
}

void TKonfiguratorForm::WahlUebernehmen(const std::vector<TTeilWahlSatz>& teile) {
    std::vector<TTeilWahlSatz> gewaehlt;
    for (const TTeilWahlSatz& t : teile)
        if (rtl::StrToFloat(t.Anzahl) > 0) gewaehlt.push_back(t);
    TeilWahlSchreiben(BauAuftrag().ProgrammOrdner + kWahlDatei, gewaehlt);
    SetModalResult(vcl::mrOk);
}

void TKonfiguratorForm::Abbrechen() {
    BauAuftrag().Abgebrochen = true;
    SetModalResult(vcl::mrCancel);
}

} // namespace tarifo
