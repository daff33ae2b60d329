// The windows of the program: the order in which the start creates them and runs their
// creation handlers, and the registry through which each window joins the start.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace vcl {
class TComponent;
class TForm;
} // namespace vcl

namespace tarifo {

// All 51 windows in creation order; the main window first.
extern const std::array<std::string_view, 51> kFensterReihenfolge;
// The 33 windows whose creation handler the start calls, in this order, once all exist.
extern const std::array<std::string_view, 33> kErzeugungsReihenfolge;
// The photo report: its creation may fail, and the program then runs without it.
inline constexpr std::string_view kFotobericht = "TForm29";

struct TFensterArt {
    // Creates the window, owned by the application.
    std::function<vcl::TForm*(vcl::TComponent* owner)> Erzeugen;
    // The creation handler (FormCreate); empty when the window has none.
    std::function<void(vcl::TForm& fenster)> BeimErzeugen;
};

// Registers a window of the order above; a window that is not registered is not part of
// the program yet and is left out of the start.
void FensterAnmelden(std::string_view klasse, TFensterArt art);
const TFensterArt* FensterArt(std::string_view klasse);
void FensterAbmeldenAlle();

// The created window of a class; nullptr when it was not created.
vcl::TForm* Fenster(std::string_view klasse);
void FensterMerken(std::string_view klasse, vcl::TForm* fenster);
void FensterVergessenAlle();

} // namespace tarifo
