/*
 * A two-step assistant for choosing a chimney: the first window asks for renovation or new
 * building and for the place, the second for the system and its diameter. Step 1 turns its answers
 * into a set of released systems and hands it to step 2 before it closes. Step 2 loads help text
 * and diameters for the selected system and writes the result as a file of five fixed-size
 * records. A system is known by its index from 0 on, which ties together the table, the radio
 * buttons, the pictures and the rules for release and diameter, so their order must agree.
 */
#include "pricetool/config/assistant.h"

#include "pricetool/main/file_copy.h"
#include "pricetool/main/language_keys.h"
#include "pricetool/main/main_form.h"
#include "pricetool/main/multi_lang.h"
#include "pricetool/main/windows.h"

#include "platform/rtl/errors.h"
#include "platform/rtl/binrec.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/strings.h"
#include "platform/vcl/bitmap.h"
#include "platform/vcl/canvas.h"

#include <algorithm>

using namespace vcl;

namespace tarifo {

namespace {

// Splits at LF and drops one CR before it, so both kinds of line ending work. Blank lines are
// kept, but a final line break adds no further line: "a\r\n\r\nb\n" gives "a", "" and "b".
std::vector<std::string> Zeilen(const std::string& text) {
    std::vector<std::string> z;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t ende = text.find('\n', at);
        if (ende == std::string::npos) ende = text.size();
        std::string zeile = text.substr(at, ende - at);
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        z.push_back(zeile);
        at = ende + 1;
    }
    return z;
}

// Only the drawing depends on these values; BildZeigen maps a system's index to one of them
// through its own table.
enum TBauart { baEinwandig, baEinwandigDaemm, baDoppelwandig, baDoppelwandigDaemm, baBlock, baSchacht, baLas, baKeramik };

// The picture of a system: a house with the chimney of the system's build-up, drawn 150 x
// 450 and fitted into the picture box.
void SystemBildZeichnen(TImage* bild, int bauart) {
    constexpr int w = 150, h = 450;
    TBitmap zeichnung;
    zeichnung.SetPixelFormat(pf24bit);
    zeichnung.SetSize(w, h);
    TCanvas& c = zeichnung.Canvas();
    c.Brush().SetColor(RGB(232, 240, 250));
    c.FillRect({0, 0, w, h});
    c.Pen().SetColor(RGB(60, 60, 60));
    c.Brush().SetColor(RGB(150, 150, 150));
    c.Rectangle(0, h - 30, w, h);
    // Double-walled chimneys stand outside. The house then begins at x 40 instead of 10 and the
    // chimney's axis lies at 20 instead of 75, so the pipe runs beside the wall and not through
    // the house.
    const bool aussen = bauart == baDoppelwandig || bauart == baDoppelwandigDaemm;
    // The house: walls and roof.
    c.Brush().SetColor(RGB(240, 228, 200));
    c.Rectangle(aussen ? 40 : 10, 190, w - 10, h - 30);
    c.Brush().SetColor(RGB(160, 60, 45));
    c.Polygon({{aussen ? 30 : 0, 192}, {(w + (aussen ? 30 : 0)) / 2, 110}, {w, 192}});
    const int mx = aussen ? 20 : 75;
    const auto rechteck = [&c](TColor farbe, int x1, int y1, int x2, int y2) {
        c.Brush().SetColor(farbe);
        c.Rectangle(x1, y1, x2, y2);
    };
    const TColor stahl = RGB(205, 208, 212), ziegel = RGB(175, 85, 60), block = RGB(196, 190, 178),
                 daemm = RGB(240, 220, 120);
    switch (bauart) {
    case baEinwandig:
    case baEinwandigDaemm:
    case baKeramik:
        // Each rectangle paints over the one before, so the layers go from the outside in: a shaft
        // 44 wide, insulation 26, pipe 16. In another order the shaft would hide the pipe.
        rechteck(ziegel, mx - 22, 60, mx + 22, h - 30);
        if (bauart == baEinwandigDaemm) rechteck(daemm, mx - 13, 48, mx + 13, h - 40);
        rechteck(bauart == baKeramik ? RGB(235, 235, 225) : stahl, mx - 8, 40, mx + 8, h - 40);
        break;
    case baDoppelwandig:
    case baDoppelwandigDaemm:
        rechteck(stahl, mx - 10, 30, mx + 10, h - 60);
        if (bauart == baDoppelwandigDaemm) rechteck(daemm, mx - 6, 30, mx + 6, h - 60);
        // The brackets start at the pipe's edge, x 30, and end at 42, just past the house wall at
        // 40. They sit at y 80, 140, 200, 260, 320 and 380.
        for (int y = 80; y < h - 60; y += 60)
            rechteck(RGB(120, 124, 130), mx + 10, y, mx + 22, y + 4); // wall brackets
        break;
    case baBlock:
    case baSchacht:
    case baLas:
        rechteck(block, mx - 24, 60, mx + 24, h - 30);
        rechteck(stahl, mx - 9, 50, mx + 9, h - 40);
        if (bauart == baSchacht) rechteck(RGB(235, 235, 225), mx - 4, 50, mx + 4, h - 40);
        if (bauart == baLas)
            for (int y = 300; y < h - 60; y += 40)
                rechteck(RGB(90, 130, 190), mx + 24, y, mx + 50, y + 8); // connections
        break;
    default:
        break;
    }
    // Drawn last, so that the cap lies over the top of the outside pipe, which begins at y 30
    // within the cap's 28 to 36.
    c.Brush().SetColor(RGB(120, 124, 130));
    c.Rectangle(mx - 14, 28, mx + 14, 36); // the cap
    bild->SetStretch(true);
    bild->SetProportional(true);
    bild->SetCenter(true);
    bild->Picture().Assign(&zeichnung);
}

} // namespace

