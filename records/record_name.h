#pragma once
// The name and the time stamp that a new record entry carries.

#include <ctime>
#include <string>
#include <string_view>

namespace kotari {

inline constexpr std::string_view kNoName = "No Name";
constexpr std::size_t kRecordNameBytes = 14;

// At most 14 bytes of a code page 932 name, never splitting a double-byte character: when
// the 14th byte would be the first of a pair, the name keeps 13.
std::string CutRecordName(std::string_view cp932);

// The name as it enters a table, from the edit field's code page 932 text, made so that its
// entry line reads back as this name: "No Name" when empty; line breaks (which would end the
// entry's line in the file) become spaces, a leading "[" (which would end the section) becomes
// a full-width one, and so does the "(" of every " (" (the first " (" of the line ends the
// name); then the 14-byte cut, and trailing spaces go, as they go when the entry is written.
std::string RecordNameFromTyped(std::string_view cp932);

// "(yy/mm/dd hh:mm:ss)" of `when` in local time.
std::string MakeTimeStamp(std::time_t when);
std::string MakeTimeStamp();

}  // namespace kotari
