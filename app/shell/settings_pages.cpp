/*
 * Builds settings pages 1 to 12 and reacts to changes made on them. Each builder opens with Anfang
 * and then places its fields from top to bottom, handing the running row zeile from call to call;
 * the fields work directly on UserCfg or on the common data AktComData1 to AktComData3. The
 * reactions reload texts, refresh colours, discard results or save the settings.
 * P_ProgrammweitUebernehmen copies a common data block into the user settings and the project
 * record. Page 1 only sums up the settings and leads to the other pages.
 */
#include "app/shell/settings_pages.h"

#include "app/shell/main_form.h"
#include "app/shell/menu_table.h"
#include "app/shell/project_search_page.h"
#include "app/shell/start_up.h"
#include "app/shell/toolbar_table.h"
#include "app/command_line.h"
#include "app/users.h"
#include "calc/calc_state.h"
#include "common/common_services.h"
#include "common/data_file_format.h"
#include "common/data_files.h"
#include "common/folders.h"
#include "common/messages.h"
#include "common/page_layout.h"
#include "common/program_state.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_table.h"
#include "model/caption_texts.h"
#include "model/category_texts.h"
#include "model/common_data.h"
#include "model/element_numbering.h"
#include "model/new_project.h"
#include "model/project_record.h"
#include "model/shell_services.h"
#include "model/user_config.h"
#include "model/value_texts.h"
#include "platform/rtl/errors.h"
#include "platform/vcl/application.h"
#include "ui/data/selection_lists.h"
#include "ui/framework/base_form.h"
#include "ui/framework/design.h"
#include "ui/framework/field_placement.h"
#include "ui/framework/layout_kit.h"
#include "ui/framework/page_display.h"
#include "ui/framework/page_history.h"
#include "ui/framework/page_state.h"
#include "ui/framework/page_table.h"
#include "ui/framework/window_placement.h"
#include "ui/pages/page_services.h"
#include "ui/pages/picture_panels.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace ofenix {

