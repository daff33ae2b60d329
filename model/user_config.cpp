/*
 * Keeps the user configuration: fills it with defaults, reads and writes it as a file, and passes
 * its settings on to the shell and the common services. At start f_UserCfgStarten sets the
 * defaults and then lays the file over them, and P_UserCfgNachDatenLaden does the closing
 * adjustments. Some settings also live in the common data, so loading and saving copy between the
 * two, and the order of these copies matters.
 */
#include "model/user_config.h"

#include "common/common_services.h"
#include "model/common_data_copies.h"
#include "model/set_vars.h"
#include "model/shell_services.h"
#include "platform/rtl/files.h"
#include "platform/rtl/strings.h"

#include <array>
#include <string_view>

namespace ofenix {

TUserCfg UserCfg;

namespace {

// Stored values of a check field. A zeroed field holds 0 and is neither, so the code compares with
// Ja instead of testing for non-zero.
constexpr std::int32_t Ja = 2, Nein = 1;
constexpr std::int32_t VomProgramm = 129;

// The position gives the language number: index 0, DEU, is 1 and index 18, EUR, is 19. Reordering
// or inserting codes would change the meaning of existing numbers; the codes must be upper case
// with three letters to match in f_SprachDateiAnwenden.
constexpr std::array<std::string_view, 19> SprachCodes = {
    "DEU", "ENG", "FRA", "ITA", "SPA", "POR", "NLD", "DAN", "SVE", "NOR",
    "FIN", "UNG", "POL", "TUR", "RUS", "SLK", "SLO", "CZE", "EUR"};

void P_DruckerVorgaben(TDrucker& d) {
    // With no list the given text is used instead of a catalogue text, so the font entries start
    // with "?" and number 0.
    P_SetzeA(d.Typ, {}, 0, "?", 0);
    P_SetzeA(d.Schrift, {}, 0, "?", 0);
    P_SetzeR(d.SchriftGrad, 20, 1, 9, 0);
    P_SetzeA(d.SchriftStil, {9112}, 1, "", 0);
    P_SetzeR(d.Durchschuss, 20, 1, 1, 0);
    // Lengths are kept in m (group 1) and shown in unit 3, so 0.17 appears as 170 mm. New margins
    // here must be given in m as well.
    P_SetzeR(d.Druckbreite, 1, 3, 0.17, 0);
    P_SetzeR(d.LiRand, 1, 3, 0.025, 0);
    P_SetzeR(d.ReRand, 1, 3, 0.02, 0);
    P_SetzeR(d.ObRand, 1, 3, 0.02, 0);
    P_SetzeR(d.ObRand1, 1, 3, 0.1, 0);
    P_SetzeR(d.UnRand, 1, 3, 0.01, 0);
    P_SetzeR(d.ObRandFirKo, 1, 3, 0.015, 0);
    P_SetzeR(d.ObRandAdr, 1, 3, 0.06, 0);
    P_SetzeR(d.LiRandAdr, 1, 3, 0, 0);
    P_SetzeC(d.DruFirKo, Ja, 0);
    P_SetzeC(d.DruAdr, Ja, 0);
    P_SetzeC(d.xDruBV, Ja, 0);
    P_SetzeC(d.xDruBSM, Nein, 0);
    P_SetzeC(d.xDruFirma, Nein, 0);
    P_SetzeC(d.DruSpaceFirKo, Nein, 0);
    P_SetzeC(d.DruSpaceAdr, Nein, 0);
    P_SetzeS(d.FirKoPfad, "", 0);
    P_SetzeS(d.FirKoAuswahlS, "", 0);
    P_SetzeA(d.TitelDesign, {9160}, 22, "", 0);
    P_SetzeC(d.PictoGenerell, Ja, 0);
    P_SetzeC(d.PictoInTitel, Ja, 0);
    P_SetzeC(d.PictoInErgebnis, Nein, 0);
    P_SetzeA(d.PictoDruMode, {9166}, 1, "", 0);
    P_SetzeR(d.LogoY, 1, 3, 0.025, 0);
    P_SetzeR(d.LogoX, 1, 3, 0.025, 0);
    P_SetzeA(d.LogoLiReRand, {}, 1, "", 0);
    P_SetzeR(d.LogoH, 1, 3, 0.025, 0);
    P_SetzeR(d.LogoB, 1, 3, 0.025, 0);
    P_SetzeC(d.DruLogo, Nein, 0);
    P_SetzeS(d.LogoPfad, "", 0);
    P_SetzeS(d.LogoAuswahlS, "", 0);
    P_SetzeC(d.LogoImVordergrund, Ja, 0);
    P_SetzeC(d.DruMFZnachZIV, Ja, 0);
    P_SetzeC(d.AdrSchriftIdSchrift, Ja, 0);
    P_SetzeA(d.AdrSchrift, {}, 0, "?", 0);
    P_SetzeR(d.AdrSchriftGrad, 20, 1, 9, 0);
    P_SetzeA(d.AdrSchriftStil, {9112}, 1, "", 0);
    P_SetzeR(d.AdrDurchschuss, 20, 1, 1, 0);
    P_SetzeC(d.AdrTelDrucken, Nein, 0);
    P_SetzeR(d.AdrTelX, 1, 3, 0.08, 0);
    P_SetzeR(d.AdrTelY, 1, 3, 0.06, 0);
}

// Everything of a filter but `TypCol3`, which the heat-generator filter keeps.
void P_FilterVorgaben(TFilter& f, bool nurLieferbare) {
    // TypCol3 is left to the caller: P_UserCfgVorgaben sets it for AKFilter[1] only.
    P_SetzeA(f.Art, {}, -1, "", 0);
    P_SetzeR(f.RWert, 0, 1, 0, 0);
    P_SetzeA(f.AWert, {}, -1, "", 0);
    P_SetzeC(f.NurLieferbare, nurLieferbare ? Ja : Nein, 0);
}

// The shell holds its own copy of the two click modes, so this has to run after UserCfg gets new
// ones, as after the defaults and after a load.
void P_MausAktionenUebernehmen() {
    ShellServices().MausAktionenSetzen(UserCfg.AktionMouseDown.Nr, UserCfg.AktionMouseDownInListe.Nr);
}

} // namespace

// Overwrites the current configuration with the defaults of the running edition. The shell
// services must be installed before, because the edition code and a text of the table are read
// from them; edition 10 gets its own highlight, export and detail values.
void P_UserCfgVorgaben() {
    TUserCfg& u = UserCfg;
    const bool kv10 = f_IstKundenversion10();

    // Takes over the common data as they stand now, so they need their own defaults first;
    // f_UserCfgStarten calls P_CommonDataVorgaben for that reason.
    P_CommonDataInUserCfg();

    P_SetzeA(u.Sprache, {1110}, 1, "", 0);
    P_SetzeA(u.Dialekt, {1120}, 1, "", 0);
    P_SetzeA(u.Farbsatz, {1140}, 2, "", 0);
    P_SetzeA(u.HighlightFeld, {1142}, kv10 ? 20 : -1, "", 0);
    P_SetzeA(u.HighlightMaus, {1142}, kv10 ? 40 : 20, "", 0);
    P_SetzeA(u.BSchrift, {}, 0, "?", 0);
    P_SetzeR(u.BSchriftgrad, 20, 1, 9, 0);
    P_SetzeC(u.StartSound, Nein, 0);
    P_SetzeC(u.EndSound, Nein, 0);
    P_SetzeC(u.KlickSound, Nein, 0);
    P_SetzeC(u.MeldungSprachausgabe, Ja, 0);
    P_SetzeC(u.HinweisSprachAusgabe, Ja, 0);
    P_SetzeA(u.HGeoListe, {3100}, 1, "", 0);
    P_SetzeA(u.HGeoNat, {3140}, 10, "", 0);
    P_SetzeS(u.HGeoNatName, ShellServices().TabellenText(1400), 0);
    P_SetzeA(u.HGeoBezirk, {}, 0, "", 0);
    P_SetzeA(u.WerzHerListe, {6040}, 2, "", 0);
    P_SetzeA(u.SchoHerListe, {8040}, 2, "", 0);
    P_SetzeA(u.VerbHerListe, {8040}, 2, "", 0);
    P_SetzeA(u.xAktDrucker, {9010}, 101, "", 0);

    for (TDrucker& d : u.Drucker) P_DruckerVorgaben(d);

    P_SetzeC(u.DispPrintDialog, Ja, 0);
    P_SetzeC(u.DispPrintSeiten, Nein, 0);
    P_SetzeC(u.DispPrintEnde, Nein, 0);
    P_SetzeC(u.DruDIN, Ja, 0);
    P_SetzeC(u.DruVBR, Ja, 0);
    P_SetzeC(u.DruRUB, Ja, 0);
    P_SetzeC(u.DruObT, Ja, 0);
    P_SetzeC(u.DruBV, Ja, 0);
    P_SetzeC(u.DruBSM, Nein, 0);
    P_SetzeC(u.DruFirma, Nein, 0);
    P_SetzeC(u.DruBem, Nein, 0);
    P_SetzeC(u.DruBemSeite1, Nein, 0);
    P_SetzeC(u.DruBemVerweisSeite1, Nein, 0);
    P_SetzeC(u.DruErlText, Ja, 0);
    P_SetzeC(u.DruHinweisFeu, Ja, 0);
    P_SetzeC(u.DruHinweisEis, Ja, 0);
    P_SetzeC(u.DruHinweisGut, Ja, 0);
    P_SetzeC(u.DruGrafik, Nein, 0);
    P_SetzeC(u.DruErgAuchMinLast, Ja, 0);
    P_SetzeC(u.DruErgAuchOhneNL, Ja, 0);
    P_SetzeC(u.DruErgAuchVorhS, Ja, 0);

    for (long i = 0; i <= 9; ++i) {
        P_SetzeC(u.DruAnhang[i], Nein, 0);
        P_SetzeS(u.AnhangPfad[i], "", 0);
        P_SetzeS(u.AnhangAuswahlS[i], "", 0);
    }

    P_SetzeC(u.DispHauptStatusToolbar, Ja, 0);
    P_SetzeA(u.DruKopien, {9050}, 1, "", 0);
    P_SetzeA(u.AusdruckArt, {9020}, 2, "", 0);
    P_SetzeA(u.AusdruckEmpfaenger, {}, 1, "", 0);

    // Only the texts: kind letters and state words of the dialog entries stay.
    for (TLastDialog& d : u.LastDialog) {
        d.InitialDir.Text.clear();
        d.FileName.Text.clear();
    }

    // Left empty here; P_UserCfgNachDatenLaden puts the program folder in if no stored folder
    // replaces it.
    P_SetzeD(u.ProjektSuchOrdner, 0, "", 0);
    P_SetzeA(u.ProjektSuchBegriff, {}, 0, "", 0);
    P_SetzeA(u.xWerzSuchBegriff, {}, 0, "", 0);
    P_SetzeA(u.WerzSuchKategorie, {}, -1, "", 0);
    P_SetzeA(u.WerzSuchHersteller, {}, -1, "", 0);
    P_SetzeS(u.WerzSuchFabrikat, "", 0);
    P_SetzeA(u.WerzSuchBrennstoff, {}, -1, "", 0);
    P_SetzeR(u.WerzSuchQNUG, 11, 1, 0, 0);
    P_SetzeR(u.WerzSuchQNOG, 11, 1, 0, 0);
    P_SetzeR(u.WerzSuchDUG, 1, 3, 0, 0);
    P_SetzeR(u.WerzSuchDOG, 1, 3, 0, 0);
    P_SetzeA(u.WerzSuchJahr, {}, -1, "", 0);
    P_SetzeA(u.SchoSuchKategorie, {}, -1, "", 0);
    P_SetzeA(u.SchoSuchHersteller, {}, -1, "", 0);
    P_SetzeS(u.SchoSuchFabrikat, "", 0);
    // Kept in K and shown in unit 2 of the temperature group: 273 - 273 gives 0 degrees.
    P_SetzeR(u.SchoSuchT, 12, 2, 273, 0);
    P_SetzeA(u.SchoSuchNPH, {}, -1, "", 0);
    P_SetzeA(u.SchoSuchDW, {}, -1, "", 0);
    P_SetzeA(u.SchoSuchKorr, {}, -1, "", 0);
    P_SetzeA(u.SchoSuchSO, {}, -1, "", 0);
    P_SetzeA(u.SchoSuchIWMat, {}, -1, "", 0);
    P_SetzeA(u.SchoSuchZulassung, {}, 0, "", 0);
    P_SetzeA(u.eMailAdresse, {2210}, 1, "", VomProgramm);
    P_SetzeA(u.eMailAnlage, {2220}, -1, "", 0);
    P_SetzeA(u.eMailBetrifft, {2230}, 0, "", 0);
    P_SetzeM(u.eMailNachricht, "", 0);
    P_SetzeC(u.eMailAlsHTML, Ja, 0);
    P_SetzeD(u.TISOrdner, 0, "c:\\TIS", 0);
    // Set in the user's data folder once the folders are known (start-up).
    P_SetzeD(u.ZulassungsOrdner, 0, "", 0);
    P_SetzeA(u.AdrUeNaArt, {1430}, 1, "", 0);
    P_SetzeA(u.AdrUeNaFile, {1432}, 2, "", 0);
    P_SetzeD(u.AdrUeNaPfad, 2, "c:\\n4705", 0);
    P_SetzeC(u.DoExport, kv10 ? Ja : Nein, 0);
    P_SetzeC(u.DoExportFormatiert, kv10 ? Nein : Ja, 0);
    // Read by f_SitzungSichern as the number of files to keep: 3 keeps the session files 0, 1 and
    // 2.
    P_SetzeA(u.AnzahlLetzteSitzungen, {1630}, 3, "", 0);
    P_SetzeA(u.DetailStufe, {1640}, kv10 ? 13 : 9, "", 0);
    P_SetzeA(u.Eingabetaste, {1610}, 1, "", 0);
    P_SetzeA(u.StartAbla, {1620}, 1, "", 0);
    P_SetzeA(u.AblaBlaetterFolge, {1622}, 1, "", 0);

    P_FilterVorgaben(u.WerzFilter, false);
    P_FilterVorgaben(u.AKFilter[1], true);
    P_SetzeA(u.AKFilter[1].TypCol3, {}, 1, "", 0);
    // Copies the whole filter, so it has to follow the TypCol3 line above; both filters then start
    // with deliverable items only.
    u.AKFilter[2] = u.AKFilter[1];

    P_SetzeC(u.ForceDatSubDirs, Ja, 0);
    P_SetzeC(u.ProDateiBezIdProBez, Ja, 0);
    P_SetzeC(u.OpenSubFOnNumPlus, Ja, 0);
    P_SetzeC(u.CloseSubFOnFirstMV, Nein, 0);
    P_SetzeC(u.CloseSubFOnLastMV, Nein, 0);
    P_SetzeC(u.OpenSubFAuto, Nein, 0);
    P_SetzeA(u.OpenSubFAutoDelay, {}, 8, "", 0);
    P_SetzeA(u.OpenSubFAutoDauer, {}, 8, "", 0);
    P_SetzeA(u.AdrSortSpalte, {}, 1, "", 0);
    P_SetzeA(u.HGeoSortSpalte, {}, 1, "", 0);
    P_SetzeS(u.DatumZusatz, "", 0);
    P_SetzeA(u.VersionsCheckAbstand, {}, 7, "", 0);
    P_SetzeA(u.QuillonAbstand, {}, 7, "", 0);
    P_SetzeC(u.QuillonSonntags, Nein, 0);
    P_SetzeA(u.AktionMouseDown, {}, 1, "", 0);
    // One click in a list takes the entry, as users expect of a drop-down list.
    P_SetzeA(u.AktionMouseDownInListe, {}, 3, "", 0);

    // Must come after both click modes are set, or the shell would receive the previous numbers.
    P_MausAktionenUebernehmen();

    P_SetzeA(u.ScreenAnpassen, {}, 1, "", 0);
    P_SetzeC(u.GrafikSpiegeln, Nein, 0);
    P_SetzeC(u.GrafikHints, Ja, 0);
    P_SetzeC(u.WoFiDispGotos, Ja, 0);
    P_SetzeC(u.WoFiDispDemos, Ja, 0);
    P_SetzeC(u.MeldungenAutoClose, Nein, 0);
    P_SetzeS(u.AutomatDir, "", 0);
}

// For callers that hold schema and values as two strings; P_UserCfgAusDaten takes both in one.
bool P_LesenTUserCfg(TUserCfg& r, std::string_view schema, std::string_view werte) {
    return f_Lesen(r, schema, werte);
}

std::string f_UserCfgDaten(const TUserCfg& r) { return f_Daten(r); }

bool P_UserCfgAusDaten(TUserCfg& r, std::string_view daten) { return f_AusDaten(r, daten); }

// Makes stored data the active configuration. If they cannot be read it returns before the common
// data, the click modes or the results are touched.
bool f_UserCfgUebernehmen(std::string_view daten) {
    if (!P_UserCfgAusDaten(UserCfg, daten)) return false;
    // Overrides whatever was stored, and does so before the next call so that the common data
    // receive the same value.
    UserCfg.ComData0.DispGrafikTree.Wert = Nein;
    P_CommonData0AusUserCfg();
    P_MausAktionenUebernehmen();
    // Results calculated under the previous settings no longer fit the new ones.
    ShellServices().AlleErgebnisseVerwerfen();
    return true;
}

// False means an unreadable file or unusable data; in both cases the configuration in force stays.
bool f_UserCfgLaden(const std::string& pfad) {
    std::string daten;
    if (!rtl::ReadFileBytes(pfad, daten)) return false;
    return f_UserCfgUebernehmen(daten);
}

bool f_UserCfgSpeichern(const std::string& pfad) {
    // Brings the record up to date with the common data before it is turned into bytes; without
    // this, changes made there would be missing from the file.
    P_CommonData0InUserCfg();
    return rtl::SafeWriteFile(pfad, f_UserCfgDaten(UserCfg));
}

// Creates the file only if there is none. An existing file is neither read nor checked, while a
// new one also resets the configuration in memory to the defaults.
bool f_UserCfgAnlegen(const std::string& pfad) {
    if (rtl::FileExists(pfad)) return true;
    P_UserCfgVorgaben();
    return f_UserCfgSpeichern(pfad);
}

// The defaults come first so that a failed load leaves a complete configuration. False therefore
// means that the defaults are in force, not that the program cannot go on.
bool f_UserCfgStarten(const std::string& pfad) {
    P_CommonDataVorgaben();
    P_UserCfgVorgaben();
    return f_UserCfgLaden(pfad);
}

// A negative number leaves the setting alone. Only the numbers change; the texts of both
// selections stay as they were.
void P_SpracheDialektVorgeben(std::int32_t sprache, std::int32_t dialekt) {
    if (sprache >= 0) UserCfg.Sprache.Nr = sprache;
    if (dialekt >= 0) UserCfg.Dialekt.Nr = dialekt;
}

// The callbacks read UserCfg each time they are called, so a later load or change takes effect
// without installing them again.
void P_ModellDiensteInstallieren() {
    TCommonServices& d = CommonServices();
    d.SprachNummer = [] { return UserCfg.Sprache.Nr; };
    d.DialektNummer = [] { return UserCfg.Dialekt.Nr; };
    d.DatenUnterordnerErzwingen = [] { return UserCfg.ForceDatSubDirs.Wert == Ja; };
    d.AdressImportOrdner = [] { return UserCfg.AdrUeNaPfad.Text; };
    d.AdressImportName = [] { return UserCfg.AdrUeNaFile.Text; };
    d.MeldungenAutoClose = [] { return UserCfg.MeldungenAutoClose.Wert == Ja; };
    d.SprachausgabeAktiv = [] { return UserCfg.MeldungSprachausgabe.Wert == Ja; };
}

bool f_SprachDateiAnwenden(const std::string& pfad, bool loeschen) {
    std::string inhalt;
    if (!rtl::ReadFileBytes(pfad, inhalt)) return false;
    // Takes the first line, at most three characters of it, in upper case: "english" becomes ENG,
    // which is index 1 and so language 2. An empty file gives an empty code that matches nothing.
    const std::string code = rtl::UpperCase(inhalt.substr(0, inhalt.find_first_of("\r\n")).substr(0, 3));
    for (std::size_t i = 0; i < SprachCodes.size(); ++i) {
        if (code == SprachCodes[i]) {
            UserCfg.Sprache.Nr = static_cast<std::int32_t>(i + 1);
            // Deleted only after a match, so a file with an unknown code remains; the result of
            // the deletion does not affect the return value.
            if (loeschen) rtl::DeleteFile(pfad);
            return true;
        }
    }
    return false;
}

// Last step after loading. Without a file that was read, the common data keep their values instead
// of being filled from the configuration.
void P_UserCfgNachDatenLaden(bool dateiGelesen, const std::string& programmOrdner) {
    P_NormEFBAngleichen();
    if (dateiGelesen) P_CommonDataAusUserCfg();
    // The states of the three sound switches start at 0 whatever the file held; their values are
    // kept.
    UserCfg.StartSound.Status = 0;
    UserCfg.EndSound.Status = 0;
    UserCfg.KlickSound.Status = 0;
    // Only an empty folder is replaced, so the user's stored choice wins over the program folder.
    if (UserCfg.ProjektSuchOrdner.Text.empty()) UserCfg.ProjektSuchOrdner.Text = programmOrdner;
}

} // namespace ofenix
