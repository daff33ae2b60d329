// The main window of Tarifo: its controls and menu, the working state of the program,
// the message and settings-file routines every window uses, the start steps that shape
// the window and the end of the program.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "pricetool/main/db_grid.h"
#include "pricetool/main/multi_lang.h"
#include "pricetool/main/section_record.h"
#include "pricetool/main/settings_file.h"
#include "pricetool/main/system_tables.h"

#include "tools/zazez/core/address_record.h"

#include "platform/db/table.h"
#include "platform/rtl/array.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/grids.h"
#include "platform/vcl/lists.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/stdctrls.h"

namespace vcl {
class TOpenDialog;
class TSaveDialog;
} // namespace vcl

namespace tarifo {

enum class TDokumentBefehl;
struct TAbschnittsdialog;
struct TNennweitendialog;
class TKonfiguratorForm;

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
    // Set while the program stores sections on its own (the surcharge walk at every opening
    // of the file menu): such a store never asks and never replaces another user's record.
    bool UngefragtSichern = false;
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
    // The plain-text printouts' file; its name is written beside the project's documents.
    std::string DruckDatei;
    // The ten sections of the open project; section k is record k, the list entry k - 1.
    TAbschnitte Abschnitte;

    // Message texts, translated once at start.
    std::string msgKeinProjektname, msgKeinAbschnitt, msgWordBeendet, msgWordBeenden, msgTabellenende,
        msgKeineKlk, msgFalschesKennwort, msgNeuerAbschnitt, msgEingabeUnvollstaendig, msgRabattFehler,
        msgKeineEingabe, msgUeberschreiben, msgLoeschenAbschnitt, msgKeineDin4705, msgSystemWaehlen,
        msgEsFehlt, msgDateiFehlt, msgKeineZahl, msgKonditionen, msgEingabeWiederholen;

    // The hand-off to Ofenix: the last sweep address zazez handed over; whether the last
    // flue-gas result taken over or read from the ".erg" copy was positive; whether the
    // offer being created inserts the stored calculation; set while that calculation is
    // printed as a word-processor document.
    zazez::TZazezAdresse ZazezAdresse;
    bool BerechnungPositiv = false;
    bool QBEinfuegen = false;
    bool QBDruckAktiv = false;

    // ---- components and controls -----------------------------------------------------
    TMultiLang* MultiLang1 = nullptr;
    // Table1: the article grid's table; Table2: the price table of a list dialog.
    db::TTable Table1;
    db::TTable Table2;

