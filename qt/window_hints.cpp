#include "qt/window_hints.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace kotari::qt {
namespace {

// The Motif window-manager hints, which X11 window managers read for a window's frame.
constexpr std::uint32_t kHintFunctions = 1, kHintDecorations = 2;
constexpr std::uint32_t kFunctionMove = 4, kFunctionMinimise = 8, kFunctionClose = 32;
constexpr std::uint32_t kDecorBorder = 2, kDecorTitle = 8, kDecorMenu = 16, kDecorMinimise = 32;

void SetMotifHints(QWidget* window, std::uint32_t functions, std::uint32_t decorations) {
  // Only on a real X11 display; elsewhere (offscreen, say) the flags are all there is.
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (!connection) return;
  static constexpr char kName[] = "_MOTIF_WM_HINTS";
  xcb_intern_atom_reply_t* atom =
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(kName), kName), nullptr);
  if (!atom) return;
  const std::uint32_t hints[5] = {kHintFunctions | kHintDecorations, functions, decorations, 0, 0};
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()),
                      atom->atom, atom->atom, 32, 5, hints);
  xcb_flush(connection);
  std::free(atom);
}

}  // namespace

void AskForFixedFrame(QWidget* window, bool minimiseBox, bool closeBox) {
  Qt::WindowFlags flags =
      window->windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
  flags &= ~(Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  if (minimiseBox) flags |= Qt::WindowMinimizeButtonHint;
  if (closeBox) flags |= Qt::WindowCloseButtonHint;
  window->setWindowFlags(flags);

  std::uint32_t functions = kFunctionMove, decorations = kDecorBorder | kDecorTitle | kDecorMenu;
  if (minimiseBox) {
    functions |= kFunctionMinimise;
    decorations |= kDecorMinimise;
  }
  if (closeBox) functions |= kFunctionClose;
  // Made now, so the hints are on the window before the window manager first frames it.
  window->winId();
  SetMotifHints(window, functions, decorations);
}

}  // namespace kotari::qt
