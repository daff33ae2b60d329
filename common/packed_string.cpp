#include "common/packed_string.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>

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
    unsigned freq[T + 1];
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
        freq[T] = 0xFFFF; // sentinel for the search in Aktualisiere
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
        while (k > freq[++l]) {
        }
        --l;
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

// The match search keeps the published method's binary search tree, since which of several
// equally long matches is sent depends on the tree's shape, and with it the packed bytes.
// Beside the tree it keeps the nodes of each tree in their order, with the common prefix of
// each node and the one before it; most strings then find their place from the previous
// string's neighbours in a few steps along that order, and a removal finds its replacement
// at once, without walks down the tree.
struct Packer {
    Huffman huff;
    // Ring plus a copy of its first F-1 bytes at the end, plus room for the last 8-byte
    // reads of a compare.
    unsigned char text[N + F - 1 + 16];

    // The links of a node of the search tree: the string at its ring position, ordered by
    // its bytes. 16 bits wide, which keeps the whole tree in the nearest cache.
    struct Knoten {
        std::int16_t kind[2]; // 0: smaller strings, 1: greater ones
    };
    // 0..N-1 the ring positions, N the empty link, N+1..N+256 the roots per first byte.
    Knoten knoten[N + 257];
    std::int16_t dad[N + 257];
    // The order of each tree's nodes; a root counts as the smallest, NIL ends it.
    std::int16_t vor[N + 257];
    std::int16_t nach[N + 257];
    // Common prefix length of a node's string and the one before it (0 after a root).
    std::uint8_t lcpVor[N + 257];
    // The position that took a node's place with an equal string.
    std::int16_t ersetzt[N];
    // The position inserted last, when its neighbours may guide the next insertion.
    int letzte;
    int matchPosition;
    int matchLaenge;

    void InitBaum() {
        for (int i = N + 1; i <= N + 256; ++i) {
            knoten[i].kind[0] = knoten[i].kind[1] = NIL;
            nach[i] = NIL;
        }
        for (int i = 0; i < N; ++i) dad[i] = NIL;
        lcpVor[NIL] = 0; // the end of the order shares nothing
        letzte = NIL;
    }

    std::uint32_t Kinder(int p) const {
        std::uint32_t w;
        std::memcpy(&w, knoten[p].kind, 4);
        return w;
    }

    static std::uint64_t Kopf(const unsigned char* s) {
        std::uint64_t w;
        std::memcpy(&w, s + 1, 8);
        return __builtin_bswap64(w);
    }

    // Common prefix length of the strings at p and r, which agree in their first `ab`
    // bytes, and whether p's is the greater; F when they are equal. Eight bytes at a time
    // (little-endian: the lowest set bit belongs to the first byte).
    int Vergleich(int p, int r, int ab, bool& groesser) const {
        int i = ab;
        for (; i < F; i += 8) {
            std::uint64_t a, b;
            std::memcpy(&a, &text[p + i], 8);
            std::memcpy(&b, &text[r + i], 8);
            if (const std::uint64_t x = a ^ b) {
                i += std::countr_zero(x) / 8;
                break;
            }
        }
        if (i >= F) {
            groesser = false;
            return F;
        }
        groesser = text[p + i] > text[r + i];
        return i;
    }

    // The node that holds the string at position x now: x itself, or the position that
    // took its place; NIL when neither is in the tree.
    int Halter(int x) const {
        for (int n = 0; n < 4; ++n) {
            if (dad[x] != NIL) return x;
            x = ersetzt[x];
        }
        return NIL;
    }

    void Treffer(unsigned best) {
        matchLaenge = static_cast<int>(best >> NBits);
        matchPosition = static_cast<int>((N - 1) - (best & (N - 1)));
    }

    // Length and distance of a match as one number, longer before nearer: below the length
    // N minus the distance, which is 1..N-1.
    static unsigned Wertung(int laenge, int p, int r) {
        return (static_cast<unsigned>(laenge) << NBits) | static_cast<unsigned>((p - r) & (N - 1));
    }
    static constexpr unsigned KeinTreffer = (THRESHOLD << NBits) | (N - 1);

