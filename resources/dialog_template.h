#pragma once
// Dialog templates as data: the platform builds any of them into a real dialog.

#include <cstdint>
#include <span>
#include <string_view>

namespace kotari {

enum class ControlKind {
  PushButton,
  DefaultButton,
  Label,  // static text; style says left / centre / right
  GroupBox,
  Icon,  // text holds the icon resource number, e.g. "128"
  Edit,
  ListBox,
  ComboBox,    // drop-down with an edit field
  ScrollBarH,  // horizontal scroll bar
  TreeView,
};

// Style bits that the game's dialogs use.
enum ControlStyle : std::uint32_t {
  kStyleNone = 0,
  kAlignLeft = 1u << 0,
  kAlignCenter = 1u << 1,
  kAlignRight = 1u << 2,
  kReadOnly = 1u << 3,
  kLowerCase = 1u << 4,
  kAutoHScroll = 1u << 5,
  kSorted = 1u << 6,
  kTabStops = 1u << 7,
  kBorder = 1u << 8,
  kVScroll = 1u << 9,
  kTabStop = 1u << 10,
  kDisabled = 1u << 11,
  kNotify = 1u << 12,
  kHasButtons = 1u << 13,   // tree view: +/- buttons
  kHasLines = 1u << 14,     // tree view: lines
  kLinesAtRoot = 1u << 15,  // tree view
  kMultiLine = 1u << 16,
  kNumber = 1u << 17,
  kPassword = 1u << 18,
  kHidden = 1u << 19,  // starts hidden
};

// The number a scroll bar stands for: its range and how far a line and a page move it. A bar
// that follows its thumb takes the thumb's place while it is dragged, not only where it is
// released.
struct NumberRange {
  int minimum = 0, maximum = 0;
  int line = 1, page = 1;
  bool followsThumb = true;
};

struct ControlDef {
  int id;  // -1 for a static control without a number
  ControlKind kind;
  std::string_view text;    // UTF-8
  int x, y, width, height;  // dialog units
  std::uint32_t style = kStyleNone;
  NumberRange range{};  // scroll bars
};

struct DialogTemplate {
  int id;
  std::string_view caption;  // UTF-8; empty for none
  std::string_view font;     // face name as the template writes it (e.g. "ＭＳ 明朝")
  int pointSize;
  int width, height;  // dialog units
  std::span<const ControlDef> controls;
  bool hasCaption = true;
  bool systemMenu = true;
};

// The template of dialog `id`, or nullptr when there is none.
const DialogTemplate* FindDialogTemplate(int id);

}  // namespace kotari
