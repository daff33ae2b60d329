/*
 * Translates numeric codes and class letters into text keys, abbreviations and group answers, by
 * switch statements and one fuel table searched in both directions. The functions keep no state,
 * so they can be called in any order. The selection-line keys are derived from the plain keys by
 * replacing the prefix, and the later group tests build on the earlier ones, so a change to a base
 * map also changes what is derived from it.
 */
#include "common/code_maps.h"

#include "platform/rtl/strings.h"

namespace ofenix {

// Record 250000 has t = 25 and gives row 4; 990000 gives row 11. Ten-thousands 9 to 19 share row
// 3, and anything outside 9 to 99, negative numbers included, falls to row 12.
int f_DatenDateiNummer(std::int32_t nummer) {
    const std::int32_t t = nummer / 10000;
    if (t >= 9 && t <= 19) return 3;
    if (t >= 20 && t <= 99) return static_cast<int>(t / 10) + 2;
    return 12;
}

// The tens choose the group and, for 30 to 50, the last digit the kind: 43 falls under 40 with
// digit 3 and gives "WKat_KC". Integer division also puts -9 to 9 into group 0, which has no key.
std::string f_WKatSchluessel(std::int32_t code, bool flag) {
    switch ((code / 10) * 10) {
    case 10:
        return code == 16 ? "WKat_MOT" : "WKat_GEBL";
    case 20:
        return code == 26 ? "WKat_MOT" : "WKat_GEBL";
    case 30:
    case 40:
        switch (code % 10) {
        case 1:
            return "WKat_OF";
        case 2:
            return "WKat_KA";
        case 3:
            return "WKat_KC";
        case 4:
            return "WKat_KE";
        default:
            return "WKat_ATM";
        }
    case 50:
        switch (code % 10) {
        case 1:
            return "WKat_OF";
        case 2:
            return "WKat_KA";
        case 3:
            return "WKat_KC";
        case 4:
            return "WKat_KE";
        case 7:
        case 8:
            return "WKat_PH";
        default:
            return "WKat_FB";
        }
    case 60:
    case 70:
        return flag ? "WKat_BW_RSS" : "WKat_BW";
    case 90:
        return code == 91 ? "WKat_KC" : "WKat_FB";
    case 100:
        return "WKat_Tr";
    default:
        return {};
    }
}

// "WKat_KC" becomes "WKatAw_KC"; an empty key contains no prefix and stays empty.
std::string f_WKatAwSchluessel(std::int32_t code, bool flag) {
    return rtl::StringReplace(f_WKatSchluessel(code, flag), "WKat", "WKatAw", rtl::rfIgnoreCase);
}

// Matches whole codes, not tens. Codes 25 and 90 have a letter in Brennstoffe but no key here.
std::string f_BstSchluessel(std::int32_t code) {
    switch (code) {
    case 10:
    case 11:
        return "BST_Oel";
    case 12:
    case 13:
    case 14:
        return "BST_SOel";
    case 15:
        return "BST_BOel";
    case 20:
    case 21:
        return "BST_EGas";
    case 30:
    case 31:
        return "BST_SGas";
    case 40:
        return "BST_FGas";
    case 50:
    case 60:
        return "BST_Kohle";
    case 70:
        return "BST_Braunkohle";
    case 80:
    case 81:
        return "BST_Holz";
    case 85:
        return "BST_Pellets";
    case 86:
        return "BST_Getreide";
    case 101:
        return "BST_Luft1";
    case 102:
        return "BST_Luft2";
    default:
        return {};
    }
}

std::string f_BstAwSchluessel(std::int32_t code) {
    // Ignoring case is essential: the keys begin with "BST", the pattern is "Bst". The result
    // takes the new spelling, so "BST_Oel" becomes "BstAw_Oel".
    return rtl::StringReplace(f_BstSchluessel(code), "Bst", "BstAw", rtl::rfIgnoreCase);
}

namespace {

struct TBrennstoff {
    char buchstabe;
    std::int32_t code;
};

// Each letter and each code occurs once, which keeps the search unambiguous in both directions.
// The entries '1' and '2' are characters, not numbers.
constexpr TBrennstoff Brennstoffe[] = {
    {'\xD6', 10}, {'D', 11}, {'W', 12}, {'B', 15},  {'E', 20},  {'L', 21}, {'M', 25},
    {'S', 30},    {'F', 40}, {'K', 50}, {'T', 60},  {'R', 70},  {'H', 80}, {'Z', 81},
    {'P', 85},    {'G', 86}, {'X', 90}, {'1', 101}, {'2', 102},
};

} // namespace

// The comparison is exact, so a lower-case 'd' gives 0.
std::int32_t f_BrennstoffCode(char buchstabe) {
    for (const TBrennstoff& b : Brennstoffe)
        if (b.buchstabe == buchstabe) return b.code;
    return 0;
}

// Folding loses the variant: 13 gives "W", and "W" read back gives 12.
std::string f_BrennstoffBuchstabe(std::int32_t code) {
    // Several codes share a letter: the variants of extra-light oil and of natural gas.
    switch (code) {
    case 13:
    case 14:
        code = 12;
        break;
    case 31:
        code = 30;
        break;
    default:
        break;
    }
    for (const TBrennstoff& b : Brennstoffe)
        if (b.code == code) return std::string(1, b.buchstabe);
    return {};
}

// Type 41001 leaves 1001 and gives 31001. A negative type ends below 30000, for example -5 at
// 29995, and matches no case in f_SKatSchluessel.
std::int32_t f_SKatCode(std::int32_t typCode) {
    return typCode % 10000 + 30000;
}

std::int32_t f_TypCodeRest(std::int32_t typCode) {
    return typCode % 10000;
}

std::string f_SKatSchluessel(std::int32_t typCode) {
    const char* kuerzel = "";
    switch (f_SKatCode(typCode)) {
    case 30001:
        kuerzel = "R1";
        break;
    case 30002:
        kuerzel = "R2";
        break;
    case 31001:
    case 31002:
    case 32001:
    case 32002:
        kuerzel = "R1xR1";
        break;
    case 36000:
        kuerzel = "S1";
        break;
    case 36001:
    case 37001:
        kuerzel = "S1xR1";
        break;
    case 36002:
        kuerzel = "S1xR2";
        break;
    case 38000:
        kuerzel = "S3";
        break;
    default:
        break;
    }
    // A type without an abbreviation gives the bare prefix "SKat_", so callers cannot test for an
    // empty text.
    return std::string("SKat_") + kuerzel;
}

// Only 'W' and '3' are told apart: "3" with "W" gives "BST_FestFU", two empty texts give "S_FE". A
// lower-case 'w' counts like any other letter as not 'W'.
std::string f_FeuchteKorrosionsSchluessel(std::string_view korrosion, std::string_view feuchte) {
    const char k = korrosion.empty() ? '1' : korrosion[0];
    const char f = feuchte.empty() ? 'D' : feuchte[0];
    if (f == 'W') return k == '3' ? "BST_FestFU" : "S_FU";
    return k == '3' ? "BST_Fest" : "S_FE";
}

// A letter other than H or P ends in the N key, just as an empty class does.
std::string f_DruckSchluessel(std::string_view druckKlasse) {
    const char d = druckKlasse.empty() ? 'N' : druckKlasse[0];
    if (d == 'H') return "S_DruckH";
    if (d == 'P') return "S_DruckP";
    return "S_DruckN";
}

std::string f_LandKuerzel(std::int32_t code) {
    switch (code) {
    case 10:
        return "D";
    case 11:
        return "A";
    case 12:
        return "CH";
    case 20:
        return "GB";
    case 30:
        return "F";
    case 40:
        return "I";
    case 50:
        return "E";
    case 60:
        return "P";
    case 70:
        return "NL";
    case 80:
        return "DK";
    case 90:
        return "S";
    case 100:
        return "N";
    case 110:
        return "FIN";
    case 120:
        return "HU";
    case 130:
        return "PL";
    case 140:
        return "TR";
    case 150:
        return "RUS";
    case 160:
        return "SLK";
    case 170:
        return "SLO";
    case 180:
        return "CZ";
    case 190:
        return "BUK";
    default:
        return {};
    }
}

std::string f_FlaggenName(std::string_view code) {
    // Without this an empty code would give the bare prefix "FLAG_".
    if (code.empty()) return {};
    return "FLAG_" + rtl::AnsiUpperCase(code);
}

// Compares whole codes, unlike the key map: 11 shares the key "WKat_GEBL" with 10 but is not in
// this group.
bool f_WKatGruppeA(std::int32_t code) {
    return code == 10 || code == 20 || code == 60 || code == 70 || code == 100;
}

bool f_WKatGruppeB(std::int32_t code) {
    return code == 16 || code == 26 || code == 80 || code == 91;
}

bool f_WKatNichtGruppeB(std::int32_t code) {
    return !f_WKatGruppeB(code);
}

// Groups A and B share no code, so each code is in exactly one of A, B and C. Unknown codes such
// as 0 or negative ones land in C.
bool f_WKatGruppeC(std::int32_t code) {
    return !f_WKatGruppeA(code) && !f_WKatGruppeB(code);
}

// Cuts across the other groups: 20, 60, 70 and 100 are also in A, while 0, 40 and 50 are in C.
bool f_WKatGruppeD(std::int32_t code) {
    switch (code) {
    case 0:
    case 20:
    case 40:
    case 50:
    case 60:
    case 70:
    case 100:
        return true;
    default:
        return false;
    }
}

bool f_WKatGruppeDWenn(std::int32_t code, bool flag) {
    return flag && f_WKatGruppeD(code);
}

bool f_EndetAuf2Oder4(std::int32_t code) {
    // The remainder of a negative code is negative, so those never match.
    const std::int32_t r = code % 10;
    return r == 2 || r == 4;
}

// Only the last digit decides, not the tens: 42 and 44 match, but so does 62.
bool f_WKatUnterart24(std::int32_t code) {
    return f_EndetAuf2Oder4(code);
}

} // namespace ofenix
