/*
 * Builds caption, value text and remark of one pressure row, and its verdict, from the value
 * P_ErgebnisElementWert delivers. Negative values stand for positive pressure, so the sign picks
 * the remark, and the permitted limit is compared with its sign reversed.
 */
#include "calc/result_detail.h"

#include "calc/script_lines.h"
#include "common/numbers.h"
#include "common/text_assembly.h"
#include "components/heat_generator_predicates.h"
#include "components/standard_options.h"
#include "model/designations.h"
#include "model/element_numbering.h"
#include "model/shell_services.h"
#include "model/value_texts.h"
#include "platform/rtl/strings.h"

namespace ofenix {

int f_ErgebnisDruckZeile(int V, int Nr, bool Global, std::string& Caption, std::string& Wert,
                         std::string& Bemerkung) {
    int element = 0;
    int anschluss = 0;
    double druck = 0;
    P_ErgebnisElementWert(V, Nr, element, Global, druck, anschluss);
    // Rounded before the comparisons, so the remark is chosen from the same value that is printed.
    druck = f_Gerundet(1, druck);

    // The row names the heat generator's level, not the junction node it joins at.
    Caption = Global ? f_SystemNummerText(Nr) : f_SystemNummernText(Nr, f_EbeneDesFeuers(Nr));
    Wert = f_AnzeigeWertMitEinheit(14, 1, druck);
    // A value of 0 writes no remark below, so an old text must not remain.
    Bemerkung.clear();
    int ergebnis = 1;
    if (f_Kleiner(druck, 0)) {
        // Positive pressure; beyond the permitted operating pressure only at a connection.
        const double maximum = f_GutachterMaxBetriebsdruck();
        // With a limit of 200, a value of -250 names the limit and returns -1, while -150 gets the
        // plain remark and returns 1.
        if (f_Kleiner(druck, -maximum) && !Global && !f_IstKundenversion90()) {
            const std::string grenze =
                rtl::StringReplace(f_ErsterKlein(f_ErgebnisText(894)), "%%",
                                   f_AnzeigeWertMitEinheit(14, 1, maximum), rtl::rfNone);
            Bemerkung = f_ErgebnisText(2046) + " " + grenze + "!";
            ergebnis = -1;
        } else {
            Bemerkung = f_ErgebnisText(2046) + "!";
        }
    } else if (f_Groesser(druck, 0)) {
        Bemerkung = f_ErgebnisText(2085);
    }
    return ergebnis;
}

} // namespace ofenix