// The order of this list is the file format, and AssiLesen walks the same one, so both must change
// together. Every record is kAssiSatzGroesse bytes, zero-filled first, with the text as a short
// string at its start; text beyond 80 bytes is cut off.
void AssiSchreiben(const std::string& datei, const TAssiDaten& d) {
    std::string bytes;
    for (const std::string* t : {&d.Name, &d.System, &d.Laenge, &d.Nennweite, &d.Code}) {
        std::string satz(kAssiSatzGroesse, '\0');
        rtl::WriteShortString(satz, 0, 80, t->substr(0, 80));
        bytes += satz;
    }
    if (!rtl::SafeWriteFile(rtl::ResolvePath(datei), bytes)) throw EInOutError(rtl::ErrorText(rtl::RtlError::FileNotWritten, datei));
}

TAssiDaten AssiLesen(const std::string& datei) {
    std::string bytes;
    // A file shorter than five records is reported like one that cannot be read. The check also
    // keeps the substr calls below from starting past the end; bytes after the fifth record are
    // ignored.
    if (!rtl::ReadFileBytes(rtl::ResolvePath(datei), bytes) || bytes.size() < 5 * kAssiSatzGroesse)
        throw EInOutError(rtl::ErrorText(rtl::RtlError::FileNotFound, datei));
    TAssiDaten d;
    std::size_t pos = 0;
    for (std::string* t : {&d.Name, &d.System, &d.Laenge, &d.Nennweite, &d.Code}) {
        rtl::ReadShortString(std::string_view(bytes).substr(pos, kAssiSatzGroesse), 0, 80, *t);
        pos += kAssiSatzGroesse;
    }
    return d;
}

// Each entry holds the caption, the position in Form1's SystemTabelle and the help file. The
// position is not the index in this table: LAS is index 6 here but position 11 there.
const std::array<TAssiSystem, kAssiSysteme>& AssiSysteme() {
    static const std::array<TAssiSystem, kAssiSysteme> systeme = {{
        {"EW/FU", 1, "EWFU.syh"},
        {"EW/Zelon", 3, "EWZEL.syh"},
        {"DW/FU", 6, "DWFU.syh"},
        {"DW/Zelon", 7, "DWZEL.syh"},
        {"Universalschornstein", 8, "Uni.syh"},
        {"System L 90", 10, "SYSL90.syh"},
        {"LAS", 11, "LAS.syh"},
        {"Pyronal", kPyronal, "Pyronal.syh"},
    }};
    return systeme;
}

