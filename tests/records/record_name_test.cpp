// The name a record entry keeps and its time stamp.

#include "records/record_name.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "records/record_store.h"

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
  const std::string open = "\x81\x69";  // full-width "("
  struct Case {
    std::string typed;
    std::string kept;
  };
  const Case cases[] = {
      {"", "No Name"},
      {"a\r\nb", "a  b"},
      {"[S16x12(5)]", "\x81\x6dS16x12(5)]"},
      {"Bob   ", "Bob"},  // the file keeps no trailing spaces
      {"   ", ""},
      {"x (y)=999", "x " + open + "y)=999"},
      {"a (b (c", "a " + open + "b " + open + "c"},
      {"a((b) (", "a((b) " + open},
      {"a\n(b", "a " + open + "b"},
      {"abcdefghijklm (", "abcdefghijklm"},  // the pair would straddle the cut, the space goes
      {"abcdefghijk (", "abcdefghijk " + open},
  };
  for (const Case& c : cases) EXPECT_EQ(RecordNameFromTyped(c.typed), c.kept) << c.typed;
}

// Every name made of the bytes that mean something in an entry line, written in its line and
// read back, is the name that entered the table, with its stamp and value.
TEST(RecordNameTest, EveryTypedNameComesBackFromTheFile) {
  const std::string alphabet = std::string(" ()=[]x\n\x81", 9);
  const std::string stamp = "(26/12/20 19:16:50)";
  std::vector<std::string> typed = {""};
  for (std::size_t length = 0, from = 0; length < 5; ++length) {
    const std::size_t to = typed.size();
    for (std::size_t i = from; i < to; ++i)
      for (char c : alphabet) typed.push_back(typed[i] + c);
    from = to;
  }
  typed.push_back("x (y)=999");
  typed.push_back("z[S16x12(5)]");
  int failures = 0;
  for (const std::string& t : typed) {
    RecordStore s;
    s.key = "16x12(5)";
    const std::string name = RecordNameFromTyped(t);
    s.highScores = {{name, stamp, 120}, {"next", stamp, 100}};
    s.rests = {{name, stamp, 3}};
    RecordStore back;
    back.key = s.key;
    ReadRecordSections(RewriteRecordSections("", s), back);
    const bool same = back.highScores.size() == 2 && back.highScores[0].name == name &&
                      back.highScores[0].stamp == stamp && back.highScores[0].value == 120 &&
                      back.highScores[1].name == "next" && back.rests.size() == 1 &&
                      back.rests[0].name == name && back.rests[0].value == 3;
    if (!same && ++failures <= 5) ADD_FAILURE() << "typed \"" << t << "\" stored as \"" << name << "\"";
  }
  EXPECT_EQ(failures, 0) << "of " << typed.size() << " names";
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
