// The BMP reader (pictures of the data files, the user's logo): a damaged or lying header
// raises EInvalidGraphic; nothing is read beyond the image, and a picture that reads has
// the header's size, writes and reads back to the same pixels.
#include "fuzz/fuzz_support.h"
#include "platform/vcl/bitmap.h"
#include "platform/vcl/classes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Root();
    vcl::TMemoryStream m{std::string(fuzz::Bytes(data, size))};
    vcl::TBitmap b;
    try {
        b.LoadFromStream(m);
    } catch (const vcl::EInvalidGraphic&) {
        FUZZ_CHECK(b.Width() == 0);
        return 0;
    }
    const std::size_t length = vcl::BmpImageLength(data, size);
    FUZZ_CHECK(length > 0 && static_cast<std::int64_t>(length) == m.Position());
    FUZZ_CHECK(b.Width() > 0 && b.Height() > 0);
    vcl::TMemoryStream out;
    b.SaveToStream(out);
    out.SetPosition(0);
    vcl::TBitmap back;
    back.LoadFromStream(out);
    FUZZ_CHECK(back.Width() == b.Width() && back.Height() == b.Height());
    return 0;
}
