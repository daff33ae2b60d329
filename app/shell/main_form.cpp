/*
 * Builds the main window and turns clicks on its menu items and toolbar buttons into a page shown
 * or an action run. A click goes through SeiteOderAktion, which commits the edited field only
 * ahead of an action. Nearly every path ends in P_FokusZurueck, which returns the focus to the
 * editor or the current field. Closing runs in two steps: CloseQuery decides and records the
 * decision, then DoClose calls the program end and releases the player. Sound and Talk share that
 * one player, so both wait until it is idle.
 */
#include "app/shell/main_form.h"

#include "app/command_line.h"
#include "app/editions.h"
#include "app/shell/menu_table.h"
#include "app/shell/start_up.h"
#include "app/shell/toolbar_table.h"
#include "common/data_file_format.h"
#include "common/folders.h"
#include "common/messages.h"
#include "common/program_state.h"
#include "common/terminology.h"
#include "common/text_table.h"
#include "model/shell_services.h"
#include "model/units.h"
#include "model/user_config.h"
#include "platform/rtl/files.h"
#include "platform/rtl/strings.h"
#include "platform/vcl/application.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/media.h"
#include "platform/vcl/stdctrls.h"
#include "ui/framework/design.h"
#include "ui/framework/form_services.h"
#include "ui/framework/page_display.h"
#include "ui/framework/value_commit.h"
#include "ui/framework/value_field.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace ofenix {

using namespace vcl;

THauptForm* HauptForm = nullptr;

// The record is made at the first call, so code running during static initialisation of another
// file can use it whatever the order of the files.
THauptFormDienste& HauptFormDienste() {
    static THauptFormDienste d;
    return d;
}

void P_HauptFormDiensteStandard() {
    HauptFormDienste().ProgrammEnde = [] {};
}

namespace {

// Runs before main and gives ProgrammEnde an empty function. DoClose calls it without a check, and
// calling an unset std::function would throw. A handler should be set after static initialisation,
// or this default may overwrite it.
const bool standardGesetzt = [] {
    P_HauptFormDiensteStandard();
    return true;
}();

// Start and length, not start and end: Sound adds the two to get the end position.
struct TSoundSegment {
    int Start;
    int Laenge;
};

// Segments 1..9 of "ofe_SND.wav" in ms.
constexpr TSoundSegment SoundSegmente[] = {
    {1, 180},   {180, 20},   {200, 50},    {250, 210},   {460, 300},
    {760, 520}, {1280, 420}, {2000, 2200}, {6000, 3500},
};

// Only the value 2 counts as on; every other value of the switch is off.
bool Eingeschaltet(const TCheckWert& schalter) {
    return schalter.Wert == 2;
}

bool SprachausgabeAktiv() {
    return Eingeschaltet(UserCfg.MeldungSprachausgabe);
}

// The text editor window is closed before a page or an action takes over.
void EditorSchliessen() {
    if (TzqForm* editor = f_Formular(FormtypVCL); editor && editor->Visible()) editor->Close();
}

// A page takes precedence over an action, and 0 means none; with both 0 nothing happens.
void SeiteOderAktion(int seite, void* arg, int aktion) {
    if (seite != 0) {
        P_ZeigeSeite(seite, true, true, arg, 0, -1, -1, -1);
    } else if (aktion != 0) {
        // The focus returns to the field before P_FeldUebernehmen commits it, and the action
        // starts last so that it works with the committed value.
        P_FokusZurueck();
        // A menu or a button commits the edited field before its action; the other callers
        // of the dispatcher do not.
        P_FeldUebernehmen(true);
        ShellServices().AktionAktivieren(aktion);
    }
}

} // namespace

bool f_IstDeutsch() {
    return UserCfg.Sprache.Nr == 1;
}

void P_FokusZurueck() {
    try {
        // A visible editor takes precedence and ends the search, even when it has no active
        // control to focus.
        if (TzqForm* editor = f_Formular(FormtypVCL); editor && editor->Visible()) {
            if (TWinControl* c = editor->ActiveControl()) c->SetFocus();
            return;
        }
        TMV* feld = f_AktuellesFeld();
        if (!feld) return;
        // A field whose owner is not a TzqForm gives null here and leaves the focus alone.
        auto* form = dynamic_cast<TzqForm*>(feld->Owner());
        if (form && form->Visible()) FormDienste().FeldFokusNehmen(feld);
    } catch (const Exception&) {
        // The focus stays where it is.
    }
}

