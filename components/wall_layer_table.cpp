/*
 * Builds the layer list of one chimney section or connecting piece and works out the temperature
 * at each layer boundary. f_WandSchichtenNachweis empties the shared SchichtTabelle, finds the
 * section's construction record and its calculated segment in result block V, then appends the
 * layers from inside to outside. f_SchichtTemperaturen takes that list and treats it as
 * resistances in series between gas and ambient. Valid results must exist before the call, and a
 * false return means that no temperatures were computed.
 */
#include "components/wall_layer_table.h"

#include "common/numbers.h"
#include "common/terminology.h"
#include "common/text_table.h"
#include "components/calculation_variants.h"
#include "components/component_state.h"
#include "components/cross_sections.h"
#include "components/wall_materials.h"
#include "model/calc_data.h"
#include "model/common_data.h"
#include "model/cross_section_geometry.h"
#include "model/element_assignment.h"
#include "model/element_numbering.h"
#include "model/model_services.h"
#include "model/project_record.h"
#include "model/value_list_numbers.h"
#include "platform/rtl/strings.h"

#include <cmath>

namespace ofenix {

namespace {

std::string ListenText(const TAuswahl& wert, std::int32_t liste) {
    const std::int32_t listen[1] = {liste};
    return ModelServices().AuswahlText(wert, listen);
}

// A material text may carry a note in parentheses that the table leaves out.
std::string OhneKlammer(const std::string& text) {
    // rtl::Pos counts from 1 and gives 0 when nothing is found, so p - 1 characters precede the
    // parenthesis and the blank before it is trimmed.
    const int p = rtl::Pos("(", text);
    return p > 0 ? rtl::Trim(rtl::Copy(text, 1, p - 1)) : text;
}

double Dh(int form, double a, double b, double r) {
    return f_HydraulischerDurchmesser(f_QuerschnittsFlaeche(form, a, b, r, 1), f_QuerschnittsUmfang(form, a, b, r));
}

void SchichtAnfuegen(TSchichtT& t, std::string name, double dicke, int art, double wert) {
    ++t.Anzahl;
    t.Name[t.Anzahl] = std::move(name);
    t.Dicke[t.Anzahl] = dicke;
    t.Art[t.Anzahl] = art;
    t.Wert[t.Anzahl] = wert;
}

} // namespace

void P_SchichtTabelleLeeren() {
    SchichtTabelle = TSchichtT{};
    // Kept in K like every temperature of the table.
    SchichtTabelle.TUmg = AktComData0.SchichtTUmg.Wert;
}

bool f_WandSchichtenNachweis(int V, char Kind, int Pos) {
    // Clearing first means that an early return leaves an empty table, not the layers of the
    // section shown before.
    P_SchichtTabelleLeeren();
    if (ErgebnisseGueltig <= 0 || V < 0 || V > SystemeMax) return false;
    int satz, abs, abschnittsArt;
    if (Kind == 'S') {
        satz = f_SManSatz(Pos);
        abs = f_AKIndexScho(Pos);
        abschnittsArt = 2;
    } else if (Kind == 'V') {
        satz = f_VManSatz(Pos);
        abs = f_AKIndexVerb(Pos);
        abschnittsArt = 1;
    } else {
        return false;
    }
    if (!EDaten->AKManE.InRange(satz) || !Abschnitttabelle.InRange(abs)) return false;
    const int g = Abschnitttabelle[abs].Segment[1];
    if (g < 1 || g > SegmenteMax) return false; // the section was not calculated
    const TAKManE& m = EDaten->AKManE[satz];
    const int b = f_AbgasQuerschnittNr(satz);
    const int c = f_AussenQuerschnittNr(satz);
    if (b < 1) return false;

    const TBSegment& seg = static_cast<const TBBloecke&>(BDaten->Block)[V].Seg[g];
    TSchichtT& t = SchichtTabelle;
    t.V = V;
    t.Bedingung = f_VarianteMitBit8B(V);
    // The floor of 4 keeps 1 / alphaI finite in the profile: 2.34 rounds to 2.3 and is raised to
    // 4.
    t.AlphaI = f_Maximum(f_Gerundet(1, seg.AlphaI), 4);
    t.AlphaA = 8;
    t.TGas = f_Gerundet(0, seg.TM[t.Bedingung]);
    t.TUmg = AktComData0.SchichtTUmg.Wert;
    t.Anzahl = 0;

    const bool zwei = f_ZweiQuerschnitte(satz);
    for (int i = b; i <= c; ++i) {
        // The gap lies in front of the last cross-section, so it is appended before that wall's
        // own layers to keep the inside-to-outside order.
        if (zwei && i == c) {
            const int code = m.RiSpaMatE.Nr;
            const double dicke = f_Ringspalt(satz);
            const double Tm = f_AbsMittlereTemperatur(satz);
            if (f_IstDaemmMaterialA(code) || f_IstDaemmMaterialB(code)) {
                SchichtAnfuegen(t, OhneKlammer(ListenText(m.RiSpaMatE, 8540)), dicke, 1,
                                f_Gerundet(2, f_Waermeleitfaehigkeit(code, Tm, dicke)));
            } else {
                const double Di = f_HydraulischerDurchmesserAbs(satz, 1, 1, 0);
                const double Do = f_HydraulischerDurchmesserAbs(satz, 1, 2, 0);
                // The sum refers to the inner diameter Di, so the 0.125 at each gap face is scaled
                // by Di over that face's diameter. With Di 0.2, Do 0.25 and a gap of 0.04 these
                // shares are 0.100 and 0.076.
                const double R =
                    0.125 * Di / Do + f_LuftschichtWiderstand(code, Tm, dicke) + 0.125 * Di / (Do + 2 * dicke);
                SchichtAnfuegen(t, OhneKlammer(ListenText(m.RiSpaMatE, 8540)), dicke, 2, f_Gerundet(3, R));
            }
        }
        if (m.MArt[i].Nr == 1) {
            for (const TSchichtE& s : m.Schicht[i])
                if (s.Mat.Nr >= 0)
                    SchichtAnfuegen(t, ListenText(s.Mat, 8512), f_Gerundet(3, s.Dicke.Wert), 1,
                                    f_Gerundet(2, s.Wlz.Wert));
        } else if (m.MArt[i].Nr == 2 && m.Mantel[i].Bez.Nr >= -1) {
            const TMantelE& mantel = m.Mantel[i];
            SchichtAnfuegen(t,
                            f_TextEinzahl(Tst[2201]) + " (" + ListenText(mantel.Bez, f_MenueCode8510(abschnittsArt)) +
                                ")",
                            f_Gerundet(3, mantel.Dicke.Wert), 2, f_Gerundet(3, mantel.Wdw.Wert));
        }
    }
    return f_SchichtTemperaturen(m.QS[b], t.Anzahl, t.Art, t.T, t.Dicke, t.Wert, t.TUmg, t.TGas, t.AlphaA,
                                 t.AlphaI);
}

// R[p] is the resistance from the gas to the outer face of layer p, referred to the inner surface.
// Temperaturen is written only after the whole chain is known, so a failed call leaves it
// untouched.
bool f_SchichtTemperaturen(const TQuerschnittE& Querschnitt, int n, const rtl::Array<std::int32_t, 1, 13>& Arten,
                           rtl::Array<double, 0, 14>& Temperaturen, const rtl::Array<double, 1, 13>& Dicken,
                           const rtl::Array<double, 1, 13>& Werte, double Tamb, double Tgas, double alphaA,
                           double alphaI) {
    if (n < 0 || n > 13) return false;
    TQuerschnittE q = Querschnitt;
    P_QuerschnittNormieren(q);
    const double y = f_FormBeiwert(q.QForm.Nr);
    const int form = q.QForm.Nr;
    double a = q.QX.Wert, b = q.QY.Wert, r = q.EckenRadius.Wert;
    const double D0 = Dh(form, a, b, r);
    if (!f_Groesser(D0, 0)) return false;

    rtl::Array<double, 0, 14> R;
    R[0] = 1 / alphaI;
    double Dvorher = D0;
    for (int p = 1; p <= n; ++p) {
        // A layer lies on both sides, so 0.03 widens a side from 0.20 to 0.26 but adds 0.03 once
        // to the corner radius.
        a += 2 * Dicken[p];
        b += 2 * Dicken[p];
        r += Dicken[p];
        const double Dp = Dh(form, a, b, r);
        if (Arten[p] == 1) {
            if (!f_Groesser(Dvorher, 0) || !f_Groesser(Dp, 0) || !f_Groesser(Werte[p], 0)) return false;
            R[p] = R[p - 1] + std::log(Dp / Dvorher) * (y * D0 / 2) / Werte[p];
        } else {
            // A given resistance applies at the layer's inner face and is converted to the inner
            // surface: with D0 0.2 and Dvorher 0.25, a value of 0.4 counts as 0.32.
            R[p] = R[p - 1] + (D0 / Dvorher) * Werte[p];
        }
        Dvorher = Dp;
    }
    R[n + 1] = R[n] + (D0 / Dvorher) / alphaA;
    // Each boundary drops by its share of the total resistance: from 473 K gas to 273 K ambient, a
    // share of 0.25 gives 423 K. Row n + 1 has share 1 and gives the ambient temperature.
    for (int p = 0; p <= n + 1; ++p)
        Temperaturen[p] = f_Gerundet(0, Tgas + (R[p] / R[n + 1]) * (Tamb - Tgas));
    return true;
}

} // namespace ofenix
