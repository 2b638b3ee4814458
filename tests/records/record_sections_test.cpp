// The record sections of the settings file: reading a pair, and rewriting the file with the
// pair's sections moved to the end and every other byte kept.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/record_store.h"

namespace kotari {
namespace {

RecordStore Normal(std::string key) {
  RecordStore s;
  s.key = std::move(key);
  return s;
}

RecordStore Campaign() {
  RecordStore s;
  s.kind = RecordStoreKind::Campaign;
  s.key = std::string(kCampaignKey);
  return s;
}

std::vector<double> Values(const RecordTable& t) {
  std::vector<double> v;
  for (const RecordEntry& e : t) v.push_back(e.value);
  return v;
}

TEST(RecordValueTextTest, RoundsToTheTextFormWithHalvesAwayFromZero) {
  struct Case {
    double value;
    int decimals;
    const char* text;
  };
  const Case cases[] = {
      {12.5, 0, "13"},    {-12.5, 0, "-13"},    {13.5, 0, "14"},
      {0.125, 2, "0.13"}, {-0.125, 2, "-0.13"}, {99.6, 0, "100"},
      {99.6, 2, "99.60"}, {2.5, 2, "2.50"},     {123.4, 0, "123"},
      {0.5, 0, "1"},      {1.5, 0, "2"},        {99.995, 2, "100.00"},
      {9.995, 2, "9.99"}, {0.375, 2, "0.38"},   {1e20, 0, "100000000000000000000"},
      {-0.4, 0, "0"},     {0, 2, "0.00"},       {999.999, 2, "1000.00"},
      {-113, 0, "-113"},
  };
  // 99.995 is stored a little above the half and 9.995 a little below: only true halves are
  // ties, everything else goes to the nearer side.
  for (const Case& c : cases) {
    EXPECT_EQ(RecordValueText(c.value, c.decimals), c.text) << c.value << " " << c.decimals;
    EXPECT_EQ(RoundRecordValue(c.value, c.decimals), ReadRecordNumber(c.text)) << c.value;
  }
}

TEST(RecordValueTextTest, NumberReaderStopsAtTheFirstOtherByte) {
  struct Case {
    const char* text;
    double value;
  };
  const Case cases[] = {
      {"100", 100}, {"  -42x", -42}, {"+7", 7},  {"99.6", 99.6}, {"1e2", 100}, {"1e", 1},     {"2.50\r", 2.5},
      {".5", 0.5},  {"abc", 0},      {"", 0},    {"-", 0},       {"inf", 0},   {"nan", 0},    {"0x10", 0},
      {"1e999", 0}, {"12 34", 12},   {"\t3", 3}, {"5.", 5},      {"-.", 0},    {"3e+1x", 30},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadRecordNumber(c.text), c.value) << c.text;
}

TEST(RecordSectionsTest, HeadersOfBothStores) {
  EXPECT_EQ(ConfigurationKey(16, 12, 5), "16x12(5)");
  EXPECT_EQ(HighScoreHeader(RecordStoreKind::Normal, "16x12(5)"), "[S16x12(5)]");
  EXPECT_EQ(RestHeader(RecordStoreKind::Normal, "16x12(5)"), "[C16x12(5)]");
  EXPECT_EQ(HighScoreHeader(RecordStoreKind::Campaign, kCampaignKey), "[CampaignScore]");
  EXPECT_EQ(RestHeader(RecordStoreKind::Campaign, kCampaignKey), "[CampaignClear]");
}

TEST(RecordSectionsTest, MissingHeadersGiveTheDefaults) {
  RecordStore s = Normal("16x12(5)");
  ReadRecordSections("[system]\r\nCellNo=5\r\n", s);
  EXPECT_EQ(Values(s.highScores), (std::vector<double>{100, 90, 80, 80, 70, 70, 60, 60, 50, 50}));
  EXPECT_EQ(Values(s.rests), (std::vector<double>{5, 5, 10, 10, 15, 15, 20, 20, 30, 30}));
  EXPECT_EQ(s.highScores[0].name, "AAA");
  EXPECT_EQ(s.highScores[9].name, "JJJ");
  EXPECT_EQ(s.rests[3].stamp, "(96/03/20 00:00:00)");

  // The campaign defaults are the same lines; its rest table shows two decimals.
  RecordStore c = Campaign();
  ReadRecordSections("", c);
  EXPECT_EQ(RecordSectionText("[CampaignClear]", c.rests, 2).substr(0, 47),
            "[CampaignClear]\r\nAAA (96/03/20 00:00:00)=5.00\r\n");
}

TEST(RecordSectionsTest, ReadsAtMostTenEntriesAndStopsAtTheFirstNonEntry) {
  std::string twelve = "[S16x12(5)]\r\n";
  for (int i = 0; i < 12; ++i)
    twelve += "P" + std::to_string(i) + " (96/04/17 10:44:55)=" + std::to_string(200 - i) + "\r\n";
  struct Case {
    std::string text;
    std::vector<double> scores;
  };
  const Case cases[] = {
      {twelve, {200, 199, 198, 197, 196, 195, 194, 193, 192, 191}},
      // A header followed by an empty line: an empty table, not the defaults.
      {"[S16x12(5)]\r\n\r\nA (x)=1\r\n", {}},
      // The header's line ends the text: empty.
      {"[system]\r\n[S16x12(5)]", {}},
      // An entry line that ends the text without a line end is read.
      {"[S16x12(5)]\r\nA (96/04/17 10:44:55)=7", {7}},
      // Bare LF line ends.
      {"[S16x12(5)]\nA (s)=3\nB (s)=2\n\n", {3, 2}},
      // Lines without " (" or ")=" and the next header end the section.
      {"[S16x12(5)]\r\nA (s)=3\r\nno entry\r\nB (s)=2\r\n", {3}},
      {"[S16x12(5)]\r\nA (s)=3\r\nB (s=2\r\nC (s)=1\r\n", {3}},
      {"[S16x12(5)]\r\nA (s)=3\r\n[C16x12(5)]\r\nB (s)=2\r\n", {3}},
      // Only a line of its own is the header, not header text inside another line.
      {"x=[S16x12(5)]\r\nA (s)=9\r\n[S16x12(5)]\r\nB (s)=1\r\n", {1}},
      // Value read as a number and brought to a whole number.
      {"[S16x12(5)]\r\nA (s)=99.6\r\nB (s)=junk\r\nC (s)=-12.5\r\n", {100, 0, -13}},
  };
  for (const Case& c : cases) {
    RecordStore s = Normal("16x12(5)");
    ReadRecordSections(c.text, s);
    EXPECT_EQ(Values(s.highScores), c.scores) << c.text;
    if (c.text.find("[C16x12(5)]") == std::string::npos) {
      EXPECT_EQ(s.rests.size(), 10u) << "defaults";
    }
  }
}

TEST(RecordSectionsTest, EntryFieldsAndTheCampaignRestForm) {
  RecordStore s = Campaign();
  ReadRecordSections(
      "[CampaignClear]\r\nAAA (96/03/20 00:00:00)=99.6\r\nTwo words (96/04/17 10:44:55)=2.505\r\n"
      " (s)x)=1\r\n\r\n[CampaignScore]\r\n\x83\x5c\x83\x93 (96/04/17 10:44:55)=123.4\r\n",
      s);
  ASSERT_EQ(s.rests.size(), 3u);
  EXPECT_EQ(RecordValueText(s.rests[0].value, 2), "99.60");
  EXPECT_EQ(s.rests[1].name, "Two words");
  EXPECT_EQ(s.rests[1].stamp, "(96/04/17 10:44:55)");
  EXPECT_EQ(RecordValueText(s.rests[1].value, 2), "2.50");  // 2.505 is a little below the half
  EXPECT_EQ(s.rests[2].name, "");
  EXPECT_EQ(s.rests[2].stamp, "(s)x)");
  ASSERT_EQ(s.highScores.size(), 1u);
  EXPECT_EQ(s.highScores[0].name, "\x83\x5c\x83\x93");  // double-byte name kept as its bytes
  EXPECT_EQ(s.highScores[0].value, 123);
}

TEST(RecordSectionsTest, KeyComparisonIsOnTheWholeText) {
  RecordStore s = Normal("8x12(5)");
  ReadRecordSections("[S18x12(5)]\r\nA (s)=1\r\n[C18x12(5)]\r\nA (s)=1\r\n", s);
  EXPECT_EQ(s.highScores.size(), 10u);  // defaults: [S8x12(5)] does not occur
  EXPECT_EQ(s.highScores[0].name, "AAA");
}

TEST(RecordRewriteTest, MovesThePairToTheEndAndKeepsEveryOtherByte) {
  const std::string longLine = "Bitmap=" + std::string(3000, 'x') + "[S16x12(5)";  // over 1024 bytes
  const std::string before = "[system]\r\nSheetSizeX=16\r\n" + longLine + "\r\n\r\n";
  const std::string after = "[Sound]\nSound=1\n\n\r\n  indented\r\nlast line";
  // A line that only begins with a header is no header: it and its lines are kept.
  const std::string middle = "[S8x6(5)]\r\nZ (s)=1\r\n\r\n[C16x12(5)] trailing\r\nKEPT (s)=1\r\n\r\n";
  const std::string old =
      before + "[S16x12(5)]\r\nOLD (s)=5\r\n\r\n" + middle + "[C16x12(5)]\r\nOLD (s)=1\r\n\r\n" + after;
  RecordStore s = Normal("16x12(5)");
  s.highScores = {{"Bob   ", "(96/04/17 10:44:55)", 120}};
  s.rests = {{"Bob", "(96/04/17 10:44:55)", 0}, {"\x83\x5c", "(s)", 3}};
  const std::string written = RewriteRecordSections(old, s);
  EXPECT_EQ(written, before + middle + after + "\r\n" +
                         "[S16x12(5)]\r\nBob (96/04/17 10:44:55)=120\r\n\r\n"
                         "[C16x12(5)]\r\nBob (96/04/17 10:44:55)=0\r\n\x83\x5c (s)=3\r\n\r\n");

  // Written again, the file only changes in the pair; read back, the pair is as written.
  s.highScores[0].value = 121;
  const std::string again = RewriteRecordSections(written, s);
  EXPECT_EQ(again.substr(0, before.size() + middle.size() + after.size() + 2),
            before + middle + after + "\r\n");
  RecordStore back = Normal("16x12(5)");
  ReadRecordSections(again, back);
  ASSERT_EQ(back.highScores.size(), 1u);
  EXPECT_EQ(back.highScores[0].name, "Bob");
  EXPECT_EQ(back.highScores[0].value, 121);
  EXPECT_EQ(Values(back.rests), (std::vector<double>{0, 3}));
}

// Header text that a player typed (a name, a registered-number comment) or that stands after a
// header on its line: no table is read from after it, and a rewrite drops nothing for it.
TEST(RecordSectionsTest, HeaderTextInsideALineIsNoHeader) {
  const std::string stamp = " (26/12/20 19:16:50)=";
  const std::string other = "[S16x12(5)]\r\nz[S8x6(3)]" + stamp + "120\r\nA" + stamp + "100\r\n\r\n" +
                            "[C16x12(5)]\r\nz[S8x6(3)]" + stamp + "7\r\n\r\n";
  const std::string numbers =
      "[Special Number]\r\nN1=33             \tthird\r\n"
      "N2=22             \tsee [S8x6(3)]\r\nN3=11             \tfirst\r\n\r\n";
  struct Case {
    const char* what;
    std::string text;
  };
  const Case cases[] = {
      {"a name holding the header", other},
      {"a comment holding the header", numbers + other},
      {"both headers in one name", "[S1x1(1)]\r\n[S8x6(3)][C8x6(3)]" + stamp + "1\r\nB" + stamp + "2\r\n"},
      {"header with more on its line",
       "[S8x6(3)] old\r\nB" + stamp + "2\r\n[C8x6(3)]x\r\nB" + stamp + "2\r\n"},
      {"header not at a line start", " [S8x6(3)]\r\nB" + stamp + "2\r\n\t[C8x6(3)]\r\nB" + stamp + "2\r\n"},
      {"header after a bare CR", "x\r[S8x6(3)]\r\nB" + stamp + "2\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RecordStore s = Normal("8x6(3)");
    ReadRecordSections(c.text, s);
    EXPECT_EQ(s.highScores[0].name, "AAA") << "defaults";
    EXPECT_EQ(Values(s.highScores), Values(DefaultRecordTable(false, 0)));
    EXPECT_EQ(Values(s.rests), Values(DefaultRecordTable(true, 0)));
    // Writing the pair keeps every line of the old text and appends the pair.
    s.highScores.insert(s.highScores.begin(), {"me", "(26/12/20 19:16:50)", 50});
    const std::string written = RewriteRecordSections(c.text, s);
    const std::string kept = c.text.ends_with('\n') ? c.text : c.text + "\r\n";
    EXPECT_EQ(written.substr(0, kept.size()), kept);
    EXPECT_EQ(written.substr(kept.size(), 13), "[S8x6(3)]\r\nme");
  }

  // The header lines themselves: CR LF, LF, or the end of the text after them. The rewrite
  // drops the old section and keeps what stood before it.
  struct Line {
    std::string text;
    std::string before;
  };
  for (const Line& l :
       {Line{"[S8x6(3)]\r\nA" + stamp + "5\r\n", ""}, Line{"[S8x6(3)]\nA" + stamp + "5\n", ""},
        Line{"x\n[S8x6(3)]\r\nA" + stamp + "5", "x\n"}}) {
    RecordStore s = Normal("8x6(3)");
    ReadRecordSections(l.text, s);
    EXPECT_EQ(Values(s.highScores), std::vector<double>{5}) << l.text;
    EXPECT_EQ(RewriteRecordSections(l.text, s), l.before + RewriteRecordSections("", s)) << l.text;
  }
  RecordStore s = Normal("8x6(3)");
  ReadRecordSections("x\r\n[S8x6(3)]", s);
  EXPECT_TRUE(s.highScores.empty()) << "a header line that ends the text";
}

TEST(RecordRewriteTest, EmptyFileAndAdjacentSections) {
  RecordStore c = Campaign();
  c.highScores = {{"A", "(s)", 123.4}};
  c.rests = {{"A", "(s)", 2.5}};
  EXPECT_EQ(RewriteRecordSections("", c),
            "[CampaignScore]\r\nA (s)=123\r\n\r\n[CampaignClear]\r\nA (s)=2.50\r\n\r\n");
  // Two sections of the pair one after the other are both dropped; the next section is kept.
  EXPECT_EQ(RewriteRecordSections("[CampaignScore]\r\nx\r\n[CampaignClear]\r\ny\r\n[system]\r\nz\r\n", c)
                .substr(0, 16),
            "[system]\r\nz\r\n[Ca");
}

}  // namespace
}  // namespace kotari
