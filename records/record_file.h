#pragma once
// Loading a store's pair from the settings file and writing a changed pair back.

#include <string>
#include <string_view>

#include "records/record_store.h"

namespace kotari {

// The settings file is small; anything larger is not ours to read whole.
constexpr std::size_t kRecordFileLimit = 16u << 20;

// Makes `store` hold the pair of `key`, read afresh from the file at `iniPath` (defaults when it
// cannot be read). A changed pair is written first; it is replaced whether or not that worked.
// False when the store already held `key` and nothing was done.
bool LoadRecordTables(RecordStore& store, std::string_view key, const std::string& iniPath);

// Writes the store's two sections into the file at `iniPath` when the store is modified,
// through a temporary file renamed over it, so the file is always the old one or the new
// one, whole. False when a write was needed and failed: the file is unchanged and the store
// stays modified, so a later save tries again.
bool SaveRecordTables(RecordStore& store, const std::string& iniPath);

}  // namespace kotari
