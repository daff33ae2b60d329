// The updater's packed files: one zlib stream, checked and capped.
#include "fuzz/fuzz_support.h"
#include "platform/net/inflate.h"

#include <zlib.h>

// Unpacks the input with net::Inflate under a size cap, then again with zlib, and compares the two
// results. A refused input must leave the output empty.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view in = fuzz::Bytes(data, size);
    std::string out;
    constexpr std::uint64_t kLimit = 1 << 20;
    const net::InflateResult r = net::Inflate(in, out, kLimit);
    if (!r) {
        FUZZ_CHECK(out.empty());
        return 0;
    }
    FUZZ_CHECK(out.size() <= kLimit && r.bytes == out.size());
    // zlib itself agrees on the content.
    std::string check(out.size() + 1, '\0');
    // Goes in as the buffer's room, one byte above out, and comes back as the length written, so a
    // longer zlib result cannot match.
    uLongf n = static_cast<uLongf>(check.size());
    uLong used = static_cast<uLong>(in.size());
    FUZZ_CHECK(uncompress2(reinterpret_cast<Bytef*>(check.data()), &n, reinterpret_cast<const Bytef*>(in.data()),
                           &used) == Z_OK);
    FUZZ_CHECK(std::string_view(check.data(), n) == out);
    return 0;
}
