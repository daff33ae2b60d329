#include "ui/pages/page_services.h"

#include "common/component_descriptions.h"
#include "common/cross_sections.h"
#include "common/text_table.h"
#include "model/cross_section_records.h"
#include "model/shell_services.h"
#include "platform/rtl/strings.h"
#include "ui/framework/field_placement.h"

namespace ofenix {

namespace {

// The shape from the shape list and each dimension the shape has.
void QuerschnittStandard(TzqForm* form, std::int32_t& zeile, TQuerschnittE& q, const TQuerschnittBlock& b) {
    const std::int32_t hilfe[] = {b.Hilfe};
    const TGanzzahlen hilfen{std::span<const std::int32_t>(hilfe)};
    P_AuswahlFeld(form, zeile, b.Spalte, "N.X1", Tst[1663], &q.QForm, 1, 2147483647, hilfen, {200},
                  b.BeiAenderung, {}, {}, "", "", 0, b.Filter, true, {}, 0, false);
    for (int d = 1; d <= f_AnzahlMasse(q.QForm.Nr % 10000); ++d)
        P_ZahlFeld(form, zeile, b.Spalte, "N.R.E", f_QuerschnittArtText(q, d, 1), d == 1 ? &q.QX : &q.QY,
                   b.EmpfMin, b.EmpfMax, b.Min, b.Max, hilfen, hilfen, b.BeiAenderung, {}, {}, "", "", 0, "",
                   true, {}, 0, false);
}

TEingabeSeitenDienste Standard() {
    TEingabeSeitenDienste d;
    d.ProduktInfoZeigen = [](const std::string&, const std::string&) {};
    d.ElementInfoZeigen = [](int, const std::string&) {};
    d.TextVerweiseAufloesen = [](const std::string& text, int) { return rtl::Trim(text); };
    d.HerstellerFilterVorgabe = [] { return std::string(); };
    d.QuerschnittMassBlock = QuerschnittStandard;
    d.WeitereAdressenMoeglich = [] { return !f_IstSonderversion(); };
    d.SchnittstellenArt = [] { return 0; };
    d.MailSenden = [](const std::string&, const std::string&, const std::string&, const std::string&,
                      const std::string&, const std::string&) { return false; };
    d.ZulassungenZeigen = [] {};
    d.AbsNlvZeile = [](TzqForm*, std::int32_t&, std::int32_t, const std::string&, int) {};
    return d;
}

} // namespace

TEingabeSeitenDienste& EingabeSeitenDienste() {
    static TEingabeSeitenDienste dienste = Standard();
    return dienste;
}

void P_EingabeSeitenDiensteStandard() {
    EingabeSeitenDienste() = Standard();
}

} // namespace ofenix