namespace {

// Serves as the upper bound in Auswahl, so that a choice is limited from below by 1 but has no
// practical limit above.
constexpr std::int32_t GroessteZahl = std::numeric_limits<std::int32_t>::max();
// A check holds 2 for on and 1 for off. Off is not zero, so a check must be compared with Ja and
// never tested as a truth value.
constexpr std::int32_t Ja = 2;
constexpr std::int32_t Nein = 1;
// The status that locks a field; the pages set it back to 0 to make the field editable again.
constexpr std::int32_t NichtEditierbar = 129;

std::string Einzahl(int eintrag) {
    return f_TextEinzahl(Tst[eintrag]);
}

// Everything but 2 counts as off, including the -2 that the expert mode can hold for a moment.
bool An(const TCheckWert& c) {
    return c.Wert == Ja;
}

// The name shown on the overview; never edited there.
TString EinstellungBenutzerAnzeige{'S', NichtEditierbar, {}};

// Every settings page begins so: its edits never mark the project as changed.
std::int32_t Anfang(TzqForm* form, std::int32_t& spalte, bool navi) {
    SeiteBereit = false;
    // The builders pass spalte in as -1 and use it afterwards as the column of their fields, so it
    // has to be read only after this call.
    P_SeitenRahmen(form, -1, -1, -1, -1, spalte, true);
    std::int32_t zeile = f_ZeilenHoehe();
    // Pages 1, 6, 7 and 10 ask for no navigation buttons. Page 1 is the overview, and the other
    // three are reached through rows on pages 5 and 9.
    if (navi) {
        std::int32_t x = 0;
        P_NaviButtonsVormerken(form, zeile, x);
    }
    return zeile;
}

// Places a choice field with the defaults these pages share and moves zeile on to the next row.
// hilfe and liste are often the same number but are separate things: the mouse highlight on page
// 3, for example, has help 1144 and list 1142.
void Auswahl(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, const std::string& posCode, int text,
             TAuswahl* wert, int hilfe, int liste, const TRueckruf& beiAenderung = {},
             const TRueckruf& listenRueckruf = {}) {
    P_AuswahlFeld(form, zeile, spalte, posCode, Tst[text], wert, 1, GroessteZahl, {hilfe}, {liste}, beiAenderung,
                  listenRueckruf, {}, "", "", 0, "", true, {}, 0, false);
}

// A check whose label is `text` and whose own text (hint) is `hinweis`, on or off alike.
void Check(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, const std::string& posCode,
           const std::string& text, TCheckWert* wert, int hilfe, const std::string& hinweis,
           const TRueckruf& beiAenderung = {}) {
    P_CheckFeld(form, zeile, spalte, posCode, text, wert, {hilfe}, beiAenderung, {}, {}, "", "", 0,
                hinweis + "~" + hinweis, true, 0);
}

// Places a row that leads to page seite and shows the present setting in wert. The page number is
// narrowed to eight bits, so it must not exceed 255.
void Funktion(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, int text, int hilfe, int seite,
              const std::string& wert) {
    P_FunktionsZeile(form, zeile, spalte, "N.X1", Tst[text], {hilfe}, {}, {}, static_cast<std::uint8_t>(seite),
                     -1, -1, -1, {}, wert, true, 0);
}

void Speichern() {
    ShellServices().AktionAktivieren(34);
}

// The common reaction of fields that enter the calculation: results worked out with the old value
// must not stay in use.
void AlleVerwerfen() {
    P_AlleErgebnisseVerwerfen();
}

void BildschirmSchriftenFuellen() {
    AuswahlListe.Clear();
    int n = 0;
    // Each font becomes one list line in the semicolon format of the selection lists, numbered
    // from 1. A first font named Arial gives "1;;00;;;;Arial;;;;".
    for (const std::string& s : vcl::Screen->Fonts())
        AuswahlListe.Add(std::to_string(++n) + ";;00;;;;" + s + ";;;;");
}

void SprachausgabeKlick() {
    f_MeldungNrZeigen(MeldungOK, Tst[1912], 19998);
}

// Pages 2 and 3 share this row. It exists only in German; in other languages the function returns
// at once and zeile stays where it was.
void P_SprachausgabeZeile(TzqForm* form, std::int32_t& zeile, std::int32_t spalte) {
    if (!f_IstDeutsch()) return;
    P_Trennlinie(form, zeile, 1, true);
    // Remembers the row of the check, because placing the check moves zeile on and the button is
    // to stand beside it.
    const std::int32_t reihe = zeile;
    Check(form, zeile, spalte, "N.X3", Tst[1912], &UserCfg.MeldungSprachausgabe, 1170, Tst[1304]);
    P_SetzeButton(form, reihe - 4, 0, "SB_Speech", Einzahl(1912), SprachausgabeKlick, 0, 0, 0, true, 0, false, 25,
                  25);
}

// Through the shared chooser: the dialog takes and gives the system's names, the field keeps
// the program's ("Büro" would come back as "BÃ¼ro").
void OrdnerWaehlen(TAuswahl& ordner, int titel, int aufforderung) {
    // The dialog works on a separate variable because f_OrdnerWaehlen writes the start folder into
    // it even on a cancel. The setting changes only on success, while the page is refreshed in
    // both cases.
    std::string pfad;
    if (f_OrdnerWaehlen(Einzahl(titel), Einzahl(aufforderung), "", pfad, HauptForm, ordner.Text)) ordner.Text = pfad;
    P_SeiteAktualisieren(false, nullptr);
}

void P_AdressOrdnerWaehlen() {
    OrdnerWaehlen(UserCfg.AdrUeNaPfad, 1556, 1557);
}

void P_ZulassungsOrdnerWaehlen() {
    OrdnerWaehlen(UserCfg.ZulassungsOrdner, 2343, 2344);
}

// Removes every separator at the end, slash or backslash: "D:\Adressen\\" becomes "D:\Adressen". A
// text made up of separators alone ends up empty.
void OhneEndBackslash(std::string& ordner) {
    while (!ordner.empty() && (ordner.back() == '\\' || ordner.back() == '/')) ordner.pop_back();
}

// The address take-over kinds that read a file of the user's choice.
bool SchnittstelleMitZusatzwahl(int art) {
    return art == 4 || art == 6;
}

// Used by pages 10 and 12, which therefore edit the same two values in AktComData1.
void P_GutachterDruckZeile(TzqForm* form, std::int32_t& zeile, std::int32_t spalte) {
    TCommonData1& c = AktComData1;
    Auswahl(form, zeile, spalte, "N.X1", 1286, &c.GutachterMaxBetriebsdruckAuswahl, 1265, 1265, AlleVerwerfen);
    // The choice steers the number field: 0 opens it for editing and a negative number locks it. A
    // positive number leaves the status as it was. The status is settled here, before the number
    // field is placed.
    if (c.GutachterMaxBetriebsdruckAuswahl.Nr == 0) c.GutachterMaxBetriebsdruck.Status = 0;
    if (c.GutachterMaxBetriebsdruckAuswahl.Nr < 0) c.GutachterMaxBetriebsdruck.Status = NichtEditierbar;
    P_ZahlFeld(form, zeile, spalte, "N.R.E", Tst[1285], &c.GutachterMaxBetriebsdruck, 0, 1000, 0, 10000, {1266},
               {1266}, AlleVerwerfen, {}, {}, "", "", 0, "", true, {}, 0, false);
}

// Button callbacks carry no argument, so each common data block needs a small function of its own
// that supplies its number.
void ProgrammweitUebernehmen1() { P_ProgrammweitUebernehmen(1); }
void ProgrammweitUebernehmen2() { P_ProgrammweitUebernehmen(2); }
void ProgrammweitUebernehmen3() { P_ProgrammweitUebernehmen(3); }

// Places the note and the button that make a common data block valid program-wide. f_BlockOben
// proposes a row from the window height, and the larger of it and zeile is taken, so the block
// never covers fields already placed. It should therefore be a page's last call.
void P_ProgrammweitBlock(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, int typ) {
    // Room for a note of two lines above the button.
    zeile = std::max(zeile, f_BlockOben(form ? form->InnenHoehe : 0, zeile, 5));
    P_Trennlinie(form, zeile, 1, true);
    P_KleinerAbstand(zeile);
    P_Text(form, zeile, spalte, f_MeldungsText(40140), true, 0);
    // typ is the number of the block, 1 to 3. Anything other than 1 or 2 gets the button for block
    // 3.
    const TRueckruf knopf = typ == 1 ? TRueckruf{ProgrammweitUebernehmen1}
                            : typ == 2 ? TRueckruf{ProgrammweitUebernehmen2}
                                       : TRueckruf{ProgrammweitUebernehmen3};
    P_ButtonFeld(form, zeile, spalte, 27, "0.P26", Tst[1930], {1990}, knopf, 0, "SB_Reset", "", true, 0);
}

} // namespace

// ---- change reactions -------------------------------------------------------------------

void P_EinstellungenSpeichern() {
    Speichern();
}

namespace {

// An unnamed project bears the name its language gives to one; asked before the texts change.
bool TraegtNamenDesUnbenannten() {
    // Both conditions are needed: a project with a file, or one to which the user gave a name of
    // its own, keeps its name when the language changes.
    return ProjektDatei.Text.empty() && ProjektBez.Text == CommonServices().TextEinzahl(1429);
}

void UnbenanntNeuBenennen() {
    // Reads the same text as the check above, but after the reload, so the name now comes out in
    // the new language.
    ProjektBez.Text = CommonServices().TextEinzahl(1429);
    P_HauptfensterTitelErneuern();
}

} // namespace