    // Inserts the string at r into the tree and, with `treffer`, finds the longest match
    // for it: among equally long matches on the search path the nearest wins.
    template <bool treffer = true>
    [[gnu::always_inline]] void Einfuegen(int r) {
        knoten[r].kind[0] = knoten[r].kind[1] = NIL;
        // The string before r went in last and is still in the tree, except at the start.
        const int vorher = letzte;
        letzte = r;
        if (vorher == ((r - 1) & (N - 1)) && EinfuegenBeiNachbarn<treffer>(r, vorher)) return;
        EinfuegenVonOben<treffer>(r);
    }

    // The published walk from the root.
    template <bool treffer>
    void EinfuegenVonOben(int r) {
        const unsigned char* key = &text[r];
        const std::uint64_t k = Kopf(key);
        int p = N + 1 + key[0];
        int q = knoten[p].kind[1];
        unsigned richtung = 1;
        unsigned best = KeinTreffer;
        // The last nodes passed on either side are r's neighbours in the order.
        int lKleiner = 0, lGroesser = 0, groesserer = NIL;
        if (q != NIL) {
            std::uint64_t kp = Kopf(&text[q]);
            std::uint32_t kinder = Kinder(q);
            for (;;) {
                p = q;
                // Both children are read before the way is known: the walk then waits for
                // one load per step, not for a load and the compare before it.
                const int k0 = static_cast<std::int16_t>(kinder);
                const int k1 = static_cast<std::int16_t>(kinder >> 16);
                const std::uint64_t kopf0 = Kopf(&text[k0]), kopf1 = Kopf(&text[k1]);
                const std::uint32_t kinder0 = Kinder(k0), kinder1 = Kinder(k1);
                int i;
                if (k != kp) [[likely]] {
                    i = 1 + std::countl_zero(k ^ kp) / 8;
                    richtung = k > kp;
                } else {
                    bool groesser;
                    i = Vergleich(p, r, 9, groesser);
                    if (i == F) {
                        Ersetzen(p, r);
                        Treffer(Wertung(F, p, r));
                        return;
                    }
                    richtung = !groesser;
                }
                if constexpr (treffer) best = std::max(best, Wertung(i, p, r));
                lKleiner = richtung ? i : lKleiner;
                lGroesser = richtung ? lGroesser : i;
                groesserer = richtung ? groesserer : p;
                q = richtung ? k1 : k0;
                if (q == NIL) break;
                kp = richtung ? kopf1 : kopf0;
                kinder = richtung ? kinder1 : kinder0;
            }
        }
        Anhaengen(r, p, richtung, richtung ? p : vor[p], lKleiner, groesserer, lGroesser);
        if constexpr (treffer) Treffer(best);
    }

    // r becomes child `richtung` of p, between kleiner and groesserer in the order.
    void Anhaengen(int r, int p, unsigned richtung, int kleiner, int lKleiner, int groesserer, int lGroesser) {
        knoten[p].kind[richtung] = r;
        dad[r] = p;
        vor[r] = kleiner;
        nach[r] = groesserer;
        nach[kleiner] = r;
        vor[groesserer] = r;
        lcpVor[r] = static_cast<std::uint8_t>(lKleiner); // 0 after a root
        lcpVor[groesserer] = static_cast<std::uint8_t>(lGroesser);
    }

