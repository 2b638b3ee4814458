#pragma once

namespace kotari {
struct Program;

// Reads the settings (defaults when there is no file) and applies them; ends with the first game.
void LoadSettings(Program& p);
void Shutdown(Program& p);

}  // namespace kotari
