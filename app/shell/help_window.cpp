/*
 * Assembles texts for the one shared help window and shows them there. A text starts from a
 * numbered help text or from the highlighted entry of the focused field, gets its place holders
 * filled, and goes through TextSetzen into the rich text control. P_HilfeFensterFuellen is the
 * common path of field help, page help and update texts, while the product and component windows
 * fill the same form themselves. As the form keeps its state between uses, buttons, colours and
 * header height left by the previous use have to be considered. Lower levels reach this code only
 * through the callbacks set by P_HilfeDiensteInstallieren.
 */
#include "app/shell/help_window.h"

#include "app/command_line.h"
#include "app/component_info.h"
#include "app/help_texts.h"
#include "common/data_file_format.h"
#include "common/folders.h"
#include "common/numbers.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/files.h"
#include "common/messages.h"
#include "common/program_state.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_helpers.h"
#include "common/text_preparation.h"
#include "common/text_table.h"
#include "model/model_services.h"
#include "model/shell_services.h"
#include "model/units.h"
#include "model/user_config.h"
#include "platform/rtl/strings.h"
#include "ui/data/selection_lists.h"
#include "ui/framework/base_form.h"
#include "ui/framework/design.h"
#include "ui/framework/help_form.h"
#include "ui/framework/page_table.h"
#include "ui/framework/rich_text_field.h"
#include "ui/framework/value_field.h"
#include "ui/framework/value_services.h"
#include "ui/framework/window_services.h"
#include "ui/pages/page_services.h"
#include "ui/pages/picture_panels.h"
#include "platform/vcl/jpeg.h"
#include "ui/pages/project_search.h"

#include <cstdio>

