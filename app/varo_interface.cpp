/*
 * Writes the outcome of a calculation into the ini file named by SchnittstellenDatei. f_ExportVaro
 * drives the work: it drops the old result sections, lets one helper per topic read the project
 * record EDaten and write its keys through TVaroSchreiber, and saves the file once at the end.
 * Helpers that find no usable record leave their section out, so a reader meets a missing section
 * instead of old values. The project record and the calculation results must therefore be in place
 * before the export runs.
 */
#include "app/varo_interface.h"

#include "app/app_services.h"
#include "calc/calc_state.h"
#include "common/numbers.h"
#include "components/calculation_variants.h"
#include "components/cross_sections.h"
#include "components/designations.h"
#include "components/expert_assessment.h"
#include "components/section_lengths.h"
#include "model/component_descriptions.h"
#include "model/component_rules.h"
#include "model/element_assignment.h"
#include "model/project_record.h"
#include "model/value_texts.h"
#include "platform/rtl/sysutils.h"
#include "platform/win/inifile.h"

#include <exception>

namespace ofenix {

std::string SchnittstellenDatei;

namespace {

constexpr const char* JaText = "Ja";
constexpr const char* NeinText = "Nein";

const char* JaNein(bool ja) {
    return ja ? JaText : NeinText;
}

// Guards the index before AKManE and AKGeoE are read: 0 to 95 pass, while a negative number or 96
// makes the caller skip what depends on that record.
bool Satz(int s) {
    return s >= 0 && s <= 95;
}

// The flue-gas diameter of construction record s.
std::string AbgasDh(int s) {
    // Only the answer 2 selects the second cross-section; any other falls back to the first, so
    // the index stays 1 or 2.
    const TAKManE& m = EDaten->AKManE[s];
    return f_DhText(m.QS[f_AbgasQuerschnittNr(s) == 2 ? 2 : 1].QX.Wert);
}

std::string ErgebnisText(int ergebnis) {
    return ergebnis < 0 ? "NEG" : ergebnis == 0 ? "ERROR" : "POS";
}

bool Kaskade() {
    const TKonzepE& k = EDaten->KonzepE;
    // The cap bounds the index into AnzWiE at 30; a count of 0 or less skips the loop and gives no
    // cascade.
    const int ebenen = std::min(k.xAnzE.Nr, 30);
    // Only the last two decimal digits count: 102 leaves 2 and makes a cascade, 201 leaves 1 and
    // does not.
    for (int i = 1; i <= ebenen; ++i)
        if (k.AnzWiE[i].Nr % 100 > 1) return true;
    return false;
}

// Remembers the current section, so Abschnitt must come before the first Wert, and later values go
// to the section named last. It holds only a reference to the ini file, which must outlive it.
class TVaroSchreiber {
  public:
    explicit TVaroSchreiber(win::TCustomIniFile& ini) : ini_(ini) {}

    void Abschnitt(const char* name) { abschnitt_ = name; }
    void Wert(const char* schluessel, const std::string& wert) {
        ini_.WriteString(abschnitt_, schluessel, wert);
    }

