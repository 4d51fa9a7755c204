/*
 * Pins the seeded generator and the shuffle that uses it, on which repeatable games depend. Exact
 * values guard the sequence and two shuffled decks, while the other tests check ranges, chances
 * and that no card is lost. Seeds are fixed throughout, so even the statistical checks give the
 * same result in each run.
 */
#include "site/engine/prng.h"

#include "site/engine/euchre_rules.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace site {
namespace {

TEST(SplitMix64, MatchesThePublishedSequence)
{
    SplitMix64 zero(0);
    EXPECT_EQ(zero.Next(), 0xE220A8397B1DCDAFULL);
    EXPECT_EQ(zero.Next(), 0x6E789E6AA1B965F4ULL);
    EXPECT_EQ(zero.Next(), 0x06C45D188009454FULL);
}

TEST(SplitMix64, BelowStaysInRangeAndReachesEveryValue)
{
    SplitMix64 random(7);
    std::vector<int> seen(6, 0);
    // About 100 hits per value are expected from 600 draws.
    for (int i = 0; i < 600; ++i) {
        const std::uint64_t value = random.Below(6);
        ASSERT_LT(value, 6u);
        ++seen[value];
    }
    for (int count : seen) EXPECT_GT(count, 0);
    EXPECT_EQ(random.Below(1), 0u);
}

TEST(SplitMix64, ChanceAtItsEnds)
{
    SplitMix64 random(3);
    for (int i = 0; i < 100; ++i) {
        // Chance takes a numerator and a denominator: 0 of 1000 must never succeed, 1000 of 1000
        // must each time.
        EXPECT_FALSE(random.Chance(0, 1000));
        EXPECT_TRUE(random.Chance(1000, 1000));
    }
}

// Pinned: a change here changes every seeded game of the practice table.
TEST(Shuffle, PinnedDecksForSeedsOneAndTwentyFour)
{
    struct Case {
        std::uint64_t seed;
        std::vector<CardFace> firstSix;
    };
    const Case cases[] = {
        {1, {{10, kHearts}, {11, kClubs}, {12, kClubs}, {9, kSpades}, {14, kClubs}, {13, kClubs}}},
        {24, {{11, kSpades}, {9, kHearts}, {12, kDiamonds}, {10, kSpades}, {14, kHearts}, {14, kClubs}}},
    };
    for (const Case& c : cases) {
        SplitMix64 random(c.seed);
        std::vector<CardFace> deck = NewDeck();
        Shuffle(deck, random);
        std::vector<CardFace> firstSix(deck.begin(), deck.begin() + 6);
        EXPECT_EQ(firstSix, c.firstSix) << "seed " << c.seed;
    }
}

TEST(Shuffle, KeepsEveryCard)
{
    SplitMix64 random(99);
    std::vector<CardFace> deck = NewDeck();
    Shuffle(deck, random);
    std::vector<CardFace> sorted = deck;
    // Sorting by suit and then rank rebuilds the order in which NewDeck lists its cards, so a
    // direct comparison finds lost or doubled cards.
    std::sort(sorted.begin(), sorted.end(), [](const CardFace& a, const CardFace& b) {
        return a.suit != b.suit ? a.suit < b.suit : a.rank < b.rank;
    });
    EXPECT_EQ(sorted, NewDeck());
    EXPECT_NE(deck, NewDeck());
}

}  // namespace
}  // namespace site
