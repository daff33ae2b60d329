#include "calc/calc_data.h"

#include "common/numbers.h"
#include "model/project_record.h"

#include <memory>

namespace ofenix {

namespace {

TBDaten Daten;

void BlockPruefen(long V) {
    if (V < 0 || V > SystemeMax) rtl::ArrayIndexFault(V, 0, SystemeMax);
}

// Seen by readers of a block no run has written.
const TBSystem& LeererBlock() {
    static const auto leer = std::make_unique<const TBSystem>();
    return *leer;
}

} // namespace

TBDaten* const BDaten = &Daten;
TKnotentabellen Knotentabellen;
rtl::Array<TVerlaufPunkt, 1, 101> Verlauf;

TBSystem& TBBloecke::operator[](long V) {
    BlockPruefen(V);
    auto& b = Bloecke[static_cast<std::size_t>(V)];
    if (!b) b = std::make_unique<TBSystem>();
    return *b;
}

const TBSystem& TBBloecke::operator[](long V) const {
    BlockPruefen(V);
    const auto& b = Bloecke[static_cast<std::size_t>(V)];
    return b ? *b : LeererBlock();
}

bool TBBloecke::Belegt(long V) const {
    BlockPruefen(V);
    return Bloecke[static_cast<std::size_t>(V)] != nullptr;
}

int TBBloecke::AnzahlBelegt() const {
    int n = 0;
    for (const auto& b : Bloecke)
        if (b) ++n;
    return n;
}

void TBBloecke::Leeren() {
    // In place: a block is too large for a temporary on the stack.
    for (auto& b : Bloecke)
        if (b) {
            std::destroy_at(b.get());
            std::construct_at(b.get());
        }
}

void TBBloecke::Freigeben() {
    for (auto& b : Bloecke)
        b.reset();
}

namespace {

void ErgebnisseLeeren(TBDaten& d) {
    d.Fehler = 0;
    d.SKVBereich = 0;
    d.SKVText = {};
    d.SaeuretaupunktErhoeht = 0;
    d.ZuluftFehler = 0;
    d.Nebenluft = {};
    d.Block.Leeren();
    d.WerzSumme = {};
    d.ErgFlagTaupunkt = 0;
    d.ErgFlagFrost = 0;
    // Not written by a run of several heat generators; a stale summary must not be exported.
    d.Export = {};
}

} // namespace

void P_BDatenInitialisieren() {
    ErgebnisseLeeren(*BDaten);
    TNLV& nlv = EDaten->KonzepE.NLV;
    if (f_Groesser(nlv.PNLmin.Wert, 10)) nlv.PNLmin.Wert = 10;
    if (f_Kleiner(nlv.PNLmax.Wert, 20)) nlv.PNLmax.Wert = 20;
}

void P_BDatenFreigeben() {
    TBDaten& d = *BDaten;
    d.Block.Freigeben();
    ErgebnisseLeeren(d);
    // One element at a time: the whole arrays are too large for a temporary.
    for (TLvbB& b : d.LvbB)
        b = TLvbB{};
    d.GO = {};
    Knotentabellen = {};
    Verlauf = {};
}

} // namespace ofenix
