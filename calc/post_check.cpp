/*
 * Holds a finished calculation against the entered data and reports what does not fit.
 * f_ErgebnisPruefen has the network built first, since the checks walk Stroemungswege and
 * Abschnitttabelle, then runs them one after another. They read results through Block and entries
 * from EDaten, and pass a pointer to the entry concerned to the P_Pruef routines or raise a remark
 * with P_BemerkungMelden. The shared counter PruefWarnungZahl, read at the end, is the answer.
 */
#include "calc/post_check.h"

#include "calc/calc_services.h"
#include "calc/calc_state.h"
#include "calc/check_messages.h"
#include "calc/flow_network.h"
#include "common/numbers.h"
#include "common/program_state.h"
#include "common/text_assembly.h"
#include "common/text_table.h"
#include "components/calculation_variants.h"
#include "components/classification_input.h"
#include "components/cross_sections.h"
#include "components/designations.h"
#include "components/heat_generator_predicates.h"
#include "components/input_page_rules.h"
#include "components/operating_modes.h"
#include "components/section_lengths.h"
#include "components/standard_options.h"
#include "model/calc_data.h"
#include "model/caption_texts.h"
#include "model/cross_section_geometry.h"
#include "model/designations.h"
#include "model/element_assignment.h"
#include "model/element_numbering.h"
#include "model/model_services.h"
#include "model/project_record.h"
#include "model/remarks.h"
#include "model/value_texts.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace ofenix {

