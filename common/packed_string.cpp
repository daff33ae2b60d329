#include "common/packed_string.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace ofenix {

namespace {

constexpr int N = 4096;                    // ring buffer
constexpr int NBits = 12;                  // N = 2^NBits
static_assert(N == 1 << NBits);
constexpr int F = 60;                      // longest match
constexpr int THRESHOLD = 2;               // matches this long or shorter go out as literals
constexpr int NIL = N;                     // no node in the search tree
constexpr int N_CHAR = 256 - THRESHOLD + F; // 256 literals and the match lengths 3..60
constexpr int T = N_CHAR * 2 - 1;          // nodes of the Huffman tree
constexpr int R = T - 1;                   // its root
constexpr unsigned MAX_FREQ = 0x8000;      // root frequency that triggers a rebuild
static_assert(std::endian::native == std::endian::little, "the match compare reads bytes as little-endian words");

// Fixed prefix code for the upper 6 bits of a match position: 1 code of 3 bits, 3 of 4,
// 8 of 5, 12 of 6, 24 of 7 and 16 of 8, assigned in canonical order. The lower 6 bits
// follow verbatim.
struct PositionsCode {
    unsigned char laenge[64]{};
    unsigned char code[64]{};   // left-aligned in 8 bits
    unsigned char dCode[256]{}; // upper 6 bits for an 8-bit prefix
    unsigned char dLen[256]{};  // code length for an 8-bit prefix
    constexpr PositionsCode() {
        constexpr int anzahl[9] = {0, 0, 0, 1, 3, 8, 12, 24, 16};
        int sym = 0;
        unsigned c = 0;
        for (int len = 3; len <= 8; ++len) {
            for (int k = 0; k < anzahl[len]; ++k, ++sym, ++c) {
                laenge[sym] = static_cast<unsigned char>(len);
                code[sym] = static_cast<unsigned char>(c << (8 - len));
                for (unsigned b = 0; b < (1u << (8 - len)); ++b) {
                    dCode[code[sym] + b] = static_cast<unsigned char>(sym);
                    dLen[code[sym] + b] = static_cast<unsigned char>(len);
                }
            }
            c <<= 1;
        }
    }
};

constexpr PositionsCode Position;

// The adaptive Huffman tree: nodes kept in order of frequency (sibling property), leaves
// point past T to their symbol.
struct Huffman {
    // Past the end a sentinel, four times for the search in Tausche.
    unsigned freq[T + 4];
    // One more place takes the writes for a leaf's missing sibling in Tausche.
    int prnt[T + N_CHAR + 1];
    int son[T];

    void Start() {
        for (int i = 0; i < N_CHAR; ++i) {
            freq[i] = 1;
            son[i] = i + T;
            prnt[i + T] = i;
        }
        for (int i = 0, j = N_CHAR; j <= R; i += 2, ++j) {
            freq[j] = freq[i] + freq[i + 1];
            son[j] = i;
            prnt[i] = prnt[i + 1] = j;
        }
        for (int i = T; i < T + 4; ++i) freq[i] = 0xFFFF; // sentinel for the search in Tausche
        prnt[R] = 0;
    }

    // Halves the frequencies and builds the tree anew from the leaves.
    void Neuaufbau() {
        int j = 0;
        for (int i = 0; i < T; ++i) {
            if (son[i] >= T) {
                freq[j] = (freq[i] + 1) / 2;
                son[j] = son[i];
                ++j;
            }
        }
        for (int i = 0, k = N_CHAR; k < T; i += 2, ++k) {
            const unsigned f = freq[i] + freq[i + 1];
            int l = k - 1;
            while (f < freq[l]) --l;
            ++l;
            std::memmove(&freq[l + 1], &freq[l], static_cast<std::size_t>(k - l) * sizeof freq[0]);
            freq[l] = f;
            std::memmove(&son[l + 1], &son[l], static_cast<std::size_t>(k - l) * sizeof son[0]);
            son[l] = i;
        }
        for (int i = 0; i < T; ++i) {
            const int k = son[i];
            if (k >= T)
                prnt[k] = i;
            else
                prnt[k] = prnt[k + 1] = i;
        }
    }

