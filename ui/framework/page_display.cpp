/*
 * Turns a page number into filled and visible windows, in two passes over the page and its
 * parents. `P_ZeigeSeite` and `P_SeiteAktualisieren` guard the entry and call `P_SeiteOeffnen`,
 * which resets the state shared with the builders, then runs `P_SeiteAufbauen` from the page up to
 * its root and `P_SeiteAnzeigen` from the root back down to the page. The passes communicate
 * through `AblaTab` entries and global flags, so their order matters. A request made while a
 * builder runs is parked and carried out at the end of the display. Fields, layout and shell are
 * reached through the replaceable functions of `SeitenDienste`.
 */
#include "ui/framework/page_display.h"

#include "calc/calc_services.h"
#include "common/numbers.h"
#include "common/page_layout.h"
#include "common/program_state.h"
#include "common/text_helpers.h"
#include "components/component_services.h"
#include "model/element_assignment.h"
#include "model/file_services.h"
#include "model/model_services.h"
#include "model/shell_services.h"
#include "ui/framework/base_form.h"
#include "ui/framework/form_services.h"
#include "ui/framework/page_history.h"
#include "ui/framework/value_commit.h"
#include "ui/framework/value_field.h"

#include <algorithm>
#include <optional>

namespace ofenix {

using namespace vcl;

namespace {

// Fills each member of the struct, because calling an empty `std::function` throws and the display
// calls its services without testing them. A service added to `TSeitenDienste` needs a default
// here too.
TSeitenDienste Standard() {
    TSeitenDienste d;
    d.FeldDaten = [](TMV*) -> void* { return nullptr; };
    d.FeldSeitenDaten = [](TMV*) -> void* { return nullptr; };
    d.FeldNr = [](TMV*) { return std::int32_t{0}; };
    d.FeldText = [](TMV*) { return std::string(); };
    d.FeldSichtbar = [](TMV*) { return false; };
    d.FeldGezeigt = [](TMV*) { return false; };
    d.FeldZeile = [](TMV*) { return std::int32_t{0}; };
    d.FeldArt = [](TMV*) { return ' '; };
    d.FeldZeigen = [](TMV*) {};
    d.FeldFokusZustand = [](TMV*, bool) {};
    d.FeldGrenzenZeigen = [](TMV*) {};
    d.NeuerWertText = [] { return std::string(); };
    d.NaviButtons = [](TzqForm*, std::int32_t, std::int32_t) {};
    d.ButtonSpalteSetzen = [](TzqForm*) {};
    d.InfoFensterSchliessen = [] {};
    d.SchalterMarkieren = [](int) {};
    d.GrafikNeuZeichnen = [] {};
    d.HauptMenueAufbauen = [] {};
    d.MenueAktualisieren = [] {};
    return d;
}

bool Sichtbar(const TzqForm* form) {
    return form && form->Visible();
}

// A display asked for while a builder runs waits until the page being built is complete:
// running it at once would empty the pools the builder is still filling.
struct TAnfrage {
    // Selects the operation to repeat. When true, only `uebernehmen` and `daten` are read; the
    // other members are placeholders.
    bool aktualisieren = false;
    int seite = 0;
    bool uebernehmen = false;
    bool behalten = false;
    void* daten = nullptr;
    std::int32_t modus = 0;
    std::int32_t arg1 = -1, arg2 = -1, arg3 = -1;
};
int AufbauLaeuft = 0;
// There is one slot, not a queue: a later request during the same build replaces an earlier one.
// `daten` is held as a bare pointer, so the record must outlive the build.
std::optional<TAnfrage> Vorgemerkt;

// Counts in the constructor and destructor, so that a builder leaving by an exception does not
// block later displays.
struct TAufbauMarke {
    TAufbauMarke() { ++AufbauLaeuft; }
    ~TAufbauMarke() { --AufbauLaeuft; }
};

// The request is copied and the slot emptied before it runs, since the display started here may
// park a new one and ends by calling this function again.
void VorgemerktAusfuehren() {
    if (AufbauLaeuft > 0 || !Vorgemerkt) return;
    const TAnfrage a = *Vorgemerkt;
    Vorgemerkt.reset();
    if (a.aktualisieren)
        P_SeiteAktualisieren(a.uebernehmen, a.daten);
    else
        P_ZeigeSeite(a.seite, a.uebernehmen, a.behalten, a.daten, a.modus, a.arg1, a.arg2, a.arg3);
}

// The second opening a builder's post-build check asks for; never on the two search pages.
// It shows the page for the same element as the first.
void ZweitesOeffnen(int& seite, bool uebernehmen, void* daten, std::int32_t arg1 = -1, std::int32_t arg2 = -1,
                    std::int32_t arg3 = -1) {
    // The check is set by a builder during the first opening and cleared by `P_SeiteOeffnen`
    // before the second, whose own check is not evaluated: there are at most two openings.
    // `behalten` is true, so the page is not exchanged for its list this time.
    if (NachAufbauPruefung && NachAufbauPruefung(1.0) && seite != 77 && seite != 104)
        P_SeiteOeffnen(seite, uebernehmen, true, daten, 0, arg1, arg2, arg3);
}

bool MarkierbareSeite(int seite) {
    for (int p : {22, 29, 33, 47, 58, 79, 81, 89, 95, 97, 106, 110, 112, 120, 133, 140})
        if (p == seite) return true;
    return false;
}

// A CR LF pair counts as one break: "A\r\nB" becomes "A B", while "A\n\nB" gets two blanks. It is
// used for window captions, which have a single line.
std::string OhneZeilenumbrueche(std::string text) {
    std::string aus;
    aus.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            aus += ' ';
        } else {
            aus += c;
        }
    }
    return aus;
}

} // namespace

