/*
 * Pins down the computer player's choices with fixed hands: what a hand is worth under a trump
 * suit, how much the up card helps, which suit to name, what to discard and what to play. The
 * bidding tests build on the hand value, so a new weight there can shift the ordering and naming
 * results too. Discards and plays come back as an index into the given hand, so the order of cards
 * in each table row matters.
 */
#include "site/engine/computer_player.h"

#include "stacked_deck.h"

#include <gtest/gtest.h>

namespace site {
namespace {

using namespace test;  // Card, kJ, kQ, kK, kA

const std::vector<CardFace> kStrongHearts = {Card(kJ, kHearts), Card(kJ, kDiamonds), Card(kA, kHearts),
                                             Card(kK, kHearts), Card(kA, kSpades)};
const std::vector<CardFace> kWeak = {Card(9, kSpades), Card(10, kSpades), Card(kQ, kClubs), Card(9, kDiamonds),
                                     Card(10, kHearts)};

TEST(ComputerPlayer, HandStrengthCountsBowersTrumpsOffAcesAndVoids)
{
    // Right bower 6, left bower 5, ace and king of trump 4 each, off ace 2 and two voids at 2 each
    // make 25. The jack of diamonds counts as a heart here, which is what leaves diamonds void.
    EXPECT_EQ(HandStrength(kStrongHearts, kHearts), 6 + 5 + 4 + 4 + 2 + 2 + 2) << "void in diamonds and clubs";
    EXPECT_EQ(HandStrength(kStrongHearts, kDiamonds), 6 + 5 + 2 + 2 + 2) << "both jacks swap roles; void in clubs";
    EXPECT_EQ(HandStrength(kWeak, kSpades), 3 + 3);
    const std::vector<CardFace> oneTrump = {Card(9, kSpades), Card(kA, kHearts), Card(kK, kHearts), Card(9, kHearts),
                                            Card(10, kHearts)};
    EXPECT_EQ(HandStrength(oneTrump, kSpades), 3 + 2) << "one trump cannot use its voids";
}

TEST(ComputerPlayer, OrderUpWeighsWhoGetsTheUpCard)
{
    const std::vector<CardFace> hand = {Card(kJ, kClubs), Card(10, kClubs), Card(kA, kHearts), Card(9, kDiamonds),
                                        Card(10, kDiamonds)};
    const CardFace up = Card(kA, kClubs);
    // 6 + 3 for the two clubs, 2 for the ace of hearts and 2 for the void in spades: 13.
    const int base = HandStrength(hand, kClubs);
    EXPECT_EQ(UpCardWorth(up), 3);
    EXPECT_EQ(UpCardWorth(Card(kJ, kClubs)), 4);
    EXPECT_EQ(UpCardWorth(Card(9, kClubs)), 2);
    EXPECT_EQ(OrderUpStrength(hand, up, UpCardHolder::kPartner), base + 3);
    EXPECT_EQ(OrderUpStrength(hand, up, UpCardHolder::kOpponent), base - 3);
    // The trump ace adds 4. One diamond stays behind after the discard, so no new void is gained
    // and 13 becomes 17.
    EXPECT_EQ(OrderUpStrength(hand, up, UpCardHolder::kBidder), base + 4) << "the ace joins, a low diamond goes";
}

TEST(ComputerPlayer, NamesItsBestSuitWhenStrongOrStuck)
{
    // Diamonds with the right bower and a nine: worth 11, one short of naming, unless it is "next".
    const std::vector<CardFace> nextDiamonds = {Card(kJ, kDiamonds), Card(9, kDiamonds), Card(kA, kClubs),
                                                Card(10, kSpades), Card(9, kHearts)};
    struct Case {
        const char* what;
        // A reference, so each hand must be a named object that outlives the table.
        const std::vector<CardFace>& hand;
        int turnedDown;
        bool leftOfDealer;
        bool mustName;
        int suit;
    };
    // The weak hand's best suit is spades at 6, far below the 12 needed to name, so it is chosen
    // only when passing is not allowed. "Next" is the other suit of the turned-down card's colour:
    // hearts down makes it diamonds, clubs down makes it spades, so diamonds gets no help in the
    // last row.
    const Case cases[] = {
        {"strong hearts", kStrongHearts, kClubs, false, false, kHearts},
        {"hearts turned down: diamonds is next best", kStrongHearts, kHearts, false, false, kDiamonds},
        {"weak hand passes", kWeak, kClubs, false, false, kNoSuit},
        {"stuck dealer names anyway", kWeak, kClubs, false, true, kSpades},
        {"left of the dealer, next is worth naming", nextDiamonds, kHearts, true, false, kDiamonds},
        {"elsewhere the same hand passes", nextDiamonds, kHearts, false, false, kNoSuit},
        {"next only counts for the turned-down colour", nextDiamonds, kClubs, true, false, kNoSuit},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChooseSuitToName(c.hand, c.turnedDown, c.leftOfDealer, c.mustName), c.suit) << c.what;
    }
}

TEST(ComputerPlayer, DiscardsTheLowestCardOutsideTrumpKeepingAces)
{
    struct Case {
        const char* what;
        std::vector<CardFace> hand;
        int trump;
        int discard;
    };
    // clang-format off
    const Case cases[] = {
        {"lowest off card", {Card(kA, kSpades), Card(kQ, kClubs), Card(9, kHearts), Card(10, kHearts), Card(kJ, kSpades), Card(kK, kDiamonds)}, kHearts, 4},
        {"left bower is kept as trump", {Card(kJ, kDiamonds), Card(kQ, kHearts), Card(kK, kHearts), Card(kA, kHearts), Card(kA, kClubs), Card(10, kSpades)}, kHearts, 5},
        {"equal ranks: the shorter suit goes", {Card(9, kSpades), Card(10, kSpades), Card(9, kClubs), Card(kA, kHearts), Card(kK, kHearts), Card(kQ, kHearts)}, kHearts, 2},
        {"only trumps and aces: an ace goes, the trumps stay", {Card(kA, kSpades), Card(kA, kClubs), Card(9, kHearts), Card(kJ, kHearts), Card(kQ, kHearts), Card(kK, kHearts)}, kHearts, 0},
        {"all trumps: the lowest trump goes", {Card(kJ, kDiamonds), Card(9, kHearts), Card(10, kHearts), Card(kJ, kHearts), Card(kA, kHearts), Card(kK, kHearts)}, kHearts, 1},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Trump is settled before rank, so under hearts the jack of diamonds stays and the off ten
        // goes. When the nines of spades and clubs tie, the lone club goes, since that leaves a
        // void.
        EXPECT_EQ(ChooseDiscard(c.hand, c.trump), c.discard) << c.what;
    }
}

TEST(ComputerPlayer, PlaysSensibly)
{
    const std::vector<CardFace> hand = {Card(kA, kSpades), Card(9, kSpades), Card(kJ, kHearts), Card(9, kHearts),
                                        Card(kK, kClubs)};
    struct Case {
        const char* what;
        std::vector<PlayedCard> trick;
        bool ownSideMade;
        int play;
    };
    // clang-format off
    const Case cases[] = {
        {"leads an off ace", {}, true, 0},
        {"follows with the cheapest winner", {{kWest, Card(kK, kSpades)}}, false, 0},
        {"partner winning: the lowest card", {{kNorth, Card(kQ, kSpades)}, {kEast, Card(10, kSpades)}}, false, 1},
        {"the left bower took it: the lowest card", {{kWest, Card(kQ, kSpades)}, {kNorth, Card(9, kDiamonds)}, {kEast, Card(kJ, kDiamonds)}}, false, 1},
        {"void: trumps with the lowest trump", {{kWest, Card(kA, kDiamonds)}}, false, 3},
        {"void and partner winning: throws off", {{kNorth, Card(kA, kDiamonds)}, {kEast, Card(9, kDiamonds)}}, false, 1},
        {"overtrumps with the right bower", {{kWest, Card(kA, kDiamonds)}, {kNorth, Card(9, kDiamonds)}, {kEast, Card(10, kHearts)}}, false, 2},
    };
    // clang-format on
    for (const Case& c : cases) {
        // South's partner is north. Against a led king of spades only the ace wins, but once the
        // jack of diamonds has trumped the trick the ace would be wasted, so the nine goes.
        // Against the ten of hearts the nine of trump falls short, so the right bower is needed.
        EXPECT_EQ(ChoosePlay(hand, kSouth, c.trick, kHearts, c.ownSideMade), c.play) << c.what;
    }
    const std::vector<CardFace> noAces = {Card(9, kSpades), Card(kJ, kHearts), Card(9, kHearts), Card(kK, kClubs)};
    EXPECT_EQ(ChoosePlay(noAces, kSouth, {}, kHearts, true), 1) << "makers lead their highest trump";
    EXPECT_EQ(ChoosePlay(noAces, kSouth, {}, kHearts, false), 0) << "defenders lead low";
}

}  // namespace
}  // namespace site
