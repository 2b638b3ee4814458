// Any bytes as the settings file under the record reader, the rewrite and the list lines:
// reading must stop cleanly, and a rewritten file must read back as the tables written.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "records/record_store.h"
#include "records/record_window_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kotari;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // The first bytes choose the store; the rest is the file.
  const bool campaign = size > 0 && (data[0] & 1);
  RecordStore store;
  store.kind = campaign ? RecordStoreKind::Campaign : RecordStoreKind::Normal;
  store.key = campaign ? std::string(kCampaignKey) : "16x12(5)";
  ReadRecordSections(text, store);
  if (store.highScores.size() > kRecordTableSize || store.rests.size() > kRecordTableSize) std::abort();
  for (const RecordEntry& e : store.highScores) (void)RecordListLine(e, 0);
  for (const RecordEntry& e : store.rests) (void)RecordListLine(e, RecordDecimals(store.kind, true));

  // Names from the file may hold anything but a line end; what is written must come back.
  const std::string rewritten = RewriteRecordSections(text, store);
  RecordStore back;
  back.kind = store.kind;
  back.key = store.key;
  ReadRecordSections(rewritten, back);
  // A header counts only as a line of its own, so header text in a name or a stamp changes
  // nothing; every table comes back whole, the names less their trailing spaces.
  const auto same = [](const RecordTable& a, const RecordTable& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
      std::string name = a[i].name;
      while (!name.empty() && name.back() == ' ') name.pop_back();
      if (name != b[i].name || a[i].stamp != b[i].stamp || a[i].value != b[i].value) return false;
    }
    return true;
  };
  if (!same(store.highScores, back.highScores) || !same(store.rests, back.rests)) std::abort();
  return 0;
}
