// What the component models give the layers below them: their answers to the questions of
// the base layer and of the project texts, the models the defaults of a new project call, the
// migration steps of the file layer and the model layer's own hooks. The
// calculation layer's installer calls this one; the program installs the calculation one at
// start-up, before the first text or file is read.
#pragma once

namespace ofenix {

// Installs the model layer's hooks, the term queries and every base-layer and file-layer
// hook for which the component models have the real routine.
void P_KomponentenDiensteInstallieren();
// Only the models that the defaults of a new project call (model/defaults_services.h).
void P_VorgabenModelleInstallieren();

} // namespace ofenix
