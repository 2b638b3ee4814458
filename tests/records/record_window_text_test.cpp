// The lines and titles of the record windows.

#include "records/record_window_text.h"

#include <gtest/gtest.h>

namespace kotari {
namespace {

TEST(RecordWindowTextTest, ListLinesArePaddedInCodePage932Bytes) {
  const RecordEntry bob{"Bob", "(96/04/17 10:44:55)", 120};
  EXPECT_EQ(RecordListLine(bob, 0), "Bob           \t(96/04/17 10:44:55) \t120");
  EXPECT_EQ(RecordListLine({"Bob", "(s)", 2.5}, 2), "Bob           \t(s)                 \t2.50");
  // Two double-byte characters take four of the fourteen columns.
  EXPECT_EQ(RecordListLine({"\x83\x5c\x83\x93", "(s)", 1}, 0), "ソン          \t(s)                 \t1");
  // A name longer than the column is shown whole; bytes that are no character get a mark.
  EXPECT_EQ(RecordListLine({"ABCDEFGHIJKLMNOPQ\x80", "(s)", 1}, 0),
            "ABCDEFGHIJKLMNOPQ\xef\xbf\xbd\t(s)                 \t1");
}

TEST(RecordWindowTextTest, TitlesOfBothWindowsAndViews) {
  EXPECT_EQ(RecordTitle(RecordStoreKind::Normal, false, "16x12(5)"), "High Score Record - Matrix 16x12(5)");
  EXPECT_EQ(RecordTitle(RecordStoreKind::Normal, true, "16x12(5)"), "Rest Record       - Matrix 16x12(5)");
  EXPECT_EQ(RecordTitle(RecordStoreKind::Campaign, false, "Campaign"), "High Score Record - Campaign");
  EXPECT_EQ(RecordTitle(RecordStoreKind::Campaign, true, "Campaign"), "Rest Record       - Campaign");
}

TEST(RecordWindowTextTest, CampaignSummary) {
  CampaignSummary c{1, 10, 5, 7, 0, 0};
  EXPECT_EQ(CampaignScoreLine(c), "");
  EXPECT_EQ(CampaignStageLine(c), "Stage No. 1/10. 最大残りコマ数 5. 乱数のタネ 7");
  c = {4, 10, 5, 7, 301, 4};  // three stages cleared
  EXPECT_EQ(CampaignScoreLine(c), "Your Score 100  Rest 1.33");
  c = {11, 10, 5, 0, 1234, 25};  // after the last stage the counter stands one past
  EXPECT_EQ(CampaignStageLine(c), "Stage No. 10/10. 最大残りコマ数 5. 乱数のタネ 0");
  EXPECT_EQ(CampaignScoreLine(c), "Your Score 123  Rest 2.50");
}

}  // namespace
}  // namespace kotari
