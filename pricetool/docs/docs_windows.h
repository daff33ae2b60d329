// The document and export windows join the program: each is registered for the start,
// and the main window's document commands that this part provides are installed.
#pragma once

namespace tarifo {

void DokumentFensterAnmelden();

} // namespace tarifo
