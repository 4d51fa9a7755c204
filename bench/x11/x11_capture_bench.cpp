// Screen capture speed on a real X server: the 410 x 390 game area read every board update, and
// a 1920 x 1080 window snapshot, through MIT-SHM and through XGetImage. After the runs it prints
// how many times faster MIT-SHM is for each area (by wall time: the server's share of the work
// counts too).
//
// It needs a display; bench/x11/run_capture_bench.sh starts a private Xvfb for it:
//   bench/x11/run_capture_bench.sh [build directory] [benchmark options...]
#include "platform/x11/x11_desktop.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform::x11 {
namespace {

struct Area {
    const char* name;
    SIZE size;
};
constexpr Area kAreas[] = {{"GameArea", {410, 390}}, {"WindowSnapshot", {1920, 1080}}};

struct Method {
    const char* name;
    CaptureMethod method;
};
constexpr Method kSharedMemory{"SharedMemory", CaptureMethod::kSharedMemory};
constexpr Method kGetImage{"GetImage", CaptureMethod::kGetImage};

std::string BenchmarkName(const Area& area, const Method& method) { return std::string(area.name) + "/" + method.name; }

// Captures the area at the screen's corner again and again into one image, as a caller that
// keeps its buffer between board updates does.
// label: shown beside the figures; "peer of NAME" makes scripts/bench.sh give the ratio to NAME.
void CaptureArea(benchmark::State& state, CaptureMethod method, SIZE size, const std::string& label)
{
    X11DesktopOrStatus opened = OpenX11Desktop(SessionEnvironment::FromProcess(), method);
    if (const auto* status = std::get_if<std::string>(&opened)) {
        state.SkipWithError(status->c_str());
        return;
    }
    const auto& desktop = std::get<std::unique_ptr<X11Desktop>>(opened);
    const RECT rect{0, 0, size.cx, size.cy};
    Image image;
    for (auto _ : state) {
        if (!desktop->Capture(rect, image)) {
            state.SkipWithError("the capture failed");
            return;
        }
        benchmark::DoNotOptimize(image.pixels.data());
    }
    if (desktop->LastCaptureMethod() != method) {
        state.SkipWithError("the captures did not use the method under test");
        return;
    }
    state.SetItemsProcessed(state.iterations() * size.cx * size.cy);
    state.SetLabel(label);
}

// Shows the runs as the console reporter does and keeps each benchmark's wall time per
// capture (the median over repetitions), for the ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                times_[run.run_name.function_name].push_back(run.GetAdjustedRealTime());
            }
        }
    }

    // One line per area measured with both methods.
    void PrintRatios() const
    {
        for (const Area& area : kAreas) {
            const auto shared = MedianTime(BenchmarkName(area, kSharedMemory));
            const auto getImage = MedianTime(BenchmarkName(area, kGetImage));
            if (shared && getImage && *shared > 0) {
                std::printf("%s %d x %d: MIT-SHM %.0f us, XGetImage %.0f us per capture; MIT-SHM is %.1fx faster\n",
                            area.name, area.size.cx, area.size.cy, *shared / 1000, *getImage / 1000,
                            *getImage / *shared);
            }
        }
    }

private:
    std::optional<double> MedianTime(const std::string& name) const
    {
        const auto found = times_.find(name);
        if (found == times_.end() || found->second.empty()) {
            return std::nullopt;
        }
        std::vector<double> times = found->second;
        std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
        return times[times.size() / 2];
    }

    std::map<std::string, std::vector<double>> times_;  // nanoseconds per capture
};

}  // namespace
}  // namespace platform::x11

int main(int argc, char** argv)
{
    using namespace platform::x11;
    for (const Area& area : kAreas) {
        const std::string size = std::to_string(area.size.cx) + " x " + std::to_string(area.size.cy);
        // XGetImage is what a capture without shared memory does: the peer of the shared-memory way.
        const std::string peerLabel = "peer of " + BenchmarkName(area, kSharedMemory) + "/real_time";
        for (const Method& method : {kSharedMemory, kGetImage}) {
            const std::string label = method.method == CaptureMethod::kGetImage ? peerLabel : size;
            benchmark::RegisterBenchmark(BenchmarkName(area, method).c_str(), CaptureArea, method.method, area.size,
                                         label)
                ->UseRealTime();
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
