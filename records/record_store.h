#pragma once
// The two record stores: each holds the high-score table and the rest table of one key
// (a board configuration, or the campaign) at a time. Names and stamps are the file's bytes
// (code page 932); they are converted only on the way to the screen.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kotari {

constexpr int kRecordTableSize = 10;

struct RecordEntry {
  std::string name;   // code page 932 bytes
  std::string stamp;  // "(yy/mm/dd hh:mm:ss)", kept as text
  double value = 0;   // always equal to what its text form shows
};

// Rank 1 first; a table is never re-sorted, only inserted into.
using RecordTable = std::vector<RecordEntry>;

enum class RecordStoreKind { Normal, Campaign };

// A changed pair of another key that could not be written yet.
struct UnsavedRecordPair {
  std::string key;
  RecordTable highScores;
  RecordTable rests;
};

struct RecordStore {
  RecordStoreKind kind = RecordStoreKind::Normal;
  std::string key;  // "16x12(5)" or "Campaign"; empty until the first load
  RecordTable highScores;
  RecordTable rests;
  bool modified = false;
  // Pairs left while the file could not be written; they go out with the next save that
  // succeeds, and come back from here, not from the file, when their key is loaded again.
  std::vector<UnsavedRecordPair> unsaved;
};

// Decimals of a table's text form: two for the campaign rest table, none elsewhere.
int RecordDecimals(RecordStoreKind kind, bool restTable);

// The text form of a value with `decimals` places, rounded to the nearest and exactly
// halfway away from zero (12.5 gives "13", 0.125 gives "0.13").
std::string RecordValueText(double value, int decimals);
// The value brought to its text form.
double RoundRecordValue(double value, int decimals);

// A decimal number at the start of `text`: leading blanks, optional sign, digits, optional
// fraction and exponent; reading stops at the first other byte. No number (or one outside
// the range of a double) reads as 0.
double ReadRecordNumber(std::string_view text);

// The key of a normal store: "%dx%d(%d)" of columns, rows and colour count.
std::string ConfigurationKey(int columns, int rows, int colours);
inline constexpr std::string_view kCampaignKey = "Campaign";

// The section headers of a store with that key.
std::string HighScoreHeader(RecordStoreKind kind, std::string_view key);
std::string RestHeader(RecordStoreKind kind, std::string_view key);

// The ten default entry lines of each table, parsed like lines of the file.
RecordTable DefaultRecordTable(bool restTable, int decimals);

// Fills both tables of `store` (for its kind and key) from the record file's text: a table
// without a header line gets its defaults; one with a header line gets the valid entry lines
// that follow it, at most ten. A header counts only as a line of its own (IsHeaderLine), never
// inside a name or a comment.
void ReadRecordSections(std::string_view text, RecordStore& store);

// The record file's new text: `old` with both sections of the store's pair removed from
// wherever they stood (each from its header line up to the next line that begins with "["),
// every other line copied byte for byte, and the pair's two sections appended at the end.
std::string RewriteRecordSections(std::string_view old, const RecordStore& store);

// One section as written: header, entry lines "name stamp=value" with CR LF, empty line.
std::string RecordSectionText(std::string_view header, const RecordTable& table, int decimals);

}  // namespace kotari
