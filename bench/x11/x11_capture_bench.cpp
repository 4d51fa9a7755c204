// Screen capture speed on a real X server: the 410 x 390 game area read every board update, and
// a 1920 x 1080 window snapshot, through MIT-SHM and through XGetImage.
//
// It needs a display, for example:
//   tests/x11/run_under_xvfb.sh -- build/bench/x11/x11_bench
//   xvfb-run -s "-screen 0 1920x1080x24" build/bench/x11/x11_bench
#include "platform/x11/x11_desktop.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <variant>

namespace platform::x11 {
namespace {

void CaptureRectangle(benchmark::State& state, CaptureMethod method, SIZE size)
{
    X11DesktopOrStatus opened = OpenX11Desktop(SessionEnvironment::FromProcess(), method);
    if (const auto* status = std::get_if<std::string>(&opened)) {
        state.SkipWithError(status->c_str());
        return;
    }
    const auto& desktop = std::get<std::unique_ptr<X11Desktop>>(opened);
    if (desktop->Capabilities().sharedMemoryCapture != (method == CaptureMethod::kSharedMemory)) {
        state.SkipWithError("MIT-SHM is not available on this display");
        return;
    }
    const RECT rect{0, 0, size.cx, size.cy};
    Image image;
    for (auto _ : state) {
        if (!desktop->Capture(rect, image)) {
            state.SkipWithError("the capture failed");
            return;
        }
        benchmark::DoNotOptimize(image.pixels.data());
    }
    state.SetItemsProcessed(state.iterations() * size.cx * size.cy);
    state.SetLabel(std::to_string(size.cx) + " x " + std::to_string(size.cy));
}

constexpr SIZE kGameArea{410, 390};
constexpr SIZE kWindowSnapshot{1920, 1080};

BENCHMARK_CAPTURE(CaptureRectangle, GameArea_SharedMemory, CaptureMethod::kSharedMemory, kGameArea);
BENCHMARK_CAPTURE(CaptureRectangle, GameArea_GetImage, CaptureMethod::kGetImage, kGameArea);
BENCHMARK_CAPTURE(CaptureRectangle, Snapshot_SharedMemory, CaptureMethod::kSharedMemory, kWindowSnapshot);
BENCHMARK_CAPTURE(CaptureRectangle, Snapshot_GetImage, CaptureMethod::kGetImage, kWindowSnapshot);

}  // namespace
}  // namespace platform::x11

BENCHMARK_MAIN();
