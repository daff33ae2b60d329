// Private to the layer (and its tests): which activation the window system reports is taken
// while a request of the program waits for its answer. No Qt here, so a test can play the
// requests and the late reports in the order a window manager delivers them.
#pragma once

#include <algorithm>
#include <vector>

namespace vcl::priv {

class ActivationRequests {
public:
    // How long after a request the system may still deliver the reports it queued before.
    static constexpr long long kCatchUpMs = 1000;

    // The program asked the window system to activate form (now: a monotonic time in ms).
    void Asked(const void* form, long long now) {
        Forget(earlier_, form);
        if (last_ && last_ != form) earlier_.push_back(last_);
        last_ = form;
        answered_ = false;
        askedAt_ = now;
    }
    // The form was hidden: its request waits no more. Late reports of the forms asked for
    // before it are still recognised as such.
    void Hidden(const void* form) {
        if (last_ == form) last_ = nullptr;
    }
    void Destroyed(const void* form) {
        Hidden(form);
        Forget(earlier_, form);
    }
    // The window system reports form active. True: the report is to be ignored, and the
    // form asked for last (Pending()) is to be asked for once more. lastActive tells
    // whether that form is still visible and the active one of the program.
    bool Overridden(const void* form, bool lastActive, long long now) {
        if (!last_) return false;
        if (form == last_) {
            answered_ = true;
            return false;
        }
        if (!lastActive) {
            Reset();
            return false;
        }
        // While the program runs on (a check jumping through pages), the system queues an
        // activation for every form it asked for or showed; it delivers them after the last
        // request, even after answering it, and none of them is the user's choice.
        if (now - askedAt_ < kCatchUpMs && std::find(earlier_.begin(), earlier_.end(), form) != earlier_.end())
            return true;
        // Another window before the answer: the system hands the focus back to the window
        // used before (a field focused just before a new window opened). The new window
        // keeps it; asked once more, a second refusal is taken as the system's answer.
        const bool waiting = !answered_;
        Reset();
        return waiting;
    }
    const void* Pending() const { return last_; }
    void Reset() {
        last_ = nullptr;
        answered_ = false;
        earlier_.clear();
    }

private:
    static void Forget(std::vector<const void*>& v, const void* form) {
        v.erase(std::remove(v.begin(), v.end(), form), v.end());
    }
    const void* last_ = nullptr; // the form asked for last
    bool answered_ = false;      // the system reported it active
    long long askedAt_ = 0;
    // Forms asked for before it.
    std::vector<const void*> earlier_;
};

} // namespace vcl::priv