    // Node c has just been counted up to k and is out of order: it changes places with the
    // last node of a smaller frequency. Returns c's new place.
    int Tausche(int c, unsigned k) {
        int l = c + 1;
#ifdef __SSE2__
        // The run of frequencies below k, four at a time: most runs end within the first
        // four, so the loop seldom turns and its end is no guess for the predictor.
        const __m128i schwelle = _mm_set1_epi32(static_cast<int>(k));
        for (;;) {
            const __m128i f4 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&freq[l + 1]));
            const unsigned kleiner = static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmplt_epi32(f4, schwelle))));
            if (kleiner != 0xF) {
                l += std::countr_zero(~kleiner);
                break;
            }
            l += 4;
        }
#else
        while (k > freq[++l]) {
        }
        --l;
#endif
        freq[c] = freq[l];
        freq[l] = k;
        // An inner node's two children move with it, a leaf alone; the choice between
        // them goes by an index, not a branch the predictor would guess wrong.
        constexpr int Ablage = T + N_CHAR;
        const int i = son[c];
        prnt[i] = l;
        prnt[i < T ? i + 1 : Ablage] = l;
        const int j = son[l];
        son[l] = i;
        prnt[j] = c;
        prnt[j < T ? j + 1 : Ablage] = c;
        son[c] = j;
        return l;
    }

    // Counts the node at c and every node above it, restoring the frequency order.
    void ZaehleAb(int c) {
        do {
            const unsigned k = ++freq[c];
            if (k > freq[c + 1]) c = Tausche(c, k);
            c = prnt[c];
        } while (c != 0);
    }

    // Counts symbol c and restores the frequency order up to the root.
    void Aktualisiere(int c) {
        if (freq[R] == MAX_FREQ) Neuaufbau();
        ZaehleAb(prnt[c + T]);
    }
};

class BitSchreiber {
public:
    explicit BitSchreiber(std::string& aus) : aus_(aus) {}

    // The lowest n bits of bits, first the highest of them (n <= 32). Whole 32-bit words go
    // out at once; fewer than 32 bits wait in the buffer.
    void Schreibe(std::uint32_t bits, int n) {
        puffer_ = (puffer_ << n) | bits;
        anzahl_ += n;
        if (anzahl_ >= 32) {
            anzahl_ -= 32;
            const std::uint32_t w = __builtin_bswap32(static_cast<std::uint32_t>(puffer_ >> anzahl_));
            char b[4];
            std::memcpy(b, &w, 4);
            aus_.append(b, 4);
        }
    }

    void Ende() {
        while (anzahl_ >= 8) {
            anzahl_ -= 8;
            aus_.push_back(static_cast<char>(puffer_ >> anzahl_));
        }
        if (anzahl_ > 0) aus_.push_back(static_cast<char>(puffer_ << (8 - anzahl_)));
        anzahl_ = 0;
        puffer_ = 0;
    }

private:
    std::string& aus_;
    std::uint64_t puffer_ = 0;
    int anzahl_ = 0;
};

class BitLeser {
public:
    BitLeser(const unsigned char* p, std::size_t n) : p_(p), n_(n) {}

    // The next bits from the current one on, the first in the highest bit: at least 57
    // of them, zeros past the end. A symbol's code is read from here at once and then
    // taken with Weiter.
    std::uint64_t Vorschau() const {
        const std::size_t byte = pos_ >> 3;
        std::uint64_t w;
        if (byte + 8 <= n_) [[likely]] {
            std::memcpy(&w, p_ + byte, 8);
            w = __builtin_bswap64(w);
        } else {
            w = 0;
            for (std::size_t k = 0; byte + k < n_; ++k)
                w |= static_cast<std::uint64_t>(p_[byte + k]) << (56 - 8 * k);
        }
        return w << (pos_ & 7);
    }

