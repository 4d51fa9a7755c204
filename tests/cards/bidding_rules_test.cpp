/*
 * Checks the bidding decisions on hand-built table states, with no screen reading involved: the
 * counts taken from a hand, whether to order up the turned-up card, and which trump or pass to
 * choose on the second panel. FirstRound puts the up card in the south slot, and SecondRound sets
 * the offered buttons with their points. The larger tests run a table of cases and name the
 * failing one through SCOPED_TRACE.
 */
#include "cards/bidding_rules.h"

#include "card_notation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using rules::ChooseTrumpToName;
using rules::CountTrumpStrength;
using rules::ShouldOrderUp;

// A pass is a choice too, marked by the suit code for none; it differs from an empty result, which
// means there is nothing to click.
constexpr int kPass = Card::kSuitNone;

TableState FirstRound(const char* upCard, const char* hand)
{
    TableState state;
    state.m_bOrderUpPanel = true;
    state.m_south = MakeCard(upCard);
    state.m_hand = MakeHand(hand);
    return state;
}

TEST(BiddingRulesTest, HandStatistics)
{
    struct Case {
        const char* upCard;
        const char* hand;
        // Hand cards printed in the up card's suit. Neither the up card nor the left bower counts:
        // JS JC AS KH KD under 9S gives 2.
        int upSuit;
        int aces;
        int kings;
        BOOL right;
        BOOL left;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"9S", "JS JC AS KH KD", 2, 1, 2, TRUE, TRUE},
        {"9S", "JC TS QS KS AD", 3, 1, 1, FALSE, TRUE},
        {"QH", "JH AH KH 9S TC", 3, 1, 1, TRUE, FALSE},
        {"9D", "AS AC AH TD QD", 2, 3, 0, FALSE, FALSE},
        {"TC", "JD JH 9S 9H 9D", 0, 0, 0, FALSE, FALSE},
        {"TC", "", 0, 0, 0, FALSE, FALSE},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.upCard) + ": " + c.hand);
        const TableState state = FirstRound(c.upCard, c.hand);
        EXPECT_EQ(rules::CountUpSuit(state), c.upSuit);
        EXPECT_EQ(rules::CountAces(state), c.aces);
        EXPECT_EQ(rules::CountKings(state), c.kings);
        EXPECT_EQ(rules::HasRightBower(state), c.right);
        EXPECT_EQ(rules::HasLeftBower(state), c.left);
    }
}

TEST(BiddingRulesTest, TheUpSuitIsTheSouthSlotsLastFaceSuit)
{
    TableState state = FirstRound("KH", "JH JD 9H TH");
    state.Reset();
    state.m_hand = MakeHand("JH JD 9H TH");
    // With the face gone, only the suit left from KH can tell the up suit. JH, 9H and TH then
    // count as 3, and JD is the left bower.
    state.m_south.SetRank(Card::kRankBack);
    EXPECT_EQ(rules::CountUpSuit(state), 3);
    EXPECT_TRUE(rules::HasRightBower(state));
    EXPECT_TRUE(rules::HasLeftBower(state));
}

// For JH JD 9H AS TH, hearts has strength 3: JH, JD as the left bower and TH, but not the nine.
// Diamonds gets 2, from the same two jacks with their roles swapped.
TEST(BiddingRulesTest, TrumpStrengthCountsBowersAndTheSuitAboveTheNine)
{
    struct Case {
        const char* hand;
        int suit;
        int strength;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"JH JD 9H AS TH", H, 3},
        {"JH JD 9H AS TH", D, 2},
        {"JH JD 9H AS TH", S, 1},
        {"JH JD 9H AS TH", C, 0},
        {"9C TC QC KC AC", C, 4},
        {"", S, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hand) + " suit " + std::to_string(c.suit));
        TableState state;
        state.m_hand = MakeHand(c.hand);
        EXPECT_EQ(CountTrumpStrength(state, c.suit), c.strength);
    }
}

