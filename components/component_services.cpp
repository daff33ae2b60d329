/*
 * Holds the one shared table of callbacks through which the component models reach pages,
 * calculation and output. Standard fills every member, so callers can invoke them without testing
 * for an empty std::function, which would throw.
 */
#include "components/component_services.h"
#include "components/input_page_rules.h"

#include "model/project_record.h"

namespace ofenix {

namespace {

TComponentServices Standard() {
    TComponentServices s;
    s.FeldAenderung = [] { return TFeldAenderung{}; };
    s.ZeigeSeite = [](int, int) {};
    s.SeiteAktualisieren = [] {};
    s.SeiteSichtbar = [](int) { return false; };
    s.RaumFensterEintrag = [] { return 0; };
    s.RaumFensterEintragWaehlen = [](int) {};
    s.SchornsteinDatenAbleiten = [] {};
    s.SchornsteinAktualisieren = [] {};
    s.SchornsteinGeometrieAktualisieren = [](int) {};
    s.VerbstGeometrieAktualisieren = [](int) {};
    s.E2BZuordnungZuruecksetzen = [] {};
    s.AbschnittBauartGeaendert = [](int) {};
    s.AbschnittProduktGeaendert = [](int) {};
    s.ProduktGeaendertZuruecksetzen = [] {};
    s.NlvVorgabenPruefen = [] {};
    // The one default that does real work; it needs no page, so it is wired in directly.
    s.AsdPruefenUndZuruecksetzen = P_AsdPruefenUndZuruecksetzen;
    s.TypUebernehmen = [](int, int, std::int32_t) {};
    s.AbsQuerschnitteErgaenzen = [](int) { return false; };
    s.ErgebnisVerwerfen = [] {};
    s.FormelZeichen = [](int, bool) { return std::string(); };
    return s;
}

} // namespace

TComponentServices& ComponentServices() {
    // Built on the first call. Resetting assigns into this same object, so references already held
    // stay valid but see the defaults.
    static TComponentServices dienste = Standard();
    return dienste;
}

void P_ComponentServicesStandard() {
    ComponentServices() = Standard();
}

} // namespace ofenix
