#pragma once
// The game's events that may sound, in the order of their wave names.

namespace kotari {

enum class SoundEvent { Start, Click, HighScore, ScoreCheck, CampaignClear, Message, Select, Disappear };

}  // namespace kotari