// Renovation releases 0, 1 and 7, and the place does not matter then. A new chimney inside the
// building may be any of 2 to 6, one outside only the double-walled 2 and 3. The preselected
// system must be among the released ones, since step 2 checks its button without testing that.
TAssiFreigabe AssiFreigabe(bool neubau, bool amGebaeude) {
    TAssiFreigabe f;
    if (!neubau) {
        for (const int i : {0, 1, 7})
            f.An[static_cast<std::size_t>(i)] = true;
        f.Gewaehlt = 0;
    } else if (!amGebaeude) {
        for (const int i : {2, 3, 4, 5, 6})
            f.An[static_cast<std::size_t>(i)] = true;
        f.Gewaehlt = 2;
    } else {
        for (const int i : {2, 3})
            f.An[static_cast<std::size_t>(i)] = true;
        f.Gewaehlt = 2;
    }
    return f;
}

// The index counts entries of the diameter box. System 2 may not use its first entry, so 0 becomes
// 1; system 0 ends at index 13, so 15 becomes 13. Anything else comes back unchanged, also -1 for
// no selection.
int AssiNennweiteKorrigieren(int system, int index) {
    if (system == 2 && index == 0) return 1;
    if (system == 0 && index > 13) return 13;
    return index;
}

std::string ErsterAbschnittsname(const std::string& ordner) {
    // Sorted as the dialog's name box sorts (the locale's order), so the first name is the
    // one the box shows first.
    vcl::TStrings namen;
    namen.SetSorted(true);
    std::string text;
    if (rtl::ReadFileBytes(rtl::ResolvePath(ordner + "abschnitt.bez"), text)) {
        // A file that can be read but holds no names gives an empty result; the six built-in names
        // stand in only when reading fails.
        for (const std::string& z : Zeilen(text))
            if (!z.empty()) namen.Add(z);
    } else {
        for (const char* k : {"#form3.ComboBox1:Schornstein 1#", "#form3.ComboBox1:Verbindung 1#",
                              "#form3.ComboBox1:Zubehör 1#", "#form3.ComboBox1:Schornstein 2#",
                              "#form3.ComboBox1:Verbindung 2#", "#form3.ComboBox1:Zubehör 2#"})
            namen.Add(Uebersetzt(k));
    }
    return namen.Count() > 0 ? namen.Strings(0) : std::string();
}

// ---- step 1 ----------------------------------------------------------------------------

