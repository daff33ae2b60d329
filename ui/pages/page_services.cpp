#include "ui/pages/page_services.h"

#include "platform/rtl/strings.h"

namespace ofenix {

namespace {

TEingabeSeitenDienste Standard() {
    TEingabeSeitenDienste d;
    d.ProduktInfoZeigen = [](const std::string&, const std::string&) {};
    d.ElementInfoZeigen = [](int, const std::string&) {};
    d.TextVerweiseAufloesen = [](const std::string& text, int) { return rtl::Trim(text); };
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
