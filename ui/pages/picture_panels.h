// Picture panels and line diagrams of the pages and printouts: a page panel filled with a
// picture from a file, from the JPEG picture archive or from the bitmap archive; a drawing
// panel a callback paints; and a line diagram (`TDiagRec`) drawn into a page panel or into
// the printout. Every panel is the next member of its window's panel pool; a used-up pool
// places nothing. The diagram record and its helpers (`P_DiagrammKurvenVorbelegen`,
// `P_AchsenTeilung`, `P_LinienText`) live with the component models, which fill diagrams.
//
// The JPEG picture archive is two files of the program folder:
//   "ofe_JPG.idx"  text lines "NAME;offset;length" (CR LF), the name in upper case, offset
//                  and length in bytes as decimal integers; the length is not needed;
//   "ofe_JPG.jps"  the JPEG streams back to back, each starting at its offset.
// A picture the archive lacks, or a line that does not read, shows nothing.
#pragma once

#include "components/input_page_rules.h" // P_DiagrammKurvenVorbelegen, P_AchsenTeilung, P_LinienText
#include "model/diagram_record.h"
#include "platform/vcl/graphics.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace vcl {
class TCanvas;
class TJPEGImage;
} // namespace vcl

namespace ofenix {

class TDatPanel;
class TzqForm;

inline constexpr std::string_view JpegArchivIndex = "ofe_JPG.idx";
inline constexpr std::string_view JpegArchivDaten = "ofe_JPG.jps";

// Decodes the picture of that name (compared as stored) from an archive of the program
// folder whose files are `archiv` + ".idx" and ".jps". False, and the picture untouched,
// when a file or the name is missing, the line does not read or the stream is no JPEG.
bool f_JpegArchivBild(std::string_view archiv, std::string_view name, vcl::TJPEGImage& bild);

// The next panel of the window's pool at (|x|, y) with a picture of width x height (a size
// not above 0 is 19); with x above 0, x moves right by width + 3. The name chooses the
// source: with "\" a bitmap file; "." + alignment letter + name a picture of the JPEG
// archive; any other name the bitmap archive. Nothing for an empty name.
void P_SeiteBildSetzen(TzqForm* form, std::int32_t& x, std::int32_t y, vcl::TColor farbe, bool transparent,
                       const std::string& hinweis, const std::string& bildname, std::int32_t hoehe,
                       std::int32_t breite);
// Fills one panel so. A name the bitmap archive lacks hides the panel; a missing file or
// archive picture leaves it shown, empty.
void P_BildPanelFuellen(TDatPanel* panel, std::int32_t x, std::int32_t y, bool transparent,
                        const std::string& hinweis, const std::string& bildname, vcl::TColor farbe,
                        std::int32_t hoehe, std::int32_t breite);

// Paints the content of a drawing panel.
using TZeichenRueckruf = std::function<void(vcl::TCanvas& canvas)>;
// The next panel of the pool as an empty drawing surface of width x height at (|x|, y), which
// the callback paints; with x above 0, x moves right by width + 3.
void P_SeiteZeichenflaecheSetzen(TzqForm* form, std::int32_t& x, std::int32_t y, vcl::TColor farbe,
                                 const std::string& hinweis, const TZeichenRueckruf& zeichnen,
                                 std::int32_t hoehe, std::int32_t breite);

// Draws the diagram with its top-left corner at (x, y); y moves down by its height. Mode 1
// for the screen, 2 for the printer (thick pens scaled to its resolution, frames drawn).
// The canvas's clipping is removed and its pen and brush given back afterwards.
void P_DiagrammZeichnen(int modus, vcl::TCanvas& canvas, std::int32_t& y, const TDiagRec& diagramm,
                        std::int32_t x);
// The next panel of the pool shows the diagram at (x, y); y moves down by its height.
void P_SeiteDiagrammSetzen(TzqForm* form, std::int32_t& y, std::int32_t x, const TDiagRec& diagramm);
// Into the printout: while the printer draws, the line (with its page-break check) and
// then the diagram at (x, y); otherwise y only moves down by the diagram's height.
void P_DruckDiagramm(std::int32_t& y, std::int32_t x, const TDiagRec& diagramm, const std::string& zeile);

} // namespace ofenix
