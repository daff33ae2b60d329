// The user configuration: one global record per run that carries a user's choices from one
// run to the next in "ofe_USR.cfg" (schema item and value item, nothing else).
#pragma once

#include "model/common_data.h"
#include "model/printer_records.h"
#include "model/record_fields.h"
#include "model/value_records.h"
#include "platform/rtl/array.h"

#include <string>
#include <string_view>

namespace ofenix {

// clang-format off

struct TUserCfg {
    TCommonData0 ComData0;
    TCommonData1 ComData1;
    TCommonData2 ComData2;
    TCommonData3 ComData3;
    TAuswahl Sprache; // 1..19: DEU ENG FRA ITA SPA POR NLD DAN SVE NOR FIN UNG POL TUR RUS SLK SLO CZE EUR
    TAuswahl Dialekt;
    TAuswahl Farbsatz;
    TAuswahl HighlightFeld;
    TAuswahl HighlightMaus;
    TAuswahl BSchrift; // "?" with Nr 0: not chosen yet
    TRealWert BSchriftgrad;
    TCheckWert StartSound;
    TCheckWert EndSound;
    TCheckWert KlickSound;
    TCheckWert MeldungSprachausgabe;
    TCheckWert HinweisSprachAusgabe;
    TAuswahl HGeoListe;
    TAuswahl HGeoNat;
    TString HGeoNatName;
    TAuswahl HGeoBezirk;
    TAuswahl WerzHerListe;
    TAuswahl SchoHerListe;
    TAuswahl VerbHerListe;
    TAuswahl xAktDrucker; // Nr mod 10 is the printer slot
    rtl::Array<TDrucker, 0, 3> Drucker;
    TCheckWert DispPrintDialog;
    TCheckWert DispPrintSeiten;
    TCheckWert DispPrintEnde;
    TCheckWert DruDIN;
    TCheckWert DruVBR;
    TCheckWert DruRUB;
    TCheckWert DruObT;
    TCheckWert DruBV;
    TCheckWert DruBSM;
    TCheckWert DruFirma;
    TCheckWert DruBem;
    TCheckWert DruBemSeite1;
    TCheckWert DruBemVerweisSeite1;
    TCheckWert DruErlText;
    TCheckWert DruHinweisFeu;
    TCheckWert DruHinweisEis;
    TCheckWert DruHinweisGut;
    TCheckWert DruGrafik;
    TCheckWert DruErgAuchMinLast;
    TCheckWert DruErgAuchOhneNL;
    TCheckWert DruErgAuchVorhS;
    rtl::Array<TCheckWert, 0, 9> DruAnhang;
    rtl::Array<TString, 0, 9> AnhangPfad;
    rtl::Array<TString, 0, 9> AnhangAuswahlS;
    TCheckWert DispHauptStatusToolbar;
    TAuswahl DruKopien;
    TAuswahl AusdruckArt;
    TAuswahl AusdruckEmpfaenger;
    rtl::Array<TLastDialog, 1, 12> LastDialog; // by dialog group
    TAuswahl ProjektSuchOrdner; // kind D
    TAuswahl ProjektSuchBegriff;
    TAuswahl xWerzSuchBegriff;
    TAuswahl WerzSuchKategorie;
    TAuswahl WerzSuchHersteller;
    TString WerzSuchFabrikat;
    TAuswahl WerzSuchBrennstoff;
    TRealWert WerzSuchQNUG;
    TRealWert WerzSuchQNOG;
    TRealWert WerzSuchDUG;
    TRealWert WerzSuchDOG;
    TAuswahl WerzSuchJahr;
    TAuswahl SchoSuchKategorie;
    TAuswahl SchoSuchHersteller;
    TString SchoSuchFabrikat;
    TRealWert SchoSuchT;
    TAuswahl SchoSuchNPH;
    TAuswahl SchoSuchDW;
    TAuswahl SchoSuchKorr;
    TAuswahl SchoSuchSO;
    TAuswahl SchoSuchIWMat;
    TAuswahl SchoSuchZulassung;
    TAuswahl eMailAdresse;
    TAuswahl eMailAnlage;
    TAuswahl eMailBetrifft;
    TNotiz eMailNachricht;
    TCheckWert eMailAlsHTML;
    TAuswahl TISOrdner;        // kind D
    TAuswahl ZulassungsOrdner; // kind D
    TAuswahl AdrUeNaArt;
    TAuswahl AdrUeNaFile;
    TAuswahl AdrUeNaPfad; // kind D
    TCheckWert DoExport;
    TCheckWert DoExportFormatiert;
    TAuswahl AnzahlLetzteSitzungen;
    TAuswahl DetailStufe;
    TAuswahl Eingabetaste;
    TAuswahl StartAbla;
    TAuswahl AblaBlaetterFolge;
    TFilter WerzFilter;
    rtl::Array<TFilter, 1, 2> AKFilter; // connecting-piece and chimney lists
    TCheckWert ForceDatSubDirs;
    TCheckWert ProDateiBezIdProBez;
    TCheckWert CloseSubFOnLastMV;
    TCheckWert CloseSubFOnFirstMV;
    TCheckWert OpenSubFOnNumPlus;
    TCheckWert OpenSubFAuto;
    TAuswahl OpenSubFAutoDelay; // 100 ms ticks
    TAuswahl OpenSubFAutoDauer; // 100 ms ticks
    TAuswahl AdrSortSpalte;
    TAuswahl HGeoSortSpalte;
    TString DatumZusatz;
    TAuswahl VersionsCheckAbstand;
    TAuswahl QuillonAbstand;
    TCheckWert QuillonSonntags;
    TAuswahl AktionMouseDown;
    TAuswahl AktionMouseDownInListe;
    TAuswahl ScreenAnpassen;
    TCheckWert GrafikSpiegeln;
    TCheckWert GrafikHints;
    TCheckWert WoFiDispGotos;
    TCheckWert WoFiDispDemos;
    TCheckWert MeldungenAutoClose;
    TString AutomatDir;
};
OFENIX_RECORD(TUserCfg,
              OFENIX_FELD(ComData0),
              OFENIX_FELD(ComData1),
              OFENIX_FELD(ComData2),
              OFENIX_FELD(ComData3),
              OFENIX_FELD(Sprache),
              OFENIX_FELD(Dialekt),
              OFENIX_FELD(Farbsatz),
              OFENIX_FELD(HighlightFeld),
              OFENIX_FELD(HighlightMaus),
              OFENIX_FELD(BSchrift),
              OFENIX_FELD(BSchriftgrad),
              OFENIX_FELD(StartSound),
              OFENIX_FELD(EndSound),
              OFENIX_FELD(KlickSound),
              OFENIX_FELD(MeldungSprachausgabe),
              OFENIX_FELD(HinweisSprachAusgabe),
              OFENIX_FELD(HGeoListe),
              OFENIX_FELD(HGeoNat),
              OFENIX_FELD(HGeoNatName),
              OFENIX_FELD(HGeoBezirk),
              OFENIX_FELD(WerzHerListe),
              OFENIX_FELD(SchoHerListe),
              OFENIX_FELD(VerbHerListe),
              OFENIX_FELD(xAktDrucker),
              OFENIX_FELD(Drucker),
              OFENIX_FELD(DispPrintDialog),
              OFENIX_FELD(DispPrintSeiten),
              OFENIX_FELD(DispPrintEnde),
              OFENIX_FELD(DruDIN),
              OFENIX_FELD(DruVBR),
              OFENIX_FELD(DruRUB),
              OFENIX_FELD(DruObT),
              OFENIX_FELD(DruBV),
              OFENIX_FELD(DruBSM),
              OFENIX_FELD(DruFirma),
              OFENIX_FELD(DruBem),
              OFENIX_FELD(DruBemSeite1),
              OFENIX_FELD(DruBemVerweisSeite1),
              OFENIX_FELD(DruErlText),
              OFENIX_FELD(DruHinweisFeu),
              OFENIX_FELD(DruHinweisEis),
              OFENIX_FELD(DruHinweisGut),
              OFENIX_FELD(DruGrafik),
              OFENIX_FELD(DruErgAuchMinLast),
              OFENIX_FELD(DruErgAuchOhneNL),
              OFENIX_FELD(DruErgAuchVorhS),
              OFENIX_FELD(DruAnhang),
              OFENIX_FELD(AnhangPfad),
              OFENIX_FELD(AnhangAuswahlS),
              OFENIX_FELD(DispHauptStatusToolbar),
              OFENIX_FELD(DruKopien),
              OFENIX_FELD(AusdruckArt),
              OFENIX_FELD(AusdruckEmpfaenger),
              OFENIX_FELD(LastDialog),
              OFENIX_FELD(ProjektSuchOrdner),
              OFENIX_FELD(ProjektSuchBegriff),
              OFENIX_FELD(xWerzSuchBegriff),
              OFENIX_FELD(WerzSuchKategorie),
              OFENIX_FELD(WerzSuchHersteller),
              OFENIX_FELD(WerzSuchFabrikat),
              OFENIX_FELD(WerzSuchBrennstoff),
              OFENIX_FELD(WerzSuchQNUG),
              OFENIX_FELD(WerzSuchQNOG),
              OFENIX_FELD(WerzSuchDUG),
              OFENIX_FELD(WerzSuchDOG),
              OFENIX_FELD(WerzSuchJahr),
              OFENIX_FELD(SchoSuchKategorie),
              OFENIX_FELD(SchoSuchHersteller),
              OFENIX_FELD(SchoSuchFabrikat),
              OFENIX_FELD(SchoSuchT),
              OFENIX_FELD(SchoSuchNPH),
              OFENIX_FELD(SchoSuchDW),
              OFENIX_FELD(SchoSuchKorr),
              OFENIX_FELD(SchoSuchSO),
              OFENIX_FELD(SchoSuchIWMat),
              OFENIX_FELD(SchoSuchZulassung),
              OFENIX_FELD(eMailAdresse),
              OFENIX_FELD(eMailAnlage),
              OFENIX_FELD(eMailBetrifft),
              OFENIX_FELD(eMailNachricht),
              OFENIX_FELD(eMailAlsHTML),
              OFENIX_FELD(TISOrdner),
              OFENIX_FELD(ZulassungsOrdner),
              OFENIX_FELD(AdrUeNaArt),
              OFENIX_FELD(AdrUeNaFile),
              OFENIX_FELD(AdrUeNaPfad),
              OFENIX_FELD(DoExport),
              OFENIX_FELD(DoExportFormatiert),
              OFENIX_FELD(AnzahlLetzteSitzungen),
              OFENIX_FELD(DetailStufe),
              OFENIX_FELD(Eingabetaste),
              OFENIX_FELD(StartAbla),
              OFENIX_FELD(AblaBlaetterFolge),
              OFENIX_FELD(WerzFilter),
              OFENIX_FELD(AKFilter),
              OFENIX_FELD(ForceDatSubDirs),
              OFENIX_FELD(ProDateiBezIdProBez),
              OFENIX_FELD(CloseSubFOnLastMV),
              OFENIX_FELD(CloseSubFOnFirstMV),
              OFENIX_FELD(OpenSubFOnNumPlus),
              OFENIX_FELD(OpenSubFAuto),
              OFENIX_FELD(OpenSubFAutoDelay),
              OFENIX_FELD(OpenSubFAutoDauer),
              OFENIX_FELD(AdrSortSpalte),
              OFENIX_FELD(HGeoSortSpalte),
              OFENIX_FELD(DatumZusatz),
              OFENIX_FELD(VersionsCheckAbstand),
              OFENIX_FELD(QuillonAbstand),
              OFENIX_FELD(QuillonSonntags),
              OFENIX_FELD(AktionMouseDown),
              OFENIX_FELD(AktionMouseDownInListe),
              OFENIX_FELD(ScreenAnpassen),
              OFENIX_FELD(GrafikSpiegeln),
              OFENIX_FELD(GrafikHints),
              OFENIX_FELD(WoFiDispGotos),
              OFENIX_FELD(WoFiDispDemos),
              OFENIX_FELD(MeldungenAutoClose),
              OFENIX_FELD(AutomatDir))
// clang-format on

// The configuration of the current user; all zero until the defaults run.
extern TUserCfg UserCfg;

// The user configuration file, in the user's own sub-folder.
inline constexpr std::string_view UserCfgDateiName = "ofe_USR.cfg";
// The approval documents' folder of a first start, in the data folder; older versions set
// a Windows drive's folder that no machine here has.
inline constexpr std::string_view ZulassungsOrdnerName = "Zulassungen";
inline constexpr std::string_view AlterZulassungsOrdner = "c:\\Zulassungen";

// Sets every field of `UserCfg` to its default; the head gets a copy of the working set.
void P_UserCfgVorgaben();

// Fills `r` from a schema item and a value item; fields the stored data lacks keep their
// values. False, and `r` unchanged, when the stored record is damaged or is no record.
bool P_LesenTUserCfg(TUserCfg& r, std::string_view schema, std::string_view werte);
// The stored form: schema item, then value item.
std::string f_UserCfgDaten(const TUserCfg& r);
// Reads the stored form; false, and `r` unchanged, when it is damaged.
bool P_UserCfgAusDaten(TUserCfg& r, std::string_view daten);

// Takes a stored configuration into `UserCfg` and part 0 of its common data into the
// working set (display of the element tree switched off). False when it is damaged;
// `UserCfg` is then left as it was.
bool f_UserCfgUebernehmen(std::string_view daten);
// Reads the configuration file into `UserCfg` and takes part 0 of its common data into the
// working set (display of the element tree switched off). False when the file cannot be read
// or is damaged; `UserCfg` is then left as it was.
bool f_UserCfgLaden(const std::string& pfad);
// Takes part 0 of the working set into `UserCfg` and saves it. The old file survives a
// failed save, which gives false.
bool f_UserCfgSpeichern(const std::string& pfad);
// A user without a configuration file gets one with the defaults. False when the file is
// missing and cannot be written.
bool f_UserCfgAnlegen(const std::string& pfad);

// Start-up, once a user is chosen: defaults of the working set and of `UserCfg`, then the
// user's file. True when the file was read.
bool f_UserCfgStarten(const std::string& pfad);
// Language and dialect given on the command line; a negative number means not given.
void P_SpracheDialektVorgeben(std::int32_t sprache, std::int32_t dialekt);
// Makes the base layer's hooks read the user configuration: language and dialect, the
// sub-folders of a new data folder, the address import file and the closing of messages.
void P_ModellDiensteInstallieren();
// The one-time language file: the first three letters of its first line name the language.
// With `loeschen` the file is removed once it chose a language; a file that names none stays.
// False when the file is missing or names no known language.
bool f_SprachDateiAnwenden(const std::string& pfad, bool loeschen);
// Start-up after the data files are loaded: the standard option of one-appliance domestic
// systems is normalised, the working set follows the user's file when it was read, the
// sounds lose their program marks and an empty project search folder becomes the program
// folder.
void P_UserCfgNachDatenLaden(bool dateiGelesen, const std::string& programmOrdner);

} // namespace ofenix
