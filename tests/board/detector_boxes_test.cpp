// The screen detector on every box of the practice table: each is found first by its own scan at
// its own place, answered with the right button (the press lands on it in the site's click map),
// and leaves status, flags, button picture and table state as its answer says, and the game end
// after it counted or not.
#include "board/euchre_board.h"

#include "board/picture_ids.h"
#include "board/screen_detector_scans.h"
#include "board/status_texts.h"
#include "screen/mouse_input.h"
#include "site/render/click_map.h"
#include "tests/board/reader_fixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace board_test {
namespace {

using board::Scan;
using site::BoxButton;
using site::BoxKind;

// Shows the board one rendered box after another and checks what it recognised, what it pressed
// and what it left in its fields. A table of cases holds the expected outcomes; one test runs it
// with clicking on and off, and another puts each box between two game ends to see whether the
// second is counted. The board lives through all cases of a test, so fields are set again before
// the checks that need them, and recorded presses are taken out before the next case looks for its
// own.
bool ShowsPicture(const screen::CExtBitmap& shown, UINT pictureId)
{
    screen::CExtBitmap expected;
    expected.LoadBitmap(pictureId);
    if (expected.IsEmpty() || shown.GetSize() != expected.GetSize()) return false;
    for (int y = 0; y < expected.GetSize().cy; ++y)
        for (int x = 0; x < expected.GetSize().cx; ++x)
            if (shown.GetPixel(x, y) != expected.GetPixel(x, y)) return false;
    return true;
}

// What the table state becomes: each of the three states is told apart by its trump.
enum class StateFrom { kUnchanged, kReset, kKept, kFullTrick };
// These three must differ from one another and from Card::kSuitNone, which a reset leaves; if two
// were equal, a copy from the wrong state would go unnoticed.
constexpr int kCurrentTrump = Card::kSuitDiamonds;
constexpr int kKeptTrump = Card::kSuitHearts;
constexpr int kFullTrickTrump = Card::kSuitSpades;

int TrumpAfter(StateFrom from)
{
    switch (from) {
    case StateFrom::kUnchanged: return kCurrentTrump;
    case StateFrom::kReset: return Card::kSuitNone;
    case StateFrom::kKept: return kKeptTrump;
    case StateFrom::kFullTrick: return kFullTrickTrump;
    }
    return -1;
}

// Whether the game end that follows a box is counted in the games played and won.
enum class NextGameEnd { kCounted, kNotCounted };

// One box with its expected outcome. The two options at the end have defaults so that most rows
// can leave them out; "empty seat, wait" has to spell out TRUE for allowJoin to reach FALSE for
// useRobot.
struct BoxCase {
    const char* name;
    BoxKind box;
    Scan scan;
    POINT at;                    // where the scan's picture matches
    std::optional<POINT> click;  // the game point pressed (none for the orange button: anywhere on it)
    // Not always what the hint shows: for "OK or Yes, Yes" the hint is the Yes picture while the
    // press at (431, 273) lands on kOk.
    BoxButton button;            // the button the press must land on
    UINT hint;                   // the button picture shown; 0 for none
    bool hintStaysAfterClick;
    bool tableShown;
    StateFrom state;
    NextGameEnd nextGameEnd;
    BOOL allowJoin = TRUE;
    BOOL useRobot = TRUE;
};

// clang-format off
const BoxCase kBoxCases[] = {
    {"game end, won", BoxKind::kGameEndWon, Scan::kGameEnd, {40, 105}, POINT{291, 241}, BoxButton::kOk,
     board::IDB_HINT_OK, false, false, StateFrom::kKept, NextGameEnd::kNotCounted},
    {"game end, lost", BoxKind::kGameEndLost, Scan::kGameEnd, {40, 105}, POINT{291, 241}, BoxButton::kOk,
     board::IDB_HINT_OK, false, false, StateFrom::kKept, NextGameEnd::kNotCounted},
    {"orange-edged box", BoxKind::kOrangeBox, Scan::kOrangeBox, {0, 0}, std::nullopt, BoxButton::kOrange,
     board::IDB_HINT_OK, true, false, StateFrom::kKept, NextGameEnd::kNotCounted},
    {"orange-edged box, pale", BoxKind::kOrangeBoxPale, Scan::kOrangeBox, {0, 0}, std::nullopt, BoxButton::kOrange,
     board::IDB_HINT_OK, true, false, StateFrom::kKept, NextGameEnd::kNotCounted},
    {"join request, allowed", BoxKind::kJoinRequest, Scan::kJoinRequest, {150, 120}, POINT{286, 226},
     BoxButton::kYes, board::IDB_HINT_YES, false, false, StateFrom::kUnchanged, NextGameEnd::kCounted},
    {"join request, refused", BoxKind::kJoinRequest, Scan::kJoinRequest, {150, 120}, POINT{336, 226},
     BoxButton::kNo, board::IDB_HINT_NO, false, false, StateFrom::kUnchanged, NextGameEnd::kCounted, FALSE},
    {"empty seat, computer players", BoxKind::kEmptySeat, Scan::kSeatEmpty, {300, 250}, POINT{436, 256},
     BoxButton::kUseComputerPlayers, board::IDB_HINT_USE_COMPUTER, false, false, StateFrom::kUnchanged,
     NextGameEnd::kCounted},
    {"empty seat, wait", BoxKind::kEmptySeat, Scan::kSeatEmpty, {300, 250}, POINT{293, 256},
     BoxButton::kWaitForPlayer, board::IDB_HINT_WAIT_FOR_PLAYER, false, false, StateFrom::kUnchanged,
     NextGameEnd::kCounted, TRUE, FALSE},
    {"OK over the table", BoxKind::kOkOverTable, Scan::kOkOverTable, {150, 305}, POINT{286, 311}, BoxButton::kOk,
     board::IDB_HINT_OK, true, true, StateFrom::kFullTrick, NextGameEnd::kCounted},
    {"Play Again", BoxKind::kPlayAgain, Scan::kPlayAgainBox, {150, 208}, POINT{291, 214}, BoxButton::kPlayAgain,
     board::IDB_HINT_PLAY_AGAIN, true, false, StateFrom::kReset, NextGameEnd::kCounted},
    {"No box", BoxKind::kNoBox, Scan::kNoBox, {120, 120}, POINT{236, 154}, BoxButton::kNo, board::IDB_HINT_NO, false,
     false, StateFrom::kUnchanged, NextGameEnd::kCounted},
    {"fixed OK", BoxKind::kFixedOk, Scan::kFixedOk, {242, 262}, POINT{399, 279}, BoxButton::kClose,
     board::IDB_HINT_OK, true, false, StateFrom::kUnchanged, NextGameEnd::kCounted},
    {"fixed OK, second place", BoxKind::kFixedOk2, Scan::kFixedOk2, {249, 262}, POINT{406, 279}, BoxButton::kClose,
     board::IDB_HINT_OK, true, false, StateFrom::kUnchanged, NextGameEnd::kCounted},
    {"Yes box", BoxKind::kYesBox, Scan::kYesBox, {223, 250}, POINT{381, 261}, BoxButton::kYes, board::IDB_HINT_YES,
     true, false, StateFrom::kUnchanged, NextGameEnd::kCounted},
    {"Play Again at the edge", BoxKind::kPlayAgainFixed, Scan::kPlayAgainFixed, {16, 215}, POINT{152, 221},
     BoxButton::kPlayAgain, board::IDB_HINT_PLAY_AGAIN, true, false, StateFrom::kReset, NextGameEnd::kCounted},
    {"Start Game", BoxKind::kStartGame, Scan::kStartGame, {160, 258}, POINT{296, 264}, BoxButton::kStartGame,
     board::IDB_HINT_START_GAME, true, false, StateFrom::kReset, NextGameEnd::kCounted},
    {"OK or Yes, OK", BoxKind::kOkOrYes, Scan::kOkOrYes, {290, 262}, POINT{431, 273}, BoxButton::kOk,
     board::IDB_HINT_OK, true, false, StateFrom::kUnchanged, NextGameEnd::kCounted},
    {"OK or Yes, Yes", BoxKind::kOkOrYesYesVariant, Scan::kOkOrYes, {290, 262}, POINT{431, 273}, BoxButton::kOk,
     board::IDB_HINT_YES, true, false, StateFrom::kUnchanged, NextGameEnd::kCounted},
};
// clang-format on

class DetectorBoxesTest : public ReaderTest {
protected:
    void SetUp() override
    {
        ReaderTest::SetUp();
        OpenTable();
        board.m_bAutoPlay = TRUE;
    }