TEST(BiddingRulesTest, ShouldOrderUp)
{
    struct Case {
        const char* why;
        const char* upCard;
        const char* hand;
        BOOL orderUp;
    };
    // JH QH 9H is enough against a turned-up ten but not against a king. Beside three aces, TD
    // beats a turned-up 9D, while 9D and TD both lose to KD. The three aces are an exact count:
    // with four, the hand is refused even though AD beats KD.
    const std::vector<Case> cases = {
        {"four of the up suit", "AS", "9S TS QS KS AH", TRUE},
        {"five of the up suit and nothing else", "AS", "9S TS QS KS JS", TRUE},
        {"the left bower is no up-suit card", "AS", "JC TS QS KS 9D", FALSE},
        {"three and a low up card (nine)", "9H", "JH QH AH 9S TC", TRUE},
        {"three and a low up card (ten)", "TH", "JH QH 9H 9S TC", TRUE},
        {"three and a high up card alone", "KH", "JH QH 9H 9S TC", FALSE},
        {"three aces, two trumps, one beats the up card", "9D", "AS AC AH TD QD", TRUE},
        {"three aces, two trumps, neither beats the up card", "KD", "9D TD AS AC AH", FALSE},
        {"three aces but only one trump", "9D", "AS AC AH TD QS", FALSE},
        {"four aces, two trumps, one beats the up card: not three aces", "KD", "AD AS AC AH 9D", FALSE},
        {"two aces and both bowers", "9S", "JS JC AH AD 9H", TRUE},
        {"both bowers and one ace", "9S", "JS JC AH 9D 9H", TRUE},
        {"both bowers and two kings", "9S", "JS JC KH KD 9H", TRUE},
        {"both bowers and one king", "KS", "JS JC KH 9H QD", TRUE},
        {"both bowers, no ace or king", "KS", "JS JC 9H TH QD", FALSE},
        {"right bower, ace and king without the left", "KS", "JS AH KD 9H QD", FALSE},
        {"three with ace and right bower above the king", "QH", "AH JH KH 9S TC", TRUE},
        {"three with an ace of another suit", "QH", "JH 9H TH AS 9C", TRUE},
        {"three with the sister suit's ace", "QH", "9H TH KH AD 9C", TRUE},
        {"three, only the right bower above the king, the left not counted", "QH", "JD JH 9H TH 9C", FALSE},
        {"three with the up suit's ace only", "QH", "AH 9H TH 9S 9C", FALSE},
        {"weak hand", "AC", "9D TD 9H QS KS", FALSE},
        {"empty hand", "9H", "", FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(ShouldOrderUp(FirstRound(c.upCard, c.hand)), c.orderUp);
    }
}

TEST(BiddingRulesTest, AFacelessUpCardIsBeatenByAnyTrump)
{
    // Against the king of diamonds itself neither diamond would do.
    TableState state = FirstRound("KD", "9D TD AS AC AH");
    ASSERT_FALSE(ShouldOrderUp(state));
    // Only the rank goes; the suit stays diamonds, so 9D and TD still count as two trumps beside
    // the three aces and no longer have a king to beat.
    state.m_south.SetRank(Card::kRankNone);
    EXPECT_TRUE(ShouldOrderUp(state));
}

// The five points differ in both coordinates, so a click point taken from the wrong button cannot
// match.
constexpr POINT kPassPoint{10, 1};
constexpr POINT kSpadesPoint{20, 2};
constexpr POINT kClubsPoint{30, 3};
constexpr POINT kHeartsPoint{40, 4};
constexpr POINT kDiamondsPoint{50, 5};

// `offered` lists the suit buttons on the panel ("SCDH"), `pass` whether pass is offered.
TableState SecondRound(const char* hand, const std::string& offered, bool pass)
{
    TableState state;
    state.m_bNameTrumpPanel = true;
    state.m_hand = MakeHand(hand);
    state.m_bPassPresent = pass;
    // The order of the letters carries no meaning: "HS" and "SH" set the same flags. The case with
    // "HS" that expects spades therefore tests the order inside the rule.
    state.m_bSpadesPresent = offered.find('S') != std::string::npos;
    state.m_bClubsPresent = offered.find('C') != std::string::npos;
    state.m_bDiamondsPresent = offered.find('D') != std::string::npos;
    state.m_bHeartsPresent = offered.find('H') != std::string::npos;
    // All points are set, even for buttons that are not offered, so only the flags tell what may
    // be clicked.
    state.m_ptPass = kPassPoint;
    state.m_ptSpades = kSpadesPoint;
    state.m_ptClubs = kClubsPoint;
    state.m_ptHearts = kHeartsPoint;
    state.m_ptDiamonds = kDiamondsPoint;
    return state;
}

POINT ButtonOf(int suit)
{
    switch (suit) {
    case S: return kSpadesPoint;
    case C: return kClubsPoint;
    case H: return kHeartsPoint;
    case D: return kDiamondsPoint;
    default: return kPassPoint;
    }
}

TEST(BiddingRulesTest, ChooseTrumpToName)
{
    struct Case {
        const char* why;
        const char* hand;
        const char* offered;
        bool pass;
        int chosen;
    };
    // The cases give the order of choice: an offered suit of strength 3 or more, then pass, then
    // an offered suit of strength 2, then the first offered suit. AS AC KC KD QD has 2 in clubs
    // and 2 in diamonds, so it passes if it can and names clubs if it cannot.
    const std::vector<Case> cases = {
        {"a strong suit beats passing", "JS JC AS 9H 9D", "SCDH", true, S},
        {"strong suits in the order spades first", "AD KD QD AS KS QS", "SCDH", true, S},
        {"strong suits in the order diamonds before hearts", "AD KD QD AH KH QH", "CDH", true, D},
        {"a strong suit that is not offered is ignored", "JH JD AH AC KC", "SC", true, kPass},
        {"pass comes before a fair suit", "AS AC KC KD QD", "SCDH", true, kPass},
        {"without pass the first fair suit", "AS AC KC KD QD", "SCDH", false, C},
        {"without pass a strong unoffered suit does not count", "JS JC AS KS 9D", "CD", false, C},
        {"without pass and all weak, the first offered suit", "9S 9C 9D 9H TS", "CDH", false, C},
        {"diamonds are tried before hearts", "9S 9C 9D 9H TS", "HD", false, D},
        {"spades are tried before hearts", "9S 9C 9D 9H TC", "HS", false, S},
        {"empty hand passes when it can", "", "SCDH", true, kPass},
        {"empty hand names the first offered suit", "", "H", false, H},
        {"pass alone", "JS JC AS KS QS", "", true, kPass},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const auto choice = ChooseTrumpToName(SecondRound(c.hand, c.offered, c.pass));
        ASSERT_TRUE(choice.has_value());
        EXPECT_EQ(choice->m_nSuit, c.chosen);
        EXPECT_EQ(choice->m_ptButton, ButtonOf(c.chosen));
    }
}

TEST(BiddingRulesTest, APanelWithoutButtonsGivesNothingToClick)
{
    // Spades has strength 5 here, but with no suit and no pass offered the result is empty.
    EXPECT_FALSE(ChooseTrumpToName(SecondRound("JS JC AS KS QS", "", false)).has_value());
}

}  // namespace
