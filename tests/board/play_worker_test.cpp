// The automatic-play worker: its cycle period, the pause after an overrun, the second reading of
// long cycles, where a stop takes effect, one worker at most, and an exception inside a cycle.
// The cycles run on a real thread in the fake clock's time; each test's cycle script decides when
// the worker is told to stop, so no test waits on the wall clock.
#include "board/worker.h"

#include "board/euchre_board.h"
#include "platform/desktop.h"
#include "site/render/table_view.h"
#include "tests/board/board_fixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <limits>
#include <future>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <variant>
#include <vector>

namespace board_test {
namespace {

// Opens the gate once; later opens do nothing.
class Gate {
public:
    void Open()
    {
        std::call_once(m_once, [this] { m_promise.set_value(); });
    }
    void Wait() { m_future.wait(); }

private:
    std::once_flag m_once;
    std::promise<void> m_promise;
    std::shared_future<void> m_future = m_promise.get_future().share();
};

// A Euchre board whose decide-and-act only records the cycle and runs the test's script for it,
// and whose reading only records its time.
class ScriptedBoard final : public board::CEuchreBoard {
public:
    using Script = std::function<void(ScriptedBoard& board, int cycle)>;

    ScriptedBoard(const platform::Services& services, Script script)
        : CEuchreBoard(services), m_script(std::move(script))
    {}
    // The script and the records go before the Euchre board's destructor runs: stop the worker here.
    ~ScriptedBoard() override { StopThread(false); }

    bool DecideAndAct(bool /*readFirst*/) override
    {
        int cycle = 0;
        {
            const std::lock_guard lock(m_mutex);
            cycle = static_cast<int>(m_decideTicks.size());
            m_decideTicks.push_back(Services().clock.TickCount());
            m_playMovesSeen.push_back(m_bPlayMoves);
            m_threads.insert(std::this_thread::get_id());
        }
        m_script(*this, cycle);
        return true;
    }

    bool ReadTable(const RECT* /*gameRect*/) override
    {
        const std::lock_guard lock(m_mutex);
        m_readTicks.push_back(Services().clock.TickCount());
        return true;
    }

    // Sets the stop signal, as the dialog's Stop does, while a cycle runs or the worker waits; the
    // worker then ends by itself, and the test may go on to StopThread.
    void RequestStop()
    {
        board::g_stopEvent.Set();
        stopRequested.Open();
    }
    // Starts the worker and stops it once the script has asked for it.
    void RunUntilStopRequested()
    {
        StartThread();
        stopRequested.Wait();
        StopThread(false);
    }

    Gate stopRequested;

    std::vector<DWORD> DecideTicks() const { return Locked(m_decideTicks); }
    std::vector<DWORD> ReadTicks() const { return Locked(m_readTicks); }
    std::vector<bool> PlayMovesSeen() const { return Locked(m_playMovesSeen); }
    std::size_t WorkerThreads() const { return Locked(m_threads).size(); }

private:
    template <typename T>
    T Locked(const T& records) const
    {
        const std::lock_guard lock(m_mutex);
        return records;
    }

    Script m_script;
    mutable std::mutex m_mutex;
    std::vector<DWORD> m_decideTicks;
    std::vector<DWORD> m_readTicks;
    std::vector<bool> m_playMovesSeen;
    std::set<std::thread::id> m_threads;
};

class WorkerTest : public BoardTest {
protected:
    void SetUp() override
    {
        BoardTest::SetUp();
        OpenTableWindow();
    }

    // A scripted board with the table located, so that its second readings reach ReadTable.
    ScriptedBoard& MakeBoard(ScriptedBoard::Script script)
    {
        scripted = std::make_unique<ScriptedBoard>(services, std::move(script));
        EXPECT_TRUE(LocateTable(*scripted));
        return *scripted;
    }

