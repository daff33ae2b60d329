/*
 * Turns the levels, rooms and appliances of the project into pixel positions and defines the
 * shared layout state. Horizontal positions come from the project input alone, those of
 * appliances, junctions and connecting pieces through f_FeuerX. Vertical positions also read
 * EbeneY, RaumUnten and RaumOben, so these arrays must be filled before such a position is asked
 * for. Nothing is cached here, and f_PlatzX and f_PlatzY are the last step from layout values to
 * window coordinates.
 */
#include "output/graphic/schematic_layout.h"

#include "common/digit_helpers.h"
#include "common/numbers.h"
#include "common/text_helpers.h"
#include "components/fitting_resistance.h"
#include "model/element_assignment.h"
#include "model/element_numbering.h"
#include "model/project_record.h"
#include "model/user_config.h"
#include "output/graphic/graphic_form.h"

#include <algorithm>
#include <climits>
#include <string>

namespace ofenix {

rtl::Array<std::int32_t, 0, 30> EbeneY{};
std::int32_t KopfY = 0;
std::int32_t MuendungY = 0;
rtl::Array<std::int32_t, 0, 33> AbschnittH{};
rtl::Array<std::int32_t, 1, 30> RaumUnten{};
rtl::Array<std::int32_t, 1, 30> RaumOben{};
int GrafikDruckModus = 0;

namespace {

bool Ja(const TCheckWert& wert) {
    return wert.Wert == 2;
}

int LageZiffer() {
    return f_Ziffer(EDaten->KonzepE.LageVerlauf.Nr, 0);
}

// The fitting of the first junction joins level 1's connecting pieces at the chimney foot.
bool KnotenAmFuss() {
    return f_Knoten1WidArtGesetzt();
}

// The clamp keeps the level count within the indices of EbeneY, which end at 30.
int Ebenen() {
    return std::clamp(f_AnzahlEbenen(), 0, 30);
}

int Ebene(int L) {
    return EbeneY.InRange(L) ? EbeneY[L] : 0;
}

int SubAbs(int L) {
    const auto& v = EDaten->KonzepE.VerbSubAbs;
    return v.InRange(L) ? v[L].Nr : 0;
}

// Subtracts in 64 bits so that extreme room bounds cannot overflow; a record outside 1..30 gives
// -6, like a room whose bounds are equal.
std::int64_t RaumInnen(int r) {
    if (!RaumOben.InRange(r)) return -6;
    return std::int64_t{RaumOben[r]} - RaumUnten[r] - 6;
}

// Heights beyond what a control can take never reach the window.
int Begrenzt(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, INT_MIN / 4, INT_MAX / 4));
}

std::string Zeichen(int n) {
    return std::string(1, f_ZahlZeichen(n));
}

} // namespace

// ---- geometry --------------------------------------------------------------------------

int f_EbenenAbstand() {
    const int n = f_AnzahlEbenen();
    return n <= 1 ? 150 : n == 2 ? 110 : 87;
}

int f_ErsteEbeneY() {
    const int n = f_AnzahlEbenen();
    return n <= 1 ? 70 : n == 2 ? 65 : 60;
}

int f_VerbBasisX() {
    return LageZiffer() == 3 ? 100 : 60;
}

int f_FeuerX(int ebene, int k) {
    const int a = f_FeuerNrInEbene(ebene, k);
    const std::string s = P_FeuerImRaum(f_RaumDesFeuers(a));
    int x;
    if (KnotenAmFuss()) {
        x = 23;
    } else if (!f_MitVerbindungsstueck()) {
        x = 20;
    } else {
        // The level of the room's first appliance sets the start, so appliances sharing a room
        // line up even when they enter at different levels.
        const int L0 = s.empty() ? ebene : f_EbeneDesFeuers(f_ZeichenZahl(s[0]));
        x = f_VerbBasisX() + 20 * SubAbs(L0);
    }
    // The place in the room's list shifts the appliance by 40 each: base 60, two sections on the
    // level and third place give 60 + 40 + 80 = 180.
    const int p = f_GrossKleinPos(Zeichen(a), s);
    if (p > 1) x += 40 * (p - 1);
    return x;
}

int f_FeuerRaumUnten(int ebene, int k) {
    const int r = f_RaumSatzDesFeuers(f_FeuerNrInEbene(ebene, k));
    return RaumUnten.InRange(r) ? RaumUnten[r] : 0;
}

int f_FeuerHoehe() {
    return f_ErsteEbeneY() - 20;
}

int f_KnotenX(int ebene, int k) {
    return f_FeuerX(ebene, k) + 10;
}

int f_AnschlussVerbX(int ebene, int k) {
    return f_FeuerX(ebene, k) + 10;
}

