#pragma once
// Work that must run in a process of its own: a file operation that could hang (it is killed
// after a time limit, and the case says which one hung), or one that must run without the
// rights of the user running the tests.

#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <functional>

namespace kotari {

inline constexpr int kChildTimedOut = -1;
inline constexpr int kChildCrashed = -2;

// Runs `work` in a child process and gives its result (0 to 255), kChildTimedOut when it has
// not returned within `limit` (it is killed then), kChildCrashed when it died of a signal.
inline int RunInChild(const std::function<int()>& work,
                      std::chrono::milliseconds limit = std::chrono::milliseconds(5000)) {
  const pid_t child = ::fork();
  if (child < 0) return kChildCrashed;
  if (child == 0) ::_exit(work() & 0xFF);
  const auto deadline = std::chrono::steady_clock::now() + limit;
  int status = 0;
  while (::waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      return kChildTimedOut;
    }
    const timespec pause{0, 2'000'000};
    ::nanosleep(&pause, nullptr);
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : kChildCrashed;
}

// In a child: gives up root for the "nobody" user, so that a file's permission bits count.
// True when the process now runs without root (or never had it).
inline bool DropRootRights() {
  if (::geteuid() != 0) return true;
  constexpr uid_t kNobody = 65534;
  return ::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0 && ::geteuid() != 0;
}

// In a child: no file may grow past a few bytes, as on a full disk; a write beyond fails.
inline bool FillTheDisk() {
  ::signal(SIGXFSZ, SIG_IGN);
  const rlimit tiny{64, 64};
  return ::setrlimit(RLIMIT_FSIZE, &tiny) == 0;
}

}  // namespace kotari
