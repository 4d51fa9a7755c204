/*
 * Pins down the card as a value: its construction, copying, setters, equality and ranking under a
 * trump suit. Cards with a face come from the text notation, slots without one from a helper that
 * sets the fields directly, and most rules are tables of cases named in the failure trace. The tag
 * is part of the card's identity in many comparisons, while the point and the two flags are not.
 * Trump is passed in with each question and never stored in the card.
 */
#include "cards/card.h"

#include "card_notation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The tag is set after MakeCard, so the given value replaces whatever tag the notation produced.
Card Tagged(std::string_view text, COLORREF tag)
{
    Card card = MakeCard(text);
    card.SetColor(tag);
    return card;
}

// SetColor has to come last, because SetRank writes the tag for the ranks unset and back. With the
// order reversed, Faceless(0, S, 5) would end up with RGB(173, 189, 221) instead of 5.
Card Faceless(int rank, int suit, COLORREF tag = 0)
{
    Card card;
    card.SetRank(rank);
    card.SetSuit(suit);
    card.SetColor(tag);
    return card;
}

TEST(CardTest, ConstructionZeroesEveryField)
{
    const Card card;
    EXPECT_EQ(card.m_crTag, 0u);
    EXPECT_EQ(card.m_nRank, 0);
    EXPECT_EQ(card.m_nSuit, 0);
    EXPECT_EQ(card.m_pt, (POINT{0, 0}));
    EXPECT_FALSE(card.m_bBright);
    EXPECT_FALSE(card.m_bHighlighted);
}

TEST(CardTest, CopyAndAssignmentCarryEveryField)
{
    Card source = Tagged("QD*", RGB(1, 2, 3));
    source.m_pt = POINT{40, 50};
    source.m_bHighlighted = true;

    const Card copied(source);
    Card assigned;
    assigned = source;
    // The cast gives both pointers one type: copied is const and assigned is not, and a braced
    // list of mixed pointer types cannot be deduced.
    for (const Card* card : {&copied, static_cast<const Card*>(&assigned)}) {
        EXPECT_EQ(card->m_crTag, RGB(1, 2, 3));
        EXPECT_EQ(card->m_nRank, Card::kRankQueen);
        EXPECT_EQ(card->m_nSuit, D);
        EXPECT_EQ(card->m_pt, (POINT{40, 50}));
        EXPECT_TRUE(card->m_bBright);
        EXPECT_TRUE(card->m_bHighlighted);
    }
}

TEST(CardTest, SetRankChangesTheTagOnlyForUnsetAndBack)
{
    struct Case {
        int rank;
        COLORREF expectedTag;
    };
    const COLORREF startTag = RGB(0, 255, 0);
    const std::vector<Case> cases = {
        {Card::kRankUnset, RGB(173, 189, 221)},
        {Card::kRankBack, RGB(0, 255, 0)},
        {Card::kRankNone, startTag},
        {Card::kRankAce, startTag},
        {Card::kRankGreyed, startTag},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        // The point and both flags start with non-default values, so a SetRank that cleared them
        // would show.
        Card card = Tagged("9S*", startTag);
        card.m_pt = POINT{7, 8};
        card.m_bHighlighted = true;
        card.SetRank(c.rank);
        EXPECT_EQ(card.m_nRank, c.rank);
        EXPECT_EQ(card.m_crTag, c.expectedTag);
        EXPECT_EQ(card.m_nSuit, S);
        EXPECT_EQ(card.m_pt, (POINT{7, 8}));
        EXPECT_TRUE(card.m_bBright);
        EXPECT_TRUE(card.m_bHighlighted);
    }
}

