/*
 * Finds the selection lines behind list numbers, turns a stored choice into its text and keeps the
 * current list that other code works on. Lines come from `Katalog`, found through `Index`, or from
 * a data file's record; JedeListenZeile hides the difference. P_KatalogZeileLesen splits a line
 * into a TAuswRec and P_AuswahlRecText joins its text parts. `AuswahlListe` and `AuswRec` are
 * shared: P_AuswahlListeLaden replaces the first, and the two lookups by value overwrite both. The
 * catalogue must be filled before its lists yield lines.
 */
#include "ui/data/selection_lists.h"

#include "calc/calc_services.h"
#include "common/code_maps.h"
#include "common/common_services.h"
#include "common/data_file_format.h"
#include "common/data_files.h"
#include "common/folders.h"
#include "common/numbers.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_cleaning.h"
#include "common/text_helpers.h"
#include "common/text_preparation.h"
#include "common/text_table.h"
#include "common/undefined.h"
#include "model/element_assignment.h"
#include "model/element_numbering.h"
#include "model/model_services.h"
#include "model/project_record.h"
#include "model/shell_services.h"
#include "model/user_config.h"
#include "platform/rtl/strings.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

namespace ofenix {

rtl::TStringList Katalog;
rtl::TStringList AuswahlListe;
// Scratch record of the lookups by value; its content lasts until the next successful one.
TAuswRec AuswRec;

namespace {

// The data file number whose lists are read from `Katalog` in memory instead of from a record on
// file.
constexpr int KatalogDatei = 12;

// Where each list's block lies in `Katalog`: the lines after its head line. Rebuilt when
// the catalogue's line count changed since, so a catalogue filled by hand is found too.
struct TKatalogIndex {
    std::unordered_map<std::int32_t, std::pair<int, int>> Bloecke; // first line, end
    // -1 can't equal a line count, so the first lookup builds the index even for an empty
    // catalogue.
    int Zeilen = -1;
};
TKatalogIndex Index;

// The list number of a head line "#;" number ...; false for any other line.
bool KopfNummer(std::string_view zeile, std::int32_t& nummer) {
    if (zeile.empty() || zeile.front() != '#') return false;
    const std::size_t a = zeile.find(';');
    if (a == std::string_view::npos) return false;
    std::string_view rest = zeile.substr(a + 1);
    rest = rest.substr(0, rest.find(';'));
    const std::string feld = rtl::Trim(rest);
    if (!f_IstGanzzahl(feld)) return false;
    nummer = f_LiesGanzzahl(feld);
    return true;
}

void IndexAufbauen() {
    Index.Bloecke.clear();
    const int n = Katalog.Count();
    for (int i = 0; i < n;) {
        std::int32_t nummer = 0;
        if (!KopfNummer(Katalog.Strings(i), nummer)) {
            ++i;
            continue;
        }
        int ende = i + 1;
        while (ende < n && (Katalog.Strings(ende).empty() || Katalog.Strings(ende).front() != '#'))
            ++ende;
        Index.Bloecke.emplace(nummer, std::make_pair(i + 1, ende)); // the first block of a number wins
        i = ende;
    }
    Index.Zeilen = n;
}

// The pointer leads into `Index` and is good only until the index is next rebuilt, so use it at
// once and don't keep it across a change of `Katalog`. nullptr means the list has no head line.
const std::pair<int, int>* KatalogBlock(std::int32_t liste) {
    if (Index.Zeilen != Katalog.Count()) IndexAufbauen();
    const auto it = Index.Bloecke.find(liste);
    return it == Index.Bloecke.end() ? nullptr : &it->second;
}

// Every selection line of a list, in order: from the catalogue (without the leading ";") or
// from the record of its data file (unscrambled). With festeZeilen a data-file list other
// than 90000..99999 starts with the delete, the other and the separator line.
template <typename F> void JedeListenZeile(std::int32_t liste, bool festeZeilen, F&& f) {
    // The callback has no way to stop the walk; callers that want one line set a flag and ignore
    // the rest. It must not change `Katalog`, since the block's line numbers and the view it gets
    // refer to it.
    const int datei = f_DatenDateiNummer(liste);
    if (datei == KatalogDatei) {
        const auto* block = KatalogBlock(liste);
        if (!block) return;
        for (int i = block->first; i < block->second; ++i) {
            const std::string& zeile = Katalog.Strings(i);
            if (!zeile.empty() && zeile.front() == ';') f(std::string_view(zeile).substr(1));
        }
        return;
    }
    std::string satz;
    if (!f_DatenSatzLesen(datei, liste, satz)) return;
    // The fixed lines follow a successful read, so a list without a record yields nothing at all
    // rather than three lines with no choices. Catalogue lists returned above and don't get them.
    if (festeZeilen && (liste < 90000 || liste > 99999)) {
        f(std::string_view(ListenzeileLoeschen));
        f(std::string_view(ListenzeileAndere));
        f(std::string_view(ListenzeileTrenner));
    }
    // One buffer serves the whole record, so a view handed to the callback is overwritten by the
    // next line. Whoever needs the line later has to copy it.
    std::string zeile;
    P_JedeTextzeile(satz, [&](std::string_view gespeichert) {
        zeile.assign(gespeichert);
        P_Entschleiern(zeile);
        f(std::string_view(zeile));
    });
}

// Without a ";" the find gives npos and the whole line is field 1.
std::string_view Feld1(std::string_view zeile) {
    return zeile.substr(0, zeile.find(';'));
}

// The number of field 1 (f_TextZahl), undefined for an empty line.
double ZeilenNummer(std::string_view zeile) {
    if (zeile.empty()) return Undefiniert;
    return f_TextZahl(Feld1(zeile));
}

// Field n (from 1) of a line, empty when the line is shorter.
std::string_view FeldN(std::string_view zeile, int n) {
    // For n = 3 the line "a;b;c;d" loses "a;" and "b;", and the cut below returns "c". The result
    // is a view into the caller's line and must not outlive it.
    for (int k = 1; k < n; ++k) {
        const std::size_t p = zeile.find(';');
        if (p == std::string_view::npos) return {};
        zeile.remove_prefix(p + 1);
    }
    return zeile.substr(0, zeile.find(';'));
}

// The "^" characters go last, so those brought in by the steps before are removed too.
void Aufloesen(std::string& text, bool dachEntfernen) {
    P_TextAufbereiten(text, 1);
    P_MarkupEntfernen(text);
    P_BegriffeEinsetzen(text);
    if (dachEntfernen) std::erase(text, '^');
}

// The text part cut before its first "«".
std::string BisGuillemet(const std::string& teil) {
    // 0xAB is "«" in the single-byte Windows character set; in UTF-8 text this byte would not mark
    // it. A part without it comes back whole.
    return teil.substr(0, teil.find('\xAB'));
}

// The value of the user's language block wins over English, English over German.
int SprachRang(int sprache, int benutzer) {
    // The lower rank wins. For user language 3, German ranks 2, English 1 and language 3 ranks 0,
    // while language 4 gets -1 and is never chosen. For an English user the first test already
    // gives English 0.
    if (sprache == benutzer) return 0;
    if (sprache == 2) return 1;
    if (sprache == 1) return 2;
    return -1;
}

} // namespace

bool f_KatalogLaden() {
    return f_KatalogLaden(f_ProgrammPfad("ofe_AWL.TX$"));
}

// `Index` is reset with the lines. Its line count alone would not reveal a refill that happens to
// have as many lines as before.
void P_KatalogLeeren() {
    Katalog.Clear();
    Index = TKatalogIndex{};
}

// Works in two passes: the first picks the best block for each list number by language, the second
// copies the picked blocks into `Katalog`. The old catalogue is cleared before the file is read,
// so a failed load leaves it empty.
bool f_KatalogLaden(const std::string& datei) {
    P_KatalogLeeren();
    rtl::TStringList zeilen;
    if (!f_TextDateiLaden(datei, &zeilen, true, false, false)) return false;

    struct TBlock {
        int Kopf = -1; // line of the chosen block's head in `zeilen`
        // One worse than the lowest rank SprachRang gives, so the first block in a usable language
        // is taken.
        int Rang = 3;
    };
    // The map has no order of its own; this keeps the list numbers in the order of their first
    // heads in the file.
    std::vector<std::int32_t> reihenfolge;
    std::unordered_map<std::int32_t, TBlock> gewaehlt;
    const int benutzer = CommonServices().SprachNummer();
    for (int i = 0; i < zeilen.Count(); ++i) {
        const std::string& zeile = zeilen.Strings(i);
        std::int32_t nummer = 0;
        if (!KopfNummer(zeile, nummer)) continue;
        // A head without a known language code counts as German.
        const std::string code = rtl::Trim(FeldN(zeile, 3));
        int sprache = code.empty() ? 1 : f_SprachIndex(code);
        if (sprache == 0) sprache = 1;
        const int rang = SprachRang(sprache, benutzer);
        auto [it, neu] = gewaehlt.try_emplace(nummer);
        if (neu) reihenfolge.push_back(nummer);
        // Strictly smaller, so of two blocks with the same number and rank the earlier one stays.
        if (rang >= 0 && rang < it->second.Rang) it->second = {i, rang};
    }
    for (std::int32_t nummer : reihenfolge) {
        const TBlock& b = gewaehlt[nummer];
        // The number occurred only in languages that are neither the user's nor English nor
        // German; the list is left out.
        if (b.Kopf < 0) continue;
        // The head is written anew without its language code, in the form KopfNummer reads when
        // the index is built.
        Katalog.Add("#;" + std::to_string(nummer));
        for (int i = b.Kopf + 1; i < zeilen.Count(); ++i) {
            const std::string& zeile = zeilen.Strings(i);
            if (!zeile.empty() && zeile.front() == '#') break;
            if (!zeile.empty() && zeile.front() == ';') Katalog.Add(zeile);
        }
    }
    IndexAufbauen();
    return true;
}

// Gives a block as one text, lines ended by CR LF and without their leading ";". A block that
// exists but holds no selection line returns false, just like a missing one.
bool f_KatalogBlockLesen(std::int32_t liste, std::string& text) {
    text.clear();
    const auto* block = KatalogBlock(liste);
    if (!block) return false;
    for (int i = block->first; i < block->second; ++i) {
        const std::string& zeile = Katalog.Strings(i);
        if (zeile.empty() || zeile.front() != ';') continue;
        text.append(zeile, 1);
        text += "\r\n";
    }
    return !text.empty();
}

// Cuts the mark off the text and returns it: "<abc" becomes "abc" with '<'. 'X' stands for no
// mark, and P_AuswahlTextZusammensetzen leaves such a part out of the joined text.
char f_TextMarke(std::string& teil) {
    if (!teil.empty() && (teil.front() == '<' || teil.front() == '>')) {
        const char marke = teil.front();
        teil.erase(0, 1);
        return marke;
    }
    return 'X';
}

// Splits off the first ten fields and keeps what follows in `Rest`. An empty line or one without a
// number gives a record whose Wert is undefined and whose other fields are at their defaults, so
// callers test Wert first.
void P_KatalogZeileLesen(std::string_view zeile, std::int32_t liste, bool aufloesen, TAuswRec& rec) {
    rec = TAuswRec{};
    rec.Wert = Undefiniert;
    if (zeile.empty()) return;
    std::string rest(zeile);
    std::string feld[10];
    for (std::string& f : feld)
        P_SchneideFeldAb(rest, ";", f);
    const double wert = f_TextZahl(feld[0]);
    if (f_Undefiniert(wert)) return;
    // Only the three texts and the info, fields 7 to 10, are unmasked. This comes after the split,
    // so a ";" that unmasking might bring in can't shift the fields.
    for (int i = 6; i <= 9; ++i)
        P_AuswahlTextDemaskieren(feld[i]);

    rec.Wert = wert;
    rec.Code = feld[1];
    rec.Klasse = feld[2];
    rec.Bild1 = rtl::AnsiUpperCase(feld[3]);
    rec.Bild2 = rtl::AnsiUpperCase(feld[4]);
    rec.Bild3 = rtl::AnsiUpperCase(feld[5]);
    rec.Text1 = f_TextEinzahl(feld[6]);
    rec.Text2 = f_TextEinzahl(feld[7]);
    rec.Text3 = f_TextEinzahl(feld[8]);
    rec.Marke2 = f_TextMarke(rec.Text2);
    rec.Marke3 = f_TextMarke(rec.Text3);
    rec.Info = rtl::Trim(feld[9]);

    // In these lists the user's filter can swap the third text for another column of the line.
    // Marke3 was taken from field 9 before and still decides how the new text is joined. Callers
    // that pass list 0 skip this step.
    if (liste >= 100001 && liste <= 199999 && wert > 0) {
        const int art = f_AKArt2(AuswahlDienste().AktuellerAbschnitt());
        const TFilter& filter = art == 1   ? UserCfg.AKFilter[1]
                                : art == 2 ? UserCfg.AKFilter[2]
                                           : UserCfg.WerzFilter;
        if (filter.TypCol3.Nr == 2) {
            // Field 52 counts from the start of the line; 10 fields are taken off already.
            const std::string_view spalte = FeldN(rest, 42);
            rec.Text3 = spalte.size() < 2 ? std::string() : std::string(spalte);
        }
    }
    if (aufloesen) {
        Aufloesen(rec.Text1, true);
        Aufloesen(rec.Text2, true);
        Aufloesen(rec.Text3, true);
        Aufloesen(rec.Info, false);
    }
    rec.Rest = std::move(rest);
}

bool f_IstSonderwertLeer(char art, double x) {
    if (art == 'R') return x == -999992;
    return (art == 'A' || art == 'L') && f_Gleich(x, -2);
}

bool f_IstSonderwertAndere(char art, double x) {
    if (art == 'R') return x == -999993;
    return (art == 'A' || art == 'L') && f_Gleich(x, -3);
}

// Works from the end and stops at the first ordinary line, so "5;x", "-3;y", "-2;z" leaves "5;x",
// while a "-2" line further up stays. The ";" in the test keeps a number such as -20 from
// matching.
void P_SonderZeilenEntfernen(rtl::TStringList& liste) {
    while (liste.Count() > 0) {
        const std::string& z = liste.Strings(liste.Count() - 1);
        if (!(z.starts_with("-2;") || z.starts_with("-3;") || z == "-2" || z == "-3")) break;
        liste.Delete(liste.Count() - 1);
    }
}

// A single space stands for an empty text.
void P_AuswahlTextDemaskieren(std::string& text) {
    if (text == " ") {
        text.clear();
        return;
    }
    // Most texts hold no mask; spare them the replacing.
    bool maske = false;
    for (std::size_t i = 0; i < text.size() && !maske; ++i) {
        if (text[i] == '[') maske = true;
        if (text[i] == '/' && i + 1 < text.size()) {
            // Clearing bit 0x20 turns a small letter into its capital, so "/s" counts like "/S".
            const char c = static_cast<char>(text[i + 1] & ~0x20);
            maske = c == 'S' || c == 'C';
        }
    }
    if (maske) text = f_CsvDemaskiert(text);
}

namespace {

// The sort key of a line: its three text fields trimmed and joined, upper case, without one
// leading "$".
std::string SortSchluessel(std::string_view zeile) {
    // The key is made from the raw line: masks and a leading "<" or ">" are not removed and take
    // part in the order.
    std::string s;
    for (int n = 7; n <= 9; ++n)
        s += rtl::Trim(FeldN(zeile, n));
    s = rtl::AnsiUpperCase(s);
    if (!s.empty() && s.front() == '$') s.erase(0, 1);
    return s;
}

int Vergleich(const std::string& a, const std::string& b) {
    const int c = a.compare(b);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

} // namespace

// Works out both keys anew at each call, which suits single comparisons; P_AuswahlListeSortieren
// applies the same rule with stored keys.
int f_AuswahlVergleich(rtl::TStringList& liste, int i, int j) {
    return Vergleich(SortSchluessel(liste.Strings(i)), SortSchluessel(liste.Strings(j)));
}

void P_AuswahlListeSortieren() {
    // The keys are worked out once; the quicksort runs over the line indexes so that equal
    // lines end up as the string list's own sort leaves them.
    const int n = AuswahlListe.Count();
    // `schluessel` stays in the original line order, and `ordnung` carries the original line
    // numbers as its objects. Keys C, A, B sort the objects to 1, 2, 0, and the lines are then
    // copied in that order.
    std::vector<std::string> schluessel;
    schluessel.reserve(static_cast<std::size_t>(n));
    rtl::TStringList ordnung;
    for (int i = 0; i < n; ++i) {
        schluessel.push_back(SortSchluessel(AuswahlListe.Strings(i)));
        ordnung.AddObject("", i);
    }
    // i and j are positions in the list being sorted and shift while it runs; the object found
    // there leads back to the right key.
    ordnung.CustomSort([&](rtl::TStringList& l, int i, int j) {
        return Vergleich(schluessel[static_cast<std::size_t>(l.Objects(i))],
                         schluessel[static_cast<std::size_t>(l.Objects(j))]);
    });
    rtl::TStringList sortiert;
    for (int i = 0; i < n; ++i)
        sortiert.Add(AuswahlListe.Strings(static_cast<int>(ordnung.Objects(i))));
    AuswahlListe = std::move(sortiert);
}

// A part joins the text only with mark '<' or '>'. The third part with '>' is the one joined part
// not cut at "«": "A", "B«C" and "D«E", both marked '>', give "A B D«E".
void P_AuswahlTextZusammensetzen(const std::string (&teile)[3], char marke2, std::string& text, char marke3) {
    text = teile[0];
    if (marke2 == '<')
        text += " " + f_ErsterKlein(BisGuillemet(teile[1]));
    else if (marke2 == '>')
        text += " " + BisGuillemet(teile[1]);
    if (marke3 == '<')
        text += " " + f_ErsterKlein(BisGuillemet(teile[2]));
    else if (marke3 == '>')
        text += " " + teile[2];
}

void P_AuswahlRecText(const TAuswRec& rec, std::string& text) {
    const std::string teile[3] = {rec.Text1, rec.Text2, rec.Text3};
    P_AuswahlTextZusammensetzen(teile, rec.Marke2, text, rec.Marke3);
}

void P_AuswahlListeLaden(std::span<const std::int32_t> listen, bool alleZeilen, std::string_view praefixe) {
    AuswahlListe.Clear();
    std::vector<std::string> vorsaetze;
    for (std::string rest(praefixe), p; !rest.empty();) {
        // The ";" put back makes a prefix match the whole first field, so "1" finds "1;..." but
        // not "10;...".
        P_SchneideFeldAb(rest, ";", p);
        vorsaetze.push_back(p + ";");
    }
    const TFilter& werzFilter = UserCfg.WerzFilter;
    // 199999 and 299999 read the lists 100000 and 200000; `angefragt` keeps the number asked for,
    // because the filters below drop zero lines for these two.
    for (const std::int32_t angefragt : listen) {
        std::int32_t liste = angefragt;
        if (liste == 299999)
            liste = 200000;
        else if (liste == 199999)
            liste = 100000;
        // Unused places in the number array are passed over here, whereas P_AuswahlTextSuchen ends
        // its search at the first number below 1.
        if (liste <= 1) continue;
        const int datei = f_DatenDateiNummer(liste);
        JedeListenZeile(liste, true, [&](std::string_view zeile) {
            if (zeile.empty() || zeile.front() == '#') return;
            if (!alleZeilen && f_LiesGanzzahl(Feld1(zeile)) <= 0) return;
            if (datei == 3 && angefragt == 199999 && Feld1(zeile) == "0") return;
            if (datei == 4 && liste == 200000) {
                if (angefragt == 299999 && zeile.front() == '0') return;
                if (rtl::StartsText("ZZ", FeldN(zeile, 7))) return;
            } else if (datei == 4 && werzFilter.Art.Nr >= 100 && werzFilter.Art.Nr <= 199) {
                // The tens digit of the filter's kind sets the direction: 112 gives 1 and keeps
                // lines whose field 14 is at most the filter value, 125 gives 2 and keeps those at
                // or above it. Other digits keep both, as does an empty field 14.
                const std::string_view f14 = FeldN(zeile, 14);
                if (!f14.empty()) {
                    const double x = f_TextZahl(f14);
                    const int zehner = werzFilter.Art.Nr / 10 % 10;
                    if (zehner == 1 && !(x <= werzFilter.RWert.Wert)) return;
                    if (zehner == 2 && !(x >= werzFilter.RWert.Wert)) return;
                }
            }
            if (!vorsaetze.empty()) {
                bool passt = false;
                for (const std::string& v : vorsaetze)
                    passt = passt || zeile.substr(0, v.size()) == v;
                if (!passt) return;
            }
            AuswahlListe.Add(zeile);
        });
    }
}

void P_AuswahlTextSuchen(const TAuswahl& wert, std::span<const std::int32_t> listen, std::string& text,
                         bool& hatAndere, bool& hatLoeschen, std::string_view /*filter*/) {
    // These numbers have no line to look up; the text stored with the value is used as it is.
    if (wert.Nr == 0 || wert.Nr == 299999 || wert.Nr == 199999) {
        text = wert.Text;
        hatAndere = false;
        hatLoeschen = true;
        return;
    }
    text = "?";
    hatAndere = hatLoeschen = false;
    // Only the line that gives the text is resolved; the others are read for their number.
    std::string treffer, unterer;
    std::int32_t unterListe = 0, letzteListe = 0;
    double unterWert = Undefiniert;
    bool gefunden = false;
    for (const std::int32_t liste : listen) {
        if (liste <= 0) break;
        letzteListe = liste;
        // The two flags report lines numbered -1 and 0 among those read before the match, or in
        // all lists searched when there is none.
        JedeListenZeile(liste, false, [&](std::string_view zeile) {
            if (gefunden || zeile.empty() || zeile.front() == '#') return;
            const double nr = ZeilenNummer(zeile);
            if (f_Undefiniert(nr)) return;
            if (nr == -1) hatLoeschen = true;
            if (nr == 0) hatAndere = true;
            if (nr == wert.Nr) {
                // Copied, because the view is gone once the walk ends and the line is parsed after
                // that.
                treffer.assign(zeile);
                gefunden = true;
            } else if (nr < wert.Nr) {
                // Keeps the last smaller number read, which is the nearest one below if the lists
                // ascend.
                unterer.assign(zeile);
                unterListe = liste;
                unterWert = nr;
            }
        });
        if (gefunden) {
            TAuswRec rec;
            P_KatalogZeileLesen(treffer, liste, true, rec);
            P_AuswahlRecText(rec, text);
            return;
        }
    }
    if (f_Undefiniert(unterWert) || unterWert <= 0) return;
    if (letzteListe % 100000 != 0) {
        TAuswRec rec;
        P_KatalogZeileLesen(unterer, unterListe, true, rec);
        P_AuswahlRecText(rec, text);
    } else {
        text = f_TextEinzahl(Tst[1468]) + " " + std::to_string(wert.Nr) + " - " + f_TextEinzahl(Tst[1437]);
    }
}

std::string f_AuswahlText(const TAuswahl& wert, std::span<const std::int32_t> listen) {
    std::string text;
    // Bits 1 and 8 must both be set for the stored text to win: status 13 qualifies, 8 alone does
    // not.
    if (wert.Nr == 0 || (wert.Status & 9) == 9) {
        text = wert.Text;
        P_TextAufbereiten(text, 1);
        return text;
    }
    bool hatAndere = false, hatLoeschen = false;
    P_AuswahlTextSuchen(wert, listen, text, hatAndere, hatLoeschen, {});
    return text;
}

// Searches the list loaded at the moment. On a match `wert` stays as it is; with ersteNehmen and
// no match the first line replaces its number and text, provided that line's number is above zero.
void P_AuswahlTextAusListe(TAuswahl& wert, bool ersteNehmen, std::string& text) {
    text = "?";
    for (int i = 0; i < AuswahlListe.Count(); ++i) {
        const std::string& zeile = AuswahlListe.Strings(i);
        if (ZeilenNummer(zeile) != wert.Nr) continue;
        TAuswRec rec;
        P_KatalogZeileLesen(zeile, 0, true, rec);
        P_AuswahlRecText(rec, text);
        return;
    }
    if (!ersteNehmen || AuswahlListe.Count() == 0) return;
    TAuswRec rec;
    P_KatalogZeileLesen(AuswahlListe.Strings(0), 0, true, rec);
    if (f_Undefiniert(rec.Wert) || rec.Wert <= 0) return;
    P_AuswahlRecText(rec, text);
    wert.Nr = f_ZuGanzzahl(rec.Wert);
    wert.Text = text;
}

namespace {

// The rest of the first line of the lists whose number equals x, parsed into `AuswRec`.
bool KatalogZeileZuWert(std::span<const std::int32_t> listen, double x) {
    // Replaces the current `AuswahlListe`; a caller still working on another list has to load it
    // again afterwards.
    P_AuswahlListeLaden(listen, true, {});
    for (int i = 0; i < AuswahlListe.Count(); ++i) {
        const std::string& zeile = AuswahlListe.Strings(i);
        const double nr = ZeilenNummer(zeile);
        if (f_Undefiniert(nr) || !f_Gleich(nr, x)) continue;
        P_KatalogZeileLesen(zeile, listen.empty() ? 0 : listen[0], false, AuswRec);
        return true;
    }
    return false;
}

} // namespace

// `Rest` starts at field 11, so the text is everything from field 12 on: "7;ab;c" gives "ab;c". It
// is empty when no line matches or the line ends before that.
void P_KatalogTextZuWert(std::span<const std::int32_t> listen, std::string& text, double x) {
    text.clear();
    if (!KatalogZeileZuWert(listen, x)) return;
    const std::size_t p = AuswRec.Rest.find(';');
    if (p != std::string::npos) text = AuswRec.Rest.substr(p + 1);
}

// Takes field 11. A result of 0 also means that no line has the number.
std::int32_t f_KatalogZahlZuWert(std::span<const std::int32_t> listen, double x) {
    if (!KatalogZeileZuWert(listen, x)) return 0;
    return f_LiesGanzzahl(Feld1(AuswRec.Rest));
}

// A line with the right code but no usable number doesn't end the search, though it does reset
// `rec`. Use `rec` only when the result is true.
bool f_KatalogZeileZuCode(std::int32_t liste, std::string_view code, TAuswRec& rec) {
    bool gefunden = false;
    JedeListenZeile(liste, false, [&](std::string_view zeile) {
        if (gefunden || zeile.empty() || zeile.front() == '#' || FeldN(zeile, 2) != code) return;
        P_KatalogZeileLesen(zeile, liste, true, rec);
        gefunden = !f_Undefiniert(rec.Wert);
    });
    return gefunden;
}

bool f_IstCode110bis199(std::int32_t code) {
    return code > 0 && code / 10 >= 11 && code / 10 <= 19;
}

// A node outside the levels gets 38636 before `EDaten` is read. Inside them the material of
// section 1 decides, whatever the node.
std::int32_t f_AuswahlListe8636(int knoten) {
    if (!f_IstKundenversion90()) return 8636;
    const int ebene = f_EbeneDesKnotenSatzes(knoten);
    if (ebene <= 0 || ebene > f_AnzahlEbenen()) return 38636;
    return f_IstCode110bis199(EDaten->AKManE[1].Schicht[1][1].Mat.Nr) ? 38636 : 8636;
}

namespace {

TAuswahlDienste StandardDienste() {
    TAuswahlDienste d;
    // -1 stands for no current section until a real source is put in its place.
    d.AktuellerAbschnitt = [] { return -1; };
    return d;
}

} // namespace

TAuswahlDienste& AuswahlDienste() {
    // Created at the first call, so it can be used whatever the order in which other globals are
    // set up.
    static TAuswahlDienste dienste = StandardDienste();
    return dienste;
}

void P_AuswahlDiensteStandard() {
    AuswahlDienste() = StandardDienste();
}

// Must run before the model or the calculation asks for selection texts or lists through its
// services.
void P_AuswahlListenInstallieren() {
    ModelServices().AuswahlText = [](const TAuswahl& wert, std::span<const std::int32_t> listen) {
        return f_AuswahlText(wert, listen);
    };
    ModelServices().AuswahlListe8636 = f_AuswahlListe8636;
    // The cross-section optimisation steps through the catalogue sizes of this list.
    TCalcServices& c = CalcServices();
    // The reference return type is needed: without it the lambda would return a copy, and changes
    // made by the calculation would miss the shared list.
    c.AuswahlListe = []() -> rtl::TStringList& { return AuswahlListe; };
    c.AuswahlListeLaden = [](const TListenNummern& code, int liste, int alleZeilen) {
        // `liste` is the last index to use, not a count: 0 loads one list. The clamp turns -1 into
        // no lists, which just empties `AuswahlListe`, and stops a too large index at the array's
        // end.
        const std::size_t anzahl = static_cast<std::size_t>(std::clamp(liste + 1, 0, static_cast<int>(code.size())));
        P_AuswahlListeLaden(std::span<const std::int32_t>(code.data(), anzahl), alleZeilen != 0, {});
    };
}

} // namespace ofenix
