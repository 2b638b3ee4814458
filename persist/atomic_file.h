#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kotari {

// Every file the game writes is replaced whole here, so that a crash, a full disk or a second
// game writing the same file cannot leave it half done: the new bytes go to a temporary file
// of a fresh name in the target's folder, are flushed to disk, and the temporary file is
// renamed over the target in one step. At every moment the target is the old file or the new
// one, whole; on any failure the old file is left as it was and the temporary file removed.
//
// A target that is a symbolic link is written through: the file at the end of the chain is
// replaced in its own folder, and the links stay. Only a regular file, or nothing, is ever
// replaced. Writers of the same folder take turns (an advisory lock on the folder), so two
// games rewriting one file each read what the other wrote.
enum class ReplaceFileError {
  None,
  TargetRefused,   // the target is no regular file, its links cannot be followed, or a
                   // rewrite cannot read the old file whole: it would be lost
  TempNotCreated,  // the temporary file could not be created (read-only folder, no rights)
  WriteFailed,     // writing or flushing the temporary file failed (disk full, I/O error)
  RenameFailed,    // the temporary file could not take the target's place
};

struct ReplaceFileResult {
  ReplaceFileError error = ReplaceFileError::None;
  int errorNumber = 0;  // errno of the failing call, when there was one
  bool ok() const { return error == ReplaceFileError::None; }
};

// The name (without folder) of the temporary file for a target named `targetName`, for the
// `attempt`th try (0, 1, ...). The file is created only if nothing stands at that name; a name
// that is taken is never opened, and the next attempt's name is tried.
using TemporaryNamer = std::function<std::string(std::string_view targetName, int attempt)>;
// "<target name>.<six random letters or digits>.tmp".
std::string RandomTemporaryName(std::string_view targetName, int attempt);

// Gives the new file's bytes from the old file's (nothing when there is no file).
using ComposeFile = std::function<std::string(std::optional<std::string_view> old)>;

// Replaces the file at `target` by what `compose` makes of its old bytes. Only a file that
// does not exist starts from nothing: one that is there but cannot be opened or read whole
// (no rights, too many files open, an I/O error, larger than `maxOldBytes`, not a regular
// file) is left as it is, and compose is not called. A new file gets mode 0644 (less the
// umask); a replaced file keeps its mode.
ReplaceFileResult RewriteFile(const std::string& target, std::size_t maxOldBytes, const ComposeFile& compose,
                              const TemporaryNamer& namer = RandomTemporaryName);

// Replaces the file at `target` by `contents`, whatever it held; what stands there must be a
// regular file or nothing.
ReplaceFileResult ReplaceFileContents(const std::string& target, std::string_view contents,
                                      const TemporaryNamer& namer = RandomTemporaryName);

// Bounded whole-file read for files from outside: refuses what is not a regular file (a
// folder, a pipe, a device: opened without blocking and never read) and a file larger than
// `maxBytes`, which is never read whole.
enum class ReadFileError {
  None,
  NotFound,    // no such file
  OpenFailed,  // it is there but cannot be opened (no rights, too many files open, ...)
  NotRegular,  // a folder, pipe, device or socket
  TooLarge,    // more than maxBytes
  ReadFailed,  // an I/O error while reading
};

struct ReadFileResult {
  ReadFileError error = ReadFileError::None;
  std::string bytes;  // the whole file when error is None, else empty
  int errorNumber = 0;
  bool ok() const { return error == ReadFileError::None; }
};

ReadFileResult ReadWholeFile(const std::string& path, std::size_t maxBytes);

}  // namespace kotari
