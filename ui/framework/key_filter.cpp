/*
 * Hooks the application's message event, swallows a repeated key-down once a key-up is already
 * waiting in the queue, and gives messages it did not swallow to the hook it replaced.
 */
#include "ui/framework/key_filter.h"

namespace ofenix {

TzqKeyFilter::TzqKeyFilter() : VorherigerHandler(vcl::Application->OnMessage) {
    vcl::Application->OnMessage = [this](vcl::TMsg& m, bool& handled) { Nachricht(m, handled); };
}

TzqKeyFilter::~TzqKeyFilter() {
    vcl::Application->OnMessage = VorherigerHandler;
}

void TzqKeyFilter::Nachricht(vcl::TMsg& m, bool& handled) {
    handled = false;
    if (m.message >= vcl::WM_KEYDOWN && m.message <= 265) {
        const bool gleicheTaste = m.message == vcl::WM_KEYDOWN && m.wParam == LetzteTaste;
        if (TasteUnten) {
            vcl::TMsg wartend;
            if (gleicheTaste &&
                vcl::PeekMessage(wartend, nullptr, vcl::WM_KEYUP, vcl::WM_KEYUP, vcl::PM_NOREMOVE)) {
                // The key-up was only peeked at and stays queued; when it arrives, the branch
                // below ends the pressed state.
                handled = true;
            } else if (m.message != vcl::WM_CHAR && !gleicheTaste) {
                TasteUnten = false;
            }
        } else if (m.message == vcl::WM_KEYDOWN) {
            LetzteTaste = static_cast<std::int32_t>(m.wParam);
            TasteUnten = true;
        }
    }
    if (VorherigerHandler && !handled) VorherigerHandler(m, handled);
}

} // namespace ofenix
