#include "model/component_rules.h"

#include "model/element_numbering.h"
#include "model/project_record.h"
#include "model/shell_services.h"
#include "platform/rtl/strings.h"

namespace ofenix {

int f_MaxAnzahlB() {
    return 10;
}

int f_FormstueckGruppe(std::int32_t art) {
    switch (art / 10) {
    case 0:
    case 1:
    case 2:
    case 3:
        return 1;
    case 4:
    case 14:
        return 2;
    case 5:
        return 3;
    case 6:
        return 4;
    case 7:
    case 8:
        return 5;
    case 9:
    case 20:
    case 30:
        return 6;
    case 11:
    case 12:
        return 7;
    default:
        return -1;
    }
}

std::string P_AbsTemperaturKennung(int n) {
    const auto& liste = EDaten->E2B.KnoES;
    if (liste.InRange(n) && liste[n].Text == "1") return {};
    return "T";
}

bool f_KategoriePasstZurTemperaturKennung(int n, std::int32_t art) {
    const std::string kennung = P_AbsTemperaturKennung(n);
    const std::string kandidat = f_FormstueckGruppe(art) == 2 ? "T" : "Andere";
    if (kennung.empty() || kandidat.empty()) return true;
    return rtl::Pos(rtl::AnsiUpperCase(kennung), rtl::AnsiUpperCase(kandidat)) > 0;
}

bool f_NLVVorhanden() {
    return !f_IstKundenversion90() && EDaten->KonzepE.NLVVorh.Wert == 2;
}

bool f_NlvAnAbschnitt(int a) {
    if (!f_NLVVorhanden()) return false;
    const TNLV& nlv = EDaten->KonzepE.NLV;
    // Mounting place 12: at the chimney foot only.
    if (nlv.EinbauOrt.Nr == 12) return a == 0;
    const int art = f_AKArt(a);
    if (art == 0 || nlv.EinbauOrt.Nr % 10 != art) return false;
    const int nrInArt = art == 1 ? f_VerbNrAusAKIndex(a) : f_SchoNrAusAKIndex(a);
    return nlv.EinbauAbsNr.Nr == nrInArt;
}

} // namespace ofenix
