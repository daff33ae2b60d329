#include "ui/framework/editor_form.h"

#include "common/common_services.h"
#include "common/messages.h"
#include "common/page_layout.h"
#include "common/program_state.h"
#include "common/terminology.h"
#include "common/text_cleaning.h"
#include "common/text_preparation.h"
#include "common/text_table.h"
#include "model/file_services.h"
#include "model/project_files.h"
#include "model/project_record.h"
#include "model/shell_services.h"
#include "model/user_config.h"
#include "platform/rtf/text.h"
#include "platform/rtl/locale.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/application.h"
#include "platform/vcl/clipboard.h"
#include "ui/framework/bitmap_list.h"
#include "ui/framework/design.h"
#include "ui/framework/field_engine.h"
#include "ui/framework/form_services.h"
#include "ui/framework/help_form.h"
#include "ui/framework/listing.h"
#include "ui/framework/message_form.h"
#include "ui/framework/page_state.h"
#include "ui/framework/window_services.h"

#include <algorithm>
#include <string>
#include <vector>

namespace ofenix {

using namespace vcl;

namespace {

constexpr int EditorOben = 47;
constexpr int EditorLinks = 6;
constexpr int LinealBildBreite = 800;

struct TKnopfArt {
    const char* Glyphe;
    int Hinweis;
    bool TrennerDavor;
};

// In the order of the tool row.
constexpr TKnopfArt KnopfArten[EditorKnopfAnzahl] = {
    {"SB_F1Hilfe", 1114, false}, {"SB_Tab20", 1975, true},    {"SB_Tab10", 1974, false},
    {"SB_Tab05", 1973, false},   {"SB_IndPlus", 81, true},    {"SB_IndMinus", 80, false},
    {"SB_Ind1Plus", 83, false},  {"SB_Ind1Minus", 82, false}, {"SB_JustR", 85, true},
    {"SB_JustZ", 86, false},     {"SB_JustL", 84, false},     {"SB_Schrift", 1832, true},
    {"SB_Undo", 1761, true},     {"SB_Paste", 619, false},    {"SB_Copy", 1128, false},
    {"SB_Cut", 282, false},      {"SB_Print", 560, true},     {"SB_Save", 1905, false},
    {"SB_Open", 1170, false},    {"SB_Neu", 1227, false},
};

// Caption entries and help texts of the modes.
constexpr int TitelEintrag[EditorAnzahl] = {2007, 340, 753, 406};
constexpr int HilfeText[EditorAnzahl] = {10001, 10002, 10003, 10004};
// Actions of the file layer that read and write the text file of each mode.
constexpr int OeffnenAktion[EditorAnzahl] = {64, 66, 68, 75};
constexpr int SpeichernAktion[EditorAnzahl] = {65, 67, 69, 76};

constexpr int ProjektTextFrage = 10002;
constexpr int NeuFrage = 10030;
constexpr int BriefkopfFrage = 10050;

// Formatting that is no edit of the user's: neither the changed flag nor the project notice.
class RuhigeAenderung {
  public:
    explicit RuhigeAenderung(TEditor* e) : e_(e), geaendert_(e->Geaendert), modified_(e->Modified()) {
        ++e_->Ruhig;
    }
    ~RuhigeAenderung() {
        --e_->Ruhig;
        e_->Geaendert = geaendert_;
        e_->SetModified(modified_);
    }
    RuhigeAenderung(const RuhigeAenderung&) = delete;
    RuhigeAenderung& operator=(const RuhigeAenderung&) = delete;

