#include "tools/cli/headless_platform.h"

namespace kotari::cli {

namespace {
// Room for the largest board (800 x 640) with its frame, tool bar and legend band.
constexpr int kClientWidth = 804;
constexpr int kClientHeight = 700;
}  // namespace

Rect HeadlessPlatform::WindowRect() { return {0, 0, kClientWidth + 6, kClientHeight + 45}; }
Rect HeadlessPlatform::ClientRect() { return {0, 0, kClientWidth, kClientHeight}; }

// Nobody is there to answer: questions get No, so nothing starts or is stored behind the
// tool's back; notices are acknowledged.
MessageBoxAnswer HeadlessPlatform::ShowMessageBox(const std::string&, const std::string&,
                                                  MessageBoxKind kind) {
  return kind == MessageBoxKind::YesNo ? MessageBoxAnswer::No : MessageBoxAnswer::Ok;
}

}  // namespace kotari::cli
