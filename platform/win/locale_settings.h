// The number and date format of the machine: values of HKEY_CURRENT_USER
// "Control Panel\International" ("sDecimal", "sThousand", "sDate", "sTime", "sShortDate",
// "sLongDate", "LocaleName"), as Windows keeps them, never the Linux locale.
#pragma once

namespace win {

// Sets rtl::FormatSettings() at start: German Windows defaults, replaced by every value
// that the machine holds and that is not empty.
void LoadLocaleSettings();

} // namespace win