    // Gives the fields starting values from which a change can be seen: the delay starts at 0
    // because 100 is expected, and m_bGameFound and m_bTableShown start true so that clearing them
    // shows. The three states get their own trumps, so the trump in m_state afterwards tells which
    // state it came from: hearts after a game end means m_stateKept. The game counters and
    // m_bShowButtonHint are left as they are.
    void PrepareStates()
    {
        board.m_state.Reset();
        board.m_state.m_nTrump = kCurrentTrump;
        board.m_stateKept.m_nTrump = kKeptTrump;
        board.m_stateFullTrick.m_nTrump = kFullTrickTrump;
        board.m_bTableShown = true;
        board.m_nPostActionDelay = 0;
        board.m_bGameFound = true;
    }

    // Shows a won game end, which is counted unless it was already, then `box`, then the won game
    // end again, and checks that this last one adds one game played and won, or leaves both. The
    // presses of the game end's OK are forgotten.
    void ExpectGameEndAfter(const site::TableView& box, NextGameEnd expected)
    {
        // The first game end uses up the count, so the last screen can be counted only if the box
        // allows it again. After Start Game it adds one to both totals; after an orange-edged box
        // it adds nothing.
        const site::TableView gameEnd = ScreenWithBox(BoxKind::kGameEndWon);
        Read(gameEnd);
        Read(box);
        const int gamesBefore = board.m_nGames;
        const int wonBefore = board.m_nWon;
        Read(gameEnd);
        const int added = expected == NextGameEnd::kCounted ? 1 : 0;
        EXPECT_EQ(board.m_nGames, gamesBefore + added) << "games played after the game end that follows";
        EXPECT_EQ(board.m_nWon, wonBefore + added) << "games won after the game end that follows";
        // Otherwise these presses would turn up in the next case's check that nothing was clicked.
        TakeClicks();
    }
};

TEST_F(DetectorBoxesTest, EveryBoxIsFoundByItsOwnScanAndAnsweredWithItsButton)
{
    for (const bool clicking : {true, false}) {
        for (const BoxCase& c : kBoxCases) {
            SCOPED_TRACE(std::string(c.name) + (clicking ? ", clicking on" : ", clicking off"));
            PrepareStates();
            board.m_bPlayMoves = clicking;
            board.m_bAllowJoin = c.allowJoin;
            board.m_bUseRobot = c.useRobot;
            const site::TableView view = ScreenWithBox(c.box);

            EXPECT_FALSE(Read(view)) << "a box is no table";
            const board::ScanHit hit = FirstScanOf(view);
            EXPECT_EQ(hit.scan, c.scan);
            EXPECT_EQ(hit.at, c.at);

            EXPECT_EQ(board.GetStatusText(), "Monitoring game");
            EXPECT_FALSE(board.m_bGameFound);
            EXPECT_EQ(board.m_bTableShown, c.tableShown);
            EXPECT_EQ(board.m_nPostActionDelay, 100);
            EXPECT_EQ(board.m_state.m_nTrump, TrumpAfter(c.state));
            EXPECT_TRUE(ShowsPicture(board.m_bmpButtonHint, c.hint));

            // The orange button is pressed during automatic play whatever the click flag.
            const bool pressed = clicking || c.button == BoxButton::kOrange;
            // With no press the hint stays up as advice; after a press it goes unless the case
            // says otherwise. The No box shows it only with clicking off, Play Again in both
            // passes, and an orange-edged box counts as pressed in both.
            EXPECT_EQ(board.m_bShowButtonHint, !pressed || c.hintStaysAfterClick);
            const std::vector<POINT> clicks = TakeClicks();
            // Fatal, because the lines below read clicks[0]; a failure here ends the test with the
            // remaining cases not run.
            ASSERT_EQ(clicks.size(), pressed ? 1u : 0u);
            if (!pressed) continue;
            if (c.click) {
                EXPECT_EQ(clicks[0], *c.click);
            }
            // Checks the press against the site's own map, so a wrong place in the case table is
            // caught too. For the orange button, which has no expected point, this is the only
            // check of where the press landed.
            EXPECT_EQ(site::ActionAt(view, clicks[0], site::ClickKind::kSingle), site::SiteAction::Press(c.button));
        }
    }
}

TEST_F(DetectorBoxesTest, EachBoxSaysWhetherTheGameEndAfterItIsCounted)
{
    // Totals grow from case to case, which is why ExpectGameEndAfter compares differences. The two
    // option flags are set per case, so both answers to a join request and to an empty seat are
    // tried.
    for (const BoxCase& c : kBoxCases) {
        SCOPED_TRACE(c.name);
        board.m_bAllowJoin = c.allowJoin;
        board.m_bUseRobot = c.useRobot;
        ExpectGameEndAfter(ScreenWithBox(c.box), c.nextGameEnd);
    }
}

TEST_F(DetectorBoxesTest, ScreensWithoutAnswerAreRecognisedAndLeftAlone)
{
    // Both screens set the delay to 100 like an answered box but press nothing. PrepareStates
    // turns m_bTableShown on; the notice leaves it on and the other screen clears it.
    const struct {
        BoxKind box;
        Scan scan;
        POINT at;
        bool tableShownAfter;
        NextGameEnd nextGameEnd;
    } cases[] = {
        {BoxKind::kNotice, Scan::kNoticePanel, {100, 150}, true, NextGameEnd::kCounted},
        {BoxKind::kOtherScreen, Scan::kOtherScreen, {4, 172}, false, NextGameEnd::kCounted},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.box));
        PrepareStates();
        const site::TableView view = ScreenWithBox(c.box);
        EXPECT_FALSE(Read(view));
        const board::ScanHit hit = FirstScanOf(view);
        EXPECT_EQ(hit.scan, c.scan);
        EXPECT_EQ(hit.at, c.at);
        EXPECT_EQ(board.GetStatusText(), "Monitoring game");
        EXPECT_EQ(board.m_bTableShown, c.tableShownAfter);
        EXPECT_EQ(board.m_nPostActionDelay, 100);
        EXPECT_FALSE(board.m_bShowButtonHint);
        EXPECT_EQ(board.m_state.m_nTrump, kCurrentTrump);
        EXPECT_TRUE(TakeClicks().empty());
        // Comes last because it reads game ends, which change the hint, the trump and the recorded
        // presses checked above.
        ExpectGameEndAfter(view, c.nextGameEnd);
    }
}

