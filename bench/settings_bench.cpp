// The settings file's share of start-up and exit: every value read from a full file (all
// three sections and the record tables of many board configurations), and the new file
// composed from them.
#include <benchmark/benchmark.h>

#include <string>

#include "persist/settings_file.h"

namespace kotari {
namespace {

std::string FullSettingsFile() {
  SettingsValues v;
  v.Campaign = 1;
  v.Bitmap = "/home/player/pictures/tiles.bmp";
  v.Path = "/home/player/sounds/";
  for (int i = 0; i < 10; ++i) v.specialNumbers.push_back(std::to_string(1000 + i) + "           \tcomment");
  std::string records;
  for (int k = 0; k < 200; ++k) {
    records += "[" + std::to_string(8 + k % 40) + "x" + std::to_string(6 + k / 40) + "(5) HighScore]\r\n";
    for (int i = 0; i < 10; ++i) records += "name" + std::to_string(i) + " (26/12/20 05:00:00)=12345\r\n";
    records += "\r\n";
  }
  return ComposeSettingsFile(v, records);
}

void BM_ReadSettingsValues(benchmark::State& state) {
  const std::string file = FullSettingsFile();
  for (auto _ : state) benchmark::DoNotOptimize(ReadSettingsValues(file, "/start/"));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}
BENCHMARK(BM_ReadSettingsValues);

void BM_ComposeSettingsFile(benchmark::State& state) {
  const std::string file = FullSettingsFile();
  const SettingsValues v = ReadSettingsValues(file, "/start/");
  for (auto _ : state) benchmark::DoNotOptimize(ComposeSettingsFile(v, file));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}
BENCHMARK(BM_ComposeSettingsFile);

}  // namespace
}  // namespace kotari
