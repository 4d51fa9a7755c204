// Decide and act on the simulated desktop: the click gate, the exact click sequences of a card and
// of a panel button, the post-action delay and the last-action time, checked against what the
// practice table makes of the clicks.
#include "board/euchre_board.h"

#include "cards/move.h"
#include "tests/board/play_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <string>
#include <thread>
#include <vector>

namespace board_test {
namespace {

using site::CardFace;
using site::SiteAction;

// Hearts are trump and south leads: the rules lead the ace of clubs, hand card 2.
site::TableView LeadTheAceOfClubs(bool playable = true)
{
    return PlayersTurn(
        {{9, site::kSpades}, {10, site::kClubs}, {14, site::kClubs}, {13, site::kDiamonds}, {12, site::kHearts}},
        playable);
}

// Four hearts and the jack of hearts turned up: the rules order it up.
site::TableView OrderUpFourHearts()
{
    return OrderUpPanel(
        {{9, site::kHearts}, {10, site::kHearts}, {12, site::kHearts}, {13, site::kHearts}, {14, site::kSpades}},
        CardFace{11, site::kHearts});
}

// The game point that decide-and-act clicks for hand card `index`: its top-left corner + (4, 4).
POINT CardClickPoint(const site::TableView& view, int index)
{
    const POINT corner = site::CaptureToGame(site::HandCardTopLeft(view.handLayout, index));
    return POINT{corner.x + 4, corner.y + 4};
}

constexpr POINT kOrderItUpPoint{196, 101};  // game point of the "Order it up" button's click

class DecideAndActTest : public PlayTest {
protected:
    // Runs decide-and-act with the click flag as given; onRepaint runs where the board asks for
    // its repaint before it acts.
    bool DecideAndAct(bool playMoves, std::function<void()> onRepaint = {})
    {
        board.SetRepaintHandlers(
            [onRepaint] {
                if (onRepaint) onRepaint();
            },
            [] {});
        board.m_bPlayMoves = playMoves;
        clock.Advance(1000);  // the last-action time, when set, differs from the one before
        tickBefore = board.m_dwLastActionTick;
        return board.DecideAndAct(true);
    }

    bool Fronted() const
    {
        return desktop.ForegroundWindow() == gameWindow && desktop.TopLevelWindows().front() == gameWindow;
    }

    std::vector<SiteAction> ActionsTaken()
    {
        std::vector<SiteAction> taken;
        for (const SiteAction& action : SiteActions())
            if (action.kind != SiteAction::Kind::kIgnored) taken.push_back(action);
        return taken;
    }