    // A Euchre board with its real decide-and-act, the table located.
    board::CEuchreBoard& MakePlayer()
    {
        player = std::make_unique<board::CEuchreBoard>(services);
        EXPECT_TRUE(LocateTable(*player));
        return *player;
    }

    // Starts the board's worker and returns once it has completed `cycles` cycles; it runs on.
    void StartAndAwaitCycles(board::CEuchreBoard& worker, int cycles)
    {
        clock.SetSleepHook([this, &worker, cycles](DWORD) {
            if (worker.m_nCycleCount >= cycles) m_cycled.Open();
        });
        worker.StartThread();
        m_cycled.Wait();
    }

    // Every worker ends with its board, before the clock's hook goes.
    void TearDown() override
    {
        player.reset();
        scripted.reset();
        clock.SetSleepHook({});
        BoardTest::TearDown();
    }

    std::unique_ptr<ScriptedBoard> scripted;
    std::unique_ptr<board::CEuchreBoard> player;

private:
    Gate m_cycled;
};

std::vector<DWORD> Gaps(const std::vector<DWORD>& ticks)
{
    std::vector<DWORD> gaps;
    for (std::size_t i = 1; i < ticks.size(); ++i) gaps.push_back(ticks[i] - ticks[i - 1]);
    return gaps;
}

TEST_F(WorkerTest, CyclesFollowTwiceTheStepIntervalOrPauseAfterAnOverrun)
{
    const struct {
        std::string name;
        int stepIntervalMs;
        DWORD workMs;  // what reading and deciding take
        int postActionDelayMs;
        DWORD gapMs;  // from the start of one cycle to the start of the next
        bool secondReading;
        DWORD startTick = 100000;
    } cases[] = {
        {"step 500: period 1000, read twice", 500, 0, 0, 1000, true},
        {"step 400: period 800, read once", 400, 0, 0, 800, false},
        {"the post-action delay is slept within the period", 500, 0, 500, 1000, true},
        {"a 1200 ms cycle with an 800 ms period", 400, 1200, 0, 1350, false},
        {"a cycle of exactly its period counts as an overrun", 400, 700, 100, 950, false},
        {"across the tick count's wrap", 500, 300, 100, 1000, true, 0xFFFFFC00u},
        {"an overrun across the wrap", 400, 900, 0, 1050, false, 0xFFFFFC00u},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clock.SetTickCount(c.startTick);
        constexpr int kCycles = 3;
        ScriptedBoard& worker = MakeBoard([&c](ScriptedBoard& self, int cycle) {
            self.Services().clock.Sleep(c.workMs);
            self.m_nPostActionDelay = c.postActionDelayMs;
            if (cycle == kCycles - 1) self.RequestStop();  // a stop during the last cycle: the cycle still completes
        });
        worker.m_nStepInterval = c.stepIntervalMs;
        worker.RunUntilStopRequested();

        const std::vector<DWORD> starts = worker.DecideTicks();
        ASSERT_EQ(starts.size(), static_cast<std::size_t>(kCycles));
        EXPECT_EQ(Gaps(starts), std::vector<DWORD>(kCycles - 1, c.gapMs));
        std::vector<DWORD> expectedReads;
        if (c.secondReading)
            for (const DWORD start : starts)
                expectedReads.push_back(start + c.workMs + static_cast<DWORD>(c.postActionDelayMs));
        EXPECT_EQ(worker.ReadTicks(), expectedReads);
        EXPECT_EQ(worker.m_nCycleCount, kCycles);
        EXPECT_EQ(board::g_pWorkerThread, nullptr);
    }
}

TEST_F(WorkerTest, EachCycleTurnsClickingOnAgain)
{
    ScriptedBoard& worker = MakeBoard([](ScriptedBoard& self, int cycle) {
        self.m_bPlayMoves = false;  // as Show Hint does while the worker runs
        if (cycle == 1) self.RequestStop();
    });
    worker.RunUntilStopRequested();
    EXPECT_EQ(worker.PlayMovesSeen(), (std::vector<bool>{true, true}));
}

TEST_F(WorkerTest, AStopDuringTheWaitEndsTheWorkerWithinOneSlice)
{
    ScriptedBoard& worker = MakeBoard([](ScriptedBoard&, int) {});
    std::atomic<DWORD> stoppedAt{0};
    clock.SetSleepHook([&](DWORD) {
        if (worker.m_nCycleCount == 1 && stoppedAt == 0) {  // the first cycle is through: waiting
            stoppedAt = clock.TickCount();
            worker.RequestStop();
        }
    });
    worker.RunUntilStopRequested();
    clock.SetSleepHook({});

    EXPECT_EQ(worker.DecideTicks().size(), 1u);
    EXPECT_EQ(clock.TickCount(), stoppedAt.load());
    EXPECT_LE(stoppedAt - worker.DecideTicks()[0], board::AutoResetEvent::kPollSliceMs);
}

TEST_F(WorkerTest, AStepIntervalNearTheIntLimitWaitsRatherThanOverrunning)
{
    ScriptedBoard& worker = MakeBoard([](ScriptedBoard&, int) {});
    worker.m_nStepInterval = std::numeric_limits<int>::max();  // a hand-edited play speed
    std::atomic<DWORD> firstCycleEnd{0};
    clock.SetSleepHook([&](DWORD) {
        if (worker.m_nCycleCount != 1) {
            if (worker.m_nCycleCount > 1) worker.RequestStop();  // a second cycle came: the test has failed, end it
            return;
        }
        if (firstCycleEnd == 0)
            firstCycleEnd = clock.TickCount();
        else if (clock.TickCount() - firstCycleEnd > 1000)  // well past the overrun pause
            worker.RequestStop();
    });
    worker.RunUntilStopRequested();
    clock.SetSleepHook({});

    EXPECT_EQ(worker.DecideTicks().size(), 1u);  // an overflowed period would start a cycle at 150 ms
}

TEST_F(WorkerTest, AStopFromAnotherThreadLetsTheRunningCycleComplete)
{
    Gate entered;
    Gate release;
    ScriptedBoard& worker = MakeBoard([&](ScriptedBoard& self, int) {
        entered.Open();
        release.Wait();
        self.m_nPostActionDelay = 500;
    });
    worker.m_nStepInterval = 500;
    worker.StartThread();
    entered.Wait();
    board::g_stopEvent.Set();  // the stop arrives while the cycle is still reading and deciding
    release.Open();
    worker.StopThread(true);

    EXPECT_EQ(worker.DecideTicks().size(), 1u);
    EXPECT_EQ(worker.ReadTicks().size(), 1u);  // the cycle's second reading still happened
    EXPECT_EQ(worker.m_nCycleCount, 0);        // counted, then cleared by the stop with notify
    EXPECT_EQ(board::g_pWorkerThread, nullptr);
}

TEST_F(WorkerTest, StartingWhileAWorkerRunsOnlyBringsTheGameToTheFront)
{
    Gate entered;
    Gate release;
    ScriptedBoard& worker = MakeBoard([&](ScriptedBoard& self, int cycle) {
        entered.Open();
        release.Wait();
        if (cycle == 1) self.RequestStop();
    });
    worker.StartThread();
    entered.Wait();
    const std::thread* running = board::g_pWorkerThread.get();

    platform::SimWindowParams other;
    other.title = "Notes";
    other.rect = RECT{1300, 100, 1700, 500};
    desktop.SetForegroundWindow(desktop.AddWindow(std::move(other)));
    worker.StartThread();

    EXPECT_EQ(board::g_pWorkerThread.get(), running);
    EXPECT_EQ(desktop.ForegroundWindow(), worker.m_hLastGameWnd.load());
    EXPECT_EQ(desktop.TopLevelWindows().front(), worker.m_hLastGameWnd.load());
    release.Open();
    worker.stopRequested.Wait();
    worker.StopThread(false);
    EXPECT_EQ(worker.WorkerThreads(), 1u);
    EXPECT_EQ(worker.DecideTicks().size(), 2u);
}

TEST_F(WorkerTest, ASignalLeftFromAnEarlierStopDoesNotEndANewWorker)
{
    ScriptedBoard& worker = MakeBoard([](ScriptedBoard& self, int cycle) {
        if (cycle == 1) self.RequestStop();
    });
    board::g_stopEvent.Set();  // left over: no worker took it
    worker.RunUntilStopRequested();
    EXPECT_EQ(worker.DecideTicks().size(), 2u);
}

TEST_F(WorkerTest, AnExceptionEndsTheWorkerAndLeavesTheBoardLockFree)
{
    Gate threw;
    ScriptedBoard& worker = MakeBoard([&threw](ScriptedBoard& self, int cycle) {
        if (cycle == 0) {
            const board::Board::Guard locked = self.LockBoard();
            threw.Open();
            throw std::runtime_error("reading failed");
        }
        self.RequestStop();
    });
    worker.StartThread();
    threw.Wait();
    const std::thread* ended = board::g_pWorkerThread.get();
    worker.StartThread();  // the ended worker is still the program's worker until stopped
    EXPECT_EQ(board::g_pWorkerThread.get(), ended);

    worker.m_nPostActionDelay = 500;
    worker.m_nCycleCount = 4;
    worker.StopThread(true);
    EXPECT_EQ(worker.DecideTicks().size(), 1u);
    EXPECT_EQ(worker.m_nCycleCount, 0);
    EXPECT_EQ(worker.m_nPostActionDelay, 0);
    std::unique_lock lock(worker.m_csBoard, std::try_to_lock);
    EXPECT_TRUE(lock.owns_lock());
    lock = {};

    worker.RunUntilStopRequested();  // stopped: a new worker may start
    EXPECT_EQ(worker.DecideTicks().size(), 2u);
}

TEST_F(WorkerTest, StoppingWithoutAWorkerOnlyClearsTheRunState)
{
    board.m_nCycleCount = 3;
    board.m_nPostActionDelay = 100;
    board.StopThread(true);
    EXPECT_EQ(board.m_nCycleCount, 0);
    EXPECT_EQ(board.m_nPostActionDelay, 0);
    EXPECT_EQ(board::g_pWorkerThread, nullptr);
}

TEST_F(WorkerTest, WhileTheUserHoldsTheButtonCyclesCountButNothingIsClicked)
{
    board::CEuchreBoard& worker = MakePlayer();
    desktop.SetKeyDown(platform::VK_LBUTTON, true);
    StartAndAwaitCycles(worker, 3);
    worker.StopThread(false);
    EXPECT_GE(worker.m_nCycleCount, 3);
    EXPECT_TRUE(desktop.InputLog().empty());
}

TEST_F(WorkerTest, DestroyingABoardStopsItsWorkerFirst)
{
    StartAndAwaitCycles(MakePlayer(), 2);
    player.reset();  // the worker is still cycling through the board's reading here
    EXPECT_EQ(board::g_pWorkerThread, nullptr);
}

TEST_F(WorkerTest, HintsAndTheSupervisorRunBesideTheWorker)
{
    site::TableView playersTurn;
    playersTurn.hand = {{{14, site::kClubs}, true}, {{9, site::kSpades}, true}};
    playersTurn.slots[site::kSouth] = site::Slot{site::SlotKind::kBack, {}};
    playersTurn.discardStrip = true;
    ShowView(playersTurn);
    board::CEuchreBoard& worker = MakePlayer();
    StartAndAwaitCycles(worker, 1);
    // Only what the worker does beside the user-interface thread's work below counts.
    worker.m_nCycleCount.exchange(0);
    desktop.ClearInputLog();
    const auto presses = [this] {
        int count = 0;
        for (const platform::InputEvent& event : desktop.InputLog()) {
            const auto* mouse = std::get_if<platform::MouseInput>(&event);
            count += mouse != nullptr && mouse->flags == platform::MOUSEEVENTF_LEFTDOWN ? 1 : 0;
        }
        return count;
    };
    // Enough for the worker to finish a whole cycle, with its double click, that began beside
    // this work: more than the one cycle and the two presses that were under way at the start.
    const auto workerPlayedBeside = [&](int cyclesTaken) { return cyclesTaken >= 2 && presses() >= 3; };
    // The dialog's timers leave the thread idle between ticks; a loop without those gaps would
    // hold the update lock almost all the time and starve the worker on a loaded machine. The
    // deadline only bounds a broken run.
    constexpr int kLeastTicks = 20;
    constexpr auto kGapBetweenTicks = std::chrono::milliseconds(2);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    int cyclesTaken = 0;
    for (int tick = 0; tick < kLeastTicks || !workerPlayedBeside(cyclesTaken); ++tick) {
        if (std::chrono::steady_clock::now() > deadline) break;
        std::this_thread::sleep_for(kGapBetweenTicks);
        // The user-interface thread's timers and buttons.
        worker.m_bPlayMoves = false;  // Show Hint: read and decide, click nothing
        worker.DecideAndAct(true);
        worker.SnapshotMoves();
        worker.MovesUnchanged();
        worker.GetStatusText();
        cyclesTaken += worker.m_nCycleCount.exchange(0);  // the supervisor takes the counted cycles
    }
    worker.StopThread(true);

    EXPECT_TRUE(workerPlayedBeside(cyclesTaken)) << cyclesTaken << " cycles, " << presses() << " presses";
    const board::Board::Guard locked = worker.LockBoard();
    EXPECT_EQ(worker.m_moves.size(), 1u);
}

TEST(AutoResetEventTest, ASignalIsConsumedByTheFirstWaitOrTest)
{
    platform::FakeClock clock(0);
    board::AutoResetEvent event;
    EXPECT_FALSE(event.TryConsume());
    event.Set();
    event.Set();  // signals do not add up
    EXPECT_TRUE(event.TryConsume());
    EXPECT_FALSE(event.TryConsume());

    event.Set();
    EXPECT_TRUE(event.WaitFor(1000, clock));
    EXPECT_EQ(clock.TickCount(), 0u);  // a signal that is there ends the wait before any sleep
    EXPECT_FALSE(event.TryConsume());

    event.Set();
    event.Reset();
    EXPECT_FALSE(event.WaitFor(0, clock));
    EXPECT_TRUE(clock.Sleeps().empty());
}

TEST(AutoResetEventTest, AWaitRunsInTheClocksTimeUntilTheSignalOrTheTimeout)
{
    const struct {
        DWORD timeoutMs;
        int signalAfterSleeps;  // 0: never
        bool signalled;
        DWORD waitedMs;
    } cases[] = {
        {25, 0, false, 25},
        {1000, 0, false, 1000},
        {1000, 3, true, 30},
        {30, 3, true, 30},  // a signal that comes with the last slice still counts
    };
    for (const auto& c : cases) {
        platform::FakeClock clock(0xFFFFFFF0u);  // across the tick count's wrap
        board::AutoResetEvent event;
        int sleeps = 0;
        clock.SetSleepHook([&](DWORD delayMs) {
            EXPECT_LE(delayMs, board::AutoResetEvent::kPollSliceMs);
            if (++sleeps == c.signalAfterSleeps) event.Set();
        });
        EXPECT_EQ(event.WaitFor(c.timeoutMs, clock), c.signalled) << c.timeoutMs << " ms";
        EXPECT_EQ(clock.TickCount() - 0xFFFFFFF0u, c.waitedMs) << c.timeoutMs << " ms";
        EXPECT_FALSE(event.TryConsume());  // consumed, or never set
    }
}

}  // namespace
}  // namespace board_test
