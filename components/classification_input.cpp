/*
 * Turns the data of the heat generators into the classes that flue sections must meet, and picks a
 * construction type that fits them. P_KlassifizierungAusWerz gathers the requirements and hands
 * them to P_AbsKlassenSetzen, which stores them per section record; a changed chimney section goes
 * on to P_AbsBauartAusKlassifizierung, which chooses from the set built by P_TypKandidaten. The
 * f_KlassModus functions guard these steps, so a section outside the matching mode keeps its data.
 * Varo() changes tables, start values and guards throughout, so a change has to be checked for
 * both settings. The remaining functions adjust categories, gap materials and default dimensions
 * under the same guards.
 */
#include "components/classification_input.h"

#include "common/common_services.h"
#include "common/numbers.h"
#include "components/component_services.h"
#include "components/component_state.h"
#include "components/cross_sections.h"
#include "components/designations.h"
#include "components/input_page_rules.h"
#include "components/operating_modes.h"
#include "components/section_lengths.h"
#include "components/standard_options.h"
#include "model/component_rules.h"
#include "model/element_assignment.h"
#include "model/element_numbering.h"
#include "model/flow_paths.h"
#include "model/project_record.h"
#include "model/shell_services.h"
#include "platform/rtl/first_use.h"
#include "platform/rtl/strings.h"

#include <algorithm>
#include <initializer_list>
#include <span>

