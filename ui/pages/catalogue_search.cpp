/*
 * Searches two semicolon-separated catalogue files, one of heat generators and one of flue
 * systems, and builds the page for each search. The criteria live in UserCfg; a page build places
 * their fields, and its result list calls the search, which scans the file and refills the shared
 * AuswahlListe. Each result row carries category, manufacturer and type numbers as linked values,
 * followed by columns for the info window. Choosing a row switches to the input page and sets
 * those three values there, category and manufacturer before type, with a page refresh in between.
 */
#include "ui/pages/catalogue_search.h"

#include "common/code_maps.h"
#include "common/folders.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "common/program_state.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_helpers.h"
#include "common/text_table.h"
#include "model/user_config.h"
#include "model/category_texts.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/reset.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"
#include "ui/data/selection_lists.h"
#include "ui/framework/field_items.h"

#include "model/element_assignment.h"
#include "model/project_files.h"
#include "model/project_record.h"
#include "model/shell_services.h"
#include "common/common_services.h"
#include "components/classification_input.h"
#include "components/heat_generator_predicates.h"
#include "components/load_stages.h"
#include "ui/framework/base_form.h"
#include "ui/framework/info_form.h"
#include "ui/framework/value_field.h"
#include "ui/pages/page_services.h"
#include "common/data_file_format.h"
#include "ui/framework/field_placement.h"
#include "ui/framework/layout_kit.h"
#include "ui/framework/list_fields.h"
#include "ui/framework/page_display.h"
#include "ui/framework/page_state.h"
#include "ui/framework/page_table.h"
#include "ui/framework/value_commit.h"
#include "ui/framework/window_placement.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace ofenix {

namespace {

// Raw lines of the two manufacturer lists. An empty cache is loaded by the next name lookup, so
// clearing it is enough to force a reload.
std::vector<std::string> WerzHersteller, SchoHersteller;

// Cuts the first field off rest and returns it, so successive calls walk through the columns from
// left to right. The caller's string gets shorter each time; work on a copy if the line is still
// needed.
std::string Feld(std::string& rest) {
    std::string f;
    P_SchneideFeldAb(rest, ";", f);
    return f;
}

// The list loader writes into the global AuswahlListe, which a running search is filling at the
// same moment: a search looks up manufacturer names between adding two rows. The list is therefore
// saved first and put back afterwards; without that, the first lookup with an empty cache would
// wipe the matches found so far.
void CacheLaden(std::vector<std::string>& cache, std::int32_t liste) {
    const rtl::TStringList alt = AuswahlListe;
    const std::int32_t listen[] = {liste};
    P_AuswahlListeLaden(listen, true, "");
    cache.clear();
    for (int i = 0; i < AuswahlListe.Count(); ++i) cache.push_back(AuswahlListe.Strings(i));
    AuswahlListe = alt;
}

// Finds the name of manufacturer m in the cached list. A negative m reloads the cache and returns
// the default, which the page builds use as a refresh; 0 also gives the default. A positive m that
// is not in the list gives an empty name, not the default.
std::string Name(std::vector<std::string>& cache, std::int32_t liste, std::int32_t m, const std::string& vorgabe) {
    if (m < 0 || cache.empty()) CacheLaden(cache, liste);
    if (m <= 0) return vorgabe;
    // The semicolon belongs to the key: with m = 12 the key "12;" matches the line "12;..." but
    // not "123;...".
    const std::string kopf = std::to_string(m) + ";";
    std::string name;
    for (const std::string& z : cache) {
        if (z.compare(0, kopf.size(), kopf) != 0) continue;
        std::string rest = z;
        // The display text is the seventh field of a selection line, so six fields are cut off
        // first.
        for (int i = 1; i <= 6; ++i) Feld(rest);
        name = Feld(rest);
    }
    return name;
}

// Lines of a search file, empty ones skipped.
void JedeZeile(const std::string& datei, const std::function<void(const std::string&)>& tun) {
    std::string inhalt;
    // A file that cannot be read yields no lines, so the search ends like one without matches.
    if (!rtl::ReadFileBytes(rtl::ResolvePath(f_ProgrammPfad(datei)), inhalt)) return;
    std::size_t a = 0;
    while (a < inhalt.size()) {
        std::size_t e = inhalt.find('\n', a);
        if (e == std::string::npos) e = inhalt.size();
        std::string z = inhalt.substr(a, e - a);
        // The split is at line feeds, so a file with CR LF line ends leaves a carriage return that
        // would otherwise stick to the last column.
        if (!z.empty() && z.back() == '\r') z.pop_back();
        if (!rtl::Trim(z).empty()) tun(z);
        a = e + 1;
    }
}

// A column compared as a number that holds none makes the line no match.
bool Ganzzahl(const std::string& text, std::int64_t& wert) {
    // Fractions are cut towards zero: "24.9" compares as 24. On false, wert keeps what it held
    // before.
    const double x = f_TextZahl(rtl::Trim(text));
    if (f_Undefiniert(x) || !std::isfinite(x)) return false;
    wert = static_cast<std::int64_t>(std::trunc(x));
    return true;
}

// Whole part of a stored criterion. An undefined value becomes 0, which the searches read as "not
// set".
std::int64_t Teil(double x) {
    return f_Undefiniert(x) ? 0 : static_cast<std::int64_t>(std::trunc(x));
}

// The notice after the 100th match, once per search.
void Fortschritt(int anzahl, bool& gemeldet, int titel, const std::string& t) {
    // The caller keeps gemeldet for the length of one search. Without an interactive user no
    // message is raised and the search simply runs on.
    if (gemeldet || anzahl < 100 || !InteraktiverModus) return;
    gemeldet = true;
    // The search text is the user's: it fills a slot, so it is shown as typed.
    const std::string_view suche[] = {t};
    P_MeldungVorbereiten(MeldungOK, "",
                         f_Verkette({f_TextEinzahl(Tst[titel]), " ", "\xBB%%\xAB", " - ", f_TextEinzahl(Tst[417])}),
                         "00010", suche);
    f_MeldungAnzeigen(false, 0);
}

// Ends a search: matches are sorted, and an empty result gets a single row numbered -1 that
// carries a text instead of a product. The takeover and info functions act on numbers above 0, so
// this row cannot be taken over as a product.
int Abschliessen(int anzahl) {
    if (AuswahlListe.Count() > 0)
        P_AuswahlListeSortieren();
    else
        AuswahlListe.Add("-1;;00;Aw_Loe;;;" + f_TextEinzahl(Tst[1437]) + ";;;");
    return anzahl;
}

} // namespace