// The static is created on the first call, so services can be installed from any start-up code.
// The reference is to the live object: an assignment to a member takes effect at the next call.
TSeitenDienste& SeitenDienste() {
    static TSeitenDienste dienste = Standard();
    return dienste;
}

// Replaces the whole set, so services installed earlier are lost and must be installed again.
void P_SeitenDiensteStandard() {
    SeitenDienste() = Standard();
}

// ---- showing and rebuilding -----------------------------------------------------------

void P_ZeigeSeite(int seite, bool uebernehmen, bool behalten, void* daten, std::int32_t modus,
                  std::int32_t arg1, std::int32_t arg2, std::int32_t arg3) {
    // The range test must come before anything that indexes `AblaTab` with the page.
    if (SeitenSperre || !AblaTab.InRange(seite)) return;
    if (AufbauLaeuft > 0) {
        // Parked before the history, the navigation list or any flag is touched, so the page being
        // built does not notice the request.
        Vorgemerkt = TAnfrage{false, seite, uebernehmen, behalten, daten, modus, arg1, arg2, arg3};
        return;
    }
    TSeitenDienste& d = SeitenDienste();

    // The navigator is a toggle.
    if (seite == 163)
        if (TzqForm* navigator = f_Formular(FormtypWoFi); Sichtbar(navigator)) {
            // Returning here leaves the history and `OhneHistorie` as they were: closing the
            // navigator is not a page visit.
            navigator->Close();
            return;
        }

    // `OhneHistorie` is good for one display: it suppresses one entry and is switched back on use.
    if (!OhneHistorie)
        P_HistorieMerken(seite, daten);
    else
        OhneHistorie = false;

    // `P_SeiteOeffnen` may change its argument to the element list's page. The second opening must
    // work on that page, while history and navigation list were given the page asked for.
    int kopie = seite;
    SeitenSatzAnzahl = nullptr;
    P_NaviListeAufbauen(seite);
    P_SeiteOeffnen(kopie, uebernehmen, behalten, daten, modus, arg1, arg2, arg3);
    ZweitesOeffnen(kopie, uebernehmen, daten, arg1, arg2, arg3);

    ShellServices().SchalterAktualisieren(2);
    ShellServices().SchalterAktualisieren(6);
    // Like `OhneHistorie`, a cleared `SeitenKlang` silences just one display; it is set again
    // below.
    if (SeitenKlang) FormDienste().Ton(2);
    d.GrafikNeuZeichnen();
    SeitenKlang = true;

    // The toolbar mark follows the detail page belonging to the list while a selection on the list
    // is active, else the page of the first data window. A page outside `MarkierbareSeite` gives
    // 0, which removes the mark.
    const TzqForm* liste = f_Formular(FormtypE2B);
    const int bezug = f_E2BAuswahlAktiv() ? f_E2BDetailSeite(TzqForm::SeitenNr(liste))
                                          : TzqForm::SeitenNr(f_Formular(FormtypDat0));
    d.SchalterMarkieren(MarkierbareSeite(bezug) ? bezug : 0);

    // Must stay last: a parked display replaces what was just shown, and the flags above have to
    // be settled first.
    VorgemerktAusfuehren();
}

