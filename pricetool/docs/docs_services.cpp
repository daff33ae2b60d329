/*
 * Holds the program's one set of document services, made on first use.
 */
#include "pricetool/docs/docs_services.h"

namespace tarifo {

TDokumentDienste& DokumentDienste() {
    static TDokumentDienste dienste;
    return dienste;
}

void DokumentDiensteLeeren() {
    DokumentDienste() = TDokumentDienste{};
}

} // namespace tarifo