    vcl::TMainMenu* MainMenu1 = nullptr;
    vcl::TMenuItem* Datei1 = nullptr;
    vcl::TMenuItem* Drucken1 = nullptr;  // entry 1 the plain-text offer, entries 12 on letter, order, sketch
    vcl::TMenuItem* Anzeigen1 = nullptr; // entry 1 the purchase prices
    vcl::TMenuItem* ExportGaeb1 = nullptr;
    vcl::TMenuItem* Einstellungen1 = nullptr;
    vcl::TMenuItem* KundenSchliessen1 = nullptr;
    vcl::TMenuItem* Beenden1 = nullptr;
    vcl::TMenuItem* Berechnung1 = nullptr;
    vcl::TMenuItem* Klassifizierung1 = nullptr;
    vcl::TMenuItem* Neu1 = nullptr;
    vcl::TMenuItem* Oeffnen1 = nullptr;
    vcl::TMenuItem* Suchen1 = nullptr;
    vcl::TMenuItem* SpeichernUnter1 = nullptr;
    vcl::TMenuItem* ProjektWeitergabe1 = nullptr;
    vcl::TMenuItem* Abschnitt1 = nullptr;
    vcl::TMenuItem* Erster1 = nullptr;
    vcl::TMenuItem* Zurueck1 = nullptr;
    vcl::TMenuItem* Vor1 = nullptr;
    vcl::TMenuItem* Letzter1 = nullptr;
    vcl::TMenuItem* Aendern1 = nullptr;
    vcl::TMenuItem* AbschnittNeu1 = nullptr;
    vcl::TMenuItem* Kopieren1 = nullptr;
    vcl::TMenuItem* Loeschen1 = nullptr;
    vcl::TMenuItem* AlleLoeschen1 = nullptr;
    vcl::TMenuItem* AnzahlLoeschen1 = nullptr;
    vcl::TMenuItem* Konditionen1 = nullptr;
    vcl::TMenuItem* KonditionEin1 = nullptr;
    vcl::TMenuItem* KonditionAus1 = nullptr;
    vcl::TMenuItem* Fragezeichen1 = nullptr;
    vcl::TMenuItem* Info1 = nullptr;
    vcl::TMenuItem* Bemerkung1 = nullptr;
    vcl::TMenuItem* Querschnitt1 = nullptr;
    vcl::TMenuItem* QBDrucken1 = nullptr;
    vcl::TMenuItem* QBAnzeige1 = nullptr;
    vcl::TMenuItem* VORODatenbank1 = nullptr;
    vcl::TMenuItem* VOROBescheinigung1 = nullptr;
    vcl::TMenuItem* Werkhelfer1 = nullptr;
    vcl::TMenuItem* Handbuch1 = nullptr;
    vcl::TMenuItem* Hinweise1 = nullptr;
    vcl::TOpenDialog* OpenDialog1 = nullptr;
    vcl::TSaveDialog* SaveDialog1 = nullptr;
    vcl::TMenuItem* Formeln1 = nullptr;
    vcl::TMenuItem* ObereReinigung1 = nullptr;
    vcl::TMenuItem* Kundendaten1 = nullptr;
    vcl::TMenuItem* AufWiedervorlage1 = nullptr;
    vcl::TMenuItem* Wiedervorlagemappe1 = nullptr;
    vcl::TMenuItem* Zubehoer1 = nullptr;
    vcl::TMenuItem* Montage1 = nullptr;
    vcl::TMenuItem* Sonderteile1 = nullptr;
    vcl::TMenuItem* Weiteres1 = nullptr;
    vcl::TMenuItem* Optionen1 = nullptr;
    vcl::TMenuItem* Ersteinstellung1 = nullptr;
    vcl::TMenuItem* Preiszuschlaege1 = nullptr;
    vcl::TMenuItem* Fotoalbum1 = nullptr;
    vcl::TMenuItem* Preisliste1 = nullptr;
    vcl::TMenuItem* Lagerbestueckung1 = nullptr;
    vcl::TMenuItem* Qlager1 = nullptr;
    vcl::TMenuItem* Klesen1 = nullptr;
    vcl::TMenuItem* Assistent1 = nullptr;
    vcl::TMenuItem* Stuelpkopf1 = nullptr;
    vcl::TMenuItem* Abdeckung1 = nullptr;
    vcl::TMenuItem* Verlaengerung1 = nullptr;

