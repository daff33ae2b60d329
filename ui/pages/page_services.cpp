/*
 * Supplies the defaults of the service table through which the input pages reach functions owned
 * elsewhere. The table is one shared object, created with its defaults at the first access. Owners
 * replace single entries through the returned reference, and a reset puts the defaults back over
 * whatever was installed. Some defaults do nothing or return a fixed answer, others build input
 * fields or keep split lengths and counts of the project record consistent.
 */
#include "ui/pages/page_services.h"

#include "common/numbers.h"
#include "common/text_table.h"
#include "model/component_descriptions.h"
#include "model/cross_section_geometry.h"
#include "model/cross_section_records.h"
#include "model/project_record.h"
#include "model/shell_services.h"
#include "platform/rtl/strings.h"
#include "ui/framework/field_placement.h"
#include "ui/framework/layout_kit.h"
#include "ui/pages/section_inputs.h"

#include <algorithm>
#include <limits>

namespace ofenix {

namespace {

// The shape from the shape list and each dimension the shape has.
void QuerschnittStandard(TzqForm* form, std::int32_t& zeile, TQuerschnittE& q, const TQuerschnittBlock& b) {
    const std::int32_t hilfe[] = {b.Hilfe};
    const TGanzzahlen hilfen{std::span<const std::int32_t>(hilfe)};
    P_AuswahlFeld(form, zeile, b.Spalte, "N.X1", Tst[1663], &q.QForm, 1, 2147483647, hilfen, {200},
                  b.BeiAenderung, {}, {}, "", "", 0, b.Filter, true, {}, 0, false);
    // The last four digits of the shape number decide how many dimensions are asked: 10002 % 10000
    // = 2 gives two fields, the first into QX, the second into QY. The shape field must come
    // first, because its number is read here.
    for (int d = 1; d <= f_AnzahlMasse(q.QForm.Nr % 10000); ++d)
        P_ZahlFeld(form, zeile, b.Spalte, "N.R.E", f_QuerschnittArtText(q, d, 1), d == 1 ? &q.QX : &q.QY,
                   b.EmpfMin, b.EmpfMax, b.Min, b.Max, hilfen, hilfen, b.BeiAenderung, {}, {}, "", "", 0, "",
                   true, {}, 0, false);
}

// Both blocks are the free cross-section group with the page's limits.
void FreierQuerschnitt(TzqForm* form, std::int32_t& zeile, TQuerschnittE& q, const TOeffnungsBlock& b) {
    const auto& v = b.Seitenverhaeltnis;
    const auto& f = b.Flaechen;
    // The block holds maximum, minimum, recommended maximum, recommended minimum; the call takes
    // them from the back, so the recommended minimum goes first and the maximum last.
    P_FreierQuerschnittFelder(form, zeile, b.Spalte, q, f[3], f[2], f[1], f[0], v[3], v[2], v[1], v[0],
                              b.BeiAenderung, b.MehrzuegigErlaubt, b.F5Eingabeart);
}

// Each fitting's kind with its angle and coefficient from the list, and its count.
void FormstueckeStandard(TzqForm* form, std::int32_t& zeile, rtl::Array<TWidE, 1, 9>& w,
                         const TFormstueckTabelle& t) {
    P_FetterText(form, zeile, t.Spalte, t.Bezeichnung, true);
    // The bounds are cut to the array's 1..9, so 0 to 12 becomes 1 to 9. If the first exceeds the
    // last, only the caption appears.
    for (int j = std::max(t.Erster, 1); j <= std::min(t.Letzter, 9); ++j) {
        TWidE& f = w[j];
        P_AuswahlFeld(form, zeile, t.Spalte, "N.X1", Tst[230], &f.Art, -1,
                      std::numeric_limits<std::int32_t>::max(), {}, {t.Liste}, t.BeiAenderung, {}, {}, "", "",
                      0, "", true, {&f.Win, &f.Zeta}, j, false);
        // A kind chosen counts once until the count says otherwise.
        if (f.Art.Nr >= 0 && f.Anz.Nr < 1) f.Anz.Nr = 1;
        P_AuswahlFeld(form, zeile, t.Spalte, "N.4", Tst[215], &f.Anz, 1, 100, {}, {100}, t.BeiAenderung, {},
                      {}, "", "", 0, "", f.Art.Nr >= 0, {}, j, false);
    }
}

// Each std::function entry gets a callable, even an empty one, because calling an unset
// std::function throws.
TEingabeSeitenDienste Standard() {
    TEingabeSeitenDienste d;
    d.ProduktInfoZeigen = [](const std::string&, const std::string&) {};
    d.SchoInfoZeigen = [](const std::array<std::string, 8>&, const std::string&, int, int) {};
    d.ElementInfoZeigen = [](int, const std::string&) {};
    d.TextVerweiseAufloesen = [](const std::string& text, int) { return rtl::Trim(text); };
    d.HerstellerFilterVorgabe = [] { return std::string(); };
    d.QuerschnittMassBlock = QuerschnittStandard;
    d.OeffnungQuerschnittBlock = FreierQuerschnitt;
    d.LKanQuerschnittBlock = FreierQuerschnitt;
    d.FormstueckTabelle = FormstueckeStandard;
    d.WeitereAdressenMoeglich = [] { return !f_IstSonderversion(); };
    d.SchnittstellenArt = [] { return 0; };
    d.ErweiterterModusKnoten = [] { return false; };
    d.MailSenden = [](const std::string&, const std::string&, const std::string&, const std::string&,
                      const std::string&, const std::string&) { return false; };
    d.ZulassungenZeigen = [] {};
    d.AbsNlvZeile = [](TzqForm*, std::int32_t&, std::int32_t, const std::string&, int) {};
    d.ZubehoerListeNr = [](int slot) -> std::int32_t { return slot <= 4 ? 8630 : slot <= 8 ? 8632 : 8634; };
    // The second letter names the part that is kept, cut to the whole; the other part takes the
    // rest. With a height of 5 and "HN" with 2 after the device, 3 go before it. Without 'N' the
    // part before is kept, so "H" with a whole of 5 and 3 before gives 2 after.
    d.AbsNlvTeileAbgleichen = [](int abs, const std::string& was) {
        if (!EDaten->AKGeoE.InRange(abs)) return;
        TAKGeoE& g = EDaten->AKGeoE[abs];
        const bool hoehe = !was.empty() && was[0] == 'H';
        const double ganz = hoehe ? g.HX.Wert : g.L.Wert;
        TRealWert& vor = hoehe ? g.HXvorNLV : g.LvorNLV;
        TRealWert& nach = hoehe ? g.HXnachNLV : g.LnachNLV;
        auto rest = [&](double teil) { return f_Maximum(0.0, ganz - teil); };
        if (was.size() > 1 && was[1] == 'N') {
            nach.Wert = f_Minimum(nach.Wert, ganz);
            vor.Wert = rest(nach.Wert);
        } else {
            vor.Wert = f_Minimum(vor.Wert, ganz);
            nach.Wert = rest(vor.Wert);
        }
    };
    d.WidNlvTeileAbgleichen = [](int abs, const std::string& was) {
        if (!EDaten->AKGeoE.InRange(abs)) return;
        for (int i = 1; i <= 8; ++i) {
            TWidE& w = EDaten->AKGeoE[abs].Wid[i];
            // A negative count means none and must not enter the subtraction as a number.
            auto zahl = [](std::int32_t n) { return n < 0 ? 0 : n; };
            const std::int32_t ganz = zahl(w.Anz.Nr);
            if (was == "WN")
                w.AnzVorNLV.Nr = ganz - zahl(w.AnzNachNLV.Nr);
            else
                w.AnzNachNLV.Nr = ganz - zahl(w.AnzVorNLV.Nr);
            // Both counts are normalised, the kept one too: 3 fittings with 3 after the device
            // leave 0 before it, stored as -1.
            for (TAuswahl* a : {&w.AnzVorNLV, &w.AnzNachNLV})
                if (a->Nr <= 0) a->Nr = -1;
        }
    };
    d.ErgebnisTabelle = [](TzqForm*, const rtl::TStringList&, std::int32_t&, int) {};
    return d;
}

} // namespace

TEingabeSeitenDienste& EingabeSeitenDienste() {
    // The local static is built at the first call, so start-up code of other units can install
    // entries regardless of initialisation order.
    static TEingabeSeitenDienste dienste = Standard();
    return dienste;
}

void P_EingabeSeitenDiensteStandard() {
    // Assigns into the existing object, so references already held stay valid but see the
    // defaults.
    EingabeSeitenDienste() = Standard();
}

} // namespace ofenix
