// What the office layer asks of the programs above it, with a headless default.
#pragma once

#include <functional>
#include <string>

namespace office {

struct TOfficeServices {
    // Asked before a document or workbook is written over a file that an office program has
    // open (its lock file lies beside it); true writes all the same. Nothing is right: no
    // program asks yet, so they write as a headless run does; nobody may be there to close
    // the other program, and a crashed one leaves its lock behind.
    std::function<bool(const std::string& path)> WriteFileInUse;
};

TOfficeServices& OfficeServices();
// Puts the headless defaults back.
void ResetOfficeServices();

} // namespace office
