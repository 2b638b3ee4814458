// Any bytes as the settings file through the start-up that applies them (bars, campaign,
// window place, geometry) on a desktop that does nothing. The music's path is not followed,
// so nothing outside memory is read; the picture, which only starts the first game, is left
// to the picture reader's own target.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/program.h"
#include "app/settings_actions.h"
#include "desktop/null_platform.h"
#include "engine/board_limits.h"
#include "persist/settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  kotari::SettingsValues values = kotari::ReadSettingsValues(bytes, "/nonexistent-start/");
  values.MIDI.clear();
  values.BGM = 0;

  static kotari::NullPlatform desktop;
  auto* p = new kotari::Program(desktop);
  p->shell.startDirectory = "/nonexistent-start/";
  kotari::ApplySettings(*p, values);
  const kotari::Geometry& g = p->game.geometry;
  if (g.SheetSizeX < 1 || g.SheetSizeX > kotari::kMaxColumns || g.SheetSizeY < 1 ||
      g.SheetSizeY > kotari::kMaxRows || g.CellSize * g.SheetSizeX > kotari::kMaxBoardWidth ||
      g.CellSize * g.SheetSizeY > kotari::kMaxBoardHeight)
    std::abort();
  delete p;
  return 0;
}
