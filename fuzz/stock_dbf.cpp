// Roriz's stock: the record file "QLAGER.DAT" and the table "QLAGER.DBF" the user edits.
// A damaged file is refused with the errors the callers catch.
#include "fuzz/fuzz_support.h"
#include "platform/db/table.h"
#include "platform/rtl/sysutils.h"
#include "tools/lager/core/stock_exchange.h"
#include "tools/lager/core/stock_record.h"

#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view in = fuzz::Bytes(data, size);
    // The record file: every record decodes and encodes to its own size.
    const std::string dat = fuzz::WriteFile("lager/QLAGER.DAT", in);
    try {
        for (const roriz::TLagerSatz& s : roriz::LagerLesen(dat)) {
            const std::string satz = roriz::SatzKodieren(s);
            FUZZ_CHECK(satz.size() == roriz::LagerSatzGroesse);
            FUZZ_CHECK(roriz::SatzDekodieren(satz) == s);
        }
    } catch (const std::exception&) {
    }
    // The table.
    fuzz::WriteFile("lager/QLAGER.DBF", in);
    db::TTable t;
    t.SetDatabaseName(std::filesystem::path(dat).parent_path().string());
    t.SetTableName(std::string(roriz::TabellenName));
    try {
        const std::vector<roriz::TLagerSatz> saetze = roriz::TabelleLesen(t);
        for (const roriz::TLagerSatz& s : saetze)
            FUZZ_CHECK(roriz::SatzKodieren(s).size() == roriz::LagerSatzGroesse);
    } catch (const db::EDatabaseError&) {
    } catch (const rtl::EConvertError&) {
    }
    return 0;
}
