/*
 * Checks the converters between code page 932 and UTF-8, and the test for lead bytes. Pairs that
 * survive a round trip sit in one shared table that is run both ways; text that loses something
 * has tables run one way only. What cannot be converted turns into a replacement character towards
 * UTF-8, and into a near letter or a question mark towards code page 932.
 */
#include "persist/cp932_text.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace kotari {
namespace {

// The texts are std::string so that a case can hold a NUL. Which of the two is the input depends
// on the test.
struct TextCase {
  const char* what;
  std::string cp932;
  std::string utf8;
};

// Both directions agree on these; the entries that a Shift_JIS table maps differently (0x5C,
// 0x8160, the NEC and IBM rows) show that the converter is code page 932's own.
const TextCase kRoundTrips[] = {
    {"ascii with backslash", "C:\\Kotari 1.0", "C:\\Kotari 1.0"},
    {"hiragana", "\x82\xA0\x82\xA2", "あい"},
    {"trail byte 0x5C", "\x83\x5C\x95\x5C", "ソ表"},
    {"wave dash row", "\x81\x60", "～"},
    {"half-width katakana", "\xB1\xDD", "ｱﾝ"},
    {"NEC special row", "\x87\x40\x87\x8A", "①㈱"},
    {"IBM extension", "\xFA\x40", "ⅰ"},
    {"kanji", "\x8B\x4C\x98\x5E", "記録"},
    {"embedded NUL", std::string("a\0b", 3), std::string("a\0b", 3)},
    {"empty", "", ""},
};

TEST(Cp932Text, ConvertsBothWays) {
  for (const TextCase& c : kRoundTrips) {
    EXPECT_EQ(Cp932ToUtf8(c.cp932), c.utf8) << c.what;
    EXPECT_EQ(Utf8ToCp932(c.utf8), c.cp932) << c.what;
  }
}

// A lead byte without a valid trail byte costs one mark and reading resumes right after it, so the
// space in "\x82 x" survives. "\x85\x40" is a well-formed pair and is consumed whole, giving one
// mark before the "z".
TEST(Cp932Text, BytesThatAreNoCharacterBecomeReplacementCharacters) {
  const std::string fffd = "\xEF\xBF\xBD";
  const TextCase cases[] = {
      {"single bytes without a character", "a\x80 \xA0 \xFD\xFF",
       "a" + fffd + " " + fffd + " " + fffd + fffd},
      {"unassigned pair is one character", "\x85\x40z", fffd + "z"},
      {"lead byte before a non-trail byte", "\x82 x", fffd + " x"},
      {"lead byte cut off at the end", "ab\x82", "ab" + fffd},
      {"valid text after a bad byte", "\x80\x82\xA0", fffd + "あ"},
  };
  for (const TextCase& c : cases) EXPECT_EQ(Cp932ToUtf8(c.cp932), c.utf8) << c.what;
}

// Letters code page 932 lacks are stored as the nearest letters it has, never as "?".
TEST(Cp932Text, LettersWithoutACp932FormKeepTheirNearestForm) {
  const TextCase cases[] = {
      {"diaeresis", "Zoe Tester", "Zoë Tester"},
      {"accents of every kind", "Angstrom naive cafe Dvorak Lodz", "Ångström naïve café Dvořák Łódź"},
      {"one letter as two", "Strasse AEsir oeuvre", "Straße Æsir œuvre"},
      {"Vietnamese", "Nguyen Thi Tuyet", "Nguyễn Thị Tuyết"},
      {"Greek with tonos", "\x83\xA3\x83\xC9\x83\xC3\x83\xCB\x83\xC5", "Ελένη"},
      {"beside kanji", "Zoe\x88\x9F", "Zoë亜"},
      {"typographic space and dash", "a b-c", "a\u2009b\u2013c"},
      {"euro sign", "1EUR", "1€"},
  };
  for (const TextCase& c : cases) EXPECT_EQ(Utf8ToCp932(c.utf8), c.cp932) << c.what;
}

TEST(Cp932Text, CharactersWithNoNearFormBecomeQuestionMarks) {
  // Marks count characters, not bytes: the two bytes left of a cut-off sequence give one "?". The
  // literal "a\xFF" "b" is split because "b" would otherwise be read as another hex digit.
  const TextCase cases[] = {
      {"hangul between kana", "\x82\xA0?\x82\xA2", "あ한い"},
      {"four-byte character is one mark", "?!", "😀!"},
      {"malformed byte", "a?b",
       "a\xFF"
       "b"},
      {"stray continuation byte", "?x", "\x80x"},
      {"sequence cut off at the end", "a?", "a\xE3\x81"},
  };
  for (const TextCase& c : cases) EXPECT_EQ(Utf8ToCp932(c.utf8), c.cp932) << c.what;
}

TEST(Cp932Text, LongTextConvertsWhole) {
  std::string cp932, utf8;
  // The repeated unit is three bytes in code page 932, so the two-byte character starts at even
  // and odd offsets in turn.
  for (int i = 0; i < 1000; ++i) {
    cp932 += "\x82\xA0x";
    utf8 += "あx";
  }
  EXPECT_EQ(Cp932ToUtf8(cp932), utf8);
  EXPECT_EQ(Utf8ToCp932(utf8), cp932);
}

TEST(Cp932Text, LeadBytes) {
  // The cases sit on both edges of the two lead ranges, 0x81 to 0x9F and 0xE0 to 0xFC.
  const std::pair<unsigned char, bool> cases[] = {{0x40, false}, {0x80, false}, {0x81, true}, {0x9F, true},
                                                  {0xA0, false}, {0xDF, false}, {0xE0, true}, {0xFC, true},
                                                  {0xFD, false}, {0xFF, false}};
  for (const auto& [b, lead] : cases) EXPECT_EQ(IsCp932LeadByte(b), lead) << int{b};
}

}  // namespace
}  // namespace kotari
