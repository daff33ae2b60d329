// The configurator windows join the program: each is registered for the start, and the
// main window's commands that show them are installed.
#pragma once

namespace tarifo {

void KonfiguratorFensterAnmelden();

} // namespace tarifo
