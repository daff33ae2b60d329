#include "output/engine/output_services.h"

#include "model/diagram_record.h"
#include "model/project_record.h"
#include "output/engine/line_writer.h"
#include "output/engine/output_job.h"
#include "platform/rtf/reader.h"
#include "platform/rtf/text.h"

namespace ofenix {

namespace {

// Height of the outlet sketch: its building part and the rows of its three texts.
constexpr double SkizzeHoeheMm = 48;

// A picture's caption is written where the picture is drawn; the picture's space follows.
void BildPlatz(int& y, const std::string& titel, int hoehe) {
    if (f_DruckGrafikAktiv()) {
        int zeile = y;
        P_AusgabeZeile(zeile, titel, false, false);
    }
    y += hoehe;
}

TAusgabeDienste Standard() {
    TAusgabeDienste d;
    d.AusgabeEditor = [] { return static_cast<TTextFeld*>(nullptr); };
    d.BemerkungsEditor = [] { return static_cast<TTextFeld*>(nullptr); };
    // The stored remark is rich text or plain text.
    d.BemerkungsText = [] {
        return rtf::ToAnsi(rtf::PlainText(rtf::DocumentFromText(EDaten->AdrE.Bemerkung.Text)));
    };
    d.DiagrammDrucken = [](int& y, double, const TDiagRec& diagramm, const std::string& titel) {
        BildPlatz(y, titel, diagramm.Hoehe);
    };
    d.ObTSkizzeDrucken = [](int& y, double, const std::string& titel) {
        BildPlatz(y, titel, f_MmZuPunkteY(2, SkizzeHoeheMm));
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
