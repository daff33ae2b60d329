// The parts rows "GpackSys.dat" as the chimney configurators use them: the first eight
// bytes are the answers (configurator, fuel, options, length, width), the rest is the
// file. Whatever the rows hold, every chosen part comes with a whole quantity of 1 or
// more, and a file the configurators cannot use ends in one of their own errors.
#include "fuzz/fuzz_support.h"
#include "pricetool/config/chimney_builder.h"
#include "pricetool/main/file_copy.h"
#include "platform/rtl/sysutils.h"

namespace {

using namespace tarifo;

constexpr int Weiten[] = {80, 100, 113, 120, 130, 140, 150, 180, 200, 250, 300, 350, 400, 450, 500, 99};

void Pruefen(const std::vector<TTeilWahlSatz>& zeilen) {
    for (const TTeilWahlSatz& z : zeilen) {
        int anzahl = 0;
        FUZZ_CHECK(rtl::TryStrToInt(z.Anzahl, anzahl));
        FUZZ_CHECK(anzahl >= 1);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 8) return 0;
    const std::uint8_t art = data[0] % 5, brennstoff = data[1] % 4, wahl = data[2];
    const int L = (data[3] | data[4] << 8) * 10; // up to 655 m
    const int dn = Weiten[data[5] % 16];
    std::vector<TGpackSatz> teile;
    try {
        teile = GpackSysLesen(fuzz::WriteFile("tarifo/GpackSys.dat", fuzz::Bytes(data + 8, size - 8)));
    } catch (const EInOutError&) {
        return 0;
    }
    try {
        switch (art) {
        case 0:
        case 1: {
            TDoppelwandWahl w;
            w.Brennstoff = static_cast<TBrennstoff>(brennstoff);
            w.Reinigung = wahl & 1;
            w.Fuss = (wahl >> 1) & 1;
            w.Wandabstand = (wahl >> 2) & 3;
            w.Schraeg = ((wahl >> 4) & 3) % 3;
            w.Dach = data[6] % 8;
            w.L = L;
            Pruefen(DoppelwandBerechnen(teile, dn, w, art == 1));
            break;
        }
        case 2:
        case 3: {
            TEinwandWahl w;
            w.Brennstoff = static_cast<TBrennstoff>(brennstoff);
            w.Reinigung = wahl & 1;
            w.Schraeg = ((wahl >> 1) & 3) % 3;
            w.Daemmung = ((wahl >> 3) & 3) % 3;
            w.L = L;
            Pruefen(EinwandBerechnen(teile, art == 3 ? 98 : 11, w));
            break;
        }
        default: {
            TVennoxaWahl w;
            w.Brennstoff = static_cast<TBrennstoff>(brennstoff % 3);
            w.Reinigung = wahl & 1;
            w.Schraeg = ((wahl >> 1) & 3) % 3;
            w.Daemmung = (wahl >> 3) & 1;
            w.L = L;
            int vorwahl = 0;
            const std::vector<std::string> groessen = AnschlussGroessen(teile, std::to_string(dn), vorwahl);
            FUZZ_CHECK(vorwahl >= -1 && vorwahl < static_cast<int>(groessen.size()));
            if (!groessen.empty()) w.Anschluss = groessen[data[6] % groessen.size()];
            try {
                Pruefen(VennoxaBerechnen(teile, dn, w));
            } catch (const EKeinAnschlussteil& e) {
                Pruefen(e.Bisher);
            }
        }
        }
    } catch (const rtl::EConvertError&) {
    } catch (const EKeineRohre&) {
    } catch (const EKeineStuetzhoehe&) {
    }
    return 0;
}
