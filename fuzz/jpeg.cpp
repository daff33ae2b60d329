// The JPEG reader (pictures of the data files and archives): a damaged image raises
// EInvalidGraphic and leaves the stream where it was; one that reads keeps its bytes.
#include "fuzz/fuzz_support.h"
#include "platform/vcl/classes.h"
#include "platform/vcl/jpeg.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Root();
    vcl::TMemoryStream m{std::string(fuzz::Bytes(data, size))};
    vcl::TJPEGImage j;
    try {
        j.LoadFromStream(m);
    } catch (const vcl::EInvalidGraphic&) {
        FUZZ_CHECK(m.Position() == 0);
        return 0;
    }
    FUZZ_CHECK(j.Width() > 0 && j.Height() > 0 && m.Position() <= static_cast<std::int64_t>(size));
    vcl::TMemoryStream out;
    j.SaveToStream(out);
    FUZZ_CHECK(out.Bytes() == std::string(fuzz::Bytes(data, static_cast<std::size_t>(m.Position()))));
    return 0;
}
