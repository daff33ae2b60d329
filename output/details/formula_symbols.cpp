/*
 * Turns an integer quantity code into the formula symbol shown in tables and protocols, with a
 * description where one is wanted. The code is looked up by binary search in a constant table
 * sorted by code. The row's text is completed from the text table, split at "|" into symbol and
 * description, and cut at "~" to the notation the user has chosen. Other modules reach this
 * through hooks that the install function at the end fills, so that function has to run before
 * they can get symbols from here.
 */
#include "output/details/formula_symbols.h"

#include "common/common_services.h"
#include "common/terminology.h"
#include "common/text_table.h"
#include "components/component_services.h"
#include "components/standard_options.h"
#include "platform/rtl/strings.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace ofenix {

namespace {

// The source text of a code: the symbol, "|" where a description follows, and where the
// description comes from: a text-table entry or a keyed text. One symbol puts its entry in
// front instead.
struct TFormelQuelle {
    std::int32_t Code;
    std::string_view Text;
    // A value of 0 or more wins over Schluessel, which is looked at only when this is negative.
    int Eintrag = -1;
    std::string_view Schluessel = {};
    // When set, the entry belongs to the symbol itself: it goes in front of Text for every output
    // kind, and no description is appended.
    bool Vorn = false;
};

// In code order; texts in code page 1252.
constexpr TFormelQuelle FormelQuellen[] = {
    {1010, "a[@T+]0[@T-]|", 1567},
    {1020, "a[@T+]1[@T-]|", 1567},
    {1030, "a[@T+]2[@T-]|", 1567},
    {1040, "a[@T+]3[@T-]|", 1567},
    {1050, "a[@T+]4[@T-]|", 1567},
    {1060, "A[@T+]i[@T-]"},
    {1070, "A[@T+]i,Folg[@T-]"},
    {1080, "K"},
    {1090, "alfa[@T+]a[@T-]"},
    {1100, "alfa[@T+]ao[@T-]"},
    {1110, "alfa[@T+]i[@T-]"},
    {2100, "beta"},
    {3020, "CO[@T+]2W,tat[@T-]|", -1, "Fz_3020"},
    {3030, "c[@T+]p[@T-]"},
    {3120, "CO[@T+]2[@T-]|", -1, "Fz_3120"},
    {4010, "D[@T+]hao[@T-]"},
    {4020, "D[@T+]hi[@T-]"},
    {8010, "H"},
    {8020, "H/D[@T+]h[@T-]"},
    {8030, "H[@T+]2[@T-]O"},
    {8040, "H[@T+]geo[@T-]"},
    {8050, "P[@T+]HG[@T-]"},
    {11010, "k"},
    {11020, "k[@T+]o[@T-]"},
    {12010, "L"},
    {13010, "m|", 49},
    {13020, "m[@T+]NL[@T-]"},
    {13030, "m[@T+]vor NL[@T-]"},
    {13040, "m[@T+]W[@T-]|", -1, "Fz_13040"},
    {13050, "m[@T+]W,tat[@T-]~m[@T+]Wc[@T-]|", -1, "Fz_13050"},
    {13060, "m[@T+]W,tat[@T-] - m[@T+]W[@T-]~m[@T+]Wc[@T-] - m[@T+]W[@T-]|", -1, "Fz_Differenz"},
    {14010, "Nu"},
    {16010, "P[@T+]23[@T-]"},
    {16015, "P[@T+]L[@T-]~P[@T+]B[@T-]|", 1465},
    {16020, "P[@T+]E[@T-]"},
    {16021, "P[@T+]E[@T-]1"},
    {16022, "P[@T+]E[@T-]2"},
    {16023, "S[@T+]E[@T-] x P[@T+]E[@T-]"},
    {16024, "S[@T+]E[@T-]1 x P[@T+]E[@T-]1"},
    {16025, "S[@T+]E[@T-]2 x P[@T+]E[@T-]2"},
    {16026, "S[@T+]E[@T-] x P[@T+]EX[@T-]"},
    {16027, "S[@T+]E[@T-] x P[@T+]EHose[@T-]"},
    {16028, "P[@T+]RSS[@T-]"},
    {16029, "P[@T+]ASD[@T-]"},
    {16030, "P[@T+]F[@T-]"},
    {16040, "P[@T+]G[@T-]"},
    {16041, "P[@T+]G[@T-]1"},
    {16042, "P[@T+]G[@T-]2"},
    {16043, "S[@T+]EG[@T-]1 x P[@T+]G[@T-]1"},
    {16044, "S[@T+]EG[@T-] x P[@T+]G[@T-]"},
    {16045, "S[@T+]EG[@T-]2 x P[@T+]G[@T-]2"},
    {16050, "P[@T+]G,W[@T-]"},
    {16060, "P[@T+]H[@T-]"},
    {16080, "P[@T+]E,W[@T-]"},
    {16090, "p[@T+]L[@T-]"},
    {16100, "P[@T+]LU[@T-]"},
    {16110, "P[@T+]LNL[@T-]"},
    {16120, "P[@T+]L,tat[@T-]~P[@T+]Bc[@T-]|", -1, "Fz_16120"},
    {16122, "P[@T+]max[@T-]~P[@T+]excess[@T-]|", -1, "Fz_16122"},
    {16124, "P[@T+]max[@T-]-P[@T+]Z\xDC"
            "[@T-]~P[@T+]exc[@T-]-P[@T+]ZO[@T-]"},
    {16130, "P[@T+]NL[@T-]"},
    {16140, "P[@T+]R[@T-]"},
    {16150, "Pr"},
    {16160, "psi"},
    {16170, "P[@T+]W[@T-]"},
    {16171, "P[@T+]Z,W[@T-]"},
    {16172, "P[@T+]W\xDC"
            "[@T-]~P[@T+]WO[@T-]"},
    {16173, "P[@T+]zW\xDC"
            "[@T-]~P[@T+]zWO[@T-]"},
    {16180, "P[@T+]W,tat[@T-]~P[@T+]Wc[@T-]"},
    {16190, "P[@T+]Z[@T-]|", -1, "Fz_16190"},
    {16210, "P[@T+]Z[@T-]-P[@T+]LU[@T-]"},
    {16220, "P[@T+]Z[@T-]-P[@T+]Ze[@T-]|", -1, "Fz_16220"},
    {16230, "P[@T+]Z[@T-]-P[@T+]Zmin[@T-]"},
    {16240, "P[@T+]Ze[@T-]"},
    {16250, "P[@T+]Zmin[@T-]|", -1, "Fz_16250"},
    {16260,
     "P[@T+]Z\xDC"
     "[@T-]~P[@T+]ZO[@T-]|",
     2046},
    {16270, "P[@T+]Z\xDC"
            "e[@T-]~P[@T+]ZOe[@T-]"},
    {16280, "P[@T+]Z\xDC"
            "e[@T-]-P[@T+]Z\xDC"
            "[@T-]~P[@T+]ZOe[@T-]-P[@T+]ZO[@T-]"},
    {17010, "Q[@T+]L[@T-]|", -1, "Fz_17010"},
    {17020, "Q[@T+]Lanr[@T-]|", -1, "Fz_17020"},
    {17030, "m[@T+]W,tat[@T-] / m[@T+]W[@T-]~m[@T+]Wc[@T-] / m[@T+]W[@T-]"},
    {18010, "r"},
    {18020, "Re"},
    {18030, "R"},
    {18040, "rho[@T+]1[@T-]"},
    {18050, "rho[@T+]2[@T-]"},
    {18060, "rho[@T+]L[@T-]"},
    {18070, "rho[@T+]m[@T-]"},
    {18080, "R[@T+]L[@T-]"},
    {19010, "S|", 1810},
    {19020, "S[@T+]E[@T-]"},
    {19022, "S[@T+]H[@T-]"},
    {19030, "S[@T+]E23[@T-]"},
    {19040, "S[@T+]EG,W[@T-]"},
    {19050, "S[@T+]max[@T-]|", 1289},
    {19060, "S[@T+]max[@T-]-S|", -1, "Fz_Differenz"},
    {19070, " P[@T+]F[@T-]", 1964, {}, true},
    {20010, "t[@T+]1[@T-]"},
    {20020, "t[@T+]2[@T-]"},
    {20030, "t[@T+]g[@T-]|", 893},
    {20040, "t[@T+]io[@T-]|", 1496},
    {20042, "t[@T+]iob[@T-]|", -1, "Fz_20042"},
    {20044, "t[@T+]iob[@T-]-t[@T+]g[@T-]|", -1, "Fz_Differenz"},
    {20050, "t[@T+]ir[@T-]|", -1, "Fz_20050"},
    {20052, "t[@T+]irb[@T-]|", -1, "Fz_20052"},
    {20054, "t[@T+]irb[@T-]-t[@T+]g[@T-]|", -1, "Fz_Differenz"},
    {20070, "t[@T+]L[@T-]"},
    {20080, "t[@T+]m[@T-]"},
    {20090, "t[@T+]o[@T-]|", -1, "Fz_20090"},
    {20100, "t[@T+]ob[@T-]|", -1, "Fz_20100"},
    {20110,
     "t[@T+]ob[@T-]-30\xB0"
     "C|",
     -1, "Fz_Differenz"},
    {20120, "t[@T+]p[@T-]|", 1983},
    {20130, "t[@T+]uD[@T-]"},
    {20140, "t[@T+]uF[@T-]~t[@T+]uo[@T-]"},
    {20150, "t[@T+]uK[@T-]~t[@T+]uu[@T-]"},
    {20160, "t[@T+]uo[@T-]"},
    {20170, "t[@T+]uT[@T-]"},
    {20180, "t[@T+]uW[@T-]~t[@T+]uh[@T-]"},
    {20190, "t[@T+]W[@T-]|", -1, "Fz_20190"},
    {20200, "t[@T+]W,tat[@T-]~t[@T+]Wc[@T-]|", -1, "Fz_20200"},
    {21010, "U[@T+]i[@T-]"},
    {23010, "w[@T+]1[@T-]"},
    {23020, "w[@T+]2[@T-]"},
    {23030, "1/Lambda"},
    {23040, "1/Lambda[@T+]o[@T-]"},
    {23050, "w[@T+]m[@T-]|", 1353},
    {23060, "w[@T+]m[@T-]-w[@T+]min[@T-]|", -1, "Fz_Differenz"},
    {23070, "w[@T+]min[@T-]|", 1318},
    {25010, "y"},
    {26010, "zeta[@T+]23[@T-]"},
    {26020, "zeta[@T+]ij[@T-]"},
    {26030, "zeta[@T+]X[@T-]"},
    {26040, "zeta[@T+]1[@T-]"},
    {26050, "zeta[@T+]2[@T-]"},
    {116220, "PZ-PZe"},
    {116280, "PZ\xDC"
             "e-PZ\xDC"
             "~PZOe-PZO"},
    {120060, "tiob-tg"},
};

// The binary search below relies on this order, so a new row must go in at its place by code. Two
// rows with the same code would pass this check, but the search would find only the first of them.
static_assert(std::is_sorted(std::begin(FormelQuellen), std::end(FormelQuellen),
                             [](const TFormelQuelle& a, const TFormelQuelle& b) { return a.Code < b.Code; }));

// lower_bound stops at the first row whose code is not smaller, so a gap must be ruled out by
// comparing again: 1065 lands on the row of 1070 and gives nullptr. A code above 120060 gives the
// end of the table, which is tested before the row is read.
const TFormelQuelle* Quelle(std::int32_t code) {
    const auto* it = std::lower_bound(std::begin(FormelQuellen), std::end(FormelQuellen), code,
                                      [](const TFormelQuelle& q, std::int32_t c) { return q.Code < c; });
    return it != std::end(FormelQuellen) && it->Code == code ? it : nullptr;
}

// An index outside the table gives an empty string, so callers can pass on the result of a search
// unchecked.
std::string Eintrag(int i) {
    return TTextTabelle::InRange(i) ? f_TextEinzahl(Tst[i]) : std::string();
}

// The rows write their keys in mixed case and the search uses upper case: "Fz_3020" is looked up
// as "FZ_3020". The position found in TstSchluessel serves directly as the index into the text
// table.
std::string SchluesselText(std::string_view schluessel) {
    return Eintrag(TstSchluessel.IndexOf(rtl::AnsiUpperCase(schluessel)));
}

} // namespace

