// Ofenix, the flue-gas calculation program.
#include "app/shell/start_up.h"

int main(int argc, char** argv) {
    return ofenix::P_ProgrammStart(argc, argv);
}
