#include "records/record_name.h"

#include "persist/cp932_text.h"

namespace kotari {

std::string CutRecordName(std::string_view cp932) {
  std::size_t i = 0;
  while (i < cp932.size() && i < kRecordNameBytes) {
    const bool pair = IsCp932LeadByte(static_cast<unsigned char>(cp932[i])) && i + 1 < cp932.size();
    if (!pair) {
      ++i;
    } else if (i + 2 > kRecordNameBytes) {
      break;  // the pair would straddle the cut
    } else {
      i += 2;
    }
  }
  return std::string(cp932.substr(0, i));
}

std::string RecordNameFromTyped(std::string_view cp932) {
  std::string name(cp932);
  if (name.empty()) name = kNoName;
  for (char& c : name)
    if (c == '\r' || c == '\n') c = ' ';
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
