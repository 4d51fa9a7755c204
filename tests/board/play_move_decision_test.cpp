// The move the rules choose for a table state, and the comparison of the move list with its
// snapshot that tells the dialog whether the hint changed.
#include "board/move_decision.h"

#include "cards/card.h"
#include "cards/move.h"
#include "cards/table_state.h"
#include "tests/board/board_fixture.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace board_test {
namespace {

Card MakeCard(int rank, int suit, POINT point = {}, bool bright = true)
{
    Card card;
    card.SetRank(rank);
    card.SetSuit(suit);
    card.m_pt = point;
    card.m_bBright = bright;
    return card;
}

struct Held {
    int rank;
    int suit;
    bool bright = true;
};

// A fresh state holding the cards, each at its own click point (140 + 20 i, 286).
TableState StateWithHand(std::initializer_list<Held> hand)
{
    TableState state;
    state.Reset();
    int i = 0;
    for (const Held& card : hand) {
        state.m_hand.Add(MakeCard(card.rank, card.suit, POINT{140 + 20 * i, 286}, card.bright));
        ++i;
    }
    return state;
}

constexpr POINT kAnchor{60, 95};
constexpr int H = Card::kSuitHearts;
constexpr int S = Card::kSuitSpades;
constexpr int C = Card::kSuitClubs;
constexpr int D = Card::kSuitDiamonds;

TableState OrderUp(std::initializer_list<Held> hand, Card upCard)
{
    TableState state = StateWithHand(hand);
    state.m_bOrderUpPanel = true;
    state.m_south = upCard;
    return state;
}

TableState NameTrump(std::initializer_list<Held> hand, bool passOffered, bool spadesOffered, bool clubsOffered)
{
    TableState state = StateWithHand(hand);
    state.m_bNameTrumpPanel = true;
    state.m_bPassPresent = passOffered;
    state.m_ptPass = POINT{372, 60};
    state.m_bSpadesPresent = spadesOffered;
    state.m_ptSpades = POINT{184, 60};
    state.m_bClubsPresent = clubsOffered;
    state.m_ptClubs = POINT{241, 60};
    return state;
}

TableState PlayersTurn(std::initializer_list<Held> hand, int trump)
{
    TableState state = StateWithHand(hand);
    state.m_south = MakeCard(Card::kRankBack, Card::kSuitNone);
    state.m_nTrump = trump;
    return state;
}

TEST(MoveDecisionTest, TheRulesChoiceBecomesTheMoveToClick)
{
    // clang-format off
    const struct {
        std::string name;
        TableState state;
        std::optional<Move> move;
        int chosenSuit;
    } cases[] = {
        {"order it up: four of the up suit",
         OrderUp({{9, H}, {10, H}, {12, H}, {13, H}, {14, S}}, MakeCard(11, H)),
         Move{{30, 42}, {196, 101}, -1}, Card::kSuitNone},
        {"pass in the first round",
         OrderUp({{9, D}, {10, D}, {14, S}, {14, C}, {14, H}}, MakeCard(13, D)),
         Move{{188, 42}, {363, 101}, -1}, Card::kSuitNone},
        {"the order-up panel comes before the name-trump panel",
         [] {
             TableState state = OrderUp({{9, D}, {10, D}, {14, S}, {14, C}, {14, H}}, MakeCard(13, D));
             state.m_bNameTrumpPanel = true;
             state.m_bSpadesPresent = true;
             return state;
         }(),
         Move{{188, 42}, {363, 101}, -1}, Card::kSuitNone},
        {"name spades, strength three",
         NameTrump({{11, S}, {11, C}, {14, S}, {9, H}, {10, D}}, true, true, true),
         Move{{188, 42}, {184, 60}, -1}, Card::kSuitSpades},
        {"a weak hand passes when it may",
         NameTrump({{9, S}, {10, C}, {12, D}, {9, H}, {10, D}}, true, true, true),
         Move{{188, 42}, {372, 60}, -1}, 0},
        {"a stuck dealer names the first offered suit",
         NameTrump({{9, S}, {10, C}, {12, D}, {9, H}, {10, D}}, false, false, true),
         Move{{188, 42}, {241, 60}, -1}, Card::kSuitClubs},
        {"a name-trump panel without a button gives no move",
         NameTrump({{9, S}}, false, false, false), std::nullopt, Card::kSuitNone},
        {"lead the off-trump ace, hand card 2 at (180, 286)",
         PlayersTurn({{9, S}, {10, C}, {14, C}, {13, D}, {12, H}}, H),
         Move{{178, 150}, {184, 290}, 2}, Card::kSuitNone},
        {"discard the weakest card",
         [] {
             TableState state = PlayersTurn({{13, S}, {9, D}, {9, C}}, H);
             state.m_bDiscardPhase = true;
             return state;
         }(),
         Move{{178, 150}, {184, 290}, 2}, Card::kSuitNone},
        {"no playable card gives no move",
         PlayersTurn({{9, S, false}, {10, C, false}}, H), std::nullopt, Card::kSuitNone},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TableState state = c.state;
        const std::optional<Move> move = board::DecideMove(state, kAnchor);
        ASSERT_EQ(move.has_value(), c.move.has_value());
        if (move) {
            EXPECT_EQ(move->m_ptMarker, c.move->m_ptMarker);
            EXPECT_EQ(move->m_ptClick, c.move->m_ptClick);
            EXPECT_EQ(move->m_nHandIndex, c.move->m_nHandIndex);
        }
        EXPECT_EQ(state.m_nChosenSuit, c.chosenSuit);
    }
}

TEST(MoveDecisionTest, TheGateSeesAPanelOrACardBackInThePlayersSlot)
{
    TableState state;
    state.Reset();
    EXPECT_FALSE(board::IsBiddingPanelUp(state));
    EXPECT_FALSE(board::IsPlayersTurn(state));
    state.m_south = MakeCard(Card::kRankBack, Card::kSuitHearts);
    EXPECT_TRUE(board::IsPlayersTurn(state));
    state.m_south = MakeCard(Card::kRankGreyed, Card::kSuitNone);
    EXPECT_FALSE(board::IsPlayersTurn(state));
    state.m_bNameTrumpPanel = true;
    EXPECT_TRUE(board::IsBiddingPanelUp(state));
    state.m_bNameTrumpPanel = false;
    state.m_bOrderUpPanel = true;
    EXPECT_TRUE(board::IsBiddingPanelUp(state));
}

class MoveListTest : public BoardTest {};

TEST_F(MoveListTest, TheSnapshotComparesMarkersAndClickPointsOnly)
{
    const Move card = HandCardMove(2, POINT{180, 286});
    Move sameHintOtherIndex = card;
    sameHintOtherIndex.m_nHandIndex = 4;
    Move otherMarker = card;
    otherMarker.m_ptMarker.x += 1;
    Move otherClick = card;
    otherClick.m_ptClick.y += 1;

    const struct {
        std::string name;
        std::vector<Move> snapshot;
        std::vector<Move> now;
        bool unchanged;
    } cases[] = {
        {"both empty", {}, {}, true},
        {"one move against none", {}, {card}, false},
        {"none against one move", {card}, {}, false},
        {"the same move", {card}, {card}, true},
        {"only the hand index differs", {card}, {sameHintOtherIndex}, true},
        {"the marker differs", {card}, {otherMarker}, false},
        {"the click point differs", {card}, {otherClick}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        board.m_moves = c.snapshot;
        board.SnapshotMoves();
        board.m_moves = c.now;
        EXPECT_EQ(board.MovesUnchanged(), c.unchanged);
    }
}

TEST_F(MoveListTest, ClearingEmptiesTheListButNotTheSnapshot)
{
    board.m_moves = {HandCardMove(0, POINT{176, 286})};
    board.SnapshotMoves();
    {
        const board::Board::Guard locked = board.LockBoard();  // the reader clears while it holds the lock
        board.ClearMoves();
    }
    EXPECT_TRUE(board.m_moves.empty());
    EXPECT_EQ(board.m_movesSnapshot.size(), 1u);
    EXPECT_FALSE(board.MovesUnchanged());
}

}  // namespace
}  // namespace board_test