std::string f_WerzHerstellerName(std::int32_t m, const std::string& vorgabe) {
    return Name(WerzHersteller, 200000, m, vorgabe);
}

std::string f_SchoHerstellerName(std::int32_t m, const std::string& vorgabe) {
    return Name(SchoHersteller, 100000, m, vorgabe);
}

void P_WerzSucheInfo() {
    if (!InteraktiverModus || !WerzInfoForm || !AktDatenForm) return;
    if (!f_AktuellesFeld()) return;
    // The highlighted entry of the focused result list.
    const TAuswRec& rec = AuswRec;
    // The row for an empty result has no positive number; the window is hidden so that it does not
    // keep showing the previous product.
    if (!(rec.Wert > 0)) {
        WerzInfoForm->Hide();
        return;
    }
    std::string rest = rec.Rest;
    // Category, manufacturer and type number come first and are written in plain form by
    // P_WerzSuche. They have to be cut off before P_Entschleiern runs, because that call is meant
    // for the remaining file columns alone.
    for (int i = 0; i < 3; ++i) Feld(rest);
    P_Entschleiern(rest);
    // Index 0 stays empty so that d[i] is the i-th remaining column, counted from 1 like the
    // column numbers in nenn and klein below.
    std::vector<std::string> d(23);
    for (std::size_t i = 1; i < d.size(); ++i) d[i] = Feld(rest);
    TWerzInfoForm& w = *WerzInfoForm;
    // An appliance number outside 1 to 30 falls back to 1, so the headings can be worked out in
    // any case.
    const int r = AktWerzNr >= 1 && AktWerzNr <= 30 ? AktWerzNr : 1;
    const std::string titel[7] = {"", f_TextEinzahl(Tst[1417]), f_OhneMarken(f_TextEinzahl(Tst[450])),
                                  f_TextEinzahl(Tst[49]), f_TextEinzahl(Tst[61]), f_TextEinzahl(Tst[1463]),
                                  f_TextEinzahl(f_WaermeerzeugerWort2(r))};
    const char* einheiten[7] = {"", "kW", "%", "g/s", "\xB0" "C", "Pa", "mm"};
    // Columns of d for the rows below the heading: row 1 shows d[4] in the third label column and
    // d[11] in the fourth, row 2 shows d[6] and d[13]. The second set has five entries, so row 6
    // has no value there.
    const int nenn[6] = {4, 6, 7, 8, 9, 22}, klein[5] = {11, 13, 14, 15, 16};
    // The window is reused from entry to entry; captions that the new entry does not set would
    // otherwise remain.
    for (int z = 0; z < InfoZeilen; ++z)
        for (int sp = 0; sp < InfoSpalten; ++sp) w.Label(sp, z)->SetCaption("");
    for (int z = 0; z < 7; ++z) {
        w.Label(0, z)->SetCaption(titel[z]);
        w.Label(1, z)->SetCaption(einheiten[z]);
    }
    w.Label(2, 0)->SetCaption(f_TextEinzahl(f_WaermeerzeugerZusatzText(r)));
    w.Label(3, 0)->SetCaption(f_TextEinzahl(Tst[1992]));
    for (int z = 1; z <= 6; ++z) w.Label(2, z)->SetCaption(d[static_cast<std::size_t>(nenn[z - 1])]);
    for (int z = 1; z <= 5; ++z) w.Label(3, z)->SetCaption(d[static_cast<std::size_t>(klein[z - 1])]);
    // This is a text comparison: "2" counts as more than one stage, "1" and an empty column do
    // not. The fourth label column is shown or hidden as a whole by it.
    const bool zweiStufen = d[3] > "1";
    for (int z = 0; z < InfoZeilen; ++z) w.Label(3, z)->SetVisible(zweiStufen);
    // Bold is added to the style the heading already has, so its other style flags survive. It has
    // to happen before the column widths are measured below, since bold text is wider.
    for (int sp = 0; sp < InfoSpalten; ++sp) {
        vcl::TFontStyles fett = w.Label(sp, 0)->Font().Style();
        fett.Include(vcl::fsBold);
        w.Label(sp, 0)->Font().SetStyle(fett);
    }
    // Captions longer than the standard columns (such as the smallest output's) stay whole.
    w.SetClientWidth(std::max(388, w.SpaltenAnpassen()));
    w.SetClientHeight(166);
    w.SetTop(AktDatenForm->Top() + 40);
    // Lines the window up 12 pixels inside the right edge of the main window. The position depends
    // on the window's own width, so the width must be set first.
    w.SetLeft(AktDatenForm->Left() + AktDatenForm->Width() - 12 - w.Width());
    // Beside the list, not in its way: the keyboard stays in the result list.
    w.ShowNoActivate();
}

