#pragma once
// The children already judged in one level of a beam, shared by its threads: a child reached
// again by another move order (the same cells and score) needs no playout of its own.

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdint>
#include <memory>

namespace kotari::solver {

class SeenPositions {
 public:
  // Empties the table and sizes it for about `expected` children.
  void Reset(std::size_t expected) {
    const std::size_t want = std::bit_ceil(std::max<std::size_t>(1024, expected * 2));
    const std::size_t size = std::min<std::size_t>(want, std::size_t{1} << 23);
    if (size != size_) {
      slots_ = std::make_unique<std::atomic<std::uint64_t>[]>(size);
      size_ = size;
    }
    for (std::size_t i = 0; i < size_; ++i) slots_[i].store(0, std::memory_order_relaxed);
  }

  // True the first time `key` is offered in this level. A full neighbourhood counts as new:
  // the child is then judged twice, which costs time but loses nothing.
  bool FirstTime(std::uint64_t key) {
    key |= 1;  // 0 marks an empty slot
    const std::size_t mask = size_ - 1;
    std::size_t at = static_cast<std::size_t>(key >> 20) & mask;
    for (int probe = 0; probe < 32; ++probe, at = (at + 1) & mask) {
      std::uint64_t held = slots_[at].load(std::memory_order_relaxed);
      if (held == key) return false;
      if (held == 0) {
        if (slots_[at].compare_exchange_strong(held, key, std::memory_order_relaxed)) return true;
        if (held == key) return false;
      }
    }
    return true;
  }

 private:
  std::unique_ptr<std::atomic<std::uint64_t>[]> slots_;
  std::size_t size_ = 0;
};

}  // namespace kotari::solver
