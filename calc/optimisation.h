// Cross-section optimisation: the chimney's flue cross-section stepped through up to 20
// catalogue sizes, each calculated, and the project's sizes restored.
#pragma once

namespace ofenix {

bool f_QuerschnittOptimieren();
// Next catalogue size of chimney section s from Ab on, recorded as candidate n; Mass (m)
// receives it. Returns its index in the current selection list, negative when none.
int f_NaechsterQuerschnittSetzen(int n, int s, double& Mass, double Ab);

} // namespace ofenix
