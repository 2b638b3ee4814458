#pragma once
// The final score of a solved saved game: the file's score so far plus the line's.

#include <cstdint>

namespace kotari::cli {

// A saved score is any finite double; it is held to the whole numbers a double keeps exactly
// (plus or minus 2^53), so the sum never leaves the 64-bit range.
std::int64_t FinalScore(double scoreSoFar, std::int64_t lineScore);

}  // namespace kotari::cli