void P_SeiteAktualisieren(bool uebernehmen, void* daten) {
    if (SeitenSperre || !AktDatenForm) return;
    if (AufbauLaeuft > 0) {
        Vorgemerkt = TAnfrage{true, 0, uebernehmen, true, daten, 0, -1, -1, -1};
        return;
    }
    int seite = AktDatenForm->Seite;
    {
        // Saves the flag before setting it and restores it on leaving the block, also on an
        // exception. The block ends before `VorgemerktAusfuehren`, so that a parked display of
        // another page is not taken for a rebuild and may bring its window to the front.
        struct TAktualisierung {
            const bool vorher = SeiteWirdAktualisiert;
            TAktualisierung() { SeiteWirdAktualisiert = true; }
            ~TAktualisierung() { SeiteWirdAktualisiert = vorher; }
        } aktualisierung;
        P_SeiteOeffnen(seite, uebernehmen, true, daten, 0, -1, -1, -1);
        ZweitesOeffnen(seite, uebernehmen, daten);
    }
    SeitenDienste().GrafikNeuZeichnen();
    VorgemerktAusfuehren();
}

void P_SeiteOeffnen(int& seite, bool uebernehmen, bool behalten, void* daten, std::int32_t modus,
                    std::int32_t arg1, std::int32_t arg2, std::int32_t arg3) {
    // A page without a host window (one not created) is ignored like one without builder.
    if (!f_SeiteDefiniert(seite) || !AblaTab[seite].Aufbau || !f_SeitenForm(seite)) return;
    TSeitenDienste& d = SeitenDienste();
    d.InfoFensterSchliessen();

    TAblaRec& eintrag = AblaTab[seite];
    // A free-standing page has no fixed parent: it takes the page of the nearest visible window
    // type below its own. Types above `FormtypErg1` are passed over except `FormtypWoFi`. The
    // result is written to the table; if no such window is visible, the previous parent stays.
    if (eintrag.Eigenstaendig) {
        behalten = true;
        for (int typ = eintrag.Formtyp - 1; typ >= FormtypE2B; --typ) {
            if (typ > FormtypErg1 && typ != FormtypWoFi) continue;
            if (const TzqForm* unten = f_Formular(typ); Sichtbar(unten)) {
                eintrag.Eltern = unten->Seite;
                break;
            }
        }
    }

    // State that builders fill or read starts fresh for every opening, so nothing carries over
    // from the page before. This has to precede the build; clearing `NachAufbauPruefung` after it
    // would discard the check a builder has just set.
    ListenMerker.clear();
    Benutzerliste.clear();
    BenutzerlistenZeile = nullptr;
    SeitenArg1 = arg1;
    SeitenArg2 = arg2;
    SeitenArg3 = arg3;
    AenderungMelden = true;
    NachAufbauPruefung = nullptr;
    // Committed before the build, because building empties the pools that hold the field being
    // edited.
    if (uebernehmen) FormDienste().FeldUebernehmen(true);
    P_NaviPositionSetzen(seite);

    // The element list opens in place of its data page.
    if (!behalten) {
        // The exchange needs a parent of the list type whose window exists; otherwise the data
        // page itself opens.
        const int eltern = eintrag.Eltern;
        if (f_SeiteDefiniert(eltern) && AblaTab[eltern].Formtyp == FormtypE2B && f_SeitenForm(eltern))
            seite = eltern;
    }

    P_SeiteAufFormMerken(seite);
    // Fetched anew because `seite` may now be the list; `eintrag` still refers to the page asked
    // for.
    TAblaRec& e = AblaTab[seite];
    // The count stops at 1000000, so it cannot overflow. Rebuilds and second openings count as
    // well.
    if (e.Besuche < 1000000) ++e.Besuche;
    e.ErstesFeld = nullptr;
    P_SeiteAufbauen(seite, 0);

    // An element just chosen on the list keeps the focus on its line.
    if (e.Formtyp == FormtypE2B && E2BFokusHalten && arg1 == -1) {
        // Compares only the first character of the committed text: for "Ab" the first field with a
        // positive number whose text contains "A" is taken. This runs after the build, which binds
        // the fields, and before the display, which focuses `FokusFeld`.
        const std::string neu = d.NeuerWertText();
        if (TzqForm* liste = f_SeitenForm(seite); liste && !neu.empty()) {
            const std::string zeichen = neu.substr(0, 1);
            for (int i = 1; i <= liste->Felder.Benutzt; ++i) {
                TMV* feld = liste->Felder[i];
                if (d.FeldNr(feld) > 0 && f_GrossKleinPos(zeichen, d.FeldText(feld)) > 0) {
                    e.FokusFeld = feld;
                    break;
                }
            }
        }
    }

    P_SeiteAnzeigen(seite, daten, modus, 0);

    OberstesAnzeigen = true;
    // The build handles parents last and so leaves this flag true whenever there was one. It is
    // reset here for code that runs outside a display.
    ElternAufbau = false;
    ElternAnzeige = false;
    SeitenArg1 = SeitenArg2 = SeitenArg3 = -1;
}

