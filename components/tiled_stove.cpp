/*
 * Sizes a tiled stove from its nominal output: efficiency and storage time give the fuel charge,
 * charge over burn time gives the burning rate, and the rate gives fire area, grate, height and
 * mass flow. P_GrundofenWerteAbleiten stores targets and tolerance bands in the calculation record
 * and replaces a dimension only if it is marked automatic, whereas P_GrundofenVorschlagen
 * overwrites the dimensions with a proposal. The checks and texts at the end compare the project's
 * values with the stored bands, so the derivation has to run before them.
 */
#include "components/tiled_stove.h"

#include "common/numbers.h"
#include "common/text_table.h"
#include "components/flue_gas_properties.h"
#include "components/generator_access.h"
#include "components/heat_generator_defaults.h"
#include "model/calc_data.h"
#include "model/project_record.h"
#include "platform/rtl/first_use.h"

#include <cmath>

namespace ofenix {

namespace {

// A fuel number outside both groups makes burn time, air factor and mass flow Undefiniert.
bool Kohle(int Bst) {
    return Bst == 50 || Bst == 60 || Bst == 70;
}

bool Holz(int Bst) {
    return Bst == 80 || Bst == 81 || Bst == 85;
}

// Recommended ranges in cm: kind 0..2, construction type 10, 20, 30, lower and upper.
constexpr double Bereiche[3][3][2] = {
    {{9, 11}, {10, 12}, {12, 14}},
    {{7.5, 9.5}, {9.5, 11.5}, {11.5, 13.5}},
    {{5, 6}, {5, 8}, {5, 10}},
};

double Bereich(int Bauart, int Art, int Grenze) {
    if (Art < 0 || Art > 2 || (Bauart != 10 && Bauart != 20 && Bauart != 30)) return Undefiniert;
    // Types 10, 20 and 30 map to rows 0 to 2: kind 1 with type 20 gives 9.5 to 11.5. Grenze is not
    // checked and must be 0 or 1.
    return Bereiche[Art][Bauart / 10 - 1][Grenze];
}

TGOBerechnung& Berechnung(int Werz) {
    // Does not check the number; callers test werz::Gueltig first.
    return BDaten->GO[Werz];
}

const TGOBerechnung& BerechnungLesen(int Werz) {
    // An invalid number yields an empty record, so the checks and texts never index outside the
    // array.
    return werz::Gueltig(Werz) ? BDaten->GO[Werz] : rtl::EmptyOnFirstUse<TGOBerechnung>();
}

bool InBand(double x, double min, double max) {
    return f_GroesserGleich(x, min) && f_KleinerGleich(x, max);
}

} // namespace

double f_GrundofenSpeicherdauer(int Bauart) {
    switch (Bauart) {
    case 10: return 5;
    case 20: return 8;
    case 30: return 12;
    default: return Undefiniert;
    }
}

double f_GrundofenTypFaktor(int Bauart, double AbstFRVerkl) {
    double a;
    switch (Bauart) {
    case 10: a = 0.9; break;
    case 20: a = 0.75; break;
    case 30: a = 0.5; break;
    default: return Undefiniert;
    }
    // 1.5 % less per cm of distance to the cladding.
    return f_Gerundet(2, a * (1 - 0.015 * 100 * AbstFRVerkl));
}

double f_GrundofenTemperaturDifferenz(int Bauart) {
    switch (Bauart) {
    case 10: return 65;
    case 20: return 55;
    case 30: return 40;
    default: return Undefiniert;
    }
}

double f_GrundofenAbbranddauer(int Bst) {
    if (Kohle(Bst)) return 1.5;
    if (Holz(Bst)) return 1.4;
    return Undefiniert;
}

double f_GrundofenLuftfaktor(int Bst, int Luftzufuhr) {
    // The air supply code is turned into an index shared by both fuel tables, so their columns
    // must stay in this order. Code 25 gives 2 for coal and 2.8 for wood.
    int i;
    switch (Luftzufuhr) {
    case 10: i = 0; break;
    case 21: i = 1; break;
    case 25: i = 2; break;
    case 29: i = 3; break;
    case 30: i = 4; break;
    default: return Undefiniert;
    }
    static constexpr double kohle[5] = {1.5, 1.7, 2, 2.3, 3.2};
    static constexpr double holz[5] = {2.4, 2.5, 2.8, 3.1, 3.2};
    if (Kohle(Bst)) return kohle[i];
    if (Holz(Bst)) return holz[i];
    return Undefiniert;
}

double f_GrundofenBrennstoffmasse(double QN, double t_S, double Hu, double eta) {
    return f_Gerundet(1, QN * t_S / (Hu * eta));
}

double f_GrundofenHeizwert(int Bst) {
    return f_Heizwert(Bst);
}

double f_GrundofenMassenstrom(int Bst, double L, double B) {
    double k;
    if (Kohle(Bst))
        k = 2.055;
    else if (Holz(Bst))
        k = 1.475;
    else
        return Undefiniert;
    // B is the burning rate here and in the size formulas below, not the charge. Wood with L = 2.8
    // and B = 10 gives 0.001 * (4.13 + 0.5) * 10 = 0.0463.
    return f_Gerundet(4, 0.001 * (k * L + 0.5) * B);
}

double f_GrundofenBrennflaeche(double B) {
    return 0.014 * B;
}

double f_GrundofenRostflaeche(double B) {
    // Half the fire area for the same rate: 0.07 against 0.14 at B = 10.
    return 0.007 * B;
}

double f_GrundofenOberflaeche(double B) {
    return 0.126 * B;
}

double f_GrundofenSFlaeche(bool Glastuer, double B, double A_Glas) {
    return 0.126 * B - 0.7 * (Glastuer ? A_Glas : 0.0);
}

double f_GrundofenHoehe(bool Glastuer, double B, double x, double y, double A_Glas) {
    const double umfang = 2 * (x + y);
    if (!f_Groesser(umfang, 0)) return Undefiniert;
    // Solves the surface balance for the height: floor, ceiling and walls less 0.7 of the glass
    // must equal 0.126 * B. For B = 10 and sides of 0.37 without glass this is (1.26 - 0.2738) /
    // 1.48 = 0.67. Glass therefore makes the chamber higher.
    return (0.126 * B - 2 * x * y + 0.7 * (Glastuer ? A_Glas : 0.0)) / umfang;
}

double f_GrundofenBereichUnten(int Bauart, int Art) {
    return Bereich(Bauart, Art, 0);
}

double f_GrundofenBereichOben(int Bauart, int Art) {
    return Bereich(Bauart, Art, 1);
}

void P_GrundofenBereichText(int Bauart, int Art, std::string& Text) {
    Text = f_ZahlText(f_GrundofenBereichUnten(Bauart, Art)) + " - " + f_ZahlText(f_GrundofenBereichOben(Bauart, Art)) +
           " " + "cm";
}

void P_GrundofenWerteAbleiten(int Werz) {
    if (!werz::Gueltig(Werz)) return;
    TWerzE& w = EDaten->WerzE[Werz];
    TGO& go = w.GO;
    TGOBerechnung& b = Berechnung(Werz);
    const int bst = w.Brennstoff.Nr;
    const bool glas = go.Glastuer.Wert == 2;

    w.QNminAngegeben.Wert = 1; // only the nominal stage exists
    // The efficiency has to be settled first, since both the heat input and the fuel charge divide
    // by it.
    if (werz::Automatisch(w.Eta[2])) w.Eta[2].Wert = f_Gerundet(3, f_WerzWirkungsgradStandard(91, bst, w.QN[2].Wert));
    w.QF[2].Wert = f_Gerundet(1, w.QN[2].Wert / w.Eta[2].Wert);

    b.mBSoll = f_GrundofenBrennstoffmasse(w.QN[2].Wert, f_GrundofenSpeicherdauer(go.Bauart.Nr), f_Heizwert(bst),
                                          w.Eta[2].Wert);
    if (werz::Automatisch(go.mB)) go.mB.Wert = b.mBSoll;
    b.tFSoll = f_GrundofenAbbranddauer(bst);
    if (werz::Automatisch(go.tF)) go.tF.Wert = b.tFSoll;
    // Uses the charge and burn time in the fields, not the targets, so manual entries carry
    // through to all sizes below: 14 / 1.4 = 10.
    b.Abbrandrate = go.mB.Wert / go.tF.Wert;

    b.KFaktor = f_GrundofenTypFaktor(go.Bauart.Nr, go.AbstFRVerkl.Wert);
    b.dTOberflaeche = f_GrundofenTemperaturDifferenz(go.Bauart.Nr);
    b.QFBezogen = f_Gerundet(2, w.QF[2].Wert / b.KFaktor);
    b.AGlasBer = f_Gerundet(4, go.xGlas.Wert * go.yGlas.Wert);

    b.AFRSoll = f_Gerundet(4, f_GrundofenBrennflaeche(b.Abbrandrate));
    // The square is set only when both sides are automatic; one manual side leaves the other
    // untouched as well.
    if (werz::Automatisch(go.xFR) && werz::Automatisch(go.yFR)) {
        const double seite = f_Gerundet(2, std::sqrt(b.AFRSoll));
        go.xFR.Wert = seite;
        go.yFR.Wert = seite;
    }
    // Taken from the rounded sides, so it can differ from the target: 0.14 gives sides of 0.37 and
    // an area of 0.1369, still within the band of 0.126 to 0.154.
    if (werz::Automatisch(go.AFR)) go.AFR.Wert = f_Gerundet(4, go.xFR.Wert * go.yFR.Wert);
    b.AFRMin = f_Gerundet(4, 0.9 * b.AFRSoll);
    b.AFRMax = f_Gerundet(4, 1.1 * b.AFRSoll);

    b.ARoSoll = f_Gerundet(4, f_GrundofenRostflaeche(b.Abbrandrate));
    if (werz::Automatisch(go.ARo)) go.ARo.Wert = b.ARoSoll;
    b.ARoMin = f_Gerundet(4, 0.9 * b.ARoSoll);
    b.ARoMax = f_Gerundet(4, 1.1 * b.ARoSoll);

    // Needs the final sides and the glass area, so it follows both. The band is not symmetrical:
    // 0.67 allows 0.64 to 0.72.
    b.zFRSoll = f_Gerundet(2, f_GrundofenHoehe(glas, b.Abbrandrate, go.xFR.Wert, go.yFR.Wert, b.AGlasBer));
    if (werz::Automatisch(go.zFR)) go.zFR.Wert = b.zFRSoll;
    b.zFRMin = f_Gerundet(2, 0.95 * b.zFRSoll);
    b.zFRMax = f_Gerundet(2, 1.07 * b.zFRSoll);

    b.SFlaeche = f_GrundofenSFlaeche(glas, b.Abbrandrate, b.AGlasBer);
    w.mW[2].Wert = f_GrundofenMassenstrom(bst, f_GrundofenLuftfaktor(bst, go.Luftzufuhr.Nr), b.Abbrandrate);
}

// Keeps the entered charge and fits the chamber to it. The fields are written whether automatic or
// not, and the tolerance bands are not recomputed here.
void P_GrundofenVorschlagen(int Werz) {
    if (!werz::Gueltig(Werz)) return;
    TWerzE& w = EDaten->WerzE[Werz];
    TGO& go = w.GO;
    TGOBerechnung& b = Berechnung(Werz);
    const int bst = w.Brennstoff.Nr;

    b.tFSoll = f_GrundofenAbbranddauer(bst);
    go.tF.Wert = b.tFSoll;
    b.Abbrandrate = go.mB.Wert / go.tF.Wert;
    const double A = f_GrundofenBrennflaeche(b.Abbrandrate);

    // Keep the entered depth-to-width ratio unless it is extreme.
    double s = f_Groesser(go.xFR.Wert, 0) ? go.yFR.Wert / go.xFR.Wert : 1.0;
    if (f_Groesser(s, 2) || f_Kleiner(s, 0.5)) s = 1;
    // J is the depth and A / J the width, which keeps both area and ratio. A = 0.14 and s = 1.5
    // give 0.46 and 0.31.
    const double J = std::sqrt(A * s);
    go.xFR.Wert = f_Gerundet(2, A / J);
    go.yFR.Wert = f_Gerundet(2, J);
    go.AFR.Wert = f_Gerundet(4, go.xFR.Wert * go.yFR.Wert);

    // Works with the glass area already stored, because the pane can be trimmed only once the new
    // width and height are known.
    b.zFRSoll =
        f_Gerundet(2, f_GrundofenHoehe(go.Glastuer.Wert == 2, b.Abbrandrate, go.xFR.Wert, go.yFR.Wert, b.AGlasBer));
    go.zFR.Wert = b.zFRSoll;
    b.ARoSoll = f_Gerundet(4, f_GrundofenRostflaeche(b.Abbrandrate));
    go.ARo.Wert = b.ARoSoll;

    // The pane may not exceed the chamber; its area is then recalculated from the trimmed sides.
    if (f_GroesserGleich(go.xGlas.Wert, go.xFR.Wert)) go.xGlas.Wert = go.xFR.Wert;
    if (f_GroesserGleich(go.yGlas.Wert, go.zFR.Wert)) go.yGlas.Wert = go.zFR.Wert;
    b.AGlasBer = f_Gerundet(4, go.xGlas.Wert * go.yGlas.Wert);
}

bool f_GrundofenBrennflaecheRichtig(int Werz) {
    const TGOBerechnung& b = BerechnungLesen(Werz);
    return InBand(werz::E(Werz).GO.AFR.Wert, b.AFRMin, b.AFRMax);
}

bool f_GrundofenHoeheRichtig(int Werz) {
    const TGOBerechnung& b = BerechnungLesen(Werz);
    return InBand(werz::E(Werz).GO.zFR.Wert, b.zFRMin, b.zFRMax);
}

bool f_GrundofenRostRichtig(int Werz) {
    const TGOBerechnung& b = BerechnungLesen(Werz);
    return InBand(werz::E(Werz).GO.ARo.Wert, b.ARoMin, b.ARoMax);
}

bool f_GrundofenFeuerraumRichtig(int Werz) {
    return f_GrundofenBrennflaecheRichtig(Werz) && f_GrundofenHoeheRichtig(Werz) && f_GrundofenRostRichtig(Werz);
}

void P_GrundofenBrennflaecheText(int Werz, std::string& Text) {
    const TGOBerechnung& b = BerechnungLesen(Werz);
    const double afr = werz::E(Werz).GO.AFR.Wert;
    // Chooses between below, above and within the band. The comparisons are separate from those of
    // InBand, so a change to the limits there has to be repeated in all three text functions.
    Text = Tst[f_Kleiner(afr, b.AFRMin) ? 2272 : f_Groesser(afr, b.AFRMax) ? 2273 : 2275];
}

void P_GrundofenHoeheText(int Werz, std::string& Text) {
    const TGOBerechnung& b = BerechnungLesen(Werz);
    const double zfr = werz::E(Werz).GO.zFR.Wert;
    Text = Tst[f_Kleiner(zfr, b.zFRMin) ? 2276 : f_Groesser(zfr, b.zFRMax) ? 2277 : 2279];
}

void P_GrundofenRostText(int Werz, std::string& Text) {
    const TGOBerechnung& b = BerechnungLesen(Werz);
    const double aro = werz::E(Werz).GO.ARo.Wert;
    Text = Tst[f_Kleiner(aro, b.ARoMin) ? 2280 : f_Groesser(aro, b.ARoMax) ? 2281 : 2282];
}

void P_GrundofenFeuerraumText(int Werz, std::string& Text) {
    Text = Tst[f_GrundofenFeuerraumRichtig(Werz) ? 2286 : 2287];
}

} // namespace ofenix
