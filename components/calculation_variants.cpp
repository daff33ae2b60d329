/*
 * Decides which calculation variants are run and which result kinds are offered. f_RechneNachTeil1
 * selects between two readings of the variant number V, a set of bits or blocks of four per heat
 * generator, so the same V can mean different things and most predicates branch on it first. The
 * answers are worked out from the project record and the options at every call and are not stored,
 * so they follow each change of input. Only P_ErgebnisArt5Hinweis writes anything, namely the text
 * it is given.
 */
#include "components/calculation_variants.h"

#include "model/caption_texts.h"

#include "common/messages.h"
#include "common/numbers.h"
#include "common/program_state.h"
#include "common/terminology.h"
#include "common/text_table.h"
#include "components/component_services.h"
#include "components/cross_sections.h"
#include "components/input_page_rules.h"
#include "components/operating_modes.h"
#include "components/section_lengths.h"
#include "components/standard_options.h"
#include "components/term_queries.h"
#include "model/calc_data.h"
#include "model/common_data.h"
#include "model/component_rules.h"
#include "model/element_assignment.h"
#include "model/element_numbering.h"
#include "model/flow_paths.h"
#include "model/model_services.h"
#include "model/project_record.h"
#include "model/shell_services.h"
#include "model/value_texts.h"

namespace ofenix {

namespace {

bool Teil1() {
    return f_RechneNachTeil1();
}

// Check values hold 2 for yes; any other number counts as no.
bool Ja(const TCheckWert& wert) {
    return wert.Wert == 2;
}

} // namespace

bool f_VarianteVolllast(int V) {
    if (Teil1()) return (V & 1) == 0;
    // Outside part 1 the numbers 1, 4, 6, 8 and so on are full load. Variants 0, 2 and 3 are not,
    // although two of them are even.
    return V == 1 || (V > 3 && V % 2 == 0);
}

int f_VarianteLaststufe(int V) {
    // Without a smallest output there is only the nominal stage, so even a variant that is not
    // full load reports 2.
    if (!f_KleinsteLeistungVorhanden()) return 2;
    return f_VarianteVolllast(V) ? 2 : 1;
}

int f_VarianteArt(int V) {
    if (Teil1()) return (V & 2) != 0 ? 1 : 0;
    // Outside part 1 V has no influence: the device must exist and sit in a connecting piece that
    // is in operation.
    return f_NLVVorhanden() && f_NLVImBetriebenenVerb() ? 1 : 0;
}

bool f_VarianteArt1(int V) {
    return f_VarianteArt(V) == 1;
}

bool f_VarianteMitBit4(int V) {
    return Teil1() && (V & 4) != 0;
}

int f_VarianteSchornsteinZustand(int V) {
    return f_VarianteMitBit4(V) ? 1 : 2;
}

bool f_VarianteMitBit8(int V) {
    if (Teil1()) return (V & 8) != 0;
    return V == 0;
}

int f_VarianteMitBit8B(int V) {
    return f_VarianteMitBit8(V) ? 1 : 0;
}

bool f_WerzInVarianteBeteiligt(int V, int Nr) {
    if (f_IstEFB()) return true;
    // Must come before the next test, which would accept negative numbers too.
    if (V < 0) return false;
    if (V <= 2) return true;
    if (V == 3) return false;
    // The quotient names the heat generator and the remainder says whether it runs alone. V = 9
    // gives 2 remainder 1, so only number 2 takes part; V = 10 gives 2 remainder 2, so all but
    // number 2 do.
    const bool alleine = V % 4 == 0 || V % 4 == 1;
    return alleine ? Nr == V / 4 : Nr != V / 4;
}

bool f_KleinsteLeistungVorhanden() {
    const int n = f_AnzahlFeuerstaetten();
    for (int k = 1; k <= n; ++k)
        if (f_WerzMitKleinsterLeistung(f_WerzSatz(k))) return true;
    return false;
}

bool f_MinLastRechnen() {
    return f_KleinsteLeistungVorhanden() && Ja(AktComData3.BerAuchMinLast);
}

bool f_VarianteMitWmin(int V) {
    const TCommonData3& d = AktComData3;
    // Either option is enough. The second can only apply where some heat generator has a smallest
    // output, since f_VarianteLaststufe otherwise returns 2.
    return (Ja(d.UseWminNachDIN4705A1) && f_IstFeuchtBetrieb(V)) || (Ja(d.UseWminNachSVA) && f_VarianteLaststufe(V) == 1);
}

int f_VariantenCode(int n, int Stufe) {
    // For n = 3 stage 1 gives 7 and stage 2 gives 6; f_VarianteHaelfte leads both back to 3.
    return 2 * n + (Stufe == 1 ? 1 : 0);
}

int f_VarianteHaelfte(int V) {
    return V / 2;
}

bool f_VarianteBerechnen(int V) {
    const TCommonData3& d = AktComData3;
    if (Teil1()) {
        if (V < 0 || V > 15) return false;
        const bool basis = f_VarianteVolllast(V) || (f_KleinsteLeistungVorhanden() && Ja(d.BerAuchMinLast));
        const bool nlv = f_NLVVorhanden();
        // Once the device is present, variants without it run only on request: with BerAuchOhneNL
        // off, V = 0 is refused and V = 2 accepted. Bit 8 is not looked at, so V and V + 8 get the
        // same answer.
        bool ergebnis = (V & 2) != 0 ? basis && nlv : basis && (!nlv || Ja(d.BerAuchOhneNL));
        if ((V & 4) != 0) ergebnis = ergebnis && f_SchornsteinAlleRohrImSchacht() && Ja(d.BerAuchVorhS);
        return ergebnis;
    }
    // The upper end is the last block of four: three heat generators allow V up to 15.
    if (V < 0 || V > 4 * f_AnzahlFeuerstaetten() + 3) return false;
    switch (V) {
    case 0:
    case 1: return true;
    case 2: return f_MinLastRechnen();
    case 3: return false;
    default: break;
    }
    if (f_IstEFB()) return false;
    // From 4 on the remainder decides: 0 and 1 are one heat generator alone at nominal and
    // smallest output, 2 and 3 all the others at the same two stages. The last two also need
    // result kind 10 to be available.
    switch (V % 4) {
    case 0: return true;
    case 1: return f_MinLastRechnen();
    case 2: return f_ErgebnisArt10Variante(V);
    default: return f_ErgebnisArt10Variante(V) && f_MinLastRechnen();
    }
}

bool f_ErgebnisArt10Variante(int V) {
    return f_ErgebnisArt10Verfuegbar() && V > 3 && (V % 4 == 2 || V % 4 == 3);
}

bool f_ErgebnisArtVerfuegbar(int Art) {
    // Under part 1 a kind is offered when its full-load variant is calculated: kind 3 asks for V =
    // 6, with the device and the existing chimney.
    if (Teil1()) return f_VarianteBerechnen(2 * Art);
    switch (Art) {
    case 0:
    case 1: return true;
    case 2: return f_KleinsteLeistungVorhanden() && Ja(AktComData3.BerAuchMinLast);
    case 3: return !f_IstEFB();
    case 4: return !f_IstEFB() && f_KleinsteLeistungVorhanden() && Ja(AktComData3.BerAuchMinLast);
    case 5: return f_ErgebnisArt5Verfuegbar(0);
    case 6: return f_ErgebnisArtUnterdruckVerfuegbar();
    case 7:
    case 8: return f_ErgebnisArtNormOption1();
    case 10: return f_ErgebnisArt10Verfuegbar();
    case 12: return f_ErgebnisArt12Verfuegbar();
    default: return false;
    }
}

int f_ErsteErgebnisArt() {
    if (!Teil1()) return 0;
    // Order of preference: with the device before without it, and both before the kinds for an
    // existing chimney. If none is available the result is still 0.
    for (int art : {1, 0, 3, 2})
        if (f_ErgebnisArtVerfuegbar(art)) return art;
    return 0;
}

int f_ZusatzErgebnisArt() {
    if (!Teil1()) return 1;
    return f_NLVVorhanden() ? 2 : 0;
}

bool f_ErgebnisArtNormOption1() {
    if (Teil1()) return f_NormOption111() || f_NormOption121();
    return f_NormOption112() || f_NormOption122();
}

bool f_ErgebnisArtNormOption1B() {
    return f_ErgebnisArtNormOption1();
}

bool f_ErgebnisArtNormOption1C() {
    return f_ErgebnisArtNormOption1();
}

bool f_ErgebnisArt5Verfuegbar(int V) {
    if (f_NormOption2Gewaehlt()) return true;
    if (EDaten->KonzepE.Verlaengerung.Wert == 2 || !f_IstHausanlage()) return true;
    // The range test comes first, so a V such as -1 skips the block lookup instead of reading
    // outside the table.
    if (V >= 0 && V <= SystemeMax && static_cast<const TBBloecke&>(BDaten->Block)[V].VarBit4 != 0) return true;
    // A short air-flue top section of a domestic chimney has no separate outlet result.
    const int oben = f_SchornsteinAbsBis();
    const bool luftElement = Abschnitttabelle.InRange(oben) && Abschnitttabelle[oben].Luftraumart == 1;
    // Three conditions must hold together for the kind to be dropped. A length of exactly 5 still
    // counts as short.
    return !(luftElement && f_ZweiQuerschnitte(f_SManSatz(oben)) && f_KleinerGleich(f_SchornsteinLaengeZone12(), 5));
}

bool f_ErgebnisArtVerlaengerungVerfuegbar(int V) {
    return f_NormOption2Gewaehlt() && f_ErgebnisArt5Verfuegbar(V) &&
           (EDaten->KonzepE.Verlaengerung.Wert == 2 || (f_IstEFB() && f_AnzahlSchoAbschnitte() > 1));
}

bool f_ErgebnisArtUnterdruckVerfuegbar() {
    return !f_IstUeberdruckBetrieb(-1);
}

bool f_ErgebnisArtNormOption1Unterdruck() {
    return f_ErgebnisArtNormOption1() && !f_UeberdruckWerzVorhanden() && !f_IstUeberdruckBetrieb(-1);
}

bool f_NormOption2Ueberdruck() {
    return f_NormOption2Gewaehlt() && f_IstUeberdruckBetrieb(-1);
}

bool f_ErgebnisArt10Verfuegbar() {
    return f_IstMFB() && f_UeberdruckWerzVorhanden() && f_AnzahlAngeschlosseneWerz() > 1;
}

bool f_ErgebnisArt12Verfuegbar() {
    return f_ErgebnisArt10Verfuegbar() && (f_IstLuftfuehrung21() || f_IstLuftfuehrung26()) &&
           AktComData1.GutachterMaxBetriebsdruckAuswahl.Nr >= 0;
}

bool f_ErgebnisArt12VerfuegbarB() {
    return f_ErgebnisArt12Verfuegbar();
}

bool f_StroemungsrauschenAnzeigen() {
    return Ja(AktComData3.DispErgStroemungsrauschen) || f_IstIndustrieanlage();
}

bool f_StroemungsrauschenAusgeben() {
    return f_StroemungsrauschenAnzeigen();
}

bool f_EinzelWerzUeberdruck() {
    if (f_IstKundenversion90()) return false;
    return Teil1() && f_Werz1UeberdruckAlleStufen() && !AutomatikLaeuft;
}

bool f_EinzelWerzOhneUeberdruck() {
    return Teil1() && !f_UeberdruckWerzVorhanden();
}

bool f_EinzelWerzDruckOption() {
    return Teil1() && Ja(AktComData3.DispErgWerzTatWerteEFB) && (f_EinzelWerzUeberdruck() || f_EinzelWerzOhneUeberdruck());
}

bool f_WerzTatwerteMFBAnzeigen() {
    return !Teil1() && Ja(AktComData3.DispErgWerzTatWerteMFB);
}

bool f_ASDVorhandenB() {
    return f_AsdAktiv();
}

bool f_Immer() {
    return true;
}

bool f_Immer3() {
    return true;
}

bool f_Nie() {
    return false;
}

void P_ErgebnisArt5Hinweis(std::string& Text) {
    // While kind 5 is offered the caller's text stays as it was.
    if (f_ErgebnisArt5Verfuegbar(0)) return;
    const std::string symbol = ComponentServices().FormelZeichen(20044, false);
    const std::string laenge = f_AnzeigeWertMitEinheit(1, 1, 5);
    const std::string verweis =
        f_TextEinzahl(Tst[1885]) + " " + f_SonderModusText() + " " + f_TextEinzahl(Tst[1972]) + " 6.";
    Text = f_MeldungsText(92320);
    const std::string teile[3] = {symbol, laenge, verweis};
    std::size_t ab = 0;
    for (const std::string& teil : teile) {
        const std::size_t stelle = Text.find("%%", ab);
        if (stelle == std::string::npos) break;
        Text.replace(stelle, 2, teil);
        // The search goes on behind the inserted part, so a "%%" inside a replacement is not taken
        // for the next placeholder. The parts fill the placeholders in order, and a text with
        // fewer of them simply ends the loop.
        ab = stelle + teil.size();
    }
}

} // namespace ofenix
