/*
 * Lays formatted text out on the pages of the current output job, or appends it as plain lines
 * when the target has no pages. The loading functions differ in their source (text field, RTF
 * file, string, template), but on paged targets they normally fill the one shared rich edit
 * AusgabeRichEdit() and hand over to P_RichTextDrucken. That function fills in placeholders,
 * places the text piece by piece between page-break markers and starts new pages through DruCtrl.
 * The y passed by reference moves to the bottom of the placed text, so successive calls stack
 * downwards. f_TextFeldDrucken wraps a whole job around one text.
 */
#include "output/engine/rich_output.h"

#include "common/rich_text_transfer.h"
#include "common/terminology.h"
#include "common/text_cleaning.h"
#include "model/file_access.h"
#include "output/engine/letter_placeholders.h"
#include "output/engine/line_writer.h"
#include "output/engine/output_job.h"
#include "output/engine/output_text.h"
#include "platform/rtf/reader.h"
#include "platform/rtf/text.h"
#include "platform/rtl/strings.h"
#include "platform/vcl/richedit.h"

#include <algorithm>

namespace ofenix {

using namespace vcl;

namespace {

rtf::CharFormat FormatDerSchrift(const TFont& f) {
    rtf::CharFormat c;
    c.fontName = rtf::FromAnsi(f.Name());
    // The model counts in half points, so size 10 becomes 20; the floor of 1 keeps a zero or
    // negative size out of the format.
    c.halfPoints = std::max(1, f.Size() * 2);
    c.bold = f.Style().Contains(fsBold);
    c.italic = f.Style().Contains(fsItalic);
    c.underline = f.Style().Contains(fsUnderline);
    c.color = rtf::Rgb(GetRValue(f.Color()), GetGValue(f.Color()), GetBValue(f.Color()));
    c.charset = f.Charset();
    return c;
}

// Characters of the body, one per position of the model.
std::u32string Zeichen(const rtf::Story& story) {
    // Positions found in this string go straight into FormatRange as document positions. Searching
    // the UTF-8 bytes instead would shift them by one for each two-byte umlaut before the marker.
    const std::string utf8 = rtf::TextRange(story, 0, rtf::StoryLength(story));
    std::u32string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();)
        out += rtf::NextChar(utf8, i);
    return out;
}

// The next page-break marker from `ab`, case ignored; npos when there is none.
std::size_t MarkeSuchen(const std::u32string& text, std::size_t ab) {
    const std::string_view marke = SeitenumbruchMarke;
    const std::size_t laenge = marke.size();
    // Only backslashes are tried as a start, and the marker's own first character is not compared
    // again; the marker constant has to be in the form FoldCase returns.
    for (std::size_t p = text.find(U'\\', ab); p != std::u32string::npos; p = text.find(U'\\', p + 1)) {
        // Later candidates have even less text behind them, so the search can end here.
        if (p + laenge > text.size()) return std::u32string::npos;
        std::size_t i = 1;
        while (i < laenge && rtf::FoldCase(text[p + i]) == static_cast<char32_t>(marke[i]))
            ++i;
        if (i == laenge) return p;
    }
    return std::u32string::npos;
}

void ZeilenAnhaengen(const TTextFeld& feld) {
    TAusgabeRichEdit& ausgabe = AusgabeRichEdit();
    for (int i = 0; i < feld.Zeilenanzahl(); ++i)
        ausgabe.ZeileAnfuegen(feld.Zeile(i));
}

bool NurLeerzeichen(std::string_view text) {
    // The cast matters where char is signed: umlaut bytes would be negative there and count as
    // blanks.
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

} // namespace

void P_RichTextDrucken(int& y, int durchgang, double einzugMm) {
    // Replacement comes before the text is read below, because it can change the length and so
    // shift positions.
    P_PlatzhalterErsetzen(y, durchgang);
    P_KaestchenErsetzen(y, durchgang);
    if (!f_AusgabeSeitenweise()) return;

    TDruCtrl& d = DruCtrl;
    TCanvas& canvas = *d.Canvas;
    const rtf::Document& doc = AusgabeRichEdit().Dokument();
    const std::u32string text = Zeichen(doc.body);
    const int gesamt = rtf::StoryLength(doc.body);
    TRect rechteck{d.LinksX + f_MmZuDruckerPunkteX(einzugMm), y, d.RechtsX, 0};
    int start = 0;
    int unten = y;
    char32_t ziffer = U'1';
    bool nachMarke = false;
    while (true) {
        if (nachMarke) start += SeitenumbruchMarkeLaenge;
        if (start >= gesamt) break;
        const std::size_t marke = MarkeSuchen(text, static_cast<std::size_t>(start));
        const int ende = marke == std::u32string::npos ? gesamt : static_cast<int>(marke);
        // The last character of the marker decides on the foot of the pages that follow: '0'
        // switches it off.
        if (marke != std::u32string::npos && marke + SeitenumbruchMarkeLaenge <= text.size())
            ziffer = text[marke + SeitenumbruchMarkeLaenge - 1];

        rechteck.Bottom = f_UntereGrenze();
        // The layout call runs even when nothing is drawn, since its result is what moves the
        // position and finds the page breaks.
        const bool zeichnen = f_DruckGrafikAktiv() && f_SeiteImDruckbereich();
        const TFormatRange fr =
            vcl::FormatRange(canvas, doc, rechteck, start, ende, zeichnen, {d.SeiteNr, d.SeitenAnzahl});
        const bool gesetzt = fr.NextChar > start;
        if (gesetzt) unten = fr.Bottom;
        start = std::max(fr.NextChar, start);
        nachMarke = marke != std::u32string::npos && start >= ende;
        // A marker at the very end of the text opens no empty page after it.
        if ((nachMarke ? start + SeitenumbruchMarkeLaenge : start) >= gesamt) break;
        // Nothing fitted: on a fresh page (or while measuring) nothing ever will.
        if (!gesetzt && !nachMarke && (durchgang == 1 || rechteck.Top <= d.ObenY)) break;
        if (durchgang == 1) continue;
        // The old page gets its foot before the new one starts, and only then does the marker's
        // digit take effect.
        P_SeitenFussDrucken();
        P_NeueSeite(y);
        d.FussAktiv = ziffer != U'0';
        rechteck.Top = y;
        unten = y;
    }
    y = unten;
}

bool f_TextFeldDrucken(const TTextFeld& feld, bool reich) {
    std::string titel;
    for (int i = 0; i < feld.Zeilenanzahl() && titel.empty(); ++i)
        titel = rtl::Trim(f_OhneMarkup(feld.Zeile(i)));
    // Reset before the job begins, so that no state of an earlier job carries over.
    DruCtrl = TDruCtrl{};
    int y = 0;
    // A job that did not begin is not ended: that would end the operation that kept it
    // from beginning.
    if (!f_AusgabeBeginnen(ZielDrucker, y, titel, 0, false)) return false;
    bool geschrieben = true;
    try {
        // Written without blocks: every line is drawn at once.
        DruCtrl.Durchgang = 2;
        y = DruCtrl.ObenY;
        if (reich)
            P_AusgabeRichText(y, feld, 2, 0);
        else
            P_AusgabeTextListe(y, feld, 2, 0);
    } catch (...) {
        geschrieben = false;
    }
    // Ending stands first in the condition so that the job is closed even after writing has
    // thrown.
    return P_AusgabeBeenden() && geschrieben;
}

void P_AusgabeRichText(int& y, const TTextFeld& feld, int durchgang, double einzugMm) {
    if (!f_AusgabeSeitenweise()) {
        ZeilenAnhaengen(feld);
        return;
    }
    if (f_RichTextKopieren(feld, AusgabeRichEdit())) P_RichTextDrucken(y, durchgang, einzugMm);
}

void P_AusgabeRtfDatei(int& y, const std::string& datei, int durchgang, double einzugMm) {
    if (!f_AusgabeSeitenweise() || !f_DateiVorhanden(datei)) return;
    std::string text;
    if (!f_DateiEinlesen(datei, text, true)) return;
    f_RichTextSetzen(std::move(text), AusgabeRichEdit(), 0);
    P_RichTextDrucken(y, durchgang, einzugMm);
}

void P_AusgabeTextListe(int& y, const TTextFeld& feld, int durchgang, double einzugMm) {
    if (!f_AusgabeSeitenweise()) {
        ZeilenAnhaengen(feld);
        return;
    }
    AusgabeRichEdit().StandardFormatSetzen(FormatDerSchrift(DruCtrl.Canvas->Font()));
    if (f_RichTextKopieren2(feld, AusgabeRichEdit())) P_RichTextDrucken(y, durchgang, einzugMm);
}

void P_AusgabeRtfText(int& y, std::string_view text, int durchgang, double einzugMm) {
    if (text.empty()) return;
    if (!f_AusgabeSeitenweise()) {
        // Rich text goes in as its lines, not as its RTF source.
        if (rtf::IsRtf(text)) {
            TAusgabeRichEdit quelle;
            // The source reads its text in the same charset as the target, and this has to be set
            // before loading.
            quelle.ZeichensatzSetzen(AusgabeRichEdit().StandardFormat().charset);
            quelle.InhaltLaden(text);
            for (int i = 0; i < quelle.Zeilenanzahl(); ++i)
                AusgabeRichEdit().ZeileAnfuegen(f_OhneMarkup(quelle.Zeile(i)));
            return;
        }
        AusgabeRichEdit().ZeileAnfuegen(f_OhneMarkup(text));
        return;
    }
    P_StandardSchriftSetzen(false);
    if (NurLeerzeichen(text)) {
        P_AusgabeZeile(y, text, false, false);
        return;
    }
    TAusgabeRichEdit& ausgabe = AusgabeRichEdit();
    ausgabe.Leeren();
    // The canvas has just been given the standard font, and that font becomes the default format
    // of the text.
    ausgabe.StandardFormatSetzen(FormatDerSchrift(DruCtrl.Canvas->Font()));
    f_RichTextSetzen(std::string(text), ausgabe, 0);
    P_RichTextDrucken(y, durchgang, einzugMm);
}

void P_AusgabeTextVorlage(int& y, std::string_view ueberschrift, const std::string& datei, int durchgang,
                          std::string_view wert1, std::string_view wert2, std::string_view wert3) {
    if (!f_DateiVorhanden(datei)) return;
    std::string text;
    if (!f_DateiEinlesen(datei, text, true)) return;
    // Terms are resolved before the values go in, so the wording of a value is not touched by it.
    P_BegriffeEinsetzen(text);
    if (!ueberschrift.empty()) {
        P_AusgabeZeile(y, "[@F+]" + std::string(ueberschrift) + "[@F-]", false, false);
        P_DruckLeerzeile(y);
    }
    const std::string_view werte[] = {wert1, wert2, wert3};
    // Value 1 replaces "%%1" and so on; the placeholder of an empty value stays in the text.
    for (int i = 0; i < 3; ++i)
        if (!werte[i].empty())
            text = rtl::StringReplace(text, "%%" + std::to_string(i + 1), werte[i], rtl::rfReplaceAll);
    P_AusgabeRtfText(y, text, durchgang, 0);
    P_DruckLeerzeile(y);
}

} // namespace ofenix
