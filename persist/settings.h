#pragma once

namespace kotari {
struct Program;

// Reads the settings (defaults when there is no file) and applies them; ends with the first game.
void LoadSettings(Program& p);
// Writes the settings sections and keeps the rest of the file.
void SaveSettings(Program& p);
// The exit sequence: stops the timer, saves, posts the quit message.
void Shutdown(Program& p);

}  // namespace kotari
