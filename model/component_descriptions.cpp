/*
 * Builds display texts from the project record and the text table Tst. Small lookups fetch a
 * section, cross-section or heat generator, and the describing functions join the pieces with
 * f_Verkette, which takes texts and separators in turn. Cross-section texts are the base for the
 * flue outlet and section descriptions, and fitting texts are collected into a ";"-list that
 * f_ListeGekuerzt then shortens. Records are read, never changed: where a value must be adjusted
 * for printing, a local copy is used.
 */
#include "model/component_descriptions.h"

#include "common/common_services.h"
#include "common/numbers.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_helpers.h"
#include "common/text_preparation.h"
#include "common/text_table.h"
#include "model/component_rules.h"
#include "model/cross_section_geometry.h"
#include "model/element_assignment.h"
#include "model/model_services.h"
#include "model/project_record.h"
#include "model/shell_services.h"
#include "model/value_texts.h"
#include "platform/rtl/first_use.h"
#include "platform/rtl/strings.h"

#include <algorithm>

namespace ofenix {

namespace {

// The span points at the parameter itself, so it is valid only until this call returns.
std::string AuswahlText(const TAuswahl& wert, std::int32_t liste) {
    return ModelServices().AuswahlText(wert, std::span<const std::int32_t>(&liste, 1));
}

std::string Einzahl(std::string_view eintrag) { return f_TextEinzahl(eintrag); }

std::string InKlammern(std::string_view text) { return f_InKlammern(text, "(", ")"); }

// A section index outside the array yields an empty record instead of an access past the bounds,
// so callers can read fields without a check of their own.
const TAKManE& Abschnitt(int s) {
    return EDaten->AKManE.InRange(s) ? EDaten->AKManE[s] : rtl::EmptyOnFirstUse<TAKManE>();
}

// Both levels are checked: a bad s gives the empty section, and n is then tested against that
// section's own array.
const TQuerschnittE& AbschnittQuerschnitt(int s, int n) {
    const TQuerschnittE& leer = rtl::EmptyOnFirstUse<TQuerschnittE>();
    const TAKManE& a = Abschnitt(s);
    return a.QS.InRange(n) ? a.QS[n] : leer;
}

const TWerzE& Werz(int r) {
    return EDaten->WerzE.InRange(r) ? EDaten->WerzE[r] : rtl::EmptyOnFirstUse<TWerzE>();
}

// Name of a fitting: its list text, or for catalogue fittings the text it carries.
std::string WiderstandName(const TWidE& w, std::int32_t liste) {
    return w.Art.Nr < 1000000 ? AuswahlText(w.Art, liste) : w.Art.Text;
}

// Requires an angle that is not 0 as well as a kind that has one. f_WiderstandText tests the kind
// alone and therefore also prints an angle of 0.
bool MitWinkel(const TWidE& w) {
    return ModelServices().FormstueckMitWinkel(w.Art.Nr) && !f_Gleich(w.Win.Wert, 0);
}

// "T-Stück 90°" names its angle already: the same angle is not written a second time.
bool NenntWinkel(const std::string& name, const TWidE& w) {
    // The number is looked for with the degree sign directly behind it or after one blank. The
    // sign is the single byte B0, so the texts compared here must be in a single-byte encoding,
    // not UTF-8.
    const std::string winkel = f_ZahlText(w.Win.Wert);
    return name.find(winkel + "\xB0") != std::string::npos || name.find(winkel + " \xB0") != std::string::npos;
}

// Pos counts from 1, so cutting to p characters keeps the bracket: "Kessel (A) neu" gives p = 10
// and leaves "Kessel (A)". Trimming comes first, so a bracket at the very end is not followed by a
// blank and nothing is cut. The length test comes after the cut and judges the shortened name.
std::string ProduktName(std::string_view text, std::string_view zweiter, std::string_view dritter, bool kurzErlaubt) {
    const std::string keinWert = Einzahl(Tst[1060]);
    std::string t = rtl::Trim(text);
    if (t.empty()) return keinWert;
    const int p = rtl::Pos(") ", t);
    if (p > 0) t.resize(static_cast<std::size_t>(p));
    if (!kurzErlaubt && t.size() <= 1) return keinWert;
    // The approval label stands in the separator, so it goes with an empty third text.
    const std::string vorZulassung = ". " + Einzahl(Tst[903]) + " ";
    return f_Verkette({t, ". ", zweiter, vorZulassung, dritter});
}

} // namespace

std::string f_QuerschnittText(const TQuerschnittE& q, bool mitForm, bool mitFlaeche) {
    std::string text;
    if (mitForm) {
        // A copy, because the number may be altered for the list lookup: two flues of shape 3 look
        // up 20003. With a count above 4 the plain shape number is used.
        TAuswahl form = q.QForm;
        // Several parallel flues have list entries of their own; a single flue is its shape.
        if (q.QZ.Nr > 1 && q.QZ.Nr <= 4) form.Nr = q.QZ.Nr * 10000 + q.QForm.Nr;
        text = AuswahlText(form, 200);
    }
    // Alternative 1 prints dimensions; any other value prints the area, followed by the side ratio
    // unless that is 1.
    if (q.AlterXY.Nr == 1) {
        // In this customer version a filled nominal-width text replaces the dimensions, and the
        // area is left out even when mitFlaeche is set.
        if (f_IstKundenversion90Text() && !q.NWBez.Text.empty()) {
            text = f_Verkette({text, " ", q.NWBez.Text});
        } else {
            switch (f_AnzahlMasse(q.QForm.Nr)) {
            case 1:
                text = f_Verkette({text, " ", f_MesswertMitEinheit(q.QX)});
                break;
            case 2:
                // The unit is written once, after the second dimension.
                text = f_Verkette({text, " ", f_MesswertText(q.QX) + " x " + f_MesswertMitEinheit(q.QY)});
                break;
            default:
                break;
            }
            if (mitFlaeche) text = f_Verkette({text, " ", InKlammern(f_MesswertMitEinheit(q.QA))});
        }
    } else {
        text = f_Verkette({text, " ", f_MesswertMitEinheit(q.QA)});
        if (!f_Gleich(q.QSV.Wert, 1)) text = f_Verkette({text, " / 1:", f_MesswertMitEinheit(q.QSV)});
    }
    if (q.QForm.Nr == 3 || q.QForm.Nr == 4) text = f_Verkette({text, " ", InKlammern(f_EckradiusText(q, 1))});
    if (q.Gitter.Wert == 2) text = f_Verkette({text, " ", InKlammern(Einzahl(Tst[876]))});
    return text;
}

std::string f_QuerschnittsFormText(std::int32_t form) {
    switch (form) {
    case 1: return Tst[1769];
    case 2: return Tst[1565];
    case 3: return Tst[1660];
    case 4: return Tst[1735];
    case 9: return Tst[1893];
    default: return "?";
    }
}

// The parameter form selects the label, not the shape; the shape comes from q.QForm. Normalising
// works on a copy, so the caller's record keeps the values as entered.
std::string f_EckradiusText(const TQuerschnittE& q, int form) {
    if (q.QForm.Nr != 3 && q.QForm.Nr != 4) return {};
    TQuerschnittE kopie = q;
    P_QuerschnittNormieren(kopie);
    const double radius = kopie.EckenRadius.Wert;
    if (!f_Groesser(radius, 0)) return {};
    const std::string wert = f_AnzeigeWertMitEinheit(1, 2, radius);
    switch (form) {
    case 1: return Einzahl(Tst[601]) + " " + wert;
    case 2: return Einzahl(Tst[600]) + " " + wert;
    default: return wert;
    }
}

std::string f_QuerschnittArtText(const TQuerschnittE& q, int d, int teil) {
    const std::int32_t form = q.QForm.Nr;
    std::string text;
    if (q.AlterXY.Nr == 1) {
        // Shapes 1, 2 and 5 share one caption, 9 has its own, and the others use 1179. The number
        // d is added for 2, 4 and 5 only: shape 4 with d = 2 ends in " 2", while shape 3 gets no
        // number.
        const int index = (form == 1 || form == 2 || form == 5) ? 594 : form == 9 ? 745 : 1179;
        text = f_TextTeil(Tst[index], teil, true);
        if (form == 2 || form == 4 || form == 5) text += " " + std::to_string(d);
    } else if (q.AlterXY.Nr == 2) {
        if (d == 1) text = f_TextTeil(Tst[1662], teil, true);
        if (d == 2) text = f_TextTeil(Tst[1874], teil, true);
    }
    // Stands outside both alternatives, so the addition for several flues also follows an
    // otherwise empty caption.
    if (q.QZ.Nr > 1) text = f_Verkette({text, " ", f_TextTeil(Tst[1028], teil, true)});
    return text;
}

std::string f_AbgasstutzenText(int r) {
    const TWerzE& w = Werz(r);
    // With QSAuto at 2 a fixed text is shown and the stored cross-section is not read.
    if (w.QSAuto.Wert == 2) return Einzahl(Tst[306]);
    return f_QuerschnittText(w.QS[1], true, false);
}

std::string f_AbschnittQuerschnittText(int, int n, int s) {
    return f_QuerschnittText(AbschnittQuerschnitt(s, n), true, false);
}

std::string f_AbschnittQuerschnittText2(int art, int n, int e) {
    // An unknown kind gives -1, which lies below the array's lower bound of 0 and so ends in the
    // empty text. f_AbschnittQuerschnittText has no such exit and would describe an empty record.
    const int s = art == 1 ? f_VManSatz(e) : art == 2 ? f_SManSatz(e) : -1;
    if (!EDaten->AKManE.InRange(s)) return {};
    return f_AbschnittQuerschnittText(0, n, s);
}

std::string f_AbschnittTypText(int s, int n, bool mitMantel) {
    std::string text = ModelServices().QuerschnittIstSchacht(s, n) ? Einzahl(Tst[148]) : Einzahl(Tst[147]);
    const TAKManE& a = Abschnitt(s);
    if (mitMantel && a.MArt.InRange(n) && a.MArt[n].Nr == 1) text += " " + Einzahl(Tst[1805]);
    return text;
}

std::string f_AbschnittBeschreibung(int s, bool fett) {
    const TAKManE& a = Abschnitt(s);
    std::string text = f_Verkette({a.Hersteller.Text, " ", a.Typ.Text});
    // Without a flue-gas cross-section there is nothing to describe after the product.
    const int n = ModelServices().AbgasQuerschnittNr(s);
    if (n == 1 || n == 2) text = f_Verkette({text, ", ", f_AbschnittQuerschnittText(0, n, s)});
    return fett ? f_TextFett(text) : text;
}

std::string f_WaermeerzeugerNamen(int r) {
    const TWerzE& w = Werz(r);
    return f_Verkette({w.Hersteller.Text, " ", w.Typ.Text});
}

std::string f_WaermeerzeugerBeschreibung(int r) {
    const TWerzE& w = Werz(r);
    std::string text;
    // An open fireplace is described by its dimensions, other heat generators by category and
    // output range. The fuel follows in both cases.
    if (f_IstOffenerKamin(r))
        text = f_Verkette({Einzahl(Tst[1528]), " ", InKlammern(Einzahl(Tst[2043])), ", ", f_WaermeerzeugerMasseText(r)});
    else
        text = f_Verkette({AuswahlText(w.Kategorie, 6010), " ", f_WaermeerzeugerBereichText(r)});
    return f_Verkette({text, ", ", Einzahl(Tst[437]) + " " + AuswahlText(w.Brennstoff, 6050)});
}

std::string f_WiderstandText(const TWidE& w, std::int32_t liste) {
    std::string text;
    if (w.Anz.Nr > 1) {
        text = std::to_string(w.Anz.Nr);
        // The next list holds the plural names: a count of 3 with list 8682 reads list 8683. For
        // catalogue fittings this has no effect, since WiderstandName returns their own text.
        ++liste;
    }
    const std::string name = WiderstandName(w, liste);
    text = f_Verkette({text, " ", name});
    if (ModelServices().FormstueckMitWinkel(w.Art.Nr) && !NenntWinkel(name, w))
        text = f_Verkette({text, " ", f_MesswertMitEinheit(w.Win)});
    return text;
}

std::string f_WiderstandElementText(const TWidE& w, std::int32_t liste, bool mitAnzahl) {
    if (w.Anz.Nr <= 0 || w.Art.Nr < 0) return {};
    std::string text;
    if (w.Anz.Nr > 1) {
        // Without mitAnzahl only the number is dropped; the name still comes from the plural list.
        if (mitAnzahl) text = std::to_string(w.Anz.Nr);
        ++liste;
    }
    const std::string name = WiderstandName(w, liste);
    text = f_Verkette({text, " ", name});
    if (MitWinkel(w) && !NenntWinkel(name, w)) text = f_Verkette({text, " ", f_MesswertMitEinheit(w.Win)});
    return text;
}

std::string f_AnschlussWiderstandText(int knoten) {
    const int r = f_KnotenSatz(knoten);
    if (!EDaten->KnoE.InRange(r)) return {};
    const TWidE& w = EDaten->KnoE[r].Wid;
    if (w.Anz.Nr <= 0 || w.Art.Nr < 0) return {};
    // The list depends on the node, so it is asked for here rather than passed in by the caller.
    const std::int32_t liste = ModelServices().AuswahlListe8636(knoten);
    std::string text;
    if (w.Anz.Nr == 1)
        text = AuswahlText(w.Art, liste);
    else
        text = f_Verkette({std::to_string(w.Anz.Nr), " ", AuswahlText(w.Art, liste + 1)});
    if (MitWinkel(w)) text = f_Verkette({text, " ", f_MesswertMitEinheit(w.Win)});
    return text;
}

std::string f_WiderstandListeText(std::span<const TWidE> w, std::int32_t liste, bool mitAnzahl, int erster,
                                  int letzter) {
    // An empty span gives -1, the loop does not run, and the no-value text comes back. Other
    // bounds are clamped: with five fittings, 2 to 9 becomes 2 to 4.
    const int hoechster = static_cast<int>(w.size()) - 1;
    const int von = erster == -1 ? 0 : std::max(erster, 0);
    const int bis = letzter == -1 ? hoechster : std::min(letzter, hoechster);
    std::string text;
    for (int i = von; i <= bis; ++i) {
        const TWidE& f = w[static_cast<std::size_t>(i)];
        // The ";" closes each entry because f_ListeGekuerzt splits there.
        if (f.Anz.Nr > 0 && f.Art.Nr >= 0) text += f_WiderstandElementText(f, liste, mitAnzahl) + ";";
    }
    return f_ListeGekuerzt(text, 2, f_TextKeinWert());
}

std::string f_ListeGekuerzt(std::string_view liste, int maximum, std::string_view standard) {
    std::string rest(liste), feld, text;
    int gezaehlt = 0;
    while (!rest.empty()) {
        P_SchneideFeldAb(rest, ";", feld);
        const std::string eintrag = f_TextEinzahl(feld);
        if (eintrag.size() <= 1) continue;
        // Counting goes on past the maximum, since the count decides on the "...". If
        // f_TextEinzahl leaves the entries as they are, "A1;B;C2;D3" with maximum 2 skips "B",
        // counts three and gives "A1, C2...". With a maximum of 0 nothing is collected and the
        // standard text is returned.
        if (++gezaehlt <= maximum) text = f_Verkette({text, ", ", eintrag});
    }
    if (text.empty()) return std::string(standard);
    if (gezaehlt > maximum) text += "...";
    return text;
}

std::string f_SchichtMaterialText(int s, int n, int k) {
    // Tests the three indexes from the outside in, each before it is used, and serves the entered
    // and the catalogue list alike.
    const auto schicht = [s, n, k](const rtl::Array<TAKManE, 0, 95>& liste) -> const TSchichtE* {
        if (!liste.InRange(s) || !liste[s].Schicht.InRange(n) || !liste[s].Schicht[n].InRange(k)) return nullptr;
        return &liste[s].Schicht[n][k];
    };
    const TSchichtE* eingabe = schicht(EDaten->AKManE);
    if (eingabe == nullptr) return {};
    // Only the entered layer is tested for null; the catalogue access relies on both lists having
    // the same index bounds.
    const TSchichtE* katalog = schicht(EDaten->AKManH);
    // An own entry whose catalogue text is empty falls through to the list text below. The text is
    // copied first because P_TextAufbereiten changes it in place.
    if ((eingabe->Mat.Status & 1) != 0 && !katalog->Mat.Text.empty()) {
        std::string text = katalog->Mat.Text;
        P_TextAufbereiten(text, 1);
        return text;
    }
    return AuswahlText(eingabe->Mat, 8512);
}

std::string f_ErsteSchichtMaterialText(int, int s, int n) {
    return f_SchichtMaterialText(s, n, 1);
}

std::string f_TextMitVorsatz(std::string_view text) {
    const std::string t = rtl::Trim(text);
    if (t.empty()) return {};
    return Einzahl(Tst[369]) + " " + t;
}

std::string f_ZulassungsNummer(std::string_view text) {
    if (!rtl::StartsText("Z-7.", text)) return std::string(text);
    // Two steps: all dots become "-", then "7-" is turned back into "7.". "Z-7.4.1147" passes
    // through "Z-7-4-1147" to "Z-7.4-1147". Texts without the "Z-7." start have already been
    // returned unchanged.
    const std::string striche = rtl::StringReplace(text, ".", "-", rtl::rfReplaceAll);
    return rtl::StringReplace(striche, "7-", "7.", rtl::rfReplaceAll);
}

std::string f_ProduktNameText(std::string_view text, std::string_view zweiter, std::string_view dritter) {
    return ProduktName(text, zweiter, dritter, false);
}

std::string f_ProduktNameText2(std::string_view text, std::string_view zweiter, std::string_view dritter) {
    return ProduktName(text, zweiter, dritter, true);
}

// Both ignore their argument and return the table text as stored, without the f_TextEinzahl step.
std::string f_TstText1608(int) { return Tst[1608]; }
std::string f_TstText200(int) { return Tst[200]; }

} // namespace ofenix