    DWORD tickBefore = 0;
};

TEST_F(DecideAndActTest, TheClickGate)
{
    const site::TableView notOurTurn = [] {
        site::TableView view = LeadTheAceOfClubs();
        view.slots[site::kSouth] = Face(9, site::kDiamonds);
        view.discardStrip = false;
        return view;
    }();
    // clang-format off
    const struct {
        std::string name;
        site::TableView view;
        bool playMoves;
        bool holdButtonBeforeActing;
        bool result;
        std::vector<SiteAction> taken;
        bool fronted;
        bool timed;
        int postActionDelayMs;
        std::size_t moves;
    } cases[] = {
        {"clicking off: the hint only", LeadTheAceOfClubs(), false, false, true, {}, false, false, 0, 1},
        {"not the player's turn", notOurTurn, true, false, true, {}, false, false, 0, 1},
        {"the order-up panel", OrderUpFourHearts(), true, false, true, {SiteAction::Of(SiteAction::Kind::kOrderUp)}, true, true, 0, 1},
        {"the player's turn", LeadTheAceOfClubs(), true, false, true, {SiteAction::PlayCard(2)}, true, true, 500, 1},
        {"the user holds the button when the move is due", LeadTheAceOfClubs(), true, true, false, {}, false, false, 0, 1},
        {"no playable card", LeadTheAceOfClubs(false), true, false, true, {}, true, true, 0, 0},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OpenTable(c.view);
        const bool result = DecideAndAct(c.playMoves, [&] {
            if (c.holdButtonBeforeActing) desktop.SetKeyDown(platform::VK_LBUTTON, true);
        });

        EXPECT_EQ(result, c.result);
        EXPECT_EQ(ActionsTaken(), c.taken);
        EXPECT_EQ(Fronted(), c.fronted);
        EXPECT_EQ(board.m_dwLastActionTick, c.timed ? clock.TickCount() : tickBefore);
        EXPECT_EQ(board.m_nPostActionDelay, c.postActionDelayMs);
        EXPECT_EQ(board.m_moves.size(), c.moves);
        if (c.taken.empty()) {
            EXPECT_TRUE(desktop.InputLog().empty());
        }
        EXPECT_EQ(desktop.CursorPos(), kUserCursor);

        desktop.SetKeyDown(platform::VK_LBUTTON, false);
        desktop.DestroyWindow(gameWindow);
        desktop.DestroyWindow(otherWindow);
        desktop.ClearInputLog();
    }
}

TEST_F(DecideAndActTest, ACardIsDoubleClickedAndTheCursorPutBack)
{
    const site::TableView view = LeadTheAceOfClubs();
    OpenTable(view);
    ASSERT_TRUE(DecideAndAct(true));

    const POINT game = CardClickPoint(view, 2);
    ASSERT_EQ(board.m_moves.size(), 1u);
    EXPECT_EQ(board.m_moves[0].m_ptMarker, (POINT{178, 150}));
    EXPECT_EQ(board.m_moves[0].m_ptClick, game);
    const std::string p = MoveTo(ScreenOf(game));
    const std::vector<std::string> expected{
        p, "sleep 10", p, "down", "sleep 5", p, "up", "sleep 2", p, "down", p, "up", "sleep 3", MoveTo(kUserCursor)};
    EXPECT_EQ(Trace(), expected);
    EXPECT_EQ(ActionsTaken(), std::vector<SiteAction>{SiteAction::PlayCard(2)});
}

TEST_F(DecideAndActTest, APanelButtonIsClickedOnceAndTheCursorPutBack)
{
    OpenTable(OrderUpFourHearts());
    ASSERT_TRUE(DecideAndAct(true));

    ASSERT_EQ(board.m_moves.size(), 1u);
    EXPECT_EQ(board.m_moves[0].m_ptMarker, (POINT{30, 42}));
    EXPECT_EQ(board.m_moves[0].m_ptClick, kOrderItUpPoint);
    const std::string p = MoveTo(ScreenOf(kOrderItUpPoint));
    const std::vector<std::string> expected{p, "sleep 10", "sleep 5",          p, "down", "sleep 5",
                                            p, "up",       MoveTo(kUserCursor)};
    EXPECT_EQ(Trace(), expected);
    EXPECT_EQ(board.m_nPostActionDelay, 0);
}

TEST_F(DecideAndActTest, TheNameTrumpChoiceIsKeptAndItsButtonClicked)
{
    // Both black jacks and the ace of spades: spades has strength three.
    site::TableView view;
    for (const CardFace card : {CardFace{11, site::kSpades}, CardFace{11, site::kClubs}, CardFace{14, site::kSpades},
                                CardFace{9, site::kHearts}, CardFace{10, site::kDiamonds}})
        view.hand.push_back(site::HandCard{card, true});
    view.nameTrump.shown = true;
    view.nameTrump.offered[site::kSpades] = true;
    view.nameTrump.offered[site::kClubs] = true;
    view.nameTrump.offered[site::kDiamonds] = true;
    OpenTable(view);
    ASSERT_TRUE(DecideAndAct(true));

    EXPECT_EQ(board.m_state.m_nChosenSuit, Card::kSuitSpades);
    EXPECT_EQ(ActionsTaken(), std::vector<SiteAction>{SiteAction::NameSuit(site::kSpades)});
    EXPECT_EQ(board.m_nPostActionDelay, 0);
}

TEST_F(DecideAndActTest, AReadingThatAnswersABoxDecidesNothing)
{
    site::TableView view;
    view.box = site::BoxKind::kPlayAgain;
    OpenTable(view);
    board.m_moves = {HandCardMove(0, POINT{176, 286})};

    EXPECT_FALSE(DecideAndAct(true));
    EXPECT_TRUE(board.m_moves.empty());
    EXPECT_EQ(board.m_nPostActionDelay, 100);
    EXPECT_EQ(ActionsTaken(), std::vector<SiteAction>{SiteAction::Press(site::BoxButton::kPlayAgain)});
    EXPECT_EQ(board.m_dwLastActionTick, tickBefore);
}

TEST_F(DecideAndActTest, WithoutAGameWindowNothingIsReadOrDecided)
{
    board.m_moves = {HandCardMove(0, POINT{176, 286})};
    board.m_bPlayMoves = true;
    EXPECT_FALSE(board.DecideAndAct(true));
    EXPECT_EQ(board.m_moves.size(), 1u);
    EXPECT_EQ(board.GetStatusText(), "Game Not Found");
    EXPECT_TRUE(desktop.InputLog().empty());
}

TEST_F(DecideAndActTest, WithoutReadingFirstTheStateAsItStandsIsDecided)
{
    OpenTable(OrderUpFourHearts());  // on the screen, but not read
    Card ace;
    ace.SetRank(Card::kRankAce);
    ace.SetSuit(Card::kSuitClubs);
    ace.m_pt = POINT{180, 286};
    ace.m_bBright = true;
    {
        const board::Board::Guard locked = board.LockBoard();
        board.m_state.Reset();
        board.m_state.m_hand.Add(ace);
        board.m_state.m_south.SetRank(Card::kRankBack);
    }
    board.m_bPlayMoves = false;
    EXPECT_TRUE(board.DecideAndAct(false));
    ASSERT_EQ(board.m_moves.size(), 1u);
    EXPECT_EQ(board.m_moves[0].m_ptClick, (POINT{184, 290}));
    EXPECT_FALSE(board.m_state.m_bOrderUpPanel);
    EXPECT_TRUE(desktop.InputLog().empty());
}

TEST_F(DecideAndActTest, TheClickFollowsTheMoveInTheListWhenItChangedSinceTheDecision)
{
    // The user-interface thread may rebuild the list between the decision and the clicks: here
    // the panel's button gives way to a hand card, which must get a card's double click.
    const site::TableView view = LeadTheAceOfClubs();
    OpenTable(OrderUpFourHearts());
    const POINT card = CardClickPoint(view, 0);
    ASSERT_TRUE(DecideAndAct(true, [&] {
        const board::Board::Guard locked = board.LockBoard();
        board.m_moves = {HandCardMove(0, POINT{card.x - 4, card.y - 4})};
    }));

    const std::string p = MoveTo(ScreenOf(card));
    const std::vector<std::string> expected{
        p, "sleep 10", p, "down", "sleep 5", p, "up", "sleep 2", p, "down", p, "up", "sleep 3", MoveTo(kUserCursor)};
    EXPECT_EQ(Trace(), expected);
    EXPECT_EQ(board.m_nPostActionDelay, 500);
}

TEST_F(DecideAndActTest, NoClickWhenTheGameWindowWentBeforeTheMove)
{
    // The step still ends as a move that was due: timed, and true.
    OpenTable(LeadTheAceOfClubs());
    EXPECT_TRUE(DecideAndAct(true, [&] { desktop.DestroyWindow(gameWindow); }));
    EXPECT_TRUE(desktop.InputLog().empty());
    EXPECT_EQ(board.m_dwLastActionTick, clock.TickCount());
    EXPECT_EQ(board.m_nPostActionDelay, 0);
}

TEST_F(DecideAndActTest, AnotherUpdateBetweenTheReadingAndTheClickCannotMoveTheClick)
{
    // A Play Hint re-read may run beside the worker's decide-and-act. Here it starts just before
    // the move is performed and fails its table search, which forgets the table origin; the
    // click must still land on the card that the reading found.
    const site::TableView view = LeadTheAceOfClubs();
    OpenTable(view);
    std::future<bool> otherUpdate;
    ASSERT_TRUE(DecideAndAct(true, [&] {
        if (!otherUpdate.valid())  // the repaint before the clicks, not the one after them
            otherUpdate = StartFailingUpdateBeside(board);
    }));
    otherUpdate.get();

    EXPECT_EQ(ActionsTaken(), std::vector<SiteAction>{SiteAction::PlayCard(2)});
    const std::string p = MoveTo(ScreenOf(CardClickPoint(view, 2)));
    ASSERT_FALSE(Trace().empty());
    EXPECT_EQ(Trace().front(), p);
}

TEST_F(DecideAndActTest, AWorkerOnlyRequestsItsRepaints)
{
    OpenTable(LeadTheAceOfClubs());
    std::vector<std::string> repaints;
    board.SetRepaintHandlers([&] { repaints.push_back("paint"); }, [&] { repaints.push_back("invalidate"); });
    board.m_bPlayMoves = true;
    std::thread([&] { EXPECT_TRUE(board.DecideAndAct(true)); }).join();
    EXPECT_EQ(repaints, (std::vector<std::string>{"invalidate", "invalidate"}));

    repaints.clear();
    EXPECT_TRUE(board.DecideAndAct(true));  // on the board's own thread: painted at once, then invalidated
    EXPECT_EQ(repaints, (std::vector<std::string>{"paint", "invalidate", "paint", "invalidate"}));
}

}  // namespace
}  // namespace board_test
