/*
 * Builds the designation string of a flue section: the name of a standard followed by class parts
 * for temperature, pressure, condensate, corrosion, soot fire and more. A table number, given or
 * derived from the section's material, selects the list of part numbers; each part is turned into
 * a prefix and a value, and the results are joined in table order. Distance and fire resistance
 * depend on each other and are worked out together, leaving message numbers in
 * AbsBezeichnungMeldung when no valid result exists. The small code-to-letter functions at the
 * start can also be used alone.
 */
#include "components/designations.h"

#include "common/digit_helpers.h"
#include "common/numbers.h"
#include "common/text_helpers.h"
#include "components/component_state.h"
#include "components/cross_sections.h"
#include "components/standard_options.h"
#include "components/thermal_resistance.h"
#include "model/category_texts.h"
#include "model/common_data.h"
#include "model/component_rules.h"
#include "model/element_numbering.h"
#include "model/model_services.h"
#include "model/project_record.h"
#include "platform/rtl/first_use.h"

#include <algorithm>
#include <initializer_list>
#include <span>

namespace ofenix {

namespace {

// An index outside the table yields an empty record, so readers need no check; code that writes
// must test the range itself.
const TAKManE& Man(int a) {
    return EDaten->AKManE.InRange(a) ? EDaten->AKManE[a] : rtl::EmptyOnFirstUse<TAKManE>();
}

std::string ListenText(const TAuswahl& wert, std::int32_t liste) {
    return ModelServices().AuswahlText(wert, std::span<const std::int32_t>(&liste, 1));
}

// Codes from 1000 carry the number plus 1000.
int OhneTausend(std::int32_t code) {
    return code >= 1000 ? code - 1000 : code;
}

std::string Ganzzahl(double x) {
    return f_ZahlText(f_Gerundet(0, x));
}

std::string Aufgefuellt(std::string_view text, int breite) {
    return f_LinksAufgefuellt(text, breite, '0');
}

bool Wandstandard(int s) {
    return s == 1 || s == 2 || s == 3;
}

// The numbers are the part numbers of P_BezeichnungTeil, and their order is the order in the
// finished text. The arrays are static because the returned span only points to them. An unknown
// table number gives an empty span and thereby an empty designation.
std::span<const int> KlassenTabelle(int s) {
    static constexpr int wand[] = {1, 2, 5, 6, 4, 8, 7};
    static constexpr int en1856[] = {1, 2, 5, 6, 11, 12, 4};
    static constexpr int en13063[] = {1, 2, 5, 6, 4, 8};
    static constexpr int en14471[] = {1, 2, 3, 5, 6, 4, 13, 14, 15};
    static constexpr int ohne[] = {1, 2, 5};
    switch (s) {
    case 1:
    case 2:
    case 3:
    case -2:
        return wand;
    case 10:
        return en1856;
    case 11:
        return en13063;
    case 12:
        return en14471;
    case -3:
        return ohne;
    default:
        return {};
    }
}

std::string NormName(int s) {
    switch (s) {
    case 1:
        return "EN 1443";
    case 2:
        return "DIN V 18160-1";
    case 3:
        return "EN 15287";
    case 10:
        return "EN 1856";
    case 11:
        return "EN 13063";
    case 12:
        return "EN 14471";
    default:
        return {};
    }
}

// Flue 2 of section a is designated on its own.
bool ZweiterZweigAktiv(int a, int zweig) {
    return zweig == 2 && f_BezeichnungMoeglich(a) && f_Ziffer(Man(a).Kategorie.Nr, 3) >= 6 &&
           f_Ziffer(Man(a).Kategorie.Nr, 3) <= 8 && f_AnzahlQuerschnitte(a) == 2 && f_AbsKlassifizGesamt(a);
}

bool FeuerwiderstandsRegel(int a, int s) {
    return Wandstandard(s) && ZweiterZweigAktiv(a, 2) && f_AbsKlassifizGesamt(a);
}

bool SpaltMaterial(std::int32_t mat) {
    return mat >= 510 && mat <= 539;
}

// Holds one pair of numbers per section, so a later message replaces an earlier one.
void AbsMeldung(int a, std::int32_t nr, std::int32_t nr2) {
    if (!AbsBezeichnungMeldung.InRange(a)) return;
    AbsBezeichnungMeldung[a].Nr = nr;
    AbsBezeichnungMeldung[a].Nr2 = nr2;
}

// The text of a resistance with two decimals and a point: (R rounded, at least 0) + 0.001,
// cut to six characters and the last one dropped.
std::string ZweiDezimalen(double R) {
    // The added 0.001 forces a third decimal, which keeps trailing zeros: 0.4 becomes 0.401 and,
    // with the last character dropped, 0.40.
    std::string t = f_ZahlText(std::max(0.0, f_Gerundet(2, R)) + 0.001);
    std::replace(t.begin(), t.end(), ',', '.');
    if (t.size() > 6) t.resize(6);
    if (!t.empty()) t.pop_back();
    return t;
}

} // namespace

// ---- class letters

std::string f_DruckKlasse(int Code) {
    switch (Code) {
    case 11:
        return "N2";
    case 20:
        return "P1";
    case 21:
        return "P2";
    case 30:
        return "H1";
    case 31:
        return "H2";
    case 32:
        return "H0";
    default:
        // Any code not listed, including an unset one, counts as N1.
        return "N1";
    }
}

std::string f_KondensatKlasse(int Code) {
    return Code == 2 ? "W" : "D";
}

std::string f_KorrosionsKlasse(int Code) {
    if (Code == 1) return "1";
    if (Code == 3) return "3";
    return "2";
}

std::string f_RussbrandKlasse(int Code) {
    return Code == 2 || Code == 3 ? "G" : "O";
}

std::string f_EinbauLage(int Code) {
    switch (Code) {
    case 1:
        return "I";
    case 2:
        return "E";
    case 3:
        return "B";
    default:
        return {};
    }
}

std::string f_BrandverhaltensKlasse(int Code) {
    switch (Code) {
    case 11:
        return "A1";
    case 12:
        return "A2";
    case 20:
        return "B";
    case 30:
        return "C";
    case 40:
        return "D";
    case 50:
        return "E";
    case 60:
        return "F";
    default:
        return {};
    }
}

std::string f_LKlasse(int Code) {
    switch (Code) {
    case 10:
        return "L0";
    case 20:
        return "L";
    case 30:
        return "L1";
    default:
        return {};
    }
}

// Lower end of a range of levels whose upper end comes from f_ObereStufeAusKorrosion. k = 1 with f
// = 1 gives 1 to 3, k = 3 with f = 1 gives 2 to 3, k = 1 with f = 2 gives 1 to 2; k = 3 with f = 2
// gives -1 for both.
int f_UntereStufeAusKorrosion(int k, int f) {
    if ((k == 1 || k == 2) && (f == 1 || f == 2)) return k;
    if (k == 3 && f == 1) return 2;
    return -1;
}

int f_ObereStufeAusKorrosion(int k, int f) {
    if ((k == 1 || k == 2) && f == 2) return 2;
    if ((k == 1 || k == 2 || k == 3) && f == 1) return 3;
    return -1;
}

// ---- class tables

bool f_HatKlassenTabelle(int a) {
    const int art = f_AKArt(a);
    // The kind is used as an index, so values below 1 must be ruled out first.
    return art >= 1 && AktComData0.AlterSystemKlass[art].Nr > 0;
}

bool f_BezeichnungMoeglich(int a) {
    return f_AnlagenNormGewaehlt() && f_AKArt(a) == 2 && f_HatKlassenTabelle(a);
}

// Picks the table by the material of the first layer of the flue-gas cross-section. -3 means that
// the section has no class table, -2 that no specific standard fits.
int f_KlassenTabelleNr(int a) {
    if (!f_HatKlassenTabelle(a)) return -3;
    const int b = f_AbgasQuerschnittNr(a);
    if (b < 1 || b > 2) return -2;
    // Dropping the last digit gives the group: material 205 falls into group 20 and selects table
    // 10.
    const int gruppe = Man(a).Schicht[b][1].Mat.Nr / 10;
    if (gruppe >= 11 && gruppe <= 19) return 12;
    if (gruppe >= 20 && gruppe <= 29) return 10;
    if (gruppe >= 30 && gruppe <= 39) return 11;
    return -2;
}

bool f_KlasseErlaubt(int a, int Teil) {
    const std::span<const int> tabelle = KlassenTabelle(f_KlassenTabelleNr(a));
    return std::find(tabelle.begin(), tabelle.end(), Teil) != tabelle.end();
}

// ---- parts

void P_BezeichnungAbstaende(int a, int s, int& d, int& L) {
    // Delivers the distance d and the fire resistance L, with -1 for none. The entered values are
    // the starting point; they stand unless the fire-resistance rule applies to the section, which
    // then works both out anew.
    const TAKManE& gelesen = Man(a);
    d = OhneTausend(gelesen.XC.Nr);
    L = gelesen.XL.Text.empty() ? -1 : OhneTausend(gelesen.XL.Nr);
    if (!EDaten->AKManE.InRange(a) || !FeuerwiderstandsRegel(a, s)) return;

    TAKManE& man = EDaten->AKManE[a];
    // The record holds kelvin while the limits below are in degrees Celsius.
    const double Tc = f_Gerundet(0, man.Tmax.Wert - 273);
    const std::string buchstabe = f_RussbrandKlasse(man.RussB.Nr);
    // Writes to the project record: an empty text also resets the number, so that a leftover value
    // is not taken for an entry.
    if (man.XXL.Text.empty()) man.XXL.Nr = -1;
    int e = man.XXL.Nr;
    if (e == -1) {
        AbsMeldung(a, 30210, 0);
        L = -1;
        return;
    }
    e = OhneTausend(e);
    // The larger of the two resistances counts; with no own value, -1, and 90 the result is 90.
    L = std::max(L, e);
    // From here on d stays -1 unless one of the rules below allows a distance, and callers see
    // that as no valid result.
    d = -1;

    // The gap helps only if it is wide enough and its material is in the range 510 to 539.
    // Rounding to a tenth of a millimetre keeps tiny calculation errors from deciding.
    auto spaltPasst = [&] {
        return f_GroesserGleich(f_Gerundet(4, f_Ringspalt(a)), f_RingspaltMinimum(a)) &&
               SpaltMaterial(man.RiSpaMatE.Nr);
    };
    // Soot-fire resistant sections depend on the resistance alone: 90 or more gives a distance of
    // 50, less gives only a message.
    if (buchstabe == "G") {
        if (e < 90)
            AbsMeldung(a, 30218, 0);
        else
            d = 50;
        return;
    }
    // Without soot-fire resistance the temperature decides, given a resistance of at least 30. At
    // 160 degrees a suitable gap gives 0 and otherwise 50; at 300 degrees 50 needs the gap, a wall
    // resistance of 0.12 or a resistance of 90. Above 400 degrees there is only a message. The
    // limits must be tested in rising order.
    if (e < 30) {
        AbsMeldung(a, 30216, 0);
    } else if (f_KleinerGleich(Tc, 120)) {
        d = 0;
    } else if (f_KleinerGleich(Tc, 200)) {
        d = spaltPasst() ? 0 : 50;
    } else if (f_KleinerGleich(Tc, 400)) {
        if (spaltPasst() || f_GroesserGleich(f_WandWiderstandAbs(a, f_AussenQuerschnittNr(a), false), 0.12) ||
            e >= 90)
            d = 50;
        else
            AbsMeldung(a, 30212, 30200);
    } else {
        AbsMeldung(a, 30214, 30200);
    }
}

void P_BezeichnungTeilR(int a, int /*s*/, std::string& Praefix, std::string& Wert) {
    Praefix.clear();
    Wert.clear();
    if (!EDaten->AKManE.InRange(a)) return;
    const bool spalt = SpaltMaterial(Man(a).RiSpaMatE.Nr);
    // The combined resistance is asked for unless there are two cross-sections with a gap material
    // between them.
    const bool kombiniert = !spalt || f_AnzahlQuerschnitte(a) == 1;
    double R = Undefiniert, dhAussen = 0, dhAussenInnen = 0, dhInnen = 0;
    P_AbsWaermeDaten(a, kombiniert, R, dhAussen, dhAussenInnen, dhInnen, spalt);
    // An undefined resistance leaves both texts empty, so the part is missing from the designation
    // instead of showing a wrong number.
    if (f_Undefiniert(R)) return;
    Praefix = "R";
    Wert = ZweiDezimalen(R);
}

void P_BezeichnungTeilRussbrand(int a, int s, std::string& Praefix, std::string& Wert) {
    const TAKManE& man = Man(a);
    Praefix = f_RussbrandKlasse(man.RussB.Nr);
    int d = -1, L = -1;
    P_BezeichnungAbstaende(a, s, d, L);
    // A distance of 5 is written 05. The question marks show that a distance was entered but the
    // rules gave none.
    if (d >= 0)
        Wert = Aufgefuellt(std::to_string(d), 2);
    else if (Wandstandard(s) && man.XC.Nr >= 0 && f_AbsKlassifizGesamt(a))
        Wert = "??";
    else
        Wert.clear();
}

void P_BezeichnungTeil(int a, int s, int Teil, std::string& Praefix, std::string& Wert) {
    // The caller reuses the same two strings for each part, so they must be emptied; an empty
    // prefix afterwards means that the part is left out.
    Praefix.clear();
    Wert.clear();
    const TAKManE& man = Man(a);
    switch (Teil) {
    case 1:
        Praefix = "T";
        // 353 K gives 80 and is written T080.
        Wert = Aufgefuellt(Ganzzahl(man.Tmax.Wert - 273), 3);
        break;
    case 2: {
        const std::string text = ListenText(man.NPH, 8130);
        // The list text is split into its first letter and the digit after it; a shorter text
        // gives no part.
        if (text.size() >= 2) {
            Praefix = text.substr(0, 1);
            Wert = text.substr(1, 1);
        }
        break;
    }
    case 3:
        if (man.RussB.Nr >= 0) Praefix = f_RussbrandKlasse(man.RussB.Nr);
        break;
    case 4:
        P_BezeichnungTeilRussbrand(a, s, Praefix, Wert);
        break;
    case 5:
        if (man.FU.Nr >= 0) Praefix = ListenText(man.FU, 8152).substr(0, 1);
        break;
    case 6:
        if (man.Korr.Nr >= 0) {
            Praefix = "K";
            Wert = f_KorrosionsZiffer(man.Korr.Nr);
        }
        break;
    case 7:
        P_BezeichnungTeilR(a, s, Praefix, Wert);
        break;
    case 8: {
        int d = -1, L = -1;
        P_BezeichnungAbstaende(a, s, d, L);
        const bool regel = FeuerwiderstandsRegel(a, s);
        // Under the fire-resistance rule the part also appears without a result, with question
        // marks as its value.
        if (L >= 0 || regel) {
            Praefix = s == 1 ? "EI" : s == 11 ? "" : "L";
            Wert = L >= 0 ? Aufgefuellt(std::to_string(L), 2) : "??";
        }
        break;
    }
    case 11:
        if (man.XV.Nr >= 0) {
            Praefix = "V";
            Wert = man.XV.Nr >= 1 && man.XV.Nr <= 3 ? std::to_string(man.XV.Nr) : "m";
        }
        break;
    case 12:
        if (man.XLMat.Nr >= 0 && man.XLDicke.Nr >= 0) {
            Praefix = "L";
            // Material 6 with thickness 40 gives L06040; the fixed widths keep the two numbers
            // apart.
            Wert =
                Aufgefuellt(std::to_string(man.XLMat.Nr), 2) + Aufgefuellt(std::to_string(man.XLDicke.Nr), 3);
        }
        break;
    case 13:
        if (man.XOrt.Nr >= 0) Praefix = f_EinbauLage(man.XOrt.Nr);
        break;
    case 14:
        if (man.XBrand.Nr >= 0) Praefix = f_BrandverhaltensKlasse(man.XBrand.Nr);
        break;
    case 15:
        if (man.XAussen.Nr >= 0) Praefix = f_LKlasse(man.XAussen.Nr);
        break;
    default:
        break;
    }
}

// ---- designations

std::string P_ProduktBezeichnung(int a, int s) {
    // -999 asks for the table that belongs to the section's own material.
    if (s == -999) s = f_KlassenTabelleNr(a);
    const std::span<const int> tabelle = KlassenTabelle(s);
    if (tabelle.empty()) return {};

    std::string name = NormName(s);
    std::string teile, codewort, praefix, wert;
    for (int teil : tabelle) {
        P_BezeichnungTeil(a, s, teil, praefix, wert);
        // Collects the letters and the corrosion digit in table order, for example W3G. The
        // comparisons further down depend on that order, so moving parts within table 11 would
        // break them.
        if (teil == 3 || teil == 4 || teil == 5) codewort += praefix;
        if (teil == 6) codewort += wert;
        if (praefix.empty()) continue;
        // The corrosion part shows only its digit, though its prefix must be set for it to appear.
        // The heat resistance stands in brackets except under table 1.
        if (teil == 6)
            teile += wert;
        else if (teil == 7 && s != 1)
            teile += "(" + praefix + wert + ")";
        else
            teile += praefix + wert;
        teile += ' ';
    }

    const TAKManE& man = Man(a);
    // This classification value suppresses the name of the standard; the class parts remain.
    if (man.Klassifiz.Nr == 99) name.clear();
    if (!name.empty() && (s == 10 || s == 11 || s == 12)) {
        // A part number stored with a chosen product wins over the ones derived below.
        if (man.KlassifizTeil.Nr > 0 && f_AbsProduktGewaehlt(a)) {
            name += "-" + std::to_string(man.KlassifizTeil.Nr);
        } else if (s == 10) {
            if (f_AKArt(a) == 2)
                name += "-1";
            else
                name += f_AbsProduktGewaehlt(a) ? "-1/2" : "-2";
        } else if (s == 11) {
            // For this standard the part follows from the collected letters. W3G has no name at
            // all, W2O depends on the air supply, and other combinations keep the name without a
            // part number.
            if (codewort == "W3G")
                name.clear();
            else if (codewort == "W2O")
                name += EDaten->KonzepE.Luftversorgung.Nr == 2 ? "-3" : "-2";
            else if (codewort == "D3G")
                name += "-1";
        }
    }

    std::string ergebnis = name.empty() ? teile : name + " - " + teile;
    // Each part was followed by a space; the last one is removed here.
    if (!ergebnis.empty()) ergebnis.pop_back();
    return ergebnis;
}

std::string f_ProduktBezeichnung(int a) {
    return P_ProduktBezeichnung(a, -999);
}

std::string f_KlassNormText(int a) {
    return NormName(f_KlassenTabelleNr(a));
}

std::string f_ProduktBezeichnungNachModus(int a) {
    if (!f_BezeichnungMoeglich(a)) return {};
    // Clears the messages of an earlier run, so that afterwards only those of this designation
    // remain.
    AbsMeldung(a, 0, 0);
    return P_ProduktBezeichnung(a, f_AnlagenNormAktiv() ? 2 : 1);
}

std::string f_WaermewiderstandText(int Eintrag, double R) {
    if (f_Undefiniert(R)) return "?";
    if (f_WdwGruppenwertVerwenden(Eintrag)) {
        TAuswahl klasse;
        klasse.Nr = f_KennzifferAusWdw(f_WdwKlassenTabelle(f_WdwKlassenIndex(R)));
        return ListenText(klasse, 8510);
    }
    // Written in hundredths with at least two digits: 0.12 gives R12 and 0.05 gives R05; negative
    // values are raised to 0.
    const int hundertstel = std::max(0, f_ZuGanzzahl(f_Gerundet(0, R * 100)));
    return "R" + Aufgefuellt(std::to_string(hundertstel), 2);
}

} // namespace ofenix
