/*
 * Calculates the combustion air of an installation room and can lay out supply and exhaust for
 * room 1. Input sits in EDaten and results in BDaten, both shared with the balance functions, so a
 * changed input needs a new balance before results are read. The layout balances without supply
 * and exhaust, chooses the kinds from the signs of the results, balances in full, sizes what is
 * still lacking and balances once more.
 */
#include "components/air_calculation.h"

#include "common/numbers.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_table.h"
#include "components/air_balance.h"
#include "components/air_openings.h"
#include "components/combustion_air.h"
#include "components/room_air_grouping.h"
#include "model/calc_data.h"
#include "model/element_assignment.h"
#include "model/project_record.h"
#include "model/remarks.h"
#include "model/room_air_texts.h"

#include <algorithm>
#include <array>

namespace ofenix {

namespace {

constexpr std::string_view AlleArten = "123456789";

enum class TBedarf { Hinzu, Lassen, Entfernen };

void Bemerkung(int n, std::int32_t nr, const std::string& parameter) {
    const std::array<std::string, 1> p = {parameter};
    P_LvbBemerkungHinzu(n, 2, nr, p, 0);
}

// A fresh opening with a square of no size yet, given by its area: the cross-section
// defaults of a new project.
void OeffnungVorgeben(TQuerschnittE& q) {
    auto auswahl = [](TAuswahl& w, std::int32_t nr) {
        w.Art = 'A';
        w.Status = 0;
        w.Nr = nr;
    };
    auto zahl = [](TRealWert& w, double wert, std::uint8_t gruppe, std::uint8_t einheit) {
        w.Art = 'R';
        w.Status = 0;
        w.Wert = wert;
        w.Gruppe = gruppe;
        w.Einheit = einheit;
    };
    auswahl(q.AlterXY, 2);
    auswahl(q.QForm, 3);
    zahl(q.QX, 0, 1, 3);
    zahl(q.QY, 0, 1, 3);
    zahl(q.EckenRadius, 0, 1, 2);
    zahl(q.QSV, 1, 0, 1);
    zahl(q.QA, 0, 2, 2);
    auswahl(q.QZ, 1);
    q.Gitter.Art = 'C';
    q.Gitter.Status = 0;
    q.Gitter.Wert = 1;
    auswahl(q.GitterArt, 1);
    zahl(q.GitterStegB, 0.00095445, 1, 3);
    zahl(q.GitterFreiB, 0.01, 1, 3);
    // Must follow the two widths it is computed from: 1 - (0.01 / 0.01095445)² is about 0.1667, so
    // one sixth is blocked.
    zahl(q.GitterAnteil, f_StroemungsAnteil(1, q.GitterStegB.Wert, q.GitterFreiB.Wert), 13, 2);
    zahl(q.GitterWid, 0.6, 0, 1);
    for (TString* s : {&q.NWBez, &q.BestellNummer}) {
        s->Art = 'S';
        s->Status = 0;
        s->Text.clear();
    }
    auswahl(q.BestellNummerA, 0);
}

void Vollbilanz(int n) {
    P_LvbRaumBilanz(n, true, true);
    P_LvbVerbundBilanz(n, false);
}

// Adds or removes the supply (or exhaust) kind of room 1; an added kind is an opening.
void ArtSetzen(TAuswahl& art, TQuerschnittE& oeffnung, TBedarf bedarf) {
    if (bedarf == TBedarf::Entfernen) {
        art.Nr = -1;
    } else if (bedarf == TBedarf::Hinzu && art.Nr == -1) {
        // A kind already chosen keeps its cross-section; the defaults are written just where there
        // was none.
        art.Nr = 2;
        OeffnungVorgeben(oeffnung);
    }
}

// Kinds are compared by their units digit, so 13 is handled like 3; a negative code gives -1 and
// matches no case below.
int Einer(int code) {
    return code >= 0 ? code % 10 : -1;
}

} // namespace

void P_LvbBezugsWerzSetzen(int n) {
    if (!EDaten->LvbE.InRange(n)) return;
    TCheckWert& mit = EDaten->LvbE[n].MitBezugsWerz;
    for (char c : P_FeuerImRaum(n)) {
        const int r = f_WerzSatz(f_ZeichenZahl(c));
        if (EDaten->WerzE.InRange(r) && EDaten->WerzE[r].xDispQN.Wert == 1) {
            mit.Wert = 1;
            return;
        }
    }
    if (EDaten->KonzepE.Luftversorgung.Nr == 2) {
        mit.Wert = 1;
        return;
    }
    const std::int32_t vorher = mit.Wert;
    // The flag is set before the test, so the functions in the condition run with it at 2; the
    // former value returns when the test fails.
    mit.Wert = 2;
    if (!(f_Groesser(f_LeistungBezugsWerz(n, AlleArten), 0) && f_AnzahlZusFeu(n, 1, AlleArten) == 0))
        mit.Wert = vorher;
}

void P_LvbGruppenBemerkung(int n) {
    if (!f_LvbKategorie3(n)) return;
    const TLvbB& b = BDaten->LvbB[n];
    for (int r = 1; r <= 10; ++r) {
        // Sorts a copy, so the stored group keeps its order. Rooms holding the same group in a
        // different order thus give the same remark text.
        std::string gruppe = b.RaumB[r].Gruppe;
        if (gruppe.size() < 2) continue;
        std::sort(gruppe.begin(), gruppe.end(), [](char x, char y) {
            return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
        });
        const std::array<std::string, 1> p = {f_RaumListeText(gruppe)};
        P_LvbBemerkungHinzu(n, 1, 91000, p, 0);
        P_LvbBemerkungHinzu(n, 2, 91000, p, 0);
    }
}

void P_LvbBerechnen(int n) {
    if (!EDaten->LvbE.InRange(n)) return;
    // Clearing comes first because the group remarks go into both lists and the later ones into
    // list 2; clearing afterwards would lose them.
    P_LvbBemerkungenLoeschen(n, 1);
    P_LvbBemerkungenLoeschen(n, 2);
    P_LvbBezugsWerzSetzen(n);
    P_LvbRaumDaten(n);
    P_LvbGruppenBemerkung(n);
    Vollbilanz(n);

    const TLvbB& b = BDaten->LvbB[n];
    if (f_LvbLeistungUeber100Kat12(n, b.Leistung12345679)) {
        if (f_LvbKategorie1(n)) Bemerkung(n, 91310, f_WortImSatz(f_TextMitBegriffen(Tst[252])));
        if (f_LvbKategorie2(n)) Bemerkung(n, 91312, f_WortImSatz(f_TextMitBegriffen(Tst[927])));
    }
    if (!f_LvbKategorie3(n)) return;
    if (f_AnzahlOffeneTueren(n) > 0) Bemerkung(n, 91314, f_WortImSatz(f_TextMitBegriffen(Tst[927])));
    const int tuerGruppen = std::min(b.GruppenAnz[2], 10);
    for (int i = 1; i <= tuerGruppen; ++i) {
        const std::string& raeume = b.Gruppen[2][i];
        if (!b.AblOhneVerriegelung[i] || raeume.empty()) continue;
        const std::string wort = f_TextMitBegriffen(Tst[raeume.size() == 1 ? 1718 : 1715]);
        Bemerkung(n, 91318, f_Verkette({wort, " ", f_RaumListeText(raeume)}));
    }
}

void P_LvbOeffnungenAuslegen(int n) {
    if (!EDaten->LvbE.InRange(n)) return;
    TLvbE& lvb = EDaten->LvbE[n];
    const int cat = lvb.LvbKategorie.Nr;

    for (int r = 1; r <= 10; ++r)
        for (int k = 1; k <= 2; ++k) {
            // With the selection at -1, the call below sizes nothing and resets the status of the
            // cross-section fields to 0. It runs before the category check, so it also takes
            // effect where no layout follows.
            lvb.RaumE[r].RLOeffBerE[k].OeffBerAuswahl.Nr = -1;
            f_OeffnungAusKippfenster(n, r, k);
        }
    if (cat != 1 && cat != 2) return;

    TRaumE& r1 = lvb.RaumE[1];
    // Value 2 ties both end openings to the adjoining duct sections, so they follow when
    // P_KanalAusBedarfSetzen resizes the sections.
    if (r1.RZulArtE.Nr == 3)
        lvb.LKanOeffE[1][1].OeffIdentKan.Wert = lvb.LKanOeffE[1][2].OeffIdentKan.Wert = 2;
    if (r1.RAblArtE.Nr == 3)
        lvb.LKanOeffE[2][1].OeffIdentKan.Wert = lvb.LKanOeffE[2][2].OeffIdentKan.Wert = 2;

    const TLvbB& b = BDaten->LvbB[n];
    P_LvbRaumDaten(n);
    P_LvbRaumBilanz(n, false, false);
    P_LvbVerbundBilanz(n, false);
    // b refers to the live results, so d, e and f are copied out before the next balance replaces
    // them.
    const int d = b.Ergebnis[1][1];
    const int e = b.Ergebnis[2][1];
    P_LvbRaumBilanz(n, true, false);
    P_LvbVerbundBilanz(n, false);
    const int f = b.Ergebnis[2][1];

    TBedarf zuluft = TBedarf::Hinzu, abluft = TBedarf::Hinzu;
    // Category 2 asks for both sides. In category 1, d = -1 adds both; d = 0 adds supply if e is
    // negative; d = 1 with e = 0 and f = 1 keeps supply and removes exhaust, while e = 1 removes
    // supply too.
    if (cat != 2) {
        zuluft = e < 0 ? TBedarf::Hinzu : TBedarf::Lassen;
        if (d == 0) {
            abluft = TBedarf::Lassen;
        } else if (d < 0) {
            zuluft = abluft = TBedarf::Hinzu;
        } else {
            abluft = TBedarf::Lassen;
            if (f >= 1) {
                abluft = TBedarf::Entfernen;
                if (e >= 1) zuluft = TBedarf::Entfernen;
            }
        }
    }
    ArtSetzen(r1.RZulArtE, r1.RLOeffE[1].QS, zuluft);
    ArtSetzen(r1.RAblArtE, r1.RLOeffE[2].QS, abluft);

    if (d != 0) {
        // Fans get their flow before the full balance, which then counts it. 80 kW in category 1
        // needs 0.021 m², so each side gets 0.0105 m², which Art 1 turns into 64 m³/h.
        const double a0 = f_OeffnungFlaecheAusLeistungMin(cat, b.RaumB[1].LeistungBedarf) * 0.5;
        if (Einer(r1.RZulArtE.Nr) == 4) P_GeblaeseAusBedarfSetzen(n, 1, 1, a0);
        if (Einer(r1.RAblArtE.Nr) == 4) P_GeblaeseAusBedarfSetzen(n, 2, 1, a0);
    }

    Vollbilanz(n);

    // What door group 1 still lacks after the full balance.
    const double w = e > 0 || f_FensterZuluftAddierbar(n, 1) ? b.Angebot[2][1][1] : 0.0;
    double t = w + b.Angebot[2][1][4];
    if (lvb.LGeblE[2].Verriegelt.Wert == 1) t -= b.BedarfTeile[2][1][4];
    const double fehlt = b.Bedarf[2][1] + b.BedarfTeile[2][1][6] + b.BedarfTeile[2][1][7] - t;

    if (f_Groesser(fehlt, 0)) {
        // In category 1 a lack of 30 kW gives 0.011 m², or 0.015 m² where the minimum applies. Two
        // openings or two ducts take half each.
        const double a = f_OeffnungFlaecheAusLeistung(cat, f_MindestQuerschnitteAnwenden(n), fehlt);
        const bool geteilt = f_LvbZuAbGleicheArt(n, 1) == 2;
        const double zuAnteil = geteilt ? a / 2 : a;
        switch (Einer(r1.RZulArtE.Nr)) {
        case 2:
            P_OeffnungAusBedarfSetzen(n, 1, 1, zuAnteil);
            break;
        case 3:
            P_KanalAusBedarfSetzen(n, 1, 2, zuAnteil);
            break;
        case 4:
            P_GeblaeseAusBedarfSetzen(n, 1, 2, zuAnteil);
            break;
        default:
            break;
        }
        if (geteilt) switch (Einer(r1.RAblArtE.Nr)) {
            case 2:
                // Here 1 is the room and 2 its exhaust opening; in the duct call the first 2 is
                // the line and the second the Art.
                P_OeffnungAusBedarfSetzen(n, 1, 2, a / 2);
                break;
            case 3:
                P_KanalAusBedarfSetzen(n, 2, 2, a / 2);
                break;
            case 4:
                P_GeblaeseAusBedarfSetzen(n, 2, 2, a / 2);
                break;
            default:
                break;
            }
    }

    Vollbilanz(n);
    LvbErgebnisStatus[n] = 0;
}

} // namespace ofenix
