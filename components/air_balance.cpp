/*
 * Works out how much appliance output the combustion air of rooms can cover, and whether that is
 * enough for each group of connected rooms. There are two lists: list 1 for rooms joined by open
 * connections, list 2 for rooms joined through doors. The room balance comes first and turns
 * volume, openings, ducts and fans into offers and demand parts per room. The network balance then
 * weights these by how well the rooms are connected, sums them per group and compares offer with
 * demand. Both work on the same record of BDaten, whose room groups must be set before the room
 * balance runs.
 */
#include "components/air_balance.h"

#include "common/numbers.h"
#include "components/air_openings.h"
#include "components/combustion_air.h"
#include "components/heat_generator_predicates.h"
#include "components/room_air_grouping.h"
#include "model/calc_data.h"
#include "model/common_data.h"
#include "model/cross_section_geometry.h"
#include "model/project_record.h"
#include "model/remarks.h"
#include "model/room_air_texts.h"
#include "model/value_texts.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ofenix {

namespace {

// One character per room or kind; a group is likewise a string with one character for each room.
constexpr std::string_view AlleArten = "123456789";
constexpr double Fehlbetrag = 0.05; // kW a group may fall short and still be met

// Door-gap coefficients by door class 1..3.
constexpr std::array<double, 4> T1 = {0, 84.025, 1890.328, 5459.332};
constexpr std::array<double, 4> T2 = {0, 39.153, 867.003, 2620.32};

bool Enthaelt(std::string_view s, char c) {
    return s.find(c) != std::string_view::npos;
}

void Bemerkung(int n, int teil, std::int32_t nr, std::int32_t ausschluss, const std::string& raum,
               const std::string& wert = {}) {
    const std::array<std::string, 2> parameter = {raum, wert};
    P_LvbBemerkungHinzu(n, teil, nr, parameter, ausschluss);
}

// The 22 sources and parts of one room, a1..a22.
struct TQuellen {
    // Slot 0 stays unused so that the indexes match the source numbers. All start at 0, so a
    // source that does not apply adds nothing.
    std::array<double, 23> a{};
    double& operator()(int i) { return a[static_cast<std::size_t>(i)]; }
};

// Share of room g's output by which the air of room c counts, for list k of group l.
double Gewichtet(int n, TLvbB& b, int k, int l, int c, double t, const std::string& gruppe) {
    const TRaumB& rc = b.RaumB[c];
    const double x = rc.Volumen / 4;
    // The result is t times the mean connection factor, weighted by the outputs u of the rooms
    // reached. With t = 20, outputs 10 and 30 and factors 1 and 0.5, s is 200 + 300 = 500 and w is
    // 40, which gives 12.5. A room with factor 0 enters neither sum, so it does not lower the
    // mean.
    double s = 0, w = 0;
    for (char gc : gruppe) {
        const int g = f_ZeichenZahl(gc);
        if (g < 1 || g > 10) continue;
        const double u = k == 1 ? b.RaumB[g].LeistungBedarf : b.RaumB[g].LeistungAlle;
        const double o = b.AblOhneVerriegelung[l] ? 1.0 : f_RaumLuftFaktor(n, k, c, x, g);
        s += u * o * t;
        if (f_Groesser(o, 0)) w += u;
    }
    // w stays 0 when no reachable room has an output; the air then counts for nothing and the
    // division is avoided.
    return f_Groesser(w, 0) ? s / w : 0.0;
}

// Steps 1 to 5 of the network balance: group sums and weighting.
void Summen(int n, TLvbB& b) {
    const TLvbE& lvb = EDaten->LvbE[n];
    // The flags are set before the sums because Gewichtet reads them. They depend on
    // TeilAktiv2[7], which the room balance sets for a room with an exhaust flow.
    b.AblOhneVerriegelung.fill(false);
    for (int i = 1; i <= b.GruppenAnz[2] && i <= 10; ++i)
        for (char c : b.Gruppen[2][i]) {
            const int j = f_ZeichenZahl(c);
            if (j >= 1 && j <= 10 && b.RaumB[j].TeilAktiv2[7] && lvb.LGeblE[2].Verriegelt.Wert != 2)
                b.AblOhneVerriegelung[i] = true;
        }

    // The same steps run for both lists; the small functions below pick the fields of list k.
    // Those that return a reference let the sums write into the room itself.
    for (int k = 1; k <= 2; ++k) {
        const int gruppen = std::min(b.GruppenAnz[k], 10);
        for (int l = 1; l <= gruppen; ++l) {
            const std::string& gruppe = b.Gruppen[k][l];
            auto raeume = [&](auto&& f) {
                for (char c : gruppe) {
                    const int r = f_ZeichenZahl(c);
                    if (r >= 1 && r <= 10) f(r, b.RaumB[r]);
                }
            };
            auto bedarfVon = [k](const TRaumB& r) { return k == 1 ? r.LeistungBedarf : r.LeistungAlle; };
            auto angebot = [k](TRaumB & r) -> auto& {
                return k == 1 ? r.Angebot1 : r.Angebot2;
            };
            auto angebotGew = [k](TRaumB & r) -> auto& {
                return k == 1 ? r.AngebotGewichtet1 : r.AngebotGewichtet2;
            };
            auto teile = [k](TRaumB & r) -> auto& {
                return k == 1 ? r.BedarfTeile1 : r.BedarfTeile2;
            };
            auto teileGew = [k](TRaumB & r) -> auto& {
                return k == 1 ? r.BedarfGewichtet1 : r.BedarfGewichtet2;
            };
            auto quelle = [k](TRaumB & r) -> auto& {
                return k == 1 ? r.QuelleAktiv1 : r.QuelleAktiv2;
            };
            auto teil = [k](TRaumB & r) -> auto& {
                return k == 1 ? r.TeilAktiv1 : r.TeilAktiv2;
            };

            double bedarf = 0;
            // The plain output of the rooms, which decides further down whether weighting makes
            // sense at all.
            raeume([&](int, TRaumB& r) { bedarf += bedarfVon(r); });
            b.Bedarf[k][l] = bedarf;

            auto& gTeile = b.BedarfTeile[k][l];
            double summe = 0;
            for (int m = 1; m <= 7; ++m) {
                gTeile[m] = 0;
                b.QuellenAnzBedarf[k][l][m] = 0;
                raeume([&](int, TRaumB& r) {
                    gTeile[m] += teile(r)[m];
                    if (teil(r)[m]) ++b.QuellenAnzBedarf[k][l][m];
                });
                summe += gTeile[m];
            }
            raeume([&](int, TRaumB& r) {
                double s = 0;
                for (int m = 1; m <= 7; ++m)
                    s += teile(r)[m];
                // Slot 0 is built afresh from parts 1 to 7 plus the room's own output. It replaces
                // the total of the room balance, which holds the parts only, so a second run of
                // these sums does not add anything twice.
                teile(r)[0] = s + bedarfVon(r);
            });
            gTeile[0] = summe + bedarf;

            auto& gAngebot = b.Angebot[k][l];
            for (int m = 1; m <= 4; ++m) {
                gAngebot[m] = 0;
                b.QuellenAnzAngebot[k][l][m] = 0;
                // Without output in the group there is nothing to weight by, so its offers stay 0.
                if (!f_Groesser(bedarf, 0)) continue;
                raeume([&](int c, TRaumB& r) {
                    // Only list 2 leaves out inactive sources. In list 1 the volume of a room
                    // without a window counts too, although its source 1 is not active; it is
                    // added to the offer but not to the number of sources.
                    if (k == 2 && !quelle(r)[m]) return;
                    const double w = Gewichtet(n, b, k, l, c, angebot(r)[m], gruppe);
                    angebotGew(r)[m] = w;
                    gAngebot[m] += w;
                    if (quelle(r)[m]) ++b.QuellenAnzAngebot[k][l][m];
                });
            }
            gAngebot[0] = 0;
            for (int m = 1; m <= 4; ++m)
                gAngebot[0] += gAngebot[m];
            raeume([&](int, TRaumB& r) {
                auto& g = angebotGew(r);
                g[0] = g[1] + g[2] + g[3] + g[4];
            });

            auto& gGew = b.BedarfGewichtet[k][l];
            double gewSumme = 0;
            for (int m = 1; m <= 7; ++m) {
                gGew[m] = 0;
                if (f_Groesser(bedarf, 0))
                    raeume([&](int d, TRaumB& r) {
                        // Only active parts are weighted. The output of the appliances themselves
                        // is added unweighted afterwards, because it needs its air in full.
                        if (!teil(r)[m]) return;
                        const double w = Gewichtet(n, b, k, l, d, teile(r)[m], gruppe);
                        teileGew(r)[m] = w;
                        gGew[m] += w;
                        ++b.QuellenAnzBedarf[k][l][m];
                    });
                gewSumme += gGew[m];
            }
            raeume([&](int, TRaumB& r) {
                auto& g = teileGew(r);
                double s = 0;
                for (int m = 1; m <= 7; ++m)
                    s += g[m];
                g[0] = s + bedarfVon(r);
            });
            gGew[0] = gewSumme + bedarf;
        }
    }
}

} // namespace

