#pragma once
// Shared pieces of the desktop tests: one QApplication for the whole test program, the
// game's look, and waiting for events without a fixed sleep.

#include <QApplication>
#include <QElapsedTimer>
#include <functional>
#include <string>

namespace kotari::uitest {

QApplication& App();

// Processes events until `done` holds or `timeoutMs` passes; returns `done()`.
bool WaitUntil(const std::function<bool()>& done, int timeoutMs = 5000);

// The whole file's bytes; empty when it cannot be read.
std::string ReadAll(const std::string& path);

}  // namespace kotari::uitest
