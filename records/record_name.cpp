#include "records/record_name.h"

#include "records/text_cut.h"

namespace kotari {

std::string CutRecordName(std::string_view cp932) { return CutWithoutSplitting(cp932, kRecordNameBytes); }

std::string RecordNameFromTyped(std::string_view cp932) {
  std::string name = WithoutLineBreaks(cp932.empty() ? kNoName : cp932);
  if (name.front() == '[') name.replace(0, 1, "\x81\x6d");  // "［"
  // The entry line is read as name, " (", stamp: a " (" of the name's own would end it there.
  // Neither byte can be part of a double-byte character, so the bytes are matched as they are.
  for (std::size_t at = name.find(" ("); at != std::string::npos; at = name.find(" (", at + 3))
    name.replace(at + 1, 1, "\x81\x69");  // "（"
  name = CutRecordName(name);
  // The file keeps no trailing spaces; nor does the entry, so it is the same before and after
  // a restart.
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}

std::string MakeTimeStamp(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char buffer[64];
  const std::size_t n = std::strftime(buffer, sizeof buffer, "(%y/%m/%d %H:%M:%S)", &local);
  return std::string(buffer, n);
}

std::string MakeTimeStamp() { return MakeTimeStamp(std::time(nullptr)); }

}  // namespace kotari