  private:
    win::TCustomIniFile& ini_;
    std::string abschnitt_;
};

void Konzeption(TVaroSchreiber& w) {
    const TKonzepE& k = EDaten->KonzepE;
    w.Abschnitt("Konzeption");
    w.Wert("ImGebaeude", JaNein(k.LageVerlauf.Nr == 1));
    w.Wert("FA", f_ZahlOderText(k.xAnzE.Nr, "-"));
    w.Wert("Kaskade", JaNein(Kaskade()));
}

void Feuerstaette(TVaroSchreiber& w) {
    const int satz = f_WerzSatz(1);
    // Leaving before Abschnitt keeps the section out of the file altogether when there is no valid
    // record.
    if (!EDaten->WerzE.InRange(satz)) return;
    const TWerzE& e = EDaten->WerzE[satz];
    w.Abschnitt("Feuerstaette_1");
    const int bst = e.Brennstoff.Nr;
    w.Wert("Festbrennstoff",
           JaNein(bst == 50 || bst == 60 || bst == 70 || bst == 80 || bst == 81 || bst == 85 || bst == 86));
    w.Wert("Dh", f_DhText(e.QS[1].QX.Wert));
    const double tw = e.TW[2].Wert;
    // An undefined value is passed on unshifted, because subtracting 273 would destroy the marker
    // that f_Undefiniert recognises. A defined 433 is written as 160.
    w.Wert("TW", f_ZahlText(f_Undefiniert(tw) ? tw : tw - 273));
    w.Wert("PW", f_ZahlText(e.PW[2].Wert));
    // PZW needs valid results. It comes from value A with overpressure and from value B without;
    // when neither case holds, the key is absent.
    if (ErgebnisseGueltig == 0) return;
    if (f_EinzelWerzUeberdruck())
        w.Wert("PZW", f_ZahlText(f_ErgebnisWertA(0, false)));
    else if (f_EinzelWerzOhneUeberdruck())
        w.Wert("PZW", f_ZahlText(f_ErgebnisWertB(0, false)));
}

void Verbindungsstueck(TVaroSchreiber& w) {
    const int s = f_VManSatz(1);
    const int g = f_VGeoSatz(1);
    if (!Satz(s) || !Satz(g)) return;
    w.Abschnitt("VERBINDUNGSSTUECK_1");
    w.Wert("Dh", AbgasDh(s));
    const TAKGeoE& geo = EDaten->AKGeoE[g];
    w.Wert("L", f_ZahlText(geo.L.Wert));
    // Adds up pieces, not entries: two group 1 entries with counts 2 and 1 give 3. Entries of
    // other groups or without a positive count add nothing.
    int formstuecke = 0;
    for (int j = 1; j <= 9; ++j)
        if (geo.Wid[j].Anz.Nr > 0 && f_FormstueckGruppe(geo.Wid[j].Art.Nr) == 1)
            formstuecke += geo.Wid[j].Anz.Nr;
    w.Wert("AnzWid", std::to_string(formstuecke));
}

void Schornstein(TVaroSchreiber& w) {
    const TEDaten& p = *EDaten;
    // Model number and classification come from record 1, while name and diameter come from the
    // record f_SManSatz finds, which may be a different one or none.
    const TAKManE& erster = p.AKManE[1];
    w.Abschnitt("SCHORNSTEIN_1");
    // A model number of -1 means that no model was chosen.
    w.Wert("Sys", erster.Typ.Nr == -1 ? std::string("-") : std::to_string(f_SystemGruppe(erster.Typ.Nr)));
    const int s = f_SManSatz(1);
    w.Wert("Sysname", Satz(s) ? p.AKManE[s].Typ.Text : std::string());
    const bool klass = !erster.XCE.Text.empty();
    w.Wert("Klass", JaNein(klass));
    if (klass) {
        const int dicke = erster.XLDicke.Nr;
        // A negative number gives an empty text; otherwise it is divided by 100 and shown with two
        // decimals, so 50 becomes one half.
        w.Wert("WD", dicke < 0 ? std::string() : rtl::FloatToStrF(dicke / 100.0, rtl::ffFixed, 4, 2));
        const int daemm = erster.XTR.Nr;
        // The stored number 41 is written as 30; other numbers from 0 up go out unchanged.
        w.Wert("Daemm", daemm < 0 ? std::string() : std::to_string(daemm == 41 ? 30 : daemm));
    }
    w.Wert("B", f_ZahlText(p.SBauhoehe.Wert));
    w.Wert("H", f_ZahlText(f_SchornsteinHoeheMitVerlaengerung(0)));
    if (Satz(s)) w.Wert("Dh", AbgasDh(s));
}

void Klassifizierung(TVaroSchreiber& w) {
    const int a = EDaten->E2B.SManEN;
    if (a < 1 || a > 33) return;
    const TAKManE& m = EDaten->AKManE[a];
    const std::string norm = f_KlassNormText(a);
    w.Abschnitt("SystemKlassifizierung");
    // An XCE text of five characters or fewer is passed over in favour of the Zulassungen text.
    w.Wert("Zert", f_ProduktNameText(m.XCE.Text.size() > 5 ? m.XCE.Text : m.Zulassungen.Text, "", ""));
    w.Wert("Norm", norm);
    w.Wert("Klass", f_BezeichnungOhneNorm(f_ProduktBezeichnung(a), false));
    w.Abschnitt("Anlage-Klassifizierung");
    w.Wert("NORM", norm);
    w.Wert("Klass", f_BezeichnungOhneNorm(f_ProduktBezeichnungNachModus(a), true));
    // Both strings serve two calls in turn, so WDW has to be written before the second call fills
    // them again.
    std::string praefix, wert;
    P_BezeichnungTeilR(a, 2, praefix, wert);
    w.Wert("WDW", praefix + wert);
    P_BezeichnungTeilRussbrand(a, 2, praefix, wert);
    w.Wert("Abst", praefix + wert);
}

} // namespace

// Works without the last digit of the model number: 1185 becomes 118 and gives 1170. A number
// without a rule ends on 0 instead, so 1234 gives 1230.
std::int32_t f_SystemGruppe(std::int32_t typ) {
    const std::int32_t g = typ / 10;
    switch (g) {
    case 111:
    case 118:
    case 119:
        return 1170;
    case 201:
    case 211:
    case 811:
        return 2010;
    case 205:
    case 820:
    case 821:
    case 822:
    case 823:
        return 8200;
    case 310:
    case 311:
    case 312:
        return 3100;
    case 401:
        return 4010;
    case 411:
        return 4110;
    case 1201:
    case 1211:
    case 1811:
        return 12010;
    default:
        break;
    }
    // The five-digit families: family, variant 1..n and a last digit of 1 or 2.
    const std::int32_t familie = g / 100, variante = g / 10 % 10, letzte = g % 10;
    if (g >= 10000 && (letzte == 1 || letzte == 2) && variante >= 1) {
        if (familie == 101 && variante <= 5) return 1510;
        if (familie == 102 && variante <= 7) return 8000;
        if (familie == 201 && variante <= 5) return 11510;
    }
    return g * 10;
}

std::string f_DhText(double durchmesser) {
    // The zeros guarantee three decimals: a diameter shown as 0,2 becomes 0,20000, which reads as
    // 200.
    return f_ZahlText(durchmesser) + "0000";
}

std::string f_BezeichnungOhneNorm(std::string_view bezeichnung, bool ohneR) {
    std::string text(bezeichnung);
    // Only the first " - " counts, and without one nothing is removed. With ohneR, "X - T400 N1
    // (R50)" ends as "T400 N1".
    if (const std::size_t p = text.find(" - "); p != std::string::npos) text.erase(0, p + 3);
    if (ohneR) {
        for (std::string_view teil : {" (R", " (TR", " R", " TR"}) {
            if (const std::size_t p = text.find(teil); p != std::string::npos) {
                text.resize(p);
                break;
            }
        }
    }
    return text;
}

bool f_ExportVaro(int ergebnis) {
    if (SchnittstellenDatei.empty()) return false;
    try {
        win::TMemIniFile ini(SchnittstellenDatei);
        // Several keys are written only under conditions, so leftovers of an earlier export would
        // stand beside the new values. "Interface" is not in the list, which keeps its other keys.
        for (const char* abschnitt : {"Konzeption", "Feuerstaette_1", "VERBINDUNGSSTUECK_1", "SCHORNSTEIN_1",
                                      "SystemKlassifizierung", "Anlage-Klassifizierung", "Ergebnis"})
            ini.EraseSection(abschnitt);
        TVaroSchreiber w(ini);
        w.Abschnitt("Interface");
        w.Wert("Aktiv", NeinText);
        Konzeption(w);
        Feuerstaette(w);
        Verbindungsstueck(w);
        Schornstein(w);
        Klassifizierung(w);
        // One reason is enough to turn the procedure from "Norm" to "Gutachten"; the reasons
        // themselves are not exported.
        std::string gruende;
        P_GutachtenGruende(gruende);
        const std::string verfahren = gruende.empty() ? "Norm" : "Gutachten";
        w.Abschnitt("Ergebnis");
        w.Wert("Verfahren", verfahren);
        w.Wert("Ergebnis", ErgebnisText(ergebnis));
        // The price tool reads these from its copy of the file under the chimney's section.
        const TKonzepE& k = EDaten->KonzepE;
        w.Abschnitt("SCHORNSTEIN_1");
        w.Wert("ImGebaeude", JaNein(k.LageVerlauf.Nr == 1));
        w.Wert("Kaskade", JaNein(Kaskade()));
        w.Wert("FA", f_ZahlOderText(k.xAnzE.Nr, "-"));
        w.Wert("Verfahren", verfahren);
        w.Wert("ERGEBNIS", ErgebnisText(ergebnis));
        // The changes exist only in memory until here, so an exception in an earlier step leaves
        // the file on disk as it was.
        ini.UpdateFile();
        return true;
    } catch (const std::exception&) {
        AppServices().EndeProtokoll(1, "Procedure U_Export.f_ExportVaro",
                                    "Fehler beim Schreiben der Ini-Datei");
        return false;
    }
}

} // namespace ofenix