void P_SchoSucheInfo() {
    if (!InteraktiverModus || !AktDatenForm) return;
    if (!f_AktuellesFeld()) return;
    // The highlighted entry of the focused result list.
    const TAuswRec& rec = AuswRec;
    // With no product highlighted these texts stay empty and are still passed on, so the display
    // is called in both cases.
    std::array<std::string, 8> texte;
    std::string memo;
    if (rec.Wert > 0) {
        // The rest: category, manufacturer, type, then the search file's columns 12 to 15
        // and the designation.
        std::string rest = rec.Rest;
        for (int i = 0; i < 3; ++i) Feld(rest);
        const std::string z12 = Feld(rest), z13 = Feld(rest), z14 = Feld(rest), z15 = Feld(rest);
        const std::string bezeichnung = Feld(rest);
        // When there is no approval number a standard text takes its place. Column 13 goes
        // separately as the memo text.
        texte = {f_TextEinzahl(Tst[1095]), f_TextEinzahl(Tst[2291]), f_TextEinzahl(Tst[903]), f_TextEinzahl(Tst[2290]),
                 bezeichnung, z12.empty() ? f_TextEinzahl(Tst[1060]) : z12, z14, z15};
        memo = z13;
    }
    EingabeSeitenDienste().SchoInfoZeigen(texte, memo, AktDatenForm->Left() + AktDatenForm->Width() - 12,
                                          AktDatenForm->Top() + 40);
}

int P_WerzSuche() {
    const TUserCfg& u = UserCfg;
    // Unset choices are stored as -1; they and 0 both become 0, so a single test "> 0" tells
    // further down whether a criterion applies.
    auto positiv = [](std::int32_t n) { return n > 0 ? n : 0; };
    const std::int64_t a = positiv(u.WerzSuchKategorie.Nr), b = positiv(u.WerzSuchHersteller.Nr),
                       c = positiv(u.WerzSuchBrennstoff.Nr), d = positiv(u.WerzSuchJahr.Nr);
    const std::string t = P_SuchText(u.WerzSuchFabrikat.Text);
    // Turns a limit into a whole number with some slack, because the file columns are compared as
    // whole numbers. An output limit of 12 gives 11 as lower and 13 as upper bound; a diameter of
    // 0.15 is scaled to 150 and gives 145 and 155. A limit that is undefined or not above 0 gives
    // 0, without slack.
    auto grenze = [](double x, double faktor, std::int64_t plus) {
        return f_Undefiniert(x) || x <= 0 ? std::int64_t{0} : Teil(faktor * x) + plus;
    };
    const std::int64_t e = grenze(u.WerzSuchQNUG.Wert, 1, -1), h = grenze(u.WerzSuchQNOG.Wert, 1, 1);
    const std::int64_t f = grenze(u.WerzSuchDUG.Wert, 1000, -5), g = grenze(u.WerzSuchDOG.Wert, 1000, 5);
    AuswahlListe.Clear();
    int anzahl = 0;
    // At least one criterion is needed, otherwise the whole catalogue would be listed. A search
    // text of one character does not start a search by itself, but it does filter once another
    // criterion is set.
    if (!(a > 0 || b > 0 || c > 0 || d > 0 || e > 0 || h > 0 || f > 0 || g > 0 || t.size() > 1)) return Abschliessen(0);
    bool gemeldet = false;
    std::int64_t letzterHersteller = -1;
    std::string herstellerName;
    // Each return inside this function drops the current line and goes on to the next one.
    JedeZeile("ofe_WSRC.txt", [&](const std::string& zeile) {
        std::string rest = zeile;
        std::string s[12];
        for (std::string& x : s) x = Feld(rest);
        std::int64_t hersteller = 0, kategorie = 0, brennstoff = 0, leistung = 0, durchmesser = 0, jahr = 0;
        if (!Ganzzahl(s[0], hersteller) || !Ganzzahl(s[1], kategorie)) return;
        // The file numbers its manufacturers from 2000 upwards, the criterion and the manufacturer
        // list do not: 2017 in the file is manufacturer 17. The row stores the reduced number as
        // well, since that is what the takeover sets.
        hersteller -= 2000;
        if (b > 0 && hersteller != b) return;
        // Category 50 stands for its whole group of ten: 53 / 10 * 10 is 50 and matches, 61 gives
        // 60 and does not. Other categories must match exactly.
        if (a > 0 && (a == 50 ? kategorie / 10 * 10 != 50 : kategorie != a)) return;
        if (!t.empty() && P_SuchText(s[3]).find(t) == std::string::npos) return;
        if (c > 0 && (!Ganzzahl(s[5], brennstoff) || brennstoff != c)) return;
        // Both bounds are tested as soon as one is set. This relies on ZahlPaarGeaendert, which
        // keeps the upper limit at or above the lower one, so a lower limit is not left with an
        // upper bound of 0.
        if ((e > 0 || h > 0) && (!Ganzzahl(s[6], leistung) || leistung < e || leistung > h)) return;
        if ((f > 0 || g > 0) && (!Ganzzahl(s[10], durchmesser) || durchmesser < f || durchmesser > g)) return;
        // The year is a minimum: with 2005 chosen, lines from 2004 and before drop out, as do
        // lines without a readable year.
        if (d > 0 && (!Ganzzahl(s[11], jahr) || jahr < d)) return;
        // The name lookup walks the whole manufacturer list, so it is repeated only when the
        // manufacturer differs from that of the previous match.
        if (hersteller != letzterHersteller) {
            herstellerName = f_WerzHerstellerName(static_cast<std::int32_t>(hersteller));
            letzterHersteller = hersteller;
        }
        ++anzahl;
        // The fuel was checked above only if it is a criterion. A column without a number
        // therefore leaves 0 here and the match is still listed.
        std::int64_t bst = 0;
        Ganzzahl(s[5], bst);
        // The row's order is a contract with its readers. The running number identifies the row,
        // then come icon keys and visible texts; after the empty field follow category,
        // manufacturer and type number, which the takeover reads from WerzLinks, and finally the
        // unread file columns that P_WerzSucheInfo splits up.
        AuswahlListe.Add(std::to_string(anzahl) + ";;00;" + f_WKatAwSchluessel(static_cast<std::int32_t>(kategorie), false) +
                         ";" + f_BstAwSchluessel(static_cast<std::int32_t>(bst)) + ";;" + s[3] + ";" + s[6] + " kW;" +
                         herstellerName + ";;" + s[1] + ";" + std::to_string(hersteller) + ";" + s[2] + ";" + rest);
        Fortschritt(anzahl, gemeldet, 2245, t);
    });
    return Abschliessen(anzahl);
}

