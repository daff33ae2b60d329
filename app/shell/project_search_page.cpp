/*
 * Builds the project search page and carries out its actions: choosing a folder, entering terms,
 * listing the matching projects and opening one of them. Folder and terms live in UserCfg, while
 * the typed text passes through SuchBegriffText, which the page build fills and the change
 * reaction copies back. Whatever changes the terms or starts the search sets ListenNeuFuellen so
 * that the list is filled anew. f_OrdnerWaehlen is the folder dialog the settings pages use too.
 */
#include "app/shell/project_search_page.h"

#include "app/actions.h"
#include "app/shell/help_window.h"
#include "common/folders.h"
#include "common/messages.h"
#include "common/page_layout.h"
#include "common/program_state.h"
#include "common/terminology.h"
#include "common/text_table.h"
#include "model/project_files.h"
#include "model/user_config.h"
#include "platform/rtl/files.h"
#include "platform/vcl/dialogs.h"
#include "ui/data/selection_lists.h"
#include "ui/framework/base_form.h"
#include "ui/framework/field_placement.h"
#include "ui/framework/layout_kit.h"
#include "ui/framework/page_display.h"
#include "ui/framework/page_state.h"
#include "ui/framework/page_table.h"
#include "ui/framework/value_commit.h"
#include "ui/framework/window_placement.h"
#include "ui/pages/project_search.h"

