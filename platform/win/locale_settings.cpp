/*
 * Resets the shared format settings to their defaults, then lays the user's registry values over
 * them one by one. Because the reset comes first, a missing key, a value of another type or an
 * empty string leaves the default standing.
 */
#include "platform/win/locale_settings.h"

#include "platform/rtl/locale.h"
#include "platform/win/registry.h"

namespace win {

void LoadLocaleSettings() {
    rtl::ResetFormatSettings();
    TRegistry reg(HKEY_CURRENT_USER);
    if (!reg.OpenKeyReadOnly("\\Control Panel\\International")) return;
    rtl::TFormatSettings& fs = rtl::FormatSettings();
    // A value of another type is as good as a missing one.
    auto text = [&](const char* name) {
        return reg.GetDataType(name) == TRegDataType::rdString ? reg.ReadString(name) : std::string();
    };
    // Only the first character counts: a value of ".," sets the target to '.'.
    auto setChar = [&](const char* name, char& target) {
        const std::string v = text(name);
        if (!v.empty()) target = v.front();
    };
    auto setText = [&](const char* name, std::string& target) {
        std::string v = text(name);
        if (!v.empty()) target = std::move(v);
    };
    setChar("sDecimal", fs.DecimalSeparator);
    setChar("sThousand", fs.ThousandSeparator);
    setChar("sDate", fs.DateSeparator);
    setChar("sTime", fs.TimeSeparator);
    setText("sShortDate", fs.ShortDateFormat);
    setText("sLongDate", fs.LongDateFormat);
    setText("LocaleName", fs.LocaleName);
}

} // namespace win
