/*
 * Connects the service tables of the dispatcher, the main window, the graphic window and the file
 * layer with functions that work on the real windows. P_AktionenInstallieren fills the tables
 * once; from then on callers such as the program end reach fields, editors and dialogs through
 * them. The functions look up the form or the current field at the time of the call and mostly do
 * nothing when there is none. The re-alignment request is shared state: P_FensterAusrichten sets
 * and uses it up, and the graphic window can withdraw it.
 */
#include "app/shell/action_windows.h"

#include "app/action_services.h"
#include "app/actions.h"
#include "app/program_end.h"
#include "app/shell/main_form.h"
#include "app/shell/menu_table.h"
#include "app/shell/toolbar_table.h"
#include "common/rich_text_transfer.h"
#include "model/file_dialogs.h"
#include "model/file_services.h"
#include "model/project_files.h"
#include "output/details/room_air_tables.h"
#include "output/graphic/graphic_form.h"
#include "output/graphic/graphic_services.h"
#include "output/graphic/schematic.h"
#include "output/printout/printout_composer.h"
#include "platform/rtl/codepage.h"
#include "ui/pages/address_book.h"
#include "ui/pages/project_pages.h"
#include "platform/rtl/files.h"
#include "platform/vcl/dialogs.h"
#include "ui/framework/base_form.h"
#include "ui/framework/callback.h"
#include "ui/framework/date_picker.h"
#include "ui/framework/editor_form.h"
#include "ui/framework/keyboard.h"
#include "ui/framework/page_display.h"
#include "ui/framework/page_history.h"
#include "ui/framework/progress.h"
#include "ui/framework/value_commit.h"
#include "ui/framework/value_field.h"

