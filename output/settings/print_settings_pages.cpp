/*
 * Builds the printout page 146 with its contents page 147 and attachments page 148, and supplies
 * the callbacks and list fillers their fields use. A builder first brings the settings in UserCfg
 * into line with what can be printed, switching off and locking what cannot, and places the fields
 * from top to bottom with a running row number. The callbacks work on UserCfg and the shared
 * GewaehlteDatei and AuswahlListe; choosing or removing an attachment then asks for the page to be
 * refreshed. P_DruckSeitenRegistrieren binds the builders to their page numbers, including those
 * of the set-up pages 149 to 155.
 */
#include "output/settings/print_settings_pages.h"

#include "common/messages.h"
#include "common/numbers.h"
#include "common/settings.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_cleaning.h"
#include "common/text_table.h"
#include "components/combustion_air.h"
#include "components/component_state.h"
#include "calc/calc_state.h"
#include "model/address_records.h"
#include "model/caption_texts.h"
#include "model/element_assignment.h"
#include "model/element_numbering.h"
#include "model/file_access.h"
#include "model/file_dialogs.h"
#include "model/project_files.h"
#include "model/project_record.h"
#include "model/remarks.h"
#include "model/shell_services.h"
#include "model/user_config.h"
#include "output/engine/output_job.h"
#include "output/printout/printout_composer.h"
#include "platform/vcl/application.h"
#include "platform/vcl/printers.h"
#include "ui/data/selection_lists.h"
#include "ui/data/text_keys.h"
#include "ui/framework/base_form.h"
#include "ui/framework/editor_form.h"
#include "ui/framework/field_placement.h"
#include "ui/framework/layout_kit.h"
#include "ui/framework/page_display.h"
#include "ui/framework/page_state.h"
#include "ui/framework/page_table.h"
#include "ui/framework/value_field.h"
#include "ui/framework/window_placement.h"
#include "ui/pages/combustible_parts_pages.h"
#include "ui/pages/page_services.h"
#include "ui/pages/picture_panels.h"

#include <limits>

