// The board's paint and its table picture: what shows with the table hidden, the counters, the
// tracker, hand, trick history and trump, the bidding pictures and when hint arrows are drawn.
#include "board/board.h"

#include "board/board_canvas.h"
#include "board/card_pictures.h"
#include "board/euchre_board.h"
#include "board/picture_ids.h"
#include "cards/card.h"
#include "cards/move.h"
#include "cards/table_state.h"
#include "platform/image.h"
#include "tests/board/paint_fixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

namespace board_test {
namespace {

using board::CEuchreBoard;

// The background with the plaque on it at (186, 75): the whole painting while nothing else shows.
platform::Image BackgroundWithPlaque(const CEuchreBoard& board, SIZE size)
{
    // Any part of the canvas that the background does not cover keeps the canvas's own colour. The
    // plaque goes on after the background, which would otherwise cover it.
    platform::Image expected = board::MakeCanvas(size);
    board::CopyPicture(expected, board.m_bmpBackground);
    board.m_bmpResetPlaque.DrawTransparent(expected, 186, 75, 0, false);
    return expected;
}

// The button hint needs both flags: of the four combinations only the last adds anything to the
// background and plaque. The table state is filled first so that anything drawn from it by mistake
// would change the pixels.
TEST_F(PaintTest, WithTheTableHiddenOnlyBackgroundPlaqueCountersAndButtonHintShow)
{
    board.m_bmpButtonHint.LoadBitmap(board::IDB_HINT_OK);  // 41 x 22
    // A state full of things to draw, none of which may show.
    board.m_state.Reset();
    board.m_state.m_nTrump = Card::kSuitHearts;
    board.m_state.m_hand.Add(MakeCard(Card::kRankAce, Card::kSuitSpades));
    board.m_state.m_south.SetRank(Card::kRankBack);
    board.m_moves.push_back(HandCardMove(0, POINT{300, 300}));
    board.m_bTableShown = false;

    const struct {
        bool showButtonHint;
        bool showHint;
    } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "button hint " << c.showButtonHint << ", hint " << c.showHint);
        board.m_bShowButtonHint = c.showButtonHint;
        board.m_bShowHint = c.showHint;
        text.calls.clear();

        platform::Image expected = BackgroundWithPlaque(board, kBoardSize);
        const platform::Image painting = Paint();
        if (c.showButtonHint && c.showHint) {
            EXPECT_TRUE(ShowsPicture(painting, board.m_bmpArrow, POINT{174, 163}));
            // The arrow's corner lies 12 right and 11 below that of the 41 x 22 button picture, so
            // the arrow overlaps it and has to be drawn second.
            board.m_bmpButtonHint.DrawTransparent(expected, 162, 152, 0, false);
            board.m_bmpArrow.DrawTransparent(expected, 174, 163, 0, false);
        }
        EXPECT_EQ(painting.pixels, expected.pixels);
        // The counters are checked through the recorded text calls. They leave no mark on the
        // pixels, which is why the expected image above can do without them.
        EXPECT_EQ(text.calls.size(), 2u);
    }
}

// Column 239 and row 339 lie beyond the background picture, so they show the bare canvas. An empty
// size must give an empty image and not fail.
TEST_F(PaintTest, APaintWiderThanTheBackgroundLeavesTheRestBlack)
{
    const platform::Image painting = Paint(SIZE{240, 340});
    ASSERT_EQ(painting.width, 240);
    EXPECT_EQ(painting.At(239, 10), 0u);
    EXPECT_EQ(painting.At(10, 339), 0u);
    EXPECT_EQ(painting.At(10, 10), board.m_bmpBackground.At(10, 10));
    EXPECT_TRUE(Paint(SIZE{0, 0}).Empty());
}

