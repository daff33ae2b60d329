// Page 116: the candidates of the last cross-section search; choosing one writes its
// cross-sections into the project and calculates again.
#pragma once

namespace ofenix {

class TzqForm;

void P_SeiteOptimierung(TzqForm* form);
// Puts the lines of the last search into the page's list and selects the chosen candidate.
void P_OptimierungListeAnzeigen();
void P_OptimierungSeiteRegistrieren();

} // namespace ofenix
