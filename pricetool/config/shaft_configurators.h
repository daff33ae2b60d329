// The parts lists of the light-weight shaft (system codes 50, 70, 80, 94), Pyronal (90) and
// plastic flue (82, 83) configurators, from the parts rows of "GpackSys.dat" and the
// answers of their windows. No window layer: each window hands its answers here and writes
// what comes back.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "pricetool/main/configurator_files.h"

namespace tarifo {

// One pipe element of a parts row with a pipe length (field 6).
struct TRohrEintrag {
    std::string ArtId; // field 2
    std::string Text;  // field 4
    int Laenge = 0;    // field 6, mm
    int Anzahl = 0;
};
// The pipe elements of the rows that pass the filter, in file order, at most 10, sorted
// longest first with equal lengths in file order.
std::vector<TRohrEintrag> Rohrliste(const std::vector<TGpackSatz>& teile, bool (*nehmen)(const TGpackSatz&));

// The quantity factors of fields 7 to 33: faktor[f] for field f, the rest 0.
struct TSchachtFaktoren {
    int Wert[34] = {};
};
// Rows whose weighted sum of the non-empty fields 7 to 33 is above 0, in file order, as
// (quantity, field 2, field 3, field 4); einbau adds field 5 times the quantity of each
// such row that has one. A quantity field that is no whole number raises rtl::EConvertError.
std::vector<TTeilWahlSatz> FesteTeile(const std::vector<TGpackSatz>& teile, const TSchachtFaktoren& f, int* einbau = nullptr);

// Whole pieces of the longest element, one more of each shorter one that still fits, and
// the last element that does not fit once more when it overshoots L by at most 500 mm
// (the elements after it then dropped). E is the length built in so far.
void ElementeFuellen(std::vector<TRohrEintrag>& rohre, int L, int E);
// The flexible pipe's three-length rule over the remaining length R.
void FlexFuellen(std::vector<TRohrEintrag>& rohre, int R);

// ---- light-weight shaft --------------------------------------------------------------
enum TSchachtBrennstoff { bsGas, bsOelGas, bsFest };
enum TKopfTyp { ktS, ktK, ktCU, ktES, ktTZ };
inline constexpr int kKopfHoehen[3] = {1250, 2000, 2500};

struct TSchachtWahl {
    std::string Code;       // system code
    int Brennstoff = bsGas;
    bool ReinigungOben = false;
    bool Schraeg = false;   // oblique guide up to 30°
    int KopfTyp = ktS;
    int KopfHoehe = 0;      // index 0 to 2
    int Anschluesse = 0;    // system 94: 1 to 5
    int L = 0;              // total length in mm
};
// The pipe elements n: (L - head height) / 3000, truncated toward zero.
int SchachtRohre(const TSchachtWahl& w);
TSchachtFaktoren SchachtFaktoren(const TSchachtWahl& w);
// The chosen parts, the pipe line last: L in metres "%0.1f" with the longest pipe
// element's article and text (empty fields when the parts have none).
std::vector<TTeilWahlSatz> SchachtTeile(const std::vector<TGpackSatz>& teile, const TSchachtWahl& w);

// ---- Pyronal ---------------------------------------------------------------------------
struct TPyronalWahl {
    bool Fest = false; // solid fuel, else oil or gas
    bool ReinigungOben = false;
    int L = 0;
};
TSchachtFaktoren PyronalFaktoren(const TPyronalWahl& w);
std::vector<TTeilWahlSatz> PyronalTeile(const std::vector<TGpackSatz>& teile, const TPyronalWahl& w);

// ---- plastic flue ----------------------------------------------------------------------
struct TKunststoffWahl {
    bool Flexibel = false;
    bool ReinigungUnten = false;
    bool ReinigungOben = false;
    int L = 0;
};
TSchachtFaktoren KunststoffFaktoren(const TKunststoffWahl& w);
std::vector<TTeilWahlSatz> KunststoffTeile(const std::vector<TGpackSatz>& teile, const TKunststoffWahl& w);

} // namespace tarifo
