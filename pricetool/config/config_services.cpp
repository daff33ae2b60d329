/*
 * Picks the configurator window class for a system code and holds two program-wide objects, the
 * current build order and the dialog services. Both are created on first use and handed out by
 * reference, so writers and readers share one state. A service may be empty and is tested before
 * it is called.
 */
#include "pricetool/config/config_services.h"

#include "pricetool/main/windows.h"

#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"

namespace tarifo {

TBauAuftrag& BauAuftrag() {
    static TBauAuftrag auftrag;
    return auftrag;
}

// The trimmed code is compared as a number, so " 40 " gives TForm10_2 just as "40" does. Text that
// is no whole number gives the same empty result as an unlisted number.
std::string_view KonfiguratorKlasse(std::string_view code) {
    int nr = 0;
    if (!rtl::TryStrToInt(rtl::Trim(code), nr)) return {};
    switch (nr) {
    case 11:
    case 13:
    case 31:
    case 32:
    case 98:
        return "TForm10_1";
    case 15:
        return "TForm10_Vennoxa";
    case 40:
    case 60:
        return "TForm10_2";
    case 41:
        return "TForm10_TQDW";
    case 50:
    case 70:
    case 80:
    case 94:
        return "TForm10_3";
    case 82:
    case 83:
        return "TForm10_5";
    case 90:
        return "TForm10_4";
    default:
        return {};
    }
}

bool KonfiguratorVorhanden(std::string_view code) {
    const std::string_view klasse = KonfiguratorKlasse(code);
    return !klasse.empty() && FensterArt(klasse) != nullptr;
}

TKonfiguratorDienste& KonfiguratorDienste() {
    static TKonfiguratorDienste dienste;
    return dienste;
}

void KonfiguratorDiensteLeeren() {
    // Fresh values are assigned into the same objects, so references taken earlier stay valid and
    // see the cleared state.
    KonfiguratorDienste() = TKonfiguratorDienste{};
    BauAuftrag() = TBauAuftrag{};
}

void AbschnittsdialogAusfuehren(TAbschnittsdialog& d) {
    if (KonfiguratorDienste().AbschnittsdialogZeigen) return KonfiguratorDienste().AbschnittsdialogZeigen(d);
    d.Manuell = true;
    // An entry of -1, nothing chosen, leaves the input incomplete even when a name is given.
    d.EingabeVollstaendig = !d.Name.empty() && d.SystemEintrag >= 0 && d.DnEintrag >= 0;
    double rabatt = 0;
    d.RabattGueltig = rtl::TryStrToFloat(d.ObjektRabatt, rabatt);
    if (d.RabattGueltig) d.ObjektRabatt = rtl::Format("%2.2f", {rabatt});
    d.SystemUnveraendert = true;
}

} // namespace tarifo
