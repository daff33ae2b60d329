/*
 * Proves the two forms of zlib decompression, one between strings and one between files, against
 * streams packed here with zlib itself. Pack and Mixed supply the input; the in-memory tests cover
 * round trips, broken streams and the output limit. The file tests use a fixture that gives each
 * test its own folder, so they can count what is left in it. What ties both forms together is the
 * promise under failure: the string comes back empty, while a target file keeps its old content.
 */
#include "platform/net/inflate.h"
#include "platform/rtl/files.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

using namespace net;

namespace {

// A zlib stream as the update server delivers it, made by zlib's own deflate.
std::string Pack(const std::string& data, int level = Z_BEST_COMPRESSION) {
    // compress2 uses size both ways: it enters as the room in the buffer and comes back as the
    // length written. compressBound is the worst case, so the buffer holds even data that does not
    // shrink, and the resize below cuts off the unused zeros.
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    std::string out(size, '\0');
    EXPECT_EQ(compress2(reinterpret_cast<Bytef*>(out.data()), &size,
                        reinterpret_cast<const Bytef*>(data.data()), static_cast<uLong>(data.size()), level),
              Z_OK);
    out.resize(size);
    return out;
}

// The seed is fixed, so each run gets the same bytes and the damaged offsets in the tests below
// hit the same places every time.
std::string Mixed(std::size_t n) {
    std::string s;
    s.reserve(n);
    unsigned x = 7;
    while (s.size() < n) {
        // Unsigned arithmetic wraps, which the generator relies on. Its low bits repeat after
        // short cycles, so the choice uses bit 16 and the noise the top byte.
        x = x * 1103515245u + 12345u;
        // Half text that repeats, half noise: some matches, some literals.
        if ((x >> 16) & 1)
            s += "Abgasanlage DN 150;";
        else
            s += static_cast<char>(x >> 24);
    }
    // The phrase has 19 characters, so the loop can overshoot by up to 18; the cut makes the
    // length exactly n.
    s.resize(n);
    return s;
}

TEST(NetInflate, RoundTripsInMemory) {
    // Explicit lengths keep zero bytes that a plain literal would end at. The file list line has
    // 22 visible and line-end characters; 23 takes in the terminating zero as well.
    const std::string cases[] = {
        std::string(),
        std::string("a"),
        std::string("ofenix.exe;4711;1024\r\n", 23),
        std::string(1, '\0') + std::string("\xff\x00\x80", 3),
        Mixed(100000),
        Mixed(3 << 20),
        std::string(4 << 20, 'z'),
    };
    for (const auto& data : cases) {
        for (int level : {Z_NO_COMPRESSION, Z_BEST_SPEED, Z_BEST_COMPRESSION}) {
            // Old content shows that Inflate replaces the string instead of appending to it.
            std::string out = "stale";
            const InflateResult r = Inflate(Pack(data, level), out);
            ASSERT_TRUE(r) << data.size() << " at level " << level;
            EXPECT_EQ(r.bytes, data.size());
            // Compared inside EXPECT_TRUE, as EXPECT_EQ would print megabytes of binary data on a
            // mismatch.
            EXPECT_TRUE(out == data) << data.size() << " at level " << level;
        }
    }
}

TEST(NetInflate, DamagedAndCutStreamsAreReported) {
    const std::string data = Mixed(50000);
    const std::string good = Pack(data);
    // Works on a fresh copy each time, so every case carries just its own single damaged byte.
    auto changed = [&](std::size_t at, char xorWith) {
        std::string s = good;
        s[at] = static_cast<char>(s[at] ^ xorWith);
        return s;
    };
    std::string gzip(64, '\0');
    {
        z_stream z{};
        // Adding 16 to the window bits makes zlib write a gzip wrapper instead of its own header,
        // around the same kind of deflate data.
        ASSERT_EQ(deflateInit2(&z, 9, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY), Z_OK);
        // Room for the worst case lets one deflate call with Z_FINISH reach the end of the stream;
        // total_out then gives the real length.
        gzip.resize(deflateBound(&z, data.size()));
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
        z.avail_in = static_cast<uInt>(data.size());
        z.next_out = reinterpret_cast<Bytef*>(gzip.data());
        z.avail_out = static_cast<uInt>(gzip.size());
        ASSERT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
        gzip.resize(z.total_out);
        deflateEnd(&z);
    }
    // The two header bytes, read as one number, must divide by 31, so flipping one bit in the
    // second breaks the check. Truncated is kept for an intact beginning: without the last two
    // bytes all the data is there, but half of the four-byte Adler-32 is missing. An empty input
    // counts as such a beginning too.
    const struct {
        const char* what;
        std::string packed;
        InflateError error;
    } cases[] = {
        {"header check", changed(1, 0x01), InflateError::Damaged},
        {"not deflate", changed(0, 0x07), InflateError::Damaged},
        {"check value", changed(good.size() - 1, 0x40), InflateError::Damaged},
        {"data", changed(good.size() / 2, 0x5a), InflateError::Damaged},
        {"raw deflate without header", good.substr(2), InflateError::Damaged},
        {"gzip instead of zlib", gzip, InflateError::Damaged},
        {"plain text", "QLNFileList.txt;1;2", InflateError::Damaged},
        {"cut before the check value", good.substr(0, good.size() - 2), InflateError::Truncated},
        {"cut half way", good.substr(0, good.size() / 2), InflateError::Truncated},
        {"header only", good.substr(0, 2), InflateError::Truncated},
        {"empty", std::string(), InflateError::Truncated},
    };
    for (const auto& c : cases) {
        // A failed call has to clear this text, or a caller could take old or partial data for the
        // result.
        std::string out = "stale";
        EXPECT_EQ(Inflate(c.packed, out).error, c.error) << c.what;
        EXPECT_TRUE(out.empty()) << c.what;
    }

    // Bytes after the end mark are not part of the stream.
    std::string out;
    ASSERT_TRUE(Inflate(good + "trailing bytes", out));
    EXPECT_TRUE(out == data);
}

TEST(NetInflate, OutputIsCapped) {
    const std::string zeros(8 << 20, '\0');
    const std::string bomb = Pack(zeros); // a few kB that grow to 8 MB
    ASSERT_LT(bomb.size(), 20000u);
    std::string out;
    InflateResult r = Inflate(bomb, out, 1 << 20);
    EXPECT_EQ(r.error, InflateError::TooLarge);
    // One byte past the limit is enough to know that the stream is too large, hence the + 1.
    EXPECT_LE(r.bytes, (1u << 20) + 1) << "stops at the limit, not at the end";
    EXPECT_TRUE(out.empty());

    EXPECT_TRUE(Inflate(bomb, out, zeros.size())) << "exactly the limit is fine";
    // The limit is inclusive: 8388608 bytes pass at 8388608 and fail at 8388607.
    EXPECT_EQ(Inflate(bomb, out, zeros.size() - 1).error, InflateError::TooLarge);
    // Zero is a real limit and does not mean unlimited: an empty text fits, a single byte does
    // not.
    EXPECT_TRUE(Inflate(Pack(""), out, 0));
    EXPECT_EQ(Inflate(Pack("x"), out, 0).error, InflateError::TooLarge);
}

class NetInflateFile : public ::testing::Test {
  protected:
    // Needs MIVO_ROOT in the environment. The test's name becomes the folder, so tests in this
    // fixture do not see each other's files.
    void SetUp() override {
        dir_ = std::string(std::getenv("MIVO_ROOT")) + "/" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        ASSERT_TRUE(rtl::ForceDirectories(dir_ + "/QLN"));
        ASSERT_TRUE(rtl::ForceDirectories(dir_ + "/OfenixFiles"));
    }
    // The hook outlives the test that sets it and refers to that test's locals, so it must go even
    // when an ASSERT leaves early.
    void TearDown() override { rtl::SetWriteFaultHook(nullptr); }
    std::string Path(const std::string& name) const { return dir_ + "/" + name; }
    static std::string Content(const std::string& path) {
        std::string s;
        EXPECT_TRUE(rtl::ReadFileBytes(path, s)) << path;
        return s;
    }
    // Counts files and folders directly inside sub, so a forgotten temporary file raises the
    // number.
    int EntryCount(const std::string& sub) const {
        int n = 0;
        for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(Path(sub)))
            ++n;
        return n;
    }

