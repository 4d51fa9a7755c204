// The screen detector on the name-trump panel: the buttons present and their click points, found
// at the hit and along a second capture that reaches left of the game area.
#include "board/euchre_board.h"

#include "board/screen_detector_scans.h"
#include "site/render/click_map.h"
#include "tests/board/reader_fixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace board_test {
namespace {

using board::Scan;

// Every suit but the turned-down one is offered. Passing kNoSuit turns down none of the four, so
// the panel then shows all its suit buttons. The five-card hand is there so that a test can tell
// that a reading of this screen also reads the hand.
site::TableView NameTrumpScreen(int turnedDown, bool passOffered)
{
    site::TableView view;
    view.nameTrump.shown = true;
    for (int suit = site::kDiamonds; suit <= site::kClubs; ++suit) view.nameTrump.offered[suit] = suit != turnedDown;
    view.nameTrump.passOffered = passOffered;
    view.hand = HandOf(
        {{9, site::kSpades}, {10, site::kSpades}, {11, site::kSpades}, {12, site::kSpades}, {13, site::kHearts}});
    return view;
}

// A button's flag and point in the state.
struct ButtonRecord {
    const char* name;
    // Pointers to members let one loop go over the flags and points of all the buttons in whatever
    // state it is given, as in state.*button.present.
    bool TableState::*present;
    POINT TableState::*point;
    site::SiteAction action;
};

const ButtonRecord kButtons[] = {
    {"pass", &TableState::m_bPassPresent, &TableState::m_ptPass, site::SiteAction::Of(site::SiteAction::Kind::kPass)},
    {"diamonds", &TableState::m_bDiamondsPresent, &TableState::m_ptDiamonds,
     site::SiteAction::NameSuit(site::kDiamonds)},
    {"hearts", &TableState::m_bHeartsPresent, &TableState::m_ptHearts, site::SiteAction::NameSuit(site::kHearts)},
    {"spades", &TableState::m_bSpadesPresent, &TableState::m_ptSpades, site::SiteAction::NameSuit(site::kSpades)},
    {"clubs", &TableState::m_bClubsPresent, &TableState::m_ptClubs, site::SiteAction::NameSuit(site::kClubs)},
};

class NameTrumpTest : public ReaderTest {
protected:
    // Points no panel has: a button whose point is not set shows it.
    void StalePoints()
    {
        // Writes through each record's pointer, so that a point which later differs from (7, 7)
        // must have been set by the reading under test.
        for (const ButtonRecord& button : kButtons) board.m_state.*button.point = POINT{7, 7};
    }

