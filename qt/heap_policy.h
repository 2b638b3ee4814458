#pragma once
// How the process's heap gives memory back. glibc maps each large block from the system and
// unmaps it when freed, but after such a free it raises its threshold to that block's size,
// so that later blocks of that size come from the heap of the thread that asks and stay there
// when freed. The hint's search tables (tens of megabytes, on threads of their own), the
// pictures and the board buffers of each size are such blocks: over a long session every
// thread's heap kept its largest, and the game grew by a hundred megabytes and more.

namespace kotari::qt {

// Keeps the threshold where it starts (256 KiB), so every large block goes back to the system
// when it is freed. Called once, first thing in main().
void ReturnLargeBlocksToTheSystem();

}  // namespace kotari::qt
