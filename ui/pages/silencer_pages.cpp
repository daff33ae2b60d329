/*
 * Builds the input pages of silencer 1 and reacts to changes of its fields. One page places the
 * switch, the installation place and the section, the other two show the silencer of a single
 * geometry record, and they all end in the same group of product rows, which also holds the loss
 * values and the extensions. Rows and reactions work directly on the project record, so building a
 * page also corrects or presets stored values. The reactions to a chosen manufacturer or type read
 * the details of the selection from the global `AuswRec`, so they must run while it still holds
 * that selection.
 */
#include "ui/pages/silencer_pages.h"

#include "calc/calc_state.h"
#include "common/messages.h"
#include "common/page_layout.h"
#include "common/text_assembly.h"
#include "common/text_helpers.h"
#include "common/terminology.h"
#include "common/text_table.h"
#include "components/input_page_rules.h"
#include "components/section_lengths.h"
#include "model/designations.h"
#include "model/element_assignment.h"
#include "model/element_numbering.h"
#include "model/project_record.h"
#include "ui/data/selection_lists.h"
#include "ui/framework/base_form.h"
#include "ui/framework/design.h"
#include "ui/framework/field_placement.h"
#include "ui/framework/layout_kit.h"
#include "ui/framework/page_display.h"
#include "ui/framework/page_state.h"
#include "ui/framework/page_table.h"
#include "ui/framework/value_field.h"
#include "ui/framework/value_commit.h"
#include "ui/framework/window_placement.h"
#include "ui/pages/page_services.h"
#include "ui/pages/picture_panels.h"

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
std::string Mehrzahl(int eintrag) {
    return f_TextMehrzahl(Tst[eintrag]);
}

TKonzepE& K() {
    return EDaten->KonzepE;
}
// Fetches the record through `EDaten` at each call. The captureless button handlers rely on this:
// they read the values as they stand at the click, not as they were when the page was built.
TASD& A() {
    return EDaten->KonzepE.ASD[1];
}

void Verwerfen() {
    P_AlleErgebnisseVerwerfen();
}

// `zeile` must be the row saved before the field was placed, because placing a field moves the
// caller's row on.
void InfoKnopf(TzqForm* form, std::int32_t zeile, const TRueckruf& reaktion) {
    P_SetzeButton(form, zeile - 4, 0, "SB_Info", Einzahl(996), reaktion, 0, 0, 0, true, 0, false, 25, 25);
}

// The marked part of a catalogue text, shown under the product's name.
void MarkiertenTextZeigen(std::string text) {
    std::string markiert;
    P_HoleMarkiertenText(text, markiert);
    if (!markiert.empty())
        f_MeldungNrZeigen(MeldungOK, f_Verkette({A().Hersteller.Text, " ", A().Typ.Text}), 15100, {markiert});
}

// The loss field: coefficient or pressure loss by the input mode of silencer 1; a value not
// taken from the catalogue offers the switch between the two.
void VerlustFeld(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, TRealWert& zeta, TRealWert& dP,
                 bool erweiterung) {
    // The extensions read the mode of the silencer too, so its loss and theirs switch between
    // coefficient and pressure loss together.
    const bool alsZeta = A().AlterZetaDP.Nr == 1;
    TRealWert& gezeigt = alsZeta ? zeta : dP;
    // Bit 0 of `Status` marks a catalogue value: with status 1 or 3 the button, its hint and its
    // symbol are left out, with 0 or 2 they are offered.
    const bool frei = (gezeigt.Status & 1) == 0;
    const TRueckruf knopf = frei ? TRueckruf(P_AsdZetaDpUmschalten) : TRueckruf{};
    const std::string hinweis = frei ? Einzahl(2077) : "", symbol = frei ? f_ZustandsSymbol(A().AlterZetaDP.Nr, 1, 2) : "";
    if (alsZeta)
        P_ZahlFeld(form, zeile, spalte, "N.R.E", Tst[2292], &zeta, 0, 10, 0, 100, {erweiterung ? 4572 : 4520},
                   {8624}, Verwerfen, {}, knopf, hinweis, symbol, 0, "", true, {}, 0, false);
    else
        P_ZahlFeld(form, zeile, spalte, "N.R.E", Tst[2298], &dP, 0, erweiterung ? 30 : 100, 0,
                   erweiterung ? 1000 : 10000, {erweiterung ? 4573 : 4522}, {6260}, Verwerfen, {}, knopf, hinweis,
                   symbol, 0, "", true, {}, 0, false);
}

} // namespace

