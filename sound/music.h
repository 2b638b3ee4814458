/*
 * Declares the music controls against a forward-declared Program, without its header.
 */
#pragma once

namespace kotari {
struct Program;

void StartMusic(Program& p);
void StopMusic(Program& p);
void PauseMusic(Program& p);
void ResumeMusic(Program& p);
void OnMusicEnded(Program& p);

}  // namespace kotari
