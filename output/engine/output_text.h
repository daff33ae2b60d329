// The rich text of an output job: what unpaged jobs write (to the clipboard, the text editor
// window or the files beside the project) and what paged jobs lay out onto pages. It is the
// hidden rich-text control of the main window, held as a document of the rich-text model so
// that writing a line costs no window work.
#pragma once

#include "common/rich_text_transfer.h"
#include "platform/rtf/document.h"

#include <string>
#include <string_view>
#include <vector>

namespace ofenix {

// Character attributes of a stretch of an appended line.
struct TAusgabeFormat {
    int Start = 0; // characters into the line
    int Laenge = 0;
    rtf::CharFormat Format;
};

class TAusgabeRichEdit : public TTextFeld {
  public:
    TAusgabeRichEdit();

    // The default text attributes: what appended lines and plain text are written in.
    const rtf::CharFormat& StandardFormat() const { return standard_; }
    void StandardFormatSetzen(const rtf::CharFormat& format);

    // Appends a paragraph: text in the code page of the default character set, tab stops
    // in points (0 leaves a stop unset), stretches with their own attributes.
    void ZeileAnfuegen(std::string_view text, const std::vector<int>& tabsPunkte = {},
                       const std::vector<TAusgabeFormat>& formate = {});
    bool Leer() const { return leer_; }

    rtf::Document& Dokument() { return doc_; }
    const rtf::Document& Dokument() const { return doc_; }
    // The page the RTF file describes (paper and margins); kept when the text is emptied.
    void SeiteEinrichten(const rtf::PageSetup& seite);
    // After changing the document directly.
    void DokumentGeaendert() { leer_ = false; }

    // The content as an RTF file and as plain text lines (each ends with CR LF).
    std::string Rtf() const;
    std::string Klartext() const;
    // Code page the plain text of the default character set is in.
    int CodePage() const;

    // TTextFeld
    int Zeilenanzahl() const override;
    std::string Zeile(int i) const override;
    std::string Inhalt() const override;
    void InhaltLaden(std::string_view inhalt) override;
    void Leeren() override;
    void ZeichensatzSetzen(int zeichensatz) override;

  private:
    rtf::Document Geladen(std::string_view text) const;
    std::vector<std::string> Zeilen() const;

    rtf::Document doc_;
    rtf::CharFormat standard_;
    rtf::PageSetup seite_;
    bool leer_ = true; // no line yet: the one empty paragraph is not a line
};

// The output text of the program; created with the first use.
TAusgabeRichEdit& AusgabeRichEdit();

} // namespace ofenix
