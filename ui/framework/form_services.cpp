/*
 * Holds the one table of replaceable functions through which the windows reach fields, pages,
 * shell and printer. The first call of FormDienste fills it with defaults, and installers then
 * overwrite single members of that same object, so callers can invoke a member without testing it
 * for emptiness. The page rectangles are the only state kept behind the defaults.
 */
#include "ui/framework/form_services.h"

#include "model/shell_services.h"

#include <map>

namespace ofenix {

namespace {

// Rectangles of the pages until the page table keeps them.
std::map<int, vcl::TRect>& Rahmen() {
    static std::map<int, vcl::TRect> rahmen;
    return rahmen;
}

// A member added to TFormDienste needs a line here too: calling an empty std::function throws
// std::bad_function_call.
TFormDienste Standard() {
    TFormDienste d;
    d.FeldErzeugen = [](TzqForm&) -> TMV* { return nullptr; };
    d.FeldListeOffen = [](TMV*) { return false; };
    d.FeldListeSchliessen = [](TMV*) {};
    d.FeldWarOffenLoeschen = [](TMV*) {};
    d.FeldDarfAufklappen = [](TMV*, bool) {};
    d.FeldMausBewegung = [](TMV*, vcl::TShiftState, int, int) {};
    d.FeldHeissAus = [](TMV*) {};
    d.FeldMausKlick = [](TMV*, vcl::TMouseButton, vcl::TShiftState, int, int) { return false; };
    d.FeldFokusNehmen = [](TMV*) {};
    d.FeldAusblenden = [](TMV*) {};

    d.FokusFeld = [](int) -> TMV* { return nullptr; };
    d.ElternSeite = [](int) { return 0; };
    d.SeitenForm = [](int) -> TzqForm* { return nullptr; };
    d.SeitenRahmen = [](int seite) {
        // Uses find, because operator[] would add an entry for each unknown page that is merely
        // asked about.
        const auto it = Rahmen().find(seite);
        return it == Rahmen().end() ? vcl::TRect{} : it->second;
    };
    d.SeitenRahmenSetzen = [](int seite, const vcl::TRect& r) { Rahmen()[seite] = r; };

    d.FeldFokussieren = [](TzqForm*, TMV*) {};
    d.ZeigeSeite = [](int) {};
    d.SeiteAktualisieren = [] {};
    d.FeldUebernehmen = [](bool) {};
    d.FormTaste = [](TMV*, std::uint16_t, vcl::TShiftState) { return false; };
    d.NaviPositionSetzen = [](int) {};

    d.StartFortschritt = [](int) {};
    d.EditorBleibtOffen = [] { return false; };
    d.HilfeKleinModus = [] { return true; };

    d.HauptfensterBewegt = [] { ShellServices().AktionAktivieren(9); };
    d.BenutzerCfgAnlegen = [] {};
    d.SpracheSpielt = [] { return false; };
    d.SpracheStoppen = [] {};
    d.Ton = [](int) {};
    d.Sprechen = [](const std::string&) {};

    d.DruckSeite = [] { return 1; };
    d.DruckerDruckt = [] { return false; };
    d.DruckAbbrechen = [] {};
    // A caller that divides by the resolution has to test for 0 first.
    d.DruckPunkteProZoll = [](bool) { return 0; };
    d.DruckGrafikLeinwand = []() -> vcl::TCanvas* { return nullptr; };
    d.DruckZeile = [](int&, const std::string&) {};
    return d;
}

} // namespace

TFormDienste& FormDienste() {
    static TFormDienste dienste = Standard();
    return dienste;
}

void P_FormDiensteStandard() {
    Rahmen().clear();
    // Assigning into the existing object keeps references from FormDienste valid, but drops all
    // installed functions, such as the one from P_HilfeFensterInstallieren.
    FormDienste() = Standard();
}

} // namespace ofenix
