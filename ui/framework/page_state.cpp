#include "ui/framework/page_state.h"

namespace ofenix {

bool FensterAufbau = false;
bool SeitenSperre = false;
bool SeitenKlang = true;
bool OberstesAnzeigen = true;
bool SchliessenMitRueckkehr = true;
bool MeldungWirdAngezeigt = false;

} // namespace ofenix
