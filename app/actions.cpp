/*
 * Turns an action number into work: P_AktiviereAktion commits the current field if asked, notes
 * whether an operation is running, and branches to a helper, a service or a calculation. Helpers
 * reach windows and dialogs only through service tables, so the same actions also run headless.
 * Some actions start others through the dispatcher, passing false so that the field is not
 * committed a second time. The file actions share one pattern: prepare a dialog, show it, act on
 * the name, and remember that name for the next dialog.
 */
#include "app/actions.h"

#include "app/help_texts.h"
#include "app/launchers.h"

#include "app/action_services.h"
#include "app/app_services.h"
#include "app/automat_modes.h"
#include "app/command_line.h"
#include "app/editions.h"
#include "app/update_check.h"
#include "app/users.h"
#include "app/web_links.h"
#include "app/window_services.h"
#include "calc/calc_state.h"
#include "calc/calculation_run.h"
#include "calc/input_check_generators.h"
#include "calc/optimisation.h"
#include "calc/post_check.h"
#include "calc/room_air_check.h"
#include "common/common_services.h"
#include "common/data_file_format.h"
#include "common/folders.h"
#include "common/messages.h"
#include "common/program_state.h"
#include "common/terminology.h"
#include "common/text_cleaning.h"
#include "common/text_helpers.h"
#include "common/text_table.h"
#include "components/air_calculation.h"
#include "components/combustion_air.h"
#include "components/component_state.h"
#include "components/expert_assessment.h"
#include "components/heat_generator_predicates.h"
#include "components/load_stages.h"
#include "components/soot_fire_run.h"
#include "model/common_data.h"
#include "model/file_access.h"
#include "model/file_dialogs.h"
#include "model/file_services.h"
#include "model/new_project.h"
#include "model/project_files.h"
#include "model/sessions.h"
#include "model/shell_services.h"
#include "model/user_config.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/strings.h"
#include "platform/win/machine.h"

#include <string>
#include <vector>

