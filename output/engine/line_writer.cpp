/*
 * Turns lines of marked-up text into output, either drawn on a page canvas or appended as
 * paragraphs to a rich-edit document. P_AusgabeZeile picks the way, and both ways split the line
 * with P_MarkupZerlegen into plain text and segments with tag lists. On a page, ZeileSeitenweise
 * first deals with page changes and overlong columns, then ZeileZeichnen places the segments at
 * the tab stops. The position travels in y from call to call, while canvas, tab stops and line
 * height are shared through DruCtrl and must be set before a line is written. Column rows and
 * titles are composed as marked-up lines and take the same path; rules and frames draw on the
 * canvas directly.
 */
#include "output/engine/line_writer.h"

#include "common/numbers.h"
#include "common/terminology.h"
#include "common/text_cleaning.h"
#include "model/user_config.h"
#include "output/engine/output_job.h"
#include "output/engine/output_text.h"
#include "output/engine/pictograms.h"
#include "platform/rtf/text.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"

#include <algorithm>

namespace ofenix {

using namespace vcl;

namespace {

// The value of PictoInTitel that lets P_TitelZeile put pictograms into a title bar.
constexpr int Ja = 2;

// Compares with the bare name inside each AusgabeMarkup entry: two characters are cut in front and
// one behind, so "[@F+]" is matched by "F+". The comparison is exact, so callers pass the name in
// upper case.
bool IstTag(std::string_view name) {
    return std::any_of(AusgabeMarkup.begin(), AusgabeMarkup.end(),
                       [&](std::string_view tag) { return tag.substr(2, tag.size() - 3) == name; });
}

// Calls f for each tag of a segment's list.
template <typename F> void JedesTag(std::string_view tags, F&& f) {
    // The list is joined with ";", as in "F+;G12". An empty list gives no call at all.
    std::size_t von = 0;
    while (von < tags.size()) {
        std::size_t bis = tags.find(';', von);
        if (bis == std::string_view::npos) bis = tags.size();
        f(tags.substr(von, bis - von));
        von = bis + 1;
    }
}

// The number of a size tag "G6" to "G18"; 0 for other tags.
int Groesse(std::string_view tag) {
    if (tag.size() < 2 || tag[0] != 'G') return 0;
    int n = 0;
    // "G12" gives 1, then 12. The range is not checked here; it rests on IstTag, which admits
    // names to a tag list.
    for (char c : tag.substr(1)) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
    }
    return n;
}

void StilSchalten(TFont& f, TFontStyle stil, bool an) {
    // Changes one style in the current set and writes the set back, so bold, italic and underline
    // can be switched independently.
    TFontStyles s = f.Style();
    if (an)
        s.Include(stil);
    else
        s.Exclude(stil);
    f.SetStyle(s);
}

// Space a column keeps free before the next one, so that texts never touch.
constexpr double SpaltenAbstandMm = 1.5;

// Applies the tags of one segment to the canvas font; y follows sizes and indices.
void TagsAnwenden(std::string_view tags, TCanvas& c, int oben, int& y) {
    TDruCtrl& d = DruCtrl;
    TFont& f = c.Font();
    // Measures with whatever font is set at that moment, so it has to be called before and after
    // each change of size.
    const auto hoeheX = [&c] { return c.TextHeight("X"); };
    JedesTag(tags, [&](std::string_view tag) {
        if (tag == "F+" || tag == "F-") {
            StilSchalten(f, fsBold, tag[1] == '+');
        } else if (tag == "K+" || tag == "K-") {
            StilSchalten(f, fsItalic, tag[1] == '+');
        } else if (tag == "U+" || tag == "U-") {
            StilSchalten(f, fsUnderline, tag[1] == '+');
        } else if (const int n = Groesse(tag); n > 0) {
            const int h0 = hoeheX();
            f.SetSize(n);
            const int h1 = hoeheX();
            // Together the two steps move y by about 82 % of the height difference, so that text
            // of different sizes stands near one baseline. From height 100 to 150, y changes by
            // -50 and then +9, so the larger text starts 41 higher.
            y += h0 - h1;
            y += (h1 - h0) * 18 / 100;
        } else if (tag == "T+") {
            // The smaller text's baseline first meets the line's, then drops an eighth of
            // the line's height below it, so that an index reads as one.
            const int h0 = hoeheX();
            f.SetSize(f.Size() * 3 / 4);
            const int h1 = hoeheX();
            // With oben 100, heights 40 and 30, y becomes 100 + 40 - 30 + 5 = 115.
            y = oben + h0 - h1 + h0 / 8;
        } else if (tag == "T-" || tag == "H-") {
            // The end of an index goes back to the standard size, not to the size before it: after
            // "G12" and "T+", a "T-" leaves StdSchriftGrad.
            f.SetSize(d.StdSchriftGrad);
            y = oben;
        } else if (tag == "H+") {
            // A raised index needs no shift: the smaller text starts at the line's top edge. The
            // size is cut to a whole number, so 10 becomes 7.
            f.SetSize(f.Size() * 3 / 4);
            y = oben;
        } else if (tag == "N") {
            // Ends what earlier segments left in the canvas font. P_AusgabeSpalten relies on this
            // to keep a caption's markup out of the values.
            P_NormalSchriftSetzen(f);
            y = oben;
        } else if (tag.size() > 1 && tag[0] == 'S') {
            f.SetName(std::string(tag.substr(1)));
        }
    });
}

// Width of a segment's text; a text with a line break is as wide as its wider part.
int SegmentBreite(TCanvas& c, std::string_view text) {
    // Only the first line break counts, as in ZeileZeichnen, which sets the second part under the
    // first at the same x.
    const std::size_t umbruch = text.find("\r\n");
    if (umbruch == std::string_view::npos) return c.TextWidth(std::string(text));
    return std::max(c.TextWidth(std::string(text.substr(0, umbruch))),
                    c.TextWidth(std::string(text.substr(umbruch + 2))));
}

// Width of what a line writes before its first tab, in the standard font.
int KopfBreite(std::string_view kopf, bool adresse) {
    TCanvas& c = *DruCtrl.Canvas;
    // Measuring applies the tags to the real canvas font, so the standard font is set before, for
    // a known start, and again after, so that nothing leaks into the next output. The canvas must
    // exist; callers check that.
    P_StandardSchriftSetzen(adresse);
    const TMarkupZeile m = P_MarkupZerlegen(kopf, true);
    int breite = 0, y = 0;
    for (const TMarkupSegment& s : m.Segmente) {
        TagsAnwenden(s.Tags, c, 0, y);
        breite += SegmentBreite(c, std::string_view(m.Text).substr(static_cast<std::size_t>(s.Start),
                                                                     static_cast<std::size_t>(s.Laenge)));
    }
    P_StandardSchriftSetzen(adresse);
    return breite;
}

// The tags that stand in a piece of marked-up text, to open its continuation the same way.
std::string OffeneTags(std::string_view text) {
    // Takes closing tags as well as opening ones, in their order: "[@F+]Typ[@F-] A" gives
    // "[@F+][@F-]". Replayed at the start of a continuation, they lead to the same font state.
    std::string tags;
    for (std::size_t a = text.find("[@"); a != std::string_view::npos; a = text.find("[@", a + 2)) {
        const std::size_t e = text.find(']', a);
        if (e == std::string_view::npos) break;
        if (IstTag(rtl::UpperCase(text.substr(a + 2, e - a - 2)))) tags += text.substr(a, e - a + 1);
    }
    return tags;
}

void ZeileZeichnen(int& y, std::string_view zeile, bool adresse);

// Blanks and markup only: the line shows nothing.
bool NichtsZuZeigen(std::string_view zeile) {
    // Tabs are split off as tags here, so they do not count as text. The cast keeps characters
    // above 127, such as umlauts, from turning negative and passing for blanks.
    const std::string text = P_MarkupZerlegen(zeile, true).Text;
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

// Writes one line on the page and moves y below it. It may change the page first or split the line
// in two; each part that needs no further split ends in ZeileZeichnen.
void ZeileSeitenweise(int& y, std::string_view zeile, bool adresse, bool leerBehalten) {
    TDruCtrl& d = DruCtrl;
    if (leerBehalten && zeile.empty()) zeile = " ";
    P_StandardSchriftSetzen(adresse);
    // A line of a drawing pass that would pass the bottom goes to the next page, so a block
    // taller than a page is not lost below the footer. A line with nothing to show starts no
    // page: at the end of a printout that page would hold only its footer.
    if (d.Durchgang == 2 && f_ZeilenUmbruchErlaubt() && y > d.ObenY && y + d.ZeilenHoehe > f_UntereGrenze() &&
        !NichtsZuZeigen(zeile)) {
        // The footer has to go on the old page, before P_NeueSeite. The test against ObenY keeps a
        // line that already stands at the top from leaving an empty page behind. The font is set
        // again because footer and page start may have changed it.
        P_SeitenFussDrucken();
        P_NeueSeite(y);
        P_StandardSchriftSetzen(adresse);
    }
    if (zeile.empty()) {
        y += d.ZeilenHoehe;
        return;
    }
    // A last column that would run past the print width (a long maker and type of an
    // appliance) breaks at a blank; the rest follows under it in the same column instead of
    // running off the paper.
    if (const std::size_t letzter = zeile.rfind('\t'); letzter != std::string_view::npos && d.Canvas) {
        // The number of tabs is the index of the last column. Above 30 there is no stop to look
        // up, and a column whose stop is 0 is not wrapped.
        const auto tabs = static_cast<std::size_t>(std::count(zeile.begin(), zeile.end(), '\t'));
        if (tabs <= 30 && d.Tabs[tabs] > 0) {
            const int spalteX = d.LinksX + f_MmZuPunkteX(2, d.Tabs[tabs]);
            // Tags before the last column still act on its text, so they have to be part of the
            // measurement and of the continuation.
            const std::string vorher = OffeneTags(zeile.substr(0, letzter));
            const std::string_view wert = zeile.substr(letzter + 1);
            const auto passt = [&](std::string_view teil) {
                return spalteX + KopfBreite(vorher + std::string(teil), adresse) <= d.RechtsX;
            };
            if (!passt(wert)) {
                std::size_t teil = std::string_view::npos;
                // Tries every blank and keeps the last one whose left part fits. A left part of
                // mere markup or blanks is refused, since it would leave the column's first line
                // empty.
                for (std::size_t b = wert.find(' '); b != std::string_view::npos; b = wert.find(' ', b + 1))
                    if (b > 0 && !NichtsZuZeigen(wert.substr(0, b)) && passt(wert.substr(0, b))) teil = b;
                if (teil != std::string_view::npos) {
                    const std::string erste(zeile.substr(0, letzter + 1 + teil));
                    // The rest gets the same number of tabs, which brings it into the same column:
                    // "Typ\tA\tLanger Name", broken after "Langer", goes on as "\t\tName". The
                    // blank at the break is dropped.
                    const std::string rest = std::string(tabs, '\t') + vorher +
                                             OffeneTags(wert.substr(0, teil)) +
                                             std::string(wert.substr(teil + 1));
                    // Both parts run through all checks again: the first may still have too long a
                    // caption, the rest may need another break or a new page. If no blank fits,
                    // the line is drawn unbroken further down.
                    ZeileSeitenweise(y, erste, adresse, false);
                    ZeileSeitenweise(y, rest, adresse, false);
                    return;
                }
            }
        }
    }
    // A caption longer than its column breaks at a blank: the part that fits stays with the
    // values, the rest follows on the next line, itself kept inside the caption's column.
    const std::size_t tab = zeile.find('\t');
    if (tab != std::string_view::npos && d.Canvas && d.Tabs[1] > 0) {
        const std::string_view kopf = zeile.substr(0, tab);
        // Room from the start of the line to the first tab stop, less the gap. A stop at 50 mm
        // leaves 48.5 mm if the line starts at LinksX.
        const int platz = d.LinksX + f_MmZuPunkteX(2, d.Tabs[1]) - f_MmZuPunkteX(2, SpaltenAbstandMm) -
                          f_ZeilenAnfangX();
        if (KopfBreite(kopf, adresse) > platz) {
            std::size_t teil = std::string_view::npos;
            for (std::size_t b = kopf.find(' '); b != std::string_view::npos; b = kopf.find(' ', b + 1))
                if (b > 0 && KopfBreite(kopf.substr(0, b), adresse) <= platz) teil = b;
            if (teil != std::string_view::npos) {
                // The first line keeps the tab and all values behind it: "Lange Bezeichnung\t12"
                // becomes "Lange\t12" and "Bezeichnung\t".
                const std::string erste = std::string(kopf.substr(0, teil)) + std::string(zeile.substr(tab));
                // The closing tab matters: without it the rest would no longer count as a caption
                // and could run on across the columns.
                const std::string rest =
                    OffeneTags(kopf.substr(0, teil)) + std::string(kopf.substr(teil + 1)) + '\t';
                ZeileZeichnen(y, erste, adresse);
                ZeileSeitenweise(y, rest, adresse, false);
                return;
            }
        }
    }
    ZeileZeichnen(y, zeile, adresse);
}

// Draws one line without looking at the page end. y comes in as the top of the line and goes out
// as the top of the next one; the canvas must exist.
void ZeileZeichnen(int& y, std::string_view zeile, bool adresse) {
    TDruCtrl& d = DruCtrl;
    P_StandardSchriftSetzen(adresse);
    TCanvas& c = *d.Canvas;
    // Without a clear brush, each piece of text would paint its background over a frame filled
    // before it.
    c.Brush().SetStyle(bsClear);
    int oben = y;
    const TMarkupZeile m = P_MarkupZerlegen(zeile, true);
    const auto hoeheX = [&c] { return c.TextHeight("X"); };

    // Large sizes push the line down so that their ascent stays on the page's line.
    int zugabe = 0;
    // Measured once, at the first size tag, while the standard font is still set.
    int h = -1;
    for (const TMarkupSegment& s : m.Segmente) {
        // P_MarkupZerlegen opens a new segment only after text, so only the last one can be empty.
        // Tags or tabs at the end of a line therefore have no effect.
        if (s.Laenge == 0) break;
        JedesTag(s.Tags, [&](std::string_view tag) {
            const int n = Groesse(tag);
            if (n == 0) return;
            if (h < 0) h = hoeheX();
            // With h = 45, "G12" gives 60 and pushes the line down by 15; sizes up to 9 add
            // nothing. The largest size in the line decides.
            const int e = n * h / 9;
            if (e > h) zugabe = std::max(zugabe, e - h);
        });
    }
    oben += zugabe;
    y = oben;

    // When nothing is drawn, the same steps still run, so that y comes out the same with and
    // without drawing.
    const bool zeichnen = f_DruckGrafikAktiv();
    const int anfang = f_ZeilenAnfangX();
    const int abstand = f_MmZuPunkteX(2, SpaltenAbstandMm);
    int x = anfang;
    int tabs = 0;
    for (const TMarkupSegment& s : m.Segmente) {
        if (s.Laenge == 0) break;
        // A tab whose column the text so far reaches starts the rest of the row on the next
        // line, so that no column is printed over another.
        JedesTag(s.Tags, [&](std::string_view tag) {
            // Tabs past the thirtieth are ignored, which keeps the index inside the tab stops;
            // their text follows directly on the text before.
            if (tag != "\t" || tabs >= 30) return;
            ++tabs;
            const int tabX = d.LinksX + f_MmZuPunkteX(2, d.Tabs[tabs]);
            // Narrow columns (the overview of thirty appliances) ask a smaller gap: one bold
            // capital would otherwise push the rest of its row a line down.
            const int vorige = tabs > 1 ? d.LinksX + f_MmZuPunkteX(2, d.Tabs[tabs - 1]) : anfang;
            // The gap is at most a quarter of the column distance: columns 4 mm apart ask for 1
            // mm, from 6 mm on the full 1.5 mm holds. With rising stops an empty column therefore
            // cannot force a new line.
            const int luecke = std::min(abstand, std::max(0, tabX - vorige) / 4);
            // While x is still at the start nothing has been written, so a first column close to
            // the margin starts no new line.
            if (x > anfang && x + luecke > tabX) {
                oben += d.ZeilenHoehe;
                y = oben;
            }
            x = tabX;
        });
        std::string ohneTabs;
        for (std::size_t von = 0; von <= s.Tags.size();) {
            std::size_t bis = s.Tags.find(';', von);
            if (bis == std::string::npos) bis = s.Tags.size();
            const std::string_view tag = std::string_view(s.Tags).substr(von, bis - von);
            if (tag != "\t" && !tag.empty()) ohneTabs.append(ohneTabs.empty() ? "" : ";").append(tag);
            von = bis + 1;
        }
        // Comes after the tabs, because index tags set y from oben, which a tab may just have
        // moved down. The font stays as it is for the following segments until another tag changes
        // it.
        TagsAnwenden(ohneTabs, c, oben, y);
        const std::string_view text = std::string_view(m.Text).substr(static_cast<std::size_t>(s.Start),
                                                                      static_cast<std::size_t>(s.Laenge));
        const std::size_t umbruch = text.find("\r\n");
        // Pages outside the print range are not written, but x still moves on.
        if (zeichnen && f_SeiteImDruckbereich()) {
            const std::string vor(text.substr(0, umbruch));
            c.TextOut(x, y, vor);
            if (umbruch != std::string_view::npos) c.TextOut(x, y + d.ZeilenHoehe, std::string(text.substr(umbruch + 2)));
        }
        x += SegmentBreite(c, text);
    }
    // Counted from oben, since size and index tags may have left y shifted.
    y = oben + d.ZeilenHoehe;
}

// Appends the line as one paragraph. Tabs stay characters in the text here, and the stops go along
// in points.
void ZeileAnhaengen(std::string_view zeile) {
    const TMarkupZeile m = P_MarkupZerlegen(zeile, false);
    std::vector<int> tabs;
    for (int i = 0; i <= 30; ++i)
        if (DruCtrl.Tabs[i] > 0) {
            // The list keeps the index of DruCtrl.Tabs, and columns without a stop stay 0.
            // Millimetres become points: 50.8 mm gives 144.
            tabs.resize(static_cast<std::size_t>(i) + 1);
            tabs[static_cast<std::size_t>(i)] = static_cast<int>(rtl::Round(DruCtrl.Tabs[i] * 72 / 25.4));
        }
    TAusgabeRichEdit& ausgabe = AusgabeRichEdit();
    std::vector<TAusgabeFormat> formate;
    for (const TMarkupSegment& s : m.Segmente) {
        // Stretches without tags need no entry of their own.
        if (s.Laenge == 0 || s.Tags.empty()) continue;
        // Each stretch takes only its own tags; nothing carries over to the next.
        TAusgabeFormat a{s.Start, s.Laenge, ausgabe.StandardFormat()};
        rtf::CharFormat& f = a.Format;
        // Sizes are in half points, so "G12" gives 24. Index tags only shrink the text, to 8
        // points, and "N" needs no case because each stretch starts from the standard format.
        JedesTag(s.Tags, [&](std::string_view tag) {
            if (tag == "F+" || tag == "F-")
                f.bold = tag[1] == '+';
            else if (tag == "K+" || tag == "K-")
                f.italic = tag[1] == '+';
            else if (tag == "U+" || tag == "U-")
                f.underline = tag[1] == '+';
            else if (const int n = Groesse(tag); n > 0)
                f.halfPoints = 2 * n;
            else if (tag == "H+" || tag == "T+")
                f.halfPoints = 16;
            else if (tag == "H-" || tag == "T-")
                f.halfPoints = std::max(1, 2 * DruCtrl.StdSchriftGrad);
            else if (tag.size() > 1 && tag[0] == 'S')
                f.fontName = rtf::FromAnsi(tag.substr(1));
        });
        formate.push_back(std::move(a));
    }
    ausgabe.ZeileAnfuegen(m.Text, tabs, formate);
}

// Left and right end of a rule or box in device units.
std::pair<int, int> Enden(double vonMm, double bisMm) {
    // A value of 0 stands for the default end: the start of the line on the left, the print width
    // on the right. Note the different origins: vonMm counts from LinksX, bisMm from the start of
    // the line.
    const TDruCtrl& d = DruCtrl;
    const int links = vonMm > 0 ? d.LinksX + f_MmZuPunkteX(2, vonMm) : f_ZeilenAnfangX();
    const int rechts = bisMm > 0 ? f_ZeilenAnfangX() + f_MmZuPunkteX(2, bisMm)
                                 : d.LinksX + f_MmZuPunkteX(2, d.DruckbreiteMm);
    return {links, rechts};
}

} // namespace

// Splits a line into its text without tags and segments that each hold start, length and the tags
// standing before them. "Typ [@F+]A" gives the text "Typ A" with segments (0, 4) and (4, 1, "F+").
TMarkupZeile P_MarkupZerlegen(std::string_view zeile, bool seitenweise) {
    std::string rest(zeile);
    // For a page, each tab is wrapped as a tag of its own so that it can move x. The search goes
    // on 4 characters later, behind the inserted "[@\t]"; otherwise it would find the same tab
    // again.
    if (seitenweise)
        for (std::size_t p = rest.find('\t'); p != std::string::npos; p = rest.find('\t', p + 4))
            rest.replace(p, 1, "[@\t]");
    TMarkupZeile z;
    z.Text.reserve(rest.size());
    // There is at least one segment from the start, even for an empty line, so back() is valid
    // throughout.
    z.Segmente.emplace_back();
    const auto zaehlen = [&z](std::string_view t) {
        z.Text += t;
        z.Segmente.back().Laenge += static_cast<int>(t.size());
    };
    std::size_t pos = 0;
    while (pos < rest.size()) {
        const std::size_t a = rest.find("[@", pos);
        if (a == std::string::npos) {
            zaehlen(std::string_view(rest).substr(pos));
            break;
        }
        const std::size_t e = rest.find(']', a + 2);
        const std::string name = rtl::UpperCase(
            std::string_view(rest).substr(a + 2, e == std::string::npos ? std::string::npos : e - a - 2));
        if (e != std::string::npos && IstTag(name)) {
            zaehlen(std::string_view(rest).substr(pos, a - pos));
            // Tags in a row gather in one segment: "[@F+][@G12]Titel" gives a single segment with
            // "F+;G12".
            if (z.Segmente.back().Laenge > 0) {
                const TMarkupSegment& v = z.Segmente.back();
                z.Segmente.push_back({v.Start + v.Laenge, 0, {}});
            }
            std::string& tags = z.Segmente.back().Tags;
            if (!tags.empty()) tags += ';';
            tags += name;
            pos = e + 1;
        } else {
            // A bracketed name that is no tag is text.
            const std::size_t bis = e == std::string::npos ? rest.size() : e + 1;
            zaehlen(std::string_view(rest).substr(pos, bis - pos));
            pos = bis;
        }
    }
    return z;
}

// Width up to the first tab, or 0 while there is no canvas. Afterwards the standard font is set on
// the canvas.
int f_MarkupBreite(std::string_view zeile) {
    if (!DruCtrl.Canvas) return 0;
    return KopfBreite(zeile.substr(0, zeile.find('\t')), false);
}

// In a rich-edit document y stays unchanged and leerBehalten has no effect.
void P_AusgabeZeile(int& y, std::string_view zeile, bool adresse, bool leerBehalten) {
    if (f_AusgabeSeitenweise())
        ZeileSeitenweise(y, zeile, adresse, leerBehalten);
    else
        ZeileAnhaengen(zeile);
}

void P_DruckLeerzeile(int& y) {
    // On a page only y moves; a file gets a paragraph with a single blank instead.
    if (f_AusgabeSeitenweise())
        y += DruCtrl.ZeilenHoehe;
    else if (f_AusgabeInDatei())
        AusgabeRichEdit().ZeileAnfuegen(" ");
}

void P_DruckHalbeZeile(int& y) {
    // Fractions of a line exist only on a page; other output gets nothing.
    if (f_AusgabeSeitenweise()) y += DruCtrl.ZeilenHoehe / 2;
}

void P_DruckViertelZeile(int& y) {
    if (f_AusgabeSeitenweise()) y += DruCtrl.ZeilenHoehe / 4;
}

void P_DruckLinie(int y, double vonMm, double bisMm) {
    // Draws only and never moves y, so callers make the room themselves.
    if (!f_DruckGrafikAktiv()) return;
    const auto [links, rechts] = Enden(vonMm, bisMm);
    TCanvas& c = *DruCtrl.Canvas;
    c.Pen().SetWidth(1);
    if (f_SeiteImDruckbereich()) {
        c.MoveTo(links, y);
        c.LineTo(rechts, y);
    }
}

void P_DruckTrennLinie(int& y, double vonMm, double bisMm) {
    if (!f_AusgabeSeitenweise()) return;
    // The room is taken even when the rule is not drawn, so that heights agree. Whole-number
    // division applies twice: a line height of 37 gives 9 + 9 = 18.
    y += DruCtrl.ZeilenHoehe / 4;
    P_DruckLinie(y, vonMm, bisMm);
    y += DruCtrl.ZeilenHoehe / 4;
}

void P_DruckRahmen(int y1, int y2, TColor fuellung, double zugabeMm, TColor stift, int stiftBreite,
                   double vonMm, double bisMm) {
    if (!f_DruckGrafikAktiv()) return;
    const auto [links, rechts] = Enden(vonMm, bisMm);
    TCanvas& c = *DruCtrl.Canvas;
    // Pen and brush belong to the shared canvas, so their colours and the pen width are put back
    // at the end. The fill covers what lies beneath, so a frame has to come before its text.
    const TColor alterStift = c.Pen().Color();
    const TColor alteFuellung = c.Brush().Color();
    const int alteBreite = c.Pen().Width();
    c.Pen().SetColor(stift);
    c.Brush().SetColor(fuellung);
    c.Pen().SetWidth(stiftBreite);
    // The extra goes twice to the left and once to the right: with 0.5 mm the box reaches 1 mm
    // past the left end and 0.5 mm past the right.
    if (f_SeiteImDruckbereich())
        c.Rectangle(links - f_MmZuPunkteX(2, 2 * zugabeMm), y1, rechts + f_MmZuPunkteX(2, zugabeMm), y2);
    c.Pen().SetColor(alterStift);
    c.Brush().SetColor(alteFuellung);
    c.Pen().SetWidth(alteBreite);
}

void P_AusgabeSpalten(int& y, std::string_view titel, std::span<const std::string> werte, unsigned spalten,
                      bool immer) {
    // The check covers all values, including those that spalten leaves out. A skipped row leaves y
    // unchanged.
    if (!immer && std::all_of(werte.begin(), werte.end(), [](const std::string& w) { return w.empty(); }))
        return;
    std::string zeile = f_TextEinzahlAusgabe(titel);
    // Bit k selects value k. A value left out gets no tab, so later ones move up a column: mask 5
    // with a, b, c puts a in the first column and c in the second. The limit of 32 keeps the shift
    // valid.
    for (std::size_t k = 0; k < werte.size(); ++k)
        if (k < 32 && (spalten >> k) & 1u) zeile.append("\t[@N]").append(f_TextEinzahlAusgabe(werte[k]));
    P_AusgabeZeile(y, zeile, false, false);
}

void P_AusgabeSpalten1(int& y, std::string_view titel, const std::string& w1, unsigned spalten, bool immer) {
    // The span looks at w1 itself as a row of one, without a copy.
    P_AusgabeSpalten(y, titel, std::span<const std::string>(&w1, 1), spalten, immer);
}

void P_AusgabeSpalten2(int& y, std::string_view titel, const std::string& w1, const std::string& w2,
                       unsigned spalten, bool immer) {
    const std::string werte[] = {w1, w2};
    P_AusgabeSpalten(y, titel, werte, spalten, immer);
}

void P_AusgabeSpalten3(int& y, std::string_view titel, const std::string& w1, const std::string& w2,
                       const std::string& w3, unsigned spalten, bool immer) {
    const std::string werte[] = {w1, w2, w3};
    P_AusgabeSpalten(y, titel, werte, spalten, immer);
}

void P_AusgabeSpalten6(int& y, std::string_view titel, std::span<const std::string, 6> werte,
                       unsigned spalten, bool immer) {
    P_AusgabeSpalten(y, titel, werte, spalten, immer);
}

void P_AusgabeSpalten10(int& y, std::string_view titel, std::span<const std::string, 10> werte,
                        unsigned spalten, bool immer) {
    P_AusgabeSpalten(y, titel, werte, spalten, immer);
}

// art 0 and 1 give a bar with rules or a frame and perhaps pictograms, 2 and 3 a plain bold line.
// Outside of pages only the bold text is left.
void P_TitelZeile(int& y, std::string_view titel, std::span<const std::string> piktogramme, int art) {
    const std::string text = f_TextMehrzahl(titel);
    if (!f_AusgabeSeitenweise()) {
        P_AusgabeZeile(y, "[@F+]" + text, false, false);
        return;
    }
    const TDruCtrl& d = DruCtrl;
    const TDrucker& slot = f_DruckerDaten();
    int s = static_cast<int>(rtl::Round(slot.SchriftGrad.Wert)) + (art == 0 ? 1 : 0);
    // Sizes exist as tags from 6 to 18 points; another number would print as text.
    s = std::clamp(s, 6, 18);
    const std::string zeile = "[@F+][@G" + f_ZahlText(s) + "]" + text;
    if (art == 0 || art == 1) {
        const int oben = y;
        // The bar is 8 mm high whatever the type size; only the text's position inside it adapts.
        const int unten = y + f_MmZuPunkteY(2, 8);
        const int design = slot.TitelDesign.Nr;
        // Designs 21 and 22 are framed, white or grey; the others get a rule above and below.
        // Either way this is drawn before the text.
        if (design == 21 || design == 22)
            P_DruckRahmen(oben, unten, design == 21 ? clWhite : RGB(224, 224, 224), 0.5, clBlack, 1, 0, 0);
        else {
            P_DruckLinie(oben, 0, 0);
            P_DruckLinie(unten, 0, 0);
        }
        // Larger type starts higher in the bar: size 8 gives 0.3 of its height, 10 gives 0.2 and
        // 12 gives 0. Beyond that the value is negative, and ZeileZeichnen pushes large sizes down
        // again.
        const double g = s <= 10 ? 0.2 - (s - 10) * 0.05 : 0.2 - (s - 10) * 0.1;
        // A separate position for the text, because writing moves it on; y itself follows from the
        // bar's lower edge.
        int zeileY = oben + static_cast<int>(rtl::Round((unten - oben) * g));
        P_AusgabeZeile(zeileY, zeile, false, false);
        if (slot.PictoInTitel.Wert == Ja) {
            // Pictograms are placed from the right end of the print width; empty names are passed
            // over.
            double x = d.DruckbreiteMm;
            for (std::size_t i = 0; i < piktogramme.size(); ++i) {
                if (piktogramme[i].empty()) continue;
                f_PiktogrammDrucken(oben + f_MmZuPunkteY(2, 0.5), x, piktogramme[i], 0, true, true, 7);
                x -= 0.5;
                if (i == 0) x -= 7;
            }
        }
        y = unten + d.ZeilenHoehe / 2;
        return;
    }
    y += d.ZeilenHoehe / 6;
    P_AusgabeZeile(y, zeile, false, false);
    // After art 2 half a line stays free, after art 3 a sixth.
    y += art == 2 ? d.ZeilenHoehe / 2 : d.ZeilenHoehe / 6;
}

void P_HauptTitel(int& y, std::string_view titel, std::initializer_list<std::string> piktogramme) {
    // The span only points into the initializer list, which lives until the call ends, so it must
    // not be kept.
    P_TitelZeile(y, titel, std::span<const std::string>(piktogramme.begin(), piktogramme.size()), 0);
}

void P_TeilTitel(int& y, std::string_view titel, std::initializer_list<std::string> piktogramme) {
    P_TitelZeile(y, titel, std::span<const std::string>(piktogramme.begin(), piktogramme.size()), 1);
}

void P_UnterTitel(int& y, std::string_view titel) {
    P_TitelZeile(y, titel, {}, 2);
}

void P_ZwischenTitel(int& y, std::string_view titel) {
    P_TitelZeile(y, titel, {}, 3);
}

} // namespace ofenix
