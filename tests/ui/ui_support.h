#pragma once
// Shared pieces of the desktop tests: one QApplication for the whole test program, the
// game's look, and waiting for events without a fixed sleep.

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <functional>
#include <string>

namespace kotari::uitest {

QApplication& App();

// Processes events until `done` holds or `timeoutMs` passes; returns `done()`.
bool WaitUntil(const std::function<bool()>& done, int timeoutMs = 5000);

// The whole file's bytes; empty when it cannot be read.
std::string ReadAll(const std::string& path);

// What a control of a built dialog shows, read from its widget (UTF-8): the text of an edit
// field, a combo box's edit field, a label or a button; a line of a list or combo box ("" past
// the end) and the number of lines; a scroll bar's place.
std::string ShownText(const QWidget* control);
std::string ShownLine(const QWidget* control, int index);
int ShownLineCount(const QWidget* control);
int ShownSelection(const QWidget* control);  // -1 for none

}  // namespace kotari::uitest