    void Weiter(int n) { pos_ += static_cast<std::size_t>(n); }

    // Past the end the bits read as 0, and taking even one of them marks the stream as
    // damaged: a sound stream never needs more bits than it holds.
    bool ZuEnde() const { return pos_ > 8 * n_; }

private:
    const unsigned char* p_;
    std::size_t n_;
    std::size_t pos_ = 0; // in bits
};

// The match search: hash chains over the window, nearest string first, a bounded number of
// probes, and one step of lazy matching. The stream format leaves open which of several
// matches is sent, so this differs from the published method's search tree in the bytes it
// writes, not in what they decode to.
struct Packer {
    Huffman huff;

    // Farthest distance sent: the published coder's window of N-F strings, which every
    // reader of the format handles.
    static constexpr int MaxAbstand = N - F;
    static constexpr int HashBits = 12;
    // Probes per search: more find little more on any of our inputs and cost time.
    static constexpr int MaxProben = 12;
    // A match shorter than this is checked against a longer one at the next byte.
    static constexpr int FaulGrenze = 8;
    // The strings inside a match longer than this do not go into the chains: the match
    // after it finds the same strings further on.
    static constexpr int MaxEinfuegen = 32;
    static constexpr std::int32_t Leer = -(N + 1); // out of reach from every position

    std::int32_t kopf[1 << HashBits];
    std::int32_t vorige[N]; // the previous position with the same hash, by position mod N

    const unsigned char* ein = nullptr;
    std::int32_t n = 0;
    std::int32_t eingefuegt = 0; // positions below this are in the chains or skipped

    static std::uint32_t Wort(const unsigned char* p) {
        std::uint32_t w;
        std::memcpy(&w, p, 4);
        return w;
    }

    // Chains link strings that agree in their first 4 bytes.
    unsigned Hash(const unsigned char* p) const { return (Wort(p) * 2654435761u) >> (32 - HashBits); }

    // Puts the positions up to and including bis into the chains.
    void EinfuegenBis(std::int32_t bis) {
        bis = std::min(bis, n - 4);
        for (std::int32_t p = eingefuegt; p <= bis; ++p) {
            const unsigned h = Hash(ein + p);
            vorige[p & (N - 1)] = kopf[h];
            kopf[h] = p;
        }
        eingefuegt = std::max(eingefuegt, bis + 1);
    }

    // Common length of the strings at a and b, at most `grenze`; 8 bytes at a time where
    // the input has them (little-endian: the lowest set bit belongs to the first byte).
    static int Gemeinsam(const unsigned char* a, const unsigned char* b, int grenze, bool breit) {
        int i = 0;
        if (breit) {
            for (; i < grenze; i += 8) {
                std::uint64_t x, y;
                std::memcpy(&x, a + i, 8);
                std::memcpy(&y, b + i, 8);
                if (const std::uint64_t d = x ^ y) return std::min(grenze, i + std::countr_zero(d) / 8);
            }
            return grenze;
        }
        while (i < grenze && a[i] == b[i]) ++i;
        return i;
    }

