#include "persist/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

namespace kotari {
namespace {

// Closes the descriptor it holds unless released.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }
  // Closes now and says whether the close reported an error (a delayed write error shows here).
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

std::string DirectoryOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return "";
  return path.substr(0, slash + 1);
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) {
      errno = EIO;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// Makes the rename itself durable. Some file systems cannot flush a folder; the new file is
// already in place then, so nothing is reported.
void SyncDirectory(const std::string& directory) {
  const int fd = ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

ReplaceFileResult Failure(ReplaceFileError error, int errorNumber, const std::string& temporary) {
  ::unlink(temporary.c_str());
  return {error, errorNumber};
}

}  // namespace

std::string TemporaryPathFor(const std::string& target) { return DirectoryOf(target) + "Kotari.tmp"; }

ReplaceFileResult ReplaceFileContents(const std::string& target, std::string_view contents) {
  return ReplaceFileContents(target, contents, TemporaryPathFor(target));
}

ReplaceFileResult ReplaceFileContents(const std::string& target, std::string_view contents,
                                      const std::string& temporary) {
  // A leftover temporary file from an earlier crash is simply overwritten; a symbolic link in
  // its place is not followed.
  FileDescriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644));
  if (fd.get() < 0) return {ReplaceFileError::TempNotCreated, errno};

  struct stat old {};
  if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd.get(), old.st_mode & 07777);

  if (!WriteAll(fd.get(), contents) || ::fsync(fd.get()) != 0) {
    const int error = errno;
    return Failure(ReplaceFileError::WriteFailed, error, temporary);
  }
  if (!fd.Close()) return Failure(ReplaceFileError::WriteFailed, errno, temporary);
  if (::rename(temporary.c_str(), target.c_str()) != 0)
    return Failure(ReplaceFileError::RenameFailed, errno, temporary);
  SyncDirectory(DirectoryOf(target));
  return {};
}

ReadFileResult ReadWholeFile(const std::string& path, std::size_t maxBytes) {
  // O_NONBLOCK: opening a pipe for reading would otherwise wait for a writer.
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (fd.get() < 0) return {errno == ENXIO ? ReadFileError::NotRegular : ReadFileError::NotFound, {}};
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) return {ReadFileError::ReadFailed, {}};
  if (!S_ISREG(st.st_mode)) return {ReadFileError::NotRegular, {}};
  if (st.st_size < 0 || static_cast<unsigned long long>(st.st_size) > maxBytes)
    return {ReadFileError::TooLarge, {}};

  // The size is a hint only: the file may grow while it is read, so the read stops one byte
  // past the limit whatever fstat said.
  const size_t cap = maxBytes < SIZE_MAX ? maxBytes + 1 : maxBytes;
  ReadFileResult result;
  result.bytes.resize(static_cast<size_t>(st.st_size));
  size_t filled = 0;
  for (;;) {
    if (filled == result.bytes.size()) {
      if (result.bytes.size() > maxBytes) return {ReadFileError::TooLarge, {}};
      result.bytes.resize(std::min(cap, result.bytes.size() + 4096));
    }
    const ssize_t n = ::read(fd.get(), result.bytes.data() + filled, result.bytes.size() - filled);
    if (n < 0) {
      if (errno == EINTR) continue;
      return {ReadFileError::ReadFailed, {}};
    }
    if (n == 0) break;
    filled += static_cast<size_t>(n);
  }
  result.bytes.resize(filled);
  return result;
}

}  // namespace kotari
