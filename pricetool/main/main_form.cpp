/*
 * Builds the main window in code, connects its menus, buttons and keys to the commands, and
 * carries the window from program start to close. The constructor makes the menu bar and controls,
 * and FormCreate then sets the program folder, checks for another copy, sets the language and
 * loads the base tables. Menu contents, the search field and the list rows come later, so several
 * methods test flags such as MenueGefuellt and ErstesBildVorbereitet before touching them. Work in
 * other windows is reached through service tables of callable hooks, tested before use. Project
 * state, the open table and the start settings are form members shared by the methods.
 */
#include "pricetool/main/main_form.h"

#include "pricetool/config/config_services.h"
#include "pricetool/docs/docs_services.h"
#include "pricetool/main/article_tables.h"
#include "pricetool/main/conditions_dialog.h"
#include "pricetool/main/discount_groups.h"
#include "pricetool/main/first_settings.h"
#include "pricetool/main/language_keys.h"
#include "pricetool/main/main_services.h"
#include "pricetool/main/msg_dlg.h"
#include "pricetool/main/program_start.h"
#include "pricetool/main/project_data_dialog.h"
#include "pricetool/main/user_settings.h"
#include "pricetool/main/windows.h"

#include "platform/win/inifile.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/errors.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/application.h"
#include "platform/vcl/bitmap.h"
#include "platform/vcl/canvas.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/instance.h"
#include "platform/win/machine.h"
#include "tools/shared/price_tool_folder.h"

#include <algorithm>
#include <cstdlib>

