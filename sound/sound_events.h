#pragma once

namespace kotari {
struct Program;

enum class SoundEvent { Start, Click, HighScore, ScoreCheck, CampaignClear, Message, Select, Disappear };

void PlayEventSound(Program& p, SoundEvent event);
void OpenSoundDialog(Program& p);

}  // namespace kotari