// Three cases by the number. -1 (selection removed) clears the manufacturer and all types with
// their names and becomes 0. 0 drops the type numbers but keeps the names as free text. A
// catalogue manufacturer drops numbers and names, since the types belonged to another list.
void P_AsdHerstellerGeaendert() {
    TASD& a = A();
    a.HerstInfo.Text.clear();
    a.TypInfo.Text.clear();
    a.TypZusInfo.Text.clear();
    if (a.Hersteller.Nr == -1) {
        a.Hersteller.Nr = 0;
        a.Hersteller.Text.clear();
        a.Typ.Nr = 0;
        a.Typ.Text.clear();
        for (TASDErweiterung& e : a.Erweiterung) {
            e.Typ.Nr = 0;
            e.Typ.Text.clear();
        }
    } else {
        a.Typ.Nr = 0;
        for (TASDErweiterung& e : a.Erweiterung)
            e.Typ.Nr = 0;
        if (a.Hersteller.Nr != 0) {
            a.Typ.Text.clear();
            for (TASDErweiterung& e : a.Erweiterung)
                e.Typ.Text.clear();
        }
    }
    if (a.Hersteller.Nr > 0) {
        // The raw catalogue text is kept beside the one with resolved references because the info
        // button hands over both.
        a.HerstInfo.Text = AuswRec.Info;
        a.HerstZusInfo.Text = EingabeSeitenDienste().TextVerweiseAufloesen(AuswRec.Info, 0);
        MarkiertenTextZeigen(a.HerstZusInfo.Text);
    }
    Verwerfen();
}

// Any change of the type also drops the extensions, numbers and names alike, so they have to be
// chosen again afterwards. A removed selection (-1) becomes 0 first and therefore skips the
// catalogue texts.
void P_AsdTypGeaendert() {
    TASD& a = A();
    a.TypInfo.Text.clear();
    a.TypZusInfo.Text.clear();
    if (a.Typ.Nr == -1) {
        a.Typ.Nr = 0;
        a.Typ.Text.clear();
    }
    if (a.Typ.Nr > 0) {
        a.TypInfo.Text = AuswRec.Info;
        a.TypZusInfo.Text = EingabeSeitenDienste().TextVerweiseAufloesen(AuswRec.Info, 1);
        MarkiertenTextZeigen(a.TypZusInfo.Text);
    }
    for (TASDErweiterung& e : a.Erweiterung) {
        e.Typ.Nr = 0;
        e.Typ.Text.clear();
    }
    Verwerfen();
}

void P_AsdEinbauOrtGeaendert() {
    // The product list depends on the place: a type chosen for the other place is dropped.
    if (NeuerWert.Zahl != AlterWert.Zahl && A().Typ.Nr > 0) {
        // -1 makes the type reaction treat the type as removed. With the old positive number it
        // would keep the type and take over `AuswRec.Info`, which no longer belongs to a type
        // selection. A type entered only by name (number 0) stays.
        A().Typ.Nr = -1;
        P_AsdTypGeaendert();
    }
    Verwerfen();
}

void P_AsdZetaDpUmschalten() {
    // Swaps 1 and 2 (3 - 1 = 2, 3 - 2 = 1). This needs a mode of 1 or 2, which `P_AsdFelder`
    // ensures before it places the button.
    A().AlterZetaDP.Nr = 3 - A().AlterZetaDP.Nr;
    P_SeiteAktualisieren(false, nullptr);
}

