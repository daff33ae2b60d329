/*
 * Holds the shared table of functions that the common windows call for help, printing, mail and
 * shell data. It is built with defaults on first use, and a reset replaces the whole table. Most
 * defaults report that nothing was done, so callers have to handle false or a null list.
 */
#include "ui/framework/window_services.h"

#include "model/project_files.h"
#include "model/shell_services.h"
#include "model/value_records.h"

namespace ofenix {

namespace {

TFensterDienste Standard() {
    TFensterDienste d;
    // The number travels as a list of one entry with an empty text; the button flag is dropped.
    d.HilfeZeigen = [](int nr, const std::string& titel, bool) {
        ShellServices().HilfeZeigen({nr}, titel, "");
    };
    d.MailProgrammOeffnen = [](vcl::TForm*, const std::string&) { return false; };
    d.WebseiteOeffnen = [](vcl::TForm*, const std::string&) { return false; };

    d.FeldWert1 = [](TMV*) { return std::int32_t{0}; };
    d.DatumUebernehmen = [](TMV*, TAuswahl& wert, const std::string& text) {
        // Picking the same date again returns early, so the project is not marked as changed and
        // SitzungAktuell keeps its value.
        if (wert.Text == text) return;
        wert.Text = text;
        P_SetzeGeaendert(true);
        SitzungAktuell = false;
    };

    d.DruckerPruefen = [](bool) { return false; };
    d.DruckDialog = [] { return false; };
    d.DetailListe = [](int) -> const rtl::TStringList* { return nullptr; };
    d.TextDrucken = [](vcl::TRichEdit&) { return false; };
    d.ElementDatenAusgeben = [](int, char, int) { return false; };
    d.MemoDrucken = [](const std::string&) { return false; };
    d.AdresseAusgeben = [](int, int) { return false; };
    d.AdresseAusProgramm = [](int, int) { return false; };
    d.ElementBild = [](vcl::TComponent*, std::uint8_t&, std::int32_t&) { return false; };
    d.WerzTauschen = [](int) {};

    d.StartBildDatei = [] { return std::string("ofe_STR.bmp"); };
    d.StartBildTextLinks = [] { return 142; };
    d.StartBildTextOben = [] { return 142 + 52; };
    return d;
}

} // namespace

TFensterDienste& FensterDienste() {
    static TFensterDienste dienste = Standard();
    return dienste;
}

void P_FensterDiensteStandard() {
    FensterDienste() = Standard();
}

} // namespace ofenix
