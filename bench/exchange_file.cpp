// Writing and reading the exchange text file of a maximal project (30 heat generators and
// rooms, 62 connecting pieces, 33 chimney sections, 60 junctions, 9 fittings per geometry),
// plain and formatted: building the text, importing it into the project, and the whole
// round trip through the file as the program end and an automat job do it.
#include "bench/bench_util.h"

#include "app/exchange_reader.h"
#include "app/exchange_writer.h"
#include "common/folders.h"
#include "common/settings.h"
#include "model/common_data.h"
#include "platform/rtl/files.h"
#include "platform/win/machine.h"
#include "tests/app/exchange_project.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

using namespace ofenix;

int main() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "mivo-bench-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) return 1;
    setenv("MIVO_ROOT", tmpl.c_str(), 1);
    win::SetProgramFolder(tmpl);
    P_SetzeProgrammOrdner();
    if (!f_RegistrySchreiben(win::HKEY_LOCAL_MACHINE, MivoSchluessel, "MivoIni", tmpl + "/MIVO.INI"))
        return 1;

    P_CommonDataVorgaben();
    apptest::P_MaximalesProjekt();
    const std::string plain = f_ExportText(1, false, false);
    const std::string formatiert = f_ExportText(1, true, false);
    std::printf("exchange text of a maximal project: %zu bytes plain, %zu bytes formatted\n", plain.size(),
                formatiert.size());

    const long n = 200;
    const double schreiben = bench::NsPerCall(n, [](long) { bench::Keep(f_ExportText(1, false, false)); });
    bench::Report("write, plain", schreiben / 1e6, "ms");
    bench::Report("write, plain", plain.size() / (schreiben / 1e9) / 1e6, "MB/s");
    const double schreibenF = bench::NsPerCall(n, [](long) { bench::Keep(f_ExportText(1, true, false)); });
    bench::Report("write, formatted", schreibenF / 1e6, "ms");

    const double lesen = bench::NsPerCall(n, [&](long) { bench::Keep(f_AustauschTextEinlesen(plain)); });
    bench::Report("read and import, plain", lesen / 1e6, "ms");
    bench::Report("read and import, plain", plain.size() / (lesen / 1e9) / 1e6, "MB/s");
    const double lesenF =
        bench::NsPerCall(n, [&](long) { bench::Keep(f_AustauschTextEinlesen(formatiert)); });
    bench::Report("read and import, formatted", lesenF / 1e6, "ms");

    // The file round trip: the program end writes it, a job reads and removes it.
    const std::string datei = tmpl + "/ofe_export.txt";
    const double datei_ns = bench::NsPerCall(n, [&](long) {
        rtl::SafeWriteFile(datei, f_ExportText(1, false, false));
        bench::Keep(f_AustauschDateiEinlesen(datei, "", ""));
    });
    bench::Report("write file, read and remove it", datei_ns / 1e6, "ms");

    std::error_code ec;
    std::filesystem::remove_all(tmpl, ec);
    return 0;
}
