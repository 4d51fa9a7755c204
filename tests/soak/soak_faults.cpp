// The faults the soak injects, each undone again, with what must follow it.
#include "soak_session.h"

#include "desktop_faults.h"

#include "screen/mouse_input.h"

#include <thread>

namespace soak {
namespace {

using namespace std::chrono_literals;

// Play goes on within this time after a fault it rides out has been cleared, and after Autoplay
// has been pressed again following a fault that stopped it.
constexpr std::chrono::milliseconds kResumeBound = 10s;
// The keep-in-front tick's period: a covered game window is in front again by then.
constexpr std::chrono::milliseconds kKeepInFrontPeriod = 5s;
// One worker cycle (twice the step interval of 200 ms) with a card's post-action delay of 500 ms
// and the reading, then one supervisor tick of 200 ms, with room for a slow machine.
constexpr std::chrono::milliseconds kStopBound = 4s;
// A click sequence the worker had begun before the fault may still end at the table.
constexpr std::chrono::milliseconds kCycleInFlight = 1500ms;
// The held-button rule stops play after 3 s of a still, held button, counted from the last sample
// that saw the button up; the samples follow the worker's cycles, so that sample may lie up to a
// cycle before the press.
constexpr std::chrono::milliseconds kHoldRule = 3s;
constexpr std::chrono::milliseconds kHoldRuleEarliest = kHoldRule - 1s;
constexpr auto kButtonPoll = 20ms;
// A window size far from the table's: the table is cut off while it lasts.
constexpr SIZE kSmallSize{640, 480};
constexpr auto kSmallSizeLasts = 3s;
constexpr auto kWindowStateTimeout = 5s;
// The board's status while it sees no table: the game window minimised or hidden, or the user
// holding the mouse button.
constexpr char kWaiting[] = " Waiting";
constexpr auto kPauseBetweenStopAndAutoplay = 1s;

}  // namespace

const std::vector<SoakSession::Fault> SoakSession::kFaults{
    {"move the game window", &SoakSession::MoveGameWindow},
    {"hold the mouse button still", &SoakSession::HoldMouseButton},
    {"cover the game window", &SoakSession::CoverGameWindow},
    {"resize the game window by one pixel", &SoakSession::ResizeGameWindowByOnePixel},
    {"resize the game window a lot", &SoakSession::ResizeGameWindowALot},
    {"press Stop, then Autoplay", &SoakSession::StopAndAutoplay},
    {"minimise the game window", &SoakSession::MinimiseGameWindow},
    {"hide the game window", &SoakSession::HideGameWindow},
    {"close the game window", &SoakSession::CloseGameWindow},
};

void SoakSession::MoveGameWindow()
{
    const std::optional<RECT> was = TableRect();
    const int before = Decisions();
    const bool moved = MoveWindow(m_tableWindow, NextTablePlace()) && e2e::WaitUntil([&] {
        const std::optional<RECT> now = TableRect();
        return now && was && (now->left != was->left || now->top != was->top);
    }, kWindowStateTimeout);
    if (!moved)
        return Problem("the driver could not move the game window");
    ExpectResume("move the game window", Clock::now(), before, kResumeBound);
}

void SoakSession::CoverGameWindow()
{
    const std::optional<RECT> table = TableRect();
    if (!table)
        return Problem("the game window has gone before it was covered");
    const int before = Decisions();
    const auto coveredAt = Clock::now();
    ClickCatcher cover(ClickCatcher::Layer::kOverWindow, *table);
    const POINT middle{(table->left + table->right) / 2, (table->top + table->bottom) / 2};
    if (!cover.Shown() ||
        !e2e::WaitUntil([&] { return m_desktop->WindowFromPoint(middle) != m_tableWindow; }, kWindowStateTimeout))
        return Problem("the covering window could not be shown over the game window");
    ExpectResume("cover the game window", coveredAt, before, kKeepInFrontPeriod + kResumeBound);
    if (cover.Presses() != 0)
        Problem("the program clicked the window that covered the game");
}

void SoakSession::ResizeGameWindowByOnePixel()
{
    const std::optional<RECT> client = m_desktop->ClientRect(m_tableWindow);
    if (!client)
        return Problem("the game window has gone before it was resized");
    const SIZE size{client->Width(), client->Height()};
    const int before = Decisions();
    if (!ResizeTable(SIZE{size.cx + 1, size.cy}))
        return Problem("the driver could not resize the game window");
    ExpectResume("resize the game window by one pixel", Clock::now(), before, kResumeBound);
    ResizeTable(size);
}

void SoakSession::ResizeGameWindowALot()
{
    const std::optional<RECT> client = m_desktop->ClientRect(m_tableWindow);
    if (!client)
        return Problem("the game window has gone before it was resized");
    if (!ResizeTable(kSmallSize))
        return Problem("the driver could not resize the game window");
    std::this_thread::sleep_for(kSmallSizeLasts);
    const int before = Decisions();
    if (!ResizeTable(SIZE{client->Width(), client->Height()}))
        return Problem("the driver could not give the game window its size back");
    ExpectResume("resize the game window a lot", Clock::now(), before, kResumeBound);
}

bool SoakSession::ResizeTable(SIZE size)
{
    return ResizeWindow(m_tableWindow, size) && e2e::WaitUntil([&] {
        const std::optional<RECT> client = m_desktop->ClientRect(m_tableWindow);
        return client && client->Width() == size.cx && client->Height() == size.cy;
    }, kWindowStateTimeout);
}

void SoakSession::StopAndAutoplay()
{
    const char* fault = "press Stop, then Autoplay";
    if (!PressButtonUntil(e2e::kStopButtonFaces, e2e::kStartButtonFaces))
        return Problem("the Stop button could not be found or did not stop automatic play");
    std::this_thread::sleep_for(kPauseBetweenStopAndAutoplay);
    const int before = Decisions();
    const auto pressedAt = Clock::now();
    if (PressAutoplay())
        ExpectResume(fault, pressedAt, before, kResumeBound);
}

void SoakSession::MinimiseGameWindow()
{
    WindowStateFault({.name = "minimise the game window",
                      .inject = [&] { return MinimiseWindow(m_tableWindow); },
                      .inForce = [&] { return m_desktop->IsIconic(m_tableWindow); },
                      .undo = [&] { return ActivateWindow(m_tableWindow); },
                      .status = kWaiting});
}

void SoakSession::HideGameWindow()
{
    WindowStateFault({.name = "hide the game window",
                      .inject = [&] { return UnmapWindow(m_tableWindow); },
                      .inForce = [&] { return !m_desktop->IsWindowVisible(m_tableWindow); },
                      .undo = [&] { return MapWindow(m_tableWindow); },
                      .status = kWaiting});
}

void SoakSession::WindowStateFault(const WindowStateChange& change)
{
    const auto faultAt = Clock::now();
    if (!change.inject() || !e2e::WaitUntil(change.inForce, kWindowStateTimeout))
        return Problem(std::string("the driver could not ") + change.name);
    if (!ExpectStop(change.name, faultAt, faultAt + kCycleInFlight, kStopBound))
        return;
    ExpectStatus(change.name, change.status);
    ExpectWindowLeftAlone(change.name, faultAt, change.inForce);
    if (!change.undo() || !e2e::WaitUntil([&] { return !change.inForce(); }, kWindowStateTimeout))
        return Problem(std::string("the driver could not undo: ") + change.name);
    ResumeAfterStop(change.name);
}

void SoakSession::CloseGameWindow()
{
    const char* fault = "close the game window";
    const auto faultAt = Clock::now();
    SetTableAside();
    m_table.reset();
    if (!ExpectStop(fault, faultAt, faultAt, kStopBound))
        return;
    ExpectStatus(fault, "Game Not Found");
    if (StartTable())
        ResumeAfterStop(fault);
}

void SoakSession::HoldMouseButton()
{
    const char* fault = "hold the mouse button still";
    if (!PressPrimaryButton(FreeScreenPoint()))
        return Problem("xdotool could not press the mouse button");
    auto pressedAt = Clock::now();
    ++m_driverPresses;
    // The program's clicks and the driver's press go through the same XTEST device: a click the
    // worker had begun before the press releases the button. The driver then presses again, as
    // a user would; a click begun later is the program's fault.
    while (Clock::now() - pressedAt < kCycleInFlight) {
        if (!screen::IsMouseButtonDown(*m_desktop, false)) {
            Note("a click of the program begun before the press released the button; pressed again");
            if (!PressPrimaryButton(FreeScreenPoint()))
                return Problem("xdotool could not press the mouse button");
            pressedAt = Clock::now();
            ++m_driverPresses;
        }
        std::this_thread::sleep_for(kButtonPoll);
    }
    const std::optional<std::chrono::milliseconds> stoppedAfter =
        ExpectStop(fault, pressedAt, pressedAt + kCycleInFlight, kHoldRule + kStopBound);
    // While the button is down the board sees nothing, and says so.
    if (stoppedAfter)
        ExpectStatus(fault, kWaiting);
    if (!screen::IsMouseButtonDown(*m_desktop, false))
        Problem("the program released the held mouse button");
    ReleasePrimaryButton();
    if (!stoppedAfter)
        return;
    if (*stoppedAfter < kHoldRuleEarliest)
        Problem("automatic play stopped before the button had been held for 2 s");
    ResumeAfterStop(fault);
}

void SoakSession::ResumeAfterStop(const char* fault)
{
    const int before = Decisions();
    const auto pressedAt = Clock::now();
    if (PressAutoplay())
        ExpectResume(fault, pressedAt, before, kResumeBound);
}

}  // namespace soak