    vcl::TPanel* PanelLinks = nullptr;
    vcl::TPanel* PanelMitte = nullptr;
    vcl::TPanel* PanelRechts = nullptr;
    vcl::TPanel* PanelUnten = nullptr;
    vcl::TListBox* ListBox1 = nullptr;     // the ten sections
    vcl::TLabel* LabelAbschnitt = nullptr; // section name: "n/10  name"
    // The article grid over Table1; titles in row 0.
    TDBGrid* DBGrid1 = nullptr;
    // Section commands beside the list.
    vcl::TButton* ErsterButton = nullptr;
    vcl::TButton* ZurueckButton = nullptr;
    vcl::TButton* VorButton = nullptr;
    vcl::TButton* LetzterButton = nullptr;
    vcl::TButton* AendernButton = nullptr;
    vcl::TButton* NeuButton = nullptr;
    vcl::TButton* KopierenButton = nullptr;
    vcl::TButton* MinusButton = nullptr;
    vcl::TButton* AlleLoeschenButton = nullptr;
    vcl::TButton* BitBtn7 = nullptr;   // clears the quantities
    vcl::TImage* ImageStart = nullptr; // the large start picture
    vcl::TButton* NeuerKundeButton = nullptr;
    vcl::TButton* KundenSuchenButton = nullptr;
    vcl::TImage* Image4 = nullptr;     // picture of the right-hand panel
    vcl::TImage* Image1 = nullptr;     // article picture
    vcl::TImage* Image3 = nullptr;     // shown in its place when there is none
    // Carries a window's picture into the sketch file.
    vcl::TImage* ImageClipPicture = nullptr;
    vcl::TButton* BitBtn4 = nullptr;   // the project data
    vcl::TButton* PosButton = nullptr; // numbers the positions
    vcl::TEdit* such = nullptr;        // the article search's text
    vcl::TButton* SButton = nullptr;   // the article search
    vcl::TButton* DimButton = nullptr; // the nominal-width change
    vcl::TLabel* LabelArtId = nullptr; // article number under the picture
    vcl::TLabel* LabelSystem = nullptr;
    vcl::TLabel* LabelNennweite = nullptr;
    // The totals of the current section, each value beside its caption.
    vcl::TLabel* Label17 = nullptr; // list total
    vcl::TLabel* Label16 = nullptr;
    vcl::TLabel* Label2 = nullptr; // total after the article discounts
    vcl::TLabel* Label7 = nullptr;
    vcl::TLabel* Label3 = nullptr; // object discount of the section
    vcl::TLabel* Label6 = nullptr;
    vcl::TLabel* Label8 = nullptr; // net total
    vcl::TLabel* Label15 = nullptr;
    vcl::TLabel* Label_LzPr = nullptr; // alloy and price surcharge
    vcl::TLabel* Label20 = nullptr;    // "LZ <amount> TZ <amount>"
    vcl::TLabel* Label_LzKg = nullptr; // surcharge weight
    vcl::TLabel* Label21 = nullptr;
    vcl::TLabel* Label12 = nullptr; // length in metres
    vcl::TLabel* Label11 = nullptr;
    // Hidden: its caption carries the project surcharge text for the documents.
    vcl::TButton* LzBut = nullptr;
    vcl::TButton* OB = nullptr;        // online order
    vcl::TButton* BS = nullptr;        // order data
    vcl::TButton* InBC = nullptr;      // "Varo intern" only
    vcl::TButton* SumButton = nullptr; // the price summary of the project
    vcl::TButton* V25 = nullptr;       // "BT", the photo report of the section's articles

    // ---- start ---------------------------------------------------------------------
    void FormCreate();
    void EinzelInstanzPruefen();
    void SpracheEinstellen(int sprache);
    void GrunddatenLaden();
    void AnzeigeLeeren();
    // Title and colour of the discount column by the conditions-shown flag.
    void KonditionenSpalteZeigen();
    void SplashZeigen();
    // The part of the start settings that reaches the other windows (user settings,
    // project data, conditions, section and list dialogs, search); runs once they exist.
    void StartFensterEinstellen();
    void InitMsg();
    // The start picture's place and buttons; the picture itself is read once the window
    // is drawn (StartBildLaden).
    void InitStartBild();
    void StartBildLaden();
    // What the menus of the bar hold, made once the main window is drawn; runs once.
    void MenueEintraegeBauen();
    // What measures text in the main window waits until the window is on the screen:
    // the labels fit their texts again, the section list gets its rows and the article
    // search field is made. Runs once, before the first drawing or at the latest when
    // the start is completed.
    void VorDemErstenBild();
    void LoescheStartBild();
    void FokusSetzen();
    void ProjektPfadLesen();
    // The print menus for output with the text editor or the word processor; the
    // user-settings dialog switches them the same way.
    void DruckMenueSchalten(bool mitEditor);
    // Enables the commands whose window or part belongs to the program.
    void BefehleFreischalten();
    // Cleared while the main window is up before the other windows exist; an activation in
    // that time shows the start information once they do.
    bool StartVollendet = true;
    bool AktivierungAusstehend = false;

