// The user list "ofe_USR.csv" of the user folder: any content loads, chooses a user and
// takes a new one; the saved list reads back with the new user in it.
#include "app/users.h"
#include "common/folders.h"
#include "fuzz/ofenix_machine.h"
#include "tests/app/app_fixture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::OfenixMachine();
    apptest::P_ShellZustandLeeren();
    const std::string liste = ofenix::f_BenutzerDateiPfad(ofenix::BenutzerListeName);
    rtl::ForceDirectories(rtl::ExtractFileDir(liste));
    rtl::WriteFileBytes(liste, fuzz::Bytes(data, size));
    if (!ofenix::f_BenutzerListeLaden()) return 0;
    ofenix::f_BenutzerWaehlen();
    for (int n = 0; n <= ofenix::BenutzerListe.Count(); ++n)
        (void)ofenix::f_BenutzerKennung(n);
    ofenix::AktBenutzerName = "FUZZER";
    if (!ofenix::f_BenutzerAnlegen(false)) return 0;
    const int nr = ofenix::AktBenutzerNr;
    FUZZ_CHECK(ofenix::f_BenutzerKennung(nr) == "FUZZER");
    ofenix::BenutzerListe.Clear();
    FUZZ_CHECK(ofenix::f_BenutzerListeLaden());
    FUZZ_CHECK(ofenix::f_BenutzerKennung(nr) == "FUZZER");
    return 0;
}