namespace ofenix {

using namespace vcl;

namespace {

// The state word of the field's value record; nullptr for records without one.
std::int32_t* Zustandswort(const TWertRef& daten) {
    // The pointer leads into the record itself, so a write through it changes the field's state
    // directly.
    if (auto* r = daten.Als<TRealWert>()) return &r->Status;
    if (auto* a = daten.Als<TAuswahl>()) return &a->Status;
    if (auto* c = daten.Als<TCheckWert>()) return &c->Status;
    if (auto* t = daten.Als<TString>()) return &t->Status;
    return nullptr;
}

void Ton(int nr) {
    if (HauptForm) HauptForm->Sound(nr);
}

// F4: an entered value becomes the computed one and back, where the field's check allows
// both.
void FeldUmschalten() {
    TMV* feld = f_AktuellesFeld();
    // One of the two bits 2 and 4 is enough to allow the switch; a field with neither is left
    // alone without a sound.
    if (!feld || (feld->Zustand & (2 | 4)) == 0) return;
    std::int32_t* zustand = Zustandswort(feld->Daten);
    if (!zustand) return;
    // The sound comes after all refusals, so it is heard only when the state really switches.
    // Flipping the lowest bit keeps the others: 5 becomes 4, and the next time 5 again.
    Ton(2);
    *zustand ^= 1;
    // A second record tied to the field must carry the same state before the change is announced,
    // or the two would disagree.
    if (feld->Daten2) feld->Daten2->Status = *zustand;
    P_FeldGeaendert(*feld, true);
}

void FeldFilter() {
    TMV* feld = f_AktuellesFeld();
    if (!feld) return;
    Ton(2);
    // The sound has already been played here, so a field without a filter action still answers the
    // key with it.
    if (!f_IstLeererRueckruf(feld->F5Aktion)) feld->F5Aktion();
}

void FeldListeSetzen(int nr) {
    TMV* feld = f_AktuellesFeld();
    // Only fields of kind 'A' or 'L' that hold a TAuswahl take a list number; for others the call
    // has no effect.
    if (!feld || (feld->Feldart() != 'A' && feld->Feldart() != 'L')) return;
    TAuswahl* wahl = feld->Daten.Als<TAuswahl>();
    if (!wahl) return;
    wahl->Nr = nr;
    P_FeldGeaendert(*feld, true);
}

TEditor* Editor(int editor) {
    TVCLForm* f = f_VCLForm();
    if (!f || editor < 1 || editor > EditorAnzahl) return nullptr;
    // Editors are numbered from 1, the array from 0: editor 1 is Editoren[0]. Numbers outside
    // 1..EditorAnzahl gave nullptr above.
    return f->Editoren[editor - 1];
}

bool EditorZuSichern(int editor) {
    const TEditor* e = Editor(editor);
    // Both conditions count: a changed editor without text is not reported, nor is an unchanged
    // one with text.
    return e && e->Geaendert && f_ZeilenNichtLeer(e->Feld);
}

void EditorZeigen(int editor) {
    switch (editor) {
    case TextEditorNotiz:
        P_ProjektNotizZeigen();
        break;
    case TextEditorBriefkopf:
        P_FirmenKopfEditorZeigen();
        break;
    case TextEditorAusgabe:
        P_EditorVierZeigen();
        break;
    // Numbers without a case of their own open the text editor too.
    default:
        P_TextEditorZeigen();
        break;
    }
}

void GrafikHinweiseZeigen(bool zeigen) {
    if (!GrafForm) return;
    for (TGrafPanel* p : {GrafForm->Zeichenflaeche, GrafForm->Boden, GrafForm->Hintergrund})
        if (p) p->SetShowHint(zeigen);
}

} // namespace

std::string f_HauptDateiDialog(const TDateiDialog& dialog) {
    // Without a main window the caller gets the same empty name as after a cancel.
    if (!HauptForm) return {};
    const bool speichern = dialog.Art == TDialogArt::Speichern;
    TOpenDialog* d = speichern ? HauptForm->SpeichernDialog : HauptForm->OeffnenDialog;
    d->SetTitle(dialog.Titel);
    d->SetFilter(dialog.Filter);
    d->SetFilterIndex(dialog.FilterIndex);
    // Folder and file name go to the dialog in the system's form and the chosen name is converted
    // back at the end, so callers deal with the program's own form only.
    d->SetInitialDir(rtl::OsName(dialog.InitialDir));
    d->SetDefaultExt(dialog.DefaultExt);
    d->SetFileName(rtl::OsName(dialog.FileName));
    // The two dialogs are reused from call to call. Starting from their present options keeps
    // those not named here, and each of the six below is set or cleared explicitly so that nothing
    // is left over from the previous use.
    TOpenOptions optionen = d->Options();
    const auto setzen = [&optionen](TOpenOption o, bool an) {
        if (an)
            optionen.Include(o);
        else
            optionen.Exclude(o);
    };
    setzen(ofOverwritePrompt, dialog.UeberschreibenFragen);
    setzen(ofHideReadOnly, dialog.LeseschutzVerbergen);
    setzen(ofNoChangeDir, dialog.OrdnerBeibehalten);
    setzen(ofPathMustExist, dialog.PfadMussExistieren);
    setzen(ofFileMustExist, dialog.DateiMussExistieren);
    setzen(ofEnableSizing, dialog.Groessenaenderbar);
    d->SetOptions(optionen);
    if (!d->Execute()) return {};
    return rtl::NameFromOs(d->FileName());
}

void P_FensterAusrichten() {
    // The loop starts behind FormtypHaupt because the main window follows its own two-step rule
    // below.
    for (int typ = FormtypHaupt + 1; typ <= FormtypAnzahl; ++typ)
        if (TzqForm* f = f_Formular(typ)) {
            f->Platziert = false;
            f->Ausrichten();
        }
    if (!HauptForm) return;
    // The first call only notes the request, the second one aligns and clears it, so a third call
    // starts over with a note.
    if (HauptForm->AusrichtenFaellig) {
        HauptForm->AusrichtenFaellig = false;
        HauptForm->Platziert = false;
        HauptForm->Ausrichten();
    } else {
        // Moving the main window asks for this: a second request soon after aligns it.
        HauptForm->AusrichtenFaellig = true;
        AusrichtenFensterOffen = true;
    }
}

// The lambdas here look up their windows when they run, so installing them does not need the
// windows to exist yet.
void P_AktionenInstallieren() {
    P_AktionsDiensteInstallieren();
    HauptFormDienste().ProgrammEnde = P_ProgrammEnde;
    // Withdraws a noted request; the next P_FensterAusrichten then notes it anew instead of moving
    // the main window.
    GrafikDienste().AusrichtenAnfrageLoeschen = [] {
        if (HauptForm) HauptForm->AusrichtenFaellig = false;
    };
    TDateiServices& d = DateiServices();
    d.DateiDialogZeigen = f_HauptDateiDialog;
    d.AktuelleAdresse = f_AktuelleAdresse;

    TAktionServices& s = AktionServices();
    s.ProzessLaeuft = f_ProzessLaeuft;
    s.FeldUebernehmen = [] { P_FeldUebernehmen(true); };
    // Actions without a button of their own are passed over.
    s.SchalterUnten = [](int aktion, bool unten) {
        if (THauptButton* knopf = f_SchalterZuAktion(aktion)) knopf->SetDown(unten);
    };
    s.Ton = Ton;
    s.SeiteMitArgumentZeigen = [](int seite, int argument) {
        P_ZeigeSeite(seite, true, false, nullptr, 0, argument, -1, -1);
    };
    s.FensterAusrichten = P_FensterAusrichten;
    s.GrafikSichtbar = [] { return GrafForm && GrafForm->Visible(); };
    s.GrafikNeuZeichnen = P_GrafikNeuZeichnen;
    s.GrafikHinweiseZeigen = GrafikHinweiseZeigen;
    // Switches between 1 and 2: 3 - 1 is 2 and 3 - 2 is 1.
    s.LvbNetzUmschalten = [] { LvbNetzAnzeige = 3 - LvbNetzAnzeige; };
    s.AdressArtWechseln = P_AdressSortierungWechseln;
    s.AdresseSpeichern = P_AdresseSpeichern;
    // The page is refreshed last so that it shows the emptied address.
    s.AdresseLeeren = [](int n) {
        P_AdresseLeeren(n);
        P_SetzeGeaendert(true);
        P_SeiteAktualisieren(false, nullptr);
    };
    // A negative direction goes back; zero and positive values go forward. NaviSchritt below
    // follows the same rule.
    s.SeiteBlaettern = [](int richtung) { richtung < 0 ? f_SeiteZurueck(true) : f_SeiteVor(true); };
    s.NaviSchritt = [](int richtung) {
        richtung < 0 ? f_NaviSchrittZurueck(true, 0) : f_NaviSchrittVor(true, 0);
    };
    s.NaviListeAufbauen = P_NaviListeAufbauen;
    s.MenueAktualisieren = P_MenueAktualisieren;
    s.ErsteEingabeSeiteZeigen = [] {
        P_ZeigeSeite(f_ErsteEingabeSeite(), false, false, f_ErstesEingabeFeld(), 0, -1, -1, -1);
    };
    s.FeldUmschalten = FeldUmschalten;
    s.FeldGeaendert = [] {
        if (TMV* feld = f_AktuellesFeld()) P_FeldGeaendert(*feld, true);
    };
    s.FeldFilter = FeldFilter;
    s.FeldListeSetzen = FeldListeSetzen;
    // The key is handed to the current field as a 16-bit code, with no shift state.
    s.Taste = [](int taste) {
        if (TMV* feld = f_AktuellesFeld()) P_FormTaste(feld, static_cast<std::uint16_t>(taste), {}, 0);
    };
    s.KalenderZeigen = P_KalenderZeigen;
    s.EditorZeigen = EditorZeigen;
    s.ListingZeigen = [](const std::string& codes) { P_ListingZeigen(codes); };
    s.EditorZuSichern = EditorZuSichern;
    // Without an editor form this is false, so the program end goes on to ask about the project
    // text.
    s.ListingGezeigt = [] {
        const TVCLForm* f = f_VCLForm();
        return f && f->ListingGezeigt;
    };
    s.EditorSichtbar = [] {
        const TVCLForm* f = f_VCLForm();
        return f && f->Visible();
    };
    s.EditorSchliessen = [] {
        if (TVCLForm* f = f_VCLForm()) f->Close();
    };
    s.VerbrennungsluftBerechnen = f_VerbrennungsluftBerechnen;
    // The cancel flag stays in here; callers get only the return value of the printout.
    s.AusdruckErstellen = [](int ziel) {
        bool abgebrochen = false;
        return f_AusdruckErstellen(ziel, "", abgebrochen);
    };
}

} // namespace ofenix
