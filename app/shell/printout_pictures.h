#pragma once

namespace ofenix {

// The pictures of the input pages drawn into the calculation printout: the diagrams of the
// soot-fire check and of the chimney fan, and the sketch of the outlet above the roof. The
// print engine reaches them through its output services; they join here, above both.
void P_AusdruckBilderInstallieren();

} // namespace ofenix