namespace ofenix {

int AnhangEditorSlot = 0;
int LogoLetzteDimension = 1;

namespace {

// Upper bound for selection fields that set no limit of their own.
constexpr std::int32_t GroessteZahl = std::numeric_limits<std::int32_t>::max();
// Check values are stored as 2 for on and 1 for off, so they must be compared with these constants
// and not tested as true or false.
constexpr std::int32_t Ja = 2;
constexpr std::int32_t Nein = 1;
// Status value that locks a field; 0 leaves it open.
constexpr std::int32_t NichtEditierbar = 129;

std::string Einzahl(int eintrag) {
    return f_TextEinzahl(Tst[eintrag]);
}

// Label and check text of one entry: the check shows it whether on or off.
std::string BeideTeile(const std::string& text) {
    return text + "~" + text;
}

void Aktion(int nr) {
    ShellServices().AktionAktivieren(nr);
}

// Fields of kinds F and B keep no state of their own: the last placed field is locked or
// freed after placing it.
void LetztesFeldSperren(TzqForm* form, bool gesperrt) {
    // Works on whatever field was placed last, so the call must follow directly after placing the
    // field it is meant for. Without a page entry or a last field nothing happens.
    TAblaRec* e = f_SeitenEintragDerForm(form);
    if (!e || !e->LetztesFeld) return;
    e->LetztesFeld->Gesperrt = gesperrt;
    e->LetztesFeld->EditierbarSetzen(!gesperrt);
}

// Overwrites the whole status, so any other mark held in it, such as the start state 3 of the fax
// number, is gone afterwards.
void Freigeben(std::int32_t& status, bool frei) {
    status = frei ? 0 : NichtEditierbar;
}

// One installation room with a chosen air proof is enough. With no rooms the loop does not run and
// the answer is false.
bool EinRaumMitLuftnachweis() {
    for (int n = 1; n <= f_AnzahlAufstellraeume(); ++n)
        if (f_VbrLuftnachweisGewaehlt(n, false)) return true;
    return false;
}

// Only entry 1 of the result array decides; 0 there counts as no result.
bool RussbrandOhneErgebnis() {
    return RubErgebnis[1] == 0;
}

// The temperature at combustible parts beside the outlet, rounded and kept in the project;
// false when it cannot be given.
bool ObtTemperaturSetzen() {
    const double t = f_TemperaturBrennbareBauteile();
    // An undefined temperature is stored as it is, unrounded, so the project value also shows that
    // there is none. The call therefore writes to the project even when it returns false.
    EDaten->ObTE.TObf.Wert = f_Undefiniert(t) ? t : f_Gerundet(1, t);
    return !f_Undefiniert(t);
}

// Text widths on the window's canvas, for the summaries of page 146.
TTextBreite TextBreiteVon(TzqForm* form) {
    // Without a window there is no canvas to measure on, so seven units are assumed for each byte:
    // a text of ten bytes counts as 70.
    if (!form) return [](std::string_view t) { return static_cast<int>(t.size()) * 7; };
    return [form](std::string_view t) { return form->Canvas().TextWidth(std::string(t)); };
}

// Address 1 and any number outside 2 to 4 share the general picture.
std::string AdressBild(int nr) {
    switch (nr) {
    case 2:
        return "Adr_Bau";
    case 3:
        return "Adr_BSM";
    case 4:
        return "Adr_Fir";
    default:
        return "Adr_Adr";
    }
}

// Hands out the project's own record, not a copy, so writing through it changes the project. A
// number outside the array gives address 1 instead of failing.
TAdresse& ProjektAdresse(int nr) {
    auto& a = EDaten->AdrE.SubAdresse;
    return a.InRange(nr) ? a[nr] : a[1];
}

// The button callbacks used here are plain functions without arguments, so the slot number has to
// be fixed in a function of its own for each of the slots 0 to 5.
void AnhangDateiWaehlen0() { P_AnhangDateiWaehlen(0); }
void AnhangDateiWaehlen1() { P_AnhangDateiWaehlen(1); }
void AnhangDateiWaehlen2() { P_AnhangDateiWaehlen(2); }
void AnhangDateiWaehlen3() { P_AnhangDateiWaehlen(3); }
void AnhangDateiWaehlen4() { P_AnhangDateiWaehlen(4); }
void AnhangDateiWaehlen5() { P_AnhangDateiWaehlen(5); }
void AnhangBearbeiten0() { P_AnhangBearbeiten(0); }
void AnhangBearbeiten1() { P_AnhangBearbeiten(1); }
void AnhangBearbeiten2() { P_AnhangBearbeiten(2); }
void AnhangBearbeiten3() { P_AnhangBearbeiten(3); }
void AnhangBearbeiten4() { P_AnhangBearbeiten(4); }
void AnhangBearbeiten5() { P_AnhangBearbeiten(5); }
void AnhangLoeschen0() { P_AnhangLoeschen(0); }
void AnhangLoeschen1() { P_AnhangLoeschen(1); }
void AnhangLoeschen2() { P_AnhangLoeschen(2); }
void AnhangLoeschen3() { P_AnhangLoeschen(3); }
void AnhangLoeschen4() { P_AnhangLoeschen(4); }
void AnhangLoeschen5() { P_AnhangLoeschen(5); }

using TSlotRueckruf = void (*)();
// The three tables are indexed with the slot number by page 148, so entry n must be the function
// for slot n. The loop there runs from 0 to 5; a further row needs a further entry in all three
// tables.
constexpr TSlotRueckruf Oeffnen[] = {AnhangDateiWaehlen0, AnhangDateiWaehlen1, AnhangDateiWaehlen2,
                                     AnhangDateiWaehlen3, AnhangDateiWaehlen4, AnhangDateiWaehlen5};
constexpr TSlotRueckruf Bearbeiten[] = {AnhangBearbeiten0, AnhangBearbeiten1, AnhangBearbeiten2,
                                        AnhangBearbeiten3, AnhangBearbeiten4, AnhangBearbeiten5};
constexpr TSlotRueckruf Loeschen[] = {AnhangLoeschen0, AnhangLoeschen1, AnhangLoeschen2,
                                      AnhangLoeschen3, AnhangLoeschen4, AnhangLoeschen5};

} // namespace

// ---- services ---------------------------------------------------------------------------

TDruckSeitenDienste& DruckSeitenDienste() {
    // Created on the first call and filled with defaults at once, so the two functions can be
    // called even if the shell has set nothing. The reference stays valid, and the shell replaces
    // the members through it.
    static TDruckSeitenDienste d = [] {
        TDruckSeitenDienste s;
        s.DruckAngabenFehlen = [] { return 0; };
        s.DruckAngabenHinweis = [](int) {};
        return s;
    }();
    return d;
}

// Puts the same defaults back as the first call of DruckSeitenDienste sets, dropping whatever the
// shell had installed.
void P_DruckSeitenDiensteStandard() {
    DruckSeitenDienste().DruckAngabenFehlen = [] { return 0; };
    DruckSeitenDienste().DruckAngabenHinweis = [](int) {};
}

// Slot 0 and width as the leading logo size are the values both variables also have at program
// start.
void P_DruckSeitenZuruecksetzen() {
    AnhangEditorSlot = 0;
    LogoLetzteDimension = 1;
}

// ---- texts ------------------------------------------------------------------------------

std::string f_AdressKurzText(int nr) {
    // An unknown number is treated as address 1, because ProjektAdresse falls back to it. Items
    // that are blank still leave their separating spaces in the joined text.
    const TAdresse& a = ProjektAdresse(nr);
    if (!f_AdresseVorhanden(a)) return "N. A.";
    return f_Verkette({a.Item[1].Text, " ", a.Item[2].Text, " ", a.Item[5].Text});
}

std::string f_DruckStartText(int slot) {
    // Slot 0 has a caption of its own; the slots above it share one.
    return f_TextMitBegriffen(Tst[slot > 0 ? 579 : 262]);
}

int f_AusdruckArtMax() {
    // Edition 90 stops at kind 3; otherwise the bound is the largest integer and so sets no limit
    // in practice.
    return f_IstKundenversion90() ? 3 : GroessteZahl;
}

// ---- list fillers -----------------------------------------------------------------------

void P_DruckerListeFuellen() {
    AuswahlListe.Clear();
    std::vector<std::string> drucker;
    // A printer system that fails is treated like one without printers: the vector stays empty and
    // the information line below is shown.
    try {
        drucker = vcl::Printer()->Printers();
    } catch (...) {
    }
    if (drucker.empty()) {
        // The number -10 keeps the information line apart from real printers, which are numbered
        // from 1.
        AuswahlListe.Add("-10;;00;;;;" + Einzahl(1056) + ";;;;");
        return;
    }
    // The number is the position in the system's list plus one, so the first printer, at index 0,
    // becomes entry 1.
    for (std::size_t i = 0; i < drucker.size(); ++i)
        AuswahlListe.Add(std::to_string(i + 1) + ";;00;;;;" + drucker[i] + ";;;;");
}

void P_SchriftListeFuellen() {
    AuswahlListe.Clear();
    try {
        // Slot 0 does not print on a printer, so its fonts come from the screen.
        const bool drucker = f_DruckerSlot() > 0;
        const std::vector<std::string>& schriften = drucker ? vcl::Printer()->Fonts() : vcl::Screen->Fonts();
        if (drucker && schriften.empty()) AuswahlListe.Add("-10;;00;;;;" + Einzahl(1064) + ";;;;");
        int n = 0;
        for (const std::string& s : schriften)
            AuswahlListe.Add(std::to_string(++n) + ";;00;;;;" + s + ";;;;");
    } catch (...) {
        // Some printers fail while listing their fonts: the list keeps what it has.
    }
    // Runs after the catch block too, so a list that broke off halfway is sorted as well. The
    // entry numbers were given before sorting and follow the printer's or screen's order.
    P_AuswahlListeSortieren();
}

// Offers the four project addresses as recipients. The entry number is the address number that
// page 146 keeps in AusdruckEmpfaenger.Nr, so the numbering 1 to 4 must stay. Each line carries
// the address picture, the short text and the kind of address in brackets; an empty address is
// listed too, as "N. A.".
void P_EmpfaengerListeFuellen() {
    AuswahlListe.Clear();
    for (int n = 1; n <= 4; ++n) {
        std::string titel;
        switch (n) {
        case 1:
            titel = Einzahl(121);
            break;
        case 2:
            titel = f_AdressArtText(0);
            break;
        case 3:
            titel = Einzahl(440);
            break;
        default:
            titel = Einzahl(259);
            break;
        }
        AuswahlListe.Add(std::to_string(n) + ";;00;" + AdressBild(n) + ";;;" + f_AdressKurzText(n) + ";" +
                         f_InKlammern(titel, "(", ")") + ";;;");
    }
}

// ---- change reactions -------------------------------------------------------------------

void P_DruckerSeiteZeigen() {
    P_ZeigeSeite(149, true, true, nullptr, 0, -1, -1, -1);
}

// Only prepares the message. The check itself is set back to off by the builder of page 146, which
// tests the same condition.
void P_DruckVbrPruefen() {
    if (!EinRaumMitLuftnachweis()) P_MeldungNrVorbereiten(MeldungFehler, Tst[2107], 31110);
}

void P_DruckObtPruefen() {
    // The remark of the check names the missing input, so the message passes it on.
    if (!ObtTemperaturSetzen())
        P_MeldungNrVorbereiten(MeldungFehler, Tst[1499], 31120, {P_AllgBemerkungenText(false)});
}

// Uses the same test as the builder of page 146, so the message and the switched-off check agree.
void P_DruckRubPruefen() {
    if (RussbrandOhneErgebnis()) P_MeldungNrVorbereiten(MeldungFehler, Tst[1944], 31130);
}

void P_DruckKopienSetzen() {
    // The number of copies is handed to the printer only after the printer check has succeeded.
    if (f_DruckerPruefen(true)) vcl::Printer()->SetCopies(UserCfg.DruKopien.Nr);
}

void P_DruckAngabenHinweisZeigen() {
    // The mask is asked for again at the click, so the hint matches the project data of that
    // moment and not those at the time the page was built.
    DruckSeitenDienste().DruckAngabenHinweis(DruckSeitenDienste().DruckAngabenFehlen());
}

void P_AnhangDateiWaehlen(int n) {
    if (n < 0 || n > 9) return;
    // The chosen file comes back through GewaehlteDatei. It is emptied first, because a name left
    // from an earlier choice would otherwise be taken for a new one when the action ends without a
    // choice.
    GewaehlteDatei.clear();
    Aktion(74);
    if (GewaehlteDatei.empty()) return;
    UserCfg.AnhangPfad[n].Text = GewaehlteDatei;
    UserCfg.AnhangAuswahlS[n].Text = f_DateinameOhneEndung(GewaehlteDatei);
    // A newly chosen file is switched on for printing at once; the user can still turn it off on
    // page 148.
    UserCfg.DruAnhang[n].Wert = Ja;
    P_SeiteAktualisieren(false, nullptr);
}

// Brings the file of slot n into the project-text editor. Unsaved text of another slot is asked
// about first, then the file is loaded. If there is no file or it cannot be loaded, the editor is
// emptied for a change of slot but keeps its text for the same slot. AnhangEditorSlot is set last,
// since the steps before compare it with n.
void P_AnhangBearbeiten(int n) {
    if (n < 0 || n > 9) return;
    TVCLForm* fenster = f_VCLForm();
    TEditor* editor = fenster ? fenster->Editoren[EditorProjektText] : nullptr;
    // Asks only when the editor holds changed, non-blank text that belongs to a different slot.
    // Opening the same slot again does not ask here.
    if (n != AnhangEditorSlot && editor && editor->Geaendert && f_TextNichtLeer(editor->Text())) {
        Aktion(120);
        if (f_MeldungNrFrage(MeldungAchtung, Tst[198], 10012)) Aktion(73);
        if (vcl::Application) vcl::Application->ProcessMessages();
    }
    Aktion(120);
    const std::string& pfad = UserCfg.AnhangPfad[n].Text;
    if (f_DateiVorhanden(pfad) && f_DateiLaden(pfad, static_cast<char>(72), true)) {
        AnhangEditorSlot = n;
        return;
    }
    if (AnhangEditorSlot != n && editor) {
        editor->Clear();
        // The undo steps go as well, so that undoing cannot bring the text of the previous slot
        // into this one.
        editor->ClearUndo();
        P_EditorAbsatzStandard(editor);
    }
    // Reached only when no file was loaded: a missing or blank editor leads to action 72, while
    // text of the same slot is left alone.
    if (!editor || !f_TextNichtLeer(editor->Text())) Aktion(72);
    AnhangEditorSlot = n;
}

void P_AnhangLoeschen(int n) {
    if (n < 0 || n > 9) return;
    // Only the path is forgotten; the file stays on the disk. The builder of page 148 then finds
    // no file and switches the attachment off and locks it.
    UserCfg.AnhangPfad[n].Text.clear();
    P_SeiteAktualisieren(false, nullptr);
}

// ---- page 146 ---------------------------------------------------------------------------

void P_SeiteDruckEinstellungen(TzqForm* form) {
    SeiteBereit = false;
    std::int32_t spalte = 14;
    P_SeitenRahmen(form, -1, -1, -1, 24, spalte, true);
    std::int32_t zeile = f_ZeilenHoehe();
    TUserCfg& u = UserCfg;
    const bool e90 = f_IstKundenversion90();
    const int slot = f_DruckerSlot();
    // The hundreds of the chosen number give the output target: 105 gives 1 and 205 gives 2.
    const int ziel = u.xAktDrucker.Nr / 100;

    // Every field offers the printer set-up beside it, outside edition 90.
    const TRueckruf seite149 = e90 ? TRueckruf{} : TRueckruf{P_DruckerSeiteZeigen};
    const std::string hinweis149 = e90 ? std::string{} : Tst[570];
    const std::string bild149 = e90 ? std::string{} : "SB_PrinterSet";

    // Edition 90 prints the DIN part always and the three further proofs never, so the values are
    // forced and all four checks locked.
    if (e90) {
        u.DruDIN.Wert = Ja;
        u.DruDIN.Status = u.DruVBR.Status = u.DruRUB.Status = u.DruObT.Status = NichtEditierbar;
        u.DruVBR.Wert = u.DruRUB.Wert = u.DruObT.Wert = Nein;
    } else {
        // Here the checks stay open, but a value whose proof or result is missing is switched off
        // at every build. Turning such a check on therefore lasts only until the page is built
        // again.
        u.DruDIN.Status = 0;
        u.DruVBR.Status = 0;
        if (!EinRaumMitLuftnachweis()) u.DruVBR.Wert = Nein;
        u.DruRUB.Status = 0;
        if (RussbrandOhneErgebnis()) u.DruRUB.Wert = Nein;
        u.DruObT.Status = 0;
        if (!ObtTemperaturSetzen()) u.DruObT.Wert = Nein;
    }

    // Placing a field moves the row on, so the row is kept for the button that belongs beside this
    // field.
    const std::int32_t zielZeile = zeile;
    P_AuswahlFeld(form, zeile, spalte, "N.X1", Tst[261], &u.xAktDrucker, 1, GroessteZahl, {9010}, {9010}, {}, {},
                  seite149, hinweis149, bild149, 0, "", true, {}, 0, false);
    P_SetzeButton(form, zielZeile - 4, 0, "SB_PrinterSet", Einzahl(570), P_DruckerSeiteZeigen, 0, 0, 0, true, 0,
                  false, 25, 25);
    TDrucker& d = u.Drucker[slot];
    // Slot 0 has no printer to choose, so its printer field is shown but locked.
    Freigeben(d.Typ.Status, slot > 0);
    P_AuswahlFeld(form, zeile, spalte, "N.X1", Tst[565], &d.Typ, 1, GroessteZahl, {9100}, {1}, {},
                  P_DruckerListeFuellen, seite149, hinweis149, bild149, 0, "", true, {}, 0, false);

    P_Trennlinie(form, zeile, 1, true);
    P_HalbeZeile(zeile);
    // The caption gets a copy of the row, which leaves zeile where it is and puts the first check
    // on the same line.
    std::int32_t beschriftung = zeile;
    P_LinkerText(form, beschriftung, spalte, Einzahl(2206), true, 0);
    P_CheckFeld(form, zeile, spalte, "0.X", Tst[33], &u.DruDIN, {9036}, {}, {}, seite149, hinweis149, bild149, 0,
                BeideTeile(Tst[33]), true, 0);
    P_CheckFeld(form, zeile, spalte, "0.X", Tst[2104], &u.DruVBR, {9037}, P_DruckVbrPruefen, {}, seite149,
                hinweis149, bild149, 0, BeideTeile(Tst[2104]), true, 0);
    P_CheckFeld(form, zeile, spalte, "0.X", Tst[1499], &u.DruObT, {9039}, P_DruckObtPruefen, {}, seite149,
                hinweis149, bild149, 0, BeideTeile(Tst[1499]), true, 0);
    P_CheckFeld(form, zeile, spalte, "0.X", Tst[1948], &u.DruRUB, {9038}, P_DruckRubPruefen, {}, seite149,
                hinweis149, bild149, 0, BeideTeile(Tst[1948]), true, 0);

    const TTextBreite breite = TextBreiteVon(form);
    // Columns left for the summaries: the usable width in steps of 12, less the start column and 3
    // more. Without a form and with column 14 this is 60 - 14 - 3 = 43.
    const int textSpalten = (form ? form->NutzBreite / 12 : 60) - spalte - 3;
    if (!e90) {
        P_Trennlinie(form, zeile, 1, true);
        const std::int32_t optionenZeile = zeile;
        P_FunktionsZeile(form, zeile, spalte, "N.X1", Tst[2214], {9192}, {}, {}, 147, -1, -1, -1, {},
                         f_DruckOptionenText(breite, textSpalten), true, 0);
        // The hint button appears only if the mask has a bit set, that is, if some existing data
        // is switched off.
        if (DruckSeitenDienste().DruckAngabenFehlen() > 0)
            P_SetzeButton(form, optionenZeile - 4, 0, "SB_Info", Einzahl(996), P_DruckAngabenHinweisZeigen, 0, 0,
                          0, true, 0, false, 25, 25);
        P_Trennlinie(form, zeile, 1, true);
    }

    // Numbers below 200 allow attachments: with 105 the two lines below can be opened, with 205
    // they are locked but still show their summaries. Each lock must follow its own line, since it
    // acts on the field placed last.
    const bool druckerZiel = u.xAktDrucker.Nr < 200;
    P_FunktionsZeile(form, zeile, spalte, "N.X1", Tst[486], {9196}, {}, {}, 148, -1, -1, -1, {},
                     f_DruckDateiText(breite, textSpalten), true, 0);
    LetztesFeldSperren(form, !druckerZiel);
    P_FunktionsZeile(form, zeile, spalte, "N.X1", Tst[193], {9194}, {}, {}, 148, -1, -1, -1, {},
                     f_DruckDateienText(breite, textSpalten), true, 0);
    LetztesFeldSperren(form, !druckerZiel);
    P_Trennlinie(form, zeile, 1, true);

    P_AuswahlFeld(form, zeile, spalte, "N.X1", Tst[257], &u.AusdruckArt, 1, f_AusdruckArtMax(), {9020}, {9020},
                  {}, {}, seite149, hinweis149, bild149, 0, "", true, {}, 0, false);
    P_KleinerAbstand(zeile);

    TAuswahl& empfaenger = u.AusdruckEmpfaenger;
    const bool weitere = EingabeSeitenDienste().WeitereAdressenMoeglich();
    // A recipient can be chosen only if further addresses are possible at all and at least one of
    // the places 2 to 4 is allowed. Otherwise the recipient is reset to address 1 and locked, so
    // an earlier choice cannot remain in force unseen.
    if (weitere && (f_AdressplatzErlaubt(2) || f_AdressplatzErlaubt(3) || f_AdressplatzErlaubt(4))) {
        empfaenger.Status = 0;
        if (empfaenger.Nr < 1 || empfaenger.Nr > 4) empfaenger.Nr = 1;
        std::int32_t x = form ? form->NutzBreite - 19 : 0;
        P_SeiteBildSetzen(form, x, zeile - 4, vcl::clWhite, false, "", AdressBild(empfaenger.Nr), 0, 0);
        // The shown text is rebuilt from the project each time, since the address may have changed
        // since the last build.
        empfaenger.Text = f_AdressKurzText(empfaenger.Nr);
        P_AuswahlFeld(form, zeile, spalte, "N.X1", Tst[652], &empfaenger, 1, 4, {9022}, {1}, {},
                      P_EmpfaengerListeFuellen, {}, "", "", 0, "", true, {}, 0, false);
    } else {
        empfaenger.Nr = 1;
        empfaenger.Status = NichtEditierbar;
    }

    P_Trennlinie(form, zeile, 1, true);
    if (f_FaxDruckerTobit() || f_FaxDruckerActive()) {
        // Until the user types a number the field follows the recipient's fax number. The
        // start state (3) marks that; the field itself must stay editable, so the page keeps
        // the mark apart from the record once it has shown the field.
        static bool folgt = true;
        // Holds the number the page itself wrote last. If it wrote 123 and the field now reads
        // 456, the user has typed, and following ends until the start state 3 comes back.
        static std::string gesetzt;
        if (FaxNummer.Status == 3) {
            folgt = true;
            gesetzt = FaxNummer.Text;
        }
        // The comparison must come before the number is written again; afterwards both texts would
        // be equal and typing would go unnoticed.
        if (folgt && FaxNummer.Text != gesetzt) folgt = false;
        if (folgt) gesetzt = FaxNummer.Text = ProjektAdresse(empfaenger.Nr).Item[12].Text;
        Freigeben(FaxNummer.Status, slot > 0);
        P_AuswahlFeld(form, zeile, spalte, "N.X1", Tst[1576], &FaxNummer, 0, GroessteZahl, {9052}, {9052},
                      P_DruckKopienSetzen, {}, seite149, hinweis149, bild149, 0, "", true, {}, 0, false);
        P_HalbeZeile(zeile);
    }

    std::vector<std::string> drucker;
    try {
        drucker = vcl::Printer()->Printers();
    } catch (...) {
    }
    // A printer slot without any printer gets a message in place of the print button. Slot 0 needs
    // no printer and keeps its button.
    if (slot > 0 && drucker.empty()) {
        P_Text(form, zeile, spalte, Einzahl(99), true, 0);
        P_Text(form, zeile, spalte, f_MeldungsText(40018), true, 0);
        return;
    }

    const std::string bild = f_AusgabeZielBild(ziel);
    P_ButtonFeld(form, zeile, spalte, 27, "N.P26", f_DruckStartText(slot), {9060}, P_DruckenSchalterKlick, 0, bild,
                 "", true, 0);
}

// ---- page 147 ---------------------------------------------------------------------------

void P_SeiteDruckUmfang(TzqForm* form) {
    SeiteBereit = false;
    std::int32_t spalte = 16;
    P_SeitenRahmen(form, -1, -1, -1, 19, spalte, true);
    // Checks that depend on the one above them are indented by ten columns.
    const std::int32_t einzug = spalte + 10;
    std::int32_t zeile = f_ZeilenHoehe();
    TUserCfg& u = UserCfg;
    const std::string hinweis = Tst[570];
    const std::string bild = "SB_PrinterSet";
    const TRueckruf seite149 = P_DruckerSeiteZeigen;

    std::int32_t beschriftung = zeile;
    P_LinkerText(form, beschriftung, spalte, Einzahl(2206), true, 0);
    const std::string drucken = Einzahl(133) + " ";
    // Further addresses are offered only where the address place is allowed. The stored choice of
    // a place that is not shown is left unchanged.
    if (f_AdressplatzErlaubt(2))
        P_CheckFeld(form, zeile, spalte, "0.X", Tst[203], &u.DruBV, {9034}, {}, {}, {}, "", "", 0,
                    BeideTeile(drucken + f_AdressArtText(0)), true, 0);
    if (f_AdressplatzErlaubt(3))
        P_CheckFeld(form, zeile, spalte, "0.X", Tst[203], &u.DruBSM, {9025}, {}, {}, {}, "", "", 0,
                    BeideTeile(drucken + Einzahl(440)), true, 0);
    if (f_AdressplatzErlaubt(4))
        P_CheckFeld(form, zeile, spalte, "0.X", Tst[203], &u.DruFirma, {9026}, {}, {}, {}, "", "", 0,
                    BeideTeile(drucken + Einzahl(259)), true, 0);
    P_Trennlinie(form, zeile, 1, true);

    // The remark checks depend on each other: both sub-checks need the remark itself to be on, and
    // the reference on page 1 is open only if the remark is not printed there already. With DruBem
    // and DruBemSeite1 both on, the reference is locked. Only the status changes, so the earlier
    // choice returns when the field is freed.
    u.DruBem.Status = 0;
    Freigeben(u.DruBemSeite1.Status, u.DruBem.Wert == Ja);
    Freigeben(u.DruBemVerweisSeite1.Status, u.DruBem.Wert == Ja && u.DruBemSeite1.Wert != Ja);
    P_CheckFeld(form, zeile, spalte, "0.X", Tst[339], &u.DruBem, {9044}, {}, {}, seite149, hinweis, bild, 0,
                BeideTeile(Tst[339]), true, 0);
    P_CheckFeld(form, zeile, einzug, "0.X", Tst[338], &u.DruBemSeite1, {9045}, {}, {}, seite149, hinweis, bild, 0,
                BeideTeile(Tst[246]), true, 0);
    P_CheckFeld(form, zeile, einzug, "0.X", Tst[343], &u.DruBemVerweisSeite1, {9046}, {}, {}, seite149, hinweis,
                bild, 0, BeideTeile(Tst[343]), true, 0);
    P_Trennlinie(form, zeile, 1, true);

    P_CheckFeld(form, zeile, spalte, "0.X", Tst[907], &u.DruHinweisGut, {9090}, {}, {}, seite149, hinweis, bild, 0,
                BeideTeile(Tst[907]), true, 0);
    P_CheckFeld(form, zeile, spalte, "0.X", Tst[944], &u.DruHinweisFeu, {9091}, {}, {}, seite149, hinweis, bild, 0,
                BeideTeile(Tst[944]), true, 0);
    P_CheckFeld(form, zeile, spalte, "0.X", Tst[945], &u.DruHinweisEis, {9092}, {}, {}, seite149, hinweis, bild, 0,
                BeideTeile(Tst[945]), true, 0);
    P_Trennlinie(form, zeile, 1, true);

    // The graphic can be chosen only while the DIN part is printed; its value is kept meanwhile.
    Freigeben(u.DruGrafik.Status, u.DruDIN.Wert == Ja);
    P_CheckFeld(form, zeile, spalte, "0.X", Tst[889], &u.DruGrafik, {9049}, {}, {}, seite149, hinweis, bild, 0,
                BeideTeile(Tst[887]), true, 0);

    // What follows concerns results that only a calculation to part 1 has.
    if (!f_RechneNachTeil1()) return;
    P_Trennlinie(form, zeile, 1, true);
    beschriftung = zeile;
    P_LinkerText(form, beschriftung, spalte, Einzahl(669), true, 0);
    Freigeben(u.DruErgAuchOhneNL.Status, u.DruDIN.Wert == Ja);
    Freigeben(u.DruErgAuchVorhS.Status, u.DruDIN.Wert == Ja);
    // Unlike the other checks of this page, these two have P_ErgebnisVerwerfen as their change
    // reaction.
    P_CheckFeld(form, zeile, spalte, "0.X", Tst[238], &u.DruErgAuchOhneNL, {9081}, P_ErgebnisVerwerfen, {},
                seite149, hinweis, bild, 0, BeideTeile(f_ErsterKlein(Einzahl(238))), true, 0);
    P_CheckFeld(form, zeile, spalte, "0.X", Tst[237], &u.DruErgAuchVorhS, {9082}, P_ErgebnisVerwerfen, {},
                seite149, hinweis, bild, 0, BeideTeile(f_ErsterKlein(Einzahl(237))), true, 0);
    P_HalbeZeile(zeile);
    P_Text(form, zeile, spalte, f_MeldungsText(42400), true, 0);
    // Keeps the row of the button, because the explanation goes nine units below its top, beside
    // the picture, and not under the button.
    std::int32_t knopfZeile = zeile;
    // The button opens page 12 through its page number.
    P_ButtonFeld(form, zeile, spalte, 27, "0.P26", Tst[847], {9085}, {}, 12, "SB_GoTo", "", true, 0);
    knopfZeile += 9;
    P_Text(form, knopfZeile, spalte + 3,
           f_Verkette({Einzahl(1610), " - ", Einzahl(452), " - ", Einzahl(675)}), true, 0);
}

// ---- page 148 ---------------------------------------------------------------------------

void P_SeiteDruckAnhaenge(TzqForm* form) {
    SeiteBereit = false;
    std::int32_t spalte = 8;
    P_SeitenRahmen(form, -1, -1, 46, 18, spalte, true);
    std::int32_t zeile = f_ZeilenHoehe();
    // Slot 0 takes no attachments and shows just the empty frame.
    if (f_DruckerSlot() == 0) return;
    TUserCfg& u = UserCfg;

    P_VierTexte(form, zeile, spalte, Einzahl(1227), spalte + 29, Einzahl(560), spalte + 24, Einzahl(324),
                spalte + 18, Einzahl(301), true);
    P_Trennlinie(form, zeile, 1, true);

    const TTextBreite breite = TextBreiteVon(form);
    bool eineAn = false;
    for (int n = 0; n <= 5; ++n) {
        std::string anzeige;
        // Checked at each build, so a file deleted or moved outside the program is noticed. Its
        // attachment is switched off and locked, and the stored display name is replaced by the
        // text for no file.
        if (f_DateiVorhanden(u.AnhangPfad[n].Text)) {
            anzeige = u.AnhangAuswahlS[n].Text;
            u.DruAnhang[n].Status = 0;
        } else {
            u.AnhangAuswahlS[n].Text = f_ErsterKlein(Einzahl(1060));
            anzeige = u.AnhangAuswahlS[n].Text;
            u.DruAnhang[n].Wert = Nein;
            u.DruAnhang[n].Status = NichtEditierbar;
        }
        // Tested after the correction above, so an attachment whose file is gone does not count as
        // switched on.
        if (u.DruAnhang[n].Wert == Ja) eineAn = true;
        // Slot 0 has a title of its own, while the slots 1 to 5 are numbered.
        const std::string titel = n == 0 ? Tst[486] : Einzahl(193) + " " + std::to_string(n);
        const std::int32_t reihe = zeile;
        // The fields of an attachment share one row. As each placing moves the row variable on, z
        // is set back to reihe before the next field.
        std::int32_t z = reihe;
        P_ButtonFeld(form, z, spalte, 27, "N.P26", titel, {9137}, Oeffnen[n], 0, "SB_Open", "", true, 0);
        std::int32_t t = reihe + 8;
        P_Text(form, t, spalte + 3, f_KuerzeAufBreite(breite, anzeige, 180), true, 0);
        z = reihe;
        P_ButtonFeld(form, z, spalte + 20, 27, "0.P26", Tst[195], {9138}, Bearbeiten[n], 0, "SB_FirKo", "", true, 0);
        z = reihe;
        P_CheckFeld(form, z, spalte + 25, "0.0", Tst[196], &u.DruAnhang[n], {9139}, {}, {}, {}, "", "", 0, "~", true,
                    0);
        z = reihe;
        P_ButtonFeld(form, z, spalte + 29, 19, "0.P18", Tst[197], {9158}, Loeschen[n], 0, "Aw_Loe", "", true, 0);
        // Locks the delete button just placed when there is no file. It must stay behind that
        // button, because it acts on the last field.
        LetztesFeldSperren(form, u.DruAnhang[n].Status != 0);
        zeile = reihe;
        // The row moves on once for the whole attachment, by the same amount whichever fields were
        // placed in it.
        P_NaechsteZeile(zeile);
        P_HalbeZeile(zeile);
        P_KleinerAbstand(zeile);
        if (n == 0) P_Trennlinie(form, zeile, 1, true);
    }
    P_NaechsteZeile(zeile);
    P_Text(form, zeile, spalte, f_MeldungsText(41100), eineAn, 0);
}

// Must run before one of these pages is to be shown. Pages 146 to 148 are built here, while the
// builders of 149 to 155 belong to the printer set-up.
void P_DruckSeitenRegistrieren() {
    P_SeitenAufbauRegistrieren(146, P_SeiteDruckEinstellungen);
    P_SeitenAufbauRegistrieren(147, P_SeiteDruckUmfang);
    P_SeitenAufbauRegistrieren(148, P_SeiteDruckAnhaenge);
    P_SeitenAufbauRegistrieren(149, P_SeiteDruckerEinrichten);
    P_SeitenAufbauRegistrieren(150, P_SeiteDruckSchriftRaender);
    P_SeitenAufbauRegistrieren(151, P_SeiteDruckTitel);
    P_SeitenAufbauRegistrieren(152, P_SeiteDruckLogo);
    P_SeitenAufbauRegistrieren(153, P_SeiteDruckBriefkopf);
    P_SeitenAufbauRegistrieren(154, P_SeiteDruckAdressfeld);
    P_SeitenAufbauRegistrieren(155, P_SeiteDruckWeitere);
}

} // namespace ofenix
