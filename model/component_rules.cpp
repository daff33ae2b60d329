/*
 * Answers yes/no and lookup questions about the project by reading the global EDaten, AktComData2
 * and AktComData3, and leaves them unchanged. The secondary-air questions build on each other:
 * first whether a device is present, then whether it sits at a given section, then a scan for that
 * section. The heat-generator questions fetch their record through WerzSatz, so a record number
 * needs no check by the caller.
 */
#include "model/component_rules.h"

#include "common/numbers.h"
#include "common/program_state.h"
#include "model/common_data.h"
#include "model/element_numbering.h"
#include "model/project_record.h"
#include "model/shell_services.h"
#include "platform/rtl/first_use.h"
#include "platform/rtl/strings.h"

namespace ofenix {

int f_MaxAnzahlB() {
    return 10;
}

// Integer division drops the last digit, so 147 gives 14 and group 2, and 57 gives 5 and group 3.
// It truncates toward zero, so -9 to -1 also land in case 0 and give 1.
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
    // The range test must come first, as it guards the index access. A number outside the list
    // ends up at "T", like a record with any text but "1".
    if (liste.InRange(n) && liste[n].Text == "1") return {};
    return "T";
}

bool f_KategoriePasstZurTemperaturKennung(int n, std::int32_t art) {
    const std::string kennung = P_AbsTemperaturKennung(n);
    const std::string kandidat = f_FormstueckGruppe(art) == 2 ? "T" : "Andere";
    if (kennung.empty() || kandidat.empty()) return true;
    // Looks for the marker inside the candidate word: "T" is found in "T" at position 1, but not
    // in "ANDERE". The test relies on that word having no letter T.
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
    // Place 12 has to be settled before this point, because 12 % 10 is 2 and would match sections
    // of kind 2.
    const int art = f_AKArt(a);
    // Kind 0 is refused by itself, otherwise a mounting place ending in 0 would match it. The last
    // digit of the place is the section kind, so 11 means kind 1.
    if (art == 0 || nlv.EinbauOrt.Nr % 10 != art) return false;
    // EinbauAbsNr counts within one kind of section, so the overall index a is first turned into
    // the number within its own kind.
    const int nrInArt = art == 1 ? f_VerbNrAusAKIndex(a) : f_SchoNrAusAKIndex(a);
    return nlv.EinbauAbsNr.Nr == nrInArt;
}

int f_NlvElementIndex() {
    if (!f_NLVVorhanden()) return -1;
    for (int a = 0; a <= 95; ++a)
        if (f_NlvAnAbschnitt(a)) return a;
    return -1;
}

namespace {

const TWerzE& WerzSatz(const rtl::Array<TWerzE, 1, 30>& liste, int r) {
    return liste.InRange(r) ? liste[r] : rtl::EmptyOnFirstUse<TWerzE>();
}

} // namespace

bool f_IstOffenerKamin(int r) {
    return WerzSatz(EDaten->WerzE, r).Kategorie.Nr == 80;
}

bool f_WerzMitKleinsterLeistung(int r) {
    const TWerzE& w = WerzSatz(EDaten->WerzE, r);
    const std::int32_t k = w.Kategorie.Nr;
    return k != 80 && k != 91 && w.QNminAngegeben.Wert > 1;
}

bool f_WerzQNAnzeigen(int r) {
    const TWerzE& w = WerzSatz(EDaten->WerzE, r);
    if (w.xDispQN.Wert != 2 || w.Kategorie.Nr == 100) return false;
    // The WerzH output is consulted only when both manufacturer and type are chosen; otherwise the
    // display flag alone decides. Undefined is tested before the comparison with 0.
    if (w.Hersteller.Nr >= 1 && w.Typ.Nr >= 1) {
        const double qn = WerzSatz(EDaten->WerzH, r).QN[2].Wert;
        if (f_Undefiniert(qn) || f_KleinerGleich(qn, 0)) return false;
    }
    return true;
}

double f_QuerschnittHilfsmass(std::int32_t seiten, std::int32_t form, double a, double b) {
    double h = 0;
    // With a = 0.8, b = 0.5 and three open sides, the rectangle gives 0.8 + 2 * 0.5 = 1.8.
    if (form == 4) {
        switch (seiten) {
        case 1:
            h = a;
            break;
        case 2:
            h = a + b;
            break;
        case 3:
            h = a + 2 * b;
            break;
        case 4:
            h = 2 * (a + b);
            break;
        default:
            break;
        }
    } else if (form == 2) {
        switch (seiten) {
        case 1:
            h = a;
            break;
        case 2:
            // Two open sides form a quarter of an ellipse with both axes doubled, three sides a
            // half with only b doubled.
            h = f_EllipsenUmfang(2 * a, 2 * b) / 4;
            break;
        case 3:
            h = f_EllipsenUmfang(a, 2 * b) / 2;
            break;
        case 4:
            h = f_EllipsenUmfang(a, b);
            break;
        default:
            break;
        }
    }
    return f_Gerundet(3, h);
}

bool f_AnlagenNormGewaehlt() {
    const auto& norm = AktComData2.UseAnlagenNorm;
    return (f_IstHausanlage() && norm[1].Wert == 2) || (f_IstIndustrieanlage() && norm[2].Wert == 2);
}

bool f_WdwGruppenwertVerwenden(int index) {
    const auto& gruppenWert = AktComData3.WdwGruppenWert;
    // The range test stands first in the condition and protects the index access in the return
    // below.
    if (!gruppenWert.InRange(index) || ProgrammKonfigFlag) return false;
    return f_AnlagenNormGewaehlt() && gruppenWert[index].Wert == 2;
}

} // namespace ofenix