TEST_F(DetectorBoxesTest, AClickIsAMoveThereAPressAndReleaseAndAMoveBack)
{
    desktop.SetCursorPos(POINT{700, 20});
    desktop.ClearInputLog();
    clock.ClearSleeps();
    EXPECT_FALSE(Read(ScreenWithBox(BoxKind::kStartGame)));

    // Game (296, 264) lies at screen (296 + 295, 264 + 138) with the window at (100, 50) and the
    // table origin at window (200, 300).
    const SIZE screenSize = desktop.ScreenSize();
    // The 295 is 100 + 200 - 5 and the 138 is 50 + 300 - 212: the table origin is game point (5,
    // 212), so that much is taken off before the game point is added.
    const std::vector<platform::InputEvent> expected = {
        screen::AbsoluteMove(screenSize, 591, 402),
        platform::MouseInput{0, 0, platform::MOUSEEVENTF_LEFTDOWN},
        platform::MouseInput{0, 0, platform::MOUSEEVENTF_LEFTUP},
        screen::AbsoluteMove(screenSize, 700, 20),
    };
    EXPECT_EQ(desktop.InputLog(), expected);
    EXPECT_EQ(clock.Sleeps(), (std::vector<DWORD>{4, 4}));
}

TEST_F(DetectorBoxesTest, GameEndCountsEachGameOnceAndAWinWithoutTheLossMark)
{
    // The totals run on from row to row, so the order matters. The plain table adds nothing
    // itself, and the lost game after it raises the games to 2 while the wins stay at 1. Start
    // Game lets the next game end count, which gives 3 and 2. The orange-edged box does not, so
    // the last game end leaves 3 and 2.
    const struct {
        const char* step;
        site::TableView view;
        int games;
        int won;
    } run[] = {
        {"won game ends", ScreenWithBox(BoxKind::kGameEndWon), 1, 1},
        {"the same box again", ScreenWithBox(BoxKind::kGameEndWon), 1, 1},
        {"the table in between", site::TableView{}, 1, 1},
        {"lost game ends", ScreenWithBox(BoxKind::kGameEndLost), 2, 1},
        {"another box re-arms the count", ScreenWithBox(BoxKind::kStartGame), 2, 1},
        {"won again", ScreenWithBox(BoxKind::kGameEndWon), 3, 2},
        {"an orange-edged box", ScreenWithBox(BoxKind::kOrangeBox), 3, 2},
        {"a game end behind it is not counted", ScreenWithBox(BoxKind::kGameEndWon), 3, 2},
    };
    for (const auto& step : run) {
        SCOPED_TRACE(step.step);
        Read(step.view);
        EXPECT_EQ(board.m_nGames, step.games);
        EXPECT_EQ(board.m_nWon, step.won);
    }
}

