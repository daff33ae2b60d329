// Presets some customer editions give every new project on top of the start templates: the
// manufacturer edition its manufacturers and a standard chimney construction, the special
// editions a typical heat generator, junction and base.
#pragma once

namespace ofenix {

// Editions 10 and 11 and starts through the price-tool interface.
void P_VaroVersionVorgaben();
// Editions 90, 31 and 70.
void P_SonderversionVorgaben();

} // namespace ofenix
