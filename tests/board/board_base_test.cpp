// The board base: status texts, construction, the game-window lookup, the locked table update,
// the reset through the virtual operation and the fonts.
#include "board/board.h"

#include "board/euchre_board.h"
#include "board/log_font.h"
#include "board/status_texts.h"
#include "tests/board/board_fixture.h"

#include <gtest/gtest.h>

#include <future>
#include <string>
#include <thread>
#include <vector>

namespace board_test {
namespace {

using board::CEuchreBoard;

TEST(StatusTextsTest, StringTableHoldsEveryStatusAndLabel)
{
    const struct {
        int id;
        const char* text;
    } cases[] = {
        {board::IDS_GAME_NOT_FOUND, "Game Not Found"},
        {board::IDS_PLAYING, "Playing"},
        {board::IDS_WAITING, " Waiting"},
        {board::IDS_MONITORING_GAME, "Monitoring game"},
        {board::IDS_MONITORING_SCREEN, "Monitoring game"},
        {board::IDS_256_COLORS, "256 color mode is not supported"},
        {board::IDS_GAMES_FORMAT, "Games: %d"},
        {board::IDS_WON_FORMAT, "Won: %d"},
    };
    for (const auto& entry : cases) EXPECT_EQ(board::LoadText(entry.id), entry.text) << "string " << entry.id;
}

TEST(StatusTextsTest, LowerCasingKeepsTheLeadingBlank)
{
    EXPECT_EQ(board::LowerCased(board::LoadText(board::IDS_WAITING)), " waiting");
    EXPECT_EQ(board::LowerCased("256 Color MODE"), "256 color mode");
}

TEST(MulDivTest, RoundsToNearest)
{
    // Halves go away from zero: 10 times 96 over 72 is 13.33 and gives 13, 1 times 3 over 2 gives
    // 2, and -1 times 3 over 2 gives -2. A zero denominator gives -1, which a caller can't tell
    // from a true quotient of -1.
    const struct {
        int number, numerator, denominator, expected;
    } cases[] = {
        {10, 96, 72, 13}, {8, 96, 72, 11}, {9, 96, 72, 12}, {1, 3, 2, 2}, {-1, 3, 2, -2}, {5, 1, 0, -1}, {7, 2, -4, -4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(board::MulDiv(c.number, c.numerator, c.denominator), c.expected)
            << c.number << " * " << c.numerator << " / " << c.denominator;
}

class BoardBaseTest : public BoardTest {};

TEST_F(BoardBaseTest, ConstructionSetsTheStartValues)
{
    EXPECT_EQ(board.GetStatusText(), "Game Not Found");
    EXPECT_EQ(board.m_strGamesFormat, "Games: %d");
    EXPECT_EQ(board.m_strWonFormat, "Won: %d");
    EXPECT_EQ(board.m_dwLastActionTick.load(), 100000u);
    EXPECT_EQ(board.m_nCycleCount.load(), 0);
    EXPECT_EQ(board.m_nPostActionDelay.load(), 0);
    EXPECT_FALSE(board.m_bTableShown);
    EXPECT_EQ(board.m_bUseRobot.load(), TRUE);
    EXPECT_EQ(board.m_bAllowJoin.load(), TRUE);
    EXPECT_EQ(board.m_nStepInterval.load(), 500);
    EXPECT_FALSE(board.m_bShowHint);
    EXPECT_FALSE(board.m_bPlayMoves);
    EXPECT_EQ(board.m_bAutoPlay.load(), FALSE);
    EXPECT_EQ(board.m_hGameWnd.load(), kNoWindow);
    EXPECT_EQ(board.m_hLastGameWnd.load(), kNoWindow);
    EXPECT_FALSE(board.m_bGameFound);
    EXPECT_EQ(board.m_nMarkerMisses, 0);
    EXPECT_EQ(board.m_nGames, 0);
    EXPECT_EQ(board.m_nWon, 0);
    EXPECT_FALSE(board.m_bGameCounted);
    EXPECT_EQ(board.m_pBoldFont, nullptr);
    EXPECT_TRUE(board.m_bmpButtonHint.IsEmpty());
    EXPECT_EQ(board.m_bmpBackground.width, 227);
    EXPECT_EQ(board.m_bmpBackground.height, 328);
    EXPECT_EQ(board.m_bmpResetPlaque.GetSize(), (SIZE{20, 74}));
    EXPECT_EQ(board.m_bmpArrow.GetSize(), (SIZE{23, 23}));
}

TEST_F(BoardBaseTest, ResetThroughTheVirtualOperationResetsOnlyTheTableState)
{
    board.m_state.m_nTrump = Card::kSuitSpades;
    board.m_state.m_nTrick = 3;
    board.m_nCycleCount = 4;
    board.m_nPostActionDelay = 500;
    board.m_bTableShown = true;
    // The clock moves on so that a reset which stamped the current time would show: the tick must
    // still be 100000 afterwards.
    clock.Advance(2500);

    // Called through a base reference, so the call is dispatched to the board's real type. Trump
    // and trick in m_state are cleared, while the cycle count and the delay stay until
    // ClearRunState is called.
    static_cast<board::Board&>(board).Reset();

    EXPECT_EQ(board.m_state.m_nTrump, Card::kSuitNone);
    EXPECT_EQ(board.m_state.m_nTrick, 0);
    EXPECT_EQ(board.m_dwLastActionTick.load(), 100000u);
    EXPECT_EQ(board.m_nCycleCount.load(), 4);
    EXPECT_EQ(board.m_nPostActionDelay.load(), 500);
    EXPECT_TRUE(board.m_bTableShown);
}

TEST_F(BoardBaseTest, ClearRunStateClearsTheCounters)
{
    board.m_nCycleCount = 7;
    board.m_nPostActionDelay = 100;
    board.ClearRunState();
    EXPECT_EQ(board.m_nCycleCount.load(), 0);
    EXPECT_EQ(board.m_nPostActionDelay.load(), 0);
}

TEST_F(BoardBaseTest, CreateFontAssumesNinetySixDotsPerInch)
{
    const std::unique_ptr<board::LogFont> bold = board.CreateFont("Arial", 10, TRUE, 0);
    board::LogFont expected;
    // 10 points at 96 dots per inch are 10 times 96 over 72, rounded to 13. The minus sign follows
    // the Windows convention that a negative height asks for the character height and not the cell
    // height. In the same way 8 points become -11.
    expected.height = -13;
    expected.weight = 700;
    expected.charSet = 1;
    expected.quality = 2;
    expected.faceName = "Arial";
    EXPECT_EQ(*bold, expected);

    const std::unique_ptr<board::LogFont> italic = board.CreateFont("Arial", 8, FALSE, 1);
    EXPECT_EQ(italic->height, -11);
    EXPECT_EQ(italic->weight, 400);
    EXPECT_EQ(italic->italic, 1);
}

TEST_F(BoardBaseTest, SuffixAndWideWindow)
{
    EXPECT_EQ(board.GetGameSuffix(), " in Euchre");
    // The limit is on the client area, not on the window: 700 is not wide and 701 is.
    const struct {
        int clientWidth;
        BOOL wide;
    } cases[] = {{700, FALSE}, {701, TRUE}, {450, FALSE}};
    for (const auto& c : cases) {
        platform::SimWindowParams params;
        params.title = "Window";
        // The insets take 4 from the left and 4 from the right, so the window has to be 8 wider
        // than the client width under test.
        params.rect = RECT{0, 0, c.clientWidth + 8, 500};
        params.clientInsets = RECT{4, 30, 4, 4};
        const HWND window = desktop.AddWindow(params);
        EXPECT_EQ(board.IsWideWindow(window), c.wide) << "client width " << c.clientWidth;
    }
    EXPECT_EQ(board.IsWideWindow(kNoWindow), FALSE);
}

// --- The game-window lookup ---

// A browser window that shows no table: a game window whose table origin stays (0, 0).
HWND AddBlankBrowserWindow(platform::SimDesktop& desktop)
{
    platform::SimWindowParams params;
    params.title = "Start page";
    // The class and rectangle are those of the practice table's window, so the lookup accepts this
    // one although no table is drawn in it.
    params.className = site::SimPracticeTable::kWindowClass;
    params.rect = site::SimPracticeTable::kDefaultWindowRect;
    return desktop.AddWindow(params);
}

TEST_F(BoardBaseTest, AStillValidGameWindowIsKeptAndTheStatusLeftAlone)
{
    OpenTableWindow();
    ASSERT_TRUE(LocateTable());
    board.SetStatus(board::IDS_PLAYING);
    EXPECT_TRUE(board.FindGameWindow());
    EXPECT_EQ(board.GetStatusText(), "Playing");
}

TEST_F(BoardBaseTest, ALostWindowThatStillExistsGivesWaiting)
{
    const HWND window = OpenTableWindow();
    ASSERT_TRUE(LocateTable());
    board.m_hGameWnd = kNoWindow;  // dropped by a failed reading
    // Minimizing keeps the lookup from finding the same window again. What tells this case from a
    // closed window is m_hLastGameWnd, which still names a window that exists.
    desktop.SetMinimized(window, true);

    EXPECT_FALSE(board.FindGameWindow());
    EXPECT_EQ(board.GetStatusText(), " Waiting");
    EXPECT_EQ(board.m_hLastGameWnd.load(), window);
}

TEST_F(BoardBaseTest, AClosedWindowGivesGameNotFound)
{
    const HWND window = OpenTableWindow();
    ASSERT_TRUE(LocateTable());
    // Unlike in the case above, m_hGameWnd still holds the handle here, and the lookup itself has
    // to drop it once the window is gone.
    desktop.DestroyWindow(window);

    EXPECT_FALSE(board.FindGameWindow());
    EXPECT_EQ(board.GetStatusText(), "Game Not Found");
    EXPECT_EQ(board.m_hGameWnd.load(), kNoWindow);
}

TEST_F(BoardBaseTest, AWindowWithoutTheTableGivesWaitingLowerCasedWhileAZoomResetIsDue)
{
    const HWND window = AddBlankBrowserWindow(desktop);
    EXPECT_TRUE(board.FindGameWindow());
    EXPECT_EQ(board.m_hGameWnd.load(), window);
    EXPECT_EQ(board.GetStatusText(), " Waiting");

    // Cleared so that the next lookup searches again instead of keeping the window and leaving the
    // status alone.
    board.m_hGameWnd = kNoWindow;
    EXPECT_FALSE(board.m_screen.Locate());  // a new window: the zoom reset is now due
    ASSERT_TRUE(board.m_screen.IsZoomResetPending());
    EXPECT_TRUE(board.FindGameWindow());
    EXPECT_EQ(board.GetStatusText(), " waiting");
}

// --- The locked table update ---

// A Euchre board whose reading is scripted: it records its calls and answers as told.
class ScriptedReadBoard : public CEuchreBoard {
public:
    using CEuchreBoard::CEuchreBoard;

    // Replaces the picture reading, so a test sees whether UpdateGame got that far, with which
    // rectangle and under which lock. The pointer is dereferenced unchecked and must not be null.
    bool ReadTable(const RECT* gameRect) override
    {
        rects.push_back(*gameRect);
        // The trial runs on another thread because a thread can't learn from its own try whether
        // others are kept out: a recursive mutex would let it in, and with a plain one the try is
        // undefined. get() waits for the answer, and a lock that was taken is released as the
        // lambda ends.
        lockFreeForOthers = std::async(std::launch::async, [this] {
                                const std::unique_lock trial(m_csBoard, std::try_to_lock);
                                return trial.owns_lock();
                            }).get();
        m_bGameFound = seesTable;
        return result;
    }

    bool seesTable = true;
    bool result = true;
    bool lockFreeForOthers = true;
    std::vector<RECT> rects;
};

class UpdateGameTest : public BoardTest {
protected:
    ScriptedReadBoard reading{services};
};

TEST_F(UpdateGameTest, NoTableSearchGivesWaitingLowerCasedWhileAZoomResetIsDue)
{
    EXPECT_FALSE(reading.UpdateGame());
    EXPECT_EQ(reading.GetStatusText(), " Waiting");

    // The new window makes the failed table search mark a zoom reset as due, which turns the text
    // to lower case. Neither update gets as far as ReadTable.
    AddBlankBrowserWindow(desktop);
    EXPECT_FALSE(reading.UpdateGame());
    EXPECT_EQ(reading.GetStatusText(), " waiting");
    EXPECT_TRUE(reading.rects.empty());
}

TEST_F(UpdateGameTest, WithoutAGameWindowNothingIsRead)
{
    OpenTableWindow();
    bool located = false;
    // The table search may need several updates, so up to eight are allowed. Each one returns
    // false, even the one that finds the table, because no FindGameWindow call has given this
    // board a game window.
    for (int attempt = 0; attempt < 8 && !located; ++attempt) {
        EXPECT_FALSE(reading.UpdateGame());
        located = reading.m_screen.GetOrigin() != POINT{};
    }
    EXPECT_TRUE(located);
    EXPECT_TRUE(reading.rects.empty());
    const std::unique_lock trial(reading.m_csBoard, std::try_to_lock);
    EXPECT_TRUE(trial.owns_lock());
}

TEST_F(UpdateGameTest, ReadsTheGameRectangleUnderTheBoardLock)
{
    OpenTableWindow();
    ASSERT_TRUE(LocateTable(reading));
    EXPECT_TRUE(reading.UpdateGame());
    ASSERT_EQ(reading.rects.size(), 1u);
    // With the window at (100, 50) and the table origin at (200, 300), the left edge is 100 + 200
    // - 5 + 136 = 431 and the top is 50 + 300 - 212 + 6 = 144. The area is 410 by 390.
    EXPECT_EQ(reading.rects[0], (RECT{431, 144, 841, 534}));
    EXPECT_FALSE(reading.lockFreeForOthers);
}

TEST_F(UpdateGameTest, TheVerdictNeedsBothTheResultAndTheTable)
{
    OpenTableWindow();
    ASSERT_TRUE(LocateTable(reading));
    // The result of ReadTable is not enough: the m_bGameFound flag it leaves behind counts as
    // well, so the update succeeds in the first case alone.
    const struct {
        bool seesTable;
        bool result;
        bool expected;
    } cases[] = {{true, true, true}, {false, true, false}, {true, false, false}, {false, false, false}};
    for (const auto& c : cases) {
        reading.seesTable = c.seesTable;
        reading.result = c.result;
        EXPECT_EQ(reading.UpdateGame(), c.expected) << "table " << c.seesTable << ", result " << c.result;
    }
}

// --- The board-update mutex ---

class UpdateMutexTest : public BoardTest {};

TEST_F(UpdateMutexTest, AnUpdateOnAnotherThreadWaitsUntilTheReadingHasUsedItsTableOrigin)
{
    // The name-trump panel's buttons are read from a second capture placed by the table origin of
    // the same update. Another update that starts while the first one reads, and fails its table
    // search (the user holds the button), would take that origin away from it in between.
    site::TableView panel;
    panel.nameTrump.shown = true;
    for (const int suit : {site::kDiamonds, site::kHearts, site::kSpades, site::kClubs})
        panel.nameTrump.offered[suit] = true;
    OpenTableWindow(panel);
    ASSERT_TRUE(LocateTable());

    const std::thread::id reader = std::this_thread::get_id();
    std::vector<RECT> readersCaptures;
    std::future<bool> otherUpdate;
    // The hook runs for captures on both threads. The thread test keeps the other update's
    // captures out of readersCaptures, which has no lock of its own. The first capture of 410 by
    // 390 is the game area, so the other update starts when the table search is done but the
    // reading is not, and valid() keeps it from being started twice.
    desktop.SetCaptureHook([&](const RECT& rect) {
        if (std::this_thread::get_id() != reader) return;
        readersCaptures.push_back(rect);
        const bool gameArea = rect.Width() == 410 && rect.Height() == 390;
        if (gameArea && !otherUpdate.valid()) otherUpdate = StartFailingUpdateBeside(board);
    });
    EXPECT_TRUE(board.UpdateGame());
    desktop.SetCaptureHook({});
    ASSERT_TRUE(otherUpdate.valid());
    // Waits for the other update to end before the state is examined; its result is not used.
    otherUpdate.get();

    // The window snapshot (of the part the table search looks at), then the game area and the
    // strip of game rows 61 to 130 from game x 0.
    ASSERT_EQ(readersCaptures.size(), 3u);
    // The strip starts at x 100 + 200 - 5 + 0 = 295 and y 50 + 300 - 212 + 61 = 199, and ends at y
    // 269, just past row 130. Had the other update taken the origin away in between, these numbers
    // would be different. The snapshot is skipped by begin() + 1.
    const std::vector<RECT> expected{{431, 144, 841, 534}, {295, 199, 853, 269}};
    EXPECT_EQ(std::vector<RECT>(readersCaptures.begin() + 1, readersCaptures.end()), expected);
    const board::Board::Guard locked = board.LockBoard();
    const TableState& state = board.m_state;
    EXPECT_TRUE(state.m_bNameTrumpPanel);
    const struct {
        const char* name;
        bool TableState::*present;
        POINT TableState::*point;
        POINT expected;
    } buttons[] = {
        {"diamonds", &TableState::m_bDiamondsPresent, &TableState::m_ptDiamonds, {61, 60}},
        {"hearts", &TableState::m_bHeartsPresent, &TableState::m_ptHearts, {133, 60}},
        {"spades", &TableState::m_bSpadesPresent, &TableState::m_ptSpades, {184, 60}},
        {"clubs", &TableState::m_bClubsPresent, &TableState::m_ptClubs, {241, 60}},
    };
    for (const auto& button : buttons) {
        EXPECT_TRUE(state.*button.present) << button.name;
        EXPECT_EQ(state.*button.point, button.expected) << button.name;
    }
}

}  // namespace
}  // namespace board_test
