// The faults the soak injects, each undone again, with what must follow it.
#include "soak_session.h"

#include "desktop_faults.h"
#include "user_mouse.h"

#include <functional>
#include <thread>

namespace soak {
namespace {

using namespace std::chrono_literals;

// Play goes on within this time after a fault it rides out has been cleared, and after Autoplay
// has been pressed again following a fault that stopped it.
constexpr std::chrono::milliseconds kResumeBound = 10s;
// The keep-in-front tick's period: a covered game window is in front again by the next tick. The
// tick is awaited for twice as long: a loaded machine may serve it late.
constexpr std::chrono::milliseconds kKeepInFrontPeriod = 5s;
// One worker cycle (twice the step interval of 450 ms) with a card's post-action delay of 500 ms
// and the reading, then one supervisor tick of 200 ms, with room for a slow machine. Counted from
// the moment the fault is in force.
constexpr std::chrono::milliseconds kStopBound = 4s;
// A click sequence the worker had begun before the fault may still end at the table.
constexpr std::chrono::milliseconds kCycleInFlight = 1500ms;
// The held-button rule stops play after 3 s of a still, held button, counted from the last sample
// that saw the button up; the samples follow the worker's cycles, so that sample may lie up to a
// cycle before the press.
constexpr std::chrono::milliseconds kHoldRule = 3s;
constexpr std::chrono::milliseconds kHoldRuleEarliest = kHoldRule - 1s;
// A hold that a click sequence of the program's, begun just before the press, cut short is made
// again; a program that clicks into every hold clicks while the user holds the button.
constexpr int kHoldAttempts = 3;
// A window size far from the table's: the table is cut off while it lasts.
constexpr SIZE kSmallSize{640, 480};
constexpr auto kSmallSizeLasts = 3s;
// The window manager carries out a request of the driver's within this time, however loaded the
// machine (a bounded poll for the window's state).
constexpr auto kWindowStateTimeout = 20s;
// The board's status while it sees no table: the game window minimised or hidden, or the user
// holding the mouse button.
constexpr char kWaiting[] = " Waiting";
constexpr auto kPauseBetweenStopAndAutoplay = 1s;

}  // namespace

const std::vector<SoakSession::Fault> SoakSession::kFaults{
    {"move the game window", &SoakSession::MoveGameWindow},
    {"hold the mouse button still", &SoakSession::HoldMouseButton},
    {"hold the mouse button still while the game window is covered", &SoakSession::HoldMouseButtonWhileCovered},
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
    const bool moved = MoveWindow(m_tableWindow, NextTablePlace()) &&
                       e2e::WaitUntil(
                           [&] {
                               const std::optional<RECT> now = TableRect();
                               return now && was && (now->left != was->left || now->top != was->top);
                           },
                           kWindowStateTimeout);
    if (!moved) return Problem("the driver could not move the game window");
    ExpectResume("move the game window", Clock::now(), before, kResumeBound);
}

void SoakSession::CoverGameWindow()
{
    const std::optional<RECT> table = TableRect();
    if (!table) return Problem("the game window has gone before it was covered");
    ClickCatcher cover(ClickCatcher::Layer::kOverWindow, CoverStartRect());
    const auto tableInFront = [&] { return TableInFrontAtMiddleOf(*table); };
    if (!BringCoverOverTable(cover, *table, tableInFront))
        return Problem("the covering window could not be shown over the game window");
    Note("the game window is covered");
    if (!e2e::WaitUntil(tableInFront, 2 * kKeepInFrontPeriod))
        return Problem("the keep-in-front tick did not bring the covered game window back to the front");
    const int before = Decisions();
    ExpectResume("cover the game window", Clock::now(), before, kResumeBound);
    if (cover.Presses() != 0) Problem("the program clicked the window that covered the game");
}

void SoakSession::ResizeGameWindowByOnePixel()
{
    const std::optional<RECT> client = m_user.Desktop().ClientRect(m_tableWindow);
    if (!client) return Problem("the game window has gone before it was resized");
    const SIZE size{client->Width(), client->Height()};
    const int before = Decisions();
    if (!ResizeTable(SIZE{size.cx + 1, size.cy})) return Problem("the driver could not resize the game window");
    ExpectResume("resize the game window by one pixel", Clock::now(), before, kResumeBound);
    ResizeTable(size);
}

void SoakSession::ResizeGameWindowALot()
{
    const std::optional<RECT> client = m_user.Desktop().ClientRect(m_tableWindow);
    if (!client) return Problem("the game window has gone before it was resized");
    if (!ResizeTable(kSmallSize)) return Problem("the driver could not resize the game window");
    std::this_thread::sleep_for(kSmallSizeLasts);
    const int before = Decisions();
    if (!ResizeTable(SIZE{client->Width(), client->Height()}))
        return Problem("the driver could not give the game window its size back");
    ExpectResume("resize the game window a lot", Clock::now(), before, kResumeBound);
}

RECT SoakSession::CoverStartRect() const
{
    constexpr int kSide = 100;
    const SIZE screen = m_user.Desktop().ScreenSize();
    return RECT{0, screen.cy - kSide, kSide, screen.cy};
}

bool SoakSession::TableInFrontAtMiddleOf(const RECT& rect) const
{
    const POINT middle{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    return m_user.Desktop().WindowFromPoint(middle) == m_tableWindow;
}

bool SoakSession::BringCoverOverTable(ClickCatcher& cover, const RECT& table, const std::function<bool()>& tableInFront)
{
    return cover.Shown() && cover.ComeToFrontOver(table, table) &&
           e2e::WaitUntil([&] { return !tableInFront(); }, kWindowStateTimeout);
}

bool SoakSession::ResizeTable(SIZE size)
{
    return ResizeWindow(m_tableWindow, size) &&
           e2e::WaitUntil(
               [&] {
                   const std::optional<RECT> client = m_user.Desktop().ClientRect(m_tableWindow);
                   return client && client->Width() == size.cx && client->Height() == size.cy;
               },
               kWindowStateTimeout);
}

void SoakSession::StopAndAutoplay()
{
    const char* fault = "press Stop, then Autoplay";
    if (!PressButtonUntil(e2e::kStopButtonFaces, e2e::kStartButtonFaces))
        return Problem("the Stop button could not be found or did not stop automatic play");
    std::this_thread::sleep_for(kPauseBetweenStopAndAutoplay);
    const int before = Decisions();
    if (const std::optional<Clock::time_point> pressedAt = PressAutoplay())
        ExpectResume(fault, *pressedAt, before, kResumeBound);
}

void SoakSession::MinimiseGameWindow()
{
    WindowStateFault({.name = "minimise the game window",
                      .inject = [&] { return MinimiseWindow(m_tableWindow); },
                      .inForce = [&] { return m_user.Desktop().IsIconic(m_tableWindow); },
                      .undo = [&] { return ActivateWindow(m_tableWindow); },
                      .status = kWaiting});
}

void SoakSession::HideGameWindow()
{
    WindowStateFault({.name = "hide the game window",
                      .inject = [&] { return UnmapWindow(m_tableWindow); },
                      .inForce = [&] { return !m_user.Desktop().IsWindowVisible(m_tableWindow); },
                      .undo = [&] { return MapWindow(m_tableWindow); },
                      .status = kWaiting});
}

void SoakSession::WindowStateFault(const WindowStateChange& change)
{
    if (!e2e::AwaitProgramClickSequenceOver(TableRectOrNone()) || !change.inject() ||
        !e2e::WaitUntil(change.inForce, kWindowStateTimeout))
        return Problem(std::string("the driver could not ") + change.name);
    const auto faultAt = Clock::now();
    if (!ExpectStop(change.name, faultAt, faultAt + kCycleInFlight, kStopBound)) return;
    ExpectStatus(change.name, change.status);
    ExpectWindowLeftAlone(change.name, faultAt, change.inForce);
    if (!change.undo() || !e2e::WaitUntil([&] { return !change.inForce(); }, kWindowStateTimeout))
        return Problem(std::string("the driver could not undo: ") + change.name);
    ResumeAfterStop(change.name);
}

void SoakSession::CloseGameWindow()
{
    const char* fault = "close the game window";
    if (!e2e::AwaitProgramClickSequenceOver(TableRectOrNone()))
        return Problem("a click sequence of the program did not end");
    SetTableAside();
    // Ends the practice table and waits until it has gone, its window with it.
    m_table.reset();
    const auto faultAt = Clock::now();
    if (!ExpectStop(fault, faultAt, faultAt, kStopBound)) return;
    ExpectStatus(fault, "Game Not Found");
    if (StartTable()) ResumeAfterStop(fault);
}

void SoakSession::HoldMouseButton()
{
    const char* fault = "hold the mouse button still";
    if (HoldUntilStopped(fault, [] { return false; })) ResumeAfterStop(fault);
}

void SoakSession::HoldMouseButtonWhileCovered()
{
    // The program reads no table while another window covers it, so this hold watches the
    // keep-in-front tick alone: it must leave the game window behind while the button is held.
    const char* fault = "hold the mouse button still while the game window is covered";
    if (CoveredHoldUntilStopped(fault)) ResumeAfterStop(fault);
}

bool SoakSession::CoveredHoldUntilStopped(const char* fault)
{
    const std::optional<RECT> table = TableRect();
    if (!table) {
        Problem("the game window has gone before it was covered");
        return false;
    }
    ClickCatcher cover(ClickCatcher::Layer::kOverWindow, CoverStartRect());
    const auto tableInFront = [&] { return TableInFrontAtMiddleOf(*table); };
    const auto bringCoverToFront = [&] { return BringCoverOverTable(cover, *table, tableInFront); };
    // The keep-in-front tick is seen bringing the game window back; the hold then begins so that
    // the next tick falls while the button is held and play still runs (play stops at least the
    // hold rule's 3 s less one worker cycle after the press).
    if (!bringCoverToFront() || !e2e::WaitUntil(tableInFront, 2 * kKeepInFrontPeriod)) {
        Problem("the covering window could not be shown, or the game window did not come back to the front");
        return false;
    }
    const auto tickAt = Clock::now();
    if (!bringCoverToFront()) {
        Problem("the covering window could not be brought to the front again");
        return false;
    }
    constexpr auto kHoldAfterTick = kKeepInFrontPeriod - 2s;
    std::this_thread::sleep_until(tickAt + kHoldAfterTick);
    return HoldUntilStopped(fault, tableInFront);
}

bool SoakSession::HoldUntilStopped(const char* fault, const std::function<bool()>& gameInFront)
{
    for (int attempt = 0; attempt < kHoldAttempts; ++attempt) {
        switch (HoldOnce(fault, gameInFront)) {
        case HoldOutcome::kStopped: return true;
        case HoldOutcome::kFailed: return false;
        case HoldOutcome::kCutShort: Note("a click of the program released the held button; held again"); break;
        }
    }
    Problem("the program clicked into every hold of the mouse button: it clicks while the user holds it");
    return false;
}

SoakSession::HoldOutcome SoakSession::HoldOnce(const char* fault, const std::function<bool()>& gameInFront)
{
    // Held where neither the game nor the assistant is. While it is held no window sees a pointer
    // event, so the hold itself clicks nothing, and a click the program sends into it comes to the
    // hold and ends it.
    const bool gameInFrontBefore = gameInFront();
    e2e::HeldButton held(FreeScreenPoint(), TableRectOrNone());
    if (!held.Held()) {
        Problem("the mouse button could not be held down");
        return HoldOutcome::kFailed;
    }
    const auto pressedAt = Clock::now();
    const std::chrono::milliseconds bound = kHoldRule + kStopBound;
    bool broughtToFront = false;
    e2e::WaitUntil(
        [&] {
            broughtToFront = broughtToFront || (!gameInFrontBefore && gameInFront());
            return held.ReleasedByProgram() || PlayStopped();
        },
        bound);
    if (held.ReleasedByProgram()) return HoldOutcome::kCutShort;
    // No click of the program's can reach the game during the hold, so the site's log has nothing
    // to say about it: a click sent would have ended the hold above.
    const std::optional<std::chrono::milliseconds> stoppedAfter = ExpectStop(fault, pressedAt, std::nullopt, bound);
    if (!stoppedAfter) return HoldOutcome::kFailed;
    if (broughtToFront)
        Problem("the program brought the game window to the front while the user held the mouse button");
    // While the button is down the board sees nothing, and says so.
    ExpectStatus(fault, kWaiting);
    if (held.ReleasedByProgram()) Problem("the program clicked while the user held the mouse button");
    if (*stoppedAfter < kHoldRuleEarliest) Problem("automatic play stopped before the button had been held for 2 s");
    return HoldOutcome::kStopped;
}

void SoakSession::ResumeAfterStop(const char* fault)
{
    const int before = Decisions();
    if (const std::optional<Clock::time_point> pressedAt = PressAutoplay())
        ExpectResume(fault, *pressedAt, before, kResumeBound);
}

}  // namespace soak
