// RTF documents (templates, texts of projects and outside programs): what reads, writes
// as RTF that reads back to the same writing.
#include "fuzz/fuzz_support.h"
#include "platform/rtf/reader.h"
#include "platform/rtf/writer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto doc = rtf::ReadRtf(fuzz::Bytes(data, size));
    if (!doc) return 0;
    const std::string once = rtf::WriteRtf(*doc);
    const auto back = rtf::ReadRtf(once);
    FUZZ_CHECK(back);
    FUZZ_CHECK(rtf::WriteRtf(*back) == once);
    return 0;
}