    // The longest match for the string at r that is longer than `mindestens` (at least 2),
    // after r has gone into the chains; among equally long ones the nearest. 0 when none.
    int Suche(std::int32_t r, int mindestens, std::int32_t& abstand) const {
        return Suche(r, mindestens, abstand, 0);
    }
    int Suche(std::int32_t r, int mindestens, std::int32_t& abstand, std::int32_t letzter) const {
        const int grenze = static_cast<int>(std::min<std::int32_t>(F, n - r));
        if (grenze < 4 || mindestens >= grenze) return 0;
        const bool breit = n - r >= F + 8;
        const unsigned char* s = ein + r;
        int best = mindestens;
        // The 4 bytes that end one past the best so far: only a candidate that agrees in
        // them, and in the first 4, can be longer.
        int ab = std::max(best - 3, 0);
        std::uint32_t ende = Wort(s + ab);
        const std::uint32_t anfang = Wort(s);
        // The last match's distance first: records and tables repeat at it, and the strings
        // inside a long match are not in the chains.
        if (letzter > 0 && letzter <= r && Wort(s - letzter) == anfang) {
            const int l = Gemeinsam(s - letzter, s, grenze, breit);
            if (l > best) {
                best = l;
                abstand = letzter;
                if (l == grenze) return best;
                ab = best - 3;
                ende = Wort(s + ab);
            }
        }
        std::int32_t p = vorige[r & (N - 1)];
        for (int proben = MaxProben; proben > 0 && r - p <= MaxAbstand; --proben) {
            const unsigned char* q = ein + p;
            if (Wort(q + ab) == ende && Wort(q) == anfang) {
                const int l = Gemeinsam(q, s, grenze, breit);
                if (l > best) {
                    best = l;
                    abstand = r - p;
                    if (l == grenze) break;
                    ab = best - 3;
                    ende = Wort(s + ab);
                }
            }
            p = vorige[p & (N - 1)];
        }
        return best > mindestens ? best : 0;
    }

    void KodiereZeichen(BitSchreiber& aus, int c) {
        // Walk from the leaf to the root; an odd node is the second child, bit 1. The same
        // walk counts the symbol while no node has to move; from the first move on, the rest
        // of the code is read from the path as it was, and the count goes on from the
        // moved node.
        std::uint64_t code = 0;
        int laenge = 0;
        int k = huff.prnt[c + T];
        if (huff.freq[R] == MAX_FREQ) {
            do {
                code |= static_cast<std::uint64_t>(k & 1) << laenge;
                ++laenge;
                k = huff.prnt[k];
            } while (k != R);
            huff.Aktualisiere(c);
        } else {
            for (;;) {
                code |= static_cast<std::uint64_t>(k & 1) << laenge;
                ++laenge;
                const unsigned f = ++huff.freq[k];
                if (f > huff.freq[k + 1]) [[unlikely]] {
                    for (int j = huff.prnt[k]; j != R; j = huff.prnt[j]) {
                        code |= static_cast<std::uint64_t>(j & 1) << laenge;
                        ++laenge;
                    }
                    huff.ZaehleAb(huff.prnt[huff.Tausche(k, f)]);
                    break;
                }
                k = huff.prnt[k];
                if (k == R) {
                    ++huff.freq[R]; // the root stays where it is
                    break;
                }
            }
        }
        // Frequencies are capped at 0x8000, which bounds the depth far below 64.
        if (laenge > 32) {
            laenge -= 32;
            aus.Schreibe(static_cast<std::uint32_t>(code >> laenge), 32);
        }
        aus.Schreibe(static_cast<std::uint32_t>(code & ((std::uint64_t{1} << laenge) - 1)), laenge);
    }

    void KodierePosition(BitSchreiber& aus, int c) {
        const int oben = c >> 6;
        const int len = Position.laenge[oben];
        aus.Schreibe((static_cast<std::uint32_t>(Position.code[oben] >> (8 - len)) << 6) |
                         static_cast<std::uint32_t>(c & 0x3F),
                     len + 6);
    }

