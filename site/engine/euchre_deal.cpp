/*
 * Runs one deal as a state machine. An action checks the phase first and returns false with
 * nothing changed when it does not fit; otherwise it moves the cards, the phase and the seat to
 * act together. A bid goes through MakeTrump to StartPlay, with a stop at the dealer's discard
 * when the up card is picked up. Play and GatherTrick then alternate until the fifth trick is
 * gathered, and only after that does Points give a score. A lone maker's partner is held in
 * m_sittingOut, which alters both the turn order and the size of a trick.
 */
#include "site/engine/euchre_deal.h"

#include <algorithm>
#include <stdexcept>

namespace site {

namespace {

constexpr int kCardsPerHand = 5;

// Hands alternate colours left to right: spades, hearts, clubs, diamonds.
int DisplayOrderOfSuit(int suit)
{
    switch (suit) {
    case kSpades: return 0;
    case kHearts: return 1;
    case kClubs: return 2;
    default: return 3;
    }
}

}  // namespace

EuchreDeal::EuchreDeal(Seat dealer, const std::vector<CardFace>& deck) : m_dealer(dealer), m_toAct(NextSeat(dealer))
{
    if (deck.size() != 24) throw std::invalid_argument("a Euchre deck holds 24 cards");
    std::size_t next = 0;
    Seat seat = NextSeat(dealer);
    // One card per seat and round, the dealer last: it gets deck[3], [7], [11], [15] and [19].
    // That uses 20 cards, so the up card is deck[20] and the last three are never read.
    for (int round = 0; round < kCardsPerHand; ++round) {
        for (int i = 0; i < 4; ++i) {
            m_hands[seat].push_back(deck[next++]);
            seat = NextSeat(seat);
        }
    }
    m_upCard = deck[next];
    for (int i = 0; i < 4; ++i) SortHand(static_cast<Seat>(i));
}

std::vector<int> EuchreDeal::NameableSuits() const
{
    std::vector<int> suits;
    if (m_phase != Phase::kSecondRound) return suits;
    for (int suit = kDiamonds; suit <= kClubs; ++suit) {
        if (suit != m_upCard.suit) suits.push_back(suit);
    }
    return suits;
}

bool EuchreDeal::MayPass() const
{
    if (m_phase == Phase::kFirstRound) return true;
    // The dealer speaks last in the second round and has to name a suit, so a fourth pass can only
    // happen in the first round.
    return m_phase == Phase::kSecondRound && m_toAct != m_dealer;
}

std::vector<int> EuchreDeal::PlayableCards() const
{
    const std::vector<CardFace>& hand = m_hands[m_toAct];
    if (m_phase == Phase::kDealerDiscard) {
        std::vector<int> all(hand.size());
        for (int i = 0; i < static_cast<int>(hand.size()); ++i) all[i] = i;
        return all;
    }
    if (m_phase != Phase::kPlaying) return {};
    // A left bower that is led asks for trump, not for its printed suit: with hearts as trump, a
    // led jack of diamonds makes the others follow with hearts.
    const int ledSuit = m_trick.empty() ? kNoSuit : EffectiveSuit(m_trick.front().card, m_trump);
    return LegalPlays(hand, ledSuit, m_trump);
}

bool EuchreDeal::OrderUp(bool alone)
{
    if (m_phase != Phase::kFirstRound) return false;
    MakeTrump(m_toAct, m_upCard.suit, alone);
    if (m_sittingOut == m_dealer) {
        // The dealer sits out while its partner plays alone: nobody picks the card up.
        StartPlay(NextInPlay(m_dealer));
        return true;
    }
    // The dealer now holds six cards. Sorting again moves positions, so an index for Discard must
    // be taken from the hand after this step.
    m_hands[m_dealer].push_back(m_upCard);
    SortHand(m_dealer);
    m_phase = Phase::kDealerDiscard;
    m_toAct = m_dealer;
    return true;
}

bool EuchreDeal::Pass()
{
    if (!MayPass()) return false;
    // Recorded before the turn and the phase move on, because the entry reads both.
    m_calls.push_back(BidCall{m_toAct, BiddingRound(), kNoSuit, false});
    m_toAct = NextSeat(m_toAct);
    if (++m_passes == 4) {
        m_passes = 0;
        m_phase = Phase::kSecondRound;  // the up card is turned down; m_toAct is left of the dealer again
    }
    return true;
}

bool EuchreDeal::NameTrump(int suit, bool alone)
{
    if (m_phase != Phase::kSecondRound || suit < kDiamonds || suit > kClubs || suit == m_upCard.suit) return false;
    MakeTrump(m_toAct, suit, alone);
    StartPlay(NextInPlay(m_dealer));
    return true;
}

bool EuchreDeal::Discard(int handIndex)
{
    std::vector<CardFace>& hand = m_hands[m_dealer];
    if (m_phase != Phase::kDealerDiscard || handIndex < 0 || handIndex >= static_cast<int>(hand.size())) return false;
    hand.erase(hand.begin() + handIndex);
    StartPlay(NextInPlay(m_dealer));
    return true;
}

bool EuchreDeal::Play(int handIndex)
{
    if (m_phase != Phase::kPlaying) return false;
    const std::vector<int> playable = PlayableCards();
    // This also rejects negative and too large indexes, since PlayableCards lists only real
    // positions.
    if (std::find(playable.begin(), playable.end(), handIndex) == playable.end()) return false;

    std::vector<CardFace>& hand = m_hands[m_toAct];
    m_trick.push_back(PlayedCard{m_toAct, hand[handIndex]});
    hand.erase(hand.begin() + handIndex);

    const std::size_t players = m_sittingOut ? 3 : 4;
    if (m_trick.size() < players) {
        m_toAct = NextInPlay(m_toAct);
        return true;
    }
    std::vector<CardFace> cards;
    for (const PlayedCard& played : m_trick) cards.push_back(played.card);
    // TrickWinner gives a position in the order of play, not a seat; m_trick turns it back into
    // the seat.
    m_lastWinner = m_trick[TrickWinner(cards, m_trump)].seat;
    ++m_tricksWon[TeamOf(m_lastWinner)];
    ++m_tricksPlayed;
    m_phase = Phase::kTrickComplete;
    return true;
}

bool EuchreDeal::GatherTrick()
{
    if (m_phase != Phase::kTrickComplete) return false;
    m_trick.clear();
    if (m_tricksPlayed == kTricksPerDeal) {
        m_phase = Phase::kOver;
        return true;
    }
    m_phase = Phase::kPlaying;
    m_toAct = m_lastWinner;
    return true;
}

std::array<int, 2> EuchreDeal::Points() const
{
    std::array<int, 2> points = {0, 0};
    if (m_phase != Phase::kOver || !m_maker) return points;
    const int makers = TeamOf(*m_maker);
    const DealPoints deal = ScoreDeal(m_tricksWon[makers], Alone());
    points[makers] = deal.makers;
    points[1 - makers] = deal.defenders;
    return points;
}

// The answer holds only during the bidding, so MakeTrump and Pass call it before the phase
// changes.
int EuchreDeal::BiddingRound() const { return m_phase == Phase::kFirstRound ? 1 : 2; }

void EuchreDeal::MakeTrump(Seat maker, int suit, bool alone)
{
    m_calls.push_back(BidCall{maker, BiddingRound(), suit, alone});
    m_trump = suit;
    m_maker = maker;
    if (alone) m_sittingOut = PartnerOf(maker);
}

void EuchreDeal::StartPlay(Seat leader)
{
    m_phase = Phase::kPlaying;
    m_toAct = leader;
}

Seat EuchreDeal::NextInPlay(Seat seat) const
{
    Seat next = NextSeat(seat);
    // One extra step is enough, as at most one seat sits out; an empty m_sittingOut equals no
    // seat.
    if (next == m_sittingOut) next = NextSeat(next);
    return next;
}

void EuchreDeal::SortHand(Seat seat)
{
    std::sort(m_hands[seat].begin(), m_hands[seat].end(), [](const CardFace& a, const CardFace& b) {
        if (a.suit != b.suit) return DisplayOrderOfSuit(a.suit) < DisplayOrderOfSuit(b.suit);
        return a.rank < b.rank;
    });
}

}  // namespace site
