#include "tools/cli/headless_platform.h"

namespace kotari::cli {

namespace {
// Room for the largest board (800 x 640) with its frame, tool bar and legend band.
constexpr int kClientWidth = 804;
constexpr int kClientHeight = 700;
}  // namespace

Rect HeadlessPlatform::WindowRect() { return {0, 0, kClientWidth + 6, kClientHeight + 45}; }
Rect HeadlessPlatform::ClientRect() { return {0, 0, kClientWidth, kClientHeight}; }

}  // namespace kotari::cli
