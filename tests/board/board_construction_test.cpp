// The Euchre board as constructed: every picture at its size, the card-drawing pictures, the three
// table states, the anchor, the move lists and the bidding members over the current state.
#include "board/euchre_board.h"

#include "board/card_pictures.h"
#include "platform/resources.h"
#include "tests/board/board_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace board_test {
namespace {

using board::CEuchreBoard;
using Picture = screen::CExtBitmap CEuchreBoard::*;

class EuchreBoardTest : public BoardTest {};

TEST_F(EuchreBoardTest, EverySinglePictureIsLoadedAtItsSize)
{
    // Sizes are width by height in pixels. The button pictures from order up to clubs are all 22
    // high, as is the button edge. Pointers to members let one loop read them all, and the name
    // tells which picture failed.
    const struct {
        const char* name;
        Picture member;
        SIZE size;
    } cases[] = {
        {"trump hearts", &CEuchreBoard::m_tplTrumpHearts, {8, 10}},
        {"trump diamonds", &CEuchreBoard::m_tplTrumpDiamonds, {10, 11}},
        {"trump spades", &CEuchreBoard::m_tplTrumpSpades, {8, 8}},
        {"trump clubs", &CEuchreBoard::m_tplTrumpClubs, {8, 8}},
        {"card back", &CEuchreBoard::m_tplCardBack, {5, 5}},
        {"discard strip", &CEuchreBoard::m_tplDiscardStrip, {19, 2}},
        {"grey back", &CEuchreBoard::m_tplGreyBack, {5, 5}},
        {"button edge", &CEuchreBoard::m_tplButtonEdge, {2, 22}},
        {"table marker", &CEuchreBoard::m_tplTableMarker, {2, 2}},
        {"seat empty", &CEuchreBoard::m_tplSeatEmpty, {22, 3}},
        {"yes box", &CEuchreBoard::m_tplYesBox, {17, 2}},
        {"order-up panel", &CEuchreBoard::m_tplOrderUpPanel, {20, 3}},
        {"other screen", &CEuchreBoard::m_tplOtherScreen, {17, 3}},
        {"OK button", &CEuchreBoard::m_tplOkButton, {21, 13}},
        {"play again box", &CEuchreBoard::m_tplPlayAgainBox, {20, 3}},
        {"yes label", &CEuchreBoard::m_tplYesLabel, {17, 3}},
        {"game end box", &CEuchreBoard::m_tplGameEndBox, {47, 2}},
        {"play again fixed", &CEuchreBoard::m_tplPlayAgainFixed, {17, 3}},
        {"start game box", &CEuchreBoard::m_tplStartGameBox, {17, 2}},
        {"notice panel", &CEuchreBoard::m_tplNoticePanel, {29, 2}},
        {"join request", &CEuchreBoard::m_tplJoinRequest, {22, 3}},
        {"name pass", &CEuchreBoard::m_tplNamePass, {25, 2}},
        {"name hearts", &CEuchreBoard::m_tplNameHearts, {27, 3}},
        {"name spades", &CEuchreBoard::m_tplNameSpades, {25, 3}},
        {"name clubs", &CEuchreBoard::m_tplNameClubs, {27, 3}},
        {"name diamonds", &CEuchreBoard::m_tplNameDiamonds, {31, 2}},
        {"loss mark", &CEuchreBoard::m_tplLossMark, {17, 3}},
        {"no box", &CEuchreBoard::m_tplNoBox, {50, 2}},
        {"order up", &CEuchreBoard::m_picOrderUp, {64, 22}},
        {"order up alone", &CEuchreBoard::m_picOrderUpAlone, {101, 22}},
        {"pass", &CEuchreBoard::m_picPass, {35, 22}},
        {"diamonds", &CEuchreBoard::m_picDiamonds, {68, 22}},
        {"hearts", &CEuchreBoard::m_picHearts, {47, 22}},
        {"spades", &CEuchreBoard::m_picSpades, {53, 22}},
        {"clubs", &CEuchreBoard::m_picClubs, {41, 22}},
    };
    for (const auto& c : cases) EXPECT_EQ((board.*c.member).GetSize(), c.size) << c.name;
}

TEST_F(EuchreBoardTest, TheGlyphSeriesAreLoadedInOrder)
{
    // Index 0 is the nine and index 5 the ace, so a rank sits at rank minus 9, with separate
    // glyphs for the black and the red suits. A suit sits at suit minus 1, because suit 0 means
    // none.
    const SIZE black[] = {{7, 9}, {7, 9}, {7, 9}, {6, 9}, {6, 9}, {6, 8}};
    const SIZE red[] = {{6, 8}, {6, 8}, {7, 9}, {6, 9}, {5, 7}, {6, 8}};
    const SIZE suits[] = {{3, 7}, {6, 6}, {4, 6}, {4, 7}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(board.m_tplBlackRank[i].GetSize(), black[i]) << "black rank " << 9 + i;
        EXPECT_EQ(board.m_tplRedRank[i].GetSize(), red[i]) << "red rank " << 9 + i;
    }
    for (int i = 0; i < 4; ++i) EXPECT_EQ(board.m_tplSuit[i].GetSize(), suits[i]) << "suit " << i + 1;
}

TEST_F(EuchreBoardTest, TheCardDrawingPicturesAreFilled)
{
    // These pictures are globals of the board namespace and not members, so all boards draw from
    // the same ones.
    for (const screen::CExtBitmap* icon :
         {&board::g_bmpDiamond, &board::g_bmpHeart, &board::g_bmpSpade, &board::g_bmpClub})
        EXPECT_EQ(icon->GetSize(), (SIZE{11, 9}));

    const struct {
        const char* name;
        const board::ImageList* list;
        int stripId;
    } lists[] = {
        {"red", &board::g_ilRedRanks, 576},
        {"black", &board::g_ilBlackRanks, 575},
        {"red highlighted", &board::g_ilRedRanksHighlighted, 5151},
        {"black highlighted", &board::g_ilBlackRanksHighlighted, 5150},
    };
    for (const auto& l : lists) {
        SCOPED_TRACE(l.name);
        ASSERT_EQ(l.list->GetImageCount(), 13);
        EXPECT_EQ(l.list->GetCellSize(), (SIZE{11, 13}));
        const platform::Image strip = platform::LoadBitmapResource(l.stripId);
        // The first, the last and one cell between are compared pixel by pixel. A cell starts at
        // its index times 11 in the strip, so cell 7 covers columns 77 to 87 and cell 12 columns
        // 132 to 142. The size asserts come first to keep the loops inside the cell.
        for (int index : {0, 7, 12}) {
            const platform::Image& cell = l.list->GetImage(index);
            ASSERT_EQ(cell.width, 11);
            ASSERT_EQ(cell.height, 13);
            for (int y = 0; y < 13; ++y)
                for (int x = 0; x < 11; ++x)
                    ASSERT_EQ(cell.At(x, y), strip.At(index * 11 + x, y))
                        << "cell " << index << " (" << x << ", " << y << ")";
        }
    }
    // Drawn whole: the highlighted nine keeps its blue background.
    platform::Image canvas{20, 20, std::vector<std::uint32_t>(400, 0)};
    // Cell 7 is the nine. Drawn at (2, 3), it covers columns 2 to 12 and rows 3 to 15, so (2, 3)
    // shows its background and (1, 3), just left of it, stays empty.
    board::g_ilBlackRanksHighlighted.Draw(canvas, 7, POINT{2, 3});
    EXPECT_EQ(platform::ColorFromPixel(canvas.At(2, 3)), RGB(35, 146, 255));
    EXPECT_EQ(canvas.At(1, 3), 0u);
    // The valid indexes are 0 to 12. The first draw did not reach pixel (0, 0), so a change there
    // could only come from this one.
    board::g_ilBlackRanksHighlighted.Draw(canvas, 13, POINT{0, 0});  // out of range: nothing
    EXPECT_EQ(canvas.At(0, 0), 0u);
}

TEST_F(EuchreBoardTest, CurrentAndKeptStatesAreResetTheFullTrickStateAllZero)
{
    for (const TableState* state : {&board.m_state, &board.m_stateKept}) {
        // A reset state is not an all-zero one: a reset sets the ranks to kRankNone and marks
        // every card as unplayed.
        EXPECT_EQ(state->m_south.m_nRank, Card::kRankNone);
        EXPECT_EQ(state->m_history[TableState::kRowWest][4].m_nRank, Card::kRankNone);
        for (const auto& rank : state->m_bUnplayed)
            for (BOOL unplayed : rank) EXPECT_TRUE(unplayed);
    }
    // Not reset at construction, so its ranks are 0 and no card counts as unplayed. Code that
    // compares with kRankNone can't take this state for an empty table.
    const TableState& zero = board.m_stateFullTrick;
    EXPECT_EQ(zero.m_south.m_nRank, 0);
    EXPECT_EQ(zero.m_history[TableState::kRowNorth][0].m_nRank, 0);
    for (const auto& rank : zero.m_bUnplayed)
        for (BOOL unplayed : rank) EXPECT_FALSE(unplayed);
    EXPECT_EQ(board.m_ptOrderUpAnchor, (POINT{0, 0}));
    EXPECT_EQ(board.m_bOkBoxSeen, 0);
    EXPECT_FALSE(board.m_bShowButtonHint);
    EXPECT_TRUE(board.m_moves.empty());
    EXPECT_TRUE(board.m_movesSnapshot.empty());
}

TEST_F(EuchreBoardTest, AResetLeavesTheAnchorAndTheCopies)
{
    board.m_ptOrderUpAnchor = POINT{40, 60};
    board.m_stateKept.m_nTrump = Card::kSuitHearts;
    board.m_state.m_nTrump = Card::kSuitHearts;
    // Reset works on m_state. The kept copy was given the same trump, still holds hearts
    // afterwards and needs ResetKeptState.
    board.Reset();
    EXPECT_EQ(board.m_ptOrderUpAnchor, (POINT{40, 60}));
    EXPECT_EQ(board.m_state.m_nTrump, Card::kSuitNone);
    EXPECT_EQ(board.m_stateKept.m_nTrump, Card::kSuitHearts);
    board.ResetKeptState();
    EXPECT_EQ(board.m_stateKept.m_nTrump, Card::kSuitNone);
}

Card HandCard(int rank, int suit)
{
    Card card;
    card.SetRank(rank);
    card.SetSuit(suit);
    // The bright flag marks a hand card as playable.
    card.m_bBright = true;
    return card;
}

TEST_F(EuchreBoardTest, TheBiddingAndPlayMembersReadTheCurrentState)
{
    TableState& state = board.m_state;
    state.m_south = HandCard(10, Card::kSuitHearts);  // the turned-up card
    for (const Card& card :
         {HandCard(11, Card::kSuitHearts), HandCard(11, Card::kSuitDiamonds), HandCard(14, Card::kSuitHearts),
          HandCard(14, Card::kSuitSpades), HandCard(13, Card::kSuitClubs)})
        state.m_hand.Add(card);

    // The hearts in the hand are the jack and the ace. The jack of diamonds does not count here,
    // nor does the turned-up ten.
    EXPECT_EQ(board.CountUpSuit(), 2);
    EXPECT_EQ(board.CountAces(), 2);
    EXPECT_EQ(board.CountKings(), 1);
    EXPECT_EQ(board.HasRightBower(), TRUE);
    // With hearts turned up, the left bower is the jack of diamonds, the other jack of the same
    // colour.
    EXPECT_EQ(board.HasLeftBower(), TRUE);
    // The jack of hearts, the jack of diamonds and the ace of hearts: unlike CountUpSuit, this
    // takes in the left bower.
    EXPECT_EQ(board.CountTrumpStrength(Card::kSuitHearts), 3);
    EXPECT_EQ(board.ShouldOrderUp(), TRUE);  // two aces and both bowers
    // Starts outside the hand so that a missing write would show. The hand keeps the order of the
    // Add calls, which puts the ace of hearts at 2 and the ace of spades at 3.
    int index = -1;
    EXPECT_TRUE(board.ChooseCard(index));  // leading with no trump known: the first ace
    EXPECT_EQ(index, 2);
}

}  // namespace
}  // namespace board_test
