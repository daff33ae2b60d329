/*
 * Turns the stock into an order list or a count list in a word-processor document, or into plain
 * text lines. ListeErstellen types title, groups and footer in sequence through the document's
 * selection, so font, tab stop and bold state carry over from one step to the next. Nothing is
 * sorted: a heading is typed when the system or nominal width changes, so records of one group
 * must be neighbours in the stock. Numbers are parsed while typing and saving comes last, so a bad
 * value ends the run with nothing saved.
 */
#include "tools/lager/core/stock_lists.h"

#include "platform/rtf/text.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"

namespace roriz {

namespace {

constexpr int BezeichnungsBreite = 37;

struct Rahmen {
    const char* kopf; // before the stock's name
    const char* vorDatum;
    const char* spalten;
};

const Rahmen& RahmenVon(TListenArt art) {
    static const Rahmen bestellung{"Bestellung        ", "    ",
                                   "         Anzahl                                        Bezeichnung"};
    static const Rahmen zaehlListe{"Z\xE4hl_Liste   ", "   ",
                                   "         Anzahl                                        Bezeichnung"
                                   "                                  Ist     "};
    return art == TListenArt::Bestellung ? bestellung : zaehlListe;
}

// Texts of the stock are code page 1252, the document takes UTF-8.
void Tippen(rtf::Selection& sel, std::string_view ansi) {
    sel.TypeText(rtf::FromAnsi(ansi));
}

// Ends with a tab, which puts the count of the group's first row at the right-aligned tab stop;
// each typed row ends with one for the next row.
void GruppenKopf(rtf::Selection& sel, const TLagerSatz& satz) {
    Tippen(sel, "\r\n\r\nDN " + satz.DN + "  " + satz.System + "\r\n\r\n\t");
}

} // namespace

std::string DokumentName(TListenArt art, rtl::TDateTime datum) {
    if (art == TListenArt::ZaehlListe) return "Z\xE4hl_liste";
    std::string name = rtl::DateToStr(datum);
    // A short date format with "/" must not lead into another folder.
    for (char& c : name)
        if (c == '/' || c == '\\') c = '.';
    return name;
}

std::string ListeErstellen(office::TWordApplication& word, TListenArt art,
                           const std::vector<TLagerSatz>& saetze, const std::string& lagerName,
                           rtl::TDateTime datum, const std::string& ordner) {
    // Checked before the word processor is connected; front() below also needs a first record.
    if (saetze.empty())
        throw ELagerFehler("Die Datei " + std::string(LagerDateiName) + " enth\xE4lt keinen Artikel.");
    const Rahmen& rahmen = RahmenVon(art);
    const std::string name = DokumentName(art, datum);

    word.Connect();
    word.SetVisible(true);
    office::TWordDocument* doc = word.Documents().Add();
    if (!doc) throw ELagerFehler("Das Textprogramm legt kein neues Dokument an.");
    rtf::Selection& sel = doc->Selection();
    sel.SetFontName("Arial");
    sel.SetFontSize(10);
    rtf::PageSetup& seite = doc->PageSetup();
    seite.headerDistance = rtf::CmToTwips(0);
    seite.marginLeft = rtf::CmToTwips(2);
    seite.footerDistance = rtf::CmToTwips(0.8);
    seite.marginRight = rtf::CmToTwips(2);
    // The counts stand right-aligned at 2 cm.
    sel.TypeText("\t");
    sel.ClearTabStops();
    sel.AddTabStop(rtf::CmToTwips(2), rtf::TabAlign::Right);

    Tippen(sel, rahmen.kopf + lagerName + rahmen.vorDatum + rtl::DateToStr(datum) + "\r\n\r\n");
    Tippen(sel, std::string(rahmen.spalten) + "\r\n\r\n");

    // The first heading is typed before the loop, and these two start with its keys so that the
    // loop does not repeat it.
    std::string system = saetze.front().System;
    std::string dn = saetze.front().DN;
    GruppenKopf(sel, saetze.front());
    for (const TLagerSatz& s : saetze) {
        // Each new system switches bold, so neighbouring systems stand apart.
        if (s.System != system) {
            // Bold is toggled, not set, so the order counts. Rows of the first system are plain
            // and its later headings bold; this toggle makes the second system's rows bold, and
            // the pair around GruppenKopf makes its headings plain. The third system is like the
            // first again. Clearing dn brings a new heading even when the new system starts with
            // the same non-empty nominal width.
            sel.ToggleBold();
            system = s.System;
            dn.clear();
        }
        if (s.DN != dn) {
            sel.ToggleBold();
            GruppenKopf(sel, s);
            sel.ToggleBold();
            dn = s.DN;
        }
        if (art == TListenArt::Bestellung) {
            // Soll "10" and Ist "7,5" give a row with 2.5; a stock at or above its target gives
            // none, though its group heading is already typed. Both values are narrowed first, so
            // two that round to the same float count as equal.
            const float fehlmenge =
                static_cast<float>(LagerZahl(s.Soll)) - static_cast<float>(LagerZahl(s.Ist));
            if (fehlmenge > 0)
                Tippen(sel, rtl::Format("%6.2f", {fehlmenge}) + "\t\t" + s.Bezeichnung + "\r\n\t");
        } else {
            // Padding by the full width and then cutting gives 37 characters for every length: a
            // text of 30 gets 7 underscores, one of 50 loses its last 13.
            const std::string bezeichnung =
                rtl::Copy(s.Bezeichnung + rtl::StringOfChar('_', BezeichnungsBreite), 1, BezeichnungsBreite);
            Tippen(sel,
                   rtl::Format("%6.2f", {LagerZahl(s.Soll)}) + "\t" + bezeichnung + "\t\t____\r\n\t");
        }
    }

    // The selection is fetched again after the switch to the footer, which has its own font and
    // size; the view returns to the body before saving.
    doc->SeekView(rtf::StoryKind::Footer);
    rtf::Selection& fuss = doc->Selection();
    fuss.SetFontName("Arial");
    fuss.SetFontSize(8);
    fuss.InsertField(rtf::FieldKind::Page);
    fuss.TypeText("   von   ");
    fuss.InsertField(rtf::FieldKind::NumPages);
    Tippen(fuss, "     " + name);
    doc->SeekView(rtf::StoryKind::Body);

    const std::string datei = rtl::IncludeTrailingPathDelimiter(ordner) + name + ".doc";
    if (!doc->SaveAs(datei)) throw ELagerFehler("Das Dokument " + datei + " kann nicht gespeichert werden.");
    return doc->FullName();
}

std::string TextZeile(const TLagerSatz& s) {
    // The widths are minimums: 1234.5 takes seven characters and shifts the rest of its line.
    return rtl::Format("%6.2f %6.2f %s %s %s %s %6.2f",
                       {LagerZahl(s.Soll), LagerZahl(s.Ist), s.System, s.DN, s.Bezeichnung,
                        s.ArtID, LagerZahl(s.Preis)});
}

void TextExportSchreiben(const std::string& path, const std::vector<TLagerSatz>& saetze) {
    std::string text;
    // The text is complete before the file is touched, so a value that is no number leaves an
    // earlier export in place.
    for (const TLagerSatz& s : saetze)
        text += TextZeile(s) + "\r\n";
    if (!rtl::SafeWriteFile(path, text))
        throw ELagerFehler("Die Datei " + path + " kann nicht geschrieben werden.");
}

} // namespace roriz
