#pragma once
// The state of the hint: the search running off the window thread and what it last found.

#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

namespace kotari {

struct HintState {
  HintState() = default;
  HintState(const HintState&) = delete;
  HintState& operator=(const HintState&) = delete;
  ~HintState() { Stop(); }

  // Cancels the search and waits for its threads (a cancelled search ends within milliseconds).
  void Stop() {
    if (cancel) *cancel = true;
    if (worker.joinable()) worker.join();
    if (watcher.joinable()) watcher.join();
  }

  std::thread worker;   // runs the search
  std::thread watcher;  // ends it once it has searched enough
  std::shared_ptr<std::atomic<bool>> cancel;
  // Bumped by every start and every drop; a result of another generation is stale.
  std::uint64_t generation = 0;
  bool active = false;              // a search runs or its result is shown
  bool final = false;               // the search has ended; what shows is its answer
  std::vector<std::uint8_t> board;  // the position searched, content bits, column-major
  int enabled = -1;                 // the command's greying as last mirrored (-1: not yet)
};

}  // namespace kotari
