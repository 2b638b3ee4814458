// Campaign rules at the end of a stage, and the settings dialog.

#include "records/campaign.h"

#include <gtest/gtest.h>

#include <optional>

#include "support/fake_platform.h"

namespace kotari {
namespace {

// Checks how EndStage compares the pieces left with the cap, where equal still passes, and what it
// adds to the sums. With Score Option on, stage 3 and 4 left, the score drops to 50 - 4 = 46 and
// the sums become 100 + 46 = 146 and 3 + 4 = 7. A failed stage keeps its 50 points even with the
// option on.
TEST(CampaignRulesTest, CapDecidesAndClearedStagesAddUp) {
  struct Case {
    int stage, left;
    bool scoreOption;
    StageOutcome outcome;
    double scoreAfter, scoreSum;
    int restSum;
  };
  // Cap 5, ten stages, sums 100 and 3 so far; each stage ends at 50 points.
  const Case cases[] = {
      {2, 6, false, StageOutcome::Failed, 50, 100, 3},  // one over the cap: sums unchanged
      {2, 5, false, StageOutcome::Cleared, 50, 150, 8},      {3, 0, true, StageOutcome::Cleared, 50, 150, 3},
      {3, 4, true, StageOutcome::Cleared, 46, 146, 7},  // Score Option lowers the stage's score
      {10, 1, false, StageOutcome::LastCleared, 50, 150, 4}, {10, 7, true, StageOutcome::Failed, 50, 100, 3},
  };
  for (const Case& c : cases) {
    // A fresh state for each case keeps the sums from piling up; its cap and stage count stay at
    // their initial values.
    CampaignState s;
    s.scoreSum = 100;
    s.restSum = 3;
    // EndStage changes this variable in place, so it is set again for each case and checked after
    // the call.
    double score = 50;
    EXPECT_EQ(EndStage(s, c.stage, score, c.left, c.scoreOption), c.outcome) << c.stage << " " << c.left;
    EXPECT_EQ(score, c.scoreAfter);
    EXPECT_EQ(s.scoreSum, c.scoreSum);
    EXPECT_EQ(s.restSum, c.restSum);
  }
}

TEST(CampaignRulesTest, AveragesAndMessages) {
  CampaignState s;
  s.stageCount = 10;
  s.scoreSum = 1234;
  s.restSum = 25;
  EXPECT_DOUBLE_EQ(AverageScore(s), 123.4);
  EXPECT_DOUBLE_EQ(AverageRest(s), 2.5);
  s.stageCount = 0;  // from a damaged settings file
  // A zero stage count must not be divided by: the average comes out as the plain sum.
  EXPECT_EQ(AverageScore(s), 1234);
  EXPECT_EQ(StageClearedMessage(3, 10), "Stage 3/10 クリアー 次のStageへ");
  // The sum starts at the largest int and 5 left is still within the cap, so the addition is
  // reached; it must stop at the limit instead of overflowing.
  s.restSum = 2147483647;
  double score = 0;
  EndStage(s, 1, score, 5, false);
  EXPECT_EQ(s.restSum, 2147483647);
}

TEST(CampaignSettingsTest, ScrollBarsSetTheValuesAndOkReportsThem) {
  FakePlatform desktop;
  DialogHandle open = 0;  // the dialog while it is open
  std::optional<CampaignChoice> chosen;
  bool cancelled = false;
  OpenCampaignSettings(desktop, open,
                       {[&](const CampaignChoice& v) { chosen = v; }, [&] { cancelled = true; }});
  // Closing the dialog sets open back to 0, so the handle is copied here to look at the destroyed
  // dialog later.
  const DialogHandle d = open;
  ASSERT_NE(d, 0);
  EXPECT_TRUE(desktop.dialogs[d].visible);
  EXPECT_EQ(desktop.dialogs[d].Range(1024), std::make_pair(0, 100));
  EXPECT_EQ(desktop.dialogs[d].Range(1025), std::make_pair(5, 150));
  EXPECT_EQ(desktop.dialogs[d].Range(1054), std::make_pair(0, 30000));
  EXPECT_EQ(desktop.dialogs[d].shown[1036].text, "5");
  EXPECT_EQ(desktop.dialogs[d].shown[1037].text, "10");
  EXPECT_EQ(desktop.dialogs[d].shown[1051].text, "0");

  const auto scroll = [&](int bar, int code, int position = 0) {
    desktop.SendDialogEvent(d, {DialogEventKind::Scroll, bar, code, position});
  };
  struct Step {
    int bar, code, position, expected;
    int box;
  };
  // The steps build on each other. Bar 1024 goes to 95, stops at its maximum 100 twice, steps down
  // to 99 and ignores the thumb track to 3. Bar 1025 starts at 10, stops at its minimum 5, then
  // goes to 6. Bar 1054 stays at 0, jumps to 777 and keeps it through the last two codes. OK must
  // report these end values: 99, 6 and 777.
  const Step steps[] = {
      {1024, kThumbPosition, 95, 95, 1036},   {1024, kPageRight, 0, 100, 1036},
      {1024, kPageRight, 0, 100, 1036},       {1024, kLineLeft, 0, 99, 1036},
      {1024, kThumbTrack, 3, 99, 1036},       {1025, kPageLeft, 0, 5, 1037},
      {1025, kLineRight, 0, 6, 1037},         {1054, kLineLeft, 0, 0, 1051},
      {1054, kThumbPosition, 777, 777, 1051}, {1054, kEndScroll, 0, 777, 1051},
      {1054, kScrollRight, 0, 777, 1051},
  };
  for (const Step& s : steps) {
    scroll(s.bar, s.code, s.position);
    EXPECT_EQ(desktop.dialogs[d].shown[s.bar].number, s.expected) << s.bar << " " << s.code;
    EXPECT_EQ(desktop.dialogs[d].shown[s.box].text, std::to_string(s.expected));
  }
  desktop.dialogs[d].values[1036].text = "42";  // typed text is never read
  desktop.SendDialogEvent(d, {DialogEventKind::Command, 1});
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(chosen->cap, 99);
  EXPECT_EQ(chosen->stageCount, 6);
  EXPECT_EQ(chosen->seed, 777);
  EXPECT_FALSE(cancelled);
  EXPECT_EQ(open, 0);
  EXPECT_TRUE(desktop.dialogs[d].destroyed);

  // It always opens at the start values; Cancel reports nothing chosen.
  chosen.reset();
  OpenCampaignSettings(desktop, open,
                       {[&](const CampaignChoice& v) { chosen = v; }, [&] { cancelled = true; }});
  // Back at 5, although the first dialog was confirmed with 99.
  EXPECT_EQ(desktop.dialogs[open].shown[1024].number, 5);
  desktop.SendDialogEvent(open, {DialogEventKind::Command, 2});
  EXPECT_TRUE(cancelled);
  EXPECT_FALSE(chosen.has_value());
  EXPECT_EQ(open, 0);
}

}  // namespace
}  // namespace kotari
