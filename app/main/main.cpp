// Ofenix, the flue-gas calculation program.
#include "app/shell/start_up.h"
#include "platform/vcl/application.h"
#include "platform/vcl/dialogs.h"

// Both toolkit calls come first, so P_ProgrammStart runs with them already in effect.
int main(int argc, char** argv) {
    vcl::TakeToolkitArguments(argc, argv);
    vcl::ShowOpenFailuresInMessageBoxes();
    return ofenix::P_ProgrammStart(argc, argv);
}
