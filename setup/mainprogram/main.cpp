// The main program's own setup on the installation medium ("4705/Mivo/setup"): registers
// Ofenix for the machine and its user. The installation run waits for it.
#include "platform/rtl/codepage.h"
#include "platform/win/machine.h"
#include "setup/core/main_program_setup.h"

#include <cstdio>

int main() {
    const std::string ordner = montano::HauptprogrammOrdnerSuchen(win::ProgramFolder());
    std::string fehler = "Mivo-Ofenix nicht gefunden";
    if (ordner.empty() || !montano::HauptprogrammRegistrieren(ordner, fehler)) {
        std::fprintf(stderr, "setup: %s\n", rtl::ToUtf8(fehler).c_str());
        return 1;
    }
    return 0;
}
