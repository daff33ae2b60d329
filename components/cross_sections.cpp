/*
 * Answers which cross-sections a flue section has and derives sizes, areas, roughness and the
 * annular gap from the construction records of the project. Existence is read from single digits
 * of the category code; the other queries build on that, finding the flue-gas and the outer
 * cross-section first and then combining their inner sizes with the wall thickness. Nothing is
 * cached, so a changed record shows in the next call. A few routines near the end write to the
 * records themselves, to align flue counts, category digits and corrosion codes.
 */
#include "components/cross_sections.h"

#include "common/code_maps.h"
#include "common/common_services.h"
#include "common/digit_helpers.h"
#include "common/flag_words.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "common/terminology.h"
#include "common/text_table.h"
#include "components/heat_generator_predicates.h"
#include "components/thermal_resistance.h"
#include "components/wall_materials.h"
#include "model/cross_section_geometry.h"
#include "model/element_assignment.h"
#include "model/element_numbering.h"
#include "model/project_record.h"
#include "platform/rtl/strings.h"

#include <algorithm>

namespace ofenix {

namespace {

// Null for an index outside the table; callers test for it and return their own neutral value.
const TAKManE* Bauart(int Abs) {
    return EDaten->AKManE.InRange(Abs) ? &EDaten->AKManE[Abs] : nullptr;
}

bool GueltigeNr(int Nr) {
    return Nr == 1 || Nr == 2;
}

// Units digit: the inner pipe; thousands digit: the outer pipe or shaft.
int KategorieZiffer(int Abs, int Nr) {
    const TAKManE* m = Bauart(Abs);
    if (!m) return 0;
    const int code = m->Kategorie.Nr;
    // Code 6001 gives 1 for the inner pipe and 6 for the outer one; a digit of 0 means that the
    // cross-section does not exist.
    return Nr == 2 ? (code / 1000) % 10 : code % 10;
}

bool IstRundeForm(int form) {
    return form == 1 || form == 3 || form == 9;
}

double Mass(int Abs, int Nr, int Mode, bool groesstes) {
    const TAKManE* m = Bauart(Abs);
    if (!m || !GueltigeNr(Nr)) return 0;
    const TQuerschnittE& q = m->QS[Nr];
    double d = q.QX.Wert;
    // The forms listed in IstRundeForm are described by QX alone; for the others the larger or
    // smaller side counts.
    if (!IstRundeForm(q.QForm.Nr)) d = groesstes ? f_Maximum(q.QX.Wert, q.QY.Wert) : f_Minimum(q.QX.Wert, q.QY.Wert);
    // The wall lies on both sides, hence twice. Additional outer layers are not included here,
    // unlike in the area and perimeter below.
    if (Mode == 2) d += 2 * f_WandDicke(Abs, Nr);
    return d;
}

// Area (flaeche) or perimeter of cross-section Nr, grown by the wall for Mode > 1.
double FlaecheOderUmfang(int Abs, int Nr, int Mode, int Teil, bool flaeche) {
    if (!EDaten->AKManE.InRange(Abs) || !GueltigeNr(Nr)) return 0;
    // A reference to the stored cross-section, not a copy: whatever the normalising changes stays
    // in the project record.
    TQuerschnittE& q = EDaten->AKManE[Abs].QS[Nr];
    P_QuerschnittNormieren(q);
    const int form = q.QForm.Nr;
    double a = q.QX.Wert, b = q.QY.Wert, r = q.EckenRadius.Wert;
    if (Mode > 1) {
        const double t = f_WandDickeMitZusatz(Abs, Nr, Teil);
        a += 2 * t;
        b += 2 * t;
        // Each side grows by two walls but the corner radius by one, so the wall keeps its
        // thickness round the corner.
        r += t;
    }
    const double wert = flaeche ? f_QuerschnittsFlaeche(form, a, b, r, 1) : f_QuerschnittsUmfang(form, a, b, r);
    // The value covers all flues of the cross-section, so a flue count of 0 gives 0.
    return wert * q.QZ.Nr;
}

// Solid fuel needs the larger smallest size, except in connecting pieces.
double KleinsteFreieGroesse(int Abs) {
    return f_AKArt2(Abs) == 1 || f_AbsKeinFestbrennstoff(Abs) ? 0.05 : 0.1;
}

// Sizes for the gap: i is the flue-gas pipe measured outside its wall, o the clear inside of the
// outer cross-section.
struct TSpaltMasse {
    double iMin, iMax, oMin, oMax;
};

bool SpaltMasse(int Abs, TSpaltMasse& s) {
    const int b = f_AbgasQuerschnittNr(Abs);
    const int c = f_AussenQuerschnittNr(Abs);
    s.iMin = f_QuerschnittKleinstesMass(Abs, b, 2);
    s.iMax = f_QuerschnittGroesstesMass(Abs, b, 2);
    s.oMin = f_QuerschnittKleinstesMass(Abs, c, 1);
    s.oMax = f_QuerschnittGroesstesMass(Abs, c, 1);
    return !f_Undefiniert(s.iMin) && !f_Undefiniert(s.iMax) && !f_Undefiniert(s.oMin) && !f_Undefiniert(s.oMax);
}

double Groesster(std::initializer_list<double> werte) {
    // Starts far below any real size so that negative clearances survive; a negative result means
    // the inner pipe does not fit.
    double m = -1e10;
    for (double w : werte)
        if (w > m) m = w;
    return m;
}

double SpaltEinzug(const TSpaltMasse& s) {
    return 0.5 * Groesster({std::min(s.oMax - s.iMax, s.oMin - s.iMin), std::min(s.oMax - s.iMin, s.oMin - s.iMax)});
}

// Two flues side by side need twice their size along one side of the outer cross-section. The four
// cases combine that side with the orientation of the flues. Two flues of 0.1 in 0.15 x 0.3 fail
// across the short side (-0.05) but leave min(0.05, 0.1) along the long one, so the gap is 0.025.
double SpaltZweizug(const TSpaltMasse& s) {
    return 0.5 * Groesster({std::min(s.oMax - s.iMax, s.oMin - 2 * s.iMin), std::min(s.oMax - s.iMin, s.oMin - 2 * s.iMax),
                            std::min(s.oMin - s.iMax, s.oMax - 2 * s.iMin),
                            std::min(s.oMin - s.iMin, s.oMax - 2 * s.iMax)});
}

// Three and four flues are placed like two.
double SpaltDreizug(const TSpaltMasse& s) {
    return SpaltZweizug(s);
}
double SpaltVierzug(const TSpaltMasse& s) {
    return SpaltZweizug(s);
}

// The construction record decides the cross-sections, the section its air-space flag.
int LuftraumArt(int satz, int abs) {
    if (!EDaten->AKManE.InRange(satz)) return -1;
    // Two cross-sections take precedence over the air-space flag, which is read only when there is
    // just one.
    if (f_ZweiQuerschnitte(satz)) return 1;
    if (EDaten->xLRVorhB.InRange(abs) && EDaten->xLRVorhB[abs] == 1) return 2;
    return -1;
}

} // namespace

bool f_HatQuerschnitt(int Abs, int Nr) {
    return GueltigeNr(Nr) && KategorieZiffer(Abs, Nr) > 0;
}

// Also 1 when neither cross-section exists; f_AbgasQuerschnittNr tells that case apart by
// returning 0.
int f_AnzahlQuerschnitte(int Abs) {
    return f_HatQuerschnitt(Abs, 1) && f_HatQuerschnitt(Abs, 2) ? 2 : 1;
}

bool f_ZweiQuerschnitte(int Abs) {
    return f_AnzahlQuerschnitte(Abs) == 2;
}

int f_AbgasQuerschnittNr(int Abs) {
    if (f_HatQuerschnitt(Abs, 1)) return 1;
    if (f_HatQuerschnitt(Abs, 2)) return 2;
    return 0;
}

// Falls back to 1 without checking that the inner pipe exists, so the result can be used as an
// index directly.
int f_AussenQuerschnittNr(int Abs) {
    return f_HatQuerschnitt(Abs, 2) ? 2 : 1;
}

bool f_IstAussenQuerschnittVonZwei(int Abs, int Nr) {
    return f_ZweiQuerschnitte(Abs) && Nr == 2;
}

bool f_QuerschnittIstSchacht(int Abs, int Nr) {
    const int ziffer = KategorieZiffer(Abs, Nr == 2 ? 2 : 1);
    return ziffer >= 6 && ziffer <= 8;
}

bool f_AbsProduktGewaehlt(int Abs) {
    const TAKManE* m = Bauart(Abs);
    return m && m->Hersteller.Nr > 0 && m->Typ.Nr > 0;
}

int f_AbsLuftraumArt(int Abs) {
    return LuftraumArt(Abs, Abs);
}

int f_VerbLuftraumArt(int Pos) {
    return LuftraumArt(f_VManSatz(Pos), f_AKIndexVerb(Pos));
}

int f_SchornsteinLuftraumArt(int Pos) {
    return LuftraumArt(f_SManSatz(Pos), f_AKIndexScho(Pos));
}

int f_AbsKlassifizFuer(int Abs) {
    const TAKManE* m = Bauart(Abs);
    if (!m) return -1;
    // The value 1 counts only with two cross-sections, while 2 is accepted as it stands;
    // everything else becomes -1.
    if (m->KlassifizFuer.Nr == 1 && f_ZweiQuerschnitte(Abs)) return 1;
    if (m->KlassifizFuer.Nr == 2) return 2;
    return -1;
}

bool f_AbsKlassifizGesamt(int Pos) {
    return f_AbsKlassifizFuer(Pos) == 1;
}

bool f_AbsKlassifizFuer2(int Abs) {
    return f_AbsKlassifizFuer(Abs) == 2;
}

bool f_SchornsteinAlleRohrImSchacht() {
    // The clamp keeps the loop within sections 1 to 33. With a count of 0 the loop does not run
    // and the answer is true.
    const int n = std::clamp<int>(EDaten->E2B.SManEN, 0, 33);
    for (int i = 1; i <= n; ++i) {
        const int code = EDaten->AKManE[i].Kategorie.Nr;
        // Needs an inner pipe and an outer digit of 5 or more: 6003 passes, 4003 and 6000 do not.
        if (!(code % 10 > 0 && (code / 1000) % 10 >= 5)) return false;
    }
    return true;
}

bool f_AbsMitZulassung(int Abs) {
    const TAKManE* m = Bauart(Abs);
    if (!m) return false;
    const std::string text = rtl::Trim(m->Zulassungen.Text);
    return text.size() >= 6 && text != f_TextEinzahl(Tst[1060]);
}

bool f_Immer2() {
    return true;
}

double f_QuerschnittKleinstesMass(int Abs, int Nr, int Mode) {
    return Mass(Abs, Nr, Mode, false);
}

double f_QuerschnittGroesstesMass(int Abs, int Nr, int Mode) {
    return Mass(Abs, Nr, Mode, true);
}

double f_WandDicke(int Abs, int Nr) {
    const TAKManE* m = Bauart(Abs);
    if (!m || !GueltigeNr(Nr)) return 0;
    // This construction kind carries one thickness for the whole wall; otherwise the thicknesses
    // of the layers that have a material are added up.
    if (m->MArt[Nr].Nr == 2) return m->Mantel[Nr].Dicke.Wert;
    double d = 0;
    for (const TSchichtE& s : m->Schicht[Nr])
        if (s.Mat.Nr >= 0) d += s.Dicke.Wert;
    return d;
}

int f_ZugZahl(int Abs, int Nr) {
    const TAKManE* m = Bauart(Abs);
    return m && GueltigeNr(Nr) ? m->QS[Nr].QZ.Nr : 0;
}

double f_QuerschnittFlaecheAbs(int Abs, int Nr, int Mode, int Teil) {
    return FlaecheOderUmfang(Abs, Nr, Mode, Teil, true);
}

double f_QuerschnittUmfangAbs(int Abs, int Nr, int Mode, int Teil) {
    return FlaecheOderUmfang(Abs, Nr, Mode, Teil, false);
}

double f_HydraulischerDurchmesserAbs(int Abs, int Nr, int Mode, int Teil) {
    return f_HydraulischerDurchmesser(f_QuerschnittFlaecheAbs(Abs, Nr, Mode, Teil),
                                      f_QuerschnittUmfangAbs(Abs, Nr, Mode, Teil));
}

double f_InnenRauhigkeitAbs(int Abs, int Nr, int Mode) {
    const TAKManE* m = Bauart(Abs);
    if (!m || !GueltigeNr(Nr)) return 0;
    // For the outside of a layered wall, search inwards from layer 6 for the outermost one with a
    // material. Only a layer beyond the first supplies its standard roughness; with one layer or
    // none the stored inner roughness is used.
    if (Mode > 1 && m->MArt[Nr].Nr == 1) {
        int i = 6;
        while (i >= 1 && m->Schicht[Nr][i].Mat.Nr < 0) --i;
        if (i > 1) return f_RauhigkeitStandard(m->Schicht[Nr][i].Mat.Nr);
    }
    return m->IWRauh[Nr].Wert;
}

double f_QuerschnittMinMass(int Abs, int Nr) {
    const TAKManE* m = Bauart(Abs);
    if (!m) return 0;
    if (Nr == f_AbgasQuerschnittNr(Abs)) {
        // A chosen product brings its own lower limit from the catalogue record; a free
        // construction gets the general one.
        if (f_AbsProduktGewaehlt(Abs)) return EDaten->AKManH[Abs].Dmin.Wert;
        return KleinsteFreieGroesse(Abs);
    }
    if (Nr == 2) {
        // If there are elements with a gap, the outer size is limited only by the general minimum.
        // Otherwise it must at least enclose the inner pipe: 0.18 with a wall of 0.03 gives 0.24.
        const std::string mitSpalt = f_AKArt2(Abs) == 1 ? P_VManElementeMitSpalt(Abs) : P_SManElementeMitSpalt(Abs);
        if (!mitSpalt.empty()) return KleinsteFreieGroesse(Abs);
    }
    return m->QS[1].QX.Wert + 2 * f_WandDicke(Abs, 1);
}

double f_QuerschnittMaxMass(int Abs, int Nr) {
    if (Nr == f_AbgasQuerschnittNr(Abs) && f_AbsProduktGewaehlt(Abs)) return EDaten->AKManH[Abs].Dmax.Wert;
    return 1.2;
}

double f_QuerschnittMinMass0() {
    return 0;
}

double f_QuerschnittMaxMass10() {
    return 10;
}

// Returns 0 when there is no gap to speak of (one cross-section, or flue counts outside 1 to 4)
// and the undefined value when the counts do not match or a size is missing. Callers must keep the
// two apart.
double f_Ringspalt(int Abs) {
    if (!f_ZweiQuerschnitte(Abs)) return 0;
    const int d = f_ZugZahl(Abs, f_AbgasQuerschnittNr(Abs));
    const int e = f_ZugZahl(Abs, f_AussenQuerschnittNr(Abs));
    if (e < 1 || e > 4 || d < 1 || d > 4) return 0;
    // A flue count the outer cross-section cannot hold leaves the gap undefined.
    const bool passt = e == 1 || d == e || (e == 2 && d == 4);
    if (!passt) return Undefiniert;
    TSpaltMasse s;
    if (!SpaltMasse(Abs, s)) return Undefiniert;
    if (e == 1) {
        switch (d) {
        case 1: return SpaltEinzug(s);
        case 2: return SpaltZweizug(s);
        case 3: return SpaltDreizug(s);
        default: return SpaltVierzug(s);
        }
    }
    // Four inner flues in two outer ones means two in each. The remaining case has equal counts,
    // so each inner flue sits alone in its outer flue.
    if (e == 2 && d == 4) return SpaltZweizug(s);
    return SpaltEinzug(s);
}

double f_RingspaltMinimum(int Abs) {
    if (!f_ZweiQuerschnitte(Abs)) return 0;
    const TAKManE& m = EDaten->AKManE[Abs];
    const bool varo = CommonServices().IstVaroVersion();
    double r = 0;
    switch (m.RiSpaMatE.Nr) {
    case 520:
    case 530: {
        const int form = m.QS[f_AussenQuerschnittNr(Abs)].QForm.Nr;
        r = form == 3 || form == 4 ? 0.02 : 0.03;
        break;
    }
    case 500:
    case 501:
        r = varo && m.FU.Nr == 2 ? 0.02 : 0.01;
        break;
    default:
        break;
    }
    // This edition allows one millimetre less, 0.029 instead of 0.03; the test keeps a minimum of
    // 0 from turning negative.
    if (varo && f_GroesserGleich(r, 0.001)) r -= 0.001;
    return r;
}

double f_AussenQuerschnittMass(int Abs) {
    if (!f_ZweiQuerschnitte(Abs)) return 0;
    const int d = f_ZugZahl(Abs, f_AbgasQuerschnittNr(Abs));
    const int e = f_ZugZahl(Abs, f_AussenQuerschnittNr(Abs));
    const double g = f_QuerschnittGroesstesMass(Abs, f_AbgasQuerschnittNr(Abs), 2);
    if (e < 1 || e > 4 || d < 1 || d > 4) return 0;
    switch (e) {
    case 1: return d == 1 ? g : 2 * g;
    case 2: return d == 2 ? g : d == 4 ? 2 * g : Undefiniert;
    default: return d == e ? g : Undefiniert;
    }
}

void P_ZugZahlAbgleichen(int Abs, bool Melden) {
    if (!f_ZweiQuerschnitte(Abs)) return;
    TAKManE& m = EDaten->AKManE[Abs];
    TQuerschnittE& innen = m.QS[f_AbgasQuerschnittNr(Abs)];
    TQuerschnittE& aussen = m.QS[f_AussenQuerschnittNr(Abs)];
    const int d = innen.QZ.Nr;
    int e = aussen.QZ.Nr;
    // One outer flue takes any inner count and two take 2 or 4; three and four need the same count
    // inside.
    const bool passt = !((e == 2 && (d == 1 || d == 3)) || (e == 3 && (d == 1 || d == 2 || d == 4)) ||
                         (e == 4 && (d == 1 || d == 2 || d == 3)));
    bool melden = false;
    if (f_AbsProduktGewaehlt(Abs) && f_FlagsGesetzt(aussen.QX.Status, 1 | 4)) {
        melden = e != d;
        e = d;
    } else if (!passt) {
        melden = true;
        e = d;
    }
    // Must come before the new count is stored, because the message shows the old outer count
    // beside the inner one.
    if (melden && Melden) {
        const std::string innenText = f_ZahlOderText(d, "-");
        const std::string aussenText = f_ZahlOderText(aussen.QZ.Nr, "-");
        P_MeldungNrVorbereiten(MeldungAchtung, Tst[1302], 21084, {innenText, aussenText});
    }
    aussen.QZ.Nr = e;
    // The ten-thousands part of the form code repeats the flue count and has to follow it: 10003
    // with two flues becomes 20003.
    aussen.QFormX.Nr = aussen.QFormX.Nr % 10000 + e * 10000;
}

void f_AbsFormKennung(int Abs, int Nr, TListenNummern& Liste) {
    Liste.fill(0);
    const TAKManE* m = Bauart(Abs);
    if (!m) return;
    // A chosen product names its own catalogue list. The outer one of two cross-sections is not
    // covered by it and takes a general list by form.
    if (f_AbsProduktGewaehlt(Abs) && !f_IstAussenQuerschnittVonZwei(Abs, Nr)) {
        Liste[0] = EDaten->AKManH[Abs].DANr.Nr;
        return;
    }
    const int form = GueltigeNr(Nr) ? m->QS[Nr].QForm.Nr % 10 : 0;
    Liste[0] = form == 3 || form == 4 ? 90002 : 90001;
}

// Merges the category digits of Code into Ziel and tells whether the number changed. With a units
// digit of 0 the old digits are dropped and only the thousands digit is taken, so 6012 with 7000
// gives 7000. Otherwise only the non-zero digits of Code overwrite.
bool f_KategorieZiffernUebernehmen(TAuswahl& Ziel, int Code) {
    std::int32_t z = Ziel.Nr;
    const std::int32_t vorher = z;
    if (f_Ziffer(Code, 0) == 0) {
        for (int stelle = 0; stelle <= 3; ++stelle)
            P_ZifferSetzen(z, stelle, 0);
        P_ZifferSetzen(z, 3, f_Ziffer(Code, 3));
    } else {
        for (int stelle = 0; stelle <= 3; ++stelle)
            if (const int ziffer = f_Ziffer(Code, stelle); ziffer != 0) P_ZifferSetzen(z, stelle, ziffer);
    }
    // A thousands digit of 9 stands for removing the outer cross-section: 6012 with 9003 first
    // gives 9013 and then 13.
    if (f_Ziffer(z, 3) == 9) P_ZifferSetzen(z, 3, 0);
    Ziel.Nr = z;
    return z != vorher;
}

void P_AuswahlKategorieKopie(const TAuswahl& Quelle, TAuswahl& Ziel) {
    Ziel = Quelle;
    // Everything else is copied unchanged; only the number is translated, so this must follow the
    // assignment.
    Ziel.Nr = f_SKatCode(Quelle.Nr);
}

void P_AbsKorrosionAbgleichen(int Abs) {
    if (!EDaten->AKManE.InRange(Abs)) return;
    // Both records of the section are treated alike. Code 2 together with the pellet value 2
    // becomes 12, and an existing 12 is kept. Other codes shrink to their units digit, so 21
    // becomes 1, while -1 stays -1.
    for (TAKManE* m : {&EDaten->AKManH[Abs], &EDaten->AKManE[Abs]}) {
        if (m->Korr.Nr == 2 && m->FUPellets.Nr == 2)
            m->Korr.Nr = 12;
        else if (m->Korr.Nr != 12)
            m->Korr.Nr = m->Korr.Nr % 10;
    }
}

} // namespace ofenix
