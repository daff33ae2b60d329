/*
 * Holds one replaceable table of callbacks through which the model reaches the shell, and the
 * edition tests built on it. The tests ask Kundenversion anew on each call, so installing another
 * callback changes their answers at once. Catalogue and default numbers follow from the edition,
 * in places also from the kind of plant.
 */
#include "model/shell_services.h"

#include "common/common_services.h"
#include "common/terminology.h"
#include "common/text_table.h"
#include "model/element_numbering.h"

namespace ofenix {

namespace {

// Gives every member a callable, since calling an empty std::function throws
// std::bad_function_call. A new member of TShellServices needs its entry here too.
TShellServices Standard() {
    TShellServices s;
    s.Kundenversion = [] { return 0; };
    s.MausAktionenSetzen = [](std::int32_t, std::int32_t) {};
    s.AlleErgebnisseVerwerfen = [] {};
    // Reads Tst when called, not when installed, so texts loaded later are seen.
    s.TabellenText = [](int index) { return f_TextMitBegriffen(Tst[index]); };
    s.SeiteAufE2BForm = [](int seite) {
        for (int p : {46, 57, 78, 80, 88, 94, 96, 105})
            if (p == seite) return true;
        return false;
    };
    s.SeitenEltern = [](int) { return 0; };
    s.AktuelleSeite = [] { return 0; };
    s.E2BFenster = [] { return TE2BFensterStand{}; };
    s.ErweiterterModus = [] { return false; };
    s.IstTarifoSchnittstelle = [] { return false; };
    s.HerstellerIdErste = [](char) { return std::int32_t{0}; };
    s.IstVaroTessaraVersion = [] { return false; };
    s.HerstellerName = [](std::int32_t) { return std::string(); };
    s.KundenversionWerzVorgabe = [](TAuswahl&) {};
    s.SchalterAktualisieren = [](int) {};
    s.AktionAktivieren = [](int) {};
    s.HilfeZeigen = [](const std::vector<int>&, const std::string&, const std::string&) {};
    s.ExportErgebnisLeeren = [] {};
    s.ExportErgebnisErmitteln = [] {};
    s.ExportErgebnisGesamt = [] { return 0; };
    return s;
}

} // namespace

// The table is built on the first call, so it can be used before main without depending on
// initialisation order.
TShellServices& ShellServices() {
    static TShellServices dienste = Standard();
    return dienste;
}

// Assigns into the same object: references from ShellServices() stay valid, but every installed
// callback is dropped.
void P_ShellServicesStandard() { ShellServices() = Standard(); }

bool f_IstStandardversion() { return ShellServices().Kundenversion() == 0; }
bool f_IstKundenversion10() { return ShellServices().Kundenversion() == 10; }
bool f_IstKundenversion11() { return ShellServices().Kundenversion() == 11; }
bool f_IstKundenversion20() { return ShellServices().Kundenversion() == 20; }
bool f_IstKundenversion90() { return ShellServices().Kundenversion() == 90; }
bool f_IstKundenversion31() { return ShellServices().Kundenversion() == 31; }
bool f_IstKundenversion90Text() { return f_IstKundenversion90(); }


bool f_IstSonderversion() {
    const int k = ShellServices().Kundenversion();
    return k == 90 || k == 31 || k == 70;
}

bool f_NichtKundenversion90Werz() { return !f_IstKundenversion90(); }

std::int32_t f_WerzArtenKatalogNr() { return f_IstKundenversion90() ? 36010 : 6010; }

std::int32_t f_WerzKatalogNr() { return 200000; }

std::int32_t f_KnotenArtVorgabe() { return f_IstKundenversion90() ? 47 : 46; }

int f_MaxWerzJeEbeneVorgabe() {
    // The first match wins, so edition 90 gives 16 even if IstVaroVersion is true as well.
    if (f_IstKundenversion90()) return 16;
    if (CommonServices().IstVaroVersion()) return 20;
    if (f_IstKundenversion31()) return 5;
    return -1;
}

// Tests the same three codes as f_IstSonderversion with the opposite result: edition 10 gives
// true, 70 gives false.
bool f_HausIndustrieMoeglich() {
    const int k = ShellServices().Kundenversion();
    return k != 90 && k != 31 && k != 70;
}

std::int32_t f_AuswahlListe8634b() { return ShellServices().Kundenversion() == 90 ? 38634 : 8634; }

std::int32_t f_AuswahlListe8634() { return f_AuswahlListe8634b(); }

std::int32_t f_AuswahlListe4140() { return 4140; }

std::int32_t f_AuswahlListe8014() {
    // Decided before the kind of plant, so an industrial plant in edition 90 gets 38014 and not
    // 8016.
    if (f_IstKundenversion90()) return 38014;
    return f_IstIndustrieanlage() ? 8016 : 8014;
}

} // namespace ofenix
