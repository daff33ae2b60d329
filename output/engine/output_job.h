// The output job: one at a time, to one of five targets. Paged targets (the counting pass and
// the printer) lay out pages with the printer's resolution and the geometry of the printer
// slot of the user configuration; unpaged targets write whole lines into the output text
// (output_text.h) and hand it over when the job ends. Blocks that must not be split are
// written twice (measuring, then drawing), which decides the page breaks.
#pragma once

#include "model/printer_records.h"
#include "platform/rtl/array.h"
#include "platform/vcl/canvas.h"
#include "platform/vcl/dialogs.h"

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>

namespace ofenix {

// Output targets; the same numbers are the kinds of the running operation.
enum : int {
    ZielZaehlen = 1,        // counting pass: pages are laid out, nothing is drawn
    ZielDrucker = 2,        // the printer's canvas
    ZielZwischenablage = 3, // the clipboard
    ZielEditor = 4,         // the text editor window
    ZielDatei = 5,          // ".rtf" and ".txt" beside the project file
};

// State of the current job. All y values grow downwards; x and y are device units of the job.
struct TDruCtrl {
    vcl::TCanvas* Canvas = nullptr; // the printer's canvas on paged targets
    std::string StdSchriftName;
    std::int32_t StdSchriftGrad = 0; // points
    vcl::TFontStyles StdSchriftStil;
    vcl::TColor StdSchriftFarbe = 0;
    std::int32_t Durchgang = 0; // block pass: 1 measure, 2 draw
    std::int32_t PunkteProZollX = 0;
    std::int32_t PunkteProZollY = 0;
    std::int32_t VersatzX = 0; // physical offsets of the printable area
    std::int32_t VersatzY = 0;
    std::int32_t SeitenBreitePx = 0; // printable area
    std::int32_t SeitenHoehePx = 0;
    double BreiteMm = 0;
    double HoeheMm = 0;
    std::int32_t PapierBreitePx = 0;
    std::int32_t PapierHoehePx = 0;
    rtl::Array<double, 0, 30> Tabs; // mm from the left margin; 0 unset
    std::int32_t LinksX = 0;
    std::int32_t RechtsX = 0;
    std::int32_t ObenY = 0;       // text start on every new page
    std::int32_t ErsteSeiteY = 0; // text start on the first page
    std::int32_t AdresseY = 0;
    std::int32_t AdresseX = 0;
    std::int32_t Oben1Y = 0;
    double DruckbreiteMm = 0;
    std::int32_t ZeilenHoehe = 0;
    std::int32_t BlockStartY = 0;
    std::int32_t UntenY = 0;
    std::int32_t FussZeilen = 0; // lines kept free for the footer
    bool FussAktiv = false;
    std::int32_t SeitenAnzahl = 0;
    std::int32_t SeiteNr = 0;
    bool SeiteBeschrieben = false;
    std::int32_t SeitenMerker = 0;
};
extern TDruCtrl DruCtrl;

// The print dialog's settings, kept from one job to the next for the whole run.
struct TDruckDialogVorgaben {
    bool Sortieren = true;
    int Kopien = 1;
    bool InDatei = false;
    int VonSeite = 1;
    int BisSeite = 1;
    int MinSeite = 1;
    int MaxSeite = 999;
    vcl::TPrintRange Bereich = vcl::prAllPages;
};
extern TDruckDialogVorgaben DruckDialogVorgaben;
// Program start.
void P_DruckDialogVorgabenSetzen();
// A page range is chosen: only its pages are printed.
bool f_Seitenbereich();

// Begins a job; false when it does not run (printer not available: message 20312 prepared;
// another operation running; a page range without pages). y becomes `ErsteSeiteY`.
bool f_AusgabeBeginnen(int ziel, int& y, const std::string& titel, int maximum, bool mitFuss);
// Ends the job this engine began and hands its output over by target. False when the output
// did not arrive (no job, printer failure, no editor, no project folder, a failed save).
bool P_AusgabeBeenden();
// Target of the running job; 0 when none.
int f_AusgabeZiel();

// The printer slot 0..3 of the user's choice; a choice beyond the four slots is slot 0.
int f_DruckerSlot();
// The page layout of the chosen slot.
const TDrucker& f_DruckerDaten();
bool f_DruckerPruefen(bool melden);
bool f_DruckDialog();
// The file the PDF printer proposes: beside a saved project, else in the folder projects are
// saved to, named like the project ("Neues Projekt.pdf" for a new one). The folder is made
// when it is missing; empty when it cannot be.
std::string f_PdfDateiVorschlag();
// Gives the PDF printer the proposed file when it has none or the project changed since
// its file was set; a file the user chose for this project stays.
void P_PdfDateiFestlegen();

// Target 0 means the running job's.
bool f_AusgabeSeitenweise(int ziel = 0);
bool f_AusgabeInDatei(int ziel = 0);
bool f_DruckGrafikAktiv();
bool f_SeiteImDruckbereich();

int f_MmZuPunkteX(int modus, double mm);
int f_MmZuPunkteY(int modus, double mm);
double f_PunkteZuMmX(int punkte, int modus);
double f_PunkteZuMmY(int punkte, int modus);
int f_MmZuDruckerPunkteX(double mm);

// Positions on a 170 mm reference line, scaled to the print width; index 0 to hoechster.
void P_TabsSetzen(std::span<const double> positionen, int hoechster);
inline void P_TabsSetzen(std::initializer_list<double> positionen) {
    P_TabsSetzen(std::span<const double>(positionen.begin(), positionen.size()),
                 static_cast<int>(positionen.size()) - 1);
}
void P_StandardTabsSetzen();
void P_StandardSchriftSetzen(bool adresse);
// Standard name, style, character set and colour; groesse -1 the standard size.
void P_DruckSchriftSetzen(vcl::TFont& schrift, int groesse);
// The slot's normal (not the address) font on a font, the job's record untouched.
void P_NormalSchriftSetzen(vcl::TFont& schrift);

bool f_BlockDurchgang(int durchgang, int& y);
int f_UntereGrenze();
void P_NeueSeite(int& y);
void P_SeitenFussDrucken();
int f_ZeilenAnfangX();
// Lines of a drawing pass that would pass the bottom of the page start a new page (a block
// taller than a page); off while the footer is written.
bool f_ZeilenUmbruchErlaubt();

bool f_AusdruckHauptteileAktiv();
bool f_AusdruckBemerkungAktiv();
bool f_AnhangErsterAktiv();
bool f_AnhangWeitereAktiv();
bool f_FaxDruckerTobit();
bool f_FaxDruckerActive();

// Print hooks of the progress window (page number, printing, abort).
void P_AusgabeDiensteInstallieren();

} // namespace ofenix
