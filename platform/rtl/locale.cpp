/*
 * Holds the one settings object, built on first use; a reset assigns into it, so references
 * already handed out stay valid.
 */
#include "platform/rtl/locale.h"

namespace rtl {

TFormatSettings& FormatSettings() {
    static TFormatSettings settings;
    return settings;
}

void ResetFormatSettings() { FormatSettings() = TFormatSettings{}; }

} // namespace rtl
