/*
 * Gives the configurator windows their common input and their two endings. Parts are read from the
 * folder named in BauAuftrag(), and the outcome goes back through a file there, the modal result
 * and the Abgebrochen flag. ProgrammOrdner therefore has to be set before parts are read or a
 * choice is confirmed.
 */
#include "pricetool/config/configurator_form.h"

#include "pricetool/config/config_services.h"

#include "pricetool/main/file_copy.h"

#include "platform/rtl/errors.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/sysutils.h"

#include <filesystem>

namespace tarifo {

TKonfiguratorForm::TKonfiguratorForm(vcl::TComponent* AOwner) : vcl::TForm(AOwner) {
    LEdit1 = new vcl::TEdit(this);
    LEdit1->SetName("LEdit1");
}

std::vector<TGpackSatz> TKonfiguratorForm::Teile() const {
    const std::string datei = BauAuftrag().ProgrammOrdner + kGpackSysDatei;
    // A file that ends inside a record was cut off: none of it is taken.
    std::error_code fehler;
    // With the error code passed in, a missing file does not throw here: the size check is skipped
    // and GpackSysLesen meets the file itself.
    const auto groesse = std::filesystem::file_size(rtl::OsName(rtl::ResolvePath(datei)), fehler);
    if (!fehler && groesse % kGpackSatzGroesse != 0) throw EInOutError(rtl::ErrorText(rtl::RtlError::ReadBeyondEnd, datei));
    return GpackSysLesen(datei);
}

void TKonfiguratorForm::WahlUebernehmen(const std::vector<TTeilWahlSatz>& teile) {
    // The quantities are converted before the file is touched, so one that is no number leaves the
    // previous choice on disk as it was.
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
