// The table reader's failures: the user's mouse held, a capture that fails or would be cut by the
// screen's edge, a display of 256 colours, and the table marker missed again and again.
#include "board/euchre_board.h"

#include "platform/desktop.h"
#include "tests/board/reader_fixture.h"

#include <gtest/gtest.h>

namespace board_test {
namespace {

// Each test starts from a located table window and a board whose state, move list and found flag
// have been filled with telltale values, then breaks one condition of reading. What follows is
// judged by the return value, the status text, the window handle and whether the telltale values
// survived. Some tests go through a whole board update, others call the table reading directly,
// because the two answer the same trouble with different results.
class ReaderFailuresTest : public ReaderTest {
protected:
    void SetUp() override
    {
        ReaderTest::SetUp();
        OpenTable();
        // A state that no reading of the plain table would leave.
        board.m_state.m_nTrump = Card::kSuitClubs;
        board.m_state.m_nTrick = 2;
        board.m_state.m_hand.Add(Card());
        // Differs from the 2 in the current state, so a copy from one state to the other in either
        // direction would show.
        board.m_stateKept.m_nTrick = 3;
        board.m_moves.push_back(Move{});
        board.m_bGameFound = true;
    }

    void ExpectStatesUntouched()
    {
        EXPECT_EQ(board.m_state.m_nTrump, Card::kSuitClubs);
        EXPECT_EQ(board.m_state.m_nTrick, 2);
        EXPECT_EQ(board.m_state.m_hand.GetSize(), 1);
        EXPECT_EQ(board.m_stateKept.m_nTrick, 3);
    }

    // A handle that once named a window and names none now.
    HWND GoneWindow()
    {
        platform::SimWindowParams params;
        params.rect = RECT{0, 0, 10, 10};
        const HWND window = desktop.AddWindow(params);
        desktop.DestroyWindow(window);
        return window;
    }

