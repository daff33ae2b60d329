/*
 * Supplies conductivity, air-layer resistance and roughness for numeric material codes and writes
 * them into the project's wall records. A conductivity comes from a temperature formula for some
 * code groups, from the air-layer resistance for gaps, and from a constant table for the rest. The
 * P_...Setzen procedures work on EDaten and replace a value only if its state word marks it as
 * automatic, so the user's other entries survive. For wall layers they first estimate a
 * temperature from the layer's position and the section's maximum temperature, then look up the
 * conductivity at that temperature.
 */
#include "components/wall_materials.h"

#include "common/flag_words.h"
#include "common/numbers.h"
#include "components/cross_sections.h"
#include "components/thermal_resistance.h"
#include "model/project_record.h"

#include <cmath>

namespace ofenix {

namespace {

// The filling procedures touch only values whose state word has both flags.
bool Automatisch(std::int32_t status) {
    return f_FlagsGesetzt(status, 3);
}

// Temperatures are taken in whole 10 K steps and never below 0 °C.
double KelvinStufe(double T) {
    return f_Maximum(f_KelvinAbgerundet(T, 10), 273);
}

// The argument is in hundreds of kelvin above 273 K, so 473 K enters as 2 and gives about 2.81.
double PotenzT(double t) {
    return t > 0 ? std::pow(t, 1.49) : 0;
}

// Codes handled by a formula or as an air layer in f_Waermeleitfaehigkeit do not get this far. An
// unlisted code yields 0, which f_SchichtTemperaturen rejects as a layer conductivity.
double Konstante(int code) {
    switch (code) {
    case 110: case 111: case 119: case 150: case 151: case 159:
        return 0.19;
    case 120: case 121: case 129: case 130: case 131: case 139: case 561: case 1201:
        return 0.22;
    case 140: case 141: case 149:
        return 0.4;
    case 210: case 211: case 212: case 214: case 219:
        return 58;
    case 213:
        return 30;
    case 220: case 221: case 229: case 240: case 241: case 249:
        return 50;
    case 230: case 231: case 232: case 239:
        return 200;
    case 250:
        return 370;
    case 251:
        return 390;
    case 320: case 321: case 670: case 951: case 955:
        return 0.35;
    case 322:
        return 1.1;
    case 420: case 422: case 442: case 911: case 919: case 920:
        return 0.07;
    case 421: case 901:
        return 0.08;
    case 423: case 541:
        return 0.09;
    case 430:
        return 0.03;
    case 431:
        return 0.02;
    case 432:
        return 0.035;
    case 440: case 443: case 446: case 461:
        return 0.045;
    case 441: case 444: case 540: case 542:
        return 0.06;
    case 445:
        return 0.1;
    case 451:
        return 0.093;
    case 452: case 990:
        return 0.15;
    case 462:
        return 0.055;
    case 550: case 552: case 555: case 830: case 840: case 841: case 930: case 991:
        return 0.17;
    case 551: case 554:
        return 0.16;
    case 553: case 556: case 802: case 984: case 985:
        return 0.2;
    case 560:
        return 0.05;
    case 562: case 630: case 731: case 812:
        return 0.7;
    case 600: case 650:
        return 2.1;
    case 601: case 602: case 603: case 640:
        return 2;
    case 610: case 660: case 952:
        return 0.46;
    case 611:
        return 0.63;
    case 612: case 800: case 810:
        return 0.87;
    case 620:
        return 0.49;
    case 621: case 635:
        return 0.6;
    case 622:
        return 0.73;
    case 632: case 642: case 680: case 690: case 732: case 801: case 850:
        return 1;
    case 633:
        return 1.3;
    case 634: case 730: case 751:
        return 0.5;
    case 636: case 639:
        return 0.52;
    case 637: case 771: case 1303:
        return 0.47;
    case 638:
        return 0.75;
    case 700: case 710: case 722:
        return 0.81;
    case 701: case 711: case 740: case 755:
        return 0.96;
    case 702: case 712:
        return 1.2;
    case 720: case 772: case 1101: case 1403:
        return 0.58;
    case 721: case 753:
        return 0.68;
    case 761:
        return 0.36;
    case 762:
        return 0.39;
    case 763:
        return 0.45;
    case 774:
        return 0.76;
    case 811: case 820:
        return 1.4;
    case 831:
        return 0.081;
    case 832: case 953:
        return 0.23;
    case 902:
        return 0.18;
    case 950: case 954: case 1203: case 1301: case 1401:
        return 0.29;
    case 960: case 961: case 962: case 970:
        return 3.5;
    case 963: case 971:
        return 2.3;
    case 972:
        return 0.93;
    case 981: case 982: case 983:
        return 0.13;
    case 1202:
        return 0.24;
    case 1302:
        return 0.37;
    case 1402:
        return 0.41;
    case 1501:
        return 0.21;
    default:
        return 0;
    }
}

bool Zwischen(int code, int von, int bis) {
    return code >= von && code <= bis;
}

const TAKManE* Bauart(int Abs) {
    return EDaten->AKManE.InRange(Abs) ? &EDaten->AKManE[Abs] : nullptr;
}

} // namespace

bool f_IstLuftschichtMat50(int Code) {
    return Zwischen(Code, 500, 509);
}

bool f_RingspaltMatGruppe51bis53(int Code) {
    return Zwischen(Code, 510, 539);
}

bool f_RingspaltMatGruppe51bis53B(int Code) {
    return Zwischen(Code, 510, 539);
}

// Integer division drops the last digit, so this covers codes 400 to 419, 450 to 469 and 490 to
// 499. The layer table uses both insulation groups to decide whether a gap conducts like a solid
// layer.
bool f_IstDaemmMaterialA(int Code) {
    const int zehner = Code / 10;
    return zehner == 40 || zehner == 41 || zehner == 45 || zehner == 46 || zehner == 49;
}

// Covers codes 430 to 449 and 540 to 569.
bool f_IstDaemmMaterialB(int Code) {
    const int zehner = Code / 10;
    return zehner == 43 || zehner == 44 || zehner == 54 || zehner == 55 || zehner == 56;
}

bool f_RingspaltMat501(int Code) {
    return Code == 501;
}

// Tries the formulas by tens group first, then the air layers, then the constants. Only the air
// layers depend on the thickness s. The temperature is reduced to its 10 K step before use, so
// close temperatures can share one result.
double f_Waermeleitfaehigkeit(int Code, double T, double s) {
    const double Tk = KelvinStufe(T);
    const double t = (Tk - 273) / 100;
    if (Code > 9999) Code = Code / 1000 == 14000 ? 200 : 210;

    double lambda = 0;
    switch (Code / 10) {
    case 10:
        lambda = f_Gerundet(2, 1.03 + 0.17 * t);
        break;
    case 20:
        lambda = f_Gerundet(1, 15 + t);
        break;
    case 30:
    case 31:
        lambda = f_Gerundet(1, 1 + 0.05 * t);
        break;
    case 40:
    case 49:
        // Codes 402 and 403 follow a quadratic in kelvin, the others a power law above 273 K. At
        // 373 K they give 0.044 and 0.045 after rounding.
        if (Code == 402 || Code == 403)
            lambda = 0.0615412 - 0.000239086 * Tk + 5.14286e-7 * Tk * Tk;
        else
            lambda = 0.034 + 0.011 * PotenzT(t);
        lambda = f_Gerundet(3, lambda);
        break;
    case 41:
        lambda = f_Gerundet(3, 0.034 + 0.005 * PotenzT(t));
        break;
    default:
        break;
    }
    if (lambda != 0) return lambda; // a formula applied (an undefined result counts as one)

    switch (Code) {
    case 500:
    case 501:
    case 510:
    case 520:
    case 530: {
        // An air layer gets the conductivity that reproduces its resistance when s is divided by
        // it. Code 500 at 273 K and 0.04 m has R of about 0.197, hence 0.203. A resistance near
        // zero, as for code 501 or zero thickness, returns 999 and avoids the division.
        const double R = f_LuftschichtWiderstand(Code, Tk, s);
        if (R < 0.001) return 999;
        return f_Gerundet(3, s / R);
    }
    default:
        return Konstante(Code);
    }
}

double f_LuftschichtWiderstand(int Code, double T, double s) {
    if (Code == 501) return 0;
    if (Code != 500 && Code != 510 && Code != 520 && Code != 530) return Undefiniert;
    const double Tk = KelvinStufe(T);
    // A negative thickness counts as zero, for which the bracket in the result becomes 1 - 0 - 1
    // and the resistance is 0.
    const double m = s < 0 ? 0 : s;
    double g = 1.227 * std::exp(-0.0065 * Tk);
    double l;
    if (Code == 500) {
        l = 0.375 * Tk + 32.6;
    } else {
        l = 1.125 * Tk + 32.6;
        // The ventilated codes 510, 520 and 530 share one curve, with 0.4 of the factor used for
        // code 500.
        g = 0.4 * g;
    }
    return g * (1 - 1.25 * m - std::exp(-l * m));
}

double f_LeitfaehigkeitAusWiderstand(double s, double R) {
    if (R < 0.001) return 999;
    return s / R;
}

// Single codes are matched before the ranges. Code 670 needs this, as the ranges leave it out and
// it would otherwise fall to the final 0.001. Codes 500 to 549 and 560 to 599 have roughness 0.
double f_RauhigkeitStandard(int Code) {
    switch (Code) {
    case 111: case 121: case 141: case 201: case 232:
        return 0.005;
    case 211: case 221: case 231: case 301: case 670:
        return 0.002;
    case 300: case 302: case 310: case 311:
        return 0.0015;
    default:
        break;
    }
    if (Zwischen(Code, 700, 799)) return 0.005;
    if (Zwischen(Code, 900, 949) || Zwischen(Code, 970, 979)) return 0.002;
    if (Zwischen(Code, 400, 499) || Zwischen(Code, 550, 559) || Zwischen(Code, 600, 669) ||
        Zwischen(Code, 671, 699) || Zwischen(Code, 800, 809) || Zwischen(Code, 950, 969))
        return 0.003;
    if (Zwischen(Code, 500, 549) || Zwischen(Code, 560, 599)) return 0;
    return 0.001;
}

void P_AbsRauhigkeitSetzen(int Abs, int Nr) {
    if (!EDaten->AKManE.InRange(Abs) || Nr < 1 || Nr > 2) return;
    TAKManE& m = EDaten->AKManE[Abs];
    // The first layer of the cross-section decides the roughness. If that slot is empty, its
    // negative code ends at the default of 0.001.
    if (Automatisch(m.IWRauh[Nr].Status)) m.IWRauh[Nr].Wert = f_RauhigkeitStandard(m.Schicht[Nr][1].Mat.Nr);
}

void P_RauhigkeitBereich(int Code, double& Min, double& Max) {
    switch (Code / 100) {
    case 1:
    case 2:
        Min = 0.0005;
        Max = 0.01;
        break;
    case 3:
    case 11:
        Min = 0.005;
        Max = 0.05;
        break;
    case 4:
        if (Zwischen(Code, 410, 429)) {
            Min = 0.0005;
            Max = 0.01;
        } else {
            Min = 0.01;
            Max = 0.1;
        }
        break;
    case 13:
    case 14:
        Min = 0.01;
        Max = 0.1;
        break;
    case 5:
        Min = 0.01;
        Max = 0.2;
        break;
    case 6:
        Min = Code == 660 ? 0.01 : 0.03;
        Max = 0.5;
        break;
    case 7:
        Min = 0.05;
        Max = 0.5;
        break;
    case 8:
    case 15:
        Min = 0.01;
        Max = 0.05;
        break;
    case 9:
        if (Zwischen(Code, 980, 989)) {
            Min = 0.02;
            Max = 0.5;
        } else if (Zwischen(Code, 990, 999)) {
            Min = 0.005;
            Max = 0.1;
        } else {
            Min = 0.05;
            Max = 0.5;
        }
        break;
    case 12:
        Min = 0.05;
        Max = 0.1;
        break;
    default:
        Min = 0.005;
        Max = 0.1;
        break;
    }
}

// The tests build on each other, so the order of the limits matters: 121 still gives 0.01 to 0.1,
// while 122 gives 0.1 to 0.24.
void P_WertebereichNachCode(int Code, double& Min, double& Max) {
    if (Code < 112) {
        Min = 0;
        Max = 0.01;
    } else if (Code <= 121) {
        Min = 0.01;
        Max = 0.1;
    } else if (Code <= 139) {
        Min = 0.1;
        Max = 0.24;
    } else {
        Min = 0.1;
        Max = 0.5;
    }
}

// Codes 110 to 199 give 12, 200 to 299 give 10 and 300 to 399 give 11. Codes 100 to 109 fall
// outside and give 0.
int f_CodeGruppeZuKennung(int Code) {
    const int zehner = Code / 10;
    if (Zwischen(zehner, 11, 19)) return 12;
    if (Zwischen(zehner, 20, 29)) return 10;
    if (Zwischen(zehner, 30, 39)) return 11;
    return 0;
}

double f_AbsMittlereTemperatur(int Abs) {
    const TAKManE* m = Bauart(Abs);
    return m ? (m->Tmax.Wert + 273) / 2 : Undefiniert;
}

double f_SchichtTemperatur(int Abs, int Nr, int i, int n) {
    const TAKManE* m = Bauart(Abs);
    if (!m) return Undefiniert;
    // The share of the temperature difference falls from the inside out and stays clear of both
    // ends. With two layers it is 3/5 for the first and 2/5 for the second, so a single wall at
    // 473 K gets 393 K and 353 K.
    const double e = f_Begrenzt(static_cast<double>(n - i + 2) / (n + 3), 0, 1);
    double Tm = f_Begrenzt(m->Tmax.Wert, 273, 473);
    if (!f_ZweiQuerschnitte(Abs)) return 273 + e * (Tm - 273);
    Tm = 0.8 * Tm;
    // h is the midpoint where the inner cross-section's profile ends and the outer one's begins;
    // each then applies e to its own half.
    const double h = (Tm + 273) / 2;
    if (Nr == 1) return h + e * (Tm - h);
    return 273 + e * (h - 273);
}

int f_AnzahlSchichten(int Abs, int Nr) {
    const TAKManE* m = Bauart(Abs);
    if (!m || Nr < 1 || Nr > 2) return 0;
    int n = 0;
    for (int i = 1; i <= 6; ++i)
        if (m->Schicht[Nr][i].Mat.Nr >= 0) ++n;
    return n;
}

void P_AbsWaermeleitSetzen(int Abs, int Nr) {
    if (!EDaten->AKManE.InRange(Abs) || Nr < 1 || Nr > 2) return;
    TAKManE& m = EDaten->AKManE[Abs];
    if (m.MArt[Nr].Nr == 1) {
        const int n = f_AnzahlSchichten(Abs, Nr);
        int i = 0;
        for (TSchichtE& s : m.Schicht[Nr]) {
            if (s.Mat.Nr < 0) continue;
            // i counts filled slots only, to match n: with slots 1 and 3 filled, slot 3 is layer 2
            // of 2. It also advances for layers whose value is not automatic, because they still
            // take their place in the profile.
            ++i;
            if (Automatisch(s.Wlz.Status))
                s.Wlz.Wert = f_Waermeleitfaehigkeit(s.Mat.Nr, f_SchichtTemperatur(Abs, Nr, i, n), s.Dicke.Wert);
        }
    } else if (m.MArt[Nr].Nr == 2) {
        TMantelE& mantel = m.Mantel[Nr];
        if (Automatisch(mantel.Wdw.Status)) mantel.Wdw.Wert = f_WdwAusKennziffer(mantel.Bez.Nr);
    }
}

void P_ZusatzSchichtWaermeleitSetzen(int Teil) {
    if (!EDaten->SZusSchicht.InRange(Teil)) return;
    // These layers are taken at 273 K, where the formulas reduce to their constant terms, so code
    // 200 gets 15.
    for (TSchichtE& s : EDaten->SZusSchicht[Teil])
        if (Automatisch(s.Wlz.Status)) s.Wlz.Wert = f_Gerundet(2, f_Waermeleitfaehigkeit(s.Mat.Nr, 273, s.Dicke.Wert));
}

} // namespace ofenix