namespace ofenix {

namespace {

bool Varo() {
    return CommonServices().IstVaroVersion();
}

const TWerzE& Werz(int q) {
    // An index outside the array yields an empty record instead of a failure, so the class
    // functions below can be called for a record number that does not exist.
    return EDaten->WerzE.InRange(q) ? EDaten->WerzE[q] : rtl::EmptyOnFirstUse<TWerzE>();
}

bool Enthalten(std::initializer_list<int> werte, int x) {
    return std::find(werte.begin(), werte.end(), x) != werte.end();
}

// The requirements over a set of heat generators.
struct TAnforderung {
    // In kelvin; the highest standard temperature wins.
    double T;
    int k;
    // The only field where the lowest value wins: one heat generator that asks for 1 is enough to
    // make the whole set 1.
    int f;
    int s;
    int p;
};

TAnforderung Start() {
    // Neutral start values: the low end for the fields that grow, and 2 for f, which can only
    // fall. An empty set of heat generators therefore yields exactly these.
    return {273, f_KorrosionsKlasseStart(), 2, 1, 10};
}

void Hinzunehmen(TAnforderung& a, int q) {
    a.T = f_Maximum(a.T, f_StandardTemperaturAusWerz(q));
    a.k = std::max(a.k, f_BrennstoffGruppeKlassifizierung(q));
    a.f = std::min(a.f, f_FeuchteKlasseAusWerz(q));
    a.s = std::max(a.s, f_RussbrandKlasseAusWerz(q));
    a.p = std::max(a.p, f_DruckklasseAusWerz(q));
}

bool KlassSpaltMaterial(std::int32_t mat) {
    // Covers 520 and 530 but not 500, which P_KlassRingspaltMaterial relies on.
    return mat >= 510 && mat <= 539;
}

// Candidate sets are "/"-separated with "/" at both ends.
void Hinzufuegen(std::string& menge, std::initializer_list<int> codes) {
    for (int c : codes) {
        // The set must already end with "/", because the new entry brings only its closing one.
        // Adding 205 to "/" gives "/205/", and a second 205 is then found and left out.
        const std::string eintrag = std::to_string(c) + "/";
        if (rtl::Pos("/" + eintrag, rtl::UpperCase(menge)) == 0) menge += eintrag;
    }
}

void Entfernen(std::string& menge, std::initializer_list<int> codes) {
    for (int c : codes) {
        const std::string eintrag = "/" + std::to_string(c) + "/";
        const int p = rtl::Pos(eintrag, rtl::UpperCase(menge));
        // One character less than the match is deleted, so the closing "/" stays as the opening
        // one of the next entry: "/201/211/" without 201 becomes "/211/".
        if (p > 0) rtl::Delete(menge, p, static_cast<int>(eintrag.size()) - 1);
    }
}

} // namespace

// ---- modes

int f_SonderEingabeModus() {
    return SonderEingabeModus;
}

bool f_SonderModusErlaubt1(int n) {
    // The list restricts mode 1 only; in any other mode every n is allowed.
    return SonderEingabeModus != 1 || Enthalten({21, 33, 58, 81, 97}, n);
}

bool f_SonderModusErlaubt2(int n) {
    return SonderEingabeModus != 1 ||
           Enthalten({38, 39, 54, 55, 56, 57, 58, 59, 81, 84, 102, 114, 117, 118}, n);
}

bool f_KlassModus(int a, int Schritt) {
    // Here one global switch decides for all sections and steps. Otherwise the step counts: 0 and
    // 3 to 5 also require that no product is chosen for the section, step 2 does not, and step 1
    // is refused, which leaves the automatic choice of a type to the Varo setting.
    if (Varo()) return KlassEingabeAktiv;
    switch (Schritt) {
    case 0:
    case 3:
    case 4:
    case 5:
        return SonderEingabeModus > 0 && !f_AbsProduktGewaehlt(a);
    case 2:
        return SonderEingabeModus > 0;
    default:
        return false;
    }
}

bool f_KlassModusAb6(int Schritt) {
    return Varo() || ((Schritt == 6 || Schritt == 7) && SonderEingabeModus > 0);
}
bool f_KlassBauhoeheModus() {
    return Varo() || SonderEingabeModus > 0;
}
bool f_KlassModus0(int a) {
    return f_KlassModus(a, 0);
}
bool f_KlassModus1(int a) {
    return f_KlassModus(a, 1);
}
bool f_KlassModus2(int a) {
    return f_KlassModus(a, 2);
}
bool f_KlassModus3(int a) {
    return f_KlassModus(a, 3);
}
bool f_KlassModus4(int a) {
    return f_KlassModus(a, 4);
}
bool f_KlassModus5(int a) {
    return f_KlassModus(a, 5);
}
bool f_KlassModus6() {
    return f_KlassModusAb6(6);
}
bool f_KlassModus7() {
    return f_KlassModusAb6(7);
}
bool f_KlassModus7B() {
    return f_KlassModus7();
}

// ---- requirements of a heat generator

int f_BrennstoffGruppe(int q) {
    const int b = Werz(q).Brennstoff.Nr;
    // Fuels in neither list, and the empty record with them if its number is not listed, fall into
    // group 1.
    if ((b >= 10 && b <= 15) || b == 19) return 2;
    if (Enthalten({50, 60, 70, 80, 81, 85, 86}, b)) return 3;
    return 1;
}

int f_BrennstoffGruppeKlassifizierung(int q) {
    const int gruppe = f_BrennstoffGruppe(q);
    const TWerzE& w = Werz(q);
    if (gruppe == 3 && Enthalten({80, 81, 85, 86}, w.Brennstoff.Nr)) {
        // These four fuels drop from group 3 to 2 in an open fireplace, or when the category ends
        // in 2 or 4 and the appliance is operated open. Corrosion and moisture class use this
        // lowered group, but the soot-fire class uses f_BrennstoffGruppe: fuel 80 in an open
        // fireplace gives classes 2, 2 and 3.
        const int einer = w.Kategorie.Nr % 10;
        if (f_IstOffenerKamin(q) || ((einer == 2 || einer == 4) && w.BetriebOffen.Wert == 2)) return 2;
    }
    return gruppe;
}

int f_FeuchteKlasseAusWerz(int q) {
    return f_BrennstoffGruppeKlassifizierung(q) == 3 ? 1 : 2;
}
int f_RussbrandKlasseAusWerz(int q) {
    return f_BrennstoffGruppe(q) == 3 ? 3 : 1;
}

int f_DruckklasseAusWerz(int q) {
    // The limits belong to the milder class: exactly -200 gives 20 and exactly 0 gives 10.
    const double pw = Werz(q).PW[2].Wert;
    if (f_Kleiner(pw, -200)) return 30;
    if (f_Kleiner(pw, 0)) return 20;
    return 10;
}

double f_StandardTemperaturAusWerz(int q) {
    // The table is in degrees Celsius and the record in kelvin: 423 K is 150 °C, rounded up to 160
    // °C in the longer table, and returns as 433 K.
    return f_StandardTemperatur(Werz(q).TW[2].Wert - 273) + 273;
}

double f_StandardTemperatur(double t) {
    static constexpr double varo[] = {200, 400, 600};
    static constexpr double sonst[] = {80, 100, 120, 140, 160, 200, 250, 300, 400, 450, 600};
    const std::span<const double> tabelle =
        Varo() ? std::span<const double>(varo) : std::span<const double>(sonst);
    // Takes the first step that is not below t, so the tables must stay in ascending order. 210
    // gives 400 in the short table and 250 in the long one; anything above 600 ends at 600.
    for (double v : tabelle)
        if (f_KleinerGleich(t, v)) return v;
    return tabelle.back();
}

int f_KorrosionsKlasseStart() {
    return Varo() ? 2 : 1;
}

// ---- steps

void P_KlassifizierungAusWerz() {
    TEDaten& d = *EDaten;
    const int werzSaetze = std::clamp<int>(d.E2B.WerzEN, 0, 30);

    // 1. Rooms of positive-pressure appliances need supply air of their own.
    const bool ueberRingspalt = werzSaetze > 0 && f_LuftUeberRingspalt();
    for (int q = 1; q <= werzSaetze && !ueberRingspalt; ++q) {
        if (!f_WerzMitUeberdruck(q)) continue;
        for (char c : P_WerzSatzElemente(q)) {
            const int r = f_RaumSatzDesFeuers(f_ZeichenZahl(c));
            if (r < 1 || !d.LvbE.InRange(r)) continue;
            // Only a room with neither an upper nor a lower opening is changed.
            if (!f_OeffnungObenVorhanden(r, 1) && !f_OeffnungUntenVorhanden(r, 1))
                d.LvbE[r].RaumE[1].RZulArtE.Nr = 2;
        }
    }

    // 2. What all heat generators together require.
    TAnforderung gesamt = Start();
    for (int q = 1; q <= werzSaetze; ++q)
        Hinzunehmen(gesamt, q);
    gesamt.T = f_Maximum(273, gesamt.T);

    // 3. Chimney sections.
    TSchoListe scho;
    P_SManListeFuellen(scho);
    for (std::int32_t satz : scho) {
        if (satz < 0) continue;
        const int a = f_AKIndexScho(satz);
        // Every chimney section gets the combined requirement, whichever heat generators its flue
        // gas comes from.
        if (f_KlassModus(a, 3)) P_AbsKlassenSetzen(a, gesamt.k, gesamt.f, gesamt.T, gesamt.s, gesamt.p);
    }

    // 4. Connecting pieces: only the heat generators whose flue gas passes them.
    TVerbListe verb;
    P_VManListeFuellen(verb);
    const int werz = std::min(f_AnzahlFeuerstaetten(), 30);
    for (std::int32_t satz : verb) {
        if (satz < 0) continue;
        const int a = f_AKIndexVerb(satz);
        if (!f_KlassModus(a, 3)) continue;
        TAnforderung teil = Start();
        for (int n = 1; n <= werz; ++n) {
            const TWegFolge& weg = Stroemungswege[n].Abgasweg;
            bool passiert = false;
            // Path elements are translated to their construction record before the comparison,
            // since several elements can share one. The search stops at the first hit, so a heat
            // generator is counted once per record. A connecting piece that no path touches gets
            // the plain start values.
            for (int i = 1; i <= MaxWegPositionen && !passiert; ++i)
                passiert = weg.Element[i] > 0 && f_BauartSatz(weg.Element[i]) == a;
            if (passiert) Hinzunehmen(teil, f_WerzSatz(n));
        }
        P_AbsKlassenSetzen(a, teil.k, teil.f, teil.T, teil.s, teil.p);
    }
}

void P_AbsKlassenSetzen(int a, int k, int f, double T, int s, int p) {
    if (!EDaten->AKManE.InRange(a)) return;
    TAKManE& man = EDaten->AKManE[a];
    bool geaendert = false;
    // Writes only on a difference and remembers it, because a change to a chimney section makes
    // the type be chosen again further down.
    auto setze = [&](std::int32_t& feld, int wert) {
        if (feld != wert) {
            feld = wert;
            geaendert = true;
        }
    };
    if (f_Ungleich(man.Tmax.Wert, T)) {
        man.Tmax.Wert = T;
        geaendert = true;
    }
    setze(man.Korr.Nr, k);
    setze(man.FU.Nr, f);
    setze(man.RussB.Nr, s);
    setze(man.NPH.Nr, p);

    // Both limits depend on the corrosion and moisture class, so those must be stored first. XV is
    // then moved into the range and stays as it is when it already lies within.
    const int unten = f_UntereStufeAusKorrosion(man.Korr.Nr, man.FU.Nr);
    const int oben = f_ObereStufeAusKorrosion(man.Korr.Nr, man.FU.Nr);
    if (man.XV.Nr < unten)
        setze(man.XV.Nr, unten);
    else if (oben < man.XV.Nr)
        setze(man.XV.Nr, oben);

    // Unchanged sections and connecting pieces stop here. Without this test every run would reset
    // the type and discard the results, even if nothing was different.
    if (!geaendert || f_AKArt(a) != 2) return;
    // The element shown: the first section of the record named by the first section of a's
    // record.
    const std::string eigene = P_SManSatzElemente(a);
    // Remains 0 when the record is assigned to no section.
    int element = eigene.empty() ? 0 : f_ZeichenZahl(eigene[0]);
    const std::string weitere = P_SManSatzElemente(element);
    if (!weitere.empty()) element = f_ZeichenZahl(weitere[0]);

    // With -1 the old type cannot be recognised among the candidates, so the choice that follows
    // takes the first one that fits, even if the old type would still do.
    man.Typ.Nr = -1;
    P_AbsBauartAusKlassifizierung(a, element);
    ComponentServices().AbschnittProduktGeaendert(a);
    ComponentServices().ProduktGeaendertZuruecksetzen();
    ComponentServices().ErgebnisVerwerfen();
}

std::string P_TypKandidaten(int a) {
    if (!EDaten->AKManE.InRange(a)) return {};
    const TAKManE& man = EDaten->AKManE[a];
    // The classes are compared as text: a Tmax of 673 K becomes "T400". Only the steps T400 and
    // T600 strike out types.
    const std::string temperatur = "T" + f_ZahlText(f_StandardTemperatur(man.Tmax.Wert - 273));
    const char druck = f_DruckKlasse(man.NPH.Nr)[0];
    const bool t400 = temperatur == "T400";
    const bool t600 = temperatur == "T600";
    const bool nass = f_KondensatKlasse(man.FU.Nr) == "W";
    const bool korr3 = f_KorrosionsKlasse(man.Korr.Nr) == "3";
    const bool rub = f_RussbrandKlasse(man.RussB.Nr) == "G";

    std::string menge = "/";
    // Fills the start set and then strikes out what each class that applies rules out. T400 and
    // T600 cannot hold at once, so the list for 600 has to repeat the codes of the one for 400.
    auto regeln = [&](std::initializer_list<int> start, std::initializer_list<int> r400,
                      std::initializer_list<int> r600, std::initializer_list<int> rP,
                      std::initializer_list<int> rH, std::initializer_list<int> rW,
                      std::initializer_list<int> rK3, std::initializer_list<int> rG) {
        Hinzufuegen(menge, start);
        if (t400) Entfernen(menge, r400);
        if (t600) Entfernen(menge, r600);
        if (druck == 'P') Entfernen(menge, rP);
        if (druck == 'H') Entfernen(menge, rH);
        if (nass) Entfernen(menge, rW);
        if (korr3) Entfernen(menge, rK3);
        if (rub) Entfernen(menge, rG);
    };
    const int kategorie = man.Kategorie.Nr;
    // For category 30001 with pressure class N and moisture class W, the start set loses 10131 and
    // leaves "/10121/10151/10111/". With corrosion class 3 as well, these three go too and no type
    // is left.
    if (Enthalten({30001, 31001, 32001, 36001, 37001}, kategorie)) {
        if (druck != 'N')
            regeln({10221, 10241, 10211, 10251, 10271}, {10211}, {10211, 10221, 10241}, {10221, 10241},
                   {10221, 10241, 10211}, {10221, 10251}, {10211, 10241, 10271}, {10211, 10241, 10271});
        else
            regeln({10131, 10121, 10151, 10111}, {10121, 10111}, {10121, 10111, 10131, 10151}, {}, {},
                   {10131}, {10121, 10151, 10111}, {10121, 10151, 10111});
    } else if (Enthalten({30002, 31002, 32002, 36002}, kategorie)) {
        if (druck != 'N')
            regeln({205, 820, 823, 821, 822}, {820}, {820, 205, 822}, {205}, {205, 820}, {205, 821, 823},
                   {820, 822}, {820, 822});
        else
            regeln({201, 211, 811, 10111}, {811}, {811, 201, 211}, {}, {}, {201}, {211, 811}, {211, 811});
    } else if (kategorie == 38000) {
        // Here the pressure classes P and H and the step T600 each strike out all three types, so
        // candidates remain only for class N below that temperature.
        regeln({310, 311, 312}, {311, 312}, {311, 312, 310}, {310, 311, 312}, {310, 311, 312}, {310},
               {311, 312}, {311, 312});
    }
    // A lone "/" means that everything was struck out; callers test for an empty string.
    return menge == "/" ? std::string() : menge;
}

void P_AbsBauartAusKlassifizierung(int a, int Element) {
    if (!f_KlassModus(a, 1) || f_AKArt(a) != 2 || !EDaten->AKManE.InRange(a) || f_AbsProduktGewaehlt(a))
        return;
    TAKManE& man = EDaten->AKManE[a];
    // Types are assigned only if the record's manufacturer is the first one listed under 'S' or,
    // in the Varo setting, if none is chosen. A section of another manufacturer keeps its type.
    const bool hersteller =
        (Varo() && man.Hersteller.Nr <= 0) || man.Hersteller.Nr == ShellServices().HerstellerIdErste('S');
    if (!hersteller) return;

    const std::string kandidaten = P_TypKandidaten(a);
    if (kandidaten.empty()) return;
    const std::string aktuell = man.Typ.Nr == -1 ? "-" : std::to_string(man.Typ.Nr);
    // A type that still meets the classes is kept. An unset type is written as "-", which no
    // candidate set contains.
    if (rtl::Pos("/" + rtl::UpperCase(aktuell) + "/", rtl::UpperCase(kandidaten)) > 0) return;
    // Position 0 is the leading "/", so "/10121/10151/" yields 10121. It is handed over multiplied
    // by ten, as 101210.
    const int erster = f_LiesGanzzahl(kandidaten.substr(1, kandidaten.find('/', 1) - 1));
    ComponentServices().TypUebernehmen(a, Element, erster * 10);
}

void P_KlassKategorieAnpassen() {
    TEDaten& d = *EDaten;
    if (d.KonzepE.Luftversorgung.Nr == 2) return;
    const int lage = d.KonzepE.LageVerlauf.Nr;
    const int saetze = std::clamp<int>(d.E2B.SManEN, 0, 33);
    for (int i = 1; i <= saetze; ++i) {
        const int b = f_SManSatz(i);
        if (b < 1 || b >= 33 || !f_KlassModus(b, 0)) continue;
        // Course 1 goes with two cross-sections, any other with one. Only a section whose count
        // does not match gets a new category, so a fitting one keeps its own.
        if (f_AnzahlQuerschnitte(b) == (lage == 1 ? 2 : 1)) continue;
        d.AKManE[b].Kategorie.Nr = lage == 1 ? 36001 : 30002;
        ComponentServices().AbschnittBauartGeaendert(b);
        ComponentServices().ErgebnisVerwerfen();
    }
}

void P_KlassQuerschnittsMasseLoeschen() {
    auto loeschen = [](int a) {
        // Checked per section, so sections outside the mode keep their dimensions.
        if (!f_KlassModus(a, 2)) return;
        for (TQuerschnittE& qs : EDaten->AKManE[a].QS) {
            qs.QX.Wert = 0;
            qs.QY.Wert = 0;
        }
    };
    TVerbListe verb;
    P_VManListeFuellen(verb);
    for (std::int32_t satz : verb)
        if (satz > 0) loeschen(f_AKIndexVerb(satz));
    TSchoListe scho;
    P_SManListeFuellen(scho);
    for (std::int32_t satz : scho)
        if (satz > 0) loeschen(f_AKIndexScho(satz));
}

void P_KlassRingspaltMaterial(int a) {
    if (!EDaten->AKManE.InRange(a) || !f_KlassModus(a, 4) || f_AnzahlQuerschnitte(a) != 2) return;
    std::int32_t& mat = EDaten->AKManE[a].RiSpaMatE.Nr;
    const std::int32_t vorher = mat;
    // Under positive pressure a material outside 510 to 539 becomes 520. Without it those
    // materials fall back to 500, except 530, which stays in both cases: 520 turns into 500, and
    // 500 into 520 once there is positive pressure.
    if (f_IstUeberdruckBetrieb(-1)) {
        if (!KlassSpaltMaterial(mat)) mat = 520;
    } else if (KlassSpaltMaterial(mat) && mat != 530) {
        mat = 500;
    }
    if (mat != vorher) ComponentServices().SchornsteinAktualisieren();
}

void P_KlassXXLStandard(int a) {
    if (!EDaten->AKManE.InRange(a) || !f_KlassModus(a, 5)) return;
    TAuswahl& xxl = EDaten->AKManE[a].XXL;
    // Values from 1000 up count as chosen and stay.
    if (xxl.Nr < 1000) xxl.Nr = 1090;
}

void P_AbsStandardMasseSetzen(int a) {
    if (!f_KlassModus6()) return;
    // -1 stands for the topmost chimney section. It is replaced before the range check, which
    // would otherwise refuse it.
    if (a == -1) a = f_SManSatz(f_SchornsteinAbsBis());
    if (!Varo() || !EDaten->AKGeoE.InRange(a)) return;
    TAKGeoE& geo = EDaten->AKGeoE[a];
    if (f_AKArt(a) == 1) {
        if (f_KleinerGleich(geo.L.Wert, 0)) {
            geo.L.Wert = 2.5;
            ComponentServices().VerbstGeometrieAktualisieren(a);
        }
    } else if (f_AKArt(a) == 2) {
        if (f_KleinerGleich(geo.H.Wert, 0)) {
            geo.HX.Wert = 4.0;
            ComponentServices().SchornsteinGeometrieAktualisieren(a);
            // Runs after the geometry update, because the building height is measured against the
            // chimney length that results from it. The flag makes the height follow even if it was
            // already sufficient.
            f_KlassBauhoeheUebernehmen(true);
        }
    }
}

// Returns true only when the building height was changed.
bool f_KlassBauhoeheUebernehmen(bool Flag) {
    if (!f_KlassBauhoeheModus() || !ShellServices().ErweiterterModus()) return false;
    TRealWert& bauhoehe = EDaten->SBauhoehe;
    if (Varo()) {
        const double L = f_SchornsteinLaengeMitVerlaengerung(-1);
        // With L = 8 a height of 7 becomes 9 in either case. A height of 8.5 stays without Flag,
        // but becomes 9 with it, since Flag insists on exactly L + 1.
        if ((Flag && f_Ungleich(bauhoehe.Wert, L + 1)) || f_Kleiner(bauhoehe.Wert, L)) {
            bauhoehe.Wert = L + 1;
            return true;
        }
        return false;
    }
    const double H = f_SchornsteinHoeheMitVerlaengerung(-1);
    // Outside the Varo setting the height is only raised, to H without an allowance, and Flag has
    // no effect.
    if (f_Kleiner(bauhoehe.Wert, H)) {
        bauhoehe.Wert = H;
        return true;
    }
    return false;
}

} // namespace ofenix