void P_SeiteAufFormMerken(int seite) {
    // The table is a tree; the bound only guards against a parent chain that loops.
    for (int tiefe = 0; f_SeiteDefiniert(seite) && tiefe <= SeiteLetzte; ++tiefe) {
        // A page without a window is skipped, but its parents are still recorded.
        // `SeiteGewechselt` is false when the window already showed the page, as in a rebuild;
        // `P_SeiteAnzeigen` then keeps the window's placement.
        if (TzqForm* form = f_SeitenForm(seite)) {
            form->VorigeSeite = form->Seite;
            form->Seite = static_cast<std::uint8_t>(seite);
            form->SeiteGewechselt = form->VorigeSeite != form->Seite;
        }
        seite = AblaTab[seite].Eltern;
    }
}

void P_SeiteAufbauen(int seite, std::int32_t tiefe) {
    // Page 0 ends the parent chain, and the depth bound stops the recursion if parents form a
    // loop.
    if (!f_SeiteImBereich(seite) || seite == 0 || tiefe > SeiteLetzte) return;
    TzqForm* form = f_SeitenForm(seite);
    if (!form) return;
    TSeitenDienste& d = SeitenDienste();
    // Counted before use: the page asked for has depth 1, its parents 2 and more.
    ++tiefe;
    // Set before the builder runs, so that code it calls finds its own window in `AktForm`.
    P_AktuellesFormularSetzen(form);
    ElternAufbau = tiefe > 1;

    // The builder fills the host window itself; a window without fields does not become
    // `AktDatenForm`, and the pools of another window must stay as they are.
    TAblaRec& e = AblaTab[seite];
    P_FormularPoolsLeeren(form);
    e.NaviZeile = 0;
    e.NaviX = 0;
    e.ErstesFeld = nullptr;
    // Cleared for each page of the chain; an empty title after the build means the table's title
    // is used.
    SeitenTitel.clear();
    form->VertScrollBar().SetPosition(0);
    e.InhaltHoehe = 0;

    form->FeldFokus = TzqForm::KnoepfeZeigen;
    // Runs over all created buttons, not just those in use, so that none from the previous page
    // stays marked visible. The builder marks the ones it wants.
    for (int i = 1; i <= form->Knoepfe.Erzeugt(); ++i)
        form->Knoepfe[i]->Sichtbar = false;

    // Pooled fields are reused, so after the build the same `TMV` may be bound to another record.
    // The record, not the field pointer, identifies what had the focus.
    void* gemerkt = e.FokusFeld ? d.FeldDaten(e.FokusFeld) : nullptr;

    if (e.Aufbau) {
        // The mark covers this one builder call only; each parent's builder gets its own further
        // down.
        const TAufbauMarke marke;
        e.Aufbau(form);
    }
    // Cleared after every page, so a request to refill lists reaches the first page built and not
    // its parents.
    ListenNeuFuellen = false;

    const bool liste = e.Formtyp == FormtypE2B;
    // `InhaltHoehe` was zeroed above and is the height reached by the build. A height of 400 gives
    // a range of 454 on the list and 418 elsewhere.
    form->VertScrollBar().SetRange(e.InhaltHoehe + (liste ? 54 : 18));
    // Pages are laid out to the window's width, their bands one pixel wider than it: they
    // never scroll sideways.
    form->HorzScrollBar().SetRange(0);

    // Focus after the build: the list's element of the page argument, else the field now
    // bound to the record that had the focus.
    if (liste && SeitenArg1 >= 0) {
        // The page argument is global for the whole chain, so a list built as the parent of a page
        // selects its element as well. Page 46 compares field numbers; other lists look for the
        // character of the argument in the field's text.
        const std::string zeichen(1, f_ZahlZeichen(SeitenArg1));
        for (int i = 1; i <= form->Felder.Erzeugt(); ++i) {
            TMV* feld = form->Felder[i];
            if (!d.FeldSichtbar(feld)) continue;
            const bool trifft =
                seite == 46 ? d.FeldNr(feld) == SeitenArg1 : f_GrossKleinPos(zeichen, d.FeldText(feld)) > 0;
            if (trifft) {
                e.FokusFeld = feld;
                break;
            }
        }
    } else if (gemerkt && d.FeldDaten(e.FokusFeld) != gemerkt) {
        // Needed only if the remembered field is now bound to something else. Without a match
        // `FokusFeld` stays, and `P_FeldFokussieren` moves on to the first shown field if that one
        // is hidden.
        for (int i = 1; i <= form->Felder.Erzeugt(); ++i) {
            TMV* feld = form->Felder[i];
            if (d.FeldSichtbar(feld) && d.FeldDaten(feld) == gemerkt) {
                e.FokusFeld = feld;
                break;
            }
        }
    }

    // Read before the parent is built, which clears `SeitenTitel` for its own use.
    const std::string titel = OhneZeilenumbrueche(SeitenTitel);
    form->SetCaption(" " + (titel.empty() ? e.Titel : titel));

    if (f_SeiteDefiniert(e.Eltern)) P_SeiteAufbauen(e.Eltern, tiefe);
    // `NaviZeile` is 0 unless the build set it; such a page gets no navigation buttons. The window
    // is passed explicitly, because `AktForm` may by now be a parent's.
    if (e.NaviZeile > 0) d.NaviButtons(form, e.NaviZeile, e.NaviX);
}

