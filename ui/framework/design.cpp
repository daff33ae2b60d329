/*
 * Supplies the look the windows share: the standard font, the colour table and the window
 * measures, the last two held as globals. P_DesignSetzen fills both tables and must run before a
 * window reads them. The colours come from the user's colour set number, whose last digit chooses
 * system-based or fixed values and whose leading digit chooses white texts. The shading functions
 * derive further tones from a base colour, and some entries are built from ones set earlier, so
 * the order of assignments matters.
 */
#include "ui/framework/design.h"

#include "calc/calc_services.h"
#include "common/text_preparation.h"
#include "model/user_config.h"
#include "platform/rtl/sysutils.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <limits>

namespace ofenix {

using namespace vcl;

// ---- standard font --------------------------------------------------------------------

void P_StandardSchrift(TFont& schrift, int groesse) {
    const TAuswahl& wahl = UserCfg.BSchrift;
    schrift.SetName(wahl.Nr > 0 && wahl.Text.size() >= 3 ? wahl.Text : std::string("Arial"));
    if (groesse == -1) {
        // The rounded size is limited while still 64 bits wide, so the narrowing to int cannot
        // overflow. Only -1 asks for the user's size; other values pass through unchanged.
        const std::int64_t g = rtl::Round(UserCfg.BSchriftgrad.Wert);
        groesse = static_cast<int>(std::clamp<std::int64_t>(g, std::numeric_limits<int>::min() / 2,
                                                            std::numeric_limits<int>::max() / 2));
    }
    schrift.SetSize(groesse);
    schrift.SetCharset(static_cast<TFontCharset>(f_SprachZeichensatz()));
    schrift.SetStyle({});
}

// ---- colour shading -------------------------------------------------------------------

namespace {

// The letters in kanaele may be upper or lower case, but kanal must be upper case because only the
// list is converted. The cast keeps toupper defined for characters with a negative value.
bool KanalGenannt(std::string_view kanaele, char kanal) {
    return std::any_of(kanaele.begin(), kanaele.end(),
                       [kanal](char c) { return std::toupper(static_cast<unsigned char>(c)) == kanal; });
}

int Abgedunkelt(int kanal, int minderung) {
    return kanal > minderung ? kanal - minderung : 0;
}

} // namespace

TColor f_FarbeAbdunkeln(TColor farbe, int betrag, std::string_view kanaele) {
    // System colours such as clBtnFace are symbolic values, so they are resolved to real red,
    // green and blue before the channels are read.
    const TColor rgb = ColorToRGB(farbe);
    // Only the low byte counts: 256 acts as 0, and -1 as 255, which returns the resolved colour
    // unshaded.
    const int b = betrag & 0xFF;
    if (b == 255) return rgb;
    // Unnamed channels are darkened too, by two thirds in whole numbers. With 25 and "RB", a grey
    // of 200, 200, 200 becomes 175, 184, 175, which tints it green.
    const auto minderung = [&](char kanal) { return KanalGenannt(kanaele, kanal) ? b : 2 * b / 3; };
    return RGB(Abgedunkelt(GetRValue(rgb), minderung('R')), Abgedunkelt(GetGValue(rgb), minderung('G')),
               Abgedunkelt(GetBValue(rgb), minderung('B')));
}

TColor f_FarbeAufhellen(TColor farbe, int betrag, std::string_view kanaele) {
    const TColor rgb = ColorToRGB(farbe);
    const int b = betrag & 0xFF;
    if (b == 255) return rgb;
    const auto hell = [&](int kanal, char name) {
        // Unlike in f_FarbeAbdunkeln, a channel that is not named keeps its value.
        if (!KanalGenannt(kanaele, name)) return kanal;
        // The comparison comes before the addition to cap the result: with an amount of 20, 200
        // becomes 220 and 240 becomes 255.
        return kanal < 255 - b ? kanal + b : 255;
    };
    return RGB(hell(GetRValue(rgb), 'R'), hell(GetGValue(rgb), 'G'), hell(GetBValue(rgb), 'B'));
}

TColor f_FarbeNachSatz(TColor systemWert, TColor festWert, int variante) {
    return variante == 1 ? systemWert : festWert;
}

// ---- colour table ---------------------------------------------------------------------

TColor FarbeHauptfenster;
// Until P_FarbenSetzen has run, these globals hold only their static initial values, so a window
// that copies one earlier keeps a meaningless colour.
TColor FarbeFenster;
TColor FarbeSeitenText;
TColor FarbeFensterDunkel;
TColor FarbeSeitenTextLinks;
TColor FarbeHilfe;
TColor FarbeEditor;
TColor FarbeInfo;
TColor FarbeGrafikFenster;
TColor FarbeSeitenBand;
TColor FarbeDatPanel;
TColor FarbeFeldName;
TColor FarbeFeld;
TColor FarbeFeldNormal;
TColor FarbeFeldText;
TColor FarbeFeldText2;
TColor FarbeFeldHeiss;
TColor FarbeHauptListe;
TColor FarbeFeldGesperrt;
TColor FarbeFeldEinheit;
TColor FarbeSeitenTextFett;
TColor FarbeSeitenTextHell;
TColor FarbeGrafikPanel;
rtl::Array<TListenMarkeFarbe, -4, 4> ListenMarkeFarben;

TColor FarbeGrafikHintergrund;
rtl::Array<TColor, 1, 2> FarbeGrafikFlaeche;
TColor FarbeGrafikLinie;
TColor FarbeGrafikWeiss;
TColor FarbeGrafikGruen;
TColor FarbeGrafikBlau;
TColor FarbeGrafikGrau;
rtl::Array<TColor, 1, 2> FarbeGrafikAuswahl;
rtl::Array<TColor, 1, 2> FarbeGrafikRot;
rtl::Array<TColor, 1, 4> FarbeGrafikSchwarz;
TColor FarbeGrafikKnopf;
rtl::Array<TColor, 1, 2> FarbeGrafikKnopfHell;
TColor FarbeGrafikTitel;
rtl::Array<TColor, 1, 2> FarbeGrafikFeld;
rtl::Array<TColor, 1, 2> FarbeGrafikWeissFest;
TColor FarbeGrafikMittelgruen;
TColor FarbeGrafikBlaugrau;
TColor FarbeGrafikRahmen;
TColor FarbeGrafikRahmenFlaeche;
TColor FarbeGrafikStufe25;
TColor FarbeGrafikStufe30;
TColor FarbeGrafikStufe35;
TColor FarbeGrafikStufe40;

// Only the last digit matters: 21 and 1001 give 1, while 12 and 1013 give 2.
int f_FarbsatzVariante(std::int32_t farbsatz) {
    // Sets whose last digit is neither 1 nor 2 have no colours of their own; they take the
    // fixed colours, which are also the default.
    return farbsatz % 10 == 1 ? 1 : 2;
}

bool f_FarbsatzWeisseSchrift(std::int32_t farbsatz) {
    char text[16];
    // Padding to four digits makes the first character tell whether the thousands digit is used:
    // 12 becomes "0012" and gives false, 1012 gives true. The buffer holds any 32-bit number with
    // its sign.
    std::snprintf(text, sizeof text, "%.4d", static_cast<int>(farbsatz));
    return text[0] != '0';
}

void P_FarbenSetzen() {
    const std::int32_t satz = UserCfg.Farbsatz.Nr;
    const int v = f_FarbsatzVariante(satz);
    const bool weiss = f_FarbsatzWeisseSchrift(satz);
    const TColor flaeche = clBtnFace;
    // Shading turns the system colour into a fixed RGB value at the time of this call, whereas
    // entries assigned clBtnFace directly stay symbolic. After a change of system colours the
    // shaded entries are current only once this function has run again.
    const TColor dunkel = weiss ? clWhite : f_FarbeAbdunkeln(flaeche, 15, "RGB");
    const TColor textLinks = weiss ? clWhite : clBtnText;

    FarbeHauptfenster = flaeche;
    FarbeFenster = flaeche;
    FarbeSeitenText = clBtnText;
    FarbeFensterDunkel = dunkel;
    FarbeSeitenTextLinks = textLinks;
    FarbeHilfe = clInfoBk;
    FarbeEditor = clWhite;
    FarbeInfo = clInfoBk;
    FarbeGrafikFenster = flaeche;
    FarbeSeitenBand = dunkel;
    FarbeDatPanel = clInfoBk;
    FarbeFeldName = textLinks;
    FarbeFeld = clWindow;
    // The user's highlight number is the amount of lightening, so 0 and 255 both leave the field
    // in the plain surface colour.
    FarbeFeldNormal = f_FarbeAufhellen(flaeche, UserCfg.HighlightFeld.Nr, "RGB");
    FarbeFeldText = clWindowText;
    FarbeFeldText2 = clWindowText;
    FarbeFeldHeiss = f_FarbeAufhellen(flaeche, UserCfg.HighlightMaus.Nr, "RGB");
    FarbeHauptListe = clWindow;
    FarbeFeldGesperrt = RGB(170, 0, 0);
    FarbeFeldEinheit = clBtnText;

    // The index is the mark state, and index 0 is left unset. States 3 and 4 look the same with
    // either sign, so their negative entries are copied and must follow the positive ones.
    ListenMarkeFarben[1] = {clWindowText, clWhite, false};
    ListenMarkeFarben[-1] = {clHighlightText, clHighlight, false};
    ListenMarkeFarben[2] = {clGrayText, clWhite, true};
    // This is the only mark colour that depends on the colour set: grey text for variant 1, white
    // for variant 2.
    ListenMarkeFarben[-2] = {f_FarbeNachSatz(clGrayText, clWhite, v), clHighlight, true};
    ListenMarkeFarben[3] = {clBtnText, clBtnFace, true};
    ListenMarkeFarben[-3] = ListenMarkeFarben[3];
    ListenMarkeFarben[4] = {clHighlight, clWhite, false};
    ListenMarkeFarben[-4] = ListenMarkeFarben[4];

    FarbeSeitenTextFett = clBtnText;
    FarbeSeitenTextHell = textLinks;
    // In variant 1 without white texts this is the surface darkened twice: a channel of 240 goes
    // to 225 in dunkel and to 210 here.
    FarbeGrafikPanel = f_FarbeNachSatz(f_FarbeAbdunkeln(dunkel, 15, "RGB"), RGB(192, 192, 192), v);

    // This has to be set before the line, field and step colours below, which are derived from it.
    FarbeGrafikHintergrund = f_FarbeNachSatz(f_FarbeAufhellen(flaeche, 15, "RGB"), RGB(197, 217, 239), v);
    // fill gives every copy the same value, so the working copy and the one it is restored from
    // start out equal.
    FarbeGrafikFlaeche.fill(f_FarbeNachSatz(clInfoBk, RGB(255, 255, 179), v));
    FarbeGrafikLinie = FarbeGrafikHintergrund;
    FarbeGrafikWeiss = f_FarbeNachSatz(clWindow, clWhite, v);
    FarbeGrafikGruen = RGB(0, 128, 0);
    FarbeGrafikBlau = RGB(0, 0, 255);
    FarbeGrafikGrau = RGB(128, 128, 128);
    FarbeGrafikAuswahl.fill(f_FarbeNachSatz(dunkel, RGB(199, 236, 163), v));
    FarbeGrafikRot.fill(RGB(216, 73, 64));
    FarbeGrafikSchwarz.fill(clBlack);
    FarbeGrafikKnopf = f_FarbeNachSatz(flaeche, RGB(192, 192, 192), v);
    FarbeGrafikKnopfHell.fill(f_FarbeNachSatz(flaeche, RGB(224, 224, 224), v));
    FarbeGrafikTitel = f_FarbeNachSatz(clActiveCaption, RGB(191, 130, 102), v);
    FarbeGrafikFeld.fill(f_FarbeNachSatz(FarbeGrafikHintergrund, RGB(224, 224, 224), v));
    FarbeGrafikWeissFest.fill(clWhite);
    FarbeGrafikMittelgruen = RGB(153, 194, 143);
    FarbeGrafikBlaugrau = RGB(143, 151, 199);
    FarbeGrafikRahmen = f_FarbeNachSatz(clWindowFrame, RGB(128, 128, 128), v);
    FarbeGrafikRahmenFlaeche = f_FarbeNachSatz(clWindowFrame, RGB(176, 176, 176), v);
    // In variant 1 the four steps take 25, 30, 35 and 40 from red and blue but only 16, 20, 23 and
    // 26 from green, so the background turns darker and greener from step to step.
    FarbeGrafikStufe25 =
        f_FarbeNachSatz(f_FarbeAbdunkeln(FarbeGrafikHintergrund, 25, "RB"), RGB(199, 236, 163), v);
    FarbeGrafikStufe30 =
        f_FarbeNachSatz(f_FarbeAbdunkeln(FarbeGrafikHintergrund, 30, "RB"), RGB(178, 217, 153), v);
    FarbeGrafikStufe35 =
        f_FarbeNachSatz(f_FarbeAbdunkeln(FarbeGrafikHintergrund, 35, "RB"), RGB(153, 194, 143), v);
    FarbeGrafikStufe40 =
        f_FarbeNachSatz(f_FarbeAbdunkeln(FarbeGrafikHintergrund, 40, "RB"), RGB(158, 186, 143), v);
}

// ---- window geometry ------------------------------------------------------------------

std::int32_t DesignBreite;
// These measures are zero until P_FensterMasseSetzen fills them.
std::int32_t DesignHoehe;
std::int32_t HauptOben;
std::int32_t HauptLeiste;
std::int32_t HauptZeile;
std::int32_t HauptZeile1Oben;
std::int32_t HauptLeiste2Oben;
std::int32_t HauptZeile2Oben;
std::int32_t ListeLinks;
std::int32_t ListeOben;
std::int32_t ListeBreite;
std::int32_t ListeHoehe;
std::int32_t DatenLinks;
std::int32_t DatenOben;
std::int32_t DatenLinks2;
std::int32_t DatenOben2;
std::int32_t SeitenBreite;
std::int32_t SeitenHoehe;
std::int32_t ErgebnisBreite;
std::int32_t ErgebnisHoehe;
std::int32_t PruefBreite;
std::int32_t PruefHoehe;
std::int32_t ErgebnisRaster;
std::int32_t HilfeKleinBreite;
std::int32_t HilfeKleinHoehe;
std::int32_t HilfeMinBreite;
std::int32_t HilfeMinHoehe;
std::int32_t GrafikLinks;
std::int32_t GrafikHoehe;
std::int32_t GrafikMinBreite;
std::int32_t GrafikMinHoehe;
std::int32_t SeitenMass5;
std::int32_t SeitenMass8;
std::int32_t HintSchriftGrad;

void P_FensterMasseSetzen() {
    DesignBreite = 1024;
    DesignHoehe = 768;
    HauptOben = 1;
    HauptLeiste = 35;
    HauptZeile = 21;
    // The two bars and two rows are stacked from the top, each start adding the height above it: 1
    // + 35 = 36, then 57, then 92. The sums read the globals, so the heights must be assigned
    // first.
    HauptZeile1Oben = HauptOben + HauptLeiste;
    HauptLeiste2Oben = HauptOben + HauptLeiste + HauptZeile;
    HauptZeile2Oben = HauptLeiste2Oben + HauptLeiste;
    ListeLinks = 0;
    ListeOben = 0;
    ListeBreite = 50;
    ListeHoehe = 32;
    DatenLinks = 7;
    DatenOben = 2;
    DatenLinks2 = 6;
    DatenOben2 = 2;
    SeitenBreite = 50;
    // Three rows fewer than the list height, which gives 29.
    SeitenHoehe = 32 - 3;
    ErgebnisBreite = 56;
    ErgebnisHoehe = 28;
    PruefBreite = 56;
    PruefHoehe = 28;
    ErgebnisRaster = 10;
    HilfeKleinBreite = 480;
    // Half the design height plus 50 gives 434 pixels; the minimum height below uses a quarter and
    // gives 242.
    HilfeKleinHoehe = DesignHoehe / 2 + 50;
    HilfeMinBreite = 240;
    HilfeMinHoehe = DesignHoehe / 4 + 50;
    // The drawing starts where 50 columns of 12 pixels remain to the right edge: 1024 - 600 = 424.
    // The 50 here and the 32 rows below (576 pixels) equal ListeBreite and ListeHoehe but are
    // written out, so a change there does not carry over.
    GrafikLinks = DesignBreite - 50 * SpaltenPixel;
    GrafikHoehe = 32 * ZeilenPixel;
    GrafikMinBreite = 0;
    GrafikMinHoehe = 0;
    SeitenMass5 = 5;
    SeitenMass8 = 8;
    HintSchriftGrad = 9;
}

void P_PositionsCodeStandard(std::string& code) {
    // Whatever the caller's string held is replaced.
    code = "N.X2";
}

void P_DesignSetzen() {
    P_FarbenSetzen();
    P_FensterMasseSetzen();
    // The calculation gets a function instead of the number, so it reads ErgebnisRaster at the
    // time of each call and sees later changes.
    CalcServices().FensterRaster = [] { return ErgebnisRaster; };
}

} // namespace ofenix
