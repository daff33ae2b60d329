/*
 * Checks a relative file name part by part, split at either slash, and refuses it at the first
 * part that breaks a rule.
 */
#include "common/update_names.h"

namespace ofenix {

bool f_UpdateNameZulaessig(std::string_view name) {
    const auto trenner = [](char c) { return c == '/' || c == '\\'; };
    if (name.empty() || trenner(name.front())) return false;
    std::size_t anfang = 0;
    for (;;) {
        std::size_t ende = anfang;
        while (ende < name.size() && !trenner(name[ende]))
            ++ende;
        const std::string_view teil = name.substr(anfang, ende - anfang);
        // Empty, ".", ".." and the like ("...", ". ") would leave the folder or mean it.
        if (teil.find_first_not_of(". ") == std::string_view::npos) return false;
        for (char c : teil) {
            // Unsigned, so that bytes from 0x80 up do not count as control characters.
            const unsigned char u = static_cast<unsigned char>(c);
            if (u < 0x20 || u == 0x7F) return false;
            if (std::string_view("<>:\"|?*").find(c) != std::string_view::npos) return false; // ":" also ends drives
        }
        if (ende == name.size()) return true;
        // After a trailing separator the next part is empty, so "a/" is refused.
        anfang = ende + 1;
    }
}

} // namespace ofenix
