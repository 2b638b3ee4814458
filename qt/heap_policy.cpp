#include "qt/heap_policy.h"

#include <malloc.h>

namespace kotari::qt {

void ReturnLargeBlocksToTheSystem() {
  // Setting the threshold also turns off glibc's raising of it.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
}

}  // namespace kotari::qt
