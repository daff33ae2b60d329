// A fixed array indexed from a low bound, as Pascal declares array[Lo..Hi] of T.
// Indexing outside the bounds is a programming error and aborts with a message in
// every build; at() reports it by exception for data-driven indices.
#pragma once

#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace rtl {

[[noreturn]] inline void ArrayIndexFault(long index, long lo, long hi) {
    std::fprintf(stderr, "rtl::Array index %ld outside %ld..%ld\n", index, lo, hi);
    std::abort();
}

template <typename T, long Lo, long Hi>
struct Array {
    static_assert(Hi >= Lo, "empty range");
    static constexpr long Low = Lo;
    static constexpr long High = Hi;
    static constexpr std::size_t Count = static_cast<std::size_t>(Hi - Lo + 1);

    std::array<T, Count> items{};

    static constexpr bool InRange(long i) { return i >= Lo && i <= Hi; }

    T& operator[](long i) {
        if (!InRange(i)) ArrayIndexFault(i, Lo, Hi);
        return items[static_cast<std::size_t>(i - Lo)];
    }
    const T& operator[](long i) const {
        if (!InRange(i)) ArrayIndexFault(i, Lo, Hi);
        return items[static_cast<std::size_t>(i - Lo)];
    }
    T& at(long i) {
        if (!InRange(i)) throw std::out_of_range("rtl::Array index");
        return items[static_cast<std::size_t>(i - Lo)];
    }
    const T& at(long i) const {
        if (!InRange(i)) throw std::out_of_range("rtl::Array index");
        return items[static_cast<std::size_t>(i - Lo)];
    }

    T* data() { return items.data(); }
    const T* data() const { return items.data(); }
    auto begin() { return items.begin(); }
    auto end() { return items.end(); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }
    void fill(const T& v) { items.fill(v); }

    bool operator==(const Array&) const = default;
};

} // namespace rtl
