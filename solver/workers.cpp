/*
 * Hands one job at a time to threads that live as long as the object: Run publishes it under the
 * mutex and bumps generation_, each Loop wakes on the new number, and running_ reaching 0 lets Run
 * return.
 */
#include "solver/workers.h"

#include <algorithm>

namespace kotari::solver {

Workers::Workers(int count) : count_(std::max(count, 1)) {
  for (int i = 1; i < count_; ++i) threads_.emplace_back([this, i] { Loop(i); });
}

Workers::~Workers() {
  {
    std::lock_guard lock(mutex_);
    quit_ = true;
  }
  wake_.notify_all();
  for (auto& thread : threads_) thread.join();
}

void Workers::Run(const std::function<void(int)>& job, int active) {
  active = active <= 0 ? count_ : std::min(active, count_);
  if (active == 1) {
    job(0);
    return;
  }
  {
    std::lock_guard lock(mutex_);
    job_ = &job;
    active_ = active;
    // Workers that sit the job out count too: with 8 workers and active 3 this is 7, so none can
    // still be reading job_ when Run clears it.
    running_ = count_ - 1;
    ++generation_;
  }
  wake_.notify_all();
  job(0);
  std::unique_lock lock(mutex_);
  done_.wait(lock, [this] { return running_ == 0; });
  job_ = nullptr;
}

void Workers::Loop(int index) {
  std::uint64_t seen = 0;
  for (;;) {
    const std::function<void(int)>* job;
    bool take;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [&] { return quit_ || generation_ != seen; });
      if (quit_) return;
      seen = generation_;
      job = job_;
      take = index < active_;
    }
    if (take) (*job)(index);
    std::lock_guard lock(mutex_);
    if (--running_ == 0) done_.notify_one();
  }
}

}  // namespace kotari::solver
