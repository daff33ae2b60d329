// The value records: every input value of a project, a component file and the user
// configuration is held in one of these, with its kind letter (`Art`) and state word
// (`Status`, bit 1 = set by the program). All members start at zero, as the program's
// global records do.
#pragma once

#include <cstdint>
#include <string>

namespace ofenix {

// Kind R: a number in the base unit of its unit group.
struct TRealWert {
    char Art = 0;
    std::int32_t Status = 0;
    double Wert = 0;
    std::uint8_t Gruppe = 0;
    std::uint8_t Einheit = 0;
};

// Kinds A, D and L: a chosen number (-1 nothing chosen) and its text.
struct TAuswahl {
    char Art = 0;
    std::int32_t Status = 0;
    std::int32_t Nr = 0;
    std::string Text;
};

// Kind C: 1 no, 2 yes, 0 never set.
struct TCheckWert {
    char Art = 0;
    std::int32_t Status = 0;
    std::int32_t Wert = 0;
};

// Kind S.
struct TString {
    char Art = 0;
    std::int32_t Status = 0;
    std::string Text;
};

// Kind E: an element string, one character per element number.
struct TE2BVar {
    char Art = 0;
    std::int32_t Status = 0;
    std::string Text;
};

// Kind M: a text of several lines.
struct TNotiz {
    char Art = 0;
    std::int32_t Status = 0;
    std::string Text;
};

} // namespace ofenix