// Starts from RGB(9, 9, 9) so that the write itself is visible; in the test above, the start tag
// already equals the back tag.
TEST(CardTest, SetRankOneTurnsAnyTagIntoTheBackTag)
{
    Card card = Tagged("KH", RGB(9, 9, 9));
    card.SetRank(Card::kRankBack);
    // A COLORREF keeps red in its lowest byte and green in the next, so RGB(0, 255, 0) reads
    // 0x0000FF00.
    EXPECT_EQ(card.m_crTag, 0x0000FF00u);
    EXPECT_EQ(card.m_nSuit, H);
}

TEST(CardTest, SetSuitAndSetColorTouchOnlyTheirField)
{
    Card card = MakeCard("AC");
    card.SetSuit(D);
    card.SetColor(RGB(4, 5, 6));
    EXPECT_EQ(card.m_nSuit, D);
    EXPECT_EQ(card.m_crTag, RGB(4, 5, 6));
    EXPECT_EQ(card.m_nRank, Card::kRankAce);
}

TEST(CardTest, SisterSuitsAreTheOtherSuitOfTheSameColour)
{
    // The range includes 0, the suit of a fresh card, which is sister to no suit. A suit is not
    // its own sister either: of the 25 pairs, four are expected to be TRUE.
    for (int mine = 0; mine <= 4; ++mine) {
        for (int theirs = 0; theirs <= 4; ++theirs) {
            SCOPED_TRACE(std::to_string(mine) + " vs " + std::to_string(theirs));
            const bool expected = (mine == D && theirs == H) || (mine == H && theirs == D) ||
                                  (mine == S && theirs == C) || (mine == C && theirs == S);
            Card card;
            card.SetSuit(mine);
            EXPECT_EQ(card.IsSisterSuit(theirs), expected ? TRUE : FALSE);
        }
    }
}

// An unset card equals another unset card or a none card whatever their suits and tags, but two
// none cards must agree in both. Equality therefore does not chain: a none card of spades equals
// an unset card, which equals a none card of hearts, yet the two none cards differ. Do not infer
// one comparison from two others when slots without a face are involved.
TEST(CardTest, Equality)
{
    struct Case {
        const char* name;
        Card left;
        Card right;
        bool equal;
    };
    Card samePointsDiffer = MakeCard("QS*");
    samePointsDiffer.m_pt = POINT{99, 1};
    samePointsDiffer.m_bHighlighted = true;
    const std::vector<Case> cases = {
        {"two fresh cards", Card(), Card(), true},
        {"two unset cards, different suits and tags", Faceless(0, S, 5), Faceless(0, H, 6), true},
        {"none vs unset", Faceless(100, H, 1), Faceless(0, C, 2), true},
        {"unset vs none", Faceless(0, C, 2), Faceless(100, H, 1), true},
        {"none vs none, same suit and tag", Faceless(100, S), Faceless(100, S), true},
        {"none vs none, different suits", Faceless(100, S), Faceless(100, H), false},
        {"none vs none, different tags", Faceless(100, S, 1), Faceless(100, S, 2), false},
        {"same card", MakeCard("QS"), MakeCard("QS"), true},
        {"point and flags play no part", MakeCard("QS"), samePointsDiffer, true},
        {"different tags", Tagged("QS", 1), Tagged("QS", 2), false},
        {"different ranks", MakeCard("QS"), MakeCard("KS"), false},
        {"different suits", MakeCard("QS"), MakeCard("QC"), false},
        {"back vs unset", Faceless(1, S), Faceless(0, S), false},
        {"none vs back", Faceless(100, S), Faceless(1, S), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both operators are called, so that neither can drift from being the negation of the
        // other.
        EXPECT_EQ(c.left == c.right, c.equal);
        EXPECT_EQ(c.left != c.right, !c.equal);
    }
}

// Many pairs appear in both directions because a FALSE does not mean that the other card wins:
// under clubs, 9H and 9S beat each other in neither direction. Swapping the operands and negating
// the result would therefore be wrong for ties.
TEST(CardTest, Beats)
{
    struct Case {
        const char* mine;
        const char* other;
        int trump;
        BOOL beats;
    };
    const std::vector<Case> cases = {
        // The right bower tops everything, the left bower comes next.
        {"JH", "JD", H, TRUE},
        {"JD", "JH", H, FALSE},
        {"AH", "JH", H, FALSE},
        {"JD", "AH", H, TRUE},
        {"AH", "JD", H, FALSE},
        {"JC", "JS", S, FALSE},
        {"JS", "JC", S, TRUE},
        {"JC", "AS", S, TRUE},
        {"AD", "JC", S, FALSE},
        // A plain trump beats any plain card, and the higher trump wins between trumps.
        {"9H", "AS", H, TRUE},
        {"AS", "9H", H, FALSE},
        {"KH", "QH", H, TRUE},
        {"QH", "KH", H, FALSE},
        {"9H", "TH", H, FALSE},
        // Between plain cards the higher rank wins, whatever the suits: no suit-led rule.
        {"TH", "9S", C, TRUE},
        {"9S", "TH", C, FALSE},
        {"9H", "9S", C, FALSE},
        {"9S", "9H", C, FALSE},
        {"JS", "TS", H, TRUE},
        {"JS", "QD", H, FALSE},
        // Without trump a jack is a plain rank.
        {"KH", "QS", kNoTrump, TRUE},
        {"JH", "TH", kNoTrump, TRUE},
        {"TH", "JH", kNoTrump, FALSE},
        {"JD", "JH", kNoTrump, FALSE},
        {"QS", "KH", kNoTrump, FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mine) + " vs " + c.other + " trump " + std::to_string(c.trump));
        EXPECT_EQ(MakeCard(c.mine).Beats(MakeCard(c.other), c.trump), c.beats);
    }
}

