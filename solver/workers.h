#pragma once
// A fixed set of threads that run one job at a time, each worker with its own index; the
// caller takes index 0 and waits for the others.

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace kotari::solver {

class Workers {
 public:
  explicit Workers(int count);
  ~Workers();
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;

  int count() const { return count_; }
  // Runs job(i) for every worker i in [0, active) (all workers when active is 0, at most
  // count()) and returns when all have finished. Small jobs stay on the caller's thread.
  void Run(const std::function<void(int)>& job, int active = 0);

 private:
  void Loop(int index);

  int count_;
  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable wake_, done_;
  const std::function<void(int)>* job_ = nullptr;
  std::uint64_t generation_ = 0;
  int running_ = 0;
  int active_ = 0;
  bool quit_ = false;
};

}  // namespace kotari::solver
