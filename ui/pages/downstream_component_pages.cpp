/*
 * Builds page 78, which lists the records with their element fields, and page 79, which edits the
 * manufacturer, type and two Zeta values of one record. The builder of page 79 first settles
 * `AktWakSatz`; `W()` and the product reactions then work on that record until the next build.
 * Those reactions read the shared selection record `AuswRec`, so they have to run while it still
 * holds the entry just chosen. Product changes and confirmed assignments end by withdrawing the
 * calculated result.
 */
#include "ui/pages/assignment_page.h"
#include "ui/pages/downstream_component_pages.h"

#include "calc/calc_state.h"
#include "common/messages.h"
#include "common/text_assembly.h"
#include "common/text_helpers.h"
#include "common/terminology.h"
#include "common/text_table.h"
#include "model/element_assignment.h"
#include "model/project_record.h"
#include "model/value_texts.h"
#include "ui/data/selection_lists.h"
#include "ui/framework/base_form.h"
#include "ui/framework/field_placement.h"
#include "ui/framework/layout_kit.h"
#include "ui/framework/page_state.h"
#include "ui/framework/page_table.h"
#include "ui/framework/window_placement.h"
#include "ui/pages/page_services.h"

#include <algorithm>
#include <limits>
#include <span>
#include <string>

namespace ofenix {

namespace {

constexpr std::int32_t Groesste = std::numeric_limits<std::int32_t>::max();

std::string Einzahl(int eintrag) {
    return f_TextEinzahl(Tst[eintrag]);
}

// The record of the element the page shows; 1 when none holds it.
int AktWakSatz = 1;

int WakSatzDerSeite() {
    const auto& liste = EDaten->E2B.WAKES;
    const int r = f_E2BSatzIndex(SeitenArg1 >= 0 ? SeitenArg1 : -1, std::span<const TE2BVar>(liste.data(), liste.Count));
    // The limit of 30 matches the list page. An index outside it falls back to 1, so `W()` never
    // indexes with a failed search result.
    AktWakSatz = r >= 1 && r <= 30 ? r : 1;
    return AktWakSatz;
}

// The index is read at each call. The info buttons use this instead of keeping a reference from
// the time the page was built.
TWAKE& W() {
    return EDaten->WAKE[AktWakSatz];
}

void InfoKnopf(TzqForm* form, std::int32_t zeile, const TRueckruf& reaktion) {
    P_SetzeButton(form, zeile - 4, 0, "SB_Info", Einzahl(996), reaktion, 0, 0, 0, true, 0, false, 25, 25);
}

} // namespace

std::string f_WakText(int Nr) {
    if (!EDaten->WAKE.InRange(Nr)) return {};
    const TWAKE& w = EDaten->WAKE[Nr];
    // A value of 1 means that no component is present. Otherwise the text holds manufacturer and
    // type, then Zeta[2] and Zeta[1] on lines of their own, in the order of the fields on page 79.
    if (w.Vorh.Wert == 1) return f_TextKeinWert();
    return f_Verkette({w.Hersteller.Text, " ", w.Typ.Text, "\r\n", Einzahl(2294), " ", f_MesswertMitEinheit(w.Zeta[2]),
                       "\r\n", Einzahl(2293), " ", f_MesswertMitEinheit(w.Zeta[1])});
}

void P_WakZuordnungGeaendert() {
    // Without the confirmation neither the clean-up of the other records nor the withdrawal of the
    // result takes place.
    if (!f_E2BZuordnungBestaetigt(78)) return;
    P_E2BZuordnungAufraeumen(78, f_AktuellerE2BSatz());
    P_ErgebnisVerwerfen();
}

void P_WakHerstellerGeaendert() {
    TWAKE& w = W();
    w.HerstInfo.Text.clear();
    w.TypInfo.Text.clear();
    w.TypZusInfo.Text.clear();
    // The entry -1 empties the choice: it is stored as 0, and manufacturer and type lose their
    // texts.
    if (w.Hersteller.Nr == -1) {
        w.Hersteller.Nr = 0;
        w.Hersteller.Text.clear();
        w.Typ.Nr = 0;
        w.Typ.Text.clear();
    } else {
        // A catalogue type belongs to the former manufacturer, so its number is dropped in any
        // case. Its text goes only when the new manufacturer is from the catalogue; beside a typed
        // manufacturer (number 0) it stays as a free text.
        w.Typ.Nr = 0;
        if (w.Hersteller.Nr > 0) w.Typ.Text.clear();
    }
    if (w.Hersteller.Nr > 0) w.HerstInfo.Text = AuswRec.Rest;
    P_ErgebnisVerwerfen();
}

void P_WakTypGeaendert() {
    TWAKE& w = W();
    w.TypInfo.Text.clear();
    w.TypZusInfo.Text.clear();
    // Turned into 0 before the next test, so the emptied choice takes nothing from `AuswRec`.
    if (w.Typ.Nr == -1) {
        w.Typ.Nr = 0;
        w.Typ.Text.clear();
    }
    if (w.Typ.Nr > 0) {
        w.TypInfo.Text = AuswRec.Rest;
        w.TypZusInfo.Text = EingabeSeitenDienste().TextVerweiseAufloesen(AuswRec.Info, 0);
        // The marked remark is taken from a copy, so `TypZusInfo` keeps the resolved text as it
        // was.
        std::string text = w.TypZusInfo.Text, markiert;
        P_HoleMarkiertenText(text, markiert);
        if (!markiert.empty())
            f_MeldungNrZeigen(MeldungOK, f_Verkette({w.Hersteller.Text, " ", w.Typ.Text}), 15100, {markiert});
    }
    P_ErgebnisVerwerfen();
}

void P_SeiteWakListe(TzqForm* form) {
    std::int32_t spalte = 3;
    P_SeitenRahmen(form, -1, -1, -1, -1, spalte, true);
    std::int32_t zeile = f_ZeilenHoehe();
    std::int32_t x = 0;
    P_NaviButtonsVormerken(form, zeile, x);
    P_KopfZeile(form, zeile, Einzahl(2240), Einzahl(46));
    TE2B& z = EDaten->E2B;
    const int anzahl = std::min<int>(z.WAKEN, 30);
    for (int i = 1; i <= anzahl; ++i) {
        const std::int32_t anfang = zeile;
        std::int32_t feldZeile = anfang, textZeile = anfang;
        // Column 3 as on the other element lists: the frame has moved spalte past its buttons,
        // where the field and its button covered the description at column 14.
        P_ElementFeld(form, feldZeile, 3, "3.8", Tst[1468], &z.WAKES[i], {2820}, P_WakZuordnungGeaendert, {}, 79,
                      true, i, "");
        P_TextMitNummer(form, textZeile, 14, f_WakText(i), i, true, 0);
        // The next record starts below the longer of field and text, but at least 72 pixels on:
        // from 40, a text ending at 90 leads to 112 and one ending at 130 leads to 130.
        zeile = std::max({anfang + 72, feldZeile, textZeile});
    }
}

void P_SeiteWak(TzqForm* form) {
    // Must precede the first `W()`, which would otherwise give the record of the page shown
    // before.
    WakSatzDerSeite();
    std::int32_t spalte = 16;
    P_SeitenRahmen(form, -1, -1, -1, -1, spalte, true);
    std::int32_t zeile = f_ZeilenHoehe();
    std::int32_t x = 0;
    P_NaviButtonsVormerken(form, zeile, x);
    SeitenTitel = f_TextMehrzahl(Tst[46]);
    TWAKE& w = W();
    P_CheckFeld(form, zeile, spalte, "N.C", f_TextMitFragezeichen(Einzahl(2168)), &w.Vorh, {5010},
                P_FeldErgebnisVerwerfen, {}, {}, "", "", 0, "", true, 0);
    P_Trennlinie(form, zeile, 1, true);
    // Without a component the page ends after its check box.
    if (w.Vorh.Wert != 2) return;

    P_HalbeZeile(zeile);
    // The selection field moves `zeile` on; the info button needs the row where the field began.
    const std::int32_t herstellerZeile = zeile;
    P_AuswahlFeld(form, zeile, spalte, "N.X1", Tst[929], &w.Hersteller, -1, Groesste, {5020}, {100000},
                  P_WakHerstellerGeaendert, EingabeSeitenDienste().HerstellerListeFuellen, {}, "", "", 0, "K", true,
                  {}, 0, false);
    if (w.Hersteller.Nr > 0)
        InfoKnopf(form, herstellerZeile,
                  [] { EingabeSeitenDienste().ProduktInfoZeigen(W().HerstInfo.Text, W().HerstZusInfo.Text); });
    const std::int32_t typZeile = zeile;
    // The type list is chosen by manufacturer: number 12 reads list 300012, and a negative number
    // counts as 0. The two Zeta values are linked as targets of the selection, in the order [2],
    // [1].
    P_AuswahlFeld(form, zeile, spalte, "N.X1", Tst[2042], &w.Typ, -1, Groesste, {5030},
                  {300000 + std::max(0, w.Hersteller.Nr)}, P_WakTypGeaendert, {}, {}, "", "", 0, "", true,
                  {&w.Zeta[2], &w.Zeta[1]}, 0, false);
    if (w.Typ.Nr > 0 && !w.TypInfo.Text.empty())
        InfoKnopf(form, typZeile, [] { EingabeSeitenDienste().ElementInfoZeigen(622, W().TypInfo.Text); });
    // Without a catalogue type both flags are reset before the fields below are built from them.
    if (w.Typ.Nr <= 0) w.Zeta[1].Status = w.Zeta[2].Status = 0;
    P_HalbeZeile(zeile);
    P_ZahlFeld(form, zeile, spalte, "N.R.E", Tst[2294], &w.Zeta[2], 0, 10, 0, 100, {5042}, {8624},
               P_FeldErgebnisVerwerfen, {}, {}, "", "", 0, "", true, {}, 0, false);
    P_ZahlFeld(form, zeile, spalte, "N.R.E", Tst[2293], &w.Zeta[1], 50, 100, 0, 1000, {5040}, {8624},
               P_FeldErgebnisVerwerfen, {}, {}, "", "", 0, "", true, {}, 0, false);
}

void P_WakSeitenRegistrieren() {
    P_SeitenAufbauRegistrieren(78, P_SeiteWakListe);
    P_SeitenAufbauRegistrieren(79, P_SeiteWak);
}

} // namespace ofenix
