/*
 * Inflates a zlib stream held in memory into a string, a callback or a file. The entry points
 * differ in the sink they pass to one loop, which borrows a window from the sink, lets zlib fill
 * it and commits the bytes really produced. Window and Commit must alternate, since a sink
 * remembers or reuses the window it lent last.
 */
#include "platform/net/inflate.h"

#include "platform/rtl/files.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

namespace net {

namespace {

constexpr std::size_t kPiece = 256 * 1024;
// zlib counts in unsigned int; larger input goes in parts.
constexpr std::size_t kMaxFeed = std::size_t(1) << 30;

// The output goes to a window the sink lends: the memory sink lends the end of the result
// itself, so nothing is copied twice.
class MemorySink {
  public:
    explicit MemorySink(std::string& out) : out_(out) {}
    // used_ keeps the old end of the string, so that Commit can cut off the part of the window
    // zlib left unfilled. The pointer holds only until the next resize.
    char* Window(std::size_t size) {
        used_ = out_.size();
        out_.resize(used_ + size);
        return out_.data() + used_;
    }
    bool Commit(std::size_t n) {
        out_.resize(used_ + n);
        return true;
    }

  private:
    std::string& out_;
    std::size_t used_ = 0;
};

class FileSink {
  public:
    // One buffer serves the whole stream: Run asks for at most kPiece bytes, which is why Window
    // ignores the size.
    explicit FileSink(rtl::SafeFileWriter& file) : file_(file), buffer_(kPiece, '\0') {}
    char* Window(std::size_t) { return buffer_.data(); }
    bool Commit(std::size_t n) { return n == 0 || file_.Write(std::string_view(buffer_.data(), n)); }

  private:
    rtl::SafeFileWriter& file_;
    std::string buffer_;
};

class EachSink {
  public:
    explicit EachSink(const std::function<bool(std::string_view)>& each) : each_(each), buffer_(kPiece, '\0') {}
    char* Window(std::size_t) { return buffer_.data(); }
    // The view points into the buffer that the next turn overwrites, so the consumer must copy
    // what it wants to keep.
    bool Commit(std::size_t n) { return n == 0 || each_(std::string_view(buffer_.data(), n)); }

  private:
    const std::function<bool(std::string_view)>& each_;
    std::string buffer_;
};

template <class Sink> InflateResult Run(std::string_view packed, Sink& sink, std::uint64_t limit) {
    InflateResult result;
    z_stream z{};
    if (inflateInit(&z) != Z_OK) {
        result.error = InflateError::Damaged;
        return result;
    }
    std::size_t fed = 0;
    for (;;) {
        if (z.avail_in == 0 && fed < packed.size()) {
            const std::size_t n = std::min(packed.size() - fed, kMaxFeed);
            z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data() + fed));
            z.avail_in = static_cast<uInt>(n);
            fed += n;
        }
        // One byte more than the limit allows shows that the limit is passed.
        const std::uint64_t room = limit - std::min(limit, result.bytes);
        // With a limit of 10 and nothing produced yet, want is 11: a stream of 10 bytes fits, an
        // eleventh byte passes the limit. At room 0 the spare byte still lets zlib read on to the
        // end mark.
        const std::size_t want = room >= kPiece ? kPiece : static_cast<std::size_t>(room) + 1;
        z.next_out = reinterpret_cast<Bytef*>(sink.Window(want));
        z.avail_out = static_cast<uInt>(want);
        const int rc = inflate(&z, Z_NO_FLUSH);
        const std::size_t produced = want - z.avail_out;
        result.bytes += produced;
        if (!sink.Commit(produced)) {
            result.error = InflateError::Write;
            break;
        }
        if (result.bytes > limit) {
            result.error = InflateError::TooLarge;
            break;
        }
        if (rc == Z_STREAM_END) break;
        if (rc == Z_OK) continue;
        // Z_BUF_ERROR means that zlib could make no progress; with all input used up, the end mark
        // can no longer come.
        if (rc == Z_BUF_ERROR && z.avail_in == 0 && fed == packed.size()) {
            result.error = InflateError::Truncated;
            break;
        }
        if (rc == Z_BUF_ERROR) continue;
        result.error = InflateError::Damaged; // Z_DATA_ERROR, Z_NEED_DICT, Z_MEM_ERROR
        break;
    }
    inflateEnd(&z);
    return result;
}

} // namespace

InflateResult Inflate(std::string_view packed, std::string& out, std::uint64_t limit) {
    out.clear();
    MemorySink sink(out);
    InflateResult r = Run(packed, sink, limit);
    if (!r) std::string().swap(out);
    return r;
}

InflateResult InflateEach(std::string_view packed, const std::function<bool(std::string_view)>& each,
                          std::uint64_t limit) {
    EachSink sink(each);
    return Run(packed, sink, limit);
}

InflateResult InflateFile(const std::string& source, const std::string& target, std::uint64_t limit) {
    InflateResult r;
    std::string packed;
    if (!rtl::ReadFileBytes(source, packed)) {
        r.error = InflateError::Read;
        return r;
    }
    rtl::SafeFileWriter file(target);
    if (!file.Ok()) {
        r.error = InflateError::Write;
        return r;
    }
    FileSink sink(file);
    r = Run(packed, sink, limit);
    // Commit replaces the target, so it runs only after Run has seen the end mark and a matching
    // check value.
    if (r && !file.Commit()) r.error = InflateError::Write;
    return r;
}

} // namespace net