int P_SchoSuche() {
    const TUserCfg& u = UserCfg;
    std::int64_t q = u.SchoSuchKategorie.Nr > 0 ? u.SchoSuchKategorie.Nr : 0;
    // Category 37001 is searched as 36001. The file holds just the last four digits, so the
    // remainder below turns 36001 into 6001.
    if (q == 37001) q = 36001;
    q %= 10000;
    const std::int64_t b = u.SchoSuchHersteller.Nr > 0 ? u.SchoSuchHersteller.Nr : 0;
    const std::string t = P_SuchText(u.SchoSuchFabrikat.Text);
    // The stored temperature is in kelvin, the file's class in degrees Celsius: 473 K becomes 200.
    // The value 273 K gives 0 and so means "no criterion".
    const std::int64_t m = !f_Undefiniert(u.SchoSuchT.Wert) && u.SchoSuchT.Wert > 0 ? Teil(u.SchoSuchT.Wert - 273) : 0;
    // Reduces a chosen class to its first letter, in upper case. An empty result means the
    // criterion is not set.
    auto buchstabe = [](const TAuswahl& w) {
        const std::string text = rtl::UpperCase(rtl::Trim(w.Text));
        return w.Nr > 0 && !text.empty() ? text.substr(0, 1) : std::string();
    };
    const std::string druck = buchstabe(u.SchoSuchNPH), feuchte = buchstabe(u.SchoSuchDW),
                      russ = buchstabe(u.SchoSuchSO);
    const std::string z = P_SuchText(u.SchoSuchZulassung.Text);
    AuswahlListe.Clear();
    int anzahl = 0;
    if (!(q > 0 || b > 0 || t.size() > 1 || m > 0 || !druck.empty() || !feuchte.empty() || !russ.empty() || !z.empty()))
        return Abschliessen(0);
    bool gemeldet = false;
    std::int64_t letzterHersteller = -1;
    std::string herstellerName;
    auto erstes = [](const std::string& s) { return s.empty() ? std::string() : rtl::UpperCase(s.substr(0, 1)); };
    // An empty column is never a member, so a line without the class drops out when that class is
    // asked for.
    auto in = [](const std::string& zeichen, std::string_view menge) {
        return !zeichen.empty() && menge.find(zeichen[0]) != std::string_view::npos;
    };
    JedeZeile("ofe_SSRC.txt", [&](const std::string& zeile) {
        std::string rest = zeile;
        std::string s[15];
        for (std::string& x : s) x = Feld(rest);
        std::int64_t hersteller = 0, kategorie = 0;
        if (!Ganzzahl(s[0], hersteller) || !Ganzzahl(s[1], kategorie)) return;
        hersteller -= 1000;
        if (b > 0 && hersteller != b) return;
        if (q > 0 && kategorie != q) return;
        // The three name columns are searched as one joined text, so a term may begin in one
        // column and end in the next.
        if (!t.empty() && P_SuchText(s[3] + s[4] + s[5]).find(t) == std::string::npos) return;
        if (m > 0) {
            std::int64_t grad = 0;
            // The class is written as a letter followed by the temperature, so the first character
            // is skipped: "T400" gives 400, which meets a demand for 200. A column of fewer than
            // two characters is no match.
            if (s[6].size() < 2 || !Ganzzahl(s[6].substr(1), grad) || grad < m) return;
        }
        // A higher class also satisfies a lower demand: N accepts N, P and H, P accepts P and H,
        // and H accepts itself alone. The two tests below work the same way, with W also meeting a
        // demand for D.
        if (!druck.empty() && !in(erstes(s[7]), druck == "H" ? "H" : druck == "P" ? "PH" : "NPH")) return;
        if (!feuchte.empty() && !in(erstes(s[8]), feuchte == "W" ? "W" : "DW")) return;
        if (!russ.empty() && !in(erstes(s[10]), russ == "G" ? "SG" : "OSG")) return;
        // The approval number may stand in column 12 or in column 15; both are searched.
        if (!z.empty() && P_SuchText(s[11] + "," + s[14]).find(z) == std::string::npos) return;
        if (hersteller != letzterHersteller) {
            herstellerName = f_SchoHerstellerName(static_cast<std::int32_t>(hersteller));
            letzterHersteller = hersteller;
        }
        ++anzahl;
        // Joins the classes into one designation, such as "T400 N1 W 2 G50" from the columns 7 to
        // 11. The first part is left out if the temperature column holds no more than one
        // character.
        const std::string bezeichnung =
            f_Verkette({s[6].size() > 1 ? "T" + s[6].substr(1) : std::string(), " ", s[7], " ", s[8], " ", s[9], " ", s[10]});
        // Name and maker whole: the list sizes its columns to what they hold, so the cuts that
        // made them fit fixed columns would only hide the end ("gedämm", "Abgastech").
        const std::string name = f_Verkette({s[3], " - ", s[4], " - ", s[5]});
        // Entries of one or two characters, such as a dash, count as no approval number.
        // P_SchoSucheInfo then receives an empty field and can show its standard text.
        const std::string zulassung1 = s[11].size() < 3 ? std::string() : s[11];
        const std::string zulassung4 = s[14].size() < 3 ? std::string() : s[14];
        // A search by approval number shows that number in the row in place of the designation,
        // which still goes along as the last field for the info window. The eight fields after the
        // empty one must keep the order in which P_SchoSucheInfo and SchoLinks read them.
        AuswahlListe.Add(std::to_string(anzahl) + ";;00;" + f_SKatSchluessel(static_cast<std::int32_t>(kategorie)) + ";" +
                         f_DruckSchluessel(s[7]) + ";" + f_FeuchteKorrosionsSchluessel(s[9], s[8]) + ";" + name + ";" +
                         (z.empty() ? bezeichnung : zulassung1) + ";" + herstellerName + ";;" + s[1] + ";" +
                         std::to_string(hersteller) + ";" + s[2] + ";" + zulassung1 + ";" + s[12] + ";" + s[13] + ";" +
                         zulassung4 + ";" + bezeichnung);
        Fortschritt(anzahl, gemeldet, 1826, t);
    });
    return Abschliessen(anzahl);
}

} // namespace ofenix