namespace ofenix {

int EndeModus = 1;
int AktAdresse = -1;

namespace {

// `eintrag` is an index into the text table Tst; the singular form of that entry serves as the
// caption of messages and help windows.
std::string Einzahl(int eintrag) {
    return f_TextEinzahl(Tst[eintrag]);
}

void Seite(int seite) {
    FensterServices().SeiteZeigen(seite, nullptr);
}

void SeiteNeu() {
    FensterServices().SeiteNeuAufbauen();
}

void Hilfe(int nr, const std::string& titel, const std::string& text = {}) {
    ShellServices().HilfeZeigen({nr}, titel, text);
}

// The two numbers are of different kinds although both are int: `nr` selects the message, `titel`
// the text-table entry for its caption. Swapped arguments would still compile.
bool Frage(int nr, int titel) {
    return f_MeldungNrFrage(MeldungAchtung, Einzahl(titel), nr);
}

// Only prepares the message; showing it is left to whoever displays prepared messages later. Code
// that needs it on the screen at once has to show it as well, as action 92 does.
void Melden(int nr, int titel, const std::string& parameter) {
    CommonServices().MeldungNrVorbereiten(nr, MeldungFehler, Einzahl(titel), parameter);
}

void Nachrichten() {
    CommonServices().NachrichtenVerarbeiten();
}

std::string Ordner(const std::string& datei) {
    return rtl::ExtractFileDir(datei);
}

// The dialog's file and folder for the next dialog of the kind's group; also after a
// cancel, when the dialog still holds the name it was set up with. A name on a removable
// drive is not kept when `laufwerkTest` asks.
void DialogMerken(char art, const std::string& datei, bool laufwerkTest) {
    // File kinds share their remembered name and folder by group. A group below 1 means nothing is
    // remembered for the kind, so the test has to come before LastDialog is indexed.
    const int gruppe = f_DateiArtGruppe(art);
    if (gruppe < 1 || datei.empty() || (laufwerkTest && f_WechselLaufwerk(datei))) return;
    TLastDialog& letzter = UserCfg.LastDialog[gruppe];
    letzter.FileName.Text = datei;
    // A proposed name without folder leaves the folder the group had.
    if (const std::string ordner = Ordner(datei); !ordner.empty()) letzter.InitialDir.Text = ordner;
}

std::string DialogZeigen(TDateiDialog& dialog) {
    return DateiServices().DateiDialogZeigen(dialog);
}

// `Art` is set before the preparation receives the dialog. The callers rely on the FileName and
// DefaultExt it leaves behind, even when the user cancels.
TDateiDialog DialogVorbereiten(TDialogArt art, char dateiArt) {
    TDateiDialog dialog;
    dialog.Art = art;
    P_DateiDialogVorbereiten(dialog, dateiArt);
    return dialog;
}

// ---- open, save and choose -------------------------------------------------------------

void DateiOeffnen(int aktion) {
    TAktionServices& s = AktionServices();
    // The action number itself becomes the file kind as a character: action 38 is passed on as
    // '&', action 41 as ')'. Renumbering an action would therefore change which kind of file is
    // read.
    const char art = static_cast<char>(aktion);
    if (aktion == 38 || aktion == 41) {
        ErgebnisInfoAktiv = false;
        // Without changes no question appears. Answering no leaves `Geaendert` set and the opening
        // goes on; answering yes runs the complete save dialog of action 39 first.
        if (Geaendert && Frage(10020, 1632)) {
            P_AktiviereAktion(39, false);
            // The user wanted the changes kept: they are not given up for another project
            // when the save was cancelled or failed.
            if (Geaendert) return;
        }
        // Reached only when the opening really goes ahead; the return above leaves the interface
        // kind as it was.
        SchnittstellenArt = 0;
        Nachrichten();
    } else if (aktion == 64 || aktion == 72) {
        // The editor is asked first, so an unchanged text brings up no question.
        if (s.EditorZuSichern(TextEditorProjekt) && Frage(10002, 2011))
            P_AktiviereAktion(Ac_TextSpeichern, false);
    } else if (aktion == 68) {
        if (s.EditorZuSichern(TextEditorBriefkopf) && Frage(10010, 758))
            P_AktiviereAktion(Ac_FirKoSpeichern, false);
    }

    // From here on there is no early return, so the button shown down is released again at the
    // end, after a cancel too.
    s.SchalterUnten(aktion, true);
    TDateiDialog dialog = DialogVorbereiten(TDialogArt::Oeffnen, art);
    s.Ton(2);
    const std::string datei = DialogZeigen(dialog);
    if (Interaktiv) Nachrichten();
    if (!datei.empty()) {
        // An index file is not loaded as a project: its folder becomes the project search folder
        // and page 145 is shown instead.
        if (DateiServices().IstProjektIndexDatei(datei)) {
            UserCfg.ProjektSuchOrdner.Text = Ordner(datei);
            Seite(145);
        } else {
            f_DateiLaden(datei, art, true);
            if (aktion == 38) UserCfg.ProjektSuchOrdner.Text = Ordner(datei);
        }
    }
    // With true, a name on a removable drive is not remembered. After a cancel the proposed name
    // takes the place of the chosen one.
    DialogMerken(art, datei.empty() ? dialog.FileName : datei, true);
    s.SchalterUnten(aktion, false);
    // Page 145 may just have been opened above and is left as it is; any other page is built again
    // to show the loaded values.
    if (ShellServices().AktuelleSeite() != 145) SeiteNeu();
}

void DateiSpeichern(int aktion) {
    TAktionServices& s = AktionServices();
    const char art = static_cast<char>(aktion);
    s.SchalterUnten(aktion, true);
    TDateiDialog dialog = DialogVorbereiten(TDialogArt::Speichern, art);
    if (f_OemDatei(dialog.FileName)) {
        // A name of the manufacturer's files would be overwritten by their next deployment.
        Melden(20070, 674, dialog.FileName);
        // Changes only the file name and keeps the folder: a proposal "data/a.dat" becomes
        // "data/XXX a.dat". This has to happen before the dialog is shown, since the dialog offers
        // this name.
        dialog.FileName =
            rtl::ExtractFilePath(dialog.FileName) + "XXX " + rtl::ExtractFileName(dialog.FileName);
    }
    s.Ton(2);
    std::string datei = DialogZeigen(dialog);
    if (!datei.empty()) {
        // Without a default extension (the texts without filter) the name stays as chosen.
        if (!dialog.DefaultExt.empty()) datei = rtl::ChangeFileExt(datei, "." + dialog.DefaultExt);
        // Cleaned after the extension is attached and before the foreign-change test, so that the
        // test, the saving and the remembered name all use the same final path.
        datei = f_PfadNameBereinigt(datei);
        // Another user saved this project since it was opened here: overwriting it unasked
        // would lose their work without a word.
        const bool fremd = aktion == 39 && f_ProjektDateiFremdGeaendert(datei);
        // The question comes up only for a project changed by someone else. Declining skips the
        // else branch and thus the write; agreeing, or having no foreign change, leads on to the
        // saving.
        if (fremd && !f_MeldungNrFrage(MeldungAchtung, Einzahl(1632), 10028, {rtl::ExtractFileName(datei)})) {
            // Not saved: the project stays changed, so leaving still asks.
        } else if (!f_DateiSpeichern(datei, art, false)) {
            P_SchreibFehlerMelden(datei);
        }
    }
    // After a cancel this is the proposed name. The search folder below follows only if the name
    // has a folder, so a bare file name does not empty it.
    const std::string gemerkt = datei.empty() ? dialog.FileName : datei;
    DialogMerken(art, gemerkt, true);
    if (aktion == 39 && !Ordner(gemerkt).empty()) UserCfg.ProjektSuchOrdner.Text = Ordner(gemerkt);
    s.SchalterUnten(aktion, false);
}

void DateiWaehlen(int aktion) {
    TAktionServices& s = AktionServices();
    const char art = static_cast<char>(aktion);
    s.SchalterUnten(aktion, true);
    TDateiDialog dialog = DialogVorbereiten(TDialogArt::Oeffnen, art);
    s.Ton(2);
    // Nothing is read here: the path is only left in `GewaehlteDatei` for others to use. A cancel
    // overwrites an earlier choice with an empty string.
    GewaehlteDatei = DialogZeigen(dialog);
    // With false, a name on a removable drive is remembered as well, unlike when opening and
    // saving.
    DialogMerken(art, GewaehlteDatei.empty() ? dialog.FileName : GewaehlteDatei, false);
    s.SchalterUnten(aktion, false);
    SeiteNeu();
}

// ---- calculation and checks ------------------------------------------------------------

void Pruefen() {
    PruefZeigeFehler.Wert = 2;
    PruefZeigeWarnungen.Wert = 2;
    // The check page shows what the result check finds: no message about it.
    if (f_EingabenPruefen(true) == 0) f_BerechnungAusfuehren(false, "");
    // Runs even when the input check found something and the calculation was skipped, so page 115
    // is shown in either case.
    f_ErgebnisPruefen(true);
    Seite(115);
}

void LuftPruefen() {
    // A result below 1 switches the warnings to 2 and leaves the error switch alone. From 1 on,
    // errors go to 2 and warnings to 1, so that the errors stand out on page 117.
    if (f_VerbrennungsluftPruefen(f_AktuellerAufstellraum()) < 1) {
        PruefZeigeWarnungen.Wert = 2;
    } else {
        PruefZeigeFehler.Wert = 2;
        PruefZeigeWarnungen.Wert = 1;
    }
    Seite(117);
}

void LuftOeffnungenAuslegen() {
    const int raum = f_AktuellerAufstellraum();
    // A room of this category gets only a message and its openings stay untouched. For the others
    // the user has to agree first, because the design changes the room's openings.
    if (f_LvbKategorie3(raum)) {
        Melden(200302, 674, "");
    } else if (Frage(10300, 1554)) {
        P_LvbOeffnungenAuslegen(raum);
        // Calculates the room again with the new openings. Going through the dispatcher brings its
        // test for a running operation and the change to page 131 along.
        P_AktiviereAktion(30, false);
        SeiteNeu();
    }
}

// ---- windows ---------------------------------------------------------------------------

void GrafikSchalter(int aktion) {
    TAktionServices& s = AktionServices();
    // With the graphic window hidden the action ends before the switch is touched, so the stored
    // setting does not change unseen.
    if (!s.GrafikSichtbar()) return;
    s.Ton(2);
    // Actions 10 and 11 change the user configuration, the others the common data. The last branch
    // takes every remaining number, so the dispatcher must pass only 10 to 14.
    TCheckWert& schalter = aktion == 10   ? UserCfg.GrafikSpiegeln
                           : aktion == 11 ? UserCfg.GrafikHints
                           : aktion == 12 ? AktComData0.DispGrafikMarker
                           : aktion == 13 ? AktComData0.DispGrafikNummern
                                          : AktComData0.DispGrafikTree;
    // 2 means on and 1 off. Any value other than 2 becomes 2, so a switch still at 0 goes on with
    // the first press.
    schalter.Wert = schalter.Wert == 2 ? 1 : 2;
    // The hints do not belong to the drawing itself, so action 11 needs no redraw; the other
    // switches do.
    if (aktion == 11)
        s.GrafikHinweiseZeigen(schalter.Wert == 2);
    else
        s.GrafikNeuZeichnen();
    s.SchalterUnten(aktion, schalter.Wert == 2);
    if (aktion == 14) ShellServices().SchalterAktualisieren(6);
}

void EingabeNeuBeginnen() {
    TAktionServices& s = AktionServices();
    // The step navigation, the menu and the six button groups are brought up to date first; the
    // first input page comes last and so appears among refreshed controls.
    s.NaviListeAufbauen(33);
    s.MenueAktualisieren();
    for (int gruppe = 1; gruppe <= 6; ++gruppe)
        ShellServices().SchalterAktualisieren(gruppe);
    s.ErsteEingabeSeiteZeigen();
}

void WerzAbgasWerteUmschalten() {
    TAktionServices& s = AktionServices();
    // The range test stands before f_WerzProduktGewaehlt, so that function is asked only with a
    // number from 1 to 30. With a product chosen the values are not switched.
    if (ShellServices().AktuelleSeite() != 60 || AktWerz < 1 || AktWerz > 30 ||
        f_WerzProduktGewaehlt(AktWerz))
        return;
    s.Ton(2);
    P_WerzAbgasWerteSperren(AktWerz);
    P_WerzAbgasWerteFreigeben();
    P_WerzDruckBetragSetzen(AktWerz);
    // Comes last so that the field-change reaction finds the values as the three calls above have
    // left them.
    s.FeldGeaendert();
}

// ---- web pages and the updater -----------------------------------------------------------

void HandbuchOeffnen() {
    // The local copy is preferred; the web page is the fallback when the file is not installed for
    // the current language.
    const std::string handbuch = P_HandbuchPfad();
    if (rtl::FileExists(handbuch))
        FensterServices().AdresseOeffnen(handbuch);
    else
        f_WebseiteOeffnen(f_HerstellerSeiteUrl("/index_deu_manual.html"));
}

void UpdaterStarten(int aktion) {
    // Without write access to the program folder the action ends here, before the updater is
    // exchanged or the program closed.
    if (!f_ProgrammOrdnerBeschreibbar()) return;
    // Comes before the existence test, which therefore sees the updater as the exchange has left
    // it.
    P_UpdaterTauschen();
    const std::string updater = f_UpdaterPfad();
    if (!rtl::FileExists(updater)) return;
    // One argument each, so that a program folder with blanks stays one path.
    const std::vector<std::string> parameter{"/POK1", "/L" + std::to_string(UserCfg.Sprache.Nr),
                                             "/F" + win::SuiteProgramPath("ofenix.exe")};
    // Has to be set before the close request, as the end reads it: action 112 ends without the
    // question but still saves, 113 leaves out the final saving steps too.
    EndeModus = aktion == 112 ? 0 : 2;
    CommonServices().HauptFormSchliessen();
    Nachrichten();
    if (!ProgrammEndet) {
        // The close was refused: the next close asks again and runs the whole end.
        EndeModus = 1;
        return;
    }
    // Started only after `ProgrammEndet` confirms the close, so a refused close does not leave the
    // updater working beside the open program.
    AktionServices().ProgrammStarten(
        win::TStartInfo(updater, parameter, rtl::ExtractFileDir(updater), win::SW_SHOWNORMAL));
}

// ---- addresses -------------------------------------------------------------------------

void Adresse(int aktion) {
    TAktionServices& s = AktionServices();
    // Action 52 stores the address already being worked on, so it keeps the number an earlier
    // action set. The other actions ask for the current address anew.
    if (aktion != 52) AktAdresse = DateiServices().AktuelleAdresse();
    const bool gesetzt = AktAdresse >= 1 && AktAdresse <= 4;
    switch (aktion) {
    case 50: {
        const int seite = ShellServices().AktuelleSeite();
        // On pages 22 and 23 the address page opens with address 1 when none is current; on other
        // pages action 50 then shows nothing.
        if (!gesetzt && (seite == 22 || seite == 23)) AktAdresse = 1;
        if (AktAdresse >= 1) Seite(27);
        break;
    }
    case 51:
        if (gesetzt) s.SeiteMitArgumentZeigen(28, AktAdresse);
        break;
    case 52:
        if (gesetzt) s.AdresseSpeichern();
        break;
    case 53:
        if (gesetzt) s.AdresseLeeren(AktAdresse);
        break;
    default:
        break;
    }
    if (aktion != 52) s.SchalterUnten(aktion, false);
}

} // namespace

// ---- the dispatcher --------------------------------------------------------------------

void P_AktiviereAktion(int aktion, bool uebernehmen) {
    TAktionServices& s = AktionServices();
    // The commit comes before everything else, so the action works with the value just typed. It
    // also happens for an action that is then refused because an operation is running.
    if (uebernehmen) s.FeldUebernehmen();
    // Read once, after the commit. Actions started from within another one pass through here again
    // and get a fresh value.
    const bool frei = !s.ProzessLaeuft();

    switch (aktion) {
    case 1:
        CommonServices().HauptFormSchliessen();
        break;
    case 2:
        Hilfe(700, Einzahl(1205));
        break;
    case 3:
        // This help exists for language number 1 only; in other languages the action does nothing.
        if (UserCfg.Sprache.Nr == 1) Hilfe(502, Einzahl(2140));
        break;
    case 100:
        Hilfe(500, Einzahl(2255));
        break;
    case 4:
        Hilfe(720, Einzahl(472));
        break;
    case 5:
        P_BenutzerSeiteOeffnen();
        break;
    case 9:
        s.FensterAusrichten();
        break;
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
        GrafikSchalter(aktion);
        break;
    case 15:
        s.SeiteBlaettern(-1);
        break;
    case 16:
        s.SeiteBlaettern(1);
        break;
    case 17:
        P_AktiviereAktion(19, false);
        // Cleared after the check, so a value the check may have left there does not remain.
        PruefWarnungenDa = false;
        break;
    case 19:
        if (frei) Pruefen();
        break;
    case 20:
        // Page 115 appears only if the calculation failed and input errors were counted. A failure
        // without counted errors leads to page 118, just as a success does.
        if (!frei) break;
        // Inputs missing: the list of what is missing, last, whatever page the check opened
        // to complete a section on the way.
        if (!f_BerechnungAusfuehren(true, "") && PruefFehlerZahl > 0)
            Seite(115);
        else
            Seite(118);
        break;
    case 21:
        if (frei) f_BerechnungAusfuehren(true, "");
        break;
    case 22:
        // The optimisation runs first; page 116 is opened only if it reports success.
        if (frei && f_QuerschnittOptimieren()) Seite(116);
        break;
    case 23:
        P_AutomatSchleife();
        break;
    case 24:
    case 25:
        // A run already done returns 0 but keeps its result: the result page shows it again.
        f_RussbrandStart(1);
        if (RubErgebnis[1] != 0)
            Seite(136);
        else
            SeiteNeu();
        break;
    case 26:
        Seite(139);
        break;
    case 27:
        s.LvbNetzUmschalten();
        SeiteNeu();
        break;
    case 28:
        s.AdressArtWechseln();
        break;
    case 29:
        if (frei) LuftPruefen();
        break;
    case 30:
        if (frei && s.VerbrennungsluftBerechnen(f_AktuellerAufstellraum())) Seite(131);
        break;
    case 31:
        // Works only from page 131, where the results of the combustion-air calculation are shown.
        if (frei && ShellServices().AktuelleSeite() == 131) LuftOeffnungenAuslegen();
        break;
    case 32:
        f_UserCfgLaden();
        break;
    case 33:
        // The kind '!' has character code 33, this action's own number. In the same way 32 reads
        // with a blank and 46 writes with '.'.
        f_DateiSpeichern(f_NutzerDateiPfad(UserCfgDateiName), '!', true);
        break;
    case Ac_UserCfgSpeichernStumm:
        // Silent when it works. The end saves this way, and nothing shows a prepared message
        // after it: a configuration that cannot be saved (a file made read-only, a full disk)
        // is said at once, or the user's settings would go without a word.
        if (!f_DateiSpeichern(f_NutzerDateiPfad(UserCfgDateiName), DateiArtUserCfgStill, true))
            f_MeldungAnzeigen(true, 1);
        break;
    case 38:
    case 41:
    case 54:
    case 56:
    case 58:
    case 60:
    case 62:
    case 64:
    case 66:
    case 68:
    case 72:
    case 75:
        // Opening is refused without a message while an operation runs, as it would replace data
        // in the middle of the work.
        if (frei) DateiOeffnen(aktion);
        break;
    case 39:
    case 55:
    case 57:
    case 59:
    case 61:
    case 63:
    case Ac_TextSpeichern:
    case 67:
    case Ac_FirKoSpeichern:
    case 73:
    case 76:
        if (frei) DateiSpeichern(aktion);
        break;
    case Ac_LetzteSitzungSpeichern:
        // No test of `frei` is needed, since the called function checks for a running operation
        // itself.
        P_LetzteSitzungSpeichern(f_SicherungNoetig());
        break;
    case 43:
        if (frei) f_AktuelleKopieSpeichern();
        break;
    case 46:
        // The question comes first because saving replaces an existing start template. Action 47
        // asks in the same way before deleting it.
        if (Frage(10024, 174)) f_DateiSpeichern(f_NutzerDateiPfad(StartVorlageName), '.', true);
        break;
    case 47:
        if (Frage(10026, 2169)) f_DateiLoeschen(f_NutzerDateiPfad(StartVorlageName));
        break;
    case 50:
    case 51:
    case 52:
        Adresse(aktion);
        break;
    case 53:
        // Unlike 50 to 52, clearing an address is refused while an operation runs.
        if (frei) Adresse(aktion);
        break;
    case 70:
    case 71:
    case 74:
        if (frei) DateiWaehlen(aktion);
        break;
    case 77:
        if (frei) s.FeldUmschalten();
        break;
    case 78:
        WerzAbgasWerteUmschalten();
        break;
    case 79:
        if (frei) s.FeldFilter();
        break;
    case 80:
        if (frei) s.FeldListeSetzen(0);
        break;
    case 81:
        if (frei) s.FeldListeSetzen(-1);
        break;
    case 82: {
        std::string gruende;
        P_GutachtenGruendeText(gruende);
        // Without reasons there is nothing to explain, so no empty help window opens.
        if (!gruende.empty()) Hilfe(13310, Einzahl(98), gruende);
        break;
    }
    case 83:
        Hilfe(12300, Einzahl(98));
        break;
    case 84:
        FeldHilfeAnzeigen(true, true);
        break;
    case 85:
        if (f_MeldungNrZeigen(MeldungOK, Einzahl(540), 42130, {" "}))
            P_ImBrowserOeffnen(f_DownloadseiteUrl());
        break;
    case 86:
        f_FernwartungStarten();
        break;
    case 87:
        f_Din18160FolienZeigen();
        break;
    case 88:
        f_Din18160PdfZeigen();
        break;
    case 89:
    case 90:
        f_DatenerfassungZeigen(aktion == 89 ? "EFB1" : "EFB2");
        break;
    case 91:
        f_BestellformularZeigen("mivo_order_XXX.pdf");
        break;
    case 92:
        // A missing document is only prepared by the launcher: show it here.
        if (!f_ServiceDokumentZeigen()) f_MeldungAnzeigen(true, 1);
        break;
    case 94:
    case 95:
        // Caption and text in the user's language: "order form" and "masonry heater" of the
        // text table, the text of the document launchers' missing-file message.
        if (!f_DokumentOeffnen(f_OemDateiPfad(aktion == 94 ? "mivo_order_modul_go_mv.pdf" : "mivo_order_modul_go_ov.pdf"),
                               f_TextEinzahl(Tst[367]) + " " + f_TextEinzahl(Tst[898]), f_MeldungsText(93340)))
            f_MeldungAnzeigen(true, 1);
        break;
    case 93:
        f_WebseiteOeffnen(f_HerstellerSeiteUrl("/index_deu_seminar.html"));
        break;
    case 96:
        if (UserCfg.Sprache.Nr == 1) f_WebseiteOeffnen(f_HerstellerSeiteUrl("/index_deu_faq.html"));
        break;
    case 97:
        HandbuchOeffnen();
        break;
    case 98:
        f_WebseiteOeffnen(f_PortalSeiteUrl());
        break;
    case 99:
        f_WebseiteOeffnen(f_PdfDruckerSeiteUrl());
        break;
    case 101:
        EingabeNeuBeginnen();
        break;
    case 102:
        // Reset before the restart, so that navigation, menu and first page are built with the
        // mode already at 0. Otherwise the action equals 101.
        SonderEingabeModus = 0;
        EingabeNeuBeginnen();
        break;
    case 103:
    case 104:
    case 105:
    case 106:
    case 107:
    case 108:
    case 109:
    case 110:
    case 111:
        // Maps nine actions in a row to nine help topics: 103 gives 511, 111 gives 519. Both rows
        // have to stay without gaps for this to hold.
        Hilfe(511 + aktion - 103, Einzahl(2255));
        break;
    case 112:
    case 113:
        UpdaterStarten(aktion);
        break;
    case 114:
        s.Taste(TasteF2);
        break;
    case 115:
        s.Taste(TasteBildAuf);
        break;
    case 116:
        s.Taste(TasteBildAb);
        break;
    case 117:
        s.NaviSchritt(-1);
        break;
    case 118:
        s.NaviSchritt(1);
        break;
    case 119:
        if (frei) s.EditorZeigen(TextEditorNotiz);
        break;
    case 120:
        if (frei) s.EditorZeigen(TextEditorProjekt);
        break;
    case 121:
        if (frei) s.EditorZeigen(TextEditorBriefkopf);
        break;
    case 122:
        if (frei) s.EditorZeigen(TextEditorAusgabe);
        break;
    case 123:
        if (frei) s.ListingZeigen(DetailVarianten);
        break;
    case 124:
        if (frei) s.KalenderZeigen();
        break;
    default:
        // Numbers without a case, such as 6 or 40, end here without effect, apart from the field
        // commit made above.
        break;
    }
}

void P_SchreibFehlerMelden(const std::string& datei) {
    // The short name serves as both caption and message parameter; the folder is not shown.
    const std::string kurz = rtl::ExtractFileName(datei);
    CommonServices().MeldungNrVorbereiten(20050, MeldungFehler, kurz, kurz);
}

bool f_OemDatei(std::string_view datei) {
    const std::string name = rtl::ExtractFileName(datei);
    // A path ending in a separator has no file name. Without this return it would match any list
    // line whose field is empty.
    if (name.empty()) return false;
    for (int i = 1; i < OemDateiListe.Count(); ++i) {
        const std::string& zeile = OemDateiListe.Strings(i);
        for (int feld : {2, 3}) {
            // The list names its files the Windows way.
            const std::string eintrag = f_CsvFeld(zeile, feld);
            // Cut by hand at either separator, whatever the platform's own is. Only names are
            // compared, ignoring case: the entry "data\logo.bmp" matches "LOGO.BMP" in any folder.
            const std::size_t trenner = eintrag.find_last_of("\\/");
            if (rtl::AnsiSameText(trenner == std::string::npos ? eintrag : eintrag.substr(trenner + 1), name))
                return true;
        }
    }
    return false;
}

std::string P_HandbuchPfad() {
    // The language code appears in both folder and file name: "xx" gives
    // Manual/ofe_manual_xx_htm/ofe_manual_xx_0.htm. Whether the file exists is left to the caller
    // to test.
    const std::string code(f_SprachCode(UserCfg.Sprache.Nr));
    return rtl::ResolvePath(
        f_ProgrammPfad("Manual/ofe_manual_" + code + "_htm/ofe_manual_" + code + "_0.htm"));
}

bool f_UserCfgLaden() {
    const std::string pfad = f_NutzerDateiPfad(UserCfgDateiName);
    // A missing file is not an error: the load is skipped, the result is false, and the defaults
    // below are still applied.
    const bool gelesen = rtl::FileExists(pfad) && f_DateiLaden(pfad, ' ', true);
    if (UserCfg.ProjektSuchOrdner.Text.empty())
        UserCfg.ProjektSuchOrdner.Text = f_PfadMakrosErsetzen("$$PROJEKT$$");
    // A filled last entry shows that the text table has been read to its end; before that the
    // letterhead defaults are not applied.
    if (!Tst[TextTabelleLetzter].empty()) P_LogoVorgaben();
    return gelesen;
}

void P_LetzteSitzungSpeichern(bool faellig) {
    // Returns before the first log entry, so the log names this step only when a save is really
    // attempted.
    if (AktionServices().ProzessLaeuft() || !faellig) return;
    const std::string routine = "U_Aktion.P_AktiviereAktion(Ac_LetzteSitzungSpeichern)";
    // Logged with 1 before and 0 after the work: an entry without its counterpart shows that the
    // end got stuck in the saving. The escape \xFC stops before the h, which is no hex digit.
    AppServices().EndeProtokoll(1, routine, "Vor der Ausf\xFChrung");
    const bool geschrieben = f_SitzungSichern();
    AppServices().EndeProtokoll(0, routine, "Nach der Ausf\xFChrung");
    // In a run without a user a failure brings no message and no waiting, so the end is not held
    // up.
    if (!geschrieben && Interaktiv) {
        f_ZeigeMeldungOK();
        Nachrichten();
        P_Warten(3000);
    }
}

void P_AktionsDiensteInstallieren() {
    // The lambda captures nothing, so installing it a second time changes nothing.
    ShellServices().AktionAktivieren = [](int aktion) { P_AktiviereAktion(aktion, false); };
}

} // namespace ofenix
