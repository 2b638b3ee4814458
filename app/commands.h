#pragma once
// The main window's commands: menu items, accelerators and tool bar buttons alike.

namespace kotari {
struct Program;

// Runs one command; an unknown number does nothing and answers false.
bool RunCommand(Program& p, int command);
// Brings "Bar Option" back into a consistent state; runs after every command.
void MenuFixUp(Program& p);

}  // namespace kotari
