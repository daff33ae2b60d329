// Project queries that choose the variant of the terms in texts (heat generator or
// fireplace or appliance; chimney or flue-gas line or flue system). The base layer reaches
// them through its services once they are installed.
#pragma once

namespace ofenix {

// The standard option of the project's calculation case is the second one (211, 212, 221
// or 222).
bool f_NormOption2Gewaehlt();
// Some heat generator of the project has category 100.
bool f_WerzKat100Vorhanden();
// Some heat generator burns solid fuel (categories 50..59) or is an open fireplace (80..89).
bool f_FestbrennstoffWerzVorhanden();

// Installs the three queries as the term-variant services of the base layer.
void P_BegriffsAbfragenInstallieren();

} // namespace ofenix
