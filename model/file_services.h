// Services of the higher layers that opening and saving files call: the start template, the
// results of the calculation, the project folder index, the pages, the progress window, the
// text editors and the component models. Those layers install the real ones at start-up;
// the defaults serve a headless program, which has no pages, windows or results.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace ofenix {

class TTextFeld;
struct TNotiz;
struct TDateiDialog;

struct TDateiServices {
    // Resets the project record to the edition's start template before a project file is
    // read. Default: `P_StartVorlageLaden`.
    std::function<void()> StartVorlageLaden;

    // Results of the calculation. Defaults: nothing, as no results exist.
    std::function<void()> ErgebnisVerwerfen;             // `P_ErgebnisVerwerfen`
    std::function<void(int raum)> RaumErgebnisVerwerfen; // `P_RaumErgebnisVerwerfen`, 0: all rooms
    std::function<void()> RussbrandEingabeGeaendert;     // `P_RussbrandEingabeGeaendert`

    // Brings the project folder index of a folder up to date before a project is written
    // there (`P_ProjektIndexAktualisieren`), with or without progress texts. Default:
    // nothing, as the index feature belongs to the input pages.
    std::function<void(const std::string& ordner, bool fortschritt)> ProjektIndexAktualisieren;
    // The name part is the project folder index file (`f_IstProjektIndexDatei`).
    std::function<bool(std::string_view name)> IstProjektIndexDatei;

    // Imports the exchange file named on the command line (`f_AustauschDateiEinlesen`).
    // Default: false, nothing imported.
    std::function<bool(const std::string& name)> AustauschDateiEinlesen;
    // -1, 0 or 1 as the first "a.b.c" version is lower, equal or higher; -1 when either
    // cannot be read (`f_VersionVergleich`).
    std::function<int(std::string_view a, std::string_view b)> VersionVergleich;

    // Page state. Address block 1..4 of the focused field, -1 when none
    // (`f_AktuelleAdresse`); the note of the focused field when it is a memo field, else
    // nullptr. Defaults: none.
    std::function<int()> AktuelleAdresse;
    std::function<TNotiz*()> MemoFeld;
    // Text editor 1..4 of the text windows, nullptr when it does not exist; and clearing its
    // modified flag. Defaults: no editors.
    std::function<TTextFeld*(int editor)> TextEditor;
    std::function<void(int editor)> TextEditorGespeichert;
    // After a project was opened: visit counters reset, page table rebuilt, first input page
    // shown. After it was saved: the current page rebuilt. Defaults: nothing.
    std::function<void()> ProjektSeitenAufbauen;
    std::function<void()> SeiteAktualisieren;

    // The progress window of a long operation (`f_ProzessStarten`, `P_ProzessSchritt`,
    // `P_ProzessText`, `P_ProzessBeenden`). Starting gives false while another operation
    // runs. Defaults: no window, starting always succeeds.
    std::function<bool(int art, int maximum)> ProzessStarten;
    std::function<void(int schritte)> ProzessSchritt;
    std::function<void(int meldung)> ProzessText;
    std::function<void(bool mitMeldung)> ProzessBeenden;

    // Component models. The section's category fits its air routing
    // (`f_KategoriePasstZurLuftfuehrung`; default: true, as without routing markers); the
    // corrosion class of section index s is adjusted (`P_AbsKorrosionAbgleichen`); the
    // extension piece is assigned (`P_VerlaengerungZuordnen`); the air routing is applied to
    // every section (`P_LuftfuehrungAnwenden`). Defaults: nothing.
    std::function<bool(int abs, int kategorie)> KategoriePasstZurLuftfuehrung;
    std::function<void(int abs)> AbsKorrosionAbgleichen;
    std::function<void(int abs)> VerlaengerungZuordnen;
    std::function<void()> LuftfuehrungAnwenden;

    // Shows a prepared open or save dialog; the chosen file name, empty when cancelled.
    // Default: empty, as there is no window.
    std::function<std::string(const TDateiDialog& dialog)> DateiDialogZeigen;
};

// The installed services; replace members to install real ones.
TDateiServices& DateiServices();
// Puts the headless defaults back.
void P_DateiServicesStandard();

// Name of the project folder index file.
inline constexpr std::string_view ProjektIndexDateiName = "@Projektinformation.oxp";

} // namespace ofenix
