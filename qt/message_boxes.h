#pragma once
// Modal message boxes owned by the main window.

#include <string>

#include "desktop/platform.h"

class QWidget;

namespace kotari::qt {

MessageBoxAnswer RunMessageBox(QWidget* owner, const std::string& text, const std::string& caption,
                               MessageBoxKind kind);

}  // namespace kotari::qt