// Sets the language of the system's dialogs and that of the class library's messages from the
// program's language number. It has to run again after each language change.
void P_DialogSpracheSetzen() {
    // The window system's names of the program's languages; "EUR", of no one country,
    // speaks English, as its missing texts do.
    static constexpr std::string_view Namen[SprachAnzahl] = {
        "de", "en", "fr", "it", "es", "pt", "nl", "da", "sv", "nb",
        "fi", "hu", "pl", "tr", "ru", "sk", "sl", "cs", "en",
    };
    const int sprache = CommonServices().SprachNummer();
    // Language numbers start at 1 and the table at 0, so number 4 reads entry 3, "it". A number
    // outside the range falls back to "de", and the library messages below then speak German as
    // well.
    vcl::SetProgramLanguage(std::string(sprache >= 1 && sprache <= SprachAnzahl ? Namen[sprache - 1] : "de"));
    // The class library's own error texts (a file that cannot be written) speak German to
    // the German program and English to every other.
    rtl::SetMessageLanguage(sprache >= 2 && sprache <= SprachAnzahl ? rtl::MessageLanguage::English
                                                                     : rtl::MessageLanguage::German);
}

// Reloads everything that depends on the language and reports whether the text table could be
// loaded. The text table comes first, as dialogs, lists and pages are set up from it afterwards.
// With meldung false the notice is left out.
bool f_SpracheNeuLaden(bool meldung) {
    if (meldung) {
        P_MeldungNrVorbereiten(MeldungOK, Tst[1914], 21040);
        f_MeldungAnzeigen(false, 0);
        // Lets the notice be painted now; the loading that follows keeps the program from handling
        // its window messages.
        if (Interaktiv) vcl::Application->ProcessMessages();
    }
    // Dialects are German ones.
    if (UserCfg.Sprache.Nr != 1) UserCfg.Dialekt.Nr = 1;
    // On failure nothing further is reloaded, and the callers stop as well: they neither rename
    // the project nor save nor discard results. A dialect already set back to 1 stays so.
    if (!f_TextTabelleLaden()) return false;
    P_DialogSpracheSetzen();
    f_ListenLaden();
    // The file table counts from 1. Only files with "XXX" in their table name are opened again,
    // and only if they are open at the moment; the others are left alone.
    for (int n = 1; n <= IndexDateiZeilen; ++n)
        if (std::string_view(DatenDateiTabelle[n].Name).find("XXX") != std::string_view::npos &&
            DatenDateien[n].Offen)
            f_DatenDateiOeffnen(n);
    for (int gruppe = 1; gruppe <= 6; ++gruppe)
        P_SchalterAktualisieren(gruppe);
    P_SeitenNeuInitialisieren(true);
    P_RegistryEintragen(true);
    return true;
}

void P_SpracheGeaendert() {
    // Has to be asked before the reload: afterwards text 1429 is in the new language, and the old
    // name would no longer match it.
    const bool unbenannt = TraegtNamenDesUnbenannten();
    if (!f_SpracheNeuLaden(true)) return;
    if (unbenannt) UnbenanntNeuBenennen();
    P_OemDateienVerteilen();
    Speichern();
    P_AlleErgebnisseVerwerfen();
}

// Runs like the language change but leaves out P_OemDateienVerteilen.
void P_DialektGeaendert() {
    const bool unbenannt = TraegtNamenDesUnbenannten();
    if (!f_SpracheNeuLaden(true)) return;
    if (unbenannt) UnbenanntNeuBenennen();
    Speichern();
    P_AlleErgebnisseVerwerfen();
}

void P_FarbsatzGeaendert() {
    P_FarbenSetzen();
    // A new colour set also touches pictures already drawn, so they are drawn again; the highlight
    // reaction below does without this step.
    SeitenDienste().GrafikNeuZeichnen();
    Speichern();
}

void P_HervorhebungGeaendert() {
    P_FarbenSetzen();
    Speichern();
}

void P_BildschirmschriftGeaendert() {
    P_MeldungNrVorbereiten(MeldungOK, Tst[1829], 20202,
                           {UserCfg.BSchrift.Text + " " + f_MesswertMitEinheit(UserCfg.BSchriftgrad)});
    Speichern();
}

void P_MausAktionGeaendert() {
    // The service takes both mouse choices at once, so this reaction and the next make the same
    // call, whichever of the two changed.
    ShellServices().MausAktionenSetzen(UserCfg.AktionMouseDown.Nr, UserCfg.AktionMouseDownInListe.Nr);
}

void P_MausAktionListeGeaendert() {
    ShellServices().MausAktionenSetzen(UserCfg.AktionMouseDown.Nr, UserCfg.AktionMouseDownInListe.Nr);
}

void P_BlaetterFolgeGeaendert() {
    P_SeitenZaehlerLoeschen();
}

// The switch for automatic opening carries both closing switches along. CloseSubFOnFirstMV can be
// changed on its own afterwards on page 6, but any new change of the opening switch overwrites it.
void P_UnterformularAutoGeaendert() {
    UserCfg.CloseSubFOnFirstMV.Wert = UserCfg.OpenSubFAuto.Wert;
    UserCfg.CloseSubFOnLastMV.Wert = UserCfg.OpenSubFAuto.Wert;
}

// The choice of standard reaches beyond the results: the page table, the switches of group 3 and
// the menu are brought up to date too.
void P_NormGeaendert() {
    P_SeitenTabelleAufbauen(false);
    P_AlleErgebnisseVerwerfen();
    P_SchalterAktualisieren(3);
    P_MenueAktualisieren();
}

