/*
 * Turns the state of a deal into the picture that the south seat sees, reading the deal without
 * changing it. DealView fills in the hand, then the slots and panels for the phase, and last the
 * marks that apply across phases. SouthToAct decides whether cards can be playable and whether a
 * panel or south's face-down card appears.
 */
#include "site/engine/deal_view.h"

#include <algorithm>

namespace site {

namespace {

using Phase = EuchreDeal::Phase;

Slot FaceSlot(const CardFace& card) { return Slot{SlotKind::kFace, card}; }

}  // namespace

bool SouthToAct(const EuchreDeal& deal)
{
    switch (deal.CurrentPhase()) {
    case Phase::kFirstRound:
    case Phase::kSecondRound:
    case Phase::kPlaying:
    case Phase::kDealerDiscard: return deal.ToAct() == kSouth;
    // A finished trick or deal waits for no seat, so nothing is offered to south.
    case Phase::kTrickComplete:
    case Phase::kOver: return false;
    }
    return false;
}

TableView DealView(const EuchreDeal& deal, const DealLook& look)
{
    TableView view;
    const Phase phase = deal.CurrentPhase();
    const bool southToAct = SouthToAct(deal);

    const std::vector<int> playable = southToAct ? deal.PlayableCards() : std::vector<int>{};
    const std::vector<CardFace>& hand = deal.Hand(kSouth);
    for (int i = 0; i < static_cast<int>(hand.size()); ++i) {
        const bool isPlayable = std::find(playable.begin(), playable.end(), i) != playable.end();
        view.hand.push_back(HandCard{hand[i], isPlayable});
    }
    view.handLayout = look.handLayout;

    switch (phase) {
    case Phase::kFirstRound:
        // The up card shows whoever is bidding; only the panel waits for south's turn.
        view.slots[kSouth] = FaceSlot(deal.UpCard());
        view.orderUpPanel = southToAct;
        break;
    case Phase::kSecondRound:
        if (southToAct) {
            view.nameTrump.shown = true;
            for (int suit : deal.NameableSuits()) view.nameTrump.offered[suit] = true;
            view.nameTrump.passOffered = deal.MayPass();
        }
        break;
    case Phase::kDealerDiscard:
        if (southToAct) view.slots[kSouth] = Slot{SlotKind::kBack, {}};
        break;
    case Phase::kPlaying:
    case Phase::kTrickComplete:
        for (const PlayedCard& played : deal.Trick()) view.slots[played.seat] = FaceSlot(played.card);
        // South has not yet played to this trick when it is to act, so the face-down card covers
        // no played card.
        if (southToAct) {
            view.slots[kSouth] = Slot{SlotKind::kBack, {}};
            view.discardStrip = true;
        }
        break;
    case Phase::kOver: break;
    }

    // Comes after the switch so that the greyed back replaces whatever the phase put in that slot.
    if (deal.SittingOut() &&
        (phase == Phase::kPlaying || phase == Phase::kTrickComplete || phase == Phase::kDealerDiscard)) {
        view.slots[*deal.SittingOut()] = Slot{SlotKind::kGreyed, {}};
    }
    if (deal.Trump() != kNoSuit && deal.Maker() && phase != Phase::kOver) {
        view.trump = TrumpIndicator{deal.Trump(), *deal.Maker(), look.trumpRowOffset};
    }
    return view;
}

}  // namespace site