    // Hands the capture straight to the detector while the desktop goes on showing whatever
    // OpenTable put there. The first capture and the second, which the detector takes itself, can
    // therefore differ. The result is true when the reading ends here as for a box, and false when
    // it goes on.
    bool DetectDirectly(const site::TableView& view)
    {
        const auto locked = board.LockBoard();
        return board.DetectScreen(CaptureOf(view));
    }
};

// The hit follows the rightmost button offered: pass at x 231, else clubs at 100, else spades at
// 43. A button's click point lies 141 right of its hit and 5 below, so pass is clicked at (231 +
// 141, 55 + 5) = (372, 60).
TEST_F(NameTrumpTest, EveryOfferedButtonIsFoundWhereAClickReachesIt)
{
    OpenTable();
    // clang-format off
    const struct {
        int turnedDown;
        bool passOffered;
        POINT hit;
    } cases[] = {
        {site::kHearts, true, {231, 55}},
        {site::kClubs, true, {231, 55}},
        {site::kDiamonds, false, {100, 55}},
        {site::kClubs, false, {43, 55}},
        {site::kSpades, false, {100, 55}},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE("turned down " + std::to_string(c.turnedDown) + (c.passOffered ? ", pass" : ", no pass"));
        StalePoints();
        // Trump and the counted flag start at values the reading has to change; otherwise the
        // checks for kNoSuit and false below would hold without any reset.
        board.m_state.m_nTrump = site::kClubs;
        board.m_bGameCounted = true;
        const site::TableView view = NameTrumpScreen(c.turnedDown, c.passOffered);
        EXPECT_TRUE(Read(view));
        EXPECT_EQ(FirstScanOf(view).scan, Scan::kNameTrumpPanel);
        EXPECT_EQ(FirstScanOf(view).at, c.hit);

        const TableState& state = board.m_state;
        EXPECT_TRUE(state.m_bNameTrumpPanel);
        EXPECT_FALSE(state.m_bOrderUpPanel);
        EXPECT_EQ(state.m_nTrump, site::kNoSuit) << "the panel resets the state";
        EXPECT_EQ(state.m_hand.GetSize(), 5) << "the hand is read";
        EXPECT_TRUE(board.m_bTableShown);
        EXPECT_FALSE(board.m_bGameCounted);
        EXPECT_EQ(board.GetStatusText(), "Monitoring game");
        for (const ButtonRecord& button : kButtons) {
            // Pass has a flag of its own in the view, while the suits share an array indexed by
            // suit, so the kind must be looked at before action.suit is used as an index.
            const bool offered = button.action.kind == site::SiteAction::Kind::kPass
                                     ? c.passOffered
                                     : view.nameTrump.offered[button.action.suit];
            EXPECT_EQ(state.*button.present, offered) << button.name;
            if (offered) {
                // The site's own click map judges the point: any spot inside the right button will
                // do here. The exact coordinates are pinned by the next test.
                EXPECT_EQ(site::ActionAt(view, state.*button.point, site::ClickKind::kSingle), button.action)
                    << button.name << " at " << (state.*button.point).x << ", " << (state.*button.point).y;
            }
        }
        EXPECT_TRUE(TakeClicks().empty()) << "the panel is answered by the decision, not here";
    }
}

TEST_F(NameTrumpTest, PointsOfTheFullPanel)
{
    OpenTable();
    site::TableView view = NameTrumpScreen(site::kNoSuit, true);
    Read(view);
    const TableState& state = board.m_state;
    EXPECT_EQ(state.m_ptPass, (POINT{372, 60}));
    EXPECT_EQ(state.m_ptClubs, (POINT{241, 60}));
    EXPECT_EQ(state.m_ptSpades, (POINT{184, 60}));
    EXPECT_EQ(state.m_ptHearts, (POINT{133, 60}));
    EXPECT_EQ(state.m_ptDiamonds, (POINT{61, 60}));
}

// Cutting the capture must not shift the points. Both windows are 1000 wide and the game area
// starts 195 right of their left edge: at screen x -55 in the first case and 1370 in the second.
// In the first, the diamonds point at game x 61 is still on the screen, at x 6.
TEST_F(NameTrumpTest, NearAScreenEdgeTheStripIsCapturedCutAndItsButtonsKeepTheirPoints)
{
    // The strip reaches 136 pixels left of the game area and 12 right of it, so it can leave the
    // 1920-pixel screen while the game area stays on it.
    const struct {
        const char* name;
        RECT window;
    } cases[] = {
        {"left edge: game x 55 at the screen's x 0", RECT{-250, 50, 750, 800}},
        {"right edge: the strip ends 8 pixels past the screen", RECT{1175, 50, 2175, 800}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OpenTable(site::TableView{}, true, c.window);
        EXPECT_TRUE(Read(NameTrumpScreen(site::kNoSuit, true)));
        const TableState& state = board.m_state;
        EXPECT_TRUE(state.m_bNameTrumpPanel);
        for (const ButtonRecord& button : kButtons) EXPECT_TRUE(state.*button.present) << button.name;
        EXPECT_EQ(state.m_ptPass, (POINT{372, 60}));
        EXPECT_EQ(state.m_ptClubs, (POINT{241, 60}));
        EXPECT_EQ(state.m_ptSpades, (POINT{184, 60}));
        EXPECT_EQ(state.m_ptHearts, (POINT{133, 60}));
        EXPECT_EQ(state.m_ptDiamonds, (POINT{61, 60}));
        // Each case opens a window of its own, so the old one goes before the next is opened at
        // another place.
        desktop.DestroyWindow(m_window);
    }
}

TEST_F(NameTrumpTest, ButtonsTheStripMissesKeepThePointsOfTheHit)
{
    // The capture shows the panel, the screen no longer does: the strip finds nothing.
    OpenTable();
    StalePoints();
    EXPECT_FALSE(DetectDirectly(NameTrumpScreen(site::kHearts, true)));
    EXPECT_TRUE(board.m_state.m_bPassPresent);
    EXPECT_EQ(board.m_state.m_ptPass, (POINT{372, 60}));
    // Clubs is offered in the capture, but only the strip could have found it; the hit here is the
    // pass button's.
    EXPECT_FALSE(board.m_state.m_bClubsPresent);

    // Made stale again so that (241, 60) can come only from this second reading, whose hit is the
    // clubs button at (100, 55).
    StalePoints();
    EXPECT_FALSE(DetectDirectly(NameTrumpScreen(site::kDiamonds, false)));
    EXPECT_TRUE(board.m_state.m_bClubsPresent);
    EXPECT_EQ(board.m_state.m_ptClubs, (POINT{241, 60})) << "never a point left over from another panel";
    EXPECT_FALSE(board.m_state.m_bPassPresent);
}

TEST_F(NameTrumpTest, WithoutTheTableOriginThereIsNoSecondCapture)
{
    OpenTable(site::TableView{}, false);
    // A second capture would make the window paint again, so an unchanged count shows that none
    // was taken. The reading still goes on with the one button known from the hit.
    const int paints = Paints();
    EXPECT_FALSE(DetectDirectly(NameTrumpScreen(site::kHearts, true)));
    EXPECT_EQ(Paints(), paints);
    EXPECT_TRUE(board.m_state.m_bNameTrumpPanel);
    EXPECT_TRUE(board.m_state.m_bPassPresent);
    EXPECT_FALSE(board.m_state.m_bSpadesPresent);
}

TEST_F(NameTrumpTest, AFailedSecondCaptureEndsTheReadingAsABox)
{
    OpenTable();
    desktop.SetCaptureFails(true);
    EXPECT_TRUE(DetectDirectly(NameTrumpScreen(site::kHearts, true)));
    EXPECT_TRUE(board.m_state.m_bNameTrumpPanel);

    // Captures work again before the window is destroyed, so the second result is due to the
    // window alone.
    desktop.SetCaptureFails(false);
    desktop.DestroyWindow(m_window);
    EXPECT_TRUE(DetectDirectly(NameTrumpScreen(site::kHearts, true))) << "nor when the game window has gone";
}

// What counts is the panel flag as the previous reading left it, not what the new screen shows:
// the list is emptied even when the panel is still up. The third case shows that without the flag
// the moves stay.
TEST_F(NameTrumpTest, AReadingAfterThePanelEmptiesTheMoveListFirst)
{
    OpenTable();
    const struct {
        bool panelWasUp;
        site::TableView next;
        bool movesEmptied;
    } cases[] = {
        {true, site::TableView{}, true},
        {true, NameTrumpScreen(site::kHearts, true), true},
        {false, site::TableView{}, false},
    };
    for (const auto& c : cases) {
        board.m_state.m_bNameTrumpPanel = c.panelWasUp;
        board.m_moves.assign(1, Move{});
        DetectDirectly(c.next);
        EXPECT_EQ(board.m_moves.empty(), c.movesEmptied);
    }
}

}  // namespace
}  // namespace board_test
