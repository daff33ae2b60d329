// The model back to a fresh start, with the base services below it: the project record, the
// calculation data, the user configuration and the common data zeroed, no project file, the
// hooks back to their defaults (program end, and between tests).
#pragma once

namespace ofenix {

void P_ModellZuruecksetzen();
// The model's own part of it: the base services (a test's folders and texts) and the models
// the defaults call, which the component models install, stay as they are.
void P_ModellZustandZuruecksetzen();

} // namespace ofenix
