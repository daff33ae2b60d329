// Placeholders until the module is written (see components/pending/pending.h).
#include "components/input_page_rules.h"

#include "components/pending/pending.h"

namespace ofenix {

double f_AbschnittBemessungswert(int, bool) {
    P_NochNichtGebaut("f_AbschnittBemessungswert");
}

bool f_AbsQuerschnitteErgaenzen(int) {
    P_NochNichtGebaut("f_AbsQuerschnitteErgaenzen");
}

bool f_AsdAktiv() {
    P_NochNichtGebaut("f_AsdAktiv");
}

bool f_AsdDatenVollstaendig(int) {
    P_NochNichtGebaut("f_AsdDatenVollstaendig");
}

int f_AsdElementIndex() {
    P_NochNichtGebaut("f_AsdElementIndex");
}

bool f_AsdEingeschaltet(int) {
    P_NochNichtGebaut("f_AsdEingeschaltet");
}

int f_AsdNummerFuerElement(int) {
    P_NochNichtGebaut("f_AsdNummerFuerElement");
}

bool f_AsdImVerbindungsstueck(int) {
    P_NochNichtGebaut("f_AsdImVerbindungsstueck");
}

bool f_IstMsd(int) {
    P_NochNichtGebaut("f_IstMsd");
}

double f_NlvArbeitswert(bool) {
    P_NochNichtGebaut("f_NlvArbeitswert");
}

bool f_NlvArt1Aktiv() {
    P_NochNichtGebaut("f_NlvArt1Aktiv");
}

bool f_NlvSeiteMoeglich() {
    P_NochNichtGebaut("f_NlvSeiteMoeglich");
}

bool f_OeffnungObenEinzeln(int, int) {
    P_NochNichtGebaut("f_OeffnungObenEinzeln");
}

bool f_OeffnungObenGemeinsam(int, int) {
    P_NochNichtGebaut("f_OeffnungObenGemeinsam");
}

bool f_OeffnungObenVorhanden(int, int) {
    P_NochNichtGebaut("f_OeffnungObenVorhanden");
}

bool f_OeffnungUntenVorhanden(int, int) {
    P_NochNichtGebaut("f_OeffnungUntenVorhanden");
}

bool f_WerzRaumKennungJa(int, int) {
    P_NochNichtGebaut("f_WerzRaumKennungJa");
}

bool f_ProjektLuftOptionArt() {
    P_NochNichtGebaut("f_ProjektLuftOptionArt");
}

bool f_RaumObereOeffnungZaehlt(int) {
    P_NochNichtGebaut("f_RaumObereOeffnungZaehlt");
}

bool f_RaumObereOeffnungAktiv(int) {
    P_NochNichtGebaut("f_RaumObereOeffnungAktiv");
}

std::string f_LuftTextSchluessel(int) {
    P_NochNichtGebaut("f_LuftTextSchluessel");
}

double f_DampfWaermeleistung(double, double, double) {
    P_NochNichtGebaut("f_DampfWaermeleistung");
}

double f_DruckWertBeiTemperatur(double, double, double) {
    P_NochNichtGebaut("f_DruckWertBeiTemperatur");
}

double f_GeblaeseKennlinie(int, double) {
    P_NochNichtGebaut("f_GeblaeseKennlinie");
}

double f_Gesamtdruck(double, double, double) {
    P_NochNichtGebaut("f_Gesamtdruck");
}

double f_StroemungsSchallpegel(double, double) {
    P_NochNichtGebaut("f_StroemungsSchallpegel");
}

std::string f_PruefSchluessel(bool) {
    P_NochNichtGebaut("f_PruefSchluessel");
}

std::string f_SechsstelligeNummer(std::int64_t) {
    P_NochNichtGebaut("f_SechsstelligeNummer");
}

void P_WerzWerteListe(int, std::vector<TWertVerweis>&) {
    P_NochNichtGebaut("P_WerzWerteListe");
}

void P_DiagrammKurvenVorbelegen(TDiagRec&) {
    P_NochNichtGebaut("P_DiagrammKurvenVorbelegen");
}

void P_AchsenTeilung(double&, std::string&, double) {
    P_NochNichtGebaut("P_AchsenTeilung");
}

void P_LinienText(double, double, std::string&) {
    P_NochNichtGebaut("P_LinienText");
}

} // namespace ofenix
