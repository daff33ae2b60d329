/*
 * Moves values from an input field into its linked record and deals with the consequences. Typed
 * text enters through P_FeldUebernehmen, a chosen list line through TMV::AuswahlUebernehmen and a
 * check box through TMV::Geaendert. All three call P_FeldWertLesen, which picks a reader by field
 * kind; the reader stores the value and leaves the old and new one in AlterWert and NeuerWert.
 * Changed values then pass the limit check, and P_FeldGeaendert marks the project, runs the
 * field's callback and refreshes the page.
 */
#include "ui/framework/value_commit.h"

#include "common/messages.h"
#include "common/numbers.h"
#include "common/undefined.h"
#include "model/common_data.h"
#include "model/project_files.h"
#include "model/project_record.h"
#include "model/set_vars.h"
#include "model/units.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/strings.h"
#include "ui/data/selection_lists.h"
#include "ui/framework/base_form.h"
#include "ui/framework/form_services.h"
#include "ui/framework/page_display.h"
#include "ui/framework/selection_fields.h"
#include "ui/framework/value_field.h"
#include "ui/framework/value_services.h"

namespace ofenix {

TUrwert AlterWert;
TUrwert NeuerWert;
// A change callback may set this to false to suppress the page refresh that would follow it;
// P_FeldGeaendert restores true before and after.
bool NeuAufbauErlaubt = true;
// True only while P_FeldGeaendert runs for a chosen list line, so a callback can tell that case
// from typed input.
bool ListenUebernahme = false;
bool LetzteUebernahmeGeaendert = false;

namespace {

// The text of a text record of any of the three kinds, with its state word.
std::string* TextVon(const TWertRef& daten, std::int32_t*& zustand) {
    // The comma operator sets zustand before the text's address is returned, so both point into
    // the same record. If no kind matches, both are null.
    if (TString* r = daten.Als<TString>()) return zustand = &r->Status, &r->Text;
    if (TE2BVar* r = daten.Als<TE2BVar>()) return zustand = &r->Status, &r->Text;
    if (TNotiz* r = daten.Als<TNotiz>()) return zustand = &r->Status, &r->Text;
    zustand = nullptr;
    return nullptr;
}

// A display unit outside 1..3 reads as 1.
int Anzeigeeinheit(const TRealWert& r) {
    return r.Einheit >= 1 && r.Einheit <= 3 ? r.Einheit : 1;
}

TUrwert Urwert(double wert, std::string text) {
    return {wert, f_ZuGanzzahl(wert), std::move(text)};
}

// A date typed with other separators is kept with full stops.
std::string DatumMitPunkten(std::string text) {
    // Replaces each separator wherever it stands: "1-2/2024" becomes "1.2.2024".
    for (char c : {',', '-', '/', '\\'})
        for (char& z : text)
            if (z == c) z = '.';
    return text;
}

void AuswahlLesen(TMV& feld, bool& geaendert, TzqMultiEditItem* eintrag) {
    TAuswahl* r = feld.Daten.Als<TAuswahl>();
    if (!r) return;
    // The old value is taken before anything is written; it serves the comparison below and the
    // callbacks.
    AlterWert = {static_cast<double>(r->Nr), r->Nr, r->Text};
    if (eintrag) {
        feld.WertSetzen(eintrag->Wert);
        if (eintrag->Wert != 0) {
            const std::string teile[3] = {eintrag->Text1, eintrag->Text2, eintrag->Text3};
            std::string text;
            P_AuswahlTextZusammensetzen(teile, eintrag->Marke2, text, eintrag->Marke3);
            feld.TextSetzen(text);
        } else {
            // "Other" keeps the free text entered before.
            feld.TextSetzen(r->Text);
        }
        // Closing the list frees its entries, so eintrag must not be read after this.
        feld.Aufklappen(false);
    }
    if (feld.Feldart() == 'D') {
        const std::string datum = DatumMitPunkten(feld.Text());
        // A date field holds a date or nothing: other text is refused and the field shows
        // what it held before.
        rtl::TDateTime gelesen;
        // Empty text passes, so a date can be cleared. Refused text is replaced by the stored one,
        // so it does not count as a change.
        if (!rtl::Trim(datum).empty() && !rtl::TryStrToDate(rtl::Trim(datum), gelesen)) {
            feld.TextSetzen(r->Text);
            FormDienste().Ton(1);
        } else if (datum != feld.Text()) {
            feld.TextSetzen(datum);
        }
    }
    NeuerWert = Urwert(feld.Wert(), feld.Text());
    geaendert = !f_Gleich(AlterWert.Wert, NeuerWert.Wert) || AlterWert.Text != NeuerWert.Text;
    r->Nr = NeuerWert.Zahl;
    r->Text = NeuerWert.Text;
    // The list kind also closes its list when no entry was passed.
    if (feld.Feldart() == 'L') feld.Aufklappen(false);
}

void CheckLesen(TMV& feld, bool& geaendert) {
    TCheckWert* r = feld.Daten.Als<TCheckWert>();
    if (!r) return;
    const std::int32_t neu = f_ZuGanzzahl(feld.Wert());
    AlterWert = {static_cast<double>(r->Wert), r->Wert, f_ZahlOderText(r->Wert, "-")};
    NeuerWert = {static_cast<double>(neu), neu, f_ZahlOderText(neu, "-")};
    geaendert = neu != r->Wert;
    // The state word is handed back unchanged; only the value is replaced.
    P_SetzeC(*r, neu, r->Status);
}

void TextLesen(TMV& feld, bool& geaendert) {
    std::int32_t* zustand;
    std::string* text = TextVon(feld.Daten, zustand);
    if (!text) return;
    AlterWert = {0, 0, *text};
    NeuerWert = {0, 0, feld.Text()};
    geaendert = AlterWert.Text != NeuerWert.Text;
    // Written as typed: the setters would prepare the text like a text-table entry.
    *text = NeuerWert.Text;
}

void ZahlLesen(TMV& feld, bool& geaendert, TzqMultiEditItem* eintrag) {
    TRealWert* r = feld.Daten.Als<TRealWert>();
    if (!r) return;
    const int g = r->Gruppe, u = Anzeigeeinheit(*r);
    // The record holds the value in its storage unit, while the text is in the display unit u.
    // Every conversion below keeps the two apart.
    AlterWert = Urwert(r->Wert, f_ZahlText(f_InAnzeigeEinheit(g, u, r->Wert)));
    // The entry's number is already in the storage unit, so only its text is converted.
    if (eintrag) {
        feld.WertSetzen(eintrag->Wert);
        feld.TextSetzen(f_ZahlText(f_InAnzeigeEinheit(g, u, eintrag->Wert)));
        feld.Aufklappen(false);
    } else if (feld.Text() == AlterWert.Text) {
        // The value as shown, untouched: reading its 12 digits back would round a longer
        // value and count that as an edit.
        feld.WertSetzen(r->Wert);
        NeuerWert = AlterWert;
        return;
    } else {
        const double zahl = f_TextZahl(feld.Text());
        feld.WertSetzen(f_AusAnzeigeEinheit(g, u, zahl));
        // Letters become "?": say why, rather than let the typed text vanish.
        const std::string getippt = rtl::Trim(feld.Text());
        if (f_Undefiniert(zahl) && !getippt.empty() && getippt != "?")
            f_MeldungNrZeigen(MeldungWarnung, P_FeldText(feld), 21022, {getippt});
    }
    NeuerWert = Urwert(feld.Wert(), feld.Text());
    // When old and new compare equal, input that reads as undefined still counts as a change,
    // except "?" over a value already undefined. Typing "abc" over an undefined value is thus
    // reported as changed.
    if (!f_Gleich(AlterWert.Wert, NeuerWert.Wert))
        geaendert = true;
    else
        geaendert = f_Undefiniert(NeuerWert.Wert) && !(f_Undefiniert(AlterWert.Wert) && feld.Text() == "?");
    P_SetzeR(*r, r->Gruppe, r->Einheit, NeuerWert.Wert, r->Status);
}

} // namespace

// Reads a record without touching a field. The result is emptied first, so an unknown kind or a
// record of another type yields the defaults.
void P_WertLesen(const TWertRef& daten, char art, TGelesenerWert& wert) {
    wert = {};
    switch (art) {
    case 'A':
    case 'D':
    case 'L':
        if (const TAuswahl* r = daten.Als<TAuswahl>()) {
            wert.Zahl = r->Nr;
            wert.Text = r->Text;
            wert.Zustand = r->Status;
        }
        break;
    case 'C':
        if (const TCheckWert* r = daten.Als<TCheckWert>()) {
            wert.Zahl = r->Wert;
            wert.Zustand = r->Status;
        }
        break;
    case 'E':
    case 'M':
    case 'S': {
        std::int32_t* zustand;
        if (const std::string* text = TextVon(daten, zustand)) {
            wert.Text = *text;
            wert.Zustand = *zustand;
        }
        break;
    }
    case 'R':
        if (const TRealWert* r = daten.Als<TRealWert>()) {
            // The number stays in the storage unit; only the text and the unit sign follow the
            // display unit.
            wert.Zahl = r->Wert;
            wert.Gruppe = r->Gruppe;
            wert.Einheit = Anzeigeeinheit(*r);
            wert.Text = f_ZahlText(f_InAnzeigeEinheit(r->Gruppe, wert.Einheit, r->Wert));
            wert.Zeichen = f_EinheitZeichen(r->Gruppe, wert.Einheit);
            wert.Zustand = r->Status;
        }
        break;
    default:
        break;
    }
}

void P_FeldWertLesen(TMV& feld, bool& geaendert, TzqMultiEditItem* eintrag) {
    geaendert = false;
    switch (feld.Feldart()) {
    case 'A':
    case 'D':
    case 'L':
        AuswahlLesen(feld, geaendert, eintrag);
        break;
    case 'C':
        CheckLesen(feld, geaendert);
        break;
    case 'E':
    case 'M':
    case 'S':
        TextLesen(feld, geaendert);
        break;
    // This kind stores nothing: its text is emptied and geaendert stays false.
    case 'F':
        feld.TextSetzen("");
        AlterWert = NeuerWert = {};
        break;
    case 'R':
        ZahlLesen(feld, geaendert, eintrag);
        break;
    default:
        break;
    }
    // Runs after the record was written, so a number beyond its limits is stored briefly and then
    // replaced by the limit.
    if (geaendert) f_FeldGrenzenPruefen(&feld);
}

void P_FeldGeaendert(TMV& feld, bool neuAufbau) {
    if (!feld.NurAnsicht) {
        P_SetzeGeaendert(true);
        SitzungAktuell = false;
    }
    NeuAufbauErlaubt = true;
    if (!f_IstLeererRueckruf(feld.BeiAenderung)) {
        // The callback may rebuild the pools; keep it alive while it runs.
        const TRueckruf rueckruf = feld.BeiAenderung;
        // The field is not used after this call, because the callback may have rebuilt the page it
        // belongs to.
        rueckruf();
    }
    if (neuAufbau && NeuAufbauErlaubt) P_SeiteAktualisieren(false, nullptr);
    NeuAufbauErlaubt = true;
    if (WertDienste().HauptMenueAktiv()) SeitenDienste().MenueAktualisieren();
}

void P_FeldUebernehmen(bool neuAufbau) {
    TMV* feld = f_AktuellesFeld();
    if (!feld || f_FeldGesperrt(*feld)) return;
    bool geaendert = false;
    // Check boxes are left out because TMV::Geaendert commits them at once.
    switch (feld->Feldart()) {
    case 'A':
    case 'D':
    case 'E':
    case 'L':
    case 'M':
    case 'R':
    case 'S':
        P_FeldWertLesen(*feld, geaendert, nullptr);
        break;
    default:
        break;
    }
    // Set before P_FeldGeaendert, so the callback can already read it.
    LetzteUebernahmeGeaendert = geaendert;
    if (geaendert) P_FeldGeaendert(*feld, neuAufbau);
    SeitenDienste().InfoFensterSchliessen();
}

namespace {

// The warning look of a number outside the recommended band, widened (or narrowed) about
// its middle by the user's factor.
void EmpfehlungZeigen(TMV& feld) {
    const std::int32_t faktor = AktComData1.Grenzen.Nr;
    if (faktor == 999999) {
        feld.DropWarnung(false);
        return;
    }
    // Scales the band about its middle: 10 to 20 with factor 2 has the middle 15 and becomes 5 to
    // 25. Factor 1 leaves it as it is, and factor 0 shrinks it to 15.
    const double mitte = (feld.EmpfMin + feld.EmpfMax) / 2;
    const double unten = faktor * feld.EmpfMin + (1 - faktor) * mitte;
    const double oben = faktor * feld.EmpfMax + (1 - faktor) * mitte;
    const double wert = feld.Wert();
    feld.DropWarnung(f_Kleiner(wert, unten) || f_Groesser(wert, oben));
}

} // namespace

// Only kind 'R' has hard limits; the others get just the warning look and return true. With Max
// 100 and an input of 120, the user sees a message, field, record and NeuerWert become 100, and
// the result is false.
bool f_FeldGrenzenPruefen(TMV* feld) {
    if (!feld || !feld->Daten) return true;
    const double x = feld->Wert();
    const double empfMin = feld->EmpfMin, empfMax = feld->EmpfMax;
    if (feld->Feldart() != 'R') {
        feld->DropWarnung(f_Kleiner(x, empfMin) || f_Groesser(x, empfMax));
        return true;
    }
    if (f_Undefiniert(x)) {
        feld->DropWarnung(false);
        return true;
    }
    bool innen = true;
    // Writes the limit to the field's value, its text and the record together, so that the three
    // agree.
    auto grenze = [&](double wert, std::int32_t meldung) {
        const int g = feld->Einheitsgruppe, u = feld->EinheitVariante;
        const std::string parameter =
            f_ZahlText(f_InAnzeigeEinheit(g, u, wert)) + " " + f_EinheitZeichen(g, u);
        f_MeldungNrZeigen(MeldungFehler, P_FeldText(*feld), meldung, {parameter});
        feld->WertSetzen(wert);
        feld->TextSetzen(f_ZahlText(f_InAnzeigeEinheit(g, u, wert)));
        if (TRealWert* r = feld->Daten.Als<TRealWert>()) P_SetzeR(*r, r->Gruppe, r->Einheit, wert, r->Status);
        innen = false;
    };
    if (f_Kleiner(x, feld->Min))
        grenze(feld->Min, 21020);
    else if (f_Groesser(x, feld->Max))
        grenze(feld->Max, 21021);

    // Comes after the limits, because it judges the value the field holds by then.
    EmpfehlungZeigen(*feld);
    // The change callbacks see the value that was stored.
    if (!innen) NeuerWert = {feld->Wert(), f_ZuGanzzahl(feld->Wert()), feld->Text()};
    return innen;
}

// Sets the same warning look as f_FeldGrenzenPruefen, but shows no message and changes no value.
void P_FeldGrenzenZeigen(TMV* feld) {
    if (!feld || !feld->Daten) return;
    const double x = feld->Wert();
    if (feld->Feldart() != 'R')
        feld->DropWarnung(f_Kleiner(x, feld->EmpfMin) || f_Groesser(x, feld->EmpfMax));
    else if (f_Undefiniert(x))
        feld->DropWarnung(false);
    else
        EmpfehlungZeigen(*feld);
}

namespace {

// Finds the address by comparing the field's record reference with the first lines of each of the
// four addresses; -1 means no match or no current field.
int AdresseDesFeldes(int zeilen) {
    const TMV* feld = f_AktuellesFeld();
    if (!feld || !feld->Daten) return -1;
    for (int a = 1; a <= 4; ++a)
        for (int i = 1; i <= zeilen; ++i)
            if (feld->Daten == TWertRef(&EDaten->AdrE.SubAdresse[a].Item[i])) return a;
    return -1;
}

} // namespace

int f_AktuelleAdresse() {
    return AdresseDesFeldes(20);
}

int f_AktuelleAdresseKopf() {
    return AdresseDesFeldes(5);
}

// ---- the committing hooks of the field --------------------------------------------------

void TMV::Geaendert() {
    if (f_FeldGesperrt(*this)) return;
    bool geaendert = false;
    if (Feldart() == 'C') {
        bool anders = false;
        // The comparison result is not used: each call for a check box counts as a change.
        P_FeldWertLesen(*this, anders, nullptr);
        FormDienste().Ton(2);
        geaendert = true;
    } else if (Feldart() == 'E') {
        // Only the shown text is put in capitals; the record gets it later through
        // P_FeldUebernehmen.
        const std::string gross = rtl::UpperCase(Text());
        if (gross != Text()) TextSetzen(gross);
    }
    LetzteUebernahmeGeaendert = geaendert;
    if (geaendert) P_FeldGeaendert(*this, true);
}

void TMV::AuswahlUebernehmen(TzqMultiEditItem* eintrag) {
    if (f_FeldGesperrt(*this)) {
        LetzteUebernahmeGeaendert = false;
        return;
    }
    // Reading the value closes the list, which frees its entries: the chosen line is kept
    // first, so that its own columns, not the last highlighted line's, reach the links.
    const int index = eintrag ? Eintraege().IndexOf(eintrag) : -1;
    if (index >= 0) P_EintragInAuswRec(*eintrag, AuswRec);
    bool neuAufbau = false;
    bool gelesen = false;
    switch (Feldart()) {
    case 'A':
    case 'R':
        neuAufbau = true;
        [[fallthrough]];
    case 'D':
    case 'L':
        P_FeldWertLesen(*this, gelesen, eintrag);
        break;
    default:
        break;
    }
    // The linked records are filled after the field's own value and before P_FeldGeaendert, so the
    // callback finds both in place. This happens even when the same line is chosen again, since
    // gelesen is not consulted.
    WertDienste().AuswahlZeileSetzen(*this, index);
    ListenUebernahme = true;
    P_FeldGeaendert(*this, neuAufbau);
    ListenUebernahme = false;
    LetzteUebernahmeGeaendert = true;
}

} // namespace ofenix