int f_KnotenY(int ebene) {
    return Ebene(ebene);
}

int f_SammelVerbY(int ebene) {
    return Ebene(ebene);
}

int f_AnschlussVerbY(int ebene, int k) {
    return f_FeuerRaumUnten(ebene, k) + f_FeuerHoehe() / 2;
}

int f_AnschlussVerbHoehe(int ebene, int k) {
    return Ebene(ebene) - f_AnschlussVerbY(ebene, k);
}

namespace {

// The first v pieces share the stretch from x 60 to the first junction, later ones fill the gap
// between neighbouring junctions. After the clamp k is at least 1, so the division below only runs
// with v of 1 or more.
void SammelVerbLage(int L, int k, int& x, int& breite) {
    k = std::clamp(k, 1, std::max(1, f_AnzahlSammelVerbRoh(L)));
    const int v = SubAbs(L);
    if (k <= v) {
        // The added 1 makes up for the integer division, so no gap opens before the junction:
        // f_FeuerX 100 and v = 2 give 50 / 2 + 1 = 26, with pieces at 60 and 86 ending at 112,
        // just past the junction's left edge at 110.
        const int schritt = (f_FeuerX(L, 1) + 10 - 60) / v + 1;
        x = 60 + (k - 1) * schritt;
        breite = schritt;
    } else {
        x = f_FeuerX(L, k - v) + 30;
        breite = f_FeuerX(L, k - v + 1) + 10 - x;
    }
}

} // namespace

int f_SammelVerbX(int ebene, int k) {
    int x = 0, b = 0;
    SammelVerbLage(ebene, k, x, b);
    return x;
}

int f_SammelVerbBreite(int ebene, int k) {
    int x = 0, b = 0;
    SammelVerbLage(ebene, k, x, b);
    return b;
}

int f_RaumRechtsX() {
    const TE2B& e = EDaten->E2B;
    int satz = 1;
    std::size_t laenge = 0;
    const int raeume = std::min(f_AnzahlAufstellraeume(), 30);
    for (int r = 1; r <= raeume; ++r)
        if (e.WARaumES[r].Text.size() > laenge) {
            laenge = e.WARaumES[r].Text.size();
            satz = r;
        }
    const int c = f_RaumSatzLaenge(satz);
    const std::string ebenen = P_EbenenImRaum(f_RaumNrAusSatz(satz));
    int L0 = ebenen.empty() ? 1 : f_ZeichenZahl(ebenen[0]);
    if (L0 < 1) L0 = 1;
    return std::max(f_FeuerX(L0, 1) + 40 * c, 240);
}

int f_DachZugabe() {
    return Ja(EDaten->UmgE.FlachDach) ? 30 : 10;
}

// With two levels and EbeneY[2] at 175 the wall is 175 - 65 + 110 = 220, plus 10 or 30 for the
// roof.
int f_GebaeudeWandHoehe() {
    return std::max(Ebene(std::max(1, Ebenen())) - f_ErsteEbeneY() + f_EbenenAbstand(),
                    f_GebaeudeMindestHoehe()) +
           f_DachZugabe();
}

int f_GiebelHoehe() {
    return Ja(EDaten->UmgE.FlachDach) ? 0 : 50;
}

// Returns 0 while no room has an upper y above 0; on a tie the lower record wins.
int f_ObersterRaum() {
    int satz = 0, oben = 0;
    for (int r = 1; r <= 30; ++r)
        if (RaumOben[r] > oben) {
            oben = RaumOben[r];
            satz = r;
        }
    return satz;
}

int f_GebaeudeLinks() {
    const int z = LageZiffer();
    return 10 + (z == 2 ? 42 : z == 3 ? 82 : 0);
}

int f_GebaeudeRechts() {
    return f_RaumRechtsX() + 40;
}

int f_RaumInnenHoehe(int r) {
    return Begrenzt(RaumInnen(r));
}

int f_GrafikHoehe() {
    return EbeneY[0] + 20 + 35 + 24;
}

int f_GrafikBreite() {
    return f_GebaeudeRechts() + 1;
}

// Mirroring swaps the edges of the building: at a width of 281, x 10 becomes 280 and x 280 becomes
// 10.
int f_PlatzX(int x) {
    return Ja(UserCfg.GrafikSpiegeln) ? f_GrafikBreite() - x + 9 : x;
}

// Flips the axis, so y 0 lands on the panel's last pixel row; without a panel the height counts as
// 0.
int f_PlatzY(int y) {
    const int hoehe = GrafForm && GrafForm->Zeichenflaeche ? GrafForm->Zeichenflaeche->ClientHeight() : 0;
    return hoehe - y - 1;
}

} // namespace ofenix
