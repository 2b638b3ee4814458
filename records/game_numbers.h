#pragma once
// Game numbers: the recent random numbers, the registered ("special") numbers with their
// comments, and the Select Game window (dialog 146) that plays a board by its number.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/platform.h"

namespace kotari {

constexpr int kRecentNumberCount = 10;
constexpr std::size_t kRegisteredNumberWidth = 15;

// The recent numbers ("%d", newest first, at most ten, not saved) are the lines of the
// window's number box.
struct GameNumberState {
  std::vector<std::string> registered;  // "%-15s\t%s" lines in code page 932, top first;
                                        // the settings file keeps them as N1, N2, ...
};

// Leading blanks, an optional sign and digits; reading stops at the first other byte, no digits
// give 0, and a number beyond the 32-bit range stops at its end.
std::int32_t ReadGameNumber(std::string_view text);

// "%-15s\t%s" in code page 932 bytes, made to come back whole from the settings file: line
// breaks, which would end the settings line, become spaces; the number's leading blanks go (an
// empty number is "0"), as the line must not begin with a blank; at most kSettingsValueLimit
// bytes, no character split.
std::string RegisteredNumberLine(std::string_view number, std::string_view comment);
// The padded number column of a registered line: its first 15 bytes, less the first byte of a
// double-byte character that the cut would split.
std::string RegisteredNumberText(std::string_view line);

struct SelectGameCallbacks {
  // OK: play the board of this number.
  std::function<void(std::int32_t)> play;
  // The comment proposed when a number is registered: the configuration, as 16x12(5).
  std::function<std::string()> configuration;
};

// Creates dialog 146 (the window), hidden, with its registered list filled from the state;
// the state outlives it.
DialogHandle CreateSelectGameWindow(Platform& desktop, GameNumberState& numbers,
                                    SelectGameCallbacks callbacks);
// Shows the registered lines of the state in the window (after they were restored).
void FillSelectGameLists(Platform& desktop, DialogHandle window, const GameNumberState& numbers);
// A new random game's number goes to the top of the recent list and into the edit field.
void AddRecentGameNumber(Platform& desktop, DialogHandle window, std::int32_t number);
// Shows the window with its left edge on the main window's, its top at the main window's
// bottom less the client height less 2.
void ShowSelectGame(Platform& desktop, DialogHandle window);

}  // namespace kotari
