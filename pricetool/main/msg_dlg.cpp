/*
 * Builds modal message boxes and one-line input boxes in code, scaling dialog units to pixels by
 * the average character size of the font in use. A message box first measures its text, then adds
 * icon, label and one button per set bit, widens the window for the button row and the title, and
 * only then places the buttons. The input functions share one form builder and hand the text back
 * through a reference. The help callback is the only state kept between calls.
 */
#include "pricetool/main/msg_dlg.h"

#include "pricetool/main/language_keys.h"
#include "pricetool/main/multi_lang.h"

#include "platform/vcl/application.h"
#include "platform/vcl/bitmap.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"

#include <algorithm>
#include <cstdint>
#include <memory>

namespace tarifo {

namespace {

// Windows MulDiv: a * b / c, rounded half away from zero.
int MulDiv(int a, int b, int c) {
    if (c == 0) return -1;
    // The product is formed in 64 bits, so two large int factors cannot overflow before the
    // division.
    const std::int64_t p = static_cast<std::int64_t>(a) * b;
    // Works on magnitudes and puts the sign back afterwards: 55 * 6 / 4 gives (330 + 2) / 4 = 83,
    // and -55 gives -83.
    const std::int64_t betrag = ((p < 0 ? -p : p) + (c < 0 ? -c : c) / 2) / (c < 0 ? -c : c);
    return static_cast<int>((p < 0) != (c < 0) ? -betrag : betrag);
}

// Ties one bit of the button mask to the control's name, its caption key and the modal result it
// returns. Help carries mrNone, so a click on it does not end the dialog.
struct Knopf {
    TMsgKnoepfe bit;
    const char* name;
    const char* key;
    vcl::TModalResult result;
};

// In bit order, so the buttons stand left to right in this order.
const Knopf kKnoepfe[] = {
    {mbJa, "Yes", "#msgdlg:&Yes#", vcl::mrYes},
    {mbNein, "No", "#msgdlg:&No#", vcl::mrNo},
    {mbOk, "OK", "#msgdlg:&Ok#", vcl::mrOk},
    {mbAbbrechen, "Cancel", "#msgdlg:&Cancel#", vcl::mrCancel},
    {mbAbbruch, "Abort", "#msgdlg:A&bort#", vcl::mrAbort},
    {mbWiederholen, "Retry", "#msgdlg:&Retry#", vcl::mrRetry},
    {mbIgnorieren, "Ignore", "#msgdlg:&Ignore#", vcl::mrIgnore},
    {mbAlle, "All", "#msgdlg:&All#", vcl::mrAll},
    {mbHilfe, "Help", "#msgdlg:&Help#", vcl::mrNone},
};

// Indexed directly by the dialog type, so the order here and in kSymbole must follow
// vcl::TMsgDlgType. There is no entry for mtCustom.
const char* const kTitel[] = {"#msgdlg:Warning#", "#msgdlg:Error#", "#msgdlg:Information#",
                              "#msgdlg:Confirmation#"};
const int kSymbole[] = {vcl::IDI_EXCLAMATION, vcl::IDI_HAND, vcl::IDI_ASTERISK, vcl::IDI_QUESTION};

// Empty until SetMsgDlgHilfe installs a handler; until then the Help button does nothing.
std::function<void(int)> g_hilfe;

// Layout constants in dialog units.
constexpr int kKnopfBreite = 55;
constexpr int kKnopfHoehe = 16;
constexpr int kKnopfAbstand = 8;
constexpr int kRandH = 8;
constexpr int kRandV = 6;
constexpr int kAbstandH = 8;
constexpr int kAbstandV = 8;
// Used as pixels, without a MulDiv conversion.
constexpr int kSymbolGroesse = 32;

} // namespace

int TitelleistenBreite(vcl::TCanvas& canvas, const std::string& titel) {
    // A window manager's title bar sets the title in a bold face, often larger than the
    // box's font, beside its icon and three buttons; a short message must not leave the
    // title clipped ("Inf... ion").
    const vcl::TFontStyles stil = canvas.Font().Style();
    canvas.Font().SetStyle({vcl::fsBold});
    const int text = canvas.TextWidth(titel);
    const int zeile = canvas.TextHeight("Ag");
    // The canvas belongs to the caller, whose later measurements would otherwise come out bold.
    canvas.Font().SetStyle(stil);
    // A bold title 100 pixels wide with 13-pixel lines asks for 150 + 104 = 254 pixels.
    return text * 3 / 2 + 8 * zeile;
}

TZeichenGroesse MittlereZeichengroesse(vcl::TCanvas& canvas) {
    const vcl::TSize s = canvas.TextExtent("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // The integer division drops the fraction: 330 pixels for the 52 letters give a width of 6.
    return {s.cx / 52, s.cy};
}

void SetMsgDlgHilfe(std::function<void(int hilfeKontext)> hilfe) {
    g_hilfe = std::move(hilfe);
}

int MsgDlgAnzeigen(const std::string& meldung, vcl::TMsgDlgType art, TMsgKnoepfe knoepfe, int hilfeKontext) {
    return MsgDlgAnzeigenPos(meldung, art, knoepfe, hilfeKontext, -1, -1);
}

int MsgDlgAnzeigenPos(const std::string& meldung, vcl::TMsgDlgType art, TMsgKnoepfe knoepfe, int hilfeKontext,
                      int x, int y) {
    auto form = std::make_unique<vcl::TForm>(vcl::Application);
    // The font must be set before measuring, because the converted sizes below and the text
    // rectangle depend on it.
    form->Canvas().Font().SetName("MS Sans Serif");
    form->Canvas().Font().SetSize(8);
    const TZeichenGroesse z = MittlereZeichengroesse(form->Canvas());
    // Horizontal units are quarters of the character width, vertical ones eighths of its height:
    // at 6 by 13 pixels a button becomes 83 by 26.
    const int knopfBreite = MulDiv(kKnopfBreite, z.Breite, 4);
    const int knopfHoehe = MulDiv(kKnopfHoehe, z.Hoehe, 8);
    const int knopfAbstand = MulDiv(kKnopfAbstand, z.Breite, 4);
    const int randH = MulDiv(kRandH, z.Breite, 4);
    const int randV = MulDiv(kRandV, z.Hoehe, 8);
    const int abstandH = MulDiv(kAbstandH, z.Breite, 4);
    const int abstandV = MulDiv(kAbstandV, z.Hoehe, 8);

    // One negative coordinate is enough to centre the box, which is how MsgDlgAnzeigen asks for it
    // with -1, -1.
    if (x < 0 || y < 0) {
        form->SetPosition(vcl::poScreenCenter);
    } else {
        form->SetPosition(vcl::poDesigned);
        form->SetLeft(x);
        form->SetTop(y);
    }

    // The text is broken into lines no wider than half the screen.
    vcl::TRect textRect = vcl::Rect(0, 0, vcl::Screen->Width() / 2, 0);
    // DT_CALCRECT draws nothing and writes the needed size back into textRect. DT_NOPREFIX
    // measures an ampersand as a plain character, matching SetShowAccelChar(false) on the label.
    form->Canvas().DrawText(meldung, textRect,
                            vcl::DT_CALCRECT | vcl::DT_WORDBREAK | vcl::DT_EXPANDTABS | vcl::DT_NOPREFIX);
    const int textBreite = textRect.Width();
    const int textHoehe = textRect.Height();
    // Also guards the lookups in kTitel and kSymbole, which would run past the end for mtCustom.
    const bool mitSymbol = art != vcl::mtCustom;
    int hoehe = textHoehe;
    int clientBreite = 0;
    if (mitSymbol) {
        clientBreite = textBreite + kSymbolGroesse + abstandH + 2 * randH;
        // A single line of text is lower than the icon, so the icon then sets the height and the
        // buttons stay below it.
        hoehe = std::max(hoehe, kSymbolGroesse);
    } else {
        clientBreite = textBreite + 3 * randH;
    }
    const int clientHoehe = hoehe + knopfHoehe + abstandV + 2 * randV;

    form->SetBorderStyle(vcl::bsDialog);
    form->SetBorderIcons({vcl::biSystemMenu});
    int textLinks = randH;
    if (mitSymbol) {
        form->SetCaption(Uebersetzt(kTitel[art]));
        // The form owns the controls created here and frees them with itself, so the raw pointers
        // must not outlive it.
        auto* symbol = new vcl::TImage(form.get());
        symbol->SetName("Image");
        symbol->SetParent(form.get());
        vcl::LoadSystemIcon(kSymbole[art], symbol->Picture().Bitmap());
        symbol->SetBounds(randH, randV, kSymbolGroesse, kSymbolGroesse);
        textLinks = randH + kSymbolGroesse + abstandH;
    } else {
        form->SetCaption(vcl::Application->Title());
    }
    auto* text = new vcl::TLabel(form.get());
    text->SetName("Message");
    text->SetParent(form.get());
    text->SetAutoSize(false);
    text->SetWordWrap(true);
    text->SetShowAccelChar(false);
    text->SetBounds(textLinks, randV, textBreite, textHoehe);
    text->SetCaption(meldung);

    std::vector<vcl::TButton*> buttons;
    // Needed before the loop, because No comes ahead of Cancel in the table.
    const bool mitAbbrechen = knoepfe & mbAbbrechen;
    bool defaultVergeben = false;
    for (const Knopf& k : kKnoepfe) {
        if (!(knoepfe & k.bit)) continue;
        auto* b = new vcl::TButton(form.get());
        b->SetName(k.name);
        b->SetParent(form.get());
        b->SetCaption(Uebersetzt(k.key));
        b->SetModalResult(k.result);
        // The first of Yes and OK in table order becomes the default; a set such as Abort, Retry,
        // Ignore gets none.
        if ((k.bit == mbJa || k.bit == mbOk) && !defaultVergeben) {
            b->SetDefault(true);
            defaultVergeben = true;
        }
        // Escape answers Cancel where it is offered, else No.
        b->SetCancel(k.bit == mbAbbrechen || (k.bit == mbNein && !mitAbbrechen));
        if (k.bit == mbHilfe)
            b->OnClick = [hilfeKontext](vcl::TObject*) {
                if (g_hilfe) g_hilfe(hilfeKontext);
            };
        buttons.push_back(b);
    }
    const int n = static_cast<int>(buttons.size());
    // Three buttons of 83 pixels with gaps of 12 take 249 + 24 = 273; the check keeps an empty row
    // from going negative.
    const int reihe = n > 0 ? n * knopfBreite + (n - 1) * knopfAbstand : 0;
    if (reihe > clientBreite - 2 * randH) clientBreite = reihe + 2 * randH;
    // Reads the caption, so it must come after the caption is set. Widening leaves the text's line
    // breaks as measured.
    clientBreite = std::max(clientBreite, TitelleistenBreite(form->Canvas(), form->Caption()));
    int links = (clientBreite - reihe) / 2;
    const int oben = randV + hoehe + abstandV;
    for (vcl::TButton* b : buttons) {
        b->SetBounds(links, oben, knopfBreite, knopfHoehe);
        links += knopfBreite + knopfAbstand;
    }
    form->SetClientWidth(clientBreite);
    form->SetClientHeight(clientHoehe);
    for (vcl::TButton* b : buttons)
        if (b->Default()) form->SetActiveControl(b);
    const vcl::TModalResult antwort = form->ShowModal();
    // Closing without a result counts as Cancel, even if no Cancel button was offered.
    return antwort == vcl::mrNone ? vcl::mrCancel : antwort;
}

namespace {

// Takes the initial text from wert and writes it back only on OK; the return value tells the two
// cases apart.
bool Eingabe(const std::string& titel, const std::string& frage, std::string& wert, bool verdeckt,
             int maxLaenge = 255) {
    auto form = std::make_unique<vcl::TForm>(vcl::Application);
    form->Canvas().Font().Assign(form->Font());
    const TZeichenGroesse z = MittlereZeichengroesse(form->Canvas());
    form->SetBorderStyle(vcl::bsDialog);
    form->SetBorderIcons({vcl::biSystemMenu});
    form->SetCaption(titel);
    form->SetClientWidth(MulDiv(180, z.Breite, 4));
    form->SetClientHeight(MulDiv(63, z.Hoehe, 8));
    form->SetPosition(vcl::poScreenCenter);

    auto* prompt = new vcl::TLabel(form.get());
    prompt->SetName("Prompt");
    prompt->SetParent(form.get());
    prompt->SetAutoSize(true);
    prompt->SetLeft(MulDiv(8, z.Breite, 4));
    prompt->SetTop(MulDiv(8, z.Hoehe, 8));
    prompt->SetCaption(frage);

    auto* edit = new vcl::TEdit(form.get());
    edit->SetName("Edit");
    edit->SetParent(form.get());
    edit->SetBounds(prompt->Left(), MulDiv(19, z.Hoehe, 8), MulDiv(164, z.Breite, 4), MulDiv(12, z.Hoehe, 8));
    edit->SetMaxLength(maxLaenge);
    if (verdeckt) edit->SetPasswordChar('*');
    edit->SetText(wert);
    // With the preset selected, the first key typed replaces it.
    edit->SelectAll();

    const int knopfOben = MulDiv(41, z.Hoehe, 8);
    const int knopfBreite = MulDiv(kKnopfBreite, z.Breite, 4);
    const int knopfHoehe = MulDiv(kKnopfHoehe, z.Hoehe, 8);
    auto* ok = new vcl::TButton(form.get());
    ok->SetName("OK");
    ok->SetParent(form.get());
    ok->SetCaption(Uebersetzt("#msgdlg:&Ok#"));
    ok->SetModalResult(vcl::mrOk);
    ok->SetDefault(true);
    ok->SetBounds(MulDiv(34, z.Breite, 4), knopfOben, knopfBreite, knopfHoehe);
    auto* cancel = new vcl::TButton(form.get());
    cancel->SetName("Cancel");
    cancel->SetParent(form.get());
    cancel->SetCaption(Uebersetzt("#msgdlg:&Cancel#"));
    cancel->SetModalResult(vcl::mrCancel);
    cancel->SetCancel(true);
    // Cancel starts one gap to the right of OK: at character width 6 that is 51 + 83 + 12 = 146
    // pixels.
    cancel->SetBounds(MulDiv(34, z.Breite, 4) + knopfBreite + MulDiv(kKnopfAbstand, z.Breite, 4), knopfOben,
                      knopfBreite, knopfHoehe);
    form->SetActiveControl(edit);
    if (form->ShowModal() != vcl::mrOk) return false;
    wert = edit->Text();
    return true;
}

} // namespace

bool EingabeDialog(const std::string& titel, const std::string& frage, std::string& wert, int maxLaenge) {
    return Eingabe(titel, frage, wert, false, maxLaenge);
}

bool EingabeDialogVorgabe(const std::string& titel, const std::string& frage, const std::string& vorgabe,
                          std::string& wert) {
    // Overwrites wert before the dialog opens, so after a cancel it holds the preset and not its
    // earlier content.
    wert = vorgabe;
    return EingabeDialog(titel, frage, wert);
}

// Masks the typed characters with asterisks and limits them to the 255 preset in Eingabe. As in
// EingabeDialogVorgabe, wert holds vorgabe after a cancel, so callers must check the result.
bool KennwortDialog(const std::string& titel, const std::string& frage, const std::string& vorgabe,
                    std::string& wert) {
    wert = vorgabe;
    return Eingabe(titel, frage, wert, true);
}

} // namespace tarifo