    std::string dir_;
};

TEST_F(NetInflateFile, ReplacesTheTargetOnlyWithACompleteStream) {
    const std::string program = Mixed(2 << 20);
    const std::string packed = Pack(program);
    const std::string source = Path("QLN/ofenix.exe");
    const std::string target = Path("OfenixFiles/ofenix.exe");
    ASSERT_TRUE(rtl::SafeWriteFile(source, packed));
    ASSERT_TRUE(rtl::SafeWriteFile(target, "old program"));

    InflateResult r = InflateFile(source, target);
    ASSERT_TRUE(r);
    EXPECT_EQ(r.bytes, program.size());
    EXPECT_TRUE(Content(target) == program);

    // A cut download must not leave a cut program that looks installed.
    ASSERT_TRUE(rtl::SafeWriteFile(target, "old program"));
    // Three quarters of a valid stream: much of the program could be unpacked before the end turns
    // out to be missing.
    ASSERT_TRUE(rtl::SafeWriteFile(source, packed.substr(0, packed.size() * 3 / 4)));
    EXPECT_EQ(InflateFile(source, target).error, InflateError::Truncated);
    EXPECT_EQ(Content(target), "old program");
    ASSERT_TRUE(rtl::SafeWriteFile(source, "<html>404 Not Found</html>"));
    EXPECT_EQ(InflateFile(source, target).error, InflateError::Damaged);
    EXPECT_EQ(Content(target), "old program");
    ASSERT_TRUE(rtl::SafeWriteFile(source, Pack(std::string(3 << 20, 'x'))));
    EXPECT_EQ(InflateFile(source, target, 1 << 20).error, InflateError::TooLarge);
    EXPECT_EQ(Content(target), "old program");
    // Counted after one success and three different failures, so it covers the cleanup of each
    // path.
    EXPECT_EQ(EntryCount("OfenixFiles"), 1) << "no temporary file left";

    // A new file appears only when it is whole.
    ASSERT_TRUE(rtl::SafeWriteFile(source, packed.substr(0, 100)));
    EXPECT_FALSE(InflateFile(source, Path("OfenixFiles/ofe_t.tx$")));
    EXPECT_FALSE(rtl::FileExists(Path("OfenixFiles/ofe_t.tx$")));
}

