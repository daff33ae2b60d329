// Tarifo back to a fresh start, with the layers below it: every window freed and its class
// unregistered, the services of configurators, documents, exports, main window, hand-over
// and waiting back to their defaults, no parameters (program end, and between tests).
#pragma once

namespace tarifo {

void TarifoZuruecksetzen();

} // namespace tarifo
