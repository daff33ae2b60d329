/*
 * Lets two appliances exchange their data by swapping code characters in the strings that assign
 * records to elements; the records themselves stay where they are. The pair is chosen on page 159
 * and kept in shared variables, which P_WerzTauschen reads when the button is pressed. The page
 * build also works out the matching pair of connecting pieces, so it has to run before the
 * exchange can include them.
 */
#include "ui/pages/swap_pages.h"

#include "calc/calc_state.h"
#include "calc/flow_network.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "common/terminology.h"
#include "common/text_table.h"
#include "model/element_assignment.h"
#include "model/element_numbering.h"
#include "model/project_record.h"
#include "ui/data/selection_lists.h"
#include "ui/framework/base_form.h"
#include "ui/framework/field_placement.h"
#include "ui/framework/layout_kit.h"
#include "ui/framework/page_display.h"
#include "ui/framework/page_state.h"
#include "ui/framework/page_table.h"
#include "ui/framework/window_placement.h"

#include <algorithm>
#include <string>

namespace ofenix {

// Nr holds the pair as first number times 100 plus second; -1 means no pair. The check values use
// 1 for off and 2 for on.
TAuswahl TauschPaar{'A', 0, -1, ""};
TCheckWert TauschBauart{'C', 0, 2};
TCheckWert TauschGeometrie{'C', 0, 1};
TAuswahl TauschVerbPaar{'A', 0, -1, ""};

namespace {

std::string Einzahl(int eintrag) {
    return f_TextEinzahl(Tst[eintrag]);
}

// The span covers only the `Count` entries in use and points into the record itself, so changes
// made through it land in the project.
template <typename A> std::span<TE2BVar> Liste(A& a) {
    return {a.data(), static_cast<std::size_t>(a.Count)};
}

bool IstFeuerstaette(int n) {
    return n >= 1 && n <= f_AnzahlFeuerstaetten();
}

void Verwerfen() {
    P_ErgebnisVerwerfen();
}

} // namespace

// Appliances 2 and 3 give 203; readers take it apart with / 100 and % 100, which holds while `b`
// is below 100.
int f_PaarSchluessel(int a, int b) {
    return a * 100 + b;
}

std::string f_TauschText(int a, int b) {
    return std::string(1, f_ZahlZeichen(a)) + " <-> " + f_ZahlZeichen(b);
}

void P_E2BElementeTauschen(int Paar, int Anzahl, std::span<TE2BVar> Liste) {
    const char a = f_ZahlZeichen(Paar / 100), b = f_ZahlZeichen(Paar % 100);
    // A negative count becomes 0 and a count beyond the list is cut to its size.
    const std::size_t n = std::min<std::size_t>(Anzahl > 0 ? Anzahl : 0, Liste.size());
    for (std::size_t i = 0; i < n; ++i)
        for (char& c : Liste[i].Text) {
            // Both directions are handled in one pass: "xzy" with the pair x and y becomes "yzx".
            // The `else` is essential, since a second plain test would turn the character just
            // changed back again.
            if (c == a) c = b;
            else if (c == b) c = a;
        }
}

// Repeats the start values of the four definitions above; the two places must agree.
void P_E2BZuordnungZuruecksetzen() {
    TauschPaar = {'A', 0, -1, ""};
    TauschBauart = {'C', 0, 2};
    TauschGeometrie = {'C', 0, 1};
    TauschVerbPaar = {'A', 0, -1, ""};
}

// Takes the next appliance, or the previous one for the last: of three, 1 pairs with 2 and 3 with
// 2. A single appliance gives the pair 100, which P_WerzTauschen turns down because 0 is no
// appliance.
void P_WerzTauschVorbereiten(int a) {
    const int b = a < f_AnzahlFeuerstaetten() ? a + 1 : a - 1;
    TauschPaar.Nr = f_PaarSchluessel(a, b);
    TauschPaar.Text = f_TauschText(a, b);
    P_ZeigeSeite(159, true, false, nullptr, 0, -1, -1, -1);
}

void P_TauschListeFuellen() {
    AuswahlListe.Clear();
    AuswahlListe.Add("-1;;00;;;;$Keine");
    AuswahlListe.Add("-2");
    // The first appliance of the pair stays fixed and only its partner can be chosen: for 2 of
    // three the list offers 201 and 203. With Nr at -1 the division gives 0, and no pairs are
    // added.
    const int f = TauschPaar.Nr / 100;
    if (IstFeuerstaette(f))
        for (int i = 1; i <= f_AnzahlFeuerstaetten(); ++i)
            if (i != f) AuswahlListe.Add(std::to_string(f_PaarSchluessel(f, i)) + ";;00;;;;" + f_TauschText(f, i));
    P_SonderZeilenEntfernen(AuswahlListe);
}

void P_WerzTauschen() {
    // Acts only while the element list shows page 57; otherwise nothing is changed.
    const TzqForm* liste = f_Formular(FormtypE2B);
    if (!liste || TzqForm::SeitenNr(liste) != 57) return;
    const int a = TauschPaar.Nr / 100, b = TauschPaar.Nr % 100;
    // Only two appliances of the project change places.
    if (TauschPaar.Nr <= 0 || a == b || !IstFeuerstaette(a) || !IstFeuerstaette(b)) return;
    TE2B& z = EDaten->E2B;
    P_E2BElementeTauschen(TauschPaar.Nr, z.WerzEN, Liste(z.WerzES));
    P_E2BZuordnungAufraeumen(57, f_AktuellerE2BSatz());
    P_ErgebnisVerwerfen();
    P_RaumErgebnisVerwerfen(0);
    // The connecting pieces follow only if the page found a pair for them and the box is ticked.
    // Construction and geometry are separate lists, so either can be exchanged without the other.
    if (TauschVerbPaar.Nr > 0 && TauschBauart.Wert == 2) {
        P_E2BElementeTauschen(TauschVerbPaar.Nr, z.VManEN, Liste(z.VManES));
        P_E2BZuordnungAufraeumen(80, f_AktuellerE2BSatz());
        P_ErgebnisVerwerfen();
    }
    if (TauschVerbPaar.Nr > 0 && TauschGeometrie.Wert == 2) {
        P_E2BElementeTauschen(TauschVerbPaar.Nr, z.VGeoEN, Liste(z.VGeoES));
        P_E2BZuordnungAufraeumen(88, f_AktuellerE2BSatz());
        P_ErgebnisVerwerfen();
    }
    P_SeiteAktualisieren(false, nullptr);
}

void P_SeiteWerzTausch(TzqForm* form) {
    std::int32_t spalte = 16;
    P_SeitenRahmen(form, -1, -1, -1, 20, spalte, true);
    SeitenTitel = Einzahl(1986);
    std::int32_t zeile = f_ZeilenHoehe();
    P_Text(form, zeile, spalte, f_MeldungsText(40302), true, 0);
    P_Trennlinie(form, zeile, 1, true);
    const std::string filter(1, f_ZahlZeichen(f_AnzahlFeuerstaetten()));
    P_AuswahlFeld(form, zeile, spalte, "N.X1", Tst[1986], &TauschPaar, -1, 9999, {870}, {1}, Verwerfen,
                  P_TauschListeFuellen, {}, "", "", 0, filter, true, {}, 0, false);
    // Without a pair only the selection is shown; the options and the button need both appliances.
    if (TauschPaar.Nr <= 0) return;

    std::string p1, p2;
    P_VerbImWerzWeg(TauschPaar.Nr / 100, p1);
    P_VerbImWerzWeg(TauschPaar.Nr % 100, p2);
    // Each string holds one character per connecting piece on that appliance's way. Only with
    // exactly one on both sides is it clear which pieces belong together. Otherwise both boxes are
    // switched off with status 129 and the pair is set to -1, which keeps P_WerzTauschen from
    // touching the pieces.
    if (p1.size() == 1 && p2.size() == 1) {
        TauschBauart.Status = TauschGeometrie.Status = 0;
        TauschVerbPaar.Nr = f_PaarSchluessel(f_ZeichenZahl(p1[0]), f_ZeichenZahl(p2[0]));
    } else {
        TauschBauart.Wert = TauschGeometrie.Wert = 1;
        TauschBauart.Status = TauschGeometrie.Status = 129;
        TauschVerbPaar.Nr = -1;
    }
    P_HalbeZeile(zeile);
    P_Text(form, zeile, spalte, Einzahl(1984) + ": ", true, 0);
    P_KleinerAbstand(zeile);
    const std::string bauart = f_TextMitBegriffen(Einzahl(319) + " (" + Einzahl(1661) + ")");
    P_CheckFeld(form, zeile, 17, "0.X1", bauart, &TauschBauart, {872}, {}, {}, {}, "", "", 0, bauart, true, 0);
    const std::string geometrie = Einzahl(852) + " (" + Einzahl(1146) + ", " + Einzahl(949) + ")";
    P_CheckFeld(form, zeile, 17, "0.X1", geometrie, &TauschGeometrie, {872}, {}, {}, {}, "", "", 0, geometrie, true,
                0);
    P_HalbeZeile(zeile);
    P_ButtonFeld(form, zeile, spalte, 27, "N.P26", Tst[1985], {879}, P_WerzTauschen, 0, "", "", true, 0);
}

void P_TauschSeiteRegistrieren() {
    P_SeitenAufbauRegistrieren(159, P_SeiteWerzTausch);
}

} // namespace ofenix