    // ---- projects ------------------------------------------------------------------
    void Neu1Click();
    // Asks for a project file, or takes the one the search chose.
    void OeffnenClick(const std::string& gewaehlt = {});
    // Opens a chosen file; ".klk" files are converted first.
    void ProjektOeffnen(const std::string& datei);
    // Opens a project file by path, without dialog and conversion (resubmission list).
    void ProjektLaden(const std::string& datei);
    void SuchenClick();
    void SpeichernUnterClick();
    void ProjektWeitergabeClick();

    // ---- sections ------------------------------------------------------------------
    void Erst_er();
    void Zurueck();
    void vor();
    void Letzter();
    // A click on an entry of the section list moves there as the buttons do: the selected
    // entry is the current section.
    void ListBox1Click();
    void AbschnittAendern();
    void AbschnittHinzu();
    // aendern: the current section is edited; else the first free one is assigned.
    void AbschnittBelegen(bool aendern);
    void AbschnittUebernehmen(const TAbschnittsdialog& dialog);
    void SystemAnzeigen();
    // False when the dialog of the first section was cancelled.
    bool ProjektDazu();
    // True when the dialog was not cancelled; its last state in dialog.
    bool ModulEinlesen(TAbschnittsdialog& dialog);
    void KopierenAbschnitt();
    void MinusClick();
    void AlleLoeschen();

    // ---- article and working tables -----------------------------------------------
    void ArbeitstabellenErneuern();
    void ArbeitstabelleErneuern(int system, int nennweite);
    void AbschnittLaden();
    void AbschnittSichern();
    void ZeileRabattSetzen();
    void ZeileSuchen(int artId);
    void RabatteAnwenden();

    // An error that left a command: a number that cannot be read in the program's words,
    // any other as the class library shows it.
    void FehlerZeigen(const std::exception& e);

    // ---- building a chimney section through a configurator ----------------------------
    // code "Leer": the section's own system and width, built only when the section
    // assignment asked for it (Konfigurieren); otherwise the system of the code and the
    // width dn, with the configurator's length preset to laenge. False when nothing was
    // built (no project, no configurator, a width the system lacks, cancelled).
    bool SchornErstellenClick(const std::string& code, const std::string& laenge, const std::string& dn);
    // "GpackSys.dat" of the current system and width, then its configurator shown; false
    // when there is none or it was cancelled.
    bool KonfiguratorOeffnen();
    // The length field preset, the window shown modally; false when cancelled.
    bool KonfiguratorZeigen(TKonfiguratorForm& fenster);
    void WahlZusammenfassen();
    // "GP_wahl2.dat" into the current section; false when it holds no part.
    bool KonfigurationUebernehmen();
    // Set by the section assignment's automatic build for the next "Leer" build.
    bool Konfigurieren = false;
    // The length handed over with a system code for the configurators, and whether it was.
    std::string BerechneteLaenge;
    bool AusBerechnung = false;

    // ---- the special-parts, mounting and accessories lists; project data ----------------
    // The list dialog of the list of system 13, 14 or 15 while that system's section is
    // shown; afterwards the section shown afresh.
    void ListeBearbeiten(int system, const char* captionKey);
    void ZubehoerClick();
    void Montage1Click();
    void Sonderteile1Click();
    // The tables of the three lists rebuilt from their list files.
    void Label20Click();
    // The calculators that hand an accessory to the list: cladding hoods, covers, the
    // one-piece double-wall extension; each reset and shown modally.
    void stuelpkopfClick();
    void AbdeckungClick();
    void VerlaengerungClick();
    // The planning assistant's two steps, then the section it describes built and, when
    // asked for, the complete offer or the bill of quantities produced.
    void AssistentClick();

    void ProjektBearbClick();

    // ---- price regeneration --------------------------------------------------------------
    void ErstEinStellClick();
    // Access code, dialog, generation and the end of the program; false when the access
    // code was refused.
    bool PreiseNeuErzeugen();
    // Generates the price tables of one system code or of "all" with the price factor,
    // showing its progress; false when the user stopped it (no table changed then).
    bool PreiseErzeugen(double faktor, const std::string& code);
    // The mark-up the price-generation dialog offers first.
    float AufschlagVorgabe = 0;