// Parents receive the same `modus` but no `daten`: a record to focus is looked for on the page
// itself alone.
void P_SeiteAnzeigen(int seite, void* daten, std::int32_t modus, std::int32_t tiefe) {
    if (!f_SeiteImBereich(seite) || seite == 0 || tiefe > SeiteLetzte) return;
    TSeitenDienste& d = SeitenDienste();
    ++tiefe;
    TAblaRec& e = AblaTab[seite];
    // Parents are shown before their child.
    if (f_SeiteDefiniert(e.Eltern)) P_SeiteAnzeigen(e.Eltern, nullptr, modus, tiefe);

    TzqForm* form = f_SeitenForm(seite);
    if (!form) return;
    // The child comes last in this pass, so `AktForm` ends on the page asked for, whereas the
    // build left it on a parent.
    P_AktuellesFormularSetzen(form);
    ElternAnzeige = tiefe > 1;
    OberstesAnzeigen = !ElternAnzeige;

    for (int i = 1; i <= form->Felder.Benutzt; ++i)
        d.FeldZeigen(form->Felder[i]);
    P_FormularPoolsAusblenden(form);
    d.ButtonSpalteSetzen(form);

    // A maximised window keeps the screen; the page's size waits until it is restored.
    if (form->SollBreite <= 0 || form->SollHoehe <= 0 || form->WindowState() == wsMaximized ||
        (form->Width() == form->SollBreite && form->Height() == form->SollHoehe))
        form->Resize();
    else
        form->SetBounds(form->Left(), form->Top(), form->SollBreite, form->SollHoehe);

    // Windows this display closes itself do not return to their parent page.
    SchliessenMitRueckkehr = false;
    TzqForm* liste = f_Formular(FormtypE2B);
    TzqForm* daten0 = f_Formular(FormtypDat0);
    // Both states are read before `Show` below. If the window shown is the list itself, it would
    // already be visible at the later test, and the data window would not be closed.
    const bool listeSichtbar = Sichtbar(liste);
    const bool daten0Sichtbar = Sichtbar(daten0);
    const bool listenSeite = f_IstE2BSeite(seite);

    if (tiefe == 1) {
        // The list and a data page in the first data window get no caption buttons; other windows
        // get system menu and maximise. Parents keep what they have.
        const bool ohneKnoepfe =
            form->Formtyp == FormtypE2B || (form->Formtyp == FormtypDat0 && !listenSeite);
        form->SetBorderIcons(ohneKnoepfe ? TBorderIcons{} : TBorderIcons{biSystemMenu, biMaximize});
    }
    // Must precede showing and aligning, so that a changed page is not treated as already placed.
    if (form->SeiteGewechselt) form->Platziert = false;
    // Without `InteraktiverModus` windows are filled and aligned but not shown, and an invisible
    // one gets no focus.
    if (!form->Visible() && InteraktiverModus) {
        form->Show();
    } else {
        // A window the user minimised still counts as visible; shown again, it comes back.
        // The page the user asks for comes to the front even when another page window lay
        // over it; its parents and a rebuild after an edit leave the stacking alone.
        const bool gewaehlt = tiefe == 1 && !SeiteWirdAktualisiert;
        if (InteraktiverModus && (gewaehlt || form->Minimized())) form->Show();
        form->Ausrichten();
    }

    if (form->Formtyp == FormtypDat0 && !listenSeite && listeSichtbar)
        liste->Close();
    else if (form->Formtyp == FormtypE2B && listenSeite && !listeSichtbar && daten0Sichtbar)
        daten0->Close();
    SchliessenMitRueckkehr = true;

    // A field bound to the record itself wins over a row that merely leads to it, even if the row
    // comes first; hence the row found is dropped on a direct match. Among rows the first counts.
    // If neither exists, the remembered field stays.
    if (daten) {
        TMV* zeile = nullptr;
        for (int i = 1; i <= form->Felder.Benutzt; ++i) {
            TMV* feld = form->Felder[i];
            if (d.FeldDaten(feld) == daten) {
                e.FokusFeld = feld;
                zeile = nullptr;
                break;
            }
            if (!zeile && d.FeldSeitenDaten(feld) == daten) zeile = feld;
        }
        if (zeile) e.FokusFeld = zeile;
    } else if (modus == 1) {
        e.FokusFeld = e.ErstesFeld;
    } else if (modus == 2) {
        e.FokusFeld = e.LetztesFeld;
    }
    P_FeldFokussieren(form, e.FokusFeld);
    // Paints pending changes at once instead of waiting for the message loop.
    form->Update();
}

