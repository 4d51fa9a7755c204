/*
 * Drives a euchre deal through its phases: a first bidding round on the up card, a second on the
 * other suits, the dealer's discard, the tricks and the end. A call that does not fit the phase or
 * the rules returns false and changes nothing, so tests make refused calls between legal ones and
 * then carry on. SampleDeal fixes the cards, and the cards and turns named in the tests depend on
 * that layout. A complete trick stays on the table until GatherTrick clears it for the winner's
 * lead.
 */
#include "site/engine/euchre_deal.h"

#include "site/engine/computer_player.h"
#include "stacked_deck.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace site {
namespace {

using namespace test;  // Card, kJ, kQ, kK, kA
using Phase = EuchreDeal::Phase;

// Gives the hand's size when the card is not held, so a result of 6 for a six-card hand means not
// found.
int IndexOf(const EuchreDeal& deal, Seat seat, const CardFace& card)
{
    const std::vector<CardFace>& hand = deal.Hand(seat);
    return static_cast<int>(std::find(hand.begin(), hand.end(), card) - hand.begin());
}

// Looks the card up in the hand of the seat to act, so the order of calls decides who plays it.
bool PlayCard(EuchreDeal& deal, const CardFace& card) { return deal.Play(IndexOf(deal, deal.ToAct(), card)); }

// ASSERT_TRUE returns from the function it stands in, so this has to be void, and a refused pass
// ends the helper but not the calling test.
void PassAll(EuchreDeal& deal, int passes)
{
    for (int i = 0; i < passes; ++i) ASSERT_TRUE(deal.Pass());
}

TEST(EuchreDeal, DealsFiveEachFromLeftOfTheDealerAndShowsHandsSorted)
{
    const EuchreDeal deal = SampleDeal(kEast);
    EXPECT_EQ(deal.CurrentPhase(), Phase::kFirstRound);
    EXPECT_EQ(deal.ToAct(), kSouth);
    EXPECT_EQ(deal.UpCard(), Card(kQ, kHearts));
    // Spades, hearts, clubs, diamonds; nine to ace within a suit.
    EXPECT_EQ(deal.Hand(kSouth), (std::vector<CardFace>{Card(kA, kSpades), Card(kJ, kHearts), Card(kK, kHearts),
                                                        Card(kA, kHearts), Card(kJ, kDiamonds)}));
    for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(deal.Hand(static_cast<Seat>(seat)).size(), 5u);
}

TEST(EuchreDeal, OrderedUpCardGoesToTheDealerWhoDiscards)
{
    EuchreDeal deal = SampleDeal(kEast);
    ASSERT_TRUE(deal.OrderUp(false));
    EXPECT_EQ(deal.Trump(), kHearts);
    EXPECT_EQ(deal.Maker(), kSouth);
    EXPECT_EQ(deal.CurrentPhase(), Phase::kDealerDiscard);
    EXPECT_EQ(deal.ToAct(), kEast);
    ASSERT_EQ(deal.Hand(kEast).size(), 6u);
    EXPECT_EQ(deal.PlayableCards().size(), 6u) << "any card may be discarded";
    EXPECT_NE(IndexOf(deal, kEast, Card(kQ, kHearts)), 6);

    EXPECT_FALSE(deal.Play(0)) << "no play before the discard";
    // Six cards have indexes 0 to 5, so 6 is just past the end.
    EXPECT_FALSE(deal.Discard(6));
    ASSERT_TRUE(deal.Discard(IndexOf(deal, kEast, Card(kK, kSpades))));
    EXPECT_EQ(deal.Hand(kEast).size(), 5u);
    EXPECT_EQ(deal.CurrentPhase(), Phase::kPlaying);
    EXPECT_EQ(deal.ToAct(), kSouth) << "left of the dealer leads";
    EXPECT_EQ(deal.Calls(), (std::vector<BidCall>{BidCall{kSouth, 1, kHearts, false}}));
}

TEST(EuchreDeal, SecondRoundOffersTheOtherSuitsAndSticksTheDealer)
{
    EuchreDeal deal = SampleDeal(kEast);
    PassAll(deal, 4);
    ASSERT_EQ(deal.CurrentPhase(), Phase::kSecondRound);
    EXPECT_EQ(deal.ToAct(), kSouth);
    EXPECT_EQ(deal.NameableSuits(), (std::vector<int>{kDiamonds, kSpades, kClubs}));
    EXPECT_TRUE(deal.MayPass());
    EXPECT_FALSE(deal.NameTrump(kHearts, false)) << "the turned-down suit";

    PassAll(deal, 3);
    EXPECT_EQ(deal.ToAct(), kEast);
    EXPECT_FALSE(deal.MayPass()) << "the dealer is stuck";
    EXPECT_FALSE(deal.Pass());
    EXPECT_EQ(deal.CurrentPhase(), Phase::kSecondRound);
    ASSERT_TRUE(deal.NameTrump(kDiamonds, false));
    EXPECT_EQ(deal.Trump(), kDiamonds);
    EXPECT_EQ(deal.Maker(), kEast);
    EXPECT_EQ(deal.CurrentPhase(), Phase::kPlaying);
    EXPECT_EQ(deal.ToAct(), kSouth);
    EXPECT_EQ(deal.Hand(kEast).size(), 5u) << "no pick-up in the second round";

    // Rebuilds the expected log: four passes in round one, three in round two, then east's call,
    // eight entries in all.
    std::vector<BidCall> calls;
    for (int round = 1; round <= 2; ++round) {
        for (Seat seat : {kSouth, kWest, kNorth}) calls.push_back(BidCall{seat, round, kNoSuit, false});
        if (round == 1) calls.push_back(BidCall{kEast, 1, kNoSuit, false});
    }
    calls.push_back(BidCall{kEast, 2, kDiamonds, false});
    EXPECT_EQ(deal.Calls(), calls) << "every pass, the refused one left out, then the named suit";
}

TEST(EuchreDeal, ActionsOutOfTurnOrPhaseChangeNothing)
{
    EuchreDeal deal = SampleDeal(kEast);
    // Each of these calls belongs to a later phase; the last two checks show that none of them
    // moved the deal on.
    EXPECT_FALSE(deal.NameTrump(kSpades, false));
    EXPECT_FALSE(deal.Discard(0));
    EXPECT_FALSE(deal.Play(0));
    EXPECT_FALSE(deal.GatherTrick());
    EXPECT_EQ(deal.CurrentPhase(), Phase::kFirstRound);
    EXPECT_EQ(deal.ToAct(), kSouth);
}

TEST(EuchreDeal, PlayersMustFollowSuitAndTheWinnerLeadsNext)
{
    EuchreDeal deal = SampleDeal(kEast);
    ASSERT_TRUE(deal.OrderUp(false));
    // The king is east's only spade, so giving it up lets east trump the spade lead below.
    ASSERT_TRUE(deal.Discard(IndexOf(deal, kEast, Card(kK, kSpades))));

    ASSERT_TRUE(PlayCard(deal, Card(kA, kSpades)));
    EXPECT_FALSE(PlayCard(deal, Card(9, kClubs))) << "west holds spades";
    // Three of west's five cards are spades, and only those may answer south's ace.
    EXPECT_EQ(deal.PlayableCards().size(), 3u);
    ASSERT_TRUE(PlayCard(deal, Card(kQ, kSpades)));
    ASSERT_TRUE(PlayCard(deal, Card(9, kDiamonds))) << "north is void in spades";
    ASSERT_TRUE(PlayCard(deal, Card(9, kHearts))) << "east trumps in";
    EXPECT_EQ(deal.CurrentPhase(), Phase::kTrickComplete);
    // The nine of hearts is trump and beats the ace of spades, though no card in the trick has a
    // lower rank.
    EXPECT_EQ(deal.LastTrickWinner(), kEast);
    EXPECT_EQ(deal.Trick().size(), 4u) << "the trick stays until gathered";
    EXPECT_EQ(deal.TricksWon(TeamOf(kEast)), 1);

    ASSERT_TRUE(deal.GatherTrick());
    EXPECT_TRUE(deal.Trick().empty());
    EXPECT_EQ(deal.CurrentPhase(), Phase::kPlaying);
    EXPECT_EQ(deal.ToAct(), kEast);
}

TEST(EuchreDeal, LoneMakerPlaysWithoutItsPartner)
{
    EuchreDeal deal = SampleDeal(kEast);
    ASSERT_TRUE(deal.Pass());         // south
    ASSERT_TRUE(deal.OrderUp(true));  // west, alone: east (the dealer) sits out and picks nothing up
    EXPECT_EQ(deal.SittingOut(), kEast);
    EXPECT_TRUE(deal.Alone());
    EXPECT_EQ(deal.Hand(kEast).size(), 5u);
    EXPECT_EQ(deal.CurrentPhase(), Phase::kPlaying);
    EXPECT_EQ(deal.ToAct(), kSouth);

    // South leads as the seat left of the dealer, although west made trump. East is skipped, so
    // north plays last.
    ASSERT_TRUE(PlayCard(deal, Card(kA, kSpades)));
    ASSERT_TRUE(PlayCard(deal, Card(9, kSpades)));
    ASSERT_TRUE(PlayCard(deal, Card(9, kDiamonds)));
    EXPECT_EQ(deal.CurrentPhase(), Phase::kTrickComplete) << "three cards make the trick";
    EXPECT_EQ(deal.LastTrickWinner(), kSouth);
}

TEST(EuchreDeal, LonePartnerOfTheDealerAfterASecondRoundSkipsTheDealersTurns)
{
    EuchreDeal deal = SampleDeal(kEast);
    PassAll(deal, 5);                           // four in the first round, south in the second
    ASSERT_TRUE(deal.NameTrump(kClubs, true));  // west, alone
    EXPECT_EQ(deal.ToAct(), kSouth);
    // With one seat out, three plays fill the trick; taking the first playable index keeps each of
    // them legal.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(deal.Play(deal.PlayableCards().front()));
    EXPECT_EQ(deal.CurrentPhase(), Phase::kTrickComplete);
    for (const PlayedCard& played : deal.Trick()) EXPECT_NE(played.seat, kEast);
}

TEST(EuchreDeal, FiveTricksEndTheDealAndScoreTheMakers)
{
    struct Case {
        const char* what;
        bool alone;
    };
    for (const Case c : {Case{"with partner", false}, Case{"alone", true}}) {
        SCOPED_TRACE(c.what);
        EuchreDeal deal = SampleDeal(kEast);
        ASSERT_TRUE(deal.OrderUp(c.alone));
        // South makes trump in both cases. Going alone benches north, not the dealer, so east
        // still picks up and has to discard before play can start.
        if (deal.CurrentPhase() == Phase::kDealerDiscard) {
            ASSERT_TRUE(deal.Discard(0));
        }
        while (deal.CurrentPhase() != Phase::kOver) {
            if (deal.CurrentPhase() == Phase::kTrickComplete) {
                ASSERT_TRUE(deal.GatherTrick());
                continue;
            }
            const Seat seat = deal.ToAct();
            // ChoosePlay gives an index into the hand passed in. Team 0 is south's side, which
            // made trump, hence the last argument. A refused play ends the test here, which keeps
            // the loop from running for ever.
            ASSERT_TRUE(deal.Play(ChoosePlay(deal.Hand(seat), seat, deal.Trick(), deal.Trump(), TeamOf(seat) == 0)));
        }
        EXPECT_EQ(deal.TricksPlayed(), 5);
        EXPECT_EQ(deal.TricksWon(0) + deal.TricksWon(1), 5);
        const DealPoints expected = ScoreDeal(deal.TricksWon(0), c.alone);
        EXPECT_EQ(deal.Points(), (std::array<int, 2>{expected.makers, expected.defenders}));
        EXPECT_FALSE(deal.GatherTrick());
    }
}

}  // namespace
}  // namespace site
