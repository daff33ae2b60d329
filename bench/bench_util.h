// Timing helper for the bench programs: runs a body repeatedly and prints ns per call.
#pragma once

#include <chrono>
#include <cstdio>

namespace bench {

template <typename F>
double NsPerCall(long iterations, F&& body) {
    const auto t0 = std::chrono::steady_clock::now();
    for (long i = 0; i < iterations; ++i) body(i);
    const auto t1 = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::nano>(t1 - t0).count() / static_cast<double>(iterations);
}

inline void Report(const char* what, double value, const char* unit) {
    std::printf("%-40s %12.2f %s\n", what, value, unit);
}

// Keeps the optimiser from dropping a computed value.
template <typename T>
inline void Keep(const T& v) {
    asm volatile("" : : "g"(&v) : "memory");
}

} // namespace bench
