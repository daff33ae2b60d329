// The price list of a system built from its working tables and "0SysArti.dbf": the first
// byte gives the number of width columns and the stock marks, the rest is the working
// table (the same for every width) and, after "\n====\n", the system-article table (else
// the same bytes). Any tables give a matrix or the build's own message; the matrix reads
// back as the heading row and one row per description.
#include "fuzz/fuzz_support.h"
#include "pricetool/docs/price_lists.h"
#include "pricetool/main/working_tables.h"
#include "platform/db/table.h"
#include "platform/rtl/sysutils.h"

#include <set>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    using namespace tarifo;
    const int breiten = 1 + data[0] % 19;
    const bool lager = data[0] & 0x80;
    std::string_view sysArti;
    const std::string_view kopf = fuzz::Head(fuzz::Bytes(data + 1, size - 1), "\n====\n", sysArti);
    const std::string_view arbeit = kopf.empty() ? sysArti : kopf;

    static TSystemTabelle systeme = [] {
        TSystemTabelle s;
        for (int nr = 1; nr <= kSystemAnzahl; ++nr) {
            s[nr].Code = std::to_string(10 + nr);
            s[nr].Name = "System " + s[nr].Code;
            for (int k = 1; k <= 19; ++k) s[nr].DN[k] = "X";
        }
        return s;
    }();
    for (int k = 1; k <= 19; ++k) systeme[1].DN[k] = k <= breiten ? std::to_string(100 + 10 * k) : "X";
    const std::string ordner = fuzz::Root() + "/tarifo/";
    for (int k = 1; k <= breiten; ++k) fuzz::WriteFile("tarifo/" + ArbeitsTabelle(1, k), arbeit);
    fuzz::WriteFile("tarifo/0SysArti.dbf", sysArti);

    std::string fehler;
    try {
        if (!PreislisteAufbauen(ordner, systeme, 1, lager, fehler)) {
            FUZZ_CHECK(!fehler.empty());
            return 0;
        }
    } catch (const db::EDatabaseError&) {
        return 0;
    } catch (const rtl::EConvertError&) {
        return 0;
    }
    const std::vector<TPreislisteSatz> saetze = PreislisteLesen(ordner + "Preisliste.dat");
    FUZZ_CHECK(!saetze.empty() && saetze[0].Bezeichnung == "Bezeichnung");
    // The heading row is the first; every description after it has one row of its own,
    // "Bezeichnung" as well.
    std::set<std::string> namen;
    for (std::size_t i = 1; i < saetze.size(); ++i) FUZZ_CHECK(namen.insert(saetze[i].Bezeichnung).second);
    return 0;
}
