// Roriz's "Name.Dat": any file gives a name of one line or the tool's error; the name
// written back reads the same.
#include "fuzz/fuzz_support.h"
#include "tools/lager/core/stock_name.h"
#include "tools/lager/core/stock_record.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz::WriteFile("lager/Name.Dat", fuzz::Bytes(data, size));
    std::string name;
    try {
        name = roriz::NameLesenOderAnlegen(path);
    } catch (const roriz::ELagerFehler&) {
        return 0;
    }
    FUZZ_CHECK(name.find_first_of("\r\n") == std::string::npos);
    roriz::NameSchreiben(path, name);
    FUZZ_CHECK(roriz::NameLesen(path) == name);
    return 0;
}