bool f_SeitenAufbauLaeuft() {
    return AufbauLaeuft > 0;
}

// ---- focus ----------------------------------------------------------------------------

void P_FeldFokussieren(TzqForm* form, TMV* feld) {
    if (!Sichtbar(form)) return;
    TSeitenDienste& d = SeitenDienste();
    // Tests what is shown now, not what is meant to be shown, since the field has to be able to
    // take the focus. If nothing is shown, `feld` stays null and only the part for the topmost
    // window runs.
    if (!feld || !d.FeldGezeigt(feld)) {
        feld = nullptr;
        for (int i = 1; i <= form->Felder.Erzeugt(); ++i)
            if (d.FeldGezeigt(form->Felder[i])) {
                feld = form->Felder[i];
                break;
            }
    }
    if (feld) {
        const int seite = form->Seite;
        if (AblaTab.InRange(seite)) AblaTab[seite].FokusFeld = feld;
        // The focused look is taken from every created field before one receives it, so that two
        // fields never carry it together.
        for (int i = 1; i <= form->Felder.Erzeugt(); ++i)
            d.FeldFokusZustand(form->Felder[i], false);
        P_HistorieDatenSetzen(seite, d.FeldDaten(feld));
        d.FeldFokusZustand(feld, true);
        // A parent marks its field but leaves the keyboard alone; the focus belongs to the page
        // asked for.
        if (!ElternAnzeige) FormDienste().FeldFokusNehmen(feld);
        d.FeldGrenzenZeigen(feld);
        P_ZumFeldScrollen(form, feld);
        ZeitSeitFokus = 0;
        const char art = d.FeldArt(feld);
        AutoOeffnenBereit = art == 'E' || art == 'F';
    }
    // Runs even without a field to focus, so that the buttons suit an empty page. Windows lower in
    // the cascade must not change them.
    if (form == f_OberstesDatenFormular()) {
        ShellServices().SchalterAktualisieren(5);
        if (form->FeldFokus) form->FeldFokus();
    }
}

