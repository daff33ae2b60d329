// What the input pages ask of the application shell: the information windows of catalogue
// products and the references inside catalogue texts. The shell installs the real ones at
// start-up; the defaults serve a program without those windows.
#pragma once

#include <functional>
#include <string>

namespace ofenix {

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
};

TEingabeSeitenDienste& EingabeSeitenDienste();
void P_EingabeSeitenDiensteStandard();

} // namespace ofenix
