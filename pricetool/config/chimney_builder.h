// What the chimney configurators compute from their answers and the parts rows of
// "GpackSys.dat": the length read from the length field, the quantity of every parts row,
// the straight elements that fill the length left open, the wall brackets of a
// double-walled chimney, the seals of the condensing lines and the connection piece of
// the second manufacturer's single-wall line. No window is involved; the configurator
// windows write what these functions return.
#pragma once

#include <string>
#include <vector>

#include "pricetool/main/configurator_files.h"

#include "platform/rtl/array.h"

namespace tarifo {

// ---- the length field -----------------------------------------------------------------

enum class TLaengenPruefung {
    Gueltig,
    Zeichen, // a character other than a digit, "," or "."
    Trenner, // more than one "," or "."
};
// Checks the first 20 characters of the length field.
TLaengenPruefung LaengePruefen(const std::string& text);
// The length in whole millimetres: the text read with the user's decimal separator, times
// 1000, in single precision. A text that cannot be read, or that does not come to whole
// millimetres, raises rtl::EConvertError.
int LaengeInMm(const std::string& text);
// No chimney or flue line of the systems is built higher: a longer length is asked about.
inline constexpr int kLaengeGrenzeMm = 50000;
// The length in whole metres, rounded up.
int GanzeMeter(int mm);

// ---- quantities ------------------------------------------------------------------------

// The quantity factors of the fields 7 to 33 of a parts row.
using TFaktoren = rtl::Array<int, 7, 33>;

// A quantity or length field as a whole number; rtl::EConvertError when it is none. The
// computations below raise it as well where the rows' figures leave the whole numbers.
int FeldZahl(const std::string& text);

// The parts pass: every row whose weighted sum over its non-empty fields 7 to 33 is above
// 0, as (sum, field 2, field 3, field 4); P grows by field 5 times the sum of every row
// that gives field 5.
std::vector<TTeilWahlSatz> TeileDurchgang(const std::vector<TGpackSatz>& teile, const TFaktoren& f, int& P);

// One entry of the pipe list.
struct RohrLType {
    std::string ArtId;
    std::string Text;
    int Laenge = 0;
    int Anzahl = 0;
};
// Entries 1 to 10 take pipe rows; 11 is the exchange place of the sort.
using TRohrliste = rtl::Array<RohrLType, 1, 11>;

// The pipe rows (field 6 given) of the parts file, at most ten, longest first (equal
// lengths keep their file order); n becomes the number of entries.
TRohrliste RohrlisteBauen(const std::vector<TGpackSatz>& teile, int& n);

// Raised where the parts data cannot fill the length: no pipe row with a length, or too
// few for the two-length fill. Nothing is written then.
class EKeineRohre : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The pipe fill for a total length L and the installed length P (entered only when
// L - P > 0): the pipe rows to append; P becomes the installed length with them.
std::vector<TTeilWahlSatz> Rohrfuellung(const std::vector<TGpackSatz>& teile, int L, int& P);

// ---- the answers ---------------------------------------------------------------------------

enum class TBrennstoff { OelGas, Fest, Brennwert, BHKW };

// The double-walled configurators (TForm10_2, TForm10_TQDW).
struct TDoppelwandWahl {
    TBrennstoff Brennstoff = TBrennstoff::OelGas; // BHKW counts as the condensing line
    bool Reinigung = false;                       // upper cleaning opening
    int Fuss = 0;                                 // 0 floor support, 1 wall console
    int Wandabstand = 0;                          // 0 to 3: 60, 110, 250, 400 mm
    int Schraeg = 0;                              // 0 none, 1 15°, 2 30°
    int Dach = 0;                                 // 0 none, 1 flat roof, 2 to 7 the pitch ranges
    int L = 0;                                    // total length in mm
};

// The height in mm one support section covers at the width; 0 for a width without one.
int Stuetzhoehe(int dn);

// The chosen parts of a double-walled chimney of the width dn: the parts pass, the pipe
// fill, the wall brackets. tqdw: the second manufacturer's line, whose cleaning opening
// counts with every fuel and whose condensing line gets its seals (fields 15 and 16).
// Raises EKeineStuetzhoehe for a width without a support height.
class EKeineStuetzhoehe : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};
TFaktoren DoppelwandFaktoren(const TDoppelwandWahl& w, bool tqdw);
std::vector<TTeilWahlSatz> DoppelwandBerechnen(const std::vector<TGpackSatz>& teile, int dn,
                                               const TDoppelwandWahl& w, bool tqdw);
// The number of wall brackets B of a double-walled chimney: installed length P, w whole
// support sections of the height H each bringing d brackets.
int Wandhalter(int P, int w, int H, int d);

// The single-walled configurator (TForm10_1).
struct TEinwandWahl {
    TBrennstoff Brennstoff = TBrennstoff::OelGas;
    bool Reinigung = false;
    int Schraeg = 0; // 0 none, 1 15°, 2 30°
    int Daemmung = 0; // 0 none, 1 20 mm, 2 30 mm
    int L = 0;
};
TFaktoren EinwandFaktoren(const TEinwandWahl& w, int code);
// code: the system code as a whole number; 98 fills with two pipe lengths.
std::vector<TTeilWahlSatz> EinwandBerechnen(const std::vector<TGpackSatz>& teile, int code, const TEinwandWahl& w);
// The fill of the code 98 with the two longest pipe rows; G the length missing.
std::vector<TTeilWahlSatz> ZweiLaengenFuellung(const std::vector<TGpackSatz>& teile, int G);

// The second manufacturer's single-walled configurator (TForm10_Vennoxa).
struct TVennoxaWahl {
    TBrennstoff Brennstoff = TBrennstoff::OelGas; // no BHKW
    bool Reinigung = false;
    int Schraeg = 0;
    int Daemmung = 0;      // 0 none, 1 30 mm
    std::string Anschluss; // the chosen connection-piece size
    int L = 0;
};
TFaktoren VennoxaFaktoren(const TVennoxaWahl& w, int dn);
// The connection-piece sizes of the parts file (field 21 of the rows marked in field 20),
// in file order, and the index of the last one equal to the width text (-1 when none).
std::vector<std::string> AnschlussGroessen(const std::vector<TGpackSatz>& teile, const std::string& weite,
                                           int& vorwahl);
// The connection piece of the chosen size is not in the parts file: the rows computed so
// far (parts and pipes) come with it.
class EKeinAnschlussteil : public std::runtime_error {
  public:
    EKeinAnschlussteil(std::vector<TTeilWahlSatz> bisher)
        : std::runtime_error("Anschlussteil nicht gefunden"), Bisher(std::move(bisher)) {}
    std::vector<TTeilWahlSatz> Bisher;
};
std::vector<TTeilWahlSatz> VennoxaBerechnen(const std::vector<TGpackSatz>& teile, int dn, const TVennoxaWahl& w);

// The seal step of a condensing line: the article numbers of the rows marked in field
// bedarf (the lines of "Dichtung.dat"), the quantities of the chosen rows of these
// articles summed (an article on two lines counts twice), and, when the sum is above 0,
// the seal row (the last row marked in field dichtung) appended with it.
std::vector<std::string> Dichtungsbedarf(const std::vector<TGpackSatz>& teile, int bedarf);
void Dichtungsliste(const std::vector<TGpackSatz>& teile, int bedarf, int dichtung,
                    std::vector<TTeilWahlSatz>& gewaehlt);

inline constexpr const char* kDichtungsDatei = "Dichtung.dat";

} // namespace tarifo