    // The rectangle's right and bottom are exclusive, so this blackens four pixels: (0,0), (1,0),
    // (0,1) and (1,1) of the capture.
    static TouchUp WithoutMarker() { return Painted(RECT{0, 0, 2, 2}, RGB(0, 0, 0)); }
};

TEST_F(ReaderFailuresTest, MouseHeldReadsNothingAndChangesNothing)
{
    desktop.SetKeyDown(platform::VK_LBUTTON, true);
    EXPECT_FALSE(board.UpdateGame());
    ExpectStatesUntouched();
    EXPECT_EQ(board.m_hGameWnd, m_window);
    EXPECT_EQ(board.m_moves.size(), 1u);

    // The reading is now called without the update around it. It returns true although it read
    // nothing, so the unchanged paint count is what shows that the screen was left alone.
    const int paints = Paints();
    EXPECT_TRUE(ReadTableOnly());
    EXPECT_EQ(Paints(), paints) << "no capture is taken";
    EXPECT_EQ(board.GetStatusText(), " Waiting");
    EXPECT_FALSE(board.m_bGameFound);
    ExpectStatesUntouched();
    EXPECT_EQ(board.m_hGameWnd, m_window);
}

TEST_F(ReaderFailuresTest, FailedOrCutCaptureDropsTheGameWindow)
{
    enum class Fault { kCaptureFails, kCutAtTheLeftEdge, kCutAtTheBottomEdge, kEightBitDisplay };
    // The last window decides the status: once it is gone, every fault gives "Game Not Found", and
    // only with a living one does the 256 colour display get its own message.
    const struct {
        Fault fault;
        bool lastWindowLives;
        const char* status;
    } cases[] = {
        {Fault::kCaptureFails, true, " Waiting"},
        {Fault::kCaptureFails, false, "Game Not Found"},
        {Fault::kCutAtTheLeftEdge, true, " Waiting"},
        {Fault::kCutAtTheBottomEdge, false, "Game Not Found"},
        {Fault::kEightBitDisplay, true, "256 color mode is not supported"},
        {Fault::kEightBitDisplay, false, "Game Not Found"},
    };
    const HWND gone = GoneWindow();
    for (const auto& c : cases) {
        // Gives each row its own number: the fault times two, plus one if the last window is gone.
        // The 8-bit display with a gone window is 3 * 2 + 1 = 7.
        SCOPED_TRACE(static_cast<int>(c.fault) * 2 + (c.lastWindowLives ? 0 : 1));
        // Every round drops the handle and clears the flag, so both are set again here; otherwise
        // the later checks would pass on what the round before left behind.
        board.m_hGameWnd = m_window;
        board.m_hLastGameWnd = c.lastWindowLives ? m_window : gone;
        board.m_bGameFound = true;
        desktop.SetCaptureFails(c.fault == Fault::kCaptureFails);
        desktop.SetBitsPerPixel(c.fault == Fault::kEightBitDisplay ? 8 : 32);
        const auto locked = board.LockBoard();
        RECT rect{0, 0, 0, 0};
        board.GetGameRect(&rect);
        // Only the rectangle handed to the reading is changed, after the board has filled it in;
        // the window itself stays where it is.
        if (c.fault == Fault::kCutAtTheLeftEdge) rect = RECT{-10, rect.top, 400, rect.bottom};
        if (c.fault == Fault::kCutAtTheBottomEdge) rect = RECT{rect.left, 1000, rect.right, 1390};

        EXPECT_TRUE(board.ReadTable(&rect));
        EXPECT_EQ(board.GetStatusText(), c.status);
        EXPECT_FALSE(board.m_bGameFound);
        EXPECT_EQ(board.m_hGameWnd, kNoWindow);
        ExpectStatesUntouched();
    }
}

TEST_F(ReaderFailuresTest, FromTheEleventhMissedMarkerEachMissDropsTheGameWindow)
{
    for (int miss = 1; miss <= 10; ++miss) {
        // Finds the window again before each miss. The second loop depends on it, since miss 11
        // leaves no handle for miss 12 to start from.
        ASSERT_TRUE(board.FindGameWindow());
        EXPECT_FALSE(Read(site::TableView{}, WithoutMarker()));
        EXPECT_EQ(board.m_nMarkerMisses, miss);
        EXPECT_EQ(board.GetStatusText(), " Waiting");
        EXPECT_EQ(board.m_hGameWnd, m_window) << "miss " << miss;
        ExpectStatesUntouched();
        if (miss == 5) {
            // Readings that find the table in between do not reset the count.
            EXPECT_TRUE(Read(site::TableView{}));
            EXPECT_EQ(board.GetStatusText(), "Monitoring game");
            board.m_bAutoPlay = TRUE;
            EXPECT_TRUE(Read(site::TableView{}));
            EXPECT_EQ(board.GetStatusText(), "Playing");
            board.m_bAutoPlay = FALSE;
            // The good readings replaced the current state, so the telltale values go back in for
            // misses 6 to 10. The kept state needs no refill: its trick is still expected to be 3.
            board.m_state.m_nTrump = Card::kSuitClubs;
            board.m_state.m_nTrick = 2;
            board.m_state.m_hand.Add(Card());
        }
    }
    // Dropping the window does not restart the count either: the next miss is 12, and it drops the
    // window again.
    for (int miss = 11; miss <= 12; ++miss) {
        ASSERT_TRUE(board.FindGameWindow());
        EXPECT_FALSE(Read(site::TableView{}, WithoutMarker()));
        EXPECT_EQ(board.m_nMarkerMisses, miss);
        EXPECT_EQ(board.m_hGameWnd, kNoWindow) << "miss " << miss;
    }
}

TEST_F(ReaderFailuresTest, AHandledBoxEmptiesTheMoveList)
{
    EXPECT_FALSE(Read(ScreenWithBox(site::BoxKind::kNoBox)));
    EXPECT_TRUE(board.m_moves.empty());
    EXPECT_FALSE(board.m_bGameFound);
}

}  // namespace
}  // namespace board_test
