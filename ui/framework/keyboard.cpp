/*
 * Turns keys into commits, focus moves, page changes and actions for the page windows.
 * P_TastaturInstallieren hooks P_FormTaste and the step queries into the service tables;
 * P_FormTaste then decides by key and calls itself to treat one key as another, such as Enter on a
 * button as F2. Focus moves take their target from NachbarFeld, and paging goes through Schritt,
 * which looks at page rings, selection rings, the navigation list, the page's records and the
 * element list in that order. The step functions take a flag that separates asking for a step from
 * doing it, so one path serves both.
 */
#include "ui/framework/keyboard.h"

#include "common/digit_helpers.h"
#include "common/flag_words.h"
#include "common/messages.h"
#include "components/combustion_air.h"
#include "model/element_assignment.h"
#include "model/element_numbering.h"
#include "model/project_record.h"
#include "model/shell_services.h"
#include "model/units.h"
#include "model/user_config.h"
#include "platform/vcl/application.h"
#include "platform/vcl/menus.h"
#include "ui/framework/base_form.h"
#include "ui/framework/field_controls.h"
#include "ui/framework/form_services.h"
#include "ui/framework/page_display.h"
#include "ui/framework/page_history.h"
#include "ui/framework/page_state.h"
#include "ui/framework/page_table.h"
#include "ui/framework/value_commit.h"
#include "ui/framework/value_field.h"
#include "ui/framework/value_services.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>

