// Ofenix's data files of the program folder: an indexed data file with its index (the
// first byte picks which of the eleven), the text table and the language lists. Records
// are read only inside the data file; damaged files are refused or read as far as they
// make sense.
#include "common/data_file_format.h"
#include "common/data_files.h"
#include "common/folders.h"
#include "common/text_table.h"
#include "fuzz/ofenix_machine.h"
#include "platform/rtl/strings.h"

#include <charconv>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    fuzz::OfenixMachine();
    const int n = 1 + data[0] % ofenix::IndexDateiZeilen;
    std::string_view daten;
    const std::string_view index = fuzz::Head(fuzz::Bytes(data + 1, size - 1), "\n====\n", daten);

    std::string name(ofenix::DatenDateiTabelle[n].Name);
    if (const auto x = name.find("XXX"); x != std::string::npos) name.replace(x, 3, "DEU");
    fuzz::WriteFile("prog/" + name + ".TX$", daten);
    fuzz::WriteFile("prog/" + name + ".IDX", index);
    if (ofenix::f_DatenDateiOeffnen(n)) {
        const rtl::TStringList& zeilen = ofenix::Indexliste[n];
        for (int i = 0; i < zeilen.Count(); ++i) {
            const std::string& z = zeilen.Strings(i);
            std::int32_t nr = 0;
            std::from_chars(z.data(), z.data() + z.size(), nr);
            std::string text;
            if (ofenix::f_DatenSatzLesen(n, nr, text)) FUZZ_CHECK(text.size() <= daten.size());
        }
        ofenix::f_DatenDateiSchliessen(n);
    }

    // The same bytes as the text table and as a language list.
    fuzz::WriteFile("prog/ofe_LNG.TX$", fuzz::Bytes(data + 1, size - 1));
    fuzz::WriteFile("prog/ofe_DLK.TX$", daten);
    ofenix::f_TextTabelleLaden();
    rtl::TStringList liste;
    const std::string pfad = ofenix::f_ProgrammPfad("ofe_LNG.TX$");
    ofenix::f_SprachListeLaden(pfad, &liste, data[0] & 1);
    ofenix::f_TextDateiLaden(pfad, &liste, data[0] & 2, data[0] & 4, data[0] & 8);
    return 0;
}
