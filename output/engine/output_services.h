// What the print engine needs of windows and pages that are not built yet: the text editor
// window (its output text, its remark text and its remark editor) and the drawings of the
// input pages that the printout shows (diagrams, the sketch of the outlet above the roof).
// Those windows and pages install the real ones; the defaults serve a program without them.
#pragma once

#include <functional>
#include <string>

namespace ofenix {

class TTextFeld;
struct TDiagRec;

struct TAusgabeDienste {
    // The output-text editor of the text editor window, which output target 4 fills;
    // nullptr when there is none. Default: none.
    std::function<TTextFeld*()> AusgabeEditor;
    // The text of the remark editor as plain text, lines ending with CR LF. Default: the
    // project's stored remark text.
    std::function<std::string()> BemerkungsText;
    // The remark editor of the text editor window, which the printout fills again from the
    // stored remark; nullptr when there is none. Default: none.
    std::function<TTextFeld*()> BemerkungsEditor;
    // A diagram of its size in device units at x mm from the left margin, with its caption
    // line; y advances by the diagram's height (`P_DruckDiagramm`). Default: the caption
    // when drawing, and the diagram's space left free.
    std::function<void(int& y, double xMm, const TDiagRec& diagramm, const std::string& titel)>
        DiagrammDrucken;
    // The sketch of the outlet above the roof with its caption line (`P_DruckObTSkizze`).
    // Default: the caption when drawing, and the sketch's space left free.
    std::function<void(int& y, double xMm, const std::string& titel)> ObTSkizzeDrucken;
};

// The installed services; replace members to install real ones.
TAusgabeDienste& AusgabeDienste();
// Puts the defaults back.
void P_AusgabeDiensteStandard();

} // namespace ofenix
