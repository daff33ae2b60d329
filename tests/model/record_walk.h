// Test helpers that walk a record through its field table: fill every value with a distinct
// non-default value, compare two records leaf by leaf, treat a record as reading it back
// would, count a struct's members.
#pragma once

#include "model/record_fields.h"

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace modeltest {

using namespace ofenix;

// Fills every leaf; `k` runs on so that no two leaves get the same value.
inline void Fuelle(const TTypInfo& typ, void* ort, std::int32_t& k) {
    switch (typ.Art) {
    case TTypArt::Wert: {
        ++k;
        const std::string text =
            "t" + std::to_string(k) + "\xE4|" + std::string(static_cast<std::size_t>(k % 5), 'x');
        switch (typ.Tag) {
        case TWertTag::TR: {
            auto& r = *static_cast<TRealWert*>(ort);
            r = {'R', k, k + 0.25, static_cast<std::uint8_t>(k % 40), static_cast<std::uint8_t>(1 + k % 3)};
            break;
        }
        case TWertTag::TA: *static_cast<TAuswahl*>(ort) = {'A', k, -k, text}; break;
        case TWertTag::TC: *static_cast<TCheckWert*>(ort) = {'C', k, 1 + k % 2}; break;
        case TWertTag::TS: *static_cast<TString*>(ort) = {'S', k, text}; break;
        case TWertTag::TE: *static_cast<TE2BVar*>(ort) = {'E', k, text}; break;
        case TWertTag::TM: *static_cast<TNotiz*>(ort) = {'M', k, text + "\r\nZeile 2"}; break;
        case TWertTag::IN: *static_cast<std::int32_t*>(ort) = k * 3; break;
        }
        return;
    }
    case TTypArt::Record:
        for (const TFeld& f : typ.Record().Felder) Fuelle(*f.Typ, f.Ort(ort), k);
        return;
    case TTypArt::Array: {
        const std::int32_t lo2 = typ.Dims == 2 ? typ.Lo2 : 0, hi2 = typ.Dims == 2 ? typ.Hi2 : 0;
        for (std::int32_t i = typ.Lo1; i <= typ.Hi1; ++i)
            for (std::int32_t j = lo2; j <= hi2; ++j) Fuelle(*typ.Element, typ.ElementOrt(ort, i, j), k);
        return;
    }
    }
}

template <class R>
void Fuelle(R& r, std::int32_t start) {
    Fuelle(TypOf<R>::Info, &r, start);
}

// Path of the first leaf that differs, empty when none does.
inline std::string ErsterUnterschied(const TTypInfo& typ, const void* a, const void* b,
                                     const std::string& pfad) {
    auto* x = const_cast<void*>(a);
    auto* y = const_cast<void*>(b);
    switch (typ.Art) {
    case TTypArt::Wert: {
        bool gleich = false;
        switch (typ.Tag) {
        case TWertTag::TR: {
            const auto &r = *static_cast<const TRealWert*>(a), &s = *static_cast<const TRealWert*>(b);
            gleich = r.Art == s.Art && r.Status == s.Status && r.Gruppe == s.Gruppe &&
                     r.Einheit == s.Einheit &&
                     std::bit_cast<std::uint64_t>(r.Wert) == std::bit_cast<std::uint64_t>(s.Wert);
            break;
        }
        case TWertTag::TA: {
            const auto &r = *static_cast<const TAuswahl*>(a), &s = *static_cast<const TAuswahl*>(b);
            gleich = r.Art == s.Art && r.Status == s.Status && r.Nr == s.Nr && r.Text == s.Text;
            break;
        }
        case TWertTag::TC: {
            const auto &r = *static_cast<const TCheckWert*>(a), &s = *static_cast<const TCheckWert*>(b);
            gleich = r.Art == s.Art && r.Status == s.Status && r.Wert == s.Wert;
            break;
        }
        case TWertTag::TS: {
            const auto &r = *static_cast<const TString*>(a), &s = *static_cast<const TString*>(b);
            gleich = r.Art == s.Art && r.Status == s.Status && r.Text == s.Text;
            break;
        }
        case TWertTag::TE: {
            const auto &r = *static_cast<const TE2BVar*>(a), &s = *static_cast<const TE2BVar*>(b);
            gleich = r.Art == s.Art && r.Status == s.Status && r.Text == s.Text;
            break;
        }
        case TWertTag::TM: {
            const auto &r = *static_cast<const TNotiz*>(a), &s = *static_cast<const TNotiz*>(b);
            gleich = r.Art == s.Art && r.Status == s.Status && r.Text == s.Text;
            break;
        }
        case TWertTag::IN:
            gleich = *static_cast<const std::int32_t*>(a) == *static_cast<const std::int32_t*>(b);
            break;
        }
        return gleich ? std::string() : pfad;
    }
    case TTypArt::Record:
        for (const TFeld& f : typ.Record().Felder) {
            auto u = ErsterUnterschied(*f.Typ, f.Ort(x), f.Ort(y), pfad + "." + std::string(f.Name));
            if (!u.empty()) return u;
        }
        return {};
    case TTypArt::Array: {
        const std::int32_t lo2 = typ.Dims == 2 ? typ.Lo2 : 0, hi2 = typ.Dims == 2 ? typ.Hi2 : 0;
        for (std::int32_t i = typ.Lo1; i <= typ.Hi1; ++i)
            for (std::int32_t j = lo2; j <= hi2; ++j) {
                std::string p = pfad + "[" + std::to_string(i);
                p += (typ.Dims == 2 ? "," + std::to_string(j) : std::string()) + "]";
                auto u = ErsterUnterschied(*typ.Element, typ.ElementOrt(x, i, j), typ.ElementOrt(y, i, j), p);
                if (!u.empty()) return u;
            }
        return {};
    }
    }
    return pfad;
}

template <class R>
std::string ErsterUnterschied(const R& a, const R& b) {
    return ErsterUnterschied(TypOf<R>::Info, &a, &b, std::string(TypOf<R>::Info.Record().Name));
}

// Applies to every leaf what reading a stored record makes of it, as the format defines:
// the kind letter is not stored but set by the reader (a selection always becomes 'A'), a
// display unit outside 1..3 reads as unit 1 and a signalling NaN as 0. A record written and
// read back must equal the original treated so.
inline void P_WieGelesen(const TTypInfo& typ, void* ort) {
    switch (typ.Art) {
    case TTypArt::Wert:
        switch (typ.Tag) {
        case TWertTag::TR: {
            auto& r = *static_cast<TRealWert*>(ort);
            r.Art = 'R';
            if (r.Einheit == 0 || r.Einheit > 3) r.Einheit = 1;
            const auto bits = std::bit_cast<std::uint64_t>(r.Wert);
            if ((bits & 0x7FF0000000000000ULL) == 0x7FF0000000000000ULL &&
                (bits & 0x000FFFFFFFFFFFFFULL) != 0 && (bits & 0x0008000000000000ULL) == 0)
                r.Wert = 0;
            break;
        }
        case TWertTag::TA:
            static_cast<TAuswahl*>(ort)->Art = 'A';
            break;
        case TWertTag::TC:
            static_cast<TCheckWert*>(ort)->Art = 'C';
            break;
        case TWertTag::TS:
            static_cast<TString*>(ort)->Art = 'S';
            break;
        case TWertTag::TE:
            static_cast<TE2BVar*>(ort)->Art = 'E';
            break;
        case TWertTag::TM:
            static_cast<TNotiz*>(ort)->Art = 'M';
            break;
        case TWertTag::IN:
            break;
        }
        return;
    case TTypArt::Record:
        for (const TFeld& f : typ.Record().Felder)
            P_WieGelesen(*f.Typ, f.Ort(ort));
        return;
    case TTypArt::Array: {
        const std::int32_t lo2 = typ.Dims == 2 ? typ.Lo2 : 0, hi2 = typ.Dims == 2 ? typ.Hi2 : 0;
        for (std::int32_t i = typ.Lo1; i <= typ.Hi1; ++i)
            for (std::int32_t j = lo2; j <= hi2; ++j)
                P_WieGelesen(*typ.Element, typ.ElementOrt(ort, i, j));
        return;
    }
    }
}

template <class R> void P_WieGelesen(R& r) {
    P_WieGelesen(TypOf<R>::Info, &r);
}

// Number of members of an aggregate: the most initialisers it accepts.
struct Beliebig {
    template <class T>
    operator T() const;
};
template <class R, class... A>
constexpr std::size_t MitgliederAnzahl() {
    if constexpr (requires { R{A{}..., Beliebig{}}; })
        return MitgliederAnzahl<R, A..., Beliebig>();
    else
        return sizeof...(A);
}

// The child items of an item's payload (from byte `ab` of the item).
inline std::vector<std::string_view> Kinder(std::string_view item, std::size_t ab = 4) {
    std::vector<std::string_view> out;
    while (ab + 4 <= item.size()) {
        const auto len = static_cast<std::uint32_t>(f_BytesAlsInt(item.substr(ab, 4)));
        if (len < 4 || len > item.size() - ab) break;
        out.push_back(item.substr(ab, len));
        ab += len;
    }
    return out;
}

} // namespace modeltest