    // Inserts r without walking down the tree, where the string one position earlier has a
    // neighbour in the order that shares two bytes with it: that neighbour shifted by one
    // lies near r's place in the order. r's neighbours in the order are the nodes a walk
    // would pass last, and r becomes the child of the deeper one, so the tree comes out as
    // the walk would build it. False, with nothing changed, when no such neighbour is near.
    template <bool treffer>
    [[gnu::always_inline]] bool EinfuegenBeiNachbarn(int r, int vorher) {
        constexpr int MaxSchritte = 16;
        // The neighbour with the longer common prefix has fewer nodes between its
        // successor and r. Equal strings never share the tree, so a prefix is shorter
        // than F, and the neighbour's successor shares one byte less with r and lies on
        // the same side of it, without a compare.
        const int la = lcpVor[vorher], lb = lcpVor[nach[vorher]];
        int kleiner, lKleiner, groesserer, lGroesser;
        if (la >= lb) {
            if (la < 2) return false;
            kleiner = Halter((vor[vorher] + 1) & (N - 1));
            if (kleiner == NIL) return false;
            lKleiner = la - 1;
            // Along the order towards r; the stored prefix lengths decide most steps without
            // a compare: a node sharing more with the last one than r does lies on the same side.
            int x = nach[kleiner];
            for (int n = 0;; ++n) {
                const int lx = lcpVor[x]; // 0 past the end
                if (lx > lKleiner) {
                    if (n == MaxSchritte) return false;
                    kleiner = x;
                    x = nach[x];
                    continue;
                }
                if (lx < lKleiner) {
                    groesserer = x;
                    lGroesser = lx;
                    break;
                }
                bool groesser;
                const int l = Vergleich(x, r, lx, groesser);
                if (l == F) {
                    Ersetzen(x, r);
                    Treffer(Wertung(F, x, r));
                    return true;
                }
                if (groesser) {
                    groesserer = x;
                    lGroesser = l;
                    break;
                }
                if (n == MaxSchritte) return false;
                kleiner = x;
                lKleiner = l;
                x = nach[x];
            }
        } else {
            if (lb < 2) return false;
            groesserer = Halter((nach[vorher] + 1) & (N - 1));
            if (groesserer == NIL) return false;
            lGroesser = lb - 1;
            for (int n = 0;; ++n) {
                const int x = vor[groesserer];
                const int lx = lcpVor[groesserer]; // 0 after the root: r becomes the smallest
                if (lx > lGroesser) {
                    if (n == MaxSchritte) return false;
                    groesserer = x;
                    continue;
                }
                if (lx < lGroesser) {
                    kleiner = x;
                    lKleiner = lx;
                    break;
                }
                bool groesser;
                const int l = Vergleich(x, r, lx, groesser);
                if (l == F) {
                    Ersetzen(x, r);
                    Treffer(Wertung(F, x, r));
                    return true;
                }
                if (!groesser) {
                    kleiner = x;
                    lKleiner = l;
                    break;
                }
                if (n == MaxSchritte) return false;
                groesserer = x;
                lGroesser = l;
            }
        }
        // The walk ends below the smaller neighbour when it has no greater child, else below
        // the greater one, which then has no smaller child.
        const unsigned richtung = knoten[kleiner].kind[1] == NIL;
        const int p = richtung ? kleiner : groesserer;
        if (knoten[p].kind[richtung] != NIL) return false; // cannot happen in a sound tree
        Anhaengen(r, p, richtung, kleiner, lKleiner, groesserer, lGroesser);
        if constexpr (!treffer) return true;

        // The best match among the nodes on the path: both neighbours are on it, and above
        // them the common prefix only shrinks on either side, so only the nodes as long as
        // the longer neighbour's prefix count, the nearest of them winning.
        const int lMax = std::max(lKleiner, lGroesser);
        unsigned best = KeinTreffer;
        if (lMax > THRESHOLD) {
            // p is one of the neighbours, whose prefix is known.
            const int lp = richtung ? lKleiner : lGroesser;
            if (lp == lMax) best = Wertung(lMax, p, r);
            bool linksOffen = lKleiner == lMax && (lp == lMax || !richtung);
            bool rechtsOffen = lGroesser == lMax && (lp == lMax || richtung);
            for (int y = dad[p]; y < N && (linksOffen || rechtsOffen); y = dad[y]) {
                bool groesser;
                const int ly = Vergleich(y, r, 1, groesser);
                if (ly == lMax)
                    best = std::max(best, Wertung(lMax, y, r));
                else if (groesser)
                    rechtsOffen = false;
                else
                    linksOffen = false;
            }
        }
        Treffer(best);
        return true;
    }

