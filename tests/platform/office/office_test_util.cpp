#include "tests/platform/office/office_test_util.h"

#include "platform/office/office_services.h"
#include "platform/rtl/files.h"
#include "platform/win/machine.h"

#include <sys/stat.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <thread>

namespace officetest {

void OfficeTest::SetUp() {
    dir_ = win::MachineRoot() + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    ASSERT_TRUE(rtl::ForceDirectories(dir_ + "/bin"));
    // Inside bin, so a growing log does not change EntryCount, which looks only at the test's own
    // folder.
    log_ = dir_ + "/bin/calls.txt";
}

void OfficeTest::TearDown() {
    // Handlers and hook refer to locals of the finished test and must not reach the next one.
    office::ResetOfficeServices();
    rtl::SetWriteFaultHook(nullptr);
}

std::string OfficeTest::Content(const std::string& path) {
    std::string s;
    EXPECT_TRUE(rtl::ReadFileBytes(path, s)) << path;
    return s;
}

int OfficeTest::EntryCount() const {
    int n = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir_))
        ++n;
    return n;
}

std::string OfficeTest::Recorder(const std::string& name) {
    const std::string path = dir_ + "/bin/" + name;
    // Each call gives one line, such as calc [/tmp/a b.dbf]: printf repeats its format for every
    // argument, so the brackets show where one ends. Name and log path stand in single quotes and
    // must not contain any.
    EXPECT_TRUE(rtl::SafeWriteFile(path, "#!/bin/sh\nprintf '" + name + "' >> '" + log_ +
                                             "'\nprintf ' [%s]' \"$@\" >> '" + log_ + "'\necho >> '" + log_ +
                                             "'\n"));
    ::chmod(path.c_str(), 0755);
    return path;
}

std::string OfficeTest::Calls(std::size_t lines) const {
    std::string s;
    // Waits up to 500 * 10 ms, five seconds. After that it returns what is there, so the caller's
    // comparison shows what is missing.
    for (int i = 0; i < 500; ++i) {
        s.clear();
        rtl::ReadFileBytes(log_, s);
        if (static_cast<std::size_t>(std::count(s.begin(), s.end(), '\n')) >= lines) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return s;
}

namespace {

std::uint32_t U32(const std::string& s, std::size_t at) {
    // Zero for a read past the end: the signature check in ZipMember then fails and ends the
    // search.
    if (at + 4 > s.size()) return 0;
    // The bytes go through an unsigned type, or one above 0x7F could spread its sign over the
    // rest.
    return static_cast<std::uint8_t>(s[at]) | static_cast<std::uint8_t>(s[at + 1]) << 8 |
           static_cast<std::uint8_t>(s[at + 2]) << 16 |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(s[at + 3])) << 24;
}
std::uint16_t U16(const std::string& s, std::size_t at) {
    if (at + 2 > s.size()) return 0;
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(s[at]) | static_cast<std::uint8_t>(s[at + 1])
                                                                             << 8);
}

} // namespace

std::string ZipMember(const std::string& zip, const std::string& name) {
    // The central directory gives sizes even when the local headers leave them out.
    const auto eocd = zip.rfind(std::string("PK\x05\x06", 4));
    if (eocd == std::string::npos) return {};
    const std::uint16_t count = U16(zip, eocd + 10);
    std::size_t at = U32(zip, eocd + 16);
    for (int i = 0; i < count; ++i) {
        // The bytes PK 01 02 read as a little-endian number.
        if (U32(zip, at) != 0x02014b50) return {};
        const std::uint16_t method = U16(zip, at + 10);
        const std::uint32_t packed = U32(zip, at + 20), size = U32(zip, at + 24);
        const std::uint16_t nameLen = U16(zip, at + 28), extraLen = U16(zip, at + 30),
                            commentLen = U16(zip, at + 32);
        const std::uint32_t local = U32(zip, at + 42);
        if (zip.compare(at + 46, nameLen, name) == 0 && nameLen == name.size()) {
            // The local header has name and extra lengths of its own, which may differ from the
            // directory's, so the data start is worked out from them.
            const std::size_t data = local + 30 + U16(zip, local + 26) + U16(zip, local + 28);
            if (data + packed > zip.size()) return {};
            if (method == 0) return zip.substr(data, packed);
            std::string out(size, '\0');
            z_stream z{};
            // Negative window bits mean raw deflate: a zip member has no zlib header or check
            // value.
            if (inflateInit2(&z, -15) != Z_OK) return {};
            z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zip.data() + data));
            z.avail_in = packed;
            z.next_out = reinterpret_cast<Bytef*>(out.data());
            z.avail_out = size;
            const int rc = inflate(&z, Z_FINISH);
            inflateEnd(&z);
            // An incomplete or damaged member gives an empty text, the same as a missing one.
            return rc == Z_STREAM_END ? out : std::string();
        }
        at += 46 + nameLen + extraLen + commentLen;
    }
    return {};
}

} // namespace officetest
