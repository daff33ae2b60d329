// The line writer of the output: a line with inline markup tags ("[@F+]" bold on, "[@G12]"
// 12 points, "[@T+]" subscript, a tab tag ...) drawn on the page at the job's y, or appended
// to the output text as a paragraph with the same attributes and tab stops. Around it the
// small drawing services between lines: spacing, rules, boxes, rows of columns and section
// titles; pictograms are in pictograms.h.
#pragma once

#include "platform/vcl/graphics.h"

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ofenix {

// A stretch of the parsed text and the tags that take effect at its start, joined with ";".
struct TMarkupSegment {
    int Start = 0;
    int Laenge = 0;
    std::string Tags;
    bool operator==(const TMarkupSegment&) const = default;
};

struct TMarkupZeile {
    std::string Text; // without the known tags
    // Tags that follow each other without text share a segment. The list is not capped, so
    // a long row of switches keeps all of its formatting.
    std::vector<TMarkupSegment> Segmente;
};

// Parses a line. seitenweise: tab characters become tab tags first.
TMarkupZeile P_MarkupZerlegen(std::string_view zeile, bool seitenweise);

// Width in device units of a marked-up line up to its first tab, drawn on the paged target.
int f_MarkupBreite(std::string_view zeile);

// Writes one line; on paged targets y moves down by one line height.
void P_AusgabeZeile(int& y, std::string_view zeile, bool adresse = false, bool leerBehalten = false);

void P_DruckLeerzeile(int& y);
void P_DruckHalbeZeile(int& y);
void P_DruckViertelZeile(int& y);
// Positions in mm from the left margin; 0 or less: the margin or the end of the print width.
void P_DruckLinie(int y, double vonMm, double bisMm);
void P_DruckTrennLinie(int& y, double vonMm, double bisMm);
void P_DruckRahmen(int y1, int y2, vcl::TColor fuellung, double zugabeMm, vcl::TColor stift, int stiftBreite,
                   double vonMm, double bisMm);

// A row of a caption and value columns: value k is written when bit k - 1 of `spalten` is
// set; nothing when all values are empty unless `immer`.
void P_AusgabeSpalten(int& y, std::string_view titel, std::span<const std::string> werte, unsigned spalten,
                      bool immer);
void P_AusgabeSpalten1(int& y, std::string_view titel, const std::string& w1, unsigned spalten, bool immer);
void P_AusgabeSpalten2(int& y, std::string_view titel, const std::string& w1, const std::string& w2,
                       unsigned spalten, bool immer);
void P_AusgabeSpalten3(int& y, std::string_view titel, const std::string& w1, const std::string& w2,
                       const std::string& w3, unsigned spalten, bool immer);
void P_AusgabeSpalten6(int& y, std::string_view titel, std::span<const std::string, 6> werte,
                       unsigned spalten, bool immer);
void P_AusgabeSpalten10(int& y, std::string_view titel, std::span<const std::string, 10> werte,
                        unsigned spalten, bool immer);

// Section titles: kind 0 main title, 1 part title (both in a band with pictograms), 2 sub
// title, 3 intermediate title.
void P_TitelZeile(int& y, std::string_view titel, std::span<const std::string> piktogramme, int art);
void P_HauptTitel(int& y, std::string_view titel, std::initializer_list<std::string> piktogramme = {});
void P_TeilTitel(int& y, std::string_view titel, std::initializer_list<std::string> piktogramme = {});
void P_UnterTitel(int& y, std::string_view titel);
void P_ZwischenTitel(int& y, std::string_view titel);

} // namespace ofenix
