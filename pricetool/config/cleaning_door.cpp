/*
 * Turns list positions into hydraulic diameters, checks dimensions against these and couples the
 * two size lists. The functions keep no state; callers convert positions to diameters before
 * calling ReinigungPruefen.
 */
#include "pricetool/config/cleaning_door.h"

#include "platform/rtl/codepage.h"

namespace tarifo {

const rtl::Array<const char*, 1, kOeffnungsGroessen> kReinigungsGroessen = {
    {"140 x 200 mm", "150 x 300 mm", "200 x 300 mm", "80 mm", "100 mm", "113 mm", "120 mm", "130 mm",
     "140 mm", "150 mm", "160 mm", "180 mm", "200 mm"}};

namespace {

// Same order as entries 4 to 13 of kReinigungsGroessen: position 6 reads index 6 - 3 - 1 = 2,
// which is 113.
constexpr double kRund[] = {80, 100, 113, 120, 130, 140, 150, 160, 180, 200};

// Four times the area over the perimeter, shortened: 140 x 200 gives 56000 / 340 = 164.7.
double Rechteck(double a, double b) {
    return 2 * a * b / (a + b);
}

} // namespace

double HydraulischerDurchmesser(int position) {
    switch (position) {
    case 1:
        return Rechteck(140, 200);
    case 2:
        return Rechteck(150, 300);
    case 3:
        return Rechteck(200, 300);
    default:
        break;
    }
    if (position > kTuerGroessen && position <= kOeffnungsGroessen)
        return kRund[position - kTuerGroessen - 1];
    // Any other position, such as 0 for an empty selection, has diameter 0.
    return 0;
}

// The limit for D1 is 2a up to a = 180 and stays at 360 above. For a = 164.7 and b = 80, D1 may
// reach 329.4, D2 160 and L 28.2. With b greater than a the limit for L is negative, so even L = 0
// fails.
TReinigungsBefund ReinigungPruefen(double a, double b, double D1, double D2, double L) {
    if (a > 180) {
        if (D1 > 360) return TReinigungsBefund::D1Verringern;
    } else if (D1 > 2 * a) {
        return TReinigungsBefund::D1VerringernDRA;
    }
    if (D2 > 2 * b) return TReinigungsBefund::D2VerringernDRI;
    if (L > (a - b) / 3) return TReinigungsBefund::LVerringern;
    return TReinigungsBefund::AlleWerteOk;
}

std::string BefundText(TReinigungsBefund befund) {
    switch (befund) {
    case TReinigungsBefund::D1Verringern:
        return "D1 verringern";
    case TReinigungsBefund::D1VerringernDRA:
        return rtl::FromUtf8("D1 verringern oder DRA vergrößern");
    case TReinigungsBefund::D2VerringernDRI:
        return rtl::FromUtf8("D2 verringern oder DRI vergrößern");
    case TReinigungsBefund::LVerringern:
        return rtl::FromUtf8("L, DRI verringern oder DRA vergrößern");
    case TReinigungsBefund::AlleWerteOk:
        break;
    }
    return "Alle Werte sind Ok";
}

int InnenNachAussen(int aussen, int innen) {
    return innen <= kTuerGroessen ? aussen : innen;
}

int AussenNachInnen(int aussen, int innen) {
    return innen <= kTuerGroessen ? innen : aussen;
}

} // namespace tarifo