void P_ZumFeldScrollen(TzqForm* form, TMV* feld) {
    if (!form || !feld) return;
    TControlScrollBar& leiste = form->VertScrollBar();
    if (!leiste.IsScrollBarVisible()) return;
    TSeitenDienste& d = SeitenDienste();
    const int y = d.FeldZeile(feld);
    // A field in the upper two thirds of the first screenful needs no scrolling: with a client
    // height of 600, any row above 400 shows the page from its top.
    if (y < form->ClientHeight() * 2 / 3) {
        leiste.SetPosition(0);
        return;
    }
    // The pitch of the first two fields; one row when they share a row or a page has fewer.
    int abstand = 0;
    if (TMV* erstes = form->Felder[1]; erstes && form->Felder[2])
        abstand = d.FeldZeile(form->Felder[2]) - d.FeldZeile(erstes);
    // Also keeps the division below from dividing by zero.
    if (abstand == 0) abstand = f_ZeilenHoehe();
    const int rand = f_ZeilenHoehe() + 36;
    // Keeps the rows now above the field, up to four. With row height and pitch 24, `rand` is 60.
    // For y = 500 at position 0, (500 - 0 - 60) / 24 = 18 is cut to 4 and the new position is 500
    // - (96 + 60) = 344. At position 400 the result is 1 and the position 416.
    const int k = std::min(4, (y - leiste.Position() - rand) / abstand);
    leiste.SetPosition(y - (k * abstand + rand));
}

TzqForm* f_OberstesDatenFormular() {
    // The order is that of the window types, not the actual stacking on screen. The navigator's
    // type is not among them, so it never counts as the topmost window.
    for (int typ : {FormtypErg1, FormtypErg0, FormtypDat4, FormtypDat3, FormtypDat2, FormtypDat1, FormtypDat0,
                    FormtypE2B})
        if (TzqForm* form = f_Formular(typ); Sichtbar(form)) return form;
    return nullptr;
}

bool f_IstOberstesDatenFormular(const TzqForm* form) {
    return form && form == f_OberstesDatenFormular();
}

void P_AktuellesFormularSetzen(TzqForm* form) {
    AktForm = form;
    // A window without fields leaves `AktDatenForm` on the last one that had some, and that is the
    // window `P_SeiteAktualisieren` rebuilds.
    if (form && form->Felder.Erzeugt() > 0) AktDatenForm = form;
}

// ---- the element list -------------------------------------------------------------------

TE2BFensterStand f_E2BFensterStand() {
    TE2BFensterStand stand;
    const TzqForm* liste = f_Formular(FormtypE2B);
    if (!liste) return stand;
    const TSeitenDienste& d = SeitenDienste();
    stand.Vorhanden = true;
    stand.Sichtbar = liste->Visible();
    stand.Seite = liste->Seite;
    TMV* fokus = f_FokusFeldDerForm(liste);
    // Each element field stands for the record numbered by its field number.
    for (int i = 1; i <= liste->Felder.Benutzt; ++i) {
        TMV* feld = liste->Felder[i];
        if (d.FeldArt(feld) != 'E') continue;
        // The cast from `void*` is unchecked: a field of kind 'E' must be bound to a `TE2BVar`,
        // and the kind test above must stay in front of it.
        const auto* wert = static_cast<const TE2BVar*>(d.FeldDaten(feld));
        if (!wert) continue;
        if (feld == fokus) {
            stand.FokusFeld = true;
            stand.FokusSatz = d.FeldNr(feld);
        }
        // Overwritten on each pass, so the last bound element field counts, hidden or not; the
        // list `Felder` takes only those to be shown.
        stand.LetzterSatz = d.FeldNr(feld);
        if (d.FeldSichtbar(feld)) stand.Felder.push_back({wert->Text, wert->Status});
    }
    return stand;
}

TMV* f_E2BFeldMitElementen(const std::string& elemente) {
    const TzqForm* liste = f_Formular(FormtypE2B);
    // No elements means no field, decided before the containment test is asked.
    if (!liste || elemente.empty()) return nullptr;
    const TSeitenDienste& d = SeitenDienste();
    for (int i = 1; i <= liste->Felder.Benutzt; ++i) {
        TMV* feld = liste->Felder[i];
        if (d.FeldArt(feld) != 'E') continue;
        const auto* wert = static_cast<const TE2BVar*>(d.FeldDaten(feld));
        // Visibility is not tested, so a hidden field can be returned as well.
        if (wert && f_ZeichenAlleEnthalten(elemente, wert->Text)) return feld;
    }
    return nullptr;
}

