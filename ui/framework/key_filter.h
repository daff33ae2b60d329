// The application's key filter: key repeats still queued when the key is released are
// dropped, so a slow page does not go on stepping after the user let go of the key.
#pragma once

#include <cstdint>

#include "platform/vcl/application.h"

namespace ofenix {

class TzqKeyFilter {
  public:
    // Becomes the application's message hook and passes on to the one it replaces.
    TzqKeyFilter();
    // Puts the replaced hook back (the program keeps its filter to the end).
    ~TzqKeyFilter();
    TzqKeyFilter(const TzqKeyFilter&) = delete;
    TzqKeyFilter& operator=(const TzqKeyFilter&) = delete;

    void Nachricht(vcl::TMsg& m, bool& handled);

    vcl::TMessageEvent VorherigerHandler;
    bool TasteUnten = false;
    std::int32_t LetzteTaste = 0;
};

} // namespace ofenix
