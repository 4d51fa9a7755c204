// A game screen on a simulated desktop, seen through a desktop that counts its captures, with a
// fake clock and scripted random numbers; the main window handle is cleared around every test.
#pragma once

#include "platform/services.h"
#include "platform/sim/fake_clock.h"
#include "platform/sim/scripted_random.h"
#include "platform/sim/sim_desktop.h"
#include "screen/game_screen.h"
#include "screen/game_window_finder.h"
#include "tests/screen/locator_pictures.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace locator_test {

class LocatorTest : public ::testing::Test {
protected:
    void SetUp() override { screen::SetMainWindowHandle(kNoWindow); }
    void TearDown() override { screen::SetMainWindowHandle(kNoWindow); }

    // A game window of that outer rectangle showing the page, on top of the others.
    HWND AddGameWindow(RECT rect, const TablePage& page = {}, std::string className = "GameFrame")
    {
        return sim.AddWindow(GameWindowParams(rect, page, std::move(className)));
    }

    // A page with the table corner picture's top-left corner at that window point; the origin
    // it gives is the picture's centre.
    static TablePage CornerAt(POINT topLeft) { return TablePage{}.Stamp(TableCornerPicture(), topLeft); }

    int Phase() const { return gameScreen.GetLocatorState().searchPhase; }

    // Locates until the origin is found, at most one rotation; the phase that found it, or 0.
    int PhaseThatFinds()
    {
        for (int search = 0; search < 6; ++search)
            if (gameScreen.Locate()) return Phase();
        return 0;
    }

    platform::SimDesktop sim;
    RecordingDesktop desktop{sim};
    platform::FakeClock clock{100000};
    platform::ScriptedRandom random;
    platform::Services services{desktop, clock, random};
    screen::GameScreen gameScreen{services, AnchorLoader()};
};

}  // namespace locator_test
