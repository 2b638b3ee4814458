/*
 * Formats record entries, titles and campaign progress as display text, without touching a window
 * or changing a table.
 */
#include "records/record_window_text.h"

#include <algorithm>
#include <cstdio>

#include "persist/cp932_text.h"

namespace kotari {
namespace {

std::string Padded(std::string_view bytes, std::size_t width) {
  // Longer text is kept whole; a name of three double-byte characters is 6 bytes and gets 8 spaces
  // to reach 14.
  std::string s(bytes);
  if (s.size() < width) s.append(width - s.size(), ' ');
  return s;
}

}  // namespace

std::string RecordListLine(const RecordEntry& entry, int decimals) {
  const std::string line =
      Padded(entry.name, 14) + '\t' + Padded(entry.stamp, 20) + '\t' + RecordValueText(entry.value, decimals);
  return Cp932ToUtf8(line);
}

std::string RecordTitle(RecordStoreKind kind, bool restView, std::string_view key) {
  std::string title = restView ? "Rest Record       - " : "High Score Record - ";
  if (kind == RecordStoreKind::Normal) title += "Matrix ";
  title += key;
  return title;
}

std::string CampaignScoreLine(const CampaignSummary& c) {
  // Also keeps the divisor below from being 0. With stage 4, three stages are cleared, so a score
  // sum of 100 shows as 33.
  if (c.stage <= 1) return {};
  const double cleared = static_cast<double>(c.stage) - 1;
  return "Your Score " + RecordValueText(c.scoreSum / cleared, 0) + "  Rest " +
         RecordValueText(c.restSum / cleared, 2);
}

std::string CampaignStageLine(const CampaignSummary& c, std::string_view format) {
  // A counter past the last stage is held there: 11 with 10 stages shows as 10/10.
  return FillIn(format, {std::to_string(std::min(c.stage, c.stageCount)), std::to_string(c.stageCount),
                         std::to_string(c.cap), std::to_string(c.seed)});
}

}  // namespace kotari
