/*
 * Answers questions about installation rooms from the shared EDaten records: which room is
 * current, what its category and connections are, and how many appliances it holds with what
 * output. Appliances come from two sources, data records assigned to the installation room, which
 * count towards room 1, and additional fireplaces stored in each room. The room functions filter
 * both by kind digit or KKK category, and the installation room functions add up the rooms. Counts
 * feed the outputs, because an open fireplace's air volume depends on how many appliances share
 * the installation room. Outputs read the stored opening area OKOeAF, which
 * f_FeuerraumOeffnungenRaum recomputes.
 */
#include "components/combustion_air.h"

#include "common/messages.h"
#include "common/numbers.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_table.h"
#include "components/component_services.h"
#include "components/component_state.h"
#include "components/heat_generator_defaults.h"
#include "components/heat_generator_predicates.h"
#include "model/common_data.h"
#include "model/component_rules.h"
#include "model/element_assignment.h"
#include "model/project_record.h"
#include "model/shell_services.h"
#include "platform/rtl/first_use.h"

#include <charconv>

namespace ofenix {

namespace {

// Lists single digits, so category 100, whose kind text is "10", does not match it, nor does a
// category below 10, whose kind text is "0".
constexpr std::string_view AlleArten = "123456789";

// Nothing chosen or an empty record, for appliances whose data record is missing.
const TWerzE& LeererWerz() {
    const TWerzE& leer = rtl::EmptyOnFirstUse<TWerzE>();
    return leer;
}

// Stricter than InRange alone: a record can lie inside the array and still be beyond the current
// number of installation rooms.
bool LvbGueltig(int n) {
    return n >= 1 && n <= f_AnzahlAufstellraeume() && EDaten->LvbE.InRange(n);
}

int Kategorie(int n) {
    return EDaten->LvbE.InRange(n) ? EDaten->LvbE[n].LvbKategorie.Nr : 0;
}

// The index test has to come first because it guards the array access. A negative RBezE number
// marks an unused room slot.
bool RaumVorhanden(const TLvbE& lvb, int r) {
    return r >= 1 && r <= 10 && lvb.RaumE[r].RBezE.Nr >= 0;
}

// The kind digit of a category (its tens as decimal text) looked up in the set; digits
// have no letter case, so a plain search is the case-insensitive one.
bool InArtenMenge(int kategorie, std::string_view arten) {
    // An empty set accepts every category, including an unset one; a set of digits rejects an
    // unset category of -1, since -1 / 10 gives "0".
    if (arten.empty()) return true;
    // Twelve characters hold any 32-bit int with its sign. to_chars writes no terminator, so the
    // view is built from the end pointer.
    char puffer[12];
    const auto ergebnis = std::to_chars(puffer, puffer + sizeof puffer, kategorie / 10);
    return arten.find(std::string_view(puffer, static_cast<std::size_t>(ergebnis.ptr - puffer))) !=
           std::string_view::npos;
}

// Single categories rather than a whole kind, so a kind set cannot express this group. Category 80
// is also an open fireplace by IstOffenerKaminArt, while 81 is that but not KKK.
bool IstKKK(int kategorie) {
    switch (kategorie) {
    case 32:
    case 33:
    case 34:
    case 52:
    case 53:
    case 54:
    case 80:
    case 91:
        return true;
    default:
        return false;
    }
}

// Leaves out 52 to 54, which IstKKK claims, so the two groups do not overlap and the kind digit 5
// alone would be too wide.
bool IstFestbrennstoff(int kategorie) {
    switch (kategorie) {
    case 50:
    case 51:
    case 55:
    case 56:
    case 57:
    case 58:
        return true;
    default:
        return false;
    }
}

bool IstOffenerKaminArt(int kategorie) {
    return kategorie / 10 == 8;
}

// Calls f for the data record (and its record index, -1 when missing) of every appliance
// assigned to installation room n.
template <typename F> void FuerBezugsWerz(int n, F&& f) {
    const int satz = f_RaumSatzIndex(n);
    if (!EDaten->E2B.WARaumES.InRange(satz)) return;
    // Each character of the text stands for one appliance, so a character that occurs twice makes
    // f run twice for the same record.
    for (char c : EDaten->E2B.WARaumES[satz].Text) {
        const int r = f_WerzSatz(f_ZeichenZahl(c));
        f(EDaten->WerzE.InRange(r) ? EDaten->WerzE[r] : LeererWerz(), EDaten->WerzE.InRange(r) ? r : -1);
    }
}

// Precondition: n has passed LvbGueltig, as LvbE is indexed here without a check. The sum stays 0
// unless MitBezugsWerz is 2, the value for yes.
double LeistungBezugsWerzIntern(int n, std::string_view arten, bool ohneKKK) {
    const TLvbE& lvb = EDaten->LvbE[n];
    if (lvb.MitBezugsWerz.Wert != 2) return 0;
    // Counts appliances of kinds 1 to 9 in the whole installation room, whatever arten selects,
    // because the air factor of an open fireplace depends on all of them.
    const int anzahl = f_AnzahlWerzImLvb(n, AlleArten);
    double summe = 0;
    FuerBezugsWerz(n, [&](const TWerzE& w, int r) {
        const int kat = w.Kategorie.Nr;
        if (!InArtenMenge(kat, arten)) return;
        // Runs before the fireplace branch, so category 80 is dropped here while 81 still counts
        // by its opening area.
        if (ohneKKK && (kat < 0 || IstKKK(kat))) return;
        // An open fireplace has its output derived from its opening area. An area of 0.4 gives 0.4
        // * 360 * 0.625 = 90 when it is the single appliance, and 0.4 * 540 * 0.625 = 135 beside
        // others.
        if (IstOffenerKaminArt(kat))
            summe += f_LuftvolumenProLeistung(anzahl, w.OKOeAF.Wert) * 0.625;
        else if (r >= 1 && f_WerzQNAnzeigen(r))
            summe += w.QN[2].Wert;
    });
    return summe;
}

// Precondition: the callers have checked n and r. Each entry describes a group of equal
// fireplaces, so its output is multiplied by Anzahl; three of 8 kW add 24.
double LeistungZusFeuIntern(int n, int r, std::string_view arten, bool ohneKKK) {
    const TRaumE& raum = EDaten->LvbE[n].RaumE[r];
    const int anzahl = f_AnzahlWerzImLvb(n, AlleArten);
    double summe = 0;
    for (const TZusFeuE& feu : raum.RZusFeuE) {
        const int kat = feu.Kategorie.Nr;
        // As in the counts, a fireplace without category is none.
        if (kat < 0 || feu.Anzahl.Nr <= 0 || !InArtenMenge(kat, arten)) continue;
        if (ohneKKK && (kat < 0 || IstKKK(kat))) continue;
        if (IstOffenerKaminArt(kat))
            summe += f_LuftvolumenProLeistung(anzahl, feu.OKOeAF.Wert) * feu.Anzahl.Nr * 0.625;
        else
            summe += feu.Anzahl.Nr * feu.QN.Wert;
    }
    return summe;
}

} // namespace

// ---- current installation room and room

int f_AktuellerAufstellraum() {
    // The sources are tried in order of precedence: the selection on visible page 120, then a
    // preset record, then the record of the E2B window on page 46, and finally installation room
    // 1.
    TComponentServices& dienste = ComponentServices();
    if (dienste.SeiteSichtbar(120)) return EDaten->LvbAuswahl.Nr;
    if (LvbSatzVorgabe >= 0) return f_RaumNrAusSatz(LvbSatzVorgabe);
    const TE2BFensterStand fenster = ShellServices().E2BFenster();
    if (fenster.Vorhanden && fenster.Seite == 46) return f_RaumNrAusSatz(f_AktuellerE2BSatz());
    return 1;
}

int f_AktuellerRaum() {
    TComponentServices& dienste = ComponentServices();
    // A preset room wins and is also made the active entry of the room window, so this query can
    // change what the window shows. Without a preset, an entry of 0 falls back to room 1.
    if (RaumNrVorgabe >= 0) {
        dienste.RaumFensterEintragWaehlen(RaumNrVorgabe);
        return RaumNrVorgabe;
    }
    const int eintrag = dienste.RaumFensterEintrag();
    return eintrag > 0 ? eintrag : 1;
}

// ---- category and flags

bool f_LvbKategorie1(int n) {
    return Kategorie(n) == 1;
}
bool f_LvbKategorie2(int n) {
    return Kategorie(n) == 2;
}
bool f_LvbKategorie3(int n) {
    return Kategorie(n) == 3;
}

// The loops over rooms use this as their bound, so room slots 2 to 10 are ignored for categories
// other than 3 even if they still hold data.
int f_AnzahlLvbRaeume(int n) {
    return f_LvbKategorie3(n) ? 10 : 1;
}

bool f_VbrLuftnachweisGewaehlt(int n, bool Warnen) {
    // In these flag fields 2 means yes. An installation room that does not exist counts as not
    // chosen and also triggers the message when Warnen is set.
    const bool gewaehlt = LvbGueltig(n) && EDaten->LvbE[n].Vbrluftnachweis.Wert == 2;
    if (!gewaehlt && Warnen) f_MeldungNrZeigen(MeldungAchtung, "", 22020, {f_WortImSatz(f_TextMitBegriffen(Tst[2104]))});
    return gewaehlt;
}

bool f_NutzungseinheitAngegeben(int n) {
    return EDaten->LvbE.InRange(n) && !f_LvbKategorie2(n) && EDaten->LvbE[n].NutzEinhAngegeben.Wert == 2;
}

bool f_ZuluftArtGesetzt() {
    const int anzahl = f_AnzahlAufstellraeume();
    for (int i = 1; i <= anzahl; ++i) {
        const int satz = f_RaumSatzIndex(i);
        // Looks at room 1 of each record; -1 means that no supply-air kind has been chosen.
        if (EDaten->LvbE.InRange(satz) && EDaten->LvbE[satz].RaumE[1].RZulArtE.Nr != -1) return true;
    }
    return false;
}

// Acts as long as no installation room has a supply-air kind, so a first choice made later leaves
// M_First_VBR alone.
void P_MuendungVbrErsteWahl(int, int Wert) {
    if (Wert == 1 && !f_ZuluftArtGesetzt()) EDaten->KonzepE.MuendungE.M_First_VBR.Wert = 1;
}

bool f_LvbRaumMitLueftungArt2(int n) {
    if (!EDaten->LvbE.InRange(n)) return false;
    const TLvbE& lvb = EDaten->LvbE[n];
    const int raeume = f_AnzahlLvbRaeume(n);
    for (int r = 1; r <= raeume; ++r) {
        if (!RaumVorhanden(lvb, r)) continue;
        const int zu = lvb.RaumE[r].RZulArtE.Nr, ab = lvb.RaumE[r].RAblArtE.Nr;
        // The last digit of the code decides, so 12 and 22 both match, for supply air or exhaust
        // air. Negative codes mean unset.
        if ((zu >= 0 && zu % 10 == 2) || (ab >= 0 && ab % 10 == 2)) return true;
    }
    return false;
}

bool f_LvbZusatzAbluftVorhanden(int n) {
    if (!LvbGueltig(n)) return false;
    const TLvbE& lvb = EDaten->LvbE[n];
    const int raeume = f_AnzahlLvbRaeume(n);
    for (int r = 1; r <= raeume; ++r) {
        if (!RaumVorhanden(lvb, r)) continue;
        for (const TZusAblE& abl : lvb.RaumE[r].RZusAblE)
            if (abl.Kategorie.Nr != -1) return true;
    }
    return false;
}

int f_AnzahlOffeneTueren(int n) {
    if (!EDaten->LvbE.InRange(n)) return 0;
    const TLvbE& lvb = EDaten->LvbE[n];
    int anzahl = 0;
    for (int r = 1; r <= 10; ++r) {
        const int art = lvb.RaumE[r].RVerbArtE.Nr;
        // An unset connection of -1 passes the door test, being below 30, but fails the open test
        // because -1 % 10 is -1 in C++. All ten slots are searched, whatever the category.
        if (RaumVorhanden(lvb, r) && f_RaumVerbIstTuer(art) && f_RaumVerbTuerOffen(art)) ++anzahl;
    }
    return anzahl;
}

bool f_RaumMitKippfenster(int n, int r) {
    if (!EDaten->LvbE.InRange(n) || r < 1 || r > 10 || f_LvbKategorie2(n)) return false;
    return EDaten->LvbE[n].RaumE[r].RKippFenVorhE.Wert == 2;
}

bool f_OeffnungMitGitter(const rtl::Array<TOeffE, 1, 2>& Oeffnungen) {
    return Oeffnungen[1].QS.Gitter.Wert == 2 || Oeffnungen[2].QS.Gitter.Wert == 2;
}

bool f_GrenzenAus() {
    // 999999 is a marker value for switched-off limits, not a limit to calculate with.
    return AktComData1.Grenzen.Nr == 999999;
}

bool f_WerzKat100Luft(int w) {
    if (!EDaten->WerzE.InRange(w)) return false;
    const TWerzE& werz = EDaten->WerzE[w];
    return werz.Kategorie.Nr == 100 && werz.Brennstoff.Nr == 101;
}

// ---- connection kinds

bool f_RaumVerbIstTuer(int Code) {
    return Code < 30;
}
bool f_RaumVerbTuerGeschlossen(int Code) {
    return Code % 10 < 5;
}
bool f_RaumVerbTuerOffen(int Code) {
    return Code % 10 > 4;
}

// The open door codes share one icon key, whereas closed doors have a key for each code. An
// unknown code gives an empty key.
std::string P_RaumVerbArtText(int Code) {
    switch (Code) {
    case 10:
        return "Aw_TD";
    case 11:
        return "Aw_TD10";
    case 12:
        return "Aw_TD15";
    case 20:
        return "Aw_T";
    case 21:
        return "Aw_T10";
    case 22:
        return "Aw_T15";
    case 15:
    case 16:
    case 17:
    case 25:
    case 26:
    case 27:
        return "Aw_OT";
    case 30:
    case 31:
        return "Aw_O1";
    case 40:
        return "Aw_O2";
    case 50:
        return "Aw_OD";
    default:
        return {};
    }
}

std::string P_RaumVerbArtLangtext(int Code) {
    auto tuer = [](int wort, int art) { return f_TextEinzahl(Tst[wort]) + ", " + f_TextMehrzahl(Tst[art]); };
    switch (Code) {
    case 10:
        return tuer(1006, 2035);
    case 11:
        return tuer(1006, 2033);
    case 12:
        return tuer(1006, 2034);
    case 20:
        return tuer(1008, 2035);
    case 21:
        return tuer(1008, 2033);
    case 22:
        return tuer(1008, 2034);
    case 15:
    case 16:
    case 17:
    case 25:
    case 26:
    case 27:
        // An open door is described like its closed counterpart five codes lower: 17 becomes 12,
        // 25 becomes 20. The recursion ends after one step because 10 to 12 and 20 to 22 have
        // their own cases.
        return P_RaumVerbArtLangtext(Code - 5);
    case 30:
        // The byte B2 is the superscript two in Latin-1 and Windows-1252, so these texts are
        // single-byte, not UTF-8. Text appended inside the same literal could be absorbed by the
        // hex escape if it began with a hex digit.
        return f_TextEinzahl(Tst[593]) + " 150 cm\xB2";
    case 31:
        return f_TextEinzahl(Tst[593]) + " 300 cm\xB2";
    case 40:
        return f_TextEinzahl(Tst[592]) + " 2 x 150 cm\xB2";
    case 50:
        return f_TextEinzahl(Tst[1525]);
    default:
        return {};
    }
}

void P_OeffnungWerteKopieren(const TQuerschnittE& Quelle, TQuerschnittE& Ziel, bool Alle) {
    Ziel.QForm = Quelle.QForm;
    Ziel.QX = Quelle.QX;
    Ziel.QY = Quelle.QY;
    Ziel.QSV = Quelle.QSV;
    Ziel.QA = Quelle.QA;
    Ziel.QZ = Quelle.QZ;
    if (Alle) {
        Ziel.Gitter = Quelle.Gitter;
        Ziel.GitterAnteil = Quelle.GitterAnteil;
        Ziel.GitterWid = Quelle.GitterWid;
    }
}

// ---- appliance counts

int f_AnzahlBezugsWerz(int n, std::string_view Arten) {
    if (!LvbGueltig(n) || EDaten->LvbE[n].MitBezugsWerz.Wert != 2) return 0;
    int anzahl = 0;
    FuerBezugsWerz(n, [&](const TWerzE& w, int) {
        // A missing data record arrives as the empty record, so it is still counted when Arten is
        // empty.
        if (InArtenMenge(w.Kategorie.Nr, Arten)) ++anzahl;
    });
    return anzahl;
}

int f_AnzahlZusFeu(int n, int r, std::string_view Arten) {
    if (!LvbGueltig(n) || !RaumVorhanden(EDaten->LvbE[n], r)) return 0;
    int anzahl = 0;
    // Adds the group sizes, not the entries. The test for a non-negative Anzahl keeps an unset,
    // negative count from lowering the sum.
    for (const TZusFeuE& feu : EDaten->LvbE[n].RaumE[r].RZusFeuE)
        if (feu.Kategorie.Nr >= 0 && feu.Anzahl.Nr >= 0 && InArtenMenge(feu.Kategorie.Nr, Arten))
            anzahl += feu.Anzahl.Nr;
    return anzahl;
}

int f_AnzahlWerzImRaum(int n, int r, std::string_view Arten) {
    if (!LvbGueltig(n) || !RaumVorhanden(EDaten->LvbE[n], r)) return 0;
    // Assigned appliances are attributed to room 1, so adding up rooms counts them once.
    return (r == 1 ? f_AnzahlBezugsWerz(n, Arten) : 0) + f_AnzahlZusFeu(n, r, Arten);
}

int f_AnzahlWerzInRaeumen(int n, std::string_view Raeume, std::string_view Arten) {
    int anzahl = 0;
    // Raeume holds one character per room; a room named twice is counted twice, and one that does
    // not exist adds 0.
    for (char c : Raeume)
        anzahl += f_AnzahlWerzImRaum(n, f_ZeichenZahl(c), Arten);
    return anzahl;
}

int f_AnzahlWerzImLvb(int n, std::string_view Arten) {
    int anzahl = 0;
    const int raeume = f_AnzahlLvbRaeume(n);
    for (int r = 1; r <= raeume; ++r)
        anzahl += f_AnzahlWerzImRaum(n, r, Arten);
    return anzahl;
}

// ---- appliance outputs

double f_LuftvolumenProLeistung(int Anzahl, double Flaeche) {
    // The factor is 360 for exactly one appliance and 540 for every other count, including 0.
    return Flaeche * (Anzahl == 1 ? 360.0 : 540.0);
}

double f_LvbLuftvolumen(int n, double Flaeche) {
    return f_LuftvolumenProLeistung(f_AnzahlWerzImLvb(n, AlleArten), Flaeche) * 0.625;
}

double f_LeistungBezugsWerz(int n, std::string_view Arten) {
    if (!LvbGueltig(n)) return 0;
    return LeistungBezugsWerzIntern(n, Arten, false);
}

double f_LeistungZusFeu(int n, int r, std::string_view Arten) {
    if (!LvbGueltig(n) || !RaumVorhanden(EDaten->LvbE[n], r)) return 0;
    return LeistungZusFeuIntern(n, r, Arten, false);
}

double f_LeistungImRaum(int n, int r, std::string_view Arten) {
    if (!LvbGueltig(n) || !RaumVorhanden(EDaten->LvbE[n], r)) return 0;
    return (r == 1 ? LeistungBezugsWerzIntern(n, Arten, false) : 0) +
           LeistungZusFeuIntern(n, r, Arten, false);
}

double f_LeistungImLvb(int n, std::string_view Arten) {
    double summe = 0;
    const int raeume = f_AnzahlLvbRaeume(n);
    for (int r = 1; r <= raeume; ++r)
        summe += f_LeistungImRaum(n, r, Arten);
    return summe;
}

double f_LeistungFestbrennstoffLvb(int n) {
    if (!LvbGueltig(n)) return 0;
    const TLvbE& lvb = EDaten->LvbE[n];
    double summe = 0;
    if (lvb.MitBezugsWerz.Wert == 2)
        FuerBezugsWerz(n, [&](const TWerzE& w, int r) {
            // The index test comes first because a missing record is passed as -1 and must not
            // reach f_WerzQNAnzeigen.
            if (r >= 1 && IstFestbrennstoff(w.Kategorie.Nr) && f_WerzQNAnzeigen(r)) summe += w.QN[2].Wert;
        });
    const int raeume = f_AnzahlLvbRaeume(n);
    for (int r = 1; r <= raeume; ++r) {
        if (!RaumVorhanden(lvb, r)) continue;
        for (const TZusFeuE& feu : lvb.RaumE[r].RZusFeuE)
            if (feu.Anzahl.Nr > 0 && IstFestbrennstoff(feu.Kategorie.Nr))
                summe += feu.Anzahl.Nr * feu.QN.Wert;
    }
    return summe;
}

double f_LeistungOhneKKK(int n, int r) {
    if (!LvbGueltig(n) || !RaumVorhanden(EDaten->LvbE[n], r)) return 0;
    return (r == 1 ? LeistungBezugsWerzIntern(n, AlleArten, true) : 0) +
           LeistungZusFeuIntern(n, r, AlleArten, true);
}

double f_FeuerraumOeffnungenRaum(int n, int r) {
    if (!LvbGueltig(n) || !RaumVorhanden(EDaten->LvbE[n], r)) return 0;
    // Recomputes the opening area from the fireplace dimensions and stores it in the record.
    // Generic because data records and additional fireplaces are different types with the same
    // field names.
    auto flaeche = [](auto& feuer) {
        feuer.OKOeAF.Wert =
            f_QuerschnittFlaecheAusMassen(feuer.OKSeiten.Nr, feuer.OKBoForm.Nr, feuer.OKOeForm.Nr,
                                          feuer.OKBoA.Wert, feuer.OKBoB.Wert, feuer.OKOeH.Wert);
        return feuer.OKOeAF.Wert;
    };
    double summe = 0;
    if (r == 1)
        FuerBezugsWerz(n, [&](const TWerzE&, int satz) {
            // The callback receives a read-only record, so the writable one is fetched again
            // through its index; satz >= 1 keeps the -1 of a missing record out of the array.
            if (satz >= 1 && IstOffenerKaminArt(EDaten->WerzE[satz].Kategorie.Nr))
                summe += flaeche(EDaten->WerzE[satz]);
        });
    for (TZusFeuE& feu : EDaten->LvbE[n].RaumE[r].RZusFeuE)
        if (feu.Anzahl.Nr >= 0 && IstOffenerKaminArt(feu.Kategorie.Nr)) summe += flaeche(feu);
    return summe;
}

double f_FeuerraumOeffnungenLvb(int n) {
    double summe = 0;
    const int raeume = f_AnzahlLvbRaeume(n);
    for (int r = 1; r <= raeume; ++r)
        summe += f_FeuerraumOeffnungenRaum(n, r);
    return summe;
}

bool f_LvbLeistungUeber100Kat12(int n, double Gegeben) {
    double q = Gegeben;
    // A positive Gegeben replaces the calculation; 0 or less means calculate here. The set leaves
    // out kind 8, so open fireplaces do not count, and the order of its digits has no effect.
    if (!f_Groesser(q, 0)) q = f_LeistungImLvb(n, "12354679");
    return f_Groesser(q, 100) && (f_LvbKategorie1(n) || f_LvbKategorie2(n));
}

bool f_LvbLeistungBis100(int n, double Gegeben) {
    double q = Gegeben;
    // Unlike the check above 100, this set also leaves out kind 5, so the two functions can work
    // with different sums for the same installation room. Exactly 100 satisfies this one.
    if (!f_Groesser(q, 0)) q = f_LeistungImLvb(n, "1234679");
    return !f_LvbKategorie2(n) && f_KleinerGleich(q, 100);
}

// ---- KKK rules

bool f_BezugsWerzNurKKK(int n) {
    // Without assigned appliances the answer is true, since nothing contradicts it. Appliances
    // with no category are ignored for the same reason.
    if (!LvbGueltig(n) || EDaten->LvbE[n].MitBezugsWerz.Wert != 2) return true;
    bool nur = true;
    FuerBezugsWerz(n, [&](const TWerzE& w, int) {
        const int kat = w.Kategorie.Nr;
        if (kat >= 0 && !IstKKK(kat)) nur = false;
    });
    return nur;
}

bool f_ZusFeuNurKKK(int n, int r) {
    if (!EDaten->LvbE.InRange(n) || r < 1 || r > 10) return true;
    for (const TZusFeuE& feu : EDaten->LvbE[n].RaumE[r].RZusFeuE)
        if (feu.Kategorie.Nr >= 0 && !IstKKK(feu.Kategorie.Nr)) return false;
    return true;
}

// True as well for an installation room without any appliance, which f_MindestQuerschnitteAnwenden
// then treats like a pure KKK one.
bool f_LvbNurKKK(int n) {
    if (!f_BezugsWerzNurKKK(n)) return false;
    if (!EDaten->LvbE.InRange(n)) return true;
    const TLvbE& lvb = EDaten->LvbE[n];
    const int raeume = f_AnzahlLvbRaeume(n);
    for (int r = 1; r <= raeume; ++r)
        if (RaumVorhanden(lvb, r) && !f_ZusFeuNurKKK(n, r)) return false;
    return true;
}

bool f_FensterZuluftAddierbar(int n, int r) {
    if (f_GutachterFensterAddierbar()) return true;
    // Room 1 also has to pass the test for the assigned appliances, which are counted there; other
    // rooms depend on their additional fireplaces alone.
    const bool nurKKK = r == 1 ? f_BezugsWerzNurKKK(n) && f_ZusFeuNurKKK(n, 1) : f_ZusFeuNurKKK(n, r);
    return nurKKK && AktComData3.FensterZuluftAddierbarFuerKKK.Wert == 2;
}

bool f_MindestQuerschnitteAnwenden(int n) {
    // The exemption comes first: with KKK appliances alone, minimum cross-sections are dropped
    // unless the KKK setting is 2, whatever the general setting says.
    if (AktComData3.MindestQuerschnitteSZ2FuerKKK.Wert != 2 && f_LvbNurKKK(n)) return false;
    return AktComData1.GutachterZuluftMindestQuerschnitte.Wert == 2;
}

} // namespace ofenix
