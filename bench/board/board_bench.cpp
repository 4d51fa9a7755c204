// Speed of one board update: the table located in its last known place, one capture of the game
// area, the eighteen scans of the screen detector and the reading of a table in the middle of a
// hand, on the simulated desktop.
#include "board/euchre_board.h"
#include "platform/services.h"
#include "platform/sim/fake_clock.h"
#include "platform/sim/scripted_random.h"
#include "platform/sim/sim_desktop.h"
#include "site/render/table_renderer.h"
#include "site/render/table_view.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <utility>

namespace {

// South to play the third trick: three cards in hand, two of them playable, west and north have
// played, hearts is trump.
site::TableView MiddleOfAHand()
{
    site::TableView view;
    view.hand = {{{11, site::kHearts}, true}, {{9, site::kSpades}, false}, {{14, site::kHearts}, true}};
    view.slots[site::kSouth] = site::Slot{site::SlotKind::kBack, {}};
    view.slots[site::kWest] = site::Slot{site::SlotKind::kFace, {10, site::kHearts}};
    view.slots[site::kNorth] = site::Slot{site::SlotKind::kFace, {13, site::kHearts}};
    view.trump = site::TrumpIndicator{site::kHearts, site::kEast, 1};
    view.discardStrip = true;
    return view;
}

void UpdateGameMidHand(benchmark::State& state)
{
    platform::SimDesktop desktop;
    platform::FakeClock clock(100000);
    platform::ScriptedRandom random;
    const platform::Services services{desktop, clock, random};

    platform::SimWindowParams params;
    params.title = "Euchre Practice Table";
    params.className = "Chrome_WidgetWin_1";
    params.rect = RECT{100, 50, 1100, 800};
    // The page is drawn once and shown as a fixed picture: the update's own work is measured, not
    // the practice table's drawing.
    params.picture = std::make_shared<const platform::Image>(
        site::RenderPage(MiddleOfAHand(), SIZE{1000, 750}, site::kDefaultTableOrigin));
    desktop.AddWindow(std::move(params));

    board::CEuchreBoard board(services);
    // Until the origin is known the locator widens its search; from then on it looks only near it.
    bool read = false;
    for (int update = 0; update < 10; ++update) read = board.FindGameWindow() && board.UpdateGame();
    constexpr int kNearTheOriginPhase = 7;
    if (!read || board.m_state.m_hand.GetSize() != 3 ||
        board.m_screen.GetLocatorState().searchPhase != kNearTheOriginPhase) {
        state.SkipWithError("the practice table was not read, or not from the origin's neighbourhood");
        return;
    }

    for (auto _ : state) benchmark::DoNotOptimize(board.UpdateGame());
}
BENCHMARK(UpdateGameMidHand)->Unit(benchmark::kMicrosecond);

}  // namespace