// In list 1 a room counts fully when it is directly connected and otherwise not at all. In list 2
// the door class on the way decides: class 4 counts fully, classes 1 to 3 by the formula below,
// and any other value gives 0.
double f_RaumLuftFaktor(int n, int Liste, int c, double x, int g) {
    if (Liste == 1) return f_RaumDirektO2(n, c, g) ? 1.0 : 0.0;
    const int k = f_RaumWegTuerKlasse(n, c, g);
    if (k == 4) return 1.0;
    if (k < 1 || k > 3) return 0.0;
    // Also keeps the two divisions by x below from dividing by zero.
    if (f_Gleich(x, 0)) return 1.0;
    // For class 1 and x = 10, q is 84.025 / 40 = 2.10 and the factor (6.60 - 2.10) / 10 = 0.45.
    // Class 2 gives about 0.84 and class 3 about 0.93. The factor falls as x grows, so a large
    // room behind a narrow gap gains less than its volume suggests.
    const double q = T1[static_cast<std::size_t>(k)] / (4 * x);
    return (std::sqrt(q * q + T2[static_cast<std::size_t>(k)]) - q) / x;
}

// Fills the sources a(1) to a(22) of each room, settles which of them may count together, and then
// copies them into the offers and demand parts of both lists. The switches MitZuluft and MitAbluft
// leave out supply or exhaust, so a caller can balance the same rooms without them.
void P_LvbRaumBilanz(int n, bool MitZuluft, bool MitAbluft) {
    if (!EDaten->LvbE.InRange(n)) return;
    TLvbE& lvb = EDaten->LvbE[n];
    TLvbB& b = BDaten->LvbB[n];
    const int cat = b.Kategorie;
    const bool kat2 = cat == 2;
    const int raeume = f_AnzahlLvbRaeume(n);

    for (int s = 1; s <= raeume; ++s) {
        TRaumB& R = b.RaumB[s];
        // A room in no group is passed over and keeps the values it had.
        if (R.Gruppe.empty()) continue;
        const std::string raumText = f_RaumArtText(n, s);

        f_OeffnungAusKippfenster(n, s, 1);
        f_OeffnungAusKippfenster(n, s, 2);
        TQuellen a;
        // Every balance counts its own pairs and sources; the layout draws several in a row.
        R.AnzZuAb = 0;
        R.QuelleAktiv1 = {};
        R.QuelleAktiv2 = {};
        R.TeilAktiv1 = {};
        R.TeilAktiv2 = {};

        // Volume air.
        if (!kat2) {
            // List 1 takes the volume as it stands and list 2 a quarter of it, the latter only
            // with a window: a volume of 60 gives 60 and 15.
            a(15) = R.Volumen;
            if (R.Fenster) {
                R.QuelleAktiv1[1] = R.QuelleAktiv2[1] = true;
                a(19) = R.Volumen * 0.25;
                if (f_Groesser(R.LeistungOhneKKK, 35)) {
                    const std::string grenze = f_AnzeigeWertMitEinheit(11, 1, 35);
                    if (f_GutachterFensterUeber35kW()) {
                        Bemerkung(n, 2, 91102, 91130, raumText, grenze);
                    } else {
                        // Above 35 kW the window air of list 2 is dropped unless the expert
                        // setting allows it. The volume in a(15) for list 1 remains.
                        a(19) = 0;
                        Bemerkung(n, 2, 91100, 91130, raumText, grenze);
                    }
                }
            }
        }

        // Kinds of supply and exhaust.
        const int zuCode = lvb.RaumE[R.ZuRaum1].RZulArtE.Nr;
        const int abCode = lvb.RaumE[R.AbRaum1].RAblArtE.Nr;
        // The units digit is the kind, and for exhaust kind 3 the tens digit is the variant: code
        // 23 means kind 3, variant 2. Negative codes pass unchanged and so match no kind.
        int zu = zuCode >= 0 ? zuCode % 10 : zuCode;
        int ab = abCode >= 0 ? abCode % 10 : abCode;
        const int v = abCode >= 0 && abCode % 10 == 3 ? (abCode / 10) % 10 : 1;
        if (!MitZuluft) zu = -1;
        // Only openings and ducts are switched off here; an exhaust fan (4) still counts.
        if (!MitAbluft && (ab == 2 || ab == 3)) ab = -1;

        double af = 0, akf = 0, bf = 0, bkf2 = 0;
        if (zu >= 0 || ab >= 0) {
            // AnzZuAb reaches 2 only when supply and exhaust are both present, which the pairing
            // in list 1 requires. Exhaust kind 6 completes a pair by this count but brings no
            // area.
            if (zu >= 2 && zu <= 4) ++R.AnzZuAb;
            if ((ab >= 2 && ab <= 4) || ab == 6) ++R.AnzZuAb;
            if (zu >= 1 && zu <= 4) R.QuelleAktiv1[zu] = R.QuelleAktiv2[zu] = true;
            if (ab >= 1 && ab <= 7) R.TeilAktiv1[ab] = R.TeilAktiv2[ab] = true;
            const double dp = zu == 3 || ab == 3 ? f_ZulDruckdifferenzRaum(n) : 0;

            if (zu == 2) {
                TQuerschnittE& q = lvb.RaumE[R.ZuRaum1].RLOeffE[1].QS;
                const double fl = f_QuerschnittFlaeche(q, true);
                af = f_WertMitGitter(q.Gitter.Wert == 2, q.GitterAnteil.Wert, fl);
                R.ZuOeffFlaeche = fl;
                R.ZuOeffFrei = af;
                // For list 1 the opening is rated as one half of a pair of equal openings, hence
                // the doubled area and the halved result. For list 2 it is rated alone with its
                // own area.
                a(16) = f_LeistungAusOeffnungFlaeche(cat, true, 2 * af) * 0.5;
                a(20) = f_LeistungAusOeffnungFlaeche(cat, false, af);
            } else if (zu == 3 && R.ZuRaum1 == 1) {
                // There is a single supply duct and a single supply fan for all rooms, so they are
                // counted only where ZuRaum1 is 1. Openings are held per room instead.
                const double ak = f_KanalFlaeche(1, lvb.LKanE[1], 2, dp, lvb.LKSubAbs[1].Nr,
                                                 b.KanalOeffErg[1], lvb.LKanOeffE[1], b.KanalErg[1]);
                akf = f_KanalFlaecheMitGitter(lvb.LKanOeffE[1], ak);
                R.ZuKanalFlaeche = ak;
                R.ZuKanalFrei = akf;
                a(17) = f_LeistungAusOeffnungFlaeche(cat, true, 2 * akf) * 0.5;
                a(21) = f_LeistungAusOeffnungFlaeche(cat, false, akf);
            } else if (zu == 4 && R.ZuRaum1 == 1) {
                a(18) = a(22) = f_LeistungAusVolumenstrom(lvb.LGeblE[1].Volstrom.Wert);
            }

            // In category 2 an exhaust counts for half the room's output once it reaches the
            // base area.
            auto abluftLeistung = [&](double frei) {
                if (!kat2) return f_LeistungAusOeffnungFlaeche(cat, true, 2 * frei) * 0.5;
                return f_GroesserGleich(frei, 0.015) ? f_LeistungImRaum(n, 1, AlleArten) / 2 : 0.0;
            };
            if (ab == 2) {
                TQuerschnittE& q = lvb.RaumE[R.AbRaum1].RLOeffE[2].QS;
                const double fl = f_QuerschnittFlaeche(q, true);
                bf = f_WertMitGitter(q.Gitter.Wert == 2, q.GitterAnteil.Wert, fl);
                R.AbOeffFlaeche = fl;
                R.AbOeffFrei = bf;
                a(2) = abluftLeistung(bf);
                a(9) = f_LeistungAusOeffnungFlaeche(cat, false, bf);
            } else if (ab == 3 && R.AbRaum1 == 1) {
                // The duct is worked out twice, because its area can differ between the lists: the
                // first result feeds a(3) for list 1, the second a(10) for list 2.
                const double bk1 = f_KanalFlaeche(2, lvb.LKanE[2], 1, dp, lvb.LKSubAbs[2].Nr,
                                                  b.KanalOeffErg[2], lvb.LKanOeffE[2], b.KanalErg[2]);
                const double bk2 = f_KanalFlaeche(2, lvb.LKanE[2], 2, dp, lvb.LKSubAbs[2].Nr,
                                                  b.KanalOeffErg[2], lvb.LKanOeffE[2], b.KanalErg[2]);
                const double bkf1 = f_KanalFlaecheMitGitter(lvb.LKanOeffE[2], bk1);
                bkf2 = f_KanalFlaecheMitGitter(lvb.LKanOeffE[2], bk2);
                R.AbKanalFlaeche1 = bk1;
                R.AbKanalFlaeche2 = bk2;
                R.AbKanalFrei1 = bkf1;
                R.AbKanalFrei2 = bkf2;
                a(3) = abluftLeistung(bkf1);
                a(10) = f_LeistungAusOeffnungFlaeche(cat, false, bkf2);
            } else if (ab == 4 && R.AbRaum1 == 1) {
                a(4) = f_LeistungAusVolumenstrom(lvb.LGeblE[2].Volstrom.Wert);
                // The air drawn by the fan becomes a demand in list 2, where a(11) is copied to
                // demand part 4.
                if (lvb.LGeblE[2].Verriegelt.Wert == 1) a(11) = a(4);
            }

            // List 2 counts supply and exhaust of the same room as one pair of areas, split
            // by their shares.
            const bool schneiden = !f_LvbNurKKK(n);
            // The output is taken from the joint area and then divided in proportion to the two
            // areas. With areas 100 and 50 and a joint output of 90 the shares are 60 and 30. Two
            // areas of 0 give 0 instead of a division by zero.
            auto anteile = [&](double x, double y, double& ax, double& ay) {
                const double p = f_LeistungAusOeffnungFlaeche(cat, schneiden, x + y);
                const double summe = x + y;
                ax = f_Groesser(summe, 0) ? p * x / summe : 0.0;
                ay = f_Groesser(summe, 0) ? p * y / summe : 0.0;
            };
            if (zu == 2 && ab == 2) {
                a(20) = f_LeistungAusOeffnungFlaeche(cat, schneiden, af + bf);
                // The exhaust is already contained in the joint value; left standing, a(9) would
                // be added to the offer a second time.
                a(9) = 0;
            } else if (zu == 2 && ab == 3) {
                anteile(af, bkf2, a(20), a(21));
                a(10) = 0;
            } else if (zu == 3 && ab == 2) {
                anteile(akf, bf, a(21), a(20));
                a(9) = 0;
            } else if (zu == 3 && ab == 3) {
                a(21) = f_LeistungAusOeffnungFlaeche(cat, schneiden, akf + bkf2);
                a(10) = 0;
            }
        }

        a(14) = f_LeistungAusVolumenstrom(R.Abluft);
        // An exhaust flow is a demand of list 2, and the flag makes the group sums weight it.
        if (f_Groesser(a(14), 0)) R.TeilAktiv2[7] = true;

        // List 1: supply and exhaust counted as a pair of openings, where appliances of kind 4
        // (category 2: of every kind) take their air from the open connections.
        const int gruppe = f_LvbGruppeVonRaum(n, s);
        const std::string_view gruppenRaeume =
            gruppe >= 1 ? std::string_view(b.Gruppen[1][gruppe]) : std::string_view();
        if (kat2 || f_AnzahlWerzInRaeumen(n, gruppenRaeume, "4") > 0) {
            const double grund = f_OeffnungGrundFlaeche(cat);
            const std::string halbText = f_AnzeigeWertMitEinheit(2, 2, grund / 2);

            if (!kat2 && ab == 3 && v == 1) Bemerkung(n, 1, 91010, 0, raumText);

            std::int32_t meldung = 0;
            std::string wert;
            // Each choice replaces the one before, so only the last one that applies is reported.
            // The order of the checks is thus a ranking: too small beats missing partner, and
            // exhaust beats supply.
            auto waehle = [&](std::int32_t nr, std::string w = {}) {
                meldung = nr;
                wert = std::move(w);
            };
            // Maps the supply kinds 2, 3 and 4 to their sources 16, 17 and 18; 0 stands for none.
            const int zuQuelle = zu >= 2 && zu <= 4 ? zu + 14 : 0;
            const int abQuelle = ab >= 2 && ab <= 4 ? ab : 0;
            if (zu > 0 && R.AnzZuAb < 2) {
                if (zu == 2) waehle(91020);
                if (zu == 3) waehle(91022);
                if (zu == 4) waehle(91024);
            }
            if (ab > 0 && R.AnzZuAb < 2) {
                if (ab == 2) waehle(91030);
                if (ab == 3 && v == 1) waehle(91032);
                if (ab == 3 && v == 2) waehle(91036);
                if (ab == 4) waehle(91034);
            }
            // a holds half a pair, so it is doubled before it is compared with the 50 kW a pair
            // must reach: 20 counts as 40 and is too small.
            if (zuQuelle > 0 && f_Kleiner(2 * a(zuQuelle), 50)) {
                if (zu == 2) waehle(91040, halbText);
                if (zu == 3) waehle(91042);
                if (zu == 4) waehle(91044);
            }
            if (abQuelle > 0 && f_Kleiner(2 * a(abQuelle), 50)) {
                if (ab == 2) waehle(91050, halbText);
                if (ab == 3 && v == 1) waehle(91052);
                if (ab == 3 && v == 2) waehle(91056);
                if (ab == 4) waehle(91054);
            }
            if (meldung > 0) Bemerkung(n, 1, meldung, 91200, raumText, wert);

            if (zuQuelle > 0 && ab > 0) {
                // An exhaust kind without an area of its own (6) pairs with nothing.
                const double abFlaeche = abQuelle > 0 ? a(abQuelle) : 0.0;
                // The weaker side limits the pair: 30 and 40 give 60, not 70.
                a(zuQuelle) = 2 * f_Minimum(abFlaeche, a(zuQuelle));
            }
            if (zuQuelle > 0) {
                // Without a partner the source still holds its half value, which must not count.
                if (f_Kleiner(a(zuQuelle), 50) || R.AnzZuAb < 2) a(zuQuelle) = 0;
                // Volume and pair are not added: the larger one stays and the other becomes 0. A
                // volume of 60 beside a pair of 100 leaves 100. A remark appears only when
                // something above 0 is dropped.
                if (f_Groesser(a(15), a(zuQuelle))) {
                    const bool war = f_Groesser(a(zuQuelle), 0);
                    a(zuQuelle) = 0;
                    if (!kat2 && war) Bemerkung(n, 1, 91200, 0, raumText);
                } else if (f_Kleiner(a(15), a(zuQuelle))) {
                    const bool war = f_Groesser(a(15), 0);
                    a(15) = 0;
                    if (!kat2 && war) Bemerkung(n, 1, 91210, 0, raumText);
                }
            }
        }

        R.Angebot1[1] = a(15);
        R.Angebot1[2] = a(16);
        R.Angebot1[3] = a(17);
        R.Angebot1[4] = a(18);
        for (int m = 1; m <= 4; ++m)
            R.BedarfTeile1[m] = 0;
        R.Angebot2[1] = a(19);
        // An exhaust opening or duct that was not merged into a pair above still adds its own
        // value here.
        R.Angebot2[2] = a(20) + a(9);
        R.Angebot2[3] = a(21) + a(10);
        R.Angebot2[4] = a(22);
        R.BedarfTeile2[1] = R.BedarfTeile2[2] = R.BedarfTeile2[3] = 0;
        R.BedarfTeile2[4] = a(11);
        R.BedarfTeile2[6] = a(13);
        R.BedarfTeile2[7] = a(14);

        if (zu > 0) {
            double p = R.Angebot2[2] + R.Angebot2[3] + R.Angebot2[4];
            if (f_Kleiner(p, 50)) {
                const std::string grundText = f_AnzeigeWertMitEinheit(2, 2, f_OeffnungGrundFlaeche(cat));
                if (f_MindestQuerschnitteAnwenden(n)) {
                    R.Angebot2[2] = R.Angebot2[3] = R.Angebot2[4] = 0;
                    // p is cleared together with the offers because the comparison with the window
                    // air uses it; the window air then survives.
                    p = 0;
                    if (zu >= 2 && zu <= 4) {
                        // 91060.. for an opening, 91070.. for a duct, 91080.. for a fan; the
                        // units digit names the exhaust.
                        const std::int32_t basis = 91060 + (zu - 2) * 10;
                        // A supply duct with an exhaust duct of variant 2 gives 91070 + 4 = 91074.
                        // An exhaust that fits none of the cases, or none at all, ends in 6.
                        if (ab == 2)
                            Bemerkung(n, 2, basis, 91120, raumText, grundText);
                        else if (ab == 3 && v == 1)
                            Bemerkung(n, 2, basis + 2, 91120, raumText);
                        else if (ab == 3 && v == 2)
                            Bemerkung(n, 2, basis + 4, 91120, raumText);
                        else
                            Bemerkung(n, 2, basis + 6, 91120, raumText, grundText);
                    }
                } else {
                    // Only 91090 names the base area: with the minimum switched off it means nothing.
                    if (AktComData1.GutachterZuluftMindestQuerschnitte.Wert == 2)
                        Bemerkung(n, 2, 91090, 91120, raumText, grundText);
                    else
                        Bemerkung(n, 2, 91092, 91120, raumText);
                }
            }
            if (!kat2) {
                // Where window air and supply may not be added, only the larger one is kept: 15
                // from the window beside a supply of 60 leaves 60. Equal values both stay.
                if (!f_FensterZuluftAddierbar(n, s)) {
                    if (f_Groesser(R.Angebot2[1], p)) {
                        R.Angebot2[2] = R.Angebot2[3] = R.Angebot2[4] = 0;
                        Bemerkung(n, 2, 91120, 0, raumText);
                    } else if (f_Kleiner(R.Angebot2[1], p)) {
                        R.Angebot2[1] = 0;
                        if (R.Fenster) Bemerkung(n, 2, 91130, 0, raumText);
                    }
                } else if (f_Groesser(R.Angebot2[1], 0) && f_Groesser(p, 0)) {
                    Bemerkung(n, 2, f_GutachterFensterAddierbar() ? 91112 : 91110, 0, raumText);
                }
            }
            if (ab == 4 && lvb.LGeblE[2].Verriegelt.Wert == 2) Bemerkung(n, 2, 91220, 0, raumText);
        }

        // Slot 0 holds the total and must be formed last, after the comparisons above have cleared
        // the sources that lost.
        R.Angebot1[0] = R.Angebot1[1] + R.Angebot1[2] + R.Angebot1[3] + R.Angebot1[4];
        R.Angebot2[0] = R.Angebot2[1] + R.Angebot2[2] + R.Angebot2[3] + R.Angebot2[4];
        R.BedarfTeile1[0] = R.BedarfTeile2[0] = 0;
        for (int m = 1; m <= 7; ++m) {
            R.BedarfTeile1[0] += R.BedarfTeile1[m];
            R.BedarfTeile2[0] += R.BedarfTeile2[m];
        }
    }
}

