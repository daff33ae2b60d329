// Field tables of the stored records and the generic writers and readers built on them.
//
// Every stored record type declares its fields once, right after the struct:
//
//     OFENIX_RECORD(TSchichtE,
//                   OFENIX_FELD(Mat),
//                   OFENIX_FELD(Dicke),
//                   OFENIX_FELD(Wlz))
//
// The stored name is the member's name; the stored type follows from the member's type:
// a value record (its tag), std::int32_t (IN), another declared record (*R), or an
// rtl::Array of either (*A with the array's bounds; an rtl::Array of rtl::Array is one
// two-dimensional array whose second index runs fastest). The schema writer, the value
// writer and the reader all walk that one table.
#pragma once

#include "model/record_codec.h"
#include "model/value_records.h"
#include "platform/rtl/array.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace ofenix {

struct TRecordInfo;

enum class TTypArt : std::uint8_t { Wert, Record, Array };

// How one stored type is laid out in memory.
struct TTypInfo {
    TTypArt Art = TTypArt::Wert;
    TWertTag Tag = TWertTag::TR;              // Wert
    const TRecordInfo& (*Record)() = nullptr; // Record
    int Dims = 0;                             // Array: 1 or 2
    std::int32_t Lo1 = 0, Hi1 = 0, Lo2 = 0, Hi2 = 0;
    const TTypInfo* Element = nullptr;
    // Element [i] (one dimension) or [i][j]; the indices are within the bounds.
    void* (*ElementOrt)(void* feld, std::int32_t i, std::int32_t j) = nullptr;

    bool ImBereich(std::int64_t i, std::int64_t j) const {
        return i >= Lo1 && i <= Hi1 && (Dims < 2 || (j >= Lo2 && j <= Hi2));
    }
};

struct TFeld {
    std::string_view Name; // stored name, exactly as written
    const TTypInfo* Typ = nullptr;
    void* (*Ort)(void* record) = nullptr;
};

struct TRecordInfo {
    std::string_view Name;
    std::span<const TFeld> Felder;
};

namespace detail {

template <class T>
inline constexpr bool IstArray = false;
template <class T, long Lo, long Hi>
inline constexpr bool IstArray<rtl::Array<T, Lo, Hi>> = true;

template <class R>
const TRecordInfo& InfoVon() {
    return RecordInfoOf(static_cast<const R*>(nullptr));
}

template <class A>
void* ElementOrt1(void* feld, std::int32_t i, std::int32_t) {
    return &static_cast<A*>(feld)->items[static_cast<std::size_t>(i - A::Low)];
}

template <class A>
void* ElementOrt2(void* feld, std::int32_t i, std::int32_t j) {
    auto& zeile = static_cast<A*>(feld)->items[static_cast<std::size_t>(i - A::Low)];
    using Zeile = std::remove_reference_t<decltype(zeile)>;
    return &zeile.items[static_cast<std::size_t>(j - Zeile::Low)];
}

template <auto M>
struct Mitglied;
template <class R, class T, T R::*M>
struct Mitglied<M> {
    using Record = R;
    using Typ = T;
    static void* Ort(void* r) { return &(static_cast<R*>(r)->*M); }
};

} // namespace detail

// The type descriptor of T. Anything that is not a value record, an int32 or an array is
// a declared record.
template <class T>
struct TypOf {
    static constexpr TTypInfo Info{TTypArt::Record, TWertTag::TR, &detail::InfoVon<T>};
};
template <>
struct TypOf<TRealWert> {
    static constexpr TTypInfo Info{TTypArt::Wert, TWertTag::TR};
};
template <>
struct TypOf<TAuswahl> {
    static constexpr TTypInfo Info{TTypArt::Wert, TWertTag::TA};
};
template <>
struct TypOf<TCheckWert> {
    static constexpr TTypInfo Info{TTypArt::Wert, TWertTag::TC};
};
template <>
struct TypOf<TString> {
    static constexpr TTypInfo Info{TTypArt::Wert, TWertTag::TS};
};
template <>
struct TypOf<TE2BVar> {
    static constexpr TTypInfo Info{TTypArt::Wert, TWertTag::TE};
};
template <>
struct TypOf<TNotiz> {
    static constexpr TTypInfo Info{TTypArt::Wert, TWertTag::TM};
};
template <>
struct TypOf<std::int32_t> {
    static constexpr TTypInfo Info{TTypArt::Wert, TWertTag::IN};
};
template <class T, long Lo, long Hi>
struct TypOf<rtl::Array<T, Lo, Hi>> {
    static_assert(!detail::IstArray<T>);
    static constexpr TTypInfo Info{TTypArt::Array, TWertTag::TR, nullptr, 1, Lo, Hi, 0, 0,
                                   &TypOf<T>::Info, &detail::ElementOrt1<rtl::Array<T, Lo, Hi>>};
};
template <class T, long Lo2, long Hi2, long Lo, long Hi>
struct TypOf<rtl::Array<rtl::Array<T, Lo2, Hi2>, Lo, Hi>> {
    static_assert(!detail::IstArray<T>, "arrays have at most two dimensions");
    static constexpr TTypInfo Info{TTypArt::Array, TWertTag::TR, nullptr, 2, Lo, Hi, Lo2, Hi2,
                                   &TypOf<T>::Info,
                                   &detail::ElementOrt2<rtl::Array<rtl::Array<T, Lo2, Hi2>, Lo, Hi>>};
};

