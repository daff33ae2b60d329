// Timing helpers for the bench programs: ns per call, and medians of CPU and wall time.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>
#include <vector>

namespace bench {

template <typename F>
double NsPerCall(long iterations, F&& body) {
    const auto t0 = std::chrono::steady_clock::now();
    for (long i = 0; i < iterations; ++i) body(i);
    const auto t1 = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::nano>(t1 - t0).count() / static_cast<double>(iterations);
}

inline void Report(const char* what, double value, const char* unit) {
    std::printf("%-48s %12.2f %s\n", what, value, unit);
}

// Keeps the optimiser from dropping a computed value.
template <typename T>
inline void Keep(const T& v) {
    asm volatile("" : : "g"(&v) : "memory");
}

// CPU time of the calling thread in milliseconds: what the work costs, also on a machine
// that others load.
inline double CpuMs() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Of that, the time the system spent for the thread (file creation, flushes, page faults):
// it depends on the file system's state more than on the program.
inline double SystemMs() {
    rusage r{};
    getrusage(RUSAGE_THREAD, &r);
    return static_cast<double>(r.ru_stime.tv_sec) * 1e3 + static_cast<double>(r.ru_stime.tv_usec) / 1e3;
}

inline double WallMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct TZeit {
    double Cpu = 0;  // ms
    double Wand = 0; // ms
};

// Medians of `runden` runs of the body.
template <typename F>
TZeit Median(int runden, F&& body) {
    std::vector<double> cpu, wand;
    for (int i = 0; i < runden; ++i) {
        const double c0 = CpuMs(), w0 = WallMs();
        body();
        cpu.push_back(CpuMs() - c0);
        wand.push_back(WallMs() - w0);
    }
    const auto mitte = [](std::vector<double>& v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    return {mitte(cpu), mitte(wand)};
}

} // namespace bench
