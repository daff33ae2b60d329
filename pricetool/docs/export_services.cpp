#include "pricetool/docs/export_services.h"

#include "pricetool/main/discount_groups.h"

#include "platform/win/outside_programs.h"
#include "platform/win/process.h"

namespace tarifo {

namespace {

TExportDienste Vorgaben() {
    TExportDienste d;
    d.RabattGruppe = [](std::string_view artgrp) {
        for (std::size_t i = 0; i < kArtikelgruppen.size(); ++i)
            if (kArtikelgruppen[i] == artgrp) return static_cast<int>(i) + 1;
        return 0;
    };
    d.TextZeigen = [](const std::string& datei) {
        return win::StartProgram(
            win::TStartInfo(win::LoadOutsidePrograms().TextEditor, {datei}, {}, win::SW_SHOWMAXIMIZED));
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
