/*
 * Holds one shared table of replaceable functions through which framework code calls parts outside
 * it. The table is filled with the defaults on first use, so its members can be called before
 * anything is installed. Resetting replaces the whole table, installed functions included.
 */
#include "ui/framework/value_services.h"

namespace ofenix {

namespace {

TWertDienste Standard() {
    TWertDienste d;
    d.AuswahlAktualisieren = [](TMV&, bool) {};
    d.AuswahlZeileSetzen = [](TMV&, int) {};
    d.HerstellerFilterGesetzt = [] { return false; };
    d.HerstellerListeEnthaelt = [](std::int32_t) { return true; };
    d.AbschnittWerteUebernehmen = [](int, int, int) {};
    d.EinheitWechseln = [] {};
    d.SchrittVor = [](TzqForm*) { return false; };
    d.SchrittZurueck = [](TzqForm*) { return false; };
    d.FeldHilfeZeigen = [](int, int) {};
    d.HilfeSichtbar = [] { return false; };
    d.HauptMenueAktiv = [] { return false; };
    return d;
}

} // namespace

TWertDienste& WertDienste() {
    static TWertDienste dienste = Standard();
    return dienste;
}

void P_WertDiensteStandard() {
    WertDienste() = Standard();
}

} // namespace ofenix