    void Packe(std::string_view eingabe, std::string& aus) {
        BitSchreiber bits(aus);
        ein = reinterpret_cast<const unsigned char*>(eingabe.data());
        n = static_cast<std::int32_t>(eingabe.size());
        huff.Start();
        std::fill(std::begin(kopf), std::end(kopf), Leer);
        eingefuegt = 0;
        if (n == 0) {
            // The published coder sends the byte at the start of its empty look-ahead; its
            // readers read nothing for length 0, and the bytes stay the same.
            KodiereZeichen(bits, 0);
            bits.Ende();
            return;
        }
        auto match = [&](int laenge, std::int32_t abstand) {
            KodiereZeichen(bits, 255 - THRESHOLD + laenge);
            KodierePosition(bits, abstand - 1);
        };
        std::int32_t r = 0;
        std::int32_t letzter = 0;
        while (r < n) {
            EinfuegenBis(r);
            std::int32_t abstand = 0;
            int laenge = Suche(r, THRESHOLD, abstand, letzter);
            // Lazy: a longer match one byte on sends this byte as a literal.
            while (laenge > 0 && laenge < FaulGrenze && r + 1 < n) {
                EinfuegenBis(r + 1);
                std::int32_t abstand2 = 0;
                const int laenge2 = Suche(r + 1, laenge, abstand2);
                if (laenge2 == 0) break;
                KodiereZeichen(bits, ein[r]);
                ++r;
                laenge = laenge2;
                abstand = abstand2;
            }
            if (laenge == 0) {
                KodiereZeichen(bits, ein[r]);
                ++r;
                continue;
            }
            match(laenge, abstand);
            letzter = abstand;
            if (laenge > MaxEinfuegen) eingefuegt = std::max(eingefuegt, r + laenge);
            r += laenge;
        }
        bits.Ende();
    }
};

struct Entpacker {
    Huffman huff;

    int DekodiereZeichen(BitLeser& ein) {
        // Frequencies are capped at 0x8000, which keeps the tree far less deep than the
        // bits at hand (21 levels at most); the mask keeps the path in its room even so.
        std::uint64_t bits = ein.Vorschau();
        int pfad[64];
        int tiefe = 0;
        int c = huff.son[R];
        while (c < T) {
            c += static_cast<int>(bits >> 63);
            bits <<= 1;
            pfad[tiefe++ & 63] = c;
            c = huff.son[c];
        }
        ein.Weiter(tiefe);
        c -= T;
        if (huff.freq[R] == MAX_FREQ) {
            huff.Aktualisiere(c);
            return c;
        }
        // The count goes up the path just taken down, whose nodes are known without a
        // load each; from the first node that moves on, it follows the parents.
        for (int d = tiefe - 1; d >= 0; --d) {
            const int k = pfad[d & 63];
            const unsigned f = ++huff.freq[k];
            if (f > huff.freq[k + 1]) [[unlikely]] {
                huff.ZaehleAb(huff.prnt[huff.Tausche(k, f)]);
                return c;
            }
        }
        ++huff.freq[R]; // the root stays where it is
        return c;
    }

    static int DekodierePosition(BitLeser& ein) {
        const std::uint64_t bits = ein.Vorschau();
        const unsigned i = static_cast<unsigned>(bits >> 56);
        // The prefix, then the lower 6 bits verbatim.
        const int laenge = Position.dLen[i] + 6;
        ein.Weiter(laenge);
        return static_cast<int>((static_cast<unsigned>(Position.dCode[i]) << 6) |
                                (static_cast<unsigned>(bits >> (64 - laenge)) & 0x3F));
    }

    // The output itself is the window: a match copies from `abstand` bytes back. Before the
    // start the coder's ring held N-F blanks and, nearer the end of the ring, zeros.
    static unsigned char VorDemAnfang(std::ptrdiff_t x) { return x >= -(N - F) ? ' ' : 0; }

