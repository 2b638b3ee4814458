#include "records/record_name.h"

#include "records/text_cut.h"

namespace kotari {

std::string CutRecordName(std::string_view cp932) { return CutWithoutSplitting(cp932, kRecordNameBytes); }

std::string RecordNameFromTyped(std::string_view cp932) {
  std::string name = WithoutLineBreaks(cp932.empty() ? kNoName : cp932);
  if (name.front() == '[') name.replace(0, 1, "\x81\x6d");  // "［"
  return CutRecordName(name);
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
