/*
 * Turns bytes into the hex text of their SHA-256, either in one call or through a context that is
 * fed piece by piece and then read once. Both ways end in the same hex writer, so the same bytes
 * give the same text. When OpenSSL reports a failure, the result is an empty string.
 */
#include "updater/checksum.h"

#include <openssl/evp.h>

namespace fetchora {

namespace {

std::string HexText(const unsigned char* digest, unsigned int length) {
    static const char* hex = "0123456789abcdef";
    std::string text;
    text.reserve(2 * length);
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: the byte 0xA7 becomes "a7".
        text += hex[digest[i] >> 4];
        text += hex[digest[i] & 15];
    }
    return text;
}

} // namespace

std::string Sha256Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr) != 1)
        return {}; // matches no checksum, so nothing unchecked gets in
    return HexText(digest, length);
}

TSha256::TSha256() : ctx_(EVP_MD_CTX_new()) {
    ok_ = ctx_ && EVP_DigestInit_ex(static_cast<EVP_MD_CTX*>(ctx_), EVP_sha256(), nullptr) == 1;
}

TSha256::~TSha256() {
    EVP_MD_CTX_free(static_cast<EVP_MD_CTX*>(ctx_));
}

bool TSha256::Add(std::string_view bytes) {
    ok_ = ok_ && EVP_DigestUpdate(static_cast<EVP_MD_CTX*>(ctx_), bytes.data(), bytes.size()) == 1;
    return ok_;
}

std::string TSha256::Hex() {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!ok_ || EVP_DigestFinal_ex(static_cast<EVP_MD_CTX*>(ctx_), digest, &length) != 1) return {};
    // A finished context takes no more data, so a later Add returns false and a second Hex returns
    // an empty string.
    ok_ = false;
    return HexText(digest, length);
}

} // namespace fetchora
