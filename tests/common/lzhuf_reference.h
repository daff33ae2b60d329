// The packer and reader of packed strings as written from the format (the published method's
// plain binary search tree, a ring buffer read bit by bit on the reading side): the packer
// writes the published bytes, the reader is an independent check that our streams decode.
#pragma once

#include "common/packed_string.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace lzhuf_referenz {

constexpr int N = 4096;                     // ring buffer
constexpr int F = 60;                       // longest match
constexpr int THRESHOLD = 2;                // matches this long or shorter go out as literals
constexpr int NIL = N;                      // no node in the search tree
constexpr int N_CHAR = 256 - THRESHOLD + F; // 256 literals and the match lengths 3..60
constexpr int T = N_CHAR * 2 - 1;           // nodes of the Huffman tree
constexpr int R = T - 1;                    // its root
constexpr unsigned MAX_FREQ = 0x8000;       // root frequency that triggers a rebuild
static_assert(std::endian::native == std::endian::little,
              "the match compare reads bytes as little-endian words");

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

inline constexpr PositionsCode Position;

// The adaptive Huffman tree: nodes kept in order of frequency (sibling property), leaves
// point past T to their symbol.
struct Huffman {
    unsigned freq[T + 1];
    int prnt[T + N_CHAR];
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
            while (f < freq[l])
                --l;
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

    // Counts symbol c and restores the frequency order up to the root.
    void Aktualisiere(int c) {
        if (freq[R] == MAX_FREQ) Neuaufbau();
        c = prnt[c + T];
        do {
            const unsigned k = ++freq[c];
            int l = c + 1;
            if (k > freq[l]) {
                while (k > freq[++l]) {
                }
                --l;
                freq[c] = freq[l];
                freq[l] = k;
                const int i = son[c];
                prnt[i] = l;
                if (i < T) prnt[i + 1] = l;
                const int j = son[l];
                son[l] = i;
                prnt[j] = c;
                if (j < T) prnt[j + 1] = c;
                son[c] = j;
                c = l;
            }
            c = prnt[c];
        } while (c != 0);
    }
};

class BitSchreiber {
  public:
    explicit BitSchreiber(std::string& aus) : aus_(aus) {}

    // The lowest n bits of bits, first the highest of them (n <= 24).
    void Schreibe(std::uint32_t bits, int n) {
        puffer_ = (puffer_ << n) | bits;
        anzahl_ += n;
        while (anzahl_ >= 8) {
            anzahl_ -= 8;
            aus_.push_back(static_cast<char>(puffer_ >> anzahl_));
        }
        puffer_ &= (1u << anzahl_) - 1;
    }

    void Ende() {
        if (anzahl_ > 0) aus_.push_back(static_cast<char>(puffer_ << (8 - anzahl_)));
        anzahl_ = 0;
        puffer_ = 0;
    }

  private:
    std::string& aus_;
    std::uint32_t puffer_ = 0;
    int anzahl_ = 0;
};

class BitLeser {
  public:
    BitLeser(const unsigned char* p, std::size_t n) : p_(p), n_(n) {}

    // Past the end a read yields 0 and marks the stream as damaged: a sound stream never
    // needs more bits than it holds.
    int Bit() {
        if (verfuegbar_ == 0) {
            if (pos_ >= n_) {
                zuEnde_ = true;
                return 0;
            }
            puffer_ = p_[pos_++];
            verfuegbar_ = 8;
        }
        --verfuegbar_;
        return (puffer_ >> verfuegbar_) & 1;
    }

    unsigned Bits(int n) {
        unsigned v = 0;
        while (n-- > 0)
            v = (v << 1) | static_cast<unsigned>(Bit());
        return v;
    }

    bool ZuEnde() const { return zuEnde_; }

  private:
    const unsigned char* p_;
    std::size_t n_;
    std::size_t pos_ = 0;
    unsigned puffer_ = 0;
    int verfuegbar_ = 0;
    bool zuEnde_ = false;
};

struct Packer {
    Huffman huff;
    // Ring plus a copy of its first F-1 bytes at the end, plus room for the last 8-byte
    // compare.
    unsigned char text[N + F - 1 + 8];
    int lson[N + 1];
    int rson[N + 257]; // N+1..N+256: roots of the trees per first byte
    int dad[N + 1];
    int matchPosition;
    int matchLaenge;

