#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kotari {

// Whole-file rewrite that a crash or a full disk cannot leave half done: the new bytes go to a
// temporary file in the target's directory, are flushed to disk, and the temporary file is
// renamed over the target in one step. At every moment the target is the old file or the new
// one, whole; on any failure the old file is left as it was and the temporary file removed.
enum class ReplaceFileError {
  None,
  TempNotCreated,  // the temporary file could not be created (read-only folder, no rights)
  WriteFailed,     // writing or flushing the temporary file failed (disk full, I/O error)
  RenameFailed,    // the temporary file could not take the target's place
};

struct ReplaceFileResult {
  ReplaceFileError error = ReplaceFileError::None;
  int errorNumber = 0;  // errno of the failing call
  bool ok() const { return error == ReplaceFileError::None; }
};

// The temporary file's name next to `target`: its directory + "Kotari.tmp".
std::string TemporaryPathFor(const std::string& target);

// Replaces `target` by `contents` through TemporaryPathFor(target). A new file gets mode 0644
// (less the umask); a replaced file keeps its mode.
ReplaceFileResult ReplaceFileContents(const std::string& target, std::string_view contents);
// The same through a temporary file the caller names; it must be on the target's file system.
ReplaceFileResult ReplaceFileContents(const std::string& target, std::string_view contents,
                                      const std::string& temporary);

// Bounded whole-file read for files from outside: refuses what is not a regular file (a
// folder, a pipe, a device: opened without blocking and never read) and a file larger than
// `maxBytes`, which is never read whole.
enum class ReadFileError {
  None,
  NotFound,    // no such file, or it cannot be opened
  NotRegular,  // a folder, pipe, device or socket
  TooLarge,    // more than maxBytes
  ReadFailed,  // an I/O error while reading
};

struct ReadFileResult {
  ReadFileError error = ReadFileError::None;
  std::string bytes;  // the whole file when error is None, else empty
  bool ok() const { return error == ReadFileError::None; }
};

ReadFileResult ReadWholeFile(const std::string& path, std::size_t maxBytes);

}  // namespace kotari