    // ---- price lists, stock list and photo report -----------------------------------------
    void PreislisteClick();
    // The articles of the current section appended to the stock file.
    void QlagerClick();
    // The stock window, with the program folder as the working folder while it is shown.
    void Klesenclick();
    void V25Click();

    // ---- nominal-width change -----------------------------------------------------------
    void DIM_WechselClick();
    // The section moved to the chosen width, with the articles of "DIM.DAT".
    void NennweiteAnwenden(const TNennweitendialog& dialog);

    // ---- article pictures ----------------------------------------------------------------
    void ArtikelJPG();
    void ArtikelJPGClick();
    void ArtikelJPGWeg();
    void BauteilAnzeige();
    void BauteilAnzeigeMaus();
    // Set while an article picture (not the placeholder) is shown.
    bool BildGezeigt = false;

    // ---- project surcharges -----------------------------------------------------------
    // The LZ and TZ of the ten sections added up into LzBut's caption and LZAktiv; ends on
    // the first section.
    void RechneLz();
    void LzAenderClick();
    // The project has surcharges (its total is above 0).
    bool LZAktiv = false;

    // ---- resubmission list ------------------------------------------------------------
    void AufWiedervorlage1Click();
    void WVClick();
    void Wiedervorlagemappeansehen1Click();
    void WVLaufClick();
    void WVErstLaufClick();
    // The project file a resubmission entry names; empty when the user was told it is ambiguous.
    std::string WiedervorlageProjekt(const std::string& name);

    // ---- sketches and pictures -----------------------------------------------------------
    // "SK-" + project name + ".BMP" in the project's folder.
    std::string SkizzenDatei() const;
    void HolSkizze();
    void skizze1Click();
    // The picture of the active window saved as the project's sketch.
    void FormZuSkizze();
    void FotoalbumClick();

    // ---- positions grid and totals --------------------------------------------------
    void AbschnittRechnen(const std::string& objektRabatt);
    void SummenZeigen();
    void DataSource1UpdateData();
    // The grid fills the middle of the window; the description columns take the width
    // its columns leave, and a narrower grid scrolls sideways.
    void GridEinpassen();
    // The set widths of the grid's columns (with or without "Varo intern").
    std::array<int, 7> SpaltenBreiten{};
    // Amounts nobody would quote are asked about, naming the field: true when accepted.
    bool ObjektRabattBestaetigt(const std::string& rabatt);
    // A configurator's total length beyond what the systems are built to.
    bool LaengeBestaetigt(int mm);
    // A negative quantity in the edited row is kept only when the user says so.
    void NegativeAnzahlFragen();
    void AnzahlLoeschenClick();
    void BeiFragenClick();
    // Button "Pos": the rows with a quantity of every section are numbered "<section>.<n>",
    // the others lose their position.
    void PosButtonClick();
    // The article search: the first row whose description begins (first five characters)
    // with the text of `such`, letter case ignored; more than five characters only warn.
    void SClick();

    // ---- conditions and the price summary ---------------------------------------------
    // Discounts shown or hidden in every section of the project, which is written anew.
    void KonditionEinClick();
    void KonditionAusClick();
    void ProjektPreisBerechnen();

    // ---- commands and the end -------------------------------------------------------
    void ProjektSchliessen();
    void EndeClick();
    void FormCloseQuery(bool& CanClose);
    void FormClose(vcl::TCloseAction& Action);
    void form1menueKlassifizierung1Click();
    void formelsammlungClick();
    void form1menueObereReinigung1Click();
    void Einstellungen1Click();

    // ---- hand-off to Ofenix and the stored calculation ---------------------------------
    // The section is sized by Ofenix and built from its result; false when the hand-off
    // could not run, brought no result or its chimney was not built.
    bool OfenixUebergabe();
    // The result copy: the project file's name with ".erg".
    std::string ErgDatei() const;
    void QBClick();
    void ANG_QBClick();
    void QBSeiteZeigen();

