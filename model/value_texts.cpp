/*
 * Turns stored values into the text the user reads. Single values go from the base unit through
 * the display unit into a number text, with the unit symbol added where asked for. The range texts
 * of heat-generator records all end in `f_WertePaarMitEinheit`, which decides between one value
 * and a pair. The result values ask the common services first whether the project is of the
 * fitting kind. Nothing is stored here; each call reads the current project data.
 */
#include "model/value_texts.h"

#include "common/common_services.h"
#include "common/numbers.h"
#include "common/terminology.h"
#include "common/text_table.h"
#include "model/component_rules.h"
#include "model/element_assignment.h"
#include "model/project_record.h"
#include "model/units.h"
#include "platform/rtl/first_use.h"

namespace ofenix {

namespace {

// A record number outside the array gives an empty record, so the range texts need no check of
// their own.
const TWerzE& Werz(int r) {
    return EDaten->WerzE.InRange(r) ? EDaten->WerzE[r] : rtl::EmptyOnFirstUse<TWerzE>();
}

// Stage 1 stands before the separator and stage 2 after it; when no pair is wanted, stage 2 alone
// is shown.
std::string Stufen(const rtl::Array<TRealWert, 1, 2>& werte, bool gewuenscht) {
    return f_WertePaarMitEinheit(werte[1], werte[2], f_TstText411Klein(), gewuenscht, false);
}

// An open fireplace shows one value even when the record has a smallest output; the output range
// itself does not make this exception.
bool MitStufen(int r) {
    return f_WerzMitKleinsterLeistung(r) && !f_IstOffenerKamin(r);
}

// An undefined value is a marker and must come back unscaled, else later tests would no longer
// recognise it. The factor is that of heat generator 1, whichever result block is read.
double Skaliert(double wert, bool skaliert) {
    if (!skaliert || f_Undefiniert(wert)) return wert;
    return wert * EDaten->WerzE[1].PWXFak.Nr;
}

} // namespace

std::string f_AnzeigeWertMitEinheit(std::uint8_t gruppe, int einheit, double wert) {
    std::string s = f_ZahlText(f_InAnzeigeEinheit(gruppe, einheit, wert));
    s.push_back(' ');
    s += f_EinheitZeichen(gruppe, einheit);
    return s;
}

std::string f_AnzeigeWert(std::uint8_t gruppe, int einheit, double wert) {
    return f_ZahlText(f_InAnzeigeEinheit(gruppe, einheit, wert));
}

std::string f_MesswertText(const TRealWert& wert) {
    return f_ZahlText(f_InAnzeigeEinheit(wert.Gruppe, wert.Einheit, wert.Wert));
}

std::string f_MesswertMitEinheit(const TRealWert& wert) {
    std::string s = f_MesswertText(wert);
    const std::string& zeichen = f_EinheitZeichen(wert.Gruppe, wert.Einheit);
    if (!zeichen.empty()) {
        s.push_back(' ');
        s += zeichen;
    }
    return s;
}

std::string f_MesswertKopieText(const TRealWert& wert) {
    return f_MesswertMitEinheit(wert);
}

std::string f_ZahlAlsText(double wert) {
    return f_ZahlText(wert);
}

std::string f_ZahlTextOhneNull(double wert) {
    if (f_Gleich(f_Betrag(wert), 0)) return {};
    return f_ZahlText(wert);
}

// `erzwungen` only lifts the test of the values; without `gewuenscht` the second value still
// stands alone. With "x" as separator, 5 and 11 give "5 x 11" and the symbol, while 0 and 11 or 11
// and 11 give just 11 with it.
std::string f_WertePaarMitEinheit(const TRealWert& erster, const TRealWert& zweiter, std::string_view trenner,
                                  bool gewuenscht, bool erzwungen) {
    std::string zweiterText = f_MesswertMitEinheit(zweiter);
    const bool verschieden =
        f_Groesser(zweiter.Wert, 0) && f_Groesser(erster.Wert, 0) && f_Ungleich(erster.Wert, zweiter.Wert);
    if (!gewuenscht || !(verschieden || erzwungen)) return zweiterText;
    std::string s = f_MesswertText(erster);
    s.push_back(' ');
    s += trenner;
    s.push_back(' ');
    s += zweiterText;
    return s;
}

std::string f_WaermeerzeugerBereichText(int r) {
    if (!f_WerzQNAnzeigen(r)) return f_TextEinzahl(Tst[1060]);
    return Stufen(Werz(r).QN, f_WerzMitKleinsterLeistung(r));
}

std::string f_WaermeerzeugerBereichText2(int a) {
    return f_WaermeerzeugerBereichText(f_WerzSatz(a));
}

std::string f_WaermeerzeugerMasseText(int r) {
    const TWerzE& w = Werz(r);
    // The width goes into a copy of the height so that both share its display unit.
    TRealWert breite = w.OKOeH;
    breite.Wert = f_QuerschnittHilfsmass(w.OKSeiten.Nr, w.OKBoForm.Nr, w.OKBoA.Wert, w.OKBoB.Wert);
    // Forced, so that a square opening still shows both sides, such as 40 x 40.
    return f_WertePaarMitEinheit(breite, w.OKOeH, "x", true, true);
}

std::string f_WaermeerzeugerMasseText2(int a) {
    return f_WaermeerzeugerMasseText(f_WerzSatz(a));
}

std::string f_WaermeerzeugerBereich1(int r) {
    return Stufen(Werz(r).TW, MitStufen(r));
}
std::string f_WaermeerzeugerBereich2(int r) {
    return Stufen(Werz(r).PWX, MitStufen(r));
}
std::string f_WaermeerzeugerBereich3(int r) {
    return Stufen(Werz(r).RelFeu, MitStufen(r));
}

double f_ErgebnisWertA(int system, bool skaliert) {
    if (!CommonServices().EinzelWerzUeberdruck()) return Undefiniert;
    return Skaliert(CommonServices().ErgebnisWertA(system), skaliert);
}

double f_ErgebnisWertB(int system, bool skaliert) {
    if (!CommonServices().EinzelWerzOhneUeberdruck()) return Undefiniert;
    return Skaliert(CommonServices().ErgebnisWertB(system), skaliert);
}

std::string f_ErgebnisWertAText(int system) {
    // The same test as in `f_ErgebnisWertA`, made first so that the no-value entry appears instead
    // of a formatted undefined number.
    if (!CommonServices().EinzelWerzUeberdruck()) return Tst[1060];
    return f_ZahlAlsText(f_ErgebnisWertA(system, true));
}

std::string f_ErgebnisWertBText(int system) {
    if (!CommonServices().EinzelWerzOhneUeberdruck()) return Tst[1060];
    return f_ZahlAlsText(f_ErgebnisWertB(system, true));
}

} // namespace ofenix
