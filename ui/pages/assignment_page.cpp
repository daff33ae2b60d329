/*
 * Lets the user tick which elements belong to the record focused in the element-list window. A
 * tick or an assign button sets E2BZuordnungGeaendert; the next build of the page writes the ticks
 * into the record, runs the list's change reaction and rebuilds the list, then sets the ticks
 * again from the record. The boxes in E2BHaken match the characters of P_E2BAuswahlText by
 * position, so that order must not change between showing and writing back.
 * f_E2BZuordnungBestaetigt asks before a change typed in the list makes other records disappear.
 */
#include "ui/pages/assignment_page.h"

#include "common/messages.h"
#include "common/numbers.h"
#include "common/program_state.h"
#include "common/terminology.h"
#include "common/text_table.h"
#include "model/element_assignment.h"
#include "model/element_numbering.h"
#include "ui/framework/base_form.h"
#include "ui/framework/field_placement.h"
#include "ui/framework/layout_kit.h"
#include "ui/framework/page_display.h"
#include "ui/framework/page_state.h"
#include "ui/framework/page_table.h"
#include "ui/framework/value_commit.h"
#include "ui/framework/value_field.h"
#include "ui/framework/window_placement.h"
#include "ui/framework/window_services.h"
#include "ui/pages/air_connection_pages.h"
#include "ui/pages/chimney_pages.h"
#include "ui/pages/connector_geometry_pages.h"
#include "ui/pages/connector_pages.h"
#include "ui/pages/heat_generator_pages.h"
#include "ui/pages/junction_pages.h"

#include <algorithm>
#include <string>
#include <vector>

