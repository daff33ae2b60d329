/*
 * Builds the project page and the four address pages and holds the actions behind their fields and
 * buttons. All of them work on the address slots in EDaten, where slot 1 is the customer and the
 * source for filling the others. P_AdressSeite records the slot it shows in AktAdressNr, and the
 * parameterless callbacks for dialling codes and take-over read it from there, while page 22 uses
 * callbacks with a fixed slot. Changes made outside a field have to pass through ProjektGeaendert
 * and a page refresh, or the project would not count as changed and the page would show old
 * values.
 */
#include "ui/pages/project_pages.h"

#include "common/common_services.h"
#include "common/folders.h"
#include "common/messages.h"
#include "common/page_layout.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_cleaning.h"
#include "common/text_helpers.h"
#include "common/text_table.h"
#include "model/caption_texts.h"
#include "model/common_data.h"
#include "model/project_files.h"
#include "model/project_record.h"
#include "model/shell_services.h"
#include "model/user_config.h"
#include "platform/rtl/files.h"
#include "platform/rtl/strings.h"
#include "ui/framework/base_form.h"
#include "ui/framework/date_picker.h"
#include "ui/framework/design.h"
#include "ui/framework/editor_form.h"
#include "ui/framework/field_placement.h"
#include "ui/framework/keyboard.h"
#include "ui/framework/layout_kit.h"
#include "ui/framework/page_display.h"
#include "ui/framework/page_state.h"
#include "ui/framework/page_table.h"
#include "ui/framework/window_placement.h"
#include "ui/framework/window_services.h"
#include "ui/pages/page_services.h"
#include "ui/pages/picture_panels.h"

#include <string_view>

