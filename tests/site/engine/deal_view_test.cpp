/*
 * Checks how the state of a deal becomes the table picture seen from the south seat. Each test
 * brings a stacked deal to one phase with legal calls, builds a view and checks parts of it:
 * panels, card slots, the strip, the trump indicator and which hand cards are bright. The tests
 * build the view again after each further move. ASSERT guards the setup moves, because a refused
 * one would leave the deal in another phase.
 */
#include "site/engine/deal_view.h"

#include "stacked_deck.h"

#include <gtest/gtest.h>

namespace site {
namespace {

using namespace test;  // Card, kJ, kQ, kK, kA

const CardFace kUpCard = Card(kQ, kHearts);

// Flattens the hand to one flag per card, in hand order, so a whole hand can be compared at once.
std::vector<bool> Playable(const TableView& view)
{
    std::vector<bool> flags;
    for (const HandCard& card : view.hand) flags.push_back(card.playable);
    return flags;
}

const Slot kEmpty{};
const Slot kBack{SlotKind::kBack, {}};
const Slot kGreyed{SlotKind::kGreyed, {}};
Slot Face(const CardFace& card) { return Slot{SlotKind::kFace, card}; }

TEST(DealView, OrderUpPanelWithTheTurnedUpCardInTheSouthSlot)
{
    const EuchreDeal deal = SampleDeal(kEast);
    const TableView view = DealView(deal, DealLook{HandLayout::kFan, 2});
    EXPECT_TRUE(view.orderUpPanel);
    EXPECT_FALSE(view.nameTrump.shown);
    EXPECT_EQ(view.slots[kSouth], Face(kUpCard));
    EXPECT_EQ(view.slots[kNorth], kEmpty);
    EXPECT_FALSE(view.discardStrip);
    EXPECT_EQ(view.hand.size(), 5u);
    EXPECT_EQ(Playable(view), std::vector<bool>(5, false)) << "no card is played while bidding";
    EXPECT_EQ(view.handLayout, HandLayout::kFan);
    EXPECT_EQ(view.trump.suit, kNoSuit);
}

TEST(DealView, FirstRoundWithoutSouthToActShowsNoPanel)
{
    EuchreDeal deal = SampleDeal(kEast);
    // South's pass moves the turn to west; the up card stays in view while the first round lasts.
    ASSERT_TRUE(deal.Pass());
    const TableView view = DealView(deal, {});
    EXPECT_FALSE(view.orderUpPanel);
    EXPECT_EQ(view.slots[kSouth], Face(kUpCard));
}

TEST(DealView, NameTrumpPanelOffersTheOtherSuitsAndPassUnlessSouthIsStuck)
{
    struct Case {
        const char* what;
        Seat dealer;
        int passesBefore;
        bool passOffered;
    };
    // Four passes end the first round and bring the turn back to the seat left of the dealer. With
    // south dealing that is west, so three more passes, seven in all, come before south, who may
    // not pass.
    const Case cases[] = {
        {"south first in the second round", kEast, 4, true},
        {"south dealer, everyone else passed", kSouth, 7, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EuchreDeal deal = SampleDeal(c.dealer);
        for (int i = 0; i < c.passesBefore; ++i) ASSERT_TRUE(deal.Pass());
        ASSERT_EQ(deal.ToAct(), kSouth);
        const TableView view = DealView(deal, {});
        EXPECT_TRUE(view.nameTrump.shown);
        EXPECT_FALSE(view.orderUpPanel);
        EXPECT_EQ(view.nameTrump.passOffered, c.passOffered);
        EXPECT_TRUE(view.nameTrump.offered[kDiamonds]);
        EXPECT_FALSE(view.nameTrump.offered[kHearts]) << "the turned-down suit";
        EXPECT_TRUE(view.nameTrump.offered[kSpades]);
        EXPECT_TRUE(view.nameTrump.offered[kClubs]);
        EXPECT_EQ(view.slots[kSouth], kEmpty) << "the up card is turned down";
    }
}

TEST(DealView, SouthDealerDiscardsFromSixCardsWithAFaceDownCardAndNoStrip)
{
    EuchreDeal deal = SampleDeal(kSouth);
    ASSERT_TRUE(deal.Pass());          // west
    ASSERT_TRUE(deal.OrderUp(false));  // north orders south up
    const TableView view = DealView(deal, {});
    EXPECT_EQ(view.hand.size(), 6u);
    EXPECT_EQ(Playable(view), std::vector<bool>(6, true));
    EXPECT_EQ(view.slots[kSouth], kBack);
    EXPECT_FALSE(view.discardStrip);
    EXPECT_FALSE(view.orderUpPanel);
    EXPECT_EQ(view.trump, (TrumpIndicator{kHearts, kNorth, 0}));
}

TEST(DealView, SouthsTurnToPlayShowsABackWithTheStripAndOnlyLegalCardsBright)
{
    EuchreDeal deal = SampleDeal(kSouth);
    ASSERT_TRUE(deal.Pass());
    ASSERT_TRUE(deal.OrderUp(false));
    // After this south holds four hearts and the jack of diamonds, which is trump too, so a spade
    // lead binds none of its cards.
    ASSERT_TRUE(deal.Discard(0));  // south gives up the ace of spades
    // West leads a spade, north and east follow; south holds no spade now: all bright.
    ASSERT_TRUE(deal.Play(0));
    // PlayableCards gives indexes that are legal now, so the setup need not know what these seats
    // hold.
    ASSERT_TRUE(deal.Play(deal.PlayableCards().front()));
    ASSERT_TRUE(deal.Play(deal.PlayableCards().front()));
    ASSERT_EQ(deal.ToAct(), kSouth);
    TableView view = DealView(deal, DealLook{HandLayout::kSpread, 1});
    EXPECT_EQ(view.slots[kSouth], kBack);
    EXPECT_TRUE(view.discardStrip);
    EXPECT_EQ(view.slots[kWest], Face(Card(9, kSpades)));
    EXPECT_EQ(view.slots[kNorth].kind, SlotKind::kFace);
    EXPECT_EQ(view.slots[kEast].kind, SlotKind::kFace);
    EXPECT_EQ(Playable(view), std::vector<bool>(5, true));
    // The 1 is the second value of the DealLook passed in; with a default look it is 0.
    EXPECT_EQ(view.trump, (TrumpIndicator{kHearts, kNorth, 1}));

    ASSERT_TRUE(deal.Play(0));
    view = DealView(deal, {});
    EXPECT_EQ(view.slots[kSouth].kind, SlotKind::kFace) << "the finished trick stays on the table";
    EXPECT_FALSE(view.discardStrip);
    // No seat may play until the trick is gathered, so no card is bright.
    EXPECT_EQ(Playable(view), std::vector<bool>(4, false));
}

TEST(DealView, FollowingSuitDimsTheCardsThatMayNotBePlayed)
{
    EuchreDeal deal = SampleDeal(kNorth);  // east leads
    ASSERT_TRUE(deal.OrderUp(false));      // east orders hearts; north picks up
    ASSERT_TRUE(deal.Discard(0));
    const std::vector<CardFace>& east = deal.Hand(kEast);
    // The lead has to be a spade for south's ace to be the one legal card, so the king is looked
    // up by value instead of played by a fixed index.
    ASSERT_TRUE(deal.Play(static_cast<int>(std::find(east.begin(), east.end(), Card(kK, kSpades)) - east.begin())));
    ASSERT_EQ(deal.ToAct(), kSouth);
    // South: A♠ J♥ K♥ A♥ J♦ with hearts trump: only the ace of spades follows.
    EXPECT_EQ(Playable(DealView(deal, {})), (std::vector<bool>{true, false, false, false, false}));
}

TEST(DealView, PartnerOfALoneMakerShowsTheGreyedBack)
{
    EuchreDeal deal = SampleDeal(kEast);
    ASSERT_TRUE(deal.Pass());
    ASSERT_TRUE(deal.OrderUp(true));  // west alone; east sits out
    // East is the dealer but sits out, so there is no discard and play starts at once with south's
    // lead.
    TableView view = DealView(deal, {});
    EXPECT_EQ(view.slots[kEast], kGreyed);
    ASSERT_TRUE(deal.Play(0));
    view = DealView(deal, {});
    EXPECT_EQ(view.slots[kEast], kGreyed);
    EXPECT_EQ(view.slots[kSouth].kind, SlotKind::kFace);
    EXPECT_EQ(view.trump, (TrumpIndicator{kHearts, kWest, 0}));
}

}  // namespace
}  // namespace site