void P_GutachterModusGeaendert() {
    TCheckWert& modus = AktComData1.GutachterModus;
    // -2 is the value that needs the user's consent. On yes a new project is begun and
    // SchnittstellenArt is cleared; on no the mode is set back to on. Results are discarded after
    // either answer, and for every other value without a question.
    if (modus.Wert == -2) {
        if (f_MeldungNrFrage(MeldungAchtung, Tst[907], 10500)) {
            P_NeuesProjekt();
            SchnittstellenArt = 0;
        } else {
            modus.Wert = Ja;
        }
    }
    P_AlleErgebnisseVerwerfen();
}

void P_ProgrammweitUebernehmen(int typ) {
    switch (typ) {
    case 1:
        // The assignment runs from right to left: the current block goes into the project record
        // first and from there into the user settings, so all three are equal afterwards.
        UserCfg.ComData1 = EDaten->ComData1 = AktComData1;
        break;
    case 2:
        UserCfg.ComData2 = EDaten->ComData2 = AktComData2;
        break;
    case 3:
        UserCfg.ComData3 = EDaten->ComData3 = AktComData3;
        break;
    default:
        // An unknown block number changes nothing and does not refresh the page either.
        return;
    }
    P_SeiteAktualisieren(false, nullptr);
}

// ---- page 1 -----------------------------------------------------------------------------

void P_SeiteEinstellungen(TzqForm* form) {
    std::int32_t spalte = -1;
    std::int32_t zeile = Anfang(form, spalte, false);
    const TUserCfg& u = UserCfg;
    std::string titel = f_TextMehrzahl(Tst[453]);
    for (std::size_t p; (p = titel.find("%%")) != std::string::npos;) titel.replace(p, 2, AktBenutzerName);
    SeitenTitel = titel;

    // Trims blanks from a copy, so AktBenutzerName itself stays as it is. A name of blanks only
    // counts as empty and shows text 2079 instead.
    std::string name = AktBenutzerName;
    while (!name.empty() && name.front() == ' ') name.erase(0, 1);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    EinstellungBenutzerAnzeige.Text = name.empty() ? Einzahl(2079) : name;
    EinstellungBenutzerAnzeige.Status = NichtEditierbar;
    P_TextFeld(form, zeile, spalte, "N.X1", Tst[344], &EinstellungBenutzerAnzeige, {1090}, {}, {}, {}, "", "", 0,
               true, 0);
    P_Trennlinie(form, zeile, 1, true);
    P_HalbeZeile(zeile);
    P_FetterText(form, zeile, spalte, Einzahl(885), true);
    P_KleinerAbstand(zeile);

    std::string sprache = f_AuswahlText(u.Sprache, {1110});
    // The dialect is named only for language 1, since every other language has it fixed at 1.
    if (u.Sprache.Nr == 1) sprache = f_Verkette({sprache, ", ", f_AuswahlText(u.Dialekt, {1120})});
    Funktion(form, zeile, spalte, 1913, 1100, 2, sprache);
    // One sound switched on is enough for text 1350; text 1542 appears only when all three are
    // off.
    const bool klang = An(u.StartSound) || An(u.KlickSound) || An(u.EndSound);
    Funktion(form, zeile, spalte, 490, 1130, 3,
             f_Verkette({f_AuswahlText(u.Farbsatz, {1140}), ", ", Einzahl(klang ? 1350 : 1542)}));
    Funktion(form, zeile, spalte, 1615, 1600, 5,
             f_Verkette({Einzahl(625), ": ", f_AuswahlText(u.Eingabetaste, {1610})}));
    Funktion(form, zeile, spalte, 1558, 1400, 4, Einzahl(An(u.ForceDatSubDirs) ? 311 : 1433));

    P_NaechsteZeile(zeile);
    P_FetterText(form, zeile, spalte, Einzahl(1229), true);
    P_KleinerAbstand(zeile);
    const TCommonData2& n = AktComData2;
    // Chooses which pair of standards is summed up: index 1 for a house installation, otherwise 2.
    // The list numbers have to follow the index, 1311 and 1312 or 1321 and 1322, as on page 8.
    const int i = f_IstHausanlage() ? 1 : 2;
    Funktion(form, zeile, spalte, 1452, 1300, 8,
             f_Verkette({f_AuswahlText(n.NormEFB[i], {i == 1 ? 1311 : 1321}), ", ",
                         f_AuswahlText(n.NormMFB[i], {i == 1 ? 1312 : 1322})}));
    Funktion(form, zeile, spalte, 623, 1200, 9,
             f_Verkette({Einzahl(622), " ", f_AuswahlText(AktComData1.Grenzen, {1210})}));
    const TCommonData3& c3 = AktComData3;
    // Only group 2 is summed up here; group 1 is seen on page 11 alone.
    Funktion(form, zeile, spalte, 361, 1500, 11,
             f_Verkette({f_TextEinzahl(f_TextAbgasanlage(3)), ": ",
                         Einzahl(An(c3.WdwGruppenWert[2]) ? 901 : 1804)}));
    std::string berechnung = Einzahl(An(c3.BerAuchMinLast) ? 236 : 1477);
    // The addition appears only when f_RechneNachTeil1 holds. If both switches are on,
    // BerAuchOhneNL wins and BerAuchVorhS is not mentioned.
    if (f_RechneNachTeil1()) {
        std::string zusatz;
        if (An(c3.BerAuchOhneNL))
            zusatz = f_ErsterKlein(Einzahl(238));
        else if (An(c3.BerAuchVorhS))
            zusatz = f_ErsterKlein(Einzahl(237));
        berechnung = f_Verkette({berechnung, ", ", zusatz});
    }
    Funktion(form, zeile, spalte, 675, 1540, 12, berechnung);
}

// ---- pages 2 to 7 -----------------------------------------------------------------------

