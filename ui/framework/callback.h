// Callbacks of fields and page buttons: procedures without arguments. The empty callback
// stands for none; an unset function counts as empty too.
#pragma once

#include <functional>

namespace ofenix {

using TRueckruf = std::function<void()>;

// Does nothing; pages pass it where they have no callback.
void P_LeererRueckruf();

// True for an unset callback and for `P_LeererRueckruf`.
bool f_IstLeererRueckruf(const TRueckruf& rueckruf);

} // namespace ofenix
