// Start-up and list costs of the data files and settings: building a catalogue, opening it,
// reading records through the index, unscrambling lines, reading a setting and a folder path.
#include "bench/bench_util.h"

#include "common/data_file_builder.h"
#include "common/data_file_format.h"
#include "common/data_files.h"
#include "common/folders.h"
#include "common/settings.h"
#include "platform/rtl/files.h"
#include "platform/win/machine.h"

#include <cstdlib>
#include <filesystem>
#include <string>

using namespace ofenix;

// The steps build on each other: the folders are set first, then the source text is written, the
// catalogue built from it and opened, and only then can records be read by number.
int main() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "mivo-bench-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so tmpl names the real folder from here on.
    if (!mkdtemp(tmpl.data())) return 1;
    setenv("MIVO_ROOT", tmpl.c_str(), 1);
    const std::string prog = tmpl + "/prog";
    rtl::ForceDirectories(prog);
    win::SetProgramFolder(prog);
    P_SetzeProgrammOrdner();
    f_RegistrySchreiben(win::HKEY_LOCAL_MACHINE, MivoSchluessel, "MivoIni", tmpl + "/MIVO.INI");

    // A chimney catalogue of 2000 product lists with 12 lines each.
    const int saetze = 2000;
    std::string quelle = "Nr;Code;Klasse;Bild1;Bild2;Bild3;Text1;Text2;Text3;Info;Werte\r\n";
    // Record numbers run from 90000 to 91999, each opened by a line "#number"; its 12 lines go
    // from DN 70 (z = 1) to DN 180 (z = 12).
    for (int s = 0; s < saetze; ++s) {
        quelle += "#" + std::to_string(90000 + s) + "\r\n";
        for (int z = 1; z <= 12; ++z)
            quelle += std::to_string(z) + ";EWD " + std::to_string(60 + 10 * z) +
                      ";00;;;;Edelstahl doppelwandig DN " + std::to_string(60 + 10 * z) +
                      ";;;;80;0,5;0,22;1;2;3\r\n";
    }
    rtl::SafeWriteFile(prog + "/ofe_SCH.TXT", quelle);
    std::string meldung;
    bench::Report("P_BaueDatenDatei, 2000 records (build)",
                  bench::NsPerCall(5, [&](long) { P_BaueDatenDatei(3, "ofe_SCH", prog, prog, meldung); }) /
                      1e6,
                  "ms/call");
    bench::Report("source size", static_cast<double>(quelle.size()) / 1024.0, "KiB");

    bench::Report("f_DatenDateiOeffnen (index of 2001 lines)",
                  bench::NsPerCall(50, [&](long) { f_DatenDateiOeffnen(3); }) / 1e3, "us/call");
    std::string satz;
    // 7919 shares no factor with 2000, so 2000 consecutive values of i reach every record once, in
    // scattered order: i = 1 gives 91919, i = 2 gives 91838. Changing saetze to a multiple of 7919
    // would break this.
    bench::Report(
        "f_DatenSatzLesen (12 lines)",
        bench::NsPerCall(
            200000, [&](long i) { f_DatenSatzLesen(3, 90000 + static_cast<int>(i * 7919 % saetze), satz); }),
        "ns/call");
    // The loop above leaves some other record in satz, so a fixed one is read again; the line is
    // cut before its CR LF.
    f_DatenSatzLesen(3, 90000, satz);
    std::string zeile = satz.substr(0, satz.find("\r\n"));
    bench::Report("f_Entschleiert (one catalogue line)",
                  bench::NsPerCall(1000000, [&](long) { bench::Keep(f_Entschleiert(zeile)); }), "ns/call");

    bench::Report("f_EinstellungLesen (own key, from the ini file)",
                  bench::NsPerCall(2000,
                                   [&](long) {
                                       bench::Keep(f_EinstellungLesen(win::HKEY_LOCAL_MACHINE,
                                                                      OfenixSchluessel, "CommonCfg", "x"));
                                   }) /
                      1e3,
                  "us/call");
    bench::Report("f_DatenDateiPfad",
                  bench::NsPerCall(2000, [&](long) { bench::Keep(f_DatenDateiPfad("a.ofp")); }) / 1e3,
                  "us/call");

    // The data files are released before the folder they lie in is deleted. With ec, a failed
    // removal does not throw and the exit code stays 0.
    f_DatenDateienAbmelden();
    std::error_code ec;
    std::filesystem::remove_all(tmpl, ec);
    return 0;
}
