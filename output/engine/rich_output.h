// Rich text in the output: letterheads and letter templates (RTF files), the texts of the
// text editor window, text templates of the program folder and formatted texts of the
// composer. On paged targets the text is laid out onto the pages, breaking them where the
// text area ends and at page-break markers; on unpaged targets it is appended as lines.
#pragma once

#include <string>
#include <string_view>

namespace ofenix {

class TTextFeld;

// durchgang: the caller's block pass (1 measures, 2 draws); einzugMm moves the text's left
// edge right of the margin.
void P_AusgabeRichText(int& y, const TTextFeld& feld, int durchgang, double einzugMm);
void P_AusgabeRtfDatei(int& y, const std::string& datei, int durchgang, double einzugMm);
void P_AusgabeTextListe(int& y, const TTextFeld& feld, int durchgang, double einzugMm);
void P_AusgabeRtfText(int& y, std::string_view text, int durchgang, double einzugMm);
// A text template with "%%1" to "%%3" filled in by the values that are not empty.
void P_AusgabeTextVorlage(int& y, std::string_view ueberschrift, const std::string& datei, int durchgang,
                          std::string_view wert1, std::string_view wert2, std::string_view wert3);
// Fills the placeholders of the output text and lays it out on the pages.
void P_RichTextDrucken(int& y, int durchgang, double einzugMm);
// Prints a text of a window (the text editor's, a rich field's, a memo's lines when not
// `reich`) on the printer as one job titled by its first line; true when the job ran and its
// output arrived.
bool f_TextFeldDrucken(const TTextFeld& feld, bool reich = true);

} // namespace ofenix