    // A full-length match: r takes p's place in the tree and in the order.
    void Ersetzen(int p, int r) {
        const int d = dad[p];
        dad[r] = d;
        knoten[r].kind[0] = knoten[p].kind[0];
        knoten[r].kind[1] = knoten[p].kind[1];
        dad[knoten[p].kind[0]] = r;
        dad[knoten[p].kind[1]] = r;
        knoten[d].kind[knoten[d].kind[1] == p] = r;
        dad[p] = NIL;
        ersetzt[p] = r;
        vor[r] = vor[p];
        nach[r] = nach[p];
        nach[vor[p]] = r;
        vor[nach[p]] = r;
        lcpVor[r] = lcpVor[p];
    }

    void Entfernen(int p) {
        if (dad[p] == NIL) return;
        int q;
        Knoten& kp = knoten[p];
        if (kp.kind[1] == NIL) {
            q = kp.kind[0];
        } else if (kp.kind[0] == NIL) {
            q = kp.kind[1];
        } else {
            // The greatest of the smaller strings takes p's place.
            q = vor[p];
            if (q != kp.kind[0]) {
                knoten[dad[q]].kind[1] = knoten[q].kind[0];
                dad[knoten[q].kind[0]] = dad[q];
                knoten[q].kind[0] = kp.kind[0];
                dad[kp.kind[0]] = q;
            }
            knoten[q].kind[1] = kp.kind[1];
            dad[kp.kind[1]] = q;
        }
        const int d = dad[p];
        dad[q] = d;
        knoten[d].kind[knoten[d].kind[1] == p] = q;
        dad[p] = NIL;
        const int n = nach[p];
        nach[vor[p]] = n;
        vor[n] = vor[p];
        lcpVor[n] = std::min(lcpVor[n], lcpVor[p]);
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
        const unsigned char* ein = reinterpret_cast<const unsigned char*>(eingabe.data());
        const unsigned char* const einEnde = ein + eingabe.size();
        auto naechstes = [&](int& c) {
            if (ein == einEnde) return false;
            c = *ein++;
            return true;
        };

        huff.Start();
        InitBaum();
        int s = 0;
        int r = N - F;
        std::memset(text, ' ', static_cast<std::size_t>(r));
        int len = 0;
        int c;
        while (len < F && naechstes(c)) text[r + len++] = static_cast<unsigned char>(c);
        for (int i = 1; i <= F; ++i) Einfuegen(r - i);
        Einfuegen(r);
        do {
            if (matchLaenge > len) matchLaenge = len;
            if (matchLaenge <= THRESHOLD) {
                matchLaenge = 1;
                KodiereZeichen(bits, text[r]);
            } else {
                KodiereZeichen(bits, 255 - THRESHOLD + matchLaenge);
                KodierePosition(bits, matchPosition);
            }
            const int letzteLaenge = matchLaenge;
            // The oldest string leaves, the next byte comes in, the string at r goes into
            // the tree; only the last one's match is wanted.
            auto weiter = [&]() {
                Entfernen(s);
                const unsigned char b = *ein++;
                text[s] = b;
                if (s < F - 1) text[s + N] = b;
                s = (s + 1) & (N - 1);
                r = (r + 1) & (N - 1);
            };
            int i = static_cast<int>(std::min<std::ptrdiff_t>(letzteLaenge - 1, einEnde - ein));
            for (int k = 0; k < i; ++k) {
                weiter();
                Einfuegen<false>(r);
            }
            if (i == letzteLaenge - 1 && ein != einEnde) {
                weiter();
                Einfuegen<true>(r);
                ++i;
            }
            for (; i < letzteLaenge; ++i) {
                Entfernen(s);
                s = (s + 1) & (N - 1);
                r = (r + 1) & (N - 1);
                if (--len) Einfuegen<true>(r);
            }
        } while (len > 0);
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
