/*
 * Switches a store from one key's pair of tables to another's and writes changed pairs to the
 * settings file, keeping in memory those that could not be written. `modified` speaks for the
 * current pair alone; a pair in `unsaved` counts as unwritten by being there.
 */
#include "records/record_file.h"

#include <algorithm>
#include <utility>

#include "persist/atomic_file.h"

namespace kotari {
namespace {

// The store's current pair waits in memory until a save succeeds.
void KeepUnsaved(RecordStore& store) {
  // An older pair of the same key goes first, so a key waits at most once. The tables are moved
  // out, so the caller has to fill them again.
  std::erase_if(store.unsaved, [&store](const UnsavedRecordPair& pair) { return pair.key == store.key; });
  store.unsaved.push_back({store.key, std::move(store.highScores), std::move(store.rests)});
}

}  // namespace

bool LoadRecordTables(RecordStore& store, std::string_view key, const std::string& iniPath) {
  if (store.key == key) return false;
  // The save can also fail over waiting pairs alone; an unmodified current pair then has nothing
  // to keep.
  if (!SaveRecordTables(store, iniPath) && store.modified) KeepUnsaved(store);
  store.key = std::string(key);
  store.modified = false;
  const auto waiting = std::find_if(store.unsaved.begin(), store.unsaved.end(),
                                    [key](const UnsavedRecordPair& pair) { return pair.key == key; });
  if (waiting != store.unsaved.end()) {
    // Newer than what the file holds, and still to be written.
    store.highScores = std::move(waiting->highScores);
    store.rests = std::move(waiting->rests);
    // Erased only after both tables are moved out, as this destroys the pair.
    store.unsaved.erase(waiting);
    store.modified = true;
    return true;
  }
  const ReadFileResult file = ReadWholeFile(iniPath, kRecordFileLimit);
  ReadRecordSections(file.ok() ? std::string_view(file.bytes) : std::string_view(), store);
  return true;
}

bool SaveRecordTables(RecordStore& store, const std::string& iniPath) {
  if (!store.modified && store.unsaved.empty()) return true;
  const ReplaceFileResult r =
      RewriteFile(iniPath, kRecordFileLimit, [&store](std::optional<std::string_view> old) {
        std::string text(old.value_or(std::string_view()));
        // Each pass works on the text left by the one before, so one file replacement carries all
        // the pairs.
        for (const UnsavedRecordPair& pair : store.unsaved) {
          RecordStore waiting{store.kind, pair.key, pair.highScores, pair.rests, true, {}};
          text = RewriteRecordSections(text, waiting);
        }
        if (store.modified) text = RewriteRecordSections(text, store);
        return text;
      });
  if (!r.ok()) return false;
  store.modified = false;
  store.unsaved.clear();
  return true;
}

}  // namespace kotari
