#include "model/shell_services.h"

#include "common/terminology.h"
#include "common/text_table.h"
#include "model/element_numbering.h"

namespace ofenix {

namespace {

TShellServices Standard() {
    TShellServices s;
    s.Kundenversion = [] { return 0; };
    s.MausAktionenSetzen = [](std::int32_t, std::int32_t) {};
    s.AlleErgebnisseVerwerfen = [] {};
    s.TabellenText = [](int index) { return f_TextMitBegriffen(Tst[index]); };
    s.SeiteAufE2BForm = [](int seite) {
        for (int p : {46, 57, 78, 80, 88, 94, 96, 105})
            if (p == seite) return true;
        return false;
    };
    s.SeitenEltern = [](int) { return 0; };
    s.AktuelleSeite = [] { return 0; };
    s.E2BFenster = [] { return TE2BFensterStand{}; };
    return s;
}

} // namespace

TShellServices& ShellServices() {
    static TShellServices dienste = Standard();
    return dienste;
}

void P_ShellServicesStandard() { ShellServices() = Standard(); }

bool f_IstStandardversion() { return ShellServices().Kundenversion() == 0; }
bool f_IstKundenversion10() { return ShellServices().Kundenversion() == 10; }
bool f_IstKundenversion11() { return ShellServices().Kundenversion() == 11; }
bool f_IstKundenversion90() { return ShellServices().Kundenversion() == 90; }
bool f_IstKundenversion31() { return ShellServices().Kundenversion() == 31; }
bool f_IstKundenversion90Text() { return f_IstKundenversion90(); }

bool f_HausIndustrieMoeglich() {
    const int k = ShellServices().Kundenversion();
    return k != 90 && k != 31 && k != 70;
}

std::int32_t f_AuswahlListe8634b() { return ShellServices().Kundenversion() == 90 ? 38634 : 8634; }

std::int32_t f_AuswahlListe8014() {
    if (f_IstKundenversion90()) return 38014;
    return f_IstIndustrieanlage() ? 8016 : 8014;
}

} // namespace ofenix
