/*
 * Lists the tool bar's slots as constant data, with commands using images 0 to 4 in order.
 */
#include "resources/tool_bar.h"

#include "resources/command_ids.h"

namespace kotari {
namespace {

constexpr ToolButtonDef kButtons[] = {
    {0, -1}, {cmd::New, 0},   {0, -1},        {cmd::HighScore, 1},
    {0, -1}, {cmd::Again, 2}, {cmd::Undo, 3}, {cmd::Redo, 4},
};

}  // namespace

std::span<const ToolButtonDef> ToolBarButtons() { return kButtons; }

}  // namespace kotari
