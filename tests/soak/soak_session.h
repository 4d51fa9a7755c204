// A soak run: the assistant in automatic play at the practice-table window for many games while
// a driver does to the desktop what its user does: moves, covers and resizes the game window,
// presses Stop and Autoplay, minimises, hides and closes the game window and holds the mouse
// button down (once with the game in view, once with it covered, over a keep-in-front tick).
// Faults that play must ride out are followed by play within a bound; faults that must stop play
// stop it within a bound, with no click sent meanwhile and the game window left as the user left
// it; the driver then undoes the fault, presses Autoplay and play goes on. The driver's own
// presses never reach the game (see user_mouse.h). Under every window lies a window of the
// soak's own that counts the clicks landing outside.
// Thread rule: the thread of the process's QGuiApplication.
#pragma once

#include "click_catcher.h"
#include "soak_figures.h"
#include "status_pane.h"

#include "assistant_program.h"
#include "assistant_window.h"
#include "child_process.h"
#include "practice_table_program.h"
#include "screen_user.h"
#include "site_log_judge.h"

#include "tests/support/test_files.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace soak {

struct SoakPlan {
    std::filesystem::path assistantProgram;
    std::filesystem::path tableProgram;
    int games = 1;   // play goes on until at least this many games have ended
    int rounds = 1;  // every fault is injected this many times at least
    // Play between two faults.
    std::chrono::seconds playBetweenFaults{5};
};

class SoakSession {
public:
    explicit SoakSession(const SoakPlan& plan);

    // Runs the whole soak; the figures hold its problems.
    SoakFigures Run();

private:
    using Clock = std::chrono::steady_clock;
    struct Fault {
        const char* name;
        void (SoakSession::*inject)();
    };
    static const std::vector<Fault> kFaults;

    // Set-up, and the end of the run.
    bool Start();
    // A practice table started at the next place, its window not yet awaited.
    void StartTableProgram();
    // A practice table started, and its window awaited.
    bool StartTable();
    bool AwaitFirstGame();
    // The program's memory, measured once: when the first game has ended.
    void MeasureMemoryAtFirstGame();
    void PlayOn(std::chrono::milliseconds duration);
    void Finish();
    // The current table's log kept, and its games counted, before the table goes.
    void SetTableAside();
    // A journal line for each click that landed outside every window since the last such line,
    // so that a run's journal shows when it came.
    void NoteStrayClicks();
    // A site log's verdict added to the figures, its faults to the problems.
    void Judge(const e2e::SiteLogVerdict& verdict);

    // Faults play rides out.
    void MoveGameWindow();
    void CoverGameWindow();
    void ResizeGameWindowByOnePixel();
    void ResizeGameWindowALot();
    // Where the covering window first shows: in the bottom-left corner, off every window, so that
    // its showing cuts off no click of the program's.
    RECT CoverStartRect() const;
    // Whether the game window is the window at the middle of `rect`.
    bool TableInFrontAtMiddleOf(const RECT& rect) const;
    // Brings the covering window over the table's rectangle and to the front at a moment between
    // the program's click sequences, and waits until it covers the table; false when it did not.
    bool BringCoverOverTable(ClickCatcher& cover, const RECT& table, const std::function<bool()>& tableInFront);
    // Resizes the game window's inside and waits until it has the size; false when it did not.
    bool ResizeTable(SIZE size);
    void StopAndAutoplay();
    // Faults that stop play.
    void MinimiseGameWindow();
    void HideGameWindow();
    void CloseGameWindow();
    void HoldMouseButton();
    void HoldMouseButtonWhileCovered();
    // Covers the game window and holds the mouse button so that a keep-in-front tick falls in the
    // hold; true when play stopped, the button released and the cover gone again after.
    bool CoveredHoldUntilStopped(const char* fault);
    // Holds the mouse button until play stops (bounded), held again when a click of the program's
    // begun before the press cut the hold short; the button is released again after. The game
    // window must not come to the front (`gameInFront` turning true) while the button is held.
    // True when play stopped.
    bool HoldUntilStopped(const char* fault, const std::function<bool()>& gameInFront);
    enum class HoldOutcome {
        kStopped,   // play stopped while the button was held
        kCutShort,  // a click of the program's released the button first
        kFailed,    // a problem has been noted
    };
    HoldOutcome HoldOnce(const char* fault, const std::function<bool()>& gameInFront);
    // A change of the game window's state that must stop play: made, checked, undone.
    struct WindowStateChange {
        const char* name;
        std::function<bool()> inject;
        std::function<bool()> inForce;  // the window is in the state the fault put it in
        std::function<bool()> undo;
        const char* status;  // what the first status pane shows once play has stopped
    };
    void WindowStateFault(const WindowStateChange& change);

