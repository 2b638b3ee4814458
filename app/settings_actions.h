#pragma once
// The settings as the program applies them at start-up and keeps them at the end.

namespace kotari {
struct Program;

// Reads the settings (defaults when there is no file) and applies them; ends with the first game.
void LoadSettings(Program& p);
// Writes nothing: no settings file is kept.
void SaveSettings(Program& p);
// The exit sequence: stops the timer, saves, posts the quit message.
void Shutdown(Program& p);

}  // namespace kotari
