/*
 * Builds the pages on which a session begins: pages 15 and 16 with language flags or project name,
 * user field and assistant area, and page 21 for a new or existing project. The builders draw from
 * top to bottom, passing one row variable from helper to helper. Clicks come back through plain
 * functions without arguments, so what they need lies in file-level state such as StartBenutzer
 * and Assistent. Choosing a user loads his configuration and, if the language differs, the texts.
 * The assistant's message is chosen from registry values, the date and StartZufall, and after one
 * has been chosen no further one follows while AssistentGezeigt stays set.
 */
#include "app/shell/start_pages.h"

#include "app/command_line.h"
#include "app/editions.h"
#include "app/help_texts.h"
#include "app/offer_interfaces.h"
#include "app/shell/main_form.h"
#include "app/shell/settings_pages.h"
#include "app/shell/start_up.h"
#include "app/shell/toolbar_table.h"
#include "app/update_check.h"
#include "app/users.h"
#include "app/web_links.h"
#include "calc/calc_state.h"
#include "calc/calculation_run.h"
#include "calc/input_check_generators.h"
#include "common/folders.h"
#include "common/messages.h"
#include "common/page_layout.h"
#include "common/program_state.h"
#include "common/settings.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_cleaning.h"
#include "common/text_helpers.h"
#include "common/text_table.h"
#include "model/caption_texts.h"
#include "model/common_data.h"
#include "model/calc_data.h"
#include "model/new_project.h"
#include "model/project_files.h"
#include "model/project_record.h"
#include "model/shell_services.h"
#include "model/user_config.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/strings.h"
#include "ui/data/selection_lists.h"
#include "ui/framework/base_form.h"
#include "ui/framework/field_placement.h"
#include "ui/framework/layout_kit.h"
#include "ui/framework/page_display.h"
#include "ui/framework/page_history.h"
#include "ui/framework/page_state.h"
#include "ui/framework/page_table.h"
#include "ui/framework/progress.h"
#include "ui/framework/value_field.h"
#include "ui/framework/window_placement.h"
#include "ui/pages/picture_panels.h"

#include <cmath>
#include <limits>

