#include "pricetool/config/config_services.h"

#include "platform/rtl/sysutils.h"

namespace tarifo {

TKonfiguratorDienste& KonfiguratorDienste() {
    static TKonfiguratorDienste dienste;
    return dienste;
}

void KonfiguratorDiensteLeeren() {
    KonfiguratorDienste() = TKonfiguratorDienste{};
}

void AbschnittsdialogAusfuehren(TAbschnittsdialog& d) {
    if (KonfiguratorDienste().AbschnittsdialogZeigen) return KonfiguratorDienste().AbschnittsdialogZeigen(d);
    d.Manuell = true;
    d.EingabeVollstaendig = !d.Name.empty() && d.SystemEintrag >= 0 && d.DnEintrag >= 0;
    double rabatt = 0;
    d.RabattGueltig = rtl::TryStrToFloat(d.ObjektRabatt, rabatt);
    if (d.RabattGueltig) d.ObjektRabatt = rtl::Format("%2.2f", {rabatt});
    d.SystemUnveraendert = true;
}

} // namespace tarifo