void P_SeiteSprache(TzqForm* form) {
    std::int32_t spalte = -1;
    std::int32_t zeile = Anfang(form, spalte, true);
    TUserCfg& u = UserCfg;
    Auswahl(form, zeile, spalte, "N.X1", 1913, &u.Sprache, 1110, 1110, P_SpracheGeaendert);
    // Language numbers that need no note. Any other one, 5 for example, gets message 40050 with
    // the language's name put in for the first "%%". Language 1 never gets that far, as it shows
    // the dialect choice instead.
    constexpr int Geliefert[] = {1, 2, 3, 4, 8, 12, 14, 15, 17, 18};
    if (u.Sprache.Nr == 1) {
        P_Trennlinie(form, zeile, 1, true);
        P_HalbeZeile(zeile);
        Auswahl(form, zeile, spalte, "N.X1", 507, &u.Dialekt, 1120, 1120, P_DialektGeaendert);
    } else if (std::find(std::begin(Geliefert), std::end(Geliefert), u.Sprache.Nr) == std::end(Geliefert)) {
        P_NaechsteZeile(zeile);
        std::string meldung = f_MeldungsText(40050);
        if (const std::size_t p = meldung.find("%%"); p != std::string::npos)
            meldung.replace(p, 2, f_AuswahlText(u.Sprache, {1110}));
        P_ZweiTexte(form, zeile, spalte, Einzahl(99), spalte + 6, meldung, true);
    }
    P_NaechsteZeile(zeile);
    P_SprachausgabeZeile(form, zeile, spalte);
}

void P_SeiteAnzeige(TzqForm* form) {
    std::int32_t spalte = -1;
    std::int32_t zeile = Anfang(form, spalte, true);
    TUserCfg& u = UserCfg;
    P_NaechsteZeile(zeile);
    P_Trennlinie(form, zeile, 1, true);
    Auswahl(form, zeile, spalte, "N.X1", 702, &u.Farbsatz, 1140, 1140, P_FarbsatzGeaendert);
    Auswahl(form, zeile, spalte, "N.X1", 986, &u.HighlightFeld, 1142, 1142, P_HervorhebungGeaendert);
    Auswahl(form, zeile, spalte, "N.X1", 1282, &u.HighlightMaus, 1144, 1142, P_HervorhebungGeaendert);
    P_HalbeZeile(zeile);
    // The list has no fixed content: the callback fills it from the fonts the screen reports.
    Auswahl(form, zeile, spalte, "N.X1", 1829, &u.BSchrift, 1146, 1, P_BildschirmschriftGeaendert,
            BildschirmSchriftenFuellen);
    P_ZahlFeld(form, zeile, spalte, "N.R.E", Tst[1831], &u.BSchriftgrad, 0, 24, 0, 48, {1148}, {9120},
               P_BildschirmschriftGeaendert, {}, {}, "", "", 0, "", true, {}, 0, false);
    P_Trennlinie(form, zeile, 1, true);
    P_HalbeZeile(zeile);
    P_FetterText(form, zeile, spalte, Einzahl(1902), true);
    Check(form, zeile, spalte, "0.X1", Tst[1939], &u.StartSound, 1160, Tst[1939]);
    Check(form, zeile, spalte, "0.X1", Tst[1098], &u.KlickSound, 1164, Tst[1098]);
    Check(form, zeile, spalte, "0.X1", Tst[653], &u.EndSound, 1162, Tst[653]);
    P_SprachausgabeZeile(form, zeile, spalte);
}

void P_SeiteDateien(TzqForm* form) {
    std::int32_t spalte = -1;
    std::int32_t zeile = Anfang(form, spalte, true);
    TUserCfg& u = UserCfg;
    Check(form, zeile, spalte, "N.X2", Tst[480], &u.ForceDatSubDirs, 1420, Tst[311]);
    P_NaechsteZeile(zeile);
    Check(form, zeile, spalte, "N.X1", Tst[1618], &u.ProDateiBezIdProBez, 1514, Tst[966]);
    P_Trennlinie(form, zeile, 1, true);
    // The address take-over is offered only in German; in other languages its fields are not
    // placed and their values stay untouched.
    if (u.Sprache.Nr == 1) {
        P_FetterText(form, zeile, spalte, Einzahl(974), true);
        P_KleinerAbstand(zeile);
        Auswahl(form, zeile, spalte, "N.X1", 131, &u.AdrUeNaArt, 1430, 1430);
        if (SchnittstelleMitZusatzwahl(u.AdrUeNaArt.Nr)) {
            // The choice number is cleared at every build of the page, and the folder below loses
            // its closing separators in the stored setting itself.
            u.AdrUeNaFile.Nr = 0;
            Auswahl(form, zeile, spalte, "N.X1", 124, &u.AdrUeNaFile, 1432, 1432);
            OhneEndBackslash(u.AdrUeNaPfad.Text);
            P_AuswahlFeldEinfach(form, zeile, spalte, "N.X", Tst[1555], &u.AdrUeNaPfad, {1434},
                                 {}, P_AdressOrdnerWaehlen, true, {}, "", "", 0, "", true, {}, 0);
        }
    }
    P_FetterText(form, zeile, spalte, Einzahl(693), true);
    P_KleinerAbstand(zeile);
    Check(form, zeile, spalte, "N.X1", Tst[479], &u.DoExport, 1440, Tst[479]);
    // Formatted export depends on export as such: its check is locked while DoExport is off. The
    // lock changes only the status, so its value is kept for later.
    u.DoExportFormatiert.Status = An(u.DoExport) ? 0 : NichtEditierbar;
    Check(form, zeile, spalte, "N.X1", Tst[772], &u.DoExportFormatiert, 1442, Tst[772]);
    P_Trennlinie(form, zeile, 1, true);
    OhneEndBackslash(u.ZulassungsOrdner.Text);
    P_AuswahlFeldEinfach(form, zeile, spalte, "N.X1", Tst[2342], &u.ZulassungsOrdner, {1412}, {},
                         P_ZulassungsOrdnerWaehlen, true, {}, "", "", 0, "", true, {}, 0);
    P_NaechsteZeile(zeile);
}

