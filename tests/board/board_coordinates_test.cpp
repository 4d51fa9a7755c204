// Game coordinates: the game rectangle on the screen, game points to screen points, and the rule
// that the game area must lie wholly on the primary screen to be read.
#include "board/game_coordinates.h"

#include "board/euchre_board.h"
#include "tests/board/board_fixture.h"

#include <gtest/gtest.h>

namespace board_test {
namespace {

TEST(GameCoordinatesTest, TheGameRectangleHangsOnTheOrigin)
{
    // Left is window left + origin x - 5 + 136, top is window top + origin y - 212 + 6, and the
    // size is 410 by 390. In the second case the origin (5, 212) cancels the offsets and leaves
    // 136 and 6. A negative top, as in the third case, is not clipped.
    const struct {
        RECT window;
        POINT origin;
        RECT expected;
    } cases[] = {
        {{100, 50, 1100, 800}, {200, 300}, {431, 144, 841, 534}},
        {{0, 0, 800, 600}, {5, 212}, {136, 6, 546, 396}},
        {{-40, 10, 900, 700}, {30, 100}, {121, -96, 531, 294}},
        {{100, 50, 1100, 800}, {0, 0}, {100, 50, 1100, 800}},  // not located: the whole window
    };
    for (const auto& c : cases) {
        EXPECT_EQ(board::GameRectOf(c.window, c.origin), c.expected)
            << "origin (" << c.origin.x << ", " << c.origin.y << ")";
        // Game point (136, 6) is the corner of the game rectangle for a located table only. With
        // origin (0, 0) GameRectOf returns the window itself, while GameToScreenPoint still
        // applies its offsets.
        if (c.origin != POINT{}) {
            const POINT corner = board::GameToScreenPoint(POINT{136, 6}, c.window, c.origin);
            EXPECT_EQ(corner, (POINT{c.expected.left, c.expected.top}));
        }
    }
}

TEST(GameCoordinatesTest, GameToScreenHasNoSpecialCaseForAnUnlocatedTable)
{
    const RECT window{100, 50, 1100, 800};
    EXPECT_EQ(board::GameToScreenPoint(POINT{291, 241}, window, POINT{200, 300}), (POINT{586, 379}));
    EXPECT_EQ(board::GameToScreenPoint(POINT{291, 241}, window, POINT{0, 0}), (POINT{100 + 291 - 5, 50 + 241 - 212}));
    EXPECT_EQ(board::CaptureToGame(150, 170), (POINT{286, 176}));
}

class BoardCoordinatesTest : public BoardTest {};

TEST_F(BoardCoordinatesTest, TheLocatedTableGivesTheGameRectangleOfAnyWindowPosition)
{
    const struct {
        RECT window;
        POINT origin;
    } cases[] = {
        {{100, 50, 1100, 800}, {200, 300}},
        {{300, 120, 1300, 870}, {200, 300}},
        {{40, 20, 1040, 770}, {320, 360}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "window at (" << c.window.left << ", " << c.window.top << ")");
        // Each case has its own window and board, and the window is destroyed at the end, so
        // neither a remembered handle nor an old origin can help the next case.
        const HWND window = OpenTableWindow({}, c.window, c.origin);
        board::CEuchreBoard located(services);
        ASSERT_TRUE(LocateTable(located));
        ASSERT_EQ(located.m_screen.GetOrigin(), c.origin);

        RECT rect{};
        located.GetGameRect(&rect);
        const RECT expected = board::GameRectOf(c.window, c.origin);
        EXPECT_EQ(rect, expected);
        EXPECT_EQ(rect.right - rect.left, 410);
        EXPECT_EQ(rect.bottom - rect.top, 390);
        POINT corner{136, 6};
        EXPECT_TRUE(located.GameToScreen(&corner));
        EXPECT_EQ(corner, (POINT{expected.left, expected.top}));
        desktop.DestroyWindow(window);
    }
}

TEST_F(BoardCoordinatesTest, AWindowWhoseRectangleIsGoneLeavesTheCallersRectangle)
{
    const HWND window = OpenTableWindow();
    ASSERT_TRUE(LocateTable());
    desktop.DestroyWindow(window);

    // With the window gone, GetGameRect builds on what the caller's rectangle held. Zeroed here,
    // it gives a left edge of 0 + 200 - 5 + 136 = 331 and a top of 94.
    RECT rect{0, 0, 0, 0};
    board.GetGameRect(&rect);
    EXPECT_EQ(rect, board::GameRectOf(RECT{}, POINT{200, 300}));

    POINT point{136, 6};
    // The point is changed even though the call fails, as if the window stood at (0, 0), so a
    // caller has to check the result before using it.
    EXPECT_FALSE(board.GameToScreen(&point));
    EXPECT_EQ(point, (POINT{200 - 5 + 136, 300 - 212 + 6}));
}

TEST_F(BoardCoordinatesTest, OnlyAGameAreaWhollyOnThePrimaryScreenIsCaptured)
{
    OpenTableWindow();
    // clang-format off
    const struct {
        // The simulated screen is 1920 by 1080. Right and bottom are exclusive, so an area ending
        // at 1920 or 1080 is still read, and one ending a pixel further is refused whole, not cut.
        RECT area;
        bool captured;
    } cases[] = {
        {{431, 144, 841, 534}, true},
        {{0, 0, 410, 390}, true},
        {{1510, 690, 1920, 1080}, true},
        {{-1, 144, 409, 534}, false},   // past the left edge: the capture would be cut
        {{431, -5, 841, 385}, false},   // past the top edge
        {{1511, 144, 1921, 534}, false},  // past the right edge
        {{431, 691, 841, 1081}, false},   // past the bottom edge
        {{431, 144, 431, 534}, false},    // empty
    };
    // clang-format on
    for (const auto& c : cases) {
        screen::CExtBitmap capture;
        // Zeroed so that a refused capture can be seen to leave the depth unwritten.
        board.m_nBitsPerPixel = 0;
        EXPECT_EQ(board.CaptureScreenArea(c.area, capture), c.captured)
            << c.area.left << ", " << c.area.top << ", " << c.area.right << ", " << c.area.bottom;
        if (c.captured) {
            EXPECT_EQ(capture.GetSize(), (SIZE{410, 390}));
            EXPECT_EQ(board.m_nBitsPerPixel, 32);
        } else {
            EXPECT_EQ(board.m_nBitsPerPixel, 0);
        }
    }
}

TEST_F(BoardCoordinatesTest, TheCaptureReportsTheDisplayDepthAndFailsWhenTheScreenCannotBeRead)
{
    OpenTableWindow();
    const RECT area{431, 144, 841, 534};
    screen::CExtBitmap capture;

    desktop.SetBitsPerPixel(8);
    EXPECT_TRUE(board.CaptureScreenArea(area, capture));
    EXPECT_EQ(board.m_nBitsPerPixel, 8);
    // The capture is 32-bit whatever the display: the table's marker colour reads back exactly.
    EXPECT_EQ(capture.GetPixel(0, 0), RGB(153, 204, 153));

    desktop.SetBitsPerPixel(32);
    // The bitmap still holds the picture of the successful capture, so finding it empty shows that
    // a failure clears it and no old picture can pass for a new one.
    desktop.SetCaptureFails(true);
    EXPECT_FALSE(board.CaptureScreenArea(area, capture));
    EXPECT_TRUE(capture.IsEmpty());
}

}  // namespace
}  // namespace board_test