TEST_F(NetInflateFile, ReadAndWriteFailures) {
    const std::string target = Path("OfenixFiles/ofe_t.tx$");
    ASSERT_TRUE(rtl::SafeWriteFile(Path("QLN/ofe_t.tx$"), Pack(Mixed(500000))));
    ASSERT_TRUE(rtl::SafeWriteFile(target, "old texts"));

    EXPECT_EQ(InflateFile(Path("QLN/missing"), target).error, InflateError::Read);
    // The source is fine here; the missing folder sub makes it a Write error, as InflateFile does
    // not create it.
    EXPECT_EQ(InflateFile(Path("QLN/ofe_t.tx$"), Path("OfenixFiles/sub/ofe_t.tx$")).error,
              InflateError::Write)
        << "folders are the caller's";

    // The hook fails writes by path, so only the target is hit and the source stays readable.
    rtl::SetWriteFaultHook([&](const std::string& p) { return p == target; });
    EXPECT_EQ(InflateFile(Path("QLN/ofe_t.tx$"), target).error, InflateError::Write) << "disk full";
    rtl::SetWriteFaultHook(nullptr);
    EXPECT_EQ(Content(target), "old texts");

    rtl::FileLock reader;
    // Another holder that denies writing must block the replacement, just as a failed write does.
    ASSERT_TRUE(reader.Acquire(target, rtl::FileLock::ShareDenyWrite));
    EXPECT_EQ(InflateFile(Path("QLN/ofe_t.tx$"), target).error, InflateError::Write) << "in use";
    reader.Release();
    EXPECT_EQ(Content(target), "old texts");
    EXPECT_EQ(EntryCount("OfenixFiles"), 1);
}

} // namespace