// One table entry: member M of its record, stored under `name`.
template <auto M>
constexpr TFeld Feld(std::string_view name) {
    using G = detail::Mitglied<M>;
    return TFeld{name, &TypOf<typename G::Typ>::Info, &G::Ort};
}

// Untyped core of the codec.
namespace codec {
// The type item of a type (for a record: its schema item), appended to `out`.
void SchreibeTyp(std::string& out, const TTypInfo& typ);
// The value item of the object at `wert`, appended to `out`.
void SchreibeWerte(std::string& out, const TTypInfo& typ, const void* wert);
// Reads a record from its schema item and value item. False when the stored record is
// damaged (an item reaching past its enclosing item, a field count the schema does not
// hold, ...) or is no record; the target is then left as it was. Without a target the
// record is only checked. `geprueft`: the same bytes were checked before, and the values are
// decoded without walking them a second time to check.
bool LeseRecord(const TTypInfo& typ, void* ziel, std::string_view schema, std::string_view werte,
                bool geprueft = false);
// Reads a stored record (schema item immediately followed by value item).
bool LeseDaten(const TTypInfo& typ, void* ziel, std::string_view daten, bool geprueft = false);
} // namespace codec

// The schema item of R: the same every time, built once.
template <class R>
const std::string& f_Schema() {
    static const std::string schema = [] {
        std::string s;
        codec::SchreibeTyp(s, TypOf<R>::Info);
        return s;
    }();
    return schema;
}

namespace detail {
// Size of the last value item of R, to reserve the next one in one go.
template <class R>
inline std::atomic<std::size_t> WerteGroesse{0};
} // namespace detail

// The value item of one record; every array element is written, used or not.
template <class R>
std::string f_Werte(const R& r) {
    std::string out;
    out.reserve(detail::WerteGroesse<R>.load(std::memory_order_relaxed));
    codec::SchreibeWerte(out, TypOf<R>::Info, &r);
    detail::WerteGroesse<R>.store(out.size(), std::memory_order_relaxed);
    return out;
}

// The stored form of a record: schema item, then value item.
template <class R>
std::string f_Daten(const R& r) {
    const std::string& schema = f_Schema<R>();
    std::string out;
    out.reserve(schema.size() + detail::WerteGroesse<R>.load(std::memory_order_relaxed));
    out = schema;
    codec::SchreibeWerte(out, TypOf<R>::Info, &r);
    detail::WerteGroesse<R>.store(out.size() - schema.size(), std::memory_order_relaxed);
    return out;
}

// Fills `r` from a schema item and a value item: stored fields are matched by name without
// regard to case, unknown ones skipped, missing ones keep their contents. False (and `r`
// unchanged) for a damaged record.
template <class R>
bool f_Lesen(R& r, std::string_view schema, std::string_view werte) {
    return codec::LeseRecord(TypOf<R>::Info, &r, schema, werte);
}

// Fills `r` from its stored form; false (and `r` unchanged) when it is damaged.
template <class R>
bool f_AusDaten(R& r, std::string_view daten) {
    return codec::LeseDaten(TypOf<R>::Info, &r, daten);
}

// The stored form of an R would be read without damage.
template <class R>
bool f_DatenLesbar(std::string_view daten) {
    return codec::LeseDaten(TypOf<R>::Info, nullptr, daten);
}

} // namespace ofenix

// A field stored under its member's name.
#define OFENIX_FELD(M) ::ofenix::Feld<&Rec::M>(#M)

// The field table of record R in stored order, and its named schema and value writers
// (f_SchemaTSchichtE, f_WerteTSchichtE ...).
#define OFENIX_RECORD(R, ...)                                                                                \
    inline const ::ofenix::TRecordInfo& RecordInfoOf(const R*) {                                             \
        using Rec = R;                                                                                       \
        static constexpr ::ofenix::TFeld felder[] = {__VA_ARGS__};                                           \
        static constexpr ::ofenix::TRecordInfo info{#R, felder};                                             \
        return info;                                                                                         \
    }                                                                                                        \
    inline const std::string& f_Schema##R() { return ::ofenix::f_Schema<R>(); }                              \
    inline std::string f_Werte##R(const R& r) { return ::ofenix::f_Werte(r); }