  private:
    TEditor* e_;
    bool geaendert_;
    bool modified_;
};

bool HatText(const TEditor* e) {
    return f_TextNichtLeer(e->Lines().Text());
}

void FokusNehmen(TWinControl* c) {
    try {
        if (c->CanFocus()) c->SetFocus();
    } catch (...) {
        // A window not shown cannot take the focus; nothing to do then.
    }
}

void NotizSpeichern(TEditor* e) {
    f_RichTextHolen(e->Feld, EDaten->AdrE.Bemerkung.Text);
}

int PixelProZoll() {
    return Screen ? Screen->PixelsPerInch() : 96;
}

// The editor's client gets the page width, the window the editor's width and its margin;
// the editor fills the height below the ruler.
void Einpassen(TVCLForm* f, TEditor* e) {
    e->SetHeight(std::max(0, f->ClientHeight() - EditorOben));
    const int rand = e->Width() - e->ClientWidth();
    int breite = f_EditorBreite();
    if (BildschirmBreite > 0)
        breite = std::max(1, std::min(breite, BildschirmBreite - f->FrameWidth() - EditorLinks - rand));
    e->SetWidth(breite + rand);
    f->SetClientWidth(e->Width() + EditorLinks);
}

void LinealTabsZeichnen(TVCLForm* f, TEditor* e) {
    if (!f->TabBild) return;
    TCanvas& c = f->TabBild->Canvas();
    c.Brush().SetColor(RGB(160, 160, 160));
    c.Brush().SetStyle(bsSolid);
    c.FillRect(Rect(0, 0, f->TabBild->Width(), f->TabBild->Height()));
    c.Pen().SetColor(clBlack);
    c.Pen().SetWidth(3);
    TParaAttributes& p = e->Paragraph();
    const int ppi = PixelProZoll();
    for (int i = 0; i < p.TabCount(); ++i) {
        const int x = static_cast<int>(rtl::Round(p.Tab(i) * static_cast<double>(ppi) / 72)) + 5;
        c.MoveTo(x, 0);
        c.LineTo(x, 2);
    }
    f->TabBild->Invalidate();
}

bool KnopfAktiv(TEditorKnopf k, TEditor* e) {
    switch (k) {
    case KnopfRueckgaengig:
        return e->CanUndo();
    case KnopfEinfuegen:
        return Clipboard()->HasFormat(CF_TEXT);
    case KnopfKopieren:
    case KnopfAusschneiden:
        return e->SelLength() > 0;
    case KnopfDrucken:
    case KnopfSpeichern:
    case KnopfNeu:
        return f_HatZeilen(e->Feld);
    default:
        return true;
    }
}

// Left and first-line indents step from tab stop to tab stop.
void EditorEinzug(TEditor* e, TEditorKnopf k) {
    TParaAttributes& p = e->Paragraph();
    if (p.TabCount() == 0) {
        P_EditorTabsSetzen(e, 10);
        return;
    }
    std::vector<int> stopps;
    for (int i = 0; i < p.TabCount(); ++i)
        stopps.push_back(p.Tab(i));
    std::sort(stopps.begin(), stopps.end());
    const bool erste = k == KnopfErstEinzugPlus || k == KnopfErstEinzugMinus;
    const bool weiter = k == KnopfEinzugPlus || k == KnopfErstEinzugPlus;
    const int jetzt = erste ? p.FirstIndent() : p.LeftIndent();
    int neu = 0;
    if (weiter) {
        const auto it = std::upper_bound(stopps.begin(), stopps.end(), jetzt);
        if (it != stopps.end()) neu = *it;
    } else {
        const auto it = std::lower_bound(stopps.begin(), stopps.end(), jetzt);
        if (it != stopps.begin()) neu = *std::prev(it);
    }
    if (erste)
        p.SetFirstIndent(neu);
    else
        p.SetLeftIndent(neu);
}

void SchriftWaehlen(TVCLForm* f, TEditor* e) {
    TFont schrift;
    e->SelAttributes().AssignTo(schrift);
    f->SchriftDialog->SetFont(schrift);
    if (!f->SchriftDialog->Execute()) return;
    e->SelAttributes().Assign(f->SchriftDialog->Font());
    e->ClearUndo();
}

// The listing's lines are laid out in columns of a fixed-pitch font and may be longer than
// the page is wide on a screen whose font is wider: they stay one line each and the
// horizontal scroll bar reaches their end. A text of the user's wraps at the page again.
void ZeilenUmbruch(TEditor* e, bool listing) {
    e->SetWordWrap(!listing);
    e->SetScrollBars(listing ? ssBoth : ssVertical);
}

void Zeigen(int modus, int titel) {
    TVCLForm* f = f_VCLForm();
    if (!f) return;
    f->Modus = modus;
    if (modus == EditorProjektText) ZeilenUmbruch(f->Editoren[modus], false);
    for (int m = 0; m < EditorAnzahl; ++m)
        if (m != modus) f->Editoren[m]->SetVisible(false);
    P_EditorZeigen(f->Editoren[modus], titel);
}

} // namespace

// ---- the editors ------------------------------------------------------------------------

TEditor::TEditor(TComponent* owner, int modus) : TRichEdit(owner), Modus(modus) {}

void TEditor::KeyDown(std::uint16_t& key, TShiftState shift) {
    if (key == VK_ESCAPE) {
        if (TForm* f = GetParentForm(this)) f->Close();
        return;
    }
    if (key == VK_F1) {
        P_EditorHilfe(false);
        return;
    }
    TRichEdit::KeyDown(key, shift);
}

void TEditor::DoExit() {
    if (Modus == EditorNotiz) NotizSpeichern(this);
    TRichEdit::DoExit();
}

void TEditor::Change() {
    if (Ruhig == 0 && Modified()) {
        Geaendert = true;
        if (Modus == EditorNotiz) {
            P_SetzeGeaendert(true);
            SitzungAktuell = false;
        }
    }
    TRichEdit::Change();
}

void TEditor::SelectionChange() {
    if (Ruhig == 0) P_EditorKnoepfeAktualisieren(this, false);
    TRichEdit::SelectionChange();
}

// ---- the window -------------------------------------------------------------------------

TVCLForm::TVCLForm(TComponent* owner) : TzqForm(owner) {
    FormCreate(this);
}

TVCLForm::~TVCLForm() = default;

void TVCLForm::FormCreate(TObject*) {
    PoolsAnlegen(0, 0, 0, 0, 0, 0, 0, 0);
    FormtypSetzen(FormtypVCL);
    SchliessenBei = {};
    Grundfarbe = FarbeFenster;
    Zentriert = true;
    SetPosition(poDefault);
    SetAutoScroll(false);
    HorzScrollBar().SetVisible(false);
    VertScrollBar().SetVisible(false);
    SetBorderIcons({biSystemMenu, biMaximize});
    SetBorderWidth(0);
    SetCaption("");
    SetColor(FarbeFenster);
    P_StandardSchrift(Font(), -1);
    SetBorderStyle(bsSizeable);
    // After the border: the sizeable frame must not take from the client area.
    SetClientHeight(623);
    P_DatumsformatVierstellig();

    Leiste = new TTBar(this);
    Leiste->SetParent(this);
    Leiste->SetAlign(alNone);
    Leiste->SetBounds(0, 0, ClientWidth(), 31);
    Leiste->SetColor(FarbeFenster);
    Leiste->SetParentColor(false);
    Leiste->SetButtonWidth(25);
    Leiste->SetButtonHeight(25);
    Leiste->SetEdgeBorders({});
    Leiste->SetEdgeInner(esRaised);
    Leiste->SetEdgeOuter(esLowered);
    Leiste->SetIndent(10);

    SchriftDialog = new TSchriftDialog(this);
    SchriftDialog->SetDevice(fdBoth);
    SchriftDialog->Font().SetName("Arial");

    LinealAnlegen();
    KnoepfeAnlegen();
    for (int m = 0; m < EditorAnzahl; ++m)
        EditorAnlegen(m);
    P_EditorKnoepfeAktualisieren(Editoren[EditorProjektText], true);
}

void TVCLForm::LinealAnlegen() {
    Lineal = new TLineal(this);
    Lineal->SetParent(this);
    Lineal->SetAlign(alNone);
    Lineal->SetBounds(0, 31, ClientWidth(), 16);
    Lineal->SetColor(FarbeFenster);
    Lineal->SetBevelWidth(1);
    Lineal->SetBevelInner(bvRaised);
    Lineal->SetBevelOuter(bvNone);
    Lineal->SetCaption("");
    Lineal->SetDoubleBuffered(true);
    Lineal->SetVisible(true);

    // Wide enough for every centimetre the page shows.
    const int breite = std::max(LinealBildBreite, f_EditorBreite() + EditorLinks);
    Skala = new TImage(this);
    Skala->SetParent(Lineal);
    Skala->SetBounds(0, 0, breite, 13);
    Skala->SetTransparent(true);
    TCanvas& c = Skala->Canvas();
    c.Font().SetName("Arial");
    c.Font().SetSize(8);
    c.Brush().SetStyle(bsClear);
    c.Pen().SetColor(clGreen);
    c.Pen().SetWidth(1);
    const int ppi = PixelProZoll();
    for (int n = 0; n <= 20; ++n) {
        const int x = static_cast<int>(rtl::Round(n * ppi * 10 / 25.4));
        c.MoveTo(x + 5, 2);
        c.LineTo(x + 5, 13);
        c.TextOut(x + 8, 0, std::to_string(n));
    }

    TabBild = new TImage(this);
    TabBild->SetParent(Lineal);
    TabBild->SetBounds(0, 11, breite, 3);
    TabBild->SetTransparent(true);
}

void TVCLForm::KnoepfeAnlegen() {
    for (int k = 0; k < EditorKnopfAnzahl; ++k) {
        const TKnopfArt& art = KnopfArten[k];
        if (art.TrennerDavor) {
            auto* trenner = new TToolButton(this);
            trenner->SetStyle(tbsDivider);
            trenner->SetWidth(10);
            trenner->SetParent(Leiste);
        }
        auto* knopf = new TSB(this);
        knopf->GlyphName = rtl::UpperCase(art.Glyphe);
        knopf->SetFlat(true);
        knopf->SetTransparent(false);
        knopf->SetBounds(0, 0, 25, 25);
        knopf->SetShowHint(true);
        knopf->SetNumGlyphs(1);
        if (k == KnopfRechts || k == KnopfZentriert || k == KnopfLinks) knopf->SetGroupIndex(3);
        const auto welcher = static_cast<TEditorKnopf>(k);
        knopf->OnClick = [welcher](TObject*) { P_EditorKnopfKlick(welcher); };
        knopf->SetParent(Leiste);
        Knoepfe[k] = knopf;
    }
}

void TVCLForm::EditorAnlegen(int modus) {
    auto* e = new TEditor(this, modus);
    e->SetParent(this);
    e->SetAlign(alNone);
    e->SetBorderStyle(bsNone);
    e->SetHint("");
    e->SetShowHint(true);
    e->SetColor(FarbeEditor);
    e->SetScrollBars(ssVertical);
    P_StandardSchrift(e->Font(), -1);
    e->SetPopupMenu(FeldDienste().KontextMenue());
    e->SetWantTabs(true);
    e->SetVisible(false);
    e->SetBounds(EditorLinks, EditorOben, f_EditorBreite(), std::max(0, ClientHeight() - EditorOben));
    Editoren[modus] = e;
}

void TVCLForm::Resize() {
    if (FensterAufbau || SeitenSperre) return;
    TzqForm::Resize();
    if (!Leiste || !Editoren[Modus] || groesseSetzen_) return;
    groesseSetzen_ = true;
    // The window keeps the width of the page whatever the user drags.
    Einpassen(this, AktEditor());
    Leiste->SetWidth(ClientWidth());
    Lineal->SetWidth(ClientWidth());
    groesseSetzen_ = false;
}

void TVCLForm::DoClose(TCloseAction& action) {
    TEditor* e = AktEditor();
    switch (Modus) {
    case EditorNotiz:
        NotizSpeichern(e);
        break;
    case EditorBriefkopf:
        if (e->Geaendert && f_MeldungNrFrage(MeldungAchtung, f_TextEinzahl(Tst[758]), BriefkopfFrage))
            ShellServices().AktionAktivieren(SpeichernAktion[EditorBriefkopf]);
        break;
    case EditorProjektText:
        ListingGezeigt = false;
        ZeilenUmbruch(e, false);
        break;
    default:
        break;
    }
    if (THilfeForm* hilfe = f_HilfeForm(); hilfe && hilfe->Visible()) hilfe->Close();
    FormDienste().SeiteAktualisieren();
    TzqForm::DoClose(action);
}

TVCLForm* f_VCLForm() {
    return dynamic_cast<TVCLForm*>(f_Formular(FormtypVCL));
}

// ---- showing ----------------------------------------------------------------------------

int f_EditorBreite(int pixelProZoll) {
    return static_cast<int>(rtl::Round(pixelProZoll * 170 / 25.4));
}

int f_EditorBreite() {
    return f_EditorBreite(PixelProZoll());
}

void P_EditorZeigen(TEditor* e, int titelEintrag) {
    TVCLForm* f = f_VCLForm();
    if (!f || !e) return;
    f->SetCaption(f_TextMehrzahl(Tst[titelEintrag]));
    f->SetFormStyle(fsStayOnTop);
    f->SetColor(FarbeEditor);
    Einpassen(f, e);
    FormDienste().Ton(2);
    FormDienste().Ton(2);
    if (InteraktiverModus) {
        f->Show();
        // Shown, the window has its frame: the sizes once more.
        Einpassen(f, e);
        f->Leiste->SetVisible(true);
        f->Lineal->SetVisible(true);
        e->SetVisible(true);
        FokusNehmen(e);
    }
    if (!e->Geaendert && !HatText(e)) P_EditorAbsatzStandard(e);
    P_EditorKnoepfeAktualisieren(e, false);
    f->EditorGezeigt = true;
}

void P_TextEditorZeigen() {
    Zeigen(EditorProjektText, TitelEintrag[EditorProjektText]);
}

void P_ProjektNotizZeigen() {
    TVCLForm* f = f_VCLForm();
    if (!f) return;
    TEditor* e = f->Editoren[EditorNotiz];
    bool geladen;
    {
        // Putting the stored note in is no change of the note or the project.
        RuhigeAenderung ruhig(e);
        geladen = f_RichTextSetzen(EDaten->AdrE.Bemerkung.Text, e->Feld, 0);
    }
    if (geladen) Zeigen(EditorNotiz, TitelEintrag[EditorNotiz]);
}

void P_FirmenKopfEditorZeigen() {
    Zeigen(EditorBriefkopf, TitelEintrag[EditorBriefkopf]);
}

void P_EditorVierZeigen() {
    Zeigen(EditorAusdruck, TitelEintrag[EditorAusdruck]);
}

void P_ListingZeigen(std::string_view codes) {
    TVCLForm* f = f_VCLForm();
    if (!f) return;
    TEditor* e = f->Editoren[EditorProjektText];
    // The listing replaces the project text: a changed one may be saved first.
    if (e->Geaendert && HatText(e) &&
        f_MeldungNrFrage(MeldungAchtung, f_TextEinzahl(Tst[TitelEintrag[EditorProjektText]]),
                         ProjektTextFrage))
        ShellServices().AktionAktivieren(SpeichernAktion[EditorProjektText]);

    f->Modus = EditorProjektText;
    for (int m = 0; m < EditorAnzahl; ++m)
        if (m != EditorProjektText) f->Editoren[m]->SetVisible(false);
    P_MeldungVorbereiten(MeldungWarten, f_TextEinzahl(Tst[1639]), f_TextEinzahl(Tst[1640]), "00050");
    f_MeldungAnzeigen(false, 0);
    if (InteraktiverModus) CommonServices().NachrichtenVerarbeiten();

    const std::vector<std::string> zeilen =
        f_ListingZeilen(codes, FensterDienste().DetailListe, UserCfg.DetailStufe.Nr - 10, TestModus);
    std::string text;
    for (const std::string& z : zeilen)
        text.append(z).append("\r\n");
    rtf::CharFormat schrift;
    schrift.fontName = "Courier New";
    schrift.halfPoints = 18;
    schrift.charset = f_SprachZeichensatz();
    const int codepage = rtf::CharsetCodePage(schrift.charset);
    {
        RuhigeAenderung ruhig(e);
        e->DefAttributes().SetName("Courier New");
        e->DefAttributes().SetSize(9);
        e->SetDocument(rtf::DocumentFromPlainText(rtf::FromAnsi(text, codepage ? codepage : 1252), schrift));
    }
    ZeilenUmbruch(e, true);
    e->SetModified(false);
    if (TMeldForm* meld = f_MeldForm(); meld && meld->Visible()) meld->Close();
    P_EditorZeigen(e, TitelEintrag[EditorProjektText]);
    e->Geaendert = false;
    f->ListingGezeigt = true;
}

// ---- buttons ----------------------------------------------------------------------------

void P_EditorKnoepfeAktualisieren(TEditor* e, bool mitGlyphen) {
    TVCLForm* f = f_VCLForm();
    if (!f || !e || !f->Knoepfe[EditorKnopfAnzahl - 1]) return;
    LinealTabsZeichnen(f, e);
    const TAlignment ausrichtung = e->Paragraph().Alignment();
    for (int k = 0; k < EditorKnopfAnzahl; ++k) {
        TSB* knopf = f->Knoepfe[k];
        const auto welcher = static_cast<TEditorKnopf>(k);
        // The clipboard is asked only while the window is on the screen: the window is made
        // at start, and on X11 the question lists another program's formats and loads the
        // picture readers, work a window nobody sees does not need. Showing asks again.
        if (welcher != KnopfEinfuegen || f->Visible()) knopf->SetEnabled(KnopfAktiv(welcher, e));
        knopf->SetHint(f_TextMehrzahl(Tst[KnopfArten[k].Hinweis]));
        if (mitGlyphen && BitmapListe) BitmapListe->GlyphSetzen(knopf->GlyphName, knopf);
    }
    f->Knoepfe[KnopfRechts]->SetDown(ausrichtung == taRightJustify);
    f->Knoepfe[KnopfZentriert]->SetDown(ausrichtung == taCenter);
    f->Knoepfe[KnopfLinks]->SetDown(ausrichtung == taLeftJustify);
}

void P_EditorKnopfKlick(TEditorKnopf k) {
    TVCLForm* f = f_VCLForm();
    if (!f) return;
    const int modus = f->Modus;
    TEditor* e = f->AktEditor();
    TFensterDienste& d = FensterDienste();
    switch (k) {
    case KnopfNeu:
        if (HatText(e) && f_MeldungNrFrage(MeldungAchtung, f_TextEinzahl(Tst[2009]), NeuFrage)) {
            e->Clear();
            e->ClearUndo();
            P_EditorAbsatzStandard(e);
        }
        break;
    case KnopfOeffnen:
        ShellServices().AktionAktivieren(OeffnenAktion[modus]);
        e->ClearUndo();
        break;
    case KnopfSpeichern:
        if (HatText(e)) {
            ShellServices().AktionAktivieren(SpeichernAktion[modus]);
            e->ClearUndo();
        }
        break;
    case KnopfAusschneiden:
        e->CutToClipboard();
        break;
    case KnopfKopieren:
        e->CopyToClipboard();
        break;
    case KnopfEinfuegen:
        e->PasteFromClipboard();
        break;
    case KnopfRueckgaengig:
        e->Undo();
        break;
    case KnopfLinks:
        e->Paragraph().SetAlignment(taLeftJustify);
        break;
    case KnopfZentriert:
        e->Paragraph().SetAlignment(taCenter);
        break;
    case KnopfRechts:
        e->Paragraph().SetAlignment(taRightJustify);
        break;
    case KnopfSchrift:
        SchriftWaehlen(f, e);
        break;
    case KnopfEinzugPlus:
    case KnopfEinzugMinus:
    case KnopfErstEinzugPlus:
    case KnopfErstEinzugMinus:
        EditorEinzug(e, k);
        break;
    case KnopfTab05:
        P_EditorTabsSetzen(e, 5);
        break;
    case KnopfTab10:
        P_EditorTabsSetzen(e, 10);
        break;
    case KnopfTab20:
        P_EditorTabsSetzen(e, 20);
        break;
    case KnopfDrucken:
        if (HatText(e) && d.DruckerPruefen(true) && d.DruckDialog()) {
            d.TextDrucken(*e);
            e->ClearUndo();
        }
        break;
    case KnopfHilfe:
        P_EditorHilfe(true);
        break;
    }
    P_EditorKnoepfeAktualisieren(e, false);
    FokusNehmen(e);
}

void P_EditorAbsatzStandard(TEditor* e) {
    RuhigeAenderung ruhig(e);
    TParaAttributes& p = e->Paragraph();
    p.SetAlignment(taLeftJustify);
    p.SetFirstIndent(0);
    p.SetLeftIndent(0);
    p.SetRightIndent(0);
    p.SetNumbering(nsNone);
    P_EditorTabsSetzen(e, 10);
    TTextAttributes& a = e->SelAttributes();
    a.SetCharset(static_cast<TFontCharset>(f_SprachZeichensatz()));
    a.SetColor(clWindowText);
    a.SetName("Arial");
    a.SetPitch(fpDefault);
    a.SetSize(9);
    a.SetStyle({});
}

void P_EditorTabsSetzen(TEditor* e, int schritt) {
    TParaAttributes& p = e->Paragraph();
    p.SetTabCount(20);
    for (int i = 0; i < 20; ++i)
        p.SetTab(i, static_cast<int>(rtl::Round(schritt * (72.0 * i + 72) / 25.4)));
    e->ClearUndo();
}

void P_EditorHilfe(bool knopf) {
    const TVCLForm* f = f_VCLForm();
    const int modus = f ? f->Modus : EditorProjektText;
    FensterDienste().HilfeZeigen(HilfeText[modus], f_TextMehrzahl(Tst[TitelEintrag[modus]]), knopf);
}

// ---- short date format ------------------------------------------------------------------

std::string f_DatumsformatVierstellig(std::string_view format) {
    std::string f = rtl::UpperCase(format);
    if (f.find("YYYY") == std::string::npos)
        if (const std::size_t p = f.find("YY"); p != std::string::npos) f.replace(p, 2, "YYYY");
    return f;
}

void P_DatumsformatVierstellig() {
    rtl::TFormatSettings& fs = rtl::FormatSettings();
    fs.ShortDateFormat = f_DatumsformatVierstellig(fs.ShortDateFormat);
}

// ---- services ---------------------------------------------------------------------------

void P_EditorDiensteInstallieren() {
    TDateiServices& d = DateiServices();
    d.TextEditor = [](int editor) -> TTextFeld* {
        TVCLForm* f = f_VCLForm();
        if (!f || editor < 1 || editor > EditorAnzahl) return nullptr;
        return &f->Editoren[editor - 1]->Feld;
    };
    d.TextEditorGespeichert = [](int editor) {
        TVCLForm* f = f_VCLForm();
        if (!f || editor < 1 || editor > EditorAnzahl) return;
        TEditor* e = f->Editoren[editor - 1];
        e->Geaendert = false;
        e->SetModified(false);
    };
    // Shown, the editor stays on top; another window's activation leaves it open.
    FormDienste().EditorBleibtOffen = [] {
        const TVCLForm* f = f_VCLForm();
        return f && f->FormStyle() == fsStayOnTop;
    };
}

} // namespace ofenix