    // ---- companion and outside programs ------------------------------------------------
    void VORODatenbankclick();
    void werkhelferClick();
    void Handbuch1Click();
    void HinweiseClick();
    void BemerkungClick();
    void steuerClick();

    // ---- online orders -----------------------------------------------------------------
    // Button "OB": the orders waiting in the upload folder go to the order page in the
    // browser and, once sent, into the backup folder; nothing when none waits.
    void OnlineBestellungPruefen();

    // ---- start information ---------------------------------------------------------------
    void ZeigeStartInfo();

    // ---- messages (translated by the caller) -----------------------------------------
    void MeldungInfo(const std::string& text);
    void MeldungWarnung(const std::string& text);
    // A price or working table cut short, told once per file and state while the window lives.
    void TabelleUnvollstaendig(const std::string& text);
    std::vector<std::string> GemeldeteTabellen;
    // A damaged or foreign project file: one message, nothing of the open project changes.
    void ProjektdateiAbgelehnt(const std::string& datei);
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

    // Runs zazez and reads the address it handed over; false when it handed none over
    // this time or the choice was cancelled.
    bool ZazezAdresseHolen();

  private:
    // The flags and the section list as before any project.
    void OhneProjekt();
    void MenueBauen();
    bool MenueGefuellt = false;
    // The language the window's texts were written in before the start translated them.
    std::int32_t SprachQuelle = 0;
    vcl::TMenuItem* MenueEintrag(vcl::TMenuItem* parent, const char* name, const std::string& caption);
    void DokumentEintrag(vcl::TMenuItem* parent, const char* name, const char* key, TDokumentBefehl befehl,
                         bool erzeugen, const char* hint = nullptr);
    void SteuerelementeBauen();
    vcl::TLabel* Beschriftung(vcl::TWinControl* parent, const char* name, const std::string& caption,
                              int left, int top);
    // Labels of a fixed size until the window is first drawn (VorDemErstenBild).
    std::vector<vcl::TLabel*> FesteBeschriftungen;
    bool ErstesBildVorbereitet = false;
    bool FokusAusstehend = false;
    void SuchfeldBauen();
    double ZuschlagLesen(const char* schluessel, double vorgabe);
    void AbschnittsKnoepfeBauen();
    void TastenKuerzel(std::uint16_t& Taste, vcl::TShiftState Shift);
    // Runs a command as an event handler: an error ends it with its message.
    void Befehl(const std::function<void()>& befehl);

