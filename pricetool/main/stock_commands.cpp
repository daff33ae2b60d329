// The commands of the price lists, the stock list and the photo report: the windows are
// the documents part's, reached through its services.
#include "pricetool/main/main_form.h"

#include "pricetool/docs/docs_services.h"

#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"

namespace tarifo {

void TForm1::PreislisteClick() {
    if (DokumentDienste().PreislistenZeigen) DokumentDienste().PreislistenZeigen();
}

void TForm1::QlagerClick() {
    if (!ProjektOffen || !DokumentDienste().InLagerUebernehmen) return;
    AbschnittSichern();
    DokumentDienste().InLagerUebernehmen();
}

void TForm1::Klesenclick() {
    if (!ProjektOffen || !DokumentDienste().LagerZeigen) return;
    const std::string vorher = rtl::GetCurrentDir();
    rtl::SetCurrentDir(ProgrammPfad);
    try {
        DokumentDienste().LagerZeigen();
    } catch (...) {
        rtl::SetCurrentDir(vorher);
        throw;
    }
    rtl::SetCurrentDir(vorher);
}

void TForm1::V25Click() {
    if (!ProjektOffen || !DokumentDienste().FotoberichtZeigen) return;
    DokumentDienste().FotoberichtZeigen();
}

} // namespace tarifo
