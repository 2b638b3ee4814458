#pragma once
// The settings as the program applies them at start-up and keeps them at the end.

namespace kotari {
struct Program;
struct SettingsValues;
enum class SettingsWriteResult;

// Reads Kotari.ini in the start directory (defaults when there is none) and applies it;
// ends with the first game.
void LoadSettings(Program& p);
// Applies read values in the order the start-up needs (bars before the window is placed,
// music before the sound mark), all but the picture: LoadSettings applies that last, which
// starts the first game.
void ApplySettings(Program& p, const SettingsValues& v);
// Rewrites the settings sections of Kotari.ini from the program's state, keeping every other
// line.
SettingsWriteResult SaveSettings(Program& p);
// The exit sequence: stops the timer, writes the settings and both record stores, tells the
// player once when any of them could not be written, posts the quit message.
void Shutdown(Program& p);

}  // namespace kotari