    bool Entpacke(std::string_view strom, std::uint32_t laenge, std::string& aus) {
        BitLeser ein(reinterpret_cast<const unsigned char*>(strom.data()), strom.size());
        huff.Start();
        // Grown as the data arrives: the stored length is not trusted with memory. Matches
        // may write up to 8 bytes past their end, hence the slack.
        constexpr std::size_t Rand = F + 8;
        std::size_t platz = std::min<std::size_t>(laenge, strom.size() * 48 + 64);
        aus.resize(platz + Rand);
        std::size_t anzahl = 0;
        while (anzahl < laenge) {
            if (anzahl + Rand > aus.size()) {
                platz = std::min<std::size_t>(laenge, std::max<std::size_t>(2 * platz, 4096));
                aus.resize(platz + Rand);
            }
            unsigned char* o = reinterpret_cast<unsigned char*>(aus.data());
            const int c = DekodiereZeichen(ein);
            if (c < 256) {
                o[anzahl++] = static_cast<unsigned char>(c);
            } else {
                const std::size_t abstand = static_cast<std::size_t>(DekodierePosition(ein)) + 1;
                const int j = c - 255 + THRESHOLD;
                // The coder never sends a match past the end of its input.
                if (anzahl + static_cast<std::size_t>(j) > laenge) return false;
                unsigned char* ziel = o + anzahl;
                if (abstand > anzahl) {
                    for (int k = 0; k < j; ++k) {
                        const std::ptrdiff_t x =
                            static_cast<std::ptrdiff_t>(anzahl + static_cast<std::size_t>(k)) -
                            static_cast<std::ptrdiff_t>(abstand);
                        ziel[k] = x >= 0 ? o[x] : VorDemAnfang(x);
                    }
                } else if (abstand >= 8) {
                    // Eight bytes at a time; each piece lies wholly before what it fills.
                    const unsigned char* quelle = ziel - abstand;
                    for (int k = 0; k < j; k += 8)
                        std::memcpy(ziel + k, quelle + k, 8);
                } else {
                    const unsigned char* quelle = ziel - abstand;
                    for (int k = 0; k < j; ++k)
                        ziel[k] = quelle[k];
                }
                anzahl += static_cast<std::size_t>(j);
            }
            if (ein.ZuEnde()) return false;
        }
        aus.resize(anzahl);
        return true;
    }
};

} // namespace

std::string f_LaengeAlsBytes(std::uint32_t n) {
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i) s[static_cast<std::size_t>(i)] = static_cast<char>((n >> (8 * i)) & 0xFF);
    return s;
}

std::uint32_t f_LaengeAusBytes(std::string_view bytes) {
    if (bytes.size() < 4) return 0;
    std::uint32_t n = 0;
    for (int i = 3; i >= 0; --i) n = (n << 8) | static_cast<unsigned char>(bytes[static_cast<std::size_t>(i)]);
    return n;
}

bool P_LzhTextWandeln(TLzhRichtung richtung, std::string_view eingabe, std::string& text) {
    text.clear();
    if (richtung == TLzhRichtung::Packen) {
        text = f_LaengeAlsBytes(static_cast<std::uint32_t>(eingabe.size()));
        text.reserve(4 + eingabe.size() / 2 + 64);
        auto p = std::make_unique<Packer>();
        p->Packe(eingabe, text);
        return true;
    }
    if (eingabe.size() < 4) return false;
    const std::uint32_t laenge = f_LaengeAusBytes(eingabe);
    if (laenge > MaxEntpackteLaenge) return false;
    auto e = std::make_unique<Entpacker>();
    if (!e->Entpacke(eingabe.substr(4), laenge, text)) {
        text.clear();
        return false;
    }
    return true;
}

void P_TextGepacktAnhaengen(std::string_view text, std::string& aus) {
    // Packed straight behind the marker, without copying the stream.
    aus.reserve(aus.size() + PackMarke.size() + 4 + text.size() / 2 + 64);
    aus += PackMarke;
    aus += f_LaengeAlsBytes(static_cast<std::uint32_t>(text.size()));
    auto p = std::make_unique<Packer>();
    p->Packe(text, aus);
}

std::string f_TextGepackt(std::string_view text) {
    std::string s;
    P_TextGepacktAnhaengen(text, s);
    return s;
}

std::optional<std::string> f_TextEntpackt(std::string_view text) {
    if (text.substr(0, PackMarke.size()) != PackMarke) return std::string(text);
    std::string aus;
    if (!P_LzhTextWandeln(TLzhRichtung::Entpacken, text.substr(PackMarke.size()), aus)) return std::nullopt;
    return aus;
}

}  // namespace ofenix
