/*
 * Builds display texts for rooms from the text table and the project record. The list and the kind
 * text both take their room labels from f_LvbRaumNummerText, so its shift by one applies
 * everywhere.
 */
#include "components/room_air_texts.h"

#include "common/numbers.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_table.h"
#include "model/project_record.h"

namespace ofenix {

std::string f_LvbRaumNummerText(int r) {
    if (r == 1) return f_TextEinzahl(Tst[248]);
    return std::to_string(r - 1);
}

// "234" becomes "1, 2", the and-word and "3"; a single room stands alone and an empty list gives
// an empty text.
std::string f_LvbRaumListeText(std::string_view raeume) {
    std::string out;
    const std::size_t anzahl = raeume.size();
    for (std::size_t i = 0; i < anzahl; ++i) {
        const std::string nummer = f_LvbRaumNummerText(f_ZeichenZahl(raeume[i]));
        if (i == 0)
            out = nummer;
        else if (i + 1 < anzahl)
            out += ", " + nummer;
        else
            out += " " + f_ErsterKlein(f_TextEinzahl(Tst[2080])) + " " + nummer;
    }
    return out;
}

std::string f_LvbRaumArtText(int n, int r) {
    if (!EDaten->LvbE.InRange(n)) return {};
    const TLvbE& lvb = EDaten->LvbE[n];
    switch (lvb.LvbKategorie.Nr) {
    case 1:
        return f_TextEinzahl(Tst[252]);
    case 2:
        return f_TextEinzahl(Tst[927]);
    case 3: {
        // A room number out of range gives an empty name, but the brackets still appear.
        const std::string name = lvb.RaumE.InRange(r) ? lvb.RaumE[r].RBezE.Text : std::string();
        return f_TextEinzahl(Tst[1718]) + " " + f_LvbRaumNummerText(r) + " (" + name + ")";
    }
    default:
        return {};
    }
}

} // namespace ofenix
