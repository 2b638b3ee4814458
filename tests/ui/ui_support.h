#pragma once
// Shared pieces of the desktop tests: one QApplication for the whole test program, the
// game's look, and waiting for events without a fixed sleep.

#include <QApplication>
#include <QElapsedTimer>
#include <functional>

namespace kotari::uitest {

QApplication& App();

// Processes events until `done` holds or `timeoutMs` passes; returns `done()`.
bool WaitUntil(const std::function<bool()>& done, int timeoutMs = 5000);

}  // namespace kotari::uitest