// Needs the room balance to have run, since the sums start from its offers and parts. With Einmal
// it ends after the first sums and leaves groups and verdicts as they are.
void P_LvbVerbundBilanz(int n, bool Einmal) {
    if (!EDaten->LvbE.InRange(n)) return;
    TLvbB& b = BDaten->LvbB[n];
    Summen(n, b);
    if (Einmal) return;

    // A room reached by several door groups stays only in the one with the smallest surplus.
    bool geloescht = false;
    const int raeume = f_AnzahlLvbRaeume(n);
    const int tuerGruppen = std::min(b.GruppenAnz[2], 10);
    for (int r = 1; r <= raeume; ++r) {
        const char c = f_ZahlZeichen(r);
        int behalten = 0, anzahl = 0;
        double kleinster = 0;
        for (int g = 1; g <= tuerGruppen; ++g) {
            if (!Enthaelt(b.Gruppen[2][g], c)) continue;
            ++anzahl;
            const double ueberschuss = b.Angebot[2][g][0] - b.BedarfGewichtet[2][g][0];
            // Only a smaller surplus replaces the group chosen so far, so the first group wins a
            // tie. All rooms are judged by the first sums, even when earlier rooms have already
            // been taken out of a group.
            if (behalten == 0 || f_Kleiner(ueberschuss, kleinster)) {
                behalten = g;
                kleinster = ueberschuss;
            }
        }
        if (anzahl < 2) continue;
        for (int g = 1; g <= tuerGruppen; ++g) {
            std::string& gruppe = b.Gruppen[2][g];
            const auto pos = gruppe.find(c);
            if (g == behalten || pos == std::string::npos) continue;
            gruppe.erase(pos, 1);
            geloescht = true;
        }
    }
    // The sums still contain the rooms just removed, so they are formed again before any verdict.
    if (geloescht) Summen(n, b);

    // A group with output gets 1 when its offer falls short by no more than 0.05 kW, otherwise -1:
    // 49.96 against 50 is met, 49.90 is not. A group without output gets no verdict here.
    for (int k = 1; k <= 2; ++k) {
        const int gruppen = std::min(b.GruppenAnz[k], 10);
        for (int l = 1; l <= gruppen; ++l)
            if (f_Groesser(b.Bedarf[k][l], 0))
                b.Ergebnis[k][l] =
                    f_GroesserGleich(b.Angebot[k][l][0] - b.BedarfGewichtet[k][l][0], -Fehlbetrag) ? 1 : -1;
        // One failed group makes the whole list fail. The list is met when at least one group is
        // met and none fails, and stays 0 when no group has a verdict.
        b.ErgebnisListe[k] = 0;
        for (int l = 1; l <= gruppen; ++l) {
            if (b.Ergebnis[k][l] < 0) {
                b.ErgebnisListe[k] = -1;
                break;
            }
            if (b.Ergebnis[k][l] > 0) b.ErgebnisListe[k] = 1;
        }
    }

    b.FensterluftAlle = 0;
    const int offeneGruppen = std::min(b.GruppenAnz[1], 10);
    for (int l = 1; l <= offeneGruppen; ++l) {
        b.Fensterluft[l] = 0;
        for (char c : b.Gruppen[1][l]) {
            const int r = f_ZeichenZahl(c);
            if (r < 1 || r > 10) continue;
            // Bit 1 marks a room whose volume air still counts in list 1, bit 2 a room where it
            // does not. A group with both kinds of room therefore reads 3, and the total joins the
            // bits of all open groups.
            b.Fensterluft[l] |= f_Groesser(b.RaumB[r].Angebot1[1], 0) ? 1 : 2;
        }
        b.FensterluftAlle |= b.Fensterluft[l];
    }
}

} // namespace ofenix