    void InitBaum() {
        for (int i = N + 1; i <= N + 256; ++i)
            rson[i] = NIL;
        for (int i = 0; i < N; ++i)
            dad[i] = NIL;
    }

    // Inserts the string at r into the tree and finds the longest match for it; among
    // equally long matches the nearest wins.
    void Einfuegen(int r) {
        int cmp = 1;
        const unsigned char* key = &text[r];
        int p = N + 1 + key[0];
        rson[r] = lson[r] = NIL;
        matchLaenge = 0;
        for (;;) {
            if (cmp >= 0) {
                if (rson[p] != NIL) {
                    p = rson[p];
                } else {
                    rson[p] = r;
                    dad[r] = p;
                    return;
                }
            } else {
                if (lson[p] != NIL) {
                    p = lson[p];
                } else {
                    lson[p] = r;
                    dad[r] = p;
                    return;
                }
            }
            // First differing byte of the two strings, eight bytes at a time (little-endian:
            // the lowest set bit belongs to the first byte).
            int i = 1;
            for (; i < F; i += 8) {
                std::uint64_t a, b;
                std::memcpy(&a, key + i, 8);
                std::memcpy(&b, &text[p + i], 8);
                if (const std::uint64_t x = a ^ b) {
                    i += std::countr_zero(x) / 8;
                    break;
                }
            }
            if (i >= F)
                i = F;
            else
                cmp = static_cast<int>(key[i]) - static_cast<int>(text[p + i]);
            if (i > THRESHOLD) {
                const int abstand = ((r - p) & (N - 1)) - 1;
                if (i > matchLaenge) {
                    matchPosition = abstand;
                    matchLaenge = i;
                    if (matchLaenge >= F) break;
                } else if (i == matchLaenge && abstand < matchPosition) {
                    matchPosition = abstand;
                }
            }
        }
        // A full-length match: r takes p's place in the tree.
        dad[r] = dad[p];
        lson[r] = lson[p];
        rson[r] = rson[p];
        dad[lson[p]] = r;
        dad[rson[p]] = r;
        if (rson[dad[p]] == p)
            rson[dad[p]] = r;
        else
            lson[dad[p]] = r;
        dad[p] = NIL;
    }

    void Entfernen(int p) {
        if (dad[p] == NIL) return;
        int q;
        if (rson[p] == NIL) {
            q = lson[p];
        } else if (lson[p] == NIL) {
            q = rson[p];
        } else {
            q = lson[p];
            if (rson[q] != NIL) {
                do {
                    q = rson[q];
                } while (rson[q] != NIL);
                rson[dad[q]] = lson[q];
                dad[lson[q]] = dad[q];
                lson[q] = lson[p];
                dad[lson[p]] = q;
            }
            rson[q] = rson[p];
            dad[rson[p]] = q;
        }
        dad[q] = dad[p];
        if (rson[dad[p]] == p)
            rson[dad[p]] = q;
        else
            lson[dad[p]] = q;
        dad[p] = NIL;
    }

    void KodiereZeichen(BitSchreiber& aus, int c) {
        // Walk from the leaf to the root; an odd node is the second child, bit 1.
        std::uint64_t code = 0;
        int laenge = 0;
        int k = huff.prnt[c + T];
        do {
            code |= static_cast<std::uint64_t>(k & 1) << laenge;
            ++laenge;
            k = huff.prnt[k];
        } while (k != R);
        // Frequencies are capped at 0x8000, which bounds the depth far below 64.
        while (laenge > 16) {
            laenge -= 16;
            aus.Schreibe(static_cast<std::uint32_t>(code >> laenge) & 0xFFFF, 16);
        }
        aus.Schreibe(static_cast<std::uint32_t>(code) & ((1u << laenge) - 1), laenge);
        huff.Aktualisiere(c);
    }

    void KodierePosition(BitSchreiber& aus, int c) {
        const int oben = c >> 6;
        const int len = Position.laenge[oben];
        aus.Schreibe(static_cast<std::uint32_t>(Position.code[oben] >> (8 - len)), len);
        aus.Schreibe(static_cast<std::uint32_t>(c & 0x3F), 6);
    }