// Both rectangles are 90 wide and 18 high, and the games counter comes first. The ten-digit and
// the negative value show that numbers are written out in full, neither cut nor clamped.
TEST_F(PaintTest, CountersAreDrawnInWhiteBoldTextInTheirRectangles)
{
    const struct {
        int games;
        int won;
        const char* gamesText;
        const char* wonText;
    } cases[] = {
        {0, 0, "Games: 0", "Won: 0"},
        {12, 7, "Games: 12", "Won: 7"},
        {1234567890, -5, "Games: 1234567890", "Won: -5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gamesText);
        board.m_nGames = c.games;
        board.m_nWon = c.won;
        // The recorder keeps adding calls from one paint to the next, so it is emptied before each
        // paint whose calls are counted.
        text.calls.clear();
        Paint();
        ASSERT_EQ(text.calls.size(), 2u);
        EXPECT_EQ(text.calls[0].text, c.gamesText);
        EXPECT_EQ(text.calls[0].rect, (RECT{9, 207, 99, 225}));
        EXPECT_EQ(text.calls[1].text, c.wonText);
        EXPECT_EQ(text.calls[1].rect, (RECT{118, 207, 208, 225}));
        for (const auto& call : text.calls) {
            EXPECT_EQ(call.color, RGB(255, 255, 255));
            EXPECT_EQ(call.font.faceName, "Arial");
            // A negative height in a Windows font description asks for the height of the
            // characters, here 13 pixels, and not for that of the whole line cell.
            EXPECT_EQ(call.font.height, -13);
            EXPECT_EQ(call.font.weight, board::FW_BOLD);
            EXPECT_EQ(call.font.italic, 0);
        }
    }
}

// Comparing addresses is enough: a font made anew while the old one was still held would have
// another address.
TEST_F(PaintTest, TheFontIsMadeOnTheFirstPaintAndKept)
{
    EXPECT_EQ(board.m_pBoldFont, nullptr);
    Paint();
    const board::LogFont* first = board.m_pBoldFont.get();
    ASSERT_NE(first, nullptr);
    Paint();
    EXPECT_EQ(board.m_pBoldFont.get(), first);
}

TEST_F(PaintTest, TheTrackerShowsUnplayedCardsWithMarksHighlighted)
{
    ShowTable();
    TableState& state = board.m_state;
    // The arrays are indexed by rank - 9 and suit - 1, so the king of spades is [13 - 9][3 - 1] =
    // [4][2].
    state.m_bUnplayed[Card::kRankKing - 9][Card::kSuitSpades - 1] = FALSE;  // played: an empty cell
    state.m_bMarked[Card::kRankTen - 9][Card::kSuitHearts - 1] = TRUE;
    const platform::Image painting = Paint();

    const platform::Image background = BackgroundWithPlaque(board, kBoardSize);
    const struct {
        int suit;
        POINT topLeft;
    } blocks[] = {
        {Card::kSuitSpades, {10, 16}},
        {Card::kSuitClubs, {10, 45}},
        {Card::kSuitDiamonds, {116, 16}},
        {Card::kSuitHearts, {116, 45}},
    };
    // Each suit is a row from ace down to nine, with a step of 17 for cards 16 wide. The king of
    // spades is k = 1, so its empty cell starts at (27, 16); the marked ten of hearts is k = 4, at
    // (116 + 68, 45) = (184, 45).
    for (const auto& block : blocks) {
        for (int k = 0; k < 6; ++k) {
            const int rank = Card::kRankAce - k;
            SCOPED_TRACE(testing::Message() << "rank " << rank << " suit " << block.suit);
            const POINT at{block.topLeft.x + 17 * k, block.topLeft.y};
            const bool marked = rank == Card::kRankTen && block.suit == Card::kSuitHearts;
            if (rank == Card::kRankKing && block.suit == Card::kSuitSpades)
                EXPECT_TRUE(SameArea(painting, background, RECT{at.x, at.y, at.x + 16, at.y + 28}));
            else
                EXPECT_TRUE(ShowsCard(painting, MakeCard(rank, block.suit, true, marked), at));
        }
    }
}

// Hand cards start at x 160 with a step of 11, so the third is at 160 + 22 = 182. Being drawn
// last, it is the only one of the three that shows whole.
TEST_F(PaintTest, TheHandOverlapsLeftToRightAndTheTrumpIconShows)
{
    const screen::CExtBitmap* icons[] = {&board::g_bmpDiamond, &board::g_bmpHeart, &board::g_bmpSpade,
                                         &board::g_bmpClub};
    // Trumps 0 and 5 lie just outside the four suits. They must leave the icon's place bare and
    // must not be used as an index into the pictures.
    for (int trump = 0; trump <= 5; ++trump) {
        SCOPED_TRACE(testing::Message() << "trump " << trump);
        // Set up again for each trump because the cards are appended: with a hand left over from
        // the round before, the last card would not be at x 182.
        ShowTable();
        board.m_state.m_nTrump = trump;
        const Card first = MakeCard(Card::kRankNine, Card::kSuitDiamonds, false);
        const Card last = MakeCard(Card::kRankJack, Card::kSuitClubs, true);
        board.m_state.m_hand.Add(first);
        board.m_state.m_hand.Add(MakeCard(Card::kRankAce, Card::kSuitHearts));
        board.m_state.m_hand.Add(last);
        const platform::Image painting = Paint();

        EXPECT_TRUE(ShowsCard(painting, last, POINT{182, 150}));
        // The first card shows only its left 11 columns: the next card lies over the rest.
        platform::Image firstAlone = BackgroundWithPlaque(board, kBoardSize);
        first.Draw(firstAlone, POINT{160, 150});
        EXPECT_TRUE(SameArea(painting, firstAlone, RECT{160, 150, 171, 178}));

        const RECT iconArea{146, 168, 157, 177};
        if (trump >= 1 && trump <= 4)
            EXPECT_TRUE(ShowsPicture(painting, *icons[trump - 1], POINT{146, 168}));
        else
            EXPECT_TRUE(SameArea(painting, BackgroundWithPlaque(board, kBoardSize), iconArea));
    }
}

// A column shows when its index is at most the trick index, so trick 4 draws columns 0 to 4 and
// trick 0 draws just the first. Column 5 is filled too, to prove that it is held back by the index
// and not because it is empty.
TEST_F(PaintTest, TrickIndexFourDrawsFiveHistoryColumnsAroundTheirCentres)
{
    ShowTable();
    TableState& state = board.m_state;
    // Every history card distinct: rank 9 + column, suit by seat; column 5 holds cards too.
    for (int t = 0; t < TableState::kHistoryColumns; ++t)
        for (int row = 0; row < TableState::kSeats; ++row)
            state.m_history[row][t] = MakeCard(Card::kRankNine + t % 6, row + 1);

    const POINT centres[] = {{28, 88}, {88, 88}, {148, 88}, {28, 146}, {88, 146}, {148, 146}};
    for (const int trick : {4, 2, 0}) {
        SCOPED_TRACE(testing::Message() << "trick " << trick);
        state.m_nTrick = trick;
        const platform::Image painting = Paint();
        const platform::Image background = BackgroundWithPlaque(board, kBoardSize);
        for (int t = 0; t < TableState::kHistoryColumns; ++t) {
            const POINT c = centres[t];
            // Top, right, bottom and left, in the order of the history rows; these are the cards'
            // top left corners. For the first column they are (28, 74), (46, 88), (28, 102) and
            // (10, 88). At 16 x 28 the cards touch but do not overlap, so each can be compared
            // whole.
            const POINT seats[] = {{c.x, c.y - 14}, {c.x + 18, c.y}, {c.x, c.y + 14}, {c.x - 18, c.y}};
            for (int row = 0; row < TableState::kSeats; ++row) {
                SCOPED_TRACE(testing::Message() << "column " << t << " row " << row);
                const POINT at = seats[row];
                if (t <= trick)
                    EXPECT_TRUE(ShowsCard(painting, state.m_history[row][t], at));
                else
                    EXPECT_TRUE(SameArea(painting, background, RECT{at.x, at.y, at.x + 16, at.y + 28}));
            }
        }
    }
}

// An unset rank has no picture and is drawn as the empty card. That replacement must stay within
// the paint: writing it back would change the history that the rest of the board works with.
TEST_F(PaintTest, AnUnrecognisedHistoryCardIsDrawnEmptyAndKept)
{
    ShowTable();
    Card unrecognised = MakeCard(Card::kRankUnset, Card::kSuitSpades);
    board.m_state.m_history[TableState::kRowEast][0] = unrecognised;
    const platform::Image painting = Paint();

    // The right-hand place of the first column: its centre (28, 88) moved 18 to the right.
    const POINT at{46, 88};
    EXPECT_TRUE(ShowsCard(painting, MakeCard(Card::kRankNone, Card::kSuitSpades), at));
    // A point inside the card and then its bottom right corner pixel: white paper and a black
    // frame, so an empty card is drawn and the place is not simply left bare.
    EXPECT_EQ(platform::ColorFromPixel(painting.At(at.x + 8, at.y + 20)), RGB(255, 255, 255));
    EXPECT_EQ(platform::ColorFromPixel(painting.At(at.x + 15, at.y + 27)), RGB(0, 0, 0));
    EXPECT_EQ(board.m_state.m_history[TableState::kRowEast][0].m_nRank, Card::kRankUnset);
}

TEST_F(PaintTest, TheOrderUpPanelWithTheHintHidesTheTrackerAndShowsThreeButtonsAndTheArrow)
{
    const struct {
        const char* name;
        Move move;
        POINT arrow;
    } cases[] = {
        {"order it up", OrderUpMove(POINT{40, 200}), {30, 42}},
        {"pass", FirstRoundPassMove(POINT{40, 200}), {188, 42}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShowTable();
        board.m_state.m_bOrderUpPanel = true;
        board.m_state.m_south = MakeCard(Card::kRankJack, Card::kSuitClubs);  // the turned-up card
        board.m_bShowHint = true;
        // Painted before the move is set, because the arrow at (30, 42) would cover part of the
        // order-up picture at (10, 32) and the whole picture would no longer match.
        const platform::Image buttons = Paint();
        EXPECT_TRUE(ShowsPicture(buttons, board.m_picOrderUp, POINT{10, 32}));
        EXPECT_TRUE(ShowsPicture(buttons, board.m_picOrderUpAlone, POINT{76, 32}));
        EXPECT_TRUE(ShowsPicture(buttons, board.m_picPass, POINT{180, 32}));

        board.m_moves = {c.move};  // the arrow lies over the proposed button
        const platform::Image painting = Paint();
        EXPECT_TRUE(ShowsPicture(painting, board.m_bmpArrow, c.arrow));

        // No tracker: the painting is the same with every card played.
        board.m_state.m_bUnplayed = {};
        EXPECT_EQ(Paint().pixels, painting.pixels);
    }
}

// The bidding buttons take the tracker's place only while the hint is on. The ace of clubs at (10,
// 45) is the first cell of the tracker's clubs row and lies where the buttons would be.
TEST_F(PaintTest, WithoutTheHintABiddingPanelKeepsTheTrackerAndShowsNoButtons)
{
    ShowTable();
    board.m_state.m_bOrderUpPanel = true;
    board.m_bShowHint = false;
    const platform::Image painting = Paint();
    EXPECT_FALSE(ShowsPicture(painting, board.m_picOrderUp, POINT{10, 32}));
    EXPECT_TRUE(ShowsCard(painting, MakeCard(Card::kRankAce, Card::kSuitClubs), POINT{10, 45}));
}

TEST_F(PaintTest, TheNameTrumpPanelShowsThePictureOfTheChosenSuit)
{
    // Indexed by the chosen suit, with pass at 0 and then diamonds, hearts, spades and clubs as 1
    // to 4.
    const screen::CExtBitmap CEuchreBoard::*pictures[] = {&CEuchreBoard::m_picPass, &CEuchreBoard::m_picDiamonds,
                                                          &CEuchreBoard::m_picHearts, &CEuchreBoard::m_picSpades,
                                                          &CEuchreBoard::m_picClubs};
    // The values -1 and 5 are just outside the table of pictures. They must draw no button, yet
    // the tracker stays hidden, since it is the panel with the hint that hides it and not the
    // choice.
    for (int chosen = -1; chosen <= 5; ++chosen) {
        SCOPED_TRACE(testing::Message() << "chosen suit " << chosen);
        ShowTable();
        board.m_state.m_bNameTrumpPanel = true;
        board.m_state.m_nChosenSuit = chosen;
        board.m_bShowHint = true;
        const platform::Image painting = Paint();
        if (chosen >= 0 && chosen <= 4) {
            EXPECT_TRUE(ShowsPicture(painting, board.*pictures[chosen], POINT{170, 32}));
        } else {
            // Nothing there: neither tracker nor any picture.
            EXPECT_TRUE(SameArea(painting, BackgroundWithPlaque(board, kBoardSize), RECT{0, 0, 227, 60}));
        }
    }

    // The clubs choice shows the site's Yes button.
    screen::CExtBitmap yes;
    yes.LoadBitmap(board::IDB_HINT_YES);
    ShowTable();
    board.m_state.m_bNameTrumpPanel = true;
    board.m_state.m_nChosenSuit = Card::kSuitClubs;
    EXPECT_TRUE(ShowsPicture(Paint(), yes, POINT{170, 32}));
}

// The cases add up to one rule: the hint is on, automatic play is off, and either a bidding panel
// is up or the south slot shows a card back with no OK box seen. The OK box therefore holds back
// the arrows on our turn but not those on a panel.
TEST_F(PaintTest, HintArrowsShowOnlyOnTheTurnOrAPanelWithTheHintOnAndAutomaticPlayOff)
{
    const struct {
        const char* name;
        int southRank;
        bool orderUpPanel;
        bool nameTrumpPanel;
        bool showHint;
        BOOL autoPlay;
        BYTE okBoxSeen;
        bool arrow;
    } cases[] = {
        {"our turn", Card::kRankBack, false, false, true, FALSE, 0, true},
        {"our turn, hint off", Card::kRankBack, false, false, false, FALSE, 0, false},
        {"our turn, automatic play", Card::kRankBack, false, false, true, TRUE, 0, false},
        {"our turn after the OK box", Card::kRankBack, false, false, true, FALSE, 1, false},
        {"not our turn", Card::kRankAce, false, false, true, FALSE, 0, false},
        {"empty south slot", Card::kRankNone, false, false, true, FALSE, 0, false},
        {"order-up panel after the OK box", Card::kRankAce, true, false, true, FALSE, 1, true},
        {"name-trump panel", Card::kRankNone, false, true, true, FALSE, 0, true},
        {"name-trump panel, automatic play", Card::kRankNone, false, true, true, TRUE, 0, false},
    };
    // The marker of hand card i is at x 156 + 11 * i, that is 4 left of the card itself: 167 for
    // card 1 and 200 for card 4.
    const Move first = HandCardMove(1, POINT{300, 290});   // marker (167, 150)
    const Move second = HandCardMove(4, POINT{330, 290});  // marker (200, 150)
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShowTable();
        board.m_state.m_south.SetRank(c.southRank);
        board.m_state.m_bOrderUpPanel = c.orderUpPanel;
        board.m_state.m_bNameTrumpPanel = c.nameTrumpPanel;
        board.m_bShowHint = c.showHint;
        board.m_bAutoPlay = c.autoPlay;
        board.m_bOkBoxSeen = c.okBoxSeen;

        // The panels change the painting by themselves, so the comparison is with the same state
        // without moves. Equal pixels then mean that the moves drew nothing at all.
        board.m_moves.clear();
        const platform::Image withoutMoves = Paint();
        board.m_moves = {first, second};
        const platform::Image painting = Paint();
        if (c.arrow) {
            EXPECT_TRUE(ShowsPicture(painting, board.m_bmpArrow, first.m_ptMarker));
            EXPECT_TRUE(ShowsPicture(painting, board.m_bmpArrow, second.m_ptMarker));
        } else {
            EXPECT_EQ(painting.pixels, withoutMoves.pixels);
        }
    }
}

TEST_F(PaintTest, APaintNeverSeesATableStateInTheMiddleOfAChange)
{
    // A worker switches between two readings under the board lock, one field at a time; every
    // painting must show one reading whole.
    const auto setReading = [this](bool full) {
        // The guard is held until the lambda returns. Between RemoveAll and the last line the
        // state is neither reading: the trump may be set with only two of the five cards added,
        // for instance.
        const auto locked = board.LockBoard();
        board.m_state.m_hand.RemoveAll();
        board.m_state.m_nTrump = full ? Card::kSuitHearts : 0;
        for (int i = 0; full && i < 5; ++i) board.m_state.m_hand.Add(MakeCard(Card::kRankNine + i, Card::kSuitSpades));
        board.m_state.m_bUnplayed[0][0] = full ? FALSE : TRUE;
    };
    ShowTable();
    // Both reference paintings are made before the worker starts, so no change can be under way
    // while they are drawn.
    setReading(true);
    const platform::Image full = Paint();
    setReading(false);
    const platform::Image empty = Paint();
    // If the two readings looked alike, a mixed painting could not be told from a whole one and
    // the test would prove nothing.
    ASSERT_NE(full.pixels, empty.pixels);

    std::atomic<bool> stop{false};
    std::thread worker([&] {
        for (bool fullReading = true; !stop; fullReading = !fullReading) setReading(fullReading);
    });
    for (int painting = 1; painting <= 150; ++painting) {
        const platform::Image shown = Paint();
        // Either reading is acceptable, as the moment at which a paint falls between the worker's
        // switches is left to chance.
        if (shown.pixels != full.pixels && shown.pixels != empty.pixels) {
            ADD_FAILURE() << "painting " << painting << " mixes the two readings";
            // Leaves the loop but not the test: the worker must still be stopped and joined,
            // because destroying a std::thread that is still joinable ends the whole program.
            break;
        }
    }
    // The flag has to be set before the join, which would otherwise wait forever on the worker's
    // loop.
    stop = true;
    worker.join();
}

}  // namespace
}  // namespace board_test
