#pragma once
// Whether a result enters the tables of a store, and where. A value equal to an entry's
// ranks above it; an eleventh entry drops out.

#include <functional>
#include <string>

#include "records/record_store.h"

namespace kotari {

constexpr int kScoreNameDialogId = 152;
constexpr int kRestNameDialogId = 154;

// The index at which `score` enters a high-score table (before the first entry whose value is
// less than or equal to it; appended when the table has room), or -1.
int HighScoreRank(const RecordTable& table, double score);
// The same for a rest table: before the first entry whose value is greater than or equal.
int RestRank(const RecordTable& table, double rest);

// Puts `entry` at `index` and drops what falls below rank 10.
void InsertRecord(RecordTable& table, int index, RecordEntry entry);

// The indices of the new entries (-1 where a table did not take the result).
struct RecordCheckResult {
  int highScoreIndex = -1;
  int restIndex = -1;
  bool Changed() const { return highScoreIndex >= 0 || restIndex >= 0; }
};

// Asks for the name (with the dialog number) when the first table takes the result.
using AskNameFn = std::function<std::string(int dialog)>;
using StampFn = std::function<std::string()>;

// Offers a score and a rest to both tables of `store`: the name is asked once, with dialog 152
// when the high-score table takes the score, else 154; both new entries carry the same name and
// stamp; values are brought to their tables' text forms. Marks the store modified when a table
// changed.
RecordCheckResult OfferRecord(RecordStore& store, double score, double rest, const AskNameFn& askName,
                              const StampFn& stamp);

}  // namespace kotari
