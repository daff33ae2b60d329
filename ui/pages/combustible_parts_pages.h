// The check of the temperature a flue passing through a wall or ceiling produces at the
// adjacent combustible building material: the overview with the sketch and the result
// (page 140), the flue's cross-section and wall build-up (141), the insulation (142) and the
// surrounding wall (143). The result is computed again on every build of page 140.
#pragma once

#include "model/check_records.h"

#include <cstdint>
#include <string>

namespace vcl {
class TCanvas;
}

namespace ofenix {

class TzqForm;

// Temperature limits at the building part (K) and the flue-gas temperature from which the
// soot-fire limit applies.
inline constexpr double ObTGrenzeNormal = 358;
inline constexpr double ObTGrenzeRussbrand = 373;
inline constexpr double ObTRussbrandTemperatur = 1273;

bool f_ObTEingabenVollstaendig();
// The temperature at the interface of insulation and wall in K, undefined when inputs are
// missing; fills the general remark list with the verdict or the missing part.
double f_TemperaturBrennbareBauteile();
// The limit that applies at the flue-gas temperature te.
double f_ObTGrenze(double te);

std::string f_ObTErsteSchichtText(const rtl::Array<TSchichtE, 1, 6>& schicht);
double f_ObTWandDicke(std::int32_t mart, const TMantelE& mantel, const rtl::Array<TSchichtE, 1, 6>& schicht);
// Derived conductivities of the layers and the shell resistance where the program sets them.
void P_ObTWandDaten(std::int32_t mart, TMantelE& mantel, rtl::Array<TSchichtE, 1, 6>& schicht);

// Width in pixels of the sketch's panel on page 140.
constexpr int ObTSkizzeBreite = 260;

// Size and, with zeichnen, drawing of the sketch; ziel 1 screen panel, 2 printout with the
// printer's resolution in dots per inch. x and y in device units; y advances by the height.
void P_ObTSkizze(int ziel, vcl::TCanvas* canvas, std::int32_t& y, bool zeichnen, std::int32_t& x,
                 int druckerDpi = 72);

// The build-up table of the flue (art 1), the insulation (2) or the wall (3): six layer rows
// whose thickness and conductivity show once a material is chosen (mart 1), or the shell's
// resistance and thickness (mart 2). The row advances past the table.
void P_ObTSchichtTabelle(TzqForm* form, std::int32_t& zeile, int art, rtl::Array<TSchichtE, 1, 6>& schicht,
                         TMantelE& mantel, std::int32_t mart, std::int32_t spalte);
// The flue's shape and its dimensions, the second only for a shape that has two.
void P_ObTQuerschnitt(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, TQuerschnittE& qs, double min1,
                      double max1, double min2, double max2);

void P_SeiteObT(TzqForm* form);
void P_SeiteObTAbgasleitung(TzqForm* form);
void P_SeiteObTDaemmung(TzqForm* form);
void P_SeiteObTWand(TzqForm* form);

// Registers the builders of pages 140 to 143.
void P_ObTSeitenRegistrieren();

} // namespace ofenix
