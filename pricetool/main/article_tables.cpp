#include "pricetool/main/article_tables.h"

namespace tarifo {

const std::vector<db::TFieldDef>& ArbeitsTabellenFelder() {
    // Widths hold what the section record keeps (article identifier 12, quantity 8,
    // position 30). The first description takes the widest text field the format allows: a
    // list text of up to 254 characters (a calculator's hand-off with its discount and
    // surcharge lines) is kept whole; only the 64 blanks written behind it are cut.
    static const std::vector<db::TFieldDef> felder = {
        {"ARTID", 'C', 12, 0},      {"ARTGRP", 'C', 5, 0},      {"A_RABATT", 'C', 8, 0},
        {"BEZEICH_1", 'C', 254, 0}, {"BEZEICH_2", 'C', 120, 0}, {"NL", 'C', 10, 0},
        {"PREIS", 'C', 12, 0},      {"DN1", 'C', 5, 0},         {"GEWICHT", 'C', 10, 0},
        {"ANZAHL", 'C', 8, 0},      {"NAVNR", 'C', 15, 0},      {"POSITION", 'C', 30, 0},
    };
    return felder;
}

} // namespace tarifo
