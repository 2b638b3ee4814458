#pragma once
// Loading a store's pair from the settings file and writing a changed pair back.

#include <string>
#include <string_view>

#include "records/record_store.h"

namespace kotari {

// The settings file is small; anything larger is not ours to read whole.
constexpr std::size_t kRecordFileLimit = 16u << 20;

// Makes `store` hold the pair of `key`, read afresh from the file at `iniPath` (defaults when it
// cannot be read). A changed pair is written first; when that fails it waits in the store's
// unsaved pairs, and a pair of `key` waiting there is taken back instead of the file's.
// False when the store already held `key` and nothing was done.
bool LoadRecordTables(RecordStore& store, std::string_view key, const std::string& iniPath);

// Writes the store's two sections, and its unsaved pairs, into the file at `iniPath` when the
// store is modified, through RewriteFile: the file is always the old one or the new one, whole,
// and one that is there but cannot be read is never started afresh. False when a write was
// needed and failed: the file is unchanged and the store stays as it was, so a later save tries
// again.
bool SaveRecordTables(RecordStore& store, const std::string& iniPath);

}  // namespace kotari
