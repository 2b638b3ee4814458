#pragma once
// The numbered boards: every board follows from its GameNumber and the campaign seed.

#include "engine/game_state.h"

namespace kotari {

// The number of the next board: the one after the current in a campaign, else drawn from the
// generator (high and low halves, then the sign).
void NextGameNumber(GameState& game, bool campaign);
// Seeds the generator for the board of GameNumber and CampaignSeed.
void SeedCurrentBoard(GameState& game);
// Fills the board in use from the generator and counts its cells; the selection is emptied.
void FillBoard(GameState& game);

}  // namespace kotari
