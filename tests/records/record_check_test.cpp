// Which rank a finished game's result takes, and what the player is asked.

#include "records/record_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kotari {
namespace {

RecordTable TableOf(const std::vector<double>& values) {
  RecordTable t;
  for (std::size_t i = 0; i < values.size(); ++i)
    t.push_back({"old" + std::to_string(i + 1), "(s)", values[i]});
  return t;
}

TEST(RecordRankTest, HighScoreAndRestRanks) {
  const std::vector<double> full = {100, 90, 80, 80, 70, 70, 60, 60, 50, 50};
  const std::vector<double> rests = {0, 5, 5, 10, 10, 15, 15, 20, 20, 30};
  struct Case {
    std::vector<double> table;
    bool rest;
    double value;
    int rank;  // index, -1: not taken
  };
  const Case cases[] = {
      {{}, false, -50, 0},                               // an empty table takes anything as rank 1
      {{}, true, 999, 0},    {full, false, 49, -1},      // a full table does not take less than its last
      {full, false, 50, 8},                              // equal ranks above the older equal entry
      {full, false, 80, 2},                              // equal to rank 3: inserted at rank 3
      {full, false, 101, 0}, {{100, 90}, false, 10, 2},  // room: appended
      {rests, true, 0, 0},                               // 0 left: rank 1, above older zeros
      {rests, true, 31, -1}, {rests, true, 30, 9},      {rests, true, 12, 5}, {{5}, true, 6, 1},
  };
  for (const Case& c : cases) {
    const RecordTable t = TableOf(c.table);
    EXPECT_EQ(c.rest ? RestRank(t, c.value) : HighScoreRank(t, c.value), c.rank)
        << (c.rest ? "rest " : "score ") << c.value;
  }
}

struct Asked {
  std::vector<int> dialogs;
  AskNameFn Fn() {
    return [this](int dialog) {
      dialogs.push_back(dialog);
      return std::string("Bob");
    };
  }
};
const StampFn kStamp = [] { return std::string("(96/04/17 10:44:55)"); };

TEST(OfferRecordTest, OneNameForBothTablesAndTheEleventhDrops) {
  RecordStore s;
  s.highScores = TableOf({100, 90, 80, 80, 70, 70, 60, 60, 50, 50});
  s.rests = TableOf({5, 5, 10, 10, 15, 15, 20, 20, 30, 30});
  Asked asked;
  const RecordCheckResult r = OfferRecord(s, 80, 5, asked.Fn(), kStamp);
  EXPECT_EQ(asked.dialogs, std::vector<int>{kScoreNameDialogId});
  EXPECT_EQ(r.highScoreIndex, 2);
  EXPECT_EQ(r.restIndex, 0);
  EXPECT_TRUE(s.modified);
  ASSERT_EQ(s.highScores.size(), 10u);
  EXPECT_EQ(s.highScores[2].name, "Bob");
  EXPECT_EQ(s.highScores[3].name, "old3");
  EXPECT_EQ(s.highScores[9].name, "old9");  // old rank 10 dropped
  EXPECT_EQ(s.rests[0].name, "Bob");
  EXPECT_EQ(s.rests[0].stamp, s.highScores[2].stamp);
  EXPECT_EQ(s.rests.size(), 10u);
}

TEST(OfferRecordTest, OnlyTheRestTableAsksWithItsOwnDialog) {
  RecordStore s;
  s.highScores = TableOf({100, 90, 80, 80, 70, 70, 60, 60, 50, 50});
  s.rests = TableOf({5, 5, 10});
  Asked asked;
  const RecordCheckResult r = OfferRecord(s, 10, 40, asked.Fn(), kStamp);
  EXPECT_EQ(asked.dialogs, std::vector<int>{kRestNameDialogId});
  EXPECT_EQ(r.highScoreIndex, -1);
  EXPECT_EQ(r.restIndex, 3);
  EXPECT_EQ(s.rests.back().name, "Bob");
}

TEST(OfferRecordTest, NothingTakenAsksNothingAndLeavesTheStore) {
  RecordStore s;
  s.highScores = TableOf({100, 90, 80, 80, 70, 70, 60, 60, 50, 50});
  s.rests = TableOf({5, 5, 10, 10, 15, 15, 20, 20, 30, 30});
  Asked asked;
  EXPECT_FALSE(OfferRecord(s, 49, 31, asked.Fn(), kStamp).Changed());
  EXPECT_TRUE(asked.dialogs.empty());
  EXPECT_FALSE(s.modified);
}

TEST(OfferRecordTest, CampaignAveragesEnterInTheirTextForms) {
  // 10 stages, score sum 1234 and rest sum 25: averages 123.4 and 2.5.
  RecordStore s;
  s.kind = RecordStoreKind::Campaign;
  s.highScores = TableOf({200, 123, 100});
  s.rests = TableOf({1, 2.5, 3});
  Asked asked;
  const RecordCheckResult r = OfferRecord(s, 1234 / 10.0, 25 / 10.0, asked.Fn(), kStamp);
  EXPECT_EQ(r.highScoreIndex, 1);  // the existing 123 ranks below the new one
  EXPECT_EQ(s.highScores[1].value, 123);
  EXPECT_EQ(r.restIndex, 1);
  EXPECT_EQ(s.rests[1].value, 2.5);
  EXPECT_EQ(s.rests[2].name, "old2");
}

}  // namespace
}  // namespace kotari
