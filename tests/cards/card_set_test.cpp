/*
 * Checks that a hand holds its own copies of the cards, keeps them in order and guards its index.
 * Hands are built from text through MakeHand and MakeCard, then read back by size, index and
 * range-for.
 */
#include "cards/card_set.h"

#include "card_notation.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(CardSetTest, StartsEmpty) { EXPECT_EQ(CardSet().GetSize(), 0); }

TEST(CardSetTest, AddAppendsACopyAndReturnsItsIndex)
{
    CardSet hand;
    Card card = MakeCard("9S");
    EXPECT_EQ(hand.Add(card), 0);
    // The stored card must stay a spade although the local one turns to hearts after Add.
    card.SetSuit(Card::kSuitHearts);
    EXPECT_EQ(hand[0].m_nSuit, Card::kSuitSpades);

    for (const char* text : {"TS", "JS", "QS"}) {
        hand.Add(MakeCard(text));
    }
    // The nine and the loop's three cards hold indexes 0 to 3, so the king lands at 4.
    EXPECT_EQ(hand.Add(MakeCard("KS")), 4);
    EXPECT_EQ(hand.GetSize(), 5);
    EXPECT_EQ(hand[4].m_nRank, Card::kRankKing);
}

TEST(CardSetTest, RemoveAllEmptiesTheSet)
{
    CardSet hand = MakeHand("9S TS JS");
    hand.RemoveAll();
    EXPECT_EQ(hand.GetSize(), 0);
}

TEST(CardSetTest, AssignmentReplacesTheContentInOrder)
{
    CardSet target = MakeHand("AC AD");
    const CardSet source = MakeHand("9S* TH JD");
    target = source;
    ASSERT_EQ(target.GetSize(), 3);
    EXPECT_EQ(target[0], MakeCard("9S"));
    EXPECT_TRUE(target[0].m_bBright);
    EXPECT_EQ(target[1], MakeCard("TH"));
    EXPECT_EQ(target[2], MakeCard("JD"));

    // Shared storage would turn the source's nine into an ace as well.
    target[0].SetRank(Card::kRankAce);
    EXPECT_EQ(source[0].m_nRank, Card::kRankNine);
}

TEST(CardSetTest, AssigningAnEmptySetEmptiesTheTarget)
{
    CardSet target = MakeHand("AC AD");
    target = CardSet();
    EXPECT_EQ(target.GetSize(), 0);
}

TEST(CardSetTest, IndexOutsideTheSetThrows)
{
    CardSet hand = MakeHand("AC AD");
    const CardSet& view = hand;
    // With two cards, 2 is the first index past the end.
    for (int index : {-1, 2, 100}) {
        SCOPED_TRACE(index);
        EXPECT_THROW(hand[index], std::out_of_range);
        EXPECT_THROW(view[index], std::out_of_range);
    }
    EXPECT_THROW(CardSet()[0], std::out_of_range);
}

TEST(CardSetTest, IteratesInHandOrder)
{
    const CardSet hand = MakeHand("9S TH JD");
    int index = 0;
    for (const Card& card : hand) {
        EXPECT_EQ(card, hand[index++]);
    }
    // Without this, a loop that visited no card would pass.
    EXPECT_EQ(index, 3);
}

}  // namespace