void P_AsdFelder(TzqForm* form, std::int32_t& zeile, std::int32_t spalte) {
    TASD& a = A();
    // The place decides which products are offered: manufacturers "D" and types "V" in a
    // connecting piece, otherwise "M" and "S".
    const bool verbindung = f_AsdImVerbindungsstueck(1);
    const std::string herstellerFilter = verbindung ? "D" : "M", typFilter = verbindung ? "V" : "S";

    const std::int32_t herstellerZeile = zeile;
    P_AuswahlFeld(form, zeile, spalte, "N.X1", Tst[929], &a.Hersteller, -1, Groesste, {4510}, {100000},
                  P_AsdHerstellerGeaendert, EingabeSeitenDienste().HerstellerListeFuellen, {}, "", "", 0,
                  herstellerFilter, true, {}, 0, false);
    if (a.Hersteller.Nr > 0)
        InfoKnopf(form, herstellerZeile,
                  [] { EingabeSeitenDienste().ProduktInfoZeigen(A().HerstInfo.Text, A().HerstZusInfo.Text); });
    const std::int32_t typZeile = zeile;
    // The position in this array is the catalogue column, so the order must not change. `LeerText`
    // only fills a column that is not used here; without it `ErweiterungVorh` would receive the
    // value of the column before its own.
    const TWertRef uebernahme[] = {&a.AlterZetaDP, &a.Zeta, &a.dP, &a.Rauhigkeit, &a.D, &a.L, &a.QNmin,
                                   &a.QNmax, &a.Daempfung, &a.Dvon, &a.Dbis, &LeerText, &a.ErweiterungVorh};
    // The type list is numbered by manufacturer: number 12 gives list 600012. Without a catalogue
    // manufacturer, -1 or 0, it is 600000.
    P_AuswahlFeld(form, zeile, spalte, "N.X1", Tst[2042], &a.Typ, -1, Groesste, {4511},
                  {600000 + std::max(0, a.Hersteller.Nr)}, P_AsdTypGeaendert, {}, {}, "", "", 0, typFilter, true,
                  TVerknuepfungen(std::span<const TWertRef>(uebernahme)), 0, false);
    if (a.Typ.Nr > 0 && !a.TypInfo.Text.empty())
        InfoKnopf(form, typZeile, [] { EingabeSeitenDienste().ElementInfoZeigen(642, A().TypInfo.Text); });
    // Without a catalogue type the loss values no longer count as catalogue values. This has to
    // happen before the loss field is placed, as the status decides whether it offers the switch.
    if (a.Typ.Nr <= 0) a.Zeta.Status = a.dP.Status = 0;
    if (a.AlterZetaDP.Nr != 2) a.AlterZetaDP.Nr = 1;
    VerlustFeld(form, zeile, spalte, a.Zeta, a.dP, false);
    P_Trennlinie(form, zeile, 1, true);

    if (f_AsdEingeschaltet(1)) {
        for (int i = 1; i <= 3; ++i) {
            TASDErweiterung& e = a.Erweiterung[i];
            // The extension's own reaction only discards results, so a removed selection is turned
            // into "none" here, when the page is built again.
            if (e.Typ.Nr == -1) {
                e.Typ.Nr = 0;
                e.Typ.Text.clear();
            }
            // Same columns as for the silencer itself: loss coefficient at index 1, pressure loss
            // at 2, damping at 8. The null entries keep these positions and take nothing over.
            const TWertRef werte[] = {nullptr, &e.Zeta, &e.dP, nullptr, nullptr, nullptr, nullptr, nullptr,
                                      &e.Daempfung};
            P_AuswahlFeld(form, zeile, spalte, "N.X1",
                          f_TextMitBegriffen(std::to_string(i) + ". " + Einzahl(683) + " " + Einzahl(2042)),
                          &e.Typ, -1, Groesste, {4571}, {600000 + std::max(0, a.Hersteller.Nr)}, Verwerfen, {}, {},
                          "", "", 0, "E", true, TVerknuepfungen(std::span<const TWertRef>(werte)), 0, false);
            // An extension without a name counts as absent: its losses become 0 and no loss field
            // appears. One with a name but no catalogue number keeps its values, which become free
            // for input.
            if (e.Typ.Text.empty()) {
                e.Zeta.Wert = e.dP.Wert = 0;
                e.Zeta.Status = e.dP.Status = 0;
            } else {
                if (e.Typ.Nr < 1) e.Zeta.Status = e.dP.Status = 0;
                VerlustFeld(form, zeile, spalte, e.Zeta, e.dP, true);
            }
            P_KleinerAbstand(zeile);
        }
    }
    // Moves the note down towards the lower part of the window, but never up over rows already
    // placed. Without a form the height counts as 0.
    zeile = std::max(zeile, f_BlockOben(form ? form->InnenHoehe : 0, zeile, 6));
    if (a.AlterZetaDP.Nr == 1) {
        P_Trennlinie(form, zeile, 1, true);
        P_FetterLinkerText(form, zeile, spalte, Einzahl(943), true);
        // Goes back one row so that the text starts beside the bold label and not below it.
        zeile -= f_ZeilenHoehe();
        P_Text(form, zeile, spalte, f_MeldungsText(40350), true, 0);
    }
}