void P_SeiteBedienung(TzqForm* form) {
    std::int32_t spalte = -1;
    std::int32_t zeile = Anfang(form, spalte, true);
    TUserCfg& u = UserCfg;
    Auswahl(form, zeile, spalte, "N.X1", 219, &u.AnzahlLetzteSitzungen, 1630, 1630);
    P_Trennlinie(form, zeile, 1, true);
    Auswahl(form, zeile, spalte, "N.X1", 625, &u.Eingabetaste, 1610, 1610);
    Auswahl(form, zeile, spalte, "N.X1", 1280, &u.AktionMouseDown, 1612, 1612, P_MausAktionGeaendert);
    Auswahl(form, zeile, spalte, "N.X1", 1281, &u.AktionMouseDownInListe, 1614, 1614, P_MausAktionListeGeaendert);
    P_Trennlinie(form, zeile, 1, true);
    Auswahl(form, zeile, spalte, "N.X1", 1938, &u.StartAbla, 1620, 1620);
    Auswahl(form, zeile, spalte, "N.X1", 777, &u.AblaBlaetterFolge, 1622, 1622, P_BlaetterFolgeGeaendert);
    P_Trennlinie(form, zeile, 1, true);
    Auswahl(form, zeile, spalte, "N.X1", 1189, &u.QuillonAbstand, 1634, 1634);
    P_Trennlinie(form, zeile, 1, true);
    Check(form, zeile, spalte, "N.X3", Tst[1304], &u.MeldungenAutoClose, 1638, Einzahl(313));
    std::string unter = f_Verkette({An(u.OpenSubFAuto) ? Einzahl(312) : std::string(), " - ",
                                    An(u.CloseSubFOnFirstMV) ? Einzahl(313) : std::string()});
    if (unter.empty()) unter = Einzahl(1061);
    Funktion(form, zeile, spalte, 2093, 1624, 6, unter);
    Funktion(form, zeile, spalte, 569, 1624, 7, Einzahl(An(u.DispPrintDialog) ? 2259 : 2258));
}

void P_SeiteUnterformulare(TzqForm* form) {
    std::int32_t spalte = -1;
    std::int32_t zeile = Anfang(form, spalte, false);
    TUserCfg& u = UserCfg;
    Check(form, zeile, spalte, "N.X1", Tst[2093], &u.OpenSubFAuto, 1660, Tst[312], P_UnterformularAutoGeaendert);
    if (An(u.OpenSubFAuto)) {
        // Auswahl moves zeile on, so the row is kept in t to place the unit text eight columns to
        // the right on the same line. The second field needs a fresh copy for the same reason.
        std::int32_t t = zeile;
        Auswahl(form, zeile, spalte, "N.2", 2147, &u.OpenSubFAutoDelay, 1662, 1662);
        P_Text(form, t, spalte + 8, Einzahl(2283), true, 0);
        t = zeile;
        Auswahl(form, zeile, spalte, "N.2", 484, &u.OpenSubFAutoDauer, 1664, 1662);
        P_Text(form, t, spalte + 8, Einzahl(2283), true, 0);
    }
    P_NaechsteZeile(zeile);
    // Stands outside the condition, so closing can be set even while automatic opening is off.
    Check(form, zeile, spalte, "N.X1", Tst[2093], &u.CloseSubFOnFirstMV, 1650, Tst[313]);
}

void P_SeiteDruckdialog(TzqForm* form) {
    std::int32_t spalte = -1;
    std::int32_t zeile = Anfang(form, spalte, false);
    TUserCfg& u = UserCfg;
    // The three checks share one label; their hints 2259, 217 and 1306 are what tells them apart.
    Check(form, zeile, spalte, "N.X", Tst[569], &u.DispPrintDialog, 1670, Tst[2259]);
    Check(form, zeile, spalte, "0.X", Tst[569], &u.DispPrintSeiten, 1672, Tst[217]);
    Check(form, zeile, spalte, "0.X", Tst[569], &u.DispPrintEnde, 1674, Tst[1306]);
}

// ---- pages 8 to 12 ----------------------------------------------------------------------

void P_SeiteNormen(TzqForm* form) {
    std::int32_t spalte = -1;
    std::int32_t zeile = Anfang(form, spalte, true);
    TCommonData2& c = AktComData2;
    // These three standards have no field on this page; they are only locked here.
    c.NormVbrLvb.Status = c.NormVbrOeff.Status = c.NormVbrKan.Status = NichtEditierbar;
    const std::string norm15287 = f_NormText15287();
    P_FetterText(form, zeile, spalte, Einzahl(915), true);
    P_HalbeZeile(zeile);
    Auswahl(form, zeile, spalte, "N.X1", 618, &c.NormEFB[1], 1311, 1311, P_NormGeaendert);
    // Unlocks the field before it is placed, whatever status it had before.
    c.NormMFB[1].Status = 0;
    Auswahl(form, zeile, spalte, "N.X1", 1298, &c.NormMFB[1], 1312, 1312, P_NormGeaendert);
    Check(form, zeile, spalte, "N.X3", norm15287, &c.UseAnlagenNorm[1], 1342, norm15287, P_NormGeaendert);
    P_Trennlinie(form, zeile, 1, true);
    P_FetterText(form, zeile, spalte, Einzahl(993), true);
    // The second block repeats the first with index 2 and its own list and help numbers. The index
    // has to agree with the one page 1 uses for its summary.
    Auswahl(form, zeile, spalte, "N.X1", 618, &c.NormEFB[2], 1321, 1321, P_NormGeaendert);
    Auswahl(form, zeile, spalte, "N.X1", 1298, &c.NormMFB[2], 1322, 1322, P_NormGeaendert);
    Check(form, zeile, spalte, "N.X3", norm15287, &c.UseAnlagenNorm[2], 1344, norm15287, P_NormGeaendert);
    P_ProgrammweitBlock(form, zeile, spalte, 2);
}