namespace ofenix {

// Slot of the address page built last. Page 22 does not set it, so callbacks used there must name
// their slot themselves.
std::int32_t AktAdressNr = 1;
// Display copy of the project name for runs with an outside interface. It lives at file level
// because the field is given its address.
TString ProjektBezAnzeige;

namespace {

// File name of the project copy that is attached to a mail; it also replaces the placeholder in
// the mail text.
constexpr std::string_view ProjektKopie = "ofe_ACT.ofp";
// These numbers go to the shell, either directly through AktionAktivieren or as the action of a
// button.
constexpr int AktionAdressArt = 28;
constexpr int AktionProjektKopie = 43;
constexpr int AktionAdressbuch = 50;
constexpr int AktionBezirksPortal = 98;

// The address of slot n; a slot outside 1..4 is the customer's.
TAdresse& Adresse(int n) {
    // Because of this fallback, functions that change, copy or send an address check the slot
    // first; otherwise a wrong number would hit the customer's data.
    auto& adressen = EDaten->AdrE.SubAdresse;
    return adressen.InRange(n) ? adressen[n] : adressen[1];
}

// The line numbers have fixed roles: 1 to 5 form the address, 9 is the salutation used in mails,
// 11 and 12 are telephone and fax, 15 is the mail address and 16 the web page. i must be a valid
// index of Item.
TString& Zeile(int n, int i) {
    return Adresse(n).Item[i];
}

std::string Einzahl(int eintrag) {
    return f_TextEinzahl(Tst[eintrag]);
}

bool WeitereAdressen() {
    return EingabeSeitenDienste().WeitereAdressenMoeglich();
}

bool Deutsch() {
    return UserCfg.Sprache.Nr == 1;
}

// The other line gets this line's dialling code when it is empty.
void VorwahlSetzen(int n, int von, int nach) {
    TString& ziel = Zeile(n, nach);
    if (ziel.Text.empty()) ziel.Text = f_Vorwahl(Zeile(n, von).Text);
}

// A change that reaches the project without a field's commit is a change all the same.
void ProjektGeaendert() {
    P_SetzeGeaendert(true);
    SitzungAktuell = false;
}

void AdresseKopieren(int nach) {
    if (!EDaten->AdrE.SubAdresse.InRange(nach)) return;
    // The whole record is replaced, with its note and its Id, not only the visible lines. Slot 1
    // is the source itself and needs no copy.
    if (nach != 1) Adresse(nach) = Adresse(1);
    ProjektGeaendert();
    P_SeiteAktualisieren(false, nullptr);
}

// A 25 x 25 button at the right edge, 4 pixels above the row.
void RandKnopf(TzqForm* form, std::int32_t zeile, const std::string& bild, int hinweis,
               const TRueckruf& rueckruf, std::uint8_t aktion) {
    // Callers give either a callback with action 0 or an empty callback with an action number. The
    // row comes by value, so the button does not move the caller's position.
    P_SetzeButton(form, zeile - 4, 0, bild, Einzahl(hinweis), rueckruf, aktion, 0, 0, true, 0, false, 25, 25);
}

// An address line field of the address pages and of page 22's customer block.
void AdressZeile(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, int n, int i, const char* position,
                 std::int32_t hilfe, const TRueckruf& beiAenderung, const TRueckruf& f5Aktion, int f5Text,
                 const char* f5Bild) {
    // f5Aktion is what differs between the pages: page 22 opens the customer's address page with
    // it, the address pages take over the customer's address.
    P_TextFeld(form, zeile, spalte, position, f_AdressFeldText(i, 0), &Zeile(n, i), {hilfe}, beiAenderung,
               P_AdresslisteZeigen, f5Aktion, Tst[f5Text], f5Bild, 0, true, 0);
}

// Heading of an address block: its picture at pixel column 10 and its bold caption.
void AdressKopf(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, const std::string& text,
                const char* bild) {
    // The picture moves x right by its width and a gap of 3, so 10 becomes 32; the caption is
    // measured against this below.
    std::int32_t x = 10;
    P_SeiteBildSetzen(form, x, zeile - 4, vcl::clWhite, false, text, bild, 19, 19);
    // The count before the call shows whether a label was really placed. Without this test a
    // used-up pool would lead to moving the label of another text.
    const int vorher = form ? form->Texte.Benutzt : 0;
    P_FetterLinkerText(form, zeile, spalte, text, true);
    // A heading wider than the room before the field column (the district sweep's on the
    // narrower address pages) would run under the picture: it then begins right of it.
    if (form && form->Texte.Benutzt > vorher) {
        // The newest label stands at index Benutzt. One that starts at 20 is moved to 32, one that
        // starts at 40 stays.
        TTextLabel* kopf = form->Texte[form->Texte.Benutzt];
        if (kopf && kopf->Left() < x) kopf->SetLeft(x);
    }
}

using TAdressRoutine = void (*)();
// Indexed with slot - 1. Separate routines are needed because a button callback takes no arguments
// and cannot be told the slot.
constexpr TAdressRoutine MailRoutinen[] = {P_MailAdresse1, P_MailAdresse2, P_MailAdresse3, P_MailAdresse4};
constexpr TAdressRoutine WebRoutinen[] = {P_WebseiteAdresse1, P_WebseiteAdresse2, P_WebseiteAdresse3,
                                          P_WebseiteAdresse4};

} // namespace

std::string f_Vorwahl(std::string_view nummer) {
    static constexpr std::string_view Trenner = "/-*|<>\\_:";
    // Cuts from the end back to the last separator, which is kept: "0123/4567" gives "0123/" and
    // "0123/45-67" gives "0123/45-". A number without a separator, also one divided by a blank,
    // gives an empty text, so nothing is filled in.
    while (!nummer.empty() && Trenner.find(nummer.back()) == std::string_view::npos)
        nummer.remove_suffix(1);
    return std::string(nummer);
}

void P_FaxVorwahlSetzen() {
    VorwahlSetzen(1, 11, 12);
}

void P_TelefonVorwahlSetzen() {
    VorwahlSetzen(1, 12, 11);
}

void P_FaxVorwahlSetzenAktuell() {
    // Same step for the slot the address page shows; it relies on P_AdressSeite having set
    // AktAdressNr.
    VorwahlSetzen(AktAdressNr, 11, 12);
}

void P_TelefonVorwahlSetzenAktuell() {
    VorwahlSetzen(AktAdressNr, 12, 11);
}

void P_ProjektAdresseZeigen() {
    // Page 23 is the customer's address page; the customer's first address line is handed along.
    P_ZeigeSeite(23, true, true, &Zeile(1, 1), 0, -1, -1, -1);
}

void P_AdresslisteZeigen() {
    ShellServices().AktionAktivieren(AktionAdressbuch);
}

void P_ProjektAdresseUebernehmen() {
    // With slot 1 shown there is nothing to copy, but the project is marked as changed and the
    // page refreshed all the same.
    AdresseKopieren(AktAdressNr);
}

void P_ProjektAdresseNach2() {
    // The following three serve the summary rows of page 22, where AktAdressNr says nothing about
    // the row in use.
    AdresseKopieren(2);
}

void P_ProjektAdresseNach3() {
    AdresseKopieren(3);
}

void P_ProjektAdresseNach4() {
    AdresseKopieren(4);
}

void P_AdresseLeeren(int n) {
    // Empties number, lines and note but leaves their Status alone. Marking the project as changed
    // and refreshing the page are left to the caller.
    if (!EDaten->AdrE.SubAdresse.InRange(n)) return;
    TAdresse& a = Adresse(n);
    a.Id.Nr = 0;
    a.Id.Text.clear();
    for (TString& zeile : a.Item)
        zeile.Text.clear();
    a.Notiz.Text.clear();
}

void P_AdressZustaendeLoeschen() {
    // Goes through all slots and resets states only; the texts stay as they are.
    for (TAdresse& a : EDaten->AdrE.SubAdresse) {
        for (TString& zeile : a.Item)
            zeile.Status = 0;
        a.Notiz.Status = 0;
    }
}

std::string f_AdresseEinzeilig(int n) {
    if (!EDaten->AdrE.SubAdresse.InRange(n)) return {};
    // Holds the trimmed copies while they are joined: teile only has views into this array, so it
    // must be complete before the views are taken and must outlive the call.
    std::string zeilen[5];
    for (int i = 1; i <= 5; ++i)
        zeilen[i - 1] = rtl::Trim(Zeile(n, i).Text);
    // Users' own texts: joined as they stand, never read as terms or text parts.
    const std::string_view teile[] = {zeilen[0], " ",       zeilen[1], " ",      zeilen[2],
                                      " ",       zeilen[3], " ",       zeilen[4]};
    return f_VerketteSchlicht(teile, false);
}

void P_AdresseMailen(int n) {
    // The mail address itself is not checked here; the pages show the mail button only for a line
    // f_IstMailAdresse accepts.
    if (!EDaten->AdrE.SubAdresse.InRange(n)) return;
    // A copy left from an earlier mail must not go out in place of this project when the
    // shell writes none this time.
    std::string anlage = f_NutzerDateiPfad(ProjektKopie);
    if (!anlage.empty()) rtl::DeleteFile(anlage);
    // The shell writes the copy during this call; the test for the file further down depends on it
    // being finished by then.
    ShellServices().AktionAktivieren(AktionProjektKopie);
    const std::string titel = CommonServices().ProgrammTitel();
    std::string anlageName;
    // If no copy appeared, the mail goes out without an attachment rather than with a path that
    // leads nowhere.
    if (!anlage.empty() && !rtl::FileExists(anlage))
        anlage.clear();
    else
        anlageName = titel + " " + Einzahl(146);

    const std::string adresse = rtl::Trim(Zeile(n, 15).Text);
    const std::string betreff = titel + " - " + Einzahl(1616);
    std::string text = f_MeldungsText(40090);
    // Only the first placeholder is replaced; a text without one is sent as it stands.
    if (const std::size_t p = text.find("%%"); p != std::string::npos) text.replace(p, 2, ProjektKopie);
    const std::string anrede = rtl::Trim(Zeile(n, 9).Text);
    // With a salutation the message goes on behind a comma, which is why its first letter is made
    // small.
    if (!anrede.empty()) text = anrede + ", " + f_ErsterKlein(text);
    EingabeSeitenDienste().MailSenden("", adresse, betreff, text, anlage, anlageName);
}

void P_MailAdresse1() {
    P_AdresseMailen(1);
}
void P_MailAdresse2() {
    P_AdresseMailen(2);
}
void P_MailAdresse3() {
    P_AdresseMailen(3);
}
void P_MailAdresse4() {
    P_AdresseMailen(4);
}

void P_AdressWebseiteOeffnen(int n) {
    if (!EDaten->AdrE.SubAdresse.InRange(n)) return;
    // The line is passed on trimmed but otherwise as typed; whether it looks like a web address is
    // tested where the page places the button.
    FensterDienste().WebseiteOeffnen(AktForm, rtl::Trim(Zeile(n, 16).Text));
}

void P_WebseiteAdresse1() {
    P_AdressWebseiteOeffnen(1);
}
void P_WebseiteAdresse2() {
    P_AdressWebseiteOeffnen(2);
}
void P_WebseiteAdresse3() {
    P_AdressWebseiteOeffnen(3);
}
void P_WebseiteAdresse4() {
    P_AdressWebseiteOeffnen(4);
}

void P_AdressSortierungWechseln() {
    std::int32_t& art = AktComData0.BetreiberBez.Nr;
    // Steps through the kinds 1 to 5 and starts again: 4 becomes 5, 5 becomes 1, and an unset 0
    // becomes 1.
    art = art >= 5 ? 1 : art + 1;
    // The kind is saved with the project.
    ProjektGeaendert();
    // The heading and the button symbol depend on the kind, so the page has to be built again.
    P_SeiteAktualisieren(false, nullptr);
}

// ---- pages ----------------------------------------------------------------------------------

void P_ProjektSeite(TzqForm* form) {
    std::int32_t spalte = 16;
    P_SeitenRahmen(form, -1, -1, -1, -1, spalte, true);
    std::int32_t zeile = f_ZeilenHoehe();
    std::int32_t navi = 0;
    P_NaviButtonsVormerken(form, zeile, navi);
    SeitenTitel = f_TextMehrzahl(Tst[1633]);
    TAdrE& adr = EDaten->AdrE;

    // The project name; a name an outside program gave is shown, not edited.
    std::string standard;
    P_PositionsCodeStandard(standard);
    TString* name = &ProjektBez;
    if (const int schnittstelle = EingabeSeitenDienste().SchnittstellenArt(); schnittstelle != 0) {
        // The real name gets the same status as the display copy, but its text is not altered.
        ProjektBez.Status = 129;
        ProjektBezAnzeige.Text = ProjektBez.Text;
        if (schnittstelle == 1)
            if (const std::size_t p = ProjektBezAnzeige.Text.find(','); p != std::string::npos)
                ProjektBezAnzeige.Text.replace(p, 1, " - ");
        // For interface kind 1 the first comma has just been spread out in the copy: "A,B" is
        // shown as "A - B". The project keeps "A,B".
        ProjektBezAnzeige.Status = 129;
        name = &ProjektBezAnzeige;
    } else {
        // Takes back the 129 that an earlier display under an interface may have left, so the name
        // can be edited again.
        ProjektBez.Status = 0;
    }
    P_TextFeld(form, zeile, spalte, standard, Tst[1618], name, {2010}, P_HauptfensterTitelErneuern, {}, {},
               "", "", 0, true, 0);
    P_Trennlinie(form, zeile, 1, true);
    P_HalbeZeile(zeile);

    // Place and date on one row.
    std::int32_t datumZeile = zeile;
    P_TextFeld(form, zeile, spalte, "N.14", f_Verkette({Einzahl(483), " / ", Einzahl(482)}),
               &UserCfg.DatumZusatz, {2011}, {}, {}, {}, "", "", 0, true, 0);
    // datumZeile was copied before the place field moved zeile on, so the date lands on the same
    // row, 16 columns further right, and does not move zeile a second time.
    P_DatumsFeld(form, datumZeile, spalte + 16, "0.6", Tst[482], &adr.Tagesdatum, {2012}, {},
                 P_KalenderZeigen, false, {}, "", "", 0, "", true, {}, 0);

    // The customer's address.
    AdressKopf(form, zeile, spalte, Einzahl(121), "Adr_Adr");
    for (int i = 1; i <= 5; ++i)
        AdressZeile(form, zeile, spalte, 1, i, "N.X1", 2019 + i, {}, P_ProjektAdresseZeigen, 494,
                    "SB_Details");
    P_KleinerAbstand(zeile);
    // Keeps the row of the mail field, since placing the field moves zeile on and the button
    // belongs beside it.
    const std::int32_t mailZeile = zeile;
    AdressZeile(form, zeile, spalte, 1, 15, "N.X1", 2034, {}, P_ProjektAdresseZeigen, 494, "SB_Details");
    // Tested while the page is built, so a newly typed address gets its button the next time the
    // page is built.
    if (f_IstMailAdresse(Zeile(1, 15).Text)) RandKnopf(form, mailZeile, "SB_Mail", 648, P_MailAdresse1, 0);
    P_KleinerAbstand(zeile);
    AdressZeile(form, zeile, spalte, 1, 11, "N.11", 2030, P_FaxVorwahlSetzen, P_ProjektAdresseZeigen, 494,
                "SB_Details");
    AdressZeile(form, zeile, spalte, 1, 12, "N.11", 2031, P_TelefonVorwahlSetzen, P_ProjektAdresseZeigen, 494,
                "SB_Details");
    AdressZeile(form, zeile, spalte, 1, 13, "N.11", 2032, {}, P_ProjektAdresseZeigen, 494, "SB_Details");
    P_Trennlinie(form, zeile, 1, true);
    P_HalbeZeile(zeile);

    // One row for each of the other addresses, leading to its page.
    if (WeitereAdressen()) {
        // Captures zeile by reference, so each call goes on below the last. A row shows the
        // address on one line, leads to the page seite and can fetch the customer's address
        // through nachN.
        const auto zusammenfassung = [&](int n, const std::string& bezeichnung, std::int32_t hilfe,
                                         const char* bild, std::uint8_t seite, const TRueckruf& nachN) {
            std::int32_t x = 10;
            P_SeiteBildSetzen(form, x, zeile - 4, FarbeFenster, true, f_TextEinzahl(bezeichnung), bild, 19,
                              19);
            P_FunktionsZeileMitButton(form, zeile, spalte, "N.X1", bezeichnung, {hilfe}, {}, {}, nachN,
                                      Tst[2164], "SB_UeNa", seite, &Zeile(n, 1), f_AdresseEinzeilig(n), true,
                                      0, false);
        };
        const std::int32_t zweiteZeile = zeile;
        zusammenfassung(2, f_AdressArtText(0), 2052, "Adr_Bau", 24, P_ProjektAdresseNach2);
        // The kind counts from 1 and the symbol from 0, hence the - 1. The button has no callback
        // and only triggers the shell action.
        RandKnopf(form, zweiteZeile, f_AdressArtSymbol(AktComData0.BetreiberBez.Nr - 1), 397, {},
                  AktionAdressArt);
        P_HalbeZeile(zeile);
        const std::int32_t dritteZeile = zeile;
        zusammenfassung(3, Tst[440], 2054, "Adr_BSM", 25, P_ProjektAdresseNach3);
        // The district search is offered for German only, here and on the address page of slot 3.
        if (Deutsch()) RandKnopf(form, dritteZeile, "SB_Search", 2378, {}, AktionBezirksPortal);
        P_HalbeZeile(zeile);
        zusammenfassung(4, Tst[259], 2055, "Adr_Fir", 26, P_ProjektAdresseNach4);
        P_Trennlinie(form, zeile, 1, true);
    }

    // Like the project name, this field renews the main window's title when it is changed.
    P_TextFeld(form, zeile, spalte, "N.X1", Tst[1786], &adr.Sachbearbeiter, {2062},
               P_HauptfensterTitelErneuern, {}, {}, "", "", 0, true, 0);
    P_DatumsFeld(form, zeile, spalte, "N.6", Tst[2205], &adr.Termin[1], {2064}, {}, P_KalenderZeigen, false,
                 {}, "", "", 0, "", true, {}, 0);
    P_Trennlinie(form, zeile, 1, true);
    P_ButtonFeld(form, zeile, spalte, 27, "N.P26", Tst[341], {2058}, P_ProjektNotizZeigen, 0, "SB_Bem", "",
                 true, 0);
}

void P_AdressSeite(TzqForm* form, int n) {
    std::int32_t spalte = 12;
    P_SeitenRahmen(form, -1, -1, -1, -1, spalte, true);
    std::int32_t zeile = f_ZeilenHoehe();
    // The slot follows the address the page shows, so that the book, the prefill and the
    // take-over act on it.
    const bool weitere = WeitereAdressen();
    // If further addresses are not available, the pages 24 to 26 also show the customer's address;
    // the same holds for a slot outside 1 to 4.
    if (!weitere || n < 1 || n > 4) n = 1;
    // Set before any field is placed, because the callbacks given to the fields read this slot.
    AktAdressNr = n;
    AdressSeitenPosition = n;
    // With a single address there is no neighbouring page, so the navigation buttons are left out.
    if (weitere) {
        std::int32_t navi = 0;
        P_NaviButtonsSetzen2(form, zeile - 4, navi, true);
    }

    // Both tables are indexed with n - 1 and must keep the order of the slots.
    static constexpr const char* Bilder[] = {"Adr_Adr", "Adr_Bau", "Adr_BSM", "Adr_Fir"};
    static constexpr std::int32_t NotizHilfe[] = {2040, 2042, 2044, 2048};
    const std::string kopf = n == 1   ? f_TextMehrzahl(Tst[121])
                             : n == 2 ? f_AdressArtText(2)
                             : n == 3 ? f_TextMehrzahl(Tst[440])
                                      : f_TextMehrzahl(Tst[259]);
    AdressKopf(form, zeile, spalte, kopf, Bilder[n - 1]);

    const auto feld = [&](int i, const char* position, const TRueckruf& beiAenderung) {
        AdressZeile(form, zeile, spalte, n, i, position, 2019 + i, beiAenderung, P_ProjektAdresseUebernehmen,
                    2164, "SB_UeNa");
    };
    for (int i = 1; i <= 5; ++i) {
        // The row is noted before the field moves it, for the search button beside the third line
        // of slot 3.
        const std::int32_t feldZeile = zeile;
        feld(i, "N.X1", {});
        if (n == 3 && i == 3 && Deutsch())
            RandKnopf(form, feldZeile, "SB_Search", 2378, {}, AktionBezirksPortal);
    }
    P_Trennlinie(form, zeile, 1, true);
    feld(11, "N.11", P_FaxVorwahlSetzenAktuell);
    feld(12, "N.11", P_TelefonVorwahlSetzenAktuell);
    feld(13, "N.11", {});
    const std::int32_t mailZeile = zeile;
    feld(15, "N.X1", {});
    // The routine is picked by slot, so the mail goes to the address shown and not to the
    // customer's.
    if (f_IstMailAdresse(Zeile(n, 15).Text))
        RandKnopf(form, mailZeile, "SB_Mail", 648, MailRoutinen[n - 1], 0);
    P_KleinerAbstand(zeile);
    const std::int32_t webZeile = zeile;
    feld(16, "N.X1", {});
    if (f_IstWebAdresse(Zeile(n, 16).Text))
        RandKnopf(form, webZeile, "SB_Internet", 1017, WebRoutinen[n - 1], 0);
    P_Trennlinie(form, zeile, 1, true);
    // The salutation stands apart from the address lines; P_AdresseMailen puts it in front of the
    // message.
    feld(9, "N.X1", {});
    P_Trennlinie(form, zeile, 1, true);

    // The note comes last and takes the height the rows above leave over; a further row above
    // makes it smaller. Without a form the inner height counts as 0.
    const std::int32_t hoehe = f_RestHoehe(form ? form->InnenHoehe : 0, zeile, 1.5);
    P_NotizFeld(form, zeile, 1, hoehe, "0.X", Tst[1456], &Adresse(n).Notiz, {NotizHilfe[n - 1]}, {}, {}, true,
                0, 0, 0);
}

// The page table calls a builder with the form alone, so every slot needs a function of its own.
void P_AdressSeite1(TzqForm* form) {
    P_AdressSeite(form, 1);
}
void P_AdressSeite2(TzqForm* form) {
    P_AdressSeite(form, 2);
}
void P_AdressSeite3(TzqForm* form) {
    P_AdressSeite(form, 3);
}
void P_AdressSeite4(TzqForm* form) {
    P_AdressSeite(form, 4);
}

void P_ProjektSeitenRegistrieren() {
    // The address pages are numbered 22 + slot. Page 22 and P_ProjektAdresseZeigen name the pages
    // 23 to 26 directly, so a change here must be made there too.
    P_SeitenAufbauRegistrieren(22, P_ProjektSeite);
    P_SeitenAufbauRegistrieren(23, P_AdressSeite1);
    P_SeitenAufbauRegistrieren(24, P_AdressSeite2);
    P_SeitenAufbauRegistrieren(25, P_AdressSeite3);
    P_SeitenAufbauRegistrieren(26, P_AdressSeite4);
}

} // namespace ofenix
