#pragma once
// The main window as the game sees it: its frame, the client canvas the game draws into,
// timer 1, the key flags of its mouse messages and the end of the process.

#include <functional>
#include <string>

#include "graphics/rect.h"

namespace kotari {

// Key flags of a mouse message.
constexpr unsigned kKeyLeftButton = 0x0001;
constexpr unsigned kKeyRightButton = 0x0002;
constexpr unsigned kKeyShift = 0x0004;
constexpr unsigned kKeyControl = 0x0008;
constexpr unsigned kKeyMiddleButton = 0x0010;

class GameWindow {
 public:
  virtual ~GameWindow() = default;

  virtual void SetCaption(const std::string& text) = 0;
  // Outer rectangle of the main window (frame included) and its client size.
  virtual Rect WindowRect() = 0;
  virtual Rect ClientRect() = 0;  // left = top = 0
  // Resize the main window's outer rectangle, keeping its position.
  virtual void ResizeWindow(int outerWidth, int outerHeight) = 0;
  // Move the main window's outer rectangle to (left, top) (screen pixels) with that size.
  virtual void PlaceWindow(int left, int top, int outerWidth, int outerHeight) {
    (void)left;
    (void)top;
    ResizeWindow(outerWidth, outerHeight);
  }
  virtual bool HasFocus() = 0;
  virtual bool IsMinimised() = 0;
  // The client buffer changed inside `area`: show it (one blit at the next paint).
  virtual void Invalidate(const Rect& area) = 0;
  // Ask for a paint of the whole client area (PaintBoard runs on it).
  virtual void RequestRepaint() = 0;

  // Timer 1, the game's only timer.
  virtual void StartTimer(int intervalMs) = 0;
  virtual void StopTimer() = 0;

  virtual void PostQuit(int code) = 0;

  // Runs `task` on the window thread once the message in hand is done; callable from any
  // thread. A desktop without a window thread drops it.
  virtual void PostTask(std::function<void()> task) { (void)task; }
  // A tool tip with `text` at client position (x, y); an empty text hides it.
  virtual void ShowTip(int x, int y, const std::string& text) {
    (void)x;
    (void)y;
    (void)text;
  }
};

// The keys of keyboard play.
enum class GameKey { Left, Right, Up, Down, Remove };

}  // namespace kotari
