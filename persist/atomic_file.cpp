#include "persist/atomic_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <time.h>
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

// Holds the folder's advisory lock while a rewrite reads, writes and renames, so that two
// games in one folder take turns. A folder that cannot be locked (some network file systems)
// is written unlocked; a holder that does not let go within two seconds is not waited for.
class FolderLock {
 public:
  explicit FolderLock(const std::string& folder)
      : fd_(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (fd_.get() < 0) return;
    for (int tries = 0; tries < 200; ++tries) {
      if (::flock(fd_.get(), LOCK_EX | LOCK_NB) == 0 || (errno != EWOULDBLOCK && errno != EINTR)) return;
      const timespec pause{0, 10'000'000};
      ::nanosleep(&pause, nullptr);
    }
  }
  // Makes the rename itself durable. Some file systems cannot flush a folder; the new file is
  // already in place then, so nothing is reported.
  void Sync() const {
    if (fd_.get() >= 0) ::fsync(fd_.get());
  }

 private:
  FileDescriptor fd_;  // closing it lets go of the lock
};

std::string DirectoryOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return "";
  return path.substr(0, slash + 1);
}

std::string NameOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a write replaces: `path` itself, or the end of its chain of symbolic links (a
// relative link counts from its own folder). False, with errno, when the chain cannot be
// followed (a loop, an unreadable link); a path at which nothing stands is returned as it is.
bool FollowLinks(std::string& path) {
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT;
    if (!S_ISLNK(st.st_mode)) return true;
    std::string link(4096, '\0');
    const ssize_t n = ::readlink(path.c_str(), link.data(), link.size());
    if (n <= 0) return false;
    if (static_cast<size_t>(n) == link.size()) {
      errno = ENAMETOOLONG;
      return false;
    }
    link.resize(static_cast<size_t>(n));
    path = link.front() == '/' ? link : DirectoryOf(path) + link;
  }
  errno = ELOOP;
  return false;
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

std::uint64_t Mix(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15u;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9u;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBu;
  return x ^ (x >> 31);
}

ReplaceFileResult Failure(ReplaceFileError error, int errorNumber, const std::string& temporary) {
  ::unlink(temporary.c_str());
  return {error, errorNumber};
}

constexpr int kTemporaryAttempts = 100;

ReplaceFileResult Replace(const std::string& target, bool readOld, std::size_t maxOldBytes,
                          const ComposeFile& compose, const TemporaryNamer& namer) {
  std::string file = target;
  if (!FollowLinks(file)) return {ReplaceFileError::TargetRefused, errno};
  const std::string folder = DirectoryOf(file);
  const FolderLock lock(folder);

  struct stat old {};
  const bool exists = ::lstat(file.c_str(), &old) == 0;
  if (!exists && errno != ENOENT) return {ReplaceFileError::TargetRefused, errno};
  if (exists && !S_ISREG(old.st_mode)) return {ReplaceFileError::TargetRefused, EINVAL};
  std::optional<std::string> oldBytes;
  if (exists && readOld) {
    ReadFileResult r = ReadWholeFile(file, maxOldBytes);
    if (!r.ok()) return {ReplaceFileError::TargetRefused, r.errorNumber};
    oldBytes = std::move(r.bytes);
  }
  const std::string contents = compose(oldBytes ? std::optional<std::string_view>(*oldBytes) : std::nullopt);

  // O_EXCL creates the file or fails: whatever already stands at a name (a folder, a link, a
  // pipe, another file's hard link, a leftover from a crash) is never opened, only passed by.
  const std::string name = NameOf(file);
  std::string temporary;
  int created = -1;
  for (int attempt = 0; attempt < kTemporaryAttempts && created < 0; ++attempt) {
    temporary = folder + namer(name, attempt);
    created = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (created < 0 && errno != EEXIST) break;
  }
  if (created < 0) return {ReplaceFileError::TempNotCreated, errno};
  FileDescriptor fd(created);

  if (exists) ::fchmod(fd.get(), old.st_mode & 07777);
  if (!WriteAll(fd.get(), contents) || ::fsync(fd.get()) != 0) {
    const int error = errno;
    return Failure(ReplaceFileError::WriteFailed, error, temporary);
  }
  if (!fd.Close()) return Failure(ReplaceFileError::WriteFailed, errno, temporary);
  if (::rename(temporary.c_str(), file.c_str()) != 0)
    return Failure(ReplaceFileError::RenameFailed, errno, temporary);
  lock.Sync();
  return {};
}

}  // namespace

std::string RandomTemporaryName(std::string_view targetName, int attempt) {
  static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::uint64_t bits = 0;
  if (::getrandom(&bits, sizeof bits, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bits)) {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    bits = Mix(static_cast<std::uint64_t>(now.tv_nsec) ^ (static_cast<std::uint64_t>(now.tv_sec) << 30) ^
               (static_cast<std::uint64_t>(::getpid()) << 16) ^ static_cast<std::uint64_t>(attempt));
  }
  // Long names are cut, so that the temporary name stays within a file name's 255 bytes.
  std::string name(targetName.substr(0, 200));
  name += '.';
  for (int i = 0; i < 6; ++i, bits /= 62) name += kLetters[bits % 62];
  name += ".tmp";
  return name;
}

ReplaceFileResult RewriteFile(const std::string& target, std::size_t maxOldBytes, const ComposeFile& compose,
                              const TemporaryNamer& namer) {
  return Replace(target, true, maxOldBytes, compose, namer);
}

ReplaceFileResult ReplaceFileContents(const std::string& target, std::string_view contents,
                                      const TemporaryNamer& namer) {
  return Replace(
      target, false, 0, [contents](std::optional<std::string_view>) { return std::string(contents); }, namer);
}

ReadFileResult ReadWholeFile(const std::string& path, std::size_t maxBytes) {
  // O_NONBLOCK: opening a pipe for reading would otherwise wait for a writer.
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (fd.get() < 0) {
    const int error = errno;
    // Only "no such file" says that there is none; any other failure (no rights, too many open
    // files, an I/O error, a loop of links) means a file that is there and must be kept.
    const ReadFileError kind = error == ENOENT  ? ReadFileError::NotFound
                               : error == ENXIO ? ReadFileError::NotRegular
                                                : ReadFileError::OpenFailed;
    return {kind, {}, error};
  }
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) return {ReadFileError::ReadFailed, {}, errno};
  if (!S_ISREG(st.st_mode)) return {ReadFileError::NotRegular, {}, EINVAL};
  if (st.st_size < 0 || static_cast<unsigned long long>(st.st_size) > maxBytes)
    return {ReadFileError::TooLarge, {}, EFBIG};

  // The size is a hint only: the file may grow while it is read, so the read stops one byte
  // past the limit whatever fstat said.
  const size_t cap = maxBytes < SIZE_MAX ? maxBytes + 1 : maxBytes;
  ReadFileResult result;
  result.bytes.resize(static_cast<size_t>(st.st_size));
  size_t filled = 0;
  for (;;) {
    if (filled == result.bytes.size()) {
      if (result.bytes.size() > maxBytes) return {ReadFileError::TooLarge, {}, EFBIG};
      result.bytes.resize(std::min(cap, result.bytes.size() + 4096));
    }
    const ssize_t n = ::read(fd.get(), result.bytes.data() + filled, result.bytes.size() - filled);
    if (n < 0) {
      if (errno == EINTR) continue;
      return {ReadFileError::ReadFailed, {}, errno};
    }
    if (n == 0) break;
    filled += static_cast<size_t>(n);
  }
  result.bytes.resize(filled);
  return result;
}

}  // namespace kotari