namespace ofenix {

namespace {

// The caption of the open form wins over the title in the page table. A null form, or a page
// without a definition, gives an empty title, so the table is not indexed with an undefined page.
std::string SeitenTitel(const TzqForm* form) {
    if (!form) return {};
    if (!form->Caption().empty()) return form->Caption();
    return f_SeiteDefiniert(form->Seite) ? f_TextMehrzahl(AblaTab[form->Seite].Titel) : std::string();
}

// Null for a missing field and also for a field whose owner is not a TzqForm, so callers must
// accept null; SeitenTitel does.
TzqForm* FormDesFeldes(const TMV* feld) {
    return feld ? dynamic_cast<TzqForm*>(feld->Owner()) : nullptr;
}

// Takes a snapshot of the field for code that does not know TMV. LinkSeitenTitel stays empty
// unless the field refers to a defined page above 0, and the unit only when the field has a unit
// control.
THilfeFeld FeldAngaben(const TMV& feld) {
    THilfeFeld h;
    h.Art = feld.Feldart();
    h.Zustand = feld.Zustand;
    h.SeitenTitel = SeitenTitel(FormDesFeldes(&feld));
    h.Bezeichnung = P_FeldText(feld);
    h.WertText = feld.Text();
    if (feld.Seite > 0 && f_SeiteDefiniert(feld.Seite)) h.LinkSeitenTitel = f_TextMehrzahl(AblaTab[feld.Seite].Titel);
    if (feld.Einh) h.Einheit = feld.Einh->Caption();
    // The limits are kept in the base unit; the help shows them in the unit the field shows.
    h.Min = f_InAnzeigeEinheit(feld.Einheitsgruppe, feld.EinheitVariante, feld.Min);
    h.Max = f_InAnzeigeEinheit(feld.Einheitsgruppe, feld.EinheitVariante, feld.Max);
    return h;
}

// Null when nothing is highlighted (negative index) or the index lies beyond the list. The result
// points to the entry of the field's list, so use it before that list changes.
const TzqMultiEditItem* MarkierterEintrag(const TMV& feld) {
    const int i = feld.MarkierterEintrag;
    if (i < 0 || i >= feld.Eintraege().Count()) return nullptr;
    return feld.Eintraege().Eintrag(i);
}

// Copies the entry into the record form in which f_ElementInfoText takes an already selected row.
TAuswRec AlsAuswRec(const TzqMultiEditItem& e) {
    TAuswRec r;
    r.Wert = e.Wert;
    r.Code = e.Code;
    r.Klasse = e.Klasse;
    r.Bild1 = e.Bild1;
    r.Bild2 = e.Bild2;
    r.Bild3 = e.Bild3;
    r.Text1 = e.Text1;
    r.Text2 = e.Text2;
    r.Text3 = e.Text3;
    r.Marke2 = e.Marke2;
    r.Marke3 = e.Marke3;
    r.Info = e.Info;
    r.Rest = e.Rest;
    return r;
}

// The release stamp: year and month of the program file.
std::string VersionsMonatText() {
    // When the file date cannot be read the text is "?", so the place holder of the update text is
    // still filled. The month is padded: month 3 appears as "03".
    rtl::TDateTime zeit{};
    if (!rtl::FileAge(f_ProgrammPfad("ofenix"), zeit)) return "?";
    int jahr = 0, monat = 0, tag = 0;
    rtl::DecodeDate(zeit, jahr, monat, tag);
    char puffer[16];
    std::snprintf(puffer, sizeof puffer, "%04d-%02d", jahr, monat);
    return puffer;
}

// The wrapper around the text control lives only for this call. Mode 2 goes with the large display
// of the update texts, mode 1 with the small one.
void TextSetzen(THilfeForm& h, std::string text, int modus) {
    TRichEditFeld feld(*h.Text);
    f_RichTextSetzen(std::move(text), feld, modus);
}

void Zeigen(THilfeForm& h) {
    h.Show();
    h.Text->SetEnabled(false);
    h.Text->SetEnabled(true);
}

// Counterpart of the tall header set by P_FlaggenBildZeigen. The picture is only hidden here, its
// content is not released.
void BildVerbergen(THilfeForm& h) {
    h.Titel->SetHeight(30);
    h.Bild->SetVisible(false);
}

} // namespace

// With FlaggenBilder off, the picture is cleared and the header goes back to its low form.
// Otherwise the header becomes tall first and the upper-case key is looked up in the archive; a
// key without a picture clears the old one but keeps the tall header.
void P_FlaggenBildZeigen(const std::string& schluessel) {
    THilfeForm* h = f_HilfeForm();
    if (!h) return;
    if (!FlaggenBilder) {
        h->Bild->Picture().SetGraphic(nullptr);
        BildVerbergen(*h);
        return;
    }
    h->Titel->SetHeight(120);
    h->Bild->SetVisible(true);
    const std::string key = rtl::AnsiUpperCase(schluessel);
    if (key.empty()) return;
    vcl::TJPEGImage jpeg;
    if (!f_JpegArchivBild("ofe_FLG", key, jpeg)) {
        h->Bild->Picture().SetGraphic(nullptr);
        return;
    }
    h->Bild->Picture().Assign(static_cast<const vcl::TGraphic*>(&jpeg));
    h->Bild->SetWidth(jpeg.Width());
    h->Bild->SetHeight(jpeg.Height());
    const int titel = h->Titel->Height();
    // Centres a picture lower than the header: 80 high in a header of 120 gives a top of 20. A
    // picture as high as the header or higher starts at 0.
    h->Bild->SetTop(jpeg.Height() < titel ? (titel - jpeg.Height()) / 2 : 0);
}

namespace {

// Recognises the list by the value its field is bound to, not by a page or field number.
bool IstProjektSuchListe(const TMV* feld) {
    return feld && feld->Daten == TWertRef(&ProjektSuchListe);
}

} // namespace

// Reads the summary line in the entry's Rest strictly from left to right and puts the parts into
// help text 970. False means that there is no window operation, no focused field or no highlighted
// entry; P_HilfeFensterFuellen then turns to f_ListenEintragHilfe.
bool f_ProjektZeilenHilfe(std::string& text) {
    text.clear();
    if (!Interaktiv) return false;
    TMV* feld = f_AktuellesFeld();
    const TzqMultiEditItem* eintrag = feld ? MarkierterEintrag(*feld) : nullptr;
    if (!feld || !eintrag) return false;
    if ((feld->Feldart() == 'A' || feld->Feldart() == 'L') && (f_Undefiniert(eintrag->Wert) || f_Gleich(eintrag->Wert, -1))) {
        text = f_HilfeText({972});
        return true;
    }
    text = f_HilfeText({970});
    // Replaces the first "%%" still left, so the order of the calls must be the order of the place
    // holders in the text. A value without a place holder left is dropped.
    auto fuellen = [&text](const std::string& wert) {
        if (const std::size_t p = text.find("%%"); p != std::string::npos) text.replace(p, 2, wert);
    };
    std::string rest = eintrag->Rest;
    // A leading separator would count as an empty first field and shift the fields that follow by
    // one.
    if (!rest.empty() && rest.front() == ';') rest.erase(0, 1);
    // Cuts the next field off rest. At the end of the line it keeps returning empty strings, so a
    // short line leaves blanks in the help instead of stopping it.
    auto naechste = [&rest] {
        std::string f;
        if (!rest.empty()) P_SchneideFeldAb(rest, ";", f);
        return f;
    };
    // The semicolon is part of the comparison, so a marker matches only as a whole field and not
    // as the beginning of a longer one.
    auto beginntMit = [&rest](std::string_view marke) { return rtl::StartsText(std::string(marke) + ";", rest); };
    naechste();
    naechste();
    fuellen(eintrag->Text1);
    while (!rest.empty() && !beginntMit("/A/")) naechste();
    naechste();
    int adressen = 0;
    // An address takes four fields: "A;B;C;D;" becomes "A B, C, D". At most four addresses are
    // shown; further ones are skipped on the way to "/K/".
    while (adressen < 4 && !rest.empty() && !beginntMit("/K/")) {
        const std::string a = naechste(), b = naechste(), c = naechste(), d = naechste();
        fuellen(f_Verkette({a, " ", b, ", ", c, ", ", d}));
        ++adressen;
    }
    // Blanks for the unused addresses. With two addresses found, two more place holders must be
    // used up, or the values after them would land in the address lines.
    for (; adressen < 4; ++adressen) fuellen("");
    while (!rest.empty() && !beginntMit("/K/")) naechste();
    naechste();
    // A marker closes its group, it does not open it: "12;;14;/WK/;" yields "12, 14" for the first
    // group, the blank field being left out. The order must agree with both the line and the place
    // holders. If a marker is missing, its group runs on to the end of the line.
    static constexpr std::string_view Marken[] = {"/WK/", "/WH/", "/WT/", "/WB/", "/SK/", "/SH/", "/ST/", "/L/"};
    for (std::string_view marke : Marken) {
        std::string werte;
        while (!rest.empty() && !beginntMit(marke)) {
            const std::string w = rtl::Trim(naechste());
            if (!w.empty()) werte += (werte.empty() ? "" : ", ") + w;
        }
        naechste();
        fuellen(werte);
    }
    const std::string raum = rtl::Trim(naechste());
    fuellen(raum.empty() ? f_TextNein() : raum);
    // Prepared only after filling, so the inserted values go through the same preparation as the
    // text around them.
    P_TextAufbereiten(text, 1);
    return true;
}

// Chooses between three texts. A choice or list field ('A', 'L') gets 910 when the highlighted
// value is undefined or -1, and 911 when it is 0; everything else gets the information on the
// component. It works on the focused field, and false is returned only when there is none.
bool f_ListenEintragHilfe(std::span<const std::int32_t> nummern, bool& bild, std::string& text) {
    bild = false;
    text.clear();
    TMV* feld = f_AktuellesFeld();
    if (!feld) return false;
    const TzqMultiEditItem* eintrag = MarkierterEintrag(*feld);
    const char art = feld->Feldart();
    const bool auswahl = art == 'A' || art == 'L';
    // Without a highlighted entry the value counts as undefined, which leads a choice or list
    // field to text 910.
    const double wert = eintrag ? eintrag->Wert : Undefiniert;
    if (auswahl && (f_Undefiniert(wert) || f_Gleich(wert, -1))) {
        f_HilfeTextAufbauen(std::span<const std::int32_t>(std::array<std::int32_t, 1>{910}), text);
        const std::string w = feld->Text().empty() ? "(leer)" : feld->Text();
        if (const std::size_t p = text.find("%%"); p != std::string::npos) text.replace(p, 2, w);
    } else if (!auswahl || !f_Gleich(wert, 0)) {
        const TAuswRec rec = eintrag ? AlsAuswRec(*eintrag) : TAuswRec{};
        // Numbers given by the caller go before the field's own; only the first is used to find
        // the component information.
        const std::int32_t erste = nummern.empty() ? feld->Werte[0] : nummern[0];
        f_ElementInfoText(erste, bild, true, text, "", &rec);
        // No component information was found, so a general text is filled from the entry itself.
        // Its place holders are numbered, so unlike the plain "%%" they may occur repeatedly and
        // in any order.
        if (rtl::Trim(text).empty()) {
            const std::int32_t nr = art == 'R' ? 901 : 900;
            f_HilfeTextAufbauen(std::span<const std::int32_t>(&nr, 1), text);
            text = rtl::StringReplace(text, "%%1", P_FeldText(*feld), rtl::rfReplaceAll);
            const std::string texte = f_Verkette({rec.Text1, " ", rec.Text2, " ", rec.Text3});
            text = rtl::StringReplace(text, "%%2", texte, rtl::rfReplaceAll);
            const std::string info = rtl::Trim(f_OhneMarken(P_TextVerweiseAufloesen(rec.Info, true)));
            text = rtl::StringReplace(text, "%%3", info, rtl::rfReplaceAll);
        }
    } else {
        const std::int32_t nr = 911;
        f_HilfeTextAufbauen(std::span<const std::int32_t>(&nr, 1), text);
        if (const std::size_t p = text.find("%%"); p != std::string::npos) text.replace(p, 2, feld->Text());
    }
    P_TextAufbereiten(text, 1);
    return true;
}

// The numbers decide the kind of display: a first number from 500 to 589 is an update text, others
// are ordinary help. If feld is given it has to be the focused field, because f_ListenEintragHilfe
// and f_ProjektZeilenHilfe look up the focused field themselves. With zeigen false the window is
// filled but not brought up.
void P_HilfeFensterFuellen(TMV* feld, std::span<const std::int32_t> nummern, const std::string& titel,
                           const std::string& zusatz, bool schliessen, bool zeigen) {
    if (!Interaktiv) return;
    THilfeForm* h = f_HilfeForm();
    if (!h) return;
    // This makes the same key open and close the help. The call ends here, so the closed window
    // keeps its old content.
    if (h->Visible() && schliessen) {
        h->Close();
        return;
    }
    // Product information may have left these buttons visible with addresses that do not belong to
    // this text.
    h->WebKnopf->SetVisible(false);
    h->MailKnopf->SetVisible(false);
    const std::int32_t erste = nummern.empty() ? 0 : nummern[0];
    std::string text;
    if (erste >= 500 && erste <= 589) {
        h->Anzeigemodus = HilfeModusGross;
        h->SetCaption(f_TextMehrzahl(titel));
        f_HilfeTextAufbauen(nummern, text);
        text = rtl::StringReplace(text, "%%1", ProgrammVersionText, rtl::rfReplaceAll);
        text = rtl::StringReplace(text, "%%2", VersionsMonatText(), rtl::rfReplaceAll);
        TextSetzen(*h, text, 2);
        h->Titel->SetCaption("   " + zusatz);
        h->Rand->SetColor(vcl::clWhite);
        h->Titel->SetColor(vcl::clWhite);
        h->Text->SetColor(vcl::clWhite);
        BildVerbergen(*h);
        if (zeigen) Zeigen(*h);
        return;
    }
    h->Anzeigemodus = HilfeModusKlein;
    // Set again on this path because an update text shown before leaves all three areas white.
    h->Rand->SetColor(FarbeHilfe);
    h->Text->SetColor(FarbeHilfe);
    h->Titel->SetColor(vcl::clWhite);
    std::string caption = f_TextMehrzahl(Tst[1114]);
    if (InfoParam == 1) caption += " - " + std::to_string(erste);
    h->SetCaption(caption);
    bool bild = false;
    const TzqMultiEditItem* markiert = feld ? MarkierterEintrag(*feld) : nullptr;
    if (feld && feld->Feldart() == 'L' && markiert) {
        // The project line is tried first; if it yields nothing, the general entry help takes
        // over. For a project line bild stays false, so the picture is hidden further down.
        if (!(IstProjektSuchListe(feld) && f_ProjektZeilenHilfe(text))) f_ListenEintragHilfe(nummern, bild, text);
    } else if (feld && feld->Offen()) {
        f_ListenEintragHilfe(nummern, bild, text);
    } else {
        f_HilfeTextAufbauen(nummern, text);
        // The additional text fills a place holder only in help without a field. Its line breaks
        // become \par, since plain ones do not start a new paragraph in rich text.
        if (!feld && !zusatz.empty()) {
            std::string z = zusatz;
            P_TextAufbereiten(z, 1);
            z = rtl::StringReplace(z, "\r\n", "\\par ", rtl::rfReplaceAll);
            if (const std::size_t p = text.find("%%"); p != std::string::npos) text.replace(p, 2, z);
        }
    }
    TextSetzen(*h, text, 1);
    if (feld) {
        // A field name may span several lines, but the header has room for one.
        const std::string name = rtl::StringReplace(P_FeldText(*feld), "\r\n", " ", rtl::rfReplaceAll);
        h->Titel->SetCaption("   " + SeitenTitel(FormDesFeldes(feld)) + ": " + name);
    } else {
        h->Titel->SetCaption("   " + titel);
    }
    if (!bild) BildVerbergen(*h);
    if (zeigen) Zeigen(*h);
}

void P_FeldHilfeZeigen(bool schliessen, bool zeigen) {
    if (!Interaktiv) return;
    if (TMV* feld = f_AktuellesFeld()) {
        P_HilfeFensterFuellen(feld, feld->Werte, "", "", schliessen, zeigen);
        return;
    }
    P_MeldungVorbereiten(MeldungAchtung, "", f_TextMitBegriffen(Tst[1115]), "00060");
}

void P_HilfeZeigen(std::span<const std::int32_t> nummern, const std::string& titel, const std::string& zusatz,
                   bool schliessen, bool zeigen) {
    P_HilfeFensterFuellen(nullptr, nummern, titel, zusatz, schliessen, zeigen);
}

void P_UpdateText500Zeigen() {
    const std::int32_t nr = 500;
    P_HilfeZeigen(std::span<const std::int32_t>(&nr, 1), f_TextEinzahl(Tst[2255]), "", true, true);
}

// Text 502 is shown only when language number 1 is set; in other languages the call does nothing.
void P_UpdateText502Zeigen() {
    if (UserCfg.Sprache.Nr != 1) return;
    const std::int32_t nr = 502;
    P_HilfeZeigen(std::span<const std::int32_t>(&nr, 1), f_TextEinzahl(Tst[2140]), "", true, true);
}

// Takes the fields of the line in a fixed order: six for the text, then mail, web and picture key.
// The additional text fills the last place holder, so changing the order of the reads or fills
// shifts the values.
void P_ProduktInfoZeigen(const std::string& zeile, const std::string& zusatz) {
    if (!Interaktiv) return;
    THilfeForm* h = f_HilfeForm();
    if (!h) return;
    std::string text = f_HilfeText({600});
    auto fuellen = [&text](const std::string& wert) {
        if (const std::size_t p = text.find("%%"); p != std::string::npos) text.replace(p, 2, wert);
    };
    std::string rest = zeile, feld;
    // A line starting with a digit carries a number in front, which is cut off and not shown:
    // "12;A;B" starts filling with A.
    if (!rest.empty() && rest.front() >= '0' && rest.front() <= '9') P_SchneideFeldAb(rest, ";", feld);
    auto naechste = [&rest] {
        std::string f;
        if (!rest.empty()) P_SchneideFeldAb(rest, ";", f);
        return f;
    };
    for (int i = 0; i < 6; ++i) fuellen(naechste());
    h->MailAdresse = rtl::Trim(naechste());
    // A button appears only with an address; the place holder is filled even when it is empty, to
    // keep the following ones in step.
    h->MailKnopf->SetVisible(!h->MailAdresse.empty());
    fuellen(h->MailAdresse);
    std::string web = rtl::LowerCase(rtl::Trim(naechste()));
    if (!web.empty() && !rtl::StartsText("www.", web)) web = "www." + web;
    h->WebAdresse = web;
    h->WebKnopf->SetVisible(!web.empty());
    fuellen(web);
    // Read here because it follows the web address in the line, although the picture is set only
    // at the end.
    const std::string bildKey = naechste();
    // Captions write "&&" to show one ampersand; rich text would show both.
    std::string z = rtl::StringReplace(rtl::Trim(f_OhneMarken(zusatz)), "&&", "&", rtl::rfReplaceAll);
    if (!z.empty()) z = f_TextMehrzahl(Tst[2377]) + ": " + z;
    fuellen(z);
    P_TextAufbereiten(text, 1);
    h->Anzeigemodus = HilfeModusKlein;
    TextSetzen(*h, text, 1);
    h->SetCaption(f_TextMehrzahl(Tst[1114]));
    h->Titel->SetCaption("   " + f_TextMehrzahl(Tst[125]));
    P_FlaggenBildZeigen(bildKey);
    Zeigen(*h);
}

void P_ElementInfoZeigen(std::int32_t hilfeNr, const std::string& zeile) {
    if (!Interaktiv) return;
    THilfeForm* h = f_HilfeForm();
    if (!h) return;
    std::string text;
    h->WebKnopf->SetVisible(false);
    h->MailKnopf->SetVisible(false);
    // The semicolon tells the two kinds of input apart: a line without one is plain text for help
    // text 680, a line with one is a data row for f_ElementInfoText.
    if (zeile.find(';') == std::string::npos) {
        text = f_HilfeText({680});
        if (const std::size_t p = text.find("%%"); p != std::string::npos)
            text.replace(p, 2, P_TextVerweiseAufloesen(zeile, true));
        h->SetCaption(f_TextMehrzahl(Tst[1114]));
        h->Titel->SetCaption("   " + f_TextMehrzahl(Tst[2377]));
    } else {
        bool bild = false;
        f_ElementInfoText(hilfeNr, bild, false, text, zeile, nullptr);
        std::string caption = f_TextMehrzahl(Tst[1114]);
        if (InfoParam == 1) caption += " - " + std::to_string(hilfeNr);
        h->SetCaption(caption);
        h->Titel->SetCaption("");
        h->Rand->SetColor(FarbeHilfe);
        h->Text->SetColor(FarbeHilfe);
    }
    h->Anzeigemodus = HilfeModusKlein;
    TextSetzen(*h, text, 1);
    // The picture is hidden in both cases, whatever f_ElementInfoText reported in bild.
    BildVerbergen(*h);
    Zeigen(*h);
}

// Has to run before lower levels ask for help, since they know only these callbacks and not this
// code.
void P_HilfeDiensteInstallieren() {
    HilfeFeldLesen = [] {
        const TMV* feld = f_AktuellesFeld();
        return feld ? std::optional<THilfeFeld>(FeldAngaben(*feld)) : std::nullopt;
    };
    ShellServices().HilfeZeigen = [](const std::vector<int>& nummern, const std::string& titel,
                                     const std::string& text) {
        // The services pass int while the help takes a span of 32-bit numbers. The copy lives
        // until P_HilfeZeigen returns, so the span stays valid during the call.
        const std::vector<std::int32_t> n(nummern.begin(), nummern.end());
        P_HilfeZeigen(n, titel, text, false, true);
    };
    WertDienste().FeldHilfeZeigen = [](int a, int b) { P_FeldHilfeZeigen(a != 0, b != 0); };
    FeldHilfeAnzeigen = P_FeldHilfeZeigen;
    EingabeSeitenDienste().ProduktInfoZeigen = P_ProduktInfoZeigen;
    // Sets only the addresses, their buttons and the picture; bringing the window up is left to
    // the code that shows the text.
    InfoAdresseZeigen = [](const std::string& mail, const std::string& web, const std::string& bild) {
        THilfeForm* h = f_HilfeForm();
        if (!h) return;
        h->MailAdresse = mail;
        h->MailKnopf->SetVisible(!mail.empty());
        h->WebAdresse = web;
        h->WebKnopf->SetVisible(!web.empty());
        P_FlaggenBildZeigen(bild);
    };
    EingabeSeitenDienste().ElementInfoZeigen = P_ElementInfoZeigen;
    EingabeSeitenDienste().TextVerweiseAufloesen = [](const std::string& text, int modus) {
        return P_TextVerweiseAufloesen(text, modus == 1);
    };
}

} // namespace ofenix
