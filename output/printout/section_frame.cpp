/*
 * Small helpers that turn table entries, selections and measured values into text and pass them to
 * the line writer, which moves y on. The value-line helpers meet in P_WertZeile, while
 * TStufenSpalten sets out the values of an appliance's load stages in one or two columns.
 */
#include "output/printout/section_frame.h"

#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_table.h"
#include "model/category_texts.h"
#include "model/component_rules.h"
#include "model/remarks.h"
#include "model/value_texts.h"
#include "output/engine/line_writer.h"

namespace ofenix {

namespace {

std::string Fett(std::string_view text) {
    return "[@F+]" + std::string(text);
}

} // namespace

std::string f_Eintrag(int n) {
    // A number outside the table gives an empty text instead of reading past its end.
    return TTextTabelle::InRange(n) ? f_TextEinzahlAusgabe(Tst[n]) : std::string();
}

double f_TextSpalteMm() {
    // Read at the time of the call, so a section that has set its own tab stops gets its own
    // column.
    return DruCtrl.Tabs[1];
}

std::string f_BemerkungDruckText(std::string text) {
    return f_BemerkungLesetext(std::move(text));
}

void P_WertZeile(int& y, std::string_view titel, const std::string& wert) {
    P_AusgabeSpalten1(y, titel, wert, 1, false);
}

void P_MessZeile(int& y, std::string_view titel, const TRealWert& wert) {
    P_WertZeile(y, titel, f_MesswertMitEinheit(wert));
}

// The stage question is settled once here, so heading and rows of one object agree on the columns.
TStufenSpalten::TStufenSpalten(int werz) : werz_(werz), kleinste_(f_WerzMitKleinsterLeistung(werz)) {}

void TStufenSpalten::Kopf(int& y, std::string_view titel) const {
    P_AusgabeSpalten2(y, titel, Fett(f_TextEinzahlAusgabe(f_WaermeerzeugerZusatzText(werz_))),
                      kleinste_ ? Fett(f_Eintrag(1992)) : std::string(), kleinste_ ? 3u : 1u, false);
    P_DruckTrennLinie(y, DruCtrl.Tabs[1], DruCtrl.Tabs[4]);
}

void TStufenSpalten::Zeile(int& y, std::string_view titel, const std::string& nenn,
                           const std::string& klein) const {
    // A cell of a column not shown must not keep the line.
    P_AusgabeSpalten2(y, titel, nenn, kleinste_ ? klein : std::string(), kleinste_ ? 3u : 1u, false);
}

void TStufenSpalten::Messwerte(int& y, std::string_view titel,
                               const rtl::Array<TRealWert, 1, 2>& werte) const {
    // The indices run against the print order: with 20 at index 2 and 6 at index 1 the row shows
    // 20 first, then 6.
    Zeile(y, titel, f_MesswertMitEinheit(werte[2]), f_MesswertMitEinheit(werte[1]));
}

std::string f_HerstellerText(const TAuswahl& hersteller) {
    switch (hersteller.Nr) {
    case 60:
    case 88:
    case 90:
        return "Kovabeton / RM-Beton ";
    default:
        return hersteller.Text;
    }
}

void P_HerstellerTypZeile(int& y, std::string_view hersteller, const TAuswahl& typ) {
    P_WertZeile(y, f_Verkette({f_Eintrag(929), ", ", f_Eintrag(2042)}),
                f_Verkette({hersteller, " ", typ.Text}));
}

} // namespace ofenix
