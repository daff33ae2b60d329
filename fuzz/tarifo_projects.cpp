// Tarifo's project file (".klx") and the older kind (".klk") it converts: a file is read
// as a whole or refused; what is read is valid, writes back and reads the same; a refused
// file is never written to; a converted file reads cleanly.
#include "fuzz/fuzz_support.h"
#include "pricetool/main/section_record.h"
#include "platform/rtl/files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tarifo;
    const std::string_view in = fuzz::Bytes(data, size);
    const std::string klx = fuzz::WriteFile("projekte/Fuzz.klx", in);
    TAbschnitte gelesen;
    bool lesbar = true;
    try {
        ProjektdateiLesen(klx, gelesen);
    } catch (const EInOutError&) {
        lesbar = false;
        FUZZ_CHECK(gelesen == TAbschnitte{});
    }
    if (lesbar) {
        for (int k = 1; k <= kAbschnittAnzahl; ++k)
            FUZZ_CHECK(AbschnittSatzGueltig(AbschnittSatzSchreiben(gelesen[k])));
        const std::string kopie = fuzz::Root() + "/projekte/Kopie.klx";
        ProjektdateiSchreiben(kopie, gelesen);
        TAbschnitte wieder;
        ProjektdateiLesen(kopie, wieder);
        FUZZ_CHECK(wieder == gelesen);
        // One section written in place: the others stay as they were.
        TAbschnittSatz neu = gelesen[2];
        neu.Name = "Fuzz";
        AbschnittSchreiben(klx, 2, neu);
        ProjektdateiLesen(klx, wieder);
        FUZZ_CHECK(wieder[2] == neu && wieder[1] == gelesen[1] && wieder[10] == gelesen[10]);
    } else {
        bool geschrieben = true;
        try {
            AbschnittSchreiben(klx, 1, TAbschnittSatz{});
        } catch (const EInOutError&) {
            geschrieben = false;
        }
        FUZZ_CHECK(!geschrieben);
        std::string danach;
        FUZZ_CHECK(rtl::ReadFileBytes(klx, danach) && danach == in);
    }

    // The same bytes as an old file: converted whole or not at all.
    const std::string klk = fuzz::WriteFile("projekte/Alt.klk", in);
    const std::string neu = fuzz::Root() + "/projekte/Alt.klx";
    std::error_code fehler;
    std::filesystem::remove(neu, fehler);
    try {
        KlkKonvertieren(klk, neu);
    } catch (const EInOutError&) {
        FUZZ_CHECK(!std::filesystem::exists(neu));
        return 0;
    }
    TAbschnitte konvertiert;
    ProjektdateiLesen(neu, konvertiert);
    return 0;
}
