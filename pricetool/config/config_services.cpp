#include "pricetool/config/config_services.h"

namespace tarifo {

TKonfiguratorDienste& KonfiguratorDienste() {
    static TKonfiguratorDienste dienste;
    return dienste;
}

void KonfiguratorDiensteLeeren() {
    KonfiguratorDienste() = TKonfiguratorDienste{};
}

} // namespace tarifo
