#include "model/calc_data.h"

#include "common/numbers.h"
#include "model/project_record.h"

#include <sys/mman.h>
#include <sys/sysinfo.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <type_traits>
#include <vector>

namespace ofenix {

namespace {

// A block is plain data whose zero state is all zero bytes, so it can live in zero pages
// that the system maps only when a run first touches them: a run writes a few of the 951
// segments of a block, and clearing a block hands its pages back instead of writing 1.4 MB.
static_assert(std::is_aggregate_v<TBSystem> && std::is_trivially_copyable_v<TBSystem> &&
              std::is_trivially_destructible_v<TBSystem>);

std::size_t BlockBytesBerechnen() {
    const auto seite = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    return (sizeof(TBSystem) + seite - 1) / seite * seite;
}

// Asked for every access to a block; 0 only before this file's statics are set.
const std::size_t BlockGroesse = BlockBytesBerechnen();

std::size_t BlockBytes() {
    return BlockGroesse != 0 ? BlockGroesse : BlockBytesBerechnen();
}

void* Abbilden(std::size_t bytes) {
    void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) throw std::bad_alloc();
    return p;
}

std::size_t SeitenGroesse() {
    static const std::size_t seite = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    return seite;
}

bool NurNullen(const std::byte* p, std::size_t n) {
    // A page a run wrote mostly shows it within its first bytes: looked at in pieces, such a
    // page is not read to its end before it is cleared.
    constexpr std::size_t stueck = 256;
    for (std::size_t a = 0; a < n; a += stueck) {
        const std::size_t e = std::min(n, a + stueck);
        std::uint64_t oder = 0;
        for (std::size_t i = a; i < e; i += sizeof oder) {
            std::uint64_t w;
            std::memcpy(&w, p + i, sizeof w);
            oder |= w;
        }
        if (oder != 0) return false;
    }
    return true;
}

// Whether pages of this process may lie in swap space: without any, a page that is not
// present was never written.
bool AuslagerungMoeglich() {
    struct sysinfo info {};
    return sysinfo(&info) != 0 || info.totalswap != 0;
}

// Zeroes the pages a run wrote in place and drops the others: the next run writes the same
// pages again, and a page fault per page costs more than clearing it. Pages that are only
// read map the shared zero page and are left alone, so that clearing them does not copy
// it. False when the system cannot tell which pages are present or did not drop them.
bool SeitenNullen(std::byte* bereich, std::size_t bytes) {
    const std::size_t seite = SeitenGroesse();
    const std::size_t seiten = bytes / seite;
    static std::vector<unsigned char> da;
    da.assign(seiten, 0);
    if (mincore(bereich, bytes, da.data()) != 0) return false;
    // Not present may also mean swapped out: dropping reads as zeros again. Without swap
    // space there is nothing to drop, and a call per run of such pages is saved.
    const bool auslagerung = AuslagerungMoeglich();
    bool ok = true;
    std::size_t fehlendAb = seiten; // start of the run of pages not present
    const auto fehlendeFreigeben = [&](std::size_t bis) {
        if (auslagerung && fehlendAb < bis &&
            madvise(bereich + fehlendAb * seite, (bis - fehlendAb) * seite, MADV_DONTNEED) != 0)
            ok = false;
        fehlendAb = seiten;
    };
    for (std::size_t i = 0; i < seiten; ++i) {
        // A block is hundreds of pages of which a run writes a few: eight at a time are passed
        // over while none of them is present.
        while (i + 8 <= seiten) {
            std::uint64_t acht;
            std::memcpy(&acht, da.data() + i, sizeof acht);
            if ((acht & 0x0101010101010101ull) != 0) break;
            if (fehlendAb == seiten) fehlendAb = i;
            i += 8;
        }
        if (i >= seiten) break;
        if ((da[i] & 1) == 0) {
            if (fehlendAb == seiten) fehlendAb = i;
            continue;
        }
        fehlendeFreigeben(i);
        std::byte* p = bereich + i * seite;
        if (!NurNullen(p, seite)) std::memset(static_cast<void*>(p), 0, seite);
    }
    fehlendeFreigeben(seiten);
    return ok;
}

void BlockPruefen(long V) {
    if (V < 0 || V > SystemeMax) rtl::ArrayIndexFault(V, 0, SystemeMax);
}

// Seen by readers of a block no run has written; its pages are never written.
const TBSystem& LeererBlock() {
    static const TBSystem* const leer = std::launder(static_cast<const TBSystem*>(Abbilden(BlockBytes())));
    return *leer;
}

} // namespace

std::int32_t ErgebnisseGueltig = 0;
bool BerechnungLaeuft = false;
unsigned BerechnungsLauf = 1;
rtl::Array<TAbschnittEintrag, 0, LuftGeoMax> Abschnitttabelle;
rtl::Array<std::int32_t, 1, 30> LvbErgebnisStatus;
TKnotentabellen Knotentabellen;
rtl::Array<TVerlaufPunkt, 1, 101> Verlauf;

TBBloecke::~TBBloecke() {
    Freigeben();
}

TBSystem& TBBloecke::Anlegen(long V) {
    BlockPruefen(V);
    if (!Bereich) {
        Bereich = static_cast<std::byte*>(Abbilden((SystemeMax + 1) * BlockBytes()));
        Schritt = BlockBytes();
    }
    Angelegt[static_cast<std::size_t>(V)] = true;
    return *Adresse(V);
}

const TBSystem& TBBloecke::Leer(long V) const {
    BlockPruefen(V);
    return Angelegt[static_cast<std::size_t>(V)] ? *Adresse(V) : LeererBlock();
}

bool TBBloecke::Belegt(long V) const {
    BlockPruefen(V);
    return Angelegt[static_cast<std::size_t>(V)];
}

int TBBloecke::AnzahlBelegt() const {
    int n = 0;
    for (const bool b : Angelegt)
        n += b;
    return n;
}

void TBBloecke::Leeren() {
    // Only the blocks written since the last clearing: after a project of many systems a run
    // of few would otherwise look at every page of every block the large one wrote. A block
    // cleared counts as unwritten again until a run writes it.
    const std::size_t block = BlockBytes();
    for (long V = 0; V <= SystemeMax;) {
        if (!Angelegt[static_cast<std::size_t>(V)]) {
            ++V;
            continue;
        }
        long bis = V;
        while (bis + 1 <= SystemeMax && Angelegt[static_cast<std::size_t>(bis + 1)])
            ++bis;
        std::byte* anfang = Bereich + static_cast<std::size_t>(V) * block;
        const std::size_t bytes = static_cast<std::size_t>(bis - V + 1) * block;
        // Private anonymous pages read as zeros again once dropped.
        if (!SeitenNullen(anfang, bytes) && madvise(anfang, bytes, MADV_DONTNEED) != 0)
            for (long W = V; W <= bis; ++W)
                std::memset(static_cast<void*>(Adresse(W)), 0, sizeof(TBSystem));
        for (long W = V; W <= bis; ++W)
            Angelegt[static_cast<std::size_t>(W)] = false;
        V = bis + 1;
    }
}

void TBBloecke::Freigeben() {
    if (Bereich) munmap(Bereich, (SystemeMax + 1) * BlockBytes());
    Bereich = nullptr;
    Schritt = 0;
    Angelegt = {};
}

namespace {

void ErgebnisseLeeren(TBDaten& d) {
    d.Fehler = 0;
    d.SKVBereich = 0;
    d.SKVText = {};
    d.SaeuretaupunktErhoeht = 0;
    d.ZuluftFehler = 0;
    d.ZuluftFehlerRaum = {};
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
    if (!BDaten.Made()) return;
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
