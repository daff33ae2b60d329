// Placeholders until the module is written (see components/pending/pending.h).
#include "components/calculation_variants.h"

#include "components/pending/pending.h"

namespace ofenix {

bool f_VarianteVolllast(int) {
    // Neither true nor false comes back from here. The call must not return, because the end of a
    // bool function without a return statement is undefined behaviour.
    P_NochNichtGebaut("f_VarianteVolllast");
}

int f_VarianteLaststufe(int) {
    P_NochNichtGebaut("f_VarianteLaststufe");
}

int f_VarianteArt(int) {
    P_NochNichtGebaut("f_VarianteArt");
}

// Answers with a bool, while f_VarianteArt gives an int for the same single argument. Both fit in
// an if, where an int counts as true for any value but 0, so 2 would pass as well as 1.
bool f_VarianteArt1(int) {
    P_NochNichtGebaut("f_VarianteArt1");
}

bool f_VarianteMitBit4(int) {
    P_NochNichtGebaut("f_VarianteMitBit4");
}

int f_VarianteSchornsteinZustand(int) {
    P_NochNichtGebaut("f_VarianteSchornsteinZustand");
}

bool f_VarianteMitBit8(int) {
    P_NochNichtGebaut("f_VarianteMitBit8");
}

// Returns int although f_VarianteMitBit8, with the same parameter, returns bool. Comparing this
// result with true tests for exactly 1, not for any value other than 0.
int f_VarianteMitBit8B(int) {
    P_NochNichtGebaut("f_VarianteMitBit8B");
}

// Two plain ints in a row: the compiler cannot tell one index from the other, so a swapped call
// still builds.
bool f_WerzInVarianteBeteiligt(int, int) {
    P_NochNichtGebaut("f_WerzInVarianteBeteiligt");
}

bool f_KleinsteLeistungVorhanden() {
    P_NochNichtGebaut("f_KleinsteLeistungVorhanden");
}

bool f_MinLastRechnen() {
    P_NochNichtGebaut("f_MinLastRechnen");
}

bool f_VarianteMitWmin(int) {
    P_NochNichtGebaut("f_VarianteMitWmin");
}

// Both arguments are ints and are told apart by position only. Swapping them changes the request
// without any diagnostic.
int f_VariantenCode(int, int) {
    P_NochNichtGebaut("f_VariantenCode");
}

int f_VarianteHaelfte(int) {
    P_NochNichtGebaut("f_VarianteHaelfte");
}

bool f_VarianteBerechnen(int) {
    P_NochNichtGebaut("f_VarianteBerechnen");
}

bool f_ErgebnisArt10Variante(int) {
    P_NochNichtGebaut("f_ErgebnisArt10Variante");
}

bool f_ErgebnisArtVerfuegbar(int) {
    P_NochNichtGebaut("f_ErgebnisArtVerfuegbar");
}

int f_ErsteErgebnisArt() {
    P_NochNichtGebaut("f_ErsteErgebnisArt");
}

int f_ZusatzErgebnisArt() {
    P_NochNichtGebaut("f_ZusatzErgebnisArt");
}

bool f_ErgebnisArtNormOption1() {
    P_NochNichtGebaut("f_ErgebnisArtNormOption1");
}

bool f_ErgebnisArtNormOption1B() {
    P_NochNichtGebaut("f_ErgebnisArtNormOption1B");
}

bool f_ErgebnisArtNormOption1C() {
    P_NochNichtGebaut("f_ErgebnisArtNormOption1C");
}

// Takes an int, whereas f_ErgebnisArt10Verfuegbar and f_ErgebnisArt12Verfuegbar take nothing. The
// functions therefore do not fit one common function pointer type.
bool f_ErgebnisArt5Verfuegbar(int) {
    P_NochNichtGebaut("f_ErgebnisArt5Verfuegbar");
}

bool f_ErgebnisArtVerlaengerungVerfuegbar(int) {
    P_NochNichtGebaut("f_ErgebnisArtVerlaengerungVerfuegbar");
}

bool f_ErgebnisArtUnterdruckVerfuegbar() {
    P_NochNichtGebaut("f_ErgebnisArtUnterdruckVerfuegbar");
}

bool f_ErgebnisArtNormOption1Unterdruck() {
    P_NochNichtGebaut("f_ErgebnisArtNormOption1Unterdruck");
}

bool f_NormOption2Ueberdruck() {
    P_NochNichtGebaut("f_NormOption2Ueberdruck");
}

bool f_ErgebnisArt10Verfuegbar() {
    P_NochNichtGebaut("f_ErgebnisArt10Verfuegbar");
}

bool f_ErgebnisArt12Verfuegbar() {
    P_NochNichtGebaut("f_ErgebnisArt12Verfuegbar");
}

bool f_ErgebnisArt12VerfuegbarB() {
    P_NochNichtGebaut("f_ErgebnisArt12VerfuegbarB");
}

bool f_StroemungsrauschenAnzeigen() {
    P_NochNichtGebaut("f_StroemungsrauschenAnzeigen");
}

bool f_StroemungsrauschenAusgeben() {
    P_NochNichtGebaut("f_StroemungsrauschenAusgeben");
}

bool f_EinzelWerzUeberdruck() {
    P_NochNichtGebaut("f_EinzelWerzUeberdruck");
}

bool f_EinzelWerzOhneUeberdruck() {
    P_NochNichtGebaut("f_EinzelWerzOhneUeberdruck");
}

bool f_EinzelWerzDruckOption() {
    P_NochNichtGebaut("f_EinzelWerzDruckOption");
}

bool f_WerzTatwerteMFBAnzeigen() {
    P_NochNichtGebaut("f_WerzTatwerteMFBAnzeigen");
}

bool f_ASDVorhandenB() {
    P_NochNichtGebaut("f_ASDVorhandenB");
}

// The name must not be taken for a constant: the body has no return true and ends in the same call
// as its neighbours.
bool f_Immer() {
    P_NochNichtGebaut("f_Immer");
}

bool f_Immer3() {
    P_NochNichtGebaut("f_Immer3");
}

// Gives no false either. A condition that calls this to switch something off runs into the
// placeholder instead of skipping the branch.
bool f_Nie() {
    P_NochNichtGebaut("f_Nie");
}

// The text would travel back through the reference, as the function is void. Nothing is assigned
// or cleared here, so earlier content stays in the caller's string.
void P_ErgebnisArt5Hinweis(std::string&) {
    P_NochNichtGebaut("P_ErgebnisArt5Hinweis");
}

} // namespace ofenix
