#include "ui/pages/page_services.h"

#include "model/shell_services.h"
#include "platform/rtl/strings.h"

namespace ofenix {

namespace {

TEingabeSeitenDienste Standard() {
    TEingabeSeitenDienste d;
    d.ProduktInfoZeigen = [](const std::string&, const std::string&) {};
    d.ElementInfoZeigen = [](int, const std::string&) {};
    d.TextVerweiseAufloesen = [](const std::string& text, int) { return rtl::Trim(text); };
    d.WeitereAdressenMoeglich = [] { return !f_IstSonderversion(); };
    d.SchnittstellenArt = [] { return 0; };
    d.MailSenden = [](const std::string&, const std::string&, const std::string&, const std::string&,
                      const std::string&, const std::string&) { return false; };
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