// ---- menu items and buttons ---------------------------------------------------------

void THauptMenuItem::Click() {
    // The inherited click runs for headings too; only what follows depends on Aktiv.
    TMenuItem::Click();
    if (!Aktiv) return;
    EditorSchliessen();
    SeiteOderAktion(Seite, SeitenArg, Seite != 0 ? 0 : Aktion);
}

void THauptButton::Click() {
    if (SichtbarFlag) {
        // The editor is closed first because P_FokusZurueck prefers a visible editor to the
        // current field.
        EditorSchliessen();
        Invalidate();
        P_FokusZurueck();
        SeiteOderAktion(Seite, SeitenArg, Seite != 0 ? 0 : Aktion);
    }
    TzqSpeedButton::Click();
}

THauptStatusPanel::THauptStatusPanel(TComponent* owner) : TPanel(owner) {
    SetDoubleBuffered(true);
    SetBevelOuter(bvLowered);
    SetBevelWidth(1);
    SetCaption("");
}

void THauptStatusPanel::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    TPanel::MouseUp(button, shift, x, y);
    P_FokusZurueck();
    if (HauptForm) FlashWindow(HauptForm);
}

// The position in the list stands for the unit: entry 0 is unit 1, entry 2 is unit 3. Change
// relies on this when it stores ItemIndex() + 1, so entries must not be sorted or skipped.
void TEinheitComboBox::EinheitenSetzen(const TMV* feld) {
    Items().Clear();
    if (!feld || feld->Feldart() != 'R') {
        SetText("");
        return;
    }
    // The table's own slots: the symbol lookup stands in unit 1 for an empty slot, which
    // would offer unit 1 a second time.
    const int g = feld->Einheitsgruppe;
    // Each group has three consecutive slots: group 2 reads entries 6, 7 and 8. The first empty
    // slot ends the list, and a group beyond the table offers nothing.
    for (int u = 1; u <= 3 && g < EinheitGruppen; ++u) {
        const std::string& zeichen = Einheitentabelle[g * 3 + u - 1].Zeichen;
        if (zeichen.empty()) break;
        Items().Add(" " + zeichen);
    }
    // A list box shows only what it offers, so the field's unit is chosen, not written.
    SetItemIndex(std::clamp<int>(feld->EinheitVariante, 1, 3) - 1);
}

void TEinheitComboBox::DropDown() {
    EinheitenSetzen(f_AktuellesFeld());
    TComboBox::DropDown();
}

void TEinheitComboBox::Change() {
    TComboBox::Change();
    // While the list is open, moving through it does not yet change the field's unit.
    if (DroppedDown()) return;
    TMV* feld = f_AktuellesFeld();
    if (!feld || feld->Feldart() != 'R' || ItemIndex() < 0) return;
    P_EinheitVarianteSetzen(*feld, static_cast<std::uint8_t>(ItemIndex() + 1));
    P_FokusZurueck();
}

// ---- the window -----------------------------------------------------------------------

