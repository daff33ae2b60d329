// What the input pages ask of the application shell and of the pages written elsewhere:
// the information windows of catalogue products, the references inside catalogue texts, the
// manufacturer lists of the editions, the cross-section block of the section pages, the
// edition's addresses, the interface of the run, the mail hand-off, the approval search of
// a section and the secondary-air device row of a geometry page. Their owners install the
// real ones at start-up; the defaults serve a program without them.
#pragma once

#include "ui/framework/callback.h"

#include "platform/rtl/array.h"
#include "platform/rtl/stringlist.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace ofenix {

class TzqForm;
struct TQuerschnittE;
struct TWidE;

// What a page hands to the cross-section block: its row and column, the list filter letter
// of the shapes, the help number, the limits of the dimensions and the change reaction.
struct TQuerschnittBlock {
    std::int32_t Spalte = 0;
    std::string Filter;
    std::int32_t Hilfe = 0;
    double EmpfMin = 0;
    double EmpfMax = 0;
    double Min = 0;
    double Max = 0;
    TRueckruf BeiAenderung;
};

// What a page hands to the cross-section block of an air opening or an air-duct subsection:
// its column, whether the shape list offers several parallel flues, whether F5 toggles
// between dimensions and area, the four side-ratio limits and the four area limits in the
// order the pages give them (maximum, minimum, recommended maximum, recommended minimum),
// and the change reaction.
struct TOeffnungsBlock {
    std::int32_t Spalte = 0;
    bool MehrzuegigErlaubt = true;
    bool F5Eingabeart = true;
    std::array<double, 4> Seitenverhaeltnis{};
    std::array<double, 4> Flaechen{};
    TRueckruf BeiAenderung;
};

// The fittings a fitting table shows: positions `Erster` to `Letzter` of the row, offered
// from the list, under the caption; with `BisUnten` the table's band runs to the bottom.
struct TFormstueckTabelle {
    std::int32_t Spalte = 0;
    int Erster = 1;
    int Letzter = 1;
    std::int32_t Liste = 0;
    std::string Bezeichnung;
    bool BisUnten = false;
    TRueckruf BeiAenderung;
};

struct TEingabeSeitenDienste {
    // The information window of a catalogue product with its info and further info text
    // (`P_ProduktInfoZeigen`). Default: nothing.
    std::function<void(const std::string& info, const std::string& zusatzInfo)> ProduktInfoZeigen;
    // The data-sheet window of a component: text-table entry of its caption and the info text
    // (`P_ElementInfoZeigen`). Default: nothing.
    std::function<void(int eintrag, const std::string& info)> ElementInfoZeigen;
    // The chimney search's info window: the texts of its eight labels (left column 1 to 4,
    // right column 5 to 8) and of its memo, placed at the given screen point (its top right
    // corner). Default: nothing.
    std::function<void(const std::array<std::string, 8>& texte, const std::string& memo, int rechts, int oben)>
        SchoInfoZeigen;
    // A catalogue text trimmed, its message and help references resolved; mode 1 for
    // manufacturer lines, 0 for product lines (`P_TextVerweiseAufloesen`). Default: the text
    // trimmed, as no references are known.
    std::function<std::string(const std::string& text, int modus)> TextVerweiseAufloesen;
    // The list-opening reaction of a manufacturer field (`P_HerstellerListeFuellen`): only the
    // manufacturers the edition presets for the field's class letter. Default: unset, so the
    // field offers its lists as they stand.
    TRueckruf HerstellerListeFuellen;
    // The manufacturer filter text of the edition (`f_HerstellerFilterVorgabe`). Default:
    // empty, as the standard edition filters nothing.
    std::function<std::string()> HerstellerFilterVorgabe;
    // The cross-section input block of a cross-section record (`P_QuerschnittMassBlock`); the
    // row advances. Default: the shape and the dimensions the shape has.
    std::function<void(TzqForm* form, std::int32_t& zeile, TQuerschnittE& querschnitt,
                       const TQuerschnittBlock& block)>
        QuerschnittMassBlock;
    // The cross-section block of an air opening (`P_OeffnungQuerschnittBlock`) and of an
    // air-duct subsection (`P_LKanQuerschnittBlock`); the row advances. Default: the free
    // cross-section group (`P_FreierQuerschnittFelder`): shape, then the dimensions or the area
    // with its side ratio, F5 switching between the two where the block asks for it.
    std::function<void(TzqForm* form, std::int32_t& zeile, TQuerschnittE& querschnitt,
                       const TOeffnungsBlock& block)>
        OeffnungQuerschnittBlock;
    std::function<void(TzqForm* form, std::int32_t& zeile, TQuerschnittE& querschnitt,
                       const TOeffnungsBlock& block)>
        LKanQuerschnittBlock;
    // The table of a row of fittings (`P_FormstueckTabelle`); the row advances. Default: the
    // kind and the count of each fitting.
    std::function<void(TzqForm* form, std::int32_t& zeile, rtl::Array<TWidE, 1, 9>& formstuecke,
                       const TFormstueckTabelle& tabelle)>
        FormstueckTabelle;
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
    // The approval documents of the current section's approval text (`P_ZulassungenZeigen`).
    // Default: nothing.
    std::function<void()> ZulassungenZeigen;
    // The row of a geometry page that shows whether the secondary-air device sits among the
    // elements and leads to its position page (`P_AbsNlvZeile`, kind 1 connecting piece, 2
    // chimney); the row advances. Default: no row, as no device page exists.
    std::function<void(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, const std::string& elemente,
                       int art)>
        AbsNlvZeile;
    // The selection list of the fittings in slot 1..9 of a geometry record
    // (`f_ZubehoerListeNr`). Default: 8630 for slots 1-4, 8632 for 5-8, 8634 for 9.
    std::function<std::int32_t(int slot)> ZubehoerListeNr;
    // The parts of section Abs before and after the secondary-air device made to add up to
    // the whole after a change of "H", "HV", "HN", "L", "LV" or "LN"
    // (`P_AbsNlvTeileAbgleichen`). Default: the other part takes the rest, never below 0.
    std::function<void(int abs, const std::string& was)> AbsNlvTeileAbgleichen;
    // The same for the counts of fittings 1..8: "W", "WV" or "WN" (`P_WidNlvTeileAbgleichen`).
    // Default: the other count takes the rest; a count of 0 is stored as -1.
    std::function<void(int abs, const std::string& was)> WidNlvTeileAbgleichen;
    // A result script laid out on a page from the row on, its grid rows in grid `gitter` of
    // the page's pool (`P_SeiteErgebnisTabelle`); the row advances. Default: nothing, as
    // there is no output.
    std::function<void(TzqForm* form, const rtl::TStringList& skript, std::int32_t& zeile, int gitter)>
        ErgebnisTabelle;
    // The start switch /X is set and junction 1 carries a fitting that joins two flows
    // (`f_ErweiterterModusKnoten`): the junction page offers the chimney length L0.
    // Default: false.
    std::function<bool()> ErweiterterModusKnoten;
};

TEingabeSeitenDienste& EingabeSeitenDienste();
void P_EingabeSeitenDiensteStandard();

} // namespace ofenix