namespace {

constexpr int Warnung = PruefWarnungCode;
constexpr int BrennstoffPellets = 85;
// Integer division keeps the leading part: categories 50 to 59 all give 5.
constexpr int FesteBrennstoffe = 5;           // category div 10
constexpr double GrenzTemperaturKlasse = 400; // K: higher classes are not judged
constexpr double MindestDurchmesserFest = 0.13;

// The cast selects the const indexing operator, so the checks can read a variant's results but not
// change them.
const TBSystem& Block(int V) {
    return static_cast<const TBBloecke&>(BDaten->Block)[V];
}

// A number becomes exactly one character. The appliance lists below rely on this: their length is
// the count of appliances, and f_ZeichenZahl turns a single character back into the number.
std::string Zeichen(int n) {
    return std::string(1, f_ZahlZeichen(n));
}

// Adds a number just once. An appliance comes up again for each unsuitable section on its path,
// and a repeated entry would turn the singular message into the plural one.
void Aufnehmen(std::string& liste, int n) {
    if (liste.find(f_ZahlZeichen(n)) == std::string::npos) liste += f_ZahlZeichen(n);
}

// The construction record of a section of a flow path; -1 when it has none.
int Bauart(int index) {
    const int c = f_BauartSatz(index);
    return EDaten->AKManE.InRange(c) ? c : -1;
}

// A position of appliance n's flow path: its section index and element letter.
template <typename F> void FuerWegAbschnitte(int n, F&& f) {
    // Positions count from 1 and the first 0 ends the path. Negative entries are passed over
    // without ending it: 12, -3, 14, 0 calls f for 12 and 14.
    if (!Stroemungswege.InRange(n)) return;
    const TWegFolge& weg = Stroemungswege[n].Abgasweg;
    for (int p = 1; p <= MaxWegPositionen && weg.Element[p] != 0; ++p)
        if (weg.Element[p] > 0) f(weg.Element[p], weg.Art[p]);
}

// Chimney sections always count, connecting pieces only while the system has them. Any other
// element letter is left out of the checks.
bool InE(char art) {
    return art == 'S' || (art == 'V' && f_MitVerbindungsstueck());
}

// Label and number of a connecting piece or a chimney section by its section index.
struct TAbschnittName {
    // Decides how Nr is to be read: as a connecting piece for f_VManSatz or as a chimney section
    // for f_SManSatz.
    bool Verb;
    int Nr;
    std::string Caption;
};
TAbschnittName AbschnittName(int j) {
    if (f_AKArt(j) == 1) {
        const int k = f_VerbNrAusAKIndex(j);
        // A negative number has no character form, so the caption then shows a dash.
        return {true, k, f_VerbindungsstueckBezeichnung(k >= 0 ? Zeichen(k) : "-", 1, "")};
    }
    const int k = f_SchoNrAusAKIndex(j);
    return {false, k, f_AbgasanlageBezeichnung(Zeichen(k), 1, "")};
}

// Warns when the hydraulic diameter at the silencer's element lies outside the product's range. It
// needs complete data and a positive diameter, and otherwise ends silently.
void SchalldaempferPruefen() {
    TKonzepE& k = EDaten->KonzepE;
    if (!f_AsdAktiv() || !f_AsdDatenVollstaendig(1) || f_KleinerGleich(k.ASD[1].D.Wert, 0)) return;
    const int G = f_AsdElementIndex();
    if (G < 0 || G > 95) return;
    const double d = Block(0).Geo[G].Dh;
    const TASD& asd = k.ASD[1];
    // Both limits belong to the range: with 0.15 to 0.20, a diameter of 0.20 passes and 0.25 is
    // reported.
    if (!f_Kleiner(d, asd.Dvon.Wert) && !f_Groesser(d, asd.Dbis.Wert)) return;
    const std::string wert = f_Verkette({f_MesswertMitEinheit(asd.D), "|", f_AnzeigeWertMitEinheit(1, 3, d)});
    P_PruefAuswahlFeld(Warnung, false, CalcServices().SeitenTitel(43),
                       f_Verkette({f_AsdText(1), " ", Tst[594]}), 50210, wert, "", 43, &asd.Typ, -1, -1, -1);
}

// Warns when the fan's diameter departs by more than 10 percent from that of the section
// f_SchornsteinAbsBis names.
void VentilatorPruefen() {
    const TSKV& skv = EDaten->KonzepE.SKV;
    if (!f_SKVProduktGewaehlt() || skv.DCheck.Wert != 2 || f_KleinerGleich(skv.D.Wert, 0)) return;
    const int G = f_AKIndexScho(f_SchornsteinAbsBis());
    if (G < 0 || G > 95) return;
    const double d1 = Block(0).Geo[G].Dh;
    const double d = skv.D.Wert;
    // Rules out a zero d1 before it becomes the divisor below.
    if (!f_Groesser(d1, 0) || !f_Groesser(d, 0)) return;
    // The deviation is relative to the chimney: for d1 = 0.20, a fan of 0.19 gives 5 and passes,
    // one of 0.17 gives 15 and is reported.
    if (!f_Groesser(100 * std::fabs(1 - d / d1), 10)) return;
    const std::string wert =
        f_Verkette({f_AnzeigeWertMitEinheit(1, 3, d), "|", f_AnzeigeWertMitEinheit(1, 3, d1)});
    P_PruefAuswahlFeld(Warnung, false, CalcServices().SeitenTitel(41), f_Verkette({Tst[1125], " ", Tst[594]}),
                       50212, wert, "", 41, &skv.Typ, -1, -1, -1);
}

// Cross-sections narrower than an appliance's connection, and too small for solid fuel.
void VerengungPruefen() {
    // Appliance lists, one message each: L5 narrowed with solid fuel, Lx narrowed with other
    // fuels, Ls chimney too small for solid fuel, Ln narrowed without overpressure operation
    // whatever the fuel.
    std::string L5, Lx, Ls, Ln;
    const int feuer = f_AnzahlFeuerstaetten();
    for (int n = 1; n <= feuer; ++n) {
        const int w = f_WerzSatz(n);
        if (!EDaten->WerzE.InRange(w)) continue;
        TWerzE& werz = EDaten->WerzE[w];
        const double An = f_QuerschnittFlaeche(werz.QS[1], true);
        const bool fest = werz.Kategorie.Nr / 10 == FesteBrennstoffe;
        FuerWegAbschnitte(n, [&](int index, char art) {
            if (!InE(art)) return;
            const int c = Bauart(index);
            if (c < 0) return;
            const int a = f_AbgasQuerschnittNr(c);
            if (a < 1) return;
            TQuerschnittE& q = EDaten->AKManE[c].QS[a];
            const double D = f_QuerschnittDh(q);
            const double A = f_QuerschnittFlaeche(q, true);
            // Areas are compared, not diameters, so a rectangular section can be held against a
            // round connection.
            if (f_Kleiner(A, An)) {
                Aufnehmen(fest ? L5 : Lx, n);
                if (!f_WerzMitUeberdruck(w)) Aufnehmen(Ln, n);
            }
            // The minimum diameter applies to chimney sections only, and pellets are exempt
            // although their category counts as solid fuel.
            if (art == 'S' && f_Kleiner(D, MindestDurchmesserFest) && fest &&
                werz.Brennstoff.Nr != BrennstoffPellets)
                Aufnehmen(Ls, n);
        });
    }
    // Sends one message for a whole list, choosing the singular or plural number by its length. An
    // empty list sends nothing.
    const auto melden = [](const std::string& liste, int einer, int mehrere, std::uint8_t seite,
                           bool brennstoff) {
        if (liste.empty()) return;
        // Appliances were visited in ascending order, so the front is the lowest number. Its entry
        // field is the one the message points to, even when several are listed.
        const int erster = f_ZeichenZahl(liste.front());
        const int w = f_WerzSatz(erster);
        if (!EDaten->WerzE.InRange(w)) return;
        TWerzE& werz = EDaten->WerzE[w];
        const int nr = liste.size() == 1 ? einer : mehrere;
        const std::string wert = f_NummernListeText(liste);
        if (brennstoff)
            P_PruefAuswahlFeld(Warnung, false, Tst[2243], Tst[1661], nr, wert, "", seite, &werz.Brennstoff,
                               erster, -1, -1);
        else
            P_PruefRealFeld(Warnung, false, Tst[2243], Tst[1661], nr, wert, "", seite, &werz.QS[1].QX, erster,
                            -1, -1);
    };
    melden(L5, 50880, 50882, 65, false);
    melden(Lx, 50894, 50896, 65, false);
    melden(Ls, 50890, 50892, 58, true);
    // With Lx empty, every narrowed appliance burns solid fuel, so Ln holds only appliances
    // already in L5.
    if (Lx.empty()) melden(Ln, 50940, 50942, 65, false);
}

// The variant whose results are held against the classes: the nominal load of the first
// result kind offered, or with several heat generators all of them at nominal load.
int PruefVariante() {
    return f_RechneNachTeil1() ? f_VariantenCode(f_ErsteErgebnisArt(), 2) : 1;
}

void KlassenPruefen() {
    const int i = PruefVariante();
    const TBSystem& blk = Block(i);
    const int b = f_VarianteMitBit8B(i);
    const int stufe = f_VarianteLaststufe(i);
    // Greatest overpressure an appliance delivers, taken from negative draught demands: demands of
    // 12 and -50 give 50. If none is negative it stays 0 and the pressure class is not checked.
    double pMax = 0;
    const int feuer = std::min(f_AnzahlFeuerstaetten(), 30);
    for (int n = 1; n <= feuer; ++n)
        if (f_Groesser(-blk.Werz[n].Zugbedarf[stufe], pMax)) pMax = -blk.Werz[n].Zugbedarf[stufe];
    const bool mitDruck = f_Groesser(pMax, 0);

    for (int j = 1; j <= LuftGeoMax; ++j) {
        if (!InE(Abschnitttabelle[j].Art) || j > 95 || !f_AKElementVorhanden(j)) continue;
        const TAbschnittName name = AbschnittName(j);
        // Connecting pieces and chimney sections keep their construction records under separate
        // numberings, so the kind picks the lookup.
        const int h = name.Verb ? f_VManSatz(name.Nr) : f_SManSatz(name.Nr);
        if (!EDaten->AKManE.InRange(h)) continue;
        TAKManE& man = EDaten->AKManE[h];
        const std::uint8_t seite = name.Verb ? 84 : 100;

        const int s = Abschnitttabelle[j].Segment[1];
        // A section without a valid first segment gets Undefiniert, which skips the temperature
        // check but still lets the pressure check run.
        const double T = blk.Seg.InRange(s) && s > 0 ? f_Gerundet(1, blk.Seg[s].TE[b]) : Undefiniert;
        if (!f_Undefiniert(T) && f_Kleiner(man.Tmax.Wert, GrenzTemperaturKlasse)) {
            const std::string wert = f_AnzeigeWertMitEinheit(12, 2, T);
            // Called for passing sections too: the second argument carries the verdict, true when
            // the class temperature reaches T.
            P_PruefRealFeld(Warnung, f_GroesserGleich(man.Tmax.Wert, T), name.Caption,
                            f_Verkette({Tst[61], " ", wert}), name.Verb ? 50860 : 50862, wert, "", seite,
                            &man.Tmax, name.Nr, -1, -1);
        }

        if (!mitDruck) continue;
        // Without a pressure reached at the section there is nothing to hold the class
        // against; the missing balance has its own remark.
        if (f_Undefiniert(blk.ErgUnterdruckRaum[j])) continue;
        // The result is stored as underpressure, so the sign is turned to get overpressure. A
        // value above pMax is cut to pMax and shown without a figure: with pMax 50, 60 is judged
        // as 50, while 30 is judged and shown as 30.
        double p = f_Gerundet(1, -blk.ErgUnterdruckRaum[j]);
        std::string wert;
        if (f_Groesser(p, pMax))
            p = pMax;
        else
            wert = f_AnzeigeWertMitEinheit(14, 1, p);
        P_PruefAuswahlFeld(Warnung, f_GroesserGleich(f_DruckklasseMaxDruck(man.NPH.Nr), p), name.Caption,
                           f_Verkette({Tst[2046], " ", wert}), name.Verb ? 50870 : 50872, wert, "", seite,
                           &man.NPH, name.Nr, -1, -1);
    }
}

// Looks first for a case that one remark covers for the whole system; only without it are the
// sections warned about singly.
void KorrosionPruefen() {
    const int feuer = f_AnzahlFeuerstaetten();
    bool gruppe3 = false, nurPellets = true;
    for (int n = 1; n <= feuer; ++n) {
        const int w = f_WerzSatz(n);
        if (f_BrennstoffGruppeKlassifizierung(w) != 3) continue;
        gruppe3 = true;
        if (!EDaten->WerzE.InRange(w) || EDaten->WerzE[w].Brennstoff.Nr != BrennstoffPellets) {
            nurPellets = false;
            break;
        }
    }
    // True when there is group 3 fuel and all of it is pellets. Appliances of other groups do not
    // matter, while a single other group 3 fuel makes it false.
    const bool F85 = gruppe3 && nurPellets;

    std::int64_t R = 0;
    for (int n = 1; n <= feuer; ++n) {
        const int G = f_BrennstoffGruppeKlassifizierung(f_WerzSatz(n));
        FuerWegAbschnitte(n, [&](int index, char art) {
            const int c = Bauart(index);
            if (c < 0) return;
            const TAKManE& man = EDaten->AKManE[c];
            const int K = man.Korr.Nr;
            // Since G is 3 and K lies between 0 and G, only classes 1 and 2 get here. Every match
            // overwrites R, so the last section visited decides between 92493 and 92492.
            if (K > 0 && K < G && art == 'S' && man.FU.Nr == 2 && K % 10 <= 2 && G == 3)
                R = F85 && f_AbsProduktGewaehlt(c) && man.FUPellets.Nr == 2 ? 92493 : 92492;
        });
    }
    // The remark takes the place of the section warnings, hence the return.
    if (R > 0) {
        const int slot[] = {0};
        const std::string parameter[] = {" "};
        P_BemerkungMelden(R, slot, parameter, true, 0);
        return;
    }

    for (int n = 1; n <= feuer; ++n) {
        const int w = f_WerzSatz(n);
        if (!EDaten->WerzE.InRange(w)) continue;
        const TWerzE& werz = EDaten->WerzE[w];
        const int G = f_BrennstoffGruppeKlassifizierung(w);
        FuerWegAbschnitte(n, [&](int index, char art) {
            if (!InE(art)) return;
            const int c = Bauart(index);
            if (c < 0) return;
            TAKManE& man = EDaten->AKManE[c];
            const int K = man.Korr.Nr;
            // Class 0 means nothing to judge, and a class at or above the fuel group suffices: for
            // G = 3, K = 1 goes on and K = 3 stops.
            if (K <= 0 || K >= G || !f_KlasseErlaubt(c, 6)) return;
            // Pellets are accepted with class 2 once the temperature class reaches 400.
            if (werz.Brennstoff.Nr == BrennstoffPellets &&
                f_GroesserGleich(man.Tmax.Wert, GrenzTemperaturKlasse) && K == 2)
                return;
            const TAbschnittName name = AbschnittName(index);
            const std::int32_t liste = 6050;
            P_PruefAuswahlFeld(
                Warnung, false, name.Caption, Tst[1134], f_IstEFB() ? 50864 : 50866,
                ModelServices().AuswahlText(werz.Brennstoff, std::span<const std::int32_t>(&liste, 1)),
                Zeichen(n), name.Verb ? 84 : 100, &man.Korr, name.Nr, -1, -1);
        });
    }
}

// Reports mixed fan and natural-draught appliances twice, as a warning on the first appliance's
// category and as a remark.
void GeblaeseMischungPruefen() {
    if (!f_GeblaeseUndNaturzugGemischt()) return;
    // Option 112 takes precedence over 212; with neither, nothing is reported.
    const int m = f_NormOption112() ? 50886 : f_NormOption212() ? 50888 : 0;
    if (m == 0) return;
    const std::string& elemente = EDaten->E2B.WerzES[1].Text;
    // The element text holds one character per number; an empty text gives -1, meaning no
    // particular element.
    const int nr = elemente.empty() ? -1 : f_ZeichenZahl(elemente.front());
    P_PruefAuswahlFeld(Warnung, false, Tst[2240], Tst[2239], m, "", "", 58,
                       &EDaten->WerzE[1].KategorieVorwahl, nr, -1, -1);
    const int slot[] = {0};
    const std::string parameter[] = {" "};
    // The remark number follows the warning's: 50886 leads to 50887 and 50888 to 50889.
    P_BemerkungMelden(m + 1, slot, parameter, true, 0);
}

void RueckstromsicherungPruefen() {
    // Keeps the loop within 1 to 30 whatever count the project carries.
    const int n = std::clamp<int>(EDaten->E2B.WerzEN, 0, 30);
    for (int a = 1; a <= n; ++a) {
        const TRSS& rss = EDaten->RSSE[a];
        if (!f_WerzMechanischerZugE(a) || rss.Vorh.Wert != 2 || rss.ImWErz.Wert == 2) continue;
        const int alle[] = {99};
        // The number exceeds 32 bits, which the std::int64_t parameter allows for. One remark
        // serves the whole system, so the search ends at the first appliance affected.
        P_BemerkungMelden(9000000001, alle, {}, true, 0);
        return;
    }
}

} // namespace

// With Pruefen false, or while AutomatikLaeuft is set, no check runs and the present count is
// simply returned.
int f_ErgebnisPruefen(bool Pruefen) {
    if (Pruefen && !AutomatikLaeuft) {
        P_NetzAufbauen();
        SchalldaempferPruefen();
        VentilatorPruefen();
        VerengungPruefen();
        KlassenPruefen();
        KorrosionPruefen();
        GeblaeseMischungPruefen();
        RueckstromsicherungPruefen();
    }
    // The flag is derived from the count on every call, so the two agree even when the checks were
    // skipped. The count is not reset here: warnings counted earlier are included.
    PruefWarnungenDa = PruefWarnungZahl > 0;
    return PruefWarnungZahl;
}

} // namespace ofenix
