// Packed strings ("//LZP//" and the LZHUF stream): damaged ones are refused, any text
// packs and unpacks to itself.
#include "common/packed_string.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view in = fuzz::Bytes(data, size);
    // As read from a file: marked or not.
    const auto text = ofenix::f_TextEntpackt(in);
    if (text && !in.starts_with(ofenix::PackMarke)) FUZZ_CHECK(*text == in);
    std::string raw;
    if (!ofenix::P_LzhTextWandeln(ofenix::TLzhRichtung::Entpacken, in, raw)) FUZZ_CHECK(raw.empty());
    else FUZZ_CHECK(raw.size() == ofenix::f_LaengeAusBytes(in));
    // As written: the round trip.
    const std::string packed = ofenix::f_TextGepackt(in);
    const auto back = ofenix::f_TextEntpackt(packed);
    FUZZ_CHECK(back && *back == in);
    return 0;
}
