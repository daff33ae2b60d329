// The companion tools' own files: zazez's address file and hand-over record, Knickplan's
// leg table. A damaged file is refused with the tool's error; every record that reads
// encodes and decodes to itself.
#include "fuzz/fuzz_support.h"
#include "tools/offset/core/leg_table.h"
#include "tools/zazez/core/address_file.h"
#include "tools/zazez/core/address_list.h"
#include "tools/zazez/core/address_record.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view in = fuzz::Bytes(data, size);
    const std::string adressen = fuzz::WriteFile("zazez/zazez.mbf", in);
    try {
        const std::vector<zazez::TZazezAdresse> alle = zazez::AdressenLesen(adressen);
        FUZZ_CHECK(alle.size() == size / zazez::AdressSatzGroesse);
        for (const zazez::TZazezAdresse& a : alle) {
            const std::string satz = zazez::AdresseKodieren(a);
            FUZZ_CHECK(satz.size() == zazez::AdressSatzGroesse);
            FUZZ_CHECK(zazez::AdresseDekodieren(satz) == a);
        }
        (void)zazez::ListeBilden(alle);
    } catch (const zazez::EDateiFehler&) {
    }

    const std::string schenkel = fuzz::WriteFile("knickplan/DWSchenkel.Dat", in);
    try {
        const knickplan::TSchenkelTabelle t = knickplan::SchenkelTabelleLesen(schenkel);
        FUZZ_CHECK(knickplan::SchenkelSatzDekodieren(knickplan::SchenkelSatzKodieren(t)) == t);
    } catch (const knickplan::ETabellenFehler&) {
    }
    return 0;
}
