/*
 * Holds two fixed lists of window class names and two maps keyed by those names, one for how a
 * window is made and one for the window that was made. A window joins by FensterAnmelden, is
 * looked up through FensterArt when it is to be created, and is then entered with FensterMerken so
 * that other code can reach it through Fenster. Registration and creation are separate states, and
 * clearing one map leaves the other untouched. Neither map has a lock, so callers on several
 * threads would need their own.
 */
#include "pricetool/main/windows.h"

#include <map>

namespace tarifo {

// The position in the list is what counts, so a new name belongs where its window must be created,
// not at the end by default. The size 51 is repeated in the header and has to change with the
// list. With too few names the array still compiles and ends in empty ones.
const std::array<std::string_view, 51> kFensterReihenfolge = {"TForm1",
                                                              "TForm3",
                                                              "TProgrammierer",
                                                              "TBildview",
                                                              "TForm6",
                                                              "TForm7",
                                                              "TForm8",
                                                              "TForm9",
                                                              "TForm10",
                                                              "TForm10_1",
                                                              "TForm10_2",
                                                              "TForm10_3",
                                                              "TForm10_4",
                                                              "TForm23",
                                                              "TForm10_5",
                                                              "TForm2",
                                                              "TForm24",
                                                              "TForm12",
                                                              "TForm13",
                                                              "TForm14",
                                                              "TForm15",
                                                              "TForm16",
                                                              "TForm17",
                                                              "TForm18",
                                                              "TForm19",
                                                              "TForm25",
                                                              "TForm11",
                                                              "TRVTuer_Form",
                                                              "TExportGaeb",
                                                              "TSystemChangeForm",
                                                              "TForm10_Vennoxa",
                                                              "TForm10_TQDW",
                                                              "TStartInfoForm",
                                                              "TForm30",
                                                              "TForm31",
                                                              "TFormLager",
                                                              "TForm33",
                                                              "TForm34",
                                                              "TForm35",
                                                              "TForm37",
                                                              "TWebbrowserForm38",
                                                              "Twaehlesys",
                                                              "Tdoppelwandig_zelon",
                                                              "Tdoppelwandig",
                                                              "Tew_zel",
                                                              "Teinwandig",
                                                              "TForm21",
                                                              "TForm22",
                                                              "TForm_Schild",
                                                              "TForm28",
                                                              "TForm29"};

// Each name here also stands in kFensterReihenfolge, but the order differs: TForm2 is created
// sixteenth, yet its handler comes second. Sorting one list to match the other would change the
// start.
const std::array<std::string_view, 33> kErzeugungsReihenfolge = {
    "TForm1",    "TForm2",          "TForm3",       "TProgrammierer", "TBildview", "TForm6",    "TForm7",
    "TForm8",    "TForm9",          "TForm10",      "TForm10_1",      "TForm10_2", "TForm10_3", "TForm10_4",
    "TForm10_5", "TForm10_Vennoxa", "TForm10_TQDW", "TForm11",        "TForm12",   "TForm13",   "TForm14",
    "TForm15",   "TForm16",         "TForm17",      "TForm18",        "TForm19",   "TForm21",   "TForm22",
    "TForm23",   "TForm24",         "TForm25",      "TStartInfoForm", "TForm33"};

namespace {

// The map is built on the first call, so a registration made while other static objects are still
// being set up finds it ready. std::less<> lets find take a string_view without building a
// std::string.
std::map<std::string, TFensterArt, std::less<>>& Arten() {
    static std::map<std::string, TFensterArt, std::less<>> arten;
    return arten;
}

// Holds plain pointers and owns no window. The map does not notice when a window is freed, so its
// entry must not be used after that.
std::map<std::string, vcl::TForm*, std::less<>>& Erzeugte() {
    static std::map<std::string, vcl::TForm*, std::less<>> fenster;
    return fenster;
}

} // namespace

// A second registration under the same name replaces the first. The name is not checked against
// kFensterReihenfolge, so a misspelt one is stored without any message.
void FensterAnmelden(std::string_view klasse, TFensterArt art) {
    Arten()[std::string(klasse)] = std::move(art);
}

// The pointer leads into the map itself. It stays valid while further windows are registered,
// because std::map does not move its entries, but not beyond FensterAbmeldenAlle.
const TFensterArt* FensterArt(std::string_view klasse) {
    const auto it = Arten().find(klasse);
    return it == Arten().end() ? nullptr : &it->second;
}

void FensterAbmeldenAlle() {
    Arten().clear();
}

// The name must match exactly, including letter case. A class entered with nullptr gives the same
// answer as one that was never entered.
vcl::TForm* Fenster(std::string_view klasse) {
    const auto it = Erzeugte().find(klasse);
    return it == Erzeugte().end() ? nullptr : it->second;
}

void FensterMerken(std::string_view klasse, vcl::TForm* fenster) {
    Erzeugte()[std::string(klasse)] = fenster;
}

// Drops the pointers only; the windows themselves are not destroyed here.
void FensterVergessenAlle() {
    Erzeugte().clear();
}

} // namespace tarifo