    void Packe(std::string_view eingabe, std::string& aus) {
        BitSchreiber bits(aus);
        std::size_t lesePos = 0;
        auto naechstes = [&](int& c) {
            if (lesePos >= eingabe.size()) return false;
            c = static_cast<unsigned char>(eingabe[lesePos++]);
            return true;
        };

        huff.Start();
        InitBaum();
        int s = 0;
        int r = N - F;
        std::memset(text, ' ', static_cast<std::size_t>(r));
        int len = 0;
        int c;
        while (len < F && naechstes(c))
            text[r + len++] = static_cast<unsigned char>(c);
        for (int i = 1; i <= F; ++i)
            Einfuegen(r - i);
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
            int i = 0;
            for (; i < letzteLaenge && naechstes(c); ++i) {
                Entfernen(s);
                text[s] = static_cast<unsigned char>(c);
                if (s < F - 1) text[s + N] = static_cast<unsigned char>(c);
                s = (s + 1) & (N - 1);
                r = (r + 1) & (N - 1);
                Einfuegen(r);
            }
            while (i++ < letzteLaenge) {
                Entfernen(s);
                s = (s + 1) & (N - 1);
                r = (r + 1) & (N - 1);
                if (--len) Einfuegen(r);
            }
        } while (len > 0);
        bits.Ende();
    }
};

struct Entpacker {
    Huffman huff;
    unsigned char text[N];

    int DekodiereZeichen(BitLeser& ein) {
        int c = huff.son[R];
        while (c < T) {
            c += ein.Bit();
            c = huff.son[c];
        }
        c -= T;
        huff.Aktualisiere(c);
        return c;
    }

    static int DekodierePosition(BitLeser& ein) {
        unsigned i = ein.Bits(8);
        const unsigned c = static_cast<unsigned>(Position.dCode[i]) << 6;
        // The first 8 bits held the prefix and the start of the lower 6 bits.
        int rest = Position.dLen[i] - 2;
        while (rest-- > 0)
            i = (i << 1) | static_cast<unsigned>(ein.Bit());
        return static_cast<int>(c | (i & 0x3F));
    }

    bool Entpacke(std::string_view strom, std::uint32_t laenge, std::string& aus) {
        BitLeser ein(reinterpret_cast<const unsigned char*>(strom.data()), strom.size());
        huff.Start();
        std::memset(text, ' ', N - F);
        int r = N - F;
        // A reservation only: the stored length is not trusted with memory.
        aus.reserve(std::min<std::size_t>(laenge, strom.size() * 48 + 64));
        std::size_t anzahl = 0;
        while (anzahl < laenge) {
            const int c = DekodiereZeichen(ein);
            if (c < 256) {
                aus.push_back(static_cast<char>(c));
                text[r] = static_cast<unsigned char>(c);
                r = (r + 1) & (N - 1);
                ++anzahl;
            } else {
                const int i = (r - DekodierePosition(ein) - 1) & (N - 1);
                const int j = c - 255 + THRESHOLD;
                // The coder never sends a match past the end of its input.
                if (anzahl + static_cast<std::size_t>(j) > laenge) return false;
                for (int k = 0; k < j; ++k) {
                    const unsigned char b = text[(i + k) & (N - 1)];
                    aus.push_back(static_cast<char>(b));
                    text[r] = b;
                    r = (r + 1) & (N - 1);
                }
                anzahl += static_cast<std::size_t>(j);
            }
            if (ein.ZuEnde()) return false;
        }
        return true;
    }
};

inline std::string Gepackt(std::string_view eingabe) {
    std::string s(ofenix::PackMarke);
    s += ofenix::f_LaengeAlsBytes(static_cast<std::uint32_t>(eingabe.size()));
    auto p = std::make_unique<Packer>();
    p->Packe(eingabe, s);
    return s;
}

// Nothing when damaged; unmarked text unchanged.
inline std::optional<std::string> Entpackt(std::string_view text) {
    if (text.substr(0, ofenix::PackMarke.size()) != ofenix::PackMarke) return std::string(text);
    const std::string_view strom = text.substr(ofenix::PackMarke.size());
    if (strom.size() < 4) return std::nullopt;
    const std::uint32_t laenge = ofenix::f_LaengeAusBytes(strom);
    if (laenge > ofenix::MaxEntpackteLaenge) return std::nullopt;
    auto e = std::make_unique<Entpacker>();
    std::string aus;
    if (!e->Entpacke(strom.substr(4), laenge, aus)) return std::nullopt;
    return aus;
}

} // namespace lzhuf_referenz
