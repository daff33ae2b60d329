// Packed strings: "//LZP//", the unpacked length as 4 bytes little-endian, then the LZHUF
// bit stream (LZSS over a 4096-byte ring, adaptive Huffman coding of literals and match
// lengths, fixed code for the upper six bits of a match position). Unpacked strings pass
// through the reader unchanged.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ofenix {

inline constexpr std::string_view PackMarke = "//LZP//";

// Larger stored lengths are taken as damage, not as a request for that much memory.
inline constexpr std::uint32_t MaxEntpackteLaenge = 256u * 1024u * 1024u;

enum class TLzhRichtung { Packen, Entpacken };

std::string f_TextGepackt(std::string_view text);
// The packed string of the text appended to `aus`: the file's lines can go in front of it
// without a copy of the packed data.
void P_TextGepacktAnhaengen(std::string_view text, std::string& aus);

// The unpacked text; an unmarked text unchanged; nothing when the packed data is damaged
// (short, truncated, an impossible length or a stream that does not decode).
std::optional<std::string> f_TextEntpackt(std::string_view text);

// Packen: 4 length bytes and the bit stream. Entpacken: expects them and gives the text.
// False when the input to unpack is damaged; text is then empty.
bool P_LzhTextWandeln(TLzhRichtung richtung, std::string_view eingabe, std::string& text);

std::string f_LaengeAlsBytes(std::uint32_t n);
// Reads the first 4 bytes; 0 when there are fewer.
std::uint32_t f_LaengeAusBytes(std::string_view bytes);

} // namespace ofenix
