#pragma once
// The allocations of the program, counted: linked into a test program, the global operator
// new counts every block it hands out.

namespace kotari {

// The blocks allocated with operator new since the program began.
long AllocationCount();

}  // namespace kotari