// ---- services -------------------------------------------------------------------------

void P_SeitenverwaltungInstallieren() {
    // The calculation names the check page in its message after the run.
    CalcServices().SeitenTitel = [](int seite) {
        return AblaTab.InRange(seite) ? AblaTab[seite].Titel : std::string();
    };
    // Only some form services are set here. `FeldUebernehmen`, `FeldFokusNehmen` and `Ton`, which
    // the display itself calls, must be provided elsewhere.
    TFormDienste& f = FormDienste();
    f.FokusFeld = [](int seite) -> TMV* {
        return AblaTab.InRange(seite) ? AblaTab[seite].FokusFeld : nullptr;
    };
    f.ElternSeite = [](int seite) {
        return AblaTab.InRange(seite) ? static_cast<int>(AblaTab[seite].Eltern) : 0;
    };
    f.SeitenForm = [](int seite) { return f_SeitenForm(seite); };
    f.SeitenRahmen = [](int seite) {
        if (!AblaTab.InRange(seite)) return TRect{};
        const TSeitenRahmen& r = AblaTab[seite].Rahmen;
        // The table stores width and height, a `TRect` stores edges: 10, 20, 300, 200 becomes
        // right 310 and bottom 220. The setter below converts back.
        return Bounds(r.Links, r.Oben, r.Breite, r.Hoehe);
    };
    f.SeitenRahmenSetzen = [](int seite, const TRect& r) {
        if (AblaTab.InRange(seite)) AblaTab[seite].Rahmen = {r.Left, r.Top, r.Width(), r.Height()};
    };
    f.FeldFokussieren = [](TzqForm* form, TMV* feld) { P_FeldFokussieren(form, feld); };
    // Shows by number alone: nothing is committed, the data page is kept rather than its list, and
    // the remembered field gets the focus.
    f.ZeigeSeite = [](int seite) { P_ZeigeSeite(seite, false, true, nullptr, 0, -1, -1, -1); };
    f.SeiteAktualisieren = [] { P_SeiteAktualisieren(false, nullptr); };
    f.NaviPositionSetzen = [](int seite) { P_NaviPositionSetzen(seite); };

    // The component models show and rebuild pages and read the field last edited (an
    // occupancy field carries its level in `Wert2`).
    TComponentServices& k = ComponentServices();
    // The element travels as `arg1`, by which `P_SeiteAufbauen` finds the list field to focus; a
    // negative one selects nothing.
    k.ZeigeSeite = [](int seite, int element) { P_ZeigeSeite(seite, false, true, nullptr, 0, element, -1, -1); };
    k.SeiteAktualisieren = [] { P_SeiteAktualisieren(false, nullptr); };
    k.FeldAenderung = [] {
        const TMV* feld = f_AktuellesFeld();
        return TFeldAenderung{AlterWert.Zahl, NeuerWert.Zahl, feld ? feld->Wert2 : 0};
    };
    // The component models ask which page is on screen (the current installation room).
    k.SeiteSichtbar = [](int seite) {
        // Several pages can use one window, so a visible window is not enough: it must also carry
        // this page number.
        const TzqForm* form = f_SeiteImBereich(seite) ? f_SeitenForm(seite) : nullptr;
        return form && form->Visible() && form->Seite == seite;
    };

    TShellServices& s = ShellServices();
    s.SeiteAufE2BForm = [](int seite) {
        return AblaTab.InRange(seite) && AblaTab[seite].Formtyp == FormtypE2B;
    };
    s.SeitenEltern = [](int seite) {
        return AblaTab.InRange(seite) ? static_cast<int>(AblaTab[seite].Eltern) : 0;
    };
    s.AktuelleSeite = [] { return static_cast<int>(f_AktuelleSeite()); };
    s.E2BFenster = [] { return f_E2BFensterStand(); };

    TDateiServices& datei = DateiServices();
    datei.ProjektSeitenAufbauen = [] {
        P_SeitenNeuInitialisieren(false);
        P_SeitenZaehlerLoeschen();
    };
    datei.SeiteAktualisieren = [] { P_SeiteAktualisieren(false, nullptr); };
    // A new project counts no visits of its pages yet.
    ModelServices().SeitenZaehlerLoeschen = P_SeitenZaehlerLoeschen;
}

} // namespace ofenix