void P_SeiteGrenzen(TzqForm* form) {
    std::int32_t spalte = -1;
    std::int32_t zeile = Anfang(form, spalte, true);
    TCommonData1& c = AktComData1;
    Auswahl(form, zeile, spalte, "N.X1", 622, &c.Grenzen, 1210, 1210, AlleVerwerfen);
    P_Trennlinie(form, zeile, 1, true);
    P_FetterText(form, zeile, spalte, Einzahl(2243), true);
    Check(form, zeile, spalte, "N.X1", Tst[1417], &c.DispQNZulassen, 1230, Tst[2192], AlleVerwerfen);
    // Three choices bear the same label 177 but belong to different values, each with its own help
    // and list.
    Auswahl(form, zeile, spalte, "N.X1", 177, &c.AlterQFEta, 1240, 1240, AlleVerwerfen);
    Auswahl(form, zeile, spalte, "N.X1", 177, &c.AlterCo2O2, 1242, 1242, AlleVerwerfen);
    Auswahl(form, zeile, spalte, "N.X1", 177, &c.AltermV, 1244, 1244, AlleVerwerfen);
    // Reserves seven rows at the bottom, more than the five of the block that closes the page,
    // because the row to page 10 has to fit above it.
    zeile = std::max(zeile, f_BlockOben(form ? form->InnenHoehe : 0, zeile, 7));
    P_Trennlinie(form, zeile, 1, true);
    Funktion(form, zeile, spalte, 907, 1262, 10, f_JaNeinText(c.GutachterModus.Wert));
    P_ProgrammweitBlock(form, zeile, spalte, 1);
}

void P_SeiteGutachter(TzqForm* form) {
    std::int32_t spalte = -1;
    std::int32_t zeile = Anfang(form, spalte, false);
    TCommonData1& c = AktComData1;
    c.GutachterModus.Status = 0;
    Check(form, zeile, spalte, "N.X1", Tst[907], &c.GutachterModus, 1261, Tst[635], P_GutachterModusGeaendert);
    P_Trennlinie(form, zeile, 1, true);
    // The expert settings are placed only while the mode is on. Switching it off hides them but
    // does not reset their values here.
    if (An(c.GutachterModus)) {
        P_GutachterDruckZeile(form, zeile, spalte);
        P_Trennlinie(form, zeile, 1, true);
        Check(form, zeile, spalte, "N.X1", Tst[2231], &c.GutachterWerzFreieKategorie, 1268, Tst[781],
              AlleVerwerfen);
        P_KleinerAbstand(zeile);
        Check(form, zeile, spalte, "N.X1", Tst[49], &c.GutachterWerzKonstMass, 6494, Tst[1113], AlleVerwerfen);
        P_Trennlinie(form, zeile, 1, true);
        const std::string luft = Einzahl(2104) + " " + f_InKlammern(Einzahl(1850), "(", ")");
        std::string ueber35 = Einzahl(2350);
        // The limit is put into the text in place of the first "%%"; a text without that mark
        // stays as it is.
        if (const std::size_t p = ueber35.find("%%"); p != std::string::npos) ueber35.replace(p, 2, "35 kW");
        Check(form, zeile, spalte, "N.X1", luft, &c.GutachterZuluftFensterOeffnungenAddierbar, 1290, Tst[2351],
              AlleVerwerfen);
        P_KleinerAbstand(zeile);
        Check(form, zeile, spalte, "N.X1", luft, &c.GutachterZuluftFensterAuchUeber35kW, 1292, ueber35,
              AlleVerwerfen);
        P_KleinerAbstand(zeile);
        Check(form, zeile, spalte, "N.X1", luft, &c.GutachterZuluftMindestQuerschnitte, 1294, Tst[2357],
              AlleVerwerfen);
    }
    P_ProgrammweitBlock(form, zeile, spalte, 1);
}

void P_SeiteAbgasanlage(TzqForm* form) {
    std::int32_t spalte = -1;
    std::int32_t zeile = Anfang(form, spalte, true);
    TCommonData3& c = AktComData3;
    P_FetterText(form, zeile, spalte, Einzahl(2174), true);
    P_HalbeZeile(zeile);
    // Places picture, state line and check for one group. i is the index into WdwGruppenWert and
    // also picks the picture, so only 1 and 2 make sense.
    const auto gruppe = [&](int i, const std::string& bezeichnung, int hilfe) {
        // The picture stands 60 left of the edge of the usable width: a width of 600 gives 540.
        // Without a form it is placed at 0.
        std::int32_t x = form ? form->NutzBreite - 60 : 0;
        P_SeiteBildSetzen(form, x, zeile, vcl::clWhite, false, "", i == 1 ? "SB_Ab_VerB" : "SB_Ab_SchB", 0, 0);
        P_Text(form, zeile, spalte, f_Verkette({Einzahl(901), ": ", f_JaNeinText(c.WdwGruppenWert[i].Wert)}), true,
               0);
        Check(form, zeile, spalte, "N.X1", bezeichnung, &c.WdwGruppenWert[i], hilfe, Tst[901], AlleVerwerfen);
    };
    gruppe(1, f_TextVerbindungsstueck(), 1510);
    P_HalbeZeile(zeile);
    gruppe(2, f_TextAbgasanlage(3), 1512);
    P_Trennlinie(form, zeile, 1, true);
    Check(form, zeile, spalte, "N.X1", Tst[2371], &c.WDWZusAnr, 1520, Tst[364], AlleVerwerfen);
    P_Trennlinie(form, zeile, 1, true);
    // The list number comes from a function here, not from a constant as in the next field.
    Auswahl(form, zeile, spalte, "N.X1", 1929, &c.StdWidUebergang, 1530, f_AuswahlListe8634(), AlleVerwerfen);
    Auswahl(form, zeile, spalte, "N.X1", 1927, &c.StdWidHosenstueck, 1532, 8682, AlleVerwerfen);
    P_Trennlinie(form, zeile, 1, true);
    if (TestModus) {
        P_Trennlinie(form, zeile, 1, true);
        P_FetterText(form, zeile, spalte, Einzahl(2107), true);
        P_Text(form, zeile, spalte, Einzahl(806), true, 0);
        P_KleinerAbstand(zeile);
        Check(form, zeile, spalte, "N.X1", Tst[1509], &c.MindestQuerschnitteSZ2FuerKKK, 1534, Tst[1314],
              AlleVerwerfen);
        Check(form, zeile, spalte, "N.X1", Tst[721], &c.FensterZuluftAddierbarFuerKKK, 1536, Tst[2352],
              AlleVerwerfen);
    } else {
        // Outside test mode the two fields are hidden and their values forced each time the page
        // is built. Values chosen in test mode are therefore lost once the page is opened
        // normally.
        c.MindestQuerschnitteSZ2FuerKKK.Wert = Nein;
        c.FensterZuluftAddierbarFuerKKK.Wert = Ja;
    }
    P_ProgrammweitBlock(form, zeile, spalte, 3);
}

