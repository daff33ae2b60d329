// The main window of Tarifo: its controls and menu, the working state of the program,
// the message and settings-file routines every window uses, the start steps that shape
// the window and the end of the program.
#pragma once

#include <string>

#include "pricetool/main/multi_lang.h"
#include "pricetool/main/settings_file.h"
#include "pricetool/main/system_tables.h"

#include "platform/db/table.h"
#include "platform/rtl/array.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/grids.h"
#include "platform/vcl/lists.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/stdctrls.h"

namespace tarifo {

enum class TDokumentBefehl;

class TForm1 : public vcl::TForm {
  public:
    explicit TForm1(vcl::TComponent* AOwner);
    ~TForm1() override;

    // ---- working state -------------------------------------------------------------
    // Folder of the executable with its trailing delimiter; the current folder after start.
    std::string ProgrammPfad;
    // [PATH] projektpath: initial folder of the file dialogs and prefix of new project files.
    std::string ProjektPfad;
    // Full path of the open project file; empty when none.
    std::string ProjektDatei;
    bool ProjektOffen = false;
    // Set by the end: storing a section then does not complain about a missing section.
    bool ProgrammEnde = false;
    bool KonditionenAnzeigen = false;
    int AktAbschnitt = 0; // 0..9, the selected entry of the section list
    int AktSystem = 0;    // system number of the current section, 0 none
    int AktNennweite = 0; // index in the system's width list
    std::string Platzhalter;
    double Null = 0;
    double PreisTeiler = 1;
    // [User] LZKG, LZWpgKG, TvTz, TqTz read at start.
    double LZKG = 0;
    double LZWpgKG = 0;
    double TvTz = 0;
    double TqTz = 0;
    // [GENERAL] Tessy = "1": the second manufacturer's mode.
    bool Tessy = false;
    // The documents print the alloy or price surcharge note only while this is set.
    bool LZHinweisErlaubt = false;
    // [GENERAL] Country = "Sweden" hid the button "EN 13384" of the section assignment.
    bool EN13384Sichtbar = true;
    TSystemTabelle SystemTabelle;
    TGewichtTabelle GewichtTabelle;
    TSystemSlots SystemSlots{};
    // The user data read at start, as the user-settings dialog holds them.
    TAnwenderdaten Anwenderdaten;
    // The plain-text printouts' file in the program folder.
    std::string DruckDatei;

    // Message texts, translated once at start.
    std::string msgKeinProjektname, msgKeinAbschnitt, msgWordBeendet, msgWordBeenden, msgTabellenende,
        msgKeineKlk, msgFalschesKennwort, msgNeuerAbschnitt, msgEingabeUnvollstaendig, msgRabattFehler,
        msgKeineEingabe, msgUeberschreiben, msgLoeschenAbschnitt, msgKeineDin4705, msgSystemWaehlen,
        msgEsFehlt, msgDateiFehlt, msgKeineZahl, msgKonditionen, msgEingabeWiederholen;

    // ---- components and controls -----------------------------------------------------
    TMultiLang* MultiLang1 = nullptr;
    // Table1: the article grid's table; Table2: the price table of a list dialog.
    db::TTable Table1;
    db::TTable Table2;

    vcl::TMainMenu* MainMenu1 = nullptr;
    vcl::TMenuItem* Datei1 = nullptr;
    vcl::TMenuItem* Drucken1 = nullptr;  // entry 1 the plain-text offer, entries 12 on letter, order, sketch
    vcl::TMenuItem* Anzeigen1 = nullptr; // entry 1 the purchase prices
    vcl::TMenuItem* Einstellungen1 = nullptr;
    vcl::TMenuItem* KundenSchliessen1 = nullptr;
    vcl::TMenuItem* Beenden1 = nullptr;
    vcl::TMenuItem* Berechnung1 = nullptr;
    vcl::TMenuItem* Klassifizierung1 = nullptr;
    vcl::TMenuItem* Formeln1 = nullptr;
    vcl::TMenuItem* ObereReinigung1 = nullptr;