TForm17::TForm17(TComponent* AOwner) : TForm(AOwner) {
    SetName("Form17");
    SetCaption(Key("#form18:Assistent#"));
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetClientWidth(520);
    SetClientHeight(300);
    // The two questions need a group box each, because radio buttons exclude one another within
    // the same parent.
    GroupSan = CreateControl<TGroupBox>(this, "GroupSan", 12, 12, 300, 84);
    GroupSan->SetCaption(Key("#form17.san:1. Baumaßnahme wählen#"));
    RBSanieren = CreateControl<TRadioButton>(GroupSan, "RBSanieren", 14, 24, 270, 20);
    RBSanieren->SetCaption(Key("#form17.rbsan:Schornstein sanieren#"));
    RBNeu = CreateControl<TRadioButton>(GroupSan, "RBNeu", 14, 50, 270, 20);
    RBNeu->SetCaption(Key("#form17.rbsan:Schornstein neu bauen#"));
    GroupGeb = CreateControl<TGroupBox>(this, "GroupGeb", 12, 108, 300, 84);
    GroupGeb->SetCaption(Key("#form17.geb:2. Standort wählen#"));
    ImGeb = CreateControl<TRadioButton>(GroupGeb, "ImGeb", 14, 24, 270, 20);
    ImGeb->SetCaption(Key("#form17.imgeb:im Gebäude#"));
    AmGeb = CreateControl<TRadioButton>(GroupGeb, "AmGeb", 14, 50, 270, 20);
    AmGeb->SetCaption(Key("#form17.amgeb:am Gebäude#"));
    // Drawn when the window is first shown, not at Tarifo's start.
    Image1 = CreateControl<TImage>(this, "Image1", 330, 12, 176, 230);
    AbbruchButton = CreateControl<TButton>(this, "AbbruchButton", 12, 256, 120, 30);
    AbbruchButton->SetCaption(Key("#form10.button:A&bbruch#"));
    AbbruchButton->SetCancel(true);
    AbbruchButton->SetModalResult(mrCancel);
    AuswahlButton = CreateControl<TButton>(this, "AuswahlButton", 192, 256, 120, 30);
    AuswahlButton->SetCaption(Key("#form17.Ausw:&Systemauswahl#"));
    AuswahlButton->SetDefault(true);
    // This button has no modal result of its own: AuswahlClick has to pass the choice to step 2
    // first and then closes the window itself.
    AuswahlButton->OnClick = [this](TObject*) { AuswahlClick(); };
    // Renovation allows only the place inside, so a choice of AmGeb left from a new building is
    // taken back before the button is disabled.
    RBSanieren->OnClick = [this](TObject*) {
        ImGeb->SetChecked(true);
        AmGeb->SetEnabled(false);
    };
    RBNeu->OnClick = [this](TObject*) {
        ImGeb->SetChecked(true);
        AmGeb->SetEnabled(true);
    };
    OnShow = [this](TObject*) { FormShow(); };
}

// Called through the registration in AssistentAnmelden, after the constructor has made the
// controls that are translated. Without a language component the captions stay as they are.
void TForm17::FormCreate() {
    if (TMultiLang* sprache = SprachKomponente()) sprache->TranslateComponent(this, true, 0);
}

void TForm17::FormShow() {
    if (!Image1->Picture().Graphic()) SystemBildZeichnen(Image1, baDoppelwandig);
    // Closing the window counts as cancel.
    Abgebrochen = true;
    // Every showing starts again with renovation inside the building. AmGeb is disabled directly
    // as well, because checking a button that is already checked runs no click handler.
    RBSanieren->SetChecked(true);
    ImGeb->SetChecked(true);
    AmGeb->SetEnabled(false);
}

void TForm17::AuswahlClick() {
    // Step 2 is prepared before this window reports success. Freigeben also loads the help file of
    // the preselected system; if that throws, Abgebrochen stays true and no modal result is set.
    if (auto* schritt2 = dynamic_cast<TForm18*>(Fenster("TForm18")))
        schritt2->Freigeben(AssiFreigabe(RBNeu->Checked(), AmGeb->Checked()));
    Abgebrochen = false;
    SetModalResult(mrOk);
}

// ---- step 2 ----------------------------------------------------------------------------

