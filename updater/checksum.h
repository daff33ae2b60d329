// The checksum a server list may give for an unpacked file.
#pragma once

#include <string>
#include <string_view>

namespace fetchora {

// SHA-256 of the bytes as 64 lower-case hex digits; empty when it cannot be computed.
std::string Sha256Hex(std::string_view bytes);

// The same over bytes that come in pieces.
class TSha256 {
  public:
    TSha256();
    ~TSha256();
    TSha256(const TSha256&) = delete;
    TSha256& operator=(const TSha256&) = delete;
    bool Add(std::string_view bytes);
    std::string Hex();

  private:
    void* ctx_; // EVP_MD_CTX
    bool ok_;
};

} // namespace fetchora