namespace ofenix {

namespace {
// Lives at file level because the text field keeps working on its address after the page build has
// returned.
TString SuchBegriffText{'S', 0, ""};
}

bool f_OrdnerWaehlen(const std::string& titel, const std::string& hinweis, const std::string& wurzel,
                     std::string& pfad, vcl::TWinControl*, const std::string& anfang) {
    // The start folder is stored before the dialog opens, so after a cancel pfad holds anfang and
    // only the result false tells the two cases apart.
    pfad = anfang;
    vcl::TFolderDialog dialog(nullptr);
    dialog.SetTitle(titel);
    dialog.SetPrompt(hinweis);
    // The dialog works with the system's form of names, so paths are converted on the way in and
    // back again on the way out.
    dialog.SetRoot(rtl::OsName(wurzel));
    dialog.SetDirectory(rtl::OsName(anfang));
    if (!dialog.Execute()) return false;
    pfad = rtl::NameFromOs(dialog.Directory());
    return true;
}

void P_ProjektSucheSeiteAufbauen(TzqForm* form) {
    std::int32_t knoepfe = -1;
    // Folder and terms belong to the user, not to the open project.
    AenderungMelden = false;
    P_SeitenRahmen(form, -1, -1, 50, -1, knoepfe, true);
    const std::int32_t spalte = knoepfe;
    std::int32_t zeile = f_ZeilenHoehe();

    // This is a reference into the user settings: the clean-up below changes the stored folder
    // itself, not a copy. "D:\Projekte\" becomes "D:\Projekte", while a lone "\" stays because of
    // the size check.
    std::string& ordner = UserCfg.ProjektSuchOrdner.Text;
    while (ordner.size() > 1 && (ordner.back() == '\\' || ordner.back() == '/')) ordner.pop_back();
    // A folder without its place (the start-up's default "Projekte") lies in the data folder,
    // not in whatever folder the program was started from.
    const bool absolut = !ordner.empty() && (ordner.front() == '\\' || ordner.front() == '/' ||
                                             (ordner.size() >= 2 && ordner[1] == ':'));
    if (!ordner.empty() && !absolut) ordner = f_OhneEndBackslash(f_DatenDateiPfad(ordner));
    // Projects and their index belong to the user's folders, not to the program folder.
    if (ordner.empty() || f_MitEndBackslash(ordner) == f_MitEndBackslash(ProgrammOrdner))
        ordner = f_OhneEndBackslash(f_DatenDateiPfad(f_PfadMakrosErsetzen("$$PROJEKT$$")));
    P_AuswahlFeldEinfach(form, zeile, spalte, "N.X1", Tst[1626], &UserCfg.ProjektSuchOrdner, {9200}, {},
                         P_ProjektSucheOrdnerWaehlen, true, {}, "", "", 0, "", true, {}, 0);
    P_Text(form, zeile, spalte, f_MeldungsText(42300), true, 0);

    UserCfg.ProjektSuchBegriff.Nr = 0;
    // Keeps the row of the term field, since placing the field moves zeile on; both buttons are
    // positioned from it.
    const std::int32_t knopfZeile = zeile;
    // The terms are typed: a text field stands for the selection value's text.
    SuchBegriffText.Text = UserCfg.ProjektSuchBegriff.Text;
    P_TextFeld(form, zeile, spalte, "N.X1", Tst[1961], &SuchBegriffText, {9220}, P_ProjektSucheBegriffGeaendert, {},
               {}, "", "", 0, true, 0);
    P_HalbeZeile(zeile);
    P_SetzeButton(form, knopfZeile - 27, 0, "SB_Search", f_TextEinzahl(Tst[598]), P_ProjektSucheStarten, 0, 0, 0,
                  true, 0, false, 25, 25);
    P_SetzeButton(form, knopfZeile, 0, "SB_F1Hilfe", f_TextEinzahl(Tst[1114]) + " (F1)", P_ProjektSucheHilfe, 0,
                  0, 0, true, 0, false, 25, 25);
    P_Trennlinie(form, zeile, spalte, true);

    // Set before the list field is placed, so that a freshly built page does not show the list of
    // an earlier search.
    ListenNeuFuellen = true;
    const std::int32_t hoehe = f_RestHoehe(form ? form->InnenHoehe : 0, zeile, 1.5);
    P_ListenFeld(form, zeile, spalte, hoehe, "N.X", Tst[1625], &ProjektSuchListe, {9240}, {-1},
                 P_ProjektSucheProjektOeffnen, [] { P_ProjektSucheListeFuellen(); }, {}, "", "", 0, {}, "", true,
                 {}, 0, 0, 0);
}

void P_ProjektSucheProjektOeffnen() {
    // -1 means that no project is selected.
    if (ProjektSuchListe.Nr == -1) return;
    const std::string name = ProjektSuchListe.Text;
    if (!f_MeldungNrFrage(1, f_TextEinzahl(Tst[1624]), 10022, {name})) return;
    const std::string pfad = f_PfadVerbinden(UserCfg.ProjektSuchOrdner.Text, name);
    // With changes pending a second question decides whether action 39 runs first. A no does not
    // stop the opening: the chosen project is loaded either way.
    if (Geaendert && f_MeldungNrFrage(1, f_TextEinzahl(Tst[1632]), 10020, {})) P_AktiviereAktion(39, false);
    f_DateiLaden(pfad, 38, true);
}

void P_ProjektSucheOrdnerWaehlen() {
    std::string ordner = UserCfg.ProjektSuchOrdner.Text;
    if (f_OrdnerWaehlen(f_TextEinzahl(Tst[1627]), f_TextEinzahl(Tst[1628]), "", ordner, nullptr, ordner))
        UserCfg.ProjektSuchOrdner.Text = ordner;
    P_SeiteAktualisieren(false, nullptr);
}

void P_ProjektSucheStarten() {
    ListenNeuFuellen = true;
    // The field still being edited is taken over before the page is refreshed, so that the search
    // works with the term just typed.
    P_FeldUebernehmen(false);
    P_SeiteAktualisieren(false, nullptr);
}

void P_ProjektSucheBegriffGeaendert() {
    // Only the text is copied back; the list itself waits for the next refresh, for which the flag
    // is set.
    UserCfg.ProjektSuchBegriff.Text = SuchBegriffText.Text;
    ListenNeuFuellen = true;
}

void P_ProjektSucheHilfe() {
    P_FeldHilfeZeigen(true, true);
}

void P_ProjektSucheSeiteRegistrieren() {
    P_SeitenAufbauRegistrieren(145, P_ProjektSucheSeiteAufbauen);
}

} // namespace ofenix
