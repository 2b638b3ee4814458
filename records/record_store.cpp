/*
 * Turns a store's two tables into sections of a text and back, and holds the number rules that
 * both directions share. Reading finds a header line and takes the entry lines right below it;
 * writing drops the old sections wherever they stand and appends new ones at the end. Values are
 * rounded by way of their written text, so an entry in memory equals what a later read gives. No
 * file is opened here: callers pass the text in and take the new text away.
 */
#include "records/record_store.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "persist/section_lines.h"

namespace kotari {
namespace {

// Held as entry lines so that they go through the same parser as a file's. They stand best first,
// the order the rank searches expect: scores falling, rests rising.
constexpr std::array<std::string_view, kRecordTableSize> kDefaultHighScoreLines = {
    "AAA (96/03/20 00:00:00)=100", "BBB (96/03/20 00:00:00)=90", "CCC (96/03/20 00:00:00)=80",
    "DDD (96/03/20 00:00:00)=80",  "EEE (96/03/20 00:00:00)=70", "FFF (96/03/20 00:00:00)=70",
    "GGG (96/03/20 00:00:00)=60",  "HHH (96/03/20 00:00:00)=60", "III (96/03/20 00:00:00)=50",
    "JJJ (96/03/20 00:00:00)=50",
};
constexpr std::array<std::string_view, kRecordTableSize> kDefaultRestLines = {
    "AAA (96/03/20 00:00:00)=5",  "BBB (96/03/20 00:00:00)=5",  "CCC (96/03/20 00:00:00)=10",
    "DDD (96/03/20 00:00:00)=10", "EEE (96/03/20 00:00:00)=15", "FFF (96/03/20 00:00:00)=15",
    "GGG (96/03/20 00:00:00)=20", "HHH (96/03/20 00:00:00)=20", "III (96/03/20 00:00:00)=30",
    "JJJ (96/03/20 00:00:00)=30",
};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// One entry line (without its line end): false when it is no entry, which ends a section.
bool ParseEntryLine(std::string_view line, int decimals, RecordEntry& entry) {
  // The first " (" ends the name and the first ")=" after it ends the stamp, which keeps its
  // brackets. "AAA (96/03/20 00:00:00)=100" gives "AAA", "(96/03/20 00:00:00)" and 100. A line
  // with both marks but no number is still an entry, with the value 0.
  const std::size_t space = line.find(" (");
  if (space == std::string_view::npos) return false;
  const std::size_t close = line.find(")=", space + 1);
  if (close == std::string_view::npos) return false;
  entry.name = std::string(line.substr(0, space));
  entry.stamp = std::string(line.substr(space + 1, close + 1 - (space + 1)));
  entry.value = RoundRecordValue(ReadRecordNumber(line.substr(close + 2)), decimals);
  return true;
}

// Index just past the line end at `i` (CR LF, LF or CR).
std::size_t SkipLineEnd(std::string_view text, std::size_t i) {
  if (i >= text.size()) return text.size();
  if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') return i + 2;
  return i + 1;
}

void ReadTable(std::string_view text, std::string_view header, bool restTable, int decimals,
               RecordTable& table) {
  table.clear();
  const std::size_t at = FindHeaderLine(text, header);
  // The defaults stand in for a missing section only; a header with no entries below it leaves the
  // table empty.
  if (at == std::string_view::npos) {
    table = DefaultRecordTable(restTable, decimals);
    return;
  }
  std::size_t lineEnd = text.find_first_of("\r\n", at + header.size());
  if (lineEnd == std::string_view::npos) return;  // the header's line ends the text
  std::size_t i = SkipLineEnd(text, lineEnd);
  // Any line that does not parse ends the table, a blank one included, so entries further down are
  // not read.
  while (table.size() < kRecordTableSize && i < text.size() && text[i] != '[') {
    lineEnd = text.find_first_of("\r\n", i);
    if (lineEnd == std::string_view::npos) lineEnd = text.size();
    RecordEntry entry;
    if (!ParseEntryLine(text.substr(i, lineEnd - i), decimals, entry)) break;
    table.push_back(std::move(entry));
    i = SkipLineEnd(text, lineEnd);
  }
}

std::string TrimTrailingSpaces(std::string_view name) {
  std::size_t n = name.size();
  while (n > 0 && name[n - 1] == ' ') --n;  // no trail byte of code page 932 is a space
  return std::string(name.substr(0, n));
}

}  // namespace

// Only the campaign's rest table keeps two decimals; its score table holds whole numbers like the
// others.
int RecordDecimals(RecordStoreKind kind, bool restTable) {
  return kind == RecordStoreKind::Campaign && restTable ? 2 : 0;
}

std::string RecordValueText(double value, int decimals) {
  // Infinities and NaN would be spelt as words, with no decimal point for the cuts below to find.
  if (!std::isfinite(value)) value = 0;
  // The exact decimal expansion of the double (no double has more than 1074 fractional
  // digits), so that only true halves are ties and printf's ties-to-even is not used.
  std::array<char, 1500> buffer;
  // The largest double has 309 digits before the point, so with the point and 1074 decimals the
  // text needs 1384 characters and fits the buffer.
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                    std::chars_format::fixed, 1074);
  std::string digits(buffer.data(), result.ptr);
  const std::size_t point = digits.find('.');
  std::string whole = digits.substr(0, point);
  std::string fraction = digits.substr(point + 1, static_cast<std::size_t>(decimals));
  std::string kept = whole + fraction;
  // The first dropped digit decides alone, and halves round away from zero: 2.5 gives "3" and -2.5
  // gives "-3". 1.005 at two decimals gives "1.00", because the nearest double lies just below it.
  if (digits[point + 1 + static_cast<std::size_t>(decimals)] >= '5') {
    // Adds one to the last kept digit as on paper: trailing nines become zeros and the digit
    // before them goes up. For 99.7, "99" turns into "00" and, with no digit left, gets a "1" in
    // front: "100".
    int k = static_cast<int>(kept.size()) - 1;
    while (k >= 0 && kept[static_cast<std::size_t>(k)] == '9') kept[static_cast<std::size_t>(k--)] = '0';
    if (k < 0)
      kept.insert(kept.begin(), '1');
    else
      ++kept[static_cast<std::size_t>(k)];
  }
  // The split is measured from the end because the carry may have added a digit: 9.996 at two
  // decimals goes from "999" to "1000", so "10.00".
  std::string text = kept.substr(0, kept.size() - static_cast<std::size_t>(decimals));
  if (decimals > 0) text += "." + kept.substr(kept.size() - static_cast<std::size_t>(decimals));
  // A value that rounds to zero is written without a sign.
  if (value < 0 && text.find_first_not_of("0.") != std::string::npos) text.insert(text.begin(), '-');
  return text;
}

