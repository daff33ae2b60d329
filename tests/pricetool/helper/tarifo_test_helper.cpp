// A later copy of Tarifo for the single-instance test:
//
//     tarifo_test_helper <program folder> [parameter...]
//
// Starts Tarifo from that folder with the parameters. A copy that finds a first one hands
// its parameters over and ends there with 0; 3 means it would run as a copy of its own.
#include "pricetool/main/program_start.h"

#include "platform/win/machine.h"

#include <exception>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    std::string ordner = argv[1];
    if (!ordner.empty() && ordner.back() == '/') ordner.pop_back();
    win::SetProgramFolder(ordner);
    tarifo::ProgrammParameterSetzen(std::vector<std::string>(argv + 2, argv + argc));
    try {
        tarifo::TarifoStarten();
    } catch (const std::exception&) {
        return 4;
    }
    return 3;
}
