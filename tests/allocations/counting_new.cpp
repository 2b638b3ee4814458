#include "counting_new.h"

#include <atomic>
#include <cstdlib>
#include <new>

// The replacements live in a file of their own: inlined into the code that calls new and
// delete, the compiler would take free() for a mismatched release of new's blocks.

namespace {
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
  ++allocations;
  if (void* block = std::malloc(size ? size : 1)) return block;
  throw std::bad_alloc();
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }

namespace kotari {

long AllocationCount() { return allocations; }

}  // namespace kotari
