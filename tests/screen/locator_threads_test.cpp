#include "screen/game_screen.h"

#include "tests/screen/locator_fixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

using locator_test::LocatorTest;
using locator_test::TablePage;

// The user-interface thread and the automatic-play worker may both run a board update: each of
// the game screen's operations runs whole, so neither sees the other's half-done search.
TEST_F(LocatorTest, OverlappingUpdatesEachSeeAWholeSearch)
{
    TablePage page = CornerAt(POINT{200, 300});
    page.Button(screen::kButtonEdgePicture, POINT{230, 320});
    AddGameWindow(RECT{100, 50, 1100, 800}, page);
    ASSERT_TRUE(gameScreen.Locate());

    std::atomic<int> failures = 0;
    const auto update = [&] {
        for (int round = 0; round < 40; ++round) {
            if (!gameScreen.Locate() || gameScreen.GetOrigin() != POINT{206, 306} ||
                gameScreen.FindOrangeButton(false) != 'X' || !gameScreen.FindGameWindow())
                ++failures;
        }
    };
    std::thread worker(update);
    update();
    worker.join();
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(gameScreen.GetMatchTolerance(), 0);
}

}  // namespace