void P_SeiteBerechnung(TzqForm* form) {
    std::int32_t spalte = -1;
    std::int32_t zeile = Anfang(form, spalte, true);
    TCommonData3& c = AktComData3;
    P_Text(form, zeile, spalte, Einzahl(675) + " " + Einzahl(618), true, 0);
    Check(form, zeile, spalte, "0.X2", Tst[236], &c.BerAuchMinLast, 1550, Tst[236], AlleVerwerfen);
    Check(form, zeile, spalte, "0.X2", Tst[238], &c.BerAuchOhneNL, 1552, Tst[238], AlleVerwerfen);
    Check(form, zeile, spalte, "0.X2", Tst[237], &c.BerAuchVorhS, 1554, Tst[237], AlleVerwerfen);
    P_Trennlinie(form, zeile, 1, true);
    P_Text(form, zeile, spalte, Einzahl(675) + " " + Einzahl(1298), true, 0);
    // The same value as in the first group: BerAuchMinLast applies to both kinds of calculation,
    // so a change in one place shows in the other too.
    Check(form, zeile, spalte, "0.X2", Tst[236], &c.BerAuchMinLast, 1550, Tst[236], AlleVerwerfen);
    P_Trennlinie(form, zeile, 1, true);
    Check(form, zeile, spalte, "N.X2", Tst[1318], &c.UseWminNachDIN4705A1, 1556, Tst[1385], AlleVerwerfen);
    Check(form, zeile, spalte, "0.X2", Tst[1318], &c.UseWminNachSVA, 1558, Tst[1391], AlleVerwerfen);
    P_Trennlinie(form, zeile, 1, true);
    P_GutachterDruckZeile(form, zeile, spalte);
    P_Trennlinie(form, zeile, 1, true);
    P_Text(form, zeile, spalte, Einzahl(2375), true, 0);
    Check(form, zeile, spalte, "0.X2", Tst[1954], &c.DispErgStroemungsrauschen, 1560, Tst[1954], AlleVerwerfen);
    // These two long texts take the room up to the window's edge: no button stands right of
    // them, and the room kept for two would cut their last word.
    const std::string werz = Einzahl(2243) + " - " + Einzahl(1982) + " - ";
    Check(form, zeile, spalte, "0.X", werz + Einzahl(618), &c.DispErgWerzTatWerteEFB, 1565, werz + Einzahl(618),
          AlleVerwerfen);
    Check(form, zeile, spalte, "0.X", werz + Einzahl(1298), &c.DispErgWerzTatWerteMFB, 1566,
          werz + Einzahl(1298), AlleVerwerfen);
    P_HalbeZeile(zeile);
    // The level of detail belongs to the user settings, not to the common data, and has a reaction
    // of its own, P_ErgebnisVerwerfen.
    Auswahl(form, zeile, spalte, "N.X1", 497, &UserCfg.DetailStufe, 1640, 1640, P_ErgebnisVerwerfen);
    P_ProgrammweitBlock(form, zeile, spalte, 3);
}

// Ties each page number to its builder. The numbers must agree with those given to Funktion on
// pages 1, 5 and 9, otherwise a row leads to the wrong page.
void P_EinstellungsSeitenRegistrieren() {
    P_SeitenAufbauRegistrieren(1, P_SeiteEinstellungen);
    P_SeitenAufbauRegistrieren(2, P_SeiteSprache);
    P_SeitenAufbauRegistrieren(3, P_SeiteAnzeige);
    P_SeitenAufbauRegistrieren(4, P_SeiteDateien);
    P_SeitenAufbauRegistrieren(5, P_SeiteBedienung);
    P_SeitenAufbauRegistrieren(6, P_SeiteUnterformulare);
    P_SeitenAufbauRegistrieren(7, P_SeiteDruckdialog);
    P_SeitenAufbauRegistrieren(8, P_SeiteNormen);
    P_SeitenAufbauRegistrieren(9, P_SeiteGrenzen);
    P_SeitenAufbauRegistrieren(10, P_SeiteGutachter);
    P_SeitenAufbauRegistrieren(11, P_SeiteAbgasanlage);
    P_SeitenAufbauRegistrieren(12, P_SeiteBerechnung);
}

} // namespace ofenix
