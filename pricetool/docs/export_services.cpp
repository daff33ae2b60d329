#include "pricetool/docs/export_services.h"

#include "pricetool/main/discount_groups.h"
#include "pricetool/main/main_form.h"

#include "platform/win/outside_programs.h"
#include "platform/win/shell.h"

namespace tarifo {

namespace {

TExportDienste Vorgaben() {
    TExportDienste d;
    d.RechneLz = [](TForm1& form) { form.RechneLz(); };
    // The row discount of the conditions: the object discount is never a row discount.
    d.RabattGruppe = ZeilenRabattGruppe;
    d.TextZeigen = [](const std::string& datei) {
        return win::OpenWith(win::LoadOutsidePrograms().TextEditor, {datei}, win::SW_SHOWMAXIMIZED);
    };
    return d;
}

} // namespace

TExportDienste& ExportDienste() {
    static TExportDienste dienste = Vorgaben();
    return dienste;
}

void ExportDiensteLeeren() {
    ExportDienste() = Vorgaben();
}

} // namespace tarifo
