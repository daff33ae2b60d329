// The checksum a server list may give for an unpacked file.
#pragma once

#include <string>
#include <string_view>

namespace fetchora {

// SHA-256 of the bytes as 64 lower-case hex digits; empty when it cannot be computed.
std::string Sha256Hex(std::string_view bytes);

} // namespace fetchora
