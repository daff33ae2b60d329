#include "calc/installed_services.h"

#include "calc/calc_state.h"
#include "common/common_services.h"
#include "common/undefined.h"
#include "components/installed_services.h"
#include "model/calc_data.h"

namespace ofenix {

namespace {

// The network of installation room l, nullptr outside 1..30.
const TLvbB* Netz(int l) {
    return BDaten->LvbB.InRange(l) ? &BDaten->LvbB[l] : nullptr;
}

bool GruppeGueltig(int art, int n) {
    return art >= 1 && art <= 2 && n >= 1 && n <= 10;
}

// The block of a system this run calculated; nullptr for any other.
const TBSystem* Berechnet(int system) {
    if (system < 0 || system > SystemeMax || !BDaten->Block.Belegt(system)) return nullptr;
    const TBSystem& b = static_cast<const TBBloecke&>(BDaten->Block)[system];
    return b.Berechnet ? &b : nullptr;
}

} // namespace

void P_BerechnungsDiensteInstallieren() {
    P_KomponentenDiensteInstallieren();
    P_ErgebnisVerwerfenInstallieren();

    // A link of the air network is in use when its group has a result; the results page and
    // the printout show only those.
    TCommonServices& c = CommonServices();
    c.LuftverbundAnzahl = [](int l, int art) {
        const TLvbB* b = Netz(l);
        return b && art >= 1 && art <= 2 ? b->GruppenAnz[art] : 0;
    };
    c.LuftverbundBenutzt = [](int l, int art, int n) {
        const TLvbB* b = Netz(l);
        return b && GruppeGueltig(art, n) && b->Ergebnis[art][n] != 0;
    };
    c.LuftverbundRaeume = [](int l, int art, int n) {
        const TLvbB* b = Netz(l);
        return b && GruppeGueltig(art, n) ? b->Gruppen[art][n] : std::string();
    };
    // The two pressures the network step keeps for the single heat generator: what it may
    // push under positive pressure, and the draught at its outlet.
    c.ErgebnisWertA = [](int system) {
        const TBSystem* b = Berechnet(system);
        return b ? b->Iter[1].PWKorr : Undefiniert;
    };
    c.ErgebnisWertB = [](int system) {
        const TBSystem* b = Berechnet(system);
        return b ? b->Iter[1].PDiffKorr : Undefiniert;
    };
    c.BerechnungsRaumName = [](int l, int raum) {
        const TLvbB* b = Netz(l);
        return b && b->RaumB.InRange(raum) ? b->RaumB[raum].Name : std::string();
    };
}

} // namespace ofenix
