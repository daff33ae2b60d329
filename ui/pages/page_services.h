// What the input pages ask of the application shell and of the pages built elsewhere: the
// information windows of catalogue products, the references inside catalogue texts, the
// approval search of a section and the secondary-air device row of a geometry page. Their
// owners install the real ones at start-up; the defaults serve a program without them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace ofenix {

class TzqForm;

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
    // The approval documents of the current section's approval text (`P_ZulassungenZeigen`).
    // Default: nothing.
    std::function<void()> ZulassungenZeigen;
    // The row of a geometry page that shows whether the secondary-air device sits among the
    // elements and leads to its position page (`P_AbsNlvZeile`, kind 1 connecting piece, 2
    // chimney); the row advances. Default: no row, as no device page exists.
    std::function<void(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, const std::string& elemente,
                       int art)>
        AbsNlvZeile;
};

TEingabeSeitenDienste& EingabeSeitenDienste();
void P_EingabeSeitenDiensteStandard();

} // namespace ofenix
