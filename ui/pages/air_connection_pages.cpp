/*
 * Builds pages 46 and 47 and reacts to changes in their fields. A builder works down the page: the
 * row position is handed from call to call and moved on, so the order of the calls is the order on
 * the screen. The fields are bound by pointer to the project record EDaten, and page 47 also
 * writes defaults and corrections into that record before it binds them. The change reactions
 * discard the calculated results that rested on the old input.
 */
#include "ui/pages/assignment_page.h"
#include "ui/pages/air_connection_pages.h"

#include "calc/calc_state.h"
#include "common/messages.h"
#include "common/page_layout.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_table.h"
#include "components/air_openings.h"
#include "components/combustion_air.h"
#include "components/input_page_rules.h"
#include "model/category_texts.h"
#include "model/element_assignment.h"
#include "model/project_record.h"
#include "model/room_air_texts.h"
#include "ui/data/selection_lists.h"
#include "ui/framework/base_form.h"
#include "ui/framework/field_placement.h"
#include "ui/framework/layout_kit.h"
#include "ui/framework/page_state.h"
#include "ui/framework/page_table.h"
#include "ui/framework/window_placement.h"
#include "ui/pages/installation_room_page.h"

#include <algorithm>
#include <limits>

namespace ofenix {

namespace {

constexpr std::int32_t GroessteZahl = std::numeric_limits<std::int32_t>::max();

std::string Einzahl(int eintrag) {
    return f_TextEinzahl(Tst[eintrag]);
}

// An index outside the record falls back to room 1, so that the page builder has a record to bind
// its fields to.
int Aufstellraum() {
    const int l = f_AktuellerAufstellraum();
    return EDaten->LvbE.InRange(l) ? l : 1;
}

// A kind not chosen yet becomes the own opening.
void EigeneOeffnung(TAuswahl& art, std::int32_t liste) {
    // Only -1 counts as not chosen; a kind already picked stays. The text is looked up after the
    // number is set, because it has to match the new number.
    if (art.Nr != -1) return;
    art.Nr = 2;
    art.Text = f_AuswahlText(art, {liste});
}

} // namespace

// The text is cleared first, so a record without a valid room leaves it empty instead of keeping
// the caller's former content.
void P_AufstellraumText(int i, std::string& text) {
    text.clear();
    const int a = f_RaumNrAusSatz(i);
    if (!EDaten->LvbE.InRange(a)) return;
    const TLvbE& lvb = EDaten->LvbE[a];
    text = f_AuswahlText(lvb.LvbKategorie, {11010});
    if (f_NutzungseinheitAngegeben(a)) {
        // The unit line reads "unit (user) room kind"; the brackets appear only when a user is
        // entered.
        std::string einheit = f_AuswahlText(lvb.Nutzungseinheit, {11020});
        if (!lvb.Nutzer.Text.empty()) einheit += " (" + lvb.Nutzer.Text + ")";
        einheit += " " + f_AuswahlText(lvb.RaumE[1].RBezE, {11040 + RaumArtListe});
        text = f_Verkette({text, "\r\n", einheit});
    }
    text = f_Verkette({text, "\r\n", Einzahl(2345) + ": " + f_RaumLuftText(a)});
    text = f_Verkette({text, "\r\n", Einzahl(69) + ": " + f_RaumLuftText2(a)});
}

void P_LuftZuordnungGeaendert() {
    P_RaumErgebnisVerwerfen(f_AktuellerAufstellraum());
    P_ErgebnisVerwerfen();
}

void P_RaumZuordnungGeaendert() {
    // Without the confirmation neither the check of the assignment nor the discarding of results
    // runs.
    if (!f_E2BZuordnungBestaetigt(46)) return;
    P_RaumZuordnungPruefen(f_AktuellerE2BSatz(), true);
    P_LuftZuordnungGeaendert();
}

void P_RaumArtGeaendert() {
    P_NachbarraumNamenSetzen(Aufstellraum());
    P_LuftZuordnungGeaendert();
}

void P_SeiteAufstellraeume(TzqForm* form) {
    std::int32_t spalte = 3;
    P_SeitenRahmen(form, -1, -1, -1, -1, spalte, true);
    std::int32_t zeile = f_ZeilenHoehe();
    std::int32_t x = 0;
    P_NaviButtonsVormerken(form, zeile, x);
    P_KopfZeile(form, zeile, f_TextMehrzahl(Tst[2240]), Einzahl(1490));
    for (int i = 1; i <= f_AnzahlAufstellraeume(); ++i) {
        P_MuendungVbrErsteWahl(i, 1);
        const std::int32_t anfang = zeile;
        P_ElementFeld(form, zeile, 3, "3.8", Tst[1468], &EDaten->E2B.WARaumES[i], {2830},
                      P_RaumZuordnungGeaendert, {}, 47, true, i, "");
        // The description starts on the same row as the field and counts its own rows, so the two
        // stand side by side.
        std::int32_t textZeile = anfang;
        std::string text;
        P_AufstellraumText(i, text);
        P_TextMitNummer(form, textZeile, 14, text, i, true, 0);
        // The next room starts below the taller of field and description, but at least four row
        // steps down: ends after 2 and 3 steps give 4, ends after 2 and 5 give 5.
        zeile = std::max({zeile, textZeile, anfang + 4 * ZeilenSchritt});
    }
}

void P_SeiteRaumLuft(TzqForm* form) {
    const int a = Aufstellraum();
    TLvbE& lvb = EDaten->LvbE[a];
    TRaumE& raum = lvb.RaumE[1];
    std::int32_t spalte = 16;
    P_SeitenRahmen(form, -1, -1, -1, -1, spalte, true);
    std::int32_t zeile = f_ZeilenHoehe();
    std::int32_t x = 0;
    P_NaviButtonsVormerken(form, zeile, x);
    SeitenTitel = f_SystemTitelText(a);

    // An exhaust kind without a supply kind is taken back and a message prepared. This has to run
    // before the defaults for category 2 below, which fill the supply kind and would hide the
    // mismatch.
    if (raum.RZulArtE.Nr == -1 && raum.RAblArtE.Nr != -1) {
        raum.RAblArtE.Nr = -1;
        P_MeldungNrVorbereiten(MeldungAchtung, "", 22060, {f_WortImSatz(Einzahl(69))});
    }
    P_MuendungVbrErsteWahl(a, 1);

    P_AuswahlFeld(form, zeile, spalte, "N.X2", Tst[1040], &lvb.LvbKategorie, 1, GroessteZahl, {11010},
                  {11010}, P_LuftZuordnungGeaendert, {}, {}, "", "", 0, "", true, {}, 0, false);
    P_Trennlinie(form, zeile, 1, true);
    P_HalbeZeile(zeile);

    const bool heizraum = lvb.LvbKategorie.Nr == 2;
    if (heizraum) {
        // Has to stand before the next line, which ends the unchosen state. On later builds the
        // supply kind is set, so a value changed by the user is kept.
        if (raum.RZulArtE.Nr == -1) lvb.MitPLBer.Wert = 1;
        EigeneOeffnung(raum.RZulArtE, 11110);
        EigeneOeffnung(raum.RAblArtE, 11140);
    } else {
        P_CheckFeld(form, zeile, spalte, "N.X1", Tst[722], &raum.xRFenVorhE, {11100},
                    P_LuftZuordnungGeaendert, {}, {}, "", "", 0, "", true, 0);
        P_KleinerAbstand(zeile);
    }

    P_AuswahlFeld(form, zeile, spalte, "N.X1", Tst[2345], &raum.RZulArtE, -1, GroessteZahl, {11110}, {11110},
                  P_LuftZuordnungGeaendert, {}, {}, "", "", 0, "A", true, {}, 0, false);
    P_AuswahlFeld(form, zeile, spalte, "N.X1", Tst[69], &raum.RAblArtE, -1, GroessteZahl, {11140}, {11140},
                  P_LuftZuordnungGeaendert, {}, {}, "", "", 0, "A", true, {}, 0, false);
    P_Trennlinie(form, zeile, 1, true);

    if (f_ProjektLuftOption()) {
        P_HalbeZeile(zeile);
        // No appliance or one gives message 40310, two or more give 40312; 40314 follows in both
        // cases.
        const std::string hinweis =
            f_MeldungsText(f_AnzahlFeuerImRaum(a) < 2 ? 40310 : 40312) + " " + f_MeldungsText(40314);
        P_Text(form, zeile, spalte, hinweis, true, 0);
    }
    if (f_ProjektLuftOptionArt())
        P_FunktionsZeile(form, zeile, spalte, "N.X1", Tst[512], {11146}, {}, {}, 54, -1, -1, -1, {},
                         f_OeffnungText(3, a, 1, true, 1), true, 0);

    if (f_RaumObereOeffnungZaehlt(a)) {
        // Called for its effect on the room's data; the return value is not used. It runs before
        // the field below is built.
        f_ZulDruckdifferenzRaum(a);
        P_CheckFeld(form, zeile, spalte, "N.C", f_Text1568Oder1588(), &lvb.MitPLBer, {11120},
                    P_LuftZuordnungGeaendert, {}, {}, "", "", 0, "", true, 0);
        P_HalbeZeile(zeile);
        if (f_RaumObereOeffnungAktiv(a)) {
            // The status is set before the call, so that the call already works with it.
            lvb.dPLBasis.Status = 3;
            f_ZulDruckdifferenzRaum(a);
            P_LinkerText(form, zeile, spalte, Einzahl(494), true, 0);
            P_FunktionsZeile(form, zeile, spalte, "N.X", f_OeffnungArtText(1, a, 1), {11122}, {}, {}, 48, -1,
                             -1, -1, &raum.RZulArtE, f_OeffnungText(1, a, 1, true, 1), raum.RZulArtE.Nr >= 0,
                             0);
        }
    }
    // Only in this case is the pressure difference an input field, and its status is left alone;
    // otherwise status 3 is set again and the value worked out anew.
    if (f_RaumOhneObereOeffnung(a)) {
        f_ZulDruckdifferenzRaum(a);
        P_ZahlFeld(form, zeile, spalte, "N.R.E", Tst[2085], &lvb.dPLBasis, 0, 4, 0, 100, {11180}, {11180},
                   P_LuftZuordnungGeaendert, {}, {}, "", "", 0, "", true, {}, 0, false);
        P_NaechsteZeile(zeile);
    } else {
        lvb.dPLBasis.Status = 3;
        f_ZulDruckdifferenzRaum(a);
    }

    zeile = f_BlockOben(form ? form->InnenHoehe : 0, zeile, 9);
    if (heizraum) return;

    P_Trennlinie(form, zeile, 1, true);
    // A copy of the row, so that the bold heading does not move the check field below it.
    std::int32_t links = zeile;
    P_FetterLinkerText(form, links, spalte, Einzahl(1490), true);
    P_CheckFeld(form, zeile, spalte, "0.X1", Einzahl(1490) + " - " + Einzahl(494), &lvb.NutzEinhAngegeben,
                {11022}, P_LuftZuordnungGeaendert, {}, {}, "", "", 0, Einzahl(494) + "~" + Einzahl(494), true,
                0);
    // The usage unit's fields are built for value 2 alone; any other value ends the page here.
    if (lvb.NutzEinhAngegeben.Wert != 2) return;

    P_HalbeZeile(zeile);
    P_Text(form, zeile, spalte, f_MeldungsText(40320), true, 0);
    P_HalbeZeile(zeile);
    P_AuswahlFeld(form, zeile, spalte, "N.X1", Tst[1490], &lvb.Nutzungseinheit, -1, GroessteZahl, {11020},
                  {11020}, {}, {}, {}, "", "", 0, "", true, {}, 0, false);
    P_TextFeld(form, zeile, spalte, "N.X1", Tst[1489], &lvb.Nutzer, {11030}, {}, {}, {}, "", "", 0, true, 0);
    // The second list number follows the switchable room kind list: RaumArtListe 1 gives 11041.
    // The description on page 46 uses the same sum, so both show the same wording.
    P_AuswahlFeld(form, zeile, spalte, "N.X1", Tst[1680], &raum.RBezE, -1, GroessteZahl, {11041},
                  {11040 + RaumArtListe}, P_RaumArtGeaendert, {}, P_RaumArtListeWechseln, Tst[1681],
                  f_ZustandsSymbol(RaumArtListe, 0, 1), 0, "A", true, {}, 0, false);
}

void P_RaumLuftSeitenRegistrieren() {
    P_SeitenAufbauRegistrieren(46, P_SeiteAufstellraeume);
    P_SeitenAufbauRegistrieren(47, P_SeiteRaumLuft);
}

} // namespace ofenix
