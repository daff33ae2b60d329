/*
 * Builds the program information page (14), the user page (17), the internet page (156) and the
 * mail page (157), and supplies the version and manufacturer texts. P_InfoSeitenRegistrieren ties
 * the builders to their page numbers. A builder clears SeiteBereit, draws the frame and then
 * places its rows from top to bottom, handing the running position zeile from call to call, so the
 * order of the calls is the order on the page. Input fields are bound to values that outlive the
 * page, and the small callbacks work on those values rather than on the controls.
 */
#include "app/shell/info_pages.h"

#include "app/editions.h"
#include "app/program_version.h"
#include "app/users.h"
#include "app/web_links.h"
#include "common/folders.h"
#include "common/messages.h"
#include "common/page_layout.h"
#include "common/program_state.h"
#include "common/settings.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_table.h"
#include "model/shell_services.h"
#include "model/user_config.h"
#include "platform/rtl/strings.h"
#include "ui/data/selection_lists.h"
#include "ui/framework/base_form.h"
#include "ui/framework/field_placement.h"
#include "ui/framework/layout_kit.h"
#include "ui/framework/page_display.h"
#include "ui/framework/page_state.h"
#include "ui/framework/page_table.h"
#include "ui/framework/value_field.h"
#include "ui/framework/window_placement.h"

#include <limits>

