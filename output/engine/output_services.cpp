#include "output/engine/output_services.h"

#include "model/project_record.h"
#include "platform/rtf/reader.h"
#include "platform/rtf/text.h"

namespace ofenix {

namespace {

TAusgabeDienste Standard() {
    TAusgabeDienste d;
    d.AusgabeEditor = [] { return static_cast<TTextFeld*>(nullptr); };
    d.BemerkungsEditor = [] { return static_cast<TTextFeld*>(nullptr); };
    // The stored remark is rich text or plain text.
    d.BemerkungsText = [] {
        return rtf::ToAnsi(rtf::PlainText(rtf::DocumentFromText(EDaten->AdrE.Bemerkung.Text)));
    };
    return d;
}

} // namespace

TAusgabeDienste& AusgabeDienste() {
    static TAusgabeDienste dienste = Standard();
    return dienste;
}

void P_AusgabeDiensteStandard() {
    AusgabeDienste() = Standard();
}

} // namespace ofenix
