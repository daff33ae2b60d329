// What the input pages ask of the application shell and of the pages written later: the
// information windows of catalogue products, the references inside catalogue texts, the
// manufacturer lists of the editions and the cross-section block of the section pages. The
// shell and those pages install the real ones at start-up; the defaults serve a program
// without them.
#pragma once

#include "ui/framework/callback.h"

#include <cstdint>
#include <functional>
#include <string>

namespace ofenix {

class TzqForm;
struct TQuerschnittE;

// What a page hands to the cross-section block: its row and column, the list filter letter
// of the shapes, the help number, the limits of the dimensions and the change reaction.
struct TQuerschnittBlock {
    std::int32_t Spalte = 0;
    std::string Filter;
    std::int32_t Hilfe = 0;
    double EmpfMin = 0;
    double EmpfMax = 0;
    double Min = 0;
    double Max = 0;
    TRueckruf BeiAenderung;
};

struct TEingabeSeitenDienste {
    // The information window of a catalogue product with its info and further info text
    // (`P_ProduktInfoZeigen`). Default: nothing.
    std::function<void(const std::string& info, const std::string& zusatzInfo)> ProduktInfoZeigen;
    // The data-sheet window of a component: text-table entry of its caption and the info text
    // (`P_ElementInfoZeigen`). Default: nothing.
    std::function<void(int eintrag, const std::string& info)> ElementInfoZeigen;
    // A catalogue text trimmed, its message and help references resolved; mode 1 for
    // manufacturer lines, 0 for product lines (`P_TextVerweiseAufloesen`). Default: the text
    // trimmed, as no references are known.
    std::function<std::string(const std::string& text, int modus)> TextVerweiseAufloesen;
    // The list-opening reaction of a manufacturer field (`P_HerstellerListeFuellen`): only the
    // manufacturers the edition presets for the field's class letter. Default: unset, so the
    // field offers its lists as they stand.
    TRueckruf HerstellerListeFuellen;
    // The manufacturer filter text of the edition (`f_HerstellerFilterVorgabe`). Default:
    // empty, as the standard edition filters nothing.
    std::function<std::string()> HerstellerFilterVorgabe;
    // The cross-section input block of a cross-section record (`P_QuerschnittMassBlock`); the
    // row advances. Default: the shape and the dimensions the shape has.
    std::function<void(TzqForm* form, std::int32_t& zeile, TQuerschnittE& querschnitt,
                       const TQuerschnittBlock& block)>
        QuerschnittMassBlock;
};

TEingabeSeitenDienste& EingabeSeitenDienste();
void P_EingabeSeitenDiensteStandard();

} // namespace ofenix