TForm18::TForm18(TComponent* AOwner) : TForm(AOwner) {
    SetName("Form18");
    SetCaption(Key("#form18:Assistent#"));
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetClientWidth(720);
    SetClientHeight(500);
    // The pictures are drawn when first shown: Tarifo makes this window at its start, and
    // eight drawings are megabytes of pixels that a start without the assistant never shows.
    for (int i = 0; i < kAssiSysteme; ++i) {
        // All pictures share the same place, so they start hidden and BildZeigen shows one at a
        // time.
        Bild[static_cast<std::size_t>(i)] =
            CreateControl<TImage>(this, "Image" + std::to_string(i + 1), 30, 20, 150, 450);
        Bild[static_cast<std::size_t>(i)]->Hide();
    }
    GroupSystem = CreateControl<TGroupBox>(this, "GroupSystem", 200, 12, 250, 236);
    GroupSystem->SetCaption(Key("#form18.group:Wählen Sie Ihr System#"));
    for (int i = 0; i < kAssiSysteme; ++i) {
        TRadioButton* r =
            CreateControl<TRadioButton>(GroupSystem, "RadioSystem" + std::to_string(i + 1), 14, 22 + i * 26, 220, 20);
        r->SetCaption(AssiSysteme()[static_cast<std::size_t>(i)].Caption);
        // The index is captured by value, since the loop variable is gone by the time of a click.
        r->OnClick = [this, i](TObject*) { SystemClick(i); };
        SystemButton[static_cast<std::size_t>(i)] = r;
    }
    LabelDN = CreateControl<TLabel>(this, "LabelDN", 200, 260, 250, 16);
    LabelDN->SetCaption(Key("#form18.label: Wählen Sie den Durchmesser#"));
    ComboDN = CreateControl<TComboBox>(this, "ComboDN", 200, 280, 100, 22);
    ComboDN->SetStyle(csDropDownList);
    ComboDN->OnChange = [this](TObject*) { NennweiteGeaendert(); };
    LabelMm = CreateControl<TLabel>(this, "LabelMm", 306, 284, 40, 16);
    LabelMm->SetCaption("mm");
    Memo1 = CreateControl<TMemo>(this, "Memo1", 464, 18, 244, 290);
    Memo1->SetReadOnly(true);
    GroupErstellen = CreateControl<TGroupBox>(this, "GroupErstellen", 200, 320, 508, 70);
    GroupErstellen->SetCaption(Key("#form18.group:Was möchten Sie erstellen?#"));
    AngebotButton = CreateControl<TButton>(GroupErstellen, "AngebotButton", 14, 26, 150, 30);
    AngebotButton->SetCaption(Key("#form18.button:&Angebot#"));
    // The three buttons differ only in the two flags; the material list is the case where both are
    // false.
    AngebotButton->OnClick = [this](TObject*) { Fertig(true, false); };
    LVButton = CreateControl<TButton>(GroupErstellen, "LVButton", 178, 26, 150, 30);
    LVButton->SetCaption(Key("#form18.button:&LV#"));
    LVButton->OnClick = [this](TObject*) { Fertig(false, true); };
    ListeButton = CreateControl<TButton>(GroupErstellen, "ListeButton", 342, 26, 150, 30);
    ListeButton->SetCaption(Key("#form18.button:&Materialliste#"));
    ListeButton->OnClick = [this](TObject*) { Fertig(false, false); };
    AbbruchButton = CreateControl<TButton>(this, "AbbruchButton", 588, 450, 120, 30);
    AbbruchButton->SetCaption(Key("#form10.button:A&bbruch#"));
    AbbruchButton->SetCancel(true);
    AbbruchButton->OnClick = [this](TObject*) {
        Abgebrochen = true;
        SetModalResult(mrCancel);
    };
}

// Clears the outcome of an earlier run. Gewaehlt is kept, because step 1 may already have set it.
void TForm18::Zuruecksetzen() {
    Abgebrochen = false;
    MitAngebot = false;
    MitLV = false;
    // The picture of the system step 1 selected; the first before any selection.
    BildZeigen(Gewaehlt);
}

void TForm18::BildZeigen(int index) {
    // One build-up per system, in the order of AssiSysteme. A system added without an entry here
    // would get the value 0 and be drawn as baEinwandig.
    constexpr int bauarten[kAssiSysteme] = {baEinwandig, baEinwandigDaemm, baDoppelwandig, baDoppelwandigDaemm,
                                            baBlock,     baSchacht,        baLas,          baKeramik};
    for (TImage* b : Bild)
        b->Hide();
    const auto i = static_cast<std::size_t>(index);
    // Each picture is drawn once and reused afterwards. The index is not checked, so callers must
    // pass one below kAssiSysteme.
    if (!Gezeichnet[i]) {
        SystemBildZeichnen(Bild[i], bauarten[i]);
        Gezeichnet[i] = true;
    }
    Bild[i]->Show();
}

