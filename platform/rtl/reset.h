// The runtime's state back to that of a fresh start: format settings from the defaults,
// no write fault hook, no end request pending. Code page tables read once stay, they never
// change.
#pragma once

#include <memory>

namespace rtl {

void ResetState();

// Builds a global anew in place as its definition without initialiser does (records
// zeroed, lists empty, owned objects freed); no temporary, so also for tables too large for
// the stack.
template <typename T>
void Renew(T& x) {
    std::destroy_at(&x);
    std::construct_at(&x);
}

} // namespace rtl
