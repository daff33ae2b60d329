/*
 * Runs the combustion air calculation for installation rooms and writes its results as table lines
 * into text lists. A room passes the input check first, is then calculated, and its overview and
 * the balances of both checks are written from the results in BDaten. The writers only read these
 * results, so they must run after the calculation. LvbErgebnisStatus links the steps: 0 means a
 * room has no result yet, and only such rooms are calculated.
 */
#include "output/details/room_air_tables.h"

#include "calc/calc_state.h"
#include "calc/room_air_check.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "common/program_state.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_table.h"
#include "components/air_calculation.h"
#include "components/combustion_air.h"
#include "components/room_air_grouping.h"
#include "model/calc_data.h"
#include "model/element_assignment.h"
#include "model/project_record.h"
#include "model/room_air_texts.h"
#include "model/value_texts.h"
#include "output/details/formula_symbols.h"
#include "platform/rtl/array.h"
#include "platform/rtl/strings.h"
#include "ui/framework/base_form.h"
#include "ui/framework/page_display.h"
#include "ui/framework/page_table.h"
#include "ui/framework/progress.h"

#include <vector>

namespace ofenix {

namespace {

// Upper bounds of the indices, which count from 1: rooms 1 to 30, and groups 1 to 10 in each
// check.
constexpr int Raeume = 30;
constexpr int Gruppen = 10;

// The check-result page and the installation-room page.
constexpr int SeitePruefung = 117;
constexpr int SeiteAufstellraum = 120;
constexpr int FragePruefFehler = 10100;

std::string Eintrag(int n) {
    return f_TextEinzahlAusgabe(Tst[n]);
}

// Texts of check 1 name the room by the installation room's kind.
std::string EintragRaum(int n, int a) {
    // The room kind is resolved on the raw entry, before its singular part is taken.
    return f_TextEinzahlAusgabe(f_TextNachRaumArt(Tst[n], a));
}

std::string MeldungRaum(int nr, int a) {
    return f_TextNachRaumArt(f_MeldungsText(nr), a);
}

// The category base of a verdict message; a category outside 1 to 3 has none.
int KategorieBasis(int kategorie) {
    return kategorie == 2 ? 30 : kategorie == 3 ? 60 : 0;
}

std::string Zahl(double wert) {
    return f_ZahlAlsText(f_Gerundet(2, wert));
}

// The verdict of a check without a result.
std::string OhneErgebnis(int b, int a) {
    return b == 1 ? MeldungRaum(90001, a) : f_MeldungsText(90002);
}

// One negative check makes the whole room negative: 1 and -1 give -1, while 0 and 1 give 1. If
// both checks are 0 the status stays 0, and the room counts as not calculated at the next call.
void ErgebnisSetzen(int a) {
    const TLvbB& b = BDaten->LvbB[a];
    const int e1 = b.ErgebnisListe[1], e2 = b.ErgebnisListe[2];
    LvbErgebnisStatus[a] = e1 == 0 && e2 == 0 ? 0 : e1 <= -1 || e2 <= -1 ? -1 : 1;
}

void Tabellen(int a, int b) {
    // Groups without a result are visited too, so that their lists lose old lines.
    for (int k = 1; k <= Gruppen; ++k)
        P_LvbBilanzTabelle(a, b, k);
}

// Offers the check-result page for input errors; the answer changes nothing else.
void PruefseiteAnbieten(int a, bool auswaehlen) {
    if (!f_MeldungNrFrage(3, Eintrag(2107), FragePruefFehler)) return;
    PruefZeigeFehler.Wert = 2;
    PruefZeigeWarnungen.Wert = 1;
    // In the run over all rooms the faulty room need not be the selected one, so it is selected
    // before the page opens.
    if (auswaehlen) EDaten->LvbAuswahl.Nr = a;
    if (InteraktiverModus) P_ZeigeSeite(SeitePruefung, true, true, nullptr, 0, -1, -1, -1);
}

} // namespace

// The message number is a sum: category 2, result kind 1 and a negative sign give 90300 + 30 + 10
// + 1 = 90341. A result kind outside 1 to 3 adds nothing, and sign 0 gives no text.
std::string f_LvbUrteilText1(int kategorie, int ergebnisArt, int vorzeichen) {
    if (vorzeichen == 0) return {};
    const int art = ergebnisArt >= 1 && ergebnisArt <= 3 ? ergebnisArt * 10 : 0;
    return f_MeldungsText(90300 + KategorieBasis(kategorie) + art + (vorzeichen < 0 ? 1 : 3));
}

// Built like the first text, but the tens depend on whether there is exactly one: category 3, one
// and a positive sign give 90400 + 60 + 10 + 3 = 90473. A count of 0 uses the same texts as
// several.
std::string f_LvbUrteilText2(int kategorie, int anzahlWerz, int vorzeichen) {
    if (vorzeichen == 0) return {};
    return f_MeldungsText(90400 + KategorieBasis(kategorie) + (anzahlWerz == 1 ? 10 : 20) + (vorzeichen < 0 ? 1 : 3));
}

void P_LvbErgebnisUebersicht(int a) {
    // The list is fetched and cleared before the room number is tested, so f_LvbErgebnisListe has
    // to return a list for numbers outside 1 to 30 as well.
    rtl::TStringList& l = f_LvbErgebnisListe(a, 0, 1);
    l.Clear();
    if (a < 1 || a > Raeume) return;
    const TLvbB& b = BDaten->LvbB[a];
    const int kategorie = EDaten->LvbE[a].LvbKategorie.Nr;
    // Element 0 is a filler so that the index equals the number of the check.
    const std::string urteil[3] = {
        {},
        f_TextNachRaumArt(f_LvbUrteilText1(kategorie, b.FensterluftAlle, b.ErgebnisListe[1]), a),
        f_LvbUrteilText2(kategorie, f_AnzahlWerzImLvb(a, ""), b.ErgebnisListe[2])};
    std::string zeichen;
    for (int i = 1; i <= 2; ++i) {
        l.Add("N;;;[@F+]" + (i == 1 ? EintragRaum(1844, a) : Eintrag(1850)));
        const int c = b.ErgebnisListe[i];
        const bool einer = f_LvbAnzahlMarkiert(a, i) == 1;
        std::string satz;
        if (c != 0) {
            zeichen = c < 0 ? "-1" : "+1";
            // Check 1: 1848/1847 failed, 1846/1845 passed; check 2: 1854/1853, 1852/1851.
            const int eintrag = (i == 1 ? 1845 : 1851) + (c < 0 ? 2 : 0) + (einer ? 1 : 0);
            satz = (i == 1 ? EintragRaum(eintrag, a) : Eintrag(eintrag)) + " " + urteil[i];
        } else {
            // The variable outlives the loop pass; without this, check 2 would show the sign of
            // check 1 when it has no result itself.
            zeichen.clear();
            satz = OhneErgebnis(i, a);
        }
        l.Add("T;;" + zeichen + ";" + satz);
        if (i == 1) l.Add("Y;18");
    }
}

void P_LvbBilanzTabelle(int a, int b, int k) {
    rtl::TStringList& l = f_LvbErgebnisListe(a, b, k);
    l.Clear();
    if (a < 1 || a > Raeume || b < 1 || b > 2 || k < 1 || k > Gruppen) return;
    const TLvbB& lvb = BDaten->LvbB[a];
    // Without a result the list holds just one explaining sentence and no table.
    const int s = lvb.Ergebnis[b][k];
    if (s == 0) {
        l.Add("T;;;" + OhneErgebnis(b, a));
        return;
    }
    // Index 0 of both value arrays feeds the closing row and the message; the higher indices feed
    // the single rows.
    const auto& angebot = lvb.Angebot[b][k];
    const auto& bedarf = lvb.BedarfGewichtet[b][k];
    const auto& A = lvb.QuellenAnzAngebot[b][k];
    // The required parts counted after the first: exhaust opening, duct, fan, ..., further
    // exhaust devices.
    const auto B = [&](int i) { return lvb.QuellenAnzBedarf[b][k][i + 1]; };

    l.Add("KL0;" + f_TextFettOffen(Eintrag(141)) + ";;;" + f_FormelZeichen(17020, FormelMitBeschreibung) + ";" +
          f_FormelZeichen(17010, FormelMitBeschreibung));

    // The heading goes into the first row written, whichever that is, and is emptied afterwards so
    // that the following rows leave the cell blank.
    std::string titel = Eintrag(2124) + " (kW)";
    const auto verfuegbar = [&](int eintrag, double wert) {
        l.Add("G;" + titel + ";;" + Eintrag(eintrag) + ";" + Zahl(wert));
        titel.clear();
    };
    // Check 1 shows this row even with a count of 0, check 2 only when there is such a source.
    if (!f_LvbKategorie2(a) && (A[1] > 0 || b == 1)) verfuegbar(b == 1 ? 2122 : 718, angebot[1]);
    if (b == 1) {
        if (A[2] + A[3] + A[4] > 0) verfuegbar(337, angebot[2] + angebot[3] + angebot[4]);
    } else {
        // The count adds offered and required parts, so the row also appears, with its offer, when
        // only a requirement exists. One of each gives n = 2 and thus the entry for several.
        if (const int n = A[2] + B(1); n > 0) verfuegbar(n == 1 ? 1511 : 1510, angebot[2]);
        if (const int n = A[3] + B(2); n > 0) verfuegbar(n == 1 ? 1038 : 1037, angebot[3]);
        if (A[4] > 0) verfuegbar(A[4] == 1 ? 842 : 841, angebot[4]);
    }

    titel = Eintrag(325) + " (kW)";
    // One more empty cell than in the rows above moves the number into the requirement column.
    const auto erforderlich = [&](int eintrag, double wert) {
        l.Add("G;" + titel + ";;" + Eintrag(eintrag) + ";;" + Zahl(wert));
        titel.clear();
    };
    erforderlich(2240, lvb.Bedarf[b][k]);
    if (b == 2) {
        // B(i) reads index i + 1, so B(3) belongs to bedarf[4], B(5) to bedarf[6] and B(6) to
        // bedarf[7].
        if (B(3) > 0) erforderlich(842, bedarf[4]);
        if (B(5) > 0) erforderlich(1758, bedarf[6]);
        if (B(6) > 0) erforderlich(2369, bedarf[7]);
    }
    const std::string zeichen = std::to_string(s);
    l.Add("N;;;" + Eintrag(857) + ";[@F+]" + Zahl(angebot[0]) + ";[@F+]" + Zahl(bedarf[0]) + ";#" + zeichen);

    std::string meldung;
    if (s == -1 || s == 1) {
        meldung = f_MeldungsText(s < 0 ? 90501 : 90503);
        // With rfNone only the first occurrence of each placeholder is replaced.
        meldung = rtl::StringReplace(meldung, "%%1", f_AnzeigeWertMitEinheit(11, 1, angebot[0]), rtl::rfNone);
        meldung = rtl::StringReplace(meldung, "%%2", f_AnzeigeWertMitEinheit(11, 1, bedarf[0]), rtl::rfNone);
    }
    std::string verbund = f_LuftverbundText(a, b, k);
    if (!verbund.empty())
        verbund = f_Verkette({b == 1 ? EintragRaum(1844, a) : Eintrag(1850), " ", f_TstText805(), " ", verbund, ": "});
    // Since 0 has returned above, "s < 1" means a negative result here. The entries are the ones
    // the overview uses for exactly one marked item.
    const int satzEintrag = b == 1 ? (s < 1 ? 1848 : 1846) : (s < 1 ? 1854 : 1852);
    const std::string satz = (b == 1 ? EintragRaum(satzEintrag, a) : Eintrag(satzEintrag)) + " " + meldung;

    l.Add("L1");
    if (!verbund.empty()) l.Add("T;;;" + verbund);
    // The sentence contains at least the joining blank, so only the trimmed text shows whether
    // there is anything to write.
    if (!rtl::Trim(satz).empty()) l.Add("T;;" + zeichen + ";" + satz);
}

// The return value tells whether a result exists, not whether the room passes: a negative verdict
// also returns true.
bool f_VerbrennungsluftBerechnen(int a) {
    if (a < 1 || a > Raeume) return false;
    if (InteraktiverModus && TzqForm::SeitenNr(f_SeitenForm(SeiteAufstellraum)) != SeiteAufstellraum)
        P_ZeigeSeite(SeiteAufstellraum, true, true, nullptr, 0, -1, -1, -1);
    // An existing result is kept, so changed input takes effect only after the status has been set
    // back to 0.
    if (LvbErgebnisStatus[a] != 0) return true;
    if (f_VerbrennungsluftPruefen(a) > 0) {
        PruefseiteAnbieten(a, false);
        return false;
    }
    PruefZeigeWarnungen.Wert = 2;
    P_LvbBerechnen(a);
    P_LvbErgebnisUebersicht(a);
    Tabellen(a, 1);
    Tabellen(a, 2);
    EDaten->LvbE[a].Vbrluftnachweis.Wert = 2;
    ErgebnisSetzen(a);
    return true;
}

bool f_VerbrennungsluftAlleBerechnen() {
    std::vector<int> offen;
    const int anzahl = std::min(f_AnzahlAufstellraeume(), Raeume);
    for (int a = 1; a <= anzahl; ++a)
        if (LvbErgebnisStatus[a] == 0 && f_VbrLuftnachweisGewaehlt(a, false)) offen.push_back(a);
    // All open rooms are checked before the first is calculated, so one input error stops the run
    // without leaving some rooms newly calculated and others not.
    for (const int a : offen)
        if (f_VerbrennungsluftPruefen(a) > 0) {
            PruefseiteAnbieten(a, true);
            return false;
        }
    if (offen.empty()) return true;
    // Four steps per room: the calculation, the overview and the two checks' balances.
    if (!f_ProzessStarten(7, 4 * static_cast<int>(offen.size()), 0, InteraktiverModus)) return true;
    // Once the process is no longer active, the remaining steps are skipped and not counted.
    const auto schritt = [](auto&& arbeit) {
        if (!f_ProzessAktiv()) return;
        arbeit();
        P_ProzessSchritt(1, true);
    };
    for (const int a : offen) {
        schritt([a] { P_LvbBerechnen(a); });
        schritt([a] { P_LvbErgebnisUebersicht(a); });
        schritt([a] { Tabellen(a, 1); });
        schritt([a] { Tabellen(a, 2); });
        ErgebnisSetzen(a);
    }
    if (f_ProzessAktiv()) P_ProzessBeenden(false, true);
    return true;
}

} // namespace ofenix
