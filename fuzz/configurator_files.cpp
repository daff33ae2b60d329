// The files between Tarifo's main window and the product-line configurators: the parts
// rows "GpackSys.dat" and the chosen parts "GP_wahl.dat". Every record that reads writes
// to its own size and reads back the same; summing the chosen parts keeps one record per
// article.
#include "fuzz/fuzz_support.h"
#include "pricetool/main/configurator_files.h"
#include "pricetool/main/file_copy.h"
#include "platform/rtl/sysutils.h"

#include <set>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view in = fuzz::Bytes(data, size);
    try {
        for (const tarifo::TGpackSatz& s : tarifo::GpackSysLesen(fuzz::WriteFile("tarifo/GpackSys.dat", in))) {
            const std::string satz = tarifo::GpackSatzSchreiben(s);
            FUZZ_CHECK(satz.size() == tarifo::kGpackSatzGroesse);
            const tarifo::TGpackSatz back = tarifo::GpackSatzLesen(satz);
            for (int f = 1; f <= tarifo::kGpackFelder; ++f)
                FUZZ_CHECK(back.Feld[f] == s.Feld[f]);
        }
        const std::vector<tarifo::TTeilWahlSatz> wahl = tarifo::TeilWahlLesen(fuzz::WriteFile("tarifo/GP_wahl.dat", in));
        for (const tarifo::TTeilWahlSatz& s : wahl) {
            const std::string satz = tarifo::TeilWahlSatzSchreiben(s);
            FUZZ_CHECK(satz.size() == tarifo::kTeilWahlSatzGroesse);
            FUZZ_CHECK(tarifo::TeilWahlSatzLesen(satz) == s);
        }
        try {
            const std::vector<tarifo::TTeilWahlSatz> summe = tarifo::WahlSaetzeZusammenfassen(wahl);
            std::set<std::string> artikel;
            for (const tarifo::TTeilWahlSatz& s : summe)
                FUZZ_CHECK(artikel.insert(s.ArtId).second);
        } catch (const rtl::EConvertError&) {
        }
    } catch (const tarifo::EInOutError&) {
    }
    return 0;
}
