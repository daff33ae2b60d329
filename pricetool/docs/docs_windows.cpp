#include "pricetool/docs/docs_windows.h"

#include "pricetool/docs/docs_services.h"
#include "pricetool/docs/export_gaeb_form.h"
#include "pricetool/docs/order_form.h"
#include "pricetool/docs/plain_printout.h"
#include "pricetool/main/main_form.h"
#include "pricetool/main/windows.h"

#include "platform/vcl/application.h"

namespace tarifo {

namespace {

template <typename T> TFensterArt Art() {
    return TFensterArt{[](vcl::TComponent* owner) -> vcl::TForm* { return new T(owner); }, nullptr};
}

bool Vorhanden(TDokumentBefehl befehl) {
    switch (befehl) {
    case TDokumentBefehl::AsciiAngebot:
    case TDokumentBefehl::Einkaufspreise:
    case TDokumentBefehl::ExportGaeb:
    case TDokumentBefehl::Bestelldaten:
    case TDokumentBefehl::BCDatei:
        return true;
    default:
        return false;
    }
}

void Ausfuehren(TDokumentBefehl befehl, bool) {
    TForm1* form = Form1;
    if (!form) return;
    try {
        switch (befehl) {
        case TDokumentBefehl::AsciiAngebot:
            return AsciiAngebotClick(*form);
        case TDokumentBefehl::Einkaufspreise:
            return Druck_EKP_Click(*form);
        case TDokumentBefehl::ExportGaeb:
            return ExportGaeb1Click(*form);
        case TDokumentBefehl::Bestelldaten:
            return BestelldatenClick(*form);
        case TDokumentBefehl::BCDatei:
            return BCButtonClick(*form);
        default:
            return;
        }
    } catch (...) {
        vcl::Application->HandleException(form);
    }
}

} // namespace

void DokumentFensterAnmelden() {
    FensterAnmelden("TExportGaeb", Art<TExportGaeb>());
    FensterAnmelden("TForm28", Art<TForm28>());
    DokumentDienste().Befehl = Ausfuehren;
    DokumentDienste().Vorhanden = Vorhanden;
}

} // namespace tarifo