namespace ofenix {

// Holds the chosen message beyond the building of the page: the assistant's buttons read their
// page and action from here when they are clicked. Clearing it while the buttons are on screen
// would leave them without a target.
TAssistent Assistent;
// Set once a message has been chosen. Later calls then return before Assistent is cleared, so the
// buttons of the message already shown keep their targets.
bool AssistentGezeigt = false;
bool ProjektBegonnen = false;

namespace {

constexpr std::int32_t GroessteZahl = std::numeric_limits<std::int32_t>::max();

// One row per language: picture, three-letter code and whether the start page offers the language
// for choice. A language not offered still has its picture and code, which are needed when it is
// the current one.
struct TFlagge {
    const char* bild;
    const char* kuerzel;
    bool angeboten;
};
// The position is the language number minus one: row 0 is language 1, DEU, and row 18 is language
// 19, EUR. Reordering rows would change what the stored language number means here. Adding a row
// also needs a further entry in FlaggenKlick and a higher bound of 19 in the three helpers and the
// flag loop.
constexpr TFlagge Flaggen[] = {
    {"flag_d0", "DEU", true},  {"flag_gb", "ENG", true},   {"flag_f", "FRA", true},    {"flag_i", "ITA", true},
    {"flag_e", "SPA", false},  {"flag_p", "POR", false},   {"flag_nl", "NLD", false},  {"flag_dk", "DAN", true},
    {"flag_s", "SVE", false},  {"flag_n", "NOR", false},   {"flag_fin", "FIN", false}, {"flag_h", "UNG", true},
    {"flag_pl", "POL", false}, {"flag_tr", "TUR", true},   {"flag_rus", "RUS", true},  {"flag_slk", "SLK", false},
    {"flag_slo", "SLO", true}, {"flag_cz", "CZE", true},   {"flag_eu", "EUR", false},
};

std::string Einzahl(int eintrag) {
    return f_TextEinzahl(Tst[eintrag]);
}

std::string Zweite(int eintrag) {
    return f_TextMehrzahl(Tst[eintrag]);
}

// Fills the first "%%" and no later one; a text without it comes back unchanged. "%% users" with
// "3" becomes "3 users".
std::string Ersetzt(std::string text, const std::string& wert) {
    if (const std::size_t p = text.find("%%"); p != std::string::npos) text.replace(p, 2, wert);
    return text;
}

// An assistant text of the text table with "%%1" and "%%2" filled in and its line breaks
// written "//" as the assistant area reads them (the table's preparation turns "//" into line ends).
std::string AssistentText(int eintrag, const std::string& eins = "", const std::string& zwei = "") {
    // Line ends become "//" here, and P_AssistentZeigen turns them back into line breaks just
    // before drawing.
    std::string text = rtl::StringReplace(Tst[eintrag], "\r\n", "//", rtl::rfReplaceAll);
    text = rtl::StringReplace(text, "%%1", eins, rtl::rfReplaceAll);
    return rtl::StringReplace(text, "%%2", zwei, rtl::rfReplaceAll);
}

// Reads a whole number from a stored text and falls back to the default when the text is empty or
// holds anything but digits and minus signs. " 42 " gives 42, while "4.2" and "+5" give the
// default.
int Zahl(const std::string& text, int standard) {
    const std::string t = rtl::Trim(text);
    if (t.empty()) return standard;
    for (char c : t)
        if ((c < '0' || c > '9') && c != '-') return standard;
    return std::atoi(t.c_str());
}

// Day number on which the seminar message was last chosen, in the count of f_TagesNummer. A
// missing or unreadable entry gives 0, which lies so far back that the message is due at once.
int SeminarTag() {
    return Zahl(f_EinstellungLesen(win::HKEY_CURRENT_USER, OfenixSchluessel, "Seminar", ""), 0);
}

void Aktion(int nr) {
    ShellServices().AktionAktivieren(nr);
}

// Accepts null, so callers can pass on the result of f_Formular even when no such window is open.
void StartFensterSchliessen(TzqForm* form) {
    if (form) form->Close();
}

// The user field: its list is the user list with line 0 offering a new user.
TAuswahl StartBenutzer{'A', 0, 0, {}};

void BenutzerListeFuellen() {
    AuswahlListe.Clear();
    for (int i = 0; i < BenutzerListe.Count(); ++i) {
        std::string zeile = BenutzerListe.Strings(i);
        // A line whose name was cut or lost offers nobody to choose.
        if (i > 0 && f_CsvFeld(zeile, 7).empty()) continue;
        // The stored line holds a placeholder of 17 characters instead of a fixed wording, so the
        // entry appears in the current language. BenutzerGewechselt compares the field with the
        // same text 1428, so both places must use one entry.
        if (const std::size_t p = zeile.find("$$NeuerBenutzer$$"); p != std::string::npos)
            zeile.replace(p, 17, Einzahl(1428));
        AuswahlListe.Add(zeile);
    }
}

// Reaction to the user field. The order matters: the user is settled and created if need be, then
// defaults are laid down, then his configuration is loaded over them, and the language is compared
// last.
void BenutzerGewechselt() {
    // The entry that offers a new user: the name is typed next.
    if (StartBenutzer.Nr == 0 && (StartBenutzer.Text.empty() || StartBenutzer.Text == Einzahl(1428))) {
        // Emptying the field makes room for the name. Nothing else changes, so the present user
        // stays current until a name has been entered.
        StartBenutzer.Text.clear();
        return;
    }
    BenutzerListeGeaendert = true;
    AktBenutzerName = rtl::AnsiUpperCase(rtl::Trim(StartBenutzer.Text));
    // A user in the list, chosen or typed: his line, so his folder and his configuration. The
    // entry chosen is his own line even where an older list gives his name to another line
    // before it; a typed name finds the first.
    const int gewaehlt = StartBenutzer.Nr;
    // The index is checked against the list before its line is read. The line must also carry the
    // name in the field, regardless of case; otherwise the name decides through
    // f_BenutzerNrZumNamen.
    const bool eigeneZeile = gewaehlt > 0 && gewaehlt < BenutzerListe.Count() &&
                             rtl::AnsiSameText(f_CsvFeld(BenutzerListe.Strings(gewaehlt), 7), AktBenutzerName);
    if (eigeneZeile) {
        AktBenutzerNr = gewaehlt;
    } else if (const int nr = f_BenutzerNrZumNamen(AktBenutzerName); nr > 0) {
        AktBenutzerNr = nr;
    }
    // The language the texts are shown in now: creating a user resets the configuration in
    // memory, so it is taken before.
    const int sprache = UserCfg.Sprache.Nr, dialekt = UserCfg.Dialekt.Nr;
    // A list that is longer after f_BenutzerAnlegen is the sign of a new user: 4 lines before and
    // 5 after means one was added. An existing user leaves the count alone and skips the language
    // preset.
    const int benutzerVorher = BenutzerListe.Count();
    // On failure the function ends here, before the last user is recorded and before the
    // configuration in memory is replaced by defaults.
    if (!f_BenutzerAnlegen(true)) return;
    P_LetzterBenutzerSchreiben(AktBenutzerNr);
    if (BenutzerListe.Count() > benutzerVorher) {
        // A new user keeps the language chosen on this page (by a flag) before naming it.
        P_SpracheDialektVorgeben(sprache, dialekt);
        Aktion(33);
    }
    // Fields the user's file does not hold, or all of them when it cannot be read, take the
    // defaults, not the previous user's values, which would else be saved into his folder.
    P_CommonData0Vorgaben(AktComData0, f_IstKundenversion10());
    P_UserCfgVorgaben();
    Aktion(32);
    P_DruckerSlotsPruefen();
    // Rereading texts and lists is needed only if the loaded configuration differs from what is on
    // screen, so the comparison uses the values taken before the user was created.
    if (UserCfg.Sprache.Nr != sprache || UserCfg.Dialekt.Nr != dialekt) {
        // The reload's own notice would take the place of a damaged configuration's message.
        if (MeldRec.Vorbereitet) f_ZeigeMeldungOK();
        P_SpracheGeaendert();
    }
    P_HauptfensterTitelErneuern();
}

// Writes the paragraph above the user field, with the number of users in it: message 40002 when
// somebody is signed in, 40001 when not. It also brings AktBenutzerNr and AktBenutzerName into
// agreement, so it comes before the code that tests the number.
void BenutzerAbsatz(TzqForm* form, std::int32_t& zeile, std::int32_t spalte) {
    AktBenutzerNr = f_BenutzerNrKorrigiert(AktBenutzerNr);
    // The users offered in the list below: lines whose names were lost are not counted.
    int benutzer = 0;
    for (int i = 1; i < BenutzerListe.Count(); ++i)
        if (!f_CsvFeld(BenutzerListe.Strings(i), 7).empty()) ++benutzer;
    const std::string anzahl = std::to_string(benutzer);
    // A line without a name signs nobody in: the name is asked for first.
    if (AktBenutzerNr > 0) AktBenutzerName = f_BenutzerKennung(AktBenutzerNr);
    if (AktBenutzerNr > 0) {
        P_Text(form, zeile, spalte, Ersetzt(f_MeldungsText(40002), anzahl), true, 0);
    } else {
        AktBenutzerName.clear();
        P_Text(form, zeile, spalte, Ersetzt(f_MeldungsText(40001), anzahl), true, 0);
    }
}

void BenutzerFeld(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, const std::string& posCode,
                  bool gesperrt) {
    // Taken afresh from the current user each time a page is built. The field is handed the
    // address of StartBenutzer, which is why the variable lives at file level and not in this
    // function.
    StartBenutzer = f_AktBenutzer();
    StartBenutzer.Art = 'A';
    StartBenutzer.Status = gesperrt ? 129 : 0;
    // A new user's name is typed into the field: list 0 lets it take free text; the list
    // itself comes from the user list.
    P_AuswahlFeld(form, zeile, spalte, posCode, Tst[344], &StartBenutzer, 0, GroessteZahl, {2100}, {0},
                  BenutzerGewechselt, BenutzerListeFuellen, {}, "", "", 0, "", true, {}, 0, false);
}

void BenutzerSeite() {
    Aktion(5);
}

// Start for page 15: goes to the first input page with the project as it stands in memory and
// discards its results. Unlike NeuMitFrage it neither asks nor calls P_NeuesProjekt.
void NeuOhneFrage() {
    ProjektBegonnen = true;
    P_AlleErgebnisseVerwerfen();
    P_ZeigeSeite(f_ErsteEingabeSeite(), false, false, f_ErstesEingabeFeld(), 0, -1, -1, -1);
    P_HauptfensterTitelErneuern();
}

void NeuMitFrage() {
    // The question must come before P_NeuesProjekt, while the changed project is still in memory.
    // Action 39 runs only if there are changes and the answer is yes.
    if (Geaendert && f_MeldungNrFrage(MeldungAchtung, Tst[1632], 10020)) Aktion(39);
    ProjektBegonnen = true;
    P_NeuesProjekt();
    // The new project no longer comes from an interface. The kind is reset before the switches and
    // the title are renewed, so that they are built from the new state.
    SchnittstellenArt = 0;
    P_SchalterAktualisieren(3);
    P_HauptfensterTitelErneuern();
    P_ZeigeSeite(f_ErsteEingabeSeite(), false, false, f_ErstesEingabeFeld(), 0, -1, -1, -1);
}

void Oeffnen() {
    StartFensterSchliessen(f_Formular(FormtypDat1));
    Aktion(38);
}

void LetzteSitzung() {
    StartFensterSchliessen(f_Formular(FormtypDat1));
    Aktion(41);
}

void MitProjektWeiter() {
    ProjektBegonnen = true;
    StartFensterSchliessen(f_Formular(FormtypDat1));
    // The conditions run from left to right and stop at the first that fails: the calculation
    // starts only for this interface, with no process running and with a check that reports 0.
    // Page 118 appears only after a calculation that succeeded; otherwise just the start window is
    // closed.
    if (f_IstTarifoSchnittstelle() && !f_ProzessLaeuft() && f_EingabenPruefen(true) == 0 &&
        f_BerechnungAusfuehren(false, ""))
        P_ZeigeSeite(118, false, false, nullptr, 0, -1, -1, -1);
}

// A click on the language already set does nothing, which saves rereading the texts. Otherwise the
// old name is cleared with the number, the language is reloaded, and the page is refreshed last so
// that it shows the new texts.
void FlaggeGeklickt(int sprache) {
    if (sprache == UserCfg.Sprache.Nr) return;
    UserCfg.Sprache.Nr = sprache;
    UserCfg.Sprache.Text.clear();
    P_SpracheGeaendert();
    P_SeiteAktualisieren(false, nullptr);
}

// A button takes a function without arguments, so the language number is fixed at compile time:
// one instance per language.
template <int N> void Flagge() {
    FlaggeGeklickt(N);
}
using TFlaggenKlick = void (*)();
// Same order as Flaggen: entry s - 1 sets language s.
constexpr TFlaggenKlick FlaggenKlick[] = {Flagge<1>,  Flagge<2>,  Flagge<3>,  Flagge<4>,  Flagge<5>,
                                          Flagge<6>,  Flagge<7>,  Flagge<8>,  Flagge<9>,  Flagge<10>,
                                          Flagge<11>, Flagge<12>, Flagge<13>, Flagge<14>, Flagge<15>,
                                          Flagge<16>, Flagge<17>, Flagge<18>, Flagge<19>};

// The page is shown before the action runs; 0 leaves out either step.
void AssistentKnopf(int seite, int aktion) {
    if (seite > 0) P_ZeigeSeite(seite, true, true, nullptr, 0, -1, -1, -1);
    if (aktion > 0) Aktion(aktion);
}
void AssistentKnopf1() {
    AssistentKnopf(Assistent.Button1Seite, Assistent.Button1Aktion);
}
void AssistentKnopf2() {
    AssistentKnopf(Assistent.Button2Seite, Assistent.Button2Aktion);
}

} // namespace

// ---- helpers ----------------------------------------------------------------------------

std::string f_FlaggenBild(int sprache) {
    // The range check keeps a language number outside 1 to 19 from reading beyond the table; such
    // a number gives an empty name.
    return sprache >= 1 && sprache <= 19 ? Flaggen[sprache - 1].bild : "";
}

std::string f_SprachKuerzel(int sprache) {
    return sprache >= 1 && sprache <= 19 ? Flaggen[sprache - 1].kuerzel : "";
}

bool f_FlaggeAngeboten(int sprache) {
    return sprache >= 1 && sprache <= 19 && Flaggen[sprache - 1].angeboten;
}

// Turns a date into a running day number, so that two dates can be subtracted. Day 36526, 1
// January 2000, gives 2451544. Pass whole days: with a time from noon onward, such as 36526.5, the
// result is already 2451545.
int f_TagesNummer(rtl::TDateTime tag) {
    // Day 0 of the TDateTime count is Julian day 2415018.5.
    return static_cast<int>(std::floor(tag + 2415018.5));
}

// The default 1 for a missing entry lies far before any current day number, so the first start
// counts as a new day and is written.
int f_LetzterStart() {
    return Zahl(f_EinstellungLesen(win::HKEY_CURRENT_USER, OfenixSchluessel, "LastRun", ""), 1);
}

void P_LetzterStartSchreiben(int n) {
    f_EinstellungSchreiben(win::HKEY_CURRENT_USER, OfenixSchluessel, "LastRun", std::to_string(n));
}

// Year and month are joined into one number: April 2010 gives 201004 and is not yet due, May 2010
// gives 201005 and is. From then on the notice appears only when StartZufall lies below 0.1.
bool f_VeraltetHinweisFaellig(rtl::TDateTime heute) {
    int j = 0, m = 0, t = 0;
    rtl::DecodeDate(heute, j, m, t);
    return j * 100 + m > 201004 && StartZufall < 0.1;
}

// The banner is preset because only the seminar message brings its own.
void P_AssistentLeeren() {
    Assistent = TAssistent{};
    Assistent.Banner = "mivo_ofa";
}

int f_AssistentMeldungWaehlen() {
    return f_AssistentMeldungWaehlenAm(rtl::Date());
}

// Chooses the message for the given date, fills Assistent and returns its number, or 0 for none.
// The early return leaves Assistent untouched. Beyond choosing, it writes the LastRun and Seminar
// entries, so a call is not a mere query.
int f_AssistentMeldungWaehlenAm(rtl::TDateTime heute) {
    if (f_IstSonderversion() || AssistentGezeigt || ProgrammEndet) return 0;
    P_AssistentLeeren();
    int j = 0, m = 0, t = 0;
    rtl::DecodeDate(heute, j, m, t);
    const int n = f_TagesNummer(heute);
    const int seminar = SeminarTag();
    // Written at most once a day: a second start on the same day gives a difference of 0. This
    // happens whether or not a message follows.
    if (n - f_LetzterStart() >= 1) P_LetzterStartSchreiben(n);

    if (TarifoDateiFehlt)
        f_MeldungNrZeigen(MeldungAchtung, UserCfg.Sprache.Nr == 1 ? "Varo-Kalkulation" : "Varo Calculation", 10600);

    // The first case that applies wins: new version, update state, age notice, seminar, then
    // season or holiday. A seminar message that is due therefore waits while a higher case
    // applies, and its day is not written until its turn comes.
    int nr = 0;
    if (f_NeueVersionErsterStart()) {
        nr = 11;
    } else if (UpdateStand > 0) {
        // States 1, 2 and 3 lead to messages 111, 112 and 113.
        nr = 110 + UpdateStand;
    } else if (f_VeraltetHinweisFaellig(heute)) {
        nr = 119;
    } else if (n - seminar > 7 || (j * 10000 + m * 100 + t <= 20060303 && n - seminar > 1)) {
        // Due again on the eighth day after the last one, since the difference must exceed 7. Up
        // to 20060303, that is 3 March 2006, the second day was enough. Writing today's number
        // starts the next wait.
        nr = 201;
        f_EinstellungSchreiben(win::HKEY_CURRENT_USER, OfenixSchluessel, "Seminar", std::to_string(n));
    } else if (StartZufall > 0.2) {
        // The holidays are tested before the seasons, but their days do not overlap: 21 and 22
        // December fall through to 300 + 12 / 3 = 304, winter; 23 to 25 give 311; 30 and 31 give
        // 312. March, June and September give 301, 302 and 303 in the same way.
        if (m == 12 && t >= 23 && t <= 25)
            nr = 311;
        else if (m == 12 && t >= 30)
            nr = 312;
        else if (m % 3 == 0 && (t == 21 || t == 22))
            nr = 300 + m / 3;
    }

    TAssistent& a = Assistent;
    const std::string titel = f_ProgrammTitel();
    switch (nr) {
    case 11:
        a.Bild = "lotse";
        a.Titel = "[@F+]" + AssistentText(2302);
        a.Text = AssistentText(2303, titel, ProgrammVersionText);
        a.Button1Glyphe = "SB_Info";
        a.Button1Text = AssistentText(2304);
        a.Button1Aktion = 100;
        break;
    case 111:
        a.Bild = "quillon1";
        a.Titel = "[@F+]" + Zweite(1188) + " - " + Zweite(1065);
        a.Text = Ersetzt(f_MeldungsText(42102), f_WebAdresse());
        break;
    case 112:
        a.Bild = "lotse";
        a.Titel = "[@F+]" + Zweite(1188);
        a.Text = Zweite(1190);
        break;
    case 113:
        a.Bild = "quillon3";
        a.Titel = "[@F+]" + Zweite(1188);
        a.Text = f_MeldungsText(42110);
        a.Button1Glyphe = "SB_Quillon";
        a.Button1Text = Zweite(1189);
        a.Button1Aktion = 112;
        break;
    case 119:
        a.Bild = "veraltet";
        a.Titel = "[@F+]" + Zweite(99) + " - " + Zweite(1610);
        a.Text = Ersetzt(f_MeldungsText(40230), f_VersionsJahr());
        break;
    case 201:
        a.Banner = "mivo_seminare";
        a.Bild = "seminar";
        a.Titel = "[@F+]" + AssistentText(j >= 2007 ? 2305 : 2306);
        a.Text = AssistentText(2307);
        a.Button1Glyphe = "SB_Internet";
        a.Button1Text = AssistentText(2326);
        a.Button1Aktion = 93;
        break;
    case 301:
        a.Bild = "jz_fruehling";
        a.Text = AssistentText(2328);
        break;
    case 302:
        a.Bild = "jz_sommer";
        a.Text = AssistentText(2329);
        break;
    case 303:
        a.Bild = "jz_herbst";
        a.Text = AssistentText(2331);
        break;
    case 304:
        a.Bild = "jz_winter";
        a.Text = AssistentText(2332);
        break;
    case 311:
        a.Bild = "weihnacht";
        a.Text = AssistentText(2333, std::to_string(j), titel);
        break;
    case 312:
        a.Bild = "neujahr";
        // Shown on the last two days of December, so the greeting names the coming year: on 30
        // December 2008 it is 2009.
        a.Text = AssistentText(2334, std::to_string(j + 1), titel);
        break;
    default:
        // Leaves before AssistentGezeigt is set, so the next page with an assistant area chooses
        // again.
        return 0;
    }
    AssistentGezeigt = true;
    return nr;
}

// Draws the assistant area as a strip along the bottom of the form. Positions are counted up from
// the inner height, so the row handed in has no effect; the column decides where picture ends and
// text begins.
void P_AssistentZeigen(TzqForm* form, std::int32_t zeile, std::int32_t spalte) {
    (void)zeile;
    if (f_AssistentMeldungWaehlen() <= 0 || !form) return;
    const std::int32_t H = form->InnenHoehe, W = form->InnenBreite;
    // Twelve pixels per column: column 18 gives 216, which leaves 199 for the picture at the left.
    // Banner and texts start at that column.
    const std::int32_t c = spalte * 12;
    P_FarbBalken(form, H - 193, H, vcl::clWhite, true);
    std::int32_t x = 0;
    P_SeiteBildSetzen(form, x, H - 192, vcl::clWhite, false, "", ".L" + Assistent.Bild, 192, c - 17);
    x = c;
    P_SeiteBildSetzen(form, x, H - 181, vcl::clWhite, false, "", ".L" + Assistent.Banner, 20, W - c - 2);
    std::int32_t y = H - 161;
    const auto zeilen = [](const std::string& text) {
        // Markup is removed first, then each "//" becomes a line break.
        std::string t = f_OhneMarkup(text);
        for (std::size_t p; (p = t.find("//")) != std::string::npos;) t.replace(p, 2, "\n");
        return t;
    };
    if (!Assistent.Titel.empty()) {
        P_FetterText(form, y, spalte, zeilen(Assistent.Titel), true);
        y += 4;
    }
    P_Text(form, y, spalte, zeilen(Assistent.Text), true, 0);
    std::int32_t k = H - 45;
    int knopfSpalte = spalte;
    if (!Assistent.Button1Text.empty()) {
        // The button gets a copy of the row, because the row is passed on by reference and k must
        // stay the same for the caption and for a second button beside it.
        std::int32_t z = k;
        P_ButtonFeld(form, z, knopfSpalte, 27, "0.P26", "", {2140}, AssistentKnopf1, 0, Assistent.Button1Glyphe, "",
                     true, 0);
        std::int32_t t = k + 6;
        P_Text(form, t, knopfSpalte + 3, Assistent.Button1Text, true, 0);
        // Moves on only if the first button exists; a second button alone takes the first place.
        knopfSpalte += 12;
    }
    if (!Assistent.Button2Text.empty()) {
        std::int32_t z = k;
        P_ButtonFeld(form, z, knopfSpalte, 27, "0.P26", "", {2140}, AssistentKnopf2, 0, Assistent.Button2Glyphe, "",
                     true, 0);
        std::int32_t t = k + 6;
        P_Text(form, t, knopfSpalte + 3, Assistent.Button2Text, true, 0);
    }
}

// Shows the current language as a plain picture, followed by a button for each other language on
// offer, then closes the line with a rule and moves the caller's row below it.
void P_SprachFlaggen(TzqForm* form, std::int32_t& zeile, std::int32_t spalte) {
    const int aktuell = UserCfg.Sprache.Nr;
    std::int32_t x = f_SpaltenPixel(spalte);
    P_SeiteBildSetzen(form, x, zeile, vcl::clBtnFace, true, f_SprachKuerzel(aktuell), f_FlaggenBild(aktuell), 17, 24);
    x += 12;
    for (int s = 1; s <= 19; ++s) {
        // The current language was drawn above, even if it is not on offer, and would otherwise
        // appear twice.
        if (!f_FlaggeAngeboten(s) || s == aktuell) continue;
        // The button is 21 high and the picture 17, so starting 2 higher centres both on one line.
        P_SetzeButton(form, zeile - 2, x, f_FlaggenBild(s), f_SprachKuerzel(s), FlaggenKlick[s - 1], 0, 0, 0, true, 0,
                      false, 36, 21);
        x += 36;
    }
    P_NaechsteZeile(zeile);
    P_Trennlinie(form, zeile, 1, true);
    P_HalbeZeile(zeile);
}

// Draws the three buttons for a new project, opening one and the last session. ohneFrage decides
// whether the first begins at once or asks about unsaved changes.
void P_NeuOeffnenButtons(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, bool ohneFrage) {
    P_ButtonFeld(form, zeile, spalte, 27, "N.P26", Tst[1429], {2110}, ohneFrage ? NeuOhneFrage : NeuMitFrage, 0,
                 "SB_Neu", "", true, 0);
    // Takes back 4 pixels of the row advance, so the buttons stand closer together.
    zeile -= 4;
    P_ButtonFeld(form, zeile, spalte, 27, "N.P26", Tst[1621], {2120}, Oeffnen, 0, "SB_Open", "", true, 0);
    zeile -= 4;
    bool sitzung = false;
    // One of the ten numbered project files, 0 to 9, is enough to offer the last session; the
    // search stops at the first one found.
    for (int i = 0; i <= 9 && !sitzung; ++i) sitzung = rtl::FileExists(f_NummerierteProjektDatei(i));
    P_ButtonFeld(form, zeile, spalte, 27, "N.P26", Tst[1173], {2130}, LetzteSitzung, 0, "SB_OpenLast", "", true, 0);
    // LetztesFeld is the field created last, so this must directly follow the button for the last
    // session. A field inserted between them would be locked in its place.
    if (TAblaRec* e = f_SeitenEintragDerForm(form); e && e->LetztesFeld) {
        e->LetztesFeld->Gesperrt = !sitzung;
        e->LetztesFeld->EditierbarSetzen(sitzung);
    }
}

// ---- pages ------------------------------------------------------------------------------

void P_StartSeiteAufbauen(TzqForm* form) {
    SeiteBereit = false;
    std::int32_t spalte = 18;
    P_SeitenRahmen(form, -1, -1, 54, 26, spalte, true);
    std::int32_t zeile = f_ZeilenHoehe();
    if (!f_IstKundenversion30() && !f_IstKundenversion31()) P_SprachFlaggen(form, zeile, spalte);
    for (int g = 1; g <= 6; ++g) P_SchalterAktualisieren(g);
    BenutzerAbsatz(form, zeile, spalte);
    // Without a usable user the number goes back to 0. This has to happen before the user button
    // and the user field are built, since both follow the current user.
    if (!f_BenutzerAnlegen(BenutzerListeGeaendert)) {
        AktBenutzerNr = 0;
        BenutzerListeGeaendert = true;
    }
    // A user's first configuration starts from the defaults, which name no printer here.
    P_DruckerSlotsPruefen();
    if (AktBenutzerNr > 0)
        P_SetzeButton(form, 140, 0, "Aw_User", Einzahl(347), BenutzerSeite, 0, 0, 0, true, 0, false, 25, 25);
    // A user given by BenutzerParam, 0 or higher, locks the field.
    BenutzerFeld(form, zeile, spalte, "N.X1", BenutzerParam >= 0);
    P_HalbeZeile(zeile);
    P_Trennlinie(form, zeile, 1, true);
    P_NeuOeffnenButtons(form, zeile, spalte, true);
    P_AssistentZeigen(form, 234, spalte);
    BenutzerListeGeaendert = false;
}

void P_ProjektStartSeiteAufbauen(TzqForm* form) {
    SeiteBereit = false;
    std::int32_t spalte = 16;
    P_SeitenRahmen(form, -1, -1, 54, 26, spalte, true);
    std::int32_t zeile = f_ZeilenHoehe();
    SeitenTitel = Zweite(1616) + ": " + ProjektBez.Text;
    BenutzerAbsatz(form, zeile, spalte);
    if (AktBenutzerNr > 0)
        P_SetzeButton(form, 86, 0, "Aw_User", Einzahl(347), BenutzerSeite, 0, 0, 0, true, 0, false, 25, 25);
    // Edition 90 keeps the field open even when a user was given by parameter.
    BenutzerFeld(form, zeile, spalte, "N.12", BenutzerParam >= 0 && !f_IstKundenversion90());
    P_HalbeZeile(zeile);
    P_Trennlinie(form, zeile, 1, true);
    // The first name that is not empty counts: the project file parameter, then the interface's
    // project file, then the exchange file parameter. If none is set, the last one stands in as an
    // empty text, and the button below offers a new project.
    const std::string& genannt = !ProjektDateiParam.empty()             ? ProjektDateiParam
                                 : !SchnittstellenProjektDatei.empty() ? SchnittstellenProjektDatei
                                                                       : AustauschDateiParam;
    std::string datei = rtl::ExtractFileName(genannt);
    // The keyword of the interface the project came through.
    if (SchnittstellenArt != 0 && SchnittstellenNamen.InRange(SchnittstellenArt))
        datei += std::string(" (") + SchnittstellenNamen[SchnittstellenArt] + ")";
    P_LinkerTextUndDaten(form, zeile, spalte, Einzahl(1619), datei, true, 0);
    const bool geoeffnet = !genannt.empty();
    P_ButtonFeld(form, zeile, spalte, 27, "N.P26", Tst[geoeffnet ? 1617 : 1429], {2112}, MitProjektWeiter, 0,
                 "SB_Neu", "", true, 0);
    P_AssistentZeigen(form, 234, spalte);
}

void P_NeuOeffnenSeiteAufbauen(TzqForm* form) {
    SeiteBereit = false;
    std::int32_t spalte = 16;
    P_SeitenRahmen(form, -1, -1, -1, 15, spalte, true);
    std::int32_t zeile = f_ZeilenHoehe();
    // Here a project may already be in work, so the variant that asks about changes is used.
    P_NeuOeffnenButtons(form, zeile, spalte, false);
    P_Trennlinie(form, zeile, 1, true);
    P_Text(form, zeile, spalte, Einzahl(99), true, 0);
    P_Text(form, zeile, spalte, f_MeldungsText(40024), true, 0);
}

// Ties the builders to page numbers 15, 16 and 21, so it has to run before one of these pages is
// to be shown.
void P_StartSeitenRegistrieren() {
    P_SeitenAufbauRegistrieren(15, P_StartSeiteAufbauen);
    P_SeitenAufbauRegistrieren(16, P_ProjektStartSeiteAufbauen);
    P_SeitenAufbauRegistrieren(21, P_NeuOeffnenSeiteAufbauen);
}

} // namespace ofenix