THauptForm::THauptForm(TComponent* owner) : TzqForm(owner) {
    // Set before the rest, so that whatever the constructor calls further down can already reach
    // the window through the global pointer.
    HauptForm = this;
    FormtypSetzen(FormtypHaupt);
    SetBorderIcons({biSystemMenu, biMinimize});
    SetBorderStyle(bsSizeable);
    SetBorderWidth(0);
    Grundfarbe = FarbeHauptfenster;
    SetColor(FarbeHauptfenster);
    P_StandardSchrift(Font(), -1);
    SetCaption(Application->Title());

    // Lies wholly outside the client area, ending at -20, but is not hidden, since a hidden
    // control could not take the focus that Activate gives it.
    BlindeKomponente = new TButton(this);
    BlindeKomponente->SetParent(this);
    BlindeKomponente->SetCaption("Blinde Komponente");
    BlindeKomponente->SetBounds(-40, -40, 20, 20);

    OeffnenDialog = new TOpenDialog(this);
    // This is a copy of the option set, so the change counts only once it is written back.
    TOpenOptions optionen = OeffnenDialog->Options();
    optionen.Include(ofNoValidate);
    OeffnenDialog->SetOptions(optionen);
    SpeichernDialog = new TSaveDialog(this);
    DruckDialog = new TPrintDialog(this);
    DruckerDialog = new TPrinterSetupDialog(this);

    // Leaves 4 pixels on each side; Ausrichten subtracts the same 8 from the real client width.
    const int breite = DesignBreite - 8;
    const int oben[] = {HauptZeile1Oben, HauptZeile2Oben};
    for (int p = 1; p <= 2; ++p) {
        auto* panel = new THauptStatusPanel(this);
        panel->SetParent(this);
        panel->SetBounds(4, oben[p - 1], breite, HauptZeile);
        for (int l = 1; l <= 20; ++l) {
            auto* label = new TPanel(this);
            label->SetParent(panel);
            label->SetAlignment(taLeftJustify);
            label->SetBevelOuter(bvNone);
            label->SetParentFont(true);
            label->Font().SetSize(9);
            label->SetBounds(0, 2, 80, HauptZeile - 3);
            label->SetCaption("");
            panel->Labels[l] = label;
        }
        StatusPanels[p] = panel;
    }

    LinieOben = new TBevel(this);
    LinieOben->SetParent(this);
    LinieOben->SetShape(bsTopLine);
    LinieOben->SetBounds(0, 0, DesignBreite, 2);
    const int linien[] = {22 + 87, SpaltenPixel * SeitenBreite - 5};
    for (int i = 1; i <= 2; ++i) {
        auto* linie = new TBevel(this);
        linie->SetParent(this);
        linie->SetShape(bsLeftLine);
        linie->SetBounds(linien[i - 1], 2, 2, HauptLeiste2Oben + HauptLeiste - 4);
        LinieLinks[i] = linie;
    }

    P_SchalterAufbauen();

    // Makes a thin red bar that stays hidden until a button is to be marked.
    auto marke = [this](int breite, int hoehe) {
        auto* s = new TShape(this);
        s->SetParent(this);
        s->Pen().SetColor(clRed);
        s->Pen().SetWidth(1);
        s->Brush().SetColor(clWhite);
        s->Brush().SetStyle(bsSolid);
        s->SetBounds(0, 0, breite, hoehe);
        s->SetVisible(false);
        return s;
    };
    MarkeWaagrecht = marke(25, 2);
    MarkeSenkrecht = marke(2, 25);

    OfenixTrayIcon = new TTrayIcon(this);
    OfenixTrayIcon->SetHint("mivo-ofenix automat is running.");
    OfenixTrayIcon->SetBalloonHint("mivo.ofenix automat is running.");
    OfenixTrayIcon->SetBalloonTitle("mivo-ofenix");
    OfenixTrayIcon->SetBalloonFlags(bfInfo);
    OfenixTrayIcon->OnDblClick = [this](TObject*) { OfenixTrayIcon->ShowBalloonHint(); };
    OfenixTrayIcon->SetVisible(false);

    if (Interaktiv) {
        try {
            Player = new TMediaPlayer(this);
        } catch (const std::exception&) {
            // Without a player nothing plays.
            Player = nullptr;
        }
    }
}

THauptForm::~THauptForm() {
    // The button table and its counters are not members of the window, so they are cleared here;
    // otherwise they would keep pointing at buttons of a window that is gone.
    for (THauptButton*& k : Schalter)
        k = nullptr;
    SchalterAnzahl = 0;
    SchalterBerechnen = SchalterRaumPruefen = SchalterAutomat = SchalterRussbrand = SchalterSeite140 = 0;
    if (HauptForm == this) HauptForm = nullptr;
}

void THauptForm::Ausrichten() {
    TzqForm::Ausrichten();
    // The status panels span the client area as the window got it.
    for (THauptStatusPanel* p : StatusPanels)
        if (p) p->SetWidth(ClientWidth() - 8);
}

bool THauptForm::CanResize(int&, int&) {
    return StartLaeuft || StartLaeuftZwei;
}

void THauptForm::Activate() {
    TzqForm::Activate();
    SetActiveControl(BlindeKomponente);
}

void THauptForm::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    TzqForm::MouseUp(button, shift, x, y);
    P_FokusZurueck();
    FlashWindow(this);
}

void THauptForm::WndProc(TMessage& message) {
    TzqForm::WndProc(message);
    // Windows sends this message when the user enters the menu, so captions and enabled states are
    // brought up to date just before they are seen.
    if (message.Msg == WM_INITMENU) P_MenueAktualisieren();
}

