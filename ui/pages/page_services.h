// What the input pages ask of the application shell: the information windows of catalogue
// products, the references inside catalogue texts, the edition, the interface of the run
// and the mail hand-off. The shell installs the real ones at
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
    // The edition offers addresses besides the customer's (`f_WeitereAdressenMoeglich`).
    // Default: all editions but the special ones.
    std::function<bool()> WeitereAdressenMoeglich;
    // Interface kind 0..11 of the run (`SchnittstellenArt`), 0 when Ofenix runs for no
    // outside program. Default: 0.
    std::function<int()> SchnittstellenArt;
    // Hands one mail with an attachment (empty path: none) to the mail system, from the
    // current window (`f_MailSenden`); true when it was handed on. Default: false, as
    // there is no mail system.
    std::function<bool(const std::string& empfaengerName, const std::string& empfaengerAdresse,
                       const std::string& betreff, const std::string& text, const std::string& anlagePfad,
                       const std::string& anlageName)>
        MailSenden;
};

TEingabeSeitenDienste& EingabeSeitenDienste();
void P_EingabeSeitenDiensteStandard();

} // namespace ofenix
