// What every section writer of the calculation printout shares: the frame of a section
// (nothing once the running output was cancelled, else the body in the block passes the
// job admits, so a section is measured first and then drawn on this page or the next as a
// whole), value lines that drop out when their value is empty, the columns of the two load
// stages of an appliance, and the maker-and-type line of a product.
#pragma once

#include "model/value_records.h"
#include "output/engine/output_job.h"
#include "platform/rtl/array.h"
#include "ui/framework/progress.h"

#include <string>
#include <string_view>

namespace ofenix {

// Singular of text-table entry n with its terms resolved.
std::string f_Eintrag(int n);

// Runs the body once per admitted pass (1 measures, 2 draws); the body computes every
// text anew in each pass.
template <typename F> void P_AbschnittSchreiben(int& y, F&& koerper) {
    if (!f_ProzessAktiv()) return;
    for (int durchgang = 1; durchgang <= 2; ++durchgang)
        if (f_BlockDurchgang(durchgang, y)) koerper(durchgang);
}

// The text column of a section: the job's first tab stop, in mm from the left margin.
double f_TextSpalteMm();

// Remark texts as the reader gets them: a "%%" slot that no parameter filled is left empty.
std::string f_BemerkungDruckText(std::string text);

// A value line: the caption, a tab and the value; left out when the value is empty.
void P_WertZeile(int& y, std::string_view titel, const std::string& wert);
// A measured value with its display unit.
void P_MessZeile(int& y, std::string_view titel, const TRealWert& wert);

// Values per load stage of heat-generator record `werz` in columns: column 1 the nominal
// output (index 2), column 2 the smallest output (index 1), which only appliances with a
// smallest-output stage show.
class TStufenSpalten {
  public:
    explicit TStufenSpalten(int werz);
    bool MitKleinster() const { return kleinste_; }
    // The column heading line and the rule under it.
    void Kopf(int& y, std::string_view titel = {}) const;
    void Zeile(int& y, std::string_view titel, const std::string& nenn, const std::string& klein) const;
    void Messwerte(int& y, std::string_view titel, const rtl::Array<TRealWert, 1, 2>& werte) const;

  private:
    int werz_;
    bool kleinste_;
};

// Maker text of a maker selection: three maker codes of the concrete-chimney catalogue are
// printed under their common name.
std::string f_HerstellerText(const TAuswahl& hersteller);
// "maker, type" caption and the maker text and type joined; nothing when both are empty.
void P_HerstellerTypZeile(int& y, std::string_view hersteller, const TAuswahl& typ);

} // namespace ofenix
