// The one place where an unhandled exception ends Ofenix: what happened goes into
// `zqException`, then the orderly end shows message 20180 and keeps the last session when
// the project changed.
#pragma once

#include "common/program_state.h" // ProgrammEndet

#include <cstdint>
#include <string>

namespace ofenix {

struct TzqException {
    std::string KlassenName; // type of the exception object
    std::string Meldung;     // what() of a std::exception, else empty
    std::string Modul;       // file name (no folder, at most 260 characters) holding the address
    std::int32_t Offset = 0; // the address relative to that module
};
extern TzqException zqException;

// Module file and offset of a code address. C++ gives no throw address, so the capture
// takes the address of the handler that caught the exception.
void P_ModulUndOffset(const void* adresse, std::string& modul, std::int32_t& offset);

// Fills `zqException` from the exception being handled; call inside a catch block.
void P_AusnahmeErfassen();

// The orderly end after an unhandled exception: ending flag, abort of a running operation
// without its message, message 20180, and the newest last-session file when the project
// changed since the last one.
void P_AusnahmeEnde();

// Owner of the application's exception event.
struct TExcDummyObject {
    // Call inside the catch block of the message loop: capture, orderly end, then the
    // application ends. A failure inside is shown in the system's message box.
    void AppException(void* sender);
};

} // namespace ofenix
