// Inflate throughput of an update file: memory to memory and file to file, on about 32 MB of
// program-like data (repeating text and noise) packed by zlib at its best level.
#include "platform/net/inflate.h"
#include "platform/rtl/files.h"

#include "bench/bench_util.h"

#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

namespace {

// Builds the text piece by piece: about one time in three 16 random bytes, otherwise a word
// followed by one byte from 0 to 31. The fixed seed and the plain use of the generator's numbers,
// without library distributions, give the same data on every run, so the figures stay comparable.
std::string ProgramLike(std::size_t size) {
    std::mt19937 rng(4711);
    const char* words[] = {"Abgasanlage", "Verbindungsstueck", "Edelstahl", "Querschnitt", "Waermeerzeuger"};
    std::string s;
    s.reserve(size);
    while (s.size() < size) {
        if (rng() % 3 == 0) {
            for (int i = 0; i < 16; ++i)
                s.push_back(static_cast<char>(rng()));
        } else {
            s += words[rng() % 5];
            s.push_back(static_cast<char>(rng() % 32));
        }
    }
    // The last piece can run past the wanted size; started one byte short, a noise piece ends 15
    // bytes over. This cuts the excess off.
    s.resize(size);
    return s;
}

} // namespace

int main() {
    const std::string data = ProgramLike(32u << 20);
    // The worst-case size for zlib, used to allocate the buffer. compress2 reads packedSize as the
    // room available and overwrites it with the length really produced, which the later resize
    // needs.
    uLongf packedSize = compressBound(static_cast<uLong>(data.size()));
    std::string packed(packedSize, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
              reinterpret_cast<const Bytef*>(data.data()), static_cast<uLong>(data.size()),
              Z_BEST_COMPRESSION);
    packed.resize(packedSize);
    std::printf("%zu bytes packed to %zu\n", data.size(), packed.size());

    const double mb = static_cast<double>(data.size()) / (1024.0 * 1024.0);
    // Kept outside the timed body because the exit code depends on what the last round left in it.
    std::string out;
    const int rounds = 5;
    const double memNs = bench::NsPerCall(rounds, [&](long) {
        net::Inflate(packed, out);
        bench::Keep(out);
    });
    // Nanoseconds become seconds before dividing: 32 MB in 100,000,000 ns, or 0.1 s, reports 320
    // MB/s.
    bench::Report("inflate memory to memory", mb / (memNs * 1e-9), "MB/s");

    const std::string dir = (std::filesystem::temp_directory_path() / "mivo-bench-inflate").string();
    rtl::ForceDirectories(dir);
    // Written once before timing starts, so the file figure does not include creating the packed
    // input.
    rtl::SafeWriteFile(dir + "/packed", packed);
    const double fileNs =
        bench::NsPerCall(rounds, [&](long) { net::InflateFile(dir + "/packed", dir + "/out"); });
    bench::Report("inflate file to file (with fsync)", mb / (fileNs * 1e-9), "MB/s");
    std::filesystem::remove_all(dir);
    // The exit code is 1 if the last memory round did not restore the data byte for byte.
    return out == data ? 0 : 1;
}
