/*
 * Finds where a result belongs in the two tables of a store and puts it there. Scores are searched
 * as a falling list and rests as a rising one; nothing here sorts, so the tables must already be
 * in that order. OfferRecord handles the score first and then the rest, sharing one name and stamp
 * between them.
 */
#include "records/record_check.h"

namespace kotari {

int HighScoreRank(const RecordTable& table, double score) {
  for (std::size_t i = 0; i < table.size(); ++i)
    if (table[i].value <= score) return static_cast<int>(i);
  return table.size() < kRecordTableSize ? static_cast<int>(table.size()) : -1;
}

int RestRank(const RecordTable& table, double rest) {
  for (std::size_t i = 0; i < table.size(); ++i)
    if (table[i].value >= rest) return static_cast<int>(i);
  return table.size() < kRecordTableSize ? static_cast<int>(table.size()) : -1;
}

// `index` must lie from 0 to the table's size, so a rank of -1 must be ruled out before the call.
void InsertRecord(RecordTable& table, int index, RecordEntry entry) {
  table.insert(table.begin() + index, std::move(entry));
  if (table.size() > kRecordTableSize) table.resize(kRecordTableSize);
}

RecordCheckResult OfferRecord(RecordStore& store, double score, double rest, const AskNameFn& askName,
                              const StampFn& stamp) {
  RecordCheckResult result;
  std::string name;
  std::string when;
  bool asked = false;
  const auto enter = [&](RecordTable& table, int index, int dialog, double value, int decimals) {
    if (!asked) {
      asked = true;
      name = askName(dialog);
      when = stamp();
    }
    // The rank comes from the unrounded value and the entry keeps the rounded one. Rounding does
    // not reverse order, so the table stays sorted: 89.6 goes in below 90 and is then stored as
    // 90.
    InsertRecord(table, index, RecordEntry{name, when, RoundRecordValue(value, decimals)});
  };
  result.highScoreIndex = HighScoreRank(store.highScores, score);
  if (result.highScoreIndex >= 0)
    enter(store.highScores, result.highScoreIndex, kScoreNameDialogId, score,
          RecordDecimals(store.kind, false));
  result.restIndex = RestRank(store.rests, rest);
  if (result.restIndex >= 0)
    enter(store.rests, result.restIndex, kRestNameDialogId, rest, RecordDecimals(store.kind, true));
  if (result.Changed()) store.modified = true;
  return result;
}

}  // namespace kotari
