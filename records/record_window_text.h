#pragma once
// What the two record windows show: the padded list lines, the title lines and the campaign
// summary. Lines are padded in code page 932 bytes, where a double-byte character is also
// two columns wide in the fixed-pitch font, then handed on as UTF-8.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "records/record_store.h"
#include "resources/translatable.h"

namespace kotari {

// Tab stops of both lists, in dialog units: just past the 14-byte name column and the
// 20-byte stamp column (4 dialog units are one column of the fixed-pitch font).
inline constexpr std::array<int, 2> kRecordListTabStops = {60, 144};

// "%-14s\t%-20s\t<value>" of an entry, as UTF-8.
std::string RecordListLine(const RecordEntry& entry, int decimals);

// "High Score Record - Matrix 16x12(5)", "Rest Record       - Matrix 16x12(5)", and the
// campaign forms "High Score Record - Campaign" and "Rest Record       - Campaign".
std::string RecordTitle(RecordStoreKind kind, bool restView, std::string_view key);

// The campaign record window's summary of the campaign in progress, for stage counter `stage`.
struct CampaignSummary {
  std::int32_t stage = 0;
  std::int32_t stageCount = 0;
  std::int32_t cap = 0;
  std::int32_t seed = 0;
  double scoreSum = 0;
  std::int32_t restSum = 0;
};
// Empty up to stage 1, else the averages over the stages cleared so far.
std::string CampaignScoreLine(const CampaignSummary& c);
inline constexpr std::string_view kCampaignStageFormat =
    KOTARI_TEXT("Stage No. %1/%2. 最大残りコマ数 %3. 乱数のタネ %4");
std::string CampaignStageLine(const CampaignSummary& c, std::string_view format = kCampaignStageFormat);

}  // namespace kotari
