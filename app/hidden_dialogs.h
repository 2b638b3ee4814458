#pragma once

namespace kotari {
struct Program;

// The modeless dialogs that live for the whole run, created hidden at start-up: game numbers
// (146), records (142) and campaign records (148).
void CreateHiddenDialogs(Program& p);

}  // namespace kotari