bool THauptForm::CloseQuery() {
    // An end under way: the steps of the end run once.
    if (ProgrammEndet) return false;
    if (!TzqForm::CloseQuery()) return false;
    // Comes before the question below, so the action has run even if the user then declines to
    // close.
    if (AutomatikModus) ShellServices().AktionAktivieren(23);
    bool darf = true;
    if (Interaktiv && !f_IstVaroVersion()) {
        // In state 0 closing is granted without a question and the state moves to 1. In state 1
        // the user is asked, and any other value closes without asking.
        if (EndeModus == 0) {
            EndeModus = 1;
        } else if (EndeModus == 1) {
            darf = f_MeldungNrFrage(MeldungAchtung, f_TextEinzahl(Tst[149]), 10080);
        }
    }
    // Once set, a further close request is turned away at the top; after a refusal it stays false
    // and closing can be tried again.
    ProgrammEndet = darf;
    if (!darf) P_SeiteAktualisieren(false, nullptr);
    return darf;
}

void THauptForm::DoClose(TCloseAction& action) {
    TzqForm::DoClose(action);
    // Runs while the window and its player still exist.
    HauptFormDienste().ProgrammEnde();
    if (Interaktiv && Player) {
        Player->Stop();
        delete Player;
        // PlayWav and Talk test this pointer, so a late call after closing does nothing.
        Player = nullptr;
    }
    action = caFree;
}

// ---- sound and speech ----------------------------------------------------------------

void THauptForm::PlayWav(const std::string& datei, int start, bool warten, int ende) {
    if (!Interaktiv || !Player || !rtl::FileExists(datei)) return;
    // The player handles one file at a time, so the name is changed only after the running sound
    // has ended.
    while (Player->Mode() == mpPlaying)
        P_Warten(20);
    Player->SetFileName(datei);
    try {
        Player->Open();
    } catch (const EMCIDeviceError&) {
        Player->Stop();
        return;
    }
    Player->SetWait(warten);
    // An end past the file is cut to its length: with 9500 asked for and 9000 ms in the file, it
    // stops at 9000. With ende 0 no end position is set.
    if (Player->Length() > 0 && ende > Player->Length()) ende = Player->Length();
    if (ende > 0) Player->SetEndPos(ende);
    Player->SetStartPos(start);
    Player->Play();
}

void THauptForm::Sound(int nr) {
    // The range check also protects the table access below, which uses nr - 1.
    if (!Interaktiv || nr < 1 || nr > 9) return;
    const TCheckWert& schalter = nr == 8   ? UserCfg.StartSound
                                 : nr == 9 ? UserCfg.EndSound
                                           : UserCfg.KlickSound;
    if (!Eingeschaltet(schalter)) return;
    const TSoundSegment& s = SoundSegmente[static_cast<std::size_t>(nr - 1)];
    // Segment 4 starts at 250 and lasts 210, so it plays from 250 to 460 ms.
    PlayWav(f_ProgrammPfad("ofe_SND.wav"), s.Start, true, s.Start + s.Laenge);
}

void THauptForm::Talk(const std::string& liste) {
    if (!Interaktiv || !Player) return;
    const std::string text = rtl::Trim(liste);
    // These two numbers are spoken even with speech switched off, but only when one of them is the
    // whole list; "19999,340" needs the switch.
    if (text != "19999" && text != "19998" && !SprachausgabeAktiv()) return;
    const std::string code(f_SprachCode(UserCfg.Sprache.Nr));
    std::vector<std::string> dateien;
    std::string rest = text;
    // Cuts off one part per round: "12, ,340" gives 12 and 340, as the blank part is skipped.
    // Without a further comma the rest becomes empty and the loop ends.
    while (!rest.empty()) {
        const std::size_t komma = rest.find(',');
        const std::string teil = rtl::Trim(rest.substr(0, komma));
        rest = komma == std::string::npos ? std::string() : rest.substr(komma + 1);
        if (teil.empty()) continue;
        std::string datei;
        if (teil == "19999")
            datei = f_ProgrammPfad("ofe_sp1_" + code + ".mp3");
        else if (teil == "19998")
            datei = f_ProgrammPfad("ofe_sp2_" + code + ".mp3");
        else
            datei = f_PfadVerbinden(f_ProgrammPfad("DSpeech" + code), teil + ".mp3");
        // A number without a sound file is left out, and the remaining parts are still spoken.
        if (rtl::FileExists(datei)) dateien.push_back(datei);
    }
    if (dateien.empty()) return;
    // One part after the other, without holding up the window meanwhile.
    while (Player->Mode() == mpPlaying)
        P_Warten(20);
    Player->PlayList(dateien);
}

} // namespace ofenix
