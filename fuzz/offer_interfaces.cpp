// The files outside offer programs leave for Ofenix: "ofe_UNO.dat" in the user folder, the
// address ini of a Ruklink start, "Ruklink.ini" with its folder and "mivo.exp" there. The
// first byte picks the file. Any content reads; the address fields taken over hold no line
// break.
#include "app/offer_interfaces.h"
#include "common/common_services.h"
#include "common/folders.h"
#include "fuzz/ofenix_machine.h"
#include "model/project_record.h"
#include "tests/app/app_fixture.h"

namespace {

using namespace ofenix;

void ParameterSetzen(std::initializer_list<std::string> p) {
    for (std::string& x : ofenix::Parameter) x.clear();
    ParameterAnzahl = static_cast<int>(p.size());
    int i = 1;
    for (const std::string& x : p) ofenix::Parameter[i++] = x;
}

void AdressenPruefen() {
    for (int n = 1; n <= 4; ++n)
        for (int i = 1; i <= 20; ++i)
            FUZZ_CHECK(EDaten->AdrE.SubAdresse[n].Item[i].Text.find_first_of("\r\n") == std::string::npos);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    fuzz::OfenixMachine();
    apptest::P_ShellZustandLeeren();
    for (int n = 1; n <= 4; ++n) EDaten->AdrE.SubAdresse[n] = {};
    CommonServices().SystemMeldung = [](const std::string&, const std::string&) {};
    const std::string_view in = fuzz::Bytes(data + 1, size - 1);
    const std::string ruklink = f_PfadVerbinden(f_WindowsOrdner(), "Ruklink.ini");
    rtl::ForceDirectories(f_WindowsOrdner());
    rtl::DeleteFile(ruklink);
    switch (data[0] % 3) {
    case 0: {
        const std::string uno = f_BenutzerDateiPfad("ofe_UNO.dat");
        rtl::ForceDirectories(rtl::ExtractFileDir(uno));
        rtl::WriteFileBytes(uno, in);
        ParameterSetzen({});
        SchnittstellenArt = f_SchnittstelleErmitteln();
        FUZZ_CHECK(SchnittstellenArt == 1);
        FUZZ_CHECK(f_SchnittstelleImportieren());
        FUZZ_CHECK(!rtl::FileExists(uno));
        break;
    }
    case 1: {
        rtl::WriteFileBytes(ruklink, "[Installation]\r\n");
        const std::string ini = fuzz::WriteFile("angebot/adressen.ini", in);
        ParameterSetzen({"RUKLINK", ini, fuzz::Root() + "/angebot/fehlt.ofp"});
        SchnittstellenArt = f_SchnittstelleErmitteln();
        FUZZ_CHECK(SchnittstellenArt == 2);
        FUZZ_CHECK(f_SchnittstelleImportieren());
        break;
    }
    default: {
        // "Ruklink.ini" and "mivo.exp" of its folder, apart at the first "\n====\n".
        std::string_view exp;
        const std::string_view kopf = fuzz::Head(in, "\n====\n", exp);
        std::string ini(kopf);
        if (ini.empty()) ini = "[Installation]\r\nRuklink=" + fuzz::Root() + "/ANGEBOT\r\n";
        rtl::WriteFileBytes(ruklink, ini);
        fuzz::WriteFile("ANGEBOT/mivo.exp", exp);
        (void)f_RuklinkOrdner();
        f_AdressdateiUebernehmen();
    }
    }
    AdressenPruefen();
    return 0;
}
