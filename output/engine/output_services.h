// What the print engine needs of windows that are not built yet: the text editor window
// (its output text, its remark text and its remark editor). Those windows install the real ones; the
// defaults serve a program without them.
#pragma once

#include <functional>
#include <string>

namespace ofenix {

class TTextFeld;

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
};

// The installed services; replace members to install real ones.
TAusgabeDienste& AusgabeDienste();
// Puts the defaults back.
void P_AusgabeDiensteStandard();

} // namespace ofenix
