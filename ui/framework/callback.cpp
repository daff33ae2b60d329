/*
 * Provides a do-nothing callback and recognises it, so that passing it equals passing none.
 */
#include "ui/framework/callback.h"

namespace ofenix {

void P_LeererRueckruf() {}

bool f_IstLeererRueckruf(const TRueckruf& rueckruf) {
    if (!rueckruf) return true;
    using Prozedur = void (*)();
    // target gives nullptr unless a plain procedure pointer is stored, so a lambda does not count
    // as empty.
    const Prozedur* p = rueckruf.target<Prozedur>();
    return p && *p == &P_LeererRueckruf;
}

} // namespace ofenix
