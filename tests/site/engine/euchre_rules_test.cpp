/*
 * Calls the euchre rule functions directly on hand-built cards and compares their results with
 * literal values. Most tests walk a table of cases, so a new situation is usually one more row.
 * Plays and trick winners come back as positions in the hand or trick, not as cards, which makes
 * the order of the cards in a row part of the expectation. The tests share no state and can run in
 * any order.
 */
#include "site/engine/euchre_rules.h"

#include "stacked_deck.h"

#include <gtest/gtest.h>

namespace site {
namespace {

using namespace test;  // Card, kJ, kQ, kK, kA

TEST(EuchreRules, DeckHoldsNineToAceOfEachSuitOnce)
{
    const std::vector<CardFace> deck = NewDeck();
    // Six ranks in four suits make 24. The size together with a count of one for each card leaves
    // no room for a stray card, such as an eight.
    ASSERT_EQ(deck.size(), 24u);
    for (int suit = kDiamonds; suit <= kClubs; ++suit) {
        for (int rank = 9; rank <= kA; ++rank) {
            EXPECT_EQ(std::count(deck.begin(), deck.end(), Card(rank, suit)), 1) << rank << "/" << suit;
        }
    }
}

TEST(EuchreRules, BowersAndEffectiveSuit)
{
    struct Case {
        CardFace card;
        int trump;
        bool right;
        bool left;
        int effectiveSuit;
    };
    // The left bower is the jack of the other suit in trump's colour, and its effective suit is
    // trump. With hearts as trump the jack of diamonds therefore counts as a heart, while its
    // printed suit stays diamonds. The four left-bower rows cover each suit as trump once.
    const Case cases[] = {
        {Card(kJ, kHearts), kHearts, true, false, kHearts},
        {Card(kJ, kDiamonds), kHearts, false, true, kHearts},
        {Card(kJ, kHearts), kDiamonds, false, true, kDiamonds},
        {Card(kJ, kClubs), kSpades, false, true, kSpades},
        {Card(kJ, kSpades), kClubs, false, true, kClubs},
        {Card(kJ, kSpades), kHearts, false, false, kSpades},  // other colour: an ordinary jack
        {Card(kA, kDiamonds), kHearts, false, false, kDiamonds},
        {Card(kJ, kDiamonds), kNoSuit, false, false, kDiamonds},  // no trump yet
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.card.rank << "/" << c.card.suit << " trump " << c.trump);
        EXPECT_EQ(IsRightBower(c.card, c.trump), c.right);
        EXPECT_EQ(IsLeftBower(c.card, c.trump), c.left);
        EXPECT_EQ(EffectiveSuit(c.card, c.trump), c.effectiveSuit);
    }
}

TEST(EuchreRules, LegalPlaysFollowTheLedSuitWithTheLeftBowerAsTrump)
{
    // The expected plays below are indices into this hand: 0 jack of diamonds, 1 nine of hearts, 2
    // ace of spades, 3 ten of diamonds, 4 queen of clubs.
    const std::vector<CardFace> hand = {Card(kJ, kDiamonds), Card(9, kHearts), Card(kA, kSpades), Card(10, kDiamonds),
                                        Card(kQ, kClubs)};
    struct Case {
        const char* what;
        int led;
        int trump;
        std::vector<int> legal;
    };
    // Index 0 changes sides with trump. With hearts as trump it joins the nine when hearts are
    // led, giving {0, 1}, and leaves just the ten, {3}, when diamonds are led. The vectors are
    // compared element by element, so indices must come back in ascending order.
    const Case cases[] = {
        {"leading: any card", kNoSuit, kHearts, {0, 1, 2, 3, 4}},
        {"trump led: the left bower follows", kHearts, kHearts, {0, 1}},
        {"diamonds led, hearts trump: the jack of diamonds is no diamond", kDiamonds, kHearts, {3}},
        {"diamonds trump: the jack is a plain diamond", kDiamonds, kDiamonds, {0, 3}},
        {"spades led", kSpades, kHearts, {2}},
        {"clubs led with spades trump", kClubs, kSpades, {4}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LegalPlays(hand, c.led, c.trump), c.legal) << c.what;
    }
    EXPECT_EQ(LegalPlays({Card(9, kSpades), Card(kA, kClubs)}, kHearts, kDiamonds), (std::vector<int>{0, 1}))
        << "void in the led suit: any card";
    EXPECT_EQ(LegalPlays({Card(kJ, kHearts), Card(kA, kClubs)}, kHearts, kDiamonds), (std::vector<int>{0, 1}))
        << "the jack of hearts is the left bower, a trump: the hand is void in hearts";
    EXPECT_EQ(LegalPlays({Card(kJ, kHearts), Card(kA, kClubs)}, kDiamonds, kDiamonds), (std::vector<int>{0}))
        << "trump led: the left bower must follow";
}

TEST(EuchreRules, TrickWinners)
{
    struct Case {
        const char* what;
        std::vector<CardFace> cards;  // in play order, the first led
        int trump;
        // Index into cards, not a seat: who took the trick depends on who led it.
        int winner;
    };
    // clang-format off
    const Case cases[] = {
        {"highest of the led suit", {Card(10, kSpades), Card(kK, kSpades), Card(kA, kHearts), Card(9, kSpades)}, kClubs, 1},
        {"off-suit aces lose to the led nine", {Card(9, kSpades), Card(kA, kDiamonds), Card(kA, kClubs)}, kHearts, 0},
        {"any trump beats the led suit", {Card(kA, kSpades), Card(9, kClubs), Card(kK, kSpades), Card(kQ, kSpades)}, kClubs, 1},
        {"right bower beats the left", {Card(kA, kHearts), Card(kJ, kDiamonds), Card(kJ, kHearts), Card(kK, kHearts)}, kHearts, 2},
        {"left bower beats the trump ace", {Card(kA, kSpades), Card(kJ, kClubs), Card(kK, kSpades), Card(9, kSpades)}, kSpades, 1},
        {"left bower led counts as trump", {Card(kJ, kDiamonds), Card(kA, kDiamonds), Card(kA, kHearts), Card(9, kClubs)}, kHearts, 0},
        {"jack of the other colour is plain", {Card(kQ, kSpades), Card(kJ, kHearts), Card(kK, kSpades), Card(9, kSpades)}, kClubs, 2},
        {"three cards (one plays alone)", {Card(10, kDiamonds), Card(kQ, kDiamonds), Card(9, kClubs)}, kClubs, 2},
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_EQ(TrickWinner(c.cards, c.trump), c.winner) << c.what;
    }
}

TEST(EuchreRules, DealScores)
{
    struct Case {
        int makerTricks;
        bool alone;
        DealPoints points;
    };
    // Points are written as makers first, then defenders. Fewer than three tricks gives the
    // defenders 2, alone or not. Playing alone pays extra just for all five tricks, 4 instead of
    // 2; three or four tricks alone still earn 1.
    const Case cases[] = {
        {0, false, {0, 2}}, {2, false, {0, 2}}, {2, true, {0, 2}},  {3, false, {1, 0}}, {4, false, {1, 0}},
        {3, true, {1, 0}},  {4, true, {1, 0}},  {5, false, {2, 0}}, {5, true, {4, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScoreDeal(c.makerTricks, c.alone), c.points) << c.makerTricks << " tricks, alone " << c.alone;
    }
}

TEST(EuchreRules, SeatsGoClockwiseAndPartnersFaceEachOther)
{
    EXPECT_EQ(NextSeat(kSouth), kWest);
    EXPECT_EQ(NextSeat(kWest), kNorth);
    EXPECT_EQ(NextSeat(kNorth), kEast);
    EXPECT_EQ(NextSeat(kEast), kSouth);
    EXPECT_EQ(PartnerOf(kSouth), kNorth);
    EXPECT_EQ(PartnerOf(kEast), kWest);
    // Teams are compared with each other and not with fixed numbers, so the numbering of the teams
    // can change without breaking this.
    EXPECT_EQ(TeamOf(kSouth), TeamOf(kNorth));
    EXPECT_NE(TeamOf(kSouth), TeamOf(kEast));
    EXPECT_EQ(TeamOf(kEast), TeamOf(kWest));
}

}  // namespace
}  // namespace site