double RoundRecordValue(double value, int decimals) {
  return ReadRecordNumber(RecordValueText(value, decimals));
}

double ReadRecordNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  bool negative = false;
  // The sign is taken here because from_chars does not accept a "+"; `start` lies after it.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const std::size_t start = i;
  std::size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  }
  // Blank text, a lone sign or a lone point reads as 0.
  if (digits == 0) return 0;
  // An exponent counts only when a digit follows: "5e+2" is 500, while "5e" is 5 and the rest is
  // passed over.
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    if (j < text.size() && IsDigit(text[j])) {
      while (j < text.size() && IsDigit(text[j])) ++j;
      i = j;
    }
  }
  double value = 0;
  const auto result =
      std::from_chars(text.data() + start, text.data() + i, value, std::chars_format::general);
  // A number beyond the range of a double, such as "1e999", becomes 0 rather than infinity.
  if (result.ec != std::errc() || !std::isfinite(value)) return 0;
  return negative ? -value : value;
}

std::string ConfigurationKey(int columns, int rows, int colours) {
  char buffer[48];
  // Three ints of up to 11 characters, the three signs between them and the closing zero take at
  // most 37 bytes.
  std::snprintf(buffer, sizeof buffer, "%dx%d(%d)", columns, rows, colours);
  return buffer;
}

std::string HighScoreHeader(RecordStoreKind kind, std::string_view key) {
  // The campaign has one fixed section and ignores the key. Otherwise "16x12(5)" gives
  // "[S16x12(5)]" here and "[C16x12(5)]" in RestHeader.
  if (kind == RecordStoreKind::Campaign) return "[CampaignScore]";
  return "[S" + std::string(key) + "]";
}

std::string RestHeader(RecordStoreKind kind, std::string_view key) {
  if (kind == RecordStoreKind::Campaign) return "[CampaignClear]";
  return "[C" + std::string(key) + "]";
}

RecordTable DefaultRecordTable(bool restTable, int decimals) {
  RecordTable table;
  for (std::string_view line : restTable ? kDefaultRestLines : kDefaultHighScoreLines) {
    RecordEntry entry;
    // The result can be ignored, as each default line has both marks the parser looks for.
    ParseEntryLine(line, decimals, entry);
    table.push_back(std::move(entry));
  }
  return table;
}

void ReadRecordSections(std::string_view text, RecordStore& store) {
  ReadTable(text, HighScoreHeader(store.kind, store.key), false, RecordDecimals(store.kind, false),
            store.highScores);
  ReadTable(text, RestHeader(store.kind, store.key), true, RecordDecimals(store.kind, true), store.rests);
}

std::string RecordSectionText(std::string_view header, const RecordTable& table, int decimals) {
  std::string text(header);
  text += "\r\n";
  for (const RecordEntry& entry : table) {
    text += TrimTrailingSpaces(entry.name);
    text += ' ';
    text += entry.stamp;
    text += '=';
    text += RecordValueText(entry.value, decimals);
    text += "\r\n";
  }
  // This blank line is no entry, so it also ends the section for ReadTable.
  text += "\r\n";
  return text;
}

std::string RewriteRecordSections(std::string_view old, const RecordStore& store) {
  const std::string scoreHeader = HighScoreHeader(store.kind, store.key);
  const std::string restHeader = RestHeader(store.kind, store.key);
  std::string text;
  text.reserve(old.size() + 1024);
  // While this is set, lines are left out: from one of the two headers up to the next line that
  // begins with "[". That takes the section's closing blank line too, so blank lines do not pile
  // up with each save.
  bool dropping = false;
  std::size_t i = 0;
  while (i < old.size()) {
    const std::size_t newline = old.find('\n', i);
    const std::size_t next = newline == std::string_view::npos ? old.size() : newline + 1;
    const std::string_view line = old.substr(i, next - i);
    // Tested before the headers, because the "[" that ends one old section may open the other, and
    // dropping must then start again.
    if (dropping && line.front() == '[') dropping = false;
    if (!dropping && (IsHeaderLine(line, scoreHeader) || IsHeaderLine(line, restHeader))) dropping = true;
    if (!dropping) text += line;
    i = next;
  }
  // A last line without its line end must not run into the first header.
  if (!text.empty() && text.back() != '\n') text += "\r\n";
  text += RecordSectionText(scoreHeader, store.highScores, RecordDecimals(store.kind, false));
  text += RecordSectionText(restHeader, store.rests, RecordDecimals(store.kind, true));
  return text;
}

}  // namespace kotari
