// What the plain-text printouts and the order files use of the main window's conditions
// and surcharges that it does not offer yet, and the text editor they open their files
// in. Each service has a default that works without the main window's part; the part
// that provides the real one installs it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace tarifo {

class TForm1;

struct TExportDienste {
    // `TForm1.RechneLz`: the project's LZ/TZ total into the caption of LzBut.
    std::function<void(TForm1& form)> RechneLz;
    // The discount group (1 to 30) whose discount an article of this article group gets
    // from the conditions; 0 for none. Default: the first group with the group's code.
    std::function<int(std::string_view artgrp)> RabattGruppe;
    // Opens a text file in the text editor without waiting. Default: the outside program
    // "TextEditor" with the file as its argument; false when it cannot be started.
    std::function<bool(const std::string& datei)> TextZeigen;
};

TExportDienste& ExportDienste();
// Every service back to its default.
void ExportDiensteLeeren();

} // namespace tarifo
