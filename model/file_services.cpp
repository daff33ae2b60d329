/*
 * Holds the one table of replaceable callbacks through which file handling reaches the higher
 * layers. Standard fills every member with a default, so callers can invoke each one without
 * testing for an empty function. DateiServices hands out the shared table by reference, and a
 * replaced member takes effect for all later calls.
 */
#include "model/file_services.h"

#include "model/new_project.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"

#include <array>
#include <optional>

namespace ofenix {

namespace {

// "a.b.c" as three numbers; nothing when the text has another shape.
std::optional<std::array<int, 3>> VersionZahlen(std::string_view text) {
    std::string rest = rtl::Trim(std::string(text));
    std::array<int, 3> zahlen{};
    for (int i = 0; i < 3; ++i) {
        const std::size_t punkt = rest.find('.');
        if ((i < 2) == (punkt == std::string::npos)) return std::nullopt;
        const std::string teil = rest.substr(0, punkt);
        // Admits digits only, as the conversion alone could also accept signs; it still rejects
        // numbers too large for an int.
        if (teil.empty() || teil.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
        if (!rtl::TryStrToInt(teil, zahlen[static_cast<std::size_t>(i)])) return std::nullopt;
        rest = punkt == std::string::npos ? std::string() : rest.substr(punkt + 1);
    }
    return zahlen;
}

TDateiServices Standard() {
    TDateiServices s;
    s.StartVorlageLaden = P_StartVorlageLaden;
    s.ErgebnisVerwerfen = [] {};
    s.RaumErgebnisVerwerfen = [](int) {};
    s.RussbrandEingabeGeaendert = [] {};
    s.ProjektIndexAktualisieren = [](const std::string&, bool) {};
    s.IstProjektIndexDatei = [](std::string_view name) {
        const std::size_t p = name.find_last_of("/\\");
        return rtl::AnsiSameText(p == std::string_view::npos ? name : name.substr(p + 1),
                                 ProjektIndexDateiName);
    };
    s.AustauschDateiEinlesen = [](const std::string&) { return false; };
    s.VersionVergleich = [](std::string_view a, std::string_view b) {
        const auto x = VersionZahlen(a), y = VersionZahlen(b);
        // Arrays compare number by number, so "2.10.0" ranks above "2.9.5", which a text
        // comparison would reverse.
        if (!x || !y || *x < *y) return -1;
        return *x == *y ? 0 : 1;
    };
    s.AktuelleAdresse = [] { return -1; };
    s.MemoFeld = []() -> TNotiz* { return nullptr; };
    s.TextEditor = [](int) -> TTextFeld* { return nullptr; };
    s.TextEditorGespeichert = [](int) {};
    s.ProjektSeitenAufbauen = [] {};
    s.SeiteAktualisieren = [] {};
    s.ProzessStarten = [](int, int) { return true; };
    s.ProzessSchritt = [](int) {};
    s.ProzessText = [](int) {};
    s.ProzessBeenden = [](bool) {};
    s.KategoriePasstZurLuftfuehrung = [](int, int) { return true; };
    s.AbsKorrosionAbgleichen = [](int) {};
    s.VerlaengerungZuordnen = [](int) {};
    s.LuftfuehrungAnwenden = [] {};
    s.DateiDialogZeigen = [](const TDateiDialog&) { return std::string(); };
    return s;
}

} // namespace

TDateiServices& DateiServices() {
    static TDateiServices dienste = Standard();
    return dienste;
}

void P_DateiServicesStandard() {
    // Assigns into the existing table, so references obtained earlier stay valid but lose their
    // installed services.
    DateiServices() = Standard();
}

} // namespace ofenix
