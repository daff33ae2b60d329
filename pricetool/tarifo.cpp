// Tarifo, the price tool.
#include "pricetool/main/program_start.h"

#include "platform/rtl/files.h"

#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> parameter;
    for (int i = 1; i < argc; ++i)
        parameter.push_back(rtl::NameFromOs(argv[i]));
    return tarifo::TarifoAusfuehren(parameter);
}
