#pragma once
// The main window's messages, as the platform delivers them.

#include <functional>
#include <string>

#include "desktop/platform.h"

namespace kotari {
struct Program;
struct Rect;

// Start-up after the platform made the main window: steps from the tile sheet to the first game.
void StartUp(Program& p);

void OnMouseMove(Program& p, int x, int y, unsigned keys);  // client coordinates
void OnLeftButtonUp(Program& p, int x, int y);
void OnGameKey(Program& p, GameKey key);  // keyboard play
void OnRightButtonDown(Program& p, int x, int y);
void OnTimer(Program& p);
void OnCommand(Program& p, int command);
void OnKillFocus(Program& p);
void OnActivate(Program& p, bool active);
void OnPaint(Program& p, const Rect& update);
void OnClose(Program& p);
void OnMinimised(Program& p);
void OnRestored(Program& p);
// Tool tip text request for a tool bar button; empty for none.
std::string OnToolTipText(Program& p, int command);
void OnToolBarRightClick(Program& p);
void OnMusicNotify(Program& p);
// A task posted to the window thread (PostTask), run as a message of its own.
void OnPostedTask(Program& p, const std::function<void(Program&)>& task);

}  // namespace kotari