    // Checks: play goes on within the bound after `clearedAt`, with decisions beyond `before`.
    void ExpectResume(const char* fault, Clock::time_point clearedAt, int before, std::chrono::milliseconds bound);
    // Play stops within the bound after `faultAt` and, with `quietFrom` given, the site logs no
    // decision from then on until it has stopped. The time from the fault to the stop; empty when
    // play did not stop.
    std::optional<std::chrono::milliseconds> ExpectStop(const char* fault, Clock::time_point faultAt,
                                                        std::optional<Clock::time_point> quietFrom,
                                                        std::chrono::milliseconds bound);
    bool PlayStopped() const;
    // The first status pane shows `expected` soon after play has stopped (bounded wait).
    void ExpectStatus(const char* fault, const std::string& expected);
    // The game window still as the fault left it a keep-in-front period after the fault.
    void ExpectWindowLeftAlone(const char* fault, Clock::time_point faultAt, const std::function<bool()>& asLeft);
    // The time of the press that started automatic play; empty when it did not start.
    std::optional<Clock::time_point> PressAutoplay();
    // Presses the button that shows one of `pressFaces` until it shows one of `awaitFaces`
    // (bounded); the time of the press after which it came to show one, empty when it did not.
    std::optional<Clock::time_point> PressButtonUntil(const std::vector<int>& pressFaces,
                                                      const std::vector<int>& awaitFaces);
    // A journal line for each press of a button that did not take and was made again.
    void NotePressesAgain(const e2e::ButtonPress& press);
    // Autoplay pressed again after a fault that stopped play, and play going on.
    void ResumeAfterStop(const char* fault);
    void Problem(const std::string& text);
    // A line of the run's journal, stamped with the time since the start.
    void Note(const std::string& text);
    // With EUCHRE_SOAK_KEEP_DIR set, the journal, the site's logs and the programs' output are
    // copied into that folder at the end of the run.
    void KeepFilesForInspection() const;

    int Decisions() const;
    int GamesEnded() const;
    std::optional<RECT> TableRect() const;
    // The next place for the game window's inside that keeps it clear of the assistant's window.
    POINT NextTablePlace();
    // The game window's outer rectangle, or an empty one once it has gone.
    RECT TableRectOrNone() const;
    POINT FreeScreenPoint() const;

    SoakPlan m_plan;
    Clock::time_point m_startedAt = Clock::now();
    std::ostringstream m_journal;
    SoakFigures m_figures;
    e2e::ScreenUser m_user;
    test_support::TemporaryFolder m_folder;
    std::unique_ptr<ClickCatcher> m_floor;  // under every window, over the whole screen
    int m_strayClicksNoted = 0;             // presses on the floor that the journal has noted
    std::unique_ptr<e2e::PracticeTableProgram> m_table;
    HWND m_tableWindow = kNoWindow;
    int m_tablesStarted = 0;
    std::size_t m_placesUsed = 0;  // places of kTablePlaces handed out so far
    std::vector<std::string> m_closedTableLogs;
    int m_closedTableGames = 0;
    std::unique_ptr<e2e::AssistantProgram> m_assistant;
    std::unique_ptr<e2e::AssistantWindow> m_assistantWindow;
    HWND m_assistantHwnd = kNoWindow;
    StatusPaneReader m_statusPane;
    RECT m_assistantRect{};
};

}  // namespace soak