namespace ofenix {

using namespace vcl;

std::int32_t AdressSeitenPosition = 0;
std::int32_t EinstellungsSeitenPosition = 0;
TWahlRing RaumErgebnisWahl;
TWahlRing VariantenWahl;

namespace {

constexpr std::array<int, 4> AdressRing{23, 24, 25, 26};
constexpr std::array<int, 8> EinstellungsRing{2, 3, 4, 5, 8, 9, 11, 12};

bool IstArt(char art, const char* arten) {
    for (const char* p = arten; *p; ++p)
        if (*p == art) return true;
    return false;
}

// A check value counts as set at 2, the value F2 toggles a 'C' field to.
bool Gesetzt(const TCheckWert& c) {
    return c.Wert == 2;
}

bool IstTyp(const TzqForm* form, std::uint8_t typ) {
    return form && form->Formtyp == typ;
}

bool ListeOderDat0(const TzqForm* form) {
    return IstTyp(form, FormtypE2B) || IstTyp(form, FormtypDat0);
}

void Aktion(int aktion) {
    ShellServices().AktionAktivieren(aktion);
}

void Zeige(int seite, bool uebernehmen, bool behalten, void* daten) {
    P_ZeigeSeite(seite, uebernehmen, behalten, daten, 0, -1, -1, -1);
}

// nullptr when the page number lies outside AblaTab, so callers test the entry before they compare
// its first and last fields.
TAblaRec* Eintrag(const TzqForm* form) {
    const int seite = TzqForm::SeitenNr(form);
    return AblaTab.InRange(seite) ? &AblaTab[seite] : nullptr;
}

// An element of the element list is selected while page p is shown.
bool E2BAuswahlAktiv(int p) {
    return f_IstE2BSeite(p) && f_FokusFeldDerForm(f_Formular(FormtypE2B)) != nullptr;
}

// The element list's focused field gets the focus again.
void ListeFokussieren() {
    TzqForm* liste = f_Formular(FormtypE2B);
    P_FeldFokussieren(liste, f_FokusFeldDerForm(liste));
}

// The control a context menu opened by key belongs to: the field's edit or memo when it
// edits, so that the clipboard items are offered, else the field itself.
TComponent* KontextSteuerelement(TMV* feld) {
    if (feld->EditBenutzt() && feld->Edit()) return feld->Edit();
    if (feld->Memo()) return feld->Memo();
    return feld;
}

// Steps `position` (1..size) along a ring of pages and shows the page reached. A position
// outside the ring (no page set it yet) stands for the page shown.
bool RingSchritt(std::span<const int> ring, std::int32_t& position, int seite, bool vor, bool ausfuehren) {
    const int anzahl = static_cast<int>(ring.size());
    int pos = position;
    // A position inside the ring wins over the page shown; only an unusable one is looked up. With
    // position 0 and page 25 in the address ring, pos becomes 3, and a step forward stores 4 and
    // shows page 26.
    if (pos < 1 || pos > anzahl) {
        pos = 1;
        for (int i = 0; i < anzahl; ++i)
            if (ring[static_cast<std::size_t>(i)] == seite) pos = i + 1;
    }
    const bool moeglich = vor ? pos < anzahl : pos > 1;
    if (moeglich && ausfuehren) {
        // The position moves only when the step is really done; a mere query leaves it as it was.
        position = pos + (vor ? 1 : -1);
        Zeige(ring[static_cast<std::size_t>(position - 1)], true, false, nullptr);
    }
    return moeglich;
}

// The ring has no end, so a step counts as possible in any case. Without a registered selection
// nothing moves.
bool WahlSchritt(const TWahlRing& ring, bool vor, bool ausfuehren) {
    if (ausfuehren && ring.Wahl) {
        std::int32_t nr = ring.Wahl->Nr;
        if (vor)
            P_NaechsterPositiverWert(ring.Kandidaten, nr);
        else
            P_VorigerPositiverWert(ring.Kandidaten, nr);
        ring.Wahl->Nr = nr;
        P_SeiteAktualisieren(false, ring.Wahl);
    }
    return true;
}

// The first rule that fits the page decides and returns. Only the record step can fall through, at
// the first or last record, to the element list below it.
bool Schritt(TzqForm* form, bool ausfuehren, std::int32_t modus, bool vor) {
    if (!form) return false;
    const int p = form->Seite;
    if (p >= 23 && p <= 26) return RingSchritt(AdressRing, AdressSeitenPosition, p, vor, ausfuehren);
    for (int s : EinstellungsRing)
        if (s == p) return RingSchritt(EinstellungsRing, EinstellungsSeitenPosition, p, vor, ausfuehren);
    if (p == 131 || p == 132) return WahlSchritt(RaumErgebnisWahl, vor, ausfuehren);
    if (p == 118 || p == 119) return WahlSchritt(VariantenWahl, vor, ausfuehren);

    if (!AblaTab.InRange(p)) return false;
    const TAblaRec& e = AblaTab[p];
    // A page with a parent normally pages through its own records and elements. With NaviStopp
    // set, it follows the navigation list instead, but only while NaviPos stands on an entry for
    // this very page.
    const bool naviStopp = e.NaviStopp && NaviListe.InRange(NaviPos) && NaviListe[NaviPos].Seite == p;
    if (e.Eltern == 0 || naviStopp)
        return vor ? f_NaviSchrittVor(ausfuehren, modus) : f_NaviSchrittZurueck(ausfuehren, modus);

    // The page's own records first; at the first (last) one the element list takes over.
    if (SeitenSatzAnzahl && SeitenSatzAnzahl->Nr > 1 && SeitenSatzNr) {
        const std::int32_t anzahl = SeitenSatzAnzahl->Nr;
        // A record number the page left outside its count steps from the nearest end.
        const std::int32_t nr = std::clamp(SeitenSatzNr->Nr, 1, anzahl);
        // With 5 records and a stored number of 9, nr is 5: Page Down finds no further record, and
        // Page Up goes to 4.
        const bool moeglich = vor ? nr < anzahl : nr > 1;
        if (ausfuehren) {
            if (moeglich) SeitenSatzNr->Nr = nr + (vor ? 1 : -1);
            const TMV* feld = f_AktuellesFeld();
            P_SeiteAktualisieren(!feld || !(feld->Daten == TWertRef(SeitenSatzNr)), nullptr);
        }
        if (moeglich) return true;
    }

    // Whatever the display mode: Enter on the last field and Up on the first one reach the
    // neighbour element through here.
    if (E2BAuswahlAktiv(p)) {
        TzqForm* liste = f_Formular(FormtypE2B);
        TMV* f0 = f_FokusFeldDerForm(liste);
        TMV* f1 = liste->NachbarFeld(f0, vor ? 2 : -2);
        // NachbarFeld gives back the field it was asked about when there is none in that
        // direction, which marks the end of the element list.
        if (f1 != f0) {
            if (ausfuehren) {
                // The new element is recorded as the list page's focus field before the refresh,
                // so the refresh already finds it there.
                AblaTab[liste->Seite].FokusFeld = f1;
                P_SeiteAktualisieren(true, nullptr);
            }
            return true;
        }
    }
    return false;
}

bool NaviSchritt(bool ausfuehren, std::int32_t modus, bool vor) {
    const int schritt = vor ? 1 : -1;
    constexpr int erster = NaviListe.Low, letzter = NaviListe.High;
    // NaviPos may lie outside the list. Going forward, the search then starts no earlier than the
    // first entry; going back, no later than the last.
    const int von = vor ? std::max(NaviPos + 1, erster) : std::min(NaviPos - 1, letzter);
    for (int i = von; i >= erster && i <= letzter; i += schritt) {
        // Showing the page rebuilds the list; keep the entry.
        const TNaviEintrag n = NaviListe[i];
        // An entry counts if it has an active page or an action. The action needs no Aktiv flag,
        // and it goes before the page when an entry has both.
        if (!((n.Seite != 0 && n.Aktiv) || n.Aktion != 0)) continue;
        if (ausfuehren) {
            // Set before the page is shown, so that code running during the display already sees
            // the new position.
            NaviPos = i;
            if (n.Aktion != 0)
                Aktion(n.Aktion);
            else
                P_ZeigeSeite(n.Seite, true, false, nullptr, modus, -1, -1, -1);
        }
        return true;
    }
    return false;
}

// F2: opens, toggles or triggers the field by its kind.
bool TasteF2(TMV* feld) {
    if (!feld) return false;
    // A locked field reports its state instead of opening. Kind 'E' is exempt and is still
    // triggered.
    if (f_FeldGesperrt(*feld) && feld->Feldart() != 'E') {
        P_EingabeFehlerMelden(feld->Zustand);
        return false;
    }
    // Commits first, so that the list, callback or page opened below works with what was typed.
    P_FeldUebernehmen(true);
    switch (feld->Feldart()) {
    case 'A':
    case 'D':
    case 'L':
    case 'R':
        feld->Aufklappen(!feld->Offen());
        break;
    case 'B':
        feld->Ausloesen();
        break;
    case 'C':
        // Switches between 1 and 2; a value that is neither becomes 2.
        feld->WertSetzen(feld->Wert() == 2 ? 1 : 2);
        feld->Geaendert();
        break;
    case 'E':
    case 'F':
        // As a click on the field: its callback, or its page with the page's arguments.
        feld->Ausloesen();
        break;
    default:
        if (!f_IstLeererRueckruf(feld->ListenRueckruf)) {
            // The callback may rebuild the page; keep it alive while it runs.
            const TRueckruf rueckruf = feld->ListenRueckruf;
            rueckruf();
        }
        break;
    }
    return true;
}

void TasteF6(int p) {
    switch (p) {
    case 22:
        // The kind of the second project address steps on.
        Aktion(28);
        break;
    case 58:
        if (!f_IstKundenversion90()) Zeige(77, true, false, &UserCfg.WerzSuchQNUG);
        break;
    case 118:
        if (f_RechneNachTeil1()) Zeige(119, false, false, nullptr);
        break;
    case 131:
        if (f_LvbKategorie3(EDaten->LvbAuswahl.Nr) && RaumErgebnisWahl.Wahl &&
            RaumErgebnisWahl.Wahl->Nr >= 100)
            Zeige(132, false, false, nullptr);
        break;
    case 120:
    case 132:
        Aktion(27);
        break;
    default:
        // F6 leads on from the element pages only while a data window exists; on other pages
        // without a case of their own it does nothing.
        if (f_IstE2BSeite(p) && AktDatenForm) Zeige(158, true, false, nullptr);
        break;
    }
}

// Without Shift, Alt and Ctrl; only Ctrl.
bool OhneUmschalter(TShiftState s) {
    return !s.Contains(ssShift) && !s.Contains(ssAlt) && !s.Contains(ssCtrl);
}
bool NurStrg(TShiftState s) {
    return s.Contains(ssCtrl) && !s.Contains(ssShift) && !s.Contains(ssAlt);
}

} // namespace

// ---- neighbour fields -----------------------------------------------------------------

TMV* TzqForm::NachbarFeld(TMV* feld, std::int32_t richtung) const {
    // The sign of richtung gives the sense: 1 stays in the row, 2 moves up or down, 3 follows
    // reading order. The result is the field itself when nothing lies that way, and callers rely
    // on this to recognise an edge; null comes back as null.
    if (!feld) return feld;
    const long long y0 = feld->Oben;
    const long long x0 = feld->Links;
    // Distances are computed in 64 bits, so the difference of two 32-bit positions cannot
    // overflow.
    constexpr long long Weit = std::numeric_limits<std::int32_t>::max();
    TMV* bester = feld;
    long long besterDy = Weit;
    long long besterDx = Weit;

    switch (richtung) {
    case -1:
    case 1:
        for (int i = 1; i <= Felder.Benutzt; ++i) {
            TMV* f = Felder[i];
            // Fields belong to one row only if their Oben is exactly equal; one pixel of
            // difference makes another row.
            if (!f || f->Oben != y0 || (richtung < 0 ? f->Links >= x0 : f->Links <= x0)) continue;
            const long long dx = std::llabs(f->Links - x0);
            if (dx < besterDx) {
                bester = f;
                besterDx = dx;
            }
        }
        break;
    case -2:
    case 2: {
        auto inRichtung = [&](const TMV* f) { return richtung < 0 ? f->Oben < y0 : f->Oben > y0; };
        for (int i = 1; i <= Felder.Benutzt; ++i) {
            TMV* f = Felder[i];
            if (!f || !inRichtung(f)) continue;
            const long long dx = std::llabs(f->Links - x0);
            const long long dy = std::llabs(f->Oben - y0);
            // A button is reachable only with the same left edge, other fields within 240 to
            // either side. From x 300, a number field at 500 qualifies, while a button at 301 does
            // not.
            if (dx > (f->Feldart() == 'B' ? 0 : 240)) continue;
            // Vertical distance decides and sideways distance only breaks ties: a field 20 below
            // and 200 aside beats one 40 below and straight under.
            if (dy < besterDy || (dy == besterDy && dx < besterDx)) {
                bester = f;
                besterDy = dy;
                besterDx = dx;
            }
        }
        if (bester != feld) break;
        // Nothing in the column band: any field in that direction.
        for (int i = 1; i <= Felder.Benutzt; ++i) {
            TMV* f = Felder[i];
            if (!f || !inRichtung(f)) continue;
            const long long dx = std::llabs(f->Links - x0);
            const long long dy = std::llabs(f->Oben - y0);
            // A later candidate replaces the current one only if it is no farther vertically and
            // strictly nearer sideways. After one with dx 300 and dy 20, another with dx 260 and
            // dy 40 is passed over.
            if (dy <= besterDy && dx < besterDx) {
                bester = f;
                besterDy = dy;
                besterDx = dx;
            }
        }
        break;
    }
    case -3:
    case 3: {
        TMV* inZeile = nullptr;
        TMV* naechsteZeile = nullptr;
        for (int i = 1; i <= Felder.Benutzt; ++i) {
            TMV* f = Felder[i];
            if (!f || f == feld) continue;
            // The signs are turned for the backward direction, so the comparisons below serve
            // both: positive always means ahead.
            const long long dx = richtung > 0 ? f->Links - x0 : x0 - f->Links;
            const long long dy = richtung > 0 ? f->Oben - y0 : y0 - f->Oben;
            if (dy == 0 && dx > 0 && dx < besterDx) {
                inZeile = f;
                besterDx = dx;
            } else if (dy > 0 && dy < besterDy) {
                // The nearest row ahead counts only if the current row has no further field.
                // Within that row the field that comes first in the pool is kept, because an equal
                // dy does not replace it.
                naechsteZeile = f;
                besterDy = dy;
            }
        }
        if (inZeile)
            bester = inZeile;
        else if (naechsteZeile)
            bester = naechsteZeile;
        break;
    }
    default:
        break;
    }
    return bester;
}

// ---- the dispatcher -------------------------------------------------------------------

bool P_FormTaste(TMV* feld, std::uint16_t taste, TShiftState shift, std::int32_t arg) {
    // feld may be null, and the cases test for it. A result of false does not mean that nothing
    // happened: F5, F12, Left, Right and Delete, among others, act and still report the key as not
    // consumed.
    if (!f_AktuellesFeld()) return false;
    // While a builder fills the pools or the pages are locked, no key may commit, move the
    // focus or show another page.
    if (SeitenSperre || f_SeitenAufbauLaeuft()) return false;

    if (taste == VK_TAB && shift.Contains(ssShift)) taste = TasteShiftTab;
    if (taste == VK_RETURN && shift.Contains(ssShift)) taste = TasteShiftEnter;
    auto nochmal = [&](std::uint16_t t, std::int32_t a) { return P_FormTaste(feld, t, shift, a); };
    // The keys that move or page need a field, the data window as the active window, and no open
    // drop-down, which would otherwise lose its own arrow and Enter keys.
    auto bewacht = [&] { return feld && AktForm == AktDatenForm && !feld->Offen(); };

    switch (taste) {
    case VK_ADD:
        // Plus opens a page only from an 'F' field and only with the option set; otherwise it is
        // left to the caller.
        if (feld && Gesetzt(UserCfg.OpenSubFOnNumPlus) && feld->Feldart() == 'F') return nochmal(VK_F2, 0);
        return false;
    case VK_SPACE:
        if (feld && IstArt(feld->Feldart(), "BCD")) return nochmal(VK_F2, arg);
        return false;
    case VK_F1:
        WertDienste().FeldHilfeZeigen(1, 1);
        return true;
    case VK_F2:
        return TasteF2(feld);
    case VK_F3:
        if (!feld || feld->Feldart() != 'R') return false;
        // What was typed counts in the unit it was typed in.
        P_FeldUebernehmen(true);
        P_EinheitWechseln();
        return true;
    case VK_F4:
        if (shift.Contains(ssCtrl))
            Aktion(78);
        else if (feld && f_HatPruefFehler(feld->Zustand))
            Aktion(77);
        return false;
    case VK_F5:
        Aktion(79);
        return false;
    case VK_F6:
        TasteF6(f_AktuelleSeite());
        return false;
    case VK_F7:
        if (f_AktuelleSeite() == 118) Aktion(22);
        if (f_AktuelleSeite() == 131) Aktion(31);
        return false;
    case VK_F8:
        // Plain and Ctrl presses start different actions; with Shift or Alt held, neither
        // condition holds and nothing starts.
        if (OhneUmschalter(shift)) Aktion(20);
        if (NurStrg(shift)) Aktion(19);
        return false;
    case VK_F9:
        if (OhneUmschalter(shift)) Aktion(30);
        if (NurStrg(shift)) Aktion(29);
        return false;
    case VK_F12:
        Zeige(163, false, true, nullptr);
        return false;

    case VK_LEFT:
    case VK_RIGHT:
        if (TzqForm* w = AktDatenForm; feld && w) {
            TMV* ziel = w->NachbarFeld(feld, taste == VK_LEFT ? -1 : 1);
            // At the end of a row the target is the field itself, and then nothing is committed or
            // moved.
            if (ziel != feld) {
                // Leaving the field keeps what was typed into it.
                P_FeldUebernehmen(true);
                P_FeldFokussieren(w, ziel);
            }
        }
        return false;

    case VK_UP: {
        if (!bewacht()) return false;
        P_FeldUebernehmen(true);
        TzqForm* w = AktDatenForm;
        const TAblaRec* e = Eintrag(w);
        // While E2BFokusHalten is set, the element list takes the focus back before any other rule
        // gets to move it.
        if (IstTyp(w, FormtypE2B) && E2BFokusHalten) {
            ListeFokussieren();
        } else if (e && feld == e->ErstesFeld) {
            // Mode 2 asks for the last field, so that moving up goes on from the bottom of the
            // page before. Only if there was nothing to page to may the option close the window by
            // way of Escape.
            const bool geblaettert = ListeOderDat0(w) && nochmal(VK_PRIOR, 2);
            if (!geblaettert && Gesetzt(UserCfg.CloseSubFOnFirstMV) && !E2BFokusHalten)
                nochmal(VK_ESCAPE, arg);
        } else if (E2BFokusHalten) {
            // This Up only ends the hold; the focus moves with the next one.
            E2BFokusHalten = false;
        } else if (w) {
            P_FeldFokussieren(w, w->NachbarFeld(feld, -2));
        }
        return true;
    }

    case VK_DOWN:
    case VK_TAB:
    case VK_RETURN:
    case TasteShiftTab:
    case TasteShiftEnter: {
        if (!bewacht()) return false;
        // Enter presses the focused button, as Space does, instead of passing over it.
        if (taste == VK_RETURN && feld->Feldart() == 'B') return nochmal(VK_F2, arg);
        P_FeldUebernehmen(true);
        TzqForm* w = AktDatenForm;
        const TAblaRec* e = Eintrag(w);
        const bool runter = taste == VK_DOWN;
        const bool enter = taste == VK_RETURN;
        const bool zurueck = taste == TasteShiftTab || taste == TasteShiftEnter;
        if (runter && shift.Contains(ssAlt)) {
            // Alt+Down opens the field as F2 does, whatever its place on the page.
            nochmal(VK_F2, 0);
        } else if ((enter || runter) && IstArt(feld->Feldart(), "EF") &&
                   ZeitSeitFokus > UserCfg.OpenSubFAutoDelay.Nr &&
                   ZeitSeitFokus < UserCfg.OpenSubFAutoDelay.Nr + UserCfg.OpenSubFAutoDauer.Nr) {
            nochmal(VK_F2, 0);
        } else if (IstTyp(w, FormtypE2B) && E2BFokusHalten) {
            ListeFokussieren();
        } else if (e && feld == e->LetztesFeld && !zurueck) {
            // The counterpart of Up: mode 1 asks for the first field, and closing is again the
            // fallback when no step was possible.
            const bool geblaettert = ListeOderDat0(w) && nochmal(VK_NEXT, 1);
            if (!geblaettert && Gesetzt(UserCfg.CloseSubFOnLastMV) && !E2BFokusHalten)
                nochmal(VK_ESCAPE, arg);
        } else if (e && feld == e->ErstesFeld && zurueck) {
            // Going back from the first field pages at most; unlike Up, it does not close the
            // window.
            if (ListeOderDat0(w)) nochmal(VK_PRIOR, 2);
        } else if (E2BFokusHalten && enter && UserCfg.Eingabetaste.Nr == 1) {
            // The list keeps the focus on the element just chosen.
        } else if (w) {
            // Down stays in the column, while Tab and Enter follow reading order, backwards with
            // Shift.
            P_FeldFokussieren(w, w->NachbarFeld(feld, runter ? 2 : zurueck ? -3 : 3));
        }
        return true;
    }

    case VK_PRIOR:
    case VK_NEXT:
        if (!bewacht()) return false;
        // The answer tells whether a step was made, and the Up and Down cases above use it to
        // choose between paging and closing.
        return taste == VK_PRIOR ? f_SchrittZurueck(AktDatenForm, true, arg)
                                 : f_SchrittVor(AktDatenForm, true, arg);

    case VK_ESCAPE: {
        TzqForm* a = AktForm;
        // An open field keeps the Dat and Erg windows from closing. The first three kinds below
        // close regardless.
        const bool offen = feld && feld->Offen();
        if (!a) return true;
        switch (a->Formtyp) {
        case FormtypHilfe:
        case FormtypMeld:
        case FormtypWoFi:
            a->Close();
            break;
        case FormtypDat0:
            // This kind closes only while it shows an element page; on its other pages Escape is
            // consumed without effect.
            if (f_IstE2BSeite(a->Seite) && !offen) a->Close();
            break;
        case FormtypDat1:
        case FormtypDat2:
        case FormtypDat3:
        case FormtypDat4:
        case FormtypErg0:
        case FormtypErg1:
            if (!offen) a->Close();
            break;
        case FormtypHaupt:
        case FormtypGraf:
            // These two windows are not closed by Escape; their page is refreshed instead.
            P_SeiteAktualisieren(false, nullptr);
            break;
        default:
            break;
        }
        return true;
    }

    case VK_DELETE: {
        // Not null, because the check at the top has already returned when there is no current
        // field.
        TMV* f = f_AktuellesFeld();
        const TAuswahl* wahl = f->Daten.Als<TAuswahl>();
        // Delete works only on an unlocked selection field that has a choice to clear. The
        // appliance-search criteria qualify even without HatLoeschen.
        if ((f->HatLoeschen || f_IstWerzSuchFeld(f)) && f->Feldart() == 'A' && wahl && wahl->Nr != 0 &&
            !f->Gesperrt) {
            // Clears the selection.
            Aktion(81);
            P_SeiteAktualisieren(false, nullptr);
        }
        return false;
    }

    case VK_APPS:
        if (TPopupMenu* menue = FeldDienste().KontextMenue()) {
            // Popup takes screen coordinates: the field's position is added to that of its window,
            // and without a field or window the mouse position serves.
            TPoint punkt = Mouse->CursorPos();
            if (TzqForm* w = AktDatenForm; feld && w)
                punkt = TPoint{w->Left() + feld->Links, w->Top() + feld->Oben};
            menue->SetPopupComponent(feld ? KontextSteuerelement(feld) : nullptr);
            menue->Popup(punkt.X, punkt.Y);
        }
        return false;

    default:
        return false;
    }
}

// ---- steps ------------------------------------------------------------------------------

bool f_SchrittZurueck(TzqForm* form, bool ausfuehren, std::int32_t modus) {
    return Schritt(form, ausfuehren, modus, false);
}

bool f_SchrittVor(TzqForm* form, bool ausfuehren, std::int32_t modus) {
    return Schritt(form, ausfuehren, modus, true);
}

bool f_NaviSchrittZurueck(bool ausfuehren, std::int32_t modus) {
    return NaviSchritt(ausfuehren, modus, false);
}

bool f_NaviSchrittVor(bool ausfuehren, std::int32_t modus) {
    return NaviSchritt(ausfuehren, modus, true);
}

// ---- units and criteria -------------------------------------------------------------------

void P_EinheitWechseln() {
    TMV* feld = f_FokusFeldDerForm(AktDatenForm);
    if (!feld || !feld->Sichtbar() || !f_EinheitWechselbar(*feld)) return;
    const int v = feld->EinheitVariante;
    const int index = feld->Einheitsgruppe * 3 + v; // unit v + 1 of the group
    // Units are numbered from 1, three table entries to a group. For group 2 showing unit 1, index
    // is 7, the entry of unit 2; if its sign is empty, or unit 3 is showing, the field returns to
    // unit 1.
    const bool weiter = v < 3 && Einheitentabelle.InRange(index) && !Einheitentabelle[index].Zeichen.empty();
    P_EinheitVarianteSetzen(*feld, static_cast<std::uint8_t>(weiter ? v + 1 : 1));
}

bool f_IstWerzSuchFeld(const TMV* feld) {
    if (!feld) return false;
    // The test is which configuration value the field is bound to, so it holds on whatever page
    // the field appears.
    return feld->Daten == TWertRef(&UserCfg.WerzSuchKategorie) ||
           feld->Daten == TWertRef(&UserCfg.WerzSuchHersteller) ||
           feld->Daten == TWertRef(&UserCfg.WerzSuchBrennstoff) ||
           feld->Daten == TWertRef(&UserCfg.WerzSuchJahr);
}

// ---- installation -------------------------------------------------------------------------

void P_TastaturInstallieren() {
    // Keys from the fields enter with arg 0; modes 1 and 2 come only from the calls P_FormTaste
    // makes to itself.
    FormDienste().FormTaste = [](TMV* feld, std::uint16_t taste, TShiftState shift) {
        return P_FormTaste(feld, taste, shift, 0);
    };
    TWertDienste& w = WertDienste();
    w.EinheitWechseln = [] { P_EinheitWechseln(); };
    // These two only ask whether a step is possible, as ausfuehren is false. The step itself is
    // made when VK_PRIOR or VK_NEXT reaches P_FormTaste.
    w.SchrittVor = [](TzqForm* form) { return f_SchrittVor(form, false, 0); };
    w.SchrittZurueck = [](TzqForm* form) { return f_SchrittZurueck(form, false, 0); };
}

} // namespace ofenix
