// The small files of the configurators that come from the program folder or from Ofenix:
// the assistant's answers, the extension price table, the identification plate's values
// of Ofenix's interface file and its builder's name, the section names. The first byte
// picks the file; whatever it holds reads, or is refused with the configurators' errors.
#include "fuzz/fuzz_support.h"
#include "pricetool/config/assistant.h"
#include "pricetool/config/extension.h"
#include "pricetool/config/plate.h"
#include "pricetool/main/file_copy.h"
#include "platform/rtl/sysutils.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    using namespace tarifo;
    const std::string_view in = fuzz::Bytes(data + 1, size - 1);
    const std::string ordner = fuzz::Root() + "/tarifo/";
    try {
        switch (data[0] % 4) {
        case 0: {
            const TAssiDaten d = AssiLesen(fuzz::WriteFile("tarifo/assi.dat", in));
            for (const std::string* t : {&d.Name, &d.System, &d.Laenge, &d.Nennweite, &d.Code})
                FUZZ_CHECK(t->size() <= 80);
            break;
        }
        case 1: {
            const TVerlTabelle t = VerlaengerungLesen(fuzz::WriteFile("tarifo/DWVerl.Dat", in));
            TVerlEingabe e;
            e.Titel = "Verl";
            e.Regenhaube = e.RegenhaubeFFS = e.Reinigung = e.Abspannring = e.EinschubEckig = true;
            e.Seil = "2,5";
            e.Rohr = "1";
            for (e.Spalte = 0; e.Spalte < kVerlSpalten; ++e.Spalte)
                for (e.Laenge = 0; e.Laenge < kVerlLaengen; ++e.Laenge)
                    (void)VerlaengerungRechnen(t, e);
            break;
        }
        case 2: {
            const TSchildWerte w = SchildWerteLesen(fuzz::WriteFile("tarifo/mivo_varo.ini", in));
            try {
                (void)SchildNennweite(w.Dh);
            } catch (const rtl::EConvertError&) {
            }
            break;
        }
        default:
            fuzz::WriteFile("tarifo/namen.txt", in);
            FUZZ_CHECK(ErbauerLesen(ordner).find_first_of("\r\n") == std::string::npos);
            fuzz::WriteFile("tarifo/abschnitt.bez", in);
            (void)ErsterAbschnittsname(ordner);
        }
    } catch (const EInOutError&) {
    }
    return 0;
}