TEST_F(DetectorBoxesTest, GameEndWinsOverAnOkBoxShownWithIt)
{
    // A screen with both the game-end box and an OK box over the table: the game end answers.
    const platform::Image gameEnd = site::RenderCapture(ScreenWithBox(BoxKind::kGameEndWon));
    platform::Image both = site::RenderCapture(ScreenWithBox(BoxKind::kOkOverTable));
    // Right and bottom are exclusive, so 271 by 161 pixels are copied. They cover the game end's
    // match at (40, 105), and row 260 is the last one, which leaves the OK button's picture at
    // (150, 305) in view below.
    const RECT endBox{30, 100, 301, 261};
    for (int y = endBox.top; y < endBox.bottom; ++y)
        for (int x = endBox.left; x < endBox.right; ++x) both.At(x, y) = gameEnd.At(x, y);
    const board::ScanHit hit = board::FindFirstScreen(board, CaptureOf(both));
    EXPECT_EQ(hit.scan, Scan::kGameEnd);
}

// m_bOkBoxSeen goes to 1 with the box and back to 0 when a plain table is read, so the two reads
// must keep this order.
TEST_F(DetectorBoxesTest, OkOverTheTableIsSeenUntilTheTableMarkerReturns)
{
    Read(ScreenWithBox(BoxKind::kOkOverTable));
    EXPECT_EQ(board.m_bOkBoxSeen, 1);
    Read(site::TableView{});
    EXPECT_EQ(board.m_bOkBoxSeen, 0);
}

}  // namespace
}  // namespace board_test