void TForm18::Freigeben(const TAssiFreigabe& f) {
    for (int i = 0; i < kAssiSysteme; ++i)
        SystemButton[static_cast<std::size_t>(i)]->SetEnabled(f.An[static_cast<std::size_t>(i)]);
    // A click on the checked button changes nothing, so the choice is shown here as well.
    SystemButton[static_cast<std::size_t>(f.Gewaehlt)]->SetChecked(true);
    // This reloads the help text and the diameters each time step 1 is completed, so a diameter
    // picked earlier is replaced by the preset.
    SystemClick(f.Gewaehlt);
}

void TForm18::SystemClick(int index) {
    // Set first, because NennweiteGeaendert and Fertig take the current system from here.
    Gewaehlt = index;
    BildZeigen(index);
    const TAssiSystem& s = AssiSysteme()[static_cast<std::size_t>(index)];
    Memo1->Lines().Clear();
    std::string text;
    if (!rtl::ReadFileBytes(rtl::ResolvePath(Ordner + s.Hilfe), text))
        throw EInOutError(rtl::ErrorText(rtl::RtlError::FileNotFound, Ordner + s.Hilfe));
    std::string memo;
    // The lines are joined with CR LF whatever line ends the help file has.
    for (const std::string& z : Zeilen(text))
        memo += z + "\r\n";
    Memo1->SetText(memo);
    // Keeps NennweiteGeaendert from correcting the choice while the list is only partly filled.
    aendernd_ = true;
    ComboDN->Items().Clear();
    // Entries "X" are left out, so an index in the box can differ from the one in DN: "X", "113",
    // "130" puts "113" at index 0.
    if (Form1)
        for (const std::string& dn : Form1->SystemTabelle[s.Position].DN)
            if (dn != "X") ComboDN->Items().Add(dn);
    // With two or more diameters the second is preset, which also suits system 2, whose first
    // entry is not allowed.
    ComboDN->SetItemIndex(ComboDN->Items().Count() > 1 ? 1 : 0);
    aendernd_ = false;
}

void TForm18::NennweiteGeaendert() {
    if (aendernd_) return;
    const int richtig = AssiNennweiteKorrigieren(Gewaehlt, ComboDN->ItemIndex());
    // A corrected index beyond the list is not applied: with a single diameter, system 2 stays at
    // 0. Should setting the index raise another change event, it ends at once, because a corrected
    // index is corrected to itself.
    if (richtig != ComboDN->ItemIndex() && richtig < ComboDN->Items().Count()) ComboDN->SetItemIndex(richtig);
}

// Records what is to be created and writes the choice to the assistant's file. The modal result
// comes last, so a caller that sees mrOk finds the file written; if writing throws, it is not set.
void TForm18::Fertig(bool angebot, bool lv) {
    MitAngebot = angebot;
    MitLV = lv;
    const TAssiSystem& s = AssiSysteme()[static_cast<std::size_t>(Gewaehlt)];
    TAssiDaten d;
    d.Name = ErsterAbschnittsname(Ordner);
    // Without the main form, system name and code stay empty in the file.
    if (Form1) {
        d.System = Form1->SystemTabelle[s.Position].Name;
        d.Code = Form1->SystemTabelle[s.Position].Code;
    }
    d.Laenge = "0";
    // The diameter is stored as the text shown, not as an index, so it does not depend on which
    // entries the box left out.
    d.Nennweite = ComboDN->Text();
    AssiSchreiben(Ordner + kAssiDatei, d);
    SetModalResult(mrOk);
}

// Registers both windows by name, each with a function that makes it and one that translates it
// afterwards. AuswahlClick looks up step 2 under "TForm18", so the names must match.
void AssistentAnmelden() {
    FensterAnmelden("TForm17", TFensterArt{[](TComponent* o) -> TForm* { return new TForm17(o); },
                                           [](TForm& f) { static_cast<TForm17&>(f).FormCreate(); }});
    FensterAnmelden("TForm18", TFensterArt{[](TComponent* o) -> TForm* { return new TForm18(o); },
                                           [](TForm& f) {
                                               if (TMultiLang* sprache = SprachKomponente())
                                                   sprache->TranslateComponent(&f, true, 0);
                                           }});
}

} // namespace tarifo
