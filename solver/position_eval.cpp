/*
 * Scores the children of one parent position without replaying the board. SetParent tallies the
 * parent's colours, and Quick subtracts the removed group from that tally, so on cluster boards it
 * must run before Quick or Full. Full adds a term read from the child's own cells. Path boards
 * skip the tally.
 */
#include "solver/position_eval.h"

#include <algorithm>

namespace kotari::solver {

Evaluator::Evaluator(const Shape& shape, Scoring scoring)
    : shape_(shape), standard_(scoring == Scoring::Standard) {}

void Evaluator::SetParent(const std::uint8_t* cells) {
  if (shape_.path) return;
  counts_.fill(0);
  const int n = shape_.cells();
  for (int i = 0; i < n; ++i) ++counts_[cells[i] & 15];
  lone_ = 0;
  // Starts at 1 because slot 0 holds the empty cells.
  for (int k = 1; k < 16; ++k) lone_ += counts_[k] == 1;
  {
    // Only the largest colour, which is kept for the end, is counted on.
    int first = 1, second = 2;
    if (counts_[second] > counts_[first]) std::swap(first, second);
    for (int k = 3; k < 16; ++k) {
      if (counts_[k] > counts_[first]) {
        // The old leader moves down to second, which Quick needs when a move shrinks the largest
        // colour.
        second = first;
        first = k;
      } else if (counts_[k] > counts_[second]) {
        second = k;
      }
    }
    first_ = first;
    second_ = second;
  }
}

std::int64_t Evaluator::Quick(std::int64_t parentScore, const Group& group) const {
  const std::int64_t score = parentScore + MoveScore(group.size);
  if (shape_.path) return score;
  const int colour = group.colour & 15;
  const int before = counts_[colour], after = before - group.size;
  // With 10 and 7 cells, taking 4 from the first leaves 6, so 7 counts and Potential gives 25.
  const int largest = colour == first_ ? std::max(after, counts_[second_]) : counts_[first_];
  const std::int64_t value = score + Potential(largest);
  const int lone = lone_ + (after == 1);
  return value + (standard_ && lone == 0 ? kClearBonus : 0);
}

std::int64_t Evaluator::Full(std::int64_t childScore, const Group& group, const std::uint8_t* child) const {
  // Quick adds the move's score itself, so it is taken off first.
  const std::int64_t quick = Quick(childScore - MoveScore(group.size), group);
  return quick + static_cast<std::int64_t>(pairWeight_) * JoiningPairs(child);
}

int Evaluator::JoiningPairs(const std::uint8_t* cells) const {
  const int rows = shape_.rows, n = shape_.cells();
  int pairs = 0;
  if (shape_.path) {
    for (int i = 0; i < n; ++i) {
      const std::uint8_t v = cells[i];
      // The row test stops a column's bottom cell pairing with the next column's top.
      if ((i % rows) < rows - 1 && (v & kArmDown) && (cells[i + 1] & kArmUp)) ++pairs;
      if (i + rows < n && (v & kArmRight) && (cells[i + rows] & kArmLeft)) ++pairs;
    }
    return pairs;
  }
  for (int c = 0; c < shape_.columns; ++c) {
    const std::uint8_t* column = cells + c * rows;
    // Looking only down and right counts each pair once: a 2x2 block gives 4.
    for (int r = 0; r + 1 < rows; ++r) pairs += column[r] != 0 && column[r] == column[r + 1];
    if (c + 1 < shape_.columns) {
      const std::uint8_t* right = column + rows;
      for (int r = 0; r < rows; ++r) pairs += column[r] != 0 && column[r] == right[r];
    }
  }
  return pairs;
}

}  // namespace kotari::solver
