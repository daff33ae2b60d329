// Which activation reported by the window system is taken while a request of the program
// waits: played as requests and late reports in the order a window manager delivers them.
#include "platform/vcl/activation_requests.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Forms by letter: M main window, A/B/C input windows, R the result window.
struct Schritt {
    char op;      // 'a' asked, 'h' hidden, 'd' destroyed, 'r' reported active
    char form;
    long long ms = 0;       // when, in ms
    bool ignoriert = false; // for 'r': the report is to be ignored
    bool lastActive = true; // for 'r': the form asked for last is still the active one
};

struct Fall {
    const char* name;
    std::vector<Schritt> schritte;
};

const void* Form(char c) {
    static const char forms[] = "MABCR";
    return &forms[std::string(forms).find(c)];
}

TEST(ActivationRequests, LateReportsOfFormsAskedBeforeTheLastRequestAreIgnored) {
    const Fall faelle[] = {
        // A check jumping through pages asked for input windows, then the result window;
        // the system reports them all afterwards, one closed meanwhile, and one once more
        // after the result window.
        {"check then result",
         {{'a', 'A', 0}, {'a', 'B', 10}, {'h', 'C', 20}, {'a', 'C', 30}, {'h', 'A', 40}, {'a', 'R', 900},
          {'r', 'A', 905, true}, {'r', 'B', 906, true}, {'r', 'C', 907, true}, {'r', 'B', 908, true},
          {'r', 'R', 910, false}, {'r', 'B', 950, true},
          // Later a click on an input window is the user's and taken.
          {'r', 'B', 1900, false}, {'r', 'R', 2500, false}}},
        // The system hands the focus back to the window used before once: refused, the
        // new window asked for again; a second time it is the system's answer.
        {"handed back once",
         {{'a', 'A', 0}, {'r', 'A', 5, false}, {'a', 'R', 3000}, {'r', 'M', 3005, true}, {'r', 'M', 3006, false}}},
        {"handed back late",
         {{'a', 'A', 0}, {'a', 'R', 10}, {'r', 'A', 2000, true}, {'r', 'A', 2001, false}}},
        {"user's choice after the answer",
         {{'a', 'A', 0}, {'r', 'A', 5, false}, {'a', 'R', 3000}, {'r', 'R', 3005, false}, {'r', 'M', 3100, false},
          {'r', 'A', 3200, false}}},
        {"nothing waits", {{'r', 'B', 0, false}, {'a', 'A', 5}, {'r', 'A', 6, false}, {'r', 'B', 7, false}}},
        // The form asked for last is no longer the active one: the report is taken.
        {"last no longer active", {{'a', 'A', 0}, {'a', 'R', 5}, {'r', 'A', 6, false, false}, {'r', 'B', 7, false}}},
        // The form asked for last was hidden: nothing waits.
        {"last hidden", {{'a', 'A', 0}, {'a', 'R', 5}, {'h', 'R', 6}, {'r', 'A', 7, false}}},
        // A destroyed form's address may come back as a new form's.
        {"destroyed forgotten",
         {{'a', 'A', 0}, {'a', 'R', 5}, {'d', 'A', 6}, {'r', 'A', 7, true}, {'r', 'A', 8, false}}},
    };
    for (const Fall& f : faelle) {
        vcl::priv::ActivationRequests r;
        int i = 0;
        for (const Schritt& s : f.schritte) {
            ++i;
            switch (s.op) {
            case 'a': r.Asked(Form(s.form), s.ms); break;
            case 'h': r.Hidden(Form(s.form)); break;
            case 'd': r.Destroyed(Form(s.form)); break;
            case 'r':
                EXPECT_EQ(r.Overridden(Form(s.form), s.lastActive, s.ms), s.ignoriert)
                    << f.name << ", step " << i << ": report of " << s.form;
                break;
            }
        }
    }
}

TEST(ActivationRequests, TheFormAskedForLastIsAskedForAgainOnARefusal) {
    vcl::priv::ActivationRequests r;
    r.Asked(Form('A'), 0);
    r.Asked(Form('R'), 10);
    EXPECT_TRUE(r.Overridden(Form('A'), true, 20));
    EXPECT_EQ(r.Pending(), Form('R'));
    EXPECT_FALSE(r.Overridden(Form('R'), true, 30));
    EXPECT_TRUE(r.Overridden(Form('A'), true, 40));
    EXPECT_EQ(r.Pending(), Form('R'));
}

} // namespace
