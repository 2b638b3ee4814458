#include "records/record_file.h"

#include <filesystem>
#include <system_error>

#include "persist/atomic_file.h"

namespace kotari {

bool LoadRecordTables(RecordStore& store, std::string_view key, const std::string& iniPath) {
  if (store.key == key) return false;
  if (store.modified) SaveRecordTables(store, iniPath);
  store.key = std::string(key);
  store.modified = false;
  const ReadFileResult file = ReadWholeFile(iniPath, kRecordFileLimit);
  ReadRecordSections(file.ok() ? std::string_view(file.bytes) : std::string_view(), store);
  return true;
}

bool SaveRecordTables(RecordStore& store, const std::string& iniPath) {
  if (!store.modified) return true;
  ReadFileResult old = ReadWholeFile(iniPath, kRecordFileLimit);
  if (!old.ok()) {
    // Only a file that is not there may be started afresh; one that is there but cannot be
    // read would lose its other sections.
    std::error_code error;
    if (old.error != ReadFileError::NotFound ||
        std::filesystem::symlink_status(iniPath, error).type() != std::filesystem::file_type::not_found)
      return false;
  }
  if (!ReplaceFileContents(iniPath, RewriteRecordSections(old.bytes, store)).ok()) return false;
  store.modified = false;
  return true;
}

}  // namespace kotari
