// The user's own selection lists ("User_SCH.csv" of the chimney list, and the other
// "User_*.csv"): any file loads into the selection list with the fixed lines in front,
// scrambled or not.
#include "fuzz/ofenix_machine.h"
#include "ui/data/list_values.h"
#include "ui/data/selection_lists.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    fuzz::OfenixMachine();
    const std::string pfad = ofenix::f_BenutzerListenPfad("User_SCH.csv");
    rtl::ForceDirectories(rtl::ExtractFileDir(pfad));
    rtl::WriteFileBytes(pfad, fuzz::Bytes(data + 1, size - 1));
    const bool loeschen = data[0] & 1, andere = data[0] & 2;
    if (!ofenix::P_ListeAusDateiLaden(pfad, data[0] & 4, loeschen, andere)) return 0;
    (void)ofenix::f_NaechsterListenIndex(100, 0, 1000);
    return 0;
}