    // The record of the current section (AktAbschnitt + 1).
    TAbschnittSatz& AktSatz() { return Abschnitte.at(AktAbschnitt + 1); }
    // The list entry of section index i (0 to 9); the placeholder when there is none.
    std::string Eintrag(int i) const;
    bool IstFrei(int i) const { return Eintrag(i) == Platzhalter; }
    void SektionsLabelSetzen();
    // Copies the answered interface file and reads the chimney's system code, height and
    // width from it; false when the width query was cancelled.
    bool ErgebnisUebernehmen(const std::string& schnittstelle, std::string& code, std::string& hoehe,
                             std::string& dn);
    // Reads the ".erg" copy into the system-picture window; mitListe also shows the
    // connection count in its list.
    void ErgKopieLesen(bool mitListe);
    // Set while the start information is shown: its own closing activates the main window.
    bool StartInfoLaeuft = false;
    // Binds Table1 to a file of the program folder (closed).
    void TabelleBinden(const std::string& name);
    void GridAnzeigen() { DBGrid1->DatenAnzeigen(); }
    // The overwrite question of a new file: 6 Yes, 7 No, 2 Cancel.
    int UeberschreibenFragen(const std::string& datei);
    // The section systems of a project file against the offered slots.
    bool SystemeAngeboten(const TAbschnitte& saetze) const;
    // Takes a project file that passed its checks: records, list, labels, working table,
    // conditions and the first section. A file that cannot be read or offers a system
    // that is not activated changes nothing.
    void ProjektUebernehmen(const std::string& datei, const char* titelSchluessel, bool tabellenErneuern);
    void ProjektAnzeigen(bool tabellenErneuern);
    // The working table of a section opened on Table1; false when it does not exist.
    bool SektionsTabelleOeffnen(const TAbschnittSatz& satz);
    // Before a move: stores the section that is left, or hides the grid on a free one.
    void Verlassen();
    // After a move: the selected section shown.
    void NachBewegung();
    // The slot entry of the system list showing system nr; 0 when none.
    int SystemEintrag(int nr) const;
    // The dialog's choice names an offered system and one of its widths.
    bool AuswahlGueltig(const TAbschnittsdialog& d) const;
    // The width text of system s at width index w; empty when there is none.
    std::string NennweiteText(int system, int nennweite) const;
    // The ten list entries written into the records' names and the whole file written.
    void NamenSchreiben();
    void FreieSektionWaehlen();
    // Every section in use: its working table opened, the discounts applied (when asked)
    // and its totals computed; the current section index is left on the last one.
    void AlleAbschnitteRechnen(bool rabatte);
    // The names of the list into the records and the whole file written; an empty object
    // discount becomes "0" when asked.
    void ProjektdateiNeuSchreiben(bool objektRabattSetzen);
    void AnsichtAuffrischen();
    // Table1 holds the working table of the current section, so storing the section reads
    // its rows; cleared while a section is not (yet) shown.
    bool AbschnittGeladen = false;
    // The current section's record as it was read from or last written to the file: a
    // record there that is neither it nor the one held was written by another user.
    TAbschnittSatz AbschnittStand;
    std::string AbschnittStandDatei;
    int AbschnittStandNr = 0;
    // Writes the current section's record unless another user wrote it since it was
    // loaded; then asks whether to replace their record, and without it shows theirs.
    void AbschnittZurueckschreiben(const TAbschnittSatz& vorher);
    // Sections whose store the program made on its own met another user's newer record:
    // this user's version (first) waits here with the state it was based on (second), is
    // shown when the section is, and the question comes at the user's own store.
    std::map<int, std::pair<TAbschnittSatz, TAbschnittSatz>> Zurueckgestellt;
    std::string ZurueckgestelltDatei;
    bool AndererBenutzerUeberschreiben(const TAbschnittSatz& satz);
    // Closing the project or the program stores the sections still waiting.
    void ZurueckgestellteSichern();
};

// The one main window while it exists.
extern TForm1* Form1;

// While it lives, the program walks the sections on its own (to read figures, not because the
// user stores): such stores never ask and never replace another user's record.
class TUngefragtSichern {
public:
    explicit TUngefragtSichern(TForm1& f) : f_(f), alt_(f.UngefragtSichern) { f.UngefragtSichern = true; }
    ~TUngefragtSichern() { f_.UngefragtSichern = alt_; }
    TUngefragtSichern(const TUngefragtSichern&) = delete;
    TUngefragtSichern& operator=(const TUngefragtSichern&) = delete;

private:
    TForm1& f_;
    bool alt_;
};

// The picture folder below "MassTab" of an article's system code; empty for a code
// without pictures.
std::string BildOrdner(std::string_view sysNr);
// The size of an article picture of breite x hoehe pixels fitted into the picture box
// (100 wide, 135 high) with its aspect kept.
struct TBildMass {
    int Breite = 0;
    int Hoehe = 0;
    bool operator==(const TBildMass&) const = default;
};
TBildMass BildEinpassen(int breite, int hoehe);

// True when the settings file exists and [general] doubleInstance is not "ja" in any
// letter case: then only one copy may run.
bool EinzelInstanzNoetig(const std::string& einstellungsDatei);

// What the start does about another running copy: go on as the first copy, end because
// the other copy took the parameters over, or tell the user that the other copy neither
// took them nor ended within wartenMs.
enum class TEinzelInstanz { Erste, Uebergeben, KeineAntwort };
TEinzelInstanz EinzelInstanzEntscheiden(const std::vector<std::string>& parameter, int wartenMs);
// How long a start waits for an ending copy (after a price generation it still writes
// the list tables).
constexpr int kAndereKopieWarten = 20000;

} // namespace tarifo
