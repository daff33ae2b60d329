/*
 * Builds the default set of model services and holds the one installed set that callers share. The
 * defaults look at the project record when they are called, not when they are installed, so they
 * follow a change of project but need EDaten to point to a record by then. Section questions go
 * through the category code of the section, whose digits tell which cross-sections exist.
 */
#include "model/model_services.h"

#include "common/digit_helpers.h"
#include "common/terminology.h"
#include "model/common_data.h"
#include "model/element_assignment.h"
#include "model/project_record.h"
#include "model/shell_services.h"

namespace ofenix {

namespace {

// Code of section index s; 0 outside the sections.
std::int32_t AbschnittKategorie(int s) {
    // An index out of range gives 0, whose digits are all 0, so callers see a section without
    // cross-sections instead of reading outside the array.
    return EDaten->AKManE.InRange(s) ? EDaten->AKManE[s].Kategorie.Nr : 0;
}

bool ZweiQuerschnitte(int s) {
    const std::int32_t k = AbschnittKategorie(s);
    return f_Ziffer(k, 0) > 0 && f_Ziffer(k, 3) > 0;
}

bool AsdAktiv() { return EDaten->KonzepE.ASDVorh.Wert == 2; }

TModelServices Standard() {
    TModelServices s;
    s.AuswahlText = [](const TAuswahl& wert, std::span<const std::int32_t>) { return wert.Text; };
    s.TextMehrzahl = [](std::string_view text) { return f_TextMehrzahl(text); };
    s.SeitenZaehlerLoeschen = [] {};

    s.AbgasQuerschnittNr = [](int a) {
        const std::int32_t k = AbschnittKategorie(a);
        // The inner pipe wins when both exist: 6001 gives 1, 6000 gives 2, and 0 gives 0.
        if (f_Ziffer(k, 0) > 0) return 1;
        return f_Ziffer(k, 3) > 0 ? 2 : 0;
    };
    s.AnzahlQuerschnitte = [](int a) { return ZweiQuerschnitte(a) ? 2 : 1; };
    s.QuerschnittIstSchacht = [](int a, int n) {
        // Any n other than 2 is taken as the inner cross-section.
        const int z = f_Ziffer(AbschnittKategorie(a), n == 2 ? 3 : 0);
        return z >= 6 && z <= 8;
    };
    s.BezeichnungMoeglich = [](int) { return false; };
    s.AbsKlassifizGesamt = [](int a) {
        return EDaten->AKManE.InRange(a) && EDaten->AKManE[a].KlassifizFuer.Nr == 1 && ZweiQuerschnitte(a);
    };
    s.SchornsteinAlleRohrImSchacht = [] { return false; };
    s.SKVProduktGewaehlt = [] {
        const TKonzepE& k = EDaten->KonzepE;
        return k.SKVVorh.Wert == 2 && k.SKV.Hersteller.Nr > 0 && k.SKV.Typ.Nr > 0;
    };
    s.DueseVorhanden = [] { return EDaten->KonzepE.DueseVorh.Wert == 2; };
    s.AsdAktiv = [] { return AsdAktiv(); };
    s.IstMsd = [](int n) {
        const auto& asd = EDaten->KonzepE.ASD;
        return AsdAktiv() && asd.InRange(n) && f_Ziffer(asd[n].EinbauOrt.Nr, 0) == 2;
    };
    s.Knoten1WidArtGesetztB = [] {
        const int r = f_KnotenSatz(1);
        if (!EDaten->KnoE.InRange(r)) return false;
        const std::int32_t art = EDaten->KnoE[r].Wid.Art.Nr;
        return art >= 50 && art <= 59;
    };
    // Integer division makes the middle test cover 140 to 149; 50 to 139 and 150 to 999999 have no
    // angle.
    s.FormstueckMitWinkel = [](std::int32_t art) { return art < 50 || art / 10 == 14 || art > 999999; };
    s.LvbKategorie2 = [](int l) { return EDaten->LvbE.InRange(l) && EDaten->LvbE[l].LvbKategorie.Nr == 2; };
    s.KippFensterVolumenstrom = [](int, int) { return 0.0; };
    s.OeffnungAusKippfenster = [](int, int, int) { return false; };
    s.ErgebnisArtVerfuegbar = [](int) { return false; };
    s.GutachterMaxBetriebsdruck = [] { return AktComData1.GutachterMaxBetriebsdruck.Wert; };
    s.Auswahl1265Text = [] { return std::string(); };
    s.HerstellerTextBasis = [](std::int32_t hersteller) -> std::int32_t {
        // Tested ahead of the manufacturer, so in edition 90 manufacturer 63 gets 34380 and not
        // 64380.
        if (f_IstKundenversion90()) return 34380;
        switch (hersteller) {
        case 47: return 34380;
        case 63: return 64380;
        case 297: return 44380;
        case 379: return 54380;
        default: return 4380;
        }
    };
    s.AuswahlListe8636 = [](int) -> std::int32_t { return f_IstKundenversion90() ? 38636 : 8636; };
    return s;
}

} // namespace

TModelServices& ModelServices() {
    // Built on the first call, so it is ready even for code that runs during static
    // initialisation.
    static TModelServices dienste = Standard();
    return dienste;
}

// Replaces the whole set, so services installed by higher layers are dropped and have to be
// installed again.
void P_ModelServicesStandard() { ModelServices() = Standard(); }

} // namespace ofenix