namespace ofenix {

namespace {

constexpr std::int32_t GroessteZahl = std::numeric_limits<std::int32_t>::max();

std::string Einzahl(int eintrag) {
    return f_TextEinzahl(Tst[eintrag]);
}

// Fills the first "%%" only; a text without one comes back unchanged.
std::string Ersetzt(std::string text, const std::string& wert) {
    if (const std::size_t p = text.find("%%"); p != std::string::npos) text.replace(p, 2, wert);
    return text;
}

// A missing or blank registry value counts as not set and gives the built-in text.
std::string Einstellung(const char* name, const char* standard) {
    const std::string wert = rtl::Trim(f_EinstellungLesen(win::HKEY_LOCAL_MACHINE, OfenixSchluessel, name, ""));
    return wert.empty() ? std::string(standard) : wert;
}

// A caption before the column and its value behind it.
void Zeile(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, int beschriftung, const std::string& wert) {
    P_LinkerUndRechterText(form, zeile, spalte, Einzahl(beschriftung), wert, true, 0);
}

// Goes through the shell services by action number, so the page needs no direct tie to the help
// window.
void HilfeFenster() {
    ShellServices().AktionAktivieren(2);
}

// Page 17: the chosen user's name goes into the new-name field, in capitals.
void BenutzerGewaehlt() {
    BenutzerSeiteName.Text = rtl::AnsiUpperCase(BenutzerSeiteAuswahl.Text);
}

// Rewrites the typed name in capitals, so it has the same form as one taken over from the
// selection.
void NeuerNameGeaendert() {
    BenutzerSeiteName.Text = rtl::AnsiUpperCase(BenutzerSeiteName.Text);
}

// The selection list is shared between fields, so it is emptied first; otherwise entries of the
// field used before would stand among the users.
void BenutzerListeKopieren() {
    AuswahlListe.Clear();
    for (int i = 0; i < BenutzerListe.Count(); ++i) AuswahlListe.Add(BenutzerListe.Strings(i));
}

void MailThemaGewaehlt() {
    // Subject number 0 does not count as a choice and leaves the flag as it was.
    if (UserCfg.eMailBetrifft.Nr != 0) MailThemaGeaendert = true;
}

void MailSenden() {
    P_SupportMailSenden();
}

} // namespace

// Version "4.2" and build "17" give "4.2.17".
std::string f_VersionMitBuild() {
    return f_Verkette({ProgrammVersionText, ".", ProgrammBuildText});
}

std::string f_HerstellerBlock() {
    // The firm and address parts have built-in texts and so cannot be empty; only the web address
    // at the end can drop out. The second element is empty on purpose and is told by its index 1
    // in the loop.
    const std::string teile[] = {Einstellung("HerstellerFirma", "Mivo Abgastechnik GmbH"), "",
                                 Einstellung("HerstellerStrasse", "Am Schornstein 1"),
                                 Einstellung("HerstellerOrt", "12345 Musterstadt"),
                                 Einstellung("HerstellerLand", "Deutschland"), f_WebAdresse()};
    std::string block;
    for (std::size_t i = 0; i < std::size(teile); ++i) {
        // The empty line stays between the firm and its address.
        if (teile[i].empty() && i != 1) continue;
        // The break is put before a part, not after it, so the block has none at its end. The
        // empty part at index 1 adds just a break, which with the next one makes the blank line.
        if (!block.empty() || i > 0) block += "\r\n";
        block += teile[i];
    }
    return block;
}

void P_InfoMailButton() {
    // Set before the page is opened, so that code running while page 157 is built already sees
    // where the call came from.
    MailVonInfoseite = true;
    P_ZeigeSeite(157, true, true, &UserCfg.eMailBetrifft, 0, -1, -1, -1);
}

// ---- page 14 ----------------------------------------------------------------------------

void P_InfoSeiteAufbauen(TzqForm* form) {
    SeiteBereit = false;
    std::int32_t spalte = 16;
    P_SeitenRahmen(form, -1, -1, -1, 20, spalte, true);
    std::int32_t zeile = f_ZeilenHoehe();
    Zeile(form, zeile, spalte, 1610, f_ProgrammTitel() + " \xAE");
    Zeile(form, zeile, spalte, 2138, f_VersionMitBuild());
    P_HalbeZeile(zeile);
    Zeile(form, zeile, spalte, 1015, rtl::AnsiLowerCase(ProgrammOrdner));
    P_HalbeZeile(zeile);
    Zeile(form, zeile, spalte, 929, f_HerstellerBlock());
    // Zeile moves the position on, so the start of the row is kept to put the mail button beside
    // the address.
    const std::int32_t mail = zeile;
    Zeile(form, zeile, spalte, 648, f_SupportAdresse());
    P_SetzeButton(form, mail - 4, 0, "SB_Mail", Einzahl(649), P_InfoMailButton, 0, 0, 0, true, 0, false, 25, 25);
    P_Trennlinie(form, zeile, 1, true);
    // Kept for the same reason: the text that follows may run over several lines, and its button
    // belongs at the first.
    const std::int32_t absatz = zeile;
    P_Text(form, zeile, spalte, f_TextMitBegriffen(Ersetzt(f_MeldungsText(40180), f_ProgrammTitel())), true, 50);
    P_SetzeButton(form, absatz - 4, 0, "SB_Paragraph", Einzahl(1205), HilfeFenster, 0, 0, 0, true, 0, false, 25,
                  25);
}

// ---- page 17 ----------------------------------------------------------------------------

void P_BenutzerSeiteAufbauen(TzqForm* form) {
    SeiteBereit = false;
    std::int32_t spalte = 16;
    P_SeitenRahmen(form, -1, -1, -1, 8, spalte, true);
    std::int32_t zeile = f_ZeilenHoehe();
    // The two bold texts share one line. The left one moves only this copy on, so the right one
    // still starts at the same height.
    std::int32_t kopf = zeile;
    P_FetterLinkerText(form, kopf, spalte, Einzahl(344) + " " + std::to_string(BenutzerSeiteAuswahl.Nr), true);
    P_FetterText(form, zeile, spalte, Einzahl(2057), true);
    // The two value records exist beyond the page, so kind and status are set anew whenever it is
    // built, before the fields are bound to them.
    BenutzerSeiteAuswahl.Art = 'A';
    BenutzerSeiteAuswahl.Status = 0;
    // BenutzerListeKopieren supplies the entries and BenutzerGewaehlt carries the chosen name into
    // the name field below, where it can be changed before renaming.
    P_AuswahlFeld(form, zeile, spalte, "N.X1", Tst[345], &BenutzerSeiteAuswahl, 1, GroessteZahl, {2150}, {1},
                  BenutzerGewaehlt, BenutzerListeKopieren, {}, "", "", 0, "", true, {}, 0, false);
    P_HalbeZeile(zeile);
    BenutzerSeiteName.Art = 'S';
    BenutzerSeiteName.Status = 0;
    P_TextFeld(form, zeile, spalte, "N.X1", Tst[346], &BenutzerSeiteName, {2152}, NeuerNameGeaendert, {}, {}, "",
               "", 0, true, 0);
    P_NaechsteZeile(zeile);
    zeile -= 4;
    P_ButtonFeld(form, zeile, spalte, 27, "N.P26", Tst[2057], {2154}, P_BenutzerUmbenennen, 0, "SB_Rename", "",
                 true, 0);
}

// ---- pages 156 and 157 ------------------------------------------------------------------

void P_InternetSeiteAufbauen(TzqForm* form) {
    SeiteBereit = false;
    std::int32_t spalte = 16;
    P_SeitenRahmen(form, -1, -1, -1, 12, spalte, true);
    std::int32_t zeile = f_ZeilenHoehe();
    // The web address itself serves as the caption of the button.
    P_ButtonFeld(form, zeile, spalte, 27, "N.P26", f_WebAdresse(), {2300}, P_StartseiteOeffnen, 0, "SB_Internet",
                 "", true, 0);
    P_Trennlinie(form, zeile, 1, true);
    P_Text(form, zeile, spalte, Ersetzt(f_MeldungsText(40200), f_WebAdresse()), true, 0);
}

void P_MailSeiteAufbauen(TzqForm* form) {
    SeiteBereit = false;
    std::int32_t spalte = 14;
    P_SeitenRahmen(form, -1, -1, -1, 21, spalte, true);
    std::int32_t zeile = f_ZeilenHoehe();
    // Runs before the first field is placed, so the fields start from the state it leaves.
    P_MailSeiteVorbereiten();
    TUserCfg& u = UserCfg;
    P_AuswahlFeld(form, zeile, spalte, "N.X", Tst[392], &u.eMailBetrifft, 0, GroessteZahl, {2230}, {2230},
                  MailThemaGewaehlt, {}, {}, "", "", 0, "", true, {&MailThema, &u.eMailAnlage}, 0, false);
    P_Trennlinie(form, zeile, 1, true);
    P_NotizFeld(form, zeile, spalte, 180, "N.X", Tst[1388], &u.eMailNachricht, {2240}, {}, {}, true, 0, 0, 0);
    P_KleinerAbstand(zeile);
    P_AuswahlFeld(form, zeile, spalte, "N.X", Tst[199], &u.eMailAnlage, -1, GroessteZahl, {2220}, {2220}, {}, {}, {},
                  "", "", 0, "", true, {}, 0, false);
    P_Trennlinie(form, zeile, 1, true);
    P_ButtonFeld(form, zeile, spalte, 27, "N.P26", Tst[649], {2250}, MailSenden, 0, "SB_Mail", "", true, 0);
}

// The numbers must agree with those used to open the pages, such as 157 in P_InfoMailButton.
void P_InfoSeitenRegistrieren() {
    P_SeitenAufbauRegistrieren(14, P_InfoSeiteAufbauen);
    P_SeitenAufbauRegistrieren(17, P_BenutzerSeiteAufbauen);
    P_SeitenAufbauRegistrieren(156, P_InternetSeiteAufbauen);
    P_SeitenAufbauRegistrieren(157, P_MailSeiteAufbauen);
}

} // namespace ofenix
