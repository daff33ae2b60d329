/*
 * Translates numeric codes into key strings by switches and range tests, keeping no state of its
 * own. Most functions answer an unknown code with an empty string, but a few fall back to a
 * definite key, so their callers cannot tell a bad code from a good one. The chimney category also
 * depends on the plant type, and the thermal-resistance key on a setting in AktComData3.
 */
#include "ui/data/text_keys.h"

#include "common/code_maps.h"
#include "common/numbers.h"
#include "common/undefined.h"
#include "model/common_data.h"
#include "model/element_numbering.h"

namespace ofenix {

std::string f_AusgabeZielBild(std::int32_t ziel) {
    switch (ziel) {
    case 1:
        return "SB_ToPrinter";
    case 2:
        return "SB_ToClip";
    case 3:
        return "SB_ToScreen";
    case 4:
        return "SB_ToFile";
    default:
        return {};
    }
}

std::string f_SchornsteinKategorieSchluessel(std::int32_t code) {
    // The plant type matters only for the 36000, 37001 and 38000 groups; the remaining keys are
    // the same for both.
    const bool f = f_IstIndustrieanlage();
    switch (f_SKatCode(code)) {
    case 30001:
        return "SKAT_R1";
    case 30002:
        return "SKAT_R2";
    case 31001:
    case 32001:
        return "SKAT_R1xR1";
    case 31002:
    case 32002:
        return "SKAT_R1xR2";
    case 36000:
        return f ? "SKAT_F1" : "SKAT_S1";
    case 36001:
    case 37001:
        return f ? "SKAT_F1xR1" : "SKAT_S1xR1";
    case 36002:
        return f ? "SKAT_F1xR2" : "SKAT_S1xR2";
    case 38000:
        return f ? "SKAT_F3" : "SKAT_S3";
    case 39000:
        return "SKAT_S0";
    default:
        return {};
    }
}

// Every value other than 2, zero included, gives S_FE; there is no empty result here.
std::string f_FeuchteSchluessel(std::int32_t fu) {
    return fu == 2 ? "S_FU" : "S_FE";
}

std::string f_DruckKlasseSchluessel(std::int32_t nph) {
    if (nph == 10 || nph == 11) return "S_DruckN";
    if (nph == 20 || nph == 21) return "S_DruckP";
    if (nph >= 30 && nph <= 32) return "S_DruckH";
    return {};
}

std::string f_StroemungsartSchluessel(std::int32_t code) {
    if (code == 500 || code == 501) return "RS_KeinStrom";
    if (code == 520) return "RS_Gleichstrom";
    if (code == 530) return "RS_Gegenstrom";
    return {};
}

std::string f_SchichtMaterialArtSchluessel(std::int32_t mart) {
    if (mart == 1) return "SMArt_Wlz";
    if (mart == 2) return "SMArt_Wdw";
    return {};
}

std::string f_WdwEingabeartSchluessel(std::int32_t n) {
    // The range test must come before the indexing; a list number outside the array gives
    // WdwExakt.
    const auto& gruppe = AktComData3.WdwGruppenWert;
    return gruppe.InRange(n) && gruppe[n].Wert == 2 ? "WdwGruppe" : "WdwExakt";
}

std::string f_OeffnungsSeitenSchluessel(std::int32_t seiten, std::int32_t art) {
    // With one open side kinds 2 and 4 share a picture; from two sides on they differ: three sides
    // give OK_3seitOval for kind 2 and OK_3seit for kind 4.
    if (seiten == 1) return art == 2 || art == 4 ? "OK_1seit" : "";
    if (seiten < 2 || seiten > 4) return {};
    const std::string n = std::to_string(seiten);
    if (art == 2) return "OK_" + n + "seitOval";
    if (art == 4) return "OK_" + n + "seit";
    return {};
}

std::string f_OeffnungsFormSchluessel(std::int32_t form, double a, double b) {
    // Forms 6 and 7 ignore the dimensions. For the others equality is tested first, so OK_Recht2
    // is left for a smaller than b.
    if (form == 6) return "OK_Bogen";
    if (form == 7) return "OK_Korb";
    if (f_Gleich(a, b)) return "OK_Quad";
    return f_Groesser(a, b) ? "OK_Recht1" : "OK_Recht2";
}

namespace {

// The picture of a kind drawn at several angles: 90, 87, 60, 45 or 30 degrees.
std::string NachWinkel(const char* stamm, double winkel) {
    // Replaced before the comparisons, so that the undefined marker takes no part in them.
    if (f_Undefiniert(winkel)) winkel = 90;
    // The limits are exclusive: 88 still gives 87, 80 gives 60, 55 gives 45, and 40 or less gives
    // 30.
    const char* grad = winkel > 88   ? "90"
                       : winkel > 80 ? "87"
                       : winkel > 55 ? "60"
                       : winkel > 40 ? "45"
                                     : "30";
    return std::string(stamm) + grad;
}

} // namespace

std::string f_FormstueckSchluessel(std::int32_t code, double winkel) {
    // Only bends, knees and tees look at the angle: code 2 at 45 degrees gives W_Bog45, while code
    // 22 gives W_SegBog2 at every angle.
    if (code >= 1 && code <= 3) return NachWinkel("W_Bog", winkel);
    if (code == 11) return NachWinkel("W_Knick", winkel);
    if (code >= 21 && code <= 23) return "W_SegBog2";
    if (code >= 24 && code <= 26) return "W_SegBog3";
    if (code >= 27 && code <= 29) return "W_SegBog4";
    if (code >= 45 && code <= 49) return NachWinkel("W_T", winkel);
    switch (code) {
    case 50:
        return "W_RedScharf";
    case 51:
        return "W_RedRund";
    case 53:
        return "W_Red30";
    case 56:
        return "W_Red60";
    case 59:
        return "W_Red90";
    case 70:
    case 80:
        return "W_Offen";
    default:
        break;
    }
    // 70 and 80 have already returned as open ends; gaps in the numbering, such as 52 or 74, end
    // in the empty key.
    if ((code >= 71 && code <= 73) || (code >= 81 && code <= 83)) return "W_Gitter";
    return {};
}

std::string f_ZubehoerKategorieSchluessel(std::int32_t code) {
    // Integer division drops the last digit: 20 to 29 give AKat_WT, while 1 to 9 become 0 and give
    // an empty key.
    switch (code / 10) {
    case 1:
        return "AKat_DA";
    case 2:
        return "AKat_WT";
    case 3:
        return "AKat_AS";
    case 4:
        return "AKat_KP";
    case 5:
        return "AKat_SS";
    default:
        return {};
    }
}

} // namespace ofenix
