#include "model/calc_data.h"

#include "common/numbers.h"
#include "model/project_record.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <new>
#include <type_traits>

namespace ofenix {

namespace {

// A block is plain data whose zero state is all zero bytes, so it can live in zero pages
// that the system maps only when a run first touches them: a run writes a few of the 951
// segments of a block, and clearing a block hands its pages back instead of writing 1.4 MB.
static_assert(std::is_aggregate_v<TBSystem> && std::is_trivially_copyable_v<TBSystem> &&
              std::is_trivially_destructible_v<TBSystem>);

std::size_t BlockBytes() {
    static const std::size_t seite = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    return (sizeof(TBSystem) + seite - 1) / seite * seite;
}

TBSystem* BlockAnlegen() {
    void* p = mmap(nullptr, BlockBytes(), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) throw std::bad_alloc();
    return std::launder(static_cast<TBSystem*>(p));
}

void BlockNullen(TBSystem* b) {
    // Private anonymous pages read as zeros again once dropped.
    if (madvise(b, BlockBytes(), MADV_DONTNEED) != 0) std::memset(static_cast<void*>(b), 0, sizeof(TBSystem));
}

TBDaten Daten;

void BlockPruefen(long V) {
    if (V < 0 || V > SystemeMax) rtl::ArrayIndexFault(V, 0, SystemeMax);
}

// Seen by readers of a block no run has written; its pages are never written.
const TBSystem& LeererBlock() {
    static const TBSystem* const leer = BlockAnlegen();
    return *leer;
}

} // namespace

TBDaten* const BDaten = &Daten;
std::int32_t ErgebnisseGueltig = 0;
bool BerechnungLaeuft = false;
rtl::Array<TAbschnittEintrag, 0, LuftGeoMax> Abschnitttabelle;
rtl::Array<std::int32_t, 1, 30> LvbErgebnisStatus;
TKnotentabellen Knotentabellen;
rtl::Array<TVerlaufPunkt, 1, 101> Verlauf;

void TBBloecke::Freigabe::operator()(TBSystem* b) const noexcept {
    munmap(b, BlockBytes());
}

TBSystem& TBBloecke::operator[](long V) {
    BlockPruefen(V);
    auto& b = Bloecke[static_cast<std::size_t>(V)];
    if (!b) b.reset(BlockAnlegen());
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
    for (auto& b : Bloecke)
        if (b) BlockNullen(b.get());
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
