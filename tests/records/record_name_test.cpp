// The name a record entry keeps and its time stamp.

#include "records/record_name.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

namespace kotari {
namespace {

TEST(RecordNameTest, CutToFourteenBytesWithoutSplittingACharacter) {
  const std::string so = "\x83\x5c";     // ソ: its trail byte is a backslash
  const std::string kanji = "\x88\x9f";  // 亜: its trail byte is in the lead range
  struct Case {
    std::string typed;
    std::string kept;
  };
  const Case cases[] = {
      {"abcdefghijklmnopqrst", "abcdefghijklmn"},
      {so + so + so + so + so + so + so, so + so + so + so + so + so + so},         // 14 bytes: whole
      {"a" + so + so + so + so + so + so + so, "a" + so + so + so + so + so + so},  // 13
      {kanji + kanji + kanji + kanji + kanji + kanji + "ab" + kanji,
       kanji + kanji + kanji + kanji + kanji + kanji + "ab"},
      {"abcdefghijklm" + kanji, "abcdefghijklm"},
      {"abcdefghijkl" + kanji, "abcdefghijkl" + kanji},
      {"\xb1\xb2\xb3\xb4\xb5\xb6\xb7\xb8\xb9\xba\xbb\xbc\xbd\xbe\xbf",
       "\xb1\xb2\xb3\xb4\xb5\xb6\xb7\xb8\xb9\xba\xbb\xbc\xbd\xbe"},  // half-width kana: one byte each
      {"Bob", "Bob"},
  };
  for (const Case& c : cases) EXPECT_EQ(CutRecordName(c.typed), c.kept) << c.typed;
}

TEST(RecordNameTest, TypedNamesThatWouldBreakTheFile) {
  EXPECT_EQ(RecordNameFromTyped(""), "No Name");
  EXPECT_EQ(RecordNameFromTyped("a\r\nb"), "a  b");
  EXPECT_EQ(RecordNameFromTyped("[S16x12(5)]"), "\x81\x6dS16x12(5)]");
  EXPECT_EQ(RecordNameFromTyped("Bob   "), "Bob   ");  // trailing spaces go when written
}

TEST(RecordNameTest, StampIsLocalTime) {
  const char* oldTz = getenv("TZ");
  const std::string saved = oldTz ? oldTz : "";
  setenv("TZ", "JST-9", 1);
  tzset();
  EXPECT_EQ(MakeTimeStamp(829734295), "(96/04/17 18:44:55)");  // 1996-04-17 09:44:55 UTC
  setenv("TZ", "UTC0", 1);
  tzset();
  EXPECT_EQ(MakeTimeStamp(829734295), "(96/04/17 09:44:55)");
  if (oldTz)
    setenv("TZ", saved.c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
  EXPECT_EQ(MakeTimeStamp().size(), 19u);
}

}  // namespace
}  // namespace kotari
