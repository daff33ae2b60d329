// A rich edit control seen as the text field the rich-text routines of the base layer and
// the file and output services read and fill.
#pragma once

#include "common/rich_text_transfer.h"

namespace vcl {
class TRichEdit;
}

namespace ofenix {

class TRichEditFeld : public TTextFeld {
  public:
    explicit TRichEditFeld(vcl::TRichEdit& edit) : edit_(edit) {}

    int Zeilenanzahl() const override;
    std::string Zeile(int i) const override;
    // The content as RTF.
    std::string Inhalt() const override;
    // RTF when it reads as RTF, otherwise plain text in the control's character set.
    void InhaltLaden(std::string_view inhalt) override;
    void Leeren() override;
    void ZeichensatzSetzen(int zeichensatz) override;

  private:
    vcl::TRichEdit& edit_;
};

} // namespace ofenix
