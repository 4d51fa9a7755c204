// Speed of the table search on a game window as large as the screen (1920 x 1080): one update
// that tracks a found table (phase 7), and one full rotation of the six areas that a window
// without a table costs.
#include "platform/services.h"
#include "platform/sim/fake_clock.h"
#include "platform/sim/scripted_random.h"
#include "platform/sim/sim_desktop.h"
#include "screen/game_screen.h"
#include "tests/screen/locator_pictures.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>
#include <utility>

namespace {

constexpr RECT kFullScreen{0, 0, 1920, 1080};

// A simulated screen with one full-screen game window showing the page, drawn once: the search's
// own work is measured, not the page's drawing.
struct FullScreenGame {
    explicit FullScreenGame(const locator_test::TablePage& page)
    {
        platform::SimWindowParams params = locator_test::GameWindowParams(kFullScreen, page);
        platform::Image drawn{kFullScreen.Width(), kFullScreen.Height(), {}};
        drawn.pixels.assign(static_cast<std::size_t>(drawn.width) * static_cast<std::size_t>(drawn.height),
                            platform::PixelFromColor(params.background));
        page.Paint(drawn);
        params.picture = std::make_shared<const platform::Image>(std::move(drawn));
        sim.AddWindow(std::move(params));
    }

    platform::SimDesktop sim;
    platform::FakeClock clock;
    platform::ScriptedRandom random;
    platform::Services services{sim, clock, random};
    screen::GameScreen gameScreen{services, locator_test::AnchorLoader()};
};

void LocateTrackedTable(benchmark::State& state)
{
    FullScreenGame game(locator_test::TablePage{}.Stamp(locator_test::TableCornerPicture(), POINT{1200, 700}));
    while (!game.gameScreen.Locate()) {
    }
    for (auto _ : state) benchmark::DoNotOptimize(game.gameScreen.Locate());
    if (game.gameScreen.GetLocatorState().searchPhase != 7) state.SkipWithError("the table was not tracked");
}
BENCHMARK(LocateTrackedTable)->Unit(benchmark::kMillisecond);

void LocateFullRotationWithoutTable(benchmark::State& state)
{
    FullScreenGame game(locator_test::TablePage{});
    for (auto _ : state)
        for (int phase = 1; phase <= 6; ++phase) benchmark::DoNotOptimize(game.gameScreen.Locate());
}
BENCHMARK(LocateFullRotationWithoutTable)->Unit(benchmark::kMillisecond);

}  // namespace
