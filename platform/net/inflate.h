// Inflating one zlib stream (RFC 1950: header, deflate data, Adler-32), the form of the
// updater's packed files. The stream must reach its end mark with a matching check value;
// bytes after the end mark are ignored. The output is capped, so a small damaged or hostile
// file cannot fill the memory or the disk.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace net {

inline constexpr std::uint64_t kDefaultInflateLimit = std::uint64_t(512) << 20;

enum class InflateError {
    None,
    Damaged,   // not a zlib stream, bad data or a wrong check value
    Truncated, // the input ended before the stream did
    TooLarge,  // the output would pass the limit
    Read,      // the source file cannot be read
    Write,     // the target cannot be written
};

struct InflateResult {
    InflateError error = InflateError::None;
    std::uint64_t bytes = 0; // inflated bytes; on failure those produced before it
    explicit operator bool() const { return error == InflateError::None; }
};

// Memory to memory; out is empty after a failure.
InflateResult Inflate(std::string_view packed, std::string& out, std::uint64_t limit = kDefaultInflateLimit);

// In pieces to a consumer, which may stop the stream by answering false (then Write);
// nothing larger than one piece is held.
InflateResult InflateEach(std::string_view packed, const std::function<bool(std::string_view piece)>& each,
                          std::uint64_t limit = kDefaultInflateLimit);

// File to file (native paths; the target's folder must exist). The target is written
// through a temporary file and replaced only by a complete, checked stream; on failure it
// is as it was before.
InflateResult InflateFile(const std::string& source, const std::string& target,
                          std::uint64_t limit = kDefaultInflateLimit);

} // namespace net
