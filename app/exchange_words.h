// The vocabulary of the exchange text file ("ofe_export.txt", automat jobs, interface
// files): the keyword table with its English, German short and German long keys, the
// section headings, the comment headings and code texts, and the line writers with the
// program section that every export begins with.
#pragma once

#include "model/value_records.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ofenix {

struct TAustauschWort {
    std::string_view Englisch;
    std::string_view DeutschKurz;
    std::string_view DeutschLang;
};

// Rows of the keyword table in stored order, named by their German short key; the four
// keys of the automat result file follow.
enum TAustauschWortNr : int {
    awAUTO,
    awWEBAUTO,
    awNAME,
    awVER,
    awPFAD,
    awNEU,
    awOEFFNEN,
    awLESEN,
    awLADEN,
    awOEFFNENX,
    awLESENX,
    awLADENX,
    awSPEICHERN,
    awBEARB,
    awDATUM,
    awUSER,
    awWEBAUTODRUCKEN,
    awWEBAUTOSPEICHERN,
    awAUTODRUCKEN,
    awAUTOSPEICHERN,
    awNAME1,
    awNAME2,
    awNAME3,
    awSTR,
    awPLZ,
    awORT,
    awTEL,
    awFAX,
    awEMAIL,
    awDOPTI,
    awKON,
    awBEL,
    awFAB,
    awE,
    awFEU_E,
    awKAS_E,
    awABSVERB_E,
    awABSSCHO,
    awLAGE,
    awHAUSINDU,
    awBETRW,
    awBETRWP,
    awBETRWW,
    awLUFTV,
    awLUFTZ,
    awHGEO,
    awREGION,
    awSE,
    awSH,
    awFUND,
    awHGES,
    awLGES,
    awKAT,
    awFEU,
    awHERNR,
    awHER,
    awTYPNR,
    awTYP,
    awBST,
    awGEBL,
    awGEBLG,
    awFDETAIL,
    awQNMINANG,
    awLAST,
    awQN,
    awQF,
    awCO2W,
    awMW,
    awTW,
    awPW,
    awHGV,
    awAR,
    awFEUIMAR,
    awZUL,
    awABL,
    awPBBER,
    awZULOEFF,
    awSBAU,
    awVBAU,
    awSCHALE,
    awQAUTO,
    awQFORM,
    awQZUG,
    awQX,
    awQY,
    awMART,
    awMAT,
    awD,
    awWDW,
    awWLZ,
    awRAU,
    awTEMPKL,
    awDRUCKKL,
    awKONDKL,
    awKORRKL,
    awRUSSKL,
    awWDWKL,
    awVERI,
    awBwListe,
    awDListe,
    awDiListe,
    awWdwListe,
    awRauListe,
    awRISPA,
    awSGEO,
    awVGEO,
    awH,
    awL,
    awWID,
    awMUEWID,
    awKNO,
    awERG,
    awZERT,
    awKLASS,
    awSYSKLASS,
    awANLKLASS,
    awNORM,
    awABST,
    awERGPMA,
    awERGPMB,
    awERGPMC,
    awERGPMD,
    AustauschWortAnzahl
};
extern const std::array<TAustauschWort, AustauschWortAnzahl> AustauschWoerter;

enum TAustauschAbschnitt : int {
    abProgramm,
    abProjekt,
    abAdresse1,
    abAdresse2,
    abAdresse3,
    abAdresse4,
    abAbgasanlage,
    abSystemKlassifizierung, // kept in the table; neither written nor read
    abAnlageKlassifizierung, // likewise
    abErgebnis,
    AustauschAbschnittAnzahl
};
struct TAbschnittPaar {
    std::string_view Englisch;
    std::string_view Deutsch;
};
extern const std::array<TAbschnittPaar, AustauschAbschnittAnzahl> AustauschAbschnitte;

// Comment headings of the records.
inline constexpr std::array<std::string_view, 4> AdressKommentare = {"*** ADRESSAT", "*** BETREIBER",
                                                                     "*** ZUST\xC4"
                                                                     "NDIGER BSM",
                                                                     "*** AUSF\xDC"
                                                                     "HRENDE FIRMA"};
