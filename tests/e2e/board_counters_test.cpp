// The counters read off a capture of a window that shows the board somewhere inside it: the
// board is found by its background and each counter's count by painting it.
#include "board_counters.h"

#include "board/euchre_board.h"
#include "platform/clock.h"
#include "platform/image_drawing.h"
#include "platform/random.h"
#include "platform/sim/sim_desktop.h"
#include "ui/board_view/qt_text_painter.h"

#include <gtest/gtest.h>

namespace e2e {
namespace {

constexpr SIZE kBoardSize{227, 232};
constexpr POINT kBoardInWindow{4, 43};  // below a frame and a menu bar
constexpr std::uint32_t kFrameColour = 0x404040;

// A window's capture that shows a board painted by the program's own painting with the counts.
platform::Image WindowShowing(int games, int won)
{
    platform::SimDesktop desktop;
    board::CEuchreBoard board(platform::Services{desktop, platform::SystemClock(), platform::DefaultRandom()});
    {
        const board::Board::Guard locked = board.LockBoard();
        board.m_nGames = games;
        board.m_nWon = won;
    }
    ui::QtTextPainter textPainter;
    const platform::Image paint = board.OnPaint(kBoardSize, textPainter);
    platform::Image window = platform::FilledImage(kBoardSize.cx + 10, kBoardSize.cy + 60, kFrameColour);
    for (int y = 0; y < paint.height; ++y)
        for (int x = 0; x < paint.width; ++x) window.At(kBoardInWindow.x + x, kBoardInWindow.y + y) = paint.At(x, y);
    return window;
}

TEST(BoardCounters, ReadsEachCounterOffTheBoardWhereverTheWindowShowsIt)
{
    BoardCounters counters;
    struct Case {
        int games;
        int won;
    };
    for (const Case& shown : {Case{0, 0}, Case{2, 1}, Case{12, 7}, Case{1, 1}}) {
        const BoardCounts read = counters.Read(WindowShowing(shown.games, shown.won), 12);
        EXPECT_EQ(read.games, shown.games);
        EXPECT_EQ(read.won, shown.won);
    }
}

TEST(BoardCounters, CountsBeyondTheMostAskedForAndNoBoardReadAsNothing)
{
    BoardCounters counters;
    const BoardCounts beyond = counters.Read(WindowShowing(5, 4), 3);
    EXPECT_FALSE(beyond.games);
    EXPECT_FALSE(beyond.won);
    const BoardCounts blank = counters.Read(platform::FilledImage(300, 300, kFrameColour), 3);
    EXPECT_FALSE(blank.games);
    EXPECT_FALSE(blank.won);
}

}  // namespace
}  // namespace e2e