void P_SeiteAsd(TzqForm* form) {
    std::int32_t spalte = 16;
    P_SeitenRahmen(form, -1, -1, -1, -1, spalte, true);
    TKonzepE& k = K();
    const bool msd = f_IstMsd(1);
    SeitenTitel = Mehrzahl(1121) + " - " + Mehrzahl(msd ? 1369 : 53);
    std::int32_t zeile = f_ZeilenHoehe();
    std::int32_t x = 10;
    P_SeiteBildSetzen(form, x, zeile - 4, vcl::clWhite, true, Mehrzahl(msd ? 1369 : 53), msd ? "MSD" : "ASD", 0, 0);
    P_CheckFeld(form, zeile, spalte, "N.X1", Tst[53], &k.ASDVorh, {4500}, Verwerfen, {}, {}, "", "", 0,
                "~" + Tst[2168], true, 0);
    P_Trennlinie(form, zeile, 1, true);
    // Only the value 2 means that a silencer is present. Otherwise the count is set to -1 and the
    // page ends after the switch; the entries in the silencer's record are left as they are.
    if (k.ASDVorh.Wert != 2) {
        k.ASDAnzahl.Nr = -1;
        return;
    }
    k.ASDAnzahl.Nr = 1;
    TASD& a = A();
    const bool mitVerbindung = f_MitVerbindungsstueck();
    // An unset place defaults to the connecting piece (1) if the system has one, otherwise to 2.
    if (a.EinbauOrt.Nr < 1) a.EinbauOrt.Nr = mitVerbindung ? 1 : 2;
    P_AuswahlFeld(form, zeile, spalte, "N.X1", Tst[616], &a.EinbauOrt, 1, Groesste, {4560}, {4560},
                  P_AsdEinbauOrtGeaendert, {}, {}, "", "", 0, mitVerbindung ? "" : "S", true, {}, 0, false);
    if (f_AsdImVerbindungsstueck(1)) {
        const int anzahl = f_AnzahlVerbindungsstuecke(-1);
        // Brings a stored section number back into range after sections were removed: 3 with two
        // sections left becomes 2. The inner maximum keeps the upper bound at 1 when there are
        // none, as `std::clamp` needs bounds in order.
        a.EinbauAbsNr.Nr = std::clamp(a.EinbauAbsNr.Nr, 1, std::max(1, anzahl));
        // The number of used fields before and after shows whether the selection was really
        // placed. Only then is the last used field the section field, which is locked when there
        // is at most one section to choose.
        const int vorher = form ? form->Felder.Benutzt : 0;
        P_AuswahlFeld(form, zeile, spalte, "N.X1", Tst[91], &a.EinbauAbsNr, 1, std::max(1, anzahl), {4562}, {112},
                      Verwerfen, {}, {}, "", "", 0, "", true, {}, 0, false);
        if (form && anzahl <= 1 && form->Felder.Benutzt > vorher) {
            TMV* feld = form->Felder[form->Felder.Benutzt];
            feld->Gesperrt = true;
            feld->EditierbarSetzen(false);
        }
    } else {
        // Leaves the section's row empty so that the rows below keep their height for either
        // place.
        P_NaechsteZeile(zeile);
    }
    P_Trennlinie(form, zeile, 1, true);
    P_AsdFelder(form, zeile, spalte);
}

// A negative `Nr` means that the geometry record contains no silencer; the page then shows only a
// note. The title takes the place from the silencer's record, not from `Art`.
void P_SeiteAsdElement(TzqForm* form, int Art, int Nr) {
    std::int32_t spalte = 16;
    P_SeitenRahmen(form, -1, -1, -1, -1, spalte, true);
    std::int32_t zeile = f_ZeilenHoehe();
    if (Nr < 0) {
        SeitenTitel = Mehrzahl(53);
        P_NaechsteZeile(zeile);
        P_LeerTextFeld(form, zeile, spalte, true);
        P_Text(form, zeile, spalte, f_MeldungsText(40362), true, 0);
        return;
    }
    if (f_IstMsd(1)) {
        SeitenTitel = Mehrzahl(1369);
    } else {
        const int ort = A().EinbauOrt.Nr % 10;
        SeitenTitel = f_Verkette({f_AnschlussArtText(ort), " ", f_AnschlussNummerText(ort, Nr), " - ", Mehrzahl(53)});
    }
    (void)Art;
    P_AsdFelder(form, zeile, spalte);
}

void P_SeiteAsdVerbindungsstueck(TzqForm* form) {
    const auto& liste = EDaten->E2B.VGeoES;
    // A negative page argument is passed on as -1. If no record matches, the element search gets
    // an empty text instead of reading outside the list.
    const int r = f_E2BSatzIndex(SeitenArg1 >= 0 ? SeitenArg1 : -1, std::span<const TE2BVar>(liste.data(), liste.Count));
    const std::string elemente = liste.InRange(r) ? liste[r].Text : std::string();
    P_SeiteAsdElement(form, 1, f_AsdElementInText(1, elemente));
}

// Counterpart for the chimney: it searches the chimney geometry records and asks for elements of
// kind 2.
void P_SeiteAsdSchornstein(TzqForm* form) {
    const auto& liste = EDaten->E2B.SGeoES;
    const int r = f_E2BSatzIndex(SeitenArg1 >= 0 ? SeitenArg1 : -1, std::span<const TE2BVar>(liste.data(), liste.Count));
    const std::string elemente = liste.InRange(r) ? liste[r].Text : std::string();
    P_SeiteAsdElement(form, 2, f_AsdElementInText(2, elemente));
}

void P_AsdSeitenRegistrieren() {
    P_SeitenAufbauRegistrieren(43, P_SeiteAsd);
    P_SeitenAufbauRegistrieren(92, P_SeiteAsdVerbindungsstueck);
    P_SeitenAufbauRegistrieren(109, P_SeiteAsdSchornstein);
}

} // namespace ofenix
