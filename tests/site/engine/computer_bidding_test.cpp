// How often the computer players make trump, over many seeded deals where all four seats bid as
// computer players: a table where the first round mostly passes and the dealer is often stuck
// plays unlike a real one.
#include "site/engine/computer_player.h"
#include "site/engine/euchre_deal.h"
#include "site/engine/prng.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace site {
namespace {

struct BiddingTally {
    int deals = 0;
    int madeInFirstRound = 0;
    int dealerStuck = 0;
};

BiddingTally BidManyDeals(std::uint64_t seed, int deals)
{
    SplitMix64 random(seed);
    BiddingTally tally;
    Seat dealer = kSouth;
    for (; tally.deals < deals; ++tally.deals) {
        std::vector<CardFace> deck = NewDeck();
        Shuffle(deck, random);
        EuchreDeal deal(dealer, deck);
        while (deal.CurrentPhase() == EuchreDeal::Phase::kFirstRound ||
               deal.CurrentPhase() == EuchreDeal::Phase::kSecondRound) {
            const bool firstRound = deal.CurrentPhase() == EuchreDeal::Phase::kFirstRound;
            const bool stuck = !firstRound && !deal.MayPass();
            const Bid bid = ChooseBid(deal, TeamOf(deal.ToAct()) == 1);
            if (bid.suit == kNoSuit) {
                if (!deal.Pass()) {
                    ADD_FAILURE() << "the stuck dealer passed in deal " << tally.deals;
                    break;
                }
                continue;
            }
            tally.madeInFirstRound += firstRound ? 1 : 0;
            tally.dealerStuck += stuck ? 1 : 0;
            EXPECT_TRUE(firstRound ? deal.OrderUp(bid.alone) : deal.NameTrump(bid.suit, bid.alone));
        }
        dealer = NextSeat(dealer);
    }
    return tally;
}

TEST(ComputerBidding, MostTrumpIsMadeInTheFirstRoundAndTheDealerIsSeldomStuck)
{
    const BiddingTally tally = BidManyDeals(77, 2000);
    const double firstRound = static_cast<double>(tally.madeInFirstRound) / tally.deals;
    const double stuck = static_cast<double>(tally.dealerStuck) / tally.deals;
    std::printf("first round %.1f %%, dealer stuck %.1f %%\n", firstRound * 100, stuck * 100);
    EXPECT_GE(firstRound, 0.5);
    EXPECT_LT(stuck, 0.15);
    EXPECT_GT(stuck, 0.0) << "the stuck dealer still names a suit now and then";
}

}  // namespace
}  // namespace site
