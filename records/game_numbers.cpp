/*
 * Runs the window that plays a board by its number and keeps the registered numbers in two
 * parallel forms: code page 932 lines in GameNumberState and UTF-8 lines in the list box.
 * Registering and deleting change both at the same index, and FillSelectGameLists rebuilds the
 * second from the first. OK and Cancel only hide the window, so its fields are still there at the
 * next showing.
 */
#include "records/game_numbers.h"

#include <algorithm>
#include <limits>

#include "persist/cp932_text.h"
#include "persist/settings_reader.h"
#include "records/text_cut.h"
#include "resources/dialogs.h"

namespace kotari {
namespace {

// Dialog 157: the comment, "%dx%d(%d)" when left empty.
std::string AskComment(Platform& desktop, const std::string& configuration) {
  // Stays empty unless OK is pressed, so cancelling gives the same result as clearing the field:
  // the configuration becomes the comment, and the number is registered either way.
  std::string comment;
  desktop.RunModalDialog(kCommentDialog, [&](DialogHandle d, const DialogEvent& e) {
    DialogValues& v = desktop.Values(d);
    if (e.kind == DialogEventKind::Init) {
      v[kCommentEdit].text = configuration;
      v.focus = kCommentEdit;
    } else if (e.kind == DialogEventKind::Command && e.control == 1) {
      comment = v[kCommentEdit].text;
      desktop.EndDialog(d, 1);
    }
    // Any other way of closing it does nothing.
  });
  return comment.empty() ? configuration : comment;
}

void HandleSelectGame(Platform& desktop, GameNumberState& numbers, const SelectGameCallbacks& callbacks,
                      DialogHandle d, const DialogEvent& e) {
  DialogValues& v = desktop.Values(d);
  ControlValue& number = v[kSelectGameNumberBox];
  ControlValue& list = v[kSelectGameRegisteredList];
  if (e.kind == DialogEventKind::DoubleClick && e.control == kSelectGameRegisteredList) {
    const int line = list.selection;
    if (line >= 0 && line < static_cast<int>(numbers.registered.size())) {
      // The padded column goes into the box as it is; ReadGameNumber later stops at the first
      // padding blank, so "42" with 13 blanks still reads as 42.
      number.text = Cp932ToUtf8(RegisteredNumberText(numbers.registered[static_cast<std::size_t>(line)]));
      list.selection = -1;
    }
    return;
  }
  if (e.kind != DialogEventKind::Command) return;
  switch (e.control) {
    case 1:
      desktop.ShowDialog(d, false);
      callbacks.play(ReadGameNumber(number.text));
      break;
    case 2:
      desktop.ShowDialog(d, false);
      break;
    case kSelectGameRegisterButton: {
      const std::string comment = AskComment(desktop, callbacks.configuration());
      // The number is kept as typed text, not parsed. The line is built in code page 932 because
      // its widths and limit count bytes of that code page, and the list shows the finished line
      // converted back, with any cut already made.
      const std::string line = RegisteredNumberLine(Utf8ToCp932(number.text), Utf8ToCp932(comment));
      numbers.registered.insert(numbers.registered.begin(), line);
      list.lines.insert(list.lines.begin(), Cp932ToUtf8(line));
      break;
    }
    case kSelectGameDeleteButton: {
      const int line = list.selection;
      if (line < 0 || line >= static_cast<int>(numbers.registered.size())) break;
      numbers.registered.erase(numbers.registered.begin() + line);
      // The list box is checked against its own size as well, so one shorter than the state is not
      // erased past its end.
      if (line < static_cast<int>(list.lines.size())) list.lines.erase(list.lines.begin() + line);
      list.selection = -1;
      break;
    }
    default:
      break;
  }
}

}  // namespace

std::int32_t ReadGameNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  std::int64_t value = 0;
  // One more than the largest 32-bit value, which is the magnitude of the smallest. Capping after
  // each digit keeps value * 10 far inside 64 bits, however many digits follow. "2147483648" gives
  // 2147483647, while "-2147483648" is kept exactly.
  constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    value = std::min<std::int64_t>(value * 10 + (text[i] - '0'), kLimit);
  if (negative) return static_cast<std::int32_t>(-value);
  return static_cast<std::int32_t>(std::min<std::int64_t>(value, kLimit - 1));
}

std::string RegisteredNumberLine(std::string_view number, std::string_view comment) {
  // The settings reader skips the blanks after "=", so the line must not begin with one: the
  // number's leading blanks mean nothing to it, and no number at all plays the board 0.
  number.remove_prefix(std::min(number.find_first_not_of(" \t"), number.size()));
  std::string line = number.empty() ? std::string("0") : WithoutLineBreaks(number);
  // A number longer than 15 bytes is not cut here; it pushes the tab to the right, and
  // RegisteredNumberText later returns no more than its first 15 bytes. "42" gets 13 blanks before
  // the tab.
  if (line.size() < kRegisteredNumberWidth) line.append(kRegisteredNumberWidth - line.size(), ' ');
  line += '\t';
  line += WithoutLineBreaks(comment);
  // No longer than the settings file gives back.
  return CutWithoutSplitting(line, kSettingsValueLimit);
}

std::string RegisteredNumberText(std::string_view line) {
  return CutWithoutSplitting(line, kRegisteredNumberWidth);
}

DialogHandle CreateSelectGameWindow(Platform& desktop, GameNumberState& numbers,
                                    SelectGameCallbacks callbacks) {
  // The handler holds `desktop` and `numbers` by reference, so both must outlive the window; the
  // callbacks are copied into it.
  const DialogHandle window = desktop.CreateModelessDialog(
      kSelectGameDialog, [&desktop, &numbers, callbacks](DialogHandle d, const DialogEvent& e) {
        HandleSelectGame(desktop, numbers, callbacks, d, e);
      });
  FillSelectGameLists(desktop, window, numbers);
  return window;
}

void FillSelectGameLists(Platform& desktop, DialogHandle window, const GameNumberState& numbers) {
  // Handle 0 stands for no window here and in the two functions below, which then do nothing.
  if (window == 0) return;
  std::vector<std::string>& lines = desktop.Values(window)[kSelectGameRegisteredList].lines;
  lines.clear();
  for (const std::string& line : numbers.registered) lines.push_back(Cp932ToUtf8(line));
  desktop.UpdateDialog(window);
}

void AddRecentGameNumber(Platform& desktop, DialogHandle window, std::int32_t number) {
  if (window == 0) return;
  ControlValue& box = desktop.Values(window)[kSelectGameNumberBox];
  box.lines.insert(box.lines.begin(), std::to_string(number));
  // Repeats are not merged: the same number added twice takes two of the ten places. The oldest
  // one falls off the end.
  if (box.lines.size() > kRecentNumberCount) box.lines.resize(kRecentNumberCount);
  box.selection = 0;
  box.text = box.lines.front();
  desktop.UpdateDialog(window);
}

void ShowSelectGame(Platform& desktop, DialogHandle window) {
  if (window == 0) return;
  const Rect main = desktop.WindowRect();
  desktop.MoveDialog(window, main.left, main.bottom - desktop.ClientRect().Height() - 2);
  desktop.ShowDialog(window, true);
}

}  // namespace kotari