TEST(CardTest, AnyCardBeatsASlotWithoutAFace)
{
    for (int rank : {Card::kRankUnset, Card::kRankBack, Card::kRankGreyed, Card::kRankNone, Card::kRankPlainYellow}) {
        for (int trump : {kNoTrump, D, H, S, C}) {
            SCOPED_TRACE(std::to_string(rank) + " trump " + std::to_string(trump));
            // The faceless card carries the trump suit, the nine is plain: still the nine wins.
            const int offSuit = trump == C ? D : C;
            // The club in the text is a starting value. The next line makes the nine a diamond
            // when clubs are trump and leaves it a club otherwise, so it is never a trump.
            Card nine = MakeCard("9C");
            nine.SetSuit(offSuit);
            EXPECT_TRUE(nine.Beats(Faceless(rank, trump), trump));
        }
    }
}

// A fresh card has suit 0 and ranks as a trump when no trump is named, so even a nine beats an
// ace. A card needs its suit set before its rank decides such a comparison.
TEST(CardTest, WithoutTrumpACardOfNoSuitCountsAsTrump)
{
    Card suitless;
    suitless.SetRank(Card::kRankNine);
    EXPECT_TRUE(suitless.Beats(MakeCard("AS"), kNoTrump));
    EXPECT_FALSE(MakeCard("AS").Beats(suitless, kNoTrump));
}

TEST(CardTest, BowerPredicates)
{
    struct Case {
        const char* card;
        int trump;
        bool right;
        bool left;
    };
    // A bower needs both the jack and the right colour: under hearts, QH is a trump but no bower,
    // and JS is a jack of the wrong colour. Without trump, no suit has a sister to supply a left
    // bower.
    const std::vector<Case> cases = {
        {"JH", H, true, false},  {"JD", H, false, true}, {"JS", H, false, false},
        {"QH", H, false, false}, {"JC", S, false, true}, {"JC", kNoTrump, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.card) + " trump " + std::to_string(c.trump));
        EXPECT_EQ(MakeCard(c.card).IsRightBower(c.trump), c.right);
        EXPECT_EQ(MakeCard(c.card).IsLeftBower(c.trump), c.left);
    }
}

}  // namespace
