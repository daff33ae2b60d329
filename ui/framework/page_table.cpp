/*
 * Holds the fixed table of pages and turns it, together with the registered builders, into
 * AblaTab, from which page lookups read. P_SeitenTabelleAufbauen copies each row of Seiten into
 * its entry, assembles the caption from text parts and applies the conditions on the element
 * counts. A full build also sets form, builder, group and parent, while a partial one renews
 * mainly captions and conditional parents. Builders may register before or after the table is
 * built. P_SeitenNeuInitialisieren runs the build and then refreshes menus, window titles and
 * switches.
 */
#include "ui/framework/page_table.h"

#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_table.h"
#include "model/caption_texts.h"
#include "model/category_texts.h"
#include "model/element_numbering.h"
#include "model/project_record.h"
#include "model/shell_services.h"
#include "ui/framework/base_form.h"
#include "ui/framework/page_display.h"
#include "ui/framework/window_placement.h"

#include <string_view>

namespace ofenix {

// Indexed by page number. Numbers without a row in Seiten, such as 13 or 62, never get Definiert
// set by the table build.
rtl::Array<TAblaRec, 0, SeiteLetzte> AblaTab{};

namespace {

rtl::Array<TSeitenAufbau, 0, SeiteLetzte>& Registriert() {
    // Created on the first call, so a builder can register however early it runs. It is kept apart
    // from AblaTab so that registrations outlast a rebuild of the table.
    static rtl::Array<TSeitenAufbau, 0, SeiteLetzte> aufbau{};
    return aufbau;
}

// Caption parts: a text-table entry taken through P_SeitenText, or one of these texts.
enum : int {
    // The special parts are zero or negative so that they cannot be mistaken for text-table
    // entries, which the rows give as positive numbers. Entry 0 can therefore not serve as a
    // caption part.
    KeinText = 0,
    TxtVerbindungsstuecke = -1, // entry 2118 unchanged
    TxtVerbindungsstueck = -2,  // entry 2119 unchanged
    TxtAbgasanlage = -3,        // entry 1824 unchanged
    TxtWerzWort = -4,           // the heat-generator word
    TxtTBQ = -5,                // the literal "TBQ"
};

constexpr const char* M = " - ";
constexpr const char* L = " ";

// The separators decide how many parts count: {452} uses a alone, {2093, M, 2285} joins a and b,
// and c is used only when s2 is set too.
struct TTitel {
    int a = KeinText;
    const char* s1 = nullptr;
    int b = KeinText;
    const char* s2 = nullptr;
    int c = KeinText;
};

// Conditions of the element counts that relabel a page and may take its parent away.
enum TBedingung : std::uint8_t {
    // The check in P_SeitenTabelleAufbauen answers false for this value, so the row's plain
    // caption and parent apply.
    Immer = 0,
    EinFeuer,        // one appliance
    EinVerb,         // one connecting piece
    EinSchoOhneVerl, // one chimney section and no extension
    EinKnoten,       // one node
};

// Rows are filled by position, so a field inserted in the middle would shift the values of every
// row. Page 47 shows the full form: with two appliances it has caption entry 251 and parent 46,
// with exactly one it has entry 252 and no parent.
struct TSeitenZeile {
    // Used as an index into AblaTab without a check, so it must not exceed SeiteLetzte. A second
    // row for the same page would overwrite the first.
    std::uint8_t seite;
    std::uint8_t form;
    std::uint8_t eltern;
    bool eigenstaendig;
    std::uint8_t gruppe;
    bool naviStopp;
    // A partial build leaves Modus alone for a row without one, so the preset returns only with a
    // full build.
    const char* modus; // nullptr: the preset
    TTitel titel;
    TBedingung bedingung = Immer;
    // With the condition: the parent becomes 0 and `titelEins` the caption (when given).
    bool elternBedingt = false;
    // Left empty for pages 97 and 106, which lose their parent but keep their caption. Page 60 is
    // the reverse: it gets another caption and keeps its parent.
    TTitel titelEins = {};
};

constexpr std::uint8_t E2B = FormtypE2B, D0 = FormtypDat0, D1 = FormtypDat1, D2 = FormtypDat2,
                       D3 = FormtypDat3, D4 = FormtypDat4, R0 = FormtypErg0, R1 = FormtypErg1,
                       WF = FormtypWoFi;
constexpr bool S = true; // standalone

// clang-format off
constexpr TSeitenZeile Seiten[] = {
    {1, D0, 0, false, 0, false, nullptr, {452}},
    {2, D1, 1, false, 0, false, nullptr, {1913}},
    {3, D1, 1, false, 0, false, nullptr, {490}},
    {4, D1, 1, false, 0, false, nullptr, {1558}},
    {5, D1, 1, false, 0, false, nullptr, {1615}},
    {6, D2, 5, false, 0, false, nullptr, {2093, M, 2285}},
    {7, D2, 5, false, 0, false, nullptr, {569}},
    {8, D1, 1, false, 0, false, nullptr, {1452}},
    {9, D1, 1, false, 0, false, nullptr, {623}},
    {10, D2, 9, false, 0, false, nullptr, {907}},
    {11, D1, 1, false, 0, false, nullptr, {361}},
    {12, D1, 1, false, 0, false, nullptr, {675}},
    {14, D1, 0, S, 0, false, nullptr, {1613}},
    {15, D1, 0, S, 0, false, nullptr, {1429}},
    {16, D1, 0, S, 0, false, nullptr, {1429}},
    {17, D2, 0, S, 0, false, nullptr, {347}},
    {21, D1, 0, S, 0, false, nullptr, {1429}},
    {22, D0, 0, false, 0, false, nullptr, {1633}},
    {23, D1, 22, false, 0, false, nullptr, {121}},
    {24, D1, 22, false, 0, false, nullptr, {374}},
    {25, D1, 22, false, 0, false, nullptr, {440}},
    {26, D1, 22, false, 0, false, nullptr, {259}},
    {27, D2, 0, S, 0, false, nullptr, {130}},
    {28, D2, 0, S, 0, false, nullptr, {134}},
    {29, D0, 0, false, 1, false, nullptr, {2058}},
    {30, D1, 29, false, 0, false, nullptr, {935}},
    {31, D2, 30, false, 0, false, nullptr, {936}},
    {32, D1, 29, false, 0, false, nullptr, {899}},
    {33, D0, 0, false, 1, false, nullptr, {1122}},
    {36, D1, 33, false, 0, false, "ESVwkr", {90}},
    {37, D1, 33, false, 0, false, "ESVwkr", {1909}},
    {38, D1, 33, false, 0, false, nullptr, {1121, M, 694}},
    {39, D2, 38, false, 0, false, nullptr, {1121, M, 1367}},
    {40, D2, 38, false, 0, false, nullptr, {1121, M, 589}},
    {41, D2, 38, false, 0, false, nullptr, {1121, M, 1125}},
    {42, D3, 41, false, 0, false, nullptr, {1121, M, 1125, M, 1076}},
    {43, D2, 38, false, 0, false, "EsVWkr", {1121, M, 53}},
    {44, D2, 38, false, 0, false, "EsVWkr", {1121, M, 1413}},
    {45, D3, 44, false, 0, false, nullptr, {1121, M, 1413, M, 1076}},
    {46, E2B, 0, false, 1, false, "esvWkR", {2230}},
    {47, D0, 46, false, 1, false, "esvWkR", {251}, EinFeuer, true, {252}},
    {48, D1, 47, false, 0, false, "esvWkR", {2345}},
    {49, D2, 48, false, 0, false, "esvWkR", {2345, M, 2249}},
    {50, D2, 48, false, 0, false, "esvWkR", {2356, M, 1510}},
    {51, D1, 47, false, 0, false, "esvWkR", {69}},
    {52, D2, 51, false, 0, false, "esvWkR", {69, M, 2249}},
    {53, D2, 51, false, 0, false, "esvWkR", {73, M, 1510}},
    {54, D1, 47, false, 0, false, "esvWkR", {512}},
    {55, D2, 54, false, 0, false, "esvWkR", {512, M, 2249}},
    {56, D2, 54, false, 0, false, "esvWkR", {512, M, 1510}},
    {57, E2B, 0, false, 1, false, "esvWkr", {2240}},
    {58, D0, 57, false, 1, false, "esvWkr", {2240}, EinFeuer, true, {2243}},
    {59, D4, 0, S, 0, false, "esvWkr", {746}},
    {60, D1, 58, false, 0, false, "esvWkr", {2240, M, 1070}, EinFeuer, false, {2243, M, 1070}},
    {61, D2, 60, false, 0, false, "esvWkr", {1421}},
    {63, D2, 60, false, 0, false, "esvWkr", {2240, M, 1076}, EinFeuer, false, {2243, M, 1076}},
    {64, D1, 0, S, 0, false, "esvWkr", {930}},
    {65, D1, 58, false, 0, false, "esvWkr", {2243, M, TxtWerzWort}},
    {66, D2, 65, false, 0, false, "esvWkr", {2052}},
    {67, D1, 58, false, 0, false, "esvWkr", {2243, M, 494}},
    {68, D1, 58, false, 0, false, "esvWkr", {2243, M, 1764}},
    {69, D2, 68, false, 0, false, "esvWkr", {2243, M, 494, M, 1764}},
    {70, D1, 58, false, 0, false, "esvWkr", {2187}},
    {71, D1, 58, false, 0, false, "esvWkr", {736}},
    {72, D2, 71, false, 0, false, "esvWkr", {494}},
    {73, D1, 58, false, 0, false, "esvWkr", {924}},
    {74, D2, 73, false, 0, false, "esvWkr", {494}},
    {75, D1, 58, false, 0, false, "esvWkr", {920}},
    {76, D1, 58, false, 0, false, "esvWkr", {921}},
    {77, D4, 58, false, 0, false, nullptr, {2245}},
    {78, E2B, 0, false, 1, false, "esvWkr", {45}},
    {79, D0, 78, false, 1, false, "esvWkr", {45}, EinFeuer, true, {46}},
    {80, E2B, 0, false, 1, false, "esVwkr", {TxtVerbindungsstuecke, L, 319}},
    {81, D0, 80, false, 1, false, "esVwkr", {TxtVerbindungsstuecke, L, 319}, EinVerb, true,
     {TxtVerbindungsstueck, L, 319}},
    {82, D1, 81, false, 0, false, "esVwkr", {930}},
    {83, D4, 0, S, 0, false, "esvWkr", {746}},
    {84, D1, 81, false, 0, false, "esVwkr", {260}},
    {85, D1, 81, false, 0, false, "esVwkr", {147}},
    {86, D1, 81, false, 0, false, "esVwkr", {147}},
    {87, D1, 81, false, 0, false, "esVwkr", {2174}},
    {88, E2B, 0, false, 1, false, "esVwkr", {TxtVerbindungsstuecke, L, 852}},
    {89, D0, 88, false, 1, false, "esVwkr", {TxtVerbindungsstuecke, L, 852}, EinVerb, true,
     {TxtVerbindungsstueck, L, 852}},
    {90, D1, 89, false, 0, false, "esVwkr", {TxtVerbindungsstuecke, L, 2249}, EinVerb, false,
     {TxtVerbindungsstueck, L, 2249}},
    {91, D1, 89, false, 0, false, "esVwkr", {1154}},
    {92, D1, 89, false, 0, false, "esVwkr", {53}},
    {93, D1, 89, false, 1, false, "eSvwkr", {TxtVerbindungsstueck, M, 2135}},
    {94, E2B, 0, false, 1, false, "EsvwKr", {TxtAbgasanlage, L, 852}},
    {95, D0, 94, false, 1, false, "EsvwKr", {631}, EinKnoten, true, {632}},
    {96, E2B, 0, false, 1, false, "eSvwkr", {TxtAbgasanlage, L, 319}},
    {97, D0, 96, false, 1, false, "eSvwkr", {TxtAbgasanlage, L, 319}, EinSchoOhneVerl, true},
    {98, D1, 97, false, 0, false, "eSvwkr", {930}},
    {99, D4, 0, S, 0, false, "esvWkr", {746}},
    {100, D1, 97, false, 0, false, "eSvwkr", {260}},
    {101, D1, 97, false, 0, false, "eSvwkr", {147}},
    {102, D1, 97, false, 0, false, "eSvwkr", {148}},
    {103, D1, 97, false, 0, false, "eSvwkr", {2174}},
    {104, D4, 97, false, 0, false, nullptr, {1826}},
    {105, E2B, 0, false, 1, false, "eSvwkr", {TxtAbgasanlage, L, 852}},
    {106, D0, 105, false, 1, false, "eSvwkr", {TxtAbgasanlage, L, 852}, EinSchoOhneVerl, true},
    {107, D1, 106, false, 0, false, "eSvwkr", {TxtAbgasanlage, L, 2249}},
    {108, D1, 106, false, 0, false, "eSvwkr", {1154}},
    {109, D1, 106, false, 0, false, "eSvwkr", {1369}},
    {110, D0, 0, false, 0, false, "eSvwkr", {TxtAbgasanlage, M, 1153}},
    {111, D1, 110, false, 0, false, "eSvwkr", {1121, M, 1367}},
    {112, D0, 0, false, 0, false, "eSvwkr", {TxtAbgasanlage, M, 1156}},
    {113, D2, 112, false, 1, false, "eSvwkr", {TxtAbgasanlage, M, 2373}},
    {114, D1, 112, false, 0, false, "eSvwkr", {TxtAbgasanlage, M, 1367}},
    {115, R0, 0, S, 1, false, nullptr, {33, M, 445}},
    {116, R0, 0, S, 1, false, nullptr, {33, M, 1554}},
    {117, R0, 0, S, 2, false, nullptr, {2104, M, 445}},
    {118, R0, 0, S, 1, false, nullptr, {33, M, 676}},
    {119, R1, 118, false, 1, false, nullptr, {33, M, 676, L, 494}},
    {120, D0, 0, false, 2, false, "esvwkR", {2104}},
    {121, D1, 120, false, 0, false, "esvwkR", {1722}},
    {122, D1, 120, false, 0, false, "esvwkR", {2240}},
    {123, D1, 120, false, 0, false, "esvwkR", {2345}},
    {124, D2, 123, false, 0, false, "esvwkR", {2345, M, 2249}},
    {125, D2, 123, false, 0, false, "esvwkR", {2356, M, 1510}},
    {126, D1, 120, false, 0, false, "esvwkR", {69}},
    {127, D2, 126, false, 0, false, "esvwkR", {69, M, 2249}},
    {128, D2, 126, false, 0, false, "esvwkR", {73, M, 1510}},
    {129, D1, 120, false, 0, false, "esvwkR", {2369}},
    {130, D4, 0, S, 0, false, nullptr, {90}},
    {131, R0, 0, S, 2, false, nullptr, {2104, M, 676}},
    {132, R1, 131, false, 0, false, "esvwkR", {KeinText}},
    {133, D0, 0, false, 3, false, nullptr, {TxtTBQ}},
    {134, D1, 133, false, 0, false, nullptr, {1948, M, 317}},
    {135, D1, 133, false, 0, false, nullptr, {1948, M, 317}},
    {136, D1, 133, false, 0, false, nullptr, {1948, M, 676}},
    {137, D2, 136, false, 0, false, nullptr, {1948, M, 494}},
    {138, D2, 136, false, 0, false, nullptr, {1948, M, 494}},
    {139, D1, 133, false, 0, false, nullptr, {1095}},
    {140, D0, 0, false, 4, false, nullptr, {1499}},
    {141, D1, 140, false, 4, false, nullptr, {33}},
    {142, D1, 140, false, 4, false, nullptr, {463}},
    {143, D1, 140, false, 4, false, nullptr, {2193}},
    {145, D1, 0, S, 0, false, nullptr, {1623}},
    {146, D1, 0, S, 0, true, nullptr, {560}},
    {147, D2, 146, false, 0, false, nullptr, {2206}},
    {148, D2, 146, false, 0, false, nullptr, {193}},
    {149, D2, 146, false, 0, false, nullptr, {570}},
    {150, D3, 149, false, 0, false, nullptr, {577}},
    {151, D3, 149, false, 0, false, nullptr, {576}},
    {152, D3, 149, false, 0, false, nullptr, {763}},
    {153, D3, 149, false, 0, false, nullptr, {755}},
    {154, D3, 149, false, 0, false, nullptr, {136}},
    {155, D3, 149, false, 0, false, nullptr, {2212}},
    {156, D2, 0, S, 0, false, nullptr, {1017}},
    {157, D2, 0, S, 0, false, nullptr, {648}},
    {158, D4, 0, S, 0, false, nullptr, {2365}},
    {159, D4, 57, false, 0, false, nullptr, {1986}},
    {160, D4, 0, S, 0, false, nullptr, {494}},
    {161, D4, 0, S, 0, false, nullptr, {494}},
    {162, D4, 0, S, 0, false, nullptr, {2335}},
    {163, WF, 0, S, 0, false, nullptr, {KeinText}},
};
// clang-format on

std::string TitelTeil(int teil) {
    // Resolves the part at the time of the call, so words supplied by functions are fetched anew
    // at each build. Positive values index Tst directly and must be existing entries.
    std::string text;
    switch (teil) {
    case KeinText:
        break;
    case TxtVerbindungsstuecke:
        text = f_TextVerbindungsstuecke();
        break;
    case TxtVerbindungsstueck:
        text = f_TextVerbindungsstueck();
        break;
    case TxtAbgasanlage:
        text = f_TextAbgasanlage(3);
        break;
    case TxtWerzWort:
        text = f_WaermeerzeugerWort2(-1);
        break;
    case TxtTBQ:
        text = "TBQ";
        break;
    default:
        P_SeitenText(Tst[teil], text);
        break;
    }
    return text;
}

// The join carries a singular and a plural part through when a part has both (the chimney's
// long label does); a caption is one line, so it keeps the singular.
std::string Titel(const TTitel& t) {
    // All three parts are fetched before the separators are looked at; an unused one is KeinText
    // and yields an empty string.
    const std::string a = TitelTeil(t.a), b = TitelTeil(t.b), c = TitelTeil(t.c);
    if (!t.s1) return f_TextEinzahl(a);
    if (!t.s2) return f_TextEinzahl(f_Verkette({a, t.s1, b}));
    return f_TextEinzahl(f_Verkette({a, t.s1, b, t.s2, c}));
}

} // namespace

bool f_SeiteImBereich(int seite) {
    return AblaTab.InRange(seite);
}

bool f_SeiteDefiniert(int seite) {
    // Stricter than f_SeiteImBereich: page 0 is in range but never defined, and any other number
    // needs a row that a table build has already processed.
    return seite >= 1 && seite <= SeiteLetzte && AblaTab[seite].Definiert != 0;
}

TzqForm* f_SeitenForm(int seite) {
    // Asks for the form by its type at each call instead of using the stored Form, which is
    // renewed only by a full build.
    return AblaTab.InRange(seite) ? f_Formular(AblaTab[seite].Formtyp) : nullptr;
}

void P_SeitenText(const std::string& text, std::string& ergebnis) {
    ergebnis = f_TextEinzahl(text);
}

void P_SeitenAufbauRegistrieren(int seite, TSeitenAufbau aufbau) {
    if (seite < 1 || seite > SeiteLetzte) return;
    Registriert()[seite] = aufbau;
    // A builder in the entry means the table has been built, so the change takes effect at once;
    // before that, the full build picks it up from the registrations. Registering null withdraws
    // the builder and puts the empty page in its place.
    if (AblaTab[seite].Aufbau) AblaTab[seite].Aufbau = aufbau ? aufbau : P_LeereSeiteAufbauen;
}

TSeitenAufbau f_RegistrierterSeitenAufbau(int seite) {
    // Null stands for an invalid number as well as for a page without a registration.
    return seite >= 1 && seite <= SeiteLetzte ? Registriert()[seite] : nullptr;
}

void P_SeitenAufbauRegistrierungLoeschen() {
    // AblaTab keeps the builders it already took over; the empty page replaces them at the next
    // full build unless they are registered again.
    Registriert().fill(nullptr);
}

void P_LeereSeiteAufbauen(TzqForm* form) {
    // Stands in for a page without a registered builder, so each entry built from a row has a
    // function that can be called.
    std::int32_t knoepfe = -1;
    P_SeitenRahmen(form, -1, -1, -1, -1, knoepfe, true);
}

void P_SeitenTabelleAufbauen(bool vollstaendig) {
    // Covers entries without a row as well. It has to come before the rows, since a row without a
    // modus relies on the preset set here. Visit counters are not touched.
    if (vollstaendig)
        for (TAblaRec& e : AblaTab) {
            e.Rahmen = {-1, -1, -1, -1};
            e.Gruppe = 0;
            e.NaviStopp = 0;
            e.Modus = "EsvWkr";
        }

    // The element counts are read once, before any entry changes.
    const bool einFeuer = f_AnzahlFeuerstaetten() == 1;
    const bool einVerb = f_AnzahlVerbindungsstuecke(-1) == 1;
    // A single section is not enough: with the value 2 in Verlaengerung, pages 97 and 106 keep
    // their list pages as parents.
    const bool einScho = f_AnzahlSchoAbschnitte() == 1 && EDaten->KonzepE.Verlaengerung.Wert != 2;
    const bool einKnoten = f_AnzahlKnoten() == 1;
    const auto gilt = [&](TBedingung b) {
        switch (b) {
        case EinFeuer:
            return einFeuer;
        case EinVerb:
            return einVerb;
        case EinSchoOhneVerl:
            return einScho;
        case EinKnoten:
            return einKnoten;
        default:
            return false;
        }
    };

    for (const TSeitenZeile& z : Seiten) {
        TAblaRec& e = AblaTab[z.seite];
        if (vollstaendig) {
            e.Eltern = z.eltern;
            e.Eigenstaendig = z.eigenstaendig ? 1 : 0;
            e.Formtyp = z.form;
            e.Form = f_Formular(z.form);
            e.Aufbau = f_RegistrierterSeitenAufbau(z.seite);
            if (!e.Aufbau) e.Aufbau = P_LeereSeiteAufbauen;
            e.Gruppe = z.gruppe;
            e.NaviStopp = z.naviStopp ? 1 : 0;
        }
        const bool eins = gilt(z.bedingung);
        // With one connecting piece, page 81 gets TxtVerbindungsstueck, a blank and entry 319;
        // otherwise it starts with TxtVerbindungsstuecke. A row without titelEins keeps titel even
        // when its condition holds.
        e.Titel = Titel(eins && z.titelEins.a != KeinText ? z.titelEins : z.titel);
        e.Definiert = 1;
        if (z.modus) e.Modus = z.modus;
        // Written in both cases, because a partial build must also be able to restore the parent:
        // when a second appliance is added, page 47 goes from parent 0 back to 46.
        if (z.elternBedingt) e.Eltern = eins ? 0 : z.eltern;
    }
}

void P_SeitenNeuInitialisieren(bool vollstaendig) {
    TSeitenDienste& d = SeitenDienste();
    // The table comes first so that whatever is refreshed afterwards can find the new captions and
    // parents.
    P_SeitenTabelleAufbauen(vollstaendig);
    // The main menu is built anew only along with the full table; a partial run just updates the
    // menus further down.
    if (vollstaendig) d.HauptMenueAufbauen();
    // The graphics window may not exist, in which case only its caption is skipped.
    if (TzqForm* graf = f_Formular(FormtypGraf)) {
        std::string titel;
        P_SeitenText(Tst[887], titel);
        graf->SetCaption(titel);
    }
    P_HauptfensterTitelErneuern();
    d.MenueAktualisieren();
    for (int gruppe = 1; gruppe <= 6; ++gruppe)
        ShellServices().SchalterAktualisieren(gruppe);
}

} // namespace ofenix