inline constexpr std::array<std::string_view, 2> LaststufenKommentare = {"*** TEILLAST", "*** VOLLAST"};
inline constexpr std::array<std::string_view, 2> SchalenKommentare = {"*** INNENSCHALE/ABGASROHR",
                                                                      "*** AUSSENSCHALE/SCHACHT"};
inline constexpr std::string_view KommentarKonzeption = "*** KONZEPTION DER ABGASANLAGE";
inline constexpr std::string_view KommentarFeuerstaette = "*** FEUERST\xC4"
                                                          "TTE";
inline constexpr std::string_view KommentarAufstellraum = "*** AUFSTELLRAUM";
inline constexpr std::string_view KommentarVerbindungsstueck = "*** VERBINDUNGSST\xDC"
                                                               "CK";
inline constexpr std::string_view KommentarSchornstein = "*** SCHORNSTEIN";
inline constexpr std::string_view KommentarKnoten = "*** KNOTEN (EINM\xDC"
                                                    "NDUNG)";

// Column the writer uses: 1 English, 2 German short, 3 German long. Always 2.
int f_AustauschSpalte();
// The key of a row in a column (the writer's column when none is given).
std::string_view f_AustauschWort(TAustauschWortNr wort, int spalte = f_AustauschSpalte());

// Tests of the reader; letter case is ignored with the ANSI rules.
bool f_IstAustauschWort(std::string_view schluessel, TAustauschWortNr wort);
bool f_IstAbschnitt(std::string_view zeile, TAustauschAbschnitt abschnitt);
// Position (from 1) of the first of the row's forms, in column order, found inside the
// text; 0 when none is.
int f_AustauschWortPos(std::string_view text, TAustauschWortNr wort);

// Headings are written in German unless the installation is the international variant
// outside the Varo edition (setting "International" = 1).
bool f_DeutscheAbschnitte();
std::string_view f_AbschnittText(TAustauschAbschnitt abschnitt);

// Code texts of the classes.
std::string P_DruckklasseText(std::int32_t code);
std::string P_KondensatklasseText(std::int32_t code);
std::string P_KorrosionsklasseText(std::int32_t code);
std::string P_RussbrandklasseText(std::int32_t code);

// The user configuration asks for formatted lines (`DoExportFormatiert` = 2).
bool f_ExportFormatiert();

// The export text being written: CR LF lines in code page 1252.
struct TExportDatei {
    std::string Text;
    bool Formatiert = false;
    int Spalte = 2;
    std::string Abschnitt; // the heading last written, without its brackets
    // Values a reader takes only in part, as "heading key: value": the format ends a value
    // at "//" and at three blanks and a bar.
    std::vector<std::string> NichtGanz;
    // Walls of several layers, which go as one shell: the section and its layers, one line each.
    std::vector<std::string> Schichten;
};

// The formatted line: key, "=", value, bar (or nothing) and comment in the column's layout.
// A value is padded so that at least three blanks stand before the bar, which is what the
// reader takes as the value's end.
void P_ExportZeilenFormat(TExportDatei& d, std::string_view schluessel, std::string_view gleich,
                          std::string_view wert, std::string_view strich, std::string_view kommentar);
void P_ExportLeerzeile(TExportDatei& d); // only when formatted
void P_ExportZeile(TExportDatei& d, std::string_view zeile);
void P_ExportZeileGanzzahl(TExportDatei& d, std::string_view schluessel, std::int64_t n,
                           std::string_view kommentar);
void P_ExportZeileText(TExportDatei& d, std::string_view schluessel, std::string_view wert,
                       std::string_view kommentar);
void P_ExportZeileAuswahl(TExportDatei& d, std::string_view schluessel, const TAuswahl& auswahl);
void P_ExportZeileSchalter(TExportDatei& d, std::string_view schluessel, std::int32_t janein);
void P_ExportZeileZahl(TExportDatei& d, std::string_view schluessel, std::string_view einheit, double x);
void P_ExportZeileOhneKommentar(TExportDatei& d, std::string_view schluessel, std::string_view wert);

// key + "=" + value.
std::string P_SchluesselWertText(std::string_view schluessel, std::string_view wert);

// The program section, first in every export.
void P_ExportProgrammAbschnitt(TExportDatei& d);

} // namespace ofenix
