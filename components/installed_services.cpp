/*
 * Fills the hook tables of the defaults, base and file layers with routines of the component
 * models, so that those lower layers can call upwards through a table entry. Each table is reached
 * by reference and changed in place. The full installer first runs the model layer's installer,
 * the one for the defaults and the one for the term queries, and then assigns its own entries.
 * Entries not assigned here keep what they held.
 */
#include "components/installed_services.h"

#include "common/common_services.h"
#include "components/air_openings.h"
#include "components/air_routing.h"
#include "components/calculation_variants.h"
#include "components/combustion_air.h"
#include "components/component_services.h"
#include "components/cross_sections.h"
#include "components/designations.h"
#include "components/fitting_resistance.h"
#include "components/flue_gas_properties.h"
#include "components/heat_generator_predicates.h"
#include "components/input_page_rules.h"
#include "components/load_stages.h"
#include "components/outlet_and_fan.h"
#include "components/soot_fire_inputs.h"
#include "components/standard_options.h"
#include "components/surroundings.h"
#include "components/term_queries.h"
#include "model/defaults_services.h"
#include "model/file_services.h"
#include "model/model_services.h"
#include "model/user_config.h"

namespace ofenix {

// Can run alone or as part of the full installer; a second run assigns the same routines again.
// The chimney entry looks up its target at each call, so a page routine installed later is still
// reached.
void P_VorgabenModelleInstallieren() {
    TVorgabenDienste& v = VorgabenDienste();
    v.StandardUmgebungsTempSetzen = P_StandardUmgebungsTempSetzen;
    v.UmgebungsTempFall = f_UmgebungsTempFall;
    v.WerzAbgasWerteSperren = P_WerzAbgasWerteSperren;
    v.LuftfuehrungAnwenden = P_LuftfuehrungAnwenden;
    v.TBQStandardwerte = P_TBQStandardwerte;
    v.StroemungsAnteil = f_StroemungsAnteil;
    v.VerhaeltnisGerundet = f_VerhaeltnisGerundet;
    v.O2AusCO2 = f_O2AusCO2;
    v.VolumenstromAusMassenstrom = f_VolumenstromAusMassenstrom;
    v.WerzKennlinienSetzen = P_WerzKennlinienSetzen;
    // The pages install the real one in the component models' own table.
    v.SchornsteinAktualisieren = [] { ComponentServices().SchornsteinAktualisieren(); };
}

void P_KomponentenDiensteInstallieren() {
    P_ModellDiensteInstallieren();
    P_VorgabenModelleInstallieren();
    P_BegriffsAbfragenInstallieren();

    TModelServices& c = ModelServices();
    c.AbgasQuerschnittNr = f_AbgasQuerschnittNr;
    c.AnzahlQuerschnitte = f_AnzahlQuerschnitte;
    c.QuerschnittIstSchacht = f_QuerschnittIstSchacht;
    c.BezeichnungMoeglich = f_BezeichnungMoeglich;
    c.AbsKlassifizGesamt = f_AbsKlassifizGesamt;
    c.SchornsteinAlleRohrImSchacht = f_SchornsteinAlleRohrImSchacht;
    c.SKVProduktGewaehlt = f_SKVProduktGewaehlt;
    c.DueseVorhanden = f_DueseVorhanden;
    c.AsdAktiv = f_AsdAktiv;
    c.IstMsd = f_IstMsd;
    c.Knoten1WidArtGesetztB = f_Knoten1WidArtGesetztB;
    c.FormstueckMitWinkel = f_FormstueckMitWinkel;
    c.LvbKategorie2 = f_LvbKategorie2;
    c.KippFensterVolumenstrom = f_KippFensterVolumenstrom;
    c.OeffnungAusKippfenster = f_OeffnungAusKippfenster;
    c.ErgebnisArtVerfuegbar = f_ErgebnisArtVerfuegbar;
    c.GutachterMaxBetriebsdruck = f_GutachterMaxBetriebsdruck;
    // The routine returns its text through a reference parameter while the hook returns a string,
    // hence the small adapter.
    c.Auswahl1265Text = [] {
        std::string text;
        P_Auswahl1265Text(text);
        return text;
    };
    c.HerstellerTextBasis = f_HerstellerTextBasis;

    TDateiServices& d = DateiServices();
    d.KategoriePasstZurLuftfuehrung = f_KategoriePasstZurLuftfuehrung;
    d.AbsKorrosionAbgleichen = P_AbsKorrosionAbgleichen;
    d.VerlaengerungZuordnen = P_VerlaengerungZuordnen;
    // The same routine also sits in the defaults table, so a change to it affects new projects and
    // the file layer alike.
    d.LuftfuehrungAnwenden = P_LuftfuehrungAnwenden;
    // Hook and routine bear different names here; a search for the hook's name alone does not lead
    // to the code that runs.
    d.RussbrandEingabeGeaendert = P_RussbrandErgebnisVerwerfen;
}

} // namespace ofenix