    vcl::TPanel* PanelLinks = nullptr;
    vcl::TPanel* PanelMitte = nullptr;
    vcl::TPanel* PanelRechts = nullptr;
    vcl::TPanel* PanelUnten = nullptr;
    vcl::TListBox* ListBox1 = nullptr;     // the ten sections
    vcl::TLabel* LabelAbschnitt = nullptr; // section name: "n/10  name"
    // The article grid over Table1; titles in row 0.
    vcl::TStringGrid* DBGrid1 = nullptr;
    vcl::TImage* ImageStart = nullptr; // the large start picture
    vcl::TButton* NeuerKundeButton = nullptr;
    vcl::TButton* KundenSuchenButton = nullptr;
    vcl::TImage* Image4 = nullptr;     // picture of the right-hand panel
    vcl::TImage* Image1 = nullptr;     // article picture
    vcl::TLabel* LabelArtId = nullptr; // article number under the picture
    vcl::TLabel* LabelSystem = nullptr;
    vcl::TLabel* LabelNennweite = nullptr;
    vcl::TLabel* LabelListe = nullptr;
    vcl::TLabel* LabelSumme = nullptr;
    vcl::TLabel* LabelObjekt = nullptr;
    vcl::TLabel* LabelNetto = nullptr;
    vcl::TLabel* LabelGewicht = nullptr;
    vcl::TLabel* LabelLaenge = nullptr;
    vcl::TLabel* TitelSumme = nullptr;
    vcl::TLabel* TitelObjekt = nullptr;
    vcl::TLabel* TitelNetto = nullptr;
    vcl::TLabel* TitelZuschlag = nullptr;
    // Hidden: its caption carries the project surcharge text for the documents.
    vcl::TButton* LzBut = nullptr;
    vcl::TButton* OB = nullptr;   // online order
    vcl::TButton* BS = nullptr;   // order data
    vcl::TButton* InBC = nullptr; // "Varo intern" only

    // ---- start ---------------------------------------------------------------------
    void FormCreate();
    void EinzelInstanzPruefen();
    void SpracheEinstellen(int sprache);
    void GrunddatenLaden();
    void AnzeigeLeeren();
    void SplashZeigen();
    void InitMsg();
    void InitStartBild();
    void LoescheStartBild();
    void FokusSetzen();
    void ProjektPfadLesen();
    // The print menus for output with the text editor or the word processor; the
    // user-settings dialog switches them the same way.
    void DruckMenueSchalten(bool mitEditor);
    // Enables the commands whose window or part belongs to the program.
    void BefehleFreischalten();

    // ---- commands and the end -------------------------------------------------------
    void ProjektSchliessen();
    void EndeClick();
    void FormCloseQuery(bool& CanClose);
    void FormClose(vcl::TCloseAction& Action);
    void form1menueKlassifizierung1Click();
    void formelsammlungClick();
    void form1menueObereReinigung1Click();
    void Einstellungen1Click();

    // ---- messages (translated by the caller) -----------------------------------------
    void MeldungInfo(const std::string& text);
    void MeldungWarnung(const std::string& text);
    void MeldungHinweis(const std::string& text);
    // 6 Yes, 7 No, 2 Cancel (also when the box is closed).
    int FrageJaNeinAbbrechen(const std::string& text);

    // ---- the settings file ------------------------------------------------------------
    // "varokalk.ini" in the program folder; every call reads or writes the file.
    std::string EinstellungsDatei() const;
    std::string IniLesen(const std::string& sektion, const std::string& schluessel) const;
    void IniSchreiben(const std::string& sektion, const std::string& schluessel,
                      const std::string& wert) const;
    void IniLoeschen(const std::string& sektion, const std::string& schluessel) const;
    std::string IniDateiLesen(const std::string& datei, const std::string& sektion,
                              const std::string& schluessel) const;
    void IniDateiSchreiben(const std::string& datei, const std::string& sektion,
                           const std::string& schluessel, const std::string& wert) const;
    void IniDateiLoeschen(const std::string& datei, const std::string& sektion,
                          const std::string& schluessel) const;

    // "0,00" for the zero amount, with the locale's decimal separator.
    std::string NullText() const;

  private:
    // The flags and the section list as before any project.
    void OhneProjekt();
    void MenueBauen();
    vcl::TMenuItem* Eintrag(vcl::TMenuItem* parent, const char* name, const std::string& caption);
    void DokumentEintrag(vcl::TMenuItem* parent, const char* name, const char* key, TDokumentBefehl befehl,
                         bool erzeugen, const char* hint = nullptr);
    void SteuerelementeBauen();
    vcl::TLabel* Beschriftung(vcl::TWinControl* parent, const char* name, const std::string& caption,
                              int left, int top);
    double ZuschlagLesen(const char* schluessel, double vorgabe);
};

// The one main window while it exists.
extern TForm1* Form1;

// True when the settings file exists and [general] doubleInstance is not "ja" in any
// letter case: then only one copy may run.
bool EinzelInstanzNoetig(const std::string& einstellungsDatei);

} // namespace tarifo
