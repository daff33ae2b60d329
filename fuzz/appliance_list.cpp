// Ofenix's appliance list as the tools read it ("ofe_wsrc.txt"): any line splits into a
// record, the list loads with and without a filter, and the search ends.
#include "fuzz/fuzz_support.h"
#include "tools/shared/appliance_list.h"
#include "tools/shared/tools_unit.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    mivo_ofenix_tools::WsrcDatei = fuzz::WriteFile("ofenix/ofe_wsrc.txt", fuzz::Bytes(data + 1, size - 1));
    mivo_ofenix_tools::TFeu feu;
    feu.FilterAktiv = data[0] & 1;
    feu.FilterSpalte1 = data[0] >> 4;
    feu.FilterName = (data[0] & 2) ? "a" : "";
    feu.FilterVon = (data[0] & 4) ? 1 : 0;
    feu.FilterBis = (data[0] & 4) ? 100 : 0;
    mivo_ofenix_tools::FeuListeLaden(feu.Liste, (data[0] & 8) ? "1" : "");
    int treffer = 0;
    for (bool weiter = feu.ErsterTreffer(); weiter; weiter = feu.NaechsterTreffer()) {
        FUZZ_CHECK(++treffer <= feu.Liste.Count());
        FUZZ_CHECK(feu.Passt());
    }
    for (int i = 0; i < feu.Liste.Count(); ++i)
        feu.SatzLaden(i);
    return 0;
}
