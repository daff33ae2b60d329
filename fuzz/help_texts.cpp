// The help and information texts: an RTF source of the program folder ("ofe_INF_DEU.RTF",
// "ofe_UPD.RTF"; the first byte picks which) built into its data file and index at start,
// then every entry read and assembled with its references. The builder's index and the
// reader agree: every record the index names reads.
#include "app/help_texts.h"
#include "common/data_file_builder.h"
#include "common/data_file_format.h"
#include "common/data_files.h"
#include "common/folders.h"
#include "fuzz/ofenix_machine.h"
#include "tests/app/app_fixture.h"

#include <charconv>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    using namespace ofenix;
    fuzz::OfenixMachine();
    apptest::P_ShellZustandLeeren();
    const int datei = 1 + data[0] % 2;
    const std::string basis = datei == 1 ? "ofe_INF_DEU" : "ofe_UPD";
    const std::string prog = f_ProgrammPfad("");
    fuzz::WriteFile("prog/" + basis + ".RTF", fuzz::Bytes(data + 1, size - 1));
    std::string meldung;
    if (!P_BaueDatenDatei(datei, basis, prog, prog, meldung)) return 0;
    FUZZ_CHECK(f_DatenDateiOeffnen(datei));
    const rtl::TStringList& index = Indexliste[datei];
    for (int i = 0; i < index.Count() && i < 64; ++i) {
        const std::string& z = index.Strings(i);
        std::int32_t nr = 0;
        std::from_chars(z.data(), z.data() + z.size(), nr);
        std::string text;
        FUZZ_CHECK(f_DatenSatzLesen(datei, nr, text));
        if (nr <= 0) continue;
        std::string hilfe;
        f_HilfeTextAufbauen(std::span<const std::int32_t>(&nr, 1), hilfe);
        (void)P_TextVerweiseAufloesen(hilfe, true);
    }
    f_DatenDateiSchliessen(datei);
    return 0;
}