std::string f_FormelZeichen(std::int32_t code, int art) {
    // This overrides the caller's wish before anything is looked up, so even a request for the
    // description alone returns the symbol when the language number is not 1.
    if (CommonServices().SprachNummer() != 1) art = FormelNurSymbol;
    const TFormelQuelle* q = Quelle(code);
    if (!q) return {};

    std::string text(q->Text);
    // Code 19070 takes this path: entry 1964 is followed by " P[@T+]F[@T-]", whose leading blank
    // separates the two. It must not depend on art, or the symbol would lose its first half.
    if (q->Vorn) {
        text.insert(0, Eintrag(q->Eintrag));
    } else if (art != FormelNurSymbol) {
        // The symbol alone does not need the description.
        if (q->Eintrag >= 0)
            text += Eintrag(q->Eintrag);
        else if (!q->Schluessel.empty())
            text += SchluesselText(q->Schluessel);
    }
    // Removes the leading blank of code 19070 again if its entry turns out to be empty.
    text = rtl::Trim(text);
    if (text.empty()) return {};

    // The singular and plural helpers of the text table are reused to split at "|". For code 13010
    // the text is "m|" plus entry 49, giving the symbol "m" and the entry as description. Without
    // a bar the whole text is the symbol and the description stays empty.
    std::string symbol = text, beschreibung;
    if (text.find('|') != std::string::npos) {
        beschreibung = f_TextMehrzahl(text);
        symbol = f_TextEinzahl(text);
    }
    // Two notations of one symbol stand on either side of "~". Code 16015 gives "P[@T+]B[@T-]"
    // with norm option 2 and "P[@T+]L[@T-]" otherwise. The cut comes after the split at "|", so it
    // cannot touch the description.
    const std::size_t tilde = symbol.find('~');
    if (tilde != std::string::npos) {
        if (f_NormOption2Gewaehlt())
            symbol.erase(0, tilde + 1);
        else
            symbol.erase(tilde);
    }

    // An unknown output kind falls to the default and is treated like the symbol alone.
    switch (art) {
    case FormelMitBeschreibung:
        return beschreibung.empty() ? symbol : symbol + "|" + beschreibung;
    case FormelNurBeschreibung:
        return beschreibung.empty() ? symbol : beschreibung;
    default:
        return symbol;
    }
}

// The common hook passes the output kind through unchanged. The component hook knows only a yes or
// no, so the description alone cannot be requested there.
void P_FormelZeichenInstallieren() {
    CommonServices().FormelZeichen = [](int code, int art) { return f_FormelZeichen(code, art); };
    ComponentServices().FormelZeichen = [](int code, bool mitBeschreibung) {
        return f_FormelZeichen(code, mitBeschreibung ? FormelMitBeschreibung : FormelNurSymbol);
    };
}

} // namespace ofenix
