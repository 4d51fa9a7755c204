// The user's click (user_mouse.h) while the program clicks in the game window, as it does in every
// run once Autoplay is pressed: each press of the user's lands on the window it was meant for and
// none in the game window, and each click of the program's stays in the game window.
// Before Xlib, whose macros (None, Bool) clash with gtest's names.
#include <gtest/gtest.h>

#include "click_catcher.h"

#include "screen_user.h"
#include "user_mouse.h"

#include "platform/x11/x_connection.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace soak {
namespace {

using namespace std::chrono_literals;

constexpr RECT kGameRect{100, 100, 500, 400};
constexpr RECT kButtonRect{1000, 100, 1200, 300};
constexpr int kUserClicks = 100;

// The program's clicks as its worker makes them, on a connection of their own, one after the
// other while the object lives: the pointer's move into the game window, the press, the release
// and the move back to where the pointer was, each a request of its own.
class ProgramClicking {
public:
    ProgramClicking() : m_connection(platform::x11::XConnection::Open("")), m_thread([this] { Run(); }) {}
    ~ProgramClicking() { Stop(); }
    ProgramClicking(const ProgramClicking&) = delete;
    ProgramClicking& operator=(const ProgramClicking&) = delete;

    bool Connected() const { return m_connection != nullptr; }
    // Ends the clicking once the sequence under way is complete; the click sequences made.
    int Stop()
    {
        m_stop = true;
        if (m_thread.joinable()) m_thread.join();
        return m_clicks;
    }

private:
    void Run()
    {
        if (!m_connection) return;
        Display* display = m_connection->display();
        const POINT inGame{(kGameRect.left + kGameRect.right) / 2, (kGameRect.top + kGameRect.bottom) / 2};
        while (!m_stop) {
            const POINT found = e2e::PointerPosition(*m_connection).value_or(POINT{});
            Step(display,
                 [&] { XTestFakeMotionEvent(display, DefaultScreen(display), inGame.x, inGame.y, CurrentTime); });
            Step(display, [&] { XTestFakeButtonEvent(display, Button1, True, CurrentTime); });
            Step(display, [&] { XTestFakeButtonEvent(display, Button1, False, CurrentTime); });
            Step(display,
                 [&] { XTestFakeMotionEvent(display, DefaultScreen(display), found.x, found.y, CurrentTime); });
            ++m_clicks;
            std::this_thread::sleep_for(3ms);
        }
    }

    template <typename Request>
    static void Step(Display* display, Request request)
    {
        request();
        XSync(display, False);
        std::this_thread::sleep_for(1ms);
    }

    std::unique_ptr<platform::x11::XConnection> m_connection;
    std::atomic<bool> m_stop{false};
    int m_clicks = 0;  // the clicking thread's own until it has ended
    std::thread m_thread;
};

TEST(UserClick, LandsWhereMeantWhileTheProgramClicksInTheGameWindow)
{
    ClickCatcher game(ClickCatcher::Layer::kUnderEverything, kGameRect);
    ClickCatcher button(ClickCatcher::Layer::kUnderEverything, kButtonRect);
    ASSERT_TRUE(game.Shown() && button.Shown());
    ASSERT_TRUE(e2e::MovePointerTo(POINT{kButtonRect.left + 10, kButtonRect.top + 10}));

    ProgramClicking program;
    ASSERT_TRUE(program.Connected());
    const POINT middle{(kButtonRect.left + kButtonRect.right) / 2, (kButtonRect.top + kButtonRect.bottom) / 2};
    for (int click = 0; click < kUserClicks; ++click) {
        ASSERT_TRUE(e2e::ClickAt(middle, kGameRect)) << "click " << click;
        std::this_thread::sleep_for(5ms);
    }
    const int programClicks = program.Stop();
    ASSERT_GT(programClicks, 0);
    // The presses' events reach the windows' connections a moment later.
    constexpr auto kEventsArrive = 2s;
    e2e::WaitUntil([&] { return button.Presses() >= kUserClicks && game.Presses() >= programClicks; }, kEventsArrive);
    EXPECT_EQ(button.Presses(), kUserClicks) << "the user's presses that reached the button";
    EXPECT_EQ(game.Presses(), programClicks)
        << "presses that reached the game window: the program's and any of the user's";
}

}  // namespace
}  // namespace soak
