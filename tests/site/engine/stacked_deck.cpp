/*
 * Builds a full deck backwards from the hands a test wants. StackedDeck takes the wished cards and
 * the up card out of a new deck, fills short hands from what is left, then lays the cards out in
 * dealing order; SampleDeal feeds it one fixed set of hands.
 */
#include "stacked_deck.h"

#include "site/engine/euchre_rules.h"

#include <algorithm>
#include <stdexcept>

namespace site::test {

std::vector<CardFace> StackedDeck(Seat dealer, const std::array<std::vector<CardFace>, 4>& hands, CardFace upCard)
{
    std::vector<CardFace> unused = NewDeck();
    // Removing each named card as it is used makes a second use of it, or a card outside the deck,
    // throw.
    auto take = [&](const CardFace& card) {
        const auto it = std::find(unused.begin(), unused.end(), card);
        if (it == unused.end()) throw std::invalid_argument("card used twice");
        unused.erase(it);
    };
    for (const auto& hand : hands) std::for_each(hand.begin(), hand.end(), take);
    // Must come before the filling below, or the up card could end up in a hand.
    take(upCard);

    std::array<std::vector<CardFace>, 4> full = hands;
    for (auto& hand : full) {
        while (hand.size() < 5) {
            hand.push_back(unused.front());
            unused.erase(unused.begin());
        }
    }
    std::vector<CardFace> deck;
    // One card per seat and round, starting after the dealer: that seat's second card lands at
    // index 4. The 20 dealt cards put the up card at index 20.
    for (std::size_t round = 0; round < 5; ++round) {
        Seat seat = NextSeat(dealer);
        for (int i = 0; i < 4; ++i, seat = NextSeat(seat)) deck.push_back(full[seat][round]);
    }
    deck.push_back(upCard);
    deck.insert(deck.end(), unused.begin(), unused.end());
    return deck;
}

EuchreDeal SampleDeal(Seat dealer)
{
    const std::array<std::vector<CardFace>, 4> hands = {{
        {Card(kJ, kHearts), Card(kJ, kDiamonds), Card(kA, kHearts), Card(kK, kHearts), Card(kA, kSpades)},
        {Card(9, kSpades), Card(10, kSpades), Card(kQ, kSpades), Card(9, kClubs), Card(10, kClubs)},
        {Card(kA, kClubs), Card(kK, kClubs), Card(kQ, kClubs), Card(9, kDiamonds), Card(10, kDiamonds)},
        {Card(kQ, kDiamonds), Card(kK, kDiamonds), Card(kA, kDiamonds), Card(kK, kSpades), Card(9, kHearts)},
    }};
    return EuchreDeal(dealer, StackedDeck(dealer, hands, Card(kQ, kHearts)));
}

}  // namespace site::test