namespace ofenix {

// Value 1 is unticked and 2 is ticked. Elements beyond the 66th get no box, so the loops over the
// boxes are limited to this size.
rtl::Array<TCheckWert, 1, 66> E2BHaken = [] {
    rtl::Array<TCheckWert, 1, 66> a;
    a.fill({'C', 0, 1});
    return a;
}();
// Set by the tick reaction and the assign buttons, consumed by the next page build.
bool E2BZuordnungGeaendert = false;

namespace {

// Several functions below have a parameter of the same name that hides this constant; there Seite
// means the list page.
constexpr int Seite = 158;

std::string Einzahl(int eintrag) {
    return f_TextEinzahl(Tst[eintrag]);
}

// The page the element-list window shows; 0 without the window.
int ListenSeite() {
    const TzqForm* liste = f_Formular(FormtypE2B);
    return liste ? liste->Seite : 0;
}

// The focused element field of the list and its record; null for none.
TMV* FokusFeld() {
    TMV* feld = f_FokusFeldDerForm(f_Formular(FormtypE2B));
    // The tests for kind and data type here allow callers to dereference Als<TE2BVar>() after
    // checking for null alone.
    return feld && feld->Feldart() == 'E' && feld->Daten.Als<TE2BVar>() ? feld : nullptr;
}

// Base of the hint numbers of a list page; callers add 0, 1 or 2. Page 57 with hint 2 gives 40722.
// A page without hints gives 0.
int HinweisBasis(int seite) {
    switch (seite) {
    case 46:
        return 40710;
    case 57:
        return 40720;
    case 78:
        return 40730;
    case 80:
        return 40740;
    case 88:
        return 40750;
    case 94:
        return 40760;
    case 96:
        return 40770;
    case 105:
        return 40780;
    default:
        return 0;
    }
}

void Neuaufbau() {
    // The flag has to be set before the rebuild, since the builder is what writes the ticks back.
    E2BZuordnungGeaendert = true;
    P_SeiteAktualisieren(false, nullptr);
}

// The ticked elements go into the focused record; the list's change reaction tidies the
// other records. Nothing ticked would leave the record without an element and hand its
// elements a copy of another record's data: that is refused.
// Set while the grid writes its checks back into the focused record.
bool UeberHaken = false;

void Zurueckschreiben(int liste, const std::string& alle) {
    TMV* feld = FokusFeld();
    if (!feld) return;
    std::string neu;
    // Box j + 1 stands for character j: with "ABCD" and boxes 1 and 3 ticked the result is "AC".
    for (std::size_t j = 0; j < alle.size() && E2BHaken.InRange(static_cast<long>(j) + 1); ++j)
        if (E2BHaken[static_cast<long>(j) + 1].Wert == 2) neu += alle[j];
    if (neu.empty()) {
        P_MeldungNrVorbereiten(MeldungAchtung, Einzahl(2365), HinweisBasis(liste) + 1);
        return;
    }
    TE2BVar& wert = *feld->Daten.Als<TE2BVar>();
    // An unchanged selection stops here, before the change reaction and the rebuild of the list.
    if (neu == wert.Text) return;
    wert.Text = neu;
    feld->TextSetzen(neu);
    // The grid is the user's explicit choice of the record's elements: no question.
    UeberHaken = true;
    P_FeldGeaendert(*feld, false);
    UeberHaken = false;

    // Building the list works on its own form, so the form current until now is kept and restored
    // afterwards.
    TzqForm* form = AktForm;
    P_FormularPoolsLeeren(f_Formular(FormtypE2B));
    P_SeiteAufbauen(liste, 0);
    P_AktuellesFormularSetzen(form);
    // The list has been rebuilt, so feld is no longer used; the new field is found by its
    // elements, for which neu is an independent copy.
    if (TMV* neuesFeld = f_E2BFeldMitElementen(neu)) AblaTab[liste].FokusFeld = neuesFeld;
}

} // namespace

std::string f_E2BHinweisText(int Seite, int n) {
    const int basis = HinweisBasis(Seite);
    return basis > 0 ? f_MeldungsText(basis + n) : std::string();
}

// A list page without a case here, such as 78, gives an empty text.
std::string f_E2BElementText(int Seite, int Nr) {
    std::string text;
    switch (Seite) {
    case 46:
        P_AufstellraumText(Nr, text);
        break;
    case 57:
        P_WerzSatzText(Nr, text);
        break;
    case 80:
        text = f_VManZeilenText(f_AKIndexVerb(Nr));
        break;
    case 88:
        text = f_VGeoZeilenText(f_AKIndexVerb(Nr));
        break;
    case 94:
        text = f_KnotenSatzText(Nr);
        break;
    case 96:
        text = P_SchornsteinSatzText(Nr);
        break;
    case 105:
        text = P_SchornsteinGeoText(Nr);
        break;
    default:
        break;
    }
    return text;
}

bool f_E2BZuordnungBestaetigt(int Seite) {
    const int aktuell = f_AktuellerE2BSatz();
    // The tidy drops what names no element of the list; say so rather than let it vanish.
    const std::string fremd = f_E2BFremdeZeichen(Seite, aktuell);
    // This is a notice only and does not stop the change. It is left out while the grid writes
    // back, as those characters come from the list itself.
    if (!UeberHaken && !fremd.empty() && MeldungenAktiv)
        f_MeldungNrZeigen(MeldungWarnung, AktDatenForm ? AktDatenForm->Caption() : std::string(), 20177, {fremd});
    const std::vector<int> weg = f_E2BSaetzeDieWegfielen(Seite, aktuell);
    // True accepts the change. No question is asked when the grid is writing, when no record would
    // disappear or when messages are switched off.
    if (UeberHaken || weg.empty() || !MeldungenAktiv) return true;
    // Named as their record fields show them: by their elements.
    std::string nummern;
    for (int r : weg)
        if (const TE2BVar* satz = f_E2BSatzDerSeite(Seite, r)) nummern += (nummern.empty() ? "" : ", ") + satz->Text;
    const std::string titel = AktDatenForm ? AktDatenForm->Caption() : std::string();
    if (f_MeldungNrFrage(MeldungAchtung, titel, 20179, {nummern})) return true;
    // On refusal the record gets back the text it had before the edit; the caller learns of it
    // through false.
    if (TE2BVar* satz = f_E2BSatzDerSeite(Seite, aktuell)) satz->Text = AlterWert.Text;
    return false;
}

void P_E2BHakenGeaendert() {
    E2BZuordnungGeaendert = true;
}

void P_E2BAlleZuordnen() {
    const long l = static_cast<long>(P_E2BAuswahlText().size());
    // Limited by both the number of elements and the number of boxes.
    for (long k = 1; k <= std::min(l, E2BHaken.High); ++k)
        E2BHaken[k].Wert = 2;
    Neuaufbau();
}

void P_E2BAlleAusserLetztemZuordnen() {
    const long l = std::min(static_cast<long>(P_E2BAuswahlText().size()), E2BHaken.High);
    // With four elements boxes 1 to 3 are ticked and the fourth is cleared explicitly, because it
    // may have been ticked before. The button appears from three elements on, so at least two
    // remain.
    for (long k = 1; k < l; ++k)
        E2BHaken[k].Wert = 2;
    if (l >= 1) E2BHaken[l].Wert = 1;
    Neuaufbau();
}

void P_E2BHilfeZeigen() {
    FensterDienste().HilfeZeigen(860, Einzahl(2365), true);
}

void P_SeiteE2BZuordnung(TzqForm* form) {
    const int liste = ListenSeite();
    std::string alle = P_E2BAuswahlText();
    std::int32_t spalte = 2;
    // Two more rows for each further ten elements: 25 give 24 / 10 * 2 + 10 = 14. An empty text
    // counts as one element, since 0 - 1 would wrap around in the unsigned type.
    const auto zeilen = static_cast<std::int32_t>((std::max<std::size_t>(alle.size(), 1) - 1) / 10 * 2 + 10);
    P_SeitenRahmen(form, 13, -1, 42, zeilen, spalte, true);
    SeitenTitel = f_TextMehrzahl(Tst[2365]);

    if (E2BZuordnungGeaendert) {
        // Cleared before writing, so that a build of this page set off on the way does not write a
        // second time.
        E2BZuordnungGeaendert = false;
        Zurueckschreiben(liste, alle);
        // Read again, because the change reaction and the rebuilt list may have altered the
        // elements on offer.
        alle = P_E2BAuswahlText();
    }

    const TMV* fokus = FokusFeld();
    const std::string satz = fokus ? fokus->Daten.Als<TE2BVar>()->Text : std::string();
    const long l = std::min(static_cast<long>(alle.size()), E2BHaken.High);
    // The ticks are taken from the record, not kept from the user's input, so a refused selection
    // returns to the stored one. A record "AC" among "ABCD" gives 2, 1, 2, 1.
    for (long k = 1; k <= l; ++k)
        E2BHaken[k] = {'C', 0, satz.find(alle[static_cast<std::size_t>(k - 1)]) != std::string::npos ? 2 : 1};
    SeitenTitel = f_TextMehrzahl(Tst[2365]);
    if (f_SeiteDefiniert(liste)) AblaTab[Seite].Modus = AblaTab[liste].Modus;

    const int a = f_AktuellerE2BSatz(), b = f_E2BLetzterSatz();
    std::int32_t zeile = f_ZeilenHoehe();
    std::int32_t x = 0;
    P_NaviButtonsVormerken(form, zeile + 12, x);
    P_SetzeButton(form, zeile + 8, x, "SB_Info", Einzahl(996), P_E2BHilfeZeigen, 0, 0, 0, true, 0, false, 25, 25);

    // Without a current record, or with fewer than two elements, there is nothing to distribute
    // and the page ends with a short text.
    if (b < a || l < 2) {
        P_LeerTextFeld(form, zeile, spalte, true);
        zeile += 8;
        P_Text(form, zeile, 2, Einzahl(138), true, 0);
        return;
    }

    // The grid: each element's code over its check box, sixteen to a row (pixel columns).
    const std::int32_t oben = zeile;
    for (long k = 1; k <= l; ++k) {
        const long j = k - 1;
        // The 18th element has j = 17: second row, second column, so 44 pixels from the left and
        // 36 below the first row.
        const std::int32_t links = 24 + 20 * static_cast<std::int32_t>(j % 16);
        std::int32_t top = oben + 36 * static_cast<std::int32_t>(j / 16);
        P_TextAnZeile(form, top, links + 4, std::string(1, alle[static_cast<std::size_t>(j)]), true, 0);
        top += 14;
        P_CheckFeld(form, top, 1000000 + links, "0.0", "", &E2BHaken[k], {862}, P_E2BHakenGeaendert, {}, {}, "",
                    "", 0, "", true, 0);
        zeile = top;
    }
    P_NaechsteZeile(zeile);
    P_Trennlinie(form, zeile, 1, true);

    // A record with fewer than two elements gets hint 1, any larger one hint 0.
    P_TextMitNummer(form, zeile, 2, f_E2BHinweisText(liste, satz.size() < 2 ? 1 : 0), a, true, 0);
    P_HalbeZeile(zeile);
    P_TextMitNummer(form, zeile, 5, f_E2BElementText(liste, a), a, true, 0);

    // The button is pointless for two elements or fewer, or when the record already has them all.
    // List 105 keeps it in the latter case, as its button leaves out the last element.
    if (l <= 2 || (satz == alle && liste != 105)) return;
    P_Trennlinie(form, zeile, 1, true);
    const bool ohneLetzten = liste == 105;
    P_SetzeButton(form, zeile - 4, f_SpaltenPixel(2), "SB_E2BZuord", Einzahl(2365),
                  ohneLetzten ? P_E2BAlleAusserLetztemZuordnen : P_E2BAlleZuordnen, 0, 0, 0, true, 0, false, 25, 25);
    P_Text(form, zeile, 5, Einzahl(ohneLetzten ? 151 : 154) + ": " + f_E2BHinweisText(liste, 2), true, 0);
}

// The flag is cleared too, or the next build would write the emptied boxes back as a selection.
void P_E2BHakenZuruecksetzen() {
    E2BHaken.fill({'C', 0, 1});
    E2BZuordnungGeaendert = false;
}

void P_ZuordnungsSeiteRegistrieren() {
    P_SeitenAufbauRegistrieren(Seite, P_SeiteE2BZuordnung);
}

} // namespace ofenix