// ---- pages ------------------------------------------------------------------------------

namespace ofenix {

namespace {

constexpr std::int32_t Groesste = 2147483647;
// The chosen match's category, manufacturer and type number.
TAuswahl WerzErgebnis{'L', 0, 0, ""}, SchoErgebnis{'L', 0, 0, ""};
// Index 1 is the category, 2 the manufacturer and 3 the type number, the order in which both
// searches write them into a row.
rtl::Array<TAuswahl, 1, 3> WerzLinks{}, SchoLinks{};

// Marks the lists for refilling without rebuilding the page; the criteria fields use it as their
// change callback. The clear buttons call Neuaufbau instead, which also rebuilds at once so that
// the emptied field becomes visible.
void Neu() {
    ListenNeuFuellen = true;
}

void Neuaufbau() {
    ListenNeuFuellen = true;
    P_SeiteAktualisieren(false, nullptr);
}

std::string Einzahl(int n) {
    return f_TextEinzahl(Tst[n]);
}

// The clear button of a criterion on its row, visible while it is set.
void LoeschKnopf(TzqForm* form, std::int32_t zeile, bool gesetzt, const TRueckruf& loeschen) {
    // Right of the criteria fields, which are 20 columns wide so that a long kind reads whole.
    P_SetzeButton(form, zeile, 480, "Aw_Loe", Einzahl(1227), loeschen, 0, 0, 0, gesetzt, 0, false, 19, 19);
}

void SucheStarten() {
    ListenNeuFuellen = true;
    // Takes over what is still being typed before the page is rebuilt. The search runs during that
    // rebuild and reads UserCfg, so in the other order it would miss the last input.
    P_FeldUebernehmen(false);
    P_SeiteAktualisieren(false, nullptr);
}

// A criterion not set shows nothing where its list has no line that names that state: the
// list's "?" for an unknown number would read as a criterion the user set.
void UngesetztOhneText(TzqForm* form, TAuswahl& wert) {
    // Works on the field placed last, so it has to be called directly after the field for wert is
    // created. The comparison of the field's data with wert guards against touching a different
    // field.
    if (!form || wert.Nr != -1 || form->Felder.Benutzt < 1) return;
    TMV* feld = form->Felder[form->Felder.Benutzt];
    if (!feld || !(feld->Daten == TWertRef(&wert)) || wert.Text != "?") return;
    wert.Text.clear();
    feld->TextSetzen("");
}

void Abstand(std::int32_t& zeile, int pixel) {
    zeile += pixel;
}

TVerknuepfungen Links(rtl::Array<TAuswahl, 1, 3>& l) {
    // The returned object refers to these arrays through a span, so they must outlive the call and
    // are static. Each catalogue has its own array, which keeps one page from redirecting the
    // links of the other.
    static std::array<TWertRef, 3> werz, scho;
    std::array<TWertRef, 3>& a = &l == &WerzLinks ? werz : scho;
    a = {&l[1], &l[2], &l[3]};
    return TVerknuepfungen(std::span<const TWertRef>(a));
}

// Keeps lower and upper limit in order by moving the limit the user did not touch. With 10 to 20
// set, a new lower limit of 30 gives 30 to 30, and a new upper limit of 5 gives 5 to 5. An
// undefined input counts as 0, so emptying the upper limit clears the lower one too.
void ZahlPaarGeaendert(TRealWert& unten, TRealWert& oben, bool untenGeaendert) {
    TRealWert& geaendert = untenGeaendert ? unten : oben;
    if (f_Undefiniert(geaendert.Wert)) geaendert.Wert = 0;
    if (oben.Wert < unten.Wert) (untenGeaendert ? oben : unten).Wert = geaendert.Wert;
    Neu();
}

} // namespace

void P_WerzSucheSeite(TzqForm* form) {
    TUserCfg& u = UserCfg;
    std::int32_t knoepfe = 16;
    P_SeitenRahmen(form, -1, -1, 72, 29, knoepfe, true);
    const std::int32_t spalte = knoepfe;
    AenderungMelden = false;
    SeitenTitel = f_TextMehrzahl(Tst[2245]);
    // The negative number reloads the manufacturer cache, so each build of the page starts from
    // the current list.
    f_WerzHerstellerName(-1);
    std::int32_t zeile = f_ZeilenHoehe();
    auto leer = [](TAuswahl& a) {
        if (a.Nr == -1) a.Text.clear();
    };
    // An unset choice must not keep an old text, so the texts are emptied before the fields are
    // built from them.
    for (TAuswahl* a : {&u.WerzSuchKategorie, &u.WerzSuchHersteller, &u.WerzSuchBrennstoff, &u.WerzSuchJahr}) leer(*a);

    LoeschKnopf(form, zeile, u.WerzSuchKategorie.Nr >= 0, [] { UserCfg.WerzSuchKategorie = {'A', 0, -1, ""}; Neuaufbau(); });
    P_AuswahlFeld(form, zeile, spalte, "N.20", Tst[1040], &u.WerzSuchKategorie, -1, Groesste, {6900}, {6010},
                  [] {
                      TUserCfg& c = UserCfg;
                      // A fuel the new category does not burn is dropped.
                      if (c.WerzSuchBrennstoff.Nr >= 0 &&
                          !f_BrennstoffZulaessig(c.WerzSuchKategorie.Nr, c.WerzSuchBrennstoff.Nr))
                          c.WerzSuchBrennstoff.Nr = -1;
                      Neu();
                  },
                  {}, {}, "", "", 0, "", true, {}, 0, false);
    UngesetztOhneText(form, u.WerzSuchKategorie);
    Abstand(zeile, 4);
    LoeschKnopf(form, zeile, u.WerzSuchHersteller.Nr >= 0, [] { UserCfg.WerzSuchHersteller = {'A', 0, -1, ""}; Neuaufbau(); });
    P_AuswahlFeld(form, zeile, spalte, "N.20", Tst[929], &u.WerzSuchHersteller, -1, Groesste, {6901}, {299999}, Neu,
                  {}, {}, "", "", 0, "", true, {}, 0, false);
    Abstand(zeile, 4);
    u.WerzSuchFabrikat.Text = rtl::Trim(u.WerzSuchFabrikat.Text);
    LoeschKnopf(form, zeile, !u.WerzSuchFabrikat.Text.empty(), [] { UserCfg.WerzSuchFabrikat.Text.clear(); Neuaufbau(); });
    P_TextFeld(form, zeile, spalte, "N.20", Tst[2042], &u.WerzSuchFabrikat, {6902}, Neu, {}, {}, "", "", 0, true, 0);
    Abstand(zeile, 4);
    LoeschKnopf(form, zeile, u.WerzSuchBrennstoff.Nr >= 0, [] { UserCfg.WerzSuchBrennstoff = {'A', 0, -1, ""}; Neuaufbau(); });
    P_AuswahlFeld(form, zeile, spalte, "N.20", f_WaermeerzeugerWort(1), &u.WerzSuchBrennstoff, -1, Groesste, {6903},
                  {6050}, Neu, {}, {}, "", "", 0, "", true, {}, 0, false);
    UngesetztOhneText(form, u.WerzSuchBrennstoff);
    Abstand(zeile, 4);
    LoeschKnopf(form, zeile, u.WerzSuchJahr.Nr >= 0, [] { UserCfg.WerzSuchJahr = {'A', 0, -1, ""}; Neuaufbau(); });
    P_AuswahlFeld(form, zeile, spalte, "N.20", Tst[1024], &u.WerzSuchJahr, -1, 9999, {6906}, {6906}, Neu, {}, {}, "",
                  "", 0, "", true, {}, 0, false);
    UngesetztOhneText(form, u.WerzSuchJahr);
    P_Trennlinie(form, zeile, spalte, true);

    // Each field moves its row variable downwards. The row is remembered so that the upper limit
    // can be placed beside the lower one, eight columns to the right.
    const std::int32_t paarZeile = zeile;
    LoeschKnopf(form, zeile, u.WerzSuchQNUG.Wert > 0 || u.WerzSuchQNOG.Wert > 0, [] {
        UserCfg.WerzSuchQNUG.Wert = UserCfg.WerzSuchQNOG.Wert = 0;
        Neuaufbau();
    });
    P_ZahlFeld2(form, zeile, spalte, "N.R.0", Tst[1417], &u.WerzSuchQNUG, &u.WerzSuchQNOG, 0, 1000, 0, 1000000, {6904},
                {6210}, [] { ZahlPaarGeaendert(UserCfg.WerzSuchQNUG, UserCfg.WerzSuchQNOG, true); }, {}, {}, "", "", 0,
                "", true, {}, 0);
    std::int32_t z2 = paarZeile;
    // The same pair with the roles exchanged: the upper limit is the edited value, the lower one
    // its partner, and the callback reports that the upper limit changed.
    P_ZahlFeld2(form, z2, spalte + 8, "6.R.E", f_TstText411Klein(), &u.WerzSuchQNOG, &u.WerzSuchQNUG, 0, 1000, 0,
                1000000, {6904}, {6210}, [] { ZahlPaarGeaendert(UserCfg.WerzSuchQNUG, UserCfg.WerzSuchQNOG, false); },
                {}, {}, "", "", 0, "", true, {}, 0);
    Abstand(zeile, 4);
    const std::int32_t dZeile = zeile;
    LoeschKnopf(form, zeile, u.WerzSuchDUG.Wert > 0 || u.WerzSuchDOG.Wert > 0, [] {
        UserCfg.WerzSuchDUG.Wert = UserCfg.WerzSuchDOG.Wert = 0;
        Neuaufbau();
    });
    P_ZahlFeld2(form, zeile, spalte, "N.R.0", Tst[57], &u.WerzSuchDUG, &u.WerzSuchDOG, 0, 1, 0, 10, {6908}, {90001},
                [] { ZahlPaarGeaendert(UserCfg.WerzSuchDUG, UserCfg.WerzSuchDOG, true); }, {}, {}, "", "", 0, "", true,
                {}, 0);
    z2 = dZeile;
    P_ZahlFeld2(form, z2, spalte + 8, "6.R.E", f_TstText411Klein(), &u.WerzSuchDOG, &u.WerzSuchDUG, 0, 1, 0, 10,
                {6908}, {90001}, [] { ZahlPaarGeaendert(UserCfg.WerzSuchDUG, UserCfg.WerzSuchDOG, false); }, {}, {},
                "", "", 0, "", true, {}, 0);
    P_Trennlinie(form, zeile, spalte, true);

    zeile -= 6;
    P_ButtonFeld(form, zeile, spalte, 27, "N.P26", Tst[2245], {9}, SucheStarten, 0, "SB_Search", "", true, 0);
    const std::int32_t hoehe = f_RestHoehe(form ? form->InnenHoehe : 0, zeile, 1.5);
    // The result list takes the remaining height and ties the search together: P_WerzSuche fills
    // it, P_WerzSucheInfo follows the highlighted row and P_WerzSucheUebernehmen runs for the
    // chosen one. Links delivers the three numbers of that row into WerzLinks.
    P_ListenFeld(form, zeile, spalte, hoehe, "N.X", Tst[2209], &WerzErgebnis, {6910}, {-1}, P_WerzSucheUebernehmen,
                 [] { P_WerzSuche(); }, {}, "", "", 0, P_WerzSucheInfo, "", true, Links(WerzLinks), 0, 0, 0);
}

void P_SchoSucheSeite(TzqForm* form) {
    TUserCfg& u = UserCfg;
    u.SchoSuchKorr = {'A', 0, -1, ""};
    std::int32_t knoepfe = 16;
    P_SeitenRahmen(form, -1, -1, 72, 29, knoepfe, true);
    const std::int32_t spalte = knoepfe;
    AenderungMelden = false;
    SeitenTitel = f_TextMehrzahl(Tst[1826]);
    f_SchoHerstellerName(-1);
    std::int32_t zeile = f_ZeilenHoehe();
    auto klasse = [](int a, int b) { return Einzahl(a) + " " + Einzahl(b); };
    // Places one criterion with its clear button and moves zeile on for the next. The button's
    // callback runs long after this function has returned and keeps a reference to wert, so pass
    // members of the global UserCfg here, not local variables.
    auto auswahl = [&](TAuswahl& wert, const std::string& titel, std::int32_t liste, std::int32_t hilfe) {
        if (wert.Nr == -1) wert.Text.clear();
        LoeschKnopf(form, zeile, wert.Nr >= 0, [&wert] {
            wert = {'A', 0, -1, ""};
            Neuaufbau();
        });
        P_AuswahlFeld(form, zeile, spalte, "N.20", titel, &wert, -1, Groesste, {hilfe}, {liste}, Neu, {}, {}, "", "",
                      0, "", true, {}, 0, false);
        UngesetztOhneText(form, wert);
        Abstand(zeile, 4);
    };
    auswahl(u.SchoSuchKategorie, Tst[1040], 8014, 6920);
    auswahl(u.SchoSuchHersteller, Tst[929], 199999, 6921);
    u.SchoSuchFabrikat.Text = rtl::Trim(u.SchoSuchFabrikat.Text);
    LoeschKnopf(form, zeile, !u.SchoSuchFabrikat.Text.empty(), [] { UserCfg.SchoSuchFabrikat.Text.clear(); Neuaufbau(); });
    P_TextFeld(form, zeile, spalte, "N.20", Tst[2042], &u.SchoSuchFabrikat, {6922}, Neu, {}, {}, "", "", 0, true, 0);
    Abstand(zeile, 4);
    // 273 K is the cleared state of this criterion, matching P_SchoSuche, which subtracts 273 and
    // ignores a result of 0.
    LoeschKnopf(form, zeile, u.SchoSuchT.Wert > 273, [] { UserCfg.SchoSuchT.Wert = 273; Neuaufbau(); });
    P_ZahlFeld(form, zeile, spalte, "N.R.E", klasse(1997, 1311), &u.SchoSuchT, 0, 1000, 0, 1000, {6923}, {8150},
               [] {
                   if (f_Undefiniert(UserCfg.SchoSuchT.Wert)) UserCfg.SchoSuchT.Wert = 273;
                   Neu();
               },
               {}, {}, "", "", 0, "", true, {}, 0, false);
    Abstand(zeile, 4);
    auswahl(u.SchoSuchNPH, klasse(578, 1311), 6923, 6923);
    auswahl(u.SchoSuchDW, klasse(1109, 1311), 6924, 6924);
    auswahl(u.SchoSuchSO, klasse(1773, 1311), 6926, 6926);
    // For the approval number the text alone is the criterion. The number is held at 0 so that it
    // does not count as unset, and the clear button goes by the text.
    u.SchoSuchZulassung.Nr = 0;
    LoeschKnopf(form, zeile, !u.SchoSuchZulassung.Text.empty(), [] { UserCfg.SchoSuchZulassung = {'A', 0, 0, ""}; Neuaufbau(); });
    P_AuswahlFeld(form, zeile, spalte, "N.20", Tst[2339], &u.SchoSuchZulassung, -1, Groesste, {6928}, {8992}, Neu, {},
                  {}, "", "", 0, "", true, {}, 0, false);
    Abstand(zeile, 4);
    P_Trennlinie(form, zeile, spalte, true);

    zeile -= 6;
    // Both buttons share a row, so the second gets its own copy of the row position. Further down
    // the larger of the two end positions decides where the list begins, which keeps it clear of
    // the taller part.
    std::int32_t knopfZeile = zeile;
    P_ButtonFeld(form, zeile, spalte, 27, "N.P26", Tst[1826], {9}, SucheStarten, 0, "SB_Search", "", true, 0);
    P_ButtonFeld(form, knopfZeile, spalte + 4, 27, "0.P26", Tst[214], {9}, P_SchoSuchKriterienAusWerz, 0, "SB_Ab_Wer", "",
                 true, 0);
    std::int32_t textZeile = knopfZeile + 9;
    P_Text(form, textZeile, spalte + 7, Einzahl(214), true, 0);
    zeile = std::max(zeile, textZeile) + 14;
    const std::int32_t hoehe = f_RestHoehe(form ? form->InnenHoehe : 0, zeile, 1.5);
    P_ListenFeld(form, zeile, spalte, hoehe, "N.X", Tst[2210], &SchoErgebnis, {6930}, {-1}, P_SchoSucheUebernehmen,
                 [] { P_SchoSuche(); }, {}, "", "", 0, P_SchoSucheInfo, "", true, Links(SchoLinks), 0, 0, 0);
}

void P_WerzSucheUebernehmen() {
    // Nothing is taken over for the row of an empty result.
    if (WerzErgebnis.Nr <= 0) return;
    const int w = AktWerzNr >= 1 && AktWerzNr <= 30 ? AktWerzNr : 1;
    TWerzE& werz = EDaten->WerzE[w];
    const std::string elemente = EDaten->E2B.WerzES[w].Text;
    // The first character of the element text stands for the first element using this appliance;
    // the page is opened on that element. With no element assigned, -1 is passed.
    const int element = elemente.empty() ? -1 : f_ZeichenZahl(elemente[0]);
    const std::int32_t k = WerzLinks[1].Nr, h = WerzLinks[2].Nr, t = WerzLinks[3].Nr;
    P_ZeigeSeite(58, false, true, nullptr, 0, element, -1, -1);
    // The manufacturer list setting is changed just for the two assignments below and then put
    // back. This happens only while bit 1 of the manufacturer's status is clear; the filter is
    // opened as well in that case, so that its kind does not exclude the match.
    const std::int32_t liste = UserCfg.WerzHerListe.Nr;
    if (!(werz.Hersteller.Status & 1)) {
        UserCfg.WerzHerListe.Nr = 2;
        UserCfg.WerzFilter.Art.Nr = -1;
        UserCfg.WerzFilter.NurLieferbare.Wert = 1;
    }
    f_AuswahlWertSetzen(&werz.KategorieVorwahl, 58, false, k);
    f_AuswahlWertSetzen(&werz.Hersteller, 58, false, h);
    UserCfg.WerzHerListe.Nr = liste;
    // The refresh must come between manufacturer and type, so that the page is rebuilt for the new
    // manufacturer before a type number is set.
    P_SeiteAktualisieren(false, &werz.Typ);
    // The flag is false for the two assignments above and true here, unless the program reports
    // itself as the Varo version. The service may be unset, so it is tested before the call.
    f_AuswahlWertSetzen(&werz.Typ, 58, !(CommonServices().IstVaroVersion && CommonServices().IstVaroVersion()), t);
}

void P_SchoSucheUebernehmen() {
    if (SchoErgebnis.Nr <= 0) return;
    // If the shell names a first manufacturer for 'S', the match is not taken over and the page
    // stays as it is.
    if (ShellServices().HerstellerIdErste && ShellServices().HerstellerIdErste('S') > 0) return;
    const int s = AktAbs >= 1 && AktAbs <= 33 ? AktAbs : 1;
    TAKManE& abschnitt = EDaten->AKManE[s];
    P_ZeigeSeite(97, false, true, nullptr, 0, f_ErstesElementSMan(s), -1, -1);
    const std::int32_t liste = UserCfg.SchoHerListe.Nr;
    if (!(abschnitt.Hersteller.Status & 1)) UserCfg.SchoHerListe.Nr = 2;
    // The catalogue's category number is not the one stored in the project; f_SKatCode converts
    // it. Manufacturer and type number are used as they are.
    f_AuswahlWertSetzen(&abschnitt.Kategorie, 97, false, f_SKatCode(SchoLinks[1].Nr));
    f_AuswahlWertSetzen(&abschnitt.Hersteller, 97, false, SchoLinks[2].Nr);
    // Two refreshes are needed here: the first runs with the temporary list setting still in
    // place, the second after the user's setting is back and with the type field as its target.
    P_SeiteAktualisieren(false, nullptr);
    UserCfg.SchoHerListe.Nr = liste;
    P_SeiteAktualisieren(false, &abschnitt.Typ);
    f_AuswahlWertSetzen(&abschnitt.Typ, 97, !(CommonServices().IstVaroVersion && CommonServices().IstVaroVersion()),
                        SchoLinks[3].Nr);
}

// Derives the flue criteria from the project's appliances, taking the most demanding value over
// all of them. With no appliance the starting values remain: 273 K, which is no temperature
// criterion, pressure class 1 and soot class 1.
void P_SchoSuchKriterienAusWerz() {
    double temperatur = 273;
    int druck = 10, russ = 1;
    for (int w = 1; w <= EDaten->E2B.WerzEN && w <= 30; ++w) {
        // The automatic flue-gas values are stored only once worked out (the appliance's
        // pages and the calculation do so); a project whose appliance pages were never
        // opened still holds the placeholder 273 K.
        P_WerzAbgasWerteAbleiten(w);
        const double tw = EDaten->WerzE[w].TW[2].Wert;
        // Undefined temperatures are skipped and fractions cut off: 433.7 K raises the demand to
        // 433, and a second appliance with 353 K leaves it there.
        if (!f_Undefiniert(tw)) temperatur = std::max(temperatur, std::trunc(tw));
        druck = std::max(druck, f_DruckklasseAusWerz(w));
        // Solid fuels ask for soot-fire resistance.
        russ = std::max(russ, f_BrennstoffGruppe(w) == 3 ? 3 : 1);
    }
    UserCfg.SchoSuchT.Wert = temperatur;
    // The pressure class is held in tens while the selection counts in ones, so 10 becomes choice
    // 1. The moisture criterion is cleared, as nothing is derived for it; category, manufacturer,
    // name and approval number keep what the user set.
    UserCfg.SchoSuchNPH.Nr = druck / 10;
    UserCfg.SchoSuchDW.Nr = -1;
    UserCfg.SchoSuchSO.Nr = russ;
    Neuaufbau();
}

// Ties the two page builders to their page numbers; page 77 is the heat generator search and page
// 104 the flue search.
void P_KatalogSucheSeitenRegistrieren() {
    P_SeitenAufbauRegistrieren(77, P_WerzSucheSeite);
    P_SeitenAufbauRegistrieren(104, P_SchoSucheSeite);
}

// Drops results and cached names so that nothing carries over into a fresh start. The search
// criteria are not touched, since they belong to UserCfg.
void P_KatalogSucheZuruecksetzen() {
    WerzHersteller.clear();
    SchoHersteller.clear();
    WerzErgebnis = TAuswahl{'L', 0, 0, ""};
    SchoErgebnis = TAuswahl{'L', 0, 0, ""};
    rtl::Renew(WerzLinks);
    rtl::Renew(SchoLinks);
}

} // namespace ofenix
