#pragma once

#include <string>
#include <string_view>

namespace kotari {

// Texts of the game's files are code page 932 bytes; everything handed to the platform is UTF-8.
// Neither direction fails: what cannot be converted is replaced and the rest is kept.

// Bytes that are no CP932 character (a stray trail byte, an unassigned pair, a lead byte cut
// off at the end) each become U+FFFD.
std::string Cp932ToUtf8(std::string_view cp932);

// A character without a CP932 form is written in the nearest form CP932 holds ("Zoë" is stored
// as "Zoe", see nearest_letters.h); one with no such form (Hangul, emoji), and a byte that is
// no valid UTF-8, becomes "?".
std::string Utf8ToCp932(std::string_view utf8);

// True for the first byte of a two-byte CP932 character (0x81-0x9F, 0xE0-0xFC).
constexpr bool IsCp932LeadByte(unsigned char b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

}  // namespace kotari