namespace tarifo {

// Set at the end of the constructor and cleared by the destructor, so it is null until the
// window's own parts exist and again once the window is gone.
TForm1* Form1 = nullptr;

namespace {

// Shared by the titles, the two width tables and SpaltenBreiten. A new column has to be added to
// GridSpalten, kSpaltenTitel and kVaroInternBreiten at the same position, because the loops index
// them side by side.
constexpr int kGridSpalten = 7;
// A label's height for one line of the window's font.
constexpr int kBeschriftungHoehe = 13;

// Titles of the article grid's columns; column 3 is not translated.
const char* const kSpaltenTitel[kGridSpalten] = {
    "#form1.dbgrid:Position#",     "#form1.dbgrid:Anzahl#", "#form1.dbgrid:Bezeichnung#", "#form1.dbgrid:Artikelnr.#",
    "#form1.dbgrid:Bezeichnung2#", "#form1.dbgrid:Preis#",  "#form1.dbgrid:Konditionen#"};
// Zero-based, so this is the seventh column, A_RABATT in GridSpalten. It has to move along if the
// column order changes, or hiding the conditions would blank another column.
constexpr int kKonditionenSpalte = 6;
// Widths that SplashZeigen puts in place of the normal ones when the user data has VaroIntern set.
// They add up to 800 pixels against 840 in GridSpalten, with more room for the first description
// and less for the second.
constexpr int kVaroInternBreiten[kGridSpalten] = {75, 55, 350, 70, 115, 70, 65};

// Columns from left to right, each with its table field, width and alignment. The order must agree
// with kSpaltenTitel, with kKonditionenSpalte and with the two description indexes 2 and 4, which
// refer to these positions by number.
std::vector<TDBSpalte> GridSpalten() {
    return {{"POSITION", 75, false, vcl::taLeftJustify},  {"ANZAHL", 65, false, vcl::taRightJustify},
            {"BEZEICH_1", 305, true, vcl::taLeftJustify}, {"NAVNR", 70, true, vcl::taLeftJustify},
            {"BEZEICH_2", 150, true, vcl::taLeftJustify}, {"PREIS", 93, true, vcl::taRightJustify},
            {"A_RABATT", 82, true, vcl::taRightJustify}};
}

// The two description columns never get narrower than their set widths, which hold the
// long article texts; a grid narrower than its columns scrolls sideways. Width the
// window has to spare goes to them, two parts to one.
constexpr int kBezeichnung1 = 2;
// The index of BEZEICH_2. GridEinpassen gives this column the remainder after the two thirds for
// kBezeichnung1, so the two shares add up to the spare width without a lost pixel.
constexpr int kBezeichnung2 = 4;
constexpr int kScrollbarBreite = 18;

// Entries of the print menus that the editor switch leaves alone.
constexpr int kDruckenEditorAb = 12;  // "Drucken": letter, order and sketch from the twelfth entry
// Both limits count from one and include the separator lines. In "Anzeigen" the tenth entry is the
// separator N23 and the eleventh is the letter, so inserting or removing an entry above the letter
// means changing the number here too.
constexpr int kAnzeigenEditorAb = 11; // "Anzeigen": the first ten entries are word-processor documents

// The picture shown beside the grid while no article picture is: a pipe element drawn
// in grey with its two dimension lines.
void PlatzhalterBildZeichnen(vcl::TBitmap& bild) {
    // The same size as Image3, whose bitmap is passed in, so the drawing fills the image without
    // scaling. The coordinates below are fixed to this size.
    bild.SetSize(100, 135);
    vcl::TCanvas& c = bild.Canvas();
    c.Brush().SetColor(vcl::clWhite);
    c.FillRect(vcl::TRect{0, 0, 100, 135});
    c.Pen().SetColor(vcl::clSilver);
    // The three colour bytes are equal, so the blue-green-red byte order of TColor makes no
    // difference to this light grey.
    c.Brush().SetColor(static_cast<vcl::TColor>(0xF0F0F0));
    c.Rectangle(30, 20, 70, 110);
    // Drawn after the body and four pixels wider on either side, so the collar covers the body's
    // upper edge. In the other order the body's outline would run through it.
    c.Rectangle(26, 14, 74, 24);
    c.MoveTo(20, 20);
    c.LineTo(20, 110);
    c.MoveTo(30, 122);
    c.LineTo(70, 122);
    // Short cross strokes at the ends of the vertical dimension line. The values 20 and 110 are
    // the body's top and bottom, so they have to change together with the first rectangle.
    for (const int y : {20, 110}) {
        c.MoveTo(16, y);
        c.LineTo(24, y);
    }
    // The same for the horizontal dimension line, at the body's left and right edges.
    for (const int x : {30, 70}) {
        c.MoveTo(x, 118);
        c.LineTo(x, 126);
    }
}

} // namespace

// Tells whether a second copy has to be held back. Without a settings file the answer is no. With
// one, the check is on unless doubleInstance is "ja" in whatever case, so "Ja" permits several
// copies while "nein", "1" or an empty value does not.
bool EinzelInstanzNoetig(const std::string& einstellungsDatei) {
    if (!rtl::FileExists(rtl::ResolvePath(einstellungsDatei))) return false;
    return rtl::LowerCase(tarifo::IniDateiLesen(einstellungsDatei, "general", "doubleInstance")) != "ja";
}

TForm1::TForm1(vcl::TComponent* AOwner) : vcl::TForm(AOwner) {
    SetName("Form1");
    SetCaption(Key("#form1.caption:Varo Kalkulation#"));
    // The panels fill the window; it never scrolls.
    SetAutoScroll(false);
    // Like the other components made here, it has the form as owner and is freed with it, which is
    // why the destructor deletes nothing.
    MultiLang1 = new TMultiLang(this);
    MultiLang1->SetName("MultiLang1");
    // Texts without a row show their German text rather than the raw key.
    MultiLang1->SetKeyFallback(true);
    // Registers the component for translations requested outside this window. The destructor takes
    // the registration back, since the component goes away with the form.
    SetSprachKomponente(MultiLang1);
    MenueBauen();
    SteuerelementeBauen();
    OpenDialog1 = new vcl::TOpenDialog(this);
    OpenDialog1->SetName("OpenDialog1");
    SaveDialog1 = new vcl::TSaveDialog(this);
    SaveDialog1->SetName("SaveDialog1");
    // The events are bound to the form's methods through lambdas that hold "this". That is sound
    // because the handlers belong to the form itself or to components it owns.
    OnCloseQuery = [this](vcl::TObject*, bool& CanClose) { FormCloseQuery(CanClose); };
    OnClose = [this](vcl::TObject*, vcl::TCloseAction& Action) { FormClose(Action); };
    // While the start is still running an activation is merely noted in AktivierungAusstehend.
    // Once StartVollendet is set, an activation calls the start information hook, provided one is
    // registered.
    OnActivate = [this](vcl::TObject*) {
        if (!StartVollendet) {
            AktivierungAusstehend = true;
            return;
        }
        if (HauptfensterDienste().ZeigeStartInfo) HauptfensterDienste().ZeigeStartInfo();
    };
    Form1 = this;
}

TForm1::~TForm1() {
    // Both global references are dropped just when they still point to this form, so a form that
    // has registered itself in the meantime keeps its place.
    if (Form1 == this) Form1 = nullptr;
    if (SprachKomponente() == MultiLang1) SetSprachKomponente(nullptr);
}

// ---- construction ------------------------------------------------------------------

vcl::TMenuItem* TForm1::MenueEintrag(vcl::TMenuItem* parent, const char* name, const std::string& caption) {
    // The form is the owner and parent holds the entry in its list. Because the owner counts it
    // among its components, MenueEintraegeBauen can later find the new entries by their index. The
    // caption "-" gives a separator line.
    auto* item = new vcl::TMenuItem(this);
    item->SetName(name);
    item->SetCaption(caption);
    parent->Add(item);
    return item;
}

// Makes a menu entry that stands for one document command. The command goes into the handler and
// also into the entry's tag, where BefehleFreischalten reads it back to decide whether the entry
// can be chosen. With erzeugen true the document is to be produced, with false an existing one is
// to be shown.
void TForm1::DokumentEintrag(vcl::TMenuItem* parent, const char* name, const char* key,
                             TDokumentBefehl befehl, bool erzeugen, const char* hint) {
    vcl::TMenuItem* item = MenueEintrag(parent, name, Key(key));
    item->SetTag(static_cast<intptr_t>(befehl));
    if (hint) item->SetHint(Key(hint));
    // The hook is looked up at the click and not when the menu is built, so a document service
    // registered later still works. Without a hook the click does nothing.
    item->OnClick = [befehl, erzeugen](vcl::TObject*) {
        if (DokumentDienste().Befehl) DokumentDienste().Befehl(befehl, erzeugen);
    };
}

// Makes just the six top entries. The pointers to the entries below them stay unset until
// MenueEintraegeBauen has run, so code that uses those has to come after it.
void TForm1::MenueBauen() {
    MainMenu1 = new vcl::TMainMenu(this);
    MainMenu1->SetName("MainMenu1");
    vcl::TMenuItem& root = MainMenu1->Items();
    // The bar with its Alt letters is in the first window; what the menus hold follows
    // once it is drawn (MenueEintraegeBauen).
    Datei1 = MenueEintrag(&root, "Datei1", Key("#form1.menue:&Datei#"));
    Abschnitt1 = MenueEintrag(&root, "Abschnitt1", Key("#form1.menue:&Abschnitt#"));
    Konditionen1 = MenueEintrag(&root, "Konditionen1", Key("#form1.menue:&Konditionen#"));
    Berechnung1 = MenueEintrag(&root, "Berechnung1", Key("#form1.menue:Be&rechnung#"));
    Weiteres1 = MenueEintrag(&root, "Weiteres1", Key("#form1.menue:&Weiteres#"));
    // The caption is no key, so it reads the same in each language.
    Fragezeichen1 = MenueEintrag(&root, "Fragezeichen1", "?");
}

void TForm1::MenueEintraegeBauen() {
    // A second call would add the whole set of entries again under the same component names.
    if (MenueGefuellt) return;
    MenueGefuellt = true;
    using B = TDokumentBefehl;
    // Marks where the new components begin. Components from this index on are translated at the
    // end of the method, while the earlier ones were already translated by SpracheEinstellen.
    const int vorher = ComponentCount();
    // Binds an entry to a method of this form and runs it inside Befehl, so an exception from the
    // command ends in a message. It returns the entry, which allows creating, binding and storing
    // it in one expression.
    const auto befehl = [this](vcl::TMenuItem* item, void (TForm1::*m)()) {
        item->OnClick = [this, m](vcl::TObject*) { Befehl([this, m] { (this->*m)(); }); };
        return item;
    };
    // Opening the file menu gives the documents the project's surcharge total.
    befehl(Datei1, &TForm1::RechneLz);
    Neu1 =
        befehl(MenueEintrag(Datei1, "Neu1", Key("#form1.menue:&Neuen Kunden anlegen#")), &TForm1::Neu1Click);
    Oeffnen1 = MenueEintrag(Datei1, "Oeffnen1", Key("#form1.menue:Kundendatei &öffnen#"));
    Oeffnen1->OnClick = [this](vcl::TObject*) { Befehl([this] { OeffnenClick(); }); };
    Suchen1 = befehl(MenueEintrag(Datei1, "Suchen1", Key("#form1.menue:&Suchen Kunden / BVH#")),
                     &TForm1::SuchenClick);
    SpeichernUnter1 =
        befehl(MenueEintrag(Datei1, "SpeichernUnter1", Key("#form1.menue:Kundendatei speichern un&ter ..#")),
               &TForm1::SpeichernUnterClick);
    ProjektWeitergabe1 = befehl(MenueEintrag(Datei1, "ProjektWeitergabe1", Key("#form1.menue:&Projekt weitergeben#")),
                                &TForm1::ProjektWeitergabeClick);
    Kundendaten1 = befehl(MenueEintrag(Datei1, "Kundendaten1", Key("#form1.menue:Kundendat&en#")),
                          &TForm1::ProjektBearbClick);
    Bemerkung1 =
        befehl(MenueEintrag(Datei1, "Bemerkung1", Key("#form1.menue:Bemerk&ung#")), &TForm1::BemerkungClick);
    AufWiedervorlage1 =
        befehl(MenueEintrag(Datei1, "AufWiedervorlage1", Key("#form1.menue:Auf &Wiedervorlage#")), &TForm1::AufWiedervorlage1Click);
    Wiedervorlagemappe1 = befehl(MenueEintrag(Datei1, "Wiedervorlagemappeansehen1",
                                              Key("#form1.menue:Wiedervorlage&mappe ansehen#")),
                                 &TForm1::Wiedervorlagemappeansehen1Click);
    MenueEintrag(Datei1, "N0", "-");

    // The position of the entries in this submenu has a meaning: DruckMenueSchalten treats the
    // first one specially and counts from the twelfth, separators included. The order must not
    // change without adjusting kDruckenEditorAb.
    Drucken1 = MenueEintrag(Datei1, "Drucken1", Key("#form1.menue:&Drucken#"));
    DokumentEintrag(Drucken1, "AsciiAngebot1", "#form1.menue.drucken:&Angebot#", B::AsciiAngebot, true);
    MenueEintrag(Drucken1, "N11", "-");
    DokumentEintrag(Drucken1, "LVAngebot1", "#form1.menue.drucken:&Komplett-Angebot#", B::KomplettAngebot,
                    true, "#form1.menue.hint:Angebot mit Einzelabschnitten#");
    DokumentEintrag(Drucken1, "Kurzangebot1", "#form1.menue.drucken:K&urz-Angebot#", B::KurzAngebot, true,
                    "#form1.menue.hint:Alle Abschnitte zusammengefaßt#");
    DokumentEintrag(Drucken1, "Leistungsverzeichnis1", "#form1.menue.drucken:Leistungs&verzeichnis#",
                    B::Leistungsverzeichnis, true);
    MenueEintrag(Drucken1, "N12", "-");
    DokumentEintrag(Drucken1, "Auftrag1", "#form1.menue.drucken:&Auftrag#", B::Auftrag, true);
    DokumentEintrag(Drucken1, "Lieferschein1", "#form1.menue.drucken:&Lieferschein#", B::Lieferschein, true);
    DokumentEintrag(Drucken1, "Rechnung1", "#form1.menue.drucken:&Rechnung#", B::Rechnung, true);
    DokumentEintrag(Drucken1, "Gutschrift1", "#form1.menue.drucken:&Gutschrift#", B::Gutschrift, true);
    MenueEintrag(Drucken1, "N13", "-");
    DokumentEintrag(Drucken1, "Brief1", "#form1.menue.drucken:&Brief#", B::Brief, true);
    DokumentEintrag(Drucken1, "VaroBestell1", "#form1.menue.drucken:Be&stellung#", B::Bestellung, true);
    DokumentEintrag(Drucken1, "skizze1", "#form1.menue.drucken:Ski&zze#", B::Skizze, true);

    // Uses the same commands as "Drucken", mostly with erzeugen false. Here too positions count,
    // as DruckMenueSchalten shows or hides these entries by index through kAnzeigenEditorAb.
    Anzeigen1 = MenueEintrag(Datei1, "Anzeigen1", Key("#form1.menue:&Anzeigen#"));
    DokumentEintrag(Anzeigen1, "Druck_EKP1", "#form1.menue.drucken:&Einkaufspreise#", B::Einkaufspreise,
                    true);
    MenueEintrag(Anzeigen1, "N21", "-");
    DokumentEintrag(Anzeigen1, "LVAngebotAnzeige1", "#form1.menue.drucken:&Komplett-Angebot#",
                    B::KomplettAngebot, false);
    DokumentEintrag(Anzeigen1, "LeistungsverzeichnisAnzeige1", "#form1.menue.drucken:Leistungs&verzeichnis#",
                    B::Leistungsverzeichnis, false);
    MenueEintrag(Anzeigen1, "N22", "-");
    DokumentEintrag(Anzeigen1, "AuftragAnzeige1", "#form1.menue.drucken:&Auftrag#", B::Auftrag, false);
    DokumentEintrag(Anzeigen1, "LieferscheinAnzeige1", "#form1.menue.drucken:&Lieferschein#", B::Lieferschein,
                    false);
    DokumentEintrag(Anzeigen1, "RechnungAnzeige1", "#form1.menue.drucken:&Rechnung#", B::Rechnung, false);
    DokumentEintrag(Anzeigen1, "GutschriftAnzeige1", "#form1.menue.drucken:&Gutschrift#", B::Gutschrift,
                    false);
    MenueEintrag(Anzeigen1, "N23", "-");
    DokumentEintrag(Anzeigen1, "BriefAnzeige1", "#form1.menue.drucken:&Brief#", B::Brief, false);
    DokumentEintrag(Anzeigen1, "VaroBestellAnzeige1", "#form1.menue.drucken:Be&stellung#", B::Bestellung,
                    false);
    DokumentEintrag(Anzeigen1, "HolSkizze1", "#form1.menue.drucken:Ski&zze#", B::Skizze, false);

    ExportGaeb1 = MenueEintrag(Datei1, "ExportGaeb1", Key("#form1.menue:E&xport Gaeb#"));
    // Bound directly instead of through DokumentEintrag, because this entry sits in the file menu
    // itself. BefehleFreischalten therefore enables it by name and not through a tag.
    ExportGaeb1->OnClick = [](vcl::TObject*) {
        if (DokumentDienste().Befehl) DokumentDienste().Befehl(TDokumentBefehl::ExportGaeb, true);
    };
    MenueEintrag(Datei1, "N1", "-");
    Einstellungen1 = MenueEintrag(Datei1, "Einstellungen1", Key("#form1.menue:Einste&llungen#"));
    Einstellungen1->OnClick = [this](vcl::TObject*) { Einstellungen1Click(); };
    KundenSchliessen1 =
        MenueEintrag(Datei1, "KundenSchliessen1", Key("#form1.menue:Kundendatei schl&ießen#"));
    KundenSchliessen1->OnClick = [this](vcl::TObject*) { Befehl([this] { ProjektSchliessen(); }); };
    MenueEintrag(Datei1, "N2", "-");
    Beenden1 = MenueEintrag(Datei1, "Beenden1", Key("#form1.menue:&Beenden#"));
    Beenden1->OnClick = [this](vcl::TObject*) { Befehl([this] { EndeClick(); }); };

    Erster1 = befehl(MenueEintrag(Abschnitt1, "Erster1", Key("#form1.menue:&Erster#")), &TForm1::Erst_er);
    Zurueck1 = befehl(MenueEintrag(Abschnitt1, "Zurueck1", Key("#form1.menue:Zu&rück#")), &TForm1::Zurueck);
    Vor1 = befehl(MenueEintrag(Abschnitt1, "Vor1", Key("#form1.menue:&Vor#")), &TForm1::vor);
    Letzter1 = befehl(MenueEintrag(Abschnitt1, "Letzter1", Key("#form1.menue:&Letzter#")), &TForm1::Letzter);
    MenueEintrag(Abschnitt1, "N31", "-");
    Aendern1 =
        befehl(MenueEintrag(Abschnitt1, "Aendern1", Key("#form1.menue:&Ändern#")), &TForm1::AbschnittAendern);
    AbschnittNeu1 =
        befehl(MenueEintrag(Abschnitt1, "AbschnittNeu1", Key("#form1.menue:&Neu#")), &TForm1::AbschnittHinzu);
    Kopieren1 = befehl(MenueEintrag(Abschnitt1, "Kopieren1", Key("#form1.menue:&Kopieren#")),
                       &TForm1::KopierenAbschnitt);
    Loeschen1 =
        befehl(MenueEintrag(Abschnitt1, "Loeschen1", Key("#form1.menue:Lö&schen#")), &TForm1::MinusClick);
    AlleLoeschen1 = befehl(MenueEintrag(Abschnitt1, "AlleLoeschen1", Key("#form1.menue:Alle Lös&chen#")),
                           &TForm1::AlleLoeschen);
    MenueEintrag(Abschnitt1, "N32", "-");
    AnzahlLoeschen1 =
        befehl(MenueEintrag(Abschnitt1, "AnzahlLoeschen1", Key("#form1.menue:An&zahl löschen#")),
               &TForm1::AnzahlLoeschenClick);
    MenueEintrag(Abschnitt1, "N33", "-");
    Assistent1 =
        befehl(MenueEintrag(Abschnitt1, "Assistent1", Key("#form1.menue:&Assistent#")), &TForm1::AssistentClick);
    Zubehoer1 = befehl(MenueEintrag(Abschnitt1, "Zubehoer1", Key("#form1.menue:Zu&behör#")), &TForm1::ZubehoerClick);
    Montage1 = befehl(MenueEintrag(Abschnitt1, "Montage1", Key("#form1.menue:&Montage#")), &TForm1::Montage1Click);
    Sonderteile1 = befehl(MenueEintrag(Abschnitt1, "Sonderteile1", Key("#form1.menue:Sonder&teile#")),
                          &TForm1::Sonderteile1Click);

    KonditionEin1 = befehl(MenueEintrag(Konditionen1, "KonditionEin1", Key("#form1.menue:&Einblenden#")),
                           &TForm1::KonditionEinClick);
    KonditionAus1 = befehl(MenueEintrag(Konditionen1, "KonditionAus1", Key("#form1.menue:&Ausblenden#")),
                           &TForm1::KonditionAusClick);

    Klassifizierung1 =
        MenueEintrag(Berechnung1, "form1menueKlassifizierung1", Key("#form1.menue:&Klassifizierung#"));
    Klassifizierung1->OnClick = [this](vcl::TObject*) { form1menueKlassifizierung1Click(); };
    Formeln1 = MenueEintrag(Berechnung1, "formelsammlung", Key("#form1.menue:&Formeln#"));
    Formeln1->OnClick = [this](vcl::TObject*) { formelsammlungClick(); };
    ObereReinigung1 =
        MenueEintrag(Berechnung1, "form1menueObereReinigung1", Key("#form1.menue:&Obere Reinigung#"));
    ObereReinigung1->OnClick = [this](vcl::TObject*) { form1menueObereReinigung1Click(); };
    Querschnitt1 = MenueEintrag(Berechnung1, "Querschnitt1", Key("#form1.menue:&Querschnittsberechnung#"));
    QBDrucken1 =
        befehl(MenueEintrag(Querschnitt1, "QBDrucken1", Key("#form1.menue:&Drucken#")), &TForm1::QBClick);
    DokumentEintrag(Querschnitt1, "QBAnzeige1", "#form1.menue:&Anzeigen#", B::Querschnitt, false);
    // DokumentEintrag returns nothing, so the entry just added is fetched as the last child.
    // Nothing may be added to Querschnitt1 between the two lines.
    QBAnzeige1 = Querschnitt1->Items(Querschnitt1->Count() - 1);
    MenueEintrag(Berechnung1, "N41", "-");
    VORODatenbank1 = befehl(MenueEintrag(Berechnung1, "VORODatenbank1", Key("#form1.menue:&VORO-Datenbank#")),
                            &TForm1::VORODatenbankclick);
    VOROBescheinigung1 =
        MenueEintrag(Berechnung1, "VOROBescheinigung1", Key("#form1.menue:VORO-&Bescheinigung#"));
    // Printing has to stay the first entry and showing the second: BefehleFreischalten takes index
    // 0 as the producing command when it asks what is available.
    DokumentEintrag(VOROBescheinigung1, "TAFDrucken1", "#form1.menue:&Drucken#", B::Bescheinigung, true);
    DokumentEintrag(VOROBescheinigung1, "tafAnzeigen1", "#form1.menue:&Anzeigen#", B::Bescheinigung, false);
    Werkhelfer1 = befehl(MenueEintrag(Berechnung1, "Werkhelfer1", Key("#form1.menue:&Werk Helfer#")),
                         &TForm1::werkhelferClick);

    Optionen1 = MenueEintrag(Weiteres1, "Optionen1", Key("#form1.menue:&Optionen#"));
    Ersteinstellung1 = befehl(MenueEintrag(Optionen1, "Ersteinstellung1", Key("#form1.menue:&Ersteinstellung#")),
                              &TForm1::ErstEinStellClick);
    Preiszuschlaege1 = befehl(MenueEintrag(Optionen1, "Preiszuschlaege1", Key("#form1.menue:&Preiszuschläge#")),
                              &TForm1::LzAenderClick);
    Fotoalbum1 =
        befehl(MenueEintrag(Weiteres1, "Fotoalbum1", Key("#form1.menue:&Fotoalbum#")), &TForm1::FotoalbumClick);
    Preisliste1 = befehl(MenueEintrag(Weiteres1, "Preisliste1", Key("#form1.menue:MS-Word Preislisten#")),
                         &TForm1::PreislisteClick);
    Lagerbestueckung1 = MenueEintrag(Weiteres1, "Lagerbestueckung1", Key("#form1.menue:&Lagerbestückung#"));
    Qlager1 = befehl(MenueEintrag(Lagerbestueckung1, "Qlager1", Key("#form1.button:In Roriz#")), &TForm1::QlagerClick);
    Klesen1 =
        befehl(MenueEintrag(Lagerbestueckung1, "Klesen1", Key("#form1.button:Lagerbestand#")), &TForm1::Klesenclick);
    MenueEintrag(Weiteres1, "N51", "-");
    Stuelpkopf1 = befehl(MenueEintrag(Weiteres1, "stuelpkopf", Key("#form1.menue:&Stülpköpfe#")),
                         &TForm1::stuelpkopfClick);
    Abdeckung1 = befehl(MenueEintrag(Weiteres1, "Kaminabdeckungen1", Key("#form1.menue:&Kaminabdeckungen#")),
                        &TForm1::AbdeckungClick);
    Verlaengerung1 =
        befehl(MenueEintrag(Weiteres1, "Verlaengerung1", Key("#form1.menue:&DW-Verlängerung einteilig#")),
               &TForm1::VerlaengerungClick);

    Handbuch1 = befehl(MenueEintrag(Fragezeichen1, "Handbuch1", Key("#form1.menue:&Handbuch#")),
                       &TForm1::Handbuch1Click);
    Hinweise1 = befehl(MenueEintrag(Fragezeichen1, "Hinweise1", Key("#form1.menue:Hin&weise#")),
                       &TForm1::HinweiseClick);
    Info1 = befehl(MenueEintrag(Fragezeichen1, "Info1", Key("#form1.menue:&Info#")), &TForm1::BeiFragenClick);
    // The window was translated before these entries existed.
    for (int i = vorher; i < ComponentCount(); ++i)
        MultiLang1->TranslateStrs(Components(i), SprachQuelle);
    // This fits whichever step comes first. If the user data is read after the menus are built,
    // SplashZeigen repeats the call with the new value. If it was read before, the value is
    // already in place here.
    DruckMenueSchalten(Anwenderdaten.Editor);
}

// Runs a command and hands whatever it throws to the application's exception handling, so that
// nothing escapes into the event dispatch. The exception is still the current one inside the catch
// block, which is why it needs no name. A command that throws is broken off at that point, but
// code after the call to Befehl goes on, and FormClose relies on this.
void TForm1::Befehl(const std::function<void()>& befehl) {
    try {
        befehl();
    } catch (...) {
        vcl::Application->HandleException(this);
    }
}

void TForm1::GridEinpassen() {
    // Nothing can be laid out before both controls exist.
    if (!DBGrid1 || !PanelMitte) return;
    // Below the grid: the start buttons' row while the start picture shows, else the
    // room the section totals need.
    const int unten = ImageStart && ImageStart->Visible() ? 22 : 65;
    // With the centre panel at its first size of 664 by 572 the grid becomes 656 wide, and 550
    // high with the start picture or 507 without it. The lower bound of zero keeps a very small
    // window from producing negative sizes.
    DBGrid1->SetBounds(4, 4, std::max(0, PanelMitte->Width() - 8), std::max(0, PanelMitte->Height() - unten));
    int spalten = 0;
    for (int c = 0; c < kGridSpalten; ++c) spalten += SpaltenBreiten[c];
    // Width left after the border, the scrollbar, one pixel per column and the set column widths.
    // For a grid 956 wide and columns of 840 that is 956 - 4 - 18 - 7 - 840 = 87. A grid 656 wide
    // would give a negative number, which becomes zero, and the columns keep their set widths.
    const int uebrig = std::max(0, DBGrid1->Width() - 4 - kScrollbarBreite - kGridSpalten - spalten);
    // Two thirds, rounded down. Of 87 spare pixels the first description gets 58 and the second
    // the remaining 29, so widths of 305 and 150 become 363 and 179.
    const int eins = uebrig * 2 / 3;
    DBGrid1->SetColWidths(kBezeichnung1, SpaltenBreiten[kBezeichnung1] + eins);
    DBGrid1->SetColWidths(kBezeichnung2, SpaltenBreiten[kBezeichnung2] + uebrig - eins);
}

void TForm1::TabelleUnvollstaendig(const std::string& text) {
    // The sections share tables and the summary opens every one: once is enough.
    if (std::find(GemeldeteTabellen.begin(), GemeldeteTabellen.end(), text) != GemeldeteTabellen.end()) return;
    // Noted before the message opens, so the same report arriving while the dialog is still up
    // returns at once.
    GemeldeteTabellen.push_back(text);
    MeldungWarnung(text);
}

void TForm1::FehlerZeigen(const std::exception& e) {
    // Conversion errors get a text of the program's own, and other exceptions go to the
    // application's standard display at the end of the method.
    if (const auto* zahl = dynamic_cast<const rtl::EConvertError*>(&e)) {
        // The class library's conversion text ("'x' ist kein ...") becomes the program's own
        // with the text that is no number; the program's own texts, which name the value
        // that is none, are shown as they are.
        std::string text = zahl->what();
        if (text.empty() || text.front() != '\'') {
            MeldungWarnung(text);
            return;
        }
        // Cuts out what stands between the first two quotation marks. From "'12a' ist kein ..."
        // the marks are found at 0 and 4 and "12a" remains. If the second mark is missing, the
        // text becomes empty.
        const std::size_t a = text.find('\'');
        const std::size_t b = a == std::string::npos ? a : text.find('\'', a + 1);
        text = b == std::string::npos ? std::string() : text.substr(a + 1, b - a - 1);
        // An empty or blank value is put in double quotes, since the message would otherwise seem
        // to end after the colon. A value such as 12a is shown without them.
        MeldungWarnung(msgKeineZahl + " " + (rtl::Trim(text).empty() ? "\"" + text + "\"" : text));
        return;
    }
    vcl::Application->ShowException(e);
}

vcl::TLabel* TForm1::Beschriftung(vcl::TWinControl* parent, const char* name, const std::string& caption,
                                  int left, int top) {
    auto* l = new vcl::TLabel(this);
    // Fixed size until the window is drawn: an autosized label measures its text, and the
    // first measurement loads the font system, before the window would map. The label
    // reaches to its panel's edge (the labels right of it lie above it) and is as high as
    // its line, so its text is drawn where it will stand once the label fits it.
    l->SetAutoSize(false);
    l->SetName(name);
    l->SetParent(parent);
    // From the left position to the panel's right edge, but at least one pixel. A label at 35 in
    // the 160 pixel wide right panel gets 125.
    l->SetBounds(left, top, std::max(1, parent->Width() - left), kBeschriftungHoehe);
    l->SetCaption(caption);
    // Kept until VorDemErstenBild gives these labels their automatic size and empties the list. A
    // label made through this method after that point would keep its fixed size.
    FesteBeschriftungen.push_back(l);
    return l;
}

void TForm1::VorDemErstenBild() {
    // The steps below may run just once: a second pass would make another search field.
    if (ErstesBildVorbereitet) return;
    // Set before the rest because OhneProjekt and FokusSetzen look at it. FokusSetzen, called
    // below, would otherwise note the request again instead of treating it as due.
    ErstesBildVorbereitet = true;
    for (vcl::TLabel* l : FesteBeschriftungen) l->SetAutoSize(true);
    FesteBeschriftungen.clear();
    // The placeholder rows are for a window without a project. If a project is already open, or
    // rows are already there, the list stays as it is.
    if (!ProjektOffen && ListBox1->Items().Count() == 0)
        for (int i = 0; i < kAbschnittAnzahl; ++i)
            ListBox1->Items().Add(Platzhalter);
    // Comes after the rows, since FokusSetzen returns without effect on an empty list. It catches
    // up on a choice of the first section that was requested too early.
    if (FokusAusstehend) FokusSetzen();
    SuchfeldBauen();
}

// An edit field lays out its text when it is made: it is made once the window is on
// the screen, in its place before the search button in the keyboard's order.
void TForm1::SuchfeldBauen() {
    such = new vcl::TEdit(this);
    such->SetName("such");
    // The button's place in the keyboard order is read before the field joins the panel. With the
    // button at 13, the field takes 13 and the button moves to 14, so Tab reaches the field first
    // and then the button that starts the search.
    const int reihe = SButton->TabOrder();
    such->SetParent(PanelLinks);
    such->SetTabOrder(reihe);
    SButton->SetTabOrder(reihe + 1);
    such->SetBounds(8, 480, 90, 24);
    such->SetText("");
}

void TForm1::SteuerelementeBauen() {
    // Makes a borderless panel directly on the form. The sizes passed in tile an area of 1024 by
    // 652: 200 + 664 + 160 across, and 572 + 80 down.
    const auto panel = [this](const char* name, int l, int t, int w, int h) {
        auto* p = new vcl::TPanel(this);
        p->SetName(name);
        p->SetParent(this);
        p->SetBounds(l, t, w, h);
        p->SetBevelOuter(vcl::bvNone);
        return p;
    };
    PanelLinks = panel("PanelLinks", 0, 0, 200, 572);
    PanelMitte = panel("PanelMitte", 200, 0, 664, 572);
    PanelRechts = panel("PanelRechts", 864, 0, 160, 572);
    PanelUnten = panel("PanelUnten", 0, 572, 1024, 80);
    // The window's width goes to the grid: the sides keep theirs.
    PanelUnten->SetAlign(vcl::alBottom);
    // The bottom panel spans the full width, the sides take their strips above it, and the
    // client-aligned centre gets what remains. That makes PanelMitte the one whose width follows
    // the window, and its OnResize refits the grid.
    PanelLinks->SetAlign(vcl::alLeft);
    PanelRechts->SetAlign(vcl::alRight);
    PanelMitte->SetAlign(vcl::alClient);

    Beschriftung(PanelLinks, "TitelAbschnitt", Key("#form1.label:Abschnitt:#"), 8, 8);
    ListBox1 = new vcl::TListBox(this);
    ListBox1->SetName("ListBox1");
    ListBox1->SetParent(PanelLinks);
    ListBox1->SetBounds(8, 28, 184, 200);
    ListBox1->OnClick = [this](vcl::TObject*) { ListBox1Click(); };
    LabelAbschnitt = Beschriftung(PanelLinks, "LabelAbschnitt", "", 8, 236);
    // It names the current section as the user named it: "&" is no access key there.
    LabelAbschnitt->SetShowAccelChar(false);

    DBGrid1 = new TDBGrid(this);
    DBGrid1->SetName("DBGrid1");
    DBGrid1->SetParent(PanelMitte);
    DBGrid1->SetBounds(4, 4, 656, 550);
    DBGrid1->SetSpalten(GridSpalten());
    // Keeps the set widths as the base for GridEinpassen. If that method added its spare pixels to
    // the current widths instead, the columns would grow further at each resize.
    for (int c = 0; c < kGridSpalten; ++c) SpaltenBreiten[c] = DBGrid1->ColWidths(c);
    DBGrid1->SetHint(Key("#form1.grid.hint:Doppelclick für Vorschau#"));
    DBGrid1->Font().SetName("MS Sans Serif");
    DBGrid1->Font().SetSize(8);
    DBGrid1->Font().SetStyle({vcl::fsBold});
    // Table1 is a member of the form. The grid merely refers to it, and the table is opened and
    // closed independently of the grid.
    DBGrid1->SetDataSet(&Table1);
    DBGrid1->OnUpdateData = [this](vcl::TObject*) { DataSource1UpdateData(); };
    // A single click and a double click go to different methods, ArtikelJPGClick and ArtikelJPG.
    // Leaving the grid takes the article picture away through ArtikelJPGWeg.
    DBGrid1->OnClick = [this](vcl::TObject*) { Befehl([this] { ArtikelJPGClick(); }); };
    DBGrid1->OnDblClick = [this](vcl::TObject*) { Befehl([this] { ArtikelJPG(); }); };
    DBGrid1->OnExit = [this](vcl::TObject*) { ArtikelJPGWeg(); };
    // Bound after the grid has its columns and SpaltenBreiten is filled, because GridEinpassen
    // calculates with both.
    PanelMitte->OnResize = [this](vcl::TObject*) { GridEinpassen(); };
    // Called at this point so that the section buttons follow the list box in the left panel's
    // keyboard order.
    AbschnittsKnoepfeBauen();

    ImageStart = new vcl::TImage(this);
    ImageStart->SetName("ImageStart");
    ImageStart->SetParent(PanelMitte);
    // Lies at the same place as the grid, so the grid is hidden while the start picture is to be
    // seen. The two start buttons stand in the free strip below it.
    ImageStart->SetBounds(4, 4, 656, 480);
    ImageStart->SetCenter(true);
    ImageStart->SetProportional(true);
    ImageStart->SetStretch(true);
    const auto startKnopf = [this](const char* name, const char* key, int left) {
        auto* b = new vcl::TButton(this);
        b->SetName(name);
        b->SetParent(PanelMitte);
        b->SetBounds(left, 500, 200, 30);
        b->SetCaption(Key(key));
        return b;
    };
    // Alt+N and Alt+S belong to the section buttons beside them.
    NeuerKundeButton = startKnopf("NeuerKundeButton", "#form1.button:Neuen Kunden an&legen#", 110);
    KundenSuchenButton = startKnopf("KundenSuchenButton", "#form1.button:S&uchen Kunden / BVH#", 354);
    NeuerKundeButton->OnClick = [this](vcl::TObject*) { Befehl([this] { Neu1Click(); }); };
    KundenSuchenButton->OnClick = [this](vcl::TObject*) { Befehl([this] { SuchenClick(); }); };

    Image1 = new vcl::TImage(this);
    Image1->SetName("Image1");
    Image1->SetParent(PanelRechts);
    Image1->SetBounds(35, 12, 100, 135);
    Image1->SetStretch(true);
    Image1->SetHint(Key("#form1.image1.hint:Click für Vergrößerung#"));
    // Image1 and Image3 have the same bounds. Image1 starts hidden, which leaves the drawn
    // placeholder of Image3 in view.
    Image1->Hide();
    Image1->OnClick = [this](vcl::TObject*) { Befehl([this] { BauteilAnzeige(); }); };
    Image1->OnMouseMove = [this](vcl::TObject*, vcl::TShiftState, int, int) { BauteilAnzeigeMaus(); };
    Image3 = new vcl::TImage(this);
    Image3->SetName("Image3");
    Image3->SetParent(PanelRechts);
    Image3->SetBounds(35, 12, 100, 135);
    PlatzhalterBildZeichnen(Image3->Picture().Bitmap());
    Image3->OnMouseMove = [this](vcl::TObject*, vcl::TShiftState, int, int) { BauteilAnzeigeMaus(); };
    ImageClipPicture = new vcl::TImage(this);
    ImageClipPicture->SetName("ImageClipPicture");
    ImageClipPicture->SetParent(PanelRechts);
    ImageClipPicture->Hide();
    LabelArtId = Beschriftung(PanelRechts, "LabelArtId", "", 35, 152);
    // Hidden until SplashZeigen reads from the settings whether the label is to be shown.
    LabelArtId->Hide();
    Image4 = new vcl::TImage(this);
    Image4->SetName("Image4");
    Image4->SetParent(PanelRechts);
    Image4->SetBounds(5, 200, 150, 150);

    Beschriftung(PanelUnten, "TitelSystem", Key("#form1.label:System:#"), 8, 8);
    LabelSystem = Beschriftung(PanelUnten, "LabelSystem", "", 90, 8);
    Beschriftung(PanelUnten, "TitelNennweite", Key("#form1.label:Nennweite:#"), 8, 32);
    LabelNennweite = Beschriftung(PanelUnten, "LabelNennweite", "", 90, 32);
    // The label does the same as the DIM button beside it, so a click on the nominal width itself
    // opens the change as well.
    LabelNennweite->OnClick = [this](vcl::TObject*) { Befehl([this] { DIM_WechselClick(); }); };
    DimButton = new vcl::TButton(this);
    DimButton->SetName("DimButton");
    DimButton->SetParent(PanelUnten);
    DimButton->SetBounds(150, 28, 50, 22);
    DimButton->SetCaption("DIM");
    DimButton->SetHint(Key("#form1.button.hint:Nennweite ändern#"));
    DimButton->SetShowHint(true);
    DimButton->OnClick = [this](vcl::TObject*) { Befehl([this] { DIM_WechselClick(); }); };
    Label16 = Beschriftung(PanelUnten, "Label16", Key("#form1.label:Liste:#"), 240, 8);
    Label17 = Beschriftung(PanelUnten, "Label17", "", 300, 8);
    Label7 = Beschriftung(PanelUnten, "Label7", Key("#form1.label:Summe:#"), 240, 32);
    Label2 = Beschriftung(PanelUnten, "Label2", "", 300, 32);
    Label6 = Beschriftung(PanelUnten, "Label6", Key("#form1.label:Objekt  %:#"), 390, 8);
    Label3 = Beschriftung(PanelUnten, "Label3", "", 460, 8);
    Label15 = Beschriftung(PanelUnten, "Label15", Key("#form1.label:Netto:#"), 390, 32);
    Label8 = Beschriftung(PanelUnten, "Label8", "", 460, 32);
    Label21 = Beschriftung(PanelUnten, "Label21", Key("#form1.label:LZ-Gewicht kg#"), 540, 8);
    Label_LzKg = Beschriftung(PanelUnten, "Label_LzKg", "", 630, 8);
    Label11 = Beschriftung(PanelUnten, "Label11", Key("#form1.label:Länge m:#"), 540, 32);
    Label12 = Beschriftung(PanelUnten, "Label12", "", 630, 32);
    Label20 = Beschriftung(PanelUnten, "Label20", "", 700, 8);
    Label_LzPr = Beschriftung(PanelUnten, "Label_LzPr", "", 700, 32);
    // Buttons of the lower panel share one size and get their click handler afterwards, since they
    // go to different kinds of targets.
    const auto knopf = [this](const char* name, const std::string& caption, int left, int top) {
        auto* b = new vcl::TButton(this);
        b->SetName(name);
        b->SetParent(PanelUnten);
        b->SetBounds(left, top, 90, 22);
        b->SetCaption(caption);
        return b;
    };
    LzBut = knopf("LzBut", "", 920, 4);
    LzBut->Hide();
    OB = knopf("OB", Key("#form1.button:Online bestellen#"), 820, 30);
    BS = knopf("BS", Key("#form1.button:Bestelldaten#"), 920, 30);
    InBC = knopf("InBC", Key("#form1.button:In BC#"), 920, 54);
    SumButton = knopf("SumButton", "SUM", 820, 54);
    V25 = knopf("V25", "BT", 820, 4);
    V25->SetHint(Key("#form1.button.hint:Bauteil-Liste mit Bildern anzeigen#"));
    V25->SetShowHint(true);
    V25->OnClick = [this](vcl::TObject*) { Befehl([this] { V25Click(); }); };
    SumButton->SetHint(Key("#form23.caption:Übersicht Gesamtpreis#"));
    SumButton->SetShowHint(true);
    SumButton->OnClick = [this](vcl::TObject*) { Befehl([this] { ProjektPreisBerechnen(); }); };
    // Returns a click handler for a document command. Like the menu entries, it looks for the hook
    // at the click and stays without effect if there is none.
    const auto dokument = [](TDokumentBefehl befehl) {
        return [befehl](vcl::TObject*) {
            if (DokumentDienste().Befehl) DokumentDienste().Befehl(befehl, true);
        };
    };
    OB->SetHint(Key("#form1.button.hint:Onlinebestellungen ausführen#"));
    OB->SetShowHint(true);
    // Online ordering goes through a method of this form first, unlike the two buttons below,
    // which hand their command straight to the document service.
    OB->OnClick = [this](vcl::TObject*) { Befehl([this] { OnlineBestellungPruefen(); }); };
    BS->SetHint(Key("#form1.button.hint:Bestelldaten#"));
    BS->SetShowHint(true);
    BS->OnClick = dokument(TDokumentBefehl::Bestelldaten);
    InBC->SetHint(Key("#form1.button.hint:Artikelliste für BC erstellen#"));
    InBC->SetShowHint(true);
    InBC->OnClick = dokument(TDokumentBefehl::BCDatei);
}

// ---- start ---------------------------------------------------------------------------

void TForm1::FormCreate() {
    // Null and Platzhalter have to be set before GrunddatenLaden, which writes both into the
    // labels through AnzeigeLeeren.
    Null = 0;
    Platzhalter = "-----";
    SetBounds(0, 0, 1024, 700);
    SetWindowState(vcl::wsNormal);
    // The trailing separator is part of the rule for this member: the file names "custom.lng",
    // "Tabellen.dat" and the settings file are appended to it as they are.
    ProgrammPfad = rtl::IncludeTrailingPathDelimiter(mivo_ofenix_tools::PreistoolOrdner());
    rtl::SetCurrentDir(ProgrammPfad);
    // Needs ProgrammPfad, from which the path of the settings file is made. It comes before the
    // language and the tables, so a copy that is going to end does not load them.
    EinzelInstanzPruefen();
    // Precedes the base data so that the runtime's message language is already set if a damaged
    // table has to be reported.
    SpracheEinstellen(2);
    GrunddatenLaden();
}

void TForm1::BefehleFreischalten() {
    // Every window exists now: a command whose window or part is not in the program
    // cannot be chosen.
    const TDokumentDienste& dokumente = DokumentDienste();
    // Without a command hook nothing is available. With a command hook but no Vorhanden hook,
    // commands count as available, so a service needs Vorhanden just to exclude some of them.
    const auto vorhanden = [&dokumente](TDokumentBefehl befehl, bool erzeugen = true) {
        return dokumente.Befehl && (!dokumente.Vorhanden || dokumente.Vorhanden(befehl, erzeugen));
    };
    // The menus must have been filled by MenueEintraegeBauen before this point, because the entry
    // pointers are unset until then.
    for (vcl::TMenuItem* menue : {Drucken1, Anzeigen1})
        for (int i = 0; i < menue->Count(); ++i) {
            vcl::TMenuItem* item = menue->Items(i);
            // Separators carry no command in their tag and are passed over. For the others the tag
            // gives the command.
            if (item->Caption() != "-")
                item->SetEnabled(vorhanden(static_cast<TDokumentBefehl>(item->Tag()), menue == Drucken1));
        }
    QBAnzeige1->SetEnabled(vorhanden(TDokumentBefehl::Querschnitt, false));
    for (int i = 0; i < VOROBescheinigung1->Count(); ++i)
        VOROBescheinigung1->Items(i)->SetEnabled(vorhanden(TDokumentBefehl::Bescheinigung, i == 0));
    Preisliste1->SetEnabled(static_cast<bool>(dokumente.PreislistenZeigen));
    Qlager1->SetEnabled(static_cast<bool>(dokumente.InLagerUebernehmen));
    Klesen1->SetEnabled(static_cast<bool>(dokumente.LagerZeigen));
    V25->SetEnabled(static_cast<bool>(dokumente.FotoberichtZeigen));
    ExportGaeb1->SetEnabled(vorhanden(TDokumentBefehl::ExportGaeb));
    BS->SetEnabled(vorhanden(TDokumentBefehl::Bestelldaten));
    InBC->SetEnabled(vorhanden(TDokumentBefehl::BCDatei));
    Klassifizierung1->SetEnabled(static_cast<bool>(KonfiguratorDienste().KlassifizierungZeigen));
    // Three controls depend on the one search hook: the start button, the menu entry and passing
    // on a project.
    const bool suche = static_cast<bool>(HauptfensterDienste().ProjektSuchen);
    KundenSuchenButton->SetEnabled(suche);
    Suchen1->SetEnabled(suche);
    ProjektWeitergabe1->SetEnabled(suche);
    Formeln1->SetEnabled(static_cast<bool>(KonfiguratorDienste().FormelnZeigen));
    ObereReinigung1->SetEnabled(static_cast<bool>(KonfiguratorDienste().ObereReinigungZeigen));
    const bool listen = static_cast<bool>(KonfiguratorDienste().ListendialogZeigen);
    for (vcl::TMenuItem* item : {Zubehoer1, Montage1, Sonderteile1})
        item->SetEnabled(listen);
    Stuelpkopf1->SetEnabled(Fenster("TForm21") != nullptr);
    Abdeckung1->SetEnabled(Fenster("TForm22") != nullptr);
    Verlaengerung1->SetEnabled(Fenster("TForm31") != nullptr);
    // The assistant needs both windows, so one of them missing is enough to disable it.
    Assistent1->SetEnabled(Fenster("TForm17") != nullptr && Fenster("TForm18") != nullptr);
    DimButton->SetEnabled(static_cast<bool>(KonfiguratorDienste().NennweitendialogZeigen));
    // The first-settings window may not exist, in which case there is no button to switch.
    if (TProgrammierer* erst = Programmierer())
        erst->Button3->SetEnabled(static_cast<bool>(DokumentDienste().PreisdialogZeigen));
}

void TForm1::EinzelInstanzPruefen() {
    if (!EinzelInstanzNoetig(EinstellungsDatei())) return;
    // Only the first copy returns from here. In the other two cases the process ends inside this
    // method, and FormCreate does not go on.
    switch (EinzelInstanzEntscheiden(ProgrammParameter(), kAndereKopieWarten)) {
    case TEinzelInstanz::Erste:
        return;
    case TEinzelInstanz::Uebergeben:
        // The other copy took this one's parameters and came to the front.
        std::exit(0);
    case TEinzelInstanz::KeineAntwort:
        break;
    }
    // Shown before SpracheEinstellen and InitMsg have run, so the text is given directly and
    // appears in German whatever language is set later.
    vcl::MessageDlg(rtl::FromUtf8("Die Varo Kalkulation läuft bereits, wird aber gerade beendet oder antwortet "
                                  "nicht. Bitte warten Sie, bis sie beendet ist, und starten Sie das Programm "
                                  "dann erneut."),
                    vcl::mtWarning, {vcl::mbOK});
    // The exit code 1 tells a caller that this start failed, while a successful handover ends with
    // 0.
    std::exit(1);
}

TEinzelInstanz EinzelInstanzEntscheiden(const std::vector<std::string>& parameter, int wartenMs) {
    // Three steps: take the guard, else pass the parameters to the copy that holds it, else wait
    // for the guard to become free. Whoever gets the guard in the first or the last step is the
    // first copy. The order matters, since waiting first would delay a handover that a running
    // copy could accept at once.
    if (vcl::AcquireInstanceGuard("tarifo")) return TEinzelInstanz::Erste;
    if (vcl::HandOverToFirstInstance("tarifo", vcl::InstanceParameterText(parameter)))
        return TEinzelInstanz::Uebergeben;
    // The other copy is ending (a price generation ends it, and it may still be writing
    // its lists) or hangs: ending on its account would leave the user with no program.
    // Once it has ended, this copy is the first.
    return vcl::WaitForInstanceGuard("tarifo", wartenMs) ? TEinzelInstanz::Erste : TEinzelInstanz::KeineAntwort;
}

void TForm1::SpracheEinstellen(int sprache) {
    MultiLang1->LoadLanguageList(ProgrammPfad + "custom.lng");
    // The language in which the texts now stand has to be read before switching. It is the source
    // for the translation below, and SprachQuelle keeps it for menu entries that are built later.
    const std::int32_t quelle = MultiLang1->Language();
    SprachQuelle = quelle;
    MultiLang1->SetLanguage(sprache);
    // The runtime's error texts follow the program's language.
    rtl::SetMessageLanguage(rtl::LowerCase(MultiLang1->LanguageNames(MultiLang1->Language())).rfind("eng", 0) == 0
                                ? rtl::MessageLanguage::English
                                : rtl::MessageLanguage::German);
    // Reaches the components that exist at this moment. The menu contents and the search field
    // come later, and MenueEintraegeBauen translates its own entries for that reason.
    MultiLang1->TranslateComponent(this, true, quelle);
    // The titles are cells in row 0 of the grid and not captions of components, so they are
    // translated one by one. GrunddatenLaden blanks the conditions title again through
    // AnzeigeLeeren.
    for (int c = 0; c < kGridSpalten; ++c)
        DBGrid1->SetCells(c, 0, MultiLang1->Translate(Key(kSpaltenTitel[c]), quelle));
}

void TForm1::AbschnittsKnoepfeBauen() {
    // Makes a button in the left panel bound to a method of this form. A null hint leaves the
    // button without one, as with the four arrow buttons, and otherwise the hint is also switched
    // on.
    const auto knopf = [this](const char* name, const std::string& caption, const char* hint, int left,
                              int top, int breite, void (TForm1::*m)()) {
        auto* b = new vcl::TButton(this);
        b->SetName(name);
        b->SetParent(PanelLinks);
        b->SetBounds(left, top, breite, 24);
        b->SetCaption(caption);
        if (hint) {
            b->SetHint(Key(hint));
            b->SetShowHint(true);
        }
        b->OnClick = [this, m](vcl::TObject*) { Befehl([this, m] { (this->*m)(); }); };
        return b;
    };
    ErsterButton = knopf("ErsterButton", "[<", nullptr, 8, 260, 44, &TForm1::Erst_er);
    ZurueckButton = knopf("ZurueckButton", "<", nullptr, 54, 260, 44, &TForm1::Zurueck);
    VorButton = knopf("VorButton", ">", nullptr, 100, 260, 44, &TForm1::vor);
    LetzterButton = knopf("LetzterButton", ">]", nullptr, 146, 260, 44, &TForm1::Letzter);
    NeuButton = knopf("NeuButton", Key("#form1.menue:&Neu#"), "#form1.button.hint:Neuer Abschnitt#", 8, 292,
                      90, &TForm1::AbschnittHinzu);
    AendernButton = knopf("AendernButton", Key("#form1.menue:&Ändern#"),
                          "#form1.button.hint:Abschnitt ändern#", 100, 292, 90, &TForm1::AbschnittAendern);
    // Alt+K belongs to the Konditionen menu.
    KopierenButton = knopf("KopierenButton", Key("#form1.menue:Ko&pieren#"),
                           "#form1.button.hint:Abschnitt kopieren#", 8, 320, 90, &TForm1::KopierenAbschnitt);
    MinusButton = knopf("MinusButton", Key("#form1.menue:Lö&schen#"), "#form1.button.hint:Abschnitt löschen#",
                        100, 320, 90, &TForm1::MinusClick);
    AlleLoeschenButton =
        knopf("AlleLoeschenButton", Key("#form1.menue:Alle Lös&chen#"),
              "#form1.button.hint:Alle Abschnitte löschen#", 8, 348, 182, &TForm1::AlleLoeschen);
    BitBtn7 = knopf("BitBtn7", Key("#form1.menue:An&zahl löschen#"), "#form1.button.hint:Anzahl löschen#", 8,
                    376, 182, &TForm1::AnzahlLoeschenClick);
    // Alt+D belongs to the Datei menu.
    BitBtn4 = knopf("BitBtn4", Key("#form1.menue:Kundendat&en#"), "#form1.button.hint:Projektdaten bearbeiten#", 8,
                    412, 182, &TForm1::ProjektBearbClick);
    PosButton = knopf("PosButton", Key("#form1.button:Pos#"), "#form1.button.hint:Positionsnummer automatisch vergeben#", 8, 448, 182,
                      &TForm1::PosButtonClick);
    SButton = knopf("SButton", Key("#form1.Button:Artikelsuche#"), nullptr, 100, 480, 90, &TForm1::SClick);
    // With the preview on, the form sees a key before the focused control does, so the section
    // shortcuts work from the list and the grid as well.
    SetKeyPreview(true);
    OnKeyDown = [this](vcl::TObject*, std::uint16_t& taste, vcl::TShiftState shift) {
        TastenKuerzel(taste, shift);
    };
}

void TForm1::TastenKuerzel(std::uint16_t& Taste, vcl::TShiftState Shift) {
    // Alt is excluded because AltGr arrives as Ctrl+Alt on Windows. On a German keyboard AltGr+E
    // types the euro sign and would otherwise jump to the first section.
    if (!Shift.Contains(vcl::ssCtrl) || Shift.Contains(vcl::ssAlt)) return;
    // In a text field Ctrl+A selects its text and Ctrl+Z takes the last typing back: the
    // field keeps its editing keys, the section commands stay on the menu and the buttons.
    if ((Taste == 'A' || Taste == 'Z') && dynamic_cast<vcl::TCustomEdit*>(ActiveControl())) return;
    void (TForm1::*m)() = nullptr;
    switch (Taste) {
    case 'E':
        m = &TForm1::Erst_er;
        break;
    case 'Z':
        m = &TForm1::Zurueck;
        break;
    case 'R':
        m = &TForm1::vor;
        break;
    case 'L':
        m = &TForm1::Letzter;
        break;
    case 'A':
        m = &TForm1::AbschnittAendern;
        break;
    case 'N':
        m = &TForm1::AbschnittHinzu;
        break;
    case 'K':
        m = &TForm1::KopierenAbschnitt;
        break;
    default:
        // Other keys leave Taste untouched, so combinations such as Ctrl+C still reach the focused
        // control.
        return;
    }
    // A zero marks the key as used, which keeps the focused control from acting on it too. It is
    // set before the command runs, so it holds even if the command reports an error.
    Taste = 0;
    Befehl([this, m] { (this->*m)(); });
}

// Sets the state of a window without a project. The two callers follow it with AnzeigeLeeren, and
// that order counts: the conditions column is drawn from KonditionenAnzeigen, which is reset here.
void TForm1::OhneProjekt() {
    ProgrammEnde = false;
    ProjektOffen = false;
    AbschnittGeladen = false;
    KonditionenAnzeigen = false;
    AktAbschnitt = 0;
    // Cleared even if the placeholders have to wait, so that VorDemErstenBild finds an empty list
    // and adds them.
    ListBox1->Items().Clear();
    // A row measures the list's font: before the window is on the screen the rows wait
    // for it (VorDemErstenBild).
    if (!ErstesBildVorbereitet) return;
    for (int i = 0; i < kAbschnittAnzahl; ++i)
        ListBox1->Items().Add(Platzhalter);
}

void TForm1::GrunddatenLaden() {
    OhneProjekt();
    // A damaged table is reported and the program runs on without widths, so that the
    // price regeneration can build the table anew.
    const auto melden = [](const std::exception& e) { vcl::MessageDlg(e.what(), vcl::mtError, {vcl::mbOK}); };
    // Loads the table behind the systems and their widths. If reading fails with an input error,
    // each record gets "X" in its widths, so no half-read values remain, and the start continues
    // after the message.
    try {
        SystemTabelleLesen(ProgrammPfad + "Tabellen.dat", SystemTabelle);
    } catch (const EInOutError& e) {
        for (TSystemSatz& s : SystemTabelle)
            s.DN.fill("X");
        melden(e);
    }
    // Has to follow the reading, since it works on the table, and it also runs with the
    // replacement values after a failure.
    SystemNamenSetzen(SystemTabelle);
    AnzeigeLeeren();
    ProjektDatei.clear();
    AktSystem = 0;
    AktNennweite = 0;
    PreisTeiler = 1;
    DruckDatei = ProgrammPfad + "druck.txt";
    // Closed first, then directed to the empty table in the program folder, opened once and closed
    // again. Afterwards no project's rows are connected to the grid, which is drawn anew and
    // hidden until a project needs it.
    Table1.Close();
    Table1.SetDatabaseName(ProgrammPfad);
    Table1.SetTableName(kLeereTabelle);
    Table1.Open();
    Table1.Close();
    GridAnzeigen();
    DBGrid1->Hide();
    // The weights are read under a separate try, so damage to one table does not stop the other
    // from loading. A failure fills the values with "X" in the same way.
    try {
        GewichtTabelleLesen(ProgrammPfad + "Gewicht.dat", GewichtTabelle);
    } catch (const EInOutError& e) {
        for (TGewichtSatz& s : GewichtTabelle)
            s.Wert.fill("X");
        melden(e);
    }
}

std::string TForm1::NullText() const {
    // Two decimals, so a zero comes out as four characters and the minimum width of 3 has no
    // effect.
    return rtl::Format("%3.2f", {Null});
}

// Resets the figures to a neutral state, for a window without a project as well as for a section
// without content. It writes Platzhalter and Null, so FormCreate must have set them before.
void TForm1::AnzeigeLeeren() {
    LabelSystem->SetCaption(Platzhalter);
    LabelNennweite->SetCaption("0");
    for (vcl::TLabel* l : {Label17, Label2, Label3, Label8, Label_LzKg, Label12})
        l->SetCaption(NullText());
    LzBut->SetCaption(NullText());
    LabelAbschnitt->SetCaption("");
    // Titles and values of the sums are hidden together, after the values were set to zero.
    // Label17, Label_LzKg and Label12 are not in this list and stay visible with their zeros.
    for (vcl::TLabel* l : {Label7, Label2, Label6, Label3, Label15, Label8, Label20, Label_LzPr})
        l->Hide();
    // The discounts stay in the grid while the conditions are shown, and so does their
    // column's title: resetting the labels for a new or a free section must not drop it.
    KonditionenSpalteZeigen();
}

void TForm1::KonditionenSpalteZeigen() {
    // Hidden conditions leave every discount at zero: the column then shows neither its
    // title nor its values, from the start of a project on, not only after hiding them.
    DBGrid1->SetSpaltenFarbe(kKonditionenSpalte, KonditionenAnzeigen ? vcl::clWindowText : vcl::clWindow);
    // Row 0 holds the titles. The text comes from msgKonditionen, which is empty until InitMsg has
    // run.
    DBGrid1->SetCells(kKonditionenSpalte, 0, KonditionenAnzeigen ? msgKonditionen : "");
}

// Translates the message texts once and keeps them as strings. They stand in the language set at
// the time of the call, so SpracheEinstellen has to come before it, and switching the language
// later needs another call.
void TForm1::InitMsg() {
    const auto t = [](const char* key) { return Uebersetzt(key); };
    msgKeinProjektname = t("#unit1.InitMsg:Kein gültiger Projektname!#");
    msgKeinAbschnitt = t("#unit1.InitMsg:Kein Abschnitt ausgewählt!#");
    msgWordBeendet = t("#unit1.InitMsg:MS-Word wurde beendet!#");
    msgWordBeenden = t("#unit1.InitMsg:MS-Word bitte beenden!#");
    msgTabellenende = t("#unit1.InitMsg:Tabellenende erreicht!#");
    msgKeineKlk = t("#unit1.InitMsg:Keine *.klk Datei!#");
    msgFalschesKennwort = t("#unit1.InitMsg:Falsches Kennwort!#");
    msgNeuerAbschnitt = t("#unit1.InitMsg:Neuen Abschnitt erstellen?#");
    msgEingabeUnvollstaendig = t("#unit1.InitMsg:Eingabe ist unvollständig!#");
    msgRabattFehler = t("#unit1.InitMsg:Eingabe Rabatt ist fehlerhaft!#");
    msgKeineEingabe = t("#unit1.InitMsg:Keine Eingabe möglich!#");
    msgUeberschreiben = t("#unit1.InitMsg:Vorhandenen Abschnitt überschreiben!#");
    msgLoeschenAbschnitt = t("#unit1.InitMsg:Löschen von Abschnitt:#");
    msgKeineDin4705 = t("#unit1.InitMsg:Noch keine DIN 4705 Berechnung erstellt#");
    msgSystemWaehlen = t("#unit1.InitMsg:Bitte als System wählen:#");
    msgEsFehlt = t("#unit1.InitMsg:Es fehlt noch:#");
    msgDateiFehlt = t("#unit1.InitMsg:Datei nicht vorhanden:#");
    msgKeineZahl = t("#unit1.InitMsg:Keine gültige Zahl:#");
    msgKonditionen = t("#form1.dbgrid:Konditionen#");
    msgEingabeWiederholen = t("#unit1.InitMsg:Keine gültige Eingabe, bitte wiederholen#");
}

double TForm1::ZuschlagLesen(const char* schluessel, double vorgabe) {
    // Three cases: "3000" is returned as a number, an empty value gives the default without a
    // message, and "abc" gives the default after a warning. The warning uses msgKeineZahl, so
    // InitMsg must have run.
    const std::string wert = IniLesen("User", schluessel);
    double zahl = 0;
    if (rtl::TryStrToFloat(wert, zahl)) return zahl;
    // Still empty: the start could not write its default into the file.
    if (rtl::Trim(wert).empty()) return vorgabe;
    // A value that is no number must not break off the start: the amount of a fresh
    // settings file applies and the file stays as the user wrote it.
    MeldungWarnung(msgKeineZahl + "\r\n[User] " + schluessel + " = " + wert);
    return vorgabe;
}

void TForm1::DruckMenueSchalten(bool mitEditor) {
    // With the editor the first entry stays, and so do those from the twelfth on, index 11 and up.
    // Without it the rule turns round for the first entry: it is hidden and the rest is shown.
    for (int i = 0; i < Drucken1->Count(); ++i)
        Drucken1->Items(i)->SetVisible(mitEditor ? i == 0 || i + 1 >= kDruckenEditorAb : i != 0);
    for (int i = 0; i < Anzeigen1->Count(); ++i)
        Anzeigen1->Items(i)->SetVisible(mitEditor ? i + 1 >= kAnzeigenEditorAb : i != 0);
}

void TForm1::SplashZeigen() {
    // First, because the reading of the surcharges below may already have to show one of these
    // texts.
    InitMsg();
    // Online ordering starts switched off on every start.
    OB->Hide();
    BS->Hide();
    // Start defaults only, which the program also holds without the file: a settings file
    // that cannot be written (made read-only, a full disk) must not end the start.
    const auto vorgeben = [this](const char* sektion, const char* schluessel, const char* wert) {
        // Catches just the failure to write the settings file. Other exceptions pass through.
        try {
            IniSchreiben(sektion, schluessel, wert);
        } catch (const win::EIniFileException&) {
        }
    };
    vorgeben("USER", "Onlinebestellung", "0");
    // Makes the article label visible that SteuerelementeBauen had hidden, if the switch in the
    // settings is on.
    LabelArtId->SetVisible(SchalterAn(IniLesen("ADMIN", "label_artid")));
    LZHinweisErlaubt = true;
    const struct {
        const char* schluessel;
        const char* vorgabe;
    } zuschlaege[] = {{"LZKG", "3000"}, {"LZWpgKG", "6000"}, {"TVTZ", "0"}, {"TQTZ", "0"}};
    // Defaults go in only where the value is still empty, so amounts set by the user survive. The
    // online ordering switch above is different and is overwritten at each start.
    for (const auto& z : zuschlaege)
        if (IniLesen("User", z.schluessel).empty()) vorgeben("User", z.schluessel, z.vorgabe);
    LZKG = ZuschlagLesen("LZKG", 3000);
    LZWpgKG = ZuschlagLesen("LZWpgKG", 6000);
    // The defaults were written as "TVTZ" and "TQTZ". Reading them under this spelling counts on
    // the names in an INI file being matched without regard to case.
    TvTz = ZuschlagLesen("TvTz", 0);
    TqTz = ZuschlagLesen("TqTz", 0);
    Anwenderdaten = AnwenderdatenLesen(EinstellungsDatei());
    // If the menus are not filled yet there is nothing to switch, and MenueEintraegeBauen will use
    // the value just read.
    if (MenueGefuellt) DruckMenueSchalten(Anwenderdaten.Editor);
    if (Anwenderdaten.VaroIntern) {
        InBC->Show();
        for (int c = 0; c < kGridSpalten; ++c) {
            // Both the base and the present width are replaced. With the grid's width alone, the
            // next GridEinpassen would go back to the old base.
            SpaltenBreiten[c] = kVaroInternBreiten[c];
            DBGrid1->SetColWidths(c, kVaroInternBreiten[c]);
        }
        GridEinpassen();
    } else {
        InBC->Hide();
    }
    if (IniLesen("GENERAL", "windows_ver").empty()) FokusSetzen();
    ProjektPfadLesen();
    Tessy = SchalterAn(IniLesen("GENERAL", "Tessy"));
    Image1->SetBounds(35, 12, 100, Image1->Height());
    Image4->SetBounds(5, Image4->Top(), 150, Image4->Height());
    SystemSlotsFuellen(SystemSlots, Tessy);
    // The file name is appended without a separator, so the WinPath setting has to end with one.
    const std::string din4705Ini = IniLesen("PATH", "WinPath") + "vo4705w.ini";
    // The calculation program's settings file mirrors the Tessy switch: the entry is written when
    // it is on and removed when it is off, so an entry from an earlier start does not linger.
    if (Tessy)
        IniDateiSchreiben(din4705Ini, "Global", "Tessara", "1");
    else
        IniDateiLoeschen(din4705Ini, "Global", "Tessara");
    // An exact comparison: a missing or different country leaves the EN 13384 part visible. Hiding
    // it also withdraws the LZHinweisErlaubt that was granted further up, so this has to come
    // after that assignment.
    EN13384Sichtbar = IniLesen("GENERAL", "Country") != "Sweden";
    if (!EN13384Sichtbar) LZHinweisErlaubt = false;
}

// Passes the start settings on to the other windows. It has to follow SplashZeigen, which fills
// Anwenderdaten, Tessy and EN13384Sichtbar. A window or hook that does not exist is passed over.
void TForm1::StartFensterEinstellen() {
    TKonfiguratorDienste& konfig = KonfiguratorDienste();
    if (konfig.ListeNichtAnstehend) konfig.ListeNichtAnstehend();
    if (TForm7* anwender = Form7()) {
        anwender->DatenZeigen(Anwenderdaten);
        // Agrees with SplashZeigen, which sets online ordering to "0" in the settings at each
        // start. The box is also disabled, so it cannot be switched on here.
        anwender->Online->SetChecked(false);
        anwender->Online->SetEnabled(false);
    }
    if (Anwenderdaten.VaroIntern)
        if (TForm2* projekt = Form2()) projekt->FButton->Show();
    if (TForm6* konditionen = Form6())
        konditionen->ZeilenSetzen((Tessy ? kGruppenSichtbarTessy : kGruppenSichtbar) + 1);
    if (konfig.EN13384KnopfZeigen) konfig.EN13384KnopfZeigen(EN13384Sichtbar);
    if (HauptfensterDienste().SuchtextLeeren) HauptfensterDienste().SuchtextLeeren();
}

void TForm1::InitStartBild() {
    SetColor(vcl::clWhite);
    PanelRechts->SetColor(vcl::clWhite);
    // Shown before GridEinpassen, which looks at the picture's visibility to choose the room below
    // the grid.
    ImageStart->Show();
    GridEinpassen();
    NeuerKundeButton->Show();
    KundenSuchenButton->Show();
    rtl::SetCurrentDir(ProgrammPfad);
}

void TForm1::StartBildLaden() {
    const std::string bild = rtl::ResolvePath(ProgrammPfad + "starten.jpg");
    // The picture is optional: without the file the start goes on with an empty image.
    if (!rtl::FileExists(bild)) return;
    try {
        ImageStart->Picture().LoadFromFile(rtl::OsName(bild));
    } catch (const vcl::Exception&) {
        // A damaged picture leaves the start picture empty, as a missing one does.
        ImageStart->Picture().SetGraphic(nullptr);
    }
    // On the screen before the other windows are made.
    ImageStart->Repaint();
}

void TForm1::LoescheStartBild() {
    // Hidden before GridEinpassen, for the same reason as in InitStartBild. In a centre panel 572
    // high the grid shrinks from 550 to 507 and makes room for the section totals.
    ImageStart->Hide();
    GridEinpassen();
    SetColor(PanelMitte->Color());
    NeuerKundeButton->Hide();
    KundenSuchenButton->Hide();
}

void TForm1::FokusSetzen() {
    // The rows still wait for the window: the first section is chosen once they are there.
    if (!ErstesBildVorbereitet) FokusAusstehend = true;
    if (ListBox1->Items().Count() == 0) return;
    // Chooses the first row and writes position, count and name into the label. For a list of
    // three whose first row is "-----" the label reads "1/3  -----".
    ListBox1->SetItemIndex(0);
    LabelAbschnitt->SetCaption("1/" + rtl::IntToStr(ListBox1->Items().Count()) + "  " +
                               ListBox1->Items().Strings(0));
}

void TForm1::ProjektPfadLesen() {
    ProjektPfad = IniLesen("PATH", "projektpath");
}

// ---- commands and the end -----------------------------------------------------------

void TForm1::ProjektSchliessen() {
    if (!ProjektOffen) return;
    // The section is stored while the table is open and the project state is still set, since
    // OhneProjekt resets the section number and flags further down. If storing throws, the lines
    // below are not reached and the project stays open.
    AbschnittSichern();
    ZurueckgestellteSichern();
    Table1.Close();
    GridAnzeigen();
    DBGrid1->Hide();
    DBGrid1->SetEnabled(false);
    // The hidden grid has lost the focus: its article's picture goes with it.
    ArtikelJPGWeg();
    // Before AnzeigeLeeren, so that the conditions column is already drawn as hidden.
    OhneProjekt();
    AnzeigeLeeren();
    // Back to the state before any project, only the start picture stays away: without
    // the two start buttons the centre was an empty grey panel.
    NeuerKundeButton->Show();
    KundenSuchenButton->Show();
    SetCaption(Uebersetzt("#form1.caption:Varo Kalkulation#"));
}

void TForm1::EndeClick() {
    ProgrammEnde = true;
    if (ProjektOffen) {
        // Stored before the table closes. An exception here leaves the method before Close, so the
        // window stays open and Befehl shows the reason.
        AbschnittSichern();
        ZurueckgestellteSichern();
    }
    Table1.Close();
    Close();
}

void TForm1::FormCloseQuery(bool& CanClose) {
    // Closing is not refused here. Storing the open section is left to FormClose.
    CanClose = true;
}

void TForm1::FormClose(vcl::TCloseAction&) {
    if (!ProjektOffen) return;
    // The window closes even when the section cannot be stored; the user has seen why.
    Befehl([this] {
        AbschnittSichern();
        ZurueckgestellteSichern();
    });
    // Outside the Befehl call above, so the table is closed even when storing has failed.
    Table1.Close();
}

void TForm1::form1menueKlassifizierung1Click() {
    // The hook is tested at the click as well, so the entry has no effect if no service is
    // registered. The two methods below follow the same pattern.
    if (KonfiguratorDienste().KlassifizierungZeigen) KonfiguratorDienste().KlassifizierungZeigen();
}

void TForm1::formelsammlungClick() {
    if (KonfiguratorDienste().FormelnZeigen) KonfiguratorDienste().FormelnZeigen();
}

void TForm1::form1menueObereReinigung1Click() {
    if (KonfiguratorDienste().ObereReinigungZeigen) KonfiguratorDienste().ObereReinigungZeigen();
}

void TForm1::Einstellungen1Click() {
    TForm7* dialog = Form7();
    if (!dialog) return;
    // Filled once before the loop, so that when the dialog returns because of a wrong number, the
    // entries just typed are still there to be corrected.
    dialog->DatenZeigen(Anwenderdaten);
    // The dialog comes again until its tax field holds a number.
    do
        dialog->ShowModal();
    while (!dialog->Zahlen());
}

// ---- messages -------------------------------------------------------------------------

void TForm1::MeldungInfo(const std::string& text) {
    MsgDlgAnzeigen(text, vcl::mtInformation, mbOk, 0);
}
void TForm1::MeldungWarnung(const std::string& text) {
    MsgDlgAnzeigen(text, vcl::mtWarning, mbOk, 0);
}
void TForm1::MeldungHinweis(const std::string& text) {
    MsgDlgAnzeigen(text, vcl::mtInformation, mbOk, 0);
}
int TForm1::FrageJaNeinAbbrechen(const std::string& text) {
    // Returns the dialog's result, from which the caller tells yes, no and cancel apart.
    return MsgDlgAnzeigen(text, vcl::mtConfirmation, mbJa | mbNein | mbAbbrechen, 0);
}

// ---- the settings file ------------------------------------------------------------------

std::string TForm1::EinstellungsDatei() const {
    // Depends on ProgrammPfad, which FormCreate sets. Called earlier, it would give a bare file
    // name that is looked up in the current folder.
    return ProgrammPfad + kEinstellungsDatei;
}

std::string TForm1::IniLesen(const std::string& sektion, const std::string& schluessel) const {
    // This and the next two methods work on the program's own settings file. The three with a file
    // parameter do the same for another INI file, such as the one SplashZeigen writes.
    return tarifo::IniDateiLesen(EinstellungsDatei(), sektion, schluessel);
}
void TForm1::IniSchreiben(const std::string& sektion, const std::string& schluessel,
                          const std::string& wert) const {
    tarifo::IniDateiSchreiben(EinstellungsDatei(), sektion, schluessel, wert);
}
void TForm1::IniLoeschen(const std::string& sektion, const std::string& schluessel) const {
    tarifo::IniDateiLoeschen(EinstellungsDatei(), sektion, schluessel);
}
std::string TForm1::IniDateiLesen(const std::string& datei, const std::string& sektion,
                                  const std::string& schluessel) const {
    // The namespace prefix is needed: inside the class the plain name finds this method itself,
    // and the call would recurse without end. The same holds for writing and deleting below.
    return tarifo::IniDateiLesen(datei, sektion, schluessel);
}
void TForm1::IniDateiSchreiben(const std::string& datei, const std::string& sektion,
                               const std::string& schluessel, const std::string& wert) const {
    tarifo::IniDateiSchreiben(datei, sektion, schluessel, wert);
}
void TForm1::IniDateiLoeschen(const std::string& datei, const std::string& sektion,
                              const std::string& schluessel) const {
    tarifo::IniDateiLoeschen(datei, sektion, schluessel);
}

} // namespace tarifo
